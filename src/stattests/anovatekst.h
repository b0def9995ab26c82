#pragma once
// The cell texts of the one-way window's tables and its Kruskal-Wallis lines. The screen grids
// and the output tables both take them from here, row 0 being the header row.
#include <QString>
#include <QStringList>

namespace pm {

struct tanovaresultaat;
class tsetup;
class tvariabele;

// The ANOVA table (6 × 4); rows 1 to 3 stay empty while the analysis failed.
QString anovacel(const tanovaresultaat& r, int kolom, int rij);
// Levene's table (4 × 2); "..." for the statistic and its probability when it has none.
QString levenecel(const tanovaresultaat& r, int kolom, int rij);
// The groups table from the data set's per-class statistics: 4 columns with a dependent
// variable, 3 without; empty while the data set has no such statistics.
QString groepscel(const tsetup& set, const tvariabele* afhankelijke, int kolom, int rij);
// The Kruskal-Wallis table (3 columns, k + 1 rows).
QString kwcel(const tanovaresultaat& r, int kolom, int rij);
// The pairs (3 columns, one row per pair); a pair with a group without values shows only its name.
QString paarcel(const tanovaresultaat& r, int kolom, int rij);
// The subsets ("Locate" and one column per subset, k + 1 rows in the mean order).
QString deelgroepcel(const tanovaresultaat& r, int kolom, int rij);

// The three lines of the Kruskal-Wallis page and of the output; empty when the test failed.
QStringList kwlabelregels(const tanovaresultaat& r);
QStringList kwuitvoerregels(const tanovaresultaat& r);

} // namespace pm
