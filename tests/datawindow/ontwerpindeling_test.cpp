// The class-definition form's rules without its window: OK on the bound rows, the bounds text of
// equal classes and a new class count.
#include <QBuffer>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/ontwerpindeling.h"
#include "platform/binstream.h"

using namespace pm;

namespace {

// Builds the rows as if typed into the form. Add returns the row it has just stored, so the text
// can be set in the same statement.
tfreerecords rijen(std::initializer_list<const char*> teksten)
{
    tfreerecords r;
    for (const char* t : teksten) r.Add(std::make_unique<tfreerecord>()).zettekst(QString::fromUtf8(t));
    return r;
}

TEST(BoundRows, OkSortsKeepsTheFirstOfEqualValuesAndDecidesTheKind)
{
    // regels and soort are the lines and the kind expected after OK. In these cases soort becomes
    // 1 only when three bounds remain and the tab for equal classes is not active; otherwise it
    // becomes 0.
    struct Geval {
        const char* naam;
        std::initializer_list<const char*> getypt;
        bool gelijketab;
        QStringList regels;
        int soort;
    };
    const Geval gevallen[] = {
        // The sort puts "5.0" before "5"; the later of the two equal rows goes.
        {"the example of five rows", {"10", "5", "abc", "5.0", "20"}, false, {"5.0", "10", "20"}, 1},
        {"two bounds make one class", {"3", "7"}, false, {"3", "7"}, 0},
        {"equal classes tab active", {"1", "2", "3"}, true, {"1", "2", "3"}, 0},
        {"three equal values are one", {"4", "4.00", "4"}, false, {"4"}, 0},
        {"nothing valid", {"x", "", " "}, false, {}, 0},
        {"a comma reads as a decimal separator", {"2,5", "1", "3"}, false, {"1", "2,5", "3"}, 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tfreerecords r = rijen(g.getypt);
        tindeling d;
        // The definition starts with a line and a kind of its own, so a case that expects no lines
        // or kind 0 shows that OK replaces both and does not merely leave them empty.
        d.vrij.Add(QStringLiteral("old line"));
        d.soort = 1;
        // OK succeeds even when no row is valid; the definition then ends without bounds.
        ASSERT_TRUE(neemgrenzenover(r, g.gelijketab, d));
        // The texts are kept as typed: "2,5" keeps its comma and "5.0" is not shortened to 5. Only
        // the comparison works with the numbers.
        EXPECT_EQ(d.vrij.regels(), g.regels);
        EXPECT_EQ(d.soort, g.soort);
    }
}

TEST(BoundRows, MoreThanAHundredDifferentBoundsAreRefused)
{
    tindeling d;
    d.vrij.Add(QStringLiteral("7"));
    d.soort = 1;
    tfreerecords r;
    // The numbers 0 to 100 are 101 different bounds, one more than is accepted.
    for (int i = 0; i < 101; ++i) r.Add(std::make_unique<tfreerecord>()).zettekst(QString::number(i));
    EXPECT_FALSE(neemgrenzenover(r, false, d));
    EXPECT_EQ(d.vrij.regels(), QStringList{QStringLiteral("7")}) << "a refused OK leaves the definition alone";
    // Once cleaned, duplicates do not count: 101 rows with one repeated value are 100 bounds.
    r[100].zettekst(QStringLiteral("99.0"));
    // The last row now equals row 99 in value though not in text, so 100 bounds remain. The rows
    // can be used again because the refused call left them in the list.
    EXPECT_TRUE(neemgrenzenover(r, false, d));
    EXPECT_EQ(d.vrij.Count(), 100);
}

TEST(BoundRows, AHundredBoundsSurviveTheDataFile)
{
    auto set = std::make_unique<tsetup>();
    tvariabele& v = test::voegvariabeletoe(*set, "length", soortNumber, 1);
    tfreerecords r;
    // The rows run down from 150 to 1.5, so the stored order can only come from the sort.
    for (int i = 100; i > 0; --i) r.Add(std::make_unique<tfreerecord>()).zettekst(QString::number(i * 1.5));
    ASSERT_TRUE(neemgrenzenover(r, false, v.indeling()));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    BinaryStream out(buf);
    set->store(out);
    // Closing and opening again puts the buffer back at its start, so that reading begins at the
    // first byte written.
    buf.close();
    buf.open(QIODevice::ReadOnly);
    BinaryStream in(buf);
    bool gelukt = false;
    auto terug = tsetup::load(in, &gelukt);
    ASSERT_TRUE(gelukt);
    const tindeling& t = terug->variabelen()[0].indeling();
    EXPECT_EQ(t.soort, 1);
    ASSERT_EQ(t.vrij.Count(), 100);
    // The order is by number: sorted as text, the list would end with 99 and not with 150.
    EXPECT_EQ(t.vrij.tekst(0), QStringLiteral("1.5"));
    EXPECT_EQ(t.vrij.tekst(99), QStringLiteral("150"));
}

TEST(BoundsText, FollowsTheRulesOfNumberAndInteger)
{
    const long double u = ongedefinieerd;
    struct Geval {
        const char* naam;
        long double s, w;
        int n;
        std::int32_t soort;
        int d;
        const char* tekst;
    };
    // The upper end is start plus count times width, less one unit of the last decimal: 0 + 3 * 10
    // - 0.1 = 29.9. The shortened form keeps three starts, the last two and the end. For Integer
    // each bound is rounded first: with width 2.5 the values 2.5, 5 and 7.5 become 2, 5 and 8, and
    // 8 - 1 gives the final 7.
    const Geval gevallen[] = {
        {"Number, few classes, upper end", 0, 10, 3, soortNumber, 1, "0.0 - 10.0 - 20.0 - 29.9"},
        {"Number, six classes shortened", 0, 10, 6, soortNumber, 1,
         "0.0 - 10.0 - 20.0 - .....  - 40.0 - 50.0 - 59.9"},
        {"Number, five classes in full", 1, 2, 5, soortNumber, 0, "1 - 3 - 5 - 7 - 9 - 10"},
        {"Number, width of one unit: no upper end", 0, 0.1L, 3, soortNumber, 1, "0.0 - 0.1 - 0.2"},
        {"Number, width below one unit: no upper end", 0, 0.05L, 2, soortNumber, 1, "0.0 - 0.1"},
        {"Integer, never shortened", 0, 10, 7, soortInteger, 0, "0 - 10 - 20 - 30 - 40 - 50 - 60 - 69"},
        {"Integer, width rounding to 1: no upper end", 5, 1.4L, 3, soortInteger, 0, "5 - 6 - 8"},
        {"Integer, halves to even", 0, 2.5L, 3, soortInteger, 0, "0 - 2 - 5 - 7"},
        {"undefined start", u, 10, 3, soortNumber, 1, ""},
        {"undefined width", 0, u, 3, soortNumber, 1, ""},
        {"width zero", 0, 0, 3, soortInteger, 0, ""},
        {"negative width", 0, -1, 3, soortNumber, 1, ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString t = grenzentekst(g.s, g.w, g.n, g.soort, g.d);
        // Where no bounds can be given the whole text is empty, heading included.
        const QString verwacht = *g.tekst ? QStringLiteral("Boundaries classes:\n\n") + QString::fromUtf8(g.tekst) : QString();
        EXPECT_EQ(t, verwacht);
    }
}

TEST(ClassCount, DesignsFromTheSourceVariableOrTheOwnRange)
{
    tvariabele bron;
    bron.soort = soortNumber;
    bron.ndecimalen = 0;
    bron.aantalgeldig = 20;
    bron.reeelminimum = 0;
    bron.reeelmaximum = 97;
    tvariabele eigen;
    eigen.soort = soortNumber;
    eigen.ndecimalen = 0;
    eigen.reeelminimum = 1000;
    eigen.reeelmaximum = 1003;
    // eigen stands for a copy that refers to its source through origineel. The ranges 0..97 and
    // 1000..1003 lie far apart, so the resulting start tells which of the two was used.
    eigen.origineel = &bron;
    tindeling d;
    // zetklassenaantal gets no variable as an argument; it reaches the ranges through the owner of
    // the definition.
    d.eigenaar = &eigen;

    // 97 / 5 is 19.4, which goes up to the round width 20.
    ASSERT_TRUE(zetklassenaantal(d, 5));
    EXPECT_EQ(d.vast.aantal, 5);
    EXPECT_EQ(d.vast.start, 0);
    EXPECT_EQ(d.vast.breedte, 20) << "five classes of 20 cover 0..97";

    bron.aantalgeldig = 5; // too few values: the copy's own range counts
    // Four classes over 1000..1003 leave one whole number for each, hence width 1.
    ASSERT_TRUE(zetklassenaantal(d, 4));
    EXPECT_EQ(d.vast.start, 1000);
    EXPECT_EQ(d.vast.breedte, 1);

    bron.aantalgeldig = 20;
    bron.soort = soortInteger; // another type: again the own range
    // Two classes of width 2 hold 1000..1001 and 1002..1003.
    ASSERT_TRUE(zetklassenaantal(d, 2));
    EXPECT_EQ(d.vast.start, 1000);
    EXPECT_EQ(d.vast.breedte, 2);

    EXPECT_FALSE(zetklassenaantal(d, 101));
    EXPECT_FALSE(zetklassenaantal(d, 1));
    EXPECT_EQ(d.vast.aantal, 2) << "counts outside 2..100 are ignored";

    eigen.origineel = nullptr; // no source: only the count changes
    // The start of 7 belongs to neither range, so finding it unchanged shows that nothing was
    // designed anew.
    d.vast.start = 7;
    ASSERT_TRUE(zetklassenaantal(d, 9));
    EXPECT_EQ(d.vast.aantal, 9);
    EXPECT_EQ(d.vast.start, 7);
}

} // namespace
