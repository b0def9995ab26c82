// The multiple regression: fixture H against R's lm, the residual order and statistics, the
// case-wise exclusion, and the fits that cannot be formed. Reference values:
// tests/stattests/reference/regrestoets.R (output in regrestoets.txt beside it).
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "stattests/multregr.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

void PrintTo(const QString& s, std::ostream* os);

namespace {

// The R values carry about ten significant digits, whose rounding alone can reach 5e-10 relative;
// 1e-9 leaves little room beyond that.
constexpr long double rel = 1e-9L;

// x1 = 1..8, x2 = 2 1 4 3 6 5 8 9, y = 3.1 ... 15.2; then a case without x2 (position 9) and
// an unselected complete case (position 10).
struct FixtureH {
    // The set owns the variables and the three pointers refer into it, so a copy of the fixture
    // would still point into the set of the original.
    tsetup set;
    tvariabele *x1, *x2, *y;
    tmultregressie r;
    // Other x2 values replace the default for the first eight cases. At least eight are needed, as
    // they are indexed without a check.
    explicit FixtureH(const std::vector<long double>& x2waarden = {2, 1, 4, 3, 6, 5, 8, 9})
    {
        voegvariabeletoe(set, "x1", soortNumber, 0);
        voegvariabeletoe(set, "x2", soortNumber, 0);
        voegvariabeletoe(set, "y", soortNumber, 1);
        // Taken after the last variable is added, so the pointers do not depend on the list
        // keeping its elements in place while it grows.
        x1 = &set.variabelen()[0];
        x2 = &set.variabelen()[1];
        y = &set.variabelen()[2];
        const long double ys[] = {3.1L, 3.9L, 6.2L, 6.8L, 9.9L, 10.1L, 13.8L, 15.2L};
        for (int i = 0; i < 8; ++i) {
            tpersoon& p = set.nieuwpersoon();
            zetreeel(set, *x1, p, i + 1);
            zetreeel(set, *x2, p, x2waarden[static_cast<std::size_t>(i)]);
            zetreeel(set, *y, p, ys[i]);
        }
        // Complete for x1 and y only: it drops out of a fit on x1 and x2 but counts in a fit on x1
        // alone, which gives 8 against 9 observations.
        tpersoon& negen = set.nieuwpersoon();
        zetreeel(set, *x1, negen, 9);
        zetreeel(set, *y, negen, 17);
        tpersoon& tien = set.nieuwpersoon();
        zetreeel(set, *x1, tien, 10);
        zetreeel(set, *x2, tien, 1);
        zetreeel(set, *y, tien, 40);
        // Its y of 40 lies far off the line through the others, so the coefficients would show it
        // at once if an unselected case slipped in.
        tien.geselecteerd = 0;
        std::int32_t plaats = 0;
        // Numbers the cases from 1 in order of entry; the residual table is expected to name the
        // cases by these numbers.
        for (tpersoon& p : set.personen())
            p.vorigepositie = ++plaats;
    }
    bool fit(const std::vector<tvariabele*>& onafh)
    {
        // maakuitvoer runs only after prepareuitvoer has accepted the cases, so false can come
        // from either step.
        return prepareuitvoer(set, r, *y, onafh) && maakuitvoer(set, r, *y, onafh);
    }
};

} // namespace

