/*
 * Shows a multiple regression in three grids that hold no text of their own: they ask for each
 * cell through callbacks that read the fit. A choice of variables passes through prepareuitvoer(),
 * which collects the cases, maakuitvoer(), which calculates and sizes the residual grid, and
 * prepareform(), which fills the labels and sizes the other two grids. That order holds both at
 * the start and after a new choice with the Variables button. Output builds its tables from the
 * same cell functions, so paper, Word and text carry the same contents as the window.
 */
#include "stattests/gui/multregrform.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/gui/weergaven.h"
#include "output/gui/drukker.h"
#include "output/gui/printselform.h"
#include "output/tabel.h"
#include "output/woordform.h"
#include "stattests/gui/anovarooster.h"
#include "stattests/gui/multivar.h"
#include "stattests/gui/plotmultregr.h"

namespace pm {

namespace {

using P = tanovarooster::tplaats;

// The header row is tested first, so the top left cell is centred too; below it column 0 stands
// left and the others right.
P plaats(int k, int r)
{
    return r == 0 ? P::midden : k == 0 ? P::links : P::rechts;
}

// Left in column 0, centred in row 0, right elsewhere; outer frame and lines between rows.
ttabel uitvoertabel(int kolommen, int rijen, const std::function<QString(int, int)>& cel)
{
    // ttabel takes rows before columns, in the constructor and in cel(r, k), while the text
    // callback takes the column first. Swapping either pair would transpose the table.
    ttabel t(rijen, kolommen);
    t.kader = true;
    t.raster = true;
    for (int r = 0; r < rijen; ++r)
        for (int k = 0; k < kolommen; ++k) {
            tinfo& c = t.cel(r, k);
            c.tekst = cel(k, r);
            // Column 0 is tested before row 0, so here the top left cell is left aligned, unlike
            // in the window's grids.
            c.uitlijning = k == 0 ? uitlijninglinks : r == 0 ? uitlijninggecentreerd : uitlijningrechts;
        }
    return t;
}

} // namespace

Tmultregresform::Tmultregresform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Multiple regression"));
    auto* hoofd = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("The regression equation :"), this);
    Label2 = new QLabel(this);
    QFont vet = Label2->font();
    vet.setBold(true);
    Label2->setFont(vet);
    Label2->setWordWrap(true);
    Label4 = new QLabel(this);
    hoofd->addWidget(Label1);
    hoofd->addWidget(Label2);
    hoofd->addWidget(Label4);

    PageControl1 = new QTabWidget(this);
    hoofd->addWidget(PageControl1, 1);
    TabSheet1 = new QWidget;
    auto* l1 = new QVBoxLayout(TabSheet1);
    Label3 = new QLabel(QStringLiteral("Variantie analyse"), TabSheet1);
    // The grid keeps this callback and calls it while measuring and painting, so its contents
    // follow fit without being copied. A changed fit still needs the widths set again.
    DrawGrid2 = new tanovarooster(
        TabSheet1, [this](int k, int r) { return geefcelvar(k, r); }, plaats, 2);
    Label5 = new QLabel(QStringLiteral("Parameters"), TabSheet1);
    DrawGrid1 = new tanovarooster(
        TabSheet1, [this](int k, int r) { return geefcel(k, r); }, plaats, 2);
    l1->addWidget(Label3);
    l1->addWidget(DrawGrid2);
    l1->addWidget(Label5);
    l1->addWidget(DrawGrid1);
    l1->addStretch();
    PageControl1->addTab(TabSheet1, QStringLiteral("ANOVA"));

    TabSheet2 = new QWidget;
    auto* l2 = new QHBoxLayout(TabSheet2);
    DrawGrid5 = new tanovarooster(
        TabSheet2, [this](int k, int r) { return geefcel5(k, r); },
        [](int, int r) { return r == 0 ? P::midden : P::rechts; }, 2);
    DrawGrid5->kophoogte = 40;
    GroupBox1 = new QGroupBox(QStringLiteral("Residuen"), TabSheet2);
    auto* lg = new QVBoxLayout(GroupBox1);
    Label8 = new QLabel(GroupBox1);
    Label9 = new QLabel(GroupBox1);
    lg->addWidget(Label8);
    lg->addWidget(Label9);
    // Many cases make a long table: it scrolls, the window keeps its size.
    Rol5 = new QScrollArea(TabSheet2);
    Rol5->setObjectName(QStringLiteral("Rol5"));
    Rol5->setWidget(DrawGrid5);
    // The grid keeps the size its own contents give it. A resizable widget would be fitted to the
    // view by the scroll area.
    Rol5->setWidgetResizable(false);
    DrawGrid5->vastekop = true;
    // Scrolling moves pixels; the header row must be drawn anew at each position.
    connect(Rol5->verticalScrollBar(), &QScrollBar::valueChanged, DrawGrid5, [this] { DrawGrid5->update(); });
    Rol5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Rol5->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l2->addWidget(Rol5, 1);
    l2->addWidget(GroupBox1, 0, Qt::AlignTop);
    l2->addStretch();
    PageControl1->addTab(TabSheet2, QStringLiteral("Residual plot"));

    auto* knoppen = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Variables"), this);
    Button2 = new QPushButton(QStringLiteral("Residual plot"), this);
    BitBtn4 = new QPushButton(QStringLiteral("Output"), this);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    OKBtn = new QPushButton(QStringLiteral("Close"), this);
    for (QPushButton* k : {Button1, Button2, BitBtn4, HelpBtn, OKBtn})
        knoppen->addWidget(k);
    hoofd->addLayout(knoppen);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    PageControl1->setCurrentIndex(0);
    resize(820, 560);
}

