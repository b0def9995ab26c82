/*
 * Checks the lesson book by writing it to bytes or to a file, reading it back and comparing. The
 * byte image is tested at fixed offsets and as a round trip, so a change in the order or size of
 * stored fields shows up here. Other tests work on the item tree: the book owns its items, the
 * child lists hold plain pointers, and copying, removing and moving a branch must respect that.
 * The last tests save to disk and check which messages appear and which fields change on success
 * and on failure.
 */
#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "boektest.h"
#include "platform/picture/picture.h"
#include "testsupport.h"

using namespace pm::lessonbook;
using namespace pm::lessonbook::test;
using pm::tleesuitkomst;

namespace {

// Reads four bytes, lowest first. Each goes through quint8 first, because a plain char of 0x80 or
// more could be negative and its sign bits would spoil the higher bytes. The caller must keep at +
// 3 inside the array.
std::int32_t i32op(const QByteArray& b, int at)
{
    return std::int32_t(quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 |
                        quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24);
}

// Gives a complete BMP file in memory, the form in which a picture's bitmap field is filled below.
QByteArray bmpbytes(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return b;
}

QByteArray jpegbytes(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return pm::encodeJpeg(img, 80);
}

TEST(NewBook, HasTheDefaultsOfTheLayout)
{
    auto b = tstartplanning::create();
    ASSERT_NE(b->wortel, nullptr);
    EXPECT_EQ(b->wortel->titel, "First exercise");
    ASSERT_EQ(b->wortel->kinderen.size(), 1u);
    const tstarter& item = *b->wortel->kinderen[0];
    EXPECT_EQ(item.titel, "Item 1");
    EXPECT_TRUE(item.kinderen.empty());
    EXPECT_EQ(item.soort, 0);
    EXPECT_EQ(item.heefttekst, 0);
    EXPECT_EQ(b->einddatum, 50000.0);
    EXPECT_EQ(b->lijstkleur, 0xDFFEFF);
    EXPECT_EQ(b->kopkleur, 0xFFFF00);
    const std::array<std::int32_t, 10> maten{b->maat1,   b->kophoogte,    b->maat3,        b->maat4,
                                             b->maat5,   b->tekstbreedte, b->paneelhoogte, b->rechterbreedte,
                                             b->hoogte9, b->hoogte10};
    EXPECT_EQ(maten, (std::array<std::int32_t, 10>{79, 51, 79, 91, 105, 105, 49, 301, 48, 40}));
    for (const tstarter* s : {static_cast<const tstarter*>(b->wortel), &item}) {
        EXPECT_EQ(s->hoofdprogramma, 0) << "a new item starts Pellimor";
        // The same numbers as the book's tekstbreedte, rechterbreedte and paneelhoogte, in that
        // order.
        EXPECT_EQ(s->layout, (std::array<std::int32_t, 3>{105, 301, 49}));
    }
    // The root counts as an item too: the root and Item 1.
    EXPECT_EQ(b->aantalitems(), 2u);
}

TEST(NewBook, IsWrittenAsTheFileImage)
{
    auto b = tstartplanning::create();
    const QByteArray bytes = bytesvan(*b);
    ASSERT_EQ(bytes.size(), 966);
    EXPECT_EQ(i32op(bytes, 0), 42);
    struct tplek {
        const char* wat;
        int offset;
        std::int32_t waarde;
    };
    // Items are nested: Item 1 starts at 38, inside the root, and the root's own kind follows only
    // at 265. A position check holds the offset just after itself, 34 + 4 = 38 and 52 + 4 = 56, so
    // a longer title moves all later offsets and changes the checks as well.
    const tplek plekken[] = {
        {"root title length", 12, 14},
        {"root child count", 30, 1},
        {"root position check", 34, 38},
        {"Item 1 title length", 38, 6},
        {"Item 1 child count", 48, 0},
        {"Item 1 position check", 52, 56},
        {"Item 1 first reserved value", 62, 6},
        {"Item 1 last value (Algebrawerk mode)", 259, 0},
        {"root kind", 265, 0},
        {"root first reserved value", 269, 6},
        {"first header line length", 470, 11},
        {"comment block", 962, 0},
    };
    for (const tplek& p : plekken)
        EXPECT_EQ(i32op(bytes, p.offset), p.waarde) << p.wat;
    EXPECT_EQ(bytes.mid(16, 14), "First exercise");
    EXPECT_EQ(bytes.mid(42, 6), "Item 1");
    // The length 15 is given because the text contains zero bytes, at which a plain C string would
    // end: four bytes for the length 11, then the 11 letters.
    EXPECT_EQ(bytes.mid(470, 15), QByteArray("\x0B\0\0\0Coursefolio", 15));
    EXPECT_EQ(bytes.right(4), QByteArray(4, '\0'));

    const tgelezen g = leesbytes(bytes);
    ASSERT_EQ(g.uitkomst, tleesuitkomst::gelezen);
    EXPECT_EQ(g.boek->wortel->titel, "First exercise");
    ASSERT_EQ(g.boek->wortel->kinderen.size(), 1u);
    EXPECT_EQ(g.boek->wortel->kinderen[0]->titel, "Item 1");
    EXPECT_EQ(g.boek->regel1font, b->regel1font);
    EXPECT_EQ(g.boek->lijstfont, b->lijstfont);
    EXPECT_EQ(g.boek->beperkingen, b->beperkingen);
    EXPECT_EQ(g.boek->maat5, 0) << "size 5 is no longer stored";
    // Writing again gives the same bytes although maat5 came back as 0, since that field is not in
    // the file.
    EXPECT_EQ(bytesvan(*g.boek), bytes);
}

// A book with every field away from its default.
std::unique_ptr<tstartplanning> volboek(bool middenalsjpeg)
{
    auto b = tstartplanning::create();
    // The euro sign is in Windows-1252 but not in Latin-1, so a mix-up of the two code pages would
    // show in the round trip.
    b->regel1 = QStringLiteral("Lyceum \u00e9\u20ac");
    b->regel2 = QStringLiteral("4 havo");
    b->regel3 = QStringLiteral("Pupil");
    b->subtitel = QStringLiteral("Sub");
    b->titel = QStringLiteral("Title");
    b->tekstA = QStringLiteral("A");
    b->tekstB = QStringLiteral("B");
    // Three of the picture places are filled and plRechts stays empty, so a book with both filled
    // and empty places is written. The parameter decides whether the middle one holds a JPEG or a
    // bitmap.
    b->plaatjes[plLinks].bitmap = bmpbytes(7, 5, Qt::red);
    b->plaatjes[plAchtergrond].jpeg = jpegbytes(16, 8, Qt::blue);
    if (middenalsjpeg)
        b->plaatjes[plMidden].jpeg = jpegbytes(9, 9, Qt::green);
    else
        b->plaatjes[plMidden].bitmap = bmpbytes(3, 4, Qt::green);
    b->regel1font = tlettertype{QStringLiteral("Arial"), 15, -27, 2, 0x123456};
    b->kopfont = tlettertype{QStringLiteral("Times New Roman"), 1 | 8, 14, 1, 0};
    b->notities.inhoud = QByteArray("{\\rtf1\\ansi notes}");
    b->commentaar.inhoud = QByteArray("{\\rtf1\\ansi comment}");
    b->notitievlag = 1;
    b->notitiestonen = 1;
    b->lijstkleur = 0x010203;
    b->kopkleur = 0x040506;
    b->achtergrondkleur = 0x070809;
    b->lijstbreedte = 233;
    // maat5 is left out of this row on purpose of the check: it is not stored and could not come
    // back.
    b->maat1 = 1;
    b->kophoogte = 2;
    b->maat3 = 3;
    b->maat4 = 4;
    b->rechterbreedte = 306;
    b->tekstbreedte = 107;
    b->paneelhoogte = 61;
    b->hoogte9 = 9;
    b->hoogte10 = 10;
    b->studieadvies = QStringLiteral("advies.htm");
    b->regelpositie = {QPoint(1, 2), QPoint(3, 4), QPoint(5, 6)};
    b->centreerkop = 0;
    b->reservebreedte = 7;
    b->toonklok = 0;
    b->klokkleuren = {1, 2, 3};
    b->updateadres = QStringLiteral("https://example.org/updates/");
    b->einddatum = 60000.5;
    b->bewaarrelatief = 1;
    // Every third entry from index 1 is 0 and the others are 1, so a list that came back shifted
    // by one place would not compare equal.
    for (std::size_t i = 0; i < b->beperkingen.size(); ++i)
        b->beperkingen[i] = (i % 3 == 1) ? 0 : 1;
    b->catalogusteksten = {QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3")};
    b->catalogusindex = {11, 12};
    b->catalogusvlag = {0, 1, 0};
    tstarter& item = *b->wortel->kinderen[0];
    item.tekst = std::make_unique<tRVF>(tRVF{QByteArray("{\\rtf1\\ansi item}")});
    item.heefttekst = 1;
    item.soort = 1;
    item.statistiekcode = 5025;
    item.statdata = QStringLiteral("..\\data\\dice.KWS");
    item.hoofdprogramma = 1;
    item.diensttekst = {QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("s3")};
    item.dienstvlag = {0, 1};
    item.algebrawerkindex = 4;
    item.layout = {1, 2, 3};
    return b;
}

class FullRoundTrip : public ::testing::TestWithParam<bool> {};

// Runs once with a bitmap and once with a JPEG as the centre picture. The book is written, read
// and written again, and both byte images must be the same.
TEST_P(FullRoundTrip, WritesTheBytesItRead)
{
    auto b = volboek(GetParam());
    const QByteArray bytes = bytesvan(*b);
    const tgelezen g = leesbytes(bytes);
    ASSERT_EQ(g.uitkomst, tleesuitkomst::gelezen);
    EXPECT_EQ(bytesvan(*g.boek), bytes);
    // Equal bytes alone do not prove enough: a field that is never written would be lost without a
    // difference. That is why fields are also compared with the book they came from.
    const tstartplanning& t = *g.boek;
    EXPECT_EQ(t.regel1, b->regel1) << "Windows-1252 letters come back";
    EXPECT_EQ(t.regel1font.stijl, 15);
    EXPECT_EQ(t.kopfont, b->kopfont);
    EXPECT_EQ(t.beperkingen, b->beperkingen);
    EXPECT_EQ(t.catalogusindex, b->catalogusindex);
    EXPECT_EQ(t.einddatum, 60000.5);
    for (int p : {plLinks, plAchtergrond, plMidden}) {
        EXPECT_EQ(t.plaatjes[p], b->plaatjes[p]) << p;
        EXPECT_FALSE(t.plaatjes[p].beeld.isNull()) << "decoded for display: " << p;
    }
    EXPECT_TRUE(t.plaatjes[plRechts].beeld.isNull());
    // The sizes are those given to jpegbytes and bmpbytes in volboek, so the right one of the two
    // forms was decoded.
    EXPECT_EQ(t.plaatjes[plMidden].beeld.size(), GetParam() ? QSize(9, 9) : QSize(3, 4));
    const tstarter& item = *t.wortel->kinderen[0];
    ASSERT_TRUE(item.tekst);
    EXPECT_EQ(item.tekst->inhoud, "{\\rtf1\\ansi item}");
    EXPECT_EQ(item.hoofdprogramma, 1) << "an item that asks for the old program keeps asking";
    EXPECT_EQ(item.statdata, "..\\data\\dice.KWS");
}

// The name generator turns the bool into Jpeg or Bitmap, so a failing run can be told apart by its
// name.
INSTANTIATE_TEST_SUITE_P(CentrePicture, FullRoundTrip, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? std::string("Jpeg") : std::string("Bitmap"); });

TEST(BookTexts, LettersTheCodePageLacksComeBackAsQuestionMarks)
{
    auto b = tstartplanning::create();
    b->wortel->kinderen[0]->titel = QStringLiteral("\u041a\u043d\u0438\u0433\u0430 \u00fc");
    const tgelezen g = leesbytes(bytesvan(*b));
    // Five Cyrillic letters become five question marks, so the length of the title is kept; the ü
    // exists in the code page and survives.
    EXPECT_EQ(g.boek->wortel->kinderen[0]->titel, QStringLiteral("????? \u00fc"));
}

TEST(BookTexts, FontsResolveToInstalledStandIns)
{
    const QFont f = tlettertype::maak(QStringLiteral("MS Sans Serif"), 23, 1 | 2).font();
    // 23 points at 96 dots an inch is 23 · 96 / 72 = 30.67, rounded to 31 pixels.
    EXPECT_EQ(f.pixelSize(), 31);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.italic());
    EXPECT_FALSE(QFontInfo(f).family().isEmpty());
    EXPECT_FALSE(f.fixedPitch());
    EXPECT_FALSE(f.strikeOut());
    // Style is a set of bits: 1 is bold and 2 italic, as above, and 8 is strike-out. With 8 alone
    // the font must not turn bold.
    const QFont vast = tlettertype{QStringLiteral("Courier New"), 8, -13, 2, 0}.font();
    EXPECT_TRUE(vast.fixedPitch());
    EXPECT_TRUE(vast.strikeOut());
    EXPECT_FALSE(vast.bold());
    EXPECT_EQ(tlettertype{}.qkleur(), QColor(Qt::black)) << "the system's text colour";
    // The lowest byte of a stored colour is red, the reverse of the usual RGB notation, so
    // 0x0000FF is red and not blue.
    EXPECT_EQ((tlettertype{QString(), 0, 0, 0, 0x0000FF}.qkleur()), QColor(Qt::red));
}

