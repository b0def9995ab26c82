/*
 * Evaluates the prior, likelihood and posterior of a normal model over a grid of mean and sigma,
 * and draws their contour lines with two marginal curves below. tekennormaal fills the grids it
 * needs, traces up to four levels in each one shown and returns the geometry it used. The
 * posterior grid and its running sums are filled even when the posterior is hidden, because
 * tekennormaalextra paints its slices from them. That function therefore needs the geometry and
 * grids of the same tekennormaal call.
 */
#include "probability/bayesnormaal.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <numbers>

#include "core/formuletekst.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "maths/rekkans.h"
#include "probability/bayescontour.h"

namespace pm {

namespace {

const QColor rood(255, 0, 0), limoen(0, 255, 0), blauw(0, 0, 255), zwart(0, 0, 0);

// Points per direction, indexed from 1; index 0 holds the zero that starts the running sums. The
// step is the range divided by 149.
constexpr int rasterpunten = 150;

// In log mode the vertical coordinate v is ln sigma, so the density functions convert it here
// first.
long double sigmavan(bool logas, long double v)
{
    return logas ? std::exp(v) : v;
}

void zetas(t_as& as, int links, int boven, int rechts, int onder, long double min, long double max, int intervallen)
{
    as.links = links;
    as.boven = boven;
    as.rechts = rechts;
    as.onder = onder;
    as.minimum = min;
    as.maximum = max;
    as.aantalintervallen = intervallen;
}

// Traces the levels of one grid in the current pen, over the main plot.
int tekenniveaus(QPainter& p, const tnormaalbeeld& b, const tnormaalrasters::rooster& grid, trasterbereik bereik)
{
    std::array<long double, 4> niveaus{};
    const int aantal = contourniveaus(bereik, niveaus);
    // The stride is the row length 151, because index 0 is stored too; i runs along mu and j along
    // v.
    const tcontourrooster r{&grid[0][0], 151, rasterpunten};
    const auto naarpixel = [&b](long double fx, long double fy) {
        return QPoint(pixelgrens(fx * (b.xright - b.xleft) + b.xleft),
                      pixelgrens(fy * (b.ytop - b.ybottom) + b.ybottom));
    };
    const tcontoursink lijnstuk = [&](long double x1, long double y1, long double x2, long double y2) {
        p.drawLine(naarpixel(x1, y1), naarpixel(x2, y2));
    };
    for (int i = 0; i < aantal; ++i)
        tekencontour(r, niveaus[static_cast<std::size_t>(i)], 1.0L / (rasterpunten - 1), lijnstuk);
    return aantal;
}

void tekenhandvat(QPainter& p, QPoint h)
{
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(h.x() - 5, h.y() - 5, 10, 10));
    p.setBrush(Qt::NoBrush);
}

// Joins the 201 points of a marginal curve.
template <class F> void tekenkromme(QPainter& p, const t_assen& assen, long double ymin, long double ymax, F dichtheid)
{
    const t_as& h = assen.horizontaal;
    const t_as& v = assen.verticaal;
    QPolygon lijn;
    for (int s = 0; s <= 200; ++s) {
        const long double x = h.minimum + s * (h.maximum - h.minimum) / 200;
        const long double d = dichtheid(x);
        lijn << QPoint(pixelgrens(h.links + s * static_cast<long double>(h.rechts - h.links) / 200),
                       pixelgrens(v.onder + d * (v.boven - v.onder) / (ymax - ymin)));
    }
    p.drawPolyline(lijn);
}

} // namespace

// The log range -1 to 4 stands for sigma from about 0.37 to 54.6, against 0 to 10 on the plain
// axis.
long double normaalvmin(bool logas)
{
    return logas ? -1 : 0;
}
long double normaalvmax(bool logas)
{
    return logas ? 4 : 10;
}

