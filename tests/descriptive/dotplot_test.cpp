// The dot plot's geometry: piling, panels, axis range, separators and their figures, hit tests
// and the box-plot overlay, with fixed text measures.
#include <gtest/gtest.h>

#include <cmath>

#include "core/vastemaat.h"
#include "core/vars.h"
#include "descriptive/dotplot.h"

using namespace pm;

namespace {

std::vector<tdotitem> dots(std::initializer_list<std::int32_t> xs)
{
    std::vector<tdotitem> d;
    for (std::int32_t x : xs) d.push_back({x, 0, 0, 0, 0});
    return d;
}

std::vector<std::int32_t> hoogten(const std::vector<tdotitem>& d)
{
    std::vector<std::int32_t> h;
    for (const tdotitem& i : d) h.push_back(i.ploth);
    return h;
}

TEST(DotStapeling, PilesAsTheCirclesTouch)
{
    struct Geval {
        const char* naam;
        std::int32_t straal;
        std::vector<std::int32_t> xs;
        std::vector<std::int32_t> hoogte;
        std::int32_t maxhoogte;
    } gevallen[] = {
        {"six pixels apart: rests on the first", 5, {0, 6}, {5, 13}, 13},
        {"ten pixels apart: both on the base row", 5, {0, 10}, {5, 5}, 5},
        {"further apart", 5, {0, 40}, {5, 5}, 5},
        {"one column of ten equal values", 5, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, {5, 15, 25, 35, 45, 55, 65, 75, 85, 95}, 95},
        // The third rests on both: lifted over the first it is not tested against it again.
        {"a dot between two on the base row", 5, {0, 10, 5}, {5, 5, 14}, 14},
        // 50000 + Round(sqrt(4 r r - dx dx)) with 4 r r = 10^10, past 32 bits.
        {"a radius of 50,000", 50000, {0, 60000}, {50000, 130000}, 130000},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::vector<tdotitem> d;
        for (std::int32_t x : g.xs) d.push_back({x, 0, 0, 0, 0});
        EXPECT_EQ(stapeldots(d, g.straal, false, false), g.maxhoogte);
        EXPECT_EQ(hoogten(d), g.hoogte);
        for (const tdotitem& i : d) EXPECT_EQ(i.geplaatst, 1);
    }
}

TEST(DotStapeling, LowerPlacesFillFirstAndTheScanAllowsOverlaps)
{
    // The third dot (x 3) would rest on the first at 5 + 10 = 15, but the second took that place
    // in the same pass, so it rests on the second at 25; the fourth (x 20) stays on the base row.
    std::vector<tdotitem> d = dots({0, 0, 3, 20});
    EXPECT_EQ(stapeldots(d, 5, false, false), 25);
    EXPECT_EQ(hoogten(d), (std::vector<std::int32_t>{5, 15, 25, 5}));
    // The third dot (x 4), lifted over the first to 14, is not lifted over the second (x 9 at
    // 9), whose top is no higher than its bottom: the two overlap.
    std::vector<tdotitem> e = dots({0, 9, 4, 1});
    stapeldots(e, 5, false, false);
    EXPECT_EQ(hoogten(e), (std::vector<std::int32_t>{5, 9, 14, 24}));
    EXPECT_LT(std::hypot(9 - 4, 9 - 14), 10);
}

TEST(DotStapeling, GroupsPileApartOnlyInThePerGroupLayout)
{
    std::vector<tdotitem> d = {{10, 0, 0, 0, 0}, {10, 0, 0, 1, 0}, {10, 0, 0, 0, 1}};
    stapeldots(d, 5, true, false); // one division: klasse2 does not count
    EXPECT_EQ(hoogten(d), (std::vector<std::int32_t>{5, 5, 15}));
    stapeldots(d, 5, true, true);
    EXPECT_EQ(hoogten(d), (std::vector<std::int32_t>{5, 5, 5}));
    stapeldots(d, 5, false, true);
    EXPECT_EQ(hoogten(d), (std::vector<std::int32_t>{5, 15, 25}));
}

TEST(DotStapeling, ATallPileShrinksToThePlotHeight)
{
    // 13-pixel lines leave 200 - 65 = 135 pixels for the pile.
    EXPECT_EQ(dotschaal(200, 13, 100), 1);
    EXPECT_EQ(dotschaal(200, 13, 135), 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(dotschaal(200, 13, 270)), 0.5);
}

TEST(DotPanelen, ColumnsByTheNumberOfGroups)
{
    const std::pair<int, int> regels[] = {{0, 5}, {1, 5}, {2, 1}, {3, 1}, {4, 2}, {5, 3}, {7, 3},
                                          {9, 3}, {10, 4}, {16, 4}, {17, 5}, {30, 5}};
    for (auto [g, k] : regels) EXPECT_EQ(dotkolommen(g), k) << g << " groups";
}

TEST(DotPanelen, SharedAndPerGroupLayouts)
{
    // Shared: 600 high, 13-pixel lines, a 22-pixel title; the grid is 150 wide.
    const tdotindeling s = dotindeling(false, 0, 1, false, 600, 900, 150, 13, 22);
    EXPECT_TRUE(s.bruikbaar);
    EXPECT_EQ(s.rijhoogte, 600 - 26 - 22);
    EXPECT_EQ(s.kolombreedte, 900 - 150 - 10);
    EXPECT_EQ(s.rechtergrens, s.kolombreedte - 20);
    const auto p = dotpaneel(s, -1);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->links, 40);
    EXPECT_EQ(p->rechts, s.rechtergrens);
    EXPECT_EQ(p->asy, 600 - 7 * 13);
    EXPECT_EQ(p->klasse1, -1);

