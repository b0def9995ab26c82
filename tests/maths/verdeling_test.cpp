/*
 * Checks a record that describes one probability distribution, where the kind number decides how
 * its integers and reals are read. The small builders fill those fields, after which the record is
 * stored and read back, put into words, or asked for its mean, standard deviation, distribution
 * function, density and plot height. Reference values come from closed formulas, scipy or the
 * neighbouring routines. What a kind does not define gives ongedefinieerd, empty text or an
 * untouched output argument, while arithmetic faults and numbers too large to convert throw.
 */
#include <QBuffer>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/errors.h"
#include "core/vars.h"
#include "maths/rekkans.h"
#include "maths/verdeling.h"

using namespace pm;
namespace vs = pm::verdelingsoort;

namespace {

// Fields that are not given stay 0, so a call names just what its kind uses: degrees of freedom go
// in g1 and g2, while probabilities, means and shape values go in r1 and r2.
tverdeling item(std::int32_t soort, std::int32_t g1 = 0, std::int32_t g2 = 0, std::int32_t g3 = 0,
                long double r1 = 0, long double r2 = 0)
{
    tverdeling v;
    v.soort = soort;
    v.geheel1 = g1;
    v.geheel2 = g2;
    v.geheel3 = g3;
    v.reeel1 = r1;
    v.reeel2 = r2;
    return v;
}

tverdeling normaal(long double mu, long double sigma) { return item(vs::normaal, 0, 0, 0, mu, sigma); }
tverdeling binomiaal(std::int32_t n, long double p) { return item(vs::binomiaal, n, 0, 0, p); }
// The order is population N, subgroup D, sample n: hyper(20, 7, 5) draws 5 out of 20, of which 7
// belong to the subgroup.
tverdeling hyper(std::int32_t N, std::int32_t D, std::int32_t n) { return item(vs::hypergeometrisch, N, D, n); }

// The bytes are returned as stored, so tests can look at separate offsets or cut the record short.
QByteArray opgeslagen(const tverdeling& v)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    BinaryStream s(buf);
    v.schrijfnaarstroom(s);
    return buf.data();
}

// Shared by the tests of kanstot and kans: x is the point asked for and verwacht the result there.
struct Waarde {
    const char* naam;
    tverdeling v;
    long double x;
    long double verwacht;
};

// Relative, with a floor for values near 0.
void verwachtDichtbij(long double actual, long double expected, const char* naam, long double rel = 1e-7L)
{
    // An expected 0.04 is compared within 1e-7 and an expected 8 within 8e-7. Both sides are
    // narrowed to double first, so digits beyond double precision play no part.
    EXPECT_NEAR(double(actual), double(expected), double(rel * std::max(1.0L, std::fabs(expected)))) << naam;
}

} // namespace

TEST(VerdelingStroom, NormalItemIsTheFixedRecord)
{
    tverdeling v = normaal(0, 1);
    v.kleur = 255;
    const QByteArray b = opgeslagen(v);
    // Kind and colour take 4 bytes apiece, the three integers 12, the three reals 10 apiece and
    // the last flag 1: 8 + 12 + 30 + 1 = 51. The reals therefore start at offsets 20, 30 and 40.
    // Changing a field's width or order would make stored items unreadable.
    ASSERT_EQ(b.size(), 51);
    // The low byte comes first: kind 0 is four zero bytes and colour 255 is FF followed by three
    // zeros.
    EXPECT_EQ(b.left(8), QByteArray::fromHex("00000000FF000000"));
    // mu 0, then sigma 1 as an 80-bit extended: mantissa 8000000000000000, exponent 3FFF
    EXPECT_EQ(b.mid(20, 10), QByteArray(10, 0));
    EXPECT_EQ(b.mid(30, 10), QByteArray::fromHex("0000000000000080FF3F"));
    EXPECT_EQ(b.at(50), 0);
}

