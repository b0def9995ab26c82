/*
 * Checks how formula text is cut into tokens, how absolute value bars are paired, and how two text
 * routines trim blanks and tidy brackets. The token table sends each text through tokens(), which
 * asks a TScanner for one token after another and writes them as one short string to compare. The
 * bar table scans up to the first bar, hands scanner and token to absolutebalk and then looks at
 * the text itself, because the scanner works on its caller's QString. Separate tests look at what
 * that string leaves out: positions, texts, the last kind and the function entry.
 */
#include <gtest/gtest.h>

#include "formulefixture.h"
#include "maths/formulescanner.h"
#include "platform/codepage.h"

using namespace pm;
using pm::test::formulevariabelen;

namespace {

// The tokens of a text, one word each: n<number>, v<index>, f<code>, c<comparison code>, w<word>
// for AND/OR/NOT, ? for kind 5 (which does not advance, so it ends the list), k<kind> else.
QString tokens(QString tekst)
{
    TScanner s(tekst, formulevariabelen());
    QStringList uit;
    // The limit ends the loop even if the scanner stops advancing on some other kind. It also cuts
    // longer lists without notice, so a table row must stay under 40 tokens.
    for (int i = 0; i < 40; ++i) {
        const auto t = s.volgendtoken();
        if (t->soort == tokensoort::einde)
            break;
        switch (t->soort) {
        case tokensoort::getal:
            uit << QStringLiteral("n") + QString::number(double(t->waarde), 'g', 12);
            break;
        case tokensoort::variabele:
            // The value is the index in the variable list, with special numbers beside it: 32000
            // for [Record number] and -2 for a name not in the list.
            uit << QStringLiteral("v") + QString::number(double(t->waarde));
            break;
        case tokensoort::functie:
            uit << QStringLiteral("f%1").arg(t->code);
            break;
        case tokensoort::vergelijking:
            uit << QStringLiteral("c%1").arg(t->code);
            break;
        case tokensoort::logisch:
            uit << QStringLiteral("w") + t->tekst;
            break;
        case tokensoort::onbekend:
            uit << QStringLiteral("?");
            return uit.join(' ');
        default:
            // A single character has its own code as its kind, so the second comma of "3,5,7"
            // gives k44. A point read as a product gives k42, the code of '*'.
            uit << QStringLiteral("k%1").arg(t->soort);
        }
    }
    return uit.join(' ');
}

// naam becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct Scan {
    const char* naam;
    const char* tekst;
    const char* verwacht;
};

class ScannerTokens : public ::testing::TestWithParam<Scan> {};

TEST_P(ScannerTokens, CutsTheTextAsTheLanguageReadsIt)
{
    // UTF-8 is needed for the two rows with a character outside ASCII, which are written as byte
    // pairs.
    EXPECT_EQ(tokens(QString::fromUtf8(GetParam().tekst)), QString::fromUtf8(GetParam().verwacht));
}

// In "-2 1e5" the sign is a token of its own and the number stops at 1, after which e5 is an
// unknown name. A function name matches as a prefix: "sinus" gives sin and then fails on "us".
INSTANTIATE_TEST_SUITE_P(
    Table, ScannerTokens,
    ::testing::Values(
        Scan{"comma_decimal", "3,5", "n3.5"}, Scan{"point_decimal", "3.5", "n3.5"},
        Scan{"trailing_comma", "3,", "n3"}, Scan{"leading_point", ".5", "n0.5"},
        Scan{"second_separator_starts_a_token", "3,5,7", "n3.5 k44 n7"},
        Scan{"lone_point_is_a_product", "2 . 3", "n2 k42 n3"},
        Scan{"point_after_variable_is_a_product", "[x].5", "v0 k42 n5"},
        Scan{"point_between_variables", "[x].[y]", "v0 k42 v1"},
        Scan{"two_points", "..1", "k185 n1"},
        Scan{"no_sign_no_exponent", "-2 1e5", "k45 n2 n1 ?"},
        Scan{"upper_case_function", "SIN([x])", "f144 k40 v0 k41"},
        Scan{"name_cut_at_table_name", "sinus", "f144 ?"},
        Scan{"first_entry_in_table_order", "exponential(2)", "f148 ?"},
        Scan{"comparisons", "< > <= >= =< => <> =", "c165 c164 c172 c173 c172 c173 c174 k61"},
        Scan{"equals_then_less", "= <", "k61 c165"},
        Scan{"record_number_with_blanks", "[ Record number ]", "v32000"},
        Scan{"variable_case_insensitive", "[AGE]", "v2"},
        Scan{"unknown_variable", "[nobody]+1", "v-2 k43 n1"},
        Scan{"bracket_without_close", "[x", "?"},
        Scan{"logical_words_any_case", "and Or NOT", "wand wOr wNOT"},
        Scan{"tab_is_a_character", "1\t2", "n1 k9 n2"},
        Scan{"e_character", "\xcb\x86", "f163"},
        Scan{"character_outside_code_page", "\xc5\x82", "k63"}),
    [](const auto& info) { return std::string(info.param.naam); });

