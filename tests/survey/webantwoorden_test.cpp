/*
 * Feeds answer files, written out as bytes, to importeerantwoorden() and reads the resulting cases
 * back from the response data set. The number in a key is the index of a variable in
 * antwoordset(), so that function and the files in the tests have to stay in step. Questions the
 * import asks are answered by ScriptedDialogs, which has to be filled before the import and
 * afterwards tells which messages appeared. One test stands apart and checks the new names for
 * local copies.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/taal.h"
#include "core/vars.h"
#include "survey/antwoordwaarden.h"
#include "survey/webantwoorden.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

namespace {

// The survey the import is told to expect. A record naming another identifier raises the question
// whether to continue; one with this identifier, or with none, is read without asking.
const QString id = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");

// The response data set of a small survey whose first variable is its date.
std::unique_ptr<tsetup> antwoordset()
{
    // A variable added in the middle would shift the indices after it: [id1f1] is "name", [f4] is
    // "agree" and [k5_3] is the third check cell of "sports".
    auto set = std::make_unique<tsetup>();
    voegvariabeletoe(*set, QStringLiteral("Date"), soortText);     // 0
    voegvariabeletoe(*set, QStringLiteral("name"), soortText);     // 1
    voegvariabeletoe(*set, QStringLiteral("age"), soortInteger, 0); // 2
    voegvariabeletoe(*set, QStringLiteral("note"), soortMemo);     // 3
    voegvariabeletoe(*set, QStringLiteral("agree"), soortLabel, 0); // 4
    voegvariabeletoe(*set, QStringLiteral("sports"), soortMultiple, 0); // 5
    voegvariabeletoe(*set, QStringLiteral("weight"), soortNumber);  // 6
    voegvariabeletoe(*set, QStringLiteral("consent"), soortLabel, 0); // 7
    return set;
}

// Every line gets the line end, the last one too, and an empty string gives the blank line that
// stands between records.
QByteArray bestand(std::initializer_list<const char*> regels, const char* einde = "\n")
{
    QByteArray b;
    for (const char* r : regels)
        b += QByteArray(r) + einde;
    return b;
}

// Which field of the record holds the answer depends on the kind of variable, so the caller has to
// pick the one that fits: tekst, intwaarde, reeelwaarde or set.
tgegrecord waarde(const tsetup& s, int persoon, int var)
{
    tgegrecord w;
    s.geefwaarde(s.variabelen()[var], &s.personen()[persoon], w);
    return w;
}

QString tekst(const tsetup& s, int persoon, int var) { return waarde(s, persoon, var).tekst; }
std::int32_t geheel(const tsetup& s, int persoon, int var) { return waarde(s, persoon, var).intwaarde; }

} // namespace

TEST(WebAnswerFile, RecordsBecomeCasesByTheirKeys)
{
    struct Geval {
        const char* wat;
        QByteArray inhoud;
        std::vector<int> antwoorden; // to "another survey?"
        int toegevoegd;
        bool gestopt;
        std::function<void(const tsetup&)> controle;
    };
    // Kept in a variable because the file below takes a pointer into it, which has to stay valid
    // until bestand() has copied the line.
    const QByteArray naam = "    [identifier] => " + id.toUtf8();
    // The cases run from the file's bytes to the number of cases added, and each check reads only
    // what its own file is about. The byte texts are broken off before a digit, as in "\x80" "5",
    // because a hexadecimal escape would otherwise take the digit along.
    const Geval gevallen[] = {
        {"one record",
         bestand({"Array", "(", "    [id1f1] => Anna", "    [id1f2] => 14", "    [f4] => 2", "    [id1f6] => 61,5",
                  "    [tijd] => 27/12/2026", naam.constData(), ")", ""}),
         {}, 1, false,
         [](const tsetup& s) {
             // [tijd] carries no index; it goes to variable 0, the date, because the loop below
             // passes the date flag.
             EXPECT_EQ(tekst(s, 0, 0), "27/12/2026");
             EXPECT_EQ(tekst(s, 0, 1), "Anna");
             EXPECT_EQ(geheel(s, 0, 2), 14);
             EXPECT_EQ(geheel(s, 0, 4), 2);
             // The file has "61,5" with a decimal comma.
             EXPECT_DOUBLE_EQ(double(waarde(s, 0, 6).reeelwaarde), 61.5);
             // Nothing in the record answers "consent", and an absent answer reads as missing, not
             // as 0.
             EXPECT_EQ(geheel(s, 0, 7), ontbrekendint);
         }},
        {"two records, CR LF",
         bestand({"Array", "(", "    [id1f1] => Anna", ")", "", "Array", "(", "    [id1f1] => Bob", ")", ""}, "\r\n"),
         {}, 2, false,
         [](const tsetup& s) {
             EXPECT_EQ(tekst(s, 0, 1), "Anna");
             EXPECT_EQ(tekst(s, 1, 1), "Bob");
         }},
        {"a record without entries adds nothing", bestand({"Array", "(", ")", "", "Array", "(", "    [id1f1] => Bob", ")"}),
         {}, 1, false, [](const tsetup& s) { EXPECT_EQ(tekst(s, 0, 1), "Bob"); }},
        {"another survey, Yes reads it on",
         bestand({"Array", "(", "    [id1f1] => Anna", "    [identifier] => {other}", "    [id1f2] => 3", ")"}), {mrYes}, 1,
         false, [](const tsetup& s) { EXPECT_EQ(geheel(s, 0, 2), 3); }},
        {"another survey, No drops that record only",
         bestand({"Array", "(", "    [id1f1] => Anna", "    [identifier] => {other}", ")", "", "Array", "(",
                  "    [id1f1] => Bob", ")"}),
         {mrNo}, 1, false, [](const tsetup& s) { EXPECT_EQ(tekst(s, 0, 1), "Bob"); }},
        {"another survey, Cancel stops and keeps the records before",
         bestand({"Array", "(", "    [id1f1] => Anna", ")", "", "Array", "(", "    [id1f1] => Bob",
                  "    [identifier] => {other}", ")", "", "Array", "(", "    [id1f1] => Carl", ")"}),
         {mrCancel}, 1, true, [](const tsetup& s) { EXPECT_EQ(tekst(s, 0, 1), "Anna"); }},
        {"a memo over three lines, new format",
         bestand({"<?php http_response_code(404); exit; __halt_compiler();", "answers-format 2", "Array", "(",
                  "    [id1f3] => first", "|)", "|    [r5] => 2", "    [id1f1] => Anna", ")"}),
         {}, 1, false,
         [](const tsetup& s) {
             // In the new format a leading "|" marks a further line of the memo and is itself
             // dropped. That keeps ")" from ending the record and "    [r5] => 2" from being read
             // as an answer to variable 5.
             EXPECT_EQ(tekst(s, 0, 3), "first\n)\n    [r5] => 2");
             EXPECT_EQ(tekst(s, 0, 1), "Anna");
         }},
        {"the record's own r-key beside a memo line that looks like one",
         bestand({"answers-format 2", "Array", "(", "    [id1f3] => a", "|    [r2] => 9", "    [r2] => 7", ")"}), {}, 1,
         false,
         [](const tsetup& s) {
             // Both lines speak of variable 2, but only the one without the bar is a key: age
             // becomes 7 and the 9 stays text.
             EXPECT_EQ(tekst(s, 0, 3), "a\n    [r2] => 9");
             EXPECT_EQ(geheel(s, 0, 2), 7);
         }},
        {"a memo over three lines, earlier format, leading blanks kept",
         bestand({"Array", "(", "    [id1f3] => first", ")", "   indented", "    [id1f1] => Anna", ")", ""}), {}, 1, false,
         [](const tsetup& s) {
             // Without bars the first ")" has to be taken as memo text, since the record goes on
             // after it. The memo ends at the next line that is a key, and the blanks before
             // "indented" belong to it.
             EXPECT_EQ(tekst(s, 0, 3), "first\n)\n   indented");
             EXPECT_EQ(tekst(s, 0, 1), "Anna");
         }},
        {"a memo last in an earlier-format record ends at the record's end",
         bestand({"Array", "(", "    [id1f3] => first", ")", "second", ")", ""}), {}, 1, false,
         [](const tsetup& s) { EXPECT_EQ(tekst(s, 0, 3), "first\n)\nsecond"); }},
        {"a text holding _ stays text, a stray line is skipped",
         bestand({"Array", "(", "    [id1f1] => a_1", "stray", "    [id1f2] => 5", ")"}), {}, 1, false,
         [](const tsetup& s) {
             EXPECT_EQ(tekst(s, 0, 1), "a_1");
             EXPECT_EQ(geheel(s, 0, 2), 5);
         }},
        {"a whole number that does not parse is missing, not the previous value",
         bestand({"Array", "(", "    [f4] => 1", "    [id1f2] => 2.5", ")"}), {}, 1, false,
         [](const tsetup& s) {
             // The 1 of the key before it must not linger in the value that follows: "2.5" is no
             // whole number, so age is missing.
             EXPECT_EQ(geheel(s, 0, 4), 1);
             EXPECT_EQ(geheel(s, 0, 2), ontbrekendint);
         }},
        {"check cells: yes/no and Multiple-response",
         bestand({"Array", "(", "    [k7_1] => 1 ", "    [k5_1] => 1", "    [k5_2] => 2", "    [k5_3] => 1",
                  "    [k5_31] => 1", ")", "", "Array", "(", "    [k7_1] => 2", ")"}),
         {}, 2, false,
         [](const tsetup& s) {
             // A tick is the value 1, with or without a blank after it. A 2 does not tick the
             // cell, and for a yes/no variable it leaves the answer missing instead of storing 2.
             EXPECT_EQ(geheel(s, 0, 7), 1);
             EXPECT_EQ(geheel(s, 1, 7), ontbrekendint);
             // Cells 1 and 3 came as 1 and are ticked, cell 2 came as 2 and is not. Cell 31 came
             // as 1 too but lies beyond the thirty cells a set can hold, so it is dropped.
             std::vector<bool> verwacht(31, false);
             verwacht[0] = verwacht[2] = true;
             EXPECT_EQ(checkcellen(waarde(s, 0, 5).set, 31), verwacht);
         }},
        {"an index beyond the variables is ignored", bestand({"Array", "(", "    [id1f8] => x", "    [k99_1] => 1",
                                                              "    [id1f1] => Anna", ")"}),
         {}, 1, false, [](const tsetup& s) { EXPECT_EQ(tekst(s, 0, 1), "Anna"); }},
        {"Windows-1252 from an earlier site", QByteArray("Array\n(\n    [id1f1] => Zo\xEB paid \x80" "5\n)\n"), {}, 1,
         false, [](const tsetup& s) { EXPECT_EQ(tekst(s, 0, 1), QString::fromUtf8("Zoë paid €5")); }},
        {"UTF-8", QByteArray("Array\n(\n    [id1f1] => Zo\xC3\xAB paid \xE2\x82\xAC" "5\n)\n"), {}, 1, false,
         [](const tsetup& s) { EXPECT_EQ(tekst(s, 0, 1), QString::fromUtf8("Zoë paid €5")); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        auto set = antwoordset();
        // The answers are given out in the order they were queued, so they must be in place before
        // the import starts.
        ScriptedDialogs dialogen;
        for (int a : g.antwoorden)
            dialogen.answer(a);
        const tantwoordimport uit = importeerantwoorden(*set, g.inhoud, id, true);
        EXPECT_EQ(uit.toegevoegd, g.toegevoegd);
        // Only Cancel sets gestopt. No drops the one record and reading goes on, which is why Bob
        // is still added after it.
        EXPECT_EQ(uit.gestopt, g.gestopt);
        // Ends the case here when the count is off, because the check below takes persons by
        // index.
        ASSERT_EQ(set->personen().Count(), g.toegevoegd);
        // As many messages as answers: a question too many fails just as one that never came.
        EXPECT_EQ(dialogen.shown().size(), g.antwoorden.size());
        for (const tmelding& m : dialogen.shown()) {
            EXPECT_EQ(m.tekst, "This data comes from a different survey\rContinue?");
            EXPECT_EQ(m.knoppen, mbYesNoCancel);
            EXPECT_EQ(m.soort, mtWarning);
        }
        g.controle(*set);
    }
}

TEST(WebAnswerFile, TheDateGoesInOnlyWithTheDateFlag)
{
    auto set = antwoordset();
    importeerantwoorden(*set, bestand({"Array", "(", "    [tijd] => 27/12/2026", "    [id1f1] => A", ")"}), id, false);
    ASSERT_EQ(set->personen().Count(), 1);
    // The file does hold [tijd], but with the flag off the first variable stays empty, while the
    // rest of the record is read as usual.
    EXPECT_EQ(tekst(*set, 0, 0), "");
}

TEST(WebAnswerFile, LocalCopiesAreRenamedToTheFirstFreeName)
{
    QTemporaryDir dir;
    const QString txt = dir.filePath(QStringLiteral("DataFile.TXT"));
    // Opening for writing is enough to make an empty file; the temporary QFile closes it at the
    // end of the statement.
    QFile(txt).open(QIODevice::WriteOnly);
    QFile(txt + QStringLiteral("1.TXT")).open(QIODevice::WriteOnly);
    // The new name is the whole old name, a number and the extension again. Number 1 is taken by
    // the file just made, so 2 is the first free one.
    EXPECT_EQ(hernoemdnaam(txt), txt + QStringLiteral("2.TXT"));
    EXPECT_EQ(hernoemdnaam(dir.filePath(QStringLiteral("datafile.php"))), dir.filePath(QStringLiteral("datafile.php1.php")));
    // Only certain file names are renamed; for another name the result is empty.
    EXPECT_EQ(hernoemdnaam(dir.filePath(QStringLiteral("answers.txt"))), QString());
}

// A file from an earlier site, or edited by hand, may hold answers longer than a case keeps.
TEST(WebAnswerFile, TextsCutToTheCaseLengthAreReportedOnceWithTheFirstCase)
{
    const QByteArray lang(300, 'x');
    // Exactly the length a case keeps, so this text must come through whole and uncounted, while
    // the 300 characters of lang lose 45.
    const QByteArray grens(255, 'y');
    // Case 1 holds a short text and case 2 one of the length; the record of another survey goes
    // with its long text; case 3 holds a long text and a long memo, case 4 a long text.
    QByteArray inhoud = "answers-format 2\nArray\n(\n    [id1f1] => short\n)\n\n";
    inhoud += "Array\n(\n    [id1f1] => " + grens + "\n)\n\n";
    inhoud += "Array\n(\n    [id1f1] => " + lang + "\n    [identifier] => {other}\n)\n\n";
    // The memo is 300 characters, a line break and 300 more. Cut to 255 it ends inside its first
    // line, and it counts as one cut answer, not two.
    inhoud += "Array\n(\n    [id1f1] => " + lang + "\n    [id1f3] => " + lang + "\n|" + lang + "\n)\n\n";
    inhoud += "Array\n(\n    [id1f1] => " + lang + "\n)\n\n";
    auto set = antwoordset();
    ScriptedDialogs dialogen;
    dialogen.answer(mrNo);
    const tantwoordimport uit = importeerantwoorden(*set, inhoud, id, false);
    // Five records were read and the refused one added no case, so the record after it becomes
    // case 3.
    EXPECT_EQ(uit.toegevoegd, 4);
    ASSERT_EQ(set->personen().Count(), 4);
    EXPECT_EQ(tekst(*set, 1, 1), QString::fromLatin1(grens));
    EXPECT_EQ(tekst(*set, 2, 1), QString(255, 'x'));
    EXPECT_EQ(tekst(*set, 2, 3), QString(255, 'x'));
    EXPECT_EQ(tekst(*set, 3, 1), QString(255, 'x'));
    // The question about the other survey comes first, the report on cut answers after it. That
    // report counts two answers in case 3 and one in case 4; the long text of the refused record
    // is not among them.
    ASSERT_EQ(dialogen.shown().size(), 2u);
    EXPECT_EQ(dialogen.shown()[0].tekst, "This data comes from a different survey\rContinue?");
    EXPECT_EQ(dialogen.lastText(), "Answers cut to 255 characters: 3, the first in case 3");

    // One long text among short ones is told too; texts of the length are not.
    auto een = antwoordset();
    ScriptedDialogs stil;
    // Here the only long answer is the memo of the second record, so the report names case 2
    // although case 1 sits right at the limit.
    importeerantwoorden(*een, "Array\n(\n    [id1f1] => " + grens + "\n)\n\nArray\n(\n    [id1f3] => " + lang + "\n)\n", id, false);
    ASSERT_EQ(stil.shown().size(), 1u);
    EXPECT_EQ(stil.lastText(), "Answers cut to 255 characters: 1, the first in case 2");
    auto geen = antwoordset();
    ScriptedDialogs niets;
    importeerantwoorden(*geen, "Array\n(\n    [id1f1] => " + grens + "\n)\n", id, false);
    // Without a cut answer there is no report at all, not one with a count of 0.
    EXPECT_TRUE(niets.shown().empty());
}
