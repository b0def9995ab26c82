// The memory game's model: the word list, the drawing of a game, the players from the names
// list, the results grid and its editing rule, the data set of each mode, the t-test's numbers,
// the places of all words, and the names file in both encodings.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

#include "core/regelbestand.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "experiments/geheugen.h"
#include "platform/random.h"
#include "testsupport.h"

using namespace pm;

namespace {

// A game of K words played in the model's mode, its good counts entered in turn.
void play(tgeheugen& m, std::int32_t K, std::initializer_list<int> good = {}, long double time = 1)
{
    // The fixed seed makes the drawn words repeatable.
    RandomGenerator r(7);
    m.nieuwspel(time, K, r);
    // tik returns true once the last word has had its turn; until then the results cannot be
    // filled in.
    while (!m.tik()) {
    }
    m.toonstand = -1;
    int row = 0;
    for (int g : good) {
        // In individual mode a row is a game, so the count goes to the newest, last row. In the
        // other modes a row is a player, and the counts go down the rows.
        const int rij = m.modus == tgeheugenmodus::individueel ? m.gridrijen() - 1 : row++;
        // Column 1 is the good count of the newest game. A refused entry fails here, so K must not
        // be smaller than the counts given.
        EXPECT_TRUE(m.zetcel(rij, 1, QString::number(g)));
    }
}

QString text(const tsetup& set, int variable, int row)
{
    QString t;
    bool numeric = false, fixed = false;
    // Gives the cell as the data set displays it; the two flags are required by the call but not
    // used.
    set.geeftekst(&set.variabelen()[variable], set.personen()[row], t, numeric, fixed);
    return t;
}

QStringList names(const std::vector<tresultaat>& players)
{
    QStringList n;
    for (const tresultaat& p : players)
        n << p.naam;
    return n;
}

} // namespace

TEST(MemoryGame, WordListHoldsDifferentWordsOfTwoToElevenLetters)
{
    const auto& list = woordenlijst();
    QSet<QString> seen;
    const QRegularExpression word(QStringLiteral("^[a-z]{2,11}$"));
    for (const char* w : list) {
        EXPECT_TRUE(word.match(QString::fromLatin1(w)).hasMatch()) << w;
        // Looked up before the insert below, otherwise each word would find itself.
        EXPECT_FALSE(seen.contains(QString::fromLatin1(w))) << "twice: " << w;
        seen.insert(QString::fromLatin1(w));
    }
    EXPECT_EQ(seen.size(), 1001);
    EXPECT_STREQ(list[0], "about");
    EXPECT_STREQ(list[2], "across");
    EXPECT_STREQ(list[998], "young");
    EXPECT_STREQ(list[1000], "zero");
    // Strictly ascending, which a repeated word would break as well.
    for (std::size_t i = 1; i < list.size(); ++i)
        EXPECT_LT(std::strcmp(list[i - 1], list[i]), 0) << list[i];
}

TEST(MemoryGame, AGameDrawsDifferentWordsAndShowsEachOnce)
{
    tgeheugen m;
    RandomGenerator r(11);
    for (int game = 0; game < 50; ++game) {
        // Drawing 1000 of the 1001 words leaves a single one out, so drawing with repeats would
        // hardly ever pass.
        m.nieuwspel(0.2L, 1000, r);
        EXPECT_EQ(QSet<std::int32_t>(m.gekozen.begin(), m.gekozen.end()).size(), 1000);
    }
    m.nieuwspel(0.2L, 5, r);
    EXPECT_EQ(m.toonstand, 0) << "the first word shows at once";
    EXPECT_FALSE(m.invoer);
    // Starts at 1 because the tick that ends the loop is not counted inside it: four return false
    // and the fifth returns true.
    int ticks = 1;
    while (!m.tik())
        ++ticks;
    EXPECT_EQ(ticks, 5) << "five words take five ticks";
    EXPECT_EQ(m.toonstand, -2);
    EXPECT_TRUE(m.invoer);
    // The fifty games of the loop and the one after it.
    EXPECT_EQ(m.individueel.goed.size(), 51u) << "one entry a game";
}

