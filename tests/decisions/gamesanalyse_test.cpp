// The analysis of game trees: the check before it, backward induction over the subgames (exact
// comparisons, ties, chance, subgames with information sets through their equilibria) and the
// subgame-perfection test of a pure equilibrium.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "benoemdespellen.h"
#include "vastemaat.h"

namespace pm {
namespace {

using namespace test;

// The call's parentheses keep the commas of a braced list away from the preprocessor, so v({5, 7})
// can stand as one argument of EXPECT_EQ; a bare braced list could not.
std::vector<std::int32_t> v(std::initializer_list<std::int32_t> l) { return l; }

// Player 1's and Player 2's payoffs as numbers.
std::pair<long double, long double> paar(const tgamestak& t)
{
    // Payoffs are indexed by player number, with 0 standing for chance, so the two players are at
    // 1 and 2. The node must already have its payoffs.
    return {t.uitbetalingen.at(1).waarde, t.uitbetalingen.at(2).waarde};
}

std::pair<long double, long double> p(long double a, long double b) { return {a, b}; }

// Follows the volgende chain and keeps its order, in which a node precedes its subtree. The tests
// compare whole vectors, so a root too many, a root missing and a changed order all fail.
std::vector<const tgamestak*> wortels(const tgamesboom& g)
{
    std::vector<const tgamestak*> r;
    for (const tgamestak* t = g.wortel.get(); t; t = t->volgende)
        if (t->deelspelwortel)
            r.push_back(t);
    return r;
}

// Goes through the text so that "1/3" stays a fraction: three of them must add up to exactly 1 in
// the check, while three times "0.3" gives 0.9.
tbreuk breuk(const char* tekst)
{
    tbreuk b;
    b.zettekst(QLatin1String(tekst));
    return b;
}

// ---------------------------------------------------------------------------- the check

// A chance root of three branches with the same probability.
void driekansen(Spel& s, const char* kans)
{
    tgamestak& w = takken(s.wortel(), {"a", "b", "c"});
    // Player 0 is chance. It is set after takken, which gives a node with branches a player by
    // itself.
    zetspeler(w, 0);
    for (auto& k : w.kinderen) {
        k->kans = breuk(kans);
        uitbetaal(*k, "1", "1");
    }
    klaar(*s.g);
}

// Player 1 chooses A or B, each followed by a chance node of two branches; the two are joined.
void tweekansknopen(Spel& s, std::array<const char*, 2> a, std::array<const char*, 2> b)
{
    tgamestak& w = takken(s.wortel(), {"A", "B"});
    for (int i = 0; i < 2; ++i) {
        tgamestak& k = takken(*w.kinderen[i], {"x", "y"});
        zetspeler(k, 0);
        for (int j = 0; j < 2; ++j) {
            // Node A takes its probabilities from a, node B from b. The branch names x and y are
            // the same in both, so a difference in probabilities is the only one the joined nodes
            // can show.
            k.kinderen[j]->kans = breuk((i == 0 ? a : b)[j]);
            uitbetaal(*k.kinderen[j], "1", "1");
        }
    }
    verbind({w.kinderen[0].get(), w.kinderen[1].get()});
    klaar(*s.g);
}

// Each case builds its own small tree, mostly by spoiling one thing in a game that is otherwise
// complete. The case with 1/2, 1/2 against 0.6, 1/2 has two faults on purpose: the nodes differ
// and the second sums to 1.1. Its expected message fixes which comparison goes first.
TEST(GameCheck, EachMessageFromASmallTree)
{
    const struct {
        const char* naam;
        std::function<void(Spel&)> maak;
        const char* melding; // null: passes
    } gevallen[] = {
        {"a complete game", [](Spel& s) { irrelevant(s); }, nullptr},
        {"different players",
         [](Spel& s) {
             // C and D lead to the two nodes of Player 2's set. Only the one after D changes
             // hands, so the set now holds two players.
             prisoners(s);
             zetspeler(knoop(*s.g, {"D"}), 1);
         },
         "Different players within one infoset"},
        {"different numbers of branches",
         [](Spel& s) {
             prisoners(s);
             tgamestak& d = knoop(*s.g, {"D"});
             // D has no links while the branch is added and gets its link to C back afterwards.
             // The result is a set in which D has three branches and C two; the new leaf gets
             // payoffs so that it adds no second fault.
             d.infosetlinks.clear();
             d.takerbij(QStringLiteral("e"));
             uitbetaal(*d.kinderen[2], "0", "0");
             d.infosetlinks.push_back(&knoop(*s.g, {"C"}));
         },
         "Different number of branches within one infoset"},
        {"a and b against a and B",
         [](Spel& s) {
             static const char* const uit[8] = {"0", "0", "0", "0", "0", "0", "0", "0"};
             gelijktijdig(s, "C", "D", "a", "b", uit);
             // A branch's name is stored in the node it leads to. Only the capital differs, so the
             // comparison of names has to be case-sensitive.
             knoop(*s.g, {"D", "b"}).naam = QStringLiteral("B");
         },
         "The names of the branches differ from each other within one infoset"},
        {"chance 0.3 three times", [](Spel& s) { driekansen(s, "0.3"); }, "Sum probabilities unequal to 1"},
        {"chance 1/3 three times", [](Spel& s) { driekansen(s, "1/3"); }, nullptr},
        {"two chance nodes of one set with other probabilities",
         [](Spel& s) { tweekansknopen(s, {"1/2", "1/2"}, {"1/4", "3/4"}); }, "Different probabilities within one infoset"},
        {"the sets compared before the sums, the first branch too",
         [](Spel& s) { tweekansknopen(s, {"1/2", "1/2"}, {"0.6", "1/2"}); }, "Different probabilities within one infoset"},
        {"two chance nodes of one set alike", [](Spel& s) { tweekansknopen(s, {"1/4", "3/4"}, {"1/4", "3/4"}); },
         nullptr},
        {"a leaf without payoffs",
         [](Spel& s) {
             irrelevant(s);
             // R is a leaf of this game; without payoffs it is the only incomplete one.
             knoop(*s.g, {"R"}).uitbetalingen.clear();
         },
         "The payoff is not filled for each final node"},
        {"a node with branches and no player",
         [](Spel& s) {
             irrelevant(s);
             knoop(*s.g, {"L"}).speler = nullptr;
         },
         "A node with branches has no player"},
        {"only a root without payoffs", [](Spel&) {}, "The payoff is not filled for each final node"},
        {"only a root with payoffs", [](Spel& s) { s.wortel().uitbetalingenmaken(); }, nullptr},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.naam);
        Spel s;
        c.maak(s);
        // The message starts with a marker text because a passing check must leave it alone, not
        // merely make it empty.
        QString melding = QStringLiteral("unchanged");
        EXPECT_EQ(s.wortel().controleer(melding), c.melding == nullptr);
        EXPECT_EQ(melding, c.melding ? QString::fromLatin1(c.melding) : QStringLiteral("unchanged"));
    }
}

TEST(GameCheck, TheFirstFailureInBranchOrderIsReported)
{
    // Two faults in one tree: the leaf L-u-r without payoffs, and R with a branch but no player. L
    // comes before R, so the payoff message wins; once that leaf is repaired, the same call
    // reaches R.
    Spel s;
    irrelevant(s);
    knoop(*s.g, {"L", "u", "r"}).uitbetalingen.clear();
    tgamestak& r = knoop(*s.g, {"R"});
    // R was a leaf. The branch z makes it a node, and payoffs at z leave the missing player as the
    // only fault there.
    r.takerbij(QStringLiteral("z"));
    uitbetaal(*r.kinderen[0], "1", "1");
    r.speler = nullptr;
    QString melding;
    EXPECT_FALSE(s.wortel().controleer(melding));
    EXPECT_EQ(melding, "The payoff is not filled for each final node");
    knoop(*s.g, {"L", "u", "r"}).uitbetalingenmaken();
    EXPECT_FALSE(s.wortel().controleer(melding));
    EXPECT_EQ(melding, "A node with branches has no player");
}

// --------------------------------------------------------------------------- induction

TEST(BackwardInduction, TheIrrelevantChoiceGame)
{
    Spel s;
    irrelevant(s);
    tgamesboom& g = *s.g;
    // The measure and the letter sizes come before the induction, because the last checks of this
    // test read the laid-out box of a computed payoff.
    g.maat = std::make_shared<Acht>();
    g.lettermaten();
    g.terugwaartseinductie(true);
    tgamestak& l = knoop(g, {"L"});
    tgamestak& u = knoop(g, {"L", "u"});
    // The roots are numbered 1, 2, 3 from the top down, although solving goes from the bottom up.
    // A node that is no root carries the number of the smallest subgame around it: L-u-r has 3, R
    // has 1.
    EXPECT_EQ(wortels(g), (std::vector<const tgamestak*>{g.wortel.get(), &l, &u}));
    EXPECT_EQ(g.wortel->deelspelnummer, 1);
    EXPECT_EQ(l.deelspelnummer, 2);
    EXPECT_EQ(u.deelspelnummer, 3);
    EXPECT_EQ(knoop(g, {"L", "u", "r"}).deelspelnummer, 3);
    EXPECT_EQ(knoop(g, {"R"}).deelspelnummer, 1);
    EXPECT_EQ(g.stapteller, 3);
    EXPECT_TRUE(g.inductieklaar);
    EXPECT_FALSE(g.geenzuiverevenwicht);

    // At u Player 1 takes l for (3, 1). At L Player 2 compares 1 after u with 2 after d and takes
    // d, giving (1, 2). At the root Player 1 compares 1 after L with 2 after R and takes R.
    EXPECT_EQ(u.gekozentak, 0);
    EXPECT_EQ(paar(u), p(3, 1));
    EXPECT_EQ(l.gekozentak, 1);
    EXPECT_EQ(paar(l), p(1, 2));
    EXPECT_EQ(g.wortel->gekozentak, 1);
    EXPECT_EQ(paar(*g.wortel), p(2, 1));
    EXPECT_TRUE(knoop(g, {"R"}).optimaletak);
    EXPECT_FALSE(knoop(g, {"L"}).optimaletak);
    EXPECT_FALSE(g.wortel->meeroptima);
    EXPECT_FALSE(g.wortel->heeftinfosets);
    EXPECT_FALSE(g.wortel->stapper.aanwezig) << "no sets, no stepper";
    // The boxes of the computed payoffs are laid out beside the node.
    EXPECT_EQ(g.wortel->uitbetalingen[1].toontekst, "2");
    EXPECT_GT(g.wortel->uitbetalingen[1].vak.right, g.wortel->uitbetalingen[1].vak.left);
}

TEST(BackwardInduction, TheEntryGame)
{
    Spel s;
    entry(s);
    tgamesboom& g = *s.g;
    g.terugwaartseinductie(false);
    // Player 2's choice after In is settled first; its (1, 1) is what Player 1 then sets against
    // Out at the root.
    EXPECT_EQ(knoop(g, {"In"}).gekozentak, 1) << "Acc";
    EXPECT_EQ(g.wortel->gekozentak, 0) << "In";
    EXPECT_EQ(paar(*g.wortel), p(1, 1));
}

// The chosen branch is the first of the largest, while the count and the marks cover all equal
// ones. With 5, 5, 7 the count gets to 2, then 7 is strictly larger: it starts again at 1 and the
// marks of the first two go.
TEST(BackwardInduction, TiesAndExactComparisons)
{
    const struct {
        const char* naam;
        std::vector<const char*> uit; // Player 1's payoffs at the root's leaves
        std::int32_t gekozen;
        std::vector<bool> optimaal;
        std::int32_t aantal;
        bool meer;
    } gevallen[] = {
        {"two equal maxima", {"1", "5", "5"}, 1, {false, true, true}, 2, true},
        {"a later larger one restarts the count", {"5", "5", "7"}, 2, {false, false, true}, 1, false},
        {"3 against 3.00000000001", {"3", "3.00000000001"}, 1, {false, true}, 1, false},
        {"the first of all equal", {"4", "4", "4"}, 0, {true, true, true}, 3, true},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.naam);
        Spel s;
        for (std::size_t i = 0; i < c.uit.size(); ++i) {
            s.wortel().takerbij(QString::number(i));
            uitbetaal(*s.wortel().kinderen[i], c.uit[i], "0");
        }
        klaar(*s.g);
        s.g->terugwaartseinductie(false);
        tgamestak& w = s.wortel();
        EXPECT_EQ(w.gekozentak, c.gekozen);
        for (std::size_t i = 0; i < c.optimaal.size(); ++i)
            EXPECT_EQ(w.kinderen[i]->optimaletak, c.optimaal[i]) << i;
        EXPECT_EQ(w.optimumaantal, c.aantal);
        EXPECT_EQ(w.meeroptima, c.meer);
        EXPECT_EQ(w.uitbetalingen[1].waarde, w.kinderen[c.gekozen]->uitbetalingen[1].waarde);
    }
    // The best responses treat 3 and 3.00000000001 as equal.
    Spel s;
    // The same pair of payoffs as in the third case above. Induction picks only the second branch,
    // but the search for pure equilibria works with a tolerance and returns both codes, 0 and 1.
    // The two comparisons are meant to differ, so they cannot share one function.
    for (const char* u : {"3", "3.00000000001"}) {
        s.wortel().takerbij(QLatin1String(u));
        uitbetaal(*s.wortel().kinderen.back(), u, "0");
    }
    klaar(*s.g);
    s.g->zuiverenash();
    EXPECT_EQ(s.g->evenwichten, v({0, 1}));
}

