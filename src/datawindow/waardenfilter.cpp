/*
 * Narrows the selection of records by the values of one variable, and counts values for a dot
 * plot. The three filters differ only in the test they pass to the shared filter template, which
 * does the deselecting and recounting. For the plot, dotplotas sets up the axis and teldotplot
 * distributes the values from geselecteerdewaarden over its columns.
 */
#include "datawindow/waardenfilter.h"

#include <algorithm>
#include <cmath>

#include "core/scales.h"

namespace pm {

namespace {

// Calls houden only for records still selected, so successive filters combine as "and". The count
// starts again from zero and includes records deselected earlier.
template <class Houden> void filter(tsetup& dataset, const tvariabele& v, Houden houden)
{
    tgegrecord w;
    dataset.nietgeselecteerd = 0;
    for (tpersoon& p : dataset.personen()) {
        if (p.geselecteerd) {
            dataset.geefwaarde(v, &p, w);
            if (!houden(w))
                p.geselecteerd = 0;
        }
        if (!p.geselecteerd)
            ++dataset.nietgeselecteerd;
    }
}

bool ontbreekt(const tvariabele& v, const tgegrecord& w)
{
    return v.soort == soortNumber ? w.reeelwaarde == ontbrekendreeel : w.intwaarde == ontbrekendint;
}

long double getal(const tvariabele& v, const tgegrecord& w)
{
    return v.soort == soortNumber ? w.reeelwaarde : static_cast<long double>(w.intwaarde);
}

} // namespace

void filteropvergelijking(tsetup& dataset, const tvariabele& v, tvergelijking op, long double drempel)
{
    filter(dataset, v, [&](const tgegrecord& w) {
        // Tested before the operator, so the marker for a missing value is never compared with
        // drempel as if it were a number.
        if (ontbreekt(v, w))
            return true;
        const long double x = getal(v, w);
        switch (op) {
        case tvergelijking::kleiner: return x < drempel;
        case tvergelijking::kleinerofgelijk: return x <= drempel;
        case tvergelijking::gelijk: return x == drempel;
        case tvergelijking::groterofgelijk: return x >= drempel;
        case tvergelijking::groter: return x > drempel;
        // Missing values were kept above, so what arrives here has a value and is dropped.
        case tvergelijking::ontbrekend: return false;
        }
        return false;
    });
}

void filteroplabels(tsetup& dataset, const tvariabele& v, const std::vector<std::int32_t>& waarden)
{
    // No exception for missing values here: such a record stays only if its code is in waarden. An
    // empty waarden deselects all records.
    filter(dataset, v, [&](const tgegrecord& w) {
        return std::find(waarden.begin(), waarden.end(), w.intwaarde) != waarden.end();
    });
}

void filteropopties(tsetup& dataset, const tvariabele& v, const tset& leden)
{
    // The sets are compared as two words of bits; an empty answer set or empty leden shares no bit
    // and drops the record.
    filter(dataset, v, [&](const tgegrecord& w) {
        return (w.set.woorden[0] & leden.woorden[0]) != 0 || (w.set.woorden[1] & leden.woorden[1]) != 0;
    });
}

tdotplot teldotplot(const std::vector<long double>& waarden, long double start, long double eind, int aslengte,
                    int ashoogte)
{
    tdotplot d;
    // A length of 70 gives 11 columns; zero or a negative length still gives one.
    const int aantal = std::max(aslengte, 0) / 7 + 1;
    d.kolommen.assign(static_cast<std::size_t>(aantal), 0);
    const long double bereik = eind - start;
    for (long double x : waarden) {
        // An axis without a span puts every value in the first column.
        long double k = bereik > 0 ? std::nearbyint((x - start) * aantal / bereik) : 0;
        // A value at the axis end rounds to one past the last column.
        k = std::clamp(k, 0.0L, static_cast<long double>(aantal - 1));
        ++d.kolommen[static_cast<std::size_t>(k)];
    }
    for (std::int32_t c : d.kolommen)
        d.grootste = std::max(d.grootste, c);
    // An axis shorter than one dot still shows one row of dots.
    const int rijen = std::max(ashoogte / 7, 1);
    // With 30 records in the fullest column and 14 rows, 30 / 14 = 2.14 gives 2 records per dot.
    // With 3 records it rounds to 0, which is raised to 1 below.
    d.perpunt = static_cast<std::int32_t>(std::nearbyint(static_cast<long double>(d.grootste) / rijen));
    if (d.perpunt == 0)
        d.perpunt = 1;
    return d;
}

void dotplotas(t_as& as, long double minimum, long double maximum, int labelhoogte, int breedte, int hoogte)
{
    long double eerste = 0, tweede = 0;
    std::int32_t aantal = 0;
    schaalbereik(5, minimum, maximum, eerste, tweede, aantal);
    as.minimum = eerste;
    // The end follows from the step between the first two marks: 0 and 20 with 5 intervals end at
    // 100.
    as.maximum = eerste + aantal * (tweede - eerste);
    as.aantalintervallen = aantal;
    as.horizontaal = 1;
    as.gelijkeintervallen = 1;
    as.labelhoogte = labelhoogte;
    as.links = 30;
    // A box narrower than 60 pixels gives an axis of length 0, not a negative one.
    as.rechts = std::max(breedte - 30, as.links);
    as.boven = as.onder = std::max(hoogte - 30, 0);
}

tdotplot teldotplot(const t_as& as, const std::vector<long double>& waarden)
{
    // Pixels count down from the top of the box, so onder is also the height available above the
    // axis.
    return teldotplot(waarden, as.minimum, as.maximum, as.rechts - as.links, as.onder - as.labelhoogte);
}

std::vector<long double> geselecteerdewaarden(const tsetup& dataset, const tvariabele& v)
{
    std::vector<long double> uit;
    for (const tpersoon& p : dataset.personen()) {
        long double x = 0;
        if (p.geselecteerd && dataset.geefgetal(v, p, x))
            uit.push_back(x);
    }
    return uit;
}

} // namespace pm