TEST(VerdelingStroom, EveryKindRoundTrips)
{
    // The loop goes up to 11, which the distribution function treats as an unknown kind: storing
    // and reading do not judge the number.
    for (std::int32_t soort = 0; soort <= 11; ++soort) {
        tverdeling v = item(soort, 20 + soort, -7, 5, 0.3L + soort, -2.5e-300L);
        v.kleur = 0x00FF8040;
        // One third has no exact binary form, so the exact comparison below would fail if the
        // reals passed through a narrower type on the way.
        v.reeel3 = 1.0L / 3;
        v.dichtestaven = 1;
        QByteArray b = opgeslagen(v);
        QBuffer buf(&b);
        buf.open(QIODevice::ReadOnly);
        BinaryStream s(buf);
        const tverdeling w = tverdeling::leesvanstroom(s);
        // Reading has to stop exactly at the end of the record, so that an item stored behind it
        // starts at the right byte.
        EXPECT_EQ(s.pos(), 51) << soort;
        EXPECT_EQ(w.soort, v.soort);
        EXPECT_EQ(w.kleur, v.kleur);
        EXPECT_EQ(w.geheel1, v.geheel1);
        EXPECT_EQ(w.geheel2, v.geheel2);
        EXPECT_EQ(w.geheel3, v.geheel3);
        EXPECT_EQ(w.reeel1, v.reeel1);
        EXPECT_EQ(w.reeel2, v.reeel2);
        EXPECT_EQ(w.reeel3, v.reeel3);
        EXPECT_EQ(w.dichtestaven, v.dichtestaven);
    }
}

// A truncated plot file must not yield a zero-filled item that looks like N(0, 0).
TEST(VerdelingStroom, ShortStreamIsRefusedBeforeReading)
{
    // Just the last of the 51 bytes is missing. The position still being 0 afterwards proves that
    // the length is checked before the first field is taken.
    QByteArray b = opgeslagen(binomiaal(10, 0.5L)).left(50);
    QBuffer buf(&b);
    buf.open(QIODevice::ReadOnly);
    BinaryStream s(buf);
    EXPECT_THROW(tverdeling::leesvanstroom(s), StreamError);
    EXPECT_EQ(s.pos(), 0);
}

TEST(VerdelingTekst, NamesDescriptionsAndParameterLines)
{
    struct Geval {
        tverdeling v;
        const char* naam;
        const char* omschrijving;
        const char* parameters;
    };
    // Texts are compared character by character, so leading and doubled blanks count. For the F
    // distribution geheel1 is the numerator and geheel2 the denominator. The beta distribution has
    // no texts, just like an unknown kind.
    const Geval gevallen[] = {
        {normaal(0, 1), "Normal", "Normal(Mean=0.00 , SD =1.00)", " Mean = 0.00 , SD = 1.00"},
        {binomiaal(10, 0.5L), "Binomial", "Binomial(n=10 , p=0.50)", "Count = 10 Probability = 0.50"},
        {hyper(20, 7, 5), "Hypergeometric", "H(20,7,5)", "Pop. 20 Subgroup 7 Sample 5"},
        {item(vs::geometrisch, 0, 0, 0, 0.25L), "Geometric", "Geometric(0.25)", "Probability(0.25)"},
        {item(vs::poisson, 0, 0, 0, 3), "Poisson", "Poisson(3.00)", "Lambda = 3.00"},
        {item(vs::exponentieel, 0, 0, 0, 2), "Exponential", "Exp(2.00)", "Mean =2.00"},
        {item(vs::student, 1), "Student's t distribution", "Students t 1 degrees of freedom", "1 degree of freedom"},
        {item(vs::student, 12), "Student's t distribution", "Students t 12 degrees of freedom", " 12 degrees of freedom"},
        {item(vs::chikwadraat, 8), "Chi-square", "Chi\u00b2 8 degrees of freedom", " 8 degrees of freedom"},
        {item(vs::fverdeling, 5, 10), "F distribution", "F[5,10]", "Denominator = 10 Numerator = 5"},
        {item(vs::proportie, 0, 0, 0, 0.6L), "Proportion", "Alternative p(p = 0.60 )", "Probability = 0.60 "},
        {item(vs::beta, 0, 0, 0, 2, 3), "", "", ""},
        {item(42), "", "", ""},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(g.v.naam(), QString::fromUtf8(g.naam));
        EXPECT_EQ(g.v.omschrijving(), QString::fromUtf8(g.omschrijving));
        EXPECT_EQ(g.v.parameters(), QString::fromUtf8(g.parameters));
    }
}

