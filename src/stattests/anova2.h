#pragma once
// The two-way analysis of variance of a dependent variable over the classes of a data set's two
// divisions (rows: the first, columns: the second). Cell sizes may differ and cells may be
// empty: every sum of squares comes from least-squares fits of effect-coded designs (−1, 0, +1)
// and the residual sums of squares of nested models. Also Levene's tests for equal variances,
// from the deviations about the full or the additive model's fitted cell values (or the cell
// medians), and the fitted cell values the interaction plots draw.
//
// Designs are sized from the interaction entries actually marked (M): model 4 has
// R + C − 1 + M columns, and the interaction carries M degrees of freedom. A model with more
// columns than cases, or whose sums matrix is singular, is not fitted; a table that needs it
// keeps its flag 0. Arithmetic faults in the fits or the tables clear both flags.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "core/statistic.h"
#include "core/vars.h"

namespace pm {

class tpersoon;
class tsetup;
class tvariabele;

class tstatanova2 : public tstatistic {
public:
    long double mediaan = ongedefinieerd; // only with the median as Levene's centre
    long double fitmetinteractie = 0;
    long double fitzonderinteractie = 0;
    std::uint8_t interactieterm = 0; // the cell has its own interaction column
};

// One case of the analysis; the list owns no case.
struct tanova2waarneming {
    tpersoon* persoon = nullptr;
    std::int32_t cel = 0; // i · C + j
    long double waarde = 0;
    long double afwijking = 0; // Levene's absolute deviation
};

struct tanova2rij {
    std::int32_t df = 0;
    long double ss = 0, ms = 0, f = 0, p = 0;
};

struct tanova2levene {
    std::uint8_t geldig = 0;
    long double waarde = 0, kans = 0;
    std::int32_t df1 = 0, df2 = 0;
};

struct tanova2resultaat {
    std::int32_t R = 0, C = 0, N = 0;
    // (R + 1) × (C + 1): row R holds the column totals, column C the row totals.
    std::vector<std::vector<tstatanova2>> cellen;
    std::vector<tanova2waarneming> waarnemingen;
    QStringList rijtitels, kolomtitels;
    QString rijnaam, kolomnaam; // the factors' variable names
    std::int32_t decimalen = 0; // of the dependent variable
    long double laagstegemiddelde = ongedefinieerd, hoogstegemiddelde = -ongedefinieerd;
    std::int32_t legecellen = 0; // E
    std::int32_t gemarkeerd = 0; // M

    // Per model 1..6 (index 0 unused): fitted, and its sums of squares.
    std::array<std::uint8_t, 7> gepast{};
    std::array<long double, 7> sse{}, ssr{};
    long double sst = 0;

    long double constantezonder = 0, constantemet = 0;
    std::vector<long double> rijeffectenzonder, kolomeffectenzonder, rijeffectenmet, kolomeffectenmet;
    std::vector<std::vector<long double>> interactieeffecten;
    std::uint8_t fitzondergezet = 0, fitmetgezet = 0;

    // Rows, columns, "Interaction", "Error", "Total"; and rows, columns, "Error", "Total".
    std::array<tanova2rij, 5> met{};
    std::array<tanova2rij, 4> zonder{};
    std::uint8_t metgeldig = 0, zondergeldig = 0;
    tanova2levene levenemet, levenezonder;

    const tstatanova2& cel(std::int32_t i, std::int32_t j) const
    {
        return cellen[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    }
};

// The whole computation over the data set's first and second division (their class numbers
// made first when out of date): the cells from the selected cases with both classes and a
// value, the means and totals, then the guarded fits and tables, then both Levene tests. False,
// after the message "Empty rows" or "Empty columns", when a class has no value; the means of
// every cell and total are computed all the same.
bool berekenanova2(tsetup& set, const tvariabele& afhankelijke, bool mediaan, tanova2resultaat& r);

// Cell texts of the ANOVA tables with (geefcelgrid4) and without interaction (geefcelgrid5) and
// of Levene's tables; only the headers and column 0 while the table's flag is 0.
QString geefcelgrid4(const tanova2resultaat& r, int kolom, int rij);
QString geefcelgrid5(const tanova2resultaat& r, int kolom, int rij);
QString geefcel6(const tanova2resultaat& r, int kolom, int rij);
QString geefcel7(const tanova2resultaat& r, int kolom, int rij);
// The table of means: the lines of a cell (the corner: the column then the row factor's name; a
// header: its title; a cell: the mean or "*", then "(n)").
QStringList gemiddeldecel(const tanova2resultaat& r, int kolom, int rij);

} // namespace pm
