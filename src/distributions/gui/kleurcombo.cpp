/*
 * Fills a combo box with swatches whose item data is the colour as a 64-bit integer; looking up,
 * reading and setting a colour all go through that data.
 */
#include "distributions/gui/kleurcombo.h"

#include <QPainter>
#include <QPixmap>

#include "core/vars.h"

namespace pm {

namespace {
QIcon staal(TColor kleur)
{
    QPixmap p(48, 14);
    p.fill(tcolorToQColor(kleur));
    // The unnamed painter ends with this statement, before the icon is made from the pixmap.
    QPainter(&p).drawRect(0, 0, p.width() - 1, p.height() - 1);
    return QIcon(p);
}
} // namespace

tkleurcombo::tkleurcombo(QWidget* parent) : QComboBox(parent)
{
    setIconSize(QSize(48, 14));
    for (TColor k : kleuren)
        if (findData(QVariant::fromValue(static_cast<qint64>(k))) < 0)
            addItem(staal(k), QString(), QVariant::fromValue(static_cast<qint64>(k)));
    setCurrentIndex(0);
}

TColor tkleurcombo::kleur() const
{
    return static_cast<TColor>(currentData().toLongLong());
}

void tkleurcombo::zetkleur(TColor kleur)
{
    const QVariant v = QVariant::fromValue(static_cast<qint64>(kleur));
    int i = findData(v);
    if (i < 0) {
        // A colour not yet listed is appended, so a later request finds it.
        addItem(staal(kleur), QString(), v);
        i = count() - 1;
    }
    setCurrentIndex(i);
}

} // namespace pm
