/*
 * Builds texts from a format string and a list of typed arguments, and converts single reals to
 * text or to a whole number. The format function walks the string once, takes arguments strictly
 * in order and hands each real to a fixed, general or exponent routine. Those routines get their
 * digits from the decimal namespace and put in the decimal sign last. A directive that does not
 * fit its argument ends in a ConvertError that quotes the whole format string.
 */
#include "core/format.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/decimaltext.h"
#include "core/errors.h"
#include "core/vars.h"

namespace pm {

namespace {

// Decimals beyond this only pad zeros onto 18 digits; the cap keeps a wild '*' argument from
// building a huge text.
constexpr int maxDecimals = 64;
// An extended holds 18 significant digits; more integer digits than that are shown in
// exponent form, as the run-time library does.
constexpr int maxDigits = 18;

[[noreturn]] void invalid(const QString& fmt)
{
    const QString text = QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt);
    throw ConvertError(text.toStdString());
}

// Called before the digits are taken, because decimal::of accepts finite values only.
QString nonFinite(long double x)
{
    if (std::isnan(x))
        return QStringLiteral("NAN");
    return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// The digit routines write a point; here it is replaced by the decimal sign in force at the moment
// of the call.
QString withSeparator(const std::string& s)
{
    QString t = QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
    const qsizetype p = t.indexOf(QChar('.'));
    if (p >= 0)
        t[p] = decimaalteken;
    return t;
}

// Shortest text with at most `precision` significant digits; exponent form (no plus sign, no
// leading zeros) below 1E-4 and from 10^precision on.
QString generalText(long double x, int precision)
{
    if (!std::isfinite(x))
        return nonFinite(x);
    decimal::Digits d = decimal::of(x);
    decimal::roundAt(d, precision);
    if (d.zero())
        return QStringLiteral("0");
    // The exponent as shown has one digit before the point. The test uses the rounded digits: 1234
    // at precision 3 has e = 3 and gives 1.23E3, while 0.00012 has e = -4 and stays plain.
    const int e = d.exponent - 1;
    std::string s;
    if (d.negative)
        s.push_back('-');
    const int n = static_cast<int>(d.digits.size());
    if (e < -4 || e >= precision) {
        s.push_back(d.digits[0]);
        if (n > 1) {
            s.push_back('.');
            s.append(d.digits, 1, std::string::npos);
        }
        s.push_back('E');
        s.append(std::to_string(e));
    } else if (d.exponent <= 0) {
        s.append("0.");
        // For 0.00012 the digits are 12 and the exponent -3, so three zeros come between the point
        // and the digits.
        s.append(static_cast<std::size_t>(-d.exponent), '0');
        s.append(d.digits);
    } else {
        // Places beyond the stored digits are zeros that were stripped: 1200 is held as 12 with
        // exponent 4.
        for (int j = 0; j < d.exponent; ++j)
            s.push_back(j < n ? d.digits[static_cast<std::size_t>(j)] : '0');
        if (n > d.exponent) {
            s.push_back('.');
            s.append(d.digits, static_cast<std::size_t>(d.exponent), std::string::npos);
        }
    }
    return withSeparator(s);
}

// "d.ddd…E+ddd": `precision` digits in all, the exponent signed and at least three digits.
QString exponentText(long double x, int precision)
{
    if (!std::isfinite(x))
        return nonFinite(x);
    decimal::Digits d = decimal::of(x);
    decimal::roundAt(d, precision);
    std::string mant = d.digits;
    // Stripped zeros are put back, and a zero value, which has no digits, becomes all zeros. The
    // precision must be at least 1, as mant[0] is read below; precisionOr sees to that. A carry is
    // already in the exponent: 9.99 at precision 2 gives 1.0E+001.
    mant.resize(static_cast<std::size_t>(precision), '0');
    const int e = d.zero() ? 0 : d.exponent - 1;
    std::string s;
    if (d.negative && !d.zero())
        s.push_back('-');
    s.push_back(mant[0]);
    if (precision > 1) {
        s.push_back('.');
        s.append(mant, 1, std::string::npos);
    }
    s.push_back('E');
    s.push_back(e < 0 ? '-' : '+');
    std::string digits = std::to_string(std::abs(e));
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    s.append(digits);
    return withSeparator(s);
}

QString fixedText(long double x, int decimals, bool thousands)
{
    if (!std::isfinite(x))
        return nonFinite(x);
    decimal::Digits d = decimal::of(x);
    // This rounding only serves to count the digits before the point, including a carry. 1E18 has
    // 19 of them and goes to the general form, giving 1E18; the fixed text below is made afresh
    // from x.
    decimal::roundAt(d, d.exponent + decimals);
    if (d.exponent > maxDigits)
        return generalText(x, maxDigits);
    QString t = withSeparator(decimal::fixed(x, decimals));
    if (thousands) {
        const qsizetype start = t.startsWith(QChar('-')) ? 1 : 0;
        qsizetype end = t.indexOf(decimaalteken, start);
        if (decimals <= 0 || end < 0)
            end = t.size();
        // Working from the right keeps the positions still to come valid. For 1234567.50 end is 7,
        // so the signs go in at 4 and then at 1. Stopping at start prevents one directly after a
        // minus: -123456 gets a single sign.
        for (qsizetype p = end - 3; p > start; p -= 3)
            t.insert(p, duizendtalteken);
    }
    return t;
}

QString hexText(std::int64_t v)
{
    // a negative Integer shows its 32-bit pattern, as the run-time library's Integer does
    const bool integer = v < 0 && v >= INT32_MIN;
    // So -1 gives FFFFFFFF, while a value below the 32-bit range shows all 64 bits.
    const std::uint64_t u = integer ? static_cast<std::uint32_t>(v) : static_cast<std::uint64_t>(v);
    return QString::number(u, 16).toUpper();
}

// The precision given, or the directive's default; kept within what the digits can show.
int precisionOr(std::int64_t prec, int fallback, int lowest, int highest)
{
    // A negative precision means that none was given. The clamp is done in 64 bits, before the
    // value is narrowed to int.
    return prec < 0 ? fallback : static_cast<int>(std::clamp<std::int64_t>(prec, lowest, highest));
}

} // namespace

QString format(const QString& fmt, std::initializer_list<FormatArg> args)
{
    const std::vector<FormatArg> list(args);
    std::size_t next = 0;
    // Serves the '*' arguments. It shares the counter with the directives, so "%*.*f" takes the
    // width, then the precision, then the value.
    auto takeInt = [&]() -> std::int64_t {
        if (next >= list.size())
            invalid(fmt);
        const auto* v = std::get_if<std::int64_t>(&list[next++].value());
        if (!v)
            invalid(fmt);
        return *v;
    };

    QString out;
    const qsizetype n = fmt.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = fmt[i++];
        if (c != QChar('%')) {
            out.append(c);
            continue;
        }
        if (i < n && fmt[i] == QChar('%')) {
            out.append(c);
            ++i;
            continue;
        }
        bool left = false;
        if (i < n && fmt[i] == QChar('-')) {
            left = true;
            ++i;
        }
        auto readNumber = [&](bool& given) -> std::int64_t {
            given = false;
            if (i < n && fmt[i] == QChar('*')) {
                ++i;
                given = true;
                return takeInt();
            }
            std::int64_t v = 0;
            while (i < n && fmt[i].isDigit() && fmt[i].unicode() < 128) {
                given = true;
                // The cap keeps a long row of digits from overflowing the sum.
                v = std::min<std::int64_t>(v * 10 + (fmt[i].unicode() - '0'), 1000000);
                ++i;
            }
            return v;
        };
        bool hasWidth = false;
        std::int64_t width = readNumber(hasWidth);
        // A negative width can only come from a '*' argument, and asks for left alignment as "-"
        // does.
        if (width < 0) {
            left = true;
            width = -width;
        }
        std::int64_t prec = -1;
        if (i < n && fmt[i] == QChar('.')) {
            ++i;
            bool given = false;
            // A point without digits gives precision 0, not the default: "%.f" shows no decimals.
            prec = readNumber(given);
            if (prec < 0)
                prec = -1; // a negative '*' precision counts as none
        }
        if (i >= n)
            invalid(fmt);
        const char kind = static_cast<char>(fmt[i++].toLower().unicode());
        if (next >= list.size())
            invalid(fmt);
        const auto& arg = list[next++].value();
        const auto* asInt = std::get_if<std::int64_t>(&arg);
        const auto* asReal = std::get_if<long double>(&arg);
        const auto* asText = std::get_if<QString>(&arg);
        // Whole numbers are accepted wherever a real is. For a text the 0 is never shown, as each
        // real directive checks numeric first.
        const long double real = asInt ? static_cast<long double>(*asInt) : asReal ? *asReal : 0.0L;
        const bool numeric = asInt || asReal;

        QString chunk;
        switch (kind) {
        case 'd':
        case 'x': {
            if (!asInt)
                invalid(fmt);
            const std::int64_t v = *asInt;
            QString digits;
            bool negative = false;
            if (kind == 'x') {
                digits = hexText(v);
            } else {
                negative = v < 0;
                // magnitude taken without overflow for the smallest int64
                const std::uint64_t magnitude = negative ? static_cast<std::uint64_t>(-(v + 1)) + 1
                                                         : static_cast<std::uint64_t>(v);
                digits = QString::number(magnitude);
            }
            // For whole numbers the precision is a least number of digits. The sign is added
            // afterwards and does not count: -42 with "%.5d" gives -00042.
            if (prec > digits.size())
                digits = QString(prec - digits.size(), QChar('0')) + digits;
            chunk = negative ? QChar('-') + digits : digits;
            break;
        }
        case 's':
            if (!asText)
                invalid(fmt);
            // For texts the precision is a greatest length, so a longer text is cut.
            chunk = prec >= 0 ? asText->left(prec) : *asText;
            break;
        case 'f':
        case 'n':
            if (!numeric)
                invalid(fmt);
            chunk = fixedText(real, precisionOr(prec, 2, 0, maxDecimals), kind == 'n');
            break;
        case 'e':
            if (!numeric)
                invalid(fmt);
            chunk = exponentText(real, precisionOr(prec, 15, 1, maxDigits));
            break;
        case 'g':
            if (!numeric)
                invalid(fmt);
            chunk = generalText(real, precisionOr(prec, 15, 1, maxDigits));
            break;
        default: invalid(fmt);
        }
        // The width only pads; a longer chunk goes in whole.
        if (chunk.size() < width) {
            const QString pad(width - chunk.size(), QChar(' '));
            chunk = left ? chunk + pad : pad + chunk;
        }
        out.append(chunk);
    }
    // Arguments left over after the last directive are ignored without an error.
    return out;
}

QString floattostr(long double x)
{
    return generalText(x, 15);
}

std::int64_t roundHalfEven(long double x)
{
    // nearbyint follows the current rounding mode; in the default mode ties go to the even
    // neighbour, so 2.5 gives 2 and 3.5 gives 4.
    const long double r = std::nearbyint(x);
    // 2^63 is exact in an extended; NaN fails both comparisons
    if (!(r >= -9223372036854775808.0L && r < 9223372036854775808.0L))
        throw RangeError();
    // The range test has to come first, since converting a real outside the int64 range is
    // undefined in C++.
    return static_cast<std::int64_t>(r);
}

} // namespace pm
