// Handing divisions to a data set: class counts, groups and ownership.
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "datawindow/splitsing.h"

using namespace pm;
using namespace pm::test;

namespace {

// x in three equal classes of width 10 from 0; y a Label variable (1 "Yes", 2 "No").
struct Deelset {
    tsetup set;
    tvariabele* x;
    tvariabele* y;
    Deelset()
    {
        x = &voegvariabeletoe(set, "x", soortNumber, 0);
        // The values are the number of classes, the start and the width, giving 0 to 10, 10 to 20
        // and 20 to 30.
        x->indeling().vast = {3, 0, 10};
        y = &voegvariabeletoe(set, "y", soortLabel, 0);
        // Adding y changed the list after x was first taken, so the pointer is read from the list
        // again.
        x = &set.variabelen()[0];
        const struct {
            long double x;
            std::int32_t y;
        } rijen[] = {{25, 2}, {5, 1}, {15, 2}, {ontbrekendreeel, 1}};
        for (const auto& r : rijen) {
            tpersoon& p = set.nieuwpersoon();
            zetreeel(set, *x, p, r.x);
            zetgeheel(set, *y, p, r.y);
        }
    }
};

} // namespace

TEST(Division, TwoDivisionsNumberTheGroupsFirstTimesSecondCount)
{
    Deelset f;
    // Both divisions are handed over to the set, which owns them from here on; their eigenaar
    // still points at the variables in the set.
    zetsplitsing(f.set, nieuwesplitsing(f.set, *f.x), nieuwesplitsing(f.set, *f.y));
    EXPECT_EQ(f.set.gesplitst, 1);
    EXPECT_EQ(f.set.klassen1, 3);
    EXPECT_EQ(f.set.klassen2, 2);
    EXPECT_EQ(f.set.groepen, 6);
    ASSERT_TRUE(f.set.indeling2);
    EXPECT_EQ(f.set.indeling1->eigenaar, f.x);
    EXPECT_EQ(f.set.indeling2->eigenaar, f.y);
    EXPECT_EQ(f.set.indeling1->titels.value(0).left(2), "x ") << "the titles name the variable";
    const tppnlist& c = f.set.personen();
    EXPECT_EQ(c[0].klasse1, 2);
    EXPECT_EQ(c[0].klasse2, 1);
    // The group is klasse1 * klassen2 + klasse2, all counted from 0. For x = 25 and y = 2 that is
    // 2 * 2 + 1 = 5, and for x = 15 and y = 2 it is 1 * 2 + 1 = 3.
    EXPECT_EQ(c[0].groep, 5);
    EXPECT_EQ(c[1].groep, 0);
    EXPECT_EQ(c[2].groep, 3);
    EXPECT_EQ(c[3].klasse1, ontbrekendint) << "a missing value lies in no class";
    // One missing class is enough to leave the case without a group, although its y value is
    // valid.
    EXPECT_EQ(c[3].groep, ontbrekendint);
    EXPECT_TRUE(f.set.geefcaption().endsWith(" | Divided with variable x and variable y")) << f.set.geefcaption().toStdString();
}

TEST(Division, ASecondDivisionAloneBecomesTheFirst)
{
    Deelset f;
    zetsplitsing(f.set, nullptr, nieuwesplitsing(f.set, *f.y));
    ASSERT_TRUE(f.set.indeling1);
    EXPECT_FALSE(f.set.indeling2);
    EXPECT_EQ(f.set.indeling1->eigenaar, f.y);
    EXPECT_EQ(f.set.klassen1, 2);
    // An absent second division counts as one class. Each case then has klasse2 0, and the group
    // equals klasse1.
    EXPECT_EQ(f.set.klassen2, 1);
    EXPECT_EQ(f.set.groepen, 2);
    EXPECT_EQ(f.set.personen()[0].groep, 1);
    EXPECT_EQ(f.set.personen()[0].klasse2, 0);
}

TEST(Division, UndoingLeavesOneGroupAndEachDivisionIsFreedOnce)
{
    Deelset f;
    // Run under the sanitizers: each replacement frees the old divisions exactly once.
    zetsplitsing(f.set, nieuwesplitsing(f.set, *f.x), nieuwesplitsing(f.set, *f.y));
    // The same variables the other way round: y now gives the first class and x the second, so the
    // counts become 2 and 3 and the first case lands in 1 * 3 + 2 = 5.
    zetsplitsing(f.set, nieuwesplitsing(f.set, *f.y), nieuwesplitsing(f.set, *f.x));
    EXPECT_EQ(f.set.klassen1, 2);
    EXPECT_EQ(f.set.klassen2, 3);
    EXPECT_EQ(f.set.personen()[0].groep, 1 * 3 + 2);
    zetsplitsing(f.set, nullptr, nullptr);
    EXPECT_EQ(f.set.gesplitst, 0);
    EXPECT_FALSE(f.set.indeling1);
    EXPECT_FALSE(f.set.indeling2);
    EXPECT_EQ(f.set.klassen1, 1);
    EXPECT_EQ(f.set.klassen2, 1);
    EXPECT_EQ(f.set.groepen, 1);
    // This includes the last case, whose missing x had left it without a group while the set was
    // divided.
    for (const tpersoon& p : f.set.personen())
        EXPECT_EQ(p.groep, 0);
}
