#pragma once
// The two interval sliders of the proportion and discrete pages of the Bayes window: where
// they and their texts stand, and picking and dragging them with the mouse.
#include <QColor>
#include <QFont>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "core/assen.h"
#include "core/tekstmaat.h"
#include "maths/verdeling.h"

class QPainter;

namespace pm {

struct tbayesdist;

struct tschuiftekst {
    QString tekst;
    QPoint plek; // top-left corner
    QColor kleur;
};

struct tschuifbeeld {
    std::int32_t x = 0;
    QRect voet;                          // the yellow foot below the axis
    QLine lijn;                          // dashed, from the axis up to the plot's top
    std::array<tschuiftekst, 3> teksten; // bound, prior, posterior
};

struct tschuivenbeeld {
    tschuifbeeld laag, hoog;
};

// Prior and posterior percentage shown at a slider: of the values up to it (onder) or above it.
using tschuifpercentages = std::function<std::pair<long double, long double>(bool onder, long double waarde)>;
tschuifpercentages discreetpercentages(const tbayesdist& b);
tschuifpercentages proportiepercentages(const tverdeling& prior, const tverdeling& posterior);

// Exchanges the two markers when the lower passed the upper (the dragged reference follows),
// clamps both to the horizontal axis' range, stores their pixel x and text row, and places the
// feet, the lines and the texts. The texts are measured in the bold version of font.
tschuivenbeeld tekenschuiven(t_schuif& laag, t_schuif& hoog, t_schuif*& sleepschuif, const t_assen& assen,
                             long double pixelsperwaarde, long double nulpixel, std::int32_t th, std::int32_t breedte,
                             const tschuifpercentages& percentages, const QFont& font, const ttekstmaat& maat);
void tekenschuivenbeeld(QPainter& p, const tschuivenbeeld& b, const QFont& font, const ttekstmaat& maat);

// The slider a press at mx picks: the lower first, within 5 pixels.
t_schuif* kiesschuif(t_schuif& laag, t_schuif& hoog, std::int32_t mx);
// Moves a picked slider to the mouse; false when it stood there already (nothing to redraw).
bool sleepnaar(t_schuif* s, std::int32_t mx, long double pixelsperwaarde, long double nulpixel);

} // namespace pm
