/*
 * Checks a fraction that remembers how it was typed: reading, arithmetic, display text and its
 * stream record. leesbreuk splits a text into value, numerator, denominator and flags, and
 * zettekst stores the outcome in a tbreuk. The exact flag decides whether teller and noemer count;
 * without it the value alone does. The arithmetic changes the left operand in place and does not
 * reduce, so vereenvoudig and maaktekst are separate steps afterwards.
 */
#include <QBuffer>
#include <gtest/gtest.h>

#include <limits>

#include "core/breuk.h"
#include "core/errors.h"
#include "core/vars.h"

using namespace pm;

namespace {

// Goes through zettekst, as typed input would. A refused text raises nothing here; it shows in
// geldig.
tbreuk getypt(const char* tekst)
{
    tbreuk b;
    b.zettekst(QString::fromUtf8(tekst));
    return b;
}

} // namespace

// A typed fraction keeps its terms, so 2/4 stays 2/4, but a whole percentage is reduced: 25%
// becomes 1/4. A fraction with a percent sign is divided by 100, so 1/2% is 1/200. Decimals have a
// value but no numerator or denominator.
TEST(Leesbreuk, FractionsPercentagesAndDecimals)
{
    struct Geval {
        const char* tekst;
        bool ok;
        bool exact;
        bool procent;
        std::int32_t teller, noemer;
        long double waarde;
        // The text without its percent sign, blanks kept ("30 %" gives "30 "); nullptr means that
        // the text must be left alone.
        const char* zonderprocent;
    };
    const Geval gevallen[] = {
        {"1/3", true, true, false, 1, 3, 1.0L / 3, "1/3"},
        {" 2 / 4 ", true, true, false, 2, 4, 0.5L, " 2 / 4 "},
        {"25%", true, true, true, 1, 4, 0.25L, "25"},
        {"30 %", true, true, true, 3, 10, 0.3L, "30 "},
        {"-25%", true, true, true, -1, 4, -0.25L, "-25"},
        {"0.4", true, false, false, 0, 0, 0.4L, "0.4"},
        {"3,5", true, false, false, 0, 0, 3.5L, "3,5"},
        {"12.5%", true, false, true, 0, 0, 0.125L, "12.5"},
        {"2", true, true, false, 2, 1, 2, "2"},
        {"1/2%", true, true, true, 1, 200, 0.005L, "1/2"},
        // the sign is kept, on either side
        {"-1/3", true, true, false, -1, 3, -1.0L / 3, "-1/3"},
        {"1/-3", true, true, false, 1, -3, -1.0L / 3, "1/-3"},
        {"1/0", false, true, false, 0, 0, 0, nullptr},
    };
    for (const Geval& g : gevallen) {
        long double waarde = 0;
        std::int32_t teller = 0, noemer = 0;
        QString zonder = QStringLiteral("untouched");
        bool procent = false, exact = false;
        const bool ok = leesbreuk(QString::fromUtf8(g.tekst), waarde, teller, noemer, zonder, procent, exact);
        EXPECT_EQ(ok, g.ok) << g.tekst;
        EXPECT_EQ(exact, g.exact) << g.tekst;
        EXPECT_EQ(procent, g.procent) << g.tekst;
        // For decimals teller and noemer carry no meaning, so they are not compared.
        if (g.exact) {
            EXPECT_EQ(teller, g.teller) << g.tekst;
            EXPECT_EQ(noemer, g.noemer) << g.tekst;
        }
        EXPECT_NEAR(double(waarde), double(g.waarde), 1e-15) << g.tekst;
        EXPECT_EQ(zonder, g.zonderprocent ? QString::fromUtf8(g.zonderprocent) : QStringLiteral("untouched")) << g.tekst;
    }
}

