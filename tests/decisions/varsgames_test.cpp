// The game-tree model: the example game, trees built with the editing operations, the checks,
// the copies and the propagation over information sets.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/instellingen.h"
#include "gamesfixture.h"
#include "testsupport.h"

namespace pm {
namespace {

using test::knoop;
using test::WithProfile;
using test::Spel;
using test::verbind;

// Counts the nodes of the subtree at t for which f holds, t itself included. f is a plain function
// pointer, so a lambda passed here may not capture anything.
int tel(const tgamestak& t, bool (*f)(const tgamestak&))
{
    int n = f(t) ? 1 : 0;
    for (const auto& k : t.kinderen)
        n += tel(*k, f);
    return n;
}

TEST(GameTree, TheExampleGame)
{
    Spel s(false);
    tgamesboom& g = *s.g;
    ASSERT_EQ(g.spelers.size(), 3u);
    const struct {
        const char* naam;
        std::int32_t kleur;
    } spelers[] = {{"Chance", 0x000000}, {"Player 1", 0x0000FF}, {"Player 2", 0xFF0000}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(g.spelers[i]->naam, QLatin1String(spelers[i].naam));
        EXPECT_EQ(g.spelers[i]->kleur, spelers[i].kleur);
    }
    // A binary tree of three moves deep has 1 + 2 + 4 + 8 = 15 nodes. The next two counts split
    // them into 7 inner nodes with a player and 8 leaves without one. As 7 + 8 is 15, no inner
    // node lacks a player and no leaf has one.
    EXPECT_EQ(tel(*g.wortel, [](const tgamestak&) { return true; }), 15);
    EXPECT_EQ(tel(*g.wortel, [](const tgamestak& t) { return !t.isblad() && t.speler != nullptr; }), 7);
    EXPECT_EQ(tel(*g.wortel, [](const tgamestak& t) { return t.isblad() && t.speler == nullptr; }), 8);
    EXPECT_EQ(tel(*g.wortel, [](const tgamestak& t) { return t.kans.invoertekst == "0" && t.kans.waarde == 0; }), 15);
    EXPECT_EQ(g.zoom, 100);
    EXPECT_EQ(g.legendahoogte, 50);
    // An empty path names the root. The three lookups go one level deeper each time and show the
    // turns alternating: Player 1, Player 2, Player 1.
    EXPECT_EQ(knoop(g, {}).speler, g.spelers[1].get());
    EXPECT_EQ(knoop(g, {"B"}).speler, g.spelers[2].get());
    EXPECT_EQ(knoop(g, {"A", "2"}).speler, g.spelers[1].get());

    // Both halves of the tree carry the same payoffs, so each row is checked under A and under B.
    // The row "2a" under B is the leaf B, 2, a with the payoffs 0, 101 and 102.
    const struct {
        const char* tak;
        const char* p1;
        const char* p2;
    } bladen[] = {{"1a", "1", "2"}, {"1b", "11", "12"}, {"2a", "101", "102"}, {"2b", "111", "112"}};
    for (const char* ab : {"A", "B"})
        for (const auto& b : bladen) {
            // The path needs each letter of the pair as a text of its own, so one character and a
            // closing zero make a C string.
            const char een[] = {b.tak[0], 0};
            const char twee[] = {b.tak[1], 0};
            const tgamestak& blad = knoop(g, {ab, een, twee});
            SCOPED_TRACE(std::string(ab) + b.tak);
            // There is one payoff per player, with chance at index 0, whose payoff is 0 at these
            // leaves. The size must hold before the elements are read, hence the assertion that
            // stops the test.
            ASSERT_EQ(blad.uitbetalingen.size(), 3u);
            EXPECT_EQ(blad.uitbetalingen[0].invoertekst, "0");
            EXPECT_EQ(blad.uitbetalingen[1].invoertekst, QLatin1String(b.p1));
            EXPECT_EQ(blad.uitbetalingen[2].invoertekst, QLatin1String(b.p2));
            EXPECT_EQ(blad.uitbetalingen[1].waarde, QString::fromLatin1(b.p1).toInt());
            EXPECT_TRUE(blad.uitbetalingen[2].exact);
        }

    Spel leeg(true);
    ASSERT_EQ(leeg.g->spelers.size(), 3u);
    EXPECT_EQ(leeg.g->spelers[2]->naam, "Player 2");
    EXPECT_TRUE(leeg.wortel().isblad());
    EXPECT_EQ(leeg.wortel().speler, nullptr);
    // The root of an empty game has index 0 but a null player, so the index alone doesn't tell
    // that chance moves there. Code that asks whether a node has a player must look at the
    // pointer.
    EXPECT_EQ(leeg.wortel().spelerindex, 0);

    auto open = tgamesarray::create(true, nullptr);
    ASSERT_EQ(open->spellen.size(), 1u);
    EXPECT_EQ(open->spellen[0]->naam, "Games 1");
}

TEST(GameTree, AFirstBranchGivesTheNodeAPlayer)
{
    // The new player is the one after the parent's player, and after the last one it goes back to
    // 1, not to 0, as 0 is chance. With two players, 1 gives 2, while 2 and 0 both give 1. A root
    // without a parent also gets 1.
    const struct {
        const char* geval;
        int ouderspeler; // -1: the node is the root itself
        int verwacht;
    } gevallen[] = {
        {"below Player 1", 1, 2},
        {"below the last player", 2, 1},
        {"below chance", 0, 1},
        {"the root of an empty game", -1, 1},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.geval);
        Spel s;
        tgamestak* t = &s.wortel();
        // The node under test is the second child, y, which is still a leaf. The root's player is
        // set after its branches are added, because the first branch has already given the root a
        // player of its own.
        if (c.ouderspeler >= 0) {
            t->takerbij(QStringLiteral("x"));
            t->takerbij(QStringLiteral("y"));
            test::zetspeler(*t, c.ouderspeler);
            t = t->kinderen[1].get();
        }
        // The additions above count as edits too. Clearing the flag here makes the check at the
        // end of the loop speak for the one call below only.
        s.g->hertekenen = false;
        t->takerbij(QStringLiteral("z"));
        EXPECT_EQ(t->spelerindex, c.verwacht);
        EXPECT_EQ(t->speler, s.g->spelers[c.verwacht].get());
        ASSERT_EQ(t->kinderen.size(), 1u);
        EXPECT_EQ(t->kinderen[0]->naam, "z");
        EXPECT_EQ(t->kinderen[0]->spel, s.g.get());
        EXPECT_EQ(t->kinderen[0]->kans.invoertekst, "0");
        EXPECT_TRUE(s.g->hertekenen);
    }
}

TEST(GameTree, NewPayoffsAreOneZeroPerPlayer)
{
    Spel s(false);
    tgamestak& blad = knoop(*s.g, {"A", "2", "b"});
    // The leaf starts with the payoffs 0, 111 and 112. The first call must replace them by zeros,
    // and the second must not append: three entries are left, not six.
    blad.uitbetalingenmaken();
    blad.uitbetalingenmaken();
    ASSERT_EQ(blad.uitbetalingen.size(), 3u);
    for (const tbreuk& u : blad.uitbetalingen) {
        EXPECT_EQ(u.invoertekst, "0");
        EXPECT_EQ(u.waarde, 0);
        EXPECT_TRUE(u.geldig);
    }
}

// A game left with chance alone has no player to give; a branch below chance never makes a
// chance node, even below a node that has no player.
TEST(GameTree, ABranchNeverGivesChanceByDefault)
{
    Spel s;
    tgamestak& w = test::takken(s.wortel(), {"x"});
    // An index of -1 is the trap here: one step up from it would be 0, which is chance. The child
    // must get 1 instead.
    w.spelerindex = -1;
    w.speler = nullptr;
    w.kinderen[0]->takerbij(QStringLiteral("y"));
    EXPECT_EQ(w.kinderen[0]->spelerindex, 1);
    // Only chance at index 0 is left. The branch below is still added, but its node stays without
    // a player, so a node with children and a null player is a state that can occur.
    s.g->spelers.resize(1);
    tgamestak& blad = *w.kinderen[0]->kinderen[0];
    blad.takerbij(QStringLiteral("z"));
    EXPECT_EQ(blad.speler, nullptr);
    EXPECT_EQ(blad.kinderen.size(), 1u);
}

TEST(GameTree, ARootWithAPlayerKeepsIt)
{
    Spel s;
    // Player 2 is chosen because it differs from the 1 that an empty root gets by default. Had the
    // first branch overwritten the player, the check would show it.
    test::zetspeler(s.wortel(), 2);
    s.wortel().takerbij(QStringLiteral("x"));
    EXPECT_EQ(s.wortel().speler, s.g->spelers[2].get());
}

TEST(GameTree, DeletingEveryBranchMakesALeafThatLosesItsPlayer)
{
    Spel s(false);
    tgamestak& a = knoop(*s.g, {"A"});
    a.takweg(5); // beyond the children: nothing
    ASSERT_EQ(a.kinderen.size(), 2u);
    // Removing branch 0 moves the branch "2" down to index 0, so the second call with the same
    // index removes the other branch.
    a.takweg(0);
    ASSERT_EQ(a.kinderen.size(), 1u);
    EXPECT_EQ(a.kinderen[0]->naam, "2");
    a.takweg(0);
    EXPECT_TRUE(a.isblad());
    // Taking away the last branch leaves the player in place. It is koppelen, run from the root,
    // that clears the player of a leaf and sets its index to -1. Between the two calls a leaf can
    // still have a player.
    EXPECT_NE(a.speler, nullptr);
    s.wortel().koppelen();
    EXPECT_EQ(a.speler, nullptr);
    EXPECT_EQ(a.spelerindex, -1);
    // The other half of the tree must come through koppelen unchanged: B has branches, so it keeps
    // its player, and its children still point back to it.
    EXPECT_EQ(knoop(*s.g, {"B"}).speler, s.g->spelers[2].get());
    EXPECT_EQ(knoop(*s.g, {"B", "1"}).ouder, &knoop(*s.g, {"B"}));
}

// Three nodes of Player 2 with the branches 1, 2, 3, all linked to one another.
struct DrieSet {
    Spel s;
    // Plain pointers to A, B and C, in that order, into the tree that s owns. They hold only as
    // long as those nodes stay in the tree, so tests may remove branches below them but not the
    // nodes themselves.
    std::vector<tgamestak*> set;
    DrieSet()
    {
        tgamestak& w = s.wortel();
        for (const char* n : {"A", "B", "C"})
            w.takerbij(QLatin1String(n));
        // The branches come before the links. While the nodes are unlinked an addition stays at
        // its own node, so each gets exactly three. The root has Player 1 by default, so the first
        // branch gives A, B and C Player 2.
        for (auto& k : w.kinderen) {
            for (const char* n : {"1", "2", "3"})
                k->takerbij(QLatin1String(n));
            set.push_back(k.get());
        }
        verbind(set);
        tgamestak& d = s.wortel();
        d.koppelen();
    }
};

TEST(GameTree, EditsFollowTheInformationSetWhenTheSwitchIsOn)
{
    // The same edits run twice, on fresh objects. With the switch on, all three nodes change, and
    // with it off only the edited node, index 1, does.
    for (bool aan : {true, false}) {
        SCOPED_TRACE(aan ? "on" : "off");
        WithProfile profiel;
        // The switch is set before the tree is built, so it holds for the building of the set as
        // well as for the edits. DrieSet adds its branches before linking, so both runs start from
        // the same tree.
        profiel.profile().zetschakelaar(sw::selbol_gamble_infoset, aan);
        DrieSet d;
        d.set[1]->taknaam(1, QStringLiteral("two"));
        // The marks of the whole tree are set again before each edit that follows another one, so
        // that no edit starts from marks the one before it may have changed.
        d.s.wortel().markeren(true);
        d.set[1]->takerbij(QStringLiteral("4"));
        d.s.wortel().markeren(true);
        tbreuk helft;
        helft.zettekst(QStringLiteral("1/2"));
        // The mark on the source is there to be lost: the nodes must take over the text 1/2 but
        // show 0 for the mark.
        helft.gemarkeerd = 1;
        d.set[1]->kansinstellen(0, helft);
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const bool geraakt = aan || i == 1;
            const tgamestak& n = *d.set[i];
            EXPECT_EQ(n.kinderen[1]->naam, geraakt ? "two" : "2");
            // A touched node has 3 + 1 = 4 branches. If each node passed the addition on to the
            // others again, the number would come out higher.
            EXPECT_EQ(n.kinderen.size(), geraakt ? 4u : 3u) << "one new branch at every node of the set";
            EXPECT_EQ(n.kinderen[0]->kans.invoertekst, geraakt ? "1/2" : "0");
            EXPECT_EQ(n.kinderen[0]->kans.gemarkeerd, 0) << "the node holds a copy";
        }
        d.s.wortel().markeren(true);
        // Index 3 is the fourth branch. With the switch on, every node has four and the removal
        // brings set[2] back to three. With it off, set[0] has only the indices 0 to 2, so nothing
        // is removed and set[2] still has its three.
        d.set[0]->takweg(3);
        EXPECT_EQ(d.set[2]->kinderen.size(), 3u);
    }
}

