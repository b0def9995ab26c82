#pragma once
// The normal-model page of the Bayes window: prior, likelihood and posterior of (mu, sigma) on a
// 150 x 150 grid with their contour lines, the exact marginals below them, and one step of the
// construction of a marginal from the grid. mu runs from 32 to 42; the vertical axis is sigma
// (0 to 10) or ln sigma (-1 to 4).
#include <QFont>
#include <QPoint>
#include <array>
#include <cstdint>

#include "core/assen.h"
#include "core/tekstmaat.h"
#include "maths/verdeling.h"

class QPainter;

namespace pm {

struct tnormaalmodel {
    long double xgem = 38, S = 4; // sample mean and standard deviation
    std::int32_t n = 6;
    bool informatief = false;                                 // the informative prior in place of 1/sigma
    long double m = 40, s = 6;                                // prior mean and standard deviation
    std::int32_t k = 6;                                       // prior sample size
    bool logas = false;                                       // ln sigma on the vertical axis
    bool prior = false, likelihood = false, posterior = true; // the contour families shown
};

constexpr long double normaalmumin = 32, normaalmumax = 42;
long double normaalvmin(bool logas);
long double normaalvmax(bool logas);

// The five arrays, indexed [0..150][0..150]; the grids use 1..150.
struct tnormaalrasters {
    using rooster = std::array<std::array<long double, 151>, 151>;
    rooster prior{}, likelihood{}, posterior{}, cumsigma{}, cummu{};
};

struct trasterbereik {
    long double laag = 0, hoog = 0;
};

// The value of a grid at (mu, v); soort 1 prior, 2 likelihood, 3 posterior. Unnormalised.
long double normaalwaarde(std::int32_t soort, const tnormaalmodel& in, long double mu, long double v);
// Fills the grid and gives its smallest and largest value (limited to -1e10 and 1e10).
trasterbereik berekendichtheden(std::int32_t soort, const tnormaalmodel& in, tnormaalrasters::rooster& grid);
// The four levels lo + r (hi - lo) / 5, r = 1..4, without those of magnitude 1e100 or more.
std::int32_t contourniveaus(trasterbereik b, std::array<long double, 4>& niveaus);
// The running sums of the posterior and their normalisation; returns the total.
long double vulcumulatief(const tnormaalmodel& in, tnormaalrasters& r, tverdeling& student);

// The marginal densities: of mu (t with nu degrees of freedom, centre and S), and of sigma (or of
// ln sigma on the log axis) with nu (n - 1) S^2 / sigma^2 chi-square.
long double mudichtheid(long double mu, std::int32_t nu, long double centrum, long double S);
long double sigmadichtheid(long double x, std::int32_t nu, long double S, bool logas);

// What the last drawing placed: the plot rectangle, the transform and its inverse, the handles
// and the two marginal plots.
struct tnormaalbeeld {
    std::int32_t th = 0;
    std::int32_t xleft = 0, xright = 0, ytop = 0, ybottom = 0;
    long double vmin = 0, vmax = 10;
    long double ax = 0, bx = 0, ay = 0, by = 0;
    long double inversx = 0, inversy = 0;          // mu = X / ax + inversx, v = Y / ay + inversy
    QPoint handvat1{-10, -10}, handvat2{-10, -10}; // data and prior handle; hidden at (-10, -10)
    std::int32_t y2top = 0, y2 = 0, y3top = 0, y3 = 0;
    long double y2max = 0, y3max = 1;
    bool marginalen = false;    // the two curves were drawn
    long double totaal = 0;     // the posterior's sum over the grid
    std::int32_t contouren = 0; // levels traced
    bool binnenplot(int x, int y) const { return xleft < x && x < xright && ytop < y && y < ybottom; }
    long double mu(int x) const { return x / ax + inversx; }
    long double v(int y) const { return y / ay + inversy; }
};

// Draws the page on a white picture of W x H (steps 2 to 10; the grids and sums are filled).
tnormaalbeeld tekennormaal(QPainter& p, std::int32_t W, std::int32_t H, std::int32_t th, const tnormaalmodel& in,
                           tnormaalrasters& r, t_assen& assen, t_assen& assen2, t_assen& assen3, tverdeling& student,
                           const QFont& font, const ttekstmaat& maat);

// The marginal curves, in the axis pair's plot; nothing with the informative prior.
void tekentverdeling(QPainter& p, const t_assen& assen, std::int32_t nu, long double centrum, long double S,
                     const QColor& kleur, bool informatief);
void TEKENCHIKWADRAAT(QPainter& p, const t_assen& assen, std::int32_t nu, long double S, const QColor& kleur,
                      bool informatief, bool logas);

// Construction step k (1..148) drawn over the page: the band of row or column k + 1 and the bars
// of the mass of rows or columns 1..k under the marginal of mu (mu true) or of sigma.
void tekennormaalextra(QPainter& p, const tnormaalbeeld& b, const tnormaalrasters& r, std::int32_t k, bool mu);

} // namespace pm
