/*
 * Compiles formula texts and compares the resulting bytes and constants with fixed expected lists,
 * so that the stored format cannot shift unnoticed. One parameterised test runs the table of
 * accepted formulas, with a simulation set-up alive only for the rows that ask for it. Separate
 * tests cover formulas that must be refused, with their exact messages, and the sizes at which the
 * format is full. The repetition count is shared state that the table's fixture sets and puts back
 * around each row.
 */
#include <gtest/gtest.h>

#include "formulefixture.h"
#include "maths/simulatievars.h"

using namespace pm;
using pm::test::compileer;

namespace {

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct Code {
    const char* naam;
    const char* formule;
    // The same text can need both settings: min(3;4) must compile to the same bytes with and
    // without simulations.
    bool simulaties;
    std::vector<int> bytes;
    // The constants in code order, without merging equal ones: if([x]>1;2;if([y]>1;3;4)) lists 1,
    // 2, 1, 3, 4. Some are not in the text, such as the zeros kept for @-groups and the repetition
    // bounds.
    std::vector<long double> constanten;
};

// GoogleTest finds this through the namespace of Code, so it must stay beside the struct. Without
// it a failing row would be shown as raw object bytes instead of its formula.
void PrintTo(const Code& c, std::ostream* os) { *os << c.formule; }

class FormulaCode : public ::testing::TestWithParam<Code> {
protected:
    // Aggregates without bounds of their own take 1 up to this count as constants, so mean(V)
    // expects 1 and 100. A row with bounds, such as countpart(V>3;2;20), keeps 2 and 20.
    void SetUp() override { herhalingen = 100; }
    // Runs after a failed assertion too, so later tests do not inherit the 100.
    void TearDown() override { herhalingen = 1; }
};

TEST_P(FormulaCode, MatchesTheByteFormat)
{
    const Code& c = GetParam();
    // Declared outside the condition so that the set-up lives until the end of the test body,
    // across the compilation, and is gone before the next row.
    std::optional<test::Simulaties> sim;
    if (c.simulaties)
        sim.emplace();
    const test::Gecompileerd g = compileer(QString::fromLatin1(c.formule));
    // Stops here on a refused formula, so the failure shows the compiler's message and not two
    // misleading list differences.
    ASSERT_TRUE(g.ok) << g.fout.toStdString();
    EXPECT_EQ(std::vector<int>(g.code.begin(), g.code.end()), c.bytes);
    EXPECT_EQ(g.constanten, c.constanten);
}

// x is variable 0 (255, 1, 1), y variable 1 (255, 2, 1); @-group constants stay 0 until the
// column-aggregate pass fills them.
INSTANTIATE_TEST_SUITE_P(
    Table, FormulaCode,
    ::testing::Values(
        Code{"one_number", "7", false, {1, 0}, {7}},
        Code{"sum_and_product", "2*[x]+3", false, {1, 255, 1, 1, 130, 2, 129, 0}, {2, 3}},
        Code{"if", "if([x]>1;2;3)", false, {255, 1, 1, 1, 164, 170, 4, 2, 171, 2, 3, 0}, {1, 2, 3}},
        Code{"if_in_second_value", "if([x]>1;2;if([y]>1;3;4))", false,
             {255, 1, 1, 1, 164, 170, 4, 2, 171, 12, 255, 2, 1, 3, 164, 170, 4, 4, 171, 2, 5, 0},
             {1, 2, 1, 3, 4}},
        Code{"if_in_first_value", "if([x]>1;if([y]>1;3;4);2)", false,
             {255, 1, 1, 1, 164, 170, 14, 255, 2, 1, 2, 164, 170, 4, 3, 171, 2, 4, 171, 2, 5, 0},
             {1, 1, 3, 4, 2}},
        Code{"variable_199", "[w199]", false, {255, 200, 1, 0}, {}},
        Code{"variable_200", "[w200]", false, {255, 1, 2, 0}, {}},
        Code{"record_number", "[Record number]", false, {255, 1, 161, 0}, {}},
        Code{"column_mean", "@mean([x])", false, {210, 6, 255, 1, 1, 191, 211, 1, 0}, {0}},
        Code{"column_z", "@z([x])", false, {210, 6, 255, 1, 1, 198, 211, 1, 128, 2, 131, 0}, {0, 0}},
        Code{"column_aggregates_nest", "@sum(([x]-@mean([x]))^2)", false,
             {210, 17, 255, 1, 1, 210, 6, 255, 1, 1, 191, 211, 1, 128, 2, 132, 190, 211, 3, 0},
             {0, 2, 0}},
        Code{"min_of_numbers", "min(3;4)", false, {1, 2, 181, 133, 0}, {3, 4}},
        Code{"based_logarithm", "^2log(8)", false, {1, 149, 2, 149, 131, 0}, {8, 2}},
        Code{"plain_logarithm", "log(8)", false, {1, 150, 0}, {8}},
        Code{"count_fixes_repetitions", "count(V>3)", true,
             {1, 2, 210, 211, 1, 1, 3, 164, 215, 0}, {1, 100, 3}},
        Code{"countpart", "countpart(V>3;2;20)", true, {1, 2, 210, 211, 1, 1, 3, 164, 215, 0},
             {2, 20, 3}},
        Code{"mean", "mean(V)", true, {1, 2, 221, 211, 1, 1, 215, 0}, {1, 100}},
        Code{"sum", "Sum(V)", true, {1, 2, 227, 211, 1, 1, 215, 0}, {1, 100}},
        Code{"sd", "SD(V)", true, {1, 2, 223, 211, 1, 1, 215, 0}, {1, 100}},
        Code{"skewness", "skewness(V)", true, {1, 2, 241, 211, 1, 1, 215, 0}, {1, 100}},
        Code{"kurtosis", "Kurtosis(V)", true, {1, 2, 242, 211, 1, 1, 215, 0}, {1, 100}},
        Code{"meanpart", "meanpart(V;2;5)", true, {1, 2, 221, 211, 1, 1, 3, 4, 181, 181, 215, 0},
             {2, 5, 2, 5}},
        Code{"median", "median(V)", true, {234, 211, 1, 1, 215, 0}, {}},
        Code{"min_over_repetitions", "min(V)", true, {226, 211, 1, 1, 215, 0}, {}},
        Code{"max_over_repetitions", "max(V;3)", true, {224, 211, 1, 1, 1, 181, 215, 0}, {3}},
        Code{"min_of_numbers_with_simulations", "min(3;4)", true, {1, 2, 181, 133, 0}, {3, 4}},
        // Inside an aggregate V is one repetition's value, so this min stays the plain one.
        Code{"min_inside_aggregate", "count(min(V;3)>1)", true,
             {1, 2, 210, 211, 1, 1, 3, 181, 133, 4, 164, 215, 0}, {1, 100, 3, 1}},
        Code{"nvar", "nvar", true, {230, 0}, {}}),
    [](const auto& info) { return std::string(info.param.naam); });

// A plain test does not go through the fixture, even under the same suite name, so the repetition
// count is not set to 100 here.
TEST(FormulaCode, RepetitionAggregatesThatHaveNoMeaningAreRefused)
{
    test::Simulaties sim;
    // A lone V is refused without any message, while the other rows must name the reason and,
    // where one is involved, the function.
    const std::vector<std::pair<const char*, const char*>> gevallen = {
        {"V", ""},
        {"V+1", "V outside an aggregate"},
        {"mean(V-mean(V))", "aggregate inside an aggregate: mean"},
        {"count(median(V)>1)", "aggregate inside an aggregate: median"},
        {"skewnesspart(V)", "function not available: skewnesspart"},
    };
    for (const auto& [formule, fout] : gevallen) {
        const test::Gecompileerd g = compileer(QString::fromLatin1(formule));
        EXPECT_FALSE(g.ok) << formule;
        // A refusal must leave neither code nor constants behind, so a caller cannot pick up half
        // a formula.
        EXPECT_TRUE(g.code.empty()) << formule;
        EXPECT_TRUE(g.constanten.empty()) << formule;
        EXPECT_EQ(g.fout, QString::fromLatin1(fout)) << formule;
    }
}

// The separator goes only between the copies: 32 ones joined by plus signs hold 31 plus signs.
// With no separator the copies touch, which the formula language reads as a product.
QString herhaald(const QString& stuk, int n, const QString& tussen = QString())
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << stuk;
    return l.join(tussen);
}