Tmultregresform::~Tmultregresform() = default;

void Tmultregresform::prepareuitvoer()
{
    // Emptied before the check, so that an early return leaves no cases of an earlier fit behind
    // for the row count or the plot.
    fit.gebruiktegevallen.clear();
    if (!huidigesetup || !afhvariabele)
        return;
    // The pm:: prefix is needed: inside the class the plain name finds this method and not the
    // free function.
    pm::prepareuitvoer(*huidigesetup, fit, *afhvariabele, onafhvariabelen);
}

// Needs the case list that prepareuitvoer() leaves in fit. It also sets the size of the residual
// grid, which depends on the number of cases used.
void Tmultregresform::maakuitvoer()
{
    if (!huidigesetup || !afhvariabele)
        return;
    // The warning appears only if the calculation fails while fit.genoeg is set; without that flag
    // a failure brings no message here.
    if (!pm::maakuitvoer(*huidigesetup, fit, *afhvariabele, onafhvariabelen) && fit.genoeg)
        melding(QStringLiteral("The calculations could not be done"), QString(), mtWarning, mbOK);
    const int m = static_cast<int>(fit.gebruiktegevallen.size());
    Label8->setText(fit.scheefheidok ? QStringLiteral("Skewness ") + geefgetal(4, fit.scheefheid) : QString());
    Label9->setText(fit.kurtosisok ? QStringLiteral("Kurtosis ") + geefgetal(4, fit.kurtosis) : QString());
    // One row per case plus the header, and five columns besides the independent variables: 2
    // variables and 30 cases give 7 columns and 31 rows.
    zetbreedtes(*DrawGrid5, static_cast<int>(onafhvariabelen.size()) + 5, m + 1, 60);
    DrawGrid5->kolombreedtes[0] = std::max(DrawGrid5->kolombreedtes[0], 35);
    DrawGrid5->pasaan();
    // Wide enough for the table and a scroll bar, never more than the table needs.
    Rol5->setMaximumWidth(DrawGrid5->width() + 2 * Rol5->frameWidth() + Rol5->verticalScrollBar()->sizeHint().width());
}

