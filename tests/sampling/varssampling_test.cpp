// Dot piles: heights from the neighbours, the rising limit, the unlimited phase and squeezing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "sampling/varssampling.h"

using namespace pm;

namespace {

std::vector<tposition> opx(std::initializer_list<std::int32_t> xs)
{
    std::vector<tposition> v;
    for (std::int32_t x : xs) {
        tposition p;
        p.x = x;
        v.push_back(p);
    }
    return v;
}

std::vector<std::int32_t> hoogten(const std::vector<tposition>& v)
{
    std::vector<std::int32_t> h;
    for (const tposition& p : v)
        h.push_back(p.hoogte);
    return h;
}

// Owns its items through unique_ptr, so the addresses in lijst stay valid while items grows.
struct tlijst {
    std::vector<std::unique_ptr<tposition>> items;
    std::vector<tposition*> lijst;
    explicit tlijst(std::initializer_list<long double> waarden)
    {
        for (long double w : waarden) {
            items.push_back(std::make_unique<tposition>());
            items.back()->waarde = w;
            lijst.push_back(items.back().get());
        }
    }
    std::vector<std::int32_t> hoogten() const
    {
        std::vector<std::int32_t> h;
        for (const tposition* p : lijst)
            h.push_back(p->hoogte);
        return h;
    }
};

} // namespace

TEST(DotPiles, HeightsFromTheNeighbours)
{
    struct Case {
        const char* naam;
        std::vector<tposition> dots;
        std::int32_t r;
        std::vector<std::int32_t> verwacht;
    };
    Case cases[] = {
        {"three at one x", opx({50, 50, 50}), 4, {4, 12, 20}},
        {"four pixels apart: 4 + round(sqrt 48)", opx({50, 54}), 4, {4, 11}},
        {"two radii apart touch nothing", opx({50, 58}), 4, {4, 4}},
        // the last rests on the first (dx 5) at 10 + round(sqrt 375) = 29; then the third, 19 away
        // and standing at 22, sets 22 + round(sqrt 39) = 28: a later neighbour lowers it again
        {"a later, more distant neighbour lowers the height", opx({0, 40, 24, 5}), 10, {10, 10, 22, 28}},
        // sqrt(64 - 49) = 3.87 rounds to 4; the last first on the first, then on the second
        {"rounded roots", opx({10, 17, 16}), 4, {4, 8, 16}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.naam);
        // The room of 1000 is far above these piles, so the heights come out unscaled. The range
        // includes both ends, hence size - 1.
        stapeldots(200, 1000, 0, static_cast<std::int32_t>(c.dots.size()) - 1, c.dots, c.r);
        EXPECT_EQ(hoogten(c.dots), c.verwacht);
        for (const tposition& p : c.dots) {
            EXPECT_TRUE(p.geplaatst);
            // y counts downward from the top: height 12 on baseline 200 gives y 188.
            EXPECT_EQ(p.y, 200 - p.hoogte);
        }
    }
}

TEST(DotPiles, OnlyTheRangeIsStackedAndCounts)
{
    std::vector<tposition> dots = opx({50, 50, 50, 50});
    // Dot 0 is already placed at the same x. Were it to count, dot 1 would have to stand above 99;
    // instead dot 1 starts at the bottom with 4.
    dots[0].hoogte = 99;
    dots[0].geplaatst = true;
    dots[3].hoogte = 77;
    stapeldots(100, 1000, 1, 2, dots, 4);
    EXPECT_EQ(hoogten(dots), (std::vector<std::int32_t>{99, 4, 12, 77}));
}

TEST(DotPiles, APileHigherThanTheRoomIsSqueezed)
{
    // Five at one x need heights 4 .. 36 and end with the limit 40 (36 fitted, then + 4).
    std::vector<tposition> dots = opx({20, 20, 20, 20, 20});
    stapeldots(100, 20, 0, 4, dots, 4);
    // The factor is 20 / 40, so 4, 12, 20, 28, 36 become 2, 6, 10, 14, 18.
    EXPECT_EQ(hoogten(dots), (std::vector<std::int32_t>{2, 6, 10, 14, 18}));
    EXPECT_EQ(dots[4].y, 82);
    EXPECT_LE(dots[4].hoogte, 20);
}

