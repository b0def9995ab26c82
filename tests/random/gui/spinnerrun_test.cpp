// The spinner window's run and results offscreen, through menu code 5029, on a manual clock:
// the series with their show, the speeds, the keys, the stop, the re-entrancy of a series being
// shown, the results grid and picture, and the analyses. Renders go to build/renders/spinner.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/gui/kansedit.h"
#include "core/persoon.h"
#include "core/setup.h"
#include "core/simklok.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "descriptive/gui/dotplotform.h"
#include "descriptive/gui/besstaform.h"
#include "descriptive/gui/showfrekform.h"
#include "games/varsbal.h"
#include "platform/random.h"
#include "platform/tcolor.h"
#include "random/gui/spinners.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"

using namespace pm;

namespace {

// The simulated time, read by the window through the hook set in metvenster. It moves only where a
// test adds to it, so the course of a run does not depend on the speed of the machine.
std::int64_t klok = 0;

// The window through its menu code on the manual clock; every other modal window goes to ander.
void metvenster(const std::function<void(Tspinnerform&)>& body,
                const std::function<void(QDialog&)>& ander = {})
{
    // Besides proving that the window opened, this lets body run once: a second spinner window
    // would be passed on to ander.
    bool gezien = false;
    // A run writes the program-wide class colours; other tests see them as the program starts.
    const auto kleuren = klassekleuren;
    // Set anew for each window, so no test starts from the time an earlier one reached.
    klok = 100000;
    const tklokbron vorigeklok = zetsimklok([] { return klok; });
    const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
        if (auto* f = dynamic_cast<Tspinnerform*>(&d); f && !gezien) {
            gezien = true;
            // A fixed seed makes the outcomes repeatable; a test that wants all three colours to
            // come up within 40 series relies on that.
            programRandom().seed(110);
            // The fixed size gives the same disc and pictures on any screen. The window state is
            // cleared first, since a maximized window would not keep it.
            f->setWindowState(Qt::WindowNoState);
            f->resize(1200, 800);
            f->show();
            QApplication::processEvents();
            body(*f);
            // A body may have closed the window itself, as the test of closing during a show does;
            // then there is nothing left to click.
            if (f->isVisible()) f->OKBtn->click();
            return f->result();
        }
        if (ander) ander(d);
        return 1;
    });
    // Drops a spinner left by an earlier test, so the window does not start from that one.
    huidigespinner.reset();
    startmodule(5029);
    // The hooks and colours are put back before the expectation and also after a failed ASSERT in
    // body, which returns from the lambda alone.
    zetmodaaltoner(vorige);
    zetsimklok(vorigeklok);
    klassekleuren = kleuren;
    EXPECT_TRUE(gezien);
}

// Gives -1 without a data set, which keeps "no results" apart from a set that holds no cases yet.
int gevallen()
{
    return huidigesetup ? huidigesetup->personen().Count() : -1;
}

// The show of the series in hand, frame by frame, to its end.
void toonaf(Tspinnerform& f)
{
    // The upper bound turns a show that does not end into a failed expectation and not a hanging
    // test. Time moves before each frame, because a frame reads the clock to see how far the
    // needle is.
    for (int i = 0; i < 100000 && f.toontserie(); ++i) {
        klok += 16;
        f.framestap();
    }
}

// Frames until the next spin has stopped with its outcome box.
void totvolgendespin(Tspinnerform& f)
{
    // Ends when the count of shown spins changes or when the show itself ends; without a show in
    // progress it returns at once.
    const int getoond = f.getoondespins;
    for (int i = 0; i < 100000 && f.toontserie() && f.getoondespins == getoond; ++i) {
        klok += 16;
        f.framestap();
    }
}

// Timer ticks in Fast until the run ends.
void snelaf(Tspinnerform& f)
{
    // Calls the timer's handler directly, so no real waiting is involved. At five units a tick the
    // bound of 200000 ticks allows a million units of simulated time.
    for (int i = 0; i < 200000 && f.bezig; ++i) {
        klok += 5;
        f.Timer1Timer();
    }
}

// The event goes straight to the window, whichever widget has the focus. Key code and text are
// both filled in, as with a real key press.
void druk(Tspinnerform& f, int toets, const QString& tekst)
{
    QKeyEvent e(QEvent::KeyPress, toets, Qt::NoModifier, tekst);
    QApplication::sendEvent(&f, &e);
}

