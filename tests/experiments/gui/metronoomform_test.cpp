// The metronome window offscreen, opened through menu code 5020, with a manual clock that also
// drives the stopwatch, and the beep counted: the tempo and its timer, games of taps and their
// numbering, music, the edit box and the weight, saving, the analysis window and renders.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/setup.h"
#include "core/simklok.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "experiments/gui/metronoomform.h"
#include "platform/sound/soundplayer.h"
#include "random/gui/anareactform.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "shell/gui/mysources.h"
#include "eigenbestanden.h"
#include "viahandklok.h"
#include "testsupport.h"

using namespace pm;

namespace {

using Clock = test::thandklok;
using Other = std::function<int(QDialog&)>;

// The beeps of the window now open.
int beeps = 0;

// Opens the window through its menu code with the test clock in place of real time. The optional
// second callback receives the dialogs opened from the window while they are up, so a test can
// inspect them there.
void withWindow(const std::function<void(Tmetronoomform&, Clock&)>& body, Other other = {})
{
    // The counter is shared by the tests of this file, so it starts again at zero for each window.
    beeps = 0;
    test::viahandklok<Tmetronoomform>(
        5020,
        [&](Tmetronoomform& f, Clock& c) {
            // Replaces the sound by a count, which lets a test tell a silent tap from one that
            // beeps.
            f.piep = [] { ++beeps; };
            // The real timers would tick on their own; the test ticks them.
            f.Timer1->stop();
            // With both timers stopped, ticks and redraws happen when a test calls for them, so
            // results do not depend on how fast the machine is.
            f.Timer2->stop();
            body(f, c);
        },
        other);
}

void pressSpace(Tmetronoomform& f)
{
    // At a focused button, which the Space must never click.
    f.inforbutton->setFocus();
    // The key is sent to the button itself, so the window has to take the Space before the button
    // can treat it as a click.
    QTest::keyClick(f.inforbutton, Qt::Key_Space);
}

// Taps at these milliseconds after the starting tap.
void tapAt(Tmetronoomform& f, Clock& c, std::initializer_list<int> after)
{
    // The times are offsets from this moment, not gaps between taps: {500, 1000, 1600} stands for
    // intervals of 500, 500 and 600 ms. The clock stays at the last tap, so a following call
    // counts on from there.
    const std::int64_t start = c.ms;
    pressSpace(f);
    for (int ms : after) {
        c.ms = start + ms;
        pressSpace(f);
    }
}

// Reads the current game's results, not the list of all games, so a test sees how the newest game
// was numbered while the earlier results are still kept.
std::vector<std::int32_t> numbers(const Tmetronoomform& f)
{
    std::vector<std::int32_t> r;
    for (const tscore* s : f.model.spelresultaten)
        r.push_back(s->nummer);
    return r;
}

// A black vertical line, 3 pixels wide, of at least half the height between top and bottom.
bool hasReferenceLine(const QImage& image, int top, int bottom)
{
    // Each column is scanned on its own and one match is enough. Between 60 and 260, for example,
    // the range is 200 pixels, so a column needs an unbroken run of at least 101 black ones.
    for (int x = 0; x < image.width(); ++x) {
        int run = 0, longest = 0;
        for (int y = top; y < bottom; ++y) {
            // Any pixel that is not exactly black sets the run back to zero, so separate dots or
            // letters in one column do not add up to a line.
            run = image.pixelColor(x, y) == QColor(Qt::black) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest > (bottom - top) / 2)
            return true;
    }
    return false;
}

// Goes through a real mouse click instead of setChecked, so the window reacts as it does to a
// user. The id must exist in the group, since the button is used without a null check.
void choose(QButtonGroup* group, int id)
{
    // On its circle: a wide button takes clicks on its circle and text only.
    QAbstractButton* b = group->button(id);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

} // namespace

TEST(MetronomeWindow, TheTempoSetsTimer1)
{
    withWindow([](Tmetronoomform& f, Clock&) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Metronome"));
        EXPECT_EQ(f.bpm, 52);
        // The interval is one beat in milliseconds, rounded: 60000 / 52 = 1153.8, which gives
        // 1154. For 76 below it is 60000 / 76 = 789.5 less a little, which gives 789.
        EXPECT_EQ(f.Timer1->interval(), 1154);
        EXPECT_EQ(f.Edit1->text(), QStringLiteral("52"));
        choose(f.tempogroep, 2);
        EXPECT_EQ(f.bpm, 76);
        EXPECT_EQ(f.Timer1->interval(), 789);
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Edit1->text(), QStringLiteral("76"));
        // The box shows the tempo of a named choice but cannot be typed in. Choice 7, used in the
        // edit box test, opens it.
        EXPECT_FALSE(f.Edit1->isEnabled());
        EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    });
}

