/*
 * Lets the user divide variables over a row list and a column list and puts out a contingency
 * table for each pair. The lists live in kiezer_; the three list widgets only display them and
 * lend their highlighting. Each button therefore reads the highlighting, changes kiezer_, shows
 * the lists again and updates the buttons. prepareer must fill the source list before exec. OK
 * runs all pairs through one table window that stays off the screen, and closes the dialog
 * afterwards.
 */
#include "descriptive/gui/tweebulkform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/weergaven.h"
#include "datawindow/kiezers/gui/lijstkiezerweergave.h"
#include "descriptive/gui/showkruisform.h"
#include "output/gui/printselform.h"

namespace pm {

namespace {

QToolButton* pijl(QWidget* ouder, const char* naam, const char* tekst)
{
    auto* b = new QToolButton(ouder);
    b->setObjectName(QString::fromLatin1(naam));
    b->setText(QString::fromLatin1(tekst));
    b->setFixedSize(30, 24);
    return b;
}

// Extended selection lets one press of an arrow button handle several variables.
QListWidget* lijst(QWidget* ouder, const char* naam)
{
    auto* l = new QListWidget(ouder);
    l->setObjectName(QString::fromLatin1(naam));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return l;
}

// Each button's id is its position in items, so checkedId() can be passed on as an index: the
// third choice gives 2. The button group comes back through knoppen and belongs to the box.
QGroupBox* radiogroep(QWidget* ouder, const QString& titel, const QStringList& items, QButtonGroup*& knoppen)
{
    auto* groep = new QGroupBox(titel, ouder);
    knoppen = new QButtonGroup(groep);
    auto* kolom = new QVBoxLayout(groep);
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], groep);
        knoppen->addButton(r, i);
        kolom->addWidget(r);
    }
    // Needs at least one item, as button(0) is null for an empty list. With one button ticked from
    // the start, checkedId() does not give -1.
    knoppen->button(0)->setChecked(true);
    return groep;
}

// The variable's summary first: the copy's classes follow its values.
std::unique_ptr<tindeling> kopie(tvariabele& v)
{
    if (huidigesetup)
        huidigesetup->bijwerkenvariabele(v);
    auto k = tindeling::createcopy(v.indeling());
    // The copy points back to its variable without owning it, so the variable must outlive the
    // copy.
    k->eigenaar = &v;
    return k;
}

// The hourglass for the run, whatever way it ends.
struct tzandloper {
    tzandloper() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    // Qt stacks override cursors, so this takes off just the one set by the constructor and leaves
    // an outer one in place.
    ~tzandloper() { QApplication::restoreOverrideCursor(); }
};

} // namespace

