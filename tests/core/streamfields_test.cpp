/*
 * Checks the byte layout of text and list fields and that reading gives the text back. Expected
 * images are mostly built by hand from le32, le16 and raw characters, so an error shared by writer
 * and reader cannot cancel out. written() collects the bytes a lambda writes, and Reader offers an
 * image as the stream r.s; what is left in that stream shows whether a read stopped exactly at the
 * end of its field. The last two tests cover the characters that stand for the members of a tset.
 */
#include <QBuffer>
#include <functional>
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/streamfields.h"
#include "platform/codepage.h"
#include "recordbytes.h"

using namespace pm;

namespace {
// Low byte first: 256 becomes 00 01 00 00. The shift works on the unsigned value, so -1 gives four
// FF bytes.
QByteArray le32(std::int32_t v)
{
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return b;
}
// Same order in two bytes: 300 becomes 2C 01 and -4 becomes FC FF.
QByteArray le16(std::int16_t v)
{
    QByteArray b(2, 0);
    b[0] = static_cast<char>(v & 0xFF);
    b[1] = static_cast<char>((static_cast<std::uint16_t>(v) >> 8) & 0xFF);
    return b;
}

using test::Reader;
using test::written;
} // namespace

TEST(ShortText, ByteImages)
{
    const QString t255(255, QChar('x'));
    struct Case {
        const char* name;
        QString text;
        QByteArray image;
    };
    // The 32-bit count includes the length byte: "A" has count 2, then 01 and 41. With 255
    // characters the count is 256 and the length byte is FF, the most one byte can hold. The
    // literal is split after \x01 because the hex escape would otherwise take the A as a further
    // digit.
    const Case cases[] = {
        {"empty", QString(), le32(0)},
        {"one character", QStringLiteral("A"), le32(2) + QByteArray("\x01" "A", 2)},
        {"255 characters", t255, le32(256) + QByteArray(1, '\xFF') + QByteArray(255, 'x')},
        {"Windows-1252 byte", QStringLiteral("\u20ac"), le32(2) + QByteArray("\x01\x80", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(written([&](BinaryStream& s) { schrijfkortetekst(s, c.text); }).toHex(), c.image.toHex());
        Reader r(c.image);
        EXPECT_EQ(leeskortetekst(r.s), c.text);
        EXPECT_TRUE(r.s.atEnd());
    }
    // a longer text keeps its first 255 characters
    EXPECT_EQ(written([&](BinaryStream& s) { schrijfkortetekst(s, t255 + "yz"); }),
              written([&](BinaryStream& s) { schrijfkortetekst(s, t255); }));
}

TEST(ShortText, OddImagesRead)
{
    struct Case {
        const char* name;
        QByteArray image;
        QString text;
        qint64 left; // bytes the reader leaves
    };
    // In the first image the count of 3 covers the length byte, the A and a zero. The text stops
    // at the zero although the length byte says 2, yet all three counted bytes are consumed, so
    // nothing is left.
    const Case cases[] = {
        {"length byte ignored, ends at zero", le32(3) + QByteArray("\x02" "A\0", 3), QStringLiteral("A"), 0},
        {"zero length byte is empty", le32(3) + QByteArray("\0AB", 3), QString(), 0},
        {"negative n is empty, nothing more read", le32(-5) + QByteArray("AB"), QString(), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reader r(c.image);
        EXPECT_EQ(leeskortetekst(r.s), c.text);
        EXPECT_EQ(r.s.bytesLeft(), c.left);
    }
    // The largest count accepted above is 256: one length byte and 255 characters.
    Reader tooLong(le32(257) + QByteArray(257, 'a'));
    EXPECT_THROW(leeskortetekst(tooLong.s), RangeError);
    EXPECT_EQ(tooLong.s.bytesLeft(), 257) << "refused before reading the characters";
    // The count of 10 is within range but four bytes follow, so the error comes from the stream
    // and not from the range check.
    Reader truncated(le32(10) + QByteArray("\x09" "abc"));
    EXPECT_THROW(leeskortetekst(truncated.s), StreamError);
}

TEST(ZeroTerminatedText, ByteImages)
{
    // No text and empty text stay distinct: the first is a bare count of 0, the second has count 1
    // for its closing zero.
    EXPECT_EQ(written([](BinaryStream& s) { schrijfpchar(s, std::nullopt); }), le32(0));
    EXPECT_EQ(written([](BinaryStream& s) { schrijfpchar(s, QStringLiteral("ab")); }),
              le32(3) + QByteArray("ab\0", 3));
    EXPECT_EQ(written([](BinaryStream& s) { schrijfpchar(s, QString()); }), le32(1) + QByteArray(1, '\0'));

    Reader none(le32(0));
    EXPECT_FALSE(leespchar(none.s).has_value());
    Reader ab(le32(3) + QByteArray("ab\0", 3));
    EXPECT_EQ(leespchar(ab.s), QStringLiteral("ab"));
    // longer than the old 256-byte buffer: read whole, not cut or overrun
    const QString t300(300, QChar('q'));
    Reader lang(written([&](BinaryStream& s) { schrijfpchar(s, t300); }));
    EXPECT_EQ(leespchar(lang.s), t300);
    // leeskortetekst reads a negative count as empty text; leespchar refuses it.
    Reader bad(le32(-1));
    EXPECT_THROW(leespchar(bad.s), RangeError);
}

TEST(LongTextAndTextList, RoundTrip)
{
    const QStringList lines = {QStringLiteral("first"), QString(), QString(1000, QChar('z'))};
    QByteArray image = written([&](BinaryStream& s) { schrijftekstlijst(s, lines); });
    // Thirteen bytes: four for the number of lines, four for the length of the first line and five
    // for its characters.
    EXPECT_EQ(image.left(13), le32(3) + le32(5) + QByteArray("first"));
    Reader r(image);
    EXPECT_EQ(leestekstlijst(r.s), lines);
    EXPECT_TRUE(r.s.atEnd());

    Reader empty(le32(0));
    EXPECT_TRUE(leestekstlijst(empty.s).isEmpty());
    Reader hugeCount(le32(1 << 30) + le32(0));
    EXPECT_THROW(leestekstlijst(hugeCount.s), StreamError) << "a count beyond the bytes left";
}

TEST(FirstListLayout, ByteImagesAndBothForms)
{
    EXPECT_EQ(written([](BinaryStream& s) { schrijflijst({QStringLiteral("abc")}, s); }),
              le32(1) + le16(4) + QByteArray("\x03" "abc"));

    // n above 255: that many plain characters
    Reader longForm(le32(1) + le16(300) + QByteArray(300, 'k'));
    // Filled beforehand to show that leeslijst replaces the old content instead of adding to it.
    QStringList out{QStringLiteral("old")};
    leeslijst(longForm.s, out);
    EXPECT_EQ(out, QStringList{QString(300, QChar('k'))});

    // The lengths lie around the change of form. 254 characters and a length byte make n = 255,
    // still the short form; one character more would make n = 256, which is read as plain
    // characters.
    const QStringList lines = {QString(), QStringLiteral("x"), QString(254, QChar('a')), QString(255, QChar('b')),
                               QString(256, QChar('c')), QString(4000, QChar('d'))};
    Reader r(written([&](BinaryStream& s) { schrijflijst(lines, s); }));
    leeslijst(r.s, out);
    EXPECT_EQ(out, lines);
    EXPECT_TRUE(r.s.atEnd());
}

TEST(SecondListLayout, ByteImagesAndLimits)
{
    // This layout has no length byte: the characters follow the 16-bit count directly, and an
    // empty line is just a count of 0.
    EXPECT_EQ(written([](BinaryStream& s) { schrijflijst2({QString(), QStringLiteral("hi")}, s); }),
              le32(2) + le16(0) + le16(2) + QByteArray("hi"));
    QStringList out;
    Reader negative(le32(1) + le16(-4));
    leeslijst2(negative.s, out);
    EXPECT_EQ(out, QStringList{QString()});

    // A buffer of its own instead of written(), so that its size can still be read after the
    // exception.
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    BinaryStream s(buf);
    // 32768 is one more than a signed 16-bit length can hold.
    EXPECT_THROW(schrijflijst2({QString(32768, QChar('a'))}, s), RangeError);
    EXPECT_EQ(buf.size(), 0) << "nothing written for a refused list";
}

// A character beyond the code page, a surrogate pair among them, is written as one '?': each
// length must count those bytes, or the next field is read from inside the text.
TEST(TextForms, CharactersBeyondTheCodePageKeepTheNextFieldInPlace)
{
    const QString vreemd = QStringLiteral("\u041A\u043E\u0442 \U0001F408 caf\u00E9");
    const QString bewaard = QStringLiteral("??? ? caf\u00E9");
    struct Case {
        const char* name;
        std::function<void(BinaryStream&)> write;
        std::function<QString(BinaryStream&)> read;
    };
    const Case cases[] = {
        {"short text", [&](BinaryStream& s) { schrijfkortetekst(s, vreemd); }, [](BinaryStream& s) { return leeskortetekst(s); }},
        {"zero-terminated text", [&](BinaryStream& s) { schrijfpchar(s, vreemd); },
         [](BinaryStream& s) { return leespchar(s).value_or(QString()); }},
        {"long text", [&](BinaryStream& s) { schrijftekst(s, vreemd); }, [](BinaryStream& s) { return leestekst(s); }},
        {"first list layout", [&](BinaryStream& s) { schrijflijst({vreemd}, s); },
         [](BinaryStream& s) { QStringList l; leeslijst(s, l); return l.value(0); }},
        {"second list layout", [&](BinaryStream& s) { schrijflijst2({vreemd}, s); },
         [](BinaryStream& s) { QStringList l; leeslijst2(s, l); return l.value(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number behind the text is the marker: a length that is off by one makes readI32
        // start at the wrong byte and return another value.
        Reader r(written([&](BinaryStream& s) {
            c.write(s);
            s.writeI32(0x12345678);
        }));
        EXPECT_EQ(c.read(r.s), bewaard);
        EXPECT_EQ(r.s.readI32(), 0x12345678);
        EXPECT_TRUE(r.s.atEnd());
    }
}

TEST(MemberCodes, SetToText)
{
    auto set = [](std::initializer_list<int> members) {
        tset s;
        for (int m : members)
            s.voegtoe(m);
        return s;
    };
    struct Case {
        const char* name;
        tset members;
        QString code;
    };
    // Digits are 0 to 9 and letters start at 10. Counting straight on would put V at 31, but 31 is
    // the character 0xFF, so V is 32.
    const Case cases[] = {
        {"empty", set({}), QString()},
        {"0, 1, 10", set({0, 1, 10}), QStringLiteral("01A")},
        {"member 31 is the byte 0xFF", set({31}), QString(QChar(0x00FF))},
        {"member 32", set({32}), QStringLiteral("V")},
        {"member 45 shares e with 41", set({45}), QStringLiteral("e")},
        {"member 62", set({62}), QStringLiteral("z")},
        {"member 63 has no character", set({63}), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(setnaartekst(c.members), c.code);
    }
    EXPECT_EQ(encode1252(setnaartekst(set({31}))), QByteArray("\xFF"));
}

TEST(MemberCodes, TextToSet)
{
    tset s;
    ASSERT_TRUE(tekstnaarset(QStringLiteral(" 0 1  A "), s));
    tset expected;
    for (int m : {0, 1, 10})
        expected.voegtoe(m);
    EXPECT_EQ(s, expected);

    ASSERT_TRUE(tekstnaarset(QString(QChar(0x00FF)) + "V", s));
    EXPECT_TRUE(s.bevat(31));
    EXPECT_TRUE(s.bevat(32));

    ASSERT_TRUE(tekstnaarset(QStringLiteral("e"), s));
    EXPECT_TRUE(s.bevat(41)) << "e reads back as its first position";
    EXPECT_FALSE(s.bevat(45));

    // The 0 and 1 in front of the bad character are valid, yet s must not take them over: a
    // refused text leaves the set as it was.
    tset before = s;
    EXPECT_FALSE(tekstnaarset(QStringLiteral("01j"), s));
    EXPECT_EQ(s, before);
    EXPECT_FALSE(tekstnaarset(QStringLiteral("0,1"), s));
    EXPECT_EQ(s, before);

    // Blanks alone are a valid empty set, so this call succeeds and clears the member left from
    // "e".
    ASSERT_TRUE(tekstnaarset(QStringLiteral("   "), s));
    EXPECT_TRUE(s.leeg());
}
