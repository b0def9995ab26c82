#pragma once
// The randomisation test: two groups of numbers typed as lines, their values and balls, and one
// random reshuffle of all balls into new groups I and II of the sizes of A and B. Its .roll
// file: int32 version 2, the string-list blocks of lijstA, lijstB and toelichting, int32
// maxaantal.
//
// The derived fields are valid after verwerklijsten; neither the constructor nor lees calls it.
// schud needs a successful parse since the lists last changed. A reshuffle moves references to
// the balls, never the balls themselves.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "resampling/tweegroepen.h"

namespace pm {

// One place of the reshuffle.
class tuitbreiding {
public:
    std::int32_t x = 0; // the place in the ball pool, set by the drawing
    std::int32_t y = 0;
    std::int32_t bron = 0; // the index in ballen of the ball the last reshuffle put here
};

class tRoll : public ttweegroepen {
public:
    // The built-in example; nothing derived yet.
    tRoll();

    QStringList toelichting;
    std::int32_t maxaantal = 500;
    std::int32_t centrummaat = 0; // 0 difference of means, 1 of medians; never stored
    long double schudgemiddeldeI = ongedefinieerd;
    long double schudgemiddeldeII = ongedefinieerd;
    long double schudmediaanI = ongedefinieerd;
    long double schudmediaanII = ongedefinieerd;
    long double schudverschil = ongedefinieerd;
    long double schudmediaanverschil = ongedefinieerd;
    std::vector<tposition*> geschud;                     // the balls in reshuffled order, not owned
    std::vector<std::unique_ptr<tuitbreiding>> volgorde; // owned
    long double asmin = -10.0L;                          // the range the distribution of the reshuffled statistic needs
    long double asmax = 10.0L;

    // A new object read from a local file; the example when there is no name, the file cannot
    // be opened, is damaged or is refused as newer. The outcome says which.
    static std::unique_ptr<tRoll> laadvanbestand(const QString& naam, tresamplinglezing& uitkomst);
    // The same from a local file or an http(s) address.
    static std::unique_ptr<tRoll> laadvanurl(const QString& naam, tresamplinglezing& uitkomst);
    // Reads the .roll layout at the stream's position. Any outcome but gelezen leaves the
    // object as the example; gelezen leaves a new object holding the lists read.
    tresamplinglezing lees(BinaryStream& s);
    void schrijf(BinaryStream& s) const;
    // False, with an earlier file under the name as it was, when the file cannot be written.
    bool bewaar(const QString& naam) const;

    // Parses the lists; false when a token is no number (see ttweegroepen).
    bool verwerklijsten();
    // One random reshuffle from the program generator.
    void schud();

private:
    std::vector<long double> werk_; // the values of a new group, for its median
};

// The randomisation-test window's model. Empty at start; the window's Open (or its first
// opening) puts an object here and owns it through this slot, which is freed at the end.
extern std::unique_ptr<tRoll> huidigeroll;

} // namespace pm
