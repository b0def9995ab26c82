/*
 * Turns the text of a number field into a value with flags, a value into text, and a caret
 * position into a step. The functions keep no state: the caller passes in the text, caret and
 * flags and stores what comes back. Reading accepts either separator by first turning it into
 * decimaalteken, the one separator leesgetal knows.
 */
#include "maths/numbereditmodel.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "core/decimaltext.h"
#include "core/format.h"
#include "core/vars.h"
#include "maths/tekstformule.h"

namespace pm {

namespace {

long double tienmacht(int k)
{
    return std::pow(10.0L, static_cast<long double>(k));
}

// The run-time text-to-real conversion: sign, digits, the locale separator and an exponent,
// nothing else (no blanks, no "inf").
bool leesgetal(const QString& t, long double& v)
{
    const QString sep = QRegularExpression::escape(QString(decimaalteken));
    // Digits may be missing on one side of the separator but not on both. The separator is escaped
    // because a bare point would match any character.
    const QRegularExpression vorm(QStringLiteral("^[+-]?(\\d+(%1\\d*)?|%1\\d+)([eE][+-]?\\d+)?$").arg(sep));
    if (!vorm.match(t).hasMatch())
        return false;
    QString c = t;
    c.replace(decimaalteken, QLatin1Char('.'));
    return decimal::parse(c.toStdString(), v);
}

} // namespace

int scheidingpositie(const QString& tekst)
{
    qsizetype i = tekst.indexOf(QLatin1Char(','));
    if (i < 0)
        i = tekst.indexOf(QLatin1Char('.'));
    return static_cast<int>(i + 1);
}

QString waardetekst(int n, long double x)
{
    const long double ax = std::fabs(x);
    if (ax <= 5e-12L)
        return QStringLiteral("0");
    if (n < 0)
        n = 7;
    const QString t = floattostr(x);
    // p - 1 is the number of digits before the separator, once the minus sign is discounted.
    // 3.14159265 has p = 2 and gets 7 - 2 = 5 decimals; from five whole digits on (p > 5) no
    // decimals are left.
    int p = static_cast<int>(t.indexOf(decimaalteken) + 1);
    if (p == 0)
        return t;
    if (x < 0)
        --p;
    QString r;
    if (p > 5) {
        r = format(QStringLiteral("%.0f"), {ax});
    } else if (ax > 0.5L) {
        r = format(QStringLiteral("%.*f"), {std::min(n, 7 - p), ax});
    } else {
        int d = n;
        // The smaller the value, the more decimals, up to n: with n = 10, 0.2 gets 6 and 0.002
        // gets 8.
        if (n >= 6) {
            if (ax > 0.05L || n == 6)
                d = 6;
            else if (ax > 0.005L || n == 7)
                d = 7;
            else if (ax > 0.0005L || n == 8)
                d = 8;
            else if (ax > 0.00005L || n == 9)
                d = 9;
            else if (ax > 0.000005L || n == 10)
                d = 10;
        }
        r = format(QStringLiteral("%.*f"), {d, ax});
    }
    r.replace(QLatin1Char('.'), decimaalteken);
    // Without this test the zeros of a whole number such as 12000 would be cut as well.
    if (r.contains(decimaalteken)) {
        while (r.endsWith(QLatin1Char('0')))
            r.chop(1);
        if (r.endsWith(decimaalteken))
            r.chop(1);
    }
    if (x < 0)
        r.prepend(QStringLiteral("- "));
    return r;
}

tgetalcontrole controleergetaltekst(const QString& tekst, bool kanleeg)
{
    tgetalcontrole c;
    QString t;
    for (QChar ch : tekst)
        if (!ch.isSpace())
            t.append(ch);
    if (t.isEmpty()) {
        c.leeg = true;
        c.correct = kanleeg;
        return c;
    }
    t.replace(QLatin1Char('p'), QChar(30));
    if (decimaalteken == QLatin1Char('.')) {
        if (const qsizetype i = t.indexOf(QLatin1Char(',')); i >= 0)
            t[i] = QLatin1Char('.');
    } else if (const qsizetype i = t.indexOf(QLatin1Char('.')); i >= 0) {
        t[i] = decimaalteken;
    }
    c.correct = true;
    c.isgetal = true;
    long double v = 0;
    if (leesgetal(t, v)) {
        c.value = v;
        // The value is still handed back here, although both flags reject it.
        if (std::fabs(v) > 1e10L) {
            c.correct = false;
            c.isgetal = false;
        }
        return c;
    }
    c.isgetal = false;
    bool ok = true;
    c.value = evalueertekst(t, ok);
    c.correct = ok;
    return c;
}

long double stapgrootte(const QString& tekst, int caret, long double increment, bool isgetal, std::int32_t& stappositie)
{
    if (increment != 0)
        return increment;
    if (!isgetal)
        return 1;
    const int s = scheidingpositie(tekst);
    // In "12.34" (s = 3) the carets 3, 4 and 5 give steps of 1, 0.1 and 0.01, with stappositie 0,
    // -1 and -2.
    if (s > 0 && caret >= s) {
        stappositie = -(caret - s);
        return tienmacht(-(caret - s));
    }
    if (s > 0) {
        // Counts the digits from the one just before the caret up to the separator, passing over a
        // sign or blank. In "123.4" the carets 1, 2 and 3 give 100, 10 and 1; caret 0 counts as 1.
        const int c = std::max(caret, 1);
        int k = 0;
        for (int i = c; i <= s - 1; ++i)
            if (tekst[i - 1].isDigit())
                ++k;
        stappositie = k;
        return 0.1L * tienmacht(k);
    }
    const int n = static_cast<int>(tekst.size()) - (tekst.contains(QLatin1Char('-')) ? 1 : 0);
    stappositie = n - caret;
    // In "250" the carets 0, 1 and 2 give 100, 10 and 1, and the caret at the end gives 0.1.
    return caret < n ? 0.1L * tienmacht(n - caret) : 0.1L;
}

std::optional<long double> kansstap(long double v, bool op)
{
    if (op) {
        if (v < 0.85L)
            return v + 0.1L;
        if (v < 0.95L)
            return v + 0.01L;
        if (v < 0.995L)
            return v + 0.001L;
        return std::nullopt;
    }
    // The bounds lie midway between neighbouring steps (0.1 and 0.2, 0.01 and 0.02), so a small
    // rounding error does not change the choice. From 0.1 the next value is 0.09, and a value
    // above 0 never reaches 0.
    if (v > 0.15L)
        return v - 0.1L;
    if (v > 0.015L)
        return v - 0.01L;
    if (v > 0.0015L)
        return v - 0.001L;
    return std::nullopt;
}

} // namespace pm
