/*
 * Rebuilds, changes and sorts the cases of a data set held in memory, and checks variable
 * definitions and date texts. Adding, removing or altering a variable builds a new variable list
 * whose entries point back through origineel, then herstructureer copies or converts the values
 * into fresh records laid out for that list. Afterwards neemvariabelenover puts the new
 * definitions into the old variable objects and cancels divisions on removed ones. Sorting first
 * tries one pass over keys read once per case and falls back on a quicksort that compares records.
 * Both need the former positions numbered first, because these break ties. Cached summaries and
 * statistics are shared state that value changes mark as invalid.
 */
#include "core/setup.h"

#include "core/errors.h"
#include "core/bitsortering.h"
#include "core/format.h"
#include "core/language.h"
#include "core/numbers.h"
#include "core/streamfields.h"
#include "platform/codepage.h"
#include "platform/extended80.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace pm {

std::unique_ptr<tsetup> huidigesetup;
std::unique_ptr<tsetup> tweedesetup;
std::unique_ptr<tsetup> manyPlotsSetup;

namespace {
bool istekst(std::int32_t soort)
{
    return soort == soortText || soort == soortMemo;
}
// Both types hold a 4-byte integer in the record, so values pass between them as bytes and both
// sort as numbers; labels affect only how a value is shown.
bool isgeheel(std::int32_t soort)
{
    return soort == soortInteger || soort == soortLabel;
}

// The case's value of o converted to v's type, stored with zetwaarde; see herstructureer.
void zetomgezet(tsetup& set, tvariabele& v, tpersoon& n, const tvariabele& o, const tpersoon& c)
{
    // The value travels as text: it is first written out by the old type, then read back by the
    // new one. A target of soortMultiple matches none of the branches below, so it receives the
    // set of a fresh tgegrecord.
    QString t;
    if (isgeheel(o.soort) && !istekst(v.soort)) {
        // A number is read as the number, never as the label the window shows for it.
        const std::int32_t i = c.geheel(o);
        if (i != ontbrekendint)
            t = QString::number(i);
    } else {
        bool numeriek = false;
        bool vast = false;
        set.geeftekst(&o, c, t, numeriek, vast);
        // In a numeric value the star marks a missing one, so it must not end up as literal text
        // in a text variable. A real text that starts with a star has numeriek false and is kept.
        if (t.startsWith(QChar('*')) && numeriek)
            t.clear();
    }
    tgegrecord w;
    QString melding;
    long double x = 0;
    if (isgeheel(v.soort)) {
        w.intwaarde = ontbrekendint;
        // The range is tested before the cast, because converting a value that int32 cannot hold
        // is undefined. Unreadable or out-of-range text leaves the missing value. In the default
        // rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
        if (!t.isEmpty() && !t.startsWith(QChar('*')) && leesreeel(t, x, melding) && x < 2147483647.0L &&
            x >= -2147483647.0L)
            w.intwaarde = static_cast<std::int32_t>(std::nearbyint(x));
    } else if (v.soort == soortNumber) {
        w.reeelwaarde = ontbrekendreeel;
        if (!t.isEmpty() && !t.startsWith(QChar('*')) && leesreeel(t, x, melding))
            w.reeelwaarde = x;
    } else if (istekst(v.soort)) {
        w.tekst = casetekst(t);
    }
    set.zetwaarde(v, n, w);
}
} // namespace

tsetup::tsetup()
    : variabelen_(std::make_unique<tvarlist>()), personen_(std::make_unique<tppnlist>()),
      waarde_(std::make_unique<tgegrecord>())
{
    maakleegpersoon();
}

// Members are destroyed in reverse order of declaration, so the cases go before the variable list
// they are laid out by.
tsetup::~tsetup() = default;

// The template fits only the variable list it was made from, so it has to be replaced whenever the
// layout changes; herstructureer does that with a template of its own.
void tsetup::maakleegpersoon()
{
    personen_->leegpersoon = maakleegrecord(*variabelen_);
}

