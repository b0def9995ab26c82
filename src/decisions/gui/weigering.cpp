#include "decisions/gui/weigering.h"

#include <QLineEdit>
#include <QPalette>

namespace pm {

void toonweigering(QLineEdit& edit, const QString& reden, const QString& eigenreden)
{
    QPalette p = edit.palette();
    p.setColor(QPalette::Text, Qt::red);
    edit.setPalette(p);
    edit.setToolTip(reden.isEmpty() ? eigenreden : reden);
}

void wisweigering(QLineEdit& edit)
{
    // The palette of the editor's parent, so the text takes the window's colour again.
    edit.setPalette(QPalette());
    edit.setToolTip(QString());
}

} // namespace pm
