#pragma once
// The data table of chosen variables over the records of a data set: the records taken, the
// column widths of the chosen variables and the output table itself.
#include <memory>
#include <vector>

namespace pm {

class tsetup;
class tpersoon;
class tvariabele;
class ttabel;

// The selected records, or every record, in case-list order.
std::vector<const tpersoon*> genomenrecords(const tsetup& set, bool alleengeselecteerd);
// Rebuilds kolommen (core/vars.h) from the chosen variables; the total width in characters.
int bepaalbreedte(const std::vector<const tvariabele*>& gekozen);
// Row 0 "No." and the names, centred; then one row per record taken with the shown values,
// right-aligned except Text and Memo. None when no record is taken.
std::unique_ptr<ttabel> maakdatatabel(const tsetup& set, const std::vector<const tvariabele*>& gekozen,
                                      bool alleengeselecteerd);

} // namespace pm
