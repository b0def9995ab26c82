// The fitted lines as a temporary data set, and the current data set put back on every way out.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/setup.h"
#include "core/variabele.h"
#include "stattests/regresresultaat.h"

using namespace pm;

namespace {

std::vector<std::unique_ptr<tlijn>> lijnen(int n)
{
    std::vector<std::unique_ptr<tlijn>> l;
    for (int k = 0; k < n; ++k) {
        auto lijn = std::make_unique<tlijn>();
        // Most fields depend on k, so a line stored at the wrong case shows up in the comparison.
        lijn->b0 = k;
        lijn->b1 = 0.5L + k;
        lijn->sb0 = 0.1L * k;
        lijn->sb1 = 0.01L * k;
        lijn->r = 0.5L;
        lijn->s = 2 + k;
        l.push_back(std::move(lijn));
    }
    return l;
}

} // namespace

TEST(SimulationResults, OneCasePerLineInTheVariablesOrder)
{
    const auto l = lijnen(57);
    const auto set = maakresultaatset(l);
    const tvarlist& v = set->variabelen();
    ASSERT_EQ(v.Count(), 7);
    const char* const namen[] = {"b0", "b1", "sb0", "sb1", "r", "r^2", "s"};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(v[k].naam, namen[k]);
        EXPECT_EQ(v[k].soort, soortNumber);
        EXPECT_EQ(v[k].indeling().vast.aantal, 25);
    }
    ASSERT_EQ(set->personen().Count(), 57);
    // The first case, one in between and the last.
    for (int p : {0, 13, 56}) {
        // In the order of the variables. The sixth value is not a field of the line but its r
        // squared, 0.5² = 0.25, which is exact in binary, so equality can be tested.
        const long double verwacht[] = {l[p]->b0, l[p]->b1, l[p]->sb0, l[p]->sb1, 0.5L, 0.25L, l[p]->s};
        for (int k = 0; k < 7; ++k) {
            tgegrecord w;
            set->geefwaarde(v[k], &set->personen()[p], w);
            EXPECT_EQ(w.reeelwaarde, verwacht[k]) << p << " " << namen[k];
        }
    }
}

TEST(SimulationResults, CurrentDataSetComesBackAlsoAfterAnException)
{
    huidigesetup = std::make_unique<tsetup>();
    // A plain pointer, kept to recognise the set by its address; huidigesetup stays the owner.
    tsetup* eigen = huidigesetup.get();
    for (bool gooi : {false, true}) {
        try {
            // The destructor of wissel puts the old set back. It runs when the try block is left,
            // before the handler, so the check below holds in both rounds.
            const tresultaatsetwissel wissel(maakresultaatset(lijnen(10)));
            EXPECT_NE(huidigesetup.get(), eigen);
            EXPECT_EQ(huidigesetup->personen().Count(), 10);
            if (gooi) throw std::runtime_error("view failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(huidigesetup.get(), eigen);
    }
    // The global is emptied so that later tests do not inherit this set.
    huidigesetup.reset();
}
