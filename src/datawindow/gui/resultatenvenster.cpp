/*
 * Runs a data window built on the stack, with its flags and menu caption set before the prepare
 * calls, and destroys it on return.
 */
#include "datawindow/gui/resultatenvenster.h"

#include <QAction>

#include "datawindow/gui/ppnform.h"
#include "core/gui/modaal.h"

namespace pm {

void toonresultatenvenster(QWidget* eigenaar)
{
    Tppnform venster(eigenaar);
    venster.bestandenopenen = false;
    venster.sluiten = false;
    if (QAction* a = venster.actie(QStringLiteral("Hoofdmenu2")))
        a->setText(QStringLiteral("Close"));
    venster.prepareform();
    venster.prepareformulier();
    toonmodaal(venster);
}

} // namespace pm
