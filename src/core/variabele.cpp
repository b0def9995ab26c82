/*
 * Describes a data column and lays the columns out in a case record. Constructor, load and
 * createcopy all leave a tvariabele with a class definition whose eigenaar points back at it.
 * storefields writes the stream layout and load reads it, so the two must change together;
 * leesversie selects the old or current layout on reading. The list puts its record length and
 * count before the variables. After types or order change, berekenposities must run before
 * positions or record length are used.
 */
#include "core/variabele.h"

#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/streamfields.h"

#include <algorithm>
#include <cmath>

namespace pm {

namespace {
// Width given to the fixed-size name field of the old layout, the same for reading and writing.
constexpr int kNaamVeld = 31;
// The fixed fields of a variable record plus the smallest name, description and class definition.
constexpr qint64 kMinVariabeleBytes = 104 + 4 + 4 + 35;

QString metdecimalen(int d, long double x)
{
    return format(QStringLiteral("%.*f"), {d, x});
}

int lengte(const QString& t)
{
    return static_cast<int>(t.size());
}
} // namespace

tvariabele::tvariabele() : indeling_(std::make_unique<tindeling>())
{
    // The back pointer is raw, so it must be set again whenever indeling_ gets another object, as
    // createcopy, load and zetindeling do.
    indeling_->eigenaar = this;
}

tvariabele::~tvariabele() = default;

// Only the type and two labels are filled in; the name is still empty, and the position stays 0
// until a list lays it out.
std::unique_ptr<tvariabele> tvariabele::createjanee()
{
    auto v = std::make_unique<tvariabele>();
    v->soort = soortLabel;
    v->indeling().labels.voegtoe(1, QStringLiteral("Yes"));
    v->indeling().labels.voegtoe(2, QStringLiteral("No"));
    return v;
}

// A new field has to be added here and in neemover by hand, since the copy constructor is deleted.
// samenvattinggeldig and aantalgeldig keep their creation values, so kolombreedte ignores the
// copied minimum and maximum until a summary is made.
std::unique_ptr<tvariabele> tvariabele::createcopy(const tvariabele& bron)
{
    auto v = std::make_unique<tvariabele>();
    v->naam = bron.naam;
    v->soort = bron.soort;
    v->intminimum = bron.intminimum;
    v->intmaximum = bron.intmaximum;
    v->reeelminimum = bron.reeelminimum;
    v->reeelmaximum = bron.reeelmaximum;
    v->instellingA = bron.instellingA;
    v->instellingB = bron.instellingB;
    v->ndecimalen = bron.ndecimalen;
    v->instellingC = bron.instellingC;
    v->omschrijving = bron.omschrijving;
    v->instellingD = bron.instellingD;
    v->instellingE = bron.instellingE;
    v->waardebreedte = bron.waardebreedte;
    v->labelbreedte = bron.labelbreedte;
    v->instellingwoorden = bron.instellingwoorden;
    v->toonlabels = bron.toonlabels;
    v->positie = bron.positie;
    v->lijstindex = bron.lijstindex;
    // A bare address, not ownership: it can be followed only while bron still exists.
    v->origineel = &bron;
    v->bovengrensreeel = bron.bovengrensreeel;
    v->ondergrensreeel = bron.ondergrensreeel;
    v->bovengrensint = bron.bovengrensint;
    v->ondergrensint = bron.ondergrensint;
    v->tweedetekst = bron.tweedetekst;
    v->indeling_ = tindeling::createcopy(*bron.indeling_);
    // The copy's definition describes the copy, not the source it was made from.
    v->indeling_->eigenaar = v.get();
    return v;
}

// Assigns field by field because serienummer is const and stays with this object. The summary
// comes along whole, unlike in createcopy, and origineel becomes bron's own origineel, not bron
// itself.
void tvariabele::neemover(tvariabele& bron)
{
    if (&bron == this)
        return;
    naam = bron.naam;
    soort = bron.soort;
    intminimum = bron.intminimum;
    intmaximum = bron.intmaximum;
    reeelminimum = bron.reeelminimum;
    reeelmaximum = bron.reeelmaximum;
    instellingA = bron.instellingA;
    instellingB = bron.instellingB;
    ndecimalen = bron.ndecimalen;
    instellingC = bron.instellingC;
    omschrijving = bron.omschrijving;
    instellingD = bron.instellingD;
    instellingE = bron.instellingE;
    waardebreedte = bron.waardebreedte;
    labelbreedte = bron.labelbreedte;
    instellingwoorden = bron.instellingwoorden;
    toonlabels = bron.toonlabels;
    positie = bron.positie;
    lijstindex = bron.lijstindex;
    origineel = bron.origineel;
    bovengrensreeel = bron.bovengrensreeel;
    ondergrensreeel = bron.ondergrensreeel;
    bovengrensint = bron.bovengrensint;
    ondergrensint = bron.ondergrensint;
    ledenunie = bron.ledenunie;
    instellingintegers = bron.instellingintegers;
    samenvattinggeldig = bron.samenvattinggeldig;
    aantalgeldig = bron.aantalgeldig;
    plotmerk = bron.plotmerk;
    geheel = bron.geheel;
    tweedetekst = bron.tweedetekst;
    // Fills the existing definition object instead of swapping the pointer, so references handed
    // out by indeling() stay valid.
    indeling_->neemover(*bron.indeling_);
}

void tvariabele::zetindeling(std::unique_ptr<tindeling> nieuw)
{
    // Refused before the old definition is released, so a failed call leaves the variable as it
    // was.
    if (!nieuw)
        throw RangeError();
    indeling_ = std::move(nieuw);
    indeling_->eigenaar = this;
}

// Reads in exactly the order storefields writes; a skipped or swapped read would shift everything
// after it. Fields that are not in the stream, such as origineel and the summary valid flag, keep
// their creation values.
std::unique_ptr<tvariabele> tvariabele::load(BinaryStream& s)
{
    auto v = std::make_unique<tvariabele>();
    const bool oud = leesversie == -1;
    v->naam = oud ? leesvasttekst(s, kNaamVeld) : leeskortetekst(s);
    v->soort = s.readI16();
    v->intminimum = s.readI32();
    v->intmaximum = s.readI32();
    v->reeelminimum = s.readExtended();
    v->reeelmaximum = s.readExtended();
    const QByteArray a = s.readBytes(8);
    std::copy(a.begin(), a.end(), v->instellingA.begin());
    v->instellingB = s.readDouble();
    s.readI16(); // the list index of the writer means nothing here
    v->waardebreedte = s.readI16();
    v->labelbreedte = s.readI16();
    v->ndecimalen = s.readI16();
    v->instellingC = s.readU8();
    v->ondergrensreeel = s.readExtended();
    v->bovengrensreeel = s.readExtended();
    v->ondergrensint = s.readI32();
    v->bovengrensint = s.readI32();
    for (std::int32_t& i : v->instellingintegers)
        i = s.readI32();
    v->omschrijving = oud ? leespchar(s).value_or(QString()) : leeskortetekst(s);
    v->instellingD = s.readU8();
    v->plotmerk = s.readU8();
    v->toonlabels = s.readU8();
    v->positie = s.readI16();
    // Not in the stream: a loaded variable gets 0 here, where a new one starts with 1.
    v->instellingE = 0;
    v->indeling_ = tindeling::load(s);
    v->indeling_->eigenaar = v.get();
    return v;
}

// One field list serves both layouts, which part ways only at the name, the description and the
// class definition.
void tvariabele::storefields(BinaryStream& s, bool oud)
{
    // Clearing the flag is why storing cannot be const. Afterwards kolombreedte leaves the minimum
    // and maximum out until the summary is refreshed.
    samenvattinggeldig = 0;
    if (oud)
        schrijfvasttekst(s, naam, kNaamVeld);
    else
        schrijfkortetekst(s, naam);
    s.writeI16(soort);
    s.writeI32(intminimum);
    s.writeI32(intmaximum);
    s.writeExtended(reeelminimum);
    s.writeExtended(reeelmaximum);
    s.writeBytes(reinterpret_cast<const char*>(instellingA.data()), 8);
    s.writeDouble(instellingB);
    s.writeI16(lijstindex);
    s.writeI16(waardebreedte);
    s.writeI16(labelbreedte);
    s.writeI16(ndecimalen);
    s.writeU8(instellingC);
    s.writeExtended(ondergrensreeel);
    s.writeExtended(bovengrensreeel);
    s.writeI32(ondergrensint);
    s.writeI32(bovengrensint);
    for (std::int32_t i : instellingintegers)
        s.writeI32(i);
    // The old layout takes at most 255 characters: of a description of 300 the last 45 stay out of
    // the stream, while omschrijving itself remains whole.
    if (oud)
        schrijfpchar(s, omschrijving.left(255));
    else
        schrijfkortetekst(s, omschrijving);
    s.writeU8(instellingD);
    s.writeU8(plotmerk);
    s.writeU8(toonlabels);
    // Keeps the low 16 bits only: position 40000 goes out as -25536. A position read back is
    // therefore provisional until berekenposities has run.
    s.writeI16(static_cast<std::int16_t>(positie));
    if (oud)
        indeling_->storeold(s);
    else
        indeling_->store(s);
}

void tvariabele::store(BinaryStream& s)
{
    storefields(s, false);
}
void tvariabele::storeold(BinaryStream& s)
{
    storefields(s, true);
}

// Integer and Label values are whole, whatever ndecimalen holds.
int tvariabele::decimalen() const
{
    return (soort == soortInteger || soort == soortLabel) ? 0 : ndecimalen;
}

// Finds how many decimals suffice for both class bounds. Each bound is written with d decimals and
// read back, which drops the noise of binary fractions, and decimalenvan counts what remains; the
// larger count wins, with d as ceiling. With d = 2, start 1.5 and width 0.25 the bounds 1.5 and
// 1.75 need 1 and 2 decimals, so the result is 2; start 10 and width 5 give 0.
int tvariabele::klassedecimalen(long double start, long double breedte) const
{
    const int d = decimalen();
    if (d <= 0)
        return 0;
    auto teruggelezen = [d](long double x) {
        long double y = x;
        QString melding;
        leesreeel(format(QStringLiteral("%1.*f"), {d, x}), y, melding);
        return y;
    };
    const long double a = teruggelezen(start);
    const long double b = teruggelezen(start + breedte);
    return std::min(d, std::max(decimalenvan(a), decimalenvan(b)));
}

// An unset Integer or Label minimum comes back as -2147483647, not as a 1e100 marker, so callers
// have to know both. Types without a numeric range give plus 1e100 here, not its negative.
long double tvariabele::minimum() const
{
    if (soort == soortInteger || soort == soortLabel)
        return intminimum;
    return soort == soortNumber ? reeelminimum : ongedefinieerd;
}

long double tvariabele::maximum() const
{
    if (soort == soortInteger || soort == soortLabel)
        return intmaximum;
    return soort == soortNumber ? reeelmaximum : ongedefinieerd;
}

// Compares with the creation value, so an unset minimum becomes empty text instead of a huge
// number.
QString tvariabele::minimumtekst() const
{
    if (soort == soortInteger || soort == soortLabel)
        return intminimum == minongedefinieerdint ? QString() : QString::number(intminimum);
    return reeelminimum == -ongedefinieerd ? QString() : metdecimalen(decimalen(), reeelminimum);
}

QString tvariabele::maximumtekst() const
{
    if (soort == soortInteger || soort == soortLabel)
        return intmaximum == ongedefinieerdint ? QString() : QString::number(intmaximum);
    return reeelmaximum == ongedefinieerd ? QString() : metdecimalen(decimalen(), reeelmaximum);
}

// A width set for the current display mode is returned as it is, without the margin of 2 or a look
// at the name. Otherwise the wider of the type's estimate and the name counts, plus 2. A Number
// named Age with 2 decimals, a valid summary from 3.5 to 120.25 and no class start or width gives
// max(4, 4, 6, 3) + 2 = 8.
int tvariabele::kolombreedte() const
{
    if (toonlabels == 1 && labelbreedte != 0)
        return labelbreedte;
    if (toonlabels == 0 && waardebreedte != 0)
        return waardebreedte;
    int w = 5;
    switch (soort) {
    case soortNumber: {
        const int d = ndecimalen;
        // Room for the decimals, the separator and one digit before it.
        w = d + 2;
        if (samenvattinggeldig && aantalgeldig >= 2)
            w = std::max({w, lengte(metdecimalen(d, reeelminimum)), lengte(metdecimalen(d, reeelmaximum))});
        const tfixedIndeling& vast = indeling_->vast;
        // Both parts must be set: a 1e100 marker in either would make the measured text
        // meaningless as a width.
        if (vast.start != ongedefinieerd && vast.breedte != ongedefinieerd)
            w = std::max({w, lengte(metdecimalen(d, vast.start)), lengte(metdecimalen(d, vast.start + vast.breedte))});
        break;
    }
    case soortMultiple: w = 5; break;
    case soortText:
    case soortMemo: w = 10; break;
    case soortInteger:
        if (toonlabels == 1)
            w = indeling_->labels.maxlengte();
        break;
    default: break;
    }
    return std::max(w, lengte(naam)) + 2;
}

QString tvariabele::naammetomschrijving() const
{
    if (omschrijving.isEmpty())
        return naam;
    return naam + QStringLiteral(" (") + omschrijving + ')';
}

// An Integer variable needs two labels before it counts as labelled; a Label variable counts even
// with none.
bool tvariabele::heeftlabels() const
{
    return soort == soortLabel || (soort == soortInteger && indeling_->labels.Count() >= 2);
}

// Without labels this gives -2147483646 and minlabelwaarde gives 2147483647, so an empty list
// shows as a maximum below the minimum.
std::int32_t tvariabele::maxlabelwaarde() const
{
    std::int32_t m = -2147483646;
    for (const tlabelrec& l : indeling_->labels)
        m = std::max(m, l.waarde);
    return m;
}

std::int32_t tvariabele::minlabelwaarde() const
{
    std::int32_t m = ongedefinieerdint;
    for (const tlabelrec& l : indeling_->labels)
        m = std::min(m, l.waarde);
    return m;
}

// Counts on the text of x, since a binary value has no decimal count of its own. Trailing zeros
// are dropped, and an exponent moves the separator: 1.25E-3 has 2 decimals in its mantissa and
// gives 2 + 3 = 5, 5E-7 has no separator and gives 7, and 1.25E3 would give -1 and is held at 0.
int decimalenvan(long double x)
{
    QString t = floattostr(x);
    int exponent = 0;
    const qsizetype e = t.indexOf(QChar('E'), 0, Qt::CaseInsensitive);
    if (e >= 0) {
        // Exponent form: the mantissa's decimals shifted by the exponent, never below 0.
        exponent = t.mid(e + 1).toInt();
        t = t.left(e);
    }
    qsizetype sep = t.indexOf(QChar('.'));
    if (sep < 0)
        sep = t.indexOf(QChar(','));
    if (sep < 0) {
        if (e < 0 && std::floor(x) == x)
            return 0;
        return std::max(0, -exponent);
    }
    qsizetype last = t.size() - 1;
    while (last > sep && t[last] == QChar('0'))
        --last;
    return std::max(0, static_cast<int>(last - sep) - exponent);
}

// Both must be unset; a name alone or a type alone makes the entry count as filled.
bool tvarlist::isleeg(int index) const
{
    const tvariabele& v = (*this)[index];
    return v.naam.isEmpty() && v.soort == 0;
}

// The copied positions belong to the copied record length, so no new layout is needed. Each copy's
// origineel points at a variable of bron.
std::unique_ptr<tvarlist> tvarlist::createcopy(const tvarlist& bron)
{
    auto lijst = std::make_unique<tvarlist>();
    lijst->reserve(bron.Count());
    for (const tvariabele& v : bron)
        lijst->Add(tvariabele::createcopy(v));
    lijst->recordlengte = bron.recordlengte;
    return lijst;
}

std::unique_ptr<tvarlist> tvarlist::load(BinaryStream& s)
{
    auto lijst = std::make_unique<tvarlist>();
    lijst->recordlengte = s.readI16();
    // A negative count is read as an empty list.
    const std::int32_t n = std::max<std::int32_t>(0, s.readI32());
    // Checked before reserve, so a damaged count cannot claim room for variables the stream has no
    // bytes for: with 1470 bytes left, at most 10 variables of the minimum 147 bytes pass.
    if (n > 32767 || n > s.bytesLeft() / kMinVariabeleBytes)
        throw StreamError("Stream read error");
    lijst->reserve(n);
    for (std::int32_t i = 0; i < n; ++i)
        lijst->Add(tvariabele::load(s));
    return lijst;
}

void tvarlist::store(BinaryStream& s)
{
    // The record length and the positions go out as they stand at the call; berekenposities lays
    // them out afresh after the loop.
    s.writeI16(static_cast<std::int16_t>(recordlengte));
    s.writeI32(Count());
    for (tvariabele& v : *this) {
        v.store(s);
        s.placeLostText([&] { return QStringLiteral("variable ") + v.naam; });
    }
    berekenposities();
}

void tvarlist::storeold(BinaryStream& s)
{
    s.writeI16(static_cast<std::int16_t>(recordlengte));
    s.writeI32(Count());
    for (tvariabele& v : *this) {
        v.storeold(s);
        s.placeLostText([&] { return QStringLiteral("variable ") + v.naam; });
    }
    berekenposities();
}

// The 1 extra byte of recordlengte is the spare last byte of every case record (core/persoon.h).
void tvarlist::berekenposities()
{
    // Offsets start at 1. A Number, a Label and a Text variable land at 1, 11 and 15, and
    // recordlengte becomes 19: 10 + 4 + 4 bytes plus the spare one. A variable without a type
    // takes 0 bytes, so the next one gets the same position.
    std::int32_t p = 1;
    for (tvariabele& v : *this) {
        v.positie = p;
        p += waardegrootte[static_cast<std::size_t>(soortindex(v.soort))];
    }
    recordlengte = p;
}

// The reserved name is tested first, so a variable that is itself called Record number is never
// found by it.
int tvarlist::zoeknaam(const QString& naam) const
{
    if (naam.compare(QStringLiteral("Record number"), Qt::CaseInsensitive) == 0)
        return zoekrecordnummer;
    for (int i = Count() - 1; i >= 0; --i)
        if ((*this)[i].naam.compare(naam, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString tvarlist::vrijenaam() const
{
    // vrijenamen ends each name with a space, which has to go when the name stands alone.
    return vrijenamen(1).trimmed();
}

// Gives k free names, each followed by a space, and one name when k is below 1. With V1 and v3 in
// the list, k = 2 gives V2 and V4, as case is ignored.
QString tvarlist::vrijenamen(int k) const
{
    QString t;
    int gevonden = 0;
    for (int n = 1; gevonden < std::max(1, k); ++n) {
        const QString kandidaat = QStringLiteral("V") + QString::number(n);
        bool bezet = false;
        for (const tvariabele& v : *this)
            if (v.naam.compare(kandidaat, Qt::CaseInsensitive) == 0) {
                bezet = true;
                break;
            }
        if (!bezet) {
            t += kandidaat + ' ';
            ++gevonden;
        }
    }
    return t;
}

// zoeknaam also answers for the reserved name, so Record number never counts as free and gets a
// suffix. With Age and age_1 in the list, Age becomes Age_2.
void tvarlist::uniekenaam(const QString& naam, QString& resultaat) const
{
    if (zoeknaam(naam) == -1) {
        resultaat = naam;
        return;
    }
    for (int n = 1; n <= 1000; ++n) {
        const QString kandidaat = naam + '_' + QString::number(n);
        if (zoeknaam(kandidaat) == -1) {
            resultaat = kandidaat;
            return;
        }
    }
}

} // namespace pm