TEST(GameTree, ChoiceMarksFollowTheSetAndRefuseAMissingBranch)
{
    DrieSet d;
    d.s.wortel().markeren(true);
    // Three branches have the indices 0 to 2, so 3 is the first one refused. The exception comes
    // before the node's mark is used: bezocht is still true, and the valid call after it works
    // without marking the tree again.
    EXPECT_THROW(d.set[0]->keuzemarkeren(3), RangeError);
    EXPECT_TRUE(d.set[0]->bezocht);
    d.set[0]->keuzemarkeren(2);
    for (tgamestak* n : d.set) {
        EXPECT_TRUE(n->kinderen[2]->gekozen);
        EXPECT_FALSE(n->kinderen[1]->gekozen);
    }
    d.s.wortel().keuzeswissen();
    EXPECT_FALSE(d.set[1]->kinderen[2]->gekozen);

    // With chance at the root, A, B and C are themselves chance branches and get chosen. Their own
    // branches belong to Player 2 and stay as keuzeswissen left them.
    test::zetspeler(d.s.wortel(), 0);
    d.s.wortel().kanstakkenmarkeren();
    EXPECT_TRUE(d.set[2]->gekozen);
    EXPECT_FALSE(d.set[2]->kinderen[0]->gekozen);
}

TEST(GameTree, ACopyHasNoLinksUntilTheyAreRestored)
{
    DrieSet d;
    tgamestak& a = *d.set[0];
    // The two fields differ in a copy: reserve goes back to 0 while reservewaarde keeps its 2.5.
    // Values other than the default make both visible.
    a.reserve = 7;
    a.reservewaarde = 2.5L;
    a.setnaam = QStringLiteral("info");
    a.kinderen[0]->uitbetalingenmaken();
    a.kinderen[0]->uitbetalingen[1].zettekst(QStringLiteral("3/4"));
    a.kinderen[0]->uitbetalingen[1].gemarkeerd = 1;

    auto c = tgamestak::kopie(a);
    EXPECT_TRUE(c->infosetlinks.empty());
    EXPECT_EQ(c->reserve, 0);
    EXPECT_EQ(c->reservewaarde, 2.5L);
    EXPECT_EQ(c->setnaam, "info");
    // The copy keeps the player's index but not the pointers to player, game and parent. From the
    // index, spelkoppelen and spelerskoppelen can later find the player again, as the last test
    // shows.
    EXPECT_EQ(c->spelerindex, 2);
    EXPECT_EQ(c->speler, nullptr);
    EXPECT_EQ(c->spel, nullptr);
    EXPECT_EQ(c->ouder, nullptr);
    // Original and copy point to each other. Making a copy therefore changes the original as well,
    // and a later copy of the same node gives it another partner.
    EXPECT_EQ(c->kopiepartner, &a);
    EXPECT_EQ(a.kopiepartner, c.get());
    ASSERT_EQ(c->kinderen.size(), 3u);
    EXPECT_EQ(c->kinderen[0]->uitbetalingen[1].invoertekst, "3/4");
    EXPECT_EQ(c->kinderen[0]->uitbetalingen[1].gemarkeerd, 0);
    // The set reaches outside the copy: it stays unjoined.
    c->infosetsherstellen();
    EXPECT_TRUE(c->infosetlinks.empty());

    // The whole tree holds the set wholly.
    auto heel = tgamestak::kopie(d.s.wortel());
    // A, B and C are all in this copy, so the set can be joined again. Each node lists the other
    // two in tree order and not itself: A has B and C. The links must lead to the copied nodes,
    // not to the originals.
    heel->infosetsherstellen();
    const tgamestak& x = *heel->kinderen[0];
    ASSERT_EQ(x.infosetlinks.size(), 2u);
    EXPECT_EQ(x.infosetlinks[0], heel->kinderen[1].get());
    EXPECT_EQ(x.infosetlinks[1], heel->kinderen[2].get());
    EXPECT_EQ(heel->kinderen[2]->infosetlinks.size(), 2u);
    EXPECT_TRUE(heel->infosetlinks.empty());
}

