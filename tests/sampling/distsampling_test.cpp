// The sampling settings and their file: the layout, older versions, damaged and newer files,
// the start readers and saving.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "platform/extended80.h"
#include "platform/random.h"
#include "sampling/distsampling.h"
#include "support/loopbackserver.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Gives the bytes a saved file would hold, through a buffer in memory. The tests compare whole
// records this way, so a difference in any written field shows without naming it.
QByteArray bytesvan(const tdistsampling& d)
{
    QByteArray b;
    QBuffer out(&b);
    out.open(QIODevice::WriteOnly);
    BinaryStream s(out);
    d.schrijf(s);
    return b;
}

// Reads a record from bytes held in memory. QBuffer takes a pointer to a non-const array, hence
// the copy. The optional position tells how many bytes the reader consumed.
tleesuitkomst leesbytes(tdistsampling& d, const QByteArray& b, qint64* positie = nullptr)
{
    QByteArray kopie = b;
    QBuffer in(&kopie);
    in.open(QIODevice::ReadOnly);
    BinaryStream s(in);
    const tleesuitkomst u = d.lees(s);
    if (positie)
        *positie = in.pos();
    return u;
}

// Every field a value of its own, none of them a default.
tdistsampling bijzonder()
{
    tdistsampling d;
    d.populatiesoort = 7;
    d.kental = 3;
    d.toets = 2;
    d.proportietoets = 1;
    d.proportiegrootheid = 1;
    d.schaalmaximum = 55.5L;
    d.proportie = 0.41L;
    d.proportie2 = 0.62L;
    d.eigenmaximum = 33.25L;
    d.steekproefomvang = 25;
    d.steekproefomvang2 = 40;
    d.zsigma = 2.5L;
    d.zmu0 = -1.75L;
    d.tmu0 = 3.125L;
    d.chisigma0 = 4.5L;
    d.p0 = 0.15L;
    d.histogramsteekproef = true;
    d.histogramverdeling = true;
    d.bijpopulatie = false;
    d.bijsteekproef = false;
    d.bijverdeling = false;
    d.toongemiddelde = true;
    d.toonmediaan = true;
    d.normalebenadering = true;
    d.schuivenverdeling = true;
    d.schuiventoetsen = true;
    d.toetspagina = true;
    d.geenzoom = false;
    // The two sets of bars run over separate ranges, 100 to 180 and 300 to 340, so swapped or
    // displaced arrays cannot pass for each other. The halves in the second set also show a value
    // cut to an integer.
    for (int i = 0; i < samplingbalken; ++i) {
        d.hoogten[static_cast<std::size_t>(i)] = 100 + i;
        d.hoogten2[static_cast<std::size_t>(i)] = 300 + i / 2.0L;
    }
    d.spreiding = 2;
    d.toonpopulatie = false;
    d.toonsteekproef = false;
    d.toonverdeling = false;
    d.normaalgemiddelde = 12.5L;
    d.normaalsd = 3.5L;
    d.exponentieellambda = 0.25L;
    d.normaalgemiddelde2 = -4.5L;
    d.normaalsd2 = 6.25L;
    d.discreetvan = -3;
    d.discreettot = 17;
    d.continuvan = -2.5L;
    d.continutot = 7.75L;
    return d;
}

// A file of an older version: the first fields of the current layout under that version.
QByteArray oudbestand(const tdistsampling& d, std::int32_t versie)
{
    // Newer versions only append fields, so the leading part of a current record is a valid older
    // one once its version number is changed.
    QByteArray b = bytesvan(d).left(static_cast<int>(samplinglengte(versie)));
    std::memcpy(b.data(), &versie, 4);
    return b;
}

std::int32_t int32op(const QByteArray& b, int offset)
{
    std::int32_t v;
    // Copied byte by byte because fields are packed: an offset such as 1793 is not aligned for a
    // 32-bit integer.
    std::memcpy(&v, b.constData() + offset, 4);
    return v;
}

