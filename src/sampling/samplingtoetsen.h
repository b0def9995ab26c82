#pragma once
// The tests of the sampling-distribution window (z, t and chi-square of a mean or a spread, the
// z-test of a proportion), the distribution of their statistic, the starting range of the
// plotted values and the two interval sliders of a band with their counts and shares. A test
// distribution with no degrees of freedom (a sample of one value) has no density and no shares.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/assen.h"
#include "maths/verdeling.h"
#include "sampling/varssampling.h"

namespace pm {

namespace samplingtoets {
enum : std::int32_t { z = 0, t = 1, chikwadraat = 2 };
}

// A plotted value is defined: finite and not the missing real. An outcome without one is
// plotted nowhere and left out of the counts.
bool heeftwaarde(long double x);

// The t of a sample against the hypothesised mean mu0; a sample without spread (s <= 1e-10)
// gets -6 or 6 by the side of its mean, one without a standard deviation none.
long double tstatistiek(long double gemiddelde, long double sd, std::int32_t n, long double mu0);
// The z of a sample proportion against p0; 0 when p0 leaves no spread (0 or 1 and beyond).
long double zproportie(long double proportie, long double p0, std::int32_t n);

// The settings page of Notebook3: the test's index, or 3 for the proportion test.
std::int32_t toetspagina(bool proporties, std::int32_t toets);

// verdelingaanpassen: standard normal for z and Proportions, t or chi-square with n - 1 df.
tverdeling toetsverdeling(bool proporties, std::int32_t toets, std::int32_t n);
// Degrees of freedom of a t or chi-square item; none for the other kinds.
std::optional<std::int32_t> vrijheidsgraden(const tverdeling& v);
// F(x) of the item; none when it has no distribution to give (0 degrees of freedom).
std::optional<long double> modelkanstot(const tverdeling& v, long double x);

// schuivenbepalen: the lower and upper test slider, not yet in order. With 0 degrees of
// freedom the t sliders stand at the z limits.
std::pair<long double, long double> toetsschuiven(std::int32_t toets, std::int32_t n);

// What grenzenbepalen reads.
struct tgrenzenvraag {
    bool toetspagina = false;
    bool proporties = false;
    std::int32_t toets = samplingtoets::z;
    std::int32_t df = 0;         // of the test distribution
    std::int32_t n = 0;          // sample size
    long double p = 0;           // share of green
    bool proportiegroen = false; // "Proportion Green" rather than "Count Green"
};
// The starting range of the plotted values; `vorige` is kept for a Proportions page whose n or
// p allows no range.
std::pair<long double, long double> grenzenbepalen(const tgrenzenvraag& v, std::pair<long double, long double> vorige);

// What tekenschuiven needs of the band.
struct tschuivenband {
    long double minimum = 0, maximum = 1; // horizontal range of the axes
    long double schaal = 1, offset = 0;   // x = value * schaal + offset
    std::int32_t breedte = 0;             // of the picture
    std::int32_t asx = 0;                 // the vertical axis
    std::int32_t midden = 0;              // middle height of the band
    std::int32_t teksthoogte = 0;
    std::function<std::int32_t(const QString&)> tekstbreedte;
};

struct tschuiftekst {
    QString tekst;
    std::int32_t x = 0, y = 0;
};

// One slider as drawn: its x and its texts (the model and blue shares only when shown).
struct tschuifbeeld {
    std::int32_t x = 0;
    tschuiftekst waarde;
    std::optional<tschuiftekst> model;
    std::optional<tschuiftekst> blauw;
};

struct tschuivenbeeld {
    tschuifbeeld onder, boven;
};

// tekenschuiven: orders A and B (B the lower, A the upper; the dragged one follows a swap),
// holds them in the range, counts the visible outcomes with a plotted value beyond them
// (aantal1) and their share of those plotted (aandeel1), the model shares of `model` when it
// is given and has a distribution (aandeel2), and lays out the texts.
tschuivenbeeld tekenschuiven(t_schuif& a, t_schuif& b, t_schuif*& gesleept, const tschuivenband& band,
                             const std::vector<std::unique_ptr<tuitkomst>>& uitkomsten, const tverdeling* model);

} // namespace pm
