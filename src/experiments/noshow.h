#pragma once
// Overbooking a flight: S seats, S + k tickets, each holder fails to show with probability q.
// Flights are simulated one by one; the expected loss per flight as a function of k comes
// from the normal approximation, so that the class can look for the optimum.
#include <QFont>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/assen.h"

namespace pm {

class RandomGenerator;
class ttekstmaat;

// The normal distribution function by the polynomial approximation 26.2.17 of Abramowitz and
// Stegun, in double precision.
double P1(double x);
// exp(y), and 0 below -40.
long double expo(long double y);
// The expected loss per flight for S seats, S + k tickets, the no-show percentage, the
// compensation per oversold passenger and the revenue per passenger. k may be fractional.
long double cost(std::int32_t stoelen, long double extra, long double percentage, long double compensatie,
                 long double opbrengst);

// Rows of the flights table, the header row included.
inline constexpr int noshowmaxrijen = 199;
// Limits the spin edits keep to: at least one seat (the percentages divide by the seats) and
// a no-show percentage below 100 (the graph's range divides by 100 - percentage).
inline constexpr int noshowmaxstoelen = 1000;
inline constexpr int noshowmaxpercentage = 99;
inline constexpr int noshowmaxextra = 1000;
inline constexpr int noshowmaxbedrag = 10000;

class tnoshow {
public:
    std::int32_t extra = 0;       // k, tickets beyond the seats
    std::int32_t percentage = 20; // no-shows
    std::int32_t compensatie = 800;
    std::int32_t opbrengst = 500;
    std::int32_t stoelen = 100; // S

    // Passengers who showed up, one per flight.
    std::vector<std::int32_t> vluchten;
    std::int32_t leegtotaal = 0;
    std::int32_t overboekttotaal = 0;
    long double q = 0.2L;

    std::int32_t aantalvluchten() const { return static_cast<std::int32_t>(vluchten.size()); }
    void start();
    void volgendestap(RandomGenerator& toeval);

    // The result values, empty while there are no flights: free chairs, oversold, average
    // loss, percentage not occupied, percentage oversold.
    QString resultaat(int i) const;
    // The results group's caption.
    QString resultaatkop() const;

    // The flights table: rows shown (header included) and the text of a cell. Row r >= 1
    // shows the r-th of the last 198 flights; its values follow the current settings.
    int tabelrijen() const;
    std::int32_t vluchtnummer(int rij) const;
    QString cel(int kolom, int rij) const;
};

// The two header lines of a column of the flights table.
QString vluchtkop(int kolom, int regel);

// The expected-loss graph laid out for a paint box, without painting.
struct tverliesvorm {
    int breedte = 0, hoogte = 0;
    t_assen assen;
    QPoint titelplek; // top-left of "Expected loss"
    QFont titelfont;
    std::vector<QPoint> kromme;
};
tverliesvorm verliesvorm(const tnoshow& m, int breedte, int hoogte, const QFont& font, const ttekstmaat& maat);
void tekenverlies(QPainter& p, tverliesvorm& v);

} // namespace pm
