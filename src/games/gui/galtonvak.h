#pragma once
// Widgets that the Galton board and the grid window share: the box that shows the model's
// picture and the spin edit of the number of rows or steps.
#include <QGridLayout>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QSpinBox>
#include <QWidget>
#include <algorithm>

#include "core/gui/invoermarkering.h"
#include "core/numbers.h"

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

// The scroll box with the picture, in column 1 of the window's grid from row 1 down over `rijen` rows.
inline QScrollArea* maakgaltonbeeld(QGridLayout& hoofd, QWidget* paneel, const QImage& beeld, int rijen,
                                    QWidget*& beeldvak)
{
    auto* scroll = new QScrollArea(paneel);
    scroll->setWidgetResizable(false);
    beeldvak = new tgaltonbeeldvak(beeld, scroll);
    scroll->setWidget(beeldvak);
    hoofd.addWidget(scroll, 1, 1, rijen, 1);
    hoofd.setColumnStretch(1, 1);
    return scroll;
}

// Reads a probability from the edit, marking it with the reason when it is no number in 0 … 1.
inline bool leeskans(QLineEdit& edit, long double& kans)
{
    QString reden;
    if (!leesreeel(edit.text(), kans, reden)) {
        markeerinvoer(edit, reden);
        return false;
    }
    if (kans < 0 || kans > 1) {
        markeerinvoer(edit, QStringLiteral("The probability lies between 0 and 1"));
        return false;
    }
    markeerinvoer(edit, QString());
    return true;
}

} // namespace pm
