// The board and grid-route model with fixed text measures: h = 6 (half of a 12-pixel line),
// w = 48 (" 99.99% " at 6 pixels a letter), "START" 30 pixels wide.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "../core/vastemaat.h"
#include "core/format.h"
#include "core/plotten.h"
#include "core/tekenen.h"
#include "games/varsgalton.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Multiplies and divides in turn, so after step i the value is C(n - k + i, i), a whole number,
// and each division comes out exact. keuze(4, 2) goes 1, 3, 3 · 4 / 2 = 6. With k = 0 the loop is
// skipped and the result is 1.
long double keuze(int n, int k)
{
    long double c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

std::shared_ptr<const ttekstmaat> vast() { return std::make_shared<test::VasteMaat>(); }

// Reads the flags in stappen, not the links between the nodes, so a test can hold the two against
// each other. Only the first n flags belong to the current route.
QString routeletters(const tgalton& g)
{
    QString s;
    for (std::int32_t i = 0; i < g.n; ++i)
        s += g.stappen[i] ? QLatin1Char('U') : QLatin1Char('R');
    return s;
}

// A whole grid run: every route counted along its links, the last one included.
void volledigerun(tgalton& g)
{
    g.eersteroute();
    g.start()->telroute();
    // volgenderoute returns false in the same call that sets up the last route, so the count has
    // to come after the call and before the loop test. With n = 4 this gives 1 + 15 = 16 counted
    // routes; counting only while it returns true would lose the route with all steps up.
    bool meer = true;
    while (meer) {
        meer = g.volgenderoute();
        g.start()->telroute();
    }
}

} // namespace

TEST(GaltonModel, MeasuresComeFromTheCanvasFont)
{
    QImage beeld;
    tgalton g(&beeld, vast());
    EXPECT_EQ(g.h, 6);
    EXPECT_EQ(g.w, 48);
    EXPECT_EQ(g.bovenafstand, 24);
    EXPECT_EQ(g.n, 4);
    EXPECT_EQ(g.ballen, 100);
    // Row r holds r + 1 nodes and the bins form one more row, so n = 4 gives 1 + 2 + 3 + 4 + 5 =
    // 15, or (n + 1)(n + 2) / 2.
    EXPECT_EQ(g.knopen.size(), 15u);
}

TEST(GaltonModel, NodeLimitRefusesTheBuildAndKeepsTheNodes)
{
    QImage beeld;
    tgalton g(&beeld, vast());
    g.n = 12;
    g.bouwbord();
    ASSERT_TRUE(g.geldig);
    // Twelve rows still build: 13 · 14 / 2 = 91 nodes. Thirteen would need 105 and are refused
    // below.
    ASSERT_EQ(g.knopen.size(), 91u);
    // Both are taken before the refused build: the address shows that the nodes were not made
    // again, the probability that they were not filled again.
    const tgat* eerste = g.start();
    const long double bereik = g.eindknoop(6)->bereikkans;

    // A route text and an up count are put in by hand, so that the checks after the refusal can
    // see them being cleared.
    g.routetekst = QStringLiteral("RRU");
    g.aantalop = 1;
    g.n = 13;
    g.p = 0.2L;
    g.bouwbord();
    EXPECT_FALSE(g.geldig);
    EXPECT_EQ(g.fouttekst, QStringLiteral("Too many branches"));
    EXPECT_TRUE(g.routetekst.isEmpty());
    EXPECT_EQ(g.aantalop, 0);
    EXPECT_EQ(g.knopen.size(), 91u);
    EXPECT_EQ(g.start(), eerste);
    // The index is written out because g.n already stands at 13 while the nodes are still those of
    // 12 rows: 12 · 13 / 2 = 78 nodes come before the bins, plus 6 makes 84.
    EXPECT_EQ(g.knopen[84]->bereikkans, bereik); // bin 6 of the 12 rows, untouched by the new p

    // A refusal is not final. The next build within the limit sets geldig again, empties the
    // message and replaces the nodes: 6 · 7 / 2 = 21.
    g.n = 5;
    g.bouwbord();
    EXPECT_TRUE(g.geldig);
    EXPECT_TRUE(g.fouttekst.isEmpty());
    EXPECT_EQ(g.knopen.size(), 21u);
}

