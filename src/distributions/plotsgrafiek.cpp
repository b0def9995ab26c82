/*
 * Prepares plots of a list of distributions: axis ranges, ticks, bars or curve points, table
 * cells, and the reading of axis settings. plotsassen passes each distribution through plotsfout
 * and sets the y axis from the highest plotshoogte over the x range; plotsbalken and plotskromme
 * make no such check and count on valid parameters. kiesstrepen decides the ticks for both
 * plotsassen and plotsxstrepen, which keeps the two in agreement. Unset settings are carried as
 * ongedefinieerd, and leesassen is the one function here that changes the list.
 */
#include "distributions/plotsgrafiek.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/format.h"
#include "core/numbers.h"
#include "core/vars.h"
#include "distributions/functielijst.h"
#include "maths/verdeling.h"

namespace pm {

namespace {

using namespace verdelingsoort;

bool gedefinieerd(long double x)
{
    // Comparing with half of ongedefinieerd, not for equality, makes other values of that size
    // count as unset too.
    return std::isfinite(x) && std::fabs(x) < ongedefinieerd / 2;
}

bool kans01(long double p)
{
    return std::isfinite(p) && p > 0 && p < 1;
}

// Far more bars than any screen has pixels; an absurd x range read from a file stops here.
constexpr std::int64_t maxbalken = 200000;

struct tstrepen {
    bool zelfgekozen = true;
    long double eerste = 0, stap = 0;
};

// Returns the ticks the settings ask for, or leaves zelfgekozen true when the axis must choose.
// One setting is enough: on 0 to 10 a first tick of 2 alone gets a step of (10 - 2) / 5 = 1.6.
tstrepen kiesstrepen(long double xvan, long double xtot, long double eerste, long double afstand)
{
    tstrepen s;
    if (!gedefinieerd(eerste) && !gedefinieerd(afstand))
        return s;
    const long double e = gedefinieerd(eerste) ? eerste : xvan;
    // A fixed default: dividing by the axis' interval count would change with every drawing.
    const long double d = gedefinieerd(afstand) ? afstand : (xtot - e) / 5;
    const long double lengte = xtot - xvan;
    // Settings a file may hold that give no ticks, or far too many: the axis chooses.
    if (!(d > 0) || !std::isfinite(d) || !std::isfinite(e) || e > xtot || lengte / d > 1000)
        return s;
    s.zelfgekozen = false;
    s.stap = d;
    // A first tick left of the range moves right by whole steps, so the ticks keep their
    // positions: -3 with step 2 on a range from 0 becomes -3 + 2 * 2 = 1.
    s.eerste = e < xvan ? e + std::ceil((xvan - e) / d) * d : e;
    return s;
}

} // namespace

// An empty result means the parameters can be plotted. Checks written as !(x > 0) also refuse NaN,
// which x <= 0 would let through.
QString plotsfout(const tverdeling& v)
{
    const QString kans = QStringLiteral("Choose probability between 0 and 1");
    const QString groter = QStringLiteral("Choose number >0");
    switch (v.soort) {
    case normaal:
        if (!std::isfinite(v.reeel1) || !(v.reeel2 > 0) || !std::isfinite(v.reeel2))
            return QStringLiteral("Choose sigma>0");
        return {};
    case binomiaal:
        if (!kans01(v.reeel1))
            return kans;
        return v.geheel1 < 0 ? groter : QString();
    case hypergeometrisch:
        if (v.geheel1 < 0 || v.geheel2 < 0 || v.geheel3 < 0)
            return groter;
        if (v.geheel2 > v.geheel1)
            return QStringLiteral("Subgroup larger than population");
        if (v.geheel3 > v.geheel1)
            return QStringLiteral("Sample larger than population");
        return {};
    case geometrisch: return kans01(v.reeel1) ? QString() : kans;
    case poisson:
    case exponentieel: return v.reeel1 > 0 && std::isfinite(v.reeel1) ? QString() : groter;
    case student:
    case chikwadraat: return v.geheel1 >= 1 ? QString() : groter;
    case fverdeling: return v.geheel1 >= 1 && v.geheel2 >= 1 ? QString() : groter;
    default: return QStringLiteral("failed to plot");
    }
}

long double plotshoogte(const tverdeling& v, long double a, long double b)
{
    if (v.soort == exponentieel) {
        // The density exp(-x / m) / m only falls, so it is highest at the left end, or at 0 when
        // the range starts before that. For m = 2 and a = 1 it is 0.3033.
        const long double m = v.reeel1;
        if (b <= 0)
            return 0;
        return a < 0 ? 1 / m : std::exp(-a / m) / m;
    }
    long double laag = 0, hoog = 0;
    v.bereik(a, b, laag, hoog);
    return hoog;
}

tplotsassen plotsassen(const tfunctielijst& lijst)
{
    tplotsassen uit;
    if (lijst.count() == 0 && lijst.xvan == 0 && lijst.xtot == 0)
        return uit;
    // A range of no width, reversed or unreadable (a file may hold one) gets the default range.
    if (gedefinieerd(lijst.xvan) && gedefinieerd(lijst.xtot) && lijst.xvan < lijst.xtot) {
        uit.xvan = lijst.xvan;
        uit.xtot = lijst.xtot;
    }
    long double hoogste = 0;
    for (int i = 0; i < lijst.count(); ++i) {
        const tverdeling& v = lijst.item(i);
        bool goed = plotsfout(v).isEmpty();
        if (goed) {
            // A distribution whose height cannot be found goes into overgeslagen by its index, and
            // the others still set the axis.
            try {
                const long double h = plotshoogte(v, uit.xvan, uit.xtot);
                goed = std::isfinite(h);
                if (goed)
                    hoogste = std::max(hoogste, h);
            } catch (...) {
                goed = false;
            }
        }
        if (!goed)
            uit.overgeslagen.push_back(i);
    }
    // A usable top from the list wins; otherwise a tenth is added above the highest point, so 0.4
    // gives 0.44. With no height at all the top is 1, which keeps the axis from having no length.
    if (gedefinieerd(lijst.ytot) && lijst.ytot > 0)
        uit.ytot = lijst.ytot;
    else
        uit.ytot = hoogste > 0 ? 1.1L * hoogste : 1;
    const tstrepen s = kiesstrepen(uit.xvan, uit.xtot, lijst.eerstestreep, lijst.afstandstrepen);
    uit.zelfgekozen = s.zelfgekozen;
    uit.eerste = s.eerste;
    uit.stap = s.stap;
    return uit;
}

std::vector<long double> plotsxstrepen(long double xvan, long double xtot, long double eerste, long double afstand)
{
    std::vector<long double> uit;
    const tstrepen s = kiesstrepen(xvan, xtot, eerste, afstand);
    if (s.zelfgekozen)
        return uit;
    // The rounded count can be one too high, which the break corrects: 0 to 11 with step 3 counts
    // 4 + 1, but 12 is dropped. rand keeps a last tick that rounding put just past xtot.
    const std::int64_t aantal = roundHalfEven((xtot - s.eerste) / s.stap) + 1;
    const long double rand = 1e-9L * (xtot - xvan);
    for (std::int64_t i = 0; i < aantal; ++i) {
        // Multiplying, instead of adding the step each time, keeps rounding errors from piling up.
        const long double x = s.eerste + i * s.stap;
        if (x > xtot + rand)
            break;
        uit.push_back(x);
    }
    return uit;
}

std::vector<tplotsbalk> plotsbalken(const tverdeling& v, long double xvan, long double xtot)
{
    std::vector<tplotsbalk> uit;
    long double lo = 0, hi = -1;
    switch (v.soort) {
    case binomiaal:
    case poisson: {
        // A Poisson count has no upper limit of its own, so the range supplies one; the clamp
        // keeps it within a 64-bit integer.
        hi = v.soort == binomiaal ? v.geheel1 : roundHalfEven(std::clamp(xtot, -1e15L, 1e15L)) + 1.0L;
        // Beyond 40 SD from the mean every probability lies far below a pixel.
        const long double m = v.verwachting(), sd = v.standaardafwijking();
        lo = std::max(lo, std::floor(m - 40 * sd - 50));
        hi = std::min(hi, std::ceil(m + 40 * sd + 50));
        break;
    }
    case hypergeometrisch: {
        hi = std::min(v.geheel2, v.geheel3);
        // As for the binomial: the bars far from the mean are not computed.
        const long double N = v.geheel1, D = v.geheel2, n = v.geheel3;
        // With N = 1 the variance would divide by N - 1 = 0; there are then so few bars that no
        // narrowing is needed.
        if (N > 1) {
            const long double m = n * D / N, sd = std::sqrt(std::max(0.0L, m * (N - D) / N * (N - n) / (N - 1)));
            lo = std::max(lo, std::floor(m - 40 * sd - 50));
            hi = std::min(hi, std::ceil(m + 40 * sd + 50));
        }
        break;
    }
    case geometrisch:
        lo = 1;
        hi = roundHalfEven(std::clamp(xtot, -1e15L, 1e15L)) + 1.0L;
        // At k = 12000 / -ln(1 - p) the factor (1 - p)^k has fallen to e^-12000. For p = 0.5 the
        // end is 51 + 17312.3, rounded up to 17364.
        hi = std::min(hi, std::ceil(51 + 12000 / -std::log1p(-v.reeel1)));
        break;
    default: return uit;
    }
    // Only the bars that meet the range: a bar covers k - 0.5 to k + 0.5.
    lo = std::max(lo, std::floor(xvan - 0.5L) + 1);
    // A bar that only touches the range is left out: xvan = 2.5 makes lo 3, and xtot = 6.5 makes
    // hi 6.
    hi = std::min(hi, std::ceil(xtot + 0.5L) - 1);
    if (!(lo <= hi))
        return uit;
    const auto eerste = static_cast<std::int64_t>(lo);
    const std::int64_t laatste = std::min(static_cast<std::int64_t>(hi), eerste + maxbalken - 1);
    for (std::int64_t k = eerste; k <= laatste; ++k) {
        tplotsbalk b;
        b.k = k;
        // The edges are cut to the range, but kans stays that of the whole bar: with xvan = 2.8,
        // bar 3 runs from 2.8 to 3.5.
        b.van = std::max(k - 0.5L, xvan);
        b.tot = std::min(k + 0.5L, xtot);
        b.kans = v.kans(static_cast<long double>(k));
        uit.push_back(b);
    }
    return uit;
}

std::vector<std::pair<long double, long double>> plotskromme(const tverdeling& v, long double xvan, long double xtot)
{
    std::vector<std::pair<long double, long double>> uit;
    switch (v.soort) {
    case exponentieel: {
        if (!(xtot > 0))
            return uit;
        const long double m = v.reeel1;
        long double a = xvan;
        if (xvan < 0) {
            // The point (0, 0) ahead of (0, 1 / m) makes the jump of the density at 0 an upright
            // line.
            uit.emplace_back(0, 0);
            a = 0;
        }
        for (int i = 0; i <= 50; ++i) {
            const long double x = a + i * (xtot - a) / 50;
            uit.emplace_back(x, std::exp(-x / m) / m);
        }
        return uit;
    }
    case student:
        for (int i = 0; i <= 200; ++i) {
            const long double x = xvan + i * (xtot - xvan) / 200;
            uit.emplace_back(x, v.kans(x));
        }
        return uit;
    case chikwadraat:
    case fverdeling:
        for (int i = 0; i <= 200; ++i) {
            // With 1 degree of freedom, or 1 in the numerator for F, the density grows without
            // limit towards 0, so it is not asked for there.
            const long double x = xvan + i * (xtot - xvan) / 200;
            // Left of 0, and at a start on 0, the curve lies on the axis.
            uit.emplace_back(x, x > 0 ? v.kans(x) : 0.0L);
        }
        return uit;
    default: return uit;
    }
}

// Gives the table text for P(X <= x). Unreadable text, an exception and an unusable value all give
// "--", so one bad cell does not stop the caller.
QString plotscel(const tverdeling& v, const QString& xtekst, int decimalen)
{
    long double x = 0;
    QString fout;
    if (!leesreeel(xtekst, x, fout))
        return QStringLiteral("--");
    try {
        const long double p = v.kanstot(x);
        if (!gedefinieerd(p))
            return QStringLiteral("--");
        return format(QStringLiteral("%1.*f"), {decimalen, p});
    } catch (...) {
        return QStringLiteral("--");
    }
}

QString plotskop(const QString& xtekst)
{
    return format(QStringLiteral("P( X <= %s)"), {xtekst});
}

QString leesassen(const tassenteksten& t, tfunctielijst& lijst)
{
    // The order of the rows matters, because the code below picks the values by index. An optional
    // field left empty keeps ongedefinieerd.
    struct tveld {
        const QString* tekst;
        const char* naam;
        bool mageleeg;
        long double waarde = ongedefinieerd;
    } velden[] = {{&t.xvan, "x-axis \"from\"", false},
                  {&t.xtot, "x-axis \"to\"", false},
                  {&t.ytot, "y-axis \"to\"", true},
                  {&t.eerste, "\"First dash\"", true},
                  {&t.afstand, "\"Distance between ticks\"", true}};
    for (tveld& v : velden) {
        const QString naam = QString::fromUtf8(v.naam);
        if (v.mageleeg && v.tekst->trimmed().isEmpty())
            continue;
        QString fout;
        if (!leesreeel(*v.tekst, v.waarde, fout) || !std::isfinite(v.waarde))
            return naam + QStringLiteral(": ") + (fout.isEmpty() ? QStringLiteral("a number is needed") : fout);
    }
    const long double xvan = velden[0].waarde, xtot = velden[1].waarde, ytot = velden[2].waarde,
                      afstand = velden[4].waarde;
    if (!(xvan < xtot))
        return QStringLiteral("x-axis: \"from\" must be below \"to\"");
    if (ytot != ongedefinieerd && !(ytot > 0))
        return QStringLiteral("y-axis \"to\" must be above 0");
    if (afstand != ongedefinieerd) {
        if (!(afstand > 0))
            return QStringLiteral("\"Distance between ticks\" must be above 0");
        // The same limit as in kiesstrepen, which would drop the setting without a message. A
        // range of 0 to 10 with 0.005 would give 2000 and is refused.
        if ((xtot - xvan) / afstand > 1000)
            return QStringLiteral("\"Distance between ticks\" is too small: the x-axis would get more than 1000 ticks");
    }
    // Nothing is written before every check has passed, so a refused entry leaves the list as it
    // was.
    lijst.xvan = xvan;
    lijst.xtot = xtot;
    lijst.ytot = ytot;
    lijst.eerstestreep = velden[3].waarde;
    lijst.afstandstrepen = afstand;
    return {};
}

QString assentekst(long double waarde)
{
    // An unset value becomes an empty text, which leesassen reads back as unset in the optional
    // fields.
    return gedefinieerd(waarde) ? floattostr(waarde) : QString();
}

TColor volgendekleur(const tfunctielijst& lijst, TColor huidig)
{
    const int n = lijst.count();
    // From 13 functions on, the count alone picks the colour, in use or not: 14 gives kleuren[1].
    // Below that the first unused one of the first 12 is taken, passing over 0xFFFFFF, and huidig
    // stays when none is free.
    if (n >= 13)
        return kleuren[static_cast<std::size_t>(n % 13)];
    for (std::size_t i = 0; i < 12; ++i) {
        const TColor k = kleuren[i];
        if (k == 0xFFFFFF)
            continue;
        bool gebruikt = false;
        for (int j = 0; j < n && !gebruikt; ++j)
            gebruikt = static_cast<TColor>(lijst.item(j).kleur) == k;
        if (!gebruikt)
            return k;
    }
    return huidig;
}

} // namespace pm
