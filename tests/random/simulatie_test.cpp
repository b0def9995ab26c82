// The random-numbers settings document and its .sim file: the layout, older versions, damaged
// and newer files, the start reader and saving.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "core/streamfields.h"
#include "random/simulatie.h"
#include "support/loopbackserver.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Collects in memory whatever the given function writes. The document's own writer and the
// hand-made layouts below both go through here, so their bytes can be compared directly.
QByteArray bytesvan(const std::function<void(BinaryStream&)>& schrijf)
{
    QByteArray b;
    QBuffer out(&b);
    out.open(QIODevice::WriteOnly);
    BinaryStream s(out);
    schrijf(s);
    return b;
}

QByteArray bytesvan(const tsimulatie& d)
{
    return bytesvan([&](BinaryStream& s) { d.schrijf(s); });
}

// Reads into a document the caller already has, so a test can see what a failed read leaves in it.
// QBuffer wants a byte array it may change, hence the copy.
tleesuitkomst leesbytes(tsimulatie& d, const QByteArray& b)
{
    QByteArray kopie = b;
    QBuffer in(&kopie);
    in.open(QIODevice::ReadOnly);
    BinaryStream s(in);
    return d.lees(s);
}

// A failed ASSERT leaves this helper but not the test that called it; the test then goes on and
// fails at its own checks.
void schrijfbestand(const QString& pad, const QByteArray& b)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(b), b.size());
}

// Every field a value of its own, none of them a default.
tsimulatie bijzonder()
{
    // Since each value differs from the default, a field that the reader skips shows up as a
    // default in the comparison. The empty strings in both lists make sure that an entry of length
    // zero keeps its place.
    tsimulatie d;
    d.soort = 12;
    d.formules = {"sum(v)", "", "mean(v)*2"};
    d.kanssucces = 0.25L;
    d.heelvan = -3;
    d.heeltot = 17;
    d.uniformvan = -2.5L;
    d.uniformtot = 7.75L;
    d.normaalgem = 100.5L;
    d.normaalsd = 15.25L;
    d.binomiaalkans = 0.35L;
    d.binomiaaln = 20;
    d.expgem = 2.5L;
    d.lambda = 3.5L;
    d.aantalpertrekking = 7;
    d.toonsom = false;
    d.toongem = false;
    d.toonspreiding = true;
    d.weergave = 1;
    d.aantalkeer = 250;
    d.grootheid = 3;
    d.klassen = 12;
    d.normaalbenadering = true;
    d.gooivan = 2;
    d.gooitot = 9;
    d.gooigetal = 5;
    d.lootjestot = 40;
    d.lootjesvan = 11;
    d.getallenlijst = {"1;2;3.5", "", "4 5"};
    d.uniekvan = 3;
    d.uniektot = 8;
    d.uniekaantal = 4;
    d.gooikeer = 3;
    d.ruism1 = -1.5L;
    d.ruiss1 = 0.75L;
    d.ruism2 = 4.25L;
    d.ruiss2 = 2.5L;
    d.ruiskans = 0.625L;
    d.driehoekmin = -1.0L;
    d.driehoektop = 0.5L;
    d.driehoekmax = 6.0L;
    d.hyperpopulatie = 50;
    d.hyperdeelgroep = 12;
    d.hypersteekproef = 9;
    return d;
}

