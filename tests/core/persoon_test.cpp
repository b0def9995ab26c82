/*
 * Exercises the case of a data set: the record that holds its values by variable position, the
 * texts it owns, and the work and plot fields kept outside the record. A test builds a set, adds
 * variables and then cases, stores values through helpers that go by the variable's type, and
 * reads them back as shown text, raw bytes or a saved file. Further tests change a variable's
 * type, which rebuilds the cases, and sort cases against a fixed order or a comparison sort.
 */
#include <QBuffer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "core/streamfields.h"
#include "datasetfixture.h"
#include "platform/extended80.h"
#include "platform/random.h"
#include "recordbytes.h"

using namespace pm;
using namespace pm::test;

namespace {

// One variable of every type, in the order whose positions the variable list fixes.
struct AlleSoorten {
    // The order of adding fixes where a value lies in the record and which index a variable has;
    // tests below count on tekst having index 2 and memo index 5.
    AlleSoorten()
        : getal(voegvariabeletoe(set, "Length", soortNumber, 1)), label(voegvariabeletoe(set, "Smoker", soortLabel)),
          tekst(voegvariabeletoe(set, "Name", soortText)), meer(voegvariabeletoe(set, "Sports", soortMultiple)),
          geheel(voegvariabeletoe(set, "Age", soortInteger)), memo(voegvariabeletoe(set, "Note", soortMemo))
    {
    }
    // Stands before the references because members are initialised in order of declaration, and
    // their initialisers add to this set.
    tsetup set;
    tvariabele& getal;
    tvariabele& label;
    tvariabele& tekst;
    tvariabele& meer;
    tvariabele& geheel;
    tvariabele& memo;
};

} // namespace

TEST(Case, NewCaseIsMissingEverywhere)
{
    AlleSoorten a;
    // Ten bytes for the Number, 8 for the multiple choice, 4 each for label, text, Integer and
    // memo, and one spare byte: 10 + 8 + 16 + 1.
    ASSERT_EQ(a.set.variabelen().recordlengte, 35);
    tpersoon& p = a.set.nieuwpersoon();
    EXPECT_EQ(p.geselecteerd, 1);
    EXPECT_EQ(a.set.personen().Count(), 1);

    struct Row {
        const tvariabele& v;
        const char* shown;
        bool numeric;
        bool fixed;
    };
    const Row rows[] = {
        {a.getal, "**", true, true}, {a.label, "*", true, true},  {a.tekst, "", false, false},
        {a.meer, "", false, true},   {a.geheel, "*", true, true}, {a.memo, "", false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.v.naam.toStdString());
        QString t = "old";
        // The flags start as the opposite of what is expected, so a call that leaves them alone
        // fails.
        bool numeriek = !r.numeric;
        bool vast = !r.fixed;
        a.set.geeftekst(&r.v, p, t, numeriek, vast);
        EXPECT_EQ(t, r.shown);
        EXPECT_EQ(numeriek, r.numeric);
        EXPECT_EQ(vast, r.fixed);
    }
    QString t = "kept";
    bool n = false, f = false;
    a.set.geeftekst(nullptr, p, t, n, f);
    EXPECT_EQ(t, "");
}

