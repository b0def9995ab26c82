// The series view's window on the cases, its vertical range and its ticks at multiples of 5.
#include <gtest/gtest.h>

#include "descriptive/reeks.h"

using namespace pm;

namespace {

// Whole blocks of 50 pixels count and each holds five cases, so 549 pixels give 10 blocks and 50
// cases, and 40 pixels give none. When cases are left over, the scroll maximum is cases less
// visible plus one: 100 - 50 + 1 = 51, and 3 - 0 + 1 = 4. When all fit, the maximum is 0 and there
// is no bar.
TEST(Reeks, TheWindowShowsFiveCasesPerFiftyPixelsAndScrollsOnlyWhenMoreExist)
{
    struct Geval {
        const char* naam;
        int breedte, gevallen;
        int zichtbaar;
        bool balk;
        int maximum;
    };
    const Geval gevallen[] = {
        {"100 cases, 500 pixels", 500, 100, 50, true, 51},
        {"30 cases fit", 500, 30, 50, false, 0},
        {"exactly as many as fit", 500, 50, 50, false, 0},
        {"one more than fits", 500, 51, 50, true, 2},
        {"width rounds down to whole 50s", 549, 100, 50, true, 51},
        {"narrower than 50 pixels shows none", 40, 3, 0, true, 4},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const treeksvenster v = reeksvenster(g.breedte, g.gevallen);
        EXPECT_EQ(v.zichtbaar, g.zichtbaar);
        EXPECT_EQ(v.schuifbalk, g.balk);
        EXPECT_EQ(v.schuifmaximum, g.maximum);
    }
}

TEST(Reeks, TheVerticalRangeLeavesATenthOfTheSpreadOnEitherSide)
{
    // A tenth of the spread 175 - 150 is 2.5, which gives 147.5 and 177.5. With equal bounds the
    // margin is 0, so the range keeps zero width.
    const treeksbereik b = reeksbereik(150, 175);
    EXPECT_DOUBLE_EQ(static_cast<double>(b.minimum), 147.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(b.maximum), 177.5);
    const treeksbereik vlak = reeksbereik(3, 3);
    EXPECT_EQ(vlak.minimum, 3);
    EXPECT_EQ(vlak.maximum, 3);
}

TEST(Reeks, CaseTicksStandAtMultiplesOfFiveInsideTheRange)
{
    struct Geval {
        const char* naam;
        long double minimum, maximum;
        int intervallen;
        long double eerste;
    };
    // The interval count is the range's length over 5, as in 50 / 5 = 10, also when the first tick
    // moves inward from the minimum.
    const Geval gevallen[] = {
        {"from the first case", 0, 50, 10, 0},
        {"scrolled to 12: rounds to 10, below the minimum, so 15", 12, 62, 10, 15},
        {"scrolled to 13: rounds up to 15", 13, 63, 10, 15},
        {"a narrow window", 0, 5, 1, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const treeksstrepen s = vijfvoudstrepen(g.minimum, g.maximum);
        EXPECT_EQ(s.aantalintervallen, g.intervallen);
        EXPECT_EQ(s.eerstestreep, g.eerste);
        EXPECT_EQ(s.stap, 5);
    }
}

} // namespace
