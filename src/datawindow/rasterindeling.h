#pragma once
// The layout of the data window's table: which variables are shown in which column, the column
// widths and the fixed columns. Plain functions over the data set, so the layout is known before
// anything is painted and a paint never changes it.
//
// The data-window fields of a variable have no place of their own in the data file. They live
// in the eight setting bytes instellingA, which the file carries unchanged and createcopy
// copies: bytes 0-1 the column position, 2-3 the pixel width with codes shown, 4-5 the pixel
// width with labels shown (little-endian int16). The column position is -2 for a hidden
// variable, -1 for one shown at the end, n >= 0 for the column it was last shown in.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace pm {

class tsetup;
class tvariabele;
class tvarlist;

std::int16_t kolompositie(const tvariabele& v);
void zetkolompositie(tvariabele& v, std::int16_t n);
std::int16_t pixelscodes(const tvariabele& v);
void zetpixelscodes(tvariabele& v, std::int16_t n);
std::int16_t pixelslabels(const tvariabele& v);
void zetpixelslabels(tvariabele& v, std::int16_t n);
// labelstonen is the variable's toonlabels.
inline constexpr int kolompositieverborgen = -2;
inline constexpr int kolompositieachteraan = -1;

inline constexpr int rijhoogte = 24;
inline constexpr int legekolommen = 10;
inline constexpr int legerijen = 10;

// Average character width: the width of the alphabet in the grid's font, div 26.
int tekenbreedtevan(const std::function<int(const QString&)>& tekstbreedte);

struct trasterindeling {
    std::vector<tvariabele*> toonvars; // in column order: column i + 1 shows toonvars[i]
    std::vector<int> breedtes;         // one per grid column, column 0 the record numbers
    int rijen = 1;                     // row 0 the names, then the cases and 10 empty rows
    int vastekolommen = 1;

    int kolommen() const { return static_cast<int>(breedtes.size()); }
    // The variable of grid column c, none outside the shown variables.
    tvariabele* variabele(int c) const
    {
        return c >= 1 && c <= static_cast<int>(toonvars.size()) ? toonvars[static_cast<std::size_t>(c - 1)] : nullptr;
    }
    int eerstevrijekolom() const { return static_cast<int>(toonvars.size()) + 1; }
};

// The shown variables, their widths (stored in the variables where they had none) and the
// column positions renumbered 1, 2, ...
trasterindeling MakeShowVarList(tsetup& set, int tekenbreedte, bool eerstevast);
// The pixel pair of the variable's current display: labels while it shows them, else codes.
int pixelbreedte(const tvariabele& v);
void zetpixelbreedte(tvariabele& v, int pixels);
// Every shown column's width into its variable, in pixels and in characters.
void bewaarlengte(const trasterindeling& indeling, int tekenbreedte);
// Widths fitted to the longest text of every shown column; the name's width counts when it is
// wider. tekstbreedte measures in the grid's font.
void autofit(trasterindeling& indeling, const tsetup& set, int tekenbreedte,
             const std::function<int(const QString&)>& tekstbreedte);
// Label variables show their labels as the Labels switch says; a shown one is widened to its
// longest label. Every other type shows codes.
void zetlabels(trasterindeling& indeling, tsetup& set, bool labels, int tekenbreedte);
// Column positions after "Select variables": gekozen in its order from 1, the fixed first
// column's variable (when there is one) 0, every other variable hidden; when gekozen holds every
// variable they are simply numbered in its order.
void nummergekozen(tvarlist& lijst, const std::vector<tvariabele*>& gekozen, tvariabele* vastevar);
// The width a cell's text needs, or 0 when it fits: a column is widened to this before painting.
int nodigebreedte(int tekstbreedte, int kolombreedte);

} // namespace pm
