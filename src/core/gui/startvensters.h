#pragma once
// The windows made at start, in their order; the first is the main form. A window whose
// subsystem is not there yet has no maker and is passed over. The list lies here so that a
// subsystem below the shell installs the maker of its own window before the windows are made;
// the shell installs the rest and makes them all.
#include <vector>

class QWidget;

namespace pm {

struct tstartvenster {
    const char* klasse;
    void (*maak)();
};
const std::vector<tstartvenster>& startvensters();
// Gives a window of the list its maker.
void zetstartvenstermaker(const char* klasse, void (*maak)());

// The main form while it exists: the parent of the windows made at start, which live as long as
// it does. The main form enters itself when it is made.
QWidget* hoofdvorm();
void zethoofdvorm(QWidget* vorm);

} // namespace pm
