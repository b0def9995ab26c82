#include <QApplication>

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
    pm::melding(QStringLiteral("Pellimor"), QString(), pm::mtInformation, pm::mbOK);
    return 0;
}
