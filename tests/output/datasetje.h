/*
 * Builds a data set of five variables, number, integers, label and text, and fills it by repeating
 * three fixed rows, then hands its ownership to the caller. Between them the rows hold missing
 * values, a negative integer and a fraction with no exact binary form.
 */
#pragma once
// A small data set with every kind of value the spreadsheet transfer treats apart.
#include "core/datasetfixture.h"
#include "core/vars.h"

namespace pm::test {

inline std::unique_ptr<tsetup> datasetje(int gevallen = 3)
{
    auto set = std::make_unique<tsetup>();
    tvariabele& lengte = voegvariabeletoe(*set, "length", soortNumber, 1);
    tvariabele& leeftijd = voegvariabeletoe(*set, "age", soortInteger, 0);
    tvariabele& rookt = voegvariabeletoe(*set, "smokes", soortLabel, 0);
    tvariabele& klas = voegvariabeletoe(*set, "class", soortInteger, 0);
    // These labels make class an integer with names for its values, unlike age.
    klas.indeling().labels.voegtoe(1, "4A");
    klas.indeling().labels.voegtoe(2, "4B");
    tvariabele& naam = voegvariabeletoe(*set, "name", soortText, 0);
    struct Rij {
        long double lengte;
        std::int32_t leeftijd, rookt, klas;
        const char* naam;
    };
    const Rij rijen[] = {
        {1.75L, 15, 1, 1, "Ann"},
        {ontbrekendreeel, ontbrekendint, ontbrekendint, 2, "Bob"},
        {0.1L, -3, 2, ontbrekendint, "Cem"},
    };
    for (int j = 0; j < gevallen; ++j) {
        // The rows come round again after three cases; a count of 0 gives the variables without
        // any cases.
        const Rij& r = rijen[j % 3];
        tpersoon& p = set->nieuwpersoon();
        zetreeel(*set, lengte, p, r.lengte);
        zetgeheel(*set, leeftijd, p, r.leeftijd);
        zetgeheel(*set, rookt, p, r.rookt);
        zetgeheel(*set, klas, p, r.klas);
        // From the fourth case on the name gets the case number, so the repeats stay distinct:
        // Ann, then Ann3.
        zettekst(*set, naam, p, QString(r.naam) + (j >= 3 ? QString::number(j) : QString()));
    }
    return set;
}

} // namespace pm::test
