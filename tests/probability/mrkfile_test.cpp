// The .mrk file: a byte image built here, round trips, the older and newer versions, damage,
// and reading from a file and from an address.
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <curl/curl.h>
#include <gtest/gtest.h>

#include "platform/extended80.h"
#include "platform/net/transport.h"
#include "probability/varsmarkov.h"
#include "support/loopbackserver.h"
#include "testsupport.h"

namespace pm::varsmarkov {
namespace {

// Checks the .mrk format from two sides: an image assembled here byte by byte, and lists written
// and read back through memory, disk and a local web server. The small helpers encode single
// fields, and markov2beeld joins them into a whole file, which tests patch at known offsets or cut
// short to imitate damage. Each read yields a list plus an outcome. Tests that expect a message
// create ScriptedDialogs before the call, so that the dialog is recorded.
QByteArray i32(std::int32_t v)
{
    QByteArray b(4, '\0');
    // The low byte goes first whatever the machine's own order, so 300 becomes 2C 01 00 00. The
    // shift is done on an unsigned value, which turns -1 into four FF bytes.
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return b;
}

QByteArray ext(long double v)
{
    // A real number takes ten bytes in the file, the 80-bit extended format, whatever size long
    // double has in memory.
    const auto e = encodeExtended(v);
    return QByteArray(reinterpret_cast<const char*>(e.data()), 10);
}

// The length counts bytes and there is no terminator, so an empty text is just four zero bytes.
QByteArray tekst(const QByteArray& t) { return i32(static_cast<std::int32_t>(t.size())) + t; }

// The Markov example of two states as a file of that version, never drawn.
QByteArray markov2beeld(std::int32_t versie)
{
    QByteArray b = i32(versie) + i32(1) + tekst("Markov2") + tekst("V") + i32(2);
    // Row 0 and column 0 are stored too, filled with zeros: two states take 3 x 3 = 9 cells, or 90
    // bytes.
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j)
            b += ext(i == j && i > 0 ? 1 : 0);
    b += tekst("A") + tekst("B");
    for (int i = 1; i <= 2; ++i) {
        b += i32(i);
        // The token side is the one field that version 1 lacks, which makes that file one byte per
        // state shorter.
        if (versie >= 2)
            b += char(2);
        // 0x7FFFFFFF as x marks a state that has no place yet. The closing 3 is the number of
        // arrow slots, n + 1, although only the arrows from 1 to n follow.
        b += i32(50) + i32(35) + i32(0) + i32(0) + i32(0x7FFFFFFF) + i32(0) + QByteArray(32, '\0') + i32(3);
        for (int j = 1; j <= 2; ++j)
            b += i32(j) + i32(i) + i32(50) + ext(i == j ? 1 : 0) + char(1);
    }
    b += i32(2) + ext(0) + ext(1) + ext(0);
    // The 9 equals the length byte plus the eight characters it announces.
    b += i32(1) + QByteArray("\x09\x00", 2) + char(8) + QByteArray("Comments");
    return b;
}

// Overwrites as many bytes as the field has, so the image keeps its length and later offsets stay
// valid. The field must fit before the end of the image.
void zet(QByteArray& b, int plek, const QByteArray& veld) { b.replace(plek, veld.size(), veld); }

QByteArray opgeslagen(const tmatricen& l)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    BinaryStream s(buf);
    l.schrijf(s);
    return bytes;
}

// The bytes come in by value because QBuffer needs a modifiable array that lives as long as the
// buffer does.
tmatricen gelezen(QByteArray bytes, tleesuitkomst& u)
{
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    BinaryStream s(buf);
    tmatricen l;
    u = l.lees(s);
    return l;
}

tmatricen markov2lijst()
{
    tmatricen l;
    l.matrices.push_back(tmatrix::markovvoorbeeld(2));
    return l;
}

