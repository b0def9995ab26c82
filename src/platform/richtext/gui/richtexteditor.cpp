/*
 * Extends Qt's text editor with RTF loading, saving and pasting, embedded controls, and drawing
 * and input for table-cell hooks. RTF is read into a document, either the editor's own or a
 * temporary one whose content is then inserted at the caret. Painting lets Qt draw the text first
 * and lays borders, grid lines and hooks over it. Mouse presses are offered to the hooks before
 * the editor handles them, and key presses go through them.
 */
#include "platform/richtext/gui/richtexteditor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocumentFragment>

#include "platform/richtext/richitems.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"

namespace pm {

namespace {

const QString kRtfMime = QStringLiteral("text/rtf");

} // namespace

RichTextEditor::RichTextEditor(QWidget* parent, RichControlRegistry registry) : QTextEdit(parent)
{
    setAcceptRichText(true);
    controls_ = new RichControlHost(this, std::move(registry));
}

bool RichTextEditor::loadRtf(const QByteArray& rtf)
{
    const bool ok = readRtf(rtf, *document()).ok;
    // Reading pushed the caret to the end; a document opens at its top.
    setTextCursor(QTextCursor(document()));
    // The strips go in before the undo stacks are cleared, so the user can undo neither them nor
    // the loading. The controls are reloaded last, from the finished document.
    if (hooks_)
        applyCellStrips(*document(), *hooks_);
    document()->clearUndoRedoStacks();
    controls_->reload();
    return ok;
}

QByteArray RichTextEditor::rtf() const
{
    return writeRtf(*document());
}

QMimeData* RichTextEditor::createMimeDataFromSelection() const
{
    // Qt takes ownership of the returned object, hence the release.
    return richMimeData(*document(), textCursor().selection()).release();
}

bool RichTextEditor::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasFormat(kRtfMime) || QTextEdit::canInsertFromMimeData(source);
}

void RichTextEditor::insertDocument(const QTextDocument& source)
{
    // Pictures are resources of their document: they move with the text.
    for (const RichItem& item : richItems(source))
        if (item.kind == RichItemKind::Picture) {
            // QTextCursor wants a non-const document; the cursors here only select and read the
            // source.
            QTextCursor c(const_cast<QTextDocument*>(&source));
            c.setPosition(item.position);
            // A picture takes up one character, and charFormat() describes the character before
            // the position, so the cursor has to stand just after the picture.
            c.setPosition(item.position + 1, QTextCursor::KeepAnchor);
            addPictureResource(*document(), pictureBytes(source, c.charFormat().toImageFormat().name()));
        }
    QTextCursor all(const_cast<QTextDocument*>(&source));
    all.select(QTextCursor::Document);
    textCursor().insertFragment(all.selection());
}

void RichTextEditor::insertFromMimeData(const QMimeData* source)
{
    if (source->hasFormat(kRtfMime)) {
        QTextDocument pasted;
        // Reading into a separate document first leaves the editor untouched when the RTF is bad;
        // the paste then falls back to what Qt makes of the other formats.
        if (readRtf(source->data(kRtfMime), pasted).ok) {
            QTextCursor c = textCursor();
            // Makes the whole paste a single undo step.
            c.beginEditBlock();
            insertDocument(pasted);
            c.endEditBlock();
            return;
        }
    }
    QTextEdit::insertFromMimeData(source);
}

QStringList RichTextEditor::pasteFormsOffered() const
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    // Forms that are absent are left out, so an index here is no PasteForm value: with HTML and
    // text only, index 0 is HTML. Match the answer by its name.
    QStringList forms;
    if (!mime)
        return forms;
    if (mime->hasFormat(kRtfMime))
        forms << QStringLiteral("Rich text");
    if (mime->hasHtml())
        forms << QStringLiteral("HTML");
    if (mime->hasText())
        forms << QStringLiteral("Plain text");
    return forms;
}

void RichTextEditor::pasteAs(PasteForm form)
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime)
        return;
    // insertFromMimeData prefers RTF whenever it is present, so it is given an object that holds
    // the chosen form alone.
    QMimeData only;
    switch (form) {
    case PasteForm::Rich:
        if (mime->hasFormat(kRtfMime))
            only.setData(kRtfMime, mime->data(kRtfMime));
        break;
    case PasteForm::Html: only.setHtml(mime->html()); break;
    case PasteForm::Plain: only.setText(mime->text()); break;
    }
    insertFromMimeData(&only);
}

QVariant RichTextEditor::loadResource(int, const QUrl&)
{
    // Asked for resources the document does not hold. The editor supplies none, so pictures must
    // be added to the document beforehand, as insertDocument does.
    return {};
}

void RichTextEditor::setShowGridLines(bool show)
{
    showGridLines_ = show;
    viewport()->update();
}

void RichTextEditor::setCellHooks(RichCellHooks* hooks)
{
    // Null turns the hooks off. Otherwise the object must stay alive until it is replaced here, as
    // painting and input use this pointer.
    hooks_ = hooks;
    if (hooks_)
        applyCellStrips(*document(), *hooks_);
    viewport()->update();
}

void RichTextEditor::paintEvent(QPaintEvent* event)
{
    QTextEdit::paintEvent(event);
    QPainter p(viewport());
    // The overlays work in document coordinates: scrolled down by 300, a repaint that starts at 20
    // in the viewport has its clip start at 320.
    const QPointF offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    p.translate(-offset);
    const QRectF clip = QRectF(event->rect()).translated(offset);
    drawParagraphBorders(p, *document(), clip);
    if (showGridLines_)
        paintGridLines(p, *document(), clip);
    if (hooks_)
        paintCellHooks(p, *this, *hooks_, clip);
}

void RichTextEditor::mousePressEvent(QMouseEvent* event)
{
    if (hooks_ && pressCellHooks(*this, *hooks_, event->position().toPoint(), event->button()))
        return;
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
        const QString href = anchorAt(event->position().toPoint());
        if (!href.isEmpty()) {
            // The press is not passed on, so following a link neither moves the caret nor changes
            // the selection.
            emit linkActivated(href);
            return;
        }
    }
    QTextEdit::mousePressEvent(event);
}

void RichTextEditor::keyPressEvent(QKeyEvent* event)
{
    // The callable captures the event by reference, so it is valid only during this call.
    if (hooks_)
        keyThroughCellHooks(*this, *hooks_, [&] { QTextEdit::keyPressEvent(event); });
    else
        QTextEdit::keyPressEvent(event);
}

} // namespace pm
