// The tree and the bar diagram of the table-and-tree tool: the nodes and their texts for both
// orders, node positions and diagram slots with fixed text measures, and a tree too wide for
// one bitmap.
#include <QImage>
#include <gtest/gtest.h>

#include "core/vastemaat.h"
#include "core/vars.h"
#include "descriptive/boomtabel.h"
#include "descriptive/vulmat.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Returns the 2 x 2 table from which the expected numbers below follow. Cells are addressed
// [row][column] from 1: Girl holds 200 and 250, Boy 300 and 400, under Gymnasium and Other school
// type. The margins are 500 and 650 by column, 450 and 700 by row, and 1150 in total.
tvulmat voorbeeld()
{
    tvulmat t(2, 2);
    t.maakvoorbeeld();
    return t;
}

// Every character 8 pixels wide, a line 14 high.
QFont tien()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    return f;
}

struct Knoop {
    QString label;
    long double telling;
    QString overgang; // on the branch into this node
};

// Compares the direct children of one node in order and does not descend, so deeper levels need
// their own call. ASSERT_EQ requires a void function and leaves it on a size difference, before
// the loop can index a child that is not there.
void verwacht(const tmybranch& ouder, const std::vector<Knoop>& kinderen)
{
    ASSERT_EQ(ouder.takken.size(), kinderen.size());
    for (std::size_t i = 0; i < kinderen.size(); ++i) {
        SCOPED_TRACE(kinderen[i].label.toStdString());
        EXPECT_EQ(ouder.takken[i]->label, kinderen[i].label);
        EXPECT_EQ(ouder.takken[i]->telling, kinderen[i].telling);
        EXPECT_EQ(overgangstekst(ouder, *ouder.takken[i]), kinderen[i].overgang);
    }
}

// A transition text is the child's share of its parent, a result text the leaf's share of the
// root. Girl under Gymnasium gives 200 / 500 = 40.00 % on the branch and 200 / 1150 = 17.39 % at
// the leaf.
TEST(Boomtabel, ExampleTreeByColumnsThenRows)
{
    const tvulmat t = voorbeeld();
    tboomtabel b;
    b.bouwboom(t);
    ASSERT_TRUE(b.wortel);
    EXPECT_EQ(b.wortel->label, "Total");
    EXPECT_EQ(b.wortel->telling, 1150);
    verwacht(*b.wortel, {{"Gymnasium", 500, " 43.48 %"}, {"Other school type", 650, " 56.52 %"}});
    verwacht(*b.wortel->takken[0], {{"Girl", 200, " 40.00 %"}, {"Boy", 300, " 60.00 %"}});
    verwacht(*b.wortel->takken[1], {{"Girl", 250, " 38.46 %"}, {"Boy", 400, " 61.54 %"}});
    QStringList resultaten;
    for (const auto& k : b.wortel->takken)
        for (const auto& l : k->takken)
            resultaten << resultaattekst(*l, *b.wortel);
    EXPECT_EQ(resultaten, (QStringList{"17.39 %", "26.09 %", "21.74 %", "34.78 %"}));
    EXPECT_EQ(knooplabeltekst(*b.wortel), "  Total  ");
    EXPECT_EQ(knooptellingtekst(*b.wortel), "  1150  ");
}

TEST(Boomtabel, ChangedOrderSplitsBySexFirst)
{
    const tvulmat t = voorbeeld();
    tboomtabel b;
    // The order is chosen before the tree is built. With 1 the rows make the first level, so the
    // cell of 200 now reads 200 / 450 = 44.44 % instead of 200 / 500.
    b.omgedraaid = 1;
    b.bouwboom(t);
    verwacht(*b.wortel, {{"Girl", 450, " 39.13 %"}, {"Boy", 700, " 60.87 %"}});
    verwacht(*b.wortel->takken[0], {{"Gymnasium", 200, " 44.44 %"}, {"Other school type", 250, " 55.56 %"}});
    verwacht(*b.wortel->takken[1], {{"Gymnasium", 300, " 42.86 %"}, {"Other school type", 400, " 57.14 %"}});
}

