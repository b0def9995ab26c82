/*
 * Tests how values are divided into classes: equal ones (tfixedIndeling), unequal ones from typed
 * lines (tfreeindeling), and tindeling, which holds both together with labels and options. The
 * byte image tests write an object, compare it with bytes built by hand and load it again, in the
 * current and in the oldest layout. The other tests follow the preparation: a variable's kind and
 * summary decide which classes are usable, and from them come bounds, titles and the class count.
 * Several of these calls change the definition or its owner, so the order of the checks matters.
 */
#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "core/indeling.h"
#include "core/variabele.h"
#include "recordbytes.h"

using namespace pm;
using namespace pm::test;

namespace {

// A variable whose summary has been made over its values, as the data set would.
std::unique_ptr<tvariabele> metsamenvatting(std::int16_t soort, long double min, long double max, int count = 2)
{
    auto v = std::make_unique<tvariabele>();
    v->naam = "X";
    v->soort = soort;
    // Marks the summary as made, so that the limits below count; the design test shows that a
    // variable without one gets no classes.
    v->samenvattinggeldig = 1;
    v->aantalgeldig = count;
    // Number keeps its limits in the real fields, the other kinds in the integer ones, where a
    // fraction would be cut off.
    if (soort == soortNumber) {
        v->reeelminimum = min;
        v->reeelmaximum = max;
    } else {
        v->intminimum = static_cast<std::int32_t>(min);
        v->intmaximum = static_cast<std::int32_t>(max);
    }
    return v;
}

TEST(EqualClasses, ByteImage)
{
    tfixedIndeling vast;
    vast.aantal = 3;
    vast.start = 0;
    vast.breedte = 2.5L;
    const QByteArray b = written([&](BinaryStream& s) { vast.store(s); });
    // Stored as count, start and width, in that order.
    EXPECT_EQ(b.toHex(), Bytes().i16(3).ext(0).ext(2.5L).bytes().toHex());
    Reader in(b);
    auto terug = tfixedIndeling::load(in.s);
    EXPECT_EQ(terug->aantal, 3);
    EXPECT_EQ(terug->breedte, 2.5L);

    // A count just below zero or just above a thousand is refused on loading.
    for (std::int16_t n : {-1, 1001}) {
        Reader slecht(Bytes().i16(n).ext(0).ext(1));
        EXPECT_THROW(tfixedIndeling::load(slecht.s), RangeError) << n;
    }
}

TEST(UnequalClasses, ByteImagesInBothLayouts)
{
    tfreeindeling vrij;
    for (const char* r : {"0", "10", "", "20"})
        vrij.Add(r);
    // In the current layout an empty line is just a length of zero.
    const QByteArray nu = written([&](BinaryStream& s) { vrij.store(s); });
    // In the oldest layout a line starts with a 16-bit size that includes the length byte after
    // it: "10" gives 3, 2 and the characters, and an empty line gives 1 and 0.
    const QByteArray oud = written([&](BinaryStream& s) { vrij.storeold(s); });
    EXPECT_EQ(nu.toHex(), Bytes().i32(4).kort("0").kort("10").i32(0).kort("20").bytes().toHex());
    EXPECT_EQ(oud.toHex(), Bytes()
                               .i32(4)
                               .i16(2).u8(1).chars("0")
                               .i16(3).u8(2).chars("10")
                               .i16(1).u8(0)
                               .i16(3).u8(2).chars("20")
                               .bytes()
                               .toHex());
    for (bool o : {false, true}) {
        // Must stay alive during the load, which reads in the layout of this version.
        Leesversie v(o ? oudste : formaatversie);
        Reader in(o ? oud : nu);
        EXPECT_EQ(tfreeindeling::load(in.s)->regels(), QStringList({"0", "10", "", "20"}));
        // Nothing left over means that the reader took exactly what the writer produced.
        EXPECT_EQ(in.left(), 0);
    }
}

TEST(UnequalClasses, OddAndDamagedCounts)
{
    // Counts outside the range give an empty list instead of an error, and reading stops after the
    // count: the six bytes left are the untouched "5".
    for (std::int32_t n : {-1, 101}) {
        Reader in(Bytes().i32(n).kort("5"));
        EXPECT_EQ(tfreeindeling::load(in.s)->Count(), 0) << n;
        EXPECT_EQ(in.left(), 6) << n;
    }
    // 100 is still an accepted count, so the reader goes on after the one line present and runs
    // out of data.
    Reader kort(Bytes().i32(100).kort("5"));
    EXPECT_THROW(tfreeindeling::load(kort.s), StreamError);
    Leesversie v(oudste);
    // A negative line size is an error, even though more bytes follow.
    Reader negatief(Bytes().i32(1).i16(-4).zeros(8));
    EXPECT_THROW(tfreeindeling::load(negatief.s), StreamError);
}

TEST(ClassDefinition, ByteImagesInBothLayouts)
{
    tindeling d;
    d.vrij.Add("1");
    d.vrij.Add("5");
    d.vast.aantal = 4;
    d.vast.start = 1;
    d.vast.breedte = 2;
    d.labels.voegtoe(1, "Low");
    d.opties.voegtoe('a', "Apple");
    d.soort = 1;

    const QByteArray nu = written([&](BinaryStream& s) { d.store(s); });
    // Order of the parts: unequal lines, equal classes, labels, options and last the kind.
    EXPECT_EQ(nu.toHex(), Bytes()
                              .i32(2).kort("1").kort("5")
                              .i16(4).ext(1).ext(2)
                              .i32(1).i32(1).kort("Low")
                              .i32(1).u8('a').kort("Apple")
                              .u8(1)
                              .bytes()
                              .toHex());
    const QByteArray oud = written([&](BinaryStream& s) { d.storeold(s); });
    // The parts keep their order in the oldest layout, but label and option texts are written with
    // fixed sizes, 31 and 63.
    EXPECT_EQ(oud.toHex(), Bytes()
                               .i32(2).i16(2).u8(1).chars("1").i16(2).u8(1).chars("5")
                               .i16(4).ext(1).ext(2)
                               .i32(1).i32(1).vast("Low", 31)
                               .i32(1).u8('a').vast("Apple", 63)
                               .u8(1)
                               .bytes()
                               .toHex());

    for (bool o : {false, true}) {
        SCOPED_TRACE(o ? "oldest" : "current");
        Leesversie v(o ? oudste : formaatversie);
        Reader in(o ? oud : nu);
        auto terug = tindeling::load(in.s);
        EXPECT_EQ(in.left(), 0);
        EXPECT_EQ(terug->vrij.regels(), QStringList({"1", "5"}));
        EXPECT_EQ(terug->vast.aantal, 4);
        EXPECT_EQ(terug->vast.breedte, 2);
        EXPECT_EQ(terug->labels.geefall_tekst(), "1 Low  ");
        EXPECT_EQ(terug->opties.geefall_tekst(), "a Apple  ");
        EXPECT_EQ(terug->soort, 1);
        // Nothing prepared yet.
        EXPECT_TRUE(terug->titels.isEmpty());
        EXPECT_TRUE(terug->grenzen.empty());
        // The owner is not part of the stored bytes, so a loaded definition has none.
        EXPECT_EQ(terug->eigenaar, nullptr);
    }
}

TEST(ClassDefinition, NewDefinitionDefaults)
{
    tindeling d;
    EXPECT_EQ(d.vast.aantal, 12);
    // Start and width are unset until controleer designs them from a summary.
    EXPECT_EQ(d.vast.start, ongedefinieerd);
    EXPECT_EQ(d.vast.breedte, ongedefinieerd);
    EXPECT_EQ(d.soort, 0);
    EXPECT_EQ(d.vrij.Count(), 0);
    EXPECT_TRUE(d.grenzen.empty());
    EXPECT_FALSE(d.geldig()) << "no owner";
}

TEST(EqualClasses, DesignFromTheSummary)
{
    // Limits 3 and 47 give start 0 and width 5. Nine classes would stop at 45, so a tenth is
    // needed.
    auto v = metsamenvatting(soortInteger, 3, 47);
    tfixedIndeling& vast = v->indeling().vast;
    EXPECT_TRUE(vast.controleer(*v));
    EXPECT_EQ(vast.start, 0);
    EXPECT_EQ(vast.breedte, 5);
    EXPECT_EQ(vast.aantal, 10) << "the class 45..50 holds 47";

    // A design once made is kept; without valid values the check fails.
    v->aantalgeldig = 0;
    // A maximum of 1000 would not fit ten classes of 5, so the unchanged width shows that no new
    // design was made.
    v->intmaximum = 1000;
    EXPECT_FALSE(vast.controleer(*v));
    EXPECT_EQ(vast.breedte, 5);

    // No summary yet: nothing is designed.
    tvariabele leeg;
    leeg.soort = soortNumber;
    EXPECT_FALSE(leeg.indeling().vast.controleer(leeg));
    EXPECT_EQ(leeg.indeling().vast.start, ongedefinieerd);
}

TEST(EqualClasses, TitlesAndBoundLine)
{
    struct Row {
        const char* name;
        long double start, breedte;
        int aantal, d;
        QStringList titels;
        QString grenslijn;
    };
    // A title ends one unit of the last decimal before the next bound: 10 - 1 = 9 without
    // decimals, 0.5 - 0.1 = 0.4 with one. Numbers are padded to equal width. The bound line lists
    // the class starts and closes with the last title's end, except for single values: there 1, 2,
    // 3 is followed by the bound 4.
    const Row rows[] = {
        {"whole numbers, right-aligned", 0, 10, 3, 0, {" 0 -  9", "10 - 19", "20 - 29"}, "0 10 20 29 "},
        {"half units", 0, 0.5L, 2, 1, {"0.0 - 0.4", "0.5 - 0.9"}, "0.0 0.5 0.9 "},
        {"width of one unit shows single values", 1, 1, 3, 0, {"1", "2", "3"}, "1 2 3 4 "},
        {"negative start", -10, 5, 2, 0, {"-10 -  -6", " -5 -  -1"}, "-10 -5 -1 "},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        tfixedIndeling vast;
        vast.start = r.start;
        vast.breedte = r.breedte;
        vast.aantal = static_cast<std::int16_t>(r.aantal);
        // Filled beforehand to show that maaktitels replaces the list instead of adding to it.
        QStringList titels{"old"};
        vast.maaktitels(titels, r.d);
        EXPECT_EQ(titels, r.titels);
        EXPECT_EQ(vast.geefall_tekst(r.d), r.grenslijn);
        // Each class needs its lower bound, and the last one an upper bound as well.
        EXPECT_EQ(vast.maakgrensmat().size(), static_cast<std::size_t>(r.aantal + 1));
    }
}

TEST(UnequalClasses, BoundsTidyTheLines)
{
    tfreeindeling vrij;
    for (const char* r : {"0", " 10", "", "20 "})
        vrij.Add(r);
    // This call also tidies the object: the blank line goes and the spaces are trimmed, which the
    // check on regels() after it relies on.
    EXPECT_EQ(vrij.maakgrensmat(), (std::vector<long double>{0, 10, 20}));
    EXPECT_EQ(vrij.regels(), QStringList({"0", "10", "20"}));

    QStringList titels;
    // Three bounds make two classes; the bound 20 gets no title of its own.
    vrij.maaktitels(titels, 0);
    EXPECT_EQ(titels, QStringList({" 0 -  9", "10 - 19"}));
    vrij.maaktitels(titels, 1);
    EXPECT_EQ(titels, QStringList({" 0.0 -  9.9", "10.0 - 19.9"}));
    // Unlike equal classes, the line closes with the bound as typed, 20 and not 19.
    EXPECT_EQ(vrij.geefall_tekst(), "0 10 20 ");

    // A line that is no number gets the missing value rather than a made-up bound.
    tfreeindeling fout;
    for (const char* r : {"1", "abc"})
        fout.Add(r);
    // The missing value keeps its place in the list, so bounds and lines still match by position.
    EXPECT_EQ(fout.maakgrensmat(), (std::vector<long double>{1, ontbrekendreeel}));
}

TEST(ClassDefinition, PreparingByOwnerType)
{
    // Multiple-response without options: 65 classes, one bound, not usable.
    {
        tvariabele v;
        v.soort = soortMultiple;
        tindeling& d = v.indeling();
        d.telklassen();
        EXPECT_EQ(d.klassenaantal, 65);
        d.maakgrenzen();
        // The largest 32-bit integer serves as closing bound.
        EXPECT_EQ(d.grenzen, (std::vector<long double>{2147483647.0L}));
        EXPECT_FALSE(d.klaarmaken());
        // A single option is enough to make the same definition usable, and its text becomes the
        // title.
        d.opties.voegtoe('1', "Bus");
        EXPECT_TRUE(d.klaarmaken());
        EXPECT_EQ(d.titels, QStringList({"Bus"}));
    }
    // Label with one label falls back to equal classes.
    {
        auto v = metsamenvatting(soortLabel, 1, 1);
        tindeling& d = v->indeling();
        d.labels.voegtoe(1, "Only");
        d.soort = 1;
        // More than a question: geldig() itself sets soort back to 0 here.
        EXPECT_TRUE(d.geldig());
        EXPECT_EQ(d.soort, 0);
    }
    // Label with two labels: their bounds and texts.
    {
        auto v = tvariabele::createjanee();
        tindeling& d = v->indeling();
        EXPECT_TRUE(d.klaarmaken());
        EXPECT_EQ(d.titels, QStringList({"Yes", "No"}));
        // The label numbers 1 and 2 are the lower bounds, closed by the largest 32-bit integer;
        // three bounds for two classes.
        EXPECT_EQ(d.grenzen, (std::vector<long double>{1, 2, 2147483647.0L}));
        EXPECT_EQ(d.klassenaantal, 2);
    }
    // Label without labels becomes an Integer variable.
    {
        auto v = metsamenvatting(soortLabel, 1, 4);
        EXPECT_TRUE(v->indeling().klaarmaken());
        // The owner itself is changed, so code holding the variable must read its kind again after
        // klaarmaken.
        EXPECT_EQ(v->soort, soortInteger);
    }
    // Number with equal classes: bounds, titles with the owner's decimals, first and last bound.
    {
        auto v = metsamenvatting(soortNumber, 0, 0.9L);
        // Has to be set before klaarmaken, which makes the titles with this number of decimals.
        v->ndecimalen = 1;
        tindeling& d = v->indeling();
        d.vast.start = 0;
        d.vast.breedte = 0.5L;
        d.vast.aantal = 2;
        EXPECT_TRUE(d.klaarmaken());
        EXPECT_EQ(d.titels, QStringList({"0.0 - 0.4", "0.5 - 0.9"}));
        EXPECT_EQ(d.ondergrens(), 0);
        // The real upper bound, 0 + 2 * 0.5 = 1, while the last title ends at 0.9.
        EXPECT_EQ(d.bovengrens(), 1);
        EXPECT_EQ(d.klassenaantal, 2);
        // Puts the variable's name in front of the stored titles themselves.
        d.titelsmetnaam();
        EXPECT_EQ(d.titels.front(), "X 0.0 - 0.4");
    }
    // Integer with unequal classes of one line falls back to equal classes.
    {
        auto v = metsamenvatting(soortInteger, 3, 47);
        tindeling& d = v->indeling();
        d.soort = 1;
        // One line is one bound, and a class needs two.
        d.vrij.Add("5");
        EXPECT_TRUE(d.klaarmaken());
        EXPECT_EQ(d.soort, 0);
        // Designed from the summary: limits 3 and 47 give ten classes of width 5.
        EXPECT_EQ(d.klassenaantal, 10);
    }
    // A kind that selects neither is never usable.
    {
        auto v = metsamenvatting(soortNumber, 0, 1);
        v->indeling().soort = 2;
        EXPECT_FALSE(v->indeling().klaarmaken());
    }
}

TEST(ClassDefinition, DescriptionsByOwnerType)
{
    auto getal = metsamenvatting(soortNumber, 0, 1);
    getal->ndecimalen = 1;
    // The values are count, start and width: two classes of 0.5 from 0.
    getal->indeling().vast = {2, 0, 0.5L};
    EXPECT_EQ(getal->indeling().geefklassentekst(), "0.0 0.5 0.9 ");
    getal->indeling().soort = 1;
    getal->indeling().vrij.Add("0");
    getal->indeling().vrij.Add("3");
    // Unequal classes are described by their lines as typed, without the owner's decimal.
    EXPECT_EQ(getal->indeling().geefklassentekst(), "0 3 ");

    auto geheel = metsamenvatting(soortInteger, 0, 30);
    geheel->indeling().vast = {3, 0, 10};
    EXPECT_EQ(geheel->indeling().geefklassentekst(), "0 10 20 29 ");

    auto label = tvariabele::createjanee();
    EXPECT_EQ(label->indeling().geefklassentekst(), "1 Yes  2 No  ");
    EXPECT_EQ(label->indeling().splitstekst(), "Divided with variable ");

    tvariabele tekst;
    tekst.soort = soortText;
    EXPECT_EQ(tekst.indeling().geefklassentekst(), "");
    // Without an owner there is no variable to mention.
    EXPECT_EQ(tindeling().splitstekst(), "Divided");
}

TEST(ClassDefinition, DeepCopy)
{
    auto v = tvariabele::createjanee();
    tindeling& d = v->indeling();
    // Fills titles, bounds and class count first, so that there is something to copy.
    d.klaarmaken();
    d.soort = 1; // unequal classes without lines
    auto kopie = tindeling::createcopy(d);
    EXPECT_EQ(kopie->soort, 0) << "no unequal lines to use";
    // The copy points to the same owner; the variable is not duplicated.
    EXPECT_EQ(kopie->eigenaar, v.get());
    EXPECT_EQ(kopie->titels, d.titels);
    EXPECT_EQ(kopie->grenzen, d.grenzen);
    EXPECT_EQ(kopie->klassenaantal, 2);
    // Changed after copying: the copy keeps "Yes", so it has labels of its own.
    d.labels[0].tekst = "changed";
    EXPECT_EQ(kopie->labels[0].tekst, "Yes");

    // With two lines the unequal classes are usable, and the copy keeps kind 1.
    d.vrij.Add("1");
    d.vrij.Add("2");
    EXPECT_EQ(tindeling::createcopy(d)->soort, 1);
}

TEST(ClassDefinition, TitleWidth)
{
    tindeling d;
    const QFontMetrics fm{QFont()};
    // Without titles the width of five capital W's is used.
    EXPECT_EQ(d.titelbreedte(fm), fm.horizontalAdvance("WWWWW"));
    d.titels = {"a", "a much longer class title"};
    // The longest title decides once it is wider than that.
    EXPECT_EQ(d.titelbreedte(fm), fm.horizontalAdvance("a much longer class title"));
}

} // namespace
