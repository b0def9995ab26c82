/*
 * Lays out the frequency grid, draws it, shuffles it and decides which analyses it can give.
 * bepaalafmetingen fixes the cell size and margins, and celrechthoek and tekenraster work from
 * those same measures, so drawing and layout agree. A point is turned back into a cell by
 * rasterindex, given the matching margin and cell size. The checks at the end read counts and
 * flags stored in the grid, which must be up to date before they are called.
 */
#include "probability/rastertekening.h"

#include <QPainter>
#include <algorithm>

#include "core/tekenen.h"

namespace pm {

trasterafmetingen bepaalafmetingen(std::int32_t kolommen, std::int32_t rijen, std::int32_t vakbreedte,
                                   std::int32_t vakhoogte)
{
    trasterafmetingen a;
    a.vlakbreedte = vakbreedte;
    a.vlakhoogte = vakhoogte;
    // The extra cell leaves a margin of about half a cell on each side: 10 columns in 550 pixels
    // give cells of 50 and a left margin of 25. A negative count is taken as 0, so the divisor is
    // at least 1.
    a.celbreedte = a.vlakbreedte / (std::max(kolommen, 0) + 1);
    a.celhoogte = a.vlakhoogte / (std::max(rijen, 0) + 1);
    // Cells never get smaller than 20; the area outgrows the box instead. With 30 columns in 400
    // pixels, 400 / 31 = 12 becomes 20 and the area 620 wide.
    if (a.celbreedte < 20) {
        a.celbreedte = 20;
        a.vlakbreedte = (kolommen + 1) * 20;
    }
    a.horizontaal = a.celbreedte <= 20;
    a.celbreedte = std::min(a.celbreedte, maxcelbreedte);
    a.celhoogte = std::min(a.celhoogte, maxcelhoogte);
    if (a.celhoogte < 20) {
        a.celhoogte = 20;
        a.vlakhoogte = (rijen + 1) * 20;
    }
    a.verticaal = a.celhoogte <= 20;
    a.rasterlinks = (a.vlakbreedte - kolommen * a.celbreedte) / 2;
    a.rasterboven = (a.vlakhoogte - rijen * a.celhoogte) / 2;
    return a;
}

std::int32_t rasterindex(std::int32_t coordinaat, std::int32_t begin, std::int32_t maat)
{
    // Division rounds towards zero, so without this test a point 3 pixels before the grid would
    // land in cell 0.
    if (coordinaat < begin || maat <= 0)
        return -1;
    return (coordinaat - begin) / maat;
}

QRect celrechthoek(std::int32_t kolom, std::int32_t rij, const trasterafmetingen& a)
{
    return QRect(QPoint(kolom * a.celbreedte + a.rasterlinks + 2, rij * a.celhoogte + a.rasterboven + 2),
                 QPoint((kolom + 1) * a.celbreedte + a.rasterlinks - 2, (rij + 1) * a.celhoogte + a.rasterboven - 2));
}

void tekenraster(QImage& beeld, const tfrektabel& rooster, const trasterafmetingen& a)
{
    beeld.fill(knopvlak());
    QPainter p(&beeld);
    const QColor zilver(0xC0, 0xC0, 0xC0), aqua(0, 255, 255), lime(0, 255, 0);
    for (std::int32_t k = 0; k < rooster.kolommen && k < static_cast<std::int32_t>(rooster.cellen.size()); ++k) {
        const auto& kolom = rooster.cellen[static_cast<std::size_t>(k)];
        for (std::int32_t r = 0; r < static_cast<std::int32_t>(kolom.size()); ++r) {
            const std::uint8_t c = kolom[static_cast<std::size_t>(r)];
            const QRect hoeken = celrechthoek(k, r, a);
            // The right and bottom corner lie just outside what is drawn.
            const QRect vlak(hoeken.left(), hoeken.top(), hoeken.width() - 1, hoeken.height() - 1);
            if (vlak.width() < 1 || vlak.height() < 1)
                continue;
            QColor vulling = Qt::white;
            // Excluded cells are recognised by size, before the colour bits are looked at, and get
            // neither cross nor circle.
            if (c >= celuitgesloten)
                vulling = zilver;
            else if ((c & kleurbits) == celblauw)
                vulling = aqua;
            else if ((c & kleurbits) == celgroen)
                vulling = lime;
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(vulling);
            // With a one-pixel pen, drawRect covers one pixel more than the rectangle's size in
            // both directions.
            p.drawRect(vlak.adjusted(0, 0, -1, -1));
            if (c >= celuitgesloten)
                continue;
            p.setBrush(Qt::NoBrush);
            if (c & celkruis) {
                p.setPen(QPen(Qt::black, 1));
                p.drawLine(vlak.topLeft(), vlak.bottomRight());
                p.drawLine(vlak.bottomLeft(), vlak.topRight());
            }
            if (c & celcirkel) {
                p.setPen(QPen(Qt::black, 2));
                p.drawEllipse(vlak.adjusted(3, 3, -3, -3));
            }
        }
    }
}

void schudraster(tfrektabel& rooster, RandomGenerator& toeval)
{
    const std::int32_t n = rooster.rijen * rooster.kolommen;
    // Besides a grid that does not match its column count, this stops zero rows, by which the loop
    // would divide.
    if (rooster.rijen <= 0 || static_cast<std::int32_t>(rooster.cellen.size()) != rooster.kolommen)
        return;
    for (std::int32_t k = n - 1; k >= 1; --k) {
        // The draw includes k itself, so a cell may stay in place; leaving it out would make some
        // arrangements impossible. Index 9 with 4 rows is column 2, row 1.
        const auto j = static_cast<std::int32_t>(toeval.below(static_cast<std::uint64_t>(k) + 1));
        std::swap(rooster.cel(k / rooster.rijen, k % rooster.rijen), rooster.cel(j / rooster.rijen, j % rooster.rijen));
    }
}

bool boomtoegestaan(const tfrektabel& t)
{
    // One colour with a single cross already makes two, even if each cell has that cross.
    return t.kleurenaanwezig + (t.kruisaantal > 0 ? 1 : 0) + (t.cirkelaantal > 0 ? 1 : 0) >= 2;
}

bool kruistabeltoegestaan(const tfrektabel& t)
{
    // Stricter than for the tree: a cross or circle on all cells, or on none, does not vary and
    // does not count.
    const std::int32_t alle = t.rijen * t.kolommen;
    const std::int32_t n = (t.kleurenaanwezig >= 2 ? 1 : 0) + (t.kruisaantal > 0 && t.kruisaantal < alle ? 1 : 0) +
                           (t.cirkelaantal > 0 && t.cirkelaantal < alle ? 1 : 0);
    return n >= 2;
}

std::vector<std::pair<QString, std::int32_t>> kruiskenmerken(const tfrektabel& t)
{
    std::vector<std::pair<QString, std::int32_t>> lijst;
    if (t.kleurvarieert) {
        QString s;
        if (!t.blauwnaam.isEmpty())
            s += t.blauwnaam + QStringLiteral("/");
        if (!t.groennaam.isEmpty())
            s += t.groennaam + QStringLiteral("/");
        if (!t.witnaam.isEmpty())
            s += t.witnaam;
        // The slash is left over when the white name is empty: names A and B give A/B/, shortened
        // to A/B.
        if (s.endsWith(QLatin1Char('/')))
            s.chop(1);
        lijst.emplace_back(s, kenmerkkleur);
    }
    if (t.cirkelvarieert)
        lijst.emplace_back(t.cirkelnaam + QStringLiteral("/") + t.geencirkelnaam, kenmerkcirkel);
    if (t.kruisvarieert)
        lijst.emplace_back(t.kruisnaam + QStringLiteral("/") + t.geenkruisnaam, kenmerkkruis);
    return lijst;
}

} // namespace pm
