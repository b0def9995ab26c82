/*
 * Checks how an item of a book becomes a command for an outside program: opdrachtregel gives the
 * line as text, the argument list, the program and the work folder, and startopdracht runs it. In
 * the text, empty fields leave their blanks and names can be quoted; the argument list has
 * neither. The other output is a launch file, made as lines by maakwnbestand and written by
 * bewaarwnbestand. The program paths come from guide.INI, so a test that changes that file has to
 * call leespadenini again.
 */
#include <QDeadlineTimer>
#include <QThread>
#include <functional>

#include "lessonbook/boektest.h"
#include "lessonbook/startregels.h"
#include "loopbackserver.h"
#include "testsupport.h"

using namespace pm::lessonbook;
using namespace pm::lessonbook::test;

namespace {

// A book in a folder L of its own, with the programs of a test "guide.INI".
class LaunchLines : public ::testing::Test {
protected:
    // The book gets a folder apart from the program's, so a result shows which of the two a
    // relative name was resolved against.
    LaunchLines()
    {
        // Relative programs are taken from the program's folder, while /opt/textloom is absolute
        // and stays as it is. The blank in graph tools/cc is there to bring out the quoting.
        schrijfbestand(programma_.pad(QStringLiteral("guide.INI")),
                       "[PATHBINDER]\r\nPOLL=bin/pellimor\r\nCC=graph tools/cc\r\nTHOUGHTWEB=tw\r\n"
                       "VRAGEN=lessons\r\nKAART=atlas\r\nRVF=/opt/textloom\r\n");
        leespadenini();
        boek_ = tstartplanning::create();
        boek_->map = L();
        item_ = boek_->wortel->kinderen[0];
    }
    QString L() const { return QDir::cleanPath(boekmap_.path()) + QChar('/'); }
    QString P(const char* naam) const { return programma_.pad(QString::fromUtf8(naam)); }

