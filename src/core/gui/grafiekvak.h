#pragma once
// A paint box whose window paints it: its picture, then what the window paints over it; its
// mouse goes to the window (it follows the mouse).
#include <QImage>
#include <QWidget>
#include <functional>

namespace pm {

class tgrafiekvak : public QWidget {
    Q_OBJECT
public:
    // wit: the box is opaque and white under its picture; otherwise its background shows.
    explicit tgrafiekvak(QWidget* ouder = nullptr, bool wit = false);
    QImage beeld;                          // at the top left, when there is one
    std::function<void(QPainter&)> opverf; // over the picture

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool wit_;
};

} // namespace pm
