/*
 * Tests the commands that run over a whole lesson book and the files it names: the missing-file
 * test, the text listing, the overview document, relative names, name adjustment, read-only marks,
 * the archive list and font replacement. The Boekmap fixture builds a book in memory over a
 * temporary folder; a test hangs items under the root, puts files on disk where they matter, runs
 * a command, and compares the lines, counts or files that come out. BuitenDeMap extends this with
 * files and a sub-book in a second folder. The walks fill lists and flags passed by reference, so
 * a test hands a new set to each walk. A sub-book is reached through its file name, so it has to
 * be saved before the walk starts.
 */
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

#include "lessonbook/boekbestanden.h"
#include "lessonbook/boektest.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"
#include "testsupport.h"

namespace pm::lessonbook {
namespace {

using test::leesbestand;
using test::schrijfbestand;

// A book "Week 1.pbd" in a temporary folder F, opened under that name, its items under the root.
class Boekmap : public ::testing::Test {
protected:
    void SetUp() override
    {
        F = map.path();
        boek = maakboek(QStringLiteral("Week 1.pbd"));
    }
    // Makes a book that is named but not yet written: a test that needs the file calls bewaar()
    // itself. The folder is set to F even when naam holds a subfolder, so such a test must set map
    // afterwards.
    std::unique_ptr<tstartplanning> maakboek(const QString& naam)
    {
        auto b = tstartplanning::create();
        // A created book already holds an item. It is removed so that counts, list orders and
        // kinderen.at(0) in the tests concern their own items alone.
        b->verwijder(b->wortel->kinderen.front());
        b->bestandsnaam = F + QChar('/') + naam;
        b->naam = b->bestandsnaam;
        // The book's folder ends in a slash, while F does not; names joined to F therefore need
        // the slash added.
        b->map = F + QChar('/');
        return b;
    }
    // Without ouder the item goes under the root, at the end of the list, so the order of the
    // calls is the order in which the walks meet the items. The reference is to the item itself
    // and not to a place in the list, so adding further items leaves it usable.
    tstarter& item(tstartplanning& b, const QString& titel, int soort, tstarter* ouder = nullptr)
    {
        tstarter* i = tstarter::create(b);
        i->titel = titel;
        i->soort = soort;
        (ouder ? ouder : b.wortel)->kinderen.push_back(i);
        return *i;
    }
    // The default content is a single byte, which the archive test relies on when it checks a size
    // of 1.
    void bestand(const QString& naam, const QByteArray& inhoud = "x")
    {
        // Opening a file for writing does not create its folders, so a name such as deep/t.rvf
        // needs them made first.
        QDir(F).mkpath(QFileInfo(F + QChar('/') + naam).path());
        schrijfbestand(F + QChar('/') + naam, inhoud);
    }
    // Gives the bytes writeRtf makes of plain text, used both as an item's own text and as the
    // content of a text file.
    static QByteArray rtfvan(const QString& tekst)
    {
        QTextDocument d;
        d.setPlainText(tekst);
        return writeRtf(d);
    }

