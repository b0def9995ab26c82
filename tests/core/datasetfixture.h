#pragma once
// Small data sets for the case, data-file and variable-operation tests.
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "core/setup.h"

namespace pm::test {

inline tvariabele& voegvariabeletoe(tsetup& set, const QString& naam, std::int16_t soort, std::int16_t decimalen = 2)
{
    auto v = std::make_unique<tvariabele>();
    v->naam = naam;
    v->soort = soort;
    v->ndecimalen = decimalen;
    if (soort == soortLabel) {
        v->indeling().labels.voegtoe(1, QStringLiteral("Yes"));
        v->indeling().labels.voegtoe(2, QStringLiteral("No"));
    }
    tvariabele& r = set.variabelen().Add(std::move(v));
    set.variabelen().berekenposities();
    set.maakleegpersoon();
    return r;
}

inline void zetreeel(tsetup& set, tvariabele& v, tpersoon& p, long double x)
{
    tgegrecord w;
    w.reeelwaarde = x;
    set.zetwaarde(v, p, w);
}

inline void zetgeheel(tsetup& set, tvariabele& v, tpersoon& p, std::int32_t x)
{
    tgegrecord w;
    w.intwaarde = x;
    set.zetwaarde(v, p, w);
}

inline void zettekst(tsetup& set, tvariabele& v, tpersoon& p, const QString& t)
{
    tgegrecord w;
    w.tekst = t;
    set.zetwaarde(v, p, w);
}

inline void zetset(tsetup& set, tvariabele& v, tpersoon& p, const tset& x)
{
    tgegrecord w;
    w.set = x;
    set.zetwaarde(v, p, w);
}

// The order sorteer must give, by the comparison sort that reads the records at every comparison.
inline void vergelijkendsorteren(tsetup& set, const tvariabele& v, std::uint8_t oplopend)
{
    for (int i = 0; i < set.personen().Count(); ++i)
        set.personen()[i].vorigepositie = i;
    set.quicksort(v, 0, set.personen().Count() - 1);
    if (!oplopend)
        set.sorteeraflopend(v);
}

inline QString toon(const tsetup& set, const tvariabele& v, const tpersoon& p)
{
    QString t;
    bool numeriek = false;
    bool vast = false;
    set.geeftekst(&v, p, t, numeriek, vast);
    return t;
}

// Every value of every case as shown, a case a line, its values between bars.
inline std::vector<std::string> toonwaarden(const tsetup& set)
{
    std::vector<std::string> uit;
    for (const tpersoon& p : set.personen()) {
        QStringList regel;
        for (const tvariabele& v : set.variabelen())
            regel.append(toon(set, v, p));
        uit.push_back(regel.join('|').toStdString());
    }
    return uit;
}

} // namespace pm::test
