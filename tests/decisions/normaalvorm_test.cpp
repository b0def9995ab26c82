// The normal form of game trees: the payoff table, best responses within 1e-10, the pure
// equilibria, the reduced lists with their masks, the iterated elimination of strictly
// dominated strategies (exact) and the refusal of tables that are too large.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "benoemdespellen.h"
#include "core/errors.h"
#include "decisions/efgbestand.h"

namespace pm {
namespace {

using namespace test;

// Builds small game trees, computes their normal form and compares it with results worked out by
// hand. A test fills a Spel, closes the tree with klaar, and calls zuiverenash, which builds the
// table and finds the pure equilibria; normaalvorm comes after it, because it needs that table for
// the reduced lists and the elimination. Strategies and profiles are plain numbers from 0, with
// the last player's strategy running fastest, and the expected lists are written with v and q.
std::vector<std::int32_t> v(std::initializer_list<std::int32_t> l) { return l; }

// Names what the elimination left over. The entries of strategielijst2 are strategy numbers of the
// full numbering and go straight into strategienaam.
std::vector<QString> werknamen(tspeler& p)
{
    std::vector<QString> namen;
    for (std::int32_t s : p.strategielijst2)
        namen.push_back(p.strategienaam(s));
    return namen;
}

std::vector<QString> gereduceerd(tspeler& p)
{
    std::vector<QString> namen;
    // gereduceerdenaam takes the position in strategielijst1, not the strategy number stored
    // there. With the list 0, 4, 6, 7 position 1 names strategy 4.
    for (std::size_t q = 0; q < p.strategielijst1.size(); ++q)
        namen.push_back(p.gereduceerdenaam(static_cast<std::int32_t>(q)));
    return namen;
}

std::vector<QString> q(std::initializer_list<const char*> l)
{
    std::vector<QString> r;
    for (const char* s : l)
        r.push_back(QLatin1String(s));
    return r;
}

// One game with its expected outcome: maak fills the tree, grootte is the number of profiles,
// evenwichten holds table positions, and over1 and over2 name the strategies that survive for each
// player.
struct Geval {
    const char* naam;
    void (*maak)(Spel&);
    std::int32_t grootte;
    std::vector<std::int32_t> evenwichten;
    std::vector<QString> over1, over2;
};

TEST(NormalForm, NamedGames)
{
    const Geval gevallen[] = {
        {"prisoner's dilemma", prisoners, 4, v({3}), q({"D"}), q({"d"})},
        {"entry game", entry, 4, v({1, 2}), q({"In", "Out"}), q({"Fight", "Acc"})},
        {"irrelevant choice", irrelevant, 8, v({5, 7}), q({"Ll", "Rl"}), q({"u", "d"})},
        {"matching pennies", pennies, 4, v({}), q({"H", "T"}), q({"h", "t"})},
    };
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.naam);
        Spel s;
        c.maak(s);
        tgamesboom& g = *s.g;
        g.zuiverenash();
        EXPECT_EQ(g.tabelgrootte, c.grootte);
        EXPECT_EQ(g.evenwichten, c.evenwichten);
        g.normaalvorm();
        EXPECT_EQ(werknamen(*g.spelers[1]), c.over1);
        EXPECT_EQ(werknamen(*g.spelers[2]), c.over2);
    }
}