// Outputs start with recognisable values so that any write shows. procent and exact are left out
// of the comparison, as a refusal may still set them: 1/0 above reports exact.
TEST(Leesbreuk, RefusedTextsSayWhyAndChangeNothing)
{
    struct Geval {
        const char* tekst;
        const char* melding; // nullptr: no message
    };
    const Geval gevallen[] = {
        {"1.5/3", "1.5/3 is not a valid number"}, // a decimal point next to "/" would silently be dropped
        {"1/2,5", "1/2,5 is not a valid number"},
        {"1/2/3", "1/2/3 is not a valid number"},
        {"a/3", "a/3 is not a valid number"},
        {"/3", "/3 is not a valid number"},
        {"3000000000/7", "3000000000/7 is not a valid number"},
        {"abc%", "abc is not a valid number"},
        {"5000000000", nullptr}, // a whole number, but no int32 numerator
        {"2/0", nullptr},
    };
    for (const Geval& g : gevallen) {
        // foutmelding is global; the marker tells a refusal without a message from one that wrote
        // a message.
        foutmelding = QStringLiteral("before");
        long double waarde = 7;
        std::int32_t teller = 7, noemer = 7;
        QString zonder = QStringLiteral("untouched");
        bool procent = false, exact = false;
        EXPECT_FALSE(leesbreuk(QString::fromUtf8(g.tekst), waarde, teller, noemer, zonder, procent, exact)) << g.tekst;
        EXPECT_EQ(foutmelding, g.melding ? QString::fromUtf8(g.melding) : QStringLiteral("before")) << g.tekst;
        EXPECT_EQ(waarde, 7) << g.tekst;
        EXPECT_EQ(teller, 7) << g.tekst;
        EXPECT_EQ(noemer, 7) << g.tekst;
        EXPECT_EQ(zonder, QStringLiteral("untouched")) << g.tekst;
    }
    foutmelding.clear();
}

TEST(Breuk, SetTextKeepsTheTypedFormAndValidity)
{
    const tbreuk b = getypt("25%");
    EXPECT_TRUE(b.geldig);
    EXPECT_EQ(b.toontekst, QStringLiteral("25%"));
    EXPECT_EQ(b.invoertekst, QStringLiteral("25"));

    tbreuk c = getypt("2/5");
    // The shown text follows what was typed, even when refused, while invoertekst keeps the last
    // accepted text.
    c.zettekst(QStringLiteral("1.5/3"));
    EXPECT_FALSE(c.geldig);
    EXPECT_EQ(c.toontekst, QStringLiteral("1.5/3"));
    EXPECT_EQ(c.invoertekst, QStringLiteral("2/5"));
    // The refused text holds no number: the 2/5 read before must not live on in sums.
    EXPECT_EQ(c.waarde, ontbrekendreeel);
    EXPECT_FALSE(c.exact);
    for (const char* tekst : {"1/x", "1/", "abc", "1/0", "3,5/2"}) {
        // Each round starts from a valid fraction, so a value left over from it would be noticed.
        c = getypt("1/4");
        c.zettekst(QString::fromLatin1(tekst));
        EXPECT_FALSE(c.geldig) << tekst;
        EXPECT_EQ(c.toontekst, QString::fromLatin1(tekst));
        EXPECT_EQ(c.waarde, ontbrekendreeel) << tekst;
        EXPECT_FALSE(c.exact) << tekst;
    }

    c.zettekst(QString());
    EXPECT_FALSE(c.geldig);
    EXPECT_EQ(c.waarde, ontbrekendreeel);
}

// The fields are filled directly, so maaktekst is tested apart from the reader. The sign comes
// from both terms: -1/-3 shows as 1/3, and 1/-3 as "- 1/3". Asking for a percentage takes
// precedence over an exact fraction.
TEST(Breuk, DisplayText)
{
    struct Geval {
        const char* naam;
        std::int32_t teller, noemer;
        long double waarde;
        bool exact;
        bool alsprocent;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {"unreduced fraction", 2, 4, 0.5L, true, false, "2/4"},
        {"negative numerator", -1, 3, -1.0L / 3, true, false, "- 1/3"},
        {"negative denominator", 1, -3, -1.0L / 3, true, false, "- 1/3"},
        {"both negative", -1, -3, 1.0L / 3, true, false, "1/3"},
        {"whole", 3, 1, 3, true, false, "3"},
        {"negative whole", -3, 1, -3, true, false, "- 3"},
        {"zero numerator keeps the typed text", 0, 5, 0, true, false, "typed"},
        {"decimal, three decimals at most", 0, 0, 0.12345L, false, false, "0.123"},
        {"decimal without trailing zeros", 0, 0, 0.4L, false, false, "0.4"},
        {"as percentage", 1, 4, 0.25L, true, true, "25 %"},
        {"as percentage, one decimal", 0, 0, 0.12345L, false, true, "12.3 %"},
    };
    for (const Geval& g : gevallen) {
        tbreuk b;
        b.teller = g.teller;
        b.noemer = g.noemer;
        b.waarde = g.waarde;
        b.exact = g.exact;
        // A numerator of zero makes maaktekst fall back on this text.
        b.invoertekst = QStringLiteral("typed");
        b.maaktekst(g.alsprocent);
        EXPECT_EQ(b.toontekst, QString::fromUtf8(g.tekst)) << g.naam;
    }
}

