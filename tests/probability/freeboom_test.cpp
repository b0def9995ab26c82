// The free tree: texts, computation, building, copying and finding parents.
#include <gtest/gtest.h>

#include "freeboomfixture.h"
#include "testsupport.h"

namespace pm {
namespace {

using test::bladeren;
using test::freecanvas;
using test::voegtak;

TEST(FreeTreeTexts, CountTexts)
{
    struct Geval {
        const char* naam;
        long double c;
        const char* tekst;
    } gevallen[] = {
        {"above ten, one decimal cut", 50, "50"},
        {"above ten, one decimal", 1000.0L / 3, "333.3"},
        {"between one and ten, two decimals", 4.0L / 3, "1.33"},
        {"two decimals kept", 6.25L, "6.25"},
        {"one or less, three decimals", 1.0L / 3, "0.333"},
        {"ten itself takes two decimals", 10, "10"},
        {"one", 1, "1"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(aantaltekstvan(g.c), QString::fromLatin1(g.tekst)) << g.naam;
}

TEST(FreeTreeTexts, KortgetalUsesTheLocaleSeparator)
{
    test::Separators komma(QLatin1Char(','), QLatin1Char('.'));
    EXPECT_EQ(kortgetal(3, 0.5L), "0,5");
    // Dropping zeros stops at the decimal separator: 100.0 becomes "100" and not "1".
    EXPECT_EQ(kortgetal(1, 100), "100");
    EXPECT_EQ(kortgetal(0, 2.4L), "2");
}

TEST(FreeTreeTexts, ProbabilityTexts)
{
    // The percentage setting of the tree goes before the fraction of the branch: 6/5 with both set
    // gives the percentage form. A probability below 0 or above 1 gives question marks instead of
    // a number.
    struct Geval {
        const char* naam;
        bool procenten, breuk;
        std::int32_t teller, noemer;
        long double kans;
        const char* tekst;
    } gevallen[] = {
        {"percentage", true, false, 0, 1, 0.375L, "37.5 %"},
        {"exact fraction is not reduced", false, true, 2, 6, 2.0L / 6, "2/6"},
        {"inexact, three decimals", false, false, 0, 1, 0.6666L, "0.667"},
        {"negative in fractions", false, false, 0, 1, -0.1L, "???"},
        {"negative in percentages", true, false, 0, 1, -0.1L, "??? %?"},
        {"above one in percentages", true, true, 6, 5, 1.2L, "??? %?"},
    };
    for (const auto& g : gevallen) {
        auto b = tfreeboom::create(freecanvas());
        b->procenten = g.procenten;
        b->wortel = std::make_unique<tfreetak>();
        // A new root does not know its tree yet. maakkansteksten gets just the root, so the
        // percentage setting has to be reached through the owner.
        zeteigenaar(*b->wortel, b.get());
        tfreetak& t = voegtak(*b->wortel, "A", g.teller, g.noemer);
        t.isbreuk = g.breuk;
        // Set separately from the fraction, so that a case can hold values no numerator and
        // denominator would give, such as -0.1.
        t.kans = g.kans;
        maakkansteksten(*b->wortel);
        EXPECT_EQ(t.kanstekst, QString::fromLatin1(g.tekst)) << g.naam;
    }
}

TEST(FreeTreeComputation, QuartersAndAHalfAreValid)
{
    // These three are exact in binary and add up to exactly 1. The counts are shares of the 100 at
    // the root: 25, 25 and 50.
    auto b = bladeren({0.25L, 0.25L, 0.5L});
    EXPECT_TRUE(b->wortel->geldig);
    EXPECT_EQ(b->wortel->aantaltekst, "100");
    EXPECT_EQ(b->wortel->takken[0]->aantaltekst, "25");
    EXPECT_EQ(b->wortel->takken[2]->aantaltekst, "50");
    EXPECT_DOUBLE_EQ(static_cast<double>(b->wortel->takken[2]->padkans), 0.5);
    for (const auto& t : b->wortel->takken)
        EXPECT_TRUE(t->geldig);
}

TEST(FreeTreeComputation, ThreeTimesPointThreeInvalidatesTheSubtree)
{
    auto b = tfreeboom::create(freecanvas());
    b->wortel = std::make_unique<tfreetak>();
    zeteigenaar(*b->wortel, b.get());
    tfreetak& a = voegtak(*b->wortel, "A", 1, 2);
    voegtak(*b->wortel, "B", 1, 2);
    for (const char* n : {"X", "Y", "Z"})
        voegtak(a, n, 1, 3);
    voegtak(*a.takken[0], "XP", 1, 1);
    // Expected counts run down the tree by multiplication: 120 * 1/2 = 60 for A, 60 * 1/3 = 20 for
    // X and 20 * 1 = 20 for XP.
    b->wortel->verwacht = 120;
    berekenboom(*b);
    ASSERT_TRUE(a.geldig);
    EXPECT_EQ(a.takken[0]->aantaltekst, "20");
    EXPECT_EQ(a.takken[0]->takken[0]->aantaltekst, "20");

    for (auto& t : a.takken) {
        // With the fraction mark off, the decimal probability counts. The three now add up to 0.9
        // instead of 1.
        t->isbreuk = false;
        t->kans = 0.3L;
    }
    herbereken(*b);
    EXPECT_TRUE(b->wortel->geldig);
    EXPECT_TRUE(b->wortel->takken[1]->geldig);
    // A node is invalid when its own branches do not add up to 1. B, which has no branches, and
    // the root, whose branches are 1/2 and 1/2, are unaffected.
    EXPECT_FALSE(a.geldig);
    EXPECT_EQ(a.aantaltekst, "60"); // the node's own count is its parent's business
    for (const auto& t : a.takken) {
        EXPECT_FALSE(t->geldig);
        EXPECT_TRUE(t->aantaltekst.isEmpty());
        // Invalidity clears the text and leaves the number alone, so verwacht by itself does not
        // tell whether a count is current; geldig does.
        EXPECT_DOUBLE_EQ(static_cast<double>(t->verwacht), 20.0) << "kept from before";
    }
    // XP has probability 1 and nothing wrong of its own; it is invalid because the node above it
    // is, so the state passes down the whole subtree.
    EXPECT_FALSE(a.takken[0]->takken[0]->geldig);
    EXPECT_TRUE(a.takken[0]->takken[0]->aantaltekst.isEmpty());
}

TEST(FreeTreeBuilding, MaaktakkenNamesByLetter)
{
    tfreetak w;
    // Two levels with three branches each: 3 nodes below the root and 9 below those. A name is
    // that of the parent plus a letter, and the root has an empty name, so the first level gets
    // single letters.
    maaktakken(w, 2, 3);
    ASSERT_EQ(w.takken.size(), 3u);
    const QStringList eerste{"A", "B", "C"};
    QStringList tweede;
    for (std::size_t i = 0; i < 3; ++i) {
        const tfreetak& t = *w.takken[i];
        EXPECT_EQ(t.naam, eerste[static_cast<int>(i)]);
        ASSERT_EQ(t.takken.size(), 3u);
        for (const auto& k : t.takken) {
            tweede << k->naam;
            EXPECT_TRUE(k->takken.empty());
            EXPECT_TRUE(k->isbreuk);
            EXPECT_EQ(k->teller, 1);
            EXPECT_EQ(k->noemer, 3);
            // An exact comparison, which holds because both sides are the same long double
            // division.
            EXPECT_EQ(k->kans, 1.0L / 3);
        }
    }
    EXPECT_EQ(tweede, (QStringList{"AA", "AB", "AC", "BA", "BB", "BC", "CA", "CB", "CC"}));

    tfreetak leeg;
    // Zero levels is where the building stops: the node stays without branches, whatever number of
    // branches is asked.
    maaktakken(leeg, 0, 3);
    EXPECT_TRUE(leeg.takken.empty());
}

TEST(FreeTreeBuilding, StartingTree)
{
    // The drawing state is shared by all trees. It gets a value other than 0 first, so that the
    // reset by voorbeeld can be seen.
    freetekenstaat.scrollx = 40;
    auto b = tfreeboom::voorbeeld(2, 2, freecanvas());
    EXPECT_EQ(freetekenstaat.scrollx, 0);
    const tfreetak& w = *b->wortel;
    EXPECT_TRUE(w.naam.isEmpty());
    EXPECT_EQ(b->zoompercentage, 100);
    ASSERT_EQ(w.takken.size(), 2u);
    QStringList namen;
    for (const auto& t : w.takken) {
        namen << t->naam;
        for (const auto& k : t->takken) {
            namen << k->naam;
            EXPECT_EQ(k->eigenaar, b.get());
            EXPECT_EQ(k->kans, 0.5L);
        }
    }
    // Gathered with each node before its own branches, so this order also fixes which names belong
    // under Red and which under Green.
    EXPECT_EQ(namen, (QStringList{"Red", "Higher", "Lower", "Green", "OK", "STOP"}));
}

TEST(FreeTreeBuilding, DeepCopyIsIndependentAndLeavesDerivedFieldsEmpty)
{
    auto b = bladeren({0.5L, 0.5L});
    tfreetak& a = *b->wortel->takken[0];
    voegtak(a, "AX", 1, 4).linksx = 77;
    voegtak(a, "AY", 3, 4);
    // Makes the probabilities visible, so that the layout steps below give this branch a
    // probability rectangle to compare with.
    b->toonkansen = true;
    schikken(*b);
    fontmaten(*b);
    omvang(*b);
    a.offsetx = 11;
    a.spanboven = 3;
    a.procent = true;
    // Guards the second half of the test: if the source were empty here as well, an empty field in
    // the copy would prove nothing.
    ASSERT_FALSE(a.uitkomst.isEmpty());
    ASSERT_NE(a.kansrechthoek, tklikvak{});

    auto k = tfreetak::kopie(a);
    EXPECT_EQ(k->naam, "A");
    EXPECT_EQ(k->kanstekst, a.kanstekst);
    EXPECT_EQ(k->aantaltekst, a.aantaltekst);
    EXPECT_EQ(k->offsetx, 11);
    EXPECT_EQ(k->spanboven, 3);
    // The copy takes over the positions of the last layout, but not rechtsx, padkans or verwacht;
    // those remain 0 until they are computed again.
    EXPECT_EQ(k->linksx, a.linksx);
    EXPECT_EQ(k->y, a.y);
    EXPECT_EQ(k->kans, a.kans);
    EXPECT_TRUE(k->procent);
    EXPECT_EQ(k->naamrechthoek, a.naamrechthoek);
    EXPECT_EQ(k->knoopvak, a.knoopvak);
    ASSERT_EQ(k->takken.size(), 2u);
    EXPECT_EQ(k->takken[0]->linksx, a.takken[0]->linksx);
    EXPECT_EQ(k->takken[1]->teller, 3);
    // Not copied.
    EXPECT_EQ(k->rechtsx, 0);
    EXPECT_EQ(k->padkans, 0);
    EXPECT_EQ(k->verwacht, 0);
    EXPECT_TRUE(k->uitkomst.isEmpty());
    EXPECT_EQ(k->kansrechthoek, tklikvak{});
    // A copy belongs to no tree. Code that needs the tree through eigenaar can use it after
    // zeteigenaar has been called.
    EXPECT_EQ(k->eigenaar, nullptr);
    EXPECT_FALSE(k->geldig);
    EXPECT_EQ(k->niveau, 0);
    EXPECT_EQ(k->ruimte, 0);

    // Renaming and removing in the copy must not show in the source, which proves that the
    // branches were duplicated and not shared.
    k->takken[0]->naam = "changed";
    k->takken.pop_back();
    EXPECT_EQ(a.takken[0]->naam, "AX");
    EXPECT_EQ(a.takken.size(), 2u);
}

TEST(FreeTreeBuilding, ZoekouderFindsParentAndIndex)
{
    auto b = tfreeboom::voorbeeld(2, 2, freecanvas());
    tfreetak& groen = *b->wortel->takken[1];
    // Starts at a value that is no valid index here, so a call that left i alone would be noticed.
    int i = 99;
    EXPECT_EQ(zoekouder(*b, groen.takken[1].get(), i), &groen);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(zoekouder(*b, &groen, i), b->wortel.get());
    EXPECT_EQ(i, 1);
    // The root has no parent: the result is nullptr and the index becomes -1, overwriting the 1 of
    // the previous call.
    EXPECT_EQ(zoekouder(*b, b->wortel.get(), i), nullptr);
    EXPECT_EQ(i, -1);
    // A node that is not in the tree gives the same answer as the root, so nullptr alone does not
    // tell the two apart.
    tfreetak buiten;
    i = 5;
    EXPECT_EQ(zoekouder(*b, &buiten, i), nullptr);
    EXPECT_EQ(i, -1);
}

} // namespace
} // namespace pm
