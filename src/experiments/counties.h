#pragma once
// The law of small numbers on a table of counties with their populations: every person has
// the same probability of kidney cancer; the counties with the lowest and the highest
// simulated percentages turn out to be the small ones.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace pm {

struct tcounty {
    QString staat;
    QString county;
    std::int32_t inwoners = 0;
    std::int32_t gevallen = 0;
    long double fractie = 0;
};
using tcountytabel = std::vector<tcounty>;

// The table of the program: read once from the built-in resource (one county a line: state,
// county and population separated by tabs, by population ascending) and kept for the run.
// Empty when the program carries no such table.
tcountytabel& countytabel();
// Tests put a table of their own in its place.
void zetcountytabel(tcountytabel tabel);
// The lines of the resource's form; lines that are no county are skipped.
tcountytabel leescountytabel(const QByteArray& tekst);

class tcounties {
public:
    explicit tcounties(tcountytabel& tabel) : tabel_(tabel) {}

    long double percentage = 0.014L;
    std::int32_t T = 100;
    std::int32_t sorteerkolom = 0;
    bool aflopend = false;

    struct tgroep {
        long double laagste = 0, hoogste = 0, gemiddelde = 0;
    };
    std::array<tgroep, 3> groepen{};

    std::int32_t N() const { return static_cast<std::int32_t>(tabel_.size()); }
    // The largest T that leaves three proper groups.
    std::int32_t maxT() const { return std::max(1, (N() - 1) / 2); }
    const tcountytabel& tabel() const { return tabel_; }

    // Cases for every county: binomial with n = population and p = percentage / 100.
    void simuleer();
    void sorteer(int kolom);
    void reverse();
    // A click on a column of the counties table.
    void klik(int kolom);
    void bepaalmat();

    // The counties table (row 0 the header) and the group table (4 x 3).
    QString cel(int kolom, int rij) const;
    QString groepcel(int kolom, int rij) const;

private:
    tcountytabel& tabel_;
};

} // namespace pm
