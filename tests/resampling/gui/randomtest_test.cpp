// The randomisation-test window offscreen, opened through menu code 2011: its main path, the
// run through its buttons, keys and timers, the lists it cannot read, Open and Save, the
// explanation editor and the slider.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/format.h"
#include "core/simklok.h"
#include "core/vars.h"
#include "output/gui/printbmpform.h"
#include "output/gui/printselform.h"
#include "platform/random.h"
#include "resampling/gui/randomtest.h"
#include "resampling/gui/rolltoelichting.h"
#include "resampling/resamplinghulp.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "support/loopbackserver.h"
#include "support/scriptedfiledialogs.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Puts `now` in place of the program clock, so animation time moves only when a test assigns it.
// The installed lambda holds `this`; the object must therefore stay where it is until the
// destructor has put the earlier source back.
class ManualClock {
public:
    ManualClock() { previous_ = zetsimklok([this] { return now; }); }
    ~ManualClock() { zetsimklok(previous_); }
    std::int64_t now = 0;

private:
    tklokbron previous_;
};

// The window through the launcher at a fixed size; the other modal windows it opens are
// answered by `ander` (the explanation editor, the text-output window).
void metvenster(const std::function<void(TrandomTestform&)>& body,
                const std::function<int(QDialog&)>& ander = [](QDialog&) { return mrCancel; })
{
    // A fixed seed makes every run draw the same reshuffles, so the pixel counts and outcomes
    // checked below repeat.
    programRandom().seed(112);
    // The expectations live inside `body`. Without this flag a launcher that opened no window
    // would let a test pass without checking anything.
    bool gezien = false;
    // Called for each modal dialog in place of its own modal loop, including dialogs opened from
    // within `body`. Those arrive here as a nested call and go on to `ander`.
    const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<TrandomTestform*>(&d);
        if (!f)
            return ander(d);
        EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
        // The maximised size depends on the screen. The panel heights and pixel checks need a
        // known size, so the state is reset before the resize; the shown window then handles its
        // pending events before `body` looks at it.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1200, 810);
        f->show();
        QApplication::processEvents();
        // A failed ASSERT in `body` leaves only that lambda. The window is still closed below and
        // the earlier hook is still put back.
        body(*f);
        gezien = true;
        // Closes along the same path as a user would, so the result handed to the launcher is the
        // one the button set.
        f->OKBtn->click();
        return f->result();
    });
    startmodule(2011);
    // The hook refers to locals of this function and must be gone before they are.
    zetmodaaltoner(vorige);
    EXPECT_TRUE(gezien);
}

// A fresh example model, no start file.
struct Schoon {
    Schoon()
    {
        // The model is a global that outlives a window, so lists left by an earlier test would
        // otherwise show up in the next one.
        huidigeroll.reset();
        // A start address left by another test would make the window load that instead of the
        // example. A test that wants one sets it after constructing this object.
        startbestandrandomtest.clear();
    }
    ~Schoon() { huidigeroll.reset(); }
};

// Turns "4 5" into the two lines {"4", "5"}, the form in which the model keeps its lists. Repeated
// spaces give no empty entries.
QStringList regels(const char* tekst) { return QString::fromUtf8(tekst).split(' ', Qt::SkipEmptyParts); }

// Enters a list the way the memo expects it, one number per line, and replaces the whole text
// rather than adding to it.
void typ(QPlainTextEdit* memo, const char* tekst)
{
    memo->setPlainText(QString::fromUtf8(tekst).replace(' ', '\n'));
}

// Worked values used throughout: A sums to 19.6, so its mean is 3.92 and its median 4.0. B sums to
// 34.4, so its mean is 5.733 and its median (5.5 + 6.1) / 2 = 5.8.
constexpr const char* tekstA = "3.1 4.5 2.2 5.8 4.0";
constexpr const char* tekstB = "5.1 6.3 4.4 7.0 5.5 6.1";

} // namespace

