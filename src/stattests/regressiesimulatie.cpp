/*
 * Draws random samples from a linear model, fits a least-squares line to each sample and keeps the
 * lines, which also fill the table cells. Run control stands apart from the lines: the transitions
 * change only speed, run flag, pause and hint, and their return value tells the caller whether to
 * call stap() itself. The pause state follows from the speed through zetwachttellen(), so the
 * speed has to be set before that call.
 */
#include "stattests/regressiesimulatie.h"

#include <algorithm>
#include <cmath>

#include "core/algprocs.h"
#include "core/format.h"
#include "core/simstand.h"

namespace pm {

void tlijn::bereken(const std::vector<long double>& x)
{
    const std::size_t n = std::min(x.size(), y.size());
    long double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        syy += y[i] * y[i];
        sxy += x[i] * y[i];
    }
    const long double nn = static_cast<long double>(n);
    // kxx is n times the corrected sum of squares of x, which puts off the division by n. For x =
    // -2..3, sx = 3 and sxx = 19, so kxx = 6·19 - 9 = 105.
    const long double kxx = nn * sxx - sx * sx;
    const long double kxy = nn * sxy - sx * sy;
    const long double d = kxx * (nn * syy - sy * sy);
    // d is 0 when x or y has no spread, so this one test guards both the root and the divisions by
    // kxx. Written with ! it also stops a NaN.
    if (n < 2 || !(d > 1e-20L))
        return;
    r = kxy / std::sqrt(d);
    b1 = kxy / kxx;
    b0 = sy / nn - b1 * sx / nn;
    long double sse = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const long double e = y[i] - b0 - b1 * x[i];
        sse += e * e;
    }
    // Two points leave n - 2 = 0 degrees of freedom, so s would be divided by zero.
    if (n < 3)
        return;
    s = sse > 0 ? std::sqrt(sse / (nn - 2)) : 0;
    const long double sxxc = sxx - sx * sx / nn;
    sb0 = s * std::sqrt(sxx / (nn * sxxc));
    sb1 = s / std::sqrt(sxxc);
}

tsimschaal tsimschaal::maak(std::int32_t breedte, std::int32_t hoogte, long double dpix, long double dpiy)
{
    tsimschaal s;
    s.breedte = breedte;
    s.hoogte = hoogte;
    // Zero sizes make geldig() false. sx then stays 0 and datax() divides by it, so test geldig()
    // first.
    if (!s.geldig() || !(dpix > 0) || !(dpiy > 0)) {
        s.breedte = s.hoogte = 0;
        return s;
    }
    const long double s0 = breedte / (s.xmax - s.xmin);
    const long double midden = (s.xmin + s.xmax) / 2;
    // Half the height in data units. For 600 x 400 pixels at equal dpi, s0 = 100 and half = 2, so
    // y runs from -1.5 to 2.5.
    const long double half = (dpix / dpiy / 2) * hoogte / s0;
    s.ymin = midden - half;
    s.ymax = midden + half;
    s.sx = breedte / (s.xmax - s.xmin);
    // Negative because pixels count downwards: ymax falls on pixel 0 and ymin on pixel hoogte.
    s.sy = -hoogte / (s.ymax - s.ymin);
    s.ox = -s.sx * s.xmin;
    s.oy = -s.sy * s.ymax;
    return s;
}

std::int32_t tsimschaal::pixelx(long double x) const
{
    return static_cast<std::int32_t>(std::nearbyint(sx * x + ox));
}

std::int32_t tsimschaal::pixely(long double y) const
{
    return static_cast<std::int32_t>(std::nearbyint(sy * y + oy));
}

bool tsimmodel::zetsigma(long double v)
{
    // Negated so that a NaN is refused too.
    if (!(v > 0))
        return false;
    sigma = v;
    return true;
}

QString tstapstand::doorgaanhint() const
{
    return hint_;
}

namespace {
// Step waits for Next; the interval of a run.
const tsimsnelheden regressiesnelheden{tstapsoort::volgende, 1000, 10};

void zethint(QString& hint, tpauze pauze)
{
    const QString nieuw = verderhintvoor(static_cast<std::uint8_t>(pauze));
    if (!nieuw.isEmpty())
        hint = nieuw;
}
} // namespace

bool tstapstand::onderbreekaan() const
{
    return knoppenstand(static_cast<std::uint8_t>(pauze), loopt, false).interrupt;
}

bool tstapstand::doorgaanaan() const
{
    return knoppenstand(static_cast<std::uint8_t>(pauze), loopt, false).verder;
}

