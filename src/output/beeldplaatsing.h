#pragma once
// Where a picture stands on a printer page, and how the mouse moves and sizes it on the preview.
// Plain functions on plain values, so each step can be checked without painting.
//
// Placement is in centimetres from the top-left corner of the printable area; the preview works
// in its own pixels. One constant, pixels per inch / 2.514, turns printer pixels into
// centimetres for both the preview and the print, so the picture prints where it is shown.
#include <cstdint>
#include <optional>

#include "output/opdracht.h"

namespace pm {

struct tbeeldplaats {
    long double links = 3, boven = 3, breedte = 15, hoogte = 15;
    // Horizontal stretch of the shown picture; back to 1 at every activation.
    long double factor = 1;
};

struct tbeeldgeometrie {
    std::int32_t pixelspercmx = 0, pixelspercmy = 0;
    // The printable area in printer pixels.
    std::int32_t paginabreedte = 0, paginahoogte = 0;
    long double paginaverhouding = 1;
    long double schaalx = 0, schaaly = 0;
    std::int32_t handvatmaat = 10;
    trect printbron; // right and bottom inclusive
    trect pagina, beeld, grijprand;
    std::int32_t middenx = 0, middeny = 0;
};

// Rounds to the nearest integer, halves to even.
std::int32_t rondaf(long double x);

void meetprinter(tbeeldgeometrie& g, int dpix, int dpiy, int breedte, int hoogte);
// Lays the page out in the room of the window, then fits the picture (makeimage). The printer
// must have been measured.
void calculateform(tbeeldgeometrie& g, tbeeldplaats& p, int vensterbreedte, int clienthoogte, int panelhoogte);
void makeimage(tbeeldgeometrie& g, long double factor, long double& links, long double& boven, long double& breedte,
               long double& hoogte);
inline void makeimage(tbeeldgeometrie& g, tbeeldplaats& p)
{
    makeimage(g, p.factor, p.links, p.boven, p.breedte, p.hoogte);
}

enum tsleepsoort : int {
    sleepgeen = 0,
    sleepverplaats = 1,
    sleeplinksboven = 2,
    sleepboven = 3,
    sleeprechtsboven = 4,
    sleeplinks = 5,
    sleeprechts = 6,
    sleeplinksonder = 7,
    sleeponder = 8,
    sleeprechtsonder = 9,
};

struct tsleep {
    int soort = sleepgeen;
    std::int32_t startx = 0, starty = 0;
    long double helling = 0, snijpunt = 0;
    trect omtrek; // the outline last drawn; left == right: none
    bool heeftomtrek() const { return omtrek.left != omtrek.right; }
};

// The drag a press at (x, y) starts.
tsleep sleepbijdruk(const tbeeldgeometrie& g, bool middenhandvatten, int x, int y);
// The outline while dragging over (x, y); none when a corner would leave the page.
std::optional<trect> sleepomtrek(const tbeeldgeometrie& g, const tsleep& s, int x, int y);
// The drop: factor and placement from the last outline, then makeimage. Without an outline
// nothing changes.
void sleeplos(tbeeldgeometrie& g, tbeeldplaats& p, const tsleep& s);

// The picture's rectangle on the printer, in printer pixels from the printable area's corner.
trect doelrechthoek(const tbeeldgeometrie& g, const tbeeldplaats& p);

} // namespace pm
