/*
 * Fills one window with up to six views of the same variable and keeps them in step. The first
 * prepform copies the variable's classes and starts the views that are switched on; each start
 * method makes one view and sets it up in a lambda. A view pointer stays null when its view is
 * absent, and the later steps test for that. A new variable goes through preparevariabele to the
 * open views, whereas new classes go through klassengewijzigd to the charts and the frequency
 * table alone.
 */
#include "descriptive/gui/showallform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <exception>
#include <functional>

#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "descriptive/gui/besstaform.h"
#include "descriptive/gui/boxplotform.h"
#include "descriptive/gui/histogramform.h"
#include "descriptive/gui/showfrekform.h"
#include "descriptive/gui/showtaartform.h"
#include "maths/besstat.h"

namespace pm {

Tshowallform::Tshowallform(QWidget* parent) : tweergavehub(true, parent)
{
    setObjectName(QStringLiteral("showallform"));
    helpcontext = 1505;
    if (huidigesetup)
        setWindowTitle(QStringLiteral("Show all | ") + huidigesetup->geefcaption());
    connect(Cumulatief2, &QAction::triggered, this, &Tshowallform::Cumulatief2Click);
    connect(N3D1, &QAction::triggered, this, &Tshowallform::N3D1Click);
    connect(Rond1, &QAction::triggered, this, &Tshowallform::Rond1Click);
}

Tshowallform::~Tshowallform() = default;

// Bar chart and frequency polygon are the same class; staven tells richthisto which of the two to
// set up. The result is null when there is no data set, variable or class definition.
Tshowhistform* Tshowallform::maakhisto(bool staven)
{
    if (!huidigesetup || !variabele || !indeling)
        return nullptr;
    return maakweergave<Tshowhistform>([&](Tshowhistform& v) { richthisto(v, staven); });
}

void Tshowallform::starthisto()
{
    histoform = maakhisto(true);
}

void Tshowallform::startlijn()
{
    lijnform = maakhisto(false);
}

void Tshowallform::startcirkel()
{
    if (!variabele || !indeling)
        return;
    cirkelform = maakweergave<Tshowtaartform>([this](Tshowtaartform& v) {
        v.setWindowState(Qt::WindowNoState);
        // The pie chart gets its own result of indelingskopie, here and again after each change of
        // variable or classes. Classes and variables have to be in place before maakuitvoer
        // calculates with them, and the view is docked only after that has succeeded.
        v.indeling = indelingskopie();
        v.huidigevariabele = variabele;
        v.variabelen = {variabele};
        v.Buttonszichtbaar1->setChecked(false);
        v.ComboBox1->setCurrentIndex(0);
        v.maakuitvoer();
        v.prepareform();
        dok(&v, Panel1);
        v.PaintBox3->update();
    });
}

void Tshowallform::startfrek()
{
    if (!variabele || !indeling)
        return;
    frekform = maakweergave<Tshowfrekform>([this](Tshowfrekform& v) { richtfrek(v); });
}

void Tshowallform::startboxplot()
{
    // Only the variable is needed here, not the classes, which is also why klassengewijzigd passes
    // over this view and the statistics.
    if (!variabele)
        return;
    boxplotform = maakweergave<Tboxplotform>([this](Tboxplotform& v) { richtboxplot(v); });
}

void Tshowallform::startbessta()
{
    if (!variabele)
        return;
    besstaform = maakweergave<Tbesstaform>([this](Tbesstaform& v) { richtbessta(v); });
}

void Tshowallform::prepform()
{
    // The views are made once; a second call would otherwise make and dock another set.
    if (!eerstekeer)
        return;
    eerstekeer = false;
    if (variabele) {
        // The window works on its own copy, so the classes can be changed here without touching
        // those of the variable. This comes before the start methods, because the class-based ones
        // return at once without a class definition.
        indeling = tindeling::createcopy(variabele->indeling());
        indeling->eigenaar = variabele;
    }
    if (schakelaar(sw::showall_hist))
        starthisto();
    if (schakelaar(sw::showall_lijn))
        startlijn();
    if (schakelaar(sw::showall_cirkel))
        startcirkel();
    startonder();
    // A view that never opened has no options to offer.
    Staafdiagram1->menuAction()->setVisible(histoform != nullptr);
    Lijndiagram1->menuAction()->setVisible(lijnform != nullptr);
    Cirkeldiagram1->menuAction()->setVisible(cirkelform != nullptr);
    Frequentietabel1->menuAction()->setVisible(frekform != nullptr);
    boxplot1->menuAction()->setVisible(boxplotform != nullptr);
    Centrummaten1->menuAction()->setVisible(besstaform != nullptr);
    vulvariabelemenu();
    FormResize();
}

void Tshowallform::preparevariabele(tvariabele* v)
{
    if (!v)
        return;
    variabele = v;
    // The variable is brought up to date before its classes are copied, so the copy follows the
    // update.
    if (huidigesetup)
        huidigesetup->bijwerkenvariabele(*v);
    indeling = tindeling::createcopy(v->indeling());
    indeling->eigenaar = v;
    for (Tshowhistform* h : {histoform.data(), lijnform.data()})
        herindel(h);
    if (cirkelform) {
        // Classes, current variable and variable list are replaced together before the
        // recalculation, which would otherwise mix the old variable with the new one.
        cirkelform->indeling = indelingskopie();
        cirkelform->huidigevariabele = v;
        cirkelform->variabelen = {v};
        probeer([this] { cirkelform->refreshcalculations(); });
    }
    if (boxplotform) {
        geefvariabele(*boxplotform, v);
        probeer([this] { boxplotform->maakuitvoer(); });
        boxplotform->prepareform();
        boxplotform->PaintBox1->update();
    }
    vernieuwbessta();
    herindelfrek();
}

void Tshowallform::variabelegekozen(tvariabele* v)
{
    preparevariabele(v);
    FormResize();
}

void Tshowallform::klassengewijzigd()
{
    // The class-based views are all handed the changed definition; the box plot and the statistics
    // do not use it and keep their picture.
    for (Tshowhistform* h : {histoform.data(), lijnform.data()})
        herindel(h);
    if (cirkelform) {
        cirkelform->indeling = indelingskopie();
        probeer([this] { cirkelform->refreshcalculations(); });
    }
    herindelfrek();
}

// Code 2 is the polygon and code 3 the pie chart; other codes do nothing here. The pointer is
// cleared so that later updates pass over the closed view, and its menu goes because there is
// nothing left to set.
void Tshowallform::sluiteigen(int code)
{
    switch (code) {
    case 2:
        sluitvak(lijnform, true);
        lijnform = nullptr;
        Lijndiagram1->menuAction()->setVisible(false);
        break;
    case 3:
        sluitvak(cirkelform, true);
        cirkelform = nullptr;
        Cirkeldiagram1->menuAction()->setVisible(false);
        break;
    default: break;
    }
}

bool Tshowallform::bovenopen() const
{
    // True as long as at least one view of the upper row is left.
    return histoform || lijnform || cirkelform;
}

void Tshowallform::sluitweergaven()
{
    // Deleting a null pointer does nothing, so absent views need no test, and each QPointer turns
    // null by itself once its view is gone.
    delete histoform.data();
    delete lijnform.data();
    delete cirkelform.data();
    delete frekform.data();
    delete boxplotform.data();
    delete besstaform.data();
}

void Tshowallform::Cumulatief2Click()
{
    if (!lijnform)
        return;
    // The menu item has already changed state when triggered arrives, so the check box simply
    // copies it. The chart is then redrawn explicitly.
    lijnform->Checkcumul->setChecked(Cumulatief2->isChecked());
    tekenhist(*lijnform);
}

void Tshowallform::N3D1Click()
{
    if (!cirkelform)
        return;
    cirkelform->CheckBox1->setChecked(N3D1->isChecked());
    // setChecked does not emit clicked, so the handler is called by hand; the same holds for
    // Rond1Click.
    cirkelform->CheckBox1Click();
    cirkelform->PaintBox1->update();
}

void Tshowallform::Rond1Click()
{
    if (!cirkelform)
        return;
    cirkelform->checkbox2->setChecked(Rond1->isChecked());
    cirkelform->checkbox2Click();
    cirkelform->PaintBox1->update();
}

} // namespace pm
