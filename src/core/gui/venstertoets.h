#pragma once
// The key filter of a window that takes its own keys wherever the focus is in it.
#include <functional>

#include <QChar>

class QEvent;
class QObject;
class QWidget;

namespace pm {

// A key press on the window or any widget in it goes to toets (key, character), which says
// whether it took it; the release of a Space it took is swallowed too, so that the focused
// button is not clicked. With alleenvenster, keys of the widgets in it are left to them.
// Returns whether the event is taken.
bool venstertoets(QWidget& venster, QObject* object, QEvent* event, bool& spatieopgevangen,
                  const std::function<bool(int, QChar)>& toets, bool alleenvenster = false);

} // namespace pm
