#pragma once
// The red marker of a typed value a window refuses, never a dialog.
#include <QString>

class QWidget;

namespace pm {

// Marks a typed value the window refuses: the edit turns red and its tool tip says why; an
// empty reason clears both.
void markeerinvoer(QWidget& edit, const QString& reden);
bool invoergeweigerd(const QWidget& edit);

} // namespace pm