    Programmamap programma_;
    QTemporaryDir boekmap_;
    std::unique_ptr<tstartplanning> boek_;
    // Points at the first child in boek_ and is not deleted here.
    tstarter* item_ = nullptr;
};

// One item and the command expected for it. zet gets a new item, so a case names just the fields
// that matter to it.
struct tgeval {
    const char* wat;
    std::function<void(tstarter&)> zet;
    // %P is the program's folder, %L the book's folder (both with "/").
    const char* tekst;
    QStringList argumenten;
};

// For example, %Lm.brm with the book's folder /b/ becomes /b/m.brm. The marker %SHARED contains
// neither %P nor %L, so it passes through for the caller to replace.
QString vul(QString t, const QString& p, const QString& l)
{
    return t.replace(QLatin1String("%P"), p).replace(QLatin1String("%L"), l);
}

TEST_F(LaunchLines, ByKind)
{
    // Base for the statistics cases. Empty fields keep their place in the text: the four unset
    // files after the data file leave five blanks before L23, and the argument list skips them.
    const auto statistiek = [](tstarter& s) {
        s.soort = 1;
        s.statistiekcode = 6013;
        s.statdata = QStringLiteral("games/duel.games");
    };
    const tgeval gevallen[] = {
        {"statistics item, default window", statistiek,
         "%Pbin/pellimor 6013 %Lgames/duel.games     L23 W40 T15 H35",
         {"6013", "%Lgames/duel.games", "L23", "W40", "T15", "H35"}},
        {"the data file stored with a backslash",
         [&](tstarter& s) {
             statistiek(s);
             s.statdata = QStringLiteral("games\\duel.games");
         },
         "%Pbin/pellimor 6013 %Lgames/duel.games     L23 W40 T15 H35",
         {"6013", "%Lgames/duel.games", "L23", "W40", "T15", "H35"}},
        {"code -1: two blanks before the data file",
         [&](tstarter& s) {
             // -1 stands for not given. The code leaves an empty place, hence two blanks, while
             // the window numbers leave nothing. The four blanks at the end belong to the four
             // unset files.
             statistiek(s);
             s.statistiekcode = -1;
             s.links = s.breedte = s.boven = s.hoogte = -1;
         },
         "%Pbin/pellimor  %Lgames/duel.games    ",
         {"%Lgames/duel.games"}},
        {"every file, a name with a blank, up a folder, NOSHOW",
         [&](tstarter& s) {
             // The order is data, settings, two texts, lesson. Code 0 and height 0 are both
             // written for this kind. Relative names get the book's folder with .. worked out, and
             // an absolute name stays. The quotes around the name with a blank are in the text but
             // not in the argument.
             statistiek(s);
             s.statistiekcode = 0;
             s.statinstellingen = QStringLiteral("klas.ini");
             s.stattekst1 = QStringLiteral("my text.rtf");
             s.stattekst2 = QStringLiteral("..\\shared\\b.rvf");
             s.statles = QStringLiteral("/abs/les.les");
             s.links = 10;
             s.breedte = 50;
             s.boven = 20;
             s.hoogte = 0;
             s.toonvenster = 0;
         },
         "%Pbin/pellimor 0 %Lgames/duel.games %Lklas.ini \"%Lmy text.rtf\" %SHARED/b.rvf /abs/les.les L10 W50 "
         "T20 H0 NOSHOW",
         {"0", "%Lgames/duel.games", "%Lklas.ini", "%Lmy text.rtf", "%SHARED/b.rvf", "/abs/les.les", "L10", "W50",
          "T20", "H0", "NOSHOW"}},
        {"graphing item with code 0: two blanks; the program path with a blank is quoted",
         [](tstarter& s) {
             // Code 0 is left out here, unlike for statistics. The four blanks after f.crv come
             // from three unset fields before the lesson.
             s.soort = 2;
             s.grafiekcode = 0;
             s.grafiekbestand = QStringLiteral("f.crv");
             s.grafiekles = QStringLiteral("x.les");
         },
         "\"%Pgraph tools/cc\"  %Lf.crv    %Lx.les L23 W40 T15 H35",
         {"%Lf.crv", "%Lx.les", "L23", "W40", "T15", "H35"}},
        {"graphing code 1 is written",
         [](tstarter& s) {
             s.soort = 2;
             s.grafiekcode = 1;
             s.links = s.breedte = s.boven = s.hoogte = -1;
         },
         "\"%Pgraph tools/cc\" 1     ",
         {"1"}},
        {"association: the stored name, quoted, not expanded",
         [](tstarter& s) {
             // The whole command is the stored name: its backslash stays, and there are no
             // arguments.
             s.soort = 3;
             s.associatiebestand = QStringLiteral("docs\\a b.odt");
         },
         "\"docs\\a b.odt\"",
         {}},
        {"picture and sound: the stored name",
         [](tstarter& s) {
             s.soort = 4;
             s.plaatjebestand = QStringLiteral("song.mp3");
         },
         "song.mp3",
         {}},
        {"extra program and its expanded file",
         [](tstarter& s) {
             // gnumeric has no folder part and is passed on bare; a program name with one is
             // resolved against the book's folder.
             s.soort = 5;
             s.extraprogramma = QStringLiteral("gnumeric");
             s.extrabestand = QStringLiteral("sheets\\x.ods");
         },
         "gnumeric %Lsheets/x.ods",
         {"%Lsheets/x.ods"}},
        {"mind map",
         [](tstarter& s) {
             s.soort = 7;
             s.mindmap = QStringLiteral("m.brm");
             s.breedte = -1;
         },
         "%Ptw %Lm.brm  L23 T15 H35",
         {"%Lm.brm", "L23", "T15", "H35"}},
        {"lessons",
         [](tstarter& s) {
             s.soort = 8;
             s.lessentekst = QStringLiteral("t.rvf");
             s.toonvenster = 0;
         },
         "%Plessons  %Lt.rvf L23 W40 T15 H35 NOSHOW",
         {"%Lt.rvf", "L23", "W40", "T15", "H35", "NOSHOW"}},
        {"map: value -1, mode 2, level 3, top 10, height 0, hidden",
         [](tstarter& s) {
             // For a map, value -1 disappears together with its blank, and height 0 is dropped,
             // where a statistics item writes H0.
             s.soort = 9;
             s.kaartwaarde = -1;
             s.kaartmodus = 2;
             s.kaartniveau = 3;
             s.links = s.breedte = -1;
             s.boven = 10;
             s.hoogte = 0;
             s.toonvenster = 0;
         },
         "%Patlas   P2 LEVEL3 T10 NOSHOW",
         {"P2", "LEVEL3", "T10", "NOSHOW"}},
        {"map: a value, level 0, height 5",
         [](tstarter& s) {
             // Mode 0 is written as P0, but level 0 gives no LEVEL word.
             s.soort = 9;
             s.kaart = QStringLiteral("nl.map");
             s.kaartwaarde = 4;
             s.kaartmodus = 0;
             s.hoogte = 5;
         },
         "%Patlas %Lnl.map  4 P0 L23 W40 T15 H5",
         {"%Lnl.map", "4", "P0", "L23", "W40", "T15", "H5"}},
    };
    const QString shared = QDir::cleanPath(L() + QStringLiteral("../shared"));
    for (const tgeval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // A new item for each case, so fields set by one case cannot leak into the next.
        tstarter* s = tstarter::create(*boek_);
        g.zet(*s);
        const topdracht o = opdrachtregel(*boek_, *s);
        EXPECT_EQ(o.tekst, vul(QString::fromUtf8(g.tekst), programma_.map(), L()).replace("%SHARED", shared));
        QStringList verwacht;
        for (const QString& a : g.argumenten)
            verwacht << vul(a, programma_.map(), L()).replace("%SHARED", shared);
        EXPECT_EQ(o.argumenten, verwacht);
        EXPECT_EQ(o.werkmap, L());
    }
}

TEST_F(LaunchLines, KindsWithoutALineGiveNoCommand)
{
    for (int soort : {0, 6, 10, 11, 12, 100}) {
        SCOPED_TRACE(soort);
        item_->soort = soort;
        // Filled in to show that data left from another kind does not produce a line.
        item_->statdata = QStringLiteral("x.KWS");
        const topdracht o = opdrachtregel(*boek_, *item_);
        EXPECT_TRUE(o.leeg());
        EXPECT_TRUE(o.tekst.isEmpty());
        EXPECT_TRUE(o.argumenten.isEmpty());
        EXPECT_FALSE(startopdracht(o).started);
    }
}

TEST_F(LaunchLines, ProgramsAndTheOldStatisticsProgram)
{
    item_->soort = 1;
    item_->hoofdprogramma = 1;
    EXPECT_TRUE(opdrachtregel(*boek_, *item_).tekst.startsWith(P("bin/pellimor") + ' '))
        << "the default QUORVEL names no program here";
    item_->soort = 5;
    item_->extraprogramma = QStringLiteral("tools\\run it");
    EXPECT_EQ(opdrachtregel(*boek_, *item_).programma, L() + "tools/run it") << "a folder part: the book's folder";
    // The text keeps the name as stored, while programma above holds the resolved path. The blank
    // at the end is the place of the unset file.
    EXPECT_EQ(opdrachtregel(*boek_, *item_).tekst, "\"tools\\run it\" ");
    item_->stattekst1 = QStringLiteral("a b.rtf");
    item_->stattekst2 = QStringLiteral("c.rvf");
    // The last argument picks stattekst1 or stattekst2. The item still has kind 5, so these lines
    // do not need a statistics item.
    EXPECT_EQ(rvfopdrachtregel(*boek_, *item_, 1).tekst, "/opt/textloom \"" + L() + "a b.rtf\"");
    EXPECT_EQ(rvfopdrachtregel(*boek_, *item_, 2).argumenten, QStringList{L() + "c.rvf"});
}

TEST_F(LaunchLines, ABookFromTheWebPointsAtFilesBesideTheProgram)
{
    pm::test::LoopbackServer server;
    const QByteArray bytes = bytesvan(*boek_);
    server.route("/books/b.pbd", pm::test::LoopbackServer::ok(bytes));
    pm::tleesuitkomst uitkomst{};
    auto web = tstartplanning::createuiturl(server.url(QStringLiteral("/books/b.pbd")), uitkomst);
    ASSERT_EQ(uitkomst, pm::tleesuitkomst::gelezen);
    tstarter* s = tstarter::create(*web);
    s->soort = 1;
    // With the code and the window numbers off, the argument list holds just the two files.
    s->statistiekcode = -1;
    s->links = s->breedte = s->boven = s->hoogte = -1;
    s->statdata = QStringLiteral("data/x.KWS");
    s->stattekst1 = QStringLiteral("http://127.0.0.1\\texts\\a.rtf");
    const topdracht o = opdrachtregel(*web, *s);
    EXPECT_EQ(o.argumenten, (QStringList{programma_.map() + "data/x.KWS", "http://127.0.0.1/texts/a.rtf"}));
    EXPECT_EQ(o.werkmap, programma_.map());
}

// The file holds the arguments without the program, one to a line, with CR LF after the last as
// well. Names stay as stored, where the command line would put the book's folder in front.
TEST_F(LaunchLines, TheLaunchFileHoldsTheStoredNamesWithCrLf)
{
    item_->soort = 1;
    item_->statistiekcode = 6013;
    item_->statdata = QStringLiteral("games/duel.games");
    EXPECT_EQ(maakwnbestand(*item_), (QStringList{"6013", "games/duel.games", "L23", "W40", "T15", "H35"}));
    QString fout;
    const QString naam = L() + QStringLiteral("duel.wnkws");
    ASSERT_TRUE(bewaarwnbestand(naam, maakwnbestand(*item_), fout)) << fout.toStdString();
    EXPECT_EQ(leesbestand(naam), QByteArray("6013\r\ngames/duel.games\r\nL23\r\nW40\r\nT15\r\nH35\r\n"));

    struct {
        const char* wat;
        std::function<void(tstarter&)> zet;
        QStringList regels;
    } const gevallen[] = {
        {"statistics: code 0 and every file in its order",
         [](tstarter& s) {
             // The order differs from the command line: the settings come last, after the lesson.
             // Height 0 is dropped, although the command line writes H0 for this kind.
             s.soort = 1;
             s.statistiekcode = 0;
             s.statinstellingen = "i.ini";
             s.stattekst1 = "1.rtf";
             s.stattekst2 = "2.rvf";
             s.statles = "l.les";
             s.statdata = "d.KWS";
             s.hoogte = 0;
         },
         {"0", "d.KWS", "1.rtf", "2.rvf", "l.les", "i.ini", "L23", "W40", "T15"}},
        {"graphing: code 0 left out",
         [](tstarter& s) {
             s.soort = 2;
             s.grafiekcode = 0;
             s.grafiekbestand = "f.crv";
             s.grafiekinstellingen = "g.ini";
             s.links = s.breedte = s.boven = s.hoogte = -1;
         },
         {"f.crv", "g.ini"}},
        {"graphing: code 5",
         [](tstarter& s) {
             // The lines are still Unicode here; whether the names fit the file's code page is
             // decided in bewaarwnbestand.
             s.soort = 2;
             s.grafiekcode = 5;
             s.grafiektekst2 = "Кирилл 😀.rtf";
         },
         {"5", "Кирилл 😀.rtf", "L23", "W40", "T15", "H35"}},
        {"another kind: the window lines only",
         [](tstarter& s) {
             // The mind map's name does not reach the launch file, though the command line has it.
             // Height 1 is written, where 0 and -1 are not.
             s.soort = 7;
             s.mindmap = "m.brm";
             s.breedte = -1;
             s.hoogte = 1;
         },
         {"L23", "T15", "H1"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        tstarter* s = tstarter::create(*boek_);
        g.zet(*s);
        EXPECT_EQ(maakwnbestand(*s), g.regels);
    }
}

TEST_F(LaunchLines, ALaunchFileThatCannotBeWrittenLeavesTheOldOne)
{
    const QString naam = L() + QStringLiteral("old.wnkws");
    schrijfbestand(naam, "old\r\n");
    // A plain file where the path below needs a folder, so the write must fail.
    schrijfbestand(L() + QStringLiteral("file"), "x");
    QString fout;
    EXPECT_FALSE(bewaarwnbestand(L() + QStringLiteral("file/new.wnkws"), {"1"}, fout));
    EXPECT_FALSE(fout.isEmpty());
    EXPECT_EQ(leesbestand(naam), QByteArray("old\r\n"));
}

TEST_F(LaunchLines, ANameTheCodePageCannotHoldIsSaidAndNoLaunchFileIsWritten)
{
    const QString naam = L() + QStringLiteral("old.wnkws");
    schrijfbestand(naam, "old\r\n");
    item_->soort = 1;
    item_->statistiekcode = 6013;
    item_->statdata = QStringLiteral("данные.KWS");
    // The é would fit Windows-1252 but the emoji does not, so this name counts as the second one.
    item_->stattekst1 = QStringLiteral("café 😀.rtf");
    QString fout;
    EXPECT_FALSE(bewaarwnbestand(naam, maakwnbestand(*item_), fout));
    EXPECT_TRUE(fout.startsWith("2 names hold characters that a launch file cannot hold")) << fout.toStdString();
    EXPECT_TRUE(fout.contains("\"данные.KWS\"")) << "the first name, as it stands";
    EXPECT_EQ(leesbestand(naam), QByteArray("old\r\n"));
    item_->stattekst1.clear();
    EXPECT_FALSE(bewaarwnbestand(naam, maakwnbestand(*item_), fout)) << "one such name is enough";
    EXPECT_TRUE(fout.startsWith("1 name holds characters")) << fout.toStdString();
    EXPECT_EQ(leesbestand(naam), QByteArray("old\r\n"));

    item_->statdata = QStringLiteral("café.KWS");
    ASSERT_TRUE(bewaarwnbestand(naam, maakwnbestand(*item_), fout)) << fout.toStdString();
    // The é becomes the single byte E9. The full stop after it ends the hex escape; a hex digit
    // there would be read as part of it.
    EXPECT_EQ(leesbestand(naam), QByteArray("6013\r\ncaf\xE9.KWS\r\nL23\r\nW40\r\nT15\r\nH35\r\n"))
        << "what Windows-1252 holds is written in it";
}

TEST_F(LaunchLines, TheCommandRunsWithoutAShellInTheBooksFolder)
{
    // Replaces the fixture's paths by one absolute program whose received arguments ontvangen
    // gives back. The new path counts only after leespadenini has run again.
    schrijfbestand(programma_.pad(QStringLiteral("guide.INI")),
                   "[PATHBINDER]\r\nPOLL=" + QByteArray(PM_ARGDUMP) + "\r\n");
    leespadenini();
    item_->soort = 1;
    item_->statistiekcode = 6013;
    // A shell would split this at the semicolon and run touch, leaving a file y in the work
    // folder. Started directly, the name arrives as one argument.
    item_->statdata = QStringLiteral("x; touch y $(id).KWS");
    item_->stattekst1 = QStringLiteral("t.rtf");
    const topdracht o = opdrachtregel(*boek_, *item_);
    // Two blanks after the data file mark the unset settings, three after t.rtf the unset second
    // text and lesson.
    EXPECT_EQ(o.tekst, QString::fromUtf8(PM_ARGDUMP) + " 6013 \"" + L() + "x; touch y $(id).KWS\"  " + L() +
                           "t.rtf   L23 W40 T15 H35");
    const pm::StartResult r = startopdracht(o);
    ASSERT_TRUE(r.started) << r.error.toStdString();
    EXPECT_EQ(ontvangen(L()), (QStringList{"6013", L() + "x; touch y $(id).KWS", L() + "t.rtf", "L23", "W40",
                                           "T15", "H35"}));
    EXPECT_EQ(ontvangen(L()), o.argumenten);
    EXPECT_FALSE(QFile::exists(L() + "y"));
    EXPECT_FALSE(QFile::exists(programma_.pad("y")));
}

TEST(LaunchText, SmallHelpers)
{
    // Blanks at the ends are cut first, and quotes go on only if one is left inside; blanks alone
    // give an empty string without quotes.
    EXPECT_EQ(quoteer("  a b "), "\"a b\"");
    EXPECT_EQ(quoteer(" ab "), "ab");
    EXPECT_EQ(quoteer("   "), "");
    EXPECT_TRUE(iswebadres("HTTPS://x"));
    EXPECT_TRUE(iswebadres("http://x"));
    // Capitals do not matter but the slashes do: an address with backslashes after the colon does
    // not count as one until they are turned.
    EXPECT_FALSE(iswebadres("http:\\\\x"));
    EXPECT_FALSE(iswebadres("ftp://x"));
    EXPECT_EQ(naarschuine("a\\b\\c"), "a/b/c");
    // Gives the part after the last separator of either kind, or the whole text if there is none.
    EXPECT_EQ(urlbestandsnaam("http://h/books/b.pbd"), "b.pbd");
    EXPECT_EQ(urlbestandsnaam("C:\\a\\c.pbd"), "c.pbd");
    EXPECT_EQ(urlbestandsnaam("a/b\\c.pbd"), "c.pbd");
    EXPECT_EQ(urlbestandsnaam("plain"), "plain");
}

} // namespace
