/*
 * Checks the ball and spinner models from number parsing and drawing to their binary files. Most
 * file tests write a model to bytes, patch or cut these, read them back and compare the bytes of
 * the result with those of a known model. Derived arrays such as cumulatief follow a change of the
 * classes only after they are rebuilt, so the order of the calls matters. The error text, the
 * dialogs and the installed file writer are shared beyond one model; tests that use them set them
 * up themselves.
 */
#include "games/varsbal.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/vars.h"
#include "platform/binstream.h"
#include "support/loopbackserver.h"
#include "support/testsupport.h"

using namespace pm;

namespace {

// The written form serves as the equality test for models. It covers only what is stored:
// bestandsnaam, for instance, is not part of it and needs its own check.
QByteArray bytesvan(const tball& m)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    BinaryStream s(b);
    m.schrijf(s);
    return b.data();
}

// Reads into the given model and passes on the outcome, so a caller can tell a good read from a
// refused one.
tballlezing leesin(const QByteArray& bytes, tball& m)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    BinaryStream s(b);
    return m.lees(s);
}

// The file is closed when f goes out of scope, so its contents are complete before the path is
// used. The folder object must outlive the path, since it removes the folder when destroyed.
QString schrijfbestand(const QTemporaryDir& map, const QString& naam, const QByteArray& bytes)
{
    const QString pad = map.filePath(naam);
    QFile f(pad);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return pad;
}

// Overwrites four bytes in place, lowest byte first, as the file stores them; b must reach at
// least to at + 3. The unsigned cast makes the shifts work on the bit pattern, so -1 becomes four
// bytes FF.
void zetI32(QByteArray& b, int at, std::int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
}

// Turns values into whole hundredths so that lists compare as integers: 0.25 becomes 25. Further
// decimals are cut off, not rounded.
std::vector<std::int32_t> alsints(const std::vector<long double>& v)
{
    std::vector<std::int32_t> r;
    for (long double x : v)
        r.push_back(static_cast<std::int32_t>(x * 100));
    return r;
}

} // namespace

