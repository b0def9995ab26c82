// The box plot's layout, slots and box figures, with fixed text measures.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/datasetfixture.h"
#include "core/vastemaat.h"
#include "descriptive/boxplot.h"
#include "descriptive/pixels.h"
#include "descriptive/splitsgroepen.h"
#include "testsupport.h"

using namespace pm;

namespace {

QFont punten(int n)
{
    QFont f;
    f.setPointSize(n);
    return f;
}

// 8 points: lines 12 + 1 high, letters 6 wide; titles 18 points, 22 high.
tboxplotmaten maten(const QString& titel, const QStringList& labels)
{
    return boxplotmaten(test::VasteMaat(), punten(8), punten(18), titel, labels);
}

// The field as is the axis line from its start point to its end point: horizontal plots have equal
// y values, vertical ones equal x values.
struct Indelingsgeval {
    const char* naam;
    bool horizontaal;
    int boxen;
    bool gesplitst;
    const char* titel;
    QStringList labels;
    int vakmaat, titelhoogte, breedte, hoogte;
    tvak as;
};

TEST(BoxplotIndeling, PictureAndAxisFollowTheFontsTitleSplitAndLabels)
{
    const QSize scrollbox(600, 400);
    // A horizontal axis starts at the widest label plus 10: "length" is 6 x 6 = 36, which gives
    // 46. From the top come 25 pixels, two slots of 26 and a line of 13, so the axis lies at 90; a
    // title adds 22 and a division 39. A vertical axis stands at the label width plus 15, 36 + 15
    // = 51. The side along the axis is the scroll box less 2.
    const Indelingsgeval gevallen[] = {
        {"horizontal", true, 2, false, "", {"a", "length"}, 26, 0, 598, 114, {46, 90, 548, 90}},
        {"horizontal with a title", true, 2, false, "Heights", {"a", "length"}, 26, 22, 598, 136, {46, 112, 548, 112}},
        {"horizontal, one division", true, 2, true, "", {"boys", "girls"}, 26, 39, 598, 153, {40, 129, 548, 129}},
        {"horizontal, two divisions and a title", true, 6, true, "T", {"boys young", "a"}, 26, 61, 598, 279,
         {70, 255, 548, 255}},
        {"vertical", false, 2, false, "", {"a", "length"}, 26, 0, 155, 398, {51, 15, 51, 342}},
        {"vertical, long labels and a title", false, 2, false, "Heights", {"a", "a very long label"}, 26, 22, 221, 398,
         {117, 37, 117, 254}},
        {"vertical, one division", false, 1, true, "", {"a"}, 26, 39, 99, 398, {21, 54, 21, 333}},
    };
    for (const Indelingsgeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tboxplotindeling d =
            boxplotindeling(maten(QString::fromUtf8(g.titel), g.labels), g.horizontaal, g.boxen, g.gesplitst, scrollbox);
        EXPECT_EQ(d.vakmaat, g.vakmaat);
        EXPECT_EQ(d.titelhoogte, g.titelhoogte);
        EXPECT_EQ(d.bitmap, QSize(g.breedte, g.hoogte));
        EXPECT_EQ(d.as, g.as);
    }
}

TEST(BoxplotIndeling, TheFirstBoxLiesNearestTheAxisOrAtTheLeft)
{
    const QSize scrollbox(600, 400);
    // Slots touch each other: box 0 ends at 77, one line of 13 before the axis at 90, and box 1
    // lies directly above it. In the vertical plot box 0 starts 13 pixels to the right of the axis
    // at 51.
    const tboxplotindeling h = boxplotindeling(maten("", {"a", "length"}), true, 2, false, scrollbox);
    EXPECT_EQ(boxvak(h, 0), (tvak{46, 51, 548, 77}));
    EXPECT_EQ(boxvak(h, 1), (tvak{46, 25, 548, 51}));
    EXPECT_EQ(plotkader(h), (tvak{46, 12, 548, 90}));
    const tboxplotindeling v = boxplotindeling(maten("", {"a", "length"}), false, 2, false, scrollbox);
    EXPECT_EQ(boxvak(v, 0), (tvak{64, 15, 90, 342}));
    EXPECT_EQ(boxvak(v, 1), (tvak{90, 15, 116, 342}));
    EXPECT_EQ(plotkader(v), (tvak{51, 15, 129, 342}));
}

TEST(BoxplotBereik, WidensByATenthAndGivesAnEmptyPlotAnAxis)
{
    struct {
        const char* naam;
        long double min, max, vanaf, tot;
    } gevallen[] = {
        {"values", 2, 30, -0.8L, 32.8L},
        {"one value", 5, 5, 5, 5},
        {"no values", ongedefinieerd, -ongedefinieerd, 0, 1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // verbreedbereik changes its arguments in place, hence the copies. The values 2 to 30 span
        // 28 and gain 2.8 at both ends; 5 to 5 spans 0 and stays as it is, an axis on which
        // boxfiguur throws FloatError. Without values the minimum starts above the maximum, and
        // the result is 0 to 1.
        long double a = g.min, b = g.max;
        verbreedbereik(a, b);
        EXPECT_NEAR(static_cast<double>(a), static_cast<double>(g.vanaf), 1e-12);
        EXPECT_NEAR(static_cast<double>(b), static_cast<double>(g.tot), 1e-12);
    }
}

// The variable with the fewest decimals decides, with 10 as the upper limit: 12 alone gives 10, 12
// with 3 gives 3. Integer and label variables count as 0 decimals.
TEST(BoxplotBereik, TheAxisDecimalsFollowTheVariables)
{
    tvariabele n3, n12, geheel, label;
    n3.soort = soortNumber;
    n3.ndecimalen = 3;
    n12.soort = soortNumber;
    n12.ndecimalen = 12;
    geheel.soort = soortInteger;
    label.soort = soortLabel;
    EXPECT_EQ(schaaldecimalen({&n12}), 10);
    EXPECT_EQ(schaaldecimalen({&n12, &n3}), 3);
    EXPECT_EQ(schaaldecimalen({&n3, &geheel}), 0);
    EXPECT_EQ(schaaldecimalen({&label}), 0);
}

// The quartiles with the median in both halves.
struct Kwartned {
    test::WithProfile profiel;
    // The switch must be set before a Reeks is made, because the quartiles are computed in the
    // constructor of Reeks. The tests therefore declare the profile first.
    Kwartned() { profiel.profile().zetschakelaar(sw::selbol_kwartned, true); }
};

// The record of sorted values as the statistics compute it.
struct Reeks {
    twaardenlijst x;
    tbesstat r;
    // The values must come in ascending order, since nothing is sorted here. eerste and laatste
    // are indices from 0; without values laatste becomes -1 and eerste keeps its initial value.
    // Both sums are filled before bereken runs.
    explicit Reeks(std::vector<long double> w)
    {
        for (long double v : w) x.emplace_back(v, 0, 0);
        if (!w.empty()) r.eerste = 0;
        r.laatste = static_cast<std::int32_t>(w.size()) - 1;
        for (long double v : w) {
            r.som += v;
            r.kwadratensom += v * v;
        }
        r.bereken(x);
    }
};

struct Figuurgeval {
    const char* naam;
    std::vector<long double> waarden;
    bool kwartned;
    bool uitschieters;
    bool metbox;
    // Cases without a box leave these at 0, and the test goes on to the next case before comparing
    // them.
    long double q1, q3, onder, boven, onderwisker, bovenwisker;
    std::vector<long double> kruisen;
};

// A box needs more than four values. For 2, 4, 6, 8, 30 with the median in both halves, Q1 = 4 and
// Q3 = 8; the fences lie 1.5 x 4 = 6 further out, at -2 and 14. The whiskers stop at the last
// values inside, 2 and 8, and 30 becomes a cross. With the median in neither half the quartiles
// are 3 and 19, and the upper fence of 43 takes in 30.
TEST(BoxplotFiguur, FencesWhiskersAndCrosses)
{
    const Figuurgeval gevallen[] = {
        {"one value: a cross only", {5}, true, true, false, 0, 0, 0, 0, 0, 0, {5}},
        {"four values: crosses only", {1, 2, 3, 4}, true, true, false, 0, 0, 0, 0, 0, 0, {1, 2, 3, 4}},
        {"Q1 = Q3: every other value a cross, whiskers of length 0", {1, 5, 5, 5, 5, 5, 9}, true, true, true, 5, 5, 5, 5,
         5, 5, {1, 9}},
        {"outliers, median in both halves", {2, 4, 6, 8, 30}, true, true, true, 4, 8, -2, 14, 2, 8, {30}},
        {"outliers, median in neither half", {2, 4, 6, 8, 30}, false, true, true, 3, 19, -21, 43, 2, 30, {}},
        {"no outliers: the whiskers reach both ends", {2, 4, 6, 8, 30}, true, false, true, 4, 8, 2, 30, 2, 30, {}},
    };
    for (const Figuurgeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        test::WithProfile profiel;
        profiel.profile().zetschakelaar(sw::selbol_kwartned, g.kwartned);
        const Reeks s(g.waarden);
        const tboxfiguur b = boxfiguur(s.x, s.r, {10, 0, 210, 30}, 0, 40, true, g.uitschieters, true, {});
        EXPECT_FALSE(b.leeg);
        EXPECT_EQ(b.metbox, g.metbox);
        EXPECT_EQ(b.kruiswaarden, g.kruisen);
        ASSERT_EQ(b.kruisen.size(), g.kruisen.size());
        if (!g.metbox) {
            EXPECT_FALSE(b.interval);
            continue;
        }
        EXPECT_EQ(s.r.kwartiel1, g.q1);
        EXPECT_EQ(s.r.kwartiel3, g.q3);
        EXPECT_EQ(b.ondergrens, g.onder);
        EXPECT_EQ(b.bovengrens, g.boven);
        EXPECT_EQ(b.onderwisker, g.onderwisker);
        EXPECT_EQ(b.bovenwisker, g.bovenwisker);
        // Five pixels per unit from x = 10.
        EXPECT_EQ(b.onderpixel, 10 + static_cast<int>(g.onderwisker * 5));
        EXPECT_EQ(b.bovenpixel, 10 + static_cast<int>(g.bovenwisker * 5));
        EXPECT_EQ(b.q1, static_cast<int>(std::nearbyint(10 + static_cast<double>(g.q1) * 5)));
    }
}

TEST(BoxplotFiguur, TheMedianIntervalIsOneAndAHalfTimesTheQuartileRangeOverTheRootOfN)
{
    Kwartned profiel;
    const Reeks s({2, 4, 6, 8, 30});
    const tboxfiguur b = boxfiguur(s.x, s.r, {10, 0, 210, 30}, 0, 40, true, true, true, {});
    ASSERT_TRUE(b.interval);
    // 1.5 x (8 - 4) / sqrt(5) = 2.6833, taken to both sides of the median 6. The ends 26.58 and
    // 53.42 are then rounded to whole pixels.
    EXPECT_NEAR(static_cast<double>(b.c), 2.6833, 1e-4);
    EXPECT_EQ(b.mediaan, 40);
    EXPECT_EQ(b.intervalvan, 27); // 3.3167 * 5 + 10
    EXPECT_EQ(b.intervaltot, 53); // 8.6833 * 5 + 10
    EXPECT_FALSE(boxfiguur(s.x, s.r, {10, 0, 210, 30}, 0, 40, true, true, false, {}).interval);
}

// Pixels 12.5 and 17.5 both go to the even neighbour, 12 and 18. On the vertical axis the value 0
// lies at the bottom edge, 210, so 30 is drawn at 210 - 30 x 5 = 60.
TEST(BoxplotFiguur, PixelsRoundHalvesToEvenAndVerticalAxesRunUpward)
{
    Kwartned profiel;
    const Reeks halven({0.5L, 1.5L});
    // 2.5 and 7.5 pixels from the slot's left edge.
    EXPECT_EQ(boxfiguur(halven.x, halven.r, {10, 0, 210, 30}, 0, 40, true, true, false, {}).kruisen,
              (std::vector<std::int32_t>{12, 18}));
    const Reeks s({2, 4, 6, 8, 30});
    const tboxfiguur v = boxfiguur(s.x, s.r, {0, 10, 30, 210}, 0, 40, false, true, false, {12, 10, 4});
    EXPECT_EQ(v.kruisen, (std::vector<std::int32_t>{60}));
    EXPECT_EQ(v.onderpixel, 200);
    EXPECT_EQ(v.q3, 170);
    EXPECT_EQ(v.begin, 0);
    EXPECT_EQ(v.w, 20);
    EXPECT_EQ(v.h, 10);
    EXPECT_TRUE(v.labelgedraaid);
    EXPECT_EQ(v.labelplek, QPoint(5, 226)); // centred on the box, two blanks and its width below

    const tboxfiguur h = boxfiguur(s.x, s.r, {10, 0, 210, 30}, 0, 40, true, true, false, {12, 10, 4});
    EXPECT_FALSE(h.labelgedraaid);
    // The left edge of the slot less the gap and the label width: 10 - 5 - 12 = -7. The position
    // may be negative.
    EXPECT_EQ(h.labelplek, QPoint(-7, 5)); // ending 5 pixels left of the slot, centred on it
}

TEST(BoxplotFiguur, ABoxWithoutValuesDrawsNothing)
{
    const Reeks leeg({});
    EXPECT_TRUE(boxfiguur(leeg.x, leeg.r, {10, 0, 210, 30}, 0, 40, true, true, true, {}).leeg);
}

TEST(BoxplotFiguur, AnAxisOfNoWidthOrAPixelBeyondInt32Throws)
{
    test::WithProfile profiel;
    const Reeks s({2, 4, 6, 8, 30});
    EXPECT_THROW(boxfiguur(s.x, s.r, {10, 0, 210, 30}, 5, 5, true, true, true, {}), FloatError);
    // 200 pixels over a range of 1e-6 make 2e8 pixels per unit, so the value 30 would land near
    // 6e9, beyond the largest 32-bit number, 2147483647.
    EXPECT_THROW(boxfiguur(s.x, s.r, {10, 0, 210, 30}, 0, 1e-6L, true, true, true, {}), RangeError);
    EXPECT_THROW(naarpixel(3e9L), RangeError);
    // The smallest 32-bit number is still accepted. It is written as a subtraction because
    // 2147483648 by itself does not fit in an int.
    EXPECT_EQ(naarpixel(-2147483648.0L), -2147483647 - 1);
}

// q is the number of classes in the second division, here 3. Group 4 has 4 div 3 = 1 and 4 mod 3 =
// 1, "girls mid"; group 2 has 0 and 2, "boys old". The second division thus runs fastest, and with
// one division the group number is the class itself.
TEST(Splitsgroepen, GroupGIsClassGDivQOfTheFirstAndGModQOfTheSecond)
{
    tsetup set;
    EXPECT_TRUE(splitsgroepen(set).empty());
    set.gesplitst = 1;
    set.indeling1 = std::make_unique<tindeling>();
    set.indeling1->titels = {"boys", "girls"};
    const auto een = splitsgroepen(set);
    ASSERT_EQ(een.size(), 2u);
    EXPECT_EQ(een[1].naam, QStringLiteral("girls"));
    EXPECT_EQ(een[1].klasse1, 1);
    set.indeling2 = std::make_unique<tindeling>();
    set.indeling2->titels = {"young", "mid", "old"};
    const auto twee = splitsgroepen(set);
    ASSERT_EQ(twee.size(), 6u);
    EXPECT_EQ(twee[4].klasse1, 1);
    EXPECT_EQ(twee[4].klasse2, 1);
    EXPECT_EQ(twee[4].naam, QStringLiteral("girls mid"));
    EXPECT_EQ(twee[2].naam, QStringLiteral("boys old"));
}

} // namespace