TEST(Breuk, ExactArithmeticStaysUnreduced)
{
    tbreuk b = getypt("1/3");
    // Cross multiplication without reducing: (1 * 6 + 1 * 3) / (3 * 6) = 9/18.
    b.optellen(getypt("1/6"));
    EXPECT_EQ(b.teller, 9);
    EXPECT_EQ(b.noemer, 18);
    EXPECT_NEAR(double(b.waarde), 0.5, 1e-18);
    b.maaktekst(false);
    EXPECT_EQ(b.toontekst, QStringLiteral("9/18"));
    b.vereenvoudig();
    b.maaktekst(false);
    EXPECT_EQ(b.toontekst, QStringLiteral("1/2"));

    struct Geval {
        const char* naam;
        const char* a;
        // A pointer to the member function lets one loop run the four operations.
        void (tbreuk::*op)(const tbreuk&);
        const char* b;
        std::int32_t teller, noemer;
        long double waarde;
    };
    // Dividing multiplies crosswise: 1/2 by 3/4 is (1 * 4) / (2 * 3) = 4/6. By -1/4 it is 4/-2, so
    // a negative sign may end up in the denominator. A whole number counts as a fraction over 1.
    const Geval gevallen[] = {
        {"subtract", "1/2", &tbreuk::aftrekken, "1/3", 1, 6, 1.0L / 6},
        {"multiply", "2/3", &tbreuk::maal, "3/4", 6, 12, 0.5L},
        {"divide", "1/2", &tbreuk::delen, "3/4", 4, 6, 2.0L / 3},
        {"divide by a negative", "1/2", &tbreuk::delen, "-1/4", 4, -2, -2},
        {"add a whole number", "1/4", &tbreuk::optellen, "2", 9, 4, 2.25L},
    };
    for (const Geval& g : gevallen) {
        tbreuk x = getypt(g.a);
        (x.*g.op)(getypt(g.b));
        EXPECT_TRUE(x.exact) << g.naam;
        EXPECT_EQ(x.teller, g.teller) << g.naam;
        EXPECT_EQ(x.noemer, g.noemer) << g.naam;
        EXPECT_NEAR(double(x.waarde), double(g.waarde), 1e-15) << g.naam;
    }
}

TEST(Breuk, DecimalsAndZeroDivisors)
{
    tbreuk b = getypt("1/3");
    // One decimal operand is enough to make the result inexact; from then on the value carries the
    // sum.
    b.optellen(getypt("0.5"));
    EXPECT_FALSE(b.exact);
    EXPECT_NEAR(double(b.waarde), 5.0 / 6, 1e-15);

    tbreuk c = getypt("0.5");
    c.maal(getypt("1/4"));
    EXPECT_FALSE(c.exact);
    EXPECT_EQ(c.waarde, 0.125L);

    tbreuk d = getypt("2/3");
    // The divisor reads as a valid fraction with value zero. Dividing by it marks the result
    // invalid and keeps the old terms and value.
    d.delen(getypt("0/5"));
    EXPECT_FALSE(d.geldig);
    EXPECT_EQ(d.teller, 2);
    EXPECT_EQ(d.noemer, 3);
    EXPECT_NEAR(double(d.waarde), 2.0 / 3, 1e-15);
}