TEST(ItemCopy, CopiesTheWholeBranchAndLeavesTheSourceAlone)
{
    auto b = tstartplanning::create();
    tstarter& bron = *b->wortel->kinderen[0];
    bron.tekst = std::make_unique<tRVF>(tRVF{QByteArray("{\\rtf1 x}")});
    // The marks are set in the source so that the copy can be seen to start without them.
    bron.uitgeklapt = bron.bovenmerk = bron.selectiemerk = 1;
    for (const char* t : {"Sub 1", "Sub 2"}) {
        tstarter* k = tstarter::create(*b);
        k->titel = QString::fromLatin1(t);
        k->tekst = std::make_unique<tRVF>(tRVF{QByteArray("{\\rtf1 ") + t + "}"});
        bron.kinderen.push_back(k);
    }
    bron.kinderen[1]->uitgeklapt = 1;
    tstarter* kleinkind = tstarter::create(*b);
    kleinkind->titel = QStringLiteral("Sub 2a");
    bron.kinderen[1]->kinderen.push_back(kleinkind);

    // With true the copy takes its own items for all levels below; with false, further down, it
    // takes the item and its text but no children.
    tstarter* kopie = tstarter::createkopie(*b, bron, true);
    ASSERT_EQ(kopie->kinderen.size(), 2u);
    EXPECT_NE(kopie->kinderen[0], bron.kinderen[0]);
    EXPECT_EQ(kopie->kinderen[1]->titel, "Sub 2");
    EXPECT_EQ(kopie->kinderen[1]->tekst->inhoud, "{\\rtf1 Sub 2}");
    ASSERT_EQ(kopie->kinderen[1]->kinderen.size(), 1u) << "the whole branch, not one level";
    EXPECT_NE(kopie->kinderen[1]->kinderen[0], kleinkind);
    EXPECT_EQ(kopie->kinderen[1]->kinderen[0]->titel, "Sub 2a");
    EXPECT_EQ(kopie->uitgeklapt + kopie->bovenmerk + kopie->selectiemerk + kopie->kinderen[1]->uitgeklapt, 0)
        << "the tree state starts at 0";

    // Changes the copy at each level, its title, a child's title, a child's text and the list
    // itself. Any object shared with the source would show in the checks that follow.
    kopie->titel = QStringLiteral("Changed");
    kopie->kinderen[0]->titel = QStringLiteral("Changed sub");
    kopie->kinderen[0]->tekst->inhoud = "{\\rtf1 changed}";
    kopie->kinderen.pop_back();
    EXPECT_EQ(bron.titel, "Item 1");
    EXPECT_EQ(bron.kinderen.size(), 2u);
    EXPECT_EQ(bron.kinderen[0]->titel, "Sub 1");
    EXPECT_EQ(bron.kinderen[0]->tekst->inhoud, "{\\rtf1 Sub 1}");

    tstarter* plat = tstarter::createkopie(*b, bron, false);
    EXPECT_TRUE(plat->kinderen.empty());
    ASSERT_TRUE(plat->tekst);
    // Even the flat copy has a text object of its own, so editing one leaves the other as it was.
    EXPECT_NE(plat->tekst.get(), bron.tekst.get());
}

