#pragma once
// The computations of the alternative-test window: two binomial distributions Bin(n, p0) and
// Bin(n, p1) decided by a line L on the count, the counts drawn, the vertical scale, the chart's
// pixels (axis ends, mappings, ticks, bar pairs, decision line, regions) and the decision table.
//
// The rejection region is k >= L when p1 > p0 and k < L otherwise, for the bars and the table;
// the arrows below the axis follow their own rule, so p0 = p1 shows two rejection regions.
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/tcolor.h"

class QFont;

namespace pm {

class ttekstmaat;

// G_p(k) = P(X >= k) for X ~ Bin(n, p): 1 for k <= 0, 0 for k > n.
long double bovenstaart(std::int32_t n, long double p, std::int32_t k);

struct ttelbereik {
    std::int32_t ondergrens = 0, bovengrens = 0;
    std::int32_t aantal() const { return bovengrens - ondergrens + 1; }
};
// All counts for n <= 20, else the ±4 s ranges of both, truncated toward zero, kept in 0..n.
ttelbereik bepaalgrenzen(std::int32_t n, long double p0, long double p1);
// The larger of the two point probabilities at trunc(n p) and the count after it.
long double maximumbepalen(std::int32_t n, long double p0, long double p1);

// The range, the largest probability and the vertical axis 0 .. maximum in intervallen steps.
struct talternatiefgrenzen {
    ttelbereik bereik;
    long double maximum = 0;
    long double vertmaximum = 0;
    std::int32_t intervallen = 1;
};
talternatiefgrenzen maakallegrenzen(std::int32_t n, long double p0, long double p1);

// Whether count k falls in the rejection region of the line L.
bool verwerpt(std::int32_t k, std::int32_t L, long double p0, long double p1);
// The line kept when it lies in the range, else the middle of the range.
std::int32_t beslissingsgrensbinnen(std::int32_t L, ttelbereik r);

// What the chart's layout is made of, in pixels.
struct tkaartmaten {
    int breedte = 0, hoogte = 0; // of the picture
    int vertx = 0;               // the vertical axis' x
    int boven = 10;              // its top
    int labelhoogte = 0;         // h
    int nbreedte = 0;            // width of n written as a whole number
    bool beslisgebied = true;    // "Decision region": 6 label heights under the axis, else 3
};

// The plot: the horizontal axis from links to rechts at onder, the vertical axis from boven down
// to onder, and both mappings with the inverse of the horizontal one.
struct tkaart {
    int links = 0, rechts = 0, boven = 0, onder = 0;
    int staafbreedte = 0;
    long double ax = 1, bx = 0, ay = -1, by = 0;
    long double invax = 1, invbx = 0;
    int pixel(long double k) const;     // round(k ax + bx)
    int ypixel(long double kans) const; // round(kans ay + by)
    std::int32_t telling(int x) const;  // round(x / ax - bx / ax)
};
tkaart kaartgeometrie(const tkaartmaten& m, ttelbereik r, long double vertminimum, long double vertmaximum);

// 5 below 50 counts, 10 below 200, 25 below 500, else 50.
std::int32_t tellabelstap(std::int32_t aantal);
struct tteltick {
    std::int32_t k = 0;
    int x = 0;
    bool label = false; // a 5-pixel tick with its number; the others 2 pixels
};
std::vector<tteltick> telstrepen(std::int32_t n, ttelbereik r, const tkaart& kaart);

// One count's pair of bars: the null bar in the left half of its slot, the alternative bar in
// the right half up to one pixel short; each from its top down to one pixel above the axis
// (QRect spans as drawn, with fillRect). A bar whose top is not above the axis is not drawn.
struct tstaafpaar {
    std::int32_t k = 0;
    QRect nul, alt;
    bool nulzichtbaar = false, altzichtbaar = false;
    TColor nulkleur = 0, altkleur = 0;
};
std::vector<tstaafpaar> staafparen(std::int32_t n, long double p0, long double p1, std::int32_t L, ttelbereik r,
                                   const tkaart& kaart, bool fouten);

inline constexpr TColor kleurrood = 0x0000FF;
inline constexpr TColor alternatiefblauw = 0xFF0000;
inline constexpr TColor kleuroranje = 0x0080FF; // RGB 255, 128, 0
inline constexpr TColor kleurolijf = 0x008080;  // RGB 128, 128, 0
inline constexpr TColor kleurlimoen = 0x00FF00;

// One region under the axis: its ends, arrow and texts ("p" + subscript 0 + word, then its name).
struct tbeslisgebied {
    int van = 0, tot = 0;
    bool verwerp = false;
    TColor kleur = 0;
    QString tekst1, tekst2;
    QPoint tekst1plek, nulplek, tekst2plek; // top-left corners
    QPolygon pijl;                          // seven points, the head at the outer end
};
std::array<tbeslisgebied, 2> beslisgebieden(long double p0, long double p1, int grenspixel, const tkaart& kaart,
                                            int labelhoogte, const QFont& font, const ttekstmaat& maat);

// The four probabilities of the decision table.
struct tbeslistabel {
    long double aanvaardp0 = 0, verwerpp0 = 0; // OK, Type I error
    long double aanvaardp1 = 0, verwerpp1 = 0; // Type II error, OK
};
tbeslistabel beslistabel(std::int32_t n, long double p0, long double p1, std::int32_t L);

// What one cell of the 3 x 3 decision grid shows.
struct tbesliscel {
    bool diagonaal = false;
    bool gevuld = false;
    TColor vulling = 0;
    QString kop;    // centred at the top
    QString index;  // a subscript just after the head
    QString waarde; // "%.5f", its top at the cell's middle
};
tbesliscel besliscel(int kolom, int rij, const tbeslistabel& t);

} // namespace pm
