// The spinner's disc and needle for a fixed picture size: sectors, ticks, label places, the
// needle's points and the outcome box, and painted pictures that show the sectors where the
// geometry says.
#include <QFont>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "core/vars.h"
#include "games/varsbal.h"
#include "platform/tcolor.h"
#include "random/spinnerschijf.h"
#include "testsupport.h"

using namespace pm;

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;
// 440 by 480 gives straal 200 around (220, 240).
constexpr int breedte = 440, hoogte = 480;

// The ranges keep their defaults, which the tests below rely on: 0 to 1 for kind 0 and the whole
// numbers 1 to 6 for kind 1. Kind 2 reads kans, kind 3 mu and sigma.
tschijfinvoer verdeling(int soort)
{
    tschijfinvoer i;
    i.tab = 2;
    i.verdeling = soort;
    i.kans = QStringLiteral("0.5");
    i.mu = QStringLiteral("0");
    i.sigma = QStringLiteral("1");
    return i;
}

// For tests that do not need the range and number of values. bouwschijf also writes its results
// into m, which is why the model is not const.
tspinnerschijf schijfvan(tspinner& m, const tschijfinvoer& i)
{
    tschijfwaarden w;
    return bouwschijf(m, i, w);
}

// Long ticks carry a text and short ones do not, so the labels come out in the order of the ticks.
QStringList labels(const tspinnerschijf& s)
{
    QStringList l;
    for (const tspinnerstreep& t : s.strepen)
        if (!t.kort) l << t.tekst;
    return l;
}

int kortestrepen(const tspinnerschijf& s)
{
    int n = 0;
    for (const tspinnerstreep& t : s.strepen)
        n += t.kort ? 1 : 0;
    return n;
}

// The colour of the painted disc at a fraction of a turn and a share of the radius.
QColor kleurop(const QImage& beeld, long double f, long double deel)
{
    // The measures are worked out from the picture itself, so a probe uses the same centre and
    // radius as the painting. f runs clockwise from twelve o'clock.
    const tschijfmaat m = schijfmaat(beeld.width(), beeld.height());
    return beeld.pixelColor(schijfpunt(m, m.straal * deel, hoekvan(f)));
}

} // namespace