TEST(FormulaCode, LimitsOfTheFormatAreRefusedNotOverrun)
{
    // 31 constants fit; the 32nd has no code byte.
    EXPECT_TRUE(compileer(herhaald(QStringLiteral("1"), 31, QStringLiteral("+"))).ok);
    const test::Gecompileerd teveel = compileer(herhaald(QStringLiteral("1"), 32, QStringLiteral("+")));
    EXPECT_FALSE(teveel.ok);
    EXPECT_EQ(teveel.fout, QStringLiteral("too many numbers in formula"));

    // n implicit products of [x] take 4n - 1 bytes: 64 fill the 255 bytes exactly.
    const test::Gecompileerd vol = compileer(herhaald(QStringLiteral("[x]"), 64));
    ASSERT_TRUE(vol.ok);
    // The 255 bytes of the products, 4 * 64 - 1, are followed by the closing 0 that ends each code
    // in the table. One more [x] would need 259 before that 0.
    EXPECT_EQ(vol.code.size(), 256u);
    const test::Gecompileerd lang = compileer(herhaald(QStringLiteral("[x]"), 65));
    EXPECT_FALSE(lang.ok);
    EXPECT_EQ(lang.fout, QStringLiteral("formula too long"));

    // The same limit inside a branch, where the jump distances are written after the branch.
    const QString waarde = herhaald(QStringLiteral("[x]"), 62);
    // The value alone takes 4 * 62 - 1 = 247 bytes and would fit. Seven bytes come before it, as
    // in the plain if row of the table, which makes 254, and the two that follow the branch pass
    // 255.
    const test::Gecompileerd tak = compileer(QStringLiteral("if([x]>1;") + waarde + QStringLiteral(";0)"));
    EXPECT_FALSE(tak.ok);
    EXPECT_EQ(tak.fout, QStringLiteral("formula too long"));

    // The text itself: 255 characters at most.
    EXPECT_TRUE(compileer(QStringLiteral("1") + QString(254, QChar(' '))).ok);
    // One digit and 255 spaces make 256 characters, yet a single number needs only two bytes of
    // code. The refusal therefore comes from the length of the text, although the message is the
    // same as for overlong code.
    const test::Gecompileerd tekst = compileer(QStringLiteral("1") + QString(255, QChar(' ')));
    EXPECT_FALSE(tekst.ok);
    EXPECT_EQ(tekst.fout, QStringLiteral("formula too long"));
}

} // namespace
