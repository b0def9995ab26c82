/*
 * Draws the scatter plot of the current sample with its regression line, and on request the
 * population line and the remembered lines. The model supplies cases, ranges and regressions; the
 * axes are laid out first, because frame and pixel mapping depend on the width of their labels.
 * Later layers cover earlier ones: population line, dots, grey lines, red line. What was drawn is
 * also reported in uit, which is reset at the start, so after a banner it holds nothing but that
 * text.
 */
#include "sampling/veelplotsbeeld.h"

#include <QPainter>

#include "core/format.h"
#include "core/setup.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "platform/tcolor.h"
#include "sampling/veelgrafbeeld.h"

namespace pm {

namespace {

// The low byte is red and the high byte blue.
constexpr TColor limoen = 0x00FF00;
constexpr TColor paars = 0x800080;
constexpr TColor rood = 0x0000FF;

void lijn(QPainter& p, const std::optional<QLine>& l)
{
    // An empty result of spreidingslijn draws nothing, so callers need not test it.
    if (l)
        p.drawLine(*l);
}

} // namespace

void tekenveelplots(QImage& beeld, QSize grootte, const tsetup* set, const tveelplotsmodel& m,
                    const tveelplotsopties& o, t_assen& assen, tveelplotsbeeld& uit)
{
    uit = tveelplotsbeeld{};
    const tvariabele* x = m.horizontalevariabele();
    const tvariabele* y = m.verticalevariabele();
    if (!set)
        uit.banier = QStringLiteral("Open file and select variables");
    else if (!x || !y)
        uit.banier = QStringLiteral("Choose variables for horizontal and vertical axis");
    if (!uit.banier.isEmpty()) {
        tekendansbanier(beeld, grootte, uit.banier);
        return;
    }
    beeld = maakbitmap(grootte);
    QPainter p(&beeld);
    p.setFont(danskopfont());
    p.setPen(tcolorToQColor(blauw));
    // drawText takes the baseline, so the ascent puts the top of the text at the picture's upper
    // edge.
    p.drawText(10, p.fontMetrics().ascent(),
               format(QStringLiteral("Sample of %d out of a population of %d"), {o.steekproefgrootte, m.paren()}));
    p.setPen(Qt::black);

    t_as& h = assen.horizontaal;
    t_as& v = assen.verticaal;
    h.minimum = m.horizontaal.minimum;
    h.maximum = m.horizontaal.maximum;
    v.minimum = m.verticaal.minimum;
    v.maximum = m.verticaal.maximum;
    h.gelijkeintervallen = 0;
    v.gelijkeintervallen = 0;
    assen.canvas = &p;
    // The scale has to be worked out before its labels can be measured; the positions follow from
    // that width, and tekenschalen then runs with them.
    v.tekenschaal(p, 0);
    assen.zethoogte();
    // The vertical title stands left of the labels, 10 pixels and "hh" beyond them: room for it.
    const std::int32_t w = v.labelbreedte(p) + p.fontMetrics().horizontalAdvance(QStringLiteral("hh")) + 10;
    const tspreidingskader k = spreidingskader(beeld.width(), beeld.height(), assen.teksthoogte, w);
    v.links = v.rechts = k.links;
    v.boven = k.boven;
    v.onder = k.onder;
    h.links = k.links;
    h.rechts = k.rechts;
    h.boven = h.onder = k.onder;
    assen.tekenschalen(0);
    h.teken(p, 1, 1, x->naam);
    v.teken(p, 1, 1, y->naam);
    assen.tekenraster();
    // The painter is local, so the axes must not keep its address after this call.
    assen.canvas = nullptr;
    uit.kader = k;
    uit.afbeelding = spreidingsafbeelding(k, m.horizontaal, m.verticaal);
    const tspreidingsafbeelding& a = uit.afbeelding;

    if (o.populatielijn) {
        p.setPen(QPen(tcolorToQColor(limoen), 3));
        lijn(p, spreidingslijn(a, k, m.horizontaal, m.populatieregressie.b0, m.populatieregressie.b1));
        p.setPen(QPen(Qt::black, 1));
    }

    p.setBrush(tcolorToQColor(paars));
    // One entry per population case, in the same order; (-1, -1) marks a case outside the sample.
    uit.dots.assign(m.populatielijst.size(), QPoint(-1, -1));
    for (std::size_t i = 0; i < m.populatielijst.size(); ++i) {
        const tpersoon* c = m.populatielijst[i];
        if (!c->geselecteerd)
            continue;
        const QPoint d(a.px(c->werkwaarde1()), a.py(c->werkwaarde2()));
        uit.dots[i] = d;
        // Both corners are inclusive, which makes a circle 11 pixels wide centred on the case.
        p.drawEllipse(QRect(QPoint(d.x() - 5, d.y() - 5), QPoint(d.x() + 5, d.y() + 5)));
    }
    p.setBrush(Qt::NoBrush);

    if (const tregres* s = m.steekproefregressie()) {
        if (o.geheugen) {
            p.setPen(QPen(tcolorToQColor(zilver), 1));
            m.geheugen.oudere([&](const tregres& r) {
                lijn(p, spreidingslijn(a, k, m.horizontaal, r.b0, r.b1));
                ++uit.grijzelijnen;
            });
        }
        // Drawn last, so the grey lines cannot hide the current one.
        p.setPen(QPen(tcolorToQColor(rood), 3));
        lijn(p, spreidingslijn(a, k, m.horizontaal, s->b0, s->b1));
        uit.rodelijn = true;
        p.setPen(QPen(Qt::black, 1));
    }
}

} // namespace pm
