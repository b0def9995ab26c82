/*
 * Builds new QFontMetrics for every measure, on the stored device or else the screen, so no result
 * goes stale when a font changes; the device is only pointed to and must outlive the object.
 */
#include "core/tekstmaat.h"

#include <QFontMetrics>

namespace pm {

namespace {
QFontMetrics metrics(const QFont& font, QPaintDevice* apparaat)
{
    return apparaat ? QFontMetrics(font, apparaat) : QFontMetrics(font);
}
} // namespace

int tapparaatmaat::breedte(const QFont& font, const QString& tekst) const
{
    return metrics(font, apparaat_).horizontalAdvance(tekst);
}

int tapparaatmaat::hoogte(const QFont& font) const
{
    return metrics(font, apparaat_).height();
}

int tapparaatmaat::leading(const QFont& font) const
{
    return metrics(font, apparaat_).leading();
}

int tapparaatmaat::ascent(const QFont& font) const
{
    return metrics(font, apparaat_).ascent();
}

} // namespace pm