// Lists and ownership are separate: create registers an item with the book, and putting it in a
// list only makes it part of the tree. A list can therefore be emptied and filled again while the
// items live on.
TEST(ItemOwnership, TheBookHoldsItsItemsWhetherOrNotTheListsDo)
{
    auto b = tstartplanning::create();
    tstarter* item = b->wortel->kinderen[0];
    tstarter* sub = tstarter::create(*b);
    tstarter* subsub = tstarter::create(*b);
    item->kinderen.push_back(sub);
    sub->kinderen.push_back(subsub);
    // The root, Item 1, sub and subsub.
    ASSERT_EQ(b->aantalitems(), 4u);

    leeglijsten(b->wortel);
    EXPECT_TRUE(b->wortel->kinderen.empty());
    EXPECT_TRUE(item->kinderen.empty());
    EXPECT_EQ(b->aantalitems(), 4u) << "emptied lists free nothing";

    // As createtree would: the lists back from the tree.
    b->wortel->kinderen = {item};
    item->kinderen = {sub};
    sub->kinderen = {subsub};
    // onthouden is pointed at the deepest item, not at the one removed, to show that the reference
    // is cleared for descendants too.
    b->onthouden = subsub;
    // Removing sub takes it out of its parent's list and frees subsub along with it, so 4 - 2 = 2
    // items are left.
    b->verwijder(sub);
    EXPECT_EQ(b->onthouden, nullptr) << "no reference to a freed item stays";
    EXPECT_EQ(b->aantalitems(), 2u);
    EXPECT_TRUE(item->kinderen.empty());
    EXPECT_FALSE(b->bezit(subsub));

    // Items taken into another book outlive the book they came from.
    auto ander = tstartplanning::create();
    tstarter* vreemd = ander->wortel->kinderen[0];
    tstarter* vreemdsub = tstarter::create(*ander);
    vreemdsub->titel = QStringLiteral("kept");
    vreemd->kinderen.push_back(vreemdsub);
    // overnemen moves the whole branch to the new owner and takes it out of the old parent's list,
    // but does not place it in the new tree. The caller does that on the next line.
    b->overnemen(*ander, vreemd);
    b->wortel->kinderen.push_back(vreemd);
    EXPECT_TRUE(ander->wortel->kinderen.empty());
    // The old book is destroyed before the checks, so reading the title afterwards only works if
    // the ownership really moved.
    ander.reset();
    EXPECT_TRUE(b->bezit(vreemd));
    EXPECT_TRUE(b->bezit(vreemdsub));
    EXPECT_EQ(b->wortel->kinderen.back()->kinderen[0]->titel, "kept");
}

