#pragma once
// The response data set of a survey: one variable per answer item, in the order that the fill-in
// window, the web version and the import of web answers address answers by. Building it also
// writes into every page where its answers sit (the controls' name texts, the page counters and
// the tables' web inputs) and stores the pages back.
//
// Works on the document only, so the designer, the fill-in window and the web-version builder
// share it without a window.
#include "survey/enqvars.h"

namespace pm {

// Replaces any response data set of `enquete`, gives it a new identifier and sets
// zondergegevens. Pages the rich-text layer cannot read are kept byte for byte, feed no
// variables, and are named once in a warning.
void maakenquete(tenquete& enquete);

// The most check cells one table's Multiple-response variable takes.
inline constexpr int maxcheckcellen = 30;

} // namespace pm
