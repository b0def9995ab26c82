// The randomised-response window offscreen, opened through menu code 5014: experiments at
// Step and Normal through Timer1Timer, refused starts and saves with their messages, the
// table handed to the table-and-tree tool, saving as RR0001, and a render.
#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "descriptive/gui/tabelboomform.h"
#include "descriptive/vulmat.h"
#include "experiments/gui/rrform.h"
#include "maths/gui/numberedit.h"
#include "testsupport.h"
#include "eigenbestanden.h"
#include "viastart.h"

using namespace pm;

namespace {

// Runs randomised-response experiments through the window and checks the grids, the statistics
// labels, the messages and the saved file. Bodies set the edits, press Begin and then call
// Timer1Timer by hand; at Step a tick is one interview, while runExperiments selects a speed at
// which a tick is a whole experiment. After the last interview at Step, stand.toestand is 1 and
// Next must be pressed before ticks count again. Dialogs opened from the window go to the second
// callback.
void withWindow(const std::function<void(Trrform&)>& body, const std::function<int(QDialog&)>& other = {})
{
    test::viastart<Trrform, 9>(5014, body, other);
}

// Reads the display text through the model with rows and columns from 0, so a grid's own label row
// and column count as cells where the model holds them.
QString cell(QTableView* t, int row, int column)
{
    QAbstractItemModel* m = t->model();
    return m->data(m->index(row, column)).toString();
}

// Begin supplies the first experiment, so count - 1 ticks follow: 5 means Begin plus four ticks. A
// count below 1 still gives one experiment.
void runExperiments(Trrform& f, int count)
{
    f.SpeedButton1->click();
    f.Startbutton->click(); // the first experiment at once
    for (int i = 1; i < count; ++i)
        f.Timer1Timer();
    f.Stopbutton->click();
}

} // namespace

TEST(RandomisedResponseWindow, StepInterviewsOneByOneAndTheRowGrows)
{
    withWindow([](Trrform& f) {
        f.SpinEdit1->setValue(5);
        f.Startbutton->click();
        EXPECT_EQ(f.model.interview, 1) << "Begin makes the first interview";
        EXPECT_EQ(f.DrawGrid1->model()->rowCount(), 1);
        EXPECT_EQ(cell(f.DrawGrid1, 0, 7), "") << "no estimate before the experiment is complete";
        EXPECT_EQ(f.statistieklabels[0]->text(), "........");
        // Four ticks finish the five interviews; the other six must change nothing, because the
        // window is waiting for Next.
        for (int i = 0; i < 10; ++i)
            f.Timer1Timer();
        EXPECT_EQ(f.model.interview, 5);
        EXPECT_EQ(f.stand.toestand, 1) << "waits for Next after the last interview";
        EXPECT_NE(cell(f.DrawGrid1, 0, 7), "");
        // One experiment gives one estimate, and a standard deviation needs at least two, so the
        // dots stay.
        EXPECT_EQ(f.statistieklabels[1]->text(), ".....");
        f.verderbutton->click(); // Next
        EXPECT_EQ(f.model.records.size(), 2u);
        // Next opens the second record and holds its first interview at once, so the five ticks
        // below are one more than needed.
        EXPECT_EQ(f.model.interview, 1);
        for (int i = 0; i < 5; ++i)
            f.Timer1Timer();
        EXPECT_NE(f.statistieklabels[1]->text(), ".....") << "SD from the second experiment on";
        f.Stopbutton->click();
        EXPECT_TRUE(f.SpeedButton6->isEnabled());
    });
}

TEST(RandomisedResponseWindow, InvalidSettingsRefuseBeginWithTheirMessage)
{
    test::ScriptedDialogs dialogs;
    withWindow([&](Trrform& f) {
        f.Edit2->zettekst(QStringLiteral("0"));
        // Zero lies below the lowest allowed probability, so there are no valid settings to work
        // out expected counts from.
        EXPECT_EQ(cell(f.DrawGrid2, 1, 1), "") << "the expected table is empty while invalid";
        f.Startbutton->click();
        EXPECT_FALSE(f.stand.bezig);
        EXPECT_TRUE(f.Startbutton->isEnabled());
        EXPECT_EQ(dialogs.lastText(), "Probability of real Yes must lie between 0.000001 and 0.999999999");
        // Made valid again first, so that the next refusal can only come from the percentage.
        f.Edit2->zettekst(QStringLiteral("0.2"));
        f.Edit3->setText(QStringLiteral("100"));
        f.Startbutton->click();
        EXPECT_EQ(dialogs.lastText(), "Percentage alternative questions must lie between 0.0001 and 99.9999999");
        f.Edit3->setText(QStringLiteral("99.9999999"));
        // The upper limit itself is accepted; 100 just above it was refused.
        EXPECT_TRUE(f.par.geldig);
        f.Edit3->setText(QStringLiteral("25"));
        f.Edit4->zettekst(QStringLiteral("0.5"));
        f.SpinEdit1->setValue(200);
        // With 25 percent alternative questions, 150 of the 200 interviews get the real one, and
        // 150 times 0.2 gives 30 Yes. The other 50 split evenly, which gives the 25 No in the next
        // check.
        EXPECT_EQ(cell(f.DrawGrid2, 1, 1), "30.0");
        EXPECT_EQ(cell(f.DrawGrid2, 2, 2), "25.0");
        EXPECT_EQ(cell(f.DrawGrid2, 3, 3), "200");
    });
}

