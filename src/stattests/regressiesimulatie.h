#pragma once
// The regression simulation of the regression-lines lesson: a model Y = β0 + β1·X + ε with
// ε ~ N(0, σ²) at a few fixed x positions; every step draws one y per position, fits the
// least-squares line and keeps it. The stepping (Begin, Stop, the three speeds and the pause
// buttons) is a small state machine that the window's timer and buttons drive; each transition
// says whether a step must be taken now, so tests drive it without a timer.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace pm {

// One fitted line of one simulated sample. A new line has all numbers 0.
struct tlijn {
    long double b0 = 0, b1 = 0, r = 0, s = 0, sb0 = 0, sb1 = 0;
    std::vector<long double> y; // one per x position, in their order

    // Fits the line through (x_i, y_i). Fewer than two positions (or no spread) leave the
    // numbers as they are; exactly two leave s and the standard errors 0.
    void bereken(const std::vector<long double>& x);
};

// The picture's coordinates: x from xmin to xmax, the y interval centred on 0.5 so that one
// unit has the same length on both axes (dpix, dpiy: logical pixels per inch).
struct tsimschaal {
    long double xmin = -2.5L, xmax = 3.5L, ymin = 0, ymax = 0;
    std::int32_t breedte = 0, hoogte = 0;
    long double sx = 0, sy = 0, ox = 0, oy = 0;

    static tsimschaal maak(std::int32_t breedte, std::int32_t hoogte, long double dpix, long double dpiy);
    bool geldig() const { return breedte > 0 && hoogte > 0; }
    std::int32_t pixelx(long double x) const;
    std::int32_t pixely(long double y) const;
    long double datax(std::int32_t px) const { return px / sx + xmin; }
};

struct tsimmodel {
    long double beta0 = 0.3L, beta1 = 0.6L, sigma = 0.2L;
    // σ takes a value only when it is positive; false when refused.
    bool zetsigma(long double v);
};

enum class tsnelheid : std::int32_t { stap = 0, normaal = 1, snel = 2 };
// 0 running freely, 1 waiting for "Next", 2 interrupted.
enum class tpauze : std::int32_t { vrij = 0, wachtvolgende = 1, onderbroken = 2 };

// The run transitions of core's simulations (simstand.h) on state of its own, for it differs on
// purpose: each transition says whether a step is due instead of calling hooks, and the window
// steps at once on Begin and on a speed change during a run, and pauses on its selected speed.
class tstapstand {
public:
    tsnelheid snelheid = tsnelheid::stap;
    bool loopt = false;
    tpauze pauze = tpauze::vrij;

    // Each returns whether one step is to be taken now.
    bool begin();
    void stop();
    bool kiessnelheid(tsnelheid s);
    bool pauzeknop();
    bool tik() const { return loopt && pauze == tpauze::vrij; }

    void zetwachttellen();
    bool timeraan() const;
    int interval() const;
    bool onderbreekaan() const;
    bool doorgaanaan() const;
    // The hint of the "Continue" button: "Next" while waiting for a step.
    QString doorgaanhint() const;

private:
    QString hint_ = QStringLiteral("Continue");
};

// The lines, the positions and the table's row count of the simulation page.
class tregressiesimulatie {
public:
    tregressiesimulatie();

    tsimmodel model;
    std::vector<long double> xposities;
    std::vector<std::unique_ptr<tlijn>> lijnen;
    tstapstand stand;
    std::int32_t rijen = 200; // of the table, the header row included

    void resetposities();
    // One step apart from its drawing: a new line from the model at the positions, fitted and
    // kept; the table grows when the lines come near its end.
    const tlijn& stap();
    void wis();
};

// "%.4f" of a table cell of the fitted lines (row 0 the headers); the header's subscript apart.
struct tsimcel {
    QString tekst, onder;
};
tsimcel geefcel1(const tregressiesimulatie& sim, int kolom, int rij);

// "y = b0 + b1 x" of a line.
QString lijnvergelijking(const tlijn& l);

} // namespace pm
