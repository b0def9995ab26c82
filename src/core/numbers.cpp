/*
 * Turns text typed or read from files into numbers, and numbers into the texts and pixel positions
 * that are shown. The readers return false on bad input, with a message from leesreeel and
 * leesinteger, and leave the caller's value alone then. schoonregel makes a data line into fields
 * with single blanks between them, the form that leesvolgendgetal walks through. On the output
 * side geefgetal chooses the number of decimals by size, and getalmin and getalduizend only add
 * blanks to its result.
 */
#include "core/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/decimaltext.h"
#include "core/format.h"
#include "core/scales.h"
#include "core/vars.h"

namespace pm {

namespace {

QString notValid(const QString& tekst)
{
    return tekst + QStringLiteral(" is not a valid number");
}

bool isExponentForm(const QString& s)
{
    return s.contains(QChar('E')) || s.contains(QChar('e'));
}

// Trailing zeros after a separator go, then a separator left at the end. An exponent form is
// left alone: its zeros belong to the exponent.
QString cutZeros(QString s, QChar sep1, QChar sep2)
{
    // A text without a separator must come back whole, or 100 would shrink to 1.
    if (isExponentForm(s) || !(s.contains(sep1) || s.contains(sep2)))
        return s;
    while (s.endsWith(QChar('0')))
        s.chop(1);
    if (s.endsWith(sep1) || s.endsWith(sep2))
        s.chop(1);
    return s;
}

QString fixedf(int decimals, long double x)
{
    return format(QStringLiteral("%.*f"), {decimals, x});
}

} // namespace

// Blanks are dropped everywhere and the first comma becomes a point, so "1 234,5" is parsed as
// 1234.5. Empty text returns false with the missing value in waarde and melding untouched; bad
// text sets melding and leaves waarde as it was.
bool leesreeel(const QString& tekst, long double& waarde, QString& melding)
{
    QString s;
    for (QChar c : tekst)
        if (!c.isSpace())
            s.append(c);
    const qsizetype komma = s.indexOf(QChar(','));
    if (komma >= 0)
        s[komma] = QChar('.');
    if (s.isEmpty()) {
        waarde = ontbrekendreeel;
        return false;
    }
    long double v = 0;
    if (!decimal::parse(s.toStdString(), v)) {
        melding = notValid(s);
        return false;
    }
    waarde = v;
    return true;
}

// Unlike leesreeel, empty text counts as success here and gives the missing value. Only outer
// blanks are dropped, so "1 2" is refused.
bool leesinteger(const QString& tekst, std::int32_t& waarde, QString& melding)
{
    const QString s = tekst.trimmed();
    // a box holding only blanks is as empty as one holding nothing
    if (s.isEmpty()) {
        waarde = ontbrekendint;
        return true;
    }
    qsizetype i = 0;
    const bool negative = s[0] == QChar('-');
    if (s[0] == QChar('-') || s[0] == QChar('+'))
        ++i;
    if (i >= s.size()) {
        melding = notValid(tekst);
        return false;
    }
    std::int64_t v = 0;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9') {
            melding = notValid(tekst);
            return false;
        }
        v = v * 10 + (c - u'0');
        // The bound is one above the int32 maximum so that -2147483648 can be read; without its
        // minus sign that number fails the range check after the loop. Stopping here also keeps a
        // long row of digits from overflowing v.
        if (v > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) {
            melding = notValid(tekst);
            return false;
        }
    }
    if (negative)
        v = -v;
    if (v > std::numeric_limits<std::int32_t>::max() || v < std::numeric_limits<std::int32_t>::min()) {
        melding = notValid(tekst);
        return false;
    }
    waarde = static_cast<std::int32_t>(v);
    return true;
}

// positie counts from 1 and ends beyond the blank after the token, also when the token is no
// number, so a caller can go on. For "12 3,50" the first call gives 12 with 0 decimals and positie
// 4, the next 3.5 with 2 decimals. Two blanks in a row give an empty token and false.
bool leesvolgendgetal(int lengte, const QString& regel, QString& token, std::int32_t& decimalen, std::int32_t& positie,
                      long double& waarde)
{
    const int eind = std::min<qsizetype>(lengte, regel.size());
    token.clear();
    while (positie >= 1 && positie <= eind && regel[positie - 1] != QChar(' ')) {
        token.append(regel[positie - 1]);
        ++positie;
    }
    ++positie;
    QString melding;
    long double v = 0;
    if (!leesreeel(token, v, melding))
        return false;
    waarde = v;
    // Whole values count as having no decimals, however they were written: 4.00 gives 0.
    if (v == std::floor(v)) {
        decimalen = 0;
        return true;
    }
    const qsizetype p = std::max(token.lastIndexOf(QChar('.')), token.lastIndexOf(QChar(',')));
    if (p >= 0 && !isExponentForm(token)) {
        decimalen = static_cast<std::int32_t>(token.size() - 1 - p);
        return true;
    }
    // an exponent form such as 1E-3 or 1.5E-6: the decimals its digits need, not the
    // characters after its point
    decimal::Digits d = decimal::of(v);
    decimal::roundAt(d, 15);
    decimalen = std::clamp(static_cast<std::int32_t>(d.digits.size()) - d.exponent, 0, 20);
    return true;
}

