#pragma once
// Fixed texts of the data model that the windows show.
#include <QString>
#include <array>

namespace pm {

// Type names by soortindex: 0 empty, then Number, Label, Text, Multiple-response, Integer, Memo.
extern const std::array<QString, 7> soortnamen;
// Date formats offered for reading dates from text.
extern const std::array<QString, 8> datumformaten;
// Squares of the Monopoly board from the start square; a square's name is its veldnamen entry
// followed by its veldsuffixen entry.
extern const std::array<QString, 40> veldnamen;
extern const std::array<QString, 40> veldsuffixen;

} // namespace pm