// A file of an older version, laid out here field by field from the table of the format, so
// the reader is checked against the layout and not against the writer.
QByteArray oudbestand(const tsimulatie& d, std::int32_t versie, bool laatsteblok, std::int32_t veld12 = 0)
{
    // Each version adds a block behind the ones before it, so the conditions follow the order in
    // the file. Version 4 has the same layout as 3. The last block has a switch of its own,
    // because files of version 5 and 6 are tested both with and without it.
    return bytesvan([&](BinaryStream& s) {
        s.writeI32(versie);
        s.writeI32(d.soort);
        schrijftekstlijst(s, d.formules);
        s.writeExtended(d.kanssucces);
        s.writeI32(d.heelvan);
        s.writeI32(d.heeltot);
        for (long double x : {d.uniformvan, d.uniformtot, d.normaalgem, d.normaalsd, d.binomiaalkans})
            s.writeExtended(x);
        // The reserved slot: zero unless a test puts a number in it. Version 6 keeps the binomial
        // count here.
        s.writeI32(veld12);
        s.writeExtended(d.expgem);
        s.writeExtended(d.lambda);
        s.writeI32(d.aantalpertrekking);
        s.writeBool(d.toonsom);
        s.writeBool(d.toongem);
        s.writeBool(d.toonspreiding);
        s.writeI32(d.weergave);
        s.writeI32(d.aantalkeer);
        if (versie >= 2) {
            s.writeI32(d.grootheid);
            s.writeI32(d.klassen);
            s.writeBool(d.normaalbenadering);
            s.writeU8(0);
            s.writeU8(0);
        }
        if (versie >= 3) {
            for (std::int32_t x : {d.gooivan, d.gooitot, d.gooigetal, d.lootjestot, d.lootjesvan})
                s.writeI32(x);
            // Version 6 writes the list of numbers in a layout of its own, and versions 3 to 5
            // share the other one. The reader must choose by version, or it loses its place for
            // the fields behind the list.
            if (versie == 6)
                schrijflijst2(d.getallenlijst, s);
            else
                schrijflijst(d.getallenlijst, s);
        }
        if (versie >= 5) {
            for (std::int32_t x : {d.uniekvan, d.uniektot, d.uniekaantal, d.gooikeer})
                s.writeI32(x);
            for (long double x : {d.ruism1, d.ruiss1, d.ruism2, d.ruiss2, d.ruiskans})
                s.writeExtended(x);
        }
        if (laatsteblok) {
            for (long double x : {d.driehoekmin, d.driehoektop, d.driehoekmax})
                s.writeExtended(x);
            for (std::int32_t x : {d.hyperpopulatie, d.hyperdeelgroep, d.hypersteekproef})
                s.writeI32(x);
        }
    });
}

} // namespace

// Compares the writer with the layout built by hand before reading back. A writer and a reader
// that share the same wrong order would pass a round trip alone.
TEST(SimSettings, AVersion6DocumentIsWrittenInFieldOrderAndReadBackEqual)
{
    const tsimulatie d = bijzonder();
    const QByteArray b = bytesvan(d);
    EXPECT_EQ(b, oudbestand(d, 6, true, 20)) << "every field in file order, n in the reserved slot";

    tsimulatie terug;
    ASSERT_EQ(leesbytes(terug, b), tleesuitkomst::gelezen);
    EXPECT_TRUE(terug == d);
    EXPECT_EQ(terug.binomiaaln, 20.0L);
    EXPECT_EQ(terug.ruiss2, 2.5L);
    EXPECT_EQ(terug.getallenlijst, QStringList({"1;2;3.5", "", "4 5"}));
    // The version of the file last read is also kept outside the document.
    EXPECT_EQ(leesversiesimulatie, 6);
}

// Counts from 1 to 1000 are taken over from the slot, and anything else gives 0. The cases sit on
// both sides of the upper limit: 1000 is kept, 1001 is not.
TEST(SimSettings, TheBinomialCountComesFromTheReservedSlotOnlyWithinItsRange)
{
    struct Geval {
        const char* naam;
        std::int32_t veld12;
        long double n;
    } gevallen[] = {
        {"a file of the original program", 0, 0.0L},
        {"one", 1, 1.0L},
        {"the largest count", 1000, 1000.0L},
        {"beyond the spin edit", 1001, 0.0L},
        {"negative", -5, 0.0L},
    };
    for (const auto& g : gevallen) {
        tsimulatie d;
        ASSERT_EQ(leesbytes(d, oudbestand(bijzonder(), 6, true, g.veld12)), tleesuitkomst::gelezen) << g.naam;
        EXPECT_EQ(d.binomiaaln, g.n) << g.naam;
    }
    // A count that is no whole number is stored rounded, halves to even.
    tsimulatie d = bijzonder();
    // 12.5 lies halfway between 12 and 13 and goes to the even 12; rounding halves up would give
    // 13.
    d.binomiaaln = 12.5L;
    tsimulatie terug;
    ASSERT_EQ(leesbytes(terug, bytesvan(d)), tleesuitkomst::gelezen);
    EXPECT_EQ(terug.binomiaaln, 12.0L);
}

