#include "core/gui/invoermarkering.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace pm {

void markeerinvoer(QWidget& edit, const QString& reden)
{
    QPalette pal = edit.palette();
    pal.setColor(QPalette::Base,
                 reden.isEmpty() ? QApplication::palette(&edit).color(QPalette::Base) : QColor(Qt::red));
    edit.setPalette(pal);
    // A memo paints its text on its viewport, which keeps a palette of its own.
    if (auto* s = qobject_cast<QAbstractScrollArea*>(&edit)) {
        QPalette vp = s->viewport()->palette();
        vp.setColor(QPalette::Base, pal.color(QPalette::Base));
        s->viewport()->setPalette(vp);
    }
    edit.setToolTip(reden);
    edit.setProperty("geweigerd", !reden.isEmpty());
}

bool invoergeweigerd(const QWidget& edit)
{
    return edit.property("geweigerd").toBool();
}

} // namespace pm