TEST(BackwardInduction, AChanceNodeTakesTheWeightedSumNotExact)
{
    Spel s;
    tgamestak& w = takken(s.wortel(), {"x", "y"});
    zetspeler(w, 0);
    // Player 1 gets 1/4 x 4 + 3/4 x 8 = 7. The sum counts as not exact even though it comes out
    // whole.
    w.kinderen[0]->kans = breuk("1/4");
    w.kinderen[1]->kans = breuk("3/4");
    uitbetaal(*w.kinderen[0], "4", "1/3");
    uitbetaal(*w.kinderen[1], "8", "0");
    klaar(*s.g);
    s.g->terugwaartseinductie(false);
    EXPECT_TRUE(w.deelspelwortel);
    // A chance node ends with 0 instead of the -1 of an unsolved node, but that 0 is no choice: no
    // branch is marked optimal.
    EXPECT_EQ(w.gekozentak, 0);
    EXPECT_EQ(w.uitbetalingen[1].waarde, 7);
    EXPECT_EQ(w.uitbetalingen[1].toontekst, "7");
    EXPECT_FALSE(w.uitbetalingen[1].exact);
    EXPECT_FALSE(w.kinderen[0]->optimaletak) << "chance has no optimal branch";
    EXPECT_EQ(w.deelspelnummer, 1);
}

