// The regression plot's geometry: ranges and grid, pixel scales, curves, bands against R's
// predict, the residual plot, the best-line exercise and the point-label hit test.
#include <gtest/gtest.h>

#include <cmath>

#include "core/assen.h"
#include "core/datasetfixture.h"
#include "core/setup.h"
#include "platform/random.h"
#include "stattests/regressie.h"
#include "stattests/regressieplot.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

namespace {

// The pairs go in one at a time and the derived results are computed once, after the last one. A
// record read before bereken has no fit yet.
tregression fit(const std::vector<std::pair<long double, long double>>& paren)
{
    tregression r;
    for (const auto& [x, y] : paren)
        r.voegtoe(x, y);
    r.bereken();
    return r;
}

// Means 3 and 4, Sxy = 6 and Sxx = 10, so the line is 2.2 + 0.6 x. The residuals -0.8, 0.6, 1,
// -0.6 and -0.2 give a residual sum of squares of 2.4. Changing a pair invalidates the expected
// numbers in the tests that use it.
tregression fixtureA()
{
    return fit({{1, 2}, {2, 4}, {3, 5}, {4, 4}, {5, 5}});
}

// The reference limits are typed with about ten significant digits, so this relative tolerance
// stays well above their rounding.
constexpr long double bandrel = 1e-7L;

} // namespace

TEST(Regressieplot, RangesAndGrid)
{
    // A tenth of the width is added at both ends: 0.1 * (5 - 1) = 0.4, giving 0.6 to 5.4.
    const tbereik a = plotbereik(1, 5);
    EXPECT_TRUE(relatief(a.minimum, 0.6L, 1e-15L));
    EXPECT_TRUE(relatief(a.maximum, 5.4L, 1e-15L));
    // Equal ends have no width to take a tenth of, so the range becomes one unit on either side.
    // Without that, pixelschaal would get two equal ends and throw.
    const tbereik b = plotbereik(3, 3);
    EXPECT_EQ(b.minimum, 2);
    EXPECT_EQ(b.maximum, 4);

    t_assen een;
    regressieindeling(een, 600, 400, 10, 30, 0, 1, false, false);
    EXPECT_EQ(een.aantalplots, 1);
    EXPECT_EQ(een.linksmarge, 20);
    EXPECT_EQ(een.onderreserve, 20);
    EXPECT_EQ(een.plotbreedte, (600 - 60 - 20 - 30));
    EXPECT_EQ(een.plothoogte, (400 - 0 - 20 - 10 - 20));
    t_assen legenda;
    regressieindeling(legenda, 600, 400, 10, 30, 15, 3, false, true);
    EXPECT_EQ(legenda.onderreserve, 30) << "room for the legend";
    // 20 as in the layout without a title, plus the title height 15.
    EXPECT_EQ(legenda.linksmarge, 35) << "the title height moves the plot";
    t_assen zes;
    regressieindeling(zes, 900, 600, 10, 30, 0, 6, true, true);
    EXPECT_EQ(zes.aantalplots, 6);
    EXPECT_EQ(zes.kolommen, 3);
    EXPECT_EQ(zes.bovenmarge, 10);
    EXPECT_EQ(zes.vertmarge, 20);
}

TEST(Regressieplot, PixelScalesRoundHalvesToEven)
{
    // 0.5, 1.5 and 2.5 are exact in binary, so these are true ties. Rounding halves away from zero
    // would give 1, 2 and 3 instead of 0, 2 and 2.
    const tpixelschaal s = pixelschaal(0, 10, 0, 5); // half a pixel per unit
    EXPECT_EQ(s.pixel(1), 0);  // 0.5
    EXPECT_EQ(s.pixel(3), 2);  // 1.5
    EXPECT_EQ(s.pixel(5), 2);  // 2.5
    EXPECT_EQ(s.pixel(10), 5);
    // The first value belongs to the first pixel, so a scale may run backwards: here -100 pixels
    // per unit, because screen rows count downwards.
    const tpixelschaal v = pixelschaal(-1, 1, 300, 100); // vertical: bottom pixel first
    EXPECT_EQ(v.pixel(-1), 300);
    EXPECT_EQ(v.pixel(0), 200);
    EXPECT_EQ(v.pixel(1), 100);
    // Equal ends would mean a division by zero; the scale reports it when it is made, not at the
    // first pixel.
    EXPECT_THROW(pixelschaal(2, 2, 0, 100), FloatError);
}

