/*
 * Turns the selected cases of a data set into counts and quartiles per group. telpopulatie sorts
 * the cases by group and then by value, cuts the list into runs of one group and hands each run to
 * the record with that number. vul relies on that order for the extremes and quartiles. The list
 * holds pointers to the cases of the set, so it is valid only while those stay in place.
 */
#include "core/telgeg.h"

#include "core/indeling.h"
#include "core/kwartielen.h"
#include "core/setup.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pm {

ttelgeg::ttelgeg(std::int32_t klassen)
    : tellingen(static_cast<std::size_t>(std::max<std::int32_t>(klassen, 0)), 0),
      gevallen(std::make_unique<tgevallenlijst>())
{
}

std::unique_ptr<ttelgeg> ttelgeg::createcopy(const ttelgeg& bron)
{
    auto r = std::make_unique<ttelgeg>(0);
    r->minimum = bron.minimum;
    r->maximum = bron.maximum;
    r->mediaan = bron.mediaan;
    r->kwartiel1 = bron.kwartiel1;
    r->kwartiel3 = bron.kwartiel3;
    r->aantal = bron.aantal;
    r->eerste = bron.eerste;
    r->laatste = bron.laatste;
    r->tellingen = bron.tellingen;
    // The constructor made an empty list; null marks a copy, for which schud does nothing.
    r->gevallen.reset();
    return r;
}

void ttelgeg::vul(const tgevallenlijst& lijst, std::int32_t van, std::int32_t tot, const tindeling& indeling,
                  std::int32_t& grootstetelling)
{
    eerste = van;
    laatste = tot;
    // An empty run arrives as tot = van - 1 and gives 0.
    aantal = std::max<std::int32_t>(tot - van + 1, 0);
    std::fill(tellingen.begin(), tellingen.end(), 0);
    const auto w = [&lijst](std::int32_t i) { return lijst.at(static_cast<std::size_t>(i))->werkwaarde1(); };
    const long double a = indeling.vast.start;
    const long double b = indeling.vast.breedte;
    for (std::int32_t i = van; i <= tot; ++i) {
        // The hair added keeps 1.3 from 0 by 0.1 in class 13; floor, not truncation, keeps a value
        // just below the start out of the first class.
        const long double q = (w(i) - a) / b + 1e-10L;
        // Tested before the cast, since a negative or huge q has no valid index. Values outside
        // the classes still count in aantal, so the tellingen may add up to less: with 5 classes
        // of width 10 from 0, 49 falls in class 4 and 50 in none.
        if (q >= 0 && q < static_cast<long double>(tellingen.size()))
            ++tellingen[static_cast<std::size_t>(std::floor(q))];
    }
    // Only ever raised here, so one maximum can run over several records; telpopulatie sets it to
    // 0 first.
    for (std::int32_t t : tellingen)
        grootstetelling = std::max(grootstetelling, t);
    if (aantal == 0) {
        mediaan = kwartiel1 = kwartiel3 = minimum = maximum = ongedefinieerd;
        return;
    }
    // The run is sorted, so its ends are the extremes.
    minimum = w(van);
    maximum = w(tot);
    if (aantal == 1) {
        mediaan = kwartiel1 = kwartiel3 = minimum;
    } else if (aantal == 2) {
        // Two cases serve as the quartiles themselves: 4 and 10 give 4, 7 and 10.
        kwartiel1 = minimum;
        kwartiel3 = maximum;
        mediaan = (minimum + maximum) / 2;
    } else {
        const tkwartielen k = kwartielen(van, tot, w, kwartielmetmediaan());
        kwartiel1 = k.kwartiel1;
        mediaan = k.mediaan;
        kwartiel3 = k.kwartiel3;
    }
}

void ttelgeg::schud()
{
    if (!gevallen)
        return;
    // The body sees i from size - 1 down to 1, and lists of 0 or 1 cases are skipped. j may equal
    // i, which leaves a case in place and is needed for all orders to be equally likely.
    for (std::size_t i = gevallen->size(); i-- > 1;) {
        const auto j = static_cast<std::size_t>(programRandom().below(i + 1));
        std::swap((*gevallen)[i], (*gevallen)[j]);
    }
}

ttelgegmat::ttelgegmat(const ttelgegmat& bron)
{
    groepen.reserve(bron.groepen.size());
    // Null records are copied as null, so that each index keeps its group.
    for (const auto& g : bron.groepen)
        groepen.push_back(g ? ttelgeg::createcopy(*g) : nullptr);
}

void telpopulatie(tsetup& set, std::vector<std::unique_ptr<ttelgeg>>& groepen, const tindeling& indeling,
                  std::int32_t& grootstetelling, tgevallenlijst& lijst, long double& grootstefractie)
{
    lijst.clear();
    for (tpersoon& p : set.personen())
        if (p.geselecteerd && p.groep != ongedefinieerdint)
            lijst.push_back(&p);
    std::sort(lijst.begin(), lijst.end(), [](const tpersoon* a, const tpersoon* b) {
        return a->groep != b->groep ? a->groep < b->groep : a->werkwaarde1() < b->werkwaarde1();
    });
    grootstetelling = 0;
    // Runs whose group has no record are passed over, though their cases stay in lijst.
    const auto vul = [&](std::int32_t groep, std::int32_t van, std::int32_t tot) {
        if (groep >= 0 && static_cast<std::size_t>(groep) < groepen.size() && groepen[static_cast<std::size_t>(groep)])
            groepen[static_cast<std::size_t>(groep)]->vul(lijst, van, tot, indeling, grootstetelling);
    };
    const auto n = static_cast<std::int32_t>(lijst.size());
    // Groups 0, 0, 2 give the runs 0..1 for group 0 and 2..2 for group 2; the record of group 1 is
    // not touched. If the first case has a higher group, record 0 gets the empty run 0..-1.
    if (set.gesplitst) {
        std::int32_t vorige = 0;
        std::int32_t van = 0;
        for (std::int32_t i = 0; i < n; ++i) {
            const std::int32_t g = lijst[static_cast<std::size_t>(i)]->groep;
            if (g != vorige) {
                vul(vorige, van, i - 1);
                vorige = g;
                van = i;
            }
        }
        // A run is closed only when the next group begins, so the last one is closed here.
        vul(vorige, van, n - 1);
    } else {
        vul(0, 0, n - 1);
    }
    grootstefractie = 0;
    for (const auto& g : groepen) {
        // Also keeps the division below from a zero count.
        if (!g || g->aantal <= 0)
            continue;
        const std::int32_t hoogste = g->tellingen.empty() ? 0
                                                          : *std::max_element(g->tellingen.begin(), g->tellingen.end());
        // The cast comes before the division, so 3 of 12 gives 0.25 and not 0.
        grootstefractie = std::max(grootstefractie, static_cast<long double>(hoogste) / g->aantal);
    }
}

} // namespace pm
