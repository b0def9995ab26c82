// The alternative test without a window: the counts drawn, the largest probability and the
// vertical scale against R, the chart's pixels with fixed measures, and the decision table.
#include <QFont>
#include <gtest/gtest.h>

#include "core/vastemaat.h"
#include "resampling/alternatief.h"

using namespace pm;

namespace {

struct BereikGeval {
    std::int32_t n;
    long double p0, p1;
    std::int32_t onder, boven;
    long double maximum; // R: the largest dbinom at trunc(n p) and the count after it
};

// A 600 x 400 picture, the vertical axis at x 50, labels 12 high, n 14 wide.
tkaartmaten maten(int breedte = 600, bool gebied = true)
{
    tkaartmaten m;
    m.breedte = breedte;
    m.hoogte = 400;
    m.vertx = 50;
    m.labelhoogte = 12;
    m.nbreedte = 14;
    m.beslisgebied = gebied;
    return m;
}

const ttelbereik bereik50{2, 36}; // n 50, p0 0.3, p1 0.45

} // namespace

TEST(AlternativeModel, RangeAndLargestProbabilityFollowBothDistributions)
{
    const BereikGeval gevallen[] = {
        // trunc(15 -/+ 4 x 3.2404) = 2, 27 and trunc(22.5 -/+ 4 x 3.5178) = 8, 36; P(X = 15 | 0.3) wins
        {50, 0.3L, 0.45L, 2, 36, 0.1223468618L},
        {50, 0.45L, 0.3L, 2, 36, 0.1223468618L},
        // the defaults: 50 -/+ 20 and 60 -/+ 19.6; P(X = 60 | 0.6) is larger than P(X = 50 | 0.5)
        {100, 0.5L, 0.6L, 30, 79, 0.0812191450L},
        // n up to 20 shows every count
        {20, 0.3L, 0.45L, 0, 20, 0.1916389828L},
        {15, 0.5L, 0.6L, 0, 15, 0.2065976053L},
        // clamped to 0 .. n; trunc(n p) = 0 reads P(X = 0), trunc(n p) = n - 1 reads P(X = n)
        {30, 0.02L, 0.99L, 0, 30, 0.7397003734L},
        {30, 0.02L, 0.5L, 0, 25, 0.5454843194L},
    };
    for (const BereikGeval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "n " << g.n << " p0 " << static_cast<double>(g.p0) << " p1 "
                                        << static_cast<double>(g.p1));
        const ttelbereik r = bepaalgrenzen(g.n, g.p0, g.p1);
        EXPECT_EQ(r.ondergrens, g.onder);
        EXPECT_EQ(r.bovengrens, g.boven);
        EXPECT_NEAR(static_cast<double>(maximumbepalen(g.n, g.p0, g.p1)), static_cast<double>(g.maximum), 1e-9);
    }
}

TEST(AlternativeModel, VerticalScaleIsARoundRangeAboveTheLargestProbability)
{
    // 1.2 x 0.1223 = 0.1468 in steps of 0.02; 1.2 x 0.0812 = 0.0975 in steps of 0.02.
    const talternatiefgrenzen a = maakallegrenzen(50, 0.3L, 0.45L);
    EXPECT_EQ(a.bereik.ondergrens, 2);
    EXPECT_EQ(a.bereik.bovengrens, 36);
    EXPECT_EQ(a.intervallen, 8);
    EXPECT_NEAR(static_cast<double>(a.vertmaximum), 0.16, 1e-12);
    const talternatiefgrenzen b = maakallegrenzen(100, 0.5L, 0.6L);
    EXPECT_EQ(b.intervallen, 5);
    EXPECT_NEAR(static_cast<double>(b.vertmaximum), 0.1, 1e-12);
}