TEST(Multregr, FixtureHMatchesR)
{
    Separators punt('.', ',');
    ScriptedDialogs dialogen;
    FixtureH h;
    const std::vector<tvariabele*> onafh = {h.x1, h.x2};
    ASSERT_TRUE(h.fit(onafh));
    EXPECT_EQ(h.r.aantalwaarnemingen, 8);
    struct Rij {
        long double b, se, t;
        const char* p;
    };
    // The rows follow the coefficient vector: the constant at index 0, then the independents in
    // the order of onafh.
    const Rij rijen[] = {{0.6901960784L, 0.2528925322L, 2.729207037L, "0.041319"},
                         {1.06372549L, 0.1381420907L, 7.700227244L, "0.000589"},
                         {0.662745098L, 0.120172246L, 5.514959737L, "0.002683"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(relatief((*h.r.coefficienten)[i], rijen[i].b, rel));
        EXPECT_TRUE(relatief((*h.r.standaardfouten)[i], rijen[i].se, rel));
        // The cell functions take the column before the row. Row 0 is the heading, so coefficient
        // i stands in row i + 1.
        EXPECT_EQ(geefcelparameter(h.r, onafh, 4, i + 1), QString::fromLatin1(rijen[i].p));
    }
    EXPECT_EQ(geefcelparameter(h.r, onafh, 0, 1), QStringLiteral("CONSTANT"));
    EXPECT_EQ(geefcelparameter(h.r, onafh, 0, 3), QStringLiteral("x2"));
    EXPECT_TRUE(relatief(h.r.multipeler, 0.9980622313L, rel));
    EXPECT_TRUE(relatief(h.r.ssregressie, 135.3489216L, 1e-9L));

    const auto anova = [&](int rij) {
        QStringList l;
        for (int k = 0; k < 6; ++k)
            l << geefcelvar(h.r, k, rij);
        return l;
    };
    EXPECT_EQ(anova(0), QStringList({"Source", "df", "Sum of squares", "Mean square", "F", "p-value"}));
    // The numbers hang together: 135.349 / 2 = 67.674, 0.526 / 5 = 0.105, and their unrounded
    // quotient is F = 643.1974. The degrees of freedom 2 and 5 add up to 8 - 1.
    EXPECT_EQ(anova(1), QStringList({"From regression  ", "2", "135.349", "67.674", "643.1974", "0.0000"}));
    EXPECT_EQ(anova(2), QStringList({"Residual         ", "5", "0.526", "0.105", "", ""}));
    EXPECT_EQ(anova(3), QStringList({"Total", "7", "135.875", "", "", ""}));
    // The first 36 characters are the label and "0."; the value itself is checked through
    // multipeler above.
    EXPECT_EQ(multcorrelatietekst(h.r).left(36), QStringLiteral("Multiple Correlation coefficient  0."));
    EXPECT_EQ(multvergelijking(h.r, *h.y, onafh), QStringLiteral("y = 0.6902 + 1.06373 x1 + 0.66275 x2"));
}

TEST(Multregr, ResidualTableInResidualOrderWithItsStatistics)
{
    Separators punt('.', ',');
    ScriptedDialogs dialogen;
    FixtureH h;
    const std::vector<tvariabele*> onafh = {h.x1, h.x2};
    ASSERT_TRUE(h.fit(onafh));
    QStringList nummers;
    for (int rij = 1; rij <= 8; ++rij)
        nummers << geefcelresidu(h.set, h.r, *h.y, onafh, 0, rij);
    // The rows run from the lowest residual to the highest. Case 3 has a fitted value of 6.532
    // against 6.2, residual -0.332; case 2 has 3.480 against 3.9, residual 0.420.
    EXPECT_EQ(nummers, QStringList({"3", "6", "4", "5", "1", "8", "7", "2"})) << "cases 9 and 10 take no part";
    // The divisor is the standard deviation of the residuals over n - 1, sqrt(0.52608 / 7) =
    // 0.27414, not the model's sqrt(0.52608 / 5) = 0.32437. So -0.33235 becomes -1.2123.
    EXPECT_EQ(geefcelresidu(h.set, h.r, *h.y, onafh, 4, 1), QStringLiteral("-1.2123"));
    EXPECT_EQ(geefcelresidu(h.set, h.r, *h.y, onafh, 4, 8), QStringLiteral("1.5306"));
    EXPECT_EQ(geefcelresidu(h.set, h.r, *h.y, onafh, 1, 1), QStringLiteral("6.2"));
    EXPECT_EQ(geefcelresidu(h.set, h.r, *h.y, onafh, 4, 0), QStringLiteral("Residual\nStandard"));
    // The independents close the row in the order of onafh, which puts x2 in column 6.
    EXPECT_EQ(geefcelresidu(h.set, h.r, *h.y, onafh, 6, 0), QStringLiteral("x2\n"));
    EXPECT_TRUE(relatief(h.r.scheefheid, 0.5372856571L, rel));
    EXPECT_TRUE(relatief(h.r.kurtosis, -0.8076079968L, rel));
    // Fitted value and residual are in the case's work values.
    const tpersoon& drie = *h.r.gebruiktegevallen.front();
    // The list of used cases is in residual order too, so its front is case 3. Fitted value plus
    // residual must give back its y, whichever work value holds which.
    EXPECT_NEAR(drie.werkwaarde1() + drie.werkwaarde2(), 6.2L, 1e-12L);
}

TEST(Multregr, OneIndependentVariableTakesCaseNineAndTSquaredIsF)
{
    ScriptedDialogs dialogen;
    FixtureH h;
    const std::vector<tvariabele*> onafh = {h.x1};
    ASSERT_TRUE(h.fit(onafh));
    // Case 9 lacks only x2, which this model does not use; case 10 stays out because it is
    // unselected.
    EXPECT_EQ(h.r.aantalwaarnemingen, 9);
    EXPECT_EQ(geefcelvar(h.r, 1, 1), QStringLiteral("1"));
    EXPECT_EQ(geefcelvar(h.r, 1, 2), QStringLiteral("7"));
    EXPECT_EQ(geefcelvar(h.r, 1, 3), QStringLiteral("8"));
    const long double t = (*h.r.coefficienten)[1] / (*h.r.standaardfouten)[1];
    EXPECT_TRUE(relatief(t, 18.86857853L, rel));
    // With one independent the F test and the t test of the slope are the same test: 18.8686
    // squared is 356.023.
    EXPECT_TRUE(relatief(t * t, h.r.msregressie / h.r.msresidu, 1e-12L));
    EXPECT_TRUE(relatief(h.r.msregressie / h.r.msresidu, 356.0232558L, rel));
}

// The same data moved far from 0: the sums of squares are taken about the mean, so no shift
// turns the fit into an exact one or the spread into none.
TEST(Multregr, AShiftOfYLeavesTheResidualAndTheCorrelation)
{
    FixtureH basis;
    ASSERT_TRUE(basis.fit({basis.x1, basis.x2}));
    // The comparisons below are relative to this residual, so it has to differ from 0.
    ASSERT_GT(basis.r.ssresidu, 0);
    for (const long double verschuiving : {1e4L, 5e6L, 1e7L, 4e7L, 1e9L, -3e10L}) {
        SCOPED_TRACE(static_cast<double>(verschuiving));
        FixtureH f;
        for (tpersoon& p : f.set.personen()) {
            long double y = 0;
            // Only a case that has a y is rewritten. That includes cases 9 and 10, which take no
            // part in this fit.
            if (f.set.geefgetal(*f.y, p, y))
                zetreeel(f.set, *f.y, p, y + verschuiving);
        }
        ASSERT_TRUE(f.fit({f.x1, f.x2}));
        EXPECT_TRUE(relatief(f.r.ssttotaal, basis.r.ssttotaal, 1e-9L)) << static_cast<double>(f.r.ssttotaal);
        // Looser than the total: at a shift of -3e10 the rounding of y itself weighs far more
        // against residuals of a few tenths than against the whole spread.
        EXPECT_TRUE(relatief(f.r.ssresidu, basis.r.ssresidu, 1e-6L)) << static_cast<double>(f.r.ssresidu);
        EXPECT_TRUE(relatief(f.r.residustandaard, basis.r.residustandaard, 1e-6L));
        EXPECT_TRUE(relatief(f.r.multipeler, basis.r.multipeler, 1e-9L));
        // Only a slope is compared, because the constant moves along with the shift.
        EXPECT_TRUE(relatief((*f.r.coefficienten)[1], (*basis.r.coefficienten)[1], 1e-6L));
    }
}

namespace {

// x1 and x2 of fixture H with a response of 4e7 + {1, 0, 3, 2, 5, 4, 7, 6}, or 4e7 + x1 - 1.
struct VerreY {
    tsetup set;
    tvariabele *x1, *x2, *y;
    tmultregressie r;
    // exact chooses a response on the line y = 4e7 + x1 - 1; otherwise neighbouring values are
    // swapped, which leaves a residual. Both hold the offsets 0 to 7 once each, so the total sum
    // of squares is 42 either way.
    explicit VerreY(bool exact)
    {
        voegvariabeletoe(set, "x1", soortNumber, 0);
        voegvariabeletoe(set, "x2", soortNumber, 0);
        voegvariabeletoe(set, "y", soortNumber, 0);
        x1 = &set.variabelen()[0];
        x2 = &set.variabelen()[1];
        y = &set.variabelen()[2];
        const long double x2s[] = {2, 1, 4, 3, 6, 5, 8, 9}, ys[] = {1, 0, 3, 2, 5, 4, 7, 6};
        for (int i = 0; i < 8; ++i) {
            tpersoon& p = set.nieuwpersoon();
            zetreeel(set, *x1, p, i + 1);
            zetreeel(set, *x2, p, x2s[i]);
            zetreeel(set, *y, p, 4e7L + (exact ? i : ys[i]));
        }
    }
    bool fit() { return prepareuitvoer(set, r, *y, {x1, x2}) && maakuitvoer(set, r, *y, {x1, x2}); }
};

} // namespace

// Values far from 0 with a spread of a few units: a fit, not "no spread". Reference: R's lm on
// tests/stattests/reference/verschoven.R (the fit of the values less 4e7, which lm shifts back
// exactly; its fit of the raw values agrees to 1e-8).
TEST(Multregr, ValuesFarFromZeroAgainstR)
{
    ScriptedDialogs dialogen;
    VerreY v(false);
    ASSERT_TRUE(v.fit());
    ASSERT_TRUE(v.r.multipelerok);
    // Moving y by 4e7 changes the constant alone; the slopes and the standard errors are those of
    // the small values.
    const long double b[] = {4e7L - 0.5098039215686312L, -0.0196078431372544L, 0.8627450980392156L};
    const long double se[] = {0.516695500925509L, 0.282243987693280L, 0.245529032823506L};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(relatief((*v.r.coefficienten)[i], b[i], 1e-9L)) << static_cast<double>((*v.r.coefficienten)[i]);
        EXPECT_TRUE(relatief((*v.r.standaardfouten)[i], se[i], 1e-9L));
    }
    EXPECT_TRUE(relatief(v.r.ssttotaal, 42, 1e-12L)) << static_cast<double>(v.r.ssttotaal);
    EXPECT_TRUE(relatief(v.r.ssresidu, 2.19607843137255L, 1e-9L)) << static_cast<double>(v.r.ssresidu);
    // The part of x1 alone plus what x2 adds after it: 34.38095 + 5.42297 = 39.80392, which is 42
    // - 2.19608.
    EXPECT_TRUE(relatief(v.r.ssregressie, 34.38095238095L + 5.42296918768L, 1e-9L));
    EXPECT_TRUE(relatief(v.r.multipeler, 0.973505222533836L, 1e-9L));
    // F = (39.80392 / 2) / (2.19608 / 5) = 45.3125.
    EXPECT_EQ(geefcelvar(v.r, 4, 1), QStringLiteral("45.3125"));

    // One value far from 0 in every case: no spread, so nothing to explain and no residual.
    VerreY gelijk(false);
    // 0.3 has no exact binary form, so sums of this value can round. The zeros expected below are
    // exact, which means such rounding must not pass for spread.
    for (tpersoon& p : gelijk.set.personen())
        zetreeel(gelijk.set, *gelijk.y, p, 4e7L + 0.3L);
    // With seven cases the mean is a division by 7 rather than by a power of two, which gives
    // rounding a chance to show.
    gelijk.set.personen()[7].geselecteerd = 0; // seven cases
    ASSERT_TRUE(gelijk.fit());
    EXPECT_EQ(gelijk.r.ssttotaal, 0);
    EXPECT_EQ(gelijk.r.ssresidu, 0);
    // Without spread the correlation would be 0 / 0, so the fit succeeds but marks it as not
    // available.
    EXPECT_FALSE(gelijk.r.multipelerok);

    // An exact fit far from 0: no residual, all of the spread explained.
    VerreY e(true);
    ASSERT_TRUE(e.fit());
    EXPECT_TRUE(e.r.multipelerok);
    // Exactly 0, not merely small: a remnant of rounding would otherwise yield a huge F.
    EXPECT_EQ(e.r.ssresidu, 0);
    EXPECT_TRUE(relatief(e.r.ssttotaal, 42, 1e-12L));
    EXPECT_TRUE(relatief(e.r.multipeler, 1, 1e-12L));
}

