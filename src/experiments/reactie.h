#pragma once
// The reaction-time experiment's results and the sums of the current experiment; the window
// times the attempts and hands each ending here.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace pm {

class tsetup;

// Unit-qualified, as core has a tscore and a tschijf of its own.
namespace Reactie {

struct tscore {
    long double tijd = 0; // seconds
    bool muis = false;
    bool gemengd = false;
    QString speler;
};

// The growing disc after an elapsed time in a paint box of the given size: its radius, and its
// centre moved inward where it would leave the box.
struct tschijf {
    std::int32_t straal = 8, middenx = 0, middeny = 0;
};

} // namespace Reactie

// The clock panel's "mm:ss.hh" of an elapsed time.
QString reactieklok(std::int64_t milliseconden);

Reactie::tschijf groeischijf(std::int64_t milliseconden, std::int32_t middenx, std::int32_t middeny,
                             std::int32_t breedte, std::int32_t hoogte);

class treactiemodel {
public:
    std::vector<Reactie::tscore> scorelijst;
    std::int32_t pogingen = 0;
    std::int32_t aantalmuis = 0, aantalspatie = 0;
    long double snelstemuis = 1e100L, traagstemuis = -1;
    long double snelstespatie = 1e100L, traagstespatie = -1;

    // A new experiment: the sums start again, the results stay.
    void startexperiment();
    // Records an attempt that ended after t whole milliseconds.
    void afrondenworp(std::int64_t t, bool muis, bool gemengd, const QString& speler);
    // Delete: no results, no sums.
    void wis();

    // The statistics grid: 3 columns by 4 rows, the fixed ones included.
    QString statistiekcel(int kolom, int rij) const;

    // Type, Time, "Player " and Number, one case per score.
    std::unique_ptr<tsetup> vertaalexperiment() const;
};

} // namespace pm
