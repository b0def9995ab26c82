/*
 * Moves items between two lists in a modal dialog, with the list widgets themselves as the only
 * store. Buttons and double clicks end in the same four click handlers, which check vergrendeld
 * and then call MoveSelected or MoveAll. Both of these finish in SetItem, which restores a
 * highlight in the list the items left and refreshes the buttons. The caller fills the lists
 * directly, so the button states are also computed when the dialog is shown.
 */
#include "datawindow/kiezers/gui/selmultiform.h"

#include <QGridLayout>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/help.h"

namespace pm {

QPointer<Tselmultiform> selmultiform;

// The QPointer does not own the dialog: the owner deletes it as its child, after which
// selmultiform reads as null.
void maakselmultiform(QWidget* eigenaar)
{
    selmultiform = new Tselmultiform(eigenaar);
}

Tselmultiform::Tselmultiform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("selmultiform"));
    setWindowTitle(QStringLiteral("Choices Dialog"));
    auto* hoofd = new QVBoxLayout(this);
    auto* rooster = new QGridLayout;
    SrcLabel = new QLabel(QStringLiteral("Items"), this);
    DstLabel = new QLabel(QStringLiteral("Selection"), this);
    SrcList = new QListWidget(this);
    DstList = new QListWidget(this);
    SrcList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DstList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* midden = new QVBoxLayout;
    IncludeBtn = new QPushButton(QStringLiteral(">"), this);
    IncAllBtn = new QPushButton(QStringLiteral(">>"), this);
    ExcludeBtn = new QPushButton(QStringLiteral("<"), this);
    ExAllBtn = new QPushButton(QStringLiteral("<<"), this);
    midden->addStretch();
    for (QPushButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}) {
        b->setFixedWidth(36);
        midden->addWidget(b);
    }
    midden->addStretch();
    rooster->addWidget(SrcLabel, 0, 0);
    rooster->addWidget(DstLabel, 0, 2);
    rooster->addWidget(SrcList, 1, 0);
    rooster->addLayout(midden, 1, 1);
    rooster->addWidget(DstList, 1, 2);
    hoofd->addLayout(rooster, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn3 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn2 = new QPushButton(QStringLiteral("Help"), this);
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn2})
        knoppen->addWidget(b);
    hoofd->addLayout(knoppen);
    resize(420, 300);
    connect(IncludeBtn, &QPushButton::clicked, this, [this] { IncludeBtnClick(); });
    connect(ExcludeBtn, &QPushButton::clicked, this, [this] { ExcludeBtnClick(); });
    connect(IncAllBtn, &QPushButton::clicked, this, [this] { IncAllBtnClick(); });
    connect(ExAllBtn, &QPushButton::clicked, this, [this] { ExcAllBtnClick(); });
    connect(SrcList, &QListWidget::itemDoubleClicked, this, [this] { IncludeBtnClick(); });
    connect(DstList, &QListWidget::itemDoubleClicked, this, [this] { ExcludeBtnClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { toonhulp(helpcontext); });
}

void Tselmultiform::showEvent(QShowEvent* e)
{
    // Done before the base class handles the event, so the buttons match the lists the caller has
    // just filled.
    SetButtons();
    QDialog::showEvent(e);
}

// Concerns the buttons alone: a double click in a list still moves items while they are hidden,
// unless vergrendeld is set.
void Tselmultiform::toonknoppen(bool zichtbaar)
{
    for (QPushButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn})
        b->setVisible(zichtbaar);
}

// Moves the highlighted rows and highlights the row that took the first one's place. With A, B, C,
// D and B and D highlighted, eerste is 1; D and then B are appended to naar, van keeps A, C, and
// row 1, now C, gets the highlight. Without any highlight nothing moves and row 0 is highlighted.
void Tselmultiform::MoveSelected(QListWidget* van, QListWidget* naar)
{
    int eerste = -1;
    for (int i = 0; i < van->count(); ++i)
        if (van->item(i)->isSelected()) {
            eerste = i;
            break;
        }
    // From the last to the first: several items moved at once arrive in reverse order.
    for (int i = van->count() - 1; i >= 0; --i)
        if (van->item(i)->isSelected()) {
            // takeItem gives up the list's ownership and addItem passes it to naar, so the item is
            // neither copied nor lost. Counting down keeps the numbers of the rows still to be
            // visited valid after each removal.
            QListWidgetItem* item = van->takeItem(i);
            item->setSelected(false);
            naar->addItem(item);
        }
    SetItem(van, eerste < 0 ? 0 : eerste);
}

// Taking row 0 each time keeps the order, so A, B, C arrive as A, B, C. The source is empty
// afterwards, and SetItem then only sets the focus and the buttons.
void Tselmultiform::MoveAll(QListWidget* van, QListWidget* naar)
{
    while (van->count() > 0) {
        QListWidgetItem* item = van->takeItem(0);
        item->setSelected(false);
        naar->addItem(item);
    }
    SetItem(van, 0);
}

void Tselmultiform::SetItem(QListWidget* lijst, int index)
{
    lijst->clearSelection();
    if (lijst->count() > 0) {
        // Removing the last rows can leave index beyond the end: after the last of four rows has
        // moved, index 3 becomes row 2. Callers pass 0 or more.
        const int i = std::min(index, lijst->count() - 1);
        lijst->setCurrentRow(i);
        lijst->item(i)->setSelected(true);
    }
    lijst->setFocus();
    SetButtons();
}

// The lock is tested here and not only on the button, because a double click in SrcList takes this
// route as well.
void Tselmultiform::IncludeBtnClick()
{
    if (!vergrendeld)
        MoveSelected(SrcList, DstList);
}
void Tselmultiform::ExcludeBtnClick()
{
    if (!vergrendeld)
        MoveSelected(DstList, SrcList);
}
void Tselmultiform::IncAllBtnClick()
{
    if (!vergrendeld)
        MoveAll(SrcList, DstList);
}
void Tselmultiform::ExcAllBtnClick()
{
    if (!vergrendeld)
        MoveAll(DstList, SrcList);
}

// Depends on whether a list has items, not on its highlight or on vergrendeld, so a locked dialog
// can still show enabled buttons.
void Tselmultiform::SetButtons()
{
    IncludeBtn->setEnabled(SrcList->count() > 0);
    IncAllBtn->setEnabled(SrcList->count() > 0);
    ExcludeBtn->setEnabled(DstList->count() > 0);
    ExAllBtn->setEnabled(DstList->count() > 0);
}

} // namespace pm