TEST(Regressieplot, CurvesBreakWhereTheyCannotBeDrawn)
{
    const tregression a = fixtureA();
    // A straight line needs only its two ends; at x = 10 it is 2.2 + 0.6 * 10 = 8.2.
    const auto lijn = krommepunten(a, modellineair, 0, 10);
    ASSERT_EQ(lijn.size(), 2u);
    EXPECT_NEAR(lijn[1]->y(), 8.2, 1e-12);
    // A curve is sampled at 101 points, 100 equal steps. From 1 to 5 a step is 0.04, so sample 25
    // lies at 1 + 25 * 0.04 = 2.
    const auto kwad = krommepunten(a, modelkwadratisch, 1, 5);
    ASSERT_EQ(kwad.size(), 101u);
    EXPECT_NEAR(kwad[25]->x(), 2, 1e-12);
    EXPECT_NEAR(kwad[25]->y(), 0.2 + 2.314285714 * 2 - 0.2857142857 * 4, 1e-8);
    // The power model from x = -1: samples up to x = 0 are skipped.
    const auto macht = krommepunten(a, modelmacht, -1, 1);
    // Skipped samples keep their place as empty entries, so index and x stay in step: with steps
    // of 0.02, sample 50 is x = 0, which has no logarithm, and sample 51 is x = 0.02.
    ASSERT_EQ(macht.size(), 101u);
    EXPECT_FALSE(macht[50].has_value());
    EXPECT_TRUE(macht[51].has_value());
    // An exponential whose samples overflow breaks there.
    const tregression steil = fit({{1, 1}, {2, 2e3L}, {3, 5e5L}, {4, 1e9L}});
    // Checked first because an unavailable model returns an empty list, and the indexing below
    // would then run past its end.
    ASSERT_TRUE(steil.okexp);
    const auto exp = krommepunten(steil, modelexponentieel, 0, 1e5L);
    EXPECT_TRUE(exp[0].has_value());
    // ln y rises by about 6.8 per unit of x, so at x = 100000 the exponent is near 677000, far
    // beyond what a long double can hold.
    EXPECT_FALSE(exp[100].has_value());
    // No curve for an unavailable model.
    EXPECT_TRUE(krommepunten(fit({{3, 1}, {3, 2}, {3, 4}}), modellineair, 2, 4).empty());
}

TEST(Regressieplot, BandsMatchRsPredictAtLevel095)
{
    const tregression a = fixtureA();
    struct Geval {
        std::int32_t model;
        long double x;
        long double conflaag, confhoog, predlaag, predhoog; // predict(..., interval = ...)
    };
    // Worked for the first row: x = 3 is the mean, so the standard error of the mean is sqrt(0.8 /
    // 5) = 0.4. With t = 3.182 at 3 degrees of freedom the band is 4 ± 1.273. For a single
    // observation it is sqrt(0.8 * 1.2) = 0.98, giving 4 ± 3.118.
    const Geval gevallen[] = {
        {modellineair, 3, 2.727021478L, 5.272978522L, 0.8818521673L, 7.118147833L},
        {modelkwadratisch, 2, 1.606729709L, 5.764698863L, -0.3091332592L, 7.680561831L},
        // exp of the interval on the log scale
        {modelexponentieel, 2, 1.952112422L, 5.147011828L, 1.155545115L, 8.695070054L},
        {modelmacht, 2, 2.391967784L, 4.602536073L, 1.583361141L, 6.95300505L},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.model);
        // The quantile depends on the model and the level but not on x, so one value serves every
        // position along a band. The level is two-sided: 0.95 leaves 0.025 in each tail.
        const long double t = bandquantiel(a, g.model, 0.95L);
        const auto b = bandbij(a, g.model, t, g.x, false);
        ASSERT_TRUE(b.has_value());
        EXPECT_TRUE(relatief(b->confonder, g.conflaag, bandrel));
        EXPECT_TRUE(relatief(b->confboven, g.confhoog, bandrel));
        EXPECT_TRUE(relatief(b->predonder, g.predlaag, bandrel));
        EXPECT_TRUE(relatief(b->predboven, g.predhoog, bandrel));
        // Around zero: the same lines for the residual.
        const auto nul = bandbij(a, g.model, t, g.x, true);
        // An absolute tolerance, since a relative one means nothing at 0. In the first row the
        // upper prediction limit becomes 7.118 - 4 = 3.118.
        EXPECT_NEAR(double(nul->midden), 0, 1e-15);
        EXPECT_NEAR(double(nul->predboven), double(g.predhoog - b->midden), 1e-7);
    }
}

