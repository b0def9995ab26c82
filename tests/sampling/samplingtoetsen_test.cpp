// The tests of the sampling window: the test distribution, the critical sliders, the starting
// range, and the two interval sliders with their counts, shares and texts.
#include <cmath>
#include <gtest/gtest.h>

#include "core/vars.h"
#include "sampling/samplingtoetsen.h"
#include "testsupport.h"

using namespace pm;

// toetsschuiven takes a test and a sample size n, not degrees of freedom: n = 6 gives the t limits
// of 5 df, and n = 1 leaves 0 df, where the z limits stand in.
TEST(SamplingTests, TheSlidersStandAtTheCriticalValues)
{
    struct Geval {
        const char* naam;
        std::int32_t toets, n;
        double onder, boven; // after ordering
    };
    // R: qt(0.975, 5)
    const Geval gevallen[] = {
        {"z", samplingtoets::z, 6, -1.96, 1.96},
        {"t with 5 df", samplingtoets::t, 6, -2.570581836, 2.570581836},
        {"chi-square n = 10", samplingtoets::chikwadraat, 10, 2.5, 15},
        {"t with 0 df takes the z limits", samplingtoets::t, 1, -1.96, 1.96},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The two values come back in no order this test relies on; min and max sort them before
        // the comparison.
        const auto [a, b] = toetsschuiven(g.toets, g.n);
        EXPECT_NEAR(static_cast<double>(std::min(a, b)), g.onder, 1e-6);
        EXPECT_NEAR(static_cast<double>(std::max(a, b)), g.boven, 1e-6);
    }
}

// Where a spread is known the range is the mean plus or minus three standard deviations, cut off
// at the values that can occur. A proportion divides the range of the count by n.
TEST(SamplingTests, TheStartingRangeOfThePlottedValues)
{
    struct Geval {
        const char* naam;
        tgrenzenvraag v;
        double onder, boven;
    };
    // The cases are built by copying a base question and changing one or two fields, so a change
    // to chi9 or aantal also reaches the copies made below it.
    tgrenzenvraag chi9;
    chi9.toetspagina = true;
    chi9.toets = samplingtoets::chikwadraat;
    chi9.df = 9;
    tgrenzenvraag z = chi9;
    z.toets = samplingtoets::z;
    tgrenzenvraag aantal;
    aantal.proporties = true;
    aantal.n = 20;
    aantal.p = 0.3L;
    tgrenzenvraag ruim = aantal;
    ruim.n = 100;
    tgrenzenvraag hoog = aantal;
    // Mean 9 and standard deviation sqrt(0.9) would put the upper end at 11.85; more than n = 10
    // successes cannot occur, so 10 is expected.
    hoog.n = 10;
    hoog.p = 0.9L;
    tgrenzenvraag proportie = aantal;
    proportie.proportiegroen = true;
    tgrenzenvraag verdelingchi;
    // toetspagina keeps its default here. The expected upper end is 10, not the 5 + 3 * sqrt(10) =
    // 14.49 that the rule of the test page would give for 5 df.
    verdelingchi.toets = samplingtoets::chikwadraat;
    verdelingchi.df = 5;
    tgrenzenvraag chi0 = chi9;
    chi0.df = 0;
    const double r = 3 * std::sqrt(20 * 0.3 * 0.7);
    // R: 9 + 3 * sqrt(18); 9 - 3 * sqrt(18) is negative
    const Geval gevallen[] = {
        {"chi-square with 9 df", chi9, 0, 21.727922061},
        {"z test page", z, -3, 3},
        {"count of green, 6 - 3 sqrt(4.2) is negative", aantal, 0, 6 + r},
        {"proportion of green", proportie, 0, (6 + r) / 20},
        {"count of green, n = 100", ruim, 30 - 3 * std::sqrt(21.0), 30 + 3 * std::sqrt(21.0)},
        {"count of green at most n", hoog, 9 - 3 * std::sqrt(0.9), 10},
        {"distribution page with chi-square", verdelingchi, 0, 10},
        {"chi-square with 0 df", chi0, -3, 3},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The second argument is the previous range. No case expects -99 or 99, so a call that
        // merely handed it back would fail.
        const auto [a, b] = grenzenbepalen(g.v, {-99, 99});
        EXPECT_NEAR(static_cast<double>(a), g.onder, 1e-8);
        EXPECT_NEAR(static_cast<double>(b), g.boven, 1e-8);
    }
    tgrenzenvraag vol = aantal;
    // n * p * (1 - p) is 0 at p = 1, so three standard deviations would leave a range without
    // width, from 20 to 20.
    vol.p = 1;
    EXPECT_EQ(grenzenbepalen(vol, {-99, 99}), std::make_pair(-99.0L, 99.0L)) << "p = 1 keeps the previous range";
}

