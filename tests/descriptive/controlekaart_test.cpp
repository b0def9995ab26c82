// The control charts' model: the samples read from the data set, their statistics, the limits
// at a confidence level, the refusals, and the value ranges and axes.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "descriptive/controlekaart.h"
#include "testsupport.h"

using namespace pm;

namespace {

using Waarde = std::optional<long double>;

// One case of the data set. An empty optional stands for a missing observation, and a row written
// without the flag, such as {{1, 3}}, is a selected case.
struct Rij {
    std::vector<Waarde> waarden;
    bool geselecteerd = true;
};

// A data set of Number variables v0, v1, ... with one case per row.
class Data {
public:
    // Values go to variables by position, so a row may not hold more values than there are
    // variables. Rows become records in the order given, which the record number checks rely on.
    Data(int variabelen, const std::vector<Rij>& rijen)
    {
        for (int i = 0; i < variabelen; ++i)
            vars.push_back(&test::voegvariabeletoe(set, QStringLiteral("v%1").arg(i), soortNumber, 1));
        for (const Rij& r : rijen) {
            tpersoon& p = set.nieuwpersoon();
            for (std::size_t i = 0; i < r.waarden.size(); ++i)
                test::zetreeel(set, *vars[i], p, r.waarden[i].value_or(ontbrekendreeel));
            p.geselecteerd = r.geselecteerd ? 1 : 0;
        }
    }
    // vars holds pointers to the variables created in set, and the charts below copy those
    // pointers. A Data must therefore stay alive, and not be copied, as long as a chart made from
    // it is in use.
    tsetup set;
    std::vector<tvariabele*> vars;
};

// The value is negative: mean + z999 * s is the lower limit and mean - z999 * s the upper one.
constexpr long double z999 = -3.090232306167813L; // the normal quantile of 0.001

// The Part's three samples (1, 3), (2, 6), (3, 3).
txkaart drievoorbeeld(Data& d)
{
    txkaart k;
    k.waarnemingen = {d.vars[0], d.vars[1]};
    // gtest's fatal ASSERT macros only compile in functions returning void, so a helper that
    // returns the chart has to use EXPECT.
    EXPECT_EQ(k.lees(d.set), tkaartlezing::goed);
    return k;
}

TEST(XbarChart, ThreeSamplesGiveTheMeansRangesAndLimits)
{
    Data d(2, {{{1, 3}}, {{2, 6}}, {{3, 3}}});
    txkaart k = drievoorbeeld(d);
    // laatste is the index of the last sample, not the number of samples: 2 means three samples.
    ASSERT_EQ(k.laatste, 2);
    // The sample means are 2, 4 and 3. Their mean is 3, and their standard deviation with divisor
    // n - 1 is sqrt((1 + 1 + 0) / 2) = 1; divisor n would give 0.816. The ranges 2, 4 and 0
    // average 2.
    EXPECT_DOUBLE_EQ(double(k.totgemiddelde), 3);
    EXPECT_DOUBLE_EQ(double(k.spreiding), 1);
    EXPECT_DOUBLE_EQ(double(k.gembereik), 2);
    EXPECT_EQ(k.decimalen, 1);
    // Reading fills the standards with the computed values. A typed standard must therefore be set
    // after lees and before berekengrenzen.
    EXPECT_EQ(k.specgemiddelde, k.totgemiddelde);
    EXPECT_EQ(k.specspreiding, k.spreiding);

    k.berekengrenzen();
    EXPECT_NEAR(double(k.ondergrensx), double(3 + z999), 1e-4);
    EXPECT_NEAR(double(k.bovengrensx), double(3 - z999), 1e-4);
    // The lower limit is -0.0902: unlike the R chart's limit, the x-bar limit may be negative.
    EXPECT_NEAR(double(k.ondergrensx), 3 - 3.0902, 1e-4);
    EXPECT_EQ(k.factoronder, 0) << "1 - 3.09 * 0.853 / 1.128 is clipped";
    // The factor is 1 + 2.3368 = 3.3368, and times the mean range 2 it gives an upper R limit of
    // about 6.674. The lower factor would be 1 - 2.3368, hence the clipping to 0.
    EXPECT_NEAR(double(k.factorboven), 1 + 3.0902 * 0.853 / 1.128, 1e-4);
    EXPECT_EQ(k.ondergrensr, 0);
    EXPECT_NEAR(double(k.bovengrensr), 2 * (1 + 3.0902 * 0.853 / 1.128), 1e-3);
    // The x-bar range is the grand mean +- 5 s, wider than the limits.
    EXPECT_DOUBLE_EQ(double(k.ymin), -2);
    EXPECT_DOUBLE_EQ(double(k.ymax), 8);

    // The flag alone does not move the value range; the limits have to be calculated again. The
    // range then ends 5% above the upper limit, at about 7.007.
    k.rkaart = true;
    k.berekengrenzen();
    EXPECT_EQ(k.ymin, 0) << "the R chart's range does not go below 0";
    EXPECT_NEAR(double(k.ymax), double(k.bovengrensr + 0.05L * k.bovengrensr), 1e-12);
    // With rkaart set, waarde gives a sample's range instead of its mean.
    const std::vector<long double> bereiken = {k.waarde(0), k.waarde(1), k.waarde(2)};
    EXPECT_EQ(bereiken, (std::vector<long double>{2, 4, 0}));
}

TEST(XbarChart, SettingsMoveTheLimits)
{
    Data d(2, {{{1, 3}}, {{2, 6}}, {{3, 3}}});
    struct Geval {
        const char* wat;
        long double alfa, gemiddelde, spreiding;
        long double onder, boven; // of the x-bar chart
    };
    const Geval gevallen[] = {
        {"confidence 0.5: z is 0 and the limits are the centre", 0.5L, 3, 1, 3, 3},
        {"a typed standard deviation of 0", 0.001L, 3, 0, 3, 3},
        {"a typed mean moves both limits", 0.001L, 10, 1, 10 + z999, 10 - z999},
    };
    for (const Geval& g : gevallen) {
        // Each case reads a fresh chart, so no setting carries over from the case before.
        txkaart k = drievoorbeeld(d);
        // alfa is the probability in one tail: 0.001 gives z = -3.09 and 0.5 gives z = 0.
        k.alfa = g.alfa;
        k.specgemiddelde = g.gemiddelde;
        k.specspreiding = g.spreiding;
        k.berekengrenzen();
        EXPECT_NEAR(double(k.ondergrensx), double(g.onder), 1e-12) << g.wat;
        EXPECT_NEAR(double(k.bovengrensx), double(g.boven), 1e-12) << g.wat;
        // With z = 0 the spread term drops out of both factors, so both R limits coincide with the
        // mean range of 2.
        if (g.alfa == 0.5L) {
            EXPECT_EQ(k.factoronder, 1) << g.wat;
            EXPECT_EQ(k.ondergrensr, k.gembereik) << g.wat;
            EXPECT_EQ(k.bovengrensr, k.gembereik) << g.wat;
        }
        // A limit beyond mean +- 5 s widens the range past it.
        if (g.gemiddelde == 10) {
            // The upper limit is 10 + 3.09 = 13.09, while the data's own mean + 5 s ends at 3 + 5
            // = 8.
            EXPECT_GT(k.ymax, k.bovengrensx) << g.wat;
        }
    }
}

TEST(XbarChart, WhichCasesBecomeSamplesAndInWhatOrder)
{
    // v0 orders; v1 and v2 are the observations.
    Data d(3, {
                  {{5, 1, 3}},                       // record 1
                  {{1, 2, 6}},                       // record 2
                  {{std::nullopt, 9, 9}},            // no order value: skipped
                  {{4, 7, std::nullopt}},            // one observation missing: dropped whole
                  {{2, 100, 200}, false},            // not selected
                  {{3, 3, 3}},                       // record 6
              });
    txkaart k;
    k.ordevariabele = d.vars[0];
    k.waarnemingen = {d.vars[1], d.vars[2]};
    ASSERT_EQ(k.lees(d.set), tkaartlezing::goed);
    ASSERT_EQ(k.laatste, 2);
    std::vector<long double> nummers, gemiddelden;
    for (int i = 0; i <= k.laatste; ++i) {
        nummers.push_back(k.steekproeven[std::size_t(i)].nummer);
        gemiddelden.push_back(k.steekproeven[std::size_t(i)].gemiddelde);
    }
    EXPECT_EQ(nummers, (std::vector<long double>{1, 3, 5})) << "sorted by the order value";
    // The means move along with their order values: 1 belongs to (2, 6), 3 to (3, 3) and 5 to (1,
    // 3).
    EXPECT_EQ(gemiddelden, (std::vector<long double>{4, 3, 2}));
    EXPECT_EQ(k.xmin, 1);
    EXPECT_EQ(k.xmax, 5);

    // By record number the numbers are positions in the whole data set.
    txkaart r;
    // Without an order variable a sample is numbered by its record. Records 4 (incomplete) and 5
    // (not selected) leave a gap, so the numbers run 1, 2, 3, 6.
    r.waarnemingen = {d.vars[1], d.vars[2]};
    ASSERT_EQ(r.lees(d.set), tkaartlezing::goed);
    ASSERT_EQ(r.laatste, 3) << "the case without an order value counts now";
    std::vector<long double> records;
    for (int i = 0; i <= r.laatste; ++i) records.push_back(r.steekproeven[std::size_t(i)].nummer);
    EXPECT_EQ(records, (std::vector<long double>{1, 2, 3, 6}));
}

TEST(XbarChart, DataThatGiveNoChartAreRefused)
{
    std::vector<Rij> ruim(3, Rij{std::vector<Waarde>(26, 1.0L)});
    // The first observation differs per row, so the sample means differ and only the number of
    // variables can cause the refusal.
    for (std::size_t i = 0; i < ruim.size(); ++i) ruim[i].waarden[0] = static_cast<long double>(i);
    struct Geval {
        const char* wat;
        int variabelen;
        std::vector<Rij> rijen;
        tkaartlezing verwacht;
    };
    // In the first case the third row is incomplete and is dropped, leaving two samples. In the
    // rounding case each mean is 0.15 on paper, but the sums can differ in their last bits, so a
    // test for a variance of exactly 0 would not be enough.
    const Geval gevallen[] = {
        {"two samples", 2, {{{1, 3}}, {{2, 6}}, {{3, std::nullopt}}}, tkaartlezing::teweinig},
        {"equal means that are not 0 or 1", 2, {{{1, 3}}, {{2, 2}}, {{0, 4}}}, tkaartlezing::variantie},
        {"equal means of 0", 2, {{{-1, 1}}, {{0, 0}}, {{2, -2}}}, tkaartlezing::variantie},
        {"equal means but for rounding", 2, {{{0.1L, 0.2L}}, {{0.3L, 0}}, {{0.15L, 0.15L}}}, tkaartlezing::variantie},
        {"26 observation variables", 26, ruim, tkaartlezing::groepsgrootte},
        {"one observation variable", 1, {{{1}}, {{2}}, {{3}}}, tkaartlezing::groepsgrootte},
    };
    for (const Geval& g : gevallen) {
        Data d(g.variabelen, g.rijen);
        txkaart k;
        k.waarnemingen = d.vars;
        EXPECT_EQ(k.lees(d.set), g.verwacht) << g.wat;
    }
    EXPECT_EQ(kaartmelding(tkaartlezing::teweinig), "Not enough observations");
    EXPECT_EQ(kaartmelding(tkaartlezing::variantie), "Variance too small");
    EXPECT_EQ(kaartmelding(tkaartlezing::groepsgrootte), "Choose from 2 to 25 variables");
}

TEST(XbarChart, ControlChartFactors)
{
    // Sample sizes 2 and 25 are the ends of the range that lees accepts.
    EXPECT_EQ(kaartd2(2), 1.128L);
    EXPECT_EQ(kaartd3(2), 0.853L);
    EXPECT_EQ(kaartd2(25), 3.931L);
    EXPECT_EQ(kaartd3(25), 0.708L);
    // d2 grows with the sample size.
    for (int n = 3; n <= 25; ++n) EXPECT_GT(kaartd2(n), kaartd2(n - 1)) << n;
}

TEST(ConfidenceLevel, ANumberBetweenZeroAndOneIsTaken)
{
    EXPECT_EQ(betrouwbaarheden(), (QStringList{"0.95", "0.99", "0.999", "0.9999", "0.99999"}));
    struct Geval {
        const char* tekst;
        bool goed;
    };
    // A decimal comma is read like a point, and the bounds 0 and 1 themselves are refused.
    for (const Geval& g : {Geval{"0.99", true}, Geval{"0,9", true}, Geval{"1", false}, Geval{"0", false},
                           Geval{"-0.5", false}, Geval{"abc", false}, Geval{"", false}}) {
        // Starting at -1 makes the check for a positive alfa prove that the call has written it.
        long double alfa = -1;
        QString reden;
        EXPECT_EQ(leesbetrouwbaarheid(QString::fromLatin1(g.tekst), alfa, reden), g.goed) << g.tekst;
        if (g.goed) {
            EXPECT_GT(alfa, 0) << g.tekst;
        } else {
            EXPECT_FALSE(reden.isEmpty()) << g.tekst;
        }
    }
}

// ---- p-chart and c-chart ----

tpkaart pkaart(Data& d, bool c, std::int32_t n)
{
    tpkaart k;
    k.telvariabele = d.vars[0];
    k.ckaart = c;
    k.geinspecteerd = n;
    // The chart type and the number inspected are set before reading, because the tests use the
    // limits straight after lees, with no separate calculation as for the x-bar chart.
    EXPECT_EQ(k.lees(d.set), tkaartlezing::goed);
    return k;
}

TEST(AttributeCharts, CountsMeansAndLimits)
{
    Data d(1, {{{2}}, {{4}}, {{3}}, {{1}}});
    tpkaart p = pkaart(d, false, 50);
    EXPECT_DOUBLE_EQ(double(p.gemtelling), 2.5);
    EXPECT_DOUBLE_EQ(double(p.gemfractie), 0.05);
    EXPECT_EQ(p.specc, p.gemtelling);
    EXPECT_EQ(p.specp, p.gemfractie);
    // The binomial standard deviation of a proportion, here 0.0308: the upper limit is 0.05 +
    // 0.0952 = 0.145, and the lower one would be -0.045.
    const long double sigma = std::sqrt(0.05L * 0.95L / 50);
    EXPECT_EQ(p.ondergrens, 0) << "0.05 - 3.09 sigma is clipped";
    EXPECT_NEAR(double(p.bovengrens), double(0.05L - z999 * sigma), 1e-12);

    tpkaart c = pkaart(d, true, 50);
    EXPECT_EQ(c.ondergrens, 0) << "2.5 - 3.09 * 1.58 is clipped";
    // A c-chart takes the square root of the mean count as its standard deviation, so the 50
    // inspected play no part: 2.5 + 3.09 * 1.58 = 7.39.
    EXPECT_NEAR(double(c.bovengrens), double(2.5L - z999 * std::sqrt(2.5L)), 1e-12);
    EXPECT_EQ(c.ymin, 0);
    EXPECT_GT(c.ymax, c.bovengrens);
    EXPECT_EQ(c.xmin, 1);
    EXPECT_EQ(c.xmax, 4);
}

TEST(AttributeCharts, WhichCasesCountAndHow)
{
    Data d(1, {{{2.5L}}, {{3.5L}}, {{std::nullopt}}, {{7}, false}, {{1}}});
    tpkaart k = pkaart(d, true, 100);
    // The missing and the unselected case drop out, which leaves 2.5, 3.5 and 1.
    ASSERT_EQ(k.laatste, 2);
    EXPECT_EQ(std::vector<std::int32_t>(k.tellingen.begin(), k.tellingen.begin() + 3), (std::vector<std::int32_t>{2, 4, 1}))
        << "halves go to the even neighbour";
    EXPECT_EQ(k.xmax, 5) << "the horizontal axis runs to the number of cases";
    EXPECT_GE(k.xas.maximum, 5);
    EXPECT_EQ(k.mintelling, 1);
    // The extremes are taken over the rounded counts that are kept: 3.5 counts as 4, and the
    // unselected 7 is left out.
    EXPECT_EQ(k.maxtelling, 4);
}

TEST(AttributeCharts, AxesStayWithinWhatCountsAndProportionsCanBe)
{
    // Nine of ten defective: the upper limit lies above 1.
    Data d(1, {{{9}}, {{9}}, {{8}}, {{7}}});
    tpkaart p = pkaart(d, false, 10);
    // The mean proportion is 8.25 / 10 = 0.825 and sigma 0.120, so the limit is about 1.196. The
    // limit itself is not clipped, only the range and the axis are.
    EXPECT_GT(p.bovengrens, 1);
    EXPECT_EQ(p.ymax, 1);
    EXPECT_LE(p.yas.maximum, 1);
    EXPECT_GE(p.yas.minimum, 0);
    Data laag(1, {{{0}}, {{1}}, {{0}}, {{0}}});
    for (bool c : {false, true}) {
        tpkaart k = pkaart(laag, c, 20);
        EXPECT_GE(k.ymin, 0) << c;
        EXPECT_GE(k.yas.minimum, 0) << c;
    }
}

TEST(AttributeCharts, TypedStandardsAndVariablesThatCanBeCharted)
{
    QString reden;
    // A standard for the c-chart has 0 as its lower bound; one for the p-chart must lie from 0 to
    // 1, and 1 itself is accepted.
    EXPECT_TRUE(tpkaart::standaardgeldig(true, 0, reden));
    EXPECT_FALSE(tpkaart::standaardgeldig(true, -0.5L, reden));
    EXPECT_FALSE(reden.isEmpty());
    EXPECT_TRUE(tpkaart::standaardgeldig(false, 1, reden));
    EXPECT_FALSE(tpkaart::standaardgeldig(false, 1.2L, reden));
    EXPECT_FALSE(tpkaart::standaardgeldig(false, -0.1L, reden));

    struct Geval {
        const char* wat;
        std::vector<long double> waarden;
        bool ckaart;
        std::int32_t n;
        bool mogelijk;
    };
    // For a p-chart the largest count must stay below n; a c-chart ignores n. Both need a maximum
    // of at least 1 and refuse a negative count, even when the maximum is fine.
    const Geval gevallen[] = {
        {"p: the maximum below n", {3, 10, 20}, false, 50, true},
        {"p: the maximum equal to n", {3, 10, 50}, false, 50, false},
        {"p: the maximum below 1", {0, 0, 0}, false, 50, false},
        {"c: counts up to 150 with the hidden n at 100", {3, 10, 150}, true, 100, true},
        {"c: the maximum below 1", {0, 0.4L}, true, 100, false},
        {"p: a negative count", {-5, 3, 4}, false, 100, false},
        {"c: a negative count", {-5, 3, 4}, true, 100, false},
    };
    for (const Geval& g : gevallen) {
        std::vector<Rij> rijen;
        for (long double w : g.waarden) rijen.push_back({{w}});
        Data d(1, rijen);
        // The check below is handed the variable and not the data set, so the variable is first
        // brought up to date with the rows just added.
        d.set.bijwerkenvariabele(*d.vars[0]);
        EXPECT_EQ(telvariabelemogelijk(g.ckaart, *d.vars[0], g.n), g.mogelijk) << g.wat;
    }
}

TEST(AttributeCharts, ASingleSampleStillDraws)
{
    // One sample gives a horizontal range from 1 to 1, the case where scaling by its width would
    // divide by zero.
    Data d(1, {{{3}}});
    tpkaart k = pkaart(d, true, 100);
    QImage beeld(400, 300, QImage::Format_RGB32);
    ASSERT_NO_THROW(k.teken(beeld, QFont()));
    int rood = 0, zwart = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            const QColor c = beeld.pixelColor(x, y);
            // Only pure red and pure black count; blended edge pixels do not. More than 600 red
            // pixels means that the three lines average over half of the 400-pixel width.
            rood += c == QColor(Qt::red);
            zwart += c == QColor(Qt::black);
        }
    EXPECT_GT(rood, 3 * 200) << "three limit lines";
    EXPECT_GT(zwart, 0);
}

} // namespace