TEST(Boomtabel, EmptyNodesWriteNoPercentages)
{
    // A school without pupils: its branches carry no transition texts.
    tvulmat t = voorbeeld();
    // Clears column 1 in both rows. The margins are stored apart from the cells, so berekentotalen
    // must run before the tree is built; it brings this column to 0 and the total to 650.
    t.cellen[1][1] = t.cellen[2][1] = 0;
    t.berekentotalen();
    tboomtabel b;
    b.bouwboom(t);
    EXPECT_EQ(b.wortel->takken[0]->telling, 0);
    verwacht(*b.wortel->takken[0], {{"Girl", 0, ""}, {"Boy", 0, ""}});
    // The empty text depends on the parent's count, not on the child's: 0 of 650 is a real share
    // and reads 0.00 %, while 0 of 0 one level deeper has no value.
    EXPECT_EQ(overgangstekst(*b.wortel, *b.wortel->takken[0]), " 0.00 %");

    // A table without any count: every leaf reads "...".
    const tvulmat leeg(2, 3);
    b.bouwboom(leeg);
    ASSERT_EQ(b.wortel->takken.size(), 3u);
    for (const auto& k : b.wortel->takken) {
        EXPECT_EQ(overgangstekst(*b.wortel, *k), "");
        for (const auto& l : k->takken)
            EXPECT_EQ(resultaattekst(*l, *b.wortel), "...");
    }
}

TEST(Boomtabel, VulboomFollowsTypedCountsWithoutReshaping)
{
    tvulmat t = voorbeeld();
    tboomtabel b;
    b.bouwboom(t);
    const tmybranch* blad = b.wortel->takken[1]->takken[0].get();
    t.cellen[1][2] = 7;
    t.kolomlabels[2] = "Vocational";
    b.vulboom(t);
    EXPECT_EQ(b.wortel->takken[1]->takken[0].get(), blad);
    EXPECT_EQ(blad->telling, 7);
    EXPECT_EQ(b.wortel->takken[1]->label, "Vocational");
    // The cells of this column now add up to 7 + 400 = 407, but the node shows the margin stored
    // in the table, still 650 because berekentotalen has not run again.
    EXPECT_EQ(b.wortel->takken[1]->telling, 650); // margins are not recomputed
}

TEST(Boomtabel, SmallShapesDrawEveryBranch)
{
    // A single row or column gives nodes of one child: their branch and child are drawn like any
    // other. Tables without rows or columns (a file may hold one) draw the root alone.
    const QColor grijs(0x80, 0x80, 0x80);
    // R counts the rows, C the columns. For {0, 3} the tree checks expect three first-level nodes
    // without children; for {0, 0} the root has no children and the loops over them do nothing.
    for (const auto& [R, C] : std::vector<std::pair<int, int>>{{1, 2}, {2, 1}, {1, 1}, {0, 0}, {0, 3}}) {
        SCOPED_TRACE(std::to_string(R) + " x " + std::to_string(C));
        tvulmat t(R, C);
        for (int i = 1; i <= R; ++i)
            for (int j = 1; j <= C; ++j)
                t.cellen[i][j] = i + j;
        t.berekentotalen();
        tboomtabel b;
        b.resultaatpercentages = b.overgangspercentages = 1;
        b.bouwboom(t);
        QImage beeld;
        b.maakplaatje(beeld, 600, kleinfont);
        ASSERT_EQ(b.wortel->takken.size(), std::size_t(C));
        for (const auto& k : b.wortel->takken) {
            ASSERT_EQ(k->takken.size(), std::size_t(R));
            // xpos is the middle of a node and ypos its top, so this point lies two pixels inside
            // the left edge at half the height, where the grey of the box must show.
            for (const auto& l : k->takken)
                EXPECT_EQ(beeld.pixelColor(int(l->xpos - b.knoopbreedte / 2 + 2), int(l->ypos + b.knoophoogte / 2)), grijs);
        }
        const tboomdiagram d = boomdiagramindeling(t, false, true, QSize(500, 300), 12, tien(), test::VasteMaat());
        EXPECT_EQ(d.groepen.size(), std::size_t(C));
    }
}

struct Plaatsing {
    const char* naam;
    std::int64_t beschikbaar;
    std::int64_t breedte;
    std::int64_t wortelx;
    std::vector<std::int64_t> eerste; // x of the first level
    std::vector<std::int64_t> bladeren;
};