// soort 1 is the prior, 2 the likelihood and any other value the posterior. Constant factors are
// left out: contour levels are fractions of the range found, and vulcumulatief divides its sums by
// their total.
long double normaalwaarde(std::int32_t soort, const tnormaalmodel& in, long double mu, long double v)
{
    const long double sigma = sigmavan(in.logas, v);
    // On the plain axis the first grid point along v has sigma 0, where the logarithm and the
    // divisions below have no finite result.
    if (!(sigma > 0))
        return 0;
    const long double lns = std::log(sigma);
    const long double twees2 = 2 * sigma * sigma;
    // The squared deviations of n observations around mu, rebuilt from their mean and SD. The
    // prior is treated the same way, as k observations with mean m and SD s.
    const long double qd = in.n * (mu - in.xgem) * (mu - in.xgem) + (in.n - 1) * in.S * in.S;
    const long double qp = in.k * (mu - in.m) * (mu - in.m) + (in.k - 1) * in.s * in.s;
    const long double eL = -in.n * lns - qd / twees2;
    const long double eR = -in.k * lns - qp / twees2;
    // The exponent whole first: sigma^-n alone would overflow for small sigma and large n.
    const long double metlog = in.logas ? lns : 0;
    // A density per unit of ln sigma is the one per unit of sigma times sigma, hence metlog. The
    // informative posterior is the product of cases 1 and 2 and so carries it twice.
    switch (soort) {
    case 1: return std::exp(eR + metlog);
    case 2: return std::exp(eL + metlog);
    default:
        if (in.informatief)
            return std::exp(eL + eR + 2 * metlog);
        // The extra 1 in n + 1 is the prior 1/sigma.
        return std::exp(-(in.n + 1) * lns - qd / twees2 + metlog);
    }
}

trasterbereik berekendichtheden(std::int32_t soort, const tnormaalmodel& in, tnormaalrasters::rooster& grid)
{
    trasterbereik b{1e100L, -1e100L};
    const long double vmin = normaalvmin(in.logas), vmax = normaalvmax(in.logas);
    const long double dmu = (normaalmumax - normaalmumin) / (rasterpunten - 1);
    const long double dv = (vmax - vmin) / (rasterpunten - 1);
    for (int i = 1; i <= rasterpunten; ++i)
        for (int j = 1; j <= rasterpunten; ++j) {
            const long double w = normaalwaarde(soort, in, normaalmumin + (i - 1) * dmu, vmin + (j - 1) * dv);
            grid[i][j] = w;
            if (w > b.hoog)
                b.hoog = w;
            if (w < b.laag)
                b.laag = w;
        }
    // Only the reported range is capped, and with it the contour levels; the grid keeps its
    // values.
    if (b.hoog > 1e10L)
        b.hoog = 1e10L;
    if (b.laag < -1e10L)
        b.laag = -1e10L;
    return b;
}

// Levels at 1/5 to 4/5 of the range: from 0 to 10 they are 2, 4, 6 and 8. A NaN or huge level is
// skipped and the next takes its slot, so the first aantal entries are the usable ones.
std::int32_t contourniveaus(trasterbereik b, std::array<long double, 4>& niveaus)
{
    std::int32_t aantal = 0;
    for (int r = 1; r <= 4; ++r) {
        const long double c = b.laag + r * (b.hoog - b.laag) / 5;
        if (std::fabs(c) < 1e100L)
            niveaus[static_cast<std::size_t>(aantal++)] = c;
    }
    return aantal;
}

// Needs r.posterior filled. cumsigma[i][j] sums over v up to j at one mu; cummu[i][j] sums over mu
// up to i at one v.
long double vulcumulatief(const tnormaalmodel& in, tnormaalrasters& r, tverdeling& student)
{
    for (int i = 0; i <= rasterpunten; ++i) {
        r.cumsigma[i][0] = 0;
        r.cummu[0][i] = 0;
    }
    long double totaal = 0;
    for (int i = 1; i <= rasterpunten; ++i)
        for (int j = 1; j <= rasterpunten; ++j) {
            const long double w = r.posterior[i][j];
            totaal += w;
            r.cumsigma[i][j] = r.cumsigma[i][j - 1] + w;
            r.cummu[i][j] = r.cummu[i - 1][j] + w;
        }
    if (!(totaal > 0))
        return totaal;
    long double deler = totaal;
    // Without an informative prior mu has a t marginal, so the share q of it inside the plotted
    // range is known. Dividing by totaal / q makes the full cumsigma sums add up to q, for example
    // 0.98 when 2% lies outside, which matches the curve of mudichtheid. The caller's student is
    // overwritten on the way.
    if (!in.informatief && in.n > 1) {
        student.soort = 6;
        student.geheel1 = in.n - 1;
        const long double se = in.S / std::sqrt(static_cast<long double>(in.n));
        const long double q = student.kanstot((normaalmumax - in.xgem) / se) -
                              student.kanstot((normaalmumin - in.xgem) / se);
        // Without a t mass inside the window the sums are taken as they are.
        if (q > 0 && std::isfinite(q))
            deler = totaal / q;
    }
    for (int i = 1; i <= rasterpunten; ++i)
        for (int j = 1; j <= rasterpunten; ++j) {
            r.cumsigma[i][j] /= deler;
            r.cummu[i][j] /= totaal;
        }
    return totaal;
}

