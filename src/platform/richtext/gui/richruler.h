#pragma once
// The ruler above the editor: a scale in centimetres with the document's left and right
// margins, which the user drags, and the caret paragraph's indents.
#include <QWidget>

class QTextEdit;

namespace pm {

class RichRuler : public QWidget {
    Q_OBJECT
public:
    explicit RichRuler(QTextEdit* editor, QWidget* parent = nullptr);

    qreal leftMargin() const;
    qreal rightMargin() const;
    // Sets the document's margins (pixels), as one undo step.
    void setMargins(qreal left, qreal right);

    // Where the markers stand, in the ruler's coordinates.
    int leftMarkerX() const;
    int rightMarkerX() const;

    QSize sizeHint() const override;

signals:
    void marginsChanged(qreal left, qreal right);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    qreal origin() const; // the x of the document's left edge
    qreal documentWidth() const;

    QTextEdit* editor_;
    enum class Drag { None, Left, Right } drag_ = Drag::None;
    bool joinUndo_ = false;
};

} // namespace pm
