#pragma once
// The two conversions between a Multiple-response variable and yes/no variables, on a data set
// and without windows: the windows collect the choices and call these.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace pm {

class tsetup;
class tvariabele;
class tvarlist;

// The members the selected cases use, one code character each in member order (the variable's
// summary is refreshed first).
QString gebruiktecodes(tsetup& set, tvariabele& multi);

// Appends one Label variable (1 "Yes", 0 "No") per member the selected cases of multi use, named
// after its answer option (or its code) and made unique, and fills it for every case: 1 when the
// case's set holds the member, else 0. The variable list is rebuilt, so multi and every other
// variable reference are stale afterwards. Returns the number of new variables.
int naarjaneevariabelen(tsetup& set, tvariabele& multi);

// One recode rule of the conversion to a Multiple-response variable.
struct tmymulti {
    std::int32_t variabelenummer = -1; // index in the data set's variable list
    QChar code = QChar(' ');           // a blank: not set
    std::uint8_t gebruikt = 0;
    std::int32_t jawaarde = 1;
    QString labeltekst;
};
using tregels = std::vector<std::unique_ptr<tmymulti>>;

// The rules after the chooser's selection: kept for chosen variables already ruled, new ones
// (value 1, no code, the name as text) appended in gekozen's order, the others dropped; then
// every rule without a code takes its variable's first letter in capitals when that is A..Z and
// no rule uses it yet.
void pasregelsaan(tregels& regels, const std::vector<std::int32_t>& gekozen, const tvarlist& lijst);

// Refusal of the rules, or an empty text: a rule without a code, or more rules than a data file
// keeps answer options.
QString controleerregels(const tregels& regels);

// Gives doel one answer option per rule and every case the set of the rules whose source value
// equals their jawaarde. False (nothing changed) with the refusal in fout.
bool voerregelsuit(tsetup& set, const tregels& regels, tvariabele& doel, QString& fout);

} // namespace pm
