#pragma once
// Round numbers for axes, class bounds and plot ranges: a first tick on a multiple of the step,
// steps of 1, 2, 3, 5 or 2.5 times a power of ten, values rounded to chosen decimals.
// Exponents outside -20..20 are range errors (RangeError).
#include <cstdint>

namespace pm {

long double afronden(int n, long double x);
long double afrondmin(int n, long double x);
long double afrondplus(int n, long double x);
std::int32_t aantalnullen(long double x);
void schaalbereik(int n, long double min, long double max, long double& lo, long double& tweede, std::int32_t& aantal);
void schaalmetaantal(int n, long double min, long double max, int k, long double& lo, long double& stap);
long double mooimaximum(long double x);

} // namespace pm
