/*
 * Divides the values of a variable into classes and supplies their bounds, count and titles. A
 * tindeling holds four sources side by side: equal classes, unequal classes, labels and options.
 * The kind of its eigenaar picks the source, and for numeric variables its own soort does: 0 for
 * equal, 1 for unequal. klaarmaken runs the whole path: geldig checks the choice and may design
 * equal classes, maakgrenzen fills the bounds and the count, and then the titles are made.
 * eigenaar has to be set first. The load and store methods must keep the same field order.
 */
#include "core/indeling.h"

#include "core/errors.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "core/streamfields.h"
#include "core/tekstmaat.h"
#include "core/variabele.h"
#include "platform/codepage.h"

#include <algorithm>

namespace pm {

namespace {
bool oudelayout()
{
    return leesversie == -1;
}

QString metdecimalen(int d, long double x)
{
    return format(QStringLiteral("%.*f"), {d, x});
}

bool ongedefinieerdreeel(long double x)
{
    // Both signs count: a value at or beyond the marker on either side is undefined.
    return x >= ongedefinieerd || x <= -ongedefinieerd;
}
} // namespace

// Equal classes.

std::unique_ptr<tfixedIndeling> tfixedIndeling::load(BinaryStream& s)
{
    auto vast = std::make_unique<tfixedIndeling>();
    vast->aantal = s.readI16();
    if (vast->aantal < 0 || vast->aantal > maxklassen)
        throw RangeError();
    vast->start = s.readExtended();
    vast->breedte = s.readExtended();
    return vast;
}

void tfixedIndeling::store(BinaryStream& s) const
{
    s.writeI16(aantal);
    s.writeExtended(start);
    s.writeExtended(breedte);
}

bool tfixedIndeling::controleer(const tvariabele& v)
{
    // Classes that already have a start and a width are kept; a design is made just when one of
    // them is undefined. The result says whether the variable has valid values, not whether a
    // design succeeded.
    if (ongedefinieerdreeel(start) || ongedefinieerdreeel(breedte))
        ontwerp(v);
    return v.aantalgeldig > 0;
}

void tfixedIndeling::ontwerp(const tvariabele& v)
{
    long double lo;
    long double hi;
    int d;
    if (v.soort == soortInteger || v.soort == soortLabel) {
        // Without a known minimum the method returns and leaves start, breedte and aantal as they
        // were.
        if (v.intminimum == ongedefinieerdint || v.intminimum == minongedefinieerdint)
            return;
        lo = v.intminimum;
        hi = v.intmaximum;
        d = 0;
    } else {
        if (ongedefinieerdreeel(v.reeelminimum))
            return;
        lo = v.reeelminimum;
        hi = v.reeelmaximum;
        d = v.decimalen();
    }
    // The scale routine needs at least one step.
    const int k = std::max<int>(1, aantal);
    schaalmetaantal(d, lo, hi, k, start, breedte);
    aantal = static_cast<std::int16_t>(k);
    // Drops classes at the end that begin above the maximum. With start 0, width 10, 5 classes and
    // a maximum of 34, the fifth would begin at 40 and goes; the fourth begins at 30 and stays. A
    // class that begins exactly at the maximum stays too.
    while (aantal >= 1 && hi < start + (aantal - 1) * breedte)
        --aantal;
}

std::vector<long double> tfixedIndeling::maakgrensmat() const
{
    if (aantal < 0 || aantal > maxklassen)
        throw RangeError();
    std::vector<long double> grenzen;
    grenzen.reserve(static_cast<std::size_t>(aantal) + 1);
    // There is one bound more than there are classes: start 0, width 10 and 3 classes give 0, 10,
    // 20, 30. Multiplying instead of adding up keeps rounding errors from piling up.
    for (int i = 0; i <= aantal; ++i)
        grenzen.push_back(start + i * breedte);
    return grenzen;
}

void tfixedIndeling::maaktitels(QStringList& titels, int d) const
{
    titels.clear();
    const int w =
        static_cast<int>(std::max(metdecimalen(d, start).size(), metdecimalen(d, start + aantal * breedte).size()));
    for (int i = 0; i < aantal; ++i)
        titels.append(klassetitel(w, d, static_cast<double>(start + i * breedte),
                                  static_cast<double>(start + (i + 1) * breedte)));
}

QString tfixedIndeling::geefall_tekst(int d) const
{
    const long double eenheid = machtvantien(-d);
    QString t;
    for (int i = 0; i <= aantal; ++i) {
        long double grens = start + i * breedte;
        // The last bound goes through afrondmin when a class is wider than one unit of the last
        // decimal. With d 0 that unit is 1, so classes of width 1 keep their last bound as it is.
        if (i == aantal && breedte > eenheid)
            grens = afrondmin(d, grens);
        t += metdecimalen(d, grens) + ' ';
    }
    return t;
}

// Unequal classes.

std::unique_ptr<tfreeindeling> tfreeindeling::load(BinaryStream& s)
{
    auto vrij = std::make_unique<tfreeindeling>();
    std::int32_t n = s.readI32();
    // A count outside 0 to 100 is read as no lines at all, not as an error.
    if (n < 0 || n > 100)
        n = 0;
    const bool oud = oudelayout();
    // Refuses a count that the rest of the stream cannot hold, before any line is read. With 10
    // bytes left, the old layout allows 5 lines and the other one 2.
    if (n > s.bytesLeft() / (oud ? 2 : 4))
        throw StreamError("Stream read error");
    for (std::int32_t i = 0; i < n; ++i) {
        if (!oud) {
            vrij->Add(leeskortetekst(s));
            continue;
        }
        const std::int16_t m = s.readI16();
        if (m < 0)
            throw StreamError("Stream read error");
        const QByteArray bytes = s.readBytes(m);
        // In the old layout the first byte is the text's length, here limited to the bytes that
        // follow it: a block of 6 bytes whose length byte says 9 yields 5 characters.
        const int lengte = bytes.isEmpty() ? 0 : std::min<int>(static_cast<unsigned char>(bytes[0]), m - 1);
        vrij->Add(decode1252(bytes.mid(1, lengte)));
    }
    return vrij;
}

void tfreeindeling::store(BinaryStream& s) const
{
    s.writeI32(Count());
    for (const regel& r : regels_)
        schrijfkortetekst(s, r.tekst);
}

void tfreeindeling::storeold(BinaryStream& s) const
{
    s.writeI32(Count());
    for (const regel& r : regels_) {
        const QByteArray bytes = s.encodeText(r.tekst, 255);
        // The size counts the length byte as well: "12.5" is written as 5, then 4, then its four
        // characters. The length has to fit in one byte, hence the limit of 255 above.
        s.writeI16(static_cast<std::int16_t>(bytes.size() + 1));
        s.writeU8(static_cast<std::uint8_t>(bytes.size()));
        s.writeBytes(bytes);
    }
}

QStringList tfreeindeling::regels() const
{
    QStringList l;
    for (const regel& r : regels_)
        l.append(r.tekst);
    return l;
}

void tfreeindeling::maakobjects()
{
    // Gives every line an object, which maaktitels relies on. A blank line gets the missing value;
    // a line that cannot be read as a number keeps the value its object already had.
    for (regel& r : regels_) {
        if (!r.object)
            r.object = trealobject{};
        if (r.tekst.trimmed().isEmpty()) {
            r.object->waarde = ontbrekendreeel;
            continue;
        }
        long double x;
        QString melding;
        if (leesreeel(r.tekst, x, melding))
            r.object->waarde = x;
    }
}

std::vector<long double> tfreeindeling::maakgrensmat()
{
    // Trims the lines and removes the blank ones for good, so this changes the definition itself.
    // Running backwards keeps an erase from shifting lines that are still to be visited.
    for (int i = Count() - 1; i >= 0; --i) {
        regel& r = regels_[static_cast<std::size_t>(i)];
        r.tekst = r.tekst.trimmed();
        if (r.tekst.isEmpty())
            regels_.erase(regels_.begin() + i);
    }
    std::vector<long double> grenzen;
    const int n = std::min(Count(), maxklassen + 1);
    grenzen.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const regel& r = regels_[static_cast<std::size_t>(i)];
        // A value already held by the line's object goes before its text.
        if (r.object) {
            grenzen.push_back(r.object->waarde);
            continue;
        }
        // A line that is no number bounds nothing: it gets the missing value.
        long double x = ontbrekendreeel;
        QString melding;
        if (!leesreeel(r.tekst, x, melding))
            x = ontbrekendreeel;
        grenzen.push_back(x);
    }
    return grenzen;
}

