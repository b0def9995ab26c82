/*
 * Feeds the book reader cut, damaged, too new, missing, expired and web-served books, and checks
 * the result code, the messages shown and what the returned book still holds. Files on disk go
 * through createuitbestand, bytes in memory through leesbytes and web addresses through
 * createuiturl. A ScriptedDialogs object collects the messages, so it has to exist before the read
 * whose messages are counted. The end-date tests replace the clock, and their fixture puts the old
 * one back.
 */
#include <QDateTime>
#include <gtest/gtest.h>

#include "boektest.h"
#include "loopbackserver.h"
#include "testsupport.h"

using namespace pm::lessonbook;
using namespace pm::lessonbook::test;
using pm::tleesuitkomst;

namespace {

const QString kFout = QStringLiteral("Error while loading");

// What a reader leaves of the header when it stops: a new book's values, never a font of height 0.
void kopisnieuw(const tstartplanning& b)
{
    auto n = tstartplanning::create();
    EXPECT_EQ(b.regel1, n->regel1);
    EXPECT_EQ(b.regel1font, n->regel1font);
    EXPECT_EQ(b.kopfont, n->kopfont);
    EXPECT_EQ(b.kophoogte, n->kophoogte);
    EXPECT_EQ(b.lijstbreedte, n->lijstbreedte);
    EXPECT_EQ(b.beperkingen, n->beperkingen);
    EXPECT_EQ(b.einddatum, n->einddatum);
}

// One fixture file and what must survive of it. An empty items list means that no root was kept at
// all, while a list with one empty string means a root whose title stayed empty.
struct tschade {
    const char* bestand;
    // The titles of the items kept: the root first, then its children.
    std::vector<const char*> items;
    // The damage lies before the header: all of it takes a new book's values.
    bool kopnieuw = true;
};

// The instances run under the suite name Fixtures/DamagedFile, so the plain TEST(DamagedFile, ...)
// cases further down can share the name without a clash of fixture classes.
class DamagedFile : public ::testing::TestWithParam<tschade> {};

TEST_P(DamagedFile, IsReportedOnceAndKeepsWhatWasRead)
{
    const tschade& g = GetParam();
    const QString naam = pm::test::fixture(QStringLiteral("pbd/") + QString::fromLatin1(g.bestand));
    pm::test::ScriptedDialogs dialogen;
    tleesuitkomst u;
    auto b = tstartplanning::createuitbestand(naam, u);
    ASSERT_TRUE(b);
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.shown()[0].tekst, kFout + QChar('\r') + naam);
    EXPECT_EQ(dialogen.shown()[0].soort, pm::mtError);
    std::vector<QString> titels;
    if (b->wortel) {
        titels.push_back(b->wortel->titel);
        for (const tstarter* k : b->wortel->kinderen)
            titels.push_back(k->titel);
    }
    std::vector<QString> verwacht(g.items.begin(), g.items.end());
    EXPECT_EQ(titels, verwacht);
    if (g.kopnieuw) kopisnieuw(*b);
    // Checked for v6-jpeg-without-end.pbd too: it skips kopisnieuw, but may not leave a font of
    // height 0 either.
    for (const tlettertype* f : {&b->regel1font, &b->regel2font, &b->regel3font, &b->subtitelfont,
                                 &b->titelfont, &b->lijstfont, &b->kopfont})
        EXPECT_NE(f->hoogte, 0);
    EXPECT_EQ(b->bestandsnaam, naam) << "a damaged book keeps its name";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedFile,
                         ::testing::Values(tschade{"version-0.pbd", {}}, tschade{"string-past-end.pbd", {""}},
                                           tschade{"huge-child-count.pbd", {"First exercise"}},
                                           tschade{"position-check.pbd", {"First exercise", "Item 1"}},
                                           tschade{"jpeg-size-past-end.pbd", {"First exercise", "Item 1"}},
                                           tschade{"bitmap-size-past-end.pbd", {"First exercise", "Item 1"}},
                                           tschade{"v6-jpeg-without-end.pbd", {"root", "child"}, false}),
                         [](const auto& i) {
                             // gtest takes only letters, digits and underscores here, so
                             // version-0.pbd becomes version_0_pbd. Names that differ only in
                             // punctuation would become equal, and gtest rejects duplicates. The
                             // cast keeps a negative char out of std::isalnum, where it would be
                             // undefined.
                             std::string n = i.param.bestand;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST(DamagedFile, ItemsNestedTooDeepStopTheReading)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    pm::BinaryStream s(buf);
    s.writeI32(42);
    s.writeDouble(50000.0);
    for (int i = 0; i < 100000; ++i) {
        s.writeI32(0);
        s.writeI32(1);
        s.writeI32(std::int32_t(s.pos() + 4));
    }
    pm::test::ScriptedDialogs dialogen;
    const tgelezen g = leesbytes(bytes);
    EXPECT_EQ(g.uitkomst, tleesuitkomst::beschadigd);
    EXPECT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(g.boek->aantalitems(), 1000u) << "the items read are kept, to the limit";
    // The reading stopped among the items, before the header was reached, so the header has to be
    // a new book's.
    kopisnieuw(*g.boek);
}

// Cuts a whole book at every length from 0 up to one byte less than its size; the full length is
// left out because it would read without damage.
TEST(DamagedFile, CutAnywhereIsReportedOnceAndWhatIsKeptWritesStably)
{
    auto b = tstartplanning::create();
    // Sizes the reader mends: a cut before the mending may not leave them as they stood.
    b->rechterbreedte = 20;
    b->lijstbreedte = 5;
    b->kophoogte = 0;
    // And blocks whose length a cut leaves standing past the end.
    b->notities.inhoud = "{\\rtf1\\ansi notes}";
    b->wortel->kinderen[0]->tekst = std::make_unique<tRVF>(tRVF{QByteArray("{\\rtf1\\ansi item}")});
    const QByteArray heel = bytesvan(*b);
    for (qsizetype lengte = 0; lengte < heel.size(); ++lengte) {
        pm::test::ScriptedDialogs dialogen;
        const tgelezen g = leesbytes(heel.left(lengte));
        ASSERT_EQ(g.uitkomst, tleesuitkomst::beschadigd) << lengte;
        ASSERT_EQ(dialogen.shown().size(), 1u) << lengte;
        // The three sizes were set outside these bounds above (20, 5 and 0), so a value taken from
        // the bytes without mending fails here.
        EXPECT_GE(g.boek->rechterbreedte, 50) << lengte;
        EXPECT_GE(g.boek->lijstbreedte, 10) << lengte;
        EXPECT_NE(g.boek->kophoogte, 0) << lengte;
        // What was kept is written, read back and written again. These bytes may differ from heel,
        // but from here on reading and writing must change nothing, so a rescued book can be saved
        // and opened normally.
        const QByteArray eerst = bytesvan(*g.boek);
        const tgelezen terug = leesbytes(eerst);
        ASSERT_EQ(terug.uitkomst, tleesuitkomst::gelezen) << lengte;
        EXPECT_EQ(bytesvan(*terug.boek), eerst) << lengte;
    }
}

// Calls the item reader itself, with 1001 nested records where the limit is 1000. No outer reader
// turns the exception into a result code here, so the test sees the StreamError.
TEST(DamagedFile, OneItemRecordNestsAsDeepAsABook)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    pm::BinaryStream w(buf);
    for (int i = 0; i < 1001; ++i) {
        w.writeI32(0);
        w.writeI32(1);
        // pos() is taken before the write, so the value is the position just after itself: the
        // first record fills bytes 0 to 11 and ends with 12, the second ends with 24.
        w.writeI32(std::int32_t(w.pos() + 4));
    }
    buf.close();
    buf.open(QIODevice::ReadOnly);
    pm::BinaryStream s(buf);
    auto boek = tstartplanning::create();
    EXPECT_THROW(tstarter::createuitstream(s, *boek), pm::StreamError);
    // A new book already has a root and one child, which do not count towards the limit. The 1000
    // records read before the throw stay in the book; without the limit the count would be 1003.
    EXPECT_EQ(boek->aantalitems(), 2u + 1000u);
}

