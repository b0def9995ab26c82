#pragma once
// A paint box that shows the picture last copied onto it, with an optional overlay drawn over
// it by its own paint event (the falling dot, a legend).
#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

namespace pm {

class tbeeldvak : public QWidget {
public:
    explicit tbeeldvak(QWidget* ouder = nullptr);
    // The picture onto the box; the overlay goes.
    void toon(const QImage& beeld);
    const QImage& beeld() const { return beeld_; }
    std::function<void(QPainter&)> bovenop;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage beeld_;
};

} // namespace pm
