/*
 * Paints a histogram whose blocks, lines, texts and colours were laid out beforehand; only pixel
 * conventions are settled here. Painting runs from back to front: axes and panel headings,
 * columns, stacks, bands, curve, mean and median marks, legend and caption, so what comes later
 * covers what lies under it. The helpers share the painter's pen and brush, so their order
 * matters.
 */
#include "descriptive/gui/histogramverf.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/tcolor.h"

namespace pm {

namespace {

// A block as the canvas's filled rectangle: the far column and row stay outside it.
void rechthoek(QPainter& p, const tblok& b)
{
    // The corners may come in either order. Outlined rectangles reach one pixel past their size in
    // Qt, hence the extra minus one: a block from x 10 to 14 gets width 3 and covers columns 10 to
    // 13.
    const int x1 = std::min(b.x1, b.x2), x2 = std::max(b.x1, b.x2);
    const int y1 = std::min(b.y1, b.y2), y2 = std::max(b.y1, b.y2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void tekst(QPainter& p, const ttekstplek& t)
{
    if (t.tekst.isEmpty())
        return;
    // drawText wants the baseline while the place is a top left corner, so the ascent is added.
    p.drawText(QPoint(t.linksboven.x(), t.linksboven.y() + p.fontMetrics().ascent()), t.tekst);
}

void pen(QPainter& p, TColor kleur, int breedte)
{
    QPen pn(tcolorToQColor(kleur));
    pn.setWidth(breedte);
    p.setPen(pn);
}

void post(QPainter& p, const tlegendapost& l, const QColor& achtergrond)
{
    p.setBrush(tcolorToQColor(l.kleur));
    rechthoek(p, l.vierkant);
    p.setBrush(achtergrond);
    tekst(p, l.naam);
}

} // namespace

void verfhistogram(QPainter& p, const thistplaatje& plaatje, const tindeling& indeling, const QColor& achtergrond)
{
    p.setBackground(achtergrond);
    p.setBackgroundMode(Qt::OpaqueMode);
    pen(p, 0, 1);
    p.setBrush(achtergrond);
    for (const thistpaneel& paneel : plaatje.panelen) {
        const int x0 = paneel.vak.x0, y0 = paneel.vak.y0;
        p.setBrush(achtergrond);
        paneel.yas.teken(p, x0, y0, paneel.xas.rechts + x0, indeling);
        paneel.xas.teken(p, x0, y0, true);
        if (paneel.kop)
            post(p, *paneel.kop, achtergrond);
    }
    for (const tkolombeeld& k : plaatje.kolommen) {
        for (const tgekleurdblok& s : k.staven) {
            p.setBrush(tcolorToQColor(s.kleur));
            rechthoek(p, s.blok);
        }
        if (k.lijn.size() > 1) {
            pen(p, k.lijnkleur, 1);
            p.drawPolyline(k.lijn);
        }
        for (const tstip& s : k.stippen) {
            p.setBrush(tcolorToQColor(s.kleur));
            p.drawEllipse(s.midden, 5, 5);
        }
        // The line's colour also outlines the dots; without this reset it would outline the next
        // column's bars too.
        pen(p, 0, 1);
        p.setBrush(achtergrond);
        for (const ttekstplek& l : k.labels)
            tekst(p, l);
    }
    for (const tgekleurdblok& s : plaatje.stapels) {
        p.setBrush(tcolorToQColor(s.kleur));
        rechthoek(p, s.blok);
    }
    for (const tband& b : plaatje.banden) {
        p.setBrush(tcolorToQColor(b.kleur));
        p.drawPolygon(b.hoeken);
    }
    p.setBrush(achtergrond);
    if (plaatje.kromme.size() > 1) {
        pen(p, 0, 1);
        p.drawPolyline(plaatje.kromme.data(), static_cast<int>(plaatje.kromme.size()));
    }
    for (const thistmarkers& m : plaatje.markers) {
        if (m.gemiddelde) {
            pen(p, gemiddeldekleur, 2);
            p.drawPolygon(*m.gemiddelde);
        }
        if (m.mediaanlijn) {
            pen(p, mediaankleur, 2);
            p.drawLine(*m.mediaanlijn);
            // The circle is read whenever the line is present, so the two must be filled in
            // together.
            const tblok& c = *m.mediaancirkel;
            p.drawEllipse(QRect(QPoint(c.x1, c.y1), QPoint(c.x2 - 1, c.y2 - 1)));
        }
    }
    pen(p, 0, 1);
    for (const tlegendapost& l : plaatje.legenda)
        post(p, l, achtergrond);
    p.setBrush(achtergrond);
    QFont font = p.font();
    QFont dubbel = font;
    // The name is drawn at twice the point size, 18 for a 9-point font, and the description at the
    // normal size again.
    dubbel.setPointSize(font.pointSize() * 2);
    p.setFont(dubbel);
    tekst(p, plaatje.onderschrift.naam);
    p.setFont(font);
    tekst(p, plaatje.onderschrift.omschrijving);
}

} // namespace pm