TEST(MetronomeWindow, GamesOfTapsAreTimedNumberedAndEnded)
{
    withWindow([](Tmetronoomform& f, Clock& c) {
        // The number of counted taps in a game. The starting tap is not among them, so this game
        // takes four presses of Space.
        f.SpinEdit1->setValue(3);
        f.spelerlijst->setCurrentText(QStringLiteral("Ann"));
        pressSpace(f);
        EXPECT_TRUE(f.spel);
        EXPECT_EQ(beeps, 0) << "the first Space only starts the timing";
        EXPECT_TRUE(f.model.resultaten.empty());
        // Starting a game silences the metronome and locks its settings, so that the tempo cannot
        // change between two taps.
        EXPECT_FALSE(f.metronoomtonen);
        EXPECT_FALSE(f.RadioGroup1->isEnabled());
        EXPECT_TRUE(f.stopbutton->isEnabled());
        EXPECT_TRUE(f.hints().empty()) << "Space clicked the Info button";
        const std::int64_t start = c.ms;
        // Each tap is measured from the one before it: intervals of 500, 500 and 600 ms give 60000
        // / 500 = 120 twice and 60000 / 600 = 100.
        for (int ms : {500, 1000, 1600}) {
            c.ms = start + ms;
            pressSpace(f);
        }
        ASSERT_EQ(f.model.spelresultaten.size(), 3u);
        std::vector<double> tempos;
        for (const tscore* s : f.model.spelresultaten)
            tempos.push_back(static_cast<double>(s->tempo));
        EXPECT_EQ(tempos, (std::vector<double>{120, 120, 100}));
        EXPECT_EQ(numbers(f), (std::vector<std::int32_t>{1, 2, 3}));
        // One beep for each counted tap and none for the starting one.
        EXPECT_EQ(beeps, 3);
        // The game is over.
        EXPECT_FALSE(f.spel);
        EXPECT_TRUE(f.spelklaar);
        // The metronome choice stands at 2, off, after the game, so the tones do not start again
        // by themselves while the results are shown.
        EXPECT_EQ(f.metronoomkeuze(), 2);
        EXPECT_TRUE(f.volgendbutton->isEnabled());
        EXPECT_FALSE(f.stopbutton->isEnabled());
        EXPECT_TRUE(f.analyseknop->isEnabled());
        EXPECT_TRUE(f.wisbutton->isEnabled());
        EXPECT_TRUE(f.RadioGroup2->isEnabled());
        // The reference line of the metronome's tempo stands in the dot diagram.
        EXPECT_TRUE(hasReferenceLine(f.beeld(), 60, f.tikas.onder - 2));
        EXPECT_TRUE(f.beeld().save(test::renderFolder("experiments") + "/metronome-results.png"));
        // The game ended by itself at the third tap. A further Space must neither add a result nor
        // start a new game before the button is clicked.
        pressSpace(f);
        EXPECT_EQ(f.model.resultaten.size(), 3u) << "taps wait for Next game";

        f.volgendbutton->click();
        EXPECT_FALSE(f.analyseknop->isEnabled());
        tapAt(f, c, {500, 1000, 1500});
        // Numbering runs on over the games of one player: Ann had 1 to 3, so her second game holds
        // 4 to 6.
        EXPECT_EQ(numbers(f), (std::vector<std::int32_t>{4, 5, 6}));
        f.volgendbutton->click();
        f.spelerlijst->setCurrentText(QStringLiteral("Bo"));
        tapAt(f, c, {400, 800, 1200});
        // A new name starts again at 1, so the number of a tap depends on its player and not on
        // the length of the whole list.
        EXPECT_EQ(numbers(f), (std::vector<std::int32_t>{1, 2, 3}));
        // Ann played twice but is listed once, beside Bo.
        EXPECT_EQ(f.spelerlijst->count(), 2);

        // Stop ends a game early; a change of the metronome returns to its view.
        f.volgendbutton->click();
        // One counted tap of the three asked for, so the game is still running when Stop is
        // clicked and keeps that single result.
        tapAt(f, c, {500});
        f.stopbutton->click();
        EXPECT_TRUE(f.spelklaar);
        EXPECT_EQ(f.model.spelresultaten.size(), 1u);
        choose(f.metronoomgroep, 1);
        EXPECT_TRUE(f.metronoomtonen);
        EXPECT_FALSE(f.spelklaar);
        // Leaving the results view empties the list of the current game, but the taps themselves
        // are kept: 3 + 3 + 3 + 1 = 10.
        EXPECT_TRUE(f.model.spelresultaten.empty());
        EXPECT_EQ(f.model.resultaten.size(), 10u);

        // Clearing removes the taps of all players, and the buttons that work on results go off
        // with them.
        f.wisknop->click();
        EXPECT_TRUE(f.model.resultaten.empty());
        EXPECT_FALSE(f.wisbutton->isEnabled());
        EXPECT_FALSE(f.dataknop->isEnabled());
    });
}

