// The .KWF file: byte images built here, round trips, damage found before allocation, the
// size limit, saving and reading an address.
#include <QBuffer>
#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>

#include "core/instellingen.h"
#include "frekfixture.h"
#include "support/loopbackserver.h"
#include "testsupport.h"

namespace pm {
namespace {

// Gives the four bytes of a value with the lowest byte first: 201 becomes C9 00 00 00 and -1
// becomes four times FF. The cast to unsigned keeps the shift free of the sign.
QByteArray i32(std::int32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return b;
}

// A text is stored as a 32-bit number that counts the length byte too, then the length byte, then
// the characters: "Green" gives 6, 5 and five letters, 10 bytes in all. An empty text is just the
// number 0, without a length byte. One length byte allows at most 255 characters.
QByteArray kort(const QByteArray& t)
{
    return t.isEmpty() ? i32(0) : i32(static_cast<std::int32_t>(t.size() + 1)) + char(t.size()) + t;
}

// The seven default names in file order, 77 bytes together. The offsets in the tests below count
// from there.
QByteArray namen()
{
    return kort("Green") + kort("Blue") + kort("White") + kort("Circle") + kort("Cross") + kort("No circle")
         + kort("No cross");
}

// The 20 bytes that close the image of a grid with the default comments. The explicit length 2 is
// needed because the zero byte would otherwise end the literal.
const QByteArray commentaar = i32(1) + QByteArray("\x0E\x00", 2) + char(13) + QByteArray("Comments grid");

QByteArray opgeslagen(const tfrektabel& t)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    BinaryStream s(buf);
    t.schrijf(s);
    return bytes;
}

// Takes the bytes by value because QBuffer needs an array it can point to, and the copy lives
// until loadstream returns.
tkwfuitkomst lees(QByteArray bytes, tfrektabel& t)
{
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    BinaryStream s(buf);
    return t.loadstream(s);
}

// Compares names, size, cells and comments. The tree order, the code counts, the reserved bytes
// and bestandsnaam are not compared, so a test that cares about them checks them itself.
void gelijk(const tfrektabel& a, const tfrektabel& b)
{
    EXPECT_EQ(a.groennaam, b.groennaam);
    EXPECT_EQ(a.blauwnaam, b.blauwnaam);
    EXPECT_EQ(a.witnaam, b.witnaam);
    EXPECT_EQ(a.cirkelnaam, b.cirkelnaam);
    EXPECT_EQ(a.kruisnaam, b.kruisnaam);
    EXPECT_EQ(a.geencirkelnaam, b.geencirkelnaam);
    EXPECT_EQ(a.geenkruisnaam, b.geenkruisnaam);
    EXPECT_EQ(a.rijen, b.rijen);
    EXPECT_EQ(a.kolommen, b.kolommen);
    EXPECT_EQ(a.cellen, b.cellen);
    EXPECT_EQ(a.commentaar, b.commentaar);
}

TEST(KwfFile, FixtureByteForByte)
{
    auto t = test::vasteraster();
    const QByteArray b = opgeslagen(*t);
    // 77 bytes of names, 4 for the rows, 4 for the columns, one for each of the 8 cells and 20 of
    // comments make 113.
    ASSERT_EQ(b.size(), 113);
    EXPECT_EQ(b.left(77), namen());
    EXPECT_EQ(b.left(10), i32(6) + char(5) + QByteArray("Green"));
    EXPECT_EQ(b.mid(77, 4), i32(2));
    EXPECT_EQ(b.mid(81, 4), i32(4));
    EXPECT_EQ(b.mid(85, 8), QByteArray("\x05\x04\x0A\x0B\x00\x01\x07\x18", 8));
    EXPECT_EQ(b.mid(93), commentaar);

    tfrektabel terug;
    ASSERT_EQ(lees(b, terug), tkwfuitkomst::gelezen);
    gelijk(terug, *t);
    // ingebruik is read after a count of the cells; one of the 8 is not in use.
    terug.tellen();
    EXPECT_EQ(terug.ingebruik, 7);
}

TEST(KwfFile, EmptyGridKeepsTreeOrderCountsAndReserved)
{
    tfrektabel t;
    t.volgorde = {2, 1, 3, 0};
    for (int i = 0; i < 12; ++i)
        t.codeaantallen[static_cast<std::size_t>(i)] = i * 3;
    t.gereserveerd[0] = 0xAA;
    t.gereserveerd[35] = 0x55;
    const QByteArray b = opgeslagen(t);
    // A grid of 0 by 0 has no cells but an extra block of 88 bytes: 4 for the tree order, 12
    // counts of 4 bytes and 36 reserved. With 77 + 8 before it and 20 after it that is 193.
    ASSERT_EQ(b.size(), 193);
    EXPECT_EQ(b.mid(77, 8), i32(0) + i32(0));
    EXPECT_EQ(b.mid(85, 4), QByteArray("\x02\x01\x03\x00", 4));
    // The counts begin at 89, so the last one, 11 x 3 = 33, stands at 133 and the reserved bytes
    // follow at 137.
    EXPECT_EQ(b.mid(89 + 4 * 11, 4), i32(33));
    EXPECT_EQ(b.mid(137, 36).front(), '\xAA');
    EXPECT_EQ(b.mid(173), commentaar);
    tfrektabel terug;
    ASSERT_EQ(lees(b, terug), tkwfuitkomst::gelezen);
    gelijk(terug, t);
    EXPECT_EQ(terug.volgorde, t.volgorde);
    EXPECT_EQ(terug.codeaantallen, t.codeaantallen);
    EXPECT_EQ(terug.gereserveerd, t.gereserveerd);

    // Counts as large as a file can hold: the totals stay at the int32 maximum.
    tfrektabel groot;
    // Adding two of these counts already exceeds an int32, so both the total after loading and the
    // sums in the tree have to stop at the maximum.
    groot.codeaantallen.fill(INT32_MAX);
    QTemporaryDir map;
    ASSERT_TRUE(groot.store(map.filePath("groot.KWF")));
    tkwfuitkomst u;
    auto gelezen = tfrektabel::load(map.filePath("groot.KWF"), u);
    ASSERT_NE(gelezen, nullptr);
    EXPECT_EQ(gelezen->totaal, INT32_MAX);
    gelezen->volgorde = {0, 0, 0, 3};
    gelezen->kleurenaanwezig = 3;
    gelezen->blauwaantal = gelezen->groenaantal = 1;
    // The fields set above come first, then maakboom makes the nodes, and telboom gives them the
    // counts that are read below.
    gelezen->maakboom();
    gelezen->telboom();
    EXPECT_EQ(gelezen->wortel->kinderen[0]->aantal, INT32_MAX);

    tfrektabel smal;
    // With 0 rows but 3 columns the extra block is absent as well: only a grid of 0 by 0 has it.
    smal.nieuw(0, 3);
    const QByteArray s = opgeslagen(smal);
    EXPECT_EQ(s, namen() + i32(0) + i32(3) + commentaar);
    tfrektabel smalterug;
    ASSERT_EQ(lees(s, smalterug), tkwfuitkomst::gelezen);
    EXPECT_EQ(smalterug.kolommen, 3);
    EXPECT_EQ(smalterug.rijen, 0);
}

TEST(KwfFile, DamageIsFoundBeforeAllocating)
{
    // The name case stores 257 before a length byte of 255, where 256 would agree. All its bytes
    // are present, so the mismatch itself must be noticed. The cases of 201 rows or columns also
    // carry all their cells, so only the limit can refuse them, while 100 x 100 asks for 10000
    // cells from an image of 200 bytes.
    QByteArray lang(255, 'x');
    struct Rij {
        const char* naam;
        QByteArray beeld;
        tkwfuitkomst verwacht;
    } rijen[] = {
        {"rows -1", namen() + i32(-1) + i32(4) + QByteArray(8, '\0') + commentaar, tkwfuitkomst::beschadigd},
        {"columns -1", namen() + i32(2) + i32(-1) + commentaar, tkwfuitkomst::beschadigd},
        {"100 x 100 in 200 bytes", (namen() + i32(100) + i32(100)).leftJustified(200, '\0'), tkwfuitkomst::beschadigd},
        {"201 rows", namen() + i32(201) + i32(1) + QByteArray(201, '\0') + commentaar, tkwfuitkomst::tegroot},
        {"201 columns", namen() + i32(1) + i32(201) + QByteArray(201, '\0') + commentaar, tkwfuitkomst::tegroot},
        {"name n 257", i32(257) + char(255) + lang + char(0) + namen().mid(10), tkwfuitkomst::beschadigd},
        {"cut inside comments", (namen() + i32(0) + i32(0) + QByteArray(88, '\0') + commentaar).chopped(5),
         tkwfuitkomst::beschadigd},
        {"cut inside the cells", namen() + i32(2) + i32(4) + QByteArray(3, '\0'), tkwfuitkomst::beschadigd},
        {"empty", QByteArray(), tkwfuitkomst::beschadigd},
    };
    for (const auto& r : rijen) {
        tfrektabel t;
        EXPECT_EQ(lees(r.beeld, t), r.verwacht) << r.naam;
        // Nothing was taken: the grid is still the new one.
        EXPECT_TRUE(t.cellen.empty()) << r.naam;
        EXPECT_EQ(t.groennaam, "Green") << r.naam;
    }

    // 200 x 200 is the largest grid, and a name of 255 characters reads back.
    tfrektabel groot;
    groot.nieuw(200, 200);
    groot.groennaam = QString(255, 'g');
    // Indices start at 0, so this is the last cell of the largest grid.
    groot.cel(199, 199) = 9;
    tfrektabel terug;
    ASSERT_EQ(lees(opgeslagen(groot), terug), tkwfuitkomst::gelezen);
    EXPECT_EQ(terug.groennaam, QString(255, 'g'));
    EXPECT_EQ(terug.cel(199, 199), 9);
}

TEST(KwfFile, SavingLoadingAndMessages)
{
    QTemporaryDir map;
    const QString naam = map.filePath("vijver.KWF");
    auto t = test::vasteraster();
    t->codeaantallen.fill(0);
    ASSERT_TRUE(t->store(naam));
    EXPECT_EQ(t->bestandsnaam, naam);
    tkwfuitkomst u;
    auto terug = tfrektabel::load(naam, u);
    ASSERT_EQ(u, tkwfuitkomst::gelezen);
    gelijk(*terug, *t);
    EXPECT_EQ(terug->bestandsnaam, naam);

    // The folder does not exist, so store fails, and the grid must keep the name of its last
    // successful save.
    EXPECT_FALSE(t->store(map.filePath("geen/map/x.KWF")));
    EXPECT_EQ(t->bestandsnaam, naam);
    EXPECT_EQ(tfrektabel::load(map.filePath("geen.KWF"), u), nullptr);
    EXPECT_EQ(u, tkwfuitkomst::nietgeopend);
    EXPECT_TRUE(kwfleesfout(map.filePath("geen.KWF"), u).contains("geen.KWF"));

    QFile f(map.filePath("groot.KWF"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // All 600 cells are in the file, so the result is tegroot and not beschadigd. The file is
    // closed before loading so that the bytes are really written.
    f.write(namen() + i32(300) + i32(2) + QByteArray(600, '\0') + commentaar);
    f.close();
    EXPECT_EQ(tfrektabel::load(f.fileName(), u), nullptr);
    EXPECT_EQ(u, tkwfuitkomst::tegroot);
    const QString m = kwfleesfout(f.fileName(), u);
    EXPECT_TRUE(m.contains("groot.KWF"));
    EXPECT_TRUE(m.contains("at most 200 rows and 200 columns"));
    EXPECT_TRUE(kwfleesfout(f.fileName(), tkwfuitkomst::beschadigd).contains("groot.KWF"));
}

TEST(KwfFile, ReadFromAnAddress)
{
    test::LoopbackServer server;
    auto t = test::vasteraster();
    // The route must exist before load asks for it. The server sends the same bytes that store
    // would put on disk.
    server.route("/grids/pond.KWF", test::LoopbackServer::ok(opgeslagen(*t)));
    tkwfuitkomst u;
    auto terug = tfrektabel::load(server.url("/grids/pond.KWF"), u);
    ASSERT_EQ(u, tkwfuitkomst::gelezen);
    ASSERT_NE(terug, nullptr);
    gelijk(*terug, *t);
    EXPECT_EQ(terug->bestandsnaam, server.url("/grids/pond.KWF"));

    // Not found: a failure, and no default grid under the address's name.
    EXPECT_EQ(tfrektabel::load(server.url("/grids/none.KWF"), u), nullptr);
    EXPECT_EQ(u, tkwfuitkomst::nietgeopend);
}

TEST(KwfFile, CaptionPart)
{
    tfrektabel t;
    EXPECT_EQ(t.bestandtekst(), "");
    t.bestandsnaam = "/data/grids/pond.KWF";
    auto oud = instelling;
    // The caption depends on a switch in the shared settings object, so the test works on one of
    // its own and puts the old one back at the end. The checks are EXPECT, which do not leave the
    // test, so the last line is reached even after a failure.
    instelling = std::make_shared<tinstelobject>();
    instelling->zetschakelaar(sw::selbol_longnaam, 1);
    EXPECT_EQ(t.bestandtekst(), "  File /data/grids/pond.KWF");
    instelling->zetschakelaar(sw::selbol_longnaam, 0);
    EXPECT_EQ(t.bestandtekst(), "   File  pond.KWF");
    instelling = oud;
}

} // namespace
} // namespace pm
