/*
 * Checks how cases are counted into classes and groups. Population supplies a data set whose cases
 * carry a group and a work value; vul summarises one run of a case list into counts, quartiles and
 * extremes, and telpopulatie collects and orders the cases and fills the records of the groups.
 * The lists hold pointers to cases the data set owns, so a Population has to outlive the lists
 * taken from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "core/datasetfixture.h"
#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/telgeg.h"
#include "platform/random.h"

using namespace pm;

namespace {

// Expected where a result does not exist, as for the quartiles of an empty run.
constexpr long double U = ongedefinieerd;

// Cases of a data set without variables, each with a group and a work value.
struct Population {
    tsetup set;
    tindeling klassen;

    Population(long double start, long double breedte)
    {
        pm::test::voegvariabeletoe(set, "x", soortNumber);
        klassen.vast.start = start;
        klassen.vast.breedte = breedte;
    }
    // Returns the case in the set itself, so that a caller can still change it, as
    // GroupsFromOnePass does to deselect one.
    tpersoon& voegtoe(std::int32_t groep, long double w)
    {
        tpersoon& p = set.nieuwpersoon();
        p.groep = groep;
        p.zetwerkwaarde1(w);
        return p;
    }
    tgevallenlijst lijst()
    {
        tgevallenlijst l;
        for (tpersoon& p : set.personen())
            l.push_back(&p);
        return l;
    }
};

std::vector<std::unique_ptr<ttelgeg>> records(int aantal, int klassen)
{
    std::vector<std::unique_ptr<ttelgeg>> r;
    for (int k = 0; k < aantal; ++k)
        r.push_back(std::make_unique<ttelgeg>(klassen));
    return r;
}

} // namespace

TEST(PopulationCounts, ClassOfAValue)
{
    struct Case {
        const char* name;
        long double value;
        int klasse; // -1: in no class
    };
    // Classes include their lower bound but not their upper one: 20 classes of 0.1 end at 2.0,
    // which is in none, while 1.95 / 0.1 = 19.5 gives class 19. For -0.05 the quotient is -0.5,
    // which plain truncation would put in class 0.
    const Case cases[] = {
        {"a hair below a bound in extended arithmetic", 1.3L, 13},
        {"the start", 0, 0},
        {"just below the start", -0.05L, -1},
        {"the top of the last class", 2.0L, -1},
        {"inside the last class", 1.95L, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Population pop(0, 0.1L);
        pop.voegtoe(0, c.value);
        ttelgeg r(20);
        std::int32_t grootste = 0;
        // Both positions are inclusive, so 0, 0 is a run of one case.
        r.vul(pop.lijst(), 0, 0, pop.klassen, grootste);
        for (int k = 0; k < 20; ++k)
            EXPECT_EQ(r.tellingen[static_cast<std::size_t>(k)], k == c.klasse ? 1 : 0) << "class " << k;
        EXPECT_EQ(grootste, c.klasse >= 0 ? 1 : 0);
    }
}

TEST(PopulationCounts, QuartilesOfARun)
{
    struct Case {
        const char* name;
        std::vector<long double> values;
        bool withMedian;
        long double min, q1, median, q3, max;
    };
    // For 1 to 5 the median 3 either belongs to both halves, 1 2 3 and 3 4 5, with quartiles 2 and
    // 4, or to neither, 1 2 and 4 5, with quartiles 1.5 and 4.5. The withMedian setting makes that
    // choice.
    const Case cases[] = {
        {"empty run", {}, true, U, U, U, U, U},
        {"one value", {4}, true, 4, 4, 4, 4, 4},
        {"two values: the values themselves", {3, 5}, true, 3, 3, 4, 5, 5},
        {"odd count with the median", {1, 2, 3, 4, 5}, true, 1, 2, 3, 4, 5},
        {"odd count without the median", {1, 2, 3, 4, 5}, false, 1, 1.5L, 3, 4.5L, 5},
        {"even count", {1, 2, 3, 4}, false, 1, 1.5L, 2.5L, 3.5L, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto saved = instelling;
        // A fresh settings object serves this one call; the saved one is put back before the
        // checks.
        instelling = tinstelobject::create();
        instelling->zetschakelaar(sw::selbol_kwartned, c.withMedian);
        Population pop(0, 1);
        pop.voegtoe(0, -100); // outside the run
        for (long double v : c.values)
            pop.voegtoe(0, v);
        ttelgeg r(10);
        std::int32_t grootste = 7;
        const auto n = static_cast<std::int32_t>(c.values.size());
        // The run starts after the -100 at position 0. With no values it goes from 1 to 0 and is
        // empty.
        r.vul(pop.lijst(), 1, n, pop.klassen, grootste);
        instelling = saved;
        EXPECT_EQ(r.aantal, n);
        EXPECT_EQ(r.eerste, 1);
        EXPECT_EQ(r.laatste, n);
        EXPECT_EQ(r.minimum, c.min);
        EXPECT_EQ(r.kwartiel1, c.q1);
        EXPECT_EQ(r.mediaan, c.median);
        EXPECT_EQ(r.kwartiel3, c.q3);
        EXPECT_EQ(r.maximum, c.max);
        EXPECT_EQ(grootste, 7) << "the largest count is only raised";
    }
}

TEST(PopulationCounts, GroupsFromOnePass)
{
    // Of the five cases the one without a group and the deselected one drop out. The others are
    // ordered as 0.2, 0.5 and 3.5, so the median is 0.5 and classes 0 and 3 get 2 and 1.
    Population pop(0, 1);
    pop.voegtoe(1, 3.5L);
    pop.voegtoe(1, 0.5L);
    pop.voegtoe(ongedefinieerdint, 1); // no group
    pop.voegtoe(1, 2.5L).geselecteerd = 0;
    pop.voegtoe(1, 0.2L);
    pop.set.gesplitst = 1;
    pop.set.indeling1 = std::make_unique<tindeling>();

    auto groepen = records(3, 4);
    // Leftover contents in groups 0 and 2 show which records are reset and which are left alone.
    groepen[0]->aantal = 9;
    groepen[2]->aantal = 5;
    groepen[2]->mediaan = 42;
    std::int32_t grootste = -1;
    long double fractie = -1;
    tgevallenlijst lijst;
    telpopulatie(pop.set, groepen, pop.klassen, grootste, lijst, fractie);

    ASSERT_EQ(lijst.size(), 3u);
    EXPECT_EQ(lijst[0]->werkwaarde1(), 0.2L);
    EXPECT_EQ(lijst[2]->werkwaarde1(), 3.5L);
    EXPECT_EQ(groepen[0]->aantal, 0) << "group 0 is emptied when the first case is in another group";
    EXPECT_EQ(groepen[1]->aantal, 3);
    EXPECT_EQ(groepen[1]->mediaan, 0.5L);
    EXPECT_EQ(groepen[1]->tellingen, (std::vector<std::int32_t>{2, 0, 0, 1}));
    EXPECT_EQ(groepen[2]->aantal, 5) << "a group without cases is not touched";
    EXPECT_EQ(groepen[2]->mediaan, 42);
    EXPECT_EQ(grootste, 2);
    // Group 2's stale counts are all zero, so group 1's 2 of 3 is the largest proportion.
    EXPECT_NEAR(double(fractie), 2.0 / 3, 1e-15);
}

TEST(PopulationCounts, LargestProportionOverGroups)
{
    Population pop(0, 1);
    // Group 0: classes (2, 6, 2) of 10; group 1: (5, 5) of 10.
    const std::vector<std::pair<int, int>> groep0{{0, 2}, {1, 6}, {2, 2}};
    const std::vector<std::pair<int, int>> groep1{{0, 5}, {1, 5}};
    for (auto [k, n] : groep0)
        for (int i = 0; i < n; ++i)
            pop.voegtoe(0, k + 0.5L);
    for (auto [k, n] : groep1)
        for (int i = 0; i < n; ++i)
            pop.voegtoe(1, k + 0.5L);
    pop.set.gesplitst = 1;
    pop.set.indeling1 = std::make_unique<tindeling>();
    auto groepen = records(2, 3);
    std::int32_t grootste = 0;
    long double fractie = 0;
    tgevallenlijst lijst;
    telpopulatie(pop.set, groepen, pop.klassen, grootste, lijst, fractie);
    EXPECT_EQ(grootste, 6);
    EXPECT_NEAR(double(fractie), 0.6, 1e-15);

    // Without a split the groups are one population.
    pop.set.gesplitst = 0;
    auto een = records(1, 3);
    // Together the counts are 2 + 5, 6 + 5 and 2, so the largest share is 11 / 20 = 0.55. That is
    // below the 0.6 still in fractie, so the value must be set anew and not only raised.
    telpopulatie(pop.set, een, pop.klassen, grootste, lijst, fractie);
    EXPECT_EQ(een[0]->aantal, 20);
    EXPECT_EQ(een[0]->tellingen, (std::vector<std::int32_t>{7, 11, 2}));
    EXPECT_NEAR(double(fractie), 0.55, 1e-15);
}

TEST(PopulationCounts, CopiesHaveNoCases)
{
    Population pop(0, 1);
    pop.voegtoe(0, 1.5L);
    ttelgegmat mat;
    mat.groepen = records(2, 3);
    std::int32_t grootste = 0;
    mat.groepen[1]->vul(pop.lijst(), 0, 0, pop.klassen, grootste);
    // Filled on purpose, because the copy must come out with gevallen null.
    mat.groepen[1]->gevallen->push_back(&pop.set.personen()[0]);

    const ttelgegmat kopie(mat);
    ASSERT_EQ(kopie.groepen.size(), 2u);
    EXPECT_NE(kopie.groepen[1].get(), mat.groepen[1].get());
    EXPECT_EQ(kopie.groepen[1]->tellingen, (std::vector<std::int32_t>{0, 1, 0}));
    EXPECT_EQ(kopie.groepen[1]->mediaan, 1.5L);
    EXPECT_EQ(kopie.groepen[1]->aantal, 1);
    EXPECT_EQ(kopie.groepen[1]->gevallen, nullptr);
    kopie.groepen[1]->schud(); // nothing to shuffle
    mat.groepen[1]->tellingen[1] = 9;
    EXPECT_EQ(kopie.groepen[1]->tellingen[1], 1) << "the counts are copied, not shared";
}

TEST(PopulationCounts, ShuffleGivesEveryOrderAlike)
{
    // A fixed seed makes the counts repeatable.
    programRandom().seed(20261221);
    Population pop(0, 1);
    for (int k = 0; k < 3; ++k)
        pop.voegtoe(0, k);
    ttelgeg r(1);
    std::map<std::vector<long double>, int> gezien;
    const int keer = 6000;
    // The list is put back in its first order before each shuffle. Three cases have 6 orders, so
    // 6000 rounds give about 1000 of each; the standard deviation is near 29, which makes the
    // margin of 150 about five times that.
    for (int i = 0; i < keer; ++i) {
        *r.gevallen = pop.lijst();
        r.schud();
        std::vector<long double> volgorde;
        for (const tpersoon* p : *r.gevallen)
            volgorde.push_back(p->werkwaarde1());
        ++gezien[volgorde];
    }
    ASSERT_EQ(gezien.size(), 6u) << "every order of three, the unchanged one included";
    for (const auto& [volgorde, n] : gezien)
        EXPECT_NEAR(n, keer / 6, 150) << "order starting " << double(volgorde[0]);

    *r.gevallen = {&pop.set.personen()[0]};
    // A list of one has no other order and must keep its case.
    r.schud();
    EXPECT_EQ(r.gevallen->size(), 1u);
}
