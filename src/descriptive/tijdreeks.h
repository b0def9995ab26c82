#pragma once
// The time-series view's model: the points of a vertical variable against a time variable, the
// check of the time variable, the moving average and the additive and multiplicative seasonal
// patterns of a period, the state of the Variables page as a plain function of its inputs, and
// the geometry and texts of the plot, the grids and the text output. No widgets: the window
// (gui/tijdform.h) holds this model as its fields and only applies and paints what it computes.
#include <QColor>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/assen.h"
#include "core/snelsorteer.h"
#include "core/vars.h"

namespace pm {

class tsetup;
class tvariabele;
class ttekstmaat;

struct tpunt3 {
    long double tijd = 0;
    long double waarde = 0;
    long double gemiddelde = ongedefinieerd; // moving average; ongedefinieerd where there is none
};

// The in-place quicksort of the time series and of the control charts' samples: the pivot is
// the key of the middle item, Hoare partition; the order of equal keys is not kept.
template <class T, class Sleutel> void sorteerop(std::vector<T>& lijst, Sleutel&& sleutel)
{
    if (lijst.size() < 2)
        return;
    quicksortByKey(
        0, static_cast<int>(lijst.size()) - 1, [&](int i) { return sleutel(lijst[static_cast<std::size_t>(i)]); },
        [&](int i, int j) { std::swap(lijst[static_cast<std::size_t>(i)], lijst[static_cast<std::size_t>(j)]); });
}

// A value's pixel on a horizontal or a vertical axis, mapped linearly over the axis' range and
// rounded; the time series and the control charts draw by it.
std::int32_t xpixel(const t_as& as, long double t);
std::int32_t ypixel(const t_as& as, long double v);
// The axis runs over the round scale of [lo, hi] at these decimals: from its first tick to the
// tick a whole number of steps on.
void zetschaal(t_as& as, int decimalen, long double lo, long double hi);

// What the three check boxes ask for.
struct ttijdopties {
    bool additief = false;       // CheckBox1
    bool multiplicatief = false; // CheckBox2
    bool bewegend = false;       // CheckBox3, the moving average
};

struct ttijdstaatuit;

class ttijdreeks {
public:
    tvariabele* tijdvariabele = nullptr; // not owned
    tvariabele* vertvariabele = nullptr; // not owned
    std::vector<tpunt3> punten;          // sorted by time
    long double eerstetijd = 0, laatstetijd = 0;
    long double ymin = ongedefinieerd, ymax = -ongedefinieerd;
    std::int32_t periode = 0;
    std::int32_t halveperiode = 0;
    // Of the period's length, or empty when the period is not below the number of points.
    std::vector<std::int32_t> seizoenaantal;
    std::vector<long double> additief;
    std::vector<long double> multiplicatief;
    std::int32_t decimalentijd = 0, decimalenwaarde = 0;
    bool modelmogelijk = false;
    bool teweinig = false;
    bool gelijketijden = false;
    bool gelijkeafstanden = true; // the last check's result
    t_as xas, yas;
    QImage beeld;
    std::int32_t tekenhoogte = 0;

    ttijdreeks();

    // The selected cases with both values, in case order, then sorted by time.
    void lees(const tsetup& set);
    // True when the distances between the sorted times are equal; gelijk is set when two of
    // them share a time. Fewer than two points pass and compare nothing.
    bool tijdencontroleren(bool& gelijk);
    // The moving average and the seasonal patterns of period p (>= 1); sets teweinig.
    void calculate(std::int32_t p);

    // The adjusted series at position i; false where it is undefined (a factor of 0, or no
    // pattern computed).
    bool additiefwaarde(std::size_t i, long double& y) const;
    bool multiplicatiefwaarde(std::size_t i, long double& y) const;

