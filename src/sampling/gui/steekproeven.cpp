/*
 * Runs the many-samples window on the data window's current data set and opens the dancing windows
 * from it. Steekproeventrekken1Click sets the unselected cases apart, shows the window modally and
 * then refreshes the data window. Inside, a click in the samples list records a variable through
 * the base class, and the two OK handlers hide the editor, show a dancing window modally, select
 * the cases again and bring the editor back. They share huidigesetup, which can be replaced while
 * a window is open.
 */
#include "sampling/gui/steekproeven.h"

#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

#include "core/setup.h"
#include "core/taal.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/weergaven.h"
#include "sampling/gui/veelgraf.h"
#include "sampling/gui/veelplots.h"
#include "core/gui/modaal.h"
#include "stattests/gui/tweevar.h"

namespace pm {

namespace {

void selecteeralles()
{
    if (!huidigesetup)
        return;
    for (tpersoon& p : huidigesetup->personen())
        p.geselecteerd = 1;
    huidigesetup->wisstatistiek();
}

} // namespace

Tsteekproevenform::Tsteekproevenform(QWidget* parent) : tsteekproevenbasis(parent)
{
    PageControl1->addTab(TabSheet1, QStringLiteral("Dancing samples"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Dancing scatterplots"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Descriptive statistics"));
}

void Tsteekproevenform::prepareform()
{
    tsteekproevenbasis::prepareform();
    PageControl1->setCurrentIndex(0);
}

void Tsteekproevenform::ListBox1Click()
{
    // The base class goes first: it stores the new choice that dansvar() looks up for the
    // description.
    tsteekproevenbasis::ListBox1Click();
    const tvariabele* v = dansvar();
    Label8->setText(v ? v->geefomschrijving() : QString());
}

void Tsteekproevenform::ListBox2Click()
{
    const tvariabele* v = ListBox2->currentItem() ? variabelevan(ListBox2->currentItem()) : nullptr;
    Label10->setText(v ? v->geefomschrijving() : QString());
}

void Tsteekproevenform::BitBtn1Click()
{
    tvariabele* v = dansvar();
    if (!v || !huidigesetup)
        return;
    verdwijneditor();
    {
        Tveelgrafform f(this);
        f.neemvariabele(v, dansindeling(*huidigesetup, *v, veelklassenaantal));
        f.prepareform();
        toonmodaal(f);
    }
    // Comes after the inner block, so the dancing window is already destroyed when the selection
    // marks and statistics are reset.
    selecteeralles();
    showeditor();
}

void Tsteekproevenform::BitBtn2Click()
{
    tvariabele* x = horizontaal();
    tvariabele* y = verticaal();
    if (!x || !y)
        return;
    if (tweevarform) {
        tweevarform->eerstevariabele = x;
        tweevarform->tweedevariabele = y;
    }
    verdwijneditor();
    {
        Tveelplotsform f(this);
        f.neempaar(x, y);
        f.prepareform();
        toonmodaal(f);
    }
    selecteeralles();
    showeditor();
}

void Steekproeventrekken1Click(Tppnform& venster)
{
    if (!huidigesetup)
        return;
    tsetup& set = *huidigesetup;
    // The old value is kept and put back, not simply set to false, so a load already in progress
    // stays marked.
    const bool bezig = venster.bezigmetladen;
    venster.bezigmetladen = true;
    {
        const tnietgeselecteerdenapart apart(set);
        Tsteekproevenform f(&venster);
        f.prepareform();
        toonmodaal(f);
    }
    venster.bezigmetladen = bezig;
    // The dancing-samples window may have opened a file in the data set's place.
    if (huidigesetup.get() != &set) {
        venster.prepareform();
        venster.prepareformulier();
        return;
    }
    venster.geeftelling();
    venster.invalidategrids();
}

int steekproevenstart(toverdracht& o)
{
    if (o.venster)
        Steekproeventrekken1Click(*o.venster);
    return mrNone;
}

} // namespace pm
