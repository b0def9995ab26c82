// The sorted value list of a variable against the comparison sort it must agree with, value
// bits and classes, over data sets large enough for every way of sorting it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "core/vars.h"
#include "maths/besstat.h"

using namespace pm;

namespace {

// The list as the plain comparison sort gives it: the valid values of the selected cases,
// ordered by value alone.
twaardenlijst vergelijkingssort(tsetup& set, const tvariabele& v)
{
    twaardenlijst lijst;
    // Each geefwaarde fills this one record anew. A number is read from reeelwaarde and any other
    // kind from intwaarde, each with its own missing mark that keeps the value out of the list.
    tgegrecord w;
    for (tpersoon& p : set.personen()) {
        if (!p.geselecteerd)
            continue;
        set.geefwaarde(v, &p, w);
        if (v.soort == soortNumber) {
            if (w.reeelwaarde != ongedefinieerd)
                lijst.emplace_back(w.reeelwaarde, 0, p.klasse2);
        } else if (w.intwaarde != ongedefinieerdint) {
            lijst.emplace_back(w.intwaarde, 0, p.klasse2);
        }
    }
    // Only waarde is compared, so −0.0 and 0.0 count as equal, and so do equal values with
    // different second classes; the comparison fixes no order among them.
    std::sort(lijst.begin(), lijst.end(), [](const tsort& a, const tsort& b) { return a.waarde < b.waarde; });
    return lijst;
}

// An x87 extended value fills the first 10 bytes of a long double and the rest is padding, so only
// those bytes are compared. Unlike ==, this tells −0.0 from 0.0.
bool zelfdebits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

struct Geval {
    const char* naam;
    int aantal;
    std::int16_t soort;
    // The value of case i; ongedefinieerd (or ongedefinieerdint) for a missing one.
    std::function<long double(int, std::mt19937_64&)> waarde;
    bool klasse2wisselt = false;
    bool deelgeselecteerd = false;
    bool kolom = true; // whether the values fit a column
};

} // namespace

