/*
 * Checks descriptive statistics per variable and per split group, and the sums-of-products matrix,
 * against worked and reference figures. The tests fill a tsetup in memory with variables and
 * persons and call maakbesstats, which yields a list of tbesstat records, the sorted values and an
 * overall range. Most split tests assign class numbers by hand, while the last one lets the data
 * set make the groups. WithProfile supplies the settings on which the quartiles and one of the
 * standard deviations depend. For a crossed split, maaksplitsbesstats has to lay out the records
 * before berekenbesstat can fill them.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/datasetfixture.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/vars.h"
#include "maths/besstat.h"
#include "maths/mat.h"
#include "support/testsupport.h"
#include "maths/rekkans.h"

using namespace pm;
using pm::test::voegvariabeletoe;
using pm::test::zetreeel;

namespace {

// Marks a statistic that cannot be computed. It is an ordinary number, not a NaN, so tests may
// compare it with ==.
constexpr long double U = ongedefinieerd;

using test::WithProfile;

// A data set with one Number variable "x" holding the values in the order given.
struct Data {
    tsetup set;
    // Points at the variable that the constructor adds to set, and is null until then.
    tvariabele* x = nullptr;

    // An empty list is allowed and gives the variable without persons; a test can add them later.
    explicit Data(std::initializer_list<long double> waarden)
    {
        x = &voegvariabeletoe(set, "x", soortNumber);
        for (long double w : waarden)
            zetreeel(set, *x, set.nieuwpersoon(), w);
    }
};

// The one record of x without a split.
tbesstat beschrijf(Data& d)
{
    tbesstatlijst lijst;
    twaardenlijst gedeeld;
    long double lo = 0, hi = 0;
    // The null pointer asks for statistics without a split, so the list gets one record for the
    // one variable passed.
    maakbesstats(d.set, lijst, {d.x}, nullptr, lo, hi, gedeeld);
    // The list ends with this function, so the record is moved out. It takes its waardenlijst
    // along, which a caller still reads afterwards.
    tbesstat r = std::move(lijst[0]);
    return r;
}

void expectNear(long double actual, long double expected, long double tol, const char* what)
{
    // The marker has to match exactly. Other values are narrowed to double first, so a tolerance
    // of 1e-15 allows little more than the rounding of that step.
    if (expected == U)
        EXPECT_EQ(actual, U) << what;
    else
        EXPECT_NEAR(double(actual), double(expected), double(tol)) << what;
}

} // namespace

TEST(DescriptiveStatistics, OrderStatisticsModeAndShape)
{
    struct Case {
        const char* name;
        std::vector<long double> values;
        // Matters for odd counts. For 1 to 5 the lower half is 1, 2, 3 with the median included,
        // giving 2, and 1, 2 without it, giving 1.5.
        bool quartileWithMedian;
        long double q1, median, q3, mode, skewness, kurtosis;
    };
    // The mode is the value of the single longest run: 1, 1, 2, 2, 3 has two runs of two and so no
    // mode, while one lone value is its own mode. Two values get interpolated quartiles, 10 + 0.25
    // * 10 = 12.5. Skewness needs at least three values and kurtosis four, and both need spread.
    // The row of 0.1 guards that last rule, because rounding in the sums could otherwise pass for
    // a tiny spread.
    const Case cases[] = {
        {"odd count, median in both halves", {5, 1, 4, 2, 3}, true, 2, 3, 4, U, 0, -1.2L},
        {"odd count, median in neither half", {5, 1, 4, 2, 3}, false, 1.5L, 3, 4.5L, U, 0, -1.2L},
        {"even count, switch on", {4, 3, 2, 1}, true, 1.5L, 2.5L, 3.5L, U, 0, -1.2L},
        {"even count, switch off", {4, 3, 2, 1}, false, 1.5L, 2.5L, 3.5L, U, 0, -1.2L},
        {"two values interpolate", {20, 10}, true, 12.5L, 15, 17.5L, U, U, U},
        {"two equal values are a mode", {6, 6}, true, 6, 6, 6, 6, U, U},
        {"one value", {7}, true, 7, 7, 7, 7, U, U},
        {"two longest runs: no mode", {1, 1, 2, 2, 3}, true, 1, 2, 2, U, 0.5122408L, -0.6122449L},
        {"one longest run is the mode", {1, 1, 2, 2, 2}, true, 1, 2, 2, 2, -0.6085806L, -3.3333333L},
        // scipy skew/kurtosis with bias=False
        {"skewed to the right", {1, 2, 3, 4, 10}, true, 2, 3, 4, U, 1.6970563L, 3.152L},
        {"eight values", {3, 1, 4, 1, 5, 9, 2, 6}, true, 1.5L, 3.5L, 5.5L, 1, 0.8335031L, 0.2766058L},
        {"three values: no kurtosis", {1, 2, 6}, true, 1.5L, 2, 4, U, 1.4578630L, U},
        {"all equal: no shape", {2, 2, 2}, true, 2, 2, 2, 2, U, U},
        {"all equal with rounding in the sums", {0.1L, 0.1L, 0.1L, 0.1L}, true, 0.1L, 0.1L, 0.1L, 0.1L, U, U},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WithProfile p;
        // Set before beschrijf runs, because the quartiles are computed there and the switch has
        // no effect on a finished record.
        p.profile().zetschakelaar(sw::selbol_kwartned, c.quartileWithMedian);
        // An initializer list cannot be made from a vector, so the data set starts empty and the
        // loop fills it.
        Data d({});
        for (long double v : c.values)
            zetreeel(d.set, *d.x, d.set.nieuwpersoon(), v);
        const tbesstat r = beschrijf(d);
        EXPECT_EQ(r.aantal, static_cast<std::int32_t>(c.values.size()));
        expectNear(r.kwartiel1, c.q1, 1e-15L, "first quartile");
        expectNear(r.mediaan, c.median, 1e-15L, "median");
        expectNear(r.kwartiel3, c.q3, 1e-15L, "third quartile");
        expectNear(r.modus, c.mode, 1e-15L, "mode");
        // The tolerance is wider than for the quartiles because the reference figures have seven
        // decimals.
        expectNear(r.scheefheid, c.skewness, 5e-7L, "skewness");
        expectNear(r.kurtosis, c.kurtosis, 5e-7L, "kurtosis");
    }
}

TEST(DescriptiveStatistics, MomentsAndStandardDeviations)
{
    WithProfile p;
    // The sum is 40 and the sum of squares 232, so the squared deviations add up to 232 - 1600 / 8
    // = 32. Divided by 8 that gives a deviation of 2, divided by 7 it gives 2.138.
    Data d({2, 4, 4, 4, 5, 5, 7, 9});
    tbesstat r = beschrijf(d);
    // eerste and laatste are positions in the sorted list, both included, so eight values run from
    // 0 to 7.
    EXPECT_EQ(r.eerste, 0);
    EXPECT_EQ(r.laatste, 7);
    EXPECT_EQ(r.som, 40);
    EXPECT_EQ(r.kwadratensom, 232);
    EXPECT_EQ(r.gemiddelde, 5);
    EXPECT_EQ(r.minimum, 2);
    EXPECT_EQ(r.maximum, 9);
    EXPECT_EQ(r.sdpopulatie, 2);
    EXPECT_NEAR(double(r.sdsteekproef), 2.1380899, 1e-7);
    EXPECT_EQ(r.sdgetoond, r.sdsteekproef);
    EXPECT_EQ(r.sdprofiel, r.sdsteekproef);
    ASSERT_NE(r.waardenlijst, nullptr);
    EXPECT_EQ(r.waardenlijst->size(), 8u);

    // The switch moves sdprofiel to the population formula. A new record is needed to see it.
    p.profile().zetschakelaar(sw::selboL_sdn, true);
    r = beschrijf(d);
    EXPECT_EQ(r.sdprofiel, 2);
    EXPECT_EQ(r.sdgetoond, r.sdsteekproef) << "the shown deviation stays n - 1";

    // One value has no spread, so dividing by n gives 0, but dividing by n - 1 would divide by
    // zero and the result stays undefined.
    Data een({7});
    r = beschrijf(een);
    EXPECT_EQ(r.sdpopulatie, 0);
    EXPECT_EQ(r.sdsteekproef, U);
}

TEST(DescriptiveStatistics, OnlySelectedValidValuesCount)
{
    WithProfile p;
    tsetup set;
    tvariabele& x = voegvariabeletoe(set, "x", soortNumber);
    // x is used again after this second variable is added, so adding a variable must not move the
    // ones already there.
    tvariabele& i = voegvariabeletoe(set, "i", soortInteger);
    const long double xs[] = {3, ontbrekendreeel, 8, 1};
    const std::int32_t is[] = {ontbrekendint, 10, 20, 30};
    // Missing values drop out per variable, not per person: the first person counts for x and not
    // for i, the second the other way round.
    for (int k = 0; k < 4; ++k) {
        tpersoon& q = set.nieuwpersoon();
        zetreeel(set, x, q, xs[k]);
        pm::test::zetgeheel(set, i, q, is[k]);
    }
    // Leaves 3 and 1 for x, with median 2, and 10 and 30 for i.
    set.personen()[2].geselecteerd = 0; // 8 and 20

    tbesstatlijst lijst;
    twaardenlijst gedeeld;
    long double lo = 0, hi = 0;
    maakbesstats(set, lijst, {&x, &i}, nullptr, lo, hi, gedeeld);
    ASSERT_EQ(lijst.Count(), 2);
    EXPECT_EQ(lijst.naam(0), "x");
    EXPECT_EQ(lijst.naam(1), "i");
    EXPECT_EQ(lijst[0].aantal, 2);
    EXPECT_EQ(lijst[0].mediaan, 2);
    EXPECT_EQ(lijst[1].aantal, 2);
    EXPECT_EQ(lijst[1].minimum, 10);
    EXPECT_EQ(lijst[1].maximum, 30);
    EXPECT_EQ(lijst[1].variabele, &i);
    // The range spans all variables in the list: the minimum comes from x and the maximum from i.
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 30);
}

TEST(DescriptiveStatistics, VariableWithoutValues)
{
    WithProfile p;
    tsetup set;
    tvariabele& x = voegvariabeletoe(set, "x", soortNumber);
    tvariabele& leeg = voegvariabeletoe(set, "empty", soortNumber);
    // A set of answers has no single number, so this variable ends up with an empty record
    // although every person has a value for it.
    tvariabele& mr = voegvariabeletoe(set, "mr", soortMultiple);
    for (long double w : {4.0L, 6.0L}) {
        tpersoon& q = set.nieuwpersoon();
        zetreeel(set, x, q, w);
        zetreeel(set, leeg, q, ontbrekendreeel);
        tset leden;
        leden.voegtoe(1);
        pm::test::zetset(set, mr, q, leden);
    }

    tbesstatlijst lijst;
    twaardenlijst gedeeld;
    long double lo = 0, hi = 0;
    maakbesstats(set, lijst, {&x, &leeg, &mr}, nullptr, lo, hi, gedeeld);
    ASSERT_EQ(lijst.Count(), 3);
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(lijst[k].aantal, 0);
        // No position in the sorted list exists, which -1 shows; the statistics hold the undefined
        // marker and not 0.
        EXPECT_EQ(lijst[k].eerste, -1);
        EXPECT_EQ(lijst[k].gemiddelde, U);
        EXPECT_EQ(lijst[k].mediaan, U);
        EXPECT_EQ(lijst[k].sdsteekproef, U);
        EXPECT_EQ(lijst[k].minimum, U);
    }
    EXPECT_EQ(lo, 4) << "an empty record leaves the range of the others";
    EXPECT_EQ(hi, 6);
}

TEST(DescriptiveStatistics, ConfidenceIntervalOfTheMean)
{
    // The interval follows from the count, the mean and the sample deviation alone, so the record
    // can be filled by hand without a data set.
    tbesstat r;
    r.aantal = 10;
    r.gemiddelde = 5;
    r.sdsteekproef = 2;
    r.betrouwbaarheidsinterval(0.95L);
    // R: 5 -/+ qt(0.975, 9) * 2 / sqrt(10)
    EXPECT_NEAR(double(r.ondergrens), 5 - 1.4307143, 1e-6);
    EXPECT_NEAR(double(r.bovengrens), 5 + 1.4307143, 1e-6);

    // The same record is used again, and the new call replaces both limits.
    r.betrouwbaarheidsinterval(0.90L);
    EXPECT_NEAR(double(r.bovengrens - r.gemiddelde), 1.8331129 * 2 / std::sqrt(10.0), 1e-6);
    // Full certainty would need an infinitely wide interval, so a level of 1 is an error.
    EXPECT_THROW(r.betrouwbaarheidsinterval(1), MathError);

    // With one value there are no degrees of freedom, and with an undefined deviation there is no
    // width. In both cases the call returns quietly and leaves the limits as they were, which the
    // -7 makes visible.
    for (auto [n, s] : {std::pair{1, 2.0L}, std::pair{5, U}}) {
        tbesstat q;
        q.aantal = n;
        q.gemiddelde = 5;
        q.sdsteekproef = s;
        q.ondergrens = q.bovengrens = -7;
        q.betrouwbaarheidsinterval(0.95L);
        EXPECT_EQ(q.ondergrens, -7) << n;
        EXPECT_EQ(q.bovengrens, -7) << n;
    }
}

namespace {

// A data set split by a variable "g" into classes whose titles are given; a second split by
// "h" when titles2 is not empty. Class fields are set as the split would set them.
struct SplitData {
    tsetup set;
    tvariabele* x = nullptr;
    // Stays null when there is just one split.
    tvariabele* h = nullptr;

    SplitData(const QStringList& titels1, const QStringList& titels2)
    {
        x = &voegvariabeletoe(set, "x", soortNumber);
        set.gesplitst = 1;
        // The first split lives in the set as a bare list of titles, with no variable created for
        // it.
        set.indeling1 = std::make_unique<tindeling>();
        set.indeling1->titels = titels1;
        if (!titels2.isEmpty()) {
            h = &voegvariabeletoe(set, "h", soortInteger);
            h->indeling().titels = titels2;
            // The set gets a copy, so it does not share the classes held by the variable.
            set.indeling2 = tindeling::createcopy(h->indeling());
        }
    }
    // k1 and k2 are positions in the title lists, counted from 0, or ongedefinieerdint for a
    // person without a class.
    void voegtoe(long double w, std::int32_t k1, std::int32_t k2 = 0)
    {
        tpersoon& p = set.nieuwpersoon();
        zetreeel(set, *x, p, w);
        p.klasse1 = k1;
        p.klasse2 = k2;
    }
};

} // namespace

TEST(DescriptiveStatistics, OneRecordPerSplitGroup)
{
    WithProfile p;
    SplitData d({"Low", "Mid", "High"}, {});
    d.voegtoe(9, 2);
    d.voegtoe(1, 0);
    d.voegtoe(7, 2);
    d.voegtoe(3, 0);
    d.voegtoe(5, 0);
    d.voegtoe(100, ongedefinieerdint); // no class: in no group
    // Filled in by hand because the range of a split is taken from these two fields, not from the
    // values. The 100 lies outside them on purpose.
    d.x->reeelminimum = 1;
    d.x->reeelmaximum = 9;

    tbesstatlijst lijst;
    twaardenlijst gedeeld;
    long double lo = 0, hi = 0;
    // With a split the variable list is empty and the variable is passed on its own; the records
    // then stand for groups.
    maakbesstats(d.set, lijst, {}, d.x, lo, hi, gedeeld);
    ASSERT_EQ(lijst.Count(), 3);
    EXPECT_EQ(lijst.naam(0), "Low");
    EXPECT_EQ(lijst.naam(2), "High");
    // The groups share one list sorted by class and then value: 1, 3, 5, 7, 9. Low covers
    // positions 0 to 2 and High starts at 3; the records themselves hold no list.
    ASSERT_EQ(gedeeld.size(), 5u);
    EXPECT_EQ(lijst[0].waardenlijst, nullptr);

    EXPECT_EQ(lijst[0].eerste, 0);
    EXPECT_EQ(lijst[0].laatste, 2);
    EXPECT_EQ(lijst[0].mediaan, 3);
    EXPECT_EQ(lijst[0].gemiddelde, 3);
    EXPECT_EQ(lijst[1].eerste, -1) << "an empty group keeps its line";
    // With -1 and -2 a loop from eerste to laatste runs zero times, and laatste - eerste + 1 gives
    // 0.
    EXPECT_EQ(lijst[1].laatste, -2);
    EXPECT_EQ(lijst[1].aantal, 0);
    EXPECT_EQ(lijst[1].gemiddelde, U);
    EXPECT_EQ(lijst[2].eerste, 3);
    EXPECT_EQ(lijst[2].mediaan, 8);
    EXPECT_EQ(lijst[2].minimum, 7);
    EXPECT_EQ(lo, 1) << "the range of a split comes from the variable's summary";
    EXPECT_EQ(hi, 9);
}

TEST(DescriptiveStatistics, CrossedSplitGroupsFirstSplitOuter)
{
    WithProfile p;
    SplitData d({"Low", "High"}, {"A", "B", "C"});
    d.voegtoe(1, 0, 1);  // Low B
    d.voegtoe(2, 1, 0);  // High A
    d.voegtoe(3, 1, 0);  // High A
    d.voegtoe(4, 0, ongedefinieerdint);
    d.voegtoe(5, 1, 2);  // High C
    d.voegtoe(6, 0, 1);  // Low B

    tbesstatlijst lijst;
    // Makes a record for every pair of titles, used or not. The position is first class * 3 +
    // second class, so High A is 0 + 3 = 3.
    maaksplitsbesstats(d.set, lijst, *d.x);
    ASSERT_EQ(lijst.Count(), 6);
    const QStringList namen{"Low A", "Low B", "Low C", "High A", "High B", "High C"};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(lijst.naam(k), namen[k]);
        EXPECT_EQ(lijst[k].tweedevariabele, d.h);
        EXPECT_EQ(lijst[k].variabele, d.x);
        EXPECT_EQ(lijst[k].aantal, 0) << "not computed yet";
    }

    twaardenlijst gedeeld;
    // Needs the records from the call above; it looks up the values and fills the counts and
    // statistics in place.
    berekenbesstat(d.set, lijst, -1, *d.x, gedeeld);
    // Sorted by second class, then first class, then value.
    std::vector<long double> volgorde;
    for (const tsort& e : gedeeld)
        volgorde.push_back(e.waarde);
    // The order of the values differs from that of the records: A holds 2, 3, B holds 1, 6 and C
    // holds 5. The 4 has no second class and is left out.
    EXPECT_EQ(volgorde, (std::vector<long double>{2, 3, 1, 6, 5}));
    const std::int32_t aantallen[] = {0, 2, 0, 2, 0, 1};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(lijst[k].aantal, aantallen[k]) << namen[k].toStdString();
    EXPECT_EQ(lijst[1].gemiddelde, 3.5L);
    EXPECT_EQ(lijst[3].mediaan, 2.5L);
    EXPECT_EQ(lijst[5].som, 5);
}

TEST(DescriptiveStatistics, WithoutSplitEverySelectedCaseIsInClassZero)
{
    Data d({2, 1});
    // Leftover class numbers, which have to be overwritten: without a split an undefined class
    // must not exclude a person.
    d.set.personen()[0].klasse1 = 4;
    d.set.personen()[1].klasse1 = ongedefinieerdint;
    // Starts with a stale entry to show that the call clears the list.
    twaardenlijst lijst{tsort(99, 0, 0)};
    maakwaardenlijst(d.set, lijst, *d.x);
    ASSERT_EQ(lijst.size(), 2u) << "the list is replaced, not added to";
    EXPECT_EQ(lijst[0].waarde, 1);
    EXPECT_EQ(d.set.personen()[0].klasse1, 0);
    EXPECT_EQ(d.set.personen()[1].klasse1, 0);
}

TEST(SumsOfProducts, CompleteCasesOnly)
{
    tsetup set;
    tvariabele& x = voegvariabeletoe(set, "x", soortNumber);
    tvariabele& y = voegvariabeletoe(set, "y", soortInteger);
    struct Row {
        long double x;
        std::int32_t y;
        bool selected;
        bool complete;
    };
    // The complete rows give x = 1, 3, -1 and y = 2, 4, 6. Their squares add up to 11 and 56, and
    // the products to 2 + 12 - 6 = 8.
    const Row rows[] = {
        {1, 2, true, true},
        {ontbrekendreeel, 5, true, false},
        {3, 4, true, true},
        {9, 9, false, false},
        {2, ontbrekendint, true, false},
        {-1, 6, true, true},
    };
    for (const Row& r : rows) {
        tpersoon& p = set.nieuwpersoon();
        zetreeel(set, x, p, r.x);
        pm::test::zetgeheel(set, y, p, r.y);
        p.geselecteerd = r.selected;
        // Neither 0 nor 1, so the check at the end shows that the field is written for every
        // person, including the one not selected.
        p.compleet = 7;
    }
    tmatrix M(3); // larger than needed: only 0..2 is touched
    tvector S(3);
    M[3][3] = 5;
    // Old contents that would remain in the sums if the matrix were not cleared first.
    M[2][0] = 99;
    std::int32_t n = 0;
    pm::test::ScriptedDialogs dialogs;
    // The 3 is the smallest number of complete cases accepted, and exactly three are present.
    ASSERT_TRUE(maaksommenmatrix(set, M, S, {&x, &y}, 3, n));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(n, 3);
    // Row and column 0 stand for a constant 1, so they hold the count and the plain sums; the
    // variables follow from index 1 in the order passed.
    const long double expected[3][3] = {{3, 3, 12}, {3, 11, 8}, {12, 8, 56}};
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(M[a][b], expected[a][b]) << a << "," << b;
    EXPECT_EQ(S[0], 3);
    EXPECT_EQ(S[1], 3);
    EXPECT_EQ(S[2], 12);
    EXPECT_EQ(M[3][3], 0) << "the whole matrix is cleared";
    for (int k = 0; k < set.personen().Count(); ++k)
        EXPECT_EQ(set.personen()[k].compleet, rows[k].complete ? 1 : 0) << "case " << k;
}

TEST(SumsOfProducts, TooFewCasesWarnsButFillsAllTheSame)
{
    tsetup set;
    tvariabele& x = voegvariabeletoe(set, "x", soortNumber);
    tvariabele& t = voegvariabeletoe(set, "t", soortText);
    for (long double w : {2.0L, 5.0L}) {
        tpersoon& p = set.nieuwpersoon();
        zetreeel(set, x, p, w);
        pm::test::zettekst(set, t, p, "a");
    }
    tmatrix M(1);
    tvector S(1);
    // Starts at an impossible count, so the 2 below must have been written by the call.
    std::int32_t n = -1;
    pm::test::ScriptedDialogs dialogs;
    // Two cases are fewer than the three asked for. The result is false with one warning, but the
    // count and the sums are still valid: 4 + 25 = 29 and 2 + 5 = 7.
    EXPECT_FALSE(maaksommenmatrix(set, M, S, {&x}, 3, n));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.lastText(), "Not enough observations");
    EXPECT_EQ(dialogs.shown()[0].soort, mtWarning);
    EXPECT_EQ(dialogs.shown()[0].knoppen, mbOK);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(M[1][1], 29);
    EXPECT_EQ(S[1], 7);

    // A text variable has no number, so no case is complete.
    tmatrix M2(2);
    tvector S2(2);
    // Even a minimum of one case is not met here, because a person needs a number for every
    // variable in the list.
    EXPECT_FALSE(maaksommenmatrix(set, M2, S2, {&x, &t}, 1, n));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(M2[0][0], 0);
}

TEST(DescriptiveStatistics, GroupsOfASplitMadeByTheDataSet)
{
    WithProfile p;
    tsetup set;
    tvariabele& y = voegvariabeletoe(set, "y", soortNumber);
    tvariabele& g = voegvariabeletoe(set, "g", soortLabel); // labels Yes = 1, No = 2
    const std::pair<long double, std::int32_t> gevallen[] = {{4, 2}, {1, 1}, {8, 2}, {3, 1}, {5, ontbrekendint}, {6, 2}};
    for (auto [w, k] : gevallen) {
        tpersoon& q = set.nieuwpersoon();
        zetreeel(set, y, q, w);
        pm::test::zetgeheel(set, g, q, k);
    }
    // The order counts: the classes are made ready, copied into the set and the split switched on
    // before maakgroepen assigns persons to them.
    g.indeling().klaarmaken();
    set.indeling1 = tindeling::createcopy(g.indeling());
    set.gesplitst = 1;
    set.maakgroepen();
    // Refreshes the summary of y, from which a split takes its range.
    set.bijwerkenvariabele(y);

    tbesstatlijst lijst;
    twaardenlijst gedeeld;
    long double lo = 0, hi = 0;
    maakbesstats(set, lijst, {}, &y, lo, hi, gedeeld);
    ASSERT_EQ(lijst.Count(), 2);
    EXPECT_EQ(lijst.naam(0), "Yes");
    EXPECT_EQ(lijst.naam(1), "No");
    // Codes 1 and 2 become classes 0 and 1. Yes holds 1, 3 and No holds 4, 6, 8, which start at
    // position 2; the 5 has no label and joins no group.
    EXPECT_EQ(lijst[0].aantal, 2);
    EXPECT_EQ(lijst[0].mediaan, 2);
    EXPECT_EQ(lijst[1].aantal, 3);
    EXPECT_EQ(lijst[1].mediaan, 6);
    EXPECT_EQ(lijst[1].eerste, 2);
    EXPECT_EQ(lo, 1) << "the whole variable's range, the unsplit case included";
    EXPECT_EQ(hi, 8);
}
