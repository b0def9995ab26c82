#pragma once
// Random rain: each shower drops n raindrops at uniformly random places on a field of rows by
// columns of cells, and the cells that received 0, 1, 2, ... drops are counted.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace pm {

class RandomGenerator;
class tsetup;

// Limits of the settings: a run never starts without a cell or a drop, and the counts stay small.
inline constexpr int regenmaxrijen = 100;
inline constexpr int regenmaxdruppels = 1000000;
inline constexpr int regenmaxkeren = 1000000000;
inline constexpr int regenminkolommen = 3;

// The counts of one shower: entry k (k < K) the cells with exactly k drops, entry K those with
// K or more; the last entry stays 0.
struct train {
    std::vector<std::int32_t> aantallen;
};

struct tdruppel {
    long double p = 0, q = 0; // across, down, in [0, 1)
};

class tregen {
public:
    std::int32_t rijen = 12, kolommen = 10, druppels = 100;
    std::int32_t keren = 1000;
    std::int32_t K = 10;
    std::int32_t L = 3; // the table's last column
    std::int32_t tabelkolommen = 4;

    std::vector<tdruppel> regen;      // the drops of the current shower
    std::vector<std::int32_t> cellen; // its counts per cell, row by row; empty once discarded
    std::vector<train> buien;
    std::vector<std::int32_t> totaal; // K + 5 sums

    std::int32_t aantalbuien() const { return static_cast<std::int32_t>(buien.size()); }
    void start();
    void volgendestap(RandomGenerator& toeval);
    // The set number of showers is reached ("Number of times" 0 still makes one).
    bool klaar() const { return aantalbuien() >= std::max<std::int32_t>(keren, 1); }
    std::int32_t cel(int rij, int kolom) const { return cellen[static_cast<std::size_t>(rij * kolommen + kolom)]; }

    // One table column more or less; false when it cannot (at least 3 columns, and fewer than
    // K + 1, so that the last column is always the column count - 1).
    bool meerkolommen();
    bool minderkolommen();

    // The showers table: header (rij 0) and rows from 1; the means row.
    QString kop(int kolom) const;
    QString tabelcel(int kolom, int rij) const;
    QString gemiddelde(int kolom) const;

    // One Integer variable per table column, one case per shower.
    std::unique_ptr<tsetup> maaksetup() const;

private:
    std::int32_t waarde(const std::vector<std::int32_t>& a, int kolom) const;
    void zetL();
};

// The side of a drop's square in pixels.
int druppelmaat(int rijen, int kolommen);

} // namespace pm