    // The preparation of the Variables page: with a valid period and both variables the points
    // are read and checked and, where they allow it, the pattern is computed; then the page's
    // state (tijdstaat), which also sets modelmogelijk, the decimals and periode.
    ttijdstaatuit bereidvoor(const tsetup* set, bool periodegeldig, std::int32_t p, const ttijdopties& gevinkt,
                             const ttijdopties& aan);
};

// The states of the Variables page.
enum class ttijdstaat : std::uint8_t {
    onvolledig,    // a variable missing, or the period empty or below 1
    tekortpunten,  // fewer than two points with both values
    gelijketijden, // two observations share a time
    teweinig,      // not enough data for the seasonal pattern
    ongelijk,      // the distances between the times differ
    modelleren,    // equal distances and enough data
};

// The inputs of the preparation: what it found, and the controls as they stand.
struct ttijdstaatinvoer {
    bool tijdvariabele = false, vertvariabele = false;
    bool periodegeldig = false; // the edit's text is a whole number >= 1
    std::int32_t periode = 0;
    std::int32_t aantal = 0; // points read
    bool gelijketijden = false;
    bool gelijkeafstanden = true;
    bool teweinig = false;
    ttijdopties gevinkt;
    ttijdopties aan{true, true, true}; // enabled
};

// What the Variables page shows.
struct ttijdstaatuit {
    ttijdstaat staat = ttijdstaat::onvolledig;
    bool modelmogelijk = false;
    bool tabs = false;   // TabSet1 enabled
    bool panel3 = false; // "Not enough data"
    bool label3 = false; // equal observations
    bool label8 = false; // unequal distances
    bool grid2 = false;  // DrawGrid2 and Label2
    bool grid3 = false;  // DrawGrid3 and Label4
    ttijdopties gevinkt;
    ttijdopties aan;
    std::int32_t seizoenrijen = 0; // row count of the two seasonal grids
    std::int32_t tabelrijen = 0;   // row count of the Table page
};

ttijdstaatuit tijdstaat(const ttijdstaatinvoer& in);

// The Table page: which columns, in the fixed order, and the text of each cell.
enum class ttijdkolom : std::uint8_t { tijd, waarde, gemiddelde, additief, multiplicatief };
std::vector<ttijdkolom> tijdkolommen(const ttijdopties& o);
QString tijdkoptekst(const ttijdreeks& m, ttijdkolom k); // the header, split at its first blank with "\n"
QString tijdcel(const ttijdreeks& m, ttijdkolom k, std::size_t positie);
// A seasonal grid's cell (row 0 the header), empty while no model is possible.
QString seizoencel(const ttijdreeks& m, bool multiplicatief, int rij, int kolom);

// The text output of the Variables page and of the Table page.
QStringList maakoutputlist0(const ttijdreeks& m, const ttijdopties& o);
QStringList maakoutputlist2(const ttijdreeks& m, const ttijdopties& o);

// The plot.
// The axes' ranges by schaalbereik at each variable's decimals.
void tijdassen(ttijdreeks& m);
// The axes laid out on a picture of breedte x hoogte in the font.
void tijdindeling(ttijdreeks& m, int breedte, int hoogte, const QFont& font, const ttekstmaat& maat);

struct ttijdlijn {
    QColor kleur;
    QLine lijn;
};
// The segments of the series and, unless teweinig, of the lines the options ask for, in drawing
// order; a segment with an undefined end is left out.
std::vector<ttijdlijn> tijdlijnen(const ttijdreeks& m, const ttijdopties& o);

struct ttijdlegendapost {
    QColor kleur;
    QLine lijn;
    QPoint tekstplek; // top-left corner
    QString tekst;
};
// Empty with teweinig; lh is the horizontal axis' label height.
std::vector<ttijdlegendapost> tijdlegenda(const ttijdreeks& m, const ttijdopties& o, const QFont& font,
                                          const ttekstmaat& maat);

inline const QColor tijdrood{255, 0, 0};
inline const QColor tijdblauw{0, 0, 255};
inline const QColor tijdlimoen{0, 255, 0};

} // namespace pm
