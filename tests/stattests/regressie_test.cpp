// The regression record: sums, the four fits against R, their availability and the hand-over
// of the residuals. Reference values: tests/stattests/reference/regressie.R (output in
// regressie.txt beside it).
#include <gtest/gtest.h>

#include <vector>

#include "core/datasetfixture.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "stattests/regressie.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

namespace {

// A data set with two variables and one case per pair. x and y point into the object's own set, so
// a copied or moved Paren would still point into the old one.
struct Paren {
    tsetup set;
    tvariabele* x;
    tvariabele* y;
    explicit Paren(const std::vector<std::pair<long double, long double>>& paren, std::int16_t soort = soortNumber)
    {
        voegvariabeletoe(set, "x", soort, 3);
        voegvariabeletoe(set, "y", soort, 3);
        // The addresses are taken after both variables have been added, so the second addition
        // cannot invalidate the first pointer.
        x = &set.variabelen()[0];
        y = &set.variabelen()[1];
        for (const auto& [a, b] : paren) {
            tpersoon& p = set.nieuwpersoon();
            if (soort == soortInteger) {
                zetgeheel(set, *x, p, static_cast<std::int32_t>(a));
                zetgeheel(set, *y, p, static_cast<std::int32_t>(b));
            } else {
                zetreeel(set, *x, p, a);
                zetreeel(set, *y, p, b);
            }
        }
    }
    // calculate() gathers the sums and bereken() turns them into the four fits, so the order is
    // fixed. The empty list means that no subgroups are filled.
    tregression fit()
    {
        tregression r;
        std::vector<std::unique_ptr<tregression>> geen;
        calculate(set, *x, *y, r, geen);
        r.bereken();
        return r;
    }
};

Paren fixtureA()
{
    // The returned object is constructed directly in the caller's variable, as C++17 guarantees,
    // which keeps its two pointers valid.
    return Paren({{1, 2}, {2, 4}, {3, 5}, {4, 4}, {5, 5}}, soortInteger);
}

constexpr long double rel = 1e-9L;

} // namespace

TEST(Regressie, FixtureAMatchesRForAllFourModels)
{
    Paren a = fixtureA();
    // Here Sxx = 10, Sxy = 66 - 60 = 6 and Syy = 86 - 80 = 6. The slope is 0.6, the constant 4 -
    // 0.6 · 3 = 2.2, and the residual sum of squares 6 - 36 / 10 = 2.4, so slin = √(2.4 / 3) =
    // 0.8944.
    const tregression r = a.fit();
    ASSERT_TRUE(r.oklineair && r.okkwad && r.okexp && r.okmacht);
    EXPECT_EQ(r.n, 5);
    EXPECT_TRUE(relatief(r.somx, 15, rel));
    EXPECT_TRUE(relatief(r.somyy, 86, rel));
    EXPECT_TRUE(relatief(r.somx4, 979, rel));
    EXPECT_TRUE(relatief(r.somxxy, 252, rel));
    // lm(y ~ x)
    EXPECT_TRUE(relatief(r.alin, 2.2L, rel));
    EXPECT_TRUE(relatief(r.blin, 0.6L, rel));
    EXPECT_TRUE(relatief(r.rlin, 0.7745966692L, rel));
    EXPECT_TRUE(relatief(r.r2lin, 0.6L, rel));
    EXPECT_TRUE(relatief(r.slin, 0.894427191L, rel));
    EXPECT_TRUE(relatief(r.sea, 0.938083152L, rel));
    EXPECT_TRUE(relatief(r.seb, 0.2828427125L, rel));
    EXPECT_TRUE(relatief(r.ssreslin, 2.4L, rel));
    // The covariance has divisor n on purpose: 1.2, where R's cov (divisor n - 1) gives 1.5.
    EXPECT_TRUE(relatief(r.covxy, 1.2L, rel));
    // lm(y ~ x + I(x^2))
    EXPECT_TRUE(relatief(r.kwadcoef[0], 0.2L, rel));
    EXPECT_TRUE(relatief(r.kwadcoef[1], 2.314285714L, rel));
    EXPECT_TRUE(relatief(r.kwadcoef[2], -0.2857142857L, rel));
    // rkwad is the root of the explained share, hence the squaring before the comparison with R's
    // value.
    EXPECT_TRUE(relatief(r.rkwad * r.rkwad, 0.7904761905L, rel));
    EXPECT_TRUE(relatief(r.skwad, 0.7928249672L, rel));
    EXPECT_TRUE(relatief(r.sekwad[0], 1.700420116L, rel));
    EXPECT_TRUE(relatief(r.sekwad[1], 1.295833197L, rel));
    EXPECT_TRUE(relatief(r.sekwad[2], 0.2118913853L, rel));
    // lm(log(y) ~ x)
    EXPECT_TRUE(relatief(r.aexp, 0.7871479064L, rel));
    // The coefficients stay on the logarithmic scale: aexp = 0.7871 stands for a factor e^0.7871 =
    // 2.197 in y.
    EXPECT_TRUE(relatief(r.bexp, 0.1832581464L, rel));
    EXPECT_TRUE(relatief(r.rexp, 0.7690348922L, rel));
    EXPECT_TRUE(relatief(r.sexp, 0.2780980889L, rel));
    // lm(log(y) ~ log(x))
    EXPECT_TRUE(relatief(r.amacht, 0.8386688992L, rel));
    EXPECT_TRUE(relatief(r.bmacht, 0.5203700321L, rel));
    EXPECT_TRUE(relatief(r.rmacht, 0.8777018909L, rel));
    EXPECT_TRUE(relatief(r.smacht, 0.2084873985L, rel));
}

