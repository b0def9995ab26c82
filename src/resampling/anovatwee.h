#pragma once
// The geometry of the two-factor pictures of the ANOVA simulation, as plain numbers: the grid of
// the sample picture with each cell's value axis and the places of the shift buttons, and the
// cell-means plot in both orientations. Text measures come in from the caller, so the layout
// can be checked without a font.
#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

#include "resampling/anovatekenen.h"
#include "sampling/anovamodellen.h"

namespace pm {

// How the dots and markers of column j look: circle, square, diamond, circle, square; filled
// in the row's colour in the first three columns, white in the last two.
enum class tanova2vorm { cirkel, vierkant, ruit };
tanova2vorm anova2vorm(std::int32_t kolom);
bool anova2gevuld(std::int32_t kolom);

struct tanova2cel {
    std::int32_t x = 0, y = 0; // top-left corner
    long double mu = 0;        // mu + row, column and interaction effect
    tanova1as as;              // from x + h to x + W - h
    std::int32_t aslijn = 0;   // y + H - 2h
    std::int32_t boven = 0;    // top of the vertical range, y + 2h
    QPoint knop;               // top-right corner of the interaction button (picture co-ordinates)
};

struct tanova2rooster {
    std::int32_t links = 0, boven = 0; // L and T
    std::int32_t rijhoogte = 0, kolombreedte = 0;
    std::vector<tanova2cel> cellen;        // at i * c + j
    std::vector<std::int32_t> kolommidden; // the centre of each column's header
    std::vector<std::int32_t> rijlabely;   // y_r of each row's label
    std::vector<QPoint> rijknoppen;        // top-right corner of each row's shift button
    std::vector<QPoint> kolomknoppen;      // top-left corner of each column's, set by the painting
    std::int32_t rechts() const { return links + kolombreedte * static_cast<std::int32_t>(kolommidden.size()); }
    std::int32_t onder() const { return boven + rijhoogte * static_cast<std::int32_t>(rijlabely.size()); }
};

// h is the height of "h" in the picture's font. The left margin holds the row labels: 60 pixels,
// or more where the font's row texts need it.
tanova2rooster anova2rooster(const t_twoanova& model, std::int32_t breedte, std::int32_t hoogte, std::int32_t h,
                             std::int32_t linkermarge = 60);

// "µ    = %.3f " of a cell, and "Separators = %.3f" of a non-zero row or column effect.
QString anova2mutekst(const t_twoanova& model, std::int32_t i, std::int32_t j);
QString anova2effecttekst(long double effect);

// The cell-means plot. kleur is the row whose colour a marker or line takes, -1 for black.
struct tmeanspunt {
    QPoint plek;
    tanova2vorm vorm = tanova2vorm::cirkel;
    std::int32_t kleur = 0;
    bool gevuld = true;
};
struct tmeanslijn {
    std::int32_t kleur = -1;
    std::vector<tmeanspunt> punten;
};
struct tmeansindeling {
    long double minimum = 0, maximum = 0; // the vertical axis, drawn with 4 intervals
    std::int32_t links = 0, boven = 0, onder = 0;
    long double a = 0, b = 0;             // y = round(mean * a + b)
    std::vector<std::int32_t> categoriex; // x of category 1 .. m
    QString ytitel, xtitel;
    std::vector<tmeanslijn> lijnen;
};
// labelbreedte is the width of the widest label of the vertical axis, labelhoogte its height.
tmeansindeling meansindeling(const t_twoanova& model, std::int32_t breedte, std::int32_t hoogte,
                             std::int32_t labelbreedte, std::int32_t labelhoogte);
// The vertical axis' round range of the cell means (3 decimals).
void meansbereik(const t_twoanova& model, long double& minimum, long double& maximum);

// Paint the pictures (sized and cleared here). The sample picture stacks the observations and
// returns its grid, whose button places the window puts its shift buttons at.
tanova2rooster tekentwoanova(QImage& beeld, QSize maat, t_twoanova& model);
void tekenmeans(QImage& beeld, QSize maat, const t_twoanova& model);

} // namespace pm
