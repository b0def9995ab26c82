// The correlation matrix and Cronbach's alpha on fixture I against R (cor, and the alpha on
// population variances): the exclusions, two items, a constant item and too few cases.
// Reference values: tests/stattests/reference/regrestoets.R (output in regrestoets.txt).
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "stattests/correlat.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

// Holds the correlation matrix and Cronbach's alpha to reference values on a small fixture. The
// tests build a new FixtureI, run maakcorrelaties and then reliability on the same result r. That
// order matters: reliability builds on what maakcorrelaties left in r and returns false when it
// failed. Table texts are read through cel, stored numbers are compared with relatief, and
// Separators fixes the decimal point that the expected texts need.
void PrintTo(const QString& s, std::ostream* os);

namespace {

// i1, i2, i3 over eight pupils; extra cases that must not count are added by the tests.
struct FixtureI {
    // items points at variables inside set, so a copied FixtureI would still refer to the
    // variables of the first one.
    tsetup set;
    std::vector<tvariabele*> items;
    tcorrelatie r;
    FixtureI()
    {
        // One row per item, one column per pupil. For i1 and i2 the sums of squares are 10 and
        // 10.875 and the cross product is 8.5, so r = 8.5 / sqrt(108.75) = 0.8151.
        const std::int32_t waarden[3][8] = {
            {3, 4, 2, 5, 4, 3, 5, 2}, {2, 4, 3, 5, 3, 3, 4, 1}, {3, 5, 2, 4, 5, 2, 5, 3}};
        for (const char* naam : {"i1", "i2", "i3"})
            voegvariabeletoe(set, naam, soortInteger, 0);
        for (int i = 0; i < 3; ++i)
            items.push_back(&set.variabelen()[i]);
        for (int c = 0; c < 8; ++c) {
            tpersoon& p = set.nieuwpersoon();
            for (int i = 0; i < 3; ++i)
                zetgeheel(set, *items[static_cast<std::size_t>(i)], p, waarden[i][c]);
        }
    }
    QString cel(int k, int rij) const { return correlatiecel(r, items, k, rij); }
};

} // namespace

TEST(Correlat, FixtureIMatrixAndAlphaMatchR)
{
    Separators punt('.', ',');
    ScriptedDialogs dialogen;
    FixtureI f;
    // A case missing one item and an unselected one take no part.
    tpersoon& mist = f.set.nieuwpersoon();
    // i3 stays unset, so the case must drop out as a whole, also for the pair i1 and i2 that it
    // does have; counting it there would change 0.8151.
    zetgeheel(f.set, *f.items[0], mist, 1);
    zetgeheel(f.set, *f.items[1], mist, 5);
    tpersoon& uit = f.set.nieuwpersoon();
    for (tvariabele* v : f.items)
        zetgeheel(f.set, *v, uit, 1);
    uit.geselecteerd = 0;

    ASSERT_TRUE(maakcorrelaties(f.set, f.r, f.items));
    EXPECT_EQ(f.r.aantalwaarnemingen, 8);
    EXPECT_EQ(f.cel(0, 0), QString());
    EXPECT_EQ(f.cel(1, 0), QStringLiteral("i1"));
    EXPECT_EQ(f.cel(0, 3), QStringLiteral("i3"));
    EXPECT_EQ(f.cel(2, 1), QStringLiteral("0.8151"));
    EXPECT_EQ(f.cel(1, 2), QStringLiteral("0.8151"));
    // The value 0.780013 rounds to 0.7800 and the cell drops the trailing zeros.
    EXPECT_EQ(f.cel(3, 1), QStringLiteral("0.78"));
    EXPECT_EQ(f.cel(3, 2), QStringLiteral("0.473"));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(f.cel(i, i), QStringLiteral("1"));
    EXPECT_TRUE(relatief((*f.r.sommenmatrix)[1][2], 0.8150876L, 1e-6L)); // cor() as printed

    ASSERT_TRUE(reliability(f.set, f.r, f.items));
    EXPECT_TRUE(relatief((*f.r.alphazonder)[0], 0.8661290323L, 1e-9L));
    EXPECT_TRUE(relatief((*f.r.standaardalphazonder)[0], 0.8694097714L, 1e-9L));
    // Index 0 of alphazonder is the whole scale and index i the scale without item i, hence
    // zonder[i - 1]. Without i1 it is 2 * 10.75 / (22.75 + 10.75) = 0.6418, where 10.75 is twice
    // the cross product of i2 and i3.
    const long double zonder[] = {0.6417910448L, 0.8745980707L, 0.897689769L};
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(relatief((*f.r.alphazonder)[i], zonder[i - 1], 1e-9L)) << i;
    EXPECT_EQ(alphatekst(f.r), QStringLiteral("ALPHA 0.8661"));
    EXPECT_EQ(standaardalphatekst(f.r), QStringLiteral("Standardized item alpha  0.8694"));
    EXPECT_EQ(alphalijstregel(f.r, f.items, 1), QStringLiteral("             i1  0.6418"));
    EXPECT_TRUE(dialogen.shown().empty());
}

