// Spearman's rho and Kendall's tau on fixture E against R, the fast pair count against the
// plain double loop, and the memo's lines.
// Reference values: tests/stattests/reference/tweegroepen.R (output in tweegroepen.txt).
// Intended difference: with ties rho stays 1 - 6 D** / (n^3 - n) on the average ranks, where
// R's cor(method = "spearman") takes the Pearson correlation of the ranks (0.9257 here).
#include <gtest/gtest.h>

#include <QStringList>
#include <random>
#include <vector>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "stattests/rangcorrelatie.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

void PrintTo(const QString& s, std::ostream* os);

namespace {

using Paren = std::vector<std::pair<long double, long double>>;

// Pairs the two lists by position. y must be at least as long as x, since only the length of x is
// looked at.
Paren maak(const std::vector<int>& x, const std::vector<int>& y)
{
    Paren p;
    for (std::size_t i = 0; i < x.size(); ++i)
        p.emplace_back(x[i], y[i]);
    return p;
}

// The plain definition as a yardstick for telparen: each pair of observations is visited once, in
// quadratic time.
tparentelling dubbelelus(const Paren& p)
{
    tparentelling t;
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = i + 1; j < p.size(); ++j) {
            // A tie in either variable counts as neither concordant nor discordant.
            if (p[i].first == p[j].first || p[i].second == p[j].second)
                continue;
            // Ties are gone by now, so two "smaller than" tests settle it: (1, 2) and (3, 5)
            // agree, (1, 2) and (3, 1) do not.
            const bool gelijk = (p[i].first < p[j].first) == (p[i].second < p[j].second);
            ++(gelijk ? t.concordant : t.discordant);
        }
    return t;
}

} // namespace

TEST(Rangcorrelatie, FixtureEThroughTheDataSet)
{
    Separators punt('.', ',');
    tsetup set;
    tvariabele& x = voegvariabeletoe(set, "x", soortInteger, 0);
    tvariabele& y = voegvariabeletoe(set, "y", soortNumber, 1);
    const int xs[] = {1, 2, 2, 3, 4, 5, 5, 5, 6, 7};
    const int ys[] = {2, 1, 3, 3, 5, 4, 6, 6, 8, 7};
    for (int i = 0; i < 10; ++i) {
        tpersoon& p = set.nieuwpersoon();
        zetgeheel(set, x, p, xs[i]);
        zetreeel(set, y, p, ys[i]);
        // Cases 0, 3, 6 and 9 are unselected, yet the expected count below is still 10.
        p.geselecteerd = i % 3 == 0 ? 0 : 1; // unselected cases take part
    }
    zetgeheel(set, x, set.nieuwpersoon(), 99); // missing y: no part

    const trangcorrelatie r = rangcorrelatie(set, x, y);
    EXPECT_EQ(r.aantalparen, 10);
    // Of the 45 pairs 37 are concordant and 3 discordant. Four are tied in x and two in y, so tau
    // = 34 / sqrt(41 * 43) = 0.80975.
    EXPECT_NEAR(static_cast<double>(r.tau), 0.809753364, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.tau / r.sdtau), 3.123197023, 1e-8); // cor.test's z
    const QStringList l = rhotauregels(r, "Kendall's tau and Spearman's rho", "x", "y");
    ASSERT_EQ(l.size(), 17);
    EXPECT_EQ(l[2], "The number of pairs is 10");
    EXPECT_EQ(l[4], "The variables are   x and y");
    // The squared differences of the average ranks add up to 12, and 1 - 6 * 12 / 990 = 0.9273.
    EXPECT_EQ(l[6], "Spearman's rho is  0.9273");
    EXPECT_EQ(l[8], "The test statistic D** is  12.0");
    // Ties lower the expectation: 990 / 6 = 165, less (30 + 12) / 12 = 3.5 for the tied runs in x
    // and y.
    EXPECT_EQ(l[9], "Under the hypothesis of no difference, the expectation is 161.500");
    EXPECT_EQ(l[10], "The standard deviation is 53.831");
    EXPECT_EQ(l[12], "Kendall's tau is 0.810");
    EXPECT_EQ(l[16], "The standard deviation is 0.259");
}

