/*
 * Checks the building blocks for binary data: the ten-byte extended number, BinaryStream on a
 * device, the Windows-1252 code page, the byte order of a colour, and the random generator.
 * Encoding and decoding are tested against each other and also against fixed bytes, since a round
 * trip alone would not show a mistake made the same way in both directions.
 */
#include <QBuffer>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "platform/binstream.h"
#include "platform/codepage.h"
#include "platform/extended80.h"
#include "platform/random.h"
#include "platform/tcolor.h"

using namespace pm;

namespace {
// Takes ints because a brace list of char would reject a constant such as 0x80 where char is
// signed.
QByteArray bytes(std::initializer_list<int> v)
{
    QByteArray b;
    for (int x : v)
        b.append(static_cast<char>(x));
    return b;
}
} // namespace

TEST(Extended80, KnownImages)
{
    struct Case {
        const char* name;
        long double value;
        QByteArray image;
    };
    // An image is 8 bytes of significand, lowest byte first and with its integer bit stored, then
    // 2 bytes of sign and exponent, the exponent raised by 16383. So 1.0 has only the top
    // significand bit set and 0x3FFF, which is 16383, in the last two bytes.
    const Case cases[] = {
        {"missing marker 1e100", 1e100L, bytes({0x58, 0xE7, 0x1B, 0xA6, 0x2C, 0x69, 0x4D, 0x92, 0x4B, 0x41})},
        {"one", 1.0L, bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
        {"minus two", -2.0L, bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0})},
        {"zero", 0.0L, bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"a tenth", 0.1L, bytes({0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Extended80Bytes e = encodeExtended(c.value);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(e.data()), 10).toHex(' '), c.image.toHex(' '));
        Extended80Bytes in;
        std::copy(c.image.begin(), c.image.end(), in.begin());
        EXPECT_EQ(decodeExtended(in), c.value);
    }
}

TEST(Extended80, RoundTripsSpecialValues)
{
    const long double values[] = {std::numeric_limits<long double>::infinity(),
                                  -std::numeric_limits<long double>::infinity(),
                                  std::numeric_limits<long double>::denorm_min(),
                                  std::numeric_limits<long double>::min(),
                                  std::numeric_limits<long double>::max(),
                                  -1e-4000L,
                                  3.14159265358979323846L};
    for (long double v : values)
        EXPECT_EQ(decodeExtended(encodeExtended(v)), v);
    // NaN is unequal to itself and minus zero equals zero, so EXPECT_EQ cannot test these two.
    EXPECT_TRUE(std::isnan(decodeExtended(encodeExtended(std::numeric_limits<long double>::quiet_NaN()))));
    EXPECT_TRUE(std::signbit(decodeExtended(encodeExtended(-0.0L))));
}

// Encodings a hardware extended would read differently take their value from the fields.
TEST(Extended80, OddEncodingsDecodeByTheirFields)
{
    struct Geval {
        const char* naam;
        std::initializer_list<int> image;
        long double waarde;
    };
    // In the unnormal the exponent field stands for 2 to the power 0 and only the bit below the
    // integer bit is set, which gives 0.5. The pseudo-denormal has exponent field 0 with the
    // integer bit set, which is worth the smallest normal number.
    const Geval gevallen[] = {
        {"unnormal: integer bit clear", {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F}, 0.5L},
        {"smallest subnormal", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, std::numeric_limits<long double>::denorm_min()},
        {"pseudo-denormal", {0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0}, std::numeric_limits<long double>::min()},
        {"negative zero", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}, -0.0L},
    };
    for (const Geval& c : gevallen) {
        Extended80Bytes in;
        const QByteArray b = bytes(c.image);
        std::copy(b.begin(), b.end(), in.begin());
        const long double x = decodeExtended(in);
        EXPECT_EQ(x, c.waarde) << c.naam;
        EXPECT_EQ(std::signbit(x), std::signbit(c.waarde)) << c.naam;
    }
    // Builds a signalling NaN: the exponent field all ones, the integer bit set, the quiet bit
    // below it clear and the lowest bit set.
    Extended80Bytes snan{};
    snan[0] = 1;
    snan[7] = 0x80;
    snan[8] = 0xFF;
    snan[9] = 0x7F;
    EXPECT_TRUE(std::isnan(decodeExtended(snan)));
    EXPECT_EQ(encodeExtended(decodeExtended(snan)), encodeExtended(std::numeric_limits<long double>::quiet_NaN()))
        << "a NaN read from a file is written back as the quiet one";
}

