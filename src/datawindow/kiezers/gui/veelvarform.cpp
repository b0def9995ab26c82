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
#include "datawindow/kiezers/volgorde.h"

namespace pm {

QPointer<Tveelvarform> veelvarform;

void maakveelvarform(QWidget* eigenaar)
{
    veelvarform = new Tveelvarform(eigenaar);
}

namespace {

QLabel* omschrijvinglabel(QWidget* ouder)
{
    auto* l = new QLabel(ouder);
    l->setWordWrap(true);
    l->setMinimumHeight(32);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

std::vector<QString> namenvan(const QListWidget* lijst)
{
    std::vector<QString> namen;
    for (int i = 0; i < lijst->count(); ++i) namen.push_back(lijst->item(i)->text());
    return namen;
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
    connect(DstList, &QListWidget::itemSelectionChanged, this, [this] { setlabels(); });
    connect(button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

bool Tveelvarform::gesorteerd(const QListWidget* lijst) const
{
    return lijst == SrcList ? srcgesorteerd_ : dstgesorteerd_;
}

void Tveelvarform::voegtoe(QListWidget* lijst, QListWidgetItem* item)
{
    item->setSelected(false);
    if (gesorteerd(lijst))
        lijst->insertItem(alfabetischeplek(namenvan(lijst), item->text()), item);
    else
        lijst->addItem(item);
}

void Tveelvarform::vulbron(const tnaamlijst& lijst)
{
    SrcList->clear();
    for (int i = 0; i < lijst.Count(); ++i)
        voegtoe(SrcList, maakitem(lijst.namen[i], lijst.objecten[static_cast<std::size_t>(i)]));
}

void Tveelvarform::vulselectie(const tnaamlijst& lijst)
{
    DstList->clear();
    for (int i = 0; i < lijst.Count(); ++i)
        voegtoe(DstList, maakitem(lijst.namen[i], lijst.objecten[static_cast<std::size_t>(i)]));
}

void Tveelvarform::leegselectie() { DstList->clear(); }

std::vector<tvariabele*> Tveelvarform::selectie() const
{
    std::vector<tvariabele*> v;
    for (int i = 0; i < DstList->count(); ++i) v.push_back(itemobject(DstList->item(i)));
    return v;
}

void Tveelvarform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous()) SetButtons();
}

int Tveelvarform::GetFirstSelection(const QListWidget* lijst) const { return eersteselectie(*lijst); }

void Tveelvarform::MoveSelected(QListWidget* van, QListWidget* naar)
{
    // From the last to the first: several items moved at once arrive in reverse order.
    for (int i = van->count() - 1; i >= 0; --i) {
        if (!van->item(i)->isSelected()) continue;
        voegtoe(naar, van->takeItem(i));
    }
}

void Tveelvarform::SetItem(QListWidget* lijst, int index)
{
    selecteerrij(*lijst, index);
    SetButtons();
}

void Tveelvarform::IncludeBtnClick()
{
    const int index = GetFirstSelection(SrcList);
    MoveSelected(SrcList, DstList);
    SetItem(SrcList, index);
}

void Tveelvarform::ExcludeBtnClick()
{
    const int index = GetFirstSelection(DstList);
    MoveSelected(DstList, SrcList);
    SetItem(DstList, index);
}

void Tveelvarform::IncAllBtnClick()
{
    while (SrcList->count() > 0) voegtoe(DstList, SrcList->takeItem(0));
    SetItem(SrcList, 0);
}

void Tveelvarform::ExcAllBtnClick()
{
    while (DstList->count() > 0) voegtoe(SrcList, DstList->takeItem(0));
    SetItem(DstList, 0);
}

void Tveelvarform::SetButtons()
{
    IncludeBtn->setEnabled(SrcList->count() > 0);
    IncAllBtn->setEnabled(SrcList->count() > 0);
    ExcludeBtn->setEnabled(DstList->count() > 0);
    ExAllBtn->setEnabled(DstList->count() > 0);
    OKBtn->setEnabled(DstList->count() >= minimumaantal);
    setlabels();
}

void Tveelvarform::setlabels()
{
    const auto omschrijving = [this](const QListWidget* lijst) {
        const int i = GetFirstSelection(lijst);
        const tvariabele* v = i < 0 ? nullptr : itemobject(lijst->item(i));
        return v ? v->geefomschrijving() : QString();
    };
    Label1->setText(omschrijving(SrcList));
    Label2->setText(omschrijving(DstList));
}

void Tveelvarform::sorteeralfabetisch(QListWidget* lijst)
{
    std::vector<QListWidgetItem*> items;
    while (lijst->count() > 0) items.push_back(lijst->takeItem(0));
    std::stable_sort(items.begin(), items.end(), [](const QListWidgetItem* a, const QListWidgetItem* b) {
        return QString::compare(a->text(), b->text(), Qt::CaseInsensitive) < 0;
    });
    for (QListWidgetItem* item : items) lijst->addItem(item);
}

void Tveelvarform::Button4Click()
{
    srcgesorteerd_ = !srcgesorteerd_;
    dstgesorteerd_ = !dstgesorteerd_;
    if (srcgesorteerd_) sorteeralfabetisch(SrcList);
    if (dstgesorteerd_) sorteeralfabetisch(DstList);
    SetButtons();
}

void Tveelvarform::originelevolgorde()
{
    // A variable's key is its place in the current data set's list.
    std::unordered_map<const tvariabele*, std::int32_t> plek;
    if (huidigesetup) {
        std::int32_t i = 0;
        for (const tvariabele& v : huidigesetup->variabelen()) plek[&v] = i++;
    }
    for (QListWidget* lijst : {SrcList, DstList}) {
        if (lijst->count() == 0) continue;
        std::vector<std::int32_t> sleutels;
        std::vector<QListWidgetItem*> items;
        while (lijst->count() > 0) {
            QListWidgetItem* item = lijst->takeItem(0);
            const auto p = plek.find(itemobject(item));
            sleutels.push_back(p == plek.end() ? -1 : p->second);
            items.push_back(item);
        }
        sleutelquicksort(sleutels, 0, static_cast<int>(sleutels.size()) - 1,
                         [&items](int a, int b) { std::swap(items[static_cast<std::size_t>(a)], items[static_cast<std::size_t>(b)]); });
        for (QListWidgetItem* item : items) lijst->addItem(item);
    }
}

void Tveelvarform::Button3Click()
{
    srcgesorteerd_ = false;
    dstgesorteerd_ = false;
    originelevolgorde();
    SetButtons();
}

void Tveelvarform::HelpBtnClick() { toonhulp(helpcontext); }

} // namespace pm