// Asks for the text of every cell and gives each column the width of its longest line plus 15
// pixels, but no less than minimum. With a minimum of 60, a widest line of 40 leaves 60 and one of
// 80 gives 95. The texts must be up to date before this runs, and the work grows with the number
// of cells.
void Tmultregresform::zetbreedtes(tanovarooster& g, int kolommen, int rijen, int minimum)
{
    const QFontMetrics fm(g.font());
    g.rijen = rijen;
    g.kolombreedtes.assign(static_cast<std::size_t>(kolommen), minimum);
    for (int k = 0; k < kolommen; ++k)
        for (int r = 0; r < rijen; ++r)
            for (const QString& regel : g.tekst(k, r).split('\n'))
                g.kolombreedtes[static_cast<std::size_t>(k)] =
                    std::max(g.kolombreedtes[static_cast<std::size_t>(k)], fm.horizontalAdvance(regel) + 15);
    g.pasaan();
}

// Runs after maakuitvoer(), because the equation, the correlation text and the column widths are
// all taken from the finished fit.
void Tmultregresform::prepareform()
{
    if (!afhvariabele)
        return;
    Label2->setText(multvergelijking(fit, *afhvariabele, onafhvariabelen));
    Label4->setText(multcorrelatietekst(fit));
    zetbreedtes(*DrawGrid2, 6, 4, 60);
    // Two rows more than there are independent variables, so three variables give five rows.
    // BitBtn4Click() uses the same grid sizes and has to change along with these.
    zetbreedtes(*DrawGrid1, 5, static_cast<int>(onafhvariabelen.size()) + 2, 60);
    Button2->setEnabled(fit.gelukt);
}

QString Tmultregresform::geefcelvar(int kolom, int rij) const
{
    return pm::geefcelvar(fit, kolom, rij);
}

QString Tmultregresform::geefcel(int kolom, int rij) const
{
    return geefcelparameter(fit, onafhvariabelen, kolom, rij);
}

QString Tmultregresform::geefcel5(int kolom, int rij) const
{
    if (!huidigesetup || !afhvariabele || !fit.gelukt)
        return rij == 0 && afhvariabele ? geefcelresidu(*huidigesetup, fit, *afhvariabele, onafhvariabelen, kolom, 0)
                                        : QString();
    return geefcelresidu(*huidigesetup, fit, *afhvariabele, onafhvariabelen, kolom, rij);
}

// Runs the regression again with a new choice. Cancelling the chooser leaves the variables and the
// results on show as they were.
void Tmultregresform::Button1Click()
{
    if (!variabelenform)
        return;
    variabelenform->helpcontext = helpcontext;
    if (variabelenform->exec() != mrOk)
        return;
    // The choice goes into locals first, so that an incomplete one returns before the members are
    // touched and variables and fit stay in step.
    tvariabele* afh = variabelenform->gekozen();
    std::vector<tvariabele*> onafh = variabelenform->selectie();
    if (!afh || onafh.empty())
        return;
    afhvariabele = afh;
    onafhvariabelen = std::move(onafh);
    prepareuitvoer();
    maakuitvoer();
    prepareform();
}

void Tmultregresform::Button2Click()
{
    if (!fit.gelukt || !afhvariabele)
        return;
    // The plot borrows the case list inside fit. It lives on the stack and runs modally, so it is
    // gone before this window can rebuild that list.
    Tplotmultregrform plot(this);
    plot.setWindowTitle(Button2->text());
    plot.vul(fit.gebruiktegevallen, *afhvariabele, onafhvariabelen);
    plot.exec();
}

