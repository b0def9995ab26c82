/*
 * Fits straight lines to points, maps data to pixels, and sets up the exercise in which a line is
 * found by moving two bars. calculatelijn works on data coordinates only; berekenlijn turns its
 * result into labels and residual squares. The squares start from px and py, so plaats must have
 * filled these before vierkanten runs with a valid scale. preparezoek chains the same steps and
 * redraws until the slope bar can reach slopes of both signs.
 */
#include "stattests/regrespt.h"

#include <cmath>

#include "core/algprocs.h"
#include "core/errors.h"
#include "core/format.h"
#include "platform/random.h"

namespace pm {

namespace {

std::int32_t rond(long double v)
{
    return static_cast<std::int32_t>(roundHalfEven(v));
}

long double deel(long double a, long double b)
{
    return checked(a / b, fpZeroDivide);
}

} // namespace

// Pixel y grows downwards, hence the negative sy. With xbereik 6 and breedte 600, sx is 100 and ox
// 300, so x = 1 lands on pixel 400, and datax(400) = 400 * 0.01 - 3 gives 1 back. The early return
// comes before the divisions and leaves the factors 0.
tpuntschaal tpuntschaal::maak(long double xbereik, long double ybereik, std::int32_t breedte, std::int32_t hoogte)
{
    tpuntschaal s;
    s.xbereik = xbereik;
    s.ybereik = ybereik;
    s.breedte = breedte;
    s.hoogte = hoogte;
    if (!s.geldig())
        return s;
    s.sx = breedte / xbereik;
    s.sy = -hoogte / ybereik;
    s.ox = breedte / 2.0L;
    s.oy = hoogte / 2.0L;
    s.isx = 1 / s.sx;
    s.isy = 1 / s.sy;
    s.x0 = -xbereik / 2;
    s.y0 = ybereik / 2;
    return s;
}

std::int32_t tpuntschaal::pixelx(long double x) const
{
    return rond(sx * x + ox);
}

std::int32_t tpuntschaal::pixely(long double y) const
{
    return rond(sy * y + oy);
}

void tpuntschaal::plaats(std::vector<tpunt>& punten) const
{
    for (tpunt& p : punten) {
        p.px = pixelx(p.x);
        p.py = pixely(p.y);
    }
}

long double puntenybereik(std::int32_t schermbreedte, std::int32_t schermhoogte)
{
    if (schermbreedte <= 0)
        return 0;
    // Gives x and y the same pixels per unit: a 1200 by 1040 screen leaves 900 rows, so 6 * 900 /
    // 1200 = 4.5. A height of 140 or less gives no positive range, which geldig() rejects.
    return 6.0L * (schermhoogte - 140) / schermbreedte;
}

tlijnfit calculatelijn(const std::vector<tpunt>& punten)
{
    tlijnfit f;
    for (const tpunt& p : punten) {
        f.somx += p.x;
        f.somy += p.y;
        f.somxx += p.x * p.x;
        f.somyy += p.y * p.y;
        f.somxy += p.x * p.y;
    }
    f.n = static_cast<std::int32_t>(punten.size());
    try {
        const long double n = f.n;
        const long double kxx = checked(n * f.somxx - f.somx * f.somx);
        const long double kyy = checked(n * f.somyy - f.somy * f.somy);
        const long double kxy = checked(n * f.somxy - f.somx * f.somy);
        // Written as a negation so that a NaN product is refused as well.
        if (f.n <= 1 || !(kxx * kyy > 1e-20L))
            return f;
        const long double r = deel(kxy, checked(std::sqrt(kxx * kyy)));
        const long double b = deel(kxy, kxx);
        const long double a = checked(f.somy / n - b * f.somx / n);
        // The slope of x on y is kxy / kyy; its inverse lets that line be drawn as y = m x + k.
        // For (0, 0), (1, 1), (2, 1) the K values are kxx 6, kyy 2, kxy 3, so b = 0.5 and m =
        // 0.667. The centre slope sqrt(2 / 6) = 0.577 is their geometric mean, and it takes the
        // sign of b because a root has none.
        const long double m = deel(1, deel(kxy, kyy));
        const long double k = checked(f.somy / n - m * f.somx / n);
        long double c = checked(std::sqrt(deel(kyy, kxx)));
        if (b < 0)
            c = -c;
        f.r = r;
        f.b = b;
        f.a = a;
        f.m = m;
        f.k = k;
        f.middenb = c;
        f.middena = checked(f.somy / n - c * f.somx / n);
        f.ok = true;
    } catch (const FloatError&) {
        f.ok = false;
    }
    return f;
}

QString getal4(long double v, bool voorloopspatie)
{
    QString t = format(voorloopspatie ? QStringLiteral(" %.4f") : QStringLiteral("%.4f"), {v});
    const int min = t.indexOf('-');
    if (min >= 0)
        t.insert(min + 1, ' ');
    return t;
}

QString ylijntekst(long double helling, long double constante)
{
    const QString s = getal4(helling, false);
    if (constante >= 0)
        return format(QStringLiteral("y = %s x + %.4f"), {s, constante});
    return format(QStringLiteral("y = %s x - %.4f"), {s, -constante});
}

long double vierkanten(std::vector<tpunt>& punten, long double helling, long double constante,
                       const tpuntschaal& schaal)
{
    long double ss = 0;
    for (tpunt& p : punten) {
        const long double e = p.y - helling * p.x - constante;
        ss += e * e;
        if (!schaal.geldig())
            continue;
        // The residual becomes a width through sx and a height through sy, so the figure is square
        // only when both axes have equal pixels per unit. With slope 0.5, constant 0 and point (2,
        // 3), e is 2; at 100 pixels per unit the corner lies 200 left of and 200 below the point.
        // A negative e flips both directions.
        const long double dx = schaal.sx * e;
        p.hoekx = rond(helling <= 0 ? p.px + dx : p.px - dx);
        p.hoeky = rond(p.py - schaal.sy * e);
    }
    return ss;
}

tpuntteksten berekenlijn(std::vector<tpunt>& punten, const tlijnfit& fit, const tpuntschaal& schaal)
{
    tpuntteksten t;
    if (!fit.ok)
        return t;
    t.label5 = getal4(fit.r, true);
    t.label2 = ylijntekst(fit.b, fit.a);
    if (fit.m != 0) {
        const QString s = getal4(1 / fit.m, false);
        // Solving y = m x + k for x gives x = y / m - k / m, so a positive q is printed with a
        // minus: m = 2 and k = 4 read x = 0.5 y - 2.
        const long double q = fit.k / fit.m;
        t.label3 = q > 0 ? format(QStringLiteral("x = %s y - %.4f"), {s, q})
                         : format(QStringLiteral("x = %s y + %.4f"), {s, -q});
    }
    t.label41 = getal4(fit.r * fit.r, true);
    t.kwadratensom = vierkanten(punten, fit.b, fit.a, schaal);
    t.label10 = getal4(t.kwadratensom, true);
    return t;
}

bool lijnoverbeeld(long double y1, long double y2, std::int32_t breedte, std::int32_t hoogte, tpixellijn& uit)
{
    if (!std::isfinite(y1) || !std::isfinite(y2))
        return false;
    const long double boven = -2, onder = hoogte + 2.0L;
    if ((y1 < boven && y2 < boven) || (y1 > onder && y2 > onder))
        return false;
    long double x1 = 0, x2 = breedte;
    const auto snij = [&](long double& x, long double& y, long double grens) {
        // y1 != y2 here: one end lies beyond the band and the other does not.
        x = x1 + (x2 - x1) * (grens - y1) / (y2 - y1);
        y = grens;
    };
    // Both cuts start from the uncut ends, so the first does not disturb the second. With breedte
    // 200, hoogte 100 and heights -102 and 98, the left end moves to (100, -2) and the slope stays
    // 1. Rounding follows the cut, when the heights are within the band.
    long double ax = x1, ay = y1, bx = x2, by = y2;
    if (ay < boven)
        snij(ax, ay, boven);
    else if (ay > onder)
        snij(ax, ay, onder);
    if (by < boven)
        snij(bx, by, boven);
    else if (by > onder)
        snij(bx, by, onder);
    uit = {static_cast<std::int32_t>(std::nearbyint(ax)), static_cast<std::int32_t>(std::nearbyint(ay)),
           static_cast<std::int32_t>(std::nearbyint(bx)), static_cast<std::int32_t>(std::nearbyint(by))};
    return true;
}

const tverborgenlijn verborgenlijnen[5] = {
    {1.0L, -1.0L, 1.0L}, {-1.0L, 1.0L, 1.0L}, {0.5L, 0.71L, 0.5L}, {0.5L, -0.71L, 0.5L}, {0.8L, 0.3L, 0.2L}};

bool zoekaanvaard(long double b, std::int32_t p)
{
    // The factors are the slopes at bar positions 0 and 100. For p = 50, b = 0.3 gives -0.2 and
    // 0.8 and passes; b = 0.6 gives 0.1 and 1.1 and fails.
    return (b - p / 100.0L) * (b + (100 - p) / 100.0L) < 0;
}

bool preparezoek(tzoekopgave& opgave, std::int32_t breedte, std::int32_t hoogte)
{
    if (breedte <= 0 || hoogte <= 0)
        return false;
    const long double xbereik = 6.0L;
    const long double ybereik = hoogte / (breedte / 6.0L);
    RandomGenerator& g = programRandom();
    for (;;) {
        opgave.punten.clear();
        opgave.keuze = static_cast<std::int32_t>(g.below(5));
        const tverborgenlijn& l = verborgenlijnen[opgave.keuze];
        while (opgave.punten.size() < 16) {
            tpunt p;
            bool ok = true;
            do {
                // Keeps x in the middle 80 percent of the picture, -2.4 to 2.4; the loop condition
                // does the same for y by drawing both again.
                p.x = (g.uniform() - 0.5L) * 0.8L * xbereik;
                p.y = normaalrandom(ok, l.sd, l.helling * p.x + l.constante);
            } while (std::fabs(p.y) >= 0.4L * ybereik);
            opgave.punten.push_back(p);
        }
        opgave.schaal = tpuntschaal::maak(xbereik, ybereik, breedte, hoogte);
        opgave.schaal.plaats(opgave.punten);
        opgave.fit = calculatelijn(opgave.punten);
        opgave.p = 20 + static_cast<std::int32_t>(g.below(60));
        opgave.q = 20 + static_cast<std::int32_t>(g.below(60));
        opgave.positie1 = 20 + static_cast<std::int32_t>(g.below(60));
        opgave.positie2 = 20 + static_cast<std::int32_t>(g.below(60));
        // A refusal starts over with a new hidden line and new points, not just a new p. Since p
        // runs from 20 to 79, an accepted slope lies between -0.8 and 0.79.
        if (zoekaanvaard(opgave.fit.b, opgave.p))
            return true;
    }
}

tstudentlijn bepaalzoeklijn(const tzoekopgave& opgave, std::int32_t positie1, std::int32_t positie2)
{
    // One bar step is 0.01, and the bars at p and q give the fitted line itself. With p = 40 and b
    // = 0.3, position 60 gives slope 0.5.
    return {(positie1 - opgave.p) / 100.0L + opgave.fit.b, (positie2 - opgave.q) / 100.0L + opgave.fit.a};
}

} // namespace pm