Ttweebulkform::Ttweebulkform(QWidget* parent) : QDialog(parent), kiezer_(tkiesregels{true, 2})
{
    setObjectName(QStringLiteral("tweebulkform"));
    resize(560, 480);
    auto* hoofd = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    SrcLabel = new QLabel(QStringLiteral("Variables"), this);
    SrcList = lijst(this, "SrcList");
    DstLabel = new QLabel(QStringLiteral("Row variable"), this);
    DstList = lijst(this, "DstList");
    Label2 = new QLabel(QStringLiteral("Column variable"), this);
    dstlist1 = lijst(this, "dstlist1");
    IncludeBtn = pijl(this, "IncludeBtn", ">");
    IncAllBtn = pijl(this, "IncAllBtn", ">>");
    ExcludeBtn = pijl(this, "ExcludeBtn", "<");
    ExAllBtn = pijl(this, "ExAllBtn", "<<");
    SpeedButton1 = pijl(this, "SpeedButton1", ">");
    SpeedButton2 = pijl(this, "SpeedButton2", ">>");
    SpeedButton3 = pijl(this, "SpeedButton3", "<");
    SpeedButton4 = pijl(this, "SpeedButton4", "<<");
    // The stretches above and below keep the arrows centred beside their list.
    auto knoppenkolom = [this](std::initializer_list<QToolButton*> knoppen) {
        auto* k = new QVBoxLayout;
        k->addStretch(1);
        for (QToolButton* b : knoppen)
            k->addWidget(b);
        k->addStretch(1);
        return k;
    };
    raster->addWidget(SrcLabel, 0, 0);
    raster->addWidget(SrcList, 1, 0, 3, 1);
    raster->addLayout(knoppenkolom({IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}), 1, 1);
    raster->addWidget(DstLabel, 0, 2);
    raster->addWidget(DstList, 1, 2);
    raster->addWidget(Label2, 2, 2);
    raster->addLayout(knoppenkolom({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}), 3, 1);
    raster->addWidget(dstlist1, 3, 2);
    hoofd->addLayout(raster, 1);
    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    Label1->setMinimumHeight(32);
    hoofd->addWidget(Label1);

    auto* opties = new QHBoxLayout;
    RadioGroup1 = radiogroep(this, QString(),
                             {QStringLiteral("Count"), QStringLiteral("Row percentages"),
                              QStringLiteral("Column percentages"), QStringLiteral("Total percentages")},
                             inhoudknoppen);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // Holds the division choice and the subtotals box together, so that prepareer shows or hides
    // both with one call.
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    RadioGroup2 = radiogroep(
        Panel2, QStringLiteral("Divide"),
        {QStringLiteral("Tables separately"), QStringLiteral("Rows divided"), QStringLiteral("Columns divided")},
        groepknoppen);
    CheckBox1 = new QCheckBox(QStringLiteral("Subtotals"), Panel2);
    auto* paneel = new QVBoxLayout(Panel2);
    paneel->setContentsMargins(0, 0, 0, 0);
    paneel->addWidget(RadioGroup2);
    paneel->addWidget(CheckBox1);
    LMDRadioGroup1 = maakuitvoergroep(this, QStringLiteral("LMDRadioGroup1"));
    opties->addWidget(RadioGroup1);
    opties->addWidget(Panel2);
    opties->addWidget(LMDRadioGroup1.groep);
    hoofd->addLayout(opties);

    auto* onder = new QHBoxLayout;
    Button3 = new QPushButton(QStringLiteral("Original order"), this);
    Button4 = new QPushButton(QStringLiteral("Alphabetic"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    onder->addWidget(Button3);
    onder->addWidget(Button4);
    onder->addStretch(1);
    onder->addWidget(OKBtn);
    onder->addWidget(CancelBtn);
    onder->addWidget(HelpBtn);
    hoofd->addLayout(onder);
    // Both target lists start empty, so there is nothing to take back yet.
    for (QToolButton* b : {ExcludeBtn, ExAllBtn, SpeedButton3, SpeedButton4})
        b->setEnabled(false);

    // The eight arrows share four methods; the lambda supplies the target list, rows for the first
    // four and columns for the rest.
    connect(IncludeBtn, &QToolButton::clicked, this, [this] { neemop(rijen); });
    connect(IncAllBtn, &QToolButton::clicked, this, [this] { allesnaar(rijen); });
    connect(ExcludeBtn, &QToolButton::clicked, this, [this] { laatvallen(rijen); });
    connect(ExAllBtn, &QToolButton::clicked, this, [this] { allesterug(rijen); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { neemop(kolommen); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { allesnaar(kolommen); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { laatvallen(kolommen); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { allesterug(kolommen); });
    auto label = [this] {
        const tvariabele* v = itemobject(SrcList->currentItem());
        Label1->setText(v ? v->geefomschrijving() : QString());
    };
    connect(SrcList, &QListWidget::itemSelectionChanged, this, label);
    connect(DstList, &QListWidget::itemSelectionChanged, this, label);
    connect(dstlist1, &QListWidget::itemClicked, this, [this] { SetButtons(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    // OKBtnClick closes the dialog itself, and only after a run, so a refused choice leaves it
    // open.
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhulp(190); });
}

Ttweebulkform::~Ttweebulkform() = default;

// Maps a list number of kiezer_ to its widget. Any number other than the source or the rows gives
// the column list.
QListWidget* Ttweebulkform::lijstwidget(int nr) const
{
    return nr == tlijstkiezer::bron ? SrcList : nr == rijen ? DstList : dstlist1;
}

// Clears all three lists before filling the source, so a second call starts without earlier
// choices. A split table offers the division panel, a plain one the choice between counts and
// percentages.
void Ttweebulkform::prepareer(bool gesplitst, const tnaamlijst& bron)
{
    uitvoersoort = 0;
    setWindowTitle(QStringLiteral("Contingency table bulk output"));
    // The cast gives the braced list a single element type, which the loop needs to compile.
    for (int nr : {static_cast<int>(tlijstkiezer::bron), rijen, kolommen})
        kiezer_.leeg(nr);
    // Names and objects are parallel lists: entry i of both belongs to the same variable.
    for (int i = 0; i < bron.Count(); ++i)
        kiezer_.voegtoe(tlijstkiezer::bron, bron.namen[i], bron.objecten[static_cast<std::size_t>(i)]);
    toonlijsten();
    Panel2->setVisible(gesplitst);
    RadioGroup1->setVisible(!gesplitst);
    // Preselects the destination in uitvoernaar, which OKBtnClick sets once a run goes ahead.
    LMDRadioGroup1.zetindex(uitvoernaar);
    SetButtons();
}

// Copies the highlighting of the widgets into kiezer_. It has to come before a change to the
// lists, since kiezer_ does not follow the widgets by itself.
void Ttweebulkform::leeshighlight()
{
    for (int nr : {static_cast<int>(tlijstkiezer::bron), rijen, kolommen})
        leesselectie(*lijstwidget(nr), kiezer_, nr);
}

// Shows the three lists as kiezer_ now has them and moves the keyboard focus to the list it names.
void Ttweebulkform::toonlijsten()
{
    for (int nr : {static_cast<int>(tlijstkiezer::bron), rijen, kolommen})
        toonlijst(kiezer_.lijst(nr), *lijstwidget(nr));
    lijstwidget(kiezer_.focuslijst())->setFocus();
}

// Works from the widgets, so it belongs after toonlijsten. OK needs at least one row and one
// column variable; with 3 rows and no columns it stays disabled.
void Ttweebulkform::SetButtons()
{
    const bool bron = SrcList->count() > 0, rij = DstList->count() > 0, kolom = dstlist1->count() > 0;
    IncludeBtn->setEnabled(bron);
    IncAllBtn->setEnabled(bron);
    ExcludeBtn->setEnabled(rij);
    ExAllBtn->setEnabled(rij);
    SpeedButton3->setEnabled(kolom);
    SpeedButton4->setEnabled(kolom);
    OKBtn->setEnabled(rij && kolom);
    LMDRadioGroup1.bestandstekst();
    const tvariabele* v = itemobject(SrcList->currentItem());
    Label1->setText(v ? v->geefomschrijving() : QString());
}

void Ttweebulkform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        SetButtons();
}

// Moves to the list doel, which is rijen or kolommen. The order of the four calls matters:
// highlighting in, change, lists out, buttons last.
void Ttweebulkform::neemop(int doel)
{
    leeshighlight();
    kiezer_.neemop(doel);
    toonlijsten();
    SetButtons();
}

void Ttweebulkform::laatvallen(int doel)
{
    leeshighlight();
    kiezer_.laatvallen(doel);
    toonlijsten();
    SetButtons();
}

void Ttweebulkform::allesnaar(int doel)
{
    leeshighlight();
    kiezer_.allesnaar(doel);
    toonlijsten();
    SetButtons();
}

void Ttweebulkform::allesterug(int doel)
{
    leeshighlight();
    kiezer_.allesterug(doel);
    toonlijsten();
    SetButtons();
}

// Passes the variables' places in the data set to kiezer_, which restores that order.
void Ttweebulkform::Button3Click()
{
    leeshighlight();
    kiezer_.originelevolgorde(plekindataset());
    toonlijsten();
    SetButtons();
}

void Ttweebulkform::Button4Click()
{
    leeshighlight();
    kiezer_.wisselalfabetisch();
    toonlijsten();
    SetButtons();
}

// Runs the pairs with the rows as outer loop: rows A, B and columns X, Y give A-X, A-Y, B-X, B-Y.
void Ttweebulkform::OKBtnClick()
{
    const int d = LMDRadioGroup1.index();
    const std::vector<tvariabele*> rijvariabelen = kiezer_.variabelen(rijen);
    const std::vector<tvariabele*> kolomvariabelen = kiezer_.variabelen(kolommen);
    // Returns without a message and leaves the dialog open; index -1 means that no destination is
    // chosen.
    if (d < 0 || rijvariabelen.empty() || kolomvariabelen.empty())
        return;
    // Comes before the hourglass and the stored destination, so a refusal here changes neither and
    // the user can choose again.
    if (!bulkbestemmingklaar(d, LMDRadioGroup1))
        return;
    uitvoernaar = d;
    {
        // The block makes the table window and the hourglass end before the file is closed and the
        // dialog finishes.
        tzandloper zandloper;
        Tshowkruisform view;
        // Lets the window work as a widget without appearing on the screen during the run.
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.zetradiogroup1(inhoudknoppen->checkedId());
        view.zetradiogroup2(groepknoppen->checkedId());
        view.CheckBox1->setChecked(CheckBox1->isChecked());
        // Made once and left in the global pointer, so it outlives this run and later users find
        // it there.
        if (!printselform)
            printselform = new Tprintselform;
        // Empties the lines of earlier output before the first table.
        printselform->Memo1.Lines.clear();
        // Aborting one pair's print job stops the run: the user asked for no more printing.
        bool verder = true;
        for (std::size_t i = 0; verder && i < rijvariabelen.size(); ++i) {
            // One row copy serves the whole inner loop; the column copy is new for each pair.
            view.kruis.rijindeling = kopie(*rijvariabelen[i]);
            for (std::size_t j = 0; verder && j < kolomvariabelen.size(); ++j) {
                view.kruis.kolomindeling = kopie(*kolomvariabelen[j]);
                // Needs both the row and the column classes in place, and the exports below come
                // after it.
                view.maakuitvoer();
                // Only the printer can stop the run, through its result. Destination 3 goes to
                // Word, the remaining ones to a file.
                if (d == 0)
                    verder = view.exportnaarprinter();
                else if (d == 3)
                    view.exportnaarword();
                else
                    view.exportkruistabelbestand(false);
                view.kruis.kolomindeling.reset();
            }
            view.kruis.rijindeling.reset();
        }
    }
    // Closed after the last pair and not per table, so the tables of one run go into the same
    // file.
    if (d == 1)
        sluitbulkbestand();
    // Also reached after an aborted print job, so mrOk means that the run took place, not that
    // every pair was put out.
    done(mrOk);
}

// Opens the dialog only for soort 0; any other value gives mrNone at once. The dialog is freed
// when its modal run returns.
int starttweebulk(toverdracht& o)
{
    if (o.soort != 0)
        return mrNone;
    auto dialoog = std::make_unique<Ttweebulkform>(o.venster);
    dialoog->prepareer(o.gesplitst, o.bronlijst);
    return dialoog->exec();
}

} // namespace pm
