/*
 * Draws a centimetre scale over a text editor and lets the user drag the document's left and right
 * margins. The margins live in the root frame's format, not in the ruler: painting, hit testing
 * and dragging read them from there, and setMargins writes them back. Positions are converted
 * between ruler and document through origin(), which follows the editor's horizontal scrolling. A
 * press picks the marker, moves set the margin, and the release ends the drag and its undo step.
 */
#include "platform/richtext/gui/richruler.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFrame>

namespace pm {

namespace {

constexpr qreal kPixelsPerCm = 96 / 2.54;
// Both the reach of a marker on either side, in pixels, and the width it is drawn with.
constexpr int kGrip = 4;

} // namespace

RichRuler::RichRuler(QTextEdit* editor, QWidget* parent) : QWidget(parent), editor_(editor)
{
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // over a marker.
    setMouseTracking(true);
    auto repaint = [this] { update(); };
    connect(editor_, &QTextEdit::cursorPositionChanged, this, repaint);
    connect(editor_->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    connect(editor_->document(), &QTextDocument::contentsChanged, this, repaint);
}

QSize RichRuler::sizeHint() const
{
    return {400, 24};
}

qreal RichRuler::origin() const
{
    // Goes through global coordinates, so ruler and viewport need not share a parent. With the
    // viewport 30 pixels to the right and the editor scrolled by 50, the origin is -20.
    const int viewportLeft = mapFromGlobal(editor_->viewport()->mapToGlobal(QPoint(0, 0))).x();
    return viewportLeft - editor_->horizontalScrollBar()->value();
}

qreal RichRuler::documentWidth() const
{
    const qreal w = editor_->document()->textWidth();
    // The text width is -1 while the document has none set; the visible width then stands in.
    return w > 0 ? w : editor_->viewport()->width();
}

qreal RichRuler::leftMargin() const
{
    return editor_->document()->rootFrame()->frameFormat().leftMargin();
}

qreal RichRuler::rightMargin() const
{
    return editor_->document()->rootFrame()->frameFormat().rightMargin();
}

int RichRuler::leftMarkerX() const
{
    return int(std::floor(origin() + leftMargin()));
}

int RichRuler::rightMarkerX() const
{
    return int(std::floor(origin() + documentWidth() - rightMargin()));
}

void RichRuler::setMargins(qreal left, qreal right)
{
    const qreal width = documentWidth();
    // Half the width is the limit for each side, so the margins can meet but not cross: at a width
    // of 600, a left margin of 400 becomes 300.
    left = std::clamp<qreal>(left, 0, width / 2);
    right = std::clamp<qreal>(right, 0, width / 2);
    QTextFrame* root = editor_->document()->rootFrame();
    QTextFrameFormat f = root->frameFormat();
    if (f.leftMargin() == left && f.rightMargin() == right)
        return;
    // One drag is one undo step.
    QTextCursor c(editor_->document());
    // The first change of a drag opens a new edit block and sets joinUndo_, so that later moves
    // join it. Outside a drag the flag stays false and each call is a step of its own.
    if (joinUndo_)
        c.joinPreviousEditBlock();
    else
        c.beginEditBlock();
    joinUndo_ = drag_ != Drag::None;
    f.setLeftMargin(left);
    f.setRightMargin(right);
    root->setFrameFormat(f);
    c.endEditBlock();
    update();
    emit marginsChanged(left, right);
}

void RichRuler::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const qreal x0 = origin();
    const qreal width = documentWidth();
    p.fillRect(QRectF(x0 + leftMargin(), 2, width - leftMargin() - rightMargin(), height() - 4), palette().base());
    p.setPen(palette().text().color());
    QFont small = font();
    // A font sized in pixels reports a point size of -1, which the lower bound also turns into 6.
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.75));
    p.setFont(small);
    // One step per millimetre: whole centimetres after zero get their number, half centimetres a
    // longer tick, the others a short one.
    for (int mm = 0; mm * kPixelsPerCm / 10 <= width; ++mm) {
        const qreal x = x0 + mm * kPixelsPerCm / 10;
        if (mm % 10 == 0 && mm > 0)
            p.drawText(QRectF(x - 10, 2, 20, height() / 2.0), Qt::AlignCenter, QString::number(mm / 10));
        else
            p.drawLine(QPointF(x, height() - (mm % 5 == 0 ? 8 : 5)), QPointF(x, height() - 2));
    }
    // The caret paragraph's left indent and first-line indent.
    const QTextBlockFormat bf = editor_->textCursor().blockFormat();
    // The upper tick marks the first line and the lower one the remaining lines; with a negative
    // text indent the upper one stands further left.
    const qreal indent = x0 + leftMargin() + bf.leftMargin();
    p.drawLine(QPointF(indent + bf.textIndent(), 2), QPointF(indent + bf.textIndent(), 6));
    p.drawLine(QPointF(indent, height() - 6), QPointF(indent, height() - 2));
    p.setBrush(palette().highlight());
    for (int x : {leftMarkerX(), rightMarkerX()})
        p.drawRect(QRect(x - kGrip / 2, height() / 2 - 4, kGrip, 8));
}

void RichRuler::mousePressEvent(QMouseEvent* event)
{
    const int x = int(event->position().x());
    // Where both markers are within reach, the left one wins.
    if (std::abs(x - leftMarkerX()) <= kGrip)
        drag_ = Drag::Left;
    else if (std::abs(x - rightMarkerX()) <= kGrip)
        drag_ = Drag::Right;
}

void RichRuler::mouseMoveEvent(QMouseEvent* event)
{
    const int x = int(event->position().x());
    if (drag_ == Drag::None) {
        const bool over = std::abs(x - leftMarkerX()) <= kGrip || std::abs(x - rightMarkerX()) <= kGrip;
        setCursor(over ? Qt::SizeHorCursor : Qt::ArrowCursor);
        return;
    }
    if (drag_ == Drag::Left)
        setMargins(x - origin(), rightMargin());
    else
        setMargins(leftMargin(), origin() + documentWidth() - x);
}

void RichRuler::mouseReleaseEvent(QMouseEvent*)
{
    drag_ = Drag::None;
    joinUndo_ = false;
}

} // namespace pm
