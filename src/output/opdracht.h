#pragma once
// The assignment a teacher hands to the program on the command line: up to two assignment texts
// and a lesson, with the lesson pane's place and state. There is one for the whole run, so the
// pane reappears in every module window as the user left it.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "output/les.h"

namespace pm {

class BinaryStream;

// A rectangle in screen pixels; its width is right - left, its height bottom - top.
struct trect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const trect&) const = default;
};

// One assignment text: the document's bytes (RTF, or the rich-text layer's own form for a
// ".rvf" file) and three header fields that travel unchanged with it in its stream form.
//
// Stream form, little-endian: int32 length L, kop1 (16 bytes), kop2 (8), kop3 (16), then L
// document bytes (none when L is 0 or less). Other files embed it (game trees).
class trtf {
public:
    static std::unique_ptr<trtf> create() { return std::make_unique<trtf>(); }
    // An http(s) address, or a local file name, read whole. When it cannot be read the text is
    // empty and the failure is reported with melding, naming it.
    static std::unique_ptr<trtf> laadvanurl(const QString& naam);
    // Reads the stream form; StreamError when the stream ends inside it.
    static std::unique_ptr<trtf> leesvanstroom(BinaryStream& in);
    void schrijfnaarstroom(BinaryStream& out) const;
    // The whole local file; FileOpenError when it cannot be opened.
    void laadvanbestand(const QString& naam);

    QByteArray inhoud;
    std::array<char, 16> kop1{};
    std::array<char, 8> kop2{};
    std::array<char, 16> kop3{};

    // Not part of the stream form; the command line sets them.
    QString naam;             // the file or address it came from, for messages
    QString linkbasis;        // where its relative links resolve: its file's folder, or its address
    bool getoondfout = false; // a text the pane could not show has been reported
};

class topdracht {
public:
    static std::unique_ptr<topdracht> create() { return std::make_unique<topdracht>(); }

    std::unique_ptr<trtf> tekst1; // none while there is no first text
    std::unique_ptr<trtf> tekst2;
    std::unique_ptr<tles> les;      // none without a lesson
    trect venster;                  // the pane in screen pixels
    std::int32_t scrollpositie = 0; // of the first text page
    bool toontaak = false;
    std::int32_t pagina = -1;     // 0 first text, 1 second text, 2 test; -1 none yet
    std::int32_t vraagnummer = 0; // in the lesson's question list
};

// Owned by this slot; none when the command line named no assignment text or lesson. The
// command-line parser creates it and it lives until the program ends.
extern std::unique_ptr<topdracht> huidigeopdracht;
// The text holds the rich-text layer's own form (a ".rvf" file) rather than RTF.
extern bool opdracht1rvf;
extern bool opdracht2rvf;

} // namespace pm
