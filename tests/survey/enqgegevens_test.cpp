/*
 * Checks the response data set of a survey: comparing layouts, merging respondents, copying
 * through a stream and exporting to a text file. antwoordset builds four variables and respondent
 * adds a case to them; the tests then address the variables by their position in that order. The
 * export takes two steps: txtregels makes the lines, and schrijftxt encodes and writes them. A
 * failed write is reported through `fout`, while characters lost in the encoding are told in a
 * dialog, which ScriptedDialogs records.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/vars.h"
#include "survey/enqgegevens.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

namespace {

// The response data set of one small survey: name (Text), age (Integer), colour (Label with
// three choices), sports (Multiple-response with two items).
std::unique_ptr<tsetup> antwoordset()
{
    auto set = std::make_unique<tsetup>();
    voegvariabeletoe(*set, QStringLiteral("name"), soortText);
    voegvariabeletoe(*set, QStringLiteral("age"), soortInteger, 0);
    tvariabele& kleur = voegvariabeletoe(*set, QStringLiteral("colour"), soortLabel, 0);
    // Only the third choice is added here; the first two come with the variable from
    // voegvariabeletoe.
    kleur.indeling().labels.voegtoe(3, QStringLiteral("blue"));
    tvariabele& sport = voegvariabeletoe(*set, QStringLiteral("sports"), soortMultiple, 0);
    sport.indeling().opties.voegtoe(QChar('A'), QStringLiteral("tennis"));
    sport.indeling().opties.voegtoe(QChar('B'), QStringLiteral("judo"));
    return set;
}

// Fills the first three variables by position and leaves sports unset, so a test that needs
// another variable must add it after these.
void respondent(tsetup& set, const QString& naam, std::int32_t leeftijd)
{
    tpersoon& p = set.nieuwpersoon();
    zettekst(set, set.variabelen()[0], p, naam);
    zetgeheel(set, set.variabelen()[1], p, leeftijd);
    zetgeheel(set, set.variabelen()[2], p, 2);
}

} // namespace

TEST(SurveyLayout, CopiesMatchOnlyWhenTypesNamesAndCountsAgree)
{
    struct Geval {
        const char* wat;
        std::function<void(tsetup&)> wijzig;
        bool gelijk;
    };
    // Texts of choices and items may differ between copies, but their number may not, and names
    // are compared with regard to letter case.
    const Geval gevallen[] = {
        {"the same survey", [](tsetup&) {}, true},
        {"other texts of the choices and items",
         [](tsetup& s) {
             s.variabelen()[2].indeling().labels[0].tekst = QStringLiteral("rood");
             s.variabelen()[3].indeling().opties[1].tekst = QStringLiteral("hockey");
         },
         true},
        {"a variable renamed", [](tsetup& s) { s.variabelen()[1].naam = QStringLiteral("years"); }, false},
        {"a name in other letter case", [](tsetup& s) { s.variabelen()[1].naam = QStringLiteral("Age"); }, false},
        {"a choice added to a list",
         [](tsetup& s) { s.variabelen()[2].indeling().labels.voegtoe(4, QStringLiteral("pink")); }, false},
        {"an item added to a check table",
         [](tsetup& s) { s.variabelen()[3].indeling().opties.voegtoe(QChar('C'), QStringLiteral("golf")); }, false},
        {"another type", [](tsetup& s) { s.variabelen()[0].soort = soortMemo; }, false},
        {"a variable more", [](tsetup& s) { voegvariabeletoe(s, QStringLiteral("extra"), soortNumber); }, false},
    };
    const auto eigen = antwoordset();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // Each row changes a new copy, so the changes do not pile up and a row tests one
        // difference.
        auto ander = antwoordset();
        g.wijzig(*ander);
        EXPECT_EQ(zelfdeopzet(*eigen, *ander), g.gelijk);
    }
}

TEST(SurveyLayout, MergedRespondentsAreSelectedDeepCopiesAfterTheOwnOnes)
{
    auto eigen = antwoordset();
    for (int i = 1; i <= 3; ++i)
        respondent(*eigen, QStringLiteral("own %1").arg(i), i);
    auto ander = antwoordset();
    for (int i = 1; i <= 5; ++i)
        respondent(*ander, QStringLiteral("copy %1").arg(i), 10 + i);
    // The first case of the other set is deselected, to show that merging selects it again instead
    // of taking the mark over.
    ander->personen()[0].geselecteerd = 0;

    // The result is the number of cases added: 5 after the 3 own ones makes 8.
    ASSERT_EQ(voegrespondententoe(*eigen, *ander), 5);
    ASSERT_EQ(eigen->personen().Count(), 8);
    const tvariabele& naam = eigen->variabelen()[0];
    for (int i = 0; i < 8; ++i) {
        const tpersoon& p = eigen->personen()[i];
        // Own cases keep places 0 to 2 and the merged ones follow in order: place 3 holds "copy 1"
        // and place 7 holds "copy 5".
        EXPECT_EQ(p.tekst(naam), i < 3 ? QStringLiteral("own %1").arg(i + 1) : QStringLiteral("copy %1").arg(i - 2));
        // Each merged case must refer to the variable list of the set it now lives in; a reference
        // to the other set's list would dangle after the reset below.
        EXPECT_EQ(&p.lijst(), &eigen->variabelen()) << i;
        EXPECT_EQ(p.geselecteerd, 1) << i;
    }
    // The other copy can go: the merged cases hold texts of their own.
    ander.reset();
    EXPECT_EQ(toon(*eigen, eigen->variabelen()[0], eigen->personen()[7]), QStringLiteral("copy 5"));
    EXPECT_EQ(toon(*eigen, eigen->variabelen()[1], eigen->personen()[7]), QStringLiteral("15"));
}

TEST(SurveyLayout, MergingASurveyWithItselfDoublesItsCases)
{
    auto eigen = antwoordset();
    respondent(*eigen, QStringLiteral("Ann"), 14);
    respondent(*eigen, QStringLiteral("Bob"), 15);
    // Source and target are the same set, so the list being read grows during the merge. Only the
    // two cases present at the start may be copied, which gives Ann, Bob, Ann, Bob.
    EXPECT_EQ(voegrespondententoe(*eigen, *eigen), 2);
    ASSERT_EQ(eigen->personen().Count(), 4);
    EXPECT_EQ(eigen->personen()[3].tekst(eigen->variabelen()[0]), QStringLiteral("Bob"));
}

TEST(SurveyLayout, AnotherLayoutAppendsNothing)
{
    auto eigen = antwoordset();
    auto ander = antwoordset();
    respondent(*ander, QStringLiteral("Ann"), 14);
    // One renamed variable is enough to refuse the merge: the result is 0 and the target stays
    // empty.
    ander->variabelen()[0].naam = QStringLiteral("naam");
    EXPECT_EQ(voegrespondententoe(*eigen, *ander), 0);
    EXPECT_EQ(eigen->personen().Count(), 0);
}

TEST(SurveyData, TheStreamCopySharesNothingAndKeepsTheNames)
{
    auto set = antwoordset();
    respondent(*set, QStringLiteral("Ann"), 14);
    set->bestandsnaam = QStringLiteral("answers.kws");
    set->volledigpad = QStringLiteral("/tmp/answers.kws");
    set->gewijzigd = 1;
    auto kopie = kopieviastroom(*set);
    ASSERT_EQ(kopie->personen().Count(), 1);
    EXPECT_TRUE(zelfdeopzet(*set, *kopie));
    EXPECT_EQ(kopie->bestandsnaam, QStringLiteral("answers.kws"));
    EXPECT_EQ(kopie->volledigpad, QStringLiteral("/tmp/answers.kws"));
    EXPECT_EQ(kopie->gewijzigd, 1);
    // The original is changed after the copy was made; a text shared between the two would now
    // read "changed" in the copy as well.
    zettekst(*set, set->variabelen()[0], set->personen()[0], QStringLiteral("changed"));
    EXPECT_EQ(kopie->personen()[0].tekst(kopie->variabelen()[0]), QStringLiteral("Ann"));
}

TEST(SurveyData, TheStructureIsTheCountAndTheTypes)
{
    const auto a = antwoordset();
    auto b = antwoordset();
    // zelfdestructuur is looser than zelfdeopzet: this renaming makes the layouts differ but
    // leaves the structure equal.
    b->variabelen()[1].naam = QStringLiteral("renamed");
    EXPECT_TRUE(zelfdestructuur(*a, *b)) << "names do not count";
    b->variabelen()[1].soort = soortNumber;
    EXPECT_FALSE(zelfdestructuur(*a, *b));
    auto c = antwoordset();
    voegvariabeletoe(*c, QStringLiteral("extra"), soortText);
    EXPECT_FALSE(zelfdestructuur(*a, *c));
}

TEST(SurveyData, TheTextNameReplacesTheLastThreeCharacters)
{
    // The rule cuts three characters and adds "txt" without looking for a dot: "x.poll" becomes
    // "x.p" and then "x.ptxt". A name shorter than three characters is used up whole and gives
    // just "txt".
    const std::pair<const char*, const char*> namen[] = {
        {"answers.kws", "answers.txt"}, {"ab", "txt"}, {"", "txt"}, {"abc", "txt"}, {"x.poll", "x.ptxt"}};
    for (const auto& [getoond, verwacht] : namen)
        EXPECT_EQ(txtnaam(QString::fromUtf8(getoond)), QString::fromUtf8(verwacht)) << getoond;
}

TEST(SurveyData, TheTextFileIsWindows1252WithCrLf)
{
    QTemporaryDir map;
    const QString naam = map.filePath(QStringLiteral("a.txt"));
    QString fout;
    // In Windows-1252 é is the byte E9 and the euro sign 80. The empty second entry still gets a
    // line end, so the file ends with two CR LF pairs.
    ASSERT_TRUE(schrijftxt(naam, {QStringLiteral("caf\u00e9\t\u20ac"), QString()}, fout)) << fout.toStdString();
    QFile f(naam);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("caf\xe9\t\x80\r\n\r\n"));
}

TEST(SurveyData, AFileThatCannotBeWrittenSaysWhy)
{
    QTemporaryDir map;
    QString fout;
    // The folder "missing" is never made, so the file cannot be opened for writing.
    EXPECT_FALSE(schrijftxt(map.filePath(QStringLiteral("missing/a.txt")), {QStringLiteral("x")}, fout));
    EXPECT_FALSE(fout.isEmpty());
}

TEST(SurveyData, AMemoOfSeveralLinesKeepsItsRespondentOnOneLine)
{
    auto set = antwoordset();
    // Added last, the memo is the last cell of each line, which lets the checks below look for it
    // at the line's end.
    tvariabele& memo = voegvariabeletoe(*set, QStringLiteral("remark"), soortMemo, 0);
    respondent(*set, QStringLiteral("Ann"), 12);
    respondent(*set, QStringLiteral("B\r\nob"), 13);
    // CR LF counts as one break and gives one space, as do a lone LF, a lone CR and a tab.
    zettekst(*set, memo, set->personen()[0], QStringLiteral("first line\r\nsecond\nthird\rfourth\tlast"));
    QTemporaryDir map;
    const QString naam = map.filePath(QStringLiteral("a.txt"));
    QString fout;
    ASSERT_TRUE(schrijftxt(naam, txtregels(*set), fout)) << fout.toStdString();
    QFile f(naam);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Splitting at LF leaves the CR on each line and an empty piece after the last one: 1 head
    // line, 2 cases and 1 empty piece make 4.
    const QList<QByteArray> regels = f.readAll().split('\n');
    ASSERT_EQ(regels.size(), 4) << "a head line and one line per respondent";
    EXPECT_TRUE(regels[1].startsWith("name:'Ann'\t")) << regels[1].toStdString();
    EXPECT_TRUE(regels[1].endsWith("\tremark:first line second third fourth last\r")) << regels[1].toStdString();
    EXPECT_TRUE(regels[2].startsWith("name:'B ob'\tage:13\t")) << regels[2].toStdString();
}

// A text with tabs and line breaks keeps one cell a variable and one line a case, and
// characters Windows-1252 lacks are told once, with their count and the first case.
TEST(SurveyData, TextsWithTabsKeepTheirCellsAndLostCharactersAreTold)
{
    ScriptedDialogs dialogen;
    auto set = antwoordset();
    tvariabele& memo = voegvariabeletoe(*set, QStringLiteral("remark"), soortMemo, 0);
    respondent(*set, QStringLiteral("Ann"), 12);
    // Each tab becomes a space of its own, so the two tabs in a row leave two spaces.
    respondent(*set, QStringLiteral("a\tb\t\tc"), 13);
    // The five Cyrillic letters give five question marks. The emoji takes two UTF-16 units but
    // gives only one.
    respondent(*set, QString::fromUtf8("Жанна 😀"), 14);
    zettekst(*set, memo, set->personen()[1], QStringLiteral("x\ty\r\nz"));
    zettekst(*set, memo, set->personen()[2], QString::fromUtf8("€ and Ω"));
    QTemporaryDir map;
    const QString naam = map.filePath(QStringLiteral("a.txt"));
    QString fout;
    ASSERT_TRUE(schrijftxt(naam, txtregels(*set), fout)) << fout.toStdString();
    QFile f(naam);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> regels = f.readAll().split('\n');
    ASSERT_EQ(regels.size(), 5) << "a head line, one line per case and the last line end";
    EXPECT_TRUE(regels[2].startsWith("name:'a b  c'\tage:13\t")) << regels[2].toStdString();
    EXPECT_TRUE(regels[2].endsWith("\tremark:x y z\r")) << regels[2].toStdString();
    EXPECT_TRUE(regels[3].startsWith("name:'????? ?'\tage:14\t")) << regels[3].toStdString();
    // The euro sign exists in the code page, as byte 80, and is kept; only the omega is lost.
    EXPECT_TRUE(regels[3].endsWith("\tremark:\x80 and ?\r")) << regels[3].toStdString();
    // Five variables make five cells and therefore four tabs; a tab left inside a text would raise
    // the count.
    for (qsizetype r = 1; r < 4; ++r)
        EXPECT_EQ(regels[r].count('\t'), 4) << "one cell a variable in case " << r;

    ASSERT_EQ(dialogen.shown().size(), 1u) << "told once";
    const QString melding = dialogen.lastText();
    // The two texts are the name and the remark of the third case; the count is of texts, not of
    // lost characters.
    EXPECT_TRUE(melding.contains(QStringLiteral("2 texts"))) << melding.toStdString();
    EXPECT_TRUE(melding.contains(QString::fromUtf8("Жанна"))) << melding.toStdString();
    EXPECT_TRUE(melding.contains(QStringLiteral("case 3"))) << melding.toStdString();
    // The message may show the path with the system's separators or as it was passed; both are
    // accepted.
    EXPECT_TRUE(melding.contains(QDir::toNativeSeparators(naam)) || melding.contains(naam)) << melding.toStdString();

    // A name the code page lacks is placed on the line of names.
    ScriptedDialogs namen;
    // Each case line repeats the variable names, so this one is lost on the head line and in 3
    // cases. With the 2 texts from before that makes the 6 expected below.
    set->variabelen()[1].naam = QString::fromUtf8("возраст");
    ASSERT_TRUE(schrijftxt(naam, txtregels(*set), fout));
    ASSERT_EQ(namen.shown().size(), 1u);
    EXPECT_TRUE(namen.lastText().contains(QStringLiteral("(the line of variable names)"))) << namen.lastText().toStdString();
    EXPECT_TRUE(namen.lastText().contains(QStringLiteral("6 texts"))) << namen.lastText().toStdString();

    // Nothing lost, nothing told.
    ScriptedDialogs stil;
    ASSERT_TRUE(schrijftxt(naam, {QStringLiteral("caf\u00e9")}, fout));
    EXPECT_TRUE(stil.shown().empty());
}