bool tstapstand::timeraan() const
{
    return loopt && wachtstand(static_cast<std::int32_t>(snelheid), regressiesnelheden).timeraan;
}

int tstapstand::interval() const
{
    return snelheid == tsnelheid::snel ? regressiesnelheden.snel : regressiesnelheden.normaal;
}

void tstapstand::zetwachttellen()
{
    // The new state depends on the speed alone, so whatever pauze held before, an interruption
    // included, is overwritten.
    pauze = static_cast<tpauze>(wachtstand(static_cast<std::int32_t>(snelheid), regressiesnelheden).toestand);
    zethint(hint_, pauze);
}

bool tstapstand::begin()
{
    loopt = true;
    zetwachttellen();
    return true;
}

void tstapstand::stop()
{
    // pauze and the hint keep their values; clearing loopt is enough to make tik() and timeraan()
    // false.
    loopt = false;
}

bool tstapstand::kiessnelheid(tsnelheid s)
{
    // Choosing the current speed again works as the pause button.
    if (s == snelheid)
        return pauzeknop();
    snelheid = s;
    const bool stapnu = loopt && s != tsnelheid::stap;
    zetwachttellen();
    return stapnu;
}

bool tstapstand::pauzeknop()
{
    // Only a run can be interrupted; the speed buttons reach here while idle too.
    if (!loopt)
        return false;
    switch (pauzeactie(static_cast<std::uint8_t>(pauze))) {
    case tpauzeactie::onderbreek:
        pauze = tpauze::onderbroken;
        zethint(hint_, pauze);
        return false;
    case tpauzeactie::stap: return true;
    // No step is due here: with pauze free, tik() is true again and the run goes on from there.
    case tpauzeactie::verder: pauze = tpauze::vrij; return false;
    }
    return false;
}

tregressiesimulatie::tregressiesimulatie()
{
    resetposities();
}

void tregressiesimulatie::resetposities()
{
    xposities = {-2, -1, 0, 1, 2, 3};
}

// Each y is drawn about the model's line: with the default model, x = 2 has mean 0.3 + 0.6·2 =
// 1.5. The lines are held by pointer, so the returned reference survives growth of the list and
// ends with wis().
const tlijn& tregressiesimulatie::stap()
{
    auto lijn = std::make_unique<tlijn>();
    lijn->y.resize(xposities.size());
    for (std::size_t i = 0; i < xposities.size(); ++i) {
        bool ok = true;
        lijn->y[i] = normaalrandom(ok, model.sigma, model.beta0 + model.beta1 * xposities[i]);
    }
    lijn->bereken(xposities);
    lijnen.push_back(std::move(lijn));
    // Keeps about ten rows free below the lines: at 200 rows the 191st line raises the count to
    // 500.
    if (static_cast<std::int64_t>(lijnen.size()) > rijen - 10)
        rijen += 300;
    return *lijnen.back();
}

void tregressiesimulatie::wis()
{
    lijnen.clear();
}

tsimcel geefcel1(const tregressiesimulatie& sim, int kolom, int rij)
{
    if (rij == 0) {
        static const tsimcel koppen[8] = {{QStringLiteral("No."), {}},
                                          {QStringLiteral("b"), QStringLiteral("0")},
                                          {QStringLiteral("b"), QStringLiteral("1")},
                                          {QStringLiteral("s"), QStringLiteral("b0")},
                                          {QStringLiteral("s"), QStringLiteral("b1")},
                                          {QStringLiteral("r"), {}},
                                          {QStringLiteral("r^2"), {}},
                                          {QStringLiteral("s"), {}}};
        return kolom >= 0 && kolom < 8 ? koppen[kolom] : tsimcel{};
    }
    if (rij < 0 || rij > static_cast<int>(sim.lijnen.size()))
        return {};
    // Row 0 is the header, so row 1 shows lijnen[0].
    const tlijn& l = *sim.lijnen[rij - 1];
    const auto f = [](long double v) { return tsimcel{format(QStringLiteral("%.4f"), {v}), {}}; };
    switch (kolom) {
    case 0: return {QString::number(rij), {}};
    case 1: return f(l.b0);
    case 2: return f(l.b1);
    case 3: return f(l.sb0);
    case 4: return f(l.sb1);
    case 5: return f(l.r);
    case 6: return f(l.r * l.r);
    case 7: return f(l.s);
    default: return {};
    }
}

QString lijnvergelijking(const tlijn& l)
{
    return format(QStringLiteral("y = %.4f + %.4f x"), {l.b0, l.b1});
}

} // namespace pm
