// The measures of the game's pictures: the value axis, the vertical maxima, the histogram
// classes, the labels, the animation frames and the falling ball.
#include <gtest/gtest.h>

#include "games/gokbeeld.h"

using namespace pm;

TEST(GameViews, ValueAxisCoversTheBallsOnARoundScale)
{
    struct Case {
        const char* naam;
        QStringList pot1, pot2;
        long double start, stap;
        // The steps are counted from start, so the scale ends at start + stappen * stap: 1 + 6 * 1
        // = 7 for the largest value 6.5.
        std::int32_t stappen; // 0: only the rules below
    };
    const Case cases[] = {
        {"default pools: 1 to 6 in steps of 1", {"N", "1 2 3 4 5 6"}, {"P", "1 1 6"}, 1, 1, 5},
        {"a largest value of 6.5 keeps the step to 7", {"N", "1 2 3"}, {"P", "6.5"}, 1, 1, 6},
        {"decimals of the pools", {"N", "0.25 0.5"}, {"P", "1.75"}, 0, 0, 0},
        {"a last step the largest value does not reach is dropped", {"N", "0 1 2"}, {"P", "10"}, 0, 0, 0},
        {"negative values", {"N", "-3.5 2"}, {"P", "-1"}, 0, 0, 0},
        {"a range beyond the round scales", {"N", "1"}, {"P", "100000000000000000000000000"}, 1, 1e26L - 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        tgok g;
        g.pot = {c.pot1, c.pot2};
        // The axis is asked for after the pool texts have been turned into numbers, so a text that
        // fails to parse ends the test here.
        ASSERT_TRUE(g.maakgetallen());
        const tgokwaardeas a = gokwaardeas(g);
        if (c.stappen > 0) {
            // At 1e26 neighbouring doubles lie far more than 1e-12 apart, so for the last case the
            // tolerance amounts to equality.
            EXPECT_NEAR(static_cast<double>(a.start), static_cast<double>(c.start), 1e-12);
            EXPECT_NEAR(static_cast<double>(a.stap), static_cast<double>(c.stap), 1e-12);
            EXPECT_EQ(a.stappen, c.stappen);
        }
        // the scale reaches the largest value, and not one step further
        EXPECT_GE(a.eind(), g.grootste);
        // Strictly greater, so the last step has to be needed: with 6.5 the scale without it would
        // end at 6.
        EXPECT_GT(g.grootste, a.eind() - a.stap);
        EXPECT_LE(a.start, g.kleinste);
    }
}

TEST(GameViews, VerticalMaxima)
{
    struct Case {
        std::int32_t m, pot, normaal;
    };
    // The rows sit close to the switches: from 29 to 30 the normal top jumps from 35 to 75 while
    // the pool top stays at 50.
    const Case cases[] = {{0, 25, 10}, {24, 25, 30}, {26, 50, 35}, {29, 50, 35}, {30, 50, 75},
                          {79, 100, 125}, {80, 100, 150}, {149, 150, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m);
        EXPECT_EQ(gokpotmaximum(c.m), c.pot);
        EXPECT_EQ(goknormaalmaximum(c.m), c.normaal);
    }
    // the proportion bars switch to steps of 50 by the previous top, not by m
    EXPECT_EQ(gokpropmaximum(85, 75), 100);
    EXPECT_EQ(gokpropmaximum(85, 100), 100);
    // The same 60 gives 100 after a top of 100 and 75 after a top of 75, so callers have to pass
    // on the top they showed last.
    EXPECT_EQ(gokpropmaximum(60, 100), 100);
    EXPECT_EQ(gokpropmaximum(60, 75), 75);
}

TEST(GameViews, HistogramClassesLeaveTheMinimumOutAndTakeTheMaximum)
{
    EXPECT_EQ(gokklasse(5, 5, 86), -1);
    // From 5 to 86 there are 81 classes of width one, numbered 0 to 80. 40.2 lies 35.2 above the
    // minimum and falls in class 35; -1 means no class.
    EXPECT_EQ(gokklasse(86, 5, 86), 80);
    EXPECT_EQ(gokklasse(5.5L, 5, 86), 0);
    EXPECT_EQ(gokklasse(85.99L, 5, 86), 80);
    EXPECT_EQ(gokklasse(40.2L, 5, 86), 35);
    EXPECT_EQ(gokklasse(4, 5, 86), -1);
    EXPECT_EQ(gokklasse(87, 5, 86), -1);
    // With 4 draws shown, 50 is left out as the fifth. The minimum 5 gets no class, 6.5 and 6.6
    // share class 1, and 86 goes into class 80.
    const std::vector<std::int32_t> h = gokhistogram({5, 86, 6.5L, 6.6L, 50}, 4, 5, 86);
    ASSERT_EQ(h.size(), 81u);
    EXPECT_EQ(h[0], 0);
    EXPECT_EQ(h[1], 2);
    EXPECT_EQ(h[80], 1);
    EXPECT_EQ(h[45], 0) << "only the draws shown count";
}

TEST(GameViews, ColumnLabels)
{
    EXPECT_EQ(goklabel(6, 8, true), "75.00%");
    EXPECT_EQ(goklabel(3, 12, true), "25.00%");
    EXPECT_EQ(goklabel(1, 3, true), "33.33%");
    EXPECT_EQ(goklabel(6, 8, false), "6");
}

TEST(GameViews, AnimationFramesAndTheFallingBall)
{
    // Ten draws move 0.075 frames per millisecond, so 1986 ms gives 148.95, rounded to 149. The
    // second argument is the start time and is subtracted first.
    const long double tien = gokframesperms(10);
    EXPECT_EQ(gokframe(1000, 0, tien), 75);
    EXPECT_EQ(gokframe(1986, 0, tien), 149);
    EXPECT_EQ(gokframe(5020, 5000, tien), 2) << "1.5 frames rounds to even";
    EXPECT_EQ(gokframe(2000, 0, gokframesperms(100)), 750) << "100 draws last 4 seconds";
    EXPECT_EQ(gokframe(2000, 0, gokframesperms(1)), 15);
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(gokvalhoogte(s, 200, 10), 10);
    EXPECT_EQ(gokvalhoogte(5, 200, 10), 10);
    // The ball rests at 10 up to step 5 and lands at 200 on step 15. Step 10 is halfway: 10 + 190
    // / 2 = 105.
    EXPECT_EQ(gokvalhoogte(10, 200, 10), 105);
    EXPECT_EQ(gokvalhoogte(15, 200, 10), 200);
}

TEST(GameViews, UrnField)
{
    const tgokurn u = gokurn(400, 300, 10);
    EXPECT_EQ(u.links, 20 + 5 + 10);
    // This is a width and not a right edge: the edge at 380 - 5 - 10 = 365 less the left side 35
    // leaves 330.
    EXPECT_EQ(u.breedte, 380 - 5 - 10 - 35);
    EXPECT_EQ(u.boven, 30 + 5 + 10);
    EXPECT_EQ(u.basislijn, 270 - 5 - 10);
}
