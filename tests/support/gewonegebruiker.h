#pragma once
// Root writes into any folder whatever its permission bits, so a check of what happens in a
// folder the program cannot write runs, when the tests run as root, in a child process as the
// user "nobody". The check's text comes back; "(...)" when the child could not run it.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdio>
#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pm::test {

inline QString alsgewonegebruiker(const std::function<QString()>& check)
{
    if (::geteuid() != 0)
        return check();
    int buis[2];
    if (::pipe(buis) != 0)
        return QStringLiteral("(no pipe)");
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t kind = ::fork();
    if (kind < 0)
        return QStringLiteral("(no fork)");
    if (kind == 0) {
        ::close(buis[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const QByteArray uit = check().toUtf8();
        qsizetype geschreven = 0;
        while (geschreven < uit.size()) {
            const ssize_t n = ::write(buis[1], uit.constData() + geschreven, std::size_t(uit.size() - geschreven));
            if (n <= 0)
                ::_exit(3);
            geschreven += n;
        }
        ::_exit(0);
    }
    ::close(buis[1]);
    QByteArray uit;
    char blok[4096];
    ssize_t n;
    while ((n = ::read(buis[0], blok, sizeof blok)) > 0)
        uit.append(blok, n);
    ::close(buis[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("(the check as another user did not finish)");
    return QString::fromUtf8(uit);
}

// Runs `body` with HOME at `thuis` and the desktop's folder settings read from there.
inline QString metthuis(const QString& thuis, const std::function<QString()>& body)
{
    const QByteArray oudthuis = qgetenv("HOME"), oudconfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", thuis.toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    const QString uit = body();
    qputenv("HOME", oudthuis);
    if (!oudconfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", oudconfig);
    return uit;
}

// Opens a folder for the other user: read and enter, and also write when `schrijven`.
inline void openvooranderen(const QString& map, bool schrijven)
{
    QFile::setPermissions(map, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                   QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                   QFileDevice::ExeOther |
                                   (schrijven ? QFileDevice::WriteGroup | QFileDevice::WriteOther
                                              : QFileDevice::Permissions()));
}

// A folder nobody but root may write: read and enter only, for its owner too.
inline void alleenlezen(const QString& map)
{
    QFile::setPermissions(map, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                   QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

} // namespace pm::test
