#pragma once
// The data window on a module's own results: the caller has made them the current data set.
class QWidget;

namespace pm {

// Shown modally with its file commands off and its main-menu item captioned "Close".
void toonresultatenvenster(QWidget* eigenaar);

} // namespace pm
