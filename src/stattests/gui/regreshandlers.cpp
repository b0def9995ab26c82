// The event handlers of the regression window.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/gui/splitsenform.h"
#include "output/gui/printbmpform.h"
#include "output/woordform.h"
#include "stattests/gui/regresform.h"

namespace pm {

namespace {
// Has the same rule as its namesake in regresform.cpp: no settings object means on. Keep the two
// alike, or tabs and buttons will disagree.
bool schakelaar(std::int32_t nummer)
{
    return !instelling || instelling->aan(nummer);
}
} // namespace

void Tregresform::FormCreate()
{
    {
        // The first tab of an empty bar becomes current at once, which would run TabControl1Change
        // before the texts and check marks are set.
        const QSignalBlocker stil(TabControl1);
        TabControl1->addTab(QStringLiteral("Linear "));
        TabControl1->setCurrentIndex(0);
    }
    zetlabels();
    {
        const QSignalBlocker a(CheckBox4);
        // Takes over the shared setting that CheckBox4Click writes, so the choice carries over to
        // the next window.
        CheckBox4->setChecked(metregressiekromme);
    }
    CheckBox1->setVisible(false);
    CheckBox3->setVisible(false);
    Label21->setVisible(false);
    Notebook1->setCurrentIndex(1);
    createtabs();
}

// Switches the window between a model tab and the search tab. It recalculates no fit:
// preparevariabelen has already filled the pages of all four models, so choosing pages, setting
// model and repainting is enough.
void Tregresform::TabControl1Change()
{
    {
        // Clearing these two boxes would otherwise repaint the plot for each of them, before the
        // new tab has been set up.
        const QSignalBlocker a(CheckBox1);
        const QSignalBlocker b(CheckBox3);
        CheckBox1->setChecked(false);
        CheckBox3->setChecked(false);
    }
    Label21->setVisible(false);
    const int tab = TabControl1->currentIndex();
    if (!zoekpagina()) {
        Notebook2->setCurrentIndex(std::clamp(tab, 0, 3));
        RadioGroup1->setEnabled(true);
        ComboBox2->setEnabled(true);
        ComboBox3->setEnabled(true);
        LMDGroupBox4->setEnabled(true);
        Button5->setVisible(true);
        Button3->setVisible(true);
        const bool lijn = schakelaar(sw::selbol_regressielijn);
        CheckBox4->setVisible(lijn);
        CheckBox5->setVisible(schakelaar(sw::selbol_regressie_residu));
        CheckBox1->setVisible(false);
        CheckBox3->setVisible(false);
        CheckBox4->setChecked(metregressiekromme && lijn);
        // Up to here model still belongs to the previous tab; maaktabs and the painting below come
        // after this assignment.
        model = std::clamp(tab, 0, 3);
        maaktabs();
        Notebook1->setCurrentIndex(gesplitst() ? 0 : 1);
    } else {
        Notebook1->setCurrentIndex(2);
        // The exercise is about a straight line, so model goes to 0, the index of the linear tab.
        model = 0;
        // Unticking a ticked box runs its handler, so metregressiekromme goes off too; the same
        // holds for metbanden with CheckBox5 below.
        CheckBox4->setChecked(false);
        CheckBox4->setVisible(false);
        ComboBox2->setEnabled(false);
        ComboBox3->setEnabled(false);
        radiospreiding->setChecked(true);
        RadioGroup1->setEnabled(false);
        Button5->setVisible(false);
        Button3->setVisible(false);
        // Hidden here directly, because this branch does not call maaktabs.
        Button1->setVisible(false);
        SpeedButton2->setChecked(true);
        LMDGroupBox4->setEnabled(false);
        CheckBox5->setChecked(false);
        CheckBox5->setVisible(false);
        CheckBox1->setVisible(true);
        CheckBox3->setVisible(true);
    }
    // The residual values depend on the model, so they are renewed before the plot is painted.
    if (residuplot())
        maakresidu_uitvoer();
    PaintBox1Paint();
    PaintBox2->update();
    DrawGrid1->update();
    if (gesplitst())
        aanpassendrawgrid();
}

void Tregresform::ComboBox2Change()
{
    // An index without a variable gives null, and the earlier choice is kept.
    if (tvariabele* v = comboobject(*ComboBox2, ComboBox2->currentIndex()))
        xvariabele = v;
    preparevariabelen();
}

void Tregresform::ComboBox3Change()
{
    if (tvariabele* v = comboobject(*ComboBox3, ComboBox3->currentIndex()))
        yvariabele = v;
    preparevariabelen();
}

void Tregresform::ComboBox1Change()
{
    // Changes the shared level, then only repaints: the fit itself does not depend on it.
    betrouwbaarheid = ComboBox1->currentText();
    PaintBox1Paint();
}

void Tregresform::CheckBox4Click()
{
    metregressiekromme = CheckBox4->isChecked();
    PaintBox1Paint();
    PaintBox2->update();
}

void Tregresform::CheckBox5Click()
{
    metbanden = CheckBox5->isChecked();
    PaintBox1Paint();
    PaintBox2->update();
    LMDGroupBox2->setVisible(metbanden);
}

void Tregresform::RadioGroup1Click()
{
    if (residuplot())
        maakresidu_uitvoer();
    PaintBox1Paint();
}

void Tregresform::SpeedButton2Click()
{
    startregressie();
    PaintBox1Paint();
}

// Lets the user change the division. After OK the tabs come first, because the division decides
// whether the search tab exists; then the groups are rebuilt. The editor is hidden meanwhile and
// returns also after a cancel.
void Tregresform::Button5Click()
{
    verdwijneditor();
    {
        Tsplitsenform f(this);
        f.prepareform();
        if (f.exec() == mrOk) {
            createtabs();
            startregressie();
            preparevariabelen();
            // The pages follow the new division (the table while split).
            TabControl1Change();
        }
    }
    maaktabs();
    aanpassendrawgrid();
    showeditor();
}

void Tregresform::Button3Click()
{
    verdwijneditor();
    // The dialog works on a copy, so a cancel leaves the title unchanged.
    QString t = titel;
    if (invoervraag(QStringLiteral("Title for scatter plot"), QStringLiteral("Title"), t))
        titel = t;
    PaintBox1Paint();
    showeditor();
}

void Tregresform::Button1Click()
{
    if (!huidigesetup || !xvariabele || !yvariabele)
        return;
    verdwijneditor();
    tsetup& set = *huidigesetup;
    // Numbers the cases from 1 in their current order before vulresiduen goes through the same
    // setup.
    std::int32_t plaats = 0;
    for (tpersoon& p : set.personen())
        p.vorigepositie = ++plaats;
    const tresiduoverdracht r = vulresiduen(set, *xvariabele, *yvariabele, model, totaal);
    tregrestoetsoverdracht o;
    o.model = model;
    // Points to this window's own fit, not to a copy, so a receiver must not keep it beyond the
    // window's life.
    o.totaal = &totaal;
    o.omgekeerdesd = r.omgekeerdesd;
    o.xvariabele = xvariabele;
    o.yvariabele = yvariabele;
    o.scheefheid = r.scheefheid;
    o.kurtosis = r.kurtosis;
    // The starting x is the middle of the horizontal axis: from 10 to 30 it is 20.
    o.eerstex = (assen.horizontaal.minimum + assen.horizontaal.maximum) / 2;
    o.venster = this;
    o.betrouwbaarheid = betrouwbaarheid;
    geefaantoetsvenster(o);
    showeditor();
}

void Tregresform::OKBtnClick()
{
    done(mrOk);
}

void Tregresform::helpbtnClick()
{
    toonhulp(helpcontext);
}

void Tregresform::BitBtn4Click()
{
    toonuitvoerbeeld(uitvoerbitmap);
}

void Tregresform::BitBtn2Click()
{
    // Without a Word form the button does nothing.
    if (woordform)
        woordform->plaatjenaarword(uitvoerbitmap);
}

void Tregresform::CheckBox1Click()
{
    PaintBox1Paint();
    PaintBox2->update();
}

void Tregresform::CheckBox3Click()
{
    PaintBox1Paint();
}

void Tregresform::ScrollBar1Change()
{
    // Both sliders end up here, so either one updates the same line.
    bepaalzoeklijn();
}

} // namespace pm
