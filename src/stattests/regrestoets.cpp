/*
 * Fills the tables of the regression tests: parameters with t-tests, analysis of variance,
 * prediction with its intervals, and the list of residuals. Small selector functions map a model
 * number to the matching fields of the record, so the table code holds the formulas once for all
 * models. A cell function returns an empty text for a cell that does not apply and dots for a
 * value that cannot be computed. The prediction is computed once into a tvoorspelling, which the
 * two text functions then only format.
 */
#include "stattests/regrestoets.h"

#include <QStringList>
#include <cmath>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/persoon.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "maths/rekkans.h"
#include "stattests/regressie.h"

namespace pm {

namespace {

// A residual scale of this size or more counts as no scale; residucel() then writes dots.
constexpr long double geenschaal = 1e100L;

struct tparameter {
    long double schatting = 0, fout = 0;
};

// i is 0 for a, 1 for b and 2 for c. Only the quadratic model has a c: for the others i = 2 would
// yield b again, and the row limit in geefcel1() prevents that.
tparameter parameter(const tregression& r, std::int32_t model, int i)
{
    switch (model) {
    case modelkwadratisch: return {r.kwadcoef[static_cast<std::size_t>(i)], r.sekwad[static_cast<std::size_t>(i)]};
    case modelexponentieel: return i == 0 ? tparameter{r.aexp, r.seaexp} : tparameter{r.bexp, r.sebexp};
    case modelmacht: return i == 0 ? tparameter{r.amacht, r.seamacht} : tparameter{r.bmacht, r.sebmacht};
    default: return i == 0 ? tparameter{r.alin, r.sea} : tparameter{r.blin, r.seb};
    }
}

struct tsommen {
    long double sst = 0, sse = 0;
    std::int32_t n = 0;
};

// The exponential and power models carry their own case counts, so n has to come from the same
// model as the sums.
tsommen sommen(const tregression& r, std::int32_t model)
{
    switch (model) {
    case modelkwadratisch: return {r.sstotkwad, r.ssreskwad, r.n};
    case modelexponentieel: return {r.sstotexp, r.ssresexp, r.nexp};
    case modelmacht: return {r.sstotmacht, r.ssresmacht, r.nmacht};
    default: return {r.sstotlin, r.ssreslin, r.n};
    }
}

long double residufout(const tregression& r, std::int32_t model)
{
    switch (model) {
    case modelkwadratisch: return r.skwad;
    case modelexponentieel: return r.sexp;
    case modelmacht: return r.smacht;
    default: return r.slin;
    }
}

} // namespace

// The number of cases less the number of fitted parameters: ten cases leave 7 for the quadratic
// model and 8 for the others.
std::int32_t toetsvrijheidsgraden(const tregression& r, std::int32_t model)
{
    switch (model) {
    case modelkwadratisch: return r.n - 3;
    case modelexponentieel: return r.nexp - 2;
    case modelmacht: return r.nmacht - 2;
    default: return r.n - 2;
    }
}

std::int32_t parameterrijen(std::int32_t model)
{
    return model == modelkwadratisch ? 4 : 3;
}

QString geefcel1(const tregression& r, std::int32_t model, int kolom, int rij)
{
    if (!r.beschikbaar(model) || rij < 0 || rij >= parameterrijen(model) || kolom < 0 || kolom > 4)
        return {};
    if (rij == 0) {
        static const char* const kop[] = {"Parameter", "Estimation", "Standard error", "T-value", "p-value"};
        return QString::fromLatin1(kop[kolom]);
    }
    static const char* const namen[] = {"a", "b", "c"};
    if (kolom == 0)
        return QString::fromLatin1(namen[rij - 1]);
    const tparameter p = parameter(r, model, rij - 1);
    if (kolom == 1)
        return geefgetal(-1, p.schatting);
    if (kolom == 2)
        return geefgetal(-1, p.fout);
    try {
        // A standard error of 0 gives no t-value. The p-value is derived from t, so both columns
        // then show dots.
        const long double t = checked(p.schatting / p.fout, fpZeroDivide);
        if (kolom == 3)
            return geefgetal(-1, t);
        const long double kans = checked(tweezijdig(studentrechts(toetsvrijheidsgraden(r, model), t)));
        // The row of a gets six decimals, the other rows the default notation.
        return geefgetal(rij == 1 ? 6 : -1, kans);
    } catch (const FloatError&) {
        return QStringLiteral("...");
    }
}

QString geefcel2(const tregression& r, std::int32_t model, int kolom, int rij, bool tweeregels)
{
    if (!r.beschikbaar(model) || rij < 0 || rij > 3 || kolom < 0 || kolom > 5)
        return {};
    if (rij == 0) {
        static const char* const een[] = {"Source", "Sum of", "Df", "Mean Sum", "F-ratio", "p-value"};
        static const char* const twee[] = {"Source",  "Sum of\nSquares", "df", "Mean Sum\nof Squares",
                                           "F-ratio", "p-value"};
        return QString::fromLatin1(tweeregels ? twee[kolom] : een[kolom]);
    }
    static const char* const bron[] = {"Model", "Residual", "Total"};
    if (kolom == 0)
        return QString::fromLatin1(bron[rij - 1]);
    const tsommen s = sommen(r, model);
    const std::int32_t dfmodel = model == modelkwadratisch ? 2 : 1;
    // Agrees with toetsvrijheidsgraden(): 10 cases in the quadratic model give 10 - 1 - 2 = 7.
    const std::int32_t dfresidu = s.n - 1 - dfmodel;
    // Found by subtraction, so the model and residual rows add up to the total. With sst = 100,
    // sse = 20 and 12 cases in the linear model, ssmodel is 80, the residual mean sum 20 / 10 = 2
    // and F 40.
    const long double ssmodel = s.sst - s.sse;
    switch (kolom) {
    case 1: return geefgetal(3, rij == 1 ? ssmodel : rij == 2 ? s.sse : s.sst);
    case 2: return QString::number(rij == 1 ? dfmodel : rij == 2 ? dfresidu : s.n - 1);
    default: break;
    }
    if (rij == 3)
        return {};
    try {
        // Worked out before the columns part, so a failure here puts dots in the model row as
        // well.
        const long double msresidu = checked(s.sse / dfresidu, fpZeroDivide);
        if (kolom == 3)
            return geefgetal(-1, rij == 1 ? ssmodel / dfmodel : msresidu);
        if (rij == 2)
            return {};
        // A perfect fit has a residual mean sum of 0 and so no F-ratio.
        const long double f = checked((ssmodel / dfmodel) / msresidu, fpZeroDivide);
        if (kolom == 4)
            return geefgetal(3, f);
        return geefgetal(6, checked(fverdelingrechts(dfmodel, dfresidu, f)));
    } catch (const FloatError&) {
        return QStringLiteral("...");
    }
}

// Works in two stages, each with its own flag. The prediction is marked valid first, so a bad
// level, too few cases or an overflow in the intervals still leaves it usable. The limits may be
// read only when intervalok is set.
tvoorspelling berekenvoorspelling(const tregression& r, std::int32_t model, long double x, long double niveau)
{
    tvoorspelling v;
    // The power model takes the logarithm of x, so x must be positive; the negated test refuses a
    // NaN too.
    if (!r.beschikbaar(model) || (model == modelmacht && !(x > 0)))
        return v;
    try {
        v.voorspelling = checked(r.voorspel(model, x));
        v.voorspellingok = true;
        const std::int32_t df = toetsvrijheidsgraden(r, model);
        if (!(niveau > 0 && niveau < 1) || df < 1)
            return v;
        // The level is split over two tails: 0.95 leaves 0.025 on either side. k is the half-width
        // for a variance ratio of 1.
        const long double k = checked(studentgrens(df, (1 - niveau) / 2)) * residufout(r, model);
        long double q = 0; // the variance of the fitted mean over the residual variance
        switch (model) {
        case modelkwadratisch: {
            const auto& p = r.varcoef;
            // A fourth-degree polynomial in x, evaluated from the inside out: x = 2 gives p[0] +
            // 2·p[1] + 4·p[2] + 8·p[3] + 16·p[4].
            q = p[0] + x * (p[1] + x * (p[2] + x * (p[3] + x * p[4])));
            break;
        }
        // Smallest at the mean of x, where only 1/n remains, and growing with the squared distance
        // from it.
        case modelexponentieel: q = 1.0L / r.nexp + (x - r.gemxe) * (x - r.gemxe) / r.ssxe; break;
        case modelmacht: {
            const long double lx = std::log(x);
            q = 1.0L / r.nmacht + (lx - r.gemlnx) * (lx - r.gemlnx) / r.sslnx;
            break;
        }
        default: q = 1.0L / r.n + (x - r.gemx) * (x - r.gemx) / r.ssx; break;
        }
        const long double hg = checked(k * std::sqrt(checked(q)));
        // The extra 1 is the variance of a single new observation, which makes the individual
        // interval wider than that of the mean. With q = 0.1 the roots are of 1.1 and 0.1.
        const long double hi = checked(k * std::sqrt(checked(1 + q)));
        const long double y = v.voorspelling;
        // These models are fitted to log y, so the half-widths become factors: y = 10 with hg = ln
        // 2 gives 5 and 20. The interval is therefore not symmetric about the prediction.
        if (model == modelexponentieel || model == modelmacht) {
            v.gemiddeldeonder = checked(y * std::exp(-hg));
            v.gemiddeldeboven = checked(y * std::exp(hg));
            v.individueelonder = checked(y * std::exp(-hi));
            v.individueelboven = checked(y * std::exp(hi));
        } else {
            v.gemiddeldeonder = y - hg;
            v.gemiddeldeboven = y + hg;
            v.individueelonder = y - hi;
            v.individueelboven = y + hi;
        }
        v.intervalok = true;
    } catch (const FloatError&) {
        // Some limits may already be filled when the exception comes, so the flag must stay false.
        v.intervalok = false;
    }
    return v;
}

QString voorspellingtekst(const tregression& r, std::int32_t model, const tvoorspelling& v)
{
    if (!r.beschikbaar(model))
        return {};
    return v.voorspellingok ? geefgetal(-1, v.voorspelling) : QStringLiteral("...");
}

// Row 0 is the lower limit and row 1 the upper. The labels in column 0 appear even when the
// interval failed; only the values stay blank.
QString intervalcel(const tregression& r, std::int32_t model, const tvoorspelling& v, const QString& niveautekst,
                    bool individueel, int kolom, int rij)
{
    if (!r.beschikbaar(model) || rij < 0 || rij > 1)
        return {};
    const QString soort = individueel ? QStringLiteral("prediction") : QStringLiteral("confidence");
    if (kolom == 0)
        return (rij == 0 ? QStringLiteral("Lower limit %1 %2 interval") : QStringLiteral("Upper limit %1 %2 interval"))
            .arg(niveautekst, soort);
    if (kolom != 1 || !v.intervalok)
        return {};
    if (individueel)
        return geefgetal(-1, rij == 0 ? v.individueelonder : v.individueelboven);
    return geefgetal(-1, rij == 0 ? v.gemiddeldeonder : v.gemiddeldeboven);
}

QString residucel(const tsetup& set, const tregression& r, const tvariabele& x, const tvariabele& y,
                  long double schaalresidu, int kolom, int rij)
{
    if (rij == 0) {
        switch (kolom) {
        case 0: return QStringLiteral("No.");
        case 1: return x.naam;
        case 2: return y.naam;
        case 3: return QStringLiteral("Estimated");
        case 4: return QStringLiteral("Residual");
        case 5: return QStringLiteral("Standardized");
        default: return {};
        }
    }
    if (rij > static_cast<int>(r.residulijst.size()))
        return {};
    const tresidupunt& p = r.residulijst[static_cast<std::size_t>(rij - 1)];
    QString t;
    bool numeriek = false, vast = false;
    // Estimates and residuals get two decimals more than the variable y itself.
    const int d = y.decimalen() + 2;
    switch (kolom) {
    // The case index counts from 0, the table from 1.
    case 0: return QString::number(p.index + 1);
    case 1:
    case 2:
        if (p.persoon)
            set.geeftekst(kolom == 1 ? &x : &y, *p.persoon, t, numeriek, vast);
        return t;
    case 3: return geefgetal(d, p.voorspeld);
    case 4: return geefgetal(d, p.residu);
    case 5:
        // Negated so that a NaN scale gives dots as well. The scale multiplies the residual: 0.5
        // turns a residual of 3 into 1.5.
        if (!(schaalresidu < geenschaal))
            return QStringLiteral("...");
        return geefgetal(4, p.residu * schaalresidu);
    default: return {};
    }
}

} // namespace pm