tpersoon& tsetup::nieuwpersoon()
{
    tpersoon& p = personen_->Add(personen_->nieuwitem());
    p.geselecteerd = 1;
    return p;
}

void tsetup::verwijderpersoon(int index)
{
    // The selection mark has to be read before Delete frees the case. The counter is not taken
    // below zero.
    if (!personen_->operator[](index).geselecteerd && nietgeselecteerd > 0)
        --nietgeselecteerd;
    personen_->Delete(index);
    // The removed case may have counted in the summary of every variable, so all are marked
    // invalid, along with the statistics of both splits. gewijzigd is left as it is.
    for (tvariabele& v : *variabelen_)
        v.samenvattinggeldig = 0;
    statistiekgeldig1 = 0;
    statistiekgeldig2 = 0;
}

// With a case, only the field of w that belongs to the variable's type is written and the others
// keep what the caller had in them. Without a case all four are set, so the type need not be
// looked at.
void tsetup::geefwaarde(const tvariabele& v, const tpersoon* p, tgegrecord& w) const
{
    if (!p) {
        w.intwaarde = ongedefinieerdint;
        w.reeelwaarde = ongedefinieerd;
        w.set = legeset;
        w.tekst.clear();
        return;
    }
    switch (v.soort) {
    case soortNumber: w.reeelwaarde = p->reeel(v); break;
    case soortMultiple: w.set = p->set(v); break;
    case soortInteger:
    case soortLabel: w.intwaarde = p->geheel(v); break;
    case soortText:
    case soortMemo: w.tekst = p->tekst(v); break;
    default: break;
    }
}

// The type of v decides which field of w is read, so the caller must fill that one. Besides
// storing the value this marks the data set as changed and drops the cached results that depend on
// it.
void tsetup::zetwaarde(tvariabele& v, tpersoon& p, const tgegrecord& w)
{
    gewijzigd = 1;
    v.samenvattinggeldig = 0;
    statistiekgeldig1 = 0;
    statistiekgeldig2 = 0;
    switch (v.soort) {
    case soortNumber: p.zetreeel(v, w.reeelwaarde); break;
    case soortMultiple: p.zetset(v, w.set); break;
    case soortInteger:
    case soortLabel: p.zetgeheel(v, w.intwaarde); break;
    case soortText:
    case soortMemo: p.zettekst(v, w.tekst); break;
    default: break;
    }
}

// Without a variable numeriek and vast are not written, so callers give them a value beforehand.
void tsetup::geeftekst(const tvariabele* v, const tpersoon& p, QString& tekst, bool& numeriek, bool& vast) const
{
    if (!v) {
        tekst.clear();
        return;
    }
    switch (v->soort) {
    case soortNumber: {
        numeriek = true;
        vast = true;
        const long double x = p.reeel(*v);
        tekst = x == ontbrekendreeel ? QStringLiteral("**") : format(QStringLiteral("%.*f"), {v->decimalen(), x});
        break;
    }
    case soortInteger:
    case soortLabel: {
        numeriek = true;
        vast = true;
        const std::int32_t i = p.geheel(*v);
        if (i == ontbrekendint) {
            tekst = QStringLiteral("*");
        } else if (v->toonlabels == 1 && v->heeftlabels()) {
            // A label is shown as words, so numeriek is turned off again; zetomgezet relies on
            // this to tell a missing marker from a label that starts with a star.
            tekst = v->indeling().labels.geeflabel(i);
            numeriek = false;
        } else {
            tekst = QString::number(i);
        }
        break;
    }
    case soortMultiple:
        numeriek = false;
        vast = true;
        tekst = setnaartekst(p.set(*v));
        break;
    case soortText:
    case soortMemo:
        numeriek = false;
        vast = false;
        tekst = p.tekst(*v);
        break;
    default: break;
    }
}

