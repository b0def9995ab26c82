/*
 * Lets the user build an ordered selection of variables by moving them between two lists. The
 * lists live in kiezer_, and the widgets are a rebuilt picture of it: an action reads the
 * highlighting into the model, changes the model there, shows both lists again and then refreshes
 * the buttons and descriptions. Skipping the first step would make the model act on an old
 * highlight. Because kiezer_ stays with the dialog, a list left in alphabetical mode also sorts
 * what the next caller fills in.
 */
#include "datawindow/kiezers/gui/veelvarform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <unordered_map>

#include "core/gui/naamlijstitems.h"
#include "core/gui/tweelijsten.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"
#include "datawindow/kiezers/gui/lijstkiezerweergave.h"

namespace pm {

QPointer<Tveelvarform> veelvarform;

void maakveelvarform(QWidget* eigenaar)
{
    veelvarform = new Tveelvarform(eigenaar);
}

namespace {

// Passed to maaktweelijsten, from which the description labels come back as Label1 and Label2. The
// minimum height keeps room for text while nothing is highlighted, and long descriptions wrap.
QLabel* omschrijvinglabel(QWidget* ouder)
{
    auto* l = new QLabel(ouder);
    l->setWordWrap(true);
    l->setMinimumHeight(32);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

} // namespace

Tveelvarform::Tveelvarform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("veelvarform"));
    resize(420, 340);
    auto* hoofd = new QVBoxLayout(this);
    const ttweelijsten lijsten = maaktweelijsten(this, {"SrcList", "DstList", "IncludeBtn"}, omschrijvinglabel);
    SrcLabel = lijsten.kopbron;
    DstLabel = lijsten.kopdoel;
    SrcList = lijsten.bron;
    DstList = lijsten.doel;
    IncludeBtn = lijsten.naar;
    IncAllBtn = lijsten.allesnaar;
    ExcludeBtn = lijsten.terug;
    ExAllBtn = lijsten.allesterug;
    Label1 = lijsten.onderbron;
    Label2 = lijsten.onderdoel;
    hoofd->addLayout(lijsten.raster, 1);

