/*
 * Runs PHP's built-in web server as a child process on an unpacked site and speaks raw HTTP to it.
 * The constructor unpacks, picks a port and waits for the server's start line; draait_ turns true
 * only once that line is seen, and without it a request returns an empty answer. get() and post()
 * both end in verzoek(), which opens a socket, writes the request, reads until the connection ends
 * and splits the bytes. The log file is both the start signal and the explanation in fout().
 */
#include "phpsite.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <algorithm>
#include <csignal>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/zip/ziparchive.h"

namespace pm::test {

namespace {

// Binding to port 0 lets the system choose a free port, which getsockname() reads back. The socket
// is closed before PHP opens the port, so another process can still take it; the constructor then
// tries a new one.
int vrijepoort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(fd);
    return ntohs(a.sin_port);
}

int verbind(int poort)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(quint16(poort));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

QByteArray thttpantwoord::kop(const QByteArray& naam) const
{
    for (const auto& k : koppen)
        if (k.first.compare(naam, Qt::CaseInsensitive) == 0)
            return k.second;
    return {};
}

QByteArray thttpantwoord::cookie(const QByteArray& naam) const
{
    QByteArray uit;
    // The '=' in the comparison keeps "sid" from matching "sid2=1". The loop runs to the end, so a
    // later cookie replaces an earlier one.
    for (const auto& k : koppen)
        if (k.first.compare("Set-Cookie", Qt::CaseInsensitive) == 0 && k.second.startsWith(naam + '='))
            uit = k.second.left(k.second.indexOf(';'));
    return uit;
}

PhpSite::PhpSite(const QString& zip, int werkers, const QStringList& instellingen)
{
    const QString php = QStandardPaths::findExecutable(QStringLiteral("php"));
    if (php.isEmpty()) {
        fout_ = QStringLiteral("php is missing: install php-cli (scripts/install-deps installs it)");
        return;
    }
    try {
        extractZip(zip, map(), ZipOverwrite::Never);
    } catch (const ZipError& e) {
        fout_ = QStringLiteral("the zip cannot be unpacked: ") + e.text();
        return;
    }
    const QString sessies = sessiemap();
    // PHP does not create its session folder itself, so it has to exist before the first request.
    QDir().mkpath(sessies);
    php_.setProcessChannelMode(QProcess::MergedChannels);
    // The log goes to a file: a busy test would fill a pipe nobody reads, and the server stops.
    php_.setStandardOutputFile(tmp_.filePath(QStringLiteral("server.log")));
    // Its own process group, so the workers end with it.
    php_.setChildProcessModifier([] { ::setpgid(0, 0); });
    if (werkers > 1) {
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(QStringLiteral("PHP_CLI_SERVER_WORKERS"), QString::number(werkers));
        php_.setProcessEnvironment(omgeving);
    }
    // A try fails when php ends before its start line, as when the port is taken, or gives no such
    // line within ten seconds. Each further try draws a new port.
    for (int poging = 0; poging < 5 && !draait_; ++poging) {
        poort_ = vrijepoort();
        QStringList argumenten{QStringLiteral("-d"), QStringLiteral("session.save_path=") + sessies, QStringLiteral("-d"),
                               QStringLiteral("display_errors=stderr")};
        for (const QString& i : instellingen)
            argumenten << QStringLiteral("-d") << i;
        argumenten << QStringLiteral("-S") << QStringLiteral("127.0.0.1:%1").arg(poort_) << QStringLiteral("-t") << map();
        php_.start(php, argumenten);
        if (!php_.waitForStarted(10000)) {
            fout_ = QStringLiteral("php does not start: ") + php_.errorString();
            return;
        }
        // Its own line, not a connect: another test may have taken the port in between.
        const QByteArray gestart = QStringLiteral("(http://127.0.0.1:%1) started").arg(poort_).toLatin1();
        const QDeadlineTimer tot(10000);
        while (!tot.hasExpired() && php_.state() == QProcess::Running) {
            // Doubles as the pause between looks at the log and as the way QProcess learns,
            // without an event loop, that php has ended.
            php_.waitForFinished(100);
            uitvoer_ = log();
            if (uitvoer_.contains(gestart)) {
                draait_ = true;
                break;
            }
        }
        if (!draait_)
            stop();
    }
    if (!draait_)
        fout_ = QStringLiteral("php -S does not answer on 127.0.0.1");
}

PhpSite::~PhpSite()
{
    stop();
}

void PhpSite::stop()
{
    // Also guards the kill below: without a process the id is 0, and a signal to group 0 reaches
    // the test program itself.
    if (php_.state() == QProcess::NotRunning)
        return;
    // Read before waiting, because processId() is 0 once the process has ended. It names the whole
    // group, since setpgid(0, 0) in the child made its pid the group's id.
    const pid_t groep = pid_t(php_.processId());
    ::kill(-groep, SIGTERM);
    if (!php_.waitForFinished(5000)) {
        ::kill(-groep, SIGKILL);
        php_.waitForFinished(5000);
    }
    // The workers outlive their parent's end by a moment.
    ::kill(-groep, SIGKILL);
}

QByteArray PhpSite::log() const
{
    QFile f(tmp_.filePath(QStringLiteral("server.log")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString PhpSite::fout() const
{
    return fout_ + QStringLiteral("\n") + QString::fromLocal8Bit(log());
}

thttpantwoord PhpSite::get(const QString& pad, const QByteArray& cookie)
{
    return verzoek("GET", pad, {}, cookie);
}

thttpantwoord PhpSite::post(const QString& pad, const tvelden& velden, const QByteArray& cookie)
{
    QByteArray body;
    for (const auto& v : velden) {
        if (!body.isEmpty())
            body += '&';
        // Both halves are encoded, so a field "a" with the text "x&y" goes out as a=x%26y and does
        // not split in two. Order and repeated names are kept.
        body += QUrl::toPercentEncoding(v.first) + '=' + QUrl::toPercentEncoding(v.second);
    }
    return verzoek("POST", pad, body, cookie);
}

thttpantwoord PhpSite::verzoek(const QByteArray& methode, const QString& pad, const QByteArray& inhoud,
                               const QByteArray& cookie, const QList<QByteArray>& koppen)
{
    // Stays at status 0 when the site does not run, connecting or sending fails, or no complete
    // header block arrives.
    thttpantwoord a;
    if (!draait_)
        return a;
    const int fd = verbind(poort_);
    if (fd < 0)
        return a;
    // A Host among koppen stands for one that a proxy in front rewrote.
    const bool eigenhost = std::any_of(koppen.begin(), koppen.end(),
                                       [](const QByteArray& k) { return k.toLower().startsWith("host:"); });
    // pad goes into the request line as it stands, so it has to start with '/' and have its blanks
    // encoded already.
    QByteArray v = methode + ' ' + pad.toUtf8() + " HTTP/1.1\r\n";
    if (!eigenhost)
        v += "Host: 127.0.0.1:" + QByteArray::number(poort_) + "\r\n";
    v += "Connection: close\r\n";
    if (!cookie.isEmpty())
        v += "Cookie: " + cookie + "\r\n";
    for (const QByteArray& k : koppen)
        v += k + "\r\n";
    if (methode == "POST")
        v += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + QByteArray::number(inhoud.size())
             + "\r\n";
    v += "\r\n" + inhoud;
    for (qsizetype weg = 0; weg < v.size();) {
        // send() may take only part of the bytes, so weg moves on by what it took. MSG_NOSIGNAL
        // turns a closed connection into an error return instead of a signal that ends the test
        // program.
        const ssize_t n = ::send(fd, v.constData() + weg, size_t(v.size() - weg), MSG_NOSIGNAL);
        if (n <= 0) {
            ::close(fd);
            return a;
        }
        weg += n;
    }
    QByteArray terug;
    // The twenty seconds are shared by the reads, not started anew for each. Normally recv()
    // returns 0 when the server closes, as Connection: close asks; after a timeout the bytes
    // received so far are still parsed.
    const QDeadlineTimer tot(20000);
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(qMax<qint64>(1, tot.remainingTime()))) <= 0)
            break;
        char buf[8192];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        terug.append(buf, n);
    }
    ::close(fd);

    const qsizetype eindkop = terug.indexOf("\r\n\r\n");
    if (eindkop < 0)
        return a;
    const QList<QByteArray> regels = terug.left(eindkop).split('\n');
    const QList<QByteArray> status = regels.value(0).trimmed().split(' ');
    a.status = status.value(1).toInt();
    for (qsizetype i = 1; i < regels.size(); ++i) {
        const QByteArray r = regels[i].trimmed();
        const qsizetype d = r.indexOf(':');
        if (d > 0)
            a.koppen.append({r.left(d).trimmed(), r.mid(d + 1).trimmed()});
    }
    a.inhoud = terug.mid(eindkop + 4);
    if (a.kop("Transfer-Encoding").compare("chunked", Qt::CaseInsensitive) == 0) {
        QByteArray platte;
        qsizetype i = 0;
        // Each chunk is a hexadecimal length, CR LF, the data, CR LF. For
        // "5\r\nhello\r\n0\r\n\r\n" eol is 1 and n is 5, the data starts at 3 and i moves to 10,
        // where the length 0 ends the loop.
        while (i < a.inhoud.size()) {
            const qsizetype eol = a.inhoud.indexOf("\r\n", i);
            if (eol < 0)
                break;
            const int n = a.inhoud.mid(i, eol - i).trimmed().toInt(nullptr, 16);
            if (n <= 0)
                break;
            platte += a.inhoud.mid(eol + 2, n);
            i = eol + 2 + n + 2;
        }
        a.inhoud = platte;
    }
    return a;
}

} // namespace pm::test
