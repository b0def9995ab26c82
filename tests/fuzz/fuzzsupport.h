#pragma once
// What every fuzz target shares: the program state a reader expects, set up once.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/taal.h"
#include "platform/binstream.h"
#include "core/vars.h"
#include "platform/net/transport.h"
#include "platform/random.h"

namespace pm::fuzz {

// A GUI application on the offscreen platform (fonts and documents need one), the globals at their
// start values and no message box or network transfer: each would stall a run.
inline void initProgram()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static auto* app = new QGuiApplication(argc, argv);
    (void)app;
    initvars(1024);
    decimaalteken = QChar('.');
    startdecimaalteken = QChar('.');
    duizendtalteken = QChar(',');
    datumscheidingsteken = QChar('-');
    programRandom().seed(20261221);
    zetmeldingresponder([](const tmelding&) { return mrOk; });
    zetinvoerresponder([](const QString&, const QString&, QString&) { return false; });
    net::zetuitvoering([](void*) { return 7; }); // CURLE_COULDNT_CONNECT
}

// A folder of the target's own, for readers that take a file name; made at the first call.
inline QString scratchFolder()
{
    static auto* folder = new QTemporaryDir();
    if (!folder->isValid())
        __builtin_trap();
    return folder->path();
}

inline QString scratchFile(const QString& name)
{
    return scratchFolder() + QLatin1Char('/') + name;
}

// A short write would test the disk instead of the reader.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        __builtin_trap();
}

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// What write(stream) puts out, and what read(stream) makes of bytes, through a memory stream.
template <class Write> QByteArray writtenBytes(Write write)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    BinaryStream w(out);
    write(w);
    return bytes;
}

template <class Read> auto readBytes(QByteArray& bytes, Read read)
{
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    BinaryStream s(in);
    return read(s);
}

} // namespace pm::fuzz