// Clicks the button and does not merely set it, so the signals of a user's choice are sent. The
// index is the button's id in its group.
void kies(tradiogroep* g, int i)
{
    g->groep->button(i)->click();
}

void run(Tspinnerform& f, int spins, int series)
{
    f.LMDSpinEdit1->setValue(spins);
    f.LMDSpinEdit2->setValue(series);
}

// Every value of a colour series is there.
bool seriecompleet(int rij)
{
    // Goes through all variables of the case, count from zero. It looks at the whole-number value
    // alone, so it suits colour series and not measured outcomes.
    const tvarlist& l = huidigesetup->variabelen();
    for (int i = 0; i < l.Count(); ++i) {
        tgegrecord w;
        huidigesetup->geefwaarde(l[i], &huidigesetup->personen()[rij], w);
        if (w.intwaarde == ongedefinieerdint) return false;
    }
    return true;
}

void bewaar(const QImage& beeld, const char* naam)
{
    EXPECT_TRUE(beeld.save(test::renderFolder("spinner") + "/" + naam + ".png")) << naam;
}

void bewaar(QWidget& w, const char* naam)
{
    // Lets pending layout and paint work finish first, so the picture shows the window's present
    // state.
    QApplication::processEvents();
    bewaar(w.grab().toImage(), naam);
}

} // namespace

