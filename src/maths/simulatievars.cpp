/*
 * Defines the two shared repetition values in their idle state.
 */
#include "maths/simulatievars.h"

namespace pm {

std::int32_t herhalingen = 1;
std::int32_t eerstesimulatievariabele = -1;

} // namespace pm
