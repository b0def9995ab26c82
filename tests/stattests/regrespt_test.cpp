// The regression-lines lesson's model: the fit and texts of the Points page, the best-line
// exercise and the simulation with its stepping. Reference values are R 4's lm() on the
// fixtures named below.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/random.h"
#include "stattests/regressiesimulatie.h"
#include "stattests/regrespt.h"

using namespace pm;

namespace {

// Sets only x and y. The pixel fields stay as tpunt's constructor leaves them until plaats() and
// berekenlijn() run, so a test that reads px or hoekx has to call those first.
std::vector<tpunt> punten(const std::vector<std::pair<long double, long double>>& xy)
{
    std::vector<tpunt> p;
    for (const auto& [x, y] : xy) {
        tpunt q;
        q.x = x;
        q.y = y;
        p.push_back(q);
    }
    return p;
}

// Fixture G.
const std::vector<std::pair<long double, long double>> fixtureG = {{-2, -1}, {-1, 0}, {0, 0.5}, {1, 1.5}, {2, 1.5}};

TEST(RegressionLinesFit, FixtureGAgainstLm)
{
    auto p = punten(fixtureG);
    // The five points have means 0 and 0.5, Sxx = 10, Sxy = 6.5 and Syy = 4.5. That makes the
    // slope 6.5 / 10 = 0.65, the correlation 6.5 / √45 = 0.96896 and the residual sum of squares
    // 4.5 - 6.5² / 10 = 0.275.
    const tlijnfit f = calculatelijn(p);
    ASSERT_TRUE(f.ok);
    // lm(y ~ x): 0.5 + 0.65 x; cor 0.9689628; lm(x ~ y): -0.7222222 + 1.4444444 y.
    EXPECT_NEAR(double(f.b), 0.65, 1e-15);
    EXPECT_NEAR(double(f.a), 0.5, 1e-15);
    EXPECT_NEAR(double(f.r), 0.9689628, 1e-7);
    // Regressing x on y gives the slope Sxy / Syy = 6.5 / 4.5 = 1.4444 and the constant 0 - 1.4444
    // · 0.5 = -0.7222; the constant is compared with its sign reversed.
    EXPECT_NEAR(double(1 / f.m), 1.4444444444, 1e-9);
    EXPECT_NEAR(double(f.k / f.m), 0.7222222222, 1e-9);
    // sd(y)/sd(x), through the mean point (0, 0.5).
    EXPECT_NEAR(double(f.middenb), 0.6708204, 1e-7);
    EXPECT_NEAR(double(f.middena), 0.5, 1e-15);

    // 600 pixels for 6 units and 400 for 4 make 100 pixels per unit both ways, with the origin in
    // the middle of the picture.
    const tpuntschaal s = tpuntschaal::maak(6, 4, 600, 400);
    s.plaats(p);
    const tpuntteksten t = berekenlijn(p, f, s);
    EXPECT_EQ(t.label2, "y = 0.6500 x + 0.5000");
    EXPECT_EQ(t.label3, "x = 1.4444 y - 0.7222");
    EXPECT_EQ(t.label5, " 0.9690");
    // The squared correlation: 42.25 / 45 = 0.9389.
    EXPECT_EQ(t.label41, " 0.9389");
    // deviance(lm(y ~ x)) = 0.275
    EXPECT_EQ(t.label10, " 0.2750");
    EXPECT_NEAR(double(t.kwadratensom), 0.275, 1e-15);
}

TEST(RegressionLinesFit, SquaresLieAwayFromTheLineWithTheResidualAsSide)
{
    auto p = punten(fixtureG);
    const tpuntschaal s = tpuntschaal::maak(6, 6, 600, 600); // 100 pixels per unit both ways
    s.plaats(p);
    berekenlijn(p, calculatelijn(p), s);
    // Point (1, 1.5): residual 1.5 - 1.15 = 0.35 above a rising line: the square goes left (away
    // from the line) and down to the line, 35 pixels each way.
    EXPECT_EQ(p[3].px, 400);
    EXPECT_EQ(p[3].py, 150);
    // 400 - 35 and 150 + 35. Pixel rows count downwards, so moving down to the line adds to the
    // row.
    EXPECT_EQ(p[3].hoekx, 365);
    EXPECT_EQ(p[3].hoeky, 185);
}

TEST(RegressionLinesFit, NumberTextsPutABlankAfterTheMinusSign)
{
    // The sign of the constant becomes the operator between the two terms, with a blank on both
    // sides; the slope keeps its own sign, also followed by a blank.
    EXPECT_EQ(ylijntekst(-0.5L, 1), "y = - 0.5000 x + 1.0000");
    EXPECT_EQ(ylijntekst(0.25L, -2), "y = 0.2500 x - 2.0000");
    EXPECT_EQ(getal4(-0.25L, true), " - 0.2500");
    EXPECT_EQ(getal4(0.25L, true), " 0.2500");
    // The second argument decides about the blank in front of the whole number, not about the one
    // after the minus sign.
    EXPECT_EQ(getal4(-0.25L, false), "- 0.2500");
}

TEST(RegressionLinesFit, DegenerateSetsGiveNoFitAndEmptyLabels)
{
    // In the first three sets x has no spread, so y on x has no slope. With all y equal, x on y
    // has none. In the last set the products of the deviations cancel, (-1)(-1/3) + 0 + (1)(-1/3)
    // = 0, which makes the line of x on y vertical.
    const struct {
        const char* geval;
        std::vector<std::pair<long double, long double>> xy;
    } gevallen[] = {
        {"no points", {}},
        {"one point", {{1, 2}}},
        {"two points with the same x", {{1, 2}, {1, 3}}},
        {"all y equal", {{-1, 2}, {0, 2}, {1, 2}}},
        {"covariance exactly 0", {{-1, 0}, {0, 1}, {1, 0}}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        auto p = punten(g.xy);
        const tpuntschaal s = tpuntschaal::maak(6, 4, 600, 400);
        s.plaats(p);
        // Copied after plaats(), so a difference found below can come only from calculatelijn() or
        // berekenlijn(). Without a fit the corners of the squares must keep their old values.
        const auto voor = p;
        const tlijnfit f = calculatelijn(p);
        EXPECT_FALSE(f.ok);
        const tpuntteksten t = berekenlijn(p, f, s);
        EXPECT_TRUE(t.label2.isEmpty() && t.label3.isEmpty() && t.label5.isEmpty() && t.label41.isEmpty() &&
                    t.label10.isEmpty());
        for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(p[i].hoekx, voor[i].hoekx);
    }
}

TEST(RegressionLinesFit, TwoPointsFitExactly)
{
    // Two points are enough for this fit, whereas tregression refuses two pairs. The line y = 1 -
    // x passes through both, so the correlation is -1 and what rounding leaves of the sum of
    // squares shows as 0.0000.
    auto p = punten({{-1, 2}, {2, -1}});
    const tlijnfit f = calculatelijn(p);
    ASSERT_TRUE(f.ok);
    EXPECT_NEAR(double(f.r), -1, 1e-15);
    const tpuntteksten t = berekenlijn(p, f, tpuntschaal::maak(6, 4, 600, 400));
    EXPECT_EQ(t.label5, " - 1.0000");
    EXPECT_EQ(t.label10, " 0.0000");
}

TEST(RegressionLinesScale, PixelsAndDataMapBothWaysAndAPictureWithoutAreaHasNoScale)
{
    const tpuntschaal s = tpuntschaal::maak(6, 4, 601, 400);
    EXPECT_EQ(s.pixelx(0), 300); // 300.5 rounds to even
    // The 4 units of y run from 2 at the top row to -2 at the bottom row.
    EXPECT_EQ(s.pixely(2), 0);
    EXPECT_EQ(s.pixely(-2), 400);
    // The way back is exact only to within a pixel: 4.5 · 601 / 6 = 450.75 becomes 451, which maps
    // to 1.5025. One pixel is about 0.01 unit here.
    EXPECT_NEAR(double(s.datax(s.pixelx(1.5L))), 1.5, 0.01);
    EXPECT_NEAR(double(s.datay(100)), 1.0, 1e-15);
    // A width, height or range of zero gives no usable scale, so callers can test geldig() before
    // they map anything.
    EXPECT_FALSE(tpuntschaal::maak(6, 4, 0, 400).geldig());
    EXPECT_FALSE(tpuntschaal::maak(6, 0, 600, 400).geldig());
    // A 1024 × 768 screen leaves a picture of 6 × 628/1024.
    EXPECT_NEAR(double(puntenybereik(1024, 768)), 6.0 * 628 / 1024, 1e-15);
}

TEST(RegressionLinesScale, SteepLinesAreCutInsideTheBandWithTheirSlope)
{
    tpixellijn l;
    // The first two arguments are the line's heights at the left and right edge. This one crosses
    // the whole picture within a tiny fraction of a pixel around column 300, so both cut ends
    // round to that column while still reaching past the top and bottom rows.
    ASSERT_TRUE(lijnoverbeeld(-1e30L, 1e30L, 600, 400, l));
    EXPECT_EQ(l.x1, 300);
    EXPECT_EQ(l.x2, 300);
    EXPECT_TRUE(l.y1 <= 0 && l.y2 >= 400);
    // A line that stays inside the picture keeps its end points at the edges, unchanged.
    ASSERT_TRUE(lijnoverbeeld(100, 300, 600, 400, l));
    EXPECT_EQ(l.x1, 0);
    EXPECT_EQ(l.y1, 100);
    EXPECT_EQ(l.x2, 600);
    EXPECT_EQ(l.y2, 300);
    // Both ends lie above the top row, so no part of the line crosses the picture. An infinite
    // height is refused too.
    EXPECT_FALSE(lijnoverbeeld(-10, -20, 600, 400, l));
    EXPECT_FALSE(lijnoverbeeld(std::numeric_limits<long double>::infinity(), 0, 600, 400, l));
}

// ---- Find best line ----

long double som(const std::vector<tpunt>& p, tstudentlijn l)
{
    // Works from the data coordinates alone, without pixels or a fit, so it is an independent
    // check on vierkanten() and on the minimum.
    long double ss = 0;
    for (const tpunt& q : p) ss += (q.y - l.helling * q.x - l.constante) * (q.y - l.helling * q.x - l.constante);
    return ss;
}

TEST(FindBestLine, SeededExercisesMeetTheirRules)
{
    // With a fixed seed the 200 exercises are the same in each run, as long as preparezoek() draws
    // its numbers in the same order.
    programRandom().seed(65);
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        tzoekopgave o;
        ASSERT_TRUE(preparezoek(o, 700, 450));
        ASSERT_EQ(o.punten.size(), 16u);
        // The width stands for 6 units, so a unit is 700 / 6 = 116.67 pixels and 450 pixels hold
        // 3.857 units. The points must then stay within 0.4 · 3.857 = 1.543 of the middle, and
        // across within 0.4 · 6 = 2.4.
        const long double ybereik = 450 / (700 / 6.0L);
        for (const tpunt& p : o.punten) {
            EXPECT_LT(std::fabs(p.y), 0.4L * ybereik);
            EXPECT_LT(std::fabs(p.x), 2.4L + 1e-12L);
        }
        ASSERT_TRUE(o.fit.ok);
        // With all four positions in 20 .. 79, neither the best line nor the starting line lies
        // near the end of a bar, and the single steps taken below stay within 0 .. 100.
        EXPECT_TRUE(o.p >= 20 && o.p <= 79 && o.q >= 20 && o.q <= 79);
        EXPECT_TRUE(o.positie1 >= 20 && o.positie1 <= 79 && o.positie2 >= 20 && o.positie2 <= 79);
        // The slope bar covers slopes of both signs.
        EXPECT_LT(bepaalzoeklijn(o, 0, 50).helling * bepaalzoeklijn(o, 100, 50).helling, 0);

        const tstudentlijn best = bepaalzoeklijn(o, o.p, o.q);
        // Compared for exact equality: at these bar positions the student's line has to be the
        // fitted line itself, not one rounded to the bar's step.
        EXPECT_EQ(best.helling, o.fit.b);
        EXPECT_EQ(best.constante, o.fit.a);
        const tstudentlijn stap = bepaalzoeklijn(o, o.p + 1, o.q - 1);
        // One bar position is worth 0.01, in the slope as well as in the constant.
        EXPECT_NEAR(double(stap.helling - best.helling), 0.01, 1e-12);
        EXPECT_NEAR(double(stap.constante - best.constante), -0.01, 1e-12);
        // The full grid takes 101 · 101 = 10,201 sums per exercise, so it runs for the first 20
        // exercises only.
        if (i < 20) {
            const long double minimum = som(o.punten, best);
            // No tolerance is needed. Moving the constant by one step adds 16 · 0.01² = 0.0016 to
            // the sum for the 16 points, far more than rounding, and the best position itself
            // gives equality.
            for (int a = 0; a <= 100; ++a)
                for (int b = 0; b <= 100; ++b) ASSERT_GE(som(o.punten, bepaalzoeklijn(o, a, b)), minimum);
        }
    }
}

TEST(FindBestLine, EveryHiddenLineIsChosen)
{
    programRandom().seed(7);
    bool gezien[5] = {};
    for (int i = 0; i < 100; ++i) {
        tzoekopgave o;
        ASSERT_TRUE(preparezoek(o, 600, 400));
        // keuze indexes the array directly, so it has to lie in 0 .. 4.
        gezien[o.keuze] = true;
    }
    for (bool g : gezien) EXPECT_TRUE(g);
}

TEST(FindBestLine, SquaresOfTheStudentsLineHaveTheVerticalDistanceAsSide)
{
    programRandom().seed(3);
    tzoekopgave o;
    ASSERT_TRUE(preparezoek(o, 600, 420));
    const tstudentlijn l = bepaalzoeklijn(o, 10, 90);
    // The sign expected for hoekx below holds for a rising line: a point above it, with e > 0, has
    // its square to the left. Another order of random draws could give a falling line, and the
    // test then stops here.
    ASSERT_GT(l.helling, 0);
    // The call does two things: it returns the sum in data units and it writes the corners into
    // o.punten, which the loop below reads.
    const long double ss = vierkanten(o.punten, l.helling, l.constante, o.schaal);
    EXPECT_NEAR(double(ss), double(som(o.punten, l)), 1e-12);
    for (const tpunt& p : o.punten) {
        const long double e = p.y - l.helling * p.x - l.constante;
        // 100 pixels per unit both ways: the side is 100·|e| rounded, the far corner lies on the
        // student's line and on the far side from it.
        EXPECT_NEAR(double(p.hoeky), double(o.schaal.pixely(l.helling * p.x + l.constante)), 1.0);
        // The side is rounded to a whole pixel, which costs at most 0.5; the extra 0.01 absorbs
        // floating-point noise.
        EXPECT_NEAR(double(std::abs(p.hoeky - p.py)), double(100 * std::fabs(e)), 0.51);
        EXPECT_NEAR(double(p.hoekx - p.px), double(-100 * e), 0.51);
    }
}

TEST(FindBestLine, NoExerciseWithoutArea)
{
    tzoekopgave o;
    // A recognisable value, to show that a refused call leaves the exercise as it was.
    o.keuze = 3;
    EXPECT_FALSE(preparezoek(o, 600, 0));
    EXPECT_FALSE(preparezoek(o, 0, 400));
    EXPECT_TRUE(o.punten.empty());
    EXPECT_EQ(o.keuze, 3);
}

// ---- Simulation ----

TEST(RegressionSimulation, LineFitAgainstLm)
{
    tlijn l;
    // y is filled before bereken(), which receives the matching x positions. Here Sxx = 5 and Sxy
    // = 3, so the slope is 0.6 and the constant 1.25 - 0.6 · 1.5 = 0.35. The residuals -0.05,
    // 0.15, -0.15 and 0.05 have sum of squares 0.05, and √(0.05 / 2) = 0.1581.
    l.y = {0.3L, 1.1L, 1.4L, 2.2L};
    l.bereken({0, 1, 2, 3});
    // summary(lm(y ~ x)) for x = 0:3, y = c(0.3, 1.1, 1.4, 2.2)
    EXPECT_NEAR(double(l.b0), 0.35, 1e-15);
    EXPECT_NEAR(double(l.b1), 0.6, 1e-15);
    EXPECT_NEAR(double(l.s), 0.1581139, 1e-7);
    EXPECT_NEAR(double(l.sb0), 0.1322876, 1e-7);
    EXPECT_NEAR(double(l.sb1), 0.0707107, 1e-7);
    EXPECT_NEAR(double(l.r), 0.9863939, 1e-7);
    EXPECT_NEAR(double(l.r * l.r), 0.9729730, 1e-7);
    // The constant comes first here, unlike in ylijntekst().
    EXPECT_EQ(lijnvergelijking(l), "y = 0.3500 + 0.6000 x");
}

TEST(RegressionSimulation, TooFewPositionsLeaveNumbersZero)
{
    tlijn een;
    een.y = {1};
    een.bereken({0});
    EXPECT_TRUE(een.b0 == 0 && een.b1 == 0 && een.r == 0 && een.s == 0);

    // Two positions fix a line, slope (2 - 1) / 2 = 0.5, but leave n - 2 = 0 degrees of freedom,
    // so the standard errors stay 0 rather than becoming 0 / 0.
    tlijn twee;
    twee.y = {1, 2};
    twee.bereken({0, 2});
    EXPECT_NEAR(double(twee.b1), 0.5, 1e-15);
    EXPECT_NEAR(double(twee.b0), 1, 1e-15);
    EXPECT_TRUE(twee.s == 0 && twee.sb0 == 0 && twee.sb1 == 0);

    // Equal positions make Sxx zero; the coefficients stay 0 instead of coming from a division by
    // zero.
    tlijn zelfdex;
    zelfdex.y = {1, 2, 3};
    zelfdex.bereken({1, 1, 1});
    EXPECT_TRUE(zelfdex.b0 == 0 && zelfdex.b1 == 0);
}

TEST(RegressionSimulation, SeededRunScattersAroundTheModel)
{
    programRandom().seed(2026);
    tregressiesimulatie sim;
    sim.xposities = {0, 1, 2, 3};
    long double s1 = 0, s2 = 0;
    const int n = 2000;
    for (int i = 0; i < n; ++i) {
        const tlijn& l = sim.stap();
        s1 += l.b1;
        s2 += l.b1 * l.b1;
    }
    const long double sdtheorie = 0.2L / std::sqrt(5.0L); // σ / √Sxx
    const long double gem = s1 / n;
    const long double sd = std::sqrt((s2 - s1 * s1 / n) / (n - 1));
    // The standard deviation of the slope is 0.2 / √5 = 0.0894, so the mean of 2000 slopes may
    // miss 0.6 by 3 · 0.0894 / √2000 = 0.006.
    EXPECT_LT(std::fabs(gem - 0.6L), 3 * sdtheorie / std::sqrt(n));
    // The relative standard error of a standard deviation from 2000 values is about 1 / √4000 =
    // 1.6%, so 10% leaves ample room.
    EXPECT_LT(std::fabs(sd - sdtheorie), 0.1L * sdtheorie);
}

TEST(RegressionSimulation, TableGrowsNearItsEndAndClearKeepsModelAndPositions)
{
    tregressiesimulatie sim;
    sim.model.beta0 = 1;
    sim.xposities = {0, 1, 4};
    // 190 lines still fit the 200 rows; the 191st makes the table grow to 500.
    for (int i = 0; i < 190; ++i) sim.stap();
    EXPECT_EQ(sim.rijen, 200);
    sim.stap();
    EXPECT_EQ(sim.rijen, 500);
    EXPECT_EQ(geefcel1(sim, 0, 191).tekst, "191");
    // Row 192 exists in the grown table but has no line yet, so its cell is empty.
    EXPECT_TRUE(geefcel1(sim, 1, 192).tekst.isEmpty());
    sim.wis();
    EXPECT_TRUE(sim.lijnen.empty());
    EXPECT_EQ(sim.model.beta0, 1);
    EXPECT_EQ(sim.xposities, (std::vector<long double>{0, 1, 4}));
}

TEST(RegressionSimulation, TableCells)
{
    tregressiesimulatie sim;
    auto l = std::make_unique<tlijn>();
    // The fields are set by hand, without bereken(), so the cells are checked apart from the fit.
    l->b0 = 0.35L;
    l->b1 = -0.6L;
    l->sb0 = 0.1322876L;
    l->sb1 = 0.0707107L;
    l->r = -0.5L;
    l->s = 0.25L;
    sim.lijnen.push_back(std::move(l));
    // Row 0 holds the headings, each as a base text and its subscript. Line k is in row k, and
    // negative numbers have no blank after the minus sign, unlike those of getal4().
    const char* koppen[8][2] = {{"No.", ""}, {"b", "0"}, {"b", "1"}, {"s", "b0"},
                                {"s", "b1"}, {"r", ""},  {"r^2", ""}, {"s", ""}};
    const char* waarden[8] = {"1", "0.3500", "-0.6000", "0.1323", "0.0707", "-0.5000", "0.2500", "0.2500"};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(geefcel1(sim, k, 0).tekst, koppen[k][0]);
        EXPECT_EQ(geefcel1(sim, k, 0).onder, koppen[k][1]);
        EXPECT_EQ(geefcel1(sim, k, 1).tekst, waarden[k]);
    }
}

