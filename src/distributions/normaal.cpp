/*
 * Solves a normal distribution for a bound, a probability, mu or sigma from typed texts, and turns
 * mu and sigma into chart geometry and mouse handling. normaalberekenen picks the calculation,
 * reads the inputs it needs and solves by formula or by bisection on staarten; an impossible case
 * is thrown as tonmogelijk and becomes a message there. For the chart, the scale and the plot
 * rectangle come first, because labels, bound lines and areas all convert through them. A drag
 * ends in a text from normaalsleeptekst, not in a changed value. No state is kept between calls.
 */
#include "distributions/normaal.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "maths/rekkans.h"

namespace pm {

namespace {

const QString onmogelijk = QStringLiteral("This situation is not possible");
constexpr long double nauwkeurig = 0.00001L;
constexpr TColor blauw = 0xFF0000, geel = 0x00FFFF;

struct tonmogelijk {};

QString vier(long double x)
{
    return format(QStringLiteral("%.4f"), {x});
}

// Decimals the text has after its decimal sign.
int getyptedecimalen(const QString& tekst)
{
    // A point is looked for first, a comma only without one, and counting stops at the first
    // non-digit: "0,250" gives 3, "1e-5" gives 0.
    const QString t = tekst.trimmed();
    int i = t.indexOf(QLatin1Char('.'));
    if (i < 0)
        i = t.indexOf(QLatin1Char(','));
    if (i < 0)
        return 0;
    int d = 0;
    for (int j = i + 1; j < t.size() && t[j].isDigit(); ++j)
        ++d;
    return d;
}

// The field's value when it shows its own value; otherwise what the user typed.
bool leeskans(const tkansveld& veld, long double& p, QString& melding)
{
    // A field showing 0.1235 for a stored 0.123456 yields 0.123456, so rereading an untouched
    // field loses no digits.
    if (veld.tekst.trimmed() == format(QStringLiteral("%.*f"), {veld.decimalen, veld.waarde})) {
        p = veld.waarde;
        return true;
    }
    return leesreeel(veld.tekst.trimmed(), p, melding);
}

long double eindig(long double x)
{
    // Dividing by a quantile of 0 gives infinity or NaN, not an error; throwing here keeps such a
    // value out of the result texts.
    if (!std::isfinite(x))
        throw tonmogelijk{};
    return x;
}

// The tails outside [a, b] of N(m, s).
long double staarten(long double a, long double b, long double m, long double s)
{
    // With bounds -1.96 and 1.96, m = 0 and s = 1 this is 0.025 + 1 - 0.975 = 0.05.
    return eindig(normaalPhi((a - m) / s) + 1 - normaalPhi((b - m) / s));
}

// Finds the mean for which the tails total p1. The tails are symmetric about the middle of the
// bounds and least there, so a larger p1 fits two means; the search goes left only and returns the
// smaller.
long double muzoeken(long double a, long double b, long double s, long double p1)
{
    const long double c = (a + b) / 2;
    const long double tc = staarten(a, b, c, s);
    if (std::fabs(tc - p1) < nauwkeurig)
        return c;
    if (p1 < tc)
        throw tonmogelijk{};
    long double d = c;
    // T rises to 1 as the mean leaves the bounds; p1 < 1, so this ends.
    for (int i = 0; staarten(a, b, d, s) <= p1; ++i) {
        if (i > 100000)
            throw tonmogelijk{};
        d -= s;
    }
    // The last step crossed p1, so the tails exceed p1 at lo but not at hi, and the halving keeps
    // it so. For bounds -1 and 1, s = 1 and p1 = 0.5 they are 0.3173 at 0 and 0.5228 at -1, which
    // gives the bracket [-1, 0].
    long double lo = d, hi = d + s;
    while (hi - lo >= nauwkeurig) {
        const long double m = (lo + hi) / 2;
        if (staarten(a, b, m, s) > p1)
            lo = m;
        else
            hi = m;
    }
    return (lo + hi) / 2;
}

// Finds the sigma for which the tails total p1. With mu between the bounds the tails only grow
// with sigma, with mu on a bound there is a closed formula, and with mu outside they first fall
// and then rise.
long double sigmazoeken(long double a, long double b, long double mu, long double p1)
{
    if (mu > a && mu < b) {
        const long double z2 = ZET(p1 / 2), z1 = ZET(p1);
        // At klein the nearer bound cuts off p1 / 2, so the total is at most p1; at groot the
        // farther bound alone cuts off p1, so the total is above it. Bounds -1 and 2, mu = 0 and
        // p1 = 0.05 give 1 / 1.96 = 0.510 and 2 / 1.645 = 1.216.
        long double klein = std::min((a - mu) / z2, (mu - b) / z2);
        long double groot = p1 < 0.5L ? std::max((a - mu) / z1, (mu - b) / z1) : 0;
        // From a half upwards that end is no sigma at all (a division by ZET(0.5) = 0, or a
        // negative one); T rises from 0 to 1 with sigma, so double the small end until T passes p1.
        if (!std::isfinite(klein) || !(klein > 0))
            throw tonmogelijk{};
        if (!std::isfinite(groot) || groot <= klein) {
            groot = klein;
            for (int i = 0; staarten(a, b, mu, groot) <= p1; ++i) {
                if (i > 200)
                    throw tonmogelijk{};
                groot *= 2;
            }
        }
        while (std::fabs(groot - klein) >= nauwkeurig) {
            const long double m = (klein + groot) / 2;
            if (staarten(a, b, mu, m) <= p1)
                klein = m;
            else
                groot = m;
        }
        return (klein + groot) / 2;
    }
    // With mu on or outside the bounds, at least half of the distribution lies outside them,
    // whatever sigma is.
    if (!(p1 > 0.5L))
        throw tonmogelijk{};
    // The left tail is exactly 0.5 here, so the right one must supply p1 - 0.5. For p1 = 0.525, mu
    // = 0 and b = 1.96 that is -1.96 / -1.96 = 1.
    if (mu == a)
        return (mu - b) / ZET(p1 - 0.5L);
    if (mu == b)
        return (a - mu) / ZET(p1 - 0.5L);
    const long double e = std::max(std::fabs(a - mu), std::fabs(b - mu));
    const long double f = std::min(std::fabs(a - mu), std::fabs(b - mu));
    if (!(f > 0 && e > 0 && f < e))
        throw tonmogelijk{};
    // The tails are least where e phi(e/s) = f phi(f/s); below that sigma they fall from 1.
    const long double s0 = std::sqrt((e * e - f * f) / (2 * std::log(e / f)));
    // For mu = 0 and bounds 1 and 2, s0 is 1.471 and the tails there are about 0.839, so p1 = 0.8
    // has no solution and 0.9 has one on each side of s0.
    if (staarten(a, b, mu, s0) > p1)
        throw tonmogelijk{};
    // Searching below s0 returns the smaller of the two solutions. The first midpoint is s0 / 2,
    // so staarten is not called with the 0 in lo.
    long double lo = 0, hi = s0;
    while (hi - lo >= nauwkeurig) {
        const long double m = (lo + hi) / 2;
        if (staarten(a, b, mu, m) >= p1)
            lo = m;
        else
            hi = m;
    }
    return (lo + hi) / 2;
}

} // namespace

long double normaalPhi(long double z)
{
    return 1 - normaalrechts(z);
}

// Reads and checks the inputs first and solves after that. The first message found is the one
// kept, and any message ends the work before the solving.
tnormaaluitkomst normaalberekenen(const tnormaalinvoer& in)
{
    tnormaaluitkomst uit;
    // When a bound or probability is sought, a changed bound asks for the probability; any other
    // change, also one in mu or sigma, keeps the probability and moves the bound.
    if (in.gezocht == 0)
        uit.berekening = in.veranderd == 0 ? 1 : 0;
    else
        uit.berekening = in.gezocht == 1 ? 2 : 3;
    const int ber = uit.berekening;

    auto faal = [&](const QString& m) {
        if (uit.fout.isEmpty())
            uit.fout = m;
    };
    auto lees = [&](const QString& tekst, long double& x) {
        QString m;
        if (!leesreeel(tekst.trimmed(), x, m)) {
            faal(m);
            return false;
        }
        return true;
    };

    long double a = 0, b = 0, p1 = 0, mu = 0, sigma = 1;
    if (ber != 0) {
        const bool ga = lees(in.grens1, a);
        if (in.tweegrenzen && lees(in.grens2, b) && ga && b < a)
            faal(QStringLiteral("Left>Right"));
    }
    if (ber != 1) {
        const bool onder = in.gewijzigdveld == 2;
        const tkansveld& gelezen = onder ? in.kans2 : in.kans1;
        long double p = 0;
        QString m;
        if (!leeskans(gelezen, p, m))
            faal(m);
        else if (!(p > 0 && p < 1)) {
            if (uit.fout.isEmpty())
                uit.piep = true;
            faal(onmogelijk);
        } else {
            long double q;
            if (in.complement) {
                // The complement gets as many decimals as were typed, but at least 4: a typed
                // 0.12345 puts 0.87655 in the other field, a typed 0.3 puts 0.7000 there.
                const int d = std::max(4, getyptedecimalen(gelezen.tekst));
                const long double macht = std::pow(10.0L, d);
                q = std::nearbyint((1 - p) * macht) / macht;
                tkansschrijf& s = onder ? uit.kans1 : uit.kans2;
                s = {true, q, d};
            } else
                q = onder ? in.kans1.waarde : in.kans2.waarde;
            // p1 belongs to the upper field: the left probability, or the tails. With the
            // complement on, 0.95 in the lower field gives p1 = 0.05.
            p1 = onder ? q : p;
        }
    }
    if (ber != 2)
        lees(in.mu, mu);
    if (ber != 3 && lees(in.sigma, sigma) && sigma <= 0)
        faal(QStringLiteral("Choose sigma>0"));
    if (!uit.fout.isEmpty())
        return uit;

    try {
        switch (ber) {
        case 0:
            if (!in.tweegrenzen) {
                a = eindig(mu + ZET(p1) * sigma);
                uit.grens1 = vier(a);
            } else {
                // p1 is shared equally over both tails, and z is negative, so a is the left bound.
                // With p1 = 0.05, mu = 100 and sigma = 15 the bounds are 70.6005 and 129.3995.
                const long double z = ZET(p1 / 2);
                a = eindig(mu + z * sigma);
                b = eindig(mu - z * sigma);
                uit.grens1 = vier(a);
                uit.grens2 = vier(b);
            }
            break;
        case 1: {
            const long double p = in.tweegrenzen ? staarten(a, b, mu, sigma) : eindig(normaalPhi((a - mu) / sigma));
            uit.kans1 = {true, p, 4};
            uit.kans2 = {true, 1 - p, 4};
            break;
        }
        case 2:
            mu = in.tweegrenzen ? muzoeken(a, b, sigma, p1) : eindig(a - ZET(p1) * sigma);
            uit.mu = vier(mu);
            break;
        default:
            if (!in.tweegrenzen)
                sigma = eindig((a - mu) / ZET(p1));
            else
                sigma = eindig(sigmazoeken(a, b, mu, p1));
            // A bound on the wrong side of mu gives a negative quotient: a = 12, mu = 10 and p1 =
            // 0.3 lead to 2 / -0.524.
            if (!(sigma > 0))
                throw tonmogelijk{};
            uit.sigma = vier(sigma);
            break;
        }
    } catch (...) {
        // Exceptions from the maths functions land here too, not only tonmogelijk. A complement
        // already set in kans1 or kans2 stays.
        uit.fout = onmogelijk;
        uit.grens1.clear();
        uit.grens2.clear();
        uit.mu.clear();
        uit.sigma.clear();
        return uit;
    }
    uit.a = a;
    uit.b = b;
    uit.gelukt = true;
    return uit;
}

// ---- Chart ----

int normaaldecimalen(long double sigma)
{
    // The comparison is strict: sigma 1 gives 0 decimals, 0.5 gives 1 and 0.03 gives 2.
    const long double grenzen[] = {0.5L, 0.1L, 0.01L, 0.001L, 0.0001L, 0.00001L, 0.000001L};
    for (int d = 0; d < 7; ++d)
        if (sigma > grenzen[d])
            return d;
    return 7;
}

namespace {
// The round step of schaalbereik, and as many steps as reach the maximum: a range that ends on
// a tick ends there, so mu +- 4 sigma = -4 .. 4 stays -4 .. 4.
void schaal(int n, long double min, long double max, long double& lo, long double& stap, long double& eind)
{
    long double tweede;
    std::int32_t aantal;
    schaalbereik(n, min, max, lo, tweede, aantal);
    stap = tweede - lo;
    // The 1e-9 absorbs rounding, so a quotient a hair above 8 stays 8 steps instead of 9.
    const long double stappen = std::max(1.0L, std::ceil((max - lo) / stap - 1e-9L));
    eind = lo + stappen * stap;
}
} // namespace

tnormaalschaal normaalschaal(long double mu, long double sigma)
{
    tnormaalschaal s;
    long double lo;
    // The curve peaks at about 0.399 / sigma, so 0.5 / sigma leaves room above it.
    schaal(6, 0, 0.5L / sigma, lo, s.ystap, s.ymax);
    s.xdecimalen = normaaldecimalen(sigma);
    schaal(s.xdecimalen, mu - 4 * sigma, mu + 4 * sigma, s.xmin, s.xstap, s.xmax);
    return s;
}

int tnormaalvlak::px(long double x, const tnormaalschaal& s) const
{
    // On an axis from -4 to 4 over pixels 50 to 450, x = 0 gives 200 and so pixel 250. The clamp
    // must come before the cast, because a far-off x would not fit an int.
    const long double t = (x - s.xmin) / (s.xmax - s.xmin) * (rechts - links);
    return links + static_cast<int>(std::nearbyint(std::clamp(t, -1e6L, 1e6L)));
}

int tnormaalvlak::py(long double y, const tnormaalschaal& s) const
{
    const long double t = y / s.ymax * (onder - boven);
    return onder - static_cast<int>(std::nearbyint(std::clamp(t, -1e6L, 1e6L)));
}

long double tnormaalvlak::waarde(int x, const tnormaalschaal& s) const
{
    // Inverse of px up to rounding: pixel 250 gives 0 again in that example. Without the cast this
    // would be an integer division.
    return s.xmin + static_cast<long double>(x - links) / (rechts - links) * (s.xmax - s.xmin);
}

tnormaalvlak normaalindeling(int breedte, int hoogte, int regelhoogte, int labelbreedte, int breedte10000, bool zas,
                             bool boxplot)
{
    tnormaalvlak v;
    v.links = labelbreedte;
    v.boven = 10;
    // Counts text lines below the plot. With z axis and box plot, a height of 500 and lines of 15
    // put the bottom at 500 - 13 * 15 = 305.
    v.onder = hoogte - (3 + (zas ? 2 : 0) + (boxplot ? 8 : 0)) * regelhoogte;
    v.rechts = breedte - breedte10000;
    return v;
}

std::vector<tzlabel> normaalzlabels(const tnormaalschaal& s, const tnormaalvlak& v, long double mu, long double sigma,
                                    int titelbreedte)
{
    std::vector<tzlabel> uit;
    for (int k = -20; k <= 20; ++k) {
        const long double x = mu + k * sigma;
        if (x < s.xmin || x > s.xmax)
            continue;
        const int p = v.px(x, s);
        if (p > v.rechts - 2 * titelbreedte)
            continue;
        uit.push_back({k, p});
    }
    return uit;
}

int normaalgrenstop(const tnormaalschaal& s, const tnormaalvlak& v, long double mu, long double sigma,
                    long double grens)
{
    const long double z = (grens - mu) / sigma;
    if (std::fabs(z) > 50)
        return v.onder;
    return std::max(v.boven, v.py(normaaldichtheid(z) / sigma, s));
}

std::vector<tnormaalgebied> normaalgebieden(const tnormaalschaal& s, const tnormaalvlak& v, long double mu,
                                            long double sigma, bool tweegrenzen, long double a, long double b)
{
    std::vector<tnormaalgebied> uit;
    // One region under the curve over [van, tot], clipped to the axis.
    auto gebied = [&](long double van, long double tot, TColor kleur) {
        van = std::max(van, s.xmin);
        tot = std::min(tot, s.xmax);
        const int p0 = v.px(van, s), p1 = v.px(tot, s);
        // Drops a region that clipping left empty or reversed, such as the left tail of a bound
        // beyond the left end of the axis.
        if (p1 <= p0)
            return;
        QPolygonF vorm;
        vorm << QPointF(p0, v.onder);
        auto hoogte = [&](long double x) {
            const long double z = (x - mu) / sigma;
            const long double y = std::fabs(z) > 50 ? 0 : normaaldichtheid(z) / sigma;
            return static_cast<qreal>(std::max<long double>(v.boven, v.onder - y / s.ymax * (v.onder - v.boven)));
        };
        vorm << QPointF(p0, hoogte(van));
        for (int x = p0 + 1; x < p1; ++x)
            vorm << QPointF(x, hoogte(v.waarde(x, s)));
        vorm << QPointF(p1, hoogte(tot)) << QPointF(p1, v.onder);
        uit.push_back({vorm, kleur});
    };
    const long double oneindig = 1e300L;
    if (!tweegrenzen) {
        // With the bound more than 5 sigma away, one colour fills the whole curve: yellow when all
        // of it lies right of the bound, blue when all lies left.
        const long double z = (a - mu) / sigma;
        if (z < -5)
            gebied(-oneindig, oneindig, geel);
        else if (z > 5)
            gebied(-oneindig, oneindig, blauw);
        else {
            gebied(-oneindig, a, blauw);
            gebied(a, oneindig, geel);
        }
    } else {
        gebied(-oneindig, a, blauw);
        gebied(a, b, geel);
        gebied(b, oneindig, blauw);
    }
    return uit;
}

tnormaalbox normaalbox(long double mu, long double sigma)
{
    // For mu = 100 and sigma = 15 the quartiles lie 0.6745 * 15 from mu, at 89.88 and 110.12.
    return {mu + ZET(0.0047L) * sigma, mu + ZET(0.25L) * sigma, mu, mu + ZET(0.75L) * sigma, mu + ZET(0.9953L) * sigma};
}

std::int32_t normaalraak(const tnormaalgrepen& g, int x, int y, std::int32_t gezocht)
{
    if (!g.getekend)
        return 0;
    auto bij = [](int p, int q) { return std::abs(p - q) < 10; };
    // Bounds are grabbed only more than 10 pixels off the axis, mu and sigma only within 10 of it,
    // so a bound line running through a handle does not compete with it.
    const bool vanas = std::abs(y - g.asy) > 10;
    if (gezocht != 1 && bij(x, g.mux) && bij(y, g.asy))
        return 1;
    if (bij(x, g.grens1) && vanas)
        return 2;
    if (g.tweegrenzen && bij(x, g.grens2) && vanas)
        return 3;
    if (gezocht == 0 && bij(x, g.sigmalinks) && bij(y, g.asy))
        return 4;
    if (gezocht == 0 && bij(x, g.sigmarechts) && bij(y, g.asy))
        return 5;
    return 0;
}

bool normaalmagslepen(const tnormaalgrepen& g, std::int32_t sleepsoort, int x)
{
    if (sleepsoort == 4 || sleepsoort == 5)
        return std::abs(x - g.mux) >= 11;
    return sleepsoort != 0;
}

QString normaalsleeptekst(const tnormaalschaal& s, const tnormaalvlak& v, std::int32_t sleepsoort, int x,
                          long double mu)
{
    const long double w = v.waarde(x, s);
    // The handle left of mu would otherwise give a negative sigma: mu = 10 and w = 8.5 write
    // 1.5000.
    return vier(sleepsoort == 4 || sleepsoort == 5 ? std::fabs(w - mu) : w);
}

} // namespace pm
