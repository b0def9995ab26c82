// The regression tests window's model: the parameter and ANOVA cells, the prediction with its
// intervals and the residual table of fixture A. Reference values: tests/stattests/reference/
// regrestoets.R (output in regrestoets.txt beside it).
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "stattests/regressie.h"
#include "stattests/regrestoets.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

// googletest finds this by argument-dependent lookup, so it must stand in the global namespace,
// where QString lives. tweegroepen_test.cpp declares the same function and links to this
// definition; moving it into the unnamed namespace would break that.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

constexpr long double rel = 1e-9L;

// x and y point into the variables of set, so they are valid only as long as this fixture lives.
// The record r holds the results of every model; only o belongs to the model that was passed.
struct FixtureA {
    tsetup set;
    tvariabele* x;
    tvariabele* y;
    tregression r;
    tresiduoverdracht o;
    explicit FixtureA(const std::vector<std::pair<long double, long double>>& paren = {{1, 2}, {2, 4}, {3, 5}, {4, 4}, {5, 5}},
                      std::int32_t model = modellineair)
    {
        voegvariabeletoe(set, "x", soortNumber, 1);
        // Zero decimals matter: the number of decimals of the estimates in the residual table is
        // derived from y's.
        voegvariabeletoe(set, "y", soortInteger, 0);
        x = &set.variabelen()[0];
        y = &set.variabelen()[1];
        for (const auto& [a, b] : paren) {
            tpersoon& p = set.nieuwpersoon();
            zetreeel(set, *x, p, a);
            // y is stored as an integer, so a fraction in a given pair would be cut off here.
            zetgeheel(set, *y, p, static_cast<std::int32_t>(b));
        }
        std::vector<std::unique_ptr<tregression>> geen;
        calculate(set, *x, *y, r, geen);
        r.bereken();
        // Residuals need the finished fit, so this comes after bereken.
        o = vulresiduen(set, *x, *y, model, r);
    }
};

// Joins the cells of one row, so that a whole row is compared at once and a failure shows all its
// columns.
QStringList rij(const std::function<QString(int)>& cel, int kolommen)
{
    QStringList uit;
    for (int k = 0; k < kolommen; ++k)
        uit << cel(k);
    return uit;
}

} // namespace

TEST(Regrestoets, ParameterAndAnovaCellsOfTheLinearFit)
{
    Separators punt('.', ',');
    FixtureA a;
    // geefcel1 and geefcel2 take the column before the row; the lambdas fix that order in one
    // place.
    const auto par = [&](int r) { return rij([&](int k) { return geefcel1(a.r, modellineair, k, r); }, 5); };
    EXPECT_EQ(par(0), QStringList({"Parameter", "Estimation", "Standard error", "T-value", "p-value"}));
    // R: 0.938083152, 2.34520788, 0.1007434561; 0.2828427125, 2.121320344, 0.1240270627.
    EXPECT_EQ(par(1), QStringList({"a", "2.2", "0.93808", "2.34521", "0.100743"}));
    // The row of b shows up to seven decimals where that of a shows five, and trailing zeros are
    // dropped. T is 0.6 / 0.2828427 = 2.12132.
    EXPECT_EQ(par(2), QStringList({"b", "0.6", "0.2828427", "2.12132", "0.1240271"}));
    // The heading counts as a row: one heading plus a and b.
    EXPECT_EQ(parameterrijen(modellineair), 3);

    // The last argument selects the heading with line breaks; the rows below it are the same in
    // both forms.
    const auto anova = [&](int r, bool twee = false) {
        return rij([&](int k) { return geefcel2(a.r, modellineair, k, r, twee); }, 6);
    };
    EXPECT_EQ(anova(0), QStringList({"Source", "Sum of", "Df", "Mean Sum", "F-ratio", "p-value"}));
    EXPECT_EQ(anova(0, true), QStringList({"Source", "Sum of\nSquares", "df", "Mean Sum\nof Squares", "F-ratio", "p-value"}));
    // The mean residual sum is 2.4 / 3 = 0.8, so F = 3.6 / 0.8 = 4.5. That is the square of the
    // T-value of b, which is why both p-values agree.
    EXPECT_EQ(anova(1), QStringList({"Model", "3.6", "1", "3.6", "4.5", "0.124027"}));
    EXPECT_EQ(anova(2), QStringList({"Residual", "2.4", "3", "0.8", "", ""}));
    EXPECT_EQ(anova(3), QStringList({"Total", "6", "4", "", "", ""}));
}