TEST(RandomTestWindow, OpensOnTheExampleRunsFastTenStepsAndStops)
{
    test::WithProfile profiel;
    Schoon schoon;
    metvenster([](TrandomTestform& f) {
        // A separate model serves as the reference, so the test follows the example data if that
        // changes. `verwerklijsten` has to run before `aantalA` is read.
        tRoll voorbeeld;
        voorbeeld.verwerklijsten();
        EXPECT_EQ(f.windowTitle(), "Randomisation test(Without replacement)");
        EXPECT_EQ(f.property("helpcontext").toInt(), 108);
        EXPECT_EQ(f.Memo1->toPlainText().split('\n'), voorbeeld.lijstA);
        EXPECT_EQ(f.Memo2->toPlainText().split('\n'), voorbeeld.lijstB);
        EXPECT_EQ(f.LMDSpinEdit2->value(), 500) << "the model's maximum replaces the window's 5000";
        EXPECT_EQ(f.run().maxaantal, 500);
        EXPECT_EQ(f.LMDSpinEdit2->maximum(), 20000);
        EXPECT_EQ(f.LMDSpinEdit2->singleStep(), 1000);
        EXPECT_EQ(f.Label1->text(), "Group A");
        EXPECT_EQ(f.Label2->text(), "Group B");
        EXPECT_FALSE(f.inforbutton->isEnabled());
        EXPECT_FALSE(f.infobutton->isEnabled());
        EXPECT_TRUE(f.RadioButton1->isChecked());
        EXPECT_FALSE(f.Label23->isVisibleTo(&f)) << "the t-test line is off by default";
        EXPECT_EQ(f.Timer2->interval(), 100);
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_FALSE(f.Timer2->isActive());
        EXPECT_EQ(f.Label42->text(), "0");
        EXPECT_EQ(f.Label66->text(), "....");
        EXPECT_EQ(f.Label15->text(), QString::number(voorbeeld.aantalA));
        // The top two panels each take a third of what is left after 9 pixels: at height 810 that
        // is 801 / 3 = 267, so the second panel starts at 267.
        const int derde = (f.height() - 9) / 3;
        EXPECT_EQ(f.Panel1->height(), derde);
        EXPECT_EQ(f.Panel2->height(), derde);
        EXPECT_EQ(f.Panel2->y(), derde);

        typ(f.Memo1, tekstA);
        typ(f.Memo2, tekstB);
        EXPECT_EQ(f.Label15->text(), "5");
        EXPECT_EQ(f.Label16->text(), "6");
        EXPECT_EQ(f.Label20->text(), "3.920") << "the statistics follow the typed groups";
        // 3.920 - 5.733 = -1.813: the difference is A minus B, so it is negative when B is the
        // larger.
        EXPECT_EQ(f.Label81->text(), "-1.813");

        // The fast speed: the steps come 5 ms apart on Timer1 and no falling balls are shown.
        f.SpeedButton6->click();
        f.Startbutton->click();
        EXPECT_TRUE(f.run().bezig());
        EXPECT_FALSE(f.Memo1->isEnabled());
        EXPECT_FALSE(f.Startbutton->isEnabled());
        EXPECT_FALSE(f.SpeedButton5->isEnabled());
        EXPECT_TRUE(f.stopbutton->isEnabled());
        EXPECT_TRUE(f.onderbrbutton->isEnabled());
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 5);
        // Start already made the first reshuffle, so nine more steps give 10. The slot is called
        // directly, which makes the count independent of real time.
        for (int i = 0; i < 9; ++i)
            f.Timer1Timer();
        EXPECT_EQ(f.Label42->text(), "10");
        EXPECT_EQ(f.Label66->text(), "10");
        // A reshuffle keeps the group sizes: the new groups hold 5 and 6 values, as the typed ones
        // do.
        EXPECT_EQ(f.Label64->text(), "5");
        EXPECT_EQ(f.Label3->text(), "6");
        EXPECT_FALSE(f.Label38->text().isEmpty());
        f.stopbutton->click();
        EXPECT_FALSE(f.run().bezig());
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_TRUE(f.Memo1->isEnabled());
        EXPECT_TRUE(f.Startbutton->isEnabled());
        EXPECT_FALSE(f.stopbutton->isEnabled());
        EXPECT_EQ(f.Label42->text(), "10") << "the read-outs stay after Stop";
        QApplication::processEvents();
        f.grab().save(test::renderFolder("resampling") + "/randomtest-window.png");
    });
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(huidigeroll, nullptr) << "the model outlives the window";
    EXPECT_EQ(huidigeroll->lijstA, regels(tekstA));
}

TEST(RandomTestWindow, SetBySetRunsOnBothTimersThroughTheWindow)
{
    test::WithProfile profiel;
    Schoon schoon;
    // Must exist before Start, so that the animation takes its starting moment from this clock, at
    // 0.
    ManualClock klok;
    metvenster([&](TrandomTestform& f) {
        typ(f.Memo1, tekstA);
        typ(f.Memo2, tekstB);
        f.SpeedButton2->click();
        f.Startbutton->click();
        // The two timers take turns: Timer2 draws the fall of the current reshuffle while Timer1,
        // which starts the next one, rests.
        EXPECT_TRUE(f.Timer2->isActive()) << "the first reshuffle falls at once";
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_EQ(f.Label42->text(), "1");
        // The reshuffle counter rises as soon as the balls start falling, but this read-out waits
        // until the outcome's dot has landed in the distribution.
        EXPECT_EQ(f.Label66->text(), "....") << "the dot has not landed";
        klok.now = 8000 + 1000 + 2000; // five balls: 8,000 ms, then the dot's flight
        f.Timer2Timer();
        EXPECT_EQ(f.Label66->text(), "1");
        EXPECT_TRUE(f.Timer2->isActive()) << "the finished picture stays a while";
        // Just over 4,000 ms after the balls' 8,000 ms, so the time for looking at the finished
        // picture has run out and Timer2 hands over to Timer1.
        klok.now = 8000 + 4001;
        f.Timer2Timer();
        EXPECT_FALSE(f.Timer2->isActive());
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 500);
        // The second reshuffle starts here, at clock time 12,001, and the turn goes back to
        // Timer2.
        f.Timer1Timer();
        EXPECT_EQ(f.Label42->text(), "2");
        EXPECT_TRUE(f.Timer2->isActive());
        EXPECT_FALSE(f.Timer1->isActive());
        // Fast during the fall: the drawing finishes at once and the steps go on 5 ms apart.
        klok.now += 3000;
        // At 3,000 of the 8,000 ms the balls are still falling, so the speed change below
        // interrupts a drawing in progress.
        f.Timer2Timer();
        f.SpeedButton6->click();
        EXPECT_FALSE(f.Timer2->isActive());
        // The interrupted reshuffle counts as finished rather than being dropped or made again.
        EXPECT_EQ(f.run().klaaraantal, 2);
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 5);
        // A ball left unplaced here would be missing from the groups once the animation timer has
        // stopped.
        for (const auto& bal : f.model().ballen)
            EXPECT_TRUE(bal->geplaatst);
        f.stopbutton->click();
        EXPECT_FALSE(f.Timer1->isActive());
    });
}

