// The .games file: the byte image of an empty game, two games round-tripped, the older
// versions, damage, foreign texts, saving and reading an address.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/recordbytes.h"
#include "gamesfixture.h"
#include "support/loopbackserver.h"
#include "testsupport.h"

namespace pm {
namespace {

using test::Bytes;
using test::knoop;
using test::randuitbetalingen;
using test::verbind;

// Saving also numbers the nodes: schrijf fills in volgnummer, which is why a is not const and why
// tests can look at the serial numbers after this call.
QByteArray opgeslagen(tgamesarray& a)
{
    return test::written([&](BinaryStream& s) { a.schrijf(s); });
}

// bytes is taken by value because the buffer reads from this local copy. The array is returned
// even when reading fails, so that a test can check that no half-read games are left in it.
std::unique_ptr<tgamesarray> gelezen(QByteArray bytes, tleesuitkomst& uitkomst, const QString& naam = {})
{
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    BinaryStream s(buf);
    auto a = std::make_unique<tgamesarray>();
    a->bestandsnaam = naam;
    uitkomst = a->lees(s);
    return a;
}

// For input that must be readable. A wrong outcome is recorded as a failure but does not stop the
// caller, which still gets the array.
std::unique_ptr<tgamesarray> gelezen(const QByteArray& bytes)
{
    tleesuitkomst u;
    auto a = gelezen(bytes, u);
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    return a;
}

// A file that cannot be opened and an empty one both give an empty array, so a test that expects
// damage must first check that there were bytes at all.
QByteArray inhoud(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A fraction record of a whole number: exact and valid.
QByteArray breuk(std::int32_t n)
{
    // Text, numerator n, denominator 1, the value as a 10-byte extended number and six flag bytes.
    // With the text "0" this takes 6 + 4 + 4 + 10 + 6 = 30 bytes, a size the offset in
    // CountsAreHeldAgainstTheBytesLeft builds on.
    return Bytes().kort(QString::number(n)).i32(n).i32(1).ext(n).u8(0).u8(1).u8(1).u8(0).u8(0).u8(1);
}

// One node record as the file lays it out; the children follow it.
struct Knoop {
    // The fields are written as they stand, without checks, so that tests can write records that
    // contradict each other. kinderen is just the stored count: the caller has to append that many
    // child records. links holds serial numbers, not positions.
    std::int32_t volgnummer = 0;
    QString naam;
    std::int32_t speler = -1;
    std::vector<std::int32_t> links;
    std::vector<std::int32_t> uitbetalingen;
    bool gemengd = false;
    std::int32_t kinderen = 0;

    QByteArray bytes(std::int32_t versie) const
    {
        Bytes b;
        // A record without names, links, payoffs or mixing takes 133 bytes in version 3: 20 for
        // the five numbers, 12 for three empty strings, 30 for the probability, 40 zeros, 16 for
        // the four numbers up to the payoff count, 10 for the value, 1 for the mixed byte and 4
        // for the child count.
        b.i32(volgnummer).i32(0).i32(0).i32(0).i32(0).kort(naam).kort(QString()).kort(QString()).raw(breuk(0));
        b.zeros(4 * 2 + 4 * 8).i32(0).i32(speler).i32(static_cast<std::int32_t>(links.size()));
        for (std::int32_t l : links)
            b.i32(l);
        b.i32(static_cast<std::int32_t>(uitbetalingen.size()));
        for (std::int32_t u : uitbetalingen)
            b.raw(breuk(u));
        b.ext(0);
        // Version 1 has no mixed byte, so there the child count follows the value directly. A
        // mixed node has a count and that many fractions in between, here one fraction of 1.
        if (versie >= 2) {
            b.u8(gemengd ? 1 : 0);
            if (gemengd)
                b.i32(1).raw(breuk(1));
        }
        return b.i32(kinderen);
    }
};

// A game record: the nodes (in pre-order), chance and two players, then the trailer.
QByteArray spel(std::int32_t knoopaantal, const QByteArray& knopen, std::int32_t versie, const QString& naam = {},
                long double zoom = 100, std::int32_t spelers = 3)
{
    Bytes b;
    // The node count is passed separately from the nodes, so a test can let the two disagree. The
    // player count comes second, at offset 4 of the record, where a later test overwrites it.
    b.i32(knoopaantal).i32(spelers);
    const char* namen[] = {"Chance", "Player 1", "Player 2"};
    for (std::int32_t i = 0; i < spelers; ++i)
        b.kort(QString::fromLatin1(namen[i % 3])).i32(i == 1 ? 0x0000FF : i == 2 ? 0xFF0000 : 0);
    b.raw(knopen).u8(0).ext(zoom).i32(0).zeros(40).kort(QString());
    // The name closes the record from version 3 on. The test is >= and not ==, so that a record
    // for version 7 gets the same layout.
    if (versie >= 3)
        b.kort(naam);
    return b;
}

// A root with two leaves, payoffs for three players.
QByteArray drieknopen(std::int32_t versie, Knoop wortel = {}, Knoop a = {}, Knoop b = {})
{
    wortel.speler = 1;
    wortel.kinderen = 2;
    // A leaf with serial number 0 or without payoffs counts as not filled in and gets the
    // defaults, and the root's player and child count are overwritten in any case. Records that
    // need such values have to be built with Knoop::bytes directly.
    if (a.volgnummer == 0)
        a.volgnummer = 1;
    if (b.volgnummer == 0)
        b.volgnummer = 2;
    a.naam = QStringLiteral("a");
    b.naam = QStringLiteral("b");
    if (a.uitbetalingen.empty())
        a.uitbetalingen = {0, 1, 2};
    if (b.uitbetalingen.empty())
        b.uitbetalingen = {0, 3, 4};
    return wortel.bytes(versie) + a.bytes(versie) + b.bytes(versie);
}

TEST(GamesFile, AnEmptyGameByteForByte)
{
    auto a = tgamesarray::create(true, nullptr);
    const QByteArray bytes = opgeslagen(*a);
    // 65 bytes for the head, 133 for the root and 71 for the tail. The checks below cut the image
    // at 65 and 198 accordingly.
    ASSERT_EQ(bytes.size(), 269);
    Bytes kop;
    // Version 3, one game, one node, three players, followed by the name and colour of each
    // player.
    kop.i32(3).i32(1).i32(1).i32(3);
    kop.kort(QStringLiteral("Chance")).i32(0).kort(QStringLiteral("Player 1")).i32(0x0000FF);
    kop.kort(QStringLiteral("Player 2")).i32(0xFF0000);
    EXPECT_EQ(bytes.left(65), kop.bytes());

    Bytes wortel;
    wortel.i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);
    // The probability "0": exact 0/1, valid.
    wortel.kort(QStringLiteral("0")).i32(0).i32(1).ext(0).u8(0).u8(1).u8(1).u8(0).u8(0).u8(1);
    // The four FF bytes are the player index -1 of a root that nobody has been given. The child
    // count of 0 closes the record.
    wortel.zeros(8 + 32).i32(0).raw("\xFF\xFF\xFF\xFF").i32(0).i32(0).ext(0).u8(0).i32(0);
    ASSERT_EQ(wortel.bytes().size(), 133);
    EXPECT_EQ(bytes.mid(65, 133).toHex(' '), wortel.bytes().toHex(' '));

    Bytes staart;
    staart.u8(0).ext(100.0L).i32(0).zeros(40).i32(0).kort(QStringLiteral("Games 1"));
    EXPECT_EQ(bytes.mid(198), staart.bytes());
    // The zoom of 100 as a little-endian extended number. 100 is 1.5625 times 2 to the 6th, so the
    // exponent is 16383 + 6 = 0x4005 and the top byte of the mantissa 0xC8. Spelling it out
    // catches a change in how extended values are written.
    EXPECT_EQ(bytes.mid(199, 10).toHex(' '), "00 00 00 00 00 00 00 c8 05 40");

    auto terug = gelezen(bytes);
    ASSERT_EQ(terug->spellen.size(), 1u);
    const tgamesboom& g = *terug->spellen[0];
    EXPECT_EQ(g.naam, "Games 1");
    EXPECT_EQ(g.wortel->speler, nullptr) << "a root alone stays without a player";
    EXPECT_TRUE(g.wortel->isblad());
    EXPECT_TRUE(g.hertekenen);
    EXPECT_EQ(spelleesversie, 3);
}

// Two games: the example with a set, a mixed branch and other colours, and an empty one.
std::unique_ptr<tgamesarray> tweespellen()
{
    auto a = tgamesarray::create(false, nullptr);
    // The example game that create(false) makes stays at index 0 and the empty one is added behind
    // it.
    a->spellen.push_back(tgamesboom::create(true, nullptr));
    tgamesboom& g = *a->spellen[0];
    // The global huidigspel points at the game while it is edited and is cleared before the
    // return, so that it does not keep pointing at a game the caller will free.
    huidigspel = &g;
    g.naam = QStringLiteral("Entry \u0418\u0433\u0440\u0430 \U0001F642 caf\u00E9");
    // 255 characters is the most that a length byte can express, so this comment sits right at the
    // edge.
    g.commentaar = QString(255, QLatin1Char('c'));
    g.zoom = 150;
    g.spelers[2]->kleur = 0x00FF00;
    g.spelers[1]->naam = QStringLiteral("Ann");
    g.opdracht->inhoud = QByteArrayLiteral("{\\rtf1 task}");
    // One mark at a different position in each of the three headers, so that headers swapped or
    // shifted in the file would show.
    g.opdracht->kop1[0] = 'a';
    g.opdracht->kop2[7] = 'b';
    g.opdracht->kop3[15] = 'c';
    tgamestak& A = knoop(g, {"A"});
    tgamestak& B = knoop(g, {"B"});
    verbind({&A, &B});
    tgamestak& w = *g.wortel;
    w.takerbij(QStringLiteral("m"));
    tgamestak& m = *w.kinderen[2];
    m.gemengd = true;
    m.gemengdekansen.resize(2);
    m.gemengdekansen[0].zettekst(QStringLiteral("1/3"));
    m.gemengdekansen[1].zettekst(QStringLiteral("2/3"));
    knoop(g, {"B", "2", "b"}).uitbetalingen[2].zettekst(QStringLiteral("-7/2"));
    knoop(g, {"A", "1"}).x = 77;
    knoop(g, {"A", "1"}).dy = -12;
    knoop(g, {"A", "1"}).knoopnaam = QStringLiteral("node");
    knoop(g, {"A", "1"}).setnaam = QStringLiteral("set");
    a->spellen[1]->naam = QStringLiteral("Second");
    a->spellen[1]->commentaar = QStringLiteral("empty");
    huidigspel = nullptr;
    return a;
}

TEST(GamesFile, TwoGamesRoundTrip)
{
    auto a = tweespellen();
    const QByteArray bytes = opgeslagen(*a);
    tgamesboom& g = *a->spellen[0];
    // The serial numbers follow the breadth-first chain, the root as 0.
    EXPECT_EQ(g.wortel->volgnummer, 0);
    EXPECT_EQ(knoop(g, {"A"}).volgnummer, 1);
    EXPECT_EQ(knoop(g, {"B"}).volgnummer, 2);
    EXPECT_EQ(knoop(g, {"m"}).volgnummer, 3);
    EXPECT_EQ(knoop(g, {"A", "1"}).volgnummer, 4);
    EXPECT_EQ(knoop(g, {"B", "2"}).volgnummer, 7);
    EXPECT_EQ(knoop(g, {"A", "1", "a"}).volgnummer, 8);
    EXPECT_EQ(knoop(g, {"B", "2", "b"}).volgnummer, 15);

    auto terug = gelezen(bytes);
    ASSERT_EQ(terug->spellen.size(), 2u);
    const tgamesboom& t = *terug->spellen[0];
    // Each of the four Cyrillic letters becomes one question mark, and so does the emoji, although
    // a QString stores it as two code units. The é is in the code page and survives.
    EXPECT_EQ(t.naam, QStringLiteral("Entry ???? ? caf\u00E9")) << "letters the code page lacks are lost, not the file";
    EXPECT_EQ(t.commentaar, g.commentaar);
    EXPECT_EQ(t.zoom, 150);
    ASSERT_EQ(t.spelers.size(), 3u);
    EXPECT_EQ(t.spelers[1]->naam, "Ann");
    EXPECT_EQ(t.spelers[2]->kleur, 0x00FF00);
    EXPECT_EQ(t.spelers[2]->index, 2);
    EXPECT_EQ(t.opdracht->inhoud, g.opdracht->inhoud);
    EXPECT_EQ(t.opdracht->kop1, g.opdracht->kop1);
    EXPECT_EQ(t.opdracht->kop2, g.opdracht->kop2);
    EXPECT_EQ(t.opdracht->kop3, g.opdracht->kop3);

    tgamesboom& tt = *terug->spellen[0];
    const tgamestak& A = knoop(tt, {"A"});
    const tgamestak& B = knoop(tt, {"B"});
    ASSERT_EQ(A.infosetlinks.size(), 1u);
    // The link must name the B of the tree that was read. In the file it is a serial number, so
    // the reader has to turn it into a pointer to its own node.
    EXPECT_EQ(A.infosetlinks[0], &B);
    ASSERT_EQ(B.infosetlinks.size(), 1u);
    EXPECT_EQ(B.infosetlinks[0], &A);
    EXPECT_EQ(A.speler, tt.spelers[2].get());
    EXPECT_EQ(A.spel, &tt);
    const tgamestak& m = knoop(tt, {"m"});
    EXPECT_TRUE(m.gemengd);
    ASSERT_EQ(m.gemengdekansen.size(), 2u);
    EXPECT_EQ(m.gemengdekansen[1].toontekst, "2/3");
    EXPECT_EQ(m.gemengdekansen[1].teller, 2);
    EXPECT_TRUE(tt.heeftgemengd);
    const tgamestak& blad = knoop(tt, {"B", "2", "b"});
    ASSERT_EQ(blad.uitbetalingen.size(), 3u);
    EXPECT_EQ(blad.uitbetalingen[2].toontekst, "-7/2");
    EXPECT_EQ(blad.uitbetalingen[2].waarde, -3.5L);
    EXPECT_EQ(blad.speler, nullptr);
    const tgamestak& a1 = knoop(tt, {"A", "1"});
    EXPECT_EQ(a1.x, 77);
    EXPECT_EQ(a1.dy, -12);
    EXPECT_EQ(a1.knoopnaam, "node");
    EXPECT_EQ(a1.setnaam, "set");
    EXPECT_EQ(a1.ouder, &A);

    EXPECT_EQ(terug->spellen[1]->naam, "Second");
    EXPECT_EQ(terug->spellen[1]->commentaar, "empty");
    EXPECT_TRUE(terug->spellen[1]->wortel->isblad());
    // The letters that were lost were already question marks in the first image, so a second save
    // loses nothing more and has to give identical bytes.
    EXPECT_EQ(opgeslagen(*terug), bytes);
}

// Every payoff the editor accepts comes back with its value, its exactness and a text that
// shows that value, and a second save gives the same bytes. A chance node's sum, whose text the
// analysis leaves at "0", comes back showing its value too.
TEST(GamesFile, PayoffsAtTheEdgesReadBackAsThemselves)
{
    auto a = tgamesarray::create(true, nullptr);
    tgamesboom& g = *a->spellen[0];
    huidigspel = &g;
    tgamestak& w = *g.wortel;
    for (int i = 0; i < randuitbetalingen.size(); ++i)
        w.takerbij(QString::number(i));
    test::zetspeler(w, 1);
    for (int i = 0; i < randuitbetalingen.size(); ++i) {
        tgamestak& blad = *w.kinderen[static_cast<std::size_t>(i)];
        // The payoffs must exist before index 1 can be filled. Index 1 belongs to Player 1, and
        // index 2 of the first leaf is used below for a sum.
        blad.uitbetalingenmaken();
        blad.uitbetalingen[1].zettekst(randuitbetalingen[i]);
        ASSERT_TRUE(blad.uitbetalingen[1].geldig) << randuitbetalingen[i].toStdString();
    }
    // Sets the value and not the text, so this payoff goes into the file with a text that does not
    // match its value. Reading it back must give "55.5".
    zetkanswaarde(w.kinderen[0]->uitbetalingen[2], 55.5L);
    huidigspel = nullptr;

    const QByteArray eerst = opgeslagen(*a);
    auto terug = gelezen(eerst);
    ASSERT_EQ(terug->spellen.size(), 1u);
    const tgamestak& w2 = *terug->spellen[0]->wortel;
    ASSERT_EQ(w2.kinderen.size(), w.kinderen.size());
    for (int i = 0; i < randuitbetalingen.size(); ++i) {
        SCOPED_TRACE(randuitbetalingen[i].left(40).toStdString());
        const tbreuk& voor = w.kinderen[static_cast<std::size_t>(i)]->uitbetalingen[1];
        const tbreuk& na = w2.kinderen[static_cast<std::size_t>(i)]->uitbetalingen.at(1);
        EXPECT_TRUE(na.geldig);
        EXPECT_EQ(na.waarde, voor.waarde);
        EXPECT_EQ(na.exact, voor.exact);
        // The text that was read is parsed again and has to give the stored value. This also
        // covers texts too long for the file: they may come back written differently, but not
        // meaning something else.
        tbreuk getoond;
        getoond.zettekst(na.toontekst);
        EXPECT_TRUE(getoond.geldig) << na.toontekst.left(40).toStdString();
        EXPECT_EQ(getoond.waarde, voor.waarde) << "shows the value it holds";
        // Only a text of at most 255 characters fits the length byte of the file, so only then can
        // it be expected back letter for letter.
        if (voor.toontekst.size() <= 255) {
            EXPECT_EQ(na.toontekst, voor.toontekst);
        }
    }
    const tbreuk& som = w2.kinderen[0]->uitbetalingen.at(2);
    EXPECT_EQ(som.waarde, 55.5L);
    EXPECT_EQ(som.toontekst, QStringLiteral("55.5"));
    EXPECT_EQ(opgeslagen(*terug), eerst);
}

TEST(GamesFile, ALinkToANodeNoLongerInTheTreeIsNotWritten)
{
    auto a = tweespellen();
    tgamesboom& g = *a->spellen[0];
    tgamestak& A = knoop(g, {"A"});
    auto los = tgamestak::create();
    // This node was never part of the tree and so gets no place in the numbering. A has two links
    // at this point, to B and to the loose node, and only the one to B may reach the file.
    A.infosetlinks.push_back(los.get());
    auto terug = gelezen(opgeslagen(*a));
    EXPECT_EQ(knoop(*terug->spellen[0], {"A"}).infosetlinks.size(), 1u);
}

TEST(GamesFile, OlderVersionsHoldOneGameNamedAfterTheFile)
{
    QTemporaryDir dir;
    struct Geval {
        const char* bestand;
        std::int32_t versie;
        const char* naam;
    };
    // The name stops at the first dot and not at the last: "a.b.games" gives "a".
    const Geval gevallen[] = {{"duel.games", 2, "duel"}, {"a.b.games", 2, "a"}, {"old.games", 1, "old"}};
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.bestand);
        Knoop wortel;
        wortel.gemengd = true;
        // Versions 1 and 2 hold no game count: the record of the one game follows the version
        // number directly. The version-3 images in the other tests have a count in between.
        const QByteArray bytes = Bytes().i32(c.versie).raw(spel(3, drieknopen(c.versie, wortel), c.versie));
        const QString pad = dir.filePath(QString::fromLatin1(c.bestand));
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        tleesuitkomst u;
        auto a = tgamesarray::laadvanurl(pad, nullptr, u);
        ASSERT_EQ(u, tleesuitkomst::gelezen);
        ASSERT_EQ(a->spellen.size(), 1u);
        const tgamesboom& g = *a->spellen[0];
        EXPECT_EQ(g.naam, QString::fromLatin1(c.naam));
        EXPECT_EQ(spelleesversie, c.versie);
        EXPECT_EQ(a->bestandsnaam, pad);
        ASSERT_EQ(g.wortel->kinderen.size(), 2u);
        // Version 1 has no mixed byte: the root's would be read from the next field.
        EXPECT_EQ(g.wortel->gemengd, c.versie >= 2);
        // The second leaf gets the default payoffs {0, 3, 4}, so index 2 is 4. It is the last node
        // of the file, and a reader that lost its place earlier would not find that value here.
        EXPECT_EQ(g.wortel->kinderen[1]->uitbetalingen[2].waarde, 4);
    }
}

