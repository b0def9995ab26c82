/*
 * Checks the set-up numbers of an ANOVA simulation and builds its sum-of-squares formulas as rows
 * of typed pieces. The checks return the message of the first rule that fails, so the order of the
 * tests decides what the user reads. The formulas are put together from small helpers that make
 * one piece each, with names and computed sums taken from a tanovaformuleteksten, whose names
 * namenuitprofiel can first replace by those of the profile.
 */
#include "resampling/anovaopzet.h"

#include "core/instellingen.h"

namespace pm {

namespace {

const QString waarnemingenfout = QStringLiteral("Too many or too few observations. Select between 2 and 100");
const QString sigmafout = QStringLiteral("Sigma too small. Select sigma larger as 0.01");

// Both ends are allowed.
bool tussen(std::int32_t x, std::int32_t lo, std::int32_t hi)
{
    return x >= lo && x <= hi;
}

// sigma arrives from an exact-value box, so 0.01 typed is 0.01 here; compare with a hair of
// room for its binary form.
bool sigmagoed(long double sigma)
{
    return sigma >= 0.01L - 1e-12L;
}

tanovastuk T(const QString& s)
{
    return {tanovastuksoort::tekst, s};
}
tanovastuk S(const char* i)
{
    return {tanovastuksoort::som, QString::fromLatin1(i)};
}
tanovastuk I(const char* i)
{
    return {tanovastuksoort::index, QString::fromLatin1(i)};
}
// These pieces carry no text, because their kind alone says what to paint. They are copied into
// each formula that uses them.
const tanovastuk gem{tanovastuksoort::gemiddelde, {}};
const tanovastuk tot{tanovastuksoort::totaal, {}};
const tanovastuk pnt{tanovastuksoort::punt, {}};
const tanovastuk kw{tanovastuksoort::kwadraat, {}};

} // namespace

QString anovasetupcontrole(std::int32_t groepen, std::int32_t pergroep, long double sigma)
{
    if (!tussen(groepen, 2, 10))
        return QStringLiteral("Too many or too few groups. Select between 2 and 10");
    if (!tussen(pergroep, 2, 100))
        return waarnemingenfout;
    if (!sigmagoed(sigma))
        return sigmafout;
    return {};
}

// With 1 row and 6 columns the message is the one about columns, since that rule is tested first;
// sigma comes last.
QString anovasetup2controle(std::int32_t rijen, std::int32_t kolommen, std::int32_t percel, long double sigma)
{
    if (!tussen(kolommen, 2, 5))
        return QStringLiteral("Too may columns or too few columns. Select between 2 and 5");
    if (!tussen(percel, 2, 100))
        return waarnemingenfout;
    if (!tussen(rijen, 2, 5))
        return QStringLiteral("Too many rows or too few rows. Select between 2 and 5");
    if (!sigmagoed(sigma))
        return sigmafout;
    return {};
}

void tanovaformuleteksten::namenuitprofiel()
{
    // Without a profile the names stay as they are, so this must run before anovaformulelijst for
    // the profile's names to show up.
    if (!instelling)
        return;
    naamssr = instelling->anova_kort_SSR;
    naamsse = instelling->anova_kort_SSE;
    naamsst = instelling->anova_kort_SST;
    naamssa = instelling->anova_kort_SSA;
    naamssb = instelling->anova_kort_SSB;
    naamssab = instelling->anova_kort_SSAB;
}

// Sizes are written out as numbers and the sums are appended as the texts in t; nothing is
// calculated here. For soort 1 with n = 10 the first row starts "SSBetween = 10 * " and goes on
// with the sum over i of the squared distance from group mean to grand mean. r and c matter for
// soort 2 alone, and any other soort gives an empty list.
std::vector<tanovaformule> anovaformulelijst(std::int32_t soort, const tanovaformuleteksten& t, std::int32_t n,
                                             std::int32_t r, std::int32_t c)
{
    const QString N = QString::number(n), R = QString::number(r), C = QString::number(c);
    if (soort == 1)
        return {
            {T(t.naamssr + " = " + N + " * "), S("i"), T("( "), gem, I("i"), T(" - "), tot, T(" )"), kw,
             T(" =" + t.ssr)},
            {T(t.naamsse + " = "), S("i"), S("j"), T("( X"), I("i,j"), T(" - "), gem, I("j"), T(" )"), kw,
             T(" = " + t.sse)},
            {T(t.naamsst + " = "), S("i"), S("j"), T("( X"), I("i,j"), T(" - "), tot, T(" )"), kw, T(" = " + t.sst)},
        };
    // A dot stands in the place of an index that has been averaged over: a mean with i and two
    // dots is a row mean, one with ij and a dot a cell mean. The interaction row is cell mean -
    // row mean - column mean + grand mean.
    if (soort == 2)
        return {
            {T(t.naamssa + " = " + C + " * " + N + " * "), S("i"), T("( "), gem, I("i"), pnt, pnt, T(" - "), tot,
             T(" )"), kw, T(" =" + t.ssa)},
            {T(t.naamssb + " = " + R + " * " + N + " * "), S("j"), T("( "), gem, pnt, I("j"), pnt, T(" - "), tot,
             T(" )"), kw, T(" =" + t.ssb)},
            {T(t.naamssab + " = " + N + " * "),
             S("i"),
             S("j"),
             T("( "),
             gem,
             I("ij"),
             pnt,
             T(" - "),
             gem,
             I("i"),
             pnt,
             pnt,
             T(" - "),
             gem,
             pnt,
             I("j"),
             pnt,
             T(" + "),
             tot,
             T(" )"),
             kw,
             T(" = " + t.ssab)},
            {T(t.naamsse + " = "), S("i"), S("j"), S("k"), T("( X"), I("ijk"), T(" - "), gem, I("ij"), pnt, T(" )"), kw,
             T(" = " + t.sse)},
            {T(t.naamsst + " = "), S("i"), S("j"), S("k"), T("( X"), I("ijk"), T(" - "), tot, T(" )"), kw,
             T(" = " + t.sst)},
        };
    return {};
}

} // namespace pm