    // Seven groups: 3 columns, 3 rows, the last row with one panel.
    const tdotindeling g = dotindeling(true, 7, 1, false, 600, 900, 150, 13, 0);
    EXPECT_EQ(g.kolomaantal, 3);
    EXPECT_EQ(g.rijen, 3);
    EXPECT_EQ(g.rijhoogte, (600 - 39) / 3);
    EXPECT_EQ(g.kolombreedte, 750 / 3);
    EXPECT_EQ(dotpanelen(g).size(), 7u);
    const auto p6 = dotpaneel(g, 6);
    ASSERT_TRUE(p6);
    EXPECT_EQ(p6->rij, 2);
    EXPECT_EQ(p6->links, 40);
    EXPECT_EQ(p6->asy, 3 * g.rijhoogte - 39);
    EXPECT_EQ(p6->boven, 2 * g.rijhoogte + 20);
    const auto p4 = dotpaneel(g, 4);
    EXPECT_EQ(p4->links, 40 + g.kolombreedte);
    EXPECT_EQ(p4->rechts, g.rechtergrens + g.kolombreedte);

    // A single group: 5 columns, the panel a fifth of the width.
    const tdotindeling een = dotindeling(true, 1, 1, false, 600, 900, 150, 13, 0);
    EXPECT_EQ(een.kolomaantal, 5);
    EXPECT_EQ(een.kolombreedte, 150);

    // Two divisions of 2 and 3 classes: panel 4 is class 1 of the first and 1 of the second.
    const tdotindeling twee = dotindeling(true, 6, 3, true, 600, 900, 150, 13, 0);
    EXPECT_EQ(dotpaneel(twee, 4)->klasse1, 1);
    EXPECT_EQ(dotpaneel(twee, 4)->klasse2, 1);
}

TEST(DotPanelen, ALayoutWithoutRoomDrawsNoPanelAndFindsNothing)
{
    struct Geval {
        const char* naam;
        tdotindeling d;
    } gevallen[] = {
        {"a division without classes", dotindeling(true, 0, 1, false, 600, 900, 150, 13, 0)},
        {"nine groups in 60 x 60", dotindeling(true, 9, 1, false, 60, 60, 150, 13, 0)},
        {"shared in 60 x 60", dotindeling(false, 0, 1, false, 60, 60, 150, 13, 0)},
        {"an axis shorter than a pixel", dotindeling(false, 0, 1, false, 600, 220, 150, 13, 0)},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_FALSE(g.d.bruikbaar);
        EXPECT_TRUE(dotpanelen(g.d).empty());
        for (int x : {-5, 0, 30, 100})
            for (int y : {-5, 0, 30, 100}) EXPECT_FALSE(bepaalpositie(g.d, x, y));
    }
}