TEST(GaltonModel, NetworkLinksAndSpreadsTheProbabilities)
{
    QImage beeld;
    tgalton g(&beeld, vast());
    g.n = 3;
    g.p = 0.7L;
    g.bouwbord();
    ASSERT_EQ(g.knopen.size(), 10u);
    for (int r = 0; r < 3; ++r)
        for (int j = 0; j <= r; ++j) {
            // The nodes lie row by row, so row r begins at r(r + 1) / 2. Node 4 is r = 2, j = 1;
            // its children are 3 · 4 / 2 + 1 = 7 and 8. Neighbours share a child: node 3 leads to
            // 6 and 7.
            const tgat& k = *g.knopen[r * (r + 1) / 2 + j];
            const int kind = (r + 1) * (r + 2) / 2 + j;
            EXPECT_EQ(k.index1, kind);
            EXPECT_EQ(k.index2, kind + 1);
            EXPECT_EQ(k.kind1, g.knopen[kind].get());
            EXPECT_EQ(k.kind2, g.knopen[kind + 1].get());
        }
    for (int j = 0; j <= 3; ++j) {
        SCOPED_TRACE(j);
        const tgat& e = *g.eindknoop(j);
        EXPECT_EQ(e.kind1, nullptr);
        EXPECT_EQ(e.kind2, nullptr);
        // Bin j is reached by j steps to kind2, each with chance 1 - p, and 3 - j steps to kind1
        // with chance p. For j = 1 one route has 0.49 · 0.3 = 0.147, and the three routes together
        // 0.441.
        const long double route = std::pow(0.7L, 3 - j) * std::pow(0.3L, j);
        EXPECT_NEAR(static_cast<double>(e.bereikkans), static_cast<double>(keuze(3, j) * route), 1e-15);
        EXPECT_NEAR(static_cast<double>(e.routekans), static_cast<double>(route), 1e-15);
    }

    for (long double p : {0.0L, 1.0L}) {
        g.p = p;
        g.bouwbord();
        // At p = 1 each step goes to kind1 and the ball ends in bin 0; at p = 0 it ends in bin 3.
        // The comparison is exact, so not even a rounding remainder may stay in the other bins.
        const int vol = p == 1 ? 0 : 3;
        for (int j = 0; j <= 3; ++j)
            EXPECT_EQ(g.eindknoop(j)->bereikkans, j == vol ? 1.0L : 0.0L) << "p " << double(p) << " bin " << j;
    }
}

TEST(GaltonModel, LargestBinomialProbability)
{
    struct Case {
        int n;
        long double p, verwacht;
    };
    // The expected values are the highest term of the binomial distribution: for n = 4 and p = 0.7
    // that is 4 · 0.343 · 0.3 = 0.4116. With p at 0 or 1 a single outcome is certain and the
    // answer is 1.
    const Case cases[] = {
        {4, 0.5L, 0.375L},           // P0 at m = 2
        {4, 0.7L, 0.4116L},          // P1: the mode at m + 1 = 3
        {10, 0.3L, 0.2668279320L},   // P(X = 3)
        {1, 0.5L, 0.5L},             // m = 0 = n - 1
        {5, 0.0L, 1.0L},
        {5, 1.0L, 1.0L},
    };
    QImage beeld;
    tgalton g(&beeld, vast());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " p " << double(c.p));
        g.n = c.n;
        g.p = c.p;
        g.bouwbord();
        // The value for n = 10 is written with ten decimals, which is why the tolerance is 1e-9
        // and not tighter.
        EXPECT_NEAR(static_cast<double>(g.grootstekans()), static_cast<double>(c.verwacht), 1e-9);
    }
}