// Labels at most 17 characters ("Other school type"): node width 17 x 8 + 2 x 16 = 168, node
// height 14 x 7 div 2 = 49, slot 168 + 16 = 184, four leaves need 736 pixels.
class BoomPlaatsing : public ::testing::TestWithParam<Plaatsing> {};

// The 16 pixels of space in a slot come before its node: the middle of the first leaf is 16 + 168
// / 2 = 100, and the next ones follow at steps of 184. A wider box shifts them by half the spare
// room, (1000 - 736) / 2 = 132, so 100 becomes 232.
TEST_P(BoomPlaatsing, NodesFollowTheSlotsOfTheLeaves)
{
    const Plaatsing& p = GetParam();
    const tvulmat t = voorbeeld();
    tboomtabel b;
    b.bouwboom(t);
    // plaatsboom hands back the size of the whole tree through these two and returns the size of
    // the picture. They agree in both cases here; ManyLeavesStayWithinTheCap has a tree wider than
    // its picture.
    std::int64_t breedte = 0, hoogte = 0;
    const QSize beeld = b.plaatsboom(p.beschikbaar, tien(), test::VasteMaat(), &breedte, &hoogte);
    EXPECT_EQ(b.knoopbreedte, 168);
    EXPECT_EQ(b.knoophoogte, 49);
    EXPECT_EQ(b.teksthoogte, 14);
    EXPECT_EQ(breedte, p.breedte);
    EXPECT_EQ(hoogte, 490);
    EXPECT_EQ(beeld, QSize(int(p.breedte), 490));
    EXPECT_EQ(b.wortel->xpos, p.wortelx);
    EXPECT_EQ(b.wortel->ypos, 70);
    std::vector<std::int64_t> eerste, bladeren;
    for (const auto& k : b.wortel->takken) {
        eerste.push_back(k->xpos);
        EXPECT_EQ(k->ypos, 196);
        for (const auto& l : k->takken) {
            bladeren.push_back(l->xpos);
            EXPECT_EQ(l->ypos, 343);
        }
    }
    // A first-level node stands 8 pixels to the right of the middle of its leaves: in the narrow
    // box the leaves at 100 and 284 have their middle at 192, the node is at 200. The root is at
    // half the width.
    EXPECT_EQ(eerste, p.eerste);
    EXPECT_EQ(bladeren, p.bladeren);
}

// A test name suffix may hold letters, digits and underscores, so the descriptions are mapped to
// Narrow or Wide. Suffixes must also differ: a third case that does not start with "narrow" would
// be a second Wide.
INSTANTIATE_TEST_SUITE_P(
    Breedtes, BoomPlaatsing,
    ::testing::Values(Plaatsing{"wide box, margin 132", 1000, 1000, 500, {332, 700}, {232, 416, 600, 784}},
                      Plaatsing{"narrow box, the tree scrolls", 500, 736, 368, {200, 568}, {100, 284, 468, 652}}),
    [](const auto& info) { return std::string(info.param.naam).substr(0, 6) == "narrow" ? "Narrow" : "Wide"; });

TEST(Boomtabel, ManyLeavesStayWithinTheCap)
{
    // 300 x 300 leaves of slot 8 x 4 + 2 x 16 + 16 = 80 pixels: 7.2 million pixels of tree.
    tvulmat t(300, 300);
    // (i * j) % 7 is 0 whenever i or j is a multiple of 7, so column 7, for instance, is empty
    // throughout and the large tree also meets nodes without percentages.
    for (int i = 1; i <= 300; ++i)
        for (int j = 1; j <= 300; ++j)
            t.cellen[i][j] = (i * j) % 7;
    t.berekentotalen();
    tboomtabel b;
    b.overgangspercentages = b.resultaatpercentages = 1;
    b.bouwboom(t);
    QImage beeld;
    b.maakplaatje(beeld, 800, kleinfont);
    EXPECT_EQ(beeld.width(), boommaximum);
    EXPECT_LE(beeld.height(), boommaximum);
    const tmybranch& laatste = *b.wortel->takken.back()->takken.back();
    EXPECT_GT(laatste.xpos, 1000000); // placed, beyond the picture
    // The first leaf lies inside and is drawn: its box is grey.
    const tmybranch& eerste = *b.wortel->takken.front()->takken.front();
    EXPECT_EQ(beeld.pixelColor(int(eerste.xpos - b.knoopbreedte / 2 + 2), int(eerste.ypos + b.knoophoogte / 2)),
              QColor(0x80, 0x80, 0x80));
}

