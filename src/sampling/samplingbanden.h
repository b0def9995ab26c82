#pragma once
// The geometry of the three bands of the sampling-distribution window as plain functions of
// the band sizes, the text measures and the state: the band axes, the markers, the population
// picture and the sample band. The window paints what these return. A value maps to the pixel
// x = round(value * schaal + offset); texts are placed by their top-left corner.
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/assen.h"
#include "core/tekstmaat.h"
#include "sampling/populaties.h"
#include "sampling/varssampling.h"

namespace pm {

struct tlijnstuk {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const tlijnstuk&) const = default;
};

struct tbandtekst {
    QString tekst;
    std::int32_t x = 0, y = 0;
};

// The sizes a band is laid out by.
struct tbandmaat {
    std::int32_t breedte = 0;          // of the band's picture
    std::int32_t hoogte = 0;           // of its paint box
    std::int32_t populatiebreedte = 0; // of the population picture, for the column width
    std::int32_t th = 0;               // height of "h"
    std::int32_t w = 0;                // width of "h"
};

// The band title font: the band font at 11 pt bold.
QFont bandtitelfont(const QFont& font);
// The title in capitals at the top right of a band of that width.
tbandtekst bandtitel(const QString& titel, std::int32_t breedte, const ttekstmaat& maat, const QFont& font);

// What a band axis needs to know besides its sizes.
struct tyasvraag {
    std::int32_t soort = 0;            // population kind
    bool verdelingsband = false;       // the sampling-distribution band (its Proportions axis differs)
    bool proportiegroen = true;        // "Proportion Green" rather than "Count Green"
    std::int32_t n = 0;                // the sample size of the size edit
    std::int32_t steekproefomvang = 0; // of the settings, written under the right end
};

struct tbandindeling {
    std::int32_t c = 0; // column width
    std::int32_t kolommen = 80;
    std::int32_t hlinks = 0, hrechts = 0;            // horizontal axis
    std::int32_t vlinks = 0, vboven = 0, vonder = 0; // vertical axis (vonder is the base line)
    long double minimum = 0, maximum = 0;
    long double schaal = 1, offset = 0;
    bool asschaal = false;         // the horizontal axis draws its own round ticks (t_as::teken)
    std::vector<tlijnstuk> lijnen; // axis lines and ticks, black
    std::vector<tbandtekst> labels;
    tbandtekst titel;
    // The axis scaled to the plotted values only.
    std::int32_t klassen = 0;
    long double klassebreedte = 0;
    long double waardebij0 = 0; // the value at pixel 0
};

// Copies the horizontal range and ticks of one pair of axes to another.
void kopieerassen(const t_assen& bron, t_assen& doel);

// The band on the population's scale: the axes take the population's horizontal axis and the
// band's pixel lines.
tbandindeling tekenyas(const tbandmaat& m, const tyasvraag& v, const QString& titel, const t_assen& populatie,
                       t_assen& assen, const ttekstmaat& maat, const QFont& font);

struct tyas2vraag {
    bool uitkomsten = false;                                // the outcome list is not empty
    long double laagste = 0, hoogste = 0;                   // lowest and highest plotted value
    std::pair<long double, long double> toetsbereik{-3, 3}; // the starting range
    std::int32_t klassen = 0;                               // kept without outcomes
    long double klassebreedte = 0;
};

// The band scaled to the plotted values. All values equal gives the range v - 0.6 .. v + 0.6.
tbandindeling tekenyas2(const tbandmaat& m, const tyas2vraag& v, const QString& titel, t_assen& assen,
                        const ttekstmaat& maat, const QFont& font);

// Markers at the band's base line y.
struct tmarkering {
    std::vector<QPoint> driehoek;         // the mean: filled maroon
    std::optional<tlijnstuk> mediaanlijn; // the median: teal, pen width 2
    std::vector<QPoint> haak;             // a spread bracket: red polyline
    std::vector<tlijnstuk> lijnen;        // box plot
    std::optional<QRect> doos;            // box plot
};
std::optional<tmarkering> tekengemiddelde(std::int32_t soort, long double waarde, long double schaal,
                                          long double offset, std::int32_t y, std::int32_t th);
std::optional<tmarkering> tekenspreiding(long double boven, long double onder, long double schaal, long double offset,
                                         std::int32_t y, std::int32_t th);
std::optional<tmarkering> tekenboxplot(std::int32_t y, long double maximum, long double q3, long double med,
                                       long double q1, long double minimum, long double schaal, long double offset);

