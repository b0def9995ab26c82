#pragma once
// The cells of the experiment data view: a header column of record numbers, a header row of
// variable names and the values as the data set writes them, and how a cell shows a text that
// is too wide for it.
#include <QString>

namespace pm {

class tsetup;

struct tdatacel {
    QString tekst;
    bool numeriek = false;
    bool vast = false; // names and values that are no free text stand at the right
};

// Column 0 holds the record numbers ("No." above them); row 0 the names.
tdatacel datacel(const tsetup& set, int kolom, int rij);

enum class tcelvorm {
    links,   // at left + 5
    rechts,  // at right - width - 5
    pijl,    // a number too wide: the double-headed arrow
    afgekapt // another text too wide: at left + 5, clipped to the cell
};
tcelvorm celvorm(const tdatacel& cel, int tekstbreedte, int celbreedte);

} // namespace pm