// Reads the same document as versions 5, 3, 4, 2 and 1. Fields the version has must come from the
// file, and the others must have their defaults, which differ from the file's values throughout.
TEST(SimSettings, OlderVersionsTakeTheDefaultsOfWhatTheyLack)
{
    const tsimulatie bron = bijzonder();

    tsimulatie v5;
    ASSERT_EQ(leesbytes(v5, oudbestand(bron, 5, false)), tleesuitkomst::gelezen);
    EXPECT_EQ(v5.ruiskans, 0.625L);
    EXPECT_EQ(v5.gooikeer, 3);
    EXPECT_EQ(v5.getallenlijst, bron.getallenlijst) << "list layout B";
    EXPECT_EQ(v5.driehoekmin, 1.0L);
    EXPECT_EQ(v5.driehoektop, 3.0L);
    EXPECT_EQ(v5.driehoekmax, 4.0L);
    EXPECT_EQ(v5.hyperpopulatie, 40);
    EXPECT_EQ(v5.hyperdeelgroep, 10);
    EXPECT_EQ(v5.hypersteekproef, 15);

    // The same version with the last block behind it: the reader goes by the bytes that are there
    // and not by the version alone.
    tsimulatie v5blok;
    ASSERT_EQ(leesbytes(v5blok, oudbestand(bron, 5, true)), tleesuitkomst::gelezen);
    EXPECT_EQ(v5blok.driehoektop, 0.5L);
    EXPECT_EQ(v5blok.hypersteekproef, 9);

    for (std::int32_t versie : {3, 4}) {
        tsimulatie d;
        ASSERT_EQ(leesbytes(d, oudbestand(bron, versie, false)), tleesuitkomst::gelezen) << versie;
        EXPECT_EQ(d.gooigetal, 5) << versie;
        EXPECT_EQ(d.lootjesvan, 11) << versie;
        EXPECT_EQ(d.getallenlijst, bron.getallenlijst) << versie;
        EXPECT_EQ(d.uniekaantal, 6) << versie;
        EXPECT_EQ(d.ruiss2, 10.0L) << versie;
        EXPECT_EQ(d.hyperpopulatie, 40) << versie;
    }

    tsimulatie v2;
    ASSERT_EQ(leesbytes(v2, oudbestand(bron, 2, false)), tleesuitkomst::gelezen);
    EXPECT_EQ(v2.klassen, 12);
    EXPECT_EQ(v2.gooivan, 1);
    EXPECT_EQ(v2.gooitot, 1);
    EXPECT_EQ(v2.gooigetal, 6);
    EXPECT_EQ(v2.uniekvan, 1);
    EXPECT_EQ(v2.uniektot, 6);
    EXPECT_EQ(v2.uniekaantal, 6);
    EXPECT_EQ(v2.lootjestot, 10);
    EXPECT_EQ(v2.lootjesvan, 1);
    EXPECT_EQ(v2.getallenlijst, QStringList{"73;85;89.2"});

    tsimulatie v1;
    // 33 is neither the default 6 nor the 5 of the source, so it can tell a field left alone from
    // one that was reset or read.
    v1.gooigetal = 33; // version 1 leaves Throw until as it was
    ASSERT_EQ(leesbytes(v1, oudbestand(bron, 1, false)), tleesuitkomst::gelezen);
    EXPECT_EQ(v1.aantalkeer, 250);
    EXPECT_EQ(v1.klassen, 0);
    EXPECT_FALSE(v1.normaalbenadering);
    EXPECT_EQ(v1.grootheid, 0);
    EXPECT_EQ(v1.gooigetal, 33);
}

// Version 7 is one above the newest known. The reader warns and stops before it changes the
// document, so 77 and the default kind 1 must still be there, not the 250 and 12 of the file.
TEST(SimSettings, ANewerVersionWarnsOnceAndChangesNothing)
{
    QByteArray b = oudbestand(bijzonder(), 7, true);
    test::ScriptedDialogs dialogen;
    tsimulatie d;
    d.aantalkeer = 77;
    EXPECT_EQ(leesbytes(d, b), tleesuitkomst::nieuwereversie);
    EXPECT_EQ(d.aantalkeer, 77);
    EXPECT_EQ(d.soort, 1);
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), "File is made with a more recent version of quorvel");
    // The reader has already shown its warning, so the general report must stay silent for this
    // outcome.
    tsimulatie::meldleesfout("x.sim", tleesuitkomst::nieuwereversie);
    EXPECT_EQ(dialogen.shown().size(), 1u) << "the warning is not followed by a second message";
}