TEST(DotPileList, PlacesByValueAndStacksEveryItemWithoutALimitAtZero)
{
    // x = round(v * 2 + 10): 2.25 -> 14.5 -> 14 and 2.75 -> 15.5 -> 16, halves to even.
    tlijst l({2.25L, 2.75L, 2.25L, 2.25L, 40});
    stapeldotslijst(l.lijst, 300, 1000, 2, 10, 0);
    EXPECT_EQ(l.lijst[0]->x, 14);
    EXPECT_EQ(l.lijst[1]->x, 16);
    EXPECT_EQ(l.lijst[4]->x, 90);
    // 0: 4; 1 (dx 2): 4 + round(sqrt 60) = 12; 2: on 0 at 12, then on 1 at 12 + 8 = 20;
    // 3: on 0 12, on 1 20, on 2 28: the largest height it reached
    EXPECT_EQ(l.hoogten(), (std::vector<std::int32_t>{4, 12, 20, 28, 4}));
    for (const tposition* p : l.lijst) {
        EXPECT_TRUE(p->geplaatst);
        EXPECT_EQ(p->y, 300 - p->hoogte);
    }
}

TEST(DotPileList, TheLimitedPhaseAndTheSqueeze)
{
    // n = 2 with three items at one value: rounds raise the limit to fit 4, 12, 20; the limit ends
    // at 24 > 12, so every height is scaled by 12 / 24.
    tlijst l({5, 5, 5});
    stapeldotslijst(l.lijst, 50, 12, 1, 0, 2);
    EXPECT_EQ(l.hoogten(), (std::vector<std::int32_t>{2, 6, 10}));
    // n larger than the list: n := count - 1, the same pile
    tlijst m({5, 5, 5});
    stapeldotslijst(m.lijst, 50, 1000, 1, 0, 10);
    EXPECT_EQ(m.hoogten(), (std::vector<std::int32_t>{4, 12, 20}));
    tlijst leeg({});
    // An empty list has to come back without an endless round or an access to item 0; nothing else
    // is checked.
    stapeldotslijst(leeg.lijst, 50, 1000, 1, 0, 3);
}

