#pragma once
// Embedded controls drawn as pictures of themselves, for paper and PDF, where no widget can
// stand: a frame with the control's value, a tick box, a slider line. Sizes are the controls'
// own ("width" and "height", 96-dpi pixels) scaled to the layout's device.
#include <QObject>
#include <QTextObjectInterface>

namespace pm {

class RichControlPainter : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;
};

// Registers a painter, owned by the document, with the document's layout.
void registerControlPainter(QTextDocument& doc);

} // namespace pm
