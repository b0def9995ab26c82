#include "datawindow/gui/weergaven.h"

#include <QApplication>
#include <QDialog>
#include <QMap>
#include <QMenu>
#include <QPointer>

#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/gui/besstafrekform.h"
#include "datawindow/gui/frequentiekolomstart.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/splitsenform.h"
#include "datawindow/gui/steekproefform.h"
#include "descriptive/gui/besstaform.h"
#include "descriptive/gui/boxplotform.h"
#include "descriptive/gui/bulkform.h"
#include "descriptive/gui/dataplotnormalform.h"
#include "descriptive/gui/dotplotform.h"
#include "descriptive/gui/histogramform.h"
#include "descriptive/gui/kaartform.h"
#include "descriptive/gui/lorentzform.h"
#include "descriptive/gui/showallform.h"
#include "descriptive/gui/showfrekform.h"
#include "descriptive/gui/showkruisform.h"
#include "descriptive/gui/showtaartform.h"
#include "descriptive/gui/steelbladform.h"
#include "descriptive/gui/tijdform.h"
#include "descriptive/gui/tweebulkform.h"
#include "sampling/gui/steekproeven.h"
#include "sampling/gui/veelgraf.h"
#include "sampling/gui/veelplots.h"
#include "core/gui/launcherdiensten.h"
#include "stattests/gui/anova2form.h"
#include "stattests/gui/anovaform.h"
#include "stattests/gui/correlatform.h"
#include "stattests/gui/discform.h"
#include "stattests/gui/multregrform.h"
#include "stattests/gui/regresform.h"
#include "stattests/gui/rhotauform.h"
#include "stattests/gui/wilcrangform.h"
#include "stattests/gui/wilctekform.h"