TEST(RandomisedResponseWindow, TableAndTreeShowsTheExpectedCountsAndPutsTheTableBack)
{
    auto previous = std::make_unique<tvulmat>(3, 3);
    // Kept to compare addresses at the end: the window borrows the global table, and the same
    // object must return to it.
    tvulmat* marker = previous.get();
    huidigevulmat = std::move(previous);
    QStringList captions;
    std::vector<long double> counts;
    withWindow(
        [&](Trrform& f) {
            f.SpinEdit1->setValue(200);
            f.Edit2->zettekst(QStringLiteral("0.2"));
            f.Edit3->setText(QStringLiteral("25"));
            f.Edit4->zettekst(QStringLiteral("0.5"));
            f.Button1->click();
        },
        [&](QDialog& d) {
            EXPECT_NE(dynamic_cast<Ttabelboomform*>(&d), nullptr);
            // The expected table is in the global only while the tool is open, so its labels and
            // counts are copied out here and checked after the window has closed.
            const tvulmat& t = *huidigevulmat;
            captions = {t.rijlabels[1], t.rijlabels[2], t.kolomlabels[1], t.kolomlabels[2]};
            counts = {t.cellen[1][1], t.cellen[1][2], t.cellen[2][1], t.cellen[2][2]};
            return 2;
        });
    EXPECT_EQ(captions, QStringList({"Real question", "Altern. question", "Yes", "No"}));
    ASSERT_EQ(counts.size(), 4u);
    EXPECT_NEAR(static_cast<double>(counts[0]), 30, 1e-9);
    // Of the 150 real questions, 30 are Yes and 120 No; the 50 alternative ones give 25 and 25.
    // The margin allows for rounding in the products.
    EXPECT_NEAR(static_cast<double>(counts[1]), 120, 1e-9);
    EXPECT_NEAR(static_cast<double>(counts[2]), 25, 1e-9);
    EXPECT_NEAR(static_cast<double>(counts[3]), 25, 1e-9);
    EXPECT_EQ(huidigevulmat.get(), marker);
    // Empties the global so that no later test finds this table.
    huidigevulmat.reset();
}

TEST(RandomisedResponseWindow, SavesAsRR0001AndRefusesTooFew)
{
    test::EigenBestanden files;
    ASSERT_TRUE(files.map.isValid());
    test::ScriptedDialogs dialogs;
    // A reference, not a copy, so it shows file names asked for later in the body.
    const QStringList& asked = files.gevraagd;
    withWindow([&](Trrform& f) {
        f.SpinEdit1->setValue(20);
        runExperiments(f, 5);
        f.SpeedButton6->click();
        EXPECT_EQ(dialogs.lastText(), "Too few observations, at least 10");
        // The refusal must come before a file name is asked for.
        EXPECT_TRUE(asked.isEmpty());
        // Ten complete experiments at Step and an eleventh stopped after its first interview.
        f.SpinEdit1->setValue(3);
        f.SpeedButton0->click();
        f.Startbutton->click();
        // The eleventh record is created by the Next after the tenth experiment, together with its
        // first interview, so the loop ends exactly there.
        while (f.model.records.size() < 11) {
            if (f.stand.toestand == 1)
                f.verderbutton->click();
            else
                f.Timer1Timer();
        }
        EXPECT_EQ(f.model.interview, 1);
        f.Stopbutton->click();
        dialogs.answer(mrYes);
        f.SpeedButton6->click();
        bool question = false;
        // All messages are searched, since the question need not be the last one shown.
        for (const tmelding& m : dialogs.shown())
            question = question || m.tekst == "Simulation finished. Save the results?";
        EXPECT_TRUE(question) << dialogs.lastText().toStdString();
    });
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], files.pad("RR0001.kws"));
    auto set = tsetup::leesbestand(files.pad("RR0001.kws"));
    ASSERT_EQ(set->variabelen().Count(), 8);
    EXPECT_EQ(set->variabelen()[7].naam, "Deviation");
    // Ten complete records and one broken off; had the first run been kept, there would be 5 + 11
    // = 16.
    ASSERT_EQ(set->personen().Count(), 11) << "Begin again replaced the first run's records";
    tgegrecord w;
    // Index 9 is the tenth and last complete experiment, index 10 the one broken off. Variable 6
    // holds the estimate and variable 7 the deviation, and both must be missing for the latter.
    set->geefwaarde(set->variabelen()[6], &set->personen()[9], w);
    EXPECT_NE(w.reeelwaarde, ontbrekendreeel);
    set->geefwaarde(set->variabelen()[6], &set->personen()[10], w);
    EXPECT_EQ(w.reeelwaarde, ontbrekendreeel) << "the experiment stopped half way has no estimate";
    set->geefwaarde(set->variabelen()[7], &set->personen()[10], w);
    EXPECT_EQ(w.reeelwaarde, ontbrekendreeel);
    tgegrecord yes, no;
    set->geefwaarde(set->variabelen()[4], &set->personen()[10], yes);
    set->geefwaarde(set->variabelen()[5], &set->personen()[10], no);
    // The answer itself is random, so the sum is checked: one interview gives either one Yes or
    // one No.
    EXPECT_EQ(yes.intwaarde + no.intwaarde, 1) << "its one interview is kept";
}

TEST(RandomisedResponseWindow, RenderAfterTenExperiments)
{
    withWindow([](Trrform& f) {
        runExperiments(f, 10);
        EXPECT_EQ(f.model.records.size(), 10u);
        // Lets pending layout and paint work finish before the window is grabbed.
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/randomised-response-10.png"));
    });
}
