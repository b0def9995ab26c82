// The examination of spreadsheet columns and the data set built from them, on cells given here
// and on small .xlsx and .ods files read through the office export.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "core/streamfields.h"
#include "datawindow/excelbestand.h"
#include "output/woordform.h"
#include "platform/office/officedocument.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

namespace {

// One column: the name, then its cells.
texcelblad kolom(const QStringList& cellen)
{
    texcelblad b;
    // With one column the cells follow each other row by row, the name first, so "x", "1", "2" is
    // a heading and two cases.
    b.kolommen = 1;
    b.cellen = cellen;
    return b;
}

texcelblad leesblad(const QString& naam)
{
    texcelblad b;
    TwoordForm::openexcelfile(fixture(naam), b.kolommen, b.cellen);
    return b;
}

} // namespace

TEST(SpreadsheetImport, EachColumnGetsTheNarrowestType)
{
    // Neighbouring cases mark the borders between types: yes and no over three rows repeat a word
    // and become a Label, over two rows they do not and stay Text; the comma inside 1,5 is a
    // decimal sign, while one followed by a space separates answers.
    struct Geval {
        const char* naam;
        QStringList cellen;
        std::int32_t soort;
    } gevallen[] = {
        {"1, 2 and 3", {"x", "1", "2", "3"}, soortInteger},
        {"1.5 and 2", {"x", "1.5", "2"}, soortNumber},
        {"a decimal comma", {"x", "1,5", "2"}, soortNumber},
        {"yes, no, yes", {"x", "yes", "no", "yes"}, soortLabel},
        {"two words over two rows", {"x", "yes", "no"}, soortText},
        {"a, b and a, c", {"x", "a, b", "a, c"}, soortMultiple},
        {"an empty cell among integers", {"x", "1", "", "3"}, soortInteger},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(onderzoek(kolom(g.cellen), 0).gekozensoort, g.soort);
    }
    QStringList woorden{"x"};
    for (int i = 0; i < 20; ++i) woorden.append(QStringLiteral("word%1").arg(i));
    EXPECT_EQ(onderzoek(kolom(woorden), 0).gekozensoort, soortText) << "20 distinct words";
}

TEST(SpreadsheetImport, LabelsAreNumberedInTheirOrderWhichTheUserCanChange)
{
    // In the sheet yes comes first, yet the labels start as no, yes: their numbers follow the list
    // in teksten and not the rows.
    const texcelblad b = kolom({"answer", "yes", "no", "yes"});
    std::vector<Tpoll> k = vertaal(b);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].naam, "answer");
    EXPECT_EQ(k[0].teksten, (QStringList{"no", "yes"}));
    EXPECT_EQ(vulmemo(b, k[0], 0), (QStringList{"no", "yes"}));
    auto s = bouwdataset(b, k);
    EXPECT_EQ(s->variabelen()[0].indeling().labels[0].tekst, "no");
    EXPECT_EQ(toon(*s, s->variabelen()[0], s->personen()[0]), "yes");
    // Moves yes from place 1 to place 0. The next call asks for place 2 in a list of two, is
    // refused, and must leave the order alone, as the labels below show.
    ASSERT_TRUE(wisselvolgorde(k[0], 1, 0));
    EXPECT_FALSE(wisselvolgorde(k[0], 1, 2)) << "nothing below the bottom";
    // The new order is seen in a set built after the swap. The label reference is taken only after
    // this assignment, because it replaces the set the reference points into.
    s = bouwdataset(b, k);
    const tlabellist& l = s->variabelen()[0].indeling().labels;
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l[0].waarde, 1);
    EXPECT_EQ(l[0].tekst, "yes");
    EXPECT_EQ(l[1].tekst, "no");
    tgegrecord w;
    s->geefwaarde(s->variabelen()[0], &s->personen()[1], w);
    EXPECT_EQ(w.intwaarde, 2) << "no is label 2 now";
}

TEST(SpreadsheetImport, CellsThatDoNotFitTheChosenTypeBecomeMissing)
{
    const texcelblad b = kolom({"n", "1", "two", "3.5", ""});
    std::vector<Tpoll> k = vertaal(b);
    EXPECT_EQ(vulmemo(b, k[0], 0), (QStringList{"1", "two", "3.5", ""}));
    // Overrides the examined type by hand: under Integer, 3.5 is not rounded but becomes missing,
    // just like the word and the empty cell.
    k[0].gekozensoort = soortInteger;
    EXPECT_EQ(vulmemo(b, k[0], 0), (QStringList{"1", "*", "*", "*"}));
    auto s = bouwdataset(b, k);
    const char* verwacht[] = {"1", "*", "*", "*"};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(toon(*s, s->variabelen()[0], s->personen()[r]), verwacht[r]) << r;
    // The same sheet can be built again under another type; the word then shows the two stars of a
    // missing Number.
    k[0].gekozensoort = soortNumber;
    s = bouwdataset(b, k);
    EXPECT_EQ(toon(*s, s->variabelen()[0], s->personen()[1]), "**");
}

