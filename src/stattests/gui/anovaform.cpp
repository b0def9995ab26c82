/*
 * Runs the one-way analysis window: the constructor builds five pages, and each choice of a
 * variable leads to prepareform, which recomputes and refreshes everything. The outcome is kept in
 * resultaat, with resultaatgeldig telling whether it may be shown; that flag also decides which
 * pages open. The grids hold no text of their own but ask the window for each cell while painting,
 * so a new result needs only new row counts and a repaint. The window works directly on the
 * current data set, so choosing a group variable can change its division, and sluit puts back the
 * state saved in FormCreate.
 */
#include "stattests/gui/anovaform.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/errors.h"
#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "datawindow/gui/weergaven.h"
#include "stattests/anovatekst.h"
#include "stattests/gui/groupform.h"

namespace pm {

namespace {

using P = tanovarooster::tplaats;

} // namespace

// set_ is fetched once and may be null; the methods that use it test for that. FormCreate comes
// last because it fills in widgets and pages that must exist by then.
TANOVAform::TANOVAform(QWidget* parent) : QDialog(parent), set_(huidigesetup.get())
{
    setObjectName(QStringLiteral("TANOVAform"));
    auto* hoofd = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    hoofd->addWidget(PageControl1, 1);

    TabSheet1 = new QWidget(PageControl1);
    auto* l1 = new QHBoxLayout(TabSheet1);
    GroupBox1 = new QGroupBox(TabSheet1);
    auto* g1 = new QVBoxLayout(GroupBox1);
    ComboBox2 = new QComboBox(GroupBox1);
    // The two functions give a cell's text and its alignment, both called with column first, then
    // row; the final 2 is the distance of the text from the cell's top.
    DrawGrid3 = new tanovarooster(
        GroupBox1, [this](int k, int r) { return groepscel(k, r); },
        [](int k, int r) { return r == 0   ? P::midden
                                  : k == 1 ? P::links
                                           : P::rechts; }, 2);
    DrawGrid3->kolombreedtes = {60, 127, 60, 90};
    g1->addWidget(ComboBox2);
    g1->addWidget(omhul(GroupBox1, DrawGrid3), 1);
    GroupBox6 = new QGroupBox(TabSheet1);
    auto* g6 = new QVBoxLayout(GroupBox6);
    ComboBox3 = new QComboBox(GroupBox6);
    g6->addWidget(ComboBox3);
    g6->addStretch(1);
    l1->addWidget(GroupBox1, 3);
    l1->addWidget(GroupBox6, 2);

    TabSheet2 = new QWidget(PageControl1);
    auto* l2 = new QVBoxLayout(TabSheet2);
    Label4 = new QLabel(TabSheet2);
    Label5 = new QLabel(TabSheet2);
    DrawGrid5 = new tanovarooster(
        TabSheet2, [this](int k, int r) { return geefcel5(k, r); }, [](int, int) { return P::midden; }, 2);
    DrawGrid5->kolombreedtes = {110, 90, 60, 60};
    DrawGrid5->rijen = 2;
    Label1 = new QLabel(TabSheet2);
    DrawGrid1 = new tanovarooster(
        TabSheet2, [this](int k, int r) { return geefcel(k, r); },
        [](int k, int) { return k == 0 ? P::links : P::rechtsomgebroken; }, 2);
    DrawGrid1->kolombreedtes = {120, 50, 94, 97, 83, 94};
    DrawGrid1->rijen = 4;
    // Column titles here may wrap (rechtsomgebroken), so the header row is higher than the
    // standard 20 pixels.
    DrawGrid1->kophoogte = 35;
    auto* kop = new QHBoxLayout;
    kop->addWidget(Label4);
    kop->addWidget(Label5);
    kop->addStretch(1);
    l2->addLayout(kop);
    l2->addWidget(DrawGrid5);
    l2->addSpacing(12);
    l2->addWidget(Label1);
    l2->addWidget(DrawGrid1);
    l2->addStretch(1);

    TabSheet3 = new QWidget(PageControl1);
    auto* l3 = new QVBoxLayout(TabSheet3);
    l3->setContentsMargins(0, 0, 0, 0);
    PaintBox1 = new tanovavlak(TabSheet3, [this] { PaintBox1Paint(); });
    l3->addWidget(PaintBox1);

    TabSheet4 = new QWidget(PageControl1);
    auto* l4 = new QVBoxLayout(TabSheet4);
    Splitter1 = new QSplitter(Qt::Horizontal, TabSheet4);
    DrawGrid4 = new tanovarooster(
        Splitter1, [this](int k, int r) { return geefcel4(k, r); },
        [](int k, int r) { return r == 0 || k == 0 ? P::midden : P::rechts; }, 2);
    DrawGrid4->kolombreedtes = {127, 64, 64};
    auto* rechterhelft = new QWidget(Splitter1);
    auto* lr = new QVBoxLayout(rechterhelft);
    lr->setContentsMargins(0, 0, 0, 0);
    Label6 = new QLabel(rechterhelft);
    DrawGrid6 = new tanovarooster(
        rechterhelft, [this](int k, int r) { return geefcel6(k, r); },
        [](int k, int r) { return r == 0   ? P::midden
                                  : k == 0 ? P::links
                                           : P::rechts; }, 2);
    DrawGrid6->kolombreedtes = {127, 64};
    lr->addWidget(Label6);
    lr->addWidget(omhul(rechterhelft, DrawGrid6), 1);
    // The splitter shows its children in the order of these calls: addWidget moves a widget that
    // is already in the splitter to the end. The pairs therefore stand left and the subsets right.
    Splitter1->addWidget(omhul(Splitter1, DrawGrid4));
    Splitter1->addWidget(rechterhelft);
    Splitter1->setSizes({280, 440});
    l4->addWidget(Splitter1);

    TabSheet5 = new QWidget(PageControl1);
    auto* l5 = new QVBoxLayout(TabSheet5);
    Label2 = new QLabel(TabSheet5);
    DrawGrid2 = new tanovarooster(
        TabSheet5, [this](int k, int r) { return geefcel2(k, r); },
        [](int k, int) { return k == 0 ? P::links : P::rechts; }, 0);
    DrawGrid2->kolombreedtes = {95, 99, 76};
    Label3 = new QLabel(TabSheet5);
    Label3->setWordWrap(true);
    l5->addWidget(Label2);
    l5->addWidget(omhul(TabSheet5, DrawGrid2), 1);
    l5->addWidget(Label3);

    // This order fixes the page numbers that FormCreate uses for the titles; page 0 is the one
    // that zettabs never disables.
    for (QWidget* p : {TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet5})
        PageControl1->addTab(p, QString());

    auto* onder = new QHBoxLayout;
    BitBtn4 = new QPushButton(this);
    HelpBtn = new QPushButton(this);
    OKBtn = new QPushButton(this);
    onder->addStretch(1);
    onder->addWidget(BitBtn4);
    onder->addWidget(HelpBtn);
    onder->addWidget(OKBtn);
    hoofd->addLayout(onder);
    setFixedSize(760, 455);

    // activated comes only from a choice by the user, not from setCurrentIndex, so prepareform can
    // set the boxes without starting another computation.
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    // The variables page stays open whatever was computed.
    bewaakpaginas(PageControl1, vorigepagina_, [this](int i) { return i == 0 || PageControl1Changing(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    FormCreate();
}

// Covers a window that is destroyed without passing through done; after done, gesloten_ turns this
// call into a no-op.
TANOVAform::~TANOVAform()
{
    sluit();
}

void TANOVAform::FormCreate()
{
    uitkomstvariabele = nullptr;
    resultaat = tanovaresultaat();
    resultaatgeldig = 0;
    splitsbijopenen = set_ ? set_->gesplitst : 0;
    // A copy is needed because the group dialog may replace or change the division in the data set
    // while this window is open.
    if (set_ && splitsbijopenen && set_->indeling1)
        indelingbijopenen = tindeling::createcopy(*set_->indeling1);
    PageControl1->setCurrentIndex(0);
    waardeas = t_as();
    waardeas.aantalintervallen = 5;
    waardeas.horizontaal = 0;

    setWindowTitle(QStringLiteral("Analysis of Variance and Kruskall-Wallis"));
    PageControl1->setTabText(0, QStringLiteral("Variables"));
    PageControl1->setTabText(1, QStringLiteral("Analysis"));
    PageControl1->setTabText(2, QStringLiteral("Graph"));
    PageControl1->setTabText(3, QStringLiteral("Post Hoc"));
    PageControl1->setTabText(4, QStringLiteral("Kruskall-Wallis"));
    GroupBox1->setTitle(QStringLiteral("Group"));
    GroupBox6->setTitle(QStringLiteral("Dependent variable"));
    Label4->setText(QStringLiteral("Levene's test voor gelijkheid van varianties"));
    Label1->setText(QStringLiteral("ANOVA table for variable "));
    Label6->setText(QStringLiteral("Subset for alpha = .05"));
    Label2->setText(QStringLiteral("Kruskal-Wallis"));
    BitBtn4->setText(QStringLiteral("Output"));
    HelpBtn->setText(QStringLiteral("Help"));
    OKBtn->setText(QStringLiteral("Close"));
    // With no dependent variable yet this computes nothing; it only sizes the grids and closes the
    // result pages. starttanovaform calls it again once the boxes are filled.
    prepareform();
}

void TANOVAform::vulcombos(const tnaamlijst& lijst)
{
    vulcombo(*ComboBox2, lijst);
    vulcombo(*ComboBox3, lijst);
}

// Brings the window in line with the data set and the chosen variables, in a fixed order: boxes,
// computation, grid sizes, pages. Call it after any change to either; it can be repeated freely.
void TANOVAform::prepareform(bool melden)
{
    const bool gesplitst = set_ && set_->gesplitst && set_->indeling1;
    {
        // The boxes follow the state and not the other way round: the group box shows the owner of
        // the active division, the other one uitkomstvariabele. An index of -1 leaves a box
        // without a selection.
        const QSignalBlocker stil2(ComboBox2), stil3(ComboBox3);
        int i2 = -1, i3 = -1;
        for (int i = 0; i < ComboBox2->count(); ++i)
            if (gesplitst && comboobject(*ComboBox2, i) == set_->indeling1->eigenaar)
                i2 = i;
        for (int i = 0; i < ComboBox3->count(); ++i)
            if (uitkomstvariabele && comboobject(*ComboBox3, i) == uitkomstvariabele)
                i3 = i;
        ComboBox2->setCurrentIndex(i2);
        ComboBox3->setCurrentIndex(i3);
    }
    if (gesplitst && uitkomstvariabele) {
        // Without settings the choice falls back to false.
        const bool mediaan = instelling && instelling->aan(sw::selbol_levene);
        if (berekenanova(*set_, *uitkomstvariabele, mediaan, resultaat)) {
            Label5->setText(uitkomstvariabele->naam);
            Label1->setText(QStringLiteral("ANOVA table for variable  ") + uitkomstvariabele->naam);
            DrawGrid2->rijen = resultaat.aantalgroepen + 1;
            Label3->setText(kwlabelregels(resultaat).join(QLatin1Char('\n')));
            resultaatgeldig = 1;
        } else {
            resultaatgeldig = 0;
            // Only a computation that was tried and failed is reported. A choice that is still
            // incomplete takes the else branch below and stays silent, even with melden.
            if (melden)
                melding(QStringLiteral("The calculations could not be done"), QString(), mtWarning, mbOK);
        }
    } else {
        resultaatgeldig = 0;
    }
    if (resultaatgeldig) {
        // Row counts include the header. The subset grid gets a wide name column plus one column
        // per subset: 3 subsets give the widths 127, 64, 64, 64. The + 1 keeps element 0 present
        // even with no subsets.
        DrawGrid4->rijen = static_cast<int>(resultaat.paren.size()) + 1;
        DrawGrid6->rijen = resultaat.aantalgroepen + 1;
        DrawGrid6->kolombreedtes.assign(static_cast<std::size_t>(resultaat.aantaldeelgroepen) + 1, 64);
        DrawGrid6->kolombreedtes[0] = 127;
    }
    // Must follow the new counts and widths, since pasaan derives the fixed size of each grid from
    // them. Without a valid result the old counts of the result grids stay, on pages that zettabs
    // closes.
    for (tanovarooster* g : {DrawGrid1, DrawGrid5, DrawGrid2, DrawGrid4, DrawGrid6})
        g->pasaan();
    vulstringgrid();
    zettabs();
    PaintBox1->update();
}

// When the result is lost while a result page is open, the window returns to the variables page,
// which the page guard always allows.
void TANOVAform::zettabs()
{
    for (int i = 1; i < PageControl1->count(); ++i)
        PageControl1->setTabEnabled(i, resultaatgeldig != 0);
    if (!resultaatgeldig && PageControl1->currentIndex() != 0)
        PageControl1->setCurrentIndex(0);
}

// Depends on the division alone, so the groups are listed even before a dependent variable is
// chosen or when the computation fails.
void TANOVAform::vulstringgrid()
{
    const bool zichtbaar = set_ && set_->indeling1;
    DrawGrid3->setVisible(zichtbaar);
    if (!zichtbaar)
        return;
    DrawGrid3->rijen = static_cast<int>(set_->indeling1->titels.size()) + 1;
    // The fourth column exists only with a dependent variable. The grid is then 1 + 61 + 128 + 61
    // + 91 = 342 pixels wide, otherwise 251.
    DrawGrid3->kolombreedtes = uitkomstvariabele ? std::vector<int>{60, 127, 60, 90} : std::vector<int>{60, 127, 60};
    DrawGrid3->pasaan();
}

void TANOVAform::ComboBox2Change()
{
    tvariabele* v = comboobject(*ComboBox2, ComboBox2->currentIndex());
    if (!v || !set_)
        return;
    // prepareform runs whatever kiesindeling1 returns, so the box goes back to the variable of the
    // division in force. The returned value serves as melden: after false, a failed computation
    // gives no message.
    prepareform(kiesindeling1(this, *set_, *v));
}

void TANOVAform::ComboBox3Change()
{
    uitkomstvariabele = comboobject(*ComboBox3, ComboBox3->currentIndex());
    prepareform(true);
}

bool TANOVAform::PageControl1Changing() const
{
    return resultaatgeldig != 0;
}

QString TANOVAform::geefcel(int kolom, int rij) const
{
    return anovacel(resultaat, kolom, rij);
}

// The header row can always be shown; the row of numbers stays empty until there is a valid
// result.
QString TANOVAform::geefcel5(int kolom, int rij) const
{
    return resultaatgeldig || rij == 0 ? levenecel(resultaat, kolom, rij) : QString();
}

QString TANOVAform::groepscel(int kolom, int rij) const
{
    return set_ ? pm::groepscel(*set_, uitkomstvariabele, kolom, rij) : QString();
}

QString TANOVAform::geefcel2(int kolom, int rij) const
{
    return kwcel(resultaat, kolom, rij);
}

QString TANOVAform::geefcel4(int kolom, int rij) const
{
    return paarcel(resultaat, kolom, rij);
}

QString TANOVAform::geefcel6(int kolom, int rij) const
{
    return deelgroepcel(resultaat, kolom, rij);
}

void TANOVAform::HelpBtnClick()
{
    toonhulp(helpcontext);
}

void TANOVAform::OKBtnClick()
{
    done(mrOk);
}

// Closing by button, Escape or the window frame ends here, so the data set is restored before exec
// returns.
void TANOVAform::done(int r)
{
    sluit();
    QDialog::done(r);
}

// The data set gets back the division it had when the window opened; its group statistics,
// which held the dependent variable's, are rebuilt by whoever reads them next.
void TANOVAform::sluit()
{
    if (gesloten_ || !set_)
        return;
    // Set before the restore, because the saved division is moved out and can be handed back only
    // once.
    gesloten_ = true;
    if (splitsbijopenen && indelingbijopenen)
        set_->indeling1 = std::move(indelingbijopenen);
    set_->statistiekgeldig1 = 0;
    // If the data set was not split at opening, there is no saved division: indeling1 is left as
    // it is and only this flag returns to 0.
    set_->gesplitst = splitsbijopenen;
}

// The boxes must be filled before prepareform, which looks up the present division's variable in
// them.
int starttanovaform(toverdracht& o)
{
    TANOVAform f(QApplication::activeWindow());
    f.vulcombos(o.bronlijst);
    f.prepareform();
    return f.exec();
}

} // namespace pm