TEST(MrkFile, MarkovTwoByteForByte)
{
    const QByteArray b = opgeslagen(markov2lijst());
    // The offsets below add up from the layout: cells from 28, names from 118, states of 111 bytes
    // from 128 and 239, the first vector from 350, the comments from 384 to 399.
    ASSERT_EQ(b.size(), 399);
    EXPECT_EQ(b, markov2beeld(2));
    // These literals repeat fields without the helpers, so a mistake in i32 or tekst cannot hide
    // behind the comparison above. The explicit lengths are needed because the texts contain zero
    // bytes.
    EXPECT_EQ(b.mid(0, 8), QByteArray("\x02\0\0\0\x01\0\0\0", 8));
    EXPECT_EQ(b.mid(8, 11), QByteArray("\x07\0\0\0Markov2", 11));
    EXPECT_EQ(b.mid(19, 5), QByteArray("\x01\0\0\0V", 5));
    EXPECT_EQ(b.mid(24, 4), i32(2));
    // Cells are stored row by row from 0, so (1, 1) is number 1 x 3 + 1 = 4.
    EXPECT_EQ(b.mid(28 + 4 * 10, 10), ext(1)) << "cell (1, 1)";
    EXPECT_EQ(b.mid(118, 10), QByteArray("\x01\0\0\0A\x01\0\0\0B", 10));
    EXPECT_EQ(b.mid(128, 4), i32(1));
    EXPECT_EQ(b.at(132), 2);
    EXPECT_EQ(b.mid(133, 8), QByteArray("\x32\0\0\0\x23\0\0\0", 8));
    EXPECT_EQ(b.mid(149, 4), QByteArray("\xFF\xFF\xFF\x7F", 4));
    EXPECT_EQ(b.mid(189, 4), i32(3));
    EXPECT_EQ(b.mid(239, 4), i32(2));
    EXPECT_EQ(b.mid(350, 34), i32(2) + ext(0) + ext(1) + ext(0));
    // The literal is split because C is a hexadecimal digit and would otherwise be read as part of
    // the escape \x08.
    EXPECT_EQ(b.mid(384), QByteArray("\x01\0\0\0\x09\0\x08" "Comments", 15));
}