TEST(ItemWalks, UsedProgramsAndOldLayoutReachEveryDescendant)
{
    auto b = tstartplanning::create();
    tstarter* diep = tstarter::create(*b);
    diep->soort = 2;
    diep->grafiekcode = 2001;
    // The item hangs two levels below the root, so a walk that looks only at the root's children
    // would miss it.
    b->wortel->kinderen[0]->kinderen.push_back(diep);
    tgebruikt g = gebruikteprogrammas(*b);
    EXPECT_FALSE(g.statistiek);
    EXPECT_TRUE(g.grafiek);
    EXPECT_TRUE(g.grafiekcodeboven2000);
    // The limit itself does not count: 2001 sets grafiekcodeboven2000 and 2000 does not. Making
    // the root kind 1 shows that the walk includes the root.
    diep->grafiekcode = 2000;
    b->wortel->soort = 1;
    g = gebruikteprogrammas(*b);
    EXPECT_TRUE(g.statistiek);
    EXPECT_FALSE(g.grafiekcodeboven2000);

    oudelayout(b->wortel, 7, 8, 9);
    EXPECT_EQ(diep->layout, (std::array<std::int32_t, 3>{7, 8, 9}));
}

TEST(UnreadableText, ShowsEmptyIsReportedOnceAndComesBackUnchanged)
{
    const Programmamap programma;
    // The Windows rich-text component's own format, which the layer cannot read.
    const QByteArray rvf("-8\r\n1 0 0 0 0 0\r\nHello\r\n", 24);
    auto b = tstartplanning::create();
    // Three unreadable texts, to show that reading the book gives one message and not one for each
    // text.
    for (int i = 0; i < 3; ++i) {
        tstarter* k = tstarter::create(*b);
        k->titel = QStringLiteral("Text %1").arg(i);
        k->tekst = std::make_unique<tRVF>(tRVF{rvf});
        b->wortel->kinderen.push_back(k);
    }
    b->bestandsnaam = programma.pad(QStringLiteral("oud.pbd"));
    pm::test::ScriptedDialogs dialogen;
    ASSERT_TRUE(b->bewaar());
    const QByteArray eerst = leesbestand(b->bestandsnaam);

    tleesuitkomst u;
    auto terug = tstartplanning::createuitbestand(b->bestandsnaam, u);
    ASSERT_TRUE(terug);
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_TRUE(dialogen.lastText().contains(b->bestandsnaam));
    // Index 1 is the first added item, Text 0, because Item 1 from the new book stands at index 0.
    EXPECT_FALSE(terug->wortel->kinderen[1]->tekst->leesbaar());
    EXPECT_EQ(terug->onleesbareteksten(), 3);
    EXPECT_TRUE(terug->wortel->kinderen[0]->tekst == nullptr ||
                terug->wortel->kinderen[0]->tekst->leesbaar());

    ASSERT_TRUE(terug->bewaar());
    // The text that could not be read is kept as raw bytes and written back, so opening and saving
    // a book does not cost the user its contents.
    EXPECT_EQ(leesbestand(b->bestandsnaam), eerst);
}

