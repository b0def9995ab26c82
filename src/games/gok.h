#pragma once
// The settings of the which-distribution game: two number pools, two normal distributions and
// two proportions of black, with the points of the three game kinds, and the tables the game
// derives from the pools. The object owns every list and table it holds.
//
// A pool text's first line is its name; every line holding a letter is skipped, the others hold
// numbers separated by blanks (";", tabs and quotes count as blanks). After a successful
// maakgetallen the ball texts and ball values of a pool have the same length; after maakwaarden
// every ball index lies inside the value table, which holds pool 1's values in order of first
// appearance followed by those only pool 2 has, and each row of the simulated pool counts has one
// entry per value.
//
// The .gok file (version 1, little-endian): int32 version, the two pool texts as string lists of
// the second layout, the six reals (mu1, sigma1, mu2, sigma2, proportion 1 and 2) as 10-byte
// extended values and the nine int32 points (pool, normal and proportion game: correct, wrong,
// spare). Nothing derived is stored.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/modelbestand.h"
#include "platform/binstream.h"

namespace pm {

inline constexpr std::int32_t gokversie = 1;
inline constexpr int goksimulaties = 100;

class tgok {
public:
    // The defaults; the points come from the current profile.
    tgok();

    QString bestandsnaam;
    std::array<QStringList, 2> pot;
    std::array<std::vector<long double>, 2> waarden; // one per ball, in reading order
    std::array<QStringList, 2> teksten;              // each ball's number as typed
    std::array<std::int32_t, 2> grootte{};
    long double kleinste;
    long double grootste;
    std::int32_t decimalen = 0;
    std::int32_t foutepot = -1; // the pool (0 or 1) the last failed parse stopped in

    std::vector<long double> waardetabel;
    std::array<std::vector<std::int32_t>, 2> aantallen; // per value of the table
    std::array<std::vector<std::int32_t>, 2> index;     // per ball, its entry of the table
    long double grootsteaandeel = 0;

    // Per pool 100 simulated samples, each a count per value; per proportion 100 black counts.
    std::array<std::vector<std::vector<std::int32_t>>, 2> simpot;
    std::array<std::array<long double, goksimulaties>, 2> simzwart{};

    std::array<long double, 2> mu{20, 25};
    std::array<long double, 2> sigma{5, 5};
    std::array<long double, 2> proportie{0.5L, 0.6L};
    std::int32_t goedpot = 0, foutpot = 0, reserve1 = 0;
    std::int32_t goednorm = 0, foutnorm = 0, reserve2 = 0;
    std::int32_t goedprop = 0, foutprop = 0, reserve3 = 0;

    // The defaults when the name is empty or cannot be read; a failure is reported once, naming
    // the file (a newer version by its own message).
    static std::unique_ptr<tgok> leesurl(const QString& naam);
    // A file or address read into new settings; null and the outcome when it cannot be. Shows only
    // the version message.
    static std::unique_ptr<tgok> leesbestand(const QString& naam, tleesuitkomst& uitkomst);

    // Reads the stored fields; on any failure the object keeps what it held.
    tleesuitkomst lees(BinaryStream& s);
    void schrijf(BinaryStream& s) const;
    // Through a temporary file renamed over the target; false (the old file whole) on failure.
    bool bewaar(const QString& naam);

    // Parses both pools; false with "Wrong number in list" in foutmelding when a pool holds a
    // token that is no number (pool 2 is then not parsed).
    bool maakgetallen();
    void maakwaarden();

    void wissimulaties();
    // One draw added to each simulated sample: of every pool, and of every proportion.
    void simuleerpotten();
    void simuleerproporties();
    // The largest simulated count of either pool, of either proportion.
    std::int32_t grootstesimpot() const;
    std::int32_t grootstesimzwart() const;
};

// The game's settings from the first opening of its window to the end of the program. The game
// window makes them and Open replaces them; nothing else frees them.
extern std::unique_ptr<tgok> huidigegok;

// Odds of candidate 1 against candidate 2 after a sample (prior 1/2 each): exp of the log
// likelihood ratio, 0 when the sample rules candidate 1 out and infinity when it rules out 2.
long double gokoddspot(const tgok& g, const std::vector<std::int32_t>& tallies);
long double gokoddsproportie(long double p1, long double p2, std::int64_t n, std::int64_t zwart);
long double gokoddsnormaal(const tgok& g, std::int64_t n, long double som, long double kwadraten);
// At most 4 decimals, "0", or "∞".
QString gokoddstekst(long double odds);

} // namespace pm
