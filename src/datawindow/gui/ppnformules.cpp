/*
 * Connects the calculation, filter and file information commands to their windows.
 * installeerformulevensters stores a handler for each command name, and each handler does nothing
 * while there is no huidigesetup. The windows work directly on huidigesetup and report changes
 * through callbacks, so the grids follow while a window is still open. After a window closes, its
 * function resets the results that no longer hold and renews the grids.
 */
#include <QAction>
#include <QLineEdit>
#include <QPointer>

#include "core/setup.h"
#include "core/taal.h"
#include "datawindow/commandotabel.h"
#include "datawindow/gui/formuleform.h"
#include "datawindow/gui/formulevensters.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/sellabelform.h"
#include "datawindow/gui/selsplitsform.h"
#include "datawindow/gui/uitlegform.h"
#include "core/gui/startvensters.h"

namespace pm {

namespace {

// Handed to both filter windows as their callback, so a call from the open window repaints the
// grids and renews the counts before exec returns.
void naselectie(Tppnform& venster)
{
    venster.invalidategrids();
    venster.geeftelling();
}

void omrekenen(Tppnform& venster)
{
    // Made at start; a data window shown without the start windows makes its own.
    if (!formuleform)
        maakformuleform(&venster);
    formuleform->setWindowTitle(QStringLiteral("Calculate"));
    formuleform->dataset = huidigesetup.get();
    const int aantal = huidigesetup->variabelen().Count();
    // Takes the grid's present column widths into the layout before a new variable makes
    // MakeShowVarList build another one.
    venster.bewaarlengte();
    // A variable made in the window replaces the list the grid draws from: renew at once. The
    // division stays: every case keeps its classes through the new list.
    formuleform->navariabelewijziging = [&venster] {
        huidigesetup->maakleegpersoon();
        venster.MakeShowVarList();
        venster.invalidategrids();
    };
    const int r = formuleform->exec();
    // formuleform outlives this call and the callback holds a reference to venster, so it must not
    // stay behind.
    formuleform->navariabelewijziging = nullptr;
    // Cancel ends here only when no variable was made; otherwise the steps below run as after OK.
    if (r != mrOk && !formuleform->nieuwevariabele) {
        venster.invalidategrids();
        return;
    }
    if (!huidigesetup)
        return;
    if (huidigesetup->variabelen().Count() != aantal) {
        // A new variable: template and shown columns follow the list.
        huidigesetup->maakleegpersoon();
        venster.MakeShowVarList();
    }
    huidigesetup->statistiekgeldig1 = 0;
    huidigesetup->statistiekgeldig2 = 0;
    venster.invalidategrids();
}

void filtermetformule(Tppnform& venster)
{
    if (!selsplitsform)
        maakselsplitsform(&venster);
    selsplitsform->dataset = huidigesetup.get();
    selsplitsform->naselectie = [&venster] { naselectie(venster); };
    selsplitsform->prepareform();
    if (selsplitsform->exec() == mrOk) {
        for (tvariabele& v : huidigesetup->variabelen())
            v.samenvattinggeldig = 0;
        venster.invalidategrids();
    }
    selsplitsform->naselectie = nullptr;
    // Outside the OK branch, because naselectie may have run before a Cancel.
    venster.geeftelling();
    venster.maakcaption();
}

void filteropwaarde(Tppnform& venster, bool vankolom)
{
    Tsellabelform f(&venster);
    f.naselectie = [&venster] { naselectie(venster); };
    f.prepareform(*huidigesetup);
    // From the main menu kiesvariabele is not called and Edit1 is disabled; from a column menu
    // that happens only when kiesvariabele refuses the column's variable.
    if (!vankolom || !f.kiesvariabele(venster.kolomvar.in(huidigesetup->variabelen())))
        f.Edit1->setEnabled(false);
    if (f.exec() == mrOk) {
        for (tvariabele& v : huidigesetup->variabelen())
            v.samenvattinggeldig = 0;
        venster.invalidategrids();
    }
    venster.geeftelling();
    venster.maakcaption();
}

} // namespace

void installeerformulevensters(Tppnform& venster)
{
    venster.zethandler(QStringLiteral("Omrekenen1Click"), [&venster](const tcommando&) {
        if (!huidigesetup)
            return;
        huidigesetup->vensterreferentie.wis();
        omrekenen(venster);
    });
    venster.zethandler(QStringLiteral("Datatransformatie1Click"), [&venster](const tcommando&) {
        if (!huidigesetup)
            return;
        // The column menu passes its variable on here; the general command above clears the
        // reference, so an earlier column does not linger.
        huidigesetup->vensterreferentie = venster.kolomvar.in(huidigesetup->variabelen());
        omrekenen(venster);
    });
    venster.zethandler(QStringLiteral("Filterformule1Click"), [&venster](const tcommando&) {
        if (huidigesetup)
            filtermetformule(venster);
    });
    venster.zethandler(QStringLiteral("Filter1Click"), [&venster](const tcommando& c) {
        if (huidigesetup)
            filteropwaarde(venster, c.plek == tplek::PopupMenu1);
    });
    venster.zethandler(QStringLiteral("Bestandsinfo1Click"), [&venster](const tcommando&) {
        if (!huidigesetup)
            return;
        venster.verdwijneditor();
        toonbestandsinfo(*huidigesetup, &venster);
        venster.showeditor();
        venster.maakcaption();
    });
}

// Registers makers only: the windows get hoofdvorm() as parent, where the fallbacks above use the
// data window.
void meldformulevenstersaan()
{
    zetstartvenstermaker("Tformuleform", [] { maakformuleform(hoofdvorm()); });
    zetstartvenstermaker("Tselsplitsform", [] { maakselsplitsform(hoofdvorm()); });
}

} // namespace pm
