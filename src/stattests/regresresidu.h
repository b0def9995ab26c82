#pragma once
// The residual-plot lesson: 51 observations of Y = β0 + β1·X + ε at x = 0 .. 50, spoiled on
// request by a quadratic term, a cyclic term, a spread that grows or shrinks along x and
// dependence between neighbouring errors. The sample (z, φ) is drawn once and reshaped by every
// control, so the student sees one control's effect at a time.
#include <array>
#include <cstdint>

namespace pm {

inline constexpr int residun = 51;
using tresidureeks = std::array<long double, residun>;

struct tresidusteekproef {
    tresidureeks z{};
    long double phi = 0;
};

// The controls: the three model numbers and the five scroll-bar positions (0 .. 100).
struct tresiduinstelling {
    long double beta0 = 60, beta1 = 3, sigma = 10;
    std::int32_t kwadratisch = 0, cyclisch = 0, groeiend = 0, krimpend = 0, afhankelijk = 0;

    long double q() const { return kwadratisch / 350.0L; }
    long double amplitude() const { return cyclisch; }
    long double a() const { return groeiend / 20.0L + 1; }
    long double c() const { return krimpend / 20.0L + 1; }
    long double rho() const { return afhankelijk / 100.0L; }
};

// 51 standard normal draws, then the phase, uniform on [0, 1).
tresidusteekproef simulateresidu();

// The spread factors: f1 through (0, 1/a), (25, 1), (50, a); f2 through (0, c), (25, 1), (50, 1/c).
long double residuf1(std::int32_t i, long double a);
long double residuf2(std::int32_t i, long double c);

tresidureeks transformresidu(const tresidusteekproef& steekproef, const tresiduinstelling& instelling);

struct tresidufit {
    long double b0 = 0, b1 = 0, r = 0, s = 0, sb0 = 0, sb1 = 0;
    long double sse = 0, durbinwatson = 0, scheefheid = 0, kurtosis = 0;
    long double ymin = 0, ymax = 0;
    long double grootsteresidu = 1; // the largest of 1 and every |e_i|
    tresidureeks residuen{};
};

// The least-squares line through (i, y_i) and the residuals' statistics.
tresidufit plotregressie(const tresidureeks& y);

} // namespace pm
