#pragma once
// The two populations of the two-population sampling window. Both share one kind; the shaped
// kinds hold bar heights indexed -80..160 of which only bars 0..80 (values 0..40.5) form the
// step density, so that population 2 can be shifted out of view and back without loss.
#include <QFont>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/tekstmaat.h"
#include "sampling/distsampling.h"
#include "sampling/populaties.h"
#include "sampling/samplingbanden.h"

namespace pm {

namespace populatiesoort2 {
enum : std::int32_t {
    normaal = 0,
    proporties = 1,
    uniform = 2,
    exponentieel = 3,
    linksscheef = 4,
    rechtsscheef = 5,
    tweetoppen = 6,
    vvorm = 7,
    eigen = 8,
};
}

inline constexpr int eerstebalk2 = -80;
inline constexpr int laatstebalk2 = 160;

class tbalkrij {
public:
    std::array<long double, laatstebalk2 - eerstebalk2 + 1> balken{};
    std::array<long double, populatiebalken> cumulatief{};
    std::array<long double, populatiebalken> dichtheid{};
    tpopulatiekentallen kentallen;
    bool leeg = false;

    long double& operator[](int i) { return balken[static_cast<std::size_t>(i - eerstebalk2)]; }
    long double operator[](int i) const { return balken[static_cast<std::size_t>(i - eerstebalk2)]; }
    void wis() { balken.fill(0); }
    void berekeningen();
    long double geefrandom(long double u) const;
    // One place up (stap 1) or down (stap -1); heights that pass -80 or 160 are lost.
    void schuif(int stap);
};

// The bar a mouse move edits in a population picture; none outside the axis ends, during a run
// or for the kinds Normal and Proportions, and none when the height stays the same.
std::optional<tbalkwijziging> muiswijziging2(std::int32_t x, std::int32_t y, bool bezig, std::int32_t soort,
                                             const tbalkrij& rij, long double schaalmaximum, const tpopulatielayout& l);

class ttweepopulaties {
public:
    std::array<tbalkrij, 2> pop;

    // Fills both populations for the record's kind and sets its vertical maximum; population 2
    // becomes equal to population 1.
    void vulgmat(tdistsampling& r);
    // Population 2 := population 1: the normal parameters, the proportion or bars 0..80.
    void gelijken(tdistsampling& r);
    void berekeningen(const tdistsampling& r);
    long double geefrandom(long double u) const { return pop[0].geefrandom(u); }
    long double geefrandom2(long double u) const { return pop[1].geefrandom(u); }

    // Applies an edit of population 0 or 1. A built-in shape becomes the own distribution for
    // both: its scale is kept as eigenmaximum, the edited population goes to its own heights,
    // and population 1 to hoogten in any case, since a reopened file fills both from hoogten.
    // True when the kind became the own distribution.
    bool pasbalktoe(int populatie, const tbalkwijziging& w, tdistsampling& r);
};

// The layout of a population picture of width w and height h, from the width and height of "h"
// in the label font: 81 bars of width (w - 6 tw) div 81, the axis over 80 of them centred.
tpopulatielayout populatielayout2(std::int32_t w, std::int32_t h, std::int32_t tekstbreedte, std::int32_t teksthoogte);
// The pixel height of a bar against the vertical maximum.
std::int32_t balkpixels(long double hoogte, long double schaalmaximum, const tpopulatielayout& l);

// The bar view of a population picture: the axis line, a tick at every even bar boundary (a
// quarter text height long, half a text height at every twentieth, labelled one text height
// below the line) and bars 0..80 against the vertical maximum. A value maps to
// x = value * schaal + offset.
struct tbalkenbeeld2 {
    std::vector<QRect> balken; // exactly the pixels of each bar above the axis line
    std::vector<tlijnstuk> lijnen;
    std::vector<tbandtekst> labels;
    long double schaal = 1, offset = 0;
};
tbalkenbeeld2 balkenbeeld2(const tbalkrij& rij, long double schaalmaximum, const tpopulatielayout& l,
                           std::int32_t teksthoogte, const ttekstmaat& maat, const QFont& font);

// The Normal kind's pictures: drawn only when both spreads are above 1e-8 (population 1 keeps
// its previous picture and population 2 shows only its title otherwise), over the common
// range of mean +- 3 sd of both.
struct tnormaalbereik {
    bool tekenbaar = false;
    long double onder = 0, boven = 0;
};
tnormaalbereik normaalbereik(const tdistsampling& r);

// Open of the two-population window: the file read into huidigesampling2, whose old object alone
// is freed. A file that cannot be read is reported once and the settings in use stay; false then.
bool opensampling2(const QString& naam);

// "%.2f" of mean, sd, variance and skewness, ".." for an undefined skewness; a residue that
// rounds to zero reads "0.00".
tpopulatielabels populatielabels2(const tpopulatiekentallen& k);

} // namespace pm