void tfreeindeling::maaktitels(QStringList& titels, int d)
{
    // Must come first, as the loops below use object(i) without testing it.
    maakobjects();
    titels.clear();
    int w = 0;
    for (int i = 0; i < Count(); ++i) {
        const long double x = object(i)->waarde;
        w = std::max(w, static_cast<int>(metdecimalen(d, x).size()));
        // From the second line on, a bound is also the upper end of a class, so its afrondmin form
        // counts towards the width.
        if (i > 0)
            w = std::max(w, static_cast<int>(metdecimalen(d, afrondmin(d, x)).size()));
    }
    // Neighbouring lines form a class: 0, 10 and 20 give two titles, and a single line gives none.
    for (int i = 0; i + 1 < Count(); ++i)
        titels.append(
            klassetitel(w, d, static_cast<double>(object(i)->waarde), static_cast<double>(object(i + 1)->waarde)));
}

QString tfreeindeling::geefall_tekst() const
{
    QString t;
    for (const regel& r : regels_)
        t += r.tekst + ' ';
    return t;
}

// The definition.

tindeling::tindeling() = default;
tindeling::~tindeling() = default;

std::unique_ptr<tindeling> tindeling::createcopy(const tindeling& bron)
{
    auto kopie = std::make_unique<tindeling>();
    // The copy refers to the same variable; the class data are its own.
    kopie->eigenaar = bron.eigenaar;
    kopie->soort = bron.soort;
    kopie->vrij = bron.vrij;
    kopie->opties = std::move(*tmultipuntlist::createcopy(bron.opties));
    kopie->labels = std::move(*tlabellist::createcopy(bron.labels));
    kopie->vast = bron.vast;
    kopie->titels = bron.titels;
    kopie->grenzen = bron.grenzen;
    kopie->klassenaantal = bron.klassenaantal;
    kopie->eerstegrens = bron.eerstegrens;
    kopie->laatstegrens = bron.laatstegrens;
    // Unequal classes without lines cannot be used, so the copy falls back to equal ones.
    if (kopie->vrij.Count() == 0)
        kopie->soort = 0;
    return kopie;
}