// Follows one run from its first series, shown spin by spin, through a change to Fast, up to the
// histogram. The 60 series lie above the limit of 50 from which the picture is a histogram.
TEST(SpinnerRunWindow, ColourRunAtNormalThenFastWithCountsHistogramAndPercent)
{
    metvenster([](Tspinnerform& f) {
        run(f, 3, 60);
        kies(f.LMDRadioGroup1, 1); // How often each colour appears
        f.SpeedButton2->click();   // Normal
        EXPECT_EQ(f.snelheid, 1);
        f.Startbutton->click();
        ASSERT_EQ(f.bezig, 1);
        EXPECT_FALSE(f.Startbutton->isEnabled());
        EXPECT_TRUE(f.stopbutton->isEnabled());
        // The first case is stored at once on Begin, while its show has yet to start; the grid
        // then reveals it bit by bit.
        EXPECT_EQ(gevallen(), 1);
        // Red 3, Lime 2, Yellow 5 have a count variable each; Blue went last and has none.
        ASSERT_EQ(f.aantalkentallen, 3);
        EXPECT_EQ(f.DrawGrid4Cel(1, 0).tekst, "Red");
        EXPECT_EQ(f.DrawGrid4Cel(3, 0).tekst, "Yellow");
        EXPECT_EQ(f.DrawGrid4Cel(4, 0).tekst, "Colour1");
        // A class's place and its colour number differ: class 3 has number 2, and yellow is found
        // in klassekleuren under 2.
        EXPECT_EQ(f.model().klassen[3].kleur, 2);
        EXPECT_EQ(klassekleuren[2], QColor(255, 255, 0));

        // The last row counts along spin by spin, and its spin cells fill in one by one.
        const auto telling = [&] {
            // Adds up the three count cells of the first series. An empty cell counts as 0, so the
            // sum equals the number of spins shown so far.
            int n = 0;
            for (int c = 1; c <= 3; ++c)
                n += f.DrawGrid4Cel(c, 1).tekst.toInt();
            return n;
        };
        EXPECT_EQ(telling(), 0);
        for (int c = 1; c <= 3; ++c)
            EXPECT_TRUE(f.DrawGrid4Cel(c, 1).kental) << c;
        // The spin cells start after the three counts, at column 4, and hold neither a number nor
        // a disc until their spin has been shown.
        EXPECT_FALSE(f.DrawGrid4Cel(4, 1).kental);
        EXPECT_FALSE(f.DrawGrid4Cel(4, 1).schijf);
        for (int s = 1; s <= 3; ++s) {
            totvolgendespin(f);
            EXPECT_EQ(f.getoondespins, s);
            EXPECT_EQ(telling(), s);
            // Spin s fills column 3 + s, so the three spins take columns 4, 5 and 6. The next
            // column must still be empty, except after the last spin, which has no next one.
            EXPECT_TRUE(f.DrawGrid4Cel(3 + s, 1).schijf);
            if (s < 3) {
                EXPECT_FALSE(f.DrawGrid4Cel(4 + s, 1).schijf);
            }
        }
        // The last outcome is visible, but the show may still have frames to go; the timer for the
        // next series is expected to run once it has ended.
        toonaf(f);
        EXPECT_TRUE(f.Timer1->isActive());
        // Four more series at Normal on the timer, each shown whole.
        while (gevallen() < 5) {
            klok += 500;
            f.Timer1Timer();
            toonaf(f);
        }
        EXPECT_EQ(gevallen(), 5);
        // Five series are below the limit of 50, so the picture consists of dots, also in the
        // middle of a run.
        EXPECT_TRUE(f.dotsgetekend);
        // Speed changes take effect within the run: the 55 series left are finished without a new
        // Begin.
        f.SpeedButton6->click(); // Fast
        snelaf(f);
        EXPECT_EQ(gevallen(), 60);
        EXPECT_EQ(f.bezig, 0);
        for (QWidget* k : std::initializer_list<QWidget*>{f.SpeedButton7, f.BitBtn15, f.BitBtn5})
            EXPECT_TRUE(k->isEnabled());
        // With three spins a series the counts in any row must add up to 3. Row 0 is the heading,
        // so the series are rows 1 to 60.
        for (int r = 1; r <= 60; ++r)
            EXPECT_EQ(f.DrawGrid4Cel(1, r).tekst.toInt() + f.DrawGrid4Cel(2, r).tekst.toInt() +
                          f.DrawGrid4Cel(3, r).tekst.toInt(),
                      3);

        // 60 series: the histogram of Red's counts, bars in red.
        EXPECT_FALSE(f.dotsgetekend);
        EXPECT_EQ(f.getoondevariabele, "Red");
        EXPECT_TRUE(f.CheckBox1->isVisible());
        EXPECT_TRUE(f.UpDown1->isVisible());
        ASSERT_FALSE(f.histogrambalken.empty());
        // Very low bars are passed over, because their centre may fall on the outline and not on
        // the fill.
        for (const tspinnerbalk& b : f.histogrambalken)
            if (b.rechthoek.height() > 3) {
                EXPECT_EQ(f.resultaatbeeld.pixelColor(b.rechthoek.center()), QColor(255, 0, 0));
            }
        bewaar(*f.DrawGrid4, "results-grid-discs");
        // The stepper walks to Lime.
        f.UpDown1->setValue(1);
        EXPECT_EQ(f.getoondevariabele, "Lime");
        // Back to Red before the percentages are switched on, so the saved picture shows the first
        // quantity.
        f.UpDown1->setValue(0);
        f.CheckBox1->setChecked(true);
        ASSERT_FALSE(f.histogramlabels.isEmpty());
        EXPECT_TRUE(f.histogramlabels.last().endsWith('%'));
        for (const tspinnerbalk& b : f.histogrambalken)
            EXPECT_TRUE(b.label.endsWith('%'));
        bewaar(f.resultaatbeeld, "results-histogram-percent");
        bewaar(f, "spinner-after-run");
    });
}