TEST(GaltonModel, RoutesRunByUpCountThenRightFirst)
{
    QImage beeld;
    tgalton g(&beeld, vast());
    g.roostermodus = 1;
    g.n = 4;
    g.bouwbord();
    g.eersteroute();
    // Groups of 1, 4, 6, 4 and 1 routes, by rising number of U. Within a group the order is
    // alphabetical, R before U.
    const QStringList verwacht = {"RRRR", "RRRU", "RRUR", "RURR", "URRR", "RRUU", "RURU", "RUUR",
                                  "URRU", "URUR", "UURR", "RUUU", "URUU", "UURU", "UUUR", "UUUU"};
    QStringList gezien{routeletters(g)};
    bool meer = true;
    while (meer) {
        // The route is added whatever the call returned, since the call that returns false has
        // still moved on to UUUU.
        meer = g.volgenderoute();
        gezien << routeletters(g);
        // The links follow the flags, and the up count with them.
        const tgat* k = g.start();
        // Follows the route from the start with the letters as guide: each U must link to kind2
        // and each R to kind1, and the bin at the end must have no link left over from an earlier
        // route.
        for (QChar c : gezien.back()) {
            ASSERT_EQ(k->volgende, c == 'U' ? k->kind2 : k->kind1);
            k = k->volgende;
        }
        EXPECT_EQ(k->volgende, nullptr);
        EXPECT_EQ(g.aantalop, gezien.back().count(QLatin1Char('U')));
    }
    EXPECT_EQ(gezien, verwacht);
    // Asking again after the last route changes nothing: it does not wrap round to RRRR.
    EXPECT_FALSE(g.volgenderoute());
    EXPECT_EQ(routeletters(g), QStringLiteral("UUUU"));

    g.n = 12;
    g.bouwbord();
    g.eersteroute();
    int routes = 1;
    while (g.volgenderoute())
        ++routes;
    // The call that ends the loop also set up a route but was not counted, hence the extra one:
    // 2^12 = 4096.
    EXPECT_EQ(routes + 1, 4096);

    g.n = 1;
    g.bouwbord();
    g.eersteroute();
    EXPECT_EQ(routeletters(g), QStringLiteral("R"));
    // With one row the second route is already the last, so the very first call returns false and
    // still turns R into U.
    EXPECT_FALSE(g.volgenderoute());
    EXPECT_EQ(routeletters(g), QStringLiteral("U"));
}

TEST(GaltonModel, RouteTextOnlyInTheRoutesTable)
{
    QImage beeld;
    tgalton g(&beeld, vast());
    g.roostermodus = 1;
    g.n = 3;
    g.bouwbord();
    g.eersteroute();
    EXPECT_TRUE(g.routetekst.isEmpty());
    // The text appears only while roosterweergave is 1. The first route, RRR, was set up before
    // the switch, so the next one gives RRU; view 2 then empties the text instead of leaving the
    // old one.
    g.roosterweergave = 1;
    g.volgenderoute();
    EXPECT_EQ(g.routetekst, QStringLiteral("RRU"));
    g.roosterweergave = 2;
    g.volgenderoute();
    EXPECT_TRUE(g.routetekst.isEmpty());
}

TEST(GaltonModel, CountingAndClearingARoute)
{
    QImage beeld;
    tgalton g(&beeld, vast());
    g.n = 3;
    g.bouwbord();
    // The links are laid by hand here, so telroute is tested apart from the code that chooses
    // routes.
    tgat* k = g.start();
    // Left, right, right: nodes 0, 1, 4, 8.
    k->volgende = k->kind1;
    k->kind1->volgende = k->kind1->kind2;
    k->kind1->kind2->volgende = k->kind1->kind2->kind2;
    g.start()->telroute();
    g.start()->telroute();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(g.knopen[i]->aantal, (i == 0 || i == 1 || i == 4 || i == 8) ? 2 : 0) << i;
    // wisroute works from the node it is called on towards the bin. Called on node 1, it leaves
    // the link from the start to node 1 in place.
    g.knopen[1]->wisroute();
    EXPECT_EQ(g.start()->volgende, g.knopen[1].get()); // before the cleared node: kept
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(g.knopen[i]->volgende, nullptr) << i;
}