void tsetup::herstructureer(std::unique_ptr<tvarlist> nieuw)
{
    // The positions must be known before the template is made, since every new record is a copy of
    // that template.
    nieuw->berekenposities();
    std::unique_ptr<tpersoon> sjabloon = maakleegrecord(*nieuw);
    for (int i = 0; i < personen_->Count(); ++i) {
        const tpersoon& c = (*personen_)[i];
        // Starting from the template gives a variable without an origineel its empty value, and
        // gives a value that fails to convert something valid to fall back on.
        auto n = tpersoon::createrecordcopy(*sjabloon);
        n->geselecteerd = c.geselecteerd;
        n->klasse1 = c.klasse1;
        n->klasse2 = c.klasse2;
        n->groep = c.groep;
        for (tvariabele& v : *nieuw) {
            const tvariabele* o = v.origineel;
            if (!o)
                continue;
            try {
                if (v.soort == o->soort) {
                    // Texts are read and set through their own calls, while the other types are
                    // copied as raw bytes when the type stays the same.
                    if (istekst(v.soort))
                        n->zettekst(v, c.tekst(*o));
                    else
                        n->kopieerbytes(v, c, *o);
                } else if (isgeheel(v.soort) && isgeheel(o->soort)) {
                    // An integer code survives the change between Integer and Label unaltered: 3
                    // stays 3, whether or not a label exists for it.
                    n->kopieerbytes(v, c, *o);
                } else {
                    zetomgezet(*this, v, *n, *o, c);
                }
            } catch (const std::exception&) {
                // This value stays as in the template; the others still convert.
            }
        }
        // The new record takes the same place, so the order and count of the cases hold. The
        // reference c is dead after Delete, so everything needed from the old case must be copied
        // before this.
        personen_->Delete(i);
        personen_->Insert(i, std::move(n));
    }
    // This has to wait until the last case is converted, because origineel points into the old
    // list and the old records are read through it.
    neemvariabelenover(std::move(nieuw));
    personen_->leegpersoon = std::move(sjabloon);
}

void tsetup::neemvariabelenover(std::unique_ptr<tvarlist> nieuw)
{
    // Each new definition moves into the object of the variable it stands for, so that object
    // (and every pointer or reference to it) lives on; the objects of variables left out go.
    std::vector<std::unique_ptr<tvariabele>> oud;
    // Emptying the old list into oud keeps the old objects alive while they are matched; what
    // remains there at the end are the removed variables.
    while (variabelen_->Count() > 0)
        oud.push_back(variabelen_->Extract(variabelen_->Count() - 1));
    for (int k = 0; k < nieuw->Count(); ++k) {
        tvariabele& v = (*nieuw)[k];
        // An object already reused leaves an empty pointer behind, so a second definition that
        // names the same origineel finds no match and keeps its own object.
        auto blijft = std::find_if(oud.begin(), oud.end(), [&](const auto& o) { return o && o.get() == v.origineel; });
        if (blijft == oud.end())
            continue;
        std::unique_ptr<tvariabele> object = std::move(*blijft);
        // The order matters: the definition is taken over while v still exists, then Extract lets
        // go of the new object and the old one goes in at the same index k.
        object->neemover(v);
        nieuw->Extract(k);
        nieuw->Insert(k, std::move(object));
    }
    variabelen_ = std::move(nieuw);
    // The links have served their purpose, and those to removed variables would dangle once oud is
    // freed.
    for (tvariabele& v : *variabelen_)
        v.origineel = nullptr;
    vergeetvariabelen(oud);
}

void tsetup::vergeetvariabelen(const std::vector<std::unique_ptr<tvariabele>>& weg)
{
    // A division belongs to a removed variable when its owner is one of the objects left in weg.
    // The comparison is by address, so names play no part.
    auto isweg = [&](const std::unique_ptr<tindeling>& d) {
        return d && std::any_of(weg.begin(), weg.end(), [&](const auto& w) { return w.get() == d->eigenaar; });
    };
    const bool eerste = isweg(indeling1);
    const bool tweede = isweg(indeling2);
    if (!eerste && !tweede)
        return;
    // A division on a variable that is gone is cancelled; a second left alone becomes the first.
    if (tweede)
        indeling2.reset();
    if (eerste) {
        indeling1 = std::move(indeling2);
        gesplitst = indeling1 ? 1 : 0;
    }
    vernieuwsplitsing();
}

