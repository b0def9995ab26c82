#pragma once
// The two data windows with the swap between the data-analysis and the data-plot set, and the
// question whether to keep a changed data set: what the launcher and the modules' windows share
// of the data sets.
//
// The slots huidigesetup and tweedesetup keep owning their data sets; while the data-plot set is
// worked on it sits in huidigesetup and the data-analysis set is held here, and both are back in
// their own slots when the window closes, also when it throws.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/serienummer.h"

namespace pm {

class tsetup;

// Modal result of a data window that asks for the window on the other data set.
inline constexpr int mrAnderedataset = 30;

// Shows the data window on huidigesetup, in data-plot mode or not, and returns its modal result.
// The data window installs it at the program's start; until then nothing is shown.
using tdatavensterstart = std::function<int(bool dataplot)>;
tdatavensterstart zetdatavensterstart(tdatavensterstart start);

// The data set huidigesetup held when the data window last opened on the data-analysis set; the
// data window compares against it, never reads through it. Not owned; its serial number keeps a
// later data set at the same address from matching.
extern tverwijzing<const tsetup> geopendesetup;

// The data-analysis set while the data-plot set is current and the launcher holds it; none
// otherwise. Not owned.
const tsetup* vastgehoudenanalyseset();

// The data window on the data-analysis set (code 1000) or on the data-plot set (code 7000);
// each returns when a data window closes other than to ask for the other set.
void startenppn();
void startendataplot();
// The data-plot set in huidigesetup for as long as the guard lives. Guards nest: one made while
// another lives swaps nothing, and only the outermost gives both sets back, the data set then
// current going to tweedesetup.
class Dataplotwissel {
public:
    Dataplotwissel();
    ~Dataplotwissel();
    Dataplotwissel(const Dataplotwissel&) = delete;
    Dataplotwissel& operator=(const Dataplotwissel&) = delete;
    bool buitenste() const { return buitenste_; }
    // Whether a guard lives, so that the data-plot set is the current one.
    static bool actief();
    // A data set that the current one replaced: freed now under the outermost guard alone,
    // otherwise when the outermost ends, since an outer window may still hold it.
    static void laatvrij(std::unique_ptr<tsetup> set);

private:
    std::unique_ptr<tsetup> analyse_;
    bool buitenste_;
};

// Runs the module with the data-plot set as huidigesetup (codes 5052 and 5053).
void metdataplotset(const std::function<void()>& module);

// Asks whether to save a changed data set. True: go on; a changed set was saved when asked,
// and is freed and the slot emptied. False: the user cancelled, or saving failed (reported);
// the data set is untouched.
bool setupbewaren(std::unique_ptr<tsetup>& set);
// The same question, leaving the data set where it is: for a set that another holder may still
// point at, let go afterwards through Dataplotwissel::laatvrij.
bool vraagsetupbewaren(tsetup& set);

} // namespace pm
