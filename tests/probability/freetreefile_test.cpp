// The .tree file: a byte image built here, reading back, damage, saving and an address.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "freeboomfixture.h"
#include "support/loopbackserver.h"

namespace pm {
namespace {

using namespace test::bytes;
using test::freecanvas;
using test::gelezen;
using test::opgeslagen;
using test::voegtak;

// A root with empty texts and two leaves "A" and "B" of "1/2", no count texts.
std::unique_ptr<tfreeboom> tweebladen()
{
    auto b = tfreeboom::create(freecanvas());
    b->wortel = std::make_unique<tfreetak>();
    // voegtak copies the owner from the parent, so the root needs its owner before the leaves are
    // added.
    zeteigenaar(*b->wortel, b.get());
    for (const char* n : {"A", "B"})
        voegtak(*b->wortel, n, 1, 2).kanstekst = "1/2";
    // These two values match the two extended numbers of 100 that staart writes by default.
    b->zoompercentage = 100;
    b->wortel->verwacht = 100;
    return b;
}

QByteArray tweebladenbeeld()
{
    // The root's 0.5, 1, 2 and true are what a new tfreetak holds, as tweebladen sets none of
    // them. The count texts are empty because nothing has been computed.
    return i32(1) + knoop({}, {}, 0.5L, 1, 2, true, 2) + knoop("A", "1/2", 0.5L, 1, 2, true, 0)
           + knoop("B", "1/2", 0.5L, 1, 2, true, 0) + staart();
}

TEST(FreeTreeFile, TwoLeavesByteForByte)
{
    const QByteArray bytes = opgeslagen(*tweebladen());
    // 4 for the version, 102 for the root, 108 for each leaf and 35 for the trailer: 4 + 102 + 216
    // + 35 = 357. A leaf is 6 longer than the root through the characters and length bytes of its
    // name "A" and its text "1/2".
    ASSERT_EQ(bytes.size(), 357);
    EXPECT_EQ(bytes.left(4), i32(1));
    EXPECT_EQ(bytes.mid(102, 4), i32(2)) << "the root's branch count";
    // A text is stored as its length plus one in four bytes, low byte first, then a length byte
    // and the characters: 2, 1, "A". The first leaf starts at 4 + 102 = 106 and its name comes
    // after four positions of 4 bytes, at 122.
    EXPECT_EQ(bytes.mid(122, 6), QByteArray("\x02\x00\x00\x00\x01\x41", 6)) << "the first leaf's name";
    EXPECT_EQ(bytes.mid(4 + 102 + 2 * 108, 7), QByteArray(7, '\0')) << "the seven flags";
    EXPECT_EQ(bytes, tweebladenbeeld());
}

TEST(FreeTreeFile, ReadsBackAndComputesTheSame)
{
    auto bron = tweebladen();
    bron->toonkansen = bron->toonnamen = bron->toonaantallen = bron->tabel = true;
    // The bytes are taken before the source is computed, so they hold no results and the tree read
    // back has to work them out itself.
    const QByteArray bytes = opgeslagen(*bron);
    for (auto* b : {bron.get()}) {
        herbereken(*b);
        fontmaten(*b);
        schikken(*b);
        omvang(*b);
    }
    for (int versie : {1, 7}) {
        QByteArray v = bytes;
        // Only the version in the first four bytes changes. Saving writes 1 again whatever was
        // read, so the result can be compared with the original bytes.
        v.replace(0, 4, i32(versie));
        tleesuitkomst u;
        auto t = gelezen(v, u);
        ASSERT_EQ(u, tleesuitkomst::gelezen) << versie;
        ASSERT_NE(t->wortel, nullptr);
        EXPECT_EQ(opgeslagen(*t), bytes) << "version " << versie << " reads with the one layout";
        // The outcome is not part of the file and stays empty until herbereken fills it.
        EXPECT_TRUE(t->wortel->takken[0]->uitkomst.isEmpty());
        herbereken(*t);
        fontmaten(*t);
        schikken(*t);
        omvang(*t);
        EXPECT_EQ(t->grenzen, bron->grenzen);
        for (std::size_t i = 0; i < 2; ++i) {
            const tfreetak& a = *bron->wortel->takken[i];
            const tfreetak& c = *t->wortel->takken[i];
            EXPECT_EQ(c.eigenaar, t.get());
            EXPECT_TRUE(c.geldig);
            EXPECT_EQ(c.uitkomst, a.uitkomst);
            EXPECT_EQ(c.uitkomst, i == 0 ? "A" : "B");
            // Without this check two empty rectangles would pass the comparison on the next line.
            EXPECT_NE(c.kansrechthoek, tklikvak{});
            EXPECT_EQ(c.kansrechthoek, a.kansrechthoek);
            EXPECT_EQ(c.aantaltekst, "50");
            EXPECT_EQ(c.padkans, a.padkans);
            EXPECT_EQ(c.linksx, a.linksx);
            EXPECT_EQ(c.y, a.y);
        }
    }
}

TEST(FreeTreeFile, RootPositionReadTwiceTheLaterWins)
{
    QByteArray v = tweebladenbeeld();
    v.replace(4, 8, i32(5) + i32(6)); // in the root record
    // The trailer ends with two positions of 4 bytes and an extended number of 10, so the
    // positions start 18 bytes before the end. They replace the 5 and 6 of the root record, while
    // the total after them is left alone.
    v.replace(v.size() - 18, 8, i32(300) + i32(200)); // fields 11 and 12
    tleesuitkomst u;
    auto t = gelezen(v, u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    EXPECT_EQ(t->wortel->linksx, 300);
    EXPECT_EQ(t->wortel->y, 200);
    EXPECT_EQ(t->wortel->verwacht, 100);
}

// A chain of single branches `diepte` levels deep, the root being level 1.
QByteArray keten(int diepte)
{
    QByteArray v = i32(1);
    // Each record announces one branch and the next record is that branch; the last one announces
    // none, which closes the chain.
    for (int i = 1; i <= diepte; ++i)
        v += knoop("A", {}, 1, 1, 1, true, i < diepte ? 1 : 0);
    return v + staart();
}

TEST(FreeTreeFile, DamageIsFoundBeforeAllocating)
{
    const QByteArray goed = tweebladenbeeld();
    QByteArray teveel = i32(1) + knoop({}, {}, 0, 0, 0, false, 100000);
    // The zeros bring the image to 400 bytes. A record takes at least 102, so 100,000 of them
    // would need more than 10 million bytes.
    teveel += QByteArray(400 - teveel.size(), '\0');
    QByteArray n257 = goed;
    // The stored number is the length plus one, and the length has a single byte: 255 characters
    // give 256, the largest that can be right.
    n257.replace(122, 4, i32(257));
    QByteArray negatief = goed;
    negatief.replace(102, 4, i32(-1));
    struct Geval {
        const char* naam;
        QByteArray bytes;
    } gevallen[] = {
        {"100,000 branches in 400 bytes", teveel},
        {"1,001 levels", keten(1001)},
        {"cut inside the second leaf", goed.left(4 + 102 + 108 + 50)},
        {"cut in the trailer", goed.left(goed.size() - 3)},
        {"a name of stored n 257", n257},
        {"a negative branch count", negatief},
        {"empty", QByteArray()},
    };
    for (const auto& g : gevallen) {
        tleesuitkomst u;
        auto t = gelezen(g.bytes, u);
        EXPECT_EQ(u, tleesuitkomst::beschadigd) << g.naam;
        // Damage leaves no root at all, not even for a cut in the trailer, where every node was
        // already complete.
        EXPECT_EQ(t->wortel, nullptr) << g.naam;
    }

    tleesuitkomst u;
    // Together with the chain of 1001 above this pins the limit from both sides.
    auto diep = gelezen(keten(1000), u);
    EXPECT_EQ(u, tleesuitkomst::gelezen) << "1,000 levels are allowed";
}

TEST(FreeTreeFile, LongNamesReadBack)
{
    auto b = tweebladen();
    b->wortel->takken[0]->naam = QString(255, QLatin1Char('n'));
    // A name of 300 does not fit the length byte, so saving keeps its first 255 characters and the
    // file stays readable.
    b->wortel->takken[1]->naam = QString(300, QLatin1Char('m'));
    tleesuitkomst u;
    auto t = gelezen(opgeslagen(*b), u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    EXPECT_EQ(t->wortel->takken[0]->naam, QString(255, QLatin1Char('n')));
    EXPECT_EQ(t->wortel->takken[1]->naam, QString(255, QLatin1Char('m')));
}

TEST(FreeTreeFile, SaveAndOpenFromAFile)
{
    QTemporaryDir map;
    auto b = tweebladen();
    const QString naam = map.filePath("coin.tree");
    ASSERT_TRUE(b->bewaren(naam));
    EXPECT_EQ(b->bestandsnaam, naam);
    // Saving into a folder that does not exist fails and must leave the name of the last good save
    // in place.
    EXPECT_FALSE(b->bewaren(map.filePath("missing/coin.tree")));
    EXPECT_EQ(b->bestandsnaam, naam);
    // Neither the good nor the failed save may leave another file behind.
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList{"coin.tree"});

    QImage beeld(10, 10, QImage::Format_RGB32);
    freetekenstaat.scrolly = 30;
    tleesuitkomst u;
    auto t = tfreeboom::openen(naam, &beeld, freecanvas(), u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->bestandsnaam, naam);
    EXPECT_EQ(t->bitmap, &beeld);
    EXPECT_TRUE(t->toonteksten);
    EXPECT_EQ(freetekenstaat.scrolly, 0);
    EXPECT_TRUE(t->wortel->takken[1]->geldig);
    // Unlike lees, openen also computes the tree: 100 * 1/2 = 50.
    EXPECT_EQ(t->wortel->takken[1]->aantaltekst, "50") << "computed after reading";

    EXPECT_EQ(tfreeboom::openen(map.filePath("none.tree"), nullptr, freecanvas(), u), nullptr);
    EXPECT_EQ(u, tleesuitkomst::nietgeopend);
    EXPECT_EQ(tfreeboom::openen(map.path(), nullptr, freecanvas(), u), nullptr) << "a folder";
}

TEST(FreeTreeFile, OpenFromAnAddress)
{
    test::LoopbackServer server;
    server.route("/trees/coin.tree", test::LoopbackServer::ok(tweebladenbeeld()));
    // 200 bytes end inside the first leaf, which runs from 106 to 214.
    server.route("/trees/cut.tree", test::LoopbackServer::ok(tweebladenbeeld().left(200)));
    tleesuitkomst u;
    auto t = tfreeboom::openen(server.url("/trees/coin.tree"), nullptr, freecanvas(), u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->wortel, nullptr);
    // The full address is kept as the name, just as a path is for a file.
    EXPECT_EQ(t->bestandsnaam, server.url("/trees/coin.tree"));
    EXPECT_EQ(t->wortel->takken.size(), 2u);

    EXPECT_EQ(tfreeboom::openen(server.url("/trees/none.tree"), nullptr, freecanvas(), u), nullptr);
    EXPECT_EQ(u, tleesuitkomst::nietgeopend) << "404";
    // The download succeeds here but the contents are cut, so the result is beschadigd rather than
    // nietgeopend. In both cases openen gives back no tree, where lees leaves one without a root.
    EXPECT_EQ(tfreeboom::openen(server.url("/trees/cut.tree"), nullptr, freecanvas(), u), nullptr);
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
}

} // namespace
} // namespace pm
