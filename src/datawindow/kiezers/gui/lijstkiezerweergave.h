#pragma once
// Shows the picker's lists in list widgets and hands the user's highlighting back, so every
// dialog with the two-list picker moves its items through the one model.
#include <QListWidget>

#include "core/gui/naamlijstitems.h"
#include "datawindow/kiezers/lijstkiezer.h"

namespace pm {

// The widget's highlighted rows into the model's list, before a move.
inline void leesselectie(const QListWidget& lijst, tlijstkiezer& kiezer, int nr)
{
    std::vector<int> rijen;
    for (int i = 0; i < lijst.count(); ++i)
        if (lijst.item(i)->isSelected())
            rijen.push_back(i);
    kiezer.zetselectie(nr, rijen);
}

// The model's list into the widget, its highlighting and current row included.
inline void toonlijst(const tkiezerlijst& model, QListWidget& lijst)
{
    const QSignalBlocker stil(lijst);
    lijst.clear();
    int huidig = -1;
    for (const tkiezeritem& i : model.items) {
        auto* item = maakitem(i.naam, i.variabele);
        lijst.addItem(item);
        item->setSelected(i.geselecteerd);
        if (i.geselecteerd && huidig < 0)
            huidig = lijst.count() - 1;
    }
    if (huidig >= 0)
        lijst.setCurrentRow(huidig, QItemSelectionModel::Current);
}

} // namespace pm