TEST(SpreadsheetImport, AMultipleResponseColumnKeepsAtMost53Parts)
{
    QStringList cellen{"many"};
    QStringList delen;
    // Padding to two digits makes the order of appearance and the text order of p00 to p59 the
    // same, so which 53 parts are kept does not depend on the choice between them.
    for (int i = 0; i < 60; ++i) delen.append(QStringLiteral("p%1").arg(i, 2, 10, QChar('0')));
    cellen.append(delen.join(", "));
    cellen.append("p59, p00");
    const texcelblad b = kolom(cellen);
    std::vector<Tpoll> k = vertaal(b);
    k[0].gekozensoort = soortMultiple; // by hand: more than 30 parts
    auto s = bouwdataset(b, k);
    const tmultipuntlist& o = s->variabelen()[0].indeling().opties;
    ASSERT_EQ(o.Count(), 53);
    EXPECT_EQ(o[0].code, QChar('A'));
    // The 53rd option takes place 62 of codealfabet, not 52, so a position in the option list is
    // no index into the alphabet.
    EXPECT_EQ(o[52].code, codealfabet[62]);
    tgegrecord w;
    s->geefwaarde(s->variabelen()[0], &s->personen()[1], w);
    tset alleen;
    // The second case holds p59 and p00; only p00, the first option, has a member to store.
    alleen.voegtoe(eersteantwoordlid);
    EXPECT_EQ(w.set, alleen) << "p59 has no code and is left out";
}

TEST(SpreadsheetImport, ASheetWithoutCellsIsNothingToImport)
{
    texcelblad b;
    EXPECT_TRUE(vertaal(b).empty());
    // Three columns without a single cell: the count alone must not lead to reading a heading.
    b.kolommen = 3;
    EXPECT_TRUE(vertaal(b).empty());
}

TEST(SpreadsheetImport, SmallFilesOfBothFormatsGiveTheSameDataSet)
{
    for (const char* naam : {"import-small.xlsx", "import-small.ods"}) {
        SCOPED_TRACE(naam);
        const texcelblad b = leesblad(naam);
        ASSERT_EQ(b.kolommen, 3);
        const std::vector<Tpoll> k = vertaal(b);
        ASSERT_EQ(k.size(), 3u);
        EXPECT_EQ(k[0].gekozensoort, soortInteger);
        EXPECT_EQ(k[1].gekozensoort, soortMultiple);
        EXPECT_EQ(k[1].antwoorddelen, (QStringList{"a", "b", "c"}));
        EXPECT_EQ(k[2].gekozensoort, soortText);
        // Made after vertaal and anew for each file, so the one dialog counted comes from building
        // this file's set.
        ScriptedDialogs dialogs;
        auto s = bouwdataset(b, k);
        ASSERT_EQ(dialogs.shown().size(), 1u) << "the cut of the long cell is told";
        EXPECT_EQ(dialogs.shown()[0].soort, mtWarning);
        EXPECT_TRUE(dialogs.lastText().startsWith("1 text was longer than 255 characters"));
        EXPECT_TRUE(dialogs.lastText().endsWith("The first is in variable " + k[2].naam + ", case 1."))
            << dialogs.lastText().toStdString();
        const tvarlist& l = s->variabelen();
        EXPECT_EQ(l[0].naam, "n");
        const tmultipuntlist& o = l[1].indeling().opties;
        ASSERT_EQ(o.Count(), 3);
        EXPECT_EQ(QString(o[0].code) + o[1].code + o[2].code, "ABC");
        ASSERT_EQ(s->personen().Count(), 3);
        EXPECT_EQ(toon(*s, l[0], s->personen()[2]), "3");
        tgegrecord w;
        s->geefwaarde(l[1], &s->personen()[0], w);
        EXPECT_EQ(setnaartekst(w.set), "AB") << "the first row holds a and b";
        // The 600-character cell is cut to what a case holds and survives a save and load.
        EXPECT_EQ(toon(*s, l[2], s->personen()[0]), QString(maxtekstlengte, 'x'));
        // The directory is removed at the end of each pass through the loop, so the saved set is
        // read back before that.
        QTemporaryDir map;
        s->bewaar(map.filePath("sheet.kws"));
        auto terug = tsetup::leesbestand(map.filePath("sheet.kws"));
        EXPECT_EQ(toon(*terug, terug->variabelen()[2], terug->personen()[0]), QString(maxtekstlengte, 'x'));
        EXPECT_EQ(toon(*terug, terug->variabelen()[1], terug->personen()[1]), "AC");
    }
}

TEST(SpreadsheetImport, ADamagedFileIsAnOfficeError)
{
    texcelblad b;
    // Passes for OfficeError or a type derived from it; another exception, or none, fails the
    // test.
    EXPECT_THROW(TwoordForm::openexcelfile(fixture("import-damaged.xlsx"), b.kolommen, b.cellen), OfficeError);
}
