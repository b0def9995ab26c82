/*
 * Checks the menu code lists and the three lesson catalogues, from raw table lines up to the web
 * address of one record. Catalogue lines go through two steps, parsing and then placing by level,
 * and the helper gelezen runs both on bytes written in a test, while the other tests mostly take
 * the loaded tables from catalogus(). A record refers to its parent by index in the same vector,
 * with -1 for none, so paths and addresses are found by walking those indexes upwards. The exact
 * counts, titles and identifiers tie these tests to the table contents: a changed table needs
 * changed numbers here.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "core/regelbestand.h"
#include "lessonbook/boektest.h"
#include "lessonbook/catalogi.h"
#include "lessonbook/menucodes.h"

using namespace pm::lessonbook;
using namespace pm::lessonbook::test;
using pm::tleesuitkomst;

namespace {

// Levels that do not occur get no entry, so comparing the result with an expected map also fails
// on an unexpected level.
std::map<int, int> niveaus(const std::vector<tcatalogusrecord>& records)
{
    std::map<int, int> n;
    for (const tcatalogusrecord& r : records)
        ++n[r.niveau];
    return n;
}

// Takes the first record with the title, so with duplicate titles the test speaks about the
// earliest one. An ASSERT cannot be used in a function that returns a value; a miss is therefore
// recorded as a failure and answered with -1, the index of no record.
int zoek(const std::vector<tcatalogusrecord>& records, const QString& titel)
{
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].titel == titel) return int(i);
    ADD_FAILURE() << "no record " << titel.toStdString();
    return -1;
}

// Parses and then places, in that order, because placing looks at the levels that parsing filled
// in. After a damaged line the records read before it are still placed, so a test can check both
// the outcome and what was kept.
std::vector<tcatalogusrecord> gelezen(const QByteArray& bytes, tcatalogus c,
                                      tleesuitkomst* uitkomst = nullptr)
{
    std::vector<tcatalogusrecord> r;
    const tleesuitkomst u = leescatalogusregels(bytes, r);
    if (uitkomst) *uitkomst = u;
    plaatsrecords(c, r);
    return r;
}

TEST(MenuCodes, TheTwoListsWithTheirIndentsAndTheCodeFile)
{
    // These two sizes are asserted because the fixed indexes below would otherwise read past the
    // end of a shorter list.
    ASSERT_EQ(statistiekcodes().size(), 73u);
    ASSERT_EQ(grafiekcodes().size(), 22u);
    EXPECT_EQ(statistiekcodes().front().regel(), "Main menu");
    EXPECT_EQ(statistiekcodes().back().code, 9005);
    EXPECT_EQ(statistiekcodes()[24].regel(), "     Economic applications");
    EXPECT_EQ(statistiekcodes()[25].regel(), "         Decision trees");
    EXPECT_EQ(statistiekcodes()[5].regel(), QString(10, QChar(' ')) + "Binomial distribution");
    // One set for each list: a code has to be unique within its own list, and nothing here forbids
    // the same code in both.
    std::set<int> s, g;
    for (const tmenucode& c : statistiekcodes())
        EXPECT_TRUE(s.insert(c.code).second) << "code " << c.code << " twice";
    for (const tmenucode& c : grafiekcodes())
        EXPECT_TRUE(g.insert(c.code).second) << "code " << c.code << " twice";

    QTemporaryDir map;
    QString naam, fout;
    ASSERT_TRUE(schrijfnummercodes(map.path(), naam, fout)) << fout.toStdString();
    EXPECT_EQ(naam, map.filePath("nummercodes.txt"));
    const QByteArray bytes = leesbestand(naam);
    // Splitting on LF leaves the CR at the end of each piece. The file has 73 + 1 + 22 = 96 lines,
    // each closed by CR LF, so the split gives 97 pieces, the last one empty. Piece 73 is the
    // blank separator, which puts the second list at pieces 74 to 95.
    const QList<QByteArray> regels = bytes.split('\n');
    ASSERT_EQ(regels.size(), 73 + 1 + 22 + 1) << "every line ends with CR LF";
    EXPECT_EQ(regels[0], "0\tMain menu\r");
    EXPECT_EQ(regels[46], "5021\t     The law of the small numbers\r");
    EXPECT_EQ(regels[73], "\r") << "one empty line between the lists";
    EXPECT_EQ(regels[75], "2000\t Calculus\r");
    EXPECT_EQ(regels[96], "");
    EXPECT_EQ(bytes.count("\r\n"), 96);
}

TEST(MenuCodes, AFolderThatCannotTakeTheFileFails)
{
    QTemporaryDir map;
    // A plain file takes the place of the folder, so no file can be created beneath it, whatever
    // rights the test runs with.
    schrijfbestand(map.filePath("plain"), "x");
    QString naam, fout;
    EXPECT_FALSE(schrijfnummercodes(map.filePath("plain"), naam, fout));
    EXPECT_FALSE(fout.isEmpty());
}

TEST(Catalogues, SizesLevelsAndTheFirstTopRecords)
{
    // The table count and the level counts are kept apart because they may differ: for algebrawerk
    // 4 + 26 + 101 = 131 records are loaded out of 136, while for sommenhuis 4 + 17 + 161 + 252 =
    // 434 equals the table.
    struct {
        tcatalogus c;
        int intabel;
        std::map<int, int> niveaus;
        std::vector<std::pair<QString, QString>> top;
    } gevallen[] = {
        {tcatalogus::algebrawerk,
         136,
         {{1, 4}, {2, 26}, {3, 101}},
         {{"Onderbouw", "onderbouw"}, {"HAVO B", "havo-b"}, {"VWO A", "vwo-a"}, {"VWO B", "vwo-b"}}},
        {tcatalogus::sommenhuis,
         434,
         {{1, 4}, {2, 17}, {3, 161}, {4, 252}},
         {{"Basiswiskunde 1/2 HAVO/VWO", "Start.html"},
          {"Wiskunde 3 HAVO", "StartHAVO.html"},
          {"Wiskunde 3 VWO", "StartVWO.html"},
          {"HAVO Wiskunde", "StartHA.html"}}},
        {tcatalogus::wiskundeplein,
         171,
         {{1, 3}, {2, 22}, {3, 146}},
         {{"HAVO-VWO leerjaar1", ""}, {"HAVO leerjaar 2", ""}, {"VWO leerjaar 2", ""}}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(int(g.c));
        const std::vector<tcatalogusrecord>& r = catalogus(g.c);
        EXPECT_EQ(recordsintabel(g.c), g.intabel);
        EXPECT_EQ(niveaus(r), g.niveaus);
        std::vector<std::pair<QString, QString>> top;
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (r[i].ouder < 0) top.emplace_back(r[i].titel, r[i].identificatie);
            // A child follows its parent: depth-first order is record order.
            if (r[i].ouder >= 0) {
                EXPECT_LT(r[i].ouder, int(i));
                // A parent is exactly one level up; a record never hangs under one two levels
                // higher.
                EXPECT_EQ(r[std::size_t(r[i].ouder)].niveau, r[i].niveau - 1);
            }
        }
        EXPECT_EQ(top, g.top);
        EXPECT_EQ(r[0].ouder, -1);
    }
}

TEST(Catalogues, TheTableItselfHoldsMoreAlgebrawerkRecordsThanAreLoaded)
{
    // Reads the table straight from the Qt resources, past catalogus(), to see the rows that
    // loading leaves out: 136 against 131.
    QFile f(":/lessonbook/algebrawerk.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::vector<tcatalogusrecord> alles;
    EXPECT_EQ(leescatalogusregels(f.readAll(), alles), tleesuitkomst::gelezen);
    EXPECT_EQ(alles.size(), 136u);
    EXPECT_EQ(catalogus(tcatalogus::algebrawerk).size(), 131u);
}

TEST(Catalogues, TheRowsTheAddressesRelyOnAndTheirPaths)
{
    const auto& a = catalogus(tcatalogus::algebrawerk);
    const int optellen = zoek(a, "Optellen");
    EXPECT_EQ(a[std::size_t(optellen)].identificatie, "breuken/optellen");
    // A path opens with a space and joins its titles with " >", so a record at level n that has
    // all its parents holds n - 1 separators. Index -1 and index 131, the first one past the
    // loaded records, both give an empty path.
    EXPECT_EQ(cataloguspad(a, optellen), " Onderbouw >Breukrekenen >Optellen");
    EXPECT_EQ(cataloguspad(a, 0), " Onderbouw");
    EXPECT_EQ(cataloguspad(a, -1), "");
    EXPECT_EQ(cataloguspad(a, 131), "");

    const auto& s = catalogus(tcatalogus::sommenhuis);
    const int decimaal = zoek(s, "Decimale getallen");
    EXPECT_EQ(s[std::size_t(decimaal)].identificatie, "Re00U.html") << "stored swapped, read back";
    EXPECT_FALSE(s[std::size_t(decimaal)].heeftkinderen);
    EXPECT_EQ(cataloguspad(s, decimaal), " Basiswiskunde 1/2 HAVO/VWO >Rekenen >Decimale getallen");
    const int tabellen = zoek(s, "Tabellen");
    EXPECT_EQ(s[std::size_t(tabellen)].niveau, 4);
    EXPECT_EQ(cataloguspad(s, tabellen).count(" >"), 3) << "four titles";
    EXPECT_TRUE(cataloguspad(s, tabellen).startsWith(" HAVO Wiskunde >"));
    for (const tcatalogusrecord& r : s)
        EXPECT_FALSE(r.titel.contains(".html")) << r.titel.toStdString();

    const auto& w = catalogus(tcatalogus::wiskundeplein);
    const int lijn = zoek(w, "Lijn, lijnstuk, punt");
    // Two lookups in one: the inner index is the lesson's parent, the outer one fetches that
    // parent's record.
    EXPECT_EQ(w[std::size_t(w[std::size_t(lijn)].ouder)].titel, "Figuren");
}

TEST(Catalogues, TheSwapIsSommenhuisOnly)
{
    // Parsing is not told which catalogue the bytes belong to, so the exchange of title and
    // identifier has to come from the placing step.
    const QByteArray bytes = "1\tpage.html\tChapter\n";
    EXPECT_EQ(gelezen(bytes, tcatalogus::sommenhuis)[0].titel, "Chapter");
    EXPECT_EQ(gelezen(bytes, tcatalogus::algebrawerk)[0].titel, "page.html");
}

TEST(Catalogues, PlacingByLevel)
{
    // Level 4 nests only in Sommenhuis; a level without a record above it stays at the top.
    const QByteArray bytes = "2\torphan\to\n1\tA\ta\n2\tB\tb\n3\tC\tc\n4\tD\td\n3\tE\te\n1\tF\tf\n3\tG\tg\n";
    const auto s = gelezen(bytes, tcatalogus::sommenhuis);
    const auto a = gelezen(bytes, tcatalogus::algebrawerk);
    std::vector<int> so, ao;
    for (const auto& r : s)
        so.push_back(r.ouder);
    for (const auto& r : a)
        ao.push_back(r.ouder);
    // Index 4 (D, level 4) hangs under C at index 3 for sommenhuis and gets no parent for
    // algebrawerk. The last record G has level 3 and follows the new top record F, yet its parent
    // is 2: the latest level 2 record stays in use after a new level 1 record.
    EXPECT_EQ(so, (std::vector<int>{-1, -1, 1, 2, 3, 2, -1, 2}));
    EXPECT_EQ(ao, (std::vector<int>{-1, -1, 1, 2, -1, 2, -1, 2}));
    EXPECT_TRUE(s[3].heeftkinderen);
    EXPECT_FALSE(a[3].heeftkinderen);
}

TEST(Catalogues, DamagedLinesStopTheReading)
{
    // Comment lines, blank lines, CR LF and an empty third field are accepted. A level that is no
    // number or is 0, and a line with two or four fields, count as damage: reading stops there and
    // keeps the earlier records, so the second case ends with one record although a good line
    // follows. Empty input is a successful reading of nothing.
    struct {
        const char* bytes;
        tleesuitkomst uitkomst;
        std::size_t records;
    } gevallen[] = {
        {"# comment\r\n\r\n1\tA\ta\r\n2\tB\t\r\n", tleesuitkomst::gelezen, 2},
        {"1\tA\ta\nx\tB\tb\n1\tC\tc\n", tleesuitkomst::beschadigd, 1},
        {"1\tA\n", tleesuitkomst::beschadigd, 0},
        {"0\tA\ta\n", tleesuitkomst::beschadigd, 0},
        {"1\tA\ta\tb\n", tleesuitkomst::beschadigd, 0},
        {"", tleesuitkomst::gelezen, 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.bytes);
        tleesuitkomst u{};
        EXPECT_EQ(gelezen(g.bytes, tcatalogus::algebrawerk, &u).size(), g.records);
        EXPECT_EQ(u, g.uitkomst);
    }
    tleesuitkomst u{};
    // The title holds two-byte and four-byte UTF-8 sequences; the last character needs a surrogate
    // pair in a QString, so a byte-by-byte conversion would show up here.
    const auto r = gelezen("1\t\xd0\x9a\xd0\xbd\xd0\xb8\xd0\xb3\xd0\xb0 \xf0\x9f\x93\x90\tid\n",
                           tcatalogus::algebrawerk, &u);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].titel, QString::fromUtf8("Книга 📐"));
}

TEST(Catalogues, TheAddressesOfTheThreeServices)
{
    const auto& a = catalogus(tcatalogus::algebrawerk);
    const auto& s = catalogus(tcatalogus::sommenhuis);
    const auto& w = catalogus(tcatalogus::wiskundeplein);
    const QString A = "https://aw.example/trainerRemote_MU.html?audience=";
    const QString S = "https://sh.example/";
    const QString W = "https://wp.example/";
    // The identifier of the top record comes first, also for a record two levels down. A level 2
    // record is then joined with "@", a level 3 record with "&", and a top record stands alone.
    // Without a record the base address comes back unchanged.
    EXPECT_EQ(algebrawerkadres(A, a, zoek(a, "Breukrekenen")), A + "onderbouw@assignment=breuken");
    EXPECT_EQ(algebrawerkadres(A, a, zoek(a, "Optellen")), A + "onderbouw&assignment=breuken/optellen");
    EXPECT_EQ(algebrawerkadres(A, a, zoek(a, "VWO B")), A + "vwo-b");
    EXPECT_EQ(algebrawerkadres(A, a, -1), A);
    EXPECT_EQ(algebrawerkadres(A, a, 131), A) << "a record beyond the loaded ones is none";

    EXPECT_EQ(wiskundepleinadres(W, w, zoek(w, "Figuren")),
              W + "Wiskundeplein/view?comp=hv-me1&subcomp=1&variant=basis");
    EXPECT_EQ(wiskundepleinadres(W, w, zoek(w, "Lijn, lijnstuk, punt")),
              W + "Wiskundeplein/view?comp=hv-me1&subcomp=1&variant=basis");
    // The chapter and its first lesson share one address with subcomp=1; the record right after
    // that lesson shows that others put in their own identifier.
    const int derde = zoek(w, "Lijn, lijnstuk, punt") + 1;
    EXPECT_EQ(wiskundepleinadres(W, w, derde), W + "Wiskundeplein/view?comp=hv-me1&subcomp=" +
                                                   w[std::size_t(derde)].identificatie + "&variant=basis");
    EXPECT_EQ(wiskundepleinadres(W, w, 0), W + "wiskundemenu/WM_overview.html");
    EXPECT_EQ(wiskundepleinadres(W, w, -1), W + "wiskundemenu/WM_overview.html");

    // The folder in front of the page differs between these two records, which lie under different
    // top records. A record with children returns its bare identifier, without the base address.
    EXPECT_EQ(sommenhuisadres(S, s, zoek(s, "Decimale getallen")), S + "Basiswiskunde/Re00U.html");
    EXPECT_EQ(sommenhuisadres(S, s, zoek(s, "Tabellen")), S + "Rekenwerkplaats/ha-b11.html");
    EXPECT_EQ(sommenhuisadres(S, s, zoek(s, "Rekenen")), "Start.html")
        << "a chapter opens its identifier alone";
    EXPECT_EQ(sommenhuisadres(S, s, -1), "");
}

} // namespace