TEST(Waardenlijst, SortedAsTheComparisonSortOverManyShapes)
{
    std::normal_distribution<double> normaal(50, 10);
    // Several lambdas hold normaal by reference, so the table must not outlive it. A row that
    // leaves out the closing flags changes no classes, deselects nobody and expects a column.
    const std::vector<Geval> gevallen = {
        {"normal doubles", 60000, soortNumber, [&](int, auto& g) { return normaal(g); }},
        {"below the size of the passes", 5000, soortNumber, [&](int, auto& g) { return normaal(g); }},
        {"signs, ties and zeros", 40000, soortNumber,
         [](int, auto& g) { return static_cast<long double>(static_cast<int>(g() % 201) - 100) / 4; }},
        {"missing values", 40000, soortNumber,
         [&](int i, auto& g) { return i % 5 == 0 ? ontbrekendreeel : static_cast<long double>(normaal(g)); }},
        {"wide range", 40000, soortNumber,
         [](int, auto& g) {
             // The shift leaves 53 random bits, which a double holds exactly, and the exponent
             // runs from −300 to 299. A further draw picks the sign.
             const double m = std::ldexp(static_cast<double>(g() >> 11), static_cast<int>(g() % 600) - 300);
             return static_cast<long double>(g() & 1 ? -m : m);
         }},
        {"differing in the last bits only", 40000, soortNumber,
         [](int, auto& g) { return 1 + std::ldexp(static_cast<long double>(g() % 100000), -52); }},
        {"one value not a double", 40000, soortNumber,
         [&](int i, auto& g) { return i == 777 ? 1.0L / 3 : static_cast<long double>(normaal(g)); }},
        {"a negative zero", 40000, soortNumber,
         [&](int i, auto& g) { return i % 1000 == 0 ? -0.0L : i % 1000 == 1 ? 0.0L : static_cast<long double>(normaal(g)); }},
        {"denormal extended values", 40000, soortNumber,
         [&](int i, auto& g) {
             // The smallest normal extended value is 2^-16382. Case 0 gives 2^-16440 and the
             // largest factor is 39965, below 2^16, so these values are all denormal, and a
             // conversion to double would turn them into zero.
             return i % 97 == 0 ? std::ldexp(static_cast<long double>(i + 1), -16440) : static_cast<long double>(normaal(g));
         }},
        // A value no column holds: the list reads the records.
        {"an infinite value", 40000, soortNumber,
         [&](int i, auto& g) {
             return i == 500 ? std::numeric_limits<long double>::infinity() : static_cast<long double>(normaal(g));
         },
         false, false, false},
        {"stale second classes", 40000, soortNumber, [&](int, auto& g) { return normaal(g); }, true},
        {"only some selected", 40000, soortNumber, [&](int, auto& g) { return normaal(g); }, false, true},
        {"integers with missing", 40000, soortInteger,
         [](int i, auto& g) {
             // A long double holds each 32-bit integer exactly, so the cast back to std::int32_t
             // in the loop below loses nothing.
             return i % 9 == 0 ? static_cast<long double>(ongedefinieerdint)
                               : static_cast<long double>(static_cast<std::int32_t>(g()));
         }},
    };
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.naam);
        // The fixed seed restarts the generator for each shape, so a failure can be repeated.
        std::mt19937_64 gen(4711);
        tsetup set;
        tvariabele& v = test::voegvariabeletoe(set, QStringLiteral("v"), c.soort);
        for (int i = 0; i < c.aantal; ++i) {
            tpersoon& p = set.nieuwpersoon();
            const long double w = c.waarde(i, gen);
            if (c.soort == soortNumber)
                test::zetreeel(set, v, p, w);
            else
                test::zetgeheel(set, v, p, static_cast<std::int32_t>(w));
            if (c.klasse2wisselt)
                p.klasse2 = i % 3;
            // Leaves out cases 0, 4, 8 and so on: of 40000 cases 30000 stay selected.
            if (c.deelgeselecteerd)
                p.geselecteerd = i % 4 != 0;
        }
        // Makes sure the data takes the route the row is meant for: a null column for the infinite
        // value, a column for the other shapes.
        ASSERT_EQ(set.personen().kolom(v) != nullptr, c.kolom);
        const twaardenlijst verwacht = vergelijkingssort(set, v);
        twaardenlijst lijst;
        maakwaardenlijst(set, lijst, v);
        // The loop below indexes both lists by one counter, so a difference in length has to end
        // the test here.
        ASSERT_EQ(lijst.size(), verwacht.size());
        int verschillen = 0;
        for (std::size_t i = 0; i < lijst.size(); ++i) {
            // With varying second classes klasse2 is not compared, because ties may come in either
            // order. The value bits and a klasse1 of 0 are still required.
            const bool gelijk = zelfdebits(lijst[i].waarde, verwacht[i].waarde) && lijst[i].klasse1 == 0 &&
                                (c.klasse2wisselt || lijst[i].klasse2 == verwacht[i].klasse2);
            // The count goes up only for a differing place. The first five are printed, and the
            // rest count towards the total checked after the loop.
            if (!gelijk && verschillen++ < 5)
                ADD_FAILURE() << "place " << i << ": " << static_cast<double>(lijst[i].waarde) << " against "
                              << static_cast<double>(verwacht[i].waarde);
        }
        EXPECT_EQ(verschillen, 0);
    }
}

// A negative zero keeps its place among the zeros, as the comparison sort leaves it: the list
// holds as many negative zeros as the data.
TEST(Waardenlijst, NegativeZerosStayNegative)
{
    tsetup set;
    tvariabele& v = test::voegvariabeletoe(set, QStringLiteral("v"), soortNumber);
    // The 15000 odd cases get −0.0. An even case gets 0.0 when i % 11 is 5, as for 16, 38 and 60,
    // which makes 1363 positive zeros for the negative ones to mix with.
    for (int i = 0; i < 30000; ++i)
        test::zetreeel(set, v, set.nieuwpersoon(), i % 2 ? -0.0L : static_cast<long double>(i % 11) - 5);
    twaardenlijst lijst;
    maakwaardenlijst(set, lijst, v);
    // Both zeros equal 0, so the sign bit has to be read to count the negative ones.
    const auto negatief = std::count_if(lijst.begin(), lijst.end(),
                                        [](const tsort& e) { return e.waarde == 0 && std::signbit(e.waarde); });
    EXPECT_EQ(negatief, 15000);
    // The zeros tie under this comparison, so any mix of their signs passes as sorted; the count
    // above guards the signs.
    EXPECT_TRUE(std::is_sorted(lijst.begin(), lijst.end(), [](const tsort& a, const tsort& b) { return a.waarde < b.waarde; }));
}