TEST(NewerFile, IsRefusedWithTheMessage)
{
    const QString naam = pm::test::fixture(QStringLiteral("pbd/version-43.pbd"));
    pm::test::ScriptedDialogs dialogen;
    tleesuitkomst u;
    // A newer version gives the same result code as damage; the null pointer is what tells the two
    // apart.
    EXPECT_EQ(tstartplanning::createuitbestand(naam, u), nullptr) << "the caller keeps its book";
    EXPECT_EQ(u, tleesuitkomst::beschadigd);
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.shown()[0].tekst,
              QStringLiteral(
                  "This file is made with a more recent version of the Coursefolio\rCannot load file\r") +
                  naam);
    EXPECT_EQ(dialogen.shown()[0].soort, pm::mtError);
}

TEST(MissingFile, GivesABookWithoutItemsAndNoMessage)
{
    const Programmamap programma;
    pm::test::ScriptedDialogs dialogen;
    tleesuitkomst u;
    auto b = tstartplanning::createuitbestand(programma.pad(QStringLiteral("none.pbd")), u);
    ASSERT_TRUE(b);
    EXPECT_EQ(u, tleesuitkomst::nietgeopend);
    EXPECT_EQ(b->wortel, nullptr);
    EXPECT_TRUE(dialogen.shown().empty()) << "the caller tells the user";
    kopisnieuw(*b);
}