// After a run at Ball by ball the pause state stays "waiting"; the pressed speed button then
// acts as Next. It must not reshuffle while the lists can be edited.
TEST(RandomTestWindow, ThePressedSpeedButtonWhileIdleFreesNoBallsUnderTheAnimation)
{
    test::WithProfile profiel;
    Schoon schoon;
    metvenster([](TrandomTestform& f) {
        typ(f.Memo1, tekstA);
        typ(f.Memo2, tekstB);
        // The default speed, Ball by ball, makes no reshuffle by itself: Start only enters the
        // waiting state, and the first one comes with Next.
        f.Startbutton->click();
        EXPECT_TRUE(f.doorgaanbutton->isEnabled());
        EXPECT_EQ(f.doorgaanbutton->toolTip(), "Next");
        f.doorgaanbutton->click();
        EXPECT_EQ(f.Label42->text(), "1");
        f.stopbutton->click();
        // The case under test needs the button still pressed after Stop; otherwise the click below
        // would be an ordinary change of speed.
        ASSERT_TRUE(f.SpeedButton0->isChecked());
        f.SpeedButton0->click();
        EXPECT_EQ(f.run().aantalschud, 1);
        EXPECT_EQ(f.Label42->text(), "1");
        EXPECT_FALSE(f.Timer2->isActive());
        // -1 means that no ball is falling. An index left here would point into balls that an edit
        // of the lists replaces.
        EXPECT_EQ(f.run().huidigebal, -1);

        // The second way into the same state: speed 0 is picked while idle, then its already
        // pressed button is clicked once more.
        f.SpeedButton6->click();
        f.SpeedButton0->click(); // speed 0 chosen while idle
        f.SpeedButton0->click();
        EXPECT_EQ(f.run().aantalschud, 1);
        EXPECT_FALSE(f.Timer2->isActive());
        EXPECT_TRUE(f.Memo1->isEnabled());
    });
}

TEST(RandomTestWindow, KeysActOnlyDuringARunAndLeaveTheSpeedButtons)
{
    test::WithProfile profiel;
    Schoon schoon;
    metvenster([](TrandomTestform& f) {
        f.activateWindow();
        f.Memo2->clear();
        // 3 and Space also steer a run, so these are the keys that would go missing from the list
        // if the window took them while idle.
        QTest::keyClick(f.Memo2, Qt::Key_3, Qt::NoModifier);
        QTest::keyClick(f.Memo2, Qt::Key_Space, Qt::NoModifier);
        QTest::keyClick(f.Memo2, Qt::Key_2, Qt::NoModifier);
        EXPECT_EQ(f.Memo2->toPlainText(), "3 2") << "while idle every key reaches the lists";
        EXPECT_EQ(f.Label16->text(), "2");
        // Sent to the window itself instead of a memo, to show that the idle state, and not the
        // focus, is what keeps the key from acting.
        QTest::keyClick(&f, Qt::Key_3, Qt::NoModifier);
        EXPECT_EQ(f.run().snelheid(), 0) << "no key acts while idle";
        f.Startbutton->click();
        QTest::keyClick(&f, Qt::Key_3, Qt::NoModifier);
        // The keys count from 1 and the speeds from 0, so key 3 gives speed 2.
        EXPECT_EQ(f.run().snelheid(), 2);
        EXPECT_TRUE(f.SpeedButton0->isChecked()) << "the pressed look does not follow keys";
        EXPECT_TRUE(f.Timer1->isActive());
        // Space pauses the run. The pause button goes off and the same button that reads Next at
        // Ball by ball now reads Continue.
        QTest::keyClick(&f, Qt::Key_Space, Qt::NoModifier);
        EXPECT_EQ(f.run().wachtstand(), 2);
        EXPECT_FALSE(f.onderbrbutton->isEnabled());
        EXPECT_TRUE(f.doorgaanbutton->isEnabled());
        EXPECT_EQ(f.doorgaanbutton->toolTip(), "Continue");
        QTest::keyClick(&f, Qt::Key_Comma, Qt::NoModifier);
        // The comma slows down by one step, from 2 to 1, and works during a pause as well.
        EXPECT_EQ(f.run().snelheid(), 1);
        // Esc would close a dialog by default. During a run the window has to use it up, or the
        // user loses the window along with the run.
        QTest::keyClick(&f, Qt::Key_Escape, Qt::NoModifier);
        EXPECT_FALSE(f.run().bezig());
        EXPECT_TRUE(f.isVisible()) << "Esc stops the run, not the window";
        EXPECT_FALSE(f.Timer1->isActive());
    });
}

TEST(RandomTestWindow, ListsThatCannotRunAreMarkedAndRefused)
{
    test::WithProfile profiel;
    Schoon schoon;
    metvenster([](TrandomTestform& f) {
        {
            // Kept in its own block so that the count of shown messages starts again at zero for
            // the next case.
            test::ScriptedDialogs dialogen;
            f.Memo1->clear();
            EXPECT_TRUE(dialogen.shown().empty()) << "nothing opens while the user types";
            f.Startbutton->click();
            ASSERT_EQ(dialogen.shown().size(), 1u);
            EXPECT_EQ(dialogen.lastText(), "Both lists should contain numbers");
            EXPECT_FALSE(f.run().bezig());
        }
        test::ScriptedDialogs dialogen;
        // The second entry has two decimal points and cannot be read. Typing it only marks the
        // memo; the message waits for Start, since a half-typed number is normal during editing.
        typ(f.Memo1, "2 3..5");
        EXPECT_TRUE(dialogen.shown().empty());
        EXPECT_TRUE(TrandomTestform::gemarkeerd(*f.Memo1));
        // Only the list with the unreadable line is marked, so the user can see where to look.
        EXPECT_FALSE(TrandomTestform::gemarkeerd(*f.Memo2));
        f.Startbutton->click();
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_EQ(dialogen.lastText(), "Wrong number in list");
        EXPECT_FALSE(f.run().bezig());
        EXPECT_TRUE(f.Memo1->isEnabled());
        typ(f.Memo1, "2 3.5");
        // The mark goes as soon as the text can be read again, without another press of Start, and
        // the count follows.
        EXPECT_FALSE(TrandomTestform::gemarkeerd(*f.Memo1));
        EXPECT_EQ(f.Label15->text(), "2");
    });
}