TEST(Case, RecordBytesAndTheSpareByteAtTheEnd)
{
    AlleSoorten a;
    tpersoon& p = a.set.nieuwpersoon();
    zetreeel(a.set, a.getal, p, 12.5L);
    zetgeheel(a.set, a.label, p, 2);
    zettekst(a.set, a.tekst, p, "Ann");
    tset s;
    s.voegtoe(1);
    s.voegtoe(33);
    zetset(a.set, a.meer, p, s);
    zetgeheel(a.set, a.geheel, p, -7);

    const std::vector<std::uint8_t>& r = p.record();
    ASSERT_EQ(r.size(), 35u);
    const Extended80Bytes e = encodeExtended(12.5L);
    EXPECT_TRUE(std::equal(e.begin(), e.end(), r.begin())) << "the Number at position 1 starts at the first byte";
    // Offsets in rest are ten less than in the record: label at 0, text handle at 4, members at 8,
    // Integer at 16, memo at 20 and the spare byte at 24.
    const QByteArray rest(reinterpret_cast<const char*>(r.data()) + 10, 25);
    // Label 2, text handle (not in the file), members 1 and 33, Integer -7, memo without text, spare byte.
    EXPECT_EQ(rest.left(4).toHex(), "02000000");
    // The members fill two little-endian 32-bit words. Member 1 sets bit 1 of the first word,
    // which is 2, and member 33 sets bit 33 - 32 = 1 of the second, 2 again.
    EXPECT_EQ(rest.mid(8, 8).toHex(), "0200000002000000");
    EXPECT_EQ(rest.mid(16, 4).toHex(), "f9ffffff");
    EXPECT_EQ(rest.mid(20, 5).toHex(), "0000000000");

    const QByteArray f = written([&](BinaryStream& st) { p.store(st); });
    EXPECT_EQ(f.mid(14, 4).toHex(), "00000000") << "a text slot is written as zeros";
    // After the 35 record bytes come the texts in variable order, with a length that counts the
    // closing zero byte: 4 for Ann. The empty memo is a bare length 0.
    EXPECT_EQ(f.mid(35).toHex(), Bytes().i32(4).chars("Ann").u8(0).i32(0).bytes().toHex());

    EXPECT_EQ(toon(a.set, a.getal, p), "12.5");
    EXPECT_EQ(toon(a.set, a.label, p), "No");
    // With labels switched off the stored code shows instead of its label.
    a.label.toonlabels = 0;
    EXPECT_EQ(toon(a.set, a.label, p), "2");
    EXPECT_EQ(toon(a.set, a.meer, p), setnaartekst(s));
    EXPECT_EQ(toon(a.set, a.geheel, p), "-7");
}

TEST(Case, StoringMarksTheDataSetChanged)
{
    AlleSoorten a;
    tpersoon& p = a.set.nieuwpersoon();
    a.set.gewijzigd = 0;
    a.set.statistiekgeldig1 = a.set.statistiekgeldig2 = 1;
    a.getal.samenvattinggeldig = 1;
    zetreeel(a.set, a.getal, p, 1);
    EXPECT_EQ(a.set.gewijzigd, 1);
    EXPECT_EQ(a.getal.samenvattinggeldig, 0);
    EXPECT_EQ(a.set.statistiekgeldig1 + a.set.statistiekgeldig2, 0);

    tgegrecord w;
    w.intwaarde = 5;
    // Without a case both forms of the value become undefined, so the 5 left in w can't pass for
    // data.
    a.set.geefwaarde(a.getal, nullptr, w);
    EXPECT_EQ(w.intwaarde, ongedefinieerdint);
    EXPECT_EQ(w.reeelwaarde, ongedefinieerd);
}

TEST(Case, TextsAreOwnedPerCase)
{
    AlleSoorten a;
    tpersoon& p = a.set.nieuwpersoon();
    zettekst(a.set, a.tekst, p, "first");
    zettekst(a.set, a.memo, p, QString(300, 'm'));
    EXPECT_EQ(toon(a.set, a.memo, p).size(), 255) << "texts hold at most 255 characters";

    // The copy starts out unselected, though a new case is selected, and holds its own texts:
    // neither changing the original nor emptying the list reaches it.
    auto kopie = tpersoon::createcopy(p);
    EXPECT_EQ(kopie->geselecteerd, 0);
    zettekst(a.set, a.tekst, p, "second");
    a.set.personen().Clear();
    EXPECT_EQ(kopie->tekst(a.tekst), "first");
    zettekst(a.set, a.tekst, *kopie, "");
    EXPECT_EQ(kopie->tekst(a.tekst), "");
    EXPECT_EQ(kopie->tekst(a.memo).size(), 255);
}