TEST(BackwardInduction, ThePrisonersDilemmaIsSolvedThroughItsEquilibrium)
{
    Spel s;
    prisoners(s);
    tgamesboom& g = *s.g;
    g.terugwaartseinductie(true);
    tgamestak& c = knoop(g, {"C"});
    tgamestak& d = knoop(g, {"D"});
    EXPECT_EQ(wortels(g), (std::vector<const tgamestak*>{g.wortel.get()}));
    EXPECT_TRUE(g.wortel->heeftinfosets);
    // A code is Player 1's strategy times 2 plus Player 2's. D and d are both strategy 1, so the
    // code is 1 x 2 + 1 = 3.
    EXPECT_EQ(g.wortel->profielen, v({3}));
    ASSERT_TRUE(g.wortel->stapper.aanwezig);
    EXPECT_EQ(g.wortel->stapper.positie, 0);
    EXPECT_EQ(g.wortel->stapper.aantal, 1);
    EXPECT_EQ(g.wortel->gekozentak, 1) << "D";
    EXPECT_EQ(c.gekozentak, 1) << "d";
    EXPECT_EQ(d.gekozentak, 1) << "d";
    EXPECT_EQ(paar(*g.wortel), p(1, 1));
    EXPECT_EQ(g.stapteller, 1);
    EXPECT_EQ(c.deelspelnummer, 1);
    // Subgames with information sets are solved on a copy, whose nodes are tied to the originals
    // through kopiepartner. After the run no such pointer may remain in the tree.
    for (tgamestak* t = g.wortel.get(); t; t = t->volgende)
        EXPECT_EQ(t->kopiepartner, nullptr) << "the copy is gone";

    g.wortel->updownsvrijgeven();
    EXPECT_FALSE(g.wortel->stapper.aanwezig);
}

