/*
 * Measures and paints embedded controls for a text layout that shows no widgets. Both halves read
 * the control's named properties and go through controlBox with the same height, middle flag and
 * scale, so the room reserved on the line and the picture drawn in it agree; a change to one half
 * has to be made in the other. registerControlPainter hooks the painter into the document's
 * layout, which from then on calls intrinsicSize while laying out and drawObject while painting.
 */
#include "platform/richtext/richcontrolpaint.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>

#include "platform/richtext/richdocument.h"

namespace pm {

namespace {

qreal scaleOf(QTextDocument* doc)
{
    // Sizes count at 96 dpi, so a 600 dpi printer gives 6.25; a layout without a paint device
    // keeps them as they are.
    const QPaintDevice* device = doc->documentLayout()->paintDevice();
    return device ? device->logicalDpiY() / 96.0 : 1.0;
}

QSizeF defaultSize(const QString& cls)
{
    if (cls == "TMemo")
        return {160, 60};
    if (cls == "TCheckBox" || cls == "TRadioButton" || cls == "TLabel")
        return {100, 18};
    if (cls == "TTrackBar")
        return {150, 24};
    if (cls == "TSpinEdit")
        return {60, 22};
    return {120, 22};
}

} // namespace

QSizeF RichControlPainter::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format)
{
    const RichProperties p = namedProperties(format);
    QSizeF size = defaultSize(p.value("class"));
    bool ok = false;
    const int w = p.value("width").toInt(&ok);
    // A missing, unreadable, non-positive or huge size keeps the class default, so a bad property
    // cannot blow up the line.
    if (ok && w > 0 && w <= 4000)
        size.setWidth(w);
    const int h = p.value("height").toInt(&ok);
    if (ok && h > 0 && h <= 4000)
        size.setHeight(h);
    size *= scaleOf(doc);
    const bool middle = format.toCharFormat().verticalAlignment() == QTextCharFormat::AlignMiddle;
    size.setHeight(controlBox(p, size.height(), middle, layoutHalfXHeight(format), scaleOf(doc)).height);
    return size;
}

void RichControlPainter::drawObject(QPainter* painter, const QRectF& box, QTextDocument* doc, int,
                                    const QTextFormat& format)
{
    const RichProperties p = namedProperties(format);
    const QString cls = p.value("class");
    const qreal s = scaleOf(doc);
    // The control's own rectangle within its place on the line.
    bool ok = false;
    const int hp = p.value("height").toInt(&ok);
    // Limits and default have to match intrinsicSize, or the control would be drawn at another
    // height than the line made room for.
    const qreal h = (ok && hp > 0 && hp <= 4000 ? hp : defaultSize(cls).height()) * s;
    const bool middle = format.toCharFormat().verticalAlignment() == QTextCharFormat::AlignMiddle;
    const ControlBox place = controlBox(p, h, middle, layoutHalfXHeight(format), s);
    const QRectF rect(box.left(), box.top() + place.top, box.width(), h);
    painter->save();
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, s));
    painter->setPen(pen);
    // The control's own font where it names one (as QFont::toString gives it), as its widget
    // shows it; else the document's.
    QFont font = doc->defaultFont();
    if (QFont eigen; p.contains(QStringLiteral("font")) && eigen.fromString(p.value(QStringLiteral("font"))))
        font = eigen;
    painter->setFont(font);
    const QRectF inner = rect.adjusted(3 * s, 1 * s, -3 * s, -1 * s);
    if (cls == "TCheckBox" || cls == "TRadioButton") {
        const qreal box = std::min(rect.height(), 13 * s);
        const QRectF mark(rect.left(), rect.center().y() - box / 2, box, box);
        if (cls == "TCheckBox")
            painter->drawRect(mark);
        else
            painter->drawEllipse(mark);
        // The dot is inset by a quarter on each side: a 13 pixel mark holds one of 6.5.
        if (p.value("checked") == "1") {
            painter->setBrush(Qt::black);
            painter->drawEllipse(mark.adjusted(box / 4, box / 4, -box / 4, -box / 4));
        }
        painter->drawText(inner.adjusted(box + 2 * s, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, p.value("caption"));
    } else if (cls == "TLabel") {
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, p.value("caption"));
    } else if (cls == "TTrackBar") {
        // Raising the upper end to at least the lower keeps std::clamp within its precondition;
        // missing numbers read as 0.
        const int lo = p.value("min").toInt(), hi = std::max(lo, p.value("max").toInt());
        const int at = std::clamp(p.value("position").toInt(), lo, hi);
        const qreal y = rect.center().y();
        painter->drawLine(QPointF(rect.left() + 4 * s, y), QPointF(rect.right() - 4 * s, y));
        // With no range the knob stands at the left end, which avoids a division by zero. Position
        // 5 of 0 to 10 on a width of 150 gives 4 + 0.5 * 142 = 75.
        const qreal x = rect.left() + 4 * s + (hi > lo ? (at - lo) / qreal(hi - lo) : 0) * (rect.width() - 8 * s);
        painter->setBrush(Qt::black);
        painter->drawRect(QRectF(x - 3 * s, y - 6 * s, 6 * s, 12 * s));
    } else {
        // The pen is centred on the line, so the frame is drawn a pen width smaller to keep its
        // right and bottom strokes inside.
        painter->drawRect(rect.adjusted(0, 0, -pen.widthF(), -pen.widthF()));
        QString text = p.value("text");
        if (cls == "TMemo")
            text = p.value("lines");
        else if (cls == "TSpinEdit")
            text = p.value("value");
        else if (cls == "TButton" || cls == "TWavButton")
            text = p.value("caption");
        const int align = cls == "TButton" || cls == "TWavButton" ? Qt::AlignCenter
                          : cls == "TMemo"                        ? Qt::AlignLeft | Qt::AlignTop
                                                                  : Qt::AlignLeft | Qt::AlignVCenter;
        painter->drawText(inner, align, text);
    }
    painter->restore();
}

void registerControlPainter(QTextDocument& doc)
{
    doc.documentLayout()->registerHandler(controlObjectType, new RichControlPainter(&doc));
    // Text laid out before the painter was registered has to be measured again, now through
    // intrinsicSize.
    doc.markContentsDirty(0, doc.characterCount());
}

} // namespace pm
