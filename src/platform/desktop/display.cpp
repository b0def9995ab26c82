/*
 * Finds out before Qt starts whether a window system can be reached, and words the line to print
 * when none can. displayAvailable turns the command line into a list and hands it, with the
 * process environment, to missingDisplayMessage, which works out the platforms, looks up a display
 * name for each and asks the probe about them in order. The first one that answers ends the search
 * with an empty message. Names that stay silent are gathered, and their number picks the wording.
 * The probe is a parameter, so the decision can also run without a real display.
 */
#include "platform/desktop/display.h"

#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace pm {

namespace {

bool isWindowSystem(const QString& name)
{
    // A prefix is enough, so variants such as wayland-egl count as wayland.
    return name.startsWith(QLatin1String("xcb")) || name.startsWith(QLatin1String("wayland"));
}

// The platforms Qt will try, in order; empty when one of them needs no window system.
QStringList windowSystems(const QString& chosen)
{
    if (chosen.isEmpty())
        return {QStringLiteral("xcb"), QStringLiteral("wayland")};
    QStringList uit;
    for (const QString& p : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // An entry may carry options after a colon: "xcb:a=1" is looked at as "xcb".
        const QString name = p.section(QLatin1Char(':'), 0, 0).trimmed();
        // One entry that needs no window system empties the whole list: "xcb;offscreen" gives {},
        // which missingDisplayMessage takes as nothing missing.
        if (!isWindowSystem(name))
            return {};
        uit << (name.startsWith(QLatin1String("xcb")) ? QStringLiteral("xcb") : QStringLiteral("wayland"));
    }
    return uit;
}

QString argumentValue(const QStringList& arguments, std::initializer_list<const char*> names)
{
    QString value;
    // The last occurrence wins, and stopping one short of the end ignores an option that has no
    // value after it.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i)
        for (const char* n : names)
            if (arguments[i] == QLatin1String(n))
                value = arguments[i + 1];
    return value;
}

// As the Wayland client library finds its socket.
QString waylandSocket(const QProcessEnvironment& environment)
{
    const QString name = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return name;
    // "wayland-0" with /run/user/1000 becomes /run/user/1000/wayland-0. Without a runtime folder
    // the bare name is returned, and displayAnswers refuses it as not absolute.
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    return runtime.isEmpty() ? name : runtime + QLatin1Char('/') + name;
}

} // namespace

bool displayAnswers(const QString& platform, const QString& name)
{
    if (platform == QLatin1String("xcb")) {
        const QByteArray display = name.toLocal8Bit();
        xcb_connection_t* c = xcb_connect(display.constData(), nullptr);
        // xcb_connect gives back an object even when it fails, so the error state tells the
        // outcome and the object is released either way.
        const bool answers = xcb_connection_has_error(c) == 0;
        xcb_disconnect(c);
        return answers;
    }
    const QByteArray path = name.toLocal8Bit();
    sockaddr_un address{};
    // A path that fills sun_path completely is refused too, because the zeroed structure must keep
    // a terminating zero.
    if (!name.startsWith(QLatin1Char('/')) || path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const bool answers = ::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(s);
    return answers;
}

QString missingDisplayMessage(const QString& program, const QStringList& arguments,
                              const QProcessEnvironment& environment, const DisplayProbe& probe)
{
    // The command line goes before the environment.
    QString chosen = argumentValue(arguments, {"-platform", "--platform"});
    if (chosen.isEmpty())
        chosen = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    const QStringList systems = windowSystems(chosen);
    if (systems.isEmpty())
        return {};
    QString x11 = argumentValue(arguments, {"-display", "--display"});
    if (x11.isEmpty())
        x11 = environment.value(QStringLiteral("DISPLAY"));
    const QString wayland = waylandSocket(environment);
    QStringList silent;
    for (const QString& system : systems) {
        const QString& name = system == QLatin1String("xcb") ? x11 : wayland;
        if (name.isEmpty() || silent.contains(name))
            continue;
        if (probe(system, name))
            return {};
        silent << name;
    }
    if (silent.isEmpty())
        return QStringLiteral("%1 needs a graphical desktop: no display was found (DISPLAY and WAYLAND_DISPLAY are "
                              "not set)")
            .arg(program);
    if (silent.size() == 1)
        return QStringLiteral("%1 needs a graphical desktop: the display %2 cannot be opened").arg(program, silent[0]);
    // Two names at most get here: systems holds only "xcb" and "wayland", each with one name, and
    // repeats were skipped.
    return QStringLiteral("%1 needs a graphical desktop: neither the display %2 nor %3 can be opened")
        .arg(program, silent[0], silent[1]);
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