// A t density in (mu - centrum) / (S / sqrt(n)) with n = nu + 1; the factor schaal converts it to
// a density in mu. With nu = 9 and S = 3, K is 0.388, schaal 1.054 and the peak 0.409.
long double mudichtheid(long double mu, std::int32_t nu, long double centrum, long double S)
{
    // A difference of log-gammas, because the gamma values themselves overflow for large nu.
    const long double K = std::exp(gammln((nu + 1) / 2.0L) - gammln(nu / 2.0L)) /
                          std::sqrt(nu * std::numbers::pi_v<long double>);
    const long double schaal = std::sqrt(static_cast<long double>(nu + 1)) / S;
    const long double t = (mu - centrum) * schaal;
    return K * schaal * macht(1 + t * t / nu, -(nu + 1) / 2.0L);
}

// q = nu S^2 / sigma^2 has the chi-square density f, and 2 nu S^2 / sigma^3 is the size of
// dq/dsigma. For nu = 2 and S = sigma = 1: q = 2, f = 0.184 and g = 0.736.
long double sigmadichtheid(long double x, std::int32_t nu, long double S, bool logas)
{
    const long double sigma = sigmavan(logas, x);
    if (!(sigma > 0))
        return 0;
    const long double c = 1 / (macht(2, nu / 2.0L) * std::exp(gammln(nu / 2.0L)));
    const long double kappa = nu / 2.0L - 1;
    const long double q = nu * S * S / (sigma * sigma);
    const long double f = macht(q, kappa) * std::exp(-q / 2) * c;
    const long double g = f * 2 * nu * S * S / (sigma * sigma * sigma);
    return logas ? g * sigma : g;
}

// The closed forms of both marginals belong to the prior 1/sigma, so an informative prior gets no
// curve.
void tekentverdeling(QPainter& p, const t_assen& assen, std::int32_t nu, long double centrum, long double S,
                     const QColor& kleur, bool informatief)
{
    // Without degrees of freedom (n = 1) the marginal has no density.
    if (informatief || nu < 1)
        return;
    p.setPen(QPen(kleur, 1));
    tekenkromme(p, assen, 0, assen.verticaal.maximum, [&](long double mu) { return mudichtheid(mu, nu, centrum, S); });
}

void TEKENCHIKWADRAAT(QPainter& p, const t_assen& assen, std::int32_t nu, long double S, const QColor& kleur,
                      bool informatief, bool logas)
{
    if (informatief || nu < 1)
        return;
    p.setPen(QPen(kleur, 1));
    tekenkromme(p, assen, assen.verticaal.minimum, assen.verticaal.maximum,
                [&](long double x) { return sigmadichtheid(x, nu, S, logas); });
}

