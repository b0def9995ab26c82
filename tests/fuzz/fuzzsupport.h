#pragma once
// What every fuzz target shares: the program state a reader expects, set up once.
#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/taal.h"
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

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace pm::fuzz
