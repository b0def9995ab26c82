/*
 * Computes the geometry behind the regression plots: axis ranges, pixel scales, curve points,
 * confidence and prediction bands, residuals and the hand-moved search line. It draws nothing
 * itself; callers get numbers, with an empty optional where a curve or band has no value. Curves,
 * bands and residuals read a tregression that has already been fitted. For the search line,
 * preparelijn sets the fixed centre and step sizes, after which bepaalzoeklijn can be repeated for
 * each new position.
 */
#include "stattests/regressieplot.h"

#include <algorithm>
#include <cmath>

#include "core/assen.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/plotten.h"
#include "core/setup.h"
#include "core/vars.h"
#include "maths/rekkans.h"
#include "platform/random.h"
#include "stattests/regressie.h"

namespace pm {

// Widens the range by a tenth on both sides: 10 to 20 becomes 9 to 21. A range of practically zero
// width, such as 5 to 5, becomes 4 to 6, so that a scale can still be divided out of it.
tbereik plotbereik(long double minimum, long double maximum)
{
    const long double r = maximum - minimum;
    if (r < 1e-10L)
        return {minimum - 1, maximum + 1};
    return {minimum - 0.1L * r, maximum + 0.1L * r};
}

// The layout fields must be filled before plotraster, which is handed the completed record.
// Separate plots are made only when there is a split as well; otherwise there is one plot, with an
// extra h reserved below it if the data are split.
void regressieindeling(t_assen& a, int breedte, int hoogte, int h, int labelbreedte, int titelhoogte, int groepen,
                       bool perplot, bool gesplitst)
{
    a.vlakbreedte = breedte;
    a.vlakhoogte = hoogte;
    a.hormarge = labelbreedte;
    a.linksmarge = 2 * h + titelhoogte;
    if (perplot && gesplitst) {
        a.aantalplots = std::max(groepen, 1);
        a.bovenmarge = h;
        a.vertmarge = 2 * h;
        a.onderreserve = 2 * h;
    } else {
        a.aantalplots = 1;
        a.bovenmarge = 0;
        a.vertmarge = h;
        a.onderreserve = gesplitst ? 3 * h : 2 * h;
    }
    plotraster(a);
}

std::int32_t tpixelschaal::pixel(long double v) const
{
    const long double p = checked(s * v + o);
    // The limit stays under 2147483647, so the conversion to a 32-bit integer cannot overflow.
    // Callers must expect a FloatError for values far outside the plot.
    if (std::fabs(p) > 2e9L)
        throw FloatError(fpOverflow);
    return static_cast<std::int32_t>(std::nearbyint(p));
}

// Maps m to p1 and M to p2. With m = 0, M = 50, p1 = 100 and p2 = 600, s = 10 and o = 100, so 25
// lands on pixel 350. A p2 below p1 gives a negative s, as for a y axis that points up.
tpixelschaal pixelschaal(long double m, long double M, std::int32_t p1, std::int32_t p2)
{
    tpixelschaal u;
    u.s = checked((p2 - p1) / (M - m), fpZeroDivide);
    u.o = checked(p1 - m * u.s);
    return u;
}

// A straight line needs only its two end points; the other models get 101 points at equal steps.
// An empty entry marks a gap, so the curve must not be joined across it.
std::vector<std::optional<QPointF>> krommepunten(const tregression& r, std::int32_t model, long double xmin,
                                                 long double xmax)
{
    std::vector<std::optional<QPointF>> uit;
    if (!r.beschikbaar(model))
        return uit;
    if (model == modellineair) {
        for (long double x : {xmin, xmax})
            uit.emplace_back(QPointF(double(x), double(r.voorspel(model, x))));
        return uit;
    }
    for (int i = 0; i <= 100; ++i) {
        const long double x = xmin + i * (xmax - xmin) / 100;
        if (model == modelmacht && x <= 0) {
            uit.emplace_back();
            continue;
        }
        long double y = 0;
        try {
            y = r.voorspel(model, x);
        } catch (const FloatError&) {
            uit.emplace_back();
            continue;
        }
        // The points are stored as double, whose range ends near 1.8e308; larger long double
        // values would not fit.
        if (std::fabs(y) > 1e300L) {
            uit.emplace_back();
            continue;
        }
        uit.emplace_back(QPointF(double(x), double(y)));
    }
    return uit;
}

// Both limits are excluded, since 0 and 1 give no usable tail area. When the number is readable
// but out of range, p holds it even though the result is false.
bool bandniveau(const QString& tekst, long double& p)
{
    QString melding;
    if (!leesreeel(tekst, p, melding))
        return false;
    return p > 0 && p < 1;
}

namespace {
std::int32_t vrijheidsgraden(const tregression& r, std::int32_t model)
{
    switch (model) {
    case modelkwadratisch: return r.n - 3;
    case modelexponentieel: return r.nexp - 2;
    case modelmacht: return r.nmacht - 2;
    default: return r.n - 2;
    }
}
} // namespace

// Splits the level over two tails: p = 0.95 asks for a tail of 0.025. The absolute value makes the
// sign convention of studentgrens irrelevant, and 0 tells banden that there are no degrees of
// freedom for a band.
long double bandquantiel(const tregression& r, std::int32_t model, long double p)
{
    const std::int32_t df = vrijheidsgraden(r, model);
    if (df < 1)
        return 0;
    return std::fabs(studentgrens(df, (1 - p) / 2));
}

// The confidence limits concern the fitted mean; the prediction limits add 1 under the root for
// the scatter of a single new observation. With rondnul the fitted value is subtracted, so the
// band lies around 0 as in a residual plot.
std::optional<tband> bandbij(const tregression& r, std::int32_t model, long double t, long double x, bool rondnul)
{
    tband b;
    b.x = x;
    switch (model) {
    case modelkwadratisch: {
        const long double h = t * r.skwad;
        const auto& v = r.varcoef;
        // Rounding in the five terms can make this variance factor slightly negative, hence the
        // floor at 0 before each root.
        const long double q = v[0] + v[1] * x + v[2] * x * x + v[3] * x * x * x + v[4] * x * x * x * x;
        const long double conf = checked(h * std::sqrt(std::max(q, 0.0L)));
        const long double pred = checked(h * std::sqrt(std::max(q, 0.0L) + 1));
        const long double y = r.voorspel(model, x);
        b.midden = rondnul ? 0 : y;
        b.confonder = b.midden - conf;
        b.confboven = b.midden + conf;
        b.predonder = b.midden - pred;
        b.predboven = b.midden + pred;
        return b;
    }
    case modelexponentieel:
    case modelmacht: {
        const bool macht = model == modelmacht;
        if (macht && x <= 0)
            return std::nullopt;
        const long double u = macht ? std::log(x) : x;
        const long double n = macht ? r.nmacht : r.nexp;
        const long double gem = macht ? r.gemlnx : r.gemxe;
        const long double ss = macht ? r.sslnx : r.ssxe;
        const long double h = t * (macht ? r.smacht : r.sexp);
        const long double d = checked((u - gem) * (u - gem) / ss, fpZeroDivide);
        // The band is symmetric in ln y, so on the y scale it is a factor and not a distance. With
        // y = 10 and fc = 2 it runs from 5 to 20, or from -5 to 10 when rondnul is set.
        const long double fc = checked(std::exp(h * std::sqrt(1 / n + d)));
        const long double fp = checked(std::exp(h * std::sqrt(1 + 1 / n + d)));
        const long double y = r.voorspel(model, x);
        const long double nul = rondnul ? y : 0;
        b.midden = y - nul;
        b.confonder = checked(y / fc - nul);
        b.confboven = checked(y * fc - nul);
        b.predonder = checked(y / fp - nul);
        b.predboven = checked(y * fp - nul);
        return b;
    }
    default: {
        const long double h = t * r.slin;
        // The band is narrowest at the mean of x, where d = 0. With n = 25 the half-widths there
        // are 0.2·h and √1.04·h ≈ 1.02·h.
        const long double d = checked((x - r.gemx) * (x - r.gemx) / r.ssx, fpZeroDivide);
        const long double conf = checked(h * std::sqrt(1 / static_cast<long double>(r.n) + d));
        const long double pred = checked(h * std::sqrt(1 + 1 / static_cast<long double>(r.n) + d));
        const long double y = r.voorspel(model, x);
        b.midden = rondnul ? 0 : y;
        b.confonder = b.midden - conf;
        b.confboven = b.midden + conf;
        b.predonder = b.midden - pred;
        b.predboven = b.midden + pred;
        return b;
    }
    }
}

// Gives 101 entries at the same x steps as krommepunten, or none at all when the model or the
// quantile is missing. Unlike there, a FloatError is passed on to the caller.
std::vector<std::optional<tband>> banden(const tregression& r, std::int32_t model, long double p, long double xmin,
                                         long double xmax, bool rondnul)
{
    std::vector<std::optional<tband>> uit;
    if (!r.beschikbaar(model))
        return uit;
    const long double t = bandquantiel(r, model, p);
    if (!(t > 0))
        return uit;
    for (int i = 0; i <= 100; ++i)
        uit.push_back(bandbij(r, model, t, xmin + i * (xmax - xmin) / 100, rondnul));
    return uit;
}

tresiduuitvoer maakresidu_uitvoer(const tsetup& set, const tvariabele& xv, const tvariabele& yv, std::int32_t model,
                                  const tregression& totaal, const std::vector<std::unique_ptr<tregression>>& groepen,
                                  long double xminimum, long double xmaximum)
{
    tresiduuitvoer u;
    // There is one slot for each case in list order, selected or not, so residuals can be looked
    // up by case index. Skipped cases keep ongedefinieerd.
    u.residuen.assign(static_cast<std::size_t>(set.personen().Count()), ongedefinieerd);
    if (!totaal.beschikbaar(model))
        return u;
    u.ok = true;
    const bool gesplitst = set.gesplitst && set.indeling1 && !groepen.empty();
    long double m = 0;
    std::size_t i = 0;
    for (const tpersoon& p : set.personen()) {
        const std::size_t index = i++;
        if (!p.geselecteerd)
            continue;
        const tregression* r = &totaal;
        if (gesplitst) {
            const std::int32_t g = subgroep(set, p);
            if (g < 0 || static_cast<std::size_t>(g) >= groepen.size())
                continue;
            // Under a split, the residual is taken from the line of the case's own subgroup and
            // not from the total line.
            r = groepen[static_cast<std::size_t>(g)].get();
            if (!r->beschikbaar(model))
                continue;
        }
        long double x = 0, y = 0;
        if (!set.geefgetal(xv, p, x) || !set.geefgetal(yv, p, y))
            continue;
        if (model == modelmacht && x <= 0)
            continue;
        try {
            const long double e = checked(y - r->voorspel(model, x));
            u.residuen[index] = e;
            m = std::max(m, std::fabs(e));
        } catch (const FloatError&) {
        }
    }
    // When all residuals are 0, the axis would have no height, so 1 stands in. A largest residual
    // of 4 gives an axis from -4.4 to 4.4.
    u.M = m == 0 ? 1 : m;
    u.y = {-1.1L * u.M, 1.1L * u.M};
    const long double r = xmaximum - xminimum;
    u.x = {xminimum - 0.1L * r, xmaximum + 0.1L * r};
    return u;
}

void preparelijn(tzoeklijn& z, const tregression& totaal, int breedte, int hoogte, RandomGenerator& toeval)
{
    z.ok = totaal.oklineair != 0;
    // The four draws come before the test on ok, so the generator advances equally whether or not
    // there is a fit. Changing their order would change the start positions for a given generator
    // state.
    z.refconstante = 20 + static_cast<std::int32_t>(toeval.below(60));
    z.refhelling = 20 + static_cast<std::int32_t>(toeval.below(60));
    z.helling = 20 + static_cast<std::int32_t>(toeval.below(60));
    z.constante = 20 + static_cast<std::int32_t>(toeval.below(60));
    if (!z.ok)
        return;
    z.besthelling = totaal.blin;
    z.gemx = totaal.gemx;
    z.centrumy = z.besthelling * totaal.gemx + totaal.alin;
    z.stapconstante = -static_cast<long double>(hoogte) / 500;
    // Fifty steps turn the slope by at least three standard errors. With breedte = 400 and seb =
    // 0.2, one step is max(0.5, 0.6)/50 = 0.012 in size. The minus sign makes a higher position
    // give a steeper upward slope.
    z.staphelling = -std::max(200.0L / std::max(breedte, 1), 3 * totaal.seb) / 50;
    bepaalzoeklijn(z);
}

void bepaalzoeklijn(tzoeklijn& z)
{
    if (!z.ok)
        return;
    z.zoekhelling = (z.refhelling - z.helling) * z.staphelling + z.besthelling;
    // The line turns about x = gemx: its height there is centrumy plus the constant's shift,
    // whatever the slope. With both positions at their reference values it is exactly the
    // least-squares line.
    z.zoekconstante = -z.zoekhelling * z.gemx + (z.refconstante - z.constante) * z.stapconstante + z.centrumy;
}

// One side runs vertically from the point to the line, and the square extends to the side away
// from the line. For a point above a rising line (e > 0) that is the left; a negative e reverses
// both directions, and min and max then put the corners in order.
QRect kwadraat(QPoint punt, long double e, const tpixelschaal& sx, const tpixelschaal& sy, long double helling)
{
    const auto rond = [](long double v) { return static_cast<int>(std::nearbyint(checked(v))); };
    const int zijde = rond(sx.s * e);
    const int x2 = helling > 0 ? punt.x() - zijde : punt.x() + zijde;
    const int y2 = punt.y() - rond(sy.s * e);
    return QRect(QPoint(std::min(punt.x(), x2), std::min(punt.y(), y2)),
                 QPoint(std::max(punt.x(), x2), std::max(punt.y(), y2)));
}

// Measures distance as |dx| + |dy|, skips positions of (-1, -1) and lets the first of equally near
// points win. A point 20 across and 19 down is found; 20 and 20 makes 40, which is too far and
// gives -1.
int dichtstepunt(const std::vector<QPoint>& posities, int x, int y)
{
    int beste = -1;
    int afstand = 0;
    for (std::size_t i = 0; i < posities.size(); ++i) {
        const QPoint& p = posities[i];
        if (p.x() == -1 && p.y() == -1)
            continue;
        const int d = std::abs(x - p.x()) + std::abs(y - p.y());
        if (beste < 0 || d < afstand) {
            beste = static_cast<int>(i);
            afstand = d;
        }
    }
    return beste >= 0 && afstand < 40 ? beste : -1;
}

} // namespace pm