TEST(MemoryGame, PlayersFromTheNamesList)
{
    tgeheugen m;
    m.modus = tgeheugenmodus::klas;
    // Blanks around a name are removed and an empty line is no player.
    EXPECT_EQ(m.leesspelers({QStringLiteral(" Bob "), QString(), QStringLiteral("Eve  ")}), 2);
    EXPECT_EQ(names(m.spelers), QStringList({"Bob", "Eve"}));
    play(m, 15, {4, 5});
    // The same number of names renames the records and keeps their results.
    m.leesspelers({QStringLiteral("Ann"), QStringLiteral("Eve")});
    EXPECT_EQ(names(m.spelers), QStringList({"Ann", "Eve"}));
    // Ann takes over Bob's record, so the 4 that Bob scored is now hers. Records are matched by
    // position, not by name.
    EXPECT_EQ(m.spelers[0].goed, std::vector<std::int32_t>{4});
    // Another number makes new records, still one entry per game.
    m.leesspelers({QStringLiteral("Ann")});
    ASSERT_EQ(m.spelers.size(), 1u);
    // The new record starts with 0 for the game already played, so its entries stay in step with
    // the list of games.
    EXPECT_EQ(m.spelers[0].goed, std::vector<std::int32_t>{0});
}

TEST(MemoryGame, ClassGridAfterThreeGamesTakesOnlyTheNewestColumn)
{
    tgeheugen m;
    m.modus = tgeheugenmodus::klas;
    m.leesspelers({QStringLiteral("Ann"), QStringLiteral("Bob")});
    EXPECT_EQ(m.gridkop(1), "Good");
    // Before the first game there is already one result column, holding dots in place of a number.
    EXPECT_EQ(m.gridcel(0, 1), "..");
    play(m, 10, {3});
    play(m, 12, {5});
    // The third game gets no counts, so its column is still open for the entries below.
    play(m, 15);
    ASSERT_EQ(m.gridkolommen(), 4);
    EXPECT_EQ(m.gridkop(0), "Name");
    // The newest game comes first, so column 1 is game 3 and column 3 is game 1.
    EXPECT_EQ(m.gridkop(1), "Good 3");
    EXPECT_EQ(m.gridkop(2), "Good 2");
    EXPECT_EQ(m.gridkop(3), "Good 1");
    EXPECT_EQ(m.gridcel(0, 0), "Ann");
    EXPECT_EQ(m.gridcel(0, 3), "3");
    EXPECT_EQ(m.gridcel(0, 2), "5");
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(m.bewerkbaar(1, k), k == 1) << "column " << k;
    EXPECT_FALSE(m.bewerkbaar(2, 1)) << "no third player";

    // stored is the value after the attempt. A refused text must leave what an earlier row stored,
    // so the order of the rows matters.
    struct Entry {
        const char* what;
        const char* typed;
        bool taken;
        int stored;
    };
    const Entry entries[] = {{"the whole range's top", "15", true, 15}, {"above it", "16", false, 15},
                             {"negative", "-1", false, 15},            {"a fraction", "3.5", false, 15},
                             {"a word", "abc", false, 15},             {"nothing", "", false, 15},
                             {"blanks around", " 7 ", true, 7},        {"zero", "0", true, 0}};
    for (const Entry& e : entries) {
        EXPECT_EQ(m.zetcel(1, 1, QString::fromLatin1(e.typed)), e.taken) << e.what;
        // Records keep the games oldest first, so column 1 of the grid is index 2 here.
        EXPECT_EQ(m.spelers[1].goed[2], e.stored) << e.what;
    }
    // The limit is the number of words in the newest game, not the 10 or 12 of the earlier ones.
    EXPECT_EQ(m.invoermaximum(1, 1), 15);
    EXPECT_FALSE(m.zetcel(1, 2, QStringLiteral("1"))) << "an older game is closed";

    // No tik follows, so the game stays in its showing phase.
    m.nieuwspel(1, 5, programRandom());
    EXPECT_FALSE(m.bewerkbaar(0, 1)) << "not while the words are shown";
}

