#pragma once
// The model of the class-definition form (gui/ontwerpindelingsform.h): the rows of its bound
// grid, what OK makes of them, and the text that lists the bounds of equal classes. Plain data
// and functions, so the rules are tested without a window.
//
// A bound row keeps the text as typed; its value is the text parsed with leesreeel, and geldig
// says whether it parsed. OK keeps the valid rows, sorts them with the system's quicksort (which
// of two equal bounds survives depends on it: "5.0" before "5"), keeps each value once and
// stores the texts as the unequal classes' lines.
#include <QString>
#include <cstdint>
#include <memory>

#include "core/indeling.h"
#include "core/mylist.h"

namespace pm {

class tvariabele;

// The data file holds at most this many unequal-class lines (and answer options): a longer list
// is read as none, so no dialog may hand one to a variable.
inline constexpr int maxvrijegrenzen = 100;

struct tfreerecord {
    long double waarde = 0;
    QString tekst;
    std::uint8_t geldig = 0;

    // The text as typed, parsed at once; an invalid text leaves waarde as it was.
    void zettekst(const QString& t);
};

class tfreerecords : public tlijst<tfreerecord> {
public:
    bool isleeg(int) const override { return false; }
    bool isgeldig(int) const override { return true; }
    std::unique_ptr<tfreerecord> nieuwitem() const override { return std::make_unique<tfreerecord>(); }

    // One row per line of the unequal classes, replacing the rows there were.
    void vulvan(const tfreeindeling& vrij);
    // OK's steps on the rows: invalid rows removed, the rest sorted on their value, and of equal
    // values the first kept. Returns the number of rows left.
    int schoonop();
};

// OK of the class-definition form on its definition: the rows cleaned (tfreerecords::schoonop)
// become the unequal classes' lines, and the kind becomes 0 when the equal-classes tab is active
// or fewer than 3 rows are left, else 1. More than maxvrijegrenzen rows left is refused: false,
// and the definition is left as it was (the rows stay cleaned).
bool neemgrenzenover(tfreerecords& rijen, bool gelijkeklassen, tindeling& indeling);

// The bounds text of equal classes (start s, width w, count n) for a variable of type soort with
// d decimals; empty while s or w is undefined or w is not above 0.
QString grenzentekst(long double s, long double w, int n, std::int32_t soort, int d);
// The same for a definition, with its owner's type and decimals (Number when it has none).
QString grenzentekst(const tindeling& indeling);

// A new class count on a definition (2 to 100; other counts are ignored and false returned): with
// a source variable linked to the owner, the start and width are designed anew for the count
// from the source's range when it has more than 5 values and the owner's type, else from the
// owner's own range. A range that cannot be scaled leaves start and width as they were.
bool zetklassenaantal(tindeling& indeling, int aantal);

} // namespace pm
