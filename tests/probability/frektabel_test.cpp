// The frequency grid model: counting, editing, sorting, the frequency tree and the names of the
// contingency table's categories, on the fixture of frekfixture.h.
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "frekfixture.h"

namespace pm {
namespace {

using test::raster;
using test::vasteraster;

// cel takes the column first and the row second, so k runs down a column before it moves right:
// with 2 rows, k = 5 is column 5 / 2 = 2, row 5 % 2 = 1. raster fills in the same order, so the
// result can be compared directly with a list of codes given to it.
std::vector<int> lineair(const tfrektabel& t)
{
    std::vector<int> v;
    for (int k = 0; k < t.rijen * t.kolommen; ++k)
        v.push_back(t.cel(k / t.rijen, k % t.rijen));
    return v;
}

TEST(FrekTabel, Counting)
{
    // A code is a sum: 1 for a cross, 2 for a circle, 4 for Blue, 8 for Green, 16 for excluded,
    // and White is 0. The last cell, 24 = 16 + 8, must raise only the excluded count and the count
    // of all cells, which is why Green stays at 2 and code 8 at 0.
    auto t = vasteraster();
    struct Rij {
        const char* naam;
        std::int32_t waarde, verwacht;
    } rijen[] = {
        {"cells in use", t->ingebruik, 7},   {"excluded", t->uitgesloten, 1},  {"all cells", t->allecellen, 8},
        {"blue", t->blauwaantal, 3},         {"green", t->groenaantal, 2},     {"white", t->witaantal, 2},
        {"cross", t->kruisaantal, 4},        {"circle", t->cirkelaantal, 3},   {"colours", t->kleurenaanwezig, 3},
        {"total", t->totaal, 7},             {"code 7", t->codeaantallen[7], 1}, {"code 11", t->codeaantallen[11], 1},
        {"code 8 (excluded)", t->codeaantallen[8], 0},
    };
    for (const auto& r : rijen)
        EXPECT_EQ(r.waarde, r.verwacht) << r.naam;
    EXPECT_TRUE(t->kleurvarieert);
    EXPECT_TRUE(t->cirkelvarieert);
    EXPECT_TRUE(t->kruisvarieert);

    // A circle on every cell in use but not on the excluded one still varies.
    auto c = raster(1, 3, {2, 6, 16});
    EXPECT_TRUE(c->cirkelvarieert);
}

// A colour tool replaces the colour, lifts the exclusion and keeps cross and circle: White on 26 =
// 16 + 8 + 2 leaves 2. Tools 1, 2 and 16 flip their own bit and leave the others, so 24 becomes 26
// under tool 2 and 26 becomes 10 under tool 16. A value that is no single tool, such as 3 = 1 + 2,
// must leave the cell alone.
TEST(FrekTabel, EditingTools)
{
    struct Rij {
        const char* naam;
        int code, tool, verwacht;
    } rijen[] = {
        {"Green on 7", 7, 8, 11},
        {"circle on excluded 24", 24, 2, 26},
        {"excluded on 26", 26, 16, 10},
        {"White on 26 lifts exclusion", 26, 0, 2},
        {"Blue on excluded Green with a cross", 25, 4, 5},
        {"excluded on excluded Green with a cross", 25, 16, 9},
        {"tool 3 does nothing", 7, 3, 7},
        {"tool 32 does nothing", 7, 32, 7},
    };
    for (const auto& r : rijen) {
        auto t = raster(1, 1, {r.code});
        t->bewerkgebied(0, 0, 0, 0, r.tool);
        EXPECT_EQ(t->cel(0, 0), r.verwacht) << r.naam;
    }

    // Columns and rows outside the grid are skipped, the rest is painted.
    auto t = vasteraster();
    // The arguments are first column, first row, last column, last row and tool. Tool 1 flips the
    // cross of all eight cells, the excluded one included: 24 becomes 25.
    t->bewerkgebied(-5, -3, 10, 10, 1);
    EXPECT_EQ(lineair(*t), (std::vector<int>{4, 5, 11, 10, 1, 0, 6, 25}));
    auto leeg = vasteraster();
    leeg->bewerkgebied(3, 0, 2, 1, 8); // empty range
    leeg->bewerkgebied(4, 0, 9, 1, 8); // wholly right of the grid
    EXPECT_EQ(lineair(*leeg), lineair(*vasteraster()));
}

// The order is Blue, Green, White; within a colour a circle comes before none, and then a cross
// before none. Exclusion outranks colour, so the excluded Blue 20 ends up behind the White 0.
TEST(FrekTabel, Sorting)
{
    auto t = vasteraster();
    t->sorteer();
    EXPECT_EQ(lineair(*t), (std::vector<int>{7, 5, 4, 11, 10, 1, 0, 24}));
    // White, Blue with cross, Green, excluded Blue, Blue, Green with circle.
    auto u = raster(2, 3, {0, 5, 8, 20, 4, 10});
    u->sorteer();
    EXPECT_EQ(lineair(*u), (std::vector<int>{5, 4, 10, 8, 0, 20}));
    // nieuw is not called here, so sorteer also has to return normally on a table that was never
    // given a size.
    auto leeg = std::make_unique<tfrektabel>();
    leeg->sorteer();
}

// Every branch in building order.
void verzamel(const tbranch& t, std::vector<const tbranch*>& uit)
{
    // A slot in kinderen can be null. A parent is stored before its children and t itself is left
    // out, the same order in which FullTree expects the editors to be numbered.
    for (const auto& k : t.kinderen)
        if (k) {
            uit.push_back(k.get());
            verzamel(*k, uit);
        }
}

// Stands in for the name editors of a window: it claims to have editors 1 to 30 and records which
// were hidden and which tag each one got. The calls that place, fill or show an editor are
// ignored.
struct Editors : tnaameditors {
    std::map<int, int> tags;
    std::vector<int> verborgen;
    int aantal = 30;
    bool bestaat(std::int32_t n) const override { return n >= 1 && n <= aantal; }
    void verberg(std::int32_t n) override { verborgen.push_back(n); }
    void zettag(std::int32_t n, std::int32_t tag) override { tags[n] = tag; }
    void plaats(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void vul(std::int32_t, const QString&) override {}
    void toon(std::int32_t) override {}
};

TEST(FrekTabel, FullTree)
{
    auto t = vasteraster();
    Editors e;
    t->editors = &e;
    t->zetvolgorde();
    EXPECT_EQ(t->volgorde[0], volgordekleur);
    EXPECT_EQ(t->volgorde[1], volgordecirkel);
    EXPECT_EQ(t->volgorde[2], volgordekruis);
    EXPECT_EQ(t->volgorde[3], volgordeeinde);
    t->telbladeren();
    // Three colours, times circle or not, times cross or not: 3 * 2 * 2 = 12.
    EXPECT_EQ(t->bladeren, 12);
    t->maakboom();
    t->telboom();
    // Depth counts from zero, so three levels below the root give 2; the tree with one level in
    // SmallTrees gives 0.
    EXPECT_EQ(t->boomdiepte, 2);
    EXPECT_EQ(e.verborgen.size(), 30u);
    std::vector<const tbranch*> takken;
    verzamel(*t->wortel, takken);
    // 3 colours + 6 circle branches + 12 cross branches = 21; the root is not among them and gets
    // no number in this check.
    ASSERT_EQ(takken.size(), 21u);
    for (std::size_t i = 0; i < takken.size(); ++i) {
        EXPECT_EQ(takken[i]->editor, static_cast<int>(i + 1));
        EXPECT_EQ(e.tags.at(static_cast<int>(i + 1)), takken[i]->tag);
    }
    EXPECT_EQ(t->wortel->naam, "Total");
    EXPECT_EQ(t->wortel->aantal, 7);
    const auto& w = *t->wortel;
    EXPECT_EQ(w.kinderen[0]->naam, "Blue");
    EXPECT_EQ(w.kinderen[0]->aantal, 3);
    EXPECT_EQ(w.kinderen[1]->naam, "Green");
    EXPECT_EQ(w.kinderen[1]->aantal, 2);
    EXPECT_EQ(w.kinderen[2]->naam, "White");
    EXPECT_EQ(w.kinderen[2]->aantal, 2);
    const auto& blauw = *w.kinderen[0];
    EXPECT_EQ(blauw.kinderen[0]->naam, "Circle");
    EXPECT_EQ(blauw.kinderen[0]->aantal, 1);
    // Of the three blue cells only 7 has a circle; 5 and 4 make up the 2 under "No circle".
    EXPECT_EQ(blauw.kinderen[0]->tag, catcirkel);
    EXPECT_EQ(blauw.kinderen[1]->naam, "No circle");
    EXPECT_EQ(blauw.kinderen[1]->aantal, 2);
    EXPECT_EQ(blauw.kinderen[1]->tag, catgeencirkel);
    EXPECT_EQ(blauw.kinderen[0]->kinderen[0]->naam, "Cross");
    EXPECT_EQ(blauw.kinderen[0]->kinderen[0]->aantal, 1); // 7

    // Building again replaces the tree.
    t->maakboom();
    // The pointers collected earlier, and w and blauw, belong to the tree that was just replaced,
    // so they must not be followed any more.
    takken.clear();
    verzamel(*t->wortel, takken);
    EXPECT_EQ(takken.size(), 21u);
    // e is declared after t and so is destroyed first; clearing the pointer keeps t from holding
    // the address of a dead object.
    t->editors = nullptr;
}

TEST(FrekTabel, SmallTrees)
{
    // One colour, some crosses.
    auto a = raster(1, 3, {4, 5, 5});
    // The order must be set before the leaves are counted and the tree is built, since both depend
    // on which features vary. Only the cross does here, so it moves up to the first place.
    a->zetvolgorde();
    a->telbladeren();
    a->maakboom();
    EXPECT_EQ(a->volgorde[0], volgordekruis);
    EXPECT_EQ(a->volgorde[1], volgordeeinde);
    EXPECT_EQ(a->bladeren, 2);
    EXPECT_EQ(a->boomdiepte, 0);

    // All excluded.
    auto b = raster(2, 1, {16, 21});
    EXPECT_EQ(b->ingebruik, 0);
    EXPECT_EQ(b->totaal, 0);
    // The second cell, 21 = 16 + 4 + 1, is Blue with a cross and differs from the first, yet being
    // excluded it may not count for anything or make a feature vary.
    EXPECT_EQ(b->blauwaantal + b->groenaantal + b->witaantal + b->kruisaantal + b->cirkelaantal, 0);
    EXPECT_FALSE(b->kleurvarieert || b->cirkelvarieert || b->kruisvarieert);
    b->zetvolgorde();
    EXPECT_EQ(b->volgorde[0], volgordeeinde);
    // 7 is an arbitrary mark that shows whether maakboom writes the depth.
    b->boomdiepte = 7;
    b->maakboom();
    EXPECT_EQ(b->wortel->aantalkinderen(), 0);
    EXPECT_EQ(b->boomdiepte, 7); // unchanged without children

    // Blue absent.
    auto c = raster(1, 3, {8, 0, 1});
    c->zetvolgorde();
    c->maakboom();
    c->telboom();
    ASSERT_EQ(c->wortel->aantalkinderen(), 2);
    EXPECT_EQ(c->wortel->kinderen[0]->naam, "Green");
    EXPECT_EQ(c->wortel->kinderen[0]->aantal, 1);
    EXPECT_EQ(c->wortel->kinderen[1]->naam, "White");
    EXPECT_EQ(c->wortel->kinderen[1]->aantal, 2);
    // Colour categories are numbered over the colours present, so without Blue number 0 is Green.
    // Circle and cross keep both names even when the grid, as here, holds no circle at all.
    EXPECT_EQ(c->categorienaam(kenmerkkleur, 0), "Green");
    EXPECT_EQ(c->categorienaam(kenmerkkleur, 1), "White");
    EXPECT_EQ(c->categorienaam(kenmerkcirkel, 1), "No circle");
    EXPECT_EQ(c->categorienaam(kenmerkkruis, 0), "Cross");
}

// Feature 1 has three categories in this grid, 2 and 3 have two each, and -1 leaves a place empty.
// The table's rows are the column levels for the headings, the product of the row categories and a
// total: {2, 3} against {1} gives 1 + 2 * 2 + 1 = 6. A side without features still takes one level
// and one line of counts, but gets no total.
TEST(FrekTabel, ContingencyLayout)
{
    auto t = vasteraster();
    struct Rij {
        std::array<int, 3> r, k;
        int rijen, kolommen, rn, kn;
        bool totrij, totkol;
    } rijen[] = {
        {{1, -1, -1}, {3, -1, -1}, 1 + 3 + 1, 1 + 2 + 1, 1, 1, true, true},
        {{2, 3, -1}, {1, -1, -1}, 1 + 4 + 1, 2 + 3 + 1, 2, 1, true, true},
        {{1, 2, 3}, {-1, -1, -1}, 1 + 12 + 1, 3 + 1, 3, 1, true, false},
        {{-1, -1, -1}, {1, 2, -1}, 2 + 1, 1 + 6 + 1, 1, 2, false, true},
    };
    for (const auto& r : rijen) {
        t->zetrijen(r.r[0], r.r[1], r.r[2]);
        t->zetkolommen(r.k[0], r.k[1], r.k[2]);
        t->maakindeling();
        EXPECT_EQ(t->tabelrijen, r.rijen);
        EXPECT_EQ(t->tabelkolommen, r.kolommen);
        EXPECT_EQ(t->rijniveaus, r.rn);
        EXPECT_EQ(t->kolomniveaus, r.kn);
        EXPECT_EQ(t->totaalrij, r.totrij);
        EXPECT_EQ(t->totaalkolom, r.totkol);
    }
}

} // namespace
} // namespace pm
