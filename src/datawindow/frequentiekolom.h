#pragma once
// Derived frequency columns: a new variable, appended at the end of the data set, holding one
// numeric variable's percentage of its column total, its running sum or its running
// percentage. For data sets that hold a frequency distribution, one case per value with its
// count. All cases take part in case order, selected or not; a case without a number keeps
// the missing value, and the running sum goes on from the cases before it.
//
// A column total of 0 gives missing percentages. A running sum stored into a new Integer or
// Label variable is rounded (halves to even); one beyond the int32 range is stored as missing.
#include <cstdint>

namespace pm {

class tsetup;
class tvariabele;

enum class tfrequentiesoort : std::uint8_t {
    procent,          // "% ", Number with 2 decimals: 100 x / T
    cumulatief,       // "Cumul. ", the source's type: S
    cumulatiefprocent // "Cumul.% ", Number with 2 decimals: 100 S / T
};

// Appends the new variable of bron, a variable of set, and fills it. The running sum takes 2
// decimals, or with brondecimalen the source's own. Every variable of set is replaced by a copy
// (the cases are rebuilt); the result is bron's copy.
tvariabele& voegfrequentiekolomtoe(tsetup& set, const tvariabele& bron, tfrequentiesoort soort, bool brondecimalen);

} // namespace pm
