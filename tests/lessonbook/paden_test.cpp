/*
 * Tests the program paths kept in guide.INI: reading them into the shared `paden`, saving them
 * again, and finding the programs they name. Most tests set up a Programmamap, write the file by
 * hand, call leespadenini() and compare `paden`, where opgeslagen holds the text as stored and
 * volledig the path expanded against the program's folder. As `paden` outlives a test, the tests
 * that look at it read it anew first. A change to opgeslagen does not reach volledig until a
 * successful save or vernieuwvolledig() expands the paths again.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "boektest.h"
#include "core/inifile.h"
#include "core/wachtwoord.h"
#include "testsupport.h"

using namespace pm::lessonbook;
using namespace pm::lessonbook::test;

namespace {

// A program file of the test's own: its permissions and its modification time.
void maakprogramma(const QString& naam, QFileDevice::Permissions rechten,
                   QDateTime datum = QDateTime(QDate(2020, 5, 1), QTime(12, 0)))
{
    QDir().mkpath(QFileInfo(naam).absolutePath());
    QFile f(naam);
    // A failing ASSERT leaves only this function; the test that called it goes on without the
    // finished file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("#!/bin/sh\n");
    f.flush(); // a later flush would set the time to now
    ASSERT_TRUE(f.setFileTime(datum, QFileDevice::FileModificationTime));
    f.close();
    // The permissions come last, so that a file that ends up read-only, such as bin/quorvel.txt,
    // can still be filled and dated first.
    ASSERT_TRUE(f.setPermissions(rechten));
}

// Mode 0755: others may read and start the file, but only its owner may change it. The search
// cases below vary this one set.
constexpr QFileDevice::Permissions uitvoerbaar =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser |
    QFileDevice::WriteUser | QFileDevice::ExeUser | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::ExeOther;

// The lines of a file with CRLF ends. A closing line end leaves an empty last piece, which is
// dropped: "a\r\nb\r\n" gives "a" and "b". Bare \n ends are not split.
QStringList regels(const QString& bestand)
{
    QStringList r = QString::fromLatin1(leesbestand(bestand)).split(QStringLiteral("\r\n"));
    if (!r.isEmpty() && r.back().isEmpty()) r.pop_back();
    return r;
}

TEST(StoredNames, BecomeNamesOnThisSystem)
{
    // Relative names are joined to the base folder and their dots worked out: "..\data\x.KWS"
    // leaves algebra and becomes /books/data/x.KWS. A name with a drive letter comes back
    // untouched, backslashes and all, while in a web address they turn into slashes, whatever the
    // case of its scheme.
    struct {
        const char* opgeslagen;
        const char* verwacht;
    } const gevallen[] = {
        {"", ""},
        {"dice.KWS", "/books/algebra/dice.KWS"},
        {"..\\data\\x.KWS", "/books/data/x.KWS"},
        {"./a/../b.les", "/books/algebra/b.les"},
        {"/opt/bin/../pellimor", "/opt/pellimor"},
        {"C:\\Lessons\\dice.KWS", "C:\\Lessons\\dice.KWS"},
        {"http:\\\\example.org\\a.pbd", "http://example.org/a.pbd"},
        {"HTTPS://example.org/x\\y", "HTTPS://example.org/x/y"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(volledigenaam(QString::fromLatin1(g.opgeslagen), QStringLiteral("/books/algebra/")),
                  QString::fromLatin1(g.verwacht))
            << g.opgeslagen;
}

TEST(ProgramPaths, WithoutTheFileEveryKeyHasItsDefault)
{
    const Programmamap programma;
    leespadenini();
    // map() ends in a slash, so a file name can be added to it directly.
    EXPECT_EQ(paden.volledig[pQUORVEL], programma.map() + "QUORVEL.EXE");
    EXPECT_EQ(paden.volledig[pPOLL], programma.map() + "pellimor");
    EXPECT_EQ(paden.opgeslagen[pRVF], "Textloom.exe");
    EXPECT_EQ(paden.bewaarrelatief, 0);
    EXPECT_EQ(paden.menu, 1);
    EXPECT_EQ(tstartplanning::create()->bewaarrelatief, 0);
    EXPECT_TRUE(pm::twachtwoord::uitopgeslagen(paden.auteurwoord).gehasht())
        << "no word is kept in the clear";
    const tpaden nieuw;
    EXPECT_EQ(nieuw.opgeslagen[pPOLL], "pellimor") << "the defaults before the file is read";
    EXPECT_EQ(nieuw.opgeslagen[pCC], "CC.EXE");
}

TEST(ProgramPaths, RelativePathsExpandAgainstTheProgramsFolder)
{
    const Programmamap programma;
    // canonicalFilePath() gives an empty string for a path that does not exist. So it is asked for
    // the parent folder, which is there, and the tools part, which this test does not make, is
    // added as text.
    const QString ouder = QFileInfo(programma.map() + "..").canonicalFilePath();
    // Both kinds of separator have to expand to the same path, while the stored text keeps the
    // kind it came with.
    for (const char* opgeslagen : {"../tools/CC.EXE", "..\\tools\\CC.EXE"}) {
        schrijfbestand(padenini(),
                       QByteArray("[PATHBINDER]\r\nCC=") + opgeslagen + "\r\nbewaarrelatief=1\r\n");
        leespadenini();
        EXPECT_EQ(paden.opgeslagen[pCC], QString::fromLatin1(opgeslagen)) << "held as stored";
        EXPECT_EQ(paden.volledig[pCC], ouder + "/tools/CC.EXE") << opgeslagen;
        EXPECT_EQ(paden.bewaarrelatief, 1) << "keys compare without case";
    }
    // A new book takes this flag from the paths just read, so it is made after leespadenini(): 1
    // here, 0 in the test without a file.
    auto boek = tstartplanning::create();
    EXPECT_EQ(boek->bewaarrelatief, 1);
}

TEST(ProgramPaths, TheMenuFlagIsReadUnderAnyCase)
{
    const Programmamap programma;
    // Section and key are both in another case than a save writes them. The default is 1, so a 0
    // shows that the line was really found.
    schrijfbestand(padenini(), "[pathbinder]\r\nMenuPathbinder=0\r\n");
    leespadenini();
    EXPECT_EQ(paden.menu, 0);
}

TEST(ProgramPaths, ANewFileTakesTheKeysInTheirOrder)
{
    const Programmamap programma;
    leespadenini();
    paden.opgeslagen[pKAART] = QStringLiteral("maps/Atlaslook");
    ASSERT_TRUE(bewaarpadenini());
    // The whole file is compared, so this also fixes what is left out: AUTEURWOORD is not written,
    // although the word has a hashed default by then.
    EXPECT_EQ(regels(padenini()),
              (QStringList{"[PATHBINDER]", "CC=CC.EXE", "QUORVEL=QUORVEL.EXE", "THOUGHTWEB=Thoughtweb.exe",
                           "KAART=maps/Atlaslook", "VRAGEN=Lessons", "MENUPATHBINDER=1", "BEWAARRELATIEF=0",
                           "RVF=Textloom.exe", "MAKECOURSEFOLIO=Quizforge", "POLL=pellimor"}));
    EXPECT_EQ(paden.volledig[pKAART], programma.map() + "maps/Atlaslook") << "expanded again after saving";
}

TEST(ProgramPaths, AnExistingFileIsUpdatedInPlaceAndKeepsOtherKeys)
{
    const Programmamap programma;
    schrijfbestand(padenini(), "; paths\r\n[PATHBINDER]\r\nAUTEURWOORD=kept as it stands\r\nPOLL=old\r\n"
                               "UPDATECHECK=7\r\n[Other]\r\nx=1\r\n");
    leespadenini();
    paden.opgeslagen[pPOLL] = QStringLiteral("/opt/pellimor/bin/pellimor");
    ASSERT_TRUE(bewaarpadenini());
    const QStringList r = regels(padenini());
    ASSERT_GE(r.size(), 7);
    // A key that is there changes on its own line, as POLL does. Missing keys follow the last line
    // of their section in the order of a new file, CC first, and so still come before [Other].
    EXPECT_EQ(r.mid(0, 7), (QStringList{"; paths", "[PATHBINDER]", "AUTEURWOORD=kept as it stands",
                                        "POLL=/opt/pellimor/bin/pellimor", "UPDATECHECK=7", "CC=CC.EXE",
                                        "QUORVEL=QUORVEL.EXE"}));
    EXPECT_TRUE(r.contains("[Other]"));
    EXPECT_TRUE(r.contains("x=1"));
}

TEST(ProgramPaths, BlanksAroundAValueAreTheEditorsNotThePaths)
{
    const Programmamap programma;
    maakprogramma(programma.pad(QStringLiteral("x/cc")), uitvoerbaar);
    // Blanks and tabs stand before a key, around the equals sign and after a value; none of them
    // may reach the setting.
    schrijfbestand(padenini(), "[PATHBINDER]\r\nCC = " + QFile::encodeName(programma.pad("x/cc")) +
                                   " \t\r\n menupathbinder = 0 \r\nBEWAARRELATIEF= 1\t\r\n"
                                   "SOMMENHUIS =  https://sh.example/ \r\n");
    leespadenini();
    EXPECT_EQ(paden.opgeslagen[pCC], programma.pad("x/cc"));
    // A blank left at the end would name another file, and that one does not exist.
    EXPECT_TRUE(isuitvoerbaar(paden.volledig[pCC]));
    EXPECT_EQ(paden.menu, 0);
    EXPECT_EQ(paden.bewaarrelatief, 1);
    EXPECT_EQ(paden.sommenhuisadres, "https://sh.example/");
}

// What each form of the file reads as, and the bytes a save then writes.
TEST(ProgramPaths, UnicodeTextsComeBackInTheFormTheFileTakes)
{
    const QByteArray bom("\xEF\xBB\xBF");
    // Without a marker the bytes decide: E9 followed by a slash is not valid UTF-8 and is read as
    // Windows-1252, C3 A9 is valid and is read as UTF-8, and both give é. In these literals the
    // slash also ends the hex escape, which would otherwise take in any hex digits that follow.
    const struct {
        const char* wat;
        QByteArray inhoud;     // the file before
        QString kaart;         // the map program's path after reading, then saved as it is
        QByteArray kaartregel; // its line as saved
        bool metbom;
    } gevallen[] = {
        {"Windows-1252 as the program writes it", "[PATHBINDER]\r\nKAART=Caf\xE9/Atlaslook\r\n",
         QStringLiteral("Café/Atlaslook"), "KAART=Caf\xE9/Atlaslook", false},
        {"UTF-8 as a Linux editor writes it", "[PATHBINDER]\nKAART=Caf\xC3\xA9/Atlaslook\n",
         QStringLiteral("Café/Atlaslook"), "KAART=Caf\xC3\xA9/Atlaslook", false},
        {"UTF-8 with its marker", bom + "[PATHBINDER]\r\nKAART=\xD0\x9A\xD0\xB0/Atlaslook\r\n",
         QStringLiteral("Ка/Atlaslook"), "KAART=\xD0\x9A\xD0\xB0/Atlaslook", true},
        {"plain ASCII", "[PATHBINDER]\r\nKAART=maps/Atlaslook\r\n", QStringLiteral("maps/Atlaslook"),
         "KAART=maps/Atlaslook", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const Programmamap programma;
        schrijfbestand(padenini(), g.inhoud);
        leespadenini();
        EXPECT_EQ(paden.opgeslagen[pKAART], g.kaart);
        // Made before the save, so that a message about lost characters would be caught and fail
        // the check below.
        pm::test::ScriptedDialogs dialogen;
        ASSERT_TRUE(bewaarpadenini());
        const QByteArray na = leesbestand(padenini());
        // A save keeps the form it found: UTF-8 without a marker does not gain one.
        EXPECT_EQ(na.startsWith(bom), g.metbom);
        // Only the one line is looked for, since the save also adds the keys that the file did not
        // have.
        EXPECT_TRUE(na.contains(g.kaartregel)) << na.toStdString();
        EXPECT_TRUE(dialogen.shown().empty());
    }
}

TEST(ProgramPaths, APathTheCodePageLacksTurnsTheFileIntoUtf8AndComesBack)
{
    const Programmamap programma;
    schrijfbestand(padenini(), "[PATHBINDER]\r\nRVF=Caf\xE9/Textloom\r\n");
    leespadenini();
    paden.opgeslagen[pKAART] = QStringLiteral("Карты/Atlaslook");
    // This character lies outside the 16-bit range: two QChars in the QString, four bytes in
    // UTF-8. Windows-1252 has neither it nor the Cyrillic above.
    paden.opgeslagen[pCC] = QStringLiteral("🎲/CC.EXE");
    pm::test::ScriptedDialogs dialogen;
    ASSERT_TRUE(bewaarpadenini());
    EXPECT_TRUE(dialogen.shown().empty()) << "nothing is lost";
    EXPECT_TRUE(leesbestand(padenini()).startsWith("\xEF\xBB\xBF[PATHBINDER]\r\n")) << "UTF-8 with its marker";
    // Clears what is in memory, so that the values below can only come from the file.
    paden = tpaden();
    leespadenini();
    EXPECT_EQ(paden.opgeslagen[pKAART], QStringLiteral("Карты/Atlaslook"));
    EXPECT_EQ(paden.opgeslagen[pCC], QStringLiteral("🎲/CC.EXE"));
    // The single byte E9 has to be written anew as C3 A9; copied as it was, it would not be valid
    // in a file now marked as UTF-8.
    EXPECT_EQ(paden.opgeslagen[pRVF], QStringLiteral("Café/Textloom")) << "the older text converted with it";
    EXPECT_EQ(paden.volledig[pKAART], programma.map() + QStringLiteral("Карты/Atlaslook"));
}

TEST(ProgramPaths, WhereTheProgramsFolderIsClosedTheUsersCopyTakesTheChange)
{
    const Programmamap programma;
    // guide.INI can be neither read nor written where a folder stands in its place.
    QDir().mkpath(programmapadenini());
    leespadenini();
    paden.opgeslagen[pCC] = QStringLiteral("tools/CC.EXE");
    pm::test::ScriptedDialogs dialogen;
    ASSERT_TRUE(bewaarpadenini());
    EXPECT_TRUE(dialogen.shown().empty());
    EXPECT_EQ(gebruikerspadenini(), programma.pad("config/Coursefolio/guide.INI"));
    // From here on padenini() names the user's copy, so the next read and the next save go there.
    EXPECT_EQ(padenini(), gebruikerspadenini());
    EXPECT_TRUE(leesbestand(gebruikerspadenini()).contains("CC=tools/CC.EXE"));
    EXPECT_EQ(paden.volledig[pCC], programma.map() + "tools/CC.EXE") << "relative still to the program";
    // Back to the defaults, as at a new start; otherwise the comparison would only see the value
    // still in memory.
    paden = tpaden();
    leespadenini();
    EXPECT_EQ(paden.opgeslagen[pCC], "tools/CC.EXE") << "kept for the next start";

    // Once there, the user's copy is read first and takes every change; the program's stays.
    QDir(programmapadenini()).removeRecursively();
    schrijfbestand(programmapadenini(), "[PATHBINDER]\r\nCC=program/CC.EXE\r\nMENUPATHBINDER=0\r\n");
    leespadenini();
    EXPECT_EQ(paden.opgeslagen[pCC], "tools/CC.EXE");
    // The two files are not mixed: the 0 in the program's file does not show through, though it
    // was written later than the user's copy.
    EXPECT_EQ(paden.menu, 1);
    paden.menu = 0;
    ASSERT_TRUE(bewaarpadenini());
    EXPECT_TRUE(leesbestand(gebruikerspadenini()).contains("MENUPATHBINDER=0"));
    EXPECT_TRUE(leesbestand(programmapadenini()).contains("CC=program/CC.EXE"));
}

TEST(ProgramPaths, AFileThatCannotBeWrittenAnywhereIsNamedWithItsReasonAndTheValuesStay)
{
    const Programmamap programma;
    QDir().mkpath(programmapadenini());
    // Closes the second way out: with a plain file named config, the folder config/Coursefolio for
    // the user's copy cannot be made. The first is closed by the folder standing at guide.INI.
    schrijfbestand(programma.pad("config"), "a file, not a folder");
    leespadenini();
    const QString vorig = paden.volledig[pCC];
    paden.opgeslagen[pCC] = QStringLiteral("elsewhere/CC.EXE");
    pm::test::ScriptedDialogs dialogen;
    EXPECT_FALSE(bewaarpadenini());
    ASSERT_EQ(dialogen.shown().size(), 1u);
    // The message uses a bare \r between its lines: the heading, then one line for each place
    // tried, first the program's file and then the user's.
    const QStringList r = dialogen.lastText().split(QChar('\r'));
    ASSERT_EQ(r.size(), 3) << dialogen.lastText().toStdString();
    EXPECT_EQ(r[0], "Saving does not work. The file guide.INI cannot be written:");
    EXPECT_TRUE(r[1].startsWith(programmapadenini() + ": ")) << r[1].toStdString();
    EXPECT_TRUE(r[2].startsWith(gebruikerspadenini() + ": ")) << r[2].toStdString();
    // Each line reads "name: reason". indexOf() + 2 is where the reason begins, so a line that
    // stops after the colon and blank has a size equal to it and fails: "a: " gives 3 against 3,
    // "a: b" gives 4 against 3.
    for (const QString& regel : r.mid(1))
        EXPECT_GT(regel.size(), regel.indexOf(": ") + 2) << "a reason follows the name";
    EXPECT_EQ(paden.opgeslagen[pCC], "elsewhere/CC.EXE");
    // A failed save leaves the two forms apart: opgeslagen holds the new text, volledig still the
    // path from the last read.
    EXPECT_EQ(paden.volledig[pCC], vorig) << "the expanded forms are not refreshed";
}

TEST(AuthorWord, OnlyAHashedValueLetsAWordThrough)
{
    const Programmamap programma;
    // The old form substitutes each printable character; this is "teacher" under it.
    const QString oudevorm = QStringLiteral("E62496C");
    // Proves first that the text does stand for this word. The refusal below is then due to its
    // form and not to a wrong word.
    ASSERT_TRUE(pm::twachtwoord::uitopgeslagen(oudevorm).klopt(QStringLiteral("teacher")));
    struct {
        const char* wat;
        QString opgeslagen;
        bool toegelaten;
    } const gevallen[] = {
        {"hashed", pm::twachtwoord::nieuw(QStringLiteral("teacher")).opgeslagen(), true},
        {"empty", QString(), false},
        {"old substituted form", oudevorm, false},
        {"damaged hash", QStringLiteral("{PBKDF2-SHA256}600000$AAAA$BBBB"), false},
    };
    for (const auto& g : gevallen) {
        schrijfbestand(padenini(), "[PATHBINDER]\r\nAUTEURWOORD=" + g.opgeslagen.toLatin1() + "\r\n");
        leespadenini();
        EXPECT_EQ(paden.isauteurwoord(QStringLiteral("teacher")), g.toegelaten) << g.wat;
        // An empty word is refused in every case, also where the stored value is empty and a plain
        // comparison would match.
        EXPECT_FALSE(paden.isauteurwoord(QString())) << g.wat;
        EXPECT_FALSE(paden.isauteurwoord(QStringLiteral("TEACHER"))) << g.wat;
    }
    // `paden` and the file still hold the last case, the damaged hash. The save changes another
    // key, and that line has to come through unaltered.
    paden.menu = 0;
    ASSERT_TRUE(bewaarpadenini());
    EXPECT_TRUE(
        regels(padenini()).contains("AUTEURWOORD=" + QString::fromLatin1("{PBKDF2-SHA256}600000$AAAA$BBBB")))
        << "saving leaves the key as it stands";
}

TEST(StatisticsProgram, TheOldProgramOnlyWhenItIsThere)
{
    const Programmamap programma;
    leespadenini();
    auto boek = tstartplanning::create();
    // A reference into the book's tree, valid as long as boek lives; each case below changes this
    // same item.
    tstarter& item = *boek->wortel->kinderen[0];
    item.soort = 1;
    const QString pellimor = programma.map() + "pellimor";
    struct {
        const char* wat;
        std::uint8_t hoofdprogramma;
        const char* quorvel; // a file made under the stored name, or none
        // Used only when quorvel names a file.
        QFileDevice::Permissions rechten;
        bool oudprogramma;
    } const gevallen[] = {
        {"main program 0", 0, nullptr, uitvoerbaar, false},
        {"main program 1, default path, no file", 1, nullptr, uitvoerbaar, false},
        {"main program 1, executable file", 1, "bin/quorvel", uitvoerbaar, true},
        {"main program 1, file that cannot be run", 1, "bin/quorvel.txt", QFileDevice::ReadOwner, false},
        {"main program 0, executable file", 0, "bin/quorvel", uitvoerbaar, false},
    };
    for (const auto& g : gevallen) {
        item.hoofdprogramma = g.hoofdprogramma;
        // Each case starts from the default again, since a path set by the case before would
        // otherwise carry over into one that names no file.
        paden.opgeslagen[pQUORVEL] = standaardpad(pQUORVEL);
        if (g.quorvel) {
            maakprogramma(programma.pad(QString::fromLatin1(g.quorvel)), g.rechten);
            paden.opgeslagen[pQUORVEL] = QString::fromLatin1(g.quorvel);
        }
        // opgeslagen was changed by hand, so the full paths have to be brought up to date before
        // the question is put.
        paden.vernieuwvolledig();
        EXPECT_EQ(statistiekprogramma(item),
                  g.oudprogramma ? programma.pad(QString::fromLatin1(g.quorvel)) : pellimor)
            << g.wat;
    }
}

struct tzoekgeval {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* naam;
    const char* bestand; // under the program folder ("prog/") or the PATH folder ("path/")
    QFileDevice::Permissions rechten;
    QDateTime datum;
    bool gevonden;
};

class ProgramSearch : public ::testing::TestWithParam<tzoekgeval> {};

TEST_P(ProgramSearch, AcceptsOnlyAnInstalledProgram)
{
    const tzoekgeval& g = GetParam();
    QTemporaryDir map;
    const QString prog = map.filePath(QStringLiteral("prog"));
    const QString pad = map.filePath(QStringLiteral("path"));
    QDir().mkpath(prog);
    QDir().mkpath(pad);
    // The program's file name is shared by the whole test run, so it is put back at the end. The
    // check in between is an EXPECT and not an ASSERT, because a failing ASSERT would return
    // before that.
    const QString vorig = programmabestand();
    zetprogrammabestand(prog + "/coursefolio");
    // The object needs a name: a temporary would be destroyed at the end of this line, before the
    // search.
    const EigenPath eigen(pad);
    const QString bestand = map.filePath(QString::fromLatin1(g.bestand));
    maakprogramma(bestand, g.rechten, g.datum);
    // The name asked for is the same in every case; only the file lying there differs. A refused
    // file gives an empty string, not an error.
    EXPECT_EQ(zoekprogramma(QStringLiteral("QUORVEL.EXE")), g.gevonden ? bestand : QString());
    zetprogrammabestand(vorig);
}

// Mode 0757, which differs from the accepted 0755 only in that others may write.
constexpr QFileDevice::Permissions doorelkeschrijfbaar = uitvoerbaar | QFileDevice::WriteOther;
// Mode 0600, with no execute right for anyone.
constexpr QFileDevice::Permissions nietuitvoerbaar =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

// The date limit is exclusive: a file dated exactly at it is refused, one a minute later is taken.
// The program's own folder is lenient about the name, so quorvel and Quorvel.Exe both answer to
// QUORVEL.EXE there. On PATH only the exact name counts, and subfolders are not entered.
INSTANTIATE_TEST_SUITE_P(
    Files, ProgramSearch,
    ::testing::Values(tzoekgeval{"dated_2003_is_too_old", "prog/QUORVEL.EXE", uitvoerbaar,
                                 QDateTime(QDate(2003, 1, 1), QTime(12, 0)), false},
                      tzoekgeval{"dated_at_the_earliest_moment", "prog/QUORVEL.EXE", uitvoerbaar,
                                 QDateTime(QDate(2003, 10, 6), QTime(0, 0)), false},
                      tzoekgeval{"dated_a_minute_later", "prog/QUORVEL.EXE", uitvoerbaar,
                                 QDateTime(QDate(2003, 10, 6), QTime(0, 1)), true},
                      tzoekgeval{"dated_2004_is_accepted", "prog/QUORVEL.EXE", uitvoerbaar,
                                 QDateTime(QDate(2004, 1, 1), QTime(12, 0)), true},
                      tzoekgeval{"exact_name_in_path", "path/QUORVEL.EXE", uitvoerbaar,
                                 QDateTime(QDate(2020, 1, 1), QTime(12, 0)), true},
                      tzoekgeval{"name_without_extension_in_path_is_another_program", "path/quorvel", uitvoerbaar,
                                 QDateTime(QDate(2020, 1, 1), QTime(12, 0)), false},
                      tzoekgeval{"other_case_in_path", "path/Quorvel.Exe", uitvoerbaar,
                                 QDateTime(QDate(2020, 1, 1), QTime(12, 0)), false},
                      tzoekgeval{"name_without_extension_in_own_folder", "prog/quorvel", uitvoerbaar,
                                 QDateTime(QDate(2020, 1, 1), QTime(12, 0)), true},
                      tzoekgeval{"any_case_in_own_folder", "prog/Quorvel.Exe", uitvoerbaar,
                                 QDateTime(QDate(2020, 1, 1), QTime(12, 0)), true},
                      tzoekgeval{"writable_by_others", "path/QUORVEL.EXE", doorelkeschrijfbaar,
                                 QDateTime(QDate(2020, 1, 1), QTime(12, 0)), false},
                      tzoekgeval{"without_execute_permission", "path/QUORVEL.EXE", nietuitvoerbaar,
                                 QDateTime(QDate(2020, 1, 1), QTime(12, 0)), false},
                      tzoekgeval{"in_a_subfolder_of_path", "path/sub/QUORVEL.EXE", uitvoerbaar,
                                 QDateTime(QDate(2020, 1, 1), QTime(12, 0)), false},
                      tzoekgeval{"other_name", "path/QUORVEL2.EXE", uitvoerbaar,
                                 QDateTime(QDate(2020, 1, 1), QTime(12, 0)), false},
                      tzoekgeval{"other_name_in_own_folder", "prog/quorvel2", uitvoerbaar,
                                 QDateTime(QDate(2020, 1, 1), QTime(12, 0)), false}),
    [](const auto& i) { return std::string(i.param.naam); });

TEST(ProgramSearch, ANameWithoutExeIsTakenOnlyAsItIsWritten)
{
    const Programmamap programma;
    QTemporaryDir pad;
    const EigenPath eigen(pad.path());
    maakprogramma(pad.filePath(QStringLiteral("Atlas")), uitvoerbaar);
    maakprogramma(pad.filePath(QStringLiteral("atlaslook")), uitvoerbaar);
    // Neither file answers: Atlas is only the start of the name and atlaslook differs in case.
    // This needs a file system that tells case apart.
    EXPECT_EQ(zoekprogramma(QStringLiteral("Atlaslook")), QString());
    maakprogramma(pad.filePath(QStringLiteral("Atlaslook")), uitvoerbaar);
    EXPECT_EQ(zoekprogramma(QStringLiteral("Atlaslook")), pad.filePath(QStringLiteral("Atlaslook")));
}

// What the search after opening a book stores, with the programs the test puts in place.
TEST(ProgramSearch, AfterOpeningABookOnlyTheProgramItUsesAndNamesIsStored)
{
    const struct {
        const char* wat;
        int soort;                 // of the book's one item
        tprogramma programma;      // the path looked at
        const char* opgeslagen;    // that path before, relative to the program; empty: its default
        const char* eigenmap;      // a program file in the program's folder, or none
        const char* oppath;        // a program file in the PATH folder, or none
        const char* verwacht;      // what is stored after: "prog/..." or "path/...", empty: unchanged
    } gevallen[] = {
        {"a C compiler is no graphing program", 2, pCC, "", nullptr, "cc", ""},
        {"the graphing program of the installation", 2, pCC, "", "cc", nullptr, "prog/cc"},
        {"the graphing program on PATH under its name", 2, pCC, "", nullptr, "CC.EXE", "path/CC.EXE"},
        {"no graphing item, no search", 1, pCC, "", "cc", nullptr, ""},
        {"the statistics program under its name", 1, pQUORVEL, "", nullptr, "QUORVEL.EXE", "path/QUORVEL.EXE"},
        {"a folder is no program", 1, pQUORVEL, "tools", nullptr, "QUORVEL.EXE", "path/QUORVEL.EXE"},
        {"a file that cannot be started", 1, pQUORVEL, "notes.txt", nullptr, "QUORVEL.EXE", "path/QUORVEL.EXE"},
        {"a program that is there stays", 1, pQUORVEL, "bin/quorvel", nullptr, "QUORVEL.EXE", ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // Folder and PATH are made anew for each case. A guide.INI left behind by a case with a
        // find would fail the exists check in a later case without one.
        const Programmamap programma;
        QTemporaryDir pad;
        const EigenPath eigen(pad.path());
        // These three stand ready in every case, and opgeslagen picks one: a folder, a file that
        // is no program, and a program that can be started.
        QDir().mkpath(programma.pad("tools"));
        schrijfbestand(programma.pad("notes.txt"), "not a program");
        maakprogramma(programma.pad("bin/quorvel"), uitvoerbaar);
        if (g.eigenmap)
            maakprogramma(programma.pad(QString::fromLatin1(g.eigenmap)), uitvoerbaar);
        if (g.oppath)
            maakprogramma(pad.filePath(QString::fromLatin1(g.oppath)), uitvoerbaar);
        // There is no guide.INI yet, so this brings back the defaults and wipes what the case
        // before stored.
        leespadenini();
        if (*g.opgeslagen)
            paden.opgeslagen[g.programma] = QString::fromLatin1(g.opgeslagen);
        paden.vernieuwvolledig();
        const QString vorig = paden.opgeslagen[g.programma];
        auto boek = tstartplanning::create();
        boek->wortel->kinderen[0]->soort = g.soort;
        // A stored path that leads to a startable program stays, even with another one on PATH.
        // Otherwise the search replaces it: "tools" expands to a folder, so path/QUORVEL.EXE is
        // stored. For CC.EXE, a cc in the program's folder counts, but a cc on PATH does not, as
        // the name there must be exact.
        zoekprogrammas(*boek);
        const QString verwacht = QString::fromLatin1(g.verwacht);
        // "prog/" and "path/" are both five characters long, so mid(5) leaves the file name:
        // "prog/cc" gives "cc" in the program's folder.
        const QString gevonden = verwacht.isEmpty()            ? vorig
                                 : verwacht.startsWith("prog/") ? programma.pad(verwacht.mid(5))
                                                                : pad.filePath(verwacht.mid(5));
        EXPECT_EQ(paden.opgeslagen[g.programma], gevonden);
        EXPECT_EQ(QFile::exists(padenini()), !verwacht.isEmpty()) << "guide.INI is written only with a find";
        // The file is read again from disk, which shows that the find was saved under its key and
        // not just kept in memory.
        if (!verwacht.isEmpty())
            EXPECT_EQ(pm::tinifile::vanbestand(padenini())
                          .readstring("PATHBINDER", QString::fromLatin1(sleutelnaam(g.programma)), QString()),
                      gevonden);
    }
}

} // namespace
