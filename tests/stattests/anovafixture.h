#pragma once
// Data sets of the one-way analysis tests: a Number variable "score" and a Label variable
// "group" whose labels 1, 2, ... name the groups.
#include <QStringList>
#include <vector>

#include "core/datasetfixture.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/variabele.h"

namespace pm::test {

struct tanovadata {
    tvariabele* score = nullptr;
    tvariabele* groep = nullptr;
};

inline tanovadata vulanova(tsetup& s, const std::vector<std::vector<long double>>& groepen, const QStringList& namen,
                           std::int16_t decimalen = 0)
{
    tanovadata d;
    d.score = &voegvariabeletoe(s, "score", soortNumber, decimalen);
    d.groep = &voegvariabeletoe(s, "group", soortLabel, 0);
    d.score = &s.variabelen()[0];
    d.groep = &s.variabelen()[1];
    tlabellist& labels = d.groep->indeling().labels;
    labels.Clear();
    for (int i = 0; i < namen.size(); ++i)
        labels.voegtoe(i + 1, namen[i]);
    for (std::size_t g = 0; g < groepen.size(); ++g)
        for (long double x : groepen[g]) {
            tpersoon& p = s.nieuwpersoon();
            zetreeel(s, *d.score, p, x);
            zetgeheel(s, *d.groep, p, static_cast<std::int32_t>(g + 1));
        }
    return d;
}

// Fixture B: A 4 5 9, B 6 7 8 12, C 9 10 11 12 18, D without a case; two unselected cases and
// one without a score, which take no part.
inline tanovadata fixtureB(tsetup& s)
{
    tanovadata d = vulanova(s, {{4, 5, 9}, {6, 7, 8, 12}, {9, 10, 11, 12, 18}},
                            {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    for (long double x : {100.0L, 250.0L}) {
        tpersoon& p = s.nieuwpersoon();
        zetreeel(s, *d.score, p, x);
        zetgeheel(s, *d.groep, p, 1);
        p.geselecteerd = 0;
        ++s.nietgeselecteerd;
    }
    tpersoon& zonder = s.nieuwpersoon();
    zetgeheel(s, *d.groep, zonder, 2);
    return d;
}

// Splits the data set on the variable's own classes, as the group dialog's OK leaves it.
inline void splitsop(tsetup& s, tvariabele& v)
{
    s.indeling1 = tindeling::createcopy(v.indeling());
    s.indeling1->eigenaar = &v;
    s.indeling1->klaarmaken();
    s.gesplitst = 1;
    s.statistiekgeldig1 = 0;
    s.maakgroepen();
}

} // namespace pm::test
