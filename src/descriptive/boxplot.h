#pragma once
// The box plot's numbers: the layout of the picture from the fonts' measures, the slot of each
// box, and the figure of one box (fences, whisker ends, crosses and their pixels). Drawing only
// paints what these give, so tests check them without painting.
//
// Pixels go through naarpixel (pixels.h): a range of no width, or a value that lands beyond the
// int32 range, throws instead of making a pixel.
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/tekstmaat.h"
#include "maths/besstat.h"

namespace pm {

class tvariabele;

// What the layout needs of the fonts.
struct tboxplotmaten {
    std::int32_t regelhoogte = 0;  // character height plus external leading of the picture's font
    std::int32_t labelhoogte = 0;  // text height of "h"
    std::int32_t titel = 0;        // height of the title in the title font; 0 without a title
    std::int32_t labelbreedte = 0; // the widest box label
};

tboxplotmaten boxplotmaten(const ttekstmaat& maat, const QFont& font, const QFont& titelfont, const QString& titel,
                           const QStringList& labels);

struct tvak {
    std::int32_t links = 0, boven = 0, rechts = 0, onder = 0;
    bool operator==(const tvak&) const = default;
};

struct tboxplotindeling {
    bool horizontaal = true;
    std::int32_t boxen = 0;
    std::int32_t vakmaat = 0;     // the slot of one box across the axis
    std::int32_t titelhoogte = 0; // title, and with a split the variable line below it
    std::int32_t labelhoogte = 0;
    std::int32_t labelbreedte = 0;
    QSize bitmap;
    tvak as; // the axis line
};

// The picture inside a scroll box of that size; a split makes room for the variable line.
tboxplotindeling boxplotindeling(const tboxplotmaten& m, bool horizontaal, std::int32_t boxen, bool gesplitst,
                                 QSize scrollbox);
// The frame around the plot area, and the slot of box i (0 nearest the axis, or at the left).
tvak plotkader(const tboxplotindeling& d);
tvak boxvak(const tboxplotindeling& d, std::int32_t i);

// The axis decimals over the boxes' variables: 10, 0 for Integer and Label, at most a Number's own.
int schaaldecimalen(const std::vector<const tvariabele*>& variabelen);

// A tenth of the range more on both sides; 0 to 1 when no box has a value (the range is then
// still 1e100 to -1e100).
void verbreedbereik(long double& minimum, long double& maximum);

// One box as it is drawn.
struct tboxfiguur {
    bool leeg = true;                             // no values: nothing, not even the label
    bool metbox = false;                          // five values or more
    long double ondergrens = 0, bovengrens = 0;   // the fences
    long double onderwisker = 0, bovenwisker = 0; // where the whiskers end
    std::vector<long double> kruiswaarden;        // the values drawn as crosses, lower ones first

    // Along the axis.
    std::int32_t q1 = 0, q3 = 0, mediaan = 0, onderpixel = 0, bovenpixel = 0;
    std::vector<std::int32_t> kruisen;
    bool interval = false;
    long double c = 0; // half the median's interval
    std::int32_t intervalvan = 0, intervaltot = 0;

    // Across the axis: the box runs from begin + 1 to begin + w - 1, the whiskers at begin + h.
    std::int32_t begin = 0, w = 0, h = 0;

    QPoint labelplek; // top-left corner; a turned label starts there and reads upward
    bool labelgedraaid = false;
};

struct tlabelmaat {
    std::int32_t breedte = 0;       // of the box's label
    std::int32_t hoogte = 0;        // text height
    std::int32_t blanksbreedte = 0; // of two blanks
};

// x[r.eerste..r.laatste] sorted ascending.
tboxfiguur boxfiguur(const twaardenlijst& x, const tbesstat& r, const tvak& vak, long double asminimum,
                     long double asmaximum, bool horizontaal, bool uitschieters, bool metinterval,
                     const tlabelmaat& label);

} // namespace pm