TEST(MetronomeWindow, AStartingTapAtZeroMillisecondsDoesNotLoseTheFirstInterval)
{
    // The stopwatch starts with the first Space, which therefore reads exactly 0 ms.
    withWindow([](Tmetronoomform& f, Clock& c) {
        f.SpinEdit1->setValue(2);
        // The first counted tap comes 750 ms after the start, so its tempo must be 60000 / 750 =
        // 80. If a reading of 0 were taken to mean that there was no tap yet, this interval would
        // have nothing to be measured from.
        tapAt(f, c, {750, 1500});
        // The stopwatch reading of the last tap, counted from the starting tap.
        EXPECT_EQ(static_cast<double>(f.dezetik), 1500.0);
        ASSERT_EQ(f.model.spelresultaten.size(), 2u);
        EXPECT_EQ(static_cast<double>(f.model.spelresultaten[0]->tempo), 80.0);
    });
}

TEST(MetronomeWindow, TapsToMusicAreMusicAndHaveNoReferenceLine)
{
    test::ScriptedDialogs dialogs;
    withWindow([&](Tmetronoomform& f, Clock& c) {
        tbestandsvraag asked;
        int askedCount = 0;
        // Stands in for the file dialog: it keeps a copy of the request for the checks below and
        // answers with a sound file. The earlier responder is returned, and must be put back
        // because this one refers to variables that live in the lambda.
        const tbestandsresponder previous = zetbestandsresponder([&](tbestandsvraag& v, QString& chosen) {
            asked = v;
            ++askedCount;
            chosen = test::fixture("tone.mp3");
            return true;
        });
        // click() emits the button's signal without any mouse event, so it shows that the dialog
        // hangs on the mouse and not on the signal.
        f.openknop->click();
        EXPECT_EQ(askedCount, 0) << "only a mouse click opens the dialog";
        QTest::mouseClick(f.openknop, Qt::LeftButton);
        EXPECT_EQ(askedCount, 1);
        EXPECT_EQ(asked.standaardextensie, QStringLiteral("wav"));
        EXPECT_TRUE(asked.filter.contains(QStringLiteral("*.wav;*.mid;*.mp3")));
        zetbestandsresponder(previous);
        // Whether the play button is enabled after choosing a file depends on the machine, so both
        // outcomes are checked. The skip returns from this lambda and not from the test itself,
        // but nothing follows the window there.
        if (!f.speelknop->isEnabled()) {
            // Without the media back end the layer says why, and music stays off.
            EXPECT_FALSE(dialogs.lastText().isEmpty());
            EXPECT_FALSE(f.muziek);
            GTEST_SKIP() << "no media back end here";
        }
        QTest::mouseClick(f.speelknop, Qt::LeftButton);
        EXPECT_TRUE(f.muziek);
        f.SpinEdit1->setValue(2);
        tapAt(f, c, {500, 1000});
        ASSERT_EQ(f.model.spelresultaten.size(), 2u);
        // Music is recorded as a tempo choice of its own, 8, so taps to music can be told from
        // taps to a metronome tempo.
        EXPECT_EQ(f.model.spelresultaten[0]->tempokeuze, 8);
        // The same area is searched as in the game test, where the line is found. Music has no set
        // tempo that the line could mark.
        EXPECT_FALSE(hasReferenceLine(f.beeld(), 60, f.tikas.onder - 2));
        const auto set = f.model.vertaalexperiment();
        const tvariabele& tempo = set->variabelen()[1];
        // The tempo variable gets labels for choices that occur, so a set with nothing but music
        // has a single one.
        ASSERT_EQ(tempo.indeling().labels.Count(), 1);
        EXPECT_EQ(tempo.indeling().labels[0].waarde, 290);
        EXPECT_EQ(tempo.indeling().labels[0].tekst, QStringLiteral("Music"));
        // Pause keeps the music on; Stop ends it.
        QTest::mouseClick(f.pauzeknop, Qt::LeftButton);
        EXPECT_TRUE(f.muziek);
        QTest::mouseClick(f.stopknop, Qt::LeftButton);
        EXPECT_FALSE(f.muziek);
    });
}

