#pragma once
// The multiple regression of one dependent variable on k independent ones: the least-squares
// fit through the sums of products, its ANOVA, the coefficient tests and the residuals of the
// cases that took part (selected and complete on every chosen variable).
//
// Index 0 of every vector is the constant, 1..k the independent variables in list order, k + 1
// the dependent. Each case used gets its fitted value in werkwaarde1 and its residual in
// werkwaarde2; its position number (vorigepositie) is the caller's.
//
// A quantity whose formula would divide by zero (an exact fit, a constant dependent variable)
// has its flag cleared, and its cells show "..." or stay empty.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "maths/mat.h"

namespace pm {

class tpersoon;
class tsetup;
class tvariabele;

class tmultregressie {
public:
    std::int32_t aantalonafh = 0;        // k
    std::int32_t aantalwaarnemingen = 0; // n
    bool genoeg = false;                 // at least k + 4 complete cases
    bool gelukt = false;                 // the fit is there (enough cases and an invertible X'X)

    std::unique_ptr<tmatrix> sommenmatrix, inversematrix;
    std::unique_ptr<tvector> xyvector, coefficienten, sommenvector, standaardfouten, reserve;

    long double kwadratensomy = 0, bxy = 0;
    long double ssttotaal = 0, ssresidu = 0, ssregressie = 0, residustandaard = 0;
    long double msregressie = 0, msresidu = 0;
    long double multipeler = 0;
    bool multipelerok = false;
    long double scheefheid = 0, kurtosis = 0;
    bool scheefheidok = false, kurtosisok = false;
    long double schaalresidu = 0;
    bool schaalok = false;

    std::vector<tpersoon*> gebruiktegevallen; // after the fit sorted by residual, ascending
};

// The sums: the dependent appended to the list, maaksommenmatrix with the least count k + 4
// ("Not enough observations" below it). False when too few cases count.
bool prepareuitvoer(tsetup& set, tmultregressie& r, tvariabele& afhankelijke,
                    const std::vector<tvariabele*>& onafhankelijke);
// The fit, the sums of squares, the standard errors and the residuals. False when no fit was
// possible (too few cases, or X'X not invertible).
bool maakuitvoer(tsetup& set, tmultregressie& r, const tvariabele& afhankelijke,
                 const std::vector<tvariabele*>& onafhankelijke);

// "dependent = b0 + b1 x1 + ..." with the default decimals; empty without a fit.
QString multvergelijking(const tmultregressie& r, const tvariabele& afhankelijke,
                         const std::vector<tvariabele*>& onafhankelijke);
// "Multiple Correlation coefficient  " + R ("..." when R cannot be formed); empty without a fit.
QString multcorrelatietekst(const tmultregressie& r);

// The ANOVA grid (6 columns, 4 rows); rows 1..3 empty without a fit.
QString geefcelvar(const tmultregressie& r, int kolom, int rij);
// The parameter grid (5 columns, k + 2 rows).
QString geefcelparameter(const tmultregressie& r, const std::vector<tvariabele*>& onafhankelijke, int kolom, int rij);
// The residual grid (k + 5 columns, m + 1 rows); row 0 has two lines joined by a line break.
QString geefcelresidu(const tsetup& set, const tmultregressie& r, const tvariabele& afhankelijke,
                      const std::vector<tvariabele*>& onafhankelijke, int kolom, int rij);

} // namespace pm
