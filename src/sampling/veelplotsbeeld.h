#pragma once
// The plot of the dancing scatter plots, drawn from the model into an off-screen picture: the
// header, the axes with their grid, the population line, the sample's dots, the remembered
// sample lines in grey and the current one in red. The window copies it onto its paint box.
#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/assen.h"
#include "sampling/veelplotsmodel.h"

namespace pm {

class tsetup;

// The check boxes and the sample-size edit as the drawing reads them.
struct tveelplotsopties {
    bool populatielijn = true; // "Regression line"
    bool geheugen = false;     // "Show memory"
    std::int32_t steekproefgrootte = 30;
};

// What the last drawing placed.
struct tveelplotsbeeld {
    QString banier; // the banner shown instead of a plot, empty when the plot was drawn
    tspreidingskader kader;
    tspreidingsafbeelding afbeelding;
    // The dots' centres, one per population place; the places outside the sample keep (-1, -1).
    std::vector<QPoint> dots;
    std::int32_t grijzelijnen = 0;
    bool rodelijn = false;
};

// Draws into beeld (which takes the size). Without a data set and without a pair the banners.
void tekenveelplots(QImage& beeld, QSize grootte, const tsetup* set, const tveelplotsmodel& m,
                    const tveelplotsopties& o, t_assen& assen, tveelplotsbeeld& uit);

} // namespace pm