long double reeelop(const QByteArray& b, int offset)
{
    // Reals take ten bytes in the file, whatever size long double has in memory, so the stream's
    // own reader decodes them.
    QByteArray stuk = b.mid(offset, 10);
    QBuffer in(&stuk);
    in.open(QIODevice::ReadOnly);
    return BinaryStream(in).readExtended();
}

void schrijfbestand(const QString& pad, const QByteArray& b)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(b), b.size());
}

} // namespace

TEST(SamplingSettings, DefaultsWithRandomBarsOfTheOwnDistribution)
{
    programRandom().seed(3);
    const tdistsampling d;
    EXPECT_EQ(d.steekproefomvang, 6);
    EXPECT_EQ(d.spreiding, 4);
    EXPECT_TRUE(d.geenzoom);
    EXPECT_EQ(d.schaalmaximum, 100.0L);
    // The last bar, index 80, is left out of the loop because it stays 0, as checked below.
    for (int i = 0; i < samplingbalken - 1; ++i) {
        EXPECT_GE(d.hoogten[static_cast<std::size_t>(i)], 10);
        EXPECT_LE(d.hoogten[static_cast<std::size_t>(i)], 29);
        EXPECT_EQ(d.hoogten2[static_cast<std::size_t>(i)], 0);
    }
    EXPECT_EQ(d.hoogten[80], 0);
    // The generator is not seeded again, so this record continues the random stream and gets other
    // bars.
    const tdistsampling e;
    EXPECT_NE(d.hoogten, e.hoogten) << "each record draws its own bars";
}

TEST(SamplingSettings, EveryFieldIsWrittenAtItsOffsetAndReadBack)
{
    const tdistsampling d = bijzonder();
    const QByteArray b = bytesvan(d);
    // The offsets below follow from the packed layout: the first bars start at 133 and take 81 *
    // 10 = 810 bytes, the second start at 943 and end at 1753, where spreiding follows. The last
    // real starts at 1829 and ends at 1839.
    ASSERT_EQ(b.size(), 1839);
    EXPECT_EQ(int32op(b, 0), 5);
    EXPECT_EQ(int32op(b, 4), 7);
    EXPECT_EQ(int32op(b, 64), 25);
    EXPECT_EQ(reeelop(b, 112), 0.15L);
    EXPECT_EQ(b[122], 1);
    EXPECT_EQ(b[124], 0);
    EXPECT_EQ(b[132], 1);
    EXPECT_EQ(reeelop(b, 133), 100);
    EXPECT_EQ(reeelop(b, 943 + 80 * 10), 340);
    EXPECT_EQ(int32op(b, 1753), 2);
    EXPECT_EQ(b[1757], 0);
    EXPECT_EQ(int32op(b, 1793), 17);
    EXPECT_EQ(b[1817], 0);
    EXPECT_EQ(reeelop(b, 1829), 6.25L);

    tdistsampling terug;
    qint64 positie = 0;
    ASSERT_EQ(leesbytes(terug, b, &positie), tleesuitkomst::gelezen);
    EXPECT_EQ(positie, 1839);
    EXPECT_EQ(leesversiesampling, 5);
    // Writing the record again and comparing bytes covers all the stored fields; the lines after
    // it name a few to make a failure easier to place.
    EXPECT_EQ(bytesvan(terug), b);
    EXPECT_EQ(terug.discreetvan, -3);
    EXPECT_EQ(terug.normaalgemiddelde2, -4.5L);
    EXPECT_FALSE(terug.toonsteekproef);
}

