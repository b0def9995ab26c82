/*
 * Sorts a box's mouse events into press, drag and release calls; the caller keeps the dragging
 * state and passes it in.
 */
#include "core/gui/sleeplijn.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cstdlib>

namespace pm {

bool bijlijn(int x, int lijn)
{
    // With the line at 100, x from 91 to 109 takes it; 90 and 110 do not.
    return std::abs(x - lijn) < 10;
}

bool lijnmuis(QWidget& vak, QEvent& event, bool slepend, int lijn, bool grijpbaar, const std::function<bool(int)>& druk,
              const std::function<void(int)>& sleep, const std::function<void(int)>& los)
{
    // Called only in the mouse cases, since the cast is valid for a QMouseEvent alone.
    const auto x = [&event] { return static_cast<QMouseEvent&>(event).position().toPoint().x(); };
    switch (event.type()) {
    case QEvent::MouseButtonPress: return druk(x());
    case QEvent::MouseMove:
        if (slepend)
            sleep(x());
        else if (grijpbaar)
            vak.setCursor(bijlijn(x(), lijn) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        break;
    case QEvent::MouseButtonRelease:
        if (slepend) {
            los(x());
            return true;
        }
        break;
    default: break;
    }
    return false;
}

} // namespace pm
