// The pie-chart view's charts, grid, equal pies, legend and data plot as plain functions.
#include <gtest/gtest.h>

#include "core/frequencytables.h"
#include "core/vars.h"
#include "descriptive/taartdiagram.h"
#include "platform/chart/chart.h"
#include "platform/tcolor.h"

using namespace pm;

namespace {

// The column is made one larger than the number of classes, while the counts fill it from index 0.
// The total is added up here along with the counts, so both have to change together.
tfrekcolumn kolom(const std::vector<int>& aantallen)
{
    tfrekcolumn k(static_cast<std::int32_t>(aantallen.size()) + 1);
    for (std::size_t i = 0; i < aantallen.size(); ++i) {
        k.aantallen[i] = aantallen[i];
        k.totaal += aantallen[i];
    }
    return k;
}

// Names count from 0, so the last of 14 classes is "c13".
QStringList klassen(int n)
{
    QStringList t;
    for (int i = 0; i < n; ++i) t << QStringLiteral("c%1").arg(i);
    return t;
}

TEST(TaartRooster, ColumnsRowsAndPlaces)
{
    // The column count is the smallest whose square holds n, up to five: 10 gives 4 columns and 3
    // rows, while 30 stays at 5 columns and needs 6 rows.
    const struct {
        int n, kolommen, rijen;
    } gevallen[] = {{1, 1, 1}, {2, 2, 1}, {3, 2, 2}, {4, 2, 2}, {5, 3, 2}, {9, 3, 3},
                    {10, 4, 3}, {16, 4, 4}, {17, 5, 4}, {30, 5, 6}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.n);
        const ttaartrooster r = taartrooster(g.n, 1000, 700, 0, 0, 0);
        EXPECT_EQ(r.kolommen, g.kolommen);
        EXPECT_EQ(r.rijen, g.rijen);
        EXPECT_EQ(static_cast<int>(r.vakken.size()), g.n);
    }
    // Three groups beside a panel of 106, under a title of 40, over a caption of 60.
    const ttaartrooster r = taartrooster(3, 1000, 700, 106, 40, 60);
    EXPECT_EQ(r.breedte, 447);
    EXPECT_EQ(r.hoogte, 300);
    EXPECT_EQ(r.vakken[1], QRect(447, 40, 447, 300));
    EXPECT_EQ(r.vakken[2], QRect(0, 340, 447, 300)) << "the last cell of the second row stays empty";
    EXPECT_EQ(r.bijschrift, QRect(0, 640, 894, 60));
}

