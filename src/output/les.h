#pragma once
// A lesson as the command line loads it: for now the bytes of its file, kept until the lesson
// reader takes them.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace pm {

class tles {
public:
    // A file name or an http(s) address read whole; an empty lesson when nothing can be read.
    static std::unique_ptr<tles> laadvanurl(const QString& naam);
    // FileOpenError when the file cannot be opened.
    static std::unique_ptr<tles> laadvanbestand(const QString& naam);
    // Starts the lesson again: no progress.
    void herstart();

    QByteArray inhoud;
    QString bestandsnaam;
    QString volledigpad;
    std::array<std::int32_t, 4> voortgang{};
};

// The whole local file; FileOpenError when it cannot be opened.
QByteArray leesbestandgeheel(const QString& naam);

} // namespace pm
