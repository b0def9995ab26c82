// Derived frequency columns: the new variable's name, type and decimals, and its values.
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "datawindow/frequentiekolom.h"
#include "datawindow/rasterindeling.h"

using namespace pm;
using namespace pm::test;

namespace {

// Adds a derived column to a small table of counts and compares its name, type, decimals and
// values with a table of cases. For each case telling builds a set with the source n and a text
// column, voegfrequentiekolomtoe adds the column, and nieuwewaarden reads the last variable back.
// M marks a missing value on both sides.
constexpr long double M = ontbrekendreeel;

// One variable "n" of the type, its values (M for missing), and a name column after it.
std::unique_ptr<tsetup> telling(std::int16_t soort, std::vector<long double> waarden, std::int16_t decimalen = 0)
{
    auto set = std::make_unique<tsetup>();
    tvariabele& n = voegvariabeletoe(*set, "n", soort, decimalen);
    // With a second variable after n, a column placed directly behind its source would show up at
    // the wrong index.
    tvariabele& naam = voegvariabeletoe(*set, "name", soortText, 0);
    int i = 0;
    for (long double x : waarden) {
        tpersoon& p = set->nieuwpersoon();
        // Number values are stored as reals. Integer and Label values go in as int32, with M first
        // turned into the integer code for missing, since M itself is not to be cast.
        if (soort == soortNumber) zetreeel(*set, n, p, x);
        else zetgeheel(*set, n, p, x == M ? ontbrekendint : static_cast<std::int32_t>(x));
        zettekst(*set, naam, p, QStringLiteral("case %1").arg(++i));
        // i was already raised for the name, so case 1 is selected and case 2 is not.
        p.geselecteerd = i % 2; // every other case unselected: all take part
    }
    set->gewijzigd = 0;
    return set;
}

// The new (last) variable's numbers, M for missing.
std::vector<long double> nieuwewaarden(const tsetup& set)
{
    // Takes the last variable in the list, so it must be called after the column has been added.
    const tvariabele& v = set.variabelen()[set.variabelen().Count() - 1];
    std::vector<long double> r;
    for (const tpersoon& p : set.personen()) {
        long double x = 0;
        // geefgetal returns false when there is no number, and x is then ignored in favour of M.
        r.push_back(set.geefgetal(v, p, x) ? x : M);
    }
    return r;
}

} // namespace

TEST(FrequencyColumns, NamesTypesDecimalsAndValues)
{
    using S = tfrequentiesoort;
    // Percentages are taken of the total without the missing counts: 2, 3 and 5 add up to 10 and
    // give 20, 30 and 50. In the int32 case the second sum, 4000000000, does not fit and is
    // missing, but the running sum itself goes on, so adding -2000000000 gives 2000000000 again.
    const struct {
        const char* naam;
        std::int16_t soort;
        std::int16_t decimalen;
        std::vector<long double> waarden;
        S kolom;
        // When true, a running sum takes over the decimals of its source instead of 2; percentages
        // have 2 either way.
        bool brondecimalen;
        const char* nieuwenaam;
        // A running sum keeps the type of its source, while percentages are Number even for an
        // Integer source.
        std::int16_t nieuwesoort;
        std::int16_t nieuwedecimalen;
        std::vector<long double> verwacht;
    } gevallen[] = {
        {"percentages", soortInteger, 0, {2, 3, 5}, S::procent, false, "% n", soortNumber, 2, {20, 30, 50}},
        {"running sum", soortInteger, 0, {2, 3, 5}, S::cumulatief, false, "Cumul. n", soortInteger, 2, {2, 5, 10}},
        {"running percentage", soortInteger, 0, {2, 3, 5}, S::cumulatiefprocent, false, "Cumul.% n", soortNumber, 2, {20, 50, 100}},
        {"a missing count leaves a gap and the sum goes on", soortInteger, 0, {2, M, 3, 5}, S::cumulatief, false, "Cumul. n", soortInteger, 2, {2, M, 5, 10}},
        {"a missing count in the percentages", soortInteger, 0, {2, M, 3, 5}, S::cumulatiefprocent, false, "Cumul.% n", soortNumber, 2, {20, M, 50, 100}},
        {"a Number source keeps its type", soortNumber, 1, {0.5L, 1.25L}, S::cumulatief, false, "Cumul. n", soortNumber, 2, {0.5L, 1.75L}},
        {"the pop-up keeps the source's decimals", soortNumber, 1, {0.5L, 1.25L}, S::cumulatief, true, "Cumul. n", soortNumber, 1, {0.5L, 1.75L}},
        {"a Label source gives a Label variable", soortLabel, 0, {1, 2, 2}, S::cumulatief, true, "Cumul. n", soortLabel, 0, {1, 3, 5}},
        {"negative values count as they are", soortNumber, 0, {-1, 3}, S::procent, true, "% n", soortNumber, 2, {-50, 150}},
        {"a column total of 0 gives missing percentages", soortInteger, 0, {0, 0}, S::procent, false, "% n", soortNumber, 2, {M, M}},
        {"a total of 0 in the running percentage", soortNumber, 0, {2, -2}, S::cumulatiefprocent, false, "Cumul.% n", soortNumber, 2, {M, M}},
        {"an Integer running sum beyond the int32 range is missing", soortInteger, 0, {2000000000, 2000000000, -2000000000},
         S::cumulatief, false, "Cumul. n", soortInteger, 2, {2000000000, M, 2000000000}},
        {"a Number running sum has no such limit", soortNumber, 0, {2000000000, 2000000000}, S::cumulatief, false, "Cumul. n",
         soortNumber, 2, {2000000000, 4000000000.0L}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto set = telling(g.soort, g.waarden, g.decimalen);
        tvariabele& kopie = voegfrequentiekolomtoe(*set, set->variabelen()[0], g.kolom, g.brondecimalen);
        const tvarlist& lijst = set->variabelen();
        // Fatal, because the third variable is read below.
        ASSERT_EQ(lijst.Count(), 3);
        // The returned reference must point to the source as it now stands in the list, so a
        // caller can go on with it after the addition.
        EXPECT_EQ(&kopie, &lijst[0]);
        EXPECT_EQ(lijst[1].naam, QStringLiteral("name"));
        const tvariabele& nieuw = lijst[2];
        EXPECT_EQ(nieuw.naam, QString::fromLatin1(g.nieuwenaam));
        EXPECT_EQ(nieuw.soort, g.nieuwesoort);
        EXPECT_EQ(nieuw.ndecimalen, g.nieuwedecimalen);
        EXPECT_EQ(kolompositie(nieuw), kolompositieachteraan) << "shown at the far right";
        const std::vector<long double> w = nieuwewaarden(*set);
        // The loop indexes both lists by the size of the first, so a difference in length has to
        // stop the test.
        ASSERT_EQ(w.size(), g.verwacht.size());
        // The tolerance allows for rounding in the divisions.
        for (std::size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(double(w[i]), double(g.verwacht[i]), 1e-12) << "case " << i + 1;
        EXPECT_EQ(set->gewijzigd, 1);
        // Adding a column must not disturb the values the records already had.
        EXPECT_EQ(toon(*set, lijst[1], set->personen()[0]), QStringLiteral("case 1")) << "the other values stay";
    }
}
