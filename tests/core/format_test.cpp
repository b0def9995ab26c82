/*
 * Checks the texts that format and floattostr make of numbers, and the whole numbers that
 * roundHalfEven gives. Most tests fill a table of results beside the wanted texts and hand it to
 * check. The type of a literal in the argument list matters, as a directive accepts some types and
 * refuses others. The separators are read when format runs; rows expect a decimal point and a
 * thousands comma unless a test sets others first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/errors.h"
#include "core/format.h"
#include "testsupport.h"

using namespace pm;

namespace {

// got is filled while the table is being built, so a format call that throws ends the test before
// a single row is compared.
struct Row {
    const char* what;
    QString got;
    const char* want;
};

void check(const std::vector<Row>& rows)
{
    for (const Row& r : rows)
        EXPECT_EQ(r.got, QString::fromUtf8(r.want)) << r.what;
}

// NaN is unequal even to itself, so results for it can only be compared as text or by the
// exception they raise.
constexpr long double notANumber = std::numeric_limits<long double>::quiet_NaN();
constexpr long double inf = std::numeric_limits<long double>::infinity();

} // namespace

TEST(Format, FixedRoundsTiesAwayFromZeroOnTheDecimalDigits)
{
    // The tie is judged on the decimal digits: 0.15L gives 0.2 though its binary value lies a
    // little lower. Rounding comes before the field is laid out, so 2.25 with width 6 and
    // precision 1 first becomes 2.3 and then gets three blanks in front. The sign goes when only
    // zeros are left, as with -0.001 in two decimals.
    check({
        {"tie up", format("%.0f", {2.5}), "3"},
        {"negative tie", format("%.0f", {-2.5}), "-3"},
        {"binary value just below the tie", format("%.2f", {0.125}), "0.13"},
        {"extended 0.15 is below 0.15 in binary", format("%.1f", {0.15L}), "0.2"},
        {"half to one", format("%.0f", {0.5}), "1"},
        {"below half", format("%.0f", {0.49}), "0"},
        {"carry through nines", format("%.3f", {0.9996}), "1.000"},
        {"carry adds a digit", format("%.1f", {99.96}), "100.0"},
        {"all zero digits lose the sign", format("%.2f", {-0.001}), "0.00"},
        {"negative zero", format("%.1f", {-0.0}), "0.0"},
        {"no precision: two decimals", format("%f", {3.14159}), "3.14"},
        {"integer accepted", format("%f", {7}), "7.00"},
        {"pads zeros past the digits", format("%.20f", {0.5L}), "0.50000000000000000000"},
        {"more than 18 integer digits: exponent form", format("%.2f", {1e100L}), "1E100"},
        {"18 integer digits stay fixed", format("%.0f", {123456789012345678.0L}), "123456789012345678"},
        {"width", format("%8.3f", {3.14159}), "   3.142"},
        {"left-justified", format("%-8.1f|", {3.14159}), "3.1     |"},
        {"width and precision from arguments", format("%*.*f", {6, 1, 2.25}), "   2.3"},
        {"negative '*' width left-justifies", format("%*d|", {-4, 7}), "7   |"},
        {"negative '*' precision counts as none", format("%.*f", {-1, 2.0}), "2.00"},
    });
}

TEST(Format, IntegersTextsAndLiterals)
{
    // Precision means something different for each kind: the least number of digits for %d and %x,
    // not counting the sign, and the greatest number of characters for %s. A plain -1 is a 32-bit
    // int, hence eight F's in hex. The smallest int64 has no positive counterpart in its own type,
    // so negating it before writing the digits would overflow.
    check({
        {"plain", format("%d", {42}), "42"},
        {"width", format("%5d", {-42}), "  -42"},
        {"precision pads zeros after the sign", format("%.4d", {-42}), "-0042"},
        {"'*' width", format("%*d", {5, 3}), "    3"},
        {"smallest int64", format("%d", {std::numeric_limits<long long>::min()}),
         "-9223372036854775808"},
        {"upper case letter", format("%D", {9}), "9"},
        {"text", format("%s and %s", {"ab", QString("cd")}), "ab and cd"},
        {"precision cuts text", format("%.2s", {"abc"}), "ab"},
        {"text width", format("[%5s][%-5s]", {"abc", "abc"}), "[  abc][abc  ]"},
        {"hex upper case", format("%x", {255}), "FF"},
        {"hex precision", format("%.4x", {255}), "00FF"},
        {"negative Integer in hex", format("%x", {-1}), "FFFFFFFF"},
        {"percent", format("100%% of %d", {3}), "100% of 3"},
        {"blanks kept", format("  %d  ", {1}), "  1  "},
        {"unused arguments ignored", format("x", {1, 2}), "x"},
    });
}

TEST(Format, ExponentGeneralAndThousands)
{
    // With %e the precision counts all digits, the one before the point included: three digits of
    // -0.000123456 are 1.23, and one digit leaves no point. %e pads the exponent to three places
    // with a sign, %g does neither. Thousands are grouped after rounding, so 999.96 in one decimal
    // becomes 1000.0 and only then gets its comma. NaN and infinity ignore the precision but do
    // fill the width.
    check({
        {"default 15 digits", format("%e", {1234.5}), "1.23450000000000E+003"},
        {"negative exponent", format("%.3e", {-0.000123456}), "-1.23E-004"},
        {"zero", format("%e", {0.0}), "0.00000000000000E+000"},
        {"rounding carries into the exponent", format("%.2e", {9.96}), "1.0E+001"},
        {"one digit has no point", format("%.1e", {1e100L}), "1E+100"},
        {"general", format("%g", {0.1}), "0.1"},
        {"general whole", format("%g", {100}), "100"},
        {"general large", format("%g", {1e20}), "1E20"},
        {"general precision switches to exponent", format("%.3g", {1234.5}), "1.23E3"},
        {"thousands", format("%n", {1234567.891}), "1,234,567.89"},
        {"thousands negative without decimals", format("%.0n", {-1234}), "-1,234"},
        {"thousands after a carry", format("%.1n", {999.96}), "1,000.0"},
        {"below a thousand", format("%n", {999.0}), "999.00"},
        {"NaN", format("%f", {notANumber}), "NAN"},
        {"minus infinity", format("%.3e", {-inf}), "-INF"},
        {"infinity in a field", format("%5g", {inf}), "  INF"},
    });
}

TEST(Format, BadDirectiveOrArgumentIsAConvertError)
{
    // The calls are wrapped in functions so that they throw inside the try below and not while the
    // table is built. The text beside each call is the whole format string, because the message
    // quotes all of it: "%d %d" with one argument fails at the second directive but names both. %f
    // takes a whole number, while %d and %x refuse a real one.
    const std::vector<std::pair<QString, std::function<QString()>>> cases = {
        {"%d", [] { return format("%d", {1.5}); }},
        {"%d", [] { return format("%d", {}); }},
        {"%d %d", [] { return format("%d %d", {1}); }},
        {"%s", [] { return format("%s", {3}); }},
        {"%f", [] { return format("%f", {"x"}); }},
        {"%x", [] { return format("%x", {2.0}); }},
        {"%q", [] { return format("%q", {1}); }},
        {"%5", [] { return format("%5", {1}); }},
        {"%*d", [] { return format("%*d", {"a", 3}); }},
        {"%.*f", [] { return format("%.*f", {2.0, 3.0}); }},
    };
    for (const auto& [fmt, call] : cases) {
        try {
            call();
            ADD_FAILURE() << fmt.toStdString() << " was accepted";
        } catch (const ConvertError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt));
        }
    }
}

TEST(Format, WritesWithTheCurrentSeparators)
{
    // Must stand before the table, whose rows call format as they are built. The first character
    // is the decimal separator, the second the one for thousands: 1234.5 becomes 1.234,50.
    test::Separators comma(QChar(','), QChar('.'));
    check({
        {"fixed", format("%.2f", {1.5}), "1,50"},
        {"thousands", format("%n", {1234.5}), "1.234,50"},
        {"exponent", format("%.2e", {1.5}), "1,5E+000"},
        {"general", floattostr(0.5), "0,5"},
    });
}

TEST(Floattostr, FifteenDigitsFixedOrExponent)
{
    // Fixed notation runs from 0.0001 up to but not including 1E15, and the choice is made after
    // rounding to fifteen digits: 999999999999999.9 rounds up to 1E15 and so gets an exponent.
    // Those fifteen digits also hide the error of a double 0.1 widened to long double. Trailing
    // zeros are dropped.
    check({
        {"zero", floattostr(0), "0"},
        {"negative zero", floattostr(-0.0L), "0"},
        {"small exponent", floattostr(1e-5), "1E-5"},
        {"mantissa with decimals", floattostr(1.5e-6), "1.5E-6"},
        {"last fixed below one", floattostr(0.0001), "0.0001"},
        {"fifteen digits stay fixed", floattostr(123456789012345.0L), "123456789012345"},
        {"first exponent above", floattostr(1e15), "1E15"},
        {"rounded to fifteen digits", floattostr(1.234567890123456789e20L), "1.23456789012346E20"},
        {"rounding reaches the exponent threshold", floattostr(999999999999999.9L), "1E15"},
        {"a third", floattostr(1.0L / 3), "0.333333333333333"},
        {"two thirds round up", floattostr(2.0L / 3), "0.666666666666667"},
        {"negative", floattostr(-2.5), "-2.5"},
        {"double 0.1 shows as 0.1", floattostr(0.1), "0.1"},
        {"missing value", floattostr(1e100L), "1E100"},
        {"NaN", floattostr(notANumber), "NAN"},
    });
}

// Differs from format on ties: 2.5 gives 2 here, while "%.0f" shows 3.
TEST(RoundHalfEven, NearestWithHalvesToEvenAndRangeChecked)
{
    const std::pair<long double, std::int64_t> cases[] = {
        {0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-2.5L, -2}, {-0.5L, 0}, {2.4999L, 2}, {-7.6L, -8},
        {-9223372036854775808.0L, std::numeric_limits<std::int64_t>::min()},
    };
    for (auto [x, want] : cases)
        EXPECT_EQ(roundHalfEven(x), want) << static_cast<double>(x);
    // The first two lie one step outside int64, whose lowest value is accepted above. The second
    // needs a long double with a 64-bit mantissa; in a plain double it would round to that lowest
    // value. NaN fails every comparison, so a check that only asks whether x is too small or too
    // large would let it pass.
    for (long double bad : {9223372036854775808.0L, -9223372036854775809.0L, notANumber, -inf})
        EXPECT_THROW(roundHalfEven(bad), RangeError) << static_cast<double>(bad);
}