TEST(Multregr, FitsThatCannotBeFormed)
{
    Separators punt('.', ',');
    {
        SCOPED_TRACE("too few complete cases");
        ScriptedDialogs dialogen;
        FixtureH h;
        // Three selected complete cases remain for three coefficients, so no degree of freedom is
        // left for the residual.
        for (int i = 3; i < 8; ++i)
            h.set.personen()[i].geselecteerd = 0;
        const std::vector<tvariabele*> onafh = {h.x1, h.x2};
        EXPECT_FALSE(h.fit(onafh));
        EXPECT_EQ(dialogen.lastText(), QStringLiteral("Not enough observations"));
        // After a refusal the cells and the equation are empty strings, so a caller can ask for
        // them without checking first.
        EXPECT_EQ(geefcelvar(h.r, 2, 1), QString());
        EXPECT_EQ(multvergelijking(h.r, *h.y, onafh), QString());
        EXPECT_TRUE(h.r.gebruiktegevallen.empty());
    }
    {
        SCOPED_TRACE("x2 = 2 x1 + 1");
        ScriptedDialogs dialogen;
        // The columns are linearly dependent, so the coefficients have no unique solution. There
        // are enough cases, hence prepareuitvoer accepts them and only maakuitvoer refuses.
        FixtureH h({3, 5, 7, 9, 11, 13, 15, 17});
        const std::vector<tvariabele*> onafh = {h.x1, h.x2};
        ASSERT_TRUE(prepareuitvoer(h.set, h.r, *h.y, onafh));
        EXPECT_FALSE(maakuitvoer(h.set, h.r, *h.y, onafh));
        EXPECT_EQ(geefcelparameter(h.r, onafh, 1, 1), QString());
    }
    {
        SCOPED_TRACE("the dependent as an independent: an exact fit");
        ScriptedDialogs dialogen;
        FixtureH h;
        const std::vector<tvariabele*> onafh = {h.x1, h.y};
        ASSERT_TRUE(h.fit(onafh));
        EXPECT_EQ(h.r.ssresidu, 0);
        // Without a residual the standard errors are 0 and t has no finite value: the t cell shows
        // dots, while the p and F cells stay empty.
        EXPECT_EQ(geefcelparameter(h.r, onafh, 3, 1), QStringLiteral("..."));
        EXPECT_EQ(geefcelparameter(h.r, onafh, 4, 1), QString());
        EXPECT_EQ(geefcelvar(h.r, 4, 1), QString());
        EXPECT_EQ(geefcelresidu(h.set, h.r, *h.y, onafh, 4, 1), QStringLiteral("..."));
        // Skewness divides by the spread of the residuals, which is 0 here.
        EXPECT_FALSE(h.r.scheefheidok);
    }
    {
        SCOPED_TRACE("a constant dependent variable");
        ScriptedDialogs dialogen;
        FixtureH h;
        for (tpersoon& p : h.set.personen())
            zetreeel(h.set, *h.y, p, 4);
        const std::vector<tvariabele*> onafh = {h.x1, h.x2};
        // A constant y is still a valid fit; only the quantities that divide by a spread drop out.
        ASSERT_TRUE(h.fit(onafh));
        EXPECT_EQ(multcorrelatietekst(h.r), QStringLiteral("Multiple Correlation coefficient  ..."));
        EXPECT_FALSE(h.r.kurtosisok);
    }
}
