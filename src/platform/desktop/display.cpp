#include "platform/desktop/display.h"

#include <cstdio>

namespace pm {

QString missingDisplayMessage(const QString& program, const QStringList& arguments,
                              const QProcessEnvironment& environment)
{
    for (const QString& a : arguments)
        if (a == QLatin1String("-platform") || a == QLatin1String("--platform"))
            return {};
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!environment.value(QLatin1String(name)).isEmpty())
            return {};
    return QStringLiteral("%1 needs a graphical desktop: no display was found (DISPLAY and WAYLAND_DISPLAY are "
                          "not set)")
        .arg(program);
}

bool displayAvailable(const char* program, int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString message =
        missingDisplayMessage(QString::fromUtf8(program), arguments, QProcessEnvironment::systemEnvironment());
    if (message.isEmpty())
        return true;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return false;
}

} // namespace pm
