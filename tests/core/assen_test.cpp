/*
 * Checks how a chart axis turns a value range and a stretch of pixels into ticks, labels and a
 * title. tekenschaal picks a round first tick, step and number of intervals and stores them on the
 * axis; indeling then works out positions, from those numbers when gelijkeintervallen is 0, and
 * otherwise from equal parts of the range. A fixed text measure makes the expected pixels simple
 * sums. The last tests paint with real fonts under a temporary global profile.
 */
#include "core/assen.h"

#include <QPainter>
#include <gtest/gtest.h>

#include "core/instellingen.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "testsupport.h"
#include "vastemaat.h"

namespace pm {
namespace {

const test::VasteMaat maat; // kleinfont: 6 px a letter, labels 12 high

t_as horizontale(int links, int rechts, long double min, long double max)
{
    t_as as;
    as.horizontaal = 1;
    as.links = links;
    as.rechts = rechts;
    as.boven = as.onder = 100;
    as.minimum = min;
    as.maximum = max;
    return as;
}

// Pixels grow downward, so onder is the place of min and boven that of max: verticale(10, 210, 0,
// 10) puts 0 at 210 and 10 at 10.
t_as verticale(int boven, int onder, long double min, long double max)
{
    t_as as;
    as.links = as.rechts = 60;
    as.boven = boven;
    as.onder = onder;
    as.minimum = min;
    as.maximum = max;
    return as;
}

// Skips ticks whose label was dropped for lack of room, so a test can tell a missing label from a
// missing tick.
QStringList getekendelabels(const tasindeling& d)
{
    QStringList uit;
    for (const tstreep& s : d.strepen)
        if (s.metlabel)
            uit << s.label;
    return uit;
}

// A profile with a larger, bold axis font for the life of the object.
class GroteAsletters {
public:
    // Keeps the shared global profile before the body replaces it; without the restore in the
    // destructor, later tests would measure with the larger bold font.
    GroteAsletters() : vorige_(instelling)
    {
        instelling = tinstelobject::create();
        instelling->selbol_extra_assen = 2;
        instelling->zetschakelaar(sw::selbol_asbold, true);
    }
    ~GroteAsletters() { instelling = vorige_; }

private:
    std::shared_ptr<tinstelobject> vorige_;
};

// k is the wanted count and r the range. The step need not meet the count: 100 with k 5 gives 30,
// which fits three times. The switch from 2 to 5 lies between 14.9 and 15, and a zero or negative
// k still gives a usable step.
TEST(KiesStap, RoundStepPerWantedCount)
{
    struct Geval {
        int k;
        long double r;
        int stap;
    };
    const Geval gevallen[] = {
        {1, 22, 10},  {1, 23, 20},   {1, 91, 70},   {2, 21, 5},   {2, 60, 25},  {2, 96, 40},  {3, 24, 5},
        {4, 25, 10},  {4, 99, 25},   {5, 14, 2},    {5, 14.9L, 2}, {5, 15, 5},  {5, 44, 10},  {5, 100, 30},
        {6, 16, 2},   {6, 70, 20},   {7, 18, 2},    {7, 41, 10},  {8, 23, 2},   {8, 24, 5},   {8, 110, 20},
        {0, 60, 10},  {-3, 109, 10},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "k " << g.k << ", r " << double(g.r));
        std::int32_t stap = 0;
        t_as::kiesstap(g.k, stap, g.r);
        EXPECT_EQ(stap, g.stap);
    }
}

// The first tick lies above the lower bound and not on it: 1000 to 5000 starts at 2000. An empty
// range gives its own value with step 1, so the step does not become zero.
TEST(RondSchaal, FirstTickAndStep)
{
    struct Geval {
        const char* naam;
        int k;
        long double a, b, eerste, stap;
    };
    const Geval gevallen[] = {
        {"0 is not above 3.044, so 10", 5, 3, 47, 10, 10},
        {"negative range", 5, -47, -3, -40, 10},
        {"large range scaled down", 5, 1000, 5000, 2000, 1000},
        {"small range scaled up", 5, 0, 0.5L, 0.1L, 0.1L},
        {"empty range", 5, 3, 3, 3, 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        long double eerste = -1, stap = -1;
        t_as::rondschaal(g.k, 0, eerste, g.a, g.b, stap);
        EXPECT_NEAR(double(eerste), double(g.eerste), 1e-12);
        EXPECT_NEAR(double(stap), double(g.stap), 1e-12);
    }
}

// Intervals are counted from the first tick to the last, not over the whole range: 3 to 47 has
// ticks 10, 20, 30 and 40, so three.
TEST(TekenSchaal, RoundScaleOfTheRange)
{
    struct Geval {
        const char* naam;
        long double min, max, eerste, stap;
        int intervallen;
    };
    const Geval gevallen[] = {
        {"small whole range", 0, 7, 0, 1, 7},
        {"range about zero, continued down by whole steps", -30, 70, -20, 20, 4},
        {"range without zero", 3, 47, 10, 10, 3},
        {"zero to one", 0, 1, 0, 0.3L, 3},
        {"negative range about zero", -70, 30, -60, 20, 4},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        t_as as = horizontale(50, 650, g.min, g.max);
        as.tekenschaal(kleinfont, maat, 1);
        EXPECT_NEAR(double(as.eerstestreep), double(g.eerste), 1e-12);
        EXPECT_NEAR(double(as.stap), double(g.stap), 1e-12);
        EXPECT_EQ(as.aantalintervallen, g.intervallen);
        EXPECT_EQ(as.gelijkeintervallen, 1) << "the flag is left alone";
    }
}

TEST(TekenSchaal, FitTakesFewerStepsUntilTheLabelsFit)
{
    // 60 pixels for 0..1000: steps of 300 leave 15 pixels a label, too few for "300" (18).
    t_as zonder = horizontale(50, 110, 0, 1000);
    zonder.tekenschaal(kleinfont, maat, 0);
    EXPECT_EQ(zonder.stap, 300);
    t_as met = horizontale(50, 110, 0, 1000);
    // With fitting on, the step grows to 400; the ticks 0, 400 and 800 make two intervals.
    met.tekenschaal(kleinfont, maat, 1);
    EXPECT_EQ(met.stap, 400);
    EXPECT_EQ(met.aantalintervallen, 2);

    // A vertical axis fits when a label is lower than the space of an interval.
    t_as laag = verticale(100, 140, 0, 1000);
    laag.labelhoogte = 12;
    laag.tekenschaal(kleinfont, maat, 1);
    // On 40 pixels this allows three intervals at most: 40 / 3 is 13.3, but 40 / 4 is 10, less
    // than the label's 12.
    EXPECT_LT(12.0L, 40.0L / laag.aantalintervallen);
}

TEST(TekenSchaal, EmptyRangeGivesNoTicks)
{
    t_as as = horizontale(50, 650, 5, 5);
    as.tekenschaal(kleinfont, maat, 1);
    EXPECT_EQ(as.aantalintervallen, 0);
    // Clearing the flag makes indeling follow the zero intervals that tekenschaal found.
    as.gelijkeintervallen = 0;
    EXPECT_TRUE(as.indeling(true, QString(), kleinfont, maat).strepen.empty());
}

// Without tekenschaal the default of five intervals applies: 500 pixels give 100 a tick, so the
// second is at 150. Its label "0.2" is 18 wide and starts 9 to the left to be centred. The title
// ends at the right end of the axis.
TEST(AsIndeling, EqualIntervalsLabelEveryTick)
{
    t_as as = horizontale(50, 550, 0, 1);
    const tasindeling d = as.indeling(true, QStringLiteral("x"), kleinfont, maat);
    EXPECT_EQ(getekendelabels(d), QStringList({"0", "0.2", "0.4", "0.6", "0.8", "1"}));
    EXPECT_EQ(d.strepen[1].pixel, 150);
    EXPECT_EQ(d.strepen[1].labelplek, QPoint(150 - 9, 104));
    EXPECT_EQ(d.titelplek, QPoint(550 - 6, 100 + 5 + 12));
    EXPECT_EQ(as.labelhoogte, 12);
    // A rounding remainder near zero must read as "0", not as an exponent.
    EXPECT_EQ(streeplabel(1e-17L), QStringLiteral("0"));
    EXPECT_EQ(streeplabel(-2.5L), QStringLiteral("-2.5"));
}

// Ten intervals on 40 pixels put the ticks 4 apart, while "50" alone is 12 wide.
TEST(AsIndeling, CrowdedLabelsAreLeftOutButTicksStay)
{
    t_as as = horizontale(50, 90, 0, 100);
    as.aantalintervallen = 10;
    const tasindeling d = as.indeling(true, QString(), kleinfont, maat);
    EXPECT_EQ(d.strepen.size(), 11u);
    EXPECT_EQ(getekendelabels(d), QStringList({"0", "50", "100"}));
}

TEST(AsIndeling, LabelsOnTheOtherSide)
{
    t_as as = horizontale(50, 550, 0, 1);
    as.anderekant = 1;
    // Above the line, the label's top lies its own height plus a gap of 4 higher.
    EXPECT_EQ(as.indeling(true, QString(), kleinfont, maat).strepen[0].labelplek, QPoint(50 - 3, 100 - 12 - 4));
    t_as v = verticale(10, 210, 0, 10);
    v.anderekant = 1;
    EXPECT_EQ(v.indeling(true, QString(), kleinfont, maat).strepen[0].labelplek, QPoint(65, 210 - 6));
}

// 600 pixels for 100 units is 6 a unit: -20 lies 10 units above the minimum, so at 60, and a step
// of 20 takes 120 pixels.
TEST(AsIndeling, RoundScaleKeepsItsFirstTick)
{
    t_as as = horizontale(0, 600, -30, 70);
    as.gelijkeintervallen = 0;
    as.tekenschaal(kleinfont, maat, 1);
    const tasindeling d = as.indeling(true, QString(), kleinfont, maat);
    EXPECT_EQ(getekendelabels(d), QStringList({"-20", "0", "20", "40", "60"}));
    EXPECT_EQ(d.strepen[0].pixel, 60);
    EXPECT_DOUBLE_EQ(double(as.pixelsperstap), 120.0);
}

TEST(AsIndeling, VerticalTitleUprightOrTurned)
{
    t_as as = verticale(10, 210, 0, 10);
    const tasindeling kort = as.indeling(true, QStringLiteral("y"), kleinfont, maat);
    ASSERT_EQ(kort.strepen.size(), 6u);
    EXPECT_EQ(kort.strepen[5].pixel, 10);
    EXPECT_EQ(kort.strepen[5].labelplek, QPoint(60 - 7 - 12, 10 - 6));
    EXPECT_EQ(kort.breedstelabel, 12);
    // Left of the widest label, "hh" and 10 pixels.
    EXPECT_EQ(kort.titelplek, QPoint(60 - 12 - 12 - 10, 10));
    EXPECT_FALSE(kort.titelgedraaid);

    const tasindeling lang = as.indeling(true, QStringLiteral("Count"), kleinfont, maat);
    EXPECT_TRUE(lang.titelgedraaid);
    // "Count" is 30 wide, so the turned text starts 30 below the top of the axis.
    EXPECT_EQ(lang.titelplek, QPoint(26, 10 + 30)); // so that it reads upward and ends at the top

    EXPECT_FALSE(as.indeling(false, QStringLiteral("Count"), kleinfont, maat).titelplek);
    EXPECT_EQ(as.labelbreedte(kleinfont, maat), 12 + 12);
}

// The vertical axis has 20 pixels a unit, so 2.5 lies 50 above the bottom: 210 - 50 = 160.
TEST(AsPixel, ValuesMapOntoTheLine)
{
    const t_as h = horizontale(50, 550, 0, 10);
    EXPECT_EQ(h.pixel(2.5L), 175);
    EXPECT_EQ(h.pixel(0.1L), 55);
    const t_as v = verticale(10, 210, 0, 10);
    EXPECT_EQ(v.pixel(2.5L), 160);
    EXPECT_EQ(v.pixel(10), 10);
}

// Ticks lie 40 pixels apart; those at the ends, 210 and 10, get no grid line.
TEST(AssenRaster, LinesAtTheInnerTicks)
{
    t_assen a;
    a.verticaal = verticale(10, 210, 0, 10);
    a.verticaal.indeling(true, QString(), kleinfont, maat);
    EXPECT_EQ(a.rasterlijnen(), std::vector<int>({170, 130, 90, 50}));
}

TEST(AssenZetHoogte, TextLineOfTheSmallFont)
{
    t_assen a;
    EXPECT_EQ(a.horizontaal.horizontaal, 1);
    EXPECT_EQ(a.verticaal.horizontaal, 0);
    EXPECT_EQ(a.horizontaal.aantalintervallen, 5);
    EXPECT_EQ(a.schaalfactor, 1.0L);
    a.zethoogte(maat);
    EXPECT_EQ(a.teksthoogte, 13);
    EXPECT_EQ(a.verticaal.labelhoogte, 13);
}

TEST(AsFont, TheProfileEnlargesAndEmboldens)
{
    // The object needs a name: a temporary would put the old profile back before the next line
    // runs.
    const GroteAsletters profiel;
    const QFont f = asfont();
    EXPECT_EQ(f.pointSize(), kleinfont.pointSize() + 2);
    EXPECT_TRUE(f.bold());

    // Drawing uses the larger font and leaves the painter in plain kleinfont.
    QImage beeld = maakbitmap(400, 300);
    QPainter p(&beeld);
    t_as as = horizontale(50, 350, 0, 1);
    as.teken(p, 1, 1, QStringLiteral("x"));
    EXPECT_EQ(p.font(), kleinfont);
    EXPECT_EQ(as.labelhoogte, QFontMetrics(f, &beeld).height());
}

// With 100 pixels a unit, 1 and 2 land on 200 and 300; the label at 5 is beyond the maximum of 3
// and gets no tick.
TEST(DotplotAs, TicksAtTheValueLabels)
{
    tvariabele var;
    var.indeling().labels.voegtoe(1, QStringLiteral("Yes"));
    var.indeling().labels.voegtoe(2, QStringLiteral("No"));
    var.indeling().labels.voegtoe(5, QStringLiteral("Later"));
    t_as as = horizontale(100, 400, 0, 3);
    const std::vector<tstreep> s = as.dotplotstrepen(var, kleinfont, maat);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].pixel, 200);
    EXPECT_EQ(s[0].labelplek, QPoint(200 - 9, 104));
    EXPECT_EQ(s[1].label, QStringLiteral("No"));

    const GroteAsletters profiel;
    QImage beeld = maakbitmap(500, 200);
    QPainter p(&beeld);
    // Starting from another font shows that the drawing itself sets kleinfont.
    p.setFont(grootfont);
    tekendotplotas(as, p, var);
    EXPECT_EQ(p.font(), kleinfont);
}

} // namespace
} // namespace pm
