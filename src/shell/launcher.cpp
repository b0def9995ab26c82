/*
 * Makes a profile current, picks the data folder that goes with it and reads up to two data sets
 * into the shared slots. A read failure ends in a message, so choosing a profile still completes.
 */
#include "shell/launcher.h"

#include <QFileInfo>
#include <exception>
#include <memory>

#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "shell/parameters.h"
#include "platform/desktop/folders.h"

namespace pm {

namespace {

// A profile's data file read at start; false when it could not be read (reported).
bool leesstartset(const QString& naam, std::unique_ptr<tsetup>& slot)
{
    try {
        slot = tsetup::leesbestand(naam);
        return true;
    } catch (const std::exception& e) {
        melding(QString::fromStdString(e.what()), QString(), mtError, mbOK);
        return false;
    }
}

} // namespace

void kiesprofiel(int index)
{
    instelling = instellijst->items(index);
    if (!instelling->set_plekbestanden.isEmpty())
        bestandenmap = instelling->set_plekbestanden;
    else if (!documentmap.isEmpty())
        bestandenmap = documentmap;
    else
        bestandenmap = writableFolder(programmamap());

    // The flag is set before the read, so a file that fails is not tried again at a later profile
    // choice. An empty or missing file leaves it clear; the plot file below does not depend on it.
    if (!startbestandengeladen) {
        const QFileInfo data(instelling->bestand);
        if (!instelling->bestand.isEmpty() && data.isFile()) {
            startbestandengeladen = true;
            leesstartset(data.absoluteFilePath(), huidigesetup);
        }
    }
    const QString plot = instelling->bestanddataplot;
    if (!plot.isEmpty() && QFileInfo(plot).isFile())
        leesstartset(plot, tweedesetup);
}

} // namespace pm