// A prisoner's dilemma in which Player 1 moves again after c, at two joined nodes x or y: the
// copy of the subgame gives Player 1 two sets, and the codes weigh both.
TEST(BackwardInduction, EveryCopiedSetEntersTheCodes)
{
    // The joined pair is reached only after c. In equilibrium Player 2 plays d, so x and y pay
    // Player 1 the same and both variants of D are equilibria.
    Spel s;
    prisoners(s);
    tgamesboom& g = *s.g;
    tgamestak& cc = takken(knoop(g, {"C", "c"}), {"x", "y"});
    tgamestak& dc = takken(knoop(g, {"D", "c"}), {"x", "y"});
    uitbetaal(*cc.kinderen[0], "3", "3");
    uitbetaal(*cc.kinderen[1], "4", "0");
    uitbetaal(*dc.kinderen[0], "5", "0");
    uitbetaal(*dc.kinderen[1], "6", "0");
    verbind({&cc, &dc});
    klaar(g);
    g.terugwaartseinductie(true);
    // Player 1: the root and the joined pair (weights 2, 1), Player 1 weighs 2 in the table:
    // (Dx, d) is 2 x 2 + 1 and (Dy, d) 3 x 2 + 1.
    EXPECT_EQ(g.wortel->profielen, v({5, 7}));
    EXPECT_EQ(g.wortel->stapper.aantal, 2);
    EXPECT_EQ(cc.gekozentak, 0) << "the first code applied";
    EXPECT_EQ(dc.gekozentak, 0);
    EXPECT_EQ(g.wortel->gekozentak, 1);

    // The position is an index into profielen, not a code: 1 selects code 7. Changing it does
    // nothing to the tree until profieltoepassen writes the choices into the nodes.
    g.wortel->stapper.positie = 1;
    g.profieltoepassen(*g.wortel);
    EXPECT_EQ(cc.gekozentak, 1);
    EXPECT_EQ(dc.gekozentak, 1);
    EXPECT_EQ(knoop(g, {"D"}).gekozentak, 1);

    // The profile (Dy, d) matches the second code, (Dx, c) none.
    g.profielinstellen(7);
    EXPECT_TRUE(g.wortel->deelspeltoets());
    g.profielinstellen(4);
    EXPECT_FALSE(g.wortel->deelspeltoets());
}

