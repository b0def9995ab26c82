// Many samples from a data set: the result's variables, the drawing without replacement, the
// statistics of each sample and whole seeded runs against the sampling distribution.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <vector>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "maths/besstat.h"
#include "platform/random.h"
#include "goedheid.h"
#include "sampling/veelsteekproeven.h"
#include "testsupport.h"

namespace pm {
namespace {

using test::voegvariabeletoe;

// Turns a list of statistics into a table of yes and no, so the order of the arguments is lost;
// results follow the order of the table.
tkentalkeuzes keuzes(std::initializer_list<int> aan)
{
    tkentalkeuzes k{};
    for (const int i : aan)
        k[static_cast<std::size_t>(i)] = true;
    return k;
}

tkentalkeuzes allekeuzes()
{
    tkentalkeuzes k{};
    k.fill(true);
    return k;
}

// Number variable "x" (2 decimals) with the given values, and Integer "y" = 2 x rounded.
struct Populatie {
    // The pointers x and y lead into this set and stay in use after later variables and cases are
    // added, so the code counts on a variable keeping its address.
    tsetup set;
    tvariabele* x = nullptr;
    tvariabele* y = nullptr;
    explicit Populatie(const std::vector<long double>& waarden)
    {
        x = &voegvariabeletoe(set, "x", soortNumber, 2);
        y = &voegvariabeletoe(set, "y", soortInteger, 0);
        for (const long double w : waarden) {
            tpersoon& p = set.nieuwpersoon();
            test::zetreeel(set, *x, p, w);
            // With the default rounding, nearbyint takes a half to the even neighbour: 1.25 gives
            // 2.5 and then 2. Tests that compute y themselves must round in the same way.
            test::zetgeheel(set, *y, p, static_cast<std::int32_t>(std::nearbyint(2 * w)));
        }
    }
};

// The case at place i holds i + 1, which lets a test work out means and sums from the places
// drawn.
std::vector<long double> eentot(int N)
{
    std::vector<long double> w(static_cast<std::size_t>(N));
    std::iota(w.begin(), w.end(), 1.0L);
    return w;
}

// Looks the column up by name, so a test does not depend on column order. It uses EXPECT because
// ASSERT works only in a function without a return value.
long double reeelwaarde(const tsetup& s, int rij, const QString& naam)
{
    const int k = s.variabelen().zoeknaam(naam);
    EXPECT_GE(k, 0) << naam.toStdString();
    return s.personen()[rij].reeel(s.variabelen()[k]);
}

std::int32_t geheelwaarde(const tsetup& s, int rij, const QString& naam)
{
    const int k = s.variabelen().zoeknaam(naam);
    EXPECT_GE(k, 0) << naam.toStdString();
    return s.personen()[rij].geheel(s.variabelen()[k]);
}

// Runs S samples of n cases one by one and hands over the finished result. If steekproeven is
// given, its entry r holds the places drawn for row r, so a test can recompute that row from the
// source values.
std::unique_ptr<tsetup> draai(tsetup& set, const std::vector<const tvariabele*>& vars, const tkentalkeuzes& k,
                              std::int32_t n, std::int32_t S, std::vector<std::vector<std::int32_t>>* steekproeven = nullptr)
{
    tveelsteekproeven run(set, vars, k, n, S);
    while (!run.stap(1)) {
        if (steekproeven)
            steekproeven->push_back(run.laatstesteekproef());
    }
    // The call that finishes the run returns true and ends the loop before its sample is stored,
    // so that last one is added here. With S = 3, two are stored in the loop and one after it.
    if (steekproeven)
        steekproeven->push_back(run.laatstesteekproef());
    return run.neemresultaat();
}

TEST(ManySamples, DefaultSampleSize)
{
    // Up to 100 cases the size is a third in whole numbers: 100 gives 33 and 2 gives 0. Above that
    // it is a tenth rounded to tens, with halves to the even ten: 450 gives 40, 350 gives 40 and
    // 250 gives 20.
    struct Geval {
        std::int32_t N, n;
    } gevallen[] = {{450, 40}, {1200, 120}, {90, 30}, {250, 20}, {350, 40}, {100, 33}, {101, 10}, {2, 0}};
    for (const Geval& g : gevallen)
        EXPECT_EQ(standaardsteekproefgrootte(g.N), g.n) << "N = " << g.N;
}

TEST(ManySamples, ResultVariablesOfANumberSource)
{
    Populatie p(eentot(20));
    const auto r = maakresultaatset(p.set, {p.x}, allekeuzes());
    struct Verwacht {
        const char* naam;
        // The decimals build on the 2 of the source. The mean gets three more and the median one
        // more, since halfway between two values can need an extra digit; a minimum or maximum is
        // a source value and needs none. A count is an Integer.
        std::int16_t soort, decimalen;
    } verwacht[] = {
        {"Mean_x", soortNumber, 5},          {"Median_x", soortNumber, 3},   {"Minimum_x", soortNumber, 2},
        {"Maximum_x", soortNumber, 2},       {"Q1_x", soortNumber, 2},       {"Q3_x", soortNumber, 3},
        {"IQR_x", soortNumber, 3},           {"SD sample_x", soortNumber, 5}, {"Variance sample_x", soortNumber, 5},
        {"Difference_x", soortNumber, 5},    {"Count_x", soortInteger, 0},   {"Sum_x", soortNumber, 2},
    };
    ASSERT_EQ(r->variabelen().Count(), 12);
    for (int i = 0; i < 12; ++i) {
        const tvariabele& v = r->variabelen()[i];
        EXPECT_EQ(v.naam.toStdString(), verwacht[i].naam);
        EXPECT_EQ(v.soort, verwacht[i].soort) << verwacht[i].naam;
        EXPECT_EQ(v.ndecimalen, verwacht[i].decimalen) << verwacht[i].naam;
    }
    EXPECT_EQ(r->personen().Count(), 0);
    ASSERT_TRUE(r->personen().leegpersoon);
    // The empty case must read as missing, not as 0.
    EXPECT_EQ(r->personen().leegpersoon->reeel(r->variabelen()[0]), ongedefinieerd);
}

TEST(ManySamples, IntegerSourceKeepsWholeMinimumMaximumAndSum)
{
    Populatie p({1.2L, 2.6L, 3.5L, 4.1L, 5.0L, 6.0L, 7.0L, 8.0L, 9.0L, 10.0L});
    // The mean is named last but becomes the first column, because the choices are a table. It is
    // a Number even for whole source values, as a mean need not be whole.
    const auto r = maakresultaatset(p.set, {p.y}, keuzes({kMinimum, kMaximum, kSom, kGemiddelde}));
    ASSERT_EQ(r->variabelen().Count(), 4);
    EXPECT_EQ(r->variabelen()[0].soort, soortNumber);  // Mean
    EXPECT_EQ(r->variabelen()[1].soort, soortInteger); // Minimum
    EXPECT_EQ(r->variabelen()[2].soort, soortInteger); // Maximum
    EXPECT_EQ(r->variabelen()[3].soort, soortInteger); // Sum

    // The whole population: the integers are 2, 5, 7, 8, 10, 12, ...
    programRandom().seed(3);
    // The sample size equals the number of cases, so the figures below hold for any seed.
    const auto uit = draai(p.set, {p.y}, keuzes({kMinimum, kMaximum, kSom}), 10, 1);
    EXPECT_EQ(geheelwaarde(*uit, 0, "Minimum_y"), 2);
    EXPECT_EQ(geheelwaarde(*uit, 0, "Maximum_y"), 20);
    EXPECT_EQ(geheelwaarde(*uit, 0, "Sum_y"), 2 + 5 + 7 + 8 + 10 + 12 + 14 + 16 + 18 + 20);
}

// Variable "x" split by two classes "boy" and "girl" (cases alternate), the first 12 boys
// valued 1..12 and the girls 101..112.
struct Gesplitst {
    tsetup set;
    tvariabele* x = nullptr;
    Gesplitst()
    {
        x = &voegvariabeletoe(set, "x", soortNumber, 1);
        set.gesplitst = 1;
        // The titles give the classes their order, and klasse1 of a case is a place in this list:
        // 0 for boy, 1 for girl.
        set.indeling1 = std::make_unique<tindeling>();
        set.indeling1->titels = QStringList{"boy", "girl"};
        for (int i = 0; i < 24; ++i) {
            tpersoon& p = set.nieuwpersoon();
            const int g = i % 2;
            // i / 2 is whole-number division, so cases 0 and 1 get 1 and 101, and cases 22 and 23
            // get 12 and 112.
            test::zetreeel(set, *x, p, (g ? 100 : 0) + i / 2 + 1);
            p.klasse1 = g;
        }
    }
};

TEST(ManySamples, SplitGivesEachGroupItsOwnBlockIncludingSum)
{
    Gesplitst d;
    const auto namen = [](const tsetup& s) {
        QStringList l;
        for (const tvariabele& v : s.variabelen())
            l << v.naam;
        return l;
    };
    const auto r = maakresultaatset(d.set, {d.x}, allekeuzes());
    // Two groups of twelve statistics. The columns run group by group, so the girls start at place
    // 12.
    ASSERT_EQ(r->variabelen().Count(), 24);
    EXPECT_EQ(namen(*r).first(), "boy_Mean_x");
    EXPECT_EQ(namen(*r)[11], "boy_Sum_x");
    EXPECT_EQ(namen(*r)[12], "girl_Mean_x");
    EXPECT_EQ(namen(*r).last(), "girl_Sum_x");

    programRandom().seed(11);
    const auto uit = draai(d.set, {d.x}, keuzes({kGemiddelde, kAantal, kSom}), 24, 1);
    // The whole population is drawn: the mean of 1 to 12 is 6.5 and their sum 78, and the girls
    // give 12 * 106.5 = 1278. A count of 24 would mean that the groups had been mixed.
    EXPECT_EQ(reeelwaarde(*uit, 0, "boy_Mean_x"), 6.5L);
    EXPECT_EQ(reeelwaarde(*uit, 0, "girl_Mean_x"), 106.5L);
    EXPECT_EQ(geheelwaarde(*uit, 0, "boy_Count_x"), 12);
    EXPECT_EQ(reeelwaarde(*uit, 0, "boy_Sum_x"), 78.0L) << "the sum of the group, not of the whole sample";
    EXPECT_EQ(reeelwaarde(*uit, 0, "girl_Sum_x"), 1278.0L);
}

TEST(ManySamples, BothDrawingBranchesGiveExactlyNDistinctCases)
{
    for (const std::int32_t N : {10, 11, 501}) {
        // Sizes just below and just above half of N fall on both sides of the choice between
        // picking cases and leaving them out; 1 and N are the extremes. For N = 11 these are 5, 6,
        // 1 and 11.
        for (const std::int32_t n : {N / 2, N / 2 + 1, 1, N}) {
            Populatie p(eentot(N));
            // Each pair of N and n has its own seed, such as 10005 for 10 and 5, so one
            // combination can be repeated without running the others.
            programRandom().seed(static_cast<std::uint64_t>(N * 1000 + n));
            trekeensteekproef(p.set, n);
            int gekozen = 0;
            for (const tpersoon& c : p.set.personen())
                gekozen += c.geselecteerd;
            EXPECT_EQ(gekozen, n) << "N = " << N << ", n = " << n;

            // One object draws three times, so marks left from an earlier draw would show up as a
            // wrong size or a repeated place.
            tsteekproeftrekker t(N);
            for (int herhaal = 0; herhaal < 3; ++herhaal) {
                const auto& s = t.trek(n);
                ASSERT_EQ(static_cast<std::int32_t>(s.size()), n);
                EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
                // A set drops duplicates, so equal sizes mean that no case was drawn twice.
                EXPECT_EQ(std::set<std::int32_t>(s.begin(), s.end()).size(), s.size());
                EXPECT_GE(s.front(), 0);
                EXPECT_LT(s.back(), N);
            }
        }
    }
}

// The statistics a sample must give, computed here from the drawn cases directly.
struct Directe {
    long double gemiddelde, sd, minimum, maximum, restgemiddelde;
    std::int32_t aantal;
};

// Marks the drawn places first, then splits the population into sample and rest in one pass. It
// needs at least two distinct places, because the spread divides by n - 1. With nothing left
// outside the sample, the mean of the rest is ongedefinieerd.
Directe direct(const std::vector<long double>& populatie, const std::vector<std::int32_t>& s)
{
    std::vector<bool> in(populatie.size());
    for (const std::int32_t i : s)
        in[static_cast<std::size_t>(i)] = true;
    long double som = 0, rest = 0;
    std::vector<long double> w;
    for (std::size_t i = 0; i < populatie.size(); ++i) {
        if (in[i]) {
            som += populatie[i];
            w.push_back(populatie[i]);
        } else {
            rest += populatie[i];
        }
    }
    const long double m = som / w.size();
    long double kw = 0;
    for (const long double x : w)
        kw += (x - m) * (x - m);
    const auto restaantal = static_cast<long double>(populatie.size() - w.size());
    return {m, std::sqrt(kw / (w.size() - 1)), *std::min_element(w.begin(), w.end()),
            *std::max_element(w.begin(), w.end()), restaantal > 0 ? rest / restaantal : ongedefinieerd,
            static_cast<std::int32_t>(w.size())};
}

TEST(ManySamples, SortedPathAgreesWithTheRunningSums)
{
    std::vector<long double> waarden;
    programRandom().seed(1);
    // Values from 0 to 100 in steps of a hundredth, matching the two decimals of x.
    for (int i = 0; i < 300; ++i)
        waarden.push_back(std::nearbyint(programRandom().uniform() * 10000) / 100);
    Populatie p(waarden);
    const auto zonder = keuzes({kGemiddelde, kSd, kMinimum, kMaximum, kAantal});
    auto met = zonder;
    met[kMediaan] = true;

    programRandom().seed(77);
    std::vector<std::vector<std::int32_t>> getrokken;
    const auto a = draai(p.set, {p.x}, zonder, 37, 20, &getrokken);
    // The same seed as for the first run, so both draw the same 20 samples and any difference
    // comes from the way of computing. It also means that getrokken describes the rows of both.
    programRandom().seed(77);
    const auto b = draai(p.set, {p.x}, met, 37, 20);
    ASSERT_EQ(a->personen().Count(), 20);
    ASSERT_EQ(b->personen().Count(), 20);
    for (int r = 0; r < 20; ++r) {
        // Exact equality is asked here: adding the median to the choice must not change another
        // column, not even in its last digit.
        for (const char* naam : {"Mean_x", "SD sample_x", "Minimum_x", "Maximum_x"})
            EXPECT_EQ(reeelwaarde(*a, r, naam), reeelwaarde(*b, r, naam)) << naam << " row " << r;
        EXPECT_EQ(geheelwaarde(*a, r, "Count_x"), 37);
        EXPECT_EQ(geheelwaarde(*b, r, "Count_x"), 37);
        const Directe d = direct(waarden, getrokken[static_cast<std::size_t>(r)]);
        // The direct figures add up in their own order, so mean and spread get a small tolerance.
        // The minimum and maximum are source values and must match exactly.
        EXPECT_NEAR(static_cast<double>(reeelwaarde(*a, r, "Mean_x")), static_cast<double>(d.gemiddelde), 1e-9);
        EXPECT_NEAR(static_cast<double>(reeelwaarde(*a, r, "SD sample_x")), static_cast<double>(d.sd), 1e-9);
        EXPECT_EQ(reeelwaarde(*a, r, "Minimum_x"), d.minimum);
        EXPECT_EQ(reeelwaarde(*a, r, "Maximum_x"), d.maximum);
    }
}

TEST(ManySamples, DifferenceOfTwoVariablesComesFromOneSample)
{
    std::vector<long double> waarden;
    // 61 is prime, so i * 37 modulo 61 gives 60 different values in a scattered order: 0.25,
    // 37.25, 13.25 and so on. Without ties the median belongs to a single case.
    for (int i = 0; i < 60; ++i)
        waarden.push_back((i * 37) % 61 + 0.25L);
    Populatie p(waarden);
    std::vector<long double> ywaarden;
    for (const long double w : waarden)
        ywaarden.push_back(std::nearbyint(2 * w));

    programRandom().seed(5);
    std::vector<std::vector<std::int32_t>> getrokken;
    const auto r = draai(p.set, {p.x, p.y}, keuzes({kMediaan, kVerschil}), 13, 8, &getrokken);
    for (int rij = 0; rij < 8; ++rij) {
        const auto& s = getrokken[static_cast<std::size_t>(rij)];
        const Directe dx = direct(waarden, s);
        const Directe dy = direct(ywaarden, s);
        // The difference is the mean of the 13 drawn cases less the mean of the 47 that stayed
        // behind, and both variables must use the same split.
        EXPECT_NEAR(static_cast<double>(reeelwaarde(*r, rij, "Difference_x")),
                    static_cast<double>(dx.gemiddelde - dx.restgemiddelde), 1e-12);
        EXPECT_NEAR(static_cast<double>(reeelwaarde(*r, rij, "Difference_y")),
                    static_cast<double>(dy.gemiddelde - dy.restgemiddelde), 1e-12);
        // The median of y is twice the median of x rounded, only when both come from one sample.
        std::vector<long double> sx;
        for (const std::int32_t i : s)
            sx.push_back(waarden[static_cast<std::size_t>(i)]);
        std::sort(sx.begin(), sx.end());
        // Of 13 sorted values the seventh is the middle one, at place 6. Rounding keeps the order,
        // so the case in the middle for x is in the middle for y too: 30.25 gives 60.5 and then
        // 60.
        EXPECT_EQ(reeelwaarde(*r, rij, "Median_x"), sx[6]);
        EXPECT_EQ(reeelwaarde(*r, rij, "Median_y"), std::nearbyint(2 * sx[6]));
    }
}

TEST(ManySamples, StatisticNotWrittenDoesNotShiftLaterColumns)
{
    // n = N: the rest of the population is empty, so Difference is missing; Count must stay in
    // its own column, not move into Difference's.
    Populatie p(eentot(30));
    programRandom().seed(2);
    const auto r = draai(p.set, {p.x, p.y}, keuzes({kVerschil, kAantal}), 30, 3);
    // Two statistics for each of two variables, so a shift in the block of x would also disturb
    // that of y.
    ASSERT_EQ(r->variabelen().Count(), 4);
    for (int rij = 0; rij < 3; ++rij) {
        EXPECT_EQ(reeelwaarde(*r, rij, "Difference_x"), ongedefinieerd);
        EXPECT_EQ(geheelwaarde(*r, rij, "Count_x"), 30);
        EXPECT_EQ(reeelwaarde(*r, rij, "Difference_y"), ongedefinieerd);
        EXPECT_EQ(geheelwaarde(*r, rij, "Count_y"), 30);
    }

    // A one-value sample: SD and Variance are missing (not 1e100 squared), Count after them is 1.
    programRandom().seed(2);
    // One value leaves n - 1 = 0 to divide by. Two columns in a row are skipped here, and Count
    // shows whether both were counted.
    const auto een = draai(p.set, {p.x}, keuzes({kSd, kVariantie, kAantal}), 1, 2);
    for (int rij = 0; rij < 2; ++rij) {
        EXPECT_EQ(reeelwaarde(*een, rij, "SD sample_x"), ongedefinieerd);
        EXPECT_EQ(reeelwaarde(*een, rij, "Variance sample_x"), ongedefinieerd);
        EXPECT_EQ(geheelwaarde(*een, rij, "Count_x"), 1);
    }
}

TEST(ManySamples, SampleWithoutValidValuesLeavesItsRowMissing)
{
    Populatie p(eentot(10));
    // Only the first case of x holds a value; y keeps all of its.
    for (int i = 1; i < 10; ++i)
        test::zetreeel(p.set, *p.x, p.set.personen()[i], ongedefinieerd);
    programRandom().seed(9);
    std::vector<std::vector<std::int32_t>> getrokken;
    const auto r = draai(p.set, {p.x, p.y}, keuzes({kGemiddelde, kAantal}), 3, 30, &getrokken);
    int zonder = 0;
    for (int rij = 0; rij < 30; ++rij) {
        const auto& s = getrokken[static_cast<std::size_t>(rij)];
        // Place 0 is the one case with a value for x. A sample of 3 from 10 misses it with chance
        // 0.7, so about 21 of the 30 rows take this branch.
        if (std::find(s.begin(), s.end(), 0) == s.end()) {
            ++zonder;
            EXPECT_EQ(reeelwaarde(*r, rij, "Mean_x"), ongedefinieerd);
            // The count is missing too, not 0: a variable without a valid value gets nothing
            // written in the row.
            EXPECT_EQ(geheelwaarde(*r, rij, "Count_x"), ongedefinieerdint);
        } else {
            EXPECT_EQ(reeelwaarde(*r, rij, "Mean_x"), 1.0L);
        }
        EXPECT_EQ(geheelwaarde(*r, rij, "Count_y"), 3);
    }
    // Makes sure that the branch for samples without a value was really tried.
    EXPECT_GT(zonder, 0);
}

TEST(ManySamples, NoStatisticCheckedGivesOneEmptyRowPerSample)
{
    Populatie p(eentot(40));
    // No seed is set, because the number of columns and rows does not depend on what is drawn. A
    // row is added for a sample even when there is nothing to write in it.
    const auto r = draai(p.set, {p.x}, tkentalkeuzes{}, 5, 7);
    EXPECT_EQ(r->variabelen().Count(), 0);
    EXPECT_EQ(r->personen().Count(), 7);
}

TEST(ManySamples, SampleMeansFollowTheSamplingDistribution)
{
    const int N = 500, n = 50, S = 2000;
    Populatie p(eentot(N));
    programRandom().seed(20261227);
    std::vector<std::vector<std::int32_t>> getrokken;
    const auto r = draai(p.set, {p.x}, keuzes({kGemiddelde}), n, S, &getrokken);
    ASSERT_EQ(r->personen().Count(), S);
    long double som = 0, kw = 0;
    for (int i = 0; i < S; ++i)
        som += reeelwaarde(*r, i, "Mean_x");
    const long double m = som / S;
    for (int i = 0; i < S; ++i)
        kw += (reeelwaarde(*r, i, "Mean_x") - m) * (reeelwaarde(*r, i, "Mean_x") - m);
    const double sd = std::sqrt(static_cast<double>(kw / (S - 1)));
    // sigma^2 of 1..500 is (N^2 - 1) / 12; the finite-population factor (N - n) / (N - 1).
    const double exact = std::sqrt((N * N - 1) / 12.0 / n * (N - n) / (N - 1.0));
    EXPECT_NEAR(exact, 19.384, 0.001);
    // The mean of 2000 sample means has a standard error of 19.384 / sqrt(2000) = 0.43, so 1.8 is
    // about four of them. The relative error of the spread is near 0.016, which makes 0.07 a
    // similar margin.
    EXPECT_NEAR(static_cast<double>(m), 250.5, 1.8);
    EXPECT_NEAR(sd / exact, 1.0, 0.07);

    // A case is expected in 2000 * 50 / 500 = 200 samples.
    std::vector<double> keer(N, 0), verwacht(N, double(S) * n / N);
    for (const auto& s : getrokken)
        for (const std::int32_t i : s)
            ++keer[static_cast<std::size_t>(i)];
    EXPECT_GT(test::chipwaarde(keer, verwacht), 0.001);
}

TEST(ManySamples, RunInSlicesEqualsTheWholeRun)
{
    Populatie p(eentot(200));
    programRandom().seed(4);
    tveelsteekproeven heel(p.set, {p.x}, allekeuzes(), 20, 50);
    heel.voeruit();
    // The first run is finished before the generator is seeded again. Both runs share it, so steps
    // taken in turn would mix their draws.
    programRandom().seed(4);
    tveelsteekproeven stukken(p.set, {p.x}, allekeuzes(), 20, 50);
    // Asking too early must also leave the run as it was, since it goes on below and still has to
    // match the whole run.
    EXPECT_EQ(stukken.neemresultaat(), nullptr) << "no result before the run is done";
    int stappen = 0;
    while (!stukken.stap(7))
        ++stappen;
    // Seven slices of 7 make 49 samples and return false. The eighth does the last one and returns
    // true, so it is not counted.
    EXPECT_EQ(stappen, 7);
    const auto a = heel.neemresultaat();
    const auto b = stukken.neemresultaat();
    ASSERT_EQ(a->personen().Count(), 50);
    ASSERT_EQ(b->personen().Count(), 50);
    // Compares the raw records byte by byte, so missing values and columns not named here have to
    // agree as well.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(std::vector<std::uint8_t>(a->personen()[i].record()), std::vector<std::uint8_t>(b->personen()[i].record()));
}

TEST(ManySamples, UnselectedCasesStayOutOfThePopulationAndComeBackInPlace)
{
    Populatie p(eentot(7));
    p.set.personen()[1].geselecteerd = 0;
    p.set.personen()[4].geselecteerd = 0;
    p.set.personen()[6].geselecteerd = 0;
    // The flags were set directly on the cases, so the count of unselected cases is brought in
    // line by hand.
    p.set.nietgeselecteerd = 3;
    const auto waarden = [&p] {
        std::vector<long double> w;
        for (const tpersoon& c : p.set.personen())
            w.push_back(c.reeel(*p.x));
        return w;
    };
    {
        // The guard takes the unselected cases out of the set and puts them back when its block
        // ends, so the checks on the restored set must come after the closing brace.
        const tnietgeselecteerdenapart apart(p.set);
        EXPECT_EQ(apart.aantalapart(), 3);
        EXPECT_EQ(waarden(), (std::vector<long double>{1, 3, 4, 6}));
        programRandom().seed(8);
        const auto r = draai(p.set, {p.x}, keuzes({kSom}), 4, 1);
        // The values left are 1, 3, 4 and 6, with sum 14; a run over the full set could draw 2, 5
        // or 7 as well.
        EXPECT_EQ(reeelwaarde(*r, 0, "Sum_x"), 14.0L) << "the population is the selected cases";
        // A run leaves its own marks; the guard selects the cases that stayed.
        trekeensteekproef(p.set, 1);
    }
    EXPECT_EQ(waarden(), (std::vector<long double>{1, 2, 3, 4, 5, 6, 7}));
    std::vector<int> vlaggen;
    for (const tpersoon& c : p.set.personen())
        vlaggen.push_back(c.geselecteerd);
    // The draw of one case left three of the four without a mark. They come back selected, and the
    // three set apart come back unselected at places 1, 4 and 6.
    EXPECT_EQ(vlaggen, (std::vector<int>{1, 0, 1, 1, 0, 1, 0}));
    EXPECT_EQ(p.set.nietgeselecteerd, 3);
}

} // namespace
} // namespace pm