TEST(Regrestoets, QuadraticAndExponentialTables)
{
    Separators punt('.', ',');
    FixtureA a;
    EXPECT_EQ(parameterrijen(modelkwadratisch), 4);
    QStringList namen;
    for (int r = 1; r < 4; ++r)
        namen << geefcel1(a.r, modelkwadratisch, 0, r);
    EXPECT_EQ(namen, QStringList({"a", "b", "c"}));
    // Two slopes leave 5 - 3 = 2 residual degrees of freedom, so both rows show 2.
    EXPECT_EQ(geefcel2(a.r, modelkwadratisch, 2, 1), QStringLiteral("2"));
    EXPECT_EQ(geefcel2(a.r, modelkwadratisch, 2, 2), QStringLiteral("2"));
    // The exponential ANOVA is on the ln y scale (R: anova(lm(log(y) ~ x))).
    QStringList exp;
    // Pairs of column and row: the two sums of squares, then F and p. F comes from unrounded sums;
    // the rounded ones would give 0.336 / (0.232 / 3) = 4.345.
    for (const auto& [k, r] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {4, 1}, {5, 1}})
        exp << geefcel2(a.r, modelexponentieel, k, r);
    EXPECT_EQ(exp, QStringList({"0.336", "0.232", "4.342", "0.12853"}));
}

TEST(Regrestoets, PredictionAndIntervalsMatchRsPredict)
{
    FixtureA a;
    struct Geval {
        const char* naam;
        std::int32_t model;
        long double x, niveau, fit, clo, chi, plo, phi;
    };
    // The rows at 0.6 lie outside the data. The distance 2.4 from the mean raises the variance
    // factor from 1 / 5 to 1 / 5 + 5.76 / 10 = 0.776, so the 0.95 half-width grows from 1.273 to
    // 2.508.
    const Geval gevallen[] = {
        {"linear at 3, 0.95", modellineair, 3, 0.95L, 4, 2.727021478L, 5.272978522L, 0.8818521673L, 7.118147833L},
        {"linear at 0.6, 0.80", modellineair, 0.6L, 0.80L, 2.56L, 1.2696071L, 3.8503929L, 0.6078526972L, 4.512147303L},
        {"linear at 0.6, 0.95", modellineair, 0.6L, 0.95L, 2.56L, 0.05252311019L, 5.06747689L, -1.23339056L, 6.35339056L},
        {"quadratic at 2.5, 0.90", modelkwadratisch, 2.5L, 0.90L, 4.2L, 2.657847905L, 5.742152095L, 1.41834014L, 6.98165986L},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tvoorspelling v = berekenvoorspelling(a.r, g.model, g.x, g.niveau);
        // Prediction and interval have separate flags, because a prediction can exist without
        // limits. The limits are compared only when both are set.
        ASSERT_TRUE(v.voorspellingok && v.intervalok);
        EXPECT_NEAR(v.voorspelling, g.fit, 1e-9L * 5);
        // In the third row this limit is 0.0525, the difference of two numbers near 2.5. The
        // relative part alone would allow only 5e-11 there, so an absolute part is added.
        EXPECT_NEAR(v.gemiddeldeonder, g.clo, std::fabs(g.clo) * rel + 1e-9L);
        EXPECT_NEAR(v.gemiddeldeboven, g.chi, std::fabs(g.chi) * rel);
        EXPECT_NEAR(v.individueelonder, g.plo, std::fabs(g.plo) * rel);
        EXPECT_NEAR(v.individueelboven, g.phi, std::fabs(g.phi) * rel);
    }
}

TEST(Regrestoets, IntervalGridTextsAndTheCasesWithoutInterval)
{
    Separators punt('.', ',');
    FixtureA a;
    const tvoorspelling v = berekenvoorspelling(a.r, modellineair, 3, 0.95L);
    EXPECT_EQ(voorspellingtekst(a.r, modellineair, v), QStringLiteral("4"));
    // Here the row comes before the column, the reverse of geefcel1. Row 0 is the heading, column
    // 0 the lower limit, and the flag selects the prediction interval. The level is passed as text
    // and appears unchanged in the heading.
    EXPECT_EQ(intervalcel(a.r, modellineair, v, "0.95", false, 0, 0), QStringLiteral("Lower limit 0.95 confidence interval"));
    EXPECT_EQ(intervalcel(a.r, modellineair, v, "0.95", true, 0, 1), QStringLiteral("Upper limit 0.95 prediction interval"));
    EXPECT_EQ(intervalcel(a.r, modellineair, v, "0.95", false, 1, 0).left(6), QStringLiteral("2.7270"));

    // The power model at x <= 0: no prediction, empty limits.
    const tvoorspelling m = berekenvoorspelling(a.r, modelmacht, 0, 0.95L);
    // ln 0 does not exist, so there is no prediction; the equation itself is still available.
    EXPECT_EQ(voorspellingtekst(a.r, modelmacht, m), QStringLiteral("..."));
    EXPECT_EQ(intervalcel(a.r, modelmacht, m, "0.95", false, 1, 0), QString());
    // The headings stay as long as the model exists, even when the limits under them are empty.
    EXPECT_FALSE(intervalcel(a.r, modelmacht, m, "0.95", false, 0, 0).isEmpty());

    // A level that is no probability leaves the limits empty but keeps the prediction.
    const tvoorspelling l = berekenvoorspelling(a.r, modellineair, 3, 1);
    // Level 1 would need an infinite quantile. The estimate 2.2 + 0.6 * 3 = 4 does not use the
    // level and remains.
    EXPECT_EQ(voorspellingtekst(a.r, modellineair, l), QStringLiteral("4"));
    EXPECT_EQ(intervalcel(a.r, modellineair, l, "1", true, 1, 1), QString());
}