// Regression: the show of a series ran the event loop inside itself, so Next started a second
// series inside the first, and Stop or closing freed the results or the window under it.
TEST(SpinnerRunWindow, NextStopAndCloseDuringTheShowOfASeriesNeitherNestASeriesNorFreeItUnderTheShow)
{
    // Stands for a data set the user had before opening the window. Its address is kept to check
    // at the end that the same object has returned.
    auto eerder = std::make_unique<tsetup>();
    tsetup* vorige = eerder.get();
    huidigesetup = std::move(eerder);
    metvenster([&](Tspinnerform& f) {
        run(f, 4, 10);
        f.Startbutton->click(); // at Step
        ASSERT_TRUE(f.toontserie());
        // pauzestand is 1 when Step waits for Next, 0 when the run goes on by itself and 2 when
        // the user has interrupted it; the test of the keys goes through all three.
        EXPECT_EQ(f.pauzestand, 1);
        totvolgendespin(f);
        // Next, the Step button and a tick, all during the show.
        f.doorgaanbutton->click();
        f.SpeedButton0->click();
        // Far more time than a pause between series takes, so only the show in progress can hold
        // the tick back.
        klok += 5000;
        f.Timer1Timer();
        druk(f, Qt::Key_Space, " ");
        EXPECT_EQ(gevallen(), 1);
        EXPECT_TRUE(f.toontserie());
        // A speed change during the show waits for the next series.
        f.SpeedButton2->click();
        // The timer starts when the show has ended, which the two lines after this check; started
        // now, it could begin a series inside the one being shown.
        EXPECT_FALSE(f.Timer1->isActive());
        toonaf(f);
        EXPECT_TRUE(f.Timer1->isActive());
        // Stop during the second series: it is stored whole.
        klok += 1000;
        f.Timer1Timer();
        ASSERT_EQ(gevallen(), 2);
        // One of the four spins has been shown when Stop comes, while the case itself was stored
        // in full at the start of the series.
        totvolgendespin(f);
        f.stopbutton->click();
        EXPECT_FALSE(f.toontserie());
        EXPECT_FALSE(f.Timer2->isActive());
        EXPECT_EQ(f.bezig, 0);
        EXPECT_EQ(gevallen(), 2);
        EXPECT_TRUE(seriecompleet(1));
        // Row 2 is the second series and column 4 its fourth spin, which the needle had not
        // reached yet.
        EXPECT_TRUE(f.DrawGrid4Cel(4, 2).schijf) << "every cell of the last row counts as shown";
        // Late calls of both handlers after Stop must find nothing to do: no new case appears,
        // however much time has passed.
        klok += 5000;
        f.framestap();
        f.Timer1Timer();
        EXPECT_EQ(gevallen(), 2);
        // Closing during a series: the timer stops first, and the earlier data set returns.
        f.Startbutton->click();
        totvolgendespin(f);
        ASSERT_TRUE(f.toontserie());
        // Closes the window from inside the body with a show still in progress; metvenster then
        // finds it invisible and does not click again.
        f.OKBtn->click();
    });
    EXPECT_EQ(huidigesetup.get(), vorige);
    EXPECT_EQ(huidigespinner, nullptr);
    // The stand-alone set is removed again, since later tests expect no current data set after
    // their results are cleared.
    huidigesetup.reset();
}

TEST(SpinnerRunWindow, StepWaitsForNextAndTheKeysChangeSpeedAndPause)
{
    metvenster([](Tspinnerform& f) {
        run(f, 1, 10);
        f.Startbutton->click();
        toonaf(f);
        EXPECT_EQ(gevallen(), 1) << "the first series runs on Begin also at Step";
        // At Step time alone starts nothing: even after 5000 units the second series waits for the
        // button.
        klok += 5000;
        f.Timer1Timer();
        EXPECT_EQ(gevallen(), 1);
        EXPECT_EQ(f.doorgaanbutton->toolTip(), "Next");
        f.doorgaanbutton->click();
        toonaf(f);
        EXPECT_EQ(gevallen(), 2);
        druk(f, Qt::Key_2, "2");
        EXPECT_EQ(f.snelheid, 1);
        EXPECT_EQ(f.pauzestand, 0);
        EXPECT_TRUE(f.SpeedButton0->isChecked()) << "keys leave the pressed button alone";
        // The key of the speed already in force works as a pause, so the first press sets Normal
        // and the second interrupts the run.
        druk(f, Qt::Key_2, "2");
        EXPECT_EQ(f.pauzestand, 2);
        EXPECT_EQ(f.doorgaanbutton->toolTip(), "Continue");
        EXPECT_TRUE(f.doorgaanbutton->isEnabled());
        EXPECT_FALSE(f.onderbrbutton->isEnabled());
        klok += 5000;
        f.Timer1Timer();
        EXPECT_EQ(gevallen(), 2) << "interrupted";
        // Full stop goes one speed up, from 1 to 2, and comma one down again. The less-than sign
        // also goes down: the first press gives 0 and the second stays there.
        druk(f, Qt::Key_Period, ".");
        EXPECT_EQ(f.snelheid, 2);
        druk(f, Qt::Key_Comma, ",");
        EXPECT_EQ(f.snelheid, 1);
        druk(f, Qt::Key_Less, "<");
        druk(f, Qt::Key_Less, "<");
        EXPECT_EQ(f.snelheid, 0) << "there is no slower speed";
        EXPECT_EQ(f.pauzestand, 1) << "step speed waits for Next";
        // By default Esc closes a dialog, so the window has to take the key itself while a run is
        // going on.
        druk(f, Qt::Key_Escape, "");
        EXPECT_EQ(f.bezig, 0);
        EXPECT_TRUE(f.isVisible()) << "Esc ends the run, not the window";
    });
}

