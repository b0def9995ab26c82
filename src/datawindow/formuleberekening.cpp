#include "datawindow/formuleberekening.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <numeric>
#include <span>
#include <type_traits>
#include <vector>

#include "core/algprocs.h"
#include "core/vars.h"
#include "maths/formuleevaluator.h"

namespace pm {

namespace {

long double eindig(long double x)
{
    return std::isfinite(x) ? x : ongedefinieerd;
}

// The values that count (computed, not missing) added to the sums, in order; waarde(i, x) gives
// value i or false where it does not count. Held in locals through the loop so the few extended
// registers keep them (not inlined: the caller's sums would then stay in memory). Gives how many
// counted.
template <bool kwadraat, bool uiterste, class W>
__attribute__((noinline)) std::int32_t telwaarden(std::size_t m, W waarde, long double& som, long double& kwadraten,
                                                  long double& kleinste, long double& grootste)
{
    long double s = som, q = kwadraten, lo = kleinste, hi = grootste;
    std::int32_t k = 0;
    for (std::size_t i = 0; i < m; ++i) {
        long double x;
        if (!waarde(i, x))
            continue;
        ++k;
        s += x;
        if constexpr (kwadraat)
            q += x * x;
        if constexpr (uiterste) {
            if (x < lo)
                lo = x;
            if (x > hi)
                hi = x;
        }
    }
    som = s;
    kwadraten = q;
    kleinste = lo;
    grootste = hi;
    return k;
}

void vulslot(const tsetup& dataset, const tformulecode& argument, tconstantentabel& constanten, std::uint8_t functie,
             int slot)
{
    std::int32_t n = 0;
    long double som = 0, kwadraten = 0;
    long double kleinste = ongedefinieerd, grootste = -ongedefinieerd;
    tformulepas pas(argument, constanten, dataset);
    // Only the sums the function takes, added in the order of the cases. One variable's column
    // is read as it stands: the pass would only copy its values out.
    const tkolom* const kolom = pas.enkelekolom();
    const auto tel = [&](auto kwadraat, auto uiterste) {
        constexpr bool K = decltype(kwadraat)::value, U = decltype(uiterste)::value;
        if (kolom && kolom->soort == soortNumber) {
            n = telwaarden<K, U>(
                static_cast<std::size_t>(kolom->aantal),
                [kolom](std::size_t i, long double& x) {
                x = kolom->getal(i);
                return x != ongedefinieerd;
                },
                som, kwadraten, kleinste, grootste);
        } else if (kolom) {
            const std::int32_t* const gehelen = kolom->gehelen.data();
            n = telwaarden<K, U>(
                kolom->gehelen.size(),
                [gehelen](std::size_t i, long double& x) {
                x = gehelen[i];
                return gehelen[i] != ontbrekendint;
                },
                som, kwadraten, kleinste, grootste);
        } else {
            // The indices a stretch at a time: a list of them all would be fresh pages each pass.
            std::array<int, 4096> indices;
            const int aantal = dataset.personen().Count();
            // Without the extremes, where the pass can add the values up itself, they are not
            // handed over first.
            const bool zelf = !U && pas.optelbaar();
            tformulevertaling::tsommen sommen{som, kwadraten, n, K};
            for (int begin = 0; begin < aantal; begin += static_cast<int>(indices.size())) {
                const int m = std::min(aantal - begin, static_cast<int>(indices.size()));
                std::iota(indices.begin(), indices.begin() + m, begin);
                if (zelf) {
                    pas.telop(std::span<const int>(indices.data(), static_cast<std::size_t>(m)), sommen);
                    continue;
                }
                pas.elkblok(std::span<const int>(indices.data(), static_cast<std::size_t>(m)),
                            [&](int k, const long double* xs, const bool* oks) {
                    n += telwaarden<K, U>(
                        static_cast<std::size_t>(k),
                        [xs, oks](std::size_t i, long double& x) {
                        x = xs[i];
                        return oks[i] && x != ongedefinieerd;
                        },
                        som, kwadraten, kleinste, grootste);
                });
            }
            if (zelf) {
                som = sommen.som;
                kwadraten = sommen.kwadraten;
                n = sommen.aantal;
            }
        }
    };
    if (functie == 196 || functie == 197)
        tel(std::false_type{}, std::true_type{});
    else if (functie == 190 || functie == 191 || functie == 194)
        tel(std::false_type{}, std::false_type{});
    else
        tel(std::true_type{}, std::false_type{});
    const long double gemiddelde = n > 0 ? som / n : ongedefinieerd;
    long double w = 0;
    switch (functie) {
    case 190: w = som; break;
    case 191: w = gemiddelde; break;
    case 192: w = kwadraten; break;
    case 193: w = sdsteekproef(n, kwadraten, som); break;
    case 194: w = n; break;
    case 195:
        if (n > 1) {
            const long double teller = kwadraten - som * som / n;
            w = teller < 0 ? 0 : teller / (n - 1);
        } else {
            w = ongedefinieerd;
        }
        break;
    // Without a value the largest is missing too, as the smallest and the mean are.
    case 196: w = n > 0 ? grootste : ongedefinieerd; break;
    case 197: w = kleinste; break;
    case 198:
        w = gemiddelde;
        constanten[slot + 1] = eindig(sdsteekproef(n, kwadraten, som));
        break;
    default: break;
    }
    constanten[slot] = eindig(w);
}

// The groups standing in code[begin, eind), each filled after the groups inside its argument.
void berekenbereik(const tsetup& dataset, tformulecode& code, tconstantentabel& constanten, std::size_t begin,
                   std::size_t eind)
{
    std::size_t p = begin;
    while (p < eind && code[p] != 0) {
        tkolomgroep g;
        if (code[p] == 210 && leeskolomgroep(code.data(), code.size(), p, g)) {
            berekenbereik(dataset, code, constanten, g.argument, g.functie);
            tformulecode argument(code.begin() + static_cast<std::ptrdiff_t>(g.argument),
                                  code.begin() + static_cast<std::ptrdiff_t>(g.functie));
            argument.push_back(0);
            const std::uint8_t functie = code[g.functie];
            vulslot(dataset, argument, constanten, functie, code[g.slot]);
            code[p] = functie == 198 ? 215 : 212;
            p = g.slot + 1;
        } else {
            p = volgendeinstructie(code.data(), code.size(), p);
        }
    }
}

} // namespace

std::vector<int> achterwaarts(const tppnlist& personen, bool alleengeselecteerd)
{
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(personen.Count()));
    for (int i = personen.Count() - 1; i >= 0; --i)
        if (!alleengeselecteerd || personen[i].geselecteerd)
            indices.push_back(i);
    return indices;
}

