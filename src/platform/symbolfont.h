#pragma once
// Text set in a Symbol font shows Greek letters and mathematical signs for the bytes of plain
// Latin letters ("p" shows as pi). Documents and formula captions that use such a font are
// turned into the Unicode characters they show, so nothing ever asks for a font named Symbol.
#include <QChar>
#include <QString>

namespace pm {

// The character a Symbol-font code shows. Codes the font leaves empty come back unchanged.
// Codes in the private-use range U+F020..U+F0FF (how some writers store Symbol text as
// Unicode) are read by their low byte.
QChar symbolToUnicode(char16_t code);
QString symbolToUnicode(const QString& text);

} // namespace pm