// Positions count from 0 and skip leading blanks, while the text of a token keeps the blanks
// inside its brackets. The end can be asked for repeatedly.
TEST(Scanner, TokenPositionsAndTexts)
{
    QString tekst = QStringLiteral("  [ x ] <= 12,5");
    TScanner s(tekst, formulevariabelen());
    auto v = s.volgendtoken();
    EXPECT_EQ(v->positie, 2);
    EXPECT_EQ(v->tekst, QStringLiteral("[ x ]"));
    auto c = s.volgendtoken();
    EXPECT_EQ(c->positie, 8);
    EXPECT_EQ(c->tekst, QStringLiteral("<="));
    auto n = s.volgendtoken();
    EXPECT_EQ(n->tekst, QStringLiteral("12,5"));
    auto e = s.volgendtoken();
    EXPECT_EQ(e->soort, tokensoort::einde);
    EXPECT_EQ(e->positie, tekst.size());
    EXPECT_TRUE(e->tekst.isEmpty());
    EXPECT_EQ(s.volgendtoken()->soort, tokensoort::einde);
}

TEST(Scanner, UnknownNamesDoNotMoveOrChangeTheLastKind)
{
    QString tekst = QStringLiteral("[x]foo");
    TScanner s(tekst, formulevariabelen());
    // Takes [x] first, so that the last kind is a variable when the scanner meets foo.
    s.volgendtoken();
    const auto a = s.volgendtoken();
    const auto b = s.volgendtoken();
    EXPECT_EQ(a->soort, tokensoort::onbekend);
    EXPECT_EQ(b->positie, a->positie);
    EXPECT_TRUE(a->tekst.isEmpty());
    EXPECT_EQ(s.laatstesoort(), tokensoort::variabele);

    // Unlike a bare unknown name, an unknown name in brackets is still a variable token,
    // recognised by its value and its empty text.
    QString onbekend = QStringLiteral("[zz]");
    TScanner t(onbekend, formulevariabelen());
    const auto v = t.volgendtoken();
    EXPECT_EQ(v->waarde, onbekendevariabele);
    EXPECT_TRUE(v->tekst.isEmpty());
}

TEST(Scanner, FunctionTokensCarryTheirEntry)
{
    QString tekst = QStringLiteral("Binomial");
    TScanner s(tekst, formulevariabelen());
    const auto t = s.volgendtoken();
    // Stops the test here on null, since the next line reads through the pointer.
    ASSERT_NE(t->functie, nullptr);
    EXPECT_EQ(t->functie->naam, QStringLiteral("Binomial"));
    EXPECT_EQ(t->code, 187);
    EXPECT_EQ(t->aantalargumenten, 2);
}

// opent is the expected answer of absolutebalk, daarna the whole text after the call; on failure
// that equals tekst.
struct Balk {
    const char* naam;
    const char* tekst;
    bool opent;
    const char* daarna;
};

class AbsoluteBars : public ::testing::TestWithParam<Balk> {};

