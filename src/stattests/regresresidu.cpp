/*
 * Builds a series with chosen departures from the regression assumptions and computes its fit and
 * residual statistics. simulateresidu holds all the randomness; transformresidu is deterministic,
 * so one sample can be shown under different settings. plotregressie sees only the resulting y
 * values.
 */
#include "stattests/regresresidu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/algprocs.h"
#include "platform/random.h"

namespace pm {

tresidusteekproef simulateresidu()
{
    tresidusteekproef s;
    bool ok = true;
    for (long double& z : s.z)
        z = normaalrandom(ok, 1, 0);
    s.phi = programRandom().uniform();
    return s;
}

// Parabola through 1 / a at i = 0, 1 at i = 25 and a at i = 50. For a = 2, k1 = 0.0004 and m1 =
// 0.01, so i = 25 gives 0.25 + 0.25 + 0.5 = 1. a must not be 0.
long double residuf1(std::int32_t i, long double a)
{
    const long double k1 = (1 / a + a - 2) / 1250;
    const long double m1 = (a - 1 / a - 2500 * k1) / 50;
    return k1 * i * i + m1 * i + 1 / a;
}

// Mirror of residuf1: it runs from c through 1 to 1 / c, the same as residuf1 with 1 / c.
long double residuf2(std::int32_t i, long double c)
{
    const long double k2 = (c + 1 / c - 2) / 1250;
    const long double m2 = (1 / c - c - 2500 * k2) / 50;
    return k2 * i * i + m2 * i + c;
}

tresidureeks transformresidu(const tresidusteekproef& st, const tresiduinstelling& in)
{
    const long double a = in.a(), c = in.c(), rho = in.rho(), q = in.q(), amp = in.amplitude();
    tresidureeks y{};
    long double e = 0;
    for (int i = 0; i < residun; ++i) {
        // e carries the unscaled error forward; the spread factors apply only to y and do not feed
        // into later errors.
        e = i == 0 ? st.z[0] : rho * e + st.z[i];
        y[i] = in.beta0 + in.beta1 * i + in.sigma * e * residuf1(i, a) * residuf2(i, c) + q * (i - 25) * (i - 25) +
               amp * std::sin(4 * std::numbers::pi_v<long double> * i / 50 - st.phi);
    }
    return y;
}

tresidufit plotregressie(const tresidureeks& y)
{
    // Sums of i and i * i for i = 0 .. 50, and kxx = 42925 - 1275 * 1275 / 51. They hold only
    // while residun is 51.
    constexpr long double n = residun, sx = 1275, sxx = 42925, kxx = 11050;
    tresidufit f;
    long double sy = 0, syy = 0, sxy = 0;
    f.ymin = f.ymax = y[0];
    for (int i = 0; i < residun; ++i) {
        sy += y[i];
        syy += y[i] * y[i];
        sxy += i * y[i];
        f.ymin = std::min(f.ymin, y[i]);
        f.ymax = std::max(f.ymax, y[i]);
    }
    const long double teller = n * sxy - sx * sy;
    const long double noemery = n * syy - sy * sy;
    // A constant y has no correlation; r is then left 0 rather than a NaN on the label.
    f.r = noemery > 0 ? teller / std::sqrt((n * sxx - sx * sx) * noemery) : 0;
    f.b1 = teller / (n * sxx - sx * sx);
    f.b0 = sy / n - f.b1 * sx / n;

    long double e3 = 0, e4 = 0, d = 0;
    for (int i = 0; i < residun; ++i) {
        const long double e = y[i] - (f.b0 + f.b1 * i);
        f.residuen[i] = e;
        f.sse += e * e;
        e3 += e * e * e;
        e4 += e * e * e * e;
        if (i > 0)
            d += (e - f.residuen[i - 1]) * (e - f.residuen[i - 1]);
        f.grootsteresidu = std::max(f.grootsteresidu, std::fabs(e));
    }
    // A perfect fit leaves the shape statistics undefined; they stay 0.
    if (f.sse > 0) {
        f.durbinwatson = d / f.sse;
        // The moments are taken about 0, since residuals of a line with an intercept average 0.
        f.scheefheid = std::sqrt(n * (n - 1)) / (n - 2) * std::sqrt(n) * e3 / std::pow(f.sse, 1.5L);
        const long double g2 = n * e4 / (f.sse * f.sse) - 3;
        f.kurtosis = ((n + 1) * g2 + 6) * (n - 1) / ((n - 2) * (n - 3));
    }
    f.s = std::sqrt(f.sse / (n - 2));
    f.sb0 = f.s * std::sqrt(sxx / (n * kxx));
    f.sb1 = f.s / std::sqrt(kxx);
    return f;
}

} // namespace pm
