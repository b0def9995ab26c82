// The value list of one variable is sorted by a radix sort on the extended values' bits; it must
// give the order a comparison sort gives, for every kind of extended value a record can hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "core/datasetfixture.h"
#include "maths/besstat.h"

using namespace pm;

namespace {

std::vector<long double> waarden(unsigned zaad, std::size_t n)
{
    std::mt19937_64 gen(zaad);
    std::normal_distribution<double> normaal(0, 1);
    const long double bijzonder[] = {0.0L, -0.0L, 1, -1, std::numeric_limits<long double>::denorm_min(),
                                     -std::numeric_limits<long double>::denorm_min(),
                                     std::numeric_limits<long double>::min(), 1e4000L, -1e4000L,
                                     std::numeric_limits<long double>::max(), -std::numeric_limits<long double>::max(),
                                     1e99L, 0.1L, 0.1L + 1e-19L};
    std::vector<long double> w;
    for (std::size_t i = 0; i < n; ++i) {
        switch (gen() % 4) {
        case 0: w.push_back(bijzonder[gen() % std::size(bijzonder)]); break;
        case 1: w.push_back(static_cast<long double>(normaal(gen))); break;
        // Full 64-bit significands, so the low digits of the sort matter too.
        case 2: w.push_back(std::ldexp(static_cast<long double>(gen()), static_cast<int>(gen() % 200) - 160)); break;
        default: w.push_back(-std::ldexp(static_cast<long double>(gen()), -64 - static_cast<int>(gen() % 40))); break;
        }
    }
    return w;
}

} // namespace

TEST(Waardenlijst, SortedAsAComparisonSortSortsThem)
{
    // Below and above the size where the list goes to the radix sort.
    for (std::size_t n : {0u, 1u, 7u, 1000u, 5000u, 70000u}) {
        tsetup set;
        tvariabele& x = test::voegvariabeletoe(set, QStringLiteral("x"), soortNumber);
        const std::vector<long double> w = waarden(static_cast<unsigned>(n) + 3, n);
        for (long double v : w)
            test::zetreeel(set, x, set.nieuwpersoon(), v);
        twaardenlijst lijst;
        maakwaardenlijst(set, lijst, x);
        std::vector<long double> verwacht = w;
        std::sort(verwacht.begin(), verwacht.end());
        ASSERT_EQ(lijst.size(), verwacht.size()) << n;
        for (std::size_t i = 0; i < lijst.size(); ++i) {
            // -0 and +0 are one value; any other value must be the same bits.
            if (verwacht[i] == 0)
                ASSERT_EQ(lijst[i].waarde, 0.0L) << n << " " << i;
            else
                ASSERT_EQ(std::memcmp(&lijst[i].waarde, &verwacht[i], 10), 0) << n << " " << i;
            ASSERT_EQ(lijst[i].klasse1, 0);
        }
    }
}

TEST(Waardenlijst, MissingAndUnselectedCasesStayOut)
{
    tsetup set;
    tvariabele& x = test::voegvariabeletoe(set, QStringLiteral("x"), soortNumber);
    std::vector<long double> verwacht;
    for (int i = 0; i < 3000; ++i) {
        tpersoon& p = set.nieuwpersoon();
        const long double v = i % 7 == 0 ? ongedefinieerd : (i * 7919) % 1000 - 500.5L;
        test::zetreeel(set, x, p, v);
        p.geselecteerd = i % 5 != 0;
        if (v != ongedefinieerd && p.geselecteerd)
            verwacht.push_back(v);
    }
    twaardenlijst lijst;
    maakwaardenlijst(set, lijst, x);
    std::sort(verwacht.begin(), verwacht.end());
    ASSERT_EQ(lijst.size(), verwacht.size());
    for (std::size_t i = 0; i < lijst.size(); ++i)
        EXPECT_EQ(lijst[i].waarde, verwacht[i]) << i;
}
