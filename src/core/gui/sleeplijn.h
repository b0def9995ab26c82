#pragma once
// A vertical line on a paint box that the mouse takes near it and drags sideways.
#include <functional>

class QEvent;
class QWidget;

namespace pm {

// Whether x lies near enough the line at lijn to take it.
bool bijlijn(int x, int lijn);

// The box's mouse event: a press goes to druk (which says whether it took the line); a move
// goes to sleep while slepend, and otherwise, when the line can be taken (grijpbaar), shows the
// hand near it and the arrow elsewhere; a release while slepend goes to los. Returns whether
// the event is taken.
bool lijnmuis(QWidget& vak, QEvent& event, bool slepend, int lijn, bool grijpbaar, const std::function<bool(int)>& druk,
              const std::function<void(int)>& sleep, const std::function<void(int)>& los);

} // namespace pm
