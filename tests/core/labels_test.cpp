/*
 * Checks the labels and options of variables, as single records and as lists, against byte images
 * built by hand. Storing picks the layout by method, store or storeold, while load takes just the
 * stream and follows the version that a Leesversie object sets beforehand. The oldest layout has
 * fixed text fields and cuts long texts, the current one writes a length and the text. Further
 * tests cover damaged counts, lookups, sorting, the state of half-edited items and copying.
 */
#include <gtest/gtest.h>

#include "core/labels.h"
#include "recordbytes.h"

using namespace pm;
using namespace pm::test;

namespace {
// Both texts are longer than the oldest layout can keep, which is 30 characters for a label and 62
// for an option.
const QString k40 = QString(40, QChar('x'));
const QString k70 = QString(70, QChar('y'));

// One label with its expected bytes. The text read back has its own field because the oldest
// layout may return a shorter one than was stored.
struct LabelImage {
    const char* name;
    bool oud;
    std::int32_t waarde;
    QString tekst;
    QByteArray bytes;
    QString teruggelezen;
};

TEST(LabelRecord, ByteImagesInBothLayouts)
{
    // An empty text in the current layout is a length of 0 with nothing behind it. An undefined
    // value is written like any other number.
    const LabelImage rows[] = {
        {"current", false, 1, "Yes", Bytes().i32(1).kort("Yes"), "Yes"},
        {"current, empty text", false, -3, "", Bytes().i32(-3).i32(0), ""},
        {"current, no value yet", false, ongedefinieerdint, "", Bytes().i32(ongedefinieerdint).i32(0), ""},
        {"oldest", true, 2, "No", Bytes().i32(2).vast("No", 31), "No"},
        {"oldest cuts to 30", true, 7, k40, Bytes().i32(7).vast(k40.left(30), 31), k40.left(30)},
    };
    for (const LabelImage& r : rows) {
        SCOPED_TRACE(r.name);
        tlabelrec l;
        l.waarde = r.waarde;
        l.tekst = r.tekst;
        const QByteArray b = written([&](BinaryStream& s) { r.oud ? l.storeold(s) : l.store(s); });
        EXPECT_EQ(b.toHex(), r.bytes.toHex());

        // Must exist before load is called, since the bytes themselves do not tell which layout
        // they have.
        Leesversie v(r.oud ? oudste : formaatversie);
        Reader in(b);
        auto terug = tlabelrec::load(in.s);
        EXPECT_EQ(terug->waarde, r.waarde);
        EXPECT_EQ(terug->tekst, r.teruggelezen);
        // Nothing may be left over: in a list, the next record starts right where this one ends.
        EXPECT_EQ(in.left(), 0);
    }
}

TEST(OptionRecord, ByteImagesInBothLayouts)
{
    struct Row {
        const char* name;
        bool oud;
        QChar code;
        QString tekst;
        QByteArray bytes;
        QString teruggelezen;
    };
    // The code is stored as one byte. 0xFF must come back as character 00FF, so it may not be read
    // as a negative number and widened to FFFF.
    const Row rows[] = {
        {"current", false, 'A', "Bus", Bytes().u8('A').kort("Bus"), "Bus"},
        {"current, 0xFF code", false, QChar(0x00FF), "Car", Bytes().u8(0xFF).kort("Car"), "Car"},
        {"oldest", true, '3', "Bike", Bytes().u8('3').vast("Bike", 63), "Bike"},
        {"oldest cuts to 62", true, 'z', k70, Bytes().u8('z').vast(k70.left(62), 63), k70.left(62)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        tmultipunt o;
        o.code = r.code;
        o.tekst = r.tekst;
        const QByteArray b = written([&](BinaryStream& s) { r.oud ? o.storeold(s) : o.store(s); });
        EXPECT_EQ(b.toHex(), r.bytes.toHex());

        Leesversie v(r.oud ? oudste : formaatversie);
        Reader in(b);
        auto terug = tmultipunt::load(in.s);
        EXPECT_EQ(terug->code, r.code);
        EXPECT_EQ(terug->tekst, r.teruggelezen);
        EXPECT_EQ(in.left(), 0);
    }
}

TEST(LabelList, ListsRoundTripInBothLayouts)
{
    tlabellist labels;
    labels.voegtoe(1, "Yes");
    labels.voegtoe(2, "No");
    tmultipuntlist opties;
    opties.voegtoe('0', "Red");
    opties.voegtoe('A', "Blue");

    struct Row {
        bool oud;
        QByteArray labelbytes;
        QByteArray optiebytes;
    };
    // A list is a 32-bit count followed by its records in list order, in either layout.
    const Row rows[] = {
        {false, Bytes().i32(2).i32(1).kort("Yes").i32(2).kort("No"),
         Bytes().i32(2).u8('0').kort("Red").u8('A').kort("Blue")},
        {true, Bytes().i32(2).i32(1).vast("Yes", 31).i32(2).vast("No", 31),
         Bytes().i32(2).u8('0').vast("Red", 63).u8('A').vast("Blue", 63)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.oud ? "oldest" : "current");
        const QByteArray lb = written([&](BinaryStream& s) { r.oud ? labels.storeold(s) : labels.store(s); });
        const QByteArray ob = written([&](BinaryStream& s) { r.oud ? opties.storeold(s) : opties.store(s); });
        EXPECT_EQ(lb.toHex(), r.labelbytes.toHex());
        EXPECT_EQ(ob.toHex(), r.optiebytes.toHex());

        Leesversie v(r.oud ? oudste : formaatversie);
        // Both lists stand in one stream, so the options are read correctly only if the label list
        // stops exactly at its end.
        Reader in(lb + ob);
        auto l = tlabellist::load(in.s);
        auto o = tmultipuntlist::load(in.s);
        EXPECT_EQ(l->geefall_tekst(), "1 Yes  2 No  ");
        EXPECT_EQ(o->geefall_tekst(), "0 Red  A Blue  ");
        EXPECT_EQ(in.left(), 0);
    }
}

TEST(LabelList, OddAndDamagedCounts)
{
    // A negative label count is an empty list, not a refusal.
    {
        Reader in(Bytes().i32(-5).u8(9));
        EXPECT_EQ(tlabellist::load(in.s)->Count(), 0);
        EXPECT_EQ(in.left(), 1);
    }
    // An option count outside 0..100 reads no options at all.
    for (std::int32_t n : {-1, 101, 2000000000}) {
        Reader in(Bytes().i32(n).u8('A').kort("x"));
        EXPECT_EQ(tmultipuntlist::load(in.s)->Count(), 0) << n;
        // The seven bytes left are the whole option: one for the code, four for the text length,
        // then "x" and its zero byte.
        EXPECT_EQ(in.left(), 7) << n;
    }
    // Counts the bytes left cannot hold are refused before anything is allocated.
    {
        // The eight bytes after the count hold one empty label, a value and a zero length, against
        // a thousand million announced.
        Reader in(Bytes().i32(1000000000).i32(1).i32(0));
        EXPECT_THROW(tlabellist::load(in.s), StreamError);
    }
    {
        // Three options need at least 15 bytes, five each for a code and a zero length, but seven
        // are there.
        Reader in(Bytes().i32(3).u8('A').kort("x"));
        EXPECT_THROW(tmultipuntlist::load(in.s), StreamError);
    }
    {
        Leesversie v(oudste);
        // Two labels of 35 bytes each need 70 bytes; 40 are there.
        Reader in(Bytes().i32(2).zeros(40));
        EXPECT_THROW(tlabellist::load(in.s), StreamError);
    }
    // A damaged length byte in a fixed field reads no further than the field.
    {
        Leesversie v(oudste);
        // The length byte says 200 while the field has room for 30 characters, so the text is held
        // to 30 and the stream ends right after the field.
        QByteArray veld = Bytes().i32(1).i32(4).u8(200).chars(QString(30, 'q')).bytes();
        Reader in(veld);
        auto l = tlabellist::load(in.s);
        EXPECT_EQ((*l)[0].tekst, QString(30, 'q'));
        EXPECT_EQ(in.left(), 0);
    }
}

TEST(LabelList, TextsAndLookups)
{
    tlabellist labels;
    // Labels report a width of at least 2, even for an empty list; options start from 0.
    EXPECT_EQ(labels.maxlengte(), 2);
    labels.voegtoe(1, "A");
    EXPECT_EQ(labels.maxlengte(), 2);
    labels.voegtoe(2, "Often");
    labels.voegtoe(1, "Second one");
    EXPECT_EQ(labels.maxlengte(), 10);
    EXPECT_EQ(labels.geeflabel(1), "A") << "the first label with a value wins";
    // A value without a label is shown as the number itself.
    EXPECT_EQ(labels.geeflabel(7), "7");
    EXPECT_EQ(labels.geeflabel(-3), "-3");

    // The old entry must disappear, as vultitels replaces the contents and does not append.
    QStringList titels{"stale"};
    labels.vultitels(titels);
    EXPECT_EQ(titels, QStringList({"A", "Often", "Second one"}));

    tmultipuntlist opties;
    EXPECT_EQ(opties.maxlengte(), 0);
    opties.voegtoe('1', "Tea");
    opties.voegtoe('2', "Coffee");
    EXPECT_EQ(opties.maxlengte(), 6);
    // The bounds of options are their character codes, here 49 and 50, closed by the largest
    // 32-bit number.
    EXPECT_EQ(opties.maakgrenzen(), (std::vector<long double>{'1', '2', 2147483647.0L}));
}

TEST(LabelList, SortingAndBounds)
{
    tlabellist labels;
    for (int w : {3, 1, 2})
        labels.voegtoe(w, QString::number(w));
    // The bounds follow the order of the list, so they ascend only after sorting.
    EXPECT_EQ(labels.maakgrenzen(), (std::vector<long double>{3, 1, 2, 2147483647.0L}));
    labels.sorteer();
    EXPECT_EQ(labels.maakgrenzen(), (std::vector<long double>{1, 2, 3, 2147483647.0L}));
    EXPECT_EQ(labels.geefall_tekst(), "1 1  2 2  3 3  ");

    // A longer list with duplicates and negatives ends in ascending order.
    tlabellist veel;
    const int waarden[] = {5, -2, 9, 5, 0, 100, -2, 7, 3, 3, 1};
    for (int w : waarden)
        veel.voegtoe(w, "t");
    veel.sorteer();
    // Neighbours may be equal because 5, -2 and 3 occur twice. The count afterwards shows that
    // sorting drops no duplicates.
    for (int i = 1; i < veel.Count(); ++i)
        EXPECT_LE(veel[i - 1].waarde, veel[i].waarde);
    EXPECT_EQ(veel.Count(), 11);
}

TEST(LabelList, EditingStateOfItems)
{
    tlabellist labels;
    labels.voegnieuwitemtoe();
    // Empty and valid are not opposites: an item that is partly filled in is neither. An index
    // past the end counts as not empty and valid.
    EXPECT_TRUE(labels.isleeg(0));
    EXPECT_FALSE(labels.isgeldig(0));
    labels[0].waarde = 4;
    EXPECT_FALSE(labels.isleeg(0));
    EXPECT_FALSE(labels.isgeldig(0)) << "a label needs a text as well";
    labels[0].tekst = "Four";
    EXPECT_TRUE(labels.isgeldig(0));
    EXPECT_FALSE(labels.isleeg(1)) << "past the end";
    EXPECT_TRUE(labels.isgeldig(1)) << "past the end";

    tmultipuntlist opties;
    opties.voegnieuwitemtoe();
    EXPECT_TRUE(opties.isleeg(0));
    opties[0].tekst = "Walk";
    EXPECT_FALSE(opties.isleeg(0));
    EXPECT_FALSE(opties.isgeldig(0)) << "a blank code";
    opties[0].code = 'W';
    EXPECT_TRUE(opties.isgeldig(0));
}

TEST(LabelList, CopiesAreIndependent)
{
    tlabellist labels;
    labels.voegtoe(1, "Yes");
    auto kopie = tlabellist::createcopy(labels);
    // The original is first changed and then deleted, so a copy that shared its records would show
    // the new text or lose the item.
    labels[0].tekst = "changed";
    labels.Delete(0);
    ASSERT_EQ(kopie->Count(), 1);
    EXPECT_EQ((*kopie)[0].tekst, "Yes");
}

} // namespace