TEST(MetronomeWindow, AMidiFileWithoutItsRendererIsRefusedWithTheLayersMessage)
{
    test::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    // The extension marks this as a MIDI file. Four header bytes are enough, because the file is
    // refused and never played.
    const QString midi = dir.filePath(QStringLiteral("song.mid"));
    {
        QFile file(midi);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("MThd");
    }
    withWindow([&](Tmetronoomform& f, Clock&) {
        // Takes the renderer away whatever the machine offers, so the refusal is the same
        // everywhere.
        f.geluid->setMidiRenderer({});
        const tbestandsresponder previous = zetbestandsresponder([&](tbestandsvraag&, QString& chosen) {
            chosen = midi;
            return true;
        });
        // Opening has to be a mouse click here too, as click() would not bring up the dialog.
        QTest::mouseClick(f.openknop, Qt::LeftButton);
        zetbestandsresponder(previous);
        EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("MIDI files cannot be played")));
        EXPECT_FALSE(f.speelknop->isEnabled());
        EXPECT_FALSE(f.muziek);
    });
}

TEST(MetronomeWindow, TheEditBoxAndTheWeightSetOwnSpeed)
{
    withWindow([](Tmetronoomform& f, Clock&) {
        // Selecting all first makes the first key replace the old text. The keys arrive one at a
        // time, so the window also sees each unfinished number on the way.
        const auto type = [&](const char* text) {
            f.Edit1->selectAll();
            QTest::keyClicks(f.Edit1, QString::fromLatin1(text));
        };
        choose(f.tempogroep, 7);
        ASSERT_TRUE(f.Edit1->isEnabled());
        // Passes through 1 and 10, both below the lower limit of 40, before 100 is accepted. Then
        // 60000 / 100 gives the interval of 600.
        type("100");
        EXPECT_EQ(f.bpm, 100);
        EXPECT_EQ(f.Timer1->interval(), 600);
        EXPECT_FALSE(invoergeweigerd(*f.Edit1));
        // None of these starts with a valid tempo, so the tempo stays at 100 throughout: 209
        // passes through 2 and 20. A text such as 400 would not do, because its first two digits
        // are the valid tempo 40.
        for (const char* refused : {"300", "abc", "39", "209"}) {
            SCOPED_TRACE(refused);
            type(refused);
            EXPECT_EQ(f.bpm, 100);
            EXPECT_TRUE(invoergeweigerd(*f.Edit1));
            EXPECT_EQ(f.Edit1->toolTip(), QStringLiteral("Choose a tempo from 40 to 208"));
        }
        // Both limits are themselves accepted. The list ends with 52 because the dragging below
        // relies on the weight's place at that tempo.
        for (const char* edge : {"40", "208", "52"}) {
            type(edge);
            EXPECT_EQ(f.bpm, QString::fromLatin1(edge).toInt());
        }
        EXPECT_FALSE(invoergeweigerd(*f.Edit1));

        // The weight is dragged on a picture of 1000 x 600, with cx 250 and hw 83.
        f.resize(1500, 900);
        // The mouse positions below are in pixels of this exact size. Events are processed first
        // so that the layout can apply it, and the assertion stops the test if it did not.
        f.PaintBox1->setFixedSize(1000, 600);
        QApplication::processEvents();
        ASSERT_EQ(f.PaintBox1->size(), QSize(1000, 600));
        // Moves in two steps, halfway and then to the end, as a real drag sends several moves. The
        // release comes at the same point as the last move.
        const auto drag = [&](int dy) {
            const QPoint at(250, 270); // inside the weight at 52 bpm, whose top is at 264
            QTest::mousePress(f.PaintBox1, Qt::LeftButton, {}, at);
            QTest::mouseMove(f.PaintBox1, at + QPoint(0, dy / 2));
            QTest::mouseMove(f.PaintBox1, at + QPoint(0, dy));
            QTest::mouseRelease(f.PaintBox1, Qt::LeftButton, {}, at + QPoint(0, dy));
        };
        drag(134);
        EXPECT_EQ(f.bpm, 52) << "not while the metronome is on";
        // The two conditions for dragging are met one after the other, to show that each is
        // needed: first the metronome goes off while the tempo is still a named one, then choice 7
        // frees the tempo as well.
        choose(f.metronoomgroep, 2);
        choose(f.tempogroep, 1);
        drag(134);
        EXPECT_EQ(f.bpm, 52) << "not with a named tempo";
        choose(f.tempogroep, 7);
        drag(134);
        // Lowering the weight by 134 pixels raises the tempo from 52 to 157. The edit box and the
        // timer follow the drag: 60000 / 157 = 382.2, so 382.
        EXPECT_EQ(f.bpm, 157);
        EXPECT_EQ(f.Edit1->text(), QStringLiteral("157"));
        EXPECT_EQ(f.Timer1->interval(), 382);
    });
}

