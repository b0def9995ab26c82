// The radix sort of the large data-set sorts against a stable comparison sort, for every kind of
// extended value and a selection word above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "core/radix.h"

using namespace pm;

namespace {

struct Element {
    long double waarde;
    std::uint16_t boven;
    int plaats;
};

// The same seed gives the same elements, and plaats records the input position, so elements with
// equal keys can still be told apart after sorting.
std::vector<Element> elementen(std::size_t n, unsigned zaad)
{
    std::mt19937_64 gen(zaad);
    // Both zeros are present because they compare equal and must keep their input order. NaN is
    // absent because it would break the ordering that std::stable_sort requires.
    const long double bijzonder[] = {0.0L, -0.0L, 1, -1, std::numeric_limits<long double>::denorm_min(),
                                     -std::numeric_limits<long double>::denorm_min(), std::numeric_limits<long double>::min(),
                                     std::numeric_limits<long double>::max(), -std::numeric_limits<long double>::max(),
                                     std::numeric_limits<long double>::infinity(), -std::numeric_limits<long double>::infinity(),
                                     1e100L, 0.25L, 0.25L + 1e-19L};
    std::vector<Element> v;
    for (std::size_t i = 0; i < n; ++i) {
        long double x;
        switch (gen() % 3) {
        case 0: x = bijzonder[gen() % std::size(bijzonder)]; break;
        case 1: x = std::ldexp(static_cast<long double>(gen()), static_cast<int>(gen() % 300) - 200); break;
        // Eighths from zero down to -124.875, just 1000 possible values, so large inputs hold many
        // duplicates that test stability.
        default: x = -static_cast<long double>(static_cast<double>(gen() % 1000) / 8); break;
        }
        v.push_back({x, static_cast<std::uint16_t>(gen() % 4 == 0 ? 254 : 255), static_cast<int>(i)});
    }
    return v;
}

} // namespace

TEST(Radix, SortsAsAStableComparisonSort)
{
    for (std::size_t n : {0u, 1u, 2u, 1000u, 65535u, 65536u, 100000u}) {
        std::vector<Element> v = elementen(n, static_cast<unsigned>(n));
        std::vector<Element> verwacht = v;
        std::stable_sort(verwacht.begin(), verwacht.end(), [](const Element& a, const Element& b) {
            // boven decides first and waarde only breaks ties, so an infinity under 254 still
            // comes before a negative value under 255.
            return a.boven != b.boven ? a.boven < b.boven : a.waarde < b.waarde;
        });
        radixsorteer(v, [](const Element& e) { return radixsleutel(e.waarde, e.boven); });
        ASSERT_EQ(v.size(), verwacht.size());
        // plaats is unique, so comparing it checks stability as well as order; comparing waarde
        // would miss swapped equal elements.
        for (std::size_t i = 0; i < v.size(); ++i)
            ASSERT_EQ(v[i].plaats, verwacht[i].plaats) << n << " " << i;
    }
}
