#include <QApplication>
#include <QDir>

#include "core/algprocs.h"
#include "core/gui/bestandsdialoogvensters.h"
#include "core/gui/taaldialogs.h"
#include "core/taal.h"
#include "core/vars.h"
#include "platform/random.h"
#include "shell/gui/menustat.h"
#include "shell/menumodel.h"

namespace {

// Stands in for the launcher until it exists: the survey level again and again, and a note
// for a module that is chosen.
void menutotstop()
{
    pm::menudiensten().toonover = [] { pm::melding(QStringLiteral("Pellimor")); };
    pm::startcodekopie = 15000;
    do {
        pm::Tmenuform menu;
        menu.niveau() = 15000;
        menu.prepareform();
        menu.exec();
        if (pm::menukeuze > 0)
            pm::melding(QStringLiteral("This module is not built yet."));
    } while (pm::menukeuze != -1);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellimor"));
    pm::initvars();
    pm::programRandom().randomize();
    pm::installeermeldingdialogen();
    pm::installeerbestandsdialogen();
    try {
        pm::initalgprocs(QCoreApplication::applicationFilePath(), QDir::currentPath(),
                         QCoreApplication::arguments().mid(1));
    } catch (const pm::InOutError& e) {
        pm::melding(QString::fromStdString(e.what()), QString(), pm::mtError, pm::mbOK);
        return 1;
    }
    menutotstop();
    return 0;
}