    // Declared first, so it is constructed before the other members and destroyed after them: the
    // global paden refers to the test's own program folder for as long as the book exists.
    test::Programmamap programma;
    QTemporaryDir map;
    QString F;
    // Declared last, so the book is gone before its temporary folder is removed.
    std::unique_ptr<tstartplanning> boek;
};

// Seven items give six lines. The expected texts also fix which names are shown as written (the
// graph and the picture) and which as a full path (the data file and the lesson).
TEST_F(Boekmap, FileTestReportsEachMissingFileAsTheTableSays)
{
    item(*boek, QStringLiteral("Dice"), 1).statdata = QStringLiteral("dice.KWS");
    // An item of this kind without a name is reported too, and its line lacks the book name that
    // the other lines begin with.
    item(*boek, QStringLiteral("Photo"), 4);
    item(*boek, QStringLiteral("Site"), 3).associatiebestand = QStringLiteral("www.example.org/x.html");
    item(*boek, QStringLiteral("Tool"), 5);
    item(*boek, QStringLiteral("Graph"), 2).grafiekbestand = QStringLiteral("sub\\g.crv");
    item(*boek, QStringLiteral("Pic"), 4).plaatjebestand = QStringLiteral("p.jpg");
    item(*boek, QStringLiteral("Quiz"), 8).lessen = QStringLiteral("q.les");
    QStringList regels;
    tbezocht bezocht;
    tprogrammagebruik gebruik;
    testbestanden(*boek, regels, bezocht, gebruik);
    EXPECT_EQ(regels, (QStringList{QStringLiteral("Week 1.pbd  Dice      ") + F + QStringLiteral("/dice.KWS"),
                                   QStringLiteral("Photo Missing information"),
                                   QStringLiteral("Week 1.pbd  Tool Missing information"),
                                   QStringLiteral("Week 1.pbd  Graph      sub\\g.crv"),
                                   QStringLiteral("Week 1.pbd  Pic     p.jpg"),
                                   QStringLiteral("Week 1.pbd  Quiz     ") + F + QStringLiteral("/q.les")}));
    // The programs are marked from the items even when their files are missing: g.crv does not
    // exist, yet grafiek is set. No item here uses a map, so kaart stays false.
    EXPECT_FALSE(gebruik.statistiek);
    EXPECT_TRUE(gebruik.hoofdprogramma);
    EXPECT_TRUE(gebruik.grafiek);
    EXPECT_FALSE(gebruik.kaart);
}

TEST_F(Boekmap, FileTestOfACompleteBookGivesNoLineAndTheProgramsUsed)
{
    bestand(QStringLiteral("dice.KWS"));
    bestand(QStringLiteral("m.map"));
    tstarter& dice = item(*boek, QStringLiteral("Dice"), 1);
    dice.statdata = QStringLiteral("dice.KWS");
    // The old statistics program is not installed: the main program starts in its place.
    dice.hoofdprogramma = 1;
    item(*boek, QStringLiteral("Map"), 9).kaart = QStringLiteral("m.map");
    // Names no file at all, yet it gives no line and still marks the mind map program, unlike the
    // kinds 4 and 5 in the test above.
    item(*boek, QStringLiteral("Mind"), 7);
    QStringList regels;
    tbezocht bezocht;
    tprogrammagebruik gebruik;
    testbestanden(*boek, regels, bezocht, gebruik);
    EXPECT_TRUE(regels.isEmpty()) << regels.join('\n').toStdString();
    EXPECT_FALSE(gebruik.statistiek);
    EXPECT_TRUE(gebruik.hoofdprogramma);
    EXPECT_TRUE(gebruik.kaart);
    EXPECT_TRUE(gebruik.mindmap);
    EXPECT_FALSE(gebruik.grafiek);
}

TEST_F(Boekmap, AnItemOfTheOldStatisticsProgramMarksItOnlyWhileItIsInstalled)
{
    item(*boek, QStringLiteral("Old"), 1).hoofdprogramma = 1;
    // Starts from new flags at each call. The second call expects hoofdprogramma to be false,
    // which a flag left over from the first would spoil.
    const auto gebruikt = [&] {
        QStringList regels;
        tbezocht bezocht;
        tprogrammagebruik gebruik;
        testbestanden(*boek, regels, bezocht, gebruik);
        return std::pair(gebruik.statistiek, gebruik.hoofdprogramma);
    };
    EXPECT_EQ(gebruikt(), std::pair(false, true));
    // The path is taken from paden, which the fixture has set to the defaults for its temporary
    // program folder, so the file made here stands for an installed program during this test.
    const QString quorvel = paden.volledig[pQUORVEL];
    QDir().mkpath(QFileInfo(quorvel).path());
    schrijfbestand(quorvel, "#!/bin/sh\n");
    QFile::setPermissions(quorvel, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The same item now marks the old program instead of the main one; the two flags change
    // places.
    EXPECT_EQ(gebruikt(), std::pair(true, false));
}

TEST_F(Boekmap, ABookHoldingItselfIsTestedListedAndOverviewedOnce)
{
    tstarter& zelf = item(*boek, QStringLiteral("Again"), 6);
    zelf.subboek = QStringLiteral("Week 1.pbd");
    item(*boek, QStringLiteral("Dice"), 1).statdata = QStringLiteral("dice.KWS");
    // Both items must be in the book before it is saved, because the first one names this very
    // file as its sub-book.
    ASSERT_TRUE(boek->bewaar());

    QStringList regels;
    // Each of the three walks gets its own record of visited books, so that what one walk has
    // visited cannot influence the next.
    tbezocht b1;
    tprogrammagebruik gebruik;
    testbestanden(*boek, regels, b1, gebruik);
    // The sub-book's file exists, so the one line left is for dice.KWS; entering the book again
    // through its own item would report it twice.
    EXPECT_EQ(regels.size(), 1);

    QStringList lijst;
    tbezocht b2;
    tekstregels(*boek, lijst, b2);
    EXPECT_EQ(lijst.size(), 4); // the sub-book's three lines and Dice
    EXPECT_EQ(lijst[1], (F + QStringLiteral("/Week 1.pbd")).toUpper());

    QTextDocument doc;
    QStringList overgeslagen;
    tbezocht b3;
    overzicht(*boek, doc, {.subboeken = true}, b3, overgeslagen);
    // The title would appear a second time if the overview followed the item back into the same
    // book.
    EXPECT_EQ(doc.toPlainText().count(QStringLiteral("Dice")), 1);
}

TEST_F(Boekmap, SubBooksAreEnteredByTheWalks)
{
    auto sub = maakboek(QStringLiteral("sub/Week 2.pbd"));
    // The folder must exist before sub is saved into it.
    QDir(F).mkpath(QStringLiteral("sub"));
    // Replaces the folder F that maakboek filled in, so that the book's folder agrees with the
    // place of its file.
    sub->map = F + QStringLiteral("/sub/");
    item(*sub, QStringLiteral("Deep"), 1).statdata = QStringLiteral("deep.KWS");
    ASSERT_TRUE(sub->bewaar());
    item(*boek, QStringLiteral("Next week"), 6).subboek = QStringLiteral("sub\\Week 2.pbd");
    QStringList regels;
    tbezocht bezocht;
    tprogrammagebruik gebruik;
    testbestanden(*boek, regels, bezocht, gebruik);
    // The missing file is sought in the sub-book's own folder, sub/, and the line starts with the
    // sub-book's name. It also shows that a backslash in the stored name is accepted as a folder
    // separator.
    EXPECT_EQ(regels, QStringList{QStringLiteral("Week 2.pbd  Deep      ") + F + QStringLiteral("/sub/deep.KWS")});
}

TEST(Relatiefpad, NamesAgainstTheBookFolder)
{
    QTemporaryDir r;
    const QString R = r.path();
    const QString basis = R + QStringLiteral("/a/b/book.pbd");
    // The base folder is R/a/b. For R/c/x.KWS the shared part ends at R, so two steps up and then
    // c/ give ../../c/x.KWS. A name with a drive letter or a web address has no relative form and
    // comes back unchanged. None of these files exist, so the result comes from the names alone.
    const struct {
        QString bestand, verwacht;
    } gevallen[] = {
        {R + QStringLiteral("/a/b/x.KWS"), QStringLiteral("x.KWS")},
        {R + QStringLiteral("/a/x.KWS"), QStringLiteral("../x.KWS")},
        {R + QStringLiteral("/c/x.KWS"), QStringLiteral("../../c/x.KWS")},
        {R + QStringLiteral("/a/b/d/e/x.KWS"), QStringLiteral("d/e/x.KWS")},
        {QStringLiteral("C:\\data\\x.KWS"), QStringLiteral("C:\\data\\x.KWS")},
        {QStringLiteral("https://example.org/x.KWS"), QStringLiteral("https://example.org/x.KWS")},
        // Parts compare with case: "A" is another folder than "a".
        {R + QStringLiteral("/A/b/x.KWS"), QStringLiteral("../../A/b/x.KWS")},
    };
    for (const auto& g : gevallen) EXPECT_EQ(relatiefpad(basis, g.bestand), g.verwacht) << g.bestand.toStdString();
    // Folders split at backslashes too.
    EXPECT_EQ(relatiefpad(QStringLiteral("/r/a\\b\\book.pbd"), QStringLiteral("/r/a/x.KWS")), QStringLiteral("../x.KWS"));
}

TEST_F(Boekmap, SavingStoreRelativeWritesRelativeNamesAndAFailureGivesThemBack)
{
    tstarter& dice = item(*boek, QStringLiteral("Dice"), 1);
    dice.statdata = F + QStringLiteral("/data/dice.KWS");
    dice.statinstellingen = F + QStringLiteral("/dice.ini");
    tstarter& extra = item(*boek, QStringLiteral("Tool"), 5, &dice);
    extra.extraprogramma = QStringLiteral("/usr/bin/tool");
    extra.plaatjebestand = QStringLiteral("https://example.org/p.jpg");
    // Each flag its own names; the count is of changed names.
    {
        auto kopie = maakboek(QStringLiteral("Week 1.pbd"));
        tstarter& k = item(*kopie, QStringLiteral("K"), 1);
        k.statdata = dice.statdata;
        k.statinstellingen = dice.statinstellingen;
        k.extraprogramma = QStringLiteral("/usr/bin/tool");
        // Already relative, so it must not add to the count of the first call below.
        k.stattekst1 = QStringLiteral("already.rvf");
        // Of the four names only statdata changes: stattekst1 is relative already, and the
        // settings file and the program belong to the other two flags.
        EXPECT_EQ(maakrelatiefnode(*kopie, *kopie->wortel, true, false, false), 1);
        EXPECT_EQ(k.statinstellingen, F + QStringLiteral("/dice.ini"));
        // Now the settings file is made relative, and the program is still untouched.
        EXPECT_EQ(maakrelatiefnode(*kopie, *kopie->wortel, false, true, false), 1);
        EXPECT_EQ(k.extraprogramma, QStringLiteral("/usr/bin/tool"));
        // With all flags on, the count is 1 and not 3, because the two names changed by the
        // earlier calls are relative by now; the program is the one that remains.
        EXPECT_EQ(maakrelatiefnode(*kopie, *kopie->wortel, true, true, true), 1);
    }
    boek->bewaarrelatief = 1;
    ASSERT_TRUE(boek->bewaar());
    tleesuitkomst u;
    // Read back from disk, so the checks concern the names as stored in the file and not those in
    // memory.
    auto terug = tstartplanning::createuitbestand(boek->bestandsnaam, u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    const tstarter& d = *terug->wortel->kinderen.at(0);
    EXPECT_EQ(d.statdata, QStringLiteral("data/dice.KWS"));
    EXPECT_EQ(d.statinstellingen, QStringLiteral("dice.ini"));
    // The number of steps up depends on where the temporary folder lies, so the expected name is
    // computed and not written out.
    const QString upwards = relatiefpad(boek->bestandsnaam, QStringLiteral("/usr/bin/tool"));
    EXPECT_EQ(d.kinderen.at(0)->extraprogramma, upwards);
    EXPECT_EQ(d.kinderen.at(0)->plaatjebestand, QStringLiteral("https://example.org/p.jpg"));

    // Set up before the save that fails, so that it catches the message, which is counted at the
    // end.
    pm::test::ScriptedDialogs meldingen;
    tstarter& nieuw = item(*boek, QStringLiteral("New"), 1);
    nieuw.statdata = F + QStringLiteral("/n.KWS");
    // The folder nofolder does not exist, so the file cannot be written. The new item's name must
    // then be absolute in memory again, as it was before the attempt.
    boek->bestandsnaam = F + QStringLiteral("/nofolder/Week 1.pbd");
    EXPECT_FALSE(boek->bewaar());
    EXPECT_EQ(nieuw.statdata, F + QStringLiteral("/n.KWS"));
    EXPECT_EQ(meldingen.shown().size(), 1u);
}

// The counts tell which names are adjusted: the data, text, graph, map and sub-book names take
// part, while the program and the picture keep their values through all the steps.
TEST_F(Boekmap, PathAdjustmentsCountEachChangedName)
{
    tstarter& a = item(*boek, QStringLiteral("A"), 1);
    a.statdata = QStringLiteral("a/b/c.KWS");
    a.stattekst1 = QStringLiteral("a\\b\\d.KWS");
    a.extraprogramma = QStringLiteral("prog/tool");
    a.plaatjebestand = QStringLiteral("pics/p.jpg");
    tstarter& b = item(*boek, QStringLiteral("B"), 2, &a);
    b.grafiekbestand = QStringLiteral("g.crv");
    b.kaart = QStringLiteral("m.map");
    b.subboek = QStringLiteral("s.pbd");

    // Five names get the prefix: statdata, stattekst1, grafiekbestand, kaart and subboek. Empty
    // names are not counted.
    EXPECT_EQ(pasnamenaan(*boek->wortel, pbToevoegen, QStringLiteral("lessen/")), 5);
    EXPECT_EQ(a.statdata, QStringLiteral("lessen/a/b/c.KWS"));
    EXPECT_EQ(pasnamenaan(*boek->wortel, pbVerwijderen, QStringLiteral("lessen/")), 5);
    EXPECT_EQ(b.subboek, QStringLiteral("s.pbd"));
    // A prefix that no name begins with changes nothing, so the count is 0.
    EXPECT_EQ(pasnamenaan(*boek->wortel, pbVerwijderen, QStringLiteral("nothere/")), 0);
    // The three names of B have no folder part, so only statdata and stattekst1 change; the second
    // shows that a backslash ends a folder part as well.
    EXPECT_EQ(pasnamenaan(*boek->wortel, pbAlleennaam, QString()), 2);
    EXPECT_EQ(a.statdata, QStringLiteral("c.KWS"));
    EXPECT_EQ(a.stattekst1, QStringLiteral("d.KWS"));
    // Just c.KWS and d.KWS hold capitals; the names of B are in small letters already and do not
    // count.
    EXPECT_EQ(pasnamenaan(*boek->wortel, pbKleineletters, QString()), 2);
    EXPECT_EQ(a.statdata, QStringLiteral("c.kws"));
    EXPECT_EQ(a.extraprogramma, QStringLiteral("prog/tool"));
    EXPECT_EQ(a.plaatjebestand, QStringLiteral("pics/p.jpg"));
}

TEST_F(Boekmap, ReadOnlyMarksLeaveAddressesAndNetworkNamesAlone)
{
    bestand(QStringLiteral("dice.KWS"));
    bestand(QStringLiteral("deep/t.rvf"));
    bestand(QStringLiteral("mind.twb"));
    bestand(QStringLiteral("www.site.html"));
    bestand(QStringLiteral("s.ini"));
    tstarter& a = item(*boek, QStringLiteral("A"), 1);
    a.statinstellingen = QStringLiteral("s.ini");
    item(*boek, QStringLiteral("Site"), 3).associatiebestand = QStringLiteral("www.site.html");
    a.statdata = QStringLiteral("dice.KWS");
    a.associatiebestand = QStringLiteral("https://example.org/a");
    a.plaatjebestand = QStringLiteral("//server/share/p.jpg");
    a.mindmap = QStringLiteral("mind.twb"); // no mark of its own
    item(*boek, QStringLiteral("B"), 2, &a).grafiektekst1 = QStringLiteral("deep\\t.rvf");
    // Looks at the permission bits instead of trying to open the file, since a superuser can write
    // to a file whatever its bits say.
    const auto schrijfbaar = [&](const QString& n) {
        return (QFile::permissions(F + QChar('/') + n) &
                (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)) != 0;
    };
    // Starting at the root also reaches B, which lies under A, and its backslash name leads to
    // deep/t.rvf.
    alleenlezenitem(*boek, *boek->wortel, true);
    EXPECT_FALSE(schrijfbaar(QStringLiteral("dice.KWS")));
    EXPECT_FALSE(schrijfbaar(QStringLiteral("deep/t.rvf")));
    EXPECT_TRUE(schrijfbaar(QStringLiteral("mind.twb")));
    EXPECT_TRUE(schrijfbaar(QStringLiteral("www.site.html")));
    EXPECT_FALSE(schrijfbaar(QStringLiteral("s.ini")));
    // Taking away the write permission leaves the owner's read permission in place.
    EXPECT_TRUE(QFile::permissions(F + QStringLiteral("/dice.KWS")) & QFile::ReadOwner);
    alleenlezenitem(*boek, *boek->wortel, false);
    EXPECT_TRUE(QFile::permissions(F + QStringLiteral("/dice.KWS")) & QFile::WriteOwner);
    EXPECT_TRUE(QFile::permissions(F + QStringLiteral("/deep/t.rvf")) & QFile::WriteOwner);
}

// Seven items name files, but the list has five entries: the book, x.KWS, m.map, m.txt and
// mind.txt, in the order in which the walk meets them.
TEST_F(Boekmap, ArchiveListHoldsTheBookFirstAndAMapFileOnce)
{
    bestand(QStringLiteral("data/x.KWS"));
    bestand(QStringLiteral("m.map"));
    // Saved while still empty. The items added afterwards are listed all the same, so the list is
    // made from the book in memory and not from its file.
    ASSERT_TRUE(boek->bewaar());
    item(*boek, QStringLiteral("X"), 1).statdata = QStringLiteral("data\\x.KWS");
    bestand(QStringLiteral("m.txt"));
    bestand(QStringLiteral("mind.txt"));
    for (const char* t : {"M1", "M2", "M3"}) {
        tstarter& k = item(*boek, QString::fromLatin1(t), 9);
        k.kaart = QStringLiteral("m.map");
        k.kaarttekst = QStringLiteral("m.txt");
    }
    item(*boek, QStringLiteral("Mind"), 7).mindmaptekst = QStringLiteral("mind.txt");
    // This file does not exist and is left out of the list.
    item(*boek, QStringLiteral("Gone"), 1).statdata = QStringLiteral("gone.KWS");
    // Another spelling of data/x.KWS, which must not give a second entry for the same file.
    item(*boek, QStringLiteral("Dot"), 1).statdata = QStringLiteral("./data/x.KWS");
    const std::vector<tbestand> lijst = zipbestanden(*boek);
    ASSERT_EQ(lijst.size(), 5u);
    EXPECT_EQ(lijst[3].naam, QStringLiteral("m.txt"));
    EXPECT_EQ(lijst[4].naam, QStringLiteral("mind.txt"));
    EXPECT_EQ(lijst[0].naam, QStringLiteral("Week 1.pbd"));
    EXPECT_EQ(lijst[0].pad, QString());
    EXPECT_EQ(lijst[1].naam, QStringLiteral("x.KWS"));
    // The folder is kept apart from the name, relative to the book and ending in a slash; for the
    // book itself it is empty.
    EXPECT_EQ(lijst[1].pad, QStringLiteral("data/"));
    EXPECT_EQ(lijst[1].grootte, 1);
    EXPECT_EQ(lijst[2].naam, QStringLiteral("m.map"));
}

TEST_F(Boekmap, TextListingByKind)
{
    item(*boek, QStringLiteral("Link"), 3).associatiebestand = QStringLiteral("https://example.org/a");
    tstarter& d = item(*boek, QStringLiteral("Dice"), 1);
    // stattekst1 stays empty, and the line shows no gap for it: the names that are filled in
    // follow each other with one space.
    d.statdata = QStringLiteral("d.KWS");
    d.stattekst2 = QStringLiteral("t2.rvf");
    d.statinstellingen = QStringLiteral("s.ini");
    tstarter& k = item(*boek, QStringLiteral("World"), 9);
    k.kaart = QStringLiteral("w.map");
    k.kaartmodus = 1;
    k.kaartniveau = 2;
    // With -1 here the line carries no part for this value. W40, T15 and H35 come from fields that
    // the test leaves as they were created.
    k.links = -1;
    // Has no sub-book name, so it gives no line, and its child Hidden gives none either, although
    // an item of that kind without a name gets a line elsewhere only in the file test.
    tstarter& leeg = item(*boek, QStringLiteral("Empty"), 6);
    item(*boek, QStringLiteral("Hidden"), 3, &leeg);
    QStringList regels;
    tbezocht bezocht;
    tekstregels(*boek, regels, bezocht);
    EXPECT_EQ(regels, (QStringList{QStringLiteral("Link Associated file https://example.org/a"),
                                   QStringLiteral("Dice QUORVEL d.KWS t2.rvf s.ini"),
                                   QStringLiteral("World MAP w.map  TABEL LEVEL2 W40 T15 H35")}));
}

TEST_F(Boekmap, OverviewTitlesTextsAndSubBooks)
{
    auto sub = maakboek(QStringLiteral("Week 2.pbd"));
    item(*sub, QStringLiteral("Sub top"), 0);
    // The walk is given boek alone and must read Week 2.pbd from disk.
    ASSERT_TRUE(sub->bewaar());
    tstarter& top = item(*boek, QStringLiteral("Top"), 0);
    top.tekst = std::make_unique<tRVF>(tRVF{rtfvan(QStringLiteral("Top text"))});
    tstarter& diep = item(*boek, QStringLiteral("Deeper"), 6, &top);
    diep.subboek = QStringLiteral("Week 2.pbd");
    diep.tekst = std::make_unique<tRVF>(tRVF{rtfvan(QStringLiteral("Deeper text"))});

    QTextDocument doc;
    QStringList overgeslagen;
    tbezocht bezocht;
    overzicht(*boek, doc, {.teksten = true, .subboeken = true}, bezocht, overgeslagen);
    // Each paragraph with the style of its first run.
    std::vector<std::pair<QString, int>> alineas;
    // An empty paragraph has no first run to ask for a style, so it gets -1 without looking at a
    // fragment.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        alineas.emplace_back(b.text(), b.text().isEmpty() ? -1 : textStyleNumber(b.begin().fragment().charFormat()));
    // The style follows the depth: 3 for an item under the root, 4 for its child. The sub-book is
    // entered from that child, yet its own top item starts at 3 again. The texts carry no style
    // number, hence -1.
    const std::vector<std::pair<QString, int>> verwacht{
        {QStringLiteral("Top"), 3},    {QStringLiteral("Top text"), -1},    {QString(), -1},
        {QStringLiteral("Deeper"), 4}, {QStringLiteral("Deeper text"), -1}, {QString(), -1},
        {QString(), -1},               {QString(), -1},                     {QStringLiteral("Sub top"), 3}};
    EXPECT_EQ(alineas, verwacht);
    const RichStyleSheet stijlen = rvfstijlen();
    for (int i : {1, 2, 4}) EXPECT_EQ(stijlen.textFormat(i).foreground().color(), QColor(0, 0, 255)) << i;
    EXPECT_EQ(stijlen.textFormat(0).fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    // The first run is the title Top in style 3, the heading style that the loop above leaves out.
    const QTextCharFormat kop = doc.begin().begin().fragment().charFormat();
    EXPECT_EQ(kop.fontPointSize(), 14);
    EXPECT_EQ(kop.fontWeight(), QFont::Bold);
    EXPECT_EQ(kop.foreground().color(), QColor(0, 0, 255));
    EXPECT_TRUE(overgeslagen.isEmpty());
}

TEST_F(Boekmap, OverviewInsertsTextFilesAndNamesTheUnreadableOnes)
{
    schrijfbestand(F + QStringLiteral("/good.rvf"), rtfvan(QStringLiteral("From the file ☺ Привет")));
    // These bytes do not begin as RTF does, so the reader refuses them although the file is there.
    schrijfbestand(F + QStringLiteral("/bad.rvf"), QByteArray("-8\x01\x02 the Windows form"));
    tstarter& d = item(*boek, QStringLiteral("Dice"), 1);
    d.stattekst1 = QStringLiteral("good.rvf");
    d.stattekst2 = QStringLiteral("bad.rvf");
    // A file that does not exist: its name still appears in the overview, but it is not among the
    // skipped files.
    item(*boek, QStringLiteral("Gone"), 7).mindmaptekst = QStringLiteral("absent.rvf");
    QTextDocument doc;
    QStringList overgeslagen;
    tbezocht bezocht;
    overzicht(*boek, doc, {.bestandsnamen = true, .tekstbestanden = true}, bezocht, overgeslagen);
    const QString tekst = doc.toPlainText();
    EXPECT_TRUE(tekst.contains(QStringLiteral("From the file ☺ Привет")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("QUORVEL good.rvf bad.rvf")));
    // The line breaks in the plain text take one character each, as the paragraph ends do in the
    // document, so the index found in the text serves as a document position.
    const QTextBlock namen = doc.findBlock(int(tekst.indexOf(QStringLiteral("QUORVEL good.rvf"))));
    EXPECT_EQ(textStyleNumber(namen.begin().fragment().charFormat()), 0);
    EXPECT_TRUE(tekst.contains(QStringLiteral("THOUGHTWEB absent.rvf")));
    // The list holds the full path, and just for the file that exists but could not be read.
    EXPECT_EQ(overgeslagen, QStringList{F + QStringLiteral("/bad.rvf")});
}

// The one walk of the book-wide commands: every item below the root, each parent before its
// children, the root itself never.
TEST_F(Boekmap, TheBookWalkVisitsEveryItemBelowTheRootParentsFirst)
{
    tstarter& a = item(*boek, QStringLiteral("A"), 1);
    item(*boek, QStringLiteral("A1"), 2, &a);
    tstarter& a2 = item(*boek, QStringLiteral("A2"), 2, &a);
    item(*boek, QStringLiteral("A2x"), 3, &a2);
    item(*boek, QStringLiteral("B"), 4);
    // The root gets a title of its own, so that a visit to it would show up in the list.
    boek->wortel->titel = QStringLiteral("root");
    QStringList gezien;
    elkboekitem(*boek, [&](tstarter& i) { gezien << i.titel; });
    EXPECT_EQ(gezien, (QStringList{QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("A2"),
                                   QStringLiteral("A2x"), QStringLiteral("B")}));
}

TEST_F(Boekmap, FontReplacementChangesTextsAndFilesAndStopsAtTheFirstFailure)
{
    pm::test::ScriptedDialogs meldingen;
    schrijfbestand(F + QStringLiteral("/t1.rvf"), rtfvan(QStringLiteral("File text ☺ Привет")));
    // A regular file where the name of B expects a folder, so plain/notes.rvf can be neither read
    // nor created.
    schrijfbestand(F + QStringLiteral("/plain"), "a regular file");
    tstarter& a = item(*boek, QStringLiteral("A"), 1);
    a.tekst = std::make_unique<tRVF>(tRVF{rtfvan(QStringLiteral("Item text"))});
    a.tekstisrtf = 1;
    a.stattekst1 = QStringLiteral("t1.rvf");
    tstarter& b = item(*boek, QStringLiteral("B"), 2);
    b.grafiektekst1 = QStringLiteral("plain/notes.rvf");
    // Comes after B in the walk, so its text shows whether the command went on after the failure.
    tstarter& c = item(*boek, QStringLiteral("C"), 0);
    c.tekst = std::make_unique<tRVF>(tRVF{rtfvan(QStringLiteral("Never reached"))});
    const QByteArray cvoor = c.tekst->inhoud;

    tbezocht bezocht;
    tfontopties opties{.teksten = true, .tekstbestanden = true, .fontnaam = QStringLiteral("Courier New"),
                       .achtergrond = QColor(0x11, 0x22, 0x33)};
    // Stopping does not undo earlier work: the text of A and t1.rvf, handled before B fails, keep
    // the new font.
    EXPECT_FALSE(vervangfont(*boek, opties, bezocht));
    ASSERT_EQ(meldingen.shown().size(), 1u);
    EXPECT_TRUE(meldingen.lastText().contains(F + QStringLiteral("/plain/notes.rvf")));
    // The flag was 1 before the call; the rewritten text goes with 0.
    EXPECT_EQ(a.tekstisrtf, 0);
    for (const QByteArray& bytes : {a.tekst->inhoud, leesbestand(F + QStringLiteral("/t1.rvf"))}) {
        QTextDocument d;
        ASSERT_TRUE(readRtf(bytes, d).ok);
        const QTextCharFormat f = d.begin().begin().fragment().charFormat();
        EXPECT_EQ(f.fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));
        // The background colour is stored on the root frame, so it applies to the whole document
        // and not to single runs.
        EXPECT_EQ(d.rootFrame()->frameFormat().background().color(), QColor(0x11, 0x22, 0x33));
    }
    QTextDocument terug;
    readRtf(leesbestand(F + QStringLiteral("/t1.rvf")), terug);
    EXPECT_EQ(terug.toPlainText(), QStringLiteral("File text ☺ Привет"));
    EXPECT_EQ(c.tekst->inhoud, cvoor);
}

// Files named outside the book's folder, directly, through "..", through a link inside the
// folder, and a sub-book there; one file inside for comparison.
class BuitenDeMap : public Boekmap {
protected:
    void SetUp() override
    {
        Boekmap::SetUp();
        E = elders.path();
        // All three get the same bytes, so a single copy of one file can later serve as the
        // reference for the others.
        for (const char* n : {"d.KWS", "t.rvf", "link.rvf"})
            schrijfbestand(E + QChar('/') + QLatin1String(n), rtfvan(QStringLiteral("elsewhere")));
        bestand(QStringLiteral("in.rvf"), rtfvan(QStringLiteral("inside")));
        // The name lies in F but the file itself in E, which a comparison of names alone would not
        // notice.
        ASSERT_TRUE(QFile::link(E + QStringLiteral("/link.rvf"), F + QStringLiteral("/link.rvf")));
        tstarter& a = item(*boek, QStringLiteral("A"), 1);
        a.statdata = E + QStringLiteral("/d.KWS");
        a.stattekst1 = QStringLiteral("in.rvf");
        // Both temporary folders are made in the same parent folder, so one step up from F and
        // then the name of E leads to E.
        a.stattekst2 = QStringLiteral("../") + QFileInfo(E).fileName() + QStringLiteral("/t.rvf");
        item(*boek, QStringLiteral("B"), 2, &a).grafiektekst1 = QStringLiteral("link.rvf");
        auto sub = maakboek(QStringLiteral("x.pbd"));
        // maakboek names the book inside F; the name is changed before saving so that the file is
        // written to E.
        sub->bestandsnaam = E + QStringLiteral("/sub.pbd");
        ASSERT_TRUE(sub->bewaar());
        // Keeps the bytes as saved, to show later that the sub-book was not written again.
        subvoor = leesbestand(E + QStringLiteral("/sub.pbd"));
        item(*boek, QStringLiteral("S"), 6).subboek = E + QStringLiteral("/sub.pbd");
    }
    bool schrijfbaar(const QString& n) const
    {
        return (QFile::permissions(n) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)) != 0;
    }
    QTemporaryDir elders;
    QString E;
    QByteArray subvoor;
};

TEST_F(BuitenDeMap, ReadOnlyMarksOnlyFilesInsideTheBooksFolderAndListsTheOthers)
{
    QStringList buiten;
    alleenlezenitem(*boek, *boek->wortel, true, &buiten);
    EXPECT_FALSE(schrijfbaar(F + QStringLiteral("/in.rvf")));
    // Asking for the permissions of link.rvf in E looks at the target of the link, the file a
    // change through the link would reach.
    for (const char* n : {"d.KWS", "t.rvf", "link.rvf", "sub.pbd"})
        EXPECT_TRUE(schrijfbaar(E + QChar('/') + QLatin1String(n))) << n;
    // The four are d.KWS, t.rvf, the link and the sub-book. The link is listed under its name in
    // F, not under that of its target.
    EXPECT_EQ(buiten.size(), 4) << buiten.join(", ").toStdString();
    EXPECT_TRUE(buiten.contains(F + QStringLiteral("/link.rvf"))) << "named inside, lies outside";
    EXPECT_TRUE(buiten.contains(E + QStringLiteral("/sub.pbd")));
    // The marks are taken off first; otherwise the check after the next call would pass on what
    // the first call left behind.
    alleenlezenitem(*boek, *boek->wortel, false);
    EXPECT_TRUE(schrijfbaar(F + QStringLiteral("/in.rvf")));
    alleenlezenitem(*boek, *boek->wortel->kinderen.front(), true);
    EXPECT_FALSE(schrijfbaar(F + QStringLiteral("/in.rvf"))) << "the item's own files too, not only its children's";
}

TEST_F(BuitenDeMap, FontReplacementRewritesOnlyFilesInsideTheBooksFolderAndListsTheOthers)
{
    pm::test::ScriptedDialogs meldingen;
    const QByteArray voor = leesbestand(E + QStringLiteral("/t.rvf"));
    tbezocht bezocht;
    QStringList buiten;
    tfontopties opties{.tekstbestanden = true, .subboeken = true, .fontnaam = QStringLiteral("Courier New")};
    // Files outside the folder are passed over without counting as a failure: the result is true
    // and no message is shown.
    EXPECT_TRUE(vervangfont(*boek, opties, bezocht, &buiten));
    EXPECT_TRUE(meldingen.shown().empty());
    EXPECT_NE(leesbestand(F + QStringLiteral("/in.rvf")), rtfvan(QStringLiteral("inside")));
    for (const char* n : {"t.rvf", "link.rvf"})
        EXPECT_EQ(leesbestand(E + QChar('/') + QLatin1String(n)), voor) << n;
    EXPECT_EQ(leesbestand(E + QStringLiteral("/sub.pbd")), subvoor) << "not entered, not saved";
    // One fewer than with the read-only marks: d.KWS is a data file and not a text, so font
    // replacement does not consider it.
    EXPECT_EQ(buiten.size(), 3) << buiten.join(", ").toStdString();
    EXPECT_TRUE(buiten.contains(F + QStringLiteral("/link.rvf")));
    EXPECT_TRUE(buiten.contains(E + QStringLiteral("/sub.pbd")));
}

TEST_F(Boekmap, ABookWithoutAFolderHasNoFileInside)
{
    bestand(QStringLiteral("a.KWS"));
    EXPECT_TRUE(inboekmap(*boek, F + QStringLiteral("/a.KWS")));
    EXPECT_TRUE(inboekmap(*boek, F + QStringLiteral("/not/yet/there.rvf"))) << "a name that does not exist yet";
    // The name begins with the book's folder but steps out of it again, so the steps up must be
    // worked out before comparing.
    EXPECT_FALSE(inboekmap(*boek, F + QStringLiteral("/../a.KWS")));
    EXPECT_FALSE(inboekmap(*boek, F + QStringLiteral("x/a.KWS"))) << "a folder whose name only begins alike";
    // With an empty folder there is nothing to lie inside, so even the file accepted above is now
    // refused.
    boek->map.clear();
    EXPECT_FALSE(inboekmap(*boek, F + QStringLiteral("/a.KWS")));
}

} // namespace
} // namespace pm::lessonbook
