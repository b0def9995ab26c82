// The .TRE file: byte images built here, damage, long names, saving and reading an address.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "boomfixture.h"
#include "platform/extended80.h"
#include "support/loopbackserver.h"
#include "testsupport.h"

namespace pm {
namespace {

using test::tak;
using test::vastecanvas;
using test::vasteboom;

// Puts the lowest byte first whatever the host's byte order: byte i holds bits 8 * i and up, so
// 1000 becomes E8 03 00 00. The cast to unsigned comes before the shift, so a negative count such
// as -1 is cut into its two's complement bytes.
QByteArray i32(std::int32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return b;
}

// Ten bytes for each real number, a size the offsets in the tests below rely on. QByteArray copies
// them, so the result outlives the local e.
QByteArray ext(long double v)
{
    const auto e = encodeExtended(v);
    return QByteArray(reinterpret_cast<const char*>(e.data()), 10);
}

// A text is a four-byte count, a length byte and the characters, and the count includes the length
// byte: "A" gives 02 00 00 00 01 41. An empty text is the zero count alone, without a length byte.
// The length byte wraps at 256 characters while the count does not, which the damage test uses.
QByteArray kort(const QByteArray& t)
{
    return t.isEmpty() ? i32(0) : i32(static_cast<std::int32_t>(t.size() + 1)) + char(t.size()) + t;
}

// The size depends on both texts: with "A" and "1/2" it is 6 + 8 + 10 + 10 + 4 + 4 + 1 + 1 = 44
// bytes. A change in the order here must match what schrijf writes.
QByteArray record(const QByteArray& naam, const QByteArray& kanstekst, long double pad, long double kans,
                  std::int32_t teller, std::int32_t noemer, bool breuk, bool procent)
{
    return kort(naam) + kort(kanstekst) + ext(pad) + ext(kans) + i32(teller) + i32(noemer) + char(breuk) + char(procent);
}

// Fields 1 to 12 of a file.
QByteArray kop(std::int32_t stappen, std::int32_t takken, const QByteArray& stapnaam = "Step ")
{
    // With the default step name this is 1 + 4 + 4 + 4 + 5 + 10 + 4 + 10 = 42 bytes, so the first
    // branch record starts at offset 42. The step count stands twice, at offsets 1 and 5; the two
    // differ in a refused tree. The five flags need an explicit length because one of them is a
    // zero byte.
    return QByteArray(1, 1) + i32(stappen) + i32(stappen) + i32(takken) + QByteArray("\x01\x01\x00\x01\x01", 5)
           + kort(stapnaam) + i32(1000) + ext(1.0L);
}

QByteArray opgeslagen(const tboom& b)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    BinaryStream s(buf);
    b.schrijf(s);
    return bytes;
}

// Takes its own copy of the bytes because QBuffer needs an array it may modify. The tree is
// returned whatever lees reports, so the caller has to look at uitkomst first.
std::unique_ptr<tboom> gelezen(QByteArray bytes, tleesuitkomst& uitkomst)
{
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    BinaryStream s(buf);
    auto b = tboom::create(nullptr, vastecanvas());
    uitkomst = b->lees(s);
    return b;
}

// For images that must be readable. The check does not stop the test, so a failed read shows up
// here and the tree is still handed back.
std::unique_ptr<tboom> gelezen(const QByteArray& bytes)
{
    tleesuitkomst u;
    auto b = gelezen(bytes, u);
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    return b;
}

// Pins the layout with literal bytes at fixed offsets: 42 bytes of header, two records of 44 and
// the percentage flag make 131.
TEST(TreFile, DefaultTreeByteForByte)
{
    auto b = vasteboom();
    const QByteArray bytes = opgeslagen(*b);
    ASSERT_EQ(bytes.size(), 131);
    EXPECT_EQ(bytes.mid(0, 1), QByteArray(1, 1));
    EXPECT_EQ(bytes.mid(1, 4), QByteArray("\x02\x00\x00\x00", 4));
    EXPECT_EQ(bytes.mid(5, 4), i32(2));
    EXPECT_EQ(bytes.mid(9, 4), i32(2));
    EXPECT_EQ(bytes.mid(13, 5), QByteArray("\x01\x01\x00\x01\x01", 5));
    EXPECT_EQ(bytes.mid(18, 10), QByteArray("\x06\x00\x00\x00\x05Step ", 10));
    EXPECT_EQ(bytes.mid(28, 4), QByteArray("\xE8\x03\x00\x00", 4));
    EXPECT_EQ(bytes.mid(32, 10), QByteArray("\x00\x00\x00\x00\x00\x00\x00\x80\xFF\x3F", 10));
    EXPECT_EQ(bytes.mid(42, 6), QByteArray("\x02\x00\x00\x00\x01\x41", 6));
    EXPECT_EQ(bytes.mid(48, 8), QByteArray("\x04\x00\x00\x00\x03\x31\x2F\x32", 8));
    EXPECT_EQ(bytes.mid(56, 10), ext(0.5L));
    // The last two bytes of the number at offset 56 hold its sign and exponent: 0.5 has exponent
    // -1, and 16383 - 1 is 3FFE, stored low byte first.
    EXPECT_EQ(bytes.mid(64, 2), QByteArray("\xFE\x3F", 2));
    EXPECT_EQ(bytes.mid(66, 10), ext(0.5L));
    EXPECT_EQ(bytes.mid(76, 8), i32(1) + i32(2));
    EXPECT_EQ(bytes.mid(84, 2), QByteArray("\x01\x00", 2));
    EXPECT_EQ(bytes.mid(86, 44), record("B", "1/2", 0.5L, 0.5L, 1, 2, true, false));
    EXPECT_EQ(bytes.at(130), '\0');
    // Compares the whole image with the one kop and record build, which ties these helpers to the
    // literal bytes above. The other tests can then use them for their own images.
    EXPECT_EQ(bytes, kop(2, 2) + record("A", "1/2", 0.5L, 0.5L, 1, 2, true, false)
                         + record("B", "1/2", 0.5L, 0.5L, 1, 2, true, false) + QByteArray(1, 0));
}

TEST(TreFile, SavedTreeReadsBackFieldForField)
{
    auto b = vasteboom();
    b->geenkansen = false;
    b->procenten = true;
    b->tabel = true;
    b->teksten = false;
    b->aantallen = false;
    b->getalleninhokjes = false;
    b->stapnaam = "Throw ";
    b->aantal = 500;
    b->wortel->verwacht = 500;
    // The third branch must exist before the chances are typed. One chance is a fraction and the
    // other a percentage, so the records differ in more than their names.
    test::dimensies(*b, 3, 3);
    tak(*b, 0).naam = "Head";
    test::typ(*b, 0, "1/4");
    test::typ(*b, 1, "30%");
    auto t = gelezen(opgeslagen(*b));
    EXPECT_EQ(t->stappen, 3);
    EXPECT_EQ(t->takken, 3);
    EXPECT_EQ(t->gebouwdestappen, 3);
    EXPECT_EQ(t->gebouwdetakken, 3);
    EXPECT_FALSE(t->teksten);
    EXPECT_FALSE(t->aantallen);
    EXPECT_TRUE(t->tabel);
    EXPECT_FALSE(t->geenkansen);
    EXPECT_FALSE(t->getalleninhokjes);
    EXPECT_TRUE(t->procenten);
    EXPECT_EQ(t->stapnaam, "Throw ");
    EXPECT_EQ(t->aantal, 500);
    EXPECT_EQ(t->reservegetal, 1.0L);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ttak& x = tak(*b, i);
        const ttak& y = tak(*t, i);
        EXPECT_EQ(y.naam, x.naam);
        EXPECT_EQ(y.kanstekst, x.kanstekst);
        EXPECT_EQ(y.kans, x.kans);
        EXPECT_EQ(y.padkans, x.padkans);
        EXPECT_EQ(y.teller, x.teller);
        EXPECT_EQ(y.noemer, x.noemer);
        EXPECT_EQ(y.isbreuk, x.isbreuk);
        EXPECT_EQ(y.inprocenten, x.inprocenten);
        EXPECT_EQ(y.kansweergave, x.kansweergave);
    }
    // The path takes branches 0, 2 and 1. "Head" adds only its H to the result, so this also shows
    // that the results are worked out again from the names read.
    EXPECT_EQ(test::blad(*t, {0, 2, 1}).uitkomst, "HCB");
    EXPECT_EQ(test::blad(*t, {0, 2, 1}).aantaltekst, test::blad(*b, {0, 2, 1}).aantaltekst);
    // Saving the copy must give the same bytes, which also covers stored fields not compared one
    // by one above.
    EXPECT_EQ(opgeslagen(*t), opgeslagen(*b));
}