TEST(AlternativeModel, TheAxisSnapsToWholeBarsOfAtLeastThreePixels)
{
    // 536 pixels for 35 counts: 15 each, so the axis ends at 50 + 35 x 15 = 575.
    const tkaart wijd = kaartgeometrie(maten(), bereik50, 0, 0.16L);
    EXPECT_EQ(wijd.staafbreedte, 15);
    EXPECT_EQ(wijd.links, 50);
    EXPECT_EQ(wijd.rechts, 575);
    EXPECT_EQ(wijd.boven, 10);
    EXPECT_EQ(wijd.onder, 400 - 6 * 12);
    for (std::int32_t k = 2; k <= 36; ++k)
        EXPECT_EQ(wijd.pixel(k + 0.5L), 15 * k + 35) << "the slot of " << k << " ends on whole pixels";
    EXPECT_EQ(wijd.ypixel(0), wijd.onder);
    EXPECT_EQ(wijd.ypixel(0.16L), wijd.boven);
    EXPECT_EQ(wijd.ypixel(0.08L), (wijd.boven + wijd.onder) / 2);

    // 56 pixels for 35 counts is 1 each: the axis keeps its length, 1.6 pixels a count.
    const tkaart smal = kaartgeometrie(maten(120), bereik50, 0, 0.16L);
    EXPECT_EQ(smal.staafbreedte, 1);
    EXPECT_EQ(smal.rechts, 120 - 14);
    EXPECT_DOUBLE_EQ(static_cast<double>(smal.ax), 1.6);

    // Without the decision region the plot leaves 3 label heights under the axis.
    EXPECT_EQ(kaartgeometrie(maten(600, false), bereik50, 0, 0.16L).onder, 400 - 3 * 12);

    // The inverse mapping gives each count back from its pixel, and from every pixel of its slot.
    for (const tkaart& k : {wijd, smal})
        for (std::int32_t t = 2; t <= 36; ++t)
            EXPECT_EQ(k.telling(k.pixel(t)), t);
    EXPECT_EQ(wijd.telling(15 * 25 + 35 - 1), 25);
    EXPECT_EQ(wijd.telling(15 * 24 + 35 + 1), 25);
}

TEST(AlternativeModel, LabelsFollowTheStepTheLastCountAndSmallRanges)
{
    const auto gelabeld = [](std::int32_t n, ttelbereik r) {
        const tkaart k = kaartgeometrie(maten(), r, 0, 0.2L);
        std::vector<std::int32_t> uit;
        const std::vector<tteltick> strepen = telstrepen(n, r, k);
        EXPECT_EQ(static_cast<std::int32_t>(strepen.size()), r.aantal()) << "a tick for every count";
        for (const tteltick& s : strepen) {
            EXPECT_EQ(s.x, k.pixel(s.k));
            if (s.label)
                uit.push_back(s.k);
        }
        return uit;
    };
    EXPECT_EQ(gelabeld(50, bereik50), (std::vector<std::int32_t>{5, 10, 15, 20, 25, 30, 35, 36}));
    std::vector<std::int32_t> alle;
    for (std::int32_t k = 0; k <= 15; ++k)
        alle.push_back(k);
    EXPECT_EQ(gelabeld(15, {0, 15}), alle) << "16 counts: fewer than 20, every count is labelled";
    EXPECT_EQ(gelabeld(20, {0, 20}), (std::vector<std::int32_t>{0, 5, 10, 15, 20}))
        << "21 counts: the step, up to n - 5, and the last count";
    EXPECT_EQ(tellabelstap(49), 5);
    EXPECT_EQ(tellabelstap(50), 10);
    EXPECT_EQ(tellabelstap(199), 10);
    EXPECT_EQ(tellabelstap(200), 25);
    EXPECT_EQ(tellabelstap(500), 50);
}