TEST(Regrestoets, ModelNotAvailableLeavesEveryCellEmpty)
{
    FixtureA a({{1, 2}, {2, 3}}); // two pairs: no model
    const tvoorspelling v = berekenvoorspelling(a.r, modellineair, 1, 0.95L);
    QStringList cellen;
    // Row 0 is included, so the headings must be empty too, unlike the case above where only the
    // prediction is missing.
    for (int k = 0; k < 6; ++k)
        for (int r = 0; r < 4; ++r)
            cellen << geefcel1(a.r, modellineair, k, r) << geefcel2(a.r, modellineair, k, r)
                   << intervalcel(a.r, modellineair, v, "0.95", r % 2 == 0, k % 2, r % 2);
    cellen << voorspellingtekst(a.r, modellineair, v);
    // Removing the empty texts leaves just the cells that should not be there, and the failure
    // message lists them.
    cellen.removeAll(QString());
    EXPECT_TRUE(cellen.isEmpty()) << cellen.join('|').toStdString();
}

TEST(Regrestoets, ResidualTableInResidualOrder)
{
    Separators punt('.', ',');
    FixtureA a;
    QStringList nummers, standaard;
    for (int r = 1; r <= 5; ++r) {
        nummers << residucel(a.set, a.r, *a.x, *a.y, a.o.omgekeerdesd, 0, r);
        standaard << residucel(a.set, a.r, *a.x, *a.y, a.o.omgekeerdesd, 5, r);
    }
    // The rows run from the most negative residual to the largest: -0.8, -0.6, -0.2, 0.6, 1 belong
    // to cases 1, 4, 5, 2, 3.
    EXPECT_EQ(nummers, QStringList({"1", "4", "5", "2", "3"}));
    // The divisor is the standard deviation with n - 1: sqrt(2.4 / 4) = 0.7746, so -0.8 becomes
    // -1.0328. The reciprocal, 1.291, is what is passed in.
    EXPECT_EQ(standaard, QStringList({"-1.0328", "-0.7746", "-0.2582", "0.7746", "1.291"}));
    const auto kop = rij([&](int k) { return residucel(a.set, a.r, *a.x, *a.y, a.o.omgekeerdesd, k, 0); }, 6);
    EXPECT_EQ(kop, QStringList({"No.", "x", "y", "Estimated", "Residual", "Standardized"}));
    // x as the data window shows it (one decimal), the estimate with y's decimals + 2.
    EXPECT_EQ(residucel(a.set, a.r, *a.x, *a.y, a.o.omgekeerdesd, 1, 1), QStringLiteral("1.0"));
    // Row 1 is case 1: 2.2 + 0.6 * 1 = 2.8, and 2 - 2.8 = -0.8 in the next column.
    EXPECT_EQ(residucel(a.set, a.r, *a.x, *a.y, a.o.omgekeerdesd, 3, 1), QStringLiteral("2.8"));
    EXPECT_EQ(residucel(a.set, a.r, *a.x, *a.y, a.o.omgekeerdesd, 4, 1), QStringLiteral("-0.8"));
    EXPECT_NEAR(a.o.scheefheid, 0.4303314829L, 1e-9L);
    // Excess kurtosis with the small-sample correction: 1.25 * 1.6704 / 0.36 - 8 = -2.2, where
    // 1.6704 is the sum of the fourth powers of the residuals.
    EXPECT_NEAR(a.o.kurtosis, -2.2L, 1e-9L);
    // "No scale" when the residuals have no spread.
    EXPECT_EQ(residucel(a.set, a.r, *a.x, *a.y, 1e100L, 5, 1), QStringLiteral("..."));
}
