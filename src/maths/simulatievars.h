#pragma once
// The repetition context of the random-numbers window, shared with the formula compiler and
// evaluator. The window owns both values: it sets them before it compiles and evaluates its
// formulas, and closing it (verwijdersimulaties) sets eerstesimulatievariabele back to -1.
#include <cstdint>

namespace pm {

// Repetitions per run; 1 when the window repeats nothing. Compiled into the whole-run
// aggregates as a constant.
extern std::int32_t herhalingen;
// Index of the variable holding repetition 1; repetition r is this index + r - 1. -1 while
// no random-numbers window has prepared its formulas.
extern std::int32_t eerstesimulatievariabele;

} // namespace pm