TEST(Rangcorrelatie, WithoutTiesAndExtremes)
{
    const trangcorrelatie r = rangcorrelatie(maak({3, 1, 4, 5, 9, 2, 6}, {2, 1, 5, 3, 7, 4, 6}));
    // Without ties the counts are easy to follow: the squared rank differences sum to 10, so rho =
    // 1 - 60 / 336, and 18 concordant against 3 discordant pairs give tau = 15 / 21.
    EXPECT_NEAR(static_cast<double>(r.rho), 0.8214285714, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.tau), 0.7142857143, 1e-9);
    const trangcorrelatie op = rangcorrelatie(maak({1, 2, 3, 4}, {10, 20, 30, 40}));
    const trangcorrelatie neer = rangcorrelatie(maak({1, 2, 3, 4}, {40, 30, 20, 10}));
    EXPECT_DOUBLE_EQ(static_cast<double>(op.rho), 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(op.tau), 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(neer.rho), -1);
    EXPECT_DOUBLE_EQ(static_cast<double>(neer.tau), -1);
}

TEST(Rangcorrelatie, TooFewPairsOrAConstantShowDots)
{
    Separators punt('.', ',');
    // Two pairs, none at all, and a constant x: the number of pairs is still reported, but tau and
    // its deviation turn into dots.
    for (const Paren& p : {maak({1, 2}, {2, 1}), maak({}, {}), maak({5, 5, 5, 5}, {1, 2, 3, 4})}) {
        const QStringList l = rhotauregels(rangcorrelatie(p), "c", "a", "b");
        EXPECT_EQ(l[2], "The number of pairs is " + QString::number(p.size()));
        EXPECT_EQ(l[12], "Kendall's tau is ...");
        EXPECT_EQ(l[16], "The standard deviation is ...");
    }
    // A constant also leaves rho undefined, even with four pairs.
    const QStringList constant = rhotauregels(rangcorrelatie(maak({5, 5, 5, 5}, {1, 2, 3, 4})), "c", "a", "b");
    EXPECT_EQ(constant[6], "Spearman's rho is ...");
}

TEST(Rangcorrelatie, FastCountEqualsTheDoubleLoop)
{
    // A fixed seed repeats the same sets on each run, so the set number in a failure message can
    // be found again.
    std::mt19937 gen(64);
    for (int set = 0; set < 200; ++set) {
        const int n = 1 + static_cast<int>(gen() % 60);
        // A range of 1 makes all pairs tied, where both counts must be 0; n = 1 gives no pair at
        // all.
        const int bereik = 1 + static_cast<int>(gen() % 8); // few values: many ties
        Paren p;
        for (int i = 0; i < n; ++i)
            p.emplace_back(gen() % bereik, gen() % bereik);
        const tparentelling snel = telparen(p);
        const tparentelling traag = dubbelelus(p);
        ASSERT_EQ(snel.concordant, traag.concordant) << "set " << set;
        ASSERT_EQ(snel.discordant, traag.discordant) << "set " << set;
    }
}

TEST(Rangcorrelatie, LongTieRunsStayExact)
{
    // 3000 equal x values: t^3 - t passes the 32-bit range.
    Paren p;
    // 2999 equal x values and a single 2, with distinct y. The tie term is 2999^3 - 2999 =
    // 26973006000, still exact in a double.
    for (int i = 0; i < 3000; ++i)
        p.emplace_back(i < 2999 ? 1 : 2, i);
    const trangcorrelatie r = rangcorrelatie(p);
    EXPECT_DOUBLE_EQ(static_cast<double>(r.tiesx), 2999.0 * 2999 * 2999 - 2999);
    // Only the pairs with the last observation are untied in x, and these are concordant because
    // it also has the highest y.
    EXPECT_GT(r.tau, 0);
}