TEST(MetronomeWindow, SavesMetronoom0001AndKeepsTheOldFileWhenAWriteBreaksOff)
{
    // Supplies a folder for the test and answers the window's save question at first, noting each
    // path it gave out. It must outlive the window, because the saved file is read after closing.
    test::EigenBestanden files;
    ASSERT_TRUE(files.map.isValid());
    test::ScriptedDialogs dialogs;
    withWindow([&](Tmetronoomform& f, Clock& c) {
        // There is nothing to save before the first tap.
        EXPECT_FALSE(f.bewaarbutton->isEnabled());
        f.SpinEdit1->setValue(1);
        f.spelerlijst->setCurrentText(QStringLiteral("Ann"));
        // One counted tap after 480 ms gives a tempo of 60000 / 480 = 125, the value looked for in
        // the saved file at the end.
        tapAt(f, c, {480});
        ASSERT_TRUE(f.bewaarbutton->isEnabled());
        f.bewaarbutton->click();
        EXPECT_NE(dialogs.lastText(), QStringLiteral("Saving failed "));
        // With its extension the name has 250 characters. That fits the usual limit of 255 for a
        // file name, but leaves too little room for a longer temporary name beside it, so the
        // write breaks off before the target is touched.
        const QString kept = files.pad(QString(246, QLatin1Char('m')) + ".kws");
        {
            QFile old(kept);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // From here on this answer replaces the one that notes paths, which is why a single path
        // is expected after closing.
        zetbestandsresponder([&](tbestandsvraag&, QString& chosen) {
            chosen = kept;
            return true;
        });
        f.bewaarbutton->click();
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Saving failed "));
        EXPECT_EQ(dialogs.shown().back().soort, mtWarning);
        QFile old(kept);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        // The old content has to survive in full: a failed save may not leave an empty or
        // half-written file behind.
        EXPECT_EQ(old.readAll(), QByteArray("old"));
    });
    ASSERT_EQ(files.gevraagd.size(), 1);
    EXPECT_EQ(files.gevraagd[0], files.pad("METRONOOM0001.kws"));
    // Reads the file back from disk, so the check covers writing and reading and not just what the
    // window held in memory.
    const auto set = tsetup::leesbestand(files.pad("METRONOOM0001.kws"));
    ASSERT_EQ(set->personen().Count(), 1);
    ASSERT_EQ(set->variabelen().Count(), 4);
    tgegrecord w;
    // The variables count from zero, so index 2 is the third of the four.
    set->geefwaarde(set->variabelen()[2], &set->personen()[0], w);
    EXPECT_EQ(w.intwaarde, 125);
}

TEST(MetronomeWindow, AnalysisAndDataWindowGetTheTapsAndThePreviousSetComesBack)
{
    test::WithProfile profile;
    test::ScriptedDialogs dialogs;
    // An empty set stands in as the user's current data. The window puts its own set in this
    // global for the time of the analysis, and comparing addresses afterwards shows that the very
    // same object came back, not a copy.
    huidigesetup = std::make_unique<tsetup>();
    tsetup* const marker = huidigesetup.get();
    bool analysed = false, data = false;
    withWindow(
        [&](Tmetronoomform& f, Clock& c) {
            f.SpinEdit1->setValue(2);
            tapAt(f, c, {1000, 2000});
            // Changing the tempo between the games gives the taps two different tempos. Without
            // that the analysis would have nothing to divide by, as there is one player.
            choose(f.tempogroep, 2);
            f.volgendbutton->click();
            tapAt(f, c, {800, 1600});
            f.analyseknop->click();
            EXPECT_EQ(huidigesetup.get(), marker);
            // The timer must be running once the analysis window is closed; choosing a tempo had
            // started it after the helper stopped it.
            EXPECT_TRUE(f.Timer1->isActive());
            f.dataknop->click();
            EXPECT_EQ(huidigesetup.get(), marker);
        },
        [&](QDialog& d) {
            // Both windows come to this one callback, so the type of the dialog decides which
            // checks apply. It runs while the dialog is open, when the current set is the one made
            // from the taps.
            if (auto* a = dynamic_cast<Tanareactform*>(&d)) {
                analysed = true;
                EXPECT_EQ(a->windowTitle(), QStringLiteral("Analysis data"));
                EXPECT_EQ(a->RadioButton2->text(), QStringLiteral("Tempo"));
                EXPECT_EQ(a->RadioButton3->text(), QStringLiteral("Player"));
                EXPECT_TRUE(a->RadioButton2->isChecked()) << "two tempos occur";
                EXPECT_FALSE(a->RadioButton3->isEnabled()) << "one player";
                EXPECT_TRUE(a->GroupBox1->isVisibleTo(a));
                EXPECT_EQ(a->tijdvariabele->naam, QStringLiteral("bpm"));
                EXPECT_EQ(a->knopvariabele->naam, QStringLiteral("Tempo"));
                EXPECT_EQ(a->spelervariabele->naam, QStringLiteral("Player"));
                // Two tempos make two groups, and two games of two taps make four records.
                EXPECT_EQ(huidigesetup->groepen, 2);
                EXPECT_EQ(huidigesetup->personen().Count(), 4);
            } else if (auto* p = dynamic_cast<Tppnform*>(&d)) {
                data = true;
                EXPECT_FALSE(p->bestandenopenen);
                QAction* close = p->actie(QStringLiteral("Hoofdmenu2"));
                EXPECT_TRUE(close && close->text() == QStringLiteral("Close"));
                EXPECT_EQ(huidigesetup->variabelen().Count(), 4);
            }
            return 2;
        });
    // Without these flags the test would pass even if neither window opened, because the checks
    // inside the callback would never run.
    EXPECT_TRUE(analysed);
    EXPECT_TRUE(data);
    EXPECT_EQ(huidigesetup.get(), marker);
    // The set is global, so it is removed here to keep later tests from starting with it.
    huidigesetup.reset();
}

TEST(MetronomeWindow, TheMetronomeOnItsSheetOfMusicWithThePendulumToOneSide)
{
    TresourcesForm launcher;
    // The window takes its picture from this global. It points at a local object, so it is cleared
    // again at the end, after the window has closed.
    resourcesform = &launcher;
    ASSERT_FALSE(launcher.metronoomplaatje.isNull()) << "the picture is compiled in";
    withWindow([](Tmetronoomform& f, Clock& c) {
        // One beat followed by 40 ms and a redraw puts the pendulum at a known point of its swing.
        // The angle worked out below uses the same 40.
        f.Timer1Timer();
        c.ms += 40;
        f.Timer2Timer();
        const QImage& picture = f.beeld();
        ASSERT_EQ(picture.size(), f.PaintBox1->size());
        // The layout comes from the picture's own size, so the sample points move along when the
        // window opens at another size.
        const tmetronoommaat m = metronoommaat(picture.width(), picture.height());
        // The body in orange, the sheet of music (not plain white) right of it.
        EXPECT_EQ(picture.pixelColor(m.cx, m.u + m.hw / 2), QColor(255, 128, 0));
        EXPECT_NE(picture.pixelColor(picture.width() - 3, picture.height() - 3), QColor(Qt::white));
        // Leaning to one side: the rod's middle is drawn off the centre line, and not mirrored.
        const QPoint pivot = metronoomdraaipunt(m);
        const QPoint end = metronoomstangeind(m, metronoomhoek(40, f.bpm), f.kant);
        // Makes sure that the rod leans far enough. If it hung almost upright, the mirrored point
        // could still lie on the rod and the last comparison would say nothing.
        ASSERT_GT(std::abs(end.x() - m.cx), 10);
        const QPoint middle = (pivot + end) / 2;
        EXPECT_EQ(picture.pixelColor(middle), QColor(192, 192, 192));
        // The same point reflected in the centre line: with the centre at 250, a middle at 240
        // gives 260. Finding no rod there shows which side it leans to.
        EXPECT_NE(picture.pixelColor(2 * m.cx - middle.x(), middle.y()), QColor(192, 192, 192));
        // With the tempo box that sits in the picture.
        EXPECT_TRUE(f.PaintBox1->grab().save(test::renderFolder("experiments") + "/metronome.png"));
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/metronome-window.png"));
        // Compares the images pixel by pixel: what goes to output is the drawing itself.
        EXPECT_EQ(f.uitvoerbeeld(), picture);
    });
    resourcesform = nullptr;
}
