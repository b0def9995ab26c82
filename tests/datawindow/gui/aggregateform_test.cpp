// "Aggregation of the data" through the data window's menu.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/setup.h"
#include "core/vars.h"
#include "datawindow/datavenster.h"
#include "datawindow/gui/aggregateform.h"
#include "datawindow/gui/ppnform.h"
#include "core/datasetwissel.h"
#include "shell/startglobals.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Drives the aggregation dialog on a fresh fixture set. The source data sits in huidigesetup and
// the aggregated result arrives in tweedesetup, both shared with the code under test, so a test
// reads the outcome there after the dialog has closed.
class Aggregate : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        huidigesetup = test::datavensterset();
    }
    void TearDown() override
    {
        // The window goes first, so it is gone before the second set and the base fixture's state
        // are cleaned up.
        venster.reset();
        tweedesetup.reset();
        test::StartTest::TearDown();
    }
    Tppnform& open()
    {
        venster = std::make_unique<Tppnform>();
        venster->resize(900, 420);
        venster->prepareform();
        venster->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        return *venster;
    }
    static void opmodaal(std::function<void(Taggregateform&)> f)
    {
        // Must be called before the action that opens the dialog, because that action does not
        // return until the dialog closes; the timer fires inside the dialog's own event loop. It
        // looks once, without retrying. f is copied into the timer since the caller's object may
        // be gone by then.
        QTimer::singleShot(0, [f] {
            auto* w = qobject_cast<Taggregateform*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            f(*w);
        });
    }
    // Clicks the box of candidate row (from 1) and column through the grid's mouse.
    static void klik(Taggregateform& f, int col, int row)
    {
        // Row 0 is the header, so candidate n sits in grid row n + 1 when counted from 0 as in
        // kandidaten.
        QTest::mouseClick(f.DrawGrid1, Qt::LeftButton, {}, f.DrawGrid1->celrect(col, row).center());
    }
    std::unique_ptr<Tppnform> venster;
};

} // namespace

TEST_F(Aggregate, MenuBuildsTheDataPlotSetAndYesClosesTheWindowWithTheOtherSet)
{
    Tppnform& w = open();
    // Has to exist before the action is triggered, as the closing question is asked while
    // trigger() is still running.
    test::ScriptedDialogs antwoorden;
    antwoorden.answer(mrYes);
    opmodaal([](Taggregateform& f) {
        EXPECT_EQ(f.windowTitle(), "Aggregation of the data");
        EXPECT_FALSE(f.OKBtn->isEnabled());
        // weight, class, smokes, sports (its one selected A makes a valid value).
        ASSERT_EQ(f.kandidaten.size(), 4u);
        f.ComboBox1->setCurrentIndex(f.ComboBox1->findText("smokes"));
        EXPECT_TRUE(f.OKBtn->isEnabled());
        klik(f, 2, 1);  // weight: Mean
        // Ticks Count for weight, class and smokes, which later gives the three _Count columns;
        // sports has no usable box here.
        klik(f, 4, 0);  // the Count header: every usable box
        klik(f, 4, 4);  // sports: not usable for Count
        klik(f, 5, 4);  // sports: Count Cat.
        // Choices are flags that add up: the header click adds Count to the Mean already set for
        // weight. Sports ends with its own flag alone, so neither the header nor the click on its
        // Count box had an effect.
        EXPECT_EQ(f.kandidaten[0].aggregatiekeuze, aggGemiddelde | aggAantal);
        EXPECT_EQ(f.kandidaten[3].aggregatiekeuze, aggAantalcat);
        f.grab().save(test::renderFolder("datawindow") + "/aggregateform.png");
        f.OKBtn->click();
    });
    // Returns after the dialog step and the scripted answer are done, so everything below sees the
    // final state.
    w.actie("aggregatie1")->trigger();
    EXPECT_EQ(w.result(), mrAnderedataset);
    ASSERT_TRUE(tweedesetup);
    QStringList namen;
    for (const tvariabele& v : tweedesetup->variabelen()) namen << v.naam;
    // The grouping variable comes first, then the columns per candidate in grid order; Count Cat.
    // gives sports one column per option.
    EXPECT_EQ(namen, QStringList({"smokes", "weight_Mean", "weight_Count", "class_Count", "smokes_Count",
                                  "sports_football", "sports_tennis", "sports_0"}))
        << "the fixture's member 0 gets an option of its own when the summary is refreshed";
    // Only Ann (smokes Yes) and the pupil of 48 kg (No) are selected.
    ASSERT_EQ(tweedesetup->personen().Count(), 2);
    // Variable 1 is weight_Mean and variable 3 is class_Count. A group in which the class is
    // missing still gets a row, with count 0.
    EXPECT_EQ(tweedesetup->personen()[0].reeel(tweedesetup->variabelen()[1]), 61.5L);
    EXPECT_EQ(tweedesetup->personen()[1].geheel(tweedesetup->variabelen()[3]), 0) << "the class is missing";
    EXPECT_EQ(antwoorden.lastText(),
              "Done. You can now look at the aggregated dataset in Data plot. Do you wish to do so?");
}

TEST_F(Aggregate, CancelOnTheSaveQuestionKeepsTheChangedDataPlotSet)
{
    tweedesetup = test::datavensterset();
    // Marks the existing second set as changed, which is what brings up the save question when it
    // is about to be replaced.
    tweedesetup->gewijzigd = 1;
    // Kept for comparing identity only: the same address afterwards means the set was not
    // replaced.
    tsetup* oud = tweedesetup.get();
    test::ScriptedDialogs antwoorden;
    antwoorden.answer(mrCancel);
    // Used without running it modally, so the clicks act directly and result() stays 0 until
    // something closes the dialog.
    Taggregateform f;
    f.prepareform();
    f.ComboBox1->setCurrentIndex(0);
    f.OKBtn->click();
    EXPECT_EQ(tweedesetup.get(), oud);
    EXPECT_EQ(f.result(), 0) << "the dialog stays open";
    // A single dialog also means that the closing "Done" question did not appear.
    EXPECT_EQ(antwoorden.shown().size(), 1u) << "the save question";
}
