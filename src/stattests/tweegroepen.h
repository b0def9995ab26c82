#pragma once
// Two-group comparisons on every case with valid values, selected or not: the signed-rank test
// and t-test of matched pairs, the bounds that divide the cases into two groups, and the
// rank-sum test with the two t-tests of independent samples. Each computation fills a result
// record; the label texts come from it, so screen and output show the same numbers.
//
// Intended: zero differences of matched pairs are ranked and left out of T; neither rank test
// uses a continuity correction; the unequal-variances t-test takes the smaller group size - 1
// as its degrees of freedom; t values are second minus first, z is positive when the first
// group holds the larger values.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "core/vars.h"

namespace pm {

class tsetup;
class tvariabele;

// The bounds of two groups on a dividing value x: first ondergrens1 <= x < bovengrens1, second
// ondergrens2 <= x <= bovengrens2; a value in both ranges belongs to the first.
struct tgrenzen {
    long double ondergrens1 = 0, bovengrens1 = 0, ondergrens2 = 0, bovengrens2 = 0;
    // 0 outside both groups, else 1 or 2.
    int groep(long double x) const;
};

// The label texts of the bounds dialog's four boxes, in order.
const std::array<QString, 4>& grenslabels();
// Parses the four texts in order into g. At the first that does not parse, the later ones are
// left unread, earlier ones keep their new value, melding gets the message and the result is
// false. An empty box says which box is meant: "No number given for " + its label.
bool leesgrenzen(const std::array<QString, 4>& teksten, tgrenzen& g, QString& melding);
// The dialog's proposals from a variable's range: min, midpoint, midpoint, max.
std::array<long double, 4> voorstelgrenzen(long double minimum, long double maximum);
// The bounds of an Integer (or, where allowed, Label) variable with exactly two value labels a
// and b: a, a + 1, b, b + 1. False when the variable has another number of labels.
bool labelgrenzen(const tvariabele& v, bool labelsoorttoegestaan, tgrenzen& g);

struct tgepaard {
    std::int32_t aantalparen = 0;
    std::int32_t nullen = 0; // m, the zero differences
    long double gemiddelde1 = ongedefinieerd, gemiddelde2 = ongedefinieerd;
    long double spreiding1 = ongedefinieerd, spreiding2 = ongedefinieerd;
    long double rangsom = 0, verwachtesom = 0, variantie = 0, tiesom = 0;
    long double zwaarde = ongedefinieerd, pz = ongedefinieerd;
    long double ttoetswaarde = ongedefinieerd, pt = ongedefinieerd;
};

// d = value of v1 - value of v2 over every case with both values.
tgepaard gepaard(const tsetup& set, const tvariabele& v1, const tvariabele& v2);

// The label texts; CR breaks the lines.
QString gepaardaantal(const tgepaard& r);
QString gepaardgroep(const tgepaard& r, int variabele); // "Mean ..." CR "Spread ..."
QString gepaardrangen(const tgepaard& r);               // Label14
QString gepaardttoets(const tgepaard& r);               // Label15
QStringList gepaardrapport(const tgepaard& r, const QString& naam1, const QString& naam2);

struct tonafhankelijk {
    bool gelukt = false;
    std::int32_t aantal1 = 0, aantal2 = 0, aantal = 0;
    long double gemiddelde1 = ongedefinieerd, gemiddelde2 = ongedefinieerd;
    long double spreiding1 = ongedefinieerd, spreiding2 = ongedefinieerd;
    long double gepoordevariantie = ongedefinieerd, tgepoold = ongedefinieerd, pgepoold = ongedefinieerd;
    long double tongelijk = ongedefinieerd, pongelijk = ongedefinieerd;
    std::int32_t vrijheidsgraden = 0; // of the unequal-variances test
    long double rangsom = 0, verwachtesom = 0, variantie = 0;
    long double zwaarde = ongedefinieerd, pz = ongedefinieerd;
};

tonafhankelijk onafhankelijk(const tsetup& set, const tvariabele& splits, const tvariabele& toets, const tgrenzen& g);

// A group's mean, spread and count as its group box shows them, "..." where undefined.
std::array<QString, 3> onafhankelijkgroep(const tonafhankelijk& r, int groep);
QString onafhankelijkkop(const QString& splitsnaam, const QString& toetsnaam); // Label1
QString onafhankelijkrangen(const tonafhankelijk& r);                          // Label14
QString onafhankelijkgepoold(const tonafhankelijk& r);                         // Label15
QString onafhankelijkongelijk(const tonafhankelijk& r);                        // Label12

} // namespace pm
