/*
 * Works out where the ticks, labels and titles of graph axes go, and draws them. tekenschaal
 * chooses a round step and first tick for the range, zetstappen turns these into pixels, indeling
 * lays out the texts and teken paints that layout. The layout functions take a text measure
 * instead of a painter; the painter overloads pass the measure of their device. Results stay in
 * the axis object, so the grid lines need an earlier indeling or teken. t_assen joins two axes to
 * an optional canvas, and without a canvas its drawing calls do nothing.
 */
#include "core/assen.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "core/vars.h"

namespace pm {

namespace {
bool eindig(long double x)
{
    return std::isfinite(x);
}

// Truncates toward 0 and clamps at 2,000,000,000 on both sides, since converting a value outside
// the int32 range is undefined. The negated test also catches a NaN, which gives the lower limit.
std::int32_t afgekapt(long double x)
{
    if (!(x > -2e9L))
        return x > 0 ? std::numeric_limits<std::int32_t>::max() : -2000000000;
    if (x > 2e9L)
        return 2000000000;
    return static_cast<std::int32_t>(std::trunc(x));
}

// QPainter draws text from its baseline, while the layout gives the top left corner; the ascent is
// the difference.
QPoint tekstplek(QPainter& canvas, QPoint linksboven)
{
    return QPoint(linksboven.x(), linksboven.y() + canvas.fontMetrics().ascent());
}
} // namespace

QFont asfont(const QFont& basis)
{
    QFont f = basis;
    if (instelling) {
        // Kept at 1 or more, because Qt refuses a point size of 0 or less.
        f.setPointSize(std::max(1, f.pointSize() + instelling->selbol_extra_assen));
        if (instelling->aan(sw::selbol_asbold))
            f.setBold(true);
    }
    return f;
}

QFont asfont()
{
    return asfont(kleinfont);
}

QString streeplabel(long double v)
{
    // Adding steps can leave a tiny remainder where the tick should be 0, as with -0.3 + 3 * 0.1.
    if (std::fabs(v) < 1e-11L)
        return QStringLiteral("0");
    return geefgetal(standaarddecimalen, v);
}

// With minimum 0 and a range of 100, the value 25 lies at 150 on an axis from links 50 to rechts
// 450. On a vertical axis from onder 300 to boven 100 it lies at 250, since screen y grows
// downward.
long double t_as::pixelreeel(long double x) const
{
    const long double deel = (x - minimum) / bereik();
    if (horizontaal)
        return links + deel * (rechts - links);
    return onder - deel * (onder - boven);
}

std::int32_t t_as::pixel(long double x) const
{
    return pixelgrens(pixelreeel(x));
}

// With equal intervals the step follows from their number; otherwise the number follows from the
// step. A range of 100 and a step of 20 give 100 / 20 + 1 = 6. The count may run past the axis
// end, and indeling drops the ticks that fall outside.
void t_as::zetstappen()
{
    const long double r = bereik();
    if (gelijkeintervallen) {
        stap = r / aantalintervallen;
        eerstestreep = minimum;
    } else {
        aantalintervallen = afgekapt(r / stap) + 1;
    }
    // Negative for a vertical axis, so going up one step lowers the y: 200 pixels high with 5
    // steps in the range gives -40 per step.
    const long double lengte = horizontaal ? rechts - links : -(onder - boven);
    pixelsperstap = stap / r * lengte;
    if (gelijkeintervallen)
        eerstestreeppixel = horizontaal ? links : onder;
    else
        eerstestreeppixel = (horizontaal ? links : onder) + (eerstestreep - minimum) / r * lengte;
}

tasindeling t_as::indeling(bool labels, const QString& titel, const QFont& font, const ttekstmaat& maat)
{
    tasindeling uit;
    labelhoogte = maat.hoogte(font);
    zetstappen();
    // An empty range or a step that is no number has no ticks to place.
    const bool bruikbaar = eindig(pixelsperstap) && eindig(eerstestreeppixel) && pixelsperstap != 0;
    // Starting laatstex at -links leaves the first label a gap of pixel + links; with both 50 that
    // is 100, so it normally fits.
    int laatstex = -links, vorigebreedte = 0;
    for (std::int32_t i = 0; bruikbaar && i <= aantalintervallen; ++i) {
        tstreep s;
        s.label = streeplabel(eerstestreep + i * stap);
        const int w = maat.breedte(font, s.label);
        s.pixel = pixelgrens(i * pixelsperstap + eerstestreeppixel);
        if (horizontaal) {
            if (s.pixel > rechts) {
                // With a positive step all further ticks lie even more to the right. With a
                // negative one they move back toward the axis, so the search goes on. The vertical
                // branch does the same at its top end.
                if (pixelsperstap > 0)
                    break;
                continue;
            }
            // A label is placed only if it clears the last one placed. With labels 30 wide and
            // ticks every 40 pixels, 40 - 4 = 36 exceeds 30 and each is shown; at every 30 pixels,
            // 26 does not, so every second one is.
            if (labels && !(s.pixel - laatstex - 4 <= (w + vorigebreedte) / 2)) {
                s.metlabel = true;
                s.labelplek = QPoint(s.pixel - w / 2, anderekant ? boven - labelhoogte - 4 : boven + 4);
                laatstex = s.pixel;
            }
            vorigebreedte = w;
        } else {
            if (s.pixel < boven) {
                if (pixelsperstap < 0)
                    break;
                continue;
            }
            if (labels) {
                s.metlabel = true;
                s.labelplek = QPoint(anderekant ? links + 5 : links - 7 - w, s.pixel - labelhoogte / 2);
                // Vertical labels are not tested for overlap here; the widest one decides how far
                // the title moves aside.
                uit.breedstelabel = std::max(uit.breedstelabel, w);
            }
        }
        uit.strepen.push_back(std::move(s));
    }
    if (!titel.isEmpty() && labels) {
        // A title ends at the axis' end; one longer than the room before that end (the axis
        // length for a turned one) is cut short, so that it never leaves the picture.
        const auto kort = [&](int ruimte) {
            QString t = titel;
            if (maat.breedte(font, t) <= ruimte)
                return t;
            // If not even one character fits beside the ellipsis, the ellipsis alone remains.
            while (!t.isEmpty() && maat.breedte(font, t + QChar(0x2026)) > ruimte)
                t.chop(1);
            return t + QChar(0x2026);
        };
        if (horizontaal) {
            uit.titel = kort(std::max(rechts, 0));
            const int tw = maat.breedte(font, uit.titel);
            uit.titelplek = QPoint(std::max(rechts - tw, 0), boven + 5 + labelhoogte);
        } else {
            const int x = rechts - uit.breedstelabel - maat.breedte(font, QStringLiteral("hh")) - 10;
            // A title of one character stays upright; a longer one is turned and starts its own
            // length below boven, so that it ends at the top of the axis.
            uit.titelgedraaid = titel.size() > 1;
            uit.titel = uit.titelgedraaid ? kort(std::max(onder - boven, 0)) : titel;
            const int tw = maat.breedte(font, uit.titel);
            uit.titelplek = QPoint(x, uit.titelgedraaid ? boven + tw : boven);
        }
    }
    return uit;
}

// A zero lijn leaves out only the axis line, and a zero labels leaves out the labels and the
// title; the ticks are drawn in either case.
void t_as::teken(QPainter& canvas, std::uint8_t lijn, std::uint8_t labels, const QString& titel)
{
    canvas.setFont(asfont());
    const tasindeling d = indeling(labels != 0, titel, canvas.font(), tapparaatmaat(canvas.device()));
    if (lijn)
        canvas.drawLine(links, boven, rechts, onder);
    for (const tstreep& s : d.strepen) {
        if (horizontaal)
            canvas.drawLine(s.pixel, anderekant ? boven - 2 : boven + 2, s.pixel, boven);
        else if (anderekant)
            canvas.drawLine(links, s.pixel, links + 2, s.pixel);
        else
            canvas.drawLine(links - 2, s.pixel, links, s.pixel);
        if (s.metlabel)
            canvas.drawText(tekstplek(canvas, s.labelplek), s.label);
    }
    if (d.titelplek) {
        if (d.titelgedraaid)
            tekenschuin(canvas, d.titelplek->x(), d.titelplek->y(), 90, d.titel);
        else
            canvas.drawText(tekstplek(canvas, *d.titelplek), d.titel);
    }
    // labelbreedte and tekenschaal build the axis font from the font on the canvas, so leaving the
    // axis font there would add the extra size twice.
    canvas.setFont(kleinfont);
}

// The widest label plus the width of "hh" as margin. For equal intervals the step is set here;
// otherwise the step, first tick and count must already be set, for instance by tekenschaal.
int t_as::labelbreedte(const QFont& font, const ttekstmaat& maat)
{
    if (gelijkeintervallen) {
        stap = bereik() / aantalintervallen;
        eerstestreep = minimum;
    }
    int breedst = 0;
    for (std::int32_t i = 0; i <= aantalintervallen; ++i)
        breedst = std::max(breedst, maat.breedte(font, streeplabel(eerstestreep + i * stap)));
    return breedst + maat.breedte(font, QStringLiteral("hh"));
}

int t_as::labelbreedte(QPainter& canvas)
{
    return labelbreedte(asfont(canvas.font()), tapparaatmaat(canvas.device()));
}

// Puts ticks at the values that carry a label in the variable's own layout instead of at regular
// steps. Here eerstestreeppixel is the pixel of the value 0: with minimum 10, a range of 40 and an
// axis from 100 to 500, a step is 10 pixels, eerstestreeppixel is 0 and the value 20 lands at 200.
std::vector<tstreep> t_as::dotplotstrepen(const tvariabele& var, const QFont& font, const ttekstmaat& maat)
{
    pixelsperstap = (rechts - links) / bereik();
    eerstestreeppixel = links - pixelsperstap * minimum;
    std::vector<tstreep> uit;
    const tlabellist& lijst = var.indeling().labels;
    for (int j = 0; j < lijst.Count(); ++j) {
        tstreep s;
        s.pixel = pixelgrens(lijst[j].waarde * pixelsperstap + eerstestreeppixel);
        if (s.pixel > rechts)
            continue;
        s.label = lijst[j].tekst;
        s.metlabel = true;
        s.labelplek = QPoint(s.pixel - maat.breedte(font, s.label) / 2, boven + 4);
        uit.push_back(std::move(s));
    }
    return uit;
}

void tekendotplotas(t_as& as, QPainter& canvas, const tvariabele& var)
{
    canvas.setFont(asfont());
    const std::vector<tstreep> strepen = as.dotplotstrepen(var, canvas.font(), tapparaatmaat(canvas.device()));
    canvas.drawLine(as.links, as.boven, as.rechts, as.onder);
    for (const tstreep& s : strepen) {
        canvas.drawLine(s.pixel, as.boven + 2, s.pixel, as.boven);
        canvas.drawText(tekstplek(canvas, s.labelplek), s.label);
    }
    canvas.setFont(kleinfont);
}

// Looks up a round step for a range that rondschaal has scaled to above 12 and at most 120. A
// larger k from 1 to 7 mostly means finer steps: for r = 45.7, k = 1 gives 30 and k = 5 gives 10.
// Any other k uses the last table.
void t_as::kiesstap(int k, std::int32_t& stapuit, long double r)
{
    struct trij {
        int tot; // upper end of the normalised range, inclusive
        int stap;
    };
    static const std::vector<trij> k1 = {{22, 10}, {35, 20}, {50, 30}, {70, 40}, {90, 50}, {120, 70}};
    static const std::vector<trij> k2 = {{21, 5}, {30, 10}, {59, 20}, {70, 25}, {95, 30}, {129, 40}};
    static const std::vector<trij> k34 = {{24, 5}, {49, 10}, {79, 20}, {99, 25}, {129, 30}};
    static const std::vector<trij> k5 = {{14, 2}, {29, 5}, {59, 10}, {99, 20}, {129, 30}};
    static const std::vector<trij> k6 = {{16, 2}, {34, 5}, {69, 10}, {129, 20}};
    static const std::vector<trij> k7 = {{18, 2}, {40, 5}, {79, 10}, {129, 20}};
    static const std::vector<trij> anders = {{23, 2}, {59, 5}, {109, 10}, {130, 20}};
    const std::vector<trij>* rijen = &anders;
    switch (k) {
    case 1: rijen = &k1; break;
    case 2: rijen = &k2; break;
    case 3:
    case 4: rijen = &k34; break;
    case 5: rijen = &k5; break;
    case 6: rijen = &k6; break;
    case 7: rijen = &k7; break;
    default: break;
    }
    const std::int32_t ri = afgekapt(r);
    stapuit = rijen->back().stap;
    // The first row that reaches ri wins, so the rows must stay in ascending order. Beyond the
    // last row its step is kept.
    for (const trij& rij : *rijen) {
        if (ri <= rij.tot) {
            stapuit = rij.stap;
            return;
        }
    }
}

// Finds a round step for a to b and a first tick just above a. For 0 to 250 with k = 5, r becomes
// 25 and f 10, the table gives 5 and the step is 50; the first tick starts at 0 and is then moved
// up to 50.
void t_as::rondschaal(int k, int, long double& eerste, long double a, long double b, long double& stapuit)
{
    const long double range = b - a;
    // Written as a negation so that a NaN range also ends here; the scaling loops below need a
    // positive, finite range.
    if (!(range > 0) || !eindig(range) || !eindig(a)) {
        eerste = a;
        stapuit = 1;
        return;
    }
    long double r = range, f = 1;
    if (r <= 120) {
        while (r <= 12) {
            r *= 10;
            f /= 10;
        }
    } else {
        while (r > 120) {
            r /= 10;
            f *= 10;
        }
    }
    // A starting point near a, rounded to a multiple of 10 * f; the two loops below shift it by
    // whole steps to its place.
    eerste = std::nearbyint(std::fabs(a) / f / 10) * f * 10;
    if (a < 0)
        eerste = -eerste;
    std::int32_t s = 0;
    kiesstap(k, s, r);
    stapuit = s * f;
    // Far from 0 a step can vanish in the rounding of the first tick; stop there.
    for (long double vorige = eerste + 1; eerste > a + 0.1L * range && eerste != vorige;) {
        vorige = eerste;
        eerste -= stapuit;
    }
    for (long double vorige = eerste - 1; eerste <= a + 0.001L * range && eerste != vorige;) {
        vorige = eerste;
        eerste += stapuit;
    }
}

// Tries a scale and, if passend is set, repeats with lower A and B until the labels fit, eight
// times at most. The vertical test uses labelhoogte, so that must be set beforehand, as zethoogte
// does.
void t_as::tekenschaal(const QFont& font, const ttekstmaat& maat, std::uint8_t passend)
{
    int A = 10, B = 5;
    for (;;) {
        const long double range = bereik();
        if (!(range > 0) || !eindig(range)) {
            eerstestreep = minimum;
            stap = 1;
            aantalintervallen = 0;
            return;
        }
        long double eerste = 0, s = 1;
        // Short ranges, such as 1 to 7, get a tick at every whole number. Each retry lowers A, so
        // wider ranges drop out of this branch first.
        if (range >= 4 && range < A + 1 && std::fabs(maximum) < 99) {
            s = 1;
            eerste = std::trunc(minimum);
        } else if (minimum <= 0 && maximum >= 0) {
            // When 0 lies on the axis it gets a tick, and the longer side sets the step. For -20
            // to 80, p is 0.8, k is 5 * 0.8 = 4 and the step for 0 to 80 becomes 25, which gives
            // ticks at 0, 25, 50 and 75.
            long double p = maximum / range;
            if (p > 0.5L) {
                rondschaal(static_cast<int>(std::nearbyint(B * p)), 0, eerste, 0, maximum, s);
            } else {
                p = 1 - p;
                rondschaal(static_cast<int>(std::nearbyint(B * p)), 0, eerste, minimum, 0, s);
            }
            eerste = 0;
            // Steps down from 0 while still on the axis; the small margin keeps a tick that
            // rounding puts just below the minimum.
            while (eerste - s >= minimum - 0.001L * range)
                eerste -= s;
        } else {
            rondschaal(B, 0, eerste, minimum, maximum, s);
        }
        // Needed after truncation, for example: a minimum of 1.5 gives 1, which lies before the
        // axis, so the first tick becomes 2.
        if (eerste < minimum - 0.0001L * range)
            eerste += s;
        eerstestreep = eerste;
        stap = s;
        aantalintervallen = afgekapt((maximum - eerste) / s);

        bool past = true;
        if (horizontaal) {
            // Screen axes add no printer letter width: what fits on screen must not depend on the printer.
            const long double ruimte = pixelgrens(static_cast<long double>(rechts - links) / (aantalintervallen + 1));
            for (long double v = eerste; v < maximum - 0.001L * range && past; v += s)
                past = maat.breedte(font, streeplabel(v)) <= ruimte;
        } else {
            // With no intervals the floating-point division gives infinity, so an axis of positive
            // height counts as fitting.
            past = labelhoogte < static_cast<long double>(onder - boven) / aantalintervallen;
        }
        --A;
        --B;
        if (past || A <= 2 || !passend)
            return;
    }
}

void t_as::tekenschaal(QPainter& canvas, std::uint8_t passend)
{
    tekenschaal(asfont(canvas.font()), tapparaatmaat(canvas.device()), passend);
}

t_assen::t_assen()
{
    horizontaal.horizontaal = 1;
}

void t_assen::zethoogte(const ttekstmaat& maat)
{
    // Call this before tekenschalen, because the vertical scale does not measure its own label
    // height.
    teksthoogte = maat.hoogte(kleinfont) + maat.leading(kleinfont);
    horizontaal.labelhoogte = teksthoogte;
    verticaal.labelhoogte = teksthoogte;
}

void t_assen::zethoogte()
{
    if (!canvas)
        return;
    canvas->setFont(kleinfont);
    zethoogte(tapparaatmaat(canvas->device()));
}

void t_assen::tekenschalen(std::uint8_t passend)
{
    if (!canvas)
        return;
    horizontaal.tekenschaal(*canvas, passend);
    verticaal.tekenschaal(*canvas, passend);
}

void t_assen::zetklip()
{
    if (canvas)
        tekenblok(horizontaal.links, verticaal.boven, horizontaal.rechts, horizontaal.onder, *canvas);
}

// Uses the pixel steps left by the last layout of the vertical axis. Lines on the two ends of the
// axis are left out, and an axis without finite steps gives none.
std::vector<int> t_assen::rasterlijnen() const
{
    std::vector<int> uit;
    if (!eindig(verticaal.pixelsperstap) || !eindig(verticaal.eerstestreeppixel))
        return uit;
    for (std::int32_t i = 0; i < verticaal.aantalintervallen; ++i) {
        const int y = pixelgrens(i * verticaal.pixelsperstap + verticaal.eerstestreeppixel);
        if (verticaal.boven < y && y < verticaal.onder)
            uit.push_back(y);
    }
    return uit;
}

void t_assen::tekenraster()
{
    if (!canvas)
        return;
    QPen pen = canvas->pen();
    pen.setColor(tcolorToQColor(0xC0C0C0));
    canvas->setPen(pen);
    for (int y : rasterlijnen())
        canvas->drawLine(verticaal.links, y, horizontaal.rechts, y);
    // The pen is left black, whatever colour it had before; its width and style are kept.
    pen.setColor(Qt::black);
    canvas->setPen(pen);
}

} // namespace pm