TEST(Spinnerschijf, MaatEnHoeken)
{
    const tschijfmaat m = schijfmaat(breedte, hoogte);
    EXPECT_EQ(m.straal, 200);
    EXPECT_EQ(m.middenx, 220);
    EXPECT_EQ(m.middeny, 240);
    // Fractions go clockwise from the top while y grows downwards, so twelve o'clock is at 240 -
    // 200 = 40.
    struct {
        const char* naam;
        long double f;
        QPoint rand;
    } gevallen[] = {
        {"twelve o'clock", 0, {220, 40}},
        {"three o'clock", 0.25L, {420, 240}},
        {"six o'clock", 0.5L, {220, 440}},
        {"nine o'clock", 0.75L, {20, 240}},
        {"a full turn is twelve again", 1, {220, 40}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(schijfpunt(m, m.straal, hoekvan(g.f)), g.rand) << g.naam;
    // 100 cos 45 degrees is 70.71: the pixel is 71 on both axes.
    EXPECT_EQ(schijfpunt(m, 100, hoekvan(0.125L)), QPoint(291, 169));
}

TEST(Spinnerschijf, KleurmodelSectorenEnTelling)
{
    tspinner m; // Red 3, Lime 2, Blue 0, Yellow 5
    // An empty input is the colour tab. The sectors come from the balls of the model: 3, 2 and 5
    // of 10.
    const tspinnerschijf s = schijfvan(m, {});
    ASSERT_EQ(s.sectoren.size(), 3u) << "Blue has no balls and no sector";
    const struct {
        long double van, tot;
        QColor kleur;
    } verwacht[] = {
        {0, 0.3L, QColor(255, 0, 0)}, {0.3L, 0.5L, QColor(0, 255, 0)}, {0.5L, 1, QColor(255, 255, 0)}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(double(s.sectoren[i].van), double(verwacht[i].van), 1e-15) << i;
        EXPECT_NEAR(double(s.sectoren[i].tot), double(verwacht[i].tot), 1e-15) << i;
        EXPECT_EQ(s.sectoren[i].kleur, verwacht[i].kleur) << i;
    }
    // Colour sectors need no text, so there are no ticks to label.
    EXPECT_TRUE(s.strepen.empty());
    EXPECT_TRUE(s.naaf);
    EXPECT_EQ(m.totaal, 10);
    // Blue keeps its place here and repeats the 5, as bouwschijf does not reorder the classes. The
    // closing entry is the total plus one.
    EXPECT_EQ(m.cumulatief, (std::vector<std::int32_t>{3, 5, 5, 10, 11}));

    // A class's colour follows its index, not its place.
    m.klassen[0].kleur = 6;
    // The disc is made anew from the model at each call, so the changed index shows at once.
    EXPECT_EQ(schijfvan(m, {}).sectoren[0].kleur, QColor(0, 255, 255));
}

TEST(Spinnerschijf, KleurmodelZonderBallen)
{
    tspinner m;
    for (tbal& b : m.klassen)
        b.aantal = 0;
    // A total of zero must not lead to a division: the disc has no sectors, but the hub stays and
    // the closing entry is 0 + 1.
    const tspinnerschijf s = schijfvan(m, {});
    EXPECT_TRUE(s.sectoren.empty());
    EXPECT_TRUE(s.strepen.empty());
    EXPECT_TRUE(s.naaf);
    EXPECT_EQ(m.totaal, 0);
    EXPECT_EQ(m.cumulatief.back(), 1);
}

TEST(Spinnerschijf, Getallenmodel)
{
    tschijfinvoer invoer;
    invoer.tab = 1;
    {
        tspinner m;
        // Numbers from all lines are taken together. Three equal ones give a single sector over
        // the full turn, with one label.
        m.getallentekst = {QStringLiteral("4 4"), QStringLiteral("4")};
        const tspinnerschijf s = schijfvan(m, invoer);
        ASSERT_EQ(s.sectoren.size(), 1u);
        EXPECT_EQ(s.sectoren[0].van, 0);
        EXPECT_EQ(s.sectoren[0].tot, 1);
        EXPECT_EQ(s.sectoren[0].kleur, QColor(255, 0, 0));
        EXPECT_EQ(labels(s), QStringList{QStringLiteral("4")});
        EXPECT_TRUE(s.naaf);
    }
    {
        // 13 distinct values: m = 12, divisible by 2, 3 and 4, so the stride is 5.
        tspinner m;
        m.getallentekst = {QStringLiteral("13 12 11 10 9 8 7 6 5 4 3 2 1")};
        const tspinnerschijf d = schijfvan(m, invoer);
        ASSERT_EQ(d.sectoren.size(), 13u);
        // Colours repeat every five sectors, so the last one gets colour 12 % 5 = 2. With a stride
        // of 4 it would get 12 % 4 = 0, the colour of the first sector, and those two touch at
        // twelve o'clock.
        for (std::size_t i = 0; i < 13; ++i)
            EXPECT_EQ(d.sectoren[i].kleur, tcolorToQColor(kleuren[i % 5])) << i;
        EXPECT_NE(d.sectoren[12].kleur, d.sectoren[0].kleur);
        // The list was typed from high to low, so these ends show that the values are sorted.
        EXPECT_EQ(labels(d).front(), QStringLiteral("1"));
        EXPECT_EQ(labels(d).back(), QStringLiteral("13"));
    }
    {
        // Sector sizes follow the multiplicities; labels keep the decimals that mean something.
        tspinner m;
        // A comma is read as the decimal mark and shown as a point. Three ones out of four numbers
        // make the first sector 0.75 of the turn.
        m.getallentekst = {QStringLiteral("2,5 1 1 1")};
        const tspinnerschijf s = schijfvan(m, invoer);
        ASSERT_EQ(s.sectoren.size(), 2u);
        EXPECT_EQ(s.sectoren[0].tot, 0.75L);
        EXPECT_EQ(labels(s), (QStringList{QStringLiteral("1"), QStringLiteral("2.5")}));
        // A sector's tick stands halfway between its borders, here for the sector from 0.75 to 1.
        EXPECT_EQ(s.strepen[1].hoek, (hoekvan(0.75L) + hoekvan(1)) / 2);
    }
}

TEST(Spinnerschijf, UniformDiscreet)
{
    tspinner m;
    tschijfinvoer i = verdeling(1);
    tschijfwaarden w;
    const tspinnerschijf s = bouwschijf(m, i, w);
    EXPECT_EQ(w.aantalwaarden, 6);
    EXPECT_EQ(m.decimalen, 0);
    ASSERT_EQ(s.sectoren.size(), 6u);
    const tschijfmaat maat = schijfmaat(breedte, hoogte);
    // Clockwise from twelve: "1" upper right, "2" at three o'clock, "5" at nine o'clock.
    const QPoint tickeinde[] = {{325, 58}, {430, 240}, {325, 422}, {115, 422}, {10, 240}, {115, 58}};
    // Ticks stand in the middle of the sectors and end 10 pixels outside the rim. For "1" that is
    // 30 degrees past twelve at a distance of 210: x = 220 + 105 = 325 and y = 240 - 181.9,
    // rounded to 58.
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(double(s.sectoren[k].tot - s.sectoren[k].van), 1.0 / 6, 1e-15) << k;
        EXPECT_EQ(s.sectoren[k].kleur, QColor(Qt::white));
        EXPECT_EQ(s.strepen[k].tekst, QString::number(k + 1));
        EXPECT_EQ(streeplijn(maat, maat.straal, s.strepen[k].hoek, 10).p2(), tickeinde[k]) << k;
    }

    // With 100 values the disc turns into a scale: no sectors, a label at every tenth value and a
    // short tick for each of the other 90.
    i.vangeheel = 0;
    i.totgeheel = 99;
    const tspinnerschijf g = bouwschijf(m, i, w);
    EXPECT_TRUE(g.sectoren.empty());
    EXPECT_EQ(labels(g), (QStringList{"0", "10", "20", "30", "40", "50", "60", "70", "80", "90"}));
    EXPECT_EQ(kortestrepen(g), 90);
    EXPECT_EQ(w.aantalwaarden, 100);
    // The bounds are copied from the input into the model, where a run finds them.
    EXPECT_EQ(m.vangeheel, 0);
    EXPECT_EQ(m.totgeheel, 99);
}

TEST(Spinnerschijf, Bernoulli)
{
    tspinner m;
    tschijfinvoer i = verdeling(2);
    i.kans = QStringLiteral("0,25");
    const tspinnerschijf s = schijfvan(m, i);
    ASSERT_EQ(s.sectoren.size(), 2u);
    EXPECT_EQ(s.sectoren[0].van, 0);
    // 0.25 is exact in binary, so the borders can be compared without a tolerance.
    EXPECT_EQ(s.sectoren[0].tot, 0.25L);
    EXPECT_EQ(s.sectoren[0].kleur, QColor(0, 255, 0));
    EXPECT_EQ(s.sectoren[1].van, 0.25L);
    EXPECT_EQ(s.sectoren[1].tot, 1);
    EXPECT_EQ(s.sectoren[1].kleur, QColor(255, 0, 0));
    // Stops the test on a wrong number of labels, since both ticks are indexed below.
    ASSERT_EQ(labels(s), (QStringList{"1", "0"}));
    const tschijfmaat maat = schijfmaat(breedte, hoogte);
    // "1" in the middle of the quarter (half past one), "0" at half past seven.
    EXPECT_EQ(streeplijn(maat, maat.straal, s.strepen[0].hoek, 10).p2(), QPoint(368, 92));
    // The sector of "0" runs from 0.25 to 1, so its tick is at 0.625 of the turn, or 225 degrees.
    EXPECT_EQ(streeplijn(maat, maat.straal, s.strepen[1].hoek, 10).p2(), QPoint(72, 388));
    EXPECT_EQ(m.kans, 0.25L);
    EXPECT_EQ(m.decimalen, 3);
}

TEST(Spinnerschijf, Normaal)
{
    tspinner m;
    tschijfinvoer i = verdeling(3);
    i.mu = QStringLiteral("10");
    i.sigma = QStringLiteral("2");
    const tspinnerschijf s = schijfvan(m, i);
    EXPECT_TRUE(s.sectoren.empty());
    // Ticks run from three deviations below the mean to three above it in steps of a tenth: 4 to
    // 16 by 0.2 makes 60 steps and 61 ticks, with the mean at index 30.
    EXPECT_EQ(s.strepen.size(), 61u);
    EXPECT_EQ(labels(s), (QStringList{"4", "6", "7", "8", "9", "10", "11", "12", "13", "14", "16"}));
    EXPECT_EQ(kortestrepen(s), 50);
    // The mean stands at six o'clock; ticks crowd where the density is high.
    EXPECT_NEAR(double(s.strepen[30].hoek), double(hoekvan(0.5L)), 1e-12);
    // Angles decrease clockwise, so the earlier tick minus the later one is positive. Equal steps
    // in value take far more of the turn near the mean than at the edge.
    const long double binnen = s.strepen[30].hoek - s.strepen[31].hoek;
    const long double buiten = s.strepen[59].hoek - s.strepen[60].hoek;
    EXPECT_GT(binnen, 10 * buiten);
    EXPECT_EQ(m.mu, 10);
    EXPECT_EQ(m.sigma, 2);

    i.mu = QStringLiteral("100");
    i.sigma = QStringLiteral("15");
    // The labels stand at fixed numbers of deviations: 0, 0.5, 1, 1.5, 2 and 3 to either side.
    // With 100 and 15, 1.5 deviations below is 77.5.
    EXPECT_EQ(labels(schijfvan(m, i)),
              (QStringList{"55", "70", "77.5", "85", "92.5", "100", "107.5", "115", "122.5", "130", "145"}));
}

TEST(Spinnerschijf, Uniform)
{
    tspinner m;
    tschijfinvoer i = verdeling(0);
    tschijfwaarden w;
    tspinnerschijf s = bouwschijf(m, i, w);
    EXPECT_TRUE(s.sectoren.empty());
    // "to" falls on twelve o'clock with "from" and gets no tick of its own.
    EXPECT_EQ(labels(s), (QStringList{"0", "0.2", "0.4", "0.6", "0.8"}));
    // The range is to minus from, here 1 - 0.
    EXPECT_EQ(w.waardebereik, 1);
    EXPECT_EQ(m.decimalen, 3);
    EXPECT_NEAR(double(s.strepen[1].hoek), double(hoekvan(0.2L)), 1e-15);

    // A scale whose first tick lies below "from" starts at "from" or after it.
    i.van = 2.5L;
    i.tot = 9;
    // Steps of 1 start at the first whole number from 2.5 on, which is 3. The upper bound 9 meets
    // 2.5 at twelve o'clock and so has no label.
    s = bouwschijf(m, i, w);
    EXPECT_EQ(labels(s), (QStringList{"3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(m.van, 2.5L);
    EXPECT_EQ(m.tot, 9);
}

TEST(Spinnerschijf, OnleesbareInvoerEnLeegBereik)
{
    // The hub tells two cases apart: input that cannot be read gives no hub, while a readable but
    // empty or reversed range still has one.
    struct geval {
        const char* naam;
        tschijfinvoer invoer;
        QString lijst;
        bool naaf;
    };
    tschijfinvoer getallen;
    getallen.tab = 1;
    tschijfinvoer bernoulli = verdeling(2);
    bernoulli.kans = QStringLiteral("abc");
    tschijfinvoer normaal = verdeling(3);
    normaal.sigma = QStringLiteral("");
    tschijfinvoer leeg = verdeling(0);
    leeg.van = leeg.tot = 4;
    tschijfinvoer omgekeerd = verdeling(0);
    omgekeerd.van = 5;
    omgekeerd.tot = 1;
    const geval gevallen[] = {
        {"a word that is no number", getallen, QStringLiteral("1 2 3.4.5"), false},
        {"a list without numbers", getallen, QString(), false},
        {"a probability of abc", bernoulli, {}, false},
        {"an empty standard deviation", normaal, {}, false},
        {"Uniform to equal to from", leeg, {}, true},
        {"Uniform to below from", omgekeerd, {}, true},
    };
    for (const geval& g : gevallen) {
        tspinner m;
        // A value that differs from those in the inputs, so that an overwritten probability would
        // be noticed.
        m.kans = 0.3L;
        m.getallentekst = g.lijst.isEmpty() ? QStringList() : QStringList{g.lijst};
        const tspinnerschijf s = schijfvan(m, g.invoer);
        EXPECT_TRUE(s.sectoren.empty()) << g.naam;
        EXPECT_TRUE(s.strepen.empty()) << g.naam;
        EXPECT_EQ(s.naaf, g.naaf) << g.naam;
        EXPECT_EQ(m.kans, 0.3L) << g.naam << ": an unread probability leaves the model's";
    }
}

TEST(Spinnerschijf, Labelplekken)
{
    const tschijfmaat m = schijfmaat(breedte, hoogte);
    const int w = 30, h = 16;
    // Here angles are in radians counterclockwise from three o'clock, unlike the needle's theta.
    // The place is the top left corner of a text of 30 by 16 whose near side meets the tick's end,
    // 10 pixels outside the rim. At the right: x = 220 + 210 = 430 and y = 240 - 8 = 232. On the
    // left the text may begin outside the picture, at 10 - 30 = -20.
    struct {
        const char* naam;
        long double a;
        QPoint plek;
    } gevallen[] = {
        {"right: starts at the tick's end, centred in height", 0, {430, 232}},
        {"left: ends at the tick's end", pi, {-20, 232}},
        {"top: above the tick, left of it", pi / 2, {190, 14}},
        {"bottom: below the tick", -pi / 2, {190, 450}},
        {"upper right", pi / 4, {368, 76}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(labelplek(m, m.straal, g.a, w, h), g.plek) << g.naam;
}

TEST(Spinnernaald, PuntenEnUitkomstvak)
{
    const tschijfmaat m = schijfmaat(breedte, hoogte);
    // Up at 0, clockwise as theta grows: at pi/2 it points to three o'clock.
    const auto op = naaldpunten(m, 0);
    // Point 0 is the end of the shaft and point 3 the apex; points 1 and 2 are the corners of the
    // head's base. The shaft is 100 long, so it ends at 240 - 100 = 140 and the apex is at 110.
    EXPECT_EQ(op[0], QPoint(220, 140));
    EXPECT_EQ(op[3], QPoint(220, 110));
    const auto drie = naaldpunten(m, pi / 2);
    EXPECT_EQ(drie[0], QPoint(320, 240)) << "the shaft ends at half the radius";
    EXPECT_EQ(drie[1].x(), 320);
    EXPECT_EQ(drie[2].x(), 320);
    EXPECT_EQ(std::abs(drie[1].y() - drie[2].y()), 30);
    EXPECT_EQ(drie[3], QPoint(350, 240)) << "the apex 30 pixels beyond";
    const auto zes = naaldpunten(m, pi);
    EXPECT_EQ(zes[3], QPoint(220, 370));

    QFont f;
    f.setPointSize(10);
    const QRect vak = uitkomstvak(QSize(breedte, hoogte), QStringLiteral("3"), f);
    EXPECT_EQ(uitkomsttekst(QStringLiteral("3")), QStringLiteral(" 3 "));
    // The box keeps 10 pixels from the right and the bottom edge whatever the width of its text,
    // so it grows to the left.
    EXPECT_EQ(vak.x() + vak.width(), breedte - 10);
    EXPECT_EQ(vak.y() + vak.height(), hoogte - 10);
    EXPECT_EQ(uitkomstfont(f).pointSize(), 16);
    EXPECT_TRUE(uitkomstfont(f).bold());
}

// The painted disc shows each sector where its fractions say, and the needle and box on top.
TEST(Spinnerschijf, GetekendeSchijven)
{
    QFont f;
    f.setPointSize(9);
    const tschijfmaat maat = schijfmaat(breedte, hoogte);
    // theta is the needle's angle in radians. The outcome text is handed over as it stands and is
    // not worked out from theta.
    struct {
        const char* naam;
        tschijfinvoer invoer;
        QString lijst;
        long double theta;
        QString uitkomst;
    } schijven[] = {
        {"kleur", {}, {}, 0.2L, QString()},
        {"getallen",
         [] {
             tschijfinvoer i;
             i.tab = 1;
             return i;
         }(),
         QStringLiteral("1 2 3 4 5 6 7 1 2"), 1.1L, QStringLiteral("2")},
        {"uniform", verdeling(0), {}, 2.0L, QStringLiteral("0.318")},
        {"discreet", verdeling(1), {}, 3.3L, QStringLiteral("4")},
        {"bernoulli",
         [] {
             auto i = verdeling(2);
             i.kans = "0.25";
             return i;
         }(),
         {},
         4.5L,
         QStringLiteral("0")},
        {"normaal",
         [] {
             auto i = verdeling(3);
             i.mu = "10";
             i.sigma = "2";
             return i;
         }(),
         {},
         5.0L,
         QStringLiteral("9.731")},
    };
    for (const auto& s : schijven) {
        tspinner m;
        if (!s.lijst.isEmpty()) m.getallentekst = {s.lijst};
        const tspinnerschijf schijf = schijfvan(m, s.invoer);
        QImage beeld(breedte, hoogte, QImage::Format_RGB32);
        // The disc goes first because it also paints the background of the new picture, whose
        // pixels are undefined until then. Painted the other way round, it would cover the needle
        // and the box.
        tekenschijf(beeld, schijf, f);
        tekennaald(beeld, maat, naaldpunten(maat, s.theta), true, s.uitkomst, f);
        EXPECT_TRUE(beeld.save(test::renderFolder("spinner") + "/schijf-" + s.naam + ".png")) << s.naam;
        // The comparison goes through std::string, since == on two char pointers would compare
        // addresses and not the names.
        if (std::string(s.naam) == "kleur") {
            // Probes lie well inside a sector, at 0.8 of the radius. That is 160 pixels from the
            // centre, beyond the needle's apex at 130, so the needle cannot cover one.
            EXPECT_EQ(kleurop(beeld, 0.15L, 0.8L), QColor(255, 0, 0));
            EXPECT_EQ(kleurop(beeld, 0.4L, 0.8L), QColor(0, 255, 0));
            EXPECT_EQ(kleurop(beeld, 0.75L, 0.8L), QColor(255, 255, 0));
            EXPECT_EQ(beeld.pixelColor(maat.middenx, maat.middeny), QColor(Qt::black)) << "the hub";
            EXPECT_EQ(beeld.pixelColor(5, 5), QColor(Qt::white));
        }
        if (std::string(s.naam) == "bernoulli") {
            EXPECT_EQ(kleurop(beeld, 0.1L, 0.8L), QColor(0, 255, 0));
            EXPECT_EQ(kleurop(beeld, 0.3L, 0.8L), QColor(255, 0, 0));
            EXPECT_EQ(kleurop(beeld, 0.9L, 0.8L), QColor(255, 0, 0));
            const QRect vak = uitkomstvak(beeld.size(), s.uitkomst, f);
            // One pixel in from the corner, so that the box's grey filling is read and not its
            // edge.
            EXPECT_EQ(beeld.pixelColor(vak.topLeft() + QPoint(1, 1)), QColor(192, 192, 192));
        }
        if (std::string(s.naam) == "discreet") {
            // Six white sectors with black edges: white inside, black on the radial to "2".
            EXPECT_EQ(kleurop(beeld, 0.1L, 0.8L), QColor(Qt::white));
            // The border between "1" and "2" lies at a sixth of the turn. Rounding can put the
            // thin line a pixel beside the computed point, so the darkest of the nine pixels
            // around it is taken.
            const QPoint rand = schijfpunt(maat, maat.straal * 0.8L, hoekvan(1.0L / 6));
            int donkerst = 255;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    donkerst = std::min(donkerst, qGray(beeld.pixel(rand + QPoint(dx, dy))));
            EXPECT_LT(donkerst, 128);
        }
    }
}
