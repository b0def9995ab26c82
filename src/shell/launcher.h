#pragma once
// What the launcher decides without a window: the profile choice at start. The two data windows
// and the swap between their data sets lie in core, where the modules' windows reach them.
#include "core/datasetwissel.h"

namespace pm {

// Makes profile index current, sets bestandenmap and reads the profile's start data sets. A data
// file that exists but cannot be read is reported; the slot stays as it was.
void kiesprofiel(int index);

} // namespace pm
