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
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("#!/bin/sh\n");
    f.flush(); // a later flush would set the time to now
    ASSERT_TRUE(f.setFileTime(datum, QFileDevice::FileModificationTime));
    f.close();
    ASSERT_TRUE(f.setPermissions(rechten));
}

constexpr QFileDevice::Permissions uitvoerbaar =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser |
    QFileDevice::WriteUser | QFileDevice::ExeUser | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::ExeOther;

QStringList regels(const QString& bestand)
{
    QStringList r = QString::fromLatin1(leesbestand(bestand)).split(QStringLiteral("\r\n"));
    if (!r.isEmpty() && r.back().isEmpty()) r.pop_back();
    return r;
}

// While alive, PATH holds only the given folder.
class EigenPath {
public:
    explicit EigenPath(const QString& map) : vorig_(qgetenv("PATH")) { qputenv("PATH", map.toLocal8Bit()); }
    ~EigenPath() { qputenv("PATH", vorig_); }

private:
    QByteArray vorig_;
};

TEST(StoredNames, BecomeNamesOnThisSystem)
{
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
    const QString ouder = QFileInfo(programma.map() + "..").canonicalFilePath();
    for (const char* opgeslagen : {"../tools/CC.EXE", "..\\tools\\CC.EXE"}) {
        schrijfbestand(padenini(),
                       QByteArray("[PATHBINDER]\r\nCC=") + opgeslagen + "\r\nbewaarrelatief=1\r\n");
        leespadenini();
        EXPECT_EQ(paden.opgeslagen[pCC], QString::fromLatin1(opgeslagen)) << "held as stored";
        EXPECT_EQ(paden.volledig[pCC], ouder + "/tools/CC.EXE") << opgeslagen;
        EXPECT_EQ(paden.bewaarrelatief, 1) << "keys compare without case";
    }
    auto boek = tstartplanning::create();
    EXPECT_EQ(boek->bewaarrelatief, 1);
}

TEST(ProgramPaths, TheMenuFlagIsReadUnderAnyCase)
{
    const Programmamap programma;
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
    EXPECT_EQ(r.mid(0, 7), (QStringList{"; paths", "[PATHBINDER]", "AUTEURWOORD=kept as it stands",
                                        "POLL=/opt/pellimor/bin/pellimor", "UPDATECHECK=7", "CC=CC.EXE",
                                        "QUORVEL=QUORVEL.EXE"}));
    EXPECT_TRUE(r.contains("[Other]"));
    EXPECT_TRUE(r.contains("x=1"));
}

TEST(ProgramPaths, APathTheFileCannotHoldIsSavedWithQuestionMarksAndSaidOnce)
{
    const Programmamap programma;
    leespadenini();
    paden.opgeslagen[pKAART] = QStringLiteral("Карты/Atlaslook");
    paden.opgeslagen[pRVF] = QStringLiteral("🎲/Textloom");
    paden.opgeslagen[pCC] = QStringLiteral("Café/CC.EXE");
    pm::test::ScriptedDialogs dialogen;
    ASSERT_TRUE(bewaarpadenini());
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_TRUE(dialogen.lastText().contains(QStringLiteral("2 texts"))) << dialogen.lastText().toStdString();
    EXPECT_TRUE(dialogen.lastText().contains(QStringLiteral("Карты/Atlaslook")));
    const QStringList r = regels(padenini());
    EXPECT_TRUE(r.contains("KAART=?????/Atlaslook"));
    EXPECT_TRUE(r.contains(QStringLiteral("CC=Café/CC.EXE"))) << "what the code page holds comes back whole";

    // Paths the code page holds say nothing.
    paden.opgeslagen[pKAART] = QStringLiteral("maps/Atlaslook");
    paden.opgeslagen[pRVF] = QStringLiteral("Textloom.exe");
    ASSERT_TRUE(bewaarpadenini());
    EXPECT_EQ(dialogen.shown().size(), 1u);
}

TEST(ProgramPaths, AnUnwritableFileIsReportedAndTheValuesStay)
{
    const Programmamap programma;
    schrijfbestand(programma.pad(QStringLiteral("plain")), "a file, not a folder");
    zetprogrammabestand(programma.pad(QStringLiteral("plain/coursefolio")));
    leespadenini();
    const QString vorig = paden.volledig[pCC];
    paden.opgeslagen[pCC] = QStringLiteral("elsewhere/CC.EXE");
    pm::test::ScriptedDialogs dialogen;
    EXPECT_FALSE(bewaarpadenini());
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), "Saving does not work. The file guide");
    EXPECT_EQ(paden.opgeslagen[pCC], "elsewhere/CC.EXE");
    EXPECT_EQ(paden.volledig[pCC], vorig) << "the expanded forms are not refreshed";
}

