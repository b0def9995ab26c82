#pragma once
// What a Text variable can be turned into: its texts as the labels of a Label variable, and the
// presence of a piece of text as one of two codes. (Dates written as text go through
// tsetup::datumnaargetal.)
#include <QString>
#include <memory>

#include "core/setup.h"

namespace pm {

// The target's labels are replaced by the distinct texts of bron over every case, sorted without
// regard to case (texts that differ only in case count once, with the first spelling met), coded
// 1, 2, 3, ...; every case gets the code of its text and the target shows labels.
void tekstnaarlabels(tsetup& dataset, const tvariabele& bron, tvariabele& doel);

// Every case whose text contains tekst gets the code of the target's second label, every other
// case that of its first; 1 and 2 when it has fewer than two labels. Without hoofdletters the
// search ignores case.
void zoektekst(tsetup& dataset, const tvariabele& bron, tvariabele& doel, const QString& tekst, bool hoofdletters);

// A new target for the search: a Label variable with the labels 0 "No" and 1 "Yes".
std::unique_ptr<tvariabele> nieuwzoekdoel();

} // namespace pm