TEST(VerdelingMomenten, MeanAndStandardDeviationByKind)
{
    struct Geval {
        const char* naam;
        tverdeling v;
        long double gem;
        long double sd;
    };
    // The hypergeometric mean is 5 * 7 / 20 = 1.75. For p = 0.25 the geometric mean is 1 / p = 4
    // and the variance 0.75 / 0.0625 = 12. F with 5 and 10 has mean 10 / 8 and variance 2 * 100 *
    // 13 / (5 * 64 * 6) = 2600 / 1920. The t variance needs more than 2 degrees of freedom; F
    // needs a denominator above 2 for the mean and above 4 for the variance.
    const Geval gevallen[] = {
        {"normal", normaal(3, 2), 3, 2},
        {"binomial", binomiaal(10, 0.5L), 5, 1.5811388300841898L},
        {"hypergeometric (scipy)", hyper(20, 7, 5), 1.75L, 0.9476425042121495L},
        {"geometric", item(vs::geometrisch, 0, 0, 0, 0.25L), 4, std::sqrt(12.0L)},
        {"Poisson", item(vs::poisson, 0, 0, 0, 3), 3, std::sqrt(3.0L)},
        {"exponential: the stored mean", item(vs::exponentieel, 0, 0, 0, 2), 2, 2},
        {"t 5", item(vs::student, 5), 0, std::sqrt(5.0L / 3)},
        {"t 2: no SD", item(vs::student, 2), 0, ongedefinieerd},
        {"chi-square 8", item(vs::chikwadraat, 8), 8, 4},
        {"F 5, 10", item(vs::fverdeling, 5, 10), 1.25L, std::sqrt(2600.0L / 1920)},
        {"F 5, 4: no SD", item(vs::fverdeling, 5, 4), 2, ongedefinieerd},
        {"F 5, 2: neither", item(vs::fverdeling, 5, 2), ongedefinieerd, ongedefinieerd},
        {"proportion", item(vs::proportie, 0, 0, 0, 0.3L), 0.3L, std::sqrt(0.21L)},
        {"beta 2, 3 (scipy)", item(vs::beta, 0, 0, 0, 2, 3), 0.4L, 0.2L},
        {"unknown kind", item(-1), ongedefinieerd, ongedefinieerd},
    };
    for (const Geval& g : gevallen) {
        // The tighter tolerance is possible because moments come from short formulas and not from
        // series or integrals.
        verwachtDichtbij(g.v.verwachting(), g.gem, g.naam, 1e-12L);
        verwachtDichtbij(g.v.standaardafwijking(), g.sd, g.naam, 1e-12L);
    }
    EXPECT_NEAR(double(item(vs::fverdeling, 5, 10).standaardafwijking()), 1.1637, 5e-5);
}

TEST(VerdelingMomenten, FaultsAreErrorsNotValues)
{
    // 2 * 2000^2 * 2003 does not fit an int32
    EXPECT_THROW(item(vs::fverdeling, 5, 2000).standaardafwijking(), IntOverflowError);
    // The mean divides by the population, here 0, and the Poisson deviation is the root of lambda,
    // here -1. Both have to surface as an exception and not as a NaN or an infinity.
    EXPECT_THROW(hyper(0, 0, 0).verwachting(), FloatError);
    EXPECT_THROW(item(vs::poisson, 0, 0, 0, -1).standaardafwijking(), FloatError);
}

