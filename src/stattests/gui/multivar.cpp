#include "stattests/gui/multivar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"

namespace pm {

namespace {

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

int eersteselectie(const QListWidget* lijst)
{
    for (int i = 0; i < lijst->count(); ++i)
        if (lijst->item(i)->isSelected()) return i;
    return -1;
}

tvariabele* geselecteerd(const QListWidget* lijst)
{
    const int i = eersteselectie(lijst);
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

    auto* lijsten = new QGridLayout;
    Label4 = new QLabel(this);
    Label7 = new QLabel(this);
    SrcList = new QListWidget(this);
    SrcList->setObjectName(QStringLiteral("SrcList"));
    dstList = new QListWidget(this);
    dstList->setObjectName(QStringLiteral("dstList"));
    for (QListWidget* l : {SrcList, dstList}) l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* knoppen = new QVBoxLayout;
    auto maakknop = [this, knoppen](const char* naam, const char* tekst) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(naam));
        b->setText(QString::fromLatin1(tekst));
        b->setMinimumWidth(32);
        knoppen->addWidget(b);
        return b;
    };
    knoppen->addStretch(1);
    SpeedButton1 = maakknop("SpeedButton1", ">");
    IncAllBtn = maakknop("IncAllBtn", ">>");
    ExcludeBtn = maakknop("ExcludeBtn", "<");
    ExAllBtn = maakknop("ExAllBtn", "<<");
    knoppen->addStretch(1);
    Label8 = witlabel(this);
    Label2 = witlabel(this);
    lijsten->addWidget(Label4, 0, 0);
    lijsten->addWidget(Label7, 0, 2);
    lijsten->addWidget(SrcList, 1, 0);
    lijsten->addLayout(knoppen, 1, 1);
    lijsten->addWidget(dstList, 1, 2);
    lijsten->addWidget(Label8, 2, 0);
    lijsten->addWidget(Label2, 2, 2);
    hoofd->addLayout(lijsten, 1);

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

tvariabele* TmultivarForm::gekozen() const
{
    return huidigesetup ? gekozenvariabele.in(huidigesetup->variabelen()) : nullptr;
}

std::vector<tvariabele*> TmultivarForm::selectie() const
{
    std::vector<tvariabele*> v;
    for (int i = 0; i < dstList->count(); ++i) v.push_back(itemobject(dstList->item(i)));
    return v;
}

void TmultivarForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous()) SetButtons();
}

void TmultivarForm::SetButtons()
{
    SpeedButton1->setEnabled(SrcList->count() > 0);
    IncAllBtn->setEnabled(SrcList->count() > 0);
    ExcludeBtn->setEnabled(dstList->count() > 0);
    ExAllBtn->setEnabled(dstList->count() > 0);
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
    const int eerste = eersteselectie(van);
    for (int i = van->count() - 1; i >= 0; --i) {
        if (!van->item(i)->isSelected()) continue;
        QListWidgetItem* item = van->takeItem(i);
        item->setSelected(false);
        naar->addItem(item);
    }
    if (van->count() > 0) {
        const int plek = eerste < 0 ? 0 : std::min(eerste, van->count() - 1);
        van->clearSelection();
        van->setCurrentRow(plek);
        van->item(plek)->setSelected(true);
        van->setFocus();
    }
    SetButtons();
}

void TmultivarForm::verplaatsalles(QListWidget* van, QListWidget* naar)
{
    while (van->count() > 0) {
        QListWidgetItem* item = van->takeItem(0);
        item->setSelected(false);
        naar->addItem(item);
    }
    SetButtons();
}

void TmultivarForm::SpeedButton1Click() { verplaats(SrcList, dstList); }
void TmultivarForm::ExcludeBtnClick() { verplaats(dstList, SrcList); }
void TmultivarForm::IncAllBtnClick() { verplaatsalles(SrcList, dstList); }
void TmultivarForm::ExAllBtnClick() { verplaatsalles(dstList, SrcList); }
void TmultivarForm::HelpBtnClick() { toonhulp(helpcontext); }

} // namespace pm
