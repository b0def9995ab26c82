#pragma once
// The geometry of the regression plot, apart from painting: axis ranges and the plot grid,
// pixel scales, curve samples, the confidence and prediction bands, the residual plot's values,
// the best-line exercise and the point-label hit test. The window paints what these compute.
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace pm {

class t_assen;
class tregression;
class tsetup;
class tvariabele;
class RandomGenerator;

struct tbereik {
    long double minimum = 0;
    long double maximum = 0;
};
// The axis range around the data: a tenth of the range on either side, or 1 when the range is
// below 1e-10.
tbereik plotbereik(long double minimum, long double maximum);

// The plot grid: margins by the label height h, the vertical axis' label width and the title;
// one plot, or one per subgroup.
void regressieindeling(t_assen& a, int breedte, int hoogte, int h, int labelbreedte, int titelhoogte, int groepen,
                       bool perplot, bool gesplitst);

// pixel = s·value + o from minimum m at pixel p1 to maximum M at pixel p2, to the nearest
// integer (halves to even). A value off every scale is a FloatError.
struct tpixelschaal {
    long double s = 0;
    long double o = 0;
    std::int32_t pixel(long double v) const;
};
tpixelschaal pixelschaal(long double m, long double M, std::int32_t p1, std::int32_t p2);

// The curve of the model over [xmin, xmax] in data units: two ends for the linear model, 101
// samples for the others; a sample that cannot be drawn (an overflowed exponential, x <= 0 for
// the power model) is empty and breaks the curve.
std::vector<std::optional<QPointF>> krommepunten(const tregression& r, std::int32_t model, long double xmin,
                                                 long double xmax);

// The bands' level from its text: false when it is no number, or p <= 0 or p >= 1.
bool bandniveau(const QString& tekst, long double& p);
// One sample of the bands: the curve and the four band lines, in data units; around zero the
// lines are for the residual y - ŷ and the middle is 0.
struct tband {
    long double x = 0, midden = 0, confonder = 0, confboven = 0, predonder = 0, predboven = 0;
};
// The 101 samples of the bands at level p (power: only x > 0, the others are empty). None when
// the model has no degrees of freedom left. An overflow is a FloatError.
std::vector<std::optional<tband>> banden(const tregression& r, std::int32_t model, long double p, long double xmin,
                                         long double xmax, bool rondnul);
std::optional<tband> bandbij(const tregression& r, std::int32_t model, long double t, long double x, bool rondnul);
// The t quantile of the bands, taken positive; 0 when the model has no degrees of freedom.
long double bandquantiel(const tregression& r, std::int32_t model, long double p);

// The residual plot: the residual of every selected case with valid x and y under the model
// (from its subgroup's record with a split), by case index, ongedefinieerd where there is none;
// M the largest absolute residual (1 when 0); the axis ranges.
struct tresiduuitvoer {
    bool ok = false;
    std::vector<long double> residuen;
    long double M = 1;
    tbereik x, y;
};
tresiduuitvoer maakresidu_uitvoer(const tsetup& set, const tvariabele& xv, const tvariabele& yv, std::int32_t model,
                                  const tregression& totaal, const std::vector<std::unique_ptr<tregression>>& groepen,
                                  long double xminimum, long double xmaximum);

// The best-line exercise: the student's line y = zoekhelling·x + zoekconstante turns about the
// point above the mean of x and meets the least-squares line with both bars at their reference
// positions.
struct tzoeklijn {
    bool ok = false; // false while the linear model is unavailable: only the points are drawn
    long double besthelling = 0, centrumy = 0, stapconstante = 0, staphelling = 0;
    std::int32_t refconstante = 50, refhelling = 50;
    std::int32_t helling = 50, constante = 50; // the two scroll bars (0..100)
    long double zoekhelling = 0, zoekconstante = 0;
    long double gemx = 0;
};
void preparelijn(tzoeklijn& z, const tregression& totaal, int breedte, int hoogte, RandomGenerator& toeval);
void bepaalzoeklijn(tzoeklijn& z);
// The residual's square beside the point: its vertical side joins the point to the line, to the
// left of the point for a rising line.
QRect kwadraat(QPoint punt, long double e, const tpixelschaal& sx, const tpixelschaal& sy, long double helling);

// The drawn point nearest to (x, y) in |dx| + |dy|, the first on ties; -1 when none is nearer
// than 40. Points at (-1, -1) were not drawn.
int dichtstepunt(const std::vector<QPoint>& posities, int x, int y);

} // namespace pm
