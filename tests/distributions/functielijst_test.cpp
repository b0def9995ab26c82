// The list of distribution plots and its .dst file, checked byte for byte against layouts
// built here, and the messages Open, the start file and Save give when a file lets them down.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/vars.h"
#include "distributions/functielijst.h"
#include "loopbackserver.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Writes lists of distribution plots to .dst files, damages or removes those files, and checks
// what comes back and which messages appear. A file is a 64-byte header, six ten-byte reals and a
// four-byte count, followed by 51 bytes an item. laadvanurl only reports its outcome, while
// openfunctielijst, startfunctielijst and bewaarfunctielijst turn a failure into a dialog. The
// scripted dialogs record those messages, and their number accumulates within a test.
const QByteArray ongedefinieerdbytes = QByteArray::fromHex("58E71BA62C694D924B41");

// Serialises to memory, which gives the tests a reference for the file on disk and raw material to
// cut and patch.
QByteArray bytesvan(const tfunctielijst& l)
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    BinaryStream s(buf);
    l.schrijf(s);
    return b;
}

// Lowest byte first, the order used in the file. The cast to unsigned makes the shift well defined
// for negative counts: -5 becomes FB FF FF FF.
QByteArray int32bytes(std::int32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return b;
}

// Leaves geheel2, geheel3 and reeel3 at their defaults.
tverdeling item(std::int32_t soort, std::int32_t kleur, std::int32_t g1, long double r1, long double r2, bool dicht)
{
    tverdeling v;
    v.soort = soort;
    v.kleur = kleur;
    v.geheel1 = g1;
    v.reeel1 = r1;
    v.reeel2 = r2;
    v.dichtestaven = dicht ? 1 : 0;
    return v;
}

// Three different kinds, with the filled flag set only on the middle one, so that swapped or
// shifted items show up in the comparisons.
std::unique_ptr<tfunctielijst> drieitems()
{
    auto l = tfunctielijst::create();
    l->add(item(verdelingsoort::normaal, 0x0000FF, 0, 0, 1, false));
    l->add(item(verdelingsoort::binomiaal, 0xFF0000, 10, 0.5L, 0, true));
    l->add(item(verdelingsoort::exponentieel, 0x008000, 0, 2, 0, false));
    return l;
}

void verwachtgelijk(const tverdeling& a, const tverdeling& b)
{
    EXPECT_EQ(a.soort, b.soort);
    EXPECT_EQ(a.kleur, b.kleur);
    EXPECT_EQ(a.geheel1, b.geheel1);
    EXPECT_EQ(a.geheel2, b.geheel2);
    EXPECT_EQ(a.geheel3, b.geheel3);
    EXPECT_EQ(a.reeel1, b.reeel1);
    EXPECT_EQ(a.reeel2, b.reeel2);
    EXPECT_EQ(a.reeel3, b.reeel3);
    EXPECT_EQ(a.dichtestaven, b.dichtestaven);
}

