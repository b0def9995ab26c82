#include <gtest/gtest.h>

#include <vector>

#include "descriptive/kruisopmaak.h"

namespace pm {
namespace {

TEST(CrossTableScreen, ANarrowTableStandsCentredAtTheTopBelowTheTitle)
{
    // Title 30 high; a titled table 200 × 100 with rows of 20, then an untitled one 160 × 60.
    const std::vector<tkruismaat> tabellen = {{200, 100, 20, true}, {160, 60, 20, false}};
    const tkruisscherm s = kruisscherm(30, tabellen, 3, 600, 500, 520);
    EXPECT_EQ(s.x0, 200); // (600 − 200) / 2: the widest table decides
    EXPECT_EQ(s.beeldbreedte, 600);
    EXPECT_FALSE(s.horbalk);
    EXPECT_FALSE(s.vertbalk);
    EXPECT_EQ(s.beeldhoogte, 500);
    EXPECT_EQ(s.tabely, (std::vector<std::int32_t>{30, 170})); // 30 + 100 + two rows for the title
    EXPECT_EQ(s.chiy, 230);
    EXPECT_EQ(s.chiregelhoogte, 20);
}

TEST(CrossTableScreen, ScrollBarsAndPictureSize)
{
    struct Case {
        const char* name;
        std::int32_t clientbreedte, clienthoogte;
        std::int32_t beeldbreedte, beeldhoogte;
        bool horbalk, vertbalk;
        std::int32_t x0;
    };
    // One table 300 × 200 with rows of 20 and two chi-square lines: 240 high in all.
    const Case cases[] = {
        {"room to spare", 500, 400, 500, 400, false, false, 100},
        {"exactly as wide: the bar shows", 300, 400, 300, 400, true, false, 0},
        {"too low", 500, 240, 500, 240, false, true, 100},
        {"just higher than the content: the outer height", 500, 300, 500, 310, false, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tkruisscherm s = kruisscherm(0, {{300, 200, 20, false}}, 2, c.clientbreedte, c.clienthoogte, 310);
        EXPECT_EQ(s.beeldbreedte, c.beeldbreedte);
        EXPECT_EQ(s.beeldhoogte, c.beeldhoogte);
        EXPECT_EQ(s.horbalk, c.horbalk);
        EXPECT_EQ(s.vertbalk, c.vertbalk);
        EXPECT_EQ(s.x0, c.x0);
    }
}

TEST(CrossTablePrint, ATableThatDoesNotFitStartsANewPage)
{
    // Pages 1000 high; the first table is taller than a page and still stays on page 0.
    const std::vector<tkruismaat> tabellen = {{0, 1200, 25, true}, {0, 300, 25, false}, {0, 600, 25, false},
                                               {0, 400, 25, false}};
    const tkruispaginas p = kruispaginas(tabellen, 3, 1000);
    EXPECT_EQ(p.tabellen, (std::vector<tpaginaplek>{{0, 0}, {1, 0}, {1, 300}, {2, 0}}));
    EXPECT_EQ(p.chiregels, (std::vector<tpaginaplek>{{2, 400}, {2, 425}, {2, 450}}));
}

TEST(CrossTablePrint, ChiSquareLinesDoNotRunOffThePage)
{
    const tkruispaginas p = kruispaginas({{0, 960, 25, false}}, 3, 1000);
    EXPECT_EQ(p.chiregels, (std::vector<tpaginaplek>{{0, 960}, {1, 0}, {1, 25}}));
}

TEST(BulkPrint, ATallerTableStartsANewPageAndAFreshPageKeepsItsTable)
{
    // h = 10: tables start 30 below the top and 30 below each other; the bottom limit is 980.
    const struct {
        const char* naam;
        std::vector<std::int32_t> hoogtes;
        std::vector<tpaginaplek> plekken;
    } gevallen[] = {
        {"fitting, too tall, taller than a page, then after it",
         {500, 300, 450, 2000, 100},
         {{0, 30}, {0, 560}, {1, 0}, {2, 0}, {3, 0}}},
        {"a first table taller than the first page stays on it", {2000, 100}, {{0, 30}, {1, 0}}},
        {"exactly down to the limit", {950, 10}, {{0, 30}, {1, 0}}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(bulkpaginas(g.hoogtes, 10, 1000), g.plekken);
    }
}

} // namespace
} // namespace pm
