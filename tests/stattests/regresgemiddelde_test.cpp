// Regression to the mean: the model equations, a seeded run's statistics, orders, ranks and
// tables, the tie rules of the two tables and the result chart's geometry.
#include <gtest/gtest.h>

#include <QSize>
#include <algorithm>
#include <cmath>

#include "core/vars.h"
#include "platform/random.h"
#include "stattests/regresgemiddelde.h"

using namespace pm;

TEST(RegressionToTheMean, DefaultModelEquations)
{
    const tmodelteksten t = modelvergelijkingen({});
    ASSERT_TRUE(t.ok);
    // The correlation is the share of talent in the variance of a score, 100 / (100 + 225).
    EXPECT_NEAR(double(t.rho), 100.0 / 325.0, 1e-15);
    EXPECT_EQ(t.label20, "r = 0.3077");
    // A person at the mean is predicted at the mean: 55.3846 = (1 - 0.3077) * 80. Both scores have
    // the same spread, so the reverse equation has the same numbers.
    EXPECT_EQ(t.label26, "score2 = 0.3077 score1 + 55.3846");
    EXPECT_EQ(t.label27, "score1 = 0.3077 score2 + 55.3846");
    EXPECT_EQ(t.rho2, "{\\rho} {\\sup 2} = 0.0947");
}

TEST(RegressionToTheMean, ModelEquationsSignsAndRefusals)
{
    tgemiddeldemodel m;
    // The mean score becomes -100 + 10 = -90, so the constant is -90 * 0.6923 = -62.3077 and has
    // to appear as a subtraction, not as "+ -".
    m.mutalent = -100;
    m.mugeluk = 10;
    const tmodelteksten t = modelvergelijkingen(m);
    EXPECT_EQ(t.label26, "score2 = 0.3077 score1 - 62.3077");
    // Each standard deviation must be above 0: a zero in either one is refused, and so is a
    // negative value.
    for (auto [st, sl] : {std::pair{0.0L, 15.0L}, {10.0L, 0.0L}, {-1.0L, 15.0L}}) {
        m.sigmatalent = st;
        m.sigmageluk = sl;
        EXPECT_FALSE(modelvergelijkingen(m).ok);
    }
    // A negative slope gets its sign set apart by a space too, directly after the equals sign.
    EXPECT_EQ(scorevergelijking("score1", "score2", -0.25L, -1), "score1 = - 0.2500 score2 - 1.0000");
}

namespace {

// Sums over the persons in long double, the way R's lm and cor would see the dumped scores.
struct referentie { long double r, b21, a21, b12, a12; };
// Needs at least one person and some spread in both scores, as it divides by the count and by both
// sums of squares. b21 and a21 predict score 2 from score 1, b12 and a12 the reverse.
referentie kleinstekwadraten(const std::vector<tproefpersoon>& p)
{
    long double m1 = 0, m2 = 0;
    for (const auto& q : p) { m1 += q.score1; m2 += q.score2; }
    m1 /= p.size();
    m2 /= p.size();
    long double sxy = 0, sxx = 0, syy = 0;
    for (const auto& q : p) {
        sxy += (q.score1 - m1) * (q.score2 - m2);
        sxx += (q.score1 - m1) * (q.score1 - m1);
        syy += (q.score2 - m2) * (q.score2 - m2);
    }
    return {sxy / std::sqrt(sxx * syy), sxy / sxx, m2 - sxy / sxx * m1, sxy / syy, m1 - sxy / syy * m2};
}

} // namespace

