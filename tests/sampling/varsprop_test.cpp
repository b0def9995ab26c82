// The settings of the proportion window and their .prop file: defaults, the byte layout, old
// and newer versions, damaged files, values out of range and a failed save.
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstring>
#include "platform/random.h"
#include "sampling/varsprop.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Nearly all fields differ from the defaults, so one that schrijf or lees leaves out comes back as
// its default and shows. The three toon flags alternate false, true, false, so a swap of two
// neighbours shows in the byte checks.
tprop bijzonder()
{
    tprop t;
    t.proportie = 0.37L;
    t.reserve = 12345;
    t.toonpopulatie = false;
    t.toonsteekproef = true;
    t.toonverdeling = false;
    t.steekproefomvang = 77;
    t.populatieomvang = 4321;
    t.clustering = 4;
    t.zfactor = 1.2345678901234L;
    t.betrouwbaarheidsniveau = 0.99L;
    t.alfa = 0.01L;
    t.niveaukeuze = 2;
    t.tabblad = 1;
    t.nulhypothese = 0.625L;
    return t;
}

// Runs schrijf into memory, so the tests can look at single bytes or damage them before a file
// exists.
QByteArray bytesvan(const tprop& t)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    BinaryStream s(b);
    t.schrijf(s);
    return b.data();
}

// plek may be unaligned (21, 25 and 73 in the layout test), hence memcpy and not a cast pointer.
// The bytes are taken in the host's order, and plek + 4 must not pass the end of b.
std::int32_t int32op(const QByteArray& b, int plek)
{
    std::int32_t x = 0;
    std::memcpy(&x, b.constData() + plek, 4);
    return x;
}

// An extended takes 10 bytes in the file, while a long double may take more in memory, so the
// bytes go through the stream's own reader.
long double extendedop(const QByteArray& b, int plek)
{
    QBuffer buf;
    buf.setData(b.mid(plek, 10));
    buf.open(QIODevice::ReadOnly);
    BinaryStream s(buf);
    return s.readExtended();
}

// data() detaches the array first, so copies that share its bytes keep the old value.
void zetint32(QByteArray& b, int plek, std::int32_t x) { std::memcpy(b.data() + plek, &x, 4); }