TEST(GamesFile, ANewerVersionIsReadAsThree)
{
    // Knoop::bytes and spel compare with >=, so version 7 gives the layout of version 3, game
    // count and name included.
    const QByteArray bytes = Bytes().i32(7).i32(1).raw(spel(3, drieknopen(7), 7, QStringLiteral("n")));
    auto a = gelezen(bytes);
    ASSERT_EQ(a->spellen.size(), 1u);
    EXPECT_EQ(a->spellen[0]->naam, "n");
}

TEST(GamesFile, PlayersOfNodesWithoutOne)
{
    // The root as written with -1: it has branches, so someone must move there.
    Knoop w2;
    // Built by hand, because drieknopen would overwrite the root's player with 1 and hide what is
    // tested here.
    w2.kinderen = 2;
    w2.speler = -1;
    Knoop a, b;
    a.volgnummer = 1;
    a.uitbetalingen = {0, 1, 2};
    b.volgnummer = 2;
    b.uitbetalingen = {0, 3, 4};
    b.speler = 2; // a leaf never keeps a player
    const QByteArray bytes =
        Bytes().i32(3).i32(1).raw(spel(3, w2.bytes(3) + a.bytes(3) + b.bytes(3), 3, QStringLiteral("p")));
    auto ar = gelezen(bytes);
    tgamesboom& g = *ar->spellen[0];
    // The stored -1 is replaced while reading, since this root has branches. The game in
    // AnEmptyGameByteForByte has the same -1 at a root without branches and keeps it.
    EXPECT_EQ(g.wortel->spelerindex, 1);
    EXPECT_EQ(g.wortel->speler, g.spelers[1].get());
    EXPECT_EQ(g.wortel->kinderen[0]->speler, nullptr);
    // These two calls assign the players again. They must not give the second leaf the player 2
    // that its record named.
    g.wortel->koppelen();
    g.wortel->spelerskoppelen();
    EXPECT_EQ(g.wortel->kinderen[1]->speler, nullptr) << "after activation too";
    // Chance at an inner node stays chance.
    w2.speler = 0;
    auto kans = gelezen(Bytes().i32(3).i32(1).raw(spel(3, w2.bytes(3) + a.bytes(3) + b.bytes(3), 3)));
    EXPECT_EQ(kans->spellen[0]->wortel->spelerindex, 0);
    EXPECT_TRUE(kans->spellen[0]->wortel->iskans());
    // Written back, the leaves carry -1.
    const QByteArray terug = opgeslagen(*ar);
    auto weer = gelezen(terug);
    EXPECT_EQ(weer->spellen[0]->wortel->kinderen[1]->spelerindex, -1);
}

