/*
 * Checks what happens to a data set when its variables are added, replaced, retyped, reordered or
 * deleted, and when texts are turned into numbers or dates into day numbers. The fixtures fill a
 * small tsetup with variables and cases, a test applies one change, and the results are read back
 * through toon as the texts a user would see. Three things have to survive a change together: the
 * case values, the identity of the variable objects, and the division of the cases into groups.
 * Pointers such as the owner of a definition are compared by address, since equal contents would
 * not show a dangling or swapped object.
 */
#include <functional>
#include <gtest/gtest.h>

#include "datasetfixture.h"

using namespace pm;
using namespace pm::test;

namespace {

std::vector<std::string> namen(const tsetup& set)
{
    std::vector<std::string> uit;
    for (const tvariabele& v : set.variabelen())
        uit.push_back(v.naam.toStdString());
    return uit;
}

// Goes through toon, so the expected texts depend on the decimals, the labels and the
// missing-value signs of the variable as well as on the stored value.
std::vector<std::string> kolom(const tsetup& set, int i)
{
    std::vector<std::string> uit;
    for (const tpersoon& p : set.personen())
        uit.push_back(toon(set, set.variabelen()[i], p).toStdString());
    return uit;
}

using Regels = std::vector<std::string>;

// Three variables and two cases.
struct Drie {
    // The references a, b and c stay in use while further variables are added, which works only
    // because the list keeps each variable at a fixed address. The values 1 and 2, b1 and b2, 10
    // and 20 differ per column, so a column read from the wrong place is noticed.
    Drie()
    {
        tvariabele& a = voegvariabeletoe(set, "A", soortNumber, 0);
        tvariabele& b = voegvariabeletoe(set, "B", soortText);
        tvariabele& c = voegvariabeletoe(set, "C", soortInteger);
        for (int i = 1; i <= 2; ++i) {
            tpersoon& p = set.nieuwpersoon();
            zetreeel(set, a, p, i);
            zettekst(set, b, p, QString("b%1").arg(i));
            zetgeheel(set, c, p, 10 * i);
        }
    }
    tsetup set;
};

std::unique_ptr<tvariabele> nieuw(const QString& naam, std::int16_t soort)
{
    auto v = std::make_unique<tvariabele>();
    v->naam = naam;
    v->soort = soort;
    return v;
}

} // namespace

