#pragma once
// The computations of the power-of-the-binomial-test window: the counts shown, the largest
// probability, the region text, the power and the geometry of the bar chart and the power
// curve. The critical region is the hypothesis window's (binkritiekgebied in hypothese.h).
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

#include "distributions/hypothese.h"

namespace pm {

struct tkbereik {
    std::int32_t kleinstek = 0, grootstek = 0;
};
// The counts the bar chart shows: all for n <= 20, else the ±4 s ranges of p0, p1 and, on both
// sides, of the mirror 2 p0 - p1.
tkbereik bepaalgrenzen(int zijde, std::int32_t n, long double p0, long double p1);
// The largest point probability near the means of the same probabilities.
long double maximumbepalen(int zijde, std::int32_t n, long double p0, long double p1);
// The top of the bar chart's vertical axis: schaalbereik with 4 decimals over 0 .. 1.2 maximum.
long double machtastop(long double maximum);

// "k<=L or k>=R", a part left out where the region has none.
QString gebiedtekst(tkritiekgebied g, std::int32_t n);

// The probability that the test rejects under p; with invbeta, 1 minus that.
long double onderscheidingsvermogen(std::int32_t n, tkritiekgebied g, long double p, bool invbeta);

// The power chart's horizontal range, (kleinstek - 0.5) / n .. (grootstek + 0.5) / n, and the
// part of it the curve covers, kept within 0 .. 1.
struct tkrommeas {
    long double minimum = 0, maximum = 1, pstart = 0, peind = 1;
};
tkrommeas krommeas(std::int32_t n, tkbereik r);

// The 101 p values of the curve, crowding near p0: p0 at index 50.
std::vector<long double> krommepunten(long double p0, long double pstart, long double peind);

// A pixel mapping: pixel = a v + b.
struct tafbeelding {
    long double a = 1, b = 0;
    long double pixel(long double v) const { return a * v + b; }
    long double waarde(long double x) const { return x * (1 / a) + (-b / a); }
};
inline tafbeelding afbeelding(int van, int tot, long double min, long double max)
{
    tafbeelding m;
    m.a = (tot - van) / (max - min);
    m.b = van - m.a * min;
    return m;
}

// The right end of the bar chart's axis: whole pixels per count when there are 3 or more.
int staafasrechts(std::int32_t kleinstek, std::int32_t grootstek, int links, int rechts);

// One count's bar pair in pixels; a bar that does not rise above the axis is not drawn.
struct tmachtstaaf {
    std::int32_t k = 0;
    bool ingebied = false;
    bool nulzichtbaar = false, altzichtbaar = false;
    QRect nul, alt; // from the bar's top down to the axis
};
std::vector<tmachtstaaf> machtstaven(std::int32_t n, long double p0, long double p1, tkbereik r, tkritiekgebied g,
                                     tafbeelding h, tafbeelding v, int links, int as);

// The ticks under the bar chart: every count for fewer than 20 counts or n up to 20, else by the
// label step.
std::vector<tbinstreep> machtstrepen(std::int32_t n, tkbereik r, tafbeelding h);

} // namespace pm
