// The sort on the values' bits against the comparison order it stands in for, on data sets large
// enough to take it, and on the values for which it must step aside.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/bitsortering.h"
#include "datasetfixture.h"
#include "platform/random.h"

using namespace pm;
using namespace pm::test;

// The values ascend, so each key must exceed the one before it. Infinities and 1e-310, too small
// for a normal double, are part of that order.
TEST(BitSort, KeysKeepTheOrderOfTheValues)
{
    const double waarden[] = {-std::numeric_limits<double>::infinity(), -1e300, -2.5, -1, -1e-300, -0.0, 0, 1e-310,
                              1, 2.5, 1e300, std::numeric_limits<double>::infinity()};
    std::uint64_t vorige = 0;
    for (std::size_t i = 0; i < std::size(waarden); ++i) {
        std::uint64_t k = 0;
        ASSERT_TRUE(bitsleutelvan(waarden[i], k)) << i;
        // -0.0 and 0 compare equal and share a key, so no rise is asked between them.
        if (i > 0 && waarden[i] != waarden[i - 1]) {
            EXPECT_LT(vorige, k) << i;
        }
        if (waarden[i] == 0) {
            EXPECT_EQ(k, std::uint64_t{1} << 63) << "both zeros are one key";
        } else {
            EXPECT_EQ(waardevanbitsleutel(k), waarden[i]) << i;
        }
        vorige = k;
    }
    std::uint64_t k = 0;
    // Refusing is needed because rounding to a double could give two different values the same key
    // and so lose their order.
    EXPECT_FALSE(bitsleutelvan(1.0L / 3, k)) << "more bits than a double holds";
    EXPECT_FALSE(bitsleutelvan(NAN, k));
    EXPECT_FALSE(bitsleutelvan(1e4000L, k)) << "beyond the double range";
}

// The case sort against the order it must give: selected cases first, then by value, ties and
// missing values in the order the cases stood; negative zeros and values no double holds
// included.
TEST(BitSort, CaseSortGivesTheComparisonOrderOnLargeDataSets)
{
    // waarde makes the value of one case from its index and the random generator.
    struct Row {
        const char* name;
        std::int16_t soort;
        std::function<long double(int, RandomGenerator&)> waarde;
    };
    const Row rows[] = {
        {"ties and missing values", soortNumber,
         [](int, RandomGenerator& g) {
             // 400 possible numbers over 40000 cases give about a hundred ties each. Zero becomes
             // the missing value; the others are multiples of 1/8, which a double holds exactly.
             const int w = static_cast<int>(g.below(400));
             return w == 0 ? ontbrekendreeel : (w - 200) / 8.0L;
         }},
        {"zeros of both signs", soortNumber,
         [](int i, RandomGenerator& g) { return i % 3 == 0 ? -0.0L : i % 3 == 1 ? 0.0L : g.below(5) - 2.0L; }},
        {"a value no double holds", soortNumber,
         [](int i, RandomGenerator& g) { return i == 20000 ? 1.0L / 3 : static_cast<long double>(g.below(1000)); }},
        {"spread doubles", soortNumber,
         [](int, RandomGenerator& g) { return std::ldexp(g.uniform() - 0.5, static_cast<int>(g.below(200)) - 100); }},
        {"differing in the last bits only", soortNumber,
         [](int, RandomGenerator& g) { return 1 + std::ldexp(static_cast<long double>(g.below(100000)), -52); }},
        {"labels", soortLabel, [](int, RandomGenerator& g) { return static_cast<long double>(g.below(12)); }},
    };
    // Must stay above 20000, the index at which one row places its single value that no double
    // holds.
    constexpr int aantal = 40000;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        tsetup set;
        tvariabele& v = voegvariabeletoe(set, "X", r.soort);
        tvariabele& id = voegvariabeletoe(set, "Id", soortInteger);
        // A fixed seed, started afresh for each row, makes a failure repeatable.
        RandomGenerator g(29);
        struct Geval {
            bool geselecteerd;
            long double waarde;
            int id;
        };
        std::vector<Geval> verwacht;
        for (int i = 0; i < aantal; ++i) {
            tpersoon& p = set.nieuwpersoon();
            long double w = r.waarde(i, g);
            if (r.soort == soortNumber) {
                p.zetreeel(v, w);
            } else {
                const auto k = static_cast<std::int32_t>(w);
                p.zetgeheel(v, k == 0 ? ontbrekendint : k);
                // Reads the stored number back, so that a label 0, stored as missing, is also
                // expected at the place of the missing code.
                w = p.geheel(v);
            }
            p.geselecteerd = g.below(5) != 0;
            // The id records where the case stood before sorting; ties swapped by the sort would
            // not show in the values.
            zetgeheel(set, id, p, i);
            verwacht.push_back({p.geselecteerd != 0, w, i});
        }
        // A stable sort gives the reference: equal values stay in input order, and -0.0 and 0.0
        // count as equal because neither is less than the other.
        std::stable_sort(verwacht.begin(), verwacht.end(), [](const Geval& a, const Geval& b) {
            return a.geselecteerd != b.geselecteerd ? a.geselecteerd : a.waarde < b.waarde;
        });
        set.sorteer(v, 1);
        std::vector<int> order, verwachteorder;
        for (const tpersoon& p : set.personen())
            order.push_back(p.geheel(id));
        for (const Geval& e : verwacht)
            verwachteorder.push_back(e.id);
        EXPECT_EQ(order, verwachteorder);
    }
}
