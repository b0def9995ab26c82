#pragma once
// Geometry of the three panels of the randomisation-test and bootstrap windows, as plain
// functions of the panel size, the text measures and the run's state. The windows paint what
// these give; the tests call them without painting. Every pixel of a value passes naarpixel, so
// an undefined statistic (1e100) is a fault here rather than a wrapped coordinate.
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "resampling/varsbootstrap.h"
#include "resampling/varsroll.h"

namespace pm {

// The data and animation panels share these ends, so a value lies at one x in both.
struct tdatapaneelmaten {
    std::int32_t regelhoogte = 0;   // R, the height of "h"
    std::int32_t cijferbreedte = 0; // width of "123456" div 6
    std::int32_t stap = 0;
    std::int32_t links = 0, rechts = 0; // 80 steps apart
    std::int32_t aslijn = 0;            // h - 3R
    std::int32_t bovenbasis = 0;        // baseline of the upper dot plot
    std::int32_t stapelhoogte = 0;      // height each of the two stacked groups may take
};
tdatapaneelmaten datapaneelmaten(std::int32_t w, std::int32_t h, std::int32_t regelhoogte, std::int32_t breedte123456);

struct tasbereik {
    long double minimum = 0;
    long double maximum = 0;
};
// Equal ends are widened by 1 each way first, so every axis has a positive span.
tasbereik metmarge(long double laagste, long double hoogste, long double marge);
// The data panel: 5 % each side.
inline tasbereik databereik(long double laagste, long double hoogste)
{
    return metmarge(laagste, hoogste, 0.05L);
}
// The distribution panel: 10 % each side of asmin .. asmax.
inline tasbereik verdelingbereik(long double asmin, long double asmax)
{
    return metmarge(asmin, asmax, 0.1L);
}
// The bootstrap two-sample panel spans the line map's range and the balls' range, which differ
// where a line holds several numbers ("12 5" is 125 in the map, the balls 12 and 5).
tasbereik tweegroepenbereik(long double laagste, long double hoogste, long double minimum, long double maximum);

// x = round(v * s + o), halves to even.
struct tpaneelschaal {
    long double s = 1, o = 0;
    std::int32_t pixel(long double v) const;
    // The mouse handlers' value at pixel X: X * schuifschaal + schuifbegin.
    long double schuifschaal() const { return 1 / s; }
    long double schuifbegin() const { return -o / s; }
};
tpaneelschaal paneelschaal(std::int32_t links, std::int32_t rechts, const tasbereik& as);

// The randomisation window's ball pool while a run goes on.
struct tbalpool {
    std::int32_t balstraal = 10;
    std::int32_t baklinks = 0, bakrechts = 0, bakboven = 0, bakonder = 0;
    std::int32_t bakbreedte = 0, bakhoogte = 0;
    QRect kader() const; // the silver frame, corners inclusive as the canvas takes them
};
// breedstetekst: the widest value text in the normal font; the radius is never below 10.
tbalpool balpool(std::int32_t w, std::int32_t h, std::int32_t breedstetekst);

// The marker at (x, y) on an axis line: top, left and right corner.
std::array<QPoint, 3> markerdriehoek(std::int32_t x, std::int32_t y, std::int32_t regelhoogte);
// From x1 on line y1 down, across (pen width 3) and up to x2 on the axis line y2.
std::array<QPoint, 4> verschilbalk(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                   std::int32_t regelhoogte);

// The distribution panel: vertical axis at vertx from asboven to aslijn, the horizontal axis half
// a step right of it, 80 classes one step wide.
struct tverdelingmaten {
    std::int32_t stap = 0;
    std::int32_t vertx = 0;
    std::int32_t links = 0, rechts = 0;
    std::int32_t asboven = 0, aslijn = 0;
};
tverdelingmaten verdelingmaten(std::int32_t w, std::int32_t h, std::int32_t regelhoogte, std::int32_t breedteh);

inline constexpr std::int32_t resampledotgrens = 250;
// Dots below 250 statistics, a histogram from 250 on, decided on the run's count alone.
inline bool toonhistogram(std::int32_t aantal)
{
    return aantal >= resampledotgrens;
}

struct tverdelingklassen {
    std::array<std::int32_t, 81> tellers{};
    std::int32_t grootste = 0;
    std::int32_t top = 25; // count at the top of the vertical axis, always above grootste
};
// The next multiple of 25 above a largest class below 80, else of 50.
std::int32_t telschaaltop(std::int32_t grootste);
// Counts entry k of the first klaar statistics; both ends strict, class 80 never drawn.
tverdelingklassen verdelingklassen(const std::vector<std::array<long double, 2>>& uitkomsten, std::int32_t k,
                                   std::int32_t klaar, const tasbereik& as);

// A bar of class c (0..79) from the axis line up: left, right and top pixel.
struct thistogrambalk {
    std::int32_t links, rechts, boven;
};
thistogrambalk histogrambalk(const tverdelingmaten& m, const tverdelingklassen& t, std::int32_t klasse);
// The y of label j (1..5) of the count scale and its number.
std::int32_t telschaaly(const tverdelingmaten& m, std::int32_t j);
inline std::int32_t telschaallabel(const tverdelingklassen& t, std::int32_t j)
{
    return j * t.top / 5;
}

// The slider: brought back to two thirds of the axis when it lies beyond an end, then counted
// over all N statistics; a tie counts on both sides.
struct tschuiftelling {
    std::int32_t x = 0;
    long double waarde = 0;
    std::int32_t links = 0;  // at or below
    std::int32_t rechts = 0; // at or above
};
tschuiftelling schuiftellingen(std::int32_t x, long double waarde, std::int32_t aslinks, std::int32_t asrechts,
                               const tpaneelschaal& schaal, const std::vector<std::array<long double, 2>>& uitkomsten,
                               std::int32_t k, std::int32_t aantal);
// Where the two shares stand beside a line at x: each "<=" or ">=" text a row above its share.
// pctrij is the share's row; binnen keeps the texts inside the axis (bootstrap window's slider).
struct tschuiftekstplekken {
    QPoint linksaandeel, linkstekst, rechtsaandeel, rechtstekst;
};
tschuiftekstplekken schuiftekstplekken(std::int32_t x, std::int32_t aslinks, std::int32_t asrechts, std::int32_t w,
                                       std::int32_t pctrij, std::int32_t regelhoogte, bool binnen,
                                       std::int32_t breedtelinks, std::int32_t breedterechts,
                                       std::int32_t breedtelinkstekst, std::int32_t breedterechtstekst);
// A text and its share that would cross the panel's title move down together until they stand
// below it; the sizes are those of the four texts in their font.
void ontwijktitel(tschuiftekstplekken& p, const QRect& titel, std::int32_t regelhoogte, std::int32_t breedtelinks,
                  std::int32_t breedterechts, std::int32_t breedtelinkstekst, std::int32_t breedterechtstekst);
// "%.2f" of count * 100 / N followed by " %".
QString resamplepercentage(std::int32_t telling, std::int32_t aantal);
// "%.*f", or "..." for the undefined real.
QString resamplewaarde(long double v, std::int32_t decimalen);

// The regression mode's faint lines: the resamples from the last one down to this index.
inline std::int32_t eerstevagelijn(std::int32_t aantal)
{
    return aantal - 25 > 0 ? aantal - 25 : 0;
}

// stapeldots over balls held elsewhere: their x and the radius 6 in, their y out.
void stapelballen(const std::vector<tposition*>& ballen, std::int32_t basis, std::int32_t hoogte);
// The two-group dot plots: every ball its x, group B stacked on the axis line, group A on
// bovenbasis, each within stapelhoogte.
void legdotplotsuit(const ttweegroepen& m, const tdatapaneelmaten& d, const tpaneelschaal& s);
// The distribution's dots 0 .. aantal - 1: x from the statistic, stacked on the axis line.
void legverdelingdotsuit(std::vector<tposition>& dots, std::int32_t aantal, const tverdelingmaten& v,
                         const tpaneelschaal& s);

// The randomisation window's data axis: equal extremes are widened in the model itself, and an
// axis whose maximum lies below its minimum (no values) becomes -10 .. 10.
tasbereik rolldatabereik(tRoll& m);
// Whether the bootstrap window's mode has data to draw: in two samples both groups need values
// of the token parse, else a statistic would be the undefined real.
bool bootstraperzijndata(const tBoot& m, std::int32_t modus);
// The one- and two-sample data axis (the two-sample panel spans the balls too).
tasbereik bootstrapdatabereik(const tBoot& m, std::int32_t modus);
// The regression mode's x and y axes.
std::array<tasbereik, 2> spreidingsbereik(const tBoot& m);

} // namespace pm