TEST(MemoryGame, IndividualGridTakesTheLastRowsGoodAndFalse)
{
    tgeheugen m;
    // An empty grid still has one row, although there is nothing to edit in it.
    EXPECT_EQ(m.gridrijen(), 1);
    EXPECT_FALSE(m.bewerkbaar(0, 1)) << "no game yet";
    play(m, 10, {6}, 0.5L);
    play(m, 20, {9});
    EXPECT_EQ(m.gridrijen(), 2);
    EXPECT_EQ(m.gridcel(0, 0), "1");
    EXPECT_EQ(m.gridcel(0, 1), "6");
    EXPECT_EQ(m.gridcel(0, 3), "10");
    EXPECT_EQ(m.gridcel(0, 4), "0.50");
    for (int k = 0; k < 5; ++k) {
        EXPECT_FALSE(m.bewerkbaar(0, k));
        // Only the newest game is open, and in it only Good and False; the number, the word count
        // and the time are fixed by the game.
        EXPECT_EQ(m.bewerkbaar(1, k), k == 1 || k == 2);
    }
    // False has the 20 words as its own limit and is not added to Good: 9 and 20 together are
    // accepted.
    EXPECT_TRUE(m.zetcel(1, 2, QStringLiteral("20")));
    EXPECT_FALSE(m.zetcel(1, 2, QStringLiteral("21")));
    EXPECT_EQ(m.individueel.fout[1], 20);
}

TEST(MemoryGame, DataSetOfEachMode)
{
    tgeheugen alone;
    play(alone, 10, {6}, 0.5L);
    play(alone, 12, {8});
    auto a = alone.vertaalexperiment();
    QStringList vars;
    for (const tvariabele& v : a->variabelen())
        vars << v.naam;
    EXPECT_EQ(vars, QStringList({"Good", "False", "Number of words", "Time", "No exp."}));
    ASSERT_EQ(a->personen().Count(), 2);
    // One row for each game; text takes the variable first and then the row.
    EXPECT_EQ(text(*a, 0, 1), "8");
    EXPECT_EQ(text(*a, 3, 0), "0.50");
    EXPECT_EQ(text(*a, 4, 1), "2");

    tgeheugen klas;
    klas.modus = tgeheugenmodus::klas;
    klas.leesspelers({QStringLiteral("Ann"), QStringLiteral("Bob")});
    // Ann scores 3 and then 5, Bob 4 and then 6.
    play(klas, 10, {3, 4});
    play(klas, 10, {5, 6});
    auto k = klas.vertaalexperiment();
    ASSERT_EQ(k->variabelen().Count(), 5);
    EXPECT_EQ(k->variabelen()[0].naam, "Name");
    EXPECT_EQ(k->variabelen()[0].soort, soortLabel);
    // Two players times two games. Rows 0 and 1 are Ann's, 2 and 3 are Bob's.
    ASSERT_EQ(k->personen().Count(), 4);
    // Players in order, games in order within a player.
    EXPECT_EQ(text(*k, 0, 2), "Bob");
    EXPECT_EQ(text(*k, 1, 1), "5");
    EXPECT_EQ(text(*k, 4, 3), "2");

    tgeheugen anon;
    anon.modus = tgeheugenmodus::anoniem;
    anon.herstart(12);
    play(anon, 10);
    play(anon, 10);
    auto n = anon.vertaalexperiment();
    // Twelve players times two games. There is no name variable in this mode, so Good comes first.
    EXPECT_EQ(n->personen().Count(), 24);
    EXPECT_EQ(n->variabelen()[0].naam, "Good");
    EXPECT_EQ(anon.gridkop(0), "No.");
    EXPECT_EQ(anon.gridcel(11, 0), "12");
}

TEST(MemoryGame, AnonymousPlayersFollowTheirCount)
{
    tgeheugen m;
    m.modus = tgeheugenmodus::anoniem;
    m.herstart(3);
    play(m, 10, {1, 2, 3});
    // Changing the number keeps the results of the players who stay.
    m.zetanoniemen(5);
    ASSERT_EQ(m.spelers.size(), 5u);
    EXPECT_EQ(m.spelers[4].goed, std::vector<std::int32_t>{0}) << "a new player has an entry for the game";
    m.zetanoniemen(2);
    EXPECT_EQ(m.gridrijen(), 2);
    // Players are removed from the end, so the second one still has the 2 entered above.
    EXPECT_EQ(m.spelers[1].goed, std::vector<std::int32_t>{2});
    // herstart, unlike zetanoniemen, also forgets the games played.
    m.herstart(30);
    EXPECT_EQ(m.spelers.size(), 30u);
    EXPECT_TRUE(m.klasspellen.empty());
}