TEST(Extended80, NormalValuesRoundTrip)
{
    RandomGenerator g(3);
    for (int i = 0; i < 10000; ++i) {
        // A number from -0.5 up to 0.5 is scaled by a power of two from -2000 to 1999, beyond the
        // range of a double but within that of an extended.
        const long double x = std::ldexp(static_cast<long double>(g.uniform()) - 0.5L, static_cast<int>(g.below(4000)) - 2000);
        const Extended80Bytes e = encodeExtended(x);
        ASSERT_EQ(decodeExtended(e), x) << i;
        ASSERT_EQ(encodeExtended(decodeExtended(e)), e) << i;
    }
}

TEST(BinaryStream, ReadIntoBufferChecksWhatIsLeft)
{
    QByteArray data = bytes({1, 2, 3});
    QBuffer buf(&data);
    buf.open(QIODevice::ReadOnly);
    BinaryStream s(buf);
    char into[4] = {9, 9, 9, 9};
    EXPECT_THROW(s.readBytes(into, 4), StreamError);
    EXPECT_EQ(into[0], 9) << "nothing is read when the bytes are not there";
    // The failed read left the position at the start too, so all three bytes can still be read.
    s.readBytes(into, 3);
    EXPECT_EQ(QByteArray(into, 3), data);
    EXPECT_EQ(s.bytesLeft(), 0);
}

// Only a device opened for reading alone may keep its size: a stream that also writes sees it grow.
TEST(BinaryStream, BytesLeftFollowsAWritableDevice)
{
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::ReadWrite);
    BinaryStream s(buf);
    s.writeI32(7);
    s.seek(0);
    EXPECT_EQ(s.bytesLeft(), 4);
    // Goes to the end so that the second number is added: 4 + 4 = 8 bytes are then left from the
    // start. A size remembered from the first question would still give 4.
    s.seek(4);
    s.writeI32(8);
    s.seek(0);
    EXPECT_EQ(s.bytesLeft(), 8);
    EXPECT_EQ(s.readI32(), 7);
    EXPECT_EQ(s.readI32(), 8);
}

TEST(BinaryStream, LittleEndianFieldsRoundTrip)
{
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    BinaryStream s(buf);
    s.writeI16(-2);
    s.writeI32(0x01020304);
    s.writeDouble(0.5);
    s.writeExtended(1e100L);
    s.writeSingle(1.5f);
    EXPECT_EQ(buf.data().left(6).toHex(), QByteArray("feff04030201"));
    s.seek(0);
    // The stream stores no types, so the fields are read in the order in which they were written.
    // atEnd then confirms that both directions use the same widths.
    EXPECT_EQ(s.readI16(), -2);
    EXPECT_EQ(s.readI32(), 0x01020304);
    EXPECT_EQ(s.readDouble(), 0.5);
    EXPECT_EQ(s.readExtended(), 1e100L);
    EXPECT_EQ(s.readSingle(), 1.5f);
    EXPECT_TRUE(s.atEnd());
}

TEST(BinaryStream, ShortReadsThrow)
{
    QByteArray data = bytes({1, 2, 3});
    QBuffer buf(&data);
    buf.open(QIODevice::ReadOnly);
    BinaryStream s(buf);
    EXPECT_THROW(s.readI32(), StreamError);
    // The test itself goes back after the failed readI32; the two failed readBytes calls below are
    // shown to move nothing.
    s.seek(0);
    EXPECT_THROW(s.readBytes(4), StreamError);
    EXPECT_THROW(s.readBytes(-1), StreamError);
    EXPECT_EQ(s.bytesLeft(), 3);
    EXPECT_EQ(s.readBytes(3), data);
}

TEST(BinaryStream, TextOutsideTheCodePageIsReported)
{
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    BinaryStream s(buf);
    s.writeText(QStringLiteral("caf\u00e9 \u20ac"));
    EXPECT_FALSE(s.lostText());
    // The Greek letter mu is not in the code page, although the micro sign that looks like it is.
    // It is written as a question mark and noted as lost.
    s.writeText(QStringLiteral("\u03bc"));
    EXPECT_TRUE(s.lostText());
    EXPECT_EQ(buf.data(), QByteArray("caf\xe9 \x80?"));
}