TEST(Breuk, OverflowRaisesBeforeAnythingChanges)
{
    tbreuk b = getypt("1/65536");
    EXPECT_THROW(b.optellen(getypt("1/65536")), IntOverflowError); // 65536^2 is no int32
    EXPECT_EQ(b.teller, 1);
    EXPECT_EQ(b.noemer, 65536);
    EXPECT_EQ(b.waarde, 1.0L / 65536);

    tbreuk c = getypt("2147483647/2");
    // The three calls can share c because a raised error leaves it as it was. Each needs a product
    // of 2147483647 and 2, which is beyond int32.
    EXPECT_THROW(c.aftrekken(getypt("-1/2")), IntOverflowError);
    EXPECT_THROW(c.maal(getypt("2")), IntOverflowError);
    EXPECT_THROW(c.delen(getypt("1/2")), IntOverflowError);
    EXPECT_EQ(c.teller, 2147483647);
}

// Reducing moves the sign to the numerator: 3/-6 becomes -1/2 and -4/-8 becomes 1/2. 0/5 becomes
// 0/1, while 0/0 has no common divisor to divide by and stays as it is.
TEST(Breuk, Reduce)
{
    struct Geval {
        std::int32_t teller, noemer;
        std::int32_t uitteller, uitnoemer;
    };
    const Geval gevallen[] = {
        {2, 4, 1, 2}, {3, -6, -1, 2}, {-4, -8, 1, 2}, {7, 5, 7, 5}, {0, 5, 0, 1}, {0, 0, 0, 0},
    };
    for (const Geval& g : gevallen) {
        tbreuk b;
        b.exact = true;
        b.teller = g.teller;
        b.noemer = g.noemer;
        b.vereenvoudig();
        EXPECT_EQ(b.teller, g.uitteller) << g.teller << "/" << g.noemer;
        EXPECT_EQ(b.noemer, g.uitnoemer) << g.teller << "/" << g.noemer;
    }
    // Here exact is not set, so the terms count for nothing and must be left unreduced.
    tbreuk los;
    los.teller = 2;
    los.noemer = 4;
    los.vereenvoudig();
    EXPECT_EQ(los.teller, 2);
}

// The complement is one minus the other. An exact percentage comes back as a fraction, 30% as
// 7/10, although procent is copied; an inexact one stays a percentage with two decimals. Plain
// decimals keep as many decimals as were typed: 0.125 gives 0.875.
TEST(Breuk, ComplementFollowsTheOthersForm)
{
    struct Geval {
        const char* tekst;
        const char* complement;
        long double waarde;
    };
    const Geval gevallen[] = {
        {"1/4", "3/4", 0.75L},
        {"0.25", "0.75", 0.75L},
        {"0.125", "0.875", 0.875L},
        {"0.3333", "0.6667", 1 - 0.3333L},
        {"30%", "7/10", 0.7L},
        {"12.5%", "87.50%", 0.875L},
        {"2", "-1", -1},
    };
    for (const Geval& g : gevallen) {
        const tbreuk ander = getypt(g.tekst);
        tbreuk b;
        b.complement(ander);
        EXPECT_EQ(b.toontekst, QString::fromUtf8(g.complement)) << g.tekst;
        EXPECT_EQ(b.invoertekst, b.toontekst) << g.tekst;
        EXPECT_NEAR(double(b.waarde), double(g.waarde), 1e-15) << g.tekst;
        EXPECT_EQ(b.exact, ander.exact);
        EXPECT_EQ(b.procent, ander.procent);
        EXPECT_EQ(b.geldig, ander.geldig);
    }
}

// The result is made for display and sums, not as typed input: it has no input text and is not
// marked valid. A fraction gets a blank after the minus, a decimal does not.
TEST(Breuk, Opposite)
{
    const tbreuk b = tbreuk::tegengesteld(getypt("1/3"));
    EXPECT_EQ(b.toontekst, QStringLiteral("- 1/3"));
    EXPECT_EQ(b.teller, -1);
    EXPECT_EQ(b.noemer, 3);
    EXPECT_NEAR(double(b.waarde), -1.0 / 3, 1e-15);
    EXPECT_TRUE(b.invoertekst.isEmpty());
    EXPECT_FALSE(b.geldig);
    EXPECT_EQ(tbreuk::tegengesteld(getypt("0.4")).toontekst, QStringLiteral("-0.4"));
}

