// Numbering the pure strategies of a game tree: the information sets in breadth-first order, the
// mixed radix of strategies and profiles, decoding into chosen branches, and the names.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "benoemdespellen.h"

namespace pm {
namespace {

using test::knoop;
using test::Spel;
using test::takken;
using test::uitbetaal;
using test::verbind;

// Checks how a game tree becomes numbered pure strategies. For each player the numbering collects
// the information sets, one radix weight per set and a strategy count, and the players get weights
// that split one profile number into a strategy each. Decoding writes the chosen branches into the
// nodes, encoding reads them back, and names are spelled from the branch names. Tests that change
// the tree call strategieenmaken again before they look at counts or weights. The last tests cover
// starred names and profiles applied to a single subgame.
std::vector<std::int32_t> v(std::initializer_list<std::int32_t> l) { return l; }

// Player 1 chooses L or R; after L Player 2 chooses u or d; after u Player 1 chooses l or r.
struct Irrelevant {
    Spel s;
    Irrelevant() { test::irrelevant(s); }
    // Index 0 is chance, 1 and 2 are the players, the same order as the profile weights.
    tspeler& p(int i) { return *s.g->spelers[i]; }
};

TEST(PureStrategies, TheIrrelevantChoiceGame)
{
    Irrelevant x;
    tgamesboom& g = *x.s.g;
    tgamestak& u = knoop(g, {"L", "u"});
    EXPECT_EQ(u.speler, g.spelers[1].get()) << "after the last player comes Player 1";
    const tspeler& p1 = x.p(1);
    ASSERT_EQ(p1.infosets.size(), 2u);
    EXPECT_EQ(p1.infosets[0], g.wortel.get());
    EXPECT_EQ(p1.infosets[1], &u);
    EXPECT_EQ(p1.laatsteinfoset, 1);
    EXPECT_EQ(p1.keuzeaantallen, v({2, 2}));
    // A set's weight is the product of the choice counts after it: 2 for the root, 1 for the last
    // set. The strategy number is the sum of choice times weight.
    EXPECT_EQ(p1.radixgewichten, v({2, 1}));
    EXPECT_EQ(p1.strategieaantal, 4);
    EXPECT_EQ(u.infosetnummer, 1);
    // Set numbers count per player, so Player 2's first set is 0 as well; a leaf has -1.
    EXPECT_EQ(knoop(g, {"L"}).infosetnummer, 0);
    EXPECT_EQ(knoop(g, {"R"}).infosetnummer, -1);

    const char* namen1[] = {"Ll", "Lr", "Rl", "Rr"};
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(x.p(1).strategienaam(s), QLatin1String(namen1[s])) << s;
    EXPECT_EQ(x.p(2).strategienaam(0), "u");
    EXPECT_EQ(x.p(2).strategienaam(1), "d");
    EXPECT_EQ(x.p(2).strategieaantal, 2);
    // Chance has no node here and still counts as one strategy, the empty choice, so that products
    // over the players stay right.
    EXPECT_EQ(x.p(0).strategieaantal, 1);
    EXPECT_EQ(x.p(0).laatsteinfoset, -1);

    // A player's profile weight is the product of the strategy counts of the players after it: 1
    // for Player 2, 2 for Player 1 and 4 x 2 = 8 for chance.
    const std::int32_t gewichten[] = {8, 2, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(x.p(i).profielgewicht, gewichten[i]) << i;
        EXPECT_EQ(x.p(i).index, i);
    }

    // 5 div 2 = 2 is Player 1's strategy and 5 mod 2 = 1 is Player 2's; strategy 2 then splits
    // over the weights 2 and 1 into the choices 1 and 0.
    g.profielinstellen(5);
    EXPECT_EQ(x.p(1).keuzes, v({1, 0}));
    EXPECT_EQ(x.p(1).strategienaamvan(x.p(1).keuzes), "Rl");
    EXPECT_EQ(x.p(2).strategienaamvan(x.p(2).keuzes), "d");
    EXPECT_EQ(x.p(1).strategienaamvan({0, 1, 1}), "Lr") << "choices beyond the sets are not named";
    // Fewer choices than sets give a shorter name.
    EXPECT_EQ(x.p(1).strategienaamvan({1}), "R");
    EXPECT_EQ(g.wortel->gekozentak, 1);
    EXPECT_EQ(knoop(g, {"L"}).gekozentak, 1);
    EXPECT_EQ(u.gekozentak, 0);
    EXPECT_EQ(x.p(1).strategienummer(), 2);
    EXPECT_EQ(x.p(1).huidigestrategie, 2);
    EXPECT_EQ(x.p(2).strategienummer(), 1);

    // Every strategy decodes and encodes back to itself.
    for (int s = 0; s < 4; ++s) {
        x.p(1).strategieinstellen(s);
        EXPECT_EQ(x.p(1).strategienummer(), s);
    }

    g.wortel->markeren(true);
    x.p(1).strategieinstellen(3);
    x.p(1).keuzesmarkeren();
    EXPECT_TRUE(knoop(g, {"R"}).gekozen);
    // Marks do not depend on the branch above: r is marked as the choice at u although L, which
    // leads there, is not chosen.
    EXPECT_TRUE(knoop(g, {"L", "u", "r"}).gekozen);
    EXPECT_FALSE(knoop(g, {"L"}).gekozen);
}

TEST(PureStrategies, TheExampleGame)
{
    Spel s(false);
    tgamesboom& g = *s.g;
    // A stale index must be overwritten when the numbering is built.
    g.spelers[0]->index = 7;
    g.strategieenmaken();
    EXPECT_EQ(g.spelers[0]->index, 0);
    const tspeler& p1 = *g.spelers[1];
    EXPECT_EQ(p1.strategieaantal, 32);
    EXPECT_EQ(p1.radixgewichten, v({16, 8, 4, 2, 1}));
    // Breadth-first puts the root first, then the nodes two moves down from left to right, so the
    // set after A, 1 is number 1 and the one after B, 2 is number 4.
    EXPECT_EQ(p1.infosets[1], &knoop(g, {"A", "1"}));
    EXPECT_EQ(p1.infosets[4], &knoop(g, {"B", "2"}));
    EXPECT_EQ(g.spelers[2]->strategieaantal, 4);
    EXPECT_EQ(g.spelers[0]->strategieaantal, 1);
    EXPECT_EQ(g.spelers[0]->profielgewicht, 128);
    EXPECT_EQ(g.spelers[1]->profielgewicht, 4);
    EXPECT_EQ(g.spelers[2]->profielgewicht, 1);
    EXPECT_EQ(g.spelers[1]->strategienaam(0), "Aaaaa");
    EXPECT_EQ(g.spelers[1]->strategienaam(31), "Bbbbb");
    // 21 = 16 + 4 + 1, so the first, third and fifth sets take their second branch.
    EXPECT_EQ(g.spelers[1]->strategienaam(21), "Babab");
    EXPECT_FALSE(g.strategieenteveel);

    // Joining Player 2's nodes: one set, two strategies.
    verbind({&knoop(g, {"A"}), &knoop(g, {"B"})});
    g.strategieenmaken();
    EXPECT_EQ(g.spelers[2]->strategieaantal, 2);
    EXPECT_EQ(g.spelers[2]->infosets.size(), 1u);
    EXPECT_EQ(knoop(g, {"B"}).infosetnummer, 0);
    // Player 2's count fell from 4 to 2, so the weights before it halve: 4 to 2 and 128 to 64.
    EXPECT_EQ(g.spelers[1]->profielgewicht, 2);
    EXPECT_EQ(g.spelers[0]->profielgewicht, 64);

    // Decoding sets the representative; the partners follow when the choices are marked.
    g.profielinstellen(1);
    EXPECT_EQ(knoop(g, {"A"}).gekozentak, 1);
    g.wortel->markeren(true);
    g.spelers[2]->keuzesmarkeren();
    EXPECT_TRUE(knoop(g, {"B", "2"}).gekozen);
    EXPECT_FALSE(knoop(g, {"B", "1"}).gekozen);
}

TEST(PureStrategies, ASimultaneousGame)
{
    Spel s;
    tgamestak& w = takken(s.wortel(), {"C", "D"});
    takken(*w.kinderen[0], {"c", "d"});
    takken(*w.kinderen[1], {"c", "d"});
    s.wortel().koppelen();
    s.g->strategieenmaken();
    EXPECT_EQ(s.g->spelers[2]->strategieaantal, 4);
    EXPECT_EQ(s.g->spelers[1]->profielgewicht, 4);
    // Before the join Player 2 can answer C and D differently, 2 x 2 strategies; in one set the
    // answer is the same for both.
    verbind({w.kinderen[0].get(), w.kinderen[1].get()});
    s.g->strategieenmaken();
    EXPECT_EQ(s.g->spelers[2]->strategieaantal, 2);
    EXPECT_EQ(s.g->spelers[1]->profielgewicht, 2);
    EXPECT_EQ(s.g->spelers[2]->strategienaam(1), "d");
}

TEST(PureStrategies, ASingleBranchIsNoInformationSetAndChanceCounts)
{
    Spel s;
    tgamestak& w = takken(s.wortel(), {"only"});
    tgamestak& k = takken(*w.kinderen[0], {"h", "t", "e"});
    test::zetspeler(k, 0);
    s.wortel().koppelen();
    s.g->strategieenmaken();
    // With one branch there is nothing to choose, so the node gets no set and adds no letter to
    // the name.
    EXPECT_EQ(w.infosetnummer, -1);
    EXPECT_EQ(s.g->spelers[1]->strategieaantal, 1);
    EXPECT_EQ(s.g->spelers[1]->laatsteinfoset, -1);
    EXPECT_EQ(s.g->spelers[0]->strategieaantal, 3);
    EXPECT_EQ(s.g->spelers[0]->strategienaam(2), "e");
    EXPECT_EQ(s.g->spelers[0]->profielgewicht, 1);
    EXPECT_EQ(s.g->spelers[1]->strategienaam(0), "");
}

// A comb of Player 1 nodes: each has "x" (on down the comb) and "y" (a leaf).
void kam(tgamestak& w, int sets)
{
    // Player 1 has to be set on each node, since by default the turn would pass on; each step down
    // adds one set with two choices.
    tgamestak* t = &w;
    for (int i = 0; i < sets; ++i) {
        takken(*t, {"x", "y"});
        test::zetspeler(*t, 1);
        t = t->kinderen[0].get();
    }
}

TEST(PureStrategies, CountsBeyondInt32AreReportedNotWrapped)
{
    // Each set doubles the count. 30 sets give 2^30, which fits; 31 give 2^31, one more than the
    // largest int32, so the count and the chance weight become 0. The first set's weight is only
    // 2^30 and is still stored.
    const struct {
        int sets;
        bool teveel;
        std::int32_t aantal; // 0: cannot be numbered
        std::int32_t kansgewicht;
        std::int32_t eerstegewicht;
    } gevallen[] = {
        {30, false, 1 << 30, 1 << 30, 1 << 29},
        {31, true, 0, 0, 1 << 30},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.sets);
        Spel s;
        kam(s.wortel(), c.sets);
        s.wortel().koppelen();
        s.g->strategieenmaken();
        const tspeler& p1 = *s.g->spelers[1];
        EXPECT_EQ(s.g->strategieenteveel, c.teveel);
        EXPECT_EQ(p1.strategieaantal, c.aantal);
        EXPECT_EQ(p1.infosets.size(), static_cast<std::size_t>(c.sets));
        EXPECT_EQ(p1.radixgewichten[0], c.eerstegewicht);
        EXPECT_EQ(s.g->spelers[0]->profielgewicht, c.kansgewicht);
        EXPECT_EQ(s.g->spelers[1]->profielgewicht, 1);
        EXPECT_EQ(s.g->spelers[2]->strategieaantal, 1);
        EXPECT_EQ(p1.radixgewichten.back(), 1);
    }
}

TEST(PureStrategies, ReducedNamesShowAStarWhereTheMaskHasTheBit)
{
    Irrelevant x;
    tspeler& p1 = x.p(1);
    // Masks are indexed by strategy number, and bit i stands for set i. List position 1 is
    // strategy 2, "Rl", with mask 2, so the second set gets the star; position 2 is strategy 3
    // with both bits set.
    p1.maskers = {0, 0, 2, 3};
    p1.strategielijst1 = {0, 2, 3};
    EXPECT_EQ(p1.strategienaamster(0), "Ll");
    EXPECT_EQ(p1.strategienaamster(1), "R*");
    EXPECT_EQ(p1.strategienaamster(2), "**");
    EXPECT_THROW(p1.strategienaamster(3), RangeError);
    p1.maskers = {3};
    EXPECT_EQ(p1.strategienaamster(2), "Rr") << "a strategy without a mask shows every branch";
}

TEST(PureStrategies, ASelectedProfileIsAppliedOnlyInsideTheSubgame)
{
    Irrelevant x;
    tgamesboom& g = *x.s.g;
    tgamestak& l = knoop(g, {"L"});
    tgamestak& u = knoop(g, {"L", "u"});
    u.deelspelwortel = true;
    l.deelspelwortel = true;
    // Profile 7: Player 1 "Rr", Player 2 "d".
    l.profielen = {0, 7};
    // The stepper's position picks the entry of profielen to apply, here 7 and not 0.
    l.stapper.positie = 1;
    g.wortel->gekozentak = 0;
    u.gekozentak = 0;
    g.profieltoepassen(l);
    EXPECT_EQ(l.gekozentak, 1) << "Player 2's choice inside the subgame";
    EXPECT_EQ(u.gekozentak, 0) << "a nested subgame keeps its own";
    // Player 1's "Rr" would choose R at the root, but the root lies above the subgame.
    EXPECT_EQ(g.wortel->gekozentak, 0) << "outside the subgame";

    g.profieltoepassen(u);
    EXPECT_EQ(u.gekozentak, 0) << "no profiles: nothing";
    u.profielen = {7};
    u.stapper.positie = 0;
    g.profieltoepassen(u);
    EXPECT_EQ(u.gekozentak, 1);
    EXPECT_EQ(g.wortel->gekozentak, 0);
}

} // namespace
} // namespace pm
