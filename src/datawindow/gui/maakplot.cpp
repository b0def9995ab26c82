// The data window's data plot: the survey of the variables, the chooser when the user has to
// choose, and the chart window on the marked variables.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "core/gui/naamlijstitems.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/dataplot.h"
#include "datawindow/gui/ppnform.h"
#include "output/gui/statplotform.h"
#include "platform/chart/gui/chartwidget.h"
#include "stattests/gui/multivar.h"

namespace pm {

// Surveys the variables, lets the user choose if the survey asks for it, and then shows the chart
// window until it is closed. The editor is taken away first and brought back on both ways out,
// cancel and normal end.
void Tppnform::maakplot(int soort)
{
    if (!huidigesetup)
        return;
    tsetup& set = *huidigesetup;
    verdwijneditor();
    const tplotoverzicht overzicht = overzichtplot(set);
    tvariabele* labelvariabele = nullptr;
    if (kiezernodig(overzicht)) {
        TmultivarForm kiezer(this);
        kiezer.setWindowTitle(QStringLiteral("Select variables for data plot"));
        kiezer.helpcontext = 315;
        const bool taart = soort == plottaart;
        kiezer.Label6->setText(taart ? QStringLiteral("Labels") : QStringLiteral("Horizontal axis"));
        kiezer.Label7->setText(taart ? QStringLiteral("Pie") : QStringLiteral("Vertical axis"));
        kiezer.zondervariabele = 1;
        kiezer.dstList->clear();
        tnaamlijst bron;
        vulplotbron(set, bron);
        vullijst(*kiezer.SrcList, bron);
        tnaamlijst combo;
        int voorkeuze = 0;
        vulplotcombo(set, combo, voorkeuze);
        vulcombo(*kiezer.ComboBox1, combo);
        // An index can be set only once the items exist, so this follows vulcombo; voorkeuze comes
        // from vulplotcombo.
        kiezer.ComboBox1->setCurrentIndex(voorkeuze);
        if (kiezer.exec() != mrOk) {
            showeditor();
            return;
        }
        // Reached only after OK: a cancel leaves the marks in the set unchanged.
        zetplotmerken(set, kiezer.selectie());
        labelvariabele = kiezer.gekozen();
    } else {
        // Without the chooser the marks stay as they are and the survey supplies the label
        // variable.
        labelvariabele = overzicht.laatstetekst;
    }

    verdwijneditor();
    Tstatplotform venster(this);
    venster.helpcontext = plotmodus ? 315 : 320;
    venster.labelvariabele = labelvariabele;
    venster.variabelen.clear();
    Chart& chart = venster.Chart1->chart();
    // Fills both the chart and the variable list of the window, so it must precede exec().
    bouwplot(set, chart, labelvariabele, soort, instelling && instelling->aan(318), venster.variabelen);
    venster.exec();
    // Read after closing, while venster still owns the chart, so that the set keeps the view the
    // user ended with.
    set.plotoptie = chart.view3D() ? 1 : 0;
    showeditor();
}

} // namespace pm