TEST(RandomTestWindow, TheMedianIsChosenAndKeptForTheNextWindow)
{
    test::WithProfile profiel;
    Schoon schoon;
    metvenster([](TrandomTestform& f) {
        typ(f.Memo1, tekstA);
        typ(f.Memo2, tekstB);
        f.RadioButton2->click();
        EXPECT_EQ(huidigeroll->centrummaat, 1);
        EXPECT_EQ(f.findChild<QLabel*>("centrumtekst1")->text(), "Median");
        EXPECT_EQ(f.findChild<QLabel*>("verschiltekst2")->text(), "Difference of medians");
        // Sorted, A is 2.2 3.1 4.0 4.5 5.8, with 4.0 in the middle.
        EXPECT_EQ(f.Label20->text(), "4.00") << "the median with one decimal more than typed";
    });
    // `Schoon` clears the model only at the end of the test, so this second window opens on the
    // one the first left behind and must set its buttons from it.
    metvenster([](TrandomTestform& f) {
        EXPECT_TRUE(f.RadioButton2->isChecked()) << "the buttons follow the model";
        EXPECT_EQ(f.findChild<QLabel*>("centrumtekst2")->text(), "Median");
        EXPECT_EQ(f.Memo1->toPlainText().split('\n'), regels(tekstA));
    });
}

TEST(RandomTestWindow, TheTTestLineFollowsTheProfile)
{
    test::WithProfile profiel;
    // The switch has to be set before the window opens in `metvenster`; the default, off, is
    // checked in the first test.
    profiel.profile().zetschakelaar(sw::selbol_randomttest, true);
    Schoon schoon;
    metvenster([](TrandomTestform& f) {
        EXPECT_TRUE(f.Label23->isVisibleTo(&f));
        EXPECT_TRUE(f.findChild<QLabel*>("toetstekst")->isVisibleTo(&f));
    });
}

// Open reads into a new model; a file it cannot take leaves what was typed.
TEST(RandomTestWindow, AFailedOpenLosesNoTypedDataInTheWindow)
{
    test::WithProfile profiel;
    Schoon schoon;
    QTemporaryDir map;
    tRoll bron;
    bron.lijstA = regels("4 5");
    bron.lijstB = regels("6 7 8");
    bron.toelichting = {QStringLiteral("from the file")};
    bron.maxaantal = 3000;
    const QByteArray b = test::bytesvan(bron);
    QByteArray n = b;
    // The first byte is changed so that the reader takes the copy for a file from a newer program
    // and refuses it.
    n[0] = 3;
    const QString goed = map.filePath("goed.roll"), nieuwer = map.filePath("nieuwer.roll"),
                  stuk = map.filePath("stuk.roll"), weg = map.filePath("weg.roll");
    ASSERT_TRUE(test::schrijfbestand(goed, b));
    ASSERT_TRUE(test::schrijfbestand(nieuwer, n));
    // Three bytes short, so reading fails only near the end, when most of the content has already
    // been read. This shows that nothing half-read reaches the window. `weg` is not written at
    // all.
    ASSERT_TRUE(test::schrijfbestand(stuk, b.left(b.size() - 3)));
    metvenster([&](TrandomTestform& f) {
        typ(f.Memo1, tekstA);
        typ(f.Memo2, tekstB);
        // The maximum and the explanation are changed too, since they could be lost in a failed
        // Open just as the lists could.
        f.LMDSpinEdit2->setValue(7000);
        huidigeroll->toelichting = {QStringLiteral("typed")};
        struct Geval {
            QString naam;
            bool noemtbestand; // the newer file's warning is the model's own
        } gevallen[] = {{nieuwer, false}, {stuk, true}, {weg, true}};
        for (const auto& g : gevallen) {
            SCOPED_TRACE(g.naam.toStdString());
            // New recorders for each file, so that exactly one question and one message are
            // expected every time.
            test::ScriptedFileDialogs bestanden;
            bestanden.choose(g.naam);
            test::ScriptedDialogs dialogen;
            f.SpeedButton5->click();
            ASSERT_EQ(bestanden.asked().size(), 1u);
            EXPECT_EQ(bestanden.asked()[0].standaardextensie, "roll");
            EXPECT_EQ(bestanden.asked()[0].filter, "*.roll|*.roll");
            ASSERT_EQ(dialogen.shown().size(), 1u);
            // The message for a damaged or absent file names the path; the one for a newer file
            // does not.
            EXPECT_EQ(dialogen.lastText().contains(g.naam), g.noemtbestand);
            EXPECT_EQ(f.Memo1->toPlainText().split('\n'), regels(tekstA));
            EXPECT_EQ(f.Memo2->toPlainText().split('\n'), regels(tekstB));
            EXPECT_EQ(f.LMDSpinEdit2->value(), 7000);
            EXPECT_EQ(huidigeroll->toelichting, QStringList{QStringLiteral("typed")});
            EXPECT_EQ(f.Label15->text(), "5");
        }
        test::ScriptedFileDialogs bestanden;
        bestanden.choose(goed);
        test::ScriptedDialogs dialogen;
        f.SpeedButton5->click();
        EXPECT_TRUE(dialogen.shown().empty());
        EXPECT_EQ(f.Memo1->toPlainText().split('\n'), regels("4 5"));
        EXPECT_EQ(f.Memo2->toPlainText().split('\n'), regels("6 7 8"));
        EXPECT_EQ(f.LMDSpinEdit2->value(), 3000);
        EXPECT_EQ(f.run().maxaantal, 3000);
        EXPECT_EQ(f.Label15->text(), "2");
        // Opening a file starts afresh: no reshuffles of the former groups are left in the
        // counter.
        EXPECT_EQ(f.Label42->text(), "0");
        // Open replaces the model object, so both the window and the global must point to the new
        // one. A reference kept from before would refer to a model that is gone.
        EXPECT_EQ(&f.model(), huidigeroll.get());
        // The run works on the new model.
        f.SpeedButton6->click();
        f.Startbutton->click();
        // Two values in the new group I, the size of the list from the file; the typed list would
        // give 5.
        EXPECT_EQ(f.Label64->text(), "2");
        f.stopbutton->click();
    });
}

