#include <QApplication>
#include <QDir>

#include "core/algprocs.h"
#include "core/gui/taaldialogs.h"
#include "core/taal.h"
#include "core/vars.h"
#include "platform/random.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellimor"));
    pm::initvars();
    pm::programRandom().randomize();
    pm::installeermeldingdialogen();
    try {
        pm::initalgprocs(QCoreApplication::applicationFilePath(), QDir::currentPath(),
                         QCoreApplication::arguments().mid(1));
    } catch (const pm::InOutError& e) {
        pm::melding(QString::fromStdString(e.what()), QString(), pm::mtError, pm::mbOK);
        return 1;
    }
    pm::melding(QStringLiteral("Pellimor"), QString(), pm::mtInformation, pm::mbOK);
    return 0;
}