TEST(GameTree, TheChanceCheck)
{
    // Three times 1/3 is exactly 1 and passes, while three times 0.3 is 0.9 and fails. The result
    // is read from the chance of the node itself. In the last row that node is a branch of a
    // player, and there the wrong sum isn't put on its own chance.
    const struct {
        const char* geval;
        bool kansbijwortel;
        const char* kans;
        bool geldig;
    } gevallen[] = {
        {"thirds at a chance root", true, "1/3", true},
        {"0.3 three times at a chance root", true, "0.3", false},
        {"0.3 three times below a player's node", false, "0.3", true},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.geval);
        Spel s;
        tgamestak* kans = &s.wortel();
        if (!c.kansbijwortel) {
            s.wortel().takerbij(QStringLiteral("L"));
            kans = s.wortel().kinderen[0].get();
        }
        for (const char* n : {"x", "y", "z"})
            kans->takerbij(QLatin1String(n));
        // The first branch has given the node a real player, so chance is set afterwards. The
        // three chances are then filled in before koppelen and controleren run.
        test::zetspeler(*kans, 0);
        tbreuk b;
        b.zettekst(QLatin1String(c.kans));
        for (int i = 0; i < 3; ++i)
            kans->kansinstellen(i, b);
        s.wortel().koppelen();
        s.g->controleren();
        EXPECT_EQ(kans->kans.geldig, c.geldig);
        EXPECT_EQ(kans->kinderen[2]->rangnummer, 2);
    }
}