TEST(NormalForm, TheTableOfThePrisonersDilemma)
{
    Spel s;
    prisoners(s);
    tgamesboom& g = *s.g;
    g.zuiverenash();
    // Positions: Player 1's strategy times 2 plus Player 2's.
    const long double p1[] = {3, 0, 5, 1}, p2[] = {3, 5, 0, 1};
    // Player 1 compares positions two apart (3 with 5, 0 with 1), Player 2 neighbours (3 with 5, 0
    // with 1). Position 3 is the one marked for both, which makes it the equilibrium.
    const bool b1[] = {false, false, true, true}, b2[] = {false, true, false, true};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(g.tabeluitbetaling(p, 1), p1[p]) << p;
        EXPECT_EQ(g.tabeluitbetaling(p, 2), p2[p]) << p;
        EXPECT_EQ(g.bestantwoord(p, 1), b1[p]) << p;
        EXPECT_EQ(g.bestantwoord(p, 2), b2[p]) << p;
    }
    // Positions run from 0 to 3 and players from 1 to 2; the number 0 belongs to chance.
    EXPECT_THROW(g.tabeluitbetaling(4, 1), RangeError);
    EXPECT_THROW(g.tabeluitbetaling(0, 0), RangeError) << "chance has no slot";
    EXPECT_THROW(g.bestantwoord(0, 3), RangeError);
    for (tgamestak* t = g.wortel.get(); t; t = t->volgende) {
        // Building the table sends profiles through the tree by way of gekozentak. The -1 shows
        // that no choice stays set afterwards.
        EXPECT_EQ(t->gekozentak, -1);
        // The three slots are chance and the two players, so a payoff is indexed by the player's
        // own number.
        EXPECT_EQ(t->uitbetalingen.size(), 3u) << "every node gets one payoff per player";
    }

    // The flags are set by hand, so that the checks below show nashwissen clearing them together
    // with the tables.
    g.nashgetoond = g.normaalvormopen = true;
    g.nashwissen();
    EXPECT_TRUE(g.evenwichten.empty());
    EXPECT_TRUE(g.bestantwoordtabel.empty());
    EXPECT_FALSE(g.nashgetoond);
    EXPECT_FALSE(g.normaalvormopen);
}

TEST(NormalForm, TheIrrelevantChoiceIsMergedInTheReducedList)
{
    Spel s;
    irrelevant(s);
    tgamesboom& g = *s.g;
    g.zuiverenash();
    g.normaalvorm();
    tspeler& p1 = *g.spelers[1];
    EXPECT_EQ(gereduceerd(p1), q({"Ll", "Lr", "R*"}));
    EXPECT_EQ(p1.strategielijst1, v({0, 1, 2}));
    // A mask has one bit for each of the player's information sets, bit k for set k. After R the
    // l/r set, number 1, is not reached, so Rl gets 2 and stands for Rr as well.
    EXPECT_EQ(p1.maskers, v({0, 0, 2, 0})) << "mask 2 on Rl; the merged Rr keeps 0";
    EXPECT_EQ(gereduceerd(*g.spelers[2]), q({"u", "d"}));
    EXPECT_EQ(p1.strategielijst2, v({0, 2})) << "R* is strictly better than Lr";
    // The full table still holds Rl and Rr apart: one outcome, two equilibria.
    EXPECT_EQ(g.tabeluitbetaling(5, 1), g.tabeluitbetaling(7, 1));
    EXPECT_TRUE(g.bestantwoord(7, 1));
}

// Player 1 chooses at the root, then below each branch at a node of its own, and below the
// second of those at a further one: the deeper set is irrelevant after the root's first branch.
TEST(NormalForm, MasksMergeEveryCombinationOfTheIrrelevantSets)
{
    Spel s;
    tgamesboom& g = *s.g;
    tgamestak& w = takken(s.wortel(), {"A", "B"});
    zetspeler(w, 1);
    // Player 2 gets three branches here, so the masks of Player 1 are tried with a different
    // number of strategies on the other side.
    tgamestak& a = takken(*w.kinderen[0], {"x", "y", "z"});
    zetspeler(a, 2);
    for (auto& k : a.kinderen)
        uitbetaal(*k, "1", "1");
    tgamestak& b = takken(*w.kinderen[1], {"p", "q"});
    zetspeler(b, 1);
    uitbetaal(*b.kinderen[0], "0", "0");
    tgamestak& c = takken(*b.kinderen[1], {"m", "n"});
    zetspeler(c, 1);
    uitbetaal(*c.kinderen[0], "2", "0");
    uitbetaal(*c.kinderen[1], "3", "0");
    klaar(g);
    // Player 1: the root, B's node and the node after q; 2 x 2 x 2 strategies.
    ASSERT_EQ(g.spelers[1]->strategieaantal, 8);
    g.zuiverenash();
    g.normaalvorm();
    tspeler& p1 = *g.spelers[1];
    EXPECT_EQ(gereduceerd(p1), q({"A**", "Bp*", "Bqm", "Bqn"}));
    EXPECT_EQ(p1.strategielijst1, v({0, 4, 6, 7}));
    // The root is set 0, the node below B set 1 and the one after q set 2. After A neither lower
    // set is reached: 2 + 4 = 6, and strategies 1 to 3 merge into 0. After Bp only set 2 is out of
    // reach: mask 4, and strategy 5 merges into 4.
    EXPECT_EQ(p1.maskers, v({6, 0, 0, 0, 4, 0, 0, 0}));
    // Bqn is strictly best against every choice of Player 2.
    EXPECT_EQ(werknamen(p1), q({"Bqn"}));
}

