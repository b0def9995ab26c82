/*
 * Answers questions about one distribution record by switching on soort and handing its fields to
 * the kernels in rekkans: moments, distribution function, point values, plot heights and texts.
 * The helpers at the top turn a bad division or an out-of-range whole number into an exception, so
 * results pass through them before they are used. Heights are mostly found by working out where
 * the peak lies and calling kans there, so a change to kans also moves the axis scaling. The
 * stream pair fixes the stored layout.
 */
#include "maths/verdeling.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/errors.h"
#include "core/format.h"
#include "core/vars.h"
#include "maths/rekkans.h"

namespace pm {

namespace {

using namespace verdelingsoort;

constexpr long double pi = std::numbers::pi_v<long double>;

// A real division as the hardware would fault it.
long double deel(long double a, long double b)
{
    // The divisor is tested first because a long double division would quietly give an infinity or
    // NaN: 0/0 and NaN/0 throw fpInvalidOp, 5/0 throws fpZeroDivide.
    if (b == 0)
        throw FloatError(a == 0 || std::isnan(a) ? fpInvalidOp : fpZeroDivide);
    return checked(a / b);
}

std::int32_t alsgeheel(long double k)
{
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too;
    // casting such a value to int32 would be undefined behaviour.
    if (!(k >= std::numeric_limits<std::int32_t>::min() && k <= std::numeric_limits<std::int32_t>::max()))
        throw RangeError();
    return static_cast<std::int32_t>(k);
}

// 2.7 gives 2 and -0.7 gives 0, so a negative result needs x of -1 or less.
std::int32_t afgekapt(long double x)
{
    return alsgeheel(std::trunc(x));
}

// Halves go to the even neighbour (the default rounding mode).
std::int32_t afgerond(long double x)
{
    return alsgeheel(std::nearbyint(x));
}

// Cancellation-free for large df, where 1 + x^2/df is close to 1.
long double studentdichtheid(std::int32_t df, long double x)
{
    if (df < 1)
        return ongedefinieerd;
    const long double d = df;
    // The constant is built from logarithms because the gamma values overflow for large df while
    // their ratio stays small. With df 1 and x 0, lnk is -ln(pi) and the density 1/pi, about
    // 0.318.
    const long double lnk = gammln((d + 1) / 2) - gammln(d / 2) - std::log(d * pi) / 2;
    return std::exp(lnk - (d + 1) / 2 * std::log1p(x * x / d));
}

// The highest point probability over the integers lo..hi, given a mode of the (unimodal)
// distribution; 0 when the range is empty.
template <typename Kans> long double hoogstekans(std::int64_t lo, std::int64_t hi, std::int64_t modus, Kans kans)
{
    if (lo > hi)
        return 0;
    // A unimodal distribution rises to its mode and falls after it, so the point of the range
    // nearest the mode is the highest: range 4..9 with mode 2 gives kans(4). The test above also
    // keeps lo <= hi, which std::clamp requires.
    return kans(std::clamp(modus, lo, hi));
}

} // namespace

tverdeling tverdeling::leesvanstroom(BinaryStream& s)
{
    s.require(recordgrootte);
    tverdeling v;
    // The order and widths are the stored format, 5 * 4 + 3 * 10 + 1 = 51 bytes; schrijfnaarstroom
    // must change in step with it.
    v.soort = s.readI32();
    v.kleur = s.readI32();
    v.geheel1 = s.readI32();
    v.geheel2 = s.readI32();
    v.geheel3 = s.readI32();
    v.reeel1 = s.readExtended();
    v.reeel2 = s.readExtended();
    v.reeel3 = s.readExtended();
    v.dichtestaven = s.readU8();
    return v;
}

void tverdeling::schrijfnaarstroom(BinaryStream& s) const
{
    s.writeI32(soort);
    s.writeI32(kleur);
    s.writeI32(geheel1);
    s.writeI32(geheel2);
    s.writeI32(geheel3);
    s.writeExtended(reeel1);
    s.writeExtended(reeel2);
    s.writeExtended(reeel3);
    s.writeU8(dichtestaven);
}

QString tverdeling::naam() const
{
    switch (soort) {
    case normaal: return QStringLiteral("Normal");
    case binomiaal: return QStringLiteral("Binomial");
    case hypergeometrisch: return QStringLiteral("Hypergeometric");
    case geometrisch: return QStringLiteral("Geometric");
    case poisson: return QStringLiteral("Poisson");
    case exponentieel: return QStringLiteral("Exponential");
    case student: return QStringLiteral("Student's t distribution");
    case chikwadraat: return QStringLiteral("Chi-square");
    case fverdeling: return QStringLiteral("F distribution");
    case proportie: return QStringLiteral("Proportion");
    // Kinds without a name, beta among them, give an empty string.
    default: return {};
    }
}

QString tverdeling::omschrijving() const
{
    switch (soort) {
    case normaal: return format(QStringLiteral("Normal(%s=%f , %s =%f)"), {"Mean", reeel1, "SD", reeel2});
    case binomiaal: return format(QStringLiteral("Binomial(n=%d , p=%f)"), {geheel1, reeel1});
    case hypergeometrisch: return format(QStringLiteral("H(%d,%d,%d)"), {geheel1, geheel2, geheel3});
    case geometrisch: return format(QStringLiteral("Geometric(%f)"), {reeel1});
    case poisson: return format(QStringLiteral("Poisson(%f)"), {reeel1});
    case exponentieel: return format(QStringLiteral("Exp(%f)"), {reeel1});
    case student: return format(QStringLiteral("Students t %d degrees of freedom"), {geheel1});
    case chikwadraat: return format(QString::fromUtf8("Chi\u00b2 %d degrees of freedom"), {geheel1});
    case fverdeling: return format(QStringLiteral("F[%d,%d]"), {geheel1, geheel2});
    case proportie: return format(QStringLiteral("Alternative p(p = %f )"), {reeel1});
    default: return {};
    }
}

QString tverdeling::parameters() const
{
    switch (soort) {
    case normaal: return format(QStringLiteral(" Mean = %f , %s = %f"), {reeel1, "SD", reeel2});
    case binomiaal: return format(QStringLiteral("Count = %d Probability = %f"), {geheel1, reeel1});
    case hypergeometrisch: return format(QStringLiteral("Pop. %d Subgroup %d Sample %d"), {geheel1, geheel2, geheel3});
    case geometrisch: return format(QStringLiteral("Probability(%f)"), {reeel1});
    case poisson: return format(QStringLiteral("Lambda = %f"), {reeel1});
    case exponentieel: return format(QStringLiteral("Mean =%f"), {reeel1});
    case student:
    case chikwadraat:
        if (geheel1 == 1)
            return QStringLiteral("1 degree of freedom");
        return format(QStringLiteral(" %d degrees of freedom"), {geheel1});
    // The denominator df comes first here, the reverse of the order in omschrijving.
    case fverdeling: return format(QStringLiteral("Denominator = %d Numerator = %d"), {geheel2, geheel1});
    case proportie: return format(QStringLiteral("Probability = %f "), {reeel1});
    default: return {};
    }
}

long double tverdeling::verwachting() const
{
    switch (soort) {
    case normaal: return reeel1;
    case binomiaal: return checked(geheel1 * reeel1);
    // n * D / N, so a sample of 10 from 100 with a subgroup of 20 gives 2. The product is formed
    // in int32 and throws when it does not fit.
    case hypergeometrisch: return deel(mulChecked(geheel3, geheel2), geheel1);
    case geometrisch: return deel(1, reeel1);
    case poisson: return reeel1;
    case exponentieel: return reeel1;
    case student: return 0;
    case chikwadraat: return geheel1;
    // The mean depends on the denominator df alone: 10 gives 10 / 8 = 1.25. It does not exist for
    // 2 or less.
    case fverdeling: return geheel2 > 2 ? deel(geheel2, subChecked(geheel2, 2)) : ongedefinieerd;
    case proportie: return reeel1;
    case beta: return deel(reeel1, reeel1 + reeel2);
    default: return ongedefinieerd;
    }
}

long double tverdeling::standaardafwijking() const
{
    switch (soort) {
    case normaal: return reeel2;
    case binomiaal: return checked(std::sqrt(geheel1 * reeel1 * (1 - reeel1)));
    case hypergeometrisch: {
        const std::int32_t N = geheel1, D = geheel2, n = geheel3;
        const long double gem = deel(mulChecked(n, D), N);
        const long double rest = deel(subChecked(N, D), N);
        // The correction for drawing without replacement, 0 when the whole population is drawn.
        // With N 100, D 20, n 10 the variance is 2 * 0.8 * 90/99 = 1.45. N of 1 makes the divisor
        // 0, which deel throws on.
        const long double eindig = deel(subChecked(N, n), subChecked(N, 1));
        return checked(std::sqrt(gem * rest * eindig));
    }
    case geometrisch: return checked(std::sqrt(deel(1 - reeel1, reeel1 * reeel1)));
    case poisson: return checked(std::sqrt(reeel1));
    case exponentieel: return reeel1;
    case student: return geheel1 > 2 ? checked(std::sqrt(deel(geheel1, geheel1 - 2))) : ongedefinieerd;
    case chikwadraat: return checked(std::sqrt(2.0L * geheel1));
    case fverdeling: {
        const std::int32_t d1 = geheel1, d2 = geheel2;
        // The variance needs a denominator df above 4; past this test d2 - 2 and d2 - 4 are
        // positive and cannot overflow.
        if (d2 <= 4)
            return ongedefinieerd;
        // For d1 5 and d2 10 this is 2600 over 1920, an SD of about 1.16. The products are int32,
        // so large df throw: 1000 and 1000 would need about 4e9.
        const std::int32_t boven = mulChecked(mulChecked(mulChecked(2, d2), d2), subChecked(addChecked(d1, d2), 2));
        const std::int32_t d22 = d2 - 2;
        const std::int32_t onder = mulChecked(mulChecked(mulChecked(d1, d22), d22), d2 - 4);
        return checked(std::sqrt(deel(boven, onder)));
    }
    case proportie: return checked(std::sqrt((1 - reeel1) * reeel1));
    case beta: {
        const long double s = reeel1 + reeel2;
        return checked(std::sqrt(deel(reeel1 * reeel2, s * s * (s + 1))));
    }
    default: return ongedefinieerd;
    }
}

long double tverdeling::kanstot(long double x) const
{
    switch (soort) {
    // Most kinds take 1 minus a right-tail kernel, so the tail must start just past x; for the
    // discrete kinds that is k + 1.
    case normaal: return 1 - normaalrechts(deel(x - reeel1, reeel2));
    case binomiaal: {
        const std::int32_t k = afgekapt(x), n = geheel1;
        // These two exits leave k in 0..n-1, so both betai parameters below are at least 1. For n
        // 10, p 0.5 and k 4 the result is 1 - 0.623 = 0.377.
        if (k >= n)
            return 1;
        if (k < 0)
            return 0;
        return 1 - betai(reeel1, k + 1.0L, static_cast<long double>(n) - k);
    }
    case hypergeometrisch: {
        const std::int32_t k = afgekapt(x);
        // No more hits are possible than the subgroup or the sample holds. It also keeps k + 1
        // below from overflowing.
        if (k >= geheel2 || k >= geheel3)
            return 1;
        if (k < 0)
            return 0;
        return 1 - hyperrechts(geheel1, geheel2, geheel3, k + 1);
    }
    case geometrisch: {
        const std::int32_t k = afgekapt(x);
        // The chance that the first k trials do not all fail: p 0.25 and k 2 give 1 - 0.5625 =
        // 0.4375.
        return k < 1 ? 0 : 1 - macht(1 - reeel1, k);
    }
    case poisson: {
        const std::int32_t k = afgekapt(x);
        // k can be the largest int32 here, since no upper bound was tested, hence the checked
        // addition.
        return k < 0 ? 0 : 1 - poissonstaart(addChecked(k, 1), reeel1);
    }
    // reeel1 is a mean here: x 2 with mean 4 gives 1 - exp(-0.5), about 0.393.
    case exponentieel: return x < 0 ? 0 : 1 - std::exp(-deel(x, reeel1));
    case student: return 1 - studentrechts(geheel1, x);
    case chikwadraat: return x <= 0 ? 0 : 1 - chikwadraatrechts(geheel1, x);
    case fverdeling: return x <= 0 ? 0 : 1 - fverdelingrechts(geheel1, geheel2, x);
    case beta:
        if (x <= 0)
            return 0;
        if (x >= 1)
            return 1;
        return betai(x, reeel1, reeel2);
    default: return ongedefinieerd;
    }
}

long double tverdeling::kans(long double x) const
{
    switch (soort) {
    // Dividing by the SD again keeps the area under the curve 1. An SD of 0 or less gives
    // ongedefinieerd here, while kanstot throws on an SD of 0.
    case normaal: return reeel2 > 0 ? normaaldichtheid((x - reeel1) / reeel2) / reeel2 : ongedefinieerd;
    case binomiaal: {
        const std::int32_t k = afgerond(x);
        return k < 0 || k > geheel1 ? 0 : binomkans(geheel1, k, reeel1);
    }
    case hypergeometrisch: return hyperkans(geheel1, geheel2, geheel3, afgerond(x));
    case geometrisch: {
        const std::int32_t k = afgerond(x);
        // k - 1 failures and then a success: p 0.25 and k 3 give 0.5625 * 0.25 = 0.1406.
        return k <= 0 ? 0 : macht(1 - reeel1, k - 1.0L) * reeel1;
    }
    case poisson: {
        const std::int32_t k = afgerond(x);
        return k < 0 ? 0 : poissonkans(k, reeel1);
    }
    // reeel1 is a rate here: x 2 with rate 0.25 gives 0.25 * exp(-0.5), about 0.152.
    case exponentieel: return x < 0 ? 0 : checked(reeel1 * std::exp(-reeel1 * x));
    case student: return studentdichtheid(geheel1, x);
    case chikwadraat: {
        if (x < 0)
            return 0;
        // With df 1 the power of x is negative and the density grows without bound towards 0, so x
        // is kept a little above it.
        x = std::max(x, 1e-6L);
        const long double h = geheel1 / 2.0L;
        // For df 4 and x 2, h is 2 and this is 2 * exp(-1) / 4, about 0.184.
        return checked(macht(x, h - 1) * std::exp(-x / 2) / (macht(2, h) * std::exp(gammln(h))));
    }
    case fverdeling: {
        if (x < 0)
            return 0;
        x = std::max(x, 1e-6L);
        const long double d1 = geheel1, d2 = geheel2;
        const long double G = std::exp(gammln((d1 + d2) / 2)) / (std::exp(gammln(d1 / 2)) * std::exp(gammln(d2 / 2)));
        const long double r = deel(d1, d2);
        // With both df 2 and x 1, G and r are 1 and the result is 1 / 2^2 = 0.25.
        return checked(G * macht(r, d1 / 2) * macht(x, d1 / 2 - 1) / macht(1 + r * x, (d1 + d2) / 2));
    }
    case beta: return betadichtheid(x, reeel1, reeel2);
    default: return ongedefinieerd;
    }
}

void tverdeling::maximum(long double& hoogte) const
{
    switch (soort) {
    case normaal: hoogte = kans(reeel1); break;
    case exponentieel: hoogte = reeel1; break;
    // A fixed ceiling: the t density stays below 0.4 for every df.
    case student: hoogte = 0.5L; break;
    // The peak lies at df - 2, so df 5 is evaluated at 3. For df 1 and 2 the density falls from 0
    // onward, and a point near 0 is used.
    case chikwadraat: hoogte = geheel1 == 1 ? kans(0.05L) : geheel1 == 2 ? kans(0.01L) : kans(geheel1 - 2.0L); break;
    case fverdeling: {
        const long double d1 = geheel1, d2 = geheel2;
        // The last branch evaluates the density at its mode: d1 5 and d2 10 give 30 / 60 = 0.5.
        // That formula gives 0 or less for d1 of 1 or 2.
        if (geheel1 == 1 || geheel1 == 2)
            hoogte = 2;
        else if (geheel2 == 1 || geheel2 == 2)
            hoogte = kans(0.01L);
        else
            hoogte = kans(((d1 - 2) * d2) / ((d2 + 2) * d1));
        break;
    }
    default: break;
    }
}

void tverdeling::bereik(long double a, long double b, long double& laag, long double& hoog) const
{
    switch (soort) {
    // A peak outside the range means the nearer edge is highest. Inside it, 0.4 / SD lies just
    // above the true peak of 0.3989 / SD.
    case normaal: hoog = reeel1 <= a ? kans(a) : reeel1 >= b ? kans(b) : 0.4L / reeel2; break;
    case binomiaal: {
        const long double m = geheel1 * reeel1;
        if (a >= m) {
            hoog = kans(roundHalfEven(a));
        } else if (b <= m) {
            hoog = kans(roundHalfEven(b));
        } else {
            // n p truncated is not always the mode (n 2, p 0.9: the mode is 2, not 1); the mode
            // is one of it and the next.
            const long double k = std::trunc(m);
            // With p 1, k is already n, and the bound keeps the next point out.
            hoog = std::max(kans(k), k + 1 <= geheel1 ? kans(k + 1) : 0.0L);
        }
        break;
    }
    case hypergeometrisch: {
        // Widened to 64 bits because (n + 1) * (D + 1) can reach 2^62.
        const std::int64_t N = geheel1, D = geheel2, n = geheel3;
        // A count cannot be below n + D - N: drawing 5 from 10 with a subgroup of 8 gives at least
        // 3. The mode is then 6 * 9 / 12, cut to 4.
        const std::int64_t lo = std::max({std::int64_t{0}, n + D - N, roundHalfEven(a)});
        const std::int64_t hi = std::min({n, D, roundHalfEven(b)});
        const std::int64_t modus = N + 2 > 0 ? (n + 1) * (D + 1) / (N + 2) : 0;
        hoog = hoogstekans(lo, hi, modus, [this](std::int64_t k) { return kans(k); });
        break;
    }
    case geometrisch:
        // The chances fall from trial 1 onward, so the first bar in view is the highest. A range
        // ending at 0.5 or lower shows no bar and leaves hoog as the caller set it.
        if (b > 0.5L)
            hoog = a < 1.5L ? reeel1 : macht(1 - reeel1, roundHalfEven(a - 1)) * reeel1;
        break;
    case poisson: {
        const long double l = reeel1;
        const long double k = l <= a ? roundHalfEven(a) : l >= b ? roundHalfEven(b) : std::trunc(l);
        hoog = poissonkans(alsgeheel(k), l);
        break;
    }
    case exponentieel:
        if (b > 0)
            hoog = a < 0 ? reeel1 : checked(reeel1 * std::exp(-reeel1 * a));
        break;
    case student: hoog = a >= 0 ? kans(a) : b <= 0 ? kans(b) : 0.4L; break;
    case chikwadraat:
    case fverdeling: {
        // For these df c is a fixed point near 0; the mode formulas would give 0 or less for a
        // first df of 1 or 2.
        const bool klein = soort == chikwadraat ? geheel1 == 1 || geheel1 == 2
                                                : geheel1 == 1 || geheel1 == 2 || geheel2 == 1 || geheel2 == 2;
        long double c;
        if (klein)
            c = 0.01L;
        else if (soort == chikwadraat)
            c = geheel1 - 2.0L;
        else
            c = ((geheel1 - 2.0L) * geheel2) / ((geheel2 + 2.0L) * geheel1);
        // In effect c is clamped to the range: chi-square with df 5 has c 3, so a plot over 4..10
        // takes kans(4).
        hoog = b < 0 ? 0 : c > b ? kans(b) : c <= a ? kans(a) : kans(c);
        if (soort == fverdeling && hoog > 5)
            hoog = 5;
        break;
    }
    default: break;
    }
    laag = 0;
}

} // namespace pm
