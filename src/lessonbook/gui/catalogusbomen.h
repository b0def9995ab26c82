#pragma once
// The exercise catalogues as trees of the author page: one node a record, in record order, so
// that node n (depth first) is record n. Each node carries its talgebraobj.
#include <QMetaType>
#include <QString>
#include <optional>

#include "lessonbook/catalogi.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace pm::lessonbook {

struct talgebraobj {
    int niveau = 1;
    QString titel;
    QString identificatie;
    QTreeWidgetItem* ouder = nullptr; // the node of the record it hangs under
    int record = -1;

    talgebraobj() = default;
    explicit talgebraobj(const tcatalogusrecord& r) : niveau(r.niveau), titel(r.titel), identificatie(r.identificatie)
    {
    }
};

// Nothing for a node without one.
std::optional<talgebraobj> catalogusobj(const QTreeWidgetItem* node);
// The tree holds the catalogue's loaded records afterwards, and nothing else.
void vulcatalogus(QTreeWidget& boom, tcatalogus c);
// Node n, counted depth first; null past the end or below 0.
QTreeWidgetItem* catalogusnode(QTreeWidget& boom, int n);

} // namespace pm::lessonbook

Q_DECLARE_METATYPE(pm::lessonbook::talgebraobj)
