// How the experiment data view lays out a cell: the text fits or not, numbers become the
// double arrow, other texts are cut.
#include <gtest/gtest.h>

#include "random/datacel.h"

using namespace pm;

TEST(DataViewCell, WideTextsTurnIntoTheArrowOnlyWhenNumeric)
{
    struct Case {
        const char* what;
        bool numeric, fixed;
        int textWidth, cellWidth;
        tcelvorm expected;
    } cases[] = {
        {"a number that fits stands right", true, true, 40, 64, tcelvorm::rechts},
        {"exactly ten pixels to spare still fits", true, true, 54, 64, tcelvorm::rechts},
        {"one pixel more is the arrow", true, true, 55, 64, tcelvorm::pijl},
        {"free text that fits stands left", false, false, 40, 64, tcelvorm::links},
        {"a label that fits stands right", false, true, 40, 64, tcelvorm::rechts},
        {"a long label is cut, never an arrow", false, true, 200, 64, tcelvorm::afgekapt},
        {"a long free text is cut", false, false, 200, 96, tcelvorm::afgekapt},
    };
    for (const Case& c : cases) {
        tdatacel cel;
        cel.numeriek = c.numeric;
        cel.vast = c.fixed;
        EXPECT_EQ(celvorm(cel, c.textWidth, c.cellWidth), c.expected) << c.what;
    }
}
