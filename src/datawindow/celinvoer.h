#pragma once
// What a typed cell of the data window does to the data set: the key filter of each column type
// and the storing of a finished text, with new variables for columns past the last one and new
// cases for rows past the last case. No widget: the grid hands over the text and shows the
// message this returns in status panel 1.
//
// The range check of a typed value uses the variable's allowed range (its lower and upper
// bounds), not the cached summary of the values seen so far: that summary would refuse every
// new largest or smallest value once a view had refreshed it.
#include <QChar>
#include <QString>
#include <cstdint>

#include "datawindow/rasterindeling.h"

namespace pm {

class tsetup;
class tvariabele;

// True when a column of the type takes the character (Backspace '\b', Enter '\r' and Escape
// are taken by every type).
bool toetstoegestaan(std::int16_t soort, QChar c);
// A column whose keys open the value list instead of the editor.
bool toontlijst(const tvariabele& v, bool labelsaan);

struct tcelresultaat {
    QString melding;               // for status panel 1; empty after a clean edit
    bool nieuwevariabelen = false; // the variable list was replaced: rebuild the columns
    bool nieuwegevallen = false;   // cases were appended
    bool opgeslagen = false;
};

// DrawGrid1SetEditText for grid cell (kolom, rij) of the layout. Rows from 1 are cases.
tcelresultaat zetceltekst(tsetup& set, const trasterindeling& indeling, int kolom, int rij, const QString& tekst,
                          bool labelsaan);
// Appends empty cases until row rij (1-based) is a case.
bool vulaantot(tsetup& set, int rij);

} // namespace pm