    auto* onder = new QHBoxLayout;
    button3 = new QPushButton(this);
    button3->setObjectName(QStringLiteral("button3"));
    Button4 = new QPushButton(this);
    Button4->setObjectName(QStringLiteral("Button4"));
    OKBtn = new QPushButton(this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(this);
    HelpBtn = new QPushButton(this);
    onder->addWidget(button3);
    onder->addWidget(Button4);
    onder->addStretch(1);
    onder->addWidget(OKBtn);
    onder->addWidget(CancelBtn);
    onder->addWidget(HelpBtn);
    hoofd->addLayout(onder);

    SrcLabel->setText(QStringLiteral("Variables"));
    DstLabel->setText(QStringLiteral("Selection"));
    button3->setText(QStringLiteral("Original order"));
    Button4->setText(QStringLiteral("Alphabetic"));
    OKBtn->setText(QStringLiteral("OK"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    HelpBtn->setText(QStringLiteral("Help"));

    connect(IncludeBtn, &QToolButton::clicked, this, [this] { IncludeBtnClick(); });
    connect(IncAllBtn, &QToolButton::clicked, this, [this] { IncAllBtnClick(); });
    connect(ExcludeBtn, &QToolButton::clicked, this, [this] { ExcludeBtnClick(); });
    connect(ExAllBtn, &QToolButton::clicked, this, [this] { ExcAllBtnClick(); });
    connect(SrcList, &QListWidget::itemDoubleClicked, this, [this] { IncludeBtnClick(); });
    connect(DstList, &QListWidget::itemDoubleClicked, this, [this] { ExcludeBtnClick(); });
    // Click and key: the selection change serves both.
    connect(SrcList, &QListWidget::itemSelectionChanged, this, [this] { setlabels(); });
    // toonlijst blocks the list's signals while it rebuilds, so this connection serves the user's
    // own highlighting; after a rebuild SetButtons calls setlabels itself.
    connect(DstList, &QListWidget::itemSelectionChanged, this, [this] { setlabels(); });
    connect(button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

// Answers from the model's flag, not from the rows' actual order. Any widget other than SrcList
// counts as list 1.
bool Tveelvarform::gesorteerd(const QListWidget* lijst) const
{
    return kiezer_.lijst(nummer(lijst)).alfabetisch;
}

// Must run before the model changes: row numbers mean the same in widget and model only as long as
// both hold the same items in the same order.
void Tveelvarform::leeshighlight()
{
    leesselectie(*SrcList, kiezer_, tlijstkiezer::bron);
    leesselectie(*DstList, kiezer_, 1);
}

// Shows both lists, since a move changes the two together and a change of order touches each of
// them.
void Tveelvarform::toonlijsten()
{
    toonlijst(kiezer_.lijst(tlijstkiezer::bron), *SrcList);
    toonlijst(kiezer_.lijst(1), *DstList);
}

// Replaces the contents but not the sorted state, because leeg only removes items. With sorting
// still on, voegtoe puts each name in its alphabetical place; otherwise the order of lijst is
// kept. namen and objecten are read by the same index and must run parallel.
void Tveelvarform::vulbron(const tnaamlijst& lijst)
{
    kiezer_.leeg(tlijstkiezer::bron);
    for (int i = 0; i < lijst.Count(); ++i)
        kiezer_.voegtoe(tlijstkiezer::bron, lijst.namen[i], lijst.objecten[static_cast<std::size_t>(i)]);
    toonlijst(kiezer_.lijst(tlijstkiezer::bron), *SrcList);
}

void Tveelvarform::vulselectie(const tnaamlijst& lijst)
{
    kiezer_.leeg(1);
    for (int i = 0; i < lijst.Count(); ++i)
        kiezer_.voegtoe(1, lijst.namen[i], lijst.objecten[static_cast<std::size_t>(i)]);
    toonlijst(kiezer_.lijst(1), *DstList);
}

// Empties model and widget together, so their row numbers keep matching; the list's sorted state
// stays.
void Tveelvarform::leegselectie()
{
    kiezer_.leeg(1);
    DstList->clear();
}

// Reads the displayed rows from top to bottom, so the result has the order the user sees. The
// pointers still belong to the data set.
std::vector<tvariabele*> Tveelvarform::selectie() const
{
    std::vector<tvariabele*> v;
    for (int i = 0; i < DstList->count(); ++i)
        v.push_back(itemobject(DstList->item(i)));
    return v;
}

void Tveelvarform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The caller may fill the lists and set minimumaantal in any order before showing, and neither
    // updates the buttons; this does, once per show by the program.
    if (!e->spontaneous())
        SetButtons();
}

int Tveelvarform::GetFirstSelection(const QListWidget* lijst) const
{
    return eersteselectie(*lijst);
}

// Only the two directions between source and target move anything; with the same list given twice,
// the lists are merely shown again.
void Tveelvarform::MoveSelected(QListWidget* van, QListWidget* naar)
{
    leeshighlight();
    if (nummer(van) == tlijstkiezer::bron && nummer(naar) == 1)
        kiezer_.neemop(1);
    else if (nummer(van) == 1 && nummer(naar) == tlijstkiezer::bron)
        kiezer_.laatvallen(1);
    toonlijsten();
}

void Tveelvarform::SetItem(QListWidget* lijst, int index)
{
    selecteerrij(*lijst, index);
    SetButtons();
}

void Tveelvarform::IncludeBtnClick()
{
    MoveSelected(SrcList, DstList);
    // The model has already highlighted the row that took the moved one's place, so keeping the
    // focus here lets the user go on from there by keyboard. An emptied list does not take the
    // focus.
    if (SrcList->count() > 0)
        SrcList->setFocus();
    SetButtons();
}

void Tveelvarform::ExcludeBtnClick()
{
    MoveSelected(DstList, SrcList);
    if (DstList->count() > 0)
        DstList->setFocus();
    SetButtons();
}

void Tveelvarform::IncAllBtnClick()
{
    // Every item moves whatever its highlight, but the target's own highlighted rows are read so
    // that they survive the rebuild.
    leeshighlight();
    kiezer_.allesnaar(1);
    toonlijsten();
    SetButtons();
}

void Tveelvarform::ExcAllBtnClick()
{
    leeshighlight();
    kiezer_.allesterug(1);
    toonlijsten();
    SetButtons();
}

void Tveelvarform::SetButtons()
{
    IncludeBtn->setEnabled(SrcList->count() > 0);
    IncAllBtn->setEnabled(SrcList->count() > 0);
    ExcludeBtn->setEnabled(DstList->count() > 0);
    ExAllBtn->setEnabled(DstList->count() > 0);
    // With minimumaantal 1 an empty selection disables OK; with 2, a single variable does too, and
    // 0 allows an empty selection.
    OKBtn->setEnabled(DstList->count() >= minimumaantal);
    setlabels();
}

void Tveelvarform::setlabels()
{
    const auto omschrijving = [this](const QListWidget* lijst) {
        // A negative index means that nothing is highlighted. That case and an item without a
        // variable both give an empty text, which clears the old description.
        const int i = GetFirstSelection(lijst);
        const tvariabele* v = i < 0 ? nullptr : itemobject(lijst->item(i));
        return v ? v->geefomschrijving() : QString();
    };
    Label1->setText(omschrijving(SrcList));
    Label2->setText(omschrijving(DstList));
}

// Switches sorting on or off. Switching it off leaves the rows where the sort put them; only the
// other order button brings back the data set's order.
void Tveelvarform::Button4Click()
{
    leeshighlight();
    kiezer_.wisselalfabetisch();
    toonlijsten();
    SetButtons();
}

void Tveelvarform::originelevolgorde()
{
    // A variable's key is its place in the current data set's list.
    std::unordered_map<const tvariabele*, std::int32_t> plek;
    // Without a data set plek stays empty and every variable gets the same key, −1.
    if (huidigesetup) {
        std::int32_t i = 0;
        for (const tvariabele& v : huidigesetup->variabelen())
            plek[&v] = i++;
    }
    leeshighlight();
    // The third variable of the data set has key 2. One that is not in the set gets −1, lower than
    // any real place. The map is built afresh on each call, so no variable's address is kept after
    // it.
    kiezer_.originelevolgorde([&plek](const tvariabele* v) {
        const auto p = plek.find(v);
        return p == plek.end() ? -1 : p->second;
    });
    toonlijsten();
}

void Tveelvarform::Button3Click()
{
    originelevolgorde();
    SetButtons();
}

void Tveelvarform::HelpBtnClick()
{
    toonhulp(helpcontext);
}

} // namespace pm
