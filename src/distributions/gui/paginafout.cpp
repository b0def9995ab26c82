/*
 * Sizes the banner to its new text first, then centres it over the chart by mapping the chart's
 * corner into the banner's parent.
 */
#include "distributions/gui/paginafout.h"

#include <QPushButton>

namespace pm {

void toonbanier(QPushButton* banier, QWidget* vak, const QString& tekst)
{
    banier->setText(tekst);
    banier->adjustSize();
    const QPoint o = vak->mapTo(banier->parentWidget(), QPoint(0, 0));
    banier->move(o.x() + (vak->width() - banier->width()) / 2, o.y() + (vak->height() - banier->height()) / 2);
    banier->show();
    banier->raise();
}

} // namespace pm
