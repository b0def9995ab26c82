// The .efg exchange: files built here read into games, the faults that stop the reading at a
// named line, the size limit, line ends, the lines written for named games and what the writer
// refuses, and round trips.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "benoemdespellen.h"
#include "core/vars.h"
#include "efgfixture.h"
#include "decisions/efgbestand.h"
#include "testsupport.h"

namespace pm {
namespace {

using test::knoop;
using test::Spel;

// The raw string lets the quotes of the format stand as they are. The R inside the text is part of
// the header, not of the C++ literal.
const QString kop = QStringLiteral(R"(EFG 2 R "" { "Player 1" "Player 2" })");

// Faults in the lines come out as a tefgfout exception, so a test that expects a game fails by
// itself when the reading stops.
std::unique_ptr<tgamesboom> gelezen(const QStringList& regels) { return tgamesboom::uitefg(regels, nullptr); }

// Starts from an empty list, so the result holds nothing but what the game wrote and can be
// compared as a whole.
QStringList geschreven(const tgamesboom& g)
{
    QStringList r;
    g.naarefg(r);
    return r;
}

// A two-player game of simultaneous moves, as the package writes one (a comment line after the
// header, set names, outcome names and numbers).
const QStringList gelijktijdig = {
    QStringLiteral(R"(EFG 2 R "Simultaneous" { "Row" "Column" })"),
    QStringLiteral(R"("")"),
    QString(),
    QStringLiteral(R"(p "root" 1 1 "R" { "U" "D" } 0)"),
    QStringLiteral(R"(p "" 2 1 "C" { "L" "R" } 0)"),
    QStringLiteral(R"(t "" 1 "Outcome 1" { 10.000000 2.500 })"),
    QStringLiteral(R"(t "" 2 "Outcome 2" { 100 -0.50 })"),
    QStringLiteral(R"(   p "" 2 1 "C" { "L" "R" } 0   )"),
    QStringLiteral(R"(t "" 3 "" { 0 0 })"),
    QStringLiteral(R"(t "" 4 "" { 1 1 })"),
};

// The path gives branch names from the root, and speler counts with Chance at 0, so the players of
// the header are 1 and 2. The at() throws when the node has no payoffs instead of reading past the
// end.
long double uitbetaling(tgamesboom& g, std::initializer_list<const char*> pad, int speler)
{
    return knoop(g, pad).uitbetalingen.at(static_cast<std::size_t>(speler)).waarde;
}

TEST(EfgRead, ASimultaneousGameWithItsInformationSetAndPayoffWords)
{
    auto g = gelezen(gelijktijdig);
    // Chance is added in front of the two players of the header. An index into spelers is
    // therefore the player number used in the lines.
    ASSERT_EQ(g->spelers.size(), 3u);
    EXPECT_EQ(g->spelers[0]->naam, QStringLiteral("Chance"));
    EXPECT_EQ(g->spelers[1]->naam, QStringLiteral("Row"));
    EXPECT_EQ(g->spelers[2]->naam, QStringLiteral("Column"));
    // Colours are handed out to the players after Chance, so player 1 takes the first entry of
    // kleuren and player 2 the second.
    EXPECT_EQ(g->spelers[1]->kleur, static_cast<std::int32_t>(kleuren[0]));
    EXPECT_EQ(g->spelers[2]->kleur, static_cast<std::int32_t>(kleuren[1]));

    tgamestak& w = *g->wortel;
    EXPECT_EQ(w.knoopnaam, QStringLiteral("root"));
    EXPECT_EQ(w.setnaam, QStringLiteral("R"));
    EXPECT_EQ(w.speler, g->spelers[1].get());
    ASSERT_EQ(w.kinderen.size(), 2u);
    tgamestak& u = knoop(*g, {"U"});
    tgamestak& d = knoop(*g, {"D"});
    // Both nodes must point to their own game, their parent and their player. These are plain
    // pointers compared by identity, not by name.
    for (tgamestak* t : {&u, &d}) {
        EXPECT_EQ(t->speler, g->spelers[2].get());
        EXPECT_EQ(t->ouder, &w);
        EXPECT_EQ(t->spel, g.get());
    }
    // Both lines name player 2 with set 1, which links the nodes to each other. The root also has
    // set number 1, but of player 1, and so has no links.
    EXPECT_EQ(u.infosetlinks, std::vector<tgamestak*>{&d});
    EXPECT_EQ(d.infosetlinks, std::vector<tgamestak*>{&u});
    EXPECT_TRUE(w.infosetlinks.empty());

    // Trailing zeros go only after a point.
    EXPECT_EQ(uitbetaling(*g, {"U", "L"}, 1), 10);
    EXPECT_EQ(uitbetaling(*g, {"U", "L"}, 2), 2.5L);
    // Stripping zeros from a word without a point would turn 100 into 1.
    EXPECT_EQ(uitbetaling(*g, {"U", "R"}, 1), 100);
    EXPECT_EQ(uitbetaling(*g, {"U", "R"}, 2), -0.5L);
    EXPECT_EQ(knoop(*g, {"U", "L"}).uitbetalingen[1].toontekst, QStringLiteral("10"));
    EXPECT_TRUE(knoop(*g, {"U", "L"}).uitbetalingen[1].exact);
    EXPECT_EQ(knoop(*g, {"U", "L"}).uitbetalingen[2].toontekst, QStringLiteral("2.5"));
    EXPECT_EQ(knoop(*g, {"U", "R"}).uitbetalingen[2].toontekst, QStringLiteral("-0.5"));
    // An exponent keeps its zeros; a word of zeros after a point alone is still zero.
    auto e = gelezen({kop, QStringLiteral(R"(t "" 1 "" { 1.5E-10 .0 })")});
    EXPECT_EQ(e->wortel->uitbetalingen[1].waarde, 1.5E-10L);
    EXPECT_EQ(e->wortel->uitbetalingen[2].waarde, 0);
    // If the zeros of ".0" were stripped together with the point nothing would be left to read, so
    // the validity is checked as well as the value.
    EXPECT_TRUE(e->wortel->uitbetalingen[2].geldig);
    // On a final node the outcome name from the line is kept in the same field that holds the set
    // name elsewhere.
    EXPECT_EQ(knoop(*g, {"U", "L"}).setnaam, QStringLiteral("Outcome 1"));
    // Chance's entry comes first and is empty.
    EXPECT_TRUE(knoop(*g, {"D", "R"}).uitbetalingen[0].toontekst.isEmpty());
    EXPECT_EQ(uitbetaling(*g, {"D", "R"}, 2), 1);
    // Final nodes have no player.
    EXPECT_EQ(knoop(*g, {"D", "R"}).speler, nullptr);
}

TEST(EfgRead, AChanceLineWithExactProbabilities)
{
    // A chance line has no player number: the word after the label is the set number, and every
    // branch name is followed by its probability.
    auto g = gelezen({kop, QStringLiteral(R"(c "" 1 "" { "H" 1/2 "T" 1/2 } 0)"), QStringLiteral(R"(t "" 1 "" { 1 -1 })"),
                      QStringLiteral(R"(t "" 2 "" { -1 1 })")});
    tgamestak& w = *g->wortel;
    EXPECT_EQ(w.speler, g->spelers[0].get());
    ASSERT_EQ(w.kinderen.size(), 2u);
    for (const char* tak : {"H", "T"}) {
        // The probability is stored on the branch's own node and not on the chance node above it.
        // It stays the fraction 1/2, not just the value 0.5.
        const tbreuk& k = knoop(*g, {tak}).kans;
        EXPECT_TRUE(k.exact && k.geldig) << tak;
        EXPECT_EQ(k.teller, 1);
        EXPECT_EQ(k.noemer, 2);
        EXPECT_EQ(k.waarde, 0.5L);
    }
    // The check adds up the branches, 1/2 + 1/2 = 1, after which the chance node itself counts as
    // valid.
    g->kanscontrole();
    EXPECT_TRUE(w.kans.geldig);
}

TEST(EfgRead, ThreeNodesOfOneSetAreLinkedToTheFirstOnce)
{
    const QStringList regels = {kop,
                                QStringLiteral(R"(p "" 1 1 "" { "a" "b" "c" } 0)"),
                                QStringLiteral(R"(p "" 2 7 "" { "x" "y" } 0)"),
                                QStringLiteral(R"(t "" 1 "" { 1 1 })"),
                                QStringLiteral(R"(t "" 2 "" { 2 2 })"),
                                QStringLiteral(R"(p "" 2 7 "" { "x" "y" } 0)"),
                                QStringLiteral(R"(t "" 3 "" { 3 3 })"),
                                QStringLiteral(R"(t "" 4 "" { 4 4 })"),
                                QStringLiteral(R"(p "" 2 7 "" { "x" "y" } 0)"),
                                QStringLiteral(R"(t "" 5 "" { 5 5 })"),
                                QStringLiteral(R"(t "" 6 "" { 6 6 })")};
    // The subtrees follow their node directly, so the three nodes of set 7 are far apart in the
    // file. They are joined by player and number, not by being neighbours.
    auto g = gelezen(regels);
    tgamestak& a = knoop(*g, {"a"});
    tgamestak& b = knoop(*g, {"b"});
    tgamestak& c = knoop(*g, {"c"});
    // The links form a star: the first node knows both others, and the others know only the first.
    // Code that walks a set from a later node has to go through the first one.
    EXPECT_EQ(a.infosetlinks, (std::vector<tgamestak*>{&b, &c}));
    EXPECT_EQ(b.infosetlinks, std::vector<tgamestak*>{&a});
    EXPECT_EQ(c.infosetlinks, std::vector<tgamestak*>{&a});
    g->strategieenmaken();
    // The three nodes count as a single set with index 0, so player 2 has 2 strategies, x or y.
    // Three separate sets would give 2 * 2 * 2 = 8.
    EXPECT_EQ(g->spelers[2]->laatsteinfoset, 0);
    EXPECT_EQ(g->spelers[2]->strategieaantal, 2);
}

TEST(EfgRead, ANumberAloneDoesNotJoinNodesOfDifferentPlayersOrFinalNodes)
{
    // The number 5 is used four times: for a set of player 2, a set of player 3 and two outcomes.
    // None of these may be linked with another.
    auto g = gelezen({QStringLiteral(R"(EFG 2 R "" { "A" "B" "C" })"), QStringLiteral(R"(p "" 1 1 "" { "l" "r" } 0)"),
                      QStringLiteral(R"(p "" 2 5 "" { "x" } 0)"), QStringLiteral(R"(t "" 5 "" { 1 1 1 })"),
                      QStringLiteral(R"(p "" 3 5 "" { "x" } 0)"), QStringLiteral(R"(t "" 5 "" { 2 2 2 })")});
    ASSERT_EQ(g->spelers.size(), 4u);
    EXPECT_EQ(g->spelers[3]->kleur, static_cast<std::int32_t>(kleuren[2]));
    EXPECT_TRUE(knoop(*g, {"l"}).infosetlinks.empty());
    EXPECT_TRUE(knoop(*g, {"r"}).infosetlinks.empty());
    EXPECT_TRUE(knoop(*g, {"l", "x"}).infosetlinks.empty());
    // The outcome number of a final node is not kept.
    EXPECT_EQ(knoop(*g, {"l", "x"}).infosetnummer, -1);

    // Nodes of one player with different numbers stay apart.
    auto h = gelezen({kop, QStringLiteral(R"(p "" 1 1 "" { "l" "r" } 0)"), QStringLiteral(R"(p "" 2 1 "" { "x" } 0)"),
                      QStringLiteral(R"(t "" 1 "" { 1 1 })"), QStringLiteral(R"(p "" 2 2 "" { "x" } 0)"),
                      QStringLiteral(R"(t "" 1 "" { 2 2 })")});
    // The number from the line is kept on the node, so the two sets of player 2 remain
    // distinguishable as 1 and 2.
    EXPECT_EQ(knoop(*h, {"r"}).infosetnummer, 2);
    EXPECT_TRUE(knoop(*h, {"l"}).infosetlinks.empty());
    EXPECT_TRUE(knoop(*h, {"r"}).infosetlinks.empty());
}

TEST(EfgRead, LinesOfAnyKindAndShortLinesLeaveLeavesWithoutPayoffs)
{
    // A line of another kind is a node with nothing more; when the lines run out the branches
    // stay final nodes without payoffs.
    auto g = gelezen({kop, QStringLiteral(R"(p "" 1 1 "" { "a" "b" "c" } 0)"), QStringLiteral("xyzw"), QStringLiteral("}"),
                      QStringLiteral(R"(t "" 1 "" { 1 2 })")});
    // Of the two odd lines after the root one makes a node, without payoffs; the t line then
    // belongs to b, and nothing is left for c.
    EXPECT_TRUE(knoop(*g, {"a"}).isblad());
    EXPECT_TRUE(knoop(*g, {"a"}).uitbetalingen.empty());
    // Three entries for two players: the entry of Chance is included.
    EXPECT_EQ(knoop(*g, {"b"}).uitbetalingen.size(), 3u);
    EXPECT_TRUE(knoop(*g, {"c"}).uitbetalingen.empty());
    // A header without nodes: a root alone.
    EXPECT_TRUE(gelezen({kop})->wortel->isblad());
}

TEST(EfgRead, BracesAndBlanksInsideQuotedTexts)
{
    // Every quoted text here contains a brace that must not open or close a list. If quotes were
    // ignored, the title would supply the player list and "a}" would end the branches.
    auto g = gelezen({QStringLiteral(R"(EFG 2 R "a {title}" { " P {1} " "P2" })"),
                      QStringLiteral(R"(p "{x}" 1 1 "}" { "a}" "{b" } 0)"), QStringLiteral(R"(t "" 1 "" { 1 2 })"),
                      QStringLiteral(R"(t "" 2 "" { 3 4 })")});
    ASSERT_EQ(g->spelers.size(), 3u);
    // Blanks just inside the quotes belong to the name and are not trimmed.
    EXPECT_EQ(g->spelers[1]->naam, QStringLiteral(" P {1} "));
    EXPECT_EQ(g->wortel->knoopnaam, QStringLiteral("{x}"));
    EXPECT_EQ(g->wortel->setnaam, QStringLiteral("}"));
    EXPECT_EQ(g->wortel->kinderen[0]->naam, QStringLiteral("a}"));
    EXPECT_EQ(g->wortel->kinderen[1]->naam, QStringLiteral("{b"));
    EXPECT_EQ(uitbetaling(*g, {"{b"}, 2), 4);
}

struct Fout {
    const char* geval;
    QStringList regels;
    std::int32_t regel;
    const char* reden;
};

// A root of `takken` empty branch names: a short line that makes many nodes.
QStringList breed(int takken)
{
    // No lines follow for the branches, so they all become final nodes without payoffs. The number
    // of nodes can grow this way without a large file.
    QString r = QStringLiteral(R"(p "" 1 1 "" {)");
    for (int i = 0; i < takken; ++i)
        r += QStringLiteral(R"( "")");
    return {kop, r + QStringLiteral(" } 0")};
}

QStringList diep(int niveaus)
{
    // Each line has one branch and the next line becomes its child, so line n + 1 of the list is
    // the node at level n.
    QStringList r{kop};
    for (int i = 0; i < niveaus; ++i)
        r << QStringLiteral(R"(p "" 1 1 "" { "a" } 0)");
    return r;
}

TEST(EfgRead, FaultsEndTheReadingAtTheirLine)
{
    // A correct final node, added where a case needs a line after the fault; it shows that the
    // header is rejected even when nodes follow.
    const QString t = QStringLiteral(R"(t "" 1 "" { 1 1 })");
    const Fout gevallen[] = {
        {"header without a brace", {QStringLiteral(R"(EFG 2 R "x" "Player 1" "Player 2")"), t}, 1, "header has no \"{\""},
        {"brace only inside the title", {QStringLiteral(R"(EFG 2 R "{ "Player 1" }")")}, 1, "header has no \"{\""},
        {"no lines at all", {}, 1, "header has no \"{\""},
        {"header list not closed", {QStringLiteral(R"(EFG 2 R "" { "Player 1" "Player 2")")}, 1, "list does not end"},
        {"header name not closed", {QStringLiteral(R"(EFG 2 R "" { "Player 1)")}, 1, "quoted text does not end"},
        {"quoted text not closed", {kop, QStringLiteral(R"(p "" 1 1 "" { "A } 0)")}, 2, "quoted text does not end"},
        {"label missing", {kop, QStringLiteral(R"(p 1 1 "" { "A" } 0)")}, 2, "quoted text is missing"},
        {"player word x", {kop, QStringLiteral(R"(p "" x 1 "" { "A" } 0)")}, 2, "\"x\" is not a whole number"},
        {"player 5 of two", {kop, QStringLiteral(R"(p "" 1 1 "" { "A" } 0)"), QStringLiteral(R"(p "" 5 1 "" { "a" } 0)")}, 3,
         "player 5 is not one of the 2 players"},
        {"player 2 of one", {QStringLiteral(R"(EFG 2 R "" { "Solo" })"), QStringLiteral(R"(p "" 2 1 "" { "A" } 0)")}, 2,
         "player 2 is not the one player of the header"},
        {"player 0", {kop, QStringLiteral(R"(p "" 0 1 "" { "A" } 0)")}, 2, "player 0 is not one of the 2 players"},
        {"set number beyond int32", {kop, QStringLiteral(R"(p "" 1 2147483648 "" { "A" } 0)")}, 2, "not a whole number"},
        {"outcome number missing", {kop, QStringLiteral(R"(t "")")}, 2, "word is missing"},
        {"branch list missing", {kop, QStringLiteral(R"(p "" 1 1 "")")}, 2, "list \"{ ... }\" is missing"},
        {"branch list not closed", {kop, QStringLiteral(R"(p "" 1 1 "" { "A" "B")")}, 2, "list does not end"},
        {"probability missing", {kop, QStringLiteral(R"(c "" 1 "" { "H" } 0)")}, 2, "word is missing"},
        {"payoff missing", {kop, QStringLiteral(R"(t "" 1 "" { 3 })")}, 2, "word is missing"},
        {"payoffs cut off", {kop, QStringLiteral(R"(t "" 1 "" { 3)")}, 2, "word is missing"},
        {"a tree 100,000 levels deep", diep(100'000), 1002, "deeper than 1,000 levels"},
        {"a root of 100,000 branches", breed(100'000), 2, "more than 100,000 nodes"},
    };
    for (const Fout& f : gevallen) {
        SCOPED_TRACE(f.geval);
        try {
            // The game is thrown away. Reaching the next line means that no fault was raised,
            // which is itself the failure.
            gelezen(f.regels);
            ADD_FAILURE() << "read";
        } catch (const tefgfout& e) {
            EXPECT_EQ(e.regel, f.regel);
            // Part of the reason is enough, so the wording around it may change; the text that
            // came back is shown when the part is not in it.
            EXPECT_TRUE(e.reden.contains(QLatin1String(f.reden))) << e.reden.toStdString();
        }
    }
    // A thousand levels are read, and 100,000 nodes with the root.
    EXPECT_NO_THROW(gelezen(diep(999)));
    // With 99,999 branches the root makes exactly 100,000 nodes, the largest number accepted. One
    // branch more would be refused.
    EXPECT_NO_THROW(gelezen(breed(99'999)));
}

TEST(EfgRead, LineEndsOfEveryKind)
{
    // The texts contain only ASCII, so the conversion to bytes loses nothing and the three
    // versions differ only in their line ends.
    const QByteArray lf = gelijktijdig.join(QLatin1Char('\n')).toLatin1();
    QByteArray crlf = lf, cr = lf;
    crlf.replace("\n", "\r\n");
    cr.replace("\n", "\r");
    const QStringList verwacht = geschreven(*gelezen(gelijktijdig));
    // The last version has an extra line end after the text, which adds an empty line. The
    // comparison below therefore takes only the first lines, and the game read must still be the
    // same.
    for (const QByteArray& b : {lf, crlf, cr, crlf + "\r\n"}) {
        const QStringList regels = efgregels(b);
        EXPECT_EQ(regels.mid(0, gelijktijdig.size()), gelijktijdig);
        EXPECT_EQ(geschreven(*gelezen(regels)), verwacht);
    }
    // A lone CR before an LF ends one line, not two; every byte is a character of the code page.
    EXPECT_EQ(efgregels("a\r\nb\r\rc\x80\xff"), (QStringList{"a", "b", "", QStringLiteral("c\u20ac\u00ff")}));
    // A line end at the very start gives an empty first line, and one at the very end an empty
    // last line: two ends always separate three lines.
    EXPECT_EQ(efgregels("\nx\r"), (QStringList{"", "x", ""}));
}

class EfgFile : public ::testing::Test {
protected:
    // Writes the bytes into the temporary directory and returns the path. Bytes rather than text,
    // so a test controls the line ends itself.
    QString bestand(const QString& naam, const QByteArray& bytes) { return test::efgbestand(tmp, naam, bytes); }
    // Made anew for every test and removed with its contents afterwards, so files of one test
    // cannot be seen by another.
    QTemporaryDir tmp;
};

TEST_F(EfgFile, TheNameComesFromTheFileAndFaultsNameFileAndLine)
{
    const QString pad = bestand(QStringLiteral("pd.v2.efg"), gelijktijdig.join(QStringLiteral("\r\n")).toLatin1());
    // Starts at a value that would be wrong here, so the check below proves that a successful
    // reading sets it.
    tleesuitkomst u = tleesuitkomst::beschadigd;
    QString melding;
    auto g = leesefgbestand(pad, nullptr, u, melding);
    ASSERT_TRUE(g);
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    EXPECT_TRUE(melding.isEmpty());
    // The name is cut at the first dot of the file name, not the last: "pd.v2.efg" becomes "pd".
    EXPECT_EQ(g->naam, QStringLiteral("pd"));
    EXPECT_EQ(knoop(*g, {"U"}).infosetlinks.size(), 1u);

    const QString kapot = bestand(QStringLiteral("kapot.efg"), "EFG 2 R \"\" { \"A\" \"B\" }\np \"\" x 1 \"\" { } 0\n");
    EXPECT_FALSE(leesefgbestand(kapot, nullptr, u, melding));
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
    // The message combines the path, the line and the reason of the tefgfout, so the exception
    // itself does not leave leesefgbestand.
    EXPECT_EQ(melding, QStringLiteral("Cannot read ") + kapot + QStringLiteral(" at line 2: \"x\" is not a whole number"));

    const QString weg = tmp.filePath(QStringLiteral("weg.efg"));
    EXPECT_FALSE(leesefgbestand(weg, nullptr, u, melding));
    // A file that cannot be opened has a result of its own, apart from a file that opens but holds
    // a fault. The path is inside the temporary directory but was never made.
    EXPECT_EQ(u, tleesuitkomst::nietgeopend);
    EXPECT_EQ(melding, QStringLiteral("Cannot open ") + weg);
}

TEST_F(EfgFile, AFileBeyondSixteenMebibytesIsRefusedBeforeItIsRead)
{
    // Exactly the limit and one byte more. Both readings fail, so it is the message that shows
    // which of the two checks stopped them.
    for (const qint64 grootte : {efggrens, efggrens + 1}) {
        SCOPED_TRACE(grootte);
        const QString pad = tmp.filePath(QStringLiteral("groot%1.efg").arg(grootte));
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Gives the file its size without building 16 MiB of text in memory first.
        ASSERT_TRUE(f.resize(grootte));
        f.close();
        tleesuitkomst u = tleesuitkomst::gelezen;
        QString melding;
        EXPECT_FALSE(leesefgbestand(pad, nullptr, u, melding));
        EXPECT_EQ(u, tleesuitkomst::beschadigd);
        EXPECT_TRUE(melding.contains(pad));
        // The limit itself is read (and holds no header).
        EXPECT_EQ(melding.contains(QStringLiteral("larger than 16 MiB")), grootte > efggrens) << melding.toStdString();
    }
}

TEST(EfgWrite, ThePrisonersDilemma)
{
    Spel s;
    // The game and the expected lines come from the shared fixture, so a change to either one has
    // to keep the other in step.
    test::prisoners(s);
    const QStringList& verwacht = test::pdregels;
    EXPECT_EQ(geschreven(*s.g), verwacht);

    auto g = gelezen(verwacht);
    // Written, read and written again, the lines must not change; anything the reader loses or the
    // writer adds would show here.
    EXPECT_EQ(geschreven(*g), verwacht);
    EXPECT_EQ(g->spelers[1]->naam, QStringLiteral("Player 1"));
    // The link between C and D is not in the file as such: it is restored from the player and the
    // set number the two lines share.
    EXPECT_EQ(knoop(*g, {"C"}).infosetlinks, std::vector<tgamestak*>{&knoop(*g, {"D"})});
    EXPECT_EQ(uitbetaling(*g, {"D", "c"}, 1), 5);
    g->strategieenmaken();
    EXPECT_EQ(g->spelers[2]->laatsteinfoset, 0);
}

TEST(EfgWrite, ChanceProbabilitiesFromTheirNumbers)
{
    Spel s;
    tgamestak& w = test::takken(s.wortel(), {"H", "T"});
    test::zetspeler(w, 0);
    // Two ways to type the same probability. The writer uses the numerator and denominator, not
    // the typed text, so both appear as 1/2.
    const char* getypt[] = {"1 / 2", "50%"};
    for (int i = 0; i < 2; ++i) {
        tbreuk b;
        b.zettekst(QLatin1String(getypt[i]));
        w.kinderen[static_cast<std::size_t>(i)]->kans = b;
        test::uitbetaal(*w.kinderen[static_cast<std::size_t>(i)], "1", "2");
    }
    const QStringList r = geschreven(*s.g);
    ASSERT_EQ(r.size(), 4);
    // The set number is the line's own number in the file, 2 for the line after the header.
    EXPECT_EQ(r[1], QStringLiteral(R"(c  "" 2 "" { "H"  1/2 "T"  1/2 } 0)"));

    // A probability that is not exact keeps every decimal the value shows; 2/4 stays 2/4.
    w.kinderen[0]->kans.zettekst(QStringLiteral("0.3333333"));
    w.kinderen[1]->kans.zettekst(QStringLiteral("2/4"));
    EXPECT_EQ(geschreven(*s.g)[1], QStringLiteral(R"(c  "" 2 "" { "H"  0.3333333 "T"  2/4 } 0)"));
    auto g = gelezen(geschreven(*s.g));
    // The values are compared without a tolerance, so the seven decimals written must lead to the
    // very same long double.
    EXPECT_EQ(knoop(*g, {"H"}).kans.waarde, w.kinderen[0]->kans.waarde);
    EXPECT_EQ(knoop(*g, {"T"}).kans.noemer, 4);

    // A whole number is written as such, so that "0" and "1" read back as they were written.
    w.kinderen[0]->kans.zettekst(QStringLiteral("1"));
    // The value 1e-20 is written as 0, the number its decimals show.
    w.kinderen[1]->kans.zettekst(QStringLiteral("1e-20"));
    const QStringList heel = geschreven(*s.g);
    EXPECT_EQ(heel[1], QStringLiteral(R"(c  "" 2 "" { "H"  1 "T"  0 } 0)"));
    // The comparison is between lines, not values: once written as 0 the small probability stays
    // 0, and the text no longer changes.
    EXPECT_EQ(geschreven(*gelezen(heel)), heel);
}

TEST(EfgWrite, EveryPlayerIsNamedInTheHeader)
{
    Spel s;
    // The new player is added at the end and becomes index 3, after Chance and the two players of
    // a new game.
    auto p = tspeler::create();
    p->naam = QStringLiteral("Player 3");
    s.g->spelers.push_back(std::move(p));
    tgamestak& w = test::takken(s.wortel(), {"a", "b"});
    tgamestak& b = test::takken(*w.kinderen[1], {"x", "y"});
    test::zetspeler(b, 3);
    for (tgamestak* blad : {w.kinderen[0].get(), b.kinderen[0].get(), b.kinderen[1].get()}) {
        // Makes the entries first, one for every player and Chance; without it the index 3 on the
        // next line would lie outside the list.
        blad->uitbetalingenmaken();
        blad->uitbetalingen[3].zettekst(QStringLiteral("7"));
    }
    const QStringList r = geschreven(*s.g);
    EXPECT_EQ(r[0], QStringLiteral(R"(EFG 2 R ""  { "Player 1"  "Player 2"  "Player 3" })"));
    EXPECT_EQ(r[3], QStringLiteral(R"(p  "" 3 4 "" {  "x"  "y" } 0)"));
    // Chance's entry is left out of the payoffs. The two players without a payoff set here are
    // written as 0.
    EXPECT_EQ(r[4], QStringLiteral(R"(t  "" 5 ""  {   0  0  7 })"));
    auto g = gelezen(r);
    ASSERT_EQ(g->spelers.size(), 4u);
    EXPECT_EQ(g->spelers[3]->naam, QStringLiteral("Player 3"));
    EXPECT_EQ(knoop(*g, {"b"}).speler, g->spelers[3].get());
    EXPECT_EQ(uitbetaling(*g, {"b", "y"}, 3), 7);
}

TEST(EfgWrite, WhatCannotBeWrittenIsRefusedWithItsReason)
{
    // The function receives a new game and puts the obstacle in it. Most cases start from the
    // prisoner's dilemma, which can be written, and change one thing, so the reason can only come
    // from that change.
    struct Geval {
        const char* geval;
        std::function<void(Spel&)> maak;
        const char* reden;
    };
    const Geval gevallen[] = {
        {"one player besides chance", [](Spel& s) { test::prisoners(s); s.g->spelers.pop_back(); }, "two players"},
        {"a leaf without payoffs",
         [](Spel& s) {
             test::prisoners(s);
             knoop(*s.g, {"D", "d"}).uitbetalingen.clear();
         },
         "The final node after D, d has no payoffs."},
        {"a new game", [](Spel&) {}, "The root is a final node without payoffs."},
        {"a double quote in a branch name",
         [](Spel& s) {
             test::prisoners(s);
             s.wortel().kinderen[1]->naam = QStringLiteral("say \"hi\"");
         },
         "The branch name say \"hi\" holds a double quote"},
        {"a double quote in the comment",
         [](Spel& s) {
             test::prisoners(s);
             s.g->commentaar = QStringLiteral("\"");
         },
         "The comment \" holds a double quote"},
        {"a line break in a player name",
         [](Spel& s) {
             test::prisoners(s);
             s.g->spelers[2]->naam = QStringLiteral("a\nb");
         },
         "The player name a\nb holds a line break"},
        {"a double quote in a set name",
         [](Spel& s) {
             test::prisoners(s);
             knoop(*s.g, {"D"}).setnaam = QStringLiteral("\"");
         },
         "The set name"},
        {"a node with branches and no player",
         [](Spel& s) {
             test::prisoners(s);
             s.wortel().speler = nullptr;
         },
         "A node with branches has no player."},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.geval);
        Spel s;
        geval.maak(s);
        // The list already holds a line, so that the check after the exception can see whether the
        // writer touched it.
        QStringList regels{QStringLiteral("kept")};
        try {
            s.g->naarefg(regels);
            ADD_FAILURE() << "written";
        } catch (const tefgfout& e) {
            EXPECT_EQ(e.regel, 0);
            EXPECT_TRUE(e.reden.contains(QString::fromUtf8(geval.reden))) << e.reden.toStdString();
        }
        // On failure the caller's list is unchanged, with no header or half a tree added to it.
        EXPECT_EQ(regels, QStringList{QStringLiteral("kept")});
    }
}

TEST(EfgWrite, ARoundTripKeepsTheGameAndCountsTextsBeyondTheCodePage)
{
    Spel s;
    tgamestak& w = test::takken(s.wortel(), {"left", "right"});
    tgamestak& kans = test::takken(*w.kinderen[0], {"up", "down"});
    test::zetspeler(kans, 0);
    kans.kinderen[0]->kans.zettekst(QStringLiteral("1/3"));
    kans.kinderen[1]->kans.zettekst(QStringLiteral("2/3"));
    tgamestak& a = test::takken(*kans.kinderen[0], {"x", "y"});
    tgamestak& b = test::takken(*kans.kinderen[1], {"x", "y"});
    test::zetspeler(a, 2);
    test::zetspeler(b, 2);
    // Puts both nodes of player 2 in one set, as the player does not see the outcome of the chance
    // move.
    test::verbind({&a, &b});
    // One row for each of the four leaves below the chance node, in the order of the loop below,
    // which moves i on by one after every leaf.
    const char* uit[][2] = {{"1", "2.25"}, {"-3", "4"}, {"5", "-6"}, {"7", "1/3"}};
    int i = 0;
    for (tgamestak* blad : {a.kinderen[0].get(), a.kinderen[1].get(), b.kinderen[0].get(), b.kinderen[1].get()})
        test::uitbetaal(*blad, uit[i][0], uit[i][1]), ++i;
    test::uitbetaal(*w.kinderen[1], "0", "0");
    s.g->spelers[1]->naam = QStringLiteral("Игрок 🎲");
    a.knoopnaam = QStringLiteral("Café");
    a.setnaam = QStringLiteral("Ω");
    s.g->commentaar = QStringLiteral("A comment {with braces}");
    test::klaar(*s.g);

    QStringList eerst;
    tefgverlies verlies;
    s.g->naarefg(eerst, &verlies);
    // The player's name and the set name lack characters in Windows-1252; "Café" does not.
    EXPECT_EQ(verlies.aantal, 2);
    // The first text met is reported, in the order of writing: the player name in the header comes
    // before the set name in the tree.
    EXPECT_EQ(verlies.eerste, QStringLiteral("Игрок 🎲"));

    // The title is not read back; the braces in it do not hide the players.
    auto g = gelezen(eerst);
    EXPECT_TRUE(g->commentaar.isEmpty());
    // The header is skipped in the comparison because the comment was its title and is empty after
    // reading. The other lines must be identical.
    EXPECT_EQ(geschreven(*g).mid(1), eerst.mid(1));
    // The lines are still QStrings here and have not been turned into bytes, so the characters
    // outside the code page survive.
    EXPECT_EQ(g->spelers[1]->naam, QStringLiteral("Игрок 🎲"));
    EXPECT_EQ(knoop(*g, {"left"}).speler, g->spelers[0].get());
    EXPECT_EQ(knoop(*g, {"left", "down"}).kans.noemer, 3);
    EXPECT_EQ(knoop(*g, {"left", "down"}).kans.teller, 2);
    tgamestak& a2 = knoop(*g, {"left", "up"});
    EXPECT_EQ(a2.knoopnaam, QStringLiteral("Café"));
    EXPECT_EQ(a2.setnaam, QStringLiteral("Ω"));
    EXPECT_EQ(a2.infosetlinks, std::vector<tgamestak*>{&knoop(*g, {"left", "down"})});
    EXPECT_EQ(uitbetaling(*g, {"left", "up", "x"}, 2), 2.25L);
    // An exact payoff is written as its fraction, so 1/3 comes back as itself.
    EXPECT_EQ(uitbetaling(*g, {"left", "down", "y"}, 2), 1.0L / 3);
    // Written with decimals, 1/3 would come back as a rounded value; the flag shows that the
    // fraction itself was read.
    EXPECT_TRUE(knoop(*g, {"left", "down", "y"}).uitbetalingen[2].exact);
    EXPECT_EQ(uitbetaling(*g, {"left", "down", "x"}, 2), -6);
}

// Every payoff the editor accepts is written as a word that reads back as the same payoff,
// exact or not, whatever its text: a whole number no int32 holds, as the value shows
// 5000000000.0001, is refused by the reader.
TEST(EfgWrite, PayoffsAtTheEdgesReadBackAsThemselves)
{
    Spel s;
    tgamestak& w = s.wortel();
    // One branch for each edge value, named by its index, so that the same index finds the payoff
    // before and after the round trip.
    for (int i = 0; i < test::randuitbetalingen.size(); ++i)
        w.takerbij(QString::number(i));
    test::zetspeler(w, 1);
    // The edge value goes to player 2 and is read back from index 2; player 1 gets a plain 0.
    for (int i = 0; i < test::randuitbetalingen.size(); ++i)
        test::uitbetaal(*w.kinderen[static_cast<std::size_t>(i)], "0",
                        test::randuitbetalingen[i].toLatin1().constData());
    test::klaar(*s.g);
    const QStringList eerst = geschreven(*s.g);
    auto g = gelezen(eerst);
    // The loop below indexes the children of both games, so a difference in number has to stop the
    // test here.
    ASSERT_EQ(g->wortel->kinderen.size(), w.kinderen.size());
    for (int i = 0; i < test::randuitbetalingen.size(); ++i) {
        // Some texts may be long, so the trace shows at most 40 characters.
        SCOPED_TRACE(test::randuitbetalingen[i].left(40).toStdString());
        const tbreuk& voor = w.kinderen[static_cast<std::size_t>(i)]->uitbetalingen[2];
        // Guards the test data: a payoff that was not accepted in the first place would prove
        // nothing about the round trip.
        ASSERT_TRUE(voor.geldig);
        const tbreuk& na = g->wortel->kinderen[static_cast<std::size_t>(i)]->uitbetalingen.at(2);
        EXPECT_TRUE(na.geldig);
        // Exact equality on purpose: the written word must hold enough digits to give the same
        // value again, and the exact flag must not change either.
        EXPECT_EQ(na.waarde, voor.waarde);
        EXPECT_EQ(na.exact, voor.exact);
    }
    EXPECT_EQ(geschreven(*g), eerst);
}

TEST(EfgWrite, APointWhateverTheLocaleWritesAndMixedBranchesStayOut)
{
    Spel s;
    test::prisoners(s);
    knoop(*s.g, {"C", "c"}).uitbetalingen[1].zettekst(QStringLiteral("2.5"));
    // A mixed branch shows a mixed strategy; it is no move of the game.
    s.wortel().takerbij(QStringLiteral("mixed"));
    s.wortel().kinderen.back()->gemengd = true;
    // The decimal signs are global, so their old values are kept and put back below. Nothing
    // between the change and the restoring may return early, which is why the checks come after
    // it.
    const QChar komma(','), eerder = decimaalteken, eerderstart = startdecimaalteken;
    decimaalteken = startdecimaalteken = komma;
    const QStringList r = geschreven(*s.g);
    decimaalteken = eerder;
    startdecimaalteken = eerderstart;
    // The header, the root, two nodes of player 2 and four final nodes make 8 lines. The mixed
    // branch would have added a ninth.
    ASSERT_EQ(r.size(), 8);
    EXPECT_EQ(r[1], QStringLiteral(R"(p  "" 1 2 "" {  "C"  "D" } 0)"));
    // The decimal sign was a comma while this was written, yet the file has 2.5 with a point.
    EXPECT_EQ(r[3], QStringLiteral(R"(t  "" 4 ""  {   2.5  3 })"));
}

} // namespace
} // namespace pm
