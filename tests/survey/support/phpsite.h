#pragma once
// A web version unpacked from its zip into a temporary folder and served by PHP's own web
// server on 127.0.0.1, on a free port, for as long as the object lives. Requests are plain
// HTTP/1.1 over a socket, one connection each, so a test sees status, headers and body as sent.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pm::test {

struct thttpantwoord {
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> koppen;
    QByteArray inhoud;

    // The first header of that name (case aside), or empty.
    QByteArray kop(const QByteArray& naam) const;
    // "name=value" of the last cookie of that name the answer sets, or empty.
    QByteArray cookie(const QByteArray& naam) const;
};

using tvelden = QList<QPair<QString, QString>>;

class PhpSite {
public:
    // Unpacks the zip and starts the server; see draait() and fout(). With werkers above 1 the
    // server answers that many requests at once, as a busy site does. instellingen: further
    // php.ini settings, each "name=value".
    explicit PhpSite(const QString& zip, int werkers = 0, const QStringList& instellingen = {});
    ~PhpSite();
    PhpSite(const PhpSite&) = delete;
    PhpSite& operator=(const PhpSite&) = delete;

    bool draait() const { return draait_; }
    // Why the site does not run, with what the server wrote.
    QString fout() const;
    // The folder served.
    QString map() const { return tmp_.filePath(QStringLiteral("site")); }
    // The folder in which the server keeps its sessions.
    QString sessiemap() const { return tmp_.filePath(QStringLiteral("sessions")); }
    // "http://127.0.0.1:PORT/".
    QString adres() const { return QStringLiteral("http://127.0.0.1:%1/").arg(poort_); }

    thttpantwoord get(const QString& pad, const QByteArray& cookie = {});
    thttpantwoord post(const QString& pad, const tvelden& velden, const QByteArray& cookie = {});
    // koppen: further header lines, each without its line end; a Host line among them replaces
    // the server's own.
    thttpantwoord verzoek(const QByteArray& methode, const QString& pad, const QByteArray& inhoud,
                          const QByteArray& cookie, const QList<QByteArray>& koppen = {});

private:
    void stop();
    QByteArray log() const;

    QTemporaryDir tmp_;
    QProcess php_;
    int poort_ = 0;
    bool draait_ = false;
    QString fout_;
    QByteArray uitvoer_; // what the server wrote while starting
};

} // namespace pm::test