TEST(BookSave, SetsTheFolderAndClearsTheChangeOnlyWhenWritten)
{
    const Programmamap programma;
    pm::test::ScriptedDialogs dialogen;
    auto b = tstartplanning::create();
    // Set first, since a new book might already be unchanged and the check on 0 would then prove
    // nothing.
    b->gewijzigd = 1;
    b->bestandsnaam = programma.pad(QStringLiteral("boek.pbd"));
    ASSERT_TRUE(b->bewaar());
    EXPECT_EQ(b->gewijzigd, 0);
    EXPECT_EQ(b->map, programma.map());
    EXPECT_EQ(leesbestand(b->bestandsnaam), bytesvan(*b));
    EXPECT_TRUE(dialogen.shown().empty());
}

TEST(BookSave, IntoAFolderThatIsAFileIsReportedAndChangesNothing)
{
    const Programmamap programma;
    pm::test::ScriptedDialogs dialogen;
    const QString bestaand = programma.pad(QStringLiteral("boek.pbd"));
    // A book of the same name lies one folder higher; it must keep its old bytes when the save
    // below fails.
    schrijfbestand(bestaand, "old bytes");
    schrijfbestand(programma.pad(QStringLiteral("plain")), "a file, not a folder");

    auto b = tstartplanning::create();
    // The path uses the plain file as a folder, so the book cannot be written there, whatever
    // rights the user has.
    b->bestandsnaam = programma.pad(QStringLiteral("plain/boek.pbd"));
    // A recognisable value, to show that a failed save leaves map alone; a save that succeeds
    // replaces it.
    b->map = QStringLiteral("/somewhere/");
    b->gewijzigd = 1;
    EXPECT_FALSE(b->bewaar());
    EXPECT_EQ(b->bestandsnaam, programma.pad(QStringLiteral("plain/boek.pbd")));
    EXPECT_EQ(b->map, "/somewhere/");
    EXPECT_EQ(b->gewijzigd, 1);
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_TRUE(dialogen.lastText().contains(b->bestandsnaam));
    EXPECT_EQ(leesbestand(bestaand), "old bytes");
}

} // namespace
