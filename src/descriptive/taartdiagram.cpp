/*
 * Fills pie charts from frequency columns and computes the rectangles for the charts and the
 * legend. vultaart builds one group's series and leaves its marks to zetlabeling, which can also
 * be called alone to change the labelling later. taartrooster gives the rectangles that
 * gelijketaarten measures against, and the charts must be filled before that, since it looks at
 * their pie series. Nothing is remembered between calls: results go into the Chart objects or the
 * returned records.
 */
#include "descriptive/taartdiagram.h"

#include <algorithm>

#include "core/frequencytables.h"
#include "core/plotten.h"
#include "core/vars.h"
#include "platform/chart/chart.h"
#include "platform/tcolor.h"

namespace pm {

namespace {
// Colours repeat after 13 classes, so class 13 has the colour of class 0. A negative c would
// become a huge index in the cast.
QColor klassekleur(std::int32_t c)
{
    return tcolorToQColor(kleuren[static_cast<std::size_t>(c % 13)]);
}
} // namespace

void vultaart(Chart& c, std::int32_t g, const tfrekcolumn& kolom, const QStringList& klassen, const QString& groepnaam,
              bool gesplitst, bool eengroep, const ttaartopties& o, std::int32_t volgnummer)
{
    c.clearSeries();
    c.setBackgroundColor(Qt::white);
    c.setBackWallColor(Qt::white);
    c.setTitleFontPixels(19);
    c.setLegendVisible(eengroep);
    c.setView3D(o.drie);
    c.setTitleText(gesplitst ? groepnaam : QString());
    ChartSeries& s = c.addSeries(SeriesKind::Pie, QStringLiteral("pieseries%1%2").arg(g).arg(volgnummer % 10000000));
    s.setCircled(o.rond);
    // A slice in the series' own colour takes the palette's colour at its index: the same one.
    QList<QColor> palet;
    for (TColor k : kleuren)
        palet << tcolorToQColor(k);
    c.setPalette(palet);
    s.setColorEachPoint(true);
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(klassen.size()); ++k) {
        // A column shorter than the class list gives slices of 0, so each class keeps its own
        // index, title and colour.
        const std::int32_t n = k < kolom.Count() ? kolom.aantallen[static_cast<std::size_t>(k)] : 0;
        s.add(n, klassen[k], klassekleur(k));
    }
    zetlabeling(c, o.labeling);
}

void zetlabeling(Chart& c, int item)
{
    for (int i = 0; i < c.seriesCount(); ++i) {
        ChartSeries& s = c.series(i);
        if (s.kind() != SeriesKind::Pie)
            continue;
        s.setMarksVisible(item > 0);
        // Item 1 is the first mark style, so the default item 3 is style 2. An item past the last
        // listed style shows the marks but keeps the style they had.
        if (item > 0 && item <= static_cast<int>(MarkStyle::LabelPercentTotal) + 1)
            s.setMarkStyle(static_cast<MarkStyle>(item - 1));
    }
}

ttaartrooster taartrooster(std::int32_t n, std::int32_t clientbreedte, std::int32_t clienthoogte, std::int32_t paneel,
                           std::int32_t titelhoogte, std::int32_t bijschrifthoogte)
{
    ttaartrooster r;
    r.kolommen = plotrasterkolommen(n);
    // Rounds up: 5 charts in 3 columns give (5 + 2) / 3 = 2 rows. At least one row remains for n =
    // 0, as the height is divided by it.
    r.rijen = std::max(1, (n + r.kolommen - 1) / r.kolommen);
    r.breedte = std::max(0, (clientbreedte - paneel) / r.kolommen);
    r.hoogte = std::max(0, (clienthoogte - titelhoogte - bijschrifthoogte) / r.rijen);
    r.bijschrift = QRect(0, clienthoogte - bijschrifthoogte, r.kolommen * r.breedte, bijschrifthoogte);
    // Filled row by row: with 3 columns, chart 4 stands in column 1 of row 1. Pixels left over by
    // the whole-number divisions stay unused at the right and bottom.
    for (std::int32_t i = 0; i < n; ++i)
        r.vakken.emplace_back(i % r.kolommen * r.breedte, i / r.kolommen * r.hoogte + titelhoogte, r.breedte, r.hoogte);
    return r;
}