TEST(TreFile, MissingPercentageByteReadsAsOff)
{
    auto b = vasteboom();
    b->procenten = true;
    QByteArray bytes = opgeslagen(*b);
    EXPECT_TRUE(gelezen(bytes)->procenten);
    // Drops the percentage flag, the last byte of the file. The read must still succeed, and the
    // name "B" shows that the second record was reached.
    bytes.chop(1);
    auto t = gelezen(bytes);
    EXPECT_FALSE(t->procenten);
    EXPECT_EQ(tak(*t, 1).naam, "B");
}

TEST(TreFile, RefusedDimensionsReadNoBranchRecords)
{
    // The byte after field 12 is the percentage flag; what follows is not read.
    auto t = gelezen(kop(3, 5) + QByteArray("\x01garbage", 8));
    // The read itself succeeds, as the helper checks: three steps with five branches is a pair the
    // tree refuses, not a damaged file. Compare the seven branches in DamageIsReported.
    EXPECT_FALSE(t->geldig);
    EXPECT_EQ(t->boodschap, "Too many branches");
    EXPECT_TRUE(t->procenten);
    EXPECT_TRUE(t->wortel->kinderen.empty());
    // Once the window picks an accepted pair the tree is built from nothing.
    test::dimensies(*t, 3, 4);
    EXPECT_TRUE(t->geldig);
    EXPECT_EQ(tak(*t, 3).kansweergave, "1/4");
}

