/*
 * Turns fitted regression records into display text: equations, titles, statistics and subgroup
 * table cells. An equation travels as a pair, the plain text and the part to be drawn raised, so
 * the painter needs no knowledge of the model. modelvergelijking() picks the builder for a model
 * and turns an unavailable model or a FloatError into dots; tabelcel() builds its own shorter
 * exponential and power forms and leaves the other equations to modelvergelijking(). The model
 * switches end in a default that treats an unlisted number as linear or gives an empty text.
 */
#include "stattests/regressietekst.h"

#include <cmath>

#include "core/errors.h"
#include "core/numbers.h"
#include "stattests/regressie.h"

namespace pm {

namespace {

const QString punten = QStringLiteral("...");

QString metblanken(const QString& s)
{
    return QStringLiteral(" ") + s + QStringLiteral(" ");
}

} // namespace

// The sign of b becomes the operator and its absolute value the factor, so a = 2 and b = -0.5 read
// as 2 minus 0.5 x. Terms drop out only when exactly 0: a tiny a that rounds to zero is still
// written. With both 0 the text is "0".
QString geefregressiestring(long double b, long double a, const QString& xnaam, bool veeldecimalen)
{
    const int d = veeldecimalen ? -1 : 2;
    const QString A = a == 0 ? QString() : getalmin(d, a);
    const QString B = geefgetal(d, std::fabs(b));
    if (b > 0)
        return A.isEmpty() ? B + QStringLiteral(" ") + xnaam
                           : A + QStringLiteral(" + ") + B + QStringLiteral(" ") + xnaam;
    if (b < 0)
        return A + QStringLiteral(" - ") + B + QStringLiteral(" ") + xnaam;
    return A.isEmpty() ? QStringLiteral("0") : A;
}

// Built from the constant upwards, while the arguments run from the highest power down. A positive
// term gets its plus sign only when something stands before it; a negative term always carries its
// minus. With a = b = 0 only the x² term remains, and with all three 0 the text is "0".
QString geefkwadraatregressie(const QString& xnaam, long double c, long double b, long double a)
{
    QString s = a == 0 ? QString() : getalmin(3, a);
    const QString B = geefgetal(3, std::fabs(b));
    const QString C = geefgetal(3, std::fabs(c));
    if (b > 0)
        s += s.isEmpty() ? B + QStringLiteral(" ") + xnaam + QStringLiteral(" ")
                         : QStringLiteral(" + ") + B + QStringLiteral(" ") + xnaam;
    else if (b < 0)
        s += QStringLiteral(" - ") + B + QStringLiteral(" ") + xnaam + QStringLiteral(" ");
    if (c > 0)
        s += s.isEmpty() ? C + QStringLiteral(" ") + xnaam + QStringLiteral("²")
                         : QStringLiteral(" + ") + C + QStringLiteral(" ") + xnaam + QStringLiteral("²");
    else if (c < 0)
        s += QStringLiteral(" - ") + C + QStringLiteral(" ") + xnaam + QStringLiteral("²");
    return s.isEmpty() ? QStringLiteral("0") : s;
}

tvergelijking geefexpregressie(const QString& ynaam, const QString& xnaam, long double a, long double b, bool tabel)
{
    // a and b are natural logarithms of the two factors: a = 0 and b = 0.693 give 1 and about 2.
    // The exponentials can overflow, so a caller must be ready for a FloatError, as both callers
    // here are.
    const long double ea = checked(std::exp(a));
    const long double eb = checked(std::exp(b));
    const QString A = tabel ? geefgetal(2, ea) : getalmin(3, ea);
    const QString B = tabel ? geefgetal(3, eb) : getalmin(3, eb);
    // The arg() call with several arguments fills the markers in one pass, so a variable name that
    // itself contains %2 is left as it is.
    return {QStringLiteral(" %1 = %2 * %3").arg(ynaam, A, B), xnaam};
}

// Only a is a logarithm here. b is the exponent itself and goes unchanged into the raised part,
// while x stands in the base.
tvergelijking geefmachtregressie(const QString& ynaam, const QString& xnaam, long double a, long double b, bool tabel)
{
    const long double ea = checked(std::exp(a));
    if (tabel)
        return {ynaam + QStringLiteral(" = ") + QStringLiteral("%1 * %2").arg(geefgetal(6, ea), xnaam),
                geefgetal(3, b)};
    return {QStringLiteral(" %1 = %2 * %3").arg(ynaam, getalmin(6, ea), xnaam), getalmin(3, b)};
}

tvergelijking modelvergelijking(const tregression& r, std::int32_t model, const QString& ynaam, const QString& xnaam,
                                bool veeldecimalen)
{
    if (!r.beschikbaar(model))
        return {punten, {}};
    try {
        switch (model) {
        case modelkwadratisch:
            // kwadcoef runs from the constant at 0 to the x² coefficient at 2, the reverse of the
            // argument order.
            return {ynaam + QStringLiteral(" = ") +
                        geefkwadraatregressie(xnaam, r.kwadcoef[2], r.kwadcoef[1], r.kwadcoef[0]),
                    {}};
        case modelexponentieel: return geefexpregressie(ynaam, xnaam, r.aexp, r.bexp, false);
        case modelmacht: return geefmachtregressie(ynaam, xnaam, r.amacht, r.bmacht, false);
        // Slope first, then intercept. veeldecimalen has an effect only in this branch; the other
        // models have fixed decimals.
        default: return {ynaam + QStringLiteral(" = ") + geefregressiestring(r.blin, r.alin, xnaam, veeldecimalen), {}};
        }
    } catch (const FloatError&) {
        return {punten, {}};
    }
}

tvergelijking modeltitel(std::int32_t model)
{
    switch (model) {
    case modelkwadratisch: return {QStringLiteral("Quadratic Model Y  =  a + bX + cX²"), {}};
    case modelexponentieel: return {QStringLiteral("Exponential Model Y = a * b"), QStringLiteral("X")};
    case modelmacht: return {QStringLiteral("Power Model: Y = a * X"), QStringLiteral("b")};
    default: return {QStringLiteral("Linear Model :Y  =  a + b X"), {}};
    }
}

QString modeluitleg(std::int32_t model)
{
    if (model == modelexponentieel)
        return QStringLiteral("(Or log(Y) =  log(a) + X log(b) )");
    if (model == modelmacht)
        return QStringLiteral("(Or log(Y) = log(a) + b log(X) )");
    return {};
}

// The length and order of the list depend on the model: 2 values for the quadratic, 3 for the
// exponential and power, 4 for the linear model. A reader must pick values by position for the
// same model.
QStringList statistiekwaarden(const tregression& r, std::int32_t model, int d)
{
    const bool ok = r.beschikbaar(model);
    auto waarde = [&](int decimalen, long double x) { return ok ? metblanken(geefgetal(decimalen, x)) : punten; };
    // Taken outside waarde(), so the count appears even when the model could not be fitted.
    const QString aantal = metblanken(QString::number(r.aantal(model)));
    switch (model) {
    case modelkwadratisch: return {aantal, waarde(4, r.rkwad * r.rkwad)};
    case modelexponentieel: return {aantal, waarde(4, r.rexp), waarde(4, r.rexp * r.rexp)};
    case modelmacht: return {aantal, waarde(4, r.rmacht), waarde(4, r.rmacht * r.rmacht)};
    default: return {aantal, waarde(d, r.covxy), waarde(4, r.rlin), waarde(4, r.rlin * r.rlin)};
    }
}

int tabelkolommen(std::int32_t model)
{
    return model == modellineair ? 5 : 4;
}

tvergelijking tabelcel(std::int32_t model, int kolom, const QString& rijnaam, const tregression* r,
                       const QString& ynaam, const QString& xnaam, bool veeldecimalen)
{
    // A null record asks for the header row; rijnaam and the variable names are then not used.
    if (!r) {
        switch (kolom) {
        case 0: return {QStringLiteral("Sub group"), {}};
        case 1: return modeltitel(model);
        case 2: return {QStringLiteral("Number of pairs"), {}};
        case 3: return {QStringLiteral("Coefficient of determination, R²"), {}};
        case 4: return {QStringLiteral("Correlation coefficient"), {}};
        default: return {};
        }
    }
    const bool ok = r->beschikbaar(model);
    switch (kolom) {
    case 0: return {rijnaam, {}};
    case 1:
        if (!ok)
            return {model == modelkwadratisch ? QStringLiteral("..") : punten, {}};
        // Only the exponential and power models have a table form of their own. The others leave
        // the try block and get the equation of the model box.
        try {
            if (model == modelexponentieel)
                return geefexpregressie(ynaam, xnaam, r->aexp, r->bexp, true);
            if (model == modelmacht)
                return geefmachtregressie(ynaam, xnaam, r->amacht, r->bmacht, true);
        } catch (const FloatError&) {
            return {punten, {}};
        }
        return modelvergelijking(*r, model, ynaam, xnaam, veeldecimalen);
    case 2: return {QString::number(r->aantal(model)), {}};
    case 3: {
        if (!ok)
            return {model == modelexponentieel || model == modelmacht ? QStringLiteral("... ") : punten, {}};
        // r2exp, r2macht and r2lin are read as stored, whereas statistiekwaarden() squares the
        // correlations. A change to how one is computed does not reach the other.
        const long double r2 = model == modelkwadratisch    ? r->rkwad * r->rkwad
                               : model == modelexponentieel ? r->r2exp
                               : model == modelmacht        ? r->r2macht
                                                            : r->r2lin;
        return {geefgetal(4, r2), {}};
    }
    case 4:
        // Tested before ok, so the other models get an empty cell here and not dots.
        if (model != modellineair)
            return {};
        return {ok ? geefgetal(4, r->rlin) : punten, {}};
    default: return {};
    }
}

} // namespace pm