TEST(NormalForm, BestResponsesAllowTheToleranceAndEliminationIsExact)
{
    // A single player besides chance: the odometer over no other player has one state.
    const struct {
        const char* naam;
        std::vector<const char*> uit;
        std::vector<std::int32_t> evenwichten;
        std::vector<std::int32_t> over;
    } gevallen[] = {
        {"within 1e-10 of the best", {"4", "5", "5.00000000001", "5"}, v({1, 2, 3}), v({2})},
        {"equal maxima", {"4", "5", "5", "3"}, v({1, 2}), v({1, 2})},
        {"a later best one clears the earlier", {"5", "4", "6"}, v({2}), v({2})},
        {"below the tolerance under the best", {"5", "4.9999999998", "4.99999999999"}, v({0, 2}), v({0})},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.naam);
        Spel s;
        tgamesboom& g = *s.g;
        // Leaves chance and Player 1. This comes before the leaves get their payoffs, and Player
        // 1's payoff is still at index 1, after the slot of chance.
        g.spelers.pop_back();
        std::vector<const char*> namen = {"a", "b", "c", "d"};
        namen.resize(c.uit.size());
        for (const char* n : namen)
            s.wortel().takerbij(QLatin1String(n));
        for (std::size_t i = 0; i < c.uit.size(); ++i) {
            tgamestak& blad = *s.wortel().kinderen[i];
            blad.uitbetalingenmaken();
            blad.uitbetalingen[1].zettekst(QLatin1String(c.uit[i]));
        }
        klaar(g);
        g.zuiverenash();
        EXPECT_EQ(g.evenwichten, c.evenwichten);
        g.normaalvorm();
        EXPECT_EQ(g.spelers[1]->strategielijst2, c.over);
    }
}

TEST(NormalForm, DominanceIsStrictAgainstEveryCombination)
{
    {
        Spel s;
        entry(s);
        s.g->zuiverenash();
        s.g->normaalvorm();
        // Fight loses against In and ties against Out: only weakly dominated.
        EXPECT_EQ(s.g->domineert(2, 0, 1), 0);
        EXPECT_EQ(s.g->domineert(2, 1, 0), 0);
    }
    Spel pd;
    prisoners(pd);
    tgamesboom& h = *pd.g;
    h.zuiverenash();
    h.normaalvorm();
    // domineert runs over the working lists of the other players, and the elimination had cut this
    // one down to d. Putting c back makes D prove itself twice: 5 against 3 and 1 against 0.
    h.spelers[2]->strategielijst2 = {0, 1};
    EXPECT_EQ(h.domineert(1, 0, 1), 2) << "D strictly better than C";
    EXPECT_EQ(h.domineert(1, 1, 0), 1);
    EXPECT_EQ(h.domineert(2, 1, 0), 1) << "d strictly better than c";
    h.spelers[2]->strategielijst2.clear();
    // Without a combination to compare, strict dominance would hold for no reason at all, so an
    // empty list is an error rather than a yes.
    EXPECT_THROW(h.domineert(1, 0, 1), RangeError) << "an empty working list";
    EXPECT_THROW(h.domineert(0, 0, 0), RangeError) << "chance takes no part";
}

