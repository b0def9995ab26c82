#include "maths/rekkans.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/errors.h"
#include "core/vars.h"

namespace pm {

namespace {

constexpr long double convergentie = 1e-10L;
constexpr long double pi = std::numbers::pi_v<long double>;

// The logarithm as the hardware computes it: ln 0 is a division by zero, ln of a negative number
// an invalid operation.
long double ln(long double x)
{
    return checked(std::log(x), fpZeroDivide);
}

long double deel(long double a, long double b)
{
    return checked(a / b, fpZeroDivide);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Special functions

bool verschillend(long double a, long double b, long double eps)
{
    if (a * b > 0) {
        const long double r = std::fabs(a) > std::fabs(b) ? a / b - 1 : b / a - 1;
        return eps < r;
    }
    return eps < std::fabs(a - b);
}

std::int32_t kleinste(std::int32_t i, std::int32_t j)
{
    return i < j ? i : j;
}

long double macht(long double x, long double a)
{
    if (x == 0)
        return 0;
    return checked(std::exp(a * ln(x)));
}

// Log-gamma after Cephes lgam (rational approximations on [2, 3], Stirling's series from 13 on,
// reflection below -34), about 1e-16 relative; the coefficients are Cephes' double ones.
long double gammlnteken(long double x, int& teken)
{
    constexpr long double LOGPI = 1.14472988584940017414L;
    constexpr long double LS2PI = 0.91893853320467274178L;
    constexpr long double A[] = {8.11614167470508450300e-4L, -5.95061904284301438324e-4L, 7.93650340457716943945e-4L,
                                 -2.77777777730099687205e-3L, 8.33333333333331927722e-2L};
    constexpr long double B[] = {-1.37825152569120859100e3L, -3.88016315134637840924e4L, -3.31612992738871184744e5L,
                                 -1.16237097492762307383e6L, -1.72173700820839662146e6L, -8.53555664245765465627e5L};
    constexpr long double C[] = {-3.51815701436523470549e2L, -1.70642106651881159223e4L, -2.20528590553854454839e5L,
                                 -1.13933444367982507207e6L, -2.53252307177582951285e6L, -2.01889141433532773231e6L};

    if (x <= 0 && std::fabs(x - std::trunc(x)) < 1e-20L)
        return ongedefinieerd;

    if (x < -34) {
        const long double q = -x;
        const long double w = gammln(q);
        long double p = std::floor(q);
        teken = std::fmod(p, 2.0L) == 0 ? -1 : 1;
        long double z = q - p;
        if (z > 0.5L) {
            p += 1;
            z = p - q;
        }
        z = q * std::sin(pi * z);
        return LOGPI - ln(z) - w;
    }

    if (x < 13) {
        long double z = 1, p = 0, u = x;
        while (u > 3) {
            p -= 1;
            u = x + p;
            z *= u;
        }
        while (u < 2) {
            z = deel(z, u);
            p += 1;
            u = x + p;
        }
        if (z < 0) {
            teken = -1;
            z = -z;
        } else {
            teken = 1;
        }
        p -= 2;
        x += p;
        const long double b = ((((B[0] * x + B[1]) * x + B[2]) * x + B[3]) * x + B[4]) * x + B[5];
        const long double c = (((((x + C[0]) * x + C[1]) * x + C[2]) * x + C[3]) * x + C[4]) * x + C[5];
        return ln(z) + x * b / c;
    }

    teken = 1;
    long double q = (x - 0.5L) * ln(x) - x + LS2PI;
    if (x > 1e8L)
        return q;
    const long double p = 1 / (x * x);
    if (x >= 1000)
        q += ((7.9365079365079365079365e-4L * p - 2.7777777777777777777778e-3L) * p + 0.0833333333333333333333L) / x;
    else
        q += ((((A[0] * p + A[1]) * p + A[2]) * p + A[3]) * p + A[4]) / x;
    return q;
}

long double gammln(long double x)
{
    int teken = 1;
    return gammlnteken(x, teken);
}

long double factln(long double x)
{
    return x <= 1 ? 0 : gammln(x + 1);
}

namespace {

// The continued fraction of the incomplete beta function, two levels per step with the running
// terms renormalised (Numerical Recipes' betacf); converges in about sqrt(max(a, b)) steps. One
// division a step: the two level coefficients share their denominators, and the renormalising
// divisor is taken once as a reciprocal. False when 500 steps do not reach 1e-10.
template <class T> bool betacfstappen(T x, T a, T b, T& uitkomst)
{
    const T eps = static_cast<T>(convergentie);
    T am = 1, bm = 1, az = 1;
    const T qab = a + b, qap = a + 1, qam = a - 1;
    T bz = 1 - qab * x / qap;
    for (int m = 1; m <= 500; ++m) {
        const T em = m, tem = 2 * em;
        const T n1 = qam + tem, n2 = a + tem, n3 = qap + tem;
        const T inv = x / (n1 * n2 * n3);
        const T d1 = em * (b - em) * n3 * inv;
        const T d2 = -(a + em) * (qab + em) * n1 * inv;
        const T ap = az + d1 * am, bp = bz + d1 * bm;
        const T app = ap + d2 * az, bpp = bp + d2 * bz;
        const T aold = az;
        const T r = 1 / bpp;
        am = ap * r;
        bm = bp * r;
        az = app * r;
        bz = 1;
        if (std::fabs(az - aold) < eps * std::fabs(az)) {
            uitkomst = az;
            return true;
        }
    }
    return false;
}

} // namespace

long double betacf(long double x, long double a, long double b)
{
    // Steps in double cost half the extended ones; for shapes up to 1e4 their rounding stays some
    // thousand times inside the fraction's own 1e-10, and the steps end long before 500.
    if (a > 0 && b > 0 && a <= 1e4L && b <= 1e4L) {
        double r = 0;
        if (betacfstappen<double>(static_cast<double>(x), static_cast<double>(a), static_cast<double>(b), r))
            return r;
    }
    long double r = 0;
    if (betacfstappen<long double>(x, a, b, r))
        return r;
    throw MathError(tekstBetacf);
}

namespace {

// -ln B(a, b) as betai forms it, and its exponential once asked for, kept for the next call: the
// bisection of Be, a Student or F tail over many arguments and the binomial point probabilities
// ask for one (a, b) again and again.
struct tbetavoorfactor {
    long double a = 0, b = 0, g = 0, eg = 0;
    bool bekend = false, egbekend = false;
};

tbetavoorfactor& betavoorfactor(long double a, long double b)
{
    thread_local tbetavoorfactor v;
    if (!v.bekend || a != v.a || b != v.b) {
        v.g = gammln(a + b) - gammln(a) - gammln(b);
        v.a = a;
        v.b = b;
        v.bekend = true;
        v.egbekend = false;
    }
    return v;
}

// begin times x to the whole power e >= 0, by squaring.
long double heelmacht(long double x, std::int32_t e, long double begin = 1)
{
    long double r = begin;
    while (e > 0) {
        if (e & 1)
            r *= x;
        e >>= 1;
        if (e > 0)
            x *= x;
    }
    return r;
}

// y to the power n / 2 by squaring, with one square root for an odd n.
long double halvemacht(long double y, std::int32_t n)
{
    return heelmacht(y, n >> 1, (n & 1) ? std::sqrt(y) : 1.0L);
}

// Twice s when that is a whole number from 1 to 2048, else 0: the shapes of the Student, F and
// binomial tails.
std::int32_t tweemaalheel(long double s)
{
    if (!(s >= 0.5L && s <= 1024))
        return 0;
    const long double t = 2 * s;
    const auto n = static_cast<std::int32_t>(t);
    return static_cast<long double>(n) == t ? n : 0;
}

// x^a (1 - x)^b / B(a, b). For whole and half shapes the powers are products (and a square root),
// far cheaper than two logarithms and an exponential, and never less exact: taken only while the
// product stays above 1e-300, where the logarithms' own rounding is below 1e-16 relative.
long double betavoorterm(long double x, long double a, long double b)
{
    tbetavoorfactor& v = betavoorfactor(a, b);
    if (const std::int32_t na = tweemaalheel(a), nb = na ? tweemaalheel(b) : 0; nb != 0) {
        const long double p = halvemacht(x, na) * halvemacht(1 - x, nb);
        if (p >= 1e-300L) {
            if (!v.egbekend) {
                v.eg = std::exp(v.g);
                v.egbekend = true;
            }
            return v.eg * p;
        }
    }
    return std::exp(v.g + a * ln(x) + b * ln(1 - x));
}

} // namespace

long double betai(long double x, long double a, long double b)
{
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    if (b <= 0)
        return 0;
    const long double bt = betavoorterm(x, a, b);
    // With a = 0, bt underflows to 0 and the first branch is 0 / 0.
    if (x < (a + 1) / (a + b + 2))
        return checked(bt * betacf(x, a, b) / a, fpZeroDivide);
    return checked(1 - bt * betacf(1 - x, b, a) / b, fpZeroDivide);
}

// Bisection to a relative 1e-10, with the closed forms of the four simplest shapes.
long double Be(long double P, long double a, long double b)
{
    if (P <= 0 || P >= 1)
        throw MathError(tekstBe);
    if (a == 0.5L && b == 0.5L)
        return (1 + std::sin(pi * (0.5L - P))) / 2;
    if (a == 1 && b == 1)
        return 1 - P;
    if (a == 1 && b == 2)
        return 1 - std::sqrt(P);
    if (a == 2 && b == 1)
        return std::sqrt(1 - P);
    long double lo = 0, hi = 1, mid = -1, prev;
    do {
        prev = mid;
        mid = (lo + hi) / 2;
        const long double v = 1 - betai(mid, a, b);
        if (v >= P)
            lo = mid;
        else
            hi = mid;
    } while (verschillend(prev, mid, convergentie));
    return mid;
}

// Series of P(a, x), good for x < a + 1 (Numerical Recipes' gser).
long double gser(long double a, long double x)
{
    const long double gln = gammln(a);
    long double ap = a;
    long double sum = deel(1, a);
    long double del = sum;
    for (int n = 1; n <= 100; ++n) {
        ap += 1;
        del *= x / ap;
        sum += del;
        if (std::fabs(del) < std::fabs(sum) * convergentie)
            return sum * std::exp(a * ln(x) - x - gln);
    }
    throw MathError(tekstGser);
}

// Continued fraction of Q(a, x), good for x >= a + 1 (Numerical Recipes' gcf).
long double gcf(long double a, long double x)
{
    const long double gln = gammln(a);
    long double gold = 0, a0 = 1, a1 = x, b0 = 0, b1 = 1, fac = 1, g = 0;
    bool klaar = false;
    for (int n = 1; n <= 100 && !klaar; ++n) {
        const long double an = n, ana = an - a;
        a0 = (a1 + a0 * ana) * fac;
        b0 = (b1 + b0 * ana) * fac;
        const long double anf = an * fac;
        a1 = x * a0 + anf * a1;
        b1 = x * b0 + anf * b1;
        if (a1 != 0) {
            fac = 1 / a1;
            g = b1 * fac;
            if (std::fabs(deel(g - gold, g)) < convergentie)
                klaar = true;
            else
                gold = g;
        }
    }
    if (!klaar)
        throw MathError(tekstGcf);
    return std::exp(a * ln(x) - x - gln) * g;
}

long double gammp(long double a, long double x)
{
    if (x <= 0 || a < 0)
        return 0;
    if (x < a + 1)
        return gser(a, x);
    return 1 - gcf(a, x);
}

long double gammq(long double a, long double x)
{
    if (x <= 0 || a < 0)
        return 1;
    if (x < a + 1)
        return 1 - gser(a, x);
    return gcf(a, x);
}

long double gammpmaal(long double c, long double a, long double m)
{
    return gammp(a, c * m);
}

long double gammqmaal(long double c, long double a, long double m)
{
    return gammq(a, c * m);
}

// ---------------------------------------------------------------------------------------------
// Continuous distributions

long double normaaldichtheid(long double z)
{
    if (z < -5 || z > 5)
        return 0;
    return std::exp(-z * z / 2) / std::sqrt(2.0L) / std::sqrt(pi);
}

namespace {

// P(Z >= x) for 0 <= x <= 5 from the complementary error function. Double precision is ample:
// the continued fractions these branches were defined by stop at a relative 1e-10.
long double rechterstaart(long double x)
{
    constexpr double wortel2 = std::numbers::sqrt2;
    return 0.5L * std::erfc(static_cast<double>(x) / wortel2);
}

// The right tail as both branches give it: beyond 5 the density, and with it the tail term,
// is cut off to 0.
long double normaalstuk(long double z, long double x)
{
    const long double staart = x <= 5 ? rechterstaart(x) : 0;
    return z > 0 ? staart : 1 - staart;
}

} // namespace

// The integral from 0 to |z| over the density, used for |z| <= 3.
long double normaalcentraal(long double z)
{
    const long double x = std::fabs(z);
    if (x == 0 || x > 5)
        return 0.5L;
    return normaalstuk(z, x);
}

// The tail beyond |z|, used for 3 < |z| <= 13.
long double normaalstaart(long double z)
{
    return normaalstuk(z, std::fabs(z));
}

// Exactly 0 beyond 5 and 1 below -5, where the density is cut off.
long double normaalrechts(long double z)
{
    const long double x = std::fabs(z);
    if (x <= 3)
        return normaalcentraal(z);
    if (x <= 13)
        return normaalstaart(z);
    return z < 0 ? 1 : 0;
}

long double normaalcum(long double z)
{
    return 1 - normaalrechts(z);
}

// Abramowitz and Stegun 26.2.23, absolute error below 4.5e-4.
long double ZET1(long double p)
{
    if (!(p > 0 && p < 1)) // a NaN too
        throw MathError(tekstZet1);
    if (p == 0.5L)
        return 0;
    const long double q = p > 0.5L ? 1 - p : p;
    const long double t = std::sqrt(-2 * std::log(q));
    const long double r = t - ((0.010328L * t + 0.802853L) * t + 2.515517L) /
                                  (((0.001308L * t + 0.189269L) * t + 1.432788L) * t + 1);
    return p < 0.5L ? -r : r;
}

namespace {

// The standard normal quantile after Wichura's AS 241 (PPND16), good to about 1e-16 relative;
// q = p - 0.5 and r = min(p, 1 - p), both taken before the narrowing to double.
double wichura(double q, double r)
{
    if (std::fabs(q) <= 0.425) {
        const double s = 0.180625 - q * q;
        return q *
               (((((((s * 2509.0809287301226727 + 33430.575583588128105) * s + 67265.770927008700853) * s +
                    45921.953931549871457) *
                       s +
                   13731.693765509461125) *
                      s +
                  1971.5909503065514427) *
                     s +
                 133.14166789178437745) *
                    s +
                3.387132872796366608) /
               (((((((s * 5226.495278852545925 + 28729.085735721942674) * s + 39307.89580009271061) * s +
                    21213.794301586595867) *
                       s +
                   5394.1960214247511077) *
                      s +
                  687.1870074920579083) *
                     s +
                 42.313330701600911252) *
                    s +
                1.0);
    }
    double s = std::sqrt(-std::log(r));
    double w;
    if (s <= 5) {
        s -= 1.6;
        w = (((((((s * 7.7454501427834140764e-4 + 0.0227238449892691845833) * s + 0.24178072517745061177) * s +
                 1.27045825245236838258) *
                    s +
                3.64784832476320460504) *
                   s +
               5.7694972214606914055) *
                  s +
              4.6303378461565452959) *
                 s +
             1.42343711074968357734) /
            (((((((s * 1.05075007164441684324e-9 + 5.475938084995344946e-4) * s + 0.0151986665636164571966) * s +
                 0.14810397642748007459) *
                    s +
                0.68976733498510000455) *
                   s +
               1.6763848301838038494) *
                  s +
              2.05319162663775882187) *
                 s +
             1.0);
    } else {
        s -= 5;
        w = (((((((s * 2.01033439929228813265e-7 + 2.71155556874348757815e-5) * s + 0.0012426609473880784386) * s +
                 0.026532189526576123093) *
                    s +
                0.29656057182850489123) *
                   s +
               1.7848265399172913358) *
                  s +
              5.4637849111641143699) *
                 s +
             6.6579046435011037772) /
            (((((((s * 2.04426310338993978564e-15 + 1.4215117583164458887e-7) * s + 1.8463183175100546818e-5) * s +
                 7.868691311456132591e-4) *
                    s +
                0.0148753612908506148525) *
                   s +
               0.13692988092273580531) *
                  s +
              0.59983220655588793769) *
                 s +
             1.0);
    }
    return q < 0 ? -w : w;
}

} // namespace

// False position on the bracket that the error bound of ZET1 gives. Where that bracket lies
// clear of the cut-off at |z| = 5 the distribution function is smooth on it and false position
// ends on its root to 1e-10, which the quantile gives directly; near and beyond the cut-off the
// iteration itself decides.
long double ZET(long double p)
{
    if (!(p > 0 && p < 1))
        throw MathError(tekstZet);
    if (p == 0.5L)
        return 0;
    const double z = wichura(static_cast<double>(p - 0.5L), static_cast<double>(std::min(p, 1 - p)));
    if (std::fabs(z) <= 4.99)
        return z;
    const long double z0 = ZET1(p);
    long double lo = z0 - 4.5e-4L, hi = z0 + 4.5e-4L;
    long double Flo = normaalcum(lo), Fhi = normaalcum(hi);
    long double est = z0;
    int steps = 0;
    for (;;) {
        if (Flo == Fhi)
            return est;
        const long double prev = est;
        est = lo + (hi - lo) * (p - Flo) / (Fhi - Flo);
        ++steps;
        const long double Fc = normaalcum(est);
        if (Fc > p) {
            hi = est;
            Fhi = Fc;
        } else {
            lo = est;
            Flo = Fc;
        }
        if (steps >= 2 && !verschillend(prev, est, convergentie))
            return est;
    }
}

long double studentrechts(std::int32_t df, long double t)
{
    const long double v = betai(df / (df + t * t), df / 2.0L, 0.5L) / 2;
    return t >= 0 ? v : 1 - v;
}

long double studentgrens(std::int32_t df, long double p)
{
    const long double q = tweezijdig(p);
    const long double x = Be(1 - q, df / 2.0L, 0.5L);
    const long double t = std::sqrt(df * (1 - x) / x);
    return p > 0.5L ? -t : t;
}

long double chikwadraatrechts(std::int32_t df, long double x)
{
    if (x <= 0)
        return 1;
    return gammqmaal(x, df / 2.0L, 0.5L);
}

long double fverdelingrechts(std::int32_t df1, std::int32_t df2, long double f)
{
    return betai(df2 / (df2 + df1 * f), df2 / 2.0L, df1 / 2.0L);
}

long double betadichtheid(long double x, long double a, long double b)
{
    if (x <= 0 || x >= 1 || b < 0 || a < 0)
        return 0;
    return std::exp(gammln(a + b) - gammln(a) - gammln(b) + (a - 1) * std::log(x) + (b - 1) * std::log(1 - x));
}

long double tweezijdig(long double p)
{
    return p < 0.5L ? 2 * p : 2 * (1 - p);
}

// ---------------------------------------------------------------------------------------------
// Discrete distributions

namespace {

// The binomial right tail P(X >= k).
long double binomrechts(std::int32_t n, std::int32_t k, long double p)
{
    return k == 0 ? 1 : betai(p, k, n - static_cast<long double>(k) + 1);
}

// ln of C(D, k) C(N - D, n - k) / C(N, n).
long double hyperlog(std::int32_t N, std::int32_t D, std::int32_t n, std::int32_t k)
{
    const long double LN = N, LD = D, Ln = n, Lk = k;
    return factln(Ln) - factln(Lk) - factln(Ln - Lk) + factln(LN - Ln) - factln(LD - Lk) - factln(LN - Ln - LD + Lk) -
           factln(LN) + factln(LD) + factln(LN - LD);
}

} // namespace

namespace {

// C(n, k) p^k (1 - p)^(n - k) directly, for the counts where that stays exact to a few units in
// the last place; -1 where it cannot (a factor would leave the normal range).
long double binompunt(std::int32_t n, std::int32_t k, long double p)
{
    const std::int32_t m = std::min(k, n - k);
    long double teller = 1, noemer = 1;
    for (std::int32_t i = 1; i <= m; ++i) {
        teller *= n - m + i;
        noemer *= i;
    }
    const long double machten = heelmacht(p, k) * heelmacht(1 - p, n - k);
    if (!(machten >= std::numeric_limits<long double>::min()))
        return -1;
    return teller / noemer * machten;
}

} // namespace

// The difference of two beta tails is only as good as the continued fraction's 1e-10 and
// cancels where the point is small against its tail; for moderate counts the point probability
// itself is both exact and cheap.
long double binomkans(std::int32_t n, std::int32_t k, long double p)
{
    if (k >= 0 && k <= n && n <= 1000 && p > 0 && p < 1) {
        const long double r = binompunt(n, k, p);
        if (r >= 0)
            return r;
    }
    try {
        if (k == 0)
            return 1 - betai(p, 1, n);
        if (k < n)
            return betai(p, k, n - static_cast<long double>(k) + 1) -
                   betai(p, k + 1.0L, n - static_cast<long double>(k));
        return betai(p, k, n - static_cast<long double>(k) + 1);
    } catch (...) {
    }
    // The continued fraction gave up (very large n): the point probability in logarithms.
    if (k < 0 || k > n || p < 0 || p > 1)
        return 0;
    try {
        const long double r = std::exp(factln(n) - factln(k) - factln(n - static_cast<long double>(k)) +
                                       k * std::log(p) + (n - static_cast<long double>(k)) * std::log1p(-p));
        return std::isfinite(r) ? std::clamp(r, 0.0L, 1.0L) : 0;
    } catch (...) {
        return 0;
    }
}

std::int32_t binomkritiek(std::int32_t n, long double p, long double alpha, long double& P)
{
    std::int32_t lo = 0, hi = n;
    while (hi - 1 > lo) {
        const std::int32_t mid = (lo + hi) / 2;
        P = binomrechts(n, mid, p);
        if (alpha <= P)
            lo = mid;
        else
            hi = mid;
    }
    P = binomrechts(n, lo, p);
    if (alpha >= P)
        return lo;
    P = lo <= n ? betai(p, lo + 1.0L, n - static_cast<long double>(lo)) : 0;
    if (alpha >= P)
        return lo + 1;
    P = 0;
    return lo + 2;
}

std::int32_t binomasmax(std::int32_t n, long double p)
{
    if (n < 30)
        return (n / 5 + 1) * 5;
    const long double m0 = n * std::max(p, 1 - p) + 2 * std::sqrt(n * p * (1 - p));
    const auto m = static_cast<std::int32_t>(std::nearbyint(m0));
    if (m < 80)
        return (m / 25 + 1) * 25;
    if (m < 200)
        return (m / 50 + 1) * 50;
    return (m / 100 + 1) * 100;
}

long double poissonkans(std::int32_t k, long double lambda)
{
    return std::exp(k * ln(lambda) - lambda - factln(k));
}

long double poissonstaart(std::int32_t k, long double lambda)
{
    if (k == 0)
        return 1;
    return gammpmaal(2 * lambda, k, 0.5L);
}

// Wilson and Hilferty's cube-root approximation of the gamma distribution function.
long double poissonbenadering(std::int32_t k, long double lambda)
{
    const long double z = 3 * std::sqrt(static_cast<long double>(k)) *
                          (1 - deel(1, 9.0L * k) - macht(lambda / k, 1.0L / 3));
    return normaalrechts(z);
}

long double poissonrechts(std::int32_t k, long double lambda)
{
    if (k * lambda > 1000)
        return poissonbenadering(k, lambda);
    return poissonstaart(k, lambda);
}

long double hyperkans(std::int32_t N, std::int32_t D, std::int32_t n, std::int32_t k)
{
    if (k < 0 || k > n || k > D || N - n < D - k)
        return 0;
    return std::exp(hyperlog(N, D, n, k));
}

long double hyperrechts(std::int32_t N, std::int32_t D, std::int32_t n, std::int32_t k)
{
    if (k > n)
        return 0;
    if (D - k > N - n)
        return 1;
    long double som = 0;
    // A count below 0 cannot occur: its terms would be nonsense, not 0.
    for (std::int32_t j = std::max(k, 0); j <= kleinste(D, n); ++j) {
        const long double L = hyperlog(N, D, n, j);
        if (L >= -88)
            som += std::exp(L);
    }
    return som;
}

} // namespace pm
