/*
 * Shows RTF documents read-only on top of Qt's text browser, with embedded controls, cell hooks
 * and paragraph borders. Qt's own link navigation is turned off: a click on a link comes back as a
 * signal and goes to the desktop only if following is enabled. Saving first collects the values of
 * the controls and then writes the document.
 */
#include "platform/richtext/gui/richtextviewer.h"

#include "platform/richtext/richdocument.h"
#include "platform/desktop/desktop.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace pm {

RichTextViewer::RichTextViewer(QWidget* parent, RichControlRegistry registry) : QTextBrowser(parent)
{
    setReadOnly(true);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // setReadOnly chooses interaction flags itself, so these are set after it.
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        const QString target = url.toString();
        // Emitted whether or not links are followed, and before followLinks_ is read, so a
        // directly connected slot can still change that setting for this click.
        emit linkActivated(target);
        if (followLinks_)
            openAddress(target, trustedSchemes_);
    });
    controls_ = new RichControlHost(this, std::move(registry));
}

bool RichTextViewer::loadRtf(const QByteArray& rtf)
{
    const bool ok = readRtf(rtf, *document()).ok;
    // Reading pushed the caret to the end; a document opens at its top.
    setTextCursor(QTextCursor(document()));
    // As in the constructor's order of use, controls_ must exist by now; its reload comes last,
    // when the strips are already in the document.
    if (hooks_)
        applyCellStrips(*document(), *hooks_);
    controls_->reload();
    return ok;
}

QByteArray RichTextViewer::rtf()
{
    // Writes the live values into the document, which is why this method is not const; without it
    // the RTF would lack what the user entered.
    controls_->storeValues();
    return writeRtf(*document());
}

void RichTextViewer::setFollowLinks(bool follow, const QStringList& trustedSchemes)
{
    followLinks_ = follow;
    // Replaces the earlier list rather than adding to it.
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
    // The repaint area moved into document coordinates, to match the translated painter.
    const QRectF clip = QRectF(event->rect()).translated(offset);
    drawParagraphBorders(p, *document(), clip);
    if (hooks_)
        paintCellHooks(p, *this, *hooks_, clip);
}

void RichTextViewer::setCellHooks(RichCellHooks* hooks)
{
    hooks_ = hooks;
    if (hooks_)
        applyCellStrips(*document(), *hooks_);
    viewport()->update();
}

void RichTextViewer::mousePressEvent(QMouseEvent* event)
{
    // A press the hooks take never reaches the browser, so it neither selects text nor activates a
    // link.
    if (hooks_ && pressCellHooks(*this, *hooks_, event->position().toPoint(), event->button()))
        return;
    QTextBrowser::mousePressEvent(event);
}

void RichTextViewer::keyPressEvent(QKeyEvent* event)
{
    if (hooks_)
        keyThroughCellHooks(*this, *hooks_, [&] { QTextBrowser::keyPressEvent(event); });
    else
        QTextBrowser::keyPressEvent(event);
}

QVariant RichTextViewer::loadResource(int, const QUrl&)
{
    return {};
}

} // namespace pm
