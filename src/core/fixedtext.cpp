/*
 * Converts between a text and a field of fixed size whose first byte counts the characters.
 */
#include "core/fixedtext.h"

#include "platform/codepage.h"

namespace pm {

QString leesvasttekst(BinaryStream& s, int veldgrootte)
{
    const QByteArray veld = s.readBytes(veldgrootte);
    // The byte is read as unsigned, because a length from 128 on would otherwise turn negative.
    const int lengte = std::min(static_cast<int>(static_cast<unsigned char>(veld[0])), veldgrootte - 1);
    return decode1252(veld.mid(1, lengte));
}

void schrijfvasttekst(BinaryStream& s, const QString& tekst, int veldgrootte)
{
    QByteArray veld(veldgrootte, '\0');
    const QByteArray bytes = s.encodeText(tekst, veldgrootte - 1);
    veld[0] = static_cast<char>(bytes.size());
    veld.replace(1, bytes.size(), bytes);
    s.writeBytes(veld);
}

} // namespace pm
