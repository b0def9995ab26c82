#include "platform/desktop/display.h"

#include <cstdio>

namespace pm {

namespace {

// xcb and wayland need a window system; offscreen, minimal, vnc and the like do not.
bool needsWindowSystem(const QString& platforms)
{
    for (const QString& p : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = p.section(QLatin1Char(':'), 0, 0).trimmed();
        if (!name.startsWith(QLatin1String("xcb")) && !name.startsWith(QLatin1String("wayland")))
            return false;
    }
    return true;
}

} // namespace

QString missingDisplayMessage(const QString& program, const QStringList& arguments,
                              const QProcessEnvironment& environment)
{
    QString chosen = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == QLatin1String("-platform") || arguments[i] == QLatin1String("--platform"))
            chosen = arguments[i + 1];
    if (!chosen.isEmpty() && !needsWindowSystem(chosen))
        return {};
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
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
