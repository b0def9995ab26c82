// The .dt file: byte images built here, versions, damage, long and foreign texts, saving and
// reading an address.
#include <QBuffer>
#include <functional>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "beslisfixture.h"
#include "core/vars.h"
#include "core/recordbytes.h"
#include "support/loopbackserver.h"
#include "testsupport.h"

namespace pm {
namespace {

using test::investeerboom;
using test::knoop;

using test::Bytes;

// Gives the four bytes of one integer, for the version number at the head of an image and for
// comparing with it.
QByteArray i32(std::int32_t v)
{
    return Bytes().i32(v);
}

// One node record as the file lays it out.
struct Record {
    // The defaults describe a chance node without children, with probability 1/2 and path
    // probability 1, so a test sets just what it cares about. With empty texts such a record takes
    // 131 bytes: 115 of fixed fields and four bytes for each of the four texts.
    std::int32_t x = 0, y = 0, dx = 0, dy = 0;
    QString naam, kanstekst, waardetekst, resultaattekst;
    std::int32_t bandboven = 0, bandonder = 0;
    long double kans = 0.5L, padkans = 1.0L;
    std::int32_t teller = 1, noemer = 2;
    char exact = 0, procent = 0;
    std::int32_t naamzone[4] = {0, 0, 0, 0}, symboolzone[4] = {0, 0, 0, 0};
    char soort = 1;
    long double waarde = 0, emv = 0;
    std::int32_t lijnkleur = 0;
    std::int32_t kinderen = 0;