// A failed ASSERT_TRUE leaves this helper, not the test that called it. The file is flushed and
// closed when f goes out of scope.
void schrijfbestand(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// EXPECT and not ASSERT, since a fatal assertion needs a function that returns void.
QByteArray leesbestand(const QString& pad)
{
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Exact equality, also for the extended values: the file must not lose a bit. bestandsnaam is left
// out, because loading sets it to the path.
void verwachtgelijk(const tprop& a, const tprop& b)
{
    EXPECT_EQ(a.proportie, b.proportie);
    EXPECT_EQ(a.reserve, b.reserve);
    EXPECT_EQ(a.toonpopulatie, b.toonpopulatie);
    EXPECT_EQ(a.toonsteekproef, b.toonsteekproef);
    EXPECT_EQ(a.toonverdeling, b.toonverdeling);
    EXPECT_EQ(a.steekproefomvang, b.steekproefomvang);
    EXPECT_EQ(a.populatieomvang, b.populatieomvang);
    EXPECT_EQ(a.clustering, b.clustering);
    EXPECT_EQ(a.zfactor, b.zfactor);
    EXPECT_EQ(a.betrouwbaarheidsniveau, b.betrouwbaarheidsniveau);
    EXPECT_EQ(a.alfa, b.alfa);
    EXPECT_EQ(a.niveaukeuze, b.niveaukeuze);
    EXPECT_EQ(a.tabblad, b.tabblad);
    EXPECT_EQ(a.nulhypothese, b.nulhypothese);
}

} // namespace

TEST(PropSettings, NewSettingsHaveTheDefaultsAndATrueProportionInHundredths)
{
    programRandom().seed(7);
    for (int i = 0; i < 200; ++i) {
        const auto p = tprop::create();
        // A hundredth such as 0.37 has no exact binary form, so the product may miss the whole
        // number by a hair.
        const long double honderd = 100 * p->proportie;
        EXPECT_NEAR(honderd, std::nearbyint(honderd), 1e-9L);
        EXPECT_GE(p->proportie, 0.30L - 1e-12L);
        EXPECT_LE(p->proportie, 0.70L + 1e-12L);
        if (i > 0)
            continue;
        EXPECT_EQ(p->steekproefomvang, 200);
        EXPECT_EQ(p->populatieomvang, 1000);
        EXPECT_EQ(p->clustering, 3);
        EXPECT_TRUE(p->toonpopulatie && p->toonsteekproef && p->toonverdeling);
        EXPECT_EQ(p->betrouwbaarheidsniveau, 0.95L);
        EXPECT_EQ(p->niveaukeuze, 1);
        EXPECT_EQ(p->alfa, 0.05L);
        EXPECT_EQ(p->nulhypothese, 0.5L);
        EXPECT_EQ(p->tabblad, 0);
        EXPECT_TRUE(p->bestandsnaam.isEmpty());
    }
}

TEST(PropSettings, TheFileHoldsEveryFieldInFileOrderAndReadsBackEqual)
{
    const tprop t = bijzonder();
    const QByteArray b = bytesvan(t);
    // 4 (version) + 10 + 4 + 3 flags of 1 + 3 x 4 + 3 x 10 + 10 + 2 x 4 = 81. Fatal, because the
    // offsets below would read past the end of a shorter array.
    ASSERT_EQ(b.size(), 81);
    EXPECT_EQ(int32op(b, 0), 2);
    EXPECT_EQ(extendedop(b, 4), t.proportie);
    EXPECT_EQ(int32op(b, 14), 12345);
    EXPECT_EQ(b[18], 0);
    EXPECT_EQ(b[19], 1);
    EXPECT_EQ(b[20], 0);
    EXPECT_EQ(int32op(b, 21), 77);
    EXPECT_EQ(int32op(b, 25), 4321);
    EXPECT_EQ(int32op(b, 29), 4);
    EXPECT_EQ(extendedop(b, 33), t.zfactor);
    EXPECT_EQ(extendedop(b, 43), t.betrouwbaarheidsniveau);
    EXPECT_EQ(extendedop(b, 53), t.alfa);
    // the null hypothesis comes before the level item and the tab
    EXPECT_EQ(extendedop(b, 63), 0.625L);
    EXPECT_EQ(int32op(b, 73), 2);
    EXPECT_EQ(int32op(b, 77), 1);

    QTemporaryDir map;
    const QString pad = map.filePath("a.prop");
    test::ScriptedDialogs dialogen;
    ASSERT_TRUE(t.bewaar(pad));
    tleesuitkomst uitkomst{};
    const auto terug = tprop::laadvanbestand(pad, uitkomst);
    ASSERT_NE(terug, nullptr);
    EXPECT_EQ(uitkomst, tleesuitkomst::gelezen);
    verwachtgelijk(*terug, t);
    EXPECT_EQ(terug->bestandsnaam, pad);
    EXPECT_TRUE(dialogen.shown().empty());
}

TEST(PropSettings, VersionOneIsReadInFullAndANewerVersionWarnsOnce)
{
    QTemporaryDir map;
    QByteArray b = bytesvan(bijzonder());
    // Version 1 is read with the same layout, so changing the number at offset 0 is enough to make
    // such a file.
    zetint32(b, 0, 1);
    schrijfbestand(map.filePath("v1.prop"), b);
    test::ScriptedDialogs dialogen;
    tleesuitkomst uitkomst{};
    auto v1 = tprop::laadvanbestand(map.filePath("v1.prop"), uitkomst);
    ASSERT_NE(v1, nullptr);
    verwachtgelijk(*v1, bijzonder());

    // One above the 2 that schrijf writes. The loader shows nothing itself: the single dialog
    // counted below comes from meldmodelleesfout.
    zetint32(b, 0, 3);
    schrijfbestand(map.filePath("v3.prop"), b);
    auto v3 = tprop::laadvanbestand(map.filePath("v3.prop"), uitkomst);
    EXPECT_EQ(v3, nullptr);
    EXPECT_EQ(uitkomst, tleesuitkomst::nieuwereversie);
    meldmodelleesfout(map.filePath("v3.prop"), uitkomst);
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), "File is made with a more recent version of quorvel");
}

TEST(PropSettings, DamagedAndMissingFilesAreRefusedWithoutTakingAField)
{
    QTemporaryDir map;
    const QByteArray heel = bytesvan(bijzonder());
    // The first case lacks just the last byte of tabblad. All fields before it are readable, yet
    // lees must refuse the lot.
    const struct {
        const char* naam;
        QByteArray inhoud;
    } gevallen[] = {
        {"one byte short", heel.left(80)},
        {"only the version", heel.left(4)},
        {"part of the version", heel.left(2)},
        {"empty", QByteArray()},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QBuffer buf;
        buf.setData(g.inhoud);
        buf.open(QIODevice::ReadOnly);
        BinaryStream s(buf);
        tprop t = bijzonder();
        // 5 differs from the 77 in the bytes, so a field stored before the damage is noticed would
        // show.
        t.steekproefomvang = 5;
        EXPECT_EQ(t.lees(s), tleesuitkomst::beschadigd);
        EXPECT_EQ(t.steekproefomvang, 5);
        EXPECT_EQ(t.proportie, 0.37L);
    }
    test::ScriptedDialogs dialogen;
    const QString kort = map.filePath("kort.prop");
    schrijfbestand(kort, heel.left(80));
    tleesuitkomst uitkomst{};
    EXPECT_EQ(tprop::laadvanbestand(kort, uitkomst), nullptr);
    meldmodelleesfout(kort, uitkomst);
    EXPECT_EQ(dialogen.lastText(), "Cannot read " + kort + ": the file is damaged");
    const QString weg = map.filePath("weg.prop");
    EXPECT_EQ(tprop::laadvanbestand(weg, uitkomst), nullptr);
    meldmodelleesfout(weg, uitkomst);
    EXPECT_EQ(dialogen.lastText(), "Cannot open " + weg);
    // an address is not fetched: the file is local only
    EXPECT_EQ(tprop::laadvanbestand("http://127.0.0.1:9/x.prop", uitkomst), nullptr);
    EXPECT_EQ(uitkomst, tleesuitkomst::nietgeopend);
}