struct Diagram {
    const char* naam;
    bool omgedraaid;
    bool percentages;
    QStringList groepen;
    QStringList legenda;
    std::vector<std::vector<long double>> waarden; // per group
};

class BoomDiagram : public ::testing::TestWithParam<Diagram> {};

TEST_P(BoomDiagram, BarsMatchTheTableAndTheAxisHoldsThem)
{
    const Diagram& p = GetParam();
    const tvulmat t = voorbeeld();
    const int th = 14;
    const tboomdiagram d = boomdiagramindeling(t, p.omgedraaid, p.percentages, QSize(700, 400), th, tien(), test::VasteMaat());
    EXPECT_EQ(d.titel, p.percentages ? "Percentages" : "Counts");
    // The axis leaves five text lines free below it and three above. With lines of 14 pixels it
    // runs from 42 to 330, so 288 pixels stand for asmaximum.
    EXPECT_EQ(d.asonder, 400 - 5 * th);
    EXPECT_EQ(d.asboven, 3 * th);
    ASSERT_EQ(d.groepen.size(), std::size_t(p.groepen.size()));
    long double grootste = 0;
    for (std::size_t g = 0; g < d.groepen.size(); ++g) {
        EXPECT_EQ(d.groepen[g].naam, p.groepen[int(g)]);
        ASSERT_EQ(d.groepen[g].staven.size(), p.waarden[g].size());
        long double som = 0;
        for (std::size_t j = 0; j < p.waarden[g].size(); ++j) {
            const tboomstaaf& s = d.groepen[g].staven[j];
            EXPECT_NEAR(double(s.waarde), double(p.waarden[g][j]), 0.005);
            EXPECT_EQ(s.kleur, int(j + 1));
            // Height on the axis scale, rounded to whole pixels.
            const double hoogte = double(s.waarde) * (d.asonder - d.asboven) / double(d.asmaximum);
            EXPECT_NEAR(s.vak.height(), hoogte, 0.5 + 1e-9);
            // QRect::bottom() is top + height - 1, the last row inside the box. Adding 1 gives the
            // edge that must meet the axis at 330, whatever the height of the bar.
            EXPECT_EQ(s.vak.bottom() + 1, d.asonder);
            som += s.waarde;
            grootste = std::max(grootste, s.waarde);
        }
        if (p.percentages) {
            EXPECT_NEAR(double(som), 100.0, 1e-9);
        }
    }
    EXPECT_GE(d.asmaximum, grootste);
    EXPECT_NEAR(double(d.grootste), double(grootste), 1e-9);
    ASSERT_EQ(d.legenda.size(), std::size_t(p.legenda.size()));
    for (std::size_t j = 0; j < d.legenda.size(); ++j)
        EXPECT_EQ(d.legenda[j].naam, p.legenda[int(j)]);
    // Grid lines at every tick, the top one at the axis maximum.
    ASSERT_EQ(std::ssize(d.rasterlijnen), d.intervallen);
    EXPECT_EQ(d.rasterlijnen.back(), d.asboven);
}

