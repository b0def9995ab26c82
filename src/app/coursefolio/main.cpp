/*
 * Starts the lesson-book program: it installs the dialogs, builds the book windows, passes the
 * command line to the starter form, and clears the windows away once the event loop has ended.
 */
#include <QApplication>
#include <QDir>

#include "core/gui/bestandsdialoogvensters.h"
#include "core/gui/taaldialogs.h"
#include "core/taal.h"
#include "lessonbook/gui/intfrm.h"
#include "lessonbook/gui/starterform.h"
#include "lessonbook/gui/startvensters.h"
#include "platform/desktop/display.h"

int main(int argc, char** argv)
{
    // Tested before QApplication exists, because constructing one without a usable display aborts
    // the process instead of returning an error.
    if (!pm::displayAvailable("Coursefolio", argc, argv))
        return 1;
    // Program-wide: character set 0 and the window font; the rich texts embed edit boxes only.
    pm::lessonbook::internationaal() = {0, QStringLiteral("MS Sans Serif")};
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Coursefolio"));
    pm::zetfoutkop(QStringLiteral("Error"));
    pm::installeermeldingdialogen();
    pm::installeerbestandsdialogen();
    pm::lessonbook::maakboekvensters();
    pm::lessonbook::starterform->zetopdrachtregel(QApplication::arguments().mid(1), QDir::currentPath());
    pm::lessonbook::starterform->show();
    const int uit = QApplication::exec();
    pm::lessonbook::ruimboekvenstersop();
    return uit;
}