TEST(GameTree, ParentSearchChainAndDepths)
{
    Spel s(false);
    tgamesboom& g = *s.g;
    const tgamestak& blad = knoop(g, {"B", "2", "a"});
    const auto [ouder, plek] = g.ouderzoeken(blad);
    EXPECT_EQ(ouder, &knoop(g, {"B", "2"}));
    EXPECT_EQ(plek, 0);
    // The root is found but has no place among siblings, so its position is -1. A node outside the
    // tree gives a null parent.
    EXPECT_EQ(g.ouderzoeken(*g.wortel).second, -1);
    auto los = tgamestak::create();
    EXPECT_EQ(g.ouderzoeken(*los).first, nullptr);

    g.ketenmaken();
    QStringList volgorde;
    for (const tgamestak* t = g.wortel->volgende; t; t = t->volgende)
        volgorde << t->naam;
    // The chain runs breadth first: the two nodes of level one, the four of level two, then the
    // eight leaves, 14 names without the root. Its last inner node is therefore the last one
    // before the leaves.
    EXPECT_EQ(volgorde.join(' '), "A B 1 2 1 2 a b a b a b a b");
    EXPECT_EQ(g.laatsteknoop, &knoop(g, {"B", "2", "b"}));
    EXPECT_EQ(g.laatsteknoop->vorige, &knoop(g, {"B", "2", "a"}));
    EXPECT_EQ(g.laatstebinnenknoop, &knoop(g, {"B", "2"}));
    EXPECT_EQ(knoop(g, {"A", "1", "b"}).bfdiepte, 3);

    g.halveknoop = 6;
    g.diepten();
    EXPECT_EQ(g.maxdiepte, 4);
    // The two depths start differently: the leaf A, 1, b has bfdiepte 3, its steps from the root,
    // but diepte 4, as the root is in column 1. Entry 0 of the widths is thus unused, and the
    // others are 2 * 6 = 12.
    EXPECT_EQ(g.kolombreedtes, (std::vector<std::int32_t>{0, 12, 12, 12, 12}));
    EXPECT_EQ(knoop(g, {"A", "1", "b"}).diepte, 4);

    knoop(g, {"B"}).deelspelwortel = true;
    knoop(g, {"A", "2"}).deelspelwortel = true;
    g.deelspelketen();
    // The deeper subgame comes first: A, 2 on level two, then B on level one, and the root at the
    // end. The root is in the chain although this test doesn't mark it.
    ASSERT_EQ(g.eerstedeelspel, &knoop(g, {"A", "2"}));
    EXPECT_EQ(g.eerstedeelspel->volgendedeelspel, &knoop(g, {"B"}));
    EXPECT_EQ(knoop(g, {"B"}).volgendedeelspel, g.wortel.get());
    EXPECT_EQ(g.wortel->volgendedeelspel, nullptr);
}