TEST(BackwardInduction, WithoutStepperNoEquilibriumIsApplied)
{
    Spel s;
    prisoners(s);
    tgamesboom& g = *s.g;
    g.terugwaartseinductie(false);
    EXPECT_EQ(g.wortel->profielen, v({3})) << "the codes are there";
    EXPECT_FALSE(g.wortel->stapper.aanwezig);
    // With no profile applied the root keeps -1 as its choice and zeros as payoffs, so a reader of
    // these fields must not take (0, 0) for a result.
    EXPECT_EQ(g.wortel->gekozentak, -1);
    EXPECT_EQ(paar(*g.wortel), p(0, 0));
}

TEST(BackwardInduction, MatchingPenniesHasNoPureEquilibrium)
{
    // The empty list of codes is the same in both runs, but the flag for a missing pure
    // equilibrium is raised only when steppers are asked for.
    for (bool stappers : {true, false}) {
        SCOPED_TRACE(stappers);
        Spel s;
        pennies(s);
        s.g->terugwaartseinductie(stappers);
        EXPECT_TRUE(s.g->wortel->profielen.empty());
        EXPECT_EQ(s.g->geenzuiverevenwicht, stappers);
        EXPECT_TRUE(s.g->inductieklaar);
    }
}

// A prisoner's dilemma in which C-c leads to a Player 1 node x (3, 3) or y (4, 0): that node is
// a subgame of its own, solved first and copied as a leaf.
TEST(BackwardInduction, ANestedSubgameEntersTheCopyAsALeaf)
{
    Spel s;
    prisoners(s);
    tgamesboom& g = *s.g;
    tgamestak& n = takken(knoop(g, {"C", "c"}), {"x", "y"});
    uitbetaal(*n.kinderen[0], "3", "3");
    uitbetaal(*n.kinderen[1], "4", "0");
    klaar(g);
    // The codes below count n among Player 1's sets; with another owner the weights would be
    // different.
    ASSERT_EQ(n.speler, g.spelers[1].get());
    g.terugwaartseinductie(true);
    EXPECT_EQ(wortels(g), (std::vector<const tgamestak*>{g.wortel.get(), &n}));
    EXPECT_EQ(n.gekozentak, 1);
    EXPECT_EQ(paar(n), p(4, 0));
    // Player 1's sets are the root and x's node (weights 2, 1); Player 2 weighs 1, Player 1 2:
    // D at the root and d give 1 x 2 x 2 + 1.
    EXPECT_EQ(g.wortel->profielen, v({5}));
    // In the copy n is a leaf worth (4, 0), so its digit in code 5 stays 0, which would mean x.
    // Applying the code must therefore skip n, or its own choice y would be overwritten.
    EXPECT_EQ(n.gekozentak, 1) << "the nested subgame keeps its own choice";
    EXPECT_EQ(paar(*g.wortel), p(1, 1));
    EXPECT_EQ(g.wortel->deelspelnummer, 1);
    EXPECT_EQ(n.deelspelnummer, 2);
    EXPECT_EQ(knoop(g, {"C"}).deelspelnummer, 1);
}

