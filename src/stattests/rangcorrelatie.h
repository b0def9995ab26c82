#pragma once
// Spearman's rho with its statistic D** and Kendall's tau-b with its spread under no relation,
// over every case with two valid values, selected or not. With ties rho stays 1 - 6 D** / (n^3 - n)
// on the average ranks (not the Pearson correlation of the ranks); the expectation and spread
// of D** and tau do take the ties into account.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/vars.h"

namespace pm {

class tsetup;
class tvariabele;

struct tparentelling {
    std::int64_t concordant = 0, discordant = 0;
};

// Concordant and discordant pairs of pairs in O(n log n): pairs tied in x, in y or in both
// count as neither.
tparentelling telparen(std::vector<std::pair<long double, long double>> paren);

struct trangcorrelatie {
    std::int32_t aantalparen = 0;
    long double tiesx = 0, tiesy = 0; // sums of t^3 - t, exact in long double
    long double dkwadraat = 0;
    // ongedefinieerd where the value cannot be computed (too few pairs, a constant variable).
    long double rho = ongedefinieerd, verwachtingd = ongedefinieerd, variantied = ongedefinieerd;
    long double concordant = 0, discordant = 0;
    long double tau = ongedefinieerd, sdtau = ongedefinieerd;
};

trangcorrelatie rangcorrelatie(const tsetup& set, const tvariabele& x, const tvariabele& y);
trangcorrelatie rangcorrelatie(std::vector<std::pair<long double, long double>> paren);

// The 17 memo lines.
QStringList rhotauregels(const trangcorrelatie& r, const QString& caption, const QString& naam1, const QString& naam2);

} // namespace pm
