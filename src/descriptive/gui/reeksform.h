#pragma once
// The series view of the normal-plot overview: the values of one variable in stored case order,
// each joined by a vertical line to the mean, a window of cases at a time with a scroll bar
// when the data set holds more. Its hub hands it the variable and the statistics record, which
// it does not own.
//
// Closing a docked series view tells the hub (code 3) and only hides it; the hub frees it.
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "core/assen.h"

class QScrollBar;

namespace pm {

class tbesstat;
class tverfvak;
class tvariabele;

class Treeksform : public QWidget {
    Q_OBJECT
public:
    explicit Treeksform(QWidget* parent = nullptr);
    ~Treeksform() override;

    tverfvak* PaintBox1;
    QScrollBar* ScrollBar1;

    std::unique_ptr<t_assen> assen;
    QPointer<QWidget> dokhouder;
    tvariabele* variabele = nullptr;   // not owned
    QImage beeld;                      // the last picture drawn
    const tbesstat* besstat = nullptr; // not owned

    // A new pair of axes for the paint box.
    void prepareform();
    // Draws the series on a picture of the given size; throws when the layout fails.
    void tekenen(QPainter& canvas, QSize maat);
    void PaintBox1Paint(QPainter& p);
    void ScrollBar1Change();

protected:
    void closeEvent(QCloseEvent* e) override;
};

} // namespace pm
