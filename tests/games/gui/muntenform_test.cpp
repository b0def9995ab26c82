// The coin window offscreen, opened through menu code 5001 with a fixed seed, scripted
// messages and file dialogs: the run at each speed, refused probability texts, the analyses
// on the experiments' data set, saving, and renders.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "descriptive/gui/histogramform.h"
#include "descriptive/gui/showfrekform.h"
#include "games/gui/muntenform.h"
#include "platform/random.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "eigenbestanden.h"
#include "testsupport.h"
#include "viastart.h"

using namespace pm;

namespace {

// Opens code 5001 and runs the body while the launcher shows the window; the views the window
// opens itself are handed to `view`.
void withWindow(const std::function<void(Tmuntenform&)>& body, std::function<int(QDialog&)> view = {})
{
    // An empty std::function converts to false, so a test that passes no view still hands on a
    // callable one, which answers 2 without looking at the dialog.
    test::viastart<Tmuntenform, 1234>(5001, body, view ? view : [](QDialog&) { return 2; });
}

// Runs whole experiments at Normal speed.
void runExperiments(Tmuntenform& f, int count)
{
    // The speed has to be chosen before Begin: at Step, Begin would make a single throw instead of
    // a whole experiment.
    f.SpeedButton1->click();
    f.Startbutton->click(); // the first experiment at once
    // Counting starts at 1 because Begin has already made one experiment: a count of 9 takes 8
    // ticks. The ticks are direct calls, so the result does not depend on real time.
    for (int i = 1; i < count; ++i) f.Timer1Timer();
    f.Stopbutton->click();
}

} // namespace

TEST(CoinWindow, StepThrowsOneByOneThenWaitsForNext)
{
    withWindow([](Tmuntenform& f) {
        f.SpinEdit1->setValue(5);
        f.Startbutton->click();
        EXPECT_EQ(f.model.worp, 1) << "Begin makes the first throw";
        EXPECT_TRUE(f.onderbrbutton->isEnabled());
        // Ten ticks for the four throws still to come. The surplus ones must change nothing, since
        // at Step a finished experiment waits for Next.
        for (int i = 0; i < 10; ++i) f.Timer1Timer();
        EXPECT_EQ(f.model.worp, 5);
        EXPECT_EQ(f.model.records.size(), 1u);
        EXPECT_EQ(f.stand.toestand, 1);
        EXPECT_EQ(f.verderbutton->toolTip(), "Next");
        EXPECT_TRUE(f.verderbutton->isEnabled());
        f.verderbutton->click();
        EXPECT_EQ(f.model.records.size(), 2u) << "Next begins the next experiment";
        EXPECT_EQ(f.model.worp, 1);
        EXPECT_EQ(f.stand.toestand, 0);
        // The switch comes after throw 1 of 5. The other four are made at once and worp returns to
        // 0, but no third record appears until the next tick.
        f.SpeedButton1->click();
        EXPECT_EQ(f.model.worp, 0) << "Normal completes the current experiment first";
        // The two counts add up to n = 5 whatever the seed gives, which shows that the switch
        // neither drops nor repeats a throw.
        EXPECT_EQ(f.model.records[1].tellers[1] + f.model.records[1].tellers[2], 5);
        f.Timer1Timer();
        EXPECT_EQ(f.model.records.size(), 3u) << "one whole experiment per tick at Normal";
        EXPECT_EQ(f.experimentlabel->text(), "3");
    });
}

TEST(CoinWindow, RefusedProbabilityTextKeepsP)
{
    withWindow([](Tmuntenform& f) {
        f.Edit1->setText(QStringLiteral("0,5x"));
        EXPECT_TRUE(invoergeweigerd(*f.Edit1));
        EXPECT_FALSE(f.Edit1->toolTip().isEmpty());
        EXPECT_EQ(f.Edit1->palette().color(QPalette::Base), QColor(Qt::red));
        // The refused text leaves the earlier p in force, so a run would still use 0.5.
        EXPECT_EQ(f.model.p, 0.5L);
        f.Edit1->setText(QStringLiteral("0.3"));
        EXPECT_FALSE(invoergeweigerd(*f.Edit1));
        EXPECT_TRUE(f.Edit1->toolTip().isEmpty());
        // Compared exactly with a long double literal: where long double is wider than double, a
        // value that had passed through a double would differ from 0.3L.
        EXPECT_EQ(f.model.p, 0.3L);
        // The button starts from the accepted p, not from a refused text, and writes the new value
        // back into the edit: 0.3 becomes "0.4".
        f.kansop->click();
        EXPECT_EQ(f.Edit1->text(), "0.4");
    });
}

