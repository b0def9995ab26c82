/*
 * Builds the three pages that both many-samples windows share, keeps the chosen variables and
 * carries out the drawing of samples for the statistics page. preparemetset fills the lists from
 * huidigesetup; list items carry the address of a variable, which variabelevan looks up again
 * before use. OKBtnClick creates the run and starts a timer, stapslice works through it in short
 * slices on the event loop, and stoprun ends it, finished or not. While run_ exists most controls
 * are off and the wait cursor is on, so every way out of the window has to pass through stoprun.
 */
#include "sampling/gui/steekproevenbasis.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/gui/ballonhint.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/summaries.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "sampling/gui/dansvenster.h"
#include "core/gui/modaal.h"

namespace pm {

namespace {

constexpr int helpcontextsteekproeven = 1040;
// Both the filter for the variable lists and the number in the message about an empty list, so the
// two agree.
constexpr int minimumgeldig = 10;
// Work of one slice of a run before the event loop gets its turn.
constexpr int slicemilliseconden = 15;

QToolButton* pijlknop(const QString& tekst, QWidget* ouder)
{
    auto* k = new QToolButton(ouder);
    k->setText(tekst);
    k->setFixedWidth(32);
    return k;
}

// Names and objects are parallel: entry i of one belongs to entry i of the other. The address is
// stored as a plain number, which only variabelevan turns back into a variable.
void vullijst(QListWidget* lijst, const tnaamlijst& namen)
{
    lijst->clear();
    for (std::size_t i = 0; i < namen.objecten.size(); ++i) {
        auto* item = new QListWidgetItem(namen.namen[static_cast<qsizetype>(i)], lijst);
        item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(namen.objecten[i])));
    }
}

// The new item has no list yet; addItem gives it an owner. Text and address go along, the selected
// state does not, so moved items arrive unselected.
QListWidgetItem* kopie(const QListWidgetItem* item)
{
    auto* nieuw = new QListWidgetItem(item->text());
    nieuw->setData(Qt::UserRole, item->data(Qt::UserRole));
    return nieuw;
}

// The first selected index, -1 for none.
int GetFirstSelection(const QListWidget* lijst)
{
    for (int i = 0; i < lijst->count(); ++i)
        if (lijst->item(i)->isSelected())
            return i;
    return -1;
}

// Selects the item at index, clamped to the last one.
void SetItem(QListWidget* lijst, int index)
{
    lijst->clearSelection();
    if (lijst->count() == 0)
        return;
    // With three items, index 5 becomes 2 and the -1 of GetFirstSelection becomes 0. The list must
    // not be empty here, since the upper bound would then be -1, below the lower one.
    index = std::clamp(index, 0, lijst->count() - 1);
    lijst->item(index)->setSelected(true);
    lijst->setCurrentRow(index, QItemSelectionModel::Select);
}

// Walks from the last item down, as the dual list always did.
void MoveSelected(QListWidget* van, QListWidget* naar)
{
    // Going down keeps the indexes still to be visited valid, because takeItem shifts only the
    // rows after i. It also reverses the order: with rows 1 and 3 selected, row 3 is added to the
    // other list first. takeItem hands over ownership, hence the delete.
    for (int i = van->count() - 1; i >= 0; --i) {
        if (!van->item(i)->isSelected())
            continue;
        naar->addItem(kopie(van->item(i)));
        delete van->takeItem(i);
    }
}

// Unlike MoveSelected this keeps the order of the items. Copies are added first, since clear()
// deletes the originals.
void MoveAll(QListWidget* van, QListWidget* naar)
{
    for (int i = 0; i < van->count(); ++i)
        naar->addItem(kopie(van->item(i)));
    van->clear();
}

void selecteeralles(tsetup* set)
{
    if (!set)
        return;
    for (tpersoon& p : set->personen())
        p.geselecteerd = 1;
    set->wisstatistiek();
}

const QString infostatistiek = QStringLiteral(
    "You can specify how large the sample should be and how many samples should be drawn. Plus, you must "
    "select which variables are included in the sample. In a list box you can tick all what should be "
    "displayed.\nMost speak for themselves.\n\nThe results are shown in the data table.");
const QString infodansen = QStringLiteral(
    "The purpose of this module is to demonstrate the influence of the size of the sample on the sample "
    "results.\nTo see the effect of this module, it make sense to use a large file.\nOn the top half of the "
    "screen the population. The bottom half shows the samples drawn. The results are presented using a "
    "boxplot, histogram or dotplot. If memory turned on, box plot and histogram shows the results of the "
    "last 30 drawings. It is clear that with a small sample of 30 individuals the variation is very large. "
    "With a size of 300 there is much less variation.");

} // namespace

