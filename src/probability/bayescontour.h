#pragma once
// Contour lines of a square value grid. Inside a cell the values are the bilinear interpolant of
// its corners, and a line is followed along that surface in eight straight pieces, so contours
// come out curved. Saddles, corners that lie on the level and odd crossing counts are handled.
// Points are fractions of the plot square: (0, 0) at the axes' origin, (1, 1) at the far corner.
#include <cstdint>
#include <functional>

namespace pm {

// Receives each straight piece, from (fx1, fy1) to (fx2, fy2).
using tcontoursink = std::function<void(long double fx1, long double fy1, long double fx2, long double fy2)>;

// A grid read as Z(i, j) = waarden[i * stride + j], i and j from 1 to n (index 0 unused).
struct tcontourrooster {
    const long double* waarden = nullptr;
    std::int32_t stride = 0;
    std::int32_t n = 0;
    long double z(std::int32_t i, std::int32_t j) const { return waarden[i * stride + j]; }
};

// True when c lies strictly between a and b, in either order.
bool ligttussen(long double c, long double a, long double b);

// Traces level c over the grid, h the cell size in plot-square fractions (1/(n - 1) for a grid
// that fills the square).
void tekencontour(const tcontourrooster& rooster, long double c, long double h, const tcontoursink& sink);

// One cell: corners f00 at (x0, y0), f10 to its right, f01 above it, f11 diagonally.
void contourcel(long double f00, long double f10, long double f01, long double f11, long double x0, long double y0,
                long double c, long double h, const tcontoursink& sink);

} // namespace pm