// The work and plot fields live in a block made on first write, which then also holds the
// case's texts: neither may lose the other, and none of them reaches the file.
TEST(Case, WorkFieldsMadeOnFirstWriteKeepTheTextsAndStayOutOfTheFile)
{
    AlleSoorten a;
    const QString cyrillisch = QString::fromUtf8("\u041f\u0440\u0438\u0432\u0435\u0442");
    const QString emoji = QString::fromUtf8("ok \U0001F600");
    // One way of writing the work fields for the first time, with the text set before or after it,
    // so that both orders are covered.
    struct Rij {
        const char* wat;
        bool tekstvooraf; // a text before the first work field
        std::function<void(tpersoon&)> schrijf;
    };
    const Rij rijen[] = {
        {"nothing written", true, [](tpersoon&) {}},
        {"a zero written", true, [](tpersoon& p) { p.zetwerkwaarde1(0); }},
        {"work values, texts before", true,
         [](tpersoon& p) {
             // Negative zero equals zero in a comparison, so a lost sign shows up just in the
             // signbit checks below.
             p.zetwerkwaarde1(-0.0L);
             p.zetwerkwaarde2(2.5L);
         }},
        {"work values, no text before", false,
         [](tpersoon& p) {
             p.zetwerkwaarde2(-7);
             p.zetwerkwaarde1(ongedefinieerd);
         }},
        {"plot slots", true,
         [](tpersoon& p) {
             p.zetplotwaarde(3.25L);
             p.zetplotx(-4);
             p.zetploth(9);
         }},
        {"a dot placed", false,
         [](tpersoon& p) {
             p.dotplek().offset = 12;
             p.dotplek().geplaatst = 1;
         }},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.wat);
        tsetup& set = a.set;
        set.personen().Clear();
        tpersoon& p = set.nieuwpersoon();
        EXPECT_EQ(p.werkwaarde1(), 0);
        EXPECT_EQ(p.dot().geplaatst, 0);
        if (r.tekstvooraf)
            zettekst(set, a.tekst, p, cyrillisch);
        zetreeel(set, a.getal, p, 1.5L);
        r.schrijf(p);
        const tdotplek* dot = &p.dot();
        const long double w1 = p.werkwaarde1(), w2 = p.werkwaarde2();
        zettekst(set, a.memo, p, emoji);
        if (!r.tekstvooraf)
            zettekst(set, a.tekst, p, cyrillisch);
        EXPECT_EQ(p.tekst(a.tekst), cyrillisch);
        EXPECT_EQ(p.tekst(a.memo), emoji);
        EXPECT_EQ(&p.dot(), dot) << "a dot list may point at it";
        EXPECT_EQ(std::signbit(p.werkwaarde1()), std::signbit(w1));
        EXPECT_EQ(p.werkwaarde1(), w1);
        EXPECT_EQ(p.werkwaarde2(), w2);
        EXPECT_EQ(p.reeel(a.getal), 1.5L);

        // The deep copy carries the two work values, bit for bit, and no plot slot.
        auto kopie = tpersoon::createcopy(p);
        EXPECT_EQ(std::signbit(kopie->werkwaarde1()), std::signbit(w1));
        EXPECT_EQ(kopie->werkwaarde1(), w1);
        EXPECT_EQ(kopie->werkwaarde2(), w2);
        EXPECT_EQ(kopie->plotwaarde(), 0);
        EXPECT_EQ(kopie->plotx(), 0);
        EXPECT_EQ(kopie->dot().offset, 0);
        EXPECT_EQ(kopie->tekst(a.memo), emoji);
        // The record copy takes the texts along but starts with its work values at zero, unlike
        // the deep copy above.
        auto recordkopie = tpersoon::createrecordcopy(p);
        EXPECT_EQ(recordkopie->werkwaarde2(), 0);
        EXPECT_EQ(recordkopie->tekst(a.tekst), cyrillisch);

        // The texts the code page lacks are saved as what it holds of them, read back as such.
        bool gelukt = false;
        const QByteArray bestand = written([&](BinaryStream& w) { set.store(w); });
        // QBuffer takes a pointer to an array it may write to, so it gets its own copy and bestand
        // stays constant for the comparison at the end.
        QByteArray data = bestand;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        BinaryStream lees(buffer);
        const auto terug = tsetup::load(lees, &gelukt);
        ASSERT_TRUE(gelukt);
        const tpersoon& q = terug->personen()[0];
        // The six Cyrillic letters come back as six question marks. The emoji takes two QChars but
        // is one character, and gives a single one.
        EXPECT_EQ(q.tekst(terug->variabelen()[2]), QString(cyrillisch.size(), QChar('?')));
        EXPECT_EQ(q.tekst(terug->variabelen()[5]), QStringLiteral("ok ?"));
        EXPECT_EQ(q.werkwaarde2(), 0);
        EXPECT_EQ(q.plotwaarde(), 0);
        // Only the texts' handles differ in the record: work fields take no byte of it.
        EXPECT_EQ(written([&](BinaryStream& w) { terug->store(w); }).toHex(), bestand.toHex());
    }
}

