#pragma once
// Texts in a fixed field of the oldest file layout: a length byte, the characters, and zero
// bytes up to the field size. The field is always read and written whole.
#include <QString>

#include "platform/binstream.h"

namespace pm {

// At most veldgrootte - 1 characters; a length byte beyond that reads as the full field.
QString leesvasttekst(BinaryStream& s, int veldgrootte);
// Longer texts are cut to veldgrootte - 1 characters.
void schrijfvasttekst(BinaryStream& s, const QString& tekst, int veldgrootte);

} // namespace pm