TEST(SamplingSettings, OlderVersionsGetTheDefaultsOfWhatTheyLack)
{
    tdistsampling bron = bijzonder();
    // Kind 1 is one of those renumbered for versions 1 and 2, and it is kept from version 3 on.
    bron.populatiesoort = 1;
    for (std::int32_t versie : {1, 2, 3, 4}) {
        SCOPED_TRACE(versie);
        // The target starts with values other than the defaults. A reader that merely skipped the
        // fields an old file lacks would leave 3.5 in normaalsd instead of 1.
        tdistsampling d = bijzonder();
        QByteArray b = oudbestand(bron, versie);
        b.append('\0'); // a byte after the fields is not read as the next field
        qint64 positie = 0;
        ASSERT_EQ(leesbytes(d, b, &positie), tleesuitkomst::gelezen);
        EXPECT_EQ(positie, samplinglengte(versie));
        EXPECT_EQ(leesversiesampling, versie);
        EXPECT_EQ(d.steekproefomvang, 25);
        // The source has false here, so true can only come from the default. The same goes for
        // toonsteekproef and toonverdeling, which are stored from version 4 on.
        EXPECT_EQ(d.toonpopulatie, versie >= 2 ? false : true);
        EXPECT_EQ(d.normaalsd, versie >= 3 ? 3.5L : 1.0L);
        EXPECT_EQ(d.exponentieellambda, versie >= 3 ? 0.25L : 1.0L);
        EXPECT_EQ(d.discreettot, versie >= 3 ? 17 : 6);
        EXPECT_EQ(d.continutot, versie >= 3 ? 7.75L : 10.0L);
        EXPECT_EQ(d.populatiesoort, versie >= 3 ? 1 : 0) << "kind 1 of an old file is the normal population";
        EXPECT_EQ(d.toonsteekproef, versie < 4);
        EXPECT_EQ(d.toonverdeling, versie < 4);
        // The second normal population is stored from version 5 on, so all four versions in this
        // loop end with its defaults.
        EXPECT_EQ(d.normaalgemiddelde2, 0.0L);
        EXPECT_EQ(d.normaalsd2, 1.0L);
    }
}

TEST(SamplingSettings, OldKindsOfPopulationAreRenumbered)
{
    const std::int32_t oud[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1};
    // Kinds 0, 1 and 2 become 2, 0 and 4, kind 3 stays, and 4 to 8 move up by one. The values 9
    // and -1 pass through unchanged.
    const std::int32_t nieuw[] = {2, 0, 4, 3, 5, 6, 7, 8, 9, 9, -1};
    for (std::size_t i = 0; i < std::size(oud); ++i) {
        tdistsampling bron = bijzonder();
        bron.populatiesoort = oud[i];
        tdistsampling d;
        ASSERT_EQ(leesbytes(d, oudbestand(bron, 2)), tleesuitkomst::gelezen);
        EXPECT_EQ(d.populatiesoort, nieuw[i]) << oud[i];
    }
}

TEST(SamplingSettings, ANewerVersionWarnsOnceAndChangesNothing)
{
    test::ScriptedDialogs dialogen;
    tdistsampling d = bijzonder();
    const QByteArray voor = bytesvan(d);
    QByteArray b = bytesvan(tdistsampling());
    const std::int32_t zes = 6;
    // Only the version number is raised; the rest is a complete record, so the refusal rests on
    // the version alone.
    std::memcpy(b.data(), &zes, 4);
    EXPECT_EQ(leesbytes(d, b), tleesuitkomst::nieuwereversie);
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), "File is made with a more recent version of quorvel");
    EXPECT_EQ(bytesvan(d), voor);
}

TEST(SamplingSettings, AFileCutShortIsRefusedInsteadOfReadAsZeroFilledSettings)
{
    for (std::int32_t versie : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(versie);
        tdistsampling d = bijzonder();
        const QByteArray voor = bytesvan(d);
        const QByteArray b = oudbestand(tdistsampling(), versie);
        // One byte less than the version needs is already refused, and the comparison after it
        // shows that no field was filled before the refusal.
        EXPECT_EQ(leesbytes(d, b.left(b.size() - 1)), tleesuitkomst::beschadigd);
        EXPECT_EQ(bytesvan(d), voor);
    }
    tdistsampling d;
    EXPECT_EQ(leesbytes(d, QByteArray()), tleesuitkomst::beschadigd);
    QByteArray nul = bytesvan(d);
    std::memset(nul.data(), 0, 4);
    EXPECT_EQ(leesbytes(d, nul), tleesuitkomst::beschadigd) << "version 0 is no version of this file";

    // The command line's reader reports it once, naming the file, and starts from the defaults.
    QTemporaryDir map;
    const QString pad = map.filePath("kort.sample");
    schrijfbestand(pad, bytesvan(bijzonder()).left(1838));
    test::ScriptedDialogs dialogen;
    // Emptied first, so the record found afterwards must have been made by the start reader.
    huidigesampling.reset();
    leesstartsampling(pad, false);
    ASSERT_NE(huidigesampling, nullptr);
    EXPECT_EQ(huidigesampling->steekproefomvang, 6);
    EXPECT_EQ(huidigesampling->normaalsd, 1.0L);
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), "Cannot read " + pad + ": the file is damaged");
    huidigesampling.reset();
}

