// The board walk offscreen, opened through menu code 5007: the board's layout, Next at Step
// with its beeps, Fast's totals, the Output lines, the counters kept when the Output window
// is cancelled mid-run, and a render of the board in percentages.
#include <QApplication>
#include <QToolButton>
#include <gtest/gtest.h>
#include <numeric>

#include "core/vars.h"
#include "games/gui/monopolyform.h"
#include "games/monopolybeeld.h"
#include "output/gui/printselform.h"
#include "platform/random.h"
#include "testsupport.h"
#include "viastart.h"

using namespace pm;

namespace {

// Output's window is answered by `output`.
void withWindow(const std::function<void(Tmonopolyform&)>& body, const std::function<int(QDialog&)>& output = {})
{
    // Seeded before the window opens, so every run makes the same throws.
    programRandom().seed(21);
    test::viastart<Tmonopolyform, 21>(5007, body, output);
}

} // namespace

TEST(MonopolyBoard, LayoutOfA560Box)
{
    // A side holds eleven squares: 560 = 11 x 50 + 2 x 5, which gives the square size 50 and the
    // margin 5. The squares run clockwise from the top left, so square 15 lies five squares down
    // the right side, at 5 + 5 x 50 = 255.
    const tbordindeling b = bordindeling(560, 560);
    EXPECT_EQ(b.U, 50);
    EXPECT_EQ(b.V, 50);
    EXPECT_EQ(b.MX, 5);
    EXPECT_EQ(b.MY, 5);
    const std::pair<int, QPoint> corners[] = {{0, {6, 5}},     {10, {506, 5}}, {20, {506, 505}},
                                              {30, {6, 505}},  {31, {5, 455}}, {39, {5, 55}},
                                              {15, {506, 255}}, {25, {256, 505}}};
    for (const auto& [square, at] : corners)
        EXPECT_EQ(b.hoek[static_cast<std::size_t>(square)], at) << square;
    // QRect built from two points includes both corners, so this box is 241 wide and 49 high.
    EXPECT_EQ(b.melding, QRect(QPoint(144, 336), QPoint(384, 384)));
}

TEST(MonopolyWindow, NextMakesOneThrowAndBeepsPerSquareAhead)
{
    withWindow([](Tmonopolyform& f) {
        int beeps = 0;
        // Replaces the sound with a counter; the tests that do not count beeps put an empty
        // function here.
        f.piep = [&] { ++beeps; };
        f.SpeedButton0->click();
        f.Startbutton->click();
        EXPECT_EQ(f.model.worpen, 0) << "Begin makes no throw";
        const std::int32_t before = f.model.veld;
        f.verderbutton->click();
        EXPECT_EQ(f.model.worpen, 1);
        ASSERT_EQ(f.dobbels.size(), 2u);
        const int ahead = f.dobbels[0].ogen + f.dobbels[1].ogen;
        EXPECT_EQ(beeps, ahead);
        // One throw can record more than one position, so only the lower bound is fixed.
        EXPECT_GE(f.model.posities, 1);
        EXPECT_EQ(f.model.pad.front(), before);
        EXPECT_EQ(f.kaders.back().veld, f.model.veld) << "the current square is framed";
        f.Timer1Timer(); // waiting for Next: the timer makes no throw
        EXPECT_EQ(f.model.worpen, 1);
    });
}

TEST(MonopolyWindow, FastThrowsAddUpAndPercentagesToAHundred)
{
    withWindow([](Tmonopolyform& f) {
        f.piep = [] {};
        f.SpeedButton2->click();
        f.Startbutton->click();
        // Steps by hand, without drawing. A step is a whole turn and may hold several throws, so
        // the loop can end a little above 10000.
        while (f.model.worpen < 10000)
            f.stand.stap(false);
        f.inhaalslot();
        // Every recorded position is one visit to one square, so the visits over the whole board
        // add up to the positions.
        EXPECT_EQ(std::accumulate(f.model.bezoeken.begin(), f.model.bezoeken.end(), 0), f.model.posities);
        EXPECT_LT(f.model.beurten, f.model.worpen) << "doubles keep turns going";
        EXPECT_EQ(f.stand.stappen, f.model.beurten) << "the catch-up counts turns";
        f.SpeedButton3->click();
        long double total = 0;
        for (int i = 0; i < monopolyvelden; ++i)
            total += f.model.punten(i, true).toDouble();
        // The shares are read back from their displayed text, so rounding can keep the sum from
        // being exactly 100.
        EXPECT_NEAR(static_cast<double>(total), 100, 0.2);
        f.Stopbutton->click();
        // Handles the pending events before the board is grabbed for the render.
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(test::renderFolder("games") + "/monopoly-percentages.png"));
    });
}

TEST(MonopolyWindow, OutputCancelledMidRunKeepsTheCountersOfTheBoard)
{
    std::int32_t turns = 0, throws = 0, pastGo = 0;
    withWindow(
        [&](Tmonopolyform& f) {
            f.piep = [] {};
            f.SpeedButton0->click();
            f.Startbutton->click();
            for (int i = 0; i < 30; ++i)
                f.verderbutton->click();
            turns = f.model.beurten;
            throws = f.model.worpen;
            pastGo = f.model.langsstart;
            f.uitvoerbutton->click();
            // Called directly to stand for the return to the board; the counters must come through
            // it unchanged.
            f.FormActivate(); // back from the Output window
            EXPECT_EQ(f.model.beurten, turns);
            EXPECT_EQ(f.model.worpen, throws);
            EXPECT_EQ(f.model.langsstart, pastGo);
            EXPECT_EQ(std::accumulate(f.model.bezoeken.begin(), f.model.bezoeken.end(), 0), f.model.posities);
        },
        [](QDialog& d) {
            EXPECT_NE(dynamic_cast<Tprintselform*>(&d), nullptr);
            return 0; // Cancel
        });
    // The counters start at 0 outside the window, so this also shows that the body ran. Thirty
    // clicks on Next are thirty throws, but not necessarily thirty turns.
    EXPECT_EQ(throws, 30);
    EXPECT_GT(turns, 0);
}

TEST(MonopolyWindow, OutputWritesTheCountsOrTheirShares)
{
    // The destination is a global setting, so it is kept and put back after the window closes.
    const int previous = uitvoernaar;
    uitvoernaar = 2; // the clipboard
    QStringList counts, shares;
    withWindow(
        [&](Tmonopolyform& f) {
            f.piep = [] {};
            f.SpeedButton0->click();
            f.Startbutton->click();
            for (int i = 0; i < 12; ++i)
                f.verderbutton->click();
            f.uitvoerbutton->click();
            // Copied before the second Output, which fills the same memo with the shares.
            counts = printselform->Memo1.Lines;
            f.SpeedButton3->click();
            f.uitvoerbutton->click();
            shares = printselform->Memo1.Lines;
        },
        [](QDialog&) { return 1; });
    uitvoernaar = previous;
    ASSERT_EQ(counts.size(), 45);
    EXPECT_EQ(counts[0], "Monopoly ");
    EXPECT_EQ(counts[2], "Number of throws       12");
    EXPECT_TRUE(counts[44].startsWith("Boardwalk \t"));
    ASSERT_EQ(shares.size(), 45);
    EXPECT_TRUE(shares[5].contains('.')) << shares[5].toStdString();
}