TEST(BackwardInduction, ASubgameWithSetsInAGameThatCannotBeNumberedIsRefused)
{
    // Below D-d a ladder of 31 Player 1 nodes: 32 sets of two, beyond the int32 range. The
    // ladder's subgames are solved; the dilemma's codes would be positions of no table.
    Spel s;
    prisoners(s);
    tgamesboom& g = *s.g;
    tgamestak* t = &knoop(g, {"D", "d"});
    // Each turn hangs two branches under t and goes down into y. With the root's set this makes 32
    // sets of two for Player 1, so 2^32 strategies, while an int32 ends at 2^31 - 1.
    for (int i = 0; i < 31; ++i) {
        takken(*t, {"x", "y"});
        zetspeler(*t, 1);
        uitbetaal(*t->kinderen[0], "1", "1");
        t = t->kinderen[1].get();
    }
    klaar(g);
    ASSERT_TRUE(g.strategieenteveel);
    // The nested subgames come first, so their choices are already in the tree when the exception
    // arrives at the root. The run stays marked as unfinished.
    EXPECT_THROW(g.terugwaartseinductie(true), tnormaalvormtegroot);
    EXPECT_TRUE(knoop(g, {"D", "d"}).deelspelwortel);
    // x pays 1 and the ladder below y also brings up 1; in a tie the first branch stays.
    EXPECT_EQ(knoop(g, {"D", "d"}).gekozentak, 0) << "solved before the refusal";
    EXPECT_FALSE(g.inductieklaar);

    // Without sets the same ladder is solved whatever the count.
    Spel r;
    // Subgames without sets compare payoffs directly and need no codes, so the overflow does not
    // matter. The 2 at the bottom beats the 1 of x at each of the 32 nodes and arrives at the
    // root.
    t = &r.wortel();
    for (int i = 0; i < 32; ++i) {
        takken(*t, {"x", "y"});
        zetspeler(*t, 1);
        uitbetaal(*t->kinderen[0], "1", "1");
        t = t->kinderen[1].get();
    }
    uitbetaal(*t, "2", "0");
    klaar(*r.g);
    ASSERT_TRUE(r.g->strategieenteveel);
    r.g->terugwaartseinductie(true);
    EXPECT_EQ(r.wortel().gekozentak, 1);
    EXPECT_EQ(paar(r.wortel()), p(2, 0));
    EXPECT_EQ(r.g->stapteller, 32);
}

TEST(BackwardInduction, SubgameRootsAndLinksReachingOut)
{
    // The root: Player 1 with A and B; A leads to Player 1's m, with l and r to Player 2's nodes;
    // B to a Player 2 node joined with the one after A-l.
    Spel s;
    tgamesboom& g = *s.g;
    tgamestak& w = takken(s.wortel(), {"A", "B"});
    tgamestak& m = takken(*w.kinderen[0], {"l", "r"});
    zetspeler(m, 1);
    tgamestak* p2[3] = {m.kinderen[0].get(), m.kinderen[1].get(), w.kinderen[1].get()};
    for (tgamestak* t : p2) {
        takken(*t, {"c", "d"});
        zetspeler(*t, 2);
        uitbetaal(*t->kinderen[0], "1", "2");
        uitbetaal(*t->kinderen[1], "2", "1");
    }
    // The link runs from inside m's subtree to the node after B. It leaves the subtree of m but
    // stays within that of the root, so the root remains a subgame root, now with sets, and m does
    // not. The node after r has no links and is a root by itself.
    verbind({p2[0], p2[2]});
    klaar(g);
    g.terugwaartseinductie(false);
    EXPECT_FALSE(m.deelspelwortel) << "a node of its subtree is joined outside";
    EXPECT_FALSE(p2[0]->deelspelwortel);
    EXPECT_TRUE(p2[1]->deelspelwortel);
    EXPECT_TRUE(g.wortel->deelspelwortel);
    EXPECT_TRUE(g.wortel->heeftinfosets);
    EXPECT_FALSE(p2[1]->heeftinfosets);
    EXPECT_EQ(g.stapteller, 2);

    // The root joined with a node of its own subtree is no subgame root either.
    Spel t;
    tgamestak& r = takken(t.wortel(), {"a", "b"});
    tgamestak& k = takken(*r.kinderen[0], {"a", "b"});
    // Both nodes get the same player and the same branch names, so that they can form one set.
    zetspeler(k, 1);
    for (auto& c : k.kinderen)
        uitbetaal(*c, "1", "1");
    uitbetaal(*r.kinderen[1], "0", "0");
    verbind({&r, &k});
    klaar(*t.g);
    t.g->terugwaartseinductie(false);
    EXPECT_TRUE(wortels(*t.g).empty());
    EXPECT_EQ(t.g->stapteller, 0);
}