TEST(MrkFile, WrittenListReadsBackWithEveryField)
{
    tmatricen l;
    l.matrices.push_back(tmatrix::markovvoorbeeld(2));
    l.matrices.push_back(tmatrix::leslievoorbeeld(4));
    // The fields get values that differ from the example's defaults, so a field that is skipped on
    // writing or reading shows up as a difference.
    tmatrix& a = *l.matrices[0];
    a.naam = "Weer";
    a.vectornaam = "W";
    a.zetcel(2, 1, 0.3L);
    a.zetcel(1, 1, 0.7L);
    a.toestandnamen[1] = "Zon";
    a.toestandnamen[2] = QString::fromUtf8("Regen \u20ac");
    tpunt& p = a.toestanden[2];
    p.halvebreedte = 80;
    p.halvehoogte = 20;
    p.lushoek = 45;
    p.lusgrootte = 33;
    p.x = 120;
    p.y = -7;
    p.tokenkant = 3;
    // The reserved bytes are not interpreted, but they must come back unchanged.
    p.gereserveerd[5] = 9;
    a.pijl(2, 1).flip = 0;
    a.pijl(2, 1).breedte = 70;
    a.eerstevector->w[1] = 0.25L;
    a.eerstevector->w[2] = 0.75L;
    // The empty line in the middle must survive as a line of its own.
    a.commentaar = QStringList{"eerste regel", "", "derde"};

    tleesuitkomst u;
    tmatricen t = gelezen(opgeslagen(l), u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    ASSERT_EQ(t.matrices.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        const tmatrix& x = *l.matrices[k];
        const tmatrix& y = *t.matrices[k];
        SCOPED_TRACE(x.naam.toStdString());
        EXPECT_EQ(y.naam, x.naam);
        EXPECT_EQ(y.vectornaam, x.vectornaam);
        ASSERT_EQ(y.dimensie, x.dimensie);
        // Compared exactly, without a tolerance: the ten-byte format has to give back every bit of
        // values such as 0.3L.
        EXPECT_EQ(y.cellen, x.cellen);
        EXPECT_EQ(y.toestandnamen, x.toestandnamen);
        EXPECT_EQ(y.commentaar, x.commentaar);
        EXPECT_EQ(y.eerstevector->w, x.eerstevector->w);
        for (int i = 1; i <= x.dimensie; ++i) {
            const tpunt &px = x.toestanden[i], &py = y.toestanden[i];
            EXPECT_EQ(py.nummer, px.nummer);
            EXPECT_EQ(py.halvebreedte, px.halvebreedte);
            EXPECT_EQ(py.halvehoogte, px.halvehoogte);
            EXPECT_EQ(py.lushoek, px.lushoek);
            EXPECT_EQ(py.lusgrootte, px.lusgrootte);
            EXPECT_EQ(py.x, px.x);
            EXPECT_EQ(py.y, px.y);
            EXPECT_EQ(py.tokenkant, px.tokenkant);
            EXPECT_EQ(py.gereserveerd, px.gereserveerd);
            for (int j = 1; j <= x.dimensie; ++j) {
                EXPECT_EQ(py.pijlen[j].kans, px.pijlen[j].kans);
                EXPECT_EQ(py.pijlen[j].breedte, px.pijlen[j].breedte);
                EXPECT_EQ(py.pijlen[j].flip, px.pijlen[j].flip);
                EXPECT_EQ(py.pijlen[j].van, j);
                EXPECT_EQ(py.pijlen[j].naar, i);
            }
        }
    }
    // Saving the list that was read must give the same bytes, which also covers stored fields not
    // compared above.
    EXPECT_EQ(opgeslagen(t), opgeslagen(l));
}

TEST(MrkFile, VersionOneHasNoTokenSideAndReadsSideOne)
{
    const QByteArray b = markov2beeld(1);
    ASSERT_EQ(b.size(), 397);
    tleesuitkomst u;
    tmatricen l = gelezen(b, u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    ASSERT_EQ(l.matrices.size(), 1u);
    const tmatrix& m = *l.matrices[0];
    // The version 2 image stores side 2, so a 1 here can only be the value filled in for the
    // missing byte.
    EXPECT_EQ(m.toestanden[1].tokenkant, 1);
    EXPECT_EQ(m.toestanden[2].tokenkant, 1);
    EXPECT_EQ(m.toestanden[2].halvebreedte, 50);
    EXPECT_EQ(m.toestanden[2].x, nietgeplaatst);
    EXPECT_EQ(m.commentaar, QStringList{"Comments"});
    // Reading leaves the file's version in a variable outside the list.
    EXPECT_EQ(bestandsversie, 1);
}

TEST(MrkFile, NewerVersionIsRefusedWithOneMessage)
{
    // Must exist before the read, since the warning is shown during it.
    test::ScriptedDialogs dialogs;
    tleesuitkomst u;
    tmatricen l = gelezen(markov2beeld(3), u);
    EXPECT_TRUE(l.matrices.empty());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].tekst, "File is made with a more recent version of quorvel");
    EXPECT_EQ(dialogs.shown()[0].kop, "Warning");
    EXPECT_EQ(dialogs.shown()[0].knoppen, mbOK);
}

