// The dice window offscreen, opened through menu code 5002 with a fixed seed and scripted
// messages and file dialogs: Step and Normal runs, the summary rows, saving a partial last
// experiment, the refused Begin without throws, and renders of both charts.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "games/gui/dobbelenform.h"
#include "platform/random.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"
#include "viastart.h"

using namespace pm;

namespace {

void withWindow(const std::function<void(Tdobbelenform&)>& body)
{
    test::viastart<Tdobbelenform, 99>(5002, body);
}

QString summaryCell(Tdobbelenform& f, int column, int row)
{
    QAbstractItemModel* m = f.DrawGrid2->model();
    // Row 0 stands for the header of the grid. The rows below it are one lower in the model, so
    // row 1 here is model row 0.
    return row == 0 ? m->headerData(column, Qt::Horizontal).toString() : m->index(row - 1, column).data().toString();
}

} // namespace

TEST(DiceWindow, StepThrowsOnePerTickAndInterruptsAfterEachExperiment)
{
    test::WithProfile profile;
    withWindow([](Tdobbelenform& f) {
        // Four throws per experiment: Begin makes the first, so three ticks complete it.
        f.LMDSpinEdit1->setValue(4);
        f.Startbutton->click();
        EXPECT_EQ(f.model.worp, 1) << "Begin throws at once";
        // The dots mean that there is no value yet; row 1 holds the means and row 2 the standard
        // deviations.
        EXPECT_EQ(summaryCell(f, 1, 1), "...");
        f.Timer1Timer();
        EXPECT_EQ(f.model.worp, 2) << "one throw per tick";
        f.Timer1Timer();
        f.Timer1Timer();
        EXPECT_EQ(f.model.worp, 4);
        EXPECT_EQ(f.stand.toestand, 2) << "interrupted, never waiting for Next";
        EXPECT_TRUE(f.verderbutton->isEnabled());
        EXPECT_FALSE(f.onderbrbutton->isEnabled());
        EXPECT_NE(summaryCell(f, 1, 1), "...") << "means after the first experiment";
        EXPECT_EQ(summaryCell(f, 1, 2), "...") << "SDs wait for the second";
        // A tick that arrives during the interruption must have no effect, or the next experiment
        // would start before the user asks for it.
        f.Timer1Timer();
        EXPECT_EQ(f.model.records.size(), 1u) << "no throw while interrupted";
        f.verderbutton->click();
        EXPECT_EQ(f.model.records.size(), 2u) << "Continue begins the next experiment";
        EXPECT_EQ(f.model.worp, 1);
        EXPECT_EQ(f.stand.toestand, 0);
        // Continue has made the first throw, so three ticks finish the second experiment and give
        // the standard deviations their second value.
        for (int i = 0; i < 3; ++i) f.Timer1Timer();
        EXPECT_NE(summaryCell(f, 1, 2), "...");
        // At Normal the experiment finished in Step still has to be closed. That costs one tick
        // without a new record; the tick after it adds a whole experiment.
        f.SpeedButton1->click();
        f.Timer1Timer(); // closes the finished experiment
        EXPECT_EQ(f.model.records.size(), 2u);
        f.Timer1Timer();
        EXPECT_EQ(f.model.records.size(), 3u);
        EXPECT_EQ(f.model.voltooid, 3) << "a whole experiment per tick at Normal";
        EXPECT_EQ(f.model.worp, 0);
    });
}

