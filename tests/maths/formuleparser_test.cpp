/*
 * Formula texts are compiled against a fixed list of variable names, and the resulting code,
 * constants, error text and error position are checked without evaluating anything. Accepted
 * formulas are compared with a second spelling of the same meaning, so the expected bytes need not
 * be written out. Refused ones are compared by message and position. The closing tests feed
 * extreme and random texts to the compiler and walk any code it accepts byte by byte. Names of the
 * repetition functions exist only while a Simulaties object lives, and the random test also
 * changes the global repetition count and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "formulefixture.h"
#include "maths/simulatievars.h"
#include "platform/codepage.h"

using namespace pm;
using pm::test::compileer;

namespace {

// An accepted formula is checked against a second spelling that must compile to the same code
// and constants; a refused one against its error text (those naming a kind by its control
// character are in the next test).
struct Regel {
    const char* naam;
    const char* formule;
    bool aanvaard;
    // For an accepted formula the second spelling, for a refused one the error text. A null
    // pointer leaves only the acceptance or refusal itself to be checked.
    const char* gelijkaanoffout;
};

void PrintTo(const Regel& r, std::ostream* os) { *os << r.formule; }

QString tekst(const char* s) { return decode1252(QByteArray(s)); }
// Error texts name some kinds of token by a character whose code is the kind number, so the
// expected text is built by appending that character.
QString metsoort(const char* voor, int soort) { return QString::fromLatin1(voor) + QChar(soort); }

class Grammar : public ::testing::TestWithParam<Regel> {};

TEST_P(Grammar, AcceptsAndRefusesAsTheLanguageSays)
{
    const Regel& r = GetParam();
    const test::Gecompileerd g = compileer(tekst(r.formule));
    ASSERT_EQ(g.ok, r.aanvaard) << g.fout.toStdString();
    if (!r.aanvaard) {
        if (r.gelijkaanoffout) {
            EXPECT_EQ(g.fout, tekst(r.gelijkaanoffout));
        }
        // A refusal must leave nothing behind that a caller could evaluate by mistake.
        EXPECT_TRUE(g.code.empty());
        EXPECT_TRUE(g.constanten.empty());
        return;
    }
    EXPECT_TRUE(g.fout.isEmpty());
    if (r.gelijkaanoffout) {
        const test::Gecompileerd h = compileer(tekst(r.gelijkaanoffout));
        // Without this check two refused spellings would both have empty code and compare as
        // equal.
        ASSERT_TRUE(h.ok) << h.fout.toStdString();
        EXPECT_EQ(g.code, h.code);
        EXPECT_EQ(g.constanten, h.constanten);
    }
}

// The pairs fix precedence: sin 2[x] takes the whole product as its argument but stops at a plus,
// -[x]^2 negates the square, and sin^2([x]) squares the sine. The blank after \xfb is needed in
// the source, because a hexadecimal escape would otherwise swallow the 4 as another digit. Chained
// powers are refused, while (2^3)^2 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, Grammar,
    ::testing::Values(
        Regel{"implicit_product", "2[x]", true, "2*[x]"},
        Regel{"implicit_product_parenthesis", "2([x])", true, "2*[x]"},
        Regel{"implicit_product_numbers", "2 3", true, "2*3"},
        Regel{"implicit_product_variables", "[a\x67\x65][x]", true, "[age]*[x]"},
        Regel{"multiplication_dot", "[x].[y]", true, "[x]*[y]"},
        Regel{"spaced_dot", "2 . 3", true, "2*3"},
        Regel{"comma_number", "3,5+1", true, "3.5+1"},
        Regel{"left_associative", "8-2-1", true, "(8-2)-1"},
        Regel{"product_before_sum", "1+2*3", true, "1+(2*3)"},
        Regel{"power_after_parenthesis", "(2^3)^2", true, nullptr},
        Regel{"power_before_minus", "-[x]^2", true, "-([x]^2)"},
        Regel{"negative_exponent", "2^-1", true, "2^(-1)"},
        Regel{"negative_factor", "2*-3", true, "2*(-3)"},
        Regel{"argument_without_parentheses", "sin 2[x]", true, "sin(2*[x])"},
        Regel{"argument_stops_at_plus", "sin 2 + 1", true, "sin(2)+1"},
        Regel{"power_after_name", "sin^2([x])", true, "(sin([x]))^2"},
        Regel{"upper_case_name", "SIN([x])", true, "sin([x])"},
        Regel{"base_before_logarithm", "^2log(8)", true, "ln(8)/ln(2)"},
        Regel{"bars", "|[x]-|[y]||", true, "abs([x]-abs([y]))"},
        Regel{"bars_in_product", "2|[x]|", true, "2*abs([x])"},
        Regel{"braces", "{[x]}", true, "abs([x])"},
        Regel{"record_number", "[ record NUMBER ]+1", true, "[Record number]+1"},
        Regel{"e_and_root_sign", "\x88*\xfb 4", true, "\x88*sqrt(4)"},
        Regel{"top_level_equality", "[x] = 3", true, nullptr},
        Regel{"if_with_condition", "if([x] > 3; 1; 0)", true, nullptr},
        Regel{"parenthesis_encloses_condition", "if(([x]+1)>3; 1; 0)", true, "if([x]+1>3;1;0)"},
        Regel{"not_binds_to_operand", "if(NOT [x]>1 AND [y]<2 OR [x]=0;1;0)", true,
              "if((((NOT [x])>1) AND ([y]<2)) OR ([x]=0);1;0)"},
        Regel{"min_any_number", "min(1;2;3;4)", true, nullptr},
        Regel{"code_any_number", "code([x];0;10;1;10;20;2)", true, nullptr},
        Regel{"two_arguments", "comb(5;2)", true, nullptr},
        Regel{"column_aggregate_inside_column_aggregate", "@sum(([x]-@mean([x]))^2)", true, nullptr},
        Regel{"power_twice", "2^3^2", false, "  expected instead of ^"},
        Regel{"base_without_logarithm", "^2[x]", false, "expected logarithm"},
        Regel{"unpaired_bar", "2|3", false, "wrong absolute symbol"},
        Regel{"top_level_comparison", "[x] > 3", false, nullptr},
        Regel{"product_after_condition", "if(([x]+1)*2>3; 1; 0)", false, "; expected instead of *"},
        Regel{"too_many_for_one", "sin(1;2)", false, ") expected instead of ;"},
        Regel{"unknown_name", "foo+1", false, nullptr},
        Regel{"unknown_variable", "[z]", false, "[ is not followed by a valid user function"},
        Regel{"unclosed_bracket", "1+[x", false, nullptr},
        Regel{"empty", "", false, "fault formula"},
        Regel{"blank", "   ", false, "fault formula"},
        Regel{"operand_missing", "1+", false, "fault formula"},
        Regel{"stray_parenthesis", ")", false, "unexpected symbol: )"},
        Regel{"two_points", "..2", false, "unexpected symbol: .."},
        Regel{"not_at_top_level", "NOT 1", false, "unexpected symbol: NOT"},
        Regel{"too_few_arguments", "Binomial(10)", false, "too few arguments for Binomial"},
        Regel{"if_one_value", "if([x]>1;2)", false, "too few arguments for if"},
        Regel{"if_three_values", "if([x]>1;2;3;4)", false, "too many arguments for if"},
        Regel{"missing_parenthesis", "sin(2", false, ") expected instead of "},
        Regel{"no_simulation_names_here", "count([x]>1)", false, nullptr}),
    [](const auto& info) { return std::string(info.param.naam); });

// Error texts that name a kind as a character, whose character cannot stand in the table. Tokens
// left over are reported as a blank expected, hence the two blanks.
TEST(Grammar, ErrorTextsNameTheKindFound)
{
    const std::vector<std::pair<const char*, QString>> gevallen = {
        {"[x] > 3", metsoort("  expected instead of ", 7)},
        {"foo+1", metsoort("  expected instead of ", 5)},
        {"1+[x", metsoort("  expected instead of ", 5)},
        {"1\t2", metsoort("  expected instead of ", 9)},
        {"count([x]>1)", metsoort("  expected instead of ", 5)},
    };
    for (const auto& [formule, fout] : gevallen)
        EXPECT_EQ(compileer(QString::fromLatin1(formule)).fout, fout) << formule;
}

TEST(Grammar, ErrorPositions)
{
    // Positions count from 0: in sin(1;2) the separator is character 5. Where the error has no
    // token to point at, the position keeps the 0 it started with.
    const std::vector<std::pair<const char*, int>> gevallen = {
        {"2^3^2", 3},    // the stray token
        {"1+2|3", 3},    // the bar
        {"1+[z]", 0},    // unknown variable: not moved
        {"^2[x]", 2},    // the token after the base
        {") + 1", 2},    // the token after the unexpected one
        {"1+", 0},       // end of the text: not moved
        {"sin(1;2)", 5}, // the token found instead
    };
    for (const auto& [formule, positie] : gevallen)
        EXPECT_EQ(compileer(QString::fromLatin1(formule)).positie, positie) << formule;
}

TEST(Grammar, TextEndsAtAZeroCharacter)
{
    // The part after the zero character would be refused if it were read, so acceptance together
    // with the code of 1+2 shows that reading stopped there.
    const QString metnul = QStringLiteral("1+2") + QChar(0) + QStringLiteral("+)");
    const test::Gecompileerd g = compileer(metnul);
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(g.code, compileer(QStringLiteral("1+2")).code);
}

TEST(Grammar, CallerTextIsLeftAlone)
{
    const QString formule = QStringLiteral("|[x]|");
    // Bars are another notation for abs, as the table shows. The comparison with this copy checks
    // that compiling them leaves the caller's string as it was.
    const QString kopie = formule;
    tformulecode code;
    std::int32_t aantal = 0;
    tconstantentabel c;
    bool ok = false;
    QString fout;
    ontleedformule(formule, code, aantal, c, ok, fout, test::formulevariabelen());
    EXPECT_TRUE(ok);
    EXPECT_EQ(formule, kopie);
}

TEST(Grammar, NamesComeFromTheDataSet)
{
    tsetup dataset;
    auto v = std::make_unique<tvariabele>();
    v->naam = QStringLiteral("length");
    dataset.variabelen().Add(std::move(v));
    tformulecode code;
    std::int32_t aantal = 0;
    tconstantentabel c;
    bool ok = false;
    QString fout;
    ontleedformule(QStringLiteral("[Length]*2"), code, aantal, c, ok, fout, dataset);
    ASSERT_TRUE(ok);
    // Variable 0 is written as 255, 1, 1, because zero is kept for the terminator. Then follow
    // constant 1, which holds the 2, the multiplication 130 and the closing 0. The lookup ignores
    // case, since the variable is called length.
    EXPECT_EQ(code, (tformulecode{255, 1, 1, 1, 130, 0}));
    // Reuses the same output variables, so the call has to overwrite the earlier ok. The fixture's
    // [x] is unknown in this data set.
    ontleedformule(QStringLiteral("[x]"), code, aantal, c, ok, fout, dataset);
    EXPECT_FALSE(ok);
}

// Walks a code as the evaluator would and checks that every reference and jump stays inside
// it. The "@" form of 210 carries a distance byte; the repetition form does not, and formulas
// with simulation names never hold "@" (the random-numbers window refuses it).
void controleercode(const test::Gecompileerd& g, bool simulaties, const QString& formule)
{
    SCOPED_TRACE(formule.toStdString());
    ASSERT_FALSE(g.code.empty());
    ASSERT_LE(g.code.size(), 256u);
    // Byte values 1 to 31 are the references to constants, so there cannot be more than 31 of
    // them.
    ASSERT_LE(g.constanten.size(), 31u);
    ASSERT_EQ(g.code.back(), 0);
    // The number of bytes before the terminator. A zero among them would read as the end of the
    // code and cut the formula short.
    const int n = static_cast<int>(g.code.size()) - 1;
    for (int i = 0; i < n; ++i)
        ASSERT_NE(g.code[i], 0) << "zero at " << i;
    const int k = static_cast<int>(g.constanten.size());
    for (int p = 0; p < n;) {
        const int b = g.code[p];
        if (b <= 31) {
            ASSERT_LE(b, k) << "constant at " << p;
            ++p;
        } else if (b == 255) {
            // A variable reference takes three bytes, and all three must lie before the
            // terminator.
            ASSERT_LT(p + 2, n);
            ASSERT_LE(g.code[p + 1], 200);
            p += 3;
        } else if (b == 211 && !simulaties) {
            ++p;
        } else if (b == 211) {
            ASSERT_LT(p + 2, n);
            // In a repetition formula 211 followed by 1, 1 is one unit of three bytes; otherwise
            // it stands alone.
            p += g.code[p + 1] == 1 && g.code[p + 2] == 1 ? 3 : 1;
        } else if (b == 170 || b == 171 || b == 212 || (b == 210 && !simulaties)) {
            ASSERT_LT(p + 1, n);
            // Distances count from the byte after the opcode, so the target is p + distance + 1.
            // It may equal n, which lands on the terminator and ends the evaluation.
            ASSERT_LE(p + g.code[p + 1] + 1, n) << "jump at " << p;
            // Steps over the opcode and its distance only, so the part that a jump would skip is
            // checked as well.
            p += 2;
        } else {
            ++p;
        }
    }
}

// Deep nesting and long runs of bars, at the longest text there is.
TEST(Grammar, ExtremeTextsAreAnswered)
{
    // Repeats a piece and cuts the result to exactly the greatest length, which may leave the last
    // piece incomplete.
    auto vol = [](const char* stuk) {
        QString t;
        while (t.size() < maxformulelengte)
            t += QString::fromLatin1(stuk);
        return t.left(maxformulelengte);
    };
    // Either answer is acceptable for these texts; what matters is that the compiler returns, with
    // valid code or with none. Most pieces open something that is not closed and so drive the
    // nesting as deep as the text allows.
    for (const char* stuk : {"|", "|1", "1|", "||1", "|(", "|sin", "(", "-", "^", "sin ", "if(", "{"}) {
        const QString f = vol(stuk);
        const test::Gecompileerd g = compileer(f);
        if (g.ok)
            controleercode(g, false, f);
        else
            EXPECT_TRUE(g.code.empty()) << stuk;
    }
    // A chain of signs of the full length is a correct formula and must be accepted, not just
    // survived.
    const test::Gecompileerd minnen = compileer(QString(maxformulelengte - 1, QChar('-')) + QChar('1'));
    EXPECT_TRUE(minnen.ok);
}

// Random fragments of the language and mutations of good formulas: whatever comes, the
// compiler answers with a valid code or a refusal.
TEST(Grammar, NeverFailsOnRandomText)
{
    // Pieces that are wrong by themselves are included on purpose, such as an unknown variable, a
    // zero character and a letter outside code page 1252.
    const std::vector<QString> stukken = {
        "[x]", "[y]", "[age]", "[z]", "[", "]", "(", ")", "|", "{", "}", ";", ",", ".", "..",
        "+", "-", "*", "/", "^", "=", "<", ">", "<=", "<>", "=>", " ", "  ", "\t", "0", "1",
        "2,5", ".5", "12", "sin", "sin ", "log", "^2log", "if(", "count(", "countpart(", "V",
        "mean(", "meanpart(", "min(", "max(", "code(", "Binomial(", "@mean(", "@z(", "@sum(",
        "AND", "OR", "NOT", "e5", "foo", "nvar", "median(", "skewnesspart(",
        QString(QChar(0x88)), decode1252(QByteArray("\x88\xfb")), QString(QChar(0x142)), "@",
        QString(QChar(0)), "[Record number]", "abs", "fac(", "sqr",
    };
    // Some of these, such as count(V>3), compile only in rounds where the repetition functions are
    // registered.
    const std::vector<QString> goed = {
        "2*[x]+3", "if([x]>1;2;3)", "@sum(([x]-@mean([x]))^2)", "|[x]-|[y]||", "^2log(8)",
        "count(V>3)", "meanpart(V;2;5)", "min(1;2;3)", "if(([x]+1)>3;1;0)", "sin^2([x])",
        "code([x];0;10;1;10;20;2)", "max(V;3)+nvar",
    };
    const QString alfabet = QStringLiteral("[]()|{};,.+-*/^=<>@ 0123456789xyVvsinlogAND");
    std::mt19937 rng(20261221);
    // The standard fixes the output of mt19937 but not that of its distributions, so a plain
    // remainder gives the same texts with any standard library.
    auto kies = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };

    herhalingen = 10;
    int aanvaard = 0;
    for (int ronde = 0; ronde < 4000; ++ronde) {
        QString f;
        // Even rounds string random pieces together and are mostly refused; odd rounds make one to
        // four small changes to a good formula, so that enough texts get through.
        if (ronde % 2 == 0) {
            const int lengte = 1 + kies(30);
            for (int i = 0; i < lengte; ++i)
                f += stukken[kies(static_cast<int>(stukken.size()))];
        } else {
            f = goed[kies(static_cast<int>(goed.size()))];
            for (int m = 1 + kies(4); m > 0; --m) {
                // The position may equal the length, which makes an insertion an append. Removing
                // and replacing need an existing character and are skipped there.
                const int p = kies(static_cast<int>(f.size()) + 1);
                const QChar c = alfabet[kies(static_cast<int>(alfabet.size()))];
                switch (kies(3)) {
                case 0:
                    f.insert(p, c);
                    break;
                case 1:
                    if (p < f.size())
                        f.remove(p, 1);
                    break;
                default:
                    if (p < f.size())
                        f[p] = c;
                }
            }
        }
        // Every third round falls on even and odd rounds alike, so both kinds of text meet the
        // repetition names. Texts with @ are left out because bytes 210 and 211 are laid out
        // differently in the two settings, and the walk must know which one applies.
        const bool simulaties = ronde % 3 == 0 && !f.contains(QLatin1Char('@'));
        // Declared inside the loop so that the names are taken out of the table again at the end
        // of the round.
        std::optional<test::Simulaties> sim;
        if (simulaties)
            sim.emplace();
        const test::Gecompileerd g = compileer(f);
        EXPECT_LE(g.fout.size(), 255);
        if (g.ok) {
            ++aanvaard;
            controleercode(g, simulaties, f);
        } else {
            EXPECT_TRUE(g.code.empty()) << f.toStdString();
            EXPECT_TRUE(g.constanten.empty()) << f.toStdString();
        }
    }
    // Put back by hand; nothing in the loop leaves the test early, so this line is reached.
    herhalingen = 1;
    // Both answers must have been exercised for the run to mean anything.
    EXPECT_GT(aanvaard, 100);
    EXPECT_LT(aanvaard, 3900);
}

} // namespace