TEST(RegressionToTheMean, SeededRun)
{
    // The R values below belong to this seed. A change in the number or order of the random draws
    // gives other persons and makes those values void.
    programRandom().seed(68);
    tregressienaarmidden s;
    ASSERT_TRUE(s.simuleer({}));
    ASSERT_EQ(s.personen.size(), 300u);
    for (const tproefpersoon& p : s.personen) {
        EXPECT_GE(p.talent, 0);
        EXPECT_GE(p.geluk1, 0);
        EXPECT_GE(p.geluk2, 0);
        // Exact equality holds because the score is the same long double sum as the one computed
        // here.
        EXPECT_EQ(p.score1, p.talent + p.geluk1);
        EXPECT_EQ(p.score2, p.talent + p.geluk2);
    }
    // The centred sums are a different route to the same numbers as the raw sums of the model.
    const referentie ref = kleinstekwadraten(s.personen);
    EXPECT_NEAR(double(s.r), double(ref.r), 1e-12);
    EXPECT_NEAR(double(s.b21), double(ref.b21), 1e-12);
    // An intercept is a mean less slope times mean, so with means near 80 an error in the slope is
    // magnified; hence the wider tolerance.
    EXPECT_NEAR(double(s.a21), double(ref.a21), 1e-9);
    EXPECT_NEAR(double(s.b12), double(ref.b12), 1e-12);
    EXPECT_NEAR(double(s.a12), double(ref.a12), 1e-9);
    // R 4 on the dumped scores of this seed: cor(s1, s2), lm(s2 ~ s1), lm(s1 ~ s2).
    EXPECT_NEAR(double(s.r), 0.217727089662136, 1e-12);
    EXPECT_NEAR(double(s.a21), 63.064608426362319, 1e-10);
    EXPECT_NEAR(double(s.b21), 0.211658699259427, 1e-12);
    EXPECT_NEAR(double(s.a12), 62.019865316945470, 1e-10);
    EXPECT_NEAR(double(s.b12), 0.223969464702417, 1e-12);
    EXPECT_GT(s.r, 0.1);
    EXPECT_TRUE(s.tekstscore2.startsWith(QStringLiteral("r = ")));
    EXPECT_TRUE(s.tekstscore2.contains(QStringLiteral("score2 = ")));
    EXPECT_TRUE(s.tekstscore1.contains(QStringLiteral("score1 = ")));

    for (std::int32_t k = 0; k < 5; ++k) {
        // A copy, since it is sorted by number further on while the ranks below still need the
        // original order.
        auto o = s.orders[k];
        EXPECT_TRUE(std::is_sorted(o.begin(), o.end(), [&](int a, int b) {
            return persoonwaarde(s.personen[a], k) < persoonwaarde(s.personen[b], k);
        })) << k;
        // Sorted by number, the order must read 0 to 299; a person who is missing or occurs twice
        // would break this.
        std::sort(o.begin(), o.end());
        for (int i = 0; i < 300; ++i) ASSERT_EQ(o[i], i) << "order " << k << " is no permutation";
    }
    for (int k = 0; k < 300; ++k) {
        // The ranks are the inverse of the orders: the person at place k has rank k, counted from
        // 0.
        EXPECT_EQ(s.rang1[s.orders[sleutelscore1][k]], k);
        EXPECT_EQ(s.rang2[s.orders[sleutelscore2][k]], k);
    }
    long double grootste = 0;
    for (const auto& p : s.personen) grootste = std::max({grootste, p.score1, p.score2});
    EXPECT_EQ(s.grootste, grootste);

    for (const tderdetabel* t : {&s.perscore1, &s.perscore2}) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ((*t)[i].aantal, 100);
            // Each person is counted as lower or higher, equal scores included, so the two add up
            // to the whole third.
            EXPECT_EQ((*t)[i].lager + (*t)[i].hoger, 100);
        }
        EXPECT_EQ((*t)[3].aantal, 300);
        EXPECT_EQ((*t)[3].lager + (*t)[3].hoger, 300);
    }
    // Regression to the mean: the lowest third by score 1 improves, the top third falls back.
    EXPECT_GT(s.perscore1[0].verschil, 0);
    EXPECT_LT(s.perscore1[2].verschil, 0);
    // The signs turn round against the table by score 1 because the difference is score 2 less
    // score 1 in both: those lowest on score 2 did better on score 1.
    EXPECT_LT(s.perscore2[0].verschil, 0);
    EXPECT_GT(s.perscore2[2].verschil, 0);
    long double m1 = 0;
    for (const auto& p : s.personen) m1 += p.score1;
    EXPECT_NEAR(double(s.perscore1[3].gem1), double(m1 / 300), 1e-12);
}

TEST(RegressionToTheMean, EqualScoresCountHigherByScore1AndLowerByScore2)
{
    // 299 persons of score 1 = 10 + i, score 2 = 5 + i, and one person of two equal scores that
    // sits at the top of both orders.
    tregressienaarmidden s;
    s.personen.resize(300);
    for (int i = 0; i < 299; ++i) s.personen[i] = {10.0L + i, 5.0L + i, 5.0L + i, 5, 0};
    s.personen[299] = {1000, 1000, 1000, 0, 0};
    // The persons are filled in by hand, so only the calculation runs and no random draw is
    // involved.
    s.bereken();
    // The top third holds persons 200 to 299. For 99 of them score 2 is 5 below score 1; the
    // person with 1000 twice is the one counted as higher.
    EXPECT_EQ(s.perscore1[2].hoger, 1);
    EXPECT_EQ(s.perscore1[2].lager, 99);
    // Seen from score 2, the same equal pair counts as lower, and the other 99 have a higher score
    // 1.
    EXPECT_EQ(s.perscore2[2].lager, 1);
    EXPECT_EQ(s.perscore2[2].hoger, 99);
    EXPECT_EQ(s.perscore1[0].hoger, 0);
}

