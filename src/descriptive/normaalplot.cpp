/*
 * Places sorted values against standard normal quantiles and returns the picture in pixels. The
 * ranges come first, then the axes' pixel ends, then the points and the fitted line, since each
 * step uses the one before.
 */
#include "descriptive/normaalplot.h"

#include <cmath>

#include "core/format.h"
#include "core/scales.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "maths/rekkans.h"

namespace pm {

namespace {

// Half of ongedefinieerd is the limit, so a value that has drifted slightly from the marker by
// rounding still counts as unknown.
bool bekend(long double x)
{
    return std::isfinite(x) && std::fabs(x) < ongedefinieerd / 2;
}

// The round scale of schaalbereik over [a, b]: its start, start + steps × step, and the steps.
void rondebereik(t_as& as, int decimalen, long double a, long double b)
{
    long double lo = 0, tweede = 0;
    std::int32_t stappen = 0;
    as.aantalintervallen = 5;
    schaalbereik(decimalen, a, b, lo, tweede, stappen);
    as.minimum = lo;
    // schaalbereik gives the first two marks, so their difference is the step: marks 0 and 2 with
    // 5 steps end at 10.
    as.maximum = lo + stappen * (tweede - lo);
    as.aantalintervallen = stappen;
    as.gelijkeintervallen = 1;
}

} // namespace

tnormaalplot normaalplot(const tnormaalplotinvoer& in, t_assen& assen, const QFont& font, const ttekstmaat& maat)
{
    tnormaalplot p;
    p.caption = QStringLiteral("Normal probability plot for variable  ") + in.naam;
    assen.kolommen = 1;
    assen.aantalplots = 1;
    assen.vlakbreedte = in.breedte;
    assen.vlakhoogte = in.hoogte;
    assen.zethoogte(maat);
    const std::int32_t th = assen.teksthoogte;
    t_as& h = assen.horizontaal;
    t_as& v = assen.verticaal;
    const std::int32_t onder = in.hoogte - 3 * th;

    if (in.n < 1) {
        p.leeg = true;
        p.wit = QRect(QPoint(31, 11), QPoint(in.breedte - 11, onder - 1));
        return p;
    }

    rondebereik(h, 0, ZET1(1.0L / (in.n + 1)), -ZET1(1.0L / (in.n + 1)));
    rondebereik(v, in.decimalen, in.ondergrens, in.bovengrens);

    // The label width depends on the vertical range, so this has to follow rondebereik.
    const std::int32_t x = v.labelbreedte(font, maat) + 30;
    v.links = v.rechts = x;
    v.boven = 10;
    v.onder = onder;
    h.links = x;
    h.rechts = in.breedte - maat.breedte(font, floattostr(in.bovengrens));
    h.boven = h.onder = onder;
    p.wit = QRect(QPoint(h.links + 1, v.boven + 1), QPoint(h.rechts - 1, v.onder - 1));

    const auto N = static_cast<std::int32_t>(in.waarden.size());
    for (std::int32_t k = 1; k <= N; ++k) {
        // Dividing by N + 1 keeps the fraction strictly between 0 and 1, where the quantile is
        // finite: three values stand at 0.25, 0.5 and 0.75.
        const long double z = ZET1(static_cast<long double>(k) / (N + 1));
        p.punten.emplace_back(h.pixel(z), v.pixel(in.waarden[static_cast<std::size_t>(k - 1)]));
    }

    // With one value the standard deviation is unknown and the line's far end lies beyond any pixel.
    if (in.lijn && bekend(in.gemiddelde) && bekend(in.sd)) {
        // The horizontal axis is in z, so its two ends put straight into mean + SD * z give the
        // line's ends.
        const std::int32_t y1 = v.pixel(in.gemiddelde + in.sd * h.minimum);
        const std::int32_t y2 = v.pixel(in.gemiddelde + in.sd * h.maximum);
        p.lijn = lijnbinnen(h.links, y1, h.rechts, y2, v.boven, v.onder);
    }
    return p;
}

} // namespace pm
