#pragma once
// The frequency grid as the grid window lays it out and draws it: the cell size for the visible
// area, which cell a point falls in, the picture of the cells, the shuffle, and which of the
// tree and table commands the grid allows. Plain functions, so tests need no window.
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/random.h"
#include "probability/frektabel.h"

namespace pm {

inline constexpr std::int32_t maxcelbreedte = 50, maxcelhoogte = 50;

struct trasterafmetingen {
    std::int32_t celbreedte = 0, celhoogte = 0;
    std::int32_t vlakbreedte = 0, vlakhoogte = 0; // the drawing area and the picture
    bool horizontaal = false, verticaal = false;  // the scroll bars
    std::int32_t rasterlinks = 0, rasterboven = 0;
};

// The cell size and the area for a scroll box of the given size; the grid's place in it.
trasterafmetingen bepaalafmetingen(std::int32_t kolommen, std::int32_t rijen, std::int32_t vakbreedte,
                                   std::int32_t vakhoogte);
// The column (or row) a coordinate falls in: -1 before the grid, past the end as it comes.
std::int32_t rasterindex(std::int32_t coordinaat, std::int32_t begin, std::int32_t maat);
// The drawn rectangle of a cell, both corners on it.
QRect celrechthoek(std::int32_t kolom, std::int32_t rij, const trasterafmetingen& a);

// Draws the cells into a picture of the area's size filled with the button-face colour.
void tekenraster(QImage& beeld, const tfrektabel& rooster, const trasterafmetingen& a);

// Swaps every linear index k from the last down to 1 with one drawn from 0 to k.
void schudraster(tfrektabel& rooster, RandomGenerator& toeval);

// Whether the grid can give a tree (two varying characteristics counted loosely) and a table
// (two characteristics that really vary); the grid is counted.
bool boomtoegestaan(const tfrektabel& rooster);
bool kruistabeltoegestaan(const tfrektabel& rooster);

// The characteristics a contingency table of the grid starts with: (text, code).
std::vector<std::pair<QString, std::int32_t>> kruiskenmerken(const tfrektabel& rooster);

} // namespace pm