TEST(Correlat, TwoItemsGiveNoAlphaWithoutAnItem)
{
    Separators punt('.', ',');
    ScriptedDialogs dialogen;
    FixtureI f;
    f.items.pop_back();
    ASSERT_TRUE(maakcorrelaties(f.set, f.r, f.items));
    EXPECT_EQ(f.cel(2, 2), QStringLiteral("1"));
    EXPECT_EQ(f.cel(3, 1), QString()) << "a 3 x 3 grid";
    ASSERT_TRUE(reliability(f.set, f.r, f.items));
    // Leaving out one of two items leaves a single one, for which k / (k - 1) has no value; the
    // line then prints zero.
    EXPECT_EQ(alphalijstregel(f.r, f.items, 1).right(6), QStringLiteral("0.0000"));
    EXPECT_EQ(alphalijstregel(f.r, f.items, 2).right(6), QStringLiteral("0.0000"));
    // Two items: the standardized alpha is 2r / (1 + r).
    const long double r12 = (*f.r.sommenmatrix)[1][2];
    EXPECT_TRUE(relatief((*f.r.standaardalphazonder)[0], 2 * r12 / (1 + r12), 1e-12L));
}

TEST(Correlat, AConstantItemAndTooFewCases)
{
    Separators punt('.', ',');
    {
        ScriptedDialogs dialogen;
        FixtureI f;
        // With equal values i2 has no variance, so its correlations are 0 / 0, even the one with
        // itself. The matrix still succeeds, but reliability must refuse.
        for (tpersoon& p : f.set.personen())
            zetgeheel(f.set, *f.items[1], p, 3);
        ASSERT_TRUE(maakcorrelaties(f.set, f.r, f.items));
        EXPECT_EQ(f.cel(2, 1), QStringLiteral("..."));
        EXPECT_EQ(f.cel(3, 2), QStringLiteral("..."));
        EXPECT_EQ(f.cel(2, 2), QStringLiteral("..."));
        EXPECT_EQ(f.cel(3, 1), QStringLiteral("0.78"));
        EXPECT_FALSE(reliability(f.set, f.r, f.items));
    }
    {
        ScriptedDialogs dialogen;
        FixtureI f;
        for (int c = 5; c < 8; ++c)
            f.set.personen()[c].geselecteerd = 0; // five cases, p + 3 = 6 needed
        EXPECT_FALSE(maakcorrelaties(f.set, f.r, f.items));
        EXPECT_EQ(dialogen.lastText(), QStringLiteral("Not enough observations"));
        EXPECT_EQ(f.cel(2, 1), QString());
        EXPECT_FALSE(reliability(f.set, f.r, f.items));
    }
}
