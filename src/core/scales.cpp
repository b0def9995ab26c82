/*
 * Rounds values by way of their decimal digits and lays out axis scales from them. schaalbereik
 * picks a step from the size of the range and counts the steps needed, while schaalmetaantal takes
 * the count and looks for the step. Both start at firstTick.
 */
#include "core/scales.h"

#include <array>
#include <cmath>

#include "core/decimaltext.h"
#include "core/errors.h"
#include "core/vars.h"

namespace pm {

namespace {

// A step far below the precision of the bounds would never move a tick; stop rather than hang.
constexpr int maxSteps = 100000;

// Largest p with 10^p < r (r above 1) or 10^p <= r (r at most 1); range error beyond the table.
int orderOfMagnitude(long double r)
{
    // An exact power above 1 falls in the decade below: 100 gives 1, while 1 itself gives 0.
    int p = 0;
    if (r > 1) {
        while (machtvantien(p + 1) < r)
            ++p;
    } else {
        while (machtvantien(p) > r)
            --p;
    }
    return p;
}

// Rounding to the nearest multiple can land above min, hence the step back: min 8 with step 5
// gives 10, then 5.
long double firstTick(long double min, long double step)
{
    long double lo = std::nearbyint(min / step) * step;
    if (lo > min)
        lo -= step;
    for (int i = 0; i < maxSteps && lo + step < min; ++i)
        lo += step;
    return lo;
}

} // namespace

long double afronden(int n, long double x)
{
    if (!std::isfinite(x))
        return x;
    long double v = x;
    decimal::parse(decimal::fixed(x, n), v);
    return v;
}

long double afrondmin(int n, long double x)
{
    // Rounding moves x by at most half a unit, so taking off a whole one ends below x: 2.37 to one
    // decimal gives 2.4, then 2.3.
    const long double unit = machtvantien(-n);
    return afronden(n, x) - unit;
}

long double afrondplus(int n, long double x)
{
    const long double unit = machtvantien(-n);
    return afronden(n, x) + unit;
}

std::int32_t aantalnullen(long double x)
{
    if (x == 0)
        return -1;
    if (!std::isfinite(x))
        return 0;
    // counted on the decimal digits, so 0.001 is three places whatever its binary error
    const decimal::Digits d = decimal::of(x);
    return d.exponent >= 1 ? 0 : 1 - d.exponent;
}

void schaalbereik(int n, long double min, long double max, long double& lo, long double& tweede, std::int32_t& aantal)
{
    if (!std::isfinite(min) || !std::isfinite(max))
        throw RangeError();
    const long double r = max - min;
    const long double u = machtvantien(-n);
    long double step = u;
    if (!(r < 5 * u)) {
        const int p = orderOfMagnitude(r);
        const long double unit = machtvantien(p - 1);
        const long double q = r / unit;
        // For 3 to 47 with n = 0, r is 44, unit 1 and q 44, so the step is 5, lo is 0 and aantal
        // becomes 10.
        const int m = q < 15 ? 2 : q < 20 ? 3 : q < 45 ? 5 : q < 80 ? 10 : 20;
        step = afronden(n, m * unit);
        if (!(step > 0))
            step = u;
    }
    lo = firstTick(min, step);
    tweede = lo + step;
    // An estimate only; it is capped before the cast, since converting an out-of-range value to an
    // integer is undefined.
    long double c = std::nearbyint((max - lo) / step);
    if (!std::isfinite(c) || c > maxSteps)
        c = maxSteps;
    if (c < 0)
        c = 0;
    auto count = static_cast<std::int32_t>(c);
    // Goes on until the end lies strictly past max, so a max on a tick gets one step more.
    while (count < maxSteps && lo + count * step <= max)
        ++count;
    while (count > 1 && lo + (count - 1) * step > max)
        --count;
    aantal = count < 1 ? 1 : count;
}

void schaalmetaantal(int n, long double min, long double max, int k, long double& lo, long double& stap)
{
    const long double r = max - min;
    const long double u = machtvantien(-n);
    if (r < k * u) {
        lo = afronden(n, min);
        stap = u;
        return;
    }
    static constexpr std::array<int, 12> multipliers = {1, 2, 3, 5, 10, 20, 25, 50, 100, 200, 300, 500};
    const long double unit = machtvantien(orderOfMagnitude(r) - 1);
    // Ascending order makes the smallest fitting step win: 3 to 47 with k = 5 gives step 10 from
    // 0.
    for (int m : multipliers) {
        const long double step = m * unit;
        const long double first = firstTick(min, step);
        if (first + k * step > max) {
            lo = first;
            stap = step;
            return;
        }
    }
    // Reached with k = 1 and a range such as -10 to 10, because 0 is a tick of every step.
    throw RangeError();
}

long double mooimaximum(long double x)
{
    if (!(x > 0))
        return x;
    long double lo = 0, tweede = 0;
    std::int32_t aantal = 0;
    // The end lies above x: 7 gives 8 and 0.37 gives 0.4.
    schaalbereik(aantalnullen(x), 0, x, lo, tweede, aantal);
    return lo + aantal * (tweede - lo);
}

} // namespace pm