TEST(RandomTestWindow, SaveWritesTheMaximumAndSaysWhenItCannot)
{
    test::WithProfile profiel;
    Schoon schoon;
    QTemporaryDir map;
    const QString gewoon = map.filePath("gewoon");
    // `gewoon` is an ordinary file, so a path that uses it as a folder cannot be created, whatever
    // rights the user has.
    ASSERT_TRUE(test::schrijfbestand(gewoon, "x"));
    const QString doel = map.filePath("groepen.roll");
    metvenster([&](TrandomTestform& f) {
        typ(f.Memo1, tekstA);
        f.LMDSpinEdit2->setValue(2000);
        {
            test::ScriptedFileDialogs bestanden;
            bestanden.choose(gewoon + "/a.roll");
            test::ScriptedDialogs dialogen;
            f.SpeedButton1->click();
            ASSERT_EQ(dialogen.shown().size(), 1u);
            EXPECT_TRUE(dialogen.lastText().contains(gewoon + "/a.roll"));
        }
        test::ScriptedFileDialogs bestanden;
        bestanden.choose(doel);
        test::ScriptedDialogs dialogen;
        f.SpeedButton1->click();
        EXPECT_TRUE(dialogen.shown().empty());
        // Asking before overwriting is left to the file dialog, so the request has to carry this
        // flag.
        EXPECT_TRUE(bestanden.asked()[0].overschrijfvraag);
    });
    // The file is read back into a fresh model, which shows that the typed list and the number in
    // the spin box were both written without a run in between.
    tRoll terug;
    QByteArray bytes = test::leesbestand(doel);
    ASSERT_EQ(test::leesbytes(terug, bytes), tresamplinglezing::gelezen);
    EXPECT_EQ(terug.lijstA, regels(tekstA));
    EXPECT_EQ(terug.maxaantal, 2000);
}

TEST(RandomTestWindow, TheExplanationEditorTakesItsLinesOnlyOnClose)
{
    test::WithProfile profiel;
    Schoon schoon;
    Tprintselform kiezer;
    Tprintselform* vorige = printselform;
    const auto vorigenaar = uitvoernaar;
    // The print window is reached through a global pointer. It points to a local here and has to
    // be put back before this test returns.
    printselform = &kiezer;
    uitvoernaar = 2; // the clipboard
    // Each case starts from the explanation "first": `doe` acts on the open editor and `daarna` is
    // what the model must hold once it has closed.
    struct Geval {
        const char* naam;
        std::function<void(Trolltoelichtingsform&)> doe;
        QStringList daarna;
    } gevallen[] = {
        {"Close takes the lines", [](Trolltoelichtingsform& e) { e.Memo1->setPlainText("one\ntwo"); e.OKBtn->click(); },
         {"one", "two"}},
        {"the close box leaves them", [](Trolltoelichtingsform& e) { e.Memo1->setPlainText("gone"); e.reject(); },
         {"first"}},
        {"Clear empties the memo", [](Trolltoelichtingsform& e) { e.wisbutton->click(); e.OKBtn->click(); }, {}},
    };
    // Counts dialogs other than the editor. None of these three cases prints, so it has to stay 0.
    int printvensters = 0;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        bool gezien = false;
        metvenster(
            [&](TrandomTestform& f) {
                huidigeroll->toelichting = {QStringLiteral("first")};
                // The editor opens modally inside this click: the second lambda runs to its end
                // before the click returns, and only then is the model compared.
                f.Button1->click();
                EXPECT_EQ(huidigeroll->toelichting, g.daarna);
            },
            [&](QDialog& d) {
                auto* e = dynamic_cast<Trolltoelichtingsform*>(&d);
                if (!e)
                    return ++printvensters, mrCancel;
                gezien = true;
                EXPECT_EQ(e->windowTitle(), "Randomisation test");
                EXPECT_EQ(e->titel->text(), "Info on data");
                EXPECT_EQ(e->Memo1->toPlainText(), "first");
                g.doe(*e);
                return e->result();
            });
        EXPECT_TRUE(gezien);
    }
    EXPECT_EQ(printvensters, 0);

    // Print: the lines go to the text-output window, and are written only when it returns 1.
    for (int antwoord : {mrCancel, mrOk}) {
        SCOPED_TRACE(antwoord);
        // A known text beforehand tells "not written" apart from "written empty".
        QApplication::clipboard()->setText("before");
        QStringList gegeven;
        metvenster([&](TrandomTestform& f) { f.Button1->click(); },
                   [&](QDialog& d) {
                       if (auto* e = dynamic_cast<Trolltoelichtingsform*>(&d)) {
                           e->Memo1->setPlainText("line 1\nline 2");
                           // Opens the text-output window from within the editor, so this lambda
                           // is entered a second time, for `p`, before the click returns.
                           e->BitBtn1->click();
                           return mrCancel;
                       }
                       if (auto* p = dynamic_cast<Tprintselform*>(&d)) {
                           // The lines are copied while the window is open, because they are
                           // compared only after it has closed.
                           gegeven = p->Memo1.Lines;
                           return antwoord;
                       }
                       return mrCancel;
                   });
        EXPECT_EQ(gegeven, QStringList({"line 1", "line 2"}));
        EXPECT_EQ(QApplication::clipboard()->text(), antwoord == mrOk ? "line 1\nline 2" : "before");
    }
    // Without this the global would keep pointing to `kiezer`, which ends with this test.
    printselform = vorige;
    uitvoernaar = vorigenaar;
}