QSizeF gelijketaarten(const std::vector<Chart*>& charts, const std::vector<QRect>& vakken)
{
    if (charts.empty() || vakken.empty())
        return {};
    QSizeF klein(vakken.back().width(), vakken.back().height());
    for (std::size_t i = 0; i < charts.size() && i < vakken.size(); ++i)
        for (const QSizeF& r : charts[i]->naturalPieRadii(QRect(QPoint(0, 0), vakken[i].size()))) {
            // Width and height are minimised separately, so the two may come from different pies.
            klein.setWidth(std::min(klein.width(), r.width()));
            klein.setHeight(std::min(klein.height(), r.height()));
        }
    // A second pass, because the smallest radii are known only after the measuring is done.
    for (Chart* c : charts)
        for (int i = 0; i < c->seriesCount(); ++i)
            if (c->series(i).kind() == SeriesKind::Pie)
                c->series(i).setCustomRadius(klein.width(), klein.height());
    return klein;
}

ttaartlegenda taartlegenda(std::int32_t breedte, std::int32_t legendavak, std::int32_t legendaregel,
                           std::int32_t klassen)
{
    ttaartlegenda l;
    const std::int32_t half = legendavak / 2;
    // Two lines more than there are classes, which leaves room for the name above them. With width
    // 200, legendavak 16, legendaregel 20 and 3 classes, the box ends at (192, 100) and the shadow
    // at (200, 108), exactly the given width.
    const std::int32_t h = (klassen + 2) * legendaregel;
    const std::int32_t rechts = breedte - half;
    l.kader = QRect(QPoint(0, 0), QPoint(rechts, h));
    l.schaduwrechts = QRect(QPoint(rechts, half), QPoint(rechts + half, h + half));
    l.schaduwonder = QRect(QPoint(half, h), QPoint(rechts + half, h + half));
    l.naam = QPoint(10, legendaregel / 2);
    // In that example the first class starts at y = 10 + 16 = 26 and its square runs from (11, 27)
    // to (25, 41); each next class is 20 lower.
    std::int32_t y = legendaregel / 2 + legendavak;
    for (std::int32_t c = 0; c < klassen; ++c, y += legendaregel) {
        l.vierkant.emplace_back(QPoint(11, y + 1), QPoint(10 + legendavak - 1, y + legendavak - 1));
        l.tekst.emplace_back(10 + legendaregel, y);
    }
    return l;
}

void taartdataplot(Chart& c, const tfreklist& kolommen, const QStringList& klassen, const QStringList& groepnamen,
                   const QString& naam, const QString& omschrijving, bool gesplitst)
{
    c.clearSeries();
    const auto k = static_cast<std::int32_t>(klassen.size());
    const bool veel = k > 9;
    for (int g = 0; g < kolommen.Count(); ++g) {
        ChartSeries& s = c.addSeries(SeriesKind::Bar, QStringLiteral("lineseries%1").arg(g));
        s.setTitle(gesplitst ? groepnamen.value(g) : naam);
        s.setColor(klassekleur(g));
        const tfrekcolumn& kolom = kolommen[g];
        for (std::int32_t i = 0; i < k; ++i)
            s.add(i < kolom.Count() ? kolom.aantallen[static_cast<std::size_t>(i)] : 0, klassen[i]);
    }
    if (veel)
        c.setBottomLabelAngle(90);
    for (int i = 0; i < c.seriesCount(); ++i) {
        ChartSeries& s = c.series(i);
        // With a split, each series keeps the one colour of its group; without one, the points are
        // coloured separately.
        s.setColorEachPoint(!gesplitst);
        s.setMarksVisible(true);
        s.setMarkStyle(MarkStyle::Value);
    }
    c.setAllKinds(SeriesKind::Pie);
    // Hides the marks switched on above when there are more than 9 classes.
    if (veel)
        for (int i = 0; i < c.seriesCount(); ++i)
            c.series(i).setMarksVisible(false);
    // With one series the title and foot lines name the variable; with more, the legend tells the
    // groups apart.
    c.setLegendVisible(c.seriesCount() > 1);
    if (c.seriesCount() == 1) {
        c.setTitleText(naam);
        c.setFootLines(omschrijving.isEmpty() ? QStringList() : QStringList{omschrijving});
    }
}

} // namespace pm
