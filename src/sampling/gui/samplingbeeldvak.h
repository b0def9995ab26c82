#pragma once
// A paint box that shows the picture last copied onto it, with an optional overlay drawn over
// it by its own paint event (the falling dot, a legend).
#include <QImage>

#include "core/gui/grafiekvak.h"

namespace pm {

// Only moves with a button down reach the window, as the sampling windows' handlers expect.
class tbeeldvak : public tgrafiekvak {
public:
    explicit tbeeldvak(QWidget* ouder = nullptr) : tgrafiekvak(ouder, true, false)
    {
        witpalet();
        volg(beeld_);
    }
    // The picture onto the box; the overlay goes.
    void toon(const QImage& beeld)
    {
        beeld_ = beeld;
        bovenop = nullptr;
        update();
    }
    const QImage& beeld() const { return beeld_; }
    // The sampling windows' name of the overlay.
    std::function<void(QPainter&)>& bovenop = opverf;

private:
    QImage beeld_;
};

} // namespace pm
