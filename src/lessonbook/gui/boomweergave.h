#pragma once
// The item tree on screen: a QTreeWidget whose nodes carry their item. The nodes only refer to
// the items; the book owns them.
#include <QTreeWidget>

#include "lessonbook/boek.h"

namespace pm::lessonbook {

tstarter* itemvan(const QTreeWidgetItem* node);

// A node for every child of the item (text = title, data = the item), under the parent node or
// at the top of the tree, and so on down.
// A loose node that carries the item, titled with it.
QTreeWidgetItem* maaknode(tstarter& item);
void maakboom(const tstarter& item, QTreeWidget& boom, QTreeWidgetItem* ouder = nullptr);

// Stores each node's expanded state into its item and marks the items of the top visible node and
// of the selected node; restores them into the tree. A node whose text is not its item's title
// is reported with "Something rotten", and the walk goes on.
void bewaaruitklap(tstartplanning& boek, QTreeWidget& boom);
void hersteluitklap(tstartplanning& boek, QTreeWidget& boom);

} // namespace pm::lessonbook