void tindeling::neemover(tindeling& bron)
{
    // eigenaar is left out on purpose of the exchange: the classes taken over apply to the
    // variable this object already has. The lists are moved, so bron should not be used for its
    // classes afterwards.
    vast = bron.vast;
    vrij = std::move(bron.vrij);
    labels = std::move(bron.labels);
    opties = std::move(bron.opties);
    grenzen = std::move(bron.grenzen);
    klassenaantal = bron.klassenaantal;
    soort = bron.soort;
    titels = std::move(bron.titels);
    eerstegrens = bron.eerstegrens;
    laatstegrens = bron.laatstegrens;
}

std::unique_ptr<tindeling> tindeling::load(BinaryStream& s)
{
    auto d = std::make_unique<tindeling>();
    // The stream holds just the definition. eigenaar, bounds and titles are not in it, so the
    // caller sets eigenaar and then runs klaarmaken.
    d->vrij = std::move(*tfreeindeling::load(s));
    d->vast = *tfixedIndeling::load(s);
    d->labels = std::move(*tlabellist::load(s));
    d->opties = std::move(*tmultipuntlist::load(s));
    d->soort = s.readU8();
    return d;
}

void tindeling::store(BinaryStream& s) const
{
    vrij.store(s);
    vast.store(s);
    labels.store(s);
    opties.store(s);
    s.writeU8(soort);
}

void tindeling::storeold(BinaryStream& s) const
{
    vrij.storeold(s);
    vast.store(s);
    labels.storeold(s);
    opties.storeold(s);
    s.writeU8(soort);
}

bool tindeling::geldig()
{
    // More than a test: it may set soort back to 0 and have equal classes designed. Call it before
    // reading soort or vast.
    if (!eigenaar)
        return false;
    if (eigenaar->soort == soortLabel) {
        if (labels.gevuld())
            return true;
        soort = 0;
        return vast.controleer(*eigenaar);
    }
    if (soort == 1 && !vrij.gevuld())
        soort = 0;
    if (soort == 0)
        return vast.controleer(*eigenaar);
    return soort == 1;
}