TEST(GaltonModel, LayoutForBothModes)
{
    struct Case {
        // Where the box is smaller than the need, the picture grows to the need: 200 by 200
        // becomes 252 by 240, with 9 · 24 + 24 = 240. A board with spare width is centred, (1000 -
        // 252) / 2 = 374. The start of a board lies 24 below the upper margin, that of a grid 5 ·
        // 48 + 6 = 246 below it.
        const char* naam;
        bool rooster, grafiek;
        int zichtb, zichth;
        int breed, hoog, links, boven, rij, grafiekhoogte, startx, starty;
    };
    // n = 4. Board: width need 2·30 + 4·48 = 252, height need 9·row + 24 (+ chart).
    // Grid: width need 8·30 + 192 = 432, height need 5·48 + 90 = 330.
    const Case cases[] = {
        {"board, room to spare", false, false, 1000, 800, 1000, 800, 374, 30, 48, 150, 476, 54},
        {"board, above 5/6 of the height", false, false, 1000, 520, 1000, 520, 374, 30, 32, 150, 476, 54},
        {"board with chart, too tall at full rows", false, true, 1000, 500, 1000, 500, 374, 30, 24, 150, 476, 54},
        {"board, small", false, false, 200, 200, 252, 240, 0, 6, 24, 120, 102, 30},
        {"board with chart, small", false, true, 200, 200, 252, 390, 0, 6, 24, 120, 102, 30},
        {"grid, room to spare", true, false, 1000, 800, 1000, 800, 48, 18, 48, 0, 78, 264},
        {"grid, no room for the margins", true, false, 460, 340, 460, 340, 0, 0, 48, 0, 30, 246},
        {"grid, small", true, false, 300, 300, 432, 330, 0, 6, 48, 0, 30, 252},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        QImage beeld(c.zichtb, c.zichth, QImage::Format_RGB32); // the window sizes it to its box
        tgalton g(&beeld, vast());
        g.roostermodus = c.rooster;
        g.grafiekweergave = c.grafiek;
        g.zichtbreedte = c.zichtb;
        g.zichthoogte = c.zichth;
        g.beeldhoogte = c.zichth;
        g.plaatsbord();
        EXPECT_EQ(beeld.size(), QSize(c.breed, c.hoog));
        EXPECT_EQ(g.linksmarge, c.links);
        EXPECT_EQ(g.bovenmarge, c.boven);
        EXPECT_EQ(g.rijhoogte, c.rij);
        // The chart height is compared for the board only; the zeros in the grid rows of the table
        // are fillers.
        if (!c.rooster) {
            EXPECT_EQ(g.grafiekhoogte, c.grafiekhoogte);
        }
        EXPECT_EQ(g.start()->x, c.startx);
        EXPECT_EQ(g.start()->y, c.starty);
        const tgat& s = *g.start();
        // On the grid kind1 lies one cell to the right and kind2 one row up, which is a smaller y.
        // On the board both children lie a row lower, half a cell to the left and to the right.
        if (c.rooster) {
            EXPECT_EQ(QPoint(s.kind1->x, s.kind1->y), QPoint(s.x + 48, s.y));
            EXPECT_EQ(QPoint(s.kind2->x, s.kind2->y), QPoint(s.x, s.y - c.rij));
        } else {
            EXPECT_EQ(QPoint(s.kind1->x, s.kind1->y), QPoint(s.x - 24, s.y + c.rij));
            EXPECT_EQ(QPoint(s.kind2->x, s.kind2->y), QPoint(s.x + 24, s.y + c.rij));
        }
    }
}

