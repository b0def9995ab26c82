#include "core/gui/invoermarkering.h"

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
    edit.setToolTip(reden);
    edit.setProperty("geweigerd", !reden.isEmpty());
}

bool invoergeweigerd(const QWidget& edit)
{
    return edit.property("geweigerd").toBool();
}

} // namespace pm