TEST(SamplingTests, NoDegreesOfFreedomGiveNoModelShares)
{
    const tverdeling t0 = toetsverdeling(false, samplingtoets::t, 1);
    EXPECT_EQ(t0.soort, verdelingsoort::student);
    EXPECT_EQ(vrijheidsgraden(t0), 0);
    // An empty optional, not a share of 0, marks a distribution without degrees of freedom;
    // callers must test it before reading the value.
    EXPECT_FALSE(modelkanstot(t0, 1));
    EXPECT_FALSE(modelkanstot(toetsverdeling(false, samplingtoets::chikwadraat, 1), 1));
    const tverdeling t5 = toetsverdeling(false, samplingtoets::t, 6);
    EXPECT_NEAR(static_cast<double>(*modelkanstot(t5, 2.570581836L)), 0.975, 1e-8);
    // The first argument marks a proportion and overrides the requested chi-square test.
    const tverdeling z = toetsverdeling(true, samplingtoets::chikwadraat, 6);
    EXPECT_EQ(z.soort, verdelingsoort::normaal) << "a proportion is always a z-test";
    EXPECT_EQ(toetspagina(true, samplingtoets::t), 3);
    EXPECT_EQ(toetspagina(false, samplingtoets::t), 1);
}

namespace {

// Builds outcomes in the given order, all visible; a test that needs a hidden one clears zichtbaar
// afterwards.
std::vector<std::unique_ptr<tuitkomst>> uitkomsten(std::initializer_list<long double> waarden)
{
    std::vector<std::unique_ptr<tuitkomst>> r;
    for (long double w : waarden) {
        auto u = std::make_unique<tuitkomst>();
        u->waarde = w;
        u->zichtbaar = 1;
        r.push_back(std::move(u));
    }
    return r;
}

// A value w lands on pixel w * 50 + 250, so the expected places below can be worked out by hand.
tschuivenband band()
{
    tschuivenband b;
    b.minimum = -4;
    b.maximum = 4;
    b.schaal = 50;
    b.offset = 250; // -4 at 50, 4 at 450
    b.breedte = 500;
    b.asx = 40;
    b.midden = 100;
    b.teksthoogte = 12;
    // Six pixels for every character keep the text places independent of the installed fonts.
    b.tekstbreedte = [](const QString& t) { return static_cast<std::int32_t>(t.size()) * 6; };
    return b;
}

} // namespace

