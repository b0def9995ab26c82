/*
 * Tests the start-up routine and the small helpers around it: standard deviations, random numbers,
 * free file names, RTF text, file names and prize records. The StartUp fixture builds a program
 * folder and a start folder in a temporary place, and initalgprocs, called through run, reads
 * settings and arguments from them. That routine changes process-wide state, such as the current
 * folder, instelling, parameters and startcode, which the fixture resets before a case and resets
 * or puts back after it.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include "core/algprocs.h"
#include "core/bestandsdialogen.h"
#include "core/instellingen.h"
#include "core/vars.h"
#include "support/gewonegebruiker.h"
#include "support/loopbackserver.h"
#include "support/testsupport.h"

using namespace pm;

namespace {
// ASSERT_TRUE needs a function that returns void, and it leaves this helper, not the test that
// called it: that test runs on after a failed open.
void writeFile(const QString& name, const QByteArray& content)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    f.write(content);
}

using test::WithProfile;
} // namespace

// q is the sum of squares and s the plain sum. For 1 and 3 these are 10 and 4, so the squared
// deviations add up to 10 - 16 / 2 = 2: the root of 2 / 1 for a sample, the root of 2 / 2 for a
// population. A zero divisor gives 1e100. In the rounding rows the difference falls just below
// zero, and the result has to be 0, not NaN.
TEST(StandardDeviation, FromRunningSums)
{
    struct Case {
        const char* name;
        long double (*f)(std::int64_t, long double, long double);
        // The last row needs 64 bits: the mean is 8e9 / 4e9 = 2 and the mean square 2e10 / 4e9 =
        // 5, so the result is the root of 5 - 4.
        std::int64_t n;
        long double q, s, expected;
    };
    const Case cases[] = {
        {"sample of 1 and 1", sdsteekproef, 2, 2, 2, 0},
        {"sample of 1 and 3", sdsteekproef, 2, 10, 4, std::sqrt(2.0L)},
        {"sample of one value", sdsteekproef, 1, 4, 2, 1e100L},
        {"population of 1 and 3", sdpopulatie, 2, 10, 4, 1},
        {"population of one value", sdpopulatie, 1, 9, 3, 0},
        {"empty population", sdpopulatie, 0, 0, 0, 1e100L},
        {"rounding below zero", sdpopulatie, 3, 0.03L - 1e-18L, 0.3L, 0},
        {"rounding below zero, sample", sdsteekproef, 3, 0.03L - 1e-18L, 0.3L, 0},
        {"a count beyond the int32 range", sdpopulatie, 4000000000LL, 2e10L, 8e9L, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.f(c.n, c.q, c.s), c.expected);
    }
}

TEST(StandardDeviation, ProfileChoosesTheDivisor)
{
    WithProfile p;
    EXPECT_EQ(sdinstelling(2, 10, 4), std::sqrt(2.0L));
    p.profile().zetschakelaar(sw::selboL_sdn, true);
    EXPECT_EQ(sdinstelling(2, 10, 4), 1.0L);
    // One value still gives 1e100 with the population divisor chosen, whereas sdpopulatie itself
    // gives 0 for one value.
    EXPECT_EQ(sdinstelling(1, 4, 2), 1e100L);
}

TEST(NormalRandom, BoxMuller)
{
    bool ok = true;
    EXPECT_EQ(normaalrandom(ok, 0, 5), 1e100L);
    EXPECT_FALSE(ok);

    ok = true;
    const int n = 40000;
    long double sum = 0, squares = 0;
    for (int i = 0; i < n; ++i) {
        const long double x = normaalrandom(ok, 2, 10);
        sum += x;
        squares += x * x;
    }
    EXPECT_TRUE(ok);
    // Four standard errors: the mean's is 2/200 = 0.01, the SD's about 2/283.
    EXPECT_NEAR(static_cast<double>(sum / n), 10.0, 0.04);
    EXPECT_NEAR(static_cast<double>(sdsteekproef(n, squares, sum)), 2.0, 0.03);
}

TEST(FreeFileName, FirstNumberWithoutAFile)
{
    WithProfile p;
    QTemporaryDir dir;
    p.profile().set_plekbestanden = dir.path();
    EXPECT_EQ(vrijebestandsnaam("REAC"), dir.path() + "/REAC0001.kws");
    writeFile(dir.filePath("REAC0001.kws"), "x");
    writeFile(dir.filePath("REAC0003.kws"), "x");
    // The number is the first gap, not one past the highest: 1 and 3 exist, so 2 comes out.
    EXPECT_EQ(vrijebestandsnaam("REAC"), dir.path() + "/REAC0002.kws");
    p.profile().set_plekbestanden = dir.path() + "/";
    EXPECT_EQ(vrijebestandsnaam("REAC"), dir.path() + "/REAC0002.kws");

    // With no folder set, the bare name is tried in the current folder, so that is moved for a
    // moment. The checks in between are EXPECT, which do not leave the test, so a failure still
    // reaches the line that puts it back.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    p.profile().set_plekbestanden.clear();
    EXPECT_EQ(vrijebestandsnaam("REAC"), "REAC0002.kws");
    EXPECT_EQ(vrijebestandsnaam("SIM"), "SIM0001.kws");
    QDir::setCurrent(cwd);
}

// maakrtf works in place and takes lines that are RTF already: the braces and \b in the second
// line come through unescaped. Plain text has to go through rtftekst first.
TEST(Rtf, MaakrtfWrapsTheLines)
{
    QStringList lines = {"Reject H0", "{\\b p} = 0.03"};
    maakrtf(lines);
    const QStringList expected = {
        "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 Symbol;}",
        "{\\f2\\froman Times New Roman;}}",
        "{\\colortbl\\red0\\green0\\blue0;}",
        "\\deflang1033\\pard\\plain\\f2\\fs20",
        "Reject H0 \\par",
        "{\\b p} = 0.03 \\par",
        "}",
    };
    EXPECT_EQ(lines, expected);
}

TEST(Rtf, PlainTextIsEscaped)
{
    struct Case {
        const char* text; // UTF-8
        const char* rtf;
    };
    const Case cases[] = {
        {"plain text", "plain text"},
        {"a\\b {c}", "a\\\\b \\{c\\}"},
        {"caf\u00e9 \u20ac5", "caf\\'e9 \\'805"},
        {"\u03bc = 3", "\\u956? = 3"},
        {"\\par", "\\\\par"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtftekst(QString::fromUtf8(c.text)), QString::fromLatin1(c.rtf)) << c.text;
}

TEST(Names, IsurlAndLaatstedeel)
{
    struct Case {
        const char* name;
        bool url;
        const char* last;
    };
    const Case cases[] = {
        {"http://www.host.nl/data/klas.kws", true, "klas.kws"},
        {"HTTPS://HOST/A.KWS", true, "A.KWS"},
        {"https://host/dir/", true, ""},
        {"https://host", true, "host"},
        {"ftp://host/a.kws", false, "a.kws"},
        {"http:\\\\host\\a.kws", false, "a.kws"},
        {"C:\\data\\klas.kws", false, "klas.kws"},
        {"/home/pupil/klas.kws", false, "klas.kws"},
        {"klas.kws", false, "klas.kws"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isurl(c.name), c.url);
        EXPECT_EQ(laatstedeel(c.name), c.last);
    }
}

// The three numbers of tschijf go to stop, while cumulatief starts at zero. A prize may leave a
// place empty, as the null pointer at index 1 shows.
TEST(Records, BanditSymbolsAndPrizes)
{
    tschijf kers("cherry", 3, 4, 5);
    EXPECT_EQ(kers.plaatje.size(), QSize(64, 20));
    EXPECT_EQ(kers.stop, (std::array<std::int32_t, 3>{3, 4, 5}));
    EXPECT_EQ(kers.cumulatief, (std::array<std::int32_t, 3>{0, 0, 0}));
    tprijs p(&kers, nullptr, &kers, 25);
    EXPECT_EQ(p.symbolen[1], nullptr);
    EXPECT_EQ(p.bedrag, 25);
    EXPECT_EQ(p.winsten, 0);
}

namespace {
// A program folder and a start folder under one temporary folder; the start-up state is reset
// before each case and the current folder put back after it.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        cwd_ = QDir::currentPath();
        QDir(root_.path()).mkpath("prog");
        QDir(root_.path()).mkpath("start");
        prog_ = QDir::cleanPath(root_.filePath("prog"));
        start_ = QDir::cleanPath(root_.filePath("start"));
        saved_ = instelling;
        parameters.reset();
        startcode = -1;
        tooninfo = false;
        instellingengeladen = false;
        instellijst.reset();
        instelling.reset();
    }
    void TearDown() override
    {
        // Leave the temporary folder first: root_ is deleted after this, and Windows does not
        // delete a folder that is current.
        QDir::setCurrent(cwd_);
        parameters.reset();
        startcode = -1;
        tooninfo = false;
        instellijst.reset();
        instelling = saved_;
    }
    // The program file itself is not created; what counts is the folder in its path. A case may
    // call this more than once.
    void run(const QStringList& args) { initalgprocs(prog_ + "/pellimor", start_, args); }
    static QByteArray named(const char* name)
    {
        return QByteArray("[ALGEMEEN]\r\naantal=1\r\n[Quorvel_0]\r\nset_naam=") + name + "\r\n";
    }

    QTemporaryDir root_;
    QString prog_, start_, cwd_;
    std::shared_ptr<tinstelobject> saved_;
};
} // namespace

TEST_F(StartUp, NoArguments)
{
    writeFile(prog_ + "/pellimor.ini", named("Beside"));
    run({});
    EXPECT_FALSE(parameters);
    EXPECT_EQ(startcode, -1);
    EXPECT_EQ(instellingenbestand, prog_ + "/pellimor.ini");
    ASSERT_TRUE(instelling);
    EXPECT_EQ(instelling->set_naam, "Beside");
    EXPECT_EQ(instelling, instellijst->items(0));
    EXPECT_EQ(QDir::cleanPath(QDir::currentPath()), prog_);
    EXPECT_EQ(bestandenmap, prog_);
    EXPECT_TRUE(instellingengeladen);
}

TEST_F(StartUp, AReadOnlyProgramFolderIsReadButOwnFilesGoToTheUsersDocuments)
{
    writeFile(prog_ + "/pellimor.ini", named("Shipped"));
    const QString thuis = QDir::cleanPath(root_.filePath("home"));
    QDir().mkpath(thuis);
    test::openvooranderen(root_.path(), false);
    test::openvooranderen(start_, false);
    test::openvooranderen(thuis, true);
    test::alleenlezen(prog_);
    // The start runs inside the two helpers, so its findings come back as one string and are
    // compared outside: profile name, folder for own files, and start folder of the save dialog.
    const QString gezien = test::alsgewonegebruiker([&] { return test::metthuis(thuis, [&] {
        run({});
        // The start folder a save dialog of the user's own files is given.
        QString begin;
        tbestandsresponder vorige = zetbestandsresponder([&](tbestandsvraag& v, QString&) {
            begin = v.begin;
            return false;
        });
        QString naam;
        bewaareigenbestand(naam, QString(), QStringLiteral("kws"), QStringLiteral("*.kws|*.kws"), true);
        zetbestandsresponder(std::move(vorige));
        return QStringList{instelling ? instelling->set_naam : QString(), bestandenmap, begin}.join('|');
    }); });
    test::openvooranderen(prog_, true);
    const QString eigen = thuis + "/Documents";
    EXPECT_EQ(gezien.toStdString(), QStringList({"Shipped", eigen, eigen}).join('|').toStdString())
        << "the settings beside the program are still read";
    EXPECT_TRUE(QFileInfo(eigen).isDir());
}

TEST_F(StartUp, WithoutASettingsFileOneNewProfile)
{
    run({"8006"});
    ASSERT_EQ(instellijst->count(), 1);
    EXPECT_TRUE(*instelling == tinstelobject());
    EXPECT_EQ(startcode, 8006);
}

TEST_F(StartUp, StartCodeAndWords)
{
    struct Case {
        const char* name;
        QStringList args;
        std::int32_t code;
        bool info;
    };
    const Case cases[] = {
        {"later integer wins", {"5001", "8002"}, 8002, false},
        {"leading blank and sign", {" +2000"}, 2000, false},
        {"trailing text is no integer", {"8002x"}, -1, false},
        {"TOONINFO", {"TOONINFO"}, -1, true},
        {"tooninfo in small letters", {"tooninfo"}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once per test, not per row; without this reset the 2000 of the second row
        // could still stand when 8002x expects -1.
        startcode = -1;
        tooninfo = false;
        run(c.args);
        EXPECT_EQ(startcode, c.code);
        EXPECT_EQ(tooninfo, c.info);
        ASSERT_TRUE(parameters);
        EXPECT_EQ(*parameters, c.args);
    }
}

TEST_F(StartUp, LaunchFileReplacesTheCommandLine)
{
    // CR LF, LF and CR each close a line, and the last one adds no empty argument. The 5001 and
    // 8002 around the file name are dropped, so the start code comes from the file.
    writeFile(start_ + "/les.WnKws", "6001\r\ndata file.kws\nL20\r");
    run({"5001", "les.WnKws", "8002"});
    ASSERT_TRUE(parameters);
    EXPECT_EQ(*parameters, (QStringList{"6001", "data file.kws", "L20"}));
    EXPECT_EQ(startcode, 6001);

    writeFile(start_ + "/empty line.wnkws", "1000\r\n\r\nNOSHOW\r\n");
    run({start_ + "/empty line.wnkws"});
    EXPECT_EQ(*parameters, (QStringList{"1000", "", "NOSHOW"}));

    run({"gone.wnkws", "7000"}); // a launch file that does not exist is an ordinary argument
    EXPECT_EQ(*parameters, (QStringList{"gone.wnkws", "7000"}));
}

TEST_F(StartUp, NamesInALaunchFileCountFromItsOwnFolderThenFromTheProgramsFolder)
{
    // A launch file saved beside its book, as the companion writes it.
    QDir(root_.path()).mkpath("boek/games");
    const QString boek = QDir::cleanPath(root_.filePath("boek"));
    writeFile(boek + "/games/duel.games", "x");
    writeFile(boek + "/beside.KWS", "x");
    writeFile(prog_ + "/only beside the program.KWS", "x");
    writeFile(prog_ + "/beside.KWS", "x");
    writeFile(boek + "/NOSHOW", "x"); // a word without extension is no file name
    writeFile(boek + "/les.wnkws",
              "6013\r\ngames/duel.games\r\ngames\\duel.games\r\nbeside.KWS\r\nonly beside the program.KWS\r\n"
              "missing.KWS\r\nL23\r\nNOSHOW\r\n");
    run({boek + "/les.wnkws"});
    ASSERT_TRUE(parameters);
    // Names found beside the launch file become full paths, with the backslash turned into a
    // slash. beside.KWS exists in both folders, so its path shows that the launch file's own
    // folder goes first.
    EXPECT_EQ(*parameters, (QStringList{"6013", boek + "/games/duel.games", boek + "/games/duel.games",
                                        boek + "/beside.KWS", "only beside the program.KWS", "missing.KWS",
                                        "L23", "NOSHOW"}));
    EXPECT_EQ(startcode, 6013);
    EXPECT_TRUE(QFileInfo(parameters->at(4)).isFile()) << "the program's folder is current";
}

TEST_F(StartUp, SettingsFileOnTheCommandLine)
{
    writeFile(prog_ + "/pellimor.ini", named("Default"));
    writeFile(prog_ + "/klas.ini", named("Beside the program"));
    writeFile(start_ + "/klas.ini", named("In the start folder"));
    writeFile(start_ + "/eigen.ini", named("Only in the start folder"));
    QDir(start_).mkpath("conf");
    writeFile(start_ + "/conf/sub.ini", named("In a folder"));

    // A bare name is not looked up in the start folder, so eigen.ini falls back to the default,
    // while conf/sub.ini, which has a folder, does count from there.
    struct Case {
        const char* name;
        QStringList args;
        const char* profile;
    };
    const Case cases[] = {
        {"without folder: beside the program", {"klas.ini"}, "Beside the program"},
        {"without folder, not beside the program", {"eigen.ini"}, "Default"},
        {"relative folder counts from the start folder", {"conf/sub.ini"}, "In a folder"},
        {"absolute", {start_ + "/klas.ini"}, "In the start folder"},
        {"missing file", {"/no/such.ini"}, "Default"},
        {"capital extension", {"KLAS.INI"}, "Default"}, // no such file beside the program
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run(c.args);
        EXPECT_EQ(instelling->set_naam, c.profile);
    }
}

// The address with backslashes must reach the same file as the plain one, although isurl refuses
// that form. A 404 or a refused connection leaves the profile beside the program in force.
TEST_F(StartUp, SettingsFromAnAddress)
{
    writeFile(prog_ + "/pellimor.ini", named("Default"));
    pm::test::LoopbackServer server;
    server.route("/klas.ini", pm::test::LoopbackServer::ok(named("From the web")));
    struct Case {
        const char* name;
        QString arg;
        const char* profile;
    };
    const Case cases[] = {
        {"reachable", server.url("/klas.ini"), "From the web"},
        {"backslashes", QStringLiteral("http:\\\\127.0.0.1:%1\\klas.ini").arg(server.port()), "From the web"},
        {"404 does not count", server.url("/gone.ini"), "Default"},
        {"refused", QStringLiteral("http://127.0.0.1:%1/klas.ini").arg(pm::test::LoopbackServer::closedPort()), "Default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run({c.arg});
        EXPECT_EQ(instelling->set_naam, c.profile);
        EXPECT_EQ(parameters->at(0), c.arg);
    }
}

// The name of an existing file is made absolute, because the start makes the program's folder
// current and data.KWS would no longer be found from there. The other arguments, the missing file
// among them, stay as typed.
TEST_F(StartUp, RelativeFileNamesCountFromTheStartFolder)
{
    writeFile(start_ + "/data.KWS", "x");
    run({"data.KWS", "missing.kws", "NOSHOW", "L20", "8002"});
    EXPECT_EQ(*parameters, (QStringList{start_ + "/data.KWS", "missing.kws", "NOSHOW", "L20", "8002"}));
}

// A relative folder counts from the program's folder, not the start folder, and dots are resolved:
// ../start seen from prog gives start_. The folder eigen need not exist for this.
TEST_F(StartUp, FolderForOwnFiles)
{
    struct Case {
        const char* name;
        QString folder;
        QString expected;
    };
    const Case cases[] = {
        {"relative", "eigen", prog_ + "/eigen"},
        {"relative with dots", "../start", start_},
        {"absolute", start_, start_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(prog_ + "/pellimor.ini",
                  "[ALGEMEEN]\r\naantal=1\r\n[Quorvel_0]\r\nset_plekbestanden=" + c.folder.toUtf8() + "\r\n");
        run({});
        EXPECT_EQ(bestandenmap, c.expected);
    }
}

TEST_F(StartUp, ProgramFolderThatCannotBeEnteredStopsTheStart)
{
    // The folder gone is not created, so it cannot become current, and the start throws instead of
    // going on elsewhere.
    EXPECT_THROW(initalgprocs(root_.filePath("gone/pellimor"), start_, {}), InOutError);
}