TEST(RegressionSimulation, SigmaTakesOnlyPositiveValues)
{
    // A refused value returns false and leaves the default of 0.2 in place.
    tsimmodel m;
    EXPECT_FALSE(m.zetsigma(0));
    EXPECT_FALSE(m.zetsigma(-1));
    EXPECT_EQ(m.sigma, 0.2L);
    EXPECT_TRUE(m.zetsigma(0.5L));
    EXPECT_EQ(m.sigma, 0.5L);
}

TEST(RegressionSimulation, CoordinatesGiveEqualUnitsCentredOnAHalf)
{
    // The 600 pixels run from x = -2.5 to 3.5, 100 per unit, so 300 pixels hold 3 units of y, from
    // -1 to 2.
    const tsimschaal s = tsimschaal::maak(600, 300, 96, 96);
    EXPECT_NEAR(double(s.ymin + s.ymax), 1.0, 1e-15);
    EXPECT_NEAR(double(s.sx), double(-s.sy), 1e-12);
    EXPECT_EQ(s.pixelx(-2.5L), 0);
    EXPECT_EQ(s.pixelx(3.5L), 600);
    EXPECT_EQ(s.pixely(s.ymax), 0);
    EXPECT_NEAR(double(s.datax(s.pixelx(1))), 1.0, 1e-12);
    // Twice as many pixels per inch upwards as across: a unit upwards takes twice the pixels.
    const tsimschaal t = tsimschaal::maak(600, 300, 96, 192);
    EXPECT_NEAR(double(2 * t.sx), double(-t.sy), 1e-12);
    EXPECT_FALSE(tsimschaal::maak(600, 0, 96, 96).geldig());
}