tnormaalbeeld tekennormaal(QPainter& p, std::int32_t W, std::int32_t H, std::int32_t th, const tnormaalmodel& in,
                           tnormaalrasters& r, t_assen& assen, t_assen& assen2, t_assen& assen3, tverdeling& student,
                           const QFont& font, const ttekstmaat& maat)
{
    (void)maat;
    // With H = 800 and th = 20 the main plot runs from y = 40 to 340, the second from 440 to 580
    // and the third from 660 to 740.
    tnormaalbeeld b;
    b.th = th;
    b.vmin = normaalvmin(in.logas);
    b.vmax = normaalvmax(in.logas);
    b.xleft = 5 * th;
    b.xright = W - 5 * th;
    b.ytop = 2 * th;
    b.ybottom = H / 2 - 3 * th;
    zetas(assen.horizontaal, b.xleft, b.ybottom, b.xright, b.ybottom, normaalmumin, normaalmumax, 5);
    assen.horizontaal.horizontaal = 1;
    zetas(assen.verticaal, b.xleft, b.ytop, b.xleft, b.ybottom, b.vmin, b.vmax, 5);
    assen.verticaal.horizontaal = 0;

    p.fillRect(0, 0, W, H, Qt::white);
    p.setFont(font);
    p.setPen(QPen(zwart, 1));
    assen.horizontaal.teken(p, 1, 1, QString());
    assen.verticaal.teken(p, 1, 1, QString());
    int xuit = 0;
    p.setFont(font);
    tekenformule(b.xright, b.ybottom + 2 * th, p, xuit, QStringLiteral("{\\mu }"));
    tekenformule(th, 2 * th, p, xuit, in.logas ? QStringLiteral("log({\\sigma })") : QStringLiteral(" {\\sigma }"));

    // A pixel is ax * mu + bx, and back mu = pixel / ax + inversx; likewise for v. ay is negative:
    // on the plain axis from y = 340 up to 40 it is -30, so sigma 2 lies at 280.
    b.ax = (b.xright - b.xleft) / (normaalmumax - normaalmumin);
    b.bx = b.xleft - b.ax * normaalmumin;
    b.ay = (b.ytop - b.ybottom) / (b.vmax - b.vmin);
    b.by = b.ybottom - b.ay * b.vmin;
    b.inversx = normaalmumin - b.xleft / b.ax;
    b.inversy = b.vmin - b.ybottom / b.ay;
    const auto plek = [&b, &in](long double mu, long double sigma) {
        if (in.logas && !(sigma > 0))
            return QPoint(-10, -10); // ln of 0 has no place on the axis
        const long double v = in.logas ? std::log(sigma) : sigma;
        return QPoint(pixelgrens(b.ax * mu + b.bx), pixelgrens(b.ay * v + b.by));
    };

    if (in.prior) {
        p.setPen(QPen(rood, 1));
        if (!in.informatief) {
            // The prior 1/sigma does not depend on mu, so its contours are horizontal; these
            // sigmas give 0.5, 1, 1.5, 2 and 2.5. Per unit of ln sigma it is constant and has no
            // contours.
            if (!in.logas)
                for (long double sigma : {2.0L, 1.0L, 2.0L / 3, 0.5L, 0.4L}) {
                    const int py = pixelgrens(b.ay * sigma + b.by);
                    if (py < b.ybottom)
                        p.drawLine(b.xleft + 1, py, b.xright, py);
                }
        } else {
            b.contouren += tekenniveaus(p, b, r.prior, berekendichtheden(1, in, r.prior));
            b.handvat2 = plek(in.m, in.s);
            if (b.handvat2 != QPoint(-10, -10))
                tekenhandvat(p, b.handvat2);
        }
    }
    if (in.likelihood) {
        const trasterbereik bereik = berekendichtheden(2, in, r.likelihood);
        p.setPen(QPen(limoen, 1));
        b.contouren += tekenniveaus(p, b, r.likelihood, bereik);
        b.handvat1 = plek(in.xgem, in.S);
        tekenhandvat(p, b.handvat1);
    }
    const trasterbereik post = berekendichtheden(3, in, r.posterior);
    b.totaal = vulcumulatief(in, r, student);
    if (in.posterior) {
        p.setPen(QPen(blauw, 1));
        b.contouren += tekenniveaus(p, b, r.posterior, post);
    }

    // The marginal plots.
    p.setPen(QPen(zwart, 1));
    b.y2top = b.ybottom + 5 * th;
    b.y2 = H / 4 + b.y2top - 3 * th;
    long double lo = 0, tweede = 0;
    std::int32_t stappen = 1;
    // Estimates the peak of the mu curve, since a t density tops out near 0.4: n = 10 and S = 3
    // give 0.4.
    schaalbereik(4, 0, 0.4L * std::sqrt(static_cast<long double>(in.n - 1)) / in.S, lo, tweede, stappen);
    b.y2max = stappen * (tweede - lo);
    zetas(assen2.horizontaal, b.xleft, b.y2, b.xright, b.y2, normaalmumin, normaalmumax, 5);
    assen2.horizontaal.horizontaal = 1;
    zetas(assen2.verticaal, b.xleft, b.y2top, b.xleft, b.y2, 0, b.y2max, stappen);
    assen2.verticaal.horizontaal = 0;
    assen2.horizontaal.teken(p, 1, 1, QString());
    assen2.verticaal.teken(p, 1, 1, QString());
    const std::int32_t nu = in.n - 1;
    tekentverdeling(p, assen2, nu, in.xgem, in.S, blauw, in.informatief);
    p.setPen(QPen(zwart, 1));
    p.setFont(font);
    tekenformule(b.xright, b.y2 + 2 * th, p, xuit, QStringLiteral("{\\mu }"));

    b.y3 = H - 3 * th;
    b.y3top = b.y2 + 4 * th;
    b.y3max = 1;
    zetas(assen3.horizontaal, b.xleft, b.y3, b.xright, b.y3, b.vmin, b.vmax, 5);
    assen3.horizontaal.horizontaal = 1;
    zetas(assen3.verticaal, b.xleft, b.y3top, b.xleft, b.y3, 0, 1, 5);
    assen3.verticaal.horizontaal = 0;
    assen3.horizontaal.teken(p, 1, 1, QString());
    assen3.verticaal.teken(p, 1, 1, QString());
    p.setFont(font);
    tekenformule(b.xright, b.y3 + 2 * th, p, xuit,
                 in.logas ? QStringLiteral("log({\\sigma })") : QStringLiteral("{\\sigma }"));
    TEKENCHIKWADRAAT(p, assen3, nu, in.S, blauw, in.informatief, in.logas);
    b.marginalen = !in.informatief && nu >= 1;
    p.setPen(QPen(zwart, 1));
    return b;
}

