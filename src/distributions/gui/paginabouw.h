#pragma once
// Small helpers with which the pages of the distributions window place their controls: the
// settings boxes are laid out by position, as the window's own placement rules need.
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "platform/tcolor.h"

class QGroupBox;
class QLabel;
class QTableWidget;
class QWidget;

namespace pm {

class tverftvak;

// "\r\n" and a lone "\r" of a caption as the line break a label shows.
QString regels(const QString& tekst);
// A label sized to its text with its top-left corner at (x, y).
QLabel* maaklabel(QWidget* ouder, const QString& tekst, int x, int y);
// A group box sized to hold its children with a margin of m pixels right and below.
void pasgroepaan(QGroupBox* groep, int m = 10);
// A box of two key figures: each caption with its value label to the right.
QGroupBox* maakkentallen(QWidget* ouder, const QString& titel, const QString& kop1, const QString& kop2,
                         QLabel*& label1, QLabel*& label2, QLabel*& waarde1, QLabel*& waarde2);
// A result grid: the header row is the grid's own, the first column is narrow.
QTableWidget* maakgrid(QWidget* ouder, const QStringList& koppen, std::initializer_list<int> breedtes, int rijen);
// A chart area that shows white until its page draws.
tverftvak* maakverfvak(QWidget* ouder);
// A small filled square in a colour, framed black.
QWidget* maakvlak(QWidget* ouder, TColor kleur, int x, int y, int zijde);

} // namespace pm
