// Recoding by if-then rules: the order in which the rules are tried, missing values, and what an
// Integer target can hold.
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "datawindow/hercodering.h"

using namespace pm;
using namespace pm::test;

namespace {

constexpr long double M = ontbrekendreeel;
using V = std::vector<long double>;

// The comparison comes first so that a table row reads like the rule: regel(vglKleiner, 5, 1)
// turns a value below 5 into 1. tomzet itself takes als and dan before vergelijking.
tomzet regel(std::int32_t vergelijking, long double als, long double dan) { return {als, dan, vergelijking, 0}; }

struct Geval {
    const char* naam;
    std::vector<tomzet> regels;
    V in;
    V uit;
};

// Taken in the order listed, several rows would give another result: 25 would meet > 10 first and
// become 2, but 3 is expected because > 20 is tried before it. In the ** row 5 meets both >= 0 and
// > 0 and must become 2, so at an equal limit the strict comparison goes first. A value without a
// matching rule, such as 6 in the first row, comes back unchanged.
TEST(Recode, RulesAreTriedEqualitiesFirstThenLimitsFromTheInside)
{
    const Geval gevallen[] = {
        {"equality before an upper limit", {regel(vglKleiner, 5, 1), regel(vglGelijk, 3, 9)}, {3, 4, 6}, {9, 1, 6}},
        {"lower limits from the largest down",
         {regel(vglGroter, 10, 2), regel(vglGroter, 20, 3)},
         {25, 15, 5},
         {3, 2, 5}},
        {"upper limits from the smallest up",
         {regel(vglKleinerGelijk, 20, 2), regel(vglKleinerGelijk, 10, 1)},
         {10, 15, 21},
         {1, 2, 21}},
        {"missing by **; limits never take it",
         {regel(vglGroterGelijk, 0, 1), regel(vglGroter, 0, 2), regel(vglOntbrekend, M, -1)},
         {M, 5},
         {-1, 2}},
        {"without ** a missing value stays missing",
         {regel(vglGroter, 0, 1), regel(vglKleiner, 5, 2), regel(vglGelijk, 3, 4)},
         {M},
         {M}},
        {"new value missing", {regel(vglGelijk, 1, M)}, {1, 2}, {M, 2}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Sorting works in place and g is const, hence the copy.
        std::vector<tomzet> regels = g.regels;
        sorteeromzettingen(regels);
        V uit;
        for (long double x : g.in)
            uit.push_back(hercodeerwaarde(regels, x));
        EXPECT_EQ(uit, g.uit);
    }
}

struct Hercodeerset {
    tsetup set;
    Hercodeerset()
    {
        voegvariabeletoe(set, "x", soortNumber, 1);
        voegvariabeletoe(set, "t", soortNumber, 1);
        voegvariabeletoe(set, "i", soortInteger, 0);
        const long double x[] = {3, 7, M, 2.5, 3.5, 1e12};
        for (long double v : x) {
            tpersoon& p = set.nieuwpersoon();
            zetreeel(set, var("x"), p, v);
            // No expected t holds -1, so a row that was skipped would show.
            zetreeel(set, var("t"), p, -1);
        }
        // One person is deselected, yet the expected t has a new value in every row: recoding
        // disregards the selection.
        set.personen()[1].geselecteerd = 0;
        // Cleared last, so that a 1 found afterwards comes from hercodeer and not from filling the
        // set.
        set.gewijzigd = 0;
    }
    tvariabele& var(const char* n) { return set.variabelen()[set.variabelen().zoeknaam(QString::fromLatin1(n))]; }
    V waarden(const char* n)
    {
        V uit;
        tgegrecord w;
        tvariabele& v = var(n);
        for (const tpersoon& p : set.personen()) {
            set.geefwaarde(v, &p, w);
            // An Integer has its own missing code; mapping it to M lets both kinds of column
            // compare with the same lists.
            uit.push_back(v.soort == soortNumber ? w.reeelwaarde
                          : w.intwaarde == ontbrekendint ? M
                                                         : static_cast<long double>(w.intwaarde));
        }
        return uit;
    }
};

TEST(Recode, EveryCaseIntoAnotherTargetCopyingWhatNoRuleCovers)
{
    Hercodeerset s;
    std::vector<tomzet> regels = {regel(vglKleiner, 3, 0), regel(vglOntbrekend, M, 99)};
    hercodeer(s.set, s.var("x"), s.var("t"), regels);
    EXPECT_EQ(s.waarden("t"), (V{3, 7, 99, 0, 3.5, 1e12}));
    EXPECT_EQ(s.waarden("x"), (V{3, 7, M, 2.5, 3.5, 1e12}));
    EXPECT_EQ(s.set.gewijzigd, 1);
}

TEST(Recode, IntegerTargetRoundsHalvesToEvenAndRefusesWhatItCannotHold)
{
    Hercodeerset s;
    // Halfway between 2147483647 and 2147483648; the even one is the latter, one more than a
    // signed 32-bit integer holds, so 7 ends up missing. No rule covers 2.5 and 3.5, which round
    // to 2 and 4.
    std::vector<tomzet> regels = {regel(vglGelijk, 7, 2147483647.5L)};
    hercodeer(s.set, s.var("x"), s.var("i"), regels);
    // 1e12 overflowed a 32-bit integer; beyond the range it is missing.
    EXPECT_EQ(s.waarden("i"), (V{3, M, M, 2, 4, M}));
}

TEST(Recode, RuleTextsOfTheList)
{
    Hercodeerset s;
    EXPECT_EQ(omzettekst(regel(vglKleinerGelijk, 2.25, 1), s.var("x"), s.var("i")),
              QStringLiteral("If  x<= 2.3 then i  = 1"));
    EXPECT_EQ(omzettekst(regel(vglOntbrekend, M, M), s.var("x"), s.var("t")),
              QStringLiteral(" If  x  is * then t *"));
}

} // namespace