TEST(Regressie, EdgeCasesOfTheFits)
{
    struct Geval {
        const char* naam;
        std::vector<std::pair<long double, long double>> paren;
        bool lin, kwad, exp, macht;
    };
    // A line needs at least three pairs and spread in both x and y, and the quadratic needs more
    // than three pairs and more than two different x values. The exponential and power models
    // count only the pairs whose logarithms exist, so two positive y values among five are too
    // few.
    const Geval gevallen[] = {
        {"two pairs", {{1, 2}, {2, 3}}, false, false, false, false},
        {"all x equal", {{4, 1}, {4, 2}, {4, 5}, {4, 3}}, false, false, false, false},
        {"all x 0.1 (rounding of the sum of squares)", {{0.1L, 1}, {0.1L, 2}, {0.1L, 5}, {0.1L, 3}, {0.1L, 7}}, false, false,
         false, false},
        {"all y equal", {{1, 0.3L}, {2, 0.3L}, {3, 0.3L}, {4, 0.3L}}, false, false, false, false},
        {"three pairs: no quadratic", {{1, 1}, {2, 3}, {3, 2}}, true, false, true, true},
        {"two pairs with y > 0 among many", {{1, -1}, {2, 3}, {3, -2}, {4, 5}, {5, -4}}, true, true, false, false},
        {"x = 0 counts for all but the power model", {{0, 1}, {1, 3}, {2, 2}, {3, 5}}, true, true, true, true},
        // x² is then a line in x; rounding leaves the quadratic system a pivot just above zero.
        {"x with two decimal values: no quadratic", {{0.1L, 1}, {0.7L, 2}, {0.1L, 1.5L}, {0.7L, 4}, {0.1L, 2.5L}, {0.7L, 3}},
         true, false, true, true},
        {"x with two other decimal values: no quadratic", {{1.3L, 1}, {2.9L, 2}, {2.9L, 1.5L}, {1.3L, 4}, {1.3L, 2.5L}},
         true, false, true, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Paren p(g.paren);
        const tregression r = p.fit();
        EXPECT_EQ(r.beschikbaar(modellineair), g.lin);
        EXPECT_EQ(r.beschikbaar(modelkwadratisch), g.kwad);
        EXPECT_EQ(r.beschikbaar(modelexponentieel), g.exp);
        EXPECT_EQ(r.beschikbaar(modelmacht), g.macht);
        // n counts all pairs, also those that a logarithmic model leaves out.
        EXPECT_EQ(r.n, static_cast<std::int32_t>(g.paren.size()));
    }
    // Values that differ only in the sixth digit still have spread.
    Paren dicht({{1000, 1}, {1000.001L, 2}, {1000, 2}, {1000.001L, 4}});
    // The mean of y goes from 1.5 to 3 over a distance of 0.001, so the slope is 1500. The wider
    // tolerance allows for the digits lost when large, nearly equal sums are subtracted.
    const tregression d = dicht.fit();
    EXPECT_TRUE(d.oklineair);
    EXPECT_TRUE(relatief(d.blin, 1500, 1e-6L));
    // x with two values (a 0/1 grouping): the quadratic system is singular, the line is not.
    Paren tweewaardig({{0, 1}, {0, 2}, {1, 3}, {1, 5}, {0, 1.5L}, {1, 4}});
    const tregression t = tweewaardig.fit();
    // The line joins the two group means, 1.5 at x = 0 and 4 at x = 1.
    EXPECT_TRUE(t.oklineair);
    EXPECT_FALSE(t.okkwad);
    EXPECT_TRUE(relatief(t.blin, 2.5L, 1e-12L));
    Paren nul({{0, 1}, {1, 3}, {2, 2}, {3, 5}});
    const tregression r = nul.fit();
    EXPECT_EQ(r.nexp, 4);
    EXPECT_EQ(r.nmacht, 3) << "x = 0 has no logarithm";
}

TEST(Regressie, AnExactLineHasNoResidualAndNoCurvature)
{
    Paren p({{1, 3}, {2, 5}, {3, 7}, {4, 9}, {5, 11}});
    const tregression r = p.fit();
    ASSERT_TRUE(r.oklineair && r.okkwad);
    EXPECT_NEAR(double(r.rlin), 1, 1e-15);
    EXPECT_NEAR(double(r.ssreslin), 0, 1e-12);
    // This is stricter than the check on the sum: slin = √(ssreslin / 3) below 1e-9 needs a sum
    // below 3e-18. A root of a negative rounding error would give NaN and fail here as well.
    EXPECT_NEAR(double(r.slin), 0, 1e-9);
    EXPECT_NEAR(double(r.sea), 0, 1e-9);
    EXPECT_NEAR(double(r.seb), 0, 1e-9);
    EXPECT_NEAR(double(r.kwadcoef[2]), 0, 1e-12);
    EXPECT_NEAR(double(r.rkwad), 1, 1e-9);
}

TEST(Regressie, AccumulationTakesSelectedCasesWithValuesAndSplitsIntoSubgroups)
{
    Paren p({{1, 2}, {2, 4}, {3, 5}, {4, 4}, {5, 5}, {6, 1}, {7, ontbrekendreeel}});
    auto& personen = p.set.personen();
    // Index 5 is case 6; the pair (6, 1) is complete, so its selection is the sole reason to leave
    // it out.
    personen[5].geselecteerd = 0;
    // Three classes under the first split, two under the second.
    auto d1 = std::make_unique<tindeling>();
    d1->titels = {"a", "b", "c"};
    auto d2 = std::make_unique<tindeling>();
    d2->titels = {"u", "v"};
    p.set.indeling1 = std::move(d1);
    p.set.indeling2 = std::move(d2);
    p.set.gesplitst = 1;
    p.set.klassen1 = 3;
    p.set.klassen2 = 2;
    // The classes of cases 1 to 7 under the first and the second split.
    const std::int32_t klassen[][2] = {{0, 0}, {0, 1}, {2, 1}, {ontbrekendint, 0}, {2, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 7; ++i) {
        personen[i].klasse1 = klassen[i][0];
        personen[i].klasse2 = klassen[i][1];
    }
    auto groepen = maakgroepen(p.set);
    // There is one group for each combination, 3 · 2, with the second split running fastest: the
    // index is klasse1 · 2 + klasse2, so classes 2 and 1 give group 5.
    ASSERT_EQ(groepen.size(), 6u);
    EXPECT_EQ(maakgroepsnamen(p.set), QStringList({"a  u", "a  v", "b  u", "b  v", "c  u", "c  v"}));
    tregression totaal;
    // A leftover residual, to show that calculate() empties the list of an earlier fit.
    totaal.residulijst.push_back({});
    calculate(p.set, *p.x, *p.y, totaal, groepen);
    EXPECT_TRUE(totaal.residulijst.empty());
    // Case 4 has no class, case 6 is not selected, case 7 misses y.
    EXPECT_EQ(totaal.n, 4);
    EXPECT_TRUE(relatief(totaal.somx, 1 + 2 + 3 + 5, rel));
    // Cases 1 and 2 go to groups 0 and 1, cases 3 and 5 both to group 5. Groups 2 and 3 would have
    // had cases 7 and 6.
    const std::int32_t verwacht[] = {1, 1, 0, 0, 0, 2};
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(groepen[static_cast<std::size_t>(g)]->n, verwacht[g]) << "group " << g;
    EXPECT_TRUE(relatief(groepen[5]->somx, 3 + 5, rel));
    // A second pass starts from zero.
    calculate(p.set, *p.x, *p.y, totaal, groepen);
    EXPECT_EQ(totaal.n, 4);
    EXPECT_EQ(groepen[5]->n, 2);
}

TEST(Regressie, TestsHandOverTheResidualsInOrderWithSkewnessAndKurtosis)
{
    Paren a = fixtureA();
    tregression r = a.fit();
    // r must already be fitted, since the predictions come from its coefficients. The call fills
    // r.residulijst and returns the summary numbers.
    const tresiduoverdracht t = vulresiduen(a.set, *a.x, *a.y, modellineair, r);
    ASSERT_EQ(r.residulijst.size(), 5u);
    // In case order the residuals are -0.8, 0.6, 1.0, -0.6 and -0.2. The list is sorted upwards,
    // and plaatsen gives the zero-based case that each one belongs to.
    const long double residuen[] = {-0.8L, -0.6L, -0.2L, 0.6L, 1.0L};
    const std::int32_t plaatsen[] = {0, 3, 4, 1, 2};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(double(r.residulijst[i].residu), double(residuen[i]), 1e-12);
        EXPECT_EQ(r.residulijst[i].index, plaatsen[i]);
        EXPECT_NEAR(double(r.residulijst[i].y - r.residulijst[i].voorspeld), double(residuen[i]), 1e-12);
    }
    EXPECT_TRUE(relatief(t.scheefheid, 0.4303314829L, 1e-9L));
    EXPECT_TRUE(relatief(t.kurtosis, -2.2L, 1e-9L));
    // The residuals' standard deviation with divisor m - 1: sqrt(2.4 / 4).
    EXPECT_TRUE(relatief(t.omgekeerdesd, 1 / std::sqrt(0.6L), 1e-12L));
}

TEST(Regressie, TestsWithoutSpreadHandOverNoScale)
{
    // Three cases: the list keeps case order, the statistics stay 0 and there is no scale.
    Paren drie({{1, 1}, {2, 3}, {3, 2}});
    tregression r = drie.fit();
    const tresiduoverdracht t = vulresiduen(drie.set, *drie.x, *drie.y, modellineair, r);
    ASSERT_EQ(r.residulijst.size(), 3u);
    EXPECT_EQ(r.residulijst[0].index, 0);
    // The residuals are -0.5, 1 and -0.5. Sorting would put case 3 before case 2, so index 2 in
    // the last place shows that the list was not sorted.
    EXPECT_EQ(r.residulijst[2].index, 2);
    EXPECT_EQ(t.scheefheid, 0);
    EXPECT_EQ(t.kurtosis, 0);
    EXPECT_EQ(t.omgekeerdesd, ongedefinieerd);
    // An exact line: every residual is (nearly) 0.
    Paren lijn({{1, 3}, {2, 5}, {3, 7}, {4, 9}, {5, 11}});
    tregression l = lijn.fit();
    // The reciprocal of a standard deviation that is only rounding noise would be huge and
    // meaningless, so it must be reported as undefined.
    EXPECT_EQ(vulresiduen(lijn.set, *lijn.x, *lijn.y, modellineair, l).omgekeerdesd, ongedefinieerd);
    // The power model takes only pairs with x > 0 and y > 0.
    Paren nul({{0, 1}, {1, 3}, {2, 2}, {3, 5}, {4, 4}});
    tregression m = nul.fit();
    vulresiduen(nul.set, *nul.x, *nul.y, modelmacht, m);
    // Four of the five pairs remain, because x = 0 has no logarithm.
    EXPECT_EQ(m.residulijst.size(), 4u);
}
