#pragma once
// Colours as the stored files and the tables give them: TColor 0x00BBGGRR, red in the low byte.
#include <QColor>
#include <cstdint>

namespace pm {

using TColor = std::uint32_t;

inline QColor tcolorToQColor(TColor c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

inline TColor qcolorToTColor(const QColor& c)
{
    return static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8) | (static_cast<TColor>(c.blue()) << 16);
}

} // namespace pm
