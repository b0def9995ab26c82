#pragma once
// The record filter by one variable: by chosen value labels or answer options, or by comparing
// the value with a number; and the counts behind the filter window's dot plot. The filter only
// deselects records.
#include <cstdint>
#include <vector>

#include "core/assen.h"
#include "core/setup.h"
#include "core/vars.h"

namespace pm {

// The operators of the comparison, in the order the window lists them; "**" keeps only the
// records whose value is missing.
enum class tvergelijking : std::uint8_t { kleiner, kleinerofgelijk, gelijk, groterofgelijk, groter, ontbrekend };

// Each recounts the records that are not selected; a record that is not selected stays so.
// A missing value keeps its record selected whatever the operator.
void filteropvergelijking(tsetup& dataset, const tvariabele& v, tvergelijking op, long double drempel);
// Keeps the records whose value is one of waarden (Integer and Label variables).
void filteroplabels(tsetup& dataset, const tvariabele& v, const std::vector<std::int32_t>& waarden);
// Keeps the records whose answer set shares a member with leden (Multiple-response variables).
void filteropopties(tsetup& dataset, const tvariabele& v, const tset& leden);

// The dot plot of a variable's values along an axis from start to eind: aslengte pixels cut into
// columns of 7 pixels, dots 7 pixels apart up to ashoogte pixels.
struct tdotplot {
    std::vector<std::int32_t> kolommen; // records per column
    std::int32_t grootste = 0;          // the largest column count
    std::int32_t perpunt = 1;           // records per dot
};
tdotplot teldotplot(const std::vector<long double>& waarden, long double start, long double eind, int aslengte,
                    int ashoogte);
// The dot plot's horizontal axis on a paint box of breedte x hoogte pixels: a round scale over
// minimum..maximum, 30 pixels of margin, labelhoogte the text height of "H".
void dotplotas(t_as& as, long double minimum, long double maximum, int labelhoogte, int breedte, int hoogte);
// The counts for that axis: its length, and its height above the axis less one text height.
tdotplot teldotplot(const t_as& as, const std::vector<long double>& waarden);

// The values of the selected records that are not missing.
std::vector<long double> geselecteerdewaarden(const tsetup& dataset, const tvariabele& v);

} // namespace pm