// A line with a letter from a to z, in either case, gives an empty text, which also rules out
// exponent forms. The line "1";2;;3, quotes included, becomes 1 2 3, so an empty field leaves no
// trace.
QString schoonregel(const QString& regel)
{
    QString s = regel.trimmed();
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        if (u == u';' || u == u'\t' || u == u'"' || u == u'\'')
            c = QChar(' ');
        else if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
            return QString();
    }
    // Separators at the ends have just become blanks, which the first trim could not see.
    s = s.trimmed();
    QString r;
    r.reserve(s.size());
    for (QChar c : s)
        if (!(c == QChar(' ') && r.endsWith(QChar(' '))))
            r.append(c);
    return r;
}

QString datumtekst(const QString& tekst)
{
    QString s = tekst;
    for (QChar c : {QChar('-'), QChar('/'), QChar(':'), QChar('|'), QChar('\\')})
        if (c != datumscheidingsteken)
            s.replace(c, datumscheidingsteken);
    if (!s.contains(datumscheidingsteken)) {
        // yyyymmdd becomes yyyy-mm-dd; a shorter text gets only the places it has
        if (s.size() >= 5)
            s.insert(4, datumscheidingsteken);
        // The size is that of the text after the first insert: 123456 has grown to 7 places and
        // stays 1234-56, while 12345678 has 9 and becomes 1234-56-78.
        if (s.size() >= 8)
            s.insert(7, datumscheidingsteken);
    }
    return s;
}

// Shows about six digits: the more places stand before the point, the fewer follow it, with n as
// the upper limit. A negative n stands for standaarddecimalen. Values within 5e-12 of zero show as
// 0, and whole numbers keep all their digits.
QString geefgetal(int n, long double x)
{
    const long double ax = std::fabs(x);
    if (ax <= 5e-12L)
        return QStringLiteral("0");
    if (n < 0)
        n = standaarddecimalen;
    const QString t = floattostr(ax);
    const qsizetype p = t.indexOf(startdecimaalteken) + 1; // 1-based, 0 when absent
    if (p == 0)
        return x < 0 ? QChar('-') + t : t;
    constexpr int h = 6;
    QString s;
    // p - 1 is the number of digits before the point. 123456.7 has p 7 and shows as 123457;
    // 1234.5678 has p 5, so at most 2 decimals, and shows as 1234.57.
    if (p > h) {
        s = fixedf(0, x);
    } else if (ax > 0.5L) {
        s = fixedf(std::min<int>(n, h + 1 - static_cast<int>(p)), x);
    } else if (n <= h) {
        s = fixedf(n, x);
    } else {
        // Reached for n above 6 and values up to 0.5. Smaller values get more decimals, but not
        // more than n: with n 9, 0.03 gets 8 and 0.0003 gets 9. Where even 11 are too few, d stays
        // 0 and the %g form takes over.
        int d = 0;
        if (ax > 0.05L || n == 7)
            d = 7;
        else if (ax > 0.005L || n == 8)
            d = 8;
        else if (ax > 0.0005L || n == 9)
            d = 9;
        else if (ax > 0.00005L || n == 10)
            d = 10;
        else if (ax > 0.000005L || n == 11)
            d = 11;
        if (d > 0)
            s = fixedf(d, x);
        else
            s = format(QStringLiteral("%.*g"), {h, x});
    }
    return cutZeros(s, startdecimaalteken, startdecimaalteken);
}

QString getaldecimalen(int n, long double x)
{
    const QString s = fixedf(n, x);
    return n >= 1 ? cutZeros(s, decimaalteken, decimaalteken) : s;
}

QString getaldecimalen2(int n, long double x)
{
    return nuleninkorten(getaldecimalen(n, x));
}

QString nuleninkorten(const QString& tekst)
{
    return cutZeros(tekst.trimmed(), QChar('.'), QChar(','));
}

