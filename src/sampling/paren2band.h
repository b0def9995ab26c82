#pragma once
// The geometry of the sample band and the statistic band of the two-population window as plain
// functions: the dot layout and the stacked bars of a pair, its 2x2 table and labels, the
// separators' three parts and the labels of the statistics. The window paints what these
// return. A value maps to the pixel x = round(value * schaal + offset).
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/assen.h"
#include "maths/verdeling.h"
#include "platform/tcolor.h"
#include "sampling/varssampling.h"

namespace pm {

// zetdots of a pair: x of every element, then Proportions in two columns (over 0 and over 1,
// from r up by 2r, sample 2 on top of sample 1) or the numeric kinds in rounds (sample 2
// resting on both samples); a pile higher than `ruimte` shrinks in proportion; y := basislijn - height.
void zetdots2(tuitkomst& paar, bool proporties, std::int32_t basislijn, std::int32_t ruimte, std::int32_t r,
              long double schaal, long double offset);

// The bar view's bins: Normal trunc((value - onder) * 80 / (boven - onder)) for onder <= value <
// boven, the other kinds trunc(2 value); a value outside 0..81 has no bin (-1).
std::int32_t staafbin2(long double waarde, bool normaal, long double onder, long double boven);

struct tstaaftelling2 {
    std::array<std::int32_t, 82> een{}, twee{};
};
tstaaftelling2 telstaven2(const tuitkomst& paar, bool normaal, long double onder, long double boven,
                          bool alleenzichtbaar);

// The vertical maximum of the bar view: Proportions n1 + n2, the numeric kinds the largest stacked
// count of a bin over all elements, each rounded up by staafmaximum2.
std::int32_t staafas2(const tuitkomst& paar, bool proporties, bool normaal, long double onder, long double boven);

struct tstaaf2 {
    QRect vak;
    TColor kleur = 0;
};
struct tstaafvraag2 {
    bool proporties = false, normaal = false;
    long double onder = 0, boven = 40;  // the Normal kind's value range
    long double schaal = 1, offset = 0; // of the sample axes
    std::int32_t basislijn = 0, ashoogte = 1, maximum = 25;
    std::int32_t populatiebalk = 1; // bar width of the population pictures
};
// The bars of the shown elements: sample 1 on the axis line, sample 2 on top of it.
std::vector<tstaaf2> staven2(const tuitkomst& paar, const tstaafvraag2& v);

// The 2x2 table of a Proportions pair: counts [row][column] (rows Pop. 1, Pop. 2, total;
// columns Red, Green, total) and the expected counts of the red and green cells ("%.1f").
struct ttabel2x2 {
    std::array<std::array<std::int32_t, 3>, 3> aantal{};
    std::array<std::array<QString, 2>, 2> verwacht;
};
ttabel2x2 tabel2x2(const tuitkomst2& paar);

// The value texts of the pair: [row][sample] in the order count, mean, standard deviation,
// variance, median, pooled t, Welch t, W, F, Levene (numeric page) and proportion green, count
// green, z, chi-square (Proportions page). ".." everywhere without a pair; undefined is empty.
struct tpaarlabels2 {
    std::array<std::array<QString, 2>, 10> numeriek;
    std::array<std::array<QString, 2>, 4> proporties;
};
tpaarlabels2 paarlabels2(const tuitkomst2* paar);

// tekenschuiven: the lower and upper separator swap when the lower passes the upper (a grabbed
// one stays grabbed), are held on the axis, and split the shown pairs with a statistic into
// <= lower, between, > upper; the theoretical shares come from the null distribution.
struct tschuifdelen2 {
    std::array<std::int32_t, 3> aantal{};
    std::array<long double, 3> theorie{};
    std::int32_t geteld = 0; // shown pairs with a statistic
    // "%.2f%" texts: theoretical, and observed when pairs are shown
    std::array<QString, 3> theorietekst, waargenomentekst;
};
tschuifdelen2 schuiven2(t_schuif& onder, t_schuif& boven, t_schuif*& gesleept, long double minimum, long double maximum,
                        long double schaal, long double offset,
                        const std::vector<std::unique_ptr<tuitkomst2>>& uitkomsten, const tverdeling& nul);

// The height of the falling statistic at step s of its 10: at 4 for s < 5, then down to the axis line.
std::int32_t statistiekval2(std::int32_t s, std::int32_t aslijn);

} // namespace pm