TEST(VerdelingKanstot, DistributionFunctionByKind)
{
    // Discrete kinds drop the fraction towards zero: 3.9 becomes 3, giving (1 + 10 + 45 + 120) /
    // 1024 = 0.171875. In the same way -0.5 becomes 0 and still has a probability, while -1.5
    // becomes -1 and gives 0. The geometric distribution starts at 1, so 2 gives 1 - 0.75^2 =
    // 0.4375 and 0.9 gives 0.
    const Waarde gevallen[] = {
        {"normal 1.96", normaal(0, 1), 1.96L, 0.9750021048517795L},
        {"normal shifted", normaal(10, 2), 10, 0.5L},
        {"binomial 3.9 truncates to 3", binomiaal(10, 0.5L), 3.9L, 0.171875L},
        {"binomial 3", binomiaal(10, 0.5L), 3, 0.171875L},
        {"binomial n", binomiaal(10, 0.5L), 10, 1},
        {"binomial -0.5 truncates to 0", binomiaal(10, 0.5L), -0.5L, 1 - betai(0.5L, 1, 10)},
        {"binomial below 0", binomiaal(10, 0.5L), -1.5L, 0},
        {"hypergeometric 2 (scipy)", hyper(20, 7, 5), 2, 0.7932146542827657L},
        {"hypergeometric at n", hyper(20, 7, 5), 5, 1},
        {"geometric 2", item(vs::geometrisch, 0, 0, 0, 0.25L), 2, 0.4375L},
        {"geometric 0", item(vs::geometrisch, 0, 0, 0, 0.25L), 0.9L, 0},
        {"Poisson 2.7 (scipy)", item(vs::poisson, 0, 0, 0, 3), 2.7L, 0.42319008112684364L},
        {"exponential mean 2", item(vs::exponentieel, 0, 0, 0, 2), 1, 1 - std::exp(-0.5L)},
        {"exponential below 0", item(vs::exponentieel, 0, 0, 0, 2), -1, 0},
        {"t 5 (scipy)", item(vs::student, 5), 1.5L, 0.9030481598787634L},
        {"chi-square 8 (scipy)", item(vs::chikwadraat, 8), 6, 0.35276811121776874L},
        {"F 5, 10 (scipy)", item(vs::fverdeling, 5, 10), 2, 0.8358050491002613L},
        {"F at 0", item(vs::fverdeling, 5, 10), 0, 0},
        {"beta (scipy)", item(vs::beta, 0, 0, 0, 2, 3), 0.4L, 0.5248L},
        {"beta above 1", item(vs::beta, 0, 0, 0, 2, 3), 1.2L, 1},
        {"proportion", item(vs::proportie, 0, 0, 0, 0.5L), 0.5L, ongedefinieerd},
        {"unknown kind", item(11), 0.5L, ongedefinieerd},
    };
    for (const Waarde& g : gevallen)
        verwachtDichtbij(g.v.kanstot(g.x), g.verwacht, g.naam);
    // For a discrete kind x has to become a 32-bit integer; 3e9 is above 2147483647 and a NaN has
    // no integer value, so both are refused.
    EXPECT_THROW(binomiaal(10, 0.5L).kanstot(3e9L), RangeError);
    EXPECT_THROW(item(vs::poisson, 0, 0, 0, 3).kanstot(std::nanl("")), RangeError);
}

