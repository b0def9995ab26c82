#pragma once
// The two pictures of the dancing-samples window, drawn from the model into off-screen
// bitmaps: the population view (bars and box plots per group) and the sample view (bars, dots
// and box plots of the current sample, the memory in grey). The window copies them onto its
// paint boxes; during a fall it shows a copy with the falling dots over it.
#include <QFont>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

#include "descriptive/assen.h"
#include "platform/tcolor.h"
#include "sampling/veelgrafmodel.h"

namespace pm {

class tsetup;

// Per group (index g mod 3): dots and group texts, bars and boxes.
inline constexpr std::array<TColor, 3> dotkleuren{0xFF0000, 0x0000FF, 0x008000};
inline constexpr std::array<TColor, 3> staafkleuren{0xFFFF00, 0x7575FF, 0x00FF00};
inline constexpr TColor zilver = 0xC0C0C0;
inline constexpr TColor blauw = 0xFF0000;

// What both pictures share: the one axis, its text height and the scale it sets.
struct tdanstekening {
    t_xas xas;
    std::int32_t tx = 13;
    tdansschaal schaal;
    // The sample view's bands as last drawn (the falling dots start at their top).
    tbanden samplebanden;
    // The banner the population view shows, empty when none.
    QString banier;
};

// The banner of the dancing windows: large red text on a white picture of that size.
void tekendansbanier(QImage& beeld, QSize grootte, const QString& tekst);
// The header font of their pictures: 11 points, bold.
QFont danskopfont();

// The axis text height: the height of "h" in the pictures' text font.
std::int32_t asteksthoogte();

// The population view; without a data set, a variable or with more than three groups the
// banner (kept in t.banier). It lays out the axis and the scale that the sample view uses.
void tekenverdeling(QImage& beeld, QSize grootte, const tsetup* set, tveelgrafmodel& m, tdanstekening& t);
// The sample view; nothing without a data set or a variable, the header only with more than three
// groups.
void tekensample(QImage& beeld, QSize grootte, const tsetup* set, tveelgrafmodel& m, tdanstekening& t);
// The dots from van up to the landed count onto the sample picture.
void tekengeland(QImage& beeld, const tveelgrafmodel& m, std::int32_t van);
// The sample picture with every group's falling dot over it.
QImage metvallendedots(const QImage& beeld, const tveelgrafmodel& m, const tdanstekening& t);

} // namespace pm
