#pragma once
// Text output: the page layout of printed text lines and the writing of lines to the output
// file. A tab inside a line moves to the next tab stop, a carriage return starts a new printed
// line; file, clipboard and word processor get the lines as they are.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace pm {

// The printer's measures, in its pixels.
struct tpaginamaten {
    int regelafstand = 0; // vertical pixels per inch div 10
    int tabbreedte = 1;   // horizontal pixels per inch div 2
    int regelhoogte = 0;  // height of "X" plus the line gap
    int paginahoogte = 0;
    std::function<int(const QString&)> breedte; // printed width of a text
};

// Measures taken from the resolution and the font's height of "X".
tpaginamaten paginamaten(int dpix, int dpiy, int hoogteX, int paginahoogte, std::function<int(const QString&)> breedte);

struct tgedrukttekst {
    int x = 0, y = 0; // top-left corner of the text
    QString tekst;
};
using tpagina = std::vector<tgedrukttekst>;

// Which piece of text stands where on which page: the header at the top of every page, then
// the lines, a new page whenever two line heights no longer fit. Empty pieces are left out.
std::vector<tpagina> paginaopmaak(const QStringList& regels, const tpaginamaten& maten, const QString& kop);

// " Output from Quorvel " + the user's name, four blanks and today's short date.
QString paginakop();

// Binds uitvoerbestand to the name: appends to an existing file, else creates it. A failure is
// told with melding and gives false.
bool openuitvoerbestand(const QString& naam);
// An empty line, the lines, another empty line, in Windows-1252 (a character outside it
// becomes '?') with CR LF; reopens uitvoerbestandsnaam for appending when the file was closed.
// Closes the file when sluiten. A failure is told; the lines already written stay.
bool schrijfuitvoer(const QStringList& regels, bool sluiten);

} // namespace pm
