// Dot piles: heights from the neighbours, the rising limit, the unlimited phase and squeezing.
#include <gtest/gtest.h>

#include <memory>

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
        stapeldots(200, 1000, 0, static_cast<std::int32_t>(c.dots.size()) - 1, c.dots, c.r);
        EXPECT_EQ(hoogten(c.dots), c.verwacht);
        for (const tposition& p : c.dots) {
            EXPECT_TRUE(p.geplaatst);
            EXPECT_EQ(p.y, 200 - p.hoogte);
        }
    }
}

TEST(DotPiles, OnlyTheRangeIsStackedAndCounts)
{
    std::vector<tposition> dots = opx({50, 50, 50, 50});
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
    stapeldotslijst(leeg.lijst, 50, 1000, 1, 0, 3);
}
