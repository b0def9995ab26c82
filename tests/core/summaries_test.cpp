/*
 * Checks what a data set derives from its cases: the summary of a variable, the class a value
 * falls in, the numeric reading of a value, the list of variables to choose from, and the groups
 * of a split. Small sets are filled case by case; bijwerkenvariabele then computes a summary and
 * marks it valid, and klassenummer places a value in a class definition. maakgroepen and
 * maakgroepen2 give the cases their class and compute statistics per class. Summaries and group
 * statistics are cached behind valid flags, so a changed selection shows up after the flag has
 * been cleared.
 */
#include <gtest/gtest.h>

#include "core/summaries.h"
#include "core/telgeg.h"
#include "core/streamfields.h"
#include "datasetfixture.h"
#include "summaryfixture.h"

using namespace pm;
using namespace pm::test;

namespace {

// The class number of a value that belongs to no class.
constexpr std::int32_t geen = ongedefinieerdint;

// Makes a set from its codes. The check is an EXPECT because ASSERT returns without a value, which
// a function returning a tset cannot do.
tset leden(const QString& codes)
{
    tset s;
    EXPECT_TRUE(tekstnaarset(codes, s)) << codes.toStdString();
    return s;
}

// Joins the option codes in list order, so that one string comparison checks which options exist
// and where they stand.
QString optiecodes(const tvariabele& v)
{
    QString uit;
    for (const tmultipunt& o : v.indeling().opties)
        uit += o.code;
    return uit;
}

// One variable of the type, one case per value; the cases listed in `uit` are not selected.
struct EenVariabele {
    EenVariabele(std::int16_t soort, std::int16_t decimalen = 2) : v(voegvariabeletoe(set, "V", soort, decimalen)) {}
    // Returns the new case, so that a test can deselect it or store another value in it later.
    tpersoon& reeel(long double x)
    {
        tpersoon& p = set.nieuwpersoon();
        zetreeel(set, v, p, x);
        return p;
    }
    tpersoon& geheel(std::int32_t x)
    {
        tpersoon& p = set.nieuwpersoon();
        zetgeheel(set, v, p, x);
        return p;
    }
    tpersoon& leden(const QString& codes)
    {
        tpersoon& p = set.nieuwpersoon();
        // The :: is needed: inside the struct the member leden hides the function of the same
        // name.
        zetset(set, v, p, ::leden(codes));
        return p;
    }
    // Must stay declared before v. Members are built in order of declaration, and the initialiser
    // of v adds a variable to set.
    tsetup set;
    tvariabele& v;
};

} // namespace

