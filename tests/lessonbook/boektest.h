#pragma once
// What the book tests share: a book's bytes, a book read from bytes, pictures as BMP bytes, and a
// program folder of the test's own.
#include <QBuffer>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

#include "lessonbook/boek.h"
#include "lessonbook/padenini.h"
#include "lessonbook/programmamap.h"

namespace pm::lessonbook::test {

// A picture of one colour.
inline QImage vlak(int w, int h, QColor c)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(c);
    return i;
}

inline QByteArray bmpbytes(const QImage& i)
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, "BMP");
    return b;
}

inline QByteArray bmpbytes(int w, int h, QColor c)
{
    return bmpbytes(vlak(w, h, c));
}

inline QByteArray bytesvan(const tstartplanning& b)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    BinaryStream s(out);
    b.schrijf(s);
    return bytes;
}

struct tgelezen {
    std::unique_ptr<tstartplanning> boek;
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
};

// Reads as a book being opened does: from a fresh book with zeroed fields.
inline tgelezen leesbytes(QByteArray bytes)
{
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    BinaryStream s(in);
    tgelezen g;
    g.boek = tstartplanning::leeg();
    g.uitkomst = g.boek->leesstream(s);
    return g;
}

inline void schrijfbestand(const QString& naam, const QByteArray& bytes)
{
    QFile f(naam);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

inline QByteArray leesbestand(const QString& naam)
{
    QFile f(naam);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What pm_argdump received in the folder: its arguments, once it has written them (at most 20 s).
inline QStringList ontvangen(const QString& map)
{
    const QString uit = map + QStringLiteral("args.txt");
    QDeadlineTimer deadline(20000);
    while (!QFile::exists(uit) && !deadline.hasExpired())
        QThread::msleep(20);
    QList<QByteArray> delen = leesbestand(uit).split('\0');
    if (!delen.isEmpty()) delen.removeLast();
    QStringList terug;
    for (const QByteArray& d : delen)
        terug << QString::fromUtf8(d);
    return terug;
}

// While alive, PATH holds only the given folder.
class EigenPath {
public:
    explicit EigenPath(const QString& map) : vorig_(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(map)); }
    ~EigenPath() { qputenv("PATH", vorig_); }
    EigenPath(const EigenPath&) = delete;
    EigenPath& operator=(const EigenPath&) = delete;

private:
    QByteArray vorig_;
};

// While alive the program lies in a temporary folder of its own, with the paths at their
// defaults for that folder and the user's settings folder (where a user's copy of guide.INI
// goes) under it as "config"; afterwards they are as before.
class Programmamap {
public:
    Programmamap()
        : vorigconfig_(qgetenv("XDG_CONFIG_HOME")), configgezet_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        vorigbestand_ = programmabestand();
        vorigepaden_ = paden;
        zetprogrammabestand(map_.filePath(QStringLiteral("coursefolio")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(map_.filePath(QStringLiteral("config"))));
        paden = tpaden();
        paden.vernieuwvolledig();
    }
    ~Programmamap()
    {
        zetprogrammabestand(vorigbestand_);
        configgezet_ ? qputenv("XDG_CONFIG_HOME", vorigconfig_) : qunsetenv("XDG_CONFIG_HOME");
        paden = vorigepaden_;
    }
    Programmamap(const Programmamap&) = delete;
    Programmamap& operator=(const Programmamap&) = delete;

    QString pad(const QString& naam) const { return map_.filePath(naam); }
    QString map() const { return map_.path() + QChar('/'); }

private:
    QTemporaryDir map_;
    QByteArray vorigconfig_;
    bool configgezet_;
    QString vorigbestand_;
    tpaden vorigepaden_;
};

} // namespace pm::lessonbook::test
