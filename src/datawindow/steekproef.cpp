#include "datawindow/steekproef.h"

#include <algorithm>
#include <cmath>

#include "core/setup.h"
#include "platform/random.h"

namespace pm {

int voorgesteldegrootte(int N)
{
    if (N < 1)
        return 0;
    const int n = N > 100 ? 10 * static_cast<int>(std::nearbyint(N / 100.0)) : N / 3;
    return std::clamp(n, 1, N);
}

int aantalgeselecteerd(const tsetup& set)
{
    int n = 0;
    for (const tpersoon& p : set.personen())
        n += p.geselecteerd ? 1 : 0;
    return n;
}

std::vector<int> trekposities(const tsetup& set, int n, RandomGenerator& r)
{
    const tppnlist& personen = set.personen();
    const int N = aantalgeselecteerd(set);
    n = std::clamp(n, 0, N);
    std::vector<int> posities;
    posities.reserve(static_cast<std::size_t>(n));
    if (n <= N / 2) {
        // At least half of the selected cases stay available, so each draw ends.
        std::vector<char> beschikbaar(static_cast<std::size_t>(personen.Count()));
        for (int i = 0; i < personen.Count(); ++i)
            beschikbaar[static_cast<std::size_t>(i)] = personen[i].geselecteerd ? 1 : 0;
        const auto aantal = static_cast<std::uint64_t>(personen.Count());
        while (static_cast<int>(posities.size()) < n) {
            int i = 0;
            do {
                i = static_cast<int>(r.below(aantal));
            } while (!beschikbaar[static_cast<std::size_t>(i)]);
            beschikbaar[static_cast<std::size_t>(i)] = 0;
            posities.push_back(i);
        }
        return posities;
    }
    for (int i = 0; i < personen.Count(); ++i)
        if (personen[i].geselecteerd)
            posities.push_back(i);
    // Each step removes one of the remaining cases, all equally likely; the last one takes the
    // removed one's place, so the order is put right afterwards.
    for (int k = 0; k < N - n; ++k) {
        const auto i = static_cast<std::size_t>(r.below(posities.size()));
        posities[i] = posities.back();
        posities.pop_back();
    }
    std::sort(posities.begin(), posities.end());
    return posities;
}

std::unique_ptr<tsetup> maaksteekproef(tsetup& bron, const std::vector<int>& posities)
{
    auto steekproef = std::make_unique<tsetup>();
    tppnlist& personen = steekproef->personen();
    for (int i : posities)
        personen.Add(tpersoon::createcopy(bron.personen()[i]));
    // The copies are still laid out by the source's variables, which the copied list names as
    // their originals: rebuilding lays them out by the copy, whatever positions the source had.
    steekproef->herstructureer(tvarlist::createcopy(bron.variabelen()));
    for (tpersoon& p : personen)
        p.geselecteerd = 1;
    steekproef->nietgeselecteerd = 0;
    for (tvariabele& v : steekproef->variabelen())
        v.samenvattinggeldig = 0;
    steekproef->terugsetup = &bron;
    return steekproef;
}

} // namespace pm