TEST(DotPanelen, ThePanelUnderAPointComesFromTheLayoutAlone)
{
    const tdotindeling g = dotindeling(true, 7, 1, false, 600, 900, 150, 13, 0);
    const auto p = dotpaneel(g, 4);
    // Just under panel 4's axis line, and over it.
    for (int dy : {-30, -1, 1, 15}) {
        const auto q = bepaalpositie(g, p->links + 20, p->asy + dy);
        ASSERT_TRUE(q) << dy;
        EXPECT_EQ(q->groep, 4);
    }
    // Beyond the last panel of the last row, and left of the first column.
    const auto laatste = dotpaneel(g, 6);
    EXPECT_FALSE(bepaalpositie(g, laatste->links + g.kolombreedte + 20, laatste->asy - 5));
    EXPECT_FALSE(bepaalpositie(g, -g.kolombreedte, p->asy - 5));
}

TEST(DotAs, WholeValuesGetAUnitEachAndOtherValuesARoundScale)
{
    t_as as;
    dotasbereik(as, soortInteger, 0, 1, 4);
    EXPECT_EQ(as.minimum, 0.5L);
    EXPECT_EQ(as.maximum, 4.5L);
    EXPECT_EQ(as.eerstestreep, 1);
    EXPECT_EQ(as.stap, 1);
    EXPECT_EQ(as.gelijkeintervallen, 0);
    EXPECT_EQ(as.horizontaal, 1);

    dotasbereik(as, soortNumber, 1, 41.5L, 62);
    EXPECT_EQ(as.gelijkeintervallen, 1);
    EXPECT_LE(as.minimum, 41.5L);
    EXPECT_GE(as.maximum, 62);
    const long double stap = (as.maximum - as.minimum) / as.aantalintervallen;
    EXPECT_NEAR(static_cast<double>(std::fmod(as.minimum, stap)), 0, 1e-9);

    // A wide integer range is a round scale, not a unit per value.
    dotasbereik(as, soortInteger, 0, 0, 400);
    EXPECT_EQ(as.gelijkeintervallen, 1);
    EXPECT_EQ(as.minimum, 0);
}

TEST(DotGroep, ACaseOutsideEveryClassHasNoGroup)
{
    EXPECT_EQ(dotgroep(2, 0, false, 1), 2);
    EXPECT_EQ(dotgroep(1, 2, true, 3), 5);
    EXPECT_EQ(dotgroep(ongedefinieerdint, 0, false, 1), ongedefinieerdint);
    EXPECT_EQ(dotgroep(1, ongedefinieerdint, true, 3), ongedefinieerdint);
    EXPECT_EQ(ongedefinieerdint % 13, 10);
}

// A panel from 40 to 240 on an axis of 0 to 10: 20 pixels a unit.
tdotpaneel paneel(std::int32_t k1 = -1, std::int32_t k2 = -1)
{
    tdotpaneel p;
    p.klasse1 = k1;
    p.klasse2 = k2;
    p.links = 40;
    p.rechts = 240;
    p.asy = 300;
    p.boven = 30;
    return p;
}

TEST(DotSchuiven, AValueEqualToTheSeparatorCountsToItsRight)
{
    t_schuif s;
    s.positie = 0.5L;
    const std::vector<long double> waarden = {1, 4, 5, 5, 7, ongedefinieerd};
    telschuif(s, 0, 10, 40, 240, waarden);
    EXPECT_EQ(s.schuifwaarde, 5);
    EXPECT_EQ(s.pixel, 140);
    EXPECT_EQ(s.aantaltotaal, 5);
    EXPECT_EQ(s.aantalonder, 2);
    EXPECT_EQ(s.opnieuwtellen, 0);
    EXPECT_EQ(linkerinterval(s), 2);
    EXPECT_EQ(rechterinterval(s), 3);
    // A position between pixels moves onto the nearest.
    s.positie = 0.3333L;
    telschuif(s, 0, 10, 40, 240, waarden);
    EXPECT_EQ(s.pixel, 107);
    EXPECT_EQ(s.positie, 67.0L / 200);
}

