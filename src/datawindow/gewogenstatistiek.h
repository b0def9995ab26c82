#pragma once
// Descriptive statistics of a variable whose cases each stand for several observations: a
// second variable gives each case's frequency (weight). All cases count, selected or not. A
// case without a value, without a weight or with a weight that is no whole number is left out;
// the last such problem found is told in probleem.
//
// The total weight N is summed in 64 bits, so many large counts cannot overflow it; a weight
// beyond the int32 range is refused as no whole number would be.
#include <QString>
#include <cstdint>

namespace pm {

class tsetup;
class tvariabele;

struct tgewogenstatistiek {
    std::int64_t totaalgewicht = 0; // N
    long double somwx = 0;
    long double somwx2 = 0;
    long double mediaan = 0;
    QString probleem;

    // The statistics are shown only for N > 0.
    bool toonbaar() const { return totaalgewicht > 0; }
    long double gemiddelde() const { return somwx / static_cast<long double>(totaalgewicht); }
    // With the divisor the current profile sets (N or N - 1); 1e100 when N is too small.
    long double standaardafwijking() const;
};

// Without a value variable, or with the value variable as its own weight, nothing is computed
// (N = 0, no problem). Without a weight variable every case weighs 1.
tgewogenstatistiek berekengewogen(const tsetup& set, const tvariabele* waarde, const tvariabele* gewicht);

} // namespace pm