// Fast does without the show, so the run consists of timer ticks alone and the analyses become
// available when the last series is in.
TEST(SpinnerRunWindow, FastRunOfAThousandSeriesEnablesTheAnalyses)
{
    metvenster([](Tspinnerform& f) {
        run(f, 1, 1000);
        f.SpeedButton6->click();
        f.Startbutton->click();
        EXPECT_FALSE(f.toontserie()) << "Fast shows every spin at once";
        snelaf(f);
        EXPECT_EQ(gevallen(), 1000);
        for (QWidget* k :
             std::initializer_list<QWidget*>{f.SpeedButton7, f.BitBtn15, f.BitBtn5, f.Startbutton})
            EXPECT_TRUE(k->isEnabled());
        EXPECT_FALSE(f.stopbutton->isEnabled());
    });
}

TEST(SpinnerRunWindow, RefusedStartsStartNothing)
{
    // Each row brings the window into one state that Begin must refuse, together with the exact
    // message. The message is part of the check, as different mistakes in the list have different
    // texts.
    const struct {
        const char* naam;
        std::function<void(Tspinnerform&)> zet;
        const char* melding;
    } gevallen_[] = {
        {"wrong number",
         [](Tspinnerform& f) {
             // The list is on the second tab, and Begin goes by the tab in front, so the tab is
             // chosen before the text is filled in.
             f.PageControl1->setCurrentIndex(1);
             f.Memo1->setPlainText("1 2 3.4.5");
         },
         "Wrong number in list"},
        {"letter",
         [](Tspinnerform& f) {
             f.PageControl1->setCurrentIndex(1);
             f.Memo1->setPlainText("1 2 x");
         },
         "The list holds no numbers"},
        {"empty list",
         [](Tspinnerform& f) {
             f.PageControl1->setCurrentIndex(1);
             f.Memo1->setPlainText("");
         },
         "The list holds no numbers"},
        {"no balls", [](Tspinnerform& f) { f.SpeedButton4->click(); }, "The spinner has no balls"},
        {"no spins", [](Tspinnerform& f) { f.LMDSpinEdit1->setValue(0); },
         "Choose at least one spin at a time and at least one series"},
        {"no series", [](Tspinnerform& f) { f.LMDSpinEdit2->setValue(0); },
         "Choose at least one spin at a time and at least one series"},
        {"empty range",
         [](Tspinnerform& f) {
             f.PageControl1->setCurrentIndex(2);
             // From and To are equal, the border case: a range of zero length is refused just like
             // a reversed one.
             f.RVSpinEditvan->setValue(3);
             f.RVSpinEdittot->setValue(3);
         },
         "To must lie above From"},
        {"6000 Uniform",
         [](Tspinnerform& f) {
             f.PageControl1->setCurrentIndex(2);
             f.LMDSpinEdit1->setValue(6000);
         },
         "Too many spins at a time"},
    };
    for (const auto& g : gevallen_) {
        // New for every row, so the count of messages below covers that row alone.
        test::ScriptedDialogs dialogen;
        metvenster([&](Tspinnerform& f) {
            g.zet(f);
            f.Startbutton->click();
            EXPECT_EQ(f.bezig, 0) << g.naam;
            // A refusal must come before anything is set up: no results set exists and Begin can
            // be used again.
            EXPECT_EQ(f.resultaatsetup, nullptr) << g.naam;
            EXPECT_TRUE(f.Startbutton->isEnabled()) << g.naam;
        });
        ASSERT_EQ(dialogen.shown().size(), 1u) << g.naam;
        EXPECT_EQ(dialogen.lastText(), g.melding) << g.naam;
    }
    test::ScriptedDialogs dialogen;
    metvenster([](Tspinnerform& f) {
        f.PageControl1->setCurrentIndex(2);
        // The same 6000 spins as in the refused Uniform row, now with whole numbers. They are
        // accepted, so the limit depends on the kind of number and not on the count alone.
        f.ComboBox2->setCurrentIndex(1);
        f.LMDSpinEdit1->setValue(6000);
        f.LMDSpinEdit2->setValue(1);
        f.SpeedButton6->click();
        f.Startbutton->click();
        EXPECT_EQ(gevallen(), 1) << "6000 whole numbers fit in a case";
    });
    EXPECT_TRUE(dialogen.shown().empty());
}

