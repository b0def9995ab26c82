/*
 * Keeps one shared record with the character set and font, and applies it to windows. The base
 * window's constructor applies it to the window itself, so the record must be filled before a
 * window is made; a later change does not reach windows already built. Character sets 177 and 178
 * also turn the layout direction and mirror labels.
 */
#include "lessonbook/gui/intfrm.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QLabel>

namespace pm::lessonbook {

tinternationaal& internationaal()
{
    static tinternationaal i;
    return i;
}

RichControlRegistry boekcontrols()
{
    const RichControlRegistry standaard = RichControlRegistry::withStandardClasses();
    RichControlRegistry r;
    // If the standard classes have no TEdit, the registry comes back empty instead of failing.
    if (const RichControlClass* edit = standaard.find(QStringLiteral("TEdit")))
        r.registerClass(QStringLiteral("TEdit"), *edit);
    return r;
}

bool fontgeinstalleerd(const QString& naam)
{
    // The stand-ins of DESIGN's font substitution count as installed.
    static const QStringList vervangen{QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                                       QStringLiteral("Times New Roman"), QStringLiteral("Courier New")};
    return !naam.isEmpty() && (vervangen.contains(naam, Qt::CaseInsensitive) || QFontDatabase::hasFamily(naam));
}

Qt::Alignment gespiegeld(Qt::Alignment a)
{
    const Qt::Alignment horizontaal = a & Qt::AlignHorizontal_Mask;
    Qt::Alignment h = horizontaal;
    // Only the left and right bits swap: AlignRight with AlignVCenter gives AlignLeft with
    // AlignVCenter. Other horizontal bits are carried over below.
    if (horizontaal & (Qt::AlignLeft | Qt::AlignRight)) {
        h = Qt::Alignment();
        if (horizontaal & Qt::AlignLeft)
            h |= Qt::AlignRight;
        if (horizontaal & Qt::AlignRight)
            h |= Qt::AlignLeft;
        h |= horizontaal & ~(Qt::AlignLeft | Qt::AlignRight);
    }
    return (a & ~Qt::AlignHorizontal_Mask) | h;
}

void pasinternationaaltoe(QWidget& venster)
{
    const tinternationaal& i = internationaal();
    if (fontgeinstalleerd(i.fontnaam)) {
        QFont f = venster.font();
        f.setFamily(i.fontnaam);
        venster.setFont(f);
    }
    if (i.tekenset != 177 && i.tekenset != 178)
        return;
    venster.setLayoutDirection(Qt::RightToLeft);
    // Reaches labels at any depth, but only those that exist at this call. A second call would
    // mirror them back.
    for (QLabel* l : venster.findChildren<QLabel*>()) {
        // A label without its own horizontal alignment reads from the left.
        Qt::Alignment a = l->alignment();
        if (!(a & Qt::AlignHorizontal_Mask))
            a |= Qt::AlignLeft;
        l->setAlignment(gespiegeld(a));
    }
    // Check boxes and radio buttons follow the layout direction: their text already moves over.
}

Tintfrm::Tintfrm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("intfrm"));
    pasinternationaaltoe(*this);
}

} // namespace pm::lessonbook
