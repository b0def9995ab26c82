/*
 * Checks the evaluator for short formulas typed into a field, from text to value, and the name
 * table and parser underneath it. A table of expressions runs through evalueertekst, which reports
 * success in a flag and gives ongedefinieerd on failure. Formulas that parse but are not computed
 * here fail in the same way as those that do not parse. The remaining tests call the lower layers
 * directly, for function name lookup, error texts and the changes the parser makes to its own
 * buffer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/vars.h"
#include "maths/tekstformule.h"
#include "platform/codepage.h"
#include "testsupport.h"

using namespace pm;

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

QString tekst(const char* s) { return decode1252(QByteArray(s)); }

struct Expressie {
    const char* naam;
    const char* tekst; // Windows-1252; \x1e is pi
    long double verwacht;
    bool ok;
};

// The test framework finds this by its name and signature and prints the expression in a failure
// message, not the raw bytes of the struct.
void PrintTo(const Expressie& e, std::ostream* os) { *os << e.tekst; }

class ShortExpression : public ::testing::TestWithParam<Expressie> {};

TEST_P(ShortExpression, Evaluates)
{
    const Expressie& e = GetParam();
    bool ok = false;
    const long double w = evalueertekst(tekst(e.tekst), ok);
    EXPECT_EQ(ok, e.ok);
    // An expected 0 is compared exactly, because a relative tolerance around 0 allows nothing. A
    // failed evaluation must give ongedefinieerd and not merely clear the flag.
    if (!e.ok || e.verwacht == 0)
        EXPECT_EQ(w, e.ok ? 0.0L : ongedefinieerd);
    else
        EXPECT_TRUE(test::relatief(w, e.verwacht, 1e-17L));
}

// Juxtaposition multiplies, so "2 3" is 6. A blank decides how far a function's argument reaches:
// "cos 2\x1e" is cos(2 pi) = 1, while "cos 2 \x1e" is cos(2) times pi. A comparison yields 1 or 0.
// The literal for the root sign is split in two because a 9 directly after \xfb would be taken as
// another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Table, ShortExpression,
    ::testing::Values(
        Expressie{"third", "1/3", 1.0L / 3, true},
        Expressie{"sum_of_fractions", "2/3+1/6", 2.0L / 3 + 1.0L / 6, true},
        Expressie{"pi_quarter", "\x1e/4", pi / 4, true},
        Expressie{"implicit_pi", "2\x1e", 2 * pi, true},
        Expressie{"comma", "1,5+1", 2.5L, true},
        Expressie{"point", "0.25", 0.25L, true},
        Expressie{"leading_separator", ".5", 0.5L, true},
        Expressie{"lone_separator_multiplies", "2 . 3", 6, true},
        Expressie{"unary_minus", "-1/2", -0.5L, true},
        Expressie{"unary_plus", "+2*3", 6, true},
        Expressie{"precedence", "1+2*3-4/2", 5, true},
        Expressie{"parentheses", "(1+2)*3", 9, true},
        Expressie{"implicit_parenthesis", "2(3+1)", 8, true},
        Expressie{"implicit_numbers", "2 3", 6, true},
        Expressie{"sqrt", "sqrt(4)", 2, true},
        Expressie{"root_sign", "\xfb" "9", 3, true},
        Expressie{"sin_zero", "sin(0)", 0, true},
        Expressie{"cos_pi", "cos \x1e", -1, true},
        // Without a blank the argument goes on as a product; with one the product is outside.
        Expressie{"cos_without_blank", "cos 2\x1e", 1, true},
        Expressie{"cos_with_blank", "cos 2 \x1e", std::cos(2.0L) * pi, true},
        Expressie{"e", "\x88", std::numbers::e_v<long double>, true},
        Expressie{"equality_true", "1/2=0.5", 1, true},
        Expressie{"equality_false", "1=2", 0, true},
        // Parsed but not computed here.
        Expressie{"power", "2^3", 0, false},
        Expressie{"exp", "exp(1)", 0, false},
        Expressie{"cosec", "cosec(1)", 0, false},
        Expressie{"min", "min(1;2)", 0, false},
        Expressie{"absolute", "|1-3|", 0, false},
        Expressie{"if", "if(1<2;3;4)", 0, false},
        Expressie{"name", "x+1", 0, false},
        // Not parsed.
        Expressie{"empty", "", 0, false},
        Expressie{"blank", "   ", 0, false},
        Expressie{"dangling_operator", "1+", 0, false},
        Expressie{"unpaired_bar", "2|3", 0, false},
        Expressie{"letter_after_number", "2a", 0, false},
        Expressie{"unclosed", "(1+2", 0, false},
        // No value a field can hold.
        Expressie{"division_by_zero", "1/0", 0, false},
        Expressie{"root_of_negative", "sqrt(0-1)", 0, false}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(ShortExpression, ReadsAtMost255Characters)
{
    bool ok = false;
    // One digit and 252 blanks make 253 characters. Adding "+2" puts the 2 at place 255, the last
    // one read; one more blank pushes it to 256, and what is left ends in a dangling operator.
    const QString lang = QStringLiteral("1") + QString(252, QChar(' '));
    EXPECT_EQ(evalueertekst(lang + QStringLiteral("+2"), ok), 3);
    EXPECT_TRUE(ok);
    EXPECT_EQ(evalueertekst(lang + QStringLiteral(" +2"), ok), ongedefinieerd); // cut after "+"
    EXPECT_FALSE(ok);
}

TEST(ShortExpression, LongestFunctionNameWins)
{
    using tekstformule::naamtabel;
    // Adding a name to the table or removing one changes this count.
    ASSERT_EQ(naamtabel().Count(), 44);
    // Several names begin with another one: "cosec" must not be found as "cos" with code 145, nor
    // "sinh" as "sin" with 144. Case is ignored, and a blank may stand before the parenthesis, as
    // in "if (1".
    const std::vector<std::pair<const char*, int>> gevallen = {
        {"cosec(1)", 142}, {"cos(1)", 145}, {"sinh 1", 138}, {"sin 1", 144},  {"sqrt 4", 151},
        {"sqr 4", 152},    {"arcsin 1", 156}, {"COS 1", 145}, {"if\xaf", 159}, {"if (1", 169},
    };
    for (const auto& [t, code] : gevallen) {
        const tekstformule::TFunDesc* f = naamtabel().Vind(tekst(t), 0);
        ASSERT_NE(f, nullptr) << t;
        EXPECT_EQ(f->code, code) << t;
    }
    // A bracketed name without its parenthesis is no function.
    EXPECT_EQ(naamtabel().Vind(QStringLiteral("min 1"), 0), nullptr);
    EXPECT_EQ(naamtabel().Vind(QStringLiteral("x"), 0), nullptr);
}

TEST(ShortExpression, ErrorTexts)
{
    // Two texts end in "instead of " with nothing behind it: their input stops where the
    // parenthesis was due, so there is no symbol to name.
    const std::vector<std::pair<const char*, const char*>> gevallen = {
        {"1+", "fault formula"},
        {"2)", "unexpected symbol: )"},
        {"(1", ") expected instead of "},
        {"2|3", "wrong absolute symbol"},
        {"^2 sin 1", "expected logarithm"},
        {"[a]", "[ is not followed by a valid user function"},
        {"sqrt(4", ") expected instead of "},
    };
    for (const auto& [t, verwacht] : gevallen) {
        // The scanner works on this string itself and may change it, so it gets a named copy that
        // lives as long as the scanner does.
        QString buffer = tekst(t);
        tekstformule::TScanner scanner(buffer);
        tekstformule::TDag graaf;
        QString fout;
        std::int32_t positie = -1;
        EXPECT_FALSE(tekstformule::ontleed(scanner, graaf, fout, positie)) << t;
        EXPECT_EQ(fout, QString::fromLatin1(verwacht)) << t;
    }
    // Bars that pair up become braces in the parser's copy.
    QString buffer = QStringLiteral("|1-|2||");
    tekstformule::TScanner scanner(buffer);
    tekstformule::TDag graaf;
    QString fout;
    std::int32_t positie = 0;
    EXPECT_TRUE(tekstformule::ontleed(scanner, graaf, fout, positie)) << fout.toStdString();
    EXPECT_EQ(buffer, QStringLiteral("{1-{2}}"));
}

} // namespace