TEST(TreFile, RefusedTreeSavedReadsBackItsPercentageFlag)
{
    auto b = vasteboom();
    b->procenten = false;
    test::dimensies(*b, 3, 5);
    ASSERT_FALSE(b->geldig);
    const QByteArray bytes = opgeslagen(*b);
    // The count at offset 5 stays at 2, from the tree that was last built, while offsets 1 and 9
    // hold the refused 3 and 5. No branch records follow, so the percentage flag comes directly
    // after the header.
    EXPECT_EQ(bytes, kop(3, 5).replace(5, 4, i32(2)) + QByteArray(1, 0));
    EXPECT_FALSE(gelezen(bytes)->procenten);
}

TEST(TreFile, DamageIsReported)
{
    const QByteArray a = record("A", "1/2", 0.5L, 0.5L, 1, 2, true, false);
    const QByteArray geheel = kop(2, 2) + a + a + QByteArray(1, 0);
    struct Rij {
        const char* naam;
        QByteArray bytes;
    };
    // The cuts follow the layout: 42 ends the header, 24 leaves one of the five characters of the
    // step name, and 86 + 20 stops six bytes into the first number of the second record. The 256
    // x's give a stored count of 257, one more than the longest name of 255 needs.
    const Rij rijen[] = {
        {"no steps", kop(0, 2) + a + a},
        {"seven steps", kop(7, 2) + a + a},
        {"one branch", kop(2, 1) + a},
        {"seven branches", kop(2, 7) + a},
        {"a million branches of one step", kop(1, 1000000) + a},
        {"negative steps", kop(-1, 2)},
        {"cut inside the second branch record", geheel.left(86 + 20)},
        {"cut before the branch records", geheel.left(42)},
        {"cut inside the step name", geheel.left(24)},
        {"empty", QByteArray()},
        {"step name of stored length 257", kop(2, 2, QByteArray(256, 'x')) + a + a},
    };
    for (const auto& r : rijen) {
        SCOPED_TRACE(r.naam);
        tleesuitkomst u;
        gelezen(r.bytes, u);
        EXPECT_EQ(u, tleesuitkomst::beschadigd);
    }
}

