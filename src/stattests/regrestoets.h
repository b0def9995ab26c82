#pragma once
// The cell texts and the prediction of the regression tests window: the parameter table, the
// ANOVA table, the confidence and prediction intervals at one x and the residual table. The
// screen grids and the output take their texts from here; a model that is not available for
// the record leaves its cells empty.
#include <QString>
#include <cstdint>

namespace pm {

class tregression;
class tsetup;
class tvariabele;

// The residual degrees of freedom of the model's parameter tests: n - 2, n - 3 (quadratic),
// nexp - 2, nmacht - 2.
std::int32_t toetsvrijheidsgraden(const tregression& r, std::int32_t model);

// The parameter table: 5 columns, 3 rows (4 for the quadratic model), row 0 the headers.
std::int32_t parameterrijen(std::int32_t model);
QString geefcel1(const tregression& r, std::int32_t model, int kolom, int rij);

// The ANOVA table: 6 columns, 4 rows. The output takes single-line headers; the screen
// (tweeregels) writes the two-line ones with a line break.
QString geefcel2(const tregression& r, std::int32_t model, int kolom, int rij, bool tweeregels = false);

// The prediction at x with its intervals at the level. voorspellingok: the predicted value can
// be written (the power model needs x > 0); intervalok: the limits too.
struct tvoorspelling {
    bool voorspellingok = false;
    bool intervalok = false;
    long double voorspelling = 0;
    long double gemiddeldeonder = 0, gemiddeldeboven = 0;   // confidence interval of the mean
    long double individueelonder = 0, individueelboven = 0; // prediction interval of one value
};
tvoorspelling berekenvoorspelling(const tregression& r, std::int32_t model, long double x, long double niveau);

// The text of the predicted value: the default decimals, "..." when it cannot be formed, empty
// when the model is not available.
QString voorspellingtekst(const tregression& r, std::int32_t model, const tvoorspelling& v);
// The 2 × 2 grids: column 0 the labels with the level text, column 1 the limits. individueel:
// the prediction grid (geefcel4), else the confidence grid (geefcel3). Empty while the model is
// not available.
QString intervalcel(const tregression& r, std::int32_t model, const tvoorspelling& v, const QString& niveautekst,
                    bool individueel, int kolom, int rij);

// The residual table: 6 columns, one row per entry of the record's residulijst after the header
// row. schaalresidu 1e100 or more ("no scale"): the standardized column shows "...".
QString residucel(const tsetup& set, const tregression& r, const tvariabele& x, const tvariabele& y,
                  long double schaalresidu, int kolom, int rij);

} // namespace pm
