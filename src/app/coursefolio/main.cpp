#include <QApplication>

#include "core/gui/bestandsdialoogvensters.h"
#include "core/gui/taaldialogs.h"
#include "core/taal.h"
#include "platform/desktop/display.h"

int main(int argc, char** argv)
{
    if (!pm::displayAvailable("Coursefolio", argc, argv))
        return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Coursefolio"));
    pm::zetfoutkop(QStringLiteral("Error"));
    pm::installeermeldingdialogen();
    pm::installeerbestandsdialogen();
    pm::melding(QStringLiteral("Coursefolio"), QString(), pm::mtInformation, pm::mbOK);
    return 0;
}
