/*
 * Defines four constant text tables that are looked up by index, so the order of the entries is
 * part of their meaning.
 */
#include "core/language.h"

namespace pm {

// Entry 0 stays empty, so index 4 gives "Multiple-response"; a new name belongs at the end.
const std::array<QString, 7> soortnamen = {QString(),           "Number",  "Label", "Text",
                                           "Multiple-response", "Integer", "Memo"};

const std::array<QString, 8> datumformaten = {"d-m-yy", "m-d-yy", "d-m-yyyy", "m-d-yyyy",
                                              "yy-d-m", "yy-m-d", "yyyy-d-m", "yyyy-m-d"};

// Names alone are not unique: "Pennsylvania" stands at 15 and 34, told apart only by the suffixes
// " Railroad" and " Avenue".
const std::array<QString, 40> veldnamen = {
    "Go",       "Mediterranean", "Community",   "Baltic",    "Income",         "Reading",   "Oriental",
    "Chance",   "Vermont",       "Connecticut", "Jail",      "St. Charles",    "Electric",  "States",
    "Virginia", "Pennsylvania",  "St. James",   "Community", "Tennessee",      "New York",  "Free",
    "Kentucky", "Chance",        "Indiana",     "Illinois",  "B & O",          "Atlantic",  "Ventnor",
    "Water",    "Marvin",        "Go To",       "Pacific",   "North Carolina", "Community", "Pennsylvania",
    "Short",    "Chance",        "Park Place",  "Luxury",    "Boardwalk"};

// A suffix carries its own leading blank, so plain joining works: entry 5 gives "Reading
// Railroad", while entry 37 adds nothing to "Park Place".
const std::array<QString, 40> veldsuffixen = {
    QString(),  " Avenue", " Chest",   " Avenue", " Tax",    " Railroad", " Avenue", QString(), " Avenue", " Avenue",
    QString(),  " Place",  " Company", " Avenue", " Avenue", " Railroad", " Place",  " Chest",  " Avenue", " Avenue",
    " Parking", " Avenue", QString(),  " Avenue", " Avenue", " Railroad", " Avenue", " Avenue", " Works",  " Gardens",
    " Jail",    " Avenue", " Avenue",  " Chest",  " Avenue", " Line",     QString(), QString(), " Tax",    QString()};

} // namespace pm