// Gives each test its own temporary folder, removed afterwards, and a fresh record of the dialogs
// shown.
class DstFile : public ::testing::Test {
protected:
    QString pad(const QString& naam) const { return dir.filePath(naam); }
    // Returns void because ASSERT_TRUE leaves the function with a plain return. leesbestand has a
    // result and so cannot use it; there an unreadable file simply gives empty bytes.
    void schrijfbestand(const QString& naam, const QByteArray& b) const
    {
        QFile f(pad(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QByteArray leesbestand(const QString& naam) const
    {
        QFile f(pad(naam));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    test::ScriptedDialogs dialogs;
};

TEST_F(DstFile, DefaultListIsSixtyFourBytesWithUndefinedWrittenAsExtended)
{
    auto l = tfunctielijst::create();
    ASSERT_TRUE(l->bewaar(pad("leeg.dst")));
    const QByteArray b = leesbestand("leeg.dst");
    ASSERT_EQ(b.size(), 64);
    EXPECT_EQ(b.mid(0, 10), ongedefinieerdbytes);
    EXPECT_EQ(b.mid(10, 10), ongedefinieerdbytes);
    EXPECT_EQ(b.mid(20, 10), QByteArray::fromHex("00000000000000C000C0"));
    EXPECT_EQ(b.mid(30, 10), QByteArray::fromHex("00000000000000C00040"));
    EXPECT_EQ(b.mid(40, 10), QByteArray(10, '\0'));
    EXPECT_EQ(b.mid(50, 10), ongedefinieerdbytes);
    EXPECT_EQ(b.mid(60, 4), int32bytes(0));

    // Reading back must restore the undefined values as such, since the chart settings are
    // compared with the constant itself.
    tleesuitkomst u;
    auto terug = tfunctielijst::laadvanurl(pad("leeg.dst"), &u);
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    EXPECT_EQ(terug->count(), 0);
    EXPECT_EQ(terug->afstandstrepen, ongedefinieerd);
    EXPECT_EQ(terug->eerstestreep, ongedefinieerd);
    EXPECT_EQ(terug->xvan, -3.0L);
    EXPECT_EQ(terug->xtot, 3.0L);
    EXPECT_EQ(terug->yvan, 0.0L);
    EXPECT_EQ(terug->ytot, ongedefinieerd);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(DstFile, ThreeItemsRoundTripFieldForField)
{
    auto l = drieitems();
    // Both changed settings are exact binary fractions, so comparing them for equality after the
    // round trip is justified.
    l->xvan = -1.25L;
    l->afstandstrepen = 0.5L;
    ASSERT_TRUE(l->bewaar(pad("drie.dst")));
    const QByteArray b = leesbestand("drie.dst");
    // An item is five four-byte integers, three ten-byte reals and one flag byte: 20 + 30 + 1 =
    // 51.
    ASSERT_EQ(b.size(), 64 + 3 * 51);
    EXPECT_EQ(b.mid(60, 4), int32bytes(3));
    EXPECT_EQ(b.mid(64, 8), QByteArray::fromHex("00000000FF000000"));
    // 64 + 51 skips the header and the first item; offset 50 is the last byte of the second.
    EXPECT_EQ(static_cast<std::uint8_t>(b[64 + 51 + 50]), 1); // the binomial's filled flag

    tleesuitkomst u;
    auto terug = tfunctielijst::laadvanurl(pad("drie.dst"), &u);
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    ASSERT_EQ(terug->count(), 3);
    for (int i = 0; i < 3; ++i)
        verwachtgelijk(terug->item(i), l->item(i));
    EXPECT_EQ(terug->xvan, -1.25L);
    EXPECT_EQ(terug->afstandstrepen, 0.5L);
    EXPECT_EQ(terug->ytot, ongedefinieerd);
    // Writing the list again must give identical bytes, which also covers fields not compared
    // above.
    EXPECT_EQ(bytesvan(*terug), b);
}

TEST_F(DstFile, DamagedCountsAndCutItemsReadOnlyWholeItems)
{
    // The count in these bytes still says 3 although two items remain; the loop overwrites it for
    // each case.
    const QByteArray twee = bytesvan(*drieitems()).left(64 + 2 * 51);
    struct Geval {
        const char* naam;
        std::int32_t aantal;
        qsizetype lengte; // bytes of the two-item file kept
        int items;
        tleesuitkomst uitkomst;
    };
    // The number of items read is limited by the data and not by the count: 1000 still gives 2,
    // and an item cut after 20 bytes is dropped whole. A negative count reads as an empty list
    // without being called damaged, even with bytes left over.
    const Geval gevallen[] = {
        {"count beyond the data", 1000, 64 + 2 * 51, 2, tleesuitkomst::beschadigd},
        {"cut inside the second item", 2, 64 + 51 + 20, 1, tleesuitkomst::beschadigd},
        {"negative count", -5, 64 + 2 * 51, 0, tleesuitkomst::gelezen},
        {"zero count", 0, 64, 0, tleesuitkomst::gelezen},
        {"largest count, no items", 2147483647, 64, 0, tleesuitkomst::beschadigd},
        {"cut inside the settings", 2, 35, 0, tleesuitkomst::beschadigd},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QByteArray b = twee.left(g.lengte);
        // A file cut at 35 bytes ends inside the fourth real and has no count to patch.
        if (b.size() >= 64)
            b.replace(60, 4, int32bytes(g.aantal));
        schrijfbestand("d.dst", b);
        tleesuitkomst u;
        auto l = tfunctielijst::laadvanurl(pad("d.dst"), &u);
        EXPECT_EQ(l->count(), g.items);
        EXPECT_EQ(u, g.uitkomst);
        // What was salvaged must equal the original items, not merely be the right number of them.
        for (int i = 0; i < l->count(); ++i)
            verwachtgelijk(l->item(i), drieitems()->item(i));
    }
}

TEST_F(DstFile, OpenOfDamagedFileShowsWhatWasReadAndSaysSoOnce)
{
    QByteArray b = bytesvan(*drieitems()).left(64 + 2 * 51);
    b.replace(60, 4, int32bytes(1000));
    schrijfbestand("veel.dst", b);
    auto lijst = tfunctielijst::create();
    // A damaged file still counts as opened: the whole items replace the current list, and one
    // message tells the user about it.
    EXPECT_TRUE(openfunctielijst(lijst, pad("veel.dst")));
    EXPECT_EQ(lijst->count(), 2);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.lastText().contains(pad("veel.dst")));
    EXPECT_TRUE(dialogs.lastText().contains("damaged"));
}

TEST_F(DstFile, OpenOfMissingFileKeepsTheCurrentListWithOneMessage)
{
    auto lijst = drieitems();
    // Comparing the pointer shows that the list object itself stayed in place, not just one with
    // the same number of items.
    const tfunctielijst* voor = lijst.get();
    EXPECT_FALSE(openfunctielijst(lijst, pad("weg.dst")));
    EXPECT_EQ(lijst.get(), voor);
    EXPECT_EQ(lijst->count(), 3);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.lastText().contains(pad("weg.dst")));
}

TEST_F(DstFile, MissingFileAndEmptyName)
{
    tleesuitkomst u;
    auto weg = tfunctielijst::laadvanurl(pad("weg.dst"), &u);
    EXPECT_EQ(u, tleesuitkomst::nietgeopend);
    EXPECT_EQ(weg->xvan, -3.0L); // the defaults, so the chart's x range is never empty
    EXPECT_EQ(weg->xtot, 3.0L);

    // An empty name differs from a missing file: the settings are all zero instead of the defaults
    // -3 to 3.
    auto leeg = tfunctielijst::laadvanurl(QString(), &u);
    EXPECT_EQ(leeg->count(), 0);
    EXPECT_EQ(leeg->xvan, 0.0L);
    EXPECT_EQ(leeg->xtot, 0.0L);
    EXPECT_EQ(leeg->afstandstrepen, 0.0L);
    EXPECT_EQ(leeg->ytot, 0.0L);

    auto start = startfunctielijst(pad("weg.dst"));
    EXPECT_EQ(start->xtot, 3.0L);
    // The two loads above showed nothing, so this single message comes from startfunctielijst.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.lastText().contains(pad("weg.dst")));
}

TEST_F(DstFile, SaveIntoAFolderThatIsAFileFailsWithAMessage)
{
    schrijfbestand("gewoon", "not a folder");
    auto l = drieitems();
    // The path runs through an ordinary file, so the save cannot create its target there.
    const QString doel = pad("gewoon/lijst.dst");
    EXPECT_FALSE(bewaarfunctielijst(*l, doel));
    EXPECT_EQ(l->count(), 3);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.lastText().contains(doel));
    EXPECT_EQ(leesbestand("gewoon"), QByteArray("not a folder"));
}

TEST_F(DstFile, SaveThatBreaksOffLeavesTheOldFileWhole)
{
    auto oud = tfunctielijst::create();
    ASSERT_TRUE(oud->bewaar(pad("lijst.dst")));
    const QByteArray oudebytes = leesbestand("lijst.dst");

    auto l = drieitems();
    // The hook is called with an item's index while the list is being written; throwing at 1
    // breaks the save off halfway, with part of the data already produced.
    tfunctielijst::naitem = [](int i) {
        if (i == 1)
            throw StreamError("disk full");
    };
    // The result is kept and tested later, so that the hook is cleared first. It is static, and
    // left in place it would break the saves of later tests.
    const bool gelukt = bewaarfunctielijst(*l, pad("lijst.dst"));
    tfunctielijst::naitem = nullptr;
    EXPECT_FALSE(gelukt);
    // The previous file must stay byte for byte the same, so a failed save never costs the user
    // the old list.
    EXPECT_EQ(leesbestand("lijst.dst"), oudebytes);
    EXPECT_EQ(l->count(), 3);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.lastText().contains(pad("lijst.dst")));
    // Nothing of the broken write is left beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"lijst.dst"});
}

TEST(DstAddress, FetchedWholeOrTheDefaults)
{
    test::ScriptedDialogs dialogs;
    test::LoopbackServer server;
    const QByteArray b = bytesvan(*drieitems());
    // Only this address has a list behind it; the other one used below serves as the failing
    // download.
    server.route("/lijst.dst", test::LoopbackServer::ok(b));

    tleesuitkomst u;
    // The scheme is recognised in any case.
    auto l = tfunctielijst::laadvanurl(server.url("/lijst.dst").replace("http", "HTTP"), &u);
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    ASSERT_EQ(l->count(), 3);
    EXPECT_EQ(bytesvan(*l), b);

    // A failed download gives the same default settings as a missing file on disk.
    auto weg = tfunctielijst::laadvanurl(server.url("/weg.dst"), &u);
    EXPECT_EQ(u, tleesuitkomst::nietgeopend);
    EXPECT_EQ(weg->count(), 0);
    EXPECT_EQ(weg->xvan, -3.0L);
    EXPECT_EQ(weg->xtot, 3.0L);
    EXPECT_EQ(weg->yvan, 0.0L);
    EXPECT_EQ(weg->afstandstrepen, ongedefinieerd);
    EXPECT_EQ(weg->eerstestreep, ongedefinieerd);
    EXPECT_EQ(weg->ytot, ongedefinieerd);
    EXPECT_TRUE(dialogs.shown().empty()); // the list reports; it shows nothing itself

    auto start = startfunctielijst(server.url("/weg.dst"));
    EXPECT_EQ(start->xtot, 3.0L);
    EXPECT_EQ(dialogs.shown().size(), 1u);

    auto huidig = drieitems();
    EXPECT_FALSE(openfunctielijst(huidig, server.url("/weg.dst")));
    EXPECT_EQ(huidig->count(), 3);
    // The count includes the message from the start call above, so opening added exactly one.
    EXPECT_EQ(dialogs.shown().size(), 2u);
}

} // namespace