TEST(SpinnerRunWindow, TheWindowDuringAndAfterARun)
{
    metvenster([](Tspinnerform& f) {
        run(f, 2, 10);
        f.Startbutton->click();
        // No editors while a run goes on.
        QTest::mouseClick(f.DrawGrid1, Qt::LeftButton, Qt::NoModifier, f.DrawGrid1->celrect(1, 2).center());
        EXPECT_FALSE(f.ComboBox1->isVisible());
        EXPECT_FALSE(f.LMDSpinEdit3->isVisible());
        EXPECT_EQ(f.gekozenklasse, -1);
        f.stopbutton->click();

        // The needle's last stop shows its box; a repaint after the run puts it up without one.
        f.PageControl1->setCurrentIndex(1);
        f.Startbutton->click();
        toonaf(f);
        const QRect vak = uitkomstvak(f.werkbeeld.size(), "X", f.font());
        // Two pixels inside the lower right corner the box shows its grey background, clear of the
        // text in the middle.
        const QPoint hoek(vak.right() - 2, vak.bottom() - 2);
        EXPECT_EQ(f.werkbeeld.pixelColor(hoek), QColor(192, 192, 192));
        f.stopbutton->click();
        // Called directly, so the picture is renewed here and does not wait for a paint event.
        f.PaintBox1Paint();
        const tschijfmaat m{f.straal, f.middenx, f.middeny};
        // The expected needle is computed from the window's own radius and centre at angle 0, so
        // the check holds whatever size the disc has.
        EXPECT_EQ(f.naaldpunten, pm::naaldpunten(m, 0));
        EXPECT_NE(f.werkbeeld.pixelColor(hoek), QColor(192, 192, 192));

        // A tab change during a run stops it and clears the grid and picture.
        f.Startbutton->click();
        ASSERT_EQ(f.bezig, 1);
        f.PageControl1->setCurrentIndex(2);
        EXPECT_EQ(f.bezig, 0);
        EXPECT_FALSE(f.toontserie());
        EXPECT_EQ(f.resultaatsetup, nullptr);
        // No data set existed before this window, so clearing the results leaves none at all.
        EXPECT_EQ(huidigesetup, nullptr);
        EXPECT_EQ(f.DrawGrid4Cel(1, 0).tekst, "NB1");
        EXPECT_EQ(f.DrawGrid4Cel(1, 1).tekst, "");
        EXPECT_EQ(f.resultaatbeeld.pixelColor(f.resultaatbeeld.rect().center()), QColor(Qt::white));
        EXPECT_FALSE(f.SpeedButton7->isEnabled());

        // New ends a run too, and Begin is available again.
        f.Startbutton->click();
        ASSERT_TRUE(f.toontserie());
        // The show is still running here, so New has to end it as well as the run before it
        // replaces the spinner.
        f.SpeedButton4->click();
        EXPECT_EQ(f.bezig, 0);
        EXPECT_FALSE(f.toontserie());
        EXPECT_TRUE(f.Startbutton->isEnabled());
        EXPECT_EQ(huidigesetup, nullptr);
    });
}