TEST(AuthorWord, OnlyAHashedValueLetsAWordThrough)
{
    const Programmamap programma;
    // The old form substitutes each printable character; this is "teacher" under it.
    const QString oudevorm = QStringLiteral("E62496C");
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
        EXPECT_FALSE(paden.isauteurwoord(QString())) << g.wat;
        EXPECT_FALSE(paden.isauteurwoord(QStringLiteral("TEACHER"))) << g.wat;
    }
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
    tstarter& item = *boek->wortel->kinderen[0];
    item.soort = 1;
    const QString pellimor = programma.map() + "pellimor";
    struct {
        const char* wat;
        std::uint8_t hoofdprogramma;
        const char* quorvel; // a file made under the stored name, or none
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
        paden.opgeslagen[pQUORVEL] = standaardpad(pQUORVEL);
        if (g.quorvel) {
            maakprogramma(programma.pad(QString::fromLatin1(g.quorvel)), g.rechten);
            paden.opgeslagen[pQUORVEL] = QString::fromLatin1(g.quorvel);
        }
        paden.vernieuwvolledig();
        EXPECT_EQ(statistiekprogramma(item),
                  g.oudprogramma ? programma.pad(QString::fromLatin1(g.quorvel)) : pellimor)
            << g.wat;
    }
}

struct tzoekgeval {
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
    const QString vorig = programmabestand();
    zetprogrammabestand(prog + "/coursefolio");
    const EigenPath eigen(pad);
    const QString bestand = map.filePath(QString::fromLatin1(g.bestand));
    maakprogramma(bestand, g.rechten, g.datum);
    EXPECT_EQ(zoekprogramma(QStringLiteral("QUORVEL.EXE")), g.gevonden ? bestand : QString());
    zetprogrammabestand(vorig);
}

constexpr QFileDevice::Permissions doorelkeschrijfbaar = uitvoerbaar | QFileDevice::WriteOther;
constexpr QFileDevice::Permissions nietuitvoerbaar =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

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
                      tzoekgeval{"name_without_extension_in_path", "path/quorvel", uitvoerbaar,
                                 QDateTime(QDate(2020, 1, 1), QTime(12, 0)), true},
                      tzoekgeval{"any_case", "path/Quorvel.Exe", uitvoerbaar,
                                 QDateTime(QDate(2020, 1, 1), QTime(12, 0)), true},
                      tzoekgeval{"writable_by_others", "path/quorvel", doorelkeschrijfbaar,
                                 QDateTime(QDate(2020, 1, 1), QTime(12, 0)), false},
                      tzoekgeval{"without_execute_permission", "path/quorvel", nietuitvoerbaar,
                                 QDateTime(QDate(2020, 1, 1), QTime(12, 0)), false},
                      tzoekgeval{"in_a_subfolder_of_path", "path/sub/quorvel", uitvoerbaar,
                                 QDateTime(QDate(2020, 1, 1), QTime(12, 0)), false},
                      tzoekgeval{"other_name", "path/quorvel2", uitvoerbaar,
                                 QDateTime(QDate(2020, 1, 1), QTime(12, 0)), false}),
    [](const auto& i) { return std::string(i.param.naam); });

TEST(ProgramSearch, OnlyAnExeNameMayBeFoundWithoutItsExtension)
{
    const Programmamap programma;
    QTemporaryDir pad;
    const EigenPath eigen(pad.path());
    maakprogramma(pad.filePath(QStringLiteral("Atlas")), uitvoerbaar);
    EXPECT_EQ(zoekprogramma(QStringLiteral("Atlaslook")), QString());
    maakprogramma(pad.filePath(QStringLiteral("atlaslook")), uitvoerbaar);
    EXPECT_EQ(zoekprogramma(QStringLiteral("Atlaslook")), pad.filePath(QStringLiteral("atlaslook")));
}

TEST(ProgramSearch, AfterOpeningABookAMissingProgramIsFoundAndStored)
{
    const Programmamap programma;
    QTemporaryDir pad;
    const EigenPath eigen(pad.path());
    leespadenini();
    const QString gevonden = pad.filePath(QStringLiteral("quorvel"));
    maakprogramma(gevonden, uitvoerbaar);
    maakprogramma(pad.filePath(QStringLiteral("cc")), uitvoerbaar);
    auto boek = tstartplanning::create();
    boek->wortel->kinderen[0]->soort = 1;
    zoekprogrammas(*boek);
    EXPECT_EQ(paden.opgeslagen[pQUORVEL], gevonden);
    EXPECT_EQ(paden.opgeslagen[pCC], "CC.EXE") << "the book has no graphing item";
    EXPECT_EQ(pm::tinifile::vanbestand(padenini()).readstring("PATHBINDER", "QUORVEL", QString()), gevonden);
}

} // namespace