TEST(RegressionToTheMean, ZeroSigmaKeepsThePersons)
{
    programRandom().seed(3);
    tregressienaarmidden s;
    ASSERT_TRUE(s.simuleer({}));
    // A copy of the persons, to compare with after the refused run.
    const auto voor = s.personen;
    const long double r = s.r;
    tgemiddeldemodel m;
    m.sigmageluk = 0;
    // A refused model must leave the previous run whole, statistics and persons alike.
    EXPECT_FALSE(s.simuleer(m));
    EXPECT_EQ(s.r, r);
    for (int i = 0; i < 300; ++i) EXPECT_EQ(s.personen[i].score1, voor[i].score1);
}

TEST(RegressionToTheMean, SortHandlesTiesAndParts)
{
    std::vector<tproefpersoon> p(9);
    const long double w[] = {3, 1, 3, 3, 0, 2, 3, 1, 3};
    for (int i = 0; i < 9; ++i) p[i].talent = w[i];
    std::vector<std::int32_t> o = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Both bounds are included: places 2 to 6 hold talents 3, 3, 0, 2, 3 and become 0, 2, 3, 3, 3.
    // A sort of the whole list would bring person 4, with talent 0, to the front.
    sorteerpersonen(p, sleuteltalent, 2, 6, o);
    EXPECT_EQ(o[0], 0);
    EXPECT_EQ(o[1], 1);
    EXPECT_EQ(o[7], 7);
    EXPECT_EQ(o[8], 8);
    // Only the talents are compared, so persons with equal talent may come in any order.
    for (int i = 2; i < 6; ++i) EXPECT_LE(p[o[i]].talent, p[o[i + 1]].talent);
}

TEST(RegressionToTheMeanChart, SlotGeometry)
{
    zetschermgrootte(QSize(1920, 1080));
    const std::int32_t breedte = resultaatbreedte(300, 1920);
    EXPECT_EQ(breedte, 28800);
    for (int j : {0, 1, 7, 150, 299}) {
        const tresultaatslot s = resultaatslot(j, 300, breedte);
        // Multiplying before dividing gives neighbouring slots a shared edge, also when the width
        // is no multiple of the count.
        EXPECT_EQ(s.x1, 28800 * j / 300);
        EXPECT_EQ(s.x2, 28800 * (j + 1) / 300);
        EXPECT_EQ(s.a, (2 * s.x1 + s.x2) / 3);
        EXPECT_EQ(s.b, (s.x1 + 2 * s.x2) / 3);
    }
    // Whole-number division throughout: the edges are 100 / 7 = 14 and 200 / 7 = 28, so a = 56 / 3
    // = 18 and b = 70 / 3 = 23.
    const tresultaatslot s = resultaatslot(1, 7, 100); // 14 .. 28
    EXPECT_EQ(s.a, 18);
    EXPECT_EQ(s.b, 23);
    EXPECT_NEAR(double(resultaatschaal(240, 100)), 2.0, 1e-15);
    // A highest score of 0 gives scale 0 instead of a division by zero.
    EXPECT_EQ(resultaatschaal(240, 0), 0);
    // Takes back the screen size set above, so that it does not carry over into later tests.
    zetschermgrootte(std::nullopt);
}

TEST(RegressionToTheMeanChart, ExposedSlots)
{
    struct geval { int links, rechts, eerste, laatste; };
    // 300 slots of 96 pixels over 28,800.
    for (const geval g : {geval{0, 1, 0, 0}, {0, 96, 0, 0}, {96, 97, 0, 1}, {97, 500, 1, 5}, {28700, 28800, 298, 299},
                          {28799, 40000, 299, 299}}) {
        // The right bound is exclusive: 0 to 96 touches slot 0 alone. An edge belongs to both
        // neighbours, so pixel 96 also brings in slot 0, and bounds beyond the chart stop at slot
        // 299.
        const auto [e, l] = resultaatslots(g.links, g.rechts, 300, 28800);
        EXPECT_EQ(e, g.eerste) << g.links;
        EXPECT_EQ(l, g.laatste) << g.links;
    }
    // An empty strip returns a first slot above the last, so a loop from first to last does
    // nothing.
    EXPECT_GT(resultaatslots(5, 5, 300, 28800).first, resultaatslots(5, 5, 300, 28800).second);
}
