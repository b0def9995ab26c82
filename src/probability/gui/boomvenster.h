#pragma once
// The parts the two tree windows (regular and free) build alike: the tool-bar button, the
// title, the group of three modes and the white scroll box the tree is drawn in.
#include <QString>
#include <QStyle>

#include "core/modelbestand.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QScrollArea;
class QToolButton;
class QWidget;

namespace pm {

QToolButton* boomknop(QWidget* ouder, QStyle::StandardPixmap plaatje, const QString& hint);
QLabel* boomtitel(QWidget* ouder);
// Three radio buttons side by side, ids 0 to 2; the window sets their captions.
QGroupBox* boommodi(QWidget* ouder, QButtonGroup*& knoppen);
// Scroll bars off: the windows scroll the drawing themselves.
QScrollArea* boomvlak(QWidget* ouder);
QString boomleesfout(const QString& naam, tleesuitkomst uitkomst);

} // namespace pm
