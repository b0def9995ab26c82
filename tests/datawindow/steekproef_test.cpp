// Drawing one sample: the proposed size, the two ways of drawing and the sample data set.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "datawindow/steekproef.h"
#include "platform/random.h"

using namespace pm;
using namespace pm::test;

namespace {

// n cases numbered 1..n in "id" (Integer), with a name and a Multiple-response value; every
// case whose id is divisible by uitelke is not selected (0: all selected).
std::unique_ptr<tsetup> genummerd(int n, int uitelke = 0)
{
    auto set = std::make_unique<tsetup>();
    tvariabele& id = voegvariabeletoe(*set, "id", soortInteger, 0);
    tvariabele& naam = voegvariabeletoe(*set, "name", soortText, 0);
    tvariabele& sport = voegvariabeletoe(*set, "sports", soortMultiple, 0);
    for (int i = 1; i <= n; ++i) {
        tpersoon& p = set->nieuwpersoon();
        zetgeheel(*set, id, p, i);
        zettekst(*set, naam, p, QStringLiteral("pupil %1").arg(i));
        tset s;
        // The remainder keeps the member number within 0 to 63 however many cases are made.
        s.voegtoe(i % 64);
        zetset(*set, sport, p, s);
        p.geselecteerd = uitelke > 0 && i % uitelke == 0 ? 0 : 1;
        // geselecteerd is written directly, so the count of unselected cases has to be kept in
        // step here.
        set->nietgeselecteerd += p.geselecteerd ? 0 : 1;
    }
    // Building the set is not to count as a change, so the mark is cleared at the end.
    set->gewijzigd = 0;
    return set;
}

// Lists the id values in case order. As ids run from 1, the case at position p of a numbered set
// has id p + 1.
std::vector<int> ids(const tsetup& set)
{
    std::vector<int> r;
    const tvariabele& id = set.variabelen()[0];
    for (const tpersoon& p : set.personen()) r.push_back(p.geheel(id));
    return r;
}

} // namespace

// Above 100 cases the size is a tenth of the count rounded to hundreds, with halves to even: 250
// becomes 200 and gives 20, 350 becomes 400 and gives 40, and 450 becomes 400 as well. Up to 100
// it is about a third, but at least 1 as soon as there is a case.
TEST(SampleSize, ProposedSizeRoundsHundredsHalfToEvenAndStaysWithinTheCases)
{
    const struct {
        int N, n;
    } gevallen[] = {
        {1000, 100}, {250, 20}, {350, 40}, {450, 40}, {101, 10}, {149, 10},
        {100, 33},   {90, 30},  {3, 1},    {2, 1},    {1, 1},    {0, 0},
    };
    for (const auto& g : gevallen) EXPECT_EQ(voorgesteldegrootte(g.N), g.n) << "N = " << g.N;
}

TEST(SampleDraw, RejectionNeverTakesACaseTwiceOrAnUnselectedOne)
{
    auto bron = genummerd(40, 4); // 30 selected
    ASSERT_EQ(aantalgeselecteerd(*bron), 30);
    // A fixed seed makes a failing round repeatable.
    RandomGenerator r(11);
    for (int ronde = 0; ronde < 400; ++ronde) {
        // The size runs from 1 to 15, at most half of the 30 selected cases, which is the range in
        // which cases are drawn by rejection.
        const int n = 1 + ronde % 15; // up to N div 2
        auto steekproef = maaksteekproef(*bron, trekposities(*bron, n, r));
        const std::vector<int> getrokken = ids(*steekproef);
        ASSERT_EQ(static_cast<int>(getrokken.size()), n);
        // A set drops repeated values, so equal sizes mean that no id was drawn twice.
        EXPECT_EQ(std::set<int>(getrokken.begin(), getrokken.end()).size(), getrokken.size()) << "a case twice";
        for (int id : getrokken) ASSERT_NE(id % 4, 0) << "unselected case " << id;
    }
}

TEST(SampleDraw, RemovalKeepsTheDataSetOrderOfTheSelectedCases)
{
    auto bron = genummerd(40, 4);
    RandomGenerator r(12);
    // These sizes lie above half of the 30 selected cases, up to all of them, so the sample is
    // made by removing cases.
    for (int n : {16, 20, 29, 30}) {
        for (int ronde = 0; ronde < 50; ++ronde) {
            const std::vector<int> getrokken = ids(*maaksteekproef(*bron, trekposities(*bron, n, r)));
            ASSERT_EQ(static_cast<int>(getrokken.size()), n);
            EXPECT_TRUE(std::is_sorted(getrokken.begin(), getrokken.end())) << "n = " << n;
            // Comparing neighbours finds repeated ids only because the list is sorted, which the
            // line above checks.
            EXPECT_EQ(std::adjacent_find(getrokken.begin(), getrokken.end()), getrokken.end());
            for (int id : getrokken) ASSERT_NE(id % 4, 0) << "unselected case " << id;
        }
    }
    EXPECT_EQ(trekposities(*bron, 30, r).size(), 30u) << "n = N takes every selected case";
    EXPECT_EQ(trekposities(*bron, 31, r).size(), 30u) << "held at N";
}

