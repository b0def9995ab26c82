#pragma once
// The list orders of the several-variables chooser.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace pm {

// Sorts items lo..hi by their keys with the chooser's recursive quicksort (pivot the middle
// key, exchange across it, recurse into both parts). It is not stable; equal keys do not occur,
// since a key is a variable's place in its list. Wissel exchanges two items of the caller's list.
void sleutelquicksort(std::vector<std::int32_t>& sleutels, int lo, int hi, const std::function<void(int, int)>& wissel);

// Where an item named naam goes in a list kept in alphabetical order (case ignored): after the
// items whose names are not greater.
int alfabetischeplek(const std::vector<QString>& namen, const QString& naam);

} // namespace pm
