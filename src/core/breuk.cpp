/*
 * Reads numbers typed as "3/4", "0.75" or "75%" and calculates with them, keeping a long double
 * beside a 32-bit numerator and denominator. While exact is set, teller and noemer describe the
 * number; once an operand without it joins in, exact goes off and waarde alone carries the result.
 * The arithmetic methods neither reduce the fraction nor renew its texts, so vereenvoudig and then
 * maaktekst have to run before a result is shown in lowest terms. termmetfactor builds on those
 * shown texts to write a formula term by term.
 */
#include "core/breuk.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/errors.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/streamfields.h"
#include "core/vars.h"

namespace pm {

namespace {

constexpr std::int64_t int32max = std::numeric_limits<std::int32_t>::max();

QString zonderblanco(const QString& tekst)
{
    QString s;
    for (QChar c : tekst)
        if (!c.isSpace())
            s.append(c);
    return s;
}

// One side of "a/b": an optional sign and at least one digit, nothing else.
bool leesbreukdeel(const QString& deel, std::int32_t& uit)
{
    qsizetype i = 0;
    bool negatief = false;
    if (i < deel.size() && (deel[i] == QChar('-') || deel[i] == QChar('+'))) {
        negatief = deel[i] == QChar('-');
        ++i;
    }
    // Refuses an empty side and a bare sign, as in "3/" or "-/4".
    if (i == deel.size())
        return false;
    std::int64_t v = 0;
    for (; i < deel.size(); ++i) {
        const QChar c = deel[i];
        if (c < QChar('0') || c > QChar('9'))
            return false;
        v = v * 10 + (c.unicode() - '0');
        // Tested after each digit, so v stays far inside 64 bits however long the text is. The
        // magnitude is tested before the sign is applied, so -2147483648 is refused as well.
        if (v > int32max)
            return false;
    }
    uit = static_cast<std::int32_t>(negatief ? -v : v);
    return true;
}

std::int32_t negChecked(std::int32_t a)
{
    // Goes through the checked subtraction because the negative of INT32_MIN doesn't fit in 32
    // bits.
    return subChecked(0, a);
}

QString geheeltekst(std::int64_t v)
{
    return QString::number(v);
}

} // namespace

// A text with "/" is read as two whole numbers, any other through leesreeel. teller, noemer and
// zonderprocent are written on success alone, but procent is set in either case. For a decimal
// that isn't whole, teller and noemer keep their old contents, so a caller must look at exact
// before using them.
bool leesbreuk(const QString& tekst, long double& waarde, std::int32_t& teller, std::int32_t& noemer,
               QString& zonderprocent, bool& procent, bool& exact)
{
    QString t = tekst;
    const qsizetype pc = t.indexOf(QChar('%'));
    procent = pc >= 0;
    if (procent)
        t.remove(pc, 1);

    const qsizetype streep = t.indexOf(QChar('/'));
    if (streep < 0) {
        long double v = waarde;
        if (!leesreeel(t, v, foutmelding)) {
            waarde = v; // the missing value for an empty text
            return false;
        }
        if (v == std::trunc(v)) {
            // The range test must come before the cast, which is undefined for a value outside 32
            // bits. A whole number such as 3000000000 is refused, not kept as an inexact one.
            if (v < std::numeric_limits<std::int32_t>::min() || v > int32max)
                return false;
            std::int32_t a = static_cast<std::int32_t>(v), b = 1;
            if (procent) {
                b = 100;
                v /= 100;
                // "50%" starts as 50/100, has divisor 50 and becomes 1/2. ggd can return a
                // negative number, hence the absolute value; it can't be 0 here because b is 100.
                const std::int64_t g = std::llabs(ggd(a, b));
                if (g != 1) {
                    a = static_cast<std::int32_t>(a / g);
                    b = static_cast<std::int32_t>(b / g);
                }
            }
            teller = a;
            noemer = b;
            exact = true;
        } else {
            exact = false;
            if (procent)
                v /= 100;
        }
        waarde = v;
        zonderprocent = t;
        return true;
    }

    exact = true;
    // A sign is kept and anything but digits around the "/" refused: dropping a minus or a
    // decimal point would silently give the pupil another number.
    const QString schoon = zonderblanco(t);
    const qsizetype s = schoon.indexOf(QChar('/'));
    std::int32_t a = 0, b = 0;
    if (!leesbreukdeel(schoon.left(s), a) || !leesbreukdeel(schoon.mid(s + 1), b)) {
        foutmelding = schoon + QStringLiteral(" is not a valid number");
        return false;
    }
    if (b == 0)
        return false;
    if (procent) {
        // "1/4%" becomes 1/400. The product is formed in 64 bits, so the test itself can't
        // overflow; 21474836 is the largest denominator that passes.
        if (std::llabs(b) * 100 > int32max) {
            foutmelding = schoon + QStringLiteral(" is not a valid number");
            return false;
        }
        b *= 100;
    }
    teller = a;
    noemer = b;
    // The cast forces a real division; between the integers 1/3 would give 0.
    waarde = static_cast<long double>(a) / b;
    zonderprocent = t;
    return true;
}

// Euclid's algorithm on signed numbers. The result can be negative, as ggd(12, -18) gives -6, and
// it is 0 when both are 0, so callers take the absolute value and guard against 0 where it can
// occur.
std::int32_t ggd(std::int32_t a, std::int32_t b)
{
    while (b != 0) {
        // x % -1 is 0, but the hardware traps on INT32_MIN % -1
        const std::int32_t r = b == -1 ? 0 : a % b;
        a = b;
        b = r;
    }
    return a;
}

// Sets a leading minus apart as an operator: "-2.5" becomes " - 2.5". A fraction such as "-1/2" is
// returned unchanged.
QString termtekst(const QString& tekst)
{
    if (tekst.startsWith(QChar('-')) && !tekst.contains(QChar('/')))
        return QStringLiteral(" - ") + tekst.mid(1);
    return tekst;
}

// Appends factor times naam to the expression, or a constant when naam is empty. The form is
// chosen by waarde but the digits come from toontekst, so the two must agree. A factor 0 adds
// nothing, and 1 or -1 leaves out the digit before a name: "y" with 2 and "x" gives "y + 2x", with
// -1 it gives "y - x".
QString termmetfactor(const tbreuk& factor, const QString& uitdrukking, const QString& naam)
{
    const long double v = factor.waarde;
    const QString& t = factor.toontekst;
    if (v == 0)
        return uitdrukking;
    if (v == 1) {
        if (naam.isEmpty())
            return uitdrukking.isEmpty() ? QStringLiteral(" 1") : uitdrukking + QStringLiteral("+ 1");
        return uitdrukking.isEmpty() ? naam : uitdrukking + QStringLiteral(" + ") + naam;
    }
    if (v == -1)
        return naam.isEmpty() ? uitdrukking + QStringLiteral(" - 1") : uitdrukking + QStringLiteral(" - ") + naam;
    if (v > 0)
        return uitdrukking.isEmpty() ? QStringLiteral(" ") + t + naam : uitdrukking + QStringLiteral(" + ") + t + naam;
    // A negative text brings its own minus, so no operator is put in between.
    return uitdrukking + termtekst(t) + naam;
}

tbreuk tbreuk::kopie(const tbreuk& ander)
{
    tbreuk b = ander;
    b.gemarkeerd = 0;
    b.vak = {};
    return b;
}

tbreuk tbreuk::leesvanstroom(BinaryStream& s)
{
    tbreuk b;
    b.invoertekst = leeskortetekst(s);
    b.teller = s.readI32();
    b.noemer = s.readI32();
    b.waarde = s.readExtended();
    b.procent = s.readU8() != 0;
    // exact, a copy of geldig, the mark and a byte of the drawing place; the copy is superseded
    // by the last byte
    const QByteArray vlaggen = s.readBytes(4);
    b.exact = vlaggen[0] != 0;
    b.gemarkeerd = static_cast<std::uint8_t>(vlaggen[2]);
    b.geldig = s.readU8() != 0;
    // The stream holds no separate toontekst, so a number read back shows its invoertekst.
    b.toontekst = b.invoertekst;
    return b;
}

// The order and widths must stay equal to those in leesvanstroom: the text, two 32-bit integers,
// the extended value and six single bytes. geldig is written twice, and the reader uses the last
// one.
void tbreuk::schrijf(BinaryStream& s) const
{
    schrijfkortetekst(s, invoertekst);
    s.writeI32(teller);
    s.writeI32(noemer);
    s.writeExtended(waarde);
    s.writeU8(procent ? 1 : 0);
    s.writeU8(exact ? 1 : 0);
    s.writeU8(geldig ? 1 : 0);
    s.writeU8(gemarkeerd);
    s.writeU8(static_cast<std::uint8_t>(vak.left & 0xFF));
    s.writeU8(geldig ? 1 : 0);
}

void tbreuk::zettekst(const QString& tekst)
{
    geldig = leesbreuk(tekst, waarde, teller, noemer, invoertekst, procent, exact);
    toontekst = tekst;
    // A refused text holds no number, as its field shows none: no value read before it may
    // go on into sums.
    if (!geldig) {
        waarde = ontbrekendreeel;
        // teller and noemer may still hold an earlier number; with exact off, the arithmetic
        // doesn't use them.
        exact = false;
    }
}

void tbreuk::maaktekst(bool alsprocent)
{
    if (alsprocent) {
        toontekst = getaldecimalen(1, waarde * 100) + QStringLiteral(" %");
    } else if (!exact) {
        toontekst = getaldecimalen(3, waarde);
    } else if (noemer == 1) {
        // Widened to 64 bits before negating, so INT32_MIN also gets its digits.
        toontekst = teller >= 0 ? geheeltekst(teller) : QStringLiteral("- ") + geheeltekst(-std::int64_t{teller});
    } else {
        // The product serves for its sign alone and always fits in 64 bits. Thus -3/4 and 3/-4 are
        // both shown as "- 3/4".
        const std::int64_t product = std::int64_t{teller} * noemer;
        const QString breuk = geheeltekst(std::llabs(teller)) + QChar('/') + geheeltekst(std::llabs(noemer));
        if (product > 0)
            toontekst = breuk;
        else if (product < 0)
            toontekst = QStringLiteral("- ") + breuk;
        else
            toontekst = invoertekst;
    }
}

// 0/1 is a neutral start for a sum: adding 3/4 gives (1*3 + 4*0)/(1*4), again 3/4. The flags and
// toontekst stay as they were.
void tbreuk::nul()
{
    waarde = 0;
    teller = 0;
    noemer = 1;
    invoertekst = QStringLiteral("0");
}

void tbreuk::optellen(const tbreuk& ander)
{
    if (exact && ander.exact) {
        // Cross-multiplies without reducing: 1/4 + 1/4 gives 8/16. Denominators therefore grow
        // with each step, and vereenvoudig between steps keeps them small. Both results are
        // computed before either field is written, because the second still needs the old noemer
        // and ander may be this same object.
        const std::int32_t a = addChecked(mulChecked(noemer, ander.teller), mulChecked(ander.noemer, teller));
        const std::int32_t b = mulChecked(noemer, ander.noemer);
        teller = a;
        noemer = b;
    } else {
        exact = false;
    }
    waarde += ander.waarde;
}

void tbreuk::aftrekken(const tbreuk& ander)
{
    if (exact && ander.exact) {
        // The order of the two products matters: 1/2 - 1/3 is (3 - 2)/6.
        const std::int32_t a = subChecked(mulChecked(teller, ander.noemer), mulChecked(ander.teller, noemer));
        const std::int32_t b = mulChecked(noemer, ander.noemer);
        teller = a;
        noemer = b;
    } else {
        exact = false;
    }
    waarde -= ander.waarde;
}

void tbreuk::maal(const tbreuk& ander)
{
    if (exact && ander.exact) {
        const std::int32_t a = mulChecked(teller, ander.teller);
        const std::int32_t b = mulChecked(noemer, ander.noemer);
        teller = a;
        noemer = b;
    } else {
        exact = false;
    }
    waarde *= ander.waarde;
}

void tbreuk::delen(const tbreuk& ander)
{
    // Division by zero clears geldig and leaves the number as it was, so the caller has to check
    // geldig afterwards.
    if (ander.waarde == 0) {
        geldig = false;
        return;
    }
    if (exact && ander.exact) {
        const std::int32_t a = mulChecked(teller, ander.noemer);
        // A negative divisor moves its sign into the denominator: 1/2 divided by -3/4 gives 4/-6,
        // which vereenvoudig turns into -2/3.
        const std::int32_t b = mulChecked(noemer, ander.teller);
        teller = a;
        noemer = b;
    } else {
        exact = false;
    }
    waarde /= ander.waarde;
}

void tbreuk::vereenvoudig()
{
    if (!exact)
        return;
    std::int32_t a = teller, b = noemer;
    // Puts the sign in the numerator, so a nonzero denominator ends up positive.
    if (b < 0) {
        a = negChecked(a);
        b = negChecked(b);
    }
    const std::int64_t g = std::llabs(ggd(a, b));
    // The divisor is 0 only for 0/0, where dividing by it would trap.
    if (g != 1 && g != 0) {
        a = static_cast<std::int32_t>(a / g);
        b = static_cast<std::int32_t>(b / g);
    }
    teller = a;
    noemer = b;
}

// Makes this number 1 - ander over the same denominator, so 3/4 gives 1/4, and builds its text in
// the style of ander.
void tbreuk::complement(const tbreuk& ander)
{
    const std::int32_t a = subChecked(ander.noemer, ander.teller);
    waarde = 1 - ander.waarde;
    exact = ander.exact;
    procent = ander.procent;
    noemer = ander.noemer;
    geldig = ander.geldig;
    teller = a;
    if (exact && noemer == 1) {
        toontekst = geheeltekst(teller);
    } else if (exact) {
        toontekst = geheeltekst(teller) + QChar('/') + geheeltekst(noemer);
    } else if (procent) {
        toontekst = format(QStringLiteral("%f"), {waarde * 100}) + QChar('%');
    } else {
        const qsizetype p = ander.toontekst.indexOf(startdecimaalteken);
        // Keeps as many decimals as ander shows: with "." as the decimal sign, "0.25" has two, so
        // the result reads "0.75".
        if (p >= 0)
            toontekst = format(QStringLiteral("%.*f"), {static_cast<int>(ander.toontekst.size() - p - 1), waarde});
        else
            toontekst = format(QStringLiteral("%f"), {waarde});
    }
    invoertekst = toontekst;
}

// Negates the numerator and the value of a fresh tbreuk; procent, the mark and invoertekst aren't
// taken over. maaktekst comes last because it reads exact, teller, noemer and waarde.
tbreuk tbreuk::tegengesteld(const tbreuk& ander)
{
    tbreuk b;
    b.waarde = -ander.waarde;
    b.exact = ander.exact;
    b.teller = negChecked(ander.teller);
    b.noemer = ander.noemer;
    b.maaktekst(false);
    return b;
}

} // namespace pm
