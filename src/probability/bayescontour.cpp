/*
 * Draws one level line of a square grid of values as short segments handed to a sink. tekencontour
 * marks the values above and below the level and passes over cells that lie wholly on one side.
 * contourcel decides from the crossed edges which pieces a remaining cell needs, and the two
 * stepping functions trace each piece through the cell's bilinear surface, seen from a suitable
 * corner.
 */
#include "probability/bayescontour.h"

#include <cmath>
#include <vector>

namespace pm {

namespace {

// A cell seen from one of its corners: local (u, v) from 0 to 1, the origin (C, D), signed
// extents A and B, corner values E (origin), F (u = 1), H (v = 1), G (1, 1) and the level I.
struct tframe {
    // Filled by position in contourcel, with H before G; changing the order here would silently
    // swap corner values there.
    long double C, D, A, B, E, F, H, G, I;
};

// Draws the chain through the points that have a position; a point that has none (a zero
// divisor) is passed over, so the chain joins its neighbours.
class tketting {
public:
    explicit tketting(const tcontoursink& sink) : sink_(sink) {}
    void punt(long double fx, long double fy)
    {
        // A zero divisor shows up as an infinity or a NaN. The previous point is left alone, so
        // the next valid one connects to it.
        if (!std::isfinite(fx) || !std::isfinite(fy))
            return;
        if (heeftvorige_)
            sink_(vx_, vy_, fx, fy);
        vx_ = fx;
        vy_ = fy;
        heeftvorige_ = true;
    }

private:
    // Held by reference, so the sink must outlive the chain.
    const tcontoursink& sink_;
    long double vx_ = 0, vy_ = 0;
    bool heeftvorige_ = false;
};

// Steps u from 0 to J and solves v.
void contourlangsx(const tframe& f, long double J, const tcontoursink& sink)
{
    tketting k(sink);
    const long double d = f.E - f.F - f.H + f.G;
    k.punt(f.C, f.D + f.B * ((f.I - f.E) / (f.H - f.E)));
    // Eight equal steps whatever J is: 1 spans the cell, a smaller J ends the chain where the
    // curve leaves through a side edge.
    for (int s = 1; s <= 8; ++s) {
        const long double u = s * J / 8;
        const long double v = (f.I - f.E - (f.F - f.E) * u) / (d * u + (f.H - f.E));
        k.punt(f.C + f.A * u, f.D + f.B * v);
    }
}

// Steps v from 0 to J and solves u.
void contourlangsy(const tframe& f, long double J, const tcontoursink& sink)
{
    tketting k(sink);
    const long double d = f.E - f.F - f.H + f.G;
    k.punt(f.C + f.A * ((f.I - f.E) / (f.F - f.E)), f.D);
    for (int s = 1; s <= 8; ++s) {
        const long double v = s * J / 8;
        const long double u = (f.I - f.E - (f.H - f.E) * v) / (d * v + (f.F - f.E));
        k.punt(f.C + f.A * u, f.D + f.B * v);
    }
}

} // namespace

// Strict on both sides: a level equal to a corner is no crossing, and equal corners never have
// one. A crossed edge therefore has a nonzero difference to divide by.
bool ligttussen(long double c, long double a, long double b)
{
    return (a < c && c < b) || (b < c && c < a);
}

void contourcel(long double f00, long double f10, long double f01, long double f11, long double x0, long double y0,
                long double c, long double h, const tcontoursink& sink)
{
    if (std::fabs(f00) + std::fabs(f10) + std::fabs(f01) + std::fabs(f11) > 1e9L)
        return;
    // The same cell mirrored so that each corner in turn is the origin. In rechtsonder u runs
    // leftwards, so u = 0.25 lies at x0 + 0.75h.
    const tframe linksonder{x0, y0, h, h, f00, f10, f01, f11, c};
    const tframe rechtsonder{x0 + h, y0, -h, h, f10, f00, f11, f01, c};
    const tframe linksboven{x0, y0 + h, h, -h, f01, f11, f00, f10, c};
    const tframe rechtsboven{x0 + h, y0 + h, -h, -h, f11, f01, f10, f00, c};

    const bool onder = ligttussen(c, f00, f10);
    const bool links = ligttussen(c, f00, f01);
    const bool rechts = ligttussen(c, f10, f11);
    const bool boven = ligttussen(c, f01, f11);
    const auto alleen = [&](bool a, bool b) { return (onder + links + rechts + boven) == 2 && a && b; };
    bool onderrechts = alleen(onder, rechts);
    bool linksboven_ = alleen(links, boven);
    const bool onderboven = alleen(onder, boven);
    bool linksonder_ = alleen(links, onder);
    bool bovenrechts = alleen(boven, rechts);
    const bool linksrechts = alleen(links, rechts);
    bool S1 = false, S2 = false;

    const int gekruist = onder + links + rechts + boven;
    // Four crossings mean two separate pieces, and the edges alone do not tell which corners they
    // cut off. a and b average the crossings on opposite edges and fc estimates the height there.
    // With f00 and f11 at 0, f10 and f01 at 3 and level 1, fc is 1.5, so S2 holds and the two low
    // corners are cut off.
    if (gekruist == 4) {
        const long double a = ((c - f00) / (f10 - f00) + (c - f01) / (f11 - f01)) / 2;
        const long double b = ((c - f00) / (f01 - f00) + (c - f10) / (f11 - f10)) / 2;
        const long double fc = f00 - a * b * (f00 - f10 + f11 - f01);
        const long double t = (std::fabs(c) + 1) * 1e-9L;
        // The level runs through the middle itself, where the two pieces meet, so a cross of
        // straight lines is drawn. The tolerance grows with the level.
        if (std::fabs(fc - c) < t) {
            sink(x0, y0 + b * h, x0 + h, y0 + b * h);
            sink(x0 + a * h, y0, x0 + a * h, y0 + h);
            return;
        }
        S1 = ligttussen(c, f01, fc);
        // An odd count means a corner lies exactly on the level, which removes the crossings of
        // its two edges. The chain then runs from the crossed edge across the full cell.
        S2 = ligttussen(c, f00, fc);
    } else if (gekruist % 2 == 1) {
        if (onder)
            contourlangsy(linksonder, 1, sink);
        if (boven)
            contourlangsy(rechtsboven, 1, sink);
        if (links)
            contourlangsx(linksonder, 1, sink);
        if (rechts)
            contourlangsx(rechtsonder, 1, sink);
    }

    // An edge lying on the level is not a crossing for ligttussen, so it is drawn directly.
    if (c == f00 && c == f10)
        sink(x0, y0, x0 + h, y0);
    if (c == f10 && c == f11)
        sink(x0 + h, y0, x0 + h, y0 + h);
    if (c == f11 && c == f01)
        sink(x0, y0 + h, x0 + h, y0 + h);
    if (c == f00 && c == f01)
        sink(x0, y0, x0, y0 + h);
    if (c == f00 && c == f11 && ligttussen(c, f01, f10))
        bovenrechts = true;
    if (c == f10 && c == f01 && ligttussen(c, f00, f11))
        linksonder_ = true;

    // Each piece starts on the edge of its pair whose corners differ more.
    if (onderboven) {
        if (std::fabs(f00 - f10) > std::fabs(f01 - f11))
            contourlangsy(linksonder, 1, sink);
        else
            contourlangsy(linksboven, 1, sink);
    }
    if (linksonder_ || S2) {
        // Starting from the larger difference keeps the first divisor away from zero. With f00 0,
        // f10 2, f01 4 and level 1, v steps from 0 to J = 0.25, taking the chain from halfway
        // along the bottom edge to a quarter up the left one.
        if (std::fabs(f01 - f00) > std::fabs(f10 - f00))
            contourlangsy(linksonder, (c - f00) / (f01 - f00), sink);
        else
            contourlangsx(linksonder, (c - f00) / (f10 - f00), sink);
    }
    if (onderrechts || S1) {
        if (std::fabs(f11 - f10) > std::fabs(f00 - f10))
            contourlangsy(rechtsonder, (c - f10) / (f11 - f10), sink);
        else
            contourlangsx(rechtsonder, (c - f10) / (f00 - f10), sink);
    }
    if (bovenrechts || S2) {
        if (std::fabs(f10 - f11) > std::fabs(f01 - f11))
            contourlangsy(rechtsboven, (c - f11) / (f10 - f11), sink);
        else
            contourlangsx(rechtsboven, (c - f11) / (f01 - f11), sink);
    }
    if (linksboven_ || S1) {
        if (std::fabs(f00 - f01) > std::fabs(f11 - f01))
            contourlangsy(linksboven, (c - f01) / (f00 - f01), sink);
        else
            contourlangsx(linksboven, (c - f01) / (f11 - f01), sink);
    }
    if (linksrechts) {
        if (std::fabs(f00 - f01) > std::fabs(f10 - f11))
            contourlangsx(linksonder, 1, sink);
        else
            contourlangsx(rechtsonder, 1, sink);
    }
}

void tekencontour(const tcontourrooster& r, long double c, long double h, const tcontoursink& sink)
{
    const std::int32_t n = r.n;
    if (n < 2)
        return;
    // The marks, one byte each: above and below the level; a value on it is neither.
    thread_local std::vector<std::uint8_t> boven, onder;
    // The buffers keep their memory between calls on a thread, so they are cleared and sized here.
    // A sink must not call tekencontour itself: that would overwrite the marks while this loop
    // still reads them.
    boven.assign(static_cast<std::size_t>(n) * n, 0);
    onder.assign(static_cast<std::size_t>(n) * n, 0);
    // Grid indices start at 1 and j runs fastest: with n = 3, point (2, 3) is at 5.
    const auto plek = [n](std::int32_t i, std::int32_t j) { return static_cast<std::size_t>(i - 1) * n + (j - 1); };
    for (std::int32_t i = 1; i <= n; ++i)
        for (std::int32_t j = 1; j <= n; ++j) {
            boven[plek(i, j)] = c < r.z(i, j);
            onder[plek(i, j)] = c > r.z(i, j);
        }
    for (std::int32_t i = 1; i < n; ++i)
        for (std::int32_t j = 1; j < n; ++j) {
            const std::size_t a = plek(i, j), b = plek(i + 1, j), d = plek(i, j + 1), e = plek(i + 1, j + 1);
            // A corner on the level has neither mark, so its cell is not skipped and the special
            // cases in contourcel get to see it.
            if ((boven[a] && boven[b] && boven[d] && boven[e]) || (onder[a] && onder[b] && onder[d] && onder[e]))
                continue;
            contourcel(r.z(i, j), r.z(i + 1, j), r.z(i, j + 1), r.z(i + 1, j + 1), (i - 1) * h, (j - 1) * h, c, h,
                       sink);
        }
}

} // namespace pm
