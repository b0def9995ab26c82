#pragma once
// The histogram view's picture as geometry. Every step of the drawing is a plain function of the
// view's frequency columns, its statistics and the laid-out axes; histtekening runs them in
// order and gives the whole picture as a description, which the view only paints.
//
// Pixels are those of the picture. A block runs from (x1, y1) to (x2, y2) as a filled rectangle
// on the canvas does: the far column and row lie outside it, and y1 may lie below y2.
// Every coordinate that comes from a count, a range or a scale passes naarpixel, so a division
// by zero or a pixel beyond int32 is an error that the painting catches.
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPolygon>
#include <QLine>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/frequencytables.h"
#include "core/tekstmaat.h"
#include "descriptive/assen.h"
#include "platform/tcolor.h"

namespace pm {

class tindeling;
class tbesstatlijst;

struct tblok {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const tblok&) const = default;
};

struct tgekleurdblok {
    tblok blok;
    TColor kleur = 0;
    bool operator==(const tgekleurdblok&) const = default;
};

struct ttekstplek {
    QString tekst;
    QPoint linksboven;
    bool operator==(const ttekstplek&) const = default;
};

// --- Step 2: the maxima ---

struct thistmaxima {
    std::int32_t maxaantal = 0;
    long double maxprocent = 0; // in percent
};

// The normal curve's peak count N (b[1] - b[0]) / (σ √(2π)); none without a usable σ.
std::optional<long double> normaalpiek(std::int32_t N, const std::vector<long double>& grenzen, long double sigma);
// A σ the curve can divide by: finite, defined and above 0.
bool bruikbaresigma(long double sigma);

// piek: the normal curve's peak while it is drawn and not cumulative; it raises maxaantal to
// Round(piek + 0.5). Layout 3 reads the class sums of the columns.
thistmaxima histmaxima(const tfreklist& kolommen, std::uint8_t groepmodus, bool cumul, std::optional<long double> piek);

// --- Step 3: the axis tops ---

std::int32_t histymaxaantal(std::int32_t maxaantal);
long double histmaxprocent(long double maxprocent);

// --- Step 4: the plot areas ---

struct tplotvak {
    std::int32_t x0 = 0, y0 = 0, breedte = 0, hoogte = 0;
    bool operator==(const tplotvak&) const = default;
};

// Layout 1's columns: 2 to 4 subgroups 2, 5 to 9 three, 10 to 16 four, any other number five.
int histpanelkolommen(int groepen);
// One area for layouts 0, 2 and 3; one per subgroup in layout 1, row by row.
std::vector<tplotvak> histplotvakken(std::uint8_t groepmodus, int groepen, std::int32_t W, std::int32_t V,
                                     std::int32_t titelhoogte);

// --- Step 5: the axes of one (panel) area, and step 6: the density scale ---

// font is the picture's font (enlarged and restored by the axes); th its line height.
void histassen(t_xas& xas, t_yas& yas, bool laag0, bool procent, long double maxprocent, std::int32_t ymaxaantal,
               std::int32_t breedte, std::int32_t hoogte, std::int32_t th, tindeling& indeling, QFont& font,
               const ttekstmaat& maat);

// Pixels per unit of density (negative): the tallest density reaches the top of the plot.
long double histdichtheidsschaal(const tfreklist& kolommen, std::uint8_t groepmodus, bool procent,
                                 const std::vector<long double>& grenzen, std::int32_t boven, std::int32_t onder);

// --- Step 7: the value range and the mapping of a value ---

// A whole-valued or Integer variable's range starts and ends half a unit lower.
void histwaardebereik(t_xas& xas, const tindeling& indeling);
std::int32_t histwaardex(const t_xas& xas, long double v);

// --- Step 8: the marker size ---

inline std::int32_t histmarkermaat(std::int32_t th)
{
    return th / 4 + 2;
}

// --- Steps 12 to 15: bars, polygons and layouts ---

// What the bars and points of one column need to know beyond the axes.
struct thistschaal {
    bool procent = false;
    bool cumul = false;
    bool ongelijk = false;      // unequal classes: heights are densities (plain counts only)
    long double maxprocent = 0; // the axis top
    std::int32_t ymaxaantal = 0;
    std::int32_t titelhoogte = 0;
    std::vector<long double> grenzen;
};

// The top of interval i relative to y0; none when a percentage column is empty.
std::optional<std::int32_t> histstaaftop(const thistschaal& s, const t_xas& xas, const t_yas& yas, const tfrekcolumn& c,
                                         int i);

struct tstip {
    QPoint midden; // a circle of radius 5
    TColor kleur = 0;
    bool operator==(const tstip&) const = default;
};

// The bars or the points of one column (or of one subgroup in layout 2).
struct tkolombeeld {
    std::vector<tgekleurdblok> staven;
    // The polygon: the pen goes to the first point and draws on through the others.
    QPolygon lijn;
    TColor lijnkleur = 0;
    std::vector<tstip> stippen;
    std::vector<ttekstplek> labels; // value labels, written on the background colour
};

// The value label of a bar: "%.1f %" cumulative and "%.1f%" plain in percentages, else the count.
QString histwaardelabel(const thistschaal& s, const tfrekcolumn& c, int i);

