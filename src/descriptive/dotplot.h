#pragma once
// The dot-plot view's geometry as plain functions: the panels of the shared and the per-group
// layout, the value axis, the piling of the dots, the separators with their counts, neighbours
// and figures, the box-plot overlay and the hit tests. The window only paints what these give.
//
// A hit test takes the panel it needs from the layout itself (dotpaneel, bepaalpositie), so it
// never depends on which panel was drawn last. A layout whose panels have no room (a row or a
// column of no height or width, an axis shorter than a pixel, a division without classes) is not
// bruikbaar: it draws no panel and its hit tests find nothing.
//
// Separators are the axis' t_schuif items; the list owns them and every neighbour reference
// points into it.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/assen.h"
#include "maths/besstat.h"

class QFont;

namespace pm {

class ttekstmaat;
class tvariabele;

inline constexpr std::int32_t dotplotmaximum = 2000;
inline constexpr std::int32_t dotlinkermarge = 40;

// Panel columns of the per-group layout for G groups.
std::int32_t dotkolommen(std::int32_t groepen);

struct tdotindeling {
    bool pergroep = false;
    std::int32_t groepen = 0;  // G: the class counts of both divisions multiplied
    std::int32_t klassen2 = 1; // K
    bool tweede = false;       // a second division
    std::int32_t kolomaantal = 1;
    std::int32_t rijen = 1;
    std::int32_t rijhoogte = 0;
    std::int32_t kolombreedte = 0;
    std::int32_t linkermarge = dotlinkermarge;
    std::int32_t rechtergrens = 0;
    std::int32_t titelhoogte = 0;
    std::int32_t lh = 0;
    // What stands along the top (the title, and the legend in the shared layout): no panel's
    // dashed lines reach into it.
    std::int32_t kophoogte = 0;
    bool bruikbaar = false;
};

// H the picture's height, rand the left edge of the button panel (W while it is hidden),
// rasterbreedte the record grid's width.
tdotindeling dotindeling(bool pergroep, std::int32_t groepen, std::int32_t klassen2, bool tweede, std::int32_t H,
                         std::int32_t rand, std::int32_t rasterbreedte, std::int32_t lh, std::int32_t titelhoogte);

// One panel: its group (-1, -1 for all), its axis ends and line, and the top its separators'
// dashed lines and figures start from.
struct tdotpaneel {
    std::int32_t groep = -1;
    std::int32_t klasse1 = -1;
    std::int32_t klasse2 = -1;
    std::int32_t links = 0;
    std::int32_t rechts = 0;
    std::int32_t asy = 0;
    std::int32_t boven = 0;
    std::int32_t rij = 0;
};

// The shared layout's one panel, or panel g of the per-group layout; none when the layout
// has no room or g is no group.
std::optional<tdotpaneel> dotpaneel(const tdotindeling& d, std::int32_t g);
std::vector<tdotpaneel> dotpanelen(const tdotindeling& d);
// The panel under a point: the shared one, or the per-group panel of the row and column there.
std::optional<tdotpaneel> bepaalpositie(const tdotindeling& d, std::int32_t X, std::int32_t Y);

// The value range of the axis: a unit for each whole value of an Integer, Label or
// Multiple-response variable whose round step is at most 1, a round scale otherwise. Sets
// minimum, maximum, first tick, step, intervals and the equal-intervals flag.
void dotasbereik(t_as& as, std::int16_t soort, int decimalen, long double minimum, long double maximum);
// Pixels from the axis' left end; the range must not be empty.
std::int32_t dotplotx(long double waarde, long double asmin, long double asmax, std::int32_t breedte);

// The group number of a case under the divisions (2147483647 for a case outside every class).
std::int32_t dotgroep(std::int32_t klasse1, std::int32_t klasse2, bool tweede, std::int32_t klassen2);

// One dot in list order: its offset from the axis' left end and its group.
struct tdotitem {
    std::int32_t plotx = 0;
    std::int32_t ploth = 0;
    std::uint8_t geplaatst = 0;
    std::int32_t klasse1 = 0;
    std::int32_t klasse2 = 0;
};

// Piles the dots of radius r: the base row first, then rows under a limit that rises by r a
// pass. Groups are kept apart in the per-group layout (klasse1 and, with a second division,
// klasse2). The largest centre height, at least r.
std::int32_t stapeldots(std::vector<tdotitem>& dots, std::int32_t r, bool pergroep, bool tweede);
// The vertical factor that fits the pile into the plot height: at most 1.
long double dotschaal(std::int32_t rijhoogte, std::int32_t lh, std::int32_t maxhoogte);

// Separators.
// The defaults: one per group at the middle in the per-group layout, else one shared one.
void schoneschuiven(t_schuiven& lijst, bool pergroep, std::int32_t klassen1, std::int32_t klassen2, bool tweede);
// Value, whole-pixel position and counts of a separator on the panel's axis, from the valid
// values of its scope; a value equal to the separator counts to its right.
void telschuif(t_schuif& s, long double asmin, long double asmax, std::int32_t links, std::int32_t rechts,
               const std::vector<long double>& waarden);
// Keys set (0 in the shared layout), the list sorted by key and pixel, and the neighbours
// linked (in the per-group layout only within one key).
void sorteerschuiven(t_schuiven& lijst, bool pergroep, bool gesplitst, std::int32_t groepen);
void linkschuiven(t_schuiven& lijst, bool pergroep);
// The interval left of s (to its left neighbour or the axis' left end) and, for the rightmost,
// the one to its right.
std::int32_t linkerinterval(const t_schuif& s);
std::int32_t rechterinterval(const t_schuif& s);
// A figure as written: the count, or "%.2f %" of the separator's own total.
QString schuiffiguur(std::int32_t aantal, std::int32_t totaal, bool percentages);
bool hoortbijpaneel(const t_schuif& s, const tdotpaneel& p, bool pergroep);

// The title in lines that fit the width beside the record grid, broken between words; a word
// too long for a line has a line of its own.
QStringList dottitelregels(const QString& titel, const QFont& font, const ttekstmaat& maat, std::int32_t breedte);

// The group legend: each name's marker square, from x0 along y0, a new row lh + 2 lower where
// the next marker and name would pass grens.
struct tlegendaitem {
    QPoint plek; // the marker's top-left corner; the name follows lh + 5 further
    QString naam;
};
std::vector<tlegendaitem> dotlegenda(const QStringList& namen, std::int32_t x0, std::int32_t y0, std::int32_t lh,
                                     std::int32_t grens, const QFont& font, const ttekstmaat& maat);
// The legend's height: its rows of lh + 2, 0 without names.
std::int32_t legendahoogte(const std::vector<tlegendaitem>& items, std::int32_t lh);

// The largest dot radius that still leaves room for a pile of eight: a sixteenth of the plot's height.
std::int32_t dotmaxstraal(const tdotindeling& d);

struct tschuiftekst {
    QPoint plek; // top-left corner
    QString tekst;
};
// The figures of the panel's separators (in sorted order), stepping down a row where they would
// touch the one before; extra is the legend's room.
std::vector<tschuiftekst> schuifteksten(const std::vector<const t_schuif*>& schuiven, const tdotpaneel& p,
                                        std::int32_t lh, std::int32_t extra, bool percentages, const QFont& font,
                                        const ttekstmaat& maat);

// The separator under a point of the panel: within the panel's height above its axis line,
// between the axis' ends, and less than 5 pixels from the point. Only a separator on the axis
// can be found.
t_schuif* vindschuif(const t_schuiven& lijst, const tdotpaneel& p, std::int32_t rijhoogte, bool pergroep,
                     std::int32_t X, std::int32_t Y);
// Whether the separator is still in the list.
bool inlijst(const t_schuiven& lijst, const t_schuif* s);
// Frees the separator and clears every reference to it: neighbours and the view's own.
void verwijderschuif(t_schuiven& lijst, t_schuif* s, std::initializer_list<t_schuif**> verwijzingen);

// The box-plot overlay of one panel.
struct tdotboxplot {
    bool leeg = true;
    bool metbox = false;
    std::int32_t boven = 0; // B
    std::int32_t hoogte = 0;
    std::int32_t half = 0;
    std::int32_t q1 = 0, q3 = 0, mediaan = 0, laag = 0, hoog = 0;
    std::vector<std::int32_t> kruisen;
    bool interval = false;
    std::int32_t intervalvan = 0, intervaltot = 0;
};
tdotboxplot dotboxplot(const twaardenlijst& x, const tbesstat& r, const tdotpaneel& p, long double asmin,
                       long double asmax, std::int32_t lh, bool uitschieters, bool interval);

} // namespace pm
