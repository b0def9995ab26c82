/*
 * Links the tree widget to the book's items: each node carries a pointer to its item, and the item
 * keeps the expanded, top and selected state. maakboom builds nodes from the child lists,
 * bewaaruitklap writes the view state into the items, and hersteluitklap applies it to a tree
 * again.
 */
#include "lessonbook/gui/boomweergave.h"

#include <QTreeWidgetItemIterator>

#include "core/taal.h"

namespace pm::lessonbook {

namespace {
constexpr int kItemrol = Qt::UserRole + 1;

// Every node with its item, depth first; a node whose text differs from its item's title is
// reported and skipped.
template <typename F> void elknode(tstartplanning& boek, QTreeWidget& boom, F f)
{
    for (QTreeWidgetItemIterator it(&boom); *it; ++it) {
        tstarter* item = itemvan(*it);
        // The pointer is checked against the book before it is followed, so nodes without an item
        // or with one of another book are passed over.
        if (!item || !boek.bezit(item))
            continue;
        if ((*it)->text(0) != item->titel) {
            melding(QStringLiteral("Something rotten"), QString(), mtCustom, mbOK);
            continue;
        }
        f(**it, *item);
    }
}
} // namespace

tstarter* itemvan(const QTreeWidgetItem* node)
{
    return node ? static_cast<tstarter*>(node->data(0, kItemrol).value<void*>()) : nullptr;
}

// The node has no parent yet; the caller must add it to a tree or to another node, which then owns
// it. The item is only pointed to.
QTreeWidgetItem* maaknode(tstarter& item)
{
    auto* node = new QTreeWidgetItem;
    node->setText(0, item.titel);
    node->setData(0, kItemrol, QVariant::fromValue(static_cast<void*>(&item)));
    return node;
}

// Adds nodes for the descendants only, not for item itself; with ouder null the first level
// becomes top-level.
void maakboom(const tstarter& item, QTreeWidget& boom, QTreeWidgetItem* ouder)
{
    for (tstarter* kind : item.kinderen) {
        QTreeWidgetItem* node = maaknode(*kind);
        if (ouder)
            ouder->addChild(node);
        else
            boom.addTopLevelItem(node);
        maakboom(*kind, boom, node);
    }
}

void bewaaruitklap(tstartplanning& boek, QTreeWidget& boom)
{
    elknode(boek, boom, [](QTreeWidgetItem& node, tstarter& item) {
        item.uitgeklapt = node.isExpanded() ? 1 : 0;
        item.bovenmerk = 0;
        item.selectiemerk = 0;
    });
    // An empty tree gives null here, which itemvan passes on.
    if (tstarter* boven = itemvan(boom.itemAt(0, 0)); boven && boek.bezit(boven))
        boven->bovenmerk = 1;
    if (tstarter* gekozen = itemvan(boom.currentItem()); gekozen && boek.bezit(gekozen))
        gekozen->selectiemerk = 1;
}

void hersteluitklap(tstartplanning& boek, QTreeWidget& boom)
{
    QTreeWidgetItem* boven = nullptr;
    QTreeWidgetItem* gekozen = nullptr;
    elknode(boek, boom, [&](QTreeWidgetItem& node, tstarter& item) {
        node.setExpanded(item.uitgeklapt != 0);
        if (item.bovenmerk && !boven)
            boven = &node;
        if (item.selectiemerk && !gekozen)
            gekozen = &node;
    });
    // Selecting can scroll the tree by itself, so the top position is restored last.
    if (gekozen)
        boom.setCurrentItem(gekozen);
    if (boven)
        boom.scrollToItem(boven, QAbstractItemView::PositionAtTop);
}

} // namespace pm::lessonbook