TEST(DotSchuiven, TheIntervalsOfAPanelAddUpToItsTotal)
{
    const std::vector<long double> waarden = {0.5, 1, 2, 2.5, 3, 6, 7, 7.5, 8, 9, 9.5};
    for (bool percentages : {false, true}) {
        SCOPED_TRACE(percentages ? "percentages" : "counts");
        t_schuiven lijst;
        schoneschuiven(lijst, false, 1, 1, false);
        ASSERT_EQ(lijst.size(), 1u);
        lijst[0]->positie = 0.7L;
        auto extra = std::make_unique<t_schuif>();
        extra->positie = 0.25L;
        lijst.push_back(std::move(extra));
        for (auto& s : lijst) telschuif(*s, 0, 10, 40, 240, waarden);
        sorteerschuiven(lijst, false, false, 1);
        ASSERT_EQ(lijst[0]->pixel, 90);
        EXPECT_EQ(lijst[0]->rechterbuur, lijst[1].get());
        EXPECT_EQ(lijst[1]->linkerbuur, lijst[0].get());
        EXPECT_EQ(lijst[0]->linkerbuur, nullptr);
        EXPECT_EQ(lijst[1]->rechterbuur, nullptr);
        const std::int32_t a = linkerinterval(*lijst[0]), b = linkerinterval(*lijst[1]), c = rechterinterval(*lijst[1]);
        EXPECT_EQ(a, 3);
        EXPECT_EQ(b, 3);
        EXPECT_EQ(c, 5);
        EXPECT_EQ(a + b + c, lijst[1]->aantaltotaal);
        long double som = 0;
        for (std::int32_t n : {a, b, c}) {
            const QString t = schuiffiguur(n, 11, percentages);
            som += t.split(' ').front().toDouble();
            if (percentages) {
                EXPECT_TRUE(t.endsWith(QStringLiteral(" %"))) << t.toStdString();
            }
        }
        EXPECT_NEAR(static_cast<double>(som), percentages ? 100.0 : 11.0, percentages ? 0.011 : 0);
    }
    EXPECT_EQ(schuiffiguur(4, 11, true), QStringLiteral("36.36 %"));
    EXPECT_EQ(schuiffiguur(0, 0, true), QString());
}

TEST(DotSchuiven, PerGroupTheListSortsByGroupAndNeighboursStayInTheirGroup)
{
    t_schuiven lijst;
    schoneschuiven(lijst, true, 2, 3, true);
    ASSERT_EQ(lijst.size(), 6u);
    EXPECT_EQ(lijst[4]->klasse1, 1);
    EXPECT_EQ(lijst[4]->klasse2, 1);
    EXPECT_EQ(lijst[4]->groepsleutel, 6 * 1 + 1);
    for (auto& s : lijst) {
        EXPECT_EQ(s->positie, 0.5L);
        EXPECT_EQ(s->opnieuwtellen, 1);
        EXPECT_EQ(s->aantaltotaal, 0);
        s->pixel = 100;
    }
    auto extra = std::make_unique<t_schuif>();
    extra->klasse1 = 1;
    extra->klasse2 = 1;
    extra->pixel = 50;
    t_schuif* nieuw = extra.get();
    lijst.insert(lijst.begin(), std::move(extra));
    sorteerschuiven(lijst, true, true, 6);
    for (std::size_t i = 1; i < lijst.size(); ++i) EXPECT_LE(lijst[i - 1]->groepsleutel, lijst[i]->groepsleutel);
    EXPECT_EQ(nieuw->groepsleutel, 7);
    ASSERT_NE(nieuw->rechterbuur, nullptr);
    EXPECT_EQ(nieuw->rechterbuur->groepsleutel, 7);
    EXPECT_EQ(nieuw->linkerbuur, nullptr);
    EXPECT_EQ(nieuw->rechterbuur->rechterbuur, nullptr);
    for (auto& s : lijst)
        if (s->groepsleutel != 7) {
            EXPECT_EQ(s->linkerbuur, nullptr);
            EXPECT_EQ(s->rechterbuur, nullptr);
        }
}

