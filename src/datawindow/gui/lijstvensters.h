#pragma once
// The data window's commands that change variables by rules and lists: List of formulas, Recode
// (menu and column popup) and Text variable.
namespace pm {

class Tppnform;

void installeerlijstvensters(Tppnform& venster);
// The maker of the program-wide recode window in the shell's list of windows made at start.
void meldlijstvenstersaan();

} // namespace pm