// With mu set, marks step k of v across the main plot and draws below it, for each mu, the
// posterior mass up to that step. Otherwise the roles of mu and v swap.
void tekennormaalextra(QPainter& p, const tnormaalbeeld& b, const tnormaalrasters& r, std::int32_t k, bool mu)
{
    // The band ends at (k + 1) / 150 of the plot, so 149 is the last one that fits.
    if (k < 1 || k > 149)
        return;
    p.setPen(QPen(blauw, 1));
    p.setBrush(blauw);
    const long double w = static_cast<long double>(b.xright - b.xleft) / rasterpunten;
    const auto blok = [&p](int x1, int y1, int x2, int y2) {
        p.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized());
    };
    if (mu) {
        const long double hs = static_cast<long double>(b.ytop - b.ybottom) / rasterpunten;
        blok(b.xleft, pixelgrens(b.ybottom + k * hs), b.xright, pixelgrens(b.ybottom + (k + 1) * hs));
        const long double a2 = ((b.y2top - b.y2) / b.y2max) * rasterpunten / (normaalmumax - normaalmumin);
        for (int i = 1; i <= rasterpunten; ++i)
            blok(pixelgrens(b.xleft + (i - 1) * w), b.y2, pixelgrens(b.xleft + i * w),
                 pixelgrens(b.y2 + r.cumsigma[i][k] * a2));
    } else {
        blok(pixelgrens(b.xleft + k * w), b.ybottom, pixelgrens(b.xleft + (k + 1) * w), b.ytop);
        // Mass divided by column width is a density, which the plot scale turns into pixels. On
        // the plain axis a column is 10 / 150 wide, so a mass of 0.02 becomes 0.3, or 30% of the
        // height.
        const long double a3 = ((b.y3top - b.y3) / b.y3max) * rasterpunten / (b.vmax - b.vmin);
        for (int j = 1; j <= rasterpunten; ++j)
            blok(pixelgrens(b.xleft + (j - 1) * w), b.y3, pixelgrens(b.xleft + j * w),
                 pixelgrens(b.y3 + r.cummu[k][j] * a3));
    }
    p.setBrush(Qt::white);
    p.setPen(QPen(zwart, 1));
}

} // namespace pm
