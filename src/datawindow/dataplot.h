#pragma once
// The data plot's choices and series, without windows: which variables can be plotted, whether
// the user has to choose, and the chart built from the data set (one series per variable, one
// point per selected case).
#include <QString>
#include <vector>

#include "core/summaries.h"

namespace pm {

class Chart;
class tsetup;
class tvariabele;

// The chart kinds of the menu items' tags.
inline constexpr int plotstaaf = -1;
inline constexpr int plotlijn = 0;
inline constexpr int plottaart = 1;

struct tplotoverzicht {
    int tekstvariabelen = 0;
    tvariabele* laatstetekst = nullptr; // the last Text variable seen
    int plotbaar = 0;                   // variables of another type with a valid value among the selected cases
};

// Clears every plot mark and marks each variable that is not Text and has a valid value among
// the selected cases, whatever its type.
tplotoverzicht overzichtplot(tsetup& set);

// The chooser is skipped only for exactly one Text variable and at most one plottable one.
bool kiezernodig(const tplotoverzicht& o);

// The chooser's source list: Integer, Number and Label variables with at least 2 valid values.
void vulplotbron(tsetup& set, tnaamlijst& lijst);
// The chooser's combo: "Record number" (no variable), the Text variables, then the Integer,
// Number and Label ones. voorkeuze is the item to preselect: the only Text variable if there is
// exactly one, else "Record number".
void vulplotcombo(tsetup& set, tnaamlijst& lijst, int& voorkeuze);

// Marks exactly the chosen variables.
void zetplotmerken(tsetup& set, const std::vector<tvariabele*>& gekozen);

// Builds the plot of the marked variables into the (empty) chart and lists them, in data-set
// order, in variabelen. soort is plotstaaf, plotlijn or plottaart.
void bouwplot(tsetup& set, Chart& chart, const tvariabele* labelvariabele, int soort, bool drieD,
              std::vector<tvariabele*>& variabelen);

} // namespace pm
