/*
 * Checks typed characters against tipe and swallows the whole key event when one is refused.
 */
#include "survey/gui/enqedit.h"

#include <QKeyEvent>

#include "survey/enqedit.h"

namespace pm {

void TenqEdit::keyPressEvent(QKeyEvent* event)
{
    const QString t = event->text();
    // Keys without text and Ctrl or Alt combinations skip the check.
    const bool editkey = t.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!editkey) {
        for (QChar c : t)
            if (!tipelaatdoor(tipe, c)) {
                event->accept();
                return;
            }
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace pm
