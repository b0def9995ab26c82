/*
 * Adds a frequency column for one variable and shows it, for six commands that share this entry.
 * The handler name in o.rij selects the kind of frequency and the place the source variable comes
 * from. Once the column is added, the window's variable list, clicked column and current variable
 * are renewed, since they refer to replaced objects.
 */
#include "datawindow/gui/frequentiekolomstart.h"

#include "core/setup.h"
#include "core/taal.h"
#include "datawindow/frequentiekolom.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/weergaven.h"

namespace pm {

int frequentiekolomstart(toverdracht& o)
{
    Tppnform* w = o.venster;
    if (!w || !huidigesetup || !o.rij)
        return mrNone;
    struct tsoortrij {
        const char* handler;
        tfrequentiesoort soort;
        bool popup;
    };
    static const tsoortrij soorten[] = {
        {"Kolompercentage1Click", tfrequentiesoort::procent, false},
        {"Cumulatievefrequentie1Click", tfrequentiesoort::cumulatief, false},
        {"Cumulatievefrequentie3Click", tfrequentiesoort::cumulatiefprocent, false},
        {"Relatievefrequentie1Click", tfrequentiesoort::procent, true},
        {"Cumulatievefrequentie2Click", tfrequentiesoort::cumulatief, true},
        {"Cumfrequentie1Click", tfrequentiesoort::cumulatiefprocent, true},
    };
    const tsoortrij* rij = nullptr;
    for (const tsoortrij& s : soorten)
        if (QLatin1String(s.handler) == QLatin1String(o.rij->handler))
            rij = &s;
    if (!rij)
        return mrNone;
    tsetup& set = *huidigesetup;
    // A pop-up command works on the clicked column, the others on the first chosen variable;
    // without either nothing happens.
    const tvariabele* bron = rij->popup ? w->kolomvar.in(set.variabelen())
                                        : (o.variabelen.empty() ? nullptr : o.variabelen.front());
    if (!bron)
        return mrNone;
    // Every variable is replaced by a copy: nothing may paint the old ones meanwhile.
    w->bezigmetladen = true;
    tvariabele& kopie = voegfrequentiekolomtoe(set, *bron, rij->soort, rij->popup);
    w->opheffensplitsing();
    w->MakeShowVarList();
    // Released only after MakeShowVarList has rebuilt the window's list, and before the grids are
    // repainted.
    w->bezigmetladen = false;
    if (rij->popup)
        w->kolomvar = &kopie;
    w->DrawGrid1->setRow(1);
    // Read from the rebuilt layout, by the column the grid now stands on.
    w->huidigevar = w->indeling.variabele(w->DrawGrid1->Col());
    w->invalidategrids();
    return mrNone;
}

} // namespace pm
