#pragma once
// The look of the tile menu: the layout for a client size, the background drawn off screen,
// and the tiles, badges, animation frames and start screen drawn over it. Everything scales
// with the client width; 1024 × 768 is the reference size.
//
// Point sizes become pixel sizes as a 96-dpi screen shows them, so the layout does not depend
// on the resolution the platform reports.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdint>

#include "shell/menumodel.h"

namespace pm {

namespace menukleur {
inline const QColor lichtblauw{171, 204, 226};
inline const QColor oranje{241, 153, 20};
inline const QColor wit{255, 255, 255};
inline const QColor navy{0, 0, 128};
inline const QColor blauw{0, 0, 255};
inline const QColor zwart{0, 0, 0};
inline const QColor geel{255, 255, 0};
} // namespace menukleur

struct tmenugeometrie {
    int W = 0, H = 0;
    long double schaal = 1, schaaly = 1;
    std::int32_t eenheid = 0; // u
    std::int32_t midden = 0;
    std::int32_t marge = 0;
    std::int32_t onderrand = 0;
    std::int32_t kopbreedte = 0;
    std::int32_t knoppenbreedte = 0;
    std::array<std::int32_t, 6> rijmidden{}; // rows 1-5
    std::int32_t tegelhoogte = 0;            // h
    std::int32_t rijafstand = 0;             // s
    std::int32_t tegelfontgrootte = 0;
    std::int32_t knopzijde = 0, knopgat = 0; // b and g
    std::array<trechthoek, 6> knopvlak{};    // buttons 1-5; (0,0,0,0) when hidden
    std::array<trechthoek, 6> icoonvlak{};
};

// Arial (or its stand-in) at a point size, bold or not.
QFont menufont(int punten, bool vet = true);
// A pixel height, as fonts given by their height in pixels are.
QFont menufontpixels(int pixels, bool vet = true);

// Halves to even, as the layout's rounding is.
int afronden(long double x);

// Lays out the model's tiles and the buttons for a client area of W × H. The product line
// shrinks below level 0 until "Quorvel" fits a third of the screen width.
tmenugeometrie menulayout(tmenumodel& model, int W, int H, int schermbreedte);

// The background of the client area: outline, buttons, product line, title and, below level 0,
// logo and maker line.
QImage tekenachtergrond(const tmenumodel& model, const tmenugeometrie& g);

// One tile, and the badge or badges of its row followed by the tile.
void tekenrect(QPainter& p, tmenumodel& model, const tmenugeometrie& g, int slot);
void tekenstar(QPainter& p, tmenumodel& model, const tmenugeometrie& g, int slot);
void tekenster(QPainter& p, int x, int y, int R, const QColor& ring, const QColor& vlak, long double schaal);
void tekenster2(QPainter& p, int x, int y, int R, const QColor& ring, const QColor& vlak, int soort);
void tekenlogo(QPainter& p, int x, int y, int grootte);

// Badges' and frames' area of a row, for a partial repaint.
trechthoek rijgebied(const tmenumodel& model, const tmenugeometrie& g, int slot);

// The frame of step `stap` of the hovered tile; nothing when no tile is hovered or the frame
// has no picture.
void play(QPainter& p, const tmenumodel& model, const tmenugeometrie& g);

// The whole window over its background: tiles and badges, or the start screen on level -2.
// Hidden tiles' rectangles become empty. With `metframe` the hovered tile's current frame too.
void tekenvenster(QPainter& p, tmenumodel& model, const tmenugeometrie& g, const QImage& achtergrond, bool metframe);

// The neutral texts of the start screen and the maker line.
struct tstarttekst {
    QString woord1, woord2, verbinding, rest;
};
tstarttekst starttekst();
QString makerregel();

} // namespace pm