TEST(VariableSummary, NumberRangeCountAndWholeNumbers)
{
    struct Row {
        const char* name;
        std::vector<long double> values;
        std::int16_t decimals;
        long double min, max;
        int count;
        bool whole;
    };
    // With one distinct value the range would have no width, so it grows by one unit of the last
    // decimal on both sides: 3.5 with two decimals gives 3.49 to 3.51, and 7 without decimals
    // gives 6 to 8. The reset range runs from 1e100 down to -1e100, reversed, so that the first
    // real value replaces both ends. Being whole also depends on size: -2147483646 still counts as
    // whole, -2147483647 does not.
    const std::vector<Row> rows = {
        {"one distinct value widens by one unit of the last decimal", {3.5L, 3.5L}, 2, 3.49L, 3.51L, 2, false},
        {"one whole value, no decimals", {7, 7}, 0, 6, 8, 2, true},
        {"all missing keeps the reset range", {ontbrekendreeel, ontbrekendreeel}, 2, 1e100L, -1e100L, 0, true},
        {"missing values skipped", {2, ontbrekendreeel, -4}, 2, -4, 2, 2, true},
        {"2147483648 is beyond the int32 range", {1, 2147483648.0L}, 0, 1, 2147483648.0L, 2, false},
        {"int32 extremes that stay whole", {2147483647.0L, -2147483646.0L}, 0, -2147483646.0L, 2147483647.0L, 2, true},
        {"-2147483647 is the missing integer's negative", {-2147483647.0L, 0}, 0, -2147483647.0L, 0, 2, false},
        {"a fraction", {1, 2.25L}, 2, 1, 2.25L, 2, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EenVariabele f(soortNumber, r.decimals);
        for (long double x : r.values)
            f.reeel(x);
        f.set.bijwerkenvariabele(f.v);
        EXPECT_EQ(f.v.samenvattinggeldig, 1);
        // The tolerance grows with the expected value: 1e-12 around 1, but 1e88 for the reset
        // bound of 1e100, where a fixed 1e-12 would be far below the precision of a double.
        EXPECT_NEAR(static_cast<double>(f.v.reeelminimum), static_cast<double>(r.min), 1e-12 * std::max(1.0, std::fabs(static_cast<double>(r.min))));
        EXPECT_NEAR(static_cast<double>(f.v.reeelmaximum), static_cast<double>(r.max), 1e-12 * std::max(1.0, std::fabs(static_cast<double>(r.max))));
        EXPECT_EQ(f.v.aantalgeldig, r.count);
        EXPECT_EQ(f.v.geheel != 0, r.whole);
    }
}

TEST(VariableSummary, OnlySelectedCasesAndIntegerTypes)
{
    for (std::int16_t soort : {std::int16_t(soortInteger), std::int16_t(soortLabel)}) {
        SCOPED_TRACE(soort);
        EenVariabele f(soort);
        f.geheel(5);
        f.geheel(ontbrekendint);
        f.geheel(-3);
        // Were this case counted, the maximum would be 100 and the count 3.
        f.geheel(100).geselecteerd = 0;
        f.set.bijwerkenvariabele(f.v);
        EXPECT_EQ(f.v.intminimum, -3);
        EXPECT_EQ(f.v.intmaximum, 5);
        EXPECT_EQ(f.v.aantalgeldig, 2);
    }
}

TEST(VariableSummary, CachedUntilCleared)
{
    EenVariabele f(soortNumber);
    tpersoon& p = f.reeel(1);
    f.reeel(2);
    f.set.bijwerkenvariabele(f.v);
    ASSERT_EQ(f.v.reeelmaximum, 2);

    // A selection change is not seen until the summary is cleared.
    p.geselecteerd = 0;
    // The summary is still marked valid, so this call returns without looking at the cases again.
    f.set.bijwerkenvariabele(f.v);
    EXPECT_EQ(f.v.aantalgeldig, 2);
    f.set.wisstatistiek();
    EXPECT_EQ(f.v.samenvattinggeldig, 0);
    f.set.bijwerkenvariabele(f.v);
    EXPECT_EQ(f.v.aantalgeldig, 1);

    // Storing a value clears it.
    zetreeel(f.set, f.v, p, 9);
    EXPECT_EQ(f.v.samenvattinggeldig, 0);
}

TEST(VariableSummary, TextIsNeverSummarised)
{
    EenVariabele f(soortText);
    tpersoon& p = f.set.nieuwpersoon();
    zettekst(f.set, f.v, p, "abc");
    // A value no summary would produce here; finding it again shows that the call left the fields
    // of a text variable alone.
    f.v.aantalgeldig = 42;
    f.set.bijwerkenvariabele(f.v);
    EXPECT_EQ(f.v.samenvattinggeldig, 0);
    EXPECT_EQ(f.v.aantalgeldig, 42);
}

// A variable of type 0 does get a valid summary, with count 0 and the reset range, unlike a text
// variable, which stays marked invalid.
TEST(VariableSummary, TypeNotChosenIsValidAndEmpty)
{
    EenVariabele f(0);
    f.set.nieuwpersoon();
    f.set.bijwerkenvariabele(f.v);
    EXPECT_EQ(f.v.samenvattinggeldig, 1);
    EXPECT_EQ(f.v.aantalgeldig, 0);
    EXPECT_EQ(f.v.reeelminimum, 1e100L);
}

TEST(VariableSummary, MultipleResponseUnionAndAnswerOptions)
{
    EenVariabele f(soortMultiple);
    // The refresh changes this list. Codes outside 0..z, such as the blank and '~', are dropped,
    // while ':' lies inside that range and stays although it stands for no member.
    tmultipuntlist& opties = f.v.indeling().opties;
    opties.voegtoe('1', "One");
    opties.voegtoe(' ', "blank code");
    opties.voegtoe('~', "no member code");
    opties.voegtoe(':', "inside 0..z");
    f.leden("17");
    f.leden("");
    const QChar lid31 = codealfabet[31];
    ASSERT_EQ(lid31.unicode(), 0xFF);
    f.leden(QString("1") + lid31);
    f.set.bijwerkenvariabele(f.v);

    EXPECT_EQ(f.v.aantalgeldig, 2) << "an empty set is no value";
    EXPECT_EQ(setnaartekst(f.v.ledenunie), QString("17") + lid31);
    // Options for members found in the cases but not yet listed are added at the end, with their
    // code as text. That is why 7 comes after ':' although its character code is lower.
    EXPECT_EQ(optiecodes(f.v), QString("1:7") + lid31);
    EXPECT_EQ(opties[0].tekst, "One") << "an option that exists keeps its text";
    EXPECT_EQ(opties[2].tekst, "7");

    // Member 31's option survives the next refresh too.
    f.set.wisstatistiek();
    f.set.bijwerkenvariabele(f.v);
    EXPECT_EQ(optiecodes(f.v), QString("1:7") + lid31);
}

TEST(ClassNumber, EqualClassesOfTen)
{
    EenVariabele f(soortNumber);
    f.reeel(0);
    f.reeel(20);
    tindeling& d = gelijkeklassen(f.set, f.v, 0, 10, 2);
    ASSERT_EQ(d.grenzen, (std::vector<long double>{0, 10, 20}));
    struct Row {
        const char* name;
        long double x;
        std::int32_t klasse;
    };
    // Two classes from 0 with width 10 are [0, 10) and [10, 20). A value less than 1e-15 below a
    // bound is taken as the bound: 9.9999999999999999 moves up to class 1, and 20 - 5e-16 counts
    // as 20 and falls outside.
    const Row rows[] = {
        {"lower bound belongs to the class", 0, 0},
        {"inner bound belongs to the next class", 10, 1},
        {"within 1e-15 below a bound counts as the bound", 9.9999999999999999L, 1},
        {"just below the bound", 9.99L, 0},
        {"inside the top class", 19.99L, 1},
        {"top bound", 20, geen},
        {"within 1e-15 below the top bound", 20 - 5e-16L, geen},
        {"below the first bound", -0.001L, geen},
        {"missing", ontbrekendreeel, geen},
    };
    for (const Row& r : rows) {
        tgegrecord w;
        w.reeelwaarde = r.x;
        EXPECT_EQ(klassenummer(w, d), r.klasse) << r.name;
    }
}

TEST(ClassNumber, IntegerAndLabelOwners)
{
    EenVariabele i(soortInteger);
    i.geheel(0);
    i.geheel(9);
    // The bounds are 0, 5 and 10, so 5 opens the second class. klassenummer gets no variable; the
    // definition decides which field of w is read.
    tindeling& d = gelijkeklassen(i.set, i.v, 0, 5, 2);
    tgegrecord w;
    w.intwaarde = 5;
    EXPECT_EQ(klassenummer(w, d), 1);
    w.intwaarde = ontbrekendint;
    EXPECT_EQ(klassenummer(w, d), geen);

    EenVariabele l(soortLabel); // labels 1 Yes, 2 No
    // For labels the class is the position in the list and not the value: 7 is the third label and
    // gives class 2, while 3 is no label and gives none.
    l.v.indeling().labels.voegtoe(7, "Maybe");
    struct Row {
        std::int32_t waarde, klasse;
    } rows[] = {{1, 0}, {2, 1}, {7, 2}, {3, geen}, {ontbrekendint, geen}};
    for (const Row& r : rows) {
        w.intwaarde = r.waarde;
        EXPECT_EQ(klassenummer(w, l.v.indeling()), r.klasse) << r.waarde;
    }
}

TEST(ClassNumber, DefinitionsOutsideTheModelGiveNone)
{
    EenVariabele f(soortNumber);
    tindeling& d = f.v.indeling();
    tgegrecord w;
    w.reeelwaarde = 0.5L;

    d.klassenaantal = 1;
    EXPECT_EQ(klassenummer(w, d), geen) << "no bounds made yet";

    // The bounds are valid and 0.5 lies between the first two, so the number of classes alone
    // causes the refusal. With 1000 the same bounds are accepted, and 999.5 reaches the last
    // class, 999.
    d.klassenaantal = 1001;
    d.grenzen.resize(1002);
    for (std::size_t k = 0; k < d.grenzen.size(); ++k)
        d.grenzen[k] = static_cast<long double>(k);
    EXPECT_EQ(klassenummer(w, d), geen) << "more than 1000 classes";
    d.klassenaantal = 1000;
    EXPECT_EQ(klassenummer(w, d), 0);
    w.reeelwaarde = 999.5L;
    EXPECT_EQ(klassenummer(w, d), 999);
}

TEST(NumericValue, ByType)
{
    tsetup set;
    tvariabele& n = voegvariabeletoe(set, "N", soortNumber);
    tvariabele& i = voegvariabeletoe(set, "I", soortInteger);
    tvariabele& l = voegvariabeletoe(set, "L", soortLabel);
    tvariabele& t = voegvariabeletoe(set, "T", soortText);
    tpersoon& a = set.nieuwpersoon();
    zetreeel(set, n, a, 2.5L);
    zetgeheel(set, i, a, -4);
    zetgeheel(set, l, a, 2);
    // Nothing is stored for this case, so its fields still hold the missing values.
    tpersoon& leeg = set.nieuwpersoon();
    struct Row {
        const char* name;
        const tvariabele& v;
        const tpersoon& p;
        bool ok;
        long double x;
    };
    const Row rows[] = {
        {"number", n, a, true, 2.5L},
        {"integer", i, a, true, -4},
        {"label", l, a, true, 2},
        {"missing number", n, leeg, false, 1e100L},
        {"missing integer", i, leeg, false, 2147483647.0L},
        {"missing label", l, leeg, false, 2147483647.0L},
        {"text leaves the value alone", t, a, false, -1},
    };
    for (const Row& r : rows) {
        // Set again for each row. A missing value makes geefgetal return false but still
        // overwrites x, while a text variable leaves the -1 standing.
        long double x = -1;
        EXPECT_EQ(set.geefgetal(r.v, r.p, x), r.ok) << r.name;
        EXPECT_EQ(x, r.x) << r.name;
    }
}

TEST(VariableChooserList, MaskAndMinimumCount)
{
    tsetup set;
    tvariabele& twee = voegvariabeletoe(set, "Two", soortNumber);
    voegvariabeletoe(set, "Text", soortText);
    tvariabele& een = voegvariabeletoe(set, "One", soortInteger);
    voegvariabeletoe(set, "Multi", soortMultiple);
    tvariabele& label = voegvariabeletoe(set, "Label", soortLabel);
    for (int k = 0; k < 3; ++k) {
        tpersoon& p = set.nieuwpersoon();
        // Two gets the values 0 and 1 and one missing, One gets a single value and Label gets
        // three. A minimum of 2 thus keeps Two and Label.
        zetreeel(set, twee, p, k < 2 ? k : ontbrekendreeel);
        zetgeheel(set, een, p, k == 0 ? 1 : ontbrekendint);
        zetgeheel(set, label, p, 1);
    }
    // An unselected case does not count towards the minimum.
    tpersoon& uit = set.nieuwpersoon();
    // If this case counted, One would reach two values and appear in the first list.
    zetgeheel(set, een, uit, 5);
    uit.geselecteerd = 0;

    tnaamlijst lijst;
    // Must be gone after vulvariabelen, which empties the list before filling it.
    lijst.AddObject("stale", nullptr);
    set.vulvariabelen(lijst, true, numeriekesoorten, 2);
    EXPECT_EQ(lijst.namen, QStringList({"Two", "Label"}));
    EXPECT_EQ(lijst.objecten, (std::vector<tvariabele*>{&twee, &label}));

    // With false the minimum of 2 is not applied, so One is listed with its single value. The mask
    // still keeps Text and Multi out.
    set.vulvariabelen(lijst, false, numeriekesoorten, 2);
    EXPECT_EQ(lijst.namen, QStringList({"Two", "One", "Label"}));
    set.vulvariabelen(lijst, false, soortMultiple | soortText, 0);
    EXPECT_EQ(lijst.namen, QStringList({"Text", "Multi"}));
}

namespace {

// A split by X into classes 0-10 and 10-20, and a second split by the labels of G (Yes, No).
struct Gesplitst {
    Gesplitst()
        : x(voegvariabeletoe(set, "X", soortNumber)), g(voegvariabeletoe(set, "G", soortLabel))
    {
        struct Geval {
            long double x;
            std::int32_t g;
            bool selected;
        };
        // By X the cases fall in classes 0, 0, 1, none, none, 0 and 0: one value is missing and 25
        // lies above the top bound. By G they fall in 0, 1, 0, 0, 1, none and 0.
        const Geval gevallen[] = {{2, 1, true},   {4, 2, true}, {12, 1, true}, {ontbrekendreeel, 1, true},
                                  {25, 2, true},  {6, ontbrekendint, true}, {8, 1, false}};
        for (const Geval& c : gevallen) {
            tpersoon& p = set.nieuwpersoon();
            zetreeel(set, x, p, c.x);
            zetgeheel(set, g, p, c.g);
            p.geselecteerd = c.selected ? 1 : 0;
        }
        // Makes the bounds in the definition of X first, so that the copy taken for the split
        // contains them.
        gelijkeklassen(set, x, 0, 10, 2);
        set.indeling1 = tindeling::createcopy(x.indeling());
        set.gesplitst = 1;
        set.klassen1 = 2;
        g.indeling().klaarmaken();
    }
    // Separate from the constructor, so that tests of the first split run without a second one.
    void tweede()
    {
        set.indeling2 = tindeling::createcopy(g.indeling());
        set.klassen2 = 2;
    }
    // Takes a pointer to member, so that one function reads klasse1 as well as klasse2, in the
    // order of the cases.
    std::vector<std::int32_t> klassen(std::int32_t tpersoon::*veld) const
    {
        std::vector<std::int32_t> uit;
        for (const tpersoon& p : set.personen())
            uit.push_back(p.*veld);
        return uit;
    }
    tsetup set;
    tvariabele& x;
    tvariabele& g;
};

} // namespace

TEST(Split, ClassNumbersAndStatisticsOfTheFirstSplit)
{
    Gesplitst f;
    f.set.maakgroepen();
    // Unselected cases get their class too; they only stay out of the statistics.
    EXPECT_EQ(f.klassen(&tpersoon::klasse1), (std::vector<std::int32_t>{0, 0, 1, geen, geen, 0, 0}));
    ASSERT_EQ(f.set.statistiek1.size(), 2u);
    // The low class holds 2, 4 and 6; the 8 has the same class but is not selected. The case with
    // a missing G counts, as this split looks at X alone.
    const tstatistic& laag = *f.set.statistiek1[0];
    EXPECT_EQ(laag.aantal, 3);
    EXPECT_DOUBLE_EQ(static_cast<double>(laag.gemiddelde), 4.0);
    // Population SD of 2, 4, 6.
    EXPECT_NEAR(static_cast<double>(laag.standaardafwijking), std::sqrt(8.0 / 3.0), 1e-15);
    const tstatistic& hoog = *f.set.statistiek1[1];
    // A single value gives a deviation of 0, not the undefined value that an empty class keeps.
    EXPECT_EQ(hoog.aantal, 1);
    EXPECT_EQ(hoog.gemiddelde, 12);
    EXPECT_EQ(hoog.standaardafwijking, 0);
    EXPECT_EQ(f.set.statistiekgeldig1, 1);

    // A selection change behind the valid flag is not seen.
    tpersoon& p = f.set.personen()[0];
    p.geselecteerd = 0;
    f.set.maakgroepen();
    EXPECT_EQ(f.set.statistiek1[0]->aantal, 3);
    // Clearing the flag makes maakgroepen count again: without the 2, the values 4 and 6 remain.
    f.set.statistiekgeldig1 = 0;
    f.set.maakgroepen();
    EXPECT_EQ(f.set.statistiek1[0]->aantal, 2);
}

TEST(Split, EmptyClassStaysUndefined)
{
    Gesplitst f;
    // Deselects the 12, the one value between 10 and 20. The class stays in the list, but mean and
    // deviation keep the undefined mark.
    for (tpersoon& p : f.set.personen())
        if (p.reeel(f.x) >= 10 && p.reeel(f.x) < 20)
            p.geselecteerd = 0;
    f.set.maakgroepen();
    const tstatistic& hoog = *f.set.statistiek1[1];
    EXPECT_EQ(hoog.aantal, 0);
    EXPECT_EQ(hoog.gemiddelde, ongedefinieerd);
    EXPECT_EQ(hoog.standaardafwijking, ongedefinieerd);
}

TEST(Split, SecondSplitUsesItsOwnFields)
{
    Gesplitst f;
    f.tweede();
    f.set.maakgroepen2();
    EXPECT_EQ(f.klassen(&tpersoon::klasse2), (std::vector<std::int32_t>{0, 1, 0, 0, 1, geen, 0}));
    EXPECT_EQ(f.set.statistiekgeldig1, 0);
    EXPECT_TRUE(f.set.statistiek1.empty());
    ASSERT_EQ(f.set.statistiek2.size(), 2u);
    // The statistics are those of the label values themselves.
    EXPECT_EQ(f.set.statistiek2[0]->aantal, 3);
    EXPECT_EQ(f.set.statistiek2[0]->gemiddelde, 1);
    EXPECT_EQ(f.set.statistiek2[1]->aantal, 2);
    EXPECT_EQ(f.set.statistiek2[1]->gemiddelde, 2);
}

TEST(Split, GroupNames)
{
    tsetup set;
    tvariabele& a = voegvariabeletoe(set, "A", soortNumber);
    tvariabele& b = voegvariabeletoe(set, "B", soortNumber);
    QString t;
    set.splitsnaam(1, t);
    EXPECT_EQ(t, "") << "no split";

    set.indeling1 = tindeling::createcopy(a.indeling());
    set.indeling1->titels = QStringList({"Low", "High"});
    set.gesplitst = 1;
    set.splitsnaam(2, t);
    EXPECT_EQ(t, "High");
    ttelgeg::celnaam(set, 0, t);
    EXPECT_EQ(t, "Low");

    b.indeling().titels = QStringList({"A", "B", "C"});
    set.indeling2 = tindeling::createcopy(b.indeling());
    struct Row {
        int i;
        const char* splitsnaam;
        const char* celnaam;
    };
    // splitsnaam counts from 1 with the first split fastest; celnaam from 0 as the groups do.
    const Row rows[] = {{0, "", "Low A"}, {1, "Low_A", "Low B"}, {2, "High_A", "Low C"},
                        {3, "Low_B", "High A"}, {6, "High_C", ""}};
    // Worked for i = 3: splitsnaam takes 3 - 1 = 2, and 2 % 2 = 0 and 2 / 2 = 1 give Low_B.
    // celnaam takes 3 / 3 = 1 and 3 % 3 = 0, which gives High A. Outside the six groups, 0 for
    // splitsnaam and 6 for celnaam, the name is emptied, although t still held an earlier one.
    for (const Row& r : rows) {
        set.splitsnaam(r.i, t);
        EXPECT_EQ(t, r.splitsnaam) << r.i;
        ttelgeg::celnaam(set, r.i, t);
        EXPECT_EQ(t, r.celnaam) << r.i;
    }
}