namespace {

// The piles as a scan over every dot computes them: the reference the neighbour lists must match.
namespace volledigescan {

std::int32_t wortel(std::int64_t x) { return static_cast<std::int32_t>(std::nearbyint(std::sqrt(static_cast<long double>(x)))); }

// Visits the dots in the order ieder gives them and adjusts h whenever a placed one is in the way.
// The order matters, because each test uses the h left by the one before. If h passes limiet, d
// stays unplaced and the result is false, so a later round with a higher limit can try again.
template <class Ieder> bool plaats(tposition& d, std::int32_t r, std::int32_t limiet, Ieder ieder)
{
    std::int32_t h = r;
    bool gelukt = true;
    ieder([&](const tposition& e) {
        // The callback cannot break out of ieder, so after a failure the remaining visits return
        // at once.
        if (!gelukt || &e == &d || !e.geplaatst)
            return;
        // Widened first, since the difference of two 32-bit values may not fit in 32 bits.
        const std::int64_t dx = static_cast<std::int64_t>(d.x) - e.x;
        // d meets e when their x differ by less than a diameter and the bottom of d, h - r, lies
        // under the centre of e. At exactly 2 * r they lie side by side. With r at 0 or below no
        // dot meets another, and h stays r.
        if (std::llabs(dx) < 2 * r && h - r < e.hoogte) {
            // Centres of touching dots are 2 * r apart, which gives the rise by Pythagoras: r = 4
            // and dx = 4 make round(sqrt(64 - 16)) = 7.
            h = e.hoogte + wortel(4LL * r * r - dx * dx);
            if (h > limiet)
                gelukt = false;
        }
    });
    if (gelukt) {
        d.hoogte = h;
        d.geplaatst = true;
    }
    return gelukt;
}

std::int32_t geschaald(std::int32_t h, std::int32_t ruimte, std::int32_t limiet)
{
    // Multiplied before dividing, and in long double, so the product cannot overflow 32 bits: 36 *
    // 20 / 40 = 18.
    return static_cast<std::int32_t>(std::nearbyint(static_cast<long double>(h) * ruimte / limiet));
}

void stapel(std::int32_t basislijn, std::int32_t hoogte, std::int32_t eerste, std::int32_t laatste,
            std::vector<tposition>& plekken, std::int32_t r)
{
    // Bounds outside the vector are pulled in. A range that is then empty or reversed leaves the
    // dots as they were, old heights included.
    eerste = std::max(eerste, 0);
    laatste = std::min<std::int32_t>(laatste, static_cast<std::int32_t>(plekken.size()) - 1);
    if (eerste > laatste)
        return;
    for (std::int32_t i = eerste; i <= laatste; ++i) {
        plekken[i].geplaatst = false;
        plekken[i].hoogte = 0;
        plekken[i].y = 0;
    }
    // Offers just the dots inside the range, so placed dots outside it give no support.
    const auto bereik = [&](auto doe) {
        for (std::int32_t j = eerste; j <= laatste; ++j)
            doe(plekken[j]);
    };
    std::int32_t limiet = 2 * r;
    // The limit also goes up after the round that succeeds, so it ends one step higher: the pile
    // of five fits at 36 and leaves 40. The squeeze below uses that value.
    for (bool mislukt = true; mislukt; limiet += std::max(r, 1)) {
        mislukt = false;
        for (std::int32_t i = eerste; i <= laatste; ++i)
            if (!plekken[i].geplaatst && !plaats(plekken[i], r, limiet, bereik))
                mislukt = true;
    }
    for (std::int32_t i = eerste; i <= laatste; ++i) {
        if (limiet > hoogte)
            plekken[i].hoogte = geschaald(plekken[i].hoogte, hoogte, limiet);
        plekken[i].y = basislijn - plekken[i].hoogte;
    }
}

// Stacks the second row on the first. While the first is being placed no dot of the second has a
// place, so it stands on its own; the second then meets both. Returns the greatest height, or 0
// when both rows are empty, and leaves y and any squeezing to others.
std::int32_t paar(std::vector<tposition>& eerste, std::vector<tposition>& tweede, std::int32_t r)
{
    for (auto* rij : {&eerste, &tweede})
        for (tposition& p : *rij) {
            p.geplaatst = false;
            p.hoogte = 0;
        }
    const auto beide = [&](auto doe) {
        for (auto* rij : {&eerste, &tweede})
            for (const tposition& e : *rij)
                doe(e);
    };
    std::int32_t hoogste = 0;
    for (auto* rij : {&eerste, &tweede}) {
        // The limit starts low again for the second row, so its dots go in round by round and not
        // all under the limit the first row reached.
        std::int32_t limiet = 2 * r;
        for (bool mislukt = true; mislukt; limiet += std::max(r, 1)) {
            mislukt = false;
            for (tposition& p : *rij)
                if (!p.geplaatst && !plaats(p, r, limiet, beide))
                    mislukt = true;
        }
        for (const tposition& p : *rij)
            hoogste = std::max(hoogste, p.hoogte);
    }
    return hoogste;
}

// Works in two phases. Items 0 to n, both included, go in rounds under a rising limit; items still
// unplaced follow in list order without a limit. n at 0 or below skips the first phase, and an n
// past the end becomes the last index.
void lijst(std::vector<tposition*>& lijst, std::int32_t basislijn, std::int32_t hoogte, long double schaal,
           long double offset, std::int32_t n)
{
    constexpr std::int32_t r = 4;
    const auto alle = [&](auto doe) {
        for (tposition* e : lijst)
            doe(*e);
    };
    for (tposition* p : lijst) {
        p->geplaatst = false;
        p->hoogte = 0;
        p->x = static_cast<std::int32_t>(std::nearbyint(p->waarde * schaal + offset));
    }
    const auto aantal = static_cast<std::int32_t>(lijst.size());
    std::int32_t limiet = 8;
    if (n > 0) {
        for (bool mislukt = true; mislukt; limiet += r) {
            mislukt = false;
            if (aantal <= n)
                n = aantal - 1;
            for (std::int32_t i = 0; i <= n; ++i)
                if (!lijst[i]->geplaatst && !plaats(*lijst[i], r, limiet, alle))
                    mislukt = true;
        }
    }
    // Item n has its place from the first phase and is passed over by the geplaatst test, as is
    // the second entry of an item listed twice.
    for (std::int32_t i = std::max(n, 0); i < aantal; ++i) {
        tposition& d = *lijst[i];
        if (d.geplaatst)
            continue;
        std::int32_t h = r;
        // With r = 4 a support always raises h: the smallest root is round(sqrt(64 - 49)) = 4,
        // while the test asks for h < e.hoogte + 4. So hoogste ends equal to h. A larger radius
        // can lower h, as the case with radius 10 above shows.
        std::int32_t hoogste = h;
        alle([&](const tposition& e) {
            if (&e == &d || !e.geplaatst)
                return;
            const std::int64_t dx = static_cast<std::int64_t>(d.x) - e.x;
            if (std::llabs(dx) < 2 * r && h - r < e.hoogte) {
                h = e.hoogte + wortel(4LL * r * r - dx * dx);
                hoogste = std::max(hoogste, h);
            }
        });
        d.hoogte = hoogste;
        d.geplaatst = true;
        // No extra step is added here, unlike in the rounds: a free pile of height 28 gives a
        // limit of 28.
        limiet = std::max(limiet, hoogste);
    }
    for (tposition* p : lijst) {
        if (limiet > hoogte)
            p->hoogte = geschaald(p->hoogte, hoogte, limiet);
        p->y = basislijn - p->hoogte;
    }
}

} // namespace volledigescan

struct tstand {
    std::int32_t x, y, hoogte;
    bool geplaatst;
    bool operator==(const tstand&) const = default;
};

std::vector<tstand> standen(const std::vector<tposition>& v)
{
    std::vector<tstand> s;
    for (const tposition& p : v)
        s.push_back({p.x, p.y, p.hoogte, p.geplaatst});
    return s;
}

// Random piles: narrow and wide spreads, radii from -1 to 9, dots outside the range already placed.
std::vector<tposition> willekeurig(std::mt19937& g, std::int32_t n, std::int32_t breedte)
{
    std::vector<tposition> v(static_cast<std::size_t>(n));
    std::uniform_int_distribution<std::int32_t> x(0, breedte), h(0, 50), munt(0, 3);
    for (tposition& p : v) {
        p.x = x(g);
        p.hoogte = h(g);
        p.geplaatst = munt(g) == 0;
        // The list comparison uses scale 3 and offset 0, which brings this back to x after
        // rounding.
        p.waarde = static_cast<long double>(p.x) / 3;
    }
    return v;
}

} // namespace

