#pragma once
// The measures of the which-distribution game's pictures: scales, vertical maxima, the
// histogram classes, labels, the animation's frames and the falling ball, and the urn's field.
// Plain functions over the settings and the game state; the window only draws what they give.
#include <QFont>
#include <QString>
#include <cstdint>
#include <vector>

#include "games/gok.h"

namespace pm {

class ttekstmaat;

// The value axis of the pool views: the round scale over the smallest to the largest ball value
// with the pools' decimals, without a last step that the largest value does not reach.
struct tgokwaardeas {
    long double start = 0;
    long double stap = 1;
    std::int32_t stappen = 1;
    long double eind() const { return start + stap * stappen; }
};
tgokwaardeas gokwaardeas(const tgok& g);

// The top of the pool bars: m the largest of the final tallies and the simulated counts.
std::int32_t gokpotmaximum(std::int32_t m);
// The top of the proportion bars, with the previous top's rule.
std::int32_t gokpropmaximum(std::int32_t m, std::int32_t vorige);
// The top of the normal histogram, m its largest class count.
std::int32_t goknormaalmaximum(std::int32_t m);

inline constexpr int gokklassen = 81;
// The class of a value in 81 equal classes over min..max; -1 when it is left out.
int gokklasse(long double x, long double minimum, long double maximum);
std::vector<std::int32_t> gokhistogram(const std::vector<long double>& waarden, std::size_t getoond,
                                       long double minimum, long double maximum);

// A column's label: its count, or its share of the draws shown as "%.2f" and "%".
QString goklabel(std::int32_t aantal, std::int32_t getoond, bool procenten);

// The animation: 15 frames a draw, 2 s for up to 10 draws, 4 s above.
inline constexpr int gokframesperworp = 15;
long double gokframesperms(std::int32_t n);
std::int32_t gokframe(std::int64_t nu, std::int64_t start, long double framesperms);
// The ball in flight: at the top for frames 0..4 of its draw, then falling to its place.
std::int32_t gokvalhoogte(std::int32_t s, std::int32_t plek, std::int32_t top);

// The urn of a pool pane w x h with ball radius r: where ball centres may go.
struct tgokurn {
    int links = 0, breedte = 0, boven = 0, basislijn = 0;
};
tgokurn gokurn(int w, int h, int r);
// The widest ball label of either pool, at least 10.
int gokbalstraal(const tgok& g, const QFont& font, const ttekstmaat& maat);

} // namespace pm
