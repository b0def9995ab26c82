#pragma once
// The probability integral of the studentized range, for the post-hoc comparisons of the one-way
// analysis of variance: AS 190 (Lund and Lund, Applied Statistics 32, 1983) over the normal tail
// areas of AS 66 (Hill, Applied Statistics 22, 1973). Accurate to about 1e-4 in the probability.
// Above 120 degrees of freedom the infinite-df form is used.
#include <cstdint>

namespace pm {

// P(range > q) for r means with v degrees of freedom; 1 for v < 1, r < 2 or q < 0.
long double posthockans(long double q, long double v, long double r);

// kans := P(range <= q); fout := 1 (kans 0) for v < 1 or r < 2, else 0. A negative q gives 0.
void variatiebreedtekans(long double q, long double v, long double r, std::int32_t& fout, long double& kans);

// The standard normal area above x (boven) or below it; about 1e-8 absolute (AS 66).
long double normaalintegraal(long double x, bool boven);

} // namespace pm
