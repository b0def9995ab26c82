#pragma once
// The linear discriminant of two groups: the pooled within-group covariance W, the weights
// a = W^-1 (m2 - m1) scaled to sum |a_i| = 1, and every case's score sorted with running counts
// of the two groups. Every case with valid values takes part, selected or not.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "stattests/tweegroepen.h"

namespace pm {

class tsetup;
class tvariabele;

struct tweight {
    long double score = 0;
    int groep = 0;
    std::int32_t aantal1 = 0, aantal2 = 0; // running counts after this record
};

struct tdiscriminant {
    bool berekend = false;
    std::int32_t aantal1 = 0, aantal2 = 0;
    std::vector<std::vector<long double>> binnenmatrix; // W, p x p
    std::vector<long double> gewichten;
    std::vector<tweight> scores; // ascending
};

// False on any failure: an empty group, too few cases, W not positive definite.
bool berekendiscriminant(const tsetup& set, const tvariabele& splits, const std::vector<tvariabele*>& voorspellers,
                         const tgrenzen& g, tdiscriminant& r);

// The memo: "%-20s   %s" per variable, or "Berekeningen niet gelukt".
QStringList discriminantregels(const tdiscriminant& r, const std::vector<tvariabele*>& voorspellers);
// The scores grid: header row 0, record r at row r.
QString scorecel(const tdiscriminant& r, int kolom, int rij);

} // namespace pm
