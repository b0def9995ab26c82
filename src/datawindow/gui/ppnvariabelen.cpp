// The data window's variable design: the file set-up, editing one variable, inserting one and
// defining several new ones for columns past the last. The dialogs work on copies; the data set
// changes here, after OK, and the window then looks every variable up again.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/nieuwvarsform.h"
#include "datawindow/gui/ontwerpform.h"
#include "datawindow/gui/ontwerpvarform.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/rasterindeling.h"
#include "datawindow/variabelenopzet.h"

namespace pm {

// Each handler is a lambda holding the window, so laatstekolom_ is read when the command runs, not
// when it is installed. The two insert commands share one method and differ only in the tag, 1 or
// 2.
void Tppnform::installeervariabelenhandlers()
{
    zethandler(QStringLiteral("Variabelen1Click"), [this](const tcommando&) { Variabelen1Click(); });
    zethandler(QStringLiteral("Wijzigen1Click"), [this](const tcommando&) { Wijzigen1Click(); });
    zethandler(QStringLiteral("Voorkenmerk1Click"), [this](const tcommando&) { Toevoegenkenmerk1Click(1); });
    zethandler(QStringLiteral("Toevoegenkenmerk1Click"), [this](const tcommando&) { Toevoegenkenmerk1Click(2); });
    zethandler(QStringLiteral("newvars"), [this](const tcommando&) { newvars(laatstekolom_); });
}

// Common tail of both ways to add variables; Toevoegenkenmerk1Click and newvars call it once,
// after their last wijzigvariabele. huidigevar is looked up last, by grid column, because the list
// of shown variables has just been rebuilt.
void Tppnform::navariabelenwijziging()
{
    huidigesetup->maakleegpersoon();
    huidigesetup->gewijzigd = 1;
    opheffensplitsing();
    MakeShowVarList();
    huidigevar = indeling.variabele(DrawGrid1->Col());
}

void Tppnform::Variabelen1Click()
{
    if (!huidigesetup)
        return;
    verdwijneditor();
    // Stays set during the whole dialog and is cleared at the end on both paths, OK and Cancel.
    bezigmetladen = true;
    bewaarlengte();
    // Refreshed before the copy is made, so that the dialog starts from current figures.
    for (tvariabele& v : huidigesetup->variabelen())
        huidigesetup->bijwerkenvariabele(v);
    {
        // The inner block destroys the dialog before the flag is cleared and the editor comes
        // back.
        TontwerpForm f(this);
        f.variabelen = tvarlist::createcopy(huidigesetup->variabelen());
        if (plotmodus)
            f.variabeleform->Button1->hide();
        f.prepareform(huidigesetup->geefcaption());
        if (f.exec() == mrOk) {
            // These three refer to variables that neemopzetover is about to replace, so they are
            // emptied first.
            huidigevar.wis();
            kolomvar.wis();
            oudevar_.wis();
            neemopzetover(*huidigesetup, std::move(f.variabelen), f.herbouwen != 0);
            // The window's lists still point into the old variables: bezigmetladen keeps the
            // paint away until prepareform has looked them up again.
            huidigesetup->indeling2 = nullptr;
            opheffensplitsing();
            prepareform();
        }
    }
    bezigmetladen = false;
    invalidategrids();
    showeditor();
}

void Tppnform::Wijzigen1Click()
{
    if (!huidigesetup)
        return;
    // Looks the column's variable up in the present list; null means there is nothing to edit.
    tvariabele* v = kolomvar.in(huidigesetup->variabelen());
    if (!v)
        return;
    huidigesetup->bijwerkenvariabele(*v);
    // The dialog edits this copy through a plain pointer. It is declared before the form and so
    // outlives it.
    std::unique_ptr<tvariabele> kopie = tvariabele::createcopy(*v);
    Tontwerpvarform f(this);
    f.variabele = kopie.get();
    if (plotmodus)
        f.Button1->hide();
    f.OKBtn->setEnabled(true);
    f.prepareform();
    f.setWindowTitle(QStringLiteral("Edit variable ") + v->naam);
    if (f.exec() != mrOk)
        return;
    // The dialog ran its own loop: the variable may be gone.
    v = kolomvar.in(huidigesetup->variabelen());
    if (!v)
        return;
    // Finds the grid column that shows the variable, trying 1 up to the last one before the first
    // free column: with 4 as the first free column it tries 1, 2 and 3. The result is -1 if the
    // variable is not shown, and then no width changes.
    const int kolom =
        indeling.eerstevrijekolom() > 1
            ? [&] {
        for (int c = 1; c < indeling.eerstevrijekolom(); ++c)
            if (indeling.variabele(c) == v)
                return c;
        return -1;
        }()
        : -1;
    // The column only grows: a name 62 pixels wide needs 72, so a column of 60 is widened and one
    // of 90 stays. The new width also goes into the copy, since in both branches below the copy's
    // contents become the variable's.
    const int nodig = DrawGrid1->fontMetrics().horizontalAdvance(kopie->naam) + 10;
    if (kolom >= 1 && DrawGrid1->ColWidth(kolom) < nodig) {
        DrawGrid1->setColWidth(kolom, nodig);
        zetpixelbreedte(*kopie, nodig);
    }
    bezigmetladen = true;
    if (f.typegewijzigd) {
        // indeling2 names its variable by pointer, so it is dropped before that variable is
        // replaced.
        if (huidigesetup->indeling2 && huidigesetup->indeling2->eigenaar == v)
            huidigesetup->indeling2.reset();
        huidigesetup->wijzigvariabele(v, std::move(kopie), 0);
        bezigmetladen = false;
        prepareform();
        DrawGrid1->setCell(std::max(laatstekolom_, DrawGrid1->FixedCols()), 1);
        huidigevar = indeling.variabele(DrawGrid1->Col());
    } else {
        // Same type, same record slot: every case keeps its bytes, and the variable its object.
        if (huidigesetup->indeling2 && huidigesetup->indeling2->eigenaar == v)
            huidigesetup->indeling2.reset();
        // Cleared before the contents are taken over, so that no link back to an original passes
        // into a variable that belongs to the set itself.
        kopie->origineel = nullptr;
        v->neemover(*kopie);
        huidigevar = indeling.variabele(DrawGrid1->Col());
        bezigmetladen = false;
        huidigesetup->gewijzigd = 1;
        invalidategrids();
    }
    opheffensplitsing();
}

void Tppnform::Toevoegenkenmerk1Click(int tag)
{
    if (enquetedata || !huidigesetup)
        return;
    tvarlist& lijst = huidigesetup->variabelen();
    // A click on the first free column adds at the end: there is no current variable then.
    const tvariabele* huidig = laatstekolom_ == indeling.eerstevrijekolom() ? nullptr : kolomvar.in(lijst);
    auto nieuw = std::make_unique<tvariabele>();
    if (huidig)
        nieuw->soort = huidig->soort;
    Tontwerpvarform f(this);
    f.variabele = nieuw.get();
    if (plotmodus)
        f.Button1->hide();
    // Without a current variable no type has been filled in, so OK starts disabled.
    f.OKBtn->setEnabled(huidig != nullptr);
    f.prepareform();
    if (f.exec() != mrOk)
        return;
    // Looked up again because the set can have changed while the dialog was open.
    huidig = huidig ? kolomvar.in(huidigesetup->variabelen()) : nullptr;
    // Taken before the pointer is moved away below; afterwards only its address is used, to find
    // the new variable in the list.
    tvariabele& v = *nieuw;
    if (v.naam.size() < 10)
        v.waardebreedte = 10;
    zetkolompositie(v, static_cast<std::int16_t>(std::max(0, laatstekolom_)));
    v.toonlabels = v.heeftlabels() && labelsaan() ? 1 : 0;
    std::int32_t positie = -2;
    if (huidig) {
        int i = 0;
        while (&lijst[i] != huidig)
            ++i;
        // With the current variable at index 3, tag 1 passes 2 and tag 2 passes 3. At index 0 tag
        // 1 passes -1, which stays distinct from the -2 that stands for no current variable.
        positie = tag == 1 ? i - 1 : i;
    }
    bezigmetladen = true;
    huidigesetup->wijzigvariabele(nullptr, std::move(nieuw), positie);
    bezigmetladen = false;
    navariabelenwijziging();
    const tvarlist& na = huidigesetup->variabelen();
    int k = 0;
    while (k < na.Count() && &na[k] != &v)
        ++k;
    int kolom = DrawGrid1->Col();
    if (!huidig)
        kolom = static_cast<int>(toonvars().size()) + 1;
    else if (k >= 2)
        kolom = k;
    DrawGrid1->setCell(std::max(kolom, DrawGrid1->FixedCols()), 1);
    huidigevar = indeling.variabele(DrawGrid1->Col());
    invalidategrids();
    zetlabels();
}

void Tppnform::newvars(int kolom)
{
    if (enquetedata || !huidigesetup)
        return;
    // The number of columns from the last shown one up to the clicked one: with 5 shown and column
    // 8 clicked, n is 3. A click on a column already in use gives 0 or less and does nothing.
    const int n = kolom - static_cast<int>(toonvars().size());
    if (n < 1)
        return;
    // The clicked column is marked while the dialog is open; the old mark returns after OK and
    // after Cancel.
    const int oudekolom = DrawGrid1->selectedCol;
    DrawGrid1->selectedCol = kolom;
    DrawGrid1->viewport()->update();
    // One definition serves all new variables. The template itself never enters the set; each
    // round of the loop adds a fresh copy.
    auto sjabloon = std::make_unique<tvariabele>();
    Tnieuwvarsform f(this);
    f.variabele = sjabloon.get();
    f.setWindowTitle(QStringLiteral("Definition of ") + QString::number(n) + QStringLiteral(" new variables"));
    f.Label2->setText(huidigesetup->variabelen().vrijenamen(n));
    if (plotmodus)
        f.Button1->hide();
    f.prepareform();
    const bool ok = f.exec() == mrOk;
    DrawGrid1->selectedCol = oudekolom;
    if (!ok) {
        invalidategrids();
        return;
    }
    bezigmetladen = true;
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<tvariabele> v = tvariabele::createcopy(*sjabloon);
        v->origineel = nullptr;
        // Asked for in each round, after the previous variable was added, so that a name just
        // given out is already taken.
        v->naam = huidigesetup->variabelen().vrijenaam();
        v->waardebreedte = 10;
        zetkolompositie(*v, kolompositieachteraan);
        v->toonlabels = v->heeftlabels() && labelsaan() ? 1 : 0;
        huidigesetup->wijzigvariabele(nullptr, std::move(v), -2);
    }
    bezigmetladen = false;
    navariabelenwijziging();
    DrawGrid1->setCell(std::max(kolom, DrawGrid1->FixedCols()), 1);
    huidigevar = indeling.variabele(DrawGrid1->Col());
    invalidategrids();
    geeftelling();
}

} // namespace pm