// The changed order transposes the table, and the percentages are then taken of the new groups:
// 200 / 450 = 44.4444. The names become test name suffixes unchanged, so they must be unique and
// free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Soorten, BoomDiagram,
    ::testing::Values(
        Diagram{"Counts", false, false, {"Gymnasium", "Other school type"}, {"Girl", "Boy"}, {{200, 300}, {250, 400}}},
        Diagram{"Percentages", false, true, {"Gymnasium", "Other school type"}, {"Girl", "Boy"},
                {{40, 60}, {38.4615, 61.5385}}},
        Diagram{"ChangedOrder", true, false, {"Girl", "Boy"}, {"Gymnasium", "Other school type"}, {{200, 250}, {300, 400}}},
        Diagram{"ChangedOrderPercentages", true, true, {"Girl", "Boy"}, {"Gymnasium", "Other school type"},
                {{44.4444, 55.5556}, {42.8571, 57.1429}}}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(BoomDiagramSlots, NarrowBoxesNarrowTheBarsAndWideOnesCentreThem)
{
    const tvulmat t = voorbeeld();
    const int th = 14;
    for (const int breedte : {200, 900}) {
        SCOPED_TRACE(breedte);
        const tboomdiagram d = boomdiagramindeling(t, false, false, QSize(breedte, 400), th, tien(), test::VasteMaat());
        const int A = breedte - d.asx;
        EXPECT_EQ(d.aantalslots, 2 * 2 + 2 + 1);
        // A bar is at most three text lines wide, 42 pixels. In the box of 200 the 7 slots get at
        // most 200 / 7 = 28 pixels each, even before asx is taken off.
        EXPECT_EQ(d.staafbreedte, std::min(3 * th, A / d.aantalslots));
        if (breedte == 900) {
            EXPECT_EQ(d.staafbreedte, 3 * th);
        } else {
            EXPECT_LT(d.staafbreedte, 3 * th);
        }
        const int b = d.staafbreedte;
        // One slot before the first bar, one after each group, all slots centred in the box.
        EXPECT_EQ(d.groepen[0].staven[0].vak.left(), d.x0);
        EXPECT_EQ(d.groepen[1].staven[0].vak.left(), d.x0 + 3 * b);
        // links and rechts are the unused pixels on either side of the 7 slots. An odd remainder
        // cannot be halved, so they may differ by 1.
        const int links = d.x0 - b - d.asx, rechts = breedte - (d.x0 - b + d.aantalslots * b);
        EXPECT_LE(std::abs(links - rechts), 1);
        EXPECT_LE(d.groepen[1].staven[1].vak.right(), d.lijnrechts);
        EXPECT_LE(d.lijnrechts, breedte);
        EXPECT_EQ(d.lijnlinks, d.x0 - b / 2);
    }
}

TEST(BoomDiagramSlots, ManyGroupsStillFitAndLegendColoursRepeat)
{
    // Five groups of two bars: more groups than bars plus one need their own slots.
    tvulmat t(14, 5);
    for (int i = 1; i <= 14; ++i)
        for (int j = 1; j <= 5; ++j)
            t.cellen[i][j] = i + j;
    t.berekentotalen();
    const tboomdiagram d = boomdiagramindeling(t, false, false, QSize(2000, 600), 10, tien(), test::VasteMaat());
    // Fourteen rows make fourteen bars in each of the five groups: 70 bars, 5 gaps after the
    // groups and one slot in front make 76.
    EXPECT_EQ(d.aantalslots, 14 * 5 + 5 + 1);
    EXPECT_LE(d.groepen.back().staven.back().vak.right(), d.lijnrechts);
    ASSERT_EQ(d.legenda.size(), 14u);
    // Twelve colours numbered from 1 repeat: index 11 gives 12, index 12 gives 1 again. The bars
    // follow the same cycle, so a bar keeps the colour of its legend entry.
    EXPECT_EQ(d.legenda[11].kleur, 12);
    EXPECT_EQ(d.legenda[12].kleur, 1);
    EXPECT_EQ(d.legenda[13].kleur, 2);
    EXPECT_EQ(d.groepen[0].staven[12].kleur, 1);
}

TEST(BoomDiagramSlots, PercentagesOfAnEmptyGroupDrawNoBar)
{
    tvulmat t = voorbeeld();
    t.cellen[1][1] = t.cellen[2][1] = 0;
    t.berekentotalen();
    const tboomdiagram d = boomdiagramindeling(t, false, true, QSize(700, 400), 14, tien(), test::VasteMaat());
    // The group total is 0, so there is no percentage to draw. The bars stay in the list and are
    // marked invisible, which keeps the indices the same as in a filled table.
    EXPECT_FALSE(d.groepen[0].staven[0].zichtbaar);
    EXPECT_FALSE(d.groepen[0].staven[1].zichtbaar);
    EXPECT_TRUE(d.groepen[1].staven[0].zichtbaar);

    // A table without counts still has an axis to draw on.
    const tvulmat leeg(2, 2);
    const tboomdiagram z = boomdiagramindeling(leeg, false, false, QSize(700, 400), 14, tien(), test::VasteMaat());
    // A bar's height is its value divided by asmaximum, so a maximum of 0 would leave the height
    // undefined.
    EXPECT_GT(z.asmaximum, 0);
    EXPECT_EQ(z.groepen[0].staven[0].vak.height(), 0);
}

} // namespace