TEST(TreFile, LongestNamesReadBack)
{
    auto b = vasteboom();
    // 255 is the largest length one byte can hold, so this name must come back whole while the one
    // of 300 loses its last 45 characters.
    const QString lang(255, QLatin1Char('n'));
    b->stapnaam = lang;
    tak(*b, 0).naam = lang;
    tak(*b, 1).naam = QString(300, QLatin1Char('m'));
    b->wortel->kopieertakken(*b->wortel);
    auto t = gelezen(opgeslagen(*b));
    EXPECT_EQ(t->stapnaam, lang);
    EXPECT_EQ(tak(*t, 0).naam, lang);
    // The writer stores at most 255 characters.
    EXPECT_EQ(tak(*t, 1).naam, QString(255, QLatin1Char('m')));
}

TEST(TreFile, SaveTakesTheNameOnlyWhenWritten)
{
    QTemporaryDir map;
    auto b = vasteboom();
    const QString naam = map.filePath("coin.TRE");
    ASSERT_TRUE(b->bewaar(naam));
    EXPECT_EQ(b->bestandsnaam, naam);
    QFile f(naam);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file must hold exactly what schrijf puts in a buffer, so the byte tests above hold for
    // saved files too.
    EXPECT_EQ(f.readAll(), opgeslagen(*b));
    f.close();

    // A folder that does not exist: nothing written, the name stays.
    EXPECT_FALSE(b->bewaar(map.filePath("missing/coin.TRE")));
    EXPECT_EQ(b->bestandsnaam, naam);
    EXPECT_FALSE(QFile::exists(map.filePath("missing/coin.TRE")));
    // Looks for leftovers: neither the successful save nor the failed one may leave a second file
    // in the folder.
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList{"coin.TRE"});

    tleesuitkomst u;
    auto t = tboom::laadvanurl(naam, nullptr, vastecanvas(), u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    EXPECT_EQ(t->bestandsnaam, naam);
    EXPECT_EQ(opgeslagen(*t), opgeslagen(*b));

    // Unlike the helper gelezen, laadvanurl gives no tree on failure, and u tells a file that
    // could not be opened from one that is damaged.
    EXPECT_EQ(tboom::laadvanurl(map.filePath("none.TRE"), nullptr, vastecanvas(), u), nullptr);
    EXPECT_EQ(u, tleesuitkomst::nietgeopend);
    QFile kapot(map.filePath("cut.TRE"));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    // The first 100 bytes end after the name and chance text of the second record (86 + 6 + 8), so
    // its numbers are missing.
    kapot.write(opgeslagen(*b).left(100));
    kapot.close();
    EXPECT_EQ(tboom::laadvanurl(kapot.fileName(), nullptr, vastecanvas(), u), nullptr);
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
}

TEST(TreFile, ReadFromAnAddress)
{
    auto b = vasteboom();
    b->stapnaam = "Draw ";
    test::LoopbackServer server;
    server.route("/trees/coin.TRE", test::LoopbackServer::ok(opgeslagen(*b)));
    tleesuitkomst u;
    auto t = tboom::laadvanurl(server.url("/trees/coin.TRE"), nullptr, vastecanvas(), u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->stapnaam, "Draw ");
    // The tree keeps the full address as its file name, as it keeps the path of a local file.
    EXPECT_EQ(t->bestandsnaam, server.url("/trees/coin.TRE"));

    // Not found: a failure, and no default tree in its place.
    EXPECT_EQ(tboom::laadvanurl(server.url("/trees/none.TRE"), nullptr, vastecanvas(), u), nullptr);
    EXPECT_EQ(u, tleesuitkomst::nietgeopend);
    // "Draw " is as long as "Step ", so the offsets hold: 60 bytes end four bytes into the first
    // number of the first record. The server delivers them as a good answer, so the damage has to
    // be found while reading.
    server.route("/trees/cut.TRE", test::LoopbackServer::ok(opgeslagen(*b).left(60)));
    EXPECT_EQ(tboom::laadvanurl(server.url("/trees/cut.TRE"), nullptr, vastecanvas(), u), nullptr);
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
}

} // namespace
} // namespace pm
