#pragma once
// The geometry of the sampling-distribution band and the test page of the sampling window, as
// plain functions of the band sizes, the text measures and the state (see samplingbanden.h for
// the band frames and the transform x = round(value * schaal + offset)). The window paints what
// these return.
#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/assen.h"
#include "core/formuletekst.h"
#include "core/tekstmaat.h"
#include "maths/verdeling.h"
#include "sampling/samplingbanden.h"
#include "sampling/varssampling.h"

namespace pm {

// The band draws on the population's scale: Zoom off and Mean, Median, Minimum, Maximum or
// Skewness (also for Proportions, where the statistic list is hidden).
bool oppopulatieschaal(bool zoom, std::int32_t kental);

// The caption of the statistics of the distribution.
QString zettitel(bool proporties, bool proportiegroen, const QString& kental);

// What the sampling-distribution band is drawn from.
struct tverdelingsvraag {
    std::int32_t soort = 0;
    bool zoom = false;
    std::int32_t kental = 0;
    bool proportiegroen = false;
    std::int32_t steekproefomvang = 0;
    long double laagste = 0, hoogste = 0; // lowest and highest plotted value of the run
    bool uitkomsten = false;              // the outcome list is not empty
    std::int32_t klassen = 0;             // of the last own-scale axis, kept without outcomes
    long double klassebreedte = 0;
};

// The band's axis (tekenyas or tekenyas2 by the rule above, title "Sampling Distribution"),
// with its value at pixel 0.
tbandindeling verdelingsas(const tbandmaat& m, const tverdelingsvraag& v, const t_assen& populatie, t_assen& assen,
                           const ttekstmaat& maat, const QFont& font);

// The top of the count axis and its line, ticks and five labels.
struct ttelas {
    std::int32_t top = 25;
    std::vector<tlijnstuk> lijnen;
    std::vector<tbandtekst> labels;
};
ttelas telas(std::int32_t hoogstetelling, const tbandindeling& band, const ttekstmaat& maat, const QFont& font);

// Counts the visible outcomes with a value in [minimum, maximum] in class trunc((value - minimum) / d),
// klassen + 1 counters.
std::vector<std::int32_t> telverdeling(const std::vector<std::unique_ptr<tuitkomst>>& uitkomsten, long double minimum,
                                       long double maximum, long double d, std::int32_t klassen);

// The range of the own-scale bars from the summary's lowest and highest value. All values equal
// give width 1 from round(v - 5) (0 at least) up 10, or up to the limit L0 (1000 for Variance,
// else 40) when that lies above the value.
struct teigenschaal {
    long double minimum = 0, maximum = 0, klassebreedte = 1;
    std::int32_t klassen = 0;
    long double eerste = 0, stap = 1; // the round ticks
};
teigenschaal eigenschaal(long double smin, long double smax, bool variantie);

// tekenhistogramsamples: the axis, the classes and the bars.
struct tverdelingsstaven {
    tbandindeling band; // the axis as finally drawn
    std::int32_t klassen = 0;
    long double klassebreedte = 0;
    long double pw = 0, L = 0;
    std::int32_t gap = 0;
    std::int32_t groepering = 1; // g of the Proportions bars
    std::vector<std::int32_t> tellingen;
    ttelas as;
    std::vector<QRect> staven; // blue
    bool leeg = true;          // no outcome counted by the summary: no bars, no curve
};
tverdelingsstaven tekenhistogramsamples(const tbandmaat& m, const tverdelingsvraag& v, const t_assen& populatie,
                                        t_assen& assen, const tuitkomst* kentallen, std::int32_t aantal,
                                        const std::vector<std::unique_ptr<tuitkomst>>& uitkomsten,
                                        const ttekstmaat& maat, const QFont& font);

// The normal approximation over the bars: sets the vertical maximum to the count axis' top and
// the pair's scale factor to class width x number of values. False when it is not drawn.
bool normaalbenadering(const tverdelingsstaven& s, const tuitkomst* kentallen, std::int32_t aantal, t_assen& assen);

// The upper slider at 80 % and the lower at 20 % of the axis, when they are not placed yet.
void plaatsschuiven(t_schuif& boven, t_schuif& onder, long double minimum, long double maximum);

// Which slider a press at x grabs: the lower within 5 pixels, else the upper, else none.
t_schuif* grijpschuif(std::int32_t x, t_schuif& onder, t_schuif& boven);

// The statistics labels of a summary, or ".." everywhere without one.
struct tverdelingslabels {
    QString aantal, gemiddelde, sd, variantie, scheefheid, iqr, minimum, maximum, mediaan;
};
tverdelingslabels verdelingslabels(const tuitkomst* kentallen, std::int32_t aantal);

// --- The test page ---

// Label78: the test distribution's name and, on the next line, its parameters.
QString toetsverdelingtekst(const tverdeling& v);

struct ttoetsvraag {
    bool proporties = false;
    std::int32_t n = 0;
    long double p0 = 0.5L;
    std::int32_t laagstegroen = 0, hoogstegroen = 0;
};

// tekenhistogramtest: density bars on the scale of the test density (vmax its highest density).
// For Proportions the classes are counts of green in z units; counting runs up to the z of the
// highest count + 0.5, so that count has its class.
struct ttoetsstaven {
    std::int32_t klassen = 0;
    long double d = 0, pw = 0, L = 0, f = 1, k = 0;
    long double zlo = 0, zhi = 0, telgrens = 0; // Proportions: the counted range is (zlo, telgrens)
    std::int32_t groepering = 1;
    std::vector<std::int32_t> tellingen;
    std::vector<QRect> staven; // blue
};
ttoetsstaven tekenhistogramtest(const tbandindeling& band, const ttoetsvraag& v, long double vmax,
                                const std::vector<std::unique_ptr<tuitkomst>>& uitkomsten);

// The statistics labels of the test.
using ttoetslabels = tverdelingslabels;

// The formula panels: their captions (through tekenformule), lines (fraction bars, the square
// root of the proportion panel) and the place of the spin edit, from the panel font (10 pt bold)
// and the measures given. einden holds the x where the named texts end (x1, x2, ...).
struct tformulepaneel {
    std::vector<tformulebeeld> formules;
    std::vector<tlijnstuk> lijnen;
    std::vector<QPoint> spinedits; // left, top of each spin edit
    std::vector<std::int32_t> einden;
};
tformulepaneel tekenpaintbox10(const QFont& font, const ttekstmaat& maat, long double zmu0, std::int32_t n);
tformulepaneel tekenpaintbox6(const QFont& font, const ttekstmaat& maat, long double tmu0, std::int32_t n);
tformulepaneel tekenPaintBox7(const QFont& font, const ttekstmaat& maat, std::int32_t n);
tformulepaneel tekenpaintbox8(const QFont& font, const ttekstmaat& maat, long double p0, std::int32_t n,
                              std::int32_t kolombreedte);

} // namespace pm