TEST(DiceWindow, SavesThePartialLastExperimentAndBeginDiscardsTheOldOnes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    test::WithProfile profile;
    instelling->set_plekbestanden = dir.path();
    // The folder is a global, so the old value is kept and put back. Pointing it at the temporary
    // folder keeps the saved file out of the user's own.
    const QString oldFolder = bestandenmap;
    bestandenmap = dir.path();
    test::ScriptedDialogs dialogs;
    const tbestandsresponder previous = zetbestandsresponder([&](tbestandsvraag& v, QString& chosen) {
        // Accepts the name that the window itself proposes, so the name looked for below is
        // checked as well.
        chosen = v.begin;
        return true;
    });
    withWindow([&](Tdobbelenform& f) {
        f.steenknoppen[2]->click();
        f.LMDSpinEdit1->setValue(10);
        f.SpeedButton1->click();
        // Begin and one tick at Normal give two whole experiments of 10 throws. Step then makes
        // two throws of a third, and Stop leaves it at that.
        f.Startbutton->click();
        f.Timer1Timer();
        f.SpeedButton0->click();
        f.Timer1Timer(); // the first throw of the third experiment
        f.Timer1Timer();
        f.Stopbutton->click();
        // A failed assertion leaves only this function, so the folder and the responder are still
        // put back afterwards.
        ASSERT_EQ(f.model.records.size(), 3u);
        // Saving comes before the new Begin, because Begin throws away the three experiments.
        f.SpeedButton6->click();
        f.Startbutton->click();
        EXPECT_EQ(f.model.records.size(), 1u) << "a new Begin starts afresh";
        EXPECT_EQ(f.model.voltooid, 0);
    });
    zetbestandsresponder(previous);
    bestandenmap = oldFolder;
    auto set = tsetup::leesbestand(QDir(dir.path()).filePath("DICE0001.kws"));
    // Three dice give the sums 3 to 18, so there are 16 variables, named after the sum they count.
    ASSERT_EQ(set->variabelen().Count(), 16);
    EXPECT_EQ(set->variabelen()[0].naam, "V3");
    EXPECT_EQ(set->variabelen()[15].naam, "V18");
    ASSERT_EQ(set->personen().Count(), 3);
    std::int32_t last = 0;
    tgegrecord w;
    // The variables hold how often a sum came up, so adding all 16 for one case gives its number
    // of throws: 2 instead of the full 10.
    for (int k = 0; k < 16; ++k) {
        set->geefwaarde(set->variabelen()[k], &set->personen()[2], w);
        last += w.intwaarde;
    }
    EXPECT_EQ(last, 2) << "the stopped experiment as far as it got";
}

TEST(DiceWindow, BeginWithoutThrowsIsRefusedWithAMessage)
{
    test::ScriptedDialogs dialogs;
    withWindow([&](Tdobbelenform& f) {
        f.LMDSpinEdit1->setValue(0);
        f.Startbutton->click();
        EXPECT_FALSE(f.stand.bezig);
        EXPECT_TRUE(f.Startbutton->isEnabled());
        // The refusal has to come before anything is recorded, so there is no empty experiment to
        // show or to save.
        EXPECT_TRUE(f.model.records.empty());
        EXPECT_EQ(dialogs.lastText(), "Choose at least 1 throw per experiment");
    });
}

TEST(DiceWindow, RendersOfBothChartsWithThreeDice)
{
    withWindow([](Tdobbelenform& f) {
        f.resize(1100, 760);
        f.CheckBox1->setChecked(true);
        f.steenknoppen[2]->click();
        f.LMDSpinEdit1->setValue(200);
        f.SpeedButton2->click();
        f.Startbutton->click();
        for (int i = 0; i < 5; ++i) f.Timer1Timer();
        f.SpeedButton0->click();
        // At one throw per tick, 60 ticks cannot fill 200 throws, so the pictures also show an
        // experiment that is still under way.
        for (int i = 0; i < 60; ++i) f.Timer1Timer();
        QApplication::processEvents();
        EXPECT_EQ(f.model.aantalslots(), 16);
        // One column for each of the 16 sums and one more in front or behind them, 17 together.
        EXPECT_EQ(f.DrawGrid1->model()->columnCount(), 17);
        EXPECT_TRUE(f.grab().save(test::renderFolder("games") + "/dice-three.png"));
        EXPECT_TRUE(f.bovenbeeld.save(test::renderFolder("games") + "/dice-upper.png"));
        // The lower chart is drawn into a shared bitmap and not into a member of the window, so it
        // has to be saved before another window draws there.
        EXPECT_TRUE(uitvoerbitmap.save(test::renderFolder("games") + "/dice-lower.png"));
    });
}
