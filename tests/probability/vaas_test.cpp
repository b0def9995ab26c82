/*
 * Builds urn trees from a few settings and compares their nodes, texts and refusals with values
 * worked out by hand. An urn goes through bouw, which sets the counts, draws and modes and then
 * calls maakboom; the tests read the resulting takken directly or look nodes up by path or level.
 * In the split tree a node stands for one order of draws, in the combined tree for one
 * composition, so paths meet there. A changed draw count needs a new maakboom, while breuken can
 * be switched on a built tree because the texts follow it when asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "vaasfixture.h"

namespace pm::test {
namespace {

TEST(Vaas, NewModelIsTheSplitTreeOfThreeDrawsFromThreeRedAndFourGreen)
{
    auto v = bouw({3, 4, 3});
    tvaas standaard;
    EXPECT_EQ(standaard.aantal1, 3);
    EXPECT_EQ(standaard.aantal2, 4);
    EXPECT_EQ(standaard.trekkingen, 3);
    EXPECT_TRUE(standaard.terugleggen);
    EXPECT_FALSE(standaard.samen);
    EXPECT_EQ(standaard.kleur1, QColor(255, 0, 0));
    EXPECT_EQ(standaard.kleur2, QColor(0, 128, 0));
    EXPECT_TRUE(v->goed);
    // Three draws with both colours always present: 1 + 2 + 4 + 8 nodes.
    EXPECT_EQ(v->takken.size(), 15u);
    // Half of the 14 pixels that VaasMaat gives as the height of a text.
    EXPECT_EQ(v->halfhoogte, 7);
}

// The expected fractions are keyed by path, with the empty path for the root. The map sorts its
// keys, so the order of the nodes has to be checked apart from it.
struct SplitGeval {
    const char* naam;
    bool terug;
    std::map<QString, QString> breuken;
};

// Without replacement the second draw is from four balls: RG is 2/5 * 3/4 = 6/20 = 3/10. With
// replacement it is 2/5 * 3/5 = 6/25.
TEST(Vaas, SplitTreeGivesEveryPathItsExactFractionInPreOrder)
{
    const SplitGeval gevallen[] = {
        {"met terugleggen", true,
         {{"", "1/1"}, {"R", "2/5"}, {"RR", "4/25"}, {"RG", "6/25"}, {"G", "3/5"}, {"GR", "6/25"}, {"GG", "9/25"}}},
        {"zonder terugleggen", false,
         {{"", "1/1"}, {"R", "2/5"}, {"RR", "1/10"}, {"RG", "3/10"}, {"G", "3/5"}, {"GR", "3/10"}, {"GG", "3/10"}}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto v = bouw({2, 3, 2, g.terug});
        ASSERT_TRUE(v->goed);
        QStringList paden;
        for (const auto& k : v->takken)
            paden << k->pad;
        // A parent comes before its children and colour 1 before colour 2. The leading comma is
        // the root's empty path.
        EXPECT_EQ(paden.join(','), QStringLiteral(",R,RR,RG,G,GR,GG"));
        for (const auto& [pad, breuk] : g.breuken) {
            const tedge& k = knoop(*v, pad);
            // The name is qualified because the loop variable breuk hides the helper function.
            EXPECT_EQ(test::breuk(k), breuk) << pad.toStdString();
            EXPECT_NEAR(static_cast<double>(k.kans), static_cast<double>(k.teller) / k.noemer, 1e-15);
        }
        // The child's urn has one ball less of the drawn colour without replacement.
        const tedge& gr = knoop(*v, "GR");
        EXPECT_EQ(gr.aantal1, g.terug ? 2 : 1);
        EXPECT_EQ(gr.aantal2, g.terug ? 3 : 2);
        EXPECT_EQ(gr.totaal, gr.aantal1 + gr.aantal2);
    }
}

TEST(Vaas, BranchTextsAreNotReducedAndNodeTextsAre)
{
    auto v = bouw({2, 3, 2, false});
    v->breuken = true;
    const tedge& g = knoop(*v, "G");
    // After a green ball the urn holds two of each colour, so both branches read 2/4 and not 1/2.
    // The node GR below multiplies 3/5 by 2/4 and does reduce the 6/20 to 3/10.
    EXPECT_EQ(g.taktekst(1), "2/4");
    EXPECT_EQ(g.taktekst(2), "2/4");
    EXPECT_EQ(knoop(*v, "GR").kanstekst(), "3/10");
    EXPECT_EQ(v->takken.front()->kanstekst(), "1");

    // Percentages: no blank before "%" on a colour-1 branch, a blank on a colour-2 branch.
    v->breuken = false;
    const tedge& wortel = *v->takken.front();
    EXPECT_EQ(wortel.taktekst(1), "40.0%");
    EXPECT_EQ(wortel.taktekst(2), "60.0 %");
    EXPECT_EQ(knoop(*v, "R").kanstekst(), "40.0 %");
    EXPECT_EQ(wortel.kanstekst(), "100.0 %");
}

struct SamenGeval {
    const char* naam;
    int trekkingen;
    bool terug;
    std::vector<QString> laatste;
};

// Two draws without replacement give the middle node 3/10 for RG plus 3/10 for GR, so 3/5. With
// three draws there are only three end nodes, because three red balls cannot come from an urn with
// two.
TEST(Vaas, CombinedTreeSumsThePathsOfOneCompositionFromTopToBottom)
{
    const SamenGeval gevallen[] = {
        {"2 trekkingen met", 2, true, {"4/25", "12/25", "9/25"}},
        {"2 trekkingen zonder", 2, false, {"1/10", "3/5", "3/10"}},
        {"3 trekkingen zonder", 3, false, {"3/10", "3/5", "1/10"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto v = bouw({2, 3, g.trekkingen, g.terug, true});
        ASSERT_TRUE(v->goed);
        const auto rij = niveau(*v, g.trekkingen);
        ASSERT_EQ(rij.size(), g.laatste.size());
        for (std::size_t i = 0; i < rij.size(); ++i) {
            EXPECT_EQ(breuk(*rij[i]), g.laatste[i]) << i;
            // plaats counts from 0 at the top of its level, and niveau sorts by it.
            EXPECT_EQ(rij[i]->plaats, static_cast<int>(i));
        }
        // The middle node of level 2 is reached from both nodes of level 1.
        const auto een = niveau(*v, 1);
        ASSERT_EQ(een.size(), 2u);
        EXPECT_EQ(een[0]->tak2, een[1]->tak1);
        // Two null pointers would pass the comparison above, so the shared child must also exist.
        EXPECT_NE(een[0]->tak2, nullptr);
    }
}

// A negative knopen means that the count is not checked in that row.
struct TelGeval {
    const char* naam;
    Urn urn;
    std::int64_t knopen;
    const char* boodschap; // empty: built
};

// The count stops at 201 when a tree is too large: seven draws with replacement would need 255
// nodes. Without replacement used-up colours thin the levels, so 2 and 3 balls give 1 + 2 + 4 + 7
// = 14 nodes for three draws. The combined tree has at most one node more on each level, so 18
// draws need 19 * 20 / 2 = 190 and 19 draws would need 210.
TEST(Vaas, NodeCountsAndRefusals)
{
    const TelGeval gevallen[] = {
        {"split zonder, 3", {2, 3, 3, false}, 14, ""},
        {"split zonder, 4", {2, 3, 4, false}, 24, ""},
        {"split zonder, 5", {2, 3, 5, false}, 34, ""},
        {"split zonder, 6: te veel ballen", {2, 3, 6, false}, 34, "You take too many balls from the urn"},
        {"split met, 6", {3, 4, 6}, 127, ""},
        {"split met, 7", {3, 4, 7}, 201, "Too many branches"},
        {"split met, 8", {2, 3, 8}, 201, "Too many branches"},
        {"samen zonder, 5", {2, 3, 5, false, true}, 12, ""},
        {"samen met, 18", {3, 4, 18, true, true}, 190, ""},
        {"samen met, 19", {3, 4, 19, true, true}, 201, "Too many branches"},
        {"zonder, 7 van 7", {3, 4, 7, false}, 125, ""},
        {"zonder, 8 van 7", {3, 4, 8, false}, 125, "You take too many balls from the urn"},
        // Both refusals apply: the size comes first.
        {"beide", {10, 10, 25, false}, 201, "Too many branches"},
        {"samen zonder, te diep", {15, 15, 60, false, true}, 201, "Too many branches"},
        // Deep draws from an empty urn: one node, then too many balls; the count stays cheap.
        {"leeg, diep", {0, 0, 2000000000, false, true}, -1, "You take too many balls from the urn"},
        {"leeg, diep, split", {0, 0, 2000000000, false}, 1, "You take too many balls from the urn"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto v = bouw(g.urn);
        const QString boodschap = QString::fromUtf8(g.boodschap);
        if (g.knopen >= 0) {
            EXPECT_EQ(v->aantalknopen(), g.knopen);
        }
        EXPECT_EQ(v->goed, boodschap.isEmpty());
        EXPECT_EQ(v->boodschap, boodschap);
        if (v->goed) {
            // Only an accepted build has to match the count; after a refusal takken does not hold
            // the tree that was counted.
            EXPECT_EQ(static_cast<std::int64_t>(v->takken.size()), g.knopen);
        }
    }
}

TEST(Vaas, RefusedBuildKeepsTheOldNodesUntilTheNextAcceptedChange)
{
    auto v = bouw({2, 3, 5, false});
    ASSERT_EQ(v->takken.size(), 34u);
    // A plain pointer kept for comparison: the same address after the refusal shows that the old
    // root was neither freed nor rebuilt.
    const tedge* wortel = v->takken.front().get();
    v->trekkingen = 6;
    v->maakboom();
    EXPECT_FALSE(v->goed);
    EXPECT_EQ(v->boodschap, "You take too many balls from the urn");
    EXPECT_EQ(v->takken.size(), 34u);
    EXPECT_EQ(v->takken.front().get(), wortel);

    v->trekkingen = 4;
    v->maakboom();
    EXPECT_TRUE(v->goed);
    EXPECT_TRUE(v->boodschap.isEmpty());
    EXPECT_EQ(v->takken.size(), 24u);
}

TEST(Vaas, AnUrnWithoutColourOneGrowsAChainOfColourTwoInTheSplitTree)
{
    auto v = bouw({0, 4, 3});
    ASSERT_TRUE(v->goed);
    // The root and one node for each of the three draws. A colour the urn lacks gets no branch
    // here, and every draw has chance 4/4.
    ASSERT_EQ(v->takken.size(), 4u);
    for (const auto& k : v->takken) {
        EXPECT_EQ(k->aantal1, 0);
        EXPECT_EQ(k->aantal2, 4);
        EXPECT_EQ(k->tak1, nullptr);
        EXPECT_EQ(breuk(*k), "1/1");
    }
    EXPECT_EQ(v->takken.back()->pad, "GGG");
}

TEST(Vaas, AnUrnWithoutColourOneKeepsItsZeroNodesInTheCombinedTree)
{
    auto v = bouw({0, 4, 2, true, true});
    ASSERT_TRUE(v->goed);
    ASSERT_EQ(v->takken.size(), 6u);
    int nullen = 0;
    for (const auto& k : v->takken) {
        if (k->getrokken1 == 0)
            continue;
        // Counts the nodes that would need a ball of colour 1: one on level 1 and two on level 2,
        // out of 1 + 2 + 3. They exist with probability 0.
        ++nullen;
        EXPECT_EQ(k->kans, 0);
        for (bool breuken : {true, false}) {
            v->breuken = breuken;
            EXPECT_EQ(k->kanstekst(), "0");
        }
    }
    EXPECT_EQ(nullen, 3);
    const tedge& wortel = *v->takken.front();
    v->breuken = true;
    // A branch without balls reads "0" and not "0/4", while the certain branch keeps its unreduced
    // 4/4.
    EXPECT_EQ(wortel.taktekst(1), "0");
    EXPECT_EQ(wortel.taktekst(2), "4/4");
    v->breuken = false;
    EXPECT_EQ(wortel.taktekst(1), "0.0%");
    EXPECT_EQ(niveau(*v, 2).back()->kanstekst(), "100.0 %");
}

TEST(Vaas, FractionsBeyondSixtyFourBitsKeepTheirExtendedProbability)
{
    auto v = bouw({4999, 5000, 6});
    ASSERT_TRUE(v->goed);
    for (const auto& k : v->takken)
        EXPECT_EQ(k->breukpast, k->niveau <= 4) << k->pad.toStdString();
    const tedge& rrrr = knoop(*v, "RRRR");
    // The LL on the first factor makes the whole product 64 bits wide; as int it would overflow.
    EXPECT_EQ(rrrr.teller, 4999LL * 4999 * 4999 * 4999);
    EXPECT_EQ(rrrr.noemer, 9999LL * 9999 * 9999 * 9999);

    const tedge& r6 = knoop(*v, "RRRRRR");
    const long double verwacht = std::pow(4999.0L / 9999.0L, 6);
    EXPECT_NEAR(static_cast<double>(r6.kans), static_cast<double>(verwacht), 1e-15);
    v->breuken = true;
    // Once the fraction no longer fits, the text falls back to six decimals although breuken is
    // on.
    EXPECT_EQ(r6.kanstekst(), "0.015616");
    v->breuken = false;
    EXPECT_EQ(r6.kanstekst(), "1.6 %");
}

// Every level of a tree holds probability 1 in all: a check on the exact and the extended sums.
TEST(Vaas, EveryLevelAddsUpToOne)
{
    // Mixes small urns with exact fractions, large ones that outgrow 64 bits, and one with a
    // single red ball, in both tree forms and with and without replacement.
    const Urn urnen[] = {
        {3, 4, 6},           {2, 3, 5, false},          {3, 4, 18, true, true}, {7, 5, 9, false, true},
        {4999, 5000, 6},     {4999, 5000, 18, true, true}, {4999, 5000, 12, false, true},
        {1, 5000, 10, false, true},
    };
    for (const auto& u : urnen) {
        SCOPED_TRACE(testing::Message() << u.rood << "/" << u.groen << " d" << u.trekkingen << " t" << u.terug
                                        << " s" << u.samen);
        auto v = bouw(u);
        ASSERT_TRUE(v->goed);
        std::map<int, long double> som;
        for (const auto& k : v->takken) {
            EXPECT_GE(k->noemer, 1);
            // Sums by level because each level covers all outcomes after that many draws. The
            // tolerance is wider than for a single node, since rounding adds up over the nodes.
            som[k->niveau] += k->kans;
        }
        for (const auto& [n, s] : som)
            EXPECT_NEAR(static_cast<double>(s), 1.0, 1e-12) << "niveau " << n;
    }
}

// With replacement an empty urn is accepted, unlike the draws without replacement in
// NodeCountsAndRefusals, so the totals of 0 reach the chances and the texts.
TEST(Vaas, AnUrnWithoutBallsDrawnWithReplacementDividesByNothing)
{
    auto v = bouw({0, 0, 3, true, true});
    ASSERT_TRUE(v->goed);
    for (const auto& k : v->takken) {
        for (bool breuken : {true, false}) {
            v->breuken = breuken;
            // The root is skipped because nothing has been drawn there yet.
            if (k->niveau > 0) {
                EXPECT_EQ(k->kanstekst(), "0");
            }
            if (k->tak1) {
                EXPECT_EQ(k->taktekst(1), breuken ? "0" : "0.0%");
                EXPECT_EQ(k->taktekst(2), breuken ? "0" : "0.0 %");
            }
        }
        // 0 / 0 would give NaN, which this catches even where the text looks right.
        EXPECT_TRUE(std::isfinite(static_cast<double>(k->kans)));
    }
}

// All 150 green balls are drawn one by one, so the chain has a root and 150 nodes and the last urn
// is empty. Each draw is certain, from 150/150 down to 1/1, so the product stays 1/1.
TEST(Vaas, DeepChainWithoutReplacementIsBuilt)
{
    auto v = bouw({0, 150, 150, false});
    ASSERT_TRUE(v->goed);
    EXPECT_EQ(v->takken.size(), 151u);
    EXPECT_EQ(v->takken.back()->aantal2, 0);
    EXPECT_EQ(breuk(*v->takken.back()), "1/1");
}

TEST(Vaas, Vereenvoudig)
{
    struct {
        // Besides plain reduction: a zero numerator gives 0/1, a zero denominator is left as it
        // is, 12/49 has no common factor, and the sign stays on the numerator.
        std::int64_t t, n, tt, nn;
    } const gevallen[] = {{6, 4, 3, 2}, {0, 5, 0, 1}, {7, 0, 7, 0}, {12, 49, 12, 49}, {-4, 6, -2, 3}};
    tvaas v;
    for (const auto& g : gevallen) {
        tedge k(&v);
        k.teller = g.t;
        k.noemer = g.n;
        k.vereenvoudig();
        EXPECT_EQ(k.teller, g.tt);
        EXPECT_EQ(k.noemer, g.nn);
    }
}

} // namespace
} // namespace pm::test