void berekenkolomwaarden(const tsetup& dataset, tformulecode& code, tconstantentabel& constanten)
{
    berekenbereik(dataset, code, constanten, 0, code.size());
}

void voertransformatieuit(tsetup& dataset, tvariabele& doel, const tformulecode& code,
                          const tconstantentabel& constanten, bool alleengeselecteerd)
{
    if (doel.soort != soortNumber && doel.soort != soortInteger && doel.soort != soortLabel)
        return;
    tgegrecord uitkomst;
    tppnlist& personen = dataset.personen();
    // Each case's value reads that case alone, so writing it after its block is computed changes
    // nothing.
    tformulepas(code, constanten, dataset)
        .elk(achterwaarts(personen, alleengeselecteerd), [&](int i, long double x, bool ok) {
            const bool berekend = ok && x != ongedefinieerd && std::isfinite(x);
            if (doel.soort == soortNumber) {
                uitkomst.reeelwaarde = berekend ? x : ongedefinieerd;
            } else {
                uitkomst.intwaarde = berekend && std::fabs(x) <= 2147483647.0L
                                         ? static_cast<std::int32_t>(std::nearbyint(x))
                                         : ontbrekendint;
            }
            dataset.zetwaarde(doel, personen[i], uitkomst);
        });
    doel.samenvattinggeldig = 0;
}

void filtermetformule(tsetup& dataset, tformulecode& code, tconstantentabel& constanten)
{
    berekenkolomwaarden(dataset, code, constanten);
    tppnlist& personen = dataset.personen();
    tformulepas(code, constanten, dataset).elk(achterwaarts(personen, true), [&](int i, long double x, bool ok) {
        if (!ok || x == 0 || x == ongedefinieerd)
            personen[i].geselecteerd = 0;
    });
    dataset.nietgeselecteerd = 0;
    for (const tpersoon& p : personen)
        if (!p.geselecteerd)
            ++dataset.nietgeselecteerd;
    for (tvariabele& v : dataset.variabelen())
        v.samenvattinggeldig = 0;
}

bool selecteeralles(tsetup& dataset)
{
    if (dataset.nietgeselecteerd == 0)
        return false;
    for (tpersoon& p : dataset.personen())
        p.geselecteerd = 1;
    dataset.nietgeselecteerd = 0;
    for (tvariabele& v : dataset.variabelen())
        v.samenvattinggeldig = 0;
    return true;
}

} // namespace pm