void Tmultregresform::BitBtn4Click()
{
    if (!printselform || printselform->exec() != mrOk)
        return;
    const QStringList regels = {Label1->text(), Label2->text(), Label4->text()};
    ttabel anova = uitvoertabel(6, 4, [this](int k, int r) { return geefcelvar(k, r); });
    ttabel parameters =
        uitvoertabel(5, static_cast<int>(onafhvariabelen.size()) + 2, [this](int k, int r) { return geefcel(k, r); });
    switch (uitvoernaar) {
    case 0: {
        // Every other print path asks the profile first; so does this one.
        if (!printentoegestaan())
            return;
        QPainter p;
        if (!p.begin(&runprinter())) {
            melding(QStringLiteral("The printer could not be started."), QString(), mtError, mbOK);
            return;
        }
        // Both tables are measured with the printer's own painter before either is drawn. The
        // second is placed by the height of the first: a total height of 900 puts it at 1000.
        for (ttabel* t : {&anova, &parameters}) {
            t->dikkepen = t->dunnepen = 4;
            t->meten(p);
        }
        anova.tekenen(0, 0, p);
        parameters.tekenen(0, anova.totalehoogte + 100, p);
        p.end();
        break;
    }
    case 3:
        // The tables follow only if the text lines were accepted; without woordform, or when it
        // reports failure, nothing more is sent.
        if (woordform && woordform->lijstnaarword(regels)) {
            anova.naarword();
            parameters.naarword();
        }
        break;
    default: {
        // naartekst() is called on each table before its regels are read, and the label texts come
        // first in the result.
        QStringList alles = regels;
        anova.naartekst();
        parameters.naartekst();
        alles << anova.regels << parameters.regels;
        printselform->Memo1.Lines = alles;
        printselform->doit(true);
        break;
    }
    }
}

void Tmultregresform::HelpBtnClick()
{
    toonhulp(helpcontext);
}

// Returns mrNone without opening a window when there is no data set, no single variable or no list
// of variables. Otherwise it returns the result of the modal window, which lives on the stack for
// the length of this call.
int starttmultregresform(toverdracht& o)
{
    if (!huidigesetup || !o.enkelvariabele || o.variabelen.empty())
        return mrNone;
    tsetup& set = *huidigesetup;
    Tmultregresform f;
    if (!o.venstercaption.isEmpty())
        f.setWindowTitle(o.venstercaption);
    // The window's own chooser, holding the choice just made, for its Variables button.
    auto* kiezer = new TmultivarForm(&f);
    kiezer->setWindowTitle(QStringLiteral("Multiple regression"));
    kiezer->helpcontext = f.helpcontext;
    kiezer->Label6->setText(QStringLiteral("Dependent variable"));
    kiezer->Label7->setText(QStringLiteral("Independent variables"));
    kiezer->zondervariabele = 0;
    kiezer->minimumaantal = 1;
    tnaamlijst lijst;
    set.vulvariabelen(lijst, true, numeriekesoorten, 1);
    tnaamlijst bron, gekozen;
    // Variables already chosen are left out of the source list, so that each stands in one of the
    // two lists. The chosen ones are added in the order of o.variabelen.
    for (int i = 0; i < lijst.Count(); ++i) {
        tvariabele* v = lijst.objecten[static_cast<std::size_t>(i)];
        if (std::find(o.variabelen.begin(), o.variabelen.end(), v) == o.variabelen.end())
            bron.AddObject(lijst.namen[i], v);
    }
    for (tvariabele* v : o.variabelen)
        gekozen.AddObject(v->naam, v);
    vullijst(*kiezer->SrcList, bron);
    vullijst(*kiezer->dstList, gekozen);
    vulcombo(*kiezer->ComboBox1, lijst);
    // The position in lijst serves as the combo index, so the combo has to keep the order of
    // lijst: the third object selects index 2.
    const auto plaats = std::find(lijst.objecten.begin(), lijst.objecten.end(), o.enkelvariabele);
    if (plaats != lijst.objecten.end())
        kiezer->ComboBox1->setCurrentIndex(static_cast<int>(plaats - lijst.objecten.begin()));
    // Called directly because setCurrentIndex() gives no signal when the index stays the same.
    // Without this call the chooser's reference could lag behind the row shown.
    kiezer->ComboBox1Change();
    // The chooser is a child of f and is deleted with it, so this pointer needs no delete of its
    // own.
    f.variabelenform = kiezer;

    f.afhvariabele = o.enkelvariabele;
    f.onafhvariabelen = o.variabelen;
    f.prepareuitvoer();
    f.maakuitvoer();
    f.prepareform();
    return f.exec();
}

} // namespace pm