TEST(VerdelingKans, DensityOrPointProbabilityByKind)
{
    // Here x is rounded, with halves going to the even neighbour, where kanstot truncates: 2.5
    // becomes 2 and gives 45 / 1024, while 3.5 becomes 4 and gives 210 / 1024. Points outside the
    // support give 0, whereas parameters without a density, such as a deviation of 0 or a t
    // without degrees of freedom, give ongedefinieerd.
    const Waarde gevallen[] = {
        {"normal peak", normaal(0, 1), 0, 0.3989422804014327L},
        {"normal sd 0", normaal(0, 0), 0, ongedefinieerd},
        // P(X = k), not the right tail P(X > k) = 0.828125 a bar chart cannot use
        {"binomial 3", binomiaal(10, 0.5L), 3, 0.1171875L},
        {"binomial 2.5 rounds to 2", binomiaal(10, 0.5L), 2.5L, 0.0439453125L},
        {"binomial 3.5 rounds to 4", binomiaal(10, 0.5L), 3.5L, 0.205078125L},
        {"binomial n", binomiaal(10, 0.5L), 10, 0.0009765625L},
        {"binomial beyond n", binomiaal(10, 0.5L), 11, 0},
        {"binomial below 0", binomiaal(10, 0.5L), -1, 0},
        {"hypergeometric (scipy)", hyper(20, 7, 5), 2, 0.38738390092879255L},
        {"geometric 2", item(vs::geometrisch, 0, 0, 0, 0.25L), 2, 0.1875L},
        {"geometric 0", item(vs::geometrisch, 0, 0, 0, 0.25L), 0, 0},
        {"Poisson (scipy)", item(vs::poisson, 0, 0, 0, 3), 2, 0.22404180765538775L},
        {"exponential: the stored rate", item(vs::exponentieel, 0, 0, 0, 2), 1, 2 * std::exp(-2.0L)},
        {"exponential below 0", item(vs::exponentieel, 0, 0, 0, 2), -0.1L, 0},
        // the t kind with its own degrees of freedom, not the standard normal density
        {"t 1 (scipy)", item(vs::student, 1), 0, 0.31830988618379075L},
        {"t 3 (scipy)", item(vs::student, 3), 1, 0.20674833578317206L},
        {"t 30 (scipy)", item(vs::student, 30), -2, 0.05685227504719788L},
        {"t without df", item(vs::student, 0), 1, ongedefinieerd},
        {"chi-square 8 (scipy)", item(vs::chikwadraat, 8), 6, 0.11202090382769392L},
        {"chi-square below 0", item(vs::chikwadraat, 8), -1, 0},
        {"F 5, 10 (scipy)", item(vs::fverdeling, 5, 10), 1, 0.4954797834866378L},
        {"beta (scipy)", item(vs::beta, 0, 0, 0, 2, 3), 0.4L, 1.728L},
        {"proportion", item(vs::proportie, 0, 0, 0, 0.5L), 0.5L, ongedefinieerd},
    };
    for (const Waarde& g : gevallen)
        verwachtDichtbij(g.v.kans(g.x), g.verwacht, g.naam);
    EXPECT_THROW(binomiaal(10, 0.5L).kans(-3e9L), RangeError);
}

TEST(VerdelingKans, PointProbabilitiesAddUpToTheDistributionFunction)
{
    const tverdeling discreet[] = {binomiaal(12, 0.3L), hyper(30, 12, 9), item(vs::poisson, 0, 0, 0, 4.5L),
                                   item(vs::geometrisch, 0, 0, 0, 0.2L)};
    // Starting at -1, below the support of these kinds, lets the running sum begin at 0. Running
    // on to 15 passes the highest outcomes of the binomial (12) and the hypergeometric (9), where
    // both sides have to stay at 1.
    for (const tverdeling& v : discreet) {
        long double som = 0;
        for (int k = -1; k <= 15; ++k) {
            som += v.kans(k);
            // the Poisson tail comes from the incomplete gamma function, converged to 1e-10
            EXPECT_NEAR(double(som), double(v.kanstot(k)), 1e-10) << v.soort << " k " << k;
        }
    }
}

TEST(VerdelingMaximum, PeakHeightOrUnchanged)
{
    long double h = -7;
    normaal(0, 1).maximum(h);
    EXPECT_NEAR(double(h), 0.3989423, 1e-7);
    const tverdeling chi = item(vs::chikwadraat, 8);
    chi.maximum(h);
    // The mode of chi-square lies at the degrees of freedom minus 2, here 6. The comparison is
    // exact, so maximum has to arrive at the same value as kans does.
    EXPECT_EQ(h, chi.kans(6));
    item(vs::exponentieel, 0, 0, 0, 3).maximum(h);
    EXPECT_EQ(h, 3);
    item(vs::student, 4).maximum(h);
    EXPECT_EQ(h, 0.5L);
    item(vs::fverdeling, 2, 10).maximum(h);
    EXPECT_EQ(h, 2);
    const tverdeling f = item(vs::fverdeling, 5, 10);
    f.maximum(h);
    // The mode of F is (5 - 2) * 10 / (5 * (10 + 2)) = 0.5.
    EXPECT_EQ(h, f.kans(3.0L * 10 / (12 * 5)));

    // These kinds have no peak to report, so the caller's value must survive. It is set again for
    // each item, otherwise a change made by an earlier one would be blamed on the next.
    for (const tverdeling& v : {binomiaal(10, 0.5L), hyper(20, 7, 5), item(vs::proportie), item(vs::beta, 0, 0, 0, 2, 3)}) {
        h = -7;
        v.maximum(h);
        EXPECT_EQ(h, -7) << v.soort;
    }
}

