/*
 * Rows travel between SrcList and dstList as the list items themselves, so the variable attached
 * to a row moves along with it. Each transfer and each change of the combo ends in SetButtons(),
 * which works out the enabled buttons from the row counts and the single variable and then
 * refreshes the descriptions through setlabels(). A mere change of selection refreshes only the
 * descriptions. The caller fills the widgets before the dialog appears, and the first show brings
 * the buttons into line with that content.
 */
#include "stattests/gui/multivar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/gui/naamlijstitems.h"
#include "core/gui/tweelijsten.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"

namespace pm {

namespace {

// The white palette colour shows only because autoFillBackground is on; a child widget otherwise
// leaves its background to its parent.
QLabel* witlabel(QWidget* ouder)
{
    auto* l = new QLabel(ouder);
    l->setWordWrap(true);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    l->setMinimumHeight(36);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// Gives the variable behind the first selected row, or null when no row is selected.
tvariabele* geselecteerd(const QListWidget* lijst)
{
    const int i = eersteselectie(*lijst);
    return i < 0 ? nullptr : itemobject(lijst->item(i));
}

} // namespace

TmultivarForm::TmultivarForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("multivarForm"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(470, 380);
    auto* hoofd = new QVBoxLayout(this);

    auto* boven = new QGridLayout;
    Label6 = new QLabel(this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(180);
    Label3 = new QLabel(this);
    Label3->setWordWrap(true);
    boven->addWidget(Label6, 0, 0);
    boven->addWidget(ComboBox1, 1, 0);
    boven->addWidget(Label3, 1, 1);
    boven->setColumnStretch(1, 1);
    hoofd->addLayout(boven);

    // This call makes both lists, their labels and the transfer buttons, so the members are copied
    // out before the connections below use them.
    const ttweelijsten lijsten = maaktweelijsten(this, {"SrcList", "dstList", "SpeedButton1"}, witlabel);
    Label4 = lijsten.kopbron;
    Label7 = lijsten.kopdoel;
    SrcList = lijsten.bron;
    dstList = lijsten.doel;
    SpeedButton1 = lijsten.naar;
    IncAllBtn = lijsten.allesnaar;
    ExcludeBtn = lijsten.terug;
    ExAllBtn = lijsten.allesterug;
    Label8 = lijsten.onderbron;
    Label2 = lijsten.onderdoel;
    hoofd->addLayout(lijsten.raster, 1);

    auto* onder = new QHBoxLayout;
    onder->addStretch(1);
    OKBtn = new QPushButton(this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(this);
    HelpBtn = new QPushButton(this);
    onder->addWidget(OKBtn);
    onder->addWidget(CancelBtn);
    onder->addWidget(HelpBtn);
    hoofd->addLayout(onder);

    OKBtn->setText(QStringLiteral("OK"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    HelpBtn->setText(QStringLiteral("Help"));
    Label6->setText(QStringLiteral("Independent variable"));
    Label4->setText(QStringLiteral("Variables"));

    // Filling the combo from outside already fires this signal when its first item becomes
    // current, so ComboBox1Change() can run before the dialog is shown.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(IncAllBtn, &QToolButton::clicked, this, [this] { IncAllBtnClick(); });
    connect(ExcludeBtn, &QToolButton::clicked, this, [this] { ExcludeBtnClick(); });
    connect(ExAllBtn, &QToolButton::clicked, this, [this] { ExAllBtnClick(); });
    connect(SrcList, &QListWidget::itemDoubleClicked, this, [this] { SpeedButton1Click(); });
    connect(dstList, &QListWidget::itemDoubleClicked, this, [this] { ExcludeBtnClick(); });
    connect(SrcList, &QListWidget::itemSelectionChanged, this, [this] { setlabels(); });
    connect(dstList, &QListWidget::itemSelectionChanged, this, [this] { setlabels(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

// The stored reference is looked up again among the current data set's variables at each call, so
// the result should be fetched when needed and not kept.
tvariabele* TmultivarForm::gekozen() const
{
    return huidigesetup ? gekozenvariabele.in(huidigesetup->variabelen()) : nullptr;
}

// The order of the rows is the order of the result. The pointers are borrowed and are valid only
// while the data set keeps those variables.
std::vector<tvariabele*> TmultivarForm::selectie() const
{
    std::vector<tvariabele*> v;
    for (int i = 0; i < dstList->count(); ++i)
        v.push_back(itemobject(dstList->item(i)));
    return v;
}

void TmultivarForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window, and change nothing in the lists. Only a show made by the program needs the buttons
    // worked out.
    if (!e->spontaneous())
        SetButtons();
}

void TmultivarForm::SetButtons()
{
    SpeedButton1->setEnabled(SrcList->count() > 0);
    IncAllBtn->setEnabled(SrcList->count() > 0);
    ExcludeBtn->setEnabled(dstList->count() > 0);
    ExAllBtn->setEnabled(dstList->count() > 0);
    // With minimumaantal 1 and zondervariabele 0, one row in dstList is not enough while the combo
    // has no variable; with zondervariabele 1 that same row enables OK.
    OKBtn->setEnabled(dstList->count() >= minimumaantal && (gekozen() != nullptr || zondervariabele == 1));
    setlabels();
}

void TmultivarForm::setlabels()
{
    const tvariabele* a = geselecteerd(SrcList);
    const tvariabele* b = geselecteerd(dstList);
    const tvariabele* c = gekozen();
    Label8->setText(a ? a->geefomschrijving() : QString());
    Label2->setText(b ? b->geefomschrijving() : QString());
    Label3->setText(c ? c->geefomschrijving() : QString());
}

void TmultivarForm::ComboBox1Change()
{
    gekozenvariabele = comboobject(*ComboBox1, ComboBox1->currentIndex());
    SetButtons();
}

void TmultivarForm::verplaats(QListWidget* van, QListWidget* naar)
{
    const int eerste = eersteselectie(*van);
    // Going from the last row to the first keeps the indices of the rows still to be visited
    // unchanged by takeItem(). Several selected rows are therefore handed over last one first.
    for (int i = van->count() - 1; i >= 0; --i) {
        if (!van->item(i)->isSelected())
            continue;
        // takeItem() releases the item without deleting it, and addItem() gives it to the other
        // list; between the two calls nothing else owns it.
        QListWidgetItem* item = van->takeItem(i);
        item->setSelected(false);
        naar->addItem(item);
    }
    // The index dates from before the removal. With B selected in A, B, C it is 1, which is now C.
    // It equals the row count when the last row was the one moved.
    selecteerrij(*van, eerste);
    SetButtons();
}

void TmultivarForm::verplaatsalles(QListWidget* van, QListWidget* naar)
{
    // Taking row 0 each time hands the rows over in their own order.
    while (van->count() > 0) {
        QListWidgetItem* item = van->takeItem(0);
        item->setSelected(false);
        naar->addItem(item);
    }
    SetButtons();
}

void TmultivarForm::SpeedButton1Click()
{
    verplaats(SrcList, dstList);
}
void TmultivarForm::ExcludeBtnClick()
{
    verplaats(dstList, SrcList);
}
void TmultivarForm::IncAllBtnClick()
{
    verplaatsalles(SrcList, dstList);
}
void TmultivarForm::ExAllBtnClick()
{
    verplaatsalles(dstList, SrcList);
}
void TmultivarForm::HelpBtnClick()
{
    toonhulp(helpcontext);
}

} // namespace pm
