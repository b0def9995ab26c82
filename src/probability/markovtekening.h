#pragma once
// The state diagram of a Markov matrix: where the states go, and what the drawing of the states,
// their arcs, self-loops and token blocks puts where. Every position is computed by the plain
// functions here from the matrix, the drawing parameters and the size of the paint box;
// tekendiagram only draws what diagramvorm computed.
//
// Pixel arithmetic is done in 64 bits or extended and clamped like pixelgrens, since a user can
// make an ellipse two billion pixels wide.
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/tcolor.h"
#include "probability/varsboom.h"
#include "probability/varsmarkov.h"

class QPainter;

namespace pm::varsmarkov {

// What the Markov window hands the diagram at every redraw.
struct tdiagramparameters {
    std::int32_t geselecteerdekolom = 0; // the "From" state of the grid's selected cell
    std::int32_t geselecteerderij = 0;   // its "To" state
    std::int32_t stap = 0;
    bool lopen = false;
    // "Random 100" checked and enabled, and the first vector usable.
    bool tokenweergave = false;
};

// Only a state 1 that was never placed makes the diagram place all states.
bool moetplaatsen(const tmatrix& m);
// Positions, loop angles and loop sizes for a paint box of W x H.
void plaatstoestanden(tmatrix& m, std::int32_t W, std::int32_t H);

// The colour of a token of state i: the series colours 1 to 12, repeated from state 13 on.
TColor tokenkleur(std::int32_t i);
// The centre of token k (from 0) of a state's block.
QPoint tokenmidden(const tpunt& p, std::int32_t k);

struct ttoken {
    QPoint midden;
    TColor kleur;
};

struct tpijlvorm {
    std::int32_t van = 0, naar = 0;
    bool rood = false;
    std::array<QPoint, 4> hitgebied{};
    QPoint top; // the apex, where the probability stands
    QString kanstekst;
    QPoint kansplek; // top-left of the probability
    std::vector<QLine> lijnen;
    std::vector<QLine> kop; // three lines, or none
};

// A state in drawing order: ellipse, name, tokens, value, then the arrows into it.
struct ttoestandvorm {
    std::int32_t nummer = 0;
    QRect ellips; // left, top, right and bottom as the canvas takes them
    bool rood = false;
    QString naam;
    QPoint naamplek; // top-left
    QString waarde;
    QPoint waardeplek;
    std::vector<ttoken> tokens;
    std::vector<tpijlvorm> pijlen;
};

struct tdiagramvorm {
    std::vector<ttoestandvorm> toestanden;
    QString staptekst; // "Step " and the step while walking
};

// The geometry of the arc from a to b (a self-loop when they are one state); no texts.
tpijlvorm pijlvorm(const tpunt& a, const tpunt& b, const tverbinding& v);

// Everything a redraw puts on the picture. Writes each state's label rectangle and each drawn
// arrow's hit area and active flag into the matrix, as the drawing does.
tdiagramvorm diagramvorm(tmatrix& m, const tdiagramparameters& p, const tboomcanvas& canvas);

// Clears the picture of W x H white and draws the diagram; null draws nothing more.
void tekendiagram(QPainter& p, const tdiagramvorm* d, int W, int H, const tboomcanvas& canvas);

// The first state, in number order, whose ellipse holds the point; 0 for none.
std::int32_t toestandop(const tmatrix& m, int x, int y);
bool opnaam(const tpunt& p, int x, int y);
// The even-odd rule on the four corners.
bool inhitgebied(const std::array<QPoint, 4>& hoeken, int x, int y);

} // namespace pm::varsmarkov
