/*
 * Checks how leesparameters turns a list of start arguments into the program's start-up globals. A
 * test puts its files in a temporary folder or on a loopback server, hands their paths or
 * addresses to zetparameters, calls leesparameters, and compares startcode, the two data sets, the
 * assignment and the document folder with what it expects. Those globals outlive a test, so the
 * fixture resets them before and after, and a test that reads arguments twice resets them in
 * between. ScriptedDialogs must exist before the call whose messages it is to record.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

#include "loopbackserver.h"
#include "output/lesschrijver.h"
#include "startglobals.h"

using namespace pm;

namespace {

// A lesson of one question.
QByteArray eenvraag()
{
    // The outer question is just the root; the child is the one that vragenlijst counts, hence the
    // size of 1 in the checks below.
    return test::Lesschrijver().bestand(test::Lesvraag{.kinderen = {test::Lesvraag{.naam = "Een"}}});
}

// Returns the full path, which tests pass as an argument and later compare with. The file is
// closed when f goes out of scope, so the bytes are on disk before leesparameters looks. An
// existing file of that name is overwritten.
QString schrijf(const QTemporaryDir& map, const QString& naam, const QByteArray& inhoud)
{
    const QString pad = map.filePath(naam);
    QFile f(pad);
    f.open(QIODevice::WriteOnly);
    f.write(inhoud);
    return pad;
}

class Parameters : public test::StartTest {
protected:
    void SetUp() override
    {
        // The globals are reset first, because maakdatabestand builds and saves a tsetup and so
        // needs them initialised.
        test::StartTest::SetUp();
        ASSERT_TRUE(map.isValid());
        kws = map.filePath(QStringLiteral("klas.kws"));
        test::maakdatabestand(kws);
        les = schrijf(map, QStringLiteral("les1.les"), eenvraag());
    }
    // The arguments with %kws and %les replaced by the files.
    QStringList argumenten(std::initializer_list<const char*> lijst) const
    {
        // The table of scenarios is built before any temporary folder exists, so it carries
        // placeholders that are filled in here.
        QStringList a;
        for (const char* t : lijst)
            a << QString::fromUtf8(t).replace(QLatin1String("%kws"), kws).replace(QLatin1String("%les"), les);
        return a;
    }

    // The folder and its files vanish with the fixture, after TearDown has let go of the globals
    // that were read from them.
    QTemporaryDir map;
    QString kws, les;
};

// An initializer_list does not own its elements. Their array lives as long as the Scenario that
// was brace-initialised with it, which is why the table stands at namespace scope; a copy of a
// shorter-lived Scenario would be left pointing at nothing.
struct Scenario {
    const char* naam;
    std::initializer_list<const char*> argumenten;
    QSize scherm;
    // The survey codes 8002 and 8006 come through unchanged; the other codes used here, and no
    // code at all, end as 15000.
    std::int32_t startcode;
    bool huidig;                       // the data file ends in huidigesetup
    bool tweede;                       // ... in tweedesetup
    std::optional<trect> venster;      // the assignment's rectangle; none: no assignment
    // Compared only in rows that have a venster.
    bool toon;
};

// Pane letters are percentages of the screen, and trect holds left, top, right, bottom. On 1000 x
// 800, L10 T20 W30 H40 gives left 100, top 160, right 100 + 300 = 400 and bottom 160 + 320 = 480.
// Without letters the pane from schoonstart holds: 1280 wide gives left 880 and right 1180. On
// 1001 wide, L50 is 500.5 and becomes 500, and W1 is 10.01 and becomes 10, so right is 510.
const Scenario kScenarios[] = {
    {"no arguments", {}, {1024, 768}, 15000, false, false, std::nullopt, true},
    {"2001 and a data file", {"2001", "%kws"}, {1024, 768}, 15000, true, false, std::nullopt, true},
    {"7000 and a data file: the data-plot set",
     {"7000", "%kws"},
     {1024, 768},
     15000,
     false,
     true,
     std::nullopt,
     true},
    {"the survey designer stays", {"8002"}, {1024, 768}, 8002, false, false, std::nullopt, true},
    {"the survey fill-in stays", {"%kws", "8006"}, {1024, 768}, 8006, true, false, std::nullopt, true},
    {"the last code counts", {"8006", "5001"}, {1024, 768}, 15000, false, false, std::nullopt, true},
    {"OCX, TOONINFO and unknown words leave the code",
     {"8002", "OCX", "TOONINFO", "hallo", ""},
     {1024, 768},
     8002,
     false,
     false,
     std::nullopt,
     true},
    {"pane letters on 1000 x 800",
     {"%les", "L10", "T20", "W30", "H40"},
     {1000, 800},
     15000,
     false,
     false,
     trect{100, 160, 400, 480},
     true},
    {"default pane on 1280 wide",
     {"%les"},
     {1280, 1024},
     15000,
     false,
     false,
     trect{880, 100, 1180, 400},
     true},
    {"small letter counts, out of range and junk do not",
     {"h50", "H150", "H-5", "X10", "Lx", "%les"},
     {1000, 800},
     15000,
     false,
     false,
     trect{600, 100, 900, 500},
     true},
    {"halves round to even",
     {"%les", "L50", "W1"},
     {1001, 800},
     15000,
     false,
     false,
     trect{500, 100, 510, 400},
     true},
    {"NOSHOW hides the pane",
     {"NOSHOW", "%les"},
     {1024, 768},
     15000,
     false,
     false,
     trect{624, 100, 924, 400},
     false},
    {"NOSHOW without a lesson does nothing",
     {"NOSHOW", "L10"},
     {1024, 768},
     15000,
     false,
     false,
     std::nullopt,
     true},
    {"a missing data file is passed over",
     {"/nowhere/x.kws"},
     {1024, 768},
     15000,
     false,
     false,
     std::nullopt,
     true},
};

} // namespace

TEST_F(Parameters, Scenarios)
{
    for (const Scenario& s : kScenarios) {
        SCOPED_TRACE(s.naam);
        // SetUp runs once for the whole loop, so each row needs its own reset. It has to precede
        // zetparameters, because it also clears the argument list.
        test::schoonstart(s.scherm);
        test::zetparameters(argumenten(s.argumenten));
        test::ScriptedDialogs dialogs;
        leesparameters();

        EXPECT_EQ(startcode, s.startcode);
        const QString volledig = QFileInfo(kws).absoluteFilePath();
        EXPECT_EQ(huidigesetup != nullptr, s.huidig);
        // EXPECT_EQ does not stop the test, so a null pointer can still arrive here.
        if (huidigesetup) {
            EXPECT_EQ(huidigesetup->volledigpad, volledig);
        }
        EXPECT_EQ(tweedesetup != nullptr, s.tweede);
        if (tweedesetup) {
            EXPECT_EQ(tweedesetup->volledigpad, volledig);
        }
        // A lesson alone leaves the flag false; a data set in either place raises it.
        EXPECT_EQ(startbestandengeladen, s.huidig || s.tweede);
        // ASSERT rather than EXPECT, since the block below dereferences huidigeopdracht. A failure
        // here also ends the remaining rows.
        ASSERT_EQ(huidigeopdracht != nullptr, s.venster.has_value());
        if (s.venster) {
            EXPECT_EQ(huidigeopdracht->venster, *s.venster);
            EXPECT_EQ(huidigeopdracht->toontaak, s.toon);
            ASSERT_TRUE(huidigeopdracht->les);
            EXPECT_EQ(huidigeopdracht->les->vragenlijst.size(), 1u);
        }
        EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
        // schoonstart emptied dialogform, so the form found here was made for this row.
        ASSERT_TRUE(dialogform);
        for (const tgedeeldedialoog* d : {&dialogform->kwsOpenDialog, &dialogform->kwsSaveDialog,
                                          &dialogform->txtOpenDialog, &dialogform->txtSaveDialog})
            EXPECT_EQ(d->InitialDir, programmamap());
    }
}

TEST_F(Parameters, PendingStartFilesTakeFilesAndAddressesOnly)
{
    const QString dst = schrijf(map, QStringLiteral("verdeling.DST"), "x");
    const QString crs = schrijf(map, QStringLiteral("boom.crs"), "x");
    test::zetparameters({dst, crs, QStringLiteral("HTTP:\\\\host\\map\\keten.mrk"),
                         map.filePath(QStringLiteral("weg.tre")), QStringLiteral("https://host/spel.games")});
    leesparameters();
    EXPECT_EQ(startbestandverdeling, dst) << "the extension is compared in lower case";
    EXPECT_EQ(startbestandtabelboom, crs);
    EXPECT_EQ(startbestandmarkov, QStringLiteral("HTTP://host/map/keten.mrk"));
    EXPECT_EQ(startbestandgames, QStringLiteral("https://host/spel.games"));
    EXPECT_TRUE(startbestandkansboom.isEmpty()) << "a missing file is passed over";
    // The folder is the address up to and including its last slash.
    EXPECT_EQ(documentmap, QStringLiteral("https://host/"));
}

TEST_F(Parameters, AssignmentTextsFillTheFirstThenReplaceTheSecond)
{
    const QString a = schrijf(map, QStringLiteral("a.rtf"), "een");
    const QString b = schrijf(map, QStringLiteral("b.rvf"), "twee");
    const QString c = schrijf(map, QStringLiteral("c.RTF"), "drie");
    test::zetparameters({a, b, c});
    leesparameters();
    ASSERT_TRUE(huidigeopdracht);
    ASSERT_TRUE(huidigeopdracht->tekst1 && huidigeopdracht->tekst2);
    EXPECT_EQ(huidigeopdracht->tekst1->inhoud, QByteArray("een"));
    EXPECT_EQ(huidigeopdracht->tekst2->inhoud, QByteArray("drie"));
    // The flags follow the text that is in the slot now: b.rvf was in the second one until c.RTF
    // took its place.
    EXPECT_FALSE(opdracht1rvf);
    EXPECT_FALSE(opdracht2rvf) << "the third text replaced the .rvf one";
    EXPECT_FALSE(huidigeopdracht->les);
    EXPECT_TRUE(documentmap.isEmpty()) << "assignment texts do not set the document folder";
    // An assignment without a lesson gets a pane too, here the default on 1024 wide: 1024 − 400 =
    // 624.
    EXPECT_EQ(huidigeopdracht->venster, (trect{624, 100, 924, 400}));
}

namespace {
// A file that exists but cannot be opened for reading, also by root (whom file modes do not
// stop): a write-only kernel setting behind the name. Empty when neither can be made.
QString onleesbaar(const QTemporaryDir& map, const QString& naam)
{
    const QString pad = schrijf(map, naam, "x");
    QFile::setPermissions(pad, QFileDevice::Permissions());
    // Opening the file is the real test, because root can read it even with all permissions
    // removed.
    if (QFile f(pad); !f.open(QIODevice::ReadOnly))
        return pad;
    // A link cannot be made under a name that is still taken.
    QFile::remove(pad);
    if (!QFile::link(QStringLiteral("/proc/sys/vm/drop_caches"), pad))
        return {};
    // isFile follows the link. It rules out a system where the target does not exist: opening
    // would fail there as well, but the reader would see a missing file instead of an unreadable
    // one.
    if (QFile f(pad); !f.open(QIODevice::ReadOnly) && QFileInfo(pad).isFile())
        return pad;
    return {};
}
} // namespace

TEST_F(Parameters, AnAssignmentTextThatCannotBeReadIsReportedOnceAndLeftEmpty)
{
    test::LoopbackServer server;
    server.route("/weg.rtf", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    server.route("/taak.rtf", test::LoopbackServer::ok("{\\rtf1 taak}"));
    const QString goed = schrijf(map, QStringLiteral("goed.rtf"), "{\\rtf1 goed}");
    const QString slecht = onleesbaar(map, QStringLiteral("slecht.rtf"));

    {
        SCOPED_TRACE("an address");
        test::zetparameters({server.url(QStringLiteral("/weg.rtf")), goed});
        test::ScriptedDialogs dialogs;
        leesparameters();
        // One message for the one text that failed. That text still occupies tekst1, empty, which
        // is why the good one lands in tekst2.
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(dialogs.lastText().contains(server.url(QStringLiteral("/weg.rtf"))));
        ASSERT_TRUE(huidigeopdracht && huidigeopdracht->tekst1 && huidigeopdracht->tekst2);
        EXPECT_TRUE(huidigeopdracht->tekst1->inhoud.isEmpty());
        EXPECT_EQ(huidigeopdracht->tekst2->inhoud, QByteArray("{\\rtf1 goed}")) << "the next text still follows";
    }
    // GTEST_SKIP returns from the test, so it stands after the address half, which needs no
    // unreadable file.
    if (slecht.isEmpty())
        GTEST_SKIP() << "no unreadable file can be made here";
    {
        SCOPED_TRACE("a local file");
        // Without this reset both slots would still be filled from the first half, and the new
        // texts would replace tekst2 instead of starting at tekst1.
        test::schoonstart();
        test::zetparameters({slecht, server.url(QStringLiteral("/taak.rtf"))});
        test::ScriptedDialogs dialogs;
        leesparameters();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(dialogs.lastText().contains(slecht));
        ASSERT_TRUE(huidigeopdracht && huidigeopdracht->tekst1 && huidigeopdracht->tekst2);
        EXPECT_TRUE(huidigeopdracht->tekst1->inhoud.isEmpty());
        EXPECT_EQ(huidigeopdracht->tekst2->inhoud, QByteArray("{\\rtf1 taak}"));
    }
}

TEST_F(Parameters, AssignmentTextsKnowWhereTheirLinksResolve)
{
    test::LoopbackServer server;
    server.route("/map/taak.rtf", test::LoopbackServer::ok("{\\rtf1 taak}"));
    const QString a = schrijf(map, QStringLiteral("a.rtf"), "een");
    test::zetparameters({a, server.url(QStringLiteral("/map/taak.rtf"))});
    leesparameters();
    ASSERT_TRUE(huidigeopdracht && huidigeopdracht->tekst1 && huidigeopdracht->tekst2);
    // A local text resolves its links from its folder, without a closing slash; a text from an
    // address keeps the whole address, file name included.
    EXPECT_EQ(huidigeopdracht->tekst1->linkbasis, QFileInfo(a).absolutePath());
    EXPECT_EQ(huidigeopdracht->tekst1->naam, a);
    EXPECT_EQ(huidigeopdracht->tekst2->linkbasis, server.url(QStringLiteral("/map/taak.rtf")));
}

TEST_F(Parameters, ADamagedDataFileIsReportedAndGivesAnEmptySet)
{
    const QString kapot = schrijf(map, QStringLiteral("kapot.kws"), "no data set here");
    test::zetparameters({kapot, QStringLiteral("8002")});
    test::ScriptedDialogs dialogs;
    leesparameters();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown().front().soort, mtError);
    // The failed data file still leaves a data set in place, one with 0 variables, so code after
    // the start finds a valid pointer.
    ASSERT_TRUE(huidigesetup);
    EXPECT_EQ(huidigesetup->variabelen().Count(), 0);
    EXPECT_EQ(startcode, 8002) << "the arguments after it are still read";
}

TEST_F(Parameters, AReaderThatFailsIsReportedAndTheNextArgumentFollows)
{
    const QString sim = schrijf(map, QStringLiteral("a.sim"), "x");
    const QString sample = schrijf(map, QStringLiteral("b.sample2"), "x");
    QStringList gelezen;
    startmodellen().simulatie = [](const QString& naam, bool) {
        throw FileOpenError(("Cannot open file \"" + naam + "\"").toStdString());
    };
    // This reader and the next hold a reference to the local gelezen and stay in startmodellen()
    // until TearDown clears it, so nothing may call them once the test body has ended.
    startmodellen().sampling2 = [&](const QString& naam, bool adres) {
        gelezen << naam << (adres ? QStringLiteral("address") : QStringLiteral("file"));
    };
    startmodellen().enquete = [&](const QString& naam) { gelezen << naam; };
    test::zetparameters({sim, sample, QStringLiteral("https://host/a.poll")});
    test::ScriptedDialogs dialogs;
    leesparameters();
    // The one message belongs to a.sim; the survey address is passed over silently.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Cannot open file")));
    EXPECT_EQ(gelezen, (QStringList{sample, QStringLiteral("file")})) << "a survey address is not read";
}

TEST_F(Parameters, ALessonThatCannotBeOpenedIsReported)
{
    // A folder passes for no file, so this stands for a file the reader cannot open.
    EXPECT_THROW(tles::laadvanbestand(map.path()), FileOpenError);
    test::ScriptedDialogs dialogs;
    // laadvanbestand throws, whereas laadvanurl turns the failure into a message and returns an
    // empty lesson, never null here.
    const auto leeg = tles::laadvanurl(map.filePath(QStringLiteral("weg.les")));
    EXPECT_TRUE(leeg->vragenlijst.empty());
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(Parameters, DataSetsAndLessonsComeFromAddresses)
{
    QFile f(kws);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    test::LoopbackServer server;
    server.route("/klas.kws", test::LoopbackServer::ok(f.readAll()));
    server.route("/les.les", test::LoopbackServer::ok(eenvraag()));
    server.route("/weg.kws", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");

    // The code 7000 comes last here and first in the scenarios; both orders put the data set in
    // tweedesetup.
    test::zetparameters({server.url(QStringLiteral("/klas.kws")), server.url(QStringLiteral("/les.les")),
                         QStringLiteral("7000")});
    leesparameters();
    ASSERT_TRUE(tweedesetup);
    EXPECT_EQ(tweedesetup->volledigpad, server.url(QStringLiteral("/klas.kws")));
    ASSERT_TRUE(huidigeopdracht && huidigeopdracht->les);
    EXPECT_EQ(huidigeopdracht->les->vragenlijst.size(), 1u);

    test::schoonstart();
    test::zetparameters({server.url(QStringLiteral("/weg.kws"))});
    test::ScriptedDialogs dialogs;
    leesparameters();
    EXPECT_EQ(dialogs.shown().size(), 1u);
    ASSERT_TRUE(huidigesetup) << "an address that cannot be read gives an empty data set";
    // The flag is raised even though the data set could not be fetched.
    EXPECT_TRUE(startbestandengeladen);
}

TEST_F(Parameters, ASettingsFileOnlySetsTheDocumentFolder)
{
    test::zetparameters({QStringLiteral("/scholen/klas3/eigen.ini"), QStringLiteral("8006")});
    leesparameters();
    // The folder is cut from the path as written, and its closing slash is kept.
    EXPECT_EQ(documentmap, QStringLiteral("/scholen/klas3/"));
    EXPECT_EQ(startcode, 8006);
    EXPECT_FALSE(huidigesetup || huidigeopdracht);
}
