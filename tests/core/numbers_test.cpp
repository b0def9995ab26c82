/*
 * Pins down how texts become numbers and numbers become texts. The reading side takes typed text
 * or a number line and reports failure through its result, partly with a message; the writing side
 * rounds, cuts zeros and groups digits; two functions turn values into pixels. Tables of input and
 * exact expected result carry the tests. The separators are global settings, so a test that
 * changes them has to restore them before another runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/numbers.h"
#include "core/vars.h"
#include "testsupport.h"

using namespace pm;

namespace {

// got is filled when the row is built, so the calls for a table have run before check compares the
// first one.
struct TextRow {
    const char* what;
    QString got;
    const char* want;
};

void check(const std::vector<TextRow>& rows)
{
    for (const TextRow& r : rows)
        EXPECT_EQ(r.got, QString::fromUtf8(r.want)) << r.what;
}

} // namespace

// Blanks go out and the first comma becomes a point; the rest must then be a plain decimal number.
// The message quotes this worked-over text, which is why 1,2,3 is reported as 1.2,3. A value too
// small for the type, such as 1e-5000, reads as 0, but one too large is refused.
TEST(Leesreeel, AcceptsBlanksAndOneCommaAndNothingElse)
{
    struct Case {
        const char* tekst;
        long double waarde;
    };
    const Case good[] = {
        {" 1 234 , 5 ", 1234.5L}, {"-.5", -0.5L},  {"+2e3", 2000.0L}, {"1E-3", 0.001L},
        {"5.", 5.0L},             {"0,25", 0.25L}, {"1e-5000", 0.0L},
    };
    for (const Case& c : good) {
        long double v = -1;
        QString melding = "untouched";
        EXPECT_TRUE(leesreeel(c.tekst, v, melding)) << c.tekst;
        EXPECT_EQ(v, c.waarde) << c.tekst;
        EXPECT_EQ(melding, "untouched") << c.tekst;
    }

    struct Bad {
        const char* tekst;
        const char* melding;
    };
    const Bad bad[] = {
        {"1,2,3", "1.2,3 is not a valid number"},
        {"1.2.3", "1.2.3 is not a valid number"},
        {"12 abc", "12abc is not a valid number"},
        {"0x1A", "0x1A is not a valid number"},
        {"inf", "inf is not a valid number"},
        {"nan", "nan is not a valid number"},
        {"1e99999", "1e99999 is not a valid number"},
        {"1e", "1e is not a valid number"},
        {"e5", "e5 is not a valid number"},
        {".", ". is not a valid number"},
        {"-", "- is not a valid number"},
    };
    for (const Bad& c : bad) {
        long double v = 7;
        QString melding;
        EXPECT_FALSE(leesreeel(c.tekst, v, melding)) << c.tekst;
        EXPECT_EQ(v, 7) << "value left unchanged for " << c.tekst;
        EXPECT_EQ(melding, c.melding);
    }

    // Empty text has an outcome of its own: false, the missing value stored and no message. The
    // untouched message is what tells it from bad input.
    for (const char* leeg : {"", "   "}) {
        long double v = 7;
        QString melding = "untouched";
        EXPECT_FALSE(leesreeel(leeg, v, melding));
        EXPECT_EQ(v, ontbrekendreeel);
        EXPECT_EQ(melding, "untouched");
    }
}

// Unlike leesreeel, this reader answers true for empty text and stores ontbrekendint. Blanks may
// stand around the digits but not between them. On failure the value stays as it was and the
// message quotes the text unchanged.
TEST(Leesinteger, EmptyIsMissingAndOnlyInt32Digits)
{
    const std::pair<const char*, std::int32_t> good[] = {
        {"", ontbrekendint},        {"  ", ontbrekendint}, {"12 ", 12}, {" -7", -7}, {"+3", 3},
        {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<std::int32_t>::min()},
    };
    for (auto [tekst, want] : good) {
        std::int32_t v = 0;
        QString melding;
        EXPECT_TRUE(leesinteger(tekst, v, melding)) << tekst;
        EXPECT_EQ(v, want) << tekst;
    }
    for (const char* tekst :
         {"2147483648", "-2147483649", "99999999999999999999", "1.5", "abc", "$FF", "-", "1 2"}) {
        std::int32_t v = 5;
        QString melding;
        EXPECT_FALSE(leesinteger(tekst, v, melding)) << tekst;
        EXPECT_EQ(v, 5) << tekst;
        EXPECT_EQ(melding, QString(tekst) + " is not a valid number");
    }
}

// positie counts from 1 and is carried from step to step, so the order of the steps matters. After
// a token it points past the blank that follows: 2.50 takes places 1 to 4, the blank is 5, and the
// next read starts at 6. A token that isn't a number is still consumed, so x7 moves it from 15 to
// 18.
TEST(Leesvolgendgetal, ReadsTokensWithTheirDecimals)
{
    const QString regel = "2.50 3.0 1E-3 x7 1,25 12";
    struct Step {
        bool ok;
        const char* token;
        long double waarde;
        std::int32_t decimalen;
        std::int32_t positie;
        int lengte;
    };
    const int all = static_cast<int>(regel.size());
    // Zeros count as decimals when the value has a fraction, giving 2 for 2.50, but 3.0 is whole
    // and gives 0. With the length cut to 23 the last token 12 reads as 1, and the position ends
    // at 25 as if a blank stood at 24.
    const Step steps[] = {
        {true, "2.50", 2.5L, 2, 6, all},  {true, "3.0", 3.0L, 0, 10, all}, {true, "1E-3", 0.001L, 3, 15, all},
        {false, "x7", 0, -1, 18, all},    {true, "1,25", 1.25L, 2, 23, all},
        // the line is read only as far as the given length
        {true, "1", 1.0L, 0, 25, 23},
    };
    std::int32_t positie = 1;
    for (const Step& s : steps) {
        QString token;
        std::int32_t decimalen = -1;
        long double waarde = 0;
        EXPECT_EQ(leesvolgendgetal(s.lengte, regel, token, decimalen, positie, waarde), s.ok) << s.token;
        EXPECT_EQ(token, s.token);
        EXPECT_EQ(positie, s.positie) << s.token;
        if (s.ok) {
            EXPECT_EQ(waarde, s.waarde) << s.token;
            EXPECT_EQ(decimalen, s.decimalen) << s.token;
        }
    }

    std::int32_t voorbij = 40;
    QString token = "old";
    std::int32_t decimalen = 0;
    long double waarde = 0;
    EXPECT_FALSE(leesvolgendgetal(regel.size(), regel, token, decimalen, voorbij, waarde));
    EXPECT_TRUE(token.isEmpty());

    // exponent tokens: the decimals the value needs
    const std::pair<const char*, std::int32_t> exponents[] = {{"1.5E-6", 7}, {"25E-1", 1}, {"1e-25", 20}};
    // 1.5E-6 is 0.0000015 and needs 7 decimals, 25E-1 is 2.5 and needs 1; 1e-25 would need 25 but
    // is held at 20.
    for (auto [tekst, want] : exponents) {
        std::int32_t p = 1;
        ASSERT_TRUE(leesvolgendgetal(static_cast<int>(qstrlen(tekst)), tekst, token, decimalen, p, waarde));
        EXPECT_EQ(decimalen, want) << tekst;
    }
}

TEST(Schoonregel, SeparatorsBecomeSingleBlanksAndLettersEmptyTheLine)
{
    check({
        {"semicolons and quotes", schoonregel("1;2;\"3\""), "1 2 3"},
        {"tabs and runs of blanks", schoonregel("  1\t\t2   3 "), "1 2 3"},
        {"apostrophes", schoonregel("'4';'5'"), "4 5"},
        {"header line", schoonregel("length;weight"), ""},
        {"exponent counts as a letter", schoonregel("1E5"), ""},
        {"empty", schoonregel(""), ""},
    });
}

// Places decide, not the meaning of the date: 20240315 gets separators after four and six digits,
// while a sign already standing between the parts is replaced. 15/03/2024 keeps its day-first
// order. A text that ends too early gets no separator there.
TEST(Datumtekst, UsesTheLocaleDateSeparator)
{
    check({
        {"eight digits", datumtekst("20240315"), "2024-03-15"},
        {"slashes", datumtekst("15/03/2024"), "15-03-2024"},
        {"mixed", datumtekst("2024:03|15"), "2024-03-15"},
        {"backslash", datumtekst("2024\\03\\15"), "2024-03-15"},
        {"already right", datumtekst("2024-03-15"), "2024-03-15"},
        {"too short for the second separator", datumtekst("202403"), "2024-03"},
        {"too short for any", datumtekst("2024"), "2024"},
    });
    const QChar eerder = datumscheidingsteken;
    // The checks that follow are non-fatal, so the line that restores the separator is reached
    // even when one fails.
    datumscheidingsteken = QChar('/');
    EXPECT_EQ(datumtekst("2024-03-15"), "2024/03/15");
    EXPECT_EQ(datumtekst("20240315"), "2024/03/15");
    datumscheidingsteken = eerder;
}

// The first argument is the number of decimals, with -1 leaving the choice to the function. Then
// the size decides: 3.14159265 keeps six significant digits, while 0.0123456789 keeps eight
// decimals. A tie goes away from zero. Zeros after the point are cut, but not those of an
// exponent, where 1.5E-10 would turn into 1.5E-1. A result that rounds to zero loses its minus
// sign.
TEST(Geefgetal, StandardNumberText)
{
    check({
        {"zero", geefgetal(3, 0), "0"},
        {"below 5e-12 is zero", geefgetal(2, 1e-13L), "0"},
        {"whole number", geefgetal(-1, -42), "-42"},
        {"six digits before the point: no decimals", geefgetal(-1, 1234567.891L), "1234568"},
        {"rounding makes seven digits", geefgetal(-1, 999999.5L), "1000000"},
        {"six significant digits", geefgetal(-1, 3.14159265L), "3.14159"},
        {"fewer decimals asked", geefgetal(2, 3.14159265L), "3.14"},
        {"no decimals asked, tie away", geefgetal(0, 2.5L), "3"},
        {"trailing zeros cut", geefgetal(-1, 2.5L), "2.5"},
        {"small value keeps eight decimals", geefgetal(-1, 0.0123456789L), "0.01234568"},
        {"small value, few decimals", geefgetal(3, -0.25L), "-0.25"},
        {"rounds to zero", geefgetal(2, 0.004L), "0"},
        {"rounds to negative zero", geefgetal(2, -0.001L), "0"},
        {"seven decimals asked", geefgetal(7, 0.001L), "0.001"},
        {"eleven decimals below 5e-5", geefgetal(-1, 0.00001234L), "0.00001234"},
        {"exponent form without separator", geefgetal(-1, 1e-5L), "1E-5"},
        {"large exponent form", geefgetal(-1, 1e20L), "1E20"},
        {"tiny value: six significant digits", geefgetal(-1, 1.234567e-6L), "1.23457E-6"},
        {"tiny value, short mantissa", geefgetal(-1, -1.5e-6L), "-1.5E-6"},
        {"exponent zeros are not cut", geefgetal(-1, 1.5e-10L), "1.5E-10"},
        {"exponent form with separator stays whole", geefgetal(-1, 1.23456789012346e20L),
         "1.23456789012346E20"},
    });
}

TEST(Geefgetal, LooksForTheSeparatorSavedAtStart)
{
    // The comma becomes the decimal mark, yet getalduizend still groups with blanks instead of the
    // second character given here.
    test::Separators comma(QChar(','), QChar('.'));
    EXPECT_EQ(geefgetal(-1, 2.5L), "2,5");
    EXPECT_EQ(geefgetal(-1, 0.0123456789L), "0,01234568");
    EXPECT_EQ(getalduizend(-1, -12345.25L), "-12 345,3");
    EXPECT_EQ(nuleninkorten("3,000"), "3");
}

// nuleninkorten accepts a point as well as a comma and removes it too when no decimal is left.
// getalmin puts a blank after a leading minus sign; the minus inside 1E-5 isn't leading and stays.
TEST(NumberTexts, DecimalsAndZerosCut)
{
    check({
        {"getaldecimalen cuts zeros", getaldecimalen(3, 2.5L), "2.5"},
        {"getaldecimalen cuts the separator", getaldecimalen(2, 10), "10"},
        {"getaldecimalen with 0 decimals", getaldecimalen(0, 2.5L), "3"},
        {"getaldecimalen2", getaldecimalen2(4, 1.25L), "1.25"},
        {"nuleninkorten point", nuleninkorten("0.500"), "0.5"},
        {"nuleninkorten comma", nuleninkorten("3,000"), "3"},
        {"nuleninkorten trims", nuleninkorten(" 2.0 "), "2"},
        {"nuleninkorten whole", nuleninkorten("100"), "100"},
        {"nuleninkorten exponent", nuleninkorten("1.50E-10"), "1.50E-10"},
        {"getalmin", getalmin(-1, -5), "- 5"},
        {"getalmin fraction", getalmin(2, -0.25L), "- 0.25"},
        {"getalmin leaves an exponent alone", getalmin(-1, 1e-5L), "1E-5"},
        {"getalmin positive", getalmin(-1, 5), "5"},
    });
}

// Arguments are width, decimals and value, with -1 for free. Decimals are given up until the text
// fits: width 4 leaves room for 3.14 though three were asked. Digits before the point are kept at
// the cost of the width, so 1234.5 in width 3 gives 1235.
TEST(Getalkort, FitsTheWidth)
{
    check({
        {"no point", getalkort(3, 2, 100), "100"},
        {"free width and decimals", getalkort(-1, -1, 1.25L), "1.25"},
        {"free width, decimals cut", getalkort(-1, 1, 12.04L), "12"},
        {"free width, enough decimals", getalkort(-1, 3, 1.25L), "1.25"},
        {"decimals fit", getalkort(6, 2, 3.14159L), "3.14"},
        {"decimals reduced to the width", getalkort(4, 3, 3.14159L), "3.14"},
        {"no room for decimals", getalkort(3, 2, 1234.5L), "1235"},
        {"free decimals, too long", getalkort(5, -1, 3.14159265L), "3.142"},
        {"free decimals, fits", getalkort(8, -1, 3.5L), "3.5"},
    });
}

// Rounding comes before grouping: 999999.6 first becomes 1000000 and then gets its two blanks. A
// third blank isn't placed, so 1e9 starts with a group of four digits.
TEST(Getalduizend, BlanksBetweenThousands)
{
    check({
        {"millions", getalduizend(-1, 1234567.5L), "1 234 568"},
        {"thousands with decimals", getalduizend(-1, -12345.25L), "-12 345.3"},
        {"below a thousand", getalduizend(2, 999.5L), "999.5"},
        {"exactly a thousand", getalduizend(0, -1000), "-1 000"},
        {"rounded up to a million", getalduizend(0, 999999.6L), "1 000 000"},
        {"beyond millions only two blanks", getalduizend(-1, 1e9L), "1000 000 000"},
        {"exponent form untouched", getalduizend(-1, 1e15L), "1E15"},
    });
}

// Arguments are width, decimals, lower and upper bound. The second number shown is the upper bound
// less one unit of the last decimal: 20 gives 19, and 0.3 with two decimals gives 0.29. When that
// equals the lower bound, as 11 - 1 = 10 does, it is left out. The width pads the two numbers
// separately.
TEST(Klassetitel, LowerBoundAndLastValueBelowTheUpper)
{
    check({
        {"whole classes", klassetitel(1, 0, 10, 20), "10 - 19"},
        {"class of one value", klassetitel(1, 0, 10, 11), "10"},
        {"one decimal", klassetitel(1, 1, 0, 0.5), "0.0 - 0.4"},
        {"two decimals", klassetitel(1, 2, 0.1, 0.3), "0.10 - 0.29"},
        {"width", klassetitel(5, 1, 2.5, 5), "  2.5 -   4.9"},
        {"negative bounds", klassetitel(1, 0, -20, -10), "-20 - -11"},
    });
}

// Zeros inside a group have to stay, or 1000005 would lose its size. getalspaties places up to two
// blanks and getalduizend2 just one, so 1234567 gives 1 234 567 and 1234 567.
TEST(IntegerTexts, PaddingAndGroups)
{
    check({
        {"getalbreed", getalbreed(42, 5), "   42"},
        {"getalbreed too narrow", getalbreed(-1234, 2), "-1234"},
        {"tweecijfers", tweecijfers(7), "07"},
        {"tweecijfers zero", tweecijfers(0), "00"},
        {"tweecijfers two digits", tweecijfers(10), "10"},
        {"tweecijfers negative", tweecijfers(-5), "-5"},
        {"getalspaties millions", getalspaties(1234567), "1 234 567"},
        {"getalspaties padded groups", getalspaties(1000005), "1 000 005"},
        {"getalspaties thousands", getalspaties(1005), "1 005"},
        {"getalspaties small", getalspaties(999), "999"},
        {"getalspaties negative unchanged", getalspaties(-5000), "-5000"},
        {"getalspaties largest", getalspaties(2147483647), "2147 483 647"},
        {"getalduizend2", getalduizend2(1234567), "1234 567"},
        {"getalduizend2 thousand", getalduizend2(1000), "1 000"},
        {"getalduizend2 small", getalduizend2(999), "999"},
        {"getalofpunt zero", getalofpunt(0), "."},
        {"getalofpunt", getalofpunt(-3), "-3"},
    });
    // A width of 40 still gives 30 characters, so the padding has an upper limit.
    EXPECT_EQ(getalbreed(42, 40).size(), 30);
}

// Results stay within -16000 and 16000, infinity included, and NaN becomes 0. Ties go to the even
// neighbour: 2.5 gives 2, where geefgetal would make it 3.
TEST(Pixelgrens, ClampsAndRoundsHalfToEven)
{
    const std::pair<long double, std::int32_t> cases[] = {
        {-16000.5L, -16000}, {-1e300L, -16000}, {16000, 16000}, {15999.5L, 16000}, {1e300L, 16000},
        {2.5L, 2},           {-3.5L, -4},       {0.49L, 0},
        {std::numeric_limits<long double>::quiet_NaN(), 0},
        {std::numeric_limits<long double>::infinity(), 16000},
    };
    for (auto [x, want] : cases)
        EXPECT_EQ(pixelgrens(x), want) << static_cast<double>(x);
}

// Unlike pixelgrens this one doesn't clamp: a value outside int32, an undefined one or NaN gives
// no pixel, which a caller can tell from a real position. Within the range ties go to even, so
// 12.5 gives 12 and 13.5 gives 14.
TEST(Numbers, PixelOfAPlottedValue)
{
    const struct {
        long double waarde;
        std::optional<std::int32_t> pixel;
    } gevallen[] = {
        {12.5L, 12},
        {13.5L, 14},
        {-2.5L, -2},
        {0, 0},
        {2147483647.0L, 2147483647},
        {-2147483648.0L, -2147483647 - 1},
        {2147483648.0L, std::nullopt},
        {-2147483649.0L, std::nullopt},
        {ongedefinieerd, std::nullopt},
        {-ongedefinieerd, std::nullopt},
        {std::numeric_limits<long double>::infinity(), std::nullopt},
        {std::numeric_limits<long double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(pixelvan(g.waarde), g.pixel) << static_cast<double>(g.waarde);
}
