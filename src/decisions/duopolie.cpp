/*
 * Works out a Cournot duopoly with a linear price p = a - b(x + y) and constant unit costs.
 * calculaties fills a tcournot with the profits, the effect of small output changes, the
 * equilibrium and the reaction lines. uitwerking writes that result out as lines of text, and
 * regelstukken splits such a line into pieces with a style for drawing subscripts. Exact fractions
 * are kept beside the floating-point values so that the text can show them.
 */
#include "decisions/duopolie.h"

#include <cmath>

#include "core/errors.h"
#include "core/format.h"
#include "core/numbers.h"

namespace pm {

namespace {

constexpr long double stapje = 0.001L;
// Smaller differences count as rounding noise. At a firm's best output a step of 0.001 changes its
// profit by -b times 0.000001, so with b = 1 this still reads as a fall in both directions.
constexpr long double onveranderd = 1e-9L;

twinstrichting vergelijk(long double nieuw, long double oud)
{
    const long double verschil = nieuw - oud;
    if (std::fabs(verschil) < onveranderd)
        return twinstrichting::gelijk;
    return verschil > 0 ? twinstrichting::stijgt : twinstrichting::daalt;
}

tbreuk exactebreuk(std::int32_t teller, std::int32_t noemer)
{
    tbreuk f;
    f.teller = teller;
    f.noemer = noemer;
    f.exact = true;
    f.geldig = true;
    // Simplified first, so that waarde and the text follow from the reduced terms.
    f.vereenvoudig();
    f.waarde = static_cast<long double>(f.teller) / f.noemer;
    f.maaktekst(false);
    return f;
}

} // namespace

QString richtingteken(twinstrichting r)
{
    switch (r) {
    case twinstrichting::daalt: return QStringLiteral("-");
    case twinstrichting::gelijk: return QStringLiteral("=");
    case twinstrichting::stijgt: break;
    }
    return QStringLiteral("+");
}

// minb is the slope with its sign, so the price falls as output grows. With a = 100, minb = -1,
// costs 10 and x = y = 30, the price is 40 and each firm earns 1200 - 300 = 900.
twinsten berekenwinsten(long double a, long double minb, std::int32_t c1, std::int32_t c2, long double x, long double y)
{
    twinsten w;
    w.q = x + y;
    w.p = a + minb * w.q;
    w.TC1 = c1 * x;
    w.TC2 = c2 * y;
    w.P1 = w.p * x - w.TC1;
    w.P2 = w.p * y - w.TC2;
    return w;
}

tcournot calculaties(std::int32_t a, std::int32_t q0, std::int32_t c1, std::int32_t c2, long double x, long double y)
{
    tcournot m;
    m.a = a;
    m.q0 = q0;
    m.c1 = c1;
    m.c2 = c2;
    m.x = x;
    m.y = y;

    m.helling = exactebreuk(a, q0);
    // The reduced terms of the slope, which keep the checked products below as small as possible:
    // 100 / 50 goes on as 2 / 1.
    const std::int32_t bt = m.helling.teller, bn = m.helling.noemer;
    m.mintweehelling = exactebreuk(mulChecked(-2, bt), bn);

    m.b = static_cast<long double>(a) / q0;
    m.minb = -m.b;
    const long double al = a;

    m.winsten = berekenwinsten(al, m.minb, c1, c2, x, y);
    // Each firm changes only its own output while the other's stays put, and only its own profit
    // is compared.
    m.xomhoog = vergelijk(berekenwinsten(al, m.minb, c1, c2, x + stapje, y).P1, m.winsten.P1);
    m.xomlaag = vergelijk(berekenwinsten(al, m.minb, c1, c2, x - stapje, y).P1, m.winsten.P1);
    m.yomhoog = vergelijk(berekenwinsten(al, m.minb, c1, c2, x, y + stapje).P2, m.winsten.P2);
    m.yomlaag = vergelijk(berekenwinsten(al, m.minb, c1, c2, x, y - stapje).P2, m.winsten.P2);

    // Setting both marginal profits to zero gives x = (2(a - c1) - (a - c2)) / (3b), and y
    // likewise. With a = 100, costs 10 and b = 1 this is (180 - 90) / 3 = 30.
    const std::int32_t marge1 = subChecked(a, c1), marge2 = subChecked(a, c2);
    const std::int32_t teller1 = subChecked(mulChecked(2, marge1), marge2);
    const std::int32_t teller2 = subChecked(mulChecked(2, marge2), marge1);
    m.xster = teller1 / (3 * m.b);
    m.yster = teller2 / (3 * m.b);
    // The same solution as a fraction: dividing by b = bt / bn puts bn in the numerator and bt in
    // the denominator.
    m.xnash = exactebreuk(mulChecked(teller1, bn), mulChecked(3, bt));
    m.ynash = exactebreuk(mulChecked(teller2, bn), mulChecked(3, bt));
    // The ends of the reaction lines. Firm 1's best reply is (a - c1 - by) / (2b): reactie1x is
    // its output when y = 0, and reactie1y is the y at which it stops producing. With margin 90
    // and b = 1 these are 45 and 90.
    m.reactie1x = marge1 / (2 * m.b);
    m.reactie1y = marge1 / m.b;
    m.reactie2x = marge2 / m.b;
    m.reactie2y = marge2 / (2 * m.b);

    // A slope of 1 is left out, so that the formulas read (x + y) and not 1(x + y).
    m.hellingtekst = m.helling.waarde == 1 ? QString() : m.helling.toontekst;
    m.decimalehellingtekst = nuleninkorten(format(QStringLiteral("%.3f"), {m.helling.waarde}));
    m.evenwichtknop = m.xster >= 0 && m.yster >= 0;
    return m;
}

QStringList uitwerking(const tcournot& m)
{
    const QString& s = m.hellingtekst;
    const QString& t = m.mintweehelling.toontekst;
    const int marge1 = m.a - m.c1, marge2 = m.a - m.c2;
    // Decodes as UTF-8 because the texts contain the character ².
    const auto f = [](const char* tekst, std::initializer_list<FormatArg> args) {
        return format(QString::fromUtf8(tekst), args);
    };
    const QString leeg;
    return {
        f("The production of firma %d is %.3f", {1, m.x}),
        f("The production of firma %d is %.3f", {2, m.y}),
        f("With this production the price is   p = %d - %s(x + y)", {m.a, s}),
        leeg,
        f("The profit of firm %d is  (%d - %s(x + y)) * x- %dx", {1, m.a, s, m.c1}),
        f("Equals to  %d x - %sx² - %sxy - %dx", {m.a, s, s, m.c1}),
        f("Equals to  -%sx² - %sxy + %dx", {s, s, marge1}),
        leeg,
        f("The profit of firm %d is  (%d - %s(x+y)) * y - %dy", {2, m.a, s, m.c2}),
        f("Equals to  %d y - %sy² - %sxy - %dy", {m.a, s, s, m.c2}),
        f("Equals to  -%sy² - %sxy + %dy", {s, s, marge2}),
        leeg,
        f("Differentiation of profit of firm %d with respect to %s is   %sx - %sy + %d", {1, "x", t, s, marge1}),
        f("Differentiation of profit of firm %d with respect to %s is   %sy - %sx + %d", {2, "y", t, s, marge2}),
        leeg,
        f("This gives the system of equations", {}),
        f("   %sx - %sy + %d =0", {t, s, marge1}),
        f("   %sy - %sx + %d =0", {t, s, marge2}),
        leeg,
        QStringLiteral("Solution of this system is the nash equilibrium"),
        QStringLiteral("   x{\\sub nash}= ") + m.xnash.toontekst,
        QStringLiteral("   y{\\sub nash}= ") + m.ynash.toontekst,
    };
}

// Cuts a line at its control groups into plain text (style 0), subscript (2) and superscript (3).
// "x{\sub nash}= 30" becomes "x" in 0, "nash" in 2 and "= 30" in 0. Empty pieces are left out, and
// a group with another control word is dropped with its text.
std::vector<tregelstuk> regelstukken(const QString& regel)
{
    std::vector<tregelstuk> stukken;
    const auto voeg = [&](const QString& tekst, int stijl) {
        if (!tekst.isEmpty())
            stukken.push_back({tekst, stijl});
    };
    QString rest = regel;
    for (qsizetype p = rest.indexOf(QStringLiteral("{\\")); p >= 0; p = rest.indexOf(QStringLiteral("{\\"))) {
        voeg(rest.left(p), 0);
        rest = rest.mid(p + 2);
        qsizetype eind = rest.indexOf(QChar('}'));
        // A group that is not closed runs to the end of the line; the rest is then empty and the
        // loop stops.
        if (eind < 0)
            eind = rest.size();
        if (rest.startsWith(QStringLiteral("sub ")))
            voeg(rest.mid(4, eind - 4), 2);
        else if (rest.startsWith(QStringLiteral("sup")))
            voeg(rest.mid(4, eind - 4), 3);
        rest = rest.mid(eind + 1);
    }
    voeg(rest, 0);
    return stukken;
}

} // namespace pm
