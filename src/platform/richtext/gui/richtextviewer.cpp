#include "platform/richtext/gui/richtextviewer.h"

#include "platform/richtext/richdocument.h"
#include "platform/desktop/desktop.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace pm {

RichTextViewer::RichTextViewer(QWidget* parent, RichControlRegistry registry) : QTextBrowser(parent)
{
    setReadOnly(true);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) {
                const QString target = url.toString();
                emit linkActivated(target);
                if (followLinks_)
                    openAddress(target, trustedSchemes_);
            });
    controls_ = new RichControlHost(this, std::move(registry));
}

bool RichTextViewer::loadRtf(const QByteArray& rtf)
{
    const bool ok = readRtf(rtf, *document()).ok;
    controls_->refresh();
    return ok;
}

QByteArray RichTextViewer::rtf()
{
    controls_->storeValues();
    return writeRtf(*document());
}

void RichTextViewer::setFollowLinks(bool follow, const QStringList& trustedSchemes)
{
    followLinks_ = follow;
    trustedSchemes_ = trustedSchemes;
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
