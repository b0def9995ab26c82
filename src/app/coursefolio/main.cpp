#include <QApplication>

#include "core/gui/taaldialogs.h"
#include "core/taal.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Coursefolio"));
    pm::zetfoutkop(QStringLiteral("Error"));
    pm::installeermeldingdialogen();
    pm::melding(QStringLiteral("Coursefolio"), QString(), pm::mtInformation, pm::mbOK);
    return 0;
}