TEST(DotSchuiven, FiguresThatWouldTouchStepDownARow)
{
    // Letters 6 wide, lines 13 high (8 points).
    QFont f;
    f.setPointSize(8);
    const test::VasteMaat maat;
    t_schuif a, b;
    a.pixel = 45;
    a.aantalonder = 3;
    a.aantaltotaal = 20;
    a.rechterbuur = &b;
    b.pixel = 60;
    b.aantalonder = 12;
    b.aantaltotaal = 20;
    b.linkerbuur = &a;
    const tdotpaneel p = paneel();
    const std::vector<tschuiftekst> t = schuifteksten({&a, &b}, p, 13, 0, false, f, maat);
    ASSERT_EQ(t.size(), 3u);
    // "3": (40 + 45 - 6) div 2 - 6 = 33, written 4 further on the first row.
    EXPECT_EQ(t[0].tekst, QStringLiteral("3"));
    EXPECT_EQ(t[0].plek, QPoint(37, 30 + 15 + 13));
    // "9": (45 + 60 - 6) div 2 = 49, before 33 + 6 + 12: the second row.
    EXPECT_EQ(t[1].tekst, QStringLiteral("9"));
    EXPECT_EQ(t[1].plek, QPoint(53, 30 + 15 + 26));
    // "8": (240 + 60 - 6) div 2 = 147, clear of 49 + 6 + 12: back on the first row.
    EXPECT_EQ(t[2].tekst, QStringLiteral("8"));
    EXPECT_EQ(t[2].plek, QPoint(147, 30 + 15 + 13));
    // The legend of the shared divided layout takes 15 pixels more.
    const std::vector<tschuiftekst> lager = schuifteksten({&a, &b}, p, 13, 15, false, f, maat);
    for (std::size_t i = 0; i < t.size(); ++i) EXPECT_EQ(lager[i].plek.y(), t[i].plek.y() + 15);
    // Without values nothing is written.
    t_schuif leeg;
    leeg.pixel = 100;
    EXPECT_TRUE(schuifteksten({&leeg}, p, 13, 0, true, f, maat).empty());
}

TEST(DotSchuiven, TheLeftmostFigureStaysInsideItsPanel)
{
    QFont f;
    f.setPointSize(8); // letters 6 wide
    const test::VasteMaat maat;
    t_schuif a;
    a.pixel = 42;
    a.aantalonder = 1;
    a.aantaltotaal = 9;
    // "11.11 %" is 42 wide: (40 + 42 - 42) div 2 - 42 = -22, moved in to the panel's edge.
    const tdotindeling s = dotindeling(false, 0, 1, false, 600, 900, 150, 13, 0);
    const std::vector<tschuiftekst> t = schuifteksten({&a}, *dotpaneel(s, -1), 13, 0, true, f, maat);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].tekst, QStringLiteral("11.11 %"));
    EXPECT_EQ(t[0].plek.x(), 0);
    // In the second column of the per-group layout the edge is that panel's own.
    const tdotindeling g = dotindeling(true, 4, 1, false, 600, 900, 150, 13, 0);
    const tdotpaneel p1 = *dotpaneel(g, 1);
    a.pixel = p1.links + 2;
    EXPECT_EQ(schuifteksten({&a}, p1, 13, 0, true, f, maat)[0].plek.x(), g.kolombreedte);
    // Where the rule's place fits, it is kept.
    a.pixel = 200;
    EXPECT_EQ(schuifteksten({&a}, *dotpaneel(s, -1), 13, 0, true, f, maat)[0].plek.x(), (40 + 200 - 42) / 2 - 42 + 4);
}