TEST(RandomTestWindow, TheSeparatorFollowsADragOnTheDistributionPanel)
{
    test::WithProfile profiel;
    Schoon schoon;
    metvenster([](TrandomTestform& f) {
        // Builds events as Qt delivers them: a move has no button of its own and only reports the
        // ones held down, while a release names the left button but no longer reports it as held.
        const auto muis = [&](QEvent::Type t, int x, Qt::MouseButtons knoppen) {
            QMouseEvent e(t, QPointF(x, 20), f.PaintBox3->mapToGlobal(QPointF(x, 20)),
                          t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, knoppen, Qt::NoModifier);
            QApplication::sendEvent(f.PaintBox3, &e);
        };
        // -100 lies outside the panel and stands for a separator that is not shown.
        EXPECT_EQ(f.schuif.pixel, -100);
        EXPECT_EQ(f.schuif.zichtbaar, 0);
        f.CheckBox6->click();
        EXPECT_EQ(f.schuif.zichtbaar, 1);
        muis(QEvent::MouseButtonPress, 40, Qt::LeftButton);
        EXPECT_TRUE(f.schuifslepen);
        for (int x : {60, 150}) {
            muis(QEvent::MouseMove, x, Qt::LeftButton);
            EXPECT_EQ(f.schuif.pixel, x);
            // Pixel and value are tied by one straight line: value = begin + scale * pixel. Both
            // must change together during the drag.
            EXPECT_DOUBLE_EQ(double(f.schuif.waarde), double(f.schuifbegin + f.schuifschaal * x));
        }
        // The value under a pixel is that of the distribution's axis.
        const t_as& as = f.assen.horizontaal;
        EXPECT_NEAR(double(f.schuifbegin + f.schuifschaal * as.links), double(as.minimum), 1e-9);
        EXPECT_NEAR(double(f.schuifbegin + f.schuifschaal * as.rechts), double(as.maximum), 1e-9);
        muis(QEvent::MouseButtonRelease, 150, Qt::NoButton);
        EXPECT_FALSE(f.schuifslepen);
        // 3 pixels from the separator the cursor becomes a hand, 6 pixels away it is an arrow
        // again; the reach for grabbing lies in between.
        muis(QEvent::MouseMove, 153, Qt::NoButton);
        EXPECT_EQ(f.schuif.pixel, 150) << "without the button the slider stays";
        EXPECT_EQ(f.PaintBox3->cursor().shape(), Qt::PointingHandCursor);
        muis(QEvent::MouseMove, 156, Qt::NoButton);
        EXPECT_EQ(f.PaintBox3->cursor().shape(), Qt::ArrowCursor);
        f.CheckBox6->click();
        EXPECT_EQ(f.schuif.zichtbaar, 0);
        EXPECT_EQ(f.schuif.pixel, -100);
    });
}

TEST(RandomTestWindow, OutputHandsOnTheWholeClientArea)
{
    test::WithProfile profiel;
    Schoon schoon;
    QImage gegeven;
    // Takes the output window's place and keeps its picture, since the form itself is only at hand
    // during this call.
    const tuitvoerbeeldtoner vorige = zetuitvoerbeeldtoner([&](Tprintbmpform& p) { gegeven = p.beeldbron; });
    metvenster([&](TrandomTestform& f) {
        f.BitBtn1->click();
        ASSERT_EQ(gegeven.size(), f.size());
        // The label's point is translated to window coordinates, because the picture covers the
        // whole window and not just one panel.
        const QPoint kop = f.Label1->mapTo(&f, QPoint(3, 3));
        EXPECT_EQ(gegeven.pixelColor(kop), QColor(0, 255, 0)) << "the Group A label is in the picture";
    });
    // The hook writes into the local `gegeven`, so it has to be removed before that goes out of
    // scope.
    zetuitvoerbeeldtoner(vorige);
}

TEST(RandomTestWindow, AStartAddressOpensTheWindowOnItsLists)
{
    test::WithProfile profiel;
    Schoon schoon;
    tRoll bron;
    bron.lijstA = regels("1 2 3");
    bron.lijstB = regels("4 5");
    bron.maxaantal = 1000;
    test::LoopbackServer server;
    server.route("/les/groepen.roll", test::LoopbackServer::ok(test::bytesvan(bron)));
    // Set after `Schoon`, whose constructor clears it, and before the window opens, which is when
    // the address is read.
    startbestandrandomtest = server.url("/les/groepen.roll");
    // Declared outside `metvenster`, so that a message shown while the window is still opening is
    // recorded too.
    test::ScriptedDialogs dialogen;
    metvenster([](TrandomTestform& f) {
        EXPECT_EQ(f.Memo1->toPlainText().split('\n'), regels("1 2 3"));
        EXPECT_EQ(f.Memo2->toPlainText().split('\n'), regels("4 5"));
        EXPECT_EQ(f.LMDSpinEdit2->value(), 1000);
        EXPECT_EQ(f.Label16->text(), "2");
    });
    EXPECT_TRUE(dialogen.shown().empty());
}

