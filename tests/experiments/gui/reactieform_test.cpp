// The reaction-time window offscreen, opened through menu code 5005, with a manual clock, a
// hand-moved stopwatch and a seeded generator: attempts answered with Space and with the mouse,
// false starts, the grid, the data set, saving and the data window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/labels.h"
#include "core/setup.h"
#include "core/simklok.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "descriptive/gui/boxplotform.h"
#include "core/indeling.h"
#include <QGroupBox>
#include <QRadioButton>
#include "experiments/gui/reactieform.h"
#include "platform/random.h"
#include "random/gui/anareactform.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "eigenbestanden.h"
#include "viahandklok.h"
#include "testsupport.h"

using namespace pm;

namespace {

using Time = test::thandklok;
using Toner = std::function<int(QDialog&)>;

// The generator is shared by the whole program, so each opening seeds it again. The waiting times
// and the kinds of attempt then come out the same on each run, whatever tests ran before.
void withWindow(const std::function<void(TreactieForm&, Time&)>& body, Toner other = {})
{
    programRandom().seed(7);
    test::viahandklok<TreactieForm>(5005, body, other);
}

// Timer1 ticks until the target appears.
void waitForTarget(TreactieForm& f)
{
    // The limit of 40 ticks keeps a target that never appears from hanging the test. The assertion
    // after it ends this helper only; the calling test goes on with the failure recorded.
    for (int i = 0; i < 40 && !f.getoond; ++i)
        f.Timer1Timer();
    ASSERT_TRUE(f.getoond);
}

void pressSpace(TreactieForm& f)
{
    // At a focused button, which the Space must never click.
    f.inforbutton->setFocus();
    // Sent to the focused button itself, so the test would notice if the window let the button
    // have the key.
    QTest::keyClick(f.inforbutton, Qt::Key_Space);
}

// Answers an attempt after ms milliseconds in the way its kind asks.
void react(TreactieForm& f, Time& t, int ms)
{
    waitForTarget(f);
    // The clock must move before the redraw, because the disc and the time display follow the
    // clock. Only then comes the answer, so the reaction time is exactly ms.
    t.ms += ms;
    f.toonstraal();
    // The window decides the kind for each attempt. Answering a mouse target with Space would
    // count as a false start and leave the attempt open.
    if (f.muispoging)
        f.muisknop->click();
    else
        pressSpace(f);
}

// Reads a whole number from a data set, with variable and record both counted from zero. For
// variables that hold a real number the other field of the record is needed, as in the saving
// test.
std::int32_t intAt(const tsetup& s, int var, int rec)
{
    tgegrecord w;
    s.geefwaarde(s.variabelen()[var], &s.personen()[rec], w);
    return w.intwaarde;
}

} // namespace

TEST(ReactionWindow, SpaceBeforeTheTargetIsAFalseStartAndTheDiscGrowsWithTheClock)
{
    test::ScriptedDialogs dialogs;
    withWindow([&](TreactieForm& f, Time& t) {
        f.SpinEdit1->setValue(2);
        f.startknop->click();
        EXPECT_FALSE(f.CheckBox1->isEnabled());
        EXPECT_EQ(f.pogingLabel->text(), QStringLiteral("Attempt 1"));
        // One tick gets the attempt under way without bringing up the target, so the Space that
        // follows comes too early.
        f.Timer1Timer();
        pressSpace(f);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Press the space bar AFTER the appearance of the button!"));
        EXPECT_EQ(dialogs.shown().back().soort, mtWarning);
        // A false start stores nothing and does not use up the attempt, so the label still says 1.
        EXPECT_TRUE(f.model.scorelijst.empty());
        EXPECT_EQ(f.pogingLabel->text(), QStringLiteral("Attempt 1"));
        EXPECT_TRUE(f.hints().empty()) << "Space clicked the Info button";

        waitForTarget(f);
        // The display starts from zero when the target appears; the time spent waiting and on the
        // false start is not counted.
        EXPECT_EQ(f.klokpaneel->text(), QStringLiteral("00:00.00"));
        t.ms += 1270;
        f.toonstraal();
        // 1270 ms is shown as one second and 27 hundredths. The same reaction is stored as 1.27
        // seconds and appears in the grid as 1270.00 milliseconds.
        EXPECT_EQ(f.klokpaneel->text(), QStringLiteral("00:01.27"));
        EXPECT_EQ(f.straal, 14);
        // The disc is drawn pale yellow at its centre in the paint box.
        const QImage box = f.PaintBox1->grab().toImage();
        // Two samples fix the size of the disc: the centre has its colour, and a point 17 pixels
        // to the right, outside the radius of 14, still has the background.
        EXPECT_EQ(box.pixelColor(f.middenx, f.middeny), QColor(255, 255, 151));
        EXPECT_EQ(box.pixelColor(f.middenx + 17, f.middeny), QColor(229, 229, 229));
        EXPECT_TRUE(f.grab().toImage().save(test::renderFolder("experiments") + "/reaction-disc.png"));
        pressSpace(f);
        ASSERT_EQ(f.model.scorelijst.size(), 1u);
        EXPECT_NEAR(static_cast<double>(f.model.scorelijst[0].tijd), 1.27, 1e-12);
        EXPECT_EQ(f.StringGrid1->item(1, 1)->text(), QStringLiteral("1270.00"));
        EXPECT_EQ(f.pogingLabel->text(), QStringLiteral("Attempt 2"));

        // The second and last attempt. It puts 450.00 in the first row, moves 1270.00 to the
        // second and brings the count in the third to 2.
        react(f, t, 450);
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Ready with the experiment\n\r"));
        EXPECT_EQ(f.StringGrid1->item(1, 1)->text(), QStringLiteral("450.00"));
        EXPECT_EQ(f.StringGrid1->item(2, 1)->text(), QStringLiteral("1270.00"));
        EXPECT_EQ(f.StringGrid1->item(3, 1)->text(), QStringLiteral("2"));
        // Both attempts were answered with Space, so the other column keeps its dots.
        EXPECT_EQ(f.StringGrid1->item(1, 2)->text(), QStringLiteral("..."));
        EXPECT_FALSE(f.actief);
        EXPECT_TRUE(f.startknop->isEnabled());
        EXPECT_TRUE(f.analyseknop->isEnabled());
        EXPECT_TRUE(f.wisbutton->isEnabled());
    });
}

