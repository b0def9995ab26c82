// The editing operations of the game-tree window on the model: players added and dropped,
// branches added before a node, reordered, deleted, copied, cut and pasted, and information
// sets joined and dissolved, with the links of every set kept symmetric and inside the tree.
#include <gtest/gtest.h>
#include <functional>
#include <unordered_set>

#include "core/vars.h"
#include "decisions/varsgames.h"
#include "gamesfixture.h"
#include "testsupport.h"

namespace pm {
namespace {

using test::knoop;
using test::Spel;
using test::takken;
using test::verbind;
using test::WithProfile;
using test::zetspeler;

// Pre-order walk: f sees a node before the loop descends into its children. f is handed on as an
// lvalue, so one callable with its captured state serves the entire walk, as linksheel needs to
// fill a single set.
template <class F> void overal(tgamestak& t, F&& f)
{
    f(t);
    for (auto& k : t.kinderen)
        overal(*k, f);
}

// Every link joins two nodes of the tree, in both directions.
::testing::AssertionResult linksheel(tgamestak& wortel)
{
    // The addresses of the whole tree are collected first, because a link may point forward to a
    // node the walk has not reached yet. Checking during the walk would report such a link as
    // leaving the tree.
    std::unordered_set<const tgamestak*> boom;
    overal(wortel, [&](tgamestak& t) { boom.insert(&t); });
    for (const tgamestak* t : boom)
        for (const tgamestak* p : t->infosetlinks) {
            // Membership is decided on the address alone and comes before p is dereferenced. A
            // link that leaves the tree may name a freed node, so swapping this check with the
            // next one would read that node.
            if (!boom.count(p))
                return ::testing::AssertionFailure() << "a link leaves the tree at " << t->naam.toStdString();
            if (std::find(p->infosetlinks.begin(), p->infosetlinks.end(), t) == p->infosetlinks.end())
                return ::testing::AssertionFailure() << "a link one way only at " << t->naam.toStdString();
        }
    return ::testing::AssertionSuccess();
}

// Looks in one direction: a holds b, whatever b holds. Tests that need symmetry call it both ways
// or add linksheel, which checks the return link of each entry.
bool gelinkt(const tgamestak& a, const tgamestak& b)
{
    return std::find(a.infosetlinks.begin(), a.infosetlinks.end(), &b) != a.infosetlinks.end();
}

QStringList namen(const tgamestak& t)
{
    QStringList n;
    for (const auto& k : t.kinderen)
        n << k->naam;
    return n;
}

// Player 1 at the root with L and R, Player 2 at both with a and b (joined), Player 1 below
// L/a and L/b with x and y (joined), leaves below.
struct Boom {
    Spel s;
    // Borrowed pointers into the tree that s owns. They name nodes, not slots in kinderen, so they
    // survive reordering and insertion, but deleting or cutting a branch can leave them dangling:
    // after takweg(0) on l, la may no longer be used.
    tgamestak *l, *r, *la, *lb;
    Boom()
    {
        tgamestak& w = s.wortel();
        takken(w, {"L", "R"});
        zetspeler(w, 1);
        l = w.kinderen[0].get();
        r = w.kinderen[1].get();
        // R's own a and b stay leaves without a player. Later tests rely on that: R/a serves as
        // the target of a paste and R/b as the leaf that is deleted or cut.
        for (tgamestak* t : {l, r}) {
            takken(*t, {"a", "b"});
            zetspeler(*t, 2);
        }
        la = l->kinderen[0].get();
        lb = l->kinderen[1].get();
        for (tgamestak* t : {la, lb}) {
            takken(*t, {"x", "y"});
            zetspeler(*t, 1);
        }
        // Two separate sets, {L, R} for Player 2 and {L/a, L/b} for Player 1. The links are laid
        // before koppelen and strategieenmaken run, so both work on a tree that already has its
        // sets.
        verbind({l, r});
        verbind({la, lb});
        w.koppelen();
        s.g->strategieenmaken();
    }
};

TEST(GameEditing, DeletedBranchesTakeTheirLinksAlong)
{
    for (bool overdeset : {true, false}) {
        SCOPED_TRACE(overdeset ? "over the set" : "one node");
        WithProfile profiel;
        // The switch decides whether takweg on L also drops the same branch at R, its set partner.
        // Each turn has its own profile and its own tree, so the second run does not start from
        // what the first one left.
        profiel.profile().zetschakelaar(sw::selbol_gamble_infoset, overdeset);
        Boom b;
        // L/a's node leaves with its branch: L/b's node keeps no link to it.
        b.s.wortel().markeren(true);
        b.l->takweg(0);
        EXPECT_TRUE(linksheel(b.s.wortel()));
        // With L/a gone the set {L/a, L/b} has one member left, and a set of one is an empty link
        // list. b.la is not touched from here on, since its node went with the branch.
        EXPECT_TRUE(b.lb->infosetlinks.empty());
        EXPECT_EQ(namen(*b.l), QStringList{"b"});
        // The parentheses around the two-name list are needed: the preprocessor splits macro
        // arguments at commas inside braces. With the switch on, R loses its a along with L; with
        // it off, R keeps both branches.
        EXPECT_EQ(namen(*b.r), overdeset ? QStringList{"b"} : (QStringList{"a", "b"}));
        EXPECT_TRUE(gelinkt(*b.l, *b.r)) << "the parents' own set stays";
    }
}

TEST(GameEditing, ABranchBeyondTheLastIsNoBranch)
{
    Boom b;
    b.s.wortel().markeren(true);
    // L has branches 0 and 1, so 2 is the first index past the end. The tree is marked beforehand,
    // so a call that reached the set partner would show at R as well, which is why both name lists
    // are checked.
    b.l->takweg(2);
    b.l->taknaam(2, QStringLiteral("z"));
    EXPECT_EQ(namen(*b.l), (QStringList{"a", "b"}));
    EXPECT_EQ(namen(*b.r), (QStringList{"a", "b"}));
    EXPECT_TRUE(gelinkt(*b.la, *b.lb));
}

TEST(GameEditing, ASetWithANodeBelowAnotherLosesBothBranchesOnce)
{
    // The root and a node two levels below it form one set: deleting the root's first branch
    // frees the partner with it, which must not be visited afterwards.
    WithProfile profiel;
    profiel.profile().zetschakelaar(sw::selbol_gamble_infoset, true);
    Spel s;
    tgamestak& w = s.wortel();
    takken(w, {"1", "2"});
    zetspeler(w, 1);
    // The tree is root -1-> a -p-> diep and root -2-> ander. a and diep both hang below the root's
    // first branch, so these two references are dead once takweg(0) has run, while ander survives.
    tgamestak& a = *w.kinderen[0];
    takken(a, {"p"});
    zetspeler(a, 2);
    tgamestak& diep = *a.kinderen[0];
    takken(diep, {"1", "2"});
    zetspeler(diep, 1);
    tgamestak& ander = *w.kinderen[1];
    takken(ander, {"1", "2"});
    zetspeler(ander, 1);
    verbind({&w, &diep, &ander});
    w.koppelen();
    w.markeren(true);
    w.takweg(0);
    EXPECT_EQ(namen(w), QStringList{"2"});
    // ander was child 1 and has moved up to child 0 now that branch "1" is gone. It had branches
    // "1" and "2" and keeps "2", which shows that one branch was taken from it and not two.
    EXPECT_EQ(namen(*w.kinderen[0]), QStringList{"2"}) << "the surviving partner lost its first branch too";
    EXPECT_TRUE(linksheel(w));
    EXPECT_TRUE(gelinkt(w, *w.kinderen[0]));
}

TEST(GameEditing, NewPlayersTakeTheColoursInTurnAndAZeroPayoffEverywhere)
{
    Spel s;
    takken(s.wortel(), {"1", "2"});
    test::uitbetaal(*s.wortel().kinderen[0], "4", "5");
    struct Rij {
        std::size_t index;
        TColor kleur;
    };
    // The rows must ascend, because the loop below can add players but not remove them. For index
    // 13 it runs until there are 14 players. Index 14 starts again at kleuren[0] and 15 takes
    // kleuren[1], so the colours repeat from there.
    const Rij rijen[] = {{3, 0xFF00FF}, {4, 0x808000}, {13, 0x000000}, {14, kleuren[0]}, {15, kleuren[1]}};
    for (const Rij& r : rijen) {
        while (s.g->spelers.size() <= r.index)
            s.g->spelertoevoegen();
        SCOPED_TRACE(r.index);
        const tspeler& p = *s.g->spelers[r.index];
        EXPECT_EQ(p.naam, QStringLiteral("Player ") + QString::number(r.index));
        EXPECT_EQ(static_cast<TColor>(p.kleur), r.kleur);
        EXPECT_EQ(p.index, static_cast<std::int32_t>(r.index));
    }
    overal(s.wortel(), [&](tgamestak& t) {
        // A failing ASSERT in this lambda returns from the call for one node and the walk goes on
        // with the next. It still guards the index 3 below, which exists only when the payoffs
        // have grown with the players.
        ASSERT_EQ(t.uitbetalingen.size(), s.g->spelers.size()) << "every node, the leaf without payoffs too";
        EXPECT_EQ(t.uitbetalingen[3].toontekst, "0");
        EXPECT_EQ(t.gekozentak, -1);
    });
    EXPECT_EQ(s.wortel().kinderen[0]->uitbetalingen[1].toontekst, "4") << "earlier payoffs stay";
}

TEST(GameEditing, APlayerDroppedOnANode)
{
    Spel s;
    tgamesboom& g = *s.g;
    // A node without branches gets two when a player is dropped on it. Their names follow the
    // depth, with the root as 1: digits at depths 1 and 3, letters at depth 2.
    g.spelergeven(s.wortel(), *g.spelers[1]);
    EXPECT_EQ(namen(s.wortel()), (QStringList{"1", "2"})) << "depth 1";
    EXPECT_EQ(s.wortel().speler, g.spelers[1].get());
    tgamestak& een = *s.wortel().kinderen[0];
    g.spelergeven(een, *g.spelers[2]);
    EXPECT_EQ(namen(een), (QStringList{"a", "b"})) << "depth 2";
    EXPECT_EQ(een.spelerindex, 2);
    g.spelergeven(*een.kinderen[0], *g.spelers[1]);
    EXPECT_EQ(namen(*een.kinderen[0]), (QStringList{"1", "2"})) << "depth 3";

    // Chance on a node with three branches, and on a leaf.
    s.wortel().takerbij(QStringLiteral("3"));
    // The root already has three branches, so chance adds none and divides the probability over
    // those present. The text holds the fraction 1/3 itself, while the value is compared within
    // 1e-15 because a third has no finite binary form.
    g.spelergeven(s.wortel(), *g.spelers[0]);
    ASSERT_EQ(s.wortel().kinderen.size(), 3u);
    for (const auto& k : s.wortel().kinderen) {
        EXPECT_EQ(k->kans.toontekst, "1/3");
        EXPECT_NEAR(static_cast<double>(k->kans.waarde), 1.0 / 3, 1e-15);
    }
    EXPECT_TRUE(s.wortel().iskans());
    tgamestak& blad = *s.wortel().kinderen[2];
    // A leaf gets its two branches first and then the probabilities, so each shows 1/2. It lies at
    // depth 2, hence the letters.
    g.spelergeven(blad, *g.spelers[0]);
    EXPECT_EQ(namen(blad), (QStringList{"a", "b"}));
    EXPECT_EQ(blad.kinderen[1]->kans.toontekst, "1/2");

    // Marks left on a partner do not carry the new branches over.
    Spel twee;
    takken(twee.wortel(), {"1", "2"});
    tgamestak &p = *twee.wortel().kinderen[0], &q = *twee.wortel().kinderen[1];
    verbind({&p, &q});
    // Both partners are marked before the player is given, so q would be caught if spelergeven
    // acted on marked nodes. It must stay a leaf although p gets branches.
    twee.wortel().markeren(true);
    twee.g->spelergeven(p, *twee.g->spelers[2]);
    EXPECT_TRUE(q.kinderen.empty());

    // Another player on a node with branches only changes its player.
    g.spelergeven(een, *g.spelers[1]);
    EXPECT_EQ(namen(een), (QStringList{"a", "b"}));
    EXPECT_EQ(een.speler, g.spelers[1].get());
    // Moving a node from one player to another writes no probabilities. The text is still the
    // initial "0", unlike the 1/2 that chance left above.
    EXPECT_EQ(een.kinderen[0]->kans.toontekst, "0");
}

TEST(GameEditing, ABranchBeforeANode)
{
    Boom b;
    tgamesboom& g = *b.s.g;
    // The sizes are set by hand so that the positions checked further down can be calculated: one
    // column is 160 wide, which puts the old root at x = 200 + 160 = 360.
    g.knoopgrootte = 10;
    g.kolombreedte = 160;
    // Inside: the new node takes the node's place and player, the node is its only branch.
    tgamestak& n = g.takervoor(*b.l, QStringLiteral("new"));
    EXPECT_EQ(namen(*g.wortel), (QStringList{"new", "R"}));
    EXPECT_EQ(&n, g.wortel->kinderen[0].get());
    EXPECT_EQ(n.kinderen.size(), 1u);
    EXPECT_EQ(n.kinderen[0].get(), b.l);
    EXPECT_EQ(b.l->ouder, &n);
    EXPECT_EQ(n.speler, g.spelers[2].get());
    EXPECT_TRUE(gelinkt(*b.l, *b.r)) << "the node keeps its set";

    // At the root: the new root stands where the old one stood.
    tgamestak* oud = g.wortel.get();
    oud->x = 200;
    oud->y = 300;
    tgamestak& w = g.takervoor(*oud, QStringLiteral("top"));
    EXPECT_EQ(&w, g.wortel.get());
    ASSERT_EQ(w.kinderen.size(), 1u);
    EXPECT_EQ(w.kinderen[0].get(), oud);
    EXPECT_EQ(w.speler, g.spelers[1].get());
    // The positions are read after berekengrenzen has laid out the tree. The new root must take
    // over (200, 300), and the old one moves a column to the right and three text heights up.
    g.berekengrenzen();
    EXPECT_EQ(w.x, 200);
    EXPECT_EQ(w.y, 300);
    EXPECT_EQ(oud->x, 200 + 160);
    EXPECT_EQ(oud->y, 300 - 3 * g.teksthoogte());

    // A leaf without a player gives the new node Player 1.
    Spel leeg;
    tgamestak& eerste = leeg.g->takervoor(leeg.wortel(), QStringLiteral("x"));
    EXPECT_EQ(eerste.spelerindex, 1);
    EXPECT_EQ(eerste.speler, leeg.g->spelers[1].get());
}

TEST(GameEditing, JoiningMergesTheSetsAndDissolvingTakesOneNodeOut)
{
    Spel s;
    tgamesboom& g = *s.g;
    tgamestak& w = s.wortel();
    takken(w, {"1", "2", "3"});
    zetspeler(w, 1);
    std::vector<tgamestak*> n;
    for (auto& k : w.kinderen) {
        takken(*k, {"a", "b"});
        zetspeler(*k, 2);
        n.push_back(k.get());
    }
    w.koppelen();
    EXPECT_FALSE(g.infosetkoppelen(*n[0], *n[0]));
    ASSERT_TRUE(g.infosetkoppelen(*n[0], *n[1]));
    // n[2] is joined to n[1], which already shares a set with n[0]. The result must be one set of
    // three, so n[0] and n[2] are linked too although no call named that pair. The loop below also
    // rules out a node linked to itself.
    ASSERT_TRUE(g.infosetkoppelen(*n[2], *n[1]));
    for (tgamestak* a : n)
        for (tgamestak* b : n)
            EXPECT_EQ(gelinkt(*a, *b), a != b) << "every pair of a set is joined";
    EXPECT_EQ(g.spelers[2]->infosets.size(), 1u);
    g.infosetontkoppelen(*n[0]);
    EXPECT_TRUE(n[0]->infosetlinks.empty());
    EXPECT_TRUE(gelinkt(*n[1], *n[2]));
    // A node on its own counts as a set: taking n[0] out of the set of three leaves {n[0]} and
    // {n[1], n[2]}, so Player 2 has two.
    EXPECT_EQ(g.spelers[2]->infosets.size(), 2u);
    EXPECT_TRUE(linksheel(w));

    // Another branch name, another player, another count: no join.
    n[1]->kinderen[1]->naam = QStringLiteral("c");
    EXPECT_FALSE(g.infosetkoppelen(*n[0], *n[1]));
    // The player is changed before the branch gets its old name back. The second attempt therefore
    // fails on the player alone, as the first one did on the name alone.
    zetspeler(*n[1], 1);
    n[1]->kinderen[1]->naam = QStringLiteral("b");
    EXPECT_FALSE(g.infosetkoppelen(*n[0], *n[1]));
    EXPECT_TRUE(n[0]->infosetlinks.empty());
}

TEST(GameEditing, ReorderingByTheDropsHeight)
{
    // Three siblings 100 apart.
    struct Rij {
        // knoop is the index of the sibling that is dragged, dropy the height at which it is let
        // go, and na the order of the names afterwards.
        const char* wat;
        int knoop, dropy;
        QStringList na;
    };
    // The siblings stand at 100, 200 and 300, and a drop within 30 of one of them, the edge
    // included, moves nothing. So 330 and 270 leave the order alone, 331 lies below the last, and
    // 250 falls in the open gap between 230 and 270.
    const Rij rijen[] = {
        {"above the first", 2, 60, {"3", "1", "2"}},
        {"below the last", 0, 331, {"2", "3", "1"}},
        {"at the last's y + 30", 0, 330, {"1", "2", "3"}},
        {"down into the gap between 2 and 3", 0, 250, {"2", "1", "3"}},
        {"up into the gap between 1 and 2", 2, 150, {"1", "3", "2"}},
        {"its own place", 1, 200, {"1", "2", "3"}},
        {"into the gap just below itself", 1, 250, {"1", "2", "3"}},
        {"at the next sibling's y - 30", 0, 270, {"1", "2", "3"}},
        {"near a sibling", 2, 120, {"1", "2", "3"}},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.wat);
        Spel s;
        takken(s.wortel(), {"1", "2", "3"});
        zetspeler(s.wortel(), 1);
        for (int i = 0; i < 3; ++i)
            s.wortel().kinderen[static_cast<std::size_t>(i)]->y = 100 + 100 * i;
        tgamestak& a = *s.wortel().kinderen[static_cast<std::size_t>(r.knoop)];
        // herschikplaats works out a place and herschikken carries it out. The result is passed on
        // unfiltered, so whatever stands for "no move" must leave the order as it was.
        const std::int32_t plaats = s.g->herschikplaats(a, r.dropy);
        s.g->herschikken(a, plaats);
        EXPECT_EQ(namen(s.wortel()), r.na);
    }
    Spel s;
    EXPECT_EQ(s.g->herschikplaats(s.wortel(), 0), -1) << "the root has no siblings";
    takken(s.wortel(), {"1", "2"});
    // With two branches the places are 0 and 1. Both -1, which herschikplaats gives for the root,
    // and 2, one past the end, must be ignored.
    for (std::int32_t plaats : {-1, 2}) {
        s.g->herschikken(*s.wortel().kinderen[0], plaats);
        EXPECT_EQ(namen(s.wortel()), (QStringList{"1", "2"})) << "no place " << plaats;
    }
}

TEST(GameEditing, DeleteCutCopyAndPaste)
{
    WithProfile profiel;
    profiel.profile().zetschakelaar(sw::selbol_gamble_infoset, true);
    {
        SCOPED_TRACE("delete the branches of a node in a set");
        Boom b;
        // On a node with branches the call removes what hangs below that node. R keeps its a and b
        // even with the switch on. L is now a leaf and can share no set, and as the set had two
        // members R's list becomes empty as well.
        b.s.g->takkenverwijderen(*b.l);
        EXPECT_TRUE(b.l->kinderen.empty());
        EXPECT_TRUE(b.l->infosetlinks.empty()) << "the node itself leaves its set";
        EXPECT_TRUE(b.r->infosetlinks.empty());
        EXPECT_EQ(namen(*b.r), (QStringList{"a", "b"}));
        EXPECT_TRUE(linksheel(b.s.wortel()));
    }
    {
        SCOPED_TRACE("delete a leaf over its parent's set");
        Boom b;
        // On a leaf the call removes the leaf itself from its parent, and with the switch on the
        // same branch at the set partner. Here L loses b together with x and y below it, so L/a
        // must drop its link to that node.
        b.s.g->takkenverwijderen(*b.r->kinderen[1]);
        EXPECT_EQ(namen(*b.r), QStringList{"a"});
        EXPECT_EQ(namen(*b.l), QStringList{"a"});
        EXPECT_TRUE(linksheel(b.s.wortel()));
    }
    {
        SCOPED_TRACE("copy and paste under a leaf");
        Boom b;
        b.s.g->kopieren(*b.l);
        ASSERT_TRUE(knipboom);
        // The set inside the copy is kept; the one reaching out of it is not.
        EXPECT_TRUE(knipboom->infosetlinks.empty());
        EXPECT_TRUE(gelinkt(*knipboom->kinderen[0], *knipboom->kinderen[1]));
        tgamestak& doel = *b.r->kinderen[0];
        b.s.g->plakken(doel);
        ASSERT_EQ(namen(doel), (QStringList{"a", "b"}));
        tgamestak &ca = *doel.kinderen[0], &cb = *doel.kinderen[1];
        EXPECT_EQ(doel.spelerindex, 2);
        EXPECT_TRUE(gelinkt(ca, cb));
        // One link means that the copy of L/a is joined to the copy of L/b and not to the
        // originals. A copy that kept the old pointers would have entangled both sets.
        EXPECT_EQ(ca.infosetlinks.size(), 1u) << "the copies form their own set";
        EXPECT_TRUE(gelinkt(*b.la, *b.lb));
        EXPECT_EQ(b.la->infosetlinks.size(), 1u);
        EXPECT_TRUE(gelinkt(*b.l, *b.r)) << "a set elsewhere keeps its links";
        EXPECT_EQ(ca.speler, b.s.g->spelers[1].get());
        EXPECT_EQ(ca.spel, b.s.g.get());
        EXPECT_TRUE(linksheel(b.s.wortel()));
        overal(b.s.wortel(), [](tgamestak& t) { EXPECT_EQ(t.kopiepartner, nullptr); });
        // knipboom outlives this block, so it is emptied here while the game it was copied from
        // still exists. The next case then starts with an empty clipboard.
        knipboom.reset();
    }
    {
        SCOPED_TRACE("paste on a node of a set keeps its links");
        Boom b;
        b.s.g->kopieren(*b.la);
        // The copy comes from the very node it is pasted on. The branches are added behind those
        // already there, duplicate names included, and the link to L/b stays although the two
        // nodes now have four and two branches.
        b.s.g->plakken(*b.la);
        EXPECT_EQ(namen(*b.la), (QStringList{"x", "y", "x", "y"}));
        EXPECT_TRUE(gelinkt(*b.la, *b.lb));
        EXPECT_TRUE(gelinkt(*b.lb, *b.la));
        EXPECT_TRUE(linksheel(b.s.wortel()));
        knipboom.reset();
    }
    {
        SCOPED_TRACE("cut a leaf and a node with branches");
        Boom b;
        tgamestak* blad = b.r->kinderen[1].get();
        b.s.g->knippen(*blad);
        // Cutting a leaf moves the node itself to the clipboard, so the address is unchanged and
        // only its parent is cleared. Cutting L below works differently: L stays in the tree as a
        // leaf and its branches go to the clipboard.
        EXPECT_EQ(knipboom.get(), blad);
        EXPECT_EQ(blad->ouder, nullptr);
        EXPECT_EQ(namen(*b.r), QStringList{"a"});
        EXPECT_EQ(namen(*b.l), (QStringList{"a", "b"})) << "only at the node";
        b.s.g->knippen(*b.l);
        ASSERT_TRUE(knipboom);
        EXPECT_EQ(namen(*knipboom), (QStringList{"a", "b"}));
        EXPECT_TRUE(gelinkt(*knipboom->kinderen[0], *knipboom->kinderen[1]));
        EXPECT_TRUE(b.l->kinderen.empty());
        EXPECT_TRUE(linksheel(b.s.wortel()));
        knipboom.reset();
    }
    {
        SCOPED_TRACE("cut a node below which a set reaches outside");
        Boom b;
        tgamestak& buiten = *b.r->kinderen[0];
        takken(buiten, {"x", "y"});
        zetspeler(buiten, 1);
        // Joined by hand to L/a alone, in both directions, so the tree is symmetric before the
        // cut. L/b stays out of it, which gives a set that is partly inside the cut branch and
        // partly outside.
        b.la->infosetlinks.push_back(&buiten);
        buiten.infosetlinks.push_back(b.la);
        b.s.g->knippen(*b.l);
        EXPECT_TRUE(buiten.infosetlinks.empty());
        EXPECT_TRUE(linksheel(b.s.wortel()));
        ASSERT_TRUE(knipboom);
        // L/a was also linked to L/b, which is inside the cut branch, yet that link is not kept
        // either: one partner outside is enough to drop the links of the node.
        EXPECT_TRUE(knipboom->kinderen[0]->infosetlinks.empty()) << "the set reached out of the copy";
        knipboom.reset();
    }
    {
        SCOPED_TRACE("cut the root without branches");
        Spel s;
        // The clipboard gets a node first, so that finding it empty afterwards proves that knippen
        // cleared it. The root itself must stay, since a game needs one.
        knipboom = tgamestak::create();
        s.g->knippen(s.wortel());
        EXPECT_FALSE(knipboom);
        EXPECT_TRUE(s.wortel().kinderen.empty());
        EXPECT_TRUE(s.g->wortel);
    }
}

// A link that its target does not return (as a file once could hold) goes when the target
// leaves its set, whichever way it leaves: nothing may point at a freed node.
TEST(GameEditing, ALinkNotReturnedGoesWithTheNodeItNames)
{
    WithProfile profiel;
    // Deletions at the node alone: over the set they would take L/b along.
    profiel.profile().zetschakelaar(sw::selbol_gamble_infoset, false);
    const struct {
        const char* wat;
        std::function<void(Boom&)> weg;
    } gevallen[] = {
        {"the leaf deleted", [](Boom& b) { b.s.g->takkenverwijderen(*b.r->kinderen[1]); }},
        {"the branches above deleted", [](Boom& b) { b.s.g->takkenverwijderen(*b.r); }},
        {"the leaf cut", [](Boom& b) { b.s.g->knippen(*b.r->kinderen[1]); }},
        {"the set dissolved", [](Boom& b) { b.s.g->infosetontkoppelen(*b.r->kinderen[1]); }},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.wat);
        Boom b;
        b.s.wortel().spelkoppelen(b.s.g.get());
        tgamestak* doel = b.r->kinderen[1].get();
        // Laid in one direction on purpose: R/b holds nothing in return, so going through its own
        // list would not lead to L/a.
        b.la->infosetlinks.push_back(doel);
        c.weg(b);
        // In the rows that delete, the node is already gone. gelinkt compares its address with the
        // entries and reads nothing from it.
        EXPECT_FALSE(gelinkt(*b.la, *doel));
        EXPECT_TRUE(gelinkt(*b.la, *b.lb)) << "the set it shares stays";
        EXPECT_TRUE(linksheel(b.s.wortel()));
        knipboom.reset();
    }
    // A subtree of no game, as a copy is, leaves its sets through its partners alone.
    auto a = tgamestak::create();
    auto c = tgamestak::create();
    verbind({a.get(), c.get()});
    a->uitinformatiesets();
    EXPECT_TRUE(a->infosetlinks.empty());
    EXPECT_TRUE(c->infosetlinks.empty());
}