    // Appends the fields in file order. That order is the format, so moving a call here changes
    // what the tests demand of reader and writer alike. The child count comes last because the
    // children's records follow straight after it, parent before child.
    QByteArray bytes() const
    {
        Bytes b;
        // A short text is a four-byte count of n + 1, a byte n and then n characters, so "A" is 02
        // 00 00 00 01 41. An empty text is the four-byte count alone.
        b.i32(x).i32(y).i32(dx).i32(dy).kort(naam).kort(kanstekst).kort(waardetekst).kort(resultaattekst);
        b.i32(bandboven).i32(bandonder).ext(kans).ext(padkans).i32(teller).i32(noemer).u8(exact).u8(procent);
        for (auto v : naamzone)
            b.i32(v);
        for (auto v : symboolzone)
            b.i32(v);
        return b.u8(soort).ext(waarde).ext(emv).i32(lijnkleur).i32(kinderen);
    }
};

// Fields 3 to 10 after the root record.
QByteArray staart(std::int32_t x, std::int32_t y, long double gewicht, bool metuitbetaling, char uitbetaling = 0)
{
    // Three flag bytes, 100 as a ten-byte extended real, the root's x and y, the root weight and,
    // if asked for, the payoff byte: 3 + 10 + 8 + 10 + 1 = 32 bytes, or 31 without the last.
    Bytes b;
    b.zeros(3).ext(100.0L).i32(x).i32(y).ext(gewicht);
    return metuitbetaling ? b.u8(uitbetaling) : b;
}

// Writes the tree through a memory buffer, so that a test can compare what is saved with an image
// built by hand.
QByteArray opgeslagen(const tbeslisboom& b)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    BinaryStream s(buf);
    b.schrijf(s);
    return bytes;
}

// Takes the bytes by value because QBuffer needs an array it may modify. The tree is returned
// whatever the outcome, so after damage a caller should look at `uitkomst` and leave the tree
// alone.
std::unique_ptr<tbeslisboom> gelezen(QByteArray bytes, tleesuitkomst& uitkomst)
{
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    BinaryStream s(buf);
    // A fresh tree of the reader's kind: laadvanurl's, through a memory stream.
    auto b = tbeslisboom::create(1, 0, true);
    uitkomst = b->lees(s);
    return b;
}

// For images that must be readable. A bad outcome is recorded as a failure but does not stop the
// test, which goes on with whatever tree the reader left.
std::unique_ptr<tbeslisboom> gelezen(const QByteArray& bytes)
{
    tleesuitkomst u;
    auto b = gelezen(bytes, u);
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    return b;
}

// The new tree as the window's New makes it before the layout: recomputed, texts made.
std::unique_ptr<tbeslisboom> nieuweboom()
{
    // One branch per node and one level below the root: a decision root with the single child "A".
    auto b = tbeslisboom::create(1, 1, false);
    b->herbereken();
    b->wortel->maaktekst();
    return b;
}

// The two records a new tree should give, built without the writer. The root takes 139 bytes, 115
// fixed plus 4 + 8 + 6 + 6 for its texts, and A takes 141, as its name needs six bytes where the
// root's empty one needs four.
QByteArray nieuwebytes()
{
    Record wortel;
    wortel.kanstekst = "0.5";
    wortel.waardetekst = "0";
    wortel.resultaattekst = "0";
    wortel.soort = 0;
    wortel.kinderen = 1;
    Record a;
    a.naam = "A";
    a.kanstekst = "1/1";
    a.waardetekst = "0";
    a.resultaattekst = "0";
    a.kans = 1.0L;
    a.padkans = 0; // a decision node leaves its children's path probabilities alone
    a.noemer = 1;
    a.exact = 1;
    return wortel.bytes() + a.bytes();
}

TEST(DtFile, NewTreeByteForByte)
{
    const QByteArray bytes = opgeslagen(*nieuweboom());
    // 4 for the version, 139 for the root, 141 for A and 32 for the trailer.
    ASSERT_EQ(bytes.size(), 316);
    EXPECT_EQ(bytes.left(4), i32(2));
    const QByteArray records = nieuwebytes();
    EXPECT_EQ(bytes.mid(4, 139), records.left(139)) << "the root record";
    // The name comes after the four coordinates, hence 16 bytes into the record that starts at
    // 143.
    EXPECT_EQ(bytes.mid(143 + 16, 6), QByteArray("\x02\x00\x00\x00\x01\x41", 6)) << "the name \"A\"";
    EXPECT_EQ(bytes.mid(143, 141), records.mid(139)) << "the record of A";
    // The three flags, then 100 as an extended real, low byte first: exponent 4005 hex stands for
    // 2 to the 6th and mantissa C8... for 1.5625, and 64 x 1.5625 = 100.
    EXPECT_EQ(bytes.mid(284, 13), QByteArray("\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xC8\x05\x40", 13));
    EXPECT_EQ(bytes.mid(284), staart(0, 0, 100.0L, true, 0));

    auto b = gelezen(bytes);
    EXPECT_EQ(beslisversie, 2);
    EXPECT_FALSE(b->alleenuitbetaling);
    EXPECT_EQ(b->wortel->soort, beslissing);
    EXPECT_EQ(b->wortel->kanstekst, "0.5");
    EXPECT_EQ(b->wortel->wortelgewicht, 100.0L);
    ASSERT_EQ(b->wortel->kinderen.size(), 1u);
    const tbeslistak& a = *b->wortel->kinderen[0];
    EXPECT_EQ(a.naam, "A");
    EXPECT_EQ(a.kanstekst, "1/1");
    EXPECT_EQ(a.waardetekst, "0");
    EXPECT_EQ(a.resultaattekst, "0");
    EXPECT_EQ(a.teller, 1);
    EXPECT_EQ(a.noemer, 1);
    EXPECT_TRUE(a.exact);
    EXPECT_EQ(a.soort, kansknoop);
    EXPECT_EQ(a.ouder, b->wortel.get());
    EXPECT_FALSE(a.nadruk);
    // Reading recomputes the tree, so equal bytes also show that recomputing changes nothing that
    // is saved.
    EXPECT_EQ(opgeslagen(*b), bytes);
}

TEST(DtFile, EveryFieldRoundTrips)
{
    // Most fields get a value other than the default, and neighbours differ, so that a swapped or
    // skipped field shows up either in the checks below or in the bytes saved again.
    Record wortel;
    wortel.x = 11;
    wortel.y = 22;
    wortel.dx = -3;
    wortel.dy = 4;
    wortel.naam = "root";
    wortel.kanstekst = "x";
    wortel.waardetekst = "0";
    wortel.resultaattekst = "7";
    wortel.soort = 0;
    wortel.lijnkleur = 0x0000FF;
    wortel.emv = 7;
    wortel.kinderen = 2;
    Record p;
    p.naam = QStringLiteral("Caf\u00E9"); // one byte in Windows-1252
    p.kanstekst = "25 %";
    p.waardetekst = "7";
    p.resultaattekst = "7";
    p.bandboven = 5;
    p.bandonder = 59;
    p.kans = 0.25L;
    p.padkans = 0.25L;
    p.teller = 1;
    p.noemer = 4;
    p.exact = 1;
    p.procent = 1;
    p.naamzone[0] = 1, p.naamzone[1] = 2, p.naamzone[2] = 3, p.naamzone[3] = 4;
    p.symboolzone[0] = -5, p.symboolzone[3] = 9;
    p.waarde = 7;
    p.emv = 7;
    p.lijnkleur = 0x00FF00;
    // Q starts as a copy of the first child and becomes its complement, 3/4 against 1/4, so the
    // probabilities add up to one.
    Record q = p;
    q.naam = "Q";
    q.kans = 0.75L;
    q.padkans = 0.75L;
    q.teller = 3;
    q.kanstekst = "75 %";
    // The trailer is spelled out instead of using staart, which writes zeros for the three flags.
    // Its position repeats the root's 11 and 22: the trailer's position wins on reading, so other
    // numbers would make the saved root record differ from this one.
    const QByteArray bytes = i32(2) + wortel.bytes() + p.bytes() + q.bytes() + QByteArray("\x01\x00\x01", 3)
                             + Bytes().ext(100.0L).i32(11).i32(22).ext(100.0L).u8(0).bytes();
    auto b = gelezen(bytes);
    EXPECT_TRUE(b->reserve1);
    EXPECT_FALSE(b->reserve2);
    EXPECT_TRUE(b->procentweergave);
    const tbeslistak& t = *b->wortel->kinderen[0];
    EXPECT_EQ(t.naam, QStringLiteral("Caf\u00E9"));
    EXPECT_EQ(t.naamzone, (tzone{1, 2, 3, 4}));
    EXPECT_EQ(t.symboolzone, (tzone{-5, 0, 0, 9}));
    EXPECT_EQ(t.lijnkleur, 0x00FF00);
    EXPECT_TRUE(t.procent);
    EXPECT_EQ(b->wortel->resultaattekst, "7") << "recomputed from 0.25 x 7 + 0.75 x 7";
    EXPECT_EQ(b->wortel->dx, -3);
    EXPECT_EQ(opgeslagen(*b), bytes);
}

TEST(DtFile, TrailerPositionOverwritesTheRootRecord)
{
    // The root's position is stored twice, in its record and in the trailer. The two are given
    // different values here to show which one counts.
    Record wortel;
    wortel.x = 1;
    wortel.y = 2;
    auto b = gelezen(i32(2) + wortel.bytes() + staart(300, 400, 50.0L, true));
    EXPECT_EQ(b->wortel->x, 300);
    EXPECT_EQ(b->wortel->y, 400);
    EXPECT_EQ(b->wortel->wortelgewicht, 50.0L);
}

TEST(DtFile, OnlyVersionTwoCarriesThePayoffByte)
{
    const QByteArray records = nieuwebytes();
    struct Geval {
        const char* naam;
        std::int32_t versie;
        bool metbyte;
        char byte;
        bool uitbetaling;
    };
    // The number is not checked against a list of known versions: 0 and 3 are read as well,
    // without the payoff byte.
    const Geval gevallen[] = {
        {"version 2, payoff only on", 2, true, 1, true},
        {"version 2, payoff only off", 2, true, 0, false},
        {"version 1 has no last byte", 1, false, 0, false},
        {"version 3 is read the same way", 3, false, 0, false},
        {"version 0", 0, false, 0, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A value that none of the cases holds, so the check below passes only if the reader has
        // set this global itself.
        beslisversie = -99;
        auto b = gelezen(i32(g.versie) + records + staart(0, 0, 100.0L, g.metbyte, g.byte));
        EXPECT_EQ(b->alleenuitbetaling, g.uitbetaling);
        EXPECT_EQ(beslisversie, g.versie);
        EXPECT_EQ(b->wortel->kinderen[0]->naam, "A");
        EXPECT_EQ(opgeslagen(*b).left(4), i32(2)) << "written as version 2";
    }
    // A version 1 file read as version 2 lacks the last byte: damage.
    tleesuitkomst u;
    // The trailer is 31 bytes here, so the read fails on the very last byte, after both records
    // have been read in full.
    gelezen(i32(2) + records + staart(0, 0, 100.0L, false), u);
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
}

TEST(DtFile, ValueTextIsParsedAgain)
{
    struct Geval {
        const char* naam;
        QString tekst;
        long double opgeslagen;
        long double waarde;
    };
    // The stored value 7 differs from what the first and last texts give, which makes it visible
    // whether text or stored value won. The space in "1 250" is a thousands separator.
    const Geval gevallen[] = {
        {"a number replaces the stored value", "1 250", 7, 1250},
        {"a text that is no number keeps it", "abc", 7, 7},
        {"an empty text gives the missing real", "", 7, ontbrekendreeel},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Record wortel;
        wortel.soort = 0;
        wortel.kinderen = 1;
        Record a;
        a.waardetekst = g.tekst;
        a.waarde = g.opgeslagen;
        auto b = gelezen(i32(2) + wortel.bytes() + a.bytes() + staart(0, 0, 100.0L, true));
        EXPECT_EQ(b->wortel->kinderen[0]->waarde, g.waarde);
        EXPECT_EQ(b->wortel->kinderen[0]->waardetekst, g.tekst);
    }
}

TEST(DtFile, LongAndForeignTextsRoundTrip)
{
    // The texts are put straight into the fields, so no recomputing takes place before the save.
    auto b = nieuweboom();
    tbeslistak& a = *b->wortel->kinderen[0];
    // The file's short text holds 255 characters, more than the 250 the old reader took.
    const QString lang(255, QChar('n'));
    a.naam = lang;
    // The length of a short text is a single byte, so 255 is the most it can count. The 45
    // characters beyond it are dropped on saving and the rest of the file stays in step.
    b->wortel->naam = QString(300, QChar('x'));
    // Three Cyrillic letters and an emoji, which Windows-1252 lacks, and an accented letter which
    // it has.
    a.waardetekst = QStringLiteral("\u041A\u043E\u0442 \U0001F408 caf\u00E9");
    const QByteArray bytes = opgeslagen(*b);
    auto terug = gelezen(bytes);
    EXPECT_EQ(terug->wortel->kinderen[0]->naam, lang);
    EXPECT_EQ(terug->wortel->naam, QString(255, QChar('x'))) << "cut to what the file holds";
    const QString vreemd = terug->wortel->kinderen[0]->waardetekst;
    EXPECT_TRUE(vreemd.endsWith(QStringLiteral(" caf\u00E9"))) << vreemd.toStdString();
    EXPECT_TRUE(vreemd.startsWith(QStringLiteral("???"))) << "letters the code page lacks are lost, not the file";
    // The loss happens once, in the first save. What came back fits the code page and the length,
    // so saving it again gives the same bytes.
    EXPECT_EQ(opgeslagen(*terug), bytes);
}

// A chain of `niveaus` nodes, each the only child of the one above.
QByteArray keten(int niveaus)
{
    // As a parent's record is followed directly by its child's, a chain is just records set end to
    // end: `niveaus` - 1 with one child, then a leaf. The whole trailer is there so that depth is
    // the one thing a reader can object to.
    Record r;
    r.kinderen = 1;
    const QByteArray midden = r.bytes();
    r.kinderen = 0;
    const QByteArray blad = r.bytes();
    QByteArray b = i32(2);
    // Both kinds of record are equally long, and 40 covers the 32 bytes of the trailer. At 100,000
    // levels the image is about 13 MB, so growing it piecemeal is avoided.
    b.reserve(4 + niveaus * midden.size() + 40);
    for (int i = 1; i < niveaus; ++i)
        b += midden;
    return b + blad + staart(0, 0, 100.0L, true);
}

TEST(DtFile, DeepTrees)
{
    tleesuitkomst u;
    auto b = gelezen(keten(1000), u);
    EXPECT_EQ(u, tleesuitkomst::gelezen) << "1,000 levels are allowed";
    EXPECT_EQ(b->maxdiepte, 1000);
    gelezen(keten(1001), u);
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
    // Far beyond the limit, where reading on and measuring the depth afterwards could exhaust the
    // stack in a recursive reader.
    gelezen(keten(100000), u);
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
}

// The deepest node of a chain of single branches.
tbeslistak& diepste(tbeslisboom& b)
{
    // Follows the last child at every level. In a tree with side branches that is the deepest node
    // only if the last branches lead there, as they do in the test below.
    tbeslistak* t = b.wortel.get();
    while (!t->isblad())
        t = t->kinderen.back().get();
    return *t;
}

// Every editing operation that adds a level stops at the depth the reader reads, so the
// deepest tree the window can build is saved and opened again whole.
TEST(DtFile, TheDeepestTreeTheEditingBuildsReopens)
{
    // The clipboard is shared by the whole program, so it is emptied before the test and again at
    // its end to keep tests independent of their order.
    beslisklembord.reset();
    // The root plus `beslismaxniveaus` - 3 levels below it makes two fewer than the maximum. The
    // branch added at the bottom and the one put above the root supply those two.
    auto b = tbeslisboom::create(1, beslismaxniveaus - 3, false);
    test::vastematen(*b);
    EXPECT_TRUE(b->paste(*b->wortel)) << "an empty clipboard is no refusal";
    ASSERT_TRUE(b->addBranchAfter(diepste(*b), QStringLiteral("last")));
    ASSERT_TRUE(b->addBranchBefore(*b->wortel, QStringLiteral("first")));
    b->herbereken();
    ASSERT_EQ(b->maxdiepte, beslismaxniveaus);

    // The whole tree goes on the clipboard for the two paste cases in the table.
    b->copyNode(*b->wortel);
    struct Geval {
        const char* naam;
        std::function<bool(tbeslisboom&)> stap;
    };
    // The cases share one tree at full depth, so an operation that went through would also upset
    // the cases after it. Inserting before a middle node counts too, as it pushes everything below
    // one level down.
    const Geval gevallen[] = {
        {"after the deepest leaf", [](tbeslisboom& t) { return t.addBranchAfter(diepste(t), QStringLiteral("x")); }},
        {"before the root", [](tbeslisboom& t) { return t.addBranchBefore(*t.wortel, QStringLiteral("x")); }},
        {"before the deepest leaf", [](tbeslisboom& t) { return t.addBranchBefore(diepste(t), QStringLiteral("x")); }},
        {"before a middle node",
         [](tbeslisboom& t) { return t.addBranchBefore(*t.wortel->kinderen[0]->kinderen[0], QStringLiteral("x")); }},
        {"a deep copy pasted on a leaf", [](tbeslisboom& t) { return t.paste(diepste(t)); }},
        {"a deep copy pasted one level down", [](tbeslisboom& t) { return t.paste(*t.wortel->kinderen[0]); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_FALSE(g.stap(*b));
        // The depth is measured while recomputing, so without this call the check would see the
        // old number.
        b->herbereken();
        EXPECT_EQ(b->maxdiepte, beslismaxniveaus);
    }
    b->copyNode(diepste(*b));
    EXPECT_FALSE(b->paste(diepste(*b))) << "a leaf below the deepest";
    // What keeps to the depth is still done: the whole tree pasted on its root, a leaf pasted
    // beside the deepest one, a branch added one level up.
    b->copyNode(*b->wortel);
    EXPECT_TRUE(b->paste(*b->wortel));
    // The root goes from one child to two without the tree getting deeper: the copied root's child
    // joins the existing one. Had the copied root itself been hung below, the tree would be one
    // level too deep.
    EXPECT_EQ(b->wortel->kinderen.size(), 2u);
    b->copyNode(diepste(*b));
    // The deepest node is not the root, so there is a parent to dereference. It has one child now;
    // the pasted leaf and the added branch make three.
    tbeslistak& ouder = *b->zoekouder(diepste(*b)).first;
    EXPECT_TRUE(b->paste(ouder));
    EXPECT_TRUE(b->addBranchAfter(ouder, QStringLiteral("beside")));
    EXPECT_EQ(ouder.kinderen.size(), 3u);

    QTemporaryDir dir;
    const QString naam = dir.filePath(QStringLiteral("deep.dt"));
    ASSERT_TRUE(b->bewaar(naam));
    tleesuitkomst u;
    auto terug = tbeslisboom::laadvanurl(naam, u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    ASSERT_TRUE(terug);
    EXPECT_EQ(terug->maxdiepte, beslismaxniveaus);
    // "beside" was added last, so it is where following the last children ends.
    EXPECT_EQ(diepste(*terug).naam, QStringLiteral("beside"));
    beslisklembord.reset();
}

// A function that returns a value cannot use ASSERT, so a file that does not open gives a recorded
// failure and an empty array, which callers can test for.
QByteArray inhoud(const QString& pad)
{
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pad.toStdString();
    return f.readAll();
}

TEST(DtFile, DamageIsReportedWithoutLargeAllocations)
{
    const char* fixtures[] = {
        "dt-cut-inside-record.dt",   // ends in the second record's texts
        "dt-huge-child-count.dt",    // the root claims 2147483647 children
        "dt-text-length-300.dt",     // a short text whose stored n is 300
        "dt-cut-in-trailer.dt",      // the records whole, the trailer cut
    };
    for (const char* naam : fixtures) {
        SCOPED_TRACE(naam);
        const QByteArray bytes = inhoud(test::fixture(QString::fromLatin1(naam)));
        ASSERT_FALSE(bytes.isEmpty());
        tleesuitkomst u;
        // Each file is tried through the memory stream and then through the loader. Unlike the
        // helper, the loader gives no tree back for a damaged file.
        gelezen(bytes, u);
        EXPECT_EQ(u, tleesuitkomst::beschadigd);
        auto geladen = tbeslisboom::laadvanurl(test::fixture(QString::fromLatin1(naam)), u);
        EXPECT_EQ(u, tleesuitkomst::beschadigd);
        EXPECT_FALSE(geladen);
    }
    // As many children as the bytes left can hold is no damage in itself.
    Record wortel;
    wortel.kinderen = 2;
    Record blad;
    tleesuitkomst u;
    gelezen(i32(2) + wortel.bytes() + blad.bytes() + blad.bytes() + staart(0, 0, 100.0L, true), u);
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    // Three children claimed with two records present: what is left is the 32-byte trailer, too
    // short for even the smallest record of 131 bytes.
    wortel.kinderen = 3;
    gelezen(i32(2) + wortel.bytes() + blad.bytes() + blad.bytes() + staart(0, 0, 100.0L, true), u);
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
}

TEST(DtFile, NegativeChildCountIsALeaf)
{
    Record wortel;
    // The trailer follows the root at once, so reading succeeds only if the negative count is
    // taken as no children.
    wortel.kinderen = -5;
    auto b = gelezen(i32(2) + wortel.bytes() + staart(0, 0, 100.0L, true));
    EXPECT_TRUE(b->wortel->isblad());
}

TEST(DtFile, SaveAndLoadAFile)
{
    QTemporaryDir dir;
    const QString naam = dir.filePath(QStringLiteral("invest.dt"));
    auto b = investeerboom();
    ASSERT_TRUE(b->bewaar(naam));
    EXPECT_EQ(b->bestandsnaam, naam);
    tleesuitkomst u;
    auto terug = tbeslisboom::laadvanurl(naam, u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    ASSERT_TRUE(terug);
    EXPECT_EQ(terug->bestandsnaam, naam);
    // Invest is worth 1/4 x 4000 + 3/4 x -1000 = 250, so the root takes Keep with 500.
    EXPECT_EQ(terug->wortel->emv, 500);
    // Down was given no probability by the fixture; 3/4 is what Up's 1/4 leaves over.
    EXPECT_EQ(knoop(*terug, {"Invest", "Down"}).kanstekst, "3/4");
    EXPECT_TRUE(terug->toonnamen && terug->tooncosten && terug->toonkansen && terug->toonemv);

    EXPECT_FALSE(tbeslisboom::laadvanurl(dir.filePath(QStringLiteral("missing.dt")), u));
    EXPECT_EQ(u, tleesuitkomst::nietgeopend);
}

TEST(DtFile, FailedSaveKeepsTheOldFileAndName)
{
    QTemporaryDir dir;
    const QString oud = dir.filePath(QStringLiteral("old.dt"));
    auto b = investeerboom();
    ASSERT_TRUE(b->bewaar(oud));
    const QByteArray oudebytes = inhoud(oud);
    // An ordinary file used below as if it were a folder. Creating something inside it fails
    // whatever rights the user has.
    QFile gewoon(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(gewoon.open(QIODevice::WriteOnly));
    gewoon.close();

    // Makes the tree differ from the file on disk, so a failed save that touched the old file
    // would show in its bytes.
    b->setName(knoop(*b, {"Keep"}), QStringLiteral("Changed"));
    EXPECT_FALSE(b->bewaar(dir.filePath(QStringLiteral("plain/tree.dt"))));
    EXPECT_EQ(b->bestandsnaam, oud);
    EXPECT_EQ(inhoud(oud), oudebytes);
    EXPECT_FALSE(b->bewaar(dir.path())) << "a folder is no file";
    EXPECT_EQ(b->bestandsnaam, oud);
}

TEST(DtFile, AnAddress)
{
    auto b = investeerboom();
    test::LoopbackServer server;
    server.route("/trees/invest.dt", test::LoopbackServer::ok(opgeslagen(*b)));
    // 200 bytes end inside the second record, so the download itself succeeds and the content is
    // what fails.
    server.route("/trees/cut.dt", test::LoopbackServer::ok(opgeslagen(*b).left(200)));
    tleesuitkomst u;
    auto geladen = tbeslisboom::laadvanurl(server.url(QStringLiteral("/trees/invest.dt")), u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    ASSERT_TRUE(geladen);
    EXPECT_EQ(geladen->wortel->emv, 500);
    EXPECT_EQ(geladen->bestandsnaam, server.url(QStringLiteral("/trees/invest.dt")));

    // An address that cannot be fetched differs from a missing local file: the outcome is the
    // same, but a tree comes back, without a file name.
    auto voorbeeld = tbeslisboom::laadvanurl(server.url(QStringLiteral("/trees/missing.dt")), u);
    EXPECT_EQ(u, tleesuitkomst::nietgeopend) << "the window says the address could not be fetched";
    ASSERT_TRUE(voorbeeld) << "and shows the example tree";
    EXPECT_EQ(knoop(*voorbeeld, {"Large Plant"}).resultaattekst, "86 000");
    EXPECT_TRUE(voorbeeld->bestandsnaam.isEmpty());
    EXPECT_TRUE(voorbeeld->toonemv);

    // Damage in fetched content gives no tree at all; the example is not used as a substitute
    // here.
    EXPECT_FALSE(tbeslisboom::laadvanurl(server.url(QStringLiteral("/trees/cut.dt")), u));
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
}

} // namespace
} // namespace pm
