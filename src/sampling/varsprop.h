#pragma once
// The settings of the sampling-for-a-proportion window and their .prop file, and the record of
// one simulated sample. The file is local only: int32 version 2 first (version 1 has the same
// layout), then fourteen fields little-endian with 10-byte reals, 81 bytes in all. The file
// order puts nulhypothese before niveaukeuze and tabblad, unlike the memory order.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "core/algprocs.h"
#include "core/modelbestand.h"
#include "platform/binstream.h"

namespace pm {

inline constexpr std::int32_t propversie = 2;
inline constexpr std::int64_t proplengte = 81;

// Not a tmodeldocument: the file is local only, so it has no address load.
class tprop {
public:
    // The defaults; the true proportion is drawn from the program generator.
    static std::unique_ptr<tprop> create();

    long double proportie = 0;
    QString bestandsnaam; // not stored
    std::int32_t reserve = 0;
    bool toonpopulatie = false;
    bool toonsteekproef = false;
    bool toonverdeling = false;
    std::int32_t steekproefomvang = 0;
    std::int32_t populatieomvang = 0;
    std::int32_t clustering = 0;
    long double zfactor = 0;
    long double betrouwbaarheidsniveau = 0;
    long double alfa = 0;
    std::int32_t niveaukeuze = 0;
    std::int32_t tabblad = 0;
    long double nulhypothese = 0;

    // Takes nothing unless the bytes left hold every field; a newer version shows its warning.
    // What is read is held within the ranges of the window's controls.
    tleesuitkomst lees(BinaryStream& s);
    void schrijf(BinaryStream& s) const;
    // Through a temporary file renamed over the target; a failure is reported naming the file
    // and the old file stays whole.
    bool bewaar(const QString& naam) const;

    // A local file (an address is not fetched) into new settings that remember its name; null
    // and the outcome when it cannot be read.
    static std::unique_ptr<tprop> laadvanbestand(const QString& naam, tleesuitkomst& uitkomst);
};

// The confidence level of each item of the level list.
long double niveauvanitem(std::int32_t item);

namespace varsprop {

// One simulated sample; the window's list owns it.
struct twaarde : tposition {
    std::array<std::int32_t, 3> intervalx{}; // lower bound, upper bound, proportion in the table
    long double ondergrens = 0;
    long double bovengrens = 0;
    std::int32_t aantalblauw = 0;
    long double proportie = 0;
    bool bevatp = false;
};

} // namespace varsprop

} // namespace pm