// Which markers the "View" options ask for.
struct tmarkerkeuze {
    bool gemiddelde = false, mediaan = false;
    std::int32_t spreiding = 4; // 1 m +- s, 2 m +- 2 s, 3 interquartile range, 4 none
};
// The bounds of the chosen spread; none for "None".
std::optional<std::pair<long double, long double>> spreidingsgrenzen(std::int32_t spreiding, long double gemiddelde,
                                                                     long double sd, long double q1, long double q3);
// The mean, median and spread markers of a set of statistics.
std::vector<tmarkering> markeringen(const tmarkerkeuze& k, long double gemiddelde, long double mediaan, long double sd,
                                    long double q1, long double q3, long double schaal, long double offset,
                                    std::int32_t y, std::int32_t th);

// The population picture of kinds 0..3 and 5..9.
struct tpopulatievorm {
    long double minimum = 0, maximum = 0, vmax = 0;
    tpopulatielayout layout; // links/rechts of the axis, boven/onder of the vertical axis
    std::int32_t asx = 0;    // x of the vertical axis
    long double schaal = 1, offset = 0;
    std::vector<QPoint> veelhoek;  // Normal and Exponential: the closed outline, filled
    std::vector<tlijnstuk> lijnen; // Uniform discrete
    std::optional<QRect> blok;     // Uniform
    std::vector<QRect> balken;     // shaped kinds
    tpopulatiekentallen kentallen; // of the parametric kinds
};
// None when the parameters fail the kind's condition (nothing is drawn, statistics stay).
std::optional<tpopulatievorm> populatievorm(std::int32_t soort, const tpopulatieparameters& p,
                                            const tpopulatietabel& tabel, const tbandmaat& m);

// The two bars of a Proportions population.
struct tproportievorm {
    std::int32_t balkbreedte = 0, asx = 0, boven = 0, onder = 0, hlinks = 0;
    std::vector<tlijnstuk> kader;   // black
    std::vector<tlijnstuk> raster;  // silver
    std::vector<tlijnstuk> strepen; // black ticks
    std::vector<tbandtekst> labels;
    tlijnstuk rood, groen; // 3 pixels wide
};
tproportievorm tekendiscreet(long double p, const tbandmaat& m, const ttekstmaat& maat, const QFont& font);

// The sample band.
// The Proportions piles: 0 and the rest separately, each from r up by 2r, both scaled by one
// factor when the higher one exceeds the room; y := basislijn - height.
void proportiestapels(std::vector<tposition>& waarden, std::int32_t basislijn, std::int32_t ruimte, std::int32_t r);

// The top of the count axis for a highest class count m.
std::int32_t telastop(std::int32_t m);

struct tklassevraag {
    std::int32_t soort = 0;
    std::int32_t van = 1, tot = 6;        // Uniform discrete
    long double minimum = 0, maximum = 1; // of the band's horizontal axis
};
// Class counts 0..81 of the values (only the visible ones when asked). The visible count puts
// Uniform discrete at trunc(value - from).
std::array<std::int32_t, 82> telklassen(const std::vector<tposition>& waarden, const tklassevraag& v,
                                        bool alleenzichtbaar);

struct tklassetransform {
    long double s = 1, o = 0;
};
tklassetransform klassetransform(const tklassevraag& v, const tbandindeling& band, long double populatieschaal,
                                 long double populatieoffset);

struct tstaaf {
    QRect vak;
    bool groen = false; // lime; red otherwise
};
struct tstaafbeeld {
    std::int32_t top = 0;
    std::vector<tlijnstuk> strepen; // the count axis
    std::vector<tbandtekst> labels;
    std::vector<tstaaf> staven;
};
// The count axis over all values and the bars of the visible ones.
tstaafbeeld tekenhistogramsample(const std::vector<tposition>& waarden, const tklassevraag& v,
                                 const tbandindeling& band, long double populatieschaal, long double populatieoffset,
                                 const ttekstmaat& maat, const QFont& font);

// The texts of the sample statistics; ".." in every one without a sample.
struct tsteekproeflabels {
    QString aantal, gemiddelde, sd, se, variantie, scheefheid, iqr, minimum, maximum, mediaan, groen;
};
tsteekproeflabels steekproeflabels(const tuitkomst* sample, std::int32_t n);

// The height of the falling dot at a phase of the run, from the top of the axes to its place.
std::int32_t valhoogte(std::int32_t fase, std::int32_t boven, std::int32_t y);

} // namespace pm