// w is the width to fit in and d the number of decimals; a negative one sets no limit. Texts
// without a point come back unchanged, even when wider than w.
QString getalkort(int w, int d, long double x)
{
    QString s = floattostr(x);
    const qsizetype p = s.indexOf(QChar('.')) + 1;
    if (p == 0)
        return s;
    const qsizetype l = s.size();
    const int room = std::max(0, w - static_cast<int>(p));
    if (w < 0) {
        if (d >= 0 && l - p > d)
            s = fixedf(d, x);
    } else if (d >= 0) {
        // With w 6 and d 3, 123.4567 has p 4; 4 + 3 is more than 6, so the 2 places in room are
        // used and 123.46 results.
        s = fixedf(p + d <= w ? d : room, x);
    } else if (l > w) {
        s = fixedf(room, x);
    }
    return cutZeros(s, QChar('.'), QChar('.'));
}

QString getalmin(int n, long double x)
{
    QString s = geefgetal(n, x);
    if (s.startsWith(QChar('-')))
        s.insert(1, QChar(' '));
    return s;
}

QString getalduizend(int n, long double x)
{
    QString s = geefgetal(n, x);
    if (isExponentForm(s))
        return s;
    qsizetype p = s.indexOf(decimaalteken) + 1;
    if (p == 0)
        p = s.size() + 1;
    // counted on the shown digits, so 999999.6 shown as 1000000 is grouped too
    const qsizetype digits = p - 1 - (s.startsWith(QChar('-')) ? 1 : 0);
    // The left blank goes in first and moves the rest up, hence ++p: 1234567 becomes 1 234567 and
    // then 1 234 567. No third blank is added, so longer numbers keep a wide first group.
    if (digits >= 7) {
        s.insert(p - 7, QChar(' '));
        ++p;
    }
    if (digits >= 4)
        s.insert(p - 4, QChar(' '));
    return s;
}

QString klassetitel(int w, int n, double a, double b)
{
    const long double u = afrondmin(n, b);
    const QString eerste = format(QStringLiteral("%*.*f"), {w, n, static_cast<long double>(a)});
    // The margin keeps rounding noise from making a range out of a single value; then only the
    // lower bound is shown.
    if (u - 1e-12L > a)
        return eerste + QStringLiteral(" - ") + format(QStringLiteral("%*.*f"), {w, n, u});
    return eerste;
}

QString getalbreed(std::int32_t v, int w)
{
    return format(QStringLiteral("%*d"), {w, v}).left(30);
}

QString tweecijfers(std::int32_t v)
{
    // hours and minutes: a negative value keeps its own text
    return (v >= 0 && v < 10) ? QChar('0') + QString::number(v) : QString::number(v);
}

// The lower groups are padded with zeros, so 1000005 gives 1 000 005. Negative values are not
// grouped.
QString getalspaties(std::int32_t v)
{
    if (v > 999999)
        return QStringLiteral("%1 %2 %3")
            .arg(v / 1000000)
            .arg((v / 1000) % 1000, 3, 10, QChar('0'))
            .arg(v % 1000, 3, 10, QChar('0'));
    if (v > 999)
        return QStringLiteral("%1 %2").arg(v / 1000).arg(v % 1000, 3, 10, QChar('0'));
    return QString::number(v);
}

// Puts in one blank at most: 1234567 gives 1234 567.
QString getalduizend2(std::int32_t v)
{
    QString s = QString::number(v);
    if (v >= 1000)
        s.insert(s.size() - 3, QChar(' '));
    return s;
}

QString getalofpunt(std::int32_t v)
{
    return v == 0 ? QStringLiteral(".") : QString::number(v);
}

std::int32_t pixelgrens(long double x)
{
    // NaN fails both comparisons below and would reach the integer conversion, which is undefined
    // for it.
    if (std::isnan(x))
        return 0;
    if (x < -16000.0L)
        return -16000;
    if (x >= 16000.0L)
        return 16000;
    return static_cast<std::int32_t>(roundHalfEven(x));
}

std::int32_t lijnpixel(long double x)
{
    if (std::isnan(x))
        return 0;
    // Clamping comes before the conversion, so that infinities and huge values fit an int32.
    return static_cast<std::int32_t>(roundHalfEven(std::clamp(x, -1e6L, 1e6L)));
}

// Gives no value where pixelgrens and lijnpixel would return a substitute, so a caller can leave
// the point out.
std::optional<std::int32_t> pixelvan(long double x)
{
    if (!std::isfinite(x) || std::fabs(x) >= ongedefinieerd)
        return std::nullopt;
    const long double r = std::nearbyint(x);
    // The range is tested on the rounded value: 2147483647.4 still fits, 2147483647.6 does not.
    if (r < static_cast<long double>(std::numeric_limits<std::int32_t>::min()) ||
        r > static_cast<long double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(roundHalfEven(x));
}

} // namespace pm
