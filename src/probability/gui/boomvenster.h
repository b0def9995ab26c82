#pragma once
// The parts the two tree windows (regular and free) build alike: the tool-bar button, the
// title, the group of three modes, the white scroll box the tree is drawn in, the window's
// caption and the hand-out's numbers box.
#include <QPoint>
#include <QString>
#include <QStyle>

#include "core/modelbestand.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPainter;
class QScrollArea;
class QToolButton;
class QWidget;

namespace pm {

QToolButton* boomknop(QWidget* ouder, QStyle::StandardPixmap plaatje, const QString& hint);
QLabel* boomtitel(QWidget* ouder);
// "Probabilities": None, Fractions and Percentage side by side, ids 0 to 2.
QGroupBox* boommodi(QWidget* ouder, QButtonGroup*& knoppen);
// The mode checked, 0 while none is.
int boommodus(const QButtonGroup& knoppen);
// The scroll bars' positions, where the window draws the visible part of its tree.
QPoint boomscroll(const QScrollArea& vak);
// Scroll bars off: the windows scroll the drawing themselves.
QScrollArea* boomvlak(QWidget* ouder);
// The dotted line from where a dragged node stood to the mouse, over the picture.
void tekensleepband(QPainter& p, QPoint anker, QPoint eind);
// leeg without a file; otherwise voor and the file's name, or kortvoor and its last part when
// the setting asks for short names.
QString boomvenstertitel(const QString& bestandsnaam, const QString& leeg, const QString& voor,
                         const QString& kortvoor);
// The hand-out prints numbers only where the window shows them.
void handoutcijfers(QCheckBox& cijfers, bool getoond);
QString boomleesfout(const QString& naam, tleesuitkomst uitkomst);

} // namespace pm
