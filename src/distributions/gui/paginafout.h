#pragma once
// The red failure banner of a page, centred over the page's chart.
#include <QString>

class QPushButton;
class QWidget;

namespace pm {

void toonbanier(QPushButton* banier, QWidget* vak, const QString& tekst);

} // namespace pm