TEST(GamesFile, AZoomOutsideTenToAThousandPerCentReadsAs100)
{
    // NaN deserves its own entry: any comparison with it is false, so a check written as "too
    // small or too large" would let it through.
    for (long double zoom : {0.0L, -5.0L, std::numeric_limits<long double>::quiet_NaN(),
                             std::numeric_limits<long double>::infinity()}) {
        auto a = gelezen(Bytes().i32(3).i32(1).raw(spel(3, drieknopen(3), 3, {}, zoom)));
        EXPECT_EQ(a->spellen[0]->zoom, 100);
    }
    // Nothing in the window changes the zoom: one that makes the tree a dot or a node larger
    // than the screen would leave it unusable.
    for (long double zoom : {1e30L, -1e30L, 1e-30L, 0.5L, 9.99L, 1000.01L}) {
        SCOPED_TRACE(static_cast<double>(zoom));
        auto a = gelezen(Bytes().i32(3).i32(1).raw(spel(3, drieknopen(3), 3, {}, zoom)));
        EXPECT_EQ(a->spellen[0]->zoom, 100);
    }
    // Both limits belong to the range, as 10 and 1000 are kept while 9.99 and 1000.01 above are
    // not. Exact comparison is fine here, since these four values have an exact binary form.
    for (long double zoom : {10.0L, 37.5L, 250.0L, 1000.0L}) {
        auto a = gelezen(Bytes().i32(3).i32(1).raw(spel(3, drieknopen(3), 3, {}, zoom)));
        EXPECT_EQ(a->spellen[0]->zoom, zoom);
    }
}

