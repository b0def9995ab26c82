#pragma once
// Goodness-of-fit p-values for the seeded draws of the sampling tests: Kolmogorov-Smirnov
// against a distribution function (asymptotic Kolmogorov distribution with Stephens' small-n
// correction) and Pearson's chi-square for counts. A fit passes when p > 0.001.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "maths/rekkans.h"

namespace pm::test {

inline double kspwaarde(std::vector<double> x, const std::function<double(double)>& F)
{
    std::sort(x.begin(), x.end());
    const double n = static_cast<double>(x.size());
    double d = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double f = F(x[i]);
        d = std::max({d, (static_cast<double>(i) + 1) / n - f, f - static_cast<double>(i) / n});
    }
    const double l = (std::sqrt(n) + 0.12 + 0.11 / std::sqrt(n)) * d;
    double p = 0;
    for (int k = 1; k <= 100; ++k)
        p += 2 * ((k % 2) ? 1 : -1) * std::exp(-2.0 * k * k * l * l);
    return std::clamp(p, 0.0, 1.0);
}

// Observed counts against expected counts; cells are pooled from the left until each holds
// an expected count of at least 5 (a short last group joins the one before it).
inline double chipwaarde(const std::vector<double>& waargenomen, const std::vector<double>& verwacht, int geschat = 0)
{
    std::vector<double> o, e;
    double so = 0, se = 0;
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        so += waargenomen[i];
        se += verwacht[i];
        if (se >= 5) {
            o.push_back(so);
            e.push_back(se);
            so = se = 0;
        }
    }
    if (se > 0 || so > 0) {
        o.back() += so;
        e.back() += se;
    }
    double chi = 0;
    for (std::size_t i = 0; i < o.size(); ++i)
        chi += (o[i] - e[i]) * (o[i] - e[i]) / e[i];
    return static_cast<double>(chikwadraatrechts(static_cast<std::int32_t>(o.size()) - 1 - geschat, chi));
}

inline double pnorm(double x, double m = 0, double s = 1) { return 0.5 * std::erfc(-(x - m) / (s * std::sqrt(2.0))); }

} // namespace pm::test
