/*
 * Creates two lists with their headings, move buttons and description lines in a grid of three
 * columns, and hands the pointers back in one struct. The moving itself is left to the caller.
 * After a move, the two selection helpers pick what to highlight next.
 */
#include "core/gui/tweelijsten.h"

#include <algorithm>

namespace pm {

ttweelijsten maaktweelijsten(QWidget* ouder, const ttweelijstnamen& namen, QLabel* (*onderlabel)(QWidget*))
{
    ttweelijsten t;
    // Made without a parent: the caller still has to place the grid in its window.
    t.raster = new QGridLayout;
    t.kopbron = new QLabel(ouder);
    t.kopdoel = new QLabel(ouder);
    t.bron = new QListWidget(ouder);
    t.bron->setObjectName(QString::fromLatin1(namen.bron));
    t.doel = new QListWidget(ouder);
    t.doel->setObjectName(QString::fromLatin1(namen.doel));
    for (QListWidget* l : {t.bron, t.doel})
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* knoppen = new QVBoxLayout;
    const auto maakknop = [ouder, knoppen](const char* naam, const char* tekst) {
        auto* b = new QToolButton(ouder);
        b->setObjectName(QString::fromLatin1(naam));
        b->setText(QString::fromLatin1(tekst));
        b->setMinimumWidth(32);
        knoppen->addWidget(b);
        return b;
    };
    // This stretch and the one after the buttons keep them vertically centred between the lists.
    knoppen->addStretch(1);
    t.naar = maakknop(namen.naar, ">");
    t.allesnaar = maakknop("IncAllBtn", ">>");
    t.terug = maakknop("ExcludeBtn", "<");
    t.allesterug = maakknop("ExAllBtn", "<<");
    knoppen->addStretch(1);

    t.onderbron = onderlabel(ouder);
    t.onderdoel = onderlabel(ouder);
    t.raster->addWidget(t.kopbron, 0, 0);
    t.raster->addWidget(t.kopdoel, 0, 2);
    t.raster->addWidget(t.bron, 1, 0);
    t.raster->addLayout(knoppen, 1, 1);
    t.raster->addWidget(t.doel, 1, 2);
    t.raster->addWidget(t.onderbron, 2, 0);
    t.raster->addWidget(t.onderdoel, 2, 2);
    return t;
}

int eersteselectie(const QListWidget& lijst)
{
    for (int i = 0; i < lijst.count(); ++i)
        if (lijst.item(i)->isSelected())
            return i;
    return -1;
}

void selecteerrij(QListWidget& lijst, int index)
{
    if (lijst.count() == 0)
        return;
    // With four rows left, index 4 becomes 3; a negative index, such as -1 from eersteselectie,
    // becomes 0.
    const int plek = index < 0 ? 0 : std::min(index, lijst.count() - 1);
    lijst.clearSelection();
    lijst.setCurrentRow(plek);
    lijst.item(plek)->setSelected(true);
    lijst.setFocus();
}

} // namespace pm
