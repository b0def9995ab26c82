#pragma once
// Probability kernels and distribution functions in extended precision.
//
// Names: a routine ending in "rechts" gives the right tail P(X >= x), one ending in "cum" gives
// P(X <= x), "grens" and ZET give quantiles, "kans" a point probability or a density.
//
// Failures are exceptions: MathError with a fixed Dutch text on bad arguments or no convergence,
// FloatError (core/errors.h) where the arithmetic itself faults (a logarithm of a negative
// number, 0 / 0). The callers catch them.
#include <cstdint>
#include <stdexcept>

namespace pm {

class MathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr char tekstBetacf[] = "Error: a of b te groot, of itmax te klein in betacf.";
inline constexpr char tekstBe[] = "Error: argument Be() niet in <0,1>.";
inline constexpr char tekstGser[] = "error in gser: a te groot, itmax te klein";
inline constexpr char tekstGcf[] = "error in gcf - a te groot, itmax te klein";
inline constexpr char tekstZet1[] = ":argument ZET1() niet in <0,1>.";
inline constexpr char tekstZet[] = "Error: argument ZET() niet in <0,1>.";

// --- Special functions ---

// The convergence test of the iterative routines: a and b still differ by more than eps,
// relatively when they have the same sign, absolutely otherwise.
bool verschillend(long double a, long double b, long double eps);
std::int32_t kleinste(std::int32_t i, std::int32_t j);
// x to the power a; 0 when x = 0. A negative x is a FloatError.
long double macht(long double x, long double a);
// ln |gamma(x)|, teken := the sign of gamma(x); ongedefinieerd for 0, -1, -2, ... (teken untouched).
long double gammlnteken(long double x, int& teken);
long double gammln(long double x);
// ln(x!); 0 for x <= 1.
long double factln(long double x);
long double betacf(long double x, long double a, long double b);
// I_x(a, b), the regularized incomplete beta function.
long double betai(long double x, long double a, long double b);
// The x in [0, 1] with 1 - I_x(a, b) = P.
long double Be(long double P, long double a, long double b);
long double gser(long double a, long double x);
long double gcf(long double a, long double x);
// P(a, x) and Q(a, x), the regularized incomplete gamma functions.
long double gammp(long double a, long double x);
long double gammq(long double a, long double x);
long double gammpmaal(long double c, long double a, long double m);
long double gammqmaal(long double c, long double a, long double m);

// --- Continuous distributions ---

long double normaaldichtheid(long double z);
long double normaalcentraal(long double z);
long double normaalstaart(long double z);
long double normaalrechts(long double z);
long double normaalcum(long double z);
long double ZET1(long double p);
long double ZET(long double p);
long double studentrechts(std::int32_t df, long double t);
long double studentgrens(std::int32_t df, long double p);
long double chikwadraatrechts(std::int32_t df, long double x);
long double fverdelingrechts(std::int32_t df1, std::int32_t df2, long double f);
long double betadichtheid(long double x, long double a, long double b);
long double tweezijdig(long double p);

// --- Discrete distributions ---
// The binomial right tail P(X >= k) for 1 <= k <= n is betai(p, k, n - k + 1).

// P(X = k) for X binomial(n, p); never throws.
long double binomkans(std::int32_t n, std::int32_t k, long double p);
// The smallest k in 0..n+1 with P(X >= k) <= alpha; P := P(X >= k).
std::int32_t binomkritiek(std::int32_t n, long double p, long double alpha, long double& P);
// The upper end of the x axis of a plot of binomial(n, p).
std::int32_t binomasmax(std::int32_t n, long double p);
long double poissonkans(std::int32_t k, long double lambda);
long double poissonstaart(std::int32_t k, long double lambda);
// Exact below k * lambda = 1000, the normal approximation above.
long double poissonrechts(std::int32_t k, long double lambda);
long double poissonbenadering(std::int32_t k, long double lambda);
// X: marked elements in a sample of n drawn without replacement from N of which D are marked.
// D and n may be exchanged.
long double hyperkans(std::int32_t N, std::int32_t D, std::int32_t n, std::int32_t k);
long double hyperrechts(std::int32_t N, std::int32_t D, std::int32_t n, std::int32_t k);

} // namespace pm