// A new model has already parsed its default text. verschillend and frequenties run in parallel: 1
// and 2 occur twice, the others once, and together the frequencies give the nine numbers.
TEST(BallNumbers, DefaultTextParsesToNineNumbers)
{
    tball m;
    EXPECT_EQ(m.aantalwaarden, 9);
    EXPECT_EQ(alsints(m.waarden), (std::vector<std::int32_t>{100, 100, 200, 200, 300, 400, 500, 600, 700}));
    EXPECT_EQ(alsints(m.verschillend), (std::vector<std::int32_t>{100, 200, 300, 400, 500, 600, 700}));
    EXPECT_EQ(m.frequenties, (std::vector<std::int32_t>{2, 2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(m.som, 31);
    EXPECT_EQ(m.minimum, 1);
    EXPECT_EQ(m.maximum, 7);
    EXPECT_EQ(m.allegeheel, 1);
    EXPECT_EQ(m.decimalen, 0);
}

TEST(BallNumbers, CommaDecimalKeepsItsTextAndSortsWithIt)
{
    tball m;
    m.getallentekst = {QStringLiteral("7 0,25 7")};
    ASSERT_TRUE(m.leesgetallen());
    EXPECT_EQ(alsints(m.waarden), (std::vector<std::int32_t>{25, 700, 700}));
    // The words move along with their values when these are sorted, and keep the comma as typed.
    EXPECT_EQ(m.woorden, (QStringList{"0,25", "7", "7"}));
    EXPECT_EQ(m.decimalen, 2);
    EXPECT_EQ(m.allegeheel, 0);
    EXPECT_EQ(alsints(m.verschillend), (std::vector<std::int32_t>{25, 700}));
    EXPECT_EQ(m.frequenties, (std::vector<std::int32_t>{1, 2}));
    // 7 + 0.25 + 7 has an exact binary form, so no tolerance is needed.
    EXPECT_EQ(m.som, 14.25L);
}

TEST(BallNumbers, LinesAreCleanedAndBadWordsRefused)
{
    struct Geval {
        const char* naam;
        QStringList tekst;
        bool goed;
        int aantal; // numbers read
        const char* fout;
    } gevallen[] = {
        {"letter drops the line", {"1 2 x", "4"}, true, 1, ""},
        {"semicolon and tab separate", {"1;2\t3"}, true, 3, ""},
        {"a bad word ends its line", {"1 2 3.4.5"}, false, 2, "Wrong number in list"},
        {"empty text", {}, false, 0, ""},
        {"only blank lines", {"  ", ""}, false, 0, ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tball m;
        // An old message is planted so that a failed parse has to set its own, or clear it when
        // the text is merely empty.
        foutmelding = QStringLiteral("earlier");
        m.getallentekst = g.tekst;
        EXPECT_EQ(m.leesgetallen(), g.goed);
        EXPECT_EQ(m.woorden.size(), g.aantal);
        if (!g.goed) {
            EXPECT_EQ(foutmelding, QString::fromUtf8(g.fout));
        }
    }
}

TEST(BallNumbers, FailedParseKeepsTheOldDerivedArrays)
{
    tball m;
    // Changed without a rebuild, so that the checks below can tell an old cumulatief from a new
    // one.
    m.klassen[2].aantal = 4;
    m.getallentekst = {QStringLiteral("1 2 3.4.5")};
    EXPECT_FALSE(m.leesgetallen());
    EXPECT_EQ(m.aantalwaarden, 9);
    EXPECT_EQ(m.frequenties.size(), 7u);
    // Still the counts from before the change to class 2. Only bouwcumulatief() brings in its 4
    // balls: 3, 3 + 2 = 5, 5 + 4 = 9, 9 + 5 = 14, followed by a closing entry of the total plus
    // one.
    EXPECT_EQ(m.cumulatief, (std::vector<std::int32_t>{3, 5, 5, 10, 11}));
    m.bouwcumulatief();
    EXPECT_EQ(m.cumulatief, (std::vector<std::int32_t>{3, 5, 9, 14, 15}));
    EXPECT_EQ(m.totaal, 14);
}

TEST(BallClasses, CumulativeCountsAndOutcomes)
{
    tball m;
    EXPECT_EQ(m.cumulatief, (std::vector<std::int32_t>{3, 5, 5, 10, 11}));
    m.bouwcumulatief();
    ASSERT_EQ(m.totaal, 10);
    // Positions 0 to 2 belong to the three balls of class 0, 3 and 4 to class 1 and 5 to 9 to
    // class 3. Class 2 has no balls, so no position leads to it.
    const std::int32_t verwacht[10] = {0, 0, 0, 1, 1, 3, 3, 3, 3, 3};
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(m.klassevan(k), verwacht[k]) << "position " << k;
    // With ten balls 0.55 falls at position 5, the first of class 3.
    EXPECT_EQ(m.geefuitkomst(0, 0.55L), 3);
    EXPECT_EQ(m.geefuitkomst(0, 0.3L), 1);
    // The sweep covers 0 up to 0.999, to show that an empty class is not drawn at its boundary
    // with a neighbour either.
    for (int i = 0; i < 1000; ++i)
        EXPECT_NE(m.geefuitkomst(0, i / 1000.0L), 2);
    // For the numbers the outcome is an index: 0.999 of nine values gives 8, the last one.
    EXPECT_EQ(m.geefuitkomst(1, 0.999L), 8);
    EXPECT_THROW(m.geefuitkomst(2, 0.5L), RangeError);
    EXPECT_THROW(m.klassevan(10), RangeError);
    EXPECT_THROW(m.klassevan(-1), RangeError);
}

TEST(BallSample, ColouredAndNumberedStatistics)
{
    tball k;
    // Only the first three draws count below, so the final 1 must not show up in class 1.
    k.steekproef = {3, 0, 3, 1};
    k.berekensteekproef(3);
    EXPECT_EQ(k.klassen[0].getrokken, 1);
    EXPECT_EQ(k.klassen[1].getrokken, 0);
    EXPECT_EQ(k.klassen[3].getrokken, 2);
    EXPECT_EQ(k.uniek, 2);

    tball g;
    g.kleurmodel = 0;
    g.steekproef = {2, 2, 7};
    g.berekensteekproef(3);
    EXPECT_EQ(g.uniek, 2);
    EXPECT_EQ(g.som, 11);
    EXPECT_EQ(g.minimum, 2);
    EXPECT_EQ(g.maximum, 7);
    // Now the values come from steekproefwaarden instead of the whole numbers in steekproef: (0.5
    // + 0.25) / 2 = 0.375.
    g.allegeheel = 0;
    g.steekproefwaarden = {0.5L, 0.25L};
    g.berekensteekproef(2);
    EXPECT_EQ(g.uniek, 2);
    EXPECT_EQ(g.gemiddelde, 0.375L);
    // An empty sample has no minimum or mean. Both then hold 1e100 as a marker, and the mean is
    // not divided by zero.
    g.berekensteekproef(0);
    EXPECT_EQ(g.som, 0);
    EXPECT_EQ(g.minimum, 1e100L);
    EXPECT_EQ(g.gemiddelde, 1e100L);
}

TEST(BallFile, DefaultModelLayoutFieldByField)
{
    tball m;
    m.getallentekst = {QStringLiteral("1 2")};
    const QByteArray b = bytesvan(m);
    // 8 bytes for version and class count, 32 for four classes, 1 flag, 20 for five integers, 5
    // for the text line and 1 flag make 67.
    ASSERT_EQ(b.size(), 67);
    QByteArray verwacht;
    auto i32 = [&](std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            verwacht.append(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    };
    i32(2);
    // The file holds the highest class index, so four classes are stored as 3.
    i32(3);
    for (auto [aantal, kleur] : {std::pair{3, 0}, {2, 1}, {0, 2}, {5, 3}}) {
        i32(aantal);
        i32(kleur);
    }
    verwacht.append('\0');                     // without replacement
    i32(1);                                    // balls at a time
    i32(10);                                   // series
    i32(0);                                    // colour question
    i32(0);                                    // number question
    i32(1);                                    // one line
    // The literal is split because the hex escape would otherwise take the 1 as a further digit.
    // The explicit length is needed because the second byte is zero, where a plain string would
    // end.
    verwacht.append("\x03\x00" "1 2", 5);      // int16 length and the text
    verwacht.append('\x01');                   // coloured
    EXPECT_EQ(b.toHex(' '), verwacht.toHex(' '));
}

// The stored fixtures must equal what the writer produces now, so a change to the layout or the
// defaults means that they have to be renewed too.
TEST(BallFile, FuzzSeedsAreTheWritersDefaults)
{
    for (auto [naam, bytes] : {std::pair{"default.ball", bytesvan(tball())}, {"default.spin", bytesvan(tspinner())}}) {
        QFile f(test::fixture(QStringLiteral("ball/") + naam));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << naam;
        EXPECT_EQ(f.readAll().toHex(' '), bytes.toHex(' ')) << naam;
    }
}

// Fields get values that are easy to tell apart, among them negative numbers, an empty line, a
// decimal comma and a letter outside ASCII. The fractions are exact in binary.
TEST(BallFile, WrittenAndReadBackIsTheSame)
{
    tspinner m;
    m.klassen = {tbal(6, 7), tbal(4, 0), tbal(5, 12)};
    m.terugleggen = 1;
    m.pertrekking = 4;
    m.aantalreeksen = 250;
    m.vraagkleur = 2;
    m.vraaggetal = 5;
    m.getallentekst = {QStringLiteral("1,5 2"), QString(), QStringLiteral("é 3")};
    m.kleurmodel = 0;
    m.van = -2.5L;
    m.tot = 3.25L;
    m.mu = 100;
    m.sigma = 15;
    m.kans = 0.125L;
    m.vangeheel = -3;
    m.totgeheel = 12;
    m.pagina = 2;
    m.verdelingsoort = 3;
    tspinner terug;
    ASSERT_EQ(leesin(bytesvan(m), terug), tballlezing::gelezen);
    EXPECT_EQ(bytesvan(terug), bytesvan(m));
    // A field that the writer left out would not show in the byte comparison, so some are also
    // compared directly.
    EXPECT_EQ(terug.getallentekst, m.getallentekst);
    EXPECT_EQ(terug.klassen.size(), 3u);
    EXPECT_EQ(terug.klassen[2].kleur, 5);
    EXPECT_EQ(terug.kans, 0.125L);
    EXPECT_EQ(terug.verdelingsoort, 3);

    // a ball file read from the spinner's bytes stops after field 10
    QTemporaryDir map;
    tball b;
    b.klassen = m.klassen;
    b.getallentekst = m.getallentekst;
    ASSERT_TRUE(b.bewaar(map.filePath("pool.ball")));
    auto gelezen = tball::leesbestand(map.filePath("pool.ball"));
    EXPECT_EQ(bytesvan(*gelezen), bytesvan(b));
    EXPECT_EQ(gelezen->bestandsnaam, map.filePath("pool.ball"));
}

TEST(BallFile, VersionOneAndNewerVersions)
{
    test::ScriptedDialogs dialogen;
    tball m;
    QByteArray v1 = bytesvan(m);
    // Version 1 lacks the last byte, so the reader must choose the colour setting itself: numbered
    // for a ball file, coloured for a spinner.
    zetI32(v1, 0, 1);
    v1.chop(1); // no colour flag in version 1
    auto leeg = tball::probeerlees(QString()); // nothing to open: told once
    EXPECT_EQ(leeg, nullptr);
    EXPECT_EQ(dialogen.shown().size(), 1u);

    QTemporaryDir map;
    auto pool = tball::leesbestand(schrijfbestand(map, "v1.ball", v1));
    EXPECT_EQ(pool->kleurmodel, 0);
    EXPECT_EQ(pool->klassen.size(), 4u);

    tspinner s;
    // Cutting at the length of the ball file also drops the spinner's own settings, so these have
    // to keep their defaults, such as 6 for totgeheel.
    QByteArray s1 = bytesvan(s).left(v1.size());
    zetI32(s1, 0, 1);
    auto wiel = tspinner::leesbestand(schrijfbestand(map, "v1.spin", s1));
    EXPECT_EQ(wiel->kleurmodel, 1);
    EXPECT_EQ(wiel->totgeheel, 6);
    // Still only the message for the empty path: older versions are read without a word.
    EXPECT_EQ(dialogen.shown().size(), 1u);

    QByteArray v3 = bytesvan(m);
    zetI32(v3, 0, 3);
    zetI32(v3, 8, 9999); // a changed pool past the version: never read
    auto nieuw = tball::leesbestand(schrijfbestand(map, "v3.ball", v3));
    ASSERT_EQ(dialogen.shown().size(), 2u);
    EXPECT_EQ(dialogen.lastText(), "File is made with a more recent version of quorvel");
    EXPECT_EQ(dialogen.shown().back().soort, mtWarning);
    EXPECT_EQ(dialogen.shown().back().kop, "Warning");
    // The default 3 and not the 9999 from the file: after a newer version number the rest is left
    // unread. The user gets a warning, and the model keeps no file name.
    EXPECT_EQ(nieuw->klassen[0].aantal, 3);
    EXPECT_TRUE(nieuw->bestandsnaam.isEmpty());
}

TEST(BallFile, DamagedFilesGiveOneMessageAndTheDefaults)
{
    tball m;
    const QByteArray goed = bytesvan(m);
    tspinner sp;
    const QByteArray spin = bytesvan(sp);
    // 8 bytes of header, four classes of 8, one flag and four integers come before it. The offsets
    // in the cases hold only for this default model; class i has its ball count at 8 + 8 * i and
    // its colour 4 further on.
    const int lijst = 57; // the line count of the numbers text
    struct Geval {
        const char* naam;
        QByteArray bytes;
        bool spinner = false;
    };
    std::vector<Geval> gevallen;
    // Each case starts from a good file and changes one integer, so a refusal can only come from
    // that value.
    auto met = [&](const char* naam, int at, std::int32_t v, bool spinner = false) {
        QByteArray b = spinner ? spin : goed;
        zetI32(b, at, v);
        gevallen.push_back({naam, b, spinner});
    };
    // The stored number is the highest index, so this asks for 2^31 - 1 classes. It has to be
    // refused before room is made for them.
    met("class count 2^31 - 1", 4, INT32_MAX - 1);
    met("line count past the bytes left", lijst, 1000000);
    {
        QByteArray b = goed;
        b[lijst + 4] = '\x7f'; // line length 127 with 17 characters left
        gevallen.push_back({"line length past the end", b});
    }
    met("colour index 9", 12, 9);
    met("ball count -1", 8, -1);
    met("colour question 3", 49, 3);
    met("number question 6", 53, 6);
    met("version 0", 0, 0);
    gevallen.push_back({"cut in the numbers text", goed.left(lijst + 10)});
    gevallen.push_back({"empty file", QByteArray()});
    // The spinner's bytes end with the page and the distribution, so these two are addressed from
    // the end.
    met("spinner page 3", spin.size() - 8, 3, true);
    met("spinner distribution 4", spin.size() - 4, 4, true);
    gevallen.push_back({"spinner cut in its settings", spin.left(spin.size() - 20), true});

    QTemporaryDir map;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        test::ScriptedDialogs dialogen;
        const QString pad = schrijfbestand(map, g.spinner ? "kapot.spin" : "kapot.ball", g.bytes);
        if (g.spinner) {
            auto s = tspinner::leesbestand(pad);
            // No half-read model may come back: fields read before the damage are replaced by the
            // defaults as well.
            EXPECT_EQ(bytesvan(*s), bytesvan(tspinner()));
        } else {
            auto b = tball::leesbestand(pad);
            EXPECT_EQ(bytesvan(*b), goed);
            EXPECT_TRUE(b->bestandsnaam.isEmpty());
            EXPECT_EQ(tball::probeerlees(pad), nullptr);
        }
        // At least one and not exactly one, because a ball case reads the file a second time
        // through probeerlees(), which returns null where leesbestand() returns the defaults.
        ASSERT_GE(dialogen.shown().size(), 1u);
        EXPECT_EQ(dialogen.shown()[0].tekst, QStringLiteral("The file %1 cannot be read").arg(pad));
    }
}

TEST(BallFile, AddressReadsTheSameModelAsTheFile)
{
    tball m;
    m.klassen[2].aantal = 8;
    m.getallentekst = {QStringLiteral("4 4 5")};
    const QByteArray bytes = bytesvan(m);
    test::LoopbackServer server;
    // Only this path has an answer; the other address used below is not on the server.
    server.route("/pool/een.ball", test::LoopbackServer::ok(bytes));
    test::ScriptedDialogs dialogen;
    auto net = tball::leesurl(server.url("/pool/een.ball"));
    EXPECT_EQ(bytesvan(*net), bytes);
    EXPECT_TRUE(dialogen.shown().empty());

    const QString mis = server.url("/pool/geen.ball");
    auto standaard = tball::leesurl(mis);
    // As with a damaged file, the caller still gets a usable default model, with one message that
    // names the address.
    EXPECT_EQ(bytesvan(*standaard), bytesvan(tball()));
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), QStringLiteral("The address %1 cannot be read").arg(mis));
}

TEST(BallFile, FailedSavesKeepTheOldFile)
{
    QTemporaryDir map;
    test::ScriptedDialogs dialogen;
    const QString gewoon = schrijfbestand(map, "gewoon", "not a folder");
    // A path below an ordinary file can't be created on any platform, so the save fails without
    // depending on access rights.
    const QString onmogelijk = gewoon + "/pool.ball";
    tball m;
    EXPECT_FALSE(m.bewaar(onmogelijk));
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_TRUE(dialogen.lastText().contains(onmogelijk));

    const QString doel = map.filePath("oud.ball");
    ASSERT_TRUE(m.bewaar(doel));
    QFile f(doel);
    f.open(QIODevice::ReadOnly);
    const QByteArray oud = f.readAll();
    f.close();
    // Writes half the bytes and then reports failure, like a disk that fills up. Writing straight
    // to the target would have destroyed the old contents by then.
    tballschrijver vorige = zetballschrijver([](QIODevice& d, const QByteArray& b) {
        d.write(b.left(b.size() / 2));
        return false;
    });
    tball ander;
    ander.klassen[0].aantal = 77;
    EXPECT_FALSE(ander.bewaar(doel));
    // The writer is shared by all models, so later tests need the original back.
    zetballschrijver(vorige);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), oud);
    EXPECT_EQ(dialogen.shown().size(), 2u);
    // The two files are the ordinary one and oud.ball.
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files).size(), 2); // no temporary left behind
}
