/*
 * Shows a text in a frameless tip window, as a bordered rectangle or as an oval, and hides it on a
 * click. The shape must be chosen with zetellips before toon, because toon computes margins and
 * size for the shape in force. Hiding emits gesloten but keeps the object, so toon can show it
 * again.
 */
#include "core/gui/ballonhint.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <cmath>

namespace pm {

tballonhint::tballonhint(QWidget* owner) : QFrame(owner, Qt::ToolTip | Qt::FramelessWindowHint), owner_(owner)
{
    // The style sheet selects by this name, which keeps the border off the label inside.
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

namespace {
const QColor ballonkleur(0xFF, 0xFF, 0xE1);
} // namespace

void tballonhint::zetellips(bool ellips)
{
    ellips_ = ellips;
    setAttribute(Qt::WA_TranslucentBackground, ellips);
    setStyleSheet(ellips ? QString() : QStringLiteral("#ballonhint { background: #FFFFE1; border: 2px solid red; }"));
}

void tballonhint::toon(const QString& tekst, QPoint plek)
{
    // The pairs go first; otherwise each "\r\n" would become two line breaks.
    label_->setText(QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n'));
    // An earlier oval showing may have left wider margins.
    layout()->setContentsMargins(8, 6, 8, 6);
    adjustSize();
    if (ellips_) {
        // The text's rectangle fits an ellipse sqrt 2 times its size; the margins grow to it.
        const QSize binnen = label_->sizeHint();
        // A text of 100 by 40 gives 146 by 61, with margins of 23 and 10.
        const int w = int(std::ceil(binnen.width() * std::sqrt(2.0))) + 4;
        const int h = int(std::ceil(binnen.height() * std::sqrt(2.0))) + 4;
        layout()->setContentsMargins((w - binnen.width()) / 2, (h - binnen.height()) / 2, (w - binnen.width()) / 2,
                                     (h - binnen.height()) / 2);
        resize(w, h);
    }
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

void tballonhint::paintEvent(QPaintEvent* event)
{
    if (!ellips_) {
        QFrame::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 2));
    p.setBrush(ballonkleur);
    // The 2-pixel pen is centred on the outline, so an inset of 1 keeps the stroke inside the
    // window.
    p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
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
