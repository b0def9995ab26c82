// Mixed branches of a game tree: their probabilities over information sets, the expected payoffs
// below them, and their check.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/instellingen.h"
#include "gamesfixture.h"
#include "testsupport.h"

namespace pm {
namespace {

using test::knoop;
using test::Spel;
using test::takken;
using test::uitbetaal;
using test::verbind;

tbreuk breuk(const char* tekst)
{
    // The text goes through zettekst, so a test can write a fraction such as "1/4" or a decimal
    // such as "0.3".
    tbreuk b;
    b.zettekst(QLatin1String(tekst));
    return b;
}

// Appends the mixed branch behind the children already there, so add the pure branches first.
// Entry i of kansen belongs to the i-th pure branch; the count is not checked here, which lets a
// test pass too few. The node is held through a pointer in kinderen, so the returned reference
// stays good when that vector is reordered.
tgamestak& gemengd(tgamestak& t, std::initializer_list<const char*> kansen)
{
    t.takerbij(QStringLiteral("mixed"));
    tgamestak& m = *t.kinderen.back();
    m.gemengd = true;
    for (const char* k : kansen)
        m.gemengdekansen.push_back(breuk(k));
    return m;
}

// Collects the leaves depth first and from left to right. Two subtrees of the same shape therefore
// give lists in which equal indices are matching leaves.
void bladen(tgamestak& t, std::vector<tgamestak*>& uit)
{
    if (t.isblad())
        uit.push_back(&t);
    for (auto& k : t.kinderen)
        bladen(*k, uit);
}

TEST(MixedBranches, AMixedLeafGetsTheExpectedPayoffs)
{
    // Computed payoffs are written with the decimal sign in force, so both signs are tried.
    for (QChar teken : {QChar('.'), QChar(',')}) {
        SCOPED_TRACE(teken.toLatin1());
        test::Separators scheiding(teken, QChar(' '));
        Spel s;
        tgamestak& w = takken(s.wortel(), {"a", "b"});
        uitbetaal(*w.kinderen[0], "2", "4");
        uitbetaal(*w.kinderen[1], "10", "0");
        tgamestak& m = gemengd(w, {"1/4", "3/4"});
        s.wortel().koppelen();
        s.g->controleren();
        EXPECT_TRUE(s.g->heeftgemengd);
        ASSERT_EQ(m.uitbetalingen.size(), 3u);
        const QString acht = QStringLiteral("8") + teken + QStringLiteral("00");
        // Entry 1 is ¼ × 2 + ¾ × 10 = 8 and entry 2 is ¼ × 4 + ¾ × 0 = 1. The computed entries are
        // marked as not exact, while typed ones keep their mark.
        EXPECT_EQ(m.uitbetalingen[1].waarde, 8);
        EXPECT_EQ(m.uitbetalingen[1].invoertekst, acht);
        EXPECT_EQ(m.uitbetalingen[1].toontekst, acht);
        EXPECT_FALSE(m.uitbetalingen[1].exact);
        EXPECT_EQ(m.uitbetalingen[2].waarde, 1);
        EXPECT_EQ(m.uitbetalingen[0].waarde, 0);
        EXPECT_FALSE(m.uitbetalingen[0].exact);
        EXPECT_TRUE(m.gemengdcompleet);
        // Three children, but the mixed one is not counted.
        EXPECT_EQ(w.zuiveraantal, 2);
        // The pure leaves are left as typed.
        EXPECT_EQ(w.kinderen[1]->uitbetalingen[1].invoertekst, "10");
        EXPECT_TRUE(w.kinderen[1]->uitbetalingen[1].exact);
    }
}

// Probability i is the i-th pure branch's, also when a mixed branch stands among them (a file
// can hold that order): ¼ × 3 + ¾ × 6, not ¾ × 3.
TEST(MixedBranches, EachProbabilityGoesWithItsPureBranchWhereverTheMixedOneStands)
{
    Spel s;
    tgamestak& w = takken(s.wortel(), {"a", "b"});
    uitbetaal(*w.kinderen[0], "3", "0");
    uitbetaal(*w.kinderen[1], "6", "0");
    gemengd(w, {"1/4", "3/4"});
    // Moves the last child to the front: the order becomes mixed, a, b. Child positions 1 and 2
    // now go with probabilities 0 and 1.
    std::rotate(w.kinderen.begin(), w.kinderen.end() - 1, w.kinderen.end());
    ASSERT_TRUE(w.kinderen[0]->gemengd);
    s.wortel().koppelen();
    s.g->controleren();
    EXPECT_EQ(w.kinderen[0]->uitbetalingen[1].toontekst, "5.25");
}

TEST(MixedBranches, ProbabilitiesThatDoNotSumToOneLeaveTheBranchIncomplete)
{
    const struct {
        const char* a;
        const char* b;
        // The sums are 5/6, 1, 1 and 11/10: too little and too much both count as incomplete.
        bool compleet;
    } gevallen[] = {{"1/2", "1/3", false}, {"1/2", "1/2", true}, {"0.3", "0.7", true}, {"1", "1/10", false}};
    for (const auto& c : gevallen) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        Spel s;
        tgamestak& w = takken(s.wortel(), {"a", "b"});
        tgamestak& m = gemengd(w, {c.a, c.b});
        // Starts from the opposite answer, so the test passes only if controleren really writes
        // the flag.
        m.gemengdcompleet = !c.compleet;
        s.wortel().koppelen();
        s.g->controleren();
        EXPECT_EQ(m.gemengdcompleet, c.compleet);
    }
}

TEST(MixedBranches, AProbabilityIsSetOverTheWholeInformationSet)
{
    // The outcome has to be the same with the switch on and off.
    for (bool schakelaar : {true, false}) {
        SCOPED_TRACE(schakelaar);
        test::WithProfile profiel;
        profiel.profile().zetschakelaar(sw::selbol_gamble_infoset, schakelaar);
        Spel s;
        tgamestak& w = takken(s.wortel(), {"A", "B", "C"});
        std::vector<tgamestak*> set;
        for (auto& k : w.kinderen) {
            takken(*k, {"1", "2"});
            // The mixed branch comes after "1" and "2", so it is child 2 of each node.
            gemengd(*k, {"1/2", "1/2"});
            set.push_back(k.get());
        }
        verbind(set);
        s.wortel().koppelen();
        // Cleared first, so that the check below proves that setting the probability asks for a
        // redraw.
        s.g->hertekenen = false;
        tbreuk b = breuk("1/5");
        // The mark belongs to the value passed in; the stored probabilities must come out
        // unmarked.
        b.gemarkeerd = 1;
        // Probability 1 of child 2. The call is made on the last node of the set, so the change
        // also has to reach the nodes before it.
        set[2]->gemengdekansinstellen(1, 2, b);
        for (tgamestak* n : set) {
            const tbreuk& k = n->kinderen[2]->gemengdekansen[1];
            EXPECT_EQ(k.invoertekst, "1/5");
            EXPECT_EQ(k.gemarkeerd, 0);
            EXPECT_EQ(n->kinderen[2]->gemengdekansen[0].invoertekst, "1/2");
            // The visit flags must be down again on every node of the set.
            EXPECT_FALSE(n->bezocht);
        }
        EXPECT_TRUE(s.g->hertekenen);

        s.wortel().markeren(true);
        // Two probabilities allow the indices 0 and 1 only. A bad probability index throws,
        // whereas a branch index past the last child is passed over silently.
        EXPECT_THROW(set[0]->gemengdekansinstellen(2, 2, b), RangeError);
        EXPECT_THROW(set[0]->gemengdekansinstellen(-1, 2, b), RangeError);
        EXPECT_THROW(set[0]->gemengdekansinstellen(0, 0, b), RangeError) << "a pure branch has none";
        set[0]->gemengdekansinstellen(0, 3, b); // no such branch: nothing to set
    }
}

// Below the node: "p" (two leaves), "q" (a leaf), "r" ("u" with two leaves, then "v", "w").
void vorm(tgamestak& t)
{
    // The leaves in the order of bladen are s, t, q, y, z, v, w: seven, at differing depths.
    takken(t, {"p", "q", "r"});
    takken(*t.kinderen[0], {"s", "t"});
    tgamestak& r = takken(*t.kinderen[2], {"u", "v", "w"});
    takken(*r.kinderen[0], {"y", "z"});
}

TEST(MixedBranches, EveryPathBelowAMixedBranchIsVisited)
{
    Spel s;
    tgamestak& w = takken(s.wortel(), {"A", "B"});
    tgamestak& m = gemengd(w, {"1/4", "3/4"});
    // Also runs over the mixed branch itself, so all three subtrees get the same shape.
    for (auto& k : w.kinderen)
        vorm(*k);
    std::vector<tgamestak*> a, b, mb;
    bladen(*w.kinderen[0], a);
    bladen(*w.kinderen[1], b);
    bladen(m, mb);
    ASSERT_EQ(a.size(), 7u);
    for (std::size_t i = 0; i < a.size(); ++i) {
        uitbetaal(*a[i], QByteArray::number(int(i + 1)).constData(), "0");
        uitbetaal(*b[i], QByteArray::number(int(10 * (i + 1))).constData(), "4");
    }
    s.wortel().koppelen();
    s.g->diepten();
    s.g->controleren();
    ASSERT_EQ(mb.size(), 7u);
    for (std::size_t i = 0; i < mb.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(mb[i]->uitbetalingen.size(), 3u);
        // For the last leaf, i = 6: ¼ × 7 + ¾ × 70 = 54.25. Entry 2 is ¾ × 4 = 3 everywhere.
        const long double verwacht = 0.25L * (i + 1) + 0.75L * 10 * (i + 1);
        EXPECT_NEAR(static_cast<double>(mb[i]->uitbetalingen[1].waarde), static_cast<double>(verwacht), 1e-12);
        EXPECT_EQ(mb[i]->uitbetalingen[2].waarde, 3);
    }
    EXPECT_EQ(mb[6]->uitbetalingen[1].invoertekst, "54.25");
    // No enumeration under way: the indices are back at 0.
    EXPECT_EQ(knoop(*s.g, {"mixed", "r"}).padindex, 0);
    EXPECT_EQ(m.padindex, 0);
}

TEST(MixedBranches, PlacesMissingBelowABranchAddNothing)
{
    const struct {
        const char* geval;
        bool extrabijA; // "Add branch after node" below the pure branch A only
        bool extrabijgemengd; // the mixed branch's node has that third place too (as a file can hold)
        bool eenkans; // one mixed probability for two pure branches
        // With both probabilities: ¼ × 1 + ¾ × 10 = 7.75 and ¼ × 2 + ¾ × 20 = 15.5. A third place
        // found only below A gives ¼ × 3 = 0.75, without rescaling the weights. With the single
        // probability ¼, B drops out: 0.25 and 0.5.
        std::vector<long double> verwacht;
    } gevallen[] = {
        {"a branch added below one pure branch", true, false, false, {7.75L, 15.5L}},
        {"a place that one pure branch lacks", true, true, false, {7.75L, 15.5L, 0.75L}},
        {"a missing mixed probability", false, false, true, {0.25L, 0.5L}},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.geval);
        Spel s;
        tgamestak& w = takken(s.wortel(), {"A", "B"});
        tgamestak& m = c.eenkans ? gemengd(w, {"1/4"}) : gemengd(w, {"1/4", "3/4"});
        const char* p1[2][3] = {{"1", "2", "3"}, {"10", "20", "30"}};
        for (int i = 0; i < 2; ++i) {
            tgamestak& n = takken(*w.kinderen[i], {"1", "2"});
            for (int j = 0; j < 2; ++j)
                uitbetaal(*n.kinderen[j], p1[i][j], "0");
        }
        takken(m, {"1", "2"});
        if (c.extrabijA) {
            s.wortel().markeren(true);
            w.kinderen[0]->takerbij(QStringLiteral("3"));
            uitbetaal(*w.kinderen[0]->kinderen[2], "3", "0");
        }
        if (c.extrabijgemengd)
            m.takerbij(QStringLiteral("3"));
        s.wortel().koppelen();
        s.g->diepten();
        ASSERT_NO_THROW(s.g->controleren());
        // The mixed branch keeps its own number of places, even if a pure branch has more. This
        // also guards the indexing below.
        ASSERT_EQ(m.kinderen.size(), c.verwacht.size());
        // Sums of quarters are exact in binary, so plain equality will do.
        for (std::size_t j = 0; j < c.verwacht.size(); ++j)
            EXPECT_EQ(m.kinderen[j]->uitbetalingen[1].waarde, c.verwacht[j]) << j;
    }
}

TEST(MixedBranches, OnlyTreesWithAMixedBranchSayTheyHaveOne)
{
    Spel s(false);
    EXPECT_FALSE(s.wortel().heeftgemengd());
    s.g->controleren();
    EXPECT_FALSE(s.g->heeftgemengd);
    tgamestak& diep = knoop(*s.g, {"B", "2"});
    gemengd(diep, {"1/2", "1/2"});
    // The node's own method looks through its subtree and answers at once; the field of the game
    // is checked only after controleren. The sibling "A" stays false.
    EXPECT_TRUE(s.wortel().heeftgemengd());
    EXPECT_FALSE(knoop(*s.g, {"A"}).heeftgemengd());
    s.wortel().koppelen();
    s.g->controleren();
    EXPECT_TRUE(s.g->heeftgemengd);
    // With two halves this is the plain mean of the fixture's own payoffs, so it changes when
    // those do.
    EXPECT_EQ(knoop(*s.g, {"B", "2", "mixed"}).uitbetalingen[2].invoertekst, "107.00");
}

} // namespace
} // namespace pm