// ---- The panels' pictures ---------------------------------------------------------------------

namespace {

// Pure colours, compared exactly: the checks below count pixels of one colour to find out what has
// been drawn.
const QColor lime(0, 255, 0), yellow(255, 255, 0), red(255, 0, 0), gray(128, 128, 128), silver(192, 192, 192),
    fuchsia(255, 0, 255);

void render(TrandomTestform& f, const char* naam)
{
    // Lets pending layout and paint events finish first, so the saved picture shows the present
    // state.
    QApplication::processEvents();
    ASSERT_TRUE(f.grab().save(test::renderFolder("resampling") + "/" + naam));
}

} // namespace

TEST(RandomTestPanels, TheDotPlotsShowBothGroupsAndTheAnimationPanelWaitsForAReshuffle)
{
    test::WithProfile profiel;
    Schoon schoon;
    metvenster([](TrandomTestform& f) {
        typ(f.Memo1, tekstA);
        typ(f.Memo2, tekstB);
        f.CheckBox1->click();
        const tRoll& m = f.model();
        // 2.2 .. 7.0 and its 5 % margin
        EXPECT_NEAR(double(f.dataas.minimum), 2.2 - 0.24, 1e-9);
        // The range is 7.0 - 2.2 = 4.8 and 5 % of it is 0.24, so the axis runs from 1.96 to 7.24.
        EXPECT_NEAR(double(f.dataas.maximum), 7.0 + 0.24, 1e-9);
        const QImage& data = f.PaintBox1->beeld;
        ASSERT_EQ(data.size(), f.PaintBox1->size());
        // The axis line lies three text lines above the bottom of the panel; the two groups share
        // the space above it, half each.
        const int aslijn = data.height() - 3 * f.run().regelhoogte;
        for (std::size_t i = 0; i < m.ballen.size(); ++i) {
            const tposition& b = *m.ballen[i];
            EXPECT_GT(b.x, f.dataas.links) << i;
            EXPECT_LT(b.x, f.dataas.rechts) << i;
            // The balls are stored with group A first, so an index below `aantalA` tells the
            // group.
            if (int(i) < m.aantalA)
                EXPECT_LE(b.y, aslijn / 2 - 6) << "group A rests on the upper line";
            else
                EXPECT_GT(b.y, aslijn / 2) << "group B lies below it";
        }
        EXPECT_GT(test::telkleur(data, lime), 0);
        EXPECT_GT(test::telkleur(data, yellow), 0) << "dots of B and the box plots";
        EXPECT_GT(test::telkleur(data, red), 0) << "the difference bar";
        const QImage& schud = f.PaintBox2->beeld;
        EXPECT_EQ(schud.size(), f.PaintBox2->size());
        EXPECT_EQ(test::telkleur(schud, lime) + test::telkleur(schud, yellow), 0)
            << "before the first reshuffle: axes, title and letters only";
        render(f, "randomtest-dotplots-boxplots.png");

        f.RadioButton2->click();
        EXPECT_EQ(f.Label20->text(), "4.00");
        EXPECT_EQ(f.Label21->text(), "5.80");
        // 4.00 - 5.80: the difference follows the chosen measure, where the means gave -1.813.
        EXPECT_EQ(f.Label81->text(), "-1.80");
    });
}

TEST(RandomTestPanels, SevenAloneInEachGroupGivesOneXForDotsAndMarkers)
{
    test::WithProfile profiel;
    Schoon schoon;
    metvenster([](TrandomTestform& f) {
        typ(f.Memo1, "7");
        typ(f.Memo2, "7");
        // With one single value the range would be zero and the scale would divide by it. The axis
        // is widened by 1 on both sides, and 5 % of the resulting 2 adds 0.1: 5.9 to 8.1.
        EXPECT_NEAR(double(f.dataas.minimum), 6 - 0.1, 1e-9) << "6 .. 8 before the margin";
        EXPECT_NEAR(double(f.dataas.maximum), 8 + 0.1, 1e-9);
        const tRoll& m = f.model();
        ASSERT_EQ(m.ballen.size(), 2u);
        EXPECT_EQ(m.ballen[0]->x, m.ballen[1]->x);
        // The bar's vertical strokes share that x: red only in one column band.
        const QImage& data = f.PaintBox1->beeld;
        // Starts inside out, so that the first red pixel sets both ends. If there is none,
        // `rechts` stays -1 and the ASSERT below stops the test.
        int links = data.width(), rechts = -1;
        for (int y = 0; y < data.height(); ++y)
            for (int x = 0; x < data.width(); ++x)
                if (data.pixel(x, y) == red.rgb()) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                }
        ASSERT_GE(rechts, 0);
        EXPECT_LE(rechts - links, 3) << "a bar without width";
    });
}

