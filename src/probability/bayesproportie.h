#pragma once
// The proportion page of the Bayes window: a beta prior, X successes and n - X failures, and
// the beta posterior, drawn as densities over 0 … 1 with their means and the observed
// proportion, the likelihood on request.
#include <QFont>
#include <QPoint>
#include <QString>
#include <cstdint>

#include "core/assen.h"
#include "core/tekstmaat.h"
#include "maths/verdeling.h"

class QPainter;

namespace pm {

struct tproportieinvoer {
    long double a = 3, b = 5, X = 4, f = 2; // f = n - X
    bool likelihood = false;
};

struct tproportiebeeld {
    std::int32_t breedte = 0, hoogte = 0, th = 0;
    std::int32_t legendax = 0; // x0 of the legend
    QString label29, label30, label34;
    // Without a drawable prior only the legend, the labels and the line below.
    bool grafiek = false;
    QString melding;
    QPoint meldingplek;
    long double ymax = 0;
    long double likelihoodmax = 0; // the vertical maximum the likelihood is drawn to
    std::int32_t y1 = 0;           // the tick at density 1
    std::int32_t xprior = 0, xposterior = 0, xdata = 0;
    long double pixelsperwaarde = 0, nulpixel = 0;
};

// Sets the three beta items and the axes of assen (which the discrete page reads too).
tproportiebeeld proportieindeling(const tproportieinvoer& in, std::int32_t breedte, std::int32_t hoogte, t_assen& assen,
                                  tverdeling& priorbeta, tverdeling& likelihoodbeta, tverdeling& posteriorbeta,
                                  const QFont& font, const ttekstmaat& maat);
// Draws what the layout placed; the sliders come after it.
void tekenproportiebeeld(QPainter& p, const tproportiebeeld& b, const tproportieinvoer& in, t_assen& assen,
                         const tverdeling& priorbeta, const tverdeling& likelihoodbeta, const tverdeling& posteriorbeta,
                         const QFont& font, const ttekstmaat& maat);

} // namespace pm
