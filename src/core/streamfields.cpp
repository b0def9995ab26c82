#include "core/streamfields.h"

#include "core/errors.h"
#include "platform/codepage.h"

namespace pm {

namespace {
constexpr int kKort = 255;

// The characters up to the first zero byte.
QString totNul(const QByteArray& bytes)
{
    qsizetype nul = bytes.indexOf('\0');
    return decode1252(nul < 0 ? bytes : bytes.left(nul));
}

// The number of bytes writeText puts out: a character the code page lacks is one '?', a
// surrogate pair included, so a length counted in QChars would overstate it.
std::int32_t bytelengte(const QString& t)
{
    return static_cast<std::int32_t>(encode1252(t).size());
}

// A count of items that each take at least minBytes cannot exceed what is left.
std::int32_t leesaantal(BinaryStream& s, qint64 minBytes)
{
    std::int32_t n = s.readI32();
    if (n < 0 || (n > 0 && n > s.bytesLeft() / minBytes))
        throw StreamError("Stream read error");
    return n;
}
} // namespace

void schrijfkortetekst(BinaryStream& s, const QString& tekst)
{
    const QString t = tekst.left(kKort);
    if (t.isEmpty()) {
        s.writeI32(0);
        return;
    }
    const std::int32_t n = bytelengte(t);
    s.writeI32(n + 1);
    s.writeU8(static_cast<std::uint8_t>(n));
    s.writeText(t);
}

QString leeskortetekst(BinaryStream& s)
{
    std::int32_t n = s.readI32();
    if (n < 1)
        return QString();
    if (n > kKort + 1)
        throw RangeError();
    QByteArray bytes = s.readBytes(n);
    if (static_cast<unsigned char>(bytes[0]) == 0)
        return QString();
    return totNul(bytes.mid(1));
}

void schrijfpchar(BinaryStream& s, const std::optional<QString>& tekst)
{
    if (!tekst) {
        s.writeI32(0);
        return;
    }
    s.writeI32(bytelengte(*tekst) + 1);
    s.writeText(*tekst);
    s.writeU8(0);
}

std::optional<QString> leespchar(BinaryStream& s)
{
    std::int32_t n = s.readI32();
    if (n == 0)
        return std::nullopt;
    if (n < 0)
        throw RangeError();
    // Longer texts than the old 256-byte buffer held are read whole rather than overrun.
    return totNul(s.readBytes(n));
}

void schrijftekst(BinaryStream& s, const QString& tekst)
{
    s.writeI32(bytelengte(tekst));
    s.writeText(tekst);
}

QString leestekst(BinaryStream& s)
{
    std::int32_t n = s.readI32();
    if (n <= 0)
        return QString();
    return s.readText(n);
}

void schrijftekstlijst(BinaryStream& s, const QStringList& lijst)
{
    s.writeI32(static_cast<std::int32_t>(lijst.size()));
    for (const QString& regel : lijst)
        schrijftekst(s, regel);
}

QStringList leestekstlijst(BinaryStream& s)
{
    std::int32_t n = leesaantal(s, 4);
    QStringList lijst;
    lijst.reserve(n);
    for (std::int32_t i = 0; i < n; ++i)
        lijst.append(leestekst(s));
    return lijst;
}

void schrijflijst(const QStringList& lijst, BinaryStream& s)
{
    s.writeI32(static_cast<std::int32_t>(lijst.size()));
    for (const QString& regel : lijst) {
        const std::int32_t n = bytelengte(regel);
        if (n < kKort) {
            s.writeI16(static_cast<std::int16_t>(n + 1));
            s.writeU8(static_cast<std::uint8_t>(n));
            s.writeText(regel);
        } else if (n == kKort) {
            // 255 characters fit neither form: write the long form with a closing zero byte,
            // which the reader drops.
            s.writeI16(static_cast<std::int16_t>(kKort + 1));
            s.writeText(regel);
            s.writeU8(0);
        } else {
            if (n > 32767)
                throw RangeError();
            s.writeI16(static_cast<std::int16_t>(n));
            s.writeText(regel);
        }
    }
}

void leeslijst(BinaryStream& s, QStringList& lijst)
{
    lijst.clear();
    std::int32_t n = leesaantal(s, 2);
    for (std::int32_t i = 0; i < n; ++i) {
        std::int16_t len = s.readI16();
        if (len > kKort) {
            lijst.append(totNul(s.readBytes(len)));
        } else if (len <= 0) {
            lijst.append(QString());
        } else {
            QByteArray bytes = s.readBytes(len);
            int lengte = std::min<int>(static_cast<unsigned char>(bytes[0]), len - 1);
            lijst.append(decode1252(bytes.mid(1, lengte)));
        }
    }
}

void schrijflijst2(const QStringList& lijst, BinaryStream& s)
{
    for (const QString& regel : lijst)
        if (bytelengte(regel) > 32767)
            throw RangeError();
    s.writeI32(static_cast<std::int32_t>(lijst.size()));
    for (const QString& regel : lijst) {
        s.writeI16(static_cast<std::int16_t>(bytelengte(regel)));
        s.writeText(regel);
    }
}

void leeslijst2(BinaryStream& s, QStringList& lijst)
{
    lijst.clear();
    std::int32_t n = leesaantal(s, 2);
    for (std::int32_t i = 0; i < n; ++i) {
        std::int16_t len = s.readI16();
        lijst.append(len <= 0 ? QString() : s.readText(len));
    }
}

QString setnaartekst(const tset& set)
{
    QString out;
    // member 63 has no character in the table and cannot be written
    for (int m = 0; m < codealfabet.size(); ++m)
        if (set.bevat(m))
            out += codealfabet[m];
    return out;
}

bool tekstnaarset(const QString& tekst, tset& set)
{
    tset verzameld;
    for (QChar c : tekst) {
        if (c == QChar(' '))
            continue;
        qsizetype p = codealfabet.indexOf(c);
        if (p < 0)
            return false;
        verzameld.voegtoe(static_cast<int>(p));
    }
    set = verzameld;
    return true;
}

} // namespace pm