TEST_P(AbsoluteBars, PairsTheFirstBarAndRewritesBothOnlyOnSuccess)
{
    QString tekst = QString::fromLatin1(GetParam().tekst);
    TScanner s(tekst, formulevariabelen());
    std::unique_ptr<TToken> t;
    // An unknown name does not advance, so a row must not have one before its first bar or this
    // loop would not end.
    do
        t = s.volgendtoken();
    while (t->soort != '|' && t->soort != tokensoort::einde);
    ASSERT_EQ(t->soort, '|');
    // Pairing has to look ahead in the text, yet must leave the scanner where it stood.
    const int voor = s.huidig();
    EXPECT_EQ(absolutebalk(s, *t), GetParam().opent);
    EXPECT_EQ(s.huidig(), voor);
    EXPECT_EQ(tekst, QString::fromLatin1(GetParam().daarna));
}

std::string veelbalken()
{
    std::string s;
    for (int i = 0; i < 61; ++i)
        s += "|1";
    return s;
}
// The rows keep c_str() pointers into these strings, so they live at namespace scope and are never
// changed.
const std::string oneven = veelbalken();

// With depth 2 and bars this gives "||1||", with braces "{{1}}".
std::string genest(int diepte, char open, char dicht)
{
    return std::string(static_cast<size_t>(diepte), open) + "1" + std::string(static_cast<size_t>(diepte), dicht);
}
const std::string diep16 = genest(16, '|', '|'), diep16af = genest(16, '{', '}'), diep17 = genest(17, '|', '|');

// One call settles more than the first pair: in "|[x]|*|[y]|" the second pair is rewritten too.
// Bars inside inner parentheses stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Table, AbsoluteBars,
    ::testing::Values(Balk{"single", "|[x]|", true, "{[x]}"},
                      Balk{"two_in_a_product", "|[x]|*|[y]|", true, "{[x]}*{[y]}"},
                      Balk{"nested", "|[x]-|[y]||", true, "{[x]-{[y]}}"},
                      Balk{"after_function_opens", "|sin|[x]||", true, "{sin{[x]}}"},
                      Balk{"inside_parentheses", "(|[x]|)", true, "({[x]})"},
                      Balk{"inner_parentheses_left_for_later", "|(|[x]|)|", true, "{(|[x]|)}"},
                      Balk{"cannot_pair", "2|3", false, "2|3"},
                      Balk{"unknown_name_inside", "|foo|", false, "|foo|"},
                      // Every bar has two readings; an odd count fails only after all of them.
                      Balk{"many_unpaired", oneven.c_str(), false, oneven.c_str()},
                      // The search goes 16 levels deep and no further.
                      Balk{"nested_16_deep", diep16.c_str(), true, diep16af.c_str()},
                      Balk{"nested_17_deep", diep17.c_str(), false, diep17.c_str()}),
    [](const auto& info) { return std::string(info.param.naam); });

// Only spaces are trimmed, so a leading tab stays.
TEST(TextRoutines, TrimAndNormaliseBrackets)
{
    const std::vector<std::pair<QString, QString>> trim = {
        {QStringLiteral("  a b  "), QStringLiteral("a b")},
        {QStringLiteral("\ta "), QStringLiteral("\ta")},
        {QStringLiteral("   "), QString()},
    };
    // The pair is copied because the routine changes its argument in place and the table is const.
    for (auto [in, uit] : trim) {
        trimtekst(in);
        EXPECT_EQ(in, uit);
    }
    // Blanks after the opening bracket go. The first blank after the name becomes the closing
    // bracket and the rest stays, so "[ab  ]x" keeps its length. Without an opening bracket
    // nothing changes.
    const std::vector<std::pair<QString, QString>> haken = {
        {QStringLiteral("[ab  ]x"), QStringLiteral("[ab] ]x")},
        {QStringLiteral("[  ab  ]x"), QStringLiteral("[ab] ]x")},
        {QStringLiteral("[  ab]"), QStringLiteral("[ab]")},
        {QStringLiteral("[  ab"), QStringLiteral("[ab")},
        {QStringLiteral("[ ]"), QStringLiteral("[]")},
        {QStringLiteral("ab  ]"), QStringLiteral("ab  ]")},
    };
    for (auto [in, uit] : haken) {
        normaliseerhaken(in);
        EXPECT_EQ(in, uit);
    }
}

} // namespace