TEST(SamplingTests, SliderCountsAndSharesOverAFixedOutcomeList)
{
    test::Separators punt('.', ',');
    // -3 and -1.96 are at most the lower value; 1.96 and 2.5 at least the upper; 1e100 is
    // not plotted; the invisible 3 is not counted.
    auto lijst = uitkomsten({-3, -1.96L, -1, 0, 0.5L, 1.96L, 2.5L, ongedefinieerd, 3});
    // Of the nine outcomes the undefined one and this hidden one drop out, which leaves the 7 that
    // the shares divide by.
    lijst.back()->zichtbaar = 0;
    const tverdeling z = toetsverdeling(false, samplingtoets::z, 6);
    struct Geval {
        const char* naam;
        long double a, b; // the dragged slider is a
        std::int32_t onder, boven;
    };
    const Geval gevallen[] = {
        {"in order", 1.96L, -1.96L, 2, 2},
        {"lower dragged past the upper", -1.96L, 1.96L, 2, 2},
        {"narrow", 0.25L, 0, 4, 3},
        {"held in the range", 9, -9, 0, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        t_schuif a, b;
        a.waarde = g.a;
        b.waarde = g.b;
        t_schuif* gesleept = &a;
        // The call rewrites its arguments: it orders the two sliders, holds them within -4 and 4,
        // fills in the counts and shares, and redirects gesleept when the values change places.
        // The checks therefore read a and b after it.
        const tschuivenbeeld beeld = tekenschuiven(a, b, gesleept, band(), lijst, &z);
        EXPECT_LE(b.waarde, a.waarde) << "b is the lower slider";
        EXPECT_EQ(gesleept, g.a < g.b ? &b : &a) << "the dragged slider follows a swap";
        EXPECT_EQ(b.aantal1, g.onder);
        EXPECT_EQ(a.aantal1, g.boven);
        EXPECT_EQ(b.aandeel1, g.onder / 7.0L) << "over the 7 plotted outcomes";
        EXPECT_GE(b.waarde, -4);
        EXPECT_LE(a.waarde, 4);
        EXPECT_EQ(beeld.onder.x, std::lround(static_cast<double>(b.waarde) * 50 + 250));
        ASSERT_TRUE(beeld.onder.blauw);
        ASSERT_TRUE(beeld.onder.model);
        // Centring the text between the left edge and pixel 50 would start it left of 25, so the
        // limit of asx + 10 = 50 takes over.
        if (b.waarde == -4) {
            EXPECT_EQ(beeld.onder.waarde.x, 50) << "held 10 pixels right of the axis";
        }
    }
    t_schuif a, b;
    a.waarde = 1.96L;
    b.waarde = -1.96L;
    // Without a dragged slider the pointer may be null; the sliders are still counted and drawn.
    t_schuif* gesleept = nullptr;
    const tschuivenbeeld beeld = tekenschuiven(a, b, gesleept, band(), lijst, &z);
    EXPECT_EQ(beeld.onder.waarde.tekst, "<=-1.96");
    EXPECT_EQ(beeld.boven.waarde.tekst, ">=1.96");
    EXPECT_EQ(beeld.onder.model->tekst, "2.50%");
    EXPECT_EQ(beeld.boven.model->tekst, "2.50%");
    // Two of the seven plotted outcomes lie at or below -1.96, and 2 / 7 is 28.57 percent.
    EXPECT_EQ(beeld.onder.blauw->tekst, "28.57%");
    EXPECT_NEAR(static_cast<double>(b.aandeel2), 0.0249979, 1e-6) << "pnorm(-1.96)";
    // Places: value two text heights above the middle, model one, blue at the middle; the
    // lower texts centred left of the slider, at least 10 pixels right of the axis.
    EXPECT_EQ(beeld.onder.waarde.y, 76);
    EXPECT_EQ(beeld.onder.model->y, 88);
    EXPECT_EQ(beeld.onder.blauw->y, 100);
    // The slider stands at -1.96 * 50 + 250 = 152. Its text of 7 characters is 42 pixels wide, so
    // it starts 21 left of the centre 76.
    EXPECT_EQ(beeld.onder.waarde.x, 152 / 2 - 21);
    EXPECT_EQ(beeld.onder.model->x, 76 - 15);
    // The upper text is centred between the slider at 348 and the right edge at 500; 6 characters
    // take 36 pixels, half of which is 18.
    EXPECT_EQ(beeld.boven.waarde.x, (348 + 500) / 2 - 18);
}

// The blue share needs plotted outcomes and the model share needs a distribution with a density;
// either can be absent without the other.
TEST(SamplingTests, NoOutcomesShowNoBlueShareButTheModelShares)
{
    test::Separators punt('.', ',');
    const tverdeling z = toetsverdeling(false, samplingtoets::z, 6);
    t_schuif a, b;
    a.waarde = 1.96L;
    b.waarde = -1.96L;
    t_schuif* gesleept = nullptr;
    const tschuivenbeeld leeg = tekenschuiven(a, b, gesleept, band(), {}, &z);
    EXPECT_FALSE(leeg.onder.blauw);
    EXPECT_FALSE(leeg.boven.blauw);
    ASSERT_TRUE(leeg.onder.model);
    EXPECT_EQ(leeg.onder.waarde.y, 76);

    // Sample size 1 with the t-test: no value is plotted, no density gives shares.
    const tverdeling t0 = toetsverdeling(false, samplingtoets::t, 1);
    const auto lijst = uitkomsten({ongedefinieerd, ongedefinieerd});
    // The list is not empty, but its undefined values are not plotted, so the blue share is
    // missing just as with an empty list.
    const tschuivenbeeld niets = tekenschuiven(a, b, gesleept, band(), lijst, &t0);
    EXPECT_FALSE(niets.onder.blauw);
    EXPECT_FALSE(niets.onder.model);
    EXPECT_EQ(niets.onder.waarde.y, 88) << "one text height above the middle without a model share";
    // The distribution page without the normal approximation shows no model share.
    const tschuivenbeeld zonder = tekenschuiven(a, b, gesleept, band(), {}, nullptr);
    EXPECT_FALSE(zonder.boven.model);
}
