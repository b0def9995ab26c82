/*
 * Creates the start-up windows and carries one run of the program from the first useful timer tick
 * to the close of the main form. maakstartvensters couples class names to makers and then runs the
 * makers, while the form's own timer keeps polling the globals they fill. Once the start code has
 * been handled, the form closes and is deleted, together with the windows parented to it.
 */
#include "shell/gui/mainform.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QTimer>
#include <initializer_list>
#include <exception>
#include <memory>

#include "core/help.h"
#include "core/instellingen.h"
#include "core/taal.h"
#include "core/vars.h"
#include "output/gui/abortexcelform.h"
#include "output/gui/abortform.h"
#include "output/gui/printbmpform.h"
#include "output/gui/richviewform.h"
#include "output/gui/printselform.h"
#include "output/gui/schalen.h"
#include "output/woordform.h"
#include "core/dialogform.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "datawindow/kiezers/gui/selmultiform.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "datawindow/tabeluitvoer/gui/printppnform.h"
#include "stattests/gui/tweevar.h"
#include "shell/gui/mysources.h"
#include "shell/launcher.h"
#include "shell/parameters.h"

namespace pm {

TmainForm* mainform = nullptr;

TmainForm::TmainForm(QWidget* parent) : QWidget(parent)
{
    zethoofdvorm(this);
    // Because closing deletes the form, it has to be created with new, as maakmainform does; a
    // form on the stack would be freed twice.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("mainForm"));
    resize(780, 566);
    setFont(QFont(QStringLiteral("Arial")));
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &TmainForm::Timer1Timer);
    FormCreate();
}

void TmainForm::FormCreate()
{
    Timer1->start();
    helpsysteem.reset();
    const QFileInfo bestand(hulpbestandsnaam());
    if (bestand.isFile())
        helpsysteem = std::make_unique<thelpsysteem>(thelpsysteem{bestand.absoluteFilePath()});
}

TmainForm::~TmainForm()
{
    helpsysteem.reset();
    // Cleared only when it points at this form, so deleting another instance leaves the global
    // alone.
    if (mainform == this)
        mainform = nullptr;
}

void TmainForm::closeEvent(QCloseEvent* e)
{
    menukeuze = -1;
    e->accept();
}

void TmainForm::Timer1Timer()
{
    // An early tick just returns and the next one, about 100 ms later, tests again.
    if (!instellingengeladen || !dialogform || !resourcesform)
        return;
    // Must come before the launch: the modal loops below keep delivering timer events, and a
    // running timer would enter this handler again and start a second launch.
    Timer1->stop();
    hide();

    // Nothing may leave a timer event: what a window did not handle is told, and the program
    // ends as after the last menu.
    try {
        leesparameters();
        startcodekopie = startcode;
        menukeuze = startcode;
        // Entry 0 is taken without asking when a start code of 1 or higher is given or when the
        // list holds one entry. With code 0 and three entries nothing is chosen here.
        if (startcode >= 1 || instellijst->count() == 1)
            kiesprofiel(0);

        // 0 and -1 lead to the main menu, the listed thousands to their submenu and other codes,
        // such as 5001, straight to a module. 1000 and 7000 are modules in modulestarts(), so they
        // take the default branch.
        switch (startcode) {
        case 0:
        case -1: resourcesform->hoofdmenu(startcode == -1); break;
        case 2000:
        case 3000:
        case 4000:
        case 5000:
        case 6000:
        case 8000:
        case 10000:
        case 11000:
        case 15000:
        case 17000: resourcesform->submenu(startcode); break;
        default: resourcesform->startmodule(startcode); break;
        }
    } catch (const std::exception& e) {
        melding(QString::fromStdString(e.what()), QString(), mtError, mbOK);
    }
    close();
}

namespace {
void maakmainform()
{
    // The makers below pass mainform on as parent, so this one has to run before them; otherwise
    // they would hand over null.
    mainform = new TmainForm;
}
void maakdialogform()
{
    dialogform = std::make_unique<Tdialogform>();
}
// The choosers live as long as the main form, which owns them.
void maakeenvar()
{
    maakeenvarform(mainform);
}
void maakveelvar()
{
    maakveelvarform(mainform);
}
void maaktweevar()
{
    maaktweevarform(mainform);
}
void maakselmulti()
{
    maakselmultiform(mainform);
}
void maakprintppn()
{
    maakprintppnform(mainform);
}
void maakprintselform()
{
    // Owned by the main form, as the launcher is.
    printselform = new Tprintselform(mainform);
}
void maakprintbmpform()
{
    printbmpform = new Tprintbmpform(mainform);
}
void maakrichviewform()
{
    richviewform = new Trichviewform(mainform);
}
void maakabortexcelform()
{
    abortexcelform = new Tabortexcelform(mainform);
}
void maakabortform()
{
    AbortForm = new TAbortForm(mainform);
}
void maakschalenform()
{
    maakschalen(mainform);
}
void maakwoordform()
{
    woordform = std::make_unique<TwoordForm>();
}
void maakresourcesform()
{
    // Owned by the main form, which lives as long as the program does.
    resourcesform = new TresourcesForm(mainform);
}
} // namespace

void maakstartvensters()
{
    // The order of this list has no effect on creation: it ties names to makers, and the loop
    // after it follows the order of startvensters().
    for (const tstartvenster& v : std::initializer_list<tstartvenster>{
             {"TmainForm", maakmainform},
             {"Tdialogform", maakdialogform},
             {"Teenvarform", maakeenvar},
             {"Tveelvarform", maakveelvar},
             {"Ttweevarform", maaktweevar},
             {"Tselmultiform", maakselmulti},
             {"Tprintppnform", maakprintppn},
             {"TAbortForm", maakabortform},
             {"Tprintbmpform", maakprintbmpform},
             {"Tprintselform", maakprintselform},
             {"Tabortexcelform", maakabortexcelform},
             {"TresourcesForm", maakresourcesform},
             {"TwoordForm", maakwoordform},
             {"Tschalen", maakschalenform},
             {"Trichviewform", maakrichviewform},
         })
        zetstartvenstermaker(v.klasse, v.maak);
    for (const tstartvenster& v : startvensters()) {
        // An entry that has no maker is skipped.
        if (v.maak)
            v.maak();
    }
}

} // namespace pm
