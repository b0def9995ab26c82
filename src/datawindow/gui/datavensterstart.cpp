/*
 * Registers the formula and list windows and installs the function that opens the data window,
 * either in plot mode or for data analysis. Each call makes a new window and returns its modal
 * result.
 */
#include "datawindow/gui/ppnform.h"

#include <QAction>

#include "datawindow/gui/formulevensters.h"
#include "datawindow/gui/lijstvensters.h"
#include "core/gui/launcherdiensten.h"
#include "core/datasetwissel.h"

namespace pm {

void installeerdatavenster()
{
    meldformulevenstersaan();
    meldlijstvenstersaan();
    zetdatavensterstart([](bool dataplot) {
        Tppnform venster;
        if (dataplot) {
            venster.zetplotmodus();
            venster.prepareform();
        } else {
            venster.sluiten = false;
            venster.prepareform();
            venster.prepareformulier();
        }
        // The launcher's window on the data-analysis set only while it shows.
        struct Vrij {
            bool aan;
            ~Vrij()
            {
                if (aan)
                    zetppnvenster(nullptr);
            }
        } vrij{!dataplot};
        // On return vrij is destroyed before venster, so the registered pointer is cleared while
        // the window still exists.
        if (!dataplot)
            zetppnvenster(&venster);
        return venster.exec();
    });
}

} // namespace pm