TEST(AlternativeModel, BarPairsShareEachSlotAndColourTheErrors)
{
    const tkaart k = kaartgeometrie(maten(), bereik50, 0, 0.16L);
    const std::vector<tstaafpaar> met = staafparen(50, 0.3L, 0.45L, 20, bereik50, k, true);
    ASSERT_EQ(met.size(), 35u);

    // Count 2's slot runs from the axis' left end, 50, to 65: null bar 50..56, alternative 57..63.
    EXPECT_EQ(met[0].nul.left(), 50);
    EXPECT_EQ(met[0].nul.right(), 56);
    EXPECT_EQ(met[0].alt.left(), 57);
    EXPECT_EQ(met[0].alt.right(), 63);
    // Count 15: P(X = 15 | 0.3) = 0.1223469 and P(X = 15 | 0.45) = 0.0115671 (R), down to one
    // pixel above the axis.
    const tstaafpaar& vijftien = met[13];
    EXPECT_EQ(vijftien.k, 15);
    EXPECT_EQ(vijftien.nul.left(), 15 * 14 + 35);
    EXPECT_EQ(vijftien.nul.top(), k.ypixel(0.1223468618L));
    EXPECT_EQ(vijftien.alt.top(), k.ypixel(0.0115670990L));
    EXPECT_EQ(vijftien.nul.bottom(), k.onder - 1);
    EXPECT_EQ(vijftien.alt.bottom(), k.onder - 1);
    EXPECT_TRUE(vijftien.nulzichtbaar);
    // Far in the tails the bars do not rise above the axis and are not drawn.
    EXPECT_FALSE(met.back().nulzichtbaar) << "P(X = 36 | 0.3) is 1e-9";
    EXPECT_FALSE(met.front().altzichtbaar) << "P(X = 2 | 0.45) is far below a pixel";

    // p1 > p0: X >= 20 rejects; the null bars there are the Type I error, the alternative bars
    // below 20 the Type II error.
    for (const tstaafpaar& s : met) {
        EXPECT_EQ(s.nulkleur, s.k >= 20 ? kleurrood : alternatiefblauw) << s.k;
        EXPECT_EQ(s.altkleur, s.k < 20 ? kleuroranje : kleurolijf) << s.k;
    }
    // Turned round, X < 20 rejects.
    for (const tstaafpaar& s : staafparen(50, 0.45L, 0.3L, 20, bereik50, k, true)) {
        EXPECT_EQ(s.nulkleur, s.k < 20 ? kleurrood : alternatiefblauw) << s.k;
        EXPECT_EQ(s.altkleur, s.k >= 20 ? kleuroranje : kleurolijf) << s.k;
    }
    // Without "Errors" all blue and olive, in the same places.
    const std::vector<tstaafpaar> zonder = staafparen(50, 0.3L, 0.45L, 20, bereik50, k, false);
    for (std::size_t i = 0; i < zonder.size(); ++i) {
        EXPECT_EQ(zonder[i].nulkleur, alternatiefblauw);
        EXPECT_EQ(zonder[i].altkleur, kleurolijf);
        EXPECT_EQ(zonder[i].nul, met[i].nul);
    }
    // The bars of a distribution add up to nearly the whole plot's worth of probability.
    long double som = 0;
    for (std::int32_t t = 0; t <= 50; ++t)
        som += bovenstaart(50, 0.3L, t) - bovenstaart(50, 0.3L, t + 1);
    EXPECT_NEAR(static_cast<double>(som), 1.0, 1e-12);
}

TEST(AlternativeModel, RegionsAndArrowsFollowTheOrderOfTheProbabilities)
{
    const tkaart k = kaartgeometrie(maten(), bereik50, 0, 0.16L);
    const int g = k.pixel(20);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    const test::VasteMaat maat; // 8 pixels a character
    struct Geval {
        long double p0, p1;
        bool linksverwerp, rechtsverwerp;
    };
    for (const Geval& c : {Geval{0.3L, 0.45L, false, true}, Geval{0.45L, 0.3L, true, false},
                           Geval{0.3L, 0.3L, true, true}}) {
        SCOPED_TRACE(testing::Message() << "p0 " << static_cast<double>(c.p0) << " p1 " << static_cast<double>(c.p1));
        const std::array<tbeslisgebied, 2> r = beslisgebieden(c.p0, c.p1, g, k, 12, font, maat);
        EXPECT_EQ(r[0].verwerp, c.linksverwerp);
        EXPECT_EQ(r[1].verwerp, c.rechtsverwerp);
        for (const tbeslisgebied& b : r) {
            EXPECT_EQ(b.kleur, b.verwerp ? kleurrood : kleuroranje);
            EXPECT_EQ(b.tekst1, b.verwerp ? "p   reject" : "p  accept");
            EXPECT_EQ(b.tekst2, b.verwerp ? "Reject region" : "Accept region");
        }
    }
    const std::array<tbeslisgebied, 2> r = beslisgebieden(0.3L, 0.45L, g, k, 12, font, maat);
    EXPECT_EQ(r[0].van, k.links);
    EXPECT_EQ(r[0].tot, g);
    EXPECT_EQ(r[1].van, g);
    EXPECT_EQ(r[1].tot, k.rechts);
    // Texts centred in their region: "p  accept" is 9 characters, "Accept region" 13.
    const int midden = (k.links + g) / 2;
    EXPECT_EQ(r[0].tekst1plek, QPoint(midden - 9 * 8 / 2, k.onder + 36));
    EXPECT_EQ(r[0].nulplek, QPoint(midden - 36 + 8, k.onder + 36 + 5)) << "the subscript 0 after the p";
    EXPECT_EQ(r[0].tekst2plek, QPoint(midden - 13 * 8 / 2, k.onder + 48));
    // The arrows: the head at the outer end, 5 pixels wide and high, a shaft of rows -1..+1 to the line.
    const int y = k.onder + 30;
    EXPECT_EQ(r[0].pijl, QPolygon({{k.links, y}, {k.links + 5, y - 5}, {k.links + 5, y - 1}, {g, y - 1}, {g, y + 1},
                                   {k.links + 5, y + 1}, {k.links + 5, y + 5}}));
    EXPECT_EQ(r[1].pijl, QPolygon({{k.rechts, y}, {k.rechts - 5, y - 5}, {k.rechts - 5, y - 1}, {g, y - 1},
                                   {g, y + 1}, {k.rechts - 5, y + 1}, {k.rechts - 5, y + 5}}));
}

