#pragma once
// The pictures of the 2x2 mixed game: the payoff table with its two arrows, the algebra of the
// expected payoffs and the game tree. Each layout is a plain function of the game, a text
// measure and a font; it stores the rectangles the window hit-tests in the game and returns
// what is to be drawn, so that one painter routine draws every view and tests read the layout
// without painting.
#include <QColor>
#include <QFont>
#include <QLine>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <vector>

#include "decisions/varsmixed.h"

class QPainter;

namespace pm {

class ttekstmaat;

// Player 1 is red and player 2 blue everywhere.
QColor mixedkleur(int speler);

struct tmixedtekst {
    QString tekst;
    QRect vak; // the text's own box: measured width and line height
    QColor kleur;
    QFont font;
    bool onderstreept = false;
};

struct tmixedlijn {
    QLine lijn;
    QColor kleur;
    int dikte = 1;
};

struct tmixedvlak {
    QPolygon punten;
    QColor vulling;
    QColor rand; // invalid: no outline
};

struct tmixedbeeld {
    std::vector<tmixedlijn> lijnen;
    std::vector<tmixedvlak> vlakken;
    std::vector<tmixedtekst> teksten;
    // The texts are drawn on white, so a text set over a branch stays readable.
    bool tekstopwit = false;
    // The width below which texts of the picture would be cut or run into each other.
    int nodigebreedte = 0;

    // The first text that reads so, or null.
    const tmixedtekst* zoek(const QString& tekst) const;
};

// The font `punten` points larger; a font sized in pixels grows by the same amount on screen.
QFont groterfont(const QFont& font, int punten);

// Pixel of a mixture between the frame edges a (mixture 1) and b (mixture 0), clamped to the
// frame: a value from a file outside [0, 1], missing or not finite still lands on it.
std::int32_t mixedpositie(long double kans, std::int32_t a, std::int32_t b);

// The widths of the four payoff sub-columns, after the texts of x, y, 1 - x and 1 - y are made
// again from their numbers.
void breedtetabel(tmixed& m, const ttekstmaat& maat, const QFont& font);
// The widths of the four sub-columns of the algebra table: the widest term of each.
void breedtealgebra(tmixed& m, const ttekstmaat& maat, const QFont& font);
// The term text of a payoff in the algebra table: "0" for a payoff of value 0.
QString algebraterm(const tmixed& m, int i, int j, int p);

// The payoff table on a picture of breedte x hoogte: the payoffs (their `vak`), the frame
// (`kader`), the arrows with their zones and signs (`pijlkolom`, `pijlrij`, the `vak` of the
// four probabilities), the equilibrium squares when `evenwicht` is set, the names (`naamvak`)
// and the expected payoffs. Runs verwachtingen and richtingen first.
tmixedbeeld tabelbeeld(tmixed& m, const ttekstmaat& maat, const QFont& font, int breedte, int hoogte, bool evenwicht);
// The two squares on the frame at x* and y*, left edge then top edge.
std::array<QRect, 2> evenwichtvakken(const tmixed& m);

// The algebra view: the terms, the frame (`algebrakader`), the arrows and both players'
// formulas.
tmixedbeeld algebrabeeld(tmixed& m, const ttekstmaat& maat, const QFont& font, int breedte, int hoogte);

// The game tree with the names, the leaves, the probabilities and the expected payoffs; the
// widths of the table are made again in the tree's font. A picture too narrow for the leaves
// draws the tree narrower, the leaves whole.
tmixedbeeld boombeeld(tmixed& m, const ttekstmaat& maat, const QFont& font, int breedte, int hoogte);

void tekenmixedbeeld(QPainter& p, const tmixedbeeld& beeld);

} // namespace pm