TEST(NormalForm, AChanceNodeTakesTheWeightedSumsOfTheProfile)
{
    Spel s;
    tgamesboom& g = *s.g;
    tgamestak& w = takken(s.wortel(), {"a", "b"});
    tgamestak& k = takken(*w.kinderen[0], {"x", "y"});
    // Player number 0 makes it a chance node, which gives its branches a probability instead of a
    // choice.
    zetspeler(k, 0);
    tbreuk kwart, driekwart;
    kwart.zettekst(QStringLiteral("1/4"));
    driekwart.zettekst(QStringLiteral("3/4"));
    k.kinderen[0]->kans = kwart;
    k.kinderen[1]->kans = driekwart;
    uitbetaal(*k.kinderen[0], "4", "1");
    uitbetaal(*k.kinderen[1], "8", "2");
    uitbetaal(*w.kinderen[1], "6", "0");
    klaar(g);
    g.zuiverenash();
    ASSERT_EQ(g.tabelgrootte, 2);
    // 4·1/4 + 8·3/4 = 7 for Player 1 and 1·1/4 + 2·3/4 = 1.75 for Player 2. Quarters are exact in
    // binary, so the sums can be compared without a tolerance.
    EXPECT_EQ(g.tabeluitbetaling(0, 1), 7);
    EXPECT_EQ(g.tabeluitbetaling(0, 2), 1.75L);
    EXPECT_EQ(g.tabeluitbetaling(1, 1), 6);
    EXPECT_EQ(g.evenwichten, v({0}));
    // The chance node keeps the sums of the last profile that passed it, with their texts.
    EXPECT_EQ(k.uitbetalingen[1].toontekst, "7");
    EXPECT_EQ(k.uitbetalingen[2].invoertekst, "1.75");
    // The sum is kept as a decimal value and not as an exact fraction, but it is still a valid
    // number.
    EXPECT_FALSE(k.uitbetalingen[1].exact);
    EXPECT_TRUE(k.uitbetalingen[1].geldig);
    EXPECT_EQ(k.gekozentak, -1);

    g.profielinstellen(0);
    const std::vector<tbreuk>& u = g.wortel->profieluitbetaling();
    // The result is a reference to the node's own vector and not a copy, so a later profile that
    // passes this node changes what u shows.
    ASSERT_EQ(&u, &k.uitbetalingen);
    EXPECT_EQ(u[1].waarde, 7);
    EXPECT_EQ(u[1].toontekst, "7");
    EXPECT_EQ(u[2].toontekst, "1.75");
    EXPECT_FALSE(u[1].exact);
    g.profielinstellen(1);
    // Profile 1 takes b, which leads to a leaf, and the reference is then to the leaf's payoffs.
    EXPECT_EQ(&g.wortel->profieluitbetaling(), &w.kinderen[1]->uitbetalingen);
}

TEST(NormalForm, TablesTooLargeAreRefusedBeforeAnythingIsBuilt)
{
    // Chance chooses one of n Player 1 nodes of two leaves each: 2^n strategies.
    const struct {
        const char* naam;
        int n;
    } gevallen[] = {{"2^21 positions", 21}, {"a strategy count beyond int32", 32}};
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.naam);
        Spel s;
        tgamesboom& g = *s.g;
        zetspeler(s.wortel(), 0);
        for (int i = 0; i < c.n; ++i) {
            s.wortel().takerbij(QString::number(i));
            takken(*s.wortel().kinderen[i], {"a", "b"});
        }
        klaar(g);
        // The flag starts at 31 nodes, because 2^31 is one more than the largest int32.
        EXPECT_EQ(g.strategieenteveel, c.n >= 31);
        try {
            g.zuiverenash();
            ADD_FAILURE() << "not refused";
        } catch (const tnormaalvormtegroot& e) {
            EXPECT_EQ(QString::fromStdString(e.what()),
                      "The normal form of this game has more than 1000000 strategy profiles");
        }
        EXPECT_EQ(g.tabelgrootte, 0);
        EXPECT_TRUE(g.uitbetalingstabel.empty());
        EXPECT_TRUE(g.evenwichten.empty());
        // Had the refusal come halfway, the nodes would already hold payoff vectors for a table
        // that does not exist.
        EXPECT_TRUE(s.wortel().uitbetalingen.empty()) << "no node was given payoffs";
        // The refused call leaves no table behind, and without one normaalvorm has nothing to work
        // on.
        EXPECT_THROW(g.normaalvorm(), RangeError);
    }
    EXPECT_EQ(tnormaalvormtegroot::tekst(), "The normal form of this game has more than 1000000 strategy profiles");
}

