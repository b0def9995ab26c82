#pragma once
// The designer's tree commands, on the tree view alone so they can be tried without a window.
// Every item is a tquestionitem that owns its page; a moved item takes its sub-items along.
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace pm {

class tquestionitem;

// A new page named `naam` with the default page colour: kind 0 as the last sibling of the
// selected item (at the top level without one), kind 1 as its last child. The new item is
// selected and returned.
tquestionitem* nieuwepagina(QTreeWidget& boom, int soort, const QString& naam);

// Each returns true when the tree changed. They act on the selected item.
bool paginaomhoog(QTreeWidget& boom);
bool paginaomlaag(QTreeWidget& boom);
bool paginanaarlinks(QTreeWidget& boom);
bool paginanaarrechts(QTreeWidget& boom);
// Removes the selected item with its sub-items and their pages.
bool paginaverwijder(QTreeWidget& boom);

// Copies bron with all its descendants as the last child of doel (at the top level of `naar`
// without one); returns the last copied item without children, the one to select.
QTreeWidgetItem* kopieertak(const QTreeWidgetItem& bron, QTreeWidget& naar, QTreeWidgetItem* doel);

// The width a page list needs to show every page name of its expanded items whole in the
// tree's font: the widest item with its indentation and icon, the frame, and room for a
// vertical scroll bar. With metbeeld, room for a small icon on items that have none yet.
int boombreedte(const QTreeWidget& boom, bool metbeeld = false);

} // namespace pm
