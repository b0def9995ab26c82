/*
 * Checks text output on its two ways out, the printed page and the file. The layout tests hand
 * paginaopmaak lines, made-up measures and a header, and compare the coordinates that come back.
 * The file tests go through the globals uitvoerbestandsnaam and uitvoerbestand: the name is set,
 * openuitvoerbestand opens it, and schrijfuitvoer appends a piece, closing the file when its
 * second argument is true.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/vars.h"
#include "output/tekstuitvoer.h"
#include "testsupport.h"

using namespace pm;

namespace {

// 100 pixels per inch both ways: line gap 10, tab stops every 50; "X" 20 high, so lines are 30
// apart; every character 10 wide.
tpaginamaten maten(int paginahoogte = 1000)
{
    return paginamaten(100, 100, 20, paginahoogte, [](const QString& t) { return 10 * int(t.size()); });
}

// A placed text with the index of its page, so that a whole layout can be compared as one flat
// list.
struct Stuk {
    int pagina, x, y;
    QString tekst;
    bool operator==(const Stuk&) const = default;
};

// GoogleTest finds this through the namespace of Stuk and prints pieces with it when a comparison
// fails.
void PrintTo(const Stuk& s, std::ostream* os)
{
    *os << "{page " << s.pagina << ", " << s.x << ", " << s.y << ", \"" << s.tekst.toStdString() << "\"}";
}

// Lays out the lines and flattens the pages into one list, page after page. The header is dropped
// by its text, so a test line must not itself be KOP.
std::vector<Stuk> opmaak(const QStringList& regels, int paginahoogte = 1000)
{
    std::vector<Stuk> uit;
    const auto paginas = paginaopmaak(regels, maten(paginahoogte), "KOP");
    for (std::size_t p = 0; p < paginas.size(); ++p)
        for (const tgedrukttekst& t : paginas[p])
            if (t.tekst != "KOP")
                uit.push_back({int(p), t.x, t.y, t.tekst});
    return uit;
}

TEST(TekstOpmaak, MeasuresFromTheResolution)
{
    const tpaginamaten m = maten();
    EXPECT_EQ(m.regelafstand, 10);
    EXPECT_EQ(m.tabbreedte, 50);
    EXPECT_EQ(m.regelhoogte, 30);
}

TEST(TekstOpmaak, PiecesOfOneLine)
{
    struct Geval {
        const char* wat;
        QString regel;
        std::vector<Stuk> stukken;
    };
    const QString lang(300, QChar('z'));
    // Text starts at x 10 and a tab goes to the first multiple of 50 beyond its end. So abcd ends
    // at 10 + 40 = 50, exactly on a stop, and X goes to 100; abcdefghij ends at 110 and X goes to
    // 150.
    const Geval gevallen[] = {
        {"text before a tab stop", "short\tsecond", {{0, 10, 60, "short"}, {0, 100, 60, "second"}}},
        {"first text past a stop", "abcdefghij\tX", {{0, 10, 60, "abcdefghij"}, {0, 150, 60, "X"}}},
        {"ending on a stop moves to the next", "abcd\tX", {{0, 10, 60, "abcd"}, {0, 100, 60, "X"}}},
        {"two tabs", "a\t\tb", {{0, 10, 60, "a"}, {0, 100, 60, "b"}}},
        {"carriage returns give printed lines", "a\rb\rc", {{0, 10, 60, "a"}, {0, 10, 90, "b"}, {0, 10, 120, "c"}}},
        {"at most 255 characters after a tab", "x\t" + lang, {{0, 10, 60, "x"}, {0, 50, 60, lang.left(255)}}},
        {"at most 255 characters after a return", "x\r" + lang, {{0, 10, 60, "x"}, {0, 10, 90, lang.left(255)}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        EXPECT_EQ(opmaak({g.regel}), g.stukken);
    }
}

TEST(TekstOpmaak, ANewPageWhenTwoLinesNoLongerFit)
{
    // Page 200 high: lines at 60, 90, 120; at 150 two lines (60) no longer fit.
    EXPECT_EQ(opmaak({"1", "2", "3", "4"}, 200),
              (std::vector<Stuk>{{0, 10, 60, "1"}, {0, 10, 90, "2"}, {0, 10, 120, "3"}, {1, 10, 60, "4"}}));
    // The test is made once per line: its printed lines may run below the page end.
    EXPECT_EQ(opmaak({"1", "2", "3\r4\r5"}, 200),
              (std::vector<Stuk>{{0, 10, 60, "1"}, {0, 10, 90, "2"}, {0, 10, 120, "3"}, {0, 10, 150, "4"},
                                 {0, 10, 180, "5"}}));
}

TEST(TekstOpmaak, TheHeaderStandsOnEveryPage)
{
    // A page of 200 holds three lines, so seven lines fill pages of 3, 3 and 1.
    QStringList regels;
    for (int i = 0; i < 7; ++i)
        regels << QString::number(i);
    const auto paginas = paginaopmaak(regels, maten(200), "KOP");
    ASSERT_EQ(paginas.size(), 3u);
    for (const tpagina& p : paginas) {
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p.front().tekst, "KOP");
        EXPECT_EQ(p.front().x, 10);
        EXPECT_EQ(p.front().y, 30);
    }
    const auto leeg = paginaopmaak({}, maten(200), "KOP");
    ASSERT_EQ(leeg.size(), 1u) << "nothing to print still gives a page with its header";
    EXPECT_EQ(leeg[0].size(), 1u);
}

TEST(TekstOpmaak, HeaderNamesTheUser)
{
    const QString oud = gebruikersnaam;
    gebruikersnaam = "Mrs Jansen";
    EXPECT_TRUE(paginakop().startsWith(" Output from Quorvel Mrs Jansen    "));
    // The name is a global that other tests share. EXPECT above, unlike ASSERT, lets this line run
    // after a failure too.
    gebruikersnaam = oud;
}

// Gives a test a folder of its own and clears the global output file and its name afterwards. The
// destructor body runs before tmp is destroyed, so the file is let go before its folder is
// removed.
struct Uitvoerbestand {
    QTemporaryDir tmp;
    ~Uitvoerbestand()
    {
        uitvoerbestand.reset();
        uitvoerbestandsnaam.clear();
    }
    QByteArray inhoud(const QString& naam) const
    {
        QFile f(tmp.filePath(naam));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
};

const QStringList regels = {QString::fromUtf8("\u00e9\u00e9n\tx"), QString::fromUtf8("\u20ac ok"),
                            QString::fromUtf8("\u0101")};
// The bytes in Windows-1252, with an empty line before and after the piece. The euro sign is byte
// 80 hex; the letter of the last line is not in the code page and becomes a question mark.
const QByteArray geschreven = "\r\n\xe9\xe9n\tx\r\n\x80 ok\r\n?\r\n\r\n";

TEST(TekstBestand, AppendsToAnExistingFileAndCreatesANewOne)
{
    Uitvoerbestand u;
    {
        QFile f(u.tmp.filePath("old.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("before\r\n");
    }
    uitvoerbestandsnaam = u.tmp.filePath("old.txt");
    ASSERT_TRUE(openuitvoerbestand(uitvoerbestandsnaam));
    ASSERT_TRUE(schrijfuitvoer(regels, true));
    EXPECT_EQ(u.inhoud("old.txt"), "before\r\n" + geschreven);

    uitvoerbestandsnaam = u.tmp.filePath("new.txt");
    ASSERT_TRUE(openuitvoerbestand(uitvoerbestandsnaam));
    // An empty piece still writes its two line ends, which therefore stand before geschreven in
    // the comparison below.
    ASSERT_TRUE(schrijfuitvoer({}, false));
    EXPECT_TRUE(uitvoerbestand->isOpen()) << "kept open for the next piece";
    ASSERT_TRUE(schrijfuitvoer(regels, true));
    EXPECT_FALSE(uitvoerbestand->isOpen());
    EXPECT_EQ(u.inhoud("new.txt"), "\r\n\r\n" + geschreven);
}

// The window closed on the name of a file an earlier output had closed: the output goes on at
// the end of that file.
TEST(TekstBestand, AClosedFileIsReopenedForAppending)
{
    Uitvoerbestand u;
    uitvoerbestandsnaam = u.tmp.filePath("a.txt");
    ASSERT_TRUE(openuitvoerbestand(uitvoerbestandsnaam));
    ASSERT_TRUE(schrijfuitvoer({"one"}, true));
    ASSERT_TRUE(schrijfuitvoer({"two"}, true));
    EXPECT_EQ(u.inhoud("a.txt"), "\r\none\r\n\r\n\r\ntwo\r\n\r\n");
}

TEST(TekstBestand, FailuresAreToldNotThrown)
{
    Uitvoerbestand u;
    test::ScriptedDialogs meldingen;
    uitvoerbestandsnaam = u.tmp.filePath("no/such/folder/x.txt");
    EXPECT_FALSE(openuitvoerbestand(uitvoerbestandsnaam));
    ASSERT_EQ(meldingen.shown().size(), 1u);
    EXPECT_TRUE(meldingen.lastText().contains("x.txt"));
    // Writing to the file that could not be opened fails as well and gives a second message.
    EXPECT_FALSE(schrijfuitvoer({"a"}, true));
    EXPECT_EQ(meldingen.shown().size(), 2u);

    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full to fail a write";
    // On Linux this device can be opened but has no room for what is written, so here the failure
    // comes from schrijfuitvoer and not from opening.
    uitvoerbestandsnaam = "/dev/full";
    ASSERT_TRUE(openuitvoerbestand(uitvoerbestandsnaam));
    EXPECT_FALSE(schrijfuitvoer({"a"}, true));
    ASSERT_EQ(meldingen.shown().size(), 3u);
    EXPECT_TRUE(meldingen.lastText().contains("/dev/full"));
}

} // namespace