void tsetup::vervangvariabelen(std::unique_ptr<tvarlist> nieuw)
{
    nieuw->berekenposities();
    // Records can stay as they are only if both lists put the values in the same places; otherwise
    // each case is rebuilt.
    if (!zelfdeindeling(*variabelen_, *nieuw)) {
        herstructureer(std::move(nieuw));
        return;
    }
    // The cases must refer to the new list before neemvariabelenover lets the old one go.
    personen_->verwijsnaar(*nieuw);
    neemvariabelenover(std::move(nieuw));
}

// Selected cases come before unselected ones whatever their values. Equal values are ordered by
// vorigepositie, which makes the sort stable but requires the caller to number the cases first.
bool tsetup::vergelijk(const tvariabele& v, const tpersoon& a, const tpersoon& b) const
{
    if (a.geselecteerd != b.geselecteerd)
        return a.geselecteerd > b.geselecteerd;
    switch (v.soort) {
    case soortNumber: {
        const long double x = a.reeel(v);
        const long double y = b.reeel(v);
        return x < y || (x == y && a.vorigepositie < b.vorigepositie);
    }
    case soortInteger:
    case soortLabel: {
        const std::int32_t x = a.geheel(v);
        const std::int32_t y = b.geheel(v);
        return x < y || (x == y && a.vorigepositie < b.vorigepositie);
    }
    case soortText:
    case soortMemo: {
        const QString x = a.tekst(v);
        const QString y = b.tekst(v);
        // An empty text comes before any other text. Other texts are compared by their code page
        // 1252 bytes, so capitals precede small letters.
        if (x.isEmpty() || y.isEmpty())
            return x.isEmpty() && !y.isEmpty();
        const QByteArray bx = encode1252(x);
        const QByteArray by = encode1252(y);
        const int c = std::strcmp(bx.constData(), by.constData());
        return c < 0 || (c == 0 && a.vorigepositie < b.vorigepositie);
    }
    default: return false;
    }
}

