// The grid window's plain layout: cell sizes for the visible area, the cell a point falls in,
// the drawn cells, the shuffle, which commands a grid allows and the table's characteristics.
#include <QImage>
#include <gtest/gtest.h>

#include "core/tekenen.h"
#include "frekfixture.h"
#include "probability/rastertekening.h"
#include "testsupport.h"

namespace pm {
namespace {

TEST(Rastertekening, CellSizesForTheVisibleArea)
{
    struct geval {
        int kolommen, rijen, breedte, hoogte;
        int celb, celh, vlakb, vlakh;
        bool horizontaal, verticaal;
        int links, boven;
    };
    const geval gevallen[] = {
        {10, 17, 600, 400, 50, 22, 600, 400, false, false, 50, 13}, // 600 div 11 = 54, limited
        {30, 17, 400, 400, 20, 22, 620, 400, true, false, 10, 13},  // too narrow: 20 wide, scrolls
        {10, 30, 600, 400, 50, 20, 600, 620, false, true, 50, 10},  // too low: 20 high, scrolls
        {9, 9, 200, 200, 20, 20, 200, 200, true, true, 10, 10},     // exactly 20 shows both bars
        {1, 1, 1000, 1000, 50, 50, 1000, 1000, false, false, 475, 475},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.kolommen << " x " << g.rijen << " in " << g.breedte);
        const trasterafmetingen a = bepaalafmetingen(g.kolommen, g.rijen, g.breedte, g.hoogte);
        EXPECT_EQ(a.celbreedte, g.celb);
        EXPECT_EQ(a.celhoogte, g.celh);
        EXPECT_EQ(a.vlakbreedte, g.vlakb);
        EXPECT_EQ(a.vlakhoogte, g.vlakh);
        EXPECT_EQ(a.horizontaal, g.horizontaal);
        EXPECT_EQ(a.verticaal, g.verticaal);
        EXPECT_EQ(a.rasterlinks, g.links);
        EXPECT_EQ(a.rasterboven, g.boven);
    }
    const trasterafmetingen a = bepaalafmetingen(10, 17, 600, 400);
    EXPECT_EQ(celrechthoek(0, 0, a), QRect(QPoint(52, 15), QPoint(98, 33)));
    EXPECT_EQ(celrechthoek(9, 16, a), QRect(QPoint(502, 367), QPoint(548, 385)));
}

TEST(Rastertekening, PointsToCells)
{
    EXPECT_EQ(rasterindex(49, 50, 50), -1); // left of the grid
    EXPECT_EQ(rasterindex(50, 50, 50), 0);
    EXPECT_EQ(rasterindex(51, 50, 50), 0); // in the 2-pixel gap: still column 0
    EXPECT_EQ(rasterindex(100, 50, 50), 1);
    EXPECT_EQ(rasterindex(160, 50, 50), 2);
    EXPECT_EQ(rasterindex(1000, 50, 50), 19); // past the end as it comes; the grid cuts it off
}

TEST(Rastertekening, DrawsColoursMarksAndExcludedCells)
{
    // Column 0: Blue with a cross, Green with a circle; column 1: White, an excluded Blue.
    auto t = test::raster(2, 2, {celblauw | celkruis, celgroen | celcirkel, celwit, celblauw | celuitgesloten});
    const trasterafmetingen a = bepaalafmetingen(2, 2, 150, 150);
    QImage beeld = maakbitmap(a.vlakbreedte, a.vlakhoogte);
    tekenraster(beeld, *t, a);
    auto binnen = [&](int k, int r, int dx, int dy) {
        const QRect c = celrechthoek(k, r, a);
        return beeld.pixelColor(c.left() + dx, c.top() + dy);
    };
    EXPECT_EQ(binnen(0, 0, 1, 1), QColor(Qt::black)); // on the cross's diagonal
    EXPECT_EQ(binnen(0, 0, 20, 2), QColor(0, 255, 255));
    EXPECT_EQ(binnen(0, 1, 2, 2), QColor(0, 255, 0));
    EXPECT_EQ(binnen(1, 0, 5, 5), QColor(Qt::white));
    EXPECT_EQ(binnen(1, 1, 5, 5), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(binnen(1, 1, 1, 1), QColor(0xC0, 0xC0, 0xC0)); // no mark on an excluded cell
    EXPECT_EQ(binnen(0, 0, 0, 0), QColor(Qt::black));       // the frame
    EXPECT_EQ(beeld.pixelColor(celrechthoek(0, 0, a).left() - 1, 40), knopvlak()); // the gap
}

TEST(Rastertekening, SeededShuffleKeepsTheCodes)
{
    auto t = test::raster(17, 10, {});
    t->bewerkgebied(5, 2, 9, 16, celkruis);
    t->bewerkgebied(0, 0, 0, 13, celcirkel);
    t->bewerkgebied(0, 0, 3, 16, celgroen);
    const auto voor = t->cellen;
    t->tellen();
    const auto aantallen = t->codeaantallen;
    RandomGenerator g1(42), g2(42);
    schudraster(*t, g1);
    t->tellen();
    EXPECT_EQ(t->codeaantallen, aantallen);
    EXPECT_NE(t->cellen, voor);
    auto u = test::raster(17, 10, {});
    u->cellen = voor;
    schudraster(*u, g2);
    EXPECT_EQ(u->cellen, t->cellen);

    auto leeg = test::raster(0, 0, {});
    schudraster(*leeg, g1); // nothing to shuffle
    EXPECT_TRUE(leeg->cellen.empty());
}

TEST(Rastertekening, WhichCommandsAGridAllows)
{
    struct geval {
        const char* naam;
        std::vector<int> codes; // 2 x 2
        bool boom, tabel;
    };
    const geval gevallen[] = {
        {"one colour, no marks", {celblauw, celblauw, celblauw, celblauw}, false, false},
        {"one colour, all circled", {6, 6, 6, 6}, true, false},
        {"one colour, some circled", {6, 4, 4, 4}, true, false},
        {"two colours, some circled", {6, 8, 4, 4}, true, true},
        {"crosses and circles", {1, 2, 3, 0}, true, true},
        {"the fixture", {5, 4, 10, 11}, true, true},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto t = test::raster(2, 2, {g.codes[0], g.codes[1], g.codes[2], g.codes[3]});
        EXPECT_EQ(boomtoegestaan(*t), g.boom);
        EXPECT_EQ(kruistabeltoegestaan(*t), g.tabel);
    }
}

TEST(Rastertekening, TheTableStartsWithTheVaryingCharacteristics)
{
    auto t = test::vasteraster();
    using lijst = std::vector<std::pair<QString, std::int32_t>>;
    EXPECT_EQ(kruiskenmerken(*t), (lijst{{"Blue/Green/White", 1}, {"Circle/No circle", 2}, {"Cross/No cross", 3}}));
    t->groennaam.clear();
    EXPECT_EQ(kruiskenmerken(*t)[0].first, "Blue/White");
    t->groennaam = QStringLiteral("Green");
    t->witnaam.clear();
    EXPECT_EQ(kruiskenmerken(*t)[0].first, "Blue/Green");

    // One colour and every cell crossed: only the circle varies.
    auto u = test::raster(1, 3, {5, 7, 5});
    EXPECT_EQ(kruiskenmerken(*u), (lijst{{"Circle/No circle", 2}}));
}

} // namespace
} // namespace pm
