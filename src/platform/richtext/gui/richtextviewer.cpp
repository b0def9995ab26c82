#include "platform/richtext/gui/richtextviewer.h"

#include "platform/richtext/richdocument.h"
#include "platform/richtext/rtfreader.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace pm {

RichTextViewer::RichTextViewer(QWidget* parent) : QTextBrowser(parent)
{
    setReadOnly(true);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { emit linkActivated(url.toString()); });
}

bool RichTextViewer::loadRtf(const QByteArray& rtf)
{
    return readRtf(rtf, *document()).ok;
}

QMimeData* RichTextViewer::createMimeDataFromSelection() const
{
    return richMimeData(*document(), textCursor().selection()).release();
}

void RichTextViewer::paintEvent(QPaintEvent* event)
{
    QTextBrowser::paintEvent(event);
    QPainter p(viewport());
    const QPointF offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    p.translate(-offset);
    drawParagraphBorders(p, *document(), QRectF(event->rect()).translated(offset));
}

QVariant RichTextViewer::loadResource(int, const QUrl&)
{
    return {};
}

} // namespace pm
