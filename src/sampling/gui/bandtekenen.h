#pragma once
// Painting helpers that the sampling windows' bands share: the 8-point band font, a colour of
// the Parts' TColor, a band text placed by its top-left corner and a line piece.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "core/vars.h"
#include "platform/tcolor.h"
#include "sampling/samplingbanden.h"

namespace pm::samplingteken {

inline QColor kleur(TColor c)
{
    return tcolorToQColor(c);
}

inline QFont bandfont()
{
    QFont f = kleinfont;
    f.setPointSize(8);
    return f;
}

inline void tekst(QPainter& canvas, const tbandtekst& t)
{
    canvas.drawText(t.x, t.y + QFontMetrics(canvas.font()).ascent(), t.tekst);
}

inline void lijn(QPainter& canvas, const tlijnstuk& l)
{
    canvas.drawLine(l.x1, l.y1, l.x2, l.y2);
}

} // namespace pm::samplingteken