TEST(GaltonModel, TheGridPictureIsWideEnoughForItsSideView)
{
    // n = 4, side view at x0 = start x + 5·48. Routes table columns 72 + 54 + 30 + 72 + 48 = 276,
    // probability table 72 + 90 + 60 = 222, bar chart axis 5·48 = 240; each ends h = 6 inside.
    struct Case {
        const char* naam;
        int weergave;
        int zichtb;
        int breed, startx, rechts;
    };
    const Case cases[] = {
        {"routes only keeps the width need", 0, 460, 460, 30, 0},
        {"routes table, narrow box", 1, 460, 552, 30, 276},
        {"probability table, narrow box", 2, 460, 498, 30, 222},
        {"bar chart, narrow box", 3, 460, 516, 30, 240},
        {"routes table, room to spare", 1, 1000, 1000, 78, 276},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        QImage beeld = maakbitmap(c.zichtb, 340);
        tgalton g(&beeld, vast());
        g.roostermodus = 1;
        g.roosterweergave = c.weergave;
        g.zichtbreedte = c.zichtb;
        g.zichthoogte = 340;
        g.bouwbord();
        g.tekenbord();
        // For the routes table 30 + 240 + 276 + 6 = 552, wider than the box of 460, so the picture
        // must have grown. In the box of 1000 the width stays as it is.
        EXPECT_EQ(beeld.width(), c.breed);
        EXPECT_EQ(g.start()->x, c.startx);
        // A zero in rechts marks the case without a side view, which has no edge to look for.
        if (c.rechts == 0)
            continue;
        // The side view's right edge: the frame of a table, the end of the chart's axis.
        const int x = c.startx + 5 * 48 + c.rechts;
        // This must stop the test, since the loop below reads pixels at x. For the routes table x
        // is 30 + 240 + 276 = 546, inside the 552.
        ASSERT_LT(x, beeld.width());
        bool zwart = false;
        for (int y = 0; y < beeld.height() && !zwart; ++y)
            zwart = beeld.pixel(x, y) == qRgb(0, 0, 0);
        EXPECT_TRUE(zwart);
    }
}

TEST(GaltonModel, BoardChartScaleAndBars)
{
    QImage beeld(1000, 500, QImage::Format_RGB32);
    tgalton g(&beeld, vast());
    g.grafiekweergave = 1;
    g.zichtbreedte = 1000;
    g.zichthoogte = 500;
    g.beeldhoogte = 500;
    g.plaatsbord();
    ASSERT_EQ(g.grafiekhoogte, 150);

    g.zetgrafiekschaal();
    const tgat& b0 = *g.eindknoop(0);
    EXPECT_EQ(g.grafieklinks, b0.x);
    EXPECT_EQ(g.grafiekboven, b0.y);
    // The axis runs to 1.4 times the largest expected count: 1.4 · 0.375 · 100 = 52.5 balls over
    // 150 pixels. The scale is negative because y grows downwards while bars grow upwards from
    // grafiekbasis.
    EXPECT_NEAR(double(g.grafiekas.maximum), 1.4 * 0.375 * 100, 1e-9);
    EXPECT_EQ(g.grafiekas.minimum, 0);
    EXPECT_EQ(g.grafiekas.onder - g.grafiekas.boven, 150);
    EXPECT_NEAR(double(g.grafiekschaal), -150 / 52.5, 1e-12);
    EXPECT_EQ(g.grafiekbasis, b0.y + 150);

    // One ball: never more than 40 pixels for it.
    g.ballen = 1;
    g.eindknoop(2)->aantal = 1;
    g.zetgrafiekschaal();
    EXPECT_EQ(g.grafiekschaal, -40);
    const int basis = b0.y + 150;
    const tgat& b2 = *g.eindknoop(2);
    g.theorie = 1;
    tgaltonbalk b = g.grafiekbalk(2);
    // The expected bar is 0.375 · 40 = 15 pixels high and takes the left half of the 48-pixel bin,
    // the counted bar the right half. A QRect made from two points includes both corners.
    EXPECT_EQ(b.geel, QRect(QPoint(b2.x + 2, basis - 15), QPoint(b2.x + 23, basis))); // 0.375 ball
    EXPECT_EQ(b.rood, QRect(QPoint(b2.x + 25, basis - 40), QPoint(b2.x + 46, basis)));
    g.theorie = 0;
    b = g.grafiekbalk(2);
    EXPECT_TRUE(b.geel.isNull());
    // Without the theory the counted bar takes the full width, from 2 to 46.
    EXPECT_EQ(b.rood, QRect(QPoint(b2.x + 2, basis - 40), QPoint(b2.x + 46, basis)));
    EXPECT_EQ(g.grafiekbalk(1).rood.top(), basis); // no balls: a bar of no height
}