// The clipboard may hold a subtree of a game of more or fewer players: the pasted nodes get
// one payoff per player of the game they land in, new ones "0".
TEST(GameEditing, PastedPayoffsFollowThePlayersOfTheGame)
{
    // The four combinations cover equal counts, a payoff that must be added (3 to 4) and one that
    // must be dropped (4 to 3).
    for (int bron : {3, 4}) {
        for (int doel : {3, 4}) {
            SCOPED_TRACE(testing::Message() << "copied with " << bron << " players, pasted with " << doel);
            Spel van(false);
            while (static_cast<int>(van.g->spelers.size()) < bron)
                van.g->spelertoevoegen();
            van.g->kopieren(van.wortel());
            Spel naar(false);
            tgamesboom& g = *naar.g;
            while (static_cast<int>(g.spelers.size()) < doel)
                g.spelertoevoegen();
            tgamestak& blad = knoop(g, {"B", "2", "b"});
            g.plakken(blad);
            ASSERT_EQ(namen(blad), (QStringList{"A", "B"}));
            for (auto& k : blad.kinderen)
                overal(*k, [&](tgamestak& t) {
                    // Inner nodes may be without payoffs, leaves may not. Wherever there are any,
                    // their number must match the players of the receiving game.
                    if (!t.uitbetalingen.empty() || t.kinderen.empty()) {
                        EXPECT_EQ(t.uitbetalingen.size(), g.spelers.size()) << t.naam.toStdString();
                    }
                });
            // The first three names lead to the leaf that was pasted on, the last three are the
            // path within the pasted tree. The 11 and 12 are the payoffs that A/1/b had in the
            // source.
            const tgamestak& geplakt = knoop(g, {"B", "2", "b", "A", "1", "b"});
            ASSERT_GE(geplakt.uitbetalingen.size(), 3u);
            EXPECT_EQ(geplakt.uitbetalingen[1].toontekst, QStringLiteral("11"));
            EXPECT_EQ(geplakt.uitbetalingen[2].toontekst, QStringLiteral("12"));
            if (doel == 4) {
                // Holds for both sources: with three players the fourth payoff is new, with four
                // it is the "0" that spelertoevoegen had already given the source node.
                EXPECT_EQ(geplakt.uitbetalingen[3].toontekst, QStringLiteral("0"));
            }
            knipboom.reset();
        }
    }
}

} // namespace
} // namespace pm