// Each selected case is in a sample of n from N with probability n / N. The inclusion counts of
// many seeded draws against that expectation: the statistic is below the 0.999 quantile of the
// chi-square distribution with N - 1 degrees of freedom (43.82 for 19; R: qchisq(0.999, 19)).
TEST(SampleDraw, BothWaysIncludeEverySelectedCaseEquallyOften)
{
    auto bron = genummerd(25, 5); // 20 selected
    constexpr int N = 20;
    constexpr int rondes = 4000;
    for (int n : {5, 15}) {
        SCOPED_TRACE(n <= N / 2 ? "rejection" : "removal");
        RandomGenerator r(100 + n);
        // One place more than there are cases, so that ids 1 to 25 can be used as indexes
        // directly; place 0 stays unused.
        std::vector<int> keer(26, 0);
        for (int ronde = 0; ronde < rondes; ++ronde)
            for (int id : ids(*maaksteekproef(*bron, trekposities(*bron, n, r)))) ++keer[static_cast<std::size_t>(id)];
        // For n = 5 this is 4000 * 5 / 20 = 1000 draws of each selected case, and for n = 15 it is
        // 3000.
        const double verwacht = double(rondes) * n / N;
        double chi2 = 0;
        for (int id = 1; id <= 25; ++id) {
            // Unselected cases must never turn up. They are left out of the sum, which then has
            // the 20 terms that belong to 19 degrees of freedom.
            if (id % 5 == 0) {
                EXPECT_EQ(keer[static_cast<std::size_t>(id)], 0);
                continue;
            }
            const double d = keer[static_cast<std::size_t>(id)] - verwacht;
            chi2 += d * d / verwacht;
        }
        EXPECT_LT(chi2, 43.82);
    }
}

TEST(SampleDataSet, HoldsSelectedCopiesUnderACopiedListAndLeavesTheSourceAlone)
{
    auto bron = genummerd(6, 2);
    // Set in the source so that the 0 expected in the copy shows a reset and not just a starting
    // value.
    bron->variabelen()[0].samenvattinggeldig = 1;
    // Positions count from 0 over all cases, so 4 and 0 are ids 5 and 1, both selected. The sample
    // keeps the order of the positions given.
    auto steekproef = maaksteekproef(*bron, {4, 0});
    tsetup& s = *steekproef;
    ASSERT_EQ(s.variabelen().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(&s.variabelen()[i], &bron->variabelen()[i]);
        EXPECT_EQ(s.variabelen()[i].naam, bron->variabelen()[i].naam);
        EXPECT_EQ(s.variabelen()[i].samenvattinggeldig, 0);
    }
    EXPECT_EQ(ids(s), (std::vector<int>{5, 1}));
    for (const tpersoon& p : s.personen()) {
        // A copied case must refer to the sample's own variable list, since its values are looked
        // up through the variables of that list.
        EXPECT_EQ(&p.lijst(), &s.variabelen());
        EXPECT_EQ(p.geselecteerd, 1);
    }
    EXPECT_EQ(s.nietgeselecteerd, 0);
    EXPECT_EQ(toon(s, s.variabelen()[1], s.personen()[0]), QStringLiteral("pupil 5"));
    EXPECT_EQ(s.personen()[0].set(s.variabelen()[2]), bron->personen()[4].set(bron->variabelen()[2]));
    // The sample points back to its source without owning it; bron still does.
    EXPECT_EQ(s.terugsetup, bron.get());
    ASSERT_NE(s.personen().leegpersoon, nullptr);

    // Deep copies: changing the sample changes nothing of the source.
    zettekst(s, s.variabelen()[1], s.personen()[0], QStringLiteral("changed"));
    EXPECT_EQ(toon(*bron, bron->variabelen()[1], bron->personen()[4]), QStringLiteral("pupil 5"));
    EXPECT_EQ(bron->personen().Count(), 6);
    // Ids 1, 3 and 5 are still selected in the source: taking a sample does not change the
    // selection.
    EXPECT_EQ(aantalgeselecteerd(*bron), 3);
}