// tekenstaven: the bars' colour is staafkleur, except white, which gives kleuren[i mod 13] with
// showallcolor and clkleur otherwise.
tkolombeeld histkolom(const thistschaal& s, const t_xas& xas, const t_yas& yas, std::int32_t x0, std::int32_t y0,
                      const tfrekcolumn& c, bool staven, TColor staafkleur, bool showallcolor, TColor clkleur,
                      std::int32_t th, const QFont& font, const ttekstmaat& maat);

// The slot of subgroup g of G in the interval (L, R) in layout 2.
struct tslot {
    std::int32_t a = 0, b = 0;
    bool operator==(const tslot&) const = default;
};
tslot histslot(const tasinterval& iv, int g, int G);

// tekennaastelkaar: one picture per subgroup in kleuren[g mod 13]. A cumulative polygon starts
// with a dot at the axis origin, filled in the subgroup's own colour.
std::vector<tkolombeeld> histnaastelkaar(const thistschaal& s, const t_xas& xas, const t_yas& yas,
                                         const tfreklist& kolommen, bool staven, std::int32_t th, const QFont& font,
                                         const ttekstmaat& maat);

// tekenstackedhistogram: the segments class by class, subgroups bottom up.
std::vector<tgekleurdblok> histgestapeld(const thistschaal& s, const t_xas& xas, const t_yas& yas,
                                         const tfreklist& kolommen);

struct tband {
    QPolygon hoeken; // left lower, left upper, right upper, right lower
    TColor kleur = 0;
};
// tekenstackedlijn: the filled bands of the stacked polygon.
std::vector<tband> histbanden(const thistschaal& s, const t_xas& xas, const t_yas& yas, const tfreklist& kolommen);

// --- Step 10: the normal curve, step 11: the markers ---

// The 101 points; none when the curve cannot be drawn (σ missing or 0, or an empty first column
// in percentages).
std::vector<QPoint> histnormaalkromme(const thistschaal& s, const t_xas& xas, const t_yas& yas, const tfrekcolumn& c0,
                                      std::int32_t maxaantal, std::int32_t N, long double mu, long double sigma);

struct thistmarkers {
    std::optional<QPolygon> gemiddelde; // the triangle, apex first
    std::optional<QLine> mediaanlijn;
    std::optional<tblok> mediaancirkel; // the circle's box
};
inline constexpr TColor gemiddeldekleur = 0x00FF00;
inline constexpr TColor mediaankleur = 0xFF0000;

// a is the axis height plus the panel's y0. A missing mean or median leaves its marker out.
thistmarkers histmarkers(const t_xas& xas, std::int32_t x0, std::int32_t a, std::int32_t m, bool metgemiddelde,
                         long double gemiddelde, bool metmediaan, long double mediaan);

// --- Steps 16, 17: the subgroup legend and the variable caption; layout 1's panel heads ---

struct tlegendapost {
    tblok vierkant;
    TColor kleur = 0;
    ttekstplek naam;
};

std::vector<tlegendapost> histlegenda(const QStringList& namen, std::int32_t labelbreedte, std::int32_t y,
                                      std::int32_t th, const QFont& font, const ttekstmaat& maat);

struct tonderschrift {
    ttekstplek naam;         // in the doubled font
    ttekstplek omschrijving; // empty text without a description
};
tonderschrift histonderschrift(const QString& naam, const QString& omschrijving, std::int32_t breedte,
                               std::int32_t hoogte, const QFont& font, const ttekstmaat& maat);

// --- The whole picture ---

struct thistbron {
    const tfreklist* freklijst = nullptr;
    const tbesstatlijst* kengetallen = nullptr; // record 0 the whole variable, else one per subgroup
    tindeling* indeling = nullptr;
    QStringList groepnamen;
    std::uint8_t groepmodus = 0;
    bool staven = true;
    bool procent = false;
    bool cumul = false;
    bool normaal = false;    // checked and visible
    bool gemiddelde = false; // checked and visible
    bool mediaan = false;    // checked and visible
    std::int32_t W = 0;      // usable width
    std::int32_t bitmapbreedte = 0;
    std::int32_t bitmaphoogte = 0;
    std::int32_t titelhoogte = 0;
    TColor achtergrond = 0xFFFFFF;
    bool showallcolor = false;
    TColor clkleur = 255;
};

struct thistpaneel {
    tplotvak vak;
    t_xas xas;
    t_yas yas;
    std::optional<tlegendapost> kop; // layout 1: colour square and "name(total)"
};

struct thistplaatje {
    thistmaxima maxima;
    std::int32_t ymaxaantal = 0;
    long double maxprocent = 0; // the axis top
    std::int32_t th = 0;
    std::int32_t m = 0;
    std::vector<thistpaneel> panelen; // the axes are drawn at each panel's offset
    std::vector<tkolombeeld> kolommen;
    std::vector<tgekleurdblok> stapels;
    std::vector<tband> banden;
    std::vector<QPoint> kromme;
    std::vector<thistmarkers> markers;
    std::vector<tlegendapost> legenda;
    tonderschrift onderschrift;
};

// Steps 2 to 17. xas and yas are the view's own axes, left as the last panel laid them out.
thistplaatje histtekening(const thistbron& bron, t_xas& xas, t_yas& yas, QFont& font, const ttekstmaat& maat);

} // namespace pm
