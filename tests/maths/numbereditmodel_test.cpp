/*
 * Checks the text side of a number field: turning a value into text, reading typed text back, and
 * choosing how far one step up or down moves the value. Showing and reading have to fit together,
 * so a text such as "- 2.5" that the first produces is accepted by the second. Reading tells plain
 * numbers from expressions, and the step size uses that difference: a plain number follows the
 * caret, an expression does not. Probabilities have a step rule of their own, which may also
 * refuse to step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/vars.h"
#include "maths/numbereditmodel.h"
#include "testsupport.h"

using namespace pm;

namespace {

struct Getoond {
    // With -1 the routine picks the number of decimals itself; the other values in the table set
    // an upper limit, so 2 turns 1/3 into "0.33".
    int n;
    long double x;
    const char* tekst;
};

TEST(NumberFieldText, ShowsAboutSevenPlaces)
{
    // The blank after the minus depends on the value, not on the text shown: -3 gives "-3", while
    // -12345.678 gives "- 12346" although no decimals remain. Small values are written out,
    // without an exponent.
    const std::vector<Getoond> gevallen = {
        {-1, -2.5L, "- 2.5"},
        {-1, 1.0L / 3, "0.333333"},
        {-1, 0, "0"},
        {-1, 4e-12L, "0"},
        {-1, 2, "2"},
        {-1, -3, "-3"}, // a whole number keeps its plain minus
        {-1, 3.14159265L, "3.14159"},
        {-1, 1234.5678L, "1234.57"},
        {-1, 12345.678L, "12346"},
        {-1, 123456.7L, "123457"},
        {-1, 0.5L, "0.5"},
        {-1, 0.009L, "0.009"},
        {-1, 0.0001234L, "0.0001234"},
        {-1, 1.5e-5L, "0.000015"},
        {-1, -0.25L, "- 0.25"},
        // The minus sign does not count as a place before the separator.
        {-1, -1234.5678L, "- 1234.57"},
        {-1, -12345.678L, "- 12346"},
        {2, 1.0L / 3, "0.33"},
        {3, 2.71828L, "2.718"},
        {8, 0.00123456789L, "0.00123457"},
        {12, 1.5e-7L, "0.00000015"},
    };
    for (const Getoond& g : gevallen)
        EXPECT_EQ(waardetekst(g.n, g.x), QString::fromLatin1(g.tekst)) << g.n << " " << double(g.x);

    test::Separators komma(QChar(','), QChar('.'));
    EXPECT_EQ(waardetekst(-1, 2.5L), QStringLiteral("2,5"));
    EXPECT_EQ(waardetekst(-1, 1.5L + 0.5L), QStringLiteral("2"));
    EXPECT_EQ(waardetekst(-1, 0.1L), QStringLiteral("0,1")); // no separator left at the end
}

struct Gelezen {
    const char* tekst;
    bool kanleeg;
    bool correct;
    // True for a plain number and false for an expression: "0,25" and "1/4" have the same value
    // but differ here.
    bool isgetal;
    long double waarde; // ongedefinieerd: no value expected
};

TEST(NumberFieldText, ReadsNumbersAndExpressions)
{
    constexpr long double pi = std::numbers::pi_v<long double>;
    // Blanks inside a number are dropped, so " 1 2 " is 12 and not a product. The limit of 1e10 is
    // itself accepted; one more is not correct, yet its value is still handed back. Text that
    // cannot be evaluated also carries a value, ongedefinieerd.
    const std::vector<Gelezen> gevallen = {
        {"0,25", false, true, true, 0.25L},
        {" 1 2 ", false, true, true, 12},
        {"- 2.5", false, true, true, -2.5L},
        {"-1e3", false, true, true, -1000},
        {"1/4", false, true, false, 0.25L},
        {"p/2", false, true, false, pi / 2},
        {"2p", false, true, false, 2 * pi},
        {"2a", false, false, false, ongedefinieerd},
        {"inf", false, false, false, ongedefinieerd},
        {"1/0", false, false, false, ongedefinieerd},
        {"10000000000", false, true, true, 1e10L},
        {"10000000001", false, false, false, 10000000001.0L},
    };
    for (const Gelezen& g : gevallen) {
        const tgetalcontrole c = controleergetaltekst(QString::fromLatin1(g.tekst), g.kanleeg);
        EXPECT_FALSE(c.leeg) << g.tekst;
        EXPECT_EQ(c.correct, g.correct) << g.tekst;
        EXPECT_EQ(c.isgetal, g.isgetal) << g.tekst;
        ASSERT_TRUE(c.value.has_value()) << g.tekst;
        EXPECT_TRUE(test::relatief(*c.value, g.waarde, 1e-18L)) << g.tekst;
    }
    // Blanks alone count as empty. Whether that is correct depends on kanleeg, and there is no
    // value at all, unlike the faulty texts above.
    for (bool kanleeg : {false, true}) {
        const tgetalcontrole c = controleergetaltekst(QStringLiteral("  "), kanleeg);
        EXPECT_TRUE(c.leeg);
        EXPECT_EQ(c.correct, kanleeg);
        EXPECT_FALSE(c.value.has_value());
    }
    // With a comma as decimal separator the point is still read as one.
    test::Separators komma(QChar(','), QChar('.'));
    EXPECT_EQ(*controleergetaltekst(QStringLiteral("0.25"), false).value, 0.25L);
    EXPECT_EQ(*controleergetaltekst(QStringLiteral("1,5"), false).value, 1.5L);
}

struct Stap {
    const char* tekst;
    int caret;
    long double increment;
    bool isgetal;
    long double stap;
    std::int32_t positie;
};

TEST(NumberFieldStep, FollowsTheCaret)
{
    // With a separator the digit left of the caret sets the step: in "123,4" with caret 1 that is
    // the 1, worth 100. Without one it is the digit to the right, so "25" gives 10 at caret 0, 1
    // at caret 1 and 0.1 at the end. A positive positie p stands for a step of 10^(p-1), a
    // negative one for 10^p.
    const std::vector<Stap> gevallen = {
        {"3.14", 4, 0, true, 0.01L, -2},
        {"3.14", 3, 0, true, 0.1L, -1},
        {"3.14", 2, 0, true, 1, 0}, // right after the separator
        {"3.14", 1, 0, true, 1, 1},
        {"3.14", 0, 0, true, 1, 1},
        {"123,4", 1, 0, true, 100, 3},
        {"123.4", 2, 0, true, 10, 2},
        {"25", 0, 0, true, 10, 2},
        {"25", 1, 0, true, 1, 1},
        {"25", 2, 0, true, 0.1L, 0},
        {"3.14", 4, 0.5L, true, 0.5L, 99},
        {"1/4", 1, 0, false, 1, 99},
    };
    for (const Stap& s : gevallen) {
        // The 99 has to survive when a fixed increment is given or the text is an expression,
        // because positie is then left alone.
        std::int32_t positie = 99;
        EXPECT_TRUE(test::relatief(stapgrootte(QString::fromLatin1(s.tekst), s.caret, s.increment, s.isgetal, positie),
                                   s.stap, 1e-18L))
            << s.tekst << " caret " << s.caret;
        EXPECT_EQ(positie, s.positie) << s.tekst << " caret " << s.caret;
    }
}

TEST(NumberFieldStep, ProbabilitiesSlowDownNearTheEnds)
{
    struct Kans {
        long double van;
        bool op;
        std::optional<long double> naar;
    };
    // Going up, the step is 0.1 at 0.84, 0.01 from 0.85 and 0.001 from 0.95; going down it shrinks
    // in the same way near 0. No value comes back where the step would pass 0.995 or drop below
    // 0.001.
    const std::vector<Kans> gevallen = {
        {0.5L, true, 0.6L},     {0.5L, false, 0.4L},    {0.84L, true, 0.94L},  {0.85L, true, 0.86L},
        {0.9L, true, 0.91L},    {0.95L, true, 0.951L},  {0.994L, true, 0.995L}, {0.999L, true, std::nullopt},
        {0.995L, true, std::nullopt}, {0.16L, false, 0.06L}, {0.15L, false, 0.14L}, {0.01L, false, 0.009L},
        {0.0015L, false, std::nullopt}, {0.002L, false, 0.001L},
    };
    for (const Kans& k : gevallen) {
        const std::optional<long double> r = kansstap(k.van, k.op);
        // Must stop the test on a mismatch, since k.naar is dereferenced below as soon as r has a
        // value.
        ASSERT_EQ(r.has_value(), k.naar.has_value()) << double(k.van) << (k.op ? " up" : " down");
        if (r) {
            EXPECT_TRUE(test::relatief(*r, *k.naar, 1e-15L)) << double(k.van) << (k.op ? " up" : " down");
        }
    }
}

} // namespace