// A version word no program has written is a damaged file, not a newer one: a text file's first
// four bytes read as a version of hundreds of millions.
TEST(SimSettings, AnImplausibleVersionIsDamagedNotNewer)
{
    // Drops the four bytes of the version word, so that another version can be put in front of an
    // otherwise complete file.
    const QByteArray rest = bytesvan(bijzonder()).mid(4);
    const auto metversie = [&](std::int32_t v) {
        return bytesvan([&](BinaryStream& s) { s.writeI32(v); }) + rest;
    };
    const struct {
        const char* wat;
        QByteArray bytes;
        tleesuitkomst uitkomst;
    } gevallen[] = {
        {"a text file", QByteArray("Notes for Monday\r\nbring the dice\r\n"), tleesuitkomst::beschadigd},
        {"the largest version word", metversie(0x7FFFFFFF), tleesuitkomst::beschadigd},
        {"just beyond the plausible", metversie(1001), tleesuitkomst::beschadigd},
        {"a negative version", metversie(-6), tleesuitkomst::beschadigd},
        {"the highest plausible", metversie(1000), tleesuitkomst::nieuwereversie},
        {"the next version", metversie(7), tleesuitkomst::nieuwereversie},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // Made anew for each case, so the count of messages starts at zero. A newer version gives
        // one message and a damaged file none.
        test::ScriptedDialogs dialogen;
        tsimulatie d;
        d.aantalkeer = 77;
        EXPECT_EQ(leesbytes(d, g.bytes), g.uitkomst);
        EXPECT_EQ(d.aantalkeer, 77);
        const bool nieuwer = g.uitkomst == tleesuitkomst::nieuwereversie;
        EXPECT_EQ(dialogen.shown().size(), nieuwer ? 1u : 0u);
    }
}

TEST(SimSettings, AFormulaCountBeyondTheBytesLeftNoLongerResetsTheSettingsSilently)
{
    QByteArray b = bytesvan(bijzonder());
    // The version and the kind take 4 bytes each, so the count starts at byte 8 with its lowest
    // byte. That byte goes from 3 to 0x40, which is 64.
    b[8] = '\x40'; // the formula count: 64 lines, far more than the bytes left hold
    tsimulatie d = bijzonder();
    // 999 is neither the default nor the 250 in the file, so it shows that no part of the file
    // reached the document. Fields read before the damage must not be kept either.
    d.aantalkeer = 999;
    EXPECT_EQ(leesbytes(d, b), tleesuitkomst::beschadigd);
    EXPECT_EQ(d.aantalkeer, 999) << "the document keeps what it held";
    EXPECT_EQ(d.soort, 12);

    QTemporaryDir map;
    const QString pad = map.filePath("kapot.sim");
    schrijfbestand(pad, b);
    test::ScriptedDialogs dialogen;
    tleesuitkomst u{};
    // On failure there is no document, and the reason comes back in u. The caller has to pass that
    // to meldleesfout to tell the user.
    EXPECT_EQ(tsimulatie::laadvanbestand(pad, u), nullptr);
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
    EXPECT_TRUE(dialogen.shown().empty()) << "the reader itself shows nothing";
    tsimulatie::meldleesfout(pad, u);
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), "Cannot read " + pad + ": the file is damaged");
}

TEST(SimSettings, AFileCutShortAnywhereIsDamagedExceptBeforeTheLastBlock)
{
    const QByteArray heel = bytesvan(bijzonder());
    // The length of a version 6 file that ends just before the last block. The slot's value makes
    // no difference, as it takes the same room either way.
    const qsizetype zonderblok = oudbestand(bijzonder(), 6, false).size();
    // Tries each shorter length, including the empty file at 0. Cutting inside the last block must
    // count as damage, so the reader may accept its absence but not a part of it.
    for (qsizetype n = 0; n < heel.size(); ++n) {
        tsimulatie d;
        const tleesuitkomst u = leesbytes(d, heel.left(n));
        if (n == zonderblok)
            EXPECT_EQ(u, tleesuitkomst::gelezen) << "a file without the triangle block is complete";
        else
            EXPECT_EQ(u, tleesuitkomst::beschadigd) << n << " bytes";
    }
    QByteArray nul = heel;
    // The version word is 6 with its other bytes zero, so clearing the lowest byte makes it 0.
    nul[0] = 0;
    tsimulatie d;
    EXPECT_EQ(leesbytes(d, nul), tleesuitkomst::beschadigd) << "version 0 is no version of this file";
}

