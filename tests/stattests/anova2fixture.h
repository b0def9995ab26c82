#pragma once
// Data sets of the two-way analysis tests: Label variables "A" (rows) and "B" (columns) whose
// labels 1, 2, ... name the classes r1, r2, ... and c1, c2, ..., and a Number variable "y".
#include <QStringList>
#include <vector>

#include "core/datasetfixture.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/variabele.h"

namespace pm::test {

struct tanova2data {
    tvariabele* y = nullptr;
    tvariabele* a = nullptr;
    tvariabele* b = nullptr;
};

// Cells in row-major order, R rows. With z, a fourth variable "z" takes its values case by case
// (the missing value where it runs out).
inline tanova2data vulanova2(tsetup& s, std::int32_t R, const std::vector<std::vector<long double>>& cellen,
                             std::int16_t decimalen = 0, const std::vector<long double>& z = {})
{
    const auto C = static_cast<std::int32_t>(cellen.size()) / R;
    voegvariabeletoe(s, "y", soortNumber, decimalen);
    voegvariabeletoe(s, "A", soortLabel, 0);
    voegvariabeletoe(s, "B", soortLabel, 0);
    if (!z.empty())
        voegvariabeletoe(s, "z", soortNumber, 0);
    tanova2data d{&s.variabelen()[0], &s.variabelen()[1], &s.variabelen()[2]};
    d.a->indeling().labels.Clear();
    d.b->indeling().labels.Clear();
    for (std::int32_t i = 0; i < R; ++i)
        d.a->indeling().labels.voegtoe(i + 1, QStringLiteral("r%1").arg(i + 1));
    for (std::int32_t j = 0; j < C; ++j)
        d.b->indeling().labels.voegtoe(j + 1, QStringLiteral("c%1").arg(j + 1));
    std::size_t n = 0;
    for (std::size_t c = 0; c < cellen.size(); ++c)
        for (long double x : cellen[c]) {
            tpersoon& p = s.nieuwpersoon();
            if (!z.empty())
                zetreeel(s, s.variabelen()[3], p, n < z.size() ? z[n] : ontbrekendreeel);
            ++n;
            zetreeel(s, *d.y, p, x);
            zetgeheel(s, *d.a, p, static_cast<std::int32_t>(c) / C + 1);
            zetgeheel(s, *d.b, p, static_cast<std::int32_t>(c) % C + 1);
        }
    return d;
}

// Both divisions on the variables' own classes, as the group dialogs leave them.
inline void deelop(tsetup& s, tvariabele& rij, tvariabele& kolom)
{
    s.indeling1 = tindeling::createcopy(rij.indeling());
    s.indeling1->eigenaar = &rij;
    s.indeling1->klaarmaken();
    s.indeling2 = tindeling::createcopy(kolom.indeling());
    s.indeling2->eigenaar = &kolom;
    s.indeling2->klaarmaken();
    s.gesplitst = 1;
    s.statistiekgeldig1 = s.statistiekgeldig2 = 0;
    s.maakgroepen();
    s.maakgroepen2();
}

// The fixtures of the reference script (tests/stattests/reference/anova2.R).
inline const std::vector<std::vector<long double>> fixtureJ = {{4, 6}, {7, 9}, {5, 5}, {8, 6}, {9, 11}, {12, 14}};
inline const std::vector<std::vector<long double>> fixtureK = {{3, 5}, {6, 7, 8}, {4, 6, 5}, {10, 12, 11}};
inline const std::vector<std::vector<long double>> fixtureL = {{3, 5}, {6, 8}, {4, 4}, {5, 7}, {10, 10},
                                                               {7, 9},  {8, 10}, {9, 9}, {}};
inline const std::vector<std::vector<long double>> fixtureN = {{3, 5, 10}, {6, 7, 8}, {2, 4, 9}, {4, 6, 5}, {10, 15, 11}, {}};
inline const std::vector<std::vector<long double>> fixtureM = {{3, 5, 10}, {6, 7, 8}, {4, 6, 5}, {10, 15, 11}};

} // namespace pm::test
