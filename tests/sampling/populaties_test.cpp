// The populations of the sampling window: the built-in shapes, the statistics of the step
// density (R values from tests/sampling/reference/populaties.R), the parametric statistics,
// seeded draws against their distributions, and the mouse edit.
#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

#include "core/vars.h"
#include "platform/random.h"
#include "sampling/populaties.h"
#include "sampling/samplingbanden.h"
#include "goedheid.h"
#include "testsupport.h"

using namespace pm;

namespace {

// A table filled with one built-in shape. vulvorm also works out the scale, the cumulative shares
// and the statistics, so the tests can use the table as it is.
tpopulatietabel vorm(std::int32_t soort)
{
    tpopulatietabel t;
    t.vulvorm(soort);
    return t;
}

} // namespace

TEST(SamplingPopulation, ShapedStatisticsAgainstTheIntegratedStepDensity)
{
    // The expected values are texts with a point, so the separators are set instead of taken from
    // the locale.
    test::Separators punt('.', ',');
    struct Geval {
        const char* naam;
        std::int32_t soort;
        const char *gem, *sd, *var, *scheef, *iqr;
    };
    // R: tests/sampling/reference/populaties.R
    const Geval gevallen[] = {
        {"left skewed", populatiesoort::linksscheef, "29.65", "6.91", "47.76", "-1.35", "7.87"},
        {"right skewed", populatiesoort::rechtsscheef, "10.35", "6.91", "47.76", "1.35", "7.87"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tpopulatietabel t = vorm(g.soort);
        const tpopulatielabels l = populatielabels(t.kentallen);
        EXPECT_EQ(l.gemiddelde, g.gem);
        EXPECT_EQ(l.sd, g.sd);
        EXPECT_EQ(l.variantie, g.var);
        EXPECT_EQ(l.scheefheid, g.scheef);
        EXPECT_EQ(l.iqr, g.iqr);
    }
    // Right skewed is Left skewed mirrored about 20.
    const tpopulatietabel l = vorm(populatiesoort::linksscheef), r = vorm(populatiesoort::rechtsscheef);
    // Mirroring about 20 turns a value x into 40 - x: the mean 29.65 becomes 10.35. The spread
    // stays and the skewness changes sign.
    EXPECT_NEAR(static_cast<double>(r.kentallen.gemiddelde), 40 - static_cast<double>(l.kentallen.gemiddelde), 1e-12);
    EXPECT_NEAR(static_cast<double>(r.kentallen.scheefheid), -static_cast<double>(l.kentallen.scheefheid), 1e-12);
    EXPECT_NEAR(static_cast<double>(r.kentallen.mediaan), 40 - static_cast<double>(l.kentallen.mediaan), 1e-9);
    EXPECT_EQ(l.schaal, 196 * 1.4L) << "1.4 times the highest bar";
}

TEST(SamplingPopulation, VShapeHasTwo320sAndItsLowestBarsAt39And40)
{
    const tvorm& v = vvorm();
    EXPECT_EQ(v[71], 320);
    // Bar 72 repeats 320 instead of going on to 330. At 10 per bar the right arm therefore ends at
    // 320 + 7 * 10 = 390, against 400 at bar 0.
    EXPECT_EQ(v[72], 320);
    EXPECT_EQ(v[70], 310);
    EXPECT_EQ(v[39], 10);
    EXPECT_EQ(v[40], 10);
    EXPECT_EQ(*std::min_element(v.begin(), v.end()), 10);
    // Together with the two checks on bars 39 and 40 this shows that no other bar is as low.
    EXPECT_EQ(std::count(v.begin(), v.end(), 10), 2);
    EXPECT_EQ(v[0], 400);
    EXPECT_EQ(v[79], 390);
}

TEST(SamplingPopulation, AnEmptyOwnDistributionHasZeroStatisticsAndDrawsForty)
{
    test::Separators punt('.', ',');
    tpopulatietabel t;
    // No heights at all, with 40 as the maximum of the scale: what a user has after dragging every
    // bar down.
    t.vuleigen({}, 40);
    EXPECT_TRUE(t.leeg);
    const tpopulatielabels l = populatielabels(t.kentallen);
    EXPECT_EQ(l.gemiddelde, "0.00");
    EXPECT_EQ(l.sd, "0.00");
    // There is no skewness without spread, so the label is dots and not a division by 0.
    EXPECT_EQ(l.scheefheid, "..");
    EXPECT_EQ(l.iqr, "0.00");
    EXPECT_EQ(t.kentallen.q1, 0);
    EXPECT_EQ(t.kentallen.q3, 0);
    EXPECT_EQ(t.kentallen.mediaan, 0);
    EXPECT_EQ(t.geefrandom(0), 0) << "U = 0 finds bar 0";
    // The one draw that would not give 40 is U = 0, and with a fixed seed it either comes up on
    // every run or on none.
    programRandom().seed(7);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(trekwaarde(populatiesoort::eigen, {}, t), 40) << "draw " << i;
}

TEST(SamplingPopulation, TwoPeaksDrawsFollowThePiecewiseLinearCumulativeShare)
{
    const tpopulatietabel t = vorm(populatiesoort::tweetoppen);
    // The expected shares are built from the raw shape and not from the table's own cumulative
    // shares, so an error in those cannot hide itself.
    const tvorm& h = tweetoppenvorm();
    double totaal = 0;
    for (int v : h)
        totaal += v;
    // The share below x, rising linearly inside each bar of width 0.5.
    const auto F = [&](double x) {
        if (x <= 0)
            return 0.0;
        double onder = 0;
        for (int i = 0; i < 80; ++i) {
            const double a = i / 2.0;
            // A bar that lies wholly below x counts in full, the bar holding x in proportion. For
            // x = 0.75 that is all of bar 0 and (0.75 - 0.5) / 0.5 = half of bar 1.
            if (x >= a + 0.5)
                onder += h[static_cast<std::size_t>(i)];
            else if (x > a)
                onder += h[static_cast<std::size_t>(i)] * (x - a) / 0.5;
        }
        return onder / totaal;
    };
    // The seed fixes the p value as well, so the test cannot fail now and then by chance.
    programRandom().seed(11);
    std::vector<double> x;
    for (int i = 0; i < 20000; ++i)
        x.push_back(static_cast<double>(trekwaarde(populatiesoort::tweetoppen, {}, t)));
    // The bound is low because a correct sampler gives any p value between 0 and 1; only a clear
    // misfit should fail.
    EXPECT_GT(test::kspwaarde(x, F), 0.001);
    EXPECT_LT(test::kspwaarde(x, [](double v) { return std::clamp(v / 40, 0.0, 1.0); }), 0.001)
        << "the fit tells the shape from a flat one";
}

TEST(SamplingPopulation, ParametricStatisticsAgainstR)
{
    struct Geval {
        const char* naam;
        std::int32_t soort;
        tpopulatieparameters p;
        double gem, sd, med, q1, q3;
    };
    tpopulatieparameters discreet, expo, normaal;
    // The discrete population is a die: the bounds 1 and 6 are both included.
    discreet.vangeheel = 1;
    discreet.totgeheel = 6;
    expo.lambda = 0.5L;
    normaal.gemiddelde = 0;
    normaal.sd = 1;
    // R: sqrt(35/12), qexp(c(.5, .25, .75), 0.5), qnorm(0.25)
    const Geval gevallen[] = {
        {"uniform discrete 1..6", populatiesoort::discreet, discreet, 3.5, 1.7078251277, 3.5, 2.25, 4.75},
        {"exponential 0.5", populatiesoort::exponentieel, expo, 2, 2, 1.3862943611, 0.5753641449, 2.7725887222},
        {"normal (0, 1)", populatiesoort::normaal, normaal, 0, 1, 0, -0.6744897502, 0.6744897502},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const auto k = parametrischekentallen(g.soort, g.p);
        // The result is optional and empty for parameters that are refused, so it is checked
        // before it is used.
        ASSERT_TRUE(k);
        EXPECT_NEAR(static_cast<double>(k->gemiddelde), g.gem, 1e-9);
        EXPECT_NEAR(static_cast<double>(k->sd), g.sd, 1e-9);
        EXPECT_NEAR(static_cast<double>(k->mediaan), g.med, 1e-9);
        // The quartiles get a wider tolerance than the mean and the standard deviation.
        EXPECT_NEAR(static_cast<double>(k->q1), g.q1, 1e-7);
        EXPECT_NEAR(static_cast<double>(k->q3), g.q3, 1e-7);
        EXPECT_NEAR(static_cast<double>(k->iqr), g.q3 - g.q1, 1e-7);
    }
}

TEST(SamplingPopulation, PopulationsThatCannotBeDrawnAreRefusedNamingTheParameter)
{
    struct Geval {
        const char* naam;
        std::int32_t soort;
        // Changes the default parameters into the case at hand, so each row shows just what is
        // wrong in it.
        std::function<void(tpopulatieparameters&)> zet;
        const char* woord; // what the refusal names
    };
    // The limits are tested at the value itself: a standard deviation of exactly 1e-8 is refused,
    // whereas a lambda of exactly 1e-5 is accepted further on. Equal bounds are blamed on "To",
    // reversed ones on "From".
    const Geval gevallen[] = {
        {"normal sd 0", populatiesoort::normaal, [](auto& p) { p.sd = 0; }, "standard deviation"},
        {"normal sd 1e-8", populatiesoort::normaal, [](auto& p) { p.sd = 1e-8L; }, "standard deviation"},
        {"discrete to = from", populatiesoort::discreet, [](auto& p) { p.vangeheel = p.totgeheel = 3; }, "\"To\""},
        {"uniform to = from", populatiesoort::uniform, [](auto& p) { p.vanreal = p.totreal = 2; }, "\"To\""},
        {"uniform to < from", populatiesoort::uniform, [](auto& p) { p.vanreal = 5, p.totreal = 2; }, "\"From\""},
        {"lambda below 1e-5", populatiesoort::exponentieel, [](auto& p) { p.lambda = 9e-6L; }, "\u03bb"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tpopulatieparameters p;
        g.zet(p);
        // fromUtf8 is needed for the lambda, which takes more than one byte in the literal.
        EXPECT_TRUE(weigerreden(g.soort, p).contains(QString::fromUtf8(g.woord)));
        // The two functions must agree: what weigerreden refuses has no statistics either.
        EXPECT_FALSE(parametrischekentallen(g.soort, p));
    }
    tpopulatieparameters p;
    p.lambda = 1e-5L;
    EXPECT_TRUE(weigerreden(populatiesoort::exponentieel, p).isEmpty()) << "1e-5 itself is allowed";
    // The default parameters have to be drawable, or a new window would open with a refusal.
    EXPECT_TRUE(weigerreden(populatiesoort::normaal, {}).isEmpty());
}

TEST(SamplingPopulation, SeededDrawsFitTheirDistributions)
{
    // trekwaarde wants a table for every kind, but the kinds drawn here use their parameters only,
    // so an unfilled one will do.
    tpopulatietabel leeg;
    {
        tpopulatieparameters p;
        // Each block seeds anew, so that adding draws to one does not change the outcome of
        // another.
        programRandom().seed(3);
        std::vector<double> tellen(6, 0);
        for (int i = 0; i < 6000; ++i) {
            const long double w = trekwaarde(populatiesoort::discreet, p, leeg);
            // Whole numbers and range are asserted before the value is used as an index: w - 1
            // outside 0 to 5 would write past the counts.
            ASSERT_EQ(w, std::floor(w));
            ASSERT_GE(w, 1);
            ASSERT_LE(w, 6);
            tellen[static_cast<std::size_t>(w - 1)] += 1;
        }
        // 6000 draws over six values give an expected count of 1000 each.
        EXPECT_GT(test::chipwaarde(tellen, std::vector<double>(6, 1000)), 0.001) << "equal shares of 1..6";
    }
    {
        tpopulatieparameters p;
        p.lambda = 2;
        programRandom().seed(4);
        std::vector<double> x;
        for (int i = 0; i < 5000; ++i)
            x.push_back(static_cast<double>(trekwaarde(populatiesoort::exponentieel, p, leeg)));
        // The distribution function for rate 2, 1 - exp(-2v), with 0 for v at or below 0.
        EXPECT_GT(test::kspwaarde(x, [](double v) { return v <= 0 ? 0 : 1 - std::exp(-2 * v); }), 0.001);
    }
    {
        tpopulatieparameters p;
        p.gemiddelde = 5;
        p.sd = 2;
        programRandom().seed(5);
        std::vector<double> x;
        for (int i = 0; i < 5000; ++i)
            x.push_back(static_cast<double>(trekwaarde(populatiesoort::normaal, p, leeg)));
        EXPECT_GT(test::kspwaarde(x, [](double v) { return test::pnorm(v, 5, 2); }), 0.001);
        // The same draws against a standard deviation of 1 must be rejected, which shows that the
        // test above has enough draws to notice a wrong spread.
        EXPECT_LT(test::kspwaarde(x, [](double v) { return test::pnorm(v, 5, 1); }), 0.001) << "the wrong spread fails";
    }
}

TEST(SamplingPopulation, TheParameterLabelsReadMuAndSigma)
{
    test::Separators punt('.', ',');
    tpopulatieparameters p;
    p.vangeheel = 1;
    p.totgeheel = 6;
    // Dereferenced without a check, as the bounds 1 and 6 are known to be accepted.
    const auto [m, s] = parameterlabels(*parametrischekentallen(populatiesoort::discreet, p));
    EXPECT_EQ(m, QStringLiteral("\u03bc = 3.50"));
    // sqrt(35 / 12) = 1.7078, rounded to 1.71.
    EXPECT_EQ(s, QStringLiteral("\u03c3 = 1.71"));
    const auto [groen, rood] = proportielabels(0.3L);
    // The first label is the proportion itself, the second its complement: 1 - 0.3 = 0.70.
    EXPECT_EQ(groen, "0.30");
    EXPECT_EQ(rood, "0.70");
}

TEST(SamplingPopulation, TheMouseEditsOneBarBetweenTheAxisEnds)
{
    // 80 bars of 5 pixels from x = 100 to 500, with the vertical axis from 20 down to 220.
    const tpopulatielayout l{100, 100 + 80 * 5, 20, 220, 5};
    const tpopulatietabel t = vorm(populatiesoort::linksscheef);
    struct Geval {
        const char* naam;
        std::int32_t x, y;
        bool tekenen, bezig;
        std::int32_t soort;
        std::optional<std::int32_t> balk;
    };
    // x = 112 lies in bar (112 - 100) / 5 = 2 after rounding down. Every other row changes one
    // condition of this first one and must then give no edit.
    const Geval gevallen[] = {
        {"inside", 112, 120, true, false, populatiesoort::linksscheef, 2},
        {"left end itself", 100, 120, true, false, populatiesoort::linksscheef, std::nullopt},
        {"right end itself", 500, 120, true, false, populatiesoort::linksscheef, std::nullopt},
        {"beyond the right end", 520, 120, true, false, populatiesoort::linksscheef, std::nullopt},
        {"button not held", 112, 120, false, false, populatiesoort::linksscheef, std::nullopt},
        {"during a run", 112, 120, true, true, populatiesoort::linksscheef, std::nullopt},
        {"a parametric kind", 112, 120, true, false, populatiesoort::normaal, std::nullopt},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const auto w = muiswijziging(g.x, g.y, g.tekenen, g.bezig, g.soort, t, l);
        ASSERT_EQ(w.has_value(), g.balk.has_value());
        if (w) {
            EXPECT_EQ(w->balk, *g.balk);
            // y = 120 is 100 of the 200 pixels above the foot, hence exactly half the scale.
            EXPECT_EQ(w->hoogte, 0.5L * t.schaal) << "halfway up the axis";
        }
    }
    // y is held between the top and the bottom of the axis.
    EXPECT_EQ(muiswijziging(112, -50, true, false, populatiesoort::linksscheef, t, l)->hoogte, t.schaal);
    EXPECT_EQ(muiswijziging(112, 900, true, false, populatiesoort::linksscheef, t, l)->hoogte, 0);
    // An unchanged height is no edit: bar 2 of Left skewed holds 4.
    tpopulatietabel vier = t;
    // A scale of 200 over 200 pixels makes one pixel one unit, so y = 220 - 4 stands for height 4
    // exactly. With the original scale no whole pixel need hit it.
    vier.schaal = 200;
    EXPECT_FALSE(muiswijziging(112, 220 - 4, true, false, populatiesoort::linksscheef, vier, l));
}

TEST(SamplingPopulation, EditingAShapeMakesAnOwnDistributionOfTheEditedShape)
{
    tpopulatietabel t = vorm(populatiesoort::linksscheef);
    std::array<long double, populatiebalken> eigen{};
    // Any value that is not in the shape would do: a 17 left over afterwards betrays a bar that
    // was not overwritten.
    eigen.fill(17); // the stored own heights, which the edit must not bring back
    long double eigenmaximum = 40;
    std::int32_t soort = populatiesoort::linksscheef;
    // Kept beforehand, because the edit works on t itself.
    const long double schaal = t.schaal;
    // The edit first turns the whole shape into the own heights and then sets bar 10. True reports
    // the change of kind.
    EXPECT_TRUE(pasbalktoe({10, 150}, soort, t, eigen, eigenmaximum));
    EXPECT_EQ(soort, populatiesoort::eigen);
    EXPECT_EQ(eigenmaximum, schaal);
    for (std::size_t i = 0; i < 80; ++i)
        EXPECT_EQ(eigen[i], i == 10 ? 150 : linksscheefvorm()[i]) << "bar " << i;
    // The shape has 80 heights and the own distribution 81 places, so the last must be set to 0
    // and not left at 17.
    EXPECT_EQ(eigen[80], 0);
    // A second edit of the own distribution changes only its bar.
    EXPECT_FALSE(pasbalktoe({20, 1}, soort, t, eigen, eigenmaximum));
    EXPECT_EQ(eigen[20], 1);
    // The earlier edit survives the second one: the conversion from the shape is not done again.
    EXPECT_EQ(eigen[10], 150);
    EXPECT_EQ(t.hoogten[20], 1);
    // The own heights and the table change together, and the cumulative shares with them;
    // otherwise the next draws would still follow the old bars.
    EXPECT_NEAR(static_cast<double>(t.cumulatief[80]), 1, 1e-15) << "the shares were computed again";
}

TEST(SamplingPopulation, AValueThatRoundsToZeroShowsWithoutAMinusSign)
{
    test::Separators punt('.', ',');
    struct Geval {
        long double x;
        const char* tekst;
    };
    // The sign goes only when the rounded text is zero: -0.004 becomes 0.00, but -0.005 rounds
    // away from zero to -0.01 and -10.001 keeps its minus.
    const Geval gevallen[] = {{-0.004L, "0.00"}, {-0.0L, "0.00"}, {-0.005L, "-0.01"}, {-0.05L, "-0.05"},
                              {-10.001L, "-10.00"}, {0.004L, "0.00"}, {-1e-30L, "0.00"}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(static_cast<double>(g.x));
        EXPECT_EQ(tweedecimalen(g.x), g.tekst);
        tpopulatiekentallen k;
        // The same number goes into two fields, so that each label is shown to use the same
        // rounding.
        k.gemiddelde = k.scheefheid = g.x;
        k.iqr = 1;
        EXPECT_EQ(populatielabels(k).scheefheid, g.tekst);
        EXPECT_EQ(populatielabels(k).gemiddelde, g.tekst);
        tuitkomst u;
        u.gemiddelde = u.scheefheid = u.minimum = g.x;
        // The sample band makes its labels with another function, which has to treat the sign in
        // the same way.
        EXPECT_EQ(steekproeflabels(&u, 3).gemiddelde, g.tekst) << "the sample band";
        EXPECT_EQ(steekproeflabels(&u, 3).scheefheid, g.tekst);
        EXPECT_EQ(steekproeflabels(&u, 3).minimum, g.tekst);
    }
}
