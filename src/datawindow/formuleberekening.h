#pragma once
// Computing with a compiled formula over a data set: the column aggregates ("@mean(...)" and the
// others) that stand as constants in the formula, the per-record values stored into a variable,
// and the filter that keeps the records for which a condition holds. The compute window, the
// formula filter and the formula list share them.
#include <cstdint>
#include <vector>

#include "core/setup.h"
#include "maths/formulecode.h"

namespace pm {

// Fills the slot of every "@" group of code with its aggregate over all records, selected or
// not, inner groups first, and turns its marker into 212 (215 for @z), as the evaluator takes
// them. A record counts when the argument can be computed and is not 1e100.
void berekenkolomwaarden(const tsetup& dataset, tformulecode& code, tconstantentabel& constanten);

// Stores the formula's value of every record into doel, from the last record to the first;
// with alleengeselecteerd the records that are not selected keep their values. A Number target
// gets the value or 1e100; an Integer or Label target the value rounded half to even, or
// 2147483647 when it cannot be computed or lies beyond +-2147483647. Other types are left alone.
// The aggregates must have been computed first.
void voertransformatieuit(tsetup& dataset, tvariabele& doel, const tformulecode& code,
                          const tconstantentabel& constanten, bool alleengeselecteerd);

// Narrows the selection to the records whose condition (code of "if(condition ;1 ; 0)") is
// computed and not 0; a record whose condition cannot be computed is deselected, and none is
// selected again. Recounts the records that are not selected and marks every summary invalid.
void filtermetformule(tsetup& dataset, tformulecode& code, tconstantentabel& constanten);

// The indices of the records from the last to the first; with alleengeselecteerd the selected
// ones only. A pass in this order may remove or change each record once it is done.
std::vector<int> achterwaarts(const tppnlist& personen, bool alleengeselecteerd);

// Every record selected again. False when all were selected already.
bool selecteeralles(tsetup& dataset);

} // namespace pm
