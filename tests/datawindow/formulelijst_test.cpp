// The formula list: the line language, checking a list against a working copy of the variables
// and applying it over a data set line after line.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "datawindow/formulelijst.h"

using namespace pm;
using namespace pm::test;

namespace {

// Runs text lines of the formula list through leeslijstregel, lijstregels, controleerlijst and
// pastlijsttoe and compares the outcome with tables of expected results. Most tests build a fresh
// Lijstset of four records, because applying a list changes values, records and variables in
// place. Parsing is tested against a variable list alone, checking against a working copy that
// must leave the data set as it was, and applying by reading the values back through waarden. M
// stands for a missing value in input and expectation alike, which needs ontbrekendreeel to
// compare equal to itself.
constexpr long double M = ontbrekendreeel;

// x (Number) 2, missing, 8, 4; k (Integer); d the dates as text; "deletes" a variable whose name
// begins with the keyword. The second record is not selected.
struct Lijstset {
    // The variables get the indexes 0 to 3 in the order in which the constructor adds them, and
    // the parser tests rely on this: x is 0, k is 1, d is 2.
    tsetup set;
    Lijstset()
    {
        voegvariabeletoe(set, "x", soortNumber, 2);
        voegvariabeletoe(set, "k", soortInteger, 0);
        voegvariabeletoe(set, "d", soortText, 0);
        voegvariabeletoe(set, "deletes", soortNumber, 2);
        const long double x[] = {2, M, 8, 4};
        const char* d[] = {"1-1-2000", "3-1-2000", "nodate", "31-12-1999"};
        for (int i = 0; i < 4; ++i) {
            tpersoon& p = set.nieuwpersoon();
            // var looks the variable up by name for each value, so no reference has to stay valid
            // while variables are added.
            zetreeel(set, var("x"), p, x[i]);
            zetgeheel(set, var("k"), p, i);
            zettekst(set, var("d"), p, QString::fromLatin1(d[i]));
            zetreeel(set, var("deletes"), p, 0);
        }
        // The flag on the record and the count in the set are kept separately, so both are set
        // here. The unselected record is also the one whose x is missing, which is why deleting it
        // lowers the count from 1 to 0.
        set.personen()[1].geselecteerd = 0;
        set.nietgeselecteerd = 1;
        // Filling the set may have raised the flag; from 0, a test can tell whether the list
        // itself changed something.
        set.gewijzigd = 0;
    }
    tvariabele& var(const char* naam)
    {
        const int i = set.variabelen().zoeknaam(QString::fromLatin1(naam));
        // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void. The
        // name is printed when the lookup gives a negative index.
        EXPECT_GE(i, 0) << naam;
        return set.variabelen()[i];
    }
    // Reads one variable back from every record, selected or not, in record order. The result is
    // as long as the number of records left, so it also shows which ones were deleted.
    std::vector<long double> waarden(const char* naam)
    {
        std::vector<long double> uit;
        tvariabele& v = var(naam);
        tgegrecord w;
        for (const tpersoon& p : set.personen()) {
            set.geefwaarde(v, &p, w);
            // A Number is taken from reeelwaarde, another kind from intwaarde. The integer code
            // for missing becomes M, so that both kinds can be compared with the same sort of
            // list.
            uit.push_back(v.soort == soortNumber ? w.reeelwaarde
                          : w.intwaarde == ontbrekendint ? M
                                                         : static_cast<long double>(w.intwaarde));
        }
        return uit;
    }
};

using V = std::vector<long double>;

// One accepted line with the kind, target and remaining text the parser should give for it.
struct Vorm {
    const char* naam;
    const char* regel;
    tlijstregelsoort soort;
    const char* doel;
    const char* tekst; // formula or condition, when the line has one
};

// The table fixes what is kept of the text. A condition keeps its parentheses, so DELETE([x] > 5)
// gives "([x] > 5)", and a formula keeps the blank after the equals sign, while blanks at the end
// of the line are dropped. The target keeps the case in which it was typed: K stays K although the
// variable is k.
TEST(FormulaListLine, EveryFormOfLine)
{
    Lijstset s;
    const Vorm vormen[] = {
        {"empty line", "   ", tlijstregelsoort::leeg, "", ""},
        {"deletion", "DELETE([x] > 5)", tlijstregelsoort::verwijder, "", "([x] > 5)"},
        {"deletion, any case", "delete([x]=2)", tlijstregelsoort::verwijder, "", "([x]=2)"},
        {"deletion of every uncomputable", "DeleteAll([x] > 5)", tlijstregelsoort::verwijderalles, "", "([x] > 5)"},
        {"a bracketed target may begin with delete", "[deletes] = 1", tlijstregelsoort::formule, "deletes", " 1"},
        {"formula", "x = [k]*2", tlijstregelsoort::formule, "x", " [k]*2"},
        {"formula, target in brackets", "  [x]=@mean([x])  ", tlijstregelsoort::formule, "x", "@mean([x])"},
        {"formula, any case of name", "K = 1", tlijstregelsoort::formule, "K", " 1"},
        {"definition", "n = CREATEVAR(2,3,'new one')", tlijstregelsoort::definitie, "n", ""},
        {"definition in brackets, lower case", "[n] = createvar(16,0,'')", tlijstregelsoort::definitie, "n", ""},
        {"date", "k = TRANSFORMDATE([d],2 , 36526 )", tlijstregelsoort::datum, "k", ""},
        {"date, tight", "[x]=transformdate([ d ],7,1)", tlijstregelsoort::datum, "x", ""},
    };
    for (const Vorm& v : vormen) {
        SCOPED_TRACE(v.naam);
        const tlijstregel r = leeslijstregel(QString::fromLatin1(v.regel), 1, s.set.variabelen());
        EXPECT_FALSE(r.fout) << r.melding.toStdString();
        EXPECT_EQ(r.soort, v.soort);
        EXPECT_EQ(r.doel, QString::fromLatin1(v.doel));
        // Definitions and dates are broken down into separate fields, which the next test checks,
        // so their text is not compared.
        if (v.soort != tlijstregelsoort::definitie && v.soort != tlijstregelsoort::datum) {
            EXPECT_EQ(r.tekst, QString::fromLatin1(v.tekst));
        }
    }
}

// Type numbers in the line map to kinds: 2 to Number, 1 to Integer, 16 to Label. The last row
// shows that the separators need not be commas: "(2;;4)'" still reads as type 2 with 4 decimals.
// The name a is new, and the parser accepts it without adding it to the list.
TEST(FormulaListLine, DefinitionAndDateFields)
{
    Lijstset s;
    struct Definitie {
        const char* regel;
        std::int16_t type;
        int decimalen;
    } definities[] = {
        {"a = CREATEVAR(2,3,'x')", soortNumber, 3},
        {"a = CREATEVAR(1,0,'x')", soortInteger, 0},
        {"a = CREATEVAR(16, 9 ,'x')", soortLabel, 9},
        {"a = CREATEVAR(2;;4)'", soortNumber, 4},
    };
    for (const Definitie& d : definities) {
        SCOPED_TRACE(d.regel);
        const tlijstregel r = leeslijstregel(QString::fromLatin1(d.regel), 1, s.set.variabelen());
        // A refused line has no meaningful type or decimals, so the test stops here and shows the
        // message.
        ASSERT_FALSE(r.fout) << r.melding.toStdString();
        EXPECT_EQ(r.type, d.type);
        EXPECT_EQ(r.decimalen, d.decimalen);
    }
    // The line the program itself writes.
    const tlijstregel r = leeslijstregel(QStringLiteral("k = TRANSFORMDATE([d],3 , 36526 )"), 1, s.set.variabelen());
    ASSERT_FALSE(r.fout);
    // Source and target come back as indexes in the list: d is the third variable and k the
    // second.
    EXPECT_EQ(r.bronindex, 2);
    EXPECT_EQ(r.doelindex, 1);
    EXPECT_EQ(r.formaat, 3);
    EXPECT_EQ(r.origine, 36526);
}

struct Fout {
    const char* naam;
    const char* regel;
    const char* melding; // "" for a failure without a message
};

TEST(FormulaListLine, FailureMessagesNameTheirLine)
{
    Lijstset s;
    // 64 times the four characters of "[x]+" is 256, and the final 1 makes 257, just past the
    // limit of 255.
    const QString lang = QStringLiteral("x = ") + QStringLiteral("[x]+").repeated(64) + QStringLiteral("1");
    const QString langevoorwaarde = QStringLiteral("DELETE(") + QStringLiteral("[x]+").repeated(64) + QStringLiteral("1>0)");
    // Without brackets a target that begins with the keyword is read as a deletion: "deletes = 1"
    // loses "delete", and the rest, "s = 1", is refused as a condition. The double blank in "not a
    // formula  [y]+1" is the blank of the message plus the one kept after the equals sign. X is
    // refused as a new name because x exists, so case does not count there.
    const Fout fouten[] = {
        {"no equals sign", "x 1", "No = in line 3"},
        {"keyword first: a target named deletes is a deletion", "deletes = 1", "not a formula s = 1 ín line 3"},
        {"bracket not closed", "[x = 1", "Missing closing bracket ] in line 3"},
        {"unknown target", "y = 1", "Undefined variable :y ín line 3"},
        {"record number is no variable", "[Record number] = 1", "Undefined variable :Record number ín line 3"},
        {"not a formula", "x = [y]+1", "not a formula  [y]+1 ín line 3"},
        {"condition not a formula", "DELETE([nope] > 1)", "not a formula ([nope] > 1) ín line 3"},
        {"definition: bad type", "a = CREATEVAR(8,2,'t')",
         "Formula for creating a new variable is not correct\rTry with the aid of the button"},
        {"definition: blank before the type", "a = CREATEVAR( 2,2,'t')",
         "Formula for creating a new variable is not correct\rTry with the aid of the button"},
        {"definition: ten decimals", "a = CREATEVAR(2,10,'t')",
         "Formula for creating a new variable is not correct\rTry with the aid of the button"},
        {"definition: no quote", "a = CREATEVAR(2,2,t)",
         "Formula for creating a new variable is not correct\rTry with the aid of the button"},
        {"definition: no parenthesis", "a = CREATEVAR 2,2,'t'",
         "Formula for creating a new variable is not correct\rTry with the aid of the button"},
        {"definition of a name the list has", "X = CREATEVAR(2,2,'t')",
         "Variable with this name already exists: X ín line 3"},
        {"date: unknown source", "k = TRANSFORMDATE([e],2 , 1 )", "Undefined variablee"},
        {"date: origin not whole", "k = TRANSFORMDATE([d],2 , 12.5 )", "Geen geheel getal"},
        {"date: origin too large", "k = TRANSFORMDATE([d],2 , 99999999999 )", "Geen geheel getal"},
        {"date: format 8", "k = TRANSFORMDATE([d],8 , 1 )", "Date format must be 0 to 7 in line 3"},
        {"date: no brackets", "k = TRANSFORMDATE(d,2 , 1 )", ""},
        {"date: brackets reversed", "k = TRANSFORMDATE(]d[,2 , 1 )", ""},
        {"date: no format", "k = TRANSFORMDATE([d])", ""},
        {"date: no origin", "k = TRANSFORMDATE([d],2 , )", ""},
        {"date into a Text", "d = TRANSFORMDATE([d],2 , 1 )", "Variable d must be a Number or Integer variable ín line 3"},
    };
    for (const Fout& f : fouten) {
        SCOPED_TRACE(f.naam);
        const tlijstregel r = leeslijstregel(QString::fromLatin1(f.regel), 3, s.set.variabelen());
        EXPECT_TRUE(r.fout);
        // toStdString gives UTF-8, so the "ín" in the table matches only when this source is
        // stored and compiled as UTF-8.
        EXPECT_EQ(r.melding.toStdString(), f.melding);
    }
    // The compiler takes at most 255 characters, so a longer formula is refused by its line.
    const tlijstregel r = leeslijstregel(lang, 2, s.set.variabelen());
    EXPECT_TRUE(r.fout);
    // Only the beginning and the end of the message are compared, not what stands between them.
    EXPECT_TRUE(r.melding.startsWith(QStringLiteral("not a formula ")));
    EXPECT_TRUE(r.melding.endsWith(QStringLiteral(" ín line 2")));
    // The same limit holds for the condition of a deletion.
    EXPECT_TRUE(leeslijstregel(langevoorwaarde, 2, s.set.variabelen()).fout);
}

// CR LF counts as one line end, and an end after the last line opens no extra empty line: "b\r\n"
// closes the list with "b". Empty lines in between must stay, because messages count them. Byte
// 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so that row tells the
// two apart.
TEST(FormulaListFile, LinesEndByCrLfLfOrCrAndAreWindows1252)
{
    struct Geval {
        const char* naam;
        QByteArray bytes;
        QStringList regels;
    } gevallen[] = {
        {"CR LF, an empty line kept", QByteArray("a = 1\r\n\r\nb\r\n"), {"a = 1", "", "b"}},
        {"last line without an end", QByteArray("a\r\nb"), {"a", "b"}},
        {"LF and CR alone", QByteArray("a\nb\rc"), {"a", "b", "c"}},
        {"a byte above 127", QByteArray("x = 1 \xE9\x80"), {QString::fromUtf8("x = 1 é€")}},
        {"empty file", QByteArray(), {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(lijstregels(g.bytes), g.regels);
    }
}

TEST(FormulaListCheck, WorksOnACopyAndLetsLaterLinesUseNewVariables)
{
    Lijstset s;
    const tvarlist* eigen = &s.set.variabelen();
    std::unique_ptr<tvarlist> werk;
    const QStringList lijst = {"n = CREATEVAR(2,1,'new')", "", "n = [x]*10", "DELETE([n] > 50)"};
    const tlijstuitkomst u = controleerlijst(s.set, lijst, werk);
    EXPECT_TRUE(u.toepasbaar()) << u.melding.toStdString();
    // The empty second line is not counted as an instruction.
    EXPECT_EQ(u.instructies, 3);
    ASSERT_TRUE(werk);
    // The working copy holds the four variables of the set plus n.
    EXPECT_EQ(werk->Count(), 5);
    EXPECT_EQ(&s.set.variabelen(), eigen);
    EXPECT_EQ(s.set.variabelen().Count(), 4);
    // The record with x = 8 is still there, so the deletion was checked but not carried out. The
    // extra parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(s.waarden("x"), (V{2, M, 8, 4}));
    EXPECT_EQ(s.set.gewijzigd, 0);

    // A line may only use what the lines above it defined.
    const tlijstuitkomst later = controleerlijst(s.set, {"n = 1", "n = CREATEVAR(2,1,'new')"}, werk);
    EXPECT_FALSE(later.gelukt);
    EXPECT_EQ(later.regel, 1);
    EXPECT_EQ(later.melding, QStringLiteral("Undefined variable :n ín line 1"));

    // A list without any instruction has nothing to apply, whether it has no lines or only blank
    // ones.
    EXPECT_FALSE(controleerlijst(s.set, {}, werk).toepasbaar());
    EXPECT_FALSE(controleerlijst(s.set, {"", "  "}, werk).toepasbaar());
}

// An exception from the compiler must come out as an ordinary refused line, with the data set
// still holding its own variable list.
TEST(FormulaListCheck, AFaultInTheCompilerLeavesTheDataSetsListInPlace)
{
    Lijstset s;
    const tvarlist* eigen = &s.set.variabelen();
    // The setter hands back the compiler that was in use, which has to be kept to put it back.
    tlijstcompileerder oud = zetlijstcompileerder(
        [](const QString&, tformulecode&, std::int32_t&, tconstantentabel&, bool&, QString&, const tvarlist&) {
            throw std::runtime_error("compiler fault");
        });
    std::unique_ptr<tvarlist> werk;
    const tlijstuitkomst u = controleerlijst(s.set, {"n = CREATEVAR(2,1,'new')", "n = 1"}, werk);
    // Put back before the expectations, because the replacement is shared and would otherwise make
    // formulas in later tests fail too.
    zetlijstcompileerder(std::move(oud));
    EXPECT_FALSE(u.gelukt);
    EXPECT_EQ(u.regel, 2);
    EXPECT_EQ(u.melding, QStringLiteral("not a formula  1 ín line 2"));
    EXPECT_EQ(&s.set.variabelen(), eigen);
    EXPECT_EQ(s.set.variabelen().Count(), 4);
    EXPECT_EQ(s.set.variabelen().zoeknaam(QStringLiteral("n")), -1);
    // The real compiler is back.
    EXPECT_TRUE(controleerlijst(s.set, {"x = 1"}, werk).gelukt);
}

TEST(FormulaListApply, DefinitionThenFormulaForTheSameVariable)
{
    Lijstset s;
    // The last argument limits formulas to the selected records; with false all four are computed.
    const tlijstuitkomst u = pastlijsttoe(s.set, {"n = CREATEVAR(2,1,'new')", "[n] = [x]*10"}, false);
    ASSERT_TRUE(u.gelukt) << u.melding.toStdString();
    ASSERT_EQ(s.set.variabelen().Count(), 5);
    const tvariabele& n = s.var("n");
    EXPECT_EQ(n.soort, soortNumber);
    EXPECT_EQ(n.ndecimalen, 1);
    // Ten times 2, 8 and 4; the second record stays missing because its x is missing.
    EXPECT_EQ(s.waarden("n"), (V{20, M, 80, 40}));
    EXPECT_EQ(s.waarden("x"), (V{2, M, 8, 4}));
    EXPECT_EQ(s.set.gewijzigd, 1);

    // A definition alone: the variable is there, all missing.
    Lijstset t;
    ASSERT_TRUE(pastlijsttoe(t.set, {"i = CREATEVAR(1,0,'')"}, false).gelukt);
    EXPECT_EQ(t.waarden("i"), (V{M, M, M, M}));
}

// The condition cannot be computed for the record without x. DELETE([x] > 5) removes just the 8,
// while DELETEALL also removes the missing one. The rows with < 5 show that the same holds when
// the condition picks other records.
TEST(FormulaListApply, DeleteKeepsUncomputableRecordsDeleteAllRemovesThem)
{
    struct Geval {
        const char* regel;
        V over; // x of the records left
        // Goes down to 0 when the missing record is deleted, as that is the unselected one.
        int nietgeselecteerd;
    } gevallen[] = {
        {"DELETE([x] > 5)", {2, M, 4}, 1},
        {"DELETEALL([x] > 5)", {2, 4}, 0},
        {"DELETE([x] < 5)", {M, 8}, 1},
        {"DELETEALL([x] < 5)", {8}, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.regel);
        // Built anew for each row, since the deletion of the row before would leave fewer records.
        Lijstset s;
        const tlijstuitkomst u = pastlijsttoe(s.set, {QString::fromLatin1(g.regel)}, false);
        ASSERT_TRUE(u.gelukt) << u.melding.toStdString();
        EXPECT_EQ(s.waarden("x"), g.over);
        EXPECT_EQ(s.set.nietgeselecteerd, g.nietgeselecteerd);
        EXPECT_EQ(s.set.gewijzigd, 1);
    }
}

TEST(FormulaListApply, LinesSeeTheDeletionsAboveThem)
{
    Lijstset s;
    const tlijstuitkomst u = pastlijsttoe(s.set, {"DELETEALL([x] > 5)", "k = @count([x])", "x = @sum([x])"}, false);
    ASSERT_TRUE(u.gelukt) << u.melding.toStdString();
    EXPECT_EQ(s.waarden("k"), (V{2, 2}));
    EXPECT_EQ(s.waarden("x"), (V{6, 6}));
}

// Applying goes line by line and undoes nothing: the first three lines keep their effect, while k
// = 99 and the definition of m after the bad line are never reached.
TEST(FormulaListApply, StopsAtTheFirstBadLineKeepingTheLinesAbove)
{
    Lijstset s;
    const tlijstuitkomst u = pastlijsttoe(
        s.set, {"n = CREATEVAR(2,0,'')", "n = 1", "x = [x]+1", "", "y = 2", "k = 99", "m = CREATEVAR(2,0,'')"}, false);
    EXPECT_FALSE(u.gelukt);
    // The empty fourth line counts in the numbering, so the bad line is number 5.
    EXPECT_EQ(u.regel, 5);
    EXPECT_EQ(u.melding, QStringLiteral("Undefined variable :y ín line 5"));
    EXPECT_EQ(s.waarden("n"), (V{1, 1, 1, 1}));
    EXPECT_EQ(s.waarden("x"), (V{3, M, 9, 5}));
    EXPECT_EQ(s.waarden("k"), (V{0, 1, 2, 3}));
    EXPECT_EQ(s.set.variabelen().zoeknaam(QStringLiteral("m")), -1);
}

TEST(FormulaListApply, FormulaLinesAloneLeaveTheChangedFlagToTheValues)
{
    Lijstset s;
    const tvarlist* eigen = &s.set.variabelen();
    // No x is above 100 and DELETE keeps the missing one, so no record goes and the flag stays 0.
    ASSERT_TRUE(pastlijsttoe(s.set, {"DELETE([x] > 100)"}, false).gelukt);
    EXPECT_EQ(s.set.gewijzigd, 0);
    // Without a definition in the list the set keeps the very same list object.
    EXPECT_EQ(&s.set.variabelen(), eigen);
    ASSERT_TRUE(pastlijsttoe(s.set, {"x = 0"}, true).gelukt);
    EXPECT_EQ(s.set.gewijzigd, 1);
    // Only the selected records.
    EXPECT_EQ(s.waarden("x"), (V{0, M, 0, 0}));
}

// Format 2 reads the day first. The origin itself is day 1, so 3-1-2000 gives 3 and 31-12-1999
// gives 0, a real value and not a missing one. A text that is no date gives missing.
TEST(FormulaListApply, DateTextsBecomeDayNumbersFromTheOrigin)
{
    Lijstset s;
    const std::int32_t origine = dagnummer(2000, 1, 1);
    const tlijstuitkomst u = pastlijsttoe(
        s.set, {QStringLiteral("k = TRANSFORMDATE([d],2 , %1 )").arg(origine), "x = TRANSFORMDATE([d],2,36526)"},
        false);
    ASSERT_TRUE(u.gelukt) << u.melding.toStdString();
    // An Integer target and, below, a Number target must give the same numbers.
    EXPECT_EQ(s.waarden("k"), (V{1, 3, M, 0}));
    // 36526 is 1 January 2000 on that count.
    EXPECT_EQ(s.waarden("x"), (V{1, 3, M, 0}));
}

} // namespace

// The target kind is checked before anything is written, so the values already in t must survive
// the refused line for Text, Memo and Multiple alike.
TEST(FormulaList, ADateIntoAVariableThatCannotHoldANumberEmptiesNothing)
{
    for (std::int16_t soort : {soortText, soortMemo, soortMultiple}) {
        SCOPED_TRACE(soort);
        tsetup set;
        tvariabele& x = voegvariabeletoe(set, "x", soortNumber, 0);
        tvariabele& d = voegvariabeletoe(set, "d", soortText, 0);
        tvariabele& doel = voegvariabeletoe(set, "t", soort, 0);
        tgegrecord w;
        // Text and set are both filled, so that one record of values serves all three kinds.
        w.tekst = QStringLiteral("keep");
        w.set.voegtoe(1);
        for (const char* datum : {"1-1-2000", "3-1-2000"}) {
            tpersoon& p = set.nieuwpersoon();
            zetreeel(set, x, p, 5);
            zettekst(set, d, p, QString::fromLatin1(datum));
            set.zetwaarde(doel, p, w);
        }
        const tlijstuitkomst u = pastlijsttoe(set, {"x = 1", "t = TRANSFORMDATE([d],2 , 1 )"}, false);
        EXPECT_FALSE(u.gelukt);
        EXPECT_EQ(u.regel, 2);
        EXPECT_EQ(u.melding, QStringLiteral("Variable t must be a Number or Integer variable ín line 2"));
        for (const tpersoon& p : set.personen()) {
            tgegrecord na;
            // Variables are fetched by index after the list has run: t was added third and x
            // first.
            set.geefwaarde(set.variabelen()[2], &p, na);
            // A Multiple keeps its value in the set, the two other kinds in the text.
            if (soort == soortMultiple)
                EXPECT_TRUE(na.set.bevat(1));
            else
                EXPECT_EQ(na.tekst, QStringLiteral("keep"));
            // x was 5 before; 1 shows that the first line was carried out although the second was
            // refused.
            EXPECT_EQ(p.reeel(set.variabelen()[0]), 1) << "the line above took effect";
        }
    }
}