TEST(RandomTestPanels, ThePoolHidesPlacedBallsWhileTheReshuffleIsAnimatedAndShowsAllWhenFast)
{
    test::WithProfile profiel;
    Schoon schoon;
    ManualClock klok;
    metvenster([&](TrandomTestform& f) {
        typ(f.Memo1, tekstA);
        typ(f.Memo2, tekstB);
        // Reads the picture anew at each call, so the same expression can be compared before,
        // during and after the animation.
        const auto ballenInPool = [&] {
            return test::telkleur(f.PaintBox1->beeld, lime) + test::telkleur(f.PaintBox1->beeld, yellow);
        };
        f.SpeedButton2->click();
        f.Startbutton->click();
        ASSERT_TRUE(f.run().bezig());
        EXPECT_GT(test::telkleur(f.PaintBox1->beeld, silver), 1000) << "the pool's frame";
        EXPECT_GT(test::telkleur(f.PaintBox1->beeld, red), 0) << "the observed bar under the pool";
        const int vol = ballenInPool();
        EXPECT_GT(vol, 0);
        for (const auto& plek : f.model().volgorde) {
            EXPECT_TRUE(f.PaintBox1->rect().contains(plek->x, plek->y)) << "pool places lie in the panel";
        }
        // The axes and letters may contain this gray already, so the markers are later measured
        // against this count.
        const int grijsvooraf = test::telkleur(f.PaintBox2->beeld, gray);
        klok.now = 4000; // half of the 8,000 ms in which group I falls
        f.Timer2Timer();
        std::int32_t geplaatst = 0;
        for (const auto& b : f.model().ballen)
            geplaatst += b->geplaatst ? 1 : 0;
        // With no ball placed yet, the comparisons below would say nothing about hiding placed
        // balls.
        ASSERT_GT(geplaatst, 0);
        EXPECT_LT(ballenInPool(), vol) << "placed balls left the pool";
        EXPECT_GT(test::telkleur(f.PaintBox2->beeld, lime) + test::telkleur(f.PaintBox2->beeld, yellow), 0)
            << "and joined new group I";
        render(f, "randomtest-pool-reshuffle.png");

        f.SpeedButton6->click();
        for (int i = 0; i < 5; ++i)
            f.Timer1Timer();
        for (const auto& b : f.model().ballen)
            ASSERT_TRUE(b->geplaatst);
        // Half of the full count is a loose limit: it tells a filled pool from an emptied one
        // without fixing the exact pixels.
        EXPECT_GT(ballenInPool(), vol / 2) << "at the fast speed the pool shows every ball";
        EXPECT_GT(test::telkleur(f.PaintBox2->beeld, gray), grijsvooraf) << "the markers of the new groups";
        f.stopbutton->click();
        EXPECT_LT(test::telkleur(f.PaintBox1->beeld, silver), 100) << "after Stop the dot plots come back";
    });
}

TEST(RandomTestPanels, TheDistributionTurnsIntoAHistogramAt250AndTheSliderCountsTies)
{
    test::WithProfile profiel;
    Schoon schoon;
    metvenster([](TrandomTestform& f) {
        typ(f.Memo1, tekstA);
        typ(f.Memo2, tekstB);
        // The lowest number at which the histogram appears is also made the maximum, so one run
        // covers both the change of picture and the end.
        f.LMDSpinEdit2->setValue(250);
        f.CheckBox6->click();
        const t_as& as = f.assen.horizontaal;
        // With an axis from 30 to 330 this gives (30 + 660) / 3 = 230, two thirds of the way along
        // it.
        EXPECT_EQ(f.schuif.pixel, (as.links + 2 * as.rechts) / 3) << "shown beyond the axis, it jumps to two thirds";
        EXPECT_EQ(f.schuif.aantal1 + f.schuif.aantal2, 0) << "no statistic yet: its line, no share";
        EXPECT_GT(test::telkleur(f.PaintBox3->beeld, fuchsia), 0);
        EXPECT_GT(test::telkleur(f.PaintBox3->beeld, red), 0) << "the observed line";
        f.SpeedButton6->click();
        f.Startbutton->click();
        // 248 steps on top of the reshuffle made by Start give 249, the last count that is still
        // drawn as dots.
        for (int i = 1; i < 249; ++i)
            f.Timer1Timer();
        ASSERT_EQ(f.run().aantalschud, 249);
        // Index 248 is the 249th dot, the newest one, and its stored position must match where it
        // was painted.
        const tposition& laatste = f.run().dots[248];
        EXPECT_EQ(QColor(f.PaintBox3->beeld.pixel(laatste.x, laatste.y)), QColor(Qt::blue)) << "dots below 250";
        ASSERT_TRUE(f.PaintBox3->beeld.save(test::renderFolder("resampling") + "/randomtest-distribution-dots.png"));
        f.Timer1Timer();
        ASSERT_EQ(f.run().aantalschud, 250);
        // A bar of the histogram reaches from the axis line up.
        const QImage& b = f.PaintBox3->beeld;
        const int aslijn = f.run().aslijny;
        int blauwopas = 0;
        // Looks along a row 2 pixels above the axis line, which a bar standing on the axis has to
        // cross.
        for (int x = as.links; x < as.rechts; ++x)
            blauwopas += QColor(b.pixel(x, aslijn - 2)) == QColor(Qt::blue) ? 1 : 0;
        EXPECT_GT(blauwopas, 0);

        // Exactly on a value that occurs: it counts on both sides.
        const long double v = f.run().uitkomsten[17][0];
        // Set directly and not by a drag, because a whole pixel seldom lands exactly on an
        // outcome. The pixel is then found by turning value = begin + scale * pixel around.
        f.schuif.waarde = v;
        f.schuif.pixel = static_cast<int>(roundHalfEven((v - f.schuifbegin) / f.schuifschaal));
        f.tekensample();
        // The outcome at the separator is in both counts, so together they are at least 251 for
        // 250 reshuffles.
        EXPECT_GT(f.schuif.aantal1 + f.schuif.aantal2, 250);
        std::int32_t onder = 0;
        // Counted independently with "at most", so ties belong to the left-hand share as well.
        for (const auto& u : f.run().uitkomsten)
            onder += u[0] <= v ? 1 : 0;
        EXPECT_EQ(f.schuif.aantal1, onder);
        // The step after the maximum makes no new reshuffle; it only ends the run, which is why
        // the count stays at 250.
        f.Timer1Timer();
        EXPECT_FALSE(f.run().bezig()) << "the maximum of 250 ends the run";
        EXPECT_EQ(f.run().aantalschud, 250);
        render(f, "randomtest-distribution-histogram-slider.png");
    });
}
