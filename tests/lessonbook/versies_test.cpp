/*
 * Reads lesson books of old format versions from bytes made in memory and checks which values come
 * from the file and which the reader fills in. Most tests go through leesoud: toudboek turns a
 * version number, an item tree and optional header values into bytes, leesbytes parses them, and
 * scripted dialogs catch unexpected messages. The pane size test writes a current book with
 * bytesvan instead, and the string and bitmap tests hand raw bytes to a single field reader. The
 * last test takes versions 1 to 42 through a read, a write and a second read.
 */
#include <QBuffer>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

#include "boektest.h"
#include "oudboek.h"
#include "testsupport.h"

using namespace pm::lessonbook;
using namespace pm::lessonbook::test;
using pm::tleesuitkomst;

namespace {

// Passes the outcome on without checking it, so a caller that goes straight to boek relies on the
// read having worked. A dialog during the read fails the test, which makes this helper unfit for
// books that are meant to raise a message.
tgelezen leesoud(const toudboek& oud)
{
    // Has to exist before the read starts, or a message shown by the read would not be recorded.
    pm::test::ScriptedDialogs dialogen;
    tgelezen g = leesbytes(oud.bytes());
    EXPECT_TRUE(dialogen.shown().empty()) << dialogen.lastText().toStdString();
    return g;
}

// The root has kind 0 and the kind under test sits on its one child, so the tests look at
// kinderen[0].
toudeitem metkind(std::int32_t soort)
{
    return toudeitem{QStringLiteral("root"), 0, {toudeitem{QStringLiteral("child"), soort, {}}}};
}

struct tsoortgeval {
    const char* naam;
    std::int32_t versie;
    // The kind number as it stands in the file; gelezen is the number expected once the
    // conversions for that version have run.
    std::int32_t opgeslagen;
    std::int32_t gelezen;
};

class KindRenumbering : public ::testing::TestWithParam<tsoortgeval> {};

TEST_P(KindRenumbering, FollowsTheStepsInOrder)
{
    const tsoortgeval& g = GetParam();
    const tgelezen b = leesoud(toudboek(g.versie, metkind(g.opgeslagen)));
    ASSERT_EQ(b.uitkomst, tleesuitkomst::gelezen);
    // Stops the test before kinderen[0] is indexed in an empty list.
    ASSERT_EQ(b.boek->wortel->kinderen.size(), 1u);
    EXPECT_EQ(b.boek->wortel->kinderen[0]->soort, g.gelezen);
}

// A kind can pass through several conversions, and the version decides where it enters the chain:
// 7 in version 14, 8 in version 20 and 9 in version 22 all end at 100, while 9 in version 29 stays
// 9. The last row feeds the largest int32 and expects the smallest, so the step up must wrap
// without overflow trouble. That value is spelled -2147483647 - 1 because 2147483648 does not fit
// an int.
INSTANTIATE_TEST_SUITE_P(
    Versions, KindRenumbering,
    ::testing::Values(tsoortgeval{"v12_kind6_up_and_down_again", 12, 6, 6},
                      tsoortgeval{"v12_kind5_up_and_down_again", 12, 5, 5},
                      tsoortgeval{"v12_kind4_down_only", 12, 4, 3}, tsoortgeval{"v13_kind4_down", 13, 4, 3},
                      tsoortgeval{"v14_kind7_through_8_and_9_to_end", 14, 7, 100},
                      tsoortgeval{"v20_kind8_through_9_to_end", 20, 8, 100},
                      tsoortgeval{"v22_kind9_to_end", 22, 9, 100}, tsoortgeval{"v29_kind9_stays", 29, 9, 9},
                      tsoortgeval{"v30_kind9_stays", 30, 9, 9}, tsoortgeval{"v14_kind3_stays", 14, 3, 3},
                      tsoortgeval{"v12_largest_kind_wraps", 12, 2147483647, -2147483647 - 1}),
    [](const auto& i) { return std::string(i.param.naam); });

TEST(OldVersions, NotesFlagOfFilesWithoutItsByte)
{
    struct {
        std::int32_t versie;
        std::uint8_t vlag;
    } const gevallen[] = {{3, 0}, {4, 1}, {18, 1}, {19, 0}};
    // The versions lie on both sides of two borders: 3 gives 0, 4 and 18 give 1, and 19 gives 0
    // again.
    for (const auto& g : gevallen) {
        const tgelezen b = leesoud(toudboek(g.versie, metkind(0)));
        ASSERT_EQ(b.uitkomst, tleesuitkomst::gelezen) << g.versie;
        EXPECT_EQ(b.boek->notitievlag, g.vlag) << "version " << g.versie;
    }
    // With 1 in the header a version 20 book returns 1, so the stored flag counts there and not a
    // fixed value.
    toudekop kop;
    kop.notitievlag = 1;
    EXPECT_EQ(leesoud(toudboek(20, metkind(0), kop)).boek->notitievlag, 1);
}

TEST(OldVersions, RightPanelWidthFromTheOtherPanes)
{
    struct {
        std::int32_t lijstbreedte;
        std::int32_t rechterbreedte;
    } const gevallen[] = {{220, 440}, {500, 310}};
    // All other sizes stay equal, so the list width alone moves the result from 440 to 310.
    for (const auto& g : gevallen) {
        toudekop kop;
        kop.maat4 = 91;
        kop.tekstbreedte = 105;
        kop.maat3 = 79;
        kop.maat5 = 105;
        kop.lijstbreedte = g.lijstbreedte;
        const tgelezen b = leesoud(toudboek(36, metkind(0), kop));
        EXPECT_EQ(b.boek->rechterbreedte, g.rechterbreedte) << "item-list width " << g.lijstbreedte;
        EXPECT_EQ(b.boek->maat5, 105);
    }
    // Sizes of a damaged file: the difference no longer fits 32 bits.
    toudekop kop;
    // With every size at the lowest int32 the arithmetic leaves the 32-bit range. The expected
    // answer is the int32 maximum, which means the result is clamped and does not wrap to a
    // negative width.
    kop.maat3 = kop.maat4 = kop.maat5 = kop.tekstbreedte = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(leesoud(toudboek(36, metkind(0), kop)).boek->rechterbreedte,
              std::numeric_limits<std::int32_t>::max());
}

TEST(PaneSizes, AreMendedWhenRead)
{
    struct {
        const char* wat;
        std::int32_t kophoogte, lijstbreedte, rechterbreedte;
        std::int32_t verwachtkop, verwachtlijst, verwachtrechts;
    } const gevallen[] = {
        {"header height 0", 0, 220, 301, 20, 220, 301},
        {"item-list width 5", 51, 5, 301, 51, 220, 301},
        {"item-list width 10 stays", 51, 10, 301, 51, 10, 301},
        {"right-panel width 20", 51, 220, 20, 51, 220, 50},
        {"right-panel width 50 stays", 51, 220, 50, 51, 220, 50},
    };
    // Each row upsets at most one of the three sizes and repeats the others, which shows that
    // mending one pane leaves its neighbours alone. The limits themselves are kept: a list width
    // of 10 and a right panel of 50 stay, while 5 becomes 220 and 20 becomes 50.
    for (const auto& g : gevallen) {
        auto b = tstartplanning::create();
        b->kophoogte = g.kophoogte;
        b->lijstbreedte = g.lijstbreedte;
        b->rechterbreedte = g.rechterbreedte;
        // The book is written in the current format, so this mending is not tied to old versions.
        // The checks look at the copy that was read, not at b.
        const tgelezen t = leesbytes(bytesvan(*b));
        EXPECT_EQ(t.boek->kophoogte, g.verwachtkop) << g.wat;
        EXPECT_EQ(t.boek->lijstbreedte, g.verwachtlijst) << g.wat;
        EXPECT_EQ(t.boek->rechterbreedte, g.verwachtrechts) << g.wat;
    }
}

TEST(OldVersions, HeaderHeightIsFixedBelowVersion11)
{
    toudekop kop;
    // Version 10 ignores this 70 and gives 51; version 11 takes it over.
    kop.kophoogte = 70;
    EXPECT_EQ(leesoud(toudboek(10, metkind(0), kop)).boek->kophoogte, 51);
    EXPECT_EQ(leesoud(toudboek(11, metkind(0), kop)).boek->kophoogte, 70);
}

TEST(OldVersions, ItemsBeforeVersion38TakeTheBooksLayout)
{
    toudekop kop;
    kop.tekstbreedte = 111;
    kop.rechterbreedte = 333;
    kop.paneelhoogte = 77;
    const tgelezen b = leesoud(toudboek(37, metkind(0), kop));
    // Root and child are both checked, since the book's three sizes have to reach every level of
    // the tree.
    for (tstarter* s : {b.boek->wortel, b.boek->wortel->kinderen[0]})
        EXPECT_EQ(s->layout, (std::array<std::int32_t, 3>{111, 333, 77}));
    // From version 38 an item carries a layout of its own. The triple 1, 2, 3 differs from the
    // header's 111, 333, 77, so a copy of the book's sizes would be noticed.
    const tgelezen nieuw = leesoud(toudboek(38, metkind(0), kop));
    EXPECT_EQ(nieuw.boek->wortel->kinderen[0]->layout, (std::array<std::int32_t, 3>{1, 2, 3}));
}

TEST(OldVersions, TakeTheFixedValuesOfWhatTheyLack)
{
    const tgelezen v2 = leesoud(toudboek(2, metkind(0)));
    // b and item refer into v2, which therefore has to stay alive until the end of the test.
    const tstartplanning& b = *v2.boek;
    EXPECT_EQ(b.regel1font, tlettertype::maak(QStringLiteral("MS Sans Serif"), 12));
    EXPECT_EQ(b.regel3font, tlettertype::maak(QStringLiteral("MS Sans Serif"), 10));
    EXPECT_EQ(b.titelfont, tlettertype::maak(QStringLiteral("MS Sans Serif"), 12, 2));
    EXPECT_EQ(b.kopfont, b.titelfont);
    EXPECT_EQ(b.lijstkleur, 0xFFFF00);
    EXPECT_EQ(b.kopkleur, 0xC0EF05);
    EXPECT_EQ(b.lijstbreedte, 320);
    EXPECT_EQ(b.hoogte9, 40);
    EXPECT_EQ(b.regelpositie[1], QPoint(201, 41));
    EXPECT_EQ(b.reservebreedte, 2);
    EXPECT_EQ(b.centreerkop, 0);
    // Compared with a freshly created book instead of a literal, so this check follows a change of
    // the defaults.
    EXPECT_EQ(b.beperkingen, tstartplanning::create()->beperkingen);
    // A catalogue index that the file lacks becomes the missing marker, not 0.
    EXPECT_EQ(b.catalogusindex[1], ontbrekendint);
    const tstarter& item = *b.wortel->kinderen[0];
    EXPECT_EQ(item.tekstisrtf, 1);
    EXPECT_EQ(item.heefttekst, 1);
    EXPECT_EQ(item.hoofdprogramma, 1) << "old books were made for the old statistics program";
    EXPECT_EQ(item.kaartwaarde, -2);
    EXPECT_EQ(item.links, -1);

    // The heading font has three sources: version 27 reads it from the file, version 26 takes the
    // title font, and version 4 gets a fixed font.
    const tgelezen v27 = leesoud(toudboek(27, metkind(0)));
    EXPECT_EQ(v27.boek->kopfont.naam, "Arial") << "read from the file";
    EXPECT_EQ(leesoud(toudboek(26, metkind(0))).boek->kopfont,
              leesoud(toudboek(26, metkind(0))).boek->titelfont);
    EXPECT_EQ(leesoud(toudboek(4, metkind(0))).boek->kopfont,
              tlettertype::maak(QStringLiteral("MS Sans Serif"), 12, 2));
}

TEST(OldVersions, UpdateAddressAndStoreRelativeComeFromTheSettings)
{
    const Programmamap programma;
    // paden lies outside the book, so these two values reach the result without being part of the
    // bytes that are read.
    paden.updatemap = QStringLiteral("https://example.org/books/");
    paden.bewaarrelatief = 1;
    const tgelezen b = leesoud(toudboek(25, metkind(0)));
    EXPECT_EQ(b.boek->updateadres, "https://example.org/books/");
    EXPECT_EQ(b.boek->bewaarrelatief, 1);
    // The setting is still 1 here, yet 0 comes back: in version 34 the stored value wins over the
    // setting.
    EXPECT_EQ(leesoud(toudboek(34, metkind(0))).boek->bewaarrelatief, 0) << "read from the file";
}

// A JPEG held without its size in versions 5 and 6: the markers tell where it ends, past the
// segments whose bytes look like an end marker and the stuffed and restart bytes of the scan.
QByteArray kunstjpeg(char kleur)
{
    // The byte counts are passed explicitly because the later pieces contain zero bytes, at which
    // a plain C string would end.
    QByteArray j("\xFF\xD8", 2);
    // The length 00 06 counts its own two bytes and four of data, so a reader that skips by length
    // jumps over the FF D9 inside.
    j += QByteArray("\xFF\xE0\x00\x06\xFF\xD9\x00\x00", 8); // an APP0 segment holding FF D9
    j += QByteArray("\xFF\xDA\x00\x04\x01\x02", 6);         // a scan header
    // FF 00 is a stuffed data byte and FF D3 a restart marker; neither has a length field, so
    // neither may be skipped as a segment. The colour byte keeps the two pictures of a book apart.
    j += QByteArray(1, kleur) + QByteArray("\xFF\x00\x12\xFF\xD3\x34", 6);
    // The second FF is padding before marker C4. Its length 3 leaves one data byte, 07.
    j += QByteArray("\xFF\xFF\xC4\x00\x03\x07", 6); // fill bytes, then a table between scans
    // A second scan follows with an empty header and one data byte, and the FF D9 after it is the
    // real end.
    j += QByteArray("\xFF\xDA\x00\x02\x55\xFF\xD9", 7);
    return j;
}

TEST(StringBlock, ALengthOfZeroOrLessIsAnEmptyText)
{
    // The same six letters follow each length. With 3 the text is "abc" and the position 7; with
    // -5 or 0 the text is empty and the position 4.
    for (std::int32_t lengte : {-5, 0, 3}) {
        QByteArray bytes;
        QBuffer uit(&bytes);
        uit.open(QIODevice::WriteOnly);
        pm::BinaryStream w(uit);
        w.writeI32(lengte);
        w.writeBytes("abcdef");
        uit.close();
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        pm::BinaryStream s(in);
        EXPECT_EQ(leesstring(s), lengte > 0 ? QStringLiteral("abc") : QString()) << lengte;
        // A negative length must not move the stream back, hence the floor at 0.
        EXPECT_EQ(s.pos(), 4 + std::max(lengte, 0)) << lengte;
    }
}

TEST(BitmapField, LengthComesFromItsOwnHeader)
{
    // Builds one leading byte and then 18 bytes of bitmap: two letters and four 32-bit words. A
    // size of 70 therefore needs a tail of 52, and a tail of 51 leaves the field one byte short.
    const auto veld = [](const char* kop, quint32 grootte, quint32 info, int staart) {
        QByteArray b(1, '\1');
        b += QByteArray(kop, 2);
        // The words go out low byte first, as the bitmap format stores them.
        for (quint32 w : {grootte, 0u, 54u, info})
            for (int i = 0; i < 4; ++i)
                b += char((w >> (8 * i)) & 0xFF);
        b += QByteArray(staart, '\0');
        return b;
    };
    struct {
        const char* wat;
        QByteArray bytes;
        bool goed;
    } const gevallen[] = {
        {"a whole bitmap", veld("BM", 70, 40, 70 - 18), true},
        {"not BM", veld("XM", 70, 40, 70 - 18), false},
        {"size below the two headers", veld("BM", 25, 12, 25), false},
        {"info header too small", veld("BM", 70, 8, 70 - 18), false},
        {"info header larger than the size", veld("BM", 60, 124, 60), false},
        {"size past the end", veld("BM", 70, 40, 70 - 19), false},
    };
    for (const auto& g : gevallen) {
        // QBuffer needs an array it may write to, and the table is const.
        QByteArray bytes = g.bytes;
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        pm::BinaryStream s(in);
        if (g.goed) {
            const std::optional<QByteArray> bmp = leesbitmapveld(s);
            ASSERT_TRUE(bmp) << g.wat;
            // The leading byte belongs to the field but not to the picture, so it is cut off
            // before comparing.
            EXPECT_EQ(*bmp, bytes.mid(1)) << g.wat;
        } else {
            EXPECT_THROW(leesbitmapveld(s), pm::StreamError) << g.wat;
        }
    }
}

TEST(OldVersions, JpegsWithoutSizeEndAtTheirEndMarker)
{
    for (std::int32_t versie : {5, 6}) {
        toudekop kop;
        kop.jpeglinks = kunstjpeg('\x11');
        kop.jpegachtergrond = kunstjpeg('\x22');
        const tgelezen b = leesoud(toudboek(versie, metkind(0), kop));
        ASSERT_EQ(b.uitkomst, tleesuitkomst::gelezen) << versie;
        // The second picture is read after this one, so a wrong end here would also spoil the
        // check on the next line.
        EXPECT_EQ(b.boek->plaatjes[plLinks].jpeg, kunstjpeg('\x11')) << versie;
        EXPECT_EQ(b.boek->plaatjes[plAchtergrond].jpeg, kunstjpeg('\x22')) << versie;
        // The fake data cannot be decoded, yet its bytes are kept as they were.
        EXPECT_TRUE(b.boek->plaatjes[plLinks].beeld.isNull()) << "no picture, so nothing shows";
    }
}

TEST(OldVersions, EveryVersionReadsAndWritesAsVersion42)
{
    for (std::int32_t versie = 1; versie <= 42; ++versie) {
        QByteArray oud = toudboek(versie, metkind(2)).bytes();
        // Reads through a stream of its own instead of leesoud, because the end position has to be
        // checked afterwards.
        QBuffer in(&oud);
        in.open(QIODevice::ReadOnly);
        pm::BinaryStream s(in);
        tgelezen b;
        b.boek = tstartplanning::leeg();
        b.uitkomst = b.boek->leesstream(s);
        ASSERT_EQ(b.uitkomst, tleesuitkomst::gelezen) << versie;
        EXPECT_TRUE(s.atEnd()) << "every row of version " << versie << " is read, and no other";
        ASSERT_EQ(b.boek->wortel->kinderen.size(), 1u) << versie;
        EXPECT_EQ(b.boek->wortel->kinderen[0]->titel, "child") << versie;
        // The line positions lie after every gated row of the header.
        EXPECT_EQ(b.boek->regelpositie[1].y(), versie >= 11 ? 51 : 41) << versie;
        // The first write is the reference, since the old bytes have another layout. Reading it
        // and writing again must give the same bytes, so nothing is lost or converted a second
        // time.
        const QByteArray nieuw = bytesvan(*b.boek);
        const tgelezen terug = leesbytes(nieuw);
        ASSERT_EQ(terug.uitkomst, tleesuitkomst::gelezen) << versie;
        EXPECT_EQ(bytesvan(*terug.boek), nieuw) << versie;
    }
}

} // namespace
