// Delimited text import (field reader, type detection, records) and the tab-separated export.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "core/streamfields.h"
#include "datawindow/tekstbestand.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

namespace {

const QString standaard = QStringLiteral(";\"'\t"); // what the import window checks at creation

QStringList allevelden(const QString& regel, const QString& scheiding)
{
    QStringList v;
    int positie = 1;
    while (positie <= regel.size()) v.append(volgendveld(regel, positie, scheiding));
    return v;
}

std::unique_ptr<tsetup> lees(const char* tekst, const QString& scheiding = standaard, const QString& ontbrekend = "-",
                             bool kopregel = true)
{
    return leestekstbestand(QByteArray(tekst), scheiding, ontbrekend, kopregel);
}

QString waarde(const tsetup& s, int var, int rec) { return toon(s, s.variabelen()[var], s.personen()[rec]); }

} // namespace

TEST(TextImport, FieldsAreReadAsTheChosenSeparatorsSay)
{
    struct Geval {
        const char* regel;
        QString scheiding;
        QStringList velden;
    } gevallen[] = {
        {"a;b;c", standaard, {"a", "b", "c"}},
        {"a;;b", standaard, {"a", "", "b"}},
        {"a\t\tb", standaard, {"a", "", "b"}},
        // After a quoted field only a tab or a comma ends it: the rest of the line is skipped.
        {"\"x y\";5", QStringLiteral(";\""), {"x y"}},
        {"\"x y\"\t5", QStringLiteral(";\"\t"), {"x y", "5"}},
        {"'a b' , c", QStringLiteral("', "), {"a b", "c"}},
        // A quote that is not chosen is an ordinary character.
        {"it's;2", QStringLiteral(";"), {"it's", "2"}},
        {"\"q\";2", QStringLiteral(";"), {"\"q\"", "2"}},
        {"1 2   3", QStringLiteral(" "), {"1", "2", "3"}},
        {"a ; b", QStringLiteral(";"), {"a", "b"}},
        {"1,5;2", QStringLiteral(";"), {"1,5", "2"}},
        {"1,5;2", QStringLiteral(";,"), {"1", "5", "2"}},
        {"\"open", QStringLiteral("\""), {"open"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.regel);
        EXPECT_EQ(allevelden(QString::fromLatin1(g.regel), g.scheiding), g.velden);
    }
}

TEST(TextImport, ColumnTypesFollowTheirValues)
{
    struct Geval {
        const char* naam;
        const char* tekst;
        std::int16_t soort;
        int decimalen;
    } gevallen[] = {
        {"whole numbers", "x\n1\n2\n-3\n", soortInteger, 0},
        {"two digits after the point", "x\n1\n2.25\n3.5\n", soortNumber, 2},
        {"a decimal comma counts like a point", "x\n1,5\n2\n", soortNumber, 1},
        {"point and comma", "x\n1\n1.234,5\n", soortText, 0},
        {"a word", "x\n1\nabc\n2.5\n", soortText, 0},
        {"every value missing", "x\n-\n\n-\n", soortInteger, 0},
        {"beyond the integers", "x\n1\n3000000000\n", soortNumber, 0},
        {"at the missing marker", "x\n2147483647\n", soortNumber, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto s = lees(g.tekst);
        ASSERT_GE(s->variabelen().Count(), 1);
        const tvariabele& v = s->variabelen()[0];
        EXPECT_EQ(v.soort, g.soort);
        if (g.soort == soortNumber) {
            EXPECT_EQ(v.ndecimalen, g.decimalen);
        }
    }
}

TEST(TextImport, RecordsGetTheirValuesAndMissingOnes)
{
    auto s = lees("len;sex;name\n"
                  "1.5;1;Ann\n"
                  "-;;-\n"       // missing Number, empty Integer, "-" kept as text
                  "2\n"          // fewer fields: the rest stays missing
                  "3;2;Cy;extra\n" // more fields: the extra one is dropped
                  "\n   \n");
    const tvarlist& l = s->variabelen();
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l[0].soort, soortNumber);
    EXPECT_EQ(l[1].soort, soortInteger);
    EXPECT_EQ(l[2].soort, soortText);
    ASSERT_EQ(s->personen().Count(), 4) << "empty lines are no records";
    const char* verwacht[4][3] = {{"1.5", "1", "Ann"}, {"**", "*", "-"}, {"2.0", "*", ""}, {"3.0", "2", "Cy"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(testing::Message() << r << "," << c);
            EXPECT_EQ(waarde(*s, c, r), QString::fromLatin1(verwacht[r][c]));
        }
    EXPECT_EQ(s->gewijzigd, 1);
    EXPECT_TRUE(s->bestandsnaam.isEmpty());
}

// A separator at the start of a row is an empty first field, not a blank to trim: the row keeps
// its columns. Blanks themselves still go, and a row of nothing but separators is no record.
TEST(TextImport, AnEmptyFirstFieldKeepsTheRowInItsColumns)
{
    struct Geval {
        const char* naam;
        const char* tekst;
        QString scheiding;
        int records;
        QStringList eerste; // the first record's values of a, b, c
    } gevallen[] = {
        {"leading tab", "a\tb\tc\n\t5\t6\n", standaard, 1, {"*", "5", "6"}},
        {"two leading tabs", "a\tb\tc\n\t\t5\t6\n", standaard, 1, {"*", "*", "5"}},
        {"a blank before the tab", "a\tb\tc\n \t5\t6\n", standaard, 1, {"*", "5", "6"}},
        {"a trailing tab", "a\tb\tc\n4\t5\t\n", standaard, 1, {"4", "5", "*"}},
        {"tabs only: no record", "a\tb\tc\n\t\t\n7\t8\t9\n", standaard, 1, {"7", "8", "9"}},
        {"leading semicolon", "a;b;c\n;5;6\n", standaard, 1, {"*", "5", "6"}},
        {"blanks separate: leading blanks go", "a b c\n  5 6\n", QStringLiteral(" "), 1, {"5", "6", "*"}},
        {"tab not chosen: a leading tab is trimmed", "a;b;c\n\t5;6\n", QStringLiteral(";"), 1, {"5", "6", "*"}},
        // The blank after the last tab goes, so the header names no fourth, empty variable.
        {"a blank after a trailing tab", "a\tb\tc\t \n4\t5\t6\n", standaard, 1, {"4", "5", "6"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto s = lees(g.tekst, g.scheiding);
        ASSERT_EQ(s->variabelen().Count(), 3);
        EXPECT_EQ(s->variabelen()[0].naam, "a");
        ASSERT_EQ(s->personen().Count(), g.records);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(waarde(*s, c, 0), g.eerste[c]) << c;
    }
}

TEST(TextImport, WithoutAHeaderRowTheVariablesAreNumberedAndTheFirstLineIsARecord)
{
    auto s = lees("4;5;x\n6;7;y\n", standaard, "-", false);
    const tvarlist& l = s->variabelen();
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l[0].naam, "V1");
    EXPECT_EQ(l[2].naam, "V3");
    ASSERT_EQ(s->personen().Count(), 2);
    EXPECT_EQ(waarde(*s, 0, 0), "4");
    EXPECT_EQ(waarde(*s, 2, 1), "y");
}

TEST(TextImport, BytesAreWindows1252AndLineEndsOfEveryKindSplit)
{
    auto s = lees("price\r\n\x80 5\r6\n");
    ASSERT_EQ(s->personen().Count(), 2);
    EXPECT_EQ(s->variabelen()[0].soort, soortText);
    EXPECT_EQ(waarde(*s, 0, 0), QString::fromUtf8("€ 5"));
    EXPECT_EQ(waarde(*s, 0, 1), "6");
}

TEST(TextImport, ALongTextIsCutAndSurvivesASaveAndLoad)
{
    const QByteArray lang(600, 'x');
    ScriptedDialogs dialogs;
    auto s = leestekstbestand("note;n\n" + lang + ";1\n", standaard, "-", true);
    ASSERT_EQ(s->personen().Count(), 1);
    EXPECT_EQ(waarde(*s, 0, 0), QString(maxtekstlengte, 'x'));
    ASSERT_EQ(dialogs.shown().size(), 1u) << "the cut is told";
    EXPECT_EQ(dialogs.lastText(), "1 text was longer than 255 characters, which a case cannot hold: only the first "
                                  "255 are kept. The first is in variable note, case 1.");
    EXPECT_EQ(dialogs.shown()[0].soort, mtWarning);
    QTemporaryDir map;
    const QString naam = map.filePath("long.kws");
    s->bewaar(naam);
    auto terug = tsetup::leesbestand(naam);
    ASSERT_EQ(terug->personen().Count(), 1);
    EXPECT_EQ(waarde(*terug, 0, 0), QString(maxtekstlengte, 'x'));
    EXPECT_EQ(waarde(*terug, 1, 0), "1");
}

TEST(TextImport, CutsAreCountedAndTheFirstIsNamed)
{
    ScriptedDialogs dialogs;
    const QByteArray lang(256, 'y');
    auto s = leestekstbestand("n;note;name\n1;short;b\n2;" + lang + ";c\n3;" + lang + ";" + lang + "\n", standaard,
                              "-", true);
    ASSERT_EQ(s->personen().Count(), 3);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.lastText().startsWith("3 texts were longer")) << dialogs.lastText().toStdString();
    EXPECT_TRUE(dialogs.lastText().endsWith("variable note, case 2.")) << dialogs.lastText().toStdString();
    EXPECT_EQ(waarde(*s, 1, 0), "short");
    EXPECT_EQ(waarde(*s, 2, 2), QString(255, 'y'));

    // Exactly 255 characters, or none too long: nothing to tell.
    ScriptedDialogs stil;
    leestekstbestand("note\n" + QByteArray(255, 'z') + "\n", standaard, "-", true);
    EXPECT_TRUE(stil.shown().empty());
}

TEST(TextImport, AFileThatCannotBeReadIsToldAndGivesNothing)
{
    ScriptedDialogs dialogs;
    QTemporaryDir map;
    EXPECT_EQ(importeertekst(map.filePath("gone.txt"), standaard, "-", true), nullptr);
    EXPECT_EQ(dialogs.lastText(), "Import has not succeeded. Maybe file is active in Excel");
    // More columns than a record holds is refused the same careful way.
    QFile f(map.filePath("wide.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray breed;
    for (int i = 0; i < 13000; ++i) breed += "v;";
    f.write(breed + "\n");
    f.close();
    EXPECT_EQ(importeertekst(f.fileName(), standaard, "-", true), nullptr);
    EXPECT_EQ(dialogs.lastText(), "The file has more columns than a record can hold.");
}

namespace {

// len (Number, 1 decimal), sex (Label), name (Text), fruit (Multiple-response, three options).
std::unique_ptr<tsetup> exportset()
{
    auto s = std::make_unique<tsetup>();
    tvariabele& len = voegvariabeletoe(*s, "len", soortNumber, 1);
    tvariabele& sex = voegvariabeletoe(*s, "sex", soortLabel, 0);
    sex.indeling().labels.Clear();
    sex.indeling().labels.voegtoe(1, "boy");
    sex.indeling().labels.voegtoe(2, "girl");
    tvariabele& naam = voegvariabeletoe(*s, "name", soortText, 0);
    tvariabele& fruit = voegvariabeletoe(*s, "fruit", soortMultiple, 0);
    fruit.indeling().opties.voegtoe(QChar('A'), "apple");
    fruit.indeling().opties.voegtoe(QChar('B'), "pear");
    fruit.indeling().opties.voegtoe(QChar('C'), "plum");
    const struct {
        long double len;
        int sex;
        const char* naam;
        const char* codes;
    } rijen[] = {{1.5L, 1, "Ann", "AC"}, {ontbrekendreeel, 2, "Bob", "B"}};
    for (const auto& r : rijen) {
        tpersoon& p = s->nieuwpersoon();
        zetreeel(*s, len, p, r.len);
        zetgeheel(*s, sex, p, r.sex);
        zettekst(*s, naam, p, r.naam);
        tset m;
        EXPECT_TRUE(tekstnaarset(r.codes, m));
        zetset(*s, fruit, p, m);
    }
    s->personen()[1].geselecteerd = 0;
    s->nietgeselecteerd = 1;
    return s;
}

QByteArray geschreven(const QStringList& regels)
{
    QTemporaryDir map;
    const QString naam = map.filePath("out.txt");
    QString fout;
    EXPECT_TRUE(schrijfexport(naam, regels, fout)) << fout.toStdString();
    QFile f(naam);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

TEST(TextExport, BothVariantsByteForByte)
{
    auto s = exportset();
    EXPECT_EQ(geschreven(exportregels(*s, false)),
              QByteArray("len\tsex\t\"name\"\tfruit\r\n"
                         "len:1.5\tsex:'boy'\tname:'Ann'\tfruit:AC\r\n"
                         "len:**\tsex:'girl'\tname:'Bob'\tfruit:B\r\n"));
    EXPECT_EQ(geschreven(exportregels(*s, true)),
              QByteArray("len\tsex\t\"name\"\tapple\tpear\tplum\r\n"
                         "len:1.5\tsex:'boy'\tname:'Ann'\t1\t0\t1\r\n"
                         "len:**\tsex:'girl'\tname:'Bob'\t0\t1\t0\r\n"));
}

TEST(TextExport, AValueOfSeveralLinesKeepsItsCaseOnOneLine)
{
    auto s = std::make_unique<tsetup>();
    tvariabele& naam = voegvariabeletoe(*s, "name", soortText, 0);
    tvariabele& fruit = voegvariabeletoe(*s, "fruit", soortMultiple, 0);
    fruit.indeling().opties.voegtoe(QChar('A'), "apple");
    tvariabele& memo = voegvariabeletoe(*s, "memo", soortMemo, 0);
    zettekst(*s, memo, s->nieuwpersoon(), "one\r\ntwo\nthree\rfour\tfive");
    zettekst(*s, naam, s->nieuwpersoon(), "B\r\r\nob");
    for (bool spss : {false, true}) {
        SCOPED_TRACE(spss ? "with the options spread" : "plain");
        const QList<QByteArray> regels = geschreven(exportregels(*s, spss)).split('\n');
        ASSERT_EQ(regels.size(), 4) << "a head line and one line per case, each ended";
        EXPECT_TRUE(regels[1].endsWith("memo:one two three four\tfive\r")) << regels[1].toStdString();
        EXPECT_TRUE(regels[2].contains("name:'B  ob'")) << regels[2].toStdString();
        EXPECT_TRUE(regels[3].isEmpty());
    }
}

TEST(TextExport, TextsTheCodePageLacksAreToldOnceWithTheirCountAndTheFirst)
{
    auto s = std::make_unique<tsetup>();
    tvariabele& naam = voegvariabeletoe(*s, "name", soortText, 0);
    for (const char* t : {"Ann", "Пётр", "café", "Zoë 😀"})
        zettekst(*s, naam, s->nieuwpersoon(), QString::fromUtf8(t));
    test::ScriptedDialogs dialogs;
    QTemporaryDir map;
    const QString bestand = map.filePath("out.txt");
    QString fout;
    ASSERT_TRUE(schrijfexport(bestand, exportregels(*s, false), fout)) << fout.toStdString();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.lastText(), QString::fromUtf8("The file %1 is saved, but 2 texts held characters that the file "
                                                    "cannot hold; they are saved as \"?\". The first is "
                                                    "\"name:'Пётр'\".")
                                      .arg(bestand));
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\"name\"\r\nname:'Ann'\r\nname:'????'\r\nname:'caf\xE9'\r\nname:'Zo\xEB ?'\r\n"));

    auto latijn = std::make_unique<tsetup>();
    tvariabele& latijnnaam = voegvariabeletoe(*latijn, "name", soortText, 0);
    zettekst(*latijn, latijnnaam, latijn->nieuwpersoon(), QString::fromUtf8("café"));
    ASSERT_TRUE(schrijfexport(bestand, exportregels(*latijn, false), fout));
    EXPECT_EQ(dialogs.shown().size(), 1u) << "nothing lost, nothing said";
}

TEST(TextExport, AFileThatCannotBeWrittenKeepsTheOldOne)
{
    QTemporaryDir map;
    QString fout;
    EXPECT_FALSE(schrijfexport(map.filePath("no/such/folder/out.txt"), {"a"}, fout));
    EXPECT_FALSE(fout.isEmpty());
    EXPECT_FALSE(schrijfexport(map.path(), {"a"}, fout)) << "a folder of that name";
}

TEST(TextExport, TheProposedNameEndsInTxt)
{
    EXPECT_EQ(exportnaam("DATA.KWS"), "DATA.txt");
    EXPECT_EQ(exportnaam(""), "txt");
    EXPECT_EQ(exportnaam("ab"), "txt");
}
