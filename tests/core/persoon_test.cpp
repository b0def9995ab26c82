#include <functional>
#include <gtest/gtest.h>

#include "core/streamfields.h"
#include "datasetfixture.h"
#include "platform/extended80.h"
#include "recordbytes.h"

using namespace pm;
using namespace pm::test;

namespace {

// One variable of every type, in the order whose positions the variable list fixes.
struct AlleSoorten {
    AlleSoorten()
        : getal(voegvariabeletoe(set, "Length", soortNumber, 1)), label(voegvariabeletoe(set, "Smoker", soortLabel)),
          tekst(voegvariabeletoe(set, "Name", soortText)), meer(voegvariabeletoe(set, "Sports", soortMultiple)),
          geheel(voegvariabeletoe(set, "Age", soortInteger)), memo(voegvariabeletoe(set, "Note", soortMemo))
    {
    }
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
    const QByteArray rest(reinterpret_cast<const char*>(r.data()) + 10, 25);
    // Label 2, text handle (not in the file), members 1 and 33, Integer -7, memo without text, spare byte.
    EXPECT_EQ(rest.left(4).toHex(), "02000000");
    EXPECT_EQ(rest.mid(8, 8).toHex(), "0200000002000000");
    EXPECT_EQ(rest.mid(16, 4).toHex(), "f9ffffff");
    EXPECT_EQ(rest.mid(20, 5).toHex(), "0000000000");

    const QByteArray f = written([&](BinaryStream& st) { p.store(st); });
    EXPECT_EQ(f.mid(14, 4).toHex(), "00000000") << "a text slot is written as zeros";
    EXPECT_EQ(f.mid(35).toHex(), Bytes().i32(4).chars("Ann").u8(0).i32(0).bytes().toHex());

    EXPECT_EQ(toon(a.set, a.getal, p), "12.5");
    EXPECT_EQ(toon(a.set, a.label, p), "No");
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

    auto kopie = tpersoon::createcopy(p);
    EXPECT_EQ(kopie->geselecteerd, 0);
    zettekst(a.set, a.tekst, p, "second");
    a.set.personen().Clear();
    EXPECT_EQ(kopie->tekst(a.tekst), "first");
    zettekst(a.set, a.tekst, *kopie, "");
    EXPECT_EQ(kopie->tekst(a.tekst), "");
    EXPECT_EQ(kopie->tekst(a.memo).size(), 255);
}

TEST(Case, RebuildConvertsThroughTheShownText)
{
    struct Row {
        const char* name;
        std::int16_t from;
        std::int16_t to;
        std::function<void(tsetup&, tvariabele&, tpersoon&)> fill;
        const char* expected; // the new variable's value as shown, labels off
    };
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
        voegvariabeletoe(set, "Before", soortNumber);
        tvariabele& bron = voegvariabeletoe(set, "V", r.from);
        voegvariabeletoe(set, "After", soortText);
        tpersoon& p = set.nieuwpersoon();
        zetreeel(set, set.variabelen()[0], p, 8);
        zettekst(set, set.variabelen()[2], p, "kept");
        r.fill(set, bron, p);
        const QString bronTekst = toon(set, bron, p);

        auto nieuw = tvariabele::createcopy(bron);
        nieuw->soort = r.to;
        set.wijzigvariabele(&bron, std::move(nieuw), 0);

        tvariabele& v = set.variabelen()[1];
        v.toonlabels = 0;
        ASSERT_EQ(set.personen().Count(), 1);
        const tpersoon& q = set.personen()[0];
        EXPECT_EQ(&q.lijst(), &set.variabelen());
        EXPECT_EQ(toon(set, v, q), r.expected ? QString(r.expected) : bronTekst);
        EXPECT_EQ(toon(set, set.variabelen()[0], q), "8.00");
        EXPECT_EQ(toon(set, set.variabelen()[2], q), "kept");
        EXPECT_EQ(set.variabelen().recordlengte, 1 + 10 + 4 + waardegrootte[soortindex(r.to)]);
    }
}

TEST(Case, SortingBothWaysWithSelectionAndMissingValues)
{
    constexpr long double M = 1e100L;
    struct Row {
        const char* name;
        std::int16_t soort;
        std::vector<long double> values;
        std::vector<int> selected;
        std::uint8_t ascending;
        std::vector<int> order; // the former indexes after the sort
    };
    const Row rows[] = {
        {"ascending: selected first, missing last in each block", soortNumber, {3, M, 1, 2, 1, M}, {1, 1, 0, 1, 1, 0},
         1, {4, 3, 0, 1, 2, 5}},
        {"ascending keeps the order of equal values", soortNumber, {2, 2, 1, 2}, {1, 1, 1, 1}, 1, {2, 0, 1, 3}},
        {"descending reverses each block, missing stay at the end", soortNumber, {3, M, 1, 2, 1, M},
         {1, 1, 0, 1, 1, 0}, 0, {0, 3, 4, 1, 2, 5}},
        {"descending with missing among unselected", soortNumber, {5, 1, M, 7, 2}, {0, 1, 0, 0, 1}, 0,
         {4, 1, 3, 0, 2}},
        {"descending with every case unselected", soortNumber, {1, 2, 3}, {0, 0, 0}, 0, {2, 1, 0}},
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
            zetgeheel(set, id, p, static_cast<std::int32_t>(i));
        }
        set.sorteer(v, r.ascending);
        std::vector<int> order;
        for (const tpersoon& p : set.personen())
            order.push_back(p.geheel(id));
        EXPECT_EQ(order, r.order);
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
