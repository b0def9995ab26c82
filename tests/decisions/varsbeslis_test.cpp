// The decision-tree model: trees built with the editing operations, recomputed, stepped and
// edited.
#include <functional>
#include <gtest/gtest.h>

#include "beslisfixture.h"
#include "core/numbers.h"
#include "core/vars.h"
#include "testsupport.h"

namespace pm {
namespace {

using test::investeerboom;
using test::knoop;
using test::stapnamen;
using test::vastematen;

// Checks a decision tree from building through recomputing to editing. Editing calls change names,
// probabilities, values and shape; herbereken then fills in the cumulative values, expected
// values, validity and best branches, and stappenlijst links the nodes into a chain of steps that
// zettoon can show or hide. Several tests look right after an edit, to see what it settles without
// a recompute. Copy, cut and paste share one global clipboard, beslisklembord, which outlives a
// single tree, so tests that depend on its contents empty it first.
struct Verwacht {
    std::initializer_list<const char*> pad;
    long double cumulatief;
    long double emv;
    const char* resultaat;
};

TEST(DecisionTree, InvestmentTreeRecomputed)
{
    auto b = investeerboom();
    const tbeslistak& down = knoop(*b, {"Invest", "Down"});
    EXPECT_EQ(down.teller, 3);
    EXPECT_EQ(down.noemer, 4);
    EXPECT_TRUE(down.exact);
    EXPECT_EQ(down.kans, 0.75L);
    EXPECT_EQ(down.kanstekst, "3/4");

    // Cumulative values add up from the root: Up is -1000 + 5000 = 4000. Invest's expected value
    // is 1/4 x 4000 + 3/4 x -1000 = 250, so the root, a decision, takes Keep with 500, its branch
    // 1.
    const Verwacht tabel[] = {
        {{"Invest", "Up"}, 4000, 4000, "4 000"},
        {{"Invest", "Down"}, -1000, -1000, "-1 000"},
        {{"Invest"}, -1000, 250, "250"},
        {{"Keep"}, 500, 500, "500"},
    };
    for (const auto& rij : tabel) {
        const tbeslistak& t = knoop(*b, rij.pad);
        SCOPED_TRACE(t.naam.toStdString());
        EXPECT_EQ(t.cumulatief, rij.cumulatief);
        EXPECT_EQ(t.emv, rij.emv);
        EXPECT_EQ(t.resultaattekst, rij.resultaat);
        EXPECT_TRUE(t.geldig);
    }
    EXPECT_EQ(b->wortel->emv, 500);
    EXPECT_EQ(b->wortel->resultaattekst, "500");
    EXPECT_EQ(b->wortel->gekozen, 1);

    b->stappenlijst();
    // Children come before their parent and the root comes last, so a node is reached only after
    // the values it rests on.
    EXPECT_EQ(stapnamen(*b), QStringList({"Up", "Down", "Invest", "Keep", "(root)"}));
    // The back links run the same chain the other way.
    QStringList terug;
    // Walking back starts at the root, the last step, and prepending restores the forward order.
    // The root has an empty name and is labelled here as stapnamen does it.
    for (const tbeslistak* t = &*b->wortel; t; t = t->vorigestap)
        terug.prepend(t == b->wortel.get() ? QStringLiteral("(root)") : t->naam);
    EXPECT_EQ(terug, stapnamen(*b));
}

TEST(DecisionTree, PayoffOnlyTakesTheTypedPayoffsAndFirstBestBranch)
{
    auto b = investeerboom();
    b->alleenuitbetaling = true;
    // The payoffs are picked to tie: 1/4 x 100 + 3/4 x 20 = 40, the same as Keep.
    b->setPayoff(knoop(*b, {"Invest", "Up"}), QStringLiteral("100"));
    b->setPayoff(knoop(*b, {"Invest", "Down"}), QStringLiteral("20"));
    b->setPayoff(knoop(*b, {"Keep"}), QStringLiteral("40"));
    b->setPayoff(knoop(*b, {"Keep"}), QStringLiteral("lots")); // refused: 40 stays
    b->herbereken();
    EXPECT_EQ(knoop(*b, {"Invest"}).emv, 40);
    EXPECT_EQ(knoop(*b, {"Keep"}).emv, 40);
    EXPECT_EQ(knoop(*b, {"Keep"}).resultaattekst, "40");
    EXPECT_EQ(b->wortel->emv, 40);
    EXPECT_EQ(b->wortel->gekozen, 0) << "the first of equal best branches wins";

    b->stappenlijst();
    // In this mode a leaf's payoff is typed and not worked out, so leaves are no steps.
    EXPECT_EQ(stapnamen(*b), QStringList({"Invest", "(root)"}));
    // The leaves were steps of the chain before; no link of that chain is left on them.
    EXPECT_EQ(knoop(*b, {"Keep"}).volgendestap, nullptr);
    EXPECT_EQ(knoop(*b, {"Invest", "Up"}).vorigestap, nullptr);
    b->zettoon(false);
    // Hiding the steps must leave the leaves visible, since nothing in the chain would ever show
    // them again.
    EXPECT_TRUE(knoop(*b, {"Invest", "Up"}).getoond);
    EXPECT_TRUE(knoop(*b, {"Keep"}).getoond);
    EXPECT_FALSE(knoop(*b, {"Invest"}).getoond);
    EXPECT_FALSE(b->wortel->getoond);

    // Typed payoffs are kept apart from the values, so switching the mode off brings back the
    // results that follow from the values.
    b->alleenuitbetaling = false;
    b->herbereken();
    EXPECT_EQ(knoop(*b, {"Invest", "Up"}).emv, 4000);
    EXPECT_EQ(knoop(*b, {"Keep"}).emv, 500);
    EXPECT_EQ(b->wortel->gekozen, 1);
    b->zettoon(false);
    EXPECT_FALSE(knoop(*b, {"Keep"}).getoond) << "outside payoff-only mode leaves are steps too";
}

TEST(DecisionTree, ExampleTree)
{
    auto b = tbeslisboom::create(3, 2, false);
    b->herbereken();
    const Verwacht tabel[] = {
        {{"Large Plant"}, 0, 86000, "86 000"},
        {{"Small Plant"}, 0, 48000, "48 000"},
        {{"No Plant"}, 0, 0, "0"},
        {{"Large Plant", "Low demand"}, -120000, -120000, "-120 000"},
        {{"Small Plant", "High demand"}, 90000, 90000, "90 000"},
    };
    for (const auto& rij : tabel) {
        const tbeslistak& t = knoop(*b, rij.pad);
        SCOPED_TRACE(t.naam.toStdString());
        EXPECT_EQ(t.cumulatief, rij.cumulatief);
        // The plain comparison is for No Plant: a tolerance relative to an expected 0 leaves no
        // room.
        EXPECT_TRUE(test::relatief(t.emv, rij.emv, 1e-15L) || t.emv == rij.emv);
        EXPECT_EQ(t.resultaattekst, rij.resultaat);
    }
    EXPECT_EQ(b->wortel->resultaattekst, "86 000");
    EXPECT_EQ(b->wortel->gekozen, 0);
    // The two nodes share a name but differ in kind, so look them up by their whole path.
    EXPECT_EQ(knoop(*b, {"Large Plant", "High demand"}).soort, beslissing);
    EXPECT_EQ(knoop(*b, {"Small Plant", "High demand"}).soort, kansknoop);
    EXPECT_FALSE(knoop(*b, {"Small Plant", "Moderate demand"}).exact);
    EXPECT_TRUE(knoop(*b, {"No Plant"}).isblad());
    EXPECT_TRUE(b->wortel->geldig);
}

TEST(DecisionTree, NewTreeHasOneChanceLeaf)
{
    auto b = tbeslisboom::create(1, 1, false);
    ASSERT_EQ(b->wortel->kinderen.size(), 1u);
    // A lone branch gets the whole probability as the exact fraction 1/1, so a new tree starts
    // with a sum of 1.
    const tbeslistak& a = *b->wortel->kinderen[0];
    EXPECT_EQ(b->wortel->soort, beslissing);
    EXPECT_EQ(b->wortel->naam, "");
    EXPECT_EQ(a.naam, "A");
    EXPECT_EQ(a.soort, kansknoop);
    EXPECT_EQ(a.teller, 1);
    EXPECT_EQ(a.noemer, 1);
    EXPECT_EQ(a.kans, 1.0L);
    EXPECT_TRUE(a.exact);
    EXPECT_TRUE(a.isblad());
}

TEST(DecisionTree, RegularTreeNamesAndFractions)
{
    auto b = tbeslisboom::create(2, 2, false);
    // A child's name is its parent's name plus its own letter, and each of two branches gets 1/2.
    EXPECT_EQ(knoop(*b, {"B", "BA"}).noemer, 2);
    EXPECT_EQ(knoop(*b, {"A", "AB"}).kans, 0.5L);
    EXPECT_TRUE(knoop(*b, {"A", "AB"}).isblad());
}

// Probabilities typed on the branches of one chance node below a decision root.
std::unique_ptr<tbeslisboom> kansknoopmet(int takken)
{
    // Zero branches give a bare root. It is a decision, so the branch C added below it becomes a
    // chance node.
    auto b = tbeslisboom::create(1, 0, false);
    vastematen(*b);
    b->addBranchAfter(*b->wortel, QStringLiteral("C"));
    tbeslistak& c = knoop(*b, {"C"});
    // The branches p, q, r start at 0.5, 0.5 and 0, as addBranchAfter hands them out; the tests
    // below count on these starting values.
    for (int i = 0; i < takken; ++i)
        b->addBranchAfter(c, QString(QChar(u'p' + i)));
    return b;
}

TEST(DecisionTree, SumsNotOneMakeTheNodeAndItsAncestorsInvalid)
{
    // It starts with three branches because with only two, typing one probability would set the
    // other to its complement, and a sum of 0.9 could not be made. r is deleted once both are
    // typed.
    auto b = kansknoopmet(3);
    b->setValue(knoop(*b, {"C", "p"}), QStringLiteral("10"));
    b->setValue(knoop(*b, {"C", "q"}), QStringLiteral("100"));
    b->setProbability(knoop(*b, {"C", "p"}), QStringLiteral("0.3"));
    b->setProbability(knoop(*b, {"C", "q"}), QStringLiteral("0.6"));
    b->deleteBranches(knoop(*b, {"C", "r"}));
    ASSERT_EQ(knoop(*b, {"C"}).kinderen.size(), 2u);
    b->herbereken();
    EXPECT_FALSE(knoop(*b, {"C"}).geldig);
    EXPECT_FALSE(b->wortel->geldig);
    // Invalidity travels up and not down: the leaf under the faulty sum stays valid.
    EXPECT_TRUE(knoop(*b, {"C", "p"}).geldig);
    // The expected value is still worked out from the probabilities as typed, without scaling them
    // to 1: 3 + 60 = 63.
    EXPECT_TRUE(test::relatief(knoop(*b, {"C"}).emv, 0.3L * 10 + 0.6L * 100, 1e-15L));

    // Thirds typed as fractions sum to 1 within the tolerance.
    auto d = kansknoopmet(3);
    for (const char* n : {"p", "q", "r"})
        d->setProbability(knoop(*d, {"C", n}), QStringLiteral("1/3"));
    d->herbereken();
    EXPECT_TRUE(knoop(*d, {"C"}).geldig);
    EXPECT_TRUE(d->wortel->geldig);
}

TEST(DecisionTree, TypedProbabilities)
{
    struct Geval {
        const char* naam;
        int takken;
        // The texts are typed in this order on one tree, so a later one meets what the earlier
        // ones left behind.
        std::vector<std::pair<const char*, const char*>> getypt; // branch, text
        std::vector<long double> kansen;
        std::vector<bool> exact;
        bool geldig;
    };
    // A third branch keeps its start value when p is typed: 0.25 + 0.5 + 0 = 0.75, hence invalid.
    // Only the sum decides validity, so -1/4 with 5/4 passes. A complement is exact when the typed
    // text is a fraction or a percentage, and the refused texts must leave the earlier 1/4 and 3/4
    // standing, flags included.
    const Geval gevallen[] = {
        {"two branches: the other is the complement", 2, {{"p", "0.25"}}, {0.25L, 0.75L}, {false, false}, true},
        {"two branches: an exact complement", 2, {{"p", "1/4"}}, {0.25L, 0.75L}, {true, true}, true},
        {"three branches: the others stay", 3, {{"p", "0.25"}}, {0.25L, 0.5L, 0}, {false, false, false}, false},
        {"question mark: one minus the siblings", 3,
         {{"p", "0.2"}, {"q", "0.3"}, {"r", "?"}}, {0.2L, 0.3L, 0.5L}, {false, false, false}, true},
        {"empty text changes nothing", 2, {{"p", "1/4"}, {"p", ""}}, {0.25L, 0.75L}, {true, true}, true},
        {"zero denominator changes nothing", 2, {{"p", "1/4"}, {"p", "1/0"}}, {0.25L, 0.75L}, {true, true}, true},
        {"a text that is no number changes nothing", 2, {{"p", "1/4"}, {"p", "half"}}, {0.25L, 0.75L}, {true, true}, true},
        {"a negative fraction keeps its sign", 2, {{"p", "-1/4"}}, {-0.25L, 1.25L}, {true, true}, true},
        {"a percentage", 2, {{"p", "20%"}}, {0.2L, 0.8L}, {true, true}, true},
    };
    const char* namen[] = {"p", "q", "r"};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto b = kansknoopmet(g.takken);
        for (const auto& [tak, tekst] : g.getypt)
            b->setProbability(knoop(*b, {"C", tak}), QString::fromUtf8(tekst));
        for (int i = 0; i < g.takken; ++i) {
            const tbeslistak& t = knoop(*b, {"C", namen[i]});
            EXPECT_TRUE(test::relatief(t.kans, g.kansen[i], 1e-15L) || t.kans == g.kansen[i])
                << namen[i] << ": " << double(t.kans);
            EXPECT_EQ(t.exact, g.exact[i]) << namen[i];
        }
        // There is no herbereken here, so setProbability itself has to bring the parent's validity
        // up to date.
        EXPECT_EQ(knoop(*b, {"C"}).geldig, g.geldig) << "the sum check runs after typing";
    }

