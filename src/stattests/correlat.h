#pragma once
// The Pearson correlation matrix of p variables and the reliability of the same variables taken
// as the items of one scale (Cronbach's alpha, the standardized item alpha and the alpha
// without each item). Only selected cases with a valid value on every variable count, the
// same n for every coefficient.
//
// Index 0 of the vectors and the matrix is the constant of the shared sums, 1..p the variables.
// A variable without spread over the cases used has no correlation: its row and column show
// "...", and the alpha cannot be computed.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "maths/mat.h"

namespace pm {

class tsetup;
class tvariabele;

class tcorrelatie {
public:
    std::int32_t aantalwaarnemingen = 0;   // n
    bool genoeg = false;                   // at least p + 3 complete cases
    std::unique_ptr<tmatrix> sommenmatrix; // the sums of products, then the correlations
    std::unique_ptr<tvector> sommenvector, sommen, standaarddeviaties, kwadratensommen;
    std::unique_ptr<tvector> alphazonder, standaardalphazonder; // entry 0: the alpha of all items
    std::vector<bool> zonderspreiding;                          // by variable index 1..p (entry 0 unused)
};

// The matrix (steps of the correlation window). False, after "Not enough observations", when
// fewer than p + 3 cases count.
bool maakcorrelaties(tsetup& set, tcorrelatie& r, const std::vector<tvariabele*>& variabelen);
// The cell of the (p + 1) × (p + 1) grid: the names in row 0 and column 0, r with 4 decimals.
QString correlatiecel(const tcorrelatie& r, const std::vector<tvariabele*>& variabelen, int kolom, int rij);
// The alpha page's numbers; false when the calculations could not be done.
bool reliability(tsetup& set, tcorrelatie& r, const std::vector<tvariabele*>& variabelen);
// "ALPHA %.4f" and "Standardized item alpha  %.4f".
QString alphatekst(const tcorrelatie& r);
QString standaardalphatekst(const tcorrelatie& r);
// The list's item of variable i (1..p): "%15s  %.4f".
QString alphalijstregel(const tcorrelatie& r, const std::vector<tvariabele*>& variabelen, int i);

} // namespace pm
