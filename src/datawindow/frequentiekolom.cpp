/*
 * Adds a percentage, running sum or running percentage of one variable as a new last column. The
 * column total is taken first, where needed, then wijzigvariabele puts the new variable in, and a
 * second pass over the cases fills it. References into the old variable list must not be used
 * after that step, so the source is found again by its index.
 */
#include "datawindow/frequentiekolom.h"

#include <cmath>
#include <memory>

#include "core/setup.h"
#include "datawindow/rasterindeling.h"

namespace pm {

tvariabele& voegfrequentiekolomtoe(tsetup& set, const tvariabele& bron, tfrequentiesoort soort, bool brondecimalen)
{
    const tvarlist& lijst = set.variabelen();
    // bron must be an element of this list: it is matched by address and the loop has no other
    // end.
    int index = 0;
    while (&lijst[index] != &bron)
        ++index;

    long double totaal = 0;
    long double x = 0;
    if (soort != tfrequentiesoort::cumulatief)
        for (const tpersoon& p : set.personen())
            if (set.geefgetal(bron, p, x))
                totaal += x;

    auto nieuw = std::make_unique<tvariabele>();
    switch (soort) {
    case tfrequentiesoort::procent: nieuw->naam = QStringLiteral("% ") + bron.naam; break;
    case tfrequentiesoort::cumulatief: nieuw->naam = QStringLiteral("Cumul. ") + bron.naam; break;
    case tfrequentiesoort::cumulatiefprocent: nieuw->naam = QStringLiteral("Cumul.% ") + bron.naam; break;
    }
    nieuw->soort = soort == tfrequentiesoort::cumulatief ? bron.soort : static_cast<std::int16_t>(soortNumber);
    nieuw->ndecimalen = soort == tfrequentiesoort::cumulatief && brondecimalen ? bron.ndecimalen : std::int16_t{2};
    nieuw->toonlabels = 0;
    zetkolompositie(*nieuw, kolompositieachteraan);
    set.wijzigvariabele(nullptr, std::move(nieuw), -2);

    tvarlist& na = set.variabelen();
    tvariabele& kopie = na[index];
    tvariabele& doel = na[na.Count() - 1];
    const bool reeel = doel.soort == soortNumber;
    long double som = 0;
    tgegrecord w;
    for (tpersoon& p : set.personen()) {
        if (!set.geefgetal(kopie, p, x))
            continue;
        som += x;
        // Counts 2, 3 and 5 give percentages 20, 30 and 50, running sums 2, 5 and 10, and running
        // percentages 20, 50 and 100.
        const long double deel = soort == tfrequentiesoort::procent ? x : som;
        long double y = deel;
        if (soort != tfrequentiesoort::cumulatief)
            y = totaal == 0 ? ontbrekendreeel : 100 * deel / totaal;
        if (reeel) {
            w.reeelwaarde = y;
        } else {
            const long double r = std::nearbyint(y);
            // The range is tested before the cast, which is undefined for a value that does not
            // fit.
            w.intwaarde = std::fabs(r) > 2147483647.0L ? ontbrekendint : static_cast<std::int32_t>(r);
        }
        set.zetwaarde(doel, p, w);
    }
    set.gewijzigd = 1;
    return kopie;
}

} // namespace pm
