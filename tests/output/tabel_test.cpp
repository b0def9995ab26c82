/*
 * Checks how a ttabel lays itself out, orders its merges and turns itself into text lines. The
 * layout tests fill a table, call meten with VasteTabelmaat and compare the sizes and positions
 * left in the table's own vectors; the expected pixels hold only for that measurer. The last two
 * tests call sorteersamenvoegingen and naartekst without measuring first.
 */
#include <gtest/gtest.h>

#include "kruistabel.h"
#include "output/tabel.h"

using namespace pm;
using pm::test::kruistabel;
using pm::test::VasteTabelmaat;

namespace {

using V = std::vector<std::int32_t>;

// Worked by hand from the rules: margin m = 8 div 2 = 4, half margin 2.
TEST(TabelMeten, PositionsOffsetsAndTotalsOfTheCrossTable)
{
    ttabel t = kruistabel();
    t.meten(VasteTabelmaat());
    EXPECT_EQ(t.regelhoogte, 12);
    EXPECT_EQ(t.marge, 4);
    EXPECT_EQ(t.halvemarge, 2);
    // Widths 32/32/40/48 from the texts, first and last column one margin more, the lines'
    // room, then columns 1 and 2 equal.
    EXPECT_EQ(t.kolombreedte, (V{40, 44, 44, 56}));
    // Each position is the one before plus the width of that column, starting after the pen of 2:
    // 2 + 40 = 42, + 44 = 86, + 44 = 130, + 56 = 186. That last one is the right edge, and 2 more
    // gives the total width of 188.
    EXPECT_EQ(t.kolompositie, (V{2, 42, 86, 130, 186}));
    EXPECT_EQ(t.kolomlinks, (V{8, 8, 4, 8}));
    EXPECT_EQ(t.kolomrechts, (V{8, 4, 8, 8}));
    EXPECT_EQ(t.rijhoogte, (V{18, 18, 20, 20}));
    EXPECT_EQ(t.rijpositie, (V{18, 36, 54, 74, 94})) << "the title takes 12 * 4 div 3 + the thick pen";
    EXPECT_EQ(t.rijtekstboven, (V{4, 2, 4, 4}));
    EXPECT_EQ(t.totalebreedte, 188);
    EXPECT_EQ(t.totalehoogte, 96);
    EXPECT_EQ(t.cel(0, 1).uitlijning, uitlijningbedekt);
    EXPECT_EQ(t.cel(0, 2).uitlijning, uitlijningbedekt);
}

TEST(TabelMeten, WithoutTitleTheRowsStartAtThePen)
{
    ttabel t = kruistabel();
    t.titel.clear();
    t.meten(VasteTabelmaat());
    EXPECT_EQ(t.rijpositie.front(), 2);
    EXPECT_EQ(t.totalehoogte, 96 - 16);
}

TEST(TabelMeten, ALongTextInAGroupWidensNoColumn)
{
    ttabel t(2, 2);
    t.cel(0, 0).tekst = "a much longer heading than any cell";
    t.cel(1, 0).tekst = "x";
    t.cel(1, 1).tekst = "y";
    // A merge is written as left column, top row, right column, bottom row, while cel takes the
    // row first: this one covers both cells of row 0.
    t.samenvoegingen.push_back({0, 0, 1, 0});
    t.meten(VasteTabelmaat());
    // 4m for short texts, 2m offsets, and one m more at each outer side.
    EXPECT_EQ(t.kolombreedte, (V{28, 28}));
}

TEST(TabelMeten, RecordsOutsideTheTableAreSkipped)
{
    ttabel goed = kruistabel();
    goed.meten(VasteTabelmaat());
    const std::vector<tlijn> buiten = {
        {3, 0, 3, 3, lijnrechts, lijndik},  // right of the last column
        {0, 0, 0, 3, lijnlinks, lijndik},   // left of the first
        {0, 3, 3, 3, lijnonder, lijndun},   // below the last row
        {0, 0, 3, 0, lijnboven, lijndun},   // above the first
        {1, 2, 1, 9, lijnrechts, lijndik},  // rows beyond the table
    };
    for (const tlijn& l : buiten) {
        ttabel t = kruistabel();
        t.lijnen.push_back(l);
        t.samenvoegingen.push_back({2, 3, 5, 3});
#ifdef NDEBUG
        // Without assertions meten drops the bad records and the table measures like the good one.
        // With them the same call ends the process, which EXPECT_DEATH lets happen in a child.
        t.meten(VasteTabelmaat());
        EXPECT_EQ(t.kolombreedte, goed.kolombreedte);
        EXPECT_EQ(t.rijhoogte, goed.rijhoogte);
        EXPECT_EQ(t.cel(3, 2).uitlijning, uitlijningrechts) << "the group outside is not applied";
#else
        EXPECT_DEATH(t.meten(VasteTabelmaat()), "outside the table");
#endif
    }
}

TEST(Tabel, SortedGroupsRowByRowRightToLeft)
{
    ttabel t(4, 4);
    t.samenvoegingen = {{0, 2, 1, 2}, {0, 0, 1, 0}, {2, 0, 3, 0}, {0, 1, 0, 2}};
    t.sorteersamenvoegingen();
    std::vector<std::pair<int, int>> volgorde;
    for (const tsamenvoeging& g : t.samenvoegingen)
        volgorde.emplace_back(g.boven, g.links);
    EXPECT_EQ(volgorde, (std::vector<std::pair<int, int>>{{0, 2}, {0, 0}, {1, 0}, {2, 0}}));
}

TEST(Tabel, TextLinesJoinCellsWithTabs)
{
    ttabel t = kruistabel();
    t.naartekst();
    EXPECT_EQ(t.regels, (QStringList{"Smokes by gender", "\tGender\t\tTotal", "\tboy\tgirl\t",
                                     "Yes\t12\t7\t19", "No\t3\t100\t103"}));
    t.titel.clear();
    // The second call gives 5 lines again, the title line and 4 rows, so regels is rebuilt and not
    // added to.
    t.naartekst();
    EXPECT_EQ(t.regels.size(), 5);
    EXPECT_EQ(t.regels.front(), "") << "without a title the text still begins with an empty line";
}

} // namespace