// Zero is stored as 0/1, even coming from a decimal, so that the denominator can be used in later
// sums.
TEST(Breuk, ZeroIsAFractionWithTheTextZero)
{
    tbreuk b = getypt("0.7");
    b.nul();
    EXPECT_EQ(b.waarde, 0);
    EXPECT_EQ(b.teller, 0);
    EXPECT_EQ(b.noemer, 1);
    EXPECT_EQ(b.invoertekst, QStringLiteral("0"));
}

TEST(Breuk, StreamRecord)
{
    tbreuk b = getypt("1/3");
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    BinaryStream w(buf);
    b.schrijf(w);
    const QByteArray bytes = buf.data();
    // short text (n = 4, length 3, "1/3"), 1, 3, the value, flags
    const QByteArray kop = QByteArray::fromHex("0400000003") + "1/3" + QByteArray::fromHex("0100000003000000");
    // After the head come ten bytes for the value, one for procent, a group of four that begins
    // with exact, and one for validity.
    ASSERT_EQ(bytes.size(), kop.size() + 10 + 1 + 4 + 1);
    EXPECT_EQ(bytes.left(kop.size()), kop);
    // The ten value bytes are skipped here; comparing the value after reading back covers them.
    EXPECT_EQ(bytes.mid(kop.size() + 10), QByteArray::fromHex("00010100" "0001"));

    // QBuffer wants a pointer to an array it may change, so the constant bytes are copied first.
    QByteArray gelezen = bytes;
    QBuffer in(&gelezen);
    in.open(QIODevice::ReadOnly);
    BinaryStream r(in);
    const tbreuk c = tbreuk::leesvanstroom(r);
    // The reader must use up the whole record, or whatever follows in a stream would be read from
    // the wrong place.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(c.invoertekst, QStringLiteral("1/3"));
    EXPECT_EQ(c.toontekst, QStringLiteral("1/3"));
    EXPECT_EQ(c.teller, 1);
    EXPECT_EQ(c.noemer, 3);
    EXPECT_EQ(c.waarde, b.waarde);
    EXPECT_FALSE(c.procent);
    EXPECT_TRUE(c.exact);
    EXPECT_TRUE(c.geldig);
}

TEST(Breuk, StreamTakesValidityFromTheLastByte)
{
    for (bool geldig : {false, true}) {
        // The third flag byte is set to the opposite of the last, so the result shows which of the
        // two decides. The leading zero count stands for an absent text.
        QByteArray bytes = QByteArray::fromHex("00000000") + QByteArray::fromHex("0100000002000000") + QByteArray(10, 0) +
                           QByteArray::fromHex("01") + QByteArray::fromHex("01") + char(geldig ? 0 : 1) +
                           QByteArray(2, 0) + char(geldig ? 1 : 0);
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        BinaryStream r(in);
        const tbreuk c = tbreuk::leesvanstroom(r);
        EXPECT_EQ(c.geldig, geldig);
        EXPECT_TRUE(c.procent);
        EXPECT_TRUE(c.exact);
        EXPECT_TRUE(c.invoertekst.isEmpty());

        // Without its final byte the record must raise an error instead of returning a fraction of
        // unknown validity.
        QByteArray kort = bytes.left(bytes.size() - 1);
        QBuffer in2(&kort);
        in2.open(QIODevice::ReadOnly);
        BinaryStream r2(in2);
        EXPECT_THROW(tbreuk::leesvanstroom(r2), StreamError);
    }
}

