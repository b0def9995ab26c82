#pragma once
// The data window's commands that compute and filter with formulas and by value, and its file
// information: Calculate, Calculate %s, Filter with formula, Filter (menu and column popup) and
// Info about file.
namespace pm {

class Tppnform;

void installeerformulevensters(Tppnform& venster);
// The makers of the program-wide formula windows in the shell's list of windows made at start.
void meldformulevenstersaan();

} // namespace pm