bool tindeling::klaarmaken()
{
    if (!eigenaar)
        return false;
    // Changes the variable itself, not just this definition: a label variable without labels is an
    // integer from here on.
    if (eigenaar->soort == soortLabel && labels.isEmpty())
        eigenaar->soort = soortInteger;
    // Returns before maakgrenzen, so this path fills the titles and leaves the bounds and the
    // count alone.
    if (eigenaar->soort == soortMultiple) {
        opties.vultitels(titels);
        return !opties.isEmpty();
    }
    if (!geldig())
        return false;
    // Has to precede the titles: for unequal classes it removes the blank lines, which maaktitels
    // would otherwise take as bounds with the missing value.
    maakgrenzen();
    switch (eigenaar->soort) {
    case soortInteger:
        if (soort == 0)
            vast.maaktitels(titels, 0);
        else if (soort == 1)
            vrij.maaktitels(titels, 0);
        break;
    case soortNumber:
        if (soort == 0)
            vast.maaktitels(titels, eigenaar->decimalen());
        else
            vrij.maaktitels(titels, eigenaar->decimalen());
        break;
    case soortLabel: labels.vultitels(titels); break;
    default: break;
    }
    return true;
}

void tindeling::maakgrenzen()
{
    grenzen.clear();
    if (!eigenaar)
        return;
    if (eigenaar->soort == soortLabel) {
        grenzen = labels.maakgrenzen();
    } else if (eigenaar->soort == soortMultiple) {
        grenzen = opties.maakgrenzen();
    } else if (soort == 0 || soort == 1) {
        grenzen = soort == 0 ? vast.maakgrensmat() : vrij.maakgrensmat();
        // With no bounds, eerstegrens and laatstegrens keep their earlier values; for labels and
        // options they are not touched either.
        if (!grenzen.empty() && grenzen.size() <= maxklassen + 1) {
            eerstegrens = grenzen.front();
            laatstegrens = grenzen.back();
        }
    }
    // Comes last because vrij.maakgrensmat may have removed lines that the count is based on.
    telklassen();
}

void tindeling::telklassen()
{
    if (!eigenaar)
        return;
    // The kind of the variable goes before soort. For unequal classes the lines are bounds, so 4
    // lines make 3 classes.
    if (eigenaar->soort == soortMultiple)
        klassenaantal = opties.isEmpty() ? 65 : opties.Count();
    else if (eigenaar->soort == soortLabel)
        klassenaantal = labels.Count();
    else if (soort == 0)
        klassenaantal = vast.aantal;
    else if (soort == 1)
        klassenaantal = vrij.Count() - 1;
}

QString tindeling::geefklassentekst() const
{
    if (!eigenaar)
        return QString();
    switch (eigenaar->soort) {
    case soortInteger:
        if (soort == 0)
            return vast.geefall_tekst(0);
        return soort == 1 ? vrij.geefall_tekst() : QString();
    // Here any soort other than 0 takes the unequal classes, whereas an integer variable gives an
    // empty text unless soort is 0 or 1.
    case soortNumber: return soort == 0 ? vast.geefall_tekst(eigenaar->decimalen()) : vrij.geefall_tekst();
    case soortMultiple: return opties.geefall_tekst();
    case soortLabel: return labels.geefall_tekst();
    default: return QString();
    }
}

int tindeling::titelbreedte(const QFontMetrics& fm) const
{
    // Five capitals set a minimum width, which also holds when there are no titles.
    int w = fm.horizontalAdvance(QStringLiteral("WWWWW"));
    for (const QString& t : titels)
        w = std::max(w, fm.horizontalAdvance(t));
    return w;
}

int tindeling::titelbreedte(const ttekstmaat& maat, const QFont& font) const
{
    int w = maat.breedte(font, QStringLiteral("WWWWW"));
    for (const QString& t : titels)
        w = std::max(w, maat.breedte(font, t));
    return w;
}

void tindeling::titelsmetnaam()
{
    if (!eigenaar || (eigenaar->soort != soortInteger && eigenaar->soort != soortNumber))
        return;
    // Each call puts the name in front again, so call it once after klaarmaken has rebuilt the
    // titles.
    for (QString& t : titels)
        t = eigenaar->naam + ' ' + t;
}

QString tindeling::splitstekst() const
{
    if (!eigenaar)
        return QStringLiteral("Divided");
    return QStringLiteral("Divided with variable ") + eigenaar->naam;
}

void standaardklassenaantal(tindeling& indeling, std::int32_t geldig)
{
    // Works just while start is undefined, so it belongs before klaarmaken, which fills start. 30
    // valid values give 10 classes, 15 give 5, and 4 give the minimum of 2.
    if (indeling.vast.start == ongedefinieerd)
        indeling.vast.aantal = static_cast<std::int16_t>(geldig > 20 ? 10 : std::max(geldig / 3, 2));
}

} // namespace pm
