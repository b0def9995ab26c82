#include "core/gui/ballonhint.h"

#include <QHBoxLayout>
#include <QLabel>

namespace pm {

tballonhint::tballonhint(QWidget* owner) : QFrame(owner, Qt::ToolTip | Qt::FramelessWindowHint), owner_(owner)
{
    setObjectName(QStringLiteral("ballonhint"));
    setStyleSheet(QStringLiteral("#ballonhint { background: #FFFFE1; border: 2px solid red; }"));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(8, 6, 8, 6);
    label_ = new QLabel(this);
    label_->setWordWrap(true);
    // Wide enough for the longest hint lines without a screen-wide strip.
    label_->setMaximumWidth(420);
    l->addWidget(label_);
}

void tballonhint::toon(const QString& tekst, QPoint plek)
{
    label_->setText(QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n'));
    adjustSize();
    move(owner_ ? owner_->mapToGlobal(plek) : plek);
    show();
    raise();
}

void tballonhint::toonbij(const QString& tekst, QWidget* bij)
{
    if (!bij || !owner_) {
        toon(tekst, QPoint(0, 0));
        return;
    }
    toon(tekst, bij->mapTo(owner_->window(), QPoint(bij->width() / 2, bij->height() / 2)));
}

QString tballonhint::tekst() const
{
    return label_->text();
}

void tballonhint::mousePressEvent(QMouseEvent*)
{
    hide();
}

void tballonhint::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    emit gesloten();
}

} // namespace pm
