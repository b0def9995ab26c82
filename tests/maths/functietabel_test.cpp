/*
 * Checks a table of named functions with codes: lookup by the start of a text, ordering, adding
 * and removing entries, and the captions it gives for menus. Most tests read the one table that
 * naamtabelstat() returns, so what one test leaves behind the next one sees. The simulation
 * entries are therefore added through test::Simulaties, whose scope takes them out again at its
 * end. The test that deletes built-in names works on a table of its own, built from
 * ingebouwdefuncties().
 */
#include <gtest/gtest.h>

#include "formulefixture.h"
#include "maths/functietabel.h"
#include "maths/simulatievars.h"
#include "platform/codepage.h"

using namespace pm;

namespace {

// One lookup: the text given to Vind, and the name and code of the entry that must come back.
// Where naam is null the code is not looked at.
struct Opzoeking {
    const char* tekst;
    const char* naam; // nullptr: not found
    int code;
};

// Names and codes in table order, to see that nothing moved.
std::vector<std::pair<QString, int>> inhoud(const TNameTable& t)
{
    // Only name and code are copied, so a change in menugroep or aantalargumenten does not show in
    // a comparison.
    std::vector<std::pair<QString, int>> v;
    for (int i = 0; i < t.Count(); ++i)
        v.emplace_back(t[i].naam, t[i].code);
    return v;
}

TEST(FunctionTable, FindsTheFirstEntryThatBeginsTheTextIgnoringCase)
{
    const TNameTable& t = naamtabelstat();
    // Counts the built-in entries alone; simulation entries left behind by another test would fail
    // here first.
    ASSERT_EQ(t.Count(), 45);
    // The order of the table decides: "sqrt(4)" begins with both sqrt and sqr, so sqrt has to come
    // first or code 152 would be found. "count(" finds nothing here, as the built-in name starts
    // with @.
    const std::vector<Opzoeking> gevallen = {
        {"SIN(", "sin", 144},     {"Sin", "sin", 144},          {"sinus", "sin", 144},
        {"sqrt(4)", "sqrt", 151}, {"sqr(4)", "sqr", 152},       {"exponential(", "exp", 148},
        {"if(", "if", 169},       {"and", "AND", 166},          {"not", "NOT", 168},
        {"@MEAN(", "@mean", 191}, {"@squaresum", "@squaresum", 192}, {"code(", "code", 184},
        {"Binomial", "Binomial", 187}, {"count(", nullptr, 0},  {"V", nullptr, 0},
        {"xyz", nullptr, 0},      {"", nullptr, 0},
    };
    for (const Opzoeking& g : gevallen) {
        const TFunDesc* e = t.Vind(QString::fromLatin1(g.tekst));
        if (!g.naam) {
            EXPECT_EQ(e, nullptr) << g.tekst;
            continue;
        }
        // Ends the test on a missing entry, since e is dereferenced in the next checks.
        ASSERT_NE(e, nullptr) << g.tekst;
        EXPECT_EQ(e->naam, QString::fromLatin1(g.naam)) << g.tekst;
        EXPECT_EQ(e->code, g.code) << g.tekst;
    }
    // The first "if" is the one in a menu; the code-page characters are e and the root sign.
    EXPECT_EQ(t.Vind(QStringLiteral("if"))->menugroep, 0);
    EXPECT_EQ(t.Vind(decode1252(QByteArray("\x88")))->code, 163);
    // This one character leads to code 151, the same code that "sqrt(4)" gave above.
    EXPECT_EQ(t.Vind(decode1252(QByteArray("\xfb")))->code, 151);
}

TEST(FunctionTable, CompareOrdersAPrefixAfterTheLongerName)
{
    const TNameTable& t = naamtabelstat();
    // The reverse of an ordinary string comparison, where a prefix comes first. With the longer
    // name in front, a search from the top meets it before its own prefix.
    EXPECT_GT(t.Compare(QStringLiteral("sin"), QStringLiteral("SINUS")), 0);
    EXPECT_LT(t.Compare(QStringLiteral("sinus"), QStringLiteral("sin")), 0);
    EXPECT_EQ(t.Compare(QStringLiteral("ABC"), QStringLiteral("abc")), 0);
    EXPECT_LT(t.Compare(QStringLiteral("abc"), QStringLiteral("abd")), 0);
}

TEST(FunctionTable, SimulationEntriesComeAndGoWithoutTrace)
{
    TNameTable& t = naamtabelstat();
    const auto voor = inhoud(t);
    const QSet<QChar> letters = t.beginletters();
    // Any value but -1 will do: the check at the end then proves that -1 was written and not just
    // found.
    eerstesimulatievariabele = 7;
    {
        test::Simulaties sim;
        // The 45 built-in entries and 40 for the simulation.
        EXPECT_EQ(t.Count(), 85);
        // Longer names must win from the names they begin with: "sumpart(" may not stop at Sum,
        // nor "countpart(" at count. "value" does end at V, as no longer name in the table begins
        // it.
        const std::vector<Opzoeking> gevallen = {
            {"value", "V", 211},       {"v", "V", 211},              {"Sum(V)", "Sum", 213},
            {"sumpart(", "sumpart", 227}, {"count(", "count", 209},  {"countpart(", "countpart", 210},
            {"SD(", "SD", 222},        {"SDpart(", "SDpart", 223},   {"mean(", "mean", 220},
            {"median(", "median", 234}, {"Kurtosis(", "Kurtosis", 240}, {"Skewness(", "skewness", 239},
            {"nvar", "nvar", 230},     {"q3part(", "q3part", 237},
        };
        for (const Opzoeking& g : gevallen) {
            const TFunDesc* e = t.Vind(QString::fromLatin1(g.tekst));
            ASSERT_NE(e, nullptr) << g.tekst;
            EXPECT_EQ(e->naam, QString::fromLatin1(g.naam)) << g.tekst;
            EXPECT_EQ(e->code, g.code) << g.tekst;
        }
        EXPECT_TRUE(t.beginletters().contains(QChar('V')));
        // The set holds capitals, although a name such as q3part is written in lower case.
        EXPECT_TRUE(t.beginletters().contains(QChar('Q')));
    }
    // The closing brace above destroyed sim. Names, codes and their order must be as before, and
    // so must the first letters.
    EXPECT_EQ(inhoud(t), voor);
    EXPECT_EQ(t.beginletters(), letters);
    EXPECT_EQ(eerstesimulatievariabele, -1);
}

TEST(FunctionTable, RemovingAndAddingEntries)
{
    // A table of its own, because the deletions below are not undone and would spoil the shared
    // one for other tests.
    TNameTable t(ingebouwdefuncties());
    const auto voor = inhoud(t);

    // Removing a code that no entry has is allowed and changes nothing.
    t.verwijderdomein(99);
    EXPECT_EQ(inhoud(t), voor);

    // Only the first "if" goes; the second one, in no menu, is found from then on.
    t.verwijderdomein(169);
    EXPECT_EQ(t.Count(), 44);
    EXPECT_EQ(t.Vind(QStringLiteral("if("))->menugroep, -1);

    // A user function is kept in brackets; its lookups take the blanks out.
    t.Toevoegen(QStringLiteral("  my fun "), 175);
    // The outer blanks go and the inner one stays. The new entry is put at the end of the table.
    EXPECT_EQ(t[t.Count() - 1].naam, QStringLiteral("[my fun]"));
    EXPECT_EQ(t[t.Count() - 1].aantalargumenten, 0);
    // FindFunctie takes the bare name, while Vind needs the brackets as they stand in a formula
    // and ignores what follows them, here "+1".
    EXPECT_NE(t.FindFunctie(QStringLiteral(" my fun")), nullptr);
    EXPECT_NE(t.Vind(QStringLiteral("[  my fun  ]+1")), nullptr);
    // Toevoegen replaces the entry of its code.
    t.Toevoegen(QStringLiteral("other"), 175);
    EXPECT_EQ(t.FindFunctie(QStringLiteral("my fun")), nullptr);
    t.VerwijderFunctie(QStringLiteral("other"));
    // Had the second Toevoegen left the entry of "my fun" in place, 45 would remain here.
    EXPECT_EQ(t.Count(), 44);

    // A first letter leaves the set with the last name that has it.
    t.Deletepointer(t.Vind(QStringLiteral("sin")));
    // sqrt, sqr and sgn still begin with S, but no name other than fac begins with F.
    EXPECT_TRUE(t.beginletters().contains(QChar('S')));
    t.Deletepointer(t.Vind(QStringLiteral("fac")));
    EXPECT_FALSE(t.beginletters().contains(QChar('F')));
}

TEST(FunctionTable, MenuCaptions)
{
    TNameTable& t = naamtabelstat();
    // The simulation entries are present on purpose, to show at the end that they stay out of
    // groups 0 to 3.
    test::Simulaties sim;
    const QStringList wiskunde = t.menuopschriften({0, 1});
    EXPECT_EQ(wiskunde.mid(0, 3),
              (QStringList{QStringLiteral("min(  )"), QStringLiteral("max(  )"),
                           QStringLiteral("sin(  )")}));
    // Of the two entries named if, one has menugroep 0 and the other -1; the caption comes from
    // the first alone. Its three arguments show as two semicolons.
    EXPECT_EQ(wiskunde.count(QStringLiteral("if(   ;   ;  )")), 1);
    EXPECT_TRUE(wiskunde.contains(QStringLiteral("perm(  ;  )")));
    // code is in the table, with code 184, but does not belong to groups 0 and 1.
    EXPECT_FALSE(wiskunde.contains(QStringLiteral("code(  )")));
    EXPECT_EQ(t.menuopschriften({3}),
              (QStringList{QStringLiteral("Poisson(  )"), QStringLiteral("Bernouilli(  )"),
                           QStringLiteral("Random(  )"), QStringLiteral("Binomial(  ;  )"),
                           QStringLiteral("Norm(  ;  )"), QStringLiteral("exponential(  )"),
                           QStringLiteral("Uniform(  )")}));
    const QStringList alles = t.menuopschriften({0, 1, 2, 3});
    EXPECT_TRUE(alles.contains(QStringLiteral("@mean(  )")));
    for (const char* sim : {"V", "nvar", "mean(  )", "count(  )", "countpart(   ;   ;  )"})
        EXPECT_FALSE(alles.contains(QString::fromLatin1(sim))) << sim;
}

// The menus of the formula windows, as the landed table gives them: each caption once, compared
// without regard to case, so the lower-case not, and and or appear nowhere.
TEST(FunctionTable, FormulaWindowMenus)
{
    const TNameTable& t = naamtabelstat();
    auto lijst = [](std::initializer_list<const char*> l) {
        QStringList s;
        for (const char* c : l)
            s << QString::fromLatin1(c);
        return s;
    };
    // The whole list is compared, so a caption that is added, dropped or moved fails here.
    EXPECT_EQ(t.menuopschriften({0, 1}),
              lijst({"min(  )", "max(  )", "sin(  )", "cos(  )", "tan(  )", "cot(  )", "abs(  )", "exp(  )",
                     "ln(  )", "log(  )", "sqrt(  )", "sqr(  )", "sgn(  )", "int(  )", "if(   ;   ;  )",
                     "NOT(  )", "perm(  ;  )", "comb(  ;  )", "fac(  )"}));
    EXPECT_EQ(t.menuopschriften({2}), lijst({"@mean(  )", "@sum(  )", "@count(  )", "@var(  )", "@squaresum(  )",
                                             "@sd(  )", "@z(  )", "@max(  )", "@min(  )"}));
}

} // namespace