TEST(DotPiles, NeighbourListsGiveTheHeightsOfAFullScan)
{
    std::mt19937 g(20261228);
    std::uniform_int_distribution<std::int32_t> aantal(0, 160), breedte(0, 200), straal(-1, 9), hoogte(5, 800);
    for (int ronde = 0; ronde < 200; ++ronde) {
        SCOPED_TRACE(ronde);
        const std::int32_t n = aantal(g), r = straal(g), ruimte = hoogte(g);
        std::vector<tposition> a = willekeurig(g, n, breedte(g));
        // Bounds from -2 to n + 2 also give ranges that start before the first dot, end after the
        // last or run backwards.
        std::uniform_int_distribution<std::int32_t> grens(-2, n + 2);
        const std::int32_t eerste = grens(g), laatste = grens(g);
        std::vector<tposition> b = a;
        stapeldots(300, ruimte, eerste, laatste, a, r);
        volledigescan::stapel(300, ruimte, eerste, laatste, b, r);
        ASSERT_EQ(standen(a), standen(b));

        std::vector<tposition> t1 = willekeurig(g, aantal(g) / 2, breedte(g)), t2 = willekeurig(g, aantal(g) / 2, breedte(g));
        std::vector<tposition> u1 = t1, u2 = t2;
        // Both calls change their arguments in place, so the states can be compared after this
        // line and not before.
        ASSERT_EQ(stapeldotspaar(t1, t2, r), volledigescan::paar(u1, u2, r));
        ASSERT_EQ(standen(t1), standen(u1));
        ASSERT_EQ(standen(t2), standen(u2));

        // A list may hold one item twice; it never rests on itself.
        std::vector<tposition> c = willekeurig(g, n, breedte(g)), d = c;
        std::vector<tposition*> lc, ld;
        for (std::size_t i = 0; i < c.size(); ++i) {
            lc.push_back(&c[i]);
            ld.push_back(&d[i]);
        }
        if (n > 3) {
            lc.push_back(&c[1]);
            ld.push_back(&d[1]);
        }
        // -1 and 0 skip the limited phase; values above the count test the cut to the last index.
        std::uniform_int_distribution<std::int32_t> tot(-1, n + 3);
        const std::int32_t m = tot(g);
        stapeldotslijst(lc, 300, ruimte, 3, 0, m);
        volledigescan::lijst(ld, 300, ruimte, 3, 0, m);
        ASSERT_EQ(standen(c), standen(d));
    }
}

TEST(DotPiles, ATallPileOfRepeatedPlacesHasTheHeightsOfAFullScan)
{
    // a resample: 1,000 draws from 1,000 normal values, many on one pixel, far above the room
    std::mt19937 g(281226);
    std::normal_distribution<double> normaal(330, 100);
    std::vector<std::int32_t> xs(1000);
    for (std::int32_t& x : xs)
        x = static_cast<std::int32_t>(std::clamp(normaal(g), 0.0, 660.0));
    std::uniform_int_distribution<std::size_t> trek(0, xs.size() - 1);
    std::vector<tposition> a(1000);
    // Drawn with replacement, so one value can supply several dots at the same x.
    for (tposition& p : a)
        p.x = xs[trek(g)];
    std::vector<tposition> b = a;
    stapeldots(250, 220, 0, 999, a, 6);
    volledigescan::stapel(250, 220, 0, 999, b, 6);
    EXPECT_EQ(standen(a), standen(b));

    // two such piles of 500, the second resting on the first
    std::vector<tposition> a1(a.begin(), a.begin() + 500), a2(a.begin() + 500, a.end());
    std::vector<tposition> b1 = a1, b2 = a2;
    // The dots still carry heights and placed flags from the stacking above; both functions have
    // to clear them first.
    EXPECT_EQ(stapeldotspaar(a1, a2, 6), volledigescan::paar(b1, b2, 6));
    EXPECT_EQ(standen(a1), standen(b1));
    EXPECT_EQ(standen(a2), standen(b2));
}