TEST(MrkFile, DamageIsReportedAndNothingIsKept)
{
    struct Rij {
        const char* naam;
        QByteArray bytes;
    };
    std::vector<Rij> rijen;
    // Each variant starts from a fresh image, so a row holds exactly one damaged field. Offset 24
    // is the number of states, 189 the arrow slots of state 1, 350 the size of the first vector
    // and 4 the number of matrices.
    auto variant = [&](const char* naam, int plek, const QByteArray& veld) {
        QByteArray b = markov2beeld(2);
        zet(b, plek, veld);
        rijen.push_back({naam, b});
    };
    variant("n = 28", 24, i32(28));
    variant("n = 0", 24, i32(0));
    variant("n = -1", 24, i32(-1));
    variant("arrow slots n + 2", 189, i32(4));
    variant("arrow slots n", 189, i32(2));
    variant("first vector of 3 under a matrix of 2", 350, i32(3));
    variant("negative count", 4, i32(-1));
    // The second state covers bytes 239 to 349 and the comments 384 to 398, so both cuts fall in
    // the middle of a record.
    rijen.push_back({"cut inside the second state", markov2beeld(2).left(300)});
    rijen.push_back({"cut inside the comments", markov2beeld(2).left(395)});
    rijen.push_back({"no count", markov2beeld(2).left(6)});
    QByteArray veel = markov2beeld(2);
    zet(veel, 4, i32(1000));
    // Pads the 399 bytes to 500, so the count of 1000 promises more matrices than the file has
    // bytes to hold.
    veel.append(QByteArray(500 - veel.size(), '\0'));
    rijen.push_back({"1000 matrices in 500 bytes", veel});
    QByteArray twee = markov2beeld(2);
    // The first matrix is complete and readable here, yet it has to be dropped together with the
    // missing one.
    zet(twee, 4, i32(2));
    rijen.push_back({"a second matrix that is missing", twee});

    for (const Rij& r : rijen) {
        tleesuitkomst u;
        tmatricen l = gelezen(r.bytes, u);
        EXPECT_EQ(u, tleesuitkomst::beschadigd) << r.naam;
        EXPECT_TRUE(l.matrices.empty()) << r.naam;
    }
}