// The page takes the standard deviation as the sample's s of t = (mean - 7) / (s / sqrt(n)).
TEST(MemoryGame, TTestIsHandedTheSampleStandardDeviationNotTheOneWithDivisorN)
{
    tgeheugen m;
    // Five games in all give 5 to 9: mean 7 and squared deviations 4 + 1 + 0 + 1 + 4 = 10. Divided
    // by n - 1 = 4 the root is 1.5811; divided by 5 it would be 1.41421.
    for (int g : {5, 6, 7, 8})
        play(m, 15, {g});
    EXPECT_FALSE(m.ttoets()) << "four results are not enough";
    play(m, 15, {9});
    const auto t = m.ttoets();
    // The result is optional and must be present before it is read below.
    ASSERT_TRUE(t);
    EXPECT_EQ(t->n, 5);
    EXPECT_DOUBLE_EQ(static_cast<double>(t->gemiddelde), 7.0);
    EXPECT_NEAR(static_cast<double>(t->sd), 1.5811388300841898, 1e-12) << "not 1.41421";
}

TEST(MemoryGame, AllWordsFillColumnsNoWiderThanTheWidestWord)
{
    // 100 words in lines of 20 need 5 columns, and the widest word plus 30 gives 110 pixels for
    // each. 1000 words need 50 columns, for which only 790 / 51 = 15 whole pixels are left.
    struct Row {
        const char* what;
        std::int32_t K;
        int secondColumnX;
    };
    // Words of at most 80 pixels, 20 lines of 20 pixels in a display 800 wide.
    const Row rows[] = {{"room to spare: the widest word + 30 apart", 100, 10 + 110},
                        {"crowded: the width shared out", 1000, 10 + 790 / 51}};
    for (const Row& r : rows) {
        const std::vector<QPoint> p = geheugenwoordplaatsen(800, 400, 20, r.K, 80);
        ASSERT_EQ(p.size(), static_cast<std::size_t>(r.K)) << r.what;
        EXPECT_EQ(p[0], QPoint(10, 0)) << r.what;
        // The twentieth word is on the last line, 19 * 20 = 380; the next one starts a new column.
        EXPECT_EQ(p[19], QPoint(10, 380)) << r.what;
        EXPECT_EQ(p[20], QPoint(r.secondColumnX, 0)) << r.what;
    }
    EXPECT_EQ(geheugenwoordplaatsen(800, 400, 20, 15, 80)[14], QPoint(10, 280)) << "a few words: one column";
    // A height of 3 holds no whole line of 20, yet every word must still get a place.
    EXPECT_EQ(geheugenwoordplaatsen(800, 3, 20, 5, 80).size(), 5u) << "a display lower than a line";
}

TEST(MemoryGame, NamesFileInEitherEncodingAndSavedBack)
{
    // A lone e9 byte before a line end is not valid UTF-8, so the text is read as Windows-1252.
    // The closing line break yields an empty last entry.
    EXPECT_EQ(leesnamenbestand(QByteArray("Jos\xe9\r\nAnn\r\n")), QStringList({"José", "Ann", ""})) << "Windows-1252";
    EXPECT_EQ(leesnamenbestand(QByteArray("Jos\xc3\xa9\nZo\xc3\xab")), QStringList({"José", "Zoë"})) << "UTF-8";
    // The literal is split because the A of Ann is a hexadecimal digit and would otherwise be read
    // as part of the escape before it.
    EXPECT_EQ(leesnamenbestand(QByteArray("\xef\xbb\xbf" "Ann")), QStringList({"Ann"})) << "byte-order mark";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("names.txt"));
    // The Ł does not exist in Windows-1252, so these names come back only if the file really is
    // UTF-8.
    const QStringList written = {"José", "Zoë", "Łukasz"};
    QString error;
    ASSERT_EQ(schrijfregelsutf8(file, written, error), tregelschrijven::gelukt) << error.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList back = leesnamenbestand(f.readAll());
    // The writer ends the last line too, which shows up as one empty entry; taking it off leaves
    // the names as written.
    EXPECT_EQ(back.takeLast(), "");
    EXPECT_EQ(back, written);
}
