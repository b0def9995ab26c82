#pragma once
// The companion's long-lived windows, made at start in their order and kept for the whole run:
// the main window first. A row whose window a later part of the program builds has no maker
// until that part installs one.
#include <vector>

namespace pm::lessonbook {

class TForm2;
class TForm3;
class Tintfrm;
class TstarterForm;

struct tboekvenster {
    const char* klasse;
    void (*maak)();
};
const std::vector<tboekvenster>& boekvensters();
void zetboekvenstermaker(const char* klasse, void (*maak)());
// Makes them all, the main window first; ruimboekvenstersop frees them, after the event loop.
void maakboekvensters();
void ruimboekvenstersop();

// While they exist. The main window owns the others.
extern TstarterForm* starterform;
extern TForm3* form3;
extern TForm2* form2;
extern Tintfrm* intfrm;

} // namespace pm::lessonbook
