// The panels' geometry of the randomisation-test and bootstrap windows with fixed text
// measures (R = 14, "123456" 42 pixels, "h" 7 pixels), and the ranges and counts they draw from.
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <QStringList>

#include "core/vars.h"
#include "platform/random.h"
#include "resampling/bootstraprun.h"
#include "resampling/resamplepanelen.h"
#include "sampling/varssampling.h"
#include "tekstvakken.h"

using namespace pm;

namespace {

// The row height that the expected pixels below are built on. The test with real fonts uses an R
// of its own.
constexpr std::int32_t R = 14;

QStringList regels(const char* tekst) { return QString::fromUtf8(tekst).split(' ', Qt::SkipEmptyParts); }

// Fills both groups and requires that the lists are accepted. The ASSERT ends vul alone; the
// calling test goes on with the failure recorded.
void vul(tRoll& m, const char* a = "3.1 4.5 2.2 5.8 4.0", const char* b = "5.1 6.3 4.4 7.0 5.5 6.1")
{
    m.lijstA = regels(a);
    m.lijstB = regels(b);
    ASSERT_TRUE(m.verwerklijsten());
}

// The expected numbers fit together: 42 / 6 = 7 for a digit, 800 / 80 = 10 for a step, the axis at
// 300 - 3 * 14 = 258, the upper baseline at half of that, and a pile height one row less, 129 - 14
// = 115.
TEST(Datapaneel, MatenVan900Bij300)
{
    const tdatapaneelmaten m = datapaneelmaten(900, 300, R, 42);
    EXPECT_EQ(m.cijferbreedte, 7);
    EXPECT_EQ(m.stap, 10);
    EXPECT_EQ(m.links, 50);
    EXPECT_EQ(m.rechts, 850);
    EXPECT_EQ(m.aslijn, 258);
    EXPECT_EQ(m.bovenbasis, 129);
    EXPECT_EQ(m.stapelhoogte, 115);
}

TEST(Datapaneel, BeideGroepenPassenInHunStapelhoogte)
{
    // Many equal values pile high; each group must stay between its baseline and the next.
    const tdatapaneelmaten m = datapaneelmaten(900, 300, R, 42);
    std::vector<tposition> ballen(60);
    for (auto& b : ballen)
        b.x = 400;
    // Balls 30 to 59 belong to the lower baseline, 0 to 29 to the upper one. Thirty dots of 12
    // pixels would need 360 where 115 is available, so they have to overlap. The lower pile ends
    // at 258 - 115 = 143 at the highest, still under the upper baseline.
    stapeldots(m.aslijn, m.stapelhoogte, 30, 59, ballen, 6);
    stapeldots(m.bovenbasis, m.stapelhoogte, 0, 29, ballen, 6);
    for (int i = 0; i < 30; ++i) {
        EXPECT_LE(ballen[i].y, m.bovenbasis);
        EXPECT_GE(ballen[i].y, m.bovenbasis - m.stapelhoogte);
        EXPECT_GE(ballen[30 + i].y, m.aslijn - m.stapelhoogte);
        EXPECT_GT(ballen[30 + i].y, m.bovenbasis);
    }
}

TEST(Datapaneel, HetVoorbeeldOpZijnTweeBasislijnen)
{
    tRoll m;
    vul(m);
    const tdatapaneelmaten d = datapaneelmaten(900, 300, R, 42);
    const tpaneelschaal s = paneelschaal(d.links, d.rechts, rolldatabereik(m));
    m.ballen[2]->geplaatst = true; // the animation's flag survives the layout
    legdotplotsuit(m, d, s);
    EXPECT_TRUE(m.ballen[2]->geplaatst);
    EXPECT_FALSE(m.ballen[3]->geplaatst);
    // The balls of A come first in ballen, then those of B; the index alone decides on which
    // baseline a ball belongs.
    for (std::int32_t i = 0; i < m.aantalA + m.aantalB; ++i) {
        const tposition& b = *m.ballen[i];
        EXPECT_EQ(b.x, s.pixel(b.waarde));
        // distinct values 0.2 apart are 12+ pixels apart, so every dot rests on its baseline
        EXPECT_EQ(b.y, (i < m.aantalA ? d.bovenbasis : d.aslijn) - 6) << i;
    }
}

TEST(Verdelingpaneel, DotsStapelenOpDeAslijn)
{
    const tverdelingmaten v = verdelingmaten(900, 240, R, 7);
    const tpaneelschaal s = paneelschaal(v.links, v.rechts, {0, 16});
    // One dot more than the N of 249 that is passed on, to see that the layout stops at N. The
    // value 8 is halfway along 0 to 16, hence x = 450.
    std::vector<tposition> dots(250);
    for (auto& d : dots)
        d.waarde = 8;
    legverdelingdotsuit(dots, 249, v, s);
    EXPECT_EQ(dots[0].x, 450);
    // a pile of 249 is scaled into the height between the axis line and the top
    for (int i = 0; i < 249; ++i) {
        EXPECT_GE(dots[i].y, v.asboven) << i;
        EXPECT_LE(dots[i].y, v.aslijn) << i;
    }
    EXPECT_EQ(dots[249].x, 0); // beyond N: untouched
}

TEST(Asbereik, GelijkeEindenWordenEerstVerbreed)
{
    struct Geval {
        long double laag, hoog, marge, min, max;
    };
    const Geval gevallen[] = {
        {2, 12, 0.05L, 1.5L, 12.5L},
        {7, 7, 0.05L, 5.9L, 8.1L},  // 6 .. 8 before the margin
        {5, 5, 0.1L, 3.8L, 6.2L},   // the distribution axis of all-equal statistics
        {-1, 1, 0.1L, -1.2L, 1.2L},
    };
    for (const Geval& g : gevallen) {
        const tasbereik b = metmarge(g.laag, g.hoog, g.marge);
        EXPECT_NEAR(static_cast<double>(b.minimum), static_cast<double>(g.min), 1e-12) << static_cast<double>(g.laag);
        EXPECT_NEAR(static_cast<double>(b.maximum), static_cast<double>(g.max), 1e-12) << static_cast<double>(g.hoog);
    }
}

// There are 50 pixels to a unit, so 0.25 lands on 62.5 and 0.75 on 87.5; the even neighbours are
// 62 and 88. The way back from a pixel is linear: (400 - 50) / 50 = 7.
TEST(Paneelschaal, HelftenNaarDeEvenBuur)
{
    const tpaneelschaal s = paneelschaal(50, 850, {0, 16});
    EXPECT_EQ(s.pixel(0), 50);
    EXPECT_EQ(s.pixel(16), 850);
    EXPECT_EQ(s.pixel(0.25L), 62);
    EXPECT_EQ(s.pixel(0.75L), 88);
    EXPECT_NEAR(static_cast<double>(400 * s.schuifschaal() + s.schuifbegin()), 7.0, 1e-12);
}

// An undefined value has no pixel, and a range of equal ends would mean dividing by zero. Both
// raise an exception, so callers have to test for an undefined value and widen the range
// beforehand.
TEST(Paneelschaal, OngedefinieerdeWaardeGeeftGeenPixelOverflow)
{
    const tpaneelschaal s = paneelschaal(50, 850, {0, 16});
    EXPECT_ANY_THROW(s.pixel(ongedefinieerd));
    EXPECT_ANY_THROW(paneelschaal(50, 850, {3, 3}));
}

// The balls' centres stay the radius plus 5 inside the frame: 45 + 15 = 60 on the left and 270 -
// 15 = 255 at the bottom.
TEST(Balpool, RandenEnKader)
{
    const tbalpool b = balpool(900, 300, 8);
    EXPECT_EQ(b.balstraal, 10);
    EXPECT_EQ(b.baklinks, 60);
    EXPECT_EQ(b.bakrechts, 840);
    EXPECT_EQ(b.bakboven, 45);
    EXPECT_EQ(b.bakonder, 255);
    EXPECT_EQ(b.bakbreedte, 780);
    EXPECT_EQ(b.bakhoogte, 210);
    EXPECT_EQ(b.kader().topLeft(), QPoint(45, 30));
    // QRect counts its last pixel as part of itself, so a frame from 45 to 855 is 811 wide.
    EXPECT_EQ(b.kader().bottomRight(), QPoint(855, 270));
}

// A value text of 16 raises the radius from 10 to 16. The inset then grows from 15 to 21, which
// gives 45 + 21 = 66 on the left and 855 - 21 = 834 on the right.
TEST(Balpool, BredeWaardetekstKrimptDePool)
{
    const tbalpool b = balpool(900, 300, 16);
    EXPECT_EQ(b.balstraal, 16);
    EXPECT_EQ(b.baklinks, 66);
    EXPECT_EQ(b.bakrechts, 834);
    EXPECT_EQ(b.bakboven, 51);
    EXPECT_EQ(b.bakonder, 249);
    EXPECT_EQ(b.kader().topLeft(), QPoint(45, 30)); // the frame keeps its place
}

// The triangle has its tip on the baseline and its base 9 lower. The bar starts at the base of the
// upper triangle, 129 + 9, goes down to two rows under the lower baseline, 258 + 28, and comes up
// again to the base of the lower triangle, 258 + 9.
TEST(Markers, DriehoekEnVerschilbalk)
{
    const auto d = markerdriehoek(100, 258, R);
    EXPECT_EQ(d[0], QPoint(100, 258));
    EXPECT_EQ(d[1], QPoint(96, 267));
    EXPECT_EQ(d[2], QPoint(104, 267));
    const auto b = verschilbalk(120, 129, 300, 258, R);
    EXPECT_EQ(b[0], QPoint(120, 138));
    EXPECT_EQ(b[1], QPoint(120, 286));
    EXPECT_EQ(b[2], QPoint(300, 286));
    EXPECT_EQ(b[3], QPoint(300, 267));
}

TEST(Verdelingpaneel, MatenVan900Bij240)
{
    const tverdelingmaten m = verdelingmaten(900, 240, R, 7);
    EXPECT_EQ(m.vertx, 45);
    EXPECT_EQ(m.asboven, 28);
    EXPECT_EQ(m.aslijn, 198);
    EXPECT_EQ(m.links, 50);
    EXPECT_EQ(m.rechts, 850);
    tverdelingklassen t;
    // 80 classes share 800 pixels. Class 79 runs from 840 to 850, so the last bar ends exactly at
    // the right end of the axis.
    for (int c : {0, 1, 40, 79}) {
        const thistogrambalk b = histogrambalk(m, t, c);
        EXPECT_EQ(b.rechts - b.links, 10) << c;
        EXPECT_EQ(b.links, 50 + 10 * c);
    }
}

TEST(Histogram, RandenStriktEnKlassen)
{
    const std::vector<std::array<long double, 2>> u = {
        {-1, 0}, {1, 0}, {-0.9999L, 0}, {0.9999L, 0}, {0.0L, 0}, {-2, 0},
    };
    // Each class is 2 / 80 = 0.025 wide, so 0 falls in class (0 + 1) / 0.025 = 40. A value equal
    // to either end of the range is left out, just like one beyond it.
    const tverdelingklassen t = verdelingklassen(u, 0, 6, {-1, 1});
    EXPECT_EQ(t.tellers[0], 1);
    EXPECT_EQ(t.tellers[79], 1);
    EXPECT_EQ(t.tellers[40], 1);
    int totaal = 0;
    for (int c : t.tellers)
        totaal += c;
    EXPECT_EQ(totaal, 3); // -1, 1 and -2 not counted
    // only the first klaar statistics, and entry k
    EXPECT_EQ(verdelingklassen(u, 0, 3, {-1, 1}).tellers[79], 0);
    // Entry 1 is 0 in all six rows, so they all land in class 40.
    EXPECT_EQ(verdelingklassen(u, 1, 6, {-1, 1}).tellers[40], 6);
}

// The top of the scale lies strictly above the largest count: 24 stays under 25, but 25 already
// asks for 50. The tops seen here divide by five, so the five labels are whole numbers.
TEST(Histogram, TopVanDeTelschaal)
{
    const std::pair<int, int> gevallen[] = {{0, 25}, {24, 25}, {25, 50}, {30, 50}, {79, 100},
                                            {80, 100}, {100, 150}, {130, 150}};
    for (auto [m, top] : gevallen)
        EXPECT_EQ(telschaaltop(m), top) << m;

    // 0.01 lies in class 1.01 / 0.025 = 40.4, thus 40, and that class holds all 130.
    std::vector<std::array<long double, 2>> u(130, {0.01L, 0});
    const tverdelingklassen t = verdelingklassen(u, 0, 130, {-1, 1});
    EXPECT_EQ(t.grootste, 130);
    EXPECT_EQ(t.top, 150);
    const int labels[] = {30, 60, 90, 120, 150};
    const tverdelingmaten m = verdelingmaten(900, 240, R, 7);
    for (int j = 1; j <= 5; ++j)
        EXPECT_EQ(telschaallabel(t, j), labels[j - 1]);
    EXPECT_EQ(telschaaly(m, 5), m.asboven);
    // The axis is 198 - 28 = 170 high, so the five labels are 34 apart.
    EXPECT_EQ(telschaaly(m, 1), 198 - 34);
    // a class of 130 under a top of 150 reaches 130/150 of the axis height
    EXPECT_EQ(histogrambalk(m, t, 40).boven, 198 - 147);
}

TEST(Histogram, DotsTot250)
{
    EXPECT_FALSE(toonhistogram(249));
    EXPECT_TRUE(toonhistogram(250));
    EXPECT_TRUE(toonhistogram(10000));
}

// A statistic equal to the slider's value belongs to both tails: 2, 4, 4 on the left and 4, 4, 9
// on the right. The two shares may therefore add up to more than 100 %, here 75 + 75.
TEST(Schuif, GelijkeWaardeTeltAanBeideKanten)
{
    const tpaneelschaal s = paneelschaal(50, 850, {0, 16});
    const std::vector<std::array<long double, 2>> u = {{2, 0}, {4, 0}, {4, 0}, {9, 0}};
    const tschuiftelling t = schuiftellingen(s.pixel(4), 4, 50, 850, s, u, 0, 4);
    EXPECT_EQ(t.links, 3);
    EXPECT_EQ(t.rechts, 3);
    EXPECT_EQ(resamplepercentage(t.links, 4), "75.00 %");
    EXPECT_GT(t.links + t.rechts, 4);
}

// A slider beyond either end is put at two thirds of the axis: 1750 / 3 = 583 in whole pixels. The
// value passed along, 99, no longer belongs to that place and is replaced by the one under the
// pixel, 10.66.
TEST(Schuif, VoorbijEenEindTerugOpTweeDerde)
{
    const tpaneelschaal s = paneelschaal(50, 850, {0, 16});
    const std::vector<std::array<long double, 2>> u = {{2, 0}, {12, 0}};
    for (std::int32_t x : {900, 10}) {
        const tschuiftelling t = schuiftellingen(x, 99, 50, 850, s, u, 0, 2);
        EXPECT_EQ(t.x, (50 + 2 * 850) / 3);
        EXPECT_NEAR(static_cast<double>(t.waarde), (583 - 50) / 50.0, 1e-12);
        EXPECT_EQ(t.links, 1);
        EXPECT_EQ(t.rechts, 1);
    }
    // Without statistics the place is kept and both counts are 0.
    const tschuiftelling leeg = schuiftellingen(400, 7, 50, 850, s, {}, 0, 0);
    EXPECT_EQ(leeg.x, 400);
    EXPECT_EQ(leeg.links + leeg.rechts, 0);
}

TEST(Schuif, TekstenNaastDeLijnBlijvenInDeBootstrapBinnenDeAs)
{
    // axis 50 .. 850 in a panel 900 wide; shares 40 and 44 pixels wide, their texts 30 and 34
    struct geval {
        const char* naam;
        std::int32_t x;
        bool binnen;
        QPoint la, lt, ra, rt;
    };
    // On the left a text is centred between the start of the axis and the line, on the right
    // between the line and the edge of the panel: (50 + 450) / 2 - 20 = 230 and (450 + 900) / 2 -
    // 22 = 653. With binnen set they stay within the axis: 31 becomes 50, and at the right end
    // both start at 850 - 44 = 806.
    const geval gevallen[] = {
        {"middle, randomisation rows", 450, false, {230, 42}, {235, 28}, {653, 42}, {658, 28}},
        {"near the left end, bootstrap", 52, true, {50, 28}, {50, 14}, {454, 28}, {459, 14}},
        {"near the left end, randomisation", 52, false, {31, 28}, {36, 14}, {454, 28}, {459, 14}},
        {"at the right end, bootstrap", 850, true, {430, 28}, {435, 14}, {806, 28}, {806, 14}},
    };
    for (const geval& g : gevallen) {
        const std::int32_t rij = g.binnen || g.x != 450 ? 2 * R : 3 * R;
        const tschuiftekstplekken p = schuiftekstplekken(g.x, 50, 850, 900, rij, R, g.binnen, 40, 44, 30, 34);
        EXPECT_EQ(p.linksaandeel, g.la) << g.naam;
        EXPECT_EQ(p.linkstekst, g.lt) << g.naam;
        EXPECT_EQ(p.rechtsaandeel, g.ra) << g.naam;
        EXPECT_EQ(p.rechtstekst, g.rt) << g.naam;
    }
}

// The tail texts beside the observed line keep clear of a long title at the panel's top right,
// in the fonts they are drawn in, wherever the line stands.
TEST(Schuifteksten, TheTailTextsKeepClearOfALongTitleInTheRealFonts)
{
    QFont tekstfont(QStringLiteral("Arial")), titelfont(QStringLiteral("Arial"));
    tekstfont.setPointSize(8);
    titelfont.setPointSize(11);
    titelfont.setBold(true);
    const QFontMetrics fm(tekstfont), tm(titelfont);
    const QString titel = QStringLiteral("Bootstrap: difference of the means of height by gender");
    const std::int32_t W = 600, R = fm.height(); // the panel's row is its font's line
    // The title ends 10 pixels from the right edge of the panel, on the rows where the tail texts
    // would otherwise stand.
    const QRect titelvak(W - tm.horizontalAdvance(titel) - 10, 10, tm.horizontalAdvance(titel), tm.height());
    for (const std::int32_t x : {60, 300, 450, 540}) {
        SCOPED_TRACE(x);
        const QString l = QStringLiteral("12.50 %"), r = QStringLiteral("87.50 %");
        const QString lt = QStringLiteral("<=-1.813"), rt = QStringLiteral(">=-1.813");
        tschuiftekstplekken p = schuiftekstplekken(x, 40, 580, W, 2 * R, R, false, fm.horizontalAdvance(l),
                                                   fm.horizontalAdvance(r), fm.horizontalAdvance(lt),
                                                   fm.horizontalAdvance(rt));
        // The placing knows nothing of the title, so this comes after it and moves what would
        // cross. It needs the same widths as were used for the placing.
        ontwijktitel(p, titelvak, fm.height(), fm.horizontalAdvance(l), fm.horizontalAdvance(r),
                     fm.horizontalAdvance(lt), fm.horizontalAdvance(rt));
        const auto vak = [&](const QString& t, QPoint plek) { return test::ttekstvak{t, QRect(plek, QSize(fm.horizontalAdvance(t), fm.height()))}; };
        const std::vector<test::ttekstvak> vakken = {{titel, titelvak}, vak(l, p.linksaandeel), vak(lt, p.linkstekst),
                                                     vak(r, p.rechtsaandeel), vak(rt, p.rechtstekst)};
        EXPECT_TRUE(test::vrijetekst(vakken, QRect(0, 0, W, 300)));
        EXPECT_LT(p.linkstekst.y(), p.linksaandeel.y()) << "each text stays above its share";
        EXPECT_LT(p.rechtstekst.y(), p.rechtsaandeel.y());
    }
}

TEST(Schuifteksten, OnlyWhatCrossesTheTitleMovesAndItsShareMovesAlong)
{
    // Each share stands 12, one row, under its text. The texts are 50 wide and the shares 40, so
    // the right pair covers 400 to 449 and the left one 100 to 149; a title from 200 to 229
    // touches neither.
    const QPoint lt(100, 10), la(100, 22), rt(400, 10), ra(400, 22);
    struct Geval {
        const char* naam;
        QRect titel;
        bool linksweg, rechtsweg;
    } gevallen[] = {
        {"over the right text only", QRect(420, 0, 30, 12), false, true},
        {"over the right share only", QRect(420, 24, 30, 5), false, true},
        {"over neither", QRect(200, 0, 30, 40), false, false},
        {"over both pairs", QRect(0, 0, 600, 12), true, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tschuiftekstplekken p{la, lt, ra, rt};
        ontwijktitel(p, g.titel, 12, 40, 40, 50, 50);
        EXPECT_EQ(p.rechtstekst != rt, g.rechtsweg);
        EXPECT_EQ(p.linkstekst != lt, g.linksweg);
        EXPECT_EQ(p.rechtsaandeel.y() - p.rechtstekst.y(), 12) << "the share stays a row below its text";
        EXPECT_EQ(p.linksaandeel.y() - p.linkstekst.y(), 12);
        if (g.rechtsweg)
            EXPECT_GT(p.rechtstekst.y(), g.titel.bottom());
    }
}

TEST(Waardetekst, OngedefinieerdIsDrieStippen)
{
    EXPECT_EQ(resamplewaarde(ongedefinieerd, 3), "...");
    EXPECT_EQ(resamplewaarde(-1.8133L, 3), "-1.813");
}

TEST(Regressielijnen, HoogstensDe25Laatste)
{
    // From n resamples the first line drawn is n - 25, but not below 0.
    const std::pair<int, int> gevallen[] = {{0, 0}, {10, 0}, {25, 0}, {26, 1}, {30, 5}};
    for (auto [n, eerste] : gevallen)
        EXPECT_EQ(eerstevagelijn(n), eerste) << n;
    EXPECT_EQ(30 - eerstevagelijn(30), 25); // resamples 29 down to 5
}

// ---- The models' ranges ---------------------------------------------------------------------

TEST(Rollbereik, ZevenAlleenInElkeGroep)
{
    tRoll m;
    vul(m, "7", "7");
    const tasbereik as = rolldatabereik(m);
    // Both groups hold only 7, so the range becomes 6 to 8 before the margin of 0.05 * 2 = 0.1 is
    // added.
    EXPECT_EQ(m.minimum, 6);
    EXPECT_EQ(m.maximum, 8);
    EXPECT_NEAR(static_cast<double>(as.minimum), 5.9, 1e-12);
    const tdatapaneelmaten d = datapaneelmaten(900, 300, R, 42);
    const tpaneelschaal s = paneelschaal(d.links, d.rechts, as);
    const std::int32_t xa = s.pixel(m.gemiddeldeA), xb = s.pixel(m.gemiddeldeB);
    EXPECT_EQ(xa, xb);
    EXPECT_EQ(s.pixel(m.ballen[0]->waarde), s.pixel(m.ballen[1]->waarde));
    const auto bar = verschilbalk(xa, d.bovenbasis, xb, d.aslijn, R);
    EXPECT_EQ(bar[1].x(), bar[2].x()); // a bar without width
}

TEST(Rollbereik, HetVoorbeeldLigtOpDeAs)
{
    tRoll m;
    vul(m);
    const tasbereik as = rolldatabereik(m);
    EXPECT_NEAR(static_cast<double>(as.minimum), 2.2 - 0.24, 1e-9);
    EXPECT_NEAR(static_cast<double>(as.maximum), 7.0 + 0.24, 1e-9);
}

TEST(Bootstrapbereik, TweeGroepenOmvatLijnenEnBallen)
{
    tBoot m;
    // The end 5 can only come from reading "12 5" as two numbers, the end 125 only from reading it
    // as one. The range spans both, so every ball falls on the axis.
    m.lijstA = QStringList{QStringLiteral("12 5"), QStringLiteral("30")};
    m.lijstB = QStringList{QStringLiteral("20"), QStringLiteral("25")};
    ASSERT_TRUE(m.verwerktwee());
    const tasbereik b = tweegroepenbereik(m.laagste, m.hoogste, m.minimum, m.maximum);
    EXPECT_EQ(b.minimum, 5);
    EXPECT_EQ(b.maximum, 125);
    const tasbereik as = bootstrapdatabereik(m, 1);
    const tdatapaneelmaten d = datapaneelmaten(900, 300, R, 42);
    const tpaneelschaal s = paneelschaal(d.links, d.rechts, as);
    // Without balls the loop below would pass without checking anything.
    ASSERT_FALSE(m.ballen.empty());
    for (const auto& bal : m.ballen) {
        EXPECT_GE(s.pixel(bal->waarde), d.links) << static_cast<double>(bal->waarde);
        EXPECT_LE(s.pixel(bal->waarde), d.rechts);
    }
}

TEST(Bootstrapbereik, EenWaardeVijfOveralWordtVierTotZes)
{
    tBoot m;
    m.lijst1 = regels("5 5 5 5");
    m.verwerkeen();
    const tasbereik as = bootstrapdatabereik(m, 0);
    EXPECT_NEAR(static_cast<double>(as.minimum), 3.9, 1e-12);
    EXPECT_NEAR(static_cast<double>(as.maximum), 6.1, 1e-12);

    // 300 resamples of it: all means 5, one class holds them all
    const std::vector<std::array<long double, 2>> u(300, {m.gemiddelde, m.mediaan});
    // Equal statistics are widened here as well, which puts 5 inside the range. On an edge it
    // would not be counted at all.
    const tverdelingklassen t = verdelingklassen(u, 0, 300, verdelingbereik(5, 5));
    EXPECT_EQ(t.grootste, 300);
}

// Equal x values give a range of 2 to 4 plus 0.1 on each side, so the scale can be made. The y
// values differ and just get their margin: 1 - 0.05 * 3 = 0.85.
TEST(Bootstrapbereik, RegressieMetGelijkeX)
{
    tBoot m;
    m.lijstX = regels("3 3 3");
    m.lijstY = regels("1 2 4");
    m.verwerkregressie();
    const auto [x, y] = spreidingsbereik(m);
    EXPECT_NEAR(static_cast<double>(x.minimum), 1.9, 1e-12);
    EXPECT_NEAR(static_cast<double>(x.maximum), 4.1, 1e-12);
    EXPECT_NEAR(static_cast<double>(y.minimum), 0.85, 1e-12);
    EXPECT_NO_THROW(paneelschaal(50, 850, x));
}

// With this list B there is no difference to compute. The labels then have to show the dots,
// without the undefined value being turned into a number or a pixel.
TEST(Bootstrapbereik, OngedefinieerdVerschilOverflowtNiet)
{
    tBoot m;
    m.lijstA = regels("3.1 4.5 2.2");
    m.lijstB = QStringList{QStringLiteral("1e5")};
    m.verwerktwee();
    EXPECT_FALSE(bootstraperzijndata(m, 1));
    const tbootstrapstatistiek l = bootstrapstatistiek(m, 1);
    EXPECT_EQ(l.label81, "...");
    EXPECT_EQ(resamplewaarde(bootstrapwaargenomen(m, 1, m.keuzetwee), 3), "...");
}

TEST(Bootstraplabels, RegressieConstanteEnHellingMetTweeDecimalen)
{
    tBoot m;
    m.lijstX = regels("1 2 3 4 5");
    m.lijstY = regels("2.1 3.9 6.2 8.1 9.8");
    m.verwerkregressie();
    // By hand: the means are 3 and 6.02, the slope is 19.6 / 10 = 1.96 and the constant 6.02 -
    // 1.96 * 3 = 0.14.
    const tbootstrapstatistiek l = bootstrapstatistiek(m, 2);
    EXPECT_EQ(l.label59, "0.14");
    EXPECT_EQ(l.label60, "1.96");
}

// The exact share of splits at or below the observed difference of means is 8/462.
TEST(Schuif, AandeelNaVijfduizendHerschikkingen)
{
    tRoll m;
    vul(m);
    programRandom().seed(114);
    std::vector<std::array<long double, 2>> u;
    for (int i = 0; i < 5000; ++i) {
        m.schud();
        u.push_back({m.schudverschil, m.schudmediaanverschil});
    }
    const tpaneelschaal s = paneelschaal(50, 850, {-4, 4});
    // The small addition lets splits with the same difference count as equal, even when rounding
    // puts them a trace above the observed one.
    const long double waarde = m.verschil + 1e-9L;
    const tschuiftelling t = schuiftellingen(s.pixel(waarde), waarde, 50, 850, s, u, 0, 5000);
    // There are 462 ways to choose 5 out of 11, so the exact share is 1.73 %. Over 5000 reshuffles
    // its standard error is 0.185 percentage points, and four of those give the limit of 0.74.
    EXPECT_NEAR(t.links * 100.0 / 5000, 800.0 / 462, 0.74);
}

} // namespace
