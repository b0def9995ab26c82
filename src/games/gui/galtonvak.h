#pragma once
// What the Galton board and the grid window share: the box that shows the model's picture, the
// spin edit of the number of rows or steps, the probability reader and the frame around a
// tgalton (its picture, the scroll box, the redraw, the run's begin and end).
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
#include <memory>

#include "games/gui/simframe.h"
#include "games/varsgalton.h"

class QGridLayout;
class QScrollArea;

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

// Reads a probability from the edit, marking it with the reason when it is no number in 0 … 1.
bool leeskans(QLineEdit& edit, long double& kans);

// The window of a tgalton drawn on `bitmap`. The window makes Edit4 and LMDSpinEdit2 in its own
// groups between the title and voltooi().
class tgaltonvenster : public tsimframe {
public:
    void prepareform();

    QImage bitmap;
    std::unique_ptr<tgalton> model;

    QLineEdit* Edit4 = nullptr;
    trijenspin* LMDSpinEdit2 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* PaintBox3 = nullptr;

    bool lopend = false;
    bool bezigmettekenen = false, tekenenwacht = false;

    // The controls from the model, then a redraw.
    virtual void updategalton();
    // Lays the board out in zichtmaat() and draws it; a redraw asked for meanwhile (a resize the
    // drawing causes) runs once more after it.
    virtual void tekengalton();
    virtual void LMDSpinEdit2Change() = 0;
    void Edit4Change();

protected:
    // Named klasse, with its title and the heading in row 0 of hoofd.
    tgaltonvenster(const char* klasse, const QString& titel, const QString& kop, QWidget* parent);

    // The scroll box with the picture in column 1 from row 1 down over `rijen` rows, the tool strip
    // centred, the controls filled from the model and the two shared edits connected.
    void voltooi(int rijen);
    // The model's p for the probability the edit shows, and back.
    virtual long double kansvan(long double getoond) const { return getoond; }
    virtual QSize zichtmaat() const = 0;
    // After the picture took its new size, before it is repainted.
    virtual void nagrootte() {}
    // A run begins: the counts cleared, `dicht` disabled, the model active.
    void beginrun(std::initializer_list<QWidget*> dicht);
    // A run ends: `open` enabled, the timer stopped, the final picture drawn.
    void eindrun(std::initializer_list<QWidget*> open);

    QWidget* hoofdfocus() override;
    void resizeEvent(QResizeEvent* e) override;

    QGridLayout* hoofd;
};

} // namespace pm
