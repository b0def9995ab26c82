/*
 * Works out the numbers behind the game's pictures without drawing anything: an axis, bar tops,
 * class counts, animation frames and the room for the balls. The functions keep no state between
 * calls. gokhistogram sorts its values through gokklasse, and the speed from gokframesperms is
 * what gokframe multiplies the elapsed time by.
 */
#include "games/gokbeeld.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/format.h"
#include "core/scales.h"
#include "core/tekstmaat.h"
#include "core/vars.h"

namespace pm {

tgokwaardeas gokwaardeas(const tgok& g)
{
    tgokwaardeas as;
    long double lo = g.kleinste, hi = g.grootste;
    // Written as !(lo <= hi) so that a NaN also falls back to the axis 0..1.
    if (!(lo <= hi) || !std::isfinite(lo) || !std::isfinite(hi) || lo >= ongedefinieerd) {
        lo = 0;
        hi = 1;
    }
    long double start = 0, tweede = 0;
    std::int32_t stappen = 1;
    try {
        schaalbereik(std::clamp(g.decimalen, 0, 20), lo, hi, start, tweede, stappen);
    } catch (const RangeError&) {
        // a range beyond the round scales' powers of ten: one plain step over it
        as.start = lo;
        as.stap = hi > lo ? hi - lo : 1;
        as.stappen = 1;
        return as;
    }
    as.start = start;
    as.stap = tweede - start;
    as.stappen = std::max(stappen, 1);
    // eind() - stap is where the last step begins. With start 0, step 1, 5 steps and hi 4 that is
    // 4, so the fifth step goes.
    if (as.stappen > 1 && hi <= as.eind() - as.stap)
        --as.stappen;
    return as;
}

std::int32_t gokpotmaximum(std::int32_t m)
{
    // The top lies above m: 79 gives 100, and 100 gives 150.
    return m >= 80 ? (m / 50 + 1) * 50 : (m / 25 + 1) * 25;
}

std::int32_t gokpropmaximum(std::int32_t m, std::int32_t vorige)
{
    // vorige only picks the step; the height comes from m.
    return vorige >= 80 ? (m / 50 + 1) * 50 : (m / 25 + 1) * 25;
}

std::int32_t goknormaalmaximum(std::int32_t m)
{
    const std::int32_t s = m < 30 ? 5 : m < 80 ? 25 : 50;
    return (m / s + 2) * s;
}

int gokklasse(long double x, long double minimum, long double maximum)
{
    // Tested first, as the maximum would otherwise fall outside the open interval below.
    if (x == maximum)
        return gokklassen - 1;
    if (!(minimum < x && x < maximum))
        return -1;
    const long double breedte = (maximum - minimum) / gokklassen;
    return std::min(static_cast<int>(std::trunc((x - minimum) / breedte)), gokklassen - 1);
}

std::vector<std::int32_t> gokhistogram(const std::vector<long double>& waarden, std::size_t getoond,
                                       long double minimum, long double maximum)
{
    std::vector<std::int32_t> tel(gokklassen, 0);
    for (std::size_t i = 0; i < getoond && i < waarden.size(); ++i)
        if (const int k = gokklasse(waarden[i], minimum, maximum); k >= 0)
            ++tel[static_cast<std::size_t>(k)];
    return tel;
}

QString goklabel(std::int32_t aantal, std::int32_t getoond, bool procenten)
{
    if (!procenten || getoond <= 0)
        return QString::number(aantal);
    return format(QStringLiteral("%.2f"), {static_cast<long double>(aantal) / getoond * 100}) + QStringLiteral("%");
}

long double gokframesperms(std::int32_t n)
{
    return static_cast<long double>(gokframesperworp) * n / (n <= 10 ? 2000.0L : 4000.0L);
}

std::int32_t gokframe(std::int64_t nu, std::int64_t start, long double framesperms)
{
    return static_cast<std::int32_t>(roundHalfEven(static_cast<long double>(nu - start) * framesperms));
}

std::int32_t gokvalhoogte(std::int32_t s, std::int32_t plek, std::int32_t top)
{
    if (s < 5)
        return top;
    // A straight line over ten frames: s = 5 gives top, s = 10 the midpoint, s = 15 plek.
    return ((s - 5) * plek + (15 - s) * top) / 10;
}

tgokurn gokurn(int w, int h, int r)
{
    tgokurn u;
    u.links = w / 20 + 5 + r;
    // The right edge less links: w = 200 and r = 10 give links 25, right edge 175 and width 150.
    u.breedte = 19 * w / 20 - 5 - r - u.links;
    u.boven = h / 10 + 5 + r;
    u.basislijn = 9 * h / 10 - 5 - r;
    return u;
}

int gokbalstraal(const tgok& g, const QFont& font, const ttekstmaat& maat)
{
    int r = 10;
    for (const QStringList& t : g.teksten)
        for (const QString& s : t)
            r = std::max(r, maat.breedte(font, s));
    return r;
}

} // namespace pm
