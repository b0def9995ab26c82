// The rain window offscreen, opened through menu code 5017: a run to its set number of
// showers, "Number of times" 0, the analyses with the data set put back, and renders.
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "descriptive/gui/histogramform.h"
#include "experiments/gui/regenform.h"
#include "testsupport.h"
#include "viastart.h"

using namespace pm;

namespace {

// Opens the rain window, works its real buttons and spin boxes, and checks the model, the run
// state and the grids behind them. Each test hands withWindow a body that drives the window, and
// optionally a second callback that receives dialogs opened on top of it. The bodies call
// Timer1Timer themselves instead of waiting for a clock, so a run moves only as far as the test
// steps it, until stand.bezig turns false.
void withWindow(const std::function<void(Tregenform&)>& body, const std::function<int(QDialog&)>& view = {})
{
    test::viastart<Tregenform, 4>(5017, body, view);
}

} // namespace

TEST(RandomRainWindow, RunStopsAtTheSetNumberOfShowers)
{
    withWindow([](Tregenform& f) {
        f.LMDSpinEdit4->setValue(5);
        f.SpeedButton1->click();
        f.Startbutton->click();
        EXPECT_EQ(f.model.aantalbuien(), 1) << "Begin makes the first shower";
        EXPECT_FALSE(f.LMDSpinEdit1->isEnabled());
        // More ticks than the run needs: Begin made shower 1, so four ticks adding one each reach
        // 5, and the rest must leave the count alone.
        for (int i = 0; i < 10; ++i)
            f.Timer1Timer();
        EXPECT_EQ(f.model.aantalbuien(), 5);
        EXPECT_FALSE(f.stand.bezig);
        EXPECT_TRUE(f.LMDSpinEdit1->isEnabled());
        EXPECT_EQ(f.DrawGrid1->model()->rowCount(), 5);
        EXPECT_EQ(f.DrawGrid2->model()->data(f.DrawGrid2->model()->index(0, 0)).toString(), "Mean");

        f.LMDSpinEdit4->setValue(0);
        f.Startbutton->click();
        // The previous run ended at 5, so a count of 1 also shows that Begin starts afresh instead
        // of adding a sixth shower.
        EXPECT_EQ(f.model.aantalbuien(), 1) << "0 times still makes one shower";
        EXPECT_FALSE(f.stand.bezig);
    });
}

TEST(RandomRainWindow, AnalysesNeedTenShowersAndPutTheDataSetBack)
{
    auto previous = std::make_unique<tsetup>();
    // The raw pointer is kept before ownership moves to the global, so the end of the test can
    // check that the very same object came back, not an equal copy.
    tsetup* marker = previous.get();
    huidigesetup = std::move(previous);
    test::ScriptedDialogs dialogs;
    QStringList titles;
    QString firstVariable;
    withWindow(
        [&](Tregenform& f) {
            // Nine is one below the minimum of ten, and the second run below uses exactly ten, so
            // both sides of the limit are tested.
            f.LMDSpinEdit4->setValue(9);
            f.SpeedButton2->click();
            f.Startbutton->click();
            while (f.stand.bezig)
                f.Timer1Timer();
            f.analyseknoppen[0]->click();
            EXPECT_EQ(dialogs.lastText(), "Too few observations, at least 10");
            EXPECT_TRUE(titles.isEmpty());
            f.LMDSpinEdit4->setValue(10);
            f.Startbutton->click();
            while (f.stand.bezig)
                f.Timer1Timer();
            for (QToolButton* k : f.analyseknoppen)
                k->click();
        },
        [&](QDialog& d) {
            titles << d.windowTitle();
            if (auto* h = dynamic_cast<Tshowhistform*>(&d)) {
                EXPECT_TRUE(h->staven);
                firstVariable = h->huidigevariabele ? h->huidigevariabele->naam : QString();
            }
            return 2;
        });
    ASSERT_EQ(titles.size(), 3);
    EXPECT_EQ(titles[0], "Bar chart 10 experiments");
    EXPECT_EQ(titles[1], "Frequency-table 10 experiments");
    EXPECT_EQ(firstVariable, "0 pt.") << "the empty cells per shower";
    EXPECT_EQ(huidigesetup.get(), marker);
    // The global outlives the test, so it is emptied here to keep this data set out of later
    // tests.
    huidigesetup.reset();
}

TEST(RandomRainWindow, RenderWithEveryCellColourOn)
{
    withWindow([](Tregenform& f) {
        for (QCheckBox* c : f.kleurcellen)
            c->setChecked(true);
        f.LMDSpinEdit4->setValue(12);
        f.SpeedButton2->click();
        f.Startbutton->click();
        while (f.stand.bezig)
            f.Timer1Timer();
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/random-rain-12.png"));
    });
}
