/*
 * Computes t and z statistics, chooses the distribution and starting range that belong to a test,
 * and orders, counts and lays out the two sliders of a band. Nothing is kept between calls;
 * tekenschuiven changes the sliders passed to it in place. ongedefinieerd marks a missing result,
 * and heeftwaarde keeps it out of the counts. Model shares run through vrijheidsgraden and
 * modelkanstot, which returns an empty optional when there is no usable number.
 */
#include "sampling/samplingtoetsen.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/numbers.h"
#include "core/vars.h"
#include "maths/rekkans.h"

namespace pm {

bool heeftwaarde(long double x)
{
    return std::isfinite(x) && x != ongedefinieerd && x != -ongedefinieerd;
}

long double tstatistiek(long double gemiddelde, long double sd, std::int32_t n, long double mu0)
{
    // Tested first, because a NaN deviation would otherwise fall through to the -6 or 6 at the
    // end.
    if (!heeftwaarde(sd))
        return ongedefinieerd;
    if (sd > 1e-10L)
        return (gemiddelde - mu0) / (sd / std::sqrt(static_cast<long double>(n)));
    return gemiddelde <= mu0 ? -6 : 6;
}

long double zproportie(long double proportie, long double p0, std::int32_t n)
{
    // The bounds on p0 and n keep the root and the division defined. With p0 0.3 and n 21 the
    // standard error is 0.1, so a proportion of 0.4 gives z = 1.
    return p0 > 0 && p0 < 1 && n > 0 ? (proportie - p0) / std::sqrt(p0 * (1 - p0) / n) : 0;
}

std::int32_t toetspagina(bool proporties, std::int32_t toets)
{
    return proporties ? 3 : std::clamp(toets, 0, 2);
}

tverdeling toetsverdeling(bool proporties, std::int32_t toets, std::int32_t n)
{
    tverdeling v;
    if (proporties || toets == samplingtoets::z) {
        v.soort = verdelingsoort::normaal;
        v.reeel1 = 0;
        v.reeel2 = 1;
    } else {
        v.soort = toets == samplingtoets::t ? verdelingsoort::student : verdelingsoort::chikwadraat;
        v.geheel1 = n - 1;
    }
    return v;
}

std::optional<std::int32_t> vrijheidsgraden(const tverdeling& v)
{
    if (v.soort == verdelingsoort::student || v.soort == verdelingsoort::chikwadraat)
        return v.geheel1;
    return std::nullopt;
}

std::optional<long double> modelkanstot(const tverdeling& v, long double x)
{
    // Refused before kanstot is called: a t or chi-square for a sample of one value has 0 degrees
    // of freedom.
    if (const auto df = vrijheidsgraden(v); df && *df < 1)
        return std::nullopt;
    if (v.soort == verdelingsoort::normaal && !(v.reeel2 > 0))
        return std::nullopt;
    try {
        const long double f = v.kanstot(x);
        if (!std::isfinite(f) || f == ongedefinieerd)
            return std::nullopt;
        return f;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::pair<long double, long double> toetsschuiven(std::int32_t toets, std::int32_t n)
{
    switch (toets) {
    case samplingtoets::t:
        if (n - 1 >= 1) {
            const long double g = studentgrens(n - 1, 0.025L);
            return {g, -g};
        }
        return {-1.96L, 1.96L};
    case samplingtoets::chikwadraat: return {static_cast<long double>(n) / 4, 3.0L * n / 2};
    default: return {-1.96L, 1.96L};
    }
}

std::pair<long double, long double> grenzenbepalen(const tgrenzenvraag& v, std::pair<long double, long double> vorige)
{
    if (v.toetspagina) {
        if (!v.proporties && v.toets == samplingtoets::chikwadraat && v.df >= 1) {
            // Three standard deviations around the mean df, as a chi-square has variance 2 df. For
            // df = 50 this gives 20 to 80; for df = 5 the lower end would be about -4.5 and is
            // held at 0.
            const long double r = 3 * std::sqrt(2.0L * v.df);
            return {std::max<long double>(v.df - r, 0), v.df + r};
        }
        return {-3, 3};
    }
    if (v.proporties) {
        if (v.n < 1 || !(v.p > 0 && v.p < 1))
            return vorige;
        const long double np = v.n * v.p;
        // Three binomial standard deviations around the expected count, kept inside 0 to n. For n
        // = 20 and p = 0.3 the range is 0 to about 12.15, or 0 to about 0.61 as a proportion.
        const long double r = 3 * std::sqrt(np * (1 - v.p));
        long double onder = std::max<long double>(np - r, 0);
        long double boven = std::min<long double>(np + r, v.n);
        if (v.proportiegroen) {
            onder /= v.n;
            boven /= v.n;
        }
        return {onder, boven};
    }
    if (v.toets == samplingtoets::chikwadraat && v.df >= 1)
        return {0, 2.0L * v.df};
    return {-3, 3};
}

namespace {

QString procenttekst(long double aandeel)
{
    return format(QStringLiteral("%.2f"), {aandeel * 100}) + QStringLiteral("%");
}

} // namespace

tschuivenbeeld tekenschuiven(t_schuif& a, t_schuif& b, t_schuif*& gesleept, const tschuivenband& band,
                             const std::vector<std::unique_ptr<tuitkomst>>& uitkomsten, const tverdeling* model)
{
    // Only the values trade places, so a stays the upper slider and b the lower; gesleept moves
    // along so that the drag keeps following the same value.
    if (a.waarde < b.waarde) {
        std::swap(a.waarde, b.waarde);
        if (gesleept == &a)
            gesleept = &b;
        else if (gesleept == &b)
            gesleept = &a;
    }
    t_schuif& onder = b;
    t_schuif& boven = a;
    for (t_schuif* s : {&onder, &boven}) {
        s->waarde = std::clamp(s->waarde, band.minimum, band.maximum);
        s->pixel = pixelvan(s->waarde * band.schaal + band.offset).value_or(0);
        s->aantal1 = 0;
    }
    std::int32_t geplot = 0;
    for (const auto& u : uitkomsten) {
        if (!u->zichtbaar || !heeftwaarde(u->waarde))
            continue;
        ++geplot;
        // A value on a slider counts as beyond it. When the sliders coincide, a value equal to
        // both goes to the lower one only, so no outcome is counted twice.
        if (u->waarde <= onder.waarde)
            ++onder.aantal1;
        else if (u->waarde >= boven.waarde)
            ++boven.aantal1;
    }
    onder.aandeel1 = geplot > 0 ? static_cast<long double>(onder.aantal1) / geplot : 0;
    boven.aandeel1 = geplot > 0 ? static_cast<long double>(boven.aantal1) / geplot : 0;

    std::optional<long double> fonder, fboven;
    if (model) {
        fonder = modelkanstot(*model, onder.waarde);
        fboven = modelkanstot(*model, boven.waarde);
    }
    const bool modelgetoond = fonder && fboven;
    onder.aandeel2 = modelgetoond ? *fonder : 0;
    boven.aandeel2 = modelgetoond ? 1 - *fboven : 0;

    const auto breedte = [&](const QString& t) { return band.tekstbreedte ? band.tekstbreedte(t) : 0; };
    // Left texts are centred between the picture's edge and the slider, but start at least 10
    // pixels right of the axis; right texts are centred between the slider and the right edge.
    const auto plaats = [&](bool links, std::int32_t x, const QString& t, std::int32_t y) {
        tschuiftekst r{t, 0, y};
        const std::int32_t w = breedte(t);
        if (links)
            r.x = std::max(x / 2 - w / 2, band.asx + 10);
        else
            r.x = (x + band.breedte) / 2 - w / 2;
        return r;
    };
    const std::int32_t h = band.teksthoogte;
    const auto beeld = [&](const t_schuif& s, bool links) {
        tschuifbeeld r;
        r.x = s.pixel;
        const QString waarde = (links ? QStringLiteral("<=") : QStringLiteral(">=")) + getaldecimalen(2, s.waarde);
        // From top to bottom the rows are value, model share and blue share; without a model share
        // the value moves one row down to close the gap.
        r.waarde = plaats(links, s.pixel, waarde, band.midden - (modelgetoond ? 2 : 1) * h);
        if (modelgetoond)
            r.model = plaats(links, s.pixel, procenttekst(s.aandeel2), band.midden - h);
        if (geplot > 0)
            r.blauw = plaats(links, s.pixel, procenttekst(s.aandeel1), band.midden);
        return r;
    };
    return {beeld(onder, true), beeld(boven, false)};
}

} // namespace pm