TEST(ReactionWindow, TheCheckedKindsDecideEveryAttempt)
{
    struct Case {
        bool space, mouse;
    };
    // Space alone is covered by the test above, so these two cases complete the possible choices.
    for (const Case c : {Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(c.space ? "both" : "mouse only");
        test::ScriptedDialogs dialogs;
        withWindow([&](TreactieForm& f, Time& t) {
            // The window opens with the first kind checked and the second not. Mouse only
            // therefore needs a click on both boxes, and both kinds a click on the second alone.
            if (!c.space)
                f.CheckBox1->click();
            if (c.mouse)
                f.CheckBox2->click();
            f.SpinEdit1->setValue(12);
            f.startknop->click();
            int falseStarts = 0;
            while (f.actief) {
                waitForTarget(f);
                // Done once per run. Since a false start repeats the attempt, doing it at every
                // mouse target would keep the mouse-only run from ever ending.
                if (f.muispoging && falseStarts == 0) {
                    // Space at a shown mouse target is a false start too.
                    const std::size_t before = f.model.scorelijst.size();
                    pressSpace(f);
                    ++falseStarts;
                    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Press the space bar AFTER the appearance of the button!"));
                    EXPECT_EQ(f.model.scorelijst.size(), before);
                    EXPECT_FALSE(f.muisknop->isVisible());
                    // The button has gone and the attempt starts over, so the loop waits for a new
                    // target before it answers.
                    continue;
                }
                if (f.muispoging) {
                    EXPECT_TRUE(f.muisknop->isVisible());
                    // The button may turn up in different places but has to lie wholly inside the
                    // drawing area, where the player looks for it.
                    EXPECT_TRUE(f.PaintBox1->geometry().contains(f.muisknop->geometry()));
                }
                react(f, t, 300);
            }
            // Also proves that at least one mouse target appeared, so the check on the wrong key
            // did run.
            EXPECT_EQ(falseStarts, 1);
            ASSERT_EQ(f.model.scorelijst.size(), 12u);
            int mouse = 0;
            for (const Reactie::tscore& s : f.model.scorelijst) {
                // Each score remembers whether both kinds were on offer in its run, not just how
                // it was answered itself.
                EXPECT_EQ(s.gemengd, c.space && c.mouse);
                mouse += s.muis ? 1 : 0;
            }
            // With both kinds the split is left open, but each must occur among the twelve
            // attempts.
            if (c.space) {
                EXPECT_GT(mouse, 0);
                EXPECT_LT(mouse, 12);
            } else {
                EXPECT_EQ(mouse, 12);
            }
        });
    }
}

TEST(ReactionWindow, NeitherKindCheckedDisablesTheStart)
{
    withWindow([](TreactieForm& f, Time&) {
        // This removes the one kind that was checked, and the next click on the other box shows
        // that a single kind is enough to start.
        f.CheckBox1->click();
        EXPECT_FALSE(f.startknop->isEnabled());
        f.CheckBox2->click();
        EXPECT_TRUE(f.startknop->isEnabled());
    });
}

TEST(ReactionWindow, PlayersKeepTheirOrderUntilDelete)
{
    test::ScriptedDialogs dialogs;
    withWindow([](TreactieForm& f, Time& t) {
        // One attempt per game, so each answer ends its game and the start button can be used for
        // the next player.
        f.SpinEdit1->setValue(1);
        for (const char* name : {"Bo", "Ann", "Bo"}) {
            f.spelerlijst->setCurrentText(QString::fromLatin1(name));
            f.startknop->click();
            react(f, t, 200);
        }
        // Bo plays twice but is listed once, in the place of his first game. Alphabetical order
        // would put Ann first.
        ASSERT_EQ(f.spelerlijst->count(), 2);
        EXPECT_EQ(f.spelerlijst->itemText(0), QStringLiteral("Bo"));
        EXPECT_EQ(f.spelerlijst->itemText(1), QStringLiteral("Ann"));
        f.wisbutton->click();
        EXPECT_EQ(f.spelerlijst->count(), 0);
        EXPECT_TRUE(f.model.scorelijst.empty());
        EXPECT_EQ(f.pogingLabel->text(), QStringLiteral("...."));
        // The idle text has a colon before the last two digits, unlike the 00:00.00 that appears
        // with a target.
        EXPECT_EQ(f.klokpaneel->text(), QStringLiteral("00:00:00"));
        EXPECT_EQ(f.StringGrid1->item(1, 1)->text(), QStringLiteral("..."));
        EXPECT_FALSE(f.analyseknop->isEnabled());
        EXPECT_FALSE(f.dataknop->isEnabled());
        EXPECT_TRUE(f.sluitbutton->isEnabled());
    });
}

TEST(ReactionWindow, SavesReac0001AndReportsAFailedWrite)
{
    test::EigenBestanden files;
    ASSERT_TRUE(files.map.isValid());
    test::ScriptedDialogs dialogs;
    // A reference to the list that fills up as paths are given out, not a copy, so it can be
    // counted after the window has closed.
    const QStringList& asked = files.gevraagd;
    withWindow([&](TreactieForm& f, Time& t) {
        f.SpinEdit1->setValue(1);
        f.startknop->click();
        react(f, t, 312);
        f.bewaarbutton->click();
        EXPECT_NE(dialogs.lastText(), QStringLiteral("Saving failed "));
        // The first way to fail: the folder in this path was never made, so no file can be created
        // in it. This answer also takes the place of the one that notes the paths.
        zetbestandsresponder([&](tbestandsvraag&, QString& chosen) {
            chosen = files.pad("missing/REAC0002.kws");
            return true;
        });
        f.bewaarbutton->click();
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Saving failed "));
        EXPECT_EQ(dialogs.shown().back().soort, mtWarning);
        // A name so long that the temporary file beside it cannot be made: the write breaks
        // off and the file that was there stays as it was.
        const QString kept = files.pad(QString(246, QLatin1Char('r')) + ".kws");
        {
            QFile old(kept);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        zetbestandsresponder([&](tbestandsvraag&, QString& chosen) {
            chosen = kept;
            return true;
        });
        // The failure before this left the same text as its last message. Counting the dialogs
        // shows that this save gave a warning of its own; comparing the text alone would pass even
        // if nothing were reported.
        const std::size_t before = dialogs.shown().size();
        f.bewaarbutton->click();
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Saving failed "));
        QFile old(kept);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("old"));
    });
    // The two failed saves were answered by other responders, so one noted path remains.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], files.pad("REAC0001.kws"));
    const auto set = tsetup::leesbestand(files.pad("REAC0001.kws"));
    ASSERT_EQ(set->personen().Count(), 1);
    tgegrecord w;
    set->geefwaarde(set->variabelen()[1], &set->personen()[0], w);
    // The file holds seconds as a real number, 312 ms as 0.312, so it is compared with a
    // tolerance.
    EXPECT_NEAR(static_cast<double>(w.reeelwaarde), 0.312, 1e-12);
    EXPECT_FALSE(QFileInfo::exists(files.pad("missing/REAC0002.kws")));
}

TEST(ReactionWindow, DataAnalysisShowsTheResultsAndRestoresTheCurrentSet)
{
    test::WithProfile profile;
    test::ScriptedDialogs dialogs;
    // Plays the part of the data the user had open. Its address is kept to check that the same
    // object is current again after the data window closes.
    huidigesetup = std::make_unique<tsetup>();
    tsetup* const marker = huidigesetup.get();
    bool shown = false;
    withWindow(
        [&](TreactieForm& f, Time& t) {
            f.SpinEdit1->setValue(2);
            f.spelerlijst->setCurrentText(QStringLiteral("Ann"));
            f.startknop->click();
            react(f, t, 250);
            react(f, t, 350);
            f.dataknop->click();
            EXPECT_EQ(huidigesetup.get(), marker);
        },
        [&](QDialog& d) {
            auto* p = dynamic_cast<Tppnform*>(&d);
            // The check does not use ASSERT, because that returns without a value and this
            // callback has to return a number. The explicit test for null below does its work
            // instead.
            EXPECT_NE(p, nullptr);
            if (!p)
                return 2;
            shown = true;
            EXPECT_FALSE(p->bestandenopenen);
            EXPECT_FALSE(p->sluiten);
            QAction* a = p->actie(QStringLiteral("Hoofdmenu2"));
            EXPECT_TRUE(a && a->text() == QStringLiteral("Close"));
            // While the data window is open the current set must be the one made from the
            // attempts, not the user's own.
            EXPECT_NE(huidigesetup.get(), marker);
            if (huidigesetup) {
                EXPECT_EQ(huidigesetup->variabelen().Count(), 4);
                EXPECT_EQ(huidigesetup->personen().Count(), 2);
                // The name ends in a space, which matters to code that looks the variable up by
                // its name.
                EXPECT_EQ(huidigesetup->variabelen()[2].naam, QStringLiteral("Player "));
                EXPECT_EQ(intAt(*huidigesetup, 3, 1), 2);
            }
            return 2;
        });
    EXPECT_TRUE(shown);
    EXPECT_EQ(huidigesetup.get(), marker);
    huidigesetup.reset();
}

TEST(ReactionWindow, AnalyzeResultsOfTwoPlayersDividesTheBoxPlotByPlayer)
{
    test::WithProfile profile;
    test::ScriptedDialogs dialogs;
    huidigesetup = std::make_unique<tsetup>();
    tsetup* const marker = huidigesetup.get();
    QString dividedBy;
    int groups = 0;
    bool bothEnabled = false;
    withWindow(
        [&](TreactieForm& f, Time& t) {
            // Adds the mouse to Space, so that the results can be divided by kind of attempt as
            // well as by player.
            f.CheckBox2->click();
            f.SpinEdit1->setValue(10);
            for (const char* name : {"Ann", "Bo"}) {
                f.spelerlijst->setCurrentText(QString::fromLatin1(name));
                f.startknop->click();
                // Answers until the run ends by itself, so false starts or the order of the kinds
                // need no counting here.
                while (f.actief)
                    react(f, t, 280);
            }
            int mouse = 0;
            for (const Reactie::tscore& s : f.model.scorelijst)
                mouse += s.muis ? 1 : 0;
            // Of the 20 attempts neither all nor none may be mouse attempts. With one kind alone
            // there would be nothing to divide by kind, and the check that both choices are
            // enabled would have no basis.
            ASSERT_GT(mouse, 0);
            ASSERT_LT(mouse, 20);
            f.analyseknop->click();
            EXPECT_EQ(huidigesetup.get(), marker);
        },
        [&](QDialog& d) {
            if (auto* a = dynamic_cast<Tanareactform*>(&d)) {
                bothEnabled = a->RadioButton2->isEnabled() && a->RadioButton3->isEnabled();
                EXPECT_TRUE(a->RadioButton3->isChecked());
                EXPECT_TRUE(a->GroupBox1->isVisibleTo(a));
                // Opens the box plot from inside the analysis window, so this callback is entered
                // a second time, with the other type of dialog, before the first call returns.
                a->BitBtn6->click();
            } else if (dynamic_cast<Tboxplotform*>(&d)) {
                // Without a division the name stays empty, and the comparison after closing fails
                // instead of a null pointer being followed.
                if (huidigesetup->indeling1)
                    dividedBy = huidigesetup->indeling1->eigenaar->naam;
                groups = huidigesetup->groepen;
            }
            return 2;
        });
    // The values were copied out during the dialogs because the set they come from is no longer
    // the current one here. Their starting values make the checks fail if a dialog did not open.
    EXPECT_TRUE(bothEnabled);
    EXPECT_EQ(dividedBy, QStringLiteral("Player "));
    EXPECT_EQ(groups, 2);
    EXPECT_EQ(huidigesetup.get(), marker);
    // Leaves no current set behind for the tests that follow.
    huidigesetup.reset();
}
