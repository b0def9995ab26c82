/*
 * Checks how a whole data set is stored, loaded and saved under a name, in the current layout and
 * in the oldest one. Several tests build the same sample set, store it to bytes, load those bytes
 * back and compare the printed values. Other inputs are fixtures, bytes written by hand, and
 * stored sets that are cut short or given another version word. Loading from a stream reports
 * through a flag, while the file and address readers report through dialogs or exceptions, so
 * their tests put a ScriptedDialogs in place first. Loading also sets the shared leesversie, which
 * two tests inspect.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/algprocs.h"
#include "datasetfixture.h"
#include "recordbytes.h"
#include "support/loopbackserver.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

namespace {

QByteArray opgeslagen(tsetup& set)
{
    return written([&](BinaryStream& s) { set.store(s); });
}

std::unique_ptr<tsetup> gelezen(const QByteArray& bytes, bool* ok = nullptr)
{
    Reader in(bytes);
    return tsetup::load(in.s, ok);
}

QByteArray bestand(const QString& naam)
{
    QFile f(naam);
    // ASSERT cannot be used in a function that returns a value. A file that does not open is
    // reported here and gives empty bytes.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << naam.toStdString();
    return f.readAll();
}

// Every type, labels, options, both kinds of classes, missing values, texts and file information.
std::unique_ptr<tsetup> volledig()
{
    // The tests refer to these variables by index, so the order matters: 0 Length, 1 Smoker, 2
    // Name, 3 Sports, 4 Age, 5 Note. The references are used after later variables have been
    // added, so adding one must not move the earlier ones in memory.
    auto set = std::make_unique<tsetup>();
    tvariabele& lengte = voegvariabeletoe(*set, "Length", soortNumber, 1);
    lengte.omschrijving = "Length in cm";
    lengte.indeling().vast.start = 150;
    lengte.indeling().vast.breedte = 5;
    lengte.ondergrensreeel = 0;
    tvariabele& roker = voegvariabeletoe(*set, "Smoker", soortLabel);
    tvariabele& naam = voegvariabeletoe(*set, "Name", soortText);
    tvariabele& sport = voegvariabeletoe(*set, "Sports", soortMultiple);
    sport.indeling().opties.voegtoe(QChar('1'), "Football");
    sport.indeling().opties.voegtoe(QChar('2'), "Hockey");
    tvariabele& leeftijd = voegvariabeletoe(*set, "Age", soortInteger);
    leeftijd.indeling().soort = 1;
    for (const char* g : {"0", "12", "18", "65"})
        leeftijd.indeling().vrij.Add(g);
    tvariabele& memo = voegvariabeletoe(*set, "Note", soortMemo);

    struct Rij {
        long double lengte;
        std::int32_t roker;
        const char* naam;
        int sport;
        std::int32_t leeftijd;
        const char* memo;
        std::uint8_t geselecteerd;
    };
    const Rij rijen[] = {
        {172.5L, 1, "Ann", 1, 14, "", 1},
        {ontbrekendreeel, ontbrekendint, "", -1, ontbrekendint, "Bob's note, with \xe9", 0},
        {-0.1L, 2, "Cor", 2, -3, "x", 1},
    };
    for (const Rij& r : rijen) {
        tpersoon& p = set->nieuwpersoon();
        zetreeel(*set, lengte, p, r.lengte);
        zetgeheel(*set, roker, p, r.roker);
        zettekst(*set, naam, p, r.naam);
        tset s;
        // A sport of -1 means no choice and leaves the set empty.
        if (r.sport >= 0)
            s.voegtoe(r.sport);
        zetset(*set, sport, p, s);
        zetgeheel(*set, leeftijd, p, r.leeftijd);
        zettekst(*set, memo, p, QString::fromLatin1(r.memo));
        p.geselecteerd = r.geselecteerd;
    }
    set->informatie = {"Class 3b", "", "Measured in May"};
    // A file without a plot option loads with 1, so 0 shows that the stored value was really read.
    set->plotoptie = 0;
    // 513 is 0x0201, two different nonzero bytes, so a lost or swapped byte would show.
    set->gereserveerd = 513;
    return set;
}

std::vector<std::string> waarden(const tsetup& set) { return toonwaarden(set); }

bool allegeselecteerd(const tsetup& set)
{
    // A set without cases gives true as well, so the caller needs another check that cases were
    // loaded.
    for (const tpersoon& p : set.personen())
        if (p.geselecteerd != 1)
            return false;
    return true;
}

using Regels = std::vector<std::string>;

} // namespace

TEST(DataFile, EmptyDataSet)
{
    tsetup set;
    EXPECT_EQ(set.variabelen().Count(), 0);
    EXPECT_EQ(set.variabelen().recordlengte, 1);
    EXPECT_EQ(set.personen().Count(), 0);
    EXPECT_EQ(set.geefcaption(), "File : <New>");
    // In order: version word -4 (fc ff), record length 1, three 32-bit zero counts for variables,
    // cases and file information, the plot option 01, and four closing zero bytes. Numbers are
    // stored low byte first.
    EXPECT_EQ(opgeslagen(set).toHex(' '), "fc ff 01 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 00");
}

TEST(DataFile, StoreAndLoadGiveAnEqualDataSet)
{
    auto set = volledig();
    set->gesplitst = 1;
    set->indeling1 = tindeling::createcopy(set->variabelen()[4].indeling());
    const QByteArray b = opgeslagen(*set);

    // Cleared first, so that the check below proves that loading set it.
    leesversie = 0;
    bool ok = false;
    auto t = gelezen(b, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(leesversie, formaatversie);
    EXPECT_EQ(waarden(*t), waarden(*set));
    // The case with missing values: ** for the real number, * for both whole numbers, nothing for
    // the empty text and the empty set. The Latin-1 byte e9 of the note prints as c3 a9 in UTF-8.
    EXPECT_EQ(waarden(*t)[1], "**|*|||*|Bob's note, with \xc3\xa9");
    EXPECT_TRUE(allegeselecteerd(*t)) << "the file holds no selection";
    ASSERT_EQ(t->variabelen().Count(), 6);
    for (int i = 0; i < 6; ++i) {
        const tvariabele& a = set->variabelen()[i];
        const tvariabele& v = t->variabelen()[i];
        EXPECT_EQ(v.naam, a.naam);
        EXPECT_EQ(v.soort, a.soort);
        EXPECT_EQ(v.ndecimalen, a.ndecimalen);
        EXPECT_EQ(v.positie, a.positie);
        // The class definition points back at its variable. After loading, that must be the
        // variable in the new list, or the pointer would lead to another data set.
        EXPECT_EQ(v.indeling().eigenaar, &v);
    }
    EXPECT_EQ(t->variabelen()[0].omschrijving, "Length in cm");
    EXPECT_EQ(t->variabelen()[0].indeling().vast.breedte, 5);
    EXPECT_EQ(t->variabelen()[1].indeling().labels.geefall_tekst(), "1 Yes  2 No  ");
    EXPECT_EQ(t->variabelen()[3].indeling().opties.geefall_tekst(), set->variabelen()[3].indeling().opties.geefall_tekst());
    EXPECT_EQ(t->variabelen()[4].indeling().vrij.regels(), QStringList({"0", "12", "18", "65"}));
    EXPECT_EQ(t->informatie, set->informatie);
    EXPECT_EQ(t->plotoptie, 0);
    EXPECT_EQ(t->gereserveerd, 513);
    EXPECT_EQ(t->gesplitst, 0) << "a split is never restored";
    EXPECT_EQ(t->indeling1, nullptr);
    EXPECT_EQ(t->gewijzigd, 0);
    ASSERT_TRUE(t->personen().leegpersoon);
    EXPECT_EQ(toon(*t, t->variabelen()[0], *t->personen().leegpersoon), "**");

    // The split's class definition was written, and read past: nothing may follow.
    set->gesplitst = 0;
    set->indeling1.reset();
    EXPECT_GT(b.size(), opgeslagen(*set).size());
    t->plotoptie = 0;
    // The second case is deselected in the original and selected in the loaded set, yet the bytes
    // agree because the selection is not stored.
    EXPECT_EQ(opgeslagen(*t).toHex(), opgeslagen(*set).toHex());
}

TEST(DataFile, HandBuiltFileReadsAndIsWrittenByteForByte)
{
    const QByteArray b = bestand(fixture("kws-whole.kws"));
    bool ok = false;
    auto t = gelezen(b, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(waarden(*t), Regels({"Yes|Ann", "No|Bob", "Yes|Cor"}));
    // Storing writes the current layout, so this comparison holds only while the fixture is in
    // that layout too.
    EXPECT_EQ(opgeslagen(*t).toHex(), b.toHex());
}

TEST(DataFile, OldestLayoutFromItsBytes)
{
    // No version word: the record length comes first. One Label and one Text variable.
    auto variabele = [](const QString& naam, std::int16_t soort, std::int16_t positie, bool labels) {
        // Name, kind, position and labels differ per variable; the bounds and the description are
        // shared. A fixed name field of 31 bytes is a length byte and room for 30 characters. A
        // free text has a 32-bit length that counts its closing zero byte, so the seven characters
        // of "Old set" give 8.
        Bytes b;
        b.vast(naam, 31).i16(soort).i32(-2147483647).i32(2147483647).ext(-1e100L).ext(1e100L);
        b.zeros(8).dbl(2147483647.0).i16(-1).i16(0).i16(0).i16(0).u8(0);
        b.ext(-1e100L).ext(1e100L).i32(-2147483647).i32(2147483647).i32(0).i32(0).i32(0).i32(0);
        b.i32(8).chars("Old set").u8(0).u8(0).u8(1).u8(1).i16(positie);
        b.i32(0).i16(12).ext(1e100L).ext(1e100L).i32(labels ? 2 : 0);
        if (labels)
            b.i32(1).vast("Man", 31).i32(2).vast("Woman", 31);
        return b.i32(0).u8(0).bytes();
    };
    // The record length 9 is the first offset after the variables: Gender takes four bytes from 1
    // and Name four from 5. A case is nine raw bytes, followed by the length and characters of its
    // text. "Eva" has length 4 with its zero byte, and length 0 stands for an empty text.
    Bytes b;
    b.i16(9).i32(2).raw(variabele("Gender", soortLabel, 1, true)).raw(variabele("Name", soortText, 5, false));
    // The second case's text slot holds bytes that mean nothing in a file.
    b.i32(2).i32(2).zeros(5).i32(4).chars("Eva").u8(0).i32(1).raw("\x11\x22\x33\x44").u8(0).i32(0);
    b.i32(1).i16(5).u8(4).chars("info").u8(0).i16(0).u8(0);

    bool ok = false;
    auto t = gelezen(b, &ok);
    ASSERT_TRUE(ok);
    // The first word is 9, which is no version word but a record length, and the loader reports
    // such a file as version -1.
    EXPECT_EQ(leesversie, -1);
    EXPECT_EQ(waarden(*t), Regels({"Woman|Eva", "Man|"}));
    EXPECT_EQ(t->variabelen()[0].omschrijving, "Old set");
    EXPECT_EQ(t->informatie, QStringList{"info"});
    EXPECT_EQ(t->plotoptie, 1);
}

TEST(DataFile, EveryVersionClass)
{
    auto set = volledig();
    const QByteArray huidig = opgeslagen(*set);
    // Drops the fifth byte from the end, the plot option, and keeps the four bytes behind it.
    const QByteArray zonderplot = huidig.left(huidig.size() - 5) + huidig.right(4);
    QTemporaryDir dir;
    const QString oudbestand = dir.filePath("old.kws");
    {
        // Saving in the oldest layout shows a message, which the scripted dialogs take over for
        // this block.
        ScriptedDialogs dialogs;
        set->bewaaroud(oudbestand);
    }
    const QByteArray oud = bestand(oudbestand);
    // For the current layout the caller first cuts off the old version word with mid(2). The
    // oldest layout has none, so there the new word is simply put in front.
    auto metversie = [](std::int16_t versie, const QByteArray& rest) {
        return Bytes().i16(versie).raw(rest).bytes();
    };

    struct Row {
        const char* name;
        QByteArray bytes;
        std::uint8_t plotoptie;
    };
    // The versions do not form one ascending scale. -4, -5 and -32768 carry a plot option; -3, -2
    // and 0 lack it but use the current field forms; -1 uses the oldest field forms, as does a
    // file without a version word. Without a stored plot option the result is 1.
    const Row rows[] = {
        {"-4 with the plot option", huidig, 0},
        {"-5 read like -4", metversie(-5, huidig.mid(2)), 0},
        {"-32768 read like -4", metversie(-32768, huidig.mid(2)), 0},
        {"-3 without plot option", metversie(-3, zonderplot.mid(2)), 1},
        {"-2 without plot option", metversie(-2, zonderplot.mid(2)), 1},
        {"0 without plot option", metversie(0, zonderplot.mid(2)), 1},
        {"-1 with the oldest field forms", metversie(-1, oud), 1},
        {"oldest layout without version word", oud, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        bool ok = false;
        auto t = gelezen(r.bytes, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(waarden(*t), waarden(*set));
        EXPECT_EQ(t->plotoptie, r.plotoptie);
        EXPECT_EQ(t->gereserveerd, 513);
        EXPECT_EQ(t->informatie, set->informatie);
    }
}

TEST(DataFile, OldestLayoutCutsLongTexts)
{
    tsetup set;
    tvariabele& v = voegvariabeletoe(set, QString(40, 'v'), soortLabel);
    v.indeling().labels.voegtoe(3, QString(40, 'l'));
    tvariabele& m = voegvariabeletoe(set, "M", soortMultiple);
    m.indeling().opties.voegtoe(QChar('a'), QString(70, 'o'));
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    // Set by hand so that the check after saving shows that bewaaroud clears it.
    set.gewijzigd = 1;
    set.bewaaroud(dir.filePath("old.kws"));
    EXPECT_EQ(dialogs.lastText(), "The file " + dir.filePath("old.kws") + " is saved on disk");
    EXPECT_EQ(set.gewijzigd, 0);
    EXPECT_EQ(set.bestandsnaam, "") << "the shown name stays";

    auto t = tsetup::leesbestand(dir.filePath("old.kws"));
    EXPECT_EQ(t->variabelen()[0].naam, QString(30, 'v'));
    // A new Label variable already has the labels 1 Yes and 2 No, so the added one is at index 2.
    EXPECT_EQ(t->variabelen()[0].indeling().labels[2].tekst, QString(30, 'l'));
    // An option text has a field of 63 bytes, one for the length and 62 for characters, so 70
    // characters lose the last eight.
    EXPECT_EQ(t->variabelen()[1].indeling().opties[0].tekst, QString(62, 'o'));
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST(DataFile, DamagedStreamsGiveAnEmptyDataSet)
{
    auto set = volledig();
    const QByteArray goed = opgeslagen(*set);
    QByteArray anderelengte = goed;
    // Bytes 0 and 1 are the version word, so index 2 is the low byte of the record length.
    anderelengte[2] = 50; // the stored record length no longer matches the variables
    struct Row {
        const char* name;
        QByteArray bytes;
    };
    // The huge counts go far beyond what the bytes behind them could hold, so they have to be
    // refused early. The plain text fails in a similar way: "Th" reads as a positive record
    // length, and the next four bytes "is i" as a count of 1763734377 variables.
    const Row rows[] = {
        {"truncated fixture", bestand(fixture("kws-truncated.kws"))},
        {"huge case count fixture", bestand(fixture("kws-huge-count.kws"))},
        {"ends inside the case list", goed.left(goed.size() / 2)},
        {"ends before the last byte", goed.left(goed.size() - 1)},
        {"record length that differs", anderelengte},
        {"huge variable count", Bytes().i16(-4).i16(1).i32(0x7fffffff).zeros(64)},
        {"huge file information count", Bytes().i16(-4).i16(1).i32(0).i32(0).i32(0x40000000).zeros(8)},
        {"empty stream", QByteArray()},
        {"one byte", QByteArray("\x05", 1)},
        {"text of another kind", QByteArray("This is no data file at all, but plain text.")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Starts as true, so a loader that leaves the flag alone fails the test.
        bool ok = true;
        auto t = gelezen(r.bytes, &ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(t->variabelen().Count(), 0);
        EXPECT_EQ(t->personen().Count(), 0);
        EXPECT_EQ(t->geefcaption(), "File : <New>");
        // Even after a failed load the set must have its empty case, just like a new one.
        EXPECT_TRUE(t->personen().leegpersoon);
    }
}

TEST(DataFile, ReadingFilesReportsDamageOnce)
{
    ScriptedDialogs dialogs;
    auto goed = tsetup::leesbestand(fixture("kws-whole.kws"));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(goed->bestandsnaam, "kws-whole.kws");
    EXPECT_EQ(goed->volledigpad, QDir(fixture("kws-whole.kws")).absolutePath());
    EXPECT_EQ(goed->geefcaption(), "File kws-whole.kws");

    const QString kapot = fixture("kws-truncated.kws");
    auto t = tsetup::leesbestand(kapot);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.lastText(), "The file " + kapot + " cannot be read: it is damaged or it is no data file");
    EXPECT_EQ(dialogs.shown()[0].soort, mtError);
    EXPECT_EQ(t->variabelen().Count(), 0);
    EXPECT_EQ(t->bestandsnaam, "");

    // A file that cannot be opened throws and shows no dialog, unlike a damaged one, which shows a
    // message and returns an empty set.
    EXPECT_THROW(tsetup::leesbestand(fixture("no-such-file.kws")), FileOpenError);
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST(DataFile, ReadFromAnAddress)
{
    LoopbackServer server;
    server.route("/data/whole.kws", LoopbackServer::ok(bestand(fixture("kws-whole.kws"))));
    // This reply succeeds but its content is no data file, so it must give the damage message and
    // not the one for an address that cannot be read.
    server.route("/data/text.kws", LoopbackServer::ok("<html>moved</html>"));
    ScriptedDialogs dialogs;

    auto t = tsetup::leesbestandofurl(server.url("/data/whole.kws"));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(waarden(*t), Regels({"Yes|Ann", "No|Bob", "Yes|Cor"}));
    EXPECT_EQ(t->bestandsnaam, "whole.kws");
    EXPECT_EQ(t->volledigpad, server.url("/data/whole.kws"));

    struct Row {
        const char* path;
        const char* message;
    };
    const Row rows[] = {
        {"/data/missing.kws", "The address %1 cannot be read"},
        {"/data/text.kws", "The file %1 cannot be read: it is damaged or it is no data file"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        // The messages add up over the rows, so each row is measured against the count before it.
        const std::size_t voor = dialogs.shown().size();
        // An address that cannot be read does not throw as a missing file does: the caller gets an
        // empty set and one message.
        auto leeg = tsetup::leesbestandofurl(server.url(r.path));
        ASSERT_EQ(dialogs.shown().size(), voor + 1);
        EXPECT_EQ(dialogs.lastText(), QString(r.message).arg(server.url(r.path)));
        EXPECT_EQ(leeg->variabelen().Count(), 0);
        EXPECT_EQ(leeg->bestandsnaam, "");
    }
}

TEST(DataFile, SavingReplacesTheFileOnlyWhenItSucceeds)
{
    QTemporaryDir dir;
    const QString naam = dir.filePath("saved.kws");
    auto set = volledig();
    ScriptedDialogs dialogs;
    set->bewaar(naam);
    // The text is compared exactly: this message has two spaces after "file", the one from
    // bewaaroud has one.
    EXPECT_EQ(dialogs.lastText(), "The file  " + naam + " is saved on disk");
    EXPECT_EQ(dialogs.shown().back().soort, mtInformation);
    EXPECT_EQ(dialogs.shown().back().knoppen, mbOK);
    EXPECT_EQ(set->gewijzigd, 0);
    EXPECT_EQ(set->bestandsnaam, "saved.kws");
    EXPECT_EQ(bestand(naam).toHex(), opgeslagen(*set).toHex());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"saved.kws"}) << "no temporary file left";

    // The edit raises gewijzigd, which the save above had cleared. Both failed saves must leave it
    // at 1, keep the earlier file name and show no message, since the exception is the report.
    zetgeheel(*set, set->variabelen()[4], set->personen()[0], 99);
    const std::size_t voor = dialogs.shown().size();
    EXPECT_THROW(set->bewaar(dir.filePath("no-such-folder/saved.kws")), FileCreateError);
    EXPECT_THROW(set->bewaaroud(dir.filePath("no-such-folder/saved.kws")), FileCreateError);
    EXPECT_EQ(set->gewijzigd, 1);
    EXPECT_EQ(set->bestandsnaam, "saved.kws");
    EXPECT_EQ(dialogs.shown().size(), voor);
}

TEST(DataFile, CaptionWithSplits)
{
    auto set = volledig();
    set->bestandsnaam = "pupils.kws";
    // The caption takes the variable's name from this definition, but gesplitst decides whether
    // the split is shown.
    set->indeling1 = tindeling::createcopy(set->variabelen()[4].indeling());
    EXPECT_EQ(set->geefcaption(), "File pupils.kws") << "a definition without the split flag shows nothing";
    set->gesplitst = 1;
    EXPECT_EQ(set->geefcaption(), "File pupils.kws | Divided with variable Age");
    set->indeling2 = tindeling::createcopy(set->variabelen()[1].indeling());
    EXPECT_EQ(set->geefcaption(), "File pupils.kws | Divided with variable Age and variable Smoker");
}

TEST(DataFile, EmbeddedInAnotherStream)
{
    auto set = volledig();
    QTemporaryDir dir;
    {
        ScriptedDialogs dialogs;
        set->bewaaroud(dir.filePath("old.kws"));
    }
    struct Row {
        const char* name;
        QByteArray bytes;
    };
    const Row rows[] = {{"current layout", opgeslagen(*set)}, {"oldest layout", bestand(dir.filePath("old.kws"))}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Four bytes stand before and after the data set. Loading must start at the current
        // position, not at the start of the stream.
        Reader in(QByteArray("head") + r.bytes + QByteArray("tail"));
        in.s.seek(4);
        bool ok = false;
        auto t = tsetup::load(in.s, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(waarden(*t), waarden(*set));
        // Reading one byte too many or too few would change what is left here, and whatever
        // follows in the stream would be read wrongly.
        EXPECT_EQ(in.s.readBytes(in.left()), "tail") << "the reader stops where the data set ends";
    }
}
