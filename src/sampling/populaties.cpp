/*
 * Computes the statistics of the sampling populations, draws values from them and applies edits to
 * their bars. Parametric kinds use closed formulas guarded by weigerreden; shaped kinds use a
 * tpopulatietabel, whose heights stapdichtheid turns into shares and densities that stapinvers
 * then inverts. Those derived arrays follow the heights only after berekeningen, so code that
 * writes hoogten directly must call it before trekwaarde or a label uses the table. A mouse edit
 * takes two steps: muiswijziging works out the bar and height without changing anything, and
 * pasbalktoe stores them and recalculates.
 */
#include "sampling/populaties.h"

#include <algorithm>
#include <cmath>

#include "core/algprocs.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/vars.h"
#include "maths/rekkans.h"
#include "platform/random.h"

namespace pm {

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference.
const tvorm& linksscheefvorm()
{
    static const tvorm v{3,   3,   4,   4,   4,   5,   5,   5,   6,   6,   6,   7,   7,   7,   8,   8,
                         8,   9,   9,   10,  10,  11,  11,  12,  12,  13,  13,  14,  14,  15,  16,  17,
                         19,  21,  23,  25,  27,  29,  31,  33,  35,  38,  41,  44,  46,  52,  58,  64,
                         70,  84,  92,  100, 108, 116, 125, 134, 143, 152, 162, 172, 182, 187, 191, 193,
                         196, 196, 195, 193, 191, 182, 172, 162, 152, 143, 129, 115, 101, 82,  60,  40};
    return v;
}

const tvorm& tweetoppenvorm()
{
    static const tvorm v{17,  20,  24,  30,  40,  60,  82,  101, 115, 129, 143, 152, 162, 172, 182, 187,
                         191, 193, 191, 187, 182, 172, 162, 152, 143, 129, 120, 110, 108, 106, 103, 102,
                         101, 101, 100, 100, 101, 101, 102, 103, 104, 106, 112, 118, 125, 134, 143, 152,
                         162, 172, 182, 187, 191, 193, 195, 196, 196, 195, 193, 191, 187, 182, 172, 162,
                         152, 143, 129, 115, 101, 82,  60,  40,  30,  24,  20,  17,  13,  11,  9,   7};
    return v;
}

const tvorm& vvorm()
{
    static const tvorm v = [] {
        tvorm t{};
        for (int i = 0; i < 40; ++i)
            t[static_cast<std::size_t>(i)] = 400 - 10 * i; // 400 down to 10
        for (int i = 40; i < 72; ++i)
            t[static_cast<std::size_t>(i)] = 10 * (i - 39); // 10 up to 320
        for (int i = 72; i < 80; ++i)
            t[static_cast<std::size_t>(i)] = 320 + 10 * (i - 72); // 320 again, up to 390
        return t;
    }();
    return v;
}

tvorm vormvan(std::int32_t soort)
{
    switch (soort) {
    case populatiesoort::rechtsscheef: {
        tvorm t{};
        const tvorm& l = linksscheefvorm();
        // Bar 0 takes entry 79 of the left-skewed shape, 40, and bar 79 takes entry 0, which is 3.
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = l[79 - i];
        return t;
    }
    case populatiesoort::tweetoppen: return tweetoppenvorm();
    case populatiesoort::vvorm: return vvorm();
    default: return linksscheefvorm();
    }
}

std::optional<tpopulatiekentallen> parametrischekentallen(std::int32_t soort, const tpopulatieparameters& p)
{
    // Refusing first keeps the formulas below from dividing by a rate of 0 or using a spread that
    // is not positive.
    if (!weigerreden(soort, p).isEmpty())
        return std::nullopt;
    tpopulatiekentallen k;
    // No skewness is computed for these kinds, so populatielabels shows ".." for it.
    k.scheefheid = ongedefinieerd;
    switch (soort) {
    case populatiesoort::normaal:
        k.gemiddelde = k.mediaan = p.gemiddelde;
        k.sd = p.sd;
        k.q1 = p.gemiddelde + p.sd * ZET(0.25L);
        k.q3 = p.gemiddelde + p.sd * ZET(0.75L);
        break;
    case populatiesoort::discreet: {
        // The bounds become long double before any arithmetic, so b - a + 1 cannot overflow 32
        // bits. For 1 to 6 the mean is 3.5, the sd is the root of 35 / 12, about 1.71, and the
        // interpolated quartiles are 2.25 and 4.75.
        const long double a = p.vangeheel, b = p.totgeheel;
        k.gemiddelde = k.mediaan = (a + b) / 2;
        k.sd = std::sqrt(((b - a + 1) * (b - a + 1) - 1) / 12);
        k.q1 = (3 * a + b) / 4;
        k.q3 = (a + 3 * b) / 4;
        break;
    }
    case populatiesoort::uniform: {
        const long double a = p.vanreal, b = p.totreal;
        k.gemiddelde = k.mediaan = (a + b) / 2;
        k.sd = (b - a) / std::sqrt(12.0L);
        k.q1 = (3 * a + b) / 4;
        k.q3 = (a + 3 * b) / 4;
        break;
    }
    case populatiesoort::exponentieel:
        // The quantile at p is -ln(1 - p) / lambda. At a rate of 1 the median is 0.693 and the
        // quartiles are 0.288 and 1.386.
        k.gemiddelde = k.sd = 1 / p.lambda;
        k.mediaan = std::log(2.0L) / p.lambda;
        k.q1 = -std::log(0.75L) / p.lambda;
        k.q3 = -std::log(0.25L) / p.lambda;
        break;
    default: return std::nullopt;
    }
    k.iqr = k.q3 - k.q1;
    return k;
}

// The tests are negated comparisons so that a NaN, which compares false, is refused as well. Kinds
// without a case here are accepted.
QString weigerreden(std::int32_t soort, const tpopulatieparameters& p)
{
    switch (soort) {
    case populatiesoort::normaal:
        // normaalrandom has no value for a spread of 0
        if (!(p.sd > 1e-8L))
            return QStringLiteral("The standard deviation of the population must be above 0.");
        break;
    case populatiesoort::discreet:
        if (!(p.totgeheel > p.vangeheel))
            return QStringLiteral("\"To\" must be above \"From\".");
        break;
    case populatiesoort::uniform:
        // at "To" equal to "From" the density has no finite height
        if (!(p.totreal > p.vanreal))
            return QStringLiteral("\"To\" must be above \"From\".");
        break;
    case populatiesoort::exponentieel:
        if (!(p.lambda >= 1e-5L))
            return QStringLiteral("The rate \u03bb must be at least 0.00001.");
        break;
    default: break;
    }
    return {};
}

void tpopulatietabel::vulvorm(std::int32_t soort)
{
    const tvorm v = vormvan(soort);
    schaal = 0.01L;
    for (std::size_t i = 0; i < v.size(); ++i) {
        hoogten[i] = v[i];
        schaal = std::max(schaal, hoogten[i]);
    }
    // A shape fills only bars 0..79, so a height that an earlier own distribution left in bar 80
    // must be cleared before the total is taken.
    hoogten[80] = 0;
    hoogten[81] = 0;
    // The left-skewed shape peaks at 196, so its scale becomes 274.4 and leaves room to drag a bar
    // above the peak.
    schaal *= 1.4L;
    berekeningen();
}

void tpopulatietabel::vuleigen(const std::array<long double, populatiebalken>& eigen, long double eigenmaximum)
{
    for (std::size_t i = 0; i < eigen.size(); ++i)
        hoogten[i] = eigen[i];
    hoogten[81] = 0;
    // The scale is taken as given, without the floor and margin that vulvorm applies.
    schaal = eigenmaximum;
    berekeningen();
}

void stapdichtheid(tbalkspan hoogten, tbalkuitvoer cumulatief, tbalkuitvoer dichtheid, tpopulatiekentallen& k,
                   bool& leeg)
{
    cumulatief[0] = hoogten[0];
    for (std::size_t i = 1; i < populatiebalken; ++i)
        cumulatief[i] = cumulatief[i - 1] + hoogten[i];
    long double totaal = cumulatief[80];
    leeg = totaal == 0;
    if (leeg) {
        // A last share of 1 lets stapinvers stop at bar 80, and a divisor of 1 keeps the loop
        // below from dividing by 0.
        cumulatief[80] = 1;
        totaal = 1;
    }
    long double gemiddelde = 0;
    for (std::size_t i = 0; i < populatiebalken; ++i) {
        // A bar is 0.5 wide, so doubling its share gives the height whose area equals that share.
        // Heights 1 and 3 in bars 0 and 1 give densities 0.5 and 1.5 and cumulative shares 0.25
        // and 1.
        dichtheid[i] = hoogten[i] / totaal * 2;
        cumulatief[i] /= totaal;
        const long double x = static_cast<long double>(i) / 2;
        gemiddelde += dichtheid[i] * ((x + 0.5L) * (x + 0.5L) - x * x) / 2;
    }
    long double variantie = 0, derde = 0;
    // The central moments need the finished mean, hence a second pass. Each bar is integrated
    // between its edges a and b relative to the mean, so the spread within a bar counts too: a
    // single filled bar has an sd of about 0.144, not 0.
    for (std::size_t i = 0; i < populatiebalken; ++i) {
        const long double a = static_cast<long double>(i) / 2 - gemiddelde;
        const long double b = a + 0.5L;
        variantie += dichtheid[i] * (b * b * b - a * a * a) / 3;
        derde += dichtheid[i] * (b * b * b * b - a * a * a * a) / 4;
    }
    k.gemiddelde = gemiddelde;
    k.sd = variantie > 0 ? std::sqrt(variantie) : 0;
    k.scheefheid = k.sd > 0 ? derde / (k.sd * k.sd * k.sd) : ongedefinieerd;
    k.mediaan = leeg ? 0 : stapinvers(cumulatief, dichtheid, 0.5L);
}

long double stapinvers(tbalkspan cumulatief, tbalkspan dichtheid, long double p)
{
    std::size_t i = 0;
    // Bar 80 is accepted without a test, so rounding in the last share cannot carry the search
    // past the table.
    while (i < 80 && cumulatief[i] < p)
        ++i;
    // A bar without density has no slope to invert and would divide by 0, so its left edge is the
    // answer.
    if (!(dichtheid[i] > 0))
        return static_cast<long double>(i) / 2;
    // Steps back from the right edge of the bar by the share that lies beyond p. With heights 1
    // and 3 and p = 0.5 the search ends at bar 1, and 1 - (1 - 0.5) / 1.5 gives 0.667.
    return static_cast<long double>(i + 1) / 2 - (cumulatief[i] - p) / dichtheid[i];
}

void tpopulatietabel::berekeningen()
{
    stapdichtheid(tbalkspan(hoogten.data(), populatiebalken), tbalkuitvoer(cumulatief.data(), populatiebalken),
                  tbalkuitvoer(dichtheid.data(), populatiebalken), kentallen, leeg);
    // The quartiles come from the arrays just filled. An empty table is set apart because
    // geefrandom would return 40 for both.
    if (leeg) {
        kentallen.q1 = kentallen.q3 = kentallen.iqr = 0;
    } else {
        kentallen.q1 = geefrandom(0.25L);
        kentallen.q3 = geefrandom(0.75L);
        kentallen.iqr = kentallen.q3 - kentallen.q1;
    }
}

long double tpopulatietabel::geefrandom(long double p) const
{
    return stapinvers(tbalkspan(cumulatief.data(), populatiebalken), tbalkspan(dichtheid.data(), populatiebalken), p);
}

long double trekwaarde(std::int32_t soort, const tpopulatieparameters& p, const tpopulatietabel& tabel)
{
    switch (soort) {
    case populatiesoort::normaal: {
        bool ok = true;
        return normaalrandom(ok, p.sd, p.gemiddelde);
    }
    case populatiesoort::discreet: {
        // The number of values, 6 for 1 to 6, is computed in long double so that extreme bounds do
        // not overflow. A negative count becomes 0, since the unsigned cast would turn it into a
        // huge one.
        const std::int64_t breedte = roundHalfEven(static_cast<long double>(p.totgeheel) - p.vangeheel + 1);
        return p.vangeheel + static_cast<long double>(
                                 programRandom().below(static_cast<std::uint64_t>(std::max<std::int64_t>(breedte, 0))));
    }
    case populatiesoort::uniform: return p.vanreal + (p.totreal - p.vanreal) * programRandom().uniform();
    case populatiesoort::exponentieel:
        // Inverts the cumulative share. Using 1 - u keeps a draw of 0 away from the logarithm of
        // 0; u = 0.5 at a rate of 1 gives 0.693.
        return -std::log(1 - static_cast<long double>(programRandom().uniform())) / p.lambda;
    case populatiesoort::proporties: return programRandom().uniform() <= p.proportie ? 1 : 0;
    default: return tabel.geefrandom(programRandom().uniform());
    }
}

QString tweedecimalen(long double x)
{
    return format(QStringLiteral("%.2f"), {x});
}

tpopulatielabels populatielabels(const tpopulatiekentallen& k)
{
    tpopulatielabels l;
    l.gemiddelde = tweedecimalen(k.gemiddelde);
    l.sd = tweedecimalen(k.sd);
    l.variantie = tweedecimalen(k.sd * k.sd);
    l.scheefheid = k.scheefheid == ongedefinieerd ? QStringLiteral("..") : tweedecimalen(k.scheefheid);
    l.iqr = k.iqr == ongedefinieerd ? QStringLiteral("..") : tweedecimalen(k.iqr);
    return l;
}

std::pair<QString, QString> proportielabels(long double p)
{
    return {tweedecimalen(p), tweedecimalen(1 - p)};
}

std::pair<QString, QString> parameterlabels(const tpopulatiekentallen& k)
{
    return {QStringLiteral("\u03bc = ") + getaldecimalen(-1, k.gemiddelde),
            QStringLiteral("\u03c3 = ") + getaldecimalen(-1, k.sd)};
}

std::optional<tbalkwijziging> muiswijziging(std::int32_t x, std::int32_t y, bool tekenen, bool bezig,
                                            std::int32_t soort, const tpopulatietabel& tabel, const tpopulatielayout& l)
{
    if (!tekenen || bezig || soort < populatiesoort::linksscheef || soort > populatiesoort::eigen)
        return std::nullopt;
    // The last two tests protect the divisions below, and the clamp, which needs its bounds in
    // order.
    if (x <= l.links || x >= l.rechts || l.balkbreedte <= 0 || l.onder <= l.boven)
        return std::nullopt;
    const std::int32_t balk = (x - l.links) / l.balkbreedte;
    if (balk < 0 || balk >= populatiebalken)
        return std::nullopt;
    y = std::clamp(y, l.boven, l.onder);
    // With boven 20, onder 220 and a scale of 274.4, y = 70 gives 150 / 200 of the scale, 205.8. A
    // pointer beyond an end of the axis gives the full scale or 0.
    const long double hoogte = static_cast<long double>(l.onder - y) / static_cast<long double>(l.onder - l.boven) *
                               tabel.schaal;
    if (hoogte == tabel.hoogten[static_cast<std::size_t>(balk)])
        return std::nullopt;
    return tbalkwijziging{balk, hoogte};
}

bool pasbalktoe(const tbalkwijziging& w, std::int32_t& soort, tpopulatietabel& tabel,
                std::array<long double, populatiebalken>& hoogten, long double& eigenmaximum)
{
    const auto b = static_cast<std::size_t>(w.balk);
    const bool wordteigen = soort != populatiesoort::eigen;
    // The edit enters the table first, so that the copy of all bars below includes it.
    tabel.hoogten[b] = w.hoogte;
    if (wordteigen) {
        soort = populatiesoort::eigen;
        eigenmaximum = tabel.schaal;
        for (std::size_t i = 0; i < hoogten.size(); ++i)
            hoogten[i] = tabel.hoogten[i];
    } else {
        hoogten[b] = w.hoogte;
    }
    tabel.berekeningen();
    return wordteigen;
}

} // namespace pm