    auto b = kansknoopmet(2);
    b->setProbability(knoop(*b, {"C", "p"}), QStringLiteral("-1/4"));
    // The complement is worked out in fractions: 1 - (-1/4) = 5/4. The sign sits in the numerator,
    // and the display text of the sibling is renewed too.
    EXPECT_EQ(knoop(*b, {"C", "q"}).teller, 5);
    EXPECT_EQ(knoop(*b, {"C", "q"}).noemer, 4);
    EXPECT_EQ(knoop(*b, {"C", "p"}).kanstekst, "-1/4");
    EXPECT_EQ(knoop(*b, {"C", "q"}).kanstekst, "5/4");
}

TEST(DecisionTree, EmptyProbabilityOnTheInvestmentTreeKeepsEveryEmv)
{
    // Both texts are refused as a whole. If one were read as 0, Down would become 1 and Invest
    // would drop from 250 to -1000.
    for (const char* tekst : {"", "1/0"}) {
        SCOPED_TRACE(tekst);
        auto b = investeerboom();
        b->setProbability(knoop(*b, {"Invest", "Up"}), QString::fromUtf8(tekst));
        b->herbereken();
        const tbeslistak& down = knoop(*b, {"Invest", "Down"});
        EXPECT_EQ(down.teller, 3);
        EXPECT_EQ(down.noemer, 4);
        EXPECT_EQ(knoop(*b, {"Invest", "Up"}).kanstekst, "1/4");
        EXPECT_EQ(knoop(*b, {"Invest"}).emv, 250);
    }
}

TEST(DecisionTree, ProbabilityTexts)
{
    struct Geval {
        const char* naam;
        bool procentweergave;
        bool exact;
        std::int32_t teller, noemer;
        long double kans;
        const char* tekst;
    };
    // An exact fraction is shown unreduced, as 2/4. Otherwise the text comes from kans, cut to
    // three decimals, or to one as a percentage; the teller and noemer of those rows play no part.
    const Geval gevallen[] = {
        {"exact", false, true, 2, 4, 0.5L, "2/4"},
        {"three decimals at most", false, false, 1, 3, 1.0L / 3, "0.333"},
        {"trailing zeros cut", false, false, 1, 2, 0.5L, "0.5"},
        {"whole number without separator", false, false, 1, 1, 1.0L, "1"},
        {"percentage display wins over exact", true, true, 1, 3, 1.0L / 3, "33.3 %"},
        {"percentage display, whole", true, false, 1, 4, 0.25L, "25 %"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto b = tbeslisboom::create(1, 1, false);
        // The fields are set directly so that flag, fraction and value can be combined freely;
        // maaktekst on the root then makes the texts of the nodes below.
        b->procentweergave = g.procentweergave;
        tbeslistak& a = *b->wortel->kinderen[0];
        a.exact = g.exact;
        a.teller = g.teller;
        a.noemer = g.noemer;
        a.kans = g.kans;
        b->wortel->maaktekst();
        EXPECT_EQ(a.kanstekst, g.tekst);
    }
    test::Separators komma(QChar(','), QChar('.'));
    auto b = tbeslisboom::create(1, 1, false);
    b->wortel->kinderen[0]->exact = false;
    // 0.125 uses all three decimals, so nothing is rounded and only the separator differs.
    b->wortel->kinderen[0]->kans = 0.125L;
    b->wortel->maaktekst();
    EXPECT_EQ(b->wortel->kinderen[0]->kanstekst, "0,125");
}

TEST(DecisionTree, AddBranchAfter)
{
    auto b = kansknoopmet(0);
    tbeslistak& c = knoop(*b, {"C"});
    // A height other than 0 tells the absolute y of a new branch apart from dy, its distance to
    // the parent: here 73 and -27.
    c.y = 100;
    b->addBranchAfter(c, QStringLiteral("first"));
    const tbeslistak& eerste = *c.kinderen[0];
    EXPECT_EQ(eerste.soort, beslissing) << "the other kind than its parent";
    EXPECT_EQ(eerste.kans, 0.5L) << "0.5 alone is not more than 1";
    EXPECT_EQ(eerste.dx, 128);
    EXPECT_EQ(eerste.y, 100 + 54 - 81) << "below a leaf: band height - (3 x band height) div 2";
    EXPECT_EQ(eerste.dy, eerste.y - 100);

    b->addBranchAfter(c, QStringLiteral("second"));
    EXPECT_EQ(c.kinderen[1]->kans, 0.5L) << "0.5 and 0.5 make exactly 1";
    // The first child stands at 73, so the second lands at 127.
    EXPECT_EQ(c.kinderen[1]->y, 100 - 27 + 54) << "one band below the lowest child";
    b->addBranchAfter(c, QStringLiteral("third"));
    EXPECT_EQ(c.kinderen[2]->kans, 0) << "the children would sum to more than 1";
    EXPECT_EQ(c.kinderen[2]->naam, "third");

    // A decision node's new branch is a chance node; a sum a hair above 1 from decimals counts as 1.
    auto d = kansknoopmet(3);
    // Typed while r is still there, so that 0.2 for q does not turn p into 0.8. After the deletion
    // 0.5 is left, exactly what the new branch takes.
    d->setProbability(knoop(*d, {"C", "p"}), QStringLiteral("0.3"));
    d->setProbability(knoop(*d, {"C", "q"}), QStringLiteral("0.2"));
    d->deleteBranches(knoop(*d, {"C", "r"}));
    d->addBranchAfter(knoop(*d, {"C"}), QStringLiteral("s"));
    EXPECT_EQ(knoop(*d, {"C", "s"}).kans, 0.5L);
    d->addBranchAfter(*d->wortel, QStringLiteral("D"));
    EXPECT_EQ(knoop(*d, {"D"}).soort, kansknoop);
}

TEST(DecisionTree, AddBranchBefore)
{
    auto b = investeerboom();
    tbeslistak* oudewortel = b->wortel.get();
    oudewortel->x = 40;
    oudewortel->y = 300;
    b->addBranchBefore(*oudewortel, QStringLiteral("Start"));
    ASSERT_EQ(b->wortel->kinderen.size(), 1u);
    // The old root is moved under a new one, not copied, so pointers to it stay good. The new root
    // takes over its position, and the name given goes to the old root, since a name belongs to
    // the branch leading to a node.
    EXPECT_EQ(b->wortel->kinderen[0].get(), oudewortel);
    EXPECT_EQ(b->wortel->soort, kansknoop);
    EXPECT_EQ(b->wortel->x, 40);
    EXPECT_EQ(b->wortel->y, 300);
    EXPECT_EQ(b->wortel->wortelgewicht, 100.0L);
    EXPECT_EQ(oudewortel->naam, "Start");
    EXPECT_EQ(oudewortel->dx, 128);
    EXPECT_EQ(oudewortel->dy, -3 * 13);
    EXPECT_EQ(b->zoekouder(*oudewortel).first, b->wortel.get());

    auto c = investeerboom();
    tbeslistak& invest = knoop(*c, {"Invest"});
    // An odd width shows the rounding: 129 div 2 = 64 for both halves, so one pixel is lost.
    invest.dx = 129;
    c->addBranchBefore(invest, QStringLiteral("Wait"));
    // Below the root the new node goes between Invest and its children. Invest keeps its own
    // place, and Wait takes over Up and Down as well as the kind, so their probabilities keep
    // their meaning.
    ASSERT_EQ(invest.kinderen.size(), 1u);
    const tbeslistak& wacht = *invest.kinderen[0];
    EXPECT_EQ(wacht.naam, "Wait");
    EXPECT_EQ(wacht.soort, invest.soort);
    EXPECT_EQ(invest.dx, 64);
    EXPECT_EQ(wacht.dx, 64);
    EXPECT_EQ(wacht.dy, 0);
    EXPECT_EQ(wacht.kans, 0);
    EXPECT_EQ(wacht.teller, 0);
    EXPECT_EQ(wacht.noemer, 1);
    ASSERT_EQ(wacht.kinderen.size(), 2u);
    EXPECT_EQ(wacht.kinderen[0]->naam, "Up");
    EXPECT_EQ(c->zoekouder(*wacht.kinderen[1]).first, &wacht);
    c->herbereken();
    // Invest is now one chance node above another whose single branch has probability 0.
    EXPECT_FALSE(invest.geldig);
    // Wait does the sum Invest did before, 1000 - 750; the value -1000 on Invest still counts
    // towards both leaves.
    EXPECT_EQ(wacht.emv, 250);
}

TEST(DecisionTree, CopyCutPasteAndDelete)
{
    // The clipboard is global, so something left by an earlier test would make the first paste do
    // something.
    beslisklembord.reset();
    auto b = investeerboom();
    tbeslistak& keep = knoop(*b, {"Keep"});
    tbeslistak& invest = knoop(*b, {"Invest"});

    b->paste(keep);
    EXPECT_TRUE(keep.isblad()) << "nothing to paste yet";

    b->copyNode(knoop(*b, {"Invest", "Up"}));
    b->paste(keep);
    b->paste(keep);
    ASSERT_EQ(keep.kinderen.size(), 2u) << "a copied leaf pastes as one branch, as often as asked";
    EXPECT_EQ(keep.kinderen[1]->naam, "Up");
    EXPECT_EQ(keep.kinderen[1]->waardetekst, "5000");
    // A pasted node must point to the tree it now belongs to, not to the one it was copied from.
    EXPECT_EQ(keep.kinderen[1]->boom, b.get());

    b->copyNode(invest);
    tbeslistak& up = knoop(*b, {"Invest", "Up"});
    b->paste(up);
    // The copied node itself is not pasted, only its children: Up gets Up and Down, and no Invest.
    ASSERT_EQ(up.kinderen.size(), 2u) << "a node with two children pastes those two";
    EXPECT_EQ(up.kinderen[0]->naam, "Up");
    EXPECT_EQ(up.kinderen[1]->naam, "Down");
    EXPECT_EQ(up.kinderen[1]->teller, 3);
    // Renaming the original after the copy shows that the two share no nodes.
    invest.kinderen[1]->naam = QStringLiteral("Changed");
    EXPECT_EQ(beslisklembord->kinderen[1]->naam, "Down") << "the clipboard holds a copy";

    // Cut of a leaf moves it; it pastes back elsewhere.
    tbeslistak* down = invest.kinderen[1].get();
    b->cutNode(*down);
    // The same address means that ownership of the leaf passed to the clipboard without a copy.
    EXPECT_EQ(beslisklembord.get(), down);
    EXPECT_EQ(down->boom, nullptr) << "the clipboard belongs to no tree";
    EXPECT_EQ(invest.kinderen.size(), 1u);
    b->paste(*b->wortel);
    EXPECT_EQ(b->wortel->kinderen.back()->naam, "Changed");
    EXPECT_EQ(b->wortel->kinderen.back()->boom, b.get());
    b->herbereken();
    // Invest, Keep and the pasted branch, which goes to the end.
    EXPECT_EQ(b->wortel->kinderen.size(), 3u);

    // Cut of a node with children keeps the node and copies it.
    b->cutNode(keep);
    EXPECT_TRUE(keep.isblad());
    // keep held the two leaves pasted earlier, and the copy has both.
    EXPECT_EQ(beslisklembord->kinderen.size(), 2u);
    EXPECT_EQ(beslisklembord->boom, nullptr);

    // Delete: a leaf leaves its parent, later ones moving up; a node loses its children.
    b->deleteBranches(*b->wortel->kinderen[0]);
    EXPECT_TRUE(b->wortel->kinderen[0]->isblad());
    // Keep lost its children in the cut and is a leaf by now, so this removes the node itself; the
    // reference keep must not be used after it.
    b->deleteBranches(*b->wortel->kinderen[1]);
    ASSERT_EQ(b->wortel->kinderen.size(), 2u);
    EXPECT_EQ(b->wortel->kinderen[1]->naam, "Changed");
}

TEST(DecisionTree, ChildlessRootIsNeverRemoved)
{
    auto b = tbeslisboom::create(1, 0, false);
    tbeslistak* wortel = b->wortel.get();
    b->deleteBranches(*wortel);
    EXPECT_EQ(b->wortel.get(), wortel);

    // The tree copied from is a temporary that is gone after this statement, so the clipboard has
    // to stand on its own. Filling it first gives the cut something to discard.
    b->copyNode(*tbeslisboom::create(1, 1, false)->wortel);
    ASSERT_TRUE(beslisklembord);
    b->cutNode(*wortel);
    EXPECT_FALSE(beslisklembord) << "cut on the root only discards the clipboard";
    EXPECT_EQ(b->wortel.get(), wortel);
    EXPECT_TRUE(wortel->isblad());
}

TEST(DecisionTree, ValuesNamesMovesAndKinds)
{
    auto b = investeerboom();
    tbeslistak& keep = knoop(*b, {"Keep"});
    // Number and text must stay together: a refused entry changes neither, and "5 euro" is refused
    // whole instead of being read as 5.
    for (const char* geweigerd : {"", "five", "5 euro"}) {
        b->setValue(keep, QString::fromUtf8(geweigerd));
        EXPECT_EQ(keep.waardetekst, "500") << geweigerd;
        EXPECT_EQ(keep.waarde, 500) << geweigerd;
    }
    // A comma is accepted as decimal separator, and the text stays as it was typed.
    b->setValue(keep, QStringLiteral("1,5"));
    EXPECT_EQ(keep.waarde, 1.5L);
    EXPECT_EQ(keep.waardetekst, "1,5");

    b->setName(keep, QStringLiteral("Sell"));
    EXPECT_EQ(keep.naam, "Sell");

    keep.dx = 10;
    keep.dy = 20;
    // A node below the root moves by its offset to its parent, while the root, which has no
    // parent, moves by its absolute position and keeps dx at 0.
    b->moveNode(keep, 5, -7);
    EXPECT_EQ(keep.dx, 15);
    EXPECT_EQ(keep.dy, 13);
    b->wortel->x = 50;
    b->wortel->y = 60;
    b->moveNode(*b->wortel, -5, 7);
    EXPECT_EQ(b->wortel->x, 45);
    EXPECT_EQ(b->wortel->y, 67);
    EXPECT_EQ(b->wortel->dx, 0);
    // 15 + 2147483647 does not fit in an int32, so the sum has to be limited before it is stored.
    b->moveNode(keep, 2147483647, 0);
    EXPECT_EQ(keep.dx, pixelgrens(2147483647.0L)) << "held within the pixel range";

    b->setKind(knoop(*b, {"Invest"}), beslissing);
    b->herbereken();
    // As a decision Invest takes the best branch, 4000 from Up, instead of the average 250.
    EXPECT_EQ(knoop(*b, {"Invest"}).emv, 4000);
    EXPECT_EQ(knoop(*b, {"Invest"}).gekozen, 0);
}

TEST(DecisionTree, EveryEditMarksTheTreeDirty)
{
    beslisklembord.reset();
    struct Geval {
        const char* naam;
        std::function<void(tbeslisboom&)> bewerk;
    };
    // The order matters for paste: the copy and cut rows before it leave Keep on the clipboard, so
    // there is something to paste. Copying counts as an edit as well, although it leaves the tree
    // as it was.
    const Geval gevallen[] = {
        {"add after", [](tbeslisboom& b) { b.addBranchAfter(knoop(b, {"Keep"}), QStringLiteral("n")); }},
        {"add before", [](tbeslisboom& b) { b.addBranchBefore(knoop(b, {"Invest"}), QStringLiteral("n")); }},
        {"delete", [](tbeslisboom& b) { b.deleteBranches(knoop(b, {"Keep"})); }},
        {"kind", [](tbeslisboom& b) { b.setKind(knoop(b, {"Invest"}), beslissing); }},
        {"copy", [](tbeslisboom& b) { b.copyNode(knoop(b, {"Keep"})); }},
        {"cut", [](tbeslisboom& b) { b.cutNode(knoop(b, {"Keep"})); }},
        {"paste", [](tbeslisboom& b) { b.paste(knoop(b, {"Keep"})); }},
        {"name", [](tbeslisboom& b) { b.setName(knoop(b, {"Keep"}), QStringLiteral("n")); }},
        {"probability", [](tbeslisboom& b) { b.setProbability(knoop(b, {"Invest", "Up"}), QStringLiteral("1/2")); }},
        {"value", [](tbeslisboom& b) { b.setValue(knoop(b, {"Keep"}), QStringLiteral("1")); }},
        {"payoff", [](tbeslisboom& b) { b.setPayoff(knoop(b, {"Keep"}), QStringLiteral("1")); }},
        {"move", [](tbeslisboom& b) { b.moveNode(knoop(b, {"Keep"}), 1, 1); }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto b = investeerboom();
        // Building the tree uses edits too, so the flag is cleared to let only the edit under test
        // set it.
        b->vuil = false;
        g.bewerk(*b);
        EXPECT_TRUE(b->vuil);
    }
    // The cut and copied nodes would otherwise stay on the clipboard for the tests that follow.
    beslisklembord.reset();
}

TEST(DecisionTree, ParentSearch)
{
    auto b = investeerboom();
    // A null parent with index -1 means that no parent was found; otherwise the index is the place
    // among the parent's children.
    const auto geen = std::pair<tbeslistak*, int>(nullptr, -1);
    EXPECT_EQ(b->zoekouder(*b->wortel), geen);
    const tbeslistak& down = knoop(*b, {"Invest", "Down"});
    EXPECT_EQ(b->zoekouder(down), std::make_pair(&knoop(*b, {"Invest"}), 1));
    // The search covers one tree only: a node of another tree has a parent there, but none here.
    auto ander = tbeslisboom::create(1, 1, false);
    EXPECT_EQ(b->zoekouder(*ander->wortel->kinderen[0]).first, nullptr);
}

} // namespace
} // namespace pm