// The owner's mark and the low byte of the drawing place's left edge fill the flag group's last
// two bytes; only the mark comes back, as the next layout places the fraction again.
TEST(Breuk, StreamKeepsTheOwnersMark)
{
    tbreuk b = getypt("2/5");
    b.gemarkeerd = 1;
    // The low byte of 0x1234 is 0x34, the fifth of the six bytes compared below.
    b.vak = {0x1234, 7, 0x1300, 20};
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    BinaryStream w(buf);
    b.schrijf(w);
    const QByteArray bytes = buf.data();
    EXPECT_EQ(bytes.right(6), QByteArray::fromHex("00" "01010134" "01"));

    QByteArray gelezen = bytes;
    QBuffer in(&gelezen);
    in.open(QIODevice::ReadOnly);
    BinaryStream r(in);
    const tbreuk c = tbreuk::leesvanstroom(r);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(c.gemarkeerd, 1);
    EXPECT_EQ(c.vak, tbreukrechthoek{});
    EXPECT_TRUE(c.exact);
    EXPECT_TRUE(c.geldig);
    EXPECT_EQ(c.teller, 2);
}

TEST(Breuk, ACopyStartsWithoutTheOwnersMarkAndPlace)
{
    // A percentage sets procent as well as the terms, so the copy is checked on more than a plain
    // fraction would show.
    tbreuk b = getypt("7%");
    b.gemarkeerd = 3;
    b.vak = {1, 2, 3, 4};
    const tbreuk c = tbreuk::kopie(b);
    EXPECT_EQ(c.gemarkeerd, 0);
    EXPECT_EQ(c.vak, tbreukrechthoek{});
    EXPECT_EQ(c.invoertekst, b.invoertekst);
    EXPECT_EQ(c.toontekst, b.toontekst);
    EXPECT_EQ(c.teller, b.teller);
    EXPECT_EQ(c.noemer, b.noemer);
    EXPECT_EQ(c.waarde, b.waarde);
    EXPECT_EQ(c.procent, b.procent);
    EXPECT_EQ(c.exact, b.exact);
    EXPECT_EQ(c.geldig, b.geldig);
}

// The remainders keep the sign of the dividend. For -25 and 100: -25 % 100 is -25, then 100 % -25
// is 0, so the answer is -25. Code that divides by the result must allow for a negative divisor.
TEST(Ggd, EuclidWithTheSignOfTheRemainders)
{
    struct Geval {
        std::int32_t a, b, g;
    };
    const Geval gevallen[] = {
        {12, 18, 6}, {18, 12, 6}, {7, 0, 7}, {0, 5, 5}, {-25, 100, -25}, {25, -100, 25}, {17, 5, 1},
        {std::numeric_limits<std::int32_t>::min(), -1, -1}, // no trap on INT32_MIN % -1
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(ggd(g.a, g.b), g.g) << g.a << ", " << g.b;
}

// termtekst replaces a leading minus by " - " and keeps what follows, so "- 2" ends up with two
// blanks; a text with a slash is returned as it is.
TEST(Termen, TermTextAndTermsWithAFactor)
{
    EXPECT_EQ(termtekst(QStringLiteral("-2")), QStringLiteral(" - 2"));
    EXPECT_EQ(termtekst(QStringLiteral("- 2")), QStringLiteral(" -  2"));
    EXPECT_EQ(termtekst(QStringLiteral("-1/3")), QStringLiteral("-1/3"));
    EXPECT_EQ(termtekst(QStringLiteral("2")), QStringLiteral("2"));

    struct Geval {
        const char* factor;
        const char* uitdrukking;
        const char* naam;
        const char* uit;
    };
    // A factor 0 adds nothing, and 1 or -1 is written as a number when there is no name to carry
    // it. The first term gets no plus sign. Blanks are part of the expected text, as in " 1" and
    // "2x+ 1".
    const Geval gevallen[] = {
        {"0", "2x", "y", "2x"},
        {"1", "", "x", "x"},
        {"1", "2x", "y", "2x + y"},
        {"1", "", "", " 1"},
        {"1", "2x", "", "2x+ 1"},
        {"-1", "2x", "x", "2x - x"},
        {"-1", "2x", "", "2x - 1"},
        {"2/3", "", "x", " 2/3x"},
        {"2/3", "a", "x", "a + 2/3x"},
        {"-2", "a", "x", "a - 2x"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(termmetfactor(getypt(g.factor), QString::fromUtf8(g.uitdrukking), QString::fromUtf8(g.naam)),
                  QString::fromUtf8(g.uit))
            << g.factor << " " << g.uitdrukking << " " << g.naam;
}
