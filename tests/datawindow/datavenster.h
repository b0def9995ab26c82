/*
 * Builds a new set of six variables and four cases on each call and hands it to the caller, who
 * can change it without touching another test's set.
 */
#pragma once
// The data set the data-window tests work on: every type, labels, unselected cases and missing
// values.
#include "core/datasetfixture.h"
#include "core/vars.h"

namespace pm::test {

inline std::unique_ptr<tsetup> datavensterset()
{
    auto set = std::make_unique<tsetup>();
    // The loop below still uses these references after more variables are added, so the list must
    // keep its elements in place while it grows.
    tvariabele& gewicht = voegvariabeletoe(*set, "weight", soortNumber, 1);
    gewicht.bovengrensreeel = 100;
    tvariabele& klas = voegvariabeletoe(*set, "class", soortInteger, 0);
    klas.indeling().labels.voegtoe(1, "4A");
    klas.indeling().labels.voegtoe(2, "4B");
    klas.indeling().labels.voegtoe(3, "4C");
    tvariabele& rookt = voegvariabeletoe(*set, "smokes", soortLabel, 0);
    tvariabele& naam = voegvariabeletoe(*set, "name", soortText, 0);
    tvariabele& notitie = voegvariabeletoe(*set, "note", soortMemo, 0);
    tvariabele& sport = voegvariabeletoe(*set, "sports", soortMultiple, 0);
    sport.indeling().opties.voegtoe(QChar('A'), "football");
    sport.indeling().opties.voegtoe(QChar('B'), "tennis");
    struct Rij {
        long double gewicht;
        std::int32_t klas, rookt;
        const char* naam;
        const char* notitie;
        bool gekozen;
    };
    // The gaps are spread over the cases: Bob lacks weight and smokes, the third case lacks class
    // and has an empty name.
    const Rij rijen[] = {
        {61.5L, 1, 1, "Ann", "likes maths", true},
        {ontbrekendreeel, 2, ontbrekendint, "Bob", "", false},
        {48.0L, ontbrekendint, 2, "", "new pupil", true},
        {70.25L, 3, 1, "Dirk", "", false},
    };
    for (const Rij& r : rijen) {
        tpersoon& p = set->nieuwpersoon();
        zetreeel(*set, gewicht, p, r.gewicht);
        zetgeheel(*set, klas, p, r.klas);
        zetgeheel(*set, rookt, p, r.rookt);
        zettekst(*set, naam, p, QString::fromUtf8(r.naam));
        zettekst(*set, notitie, p, QString::fromUtf8(r.notitie));
        tset s;
        // Member 0 goes to the selected cases 1 and 3; the other two store an empty set.
        if (r.gekozen) s.voegtoe(0);
        zetset(*set, sport, p, s);
        p.geselecteerd = r.gekozen ? 1 : 0;
    }
    // Reset last, after the filling, so a test starts with 0 here.
    set->gewijzigd = 0;
    return set;
}

} // namespace pm::test