TEST(Regressieplot, BandLevelsAndThePowerModelsStart)
{
    struct Geval {
        const char* tekst;
        bool ok;
    };
    // A level must lie strictly between 0 and 1, and both the point and the comma are accepted as
    // decimal sign.
    const Geval gevallen[] = {{"0.95", true}, {"0,9", true}, {"1", false}, {"0", false}, {"abc", false}, {"", false},
                              {"-0.5", false}};
    for (const Geval& g : gevallen) {
        long double p = 0;
        EXPECT_EQ(bandniveau(QString::fromUtf8(g.tekst), p), g.ok) << g.tekst;
    }
    const tregression a = fixtureA();
    // Steps of 0.04 from -2 put sample 50 at x = 0 and sample 51 at 0.04.
    const auto b = banden(a, modelmacht, 0.95L, -2, 2, false);
    ASSERT_EQ(b.size(), 101u);
    // Stays -1 if no sample has a band, so the check below fails with that value instead of
    // passing by accident.
    int eerste = -1;
    for (int i = 0; i < 101 && eerste < 0; ++i)
        if (b[static_cast<std::size_t>(i)])
            eerste = i;
    EXPECT_EQ(eerste, 51) << "the first sample with x > 0";
    for (int i = 0; i <= 50; ++i)
        EXPECT_FALSE(b[static_cast<std::size_t>(i)].has_value());
    // Three pairs leave the quadratic no degree of freedom: no bands, and no failure.
    EXPECT_TRUE(banden(fit({{1, 1}, {2, 3}, {3, 2}}), modelkwadratisch, 0.95L, 0, 4, false).empty());
}

