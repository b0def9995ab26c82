// The trees of the combinatorics window as geometry: the level-by-level drawing of the counting
// animation must reach the same nodes as the whole tree, in level order, within its budget.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/slim.h"
#include "games/slimboom.h"

using namespace pm;

namespace {

// The pointers refer into the given vector and keep its order. They are valid only as long as that
// vector lives and is not changed.
std::vector<const tknoop*> leavesOf(const std::vector<tknoop>& nodes)
{
    std::vector<const tknoop*> out;
    for (const tknoop& k : nodes)
        if (k.blad) out.push_back(&k);
    return out;
}

} // namespace

// Both drawings must hold T nodes, of which N are leaves. For the permutations of 3 that is 3 + 6
// + 6 = 15 nodes and 6 leaves; for 3 with repetition and length 2 it is 3 + 9 = 12 and 9.
TEST(CountingTree, LevelsInFullMatchTheWholeTree)
{
    const tboommaat m{100, 20};
    struct Row {
        const char* name;
        int n, k;
        bool repetition;
    } rows[] = {{"permutations of 3", 3, 3, false}, {"3 with repetition, length 2", 3, 2, true},
                {"variations 4 out of 2", 4, 2, false}, {"one object, long sequence", 1, 20, true}};
    for (const Row& r : rows) {
        const trijtjestelling t = berekenrijtjes(r.n, r.k, r.repetition);
        const theleboom whole = tekentak(r.n, r.k, r.repetition, m, t.N, 10);
        // The budget is exactly the number of nodes, so af also shows that drawing the last node
        // does not count as running out.
        const tboomlaag levels = tekenlagen(r.n, r.k, r.repetition, m, t.N, m.W / 2 + 5, t.T, 10);
        EXPECT_TRUE(levels.af) << r.name;
        EXPECT_EQ(static_cast<std::int64_t>(whole.knopen.size()), t.T) << r.name;
        EXPECT_EQ(static_cast<std::int64_t>(levels.knopen.size()), t.T) << r.name;
        const auto a = leavesOf(whole.knopen);
        const auto b = leavesOf(levels.knopen);
        // An ASSERT, because the loop below uses one index for both lists.
        ASSERT_EQ(a.size(), b.size()) << r.name;
        ASSERT_EQ(static_cast<int>(whole.paden.size()), t.N) << r.name;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Only the heights are compared, not the horizontal positions.
            EXPECT_EQ(a[i]->plek.y(), b[i]->plek.y()) << r.name << " leaf " << i;
            EXPECT_EQ(b[i]->pad, whole.paden[i]) << r.name << " leaf " << i;
            EXPECT_EQ(b[i]->label, QString::number(static_cast<int>(i) + 1)) << r.name;
            if (!r.repetition) {
                auto p = b[i]->pad;
                // Sorting brings equal objects side by side, where adjacent_find sees them. The
                // path is copied first because its own order matters.
                std::sort(p.begin(), p.end());
                EXPECT_EQ(std::adjacent_find(p.begin(), p.end()), p.end()) << r.name << ": an object twice";
            }
        }
        EXPECT_TRUE(std::is_sorted(levels.knopen.begin(), levels.knopen.end(),
                                   [](const tknoop& x, const tknoop& y) { return x.niveau < y.niveau; }))
            << r.name;
    }
    const theleboom three = tekentak(3, 3, false, m, 6, 10);
    EXPECT_EQ(three.paden, (std::vector<std::vector<std::int32_t>>{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}));
}

// Three nodes fill level 1, so a budget of 4 leaves room for just the first child of the first
// node, with path {0, 0}. A budget of 0 draws nothing.
TEST(CountingTree, BudgetStopsInsideALevel)
{
    const tboommaat m{100, 20};
    const tboomlaag l = tekenlagen(3, 2, true, m, 9, 55, 4, 10);
    EXPECT_FALSE(l.af);
    EXPECT_EQ(l.teller, 5) << "the node past the budget is counted, not drawn";
    ASSERT_EQ(l.knopen.size(), 4u);
    EXPECT_EQ(l.knopen[3].niveau, 2);
    EXPECT_EQ(l.knopen[3].pad, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(l.knopen[3].van, l.knopen[0].plek) << "a line from its parent";
    EXPECT_EQ(l.bladteller, 2);
    EXPECT_TRUE(tekenlagen(3, 2, true, m, 9, 55, 0, 10).knopen.empty());
}

TEST(CountingTree, GroupsInLexicographicOrderAndLeafLookup)
{
    const auto groups = allegroepen(4, 3);
    EXPECT_EQ(groups, (std::vector<std::vector<std::int32_t>>{{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}}));
    // The order of the objects in the path does not matter: {3, 0, 1} is group {0, 1, 3}, at index
    // 1.
    EXPECT_EQ(zoeknummertak(groups, {3, 0, 1}), 1);
    EXPECT_EQ(zoeknummertak(groups, {2, 3, 1}), 3);
    EXPECT_EQ(allegroepen(5, 5).size(), 1u);
    EXPECT_EQ(allegroepen(6, 1).size(), 6u);
    const tgroeptelling t = telgroepen(4, 3);
    // 4 * 3 * 2 = 24 ordered choices, divided by the 3 * 2 * 1 = 6 orders of each group, leaves 4
    // groups. T adds up the nodes of the three levels.
    EXPECT_EQ(t.V, 24);
    EXPECT_EQ(t.C, 4);
    EXPECT_EQ(t.T, 4 + 12 + 24);
    EXPECT_EQ(t.teller, "4 * 3 * 2");
    EXPECT_EQ(t.noemer, "3 * 2 * 1");
    EXPECT_EQ(geefkleur({1, 3}, 2, 1), 2);
}

// Without repetition and k > n the product reaches 0 and stops there: no negative factors, and
// the count is a plain 0, never "-0".
TEST(CountingTree, LongerThanTheObjectsWithoutRepetitionEndsAtTheFactorZero)
{
    // For n = 2 the third factor is already 0, so k = 3 and k = 4 give the same text. With n = 0
    // the first factor ends the product.
    struct Row {
        int n, k;
        const char* calculation;
    } rows[] = {{2, 3, "Calculation  2 * 1 * 0 = 0"}, {2, 4, "Calculation  2 * 1 * 0 = 0"},
                {3, 9, "Calculation  3 * 2 * 1 * 0 = 0"}, {0, 2, "Calculation  0 = 0"}};
    for (const Row& r : rows) {
        const trijtjestelling t = berekenrijtjes(r.n, r.k, false);
        EXPECT_EQ(t.berekening, r.calculation) << r.n << " " << r.k;
        EXPECT_EQ(t.eerste, "There are 0 sequences without repetitions possible") << r.n << " " << r.k;
        EXPECT_EQ(t.N, 0);
        EXPECT_EQ(t.notatie, "");
    }
}
