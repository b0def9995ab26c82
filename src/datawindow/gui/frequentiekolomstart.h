#pragma once
// The data window's derived frequency columns ("Relative frequency", "Cumulative Frequency",
// "Relative cumulative frequency" and their column pop-up forms): the new column of
// datawindow/frequentiekolom.h on the chosen or clicked variable, shown at the far right.

namespace pm {

struct toverdracht;

// The views table's entry of all six: the Options commands take the chosen variable, the
// pop-up commands the data window's clicked column (kolomvar), which then names its copy.
int frequentiekolomstart(toverdracht& o);

} // namespace pm
