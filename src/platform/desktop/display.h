#pragma once
// Qt aborts with a core dump when no window system can be reached; a program started outside a
// desktop session, or with a display that is gone, says why in one line instead.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

namespace pm {

// Whether a window system answers: `platform` is "xcb" (name as in DISPLAY) or "wayland" (the
// socket's full path).
using DisplayProbe = std::function<bool(const QString& platform, const QString& name)>;

// Connects to the X server or the Wayland socket and hangs up again.
bool displayAnswers(const QString& platform, const QString& name);

// Empty when the program can show its windows: a display that answers for a platform Qt will
// try, or a platform that needs none (offscreen, vnc …) chosen with -platform or
// QT_QPA_PLATFORM; otherwise the line to print.
QString missingDisplayMessage(const QString& program, const QStringList& arguments,
                              const QProcessEnvironment& environment, const DisplayProbe& probe = displayAnswers);

// For main(), before the application object exists: prints the line to stderr and returns false
// when there is no display.
bool displayAvailable(const char* program, int argc, char** argv);

} // namespace pm