// During a run the number of decimals belongs to the run: outcomes between 0 and 1000 are written
// whole, although the disc by itself would use three decimals.
TEST(SpinnerRunWindow, TheOutcomeBoxKeepsTheDecimalsOfTheStartThroughAResize)
{
    metvenster([](Tspinnerform& f) {
        f.PageControl1->setCurrentIndex(2);
        f.RVSpinEditvan->setValue(0);
        f.RVSpinEdittot->setValue(1000);
        run(f, 2, 5);
        f.SpeedButton2->click();
        f.Startbutton->click();
        totvolgendespin(f);
        // Resizing in the middle of the show makes the disc be drawn again, the moment at which
        // its own decimals could replace those of the run.
        f.resize(1000, 700);
        QApplication::processEvents();
        EXPECT_EQ(f.model().decimalen, 0);
        toonaf(f);
        klok += 1000;
        f.Timer1Timer();
        // A second series is made after the resize, so outcomes from after it are checked as well
        // as those shown before.
        ASSERT_EQ(gevallen(), 2);
        for (const QString& t : f.spinteksten)
            EXPECT_FALSE(t.contains('.')) << t.toStdString();
        EXPECT_FALSE(f.DrawGrid4Cel(1, 1).tekst.contains('.'));
        // After the run the disc sets its own decimals again.
        f.stopbutton->click();
        // With the run over, the next paint may choose the decimals again, and they go from 0 to
        // 3.
        f.PaintBox1Paint();
        EXPECT_EQ(f.model().decimalen, 3);
    });
}

TEST(SpinnerResults, DotsBelowFiftySeriesAndTheStepperOverTheShownQuantities)
{
    metvenster([](Tspinnerform& f) {
        f.PageControl1->setCurrentIndex(1);
        // 49 series is the last number that gives dots; the second half of the test uses 50, the
        // first that gives a histogram.
        run(f, 3, 49);
        f.SpeedButton6->click();
        f.Startbutton->click();
        snelaf(f);
        EXPECT_TRUE(f.dotsgetekend);
        EXPECT_FALSE(f.CheckBox1->isVisible());
        ASSERT_TRUE(f.UpDown1->isVisible());
        // Three spins are three quantities, so the stepper runs from 0 to 2 and value i shows NB
        // followed by i + 1.
        EXPECT_EQ(f.UpDown1->maximum(), 2);
        for (int i = 0; i < 3; ++i) {
            f.UpDown1->setValue(i);
            EXPECT_EQ(f.getoondevariabele, QString("NB%1").arg(i + 1));
        }
        // The mean is a single quantity, so there is nothing to step through and the stepper goes
        // away.
        kies(f.LMDRadioGroup2, 4); // Mean
        EXPECT_FALSE(f.UpDown1->isVisible());
        EXPECT_EQ(f.getoondevariabele, "Mean");
        EXPECT_EQ(f.DrawGrid4Cel(1, 0).tekst, "Mean");
        EXPECT_TRUE(f.DrawGrid4Cel(1, 3).kental);
        // The series number, the mean and three spins make five columns.
        EXPECT_EQ(f.DrawGrid4->columnCount(), 5);

        // The new numbers count from the next Begin, which replaces the 49 earlier cases by 50 new
        // ones.
        f.LMDSpinEdit1->setValue(1);
        f.LMDSpinEdit2->setValue(50);
        f.Startbutton->click();
        snelaf(f);
        EXPECT_EQ(gevallen(), 50);
        EXPECT_FALSE(f.dotsgetekend);
        EXPECT_TRUE(f.CheckBox1->isVisible());
    });
}

TEST(SpinnerResults, ColourDotsTakeTheColourOfTheirClass)
{
    metvenster([](Tspinnerform& f) {
        run(f, 2, 40);
        f.SpeedButton6->click();
        f.Startbutton->click();
        snelaf(f);
        ASSERT_TRUE(f.dotsgetekend);
        EXPECT_EQ(f.getoondevariabele, "Colour1");
        // Every case's dot colour is its class's.
        const tvariabele& c1 = huidigesetup->variabelen()[f.eerstespinvariabele];
        for (const tpersoon& p : huidigesetup->personen()) {
            tgegrecord w;
            huidigesetup->geefwaarde(c1, &p, w);
            // In the results the group field of a case carries the colour of its dot. It is a
            // TColor, with red in the lowest byte, so the QColor has to be converted before
            // comparing.
            EXPECT_EQ(p.groep, static_cast<std::int32_t>(
                                   qcolorToTColor(klassekleuren[static_cast<std::size_t>(w.intwaarde)])));
        }
        // All three colours are painted on the picture.
        bool rood = false, lime = false, geel = false;
        for (int y = 0; y < f.resultaatbeeld.height(); ++y)
            for (int x = 0; x < f.resultaatbeeld.width(); ++x) {
                const QColor k = f.resultaatbeeld.pixelColor(x, y);
                // Looks for the exact colours, so blended pixels at the edge of a dot do not
                // count; one full pixel of each colour is enough.
                rood |= k == QColor(255, 0, 0);
                lime |= k == QColor(0, 255, 0);
                geel |= k == QColor(255, 255, 0);
            }
        EXPECT_TRUE(rood && lime && geel);
        bewaar(f.resultaatbeeld, "results-dots-colour");
    });
}

