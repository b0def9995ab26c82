#pragma once
// The variable lists of the choosers: each item is a variable's name with the variable attached.
// The items never own their variable, and they are read only while the data set they were
// filled from is current (the choosers are refilled by every caller).
#include <QComboBox>
#include <QListWidget>

#include "core/summaries.h"

namespace pm {

class tvariabele;

inline tvariabele* itemobject(const QListWidgetItem* item)
{
    return item ? static_cast<tvariabele*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

inline QListWidgetItem* maakitem(const QString& naam, tvariabele* object)
{
    auto* item = new QListWidgetItem(naam);
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(object)));
    return item;
}

// Replaces the items by the names and objects of lijst, in its order; nothing highlighted.
inline void vullijst(QListWidget& lijst, const tnaamlijst& namen)
{
    lijst.clear();
    for (int i = 0; i < namen.Count(); ++i)
        lijst.addItem(maakitem(namen.namen[i], namen.objecten[static_cast<std::size_t>(i)]));
    lijst.setCurrentRow(-1);
}

inline tvariabele* comboobject(const QComboBox& combo, int index)
{
    return index < 0 ? nullptr : static_cast<tvariabele*>(combo.itemData(index).value<void*>());
}

// A drop-down list filled this way chooses nothing until the user does, as the choosers expect.
inline void vulcombo(QComboBox& combo, const tnaamlijst& namen)
{
    const QSignalBlocker stil(combo);
    combo.clear();
    for (int i = 0; i < namen.Count(); ++i)
        combo.addItem(namen.namen[i],
                      QVariant::fromValue(static_cast<void*>(namen.objecten[static_cast<std::size_t>(i)])));
    combo.setCurrentIndex(-1);
}

} // namespace pm
