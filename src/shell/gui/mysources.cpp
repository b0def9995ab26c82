/*
 * Wires the launcher into the shared tables menudiensten() and launcherdiensten() and runs the
 * menu loops. One pass of a loop is toonmenu, which shows a modal menu, then startmodule on the
 * code found in menukeuze; that shared variable also carries the signal to stop. The callbacks in
 * launcherdiensten() go through the global resourcesform, so they do nothing or answer empty while
 * it is null. The settings editor is entered here after the password check.
 */
#include "shell/gui/mysources.h"

#include <QFile>
#include <QLineEdit>
#include <exception>
#include <memory>

#include "core/errors.h"
#include "core/gui/launcherdiensten.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/mynet.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "descriptive/gui/normaalplotform.h"
#include "descriptive/gui/showallform.h"
#include "platform/picture/picture.h"
#include "core/gui/info.h"
#include "shell/gui/menustat.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "shell/gui/pasword.h"
#include "shell/gui/settingsform.h"
#include "shell/menumodel.h"

namespace pm {

TresourcesForm* resourcesform = nullptr;

namespace {
// A help request of a window; a refused number is told, not thrown back into the window.
void hulpvoor(int context)
{
    try {
        toonhulp(context);
    } catch (const std::exception& e) {
        melding(QString::fromStdString(e.what()), QString(), mtError, mbOK);
    }
}
} // namespace

TresourcesForm::TresourcesForm(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("resourcesForm"));
    FormCreate();
}

TresourcesForm::~TresourcesForm()
{
    menudiensten() = {}; // they reach into this launcher
    // Only the registered launcher clears the global. The launcherdiensten() callbacks stay
    // installed and test this pointer at each call.
    if (resourcesform == this)
        resourcesform = nullptr;
}

void TresourcesForm::FormCreate()
{
    tmenudiensten& d = menudiensten();
    d.huidigesetupgewijzigd = [] { return huidigesetup && huidigesetup->gewijzigd; };
    d.tweedesetupgewijzigd = [] { return tweedesetup && tweedesetup->gewijzigd; };
    d.toonover = [] { toonover(); };
    d.toonhulp = hulpvoor;
    d.instellingenmetwachtwoord = [this] { instellingenmetwachtwoord(); };
    // The windows below reach the launcher of the run, whichever form that is.
    tlauncherdiensten& l = launcherdiensten();
    l.startshowall = [](tvariabele* v) { return resourcesform ? resourcesform->startshowall(v) : nullptr; };
    l.startnormaalplot = [] { return resourcesform ? resourcesform->startnormaalplot() : nullptr; };
    l.zetppnvenster = [](Tppnform* v) {
        if (resourcesform)
            resourcesform->ppnvenster = v;
    };
    l.metronoomplaatje = [] { return resourcesform ? resourcesform->metronoomplaatje : QImage(); };
    // A resource that does not open and one that does not decode end alike: metronoomplaatje stays
    // a null image and the launcher still starts.
    QFile plaatje(QStringLiteral(":/plaatjes/metronoom.jpg"));
    try {
        if (plaatje.open(QIODevice::ReadOnly))
            metronoomplaatje = decodeJpeg(plaatje.readAll());
    } catch (const std::exception&) {
        // Without it the metronome is drawn on white.
    }
}

void TresourcesForm::startmodule(std::int32_t code)
{
    // The qualification is needed: a plain startmodule(code) would find this member again and
    // recurse without end.
    pm::startmodule(code);
}

void TresourcesForm::toonmenu(std::int32_t niveau)
{
    auto menu = std::make_unique<Tmenuform>();
    // Valid only while the menu is up: it is set to null again before the unique_ptr deletes the
    // form on return.
    menuvenster = menu.get();
    menu->niveau() = niveau;
    menu->prepareform();
    toonmodaal(*menu);
    menuvenster = nullptr;
}

void TresourcesForm::hoofdmenu(bool quit)
{
    // With two or more profiles the level is -1 whatever quit says; with one profile, quit gives
    // -2 and otherwise 0.
    if (instellijst->count() >= 2)
        menuniveau = -1;
    else
        menuniveau = quit ? -2 : 0;
    startcodekopie = 0;
    for (;;) {
        toonmenu(menuniveau);
        if (menukeuze == -1)
            return;
        startmodule(menukeuze);
        // Tested again because menukeuze can have become -1 while the module ran; the loop then
        // ends without showing the menu once more.
        if (menukeuze == -1)
            return;
    }
}

void TresourcesForm::submenu(std::int32_t code)
{
    // Unlike hoofdmenu this ends on a choice of 0 as well as -1. The condition is read after the
    // module, so a menukeuze of 0 or below left behind by it closes this submenu too.
    do {
        toonmenu(code);
        if (menukeuze > 0)
            startmodule(menukeuze);
    } while (menukeuze > 0);
}

void TresourcesForm::instellingenmetwachtwoord()
{
    if (instellijst->heeftwachtwoord()) {
        TPasswordDlg dlg;
        dlg.verbergtweede();
        bool goed = false;
        // Asks until the password fits or the dialog is cancelled. One dialog serves all attempts,
        // so a refused entry is still in the field at the next one.
        while (!goed && dlg.ShowModal() == mrOk)
            goed = instellijst->wachtwoordklopt(dlg.Password->text());
        if (!goed)
            return;
    }
    QString adres = instellingenbestand;
    if (isnetadres(adres))
        instellingenbestand.clear(); // the editor cannot save to an address
    else
        bewerkinstellingenbestand = instellingenbestand;
    Tsettingsform1 editor;
    connect(&editor, &Tsettingsform1::hulpgevraagd, this, hulpvoor);
    // Only OK takes over the editor's file name, which New, Open or Save As may have changed
    // meanwhile.
    if (toonmodaal(editor) == mrOk)
        instellingenbestand = bewerkinstellingenbestand;
}

QDialog* TresourcesForm::startshowall(tvariabele* variabele)
{
    auto* venster = new Tshowallform();
    venster->setAttribute(Qt::WA_DeleteOnClose);
    venster->variabele = variabele;
    // The QPointer turns null by itself when the window is deleted on closing, so it needs no
    // clearing here.
    showallvenster = venster;
    return venster;
}

QDialog* TresourcesForm::startnormaalplot()
{
    auto* venster = new Tnormaalplotform();
    venster->setAttribute(Qt::WA_DeleteOnClose);
    normaalplotvenster = venster;
    return venster;
}

} // namespace pm