TEST(VerdelingBereik, HighestValueOverThePlottedInterval)
{
    struct Geval {
        const char* naam;
        tverdeling v;
        long double a, b;
        long double hoog;
    };
    // With the mean inside the interval the normal height is 0.4, just above the true peak of
    // 0.3989; with the mean to the left, the density at the left edge counts. Discrete edges are
    // rounded, so 6.2 becomes 6 and gives 210 / 1024, and 3.2 becomes 3. From 3 on the highest
    // geometric bar is 0.75^2 * 0.25 = 0.140625. With 1 numerator degree of freedom F grows
    // without bound towards 0, so its height is cut off at 5.
    const Geval gevallen[] = {
        {"normal, mean inside", normaal(0, 1), -3, 3, 0.4L},
        {"normal, mean left of the range", normaal(0, 1), 1, 3, 0.24197072451914337L},
        {"binomial around the mode", binomiaal(10, 0.5L), 0, 10, 0.24609375L},
        {"binomial right of the mean", binomiaal(10, 0.5L), 6.2L, 10, 0.205078125L},
        // n p = 1.8 truncates to 1, but the highest bar is P(X = 2) = 0.81
        {"binomial, mode above n p truncated", binomiaal(2, 0.9L), 0, 2, 0.81L},
        {"hypergeometric, mode inside (scipy)", hyper(20, 7, 5), -1, 6, 0.38738390092879255L},
        {"hypergeometric, range right of the mode", hyper(20, 7, 5), 3.2L, 6, 0.17608359133126936L},
        {"hypergeometric, range beyond the support", hyper(20, 7, 5), 6, 9, 0},
        {"geometric from 1", item(vs::geometrisch, 0, 0, 0, 0.25L), 0, 8, 0.25L},
        {"geometric from 3", item(vs::geometrisch, 0, 0, 0, 0.25L), 3, 8, 0.140625L},
        {"Poisson around lambda", item(vs::poisson, 0, 0, 0, 3), 0, 10, poissonkans(3, 3)},
        {"exponential rate 2 from 0.5", item(vs::exponentieel, 0, 0, 0, 2), 0.5L, 3, 2 * std::exp(-1.0L)},
        {"t around 0", item(vs::student, 5), -3, 3, 0.4L},
        {"chi-square 8 around its mode", item(vs::chikwadraat, 8), 0, 20, item(vs::chikwadraat, 8).kans(6)},
        {"F capped at 5", item(vs::fverdeling, 1, 10), -1, 0.001L, 5},
    };
    for (const Geval& g : gevallen) {
        // Both start at -1, so a 0 in laag proves that it was written.
        long double laag = -1, hoog = -1;
        g.v.bereik(g.a, g.b, laag, hoog);
        EXPECT_EQ(laag, 0) << g.naam;
        verwachtDichtbij(hoog, g.hoog, g.naam, 1e-12L);
    }
    long double laag = -1, hoog = -1;
    // For a proportion the lower bound is set but the upper one is left as it was, so a caller has
    // to give hoog a usable value beforehand.
    item(vs::proportie, 0, 0, 0, 0.5L).bereik(0, 1, laag, hoog);
    EXPECT_EQ(laag, 0);
    EXPECT_EQ(hoog, -1);
    // The interval ends before 1, the first geometric outcome, so there is no bar to measure and
    // hoog again keeps its value.
    item(vs::geometrisch, 0, 0, 0, 0.25L).bereik(-2, 0.5L, laag, hoog);
    EXPECT_EQ(hoog, -1);
}