TEST(BinaryStream, EncodedTextsAreCutByCharactersAndKeepTheFirstLoss)
{
    const QString pair = QStringLiteral("\U0001F600");
    // The limit counts encoded bytes, one for each character, and a surrogate pair is one
    // character. Cutting comes before looking for losses: of a, pair, b a limit of 1 keeps only a
    // and loses nothing, while a limit of 2 gives a? and reports a with the pair, without b.
    struct Case {
        const char* name;
        QString text;
        qsizetype maxBytes;
        QByteArray bytes;
        QString firstLost; // empty: nothing lost
    };
    const Case cases[] = {
        {"no limit", "a" + pair + "b", -1, "a?b", "a" + pair + "b"},
        {"a pair at the cut stays whole", "a" + pair + "b", 2, "a?", "a" + pair},
        {"the cut before the pair loses nothing", "a" + pair + "b", 1, "a", QString()},
        {"a limit of nothing", QStringLiteral("abc"), 0, "", QString()},
        {"a lone high half at the end", "ab" + pair.left(1), 3, "ab?", "ab" + pair.left(1)},
        {"a lone low half", pair.right(1) + "x", -1, "?x", pair.right(1) + "x"},
        {"a lone low half is one character at the cut", "x" + pair.right(1) + "yz", 2, "x?", "x" + pair.right(1)},
        {"a lone high half is one character at the cut", pair.left(1) + "xy", 2, "?x", pair.left(1) + "x"},
        {"shorter than the limit", QStringLiteral("caf\u00e9"), 10, "caf\xe9", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        BinaryStream s(buf);
        EXPECT_EQ(s.encodeText(c.text, c.maxBytes), c.bytes);
        EXPECT_EQ(s.lostTexts(), c.firstLost.isEmpty() ? 0 : 1);
        EXPECT_EQ(s.firstLostText(), c.firstLost);
        EXPECT_TRUE(buf.data().isEmpty()) << "encoding writes nothing";
    }
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    BinaryStream s(buf);
    s.writeText(pair);
    s.placeLostText([] { return QStringLiteral("here"); });
    // Clearing forgets the loss, its text and its place together.
    s.clearLostText();
    EXPECT_FALSE(s.lostText());
    EXPECT_TRUE(s.firstLostText().isEmpty());
    EXPECT_TRUE(s.firstLostPlace().isEmpty());
}

TEST(CodePage, EveryByteRoundTrips)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(static_cast<char>(i));
    QString text = decode1252(all);
    ASSERT_EQ(text.size(), 256);
    // Starts at true, so the check below shows that encode1252 sets it to false itself.
    bool lossy = true;
    EXPECT_EQ(encode1252(text, &lossy), all);
    EXPECT_FALSE(lossy);
}

TEST(CodePage, SpecialBytes)
{
    // Bytes 0x81 and 0x9D have no character in Windows-1252 and map to the control characters with
    // the same number, so they survive a round trip.
    const std::pair<int, char16_t> cases[] = {{128, 0x20AC}, {130, 0x201A}, {131, 0x0192}, {132, 0x201E},
                                              {174, 0x00AE}, {0xFF, 0x00FF}, {0x81, 0x0081}, {0x9D, 0x009D}};
    for (auto [b, u] : cases) {
        EXPECT_EQ(decode1252(static_cast<unsigned char>(b)).unicode(), u) << b;
        EXPECT_EQ(encode1252(QChar(u)), b) << b;
    }
    bool lossy = false;
    EXPECT_EQ(encode1252(QString::fromUcs4(U"a\U0001F600b"), &lossy), QByteArray("a?b"));
    EXPECT_TRUE(lossy);
}

TEST(TColor, BlueInTheHighByte)
{
    // Red is the lowest byte: 0x808000 has blue 0x80, green 0x80 and red 0.
    EXPECT_EQ(tcolorToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(tcolorToQColor(0x808000), QColor(0, 128, 128));
    EXPECT_EQ(qcolorToTColor(QColor(1, 2, 3)), 0x030201u);
}

TEST(RandomGenerator, SeededAndInRange)
{
    RandomGenerator a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        double u = a.uniform();
        EXPECT_EQ(u, b.uniform());
        EXPECT_GE(u, 0.0);
        EXPECT_LT(u, 1.0);
    }
    // A range of nothing gives 0 and no error.
    EXPECT_EQ(a.below(0), 0u);
    EXPECT_EQ(a.below(1), 0u);
}

TEST(RandomGenerator, BelowIsUniform)
{
    // chi-square over 6 faces, 60000 throws: the 0.999 quantile with 5 df is 20.5
    RandomGenerator g(12345);
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i)
        ++counts[g.below(6)];
    // Each face is expected 60000 / 6 = 10000 times. If all six were 100 off, each would add 100 *
    // 100 / 10000 = 1 and chi would be 6. The fixed seed repeats the same throws, so the outcome
    // does not change by chance from run to run.
    double chi = 0;
    for (int c : counts)
        chi += (c - 10000.0) * (c - 10000.0) / 10000.0;
    EXPECT_LT(chi, 20.5);
}