// Two of the windows must work on the results themselves and two on a copy. The address of the set
// tells them apart, and after each window the results must be the current set again.
TEST(SpinnerResults, AnalysesOpenOnTheResultsOrACopyAndGiveThemBack)
{
    test::WithProfile profiel; // the data window reads the user's profile
    QStringList gezien;
    // Filled in once the run is done and read by the second lambda through its reference, before
    // any analysis is opened.
    const tsetup* resultaten = nullptr;
    metvenster(
        [&](Tspinnerform& f) {
            run(f, 2, 12);
            kies(f.LMDRadioGroup1, 1);
            f.SpeedButton6->click();
            f.Startbutton->click();
            snelaf(f);
            resultaten = huidigesetup.get();
            f.SpeedButton7->click();
            f.BitBtn15->click();
            EXPECT_EQ(huidigesetup.get(), resultaten);
            f.BitBtn5->click();
            EXPECT_EQ(huidigesetup.get(), resultaten);
            // The data window below deletes two cases, so 12 here shows that they went from the
            // copy.
            EXPECT_EQ(gevallen(), 12) << "deleting in the data window left the results";
            EXPECT_EQ(f.BitBtn7->toolTip(), "Dotplot");
            ASSERT_TRUE(f.BitBtn7->isEnabled());
            f.BitBtn7->click();
            EXPECT_EQ(huidigesetup.get(), resultaten);
            EXPECT_EQ(f.resultaatgeldig, 1);
        },
        [&](QDialog& d) {
            if (auto* w = dynamic_cast<Tshowfrekform*>(&d)) {
                gezien << "frequency " + w->huidigevariabele->naam;
                EXPECT_EQ(huidigesetup.get(), resultaten);
            }
            if (auto* w = dynamic_cast<Tbesstaform*>(&d)) {
                QString namen;
                for (const tvariabele* v : w->variabelen)
                    namen += v->naam + " ";
                gezien << "descriptive " + namen.trimmed();
                EXPECT_NE(huidigesetup.get(), resultaten);
                // The copy for the descriptive statistics leaves out the variables of the two
                // spins, while the three counts are passed on to the window.
                EXPECT_EQ(huidigesetup->variabelen().Count(), 4) << "no per-spin variables";
            }
            if (auto* w = dynamic_cast<Tdotplotform*>(&d)) {
                // On the results themselves, the first shown quantity, one dot a series.
                gezien << "dotplot " + w->huidigevariabele->naam;
                EXPECT_EQ(huidigesetup.get(), resultaten);
                // Twelve series give twelve valid values; a lower number would mean that some were
                // treated as missing.
                EXPECT_EQ(w->aantalgeldig, 12);
                EXPECT_EQ(w->beeld.isNull(), false);
            }
            if (auto* w = dynamic_cast<Tppnform*>(&d)) {
                gezien << "data window";
                EXPECT_NE(huidigesetup.get(), resultaten);
                // On a copy the user cannot start or open another file, and the entry that
                // normally leads to the main menu reads Close.
                for (const char* naam : {"Nieuwbestand1", "Openenbestand1"}) {
                    QAction* a = w->actie(naam);
                    ASSERT_NE(a, nullptr) << naam;
                    EXPECT_FALSE(a->isEnabled()) << naam;
                }
                ASSERT_NE(w->actie("Hoofdmenu2"), nullptr);
                EXPECT_EQ(w->actie("Hoofdmenu2")->text(), "Close");
                // After the first deletion the rest move up, so index 0 again takes the case that
                // was second.
                huidigesetup->verwijderpersoon(0);
                huidigesetup->verwijderpersoon(0);
            }
        });
    // Follows the order of the clicks and holds one entry a window, so a window opened twice or
    // not at all shows up here.
    EXPECT_EQ(gezien, QStringList({"frequency Red", "descriptive Red Lime Yellow", "data window", "dotplot Red"}));
}