// A chain of `niveaus` nodes, each the only child of the one above, ending in a leaf.
QByteArray keten(int niveaus)
{
    QByteArray knopen;
    // A bare node record takes 133 bytes, so 140 per level leaves some room and avoids growing the
    // array again and again for 100,000 levels.
    knopen.reserve(niveaus * 140);
    for (int i = 0; i < niveaus; ++i) {
        Knoop k;
        k.volgnummer = i;
        k.speler = 1;
        // The last node gets no children and so ends the chain as a leaf. The node count passed to
        // spel equals the number of records, so the depth is the one thing a reader can object to.
        k.kinderen = i + 1 < niveaus ? 1 : 0;
        knopen += k.bytes(3);
    }
    return Bytes().i32(3).i32(1).raw(spel(niveaus, knopen, 3));
}

TEST(GamesFile, DeepTrees)
{
    tleesuitkomst u;
    gelezen(keten(1000), u);
    EXPECT_EQ(u, tleesuitkomst::gelezen) << "1,000 levels are allowed";
    gelezen(keten(1001), u);
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
    // 100,000 levels would be 13 MB as a fixture: built here.
    auto a = gelezen(keten(100000), u);
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
    EXPECT_TRUE(a->spellen.empty());
}

TEST(GamesFile, DamageIsReportedWithoutLargeAllocations)
{
    const char* fixtures[] = {
        "games-cut-inside-node.games",       // ends inside the second node record
        "games-serial-equal-count.games",    // a serial number equal to the node count
        "games-serial-twice.games",          // two nodes with serial number 1
        "games-link-to-missing-place.games", // a node count one too large, a link to the gap
        "games-huge-node-count.games",       // a node count of 2147483647
        "games-no-player.games",             // a player count of 0
        "games-payoff-count-5.games",        // five payoffs in a game of three players
        "games-huge-game-count.games",       // 2147483647 games
    };
    for (const char* naam : fixtures) {
        SCOPED_TRACE(naam);
        const QString pad = test::fixture(QString::fromLatin1(naam));
        const QByteArray bytes = inhoud(pad);
        // Without this check a fixture that is not found would give no bytes, fail to read and
        // pass for damage.
        ASSERT_FALSE(bytes.isEmpty());
        tleesuitkomst u;
        auto a = gelezen(bytes, u);
        EXPECT_EQ(u, tleesuitkomst::beschadigd);
        EXPECT_TRUE(a->spellen.empty());
        // The two ways in differ: lees leaves an array without games behind, laadvanurl returns
        // nothing at all. Both must report damage.
        EXPECT_FALSE(tgamesarray::laadvanurl(pad, nullptr, u));
        EXPECT_EQ(u, tleesuitkomst::beschadigd);
    }
    // A zoom of 0 is no damage.
    tleesuitkomst u;
    auto a = gelezen(inhoud(test::fixture(QStringLiteral("games-zoom-0.games"))), u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    EXPECT_EQ(a->spellen[0]->zoom, 100);
}

TEST(GamesFile, CountsAreHeldAgainstTheBytesLeft)
{
    // As many children as the bytes left can hold reads; one more is damage.
    const QByteArray goed = Bytes().i32(3).i32(1).raw(spel(3, drieknopen(3), 3));
    tleesuitkomst u;
    gelezen(goed, u);
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    // Two leaf records follow the root. A count of 3 is one too many, and 2147483647 must be
    // refused before room is made for that many children.
    for (std::int32_t c : {3, 2147483647}) {
        Knoop w;
        w.kinderen = c;
        w.speler = 1;
        Knoop a, b;
        a.volgnummer = 1;
        b.volgnummer = 2;
        gelezen(Bytes().i32(3).i32(1).raw(spel(3, w.bytes(3) + a.bytes(3) + b.bytes(3), 3)), u);
        EXPECT_EQ(u, tleesuitkomst::beschadigd) << c;
    }
    for (std::int32_t links : {100000, 2147483647}) {
        Knoop w;
        w.links = {0};
        QByteArray knopen = w.bytes(3);
        // The stored count says more than the one link there.
        knopen.replace(4 * 5 + 12 + 30 + 8 + 32 + 4 + 4, 4, Bytes().i32(links).bytes());
        gelezen(Bytes().i32(3).i32(1).raw(spel(1, knopen, 3)), u);
        EXPECT_EQ(u, tleesuitkomst::beschadigd) << links;
    }
    // Payoffs for no one are fine; the count must otherwise be the players'.
    Knoop b;
    b.volgnummer = 2;
    // Two payoffs in a game of three players, chance included.
    b.uitbetalingen = {0, 1};
    gelezen(Bytes().i32(3).i32(1).raw(spel(3, drieknopen(3, {}, {}, b), 3)), u);
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
    b.uitbetalingen = {};
    Knoop w;
    gelezen(Bytes().i32(3).i32(1).raw(spel(3, drieknopen(3, w, {}, b), 3)), u);
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    // Damage in the second game leaves no half set behind.
    Knoop een;
    een.volgnummer = 1;
    for (const QByteArray& tweede :
         {spel(3, drieknopen(3, {}, een, een), 3), spel(3, drieknopen(3), 3).left(100)}) {
        auto half = gelezen(Bytes().i32(3).i32(2).raw(spel(3, drieknopen(3), 3)).raw(tweede), u);
        EXPECT_EQ(u, tleesuitkomst::beschadigd);
        EXPECT_TRUE(half->spellen.empty());
    }
    // Chance alone is a game; no player at all, or more than the bytes can hold, is none.
    Knoop wortel, blad1, blad2;
    wortel.kinderen = 2;
    wortel.speler = 0;
    blad1.volgnummer = 1;
    blad2.volgnummer = 2;
    // The leaves have no payoffs, because their count would have to match a player count that
    // changes from call to call below.
    const QByteArray zonderuitbetaling = wortel.bytes(3) + blad1.bytes(3) + blad2.bytes(3);
    auto kans = gelezen(Bytes().i32(3).i32(1).raw(spel(3, zonderuitbetaling, 3, {}, 100, 1)), u);
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    EXPECT_EQ(kans->spellen[0]->spelers.size(), 1u);
    gelezen(Bytes().i32(3).i32(1).raw(spel(3, zonderuitbetaling, 3, {}, 100, 0)), u);
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
    QByteArray veel = spel(3, zonderuitbetaling, 3);
    // Offset 4 is the player count, right behind the node count.
    veel.replace(4, 4, Bytes().i32(2147483647).bytes());
    gelezen(Bytes().i32(3).i32(1).raw(veel), u);
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
    // A version-3 file with no games has nothing to show.
    gelezen(Bytes().i32(3).i32(0), u);
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
}

// A link must name another node that is there and links back: the sets are left through the
// partners' lists, so a link not returned would outlive the node it names.
TEST(GamesFile, LinksMustNameAnotherNodeThatLinksBack)
{
    const struct {
        const char* wat;
        std::vector<std::int32_t> a, b;
        bool goed;
    } gevallen[] = {
        {"returned", {2}, {1}, true},
        {"returned twice", {2, 2}, {1}, true},
        {"one-sided", {2}, {}, false},
        {"one-sided to the root", {0}, {}, false},
        {"to itself", {1}, {}, false},
        {"to itself and returned", {1, 2}, {1}, false},
        {"past the nodes", {3}, {1}, false},
        {"negative", {-1}, {1}, false},
        {"far past the nodes", {2147483647}, {1}, false},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.wat);
        Knoop a, b;
        a.volgnummer = 1;
        a.links = c.a;
        b.volgnummer = 2;
        b.links = c.b;
        tleesuitkomst u;
        auto ar = gelezen(Bytes().i32(3).i32(1).raw(spel(3, drieknopen(3, {}, a, b), 3)), u);
        ASSERT_EQ(u == tleesuitkomst::gelezen, c.goed);
        if (c.goed) {
            const tgamestak& t = *ar->spellen[0]->wortel->kinderen[0];
            ASSERT_FALSE(t.infosetlinks.empty());
            // Serial number 2 is b, so the link was resolved to the node that was meant and not
            // merely kept as some pointer.
            EXPECT_EQ(t.infosetlinks[0]->volgnummer, 2);
        }
    }
}

