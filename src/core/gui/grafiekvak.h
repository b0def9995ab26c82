#pragma once
// A paint box whose window paints it: its picture, then what the window paints over it; its
// mouse goes to the window (by default it follows the mouse).
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <functional>

namespace pm {

class tgrafiekvak : public QWidget {
    Q_OBJECT
public:
    // wit: the box is opaque and white under its picture; otherwise its background shows.
    // volgtmuis false: only moves with a button down reach the window.
    explicit tgrafiekvak(QWidget* ouder = nullptr, bool wit = false, bool volgtmuis = true);
    QImage beeld;                          // at the top left, when there is one
    std::function<void(QPainter&)> opverf; // over the picture
    // Shows bron in place of beeld: a bitmap of the window that outlives the box and that the
    // window redraws in place.
    void volg(const QImage& bron) { bron_ = &bron; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // White as the window colour of the box's palette, which the controls placed on it inherit.
    void witpalet();

private:
    bool wit_;
    const QImage* bron_ = nullptr;
};

// A paint box that hands its mouse to the window; an event with no handler goes on to the
// box's parent, as a plain widget's does.
class tmuisvak : public tgrafiekvak {
public:
    using tgrafiekvak::tgrafiekvak;
    std::function<void(QMouseEvent&)> druk, beweeg, los;

protected:
    void mousePressEvent(QMouseEvent* e) override { geef(druk, e); }
    void mouseMoveEvent(QMouseEvent* e) override { geef(beweeg, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { geef(los, e); }

private:
    static void geef(const std::function<void(QMouseEvent&)>& doel, QMouseEvent* e)
    {
        if (doel)
            doel(*e);
        else
            e->ignore();
    }
};

} // namespace pm
