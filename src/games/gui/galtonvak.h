#pragma once
// Widgets that the Galton board and the grid window share: the box that shows the model's
// picture and the spin edit of the number of rows or steps.
#include <QImage>
#include <QPainter>
#include <QSpinBox>
#include <QWidget>
#include <algorithm>

namespace pm {

// Shows a window's picture; the window sizes it after each layout, a paint only copies.
class tgaltonbeeldvak : public QWidget {
public:
    tgaltonbeeldvak(const QImage& beeld, QWidget* parent) : QWidget(parent), beeld_(beeld) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter c(this);
        c.drawImage(0, 0, beeld_);
    }

private:
    const QImage& beeld_;
};

// Steps within 1 … 12 yet takes a typed whole number up to 99, so that a number the window
// refuses can be typed and the refusal shown.
class trijenspin : public QSpinBox {
public:
    explicit trijenspin(QWidget* parent = nullptr) : QSpinBox(parent) { setRange(1, 99); }
    void stepBy(int stappen) override { setValue(std::clamp(value() + stappen, 1, 12)); }
};

} // namespace pm