// The file that opened without complaint: A links to B, B to nothing. Deleting B left A
// pointing at the freed node, which the next layout read.
TEST(GamesFile, AOneSidedLinkIsDamageAndLeavesNothingToFree)
{
    tleesuitkomst u;
    gelezen(inhoud(test::fixture(QStringLiteral("games-one-sided-link.games"))), u);
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
}

TEST(GamesFile, AnAddress)
{
    auto a = tweespellen();
    const QByteArray bytes = opgeslagen(*a);
    test::LoopbackServer server;
    server.route("/g/two.games", test::LoopbackServer::ok(bytes));
    server.route("/g/cut.games", test::LoopbackServer::ok(bytes.left(300)));
    // The games keep this address as bitmap and canvas. The image is declared before them, so it
    // is destroyed after them.
    const QImage bitmap(10, 10, QImage::Format_RGB32);
    tleesuitkomst u;
    // Both offsets start at something other than 0, otherwise the reset by laadvanurl would not be
    // visible.
    spelschuifx = spelschuify = 9;
    auto geladen = tgamesarray::laadvanurl(server.url(QStringLiteral("/g/two.games")), &bitmap, u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    ASSERT_TRUE(geladen);
    ASSERT_EQ(geladen->spellen.size(), 2u);
    EXPECT_EQ(geladen->spellen[1]->naam, "Second");
    EXPECT_EQ(geladen->spellen[0]->bitmap, &bitmap);
    EXPECT_EQ(geladen->spellen[0]->canvas, &bitmap);
    EXPECT_EQ(knoop(*geladen->spellen[0], {"A", "1", "a"}).spel, geladen->spellen[0].get());
    EXPECT_EQ(spelschuifx, 0);
    EXPECT_EQ(spelschuify, 0);

    // Three kinds of failure differ in what comes back. An address that cannot be read gives the
    // example game with nietgeopend, a damaged file gives nothing with beschadigd, and a local
    // path that does not exist gives nothing with nietgeopend.
    auto voorbeeld = tgamesarray::laadvanurl(server.url(QStringLiteral("/g/missing.games")), &bitmap, u);
    EXPECT_EQ(u, tleesuitkomst::nietgeopend) << "the window says the address could not be read";
    ASSERT_TRUE(voorbeeld) << "and shows the example game";
    ASSERT_EQ(voorbeeld->spellen.size(), 1u);
    EXPECT_EQ(voorbeeld->spellen[0]->naam, "Games 1");
    EXPECT_EQ(voorbeeld->spellen[0]->wortel->kinderen.size(), 2u);
    EXPECT_EQ(voorbeeld->spellen[0]->bitmap, &bitmap);

    EXPECT_FALSE(tgamesarray::laadvanurl(server.url(QStringLiteral("/g/cut.games")), &bitmap, u));
    EXPECT_EQ(u, tleesuitkomst::beschadigd);

    QTemporaryDir dir;
    EXPECT_FALSE(tgamesarray::laadvanurl(dir.filePath(QStringLiteral("none.games")), &bitmap, u));
    EXPECT_EQ(u, tleesuitkomst::nietgeopend);
}

TEST(GamesFile, SaveAndFailedSave)
{
    QTemporaryDir dir;
    // Cyrillic letters and an emoji in the path: the code page that limits texts inside the file
    // must not limit the name of the file.
    const QString oud = dir.filePath(QStringLiteral("\u0418\u0433\u0440\u044B \U0001F642.games"));
    auto a = tweespellen();
    ASSERT_TRUE(a->bewaar(oud));
    EXPECT_EQ(a->bestandsnaam, oud);
    const QByteArray oudebytes = inhoud(oud);
    EXPECT_EQ(oudebytes, opgeslagen(*a));
    tleesuitkomst u;
    auto terug = tgamesarray::laadvanurl(oud, nullptr, u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    EXPECT_EQ(terug->spellen[1]->naam, "Second");

    // An ordinary file stands where the path below needs a directory. Saving to plain/g.games
    // therefore fails whatever rights the user has, which a write-protected directory would not
    // guarantee.
    QFile gewoon(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(gewoon.open(QIODevice::WriteOnly));
    gewoon.close();
    // The name is changed first, so that the games differ from what is on disk. If the failed save
    // had touched the old file, the comparison of its bytes would show it.
    a->spellen[1]->naam = QStringLiteral("Changed");
    EXPECT_FALSE(a->bewaar(dir.filePath(QStringLiteral("plain/g.games"))));
    // After a failed save the array still belongs to the last file that was written successfully.
    EXPECT_EQ(a->bestandsnaam, oud);
    EXPECT_EQ(inhoud(oud), oudebytes);
}

} // namespace
} // namespace pm
