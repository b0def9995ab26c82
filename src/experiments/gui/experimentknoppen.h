#pragma once
// What the timing experiments share: Space as their own key, the pictures of their delete and
// save buttons, and the data window on their results.
#include <QIcon>
#include <functional>
#include <memory>

class QEvent;
class QObject;
class QWidget;

namespace pm {

class tsetup;

// Space reaches the window before any control and never clicks a button; it acts once per
// press. While no run is active a line edit (a player's name) takes its blanks.
class texperimentspatie {
public:
    // For the window's application-wide event filter: true when the event was consumed.
    bool filter(QWidget& venster, QObject* object, QEvent* event, bool bezig, const std::function<void()>& actie);

private:
    bool opgevangen_ = false;
};

enum class texperimentknop { wissen, bewaren };
QIcon experimentknopbeeld(texperimentknop soort);

// The data window on the set, made current for the window's time, with its file commands off
// and its main-menu item reading "Close"; the previous data set is current again afterwards,
// also when the window fails (which is told).
void toonexperimentdata(QWidget* eigenaar, std::unique_ptr<tsetup> set);

} // namespace pm
