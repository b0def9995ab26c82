/*
 * Shows several views of one variable in a single window: histogram, normal plot, frequencies, box
 * plot, series and statistics. preparevariabele builds the classes and the statistics record that
 * the views share, prepform fills and docks the views once, and updateforms hands everything out
 * again after another variable is chosen. The record and values belong to this window and the
 * views only point to them, so each rebuild first takes the pointers away and later gives new
 * ones.
 */
#include "descriptive/gui/normaalplotform.h"

#include <QAction>
#include <QCheckBox>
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
#include "descriptive/gui/normaalform.h"
#include "descriptive/gui/reeksform.h"
#include "descriptive/gui/showfrekform.h"

namespace pm {

Tnormaalplotform::Tnormaalplotform(QWidget* parent) : tweergavehub(false, parent)
{
    setObjectName(QStringLiteral("normaalplotform"));
    Hoofdmenu1->setText(QStringLiteral("Main menu"));
    if (huidigesetup)
        setWindowTitle(QStringLiteral("Show all | ") + huidigesetup->geefcaption());
    startforms();
}

Tnormaalplotform::~Tnormaalplotform()
{
    // The plot points into what this window owns: it goes first.
    sluitweergaven();
}

// Makes the views as children of this window. The plot and the series view start hidden, as they
// appear only once they are docked.
void Tnormaalplotform::startforms()
{
    histoform = new Tshowhistform(this);
    qqform = new TNormaalform(this);
    qqform->hide();
    frekform = new Tshowfrekform(this);
    boxplotform = new Tboxplotform(this);
    reeksform = new Treeksform(this);
    reeksform->hide();
    besstaform = new Tbesstaform(this);
}

// Prepares the data of v but refreshes no view; updateforms does that afterwards. Without a
// variable or setup everything stays as it was.
void Tnormaalplotform::preparevariabele(tvariabele* v)
{
    if (!v || !huidigesetup)
        return;
    tsetup& set = *huidigesetup;
    variabele = v;
    set.bijwerkenvariabele(*v);
    // The classes are a copy, so the standard number of classes set here does not change the
    // variable's own.
    indeling = tindeling::createcopy(v->indeling());
    indeling->eigenaar = v;
    standaardklassenaantal(*indeling, v->aantalgeldig);
    indeling->klaarmaken();
    indeling->maakgrenzen();
    // The plot and the series view let go of the records before they are rebuilt.
    if (qqform) {
        qqform->besstat = nullptr;
        qqform->waarden = nullptr;
    }
    if (reeksform)
        reeksform->besstat = nullptr;
    // besstat points into besstats and would dangle after Clear. It stays null if no record is
    // made.
    besstat = nullptr;
    besstats.Clear();
    waardenlijsten.clear();
    long double mn = 0, mx = 0;
    maakbesstats(set, besstats, {v}, v, mn, mx, waardenlijsten);
    if (besstats.Count() > 0)
        besstat = &besstats[0];
}

void Tnormaalplotform::geefqq(bool nieuweindeling)
{
    if (!qqform)
        return;
    if (nieuweindeling || !qqindeling) {
        // The plot gets the address of the new classes before the assignment frees the old ones,
        // so it never holds a freed pointer. Moving the owner does not change that address.
        auto nieuw = indelingskopie();
        qqform->indeling = nieuw.get();
        qqindeling = std::move(nieuw);
    }
    qqform->besstat = besstat;
    // The record's own list goes first; without one, its stretch refers to the shared list.
    qqform->waarden = besstat && besstat->waardenlijst ? besstat->waardenlijst.get() : &waardenlijsten;
    qqform->PaintBox1->update();
}

void Tnormaalplotform::starthisto()
{
    Tshowhistform* v = histoform;
    if (!v || !huidigesetup || !indeling)
        return;
    probeer([&] { richthisto(*v, true); });
}

void Tnormaalplotform::startqq()
{
    if (!qqform || !indeling)
        return;
    qqform->eigenaar = this;
    geefqq(true);
    // Hides the plot's own button panel; CheckBox2 takes over its check box. The Panel1 in the dok
    // call is this window's panel.
    qqform->Panel1->hide();
    qqform->CheckBox2->show();
    qqform->setWindowState(Qt::WindowNoState);
    dok(qqform, Panel1);
}

void Tnormaalplotform::startfrek()
{
    Tshowfrekform* v = frekform;
    if (!v || !indeling)
        return;
    probeer([&] { richtfrek(*v); });
}

void Tnormaalplotform::startboxplot()
{
    Tboxplotform* v = boxplotform;
    if (!v || !variabele)
        return;
    probeer([&] { richtboxplot(*v); });
}

void Tnormaalplotform::startbessta()
{
    Tbesstaform* v = besstaform;
    if (!v || !variabele)
        return;
    probeer([&] {
        // The overview shows the skewness and kurtosis lines.
        v->LMDCheckBox2->setChecked(true);
        v->LMDCheckBox2->setVisible(true);
        v->LMDCheckBox3->setChecked(true);
        v->LMDCheckBox3->setVisible(true);
        richtbessta(*v);
    });
}

void Tnormaalplotform::startreeks()
{
    if (!reeksform)
        return;
    // The variable and record are set before prepareform, so that it works on the current ones.
    reeksform->variabele = variabele;
    reeksform->besstat = besstat;
    reeksform->setWindowState(Qt::WindowNoState);
    reeksform->prepareform();
    dok(reeksform, Panel1);
}

// Works the first time only. The settings decide which upper views are started, and FormResize
// comes last so that it divides the space among the views that are docked.
void Tnormaalplotform::prepform()
{
    if (!eerstekeer)
        return;
    eerstekeer = false;
    if (schakelaar(sw::showall_hist))
        starthisto();
    if (schakelaar(sw::showall_lijn))
        startqq();
    startonder();
    if (schakelaar(sw::showall_startreeks))
        startreeks();
    vulvariabelemenu();
    FormResize();
}

// Gives every open view the current variable, record or classes. A view that was closed has a null
// pointer and is passed over; the plot also gets fresh classes, as its vertical range depends on
// the variable.
void Tnormaalplotform::updateforms()
{
    herindel(histoform);
    if (reeksform) {
        reeksform->variabele = variabele;
        reeksform->besstat = besstat;
        reeksform->prepareform();
        reeksform->PaintBox1->update();
    }
    if (boxplotform) {
        geefvariabele(*boxplotform, variabele);
        boxplotform->prepareform();
        probeer([this] { boxplotform->maakuitvoer(); });
        boxplotform->PaintBox1->update();
    }
    herindelfrek();
    geefqq(true);
    vernieuwbessta();
}

// The data must be rebuilt before the views are refreshed, because preparevariabele has cleared
// the pointers that updateforms fills in again.
void Tnormaalplotform::variabelegekozen(tvariabele* v)
{
    preparevariabele(v);
    updateforms();
    FormResize();
}

void Tnormaalplotform::klassengewijzigd()
{
    herindel(histoform);
    // The plot keeps its own classes, and so its vertical range, until the next variable.
    if (qqform)
        qqform->PaintBox1->update();
    herindelfrek();
}

// Clearing the pointer after sluitvak makes later updates skip the closed view. Other codes do
// nothing here.
void Tnormaalplotform::sluiteigen(int code)
{
    switch (code) {
    case 2:
        // The plot frees itself once its close handler is done.
        sluitvak(qqform, false);
        qqform = nullptr;
        break;
    case 3:
        // Only hidden; it goes with the window.
        sluitvak(reeksform, false);
        reeksform = nullptr;
        break;
    default: break;
    }
}

bool Tnormaalplotform::bovenopen() const
{
    return histoform || qqform || reeksform;
}

// Deleting the views here, while the records and classes still exist, matters because Qt would
// otherwise delete the child widgets only after this class's own fields are gone. Deleting a null
// pointer is harmless, so views closed earlier need no test.
void Tnormaalplotform::sluitweergaven()
{
    delete qqform.data();
    delete histoform.data();
    delete frekform.data();
    delete boxplotform.data();
    delete reeksform.data();
    delete besstaform.data();
}

} // namespace pm
