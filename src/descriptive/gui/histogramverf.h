#pragma once
// Paints the histogram view's picture as histtekening described it.
#include <QColor>

#include "descriptive/histogramtekening.h"

class QPainter;

namespace pm {

class tindeling;

// The painter's font is the picture's; the axes draw with it enlarged as the profile says.
void verfhistogram(QPainter& p, const thistplaatje& plaatje, const tindeling& indeling, const QColor& achtergrond);

} // namespace pm