// 2^14 profiles, within the limit, but a thousand players besides chance, each with one
// strategy: the tables would take 16,384 x 1,000 payoffs and flags, beyond the memory budget.
std::unique_ptr<tgamesboom> veelspelers()
{
    Spel s;
    tgamesboom& g = *s.g;
    while (g.spelers.size() < 1001) {
        auto p = tspeler::create();
        // The index is taken before the push, so it equals the place the player gets in the list.
        // The loop stops at 1001 entries, chance included.
        p->index = static_cast<std::int32_t>(g.spelers.size());
        p->naam = QStringLiteral("P") + QString::number(p->index);
        g.spelers.push_back(std::move(p));
    }
    zetspeler(s.wortel(), 0);
    for (int i = 0; i < 14; ++i) {
        s.wortel().takerbij(QString::number(i));
        // The fourteen branches have probability 1/14 each, which adds up to 1.
        s.wortel().kinderen[i]->kans.zettekst(QStringLiteral("1/14"));
        tgamestak& t = takken(*s.wortel().kinderen[i], {"a", "b"});
        zetspeler(t, 1);
        for (auto& k : t.kinderen)
            k->uitbetalingenmaken();
    }
    klaar(g);
    // s.g is a member and not a local variable, so it is not moved by itself on return. The caller
    // becomes the owner of the game and the rest of s goes away here.
    return std::move(s.g);
}

TEST(NormalForm, AHostileFileBeyondTheMemoryBudgetIsRefusedBeforeAnythingIsBuilt)
{
    QTemporaryDir dir;
    const struct {
        const char* naam;
        // Writes the game to the path and reads it back, so the refusal is tested on what a reader
        // builds. Null stands for a failed reading. The lambdas use EXPECT because gtest's ASSERT
        // macros return without a value and do not compile in a function that returns one.
        std::function<std::unique_ptr<tgamesboom>(const QString&)> heen;
    } gevallen[] = {
        {"hostile.games",
         [](const QString& pad) -> std::unique_ptr<tgamesboom> {
             auto a = std::make_unique<tgamesarray>();
             a->spellen.push_back(veelspelers());
             EXPECT_TRUE(a->bewaar(pad));
             tleesuitkomst u;
             auto terug = tgamesarray::laadvanurl(pad, nullptr, u);
             if (!terug || u != tleesuitkomst::gelezen)
                 return nullptr;
             return std::move(terug->spellen[0]);
         }},
        {"hostile.efg",
         [](const QString& pad) -> std::unique_ptr<tgamesboom> {
             QStringList regels;
             veelspelers()->naarefg(regels);
             QFile f(pad);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(regels.join(QStringLiteral("\r\n")).toLatin1());
             // Closing writes out what QFile still buffers, before the same path is opened for
             // reading.
             f.close();
             tleesuitkomst u;
             QString melding;
             return leesefgbestand(pad, nullptr, u, melding);
         }},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.naam);
        auto g = c.heen(dir.filePath(QLatin1String(c.naam)));
        ASSERT_TRUE(g);
        ASSERT_EQ(g->spelers.size(), 1001u);
        // huidigspel is a plain pointer that does not own the game. It is set back to null below
        // while g still exists, since g is destroyed at the end of each round.
        huidigspel = g.get();
        try {
            g->zuiverenash();
            ADD_FAILURE() << "not refused";
        } catch (const tnormaalvormtegroot& e) {
            EXPECT_EQ(QString::fromStdString(e.what()),
                      "The normal form of this game would take more than 256 MB of memory");
        }
        huidigspel = nullptr;
        // 16,384 profiles stay below the limit of 1,000,000, so the refusal can only come from the
        // memory check, and the message differs accordingly.
        EXPECT_EQ(g->normaalvormgrootte(), 1 << 14) << "within the profile limit";
        EXPECT_EQ(g->tabelgrootte, 0);
        EXPECT_TRUE(g->uitbetalingstabel.empty());
        EXPECT_TRUE(g->bestantwoordtabel.empty());
    }
}

