// The contingency table built from the fixture grid: every header, value, span, line and
// alignment read from the table without painting.
#include <gtest/gtest.h>
#include <algorithm>

#include "frekfixture.h"
#include "probability/kruistabel.h"

namespace pm {
namespace {

using test::raster;
using test::vasteraster;

// Owns the grid and the table of one test together, so a reference taken from *b.tabel stays valid
// as long as the Gebouwd lives.
struct Gebouwd {
    std::unique_ptr<tfrektabel> rooster;
    std::unique_ptr<ttabel> tabel;
    tteltkubus kubus{};
};

// Takes over the grid, lets bouwkruistabel lay out the table for the given row and column
// characteristics, then has vulkruistabel put in the figures for the view weergave. With both
// lists empty no table comes back, so filling is skipped and tabel stays null; a caller must not
// dereference it then.
Gebouwd bouw(std::unique_ptr<tfrektabel> g, std::vector<int> rijen, std::vector<int> kolommen, int weergave = 0)
{
    Gebouwd b;
    b.rooster = std::move(g);
    b.tabel = bouwkruistabel(*b.rooster, rijen, kolommen);
    if (b.tabel)
        vulkruistabel(*b.tabel, *b.rooster, weergave, b.kubus);
    return b;
}

QStringList rij(const ttabel& t, int r)
{
    QStringList l;
    for (int k = 0; k < t.aantalkolommen(); ++k)
        l << t.cel(r, k).tekst;
    return l;
}

// Looks only for presence: extra lines and their order do not matter, but all six fields must
// match. The four numbers are column, row, column, row, so {1, 0, 1, 4, lijnlinks, lijndun} is the
// left edge of column 1 from row 0 to row 4.
bool heeftlijn(const ttabel& t, tlijn l)
{
    return std::any_of(t.lijnen.begin(), t.lijnen.end(), [&](const tlijn& x) {
        return x.a == l.a && x.b == l.b && x.c == l.c && x.d == l.d && x.soort == l.soort && x.stijl == l.stijl;
    });
}

TEST(KruisTabel, ColourByCrossInCounts)
{
    auto b = bouw(vasteraster(), {kenmerkkleur}, {kenmerkkruis});
    const ttabel& t = *b.tabel;
    // The sizes are asserted, not expected, because the cel calls below go up to row 4 and column
    // 3.
    ASSERT_EQ(t.aantalrijen(), 5);
    ASSERT_EQ(t.aantalkolommen(), 4);
    EXPECT_EQ(rij(t, 0), (QStringList{"", "Cross", "No cross", "Total"}));
    EXPECT_EQ(rij(t, 1), (QStringList{"Blue", "2", "1", "3"}));
    EXPECT_EQ(rij(t, 2), (QStringList{"Green", "1", "1", "2"}));
    EXPECT_EQ(rij(t, 3), (QStringList{"White", "1", "1", "2"}));
    EXPECT_EQ(rij(t, 4), (QStringList{"Total", "4", "3", "7"}));
    EXPECT_EQ(t.dikkepen, 2);
    EXPECT_EQ(t.dunnepen, 1);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(t.cel(r, 0).uitlijning, uitlijninglinks);
        for (int k = 1; k < 4; ++k)
            EXPECT_EQ(t.cel(r, k).uitlijning, uitlijningrechts);
    }
    // Column edges, the header line, row edges and the two total lines, all thin and solid.
    EXPECT_TRUE(heeftlijn(t, {1, 0, 1, 4, lijnlinks, lijndun}));
    EXPECT_TRUE(heeftlijn(t, {2, 0, 2, 4, lijnlinks, lijndun}));
    EXPECT_TRUE(heeftlijn(t, {0, 1, 3, 1, lijnboven, lijndun}));
    EXPECT_TRUE(heeftlijn(t, {3, 0, 3, 4, lijnlinks, lijndun}));
    EXPECT_TRUE(heeftlijn(t, {0, 4, 3, 4, lijnboven, lijndun}));
    EXPECT_TRUE(t.samenvoegingen.empty());
    // Puts the lines not named above through the table's own check as well.
    for (const auto& l : t.lijnen)
        EXPECT_TRUE(t.geldig(l));
}

TEST(KruisTabel, Percentages)
{
    struct Geval {
        int weergave;
        int r, k;
        const char* verwacht;
    } gevallen[] = {
        {weergaverijprocenten, 1, 1, "66.67 %"},     {weergaverijprocenten, 1, 2, "33.33 %"},
        {weergaverijprocenten, 1, 3, "100.00 %"},    {weergavekolomprocenten, 1, 1, "50.00 %"},
        {weergavetotaalprocenten, 1, 1, "28.57 %"},  {weergavetotaalprocenten, 4, 3, "100.00 %"},
    };
    for (const auto& g : gevallen) {
        // The view takes effect while filling, so each case builds a new table. Blue holds 2 and
        // 1, total 3: 2 of 3 is 66.67 % of its row. The Cross column holds 4, so the same cell is
        // 50.00 % there, and 28.57 % of the 7 cells in the whole table.
        auto b = bouw(vasteraster(), {kenmerkkleur}, {kenmerkkruis}, g.weergave);
        EXPECT_EQ(b.tabel->cel(g.r, g.k).tekst, g.verwacht) << g.weergave << " " << g.r << "," << g.k;
    }
    // The data cells of the total percentages make 100 % of the cells in use.
    auto b = bouw(vasteraster(), {kenmerkkleur}, {kenmerkkruis}, weergavetotaalprocenten);
    // Each text is rounded to two decimals on its own, so the sum is not exactly 100: one cell of
    // 2 and five of 1 out of 7 give 28.57 + 5 x 14.29 = 100.02. The tolerance below leaves room
    // for that.
    double som = 0;
    for (int r = 1; r <= 3; ++r)
        for (int k = 1; k <= 2; ++k)
            som += b.tabel->cel(r, k).tekst.chopped(2).toDouble();
    EXPECT_NEAR(som, 100.0, 0.02);
}

TEST(KruisTabel, CircleAndCrossInRowsColourInColumns)
{
    auto b = bouw(vasteraster(), {kenmerkcirkel, kenmerkkruis}, {kenmerkkleur});
    const ttabel& t = *b.tabel;
    // One header row, two times two combinations and a total row; the columns are two label
    // columns, three colours and a total.
    ASSERT_EQ(t.aantalrijen(), 1 + 4 + 1);
    ASSERT_EQ(t.aantalkolommen(), 2 + 3 + 1);
    EXPECT_EQ(rij(t, 0), (QStringList{"", "", "Blue", "Green", "White", "Total"}));
    EXPECT_EQ(rij(t, 1), (QStringList{"Circle", "Cross", "1", "1", "0", "2"}));
    // The outer label stands only in the first row of its group, so this second Circle row begins
    // with an empty text.
    EXPECT_EQ(rij(t, 2), (QStringList{"", "No cross", "0", "1", "0", "1"}));
    EXPECT_EQ(rij(t, 3), (QStringList{"No circle", "Cross", "1", "0", "1", "2"}));
    EXPECT_EQ(rij(t, 5), (QStringList{"Total", "", "3", "2", "2", "7"}));
    // The inner level's lines start at column 1, the left edges of columns 1 and 2.
    EXPECT_TRUE(heeftlijn(t, {1, 2, 5, 2, lijnboven, lijndun}));
    // Row 3 starts the "No circle" group, so this line also crosses column 0; the one above row 2
    // only parts the inner level.
    EXPECT_TRUE(heeftlijn(t, {0, 3, 5, 3, lijnboven, lijndun}));
    EXPECT_TRUE(heeftlijn(t, {1, 0, 1, 5, lijnlinks, lijndun}));
    EXPECT_TRUE(heeftlijn(t, {2, 0, 2, 5, lijnlinks, lijndun}));
    EXPECT_EQ(t.cel(1, 1).uitlijning, uitlijninglinks) << "a header column inside the row levels keeps the default";
    EXPECT_EQ(t.cel(1, 2).uitlijning, uitlijningrechts);
}

TEST(KruisTabel, TwoColumnLevelsSpanTheirGroups)
{
    auto b = bouw(vasteraster(), {}, {kenmerkkleur, kenmerkcirkel}, weergaverijprocenten);
    const ttabel& t = *b.tabel;
    ASSERT_EQ(t.aantalkolommen(), 1 + 6 + 1);
    // Two header rows for the two levels and a single data row. Without a row characteristic there
    // is no total row.
    ASSERT_EQ(t.aantalrijen(), 2 + 1);
    EXPECT_EQ(rij(t, 0), (QStringList{"", "Blue", "", "Green", "", "White", "", "Total"}));
    EXPECT_EQ(rij(t, 1), (QStringList{"", "Circle", "No circle", "Circle", "No circle", "Circle", "No circle", ""}));
    ASSERT_EQ(t.samenvoegingen.size(), 3u);
    for (int a = 0; a < 3; ++a) {
        // Each colour covers its two circle columns in header row 0: columns 1 to 2, 3 to 4 and 5
        // to 6.
        EXPECT_EQ(t.samenvoegingen[static_cast<std::size_t>(a)].links, 1 + 2 * a);
        EXPECT_EQ(t.samenvoegingen[static_cast<std::size_t>(a)].rechts, 2 + 2 * a);
        EXPECT_EQ(t.samenvoegingen[static_cast<std::size_t>(a)].boven, 0);
    }
    // The label of the single data row stays "Count" even though this view shows percentages.
    EXPECT_EQ(t.cel(2, 0).tekst, "Count");
    EXPECT_EQ(t.cel(2, 7).tekst, "100.00 %");
    EXPECT_EQ(t.cel(2, 1).tekst, "14.29 %"); // Blue with a circle: 1 of 7
    // Column 2 begins inside the Blue group, so its line starts below the merged header, at row 1.
    // Column 3 begins the Green group and gets a line from row 0.
    EXPECT_TRUE(heeftlijn(t, {2, 1, 2, 2, lijnlinks, lijndun}));
    EXPECT_TRUE(heeftlijn(t, {3, 0, 3, 2, lijnlinks, lijndun}));
}

TEST(KruisTabel, ThreeColumnLevelsWithColourThird)
{
    auto b = bouw(vasteraster(), {}, {kenmerkcirkel, kenmerkkruis, kenmerkkleur});
    const ttabel& t = *b.tabel;
    ASSERT_EQ(t.aantalkolommen(), 1 + 12 + 1);
    EXPECT_EQ(t.cel(2, 1).tekst, "Blue");
    // The innermost level repeats every three columns, so Blue returns in column 4, where "No
    // cross" begins under the first circle value.
    EXPECT_EQ(t.cel(2, 4).tekst, "Blue");
    EXPECT_EQ(t.cel(1, 4).tekst, "No cross");
    // Two merged headers on the top level and four on the middle one; the innermost level has
    // nothing to merge.
    EXPECT_EQ(t.samenvoegingen.size(), 2u + 4u);
}

TEST(KruisTabel, OnlyARowCharacteristic)
{
    auto b = bouw(vasteraster(), {kenmerkkleur}, {});
    const ttabel& t = *b.tabel;
    // Without a column characteristic one "Count" column takes the figures, and no total column is
    // added.
    ASSERT_EQ(t.aantalkolommen(), 2);
    ASSERT_EQ(t.aantalrijen(), 1 + 3 + 1);
    EXPECT_EQ(t.cel(0, 1).tekst, "Count");
    EXPECT_EQ(rij(t, 1), (QStringList{"Blue", "3"}));
    EXPECT_EQ(rij(t, 4), (QStringList{"Total", "7"}));

    EXPECT_EQ(bouw(vasteraster(), {}, {}).tabel, nullptr);
}

TEST(KruisTabel, ZeroRowTotalReadsDot)
{
    // None of the three cells has neither circle nor cross, so row 4 has a total of 0 and a row
    // percentage would divide by it. The count view shows "0" there, the percentage view a dot.
    auto b = bouw(raster(1, 3, {1, 2, 3}), {kenmerkcirkel, kenmerkkruis}, {}, weergaverijprocenten);
    const ttabel& t = *b.tabel;
    EXPECT_EQ(t.cel(4, 1).tekst, "No cross");
    auto c = bouw(raster(1, 3, {1, 2, 3}), {kenmerkcirkel, kenmerkkruis}, {});
    EXPECT_EQ(c.tabel->cel(4, 2).tekst, "0");
    EXPECT_EQ(t.cel(4, 2).tekst, ".");
}

TEST(KruisTabel, TwoColoursShiftToTheFront)
{
    auto b = bouw(raster(1, 3, {8, 0, 1}), {kenmerkkleur}, {kenmerkkruis});
    const ttabel& t = *b.tabel;
    // Blue does not occur in this grid, so it gets no row and White moves up to row 2: header, two
    // colours and total make 4. The second grid leaves out Green in the same way, now in the
    // columns.
    ASSERT_EQ(t.aantalrijen(), 4);
    EXPECT_EQ(rij(t, 1), (QStringList{"Green", "0", "1", "1"}));
    EXPECT_EQ(rij(t, 2), (QStringList{"White", "1", "1", "2"}));
    auto c = bouw(raster(1, 3, {4, 0, 1}), {}, {kenmerkkleur});
    EXPECT_EQ(rij(*c.tabel, 0), (QStringList{"", "Blue", "White", "Total"}));
    EXPECT_EQ(rij(*c.tabel, 1), (QStringList{"Count", "1", "2", "3"}));
}

} // namespace
} // namespace pm
