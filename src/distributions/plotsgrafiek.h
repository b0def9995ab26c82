#pragma once
// The plots page's numbers: which items can be drawn, the axes set up from the list's settings,
// the bars of the discrete kinds and the curves of the continuous ones in axis values, the
// table's cell texts and the next free colour. The page's paint handler maps them to pixels and
// draws them.
//
// The exponential item holds the value typed under "Mean": here it is read as a mean
// throughout, so its density is (1/m)·e^(-x/m). tverdeling itself reads that field as a rate for
// its density (other windows store a rate there), so for that kind this chart uses neither its
// kans nor its bereik.
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/tcolor.h"

namespace pm {

class tfunctielijst;
class tverdeling;

// Why the chart cannot take the item (the text the Add command shows); empty when it can.
QString plotsfout(const tverdeling& v);

// The item's highest point over [a, b] for the automatic y axis (0 where it has none there).
long double plotshoogte(const tverdeling& v, long double a, long double b);

struct tplotsassen {
    long double xvan = -3, xtot = 3;
    long double ytot = 1;
    // The x ticks: chosen by the axis itself, or from eerste on every stap.
    bool zelfgekozen = true;
    long double eerste = 0, stap = 0;
    // Items that cannot be drawn, by index, in list order.
    std::vector<int> overgeslagen;
};
// The axes of the chart of the list.
tplotsassen plotsassen(const tfunctielijst& lijst);

// The x ticks from a first tick and a distance (undefined: the x minimum, and a fifth of the
// rest of the axis), those that fall on the axis; empty when the axis chooses them itself.
std::vector<long double> plotsxstrepen(long double xvan, long double xtot, long double eerste, long double afstand);

// One bar of a discrete item: its k, its sides clipped to the x range, and its height.
struct tplotsbalk {
    std::int64_t k = 0;
    long double van = 0, tot = 0;
    long double kans = 0;
};
// The bars of a binomial, hypergeometric, geometric or Poisson item that meet [xvan, xtot];
// only those are computed. Empty for the other kinds.
std::vector<tplotsbalk> plotsbalken(const tverdeling& v, long double xvan, long double xtot);

// The curve of an exponential, t, chi-square or F item as (x, density) points from left to
// right; an exponential curve over a range that starts left of 0 begins with the vertical line
// at 0. Empty for the other kinds, and for an exponential item on an axis that ends at or left of 0.
std::vector<std::pair<long double, long double>> plotskromme(const tverdeling& v, long double xvan, long double xtot);

// The table: P(X <= x) for the text of the x field with the decimals ("%1.*f"), or "--".
QString plotscel(const tverdeling& v, const QString& xtekst, int decimalen);
QString plotskop(const QString& xtekst);

// The fields of the axes dialog as typed.
struct tassenteksten {
    QString xvan, xtot, ytot, eerste, afstand;
};
// The fields as the list's settings (an empty one undefined), written into the list only when
// every field is accepted; otherwise the list is left alone and the message names the field.
QString leesassen(const tassenteksten& t, tfunctielijst& lijst);
// A setting as its field shows it: plain number text, empty when undefined.
QString assentekst(long double waarde);

// The colour of the next item after the list's items: the first series colour 0..11 that no
// item uses while there are fewer than 13 items (the current one when all are used), else
// series colour count mod 13.
TColor volgendekleur(const tfunctielijst& lijst, TColor huidig);

} // namespace pm