TEST(NormalForm, ASingleBranchIsFollowedWithoutASet)
{
    // Player 1: a or b; after a Player 2 has only the branch "go" on to Player 1's choice l or r.
    Spel s;
    tgamesboom& g = *s.g;
    tgamestak& w = takken(s.wortel(), {"a", "b"});
    tgamestak& p2 = takken(*w.kinderen[0], {"go"});
    tgamestak& p1 = takken(*p2.kinderen[0], {"l", "r"});
    uitbetaal(*p1.kinderen[0], "1", "0");
    uitbetaal(*p1.kinderen[1], "3", "0");
    uitbetaal(*w.kinderen[1], "2", "0");
    klaar(g);
    // A node with one branch offers no choice and gets no set number. Player 2 therefore has a
    // single strategy and the table is 4 x 1.
    ASSERT_EQ(p2.infosetnummer, -1);
    ASSERT_EQ(p1.infosetnummer, 1);
    g.zuiverenash();
    // The strategies are al, ar, bl and br. After b the choice between l and r is not reached, so
    // the last two both pay 2, and ar with 3 is the one equilibrium.
    const long double p[] = {1, 3, 2, 2};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g.tabeluitbetaling(i, 1), p[i]) << i;
    EXPECT_EQ(g.evenwichten, v({1}));
}

TEST(NormalForm, ChanceWithMoreNodesThanInt32CanNumberStaysOutOfTheTable)
{
    // Player 1 chooses a or b, each followed by a ladder of 16 chance nodes of two branches:
    // chance's own count is 2^32, Player 1's table 2 positions.
    Spel s;
    tgamesboom& g = *s.g;
    tgamestak& w = takken(s.wortel(), {"a", "b"});
    for (int i = 0; i < 2; ++i) {
        tgamestak* t = w.kinderen[i].get();
        for (int d = 0; d < 16; ++d) {
            takken(*t, {"x", "y"});
            zetspeler(*t, 0);
            tbreuk half;
            half.zettekst(QStringLiteral("1/2"));
            t->kinderen[0]->kans = half;
            t->kinderen[1]->kans = half;
            // One branch of a rung ends in a leaf and the ladder goes on below the other, so the
            // last node is paid after the loop. The leaves of a ladder pay the same, which makes
            // its expected payoff 2 or 4 at any depth.
            uitbetaal(*t->kinderen[1], i == 0 ? "2" : "4", "0");
            t = t->kinderen[0].get();
        }
        uitbetaal(*t, i == 0 ? "2" : "4", "0");
    }
    klaar(g);
    // The flag concerns the players whose strategies make up the table. Chance's 2^32
    // combinations, from 32 nodes of two branches, are not among them, and its count of 0 must not
    // be multiplied into the size.
    EXPECT_FALSE(g.strategieenteveel);
    EXPECT_EQ(g.spelers[0]->strategieaantal, 0) << "chance cannot be numbered";
    g.zuiverenash();
    EXPECT_EQ(g.tabelgrootte, 2);
    EXPECT_EQ(g.tabeluitbetaling(0, 1), 2);
    EXPECT_EQ(g.tabeluitbetaling(1, 1), 4);
    EXPECT_EQ(g.evenwichten, v({1}));
}

TEST(NormalForm, TheLargestAllowedTableIsBuilt)
{
    // Chance chooses among three Player 1 nodes and three Player 2 nodes of ten leaves each:
    // 1000 x 1000 positions.
    Spel s;
    tgamesboom& g = *s.g;
    zetspeler(s.wortel(), 0);
    for (int i = 0; i < 6; ++i) {
        s.wortel().takerbij(QString::number(i));
        tgamestak& t = *s.wortel().kinderen[i];
        for (int j = 0; j < 10; ++j)
            t.takerbij(QString::number(j));
        zetspeler(t, i < 3 ? 1 : 2);
        for (int j = 0; j < 10; ++j)
            uitbetaal(*t.kinderen[j], i < 3 ? "1" : "0", i < 3 ? "0" : "1");
    }
    klaar(g);
    g.zuiverenash();
    // The size equals the limit exactly, 10^3 x 10^3, so the refusal has to start above
    // normaalvormgrens and not at it.
    EXPECT_EQ(g.tabelgrootte, normaalvormgrens);
    EXPECT_EQ(g.evenwichten.size(), 1000000u) << "every profile ties";
}

} // namespace
} // namespace pm
