#pragma once
// The two variable lists of the several-variable choosers: side by side, the four move buttons
// (">", ">>", "<", "<<") between them and a description line under each. The choosers keep
// their own field names; this builds the widgets and the grid once for all of them.
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

namespace pm {

struct ttweelijsten {
    QLabel* kopbron = nullptr;
    QLabel* kopdoel = nullptr;
    QListWidget* bron = nullptr;
    QListWidget* doel = nullptr;
    QToolButton* naar = nullptr;       // ">"
    QToolButton* allesnaar = nullptr;  // ">>"
    QToolButton* terug = nullptr;      // "<"
    QToolButton* allesterug = nullptr; // "<<"
    QLabel* onderbron = nullptr;
    QLabel* onderdoel = nullptr;
    QGridLayout* raster = nullptr;
};

// Object names of the lists and of the ">" button (the others are IncAllBtn, ExcludeBtn and
// ExAllBtn in every chooser); onderlabel makes each description label.
struct ttweelijstnamen {
    const char* bron;
    const char* doel;
    const char* naar;
};
ttweelijsten maaktweelijsten(QWidget* ouder, const ttweelijstnamen& namen, QLabel* (*onderlabel)(QWidget*));

// The row of the first highlighted item, -1 when none is.
int eersteselectie(const QListWidget& lijst);

// After a move: highlights the row at index (clamped to the list) of a list that still has items,
// so that the next ">" or "<" has something to take, and gives the list the focus.
void selecteerrij(QListWidget& lijst, int index);

} // namespace pm
