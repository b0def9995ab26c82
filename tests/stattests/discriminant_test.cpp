// The two-group discriminant on fixture F against R (solve(W, m2 - m1), scaled), its scores
// with running counts, swapped groups and a singular W.
// Reference values: tests/stattests/reference/tweegroepen.R (output in tweegroepen.txt).
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "stattests/discriminant.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

// Runs berekendiscriminant on two small groups and checks the within-groups matrix, the weights,
// the scores and the texts made from them. The group variable and the bounds in a tgrenzen decide
// which cases belong to which group. The result r feeds scorecel and discriminantregels, so these
// are asked after the calculation. After a failure r must hold no scores and give a single message
// line.
void PrintTo(const QString& s, std::ostream* os);

namespace {

struct FixtureF {
    tsetup set;
    tvariabele* groep;
    std::vector<tvariabele*> vars;
    tvariabele* vast; // constant in both groups
    tgrenzen g;
    FixtureF()
    {
        groep = &voegvariabeletoe(set, "groep", soortInteger, 0);
        groep->indeling().labels.voegtoe(1, "een");
        groep->indeling().labels.voegtoe(2, "twee");
        vars.push_back(&voegvariabeletoe(set, "x1", soortInteger, 0));
        vars.push_back(&voegvariabeletoe(set, "x2", soortInteger, 0));
        vast = &voegvariabeletoe(set, "vast", soortInteger, 0);
        const int x1[] = {2, 3, 3, 4, 5, 6, 6, 7, 8};
        const int x2[] = {5, 4, 6, 5, 6, 8, 7, 9, 8};
        for (int i = 0; i < 9; ++i) {
            tpersoon& p = set.nieuwpersoon();
            zetgeheel(set, *groep, p, i < 4 ? 1 : 2);
            zetgeheel(set, *vars[0], p, x1[i]);
            zetgeheel(set, *vars[1], p, x2[i]);
            zetgeheel(set, *vast, p, 3);
            // The first case is deselected but still takes part: the test below expects nine
            // scores and a matrix divided by 9 - 2 = 7.
            p.geselecteerd = i == 0 ? 0 : 1;
        }
        tpersoon& mist = set.nieuwpersoon(); // no x2: no part
        zetgeheel(set, *groep, mist, 1);
        zetgeheel(set, *vars[0], mist, 50);
        labelgrenzen(*groep, true, g);
    }
};

} // namespace

TEST(Discriminant, FixtureFMatchesR)
{
    Separators punt('.', ',');
    FixtureF f;
    tdiscriminant r;
    ASSERT_TRUE(berekendiscriminant(f.set, *f.groep, f.vars, f.g, r));
    // Both groups together have a sum of squares of 2 + 5.2 = 7.2 for x1, and 7.2 / 7 = 1.0286.
    // Without the deselected case this would be 5.8667 / 6.
    EXPECT_NEAR(static_cast<double>(r.binnenmatrix[0][0]), 1.0285714286, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.binnenmatrix[0][1]), 0.5428571429, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.binnenmatrix[1][1]), 1.0285714286, 1e-9);
    // The mean differences 3.4 and 2.6 give weights in the ratio 14.6 to 5.8; divided by their sum
    // 20.4 they become 0.7157 and 0.2843.
    EXPECT_NEAR(static_cast<double>(r.gewichten[0]), 0.7156862745, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.gewichten[1]), 0.2843137255, 1e-9);
    ASSERT_EQ(r.scores.size(), 9u);
    // The case (2, 5) scores 2 * 0.7157 + 5 * 0.2843 = 2.8529; the case (8, 8) scores 8 because
    // the weights add up to 1.
    EXPECT_NEAR(static_cast<double>(r.scores.front().score), 2.852941176, 1e-8);
    EXPECT_NEAR(static_cast<double>(r.scores.back().score), 8, 1e-12);
    EXPECT_EQ(scorecel(r, 0, 0), "record");
    EXPECT_EQ(scorecel(r, 0, 9), "9");
    // Row 0 holds the headings, so row 9 is the last score, where the running counts have reached
    // the group sizes 4 and 5.
    EXPECT_EQ(scorecel(r, 2, 9), "4");
    EXPECT_EQ(scorecel(r, 3, 9), "5");
    const QStringList memo = discriminantregels(r, f.vars);
    ASSERT_EQ(memo.size(), 2);
    // Rounded to four decimals 0.71568 would read 0.7157, so this prefix needs a line with more
    // digits.
    EXPECT_TRUE(memo[0].startsWith("x1                     0.7156")) << memo[0].toStdString();
}