TEST(PropSettings, ValuesOutOfRangeAreHeldWithinTheControls)
{
    // The outcome is gelezen even for values out of range: they move to the nearest limit and the
    // file is not refused.
    const auto lees = [](const tprop& t) {
        QByteArray b = bytesvan(t);
        QBuffer buf;
        buf.setData(b);
        buf.open(QIODevice::ReadOnly);
        BinaryStream s(buf);
        tprop uit;
        EXPECT_EQ(uit.lees(s), tleesuitkomst::gelezen);
        return uit;
    };
    tprop hoog = bijzonder();
    hoog.populatieomvang = 2000000;
    hoog.steekproefomvang = 20000;
    hoog.clustering = 9;
    hoog.niveaukeuze = 7;
    hoog.tabblad = 5;
    hoog.proportie = 1.5L;
    hoog.alfa = 3;
    hoog.nulhypothese = 2;
    tprop uit = lees(hoog);
    EXPECT_EQ(uit.populatieomvang, 1000000);
    EXPECT_EQ(uit.steekproefomvang, 10000);
    EXPECT_EQ(uit.clustering, 5);
    EXPECT_EQ(uit.niveaukeuze, 4);
    EXPECT_EQ(uit.tabblad, 2);
    EXPECT_EQ(uit.proportie, 1.0L);
    EXPECT_EQ(uit.alfa, 1.0L);
    EXPECT_EQ(uit.nulhypothese, 1.0L);

    tprop laag = bijzonder();
    laag.populatieomvang = -5;
    laag.steekproefomvang = 0;
    laag.clustering = -1;
    laag.niveaukeuze = -3;
    laag.tabblad = -1;
    // NaN compares false with both limits, so a plain pair of comparisons could let it through; it
    // has to come out as 0.
    laag.proportie = std::nanl("");
    laag.nulhypothese = -0.5L;
    uit = lees(laag);
    EXPECT_EQ(uit.populatieomvang, 0);
    EXPECT_EQ(uit.steekproefomvang, 1);
    EXPECT_EQ(uit.clustering, 0);
    EXPECT_EQ(uit.niveaukeuze, 0);
    EXPECT_EQ(uit.tabblad, 0);
    EXPECT_EQ(uit.proportie, 0.0L);
    EXPECT_EQ(uit.nulhypothese, 0.0L);
}

// A write that the system cuts off (a file size limit) fails; the old file stays whole.
TEST(PropSettings, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    QTemporaryDir map;
    const QString pad = map.filePath("oud.prop");
    test::ScriptedDialogs dialogen;
    tprop oud = bijzonder();
    ASSERT_TRUE(oud.bewaar(pad));
    const QByteArray voor = leesbestand(pad);

    tprop nieuw = bijzonder();
    // 999 in place of 77 makes the new bytes differ from the old, so the comparison below can tell
    // which are on disk.
    nieuw.steekproefomvang = 999;
    rlimit vorige{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorige), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that bewaar must handle. This has to be in place before the limit
    // drops.
    const auto signaal = std::signal(SIGXFSZ, SIG_IGN);
    // A copy, so that the hard limit stays as it was; a process without privileges could not raise
    // it again.
    rlimit klein = vorige;
    // The settings take 81 bytes, so the write breaks off partway.
    klein.rlim_cur = 40;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
    // The result is kept and tested later: the limit holds for the whole process, and a fatal
    // assertion here would return with it still in force.
    const bool gelukt = nieuw.bewaar(pad);
    setrlimit(RLIMIT_FSIZE, &vorige);
    std::signal(SIGXFSZ, signaal);

    EXPECT_FALSE(gelukt);
    EXPECT_EQ(leesbestand(pad), voor);
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), "Cannot save " + pad);
}