TEST(BackwardInduction, ATreeThatIsOnlyARoot)
{
    Spel s;
    s.wortel().uitbetalingenmaken();
    klaar(*s.g);
    s.g->terugwaartseinductie(true);
    // A leaf is no subgame root, even when it is the root of the tree. There is nothing to solve,
    // yet the run counts as finished.
    EXPECT_FALSE(s.wortel().deelspelwortel);
    EXPECT_EQ(s.g->stapteller, 0);
    EXPECT_TRUE(s.g->inductieklaar);
}

TEST(BackwardInduction, AnotherOptimalBranchIsCarriedUpwards)
{
    // Player 1: A (4, 0) or B; after B Player 2 is indifferent between x (5, 1) and y (3, 1).
    Spel s;
    tgamesboom& g = *s.g;
    tgamestak& w = takken(s.wortel(), {"A", "B"});
    uitbetaal(*w.kinderen[0], "4", "0");
    tgamestak& b = takken(*w.kinderen[1], {"x", "y"});
    uitbetaal(*b.kinderen[0], "5", "1");
    uitbetaal(*b.kinderen[1], "3", "1");
    klaar(g);
    g.terugwaartseinductie(false);
    EXPECT_TRUE(b.meeroptima);
    EXPECT_EQ(w.gekozentak, 1);
    EXPECT_EQ(paar(w), p(5, 1));

    // The order matters: first the other branch is chosen, then b takes over its payoffs, then
    // herbereken carries them upwards without touching b's own choice. B is now worth 3 to Player
    // 1 against 4 for A, so the root changes its choice too.
    b.gekozentak = 1;
    b.uitbetalingenbepalen();
    b.herbereken();
    EXPECT_EQ(paar(b), p(3, 1));
    EXPECT_EQ(w.gekozentak, 0);
    EXPECT_EQ(paar(w), p(4, 0));
}

TEST(BackwardInduction, ARunResetsTheMarksOfTheLast)
{
    Spel s;
    irrelevant(s);
    tgamesboom& g = *s.g;
    g.terugwaartseinductie(false);
    tgamestak& u = knoop(g, {"L", "u"});
    EXPECT_TRUE(knoop(g, {"L", "u", "l"}).optimaletak);
    // With -1 at l, the 0 of r is better, so u becomes (0, 0). Player 2 still prefers d, with 2
    // against 0. The mark that the first run left at l has to be cleared by the second.
    uitbetaal(knoop(g, {"L", "u", "l"}), "-1", "5");
    g.terugwaartseinductie(false);
    EXPECT_EQ(u.gekozentak, 1) << "r now";
    EXPECT_FALSE(knoop(g, {"L", "u", "l"}).optimaletak);
    EXPECT_EQ(paar(u), p(0, 0));
    EXPECT_EQ(knoop(g, {"L"}).gekozentak, 1);
}

// ---------------------------------------------------------------------- subgame perfection

TEST(SubgamePerfection, TheEntryGame)
{
    Spel s;
    entry(s);
    tgamesboom& g = *s.g;
    // The induction goes first: deelspelperfect tests a profile against the subgame roots and
    // results that the induction leaves in the tree.
    g.terugwaartseinductie(false);
    tgamestak& p2 = knoop(g, {"In"});
    // Code 2 is 1 x 2 + 0: Out is Player 1's second strategy, Fight Player 2's first. Fight fails
    // at In, and the root above it is marked inconsistent as well; the leaves are not.
    EXPECT_FALSE(g.deelspelperfect(2)) << "Out, Fight";
    EXPECT_FALSE(p2.consistent);
    EXPECT_FALSE(g.wortel->consistent);
    EXPECT_TRUE(knoop(g, {"Out"}).consistent);
    EXPECT_TRUE(knoop(g, {"In", "Fight"}).consistent);

    EXPECT_TRUE(g.deelspelperfect(1)) << "In, Acc";
    EXPECT_TRUE(p2.consistent);
    EXPECT_TRUE(g.wortel->consistent);
}