TEST(Regressieplot, ResidualPlotBySubgroupRecord)
{
    tsetup set;
    voegvariabeletoe(set, "x", soortNumber, 1);
    voegvariabeletoe(set, "y", soortNumber, 1);
    tvariabele& x = set.variabelen()[0];
    tvariabele& y = set.variabelen()[1];
    // The sixth case has no y. It takes no part in the fit but keeps its place in residuen, so
    // that list can be indexed by case.
    const long double paren[][2] = {{1, 2}, {2, 4}, {3, 5}, {4, 4}, {5, 5}, {6, ontbrekendreeel}};
    for (const auto& p : paren) {
        tpersoon& c = set.nieuwpersoon();
        zetreeel(set, x, c, p[0]);
        zetreeel(set, y, c, p[1]);
    }
    tregression totaal;
    std::vector<std::unique_ptr<tregression>> geen;
    // calculate collects the pairs and bereken derives the fit from them; maakresidu_uitvoer needs
    // both done. The empty group list means that the total record supplies the estimates.
    calculate(set, x, y, totaal, geen);
    totaal.bereken();
    const tresiduuitvoer u = maakresidu_uitvoer(set, x, y, modellineair, totaal, geen, 1, 5);
    ASSERT_TRUE(u.ok);
    ASSERT_EQ(u.residuen.size(), 6u);
    EXPECT_NEAR(double(u.residuen[0]), -0.8, 1e-12);
    EXPECT_NEAR(double(u.residuen[4]), -0.2, 1e-12);
    EXPECT_EQ(u.residuen[5], ongedefinieerd);
    // M is the largest absolute residual, from the third case: 5 - 4 = 1. The y axis ends at 1.1 *
    // M; plotbereik over -1 to 1 would have given 1.2.
    EXPECT_NEAR(double(u.M), 1.0, 1e-12);
    EXPECT_NEAR(double(u.y.maximum), 1.1, 1e-12);
    EXPECT_NEAR(double(u.x.minimum), 0.6, 1e-12);

    // With a split each case takes ŷ from its own group's record.
    auto d1 = std::make_unique<tindeling>();
    d1->titels = {"a", "b"};
    // The split, its number of classes and the class of each person must all be set before
    // maakgroepen and calculate run. The move hands the division to the setup and leaves d1 empty.
    set.indeling1 = std::move(d1);
    set.gesplitst = 1;
    set.klassen1 = 2;
    // Classes count from 0: the first three cases are group a, the rest group b.
    const std::int32_t klasse[] = {0, 0, 0, 1, 1, 1};
    for (int i = 0; i < 6; ++i)
        set.personen()[i].klasse1 = klasse[i];
    auto groepen = maakgroepen(set);
    calculate(set, x, y, totaal, groepen);
    totaal.bereken();
    // Computing the total does not compute the groups; each record needs its own bereken.
    for (auto& g : groepen)
        g->bereken();
    const tresiduuitvoer s = maakresidu_uitvoer(set, x, y, modellineair, totaal, groepen, 1, 5);
    // Group a: (1,2), (2,4), (3,5) gives y = 0.6667 + 1.5 x; group b has two pairs and no fit.
    EXPECT_NEAR(double(s.residuen[0]), 2 - (2.0 / 3 + 1.5), 1e-12);
    // The case has both values, and under the total fit it had a residual. It is undefined here
    // because its own group has no fit, and the total is not used instead.
    EXPECT_EQ(s.residuen[3], ongedefinieerd);
    // All residuals 0: M is 1.
    tsetup lijn;
    voegvariabeletoe(lijn, "x", soortNumber, 1);
    voegvariabeletoe(lijn, "y", soortNumber, 1);
    for (int i = 1; i <= 4; ++i) {
        tpersoon& c = lijn.nieuwpersoon();
        zetreeel(lijn, lijn.variabelen()[0], c, i);
        zetreeel(lijn, lijn.variabelen()[1], c, 3 * i);
    }
    tregression l;
    calculate(lijn, lijn.variabelen()[0], lijn.variabelen()[1], l, geen);
    l.bereken();
    // With y = 3 x the largest residual is 0. Taking 1 keeps the vertical range from collapsing to
    // zero height, which pixelschaal refuses.
    EXPECT_EQ(maakresidu_uitvoer(lijn, lijn.variabelen()[0], lijn.variabelen()[1], modellineair, l, geen, 1, 4).M, 1);
}

