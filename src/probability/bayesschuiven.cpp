/*
 * Places, paints and drags two sliders that mark a lower and an upper bound on a horizontal axis,
 * with the prior and posterior percentages beside them. tekenschuiven puts the markers in order,
 * clamps them and stores their pixels; kiesschuif and sleepnaar work from those stored pixels. A
 * drag therefore changes only a value, and tekenschuiven must run again before the next mouse
 * event is judged. The percentages come from a function object, so one layout serves both discrete
 * and continuous distributions.
 */
#include "probability/bayesschuiven.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/format.h"
#include "core/numbers.h"
#include "probability/bayescat.h"

namespace pm {

namespace {

QString procent(long double v)
{
    return format(QStringLiteral("%.2f"), {v}) + QStringLiteral("%");
}

} // namespace

// The function returned holds a reference to b, so b must outlive it.
tschuifpercentages discreetpercentages(const tbayesdist& b)
{
    return [&b](bool onder, long double waarde) {
        // The tables are indexed in half units: 3.7 becomes 7.4 and then index 7. Values outside
        // the tables use the first or last entry.
        const auto j =
            std::clamp(static_cast<std::int32_t>(std::trunc(2 * waarde)), tbayesreeks::laag, tbayesreeks::hoog);
        if (onder)
            return std::pair{50 * b.cumprior[j], 50 * b.cumposterior[j]};
        // The cumulative entries are scaled to a total of 2, hence the factor 50: an entry of 1.5
        // gives 75 % up to the slider and 25 % above it.
        return std::pair{50 * (2 - b.cumprior[j]), 50 * (2 - b.cumposterior[j])};
    };
}

// Both distributions are held by reference and evaluated at each call, so they must outlive the
// function returned, and later changes to them show up in the percentages.
tschuifpercentages proportiepercentages(const tverdeling& prior, const tverdeling& posterior)
{
    return [&prior, &posterior](bool onder, long double waarde) {
        const long double p = prior.kanstot(waarde), q = posterior.kanstot(waarde);
        if (onder)
            return std::pair{100 * p, 100 * q};
        return std::pair{100 * (1 - p), 100 * (1 - q)};
    };
}

tschuivenbeeld tekenschuiven(t_schuif& laag, t_schuif& hoog, t_schuif*& sleepschuif, const t_assen& assen,
                             long double pixelsperwaarde, long double nulpixel, std::int32_t th, std::int32_t breedte,
                             const tschuifpercentages& percentages, const QFont& font, const ttekstmaat& maat)
{
    // The contents change places, not the objects, so a drag pointer has to move to the other
    // object to stay with the marker under the mouse.
    if (laag.waarde > hoog.waarde) {
        std::swap(laag, hoog);
        if (sleepschuif == &laag)
            sleepschuif = &hoog;
        else if (sleepschuif == &hoog)
            sleepschuif = &laag;
    }
    const t_as& h = assen.horizontaal;
    const t_as& v = assen.verticaal;
    QFont vet = font;
    vet.setBold(true);
    const std::int32_t yb = (v.onder + v.boven) / 2;

    tschuivenbeeld uit;
    const auto plaats = [&](t_schuif& s, bool onder, tschuifbeeld& b) {
        // The clamped value is written back, so a marker dragged past the end of the axis stays at
        // that end. The axis minimum may not exceed its maximum here.
        s.waarde = std::clamp(s.waarde, h.minimum, h.maximum);
        s.pixel = pixelgrens(s.waarde * pixelsperwaarde + nulpixel);
        s.teksty = yb;
        b.x = s.pixel;
        b.voet = QRect(s.pixel - 4, h.onder, 8, 8);
        b.lijn = QLine(s.pixel, h.onder, s.pixel, v.boven);
        const auto [pp, pq] = percentages(onder, s.waarde);
        b.teksten = {tschuiftekst{(onder ? QStringLiteral("<=") : QStringLiteral(">=")) + getaldecimalen(-1, s.waarde),
                                  QPoint(0, yb - 2 * th), QColor(0, 0, 0)},
                     tschuiftekst{procent(pp), QPoint(0, yb - th), QColor(255, 0, 0)},
                     tschuiftekst{procent(pq), QPoint(0, yb), QColor(0, 0, 255)}};
        for (tschuiftekst& t : b.teksten) {
            const int tb = maat.breedte(vet, t.tekst);
            // The lower slider's text is centred between the left edge and the line, but starts no
            // further left than 10 pixels inside the plot. The upper one's ends halfway between
            // the line and the right edge: with breedte 600, pixel 400 and a text of 60 it starts
            // at 500 - 60 = 440.
            t.plek.setX(onder ? std::max(v.links + 10, (s.pixel - tb) / 2)
                              : std::min(breedte, (breedte + s.pixel) / 2) - tb);
        }
    };
    plaats(laag, true, uit.laag);
    plaats(hoog, false, uit.hoog);
    return uit;
}

void tekenschuivenbeeld(QPainter& p, const tschuivenbeeld& b, const QFont& font, const ttekstmaat& maat)
{
    QFont vet = font;
    vet.setBold(true);
    p.save();
    // This must be the same bold font the layout measured with, or the texts no longer fit their
    // computed places.
    p.setFont(vet);
    const int ascent = maat.ascent(vet);
    for (const tschuifbeeld* s : {&b.laag, &b.hoog}) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 255, 0));
        // An outlined QRect covers one pixel more than its size.
        p.drawRect(s->voet.adjusted(0, 0, -1, -1));
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawLine(s->lijn);
        p.setPen(QPen(Qt::black, 1));
        for (const tschuiftekst& t : s->teksten) {
            p.setPen(t.kleur);
            p.drawText(t.plek.x(), t.plek.y() + ascent, t.tekst);
        }
    }
    p.restore();
}

// Within 5 means a distance of at most 4 pixels. Where the two markers overlap the lower one is
// picked; dragging it upwards still works, because tekenschuiven exchanges them once it passes the
// other.
t_schuif* kiesschuif(t_schuif& laag, t_schuif& hoog, std::int32_t mx)
{
    if (std::abs(mx - laag.pixel) < 5)
        return &laag;
    if (std::abs(mx - hoog.pixel) < 5)
        return &hoog;
    return nullptr;
}

// Inverts the mapping of tekenschuiven: with 500 pixels per unit and nulpixel 60, a mouse at 310
// gives 0.5. The result is not clamped and s->pixel is not updated; the next tekenschuiven does
// both. A scale of 0, as in a proportion layout without a plot, gives false instead of a division
// by zero.
bool sleepnaar(t_schuif* s, std::int32_t mx, long double pixelsperwaarde, long double nulpixel)
{
    if (!s || s->pixel == mx || pixelsperwaarde == 0)
        return false;
    s->waarde = (mx - nulpixel) / pixelsperwaarde;
    return true;
}

} // namespace pm