namespace pm {

namespace {

// The show-all window is made by the launcher and frees itself when it closes.
int showall(toverdracht& o)
{
    if (o.variabelen.empty())
        return mrNone;
    QPointer<QDialog> venster = startshowall(o.variabelen.front());
    if (!venster)
        return mrNone;
    if (auto* hub = qobject_cast<Tshowallform*>(venster.data()); hub && o.eenvariabele)
        hub->Variabele1->menuAction()->setVisible(false);
    return venster->exec();
}

int dataplot(toverdracht& o)
{
    if (o.venster)
        o.venster->maakplot(o.soort);
    return mrNone;
}

int splitsen(toverdracht&)
{
    return toonsplitsen(QApplication::activeWindow());
}

int help315(toverdracht&)
{
    toonhulp(315);
    return mrNone;
}

using K = tkiezersoort;
using F = tlijstfilter;
using C = tcaptionregel;

} // namespace

// After each row: what its window is handed and which of its operations its entry calls, in
// that order.
const std::vector<tweergave>& weergaven()
{
    static const std::vector<tweergave> tabel = {
        // variable; split flag; text field emptied; maakuitvoer, prepform, prepareform (white)
        {"Dotplot1Click", K::E, 0, "Dotplot", 370, numeriekesoorten, 1, 1, F::geen, true, false, C::ja, "Tdotplotform",
         "Dotplot", startdotplot},
        // bar flag = staafdiagram; helpcontext; indelingen[0] with its default class count; split
        // flag; text field emptied; maakuitvoer, prepareform (white)
        {"Staafdiagram1Click",
         K::E,
         0,
         "Bar chart",
         1550,
         soortenmasker2,
         1,
         1,
         F::geen,
         true,
         false,
         C::ja,
         "Tshowhistform",
         "Bar chart",
         starthistogram,
         "",
         "",
         false,
         "Frequency polygon",
         1015},
        // indelingen[0]; maakuitvoer, prepareform; a definition beyond 1001 classes opens nothing
        {"Cirkeldiagram1Click", K::E, 0, "Pie chart", 220, soortenmasker2, 1, 1, F::geen, true, false, C::ja,
         "Tshowtaartform", "Pie chart", startcirkeldiagram},
        // split: caption "Boxplot", the variable as huidigevariabele and its one-item list;
        // otherwise the variables in order; maakuitvoer, prepareform. No suitable variable
        // shows the empty chooser. The view's Divide may change the split: caption refreshed.
        {"Boxplot1Click",
         K::EV,
         0,
         "Boxplot",
         180,
         numeriekesoorten,
         1,
         1,
         F::geen,
         true,
         false,
         C::ja,
         "Tboxplotform",
         "Boxplot",
         startboxplot,
         "",
         "",
         false,
         "",
         0,
         true},
        // caption; horizontal and vertical variable; betrouwbaarheid; the options; numeric field
        // 0 and text field empty; startregressie, preparevariabelen, prepform
        {"puntenwolk1Click", K::T, 2, "Scatter plot", 1360, numeriekesoorten, 2, 2, F::geen, true, true, C::ja,
         "Tregresform", "Scatter plot", starttregresform},
        // caption; time variable and value variable; prepform
        {"Tijdreeks1Click", K::T, 3, "Time series", 1620, numeriekesoorten, 3, 1, F::geen, true, true, C::nee,
         "Ttijdform", "Time series", starttijdreeks},
        // prepform; variable; caption; text field emptied; maakuitvoer
        {"Lorentzkromme1Click", K::E, 0, "Lorenz curve", 1020, numeriekesoorten, 2, 1, F::lorenz, true, false, C::ja,
         "TLorentzform", "Lorenz curve", startlorentz},
        // maakplot with kind bar chart (soort -1)
        {"Dataplot1Click", K::geen, 0, "", 0, 0, 0, 0, F::geen, false, false, C::nee, "Tstatplotform", "Data plot",
         dataplot},
        // the window made by startshowall; Variabele1 hidden when eenvariabele
        {"Showall1Click", K::E, 0, "Show all", 1505, numeriekesoorten, 1, 1, F::geen, true, false, C::nee,
         "Tshowallform", "Show all", showall},
        // option flag cleared; indelingen[0]; maakuitvoer; text field emptied; prepareform (the
        // canvas of PaintBox1); its modal result 30 ends the data window with 30
        {"Frequentietabel1Click", K::E, 0, "Frequency-table", 510, soortenmasker2, 2, 1, F::geen, true, false, C::ja,
         "Tshowfrekform", "Frequency-table", startfrekwentietabel},
        // indelingen[0] (row) and [1] (column); prepareform, maakuitvoer; freed by its entry
        {"Kruistabel1Click", K::T, 1, "Contingency table", 930, soortenmasker2, 1, 1, F::geen, true, false, C::ja,
         "Tshowkruisform", "Contingency table", startkruistabel},
        // variable; maakuitvoer, prepareform
        {"Steelblad1Click", K::E, 0, "Stem and leaf plot", 1580, soortInteger | soortNumber, 5, 1, F::steelblad, true,
         false, C::ja, "Tsteelbladform", "Stem and leaf plot", startsteelblad},
        // the variable(s) as its list; maakuitvoer; Button1 captioned knopcaption; prepareform.
        // The view's Divide may change the split: caption refreshed.
        {"Centrummaten1Click", K::EV, 0, "Descriptive statistics", 210, numeriekesoorten, 1, 1, F::geen, false, false,
         C::ja, "Tbesstaform", "Descriptive statistics", startbesstats},
        // caption; the variables in order; maakuitvoer; frees itself
        {"Correlatiematrix1Click", K::V, 0, "Correlation matrix", 230, numeriekesoorten, 1, 2, F::geen, false, false,
         C::nee, "Tcorrelatform", "Correlation matrix", starttcorrelatform},
        // every case numbered in vorigepositie; caption; dependent variable (enkelvariabele);
        // independent variables in order; prepareuitvoer, maakuitvoer, prepareform
        {"Multipeleregressie1Click", K::M, 0, "Multiple regression", 1050, numeriekesoorten, 1, 1, F::geen, false,
         false, C::nee, "Tmultregresform", "Multiple regression", starttmultregresform, "Dependent variable",
         "Independent variables", false},
        // caption; order variable (none for "Record number"); the variables in order;
        // prepareform, shown only when it returns true
        {"Xchart1Click", K::M, 0, "Selection for X-chart", 1545, numeriekesoorten, 2, 2, F::geen, false, false, C::nee,
         "Txkaartform", "X-bar or R chart", startxkaart, "Variable with order", "Selected variables", true},
        // Tselpkaartform's ListBox1 = bronlijst; then the c-chart flag, its variable and sample
        // size to Tpkaartform; prepareform
        {"npKaart1Click", K::geen, 0, "", 0, soortInteger | soortNumber, 0, 0, F::geen, false, false, C::nee,
         "Tpkaartform", "p- or c-chart", startpkaart},
        // veelvarform prepared; ComboBox1 = bronlijst; caption
        {"Discriminantanalyse1Click", K::Vvoorvenster, 0, "", 350, numeriekesoorten, 1, 1, F::geen, false, false,
         C::nee, "Tdiscform", "Discriminant analysis", starttdiscform},
        // variable 1 and variable 2; calculate; frees itself
        {"TtoetsRangsom1Click", K::T, 4, "Paired comparison (t-test+)", 1300, numeriekesoorten, 1, 1, F::geen, false,
         false, C::nee, "Twilctekform", "Paired comparison (t-test+)", starttwilctekform},
        // the two combo lists = bronlijst
        {"Onafhanklijkesteekproeventtoets1Click", K::geen, 0, "", 0, numeriekesoorten, 2, 0, F::geen, false, false,
         C::nee, "Twilcrangform", "Independent samples (t-test+)", starttwilcrangform},
        // variable 1 and variable 2; prepareform; hidden before the modal show
        {"kendall1Click", K::T, 5, "Kendall's tau and Spearman's rho", 900, numeriekesoorten, 1, 1, F::geen, false,
         false, C::nee, "Trhotauform", "Kendall's tau and Spearman's rho", starttrhotauform},
        // group statistics marked out of date; the two combo lists = bronlijst; prepareform
        {"Variantieanalyse1Click", K::geen, 0, "", 0, numeriekesoorten, 2, 0, F::geen, false, false, C::nee,
         "TANOVAform", "ANOVA (one factor)", starttanovaform},
        // the three combo lists = bronlijst; vul, prepareform
        {"Variantieanalyse2Click", K::geen, 0, "", 0, numeriekesoorten, 2, 0, F::geen, false, false, C::nee,
         "Tanova2form", "ANOVA (two factors)", starttanova2form},
        // kind = soort; caption; notebook page = kind; SrcList = bronlijst; checkbox5; uitvoernaar
        {"Centrummaten2Click", K::geen, 0, "", 0, 0, 1, 0, F::geen, false, false, C::nee, "TBulkForm", "Bulk output",
         startbulk},
        // kind = soort; uitvoernaar; caption; SrcList = bronlijst; RadioGroup1 and Panel2
        {"Kruistabel2Click", K::geen, 0, "", 0, 0, 1, 0, F::geen, false, false, C::nee, "Ttweebulkform",
         "Contingency table bulk output", starttweebulk},
        // prepareform; afterwards "Undo division" follows the split state
        {"Splitsen2Click", K::geen, 0, "", 0, 0, 0, 0, F::geen, false, false, C::ja, "Tsplitsenform", "Divide",
         splitsen},
        // the data window; the sample window on the drawn sample
        {"Steekproef1Click", K::geen, 0, "", 0, 0, 0, 0, F::geen, false, false, C::nee, "Tsteekproefform",
         "Draw one sample", steekproefstart},
        // the many-samples window on the current data set, narrowed to its selected cases
        {"Steekproeventrekken1Click", K::geen, 0, "", 0, 0, 0, 0, F::geen, false, false, C::nee, "Tsteekproevenform",
         "Draw many samples", steekproevenstart},
        // neemvariabele with a copy of the classes, prepareform, modal
        {"Veelsteekproeven1Click", K::E, 0, "Draw many samples", 310, soortenmasker2, 1, 0, F::geen, false, false,
         C::nee, "Tveelgrafform", "Dancing samples", dansendestart},
        {"Dancingscatterplots1Click", K::T, 2, "Dancing scatterplots", 312, numeriekesoorten, 2, 2, F::geen, false,
         false, C::nee, "Tveelplotsform", "Dancing scatter plots", dansendeplotsstart},
        // the current data set; both combo lists = bronlijst
        {"Centrummaten3Click", K::geen, 0, "", 0, numeriekesoorten, 1, 0, F::geen, false, false, C::nee,
         "Tbesstafrekform", "Weighted descriptive statistics", besstafrekstart},
        // the two combo lists = bronlijst; the current data set; OK: the columns rebuilt
        {"Normalebenadering1Click", K::geen, 0, "", 0, numeriekesoorten, 3, 0, F::geen, false, false, C::nee,
         "Tdataplotnormalform", "Normal approximation", startnormalebenadering},
        // maakplot with the item's tag (soort: -1 bar, 1 pie, 0 line)
        {"staafdiagramplotClick", K::geen, 0, "", 0, 0, 0, 0, F::geen, false, false, C::nee, "Tstatplotform",
         "Data plot", dataplot},
        // The derived frequency columns: a new column, no window. The Options commands: the
        // variable (no negative minimum); the pop-up commands: the data window's kolomvar.
        {"Kolompercentage1Click", K::E, 0, "Relative frequency", 315, numeriekesoorten, 1, 1, F::lorenz, false, false,
         C::nee, "", "Relative frequency", frequentiekolomstart},
        {"Cumulatievefrequentie1Click", K::E, 0, "Cumulative", 315, numeriekesoorten, 1, 1, F::lorenz, false, false,
         C::nee, "", "Cumulative Frequency", frequentiekolomstart},
        {"Cumulatievefrequentie3Click", K::E, 0, "Cumulative", 315, numeriekesoorten, 1, 1, F::lorenz, false, false,
         C::nee, "", "Relative cumulative frequency", frequentiekolomstart},
        {"Relatievefrequentie1Click", K::geen, 0, "", 0, 0, 0, 0, F::geen, false, false, C::nee, "",
         "Relative frequency", frequentiekolomstart},
        {"Cumulatievefrequentie2Click", K::geen, 0, "", 0, 0, 0, 0, F::geen, false, false, C::nee, "",
         "Cumulative frequency", frequentiekolomstart},
        {"Cumfrequentie1Click", K::geen, 0, "", 0, 0, 0, 0, F::geen, false, false, C::nee, "",
         "Relative cumulative frequency", frequentiekolomstart},
        {"BitBtn14Click", K::geen, 0, "", 0, 0, 0, 0, F::geen, false, false, C::nee, "", "Help", help315},
    };
    return tabel;
}

const tweergave* zoekweergave(const QString& handler)
{
    for (const tweergave& w : weergaven())
        if (QLatin1String(w.handler) == handler)
            return &w;
    return nullptr;
}

namespace {
QMap<QString, tweergavestart>& eigenstarts()
{
    static QMap<QString, tweergavestart> m;
    return m;
}
} // namespace

void zetweergavestart(const QString& handler, tweergavestart start)
{
    if (start)
        eigenstarts().insert(handler, std::move(start));
    else
        eigenstarts().remove(handler);
}

// The row's entry, an installed one first.
int startweergave(const tweergave& rij, toverdracht& o)
{
    const auto eigen = eigenstarts().constFind(QString::fromLatin1(rij.handler));
    if (eigen != eigenstarts().constEnd())
        return (*eigen)(o);
    return rij.start(o);
}

} // namespace pm