TEST(SubgamePerfection, TheIrrelevantChoiceGame)
{
    Spel s;
    irrelevant(s);
    tgamesboom& g = *s.g;
    g.terugwaartseinductie(false);
    // Player 1's four strategies run Ll, Lr, Rl, Rr, so Rr with d is 3 x 2 + 1 = 7. Only r at u is
    // wrong, but the mark passes up through L to the root and leaves R alone. Code 5, with l, must
    // then clear all of these marks again.
    EXPECT_FALSE(g.deelspelperfect(7)) << "Rr, d";
    EXPECT_FALSE(knoop(g, {"L", "u"}).consistent);
    EXPECT_FALSE(knoop(g, {"L"}).consistent);
    EXPECT_FALSE(g.wortel->consistent);
    EXPECT_TRUE(knoop(g, {"R"}).consistent);
    EXPECT_TRUE(g.deelspelperfect(5)) << "Rl, d";
    for (tgamestak* t = g.wortel.get(); t; t = t->volgende)
        EXPECT_TRUE(t->consistent);
}

TEST(SubgamePerfection, ASubgameWithSetsMatchesItsCodes)
{
    // Player 1 goes In to a prisoner's dilemma or stays Out (2, 2).
    Spel s;
    tgamesboom& g = *s.g;
    tgamestak& w = takken(s.wortel(), {"In", "Out"});
    uitbetaal(*w.kinderen[1], "2", "2");
    tgamestak& in = takken(*w.kinderen[0], {"C", "D"});
    zetspeler(in, 1);
    // The rows are Player 1's C and D; in a row come the two payoffs after c, then the two after
    // d.
    const char* uit[2][4] = {{"3", "3", "0", "5"}, {"5", "0", "1", "1"}};
    for (int i = 0; i < 2; ++i) {
        tgamestak& t = takken(*in.kinderen[i], {"c", "d"});
        zetspeler(t, 2);
        uitbetaal(*t.kinderen[0], uit[i][0], uit[i][1]);
        uitbetaal(*t.kinderen[1], uit[i][2], uit[i][3]);
    }
    verbind({in.kinderen[0].get(), in.kinderen[1].get()});
    klaar(g);
    g.terugwaartseinductie(true);
    ASSERT_TRUE(in.deelspelwortel);
    ASSERT_TRUE(in.heeftinfosets);
    // Player 1's sets: the root (weight 2) and In's node (1); Player 1 weighs 2, Player 2 1.
    EXPECT_EQ(in.profielen, v({3}));
    // The subgame is worth 1 to Player 1, Out is worth 2.
    EXPECT_EQ(g.wortel->gekozentak, 1) << "Out beats (1, 1)";
    EXPECT_EQ(paar(in), p(1, 1));

    // (Out, D; d) is position 7 and matches the subgame's code; (Out, C; d), 5, does not.
    EXPECT_TRUE(g.deelspelperfect(7));
    EXPECT_TRUE(in.consistent);
    EXPECT_FALSE(g.deelspelperfect(5));
    EXPECT_FALSE(in.consistent);
    EXPECT_FALSE(g.wortel->consistent);
    EXPECT_FALSE(g.deelspelperfect(6)) << "(Out, D; c)";
    EXPECT_FALSE(in.deelspeltoets());
}

TEST(SubgamePerfection, AChanceSubgameRootHasNothingToDeviateFrom)
{
    Spel s;
    tgamesboom& g = *s.g;
    tgamestak& w = takken(s.wortel(), {"A", "B"});
    uitbetaal(*w.kinderen[1], "0", "0");
    tgamestak& k = takken(*w.kinderen[0], {"x", "y"});
    zetspeler(k, 0);
    k.kinderen[0]->kans = breuk("1/2");
    k.kinderen[1]->kans = breuk("1/2");
    uitbetaal(*k.kinderen[0], "2", "0");
    uitbetaal(*k.kinderen[1], "5", "0");
    klaar(g);
    g.terugwaartseinductie(false);
    // 1/2 x 2 + 1/2 x 5 = 3.5, which beats the 0 of B. Position 0 is therefore A, Player 1's first
    // strategy, and the chance node itself passes the test because no player chooses there.
    EXPECT_EQ(k.uitbetalingen[1].toontekst, "3.5");
    EXPECT_TRUE(k.deelspelwortel);
    EXPECT_TRUE(g.deelspelperfect(0));
    EXPECT_TRUE(k.consistent);
    EXPECT_TRUE(k.deelspeltoets());
}

} // namespace
} // namespace pm