TEST(TaartVullen, SlicesColoursTitleLegendAndName)
{
    // Fourteen classes are one more than the colours reached here, so the last slice, index 13,
    // starts again at red after black at index 12.
    const tfrekcolumn k = kolom({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    Chart c;
    vultaart(c, 2, k, klassen(14), "boys young", true, false, {}, 12345678);
    ASSERT_EQ(c.seriesCount(), 1);
    const ChartSeries& s = c.series(0);
    EXPECT_EQ(s.kind(), SeriesKind::Pie);
    // The name is the group's index 2 followed by the number modulo 10000000: 12345678 leaves
    // 2345678.
    EXPECT_EQ(s.name(), "pieseries22345678") << "the number stays below 10000000";
    EXPECT_TRUE(s.circled());
    ASSERT_EQ(s.count(), 14);
    EXPECT_EQ(s.point(13).label, "c13");
    EXPECT_DOUBLE_EQ(s.point(13).value, 14);
    EXPECT_EQ(s.pointColor(0), QColor(Qt::red));
    EXPECT_EQ(s.pointColor(12), QColor(Qt::black));
    EXPECT_EQ(s.pointColor(13), QColor(Qt::red));
    EXPECT_EQ(c.titleLines(), QStringList{"boys young"});
    EXPECT_EQ(c.titleFontPixels(), 19);
    EXPECT_FALSE(c.legendVisible());
    EXPECT_TRUE(c.view3D());
    EXPECT_EQ(c.backgroundColor(), QColor(Qt::white));

    // The same chart is filled a second time, so this also shows that the earlier title, slices,
    // 3D view and round shape do not linger in it.
    ttaartopties plat;
    plat.drie = false;
    plat.rond = false;
    vultaart(c, 0, kolom({3, 1}), klassen(2), "", false, true, plat, 1);
    EXPECT_TRUE(c.titleLines().isEmpty()) << "undivided: no title here";
    EXPECT_TRUE(c.legendVisible()) << "the only group";
    EXPECT_FALSE(c.view3D());
    EXPECT_FALSE(c.series(0).circled());
}

TEST(TaartVullen, LabellingNoneHidesMarksTheOthersSetTheirStyle)
{
    // The styles stand in the order of the menu items. Item 0 has no entry, so item n is found at
    // index n - 1.
    const MarkStyle stijlen[] = {MarkStyle::Value,      MarkStyle::Percent,      MarkStyle::Label,
                                 MarkStyle::LabelPercent, MarkStyle::LabelValue, MarkStyle::Legend,
                                 MarkStyle::PercentTotal, MarkStyle::LabelPercentTotal};
    Chart c;
    vultaart(c, 0, kolom({3, 1}), klassen(2), "", false, true, {}, 1);
    EXPECT_TRUE(c.series(0).marksVisible());
    EXPECT_EQ(c.series(0).markStyle(), MarkStyle::Label) << "item 3, Labels, at creation";
    // Hiding comes before the loop, so item 1 also has to make the marks visible again and not
    // just change their style.
    zetlabeling(c, 0);
    EXPECT_FALSE(c.series(0).marksVisible());
    for (int item = 1; item <= 8; ++item) {
        SCOPED_TRACE(item);
        zetlabeling(c, item);
        EXPECT_TRUE(c.series(0).marksVisible());
        EXPECT_EQ(c.series(0).markStyle(), stijlen[item - 1]);
    }
}

TEST(TaartVullen, EqualPiesTakeTheSmallestRadii)
{
    Chart groot, klein;
    vultaart(groot, 0, kolom({3, 1}), klassen(2), "a", true, false, {}, 1);
    vultaart(klein, 1, kolom({2, 2}), klassen(2), "b", true, false, {}, 2);
    const std::vector<QRect> vakken{QRect(0, 0, 600, 500), QRect(600, 0, 300, 200)};
    // The natural radii are measured in rectangles at the origin although the second cell starts
    // at x = 600: only the size of a cell may matter, not its place.
    const QSizeF r0 = groot.naturalPieRadii(QRect(0, 0, 600, 500)).front();
    const QSizeF r1 = klein.naturalPieRadii(QRect(0, 0, 300, 200)).front();
    const QSizeF r = gelijketaarten({&groot, &klein}, vakken);
    // Width and height each take their own minimum, so the two may come from different pies. The
    // result is both returned and set as the custom radii of every chart in the list.
    EXPECT_DOUBLE_EQ(r.width(), std::min(r0.width(), r1.width()));
    EXPECT_DOUBLE_EQ(r.height(), std::min(r0.height(), r1.height()));
    for (Chart* c : {&groot, &klein}) {
        EXPECT_DOUBLE_EQ(c->series(0).customHorizontalRadius(), r.width());
        EXPECT_DOUBLE_EQ(c->series(0).customVerticalRadius(), r.height());
    }
}

TEST(TaartLegenda, BoxShadowNameAndOneSquarePerClass)
{
    // The box ends at 93, and its shadow lies 7 pixels further right and down, up to 100 and 92.
    // Rows are 17 apart: the squares start at 23, 40 and 57 and reach 12 pixels further. Each text
    // starts 4 pixels right of its square and, in the row checked, one pixel above its top: 39
    // against 40.
    const ttaartlegenda l = taartlegenda(100, 14, 17, 3);
    EXPECT_EQ(l.kader, QRect(QPoint(0, 0), QPoint(93, 85)));
    EXPECT_EQ(l.schaduwrechts, QRect(QPoint(93, 7), QPoint(100, 92)));
    EXPECT_EQ(l.schaduwonder, QRect(QPoint(7, 85), QPoint(100, 92)));
    EXPECT_EQ(l.naam, QPoint(10, 8));
    ASSERT_EQ(l.vierkant.size(), 3u);
    EXPECT_EQ(l.vierkant[0], QRect(QPoint(11, 23), QPoint(23, 35)));
    EXPECT_EQ(l.vierkant[2], QRect(QPoint(11, 57), QPoint(23, 69)));
    EXPECT_EQ(l.tekst[1], QPoint(27, 39));
}

TEST(TaartDataplot, NineClassesShowMarksTenTurnTheLabelsAndHideThem)
{
    // Nine and ten lie on either side of the switch: with nine classes the marks show and the
    // labels are level, with ten the marks go and the labels turn 90 degrees. The mark style is
    // Value in both cases, also while the marks are hidden.
    for (int n : {9, 10}) {
        SCOPED_TRACE(n);
        tfreklist lijst;
        std::vector<int> aantallen(static_cast<std::size_t>(n), 2);
        lijst.Add(std::make_unique<tfrekcolumn>(kolom(aantallen)));
        Chart c;
        taartdataplot(c, lijst, klassen(n), {}, "length", "in cm", false);
        ASSERT_EQ(c.seriesCount(), 1);
        const ChartSeries& s = c.series(0);
        EXPECT_EQ(s.name(), "lineseries0");
        EXPECT_EQ(s.kind(), SeriesKind::Pie);
        EXPECT_EQ(s.title(), "length");
        EXPECT_TRUE(s.colorEachPoint());
        EXPECT_EQ(s.count(), n);
        EXPECT_EQ(s.marksVisible(), n == 9);
        EXPECT_EQ(s.markStyle(), MarkStyle::Value);
        EXPECT_EQ(c.axis(AxisId::Bottom).labelAngle, n == 9 ? 0 : 90);
        EXPECT_FALSE(c.legendVisible());
        EXPECT_EQ(c.titleLines(), QStringList{"length"});
        EXPECT_EQ(c.footLines(), QStringList{"in cm"});
    }
}

TEST(TaartDataplot, ASplitGivesOneSeriesPerGroupInItsColour)
{
    tfreklist lijst;
    // The first group has a count of 0 in its first class and must still get its series. With
    // groups, each series takes its title and one colour from its group, and the chart's title
    // stays empty although a variable name is passed.
    for (int g = 0; g < 3; ++g) lijst.Add(std::make_unique<tfrekcolumn>(kolom({g, 1})));
    Chart c;
    taartdataplot(c, lijst, klassen(2), {"a", "b", "c"}, "length", "", true);
    ASSERT_EQ(c.seriesCount(), 3);
    EXPECT_TRUE(c.legendVisible());
    EXPECT_EQ(c.series(2).title(), "c");
    EXPECT_FALSE(c.series(2).colorEachPoint());
    EXPECT_EQ(c.series(1).color(), tcolorToQColor(kleuren[1]));
    EXPECT_TRUE(c.titleLines().isEmpty());
}

} // namespace