TEST(GaltonModel, ProbabilityTableAfterACompleteGridRun)
{
    QImage beeld;
    tgalton g(&beeld, vast());
    g.roostermodus = 1;
    g.n = 4;
    g.p = 0.5L;
    g.bouwbord();
    volledigerun(g);
    const auto rijen = g.kanstabel();
    ASSERT_EQ(rijen.size(), 5u);
    const char* teksten[] = {"0.06250", "0.25000", "0.37500", "0.25000", "0.06250"};
    for (int i = 0; i <= 4; ++i) {
        // A full run passes each of the 16 routes once, so row i counts C(4, i) of them, and at p
        // = 0.5 its value is that count over 16: 6 / 16 = 0.375.
        EXPECT_EQ(rijen[i].successen, i);
        EXPECT_EQ(rijen[i].aantal, keuze(4, i));
        EXPECT_EQ(format(QStringLiteral("%.5f"), {rijen[i].waarde}), QString::fromLatin1(teksten[i]));
    }
    EXPECT_EQ(format(QStringLiteral("%.5f"), {g.kanstotaal()}), QStringLiteral("1.00000"));

    // Rebuilding must start the counts at zero; balls left from the run with four rows would spoil
    // the numbers below.
    g.n = 5;
    g.bouwbord();
    volledigerun(g);
    for (int j = 0; j <= 5; ++j)
        EXPECT_EQ(g.eindknoop(j)->aantal, keuze(5, j)) << j;
}

// The pictures with the real fonts, for a person to look at; the colours show the view drawn.
TEST(GaltonModel, RendersBoardAndGrid)
{
    struct Case {
        const char* bestand;
        bool rooster, grafiek;
        int weergave;
        QColor kleur; // present in the picture
    };
    const Case cases[] = {
        {"model-board-table.png", false, false, 0, Qt::yellow},
        {"model-board-chart.png", false, true, 0, Qt::red},
        {"model-grid-routes.png", true, false, 1, Qt::black},
        {"model-grid-probabilities.png", true, false, 2, Qt::black},
        {"model-grid-chart.png", true, false, 3, tcolorToQColor(groepskleur(3))},
    };
    const QString map = test::renderFolder(QStringLiteral("games"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bestand);
        QImage beeld = maakbitmap(900, 700);
        // Without a second argument the model does not get the fixed measures the other tests pass
        // in.
        tgalton g(&beeld);
        g.roostermodus = c.rooster;
        g.grafiekweergave = c.grafiek;
        g.theorie = 1;
        g.roosterweergave = c.weergave;
        g.zichtbreedte = 900;
        g.zichthoogte = 700;
        g.n = 6;
        g.p = c.rooster ? 0.6L : 0.5L;
        g.bouwbord();
        if (c.rooster) {
            volledigerun(g);
        } else {
            // 40 balls spread by hand, the last one still on its way.
            g.ballen = 40;
            // These add up to 39, the value given to gedaan below; ball 40 is the one under way.
            const int telling[] = {1, 4, 9, 12, 8, 4, 1};
            for (int j = 0; j <= 6; ++j)
                g.eindknoop(j)->aantal = telling[j];
            g.gedaan = 39;
            tgat* k = g.start();
            // Steps to kind1 and kind2 alternate, so the last ball's route zigzags down to bin 3.
            for (int i = 0; i < 6; ++i) {
                k->volgende = i % 2 ? k->kind2 : k->kind1;
                k = k->volgende;
            }
        }
        g.plaatsbord();
        g.tekenbord();
        bool gevonden = false;
        for (int y = 0; y < beeld.height() && !gevonden; ++y)
            for (int x = 0; x < beeld.width() && !gevonden; ++x)
                gevonden = beeld.pixelColor(x, y) == c.kleur;
        // A missing colour does not stop the test, so the picture is still saved and can be looked
        // at.
        EXPECT_TRUE(gevonden);
        EXPECT_TRUE(beeld.save(map + QLatin1Char('/') + QLatin1String(c.bestand)));
    }
}