TEST(CoinWindow, AnalysesNeedTenExperimentsAndRestoreTheDataSet)
{
    auto previousSet = std::make_unique<tsetup>();
    // The raw pointer is taken before the move and serves to recognise the set. It stays valid
    // because huidigesetup goes on owning the same object.
    tsetup* marker = previousSet.get();
    huidigesetup = std::move(previousSet);
    QString title, firstVariable;
    test::ScriptedDialogs dialogs;
    withWindow(
        [&](Tmuntenform& f) {
            f.SpinEdit1->setValue(20);
            runExperiments(f, 9);
            // Nine is one below the limit of ten, so the two analyses and the save that follow
            // must each be refused with a message.
            ASSERT_EQ(f.model.records.size(), 9u);
            f.analyseknoppen[0]->click();
            f.analyseknoppen[1]->click();
            f.SpeedButton6->click();
            ASSERT_EQ(dialogs.shown().size(), 3u);
            for (const tmelding& m : dialogs.shown()) EXPECT_EQ(m.tekst, "Too few observations, at least 10");
            f.Timer1Timer(); // stopped: no experiment
            // Begin starts a new series rather than adding to the old one: the title below says 10
            // experiments, not 19.
            runExperiments(f, 10);
            f.analyseknoppen[0]->click();
            EXPECT_EQ(title, "Bar chart 10 experiments");
            EXPECT_EQ(firstVariable, "Heads");
            // While the dialog is open the experiments' set is the current one; once it closes,
            // the user's own set must be back, as the same object.
            EXPECT_EQ(huidigesetup.get(), marker);
            f.analyseknoppen[1]->click();
            EXPECT_EQ(title, "Frequency-table 10 experiments");
            f.RadioButton2->setChecked(true);
            runExperiments(f, 10);
            f.analyseknoppen[2]->click();
            EXPECT_EQ(firstVariable, "0 Head");
            EXPECT_EQ(huidigesetup.get(), marker);
        },
        [&](QDialog& d) {
            // This runs while an analysis dialog is up, the one moment at which huidigesetup holds
            // the experiments' data, so title and first variable are copied out here.
            title = d.windowTitle();
            firstVariable = huidigesetup && huidigesetup->variabelen().Count() ? huidigesetup->variabelen()[0].naam : QString();
            // The pointer cast gives null for another kind of dialog, so the frequency tables skip
            // the check on bars.
            if (auto* h = dynamic_cast<Tshowhistform*>(&d)) {
                EXPECT_TRUE(h->staven);
            }
            return 2;
        });
    EXPECT_EQ(huidigesetup.get(), marker);
    // huidigesetup is global; emptying it frees the marker set and keeps it from reaching the next
    // test.
    huidigesetup.reset();
}

TEST(CoinWindow, SavesTwoCoinsAsCoin0001WithTheRunsN)
{
    test::EigenBestanden files;
    ASSERT_TRUE(files.map.isValid());
    test::ScriptedDialogs dialogs;
    const QStringList& asked = files.gevraagd;
    withWindow([&](Tmuntenform& f) {
        f.RadioButton2->setChecked(true);
        f.SpinEdit1->setValue(40);
        runExperiments(f, 12);
        // n is changed after the run has finished, so that a percentage computed from the edit
        // instead of the run would show up in the saved file.
        f.SpinEdit1->setValue(80);
        f.SpeedButton6->click();
        // A folder that does not exist: the write fails with the message.
        zetbestandsresponder([&](tbestandsvraag&, QString& chosen) {
            // The second save goes to this responder, which does not add to the asked list; hence
            // asked holds a single name below.
            chosen = files.pad("missing/Coin0002.kws");
            return true;
        });
        f.SpeedButton6->click();
        EXPECT_EQ(dialogs.lastText(), "Saving failed ");
    });
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], files.pad("Coin0001.kws"));
    auto set = tsetup::leesbestand(files.pad("Coin0001.kws"));
    ASSERT_EQ(set->variabelen().Count(), 6);
    EXPECT_EQ(set->variabelen()[4].naam, "% 1 Head");
    ASSERT_EQ(set->personen().Count(), 12);
    tgegrecord count, share;
    set->geefwaarde(set->variabelen()[1], &set->personen()[0], count);
    set->geefwaarde(set->variabelen()[4], &set->personen()[0], share);
    // Variables 1 and 4 are the count and the percentage of the same outcome. A count of 22 must
    // give 22 / 40 * 100 = 55; dividing by 80 would give 27.5.
    EXPECT_NEAR(double(share.reeelwaarde), count.intwaarde / 40.0 * 100, 1e-9) << "the run's n, not the edit's 80";
    EXPECT_FALSE(QFileInfo::exists(files.pad("missing/Coin0002.kws")));
}

TEST(CoinWindow, Renders)
{
    withWindow([](Tmuntenform& f) {
        f.resize(1100, 720);
        f.CheckBox1->setChecked(true);
        f.trechterknoppen[1]->click();
        f.SpinEdit1->setValue(60);
        runExperiments(f, 13);
        QApplication::processEvents();
        f.tekengrafiek();
        EXPECT_TRUE(f.grab().save(test::renderFolder("games") + "/coins-one.png"));
        f.RadioButton2->setChecked(true);
        f.SpinEdit1->setValue(50);
        // runExperiments left the speed at Normal. Back at Step, Begin and 20 ticks make 21 of the
        // 50 throws, so the picture shows an unfinished experiment.
        f.SpeedButton0->click();
        f.Startbutton->click();
        for (int i = 0; i < 20; ++i) f.Timer1Timer();
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(test::renderFolder("games") + "/coins-two.png"));
    });
}
