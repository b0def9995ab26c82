/*
 * Runs the formula list, the recoding window and the window of Tdatumformuleform on huidigesetup.
 * Each function notes the number of variables first and lets naverandering compare it afterwards.
 * While a window is open, the callback from vernieuwing renews the columns.
 * installeerlijstvensters binds the three to their command names.
 */
#include <QPlainTextEdit>
#include <functional>

#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/commandotabel.h"
#include "datawindow/gui/datumformuleform.h"
#include "datawindow/gui/formuleform.h"
#include "datawindow/gui/hercodeform.h"
#include "datawindow/gui/lijstformulesform.h"
#include "datawindow/gui/lijstvensters.h"
#include "datawindow/gui/ppnform.h"
#include "core/gui/startvensters.h"

namespace pm {

namespace {

// What every command here renews after its window changed the variables or the records.
void naverandering(Tppnform& venster, int aantal)
{
    huidigesetup->maakleegpersoon();
    // aantal is the count from before the window opened. With 12 before and 13 now, the division
    // is lifted and the columns are rebuilt; with 12 and 12 both stay.
    if (huidigesetup->variabelen().Count() != aantal) {
        venster.opheffensplitsing();
        venster.MakeShowVarList();
    }
    huidigesetup->statistiekgeldig1 = 0;
    huidigesetup->statistiekgeldig2 = 0;
    venster.geeftelling();
    venster.invalidategrids();
}

// The grid draws from the variable list: renew at once when a window replaced it.
std::function<void()> vernieuwing(Tppnform& venster)
{
    // Compares no counts: each call lifts the division and rebuilds the columns. The closure
    // refers to venster, so it may not outlive the window.
    return [&venster] {
        huidigesetup->maakleegpersoon();
        venster.opheffensplitsing();
        venster.MakeShowVarList();
        venster.geeftelling();
        venster.invalidategrids();
    };
}

void formulelijst(Tppnform& venster)
{
    if (!formuleform)
        maakformuleform(&venster);
    formuleform->dataset = huidigesetup.get();
    const int aantal = huidigesetup->variabelen().Count();
    Tlijstformulesform f(&venster);
    f.dataset = huidigesetup.get();
    f.navariabelewijziging = vernieuwing(venster);
    f.zetregels(formuleregels);
    f.prepareform();
    if (f.exec() == mrOk) {
        // The edited lines replace formuleregels only after OK; Cancel leaves the earlier list.
        formuleregels = f.regels();
        naverandering(venster, aantal);
        venster.maakcaption();
    }
}

void hercoderen(Tppnform& venster)
{
    if (!hercodeform)
        maakhercodeform(&venster);
    hercodeform->dataset = huidigesetup.get();
    hercodeform->vullijsten();
    hercodeform->navariabelewijziging = vernieuwing(venster);
    const int aantal = huidigesetup->variabelen().Count();
    const int r = hercodeform->exec();
    // hercodeform stays alive after this call, so the callback with its reference to venster is
    // taken off again.
    hercodeform->navariabelewijziging = nullptr;
    if (r == mrOk)
        huidigesetup->gewijzigd = 1;
    // After Cancel a changed count still needs the renewal, since variables made meanwhile are in
    // the data set.
    if (r == mrOk || huidigesetup->variabelen().Count() != aantal) {
        venster.prepareform();
        naverandering(venster, aantal);
    }
    venster.bezigmetladen = false;
}

void tekstvariabele(Tppnform& venster)
{
    // DrawGrid1DrawCell returns at once while this is set, so the table draws no cell contents as
    // long as the window is open.
    venster.bezigmetladen = true;
    const int aantal = huidigesetup->variabelen().Count();
    {
        Tdatumformuleform f(&venster);
        f.dataset = huidigesetup.get();
        f.navariabelewijziging = vernieuwing(venster);
        f.prepareform();
        const int r = f.exec();
        // A variable made before Cancel also counts, hence the test beside mrOk.
        if (r == mrOk || f.nieuwevariabele)
            naverandering(venster, aantal);
    }
    venster.bezigmetladen = false;
    // Asked for even after Cancel, because cells may have been left blank during the showing.
    venster.invalidategrids();
}

} // namespace

void installeerlijstvensters(Tppnform& venster)
{
    venster.zethandler(QStringLiteral("Formulelijst1Click"), [&venster](const tcommando&) {
        if (huidigesetup)
            formulelijst(venster);
    });
    venster.zethandler(QStringLiteral("Hercoderen1Click"), [&venster](const tcommando&) {
        if (huidigesetup)
            hercoderen(venster);
    });
    venster.zethandler(QStringLiteral("Datumvariabele1Click"), [&venster](const tcommando&) {
        if (huidigesetup)
            tekstvariabele(venster);
    });
}

void meldlijstvenstersaan()
{
    zetstartvenstermaker("Thercodeform", [] { maakhercodeform(hoofdvorm()); });
}

} // namespace pm