TEST(SamplingSettings, LocalFilesKeepTheirNameAndMissingOnesAreReported)
{
    QTemporaryDir map;
    const QString pad = map.filePath("proef.sample");
    schrijfbestand(pad, bytesvan(bijzonder()));
    tleesuitkomst u{};
    auto d = tdistsampling::laadvanbestand(pad, u);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    EXPECT_EQ(d->bestandsnaam, pad);
    EXPECT_EQ(d->steekproefomvang, 25);

    const QString weg = map.filePath("weg.sample2");
    // Failure is told twice: no record is returned, and the outcome argument says why.
    EXPECT_EQ(tdistsampling::laadvanbestand(weg, u), nullptr);
    EXPECT_EQ(u, tleesuitkomst::nietgeopend);
    test::ScriptedDialogs dialogen;
    // The two-population reader fills a global of its own, separate from huidigesampling.
    huidigesampling2.reset();
    leesstartsampling2(weg, false);
    ASSERT_NE(huidigesampling2, nullptr);
    EXPECT_EQ(huidigesampling2->steekproefomvang2, 15);
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), "Cannot open " + weg);
    huidigesampling2.reset();
}

TEST(SamplingSettings, AStartFileGivenAsAnAddress)
{
    test::LoopbackServer server;
    server.route("/les/proef.sample", test::LoopbackServer::ok(bytesvan(bijzonder())));
    test::ScriptedDialogs dialogen;
    huidigesampling.reset();
    leesstartsampling(server.url("/les/proef.sample"), true);
    ASSERT_NE(huidigesampling, nullptr);
    EXPECT_EQ(huidigesampling->steekproefomvang, 25);
    EXPECT_EQ(huidigesampling->normaalsd2, 6.25L);
    // A record fetched from an address gets no file name, unlike one loaded from a local path.
    EXPECT_TRUE(huidigesampling->bestandsnaam.isEmpty());
    EXPECT_TRUE(dialogen.shown().empty());

    const QString weg = server.url("/les/weg.sample");
    leesstartsampling(weg, true);
    ASSERT_NE(huidigesampling, nullptr);
    // A failed read replaces the record loaded above: the size goes from 25 back to the default 6.
    EXPECT_EQ(huidigesampling->steekproefomvang, 6);
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), "Cannot open " + weg);
    huidigesampling.reset();
}

TEST(SamplingSettings, SavingReplacesTheFileWholeOrKeepsTheOldOne)
{
    QTemporaryDir map;
    const QString pad = map.filePath("bewaar.sample");
    test::ScriptedDialogs dialogen;
    ASSERT_TRUE(bijzonder().bewaar(pad));
    tdistsampling d;
    d.steekproefomvang = 80;
    ASSERT_TRUE(d.bewaar(pad));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The second save must leave nothing of the first record behind, so the file is compared as a
    // whole.
    EXPECT_EQ(f.readAll(), bytesvan(d));
    f.close();
    EXPECT_TRUE(dialogen.shown().empty());

    // The folder of the target is a regular file, which no one can write into, root included.
    const QString geenmap = map.filePath("geenmap");
    schrijfbestand(geenmap, "oud");
    const QString doel = geenmap + "/x.sample";
    EXPECT_FALSE(d.bewaar(doel));
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), "Cannot save " + doel);
    QFile g(geenmap);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), "oud");
}