// The value passes through its shown text, which explains the results: label 2 becomes the text
// No, and 3 in a memo becomes 3.00. Text that doesn't fit the new type ends as missing. The
// integer range is narrower than int32 here: -2147483647 is kept, while 2147483647 and -2147483648
// both turn into missing.
TEST(Case, RebuildConvertsThroughTheShownText)
{
    struct Row {
        const char* name;
        std::int16_t from;
        std::int16_t to;
        std::function<void(tsetup&, tvariabele&, tpersoon&)> fill;
        const char* expected; // the new variable's value as shown, labels off
    };
    // These make a filler for a row: the argument is captured by value and stored later, once the
    // case exists.
    auto tekst = [](const char* t) { return [t](tsetup& s, tvariabele& v, tpersoon& p) { zettekst(s, v, p, t); }; };
    auto getal = [](long double x) { return [x](tsetup& s, tvariabele& v, tpersoon& p) { zetreeel(s, v, p, x); }; };
    auto geheel = [](std::int32_t x) { return [x](tsetup& s, tvariabele& v, tpersoon& p) { zetgeheel(s, v, p, x); }; };
    auto niets = [](tsetup&, tvariabele&, tpersoon&) {};
    const Row rows[] = {
        {"text 12.5 to number", soortText, soortNumber, tekst("12.5"), "12.50"},
        {"text with comma to number", soortText, soortNumber, tekst("1,5"), "1.50"},
        {"letters to number", soortText, soortNumber, tekst("abc"), "**"},
        {"text 2.5 to integer, half to even", soortText, soortInteger, tekst("2.5"), "2"},
        {"text 3.5 to integer, half to even", soortText, soortInteger, tekst("3.5"), "4"},
        {"empty text to integer", soortText, soortInteger, niets, "*"},
        {"text starting with * to label", soortText, soortLabel, tekst("*x"), "*"},
        {"text beyond int32 to integer", soortText, soortInteger, tekst("2147483647"), "*"},
        {"text at the lowest int32 to integer", soortText, soortInteger, tekst("-2147483647"), "-2147483647"},
        {"text below int32 to integer", soortText, soortInteger, tekst("-2147483648"), "*"},
        {"missing number to text", soortNumber, soortText, niets, ""},
        {"number to memo with its decimals", soortNumber, soortMemo, getal(3), "3.00"},
        {"number to integer", soortNumber, soortInteger, getal(-2.5L), "-2"},
        {"label code to integer", soortLabel, soortInteger, geheel(2), "2"},
        {"label to text gives the label", soortLabel, soortText, geheel(2), "No"},
        {"missing label to text", soortLabel, soortText, niets, ""},
        {"integer to label keeps the code", soortInteger, soortLabel, geheel(77), "77"},
        {"integer to number", soortInteger, soortNumber, geheel(-4), "-4.00"},
        {"members to text", soortMultiple, soortText,
         [](tsetup& s, tvariabele& v, tpersoon& p) {
             tset m;
             m.voegtoe(2);
             m.voegtoe(5);
             zetset(s, v, p, m);
         },
         nullptr},
        {"text to members is empty", soortText, soortMultiple, tekst("12"), ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        tsetup set;
        // Before and After flank V, so a new size for V moves the bytes of After; both neighbours
        // must keep their values.
        voegvariabeletoe(set, "Before", soortNumber);
        tvariabele& bron = voegvariabeletoe(set, "V", r.from);
        voegvariabeletoe(set, "After", soortText);
        tpersoon& p = set.nieuwpersoon();
        zetreeel(set, set.variabelen()[0], p, 8);
        zettekst(set, set.variabelen()[2], p, "kept");
        r.fill(set, bron, p);
        const QString bronTekst = toon(set, bron, p);

        // wijzigvariabele gets the old variable and an edited copy, whose ownership moves into the
        // call. Just the type differs here.
        auto nieuw = tvariabele::createcopy(bron);
        nieuw->soort = r.to;
        set.wijzigvariabele(&bron, std::move(nieuw), 0);

        // Variable and case are looked up again by index instead of through bron and p, which the
        // rebuild may have replaced.
        tvariabele& v = set.variabelen()[1];
        v.toonlabels = 0;
        ASSERT_EQ(set.personen().Count(), 1);
        const tpersoon& q = set.personen()[0];
        // The rebuilt case must refer to the list inside the set, not to one used during the
        // change.
        EXPECT_EQ(&q.lijst(), &set.variabelen());
        EXPECT_EQ(toon(set, v, q), r.expected ? QString(r.expected) : bronTekst);
        EXPECT_EQ(toon(set, set.variabelen()[0], q), "8.00");
        EXPECT_EQ(toon(set, set.variabelen()[2], q), "kept");
        // Spare byte, Number of 10 and text of 4 around the new slot: a change to Integer gives 1
        // + 10 + 4 + 4 = 19.
        EXPECT_EQ(set.variabelen().recordlengte, 1 + 10 + 4 + waardegrootte[soortindex(r.to)]);
    }
}

TEST(Case, SortingBothWaysWithSelectionAndMissingValues)
{
    // Marks a missing value in the rows. A Number stores it as it is; for an Integer it is swapped
    // for ontbrekendint, as 1e100 has no int32 form.
    constexpr long double M = 1e100L;
    struct Row {
        const char* name;
        std::int16_t soort;
        std::vector<long double> values;
        std::vector<int> selected;
        std::uint8_t ascending;
        std::vector<int> order; // the former indexes after the sort
    };
    // In the first row the selected cases 0, 1, 3 and 4 hold 3, missing, 2 and 1 and become 4, 3,
    // 0, 1; the unselected 2 and 5 follow with 1 and missing. Descending turns the valued part
    // round within its block, giving 0, 3, 4, and leaves the missing case behind it. When both
    // selected values are missing, as in a later row, the two cases do change places.
    const Row rows[] = {
        {"ascending: selected first, missing last in each block", soortNumber, {3, M, 1, 2, 1, M}, {1, 1, 0, 1, 1, 0},
         1, {4, 3, 0, 1, 2, 5}},
        {"ascending keeps the order of equal values", soortNumber, {2, 2, 1, 2}, {1, 1, 1, 1}, 1, {2, 0, 1, 3}},
        {"descending reverses each block, missing stay at the end", soortNumber, {3, M, 1, 2, 1, M},
         {1, 1, 0, 1, 1, 0}, 0, {0, 3, 4, 1, 2, 5}},
        {"descending with missing among unselected", soortNumber, {5, 1, M, 7, 2}, {0, 1, 0, 0, 1}, 0,
         {4, 1, 3, 0, 2}},
        {"descending with every case unselected", soortNumber, {1, 2, 3}, {0, 0, 0}, 0, {2, 1, 0}},
        {"descending with only the first unselected case valued", soortNumber, {5, M, M}, {0, 0, 0}, 0, {0, 1, 2}},
        {"descending with every selected value missing", soortNumber, {M, M, 4}, {1, 1, 0}, 0, {1, 0, 2}},
        {"integers with missing values", soortInteger, {7, M, -3, 7}, {1, 1, 1, 1}, 1, {2, 0, 3, 1}},
        {"integers descending", soortInteger, {7, M, -3, 8}, {1, 1, 1, 1}, 0, {3, 0, 2, 1}},
        {"one case descending", soortNumber, {M}, {0}, 0, {0}},
        {"no cases", soortNumber, {}, {}, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        tsetup set;
        tvariabele& v = voegvariabeletoe(set, "X", r.soort);
        tvariabele& id = voegvariabeletoe(set, "Id", soortInteger);
        for (std::size_t i = 0; i < r.values.size(); ++i) {
            tpersoon& p = set.nieuwpersoon();
            p.geselecteerd = static_cast<std::uint8_t>(r.selected[i]);
            if (r.soort == soortNumber)
                zetreeel(set, v, p, r.values[i]);
            else
                zetgeheel(set, v, p, r.values[i] == M ? ontbrekendint : static_cast<std::int32_t>(r.values[i]));
            // Id keeps the place before the sort, so the new order can be read back.
            zetgeheel(set, id, p, static_cast<std::int32_t>(i));
        }
        set.sorteer(v, r.ascending);
        std::vector<int> order;
        for (const tpersoon& p : set.personen())
            order.push_back(p.geheel(id));
        EXPECT_EQ(order, r.order);
    }
}

// The sort reads each value once; the comparison sort is the order it must give, ties, missing
// values, unselected cases and a NaN read from a file included.
TEST(Case, SortingManyCasesGivesTheComparisonOrder)
{
    struct Row {
        const char* name;
        std::int16_t soort;
        bool metnan;
    };
    const Row rows[] = {{"numbers", soortNumber, false}, {"labels", soortLabel, false},
                        {"numbers with a NaN", soortNumber, true}};
    for (const Row& r : rows) {
        for (std::uint8_t oplopend : {std::uint8_t(1), std::uint8_t(0)}) {
            SCOPED_TRACE(std::string(r.name) + (oplopend ? " ascending" : " descending"));
            tsetup sets[2];
            std::vector<int> orders[2];
            // Both sets are filled from a generator with the same seed and the same order of
            // draws, so they hold equal cases. The first is sorted by sorteer, the second by the
            // comparison sort.
            for (int s = 0; s < 2; ++s) {
                tsetup& set = sets[s];
                tvariabele& v = voegvariabeletoe(set, "X", r.soort);
                tvariabele& id = voegvariabeletoe(set, "Id", soortInteger);
                RandomGenerator g(17);
                for (int i = 0; i < 3000; ++i) {
                    tpersoon& p = set.nieuwpersoon();
                    // Forty outcomes over 3000 cases give many ties. Zero means missing; otherwise
                    // Numbers run from 0.25 to 9.75 in quarters and labels from 0 to 8.
                    const int w = static_cast<int>(g.below(40));
                    if (r.soort == soortNumber)
                        p.zetreeel(v, w == 0 ? ontbrekendreeel : (r.metnan && i == 1500 ? NAN : w / 4.0L));
                    else
                        p.zetgeheel(v, w == 0 ? ontbrekendint : w % 9);
                    // About one case in five ends up unselected, so both blocks are well filled.
                    p.geselecteerd = g.below(5) != 0;
                    zetgeheel(set, id, p, i);
                }
                if (s == 0) {
                    set.sorteer(v, oplopend);
                } else {
                    vergelijkendsorteren(set, v, oplopend);
                }
                for (const tpersoon& p : set.personen())
                    orders[s].push_back(p.geheel(id));
            }
            ASSERT_EQ(orders[0].size(), 3000u);
            EXPECT_EQ(orders[0], orders[1]);
        }
    }
}

TEST(Case, SortingTexts)
{
    struct Row {
        std::uint8_t ascending;
        std::vector<int> order;
    };
    // Cases without text first; byte-wise order puts capitals before small letters.
    const Row rows[] = {{1, {1, 3, 4, 2, 0}}, {0, {0, 2, 4, 3, 1}}};
    // The two orders are exact mirrors: the empty text moves from first to last, and the equal B
    // cases 3 and 4 swap. Missing numbers behave otherwise and stay behind the valued ones both
    // ways.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.ascending ? "ascending" : "descending");
        tsetup set;
        tvariabele& v = voegvariabeletoe(set, "Name", soortText);
        tvariabele& id = voegvariabeletoe(set, "Id", soortInteger);
        const char* namen[] = {"b", "", "a", "B", "B"};
        for (int i = 0; i < 5; ++i) {
            tpersoon& p = set.nieuwpersoon();
            zettekst(set, v, p, namen[i]);
            zetgeheel(set, id, p, i);
        }
        set.sorteer(v, r.ascending);
        std::vector<int> order;
        for (const tpersoon& p : set.personen())
            order.push_back(p.geheel(id));
        EXPECT_EQ(order, r.order);
    }
}