// The last argument of wijzigvariabele is the place after which the new variable goes: 0 puts it
// after the first, -1 before the first, and -2 or a number past the end puts it last. A null first
// argument means adding; otherwise that variable is replaced.
TEST(VariableOperations, AddingReplacingAndRemoving)
{
    struct Row {
        const char* name;
        std::function<void(tsetup&)> change;
        Regels names;
    };
    const Row rows[] = {
        {"added at the end", [](tsetup& s) { s.wijzigvariabele(nullptr, nieuw("N", soortNumber), -2); },
         {"A", "B", "C", "N"}},
        {"added after the first", [](tsetup& s) { s.wijzigvariabele(nullptr, nieuw("N", soortText), 0); },
         {"A", "N", "B", "C"}},
        {"added before the first", [](tsetup& s) { s.wijzigvariabele(nullptr, nieuw("N", soortLabel), -1); },
         {"N", "A", "B", "C"}},
        {"added past the end", [](tsetup& s) { s.wijzigvariabele(nullptr, nieuw("N", soortMemo), 99); },
         {"A", "B", "C", "N"}},
        {"replaced in its place",
         [](tsetup& s) {
             // createcopy sets origineel to the variable being replaced. The check on origineel
             // below makes sure that this link is cleared once the change is done.
             auto v = tvariabele::createcopy(s.variabelen()[0]);
             v->naam = "A2";
             s.wijzigvariabele(&s.variabelen()[0], std::move(v), 0);
         },
         {"A2", "B", "C"}},
        {"removed", [](tsetup& s) { s.verwijdervariabele(s.variabelen()[1]); }, {"A", "C"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Drie d;
        r.change(d.set);
        EXPECT_EQ(namen(d.set), r.names);
        ASSERT_EQ(d.set.personen().Count(), 2);
        for (int i = 0; i < d.set.variabelen().Count(); ++i) {
            const tvariabele& v = d.set.variabelen()[i];
            EXPECT_EQ(v.origineel, nullptr) << "no link to the freed list";
            const Regels k = kolom(d.set, i);
            if (v.naam == "A" || v.naam == "A2")
                EXPECT_EQ(k, Regels({"1", "2"}));
            else if (v.naam == "B")
                EXPECT_EQ(k, Regels({"b1", "b2"}));
            else if (v.naam == "C")
                EXPECT_EQ(k, Regels({"10", "20"}));
            else
                EXPECT_EQ(k[0], k[1]) << "a new variable starts missing";
        }
        // New cases start from this template, so it must follow the new list and record length
        // too; otherwise the next case added would have the old shape.
        const tpersoon& sjabloon = *d.set.personen().leegpersoon;
        EXPECT_EQ(&sjabloon.lijst(), &d.set.variabelen());
        EXPECT_EQ(sjabloon.recordlengte(), d.set.variabelen().recordlengte);
    }
}

TEST(VariableOperations, DefinitionChecks)
{
    struct Row {
        const char* name;
        std::function<void(tvariabele&)> make;
        bool ok;
        const char* message;
    };
    // Each factory returns a function that outlives the call, so it captures its arguments by
    // value.
    auto labels = [](std::vector<std::pair<std::int32_t, const char*>> l) {
        return [l](tvariabele& v) {
            v.naam = "Sex";
            v.soort = soortLabel;
            for (auto& [w, t] : l)
                v.indeling().labels.voegtoe(w, t);
        };
    };
    // Fills the integer and the real bounds from the same numbers, so one factory serves both
    // types. The cast cuts 4.5 to 4 for the integer side, which the Number row does not look at.
    auto grenzen = [](std::int16_t soort, long double onder, long double boven) {
        return [=](tvariabele& v) {
            v.naam = "X";
            v.soort = soort;
            v.ondergrensint = static_cast<std::int32_t>(onder);
            v.bovengrensint = static_cast<std::int32_t>(boven);
            v.ondergrensreeel = onder;
            v.bovengrensreeel = boven;
        };
    };
    // soort 1 selects unequal classes, given as one bound per line. Blank lines do not count: "0",
    // " " and "10" are two bounds and make a single class, while three bounds make the required
    // two.
    auto vrij = [](std::vector<const char*> regels) {
        return [regels](tvariabele& v) {
            v.naam = "Age";
            v.soort = soortInteger;
            v.indeling().soort = 1;
            for (const char* r : regels)
                v.indeling().vrij.Add(r);
        };
    };
    auto vast = [](std::int16_t soort, long double start, long double breedte) {
        return [=](tvariabele& v) {
            v.naam = "X";
            v.soort = soort;
            v.indeling().vast.start = start;
            v.indeling().vast.breedte = breedte;
        };
    };
    // Equal bounds pass for an Integer, where 5 to 5 still holds one value, but not for a Number.
    // The interval width is checked only when a start is given, so width 0 without a start passes.
    const Row rows[] = {
        {"label value twice", labels({{1, "yes"}, {2, "no"}, {1, "maybe"}}), false,
         "Label1with variable bij variabele Sex occurs more than once. Choose another name"},
        {"labels 1 and 2", labels({{2, "no"}, {1, "yes"}}), true, "untouched"},
        {"labels without value are no duplicates", labels({{1, "yes"}, {ongedefinieerdint, "a"}, {ongedefinieerdint, "b"}}),
         true, "untouched"},
        {"two bounds are one class", vrij({"0", " ", "10"}), false, "At least two classes needed for unequal classes Age"},
        {"three bounds", vrij({"0", "10", "20"}), true, "untouched"},
        {"integer bounds equal", grenzen(soortInteger, 5, 5), true, "untouched"},
        {"integer bounds reversed", grenzen(soortInteger, 6, 5), false,
         "VariableX Lower bound > =  upper bound for variable X"},
        {"number bounds equal", grenzen(soortNumber, 5, 5), false, "VariableX Lower bound > =  upper bound for variable X"},
        {"number bounds in order", grenzen(soortNumber, 4.5L, 5), true, "untouched"},
        {"equal classes of width 0", vast(soortNumber, 0, 0), false, "Interval > 0 "},
        {"integer classes of negative width", vast(soortInteger, 0, -1), false, "Interval > 0 "},
        {"width 0 without start", vast(soortNumber, ongedefinieerd, 0), true, "untouched"},
        {"text variables are not checked", grenzen(soortText, 6, 5), true, "untouched"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        tvariabele v;
        r.make(v);
        // On success the message must be left alone, which a preset text shows and an empty one
        // would not.
        QString melding = "untouched";
        EXPECT_EQ(controleervariabele(v, melding), r.ok);
        EXPECT_EQ(melding, r.message);
    }

    tvariabele v;
    // The check also tidies the definition it is given, so a caller that passes a variable gets
    // its labels back in another order and possibly fewer of them.
    labels({{2, "no"}, {ongedefinieerdint, "x"}, {1, "yes"}})(v);
    QString melding;
    ASSERT_TRUE(controleervariabele(v, melding));
    EXPECT_EQ(v.indeling().labels.geefall_tekst(), "1 yes  2 no  ") << "sorted, the label without value dropped";
}

TEST(VariableOperations, DatesToDayNumbers)
{
    // The day given as the start counts as day 1, not 0: 3 January 2020 gives 3, 31 December 2019
    // gives 0 and 1 January 2021 gives 367, as 2020 has 366 days.
    const std::int32_t nieuwjaar2020 = dagnummer(2020, 1, 1);
    EXPECT_EQ(nieuwjaar2020, 43831);
    struct Row {
        int format;
        const char* text;
        const char* number; // as the Number target shows it
    };
    // Formats 0 to 3 put the year last and 4 to 7 put it first; even numbers have the day before
    // the month, odd ones the month before the day. So "1-3-20" in format 1 is 3 January. A
    // two-digit year falls in the 2000s, even 70: 1 January 2070 is day 18264. Impossible dates
    // such as 31 February or month 13 give a missing value.
    const Row rows[] = {
        {0, "3-1-20", "3"},       {0, "1/1/20", "1"},       {0, "abc", "**"},        {0, "31-12-2019", "0"},
        {0, "31-2-20", "**"},     {0, "3-1", "**"},         {0, "", "**"},           {0, "1-1-2021", "367"},
        {1, "1-3-20", "3"},       {2, "3-1-2020", "3"},     {3, "1-3-2020", "3"},    {4, "20-3-1", "3"},
        {5, "20-1-3", "3"},       {6, "2020-3-1", "3"},     {7, "2020-1-3", "3"},    {7, "20200103", "3"},
        {7, "2020-13-1", "**"},   {0, " 3 - 1 - 20 ", "3"}, {0, "3-1-2x", "**"},     {0, "1-1-70", "18264"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.format) + " " + r.text);
        tsetup set;
        tvariabele& tekst = voegvariabeletoe(set, "Date", soortText);
        tvariabele& getal = voegvariabeletoe(set, "Day", soortNumber, 0);
        tvariabele& geheel = voegvariabeletoe(set, "DayI", soortInteger);
        tpersoon& p = set.nieuwpersoon();
        zettekst(set, tekst, p, r.text);
        // The conversion has to reach unselected cases as well.
        p.geselecteerd = 0;
        set.datumnaargetal(tekst, getal, r.format, nieuwjaar2020);
        set.datumnaargetal(tekst, geheel, r.format, nieuwjaar2020);
        EXPECT_EQ(toon(set, getal, p), r.number);
        // A missing value shows as two asterisks in a Number and as one in an Integer, hence the
        // translation.
        EXPECT_EQ(toon(set, geheel, p), QString(r.number) == "**" ? "*" : r.number);
        // The slash in "1/1/20" is accepted without changing the separator that the rest of the
        // program shares.
        EXPECT_EQ(datumscheidingsteken, QChar('-'));
    }
    tsetup set;
    tvariabele& tekst = voegvariabeletoe(set, "Date", soortText);
    // 7 is the highest format in the table. The set has no cases here, so the format must be
    // refused even when there is nothing to convert.
    EXPECT_THROW(set.datumnaargetal(tekst, tekst, 8, 0), RangeError);
}

namespace {

// Two divided Label variables G and H and a Number A; the data set is divided on G and then H.
struct Verdeeld {
    // The first four cases cover the combinations of G and H; the fifth has no value for H and so
    // belongs to no group as long as H divides. The classes must be in place before
    // vernieuwsplitsing, which works out the class and group of each case.
    Verdeeld()
    {
        tvariabele& g = voegvariabeletoe(set, "G", soortLabel);
        tvariabele& h = voegvariabeletoe(set, "H", soortLabel);
        tvariabele& a = voegvariabeletoe(set, "A", soortNumber, 1);
        const struct {
            std::int32_t g, h;
            long double a;
        } rijen[] = {{1, 1, 1.5L}, {1, 2, 2.5L}, {2, 1, 3.5L}, {2, 2, 4.5L}, {2, ontbrekendint, 5.5L}};
        for (const auto& r : rijen) {
            tpersoon& p = set.nieuwpersoon();
            zetgeheel(set, g, p, r.g);
            zetgeheel(set, h, p, r.h);
            zetreeel(set, a, p, r.a);
        }
        set.indeling1 = deling(g);
        set.indeling2 = deling(h);
        set.gesplitst = 1;
        set.vernieuwsplitsing();
    }
    // The variable is brought up to date first, because the division is a copy of its definition
    // at that moment. The owner is set by hand before klaarmaken, and the set keeps the copy while
    // the owner pointer only refers to the variable.
    std::unique_ptr<tindeling> deling(tvariabele& v)
    {
        set.bijwerkenvariabele(v);
        auto d = tindeling::createcopy(v.indeling());
        d->eigenaar = &v;
        d->klaarmaken();
        return d;
    }
    // Takes a pointer to a member, so one function can read klasse1, klasse2 or groep from all
    // cases.
    std::vector<std::int32_t> veld(std::int32_t tpersoon::*f) const
    {
        std::vector<std::int32_t> uit;
        for (const tpersoon& p : set.personen())
            uit.push_back(p.*f);
        return uit;
    }
    tsetup set;
};

using Getallen = std::vector<std::int32_t>;
constexpr std::int32_t geen = ongedefinieerdint;

} // namespace

TEST(VariableOperations, AVariableThatStaysKeepsItsObjectItsDefinitionAndItsDivision)
{
    struct Row {
        const char* name;
        std::function<void(tsetup&)> change;
        const char* naam; // G's name afterwards; none when G is gone
        Regels gwaarden;
    };
    const Row rows[] = {
        {"its type changes",
         [](tsetup& s) {
             auto v = tvariabele::createcopy(s.variabelen()[0]);
             v->soort = soortNumber;
             v->ndecimalen = 0;
             s.wijzigvariabele(&s.variabelen()[0], std::move(v), 0);
         },
         "G", {"1", "1", "2", "2", "2"}},
        {"it is renamed",
         [](tsetup& s) {
             auto v = tvariabele::createcopy(s.variabelen()[0]);
             v->naam = "Sex";
             s.wijzigvariabele(&s.variabelen()[0], std::move(v), 0);
         },
         "Sex", {"Yes", "Yes", "No", "No", "No"}},
        {"another is deleted", [](tsetup& s) { s.verwijdervariabele(s.variabelen()[2]); }, "G",
         {"Yes", "Yes", "No", "No", "No"}},
        {"the list is rebuilt in another order",
         [](tsetup& s) {
             auto lijst = tvarlist::createcopy(s.variabelen());
             // Takes A from the end and puts it in front, so G and H both move one place and
             // nothing may be found by its old position.
             lijst->Insert(0, lijst->Extract(2));
             s.herstructureer(std::move(lijst));
         },
         "G", {"Yes", "Yes", "No", "No", "No"}},
        {"it is deleted", [](tsetup& s) { s.verwijdervariabele(s.variabelen()[0]); }, nullptr, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Verdeeld d;
        tsetup& set = d.set;
        tvariabele* g = &set.variabelen()[0];
        tvariabele* h = &set.variabelen()[1];
        // References and addresses are taken before the change, to find out afterwards whether the
        // same objects are still there.
        const tverwijzing<tvariabele> verwijzing(g);
        const tverwijzing<tvariabele> andere(h);
        const tindeling* klassen = &g->indeling();
        r.change(set);
        EXPECT_EQ(andere.in(set.variabelen()), h) << "H stays the object it was";
        EXPECT_EQ(&h->indeling(), &set.variabelen()[set.variabelen().zoeknaam("H")].indeling());
        // For the row that deletes G only the reference is asked about it; g itself is not
        // followed there.
        if (r.naam) {
            ASSERT_EQ(verwijzing.in(set.variabelen()), g);
            EXPECT_EQ(g->naam, QString(r.naam));
            EXPECT_EQ(&g->indeling(), klassen);
            EXPECT_EQ(g->indeling().eigenaar, g);
            ASSERT_TRUE(set.indeling1 && set.indeling2);
            EXPECT_EQ(set.indeling1->eigenaar, g);
            EXPECT_EQ(set.indeling2->eigenaar, h);
            EXPECT_EQ(kolom(set, set.variabelen().zoeknaam(r.naam)), r.gwaarden);
            EXPECT_EQ(d.veld(&tpersoon::klasse1), Getallen({0, 0, 1, 1, 1}));
            EXPECT_EQ(d.veld(&tpersoon::klasse2), Getallen({0, 1, 0, 1, geen}));
            // The group is class of G times the 2 classes of H plus class of H: the fourth case
            // has 1 * 2 + 1 = 3. A missing class leaves the case without a group.
            EXPECT_EQ(d.veld(&tpersoon::groep), Getallen({0, 1, 2, 3, geen}));
            EXPECT_EQ(set.groepen, 4);
        } else {
            EXPECT_EQ(verwijzing.in(set.variabelen()), nullptr);
            ASSERT_TRUE(set.indeling1);
            EXPECT_EQ(set.indeling1->eigenaar, h) << "the second division becomes the first";
            EXPECT_EQ(set.indeling2, nullptr);
            EXPECT_EQ(set.gesplitst, 1);
            // With G gone the classes of H move to klasse1 and klasse2 becomes 0 for all cases, so
            // the number of groups falls from 4 to 2. The fifth case still has no group, because H
            // still divides.
            EXPECT_EQ(d.veld(&tpersoon::klasse1), Getallen({0, 1, 0, 1, geen}));
            EXPECT_EQ(d.veld(&tpersoon::klasse2), Getallen({0, 0, 0, 0, 0}));
            EXPECT_EQ(d.veld(&tpersoon::groep), Getallen({0, 1, 0, 1, geen}));
            EXPECT_EQ(set.klassen1, 2);
            EXPECT_EQ(set.klassen2, 1);
            EXPECT_EQ(set.groepen, 2);
        }
        const int a = set.variabelen().zoeknaam("A");
        // A is absent in the row that deletes it; in the other rows its values must not have
        // moved.
        if (a >= 0)
            EXPECT_EQ(kolom(set, a), Regels({"1.5", "2.5", "3.5", "4.5", "5.5"}));
    }
}

TEST(VariableOperations, DeletingBothDividedVariablesUndividesTheDataSet)
{
    Verdeeld d;
    d.set.verwijdervariabele(d.set.variabelen()[1]);
    EXPECT_EQ(d.set.indeling2, nullptr);
    ASSERT_TRUE(d.set.indeling1);
    EXPECT_EQ(d.set.groepen, 2);
    // The fifth case rejoins a group here: only its value for H was missing, and H no longer
    // divides.
    EXPECT_EQ(d.veld(&tpersoon::groep), Getallen({0, 0, 1, 1, 1}));
    d.set.verwijdervariabele(d.set.variabelen()[0]);
    EXPECT_EQ(d.set.indeling1, nullptr);
    EXPECT_EQ(d.set.gesplitst, 0);
    // A data set that is not divided has one group, not none, with every case in group 0.
    EXPECT_EQ(d.set.groepen, 1);
    EXPECT_EQ(d.veld(&tpersoon::groep), Getallen({0, 0, 0, 0, 0}));
    EXPECT_EQ(d.veld(&tpersoon::klasse1), Getallen({0, 0, 0, 0, 0}));
    EXPECT_EQ(d.veld(&tpersoon::klasse2), Getallen({0, 0, 0, 0, 0}));
}

TEST(VariableOperations, ATextConvertsToANumberOnlyWhereItReadsAsOne)
{
    tsetup set;
    tvariabele& v = voegvariabeletoe(set, "V", soortText);
    for (const char* t : {"2.5", "", "*7", "abc", "-3"})
        zettekst(set, v, set.nieuwpersoon(), QString::fromLatin1(t));
    for (std::int16_t soort : {soortNumber, soortInteger}) {
        SCOPED_TRACE(soort);
        // Each target type gets a new set filled from the untouched texts, as the conversion
        // replaces the variable it works on.
        tsetup kopie;
        tvariabele& w = voegvariabeletoe(kopie, "V", soortText);
        for (const tpersoon& p : set.personen())
            zettekst(kopie, w, kopie.nieuwpersoon(), p.tekst(v));
        auto nieuw = tvariabele::createcopy(w);
        nieuw->soort = soort;
        nieuw->ndecimalen = 1;
        kopie.wijzigvariabele(&w, std::move(nieuw), 0);
        // The text has to be a number as a whole, so "*7" becomes missing and not 7. An empty text
        // becomes missing too, not 0. With one decimal -3 shows as -3.0, and 2.5 ends up as 2 in
        // an Integer.
        EXPECT_EQ(kolom(kopie, 0), soort == soortNumber ? Regels({"2.5", "**", "**", "**", "-3.0"})
                                                         : Regels({"2", "*", "*", "*", "-3"}));
    }
}

TEST(VariableOperations, ATypeChangeKeepsEveryValueTheNewTypeCanHold)
{
    struct Row {
        const char* name;
        std::int16_t van;
        bool labels; // the source has value labels, shown
        std::int16_t naar;
        Regels uit;
    };
    // A Number takes the codes, even from a source that shows labels. A Text takes what was shown,
    // so 7, which has no label, stays "7" and a missing value becomes empty. Going to Integer, the
    // texts "one" and "two" appear because the labels come along and are still shown.
    const Row rows[] = {
        {"labelled Integer to Number", soortInteger, true, soortNumber, {"1", "2", "7", "**"}},
        {"Label to Number", soortLabel, true, soortNumber, {"1", "2", "7", "**"}},
        {"plain Integer to Number", soortInteger, false, soortNumber, {"1", "2", "7", "**"}},
        {"labelled Integer to Text shows the labels", soortInteger, true, soortText, {"one", "two", "7", ""}},
        {"Label to Integer keeps the codes", soortLabel, true, soortInteger, {"one", "two", "7", "*"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        tsetup set;
        tvariabele& v = voegvariabeletoe(set, "V", r.van, 0);
        // A new Label variable already has labels of its own, which would get in the way of the
        // ones under test.
        v.indeling().labels.Clear();
        if (r.labels) {
            v.indeling().labels.voegtoe(1, "one");
            v.indeling().labels.voegtoe(2, "two");
        }
        v.toonlabels = 1;
        for (std::int32_t x : {1, 2, 7, ontbrekendint})
            zetgeheel(set, v, set.nieuwpersoon(), x);
        auto kopie = tvariabele::createcopy(v);
        kopie->soort = r.naar;
        kopie->ndecimalen = 0;
        set.wijzigvariabele(&v, std::move(kopie), 0);
        EXPECT_EQ(kolom(set, 0), r.uit);
    }
}

// The new definition's classes land in the object the variable keeps, by either way in.
TEST(VariableOperations, AChangedClassDefinitionArrivesInTheDefinitionTheVariableKeeps)
{
    for (bool zelfdeindeling : {false, true}) {
        SCOPED_TRACE(zelfdeindeling);
        Verdeeld d;
        tvariabele* a = &d.set.variabelen()[2];
        const tindeling* klassen = &a->indeling();
        auto lijst = tvarlist::createcopy(d.set.variabelen());
        // Changes the definition in the copied list only. The variable in the set must take over
        // its contents while the address of its own definition stays the same, since other code
        // may hold a pointer to it.
        tindeling& nieuw = (*lijst)[2].indeling();
        nieuw.vast.start = 0;
        nieuw.vast.breedte = 2.5L;
        nieuw.vast.aantal = 3;
        if (zelfdeindeling)
            d.set.vervangvariabelen(std::move(lijst));
        else
            d.set.herstructureer(std::move(lijst));
        ASSERT_EQ(&d.set.variabelen()[2], a);
        EXPECT_EQ(&a->indeling(), klassen);
        EXPECT_EQ(a->indeling().eigenaar, a);
        EXPECT_EQ(a->indeling().vast.breedte, 2.5L);
        EXPECT_EQ(a->indeling().vast.aantal, 3);
    }
}

TEST(VariableOperations, ALongLabelTurnedToTextIsCutBeforeACharacterNeverInsideIt)
{
    tsetup set;
    tvariabele& l = voegvariabeletoe(set, "L", soortLabel);
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Leaves room for exactly one more QChar. The four UTF-8 bytes become a pair of two QChars, so
    // keeping one of them would leave half a character at the end.
    const QString voor(maxtekstlengte - 1, QChar('x'));
    l.indeling().labels.voegtoe(3, voor + emoji + QStringLiteral("rest"));
    // The counterpart with plain letters: y fills the last place and z is cut, so the text reaches
    // its full length when no pair is in the way.
    l.indeling().labels.voegtoe(4, voor + QStringLiteral("yz"));
    for (std::int32_t waarde : {3, 4})
        zetgeheel(set, l, set.nieuwpersoon(), waarde);
    auto v = tvariabele::createcopy(l);
    v->soort = soortText;
    set.wijzigvariabele(&set.variabelen()[0], std::move(v), 0);
    EXPECT_EQ(toon(set, set.variabelen()[0], set.personen()[0]), voor) << "the pair is dropped whole";
    EXPECT_EQ(toon(set, set.variabelen()[0], set.personen()[1]), voor + QChar('y'));
}
