// The decision pages of the Bayes window as plain computations, against a transcription of
// the model in the test's own double arithmetic and the figures of the first-run values.
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include <QImage>
#include <QPainter>

#include "core/vars.h"
#include "probability/bayesbeslis.h"
#include "probability/bayesbeslistekening.h"

namespace pm {
namespace {

// The normal density in plain double. Only the squared difference of x and mu enters, so the
// callers may pass the sample mean in either place; sd must not be zero.
double dichtheid(double x, double mu, double sd)
{
    const double z = (x - mu) / sd;
    return std::exp(-z * z / 2) / (sd * std::sqrt(2 * M_PI));
}

// The one-sided table as written down: posterior on 301 points, loss -a mu^2.
std::vector<double> tabel1(double m, double n, double sigma, double a)
{
    // The prior's rate is l = 1 / m and the grid step h = 0.3 / 200 = 0.0015. Sample means run
    // over 201 points to 0.3, while the integral over the true mean runs over 301 points to 0.45,
    // so that the posterior of the largest sample mean keeps part of its right tail.
    const double l = 1 / m, se = sigma / std::sqrt(n), h = 0.3 / 200;
    std::vector<double> e;
    for (int i = 0; i <= 200; ++i) {
        // s gathers the unnormalised posterior and v the loss weighted by it; both sums start
        // again for the next sample mean.
        double s = 0, v = 0;
        for (int j = 0; j <= 300; ++j) {
            const double p = l * std::exp(-l * j * h) * dichtheid(j * h, i * h, se);
            s += p;
            v += -a * (j * h) * (j * h) * p;
        }
        // s / 200 * 0.3 is the area under the unnormalised posterior and the last factor is the
        // step of the loss integral. The two steps are equal and cancel, so the entry is v / s
        // apart from rounding.
        e.push_back(v / (s / 200 * 0.3) * 0.3 / 200);
    }
    return e;
}

// The two-sided table: 401 points from -0.6 to 0.6.
std::vector<double> tabel2(double m1, double m2, double n, double sigma, double aL, double aR)
{
    // The weights make the two exponentials meet at zero: wL / m1 and wR / m2 are both 1 / (m1 +
    // m2), about 5.56 for means 0.1 and 0.08.
    const double se = sigma / std::sqrt(n), wR = m2 / (m1 + m2), wL = m1 / (m1 + m2);
    std::vector<double> e;
    for (int i = 0; i <= 200; ++i) {
        // Entry 0 belongs to sample mean -0.3, entry 100 to 0 and entry 200 to 0.3.
        const double x = -0.3 + i * 0.003;
        double s = 0, v = 0;
        for (int k = -100; k <= 300; ++k) {
            // k = -100 gives -0.6, k = 100 gives exactly 0 and k = 300 gives 0.6, so the grid
            // reaches 0.3 beyond the outermost sample means on both sides.
            const double mu = (k - 100) * 0.003;
            const double prior = mu < 0 ? wL / m1 * std::exp(mu / m1) : wR / m2 * std::exp(-mu / m2);
            const double p = prior * dichtheid(mu, x, se);
            s += p;
            // The loss is linear on the left and quadratic on the right, and not positive on
            // either side: for mu < 0 the term aL * mu is already negative. Zero itself falls to
            // the right branch and adds nothing.
            v += (mu < 0 ? aL * mu : -aR * mu * mu) * p;
        }
        e.push_back(v / (s / 200 * 0.6) * 0.6 / 200);
    }
    return e;
}

// Compares within a relative 1e-9; the extra 1e-15 keeps the tolerance above zero where the
// expected loss is 0. The loop follows the size of e, so verwacht must be at least as long. A
// failing ASSERT leaves this helper only, and the calling test goes on.
void zelfde(const tverliestabel& e, const std::vector<double>& verwacht)
{
    for (std::size_t i = 0; i < e.size(); ++i)
        ASSERT_NEAR(static_cast<double>(e[i]), verwacht[i], 1e-9 * std::abs(verwacht[i]) + 1e-15) << i;
}

TEST(BayesBeslis, FirstRunValues)
{
    // A default model carries the first-run values, which are the arguments of tabel1 below: mean
    // 0.1, n = 6, sigma 0.1 and a = 500.
    const tbeslismodel m;
    const tverliestabel e = verwachteverliezen(m);
    zelfde(e, tabel1(0.1, 6, 0.1, 500));
    EXPECT_NEAR(static_cast<double>(e[0]), -0.594843, 5e-7);
    EXPECT_NEAR(static_cast<double>(e[100]), -9.727130, 5e-7);
    EXPECT_NEAR(static_cast<double>(e[200]), -40.970890, 5e-7);

    const tbeslispost post = posteriorbeslis(m, 0.05L);
    // The running sum of the loss over the posterior for sample mean 0.05. Its last entry is the
    // expected loss of exactly that mean, without reading between table entries.
    const tverliestabel c = cumulatiefverlies(post, m.a);
    EXPECT_NEAR(static_cast<double>(c[200]), -1.623494, 5e-7);
    // The marker's place in table steps: 0.05 / 0.0015 = 33.33, a third of the way from entry 33
    // to entry 34.
    const long double u = 0.05L / beslisstap;
    EXPECT_NEAR(static_cast<double>(u), 33.333333, 1e-6);
    // Read linearly between two entries, the marker gives -1.623669 against -1.623494 for the
    // cumulative loss at 0.05 itself. The tolerance of 5e-7 is narrow enough to tell the two
    // apart.
    const long double marker = verliesbij(e, u);
    EXPECT_NEAR(static_cast<double>(marker), -1.623669, 5e-7);
    EXPECT_GT(marker, e[34]);
    // The expected loss falls as the sample mean grows, so entry 33 lies above the marker and
    // entry 34 below it.
    EXPECT_LT(marker, e[33]);

    // The search starts at the prior's own peak, lambda = 1 / 0.1 = 10, so the result is the
    // highest point of prior and posterior together.
    long double piek = m.lambda();
    for (long double p : post)
        piek = std::max(piek, p);
    EXPECT_NEAR(static_cast<double>(piek), 12.2435, 5e-5);
    // With se = 0.1 / sqrt(6), about 0.0408, the likelihood's 0.4 / se is about 9.8 and stays
    // below the peak. The peak 12.2435 therefore decides, and the axis ends at the whole number
    // 12.
    EXPECT_EQ(beslistop(piek, m.se()), 12);
}

TEST(BayesBeslis, TableFollowsTheParameters)
{
    struct Geval {
        double m, n, sigma, a;
    };
    // The first case changes only the prior mean, the second the other three parameters, and the
    // third all four, so a parameter left at its default inside the computation would show.
    for (const Geval& g : {Geval{0.2, 6, 0.1, 500}, Geval{0.1, 20, 0.05, 100}, Geval{1, 1, 0.3, 2}}) {
        tbeslismodel m;
        m.m = g.m;
        m.n = g.n;
        m.sigma = g.sigma;
        m.a = g.a;
        zelfde(verwachteverliezen(m), tabel1(g.m, g.n, g.sigma, g.a));
    }
}

TEST(BayesBeslis, VerticalScaleAndMarkerEnds)
{
    // sigma = 100, n = 1: the likelihood's peak is tiny; the prior's peak 10 sets the top.
    tbeslismodel m;
    m.sigma = 100;
    m.n = 1;
    long double piek = m.lambda();
    for (long double p : posteriorbeslis(m, 0.05L))
        piek = std::max(piek, p);
    // Such a flat likelihood hardly changes the prior, so the posterior's peak stays close to 10
    // and the limit leaves it little room above that.
    EXPECT_LT(piek, 10.1L);
    EXPECT_EQ(beslistop(piek, m.se()), 10);
    // A narrow likelihood sets it: 0.4 / se.
    EXPECT_EQ(beslistop(3, 0.01L), 40);

    // With minus the index as value, a reading between entries is simply minus the position, which
    // makes the expected results below exact.
    tverliestabel e{};
    for (std::size_t i = 0; i < e.size(); ++i)
        e[i] = -static_cast<long double>(i);
    // Position 200 is the last entry: there is no entry 201 to interpolate towards, so the value
    // must come from entry 200 alone.
    EXPECT_EQ(verliesbij(e, 200), -200);
    // The same end reached by a division, 0.3 / 0.0015, must give the last entry exactly as well.
    EXPECT_EQ(verliesbij(e, 0.3L / beslisstap), -200);
    // A quarter of the way from -10 to -11. The fraction 0.25 is exact in binary, so equality may
    // be demanded.
    EXPECT_EQ(verliesbij(e, 10.25L), -10.25L);
}

TEST(BayesTweezijdig, FirstRunValues)
{
    const ttweezijdigmodel m;
    const tverliestabel e = verwachteverliezen2(m);
    zelfde(e, tabel2(0.1, 0.08, 6, 0.1, 50, 500));
    EXPECT_NEAR(static_cast<double>(e[100]), -0.973641, 5e-7);

    // The boundaries are the sample means where the expected loss crosses minus the closing costs
    // C. The left one lies between the entries for -0.117 and -0.114, the right one between those
    // for 0.111 and 0.114.
    const tgrenzen g = kritiekegrenzen(e, m.C, m.se());
    EXPECT_TRUE(g.gezocht);
    EXPECT_NEAR(static_cast<double>(g.grenslinks), -0.116386, 5e-7);
    EXPECT_NEAR(static_cast<double>(g.grensrechts), 0.111904, 5e-7);
    // The alphas are normal tail areas under a true mean of 0: -0.116386 / 0.040825 is about
    // -2.85, which leaves 0.00218 below it. The right boundary works the same way with the area
    // above it.
    EXPECT_NEAR(static_cast<double>(g.alfalinks), 0.002180, 5e-7);
    EXPECT_NEAR(static_cast<double>(g.alfarechts), 0.003062, 5e-7);
    EXPECT_EQ(conclusie(g, 0.05L), QStringLiteral("The null hypothesis is not rejected."));

    const tverliestabel c = cumulatiefverlies2(m, posteriorbeslis2(m, 0.05L));
    EXPECT_NEAR(static_cast<double>(c[200]), -1.39334, 5e-6);
}

TEST(BayesTweezijdig, BoundariesByClosureCosts)
{
    // Marks a boundary that a case leaves uncompared. The constant is copied unchanged into the
    // table, so the exact comparison in the loop recognises it.
    constexpr long double nietgetoetst = -1e9L;
    ttweezijdigmodel m;
    const tverliestabel e = verwachteverliezen2(m);
    struct Geval {
        const char* naam;
        long double C;
        bool gezocht;
        long double links, rechts; // ongedefinieerd: none
        long double xgem;
        bool verworpen;
    };
    // At sample mean 0 the expected loss is about -0.97. With C = 0.5 it is already below -C
    // there, so no boundaries are searched and the hypothesis is rejected even at 0. With C = 14.1
    // the left crossing lies in the very first table interval, which catches a search that stops
    // one entry early.
    const Geval gevallen[] = {
        {"C = 3", 3, true, -0.073440L, 0.085739L, 0.1L, true},
        {"C = 3, inside", 3, true, -0.073440L, 0.085739L, 0.0L, false},
        {"C = 3, left of the left boundary", 3, true, -0.073440L, 0.085739L, -0.08L, true},
        {"closing cheaper even at 0", 0.5L, false, ongedefinieerd, ongedefinieerd, 0.0L, true},
        {"left crossing at k = 0", 14.1L, true, -0.298667L, nietgetoetst, -0.2L, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tgrenzen r = kritiekegrenzen(e, g.C, m.se());
        EXPECT_EQ(r.gezocht, g.gezocht);
        // Both sides go through the same checks: skipped, undefined, or compared to six decimals.
        for (auto [uit, verwacht] : {std::pair{r.grenslinks, g.links}, std::pair{r.grensrechts, g.rechts}}) {
            if (verwacht == nietgetoetst)
                continue;
            if (verwacht == ongedefinieerd) {
                // The undefined mark is handed back as a constant and not computed, so it is
                // compared exactly.
                EXPECT_EQ(uit, ongedefinieerd);
            } else {
                EXPECT_NEAR(static_cast<double>(uit), static_cast<double>(verwacht), 5e-7);
            }
        }
        EXPECT_EQ(nulhypotheseverworpen(r, g.xgem), g.verworpen);
    }
    const tgrenzen drie = kritiekegrenzen(e, 3, m.se());
    // At C = 3 the boundaries lie closer to 0 and the tails grow: -0.073440 / 0.040825 is about
    // -1.80, which leaves 0.036 on the left.
    EXPECT_NEAR(static_cast<double>(drie.alfalinks), 0.03602, 5e-6);
    EXPECT_NEAR(static_cast<double>(drie.alfarechts), 0.01786, 5e-6);
    // The crossing at k = 0 lies between E_0 and E_1.
    EXPECT_NEAR(static_cast<double>(e[0]), -14.166667, 5e-7);
    // The crossing at -14.1 is (14.166667 - 14.1) / 0.15 = 0.444 of a step past entry 0, so the
    // boundary is -0.3 + 0.444 * 0.003 = -0.298667.
    EXPECT_NEAR(static_cast<double>(e[1]), -14.016667, 5e-7);
}

TEST(BayesTweezijdig, NoLinearLossLeft)
{
    // With aL = 0 a negative true mean costs nothing. The loss then does not sink to -C on the
    // left, and only the right side has a crossing.
    ttweezijdigmodel m;
    m.aL = 0;
    const tverliestabel e = verwachteverliezen2(m);
    zelfde(e, tabel2(0.1, 0.08, 6, 0.1, 0, 500));
    const tgrenzen g = kritiekegrenzen(e, m.C, m.se());
    EXPECT_EQ(g.grenslinks, ongedefinieerd);
    EXPECT_EQ(g.alfalinks, ongedefinieerd);
    EXPECT_NEAR(static_cast<double>(g.grensrechts), 0.112, 5e-4);
    EXPECT_NEAR(static_cast<double>(g.alfarechts), 0.00305, 5e-6);
    // Without a left boundary there is no left rejection region.
    EXPECT_EQ(conclusie(g, 0.05L), QStringLiteral("The null hypothesis is not rejected."));
    // Even a sample mean almost at the left end of the table does not reject; comparing it with
    // the undefined mark as if that were a number could.
    EXPECT_EQ(conclusie(g, -0.29L), QStringLiteral("The null hypothesis is not rejected."));
    // The right boundary near 0.112 works without a left one, and 0.2 lies beyond it.
    EXPECT_EQ(conclusie(g, 0.2L), QStringLiteral("The null hypothesis is rejected."));
}

TEST(BayesTweezijdig, SymmetricPrior)
{
    ttweezijdigmodel m;
    m.m2 = 0.1L;
    // With both means 0.1 the height at zero is 1 / (0.1 + 0.1) = 5, and the two halves mirror
    // each other.
    EXPECT_NEAR(static_cast<double>(m.prior(0)), 5, 1e-15);
    EXPECT_NEAR(static_cast<double>(m.prior(-0.04L)), static_cast<double>(m.prior(0.04L)), 1e-15);
    // A value just below zero takes the left branch while its exponential is still practically 1,
    // so this compares the two branches at the point where they meet.
    EXPECT_NEAR(static_cast<double>(m.prior(-1e-30L)), 5, 1e-12);
    // Unequal means still meet at 1 / (m1 + m2).
    m.m2 = 0.08L;
    EXPECT_NEAR(static_cast<double>(m.prior(0)), 1 / 0.18, 1e-12);
    EXPECT_NEAR(static_cast<double>(m.prior(-1e-30L)), 1 / 0.18, 1e-12);
}

// Fixed text measures, so the expected pixel positions do not depend on the fonts of the machine
// the test runs on.
class Maat : public ttekstmaat {
public:
    int breedte(const QFont&, const QString& t) const override { return 7 * static_cast<int>(t.size()); }
    int hoogte(const QFont&) const override { return 13; }
    int leading(const QFont&) const override { return 0; }
    int ascent(const QFont&) const override { return 10; }
};

// The legend's red line starts at W - legend width - 5 text heights, on both pages: "Likelihood"
// is 70 wide in the test's measure, the text height 13.
TEST(BayesBeslisTekening, TheLegendStandsFiveTextHeightsLeftOfItsWidth)
{
    const int W = 600, H = 400;
    // The middle of the red line 4 text heights long, whatever its pen adds at its ends.
    const auto roodmidden = [](const QImage& beeld, int y) {
        // Scans one row for pure red and takes the middle between the first and last hit. A row
        // without red yields -1, far from the expected place.
        int eerste = -1, laatste = -1;
        for (int x = 0; x < beeld.width(); ++x)
            if (beeld.pixelColor(x, y) == QColor(255, 0, 0)) {
                if (eerste < 0)
                    eerste = x;
                laatste = x;
            }
        return (eerste + laatste) / 2;
    };
    for (bool tweezijdig : {false, true}) {
        SCOPED_TRACE(tweezijdig ? "two-sided" : "one-sided");
        // The image is declared before its painter and so outlives it.
        QImage beeld(W, H, QImage::Format_RGB32);
        beeld.fill(Qt::white);
        QPainter p(&beeld);
        t_assen assen;
        tverdeling likelihood;
        tbeslisinvoer in;
        const Maat maat;
        if (tweezijdig) {
            const ttweezijdigmodel m;
            tekenbeslis2(p, W, H, 13, m, in, verwachteverliezen2(m), assen, likelihood, QFont(), maat);
        } else {
            const tbeslismodel m;
            tekenbeslis(p, W, H, 13, m, in, verwachteverliezen(m), assen, likelihood, QFont(), maat);
        }
        // Ends the painting before the pixels are read. The row examined is 13 / 2 = 6, and the
        // middle is expected at 600 - 70 - 65 + 26 = 491: the line's start plus half of its 52
        // pixels.
        p.end();
        // Within the pen's pixel: a legend 6 text heights in would stand 13 further left.
        EXPECT_NEAR(roodmidden(beeld, 13 / 2), W - 70 - 5 * 13 + 2 * 13, 1);
    }
}

} // namespace
} // namespace pm
