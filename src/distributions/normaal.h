#pragma once
// The normal page as plain functions: the solving of the sought quantity from the typed ones,
// the chart's scales and layout, the coloured areas, the handles and what a drag writes.
#include <QPolygonF>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/tcolor.h"

namespace pm {

// A probability field as the page reads it: its text, its value and the decimals it shows.
struct tkansveld {
    QString tekst;
    long double waarde = 0;
    int decimalen = 4;
};

struct tnormaalinvoer {
    bool tweegrenzen = false;
    std::int32_t gezocht = 0;       // 0 bound or probability, 1 mu, 2 sigma
    std::int32_t veranderd = 0;     // 0 a bound, 1 a probability, 2 mu, 3 sigma
    std::int32_t gewijzigdveld = 0; // 1 the upper field, 2 the lower one
    bool complement = false;
    QString grens1, grens2, mu, sigma;
    tkansveld kans1, kans2; // left or tails; right or middle
};

// A write into a probability field: the value and the decimals shown.
struct tkansschrijf {
    bool schrijven = false;
    long double waarde = 0;
    int decimalen = 4;
};

struct tnormaaluitkomst {
    std::int32_t berekening = 0;
    bool gelukt = false;
    QString fout;
    bool piep = false;
    // Texts for the edits; empty where nothing is written.
    QString grens1, grens2, mu, sigma;
    tkansschrijf kans1, kans2;
    long double a = 0, b = 0; // the bounds of a successful computation
};

// Standard normal distribution function and its use for the tails outside [a, b].
long double normaalPhi(long double z);

tnormaaluitkomst normaalberekenen(const tnormaalinvoer& in);

// ---- Chart ----

struct tnormaalschaal {
    long double xmin = -4, xmax = 4, xstap = 1;
    int xdecimalen = 0;
    long double ymax = 0.5L, ystap = 0.1L;
};
// Decimals of the x labels for a sigma.
int normaaldecimalen(long double sigma);
tnormaalschaal normaalschaal(long double mu, long double sigma);

// The plot rectangle in pixels; the x axis lies on the bottom edge.
struct tnormaalvlak {
    int links = 0, boven = 10, rechts = 0, onder = 0;
    int px(long double x, const tnormaalschaal& s) const;
    int py(long double y, const tnormaalschaal& s) const;
    long double waarde(int x, const tnormaalschaal& s) const;
};
tnormaalvlak normaalindeling(int breedte, int hoogte, int regelhoogte, int labelbreedte, int breedte10000, bool zas,
                             bool boxplot);

// Labels of the z axis: k with their pixel, those inside the axis and clear of its title.
struct tzlabel {
    int k;
    int x;
};
std::vector<tzlabel> normaalzlabels(const tnormaalschaal& s, const tnormaalvlak& v, long double mu, long double sigma,
                                    int titelbreedte);

// The top of a bound line; the axis itself when the bound lies more than 50 sigma away.
int normaalgrenstop(const tnormaalschaal& s, const tnormaalvlak& v, long double mu, long double sigma,
                    long double grens);

// The coloured regions under the curve, between the axis, the curve and the bound lines.
struct tnormaalgebied {
    QPolygonF vorm;
    TColor kleur;
};
std::vector<tnormaalgebied> normaalgebieden(const tnormaalschaal& s, const tnormaalvlak& v, long double mu,
                                            long double sigma, bool tweegrenzen, long double a, long double b);

// The box plot's five x values: the quantiles 0.0047, 0.25, 0.5, 0.75 and 0.9953.
struct tnormaalbox {
    long double onder, q1, mediaan, q3, boven;
};
tnormaalbox normaalbox(long double mu, long double sigma);

// Handle pixels of the last drawing.
struct tnormaalgrepen {
    int mux = 0, asy = 0, sigmalinks = 0, sigmarechts = 0, grens1 = 0, grens2 = 0;
    bool tweegrenzen = false;
    bool getekend = false;
};
// What a press at (x, y) takes hold of: 0 nothing, 1 mu, 2 the (left) bound, 3 the right bound,
// 4 sigma at mu - sigma, 5 sigma at mu + sigma.
std::int32_t normaalraak(const tnormaalgrepen& g, int x, int y, std::int32_t gezocht);
// Whether a drag of this kind may go on at x (a sigma handle keeps 11 pixels from mu's).
bool normaalmagslepen(const tnormaalgrepen& g, std::int32_t sleepsoort, int x);
// The text a drag writes: the value under x, or for sigma its distance to mu, with "%.4f".
QString normaalsleeptekst(const tnormaalschaal& s, const tnormaalvlak& v, std::int32_t sleepsoort, int x,
                          long double mu);

} // namespace pm
