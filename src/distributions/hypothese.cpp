/*
 * Computes hypothesis tests on a binomial proportion, a mean with known or estimated spread, and a
 * Poisson mean, plus the axes, bars and label texts that show them. For the two count
 * distributions the work is split up: a critical region is searched, the red region is chosen from
 * it or from the observed count, and the bar builder colours by that region and scales by the axis
 * top. The z and t tests instead do it all in one call and return a filled struct. No state is
 * kept between calls, so whatever must survive, such as the previous binomial region, is passed in
 * by the caller.
 */
#include "distributions/hypothese.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/algprocs.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/scales.h"
#include "core/vars.h"
#include "distributions/binomiaal.h"
#include "maths/rekkans.h"

namespace pm {

namespace {
constexpr TColor rood = 0x0000FF;
constexpr TColor blauw = 0xFF0000;
constexpr TColor zwart = 0x000000;

int rond(long double x)
{
    // In the default rounding mode a half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives
    // 4. The argument must fit an int.
    return static_cast<int>(std::nearbyint(x));
}

// The end of an axis that schaalbereik rounds: start + step × intervals.
void rondbereik(int decimalen, long double lo, long double hi, long double& minimum, long double& maximum,
                long double* stap = nullptr)
{
    // schaalbereik fills in the first mark, the second mark and the number of intervals. With 0,
    // 0.05 and 5 the axis runs from 0 to 0.25 and the step is 0.05.
    long double start = 0, tweede = 0;
    std::int32_t aantal = 0;
    schaalbereik(decimalen, lo, hi, start, tweede, aantal);
    minimum = start;
    maximum = start + (tweede - start) * aantal;
    if (stap)
        *stap = tweede - start;
}

// Which tails are red: with the two-sided colouring both tails on both sides, else only the
// tail on the statistic's side.
void roodstaarten(int zijde, bool tweezijdigkleuren, bool links_van_nul, bool& roodlinks, bool& roodrechts)
{
    // A statistic exactly on the hypothesis has links_van_nul false and so belongs to the right
    // tail when only one tail of a two-sided test is coloured.
    roodlinks = zijde == zijdelinks || (zijde == zijdebeide && (tweezijdigkleuren || links_van_nul));
    roodrechts = zijde == zijderechts || (zijde == zijdebeide && (tweezijdigkleuren || !links_van_nul));
}
} // namespace

QString symboolveld(int code)
{
    // The doubled escapes leave two backslashes in the RTF, which a reader takes as one literal
    // backslash, so the field instruction receives its own \f and \s switches. The size 10 in
    // points matches fs20, which counts half points.
    return QStringLiteral("{{\\field{\\*\\fldinst SYMBOL %1 \\\\f \"Symbol\" \\\\s 10}{\\fldrslt\\f1\\fs20}}}")
        .arg(code);
}

QString nulteken(int zijde)
{
    // The sign is the complement of the alternative: a left-sided test looks for a smaller value,
    // so its null hypothesis is ">=".
    switch (zijde) {
    case zijdelinks: return QStringLiteral(">=");
    case zijderechts: return QStringLiteral("<=");
    default: return QStringLiteral("=");
    }
}

// --- Binomial page ---

tkritiekgebied binkritiekgebied(std::int32_t n, long double p0, long double alfa, int zijde, tkritiekgebied vorige)
{
    // Written as a negation so that a NaN level also keeps the previous region.
    if (!(alfa > 0 && alfa < 0.9L))
        return vorige;
    long double P = 0;
    tkritiekgebied g;
    switch (zijde) {
    case zijdelinks:
        // The left tail is found as a right tail: if X counts successes, n - X counts failures
        // with chance 1 - p0. A right bound of 9 for the failures at n = 10 becomes a left bound
        // of 1 for the successes.
        g.linkergrens = n - binomkritiek(n, 1 - p0, alfa, P);
        g.rechtergrens = n + 1;
        break;
    case zijderechts:
        g.linkergrens = -1;
        g.rechtergrens = binomkritiek(n, p0, alfa, P);
        break;
    default:
        // Both tails get half the level, so together they stay within alfa.
        g.rechtergrens = binomkritiek(n, p0, alfa / 2, P);
        g.linkergrens = n - binomkritiek(n, 1 - p0, alfa / 2, P);
        break;
    }
    return g;
}

long double binpiek(std::int32_t n, long double p0)
{
    // Rounding can land one beside the mode: for n = 16 and p0 = 0.1 it gives 2, while the mode is
    // floor(1.7) = 1. The neighbours are therefore compared too, with guards that keep the count
    // within 0 .. n.
    const auto m = static_cast<std::int32_t>(std::nearbyint(n * p0));
    long double piek = binpuntkans(m, n, p0);
    if (m >= 1)
        piek = std::max(piek, binpuntkans(m - 1, n, p0));
    if (m < n)
        piek = std::max(piek, binpuntkans(m + 1, n, p0));
    return piek;
}

long double binastop(std::int32_t n, long double p0)
{
    long double lo = 0, hi = 0;
    rondbereik(4, 0, 1.2L * binpiek(n, p0), lo, hi);
    return hi;
}

QString binpwaardetekst(std::int32_t n, long double p0, std::int32_t k, int zijde)
{
    const QString voor = QStringLiteral("The p-value is ");
    switch (zijde) {
    case zijdelinks: return voor + format(QStringLiteral(" P(X <= %d) = %.4f"), {k, binlinks(k, n, p0)});
    case zijderechts: return voor + format(QStringLiteral(" P(X >= %d) = %.4f"), {k, binrechts(k, n, p0)});
    default: {
        // The right tail is tried first and doubled if it is at most one half, otherwise the left
        // tail is. Near the centre both doubled tails can exceed 1: for n = 2, p0 = 0.5 and k = 1
        // they are each 1.5, and the text then states 1.
        const long double rechts = binrechts(k, n, p0);
        if (rechts <= 0.5L)
            return voor + format(QStringLiteral("2*P(X >= %d) = %.4f"), {k, 2 * rechts});
        const long double links = 2 * binlinks(k, n, p0);
        if (links <= 1)
            return voor + format(QStringLiteral(" 2*P(X <= %d) = %.4f"), {k, links});
        return QStringLiteral("The p-value is  1");
    }
    }
}

tbinbenadering binbenadering(std::int32_t n, long double p0)
{
    tbinbenadering b;
    // Both expected counts must be strictly above 5. With n = 20, p0 = 0.3 gives 6 and 14 and
    // passes, while p0 = 0.25 gives exactly 5 and is refused; sdzichtbaar then keeps its default
    // false.
    if (n * p0 > 5 && n * (1 - p0) > 5) {
        b.gemiddelde = format(QStringLiteral("Mean %f"), {n * p0});
        b.sd = format(QStringLiteral("Standard deviation  %f"), {std::sqrt(n * p0 * (1 - p0))});
        b.sdzichtbaar = true;
    } else
        b.gemiddelde = QStringLiteral("Too extreme");
    return b;
}

tkritiekgebied binroodgebied(std::int32_t n, long double p0, std::int32_t k, int zijde, int keuze,
                             tkritiekgebied gebied)
{
    if (keuze == tekengebied)
        return gebied;
    // The two-sided choice uses the same one-half limit as binpwaardetekst, so the red bars are on
    // the side that the p-value label names. Change the two together.
    const bool linkerstaart = zijde == zijdelinks || (zijde == zijdebeide && binrechts(k, n, p0) > 0.5L);
    if (linkerstaart)
        return {k, n + 1};
    return {-1, k};
}

std::int32_t bintoetslabelstap(std::int32_t n)
{
    if (n < 50)
        return 5;
    if (n < 200)
        return 10;
    if (n < 500)
        return 25;
    return 50;
}

std::vector<tbinstreep> binstrepen(std::int32_t n, int links, int rechts)
{
    std::vector<tbinstreep> uit;
    uit.reserve(static_cast<std::size_t>(n) + 1);
    const std::int32_t stap = bintoetslabelstap(n);
    for (std::int32_t k = 0; k <= n; ++k) {
        // The half puts the tick at the middle of the bar drawn by binstaven. From 0 to 110 with n
        // = 10 a bar is 10 pixels wide and count 0 is marked at 5.
        const int x = rond(links + (rechts - links) * (k + 0.5L) / (n + 1));
        // The last count is labelled, and a multiple closer to it than one step is not, so the two
        // texts do not collide. For n = 52 the step is 10: 0 to 40 and 52 get labels, 50 does not.
        const bool label = n < 20 || k == n || (k % stap == 0 && k <= n - stap);
        uit.push_back({k, x, label});
    }
    return uit;
}

std::vector<tbinstaaf> binstaven(std::int32_t n, tkritiekgebied r, long double p0, int links, int rechts, int boven,
                                 int onder, long double vmax)
{
    std::vector<tbinstaaf> uit;
    uit.reserve(static_cast<std::size_t>(n) + 1);
    const bool smalgemiddeld = static_cast<long double>(rechts - links) / (n + 1) < 4;
    // Bars share their edges: one starts where the previous one ended. The right edge is rounded
    // from its exact position, not from a summed width, so rounding errors do not pile up and the
    // last bar ends at rechts.
    int vorige = links;
    for (std::int32_t k = 0; k <= n; ++k) {
        tbinstaaf s;
        s.k = k;
        s.x0 = vorige;
        s.x1 = rond(links + static_cast<long double>(rechts - links) * (k + 1) / (n + 1));
        // Pixels count downwards, so a taller bar has a smaller top. With onder 200, boven 0 and
        // vmax 0.25 a chance of 0.1 is 80 pixels high and its top is 120. vmax is a divisor and
        // must not be zero.
        s.top = onder - rond(binpuntkans(k, n, p0) / vmax * (onder - boven));
        const bool isrood = k <= r.linkergrens || k >= r.rechtergrens;
        s.vulling = isrood ? rood : blauw;
        // Below 4 pixels a black outline would hide the fill, so the outline takes the fill
        // colour. Bars in the right red part are judged by their own rounded width, the others by
        // the average width.
        const bool smal = k >= r.rechtergrens ? s.x1 - s.x0 < 4 : smalgemiddeld;
        s.rand = smal ? s.vulling : zwart;
        vorige = s.x1;
        uit.push_back(s);
    }
    return uit;
}

std::optional<std::int32_t> binsleepwaarde(int x, long double pixelfactor, long double pixeloffset, std::int32_t n)
{
    // The range is tested while the value is still a long double, because converting one that does
    // not fit the integer type is undefined. The negated test refuses NaN as well.
    const long double v = std::nearbyint(x * pixelfactor + pixeloffset);
    if (!(v >= 0 && v <= n))
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// --- z page ---

tzuitkomst ztoets(const tzinvoer& in)
{
    tzuitkomst u;
    // Keeps the level strictly between 0 and 1, also after halving, before ZET sees it. The
    // clamped value is returned so that the caller can show the level really used.
    u.alfa = std::clamp(in.alfa, 1e-9L, 0.99999999L);
    const long double se = in.sigma / std::sqrt(static_cast<long double>(in.n));
    // Catches more than a bad sigma: n = 0 makes the standard error infinite and a negative n
    // makes it NaN.
    if (!(se > 0) || !std::isfinite(se))
        throw FloatError("Choose sigma>0");
    u.standaardfout = se;
    long double lo = 0;
    // The curve's peak is 1 / (sqrt(2 pi) se), and the factor 1.1 leaves a tenth of headroom. For
    // se = 1 the peak is 0.399 and the range asked for ends at 0.439.
    rondbereik(4, 0, 1.1L / (std::sqrt(2 * std::numbers::pi_v<long double>) * se), lo, u.vmax, &u.vstap);

    const long double mu0 = in.mu0, x = in.gemiddelde;
    // Four standard errors on both sides suffice unless the mean lies outside them. The range is
    // then widened to the mean and mirrored, so mu0 stays in the middle: mu0 = 6 with mean 4 gives
    // 4 to 8 if se is below 0.5.
    u.ruwmin = mu0 - 4 * se;
    u.ruwmax = mu0 + 4 * se;
    if (x < u.ruwmin) {
        u.ruwmin = x;
        u.ruwmax = 2 * mu0 - x;
    } else if (x > u.ruwmax) {
        u.ruwmin = 2 * mu0 - x;
        u.ruwmax = x;
    }
    try {
        rondbereik(aantalnullen(u.ruwmax - u.ruwmin), u.ruwmin, u.ruwmax, u.minimum, u.maximum, &u.stap);
    } catch (const RangeError&) {
        // An axis from mu0 out to such a mean and back cannot be divided: the page says why.
        throw FloatError(tekstverregemiddelde);
    }

    roodstaarten(in.zijde, in.tweezijdigkleuren, x < mu0, u.roodlinks, u.roodrechts);

    u.kritiekslinks = ongedefinieerd;
    u.kritieksrechts = ongedefinieerd;
    // A mean on a critical value is rejected. The value is mu0 -/+ z·se with z good to double
    // precision, so a mean typed or dragged to it can differ from it in the last digits: within
    // that rounding it counts as the value itself.
    const auto speling = [&](long double z) {
        // The slack grows with the size of the terms that form the critical value. For mu0 = 6 and
        // z·se = 0.54 it is about 6e-15, far below any difference a user can type on purpose.
        return 4 * std::numeric_limits<double>::epsilon() * (std::fabs(mu0) + std::fabs(z * se));
    };
    switch (in.zijde) {
    case zijdebeide: {
        // ZET gives the lower-tail quantile, negative for small levels, hence the minus sign for a
        // distance. With mu0 = 6, sigma = 1.5, n = 30 and alfa = 0.05 the limits are about 5.463
        // and 6.537, so a mean of 5.7 is not rejected.
        const long double z = -ZET(u.alfa / 2);
        u.kritiekslinks = mu0 - z * se;
        u.kritieksrechts = mu0 + z * se;
        u.verworpen = x <= u.kritiekslinks + speling(z) || x >= u.kritieksrechts - speling(z);
        break;
    }
    case zijderechts: {
        // The sign of ZET is kept here, so subtracting the negative z·se puts the limit above mu0.
        const long double z = ZET(u.alfa);
        u.kritieksrechts = mu0 - z * se;
        u.verworpen = x >= u.kritieksrechts - speling(z);
        break;
    }
    default: {
        const long double z = ZET(u.alfa);
        u.kritiekslinks = mu0 + z * se;
        u.verworpen = x <= u.kritiekslinks + speling(z);
        break;
    }
    }

    const QString voor = QStringLiteral("The p-value is ");
    const QString sub = QStringLiteral("X{\\sub ") + in.gemiddeldewoord + QStringLiteral("}");
    switch (in.zijde) {
    case zijdelinks:
        // By symmetry the chance below x equals the chance above its mirror, so the right-tail
        // function is called with (mu0 - x) / se. The right-sided case takes the complement of the
        // same call.
        u.p = normaalrechts((mu0 - x) / se);
        u.pwaardeformule = voor + format(QStringLiteral(" P( {\\bar X} < %s) = %.4f"), {in.gemiddeldetekst, u.p});
        u.pwaardetekst = voor + format(QStringLiteral(" P( ") + sub + QStringLiteral(" < %s) = %.4f"),
                                       {rtftekst(in.gemiddeldetekst), u.p});
        break;
    case zijderechts:
        u.p = 1 - normaalrechts((mu0 - x) / se);
        u.pwaardeformule = voor + format(QStringLiteral(" P( {\\bar X} > %s) = %.4f"), {in.gemiddeldetekst, u.p});
        u.pwaardetekst = voor + format(QStringLiteral(" P( ") + sub + QStringLiteral(" > %s) = %.4f"),
                                       {rtftekst(in.gemiddeldetekst), u.p});
        break;
    default: {
        u.p = 2 * normaalrechts(std::fabs(mu0 - x) / se);
        // The two-sided text names the observed mean and its mirror, lower one first: mu0 = 6 and
        // mean 5.7 give 5.7 and 6.3, whichever side the mean is on.
        const long double a = mu0 - std::fabs(x - mu0), b = mu0 + std::fabs(x - mu0);
        u.pwaardeformule = voor +
                           format(QStringLiteral(" P( {\\bar X} < %f) + P( {\\bar X} > %f) = %.4f"), {a, b, u.p});
        u.pwaardetekst = voor + format(QStringLiteral(" P( ") + sub + QStringLiteral(" < %f) + P(") + sub +
                                           QStringLiteral(" > %f) = %.4f"),
                                       {a, b, u.p});
        break;
    }
    }
    return u;
}

std::vector<tzstreep> zstrepen(long double zmin, long double zmax, int links, int rechts)
{
    std::vector<tzstreep> uit;
    // An empty or infinite axis has no marks, and the pixel formula below would divide by zero or
    // give NaN.
    if (!(zmax > zmin) || !std::isfinite(zmin) || !std::isfinite(zmax))
        return uit;
    const long double hoog = std::nearbyint(zmax), laag = std::nearbyint(zmin);
    long double stap = 1;
    // The step depends on the upper end only: 1 below 10, 3 from 10 to 19, then a fifth of the end
    // cut to a whole number, so 23 gives 4. Since a low zmin does not widen it, the loop also caps
    // the number of marks.
    if (hoog >= 20)
        stap = std::trunc(hoog / 5);
    else if (hoog >= 10)
        stap = 3;
    // The marks are the multiples of the step, so a far sample mean costs no more than a near one.
    const long double eerste = std::ceil(laag / stap) * stap;
    for (long double z = eerste; z <= hoog && uit.size() < 1000; z += stap) {
        const int x = links + rond((z - zmin) / (zmax - zmin) * (rechts - links));
        if (x > links && x < rechts)
            uit.push_back({z, x});
    }
    return uit;
}

long double normaalhoogte(long double v, long double mu, long double se)
{
    return std::exp(-(v - mu) * (v - mu) / (2 * se * se)) / (std::sqrt(2 * std::numbers::pi_v<long double>) * se);
}

// --- t page ---

long double tdichtheid(long double t, std::int32_t df)
{
    const long double n = df + 1;
    // The gamma functions are divided through their logarithms, because the values themselves
    // overflow for large df. For df = 1 and t = 0 the result is 1 / pi, about 0.318. df must be
    // positive.
    const long double c = std::exp(gammln(n / 2) - gammln(df / 2.0L)) / std::sqrt(df * std::numbers::pi_v<long double>);
    return c * std::pow(1 + t * t / df, -n / 2);
}

ttuitkomst ttoets(const ttinvoer& in)
{
    ttuitkomst u;
    if (!(in.s > 0))
        throw FloatError("Choose sigma>0");
    u.df = in.n - 1;
    long double lo = 0;
    // The normal peak serves as the limit for all degrees of freedom: the t density stays below it
    // and approaches it as df grows, so the vertical scale does not change with n.
    rondbereik(4, 0, 1.1L / std::sqrt(2 * std::numbers::pi_v<long double>), lo, u.vmax, &u.vstap);
    // With mean 20, mu0 = 0, s = 7 and n = 5 the standard error is 3.13 and t is 6.389. That is
    // beyond 4, so the axis range becomes -6.389 to 6.389 instead of the fixed -5 to 4.
    u.t = (in.gemiddelde - in.mu0) / (in.s / std::sqrt(static_cast<long double>(in.n)));
    if (!std::isfinite(u.t))
        throw FloatError("Choose sigma>0");
    u.ruwmin = -5;
    u.ruwmax = 4;
    if (u.t < -5) {
        u.ruwmin = u.t;
        u.ruwmax = -u.t;
    } else if (u.t > 4) {
        u.ruwmin = -u.t;
        u.ruwmax = u.t;
    }
    rondbereik(2, u.ruwmin, u.ruwmax, u.minimum, u.maximum, &u.stap);

    const long double a = std::clamp(in.alfa, 1e-9L, 0.99999999L);
    u.tlinks = ongedefinieerd;
    u.trechts = ongedefinieerd;
    switch (in.zijde) {
    case zijdebeide: {
        // studentgrens gives the upper critical value, and the lower one is its mirror. For df = 4
        // and alfa = 0.05 it is about 2.776, so t = 6.389 is rejected.
        const long double q = studentgrens(u.df, a / 2);
        u.tlinks = -q;
        u.trechts = q;
        u.verworpen = u.t <= u.tlinks || u.t >= u.trechts;
        // Taking the absolute value picks the smaller tail, so the doubled chance does not go
        // above 1.
        u.p = 2 * studentrechts(u.df, std::fabs(u.t));
        u.plabel = format(QStringLiteral("P( abs(t) > %.4f)  = %.4f"), {std::fabs(u.t), u.p});
        break;
    }
    case zijderechts:
        u.trechts = studentgrens(u.df, a);
        u.verworpen = u.t >= u.trechts;
        u.p = studentrechts(u.df, u.t);
        u.plabel = format(QStringLiteral("P( t > %.4f)= %.4f"), {u.t, u.p});
        break;
    default:
        u.tlinks = -studentgrens(u.df, a);
        u.verworpen = u.t <= u.tlinks;
        u.p = 1 - studentrechts(u.df, u.t);
        u.plabel = format(QStringLiteral("P( t < %.4f) = %.4f"), {u.t, u.p});
        break;
    }
    roodstaarten(in.zijde, in.tweezijdigkleuren, u.t < 0, u.roodlinks, u.roodrechts);
    return u;
}

QString tformuletekst(const QString& gemiddelde, const QString& mu0, const QString& s, std::int32_t n, long double t)
{
    // The root sign is joined on after formatting, so the braces and backslashes of its field do
    // not pass through format.
    return format(QStringLiteral("t = (%s-%s) / (%s/"), {gemiddelde, mu0, s}) + symboolveld(214) +
           format(QStringLiteral("%d )=%.4f"), {n, t});
}

QString tgrafiektekst1(const QString& mu0, std::int32_t n)
{
    // Byte 174 before the x draws as a bar over it.
    return format(QStringLiteral("The test statistic  t = ( ") + QChar(0x00AE) + QStringLiteral("x - %s)/(s/"), {mu0}) +
           symboolveld(214) + format(QStringLiteral("%d)"), {n});
}

QString tgrafiektekst2(std::int32_t df)
{
    return format(QStringLiteral("has a t-distribution with %d degrees of freedom"), {df});
}

long double tsleepgemiddelde(long double t, long double mu0, long double s, std::int32_t n)
{
    // Solves the formula for t in ttoets for the mean, so a dragged t fed back through that test
    // returns the same statistic up to rounding.
    return mu0 + t * s / std::sqrt(static_cast<long double>(n));
}

tstaartgrenzen pwaardestaarten(long double waarde, long double spiegel, int zijde, bool roodlinks, bool roodrechts)
{
    tstaartgrenzen g;
    // The statistic may lie on either side of its mirror, so min and max put the areas outwards.
    // In the other cases the statistic itself is the bound, and a tail that is not red stays
    // empty.
    if (zijde == zijdebeide && roodlinks && roodrechts) {
        g.links = std::min(waarde, spiegel);
        g.rechts = std::max(waarde, spiegel);
        return g;
    }
    if (roodlinks)
        g.links = waarde;
    if (roodrechts)
        g.rechts = waarde;
    return g;
}

} // namespace pm

// --- Poisson page ---

namespace pm {

namespace {
// One below the largest 32-bit integer: k + 1 in the searches still fits, and no real count can
// equal geenrechts.
constexpr std::int32_t grootstetelling = 2147483646;

// A count rounded and kept within the integer type.
std::int32_t telling(long double x)
{
    // NaN and negative values end up at 0 here, and the cap below is applied before the
    // conversion, which would be undefined for a value that does not fit.
    if (!(x > 0))
        return 0;
    if (x >= grootstetelling)
        return grootstetelling;
    return static_cast<std::int32_t>(std::nearbyint(x));
}

// P(X >= k) and P(X <= k) as the region search takes them.
long double zoekrechts(std::int32_t k, long double lambda0)
{
    // A count of 0 or less is certain to be reached, so the tail is 1 without a call.
    return k <= 0 ? 1 : poissonrechts(k, lambda0);
}
long double zoeklinks(std::int32_t k, long double lambda0)
{
    return k < 0 ? 0 : 1 - zoekrechts(k + 1, lambda0);
}

// Finds the largest k with P(X <= k) <= a. It starts 10 below the estimate, goes down by tens and
// then by ones until k qualifies, and climbs while the next count still does. For lambda0 = 5 and
// a = 0.05 it starts at 0 and stops at 1, as P(X <= 1) = 0.040 and P(X <= 2) = 0.125.
std::int32_t linkergrenszoeken(long double lambda0, long double a, long double start)
{
    // If count 0 alone is already too likely, no left part exists; without this exit the search
    // would wrongly return 0.
    if (poissonkans(0, lambda0) > a)
        return geenlinks;
    std::int32_t k = std::max<std::int32_t>(telling(start) - 10, 0);
    while (k > 0 && zoeklinks(k - 1, lambda0) > a)
        k = std::max<std::int32_t>(k - 10, 0);
    while (k > 0 && zoeklinks(k, lambda0) > a)
        --k;
    while (k < grootstetelling && zoeklinks(k + 1, lambda0) <= a)
        ++k;
    return k;
}

// Finds the smallest k with P(X >= k) <= a, correcting the estimate downwards first and then
// upwards. For lambda0 = 5 and a = 0.05 it starts at 9, where the tail is 0.068, and ends at 10
// with 0.032.
std::int32_t rechtergrenszoeken(long double lambda0, long double a, long double start)
{
    std::int32_t k = telling(start);
    while (k > 0 && zoekrechts(k - 1, lambda0) <= a)
        --k;
    while (k < grootstetelling && zoekrechts(k, lambda0) > a)
        ++k;
    // A search stopped by the cap has not met the level, and this reports it as having no right
    // part.
    return zoekrechts(k, lambda0) > a ? geenrechts : k;
}
} // namespace

tpoissongebied poissonkritiekgebied(long double lambda0, long double alfa, int zijde)
{
    // The standard deviation of a Poisson count is the root of its mean, which gives the normal
    // estimate that the searches start from. The estimate affects the number of steps, not the
    // bound.
    const long double s = std::sqrt(lambda0);
    tpoissongebied g;
    switch (zijde) {
    case zijdelinks: g.links = linkergrenszoeken(lambda0, alfa, lambda0 + ZET(alfa) * s); break;
    case zijderechts: g.rechts = rechtergrenszoeken(lambda0, alfa, lambda0 - ZET(alfa) * s); break;
    default: {
        const long double z = ZET(alfa / 2);
        g.links = linkergrenszoeken(lambda0, alfa / 2, lambda0 + z * s);
        g.rechts = rechtergrenszoeken(lambda0, alfa / 2, lambda0 - z * s);
        break;
    }
    }
    return g;
}

bool poissonverworpen(std::int32_t k, tpoissongebied g, int zijde)
{
    switch (zijde) {
    case zijdelinks: return k <= g.links;
    case zijderechts: return k >= g.rechts;
    default: return k <= g.links || k >= g.rechts;
    }
}

long double poissonpiek(long double lambda0)
{
    // Cut first, because telling rounds: 4.7 would become 5, while the tallest bar is at 4.
    return poissonkans(telling(std::trunc(lambda0)), lambda0);
}

long double poissonastop(long double lambda0)
{
    long double lo = 0, hi = 0;
    rondbereik(4, 0, poissonpiek(lambda0), lo, hi);
    return hi;
}

std::int32_t poissonhoogste(long double lambda0, std::int32_t k)
{
    long double m = 0;
    if (lambda0 < 1.1L)
        m = std::max<long double>(10, k + 1);
    else {
        // The threshold keeps the peak at round(lambda0), so the shown range is as before.
        const std::int32_t r = telling(lambda0);
        const long double piek = poissonkans(r, lambda0);
        m = std::max<long double>(r + std::nearbyint(std::sqrt(static_cast<long double>(r))), k);
        // Walks out in steps of about one standard deviation until a bar is under a thousandth of
        // the peak. For lambda0 = 5 and k = 3, m goes 7, 10, 13, 17 and stays at 17, below the
        // limit for axis rounding.
        while (m < grootstetelling && poissonkans(telling(m), lambda0) > 0.001L * piek)
            m += std::max<long double>(1, std::nearbyint(std::sqrt(m)));
    }
    // Below 20 counts the axis asks one interval per count, so it ends at m itself.
    if (m < 20)
        return telling(m);
    long double lo = 0, hi = 0;
    rondbereik(0, 0, std::min<long double>(m, grootstetelling), lo, hi);
    return telling(hi);
}

QString poissonpwaardetekst(std::int32_t k, long double lambda0, int zijde)
{
    const QString voor = QStringLiteral("The p-value is ");
    // The left tail is the complement of reaching k + 1. Being a lambda, it is evaluated only in
    // the cases that need it.
    const auto links = [&] { return 1 - poissonstaart(k + 1, lambda0); };
    switch (zijde) {
    case zijdelinks: return voor + format(QStringLiteral("P(X <= %d) = %.4f"), {k, links()});
    case zijderechts: return voor + format(QStringLiteral("P(X >= %d) = %.4f"), {k, poissonstaart(k, lambda0)});
    default:
        // The side follows from comparing k with lambda0, as in poissonroodgebied, so text and
        // colours agree. For lambda0 = 5, k = 2 gives 0.2493, while k = 5 has a right tail of 0.56
        // and is reported as 1.
        if (k < lambda0) {
            const long double p = 2 * links();
            if (p > 1)
                return QStringLiteral("The p-value is  1");
            return voor + format(QStringLiteral("2*P(X <= %d) = %.4f"), {k, p});
        } else {
            const long double p = poissonstaart(k, lambda0);
            if (p > 0.5L)
                return QStringLiteral("The p-value is  1");
            return voor + format(QStringLiteral(" 2*P(X >= %d) = %.4f"), {k, 2 * p});
        }
    }
}

tpoissonbenadering poissonnormaallabels(long double lambda0, const QString& tekst)
{
    tpoissonbenadering b;
    if (lambda0 < 10) {
        b.eerste = QStringLiteral("Impossible: Mean > =  10");
        return b;
    }
    b.eerste = format(QStringLiteral("Mean %s "), {tekst});
    b.tweede = format(QStringLiteral("Standard deviation  %f"), {std::sqrt(lambda0)});
    b.tweedezichtbaar = true;
    return b;
}

tpoissongebied poissonroodgebied(std::int32_t k, long double lambda0, int zijde, int keuze, tpoissongebied gebied)
{
    if (keuze == tekengebied)
        return gebied;
    if (zijde == zijdelinks || (zijde == zijdebeide && k < lambda0))
        return {k, geenrechts};
    return {geenlinks, k};
}

std::vector<tbinstreep> poissonstrepen(std::int32_t m, int links, int rechts)
{
    std::vector<tbinstreep> uit;
    // The minimum of 1 lets the widening loop below end, since a negative width would keep its
    // condition true.
    const long double breedte = std::max(1, rechts - links);
    const auto kolom = [&](std::int64_t k) { return rond(links + breedte * (k + 0.5L) / (m + 1.0L)); };
    if (m < 20) {
        for (std::int32_t k = 0; k <= m; ++k)
            uit.push_back({k, kolom(k), true});
        return uit;
    }
    std::int64_t stap = bintoetslabelstap(m);
    // Labels closer than 30 pixels run into each other; a step ten times wider keeps them apart.
    while (m / stap > breedte / 30)
        stap *= 10;
    const bool elketelling = m + 1 <= breedte;
    // The 64-bit counter can step past m without overflow even when m is near the integer limit.
    for (std::int64_t k = 0; k <= m; k += elketelling ? 1 : stap) {
        const bool label = k == m || (k % stap == 0 && k <= m - stap);
        uit.push_back({static_cast<std::int32_t>(k), kolom(k), label});
    }
    // When only multiples of the step are visited, m is missed unless it is one itself, so the end
    // of the axis is added here.
    if (!elketelling && uit.back().k != m)
        uit.push_back({m, kolom(m), true});
    return uit;
}

std::vector<tbinstaaf> poissonstaven(std::int32_t m, tpoissongebied r, long double lambda0, int links, int rechts,
                                     int boven, int onder, long double vmax)
{
    std::vector<tbinstaaf> uit;
    const long double breedte = rechts - links;
    const auto rand = [&](std::int64_t j) { return rond(links + breedte * (j + 1) / (m + 1.0L)); };
    // Outside lambda0 ± 40 sd (and far below a pixel) no bar has any height.
    const long double s = std::sqrt(lambda0);
    // Limits the loop to counts that can be seen: for lambda0 = 10000 these are 5950 to 14050, cut
    // off at m. Without it a large m would cost one probability per count.
    const auto van = static_cast<std::int64_t>(std::max<long double>(0, std::floor(lambda0 - 40 * s - 50)));
    const auto tot = static_cast<std::int64_t>(std::min<long double>(m, std::ceil(lambda0 + 40 * s + 50)));
    const bool smalgemiddeld = breedte / (m + 1.0L) < 4;
    // A window that starts later begins at the right edge of the count before it, so the bars stay
    // where a full run would put them.
    int vorige = van == 0 ? links : rand(van - 1);
    for (std::int64_t j = van; j <= tot; ++j) {
        const auto k = static_cast<std::int32_t>(j);
        tbinstaaf b;
        b.k = k;
        b.x0 = vorige;
        b.x1 = rand(j);
        b.top = onder - rond(poissonkans(k, lambda0) / vmax * (onder - boven));
        const bool isrood = k <= r.links || k >= r.rechts;
        b.vulling = isrood ? rood : blauw;
        b.rand = smalgemiddeld ? b.vulling : zwart;
        vorige = b.x1;
        // Bars that share a column: the taller one shows, a red one before a blue one.
        if (!uit.empty() && uit.back().x1 == b.x1 && uit.back().x0 == b.x0) {
            tbinstaaf& a = uit.back();
            // The smaller pixel value is the taller bar. Red is only ever set here, not taken
            // back, so one red count keeps the merged bar red.
            a.top = std::min(a.top, b.top);
            if (isrood)
                a.vulling = a.rand = rood;
            continue;
        }
        uit.push_back(b);
    }
    return uit;
}

long double poissonsleepwaarde(int x, long double pixelfactor, long double pixeloffset)
{
    // The result is not limited to a range and stays a long double, so it can be negative or too
    // large for a count; the caller has to check it before converting.
    return std::nearbyint(x * pixelfactor + pixeloffset);
}

} // namespace pm