class EndDate : public ::testing::Test {
protected:
    // zetdatumklok returns the clock it replaces. nu_ is declared before vorige_, so it has its
    // value before the new clock can be asked.
    EndDate() : vorige_(zetdatumklok([this] { return nu_; })) {}
    // The clock captures this; left in place it would read a destroyed object in later tests.
    ~EndDate() override { zetdatumklok(vorige_); }
    QDateTime nu_ = QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30));
    tdatumklok vorige_;
    Programmamap programma_;
};

TEST_F(EndDate, OneSecondPastGivesTheEmptyBookWithoutAName)
{
    auto b = tstartplanning::create();
    b->regel2 = QStringLiteral("kept in the file");
    b->wortel->kinderen[0]->titel = QStringLiteral("real item");
    b->einddatum = naardatumtijd(nu_.addSecs(-1));
    b->bestandsnaam = programma_.pad(QStringLiteral("old.pbd"));
    pm::test::ScriptedDialogs dialogen;
    ASSERT_TRUE(b->bewaar());
    const QByteArray bytes = leesbestand(b->bestandsnaam);

    tleesuitkomst u;
    auto t = tstartplanning::createuitbestand(b->bestandsnaam, u);
    ASSERT_TRUE(t);
    // Expiry is no error: the result is that of a good read, no message is shown, and the notice
    // stands in regel1 of the book.
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    EXPECT_TRUE(dialogen.shown().empty());
    EXPECT_EQ(t->regel1, "This Coursefolio is out of date");
    for (const QString* leeg : {&t->regel2, &t->regel3, &t->subtitel, &t->titel})
        EXPECT_TRUE(leeg->isEmpty());
    ASSERT_TRUE(t->wortel);
    EXPECT_EQ(t->wortel->titel, "First exercise");
    ASSERT_EQ(t->wortel->kinderen.size(), 1u);
    EXPECT_EQ(t->wortel->kinderen[0]->titel, "Item 1");
    EXPECT_EQ(t->aantalitems(), 2u);
    EXPECT_TRUE(t->bestandsnaam.isEmpty()) << "no Save may write the empty book over the real one";
    EXPECT_TRUE(t->map.isEmpty());
    EXPECT_FALSE(t->bewaar());
    EXPECT_EQ(leesbestand(b->bestandsnaam), bytes);
}

// The boundary belongs to the valid side: an end date equal to the clock is not yet past.
TEST_F(EndDate, TheVeryMomentStillOpens)
{
    auto b = tstartplanning::create();
    b->einddatum = naardatumtijd(nu_);
    EXPECT_FALSE(leesbytes(bytesvan(*b)).boek->verlopen);
}

TEST_F(EndDate, OneSecondAheadOpens)
{
    auto b = tstartplanning::create();
    b->regel2 = QStringLiteral("still valid");
    b->einddatum = naardatumtijd(nu_.addSecs(1));
    const tgelezen g = leesbytes(bytesvan(*b));
    EXPECT_EQ(g.boek->regel2, "still valid");
    EXPECT_FALSE(g.boek->verlopen);
}

TEST(WebBook, LoadsFromTheAddressIntoTheProgramsFolder)
{
    const Programmamap programma;
    pm::test::LoopbackServer server;
    auto b = tstartplanning::create();
    b->wortel->kinderen[0]->titel = QStringLiteral("from the web");
    server.route("/boek.pbd", pm::test::LoopbackServer::ok(bytesvan(*b)));
    pm::test::ScriptedDialogs dialogen;
    tleesuitkomst u;
    auto w = tstartplanning::createuiturl(server.url(QStringLiteral("/boek.pbd")), u);
    ASSERT_TRUE(w);
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    EXPECT_EQ(w->vanweb, 1);
    // A web address has no folder on disk, so the book gets the program's folder for its relative
    // names.
    EXPECT_EQ(w->map, programma.map());
    EXPECT_EQ(w->bestandsnaam, server.url(QStringLiteral("/boek.pbd")));
    ASSERT_TRUE(w->wortel);
    EXPECT_EQ(w->wortel->kinderen[0]->titel, "from the web");
    EXPECT_TRUE(dialogen.shown().empty());

    // Backslashes, as books made on Windows name their addresses.
    QString scheef = server.url(QStringLiteral("/boek.pbd"));
    scheef.replace(QChar('/'), QChar('\\'));
    auto ookweb = tstartplanning::createuiturl(scheef, u);
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    EXPECT_EQ(ookweb->bestandsnaam, server.url(QStringLiteral("/boek.pbd")));

    // No route has this path. The result is that of a missing file, but vanweb is set all the
    // same.
    auto mis = tstartplanning::createuiturl(server.url(QStringLiteral("/missing.pbd")), u);
    ASSERT_TRUE(mis);
    EXPECT_EQ(u, tleesuitkomst::nietgeopend);
    EXPECT_EQ(mis->wortel, nullptr);
    EXPECT_EQ(mis->vanweb, 1);
    EXPECT_TRUE(dialogen.shown().empty()) << "the caller says so";
}

} // namespace