// ---- Stepping ----

enum class Doe { begin, stop, stap, normaal, snel, pauze, tik };

// One action and the state expected right after it.
struct Stap {
    Doe doe;
    bool stapt;           // a step is due
    tpauze pauze;
    bool onderbreek, doorgaan;
    const char* hint;
};

TEST(RegressionSimulation, SteppingStateMachine)
{
    const auto doe = [](tstapstand& s, Doe d) {
        switch (d) {
        case Doe::begin: return s.begin();
        // stop() never makes a step due, so the helper reports false for it.
        case Doe::stop: s.stop(); return false;
        case Doe::stap: return s.kiessnelheid(tsnelheid::stap);
        case Doe::normaal: return s.kiessnelheid(tsnelheid::normaal);
        case Doe::snel: return s.kiessnelheid(tsnelheid::snel);
        case Doe::pauze: return s.pauzeknop();
        case Doe::tik: return s.tik();
        }
        return false;
    };
    using P = tpauze;
    // The rows of a case form one run, so each expected state builds on the actions before it. The
    // hint is checked even while the button is off: going from Step to Normal leaves "Next" in
    // place although doorgaan is false.
    const struct {
        const char* geval;
        std::vector<Stap> stappen;
    } gevallen[] = {
        {"Begin at Step takes the first step and waits for Next",
         {{Doe::begin, true, P::wachtvolgende, false, true, "Next"},
          {Doe::tik, false, P::wachtvolgende, false, true, "Next"},
          {Doe::pauze, true, P::wachtvolgende, false, true, "Next"},
          {Doe::stap, true, P::wachtvolgende, false, true, "Next"}}},
        {"Normal runs on the timer; the pause button interrupts and continues",
         {{Doe::normaal, false, P::vrij, false, false, "Continue"},
          {Doe::begin, true, P::vrij, true, false, "Continue"},
          {Doe::tik, true, P::vrij, true, false, "Continue"},
          {Doe::pauze, false, P::onderbroken, false, true, "Continue"},
          {Doe::tik, false, P::onderbroken, false, true, "Continue"},
          {Doe::pauze, false, P::vrij, true, false, "Continue"},
          {Doe::tik, true, P::vrij, true, false, "Continue"}}},
        {"A click on the selected speed acts as the pause button",
         {{Doe::snel, false, P::vrij, false, false, "Continue"},
          {Doe::begin, true, P::vrij, true, false, "Continue"},
          {Doe::snel, false, P::onderbroken, false, true, "Continue"},
          {Doe::snel, false, P::vrij, true, false, "Continue"}}},
        {"Step to Normal while running steps at once and runs freely",
         {{Doe::begin, true, P::wachtvolgende, false, true, "Next"},
          {Doe::normaal, true, P::vrij, true, false, "Next"},
          {Doe::stap, false, P::wachtvolgende, false, true, "Next"}}},
        {"Stop ends the run; the pause button then does nothing",
         {{Doe::normaal, false, P::vrij, false, false, "Continue"},
          {Doe::begin, true, P::vrij, true, false, "Continue"},
          {Doe::stop, false, P::vrij, false, false, "Continue"},
          {Doe::tik, false, P::vrij, false, false, "Continue"},
          {Doe::pauze, false, P::vrij, false, false, "Continue"},
          {Doe::snel, false, P::vrij, false, false, "Continue"}}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        // Each case starts from a new state, whose speed is Step: the first case begins without
        // choosing a speed and then waits.
        tstapstand s;
        for (std::size_t i = 0; i < g.stappen.size(); ++i) {
            SCOPED_TRACE(i);
            const Stap& st = g.stappen[i];
            // This call changes s, so it has to come before the checks on the state.
            EXPECT_EQ(doe(s, st.doe), st.stapt);
            EXPECT_EQ(s.pauze, st.pauze);
            EXPECT_EQ(s.onderbreekaan(), st.onderbreek);
            EXPECT_EQ(s.doorgaanaan(), st.doorgaan);
            EXPECT_EQ(s.doorgaanhint(), st.hint);
        }
    }
}

TEST(RegressionSimulation, TimerRunsOnlyAtNormalOrFastDuringARun)
{
    tstapstand s;
    s.begin();
    EXPECT_FALSE(s.timeraan());
    s.kiessnelheid(tsnelheid::normaal);
    EXPECT_TRUE(s.timeraan());
    EXPECT_EQ(s.interval(), 1000);
    s.kiessnelheid(tsnelheid::snel);
    EXPECT_EQ(s.interval(), 10);
    // The speed is still fast, but without a run the timer must be off.
    s.stop();
    EXPECT_FALSE(s.timeraan());
}

} // namespace
