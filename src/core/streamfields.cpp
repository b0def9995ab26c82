/*
 * Writes and reads texts and lists of texts in several length-prefixed layouts, each writer paired
 * with a reader, and converts member sets to and from code characters. One list layout reuses the
 * single-text form for its items, while the other two write their lines themselves with int16
 * lengths. List readers check the count against the bytes left before they loop. The remaining
 * functions word a warning about characters lost in encoding.
 */
#include "core/streamfields.h"

#include "core/errors.h"
#include "core/taal.h"
#include "platform/codepage.h"

#include <vector>

namespace pm {

namespace {
constexpr int kKort = 255;

// The characters up to the first zero byte.
QString totNul(const QByteArray& bytes)
{
    qsizetype nul = bytes.indexOf('\0');
    return decode1252(nul < 0 ? bytes : bytes.left(nul));
}

// A count of items that each take at least minBytes cannot exceed what is left.
std::int32_t leesaantal(BinaryStream& s, qint64 minBytes)
{
    std::int32_t n = s.readI32();
    // Dividing what is left avoids an overflowing product: with 10 bytes left and minBytes 4, a
    // count of 2 passes and 3 throws before a caller reserves room for it.
    if (n < 0 || (n > 0 && n > s.bytesLeft() / minBytes))
        throw StreamError("Stream read error");
    return n;
}
} // namespace

void schrijfkortetekst(BinaryStream& s, const QString& tekst)
{
    const QByteArray b = s.encodeText(tekst, kKort);
    if (b.isEmpty()) {
        s.writeI32(0);
        return;
    }
    // The text "abc" gives 4, then the length byte 3, then the three characters.
    s.writeI32(static_cast<std::int32_t>(b.size() + 1));
    s.writeU8(static_cast<std::uint8_t>(b.size()));
    s.writeBytes(b);
}

QString leeskortetekst(BinaryStream& s)
{
    std::int32_t n = s.readI32();
    if (n < 1)
        return QString();
    if (n > kKort + 1)
        throw RangeError();
    QByteArray bytes = s.readBytes(n);
    // A zero length byte means empty whatever follows. Otherwise its value is not used: the text
    // ends at the first zero byte or at the end of the bytes read.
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
    // An empty text still writes length 1 and its zero byte, so it comes back as empty rather than
    // as nullopt.
    const QByteArray b = s.encodeText(*tekst);
    s.writeI32(static_cast<std::int32_t>(b.size() + 1));
    s.writeBytes(b);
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
    const QByteArray b = s.encodeText(tekst);
    s.writeI32(static_cast<std::int32_t>(b.size()));
    s.writeBytes(b);
}

QString leestekst(BinaryStream& s)
{
    std::int32_t n = s.readI32();
    // A negative length reads as empty here, where leespchar throws.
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
    // Four bytes is the least an item takes: its int32 length, 0 for an empty text.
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
        const QByteArray b = s.encodeText(regel);
        // The short form stops at 254 characters, since its n includes the length byte and the
        // reader takes an n above 255 for the long form.
        if (b.size() < kKort) {
            s.writeI16(static_cast<std::int16_t>(b.size() + 1));
            s.writeU8(static_cast<std::uint8_t>(b.size()));
            s.writeBytes(b);
        } else if (b.size() == kKort) {
            // 255 bytes fit neither form: write the long form with a closing zero byte, which
            // the reader drops.
            s.writeI16(static_cast<std::int16_t>(kKort + 1));
            s.writeBytes(b);
            s.writeU8(0);
        } else {
            // The length is an int16, so 32767 bytes is the longest line.
            if (b.size() > 32767)
                throw RangeError();
            s.writeI16(static_cast<std::int16_t>(b.size()));
            s.writeBytes(b);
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
            // The length byte may claim more than the line holds: with len 4 and a length byte of
            // 9, the 3 characters present are taken.
            int lengte = std::min<int>(static_cast<unsigned char>(bytes[0]), len - 1);
            lijst.append(decode1252(bytes.mid(1, lengte)));
        }
    }
}

void schrijflijst2(const QStringList& lijst, BinaryStream& s)
{
    // All lines are encoded and checked before the count is written, so a line that is too long
    // throws before any part of the list is in the stream.
    std::vector<QByteArray> regels;
    regels.reserve(static_cast<std::size_t>(lijst.size()));
    for (const QString& regel : lijst) {
        regels.push_back(s.encodeText(regel));
        if (regels.back().size() > 32767)
            throw RangeError();
    }
    s.writeI32(static_cast<std::int32_t>(lijst.size()));
    for (const QByteArray& b : regels) {
        s.writeI16(static_cast<std::int16_t>(b.size()));
        s.writeBytes(b);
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

namespace {
// A text from a file for a message: at most its first max characters, its format and control
// characters (a right-to-left override would turn the message around) as '?'.
QString inmelding(const QString& tekst, qsizetype max)
{
    QString uit;
    qsizetype i = 0;
    for (; i < tekst.size(); ++i) {
        // A low surrogate is still taken at the limit, so a pair is not cut in half.
        if (uit.size() >= max && !tekst[i].isLowSurrogate())
            break;
        const QChar::Category c = tekst[i].category();
        uit += c == QChar::Other_Format || c == QChar::Other_Control ? QChar('?') : tekst[i];
    }
    return i < tekst.size() ? uit + QStringLiteral("...") : uit;
}
} // namespace

void meldverlorenteksten(const BinaryStream& s, const QString& naam)
{
    meldverlorenteksten(naam, s.lostTexts(), s.firstLostText(), s.firstLostPlace());
}

void meldverlorenteksten(const QString& naam, int n, const QString& eerste, const QString& plek)
{
    if (n <= 0)
        return;
    // One arg call with all three strings substitutes them together, so a "%1" inside a file name
    // or a lost text is not taken for a placeholder.
    QString t =
        QStringLiteral("The file %1 is saved, but %2 held characters that the file cannot hold; "
                       "they are saved as \"?\". The first is \"%3\"")
            .arg(naam, n == 1 ? QStringLiteral("1 text") : QStringLiteral("%1 texts").arg(n), inmelding(eerste, 40));
    if (!plek.isEmpty())
        t += QStringLiteral(" (") + inmelding(plek, 120) + QChar(')');
    melding(t + QChar('.'), QString(), mtWarning, mbOK);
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
    // The members gather in a local set, which replaces the caller's only after the last character
    // has passed.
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