// Gives null for a null item, without a data set, or when the address is not among the current
// variables, so callers have to test the result.
tvariabele* variabelevan(const QListWidgetItem* item)
{
    if (!item || !huidigesetup)
        return nullptr;
    const auto adres = item->data(Qt::UserRole).value<quintptr>();
    // Found by address only, so an item of an earlier data set is never read through.
    for (tvariabele& v : huidigesetup->variabelen())
        if (reinterpret_cast<quintptr>(&v) == adres)
            return &v;
    return nullptr;
}

// Returns a reference to the stored function, so the sound can be replaced from outside. Calling
// it therefore takes two pairs of brackets: beep() fetches the function and the second pair runs
// it.
std::function<void()>& tsteekproevenbasis::beep()
{
    static std::function<void()> b = [] { QApplication::beep(); };
    return b;
}

tsteekproevenbasis::tsteekproevenbasis(QWidget* parent) : TshoweditForm(parent)
{
    // With interval 0 the timer fires again as soon as the event loop has handled what is waiting,
    // so a run goes on without pause while the window still reacts.
    runtimer_.setInterval(0);
    connect(&runtimer_, &QTimer::timeout, this, [this] { stapslice(); });
    auto* hoofd = new QVBoxLayout(this);
    // Stays without pages here: each derived class adds the three sheets in its own order. The
    // sheets are made without a parent, and addTab gives them one.
    PageControl1 = new QTabWidget(this);
    hoofd->addWidget(PageControl1);

    // Descriptive statistics.
    TabSheet3 = new QWidget;
    auto* s = new QGridLayout(TabSheet3);
    Label1 = new QLabel(TabSheet3);
    s->addWidget(Label1, 0, 0, 1, 2);
    Label2 = new QLabel(TabSheet3);
    LMDSpinEdit1 = new QSpinBox(TabSheet3);
    auto* grootte = new QHBoxLayout;
    grootte->setSpacing(10);
    grootte->addWidget(Label2);
    grootte->addWidget(LMDSpinEdit1);
    grootte->addStretch();
    s->addLayout(grootte, 1, 0, 1, 2);
    Label4 = new QLabel(TabSheet3);
    LMDSpinEdit2 = new QSpinBox(TabSheet3);
    LMDSpinEdit2->setRange(1, 100000);
    LMDSpinEdit2->setValue(100);
    auto* aantal = new QHBoxLayout;
    aantal->setSpacing(10);
    aantal->addWidget(Label4);
    aantal->addWidget(LMDSpinEdit2);
    aantal->addStretch();
    s->addLayout(aantal, 2, 0, 1, 2);

    auto* keuze = new QHBoxLayout;
    auto* bron = new QVBoxLayout;
    Label5 = new QLabel(TabSheet3);
    SrcList = new QListWidget(TabSheet3);
    SrcList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    bron->addWidget(Label5);
    bron->addWidget(SrcList);
    keuze->addLayout(bron);
    auto* pijlen = new QVBoxLayout;
    pijlen->addStretch();
    SpeedButton1 = pijlknop(QStringLiteral(">"), TabSheet3);
    IncAllBtn = pijlknop(QStringLiteral(">>"), TabSheet3);
    ExcludeBtn = pijlknop(QStringLiteral("<"), TabSheet3);
    ExAllBtn = pijlknop(QStringLiteral("<<"), TabSheet3);
    for (QToolButton* k : {SpeedButton1, IncAllBtn, ExcludeBtn, ExAllBtn})
        pijlen->addWidget(k);
    pijlen->addStretch();
    keuze->addLayout(pijlen);
    auto* doel = new QVBoxLayout;
    Label6 = new QLabel(TabSheet3);
    dstList = new QListWidget(TabSheet3);
    dstList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    doel->addWidget(Label6);
    doel->addWidget(dstList);
    keuze->addLayout(doel);
    s->addLayout(keuze, 3, 0);

    LMDCheckGroup1 = new QGroupBox(TabSheet3);
    auto* vakjes = new QVBoxLayout(LMDCheckGroup1);
    for (int k = 0; k < aantalkentallen; ++k) {
        // Box k belongs to entry k of kentalkeuzes(); FormCreate and OKBtnClick both rely on this
        // match.
        kentalvakjes[static_cast<std::size_t>(k)] = new QCheckBox(LMDCheckGroup1);
        vakjes->addWidget(kentalvakjes[static_cast<std::size_t>(k)]);
    }
    s->addWidget(LMDCheckGroup1, 3, 1);
    OKBtn = new QPushButton(TabSheet3);
    s->addWidget(OKBtn, 4, 1, Qt::AlignRight);

    // Dancing samples.
    TabSheet1 = new QWidget;
    auto* d = new QVBoxLayout(TabSheet1);
    Label7 = new QLabel(TabSheet1);
    ListBox1 = new QListWidget(TabSheet1);
    Label8 = new QLabel(TabSheet1);
    Label8->setWordWrap(true);
    BitBtn1 = new QPushButton(TabSheet1);
    d->addWidget(Label7);
    d->addWidget(ListBox1);
    d->addWidget(Label8);
    d->addWidget(BitBtn1, 0, Qt::AlignRight);

    // Dancing scatter plots.
    TabSheet2 = new QWidget;
    auto* p = new QGridLayout(TabSheet2);
    Label9 = new QLabel(TabSheet2);
    ListBox2 = new QListWidget(TabSheet2);
    Label10 = new QLabel(TabSheet2);
    Label10->setWordWrap(true);
    p->addWidget(Label9, 0, 0);
    p->addWidget(ListBox2, 1, 0, 6, 1);
    p->addWidget(Label10, 7, 0);
    Label12 = new QLabel(TabSheet2);
    IncludeBtn = pijlknop(QStringLiteral(">"), TabSheet2);
    Label11 = new QLabel(TabSheet2);
    Label13 = new QLabel(TabSheet2);
    Label14 = new QLabel(TabSheet2);
    SpeedButton2 = pijlknop(QStringLiteral(">"), TabSheet2);
    Label15 = new QLabel(TabSheet2);
    Label16 = new QLabel(TabSheet2);
    p->addWidget(Label12, 1, 2);
    p->addWidget(IncludeBtn, 2, 1);
    p->addWidget(Label11, 2, 2);
    p->addWidget(Label13, 3, 2);
    p->addWidget(Label14, 4, 2);
    p->addWidget(SpeedButton2, 5, 1);
    p->addWidget(Label15, 5, 2);
    p->addWidget(Label16, 6, 2);
    BitBtn2 = new QPushButton(TabSheet2);
    p->addWidget(BitBtn2, 7, 2, Qt::AlignRight);
    p->setColumnStretch(0, 1);
    p->setColumnStretch(2, 1);

    knoppenbalk = new QWidget(this);
    auto* balk = new QHBoxLayout(knoppenbalk);
    balk->setContentsMargins(0, 0, 0, 0);
    editorbutton = new QToolButton(knoppenbalk);
    editorbutton->setText(QStringLiteral("Task"));
    inforbutton = new QToolButton(knoppenbalk);
    inforbutton->setText(QStringLiteral("Info"));
    infobutton = new QToolButton(knoppenbalk);
    infobutton->setText(QStringLiteral("?"));
    BitBtn6 = new QToolButton(knoppenbalk);
    BitBtn6->setText(QStringLiteral("Close"));
    balk->addWidget(editorbutton);
    balk->addStretch();
    balk->addWidget(inforbutton);
    balk->addWidget(infobutton);
    balk->addWidget(BitBtn6);
    hoofd->addWidget(knoppenbalk);

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(IncAllBtn, &QToolButton::clicked, this, [this] { IncAllBtnClick(); });
    connect(ExcludeBtn, &QToolButton::clicked, this, [this] { ExcludeBtnClick(); });
    connect(ExAllBtn, &QToolButton::clicked, this, [this] { ExAllBtnClick(); });
    connect(SrcList, &QListWidget::itemDoubleClicked, this, [this] { SpeedButton1Click(); });
    connect(dstList, &QListWidget::itemDoubleClicked, this, [this] { ExcludeBtnClick(); });
    // The selection signal also covers the arrow keys and deselecting, which a click signal would
    // miss. The handlers are virtual, so once the window is built the lambdas reach the versions
    // of the derived class.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(IncludeBtn, &QToolButton::clicked, this, [this] { IncludeBtnClick(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) { ListBox2DblClick(i); });
    connect(ListBox2, &QListWidget::itemSelectionChanged, this, [this] { ListBox2Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(BitBtn6, &QToolButton::clicked, this, [this] { BitBtn6Click(); });
    // Has to come last, because it writes texts and states into the widgets made above.
    FormCreate();
}

// A run still going at this point would leave the wait cursor on for the whole application.
tsteekproevenbasis::~tsteekproevenbasis()
{
    stoprun();
}

void tsteekproevenbasis::FormCreate()
{
    setWindowTitle(QStringLiteral("Draw many samples"));
    Label5->setText(QStringLiteral("Variables"));
    Label9->setText(QStringLiteral("Variables"));
    Label12->setText(QStringLiteral("Horizontal variable"));
    Label14->setText(QStringLiteral("Vertical variable"));
    Label7->setText(QStringLiteral("Choose a variable"));
    LMDCheckGroup1->setTitle(QStringLiteral("Output"));
    Label2->setText(QStringLiteral("Sample size"));
    Label4->setText(QStringLiteral("Number of samples"));
    Label6->setText(QStringLiteral("Sample variable"));
    for (QPushButton* k : {OKBtn, BitBtn1, BitBtn2})
        k->setText(QStringLiteral("OK"));
    BitBtn6->setToolTip(QStringLiteral("Close"));
    infobutton->setToolTip(QStringLiteral("Help"));
    for (int k = 0; k < aantalkentallen; ++k) {
        QCheckBox* v = kentalvakjes[static_cast<std::size_t>(k)];
        v->setText(kentaltekst(k));
        // The boxes start from the shared choices that OKBtnClick writes back, so the ticks of one
        // run return in the next window.
        v->setChecked(kentalkeuzes()[static_cast<std::size_t>(k)]);
    }
}

// The stored reference is looked up in the current variables at each call, and so are the two
// below. The result can be null even after a choice was made, so it needs testing each time.
tvariabele* tsteekproevenbasis::dansvar() const
{
    return huidigesetup ? dansvariabele.in(huidigesetup->variabelen()) : nullptr;
}
tvariabele* tsteekproevenbasis::horizontaal() const
{
    return huidigesetup ? horizontalevariabele.in(huidigesetup->variabelen()) : nullptr;
}
tvariabele* tsteekproevenbasis::verticaal() const
{
    return huidigesetup ? verticalevariabele.in(huidigesetup->variabelen()) : nullptr;
}

void tsteekproevenbasis::prepareform()
{
    koppeleditorknoppen(editorbutton);
    preparemetset();
}

// Puts the window back to its starting state for the current data set; earlier choices are
// dropped. Also works without a data set: the lists are then empty and the population is 0.
void tsteekproevenbasis::preparemetset()
{
    tsetup* set = huidigesetup.get();
    const std::int32_t N = set ? set->personen().Count() : 0;
    Label1->setText(QStringLiteral("Size population  ") + QString::number(N));
    // The choices are cleared before toonlabels, which then shows both as unknown and disables the
    // OK button of the scatter plot page.
    dansvariabele.wis();
    horizontalevariabele.wis();
    verticalevariabele.wis();
    toonlabels();
    // The range goes before the value, because a spin box cuts a value down to its range: with the
    // default maximum of 99, a value of 250 would end as 99. With N = 0 the range is 1 to 1, not
    // an inverted one.
    LMDSpinEdit1->setRange(1, std::max<std::int32_t>(N, 1));
    LMDSpinEdit1->setValue(standaardsteekproefgrootte(N));
    tnaamlijst namen;
    if (set)
        set->vulvariabelen(namen, true, numeriekesoorten, minimumgeldig);
    dstList->clear();
    vullijst(SrcList, namen);
    // The dancing page offers only what the dancing-samples window can take: variables of the
    // data set it will show.
    vullijst(ListBox1, dansvensterziethuidigeset() ? namen : tnaamlijst());
    vullijst(ListBox2, namen);
    // A single candidate leaves nothing to choose, so it moves across at once and setbuttons below
    // can enable OK.
    if (SrcList->count() == 1)
        MoveAll(SrcList, dstList);
    BitBtn1->setEnabled(false);
    Label8->clear();
    Label10->clear();
    // An empty list says why when the data set has numbers, only too few of them.
    if (set && namen.Count() == 0) {
        tnaamlijst weinig;
        // Asks again with a minimum of 1. A numeric variable with 7 valid values is missing from
        // namen but appears in weinig, and then the labels give the reason. If this list is empty
        // too, the labels stay blank.
        set->vulvariabelen(weinig, true, numeriekesoorten, 1);
        if (weinig.Count() > 0) {
            const QString reden = QStringLiteral("No variable has at least %1 valid values.").arg(minimumgeldig);
            for (QLabel* l : {Label8, Label10}) {
                l->setText(reden);
                // Needed because a derived class may have hidden these labels.
                l->show();
            }
        }
    }
    setbuttons();
}

void tsteekproevenbasis::setbuttons()
{
    SpeedButton1->setEnabled(SrcList->count() > 0);
    IncAllBtn->setEnabled(SrcList->count() > 0);
    ExcludeBtn->setEnabled(dstList->count() > 0);
    ExAllBtn->setEnabled(dstList->count() > 0);
    OKBtn->setEnabled(dstList->count() > 0);
}

void tsteekproevenbasis::toonlabels()
{
    // Shows one choice. A reference that no longer leads to a variable is cleared as well, so the
    // stored choice and the label agree.
    const auto toon = [](tvariabele* v, QLabel* naam, QLabel* omschrijving, tverwijzing<tvariabele>& slot) {
        if (v) {
            naam->setText(v->naam);
            omschrijving->setText(v->geefomschrijving());
            omschrijving->setVisible(true);
        } else {
            slot.wis();
            naam->setText(QStringLiteral("<unknown>"));
            omschrijving->clear();
            omschrijving->setVisible(false);
        }
    };
    toon(horizontaal(), Label11, Label13, horizontalevariabele);
    toon(verticaal(), Label15, Label16, verticalevariabele);
    BitBtn2->setEnabled(horizontaal() && verticaal());
}

void tsteekproevenbasis::SpeedButton1Click()
{
    // Read before the move, which takes the selected rows away. With rows 2 and 3 of 0 to 4 moved,
    // index 2 then selects the former row 4, so repeated clicks work down the list.
    const int index = GetFirstSelection(SrcList);
    MoveSelected(SrcList, dstList);
    SetItem(SrcList, index);
    setbuttons();
}

void tsteekproevenbasis::IncAllBtnClick()
{
    MoveAll(SrcList, dstList);
    SetItem(SrcList, 0);
    setbuttons();
}

void tsteekproevenbasis::ExcludeBtnClick()
{
    const int index = GetFirstSelection(dstList);
    MoveSelected(dstList, SrcList);
    SetItem(dstList, index);
    setbuttons();
}

void tsteekproevenbasis::ExAllBtnClick()
{
    MoveAll(dstList, SrcList);
    SetItem(dstList, 0);
    setbuttons();
}

void tsteekproevenbasis::ListBox1Click()
{
    // The current item can stay current after it is deselected, so both are tested. Without a
    // selection v is null, which disables OK and drops the earlier choice.
    tvariabele* v = ListBox1->currentItem() && ListBox1->currentItem()->isSelected()
                        ? variabelevan(ListBox1->currentItem())
                        : nullptr;
    BitBtn1->setEnabled(v != nullptr);
    dansvariabele = v;
}

void tsteekproevenbasis::IncludeBtnClick()
{
    // Without a current item the choice stays as it is and only the labels are refreshed.
    if (QListWidgetItem* i = ListBox2->currentItem())
        horizontalevariabele = variabelevan(i);
    toonlabels();
}

void tsteekproevenbasis::SpeedButton2Click()
{
    if (QListWidgetItem* i = ListBox2->currentItem())
        verticalevariabele = variabelevan(i);
    toonlabels();
}

// Fills the first free place: one double click sets the horizontal variable, the next the vertical
// one, and a third only beeps. Repeating the horizontal variable for the vertical place is ignored
// without a beep.
void tsteekproevenbasis::ListBox2DblClick(QListWidgetItem* item)
{
    tvariabele* v = variabelevan(item);
    if (!v)
        return;
    if (!horizontaal()) {
        horizontalevariabele = v;
    } else if (!verticaal()) {
        if (v != horizontaal())
            verticalevariabele = v;
    } else {
        beep()();
        return;
    }
    toonlabels();
}

bool tsteekproevenbasis::opstatistiekpagina() const
{
    return PageControl1->currentWidget() == TabSheet3;
}

void tsteekproevenbasis::inforbuttonClick()
{
    // The earlier balloon is closed first, so repeated clicks do not stack them.
    if (ballon)
        ballon->close();
    ballon = new tballonhint(this);
    ballon->toon(opstatistiekpagina() ? infostatistiek : infodansen, QPoint(300, 200));
}

void tsteekproevenbasis::infobuttonClick()
{
    toonhulp(helpcontextsteekproeven);
}

void tsteekproevenbasis::BitBtn6Click()
{
    done(mrNone);
}

// Only prepares and starts the run; the drawing happens in stapslice after this method has
// returned. The test on bezig() prevents a second run from replacing the first and setting the
// wait cursor twice.
void tsteekproevenbasis::OKBtnClick()
{
    if (bezig() || !huidigesetup || dstList->count() == 0)
        return;
    tkentalkeuzes& keuzes = kentalkeuzes();
    // The ticks are stored before the run is made, because the run receives this same set of
    // choices.
    for (int k = 0; k < aantalkentallen; ++k)
        keuzes[static_cast<std::size_t>(k)] = kentalvakjes[static_cast<std::size_t>(k)]->isChecked();
    std::vector<const tvariabele*> vars;
    for (int i = 0; i < dstList->count(); ++i) {
        // An item whose variable is no longer in the data set is left out of the run.
        if (const tvariabele* v = variabelevan(dstList->item(i)))
            vars.push_back(v);
    }
    run_ =
        std::make_unique<tveelsteekproeven>(*huidigesetup, vars, keuzes, LMDSpinEdit1->value(), LMDSpinEdit2->value());
    // The controls go off before the first slice, so the lists and sizes cannot be changed from
    // this window during the run.
    zetbediening(false);
    // Qt stacks override cursors, so this call needs exactly one restore, which stoprun makes.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    runtimer_.start();
}

void tsteekproevenbasis::stapslice()
{
    if (!run_)
        return;
    QElapsedTimer klok;
    klok.start();
    bool klaar = false;
    // At least one step is done per slice, and the clock is read only between steps. If a step
    // takes 4 ms, the readings are 4, 8, 12 and 16, so the slice ends after the fourth step, just
    // past its 15 ms.
    do
        klaar = run_->stap(16);
    while (!klaar && klok.elapsed() < slicemilliseconden);
    if (!klaar)
        return;
    // The result is taken out first, because stoprun destroys the run. Showing it comes last, when
    // the cursor and the controls are back to normal.
    std::unique_ptr<tsetup> resultaat = run_->neemresultaat();
    stoprun();
    toonindatavenster(std::move(resultaat), true);
}

// Ends a run in whatever state it is and may be called at any time. Without a run it only stops
// the timer, so closing can pass here more than once and still restore the cursor a single time
// per run.
void tsteekproevenbasis::stoprun()
{
    runtimer_.stop();
    if (!run_)
        return;
    run_.reset();
    QApplication::restoreOverrideCursor();
    zetbediening(true);
    // Also after a run that was broken off, all cases are selected again and the statistics
    // cleared.
    selecteeralles(huidigesetup.get());
}

// The Close button is left out on purpose of this list: it stays usable during a run and ends it
// through done().
void tsteekproevenbasis::zetbediening(bool aan)
{
    PageControl1->setEnabled(aan);
    for (QToolButton* k : {inforbutton, infobutton, editorbutton})
        k->setEnabled(aan);
    // Comes last, so a derived class can still correct the state the notebook was given above.
    zetextraknoppen(aan);
}

// Ownership of the data set passes on with the call. The flag only decides the text: run results
// get a heading, a plain file an empty one.
void tsteekproevenbasis::toonindatavenster(std::unique_ptr<tsetup> set, bool resultaat)
{
    toonindatavensterals(this, std::move(set),
                         resultaat ? QStringLiteral("These are descriptives of the samples") : QString());
}

void tsteekproevenbasis::done(int result)
{
    // Stops the run before the dialog ends, so no slice can fire on a closed window and the cursor
    // is restored.
    stoprun();
    if (ballon)
        ballon->close();
    TshoweditForm::done(result);
}

void tsteekproevenbasis::closeEvent(QCloseEvent* e)
{
    // Closing through the window frame arrives here, so the run is stopped before the base class
    // handles the event.
    stoprun();
    TshoweditForm::closeEvent(e);
}

void tsteekproevenbasis::keyPressEvent(QKeyEvent* e)
{
    // Escape during a run ends the run, not the window.
    if (e->key() == Qt::Key_Escape && bezig()) {
        stoprun();
        return;
    }
    TshoweditForm::keyPressEvent(e);
}

} // namespace pm