TEST(Regressieplot, BestLineMeetsTheFitAtTheReferencePositions)
{
    const tregression a = fixtureA();
    // A fixed seed makes the run repeatable, but the checks below do not depend on which positions
    // are drawn.
    RandomGenerator toeval(7);
    tzoeklijn z;
    preparelijn(z, a, 500, 400, toeval);
    ASSERT_TRUE(z.ok);
    for (std::int32_t v : {z.refconstante, z.refhelling, z.helling, z.constante}) {
        EXPECT_GE(v, 20);
        EXPECT_LE(v, 79);
    }
    EXPECT_TRUE(relatief(z.stapconstante, -0.8L, 1e-15L));
    // 3 * seb is 0.8485, above the floor of 0.4, so the step is about -0.01697 per position.
    EXPECT_TRUE(relatief(z.staphelling, -std::max(0.4L, 3 * a.seb) / 50, 1e-15L));
    // Placing both bars at their reference positions must reproduce the least-squares line.
    // bepaalzoeklijn has to be called after every change of a position to refresh the line.
    z.helling = z.refhelling;
    z.constante = z.refconstante;
    bepaalzoeklijn(z);
    EXPECT_TRUE(relatief(z.zoekhelling, 0.6L, 1e-15L));
    EXPECT_TRUE(relatief(z.zoekconstante, 2.2L, 1e-15L));
    long double som = 0;
    const long double paren[][2] = {{1, 2}, {2, 4}, {3, 5}, {4, 4}, {5, 5}};
    for (const auto& p : paren) {
        const long double e = p[1] - z.zoekhelling * p[0] - z.zoekconstante;
        som += e * e;
    }
    // Ties the exercise to the fit: 0.64 + 0.36 + 1 + 0.36 + 0.04 = 2.4.
    EXPECT_TRUE(relatief(som, a.ssreslin, 1e-12L));
    // One step of the slope bar turns the line about the point above the mean of x.
    z.helling += 1;
    bepaalzoeklijn(z);
    // The step is negative and is subtracted, so a higher position gives a steeper line: 0.6 +
    // 0.01697 = 0.61697. The constant drops to about 2.149, which keeps the line through (3, 4).
    EXPECT_TRUE(relatief(z.zoekhelling, 0.6L - z.staphelling, 1e-15L));
    EXPECT_TRUE(relatief(z.zoekhelling * 3 + z.zoekconstante, 4.0L, 1e-15L));
    // Without a linear fit nothing is prepared.
    tzoeklijn leeg;
    preparelijn(leeg, fit({{1, 3}, {2, 3}, {3, 3}}), 500, 400, toeval);
    EXPECT_FALSE(leeg.ok);
}

// The square always turns away from the line: its side depends on the signs of both the residual
// and the slope. On the other side a sloping line would cut through it.
TEST(Regressieplot, ResidualSquaresSitBesideThePoint)
{
    const tpixelschaal sx = pixelschaal(0, 10, 0, 100);  // 10 pixels per unit
    // A residual of 2 is 20 pixels, and since rows count downwards the line lies at 40 + 20 = 60.
    // The expected corners are given top left first, as QRect stores them.
    const tpixelschaal sy = pixelschaal(0, 10, 100, 0);  // -10 pixels per unit
    // A point 2 above a rising line: the square goes left of the point and down to the line.
    EXPECT_EQ(kwadraat({50, 40}, 2, sx, sy, 1), QRect(QPoint(30, 40), QPoint(50, 60)));
    // A falling line: to the right.
    EXPECT_EQ(kwadraat({50, 40}, 2, sx, sy, -1), QRect(QPoint(50, 40), QPoint(70, 60)));
    // Below the line (e < 0) the square reaches up.
    EXPECT_EQ(kwadraat({50, 40}, -1, sx, sy, 1), QRect(QPoint(50, 30), QPoint(60, 40)));
}

TEST(Regressieplot, PointLabelHitTest)
{
    // (-1, -1) marks a case that is not drawn. It stays in the list so that the returned index is
    // still the index of the case.
    const std::vector<QPoint> punten = {{100, 100}, {-1, -1}, {150, 100}, {130, 100}};
    // The reach is strict: a distance of 39 hits, 40 does not.
    EXPECT_EQ(dichtstepunt(punten, 100, 139), 0) << "39 away";
    EXPECT_EQ(dichtstepunt(punten, 100, 140), -1) << "40 away";
    // 115 lies 15 from both 100 and 130; only a strictly smaller distance replaces an earlier
    // point.
    EXPECT_EQ(dichtstepunt(punten, 115, 100), 0) << "a tie goes to the first";
    EXPECT_EQ(dichtstepunt(punten, 138, 101), 3);
    // The click falls exactly on the marker, at distance 0, so the marker has to be excluded
    // explicitly.
    EXPECT_EQ(dichtstepunt(punten, -1, -1), -1) << "an undrawn case is never hit";
    EXPECT_EQ(dichtstepunt({}, 0, 0), -1);
}
