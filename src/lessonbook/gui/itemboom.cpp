// The author tree's commands: new, delete, move, rename, copy and paste. While a book is shown the
// tree holds the hierarchy; a command that needs an item's branch builds its child lists from the
// nodes first and empties them again.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "core/taal.h"
#include "lessonbook/gui/boomweergave.h"
#include "lessonbook/gui/starterform.h"
#include "platform/richtext/gui/richeditoractions.h"

namespace pm::lessonbook {

namespace {

QTreeWidgetItem* vorigebroer(QTreeWidgetItem* node)
{
    QTreeWidgetItem* ouder = node->parent();
    QTreeWidget* boom = node->treeWidget();
    const int i = ouder ? ouder->indexOfChild(node) : boom->indexOfTopLevelItem(node);
    // Covers both a first sibling (0) and a node that was not found (-1).
    if (i <= 0)
        return nullptr;
    return ouder ? ouder->child(i - 1) : boom->topLevelItem(i - 1);
}

QTreeWidgetItem* volgendebroer(QTreeWidgetItem* node)
{
    QTreeWidgetItem* ouder = node->parent();
    QTreeWidget* boom = node->treeWidget();
    const int i = ouder ? ouder->indexOfChild(node) : boom->indexOfTopLevelItem(node);
    const int n = ouder ? ouder->childCount() : boom->topLevelItemCount();
    if (i < 0 || i + 1 >= n)
        return nullptr;
    return ouder ? ouder->child(i + 1) : boom->topLevelItem(i + 1);
}

// The previous (next) sibling of the node or of its nearest ancestor that has one.
QTreeWidgetItem* vorigeplek(QTreeWidgetItem* node)
{
    // Climbs until a level has a previous sibling. With A and B at the top and b1 the first child
    // of B, b1 has none itself, so the search moves to B and returns A.
    for (QTreeWidgetItem* n = node; n; n = n->parent())
        if (QTreeWidgetItem* b = vorigebroer(n))
            return b;
    return nullptr;
}

QTreeWidgetItem* volgendeplek(QTreeWidgetItem* node)
{
    for (QTreeWidgetItem* n = node; n; n = n->parent())
        if (QTreeWidgetItem* b = volgendebroer(n))
            return b;
    return nullptr;
}

// Takes the node out with its whole branch and without deleting it. The caller then owns it and
// must insert it again. A loose node no longer knows its tree, which is why the insert helpers get
// the tree as a parameter.
void neemuit(QTreeWidgetItem* node)
{
    if (QTreeWidgetItem* ouder = node->parent())
        ouder->takeChild(ouder->indexOfChild(node));
    else
        node->treeWidget()->takeTopLevelItem(node->treeWidget()->indexOfTopLevelItem(node));
}

// Inserts the loose node before the node doel, at doel's level.
void zetvoor(QTreeWidget& boom, QTreeWidgetItem* node, QTreeWidgetItem* doel)
{
    // The index of doel is looked up here, after the node has been taken out, so it is right even
    // when both had the same parent.
    if (QTreeWidgetItem* ouder = doel->parent())
        ouder->insertChild(ouder->indexOfChild(doel), node);
    else
        boom.insertTopLevelItem(boom.indexOfTopLevelItem(doel), node);
}

void zetachteraan(QTreeWidget& boom, QTreeWidgetItem* node, QTreeWidgetItem* ouder)
{
    if (ouder)
        ouder->addChild(node);
    else
        boom.addTopLevelItem(node);
}

} // namespace

void TstarterForm::bouwboomopdrachten()
{
    Edit1 = PopupMenu1->addAction(QStringLiteral("Edit"));
    Copy1 = PopupMenu1->addAction(QStringLiteral("Copy"));
    Paste1 = PopupMenu1->addAction(QStringLiteral("Paste"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Copy1->setObjectName(QStringLiteral("Copy1"));
    Paste1->setObjectName(QStringLiteral("Paste1"));
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
    connect(Edit1, &QAction::triggered, this, [this] { Edit1Click(); });
    connect(Copy1, &QAction::triggered, this, [this] { Copy1Click(); });
    connect(Paste1, &QAction::triggered, this, [this] { Paste1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { maakopdracht(0); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { maakopdracht(1); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(Button4, &QPushButton::clicked, TreeView1, &QTreeWidget::collapseAll);
    connect(Button5, &QPushButton::clicked, TreeView1, &QTreeWidget::expandAll);
}

void TstarterForm::maakopdracht(int soort)
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    QString kop = QStringLiteral("New Item");
    // A sub item needs a current node. Without one, soort falls back to 0, so the insert below
    // never uses a null node as the parent.
    if (soort == 1 && node)
        kop = QStringLiteral("New sub item of item") + node->text(0);
    else
        soort = 0;
    QString naam;
    if (invoervraag(kop, QStringLiteral("Enter name"), naam)) {
        afsluitenstarter();
        tstarter* item = tstarter::create(*planning_);
        item->titel = naam;
        QTreeWidgetItem* nieuw = maaknode(*item);
        {
            // Keeps the tree's own signals from running while the new node is inserted and
            // selected; toonstarter is called explicitly afterwards.
            const QSignalBlocker stil(TreeView1);
            // A sub item goes under the current node. An ordinary item goes last among the current
            // node's siblings, or last at the top level when nothing is current.
            zetachteraan(*TreeView1, nieuw, soort == 1 ? node : node ? node->parent() : nullptr);
            TreeView1->setCurrentItem(nieuw);
        }
        planning_->gewijzigd = 1;
    }
    // Runs after a cancelled question too.
    toonstarter();
    herstelfontkeuze();
}

void TstarterForm::herstelfontkeuze()
{
    // The font boxes are restored only on page 0. A negative remembered index means there is no
    // choice to put back.
    if (Notebook1->currentIndex() != 0)
        return;
    if (acties->fontBox() && fontkeuze[0] >= 0)
        acties->fontBox()->setCurrentIndex(fontkeuze[0]);
    if (acties->sizeBox() && fontkeuze[1] >= 0)
        acties->sizeBox()->setCurrentIndex(fontkeuze[1]);
}

void TstarterForm::zetfontacties()
{
    // The suffix is added to the present text, so a second call would add it twice and connect the
    // beep twice.
    if (QAction* a = acties->action(QStringLiteral("Font...")))
        a->setText(a->text() + QStringLiteral(" (Standard)"));
    if (QAction* a = acties->action(QStringLiteral("Font and Effects...")))
        a->setText(a->text() + QStringLiteral(" (Advanced)"));
    // A typed name the list lacks is not applied: the box beeps.
    if (QFontComboBox* box = acties->fontBox(); box && box->lineEdit())
        connect(box->lineEdit(), &QLineEdit::returnPressed, this, [box] {
            // MatchFixedString ignores case here, so "arial" still finds "Arial".
            if (box->findText(box->lineEdit()->text(), Qt::MatchFixedString) < 0)
                QApplication::beep();
        });
}

void TstarterForm::BitBtn7Click()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    tstarter* item = gekozenitem();
    if (!node || !item)
        return;
    if (melding(QStringLiteral("Do you wish to delete item %1 ?").arg(node->text(0)), QString(), mtConfirmation,
                mbYes | mbNo) != mrYes)
        return;
    planning_->gewijzigd = 1;
    // The branch's lists (empty while shown), so that the book frees every descendant with it.
    for (int i = 0; i < node->childCount(); ++i)
        createtree(item, node->child(i));
    // Cleared before the item is freed, so that no pointer to it stays behind here for
    // toonstarter.
    getoond_ = nullptr;
    {
        // Deleting the current node makes the tree pick another one. The block keeps that change
        // from reaching handlers while the node is gone but the book still holds the item.
        const QSignalBlocker stil(TreeView1);
        delete node;
        planning_->verwijder(item);
    }
    toonstarter();
}

// Shared frame of the four move buttons. The callback either moves the node and returns true, or
// returns false before touching the tree. Taking a node out loses its expanded state and the
// selection, so both are put back after a successful move.
void TstarterForm::verplaats(const std::function<bool(QTreeWidgetItem*)>& zet)
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node)
        return;
    const QSignalBlocker stil(TreeView1);
    const bool open = node->isExpanded();
    if (zet(node)) {
        node->setExpanded(open);
        TreeView1->setCurrentItem(node);
    }
}

// Moves the node before the previous place, which may lie at a higher level: with A and B at the
// top and b1 the first child of B, b1 ends up before A.
void TstarterForm::SpeedButton2Click()
{
    verplaats([this](QTreeWidgetItem* node) {
        QTreeWidgetItem* doel = vorigeplek(node);
        if (!doel)
            return false;
        neemuit(node);
        zetvoor(*TreeView1, node, doel);
        return true;
    });
}

void TstarterForm::SpeedButton3Click()
{
    verplaats([this](QTreeWidgetItem* node) {
        QTreeWidgetItem* doel = volgendeplek(node);
        if (!doel)
            return false;
        // The node goes before the place that follows doel: moving A in A, B, C finds B, then C,
        // and gives B, A, C. If nothing follows doel, the node goes to the end of the top level.
        QTreeWidgetItem* daarna = volgendeplek(doel);
        neemuit(node);
        if (daarna)
            zetvoor(*TreeView1, node, daarna);
        else
            TreeView1->addTopLevelItem(node);
        return true;
    });
}

void TstarterForm::SpeedButton1Click()
{
    verplaats([this](QTreeWidgetItem* node) {
        QTreeWidgetItem* ouder = node->parent();
        if (!ouder)
            return false;
        // The node must land directly behind its old parent, so it is inserted before the parent's
        // next sibling: P with child x, followed by Q, becomes P, x, Q. If the parent is the last
        // one, appending at its level gives the same place.
        QTreeWidgetItem* doel = volgendebroer(ouder);
        neemuit(node);
        if (doel)
            zetvoor(*TreeView1, node, doel);
        else
            zetachteraan(*TreeView1, node, ouder->parent());
        return true;
    });
}

void TstarterForm::SpeedButton4Click()
{
    verplaats([](QTreeWidgetItem* node) {
        // The node becomes the last child of its previous sibling; a first sibling has nothing to
        // move into and stays.
        QTreeWidgetItem* broer = vorigebroer(node);
        if (!broer)
            return false;
        neemuit(node);
        broer->addChild(node);
        return true;
    });
}

void TstarterForm::Edit1Click()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node)
        return;
    // editItem opens an editor only on a node with the editable flag.
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    TreeView1->editItem(node);
}

void TstarterForm::Copy1Click()
{
    afsluitenstarter();
    QTreeWidgetItem* node = TreeView1->currentItem();
    tstarter* item = gekozenitem();
    if (!node || !item)
        return;
    // The node's text is the current name, so it is put into the item before copying.
    item->titel = node->text(0);
    for (int i = 0; i < node->childCount(); ++i)
        createtree(item, node->child(i));
    auto klembord = tstartplanning::create();
    // The copy lives in a book of its own, so it stays valid when the original is deleted.
    // klembord_ is set to the new copy before the assignment below frees the previous clipboard
    // book.
    klembord_ = tstarter::createkopie(*klembord, *item, true);
    klembordboek_ = std::move(klembord);
    // The child lists were filled only for the copy; while the book is shown, the tree holds the
    // hierarchy.
    leeglijsten(item);
}

void TstarterForm::Paste1Click()
{
    afsluitenstarter();
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node || !klembord_)
        return;
    // Each paste makes a fresh copy owned by the current book, so the clipboard can be pasted
    // repeatedly and the results stay independent.
    tstarter* kopie = tstarter::createkopie(*planning_, *klembord_, true);
    QTreeWidgetItem* nieuw = maaknode(*kopie);
    node->addChild(nieuw);
    // Builds the nodes from the copy's child lists, so it has to come before leeglijsten empties
    // them.
    maakboom(*kopie, *TreeView1, nieuw);
    leeglijsten(kopie);
    planning_->gewijzigd = 1;
}

void TstarterForm::PopupMenu1Popup()
{
    Paste1->setEnabled(klembord_ != nullptr);
}

} // namespace pm::lessonbook