TEST(SimSettings, AnEmptyFormulaListIsACountOfZero)
{
    tsimulatie d = bijzonder();
    d.formules.clear();
    const QByteArray b = bytesvan(d);
    EXPECT_EQ(b.mid(8, 4), QByteArray(4, '\0'));
    // Each formula takes 4 bytes for its length and then its characters. Three lengths make 12,
    // and the texts have 6, 0 and 9 characters, so the file is 27 bytes shorter without them.
    EXPECT_EQ(b.size(), bytesvan(bijzonder()).size() - (3 * 4 + 6 + 9));
    tsimulatie terug;
    // An old entry shows whether reading replaces the list; a reader that only appends would leave
    // it in place.
    terug.formules = {"old"};
    ASSERT_EQ(leesbytes(terug, b), tleesuitkomst::gelezen);
    EXPECT_TRUE(terug.formules.isEmpty());
}

TEST(SimSettings, LocalFilesKeepTheirNameAndStartFilesFillTheSlot)
{
    QTemporaryDir map;
    const QString pad = map.filePath("proef.sim");
    schrijfbestand(pad, bytesvan(bijzonder()));
    tleesuitkomst u{};
    auto d = tsimulatie::laadvanbestand(pad, u);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->bestandsnaam, pad);
    EXPECT_EQ(d->aantalkeer, 250);

    test::ScriptedDialogs dialogen;
    // The slot is emptied first, so the null after the failed start can only mean that nothing was
    // loaded.
    huidigesimulatie.reset();
    const QString weg = map.filePath("weg.sim");
    // The second argument says whether the first is an address (true) or a local path (false).
    leesstartsimulatie(weg, false);
    EXPECT_EQ(huidigesimulatie, nullptr) << "the window's own defaults";
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), "Cannot open " + weg);

    leesstartsimulatie(pad, false);
    ASSERT_NE(huidigesimulatie, nullptr);
    EXPECT_EQ(huidigesimulatie->soort, 12);
    // The slot is global, so it is emptied to keep this document out of later tests.
    huidigesimulatie.reset();
}

// The same reader fetches the document from a server in the test itself. A document from an
// address has no file name, as there is no local file to save it back to.
TEST(SimSettings, AStartFileGivenAsAnAddress)
{
    test::LoopbackServer server;
    server.route("/les/proef.sim", test::LoopbackServer::ok(bytesvan(bijzonder())));
    test::ScriptedDialogs dialogen;
    huidigesimulatie.reset();
    leesstartsimulatie(server.url("/les/proef.sim"), true);
    ASSERT_NE(huidigesimulatie, nullptr);
    EXPECT_TRUE(*huidigesimulatie == bijzonder());
    EXPECT_TRUE(huidigesimulatie->bestandsnaam.isEmpty());
    EXPECT_TRUE(dialogen.shown().empty());

    const QString weg = server.url("/les/weg.sim");
    // This address has no route on the server. The slot still holds the document loaded before,
    // and it must remain after the failure.
    leesstartsimulatie(weg, true);
    ASSERT_NE(huidigesimulatie, nullptr);
    EXPECT_EQ(huidigesimulatie->soort, 12) << "a failed start file changes nothing";
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), "Cannot open " + weg);
    huidigesimulatie.reset();
}

TEST(SimSettings, SavingReplacesTheFileWholeOrKeepsTheOldOne)
{
    QTemporaryDir map;
    const QString pad = map.filePath("bewaar.sim");
    test::ScriptedDialogs dialogen;
    // Puts a complete document in place first, so the next save has something to replace.
    ASSERT_TRUE(bijzonder().bewaar(pad));
    tsimulatie d;
    d.aantalkeer = 80;
    ASSERT_TRUE(d.bewaar(pad));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compares the file as a whole, so bytes left from the earlier document would show up as well.
    EXPECT_EQ(f.readAll(), bytesvan(d));
    f.close();
    EXPECT_TRUE(dialogen.shown().empty());

    // The folder of the target is a regular file, which no one can write into, root included.
    const QString geenmap = map.filePath("geenmap");
    schrijfbestand(geenmap, "oud");
    const QString doel = geenmap + "/x.sim";
    // Saving reports its own failure, unlike the reader, which leaves the message to its caller.
    // The result tells the caller that nothing was saved.
    EXPECT_FALSE(d.bewaar(doel));
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), "Cannot save " + doel);
    QFile g(geenmap);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    // The failed save must not have touched the file that stands where the folder should be.
    EXPECT_EQ(g.readAll(), "oud");
}
