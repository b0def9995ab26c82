#pragma once
// Dot piles: round dots of radius r stacked over a number line. A dot's height is the pixel
// distance of its centre above the base line; square roots and x places are rounded halves to
// even. A dot rests on the line or on a placed dot less than 2r away horizontally; each such
// neighbour, taken in index order, sets the height anew, so a later, more distant neighbour can
// lower it again. A pile higher than the room is squeezed so that its limit fits, and every
// dot's y becomes base line - height.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/algprocs.h"

namespace pm {

// One simulated sample: the plotted statistic in waarde, and the sample's other statistics.
struct tuitkomst : tposition {
    bool geldig = false;
    std::int32_t aantal = 0;
    long double minimum = 0, maximum = 0;
    long double gemiddelde = 0;
    long double mediaan = 0;
    long double scheefheid = 0; // G1
    long double kurtosis = 0;   // excess G2
    long double sd = 0;         // divisor n - 1
    long double q1 = 0, q3 = 0;
    long double som = 0;
    long double kwadratensom = 0;  // of the deviations from the mean
    long double derdemachten = 0;  // g1 once the statistics are complete
    long double vierdemachten = 0; // g2 once the statistics are complete
    long double absafwijkingen = 0;
    // Levene's within sum from two values on; the plain sum of squared deviations below that.
    long double kwadratenabs = 0;
    long double ztoets = 0, ttoets = 0, chitoets = 0;
    std::int32_t successen = 0;
    std::vector<tposition> waarden;
    std::vector<tposition> waarden2;
};

// A sort item: only its value counts, so one list holds these and outcomes alike.
struct tmysort : tposition {
    explicit tmysort(long double w) { waarde = w; }
};

// One simulated pair of samples; the window fills the sizes, means, spreads and successes.
struct tuitkomst2 : tposition {
    tuitkomst2() : paar(std::make_unique<tuitkomst>()) {}
    long double minimum1 = 0, maximum1 = 0;
    long double rangsomw = 0;
    long double gestandaardiseerdew = 0;
    long double fwaarde = 0;
    long double chikwadraat = 0;
    long double levene = 0;
    long double gepooldevariantie = 0;
    long double zverschil = 0;
    long double tpooled = 0;
    long double tongepoold = 0;
    std::unique_ptr<tuitkomst> paar; // its waarden and waarden2 hold the two samples
    std::int32_t totaal = 0, n1 = 0, n2 = 0;
    long double gemiddelde1 = 0, mediaan1 = 0, scheefheid1 = 0, sd1 = 0, q11 = 0, q31 = 0;
    long double mediaan2 = 0, q12 = 0, q32 = 0, scheefheid2 = 0, minimum2 = 0, maximum2 = 0, sd2 = 0, gemiddelde2 = 0;
    std::int32_t successen1 = 0, successen2 = 0, totaalsuccessen = 0, totaalmislukkingen = 0;

    // The statistics are also stored in their fields.
    long double berekenchikwadraat();
    long double fverhouding();
    long double tgepoold();
    long double twelch();
};

// A list of value items that owns them, with the statistics of its values.
class tsortlist {
public:
    tsortlist();

    std::int32_t count() const { return static_cast<std::int32_t>(items_.size()); }
    tposition& operator[](std::int32_t i) { return *items_[static_cast<std::size_t>(i)]; }
    const tposition& operator[](std::int32_t i) const { return *items_[static_cast<std::size_t>(i)]; }
    void add(std::unique_ptr<tposition> item) { items_.push_back(std::move(item)); }
    // The items in order, for the dot piles.
    std::vector<tposition*> posities() const;

    void sorteer();
    // Before an equal value found by the search; appended when not below the last value.
    void invoegen(std::unique_ptr<tposition> item);
    void leegmaken();
    // The list must be sorted ascending.
    void berekenkentallen();
    void kopieerkentallen();

    std::unique_ptr<tuitkomst> kentallen;
    std::unique_ptr<tuitkomst> kentallenkopie;

private:
    void sorteer(std::int32_t lo, std::int32_t hi);
    std::vector<std::unique_ptr<tposition>> items_;
};

// The rank sum of list 1's items; ties rank list 1 first, no mid-ranks. Both sorted ascending.
long double rangsom(const tsortlist& lijst1, const tsortlist& lijst2);

// Stacks the dots eerste..laatste of the array by their x under a limit that starts at 2r and
// rises by r until every dot fits; only dots of that range are neighbours.
void stapeldots(std::int32_t basislijn, std::int32_t hoogte, std::int32_t eerste, std::int32_t laatste,
                std::vector<tposition>& plekken, std::int32_t r);

// Stacks two samples by their x: the first in rounds as stapeldots does, then the second with
// a limit of its own from 2r, resting on the placed dots of both. Heights only (y is the
// caller's); returns the highest.
std::int32_t stapeldotspaar(std::vector<tposition>& eerste, std::vector<tposition>& tweede, std::int32_t r);

// x := round(waarde * schaal + offset) for every item, then radius 4: the items 0..n under a
// limit that starts at 8 and grows by 4 (a list of at most n items takes n := count - 1), the
// rest from index max(n, 0) on without a limit at the largest height they reach.
void stapeldotslijst(std::vector<tposition*>& lijst, std::int32_t basislijn, std::int32_t hoogte, long double schaal,
                     long double offset, std::int32_t n);

} // namespace pm
