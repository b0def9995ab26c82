// The one-armed bandit offscreen, opened through menu code 5009 with a seeded generator: runs at
// each speed, the designer opened from the window and edited, and the renders.
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QStyle>
#include <functional>
#include <map>
#include <gtest/gtest.h>

#include "core/format.h"
#include "core/gui/ballonhint.h"
#include "core/help.h"
#include "core/taal.h"
#include "experiments/gui/fruitform.h"
#include "platform/random.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"
#include "viastart.h"

using namespace pm;

namespace {

// The window is shown through the launcher; a designer opened from it goes to ontwerper.
void withWindow(const std::function<void(Tspeelfruitform&)>& body,
                const std::function<void(Tfruitform&)>& ontwerper = {})
{
    // Seeded before the window opens, so that each test plays the same series on every run. The
    // tests that wait for a win within a fixed number of plays rely on this.
    programRandom().seed(3);
    // The last argument receives the dialogs opened from the window. Anything but the designer
    // fails the test and returns 2; the designer returns 1 once the callback has made its edits.
    test::viastart<Tspeelfruitform, 11>(5009, body, [&](QDialog& d) {
        auto* o = dynamic_cast<Tfruitform*>(&d);
        EXPECT_NE(o, nullptr);
        if (!o)
            return 2;
        // Shown and given its events first, so that the callback can open cell editors and take a
        // picture.
        o->show();
        QApplication::processEvents();
        // Most tests pass no callback, and calling an empty std::function would throw.
        if (ontwerper)
            ontwerper(*o);
        return 1;
    });
}

// Calls the play timer's handler directly, so hundreds of plays take no waiting. At Fast one tick
// is one play, which snelbegin checks.
void snel(Tspeelfruitform& f, int spelen)
{
    for (int i = 0; i < spelen; ++i)
        f.Timer1Timer();
}

// Begin at Fast (which makes the first play) and play on until n plays are made.
void snelbegin(Tspeelfruitform& f, int n)
{
    // The speed has to be chosen before Begin: at Step, Begin would only start the lever and no
    // play would be made yet. As Begin makes play 1, n - 1 ticks remain: for 150 plays, 149 ticks.
    // n must be at least 1. A failed ASSERT leaves only this helper, not the test that called it.
    f.SpeedButton2->click();
    f.Startbutton->click();
    ASSERT_EQ(f.run.aantalspelen, 1);
    snel(f, n - 1);
    ASSERT_EQ(f.run.aantalspelen, n);
}

// The amounts column of the hour table from top to bottom. A cell without an item gives an empty
// string, so it shows up as a difference from "0.00" and not as a crash.
QStringList urentabel(const Tspeelfruitform& f)
{
    QStringList t;
    for (int r = 0; r < f.DrawGrid1->rowCount(); ++r)
        t << (f.DrawGrid1->item(r, 1) ? f.DrawGrid1->item(r, 1)->text() : QString());
    return t;
}

// The clock as a picture. The tests compare whole images, so they can tell whether two times look
// the same without knowing how the hands are drawn.
QImage klok(Tspeelfruitform& f) { return f.PaintBox4->grab().toImage(); }

TEST(BanditWindow, OpensAtRestWithEmptyStatistics)
{
    withWindow([](Tspeelfruitform& f) {
        f.FormActivate();
        EXPECT_EQ(f.statistiek->title(), QStringLiteral("Statistics of  0 games."));
        EXPECT_EQ(f.resultaatlabel->text(), QStringLiteral("Quits"));
        EXPECT_TRUE(f.waargenomenlabel->text().isEmpty());
        EXPECT_TRUE(f.kostenlabel->text().isEmpty());
        EXPECT_EQ(f.verwachtlabel->text(), QStringLiteral(" 82.06 %"));
        EXPECT_EQ(f.hoek, 10);
        // The design's 6 rows count the header: five hours below it.
        EXPECT_EQ(f.DrawGrid1->rowCount(), 5);
        EXPECT_EQ(urentabel(f), QStringList(5, "0.00"));
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/bandit-rest.png"));
    });
}

// The run controls sit in the middle of the window, the tool strip at its right edge; the prize
// table shows every name and amount whole, all five columns in view.
TEST(BanditWindow, CentredRunControlsAndWholePrizeNames)
{
    withWindow([](Tspeelfruitform& f) {
        // The list copies f.size() before the first resize, so the first round measures the size
        // at opening and the second 1000 by 700.
        for (const QSize maat : {f.size(), QSize(1000, 700)}) {
            f.resize(maat);
            QApplication::processEvents();
            const int links = f.Startbutton->mapTo(&f, QPoint(0, 0)).x();
            // The width from the left edge of Begin to the right edge of Stop. Both are mapped to
            // the window, since the buttons' own positions are relative to their parents.
            const int paneel = f.Stopbutton->mapTo(&f, QPoint(f.Stopbutton->width(), 0)).x() - links;
            EXPECT_EQ(links, (f.width() - paneel) / 2) << f.width();
            EXPECT_GE(f.sluitbutton->mapTo(&f, QPoint(f.sluitbutton->width(), 0)).x(), f.width() - 10);
        }
        QTableWidget* g = f.DrawGrid2;
        // The room an item view keeps free beside the text: the style's focus margin plus one
        // pixel, on both sides. A style margin of 2 gives 2 x (2 + 1) = 6 pixels. Without it a
        // name could seem to fit while the table cuts it off.
        const int marge = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
        int breedte = 0;
        for (int k = 0; k < g->columnCount(); ++k) {
            breedte += g->columnWidth(k);
            for (int r = 0; r < g->rowCount(); ++r) {
                const QString t = g->item(r, k)->text();
                // elidedText returns its text unchanged when it fits, so equality means that
                // nothing is cut.
                EXPECT_EQ(g->fontMetrics().elidedText(t, Qt::ElideRight, g->columnWidth(k) - marge), t) << r << " " << k;
            }
        }
        EXPECT_EQ(g->item(0, 1)->text(), "pineapple");
        EXPECT_LE(breedte, g->viewport()->width()) << "every column in view";
    });
}

// Help gives the focus back to the prize table; Info's last hint, not the general one, closes
// the others.
TEST(BanditWindow, HelpAndInfo)
{
    // The help opener is shared by the whole program. This one does nothing, so the help button
    // opens no help, and the old one goes back at the end. A failed ASSERT in the body leaves only
    // the lambda, so that last step still runs.
    const thulpopener oud = zethulpopener([](const QString&, bool) {});
    withWindow([](Tspeelfruitform& f) {
        // The focus starts elsewhere, so that the check after the help button shows a real move.
        f.LMDSpinEdit1->setFocus();
        f.infobutton->click();
        EXPECT_EQ(f.focusWidget(), f.DrawGrid2);

        f.inforbutton->click();
        // Must hold before the hints are indexed, as the lines below reach hints()[3].
        ASSERT_EQ(f.hints().size(), 4u);
        f.hints()[2]->hide();
        EXPECT_TRUE(f.hints()[0]->isVisible()) << "the general hint closes alone";
        EXPECT_TRUE(f.hints()[3]->isVisible());
        f.hints()[3]->hide();
        EXPECT_FALSE(f.hints()[0]->isVisible());
        EXPECT_FALSE(f.hints()[1]->isVisible());
    });
    zethulpopener(oud);
}

// Begin empties every row of the hour table, the last one too, and the hour's amount: the first
// hour of the new run holds only its own pay-out.
TEST(BanditWindow, BeginStartsTheHourTableAndTheHourAfresh)
{
    withWindow([](Tspeelfruitform& f) {
        // At 10 plays an hour a few plays fill many hours, which makes the table grow.
        f.LMDSpinEdit1->setValue(10);
        // At Step the first play waits for the lever: the table shows what Begin made of it.
        f.Startbutton->click();
        ASSERT_EQ(f.run.aantalspelen, 0);
        EXPECT_EQ(urentabel(f), QStringList(6, "0.00")) << "from the five rows of the opened window";
        f.Stopbutton->click();
        snelbegin(f, 150);
        f.Stopbutton->click();
        // 150 plays at 10 an hour are 15 finished hours. The table grows from 6 to 11 to 16 rows,
        // and this long table is what the next Begin has to clear away.
        ASSERT_EQ(f.DrawGrid1->rowCount(), 16);
        // Now an hour takes 600 plays, so a run of 300 stops halfway through the first one. No row
        // is filled yet, but uurbedrag holds an amount that must not reach the next run.
        f.LMDSpinEdit1->setValue(600);
        snelbegin(f, 300);
        ASSERT_GT(f.run.uurbedrag, 0) << "a stop within the hour after wins";
        EXPECT_EQ(f.DrawGrid1->rowCount(), 6) << "the design's 7 rows, the header one of them";
        EXPECT_EQ(urentabel(f), QStringList(6, "0.00"));
        f.Stopbutton->click();
        snelbegin(f, 1);
        EXPECT_EQ(f.DrawGrid1->rowCount(), 6);
        EXPECT_EQ(urentabel(f), QStringList(6, "0.00"));
        // With the play Begin made, this completes exactly 600 plays, one hour.
        snel(f, 599);
        // An hour's amount is what was paid out less one for each play: a pay-out of 480 would
        // give 480 - 600 = -120. Anything left over from the stopped run would make the two sides
        // differ.
        EXPECT_EQ(f.run.kostenperuur[0], static_cast<long double>(f.run.totaaluitgekeerd) - 600);
        EXPECT_EQ(f.DrawGrid1->item(0, 1)->text(), QString::number(f.run.totaaluitgekeerd - 600) + ".00");
        EXPECT_EQ(f.DrawGrid1->currentRow(), 0);
        f.Stopbutton->click();
    });
}

// The clock shows round(plays x 60 / rate) minutes, halves to even, and after a run the
// finished run's time at a new rate.
TEST(BanditWindow, TheClockRoundsHalvesToEvenAndFollowsANewRate)
{
    withWindow([](Tspeelfruitform& f) {
        snelbegin(f, 1);
        // After one play the time is 1 x 60 / 600 = 0.1 minutes, which rounds to 0. This is the
        // picture of a clock at zero.
        std::map<int, QImage> beeld{{1, klok(f)}};
        for (int n = 5; n <= 40; n += 5) {
            // n counts from the start of the run, so only the missing plays are made: 4 in the
            // first round, then 5 each time.
            snel(f, n - f.run.aantalspelen);
            beeld[n] = klok(f);
        }
        EXPECT_EQ(beeld[5], beeld[1]) << "0.5 minutes show 0";
        EXPECT_EQ(beeld[15], beeld[20]) << "1.5 minutes show 2";
        // 25 plays are 2.5 minutes. Rounding halves up would give 3, the same as 30 plays, so this
        // check and the next together pin down halves to even.
        EXPECT_EQ(beeld[25], beeld[20]) << "2.5 minutes show 2";
        EXPECT_NE(beeld[25], beeld[30]);
        EXPECT_EQ(beeld[35], beeld[40]) << "3.5 minutes show 4";
        EXPECT_NE(beeld[15], beeld[10]);
        // Up to 300 plays, or 30 minutes; the next 300 make a full hour, which must look different
        // from the half.
        snel(f, 300 - 40);
        const QImage half = klok(f);
        snel(f, 300);
        EXPECT_NE(klok(f), half);
        f.Stopbutton->click();
        // The rate can be changed only after Stop, as its box is disabled during a run. The clock
        // then works out the finished run anew: 600 x 60 / 1200 = 30 minutes.
        f.LMDSpinEdit1->setValue(1200);
        EXPECT_EQ(klok(f), half) << "600 plays at 1200 an hour are half an hour";
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/bandit-after-run-at-a-new-rate.png"));
    });
}

TEST(BanditWindow, FastRunCountsHoursWithoutLeverOrFlash)
{
    withWindow([](Tspeelfruitform& f) {
        // With ten plays to the hour, twenty hours take only 200 plays.
        f.LMDSpinEdit1->setValue(10);
        f.SpeedButton2->click();
        f.Startbutton->click();
        EXPECT_FALSE(f.LMDSpinEdit1->isEnabled());
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        EXPECT_EQ(f.run.aantalspelen, 1) << "Begin makes the first play";
        // Hour by hour: 6 slots (the design's 7 rows) until the sixth hour, then 11, then 16.
        for (int uur = 1; uur <= 20; ++uur) {
            // Goes on to the last play of this hour: 9 ticks for the first, as Begin made one
            // play, and 10 for each later hour.
            snel(f, uur * 10 - f.run.aantalspelen);
            // The table grows by five as soon as its last slot would be filled, so one slot is
            // always left over: hour 5 still has 6 slots, hour 6 has 11.
            const int plaatsen = uur < 6 ? 6 : uur < 11 ? 11 : uur < 16 ? 16 : 21;
            EXPECT_EQ(static_cast<int>(f.run.kostenperuur.size()), plaatsen) << "after hour " << uur;
            EXPECT_EQ(f.DrawGrid1->rowCount(), plaatsen) << "after hour " << uur;
            EXPECT_EQ(f.DrawGrid1->currentRow(), uur - 1) << "the hour just played";
            EXPECT_EQ(f.DrawGrid1->item(uur - 1, 1)->text(),
                      format(QStringLiteral("%.2f"), {f.run.kostenperuur[static_cast<std::size_t>(uur - 1)]}));
            EXPECT_EQ(f.DrawGrid1->item(uur - 1, 0)->text(), QString::number(uur));
        }
        // Timer2 moves the lever and Timer3 flashes a win; at Fast neither may run.
        EXPECT_FALSE(f.Timer2->isActive());
        EXPECT_FALSE(f.Timer3->isActive());
        const std::int32_t n = f.run.aantalspelen;
        EXPECT_EQ(n, 200);
        // Only finished hours are added up; the last slot of the table is still unused.
        const int uren = n / 10;
        long double som = 0;
        for (int k = 0; k < uren; ++k)
            som += f.run.kostenperuur[static_cast<std::size_t>(k)];
        // The books must balance: the hours' net amounts plus that of the hour under way equal
        // everything paid out less the stakes of the finished hours, here 10 x 20 = 200.
        EXPECT_EQ(som + f.run.uurbedrag, static_cast<long double>(f.run.totaaluitgekeerd) - 10 * uren);
        EXPECT_EQ(f.statistiek->title(), QStringLiteral("Statistics of  %1 games.").arg(n));
        // The wins shown in the prize table are added up and compared with the machine's own
        // counters, so a row that was not updated gives a difference. A blank cell counts as 0.
        std::int32_t winsten = 0;
        for (int j = 0; j < fruitprijzen; ++j)
            winsten += f.DrawGrid2->item(j, 0)->text().toInt();
        std::int32_t geteld = 0;
        for (auto& p : f.machine.prijzen)
            geteld += p->winsten;
        EXPECT_EQ(winsten, geteld);
        f.Stopbutton->click();
        EXPECT_TRUE(f.LMDSpinEdit1->isEnabled());
    });
}

// The row of the prize just won is selected; its wins cell stays white with black text, the other
// cells of the row show the selection. The rows of both tables are 18 pixels high.
TEST(BanditWindow, TheSelectedPrizeRowKeepsItsWinsCellWhite)
{
    withWindow([](Tspeelfruitform& f) {
        f.SpeedButton2->click();
        f.Startbutton->click();
        // Plays on until a win, which is what selects a row. The limit of 200 keeps the loop
        // finite, and the ASSERT after it reports a series without a win.
        for (int i = 0; i < 200 && !f.gewonnen; ++i)
            f.Timer1Timer();
        ASSERT_TRUE(f.gewonnen);
        f.Stopbutton->click();
        QTableWidget* g = f.DrawGrid2;
        const int rij = g->currentRow();
        ASSERT_GE(rij, 0);
        ASSERT_TRUE(g->selectionModel()->isRowSelected(rij, {}));
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/bandit-selected-prize.png"));
        // Converted to a format without transparency, so that the colours below can be compared
        // exactly.
        const QImage beeld = g->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor selectie = g->palette().color(QPalette::Active, QPalette::Highlight);
        // Counts of the white, the dark and the selection-coloured pixels in one cell.
        struct Telling {
            int wit = 0, zwart = 0, selectie = 0;
        };
        const auto tel = [&](int kolom) {
            Telling t;
            // visualRect is in viewport coordinates, as is the picture. One pixel is taken off on
            // each side to keep the grid lines and a neighbouring cell out of the counts.
            const QRect cel = g->visualRect(g->model()->index(rij, kolom)).adjusted(1, 1, -1, -1);
            for (int y = cel.top(); y <= cel.bottom(); ++y)
                for (int x = cel.left(); x <= cel.right(); ++x) {
                    const QColor c = beeld.pixelColor(x, y);
                    t.wit += c == QColor(Qt::white);
                    // Smoothed digits are seldom pure black, so any dark pixel counts as text.
                    t.zwart += c.lightness() < 60;
                    // The left side is the counter in t, the right side the palette colour
                    // captured from outside.
                    t.selectie += c == selectie;
                }
            return t;
        };
        const Telling winsten = tel(0), naam = tel(1);
        EXPECT_EQ(winsten.selectie, 0) << "no selection colour in the wins cell";
        EXPECT_GT(winsten.zwart, 0) << "its number in black";
        // More white than dark means black digits on a white ground, not the reverse.
        EXPECT_GT(winsten.wit, winsten.zwart);
        EXPECT_GT(naam.selectie, 0) << "the rest of the row shows the selection";
        for (int r = 0; r < g->rowCount(); ++r)
            EXPECT_EQ(g->rowHeight(r), 18) << r;
        EXPECT_EQ(g->horizontalHeader()->height(), 18) << "the header row too";
        // The hour table's rows as compact, so that more hours are in view.
        for (int r = 0; r < f.DrawGrid1->rowCount(); ++r)
            EXPECT_EQ(f.DrawGrid1->rowHeight(r), 18) << r;
    });
}

TEST(BanditWindow, ActivationAndResizeAfterStopKeepTheHourTable)
{
    withWindow([](Tspeelfruitform& f) {
        f.LMDSpinEdit1->setValue(10);
        f.SpeedButton2->click();
        f.Startbutton->click();
        // With the play Begin made these are 101 plays, ten finished hours at 10 an hour.
        snel(f, 100);
        f.Stopbutton->click();
        const std::vector<long double> uren = f.run.kostenperuur;
        const QString cel = f.DrawGrid1->item(0, 1)->text();
        // The table must have grown past its 6 slots at the start; otherwise a reset by activation
        // or resizing could go unnoticed.
        ASSERT_GT(uren.size(), 6u);
        f.FormActivate();
        f.resize(f.width() - 40, f.height() - 30);
        QApplication::processEvents();
        EXPECT_EQ(f.run.kostenperuur, uren);
        EXPECT_EQ(f.DrawGrid1->item(0, 1)->text(), cel);
        EXPECT_FALSE(f.kostenlabel->text().isEmpty());
    });
}

TEST(BanditWindow, StepPlaysAfterTenLeverFramesAndAWinFlashes)
{
    withWindow([](Tspeelfruitform& f) {
        f.Startbutton->click(); // Step: the first play starts with the lever
        bool hoek30 = false;
        // Plays until a win, at most 40 times. Begin has already started the lever for round 0, so
        // Next is clicked only from round 1 on.
        for (int ronde = 0; ronde < 40 && !f.gewonnen; ++ronde) {
            if (ronde > 0)
                f.verderbutton->click();
            ASSERT_TRUE(f.Timer2->isActive());
            EXPECT_EQ(f.Timer2->interval(), 25);
            const std::int32_t voor = f.run.aantalspelen;
            // Nine frames turn the lever by 3 each, from 3 to 27, and no play may be made yet. The
            // tenth makes the play and puts the lever back at 0.
            for (int frame = 1; frame <= 9; ++frame) {
                f.Timer2Timer();
                EXPECT_EQ(f.hoek, 3 * frame);
                EXPECT_EQ(f.run.aantalspelen, voor);
            }
            if (!hoek30) {
                // The frames never leave the lever at 30, since the tenth returns it to 0, so the
                // angle is set by hand for one picture. It goes back to 27 afterwards, so that the
                // tenth tick starts from where the nine left it.
                f.hoek = 30;
                f.PaintBox1->repaint();
                EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/bandit-lever30.png"));
                f.hoek = 27;
                hoek30 = true;
            }
            f.Timer2Timer();
            EXPECT_EQ(f.run.aantalspelen, voor + 1);
            EXPECT_EQ(f.hoek, 0);
            EXPECT_FALSE(f.Timer2->isActive());
            // A running Timer3 means this play won; another Next would disturb the flashing
            // examined below.
            if (f.Timer3->isActive())
                break;
        }
        ASSERT_TRUE(f.gewonnen);
        ASSERT_TRUE(f.Timer3->isActive());
        EXPECT_EQ(f.Timer3->interval(), 25);
        int groen = 0, symbolen = 0;
        for (int t = 0; t < 30; ++t) {
            f.Timer3Timer();
            // The tick that brings showteller back to 0 ends the flashing and is not counted. Of
            // 30 ticks 29 are thus counted: 15 green and 14 with the symbols, beginning with
            // green.
            if (f.showteller == 0)
                break;
            (f.flitsgroen ? groen : symbolen) += 1;
            if (t == 0) {
                // The first flash must really reach the screen: the centre of the first reel
                // window is pure green.
                f.PaintBox1->repaint();
                const QRect v = f.rolvensters[0];
                EXPECT_EQ(f.PaintBox1->grab().toImage().pixelColor(v.center()), QColor(0, 255, 0));
            }
        }
        EXPECT_EQ(groen, 15);
        EXPECT_EQ(symbolen, 14);
        EXPECT_FALSE(f.Timer3->isActive());
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/bandit-win.png"));
        f.Stopbutton->click();
    });
}

TEST(BanditWindow, NormalWinFlashesEveryTenMilliseconds)
{
    withWindow([](Tspeelfruitform& f) {
        f.SpeedButton1->click();
        f.Startbutton->click();
        // A play tick is given only while the lever is at rest, and the lever then runs out
        // completely, so each round makes one whole play. The loop ends when a win starts Timer3,
        // or after 60 rounds.
        for (int i = 0; i < 60 && !f.Timer3->isActive(); ++i) {
            if (!f.Timer2->isActive())
                f.Timer1Timer();
            EXPECT_EQ(f.Timer2->interval(), 10);
            while (f.Timer2->isActive())
                f.Timer2Timer();
        }
        ASSERT_TRUE(f.Timer3->isActive());
        EXPECT_EQ(f.Timer3->interval(), 10);
        // Stopped in the middle of the flashing, which must end at once.
        f.Stopbutton->click();
        EXPECT_FALSE(f.Timer3->isActive());
    });
}

TEST(BanditWindow, DesignerEditsTheWindowsMachine)
{
    std::vector<QString> meldingen;
    // Messages are gathered instead of shown, since a real message box would wait for a user. The
    // earlier responder goes back before the list is checked.
    const tmeldingresponder vorige = zetmeldingresponder([&](const tmelding& m) {
        meldingen.push_back(m.tekst);
        return mrOk;
    });
    withWindow(
        [](Tspeelfruitform& f) {
            // The click returns only after the designer's callback, the second lambda, has run, so
            // the checks below see the edited machine.
            f.BitBtn1->click();
            // Taking the 10 bells off roll 1 leaves 22 - 10 = 12; the other rolls keep 22.
            EXPECT_EQ(f.machine.totaal, (std::array<std::int32_t, 3>{12, 22, 22}));
            f.FormActivate();
            EXPECT_EQ(f.verwachtlabel->text(), QStringLiteral(" 107.75 %"));
        },
        [&](Tfruitform& o) {
            EXPECT_EQ(o.percentagelabel->text(), QStringLiteral("82.06%"));
            // A letter typed in a count cell does not reach the cell.
            QTableWidget* g = o.DrawGrid1;
            // Typed through a real editor, because the letter has to be stopped at the keyboard.
            // The edits further down use setText, which passes the editor by.
            g->setCurrentCell(4, 1);
            g->editItem(g->item(4, 1));
            QApplication::processEvents();
            // Found as a child of the grid, since the table creates it only when editing starts.
            auto* editor = g->findChild<QLineEdit*>();
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("x"));
            QTest::keyClick(editor, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(g->item(4, 1)->text(), QStringLiteral("10"));
            // The bell leaves roll 1: the total row and the percentage follow at once.
            g->item(4, 1)->setText(QStringLiteral("0"));
            EXPECT_EQ(g->item(fruitsymbolen, 1)->text(), QStringLiteral("12"));
            EXPECT_EQ(o.percentagelabel->text(), QStringLiteral("107.75%"));
            // Not a number, so the cell goes back to 200 and a message follows.
            o.DrawGrid2->item(0, 3)->setText(QStringLiteral("1x"));
            EXPECT_EQ(o.DrawGrid2->item(0, 3)->text(), QStringLiteral("200"));
            EXPECT_TRUE(o.grab().save(test::renderFolder("experiments") + "/bandit-designer.png"));
        });
    zetmeldingresponder(vorige);
    // Exactly one message: the letter was refused silently, and only "1x" led to a warning.
    EXPECT_EQ(meldingen, std::vector<QString>{QStringLiteral("Enter a whole number")});
}

} // namespace