TEST(Discriminant, SwappedGroupsFlipTheWeights)
{
    FixtureF f;
    tdiscriminant heen, terug;
    ASSERT_TRUE(berekendiscriminant(f.set, *f.groep, f.vars, f.g, heen));
    // Codes 2 to 3 now form the first group and code 1 the second. Scaling by a signed sum would
    // cancel the minus sign, so this also guards the scaling.
    ASSERT_TRUE(berekendiscriminant(f.set, *f.groep, f.vars, tgrenzen{2, 3, 1, 1}, terug));
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(static_cast<double>(terug.gewichten[i]), -static_cast<double>(heen.gewichten[i]), 1e-12);
}

TEST(Discriminant, FailuresSayBerekeningenNietGelukt)
{
    FixtureF f;
    tdiscriminant r;
    // A constant predictor gives W a row and column of zeros, or alone a 1 x 1 zero matrix;
    // neither can be solved.
    const std::vector<std::vector<tvariabele*>> keuzes = {{f.vars[0], f.vast}, {f.vast}};
    for (const auto& keuze : keuzes) {
        EXPECT_FALSE(berekendiscriminant(f.set, *f.groep, keuze, f.g, r));
        EXPECT_EQ(discriminantregels(r, keuze), QStringList{"Berekeningen niet gelukt"});
        EXPECT_TRUE(r.scores.empty());
    }
    EXPECT_FALSE(berekendiscriminant(f.set, *f.groep, f.vars, tgrenzen{1, 2, 10, 20}, r)); // empty group
}

TEST(Discriminant, APredictorThatIsACombinationOfTheOthersSaysBerekeningenNietGelukt)
{
    // Decimal weights: the within-groups matrix is singular only up to rounding.
    tsetup set;
    tvariabele& groep = voegvariabeletoe(set, "groep", soortInteger, 0);
    groep.indeling().labels.voegtoe(1, "een");
    groep.indeling().labels.voegtoe(2, "twee");
    std::vector<tvariabele*> keuze = {&voegvariabeletoe(set, "x1", soortNumber, 2), &voegvariabeletoe(set, "x2", soortNumber, 2),
                                      &voegvariabeletoe(set, "som", soortNumber, 2)};
    const long double x1[] = {2.1L, 3.3L, 3.7L, 4.2L, 5.9L, 6.1L, 6.6L, 7.3L, 8.8L};
    const long double x2[] = {5.3L, 4.1L, 6.9L, 5.2L, 6.7L, 8.3L, 7.1L, 9.9L, 8.4L};
    for (int i = 0; i < 9; ++i) {
        tpersoon& p = set.nieuwpersoon();
        zetgeheel(set, groep, p, i < 4 ? 1 : 2);
        zetreeel(set, *keuze[0], p, x1[i]);
        zetreeel(set, *keuze[1], p, x2[i]);
        // With one decimal in x1 and x2 the sum fits in two decimals, for example 0.21 + 1.59 =
        // 1.80, so the dependence survives storage in som.
        zetreeel(set, *keuze[2], p, 0.1L * x1[i] + 0.3L * x2[i]);
    }
    tgrenzen g;
    labelgrenzen(groep, true, g);
    tdiscriminant r;
    EXPECT_FALSE(berekendiscriminant(set, groep, keuze, g, r));
    EXPECT_EQ(discriminantregels(r, keuze), QStringList{"Berekeningen niet gelukt"});
    EXPECT_TRUE(r.scores.empty());
    // Without som the same cases must succeed, which pins the refusal on the dependence; r is
    // reused after the failure.
    keuze.pop_back();
    EXPECT_TRUE(berekendiscriminant(set, groep, keuze, g, r)) << "the two that are not collinear";
}