TEST(DotKop, TitleLinesBreakBetweenWordsAtTheWidth)
{
    QFont f;
    f.setPointSize(12); // letters 10 wide
    const test::VasteMaat maat;
    const struct {
        const char* naam;
        const char* titel;
        std::int32_t breedte;
        QStringList regels;
    } gevallen[] = {
        {"empty", "", 100, {}},
        {"fits", "Length of pupils", 160, {"Length of pupils"}},
        {"one short", "Length of pupils", 159, {"Length of", "pupils"}},
        {"a word longer than a line", "a verylongwordindeed b", 60, {"a", "verylongwordindeed", "b"}},
        {"three lines", "aa bb cc dd ee", 50, {"aa bb", "cc dd", "ee"}},
        {"blanks between words", "aa   bb", 50, {"aa bb"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(dottitelregels(QString::fromLatin1(g.titel), f, maat, g.breedte), g.regels);
    }
}

TEST(DotKop, TheLegendWrapsBeforeItsRightLimit)
{
    QFont f;
    f.setPointSize(8); // letters 6 wide
    const test::VasteMaat maat;
    // Each item: a 13-pixel marker, 5, the name, then 25 to the next.
    const QStringList namen = {"aaaa", "bbbb", "cccc"}; // 13 + 5 + 24 = 42 wide, 67 a step
    const auto op = [&](std::int32_t grens) { return dotlegenda(namen, 50, 20, 13, grens, f, maat); };
    auto een = op(50 + 67 * 2 + 42);
    ASSERT_EQ(een.size(), 3u);
    EXPECT_EQ(een[2].plek, QPoint(50 + 134, 20)) << "just fits";
    EXPECT_EQ(legendahoogte(een, 13), 15);
    auto twee = op(50 + 67 * 2 + 41);
    EXPECT_EQ(twee[1].plek, QPoint(117, 20));
    EXPECT_EQ(twee[2].plek, QPoint(50, 20 + 15)) << "one pixel short: the next row";
    EXPECT_EQ(legendahoogte(twee, 13), 30);
    // A name wider than the room still starts its row, and each row holds at least one.
    auto smal = op(10);
    for (std::size_t i = 0; i < smal.size(); ++i) EXPECT_EQ(smal[i].plek, QPoint(50, 20 + 15 * static_cast<int>(i)));
    EXPECT_EQ(legendahoogte({}, 13), 0);
}

TEST(DotKop, PanelTopsStayBelowTitleAndLegendAndTheRadiusFitsThePlot)
{
    tdotindeling s = dotindeling(false, 0, 1, false, 600, 900, 150, 13, 0);
    EXPECT_EQ(dotpaneel(s, -1)->boven, 30) << "the place of the rule while there is room";
    s.kophoogte = 28;
    EXPECT_EQ(dotpaneel(s, -1)->boven, 30);
    s.kophoogte = 29;
    EXPECT_EQ(dotpaneel(s, -1)->boven, 31);
    tdotindeling g = dotindeling(true, 4, 1, false, 600, 900, 150, 13, 0);
    g.kophoogte = 40;
    EXPECT_EQ(dotpaneel(g, 0)->boven, 42);
    EXPECT_EQ(dotpaneel(g, 2)->boven, g.rijhoogte + 20) << "the second row is clear of the title";
    EXPECT_EQ(dotmaxstraal(s), (s.rijhoogte - 65) / 16);
    EXPECT_EQ(dotmaxstraal(dotindeling(false, 0, 1, false, 60, 60, 50, 13, 0)), 1);
}

TEST(DotSchuiven, FindingASeparatorUnderThePointer)
{
    t_schuiven lijst;
    schoneschuiven(lijst, false, 1, 1, false);
    telschuif(*lijst[0], 0, 10, 40, 240, {});
    auto buiten = std::make_unique<t_schuif>();
    buiten->positie = 1.01L; // laid in the strip past the right end
    telschuif(*buiten, 0, 10, 40, 240, {});
    EXPECT_EQ(buiten->pixel, 242);
    lijst.push_back(std::move(buiten));
    const tdotpaneel p = paneel();
    struct Geval {
        int x, y;
        bool gevonden;
    } gevallen[] = {{140, 250, true}, {144, 299, true}, {145, 250, false}, {140, 300, false},
                    {140, 300 - 200, false}, {140, 101, true}, {239, 250, false}, {238, 299, false}};
    for (const Geval& g : gevallen)
        EXPECT_EQ(vindschuif(lijst, p, 200, false, g.x, g.y) != nullptr, g.gevonden) << g.x << "," << g.y;
    // Every point between the axis' ends misses the one past its end.
    for (int x = 41; x < 240; ++x) EXPECT_NE(vindschuif(lijst, p, 200, false, x, 250), lijst[1].get());
    // Per group, only the panel's own.
    lijst[0]->klasse1 = 1;
    lijst[0]->klasse2 = 0;
    EXPECT_EQ(vindschuif(lijst, paneel(0, 0), 200, true, 140, 250), nullptr);
    EXPECT_EQ(vindschuif(lijst, paneel(1, 0), 200, true, 140, 250), lijst[0].get());
}

TEST(DotSchuiven, DeletingClearsEveryReference)
{
    t_schuiven lijst;
    schoneschuiven(lijst, true, 3, 1, false);
    for (auto& s : lijst) s->klasse1 = 0;
    sorteerschuiven(lijst, true, true, 3);
    t_schuif* midden = lijst[1].get();
    t_schuif* actief = midden;
    t_schuif* laatste = midden;
    ASSERT_EQ(lijst[0]->rechterbuur, midden);
    verwijderschuif(lijst, midden, {&actief, &laatste});
    EXPECT_EQ(lijst.size(), 2u);
    EXPECT_EQ(actief, nullptr);
    EXPECT_EQ(laatste, nullptr);
    EXPECT_EQ(lijst[0]->rechterbuur, nullptr);
    EXPECT_EQ(lijst[1]->linkerbuur, nullptr);
    EXPECT_FALSE(inlijst(lijst, midden));
    // A second delete of the same finds nothing.
    t_schuif* weg = midden;
    verwijderschuif(lijst, weg, {&actief});
    EXPECT_EQ(lijst.size(), 2u);
}

tbesstat record(const twaardenlijst& x, long double q1, long double med, long double q3)
{
    tbesstat r;
    r.eerste = 0;
    r.laatste = static_cast<std::int32_t>(x.size()) - 1;
    r.aantal = static_cast<std::int32_t>(x.size());
    r.kwartiel1 = q1;
    r.mediaan = med;
    r.kwartiel3 = q3;
    return r;
}

twaardenlijst waarden(std::initializer_list<long double> xs)
{
    twaardenlijst l;
    for (long double x : xs) l.emplace_back(x, 0, 0);
    return l;
}

TEST(DotBoxplot, BoxWhiskersAndCrosses)
{
    // Axis 0 to 10 on 40..240: x(v) = 40 + 20 v. Lines 13 high: the box from 300 - 52, 39 high.
    const tdotpaneel p = paneel();
    {
        SCOPED_TRACE("four values: crosses only");
        const twaardenlijst x = waarden({1, 2, 3, 4});
        const tdotboxplot b = dotboxplot(x, record(x, 1.5, 2.5, 3.5), p, 0, 10, 13, true, true);
        EXPECT_FALSE(b.metbox);
        EXPECT_FALSE(b.interval);
        EXPECT_EQ(b.kruisen, (std::vector<std::int32_t>{60, 80, 100, 120}));
    }
    const twaardenlijst x = waarden({2, 3, 4, 5, 9.5});
    const tbesstat r = record(x, 3, 4, 5); // IQR 2: fences 0 and 8
    {
        SCOPED_TRACE("five values without outliers: whiskers to the extremes");
        const tdotboxplot b = dotboxplot(x, r, p, 0, 10, 13, false, false);
        EXPECT_TRUE(b.metbox);
        EXPECT_EQ(b.boven, 300 - 52);
        EXPECT_EQ(b.hoogte, 39);
        EXPECT_EQ(b.half, 19);
        EXPECT_EQ(b.q1, 100);
        EXPECT_EQ(b.mediaan, 120);
        EXPECT_EQ(b.q3, 140);
        EXPECT_EQ(b.laag, 80);
        EXPECT_EQ(b.hoog, 230);
        EXPECT_TRUE(b.kruisen.empty());
    }
    {
        SCOPED_TRACE("with outliers: 9.5 beyond Q3 + 1.5 IQR");
        const tdotboxplot b = dotboxplot(x, r, p, 0, 10, 13, true, true);
        EXPECT_EQ(b.hoog, 140); // 5, the largest inside the fence
        EXPECT_EQ(b.kruisen, (std::vector<std::int32_t>{230}));
        // d = 1.5 * 2 / sqrt(5) = 1.3416: 4 -/+ d.
        ASSERT_TRUE(b.interval);
        EXPECT_EQ(b.intervalvan, 40 + static_cast<int>(std::nearbyint(20 * (4 - 3 / std::sqrt(5.0)))));
        EXPECT_EQ(b.intervaltot, 40 + static_cast<int>(std::nearbyint(20 * (4 + 3 / std::sqrt(5.0)))));
    }
    {
        SCOPED_TRACE("an empty record draws nothing");
        tbesstat leeg;
        EXPECT_TRUE(dotboxplot(x, leeg, p, 0, 10, 13, true, true).leeg);
    }
}

} // namespace