TEST(GameTree, ConsistencyMarksAndPlayerLinks)
{
    Spel s(false);
    tgamesboom& g = *s.g;
    g.wortel->consistentiezetten();
    // Clearing goes upwards only: the node, its parent and the root lose the mark, while the
    // sibling and the nodes below keep theirs.
    knoop(g, {"A", "1"}).consistentiewissen();
    EXPECT_FALSE(knoop(g, {"A", "1"}).consistent);
    EXPECT_FALSE(knoop(g, {"A"}).consistent);
    EXPECT_FALSE(g.wortel->consistent);
    EXPECT_TRUE(knoop(g, {"A", "2"}).consistent);
    EXPECT_TRUE(knoop(g, {"A", "1", "a"}).consistent);

    // Two nodes have the same form when they have the same player and the same branch names in
    // equal number. A and B both have Player 2 and the branches 1 and 2. Two leaves don't match,
    // as they have no player to compare.
    EXPECT_TRUE(zelfdevorm(knoop(g, {"A"}), knoop(g, {"B"})));
    EXPECT_FALSE(zelfdevorm(knoop(g, {"A", "1"}), knoop(g, {"A"}))) << "another player";
    EXPECT_FALSE(zelfdevorm(knoop(g, {"A", "1", "a"}), knoop(g, {"A", "1", "b"}))) << "leaves have no player";
    knoop(g, {"B", "1"}).taknaam(0, QStringLiteral("c"));
    EXPECT_FALSE(zelfdevorm(knoop(g, {"A", "1"}), knoop(g, {"B", "1"})));
    EXPECT_TRUE(zelfdevorm(knoop(g, {"A", "1"}), knoop(g, {"B", "2"})));
    knoop(g, {"B", "2"}).takerbij(QStringLiteral("c"));
    EXPECT_FALSE(zelfdevorm(knoop(g, {"A", "1"}), knoop(g, {"B", "2"}))) << "a third branch";

    knoop(g, {"A"}).spelerindex = 9;
    knoop(g, {"B"}).spelerindex = -1;
    // The nodes get their game first, because spelerskoppelen turns an index into a player from
    // that game's list. Index 9 falls back to chance, and -1 means no player.
    g.wortel->spelkoppelen(&g);
    g.wortel->spelerskoppelen();
    EXPECT_EQ(knoop(g, {"A"}).speler, g.spelers[0].get()) << "an index beyond the players gives chance";
    EXPECT_EQ(knoop(g, {"B"}).speler, nullptr);
    EXPECT_EQ(knoop(g, {"B", "1"}).speler, g.spelers[1].get());

    // With a legend height of 50, as the first test finds it, 120 / 50 gives 2, the last player.
    // 150 / 50 gives 3, one too far, and the earlier choice stays.
    g.spelerkiezen(0, 120);
    EXPECT_EQ(g.gekozenspeler, g.spelers[2].get());
    g.spelerkiezen(0, 150);
    EXPECT_EQ(g.gekozenspeler, g.spelers[2].get()) << "no fourth player";

}

} // namespace
} // namespace pm
