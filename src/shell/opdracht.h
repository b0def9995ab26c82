#pragma once
// The assignment the lesson pane shows beside the module windows: up to two assignment texts
// and a lesson, the pane's rectangle and whether it is shown. The command line fills it; the
// lesson pane reads it. Until the pane exists a lesson is kept as the bytes of its file.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "shell/menumodel.h"

namespace pm {

// One assignment text: the whole file, RTF or the rich-text layer's own form.
class trtf {
public:
    static std::unique_ptr<trtf> create() { return std::make_unique<trtf>(); }
    // A file name or an http(s) address read whole; an empty text when nothing can be read.
    static std::unique_ptr<trtf> laadvanurl(const QString& naam);
    // The whole local file; FileOpenError when it cannot be opened.
    void laadvanbestand(const QString& naam);

    QByteArray inhoud;
};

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

class topdracht {
public:
    static std::unique_ptr<topdracht> create() { return std::make_unique<topdracht>(); }

    std::unique_ptr<trtf> tekst1; // none while there is no first text
    std::unique_ptr<trtf> tekst2;
    std::unique_ptr<tles> les;
    trechthoek venster; // screen pixels
    bool toon = true;
};

// Owned by the slot; none until the command line names a lesson or an assignment text.
extern std::unique_ptr<topdracht> huidigeopdracht;
// The text is in the rich-text layer's own form rather than RTF.
extern bool opdracht1rvf;
extern bool opdracht2rvf;

} // namespace pm
