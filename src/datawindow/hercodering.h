#pragma once
// Recoding one numeric variable into another by if-then rules: "if the source compares so with
// a value, the target gets a new value". Before recoding the rules are put in groups and sorted:
// equalities (and "**", a missing source) first, then the upper limits ("<", "<=") from the
// smallest up, then the lower limits (">=", ">") from the largest down; the first rule that holds
// gives the result, and a value no rule covers is copied unchanged.
#include <QString>
#include <cstdint>
#include <vector>

#include "core/setup.h"

namespace pm {

// The comparisons by index, as the window's list holds them.
enum : std::int32_t {
    vglKleiner = 0,
    vglKleinerGelijk = 1,
    vglGelijk = 2,
    vglGroterGelijk = 3,
    vglGroter = 4,
    vglOntbrekend = 5
};

struct tomzet {
    long double alswaarde = ongedefinieerd; // the undefined real for "**"
    long double danwaarde = ongedefinieerd; // the undefined real for a missing new value
    std::int32_t vergelijking = vglKleiner;
    std::int32_t groep = 0;
};

// The items of the comparison list.
extern const std::vector<QString> vergelijkingen;

// Sets every rule's group and sorts the rules with the shared quicksort; rules that sort equal
// keep the order that sort gives them, and that order decides which of them applies.
void sorteeromzettingen(std::vector<tomzet>& regels);
// The value of x (the undefined real when missing) under the sorted rules.
long double hercodeerwaarde(const std::vector<tomzet>& gesorteerd, long double x);
// Sorts the rules and recodes every case, selected or not. An Integer or Label target gets the
// result rounded half to even, or the missing value when it is undefined or beyond +-2147483647.
void hercodeer(tsetup& dataset, const tvariabele& bron, tvariabele& doel, std::vector<tomzet>& regels);

// The text of a rule in the window's list: its condition, then its result.
QString omzettekst(const tomzet& r, const tvariabele& bron, const tvariabele& doel);

} // namespace pm