TEST(AlternativeModel, DecisionTableHoldsTheFourProbabilities)
{
    struct Geval {
        std::int32_t n;
        long double p0, p1;
        std::int32_t L;
        const char *okp0, *fout1, *fout2, *okp1;
    };
    // R: pbinom(19, 50, 0.3) = 0.9151974, pbinom(19, 50, 0.45) = 0.1973679,
    // 1 - pbinom(57, 100, 0.5) = 0.0666053, pbinom(57, 100, 0.6) = 0.3032601.
    const Geval gevallen[] = {
        {50, 0.3L, 0.45L, 20, "0.91520", "0.08480", "0.19737", "0.80263"},
        {50, 0.45L, 0.3L, 20, "0.80263", "0.19737", "0.08480", "0.91520"},
        {100, 0.5L, 0.6L, 58, "0.93339", "0.06661", "0.30326", "0.69674"},
        // p0 = p1 decides as p1 < p0: X < L rejects
        {50, 0.3L, 0.3L, 20, "0.08480", "0.91520", "0.08480", "0.91520"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "p0 " << static_cast<double>(g.p0) << " p1 " << static_cast<double>(g.p1));
        const tbeslistabel t = beslistabel(g.n, g.p0, g.p1, g.L);
        EXPECT_EQ(besliscel(1, 1, t).waarde, g.okp0);
        EXPECT_EQ(besliscel(2, 1, t).waarde, g.fout1);
        EXPECT_EQ(besliscel(1, 2, t).waarde, g.fout2);
        EXPECT_EQ(besliscel(2, 2, t).waarde, g.okp1);
    }
    const tbeslistabel t = beslistabel(50, 0.3L, 0.45L, 20);
    struct Cel {
        int c, r;
        const char *kop, *index;
        bool gevuld;
        TColor kleur;
    };
    for (const Cel& c : {Cel{1, 0, "Decision p", "0", false, 0}, Cel{2, 0, "Decision p", "1", false, 0},
                         Cel{0, 1, "Reality p", "0", false, 0}, Cel{0, 2, "Reality p", "1", false, 0},
                         Cel{1, 1, "OK", "", true, kleurlimoen}, Cel{2, 1, "Type I error", "", true, kleurrood},
                         Cel{1, 2, "Type II error", "", true, kleuroranje}, Cel{2, 2, "OK", "", true, kleurlimoen}}) {
        const tbesliscel b = besliscel(c.c, c.r, t);
        EXPECT_EQ(b.kop, c.kop) << c.c << "," << c.r;
        EXPECT_EQ(b.index, c.index) << c.c << "," << c.r;
        EXPECT_EQ(b.gevuld, c.gevuld) << c.c << "," << c.r;
        if (c.gevuld) {
            EXPECT_EQ(b.vulling, c.kleur) << c.c << "," << c.r;
        }
        EXPECT_FALSE(b.diagonaal);
    }
    EXPECT_TRUE(besliscel(0, 0, t).diagonaal);
    EXPECT_TRUE(besliscel(0, 0, t).kop.isEmpty());
}

TEST(AlternativeModel, ALineOutsideTheRangeMovesToItsMiddle)
{
    EXPECT_EQ(beslissingsgrensbinnen(40, bereik50), 19);
    EXPECT_EQ(beslissingsgrensbinnen(1, bereik50), 19);
    EXPECT_EQ(beslissingsgrensbinnen(2, bereik50), 2);
    EXPECT_EQ(beslissingsgrensbinnen(36, bereik50), 36);
    EXPECT_EQ(beslissingsgrensbinnen(58, {30, 79}), 58);
}
