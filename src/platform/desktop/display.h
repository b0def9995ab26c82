#pragma once
// Qt aborts with a core dump when no window system can be reached; a program started outside a
// desktop session says why in one line instead.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace pm {

// Empty when the program can show its windows: a display in the environment, or a platform
// that needs none (offscreen, vnc …) chosen with -platform or QT_QPA_PLATFORM; otherwise the
// line to print.
QString missingDisplayMessage(const QString& program, const QStringList& arguments,
                              const QProcessEnvironment& environment);

// For main(), before the application object exists: prints the line to stderr and returns false
// when there is no display.
bool displayAvailable(const char* program, int argc, char** argv);

} // namespace pm