TEST(MrkFile, StoredArrowEndsAndTokenSidesAreMended)
{
    QByteArray b = markov2beeld(2);
    zet(b, 193, i32(0) + i32(0)); // arrow 1 of state 1: from 0, to 0
    // The next arrow begins 23 bytes further on. Its stored ends are ignored: the slot gives the
    // source and the state that owns it the target.
    zet(b, 193 + 23, i32(99) + i32(-5)); // arrow 2 of state 1
    // Byte 132 is the token side of state 1. An unknown side becomes 2 and does not make the file
    // count as damaged.
    b[132] = 9;
    tleesuitkomst u;
    tmatricen l = gelezen(b, u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    const tmatrix& m = *l.matrices[0];
    EXPECT_EQ(m.pijl(1, 1).van, 1);
    EXPECT_EQ(m.pijl(1, 1).naar, 1);
    EXPECT_EQ(m.pijl(1, 2).van, 2);
    EXPECT_EQ(m.pijl(1, 2).naar, 1);
    EXPECT_EQ(m.toestanden[1].tokenkant, 2);
    EXPECT_EQ(m.toestanden[2].tokenkant, 2);
}

TEST(MrkFile, SavedFileAndMissingFile)
{
    QTemporaryDir map;
    const QString naam = map.filePath("ketens.mrk");
    tmatricen l = markov2lijst();
    l.matrices[0]->toestanden[1].x = 140;
    ASSERT_TRUE(l.bewaar(naam));
    tleesuitkomst u;
    auto t = tmatricen::lees(naam, u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    EXPECT_EQ(t->bestandsnaam, naam);
    ASSERT_EQ(t->matrices.size(), 1u);
    EXPECT_EQ(t->matrices[0]->toestanden[1].x, 140);

    auto weg = tmatricen::lees(map.filePath("geen.mrk"), u);
    EXPECT_EQ(u, tleesuitkomst::nietgeopend);
    // A failed read still returns a list, empty and without a file name, so callers can use the
    // result without a null test.
    EXPECT_TRUE(weg->matrices.empty());
    EXPECT_TRUE(weg->bestandsnaam.isEmpty());

    QFile kort(map.filePath("kort.mrk"));
    ASSERT_TRUE(kort.open(QIODevice::WriteOnly));
    kort.write(markov2beeld(2).left(200));
    // Closing writes out what QFile still holds in its buffer; without it the read below could
    // find fewer than 200 bytes.
    kort.close();
    auto kapot = tmatricen::lees(kort.fileName(), u);
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
    EXPECT_TRUE(kapot->matrices.empty());

    // A folder that cannot hold the file: false, nothing written.
    EXPECT_FALSE(l.bewaar(map.filePath("geen/map/ketens.mrk")));
}

TEST(MrkFile, TextsOutsideTheCodePageAreSavedAsQuestionMarksAndTold)
{
    QTemporaryDir map;
    const QString naam = map.filePath("ketens.mrk");
    tmatricen l = markov2lijst();
    l.matrices.push_back(tmatrix::markovvoorbeeld(2));
    tmatrix& tweede = *l.matrices[1];
    // Four texts hold characters that the code page lacks: this name, the vector name, one state
    // name and the first comment line. The line "plain" does not count.
    tweede.naam = QStringLiteral("emoji \U0001F600");
    tweede.vectornaam = QStringLiteral("cafe\u0301");
    tweede.toestandnamen[2] = QStringLiteral("\u041F\u0440\u0438");
    tweede.commentaar = {QStringLiteral("\u202Eabc"), QStringLiteral("plain")};
    tweede.toestanden[1].x = 140;
    test::ScriptedDialogs d;
    ASSERT_TRUE(l.bewaar(naam));
    ASSERT_EQ(d.shown().size(), 1u);
    EXPECT_EQ(d.shown()[0].soort, mtWarning);
    EXPECT_TRUE(d.lastText().contains("but 4 texts held")) << d.lastText().toStdString();
    // The message quotes the name as it is in memory, not the version with question marks that
    // went into the file.
    EXPECT_TRUE(d.lastText().endsWith(QStringLiteral("(matrix emoji \U0001F600)."))) << d.lastText().toStdString();

    tleesuitkomst u;
    auto t = tmatricen::lees(naam, u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    ASSERT_EQ(t->matrices.size(), 2u);
    const tmatrix& m = *t->matrices[1];
    // The emoji takes two QChars but becomes one question mark.
    EXPECT_EQ(m.naam, "emoji ?");
    // The loose accent is not joined with the e into one letter first, so it is replaced on its
    // own.
    EXPECT_EQ(m.vectornaam, "cafe?");
    EXPECT_EQ(m.toestandnamen[1], "A");
    EXPECT_EQ(m.toestandnamen[2], "???");
    EXPECT_EQ(m.commentaar, (QStringList{"?abc", "plain"}));
    EXPECT_EQ(m.toestanden[1].x, 140);
    EXPECT_EQ(t->matrices[0]->naam, "Markov2");
}

TEST(MrkFile, AddressInCapitalsIsFetched)
{
    test::LoopbackServer server;
    server.route("/ketens/twee.mrk", test::LoopbackServer::ok(markov2beeld(2)));
    const std::string lokaal = server.url("/ketens/twee.mrk").toStdString();
    int keer = 0;
    // The https address goes to the loopback server in plain http.
    net::zetuitvoering([&](void* h) {
        ++keer;
        curl_easy_setopt(static_cast<CURL*>(h), CURLOPT_URL, lokaal.c_str());
        return static_cast<int>(curl_easy_perform(static_cast<CURL*>(h)));
    });
    tleesuitkomst u;
    const QString adres = QStringLiteral("HTTPS://ketens.example/ketens/twee.mrk");
    auto l = tmatricen::lees(adres, u);
    // Restores the normal transfer, which the request for the missing file below relies on.
    net::zetuitvoering(nullptr);
    EXPECT_EQ(keer, 1);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    ASSERT_EQ(l->matrices.size(), 1u);
    EXPECT_EQ(l->matrices[0]->naam, "Markov2");
    // The list keeps the address as it was typed, capitals included, not the one that was fetched.
    EXPECT_EQ(l->bestandsnaam, adres);

    // No route is registered for this path, and the outcome is the same as for a missing file on
    // disk.
    auto geen = tmatricen::lees(server.url("/ketens/geen.mrk"), u);
    EXPECT_EQ(u, tleesuitkomst::nietgeopend);
    EXPECT_TRUE(geen->matrices.empty());
}

} // namespace
} // namespace pm::varsmarkov
