/*
 * Converts between Windows-1252 bytes and Unicode text. Bytes outside 0x80 to 0x9F equal their
 * code points, so one table for that range serves both directions and keeps them inverse to each
 * other.
 */
#include "platform/codepage.h"

#include <array>

namespace pm {

namespace {
// Code points of bytes 0x80..0x9F; the undefined ones keep their C1 value.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

QChar decode1252(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHigh[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

QString decode1252(const QByteArray& bytes)
{
    QString out;
    // A byte becomes exactly one UTF-16 unit, so the final length is known before the loop.
    out.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = decode1252(static_cast<unsigned char>(bytes[i]));
    return out;
}

int encode1252(QChar c)
{
    char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // The table position gives the byte: U+20AC stands at index 0 and becomes 0x80, U+0178 at
    // index 31 becomes 0x9F.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return 0x80 + i;
    return -1;
}

QByteArray encode1252(const QString& text, bool* lossy)
{
    QByteArray out;
    out.reserve(text.size());
    bool lost = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        int b = encode1252(text[i]);
        // Zero is a valid byte, so just a negative result means that the character has none.
        if (b < 0) {
            lost = true;
            b = '?';
            // a surrogate pair is one character, so it becomes one '?'
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
        }
        out.append(static_cast<char>(b));
    }
    // Written on success too, so the caller need not initialise the flag.
    if (lossy)
        *lossy = lost;
    return out;
}

} // namespace pm
