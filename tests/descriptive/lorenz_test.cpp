// The Lorenz curve of a group on its cell, and the spacings of the grid of cells.
#include <gtest/gtest.h>

#include "core/assen.h"
#include "descriptive/lorenz.h"

using namespace pm;

namespace {

TEST(Lorenz, CurvePointsOnACellFrom0To100)
{
    // A cell 100 wide and 100 high: x from 10 to 110, y from 210 (bottom) to 110 (top).
    const struct {
        const char* naam;
        std::vector<long double> waarden;
        std::vector<QPoint> punten;
    } gevallen[] = {
        {"equal values: the diagonal", {1, 1, 1, 1}, {{10, 210}, {35, 185}, {60, 160}, {85, 135}, {110, 110}}},
        {"all at the last case", {0, 0, 0, 10}, {{10, 210}, {35, 210}, {60, 210}, {85, 210}, {110, 110}}},
        {"one value", {7}, {{10, 210}, {110, 110}}},
        {"no values: only the axes", {}, {}},
        {"values adding up to 0: only the axes", {0, 0, 0}, {}},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(lorenzpunten(g.waarden, 10, 110, 110, 210), g.punten) << g.naam;
    }
}

TEST(Lorenz, ATitleMovesTheGridDownAndSeveralGroupsGetLabelRows)
{
    auto raster = [](std::int32_t titel, std::int32_t groepen, bool gesplitst) {
        t_assen a;
        lorenzraster(a, 600, 400, 10, 20, titel, groepen, gesplitst);
        a.zetcel(0);
        return a;
    };
    const t_assen zonder = raster(0, 1, false);
    const t_assen met = raster(30, 1, false);
    EXPECT_EQ(met.verticaal.boven, zonder.verticaal.boven + 30);
    EXPECT_EQ(met.horizontaal.links, zonder.horizontaal.links);
    EXPECT_EQ(zonder.horizontaal.links, 2 * 10 + 20);

    // One divided group keeps more room below; several groups a label row above their cells.
    EXPECT_EQ(raster(0, 1, false).plothoogte - raster(0, 1, true).plothoogte, 10);
    const t_assen vier = raster(30, 4, true);
    EXPECT_EQ(vier.aantalplots, 4);
    EXPECT_EQ(vier.bovenmarge, 10 + 30);
    EXPECT_EQ(vier.vertmarge, 20);
    EXPECT_EQ(vier.kolommen, 2);
    EXPECT_EQ(vier.verticaal.boven, 40 + 2 * 20);
}

} // namespace
