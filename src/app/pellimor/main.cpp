/*
 * Starts the statistics program: dialogs and start models are hooked up first, then the settings
 * and command line are read, and after that the start windows are built and the event loop runs. A
 * failed settings start ends with exit code 1 before any start window is made.
 */
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "core/algprocs.h"
#include "core/gui/bestandsdialoogvensters.h"
#include "core/gui/taaldialogs.h"
#include "core/help.h"
#include "core/inifile.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "output/gui/drukker.h"
#include "platform/desktop/display.h"
#include "platform/random.h"
#include "random/simulatie.h"
#include "sampling/distsampling.h"
#include "shell/gui/mainform.h"
#include "shell/parameters.h"
#include "survey/enqvars.h"

int main(int argc, char** argv)
{
    if (!pm::displayAvailable("Pellimor", argc, argv))
        return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellimor"));
    // The program ends when the start form closes, not whenever no window happens to be shown
    // between a module and the next menu.
    QApplication::setQuitOnLastWindowClosed(false);
    pm::initvars();
    pm::programRandom().randomize();
    pm::installeermeldingdialogen();
    pm::installeerbestandsdialogen();
    pm::installeerprinterdialoog();
    pm::installeerdatavenster();
    pm::startmodellen().enquete = pm::leesstartenquete;
    pm::startmodellen().sampling = pm::leesstartsampling;
    pm::startmodellen().sampling2 = pm::leesstartsampling2;
    pm::startmodellen().simulatie = pm::leesstartsimulatie;
    // Also reached when a launch file named on the command line cannot be read, not just when the
    // folder change fails.
    try {
        pm::initalgprocs(QCoreApplication::applicationFilePath(), QDir::currentPath(),
                         QCoreApplication::arguments().mid(1));
    } catch (const pm::InOutError& e) {
        pm::melding(QString::fromStdString(e.what()), QString(), pm::mtError, pm::mbOK);
        return 1;
    }
    // With settings from a web address, hulpadres keeps the value it had.
    if (!pm::isurl(pm::instellingenbestand))
        pm::hulpadres = pm::tinifile::vanbestand(pm::instellingenbestand)
                            .readstring(QStringLiteral("Help"), QStringLiteral("Address"), QString());

    pm::maakstartvensters();
    // Needs mainform, so it follows maakstartvensters; with quitting on the last window switched
    // off, this connection ends the loop.
    QObject::connect(pm::mainform, &QObject::destroyed, &app, &QCoreApplication::quit);
    pm::mainform->Timer1->start();
    return app.exec();
}