// Expects vorigepositie to be numbered. Each recursive call gets at most half of the range, so a
// million cases nest about 20 calls deep.
void tsetup::quicksort(const tvariabele& v, int lo, int hi)
{
    tppnlist& l = *personen_;
    // The larger part loops instead of recursing, so sorted runs cannot exhaust the stack.
    while (lo < hi) {
        int i = lo;
        int j = hi;
        const tpersoon* pivot = &l[(lo + hi) / 2];
        do {
            // No bounds test is needed: at first the scans stop at the pivot, which never precedes
            // itself, and later at cases already exchanged. This holds even for NaN, where every
            // comparison is false.
            while (vergelijk(v, l[i], *pivot))
                ++i;
            while (vergelijk(v, *pivot, l[j]))
                --j;
            if (i <= j) {
                l.Exchange(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        // Exchange swaps the owners only, so pivot still names the case it was taken from.
        if (j - lo < hi - i) {
            if (lo < j)
                quicksort(v, lo, j);
            lo = i;
        } else {
            if (i < hi)
                quicksort(v, i, hi);
            hi = j;
        }
    }
}

// Reverses places a to b inclusive. With a=2 and b=5 it swaps 2 with 5 and 3 with 4; a middle case
// stays put, and b below a does nothing.
void tsetup::keerom(int a, int b)
{
    for (int i = a; i < a + b - i; ++i)
        personen_->Exchange(i, a + b - i);
}

namespace {

// The two blocks a descending sort reverses in the ascending order: the selected cases up to the
// last that has a value, and the unselected ones from the first up to the last that has a value
// (all of them where none has). A block whose end lies before its start is empty.
struct taflopendblokken {
    int begin1 = 0, eind1 = -1, begin2 = 0, eind2 = -1;
};

// geval(i) tells of the case at place i whether it is selected and whether its value is missing.
template <class F> taflopendblokken aflopendblokken(int n, F geval)
{
    // Here b is the last selected case with a value, c the first unselected case and d the last
    // unselected one with a value. With six cases, 0 to 3 selected and only 3 missing its value,
    // b=2, c=4 and d=5: places 0-2 and 4-5 are reversed and the missing case stays at 3.
    const int laatste = n - 1;
    int b = -1;
    int c = -1;
    int d = -1;
    for (int i = 0; i <= laatste; ++i) {
        const auto [geselecteerd, ontbreekt] = geval(i);
        if (geselecteerd) {
            if (!ontbreekt)
                b = i;
        } else {
            if (c < 0)
                c = i;
            if (!ontbreekt)
                d = i;
        }
    }
    // Where no selected case has a value, the whole selected group is reversed. If there are no
    // selected cases, c is 0 and the block ends at -1, which makes it empty.
    if (b < 0)
        b = c >= 0 ? c - 1 : laatste;
    if (d < 0)
        d = laatste;
    taflopendblokken r;
    r.eind1 = b;
    if (c >= 0) {
        r.begin2 = c;
        r.eind2 = d;
    }
    return r;
}

} // namespace

// Expects the cases in ascending order already. For text types each value counts as missing, so
// the selected and the unselected group are each reversed whole and empty texts end up last in
// their group.
void tsetup::sorteeraflopend(const tvariabele& v)
{
    const tppnlist& l = *personen_;
    auto ontbreekt = [&](const tpersoon& p) {
        if (v.soort == soortNumber)
            return p.reeel(v) == ontbrekendreeel;
        if (isgeheel(v.soort))
            return p.geheel(v) == ontbrekendint;
        return true; // other types have no value that counts here
    };
    const taflopendblokken r = aflopendblokken(l.Count(), [&](int i) {
        const tpersoon& p = l[i];
        return std::pair<bool, bool>(p.geselecteerd != 0, ontbreekt(p));
    });
    keerom(r.begin1, r.eind1);
    if (r.eind2 >= r.begin2)
        keerom(r.begin2, r.eind2);
}

// The order of vergelijk, which is total for numbers: each case's value is read once instead of
// at every comparison, where a large data set spends its time fetching scattered records.
namespace {

// A long double holds both a Number and any 32-bit integer exactly, so one key type serves all
// three numeric types.
struct tsorteersleutel {
    std::uint8_t geselecteerd;
    long double waarde;
    std::int32_t positie;
};

// The keys, which stand in the order of positie, sorted on the values' bits and then, stably,
// the selected cases first: the order of the comparison below, when every value is a double and
// the selection marks are 0 and 1. False with the keys untouched otherwise.
bool sorteeropbits(std::vector<tsorteersleutel>& sleutels)
{
    struct tbits {
        std::uint64_t sleutel;
        std::int32_t positie;
        std::uint8_t geselecteerd;
    };
    if (sleutels.size() < bitsorteringvanaf)
        return false;
    std::vector<tbits> bits(sleutels.size());
    for (std::size_t i = 0; i < sleutels.size(); ++i) {
        const tsorteersleutel& k = sleutels[i];
        // Ties are settled only by the sort being stable, so the keys must come in with rising
        // positions. Each reason to refuse is found while just the local copy has been filled,
        // which keeps the caller's keys intact.
        if (!bitsleutelvan(k.waarde, bits[i].sleutel) || k.geselecteerd > 1 ||
            (i > 0 && k.positie <= sleutels[i - 1].positie))
            return false;
        bits[i].positie = k.positie;
        bits[i].geselecteerd = k.geselecteerd;
    }
    bitsorteer(bits, [](const tbits& b) { return b.sleutel; });
    // The selection is applied last; being stable, the partition keeps the value order within both
    // groups.
    std::stable_partition(bits.begin(), bits.end(), [](const tbits& b) { return b.geselecteerd != 0; });
    // Only the positions are read after the sort.
    for (std::size_t i = 0; i < sleutels.size(); ++i)
        sleutels[i].positie = bits[i].positie;
    return true;
}

} // namespace

bool tsetup::sorteeropsleutel(const tvariabele& v, std::uint8_t oplopend)
{
    using sleutel = tsorteersleutel;
    tppnlist& l = *personen_;
    const int n = l.Count();
    const bool reeel = v.soort == soortNumber;
    const int grootte = reeel ? 10 : 4;
    // The values come from the variable's column where it has a valid one. Otherwise they are read
    // from the records, and the column is made in the same pass, for the new order to keep.
    std::shared_ptr<const tkolom> kolom = l.bestaandekolom(v);
    std::shared_ptr<tkolom> nieuw = kolom ? nullptr : nieuwekolom(v, n);
    std::vector<sleutel> sleutels;
    sleutels.reserve(static_cast<std::size_t>(n));
    // Per case before the sort, for the descending order: 1 selected, 2 missing.
    std::vector<std::uint8_t> kenmerk(oplopend ? 0 : static_cast<std::size_t>(n));
    bool nan = false;
    bool tekort = false; // a record lacks the slot: the error of reading it, once all are numbered
    std::size_t i = 0;
    for (tpersoon& p : l) {
        // Numbering goes on after a NaN or a short record has been met, because the fallback sort
        // needs the former position of every case.
        p.vorigepositie = static_cast<std::int32_t>(i);
        if (nan || tekort) {
            ++i;
            continue;
        }
        long double x;
        if (kolom) {
            x = reeel ? kolom->getal(i) : kolom->gehelen[i];
        } else {
            const trecordbytes r = p.record();
            // Positions count from 1. A Number at position 1 takes bytes 0 to 9, so the record
            // must have at least 10 bytes.
            if (v.positie < 1 || v.positie - 1 + grootte > static_cast<int>(r.size())) {
                tekort = true;
                ++i;
                continue;
            }
            const std::uint8_t* b = r.data() + (v.positie - 1);
            if (reeel) {
                x = decodeExtendedAt(b);
            } else {
                std::int32_t g;
                // The value may lie at any byte offset, so it is copied out instead of being read
                // through an integer pointer.
                std::memcpy(&g, b, 4);
                x = g;
            }
            // A value that the column cannot take only costs the column; the sort itself continues
            // from the records.
            if (nieuw && !vulkolom(*nieuw, i, b))
                nieuw.reset();
        }
        nan = std::isnan(x);
        sleutels.push_back({p.geselecteerd, x, static_cast<std::int32_t>(i)});
        if (!oplopend)
            kenmerk[i] = static_cast<std::uint8_t>((p.geselecteerd ? 1 : 0) |
                                                   (x == (reeel ? ontbrekendreeel : ontbrekendint) ? 2 : 0));
        ++i;
    }
    if (tekort)
        throw RangeError();
    if (nan) // no order to sort by; the comparison sort copes with it
        return false;
    if (!sorteeropbits(sleutels)) {
        std::sort(sleutels.begin(), sleutels.end(), [](const sleutel& a, const sleutel& b) {
            if (a.geselecteerd != b.geselecteerd)
                return a.geselecteerd > b.geselecteerd;
            return a.waarde < b.waarde || (a.waarde == b.waarde && a.positie < b.positie);
        });
    }
    // orde[j] is the former place of the case that comes at place j. Values 30, 10, 20 sorted
    // ascending give 1, 2, 0.
    std::vector<std::int32_t> orde(static_cast<std::size_t>(n));
    for (std::size_t j = 0; j < orde.size(); ++j)
        orde[j] = sleutels[j].positie;
    if (!oplopend && n > 1) {
        const taflopendblokken r = aflopendblokken(n, [&](int j) {
            const std::uint8_t s = kenmerk[static_cast<std::size_t>(orde[static_cast<std::size_t>(j)])];
            return std::pair<bool, bool>((s & 1) != 0, (s & 2) != 0);
        });
        // The blocks include their last place while std::reverse stops before its end, hence the
        // extra 1.
        if (r.eind1 > r.begin1)
            std::reverse(orde.begin() + r.begin1, orde.begin() + r.eind1 + 1);
        if (r.eind2 > r.begin2)
            std::reverse(orde.begin() + r.begin2, orde.begin() + r.eind2 + 1);
    }
    // The cases move only here, in a single step, so each earlier exit leaves their order as it
    // was.
    l.herschik(orde, kolom ? kolom : nieuw);
    return true;
}

void tsetup::sorteer(const tvariabele& v, std::uint8_t oplopend)
{
    tppnlist& l = *personen_;
    if (l.Count() == 0)
        return;
    // A false result means a NaN was found; the comparison sort below then takes over. Text types
    // go there directly.
    if ((v.soort == soortNumber || isgeheel(v.soort)) && sorteeropsleutel(v, oplopend))
        return;
    for (int i = 0; i < l.Count(); ++i)
        l[i].vorigepositie = i;
    quicksort(v, 0, l.Count() - 1);
    if (oplopend == 0 && l.Count() > 1)
        sorteeraflopend(v);
}

void tsetup::verwijdervariabele(const tvariabele& weg)
{
    auto nieuw = std::make_unique<tvarlist>();
    // The variable is recognised by its address, so weg must be the object in this list and not a
    // copy of it.
    for (const tvariabele& v : *variabelen_)
        if (&v != &weg)
            nieuw->Add(tvariabele::createcopy(v));
    herstructureer(std::move(nieuw));
}

void tsetup::wijzigvariabele(const tvariabele* oud, std::unique_ptr<tvariabele> nieuwvar, std::int32_t positie)
{
    auto nieuw = std::make_unique<tvarlist>();
    for (const tvariabele& v : *variabelen_) {
        if (oud == &v && nieuwvar) {
            // This link makes herstructureer carry the old values over, converting them where the
            // type differs, and lets the variable keep its object.
            nieuwvar->origineel = &v;
            nieuw->Add(std::move(nieuwvar));
        } else {
            nieuw->Add(tvariabele::createcopy(v));
        }
    }
    if (!oud && nieuwvar) {
        // The new variable goes after the one at index positie: 2 puts it at index 3 and -1 at the
        // front. An index past the end appends, and anything below -2 is clamped to the front. The
        // 64-bit sum keeps the largest position from overflowing.
        const std::int64_t plek = std::int64_t(positie) + 1;
        if (positie == -2 || plek >= nieuw->Count())
            nieuw->Add(std::move(nieuwvar));
        else
            nieuw->Insert(static_cast<int>(std::max<std::int64_t>(0, plek)), std::move(nieuwvar));
    }
    herstructureer(std::move(nieuw));
}

// 31 December 1899 gives 1 and 1 January 1900 gives 2; earlier dates are negative. Qt returns 0
// days for an invalid date, so the date has to be checked beforehand, as leesdatum does.
std::int32_t dagnummer(int jaar, int maand, int dag)
{
    return static_cast<std::int32_t>(QDate(1899, 12, 30).daysTo(QDate(jaar, maand, dag)));
}

bool leesdatum(const QString& tekst, int formaat, std::int32_t& dag)
{
    if (formaat < 0 || formaat >= static_cast<int>(datumformaten.size()))
        throw RangeError();
    // The format gives the order of the fields, and the first letter of each decides whether the
    // number at that place is a day, month or year.
    const QStringList velden = datumformaten[static_cast<std::size_t>(formaat)].split(QChar('-'));
    const QStringList delen = datumtekst(tekst.trimmed()).split(datumscheidingsteken);
    if (delen.size() != 3)
        return false;
    int d = 0;
    int m = 0;
    int j = 0;
    for (int i = 0; i < 3; ++i) {
        const QString deel = delen[i].trimmed();
        // At most four digits and no sign are accepted, so toInt cannot overflow.
        if (deel.isEmpty() || deel.size() > 4 ||
            !std::all_of(deel.begin(), deel.end(), [](QChar c) { return c >= QChar('0') && c <= QChar('9'); }))
            return false;
        const int getal = deel.toInt();
        const QChar soort = velden[i][0];
        if (soort == QChar('d')) {
            d = getal;
        } else if (soort == QChar('m')) {
            m = getal;
        } else {
            j = getal;
            if (deel.size() <= 2) {
                // Two-digit years fall within fifty years either side of this year.
                const int eeuwbegin = QDate::currentDate().year() - 50;
                j += eeuwbegin / 100 * 100;
                if (j < eeuwbegin)
                    j += 100;
            }
        }
    }
    // Dates such as 30 February are refused here, and dag keeps the caller's value on every
    // failure.
    if (!QDate::isValid(j, m, d) || j < 1)
        return false;
    dag = dagnummer(j, m, d);
    return true;
}

void tsetup::datumnaargetal(const tvariabele& tekstvar, tvariabele& doel, int formaat, std::int32_t origine)
{
    // Tested up front as well, so that a wrong format is reported even when there are no cases.
    if (formaat < 0 || formaat >= static_cast<int>(datumformaten.size()))
        throw RangeError();
    for (tpersoon& p : *personen_) {
        QString t;
        bool numeriek = false;
        bool vast = false;
        geeftekst(&tekstvar, p, t, numeriek, vast);
        std::int32_t dag = 0;
        const bool datum = leesdatum(t, formaat, dag);
        tgegrecord w;
        // With origin 45000, day 45000 gives 1 and day 45009 gives 10. The integer sum is done in
        // 64 bits before it is narrowed.
        if (doel.soort == soortNumber)
            w.reeelwaarde = datum ? static_cast<long double>(dag) - origine + 1 : ongedefinieerd;
        else
            w.intwaarde = datum ? static_cast<std::int32_t>(std::int64_t(dag) - origine + 1) : ongedefinieerdint;
        zetwaarde(doel, p, w);
    }
}

bool controleervariabele(tvariabele& v, QString& melding)
{
    tindeling& ind = v.indeling();
    if (v.soort == soortLabel) {
        tlabellist& labels = ind.labels;
        // The duplicate test below compares neighbours only, so it depends on this sort. The
        // labels stay sorted and trimmed even when the check then fails.
        labels.sorteer();
        // Running backwards keeps the indexes still to be visited valid after a Delete.
        for (int i = labels.Count() - 1; i >= 0; --i)
            if (labels[i].waarde == ontbrekendint)
                labels.Delete(i);
        for (int i = 1; i < labels.Count(); ++i)
            if (labels[i].waarde == labels[i - 1].waarde) {
                melding = QStringLiteral("Label") + QString::number(labels[i].waarde) +
                          QStringLiteral("with variable") + QStringLiteral(" bij variabele ") + v.naam +
                          QStringLiteral(" occurs more than once. Choose another name");
                return false;
            }
    }
    if (v.soort == soortInteger && ind.soort == 1) {
        int grenzen = 0;
        for (const QString& r : ind.vrij.regels())
            if (!r.trimmed().isEmpty())
                ++grenzen;
        // Three boundaries enclose two classes, the fewest accepted; blank lines do not count.
        if (grenzen < 3) {
            melding = QStringLiteral("At least two classes needed for unequal classes ") + v.naam;
            return false;
        }
    }
    // An Integer may have equal bounds, a Number may not. The negated comparison also refuses a
    // NaN bound.
    if ((v.soort == soortInteger && v.ondergrensint > v.bovengrensint) ||
        (v.soort == soortNumber && !(v.ondergrensreeel < v.bovengrensreeel))) {
        melding = QStringLiteral("Variable") + v.naam + QStringLiteral(" Lower bound > =  upper bound for variable ") +
                  v.naam;
        return false;
    }
    // An undefined start means no fixed classes have been set, so the width is not looked at.
    if ((v.soort == soortInteger || v.soort == soortNumber) && ind.soort == 0 && ind.vast.start != ongedefinieerd &&
        !(ind.vast.breedte > 0)) {
        melding = QStringLiteral("Interval > 0 ");
        return false;
    }
    return true;
}

} // namespace pm
