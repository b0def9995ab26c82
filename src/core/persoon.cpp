/*
 * Keeps a case as a block of raw record bytes, addressed by variable position, plus one packed
 * list of its texts. A text variable's four record bytes hold a 1-based handle into that list, 0
 * for no text, so reading a text goes from slot to handle to entry, while changing one unpacks the
 * list, edits it and packs it again. Case lists are read and written in large blocks, with a
 * field-by-field path through the stream for what the fast path declines. Numeric columns are
 * gathered from the records and shared until the write counts of their positions move on, which is
 * why record writes must pass through the counting slot or recordbegin.
 */
#include "core/persoon.h"

#include "core/errors.h"
#include "core/persoonopslag.h"
#include "core/streamfields.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "platform/codepage.h"
#include "platform/extended80.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <cmath>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_map>

namespace pm {

namespace {
int grootte(const tvariabele& v)
{
    return waardegrootte[static_cast<std::size_t>(soortindex(v.soort))];
}

// Both kinds keep a handle in the record, not characters, so whatever loads, stores or copies a
// case has to treat them apart from the plain values.
bool istekst(const tvariabele& v)
{
    return v.soort == soortText || v.soort == soortMemo;
}

// Lowest byte first, put together byte by byte, so neither the host's byte order nor the alignment
// of p matters: 01 02 00 00 gives 1 + 2 * 256 = 513.
std::uint32_t leesword(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

void schrijfword(std::uint8_t* p, std::uint32_t w)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(w >> (8 * i));
}

// A text list: a 16-bit head (the entry count, bit 15 set when the characters are UTF-16), one
// length byte per entry (texts hold at most 255 characters), then the characters of every entry
// in turn: a byte each, or two each from an even offset. Most texts need only the bytes.
constexpr std::uint16_t breedbit = 0x8000;

// A view into a packed list; the pointers belong to the list's block and dangle once zetlijst
// replaces it. The defaults describe a case without a list.
struct tlijstkop {
    std::uint32_t aantal = 0;
    bool breed = false;
    const std::uint8_t* lengtes = nullptr;
    const std::uint8_t* tekens = nullptr;
};

tlijstkop leeskop(const std::uint8_t* l)
{
    tlijstkop k;
    if (!l)
        return k;
    std::uint16_t kop = 0;
    std::memcpy(&kop, l, 2);
    k.aantal = kop & ~breedbit;
    k.breed = (kop & breedbit) != 0;
    k.lengtes = l + 2;
    // The characters start after the head and the length bytes: with 3 entries at offset 5, or at
    // 6 when wide, since wide characters start at an even offset.
    std::size_t begin = 2 + k.aantal;
    if (k.breed)
        begin += begin & 1;
    k.tekens = l + begin;
    return k;
}

// The list stores no offsets, so the start is found by adding up the lengths before entry i, which
// must be below aantal. With lengths 3, 0 and 5, entry 2 starts 3 characters in: byte 3, or byte 6
// when wide. The result is a copy that outlives the list.
QString entry(const tlijstkop& k, std::uint32_t i)
{
    std::size_t voor = 0;
    for (std::uint32_t j = 0; j < i; ++j)
        voor += k.lengtes[j];
    const int n = k.lengtes[i];
    if (k.breed) {
        QString t(n, Qt::Uninitialized);
        std::memcpy(t.data(), k.tekens + 2 * voor, 2 * static_cast<std::size_t>(n));
        return t;
    }
    return QString::fromLatin1(reinterpret_cast<const char*>(k.tekens + voor), n);
}

std::vector<QString> entries(const std::uint8_t* l)
{
    const tlijstkop k = leeskop(l);
    std::vector<QString> e;
    e.reserve(k.aantal);
    for (std::uint32_t i = 0; i < k.aantal; ++i)
        e.push_back(entry(k, i));
    return e;
}

// The case's own rule for storing text t through the handle in slot: the slot's old entry is
// freed, a new text takes that entry or else the first free one or a new one at the end.
void zetin(std::vector<QString>& e, std::uint8_t* slot, const QString& t)
{
    // A handle past the end names no entry and counts as none, so the code below cannot index
    // outside e.
    std::uint32_t k = leesword(slot);
    if (k > e.size())
        k = 0;
    // The entry is emptied, not erased: erasing would shift the later entries and make the handles
    // of other variables name the wrong texts.
    if (k != 0)
        e[k - 1].clear();
    if (t.isEmpty()) {
        schrijfword(slot, 0);
        return;
    }
    if (k == 0) {
        // With entries "a", "" and "c" and no old handle, the free one is found at index 1, so k
        // becomes 2. With no free entry k becomes size + 1, worked out before emplace_back, which
        // may invalidate vrij.
        const auto vrij = std::find_if(e.begin(), e.end(), [](const QString& x) { return x.isEmpty(); });
        k = static_cast<std::uint32_t>(vrij - e.begin()) + 1;
        if (vrij == e.end())
            e.emplace_back();
    }
    e[k - 1] = casetekst(t);
    schrijfword(slot, k);
}
} // namespace

// Counts UTF-16 units. When the limit falls between the two halves of a surrogate pair, the whole
// pair is dropped and the result is one unit shorter than the limit, so no lone half is stored.
QString casetekst(const QString& t)
{
    if (t.size() <= maxtekstlengte)
        return t;
    const bool halfpaar = t[maxtekstlengte - 1].isHighSurrogate() && t[maxtekstlengte].isLowSurrogate();
    return t.left(halfpaar ? maxtekstlengte - 1 : maxtekstlengte);
}

// Cuts like casetekst and keeps count. The count rises only for a text that really became shorter,
// and the post-increment is 0 just once, so eerste_ keeps the place of the first cut.
QString tafgekapteteksten::kap(const QString& t, const tvariabele& v, int geval)
{
    QString kort = casetekst(t);
    if (kort.size() < t.size() && aantal_++ == 0)
        eerste_ = QStringLiteral("variable %1, case %2").arg(v.naam).arg(geval);
    return kort;
}

void tafgekapteteksten::meld() const
{
    if (aantal_ == 0)
        return;
    melding(QStringLiteral("%1 longer than %2 characters, which a case cannot hold: only the first %2 are kept. "
                           "The first is in %3.")
                .arg(aantal_ == 1 ? QStringLiteral("1 text was") : QStringLiteral("%1 texts were").arg(aantal_))
                .arg(maxtekstlengte)
                .arg(eerste_),
            QString(), mtWarning, mbOK);
}

bool operator==(const trecordbytes& a, const trecordbytes& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

namespace {
// Room the next case of this thread takes for its record right behind it, and where that case is.
thread_local std::size_t recordruimte = 0;
// These two carry facts that operator new cannot hand to the constructor: maak sets the room,
// operator new uses it up and notes the address, and the constructor compares that address with
// its own. Being per thread, they do not mix cases made at the same time.
thread_local void* metrecord = nullptr;

// Records that do not follow their case, by case.
struct tlos {
    // Owned by the table entry: taken in the constructor, given back in the destructor.
    std::uint8_t* record;
    std::uint16_t lengte;
};
// Allocated and not destroyed at exit, as is the table below, so a case that goes during static
// destruction can still find its record.
std::mutex& losslot()
{
    static std::mutex* m = new std::mutex;
    return *m;
}
// Use it only while holding losslot(), since cases of several threads share it.
std::unordered_map<const tpersoon*, tlos>& lostabel()
{
    static auto* t = new std::unordered_map<const tpersoon*, tlos>;
    return *t;
}
} // namespace

// Takes one block for the object and, when maak asked for it, the record behind it.
void* tpersoon::operator new(std::size_t n)
{
    // The request is cleared before neem is called, so that if neem throws, a later case does not
    // inherit this room.
    const std::size_t ruimte = recordruimte;
    recordruimte = 0;
    void* p = opslag::neem(n + ruimte, alignof(tpersoon));
    metrecord = ruimte > 0 ? p : nullptr;
    return p;
}

void tpersoon::operator delete(void* p) noexcept
{
    opslag::geefterug(p);
}

// The way to get a case with its record in the same block. The length is checked before
// recordruimte is set, so a refused length leaves no request behind for the next case.
std::unique_ptr<tpersoon> tpersoon::maak(const tvarlist& lijst, int lengte)
{
    if (lengte < 1 || lengte > maxrecordpositie + 1)
        throw RangeError();
    recordruimte = static_cast<std::size_t>(lengte);
    return std::unique_ptr<tpersoon>(new tpersoon(lijst, lengte));
}

tpersoon::tpersoon(const tvarlist& lijst) : tpersoon(lijst, lijst.recordlengte) {}

// A case not made through maak, such as one on the stack, gets a separate record listed in
// lostabel().
tpersoon::tpersoon(const tvarlist& lijst, int lengte) : lijst_(&lijst)
{
    if (lengte < 1 || lengte > maxrecordpositie + 1)
        throw RangeError();
    // A match means the block was taken with room for the record. In the other branch lengte_ is
    // not set, and a lengte_ of 0 is what later sends the destructor to the table.
    if (metrecord == this) {
        metrecord = nullptr;
        lengte_ = static_cast<std::uint16_t>(lengte);
    } else {
        auto* r = static_cast<std::uint8_t*>(opslag::neem(static_cast<std::size_t>(lengte), 1));
        std::lock_guard<std::mutex> l(losslot());
        lostabel()[this] = {r, static_cast<std::uint16_t>(lengte)};
    }
    // Zero bytes also mean handle 0, so a new case has no texts without further work.
    std::memset(recordbegin(), 0, static_cast<std::size_t>(lengte));
}

// The order matters: with a work block, teksten() is found through extra_, so the list goes back
// before the block that points to it.
tpersoon::~tpersoon()
{
    opslag::geefterug(const_cast<std::uint8_t*>(teksten()));
    if (metwerk_)
        opslag::geefterug(extra_);
    if (lengte_ == 0) {
        std::lock_guard<std::mutex> l(losslot());
        const auto i = lostabel().find(this);
        opslag::geefterug(i->second.record);
        lostabel().erase(i);
    }
}

// extra_ has two meanings, told apart by metwerk_: the text list itself, or a work block that
// holds the list pointer. The block is made on first use, and the list pointer moves into it
// before extra_ is overwritten, or the list would be lost.
tgevalwerk& tpersoon::maakwerk()
{
    if (!metwerk_) {
        auto* w = new (opslag::neem(sizeof(twerkblok), alignof(twerkblok))) twerkblok;
        w->teksten = static_cast<std::uint8_t*>(extra_);
        extra_ = w;
        metwerk_ = 1;
    }
    return *static_cast<twerkblok*>(extra_);
}

// Only places the pointer; freeing the former list is up to the caller.
void tpersoon::zetteksten(std::uint8_t* l)
{
    if (metwerk_)
        static_cast<twerkblok*>(extra_)->teksten = l;
    else
        extra_ = l;
}

// The lock covers the table lookup only. The returned view stays usable as long as the case lives,
// because the bytes have a block of their own.
trecordbytes tpersoon::losrecord() const
{
    std::lock_guard<std::mutex> l(losslot());
    const tlos& r = lostabel().at(this);
    return trecordbytes(r.record, r.lengte);
}

// Packs e as the case's list and leaves the handles in the record alone, so the order of e must
// match them. The old list is freed first, so e may not refer to its bytes; entries() gives
// copies. Should neem throw, the case is left without a list and handle() reads its handles as 0.
void tpersoon::zetlijst(const std::vector<QString>& e)
{
    void* oud = const_cast<std::uint8_t*>(teksten());
    zetteksten(nullptr);
    opslag::geefterug(oud);
    if (e.empty())
        return;
    // One character above 0xFF makes the whole list wide, as the width is kept per list, not per
    // entry.
    bool breed = false;
    std::size_t tekens = 0;
    for (const QString& t : e) {
        tekens += static_cast<std::size_t>(t.size());
        for (QChar c : t)
            breed = breed || c.unicode() > 0xFF;
    }
    // Entries "ab" and "c" take 2 + 2 + 3 = 7 bytes. If "c" were a character above 0xFF, the texts
    // would start at the even offset 4 and take 6 bytes, 10 in all.
    std::size_t begin = 2 + e.size();
    if (breed)
        begin += begin & 1;
    // Read through copies only, so it needs no alignment.
    auto* l = static_cast<std::uint8_t*>(opslag::neem(begin + tekens * (breed ? 2 : 1), 1));
    // The count shares the head with the width bit, so it has to stay below 32768.
    const std::uint16_t kop = static_cast<std::uint16_t>(e.size() | (breed ? breedbit : 0));
    std::memcpy(l, &kop, 2);
    std::uint8_t* q = l + begin;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const QString& t = e[i];
        l[2 + i] = static_cast<std::uint8_t>(t.size());
        if (breed) {
            std::memcpy(q, t.constData(), 2 * static_cast<std::size_t>(t.size()));
            q += 2 * t.size();
        } else {
            for (QChar c : t)
                *q++ = static_cast<std::uint8_t>(c.unicode());
        }
    }
    zetteksten(l);
}

// A record copy that also takes over the two work values but starts unselected.
std::unique_ptr<tpersoon> tpersoon::createcopy(const tpersoon& bron)
{
    auto p = createrecordcopy(bron);
    p->geselecteerd = 0;
    p->zetwerkwaarde1(bron.werkwaarde1());
    p->zetwerkwaarde2(bron.werkwaarde2());
    return p;
}

// Entries are repacked in the same order, empty ones included, so their numbers do not change.
// Work values are not copied; createcopy adds those.
std::unique_ptr<tpersoon> tpersoon::createrecordcopy(const tpersoon& bron)
{
    // Of the source's length, should the list have changed its layout since.
    const trecordbytes r = bron.record();
    auto p = maak(*bron.lijst_, static_cast<int>(r.size()));
    std::memcpy(p->recordbegin(), r.data(), r.size());
    // The handles in the copied bytes then name the same texts.
    if (bron.teksten())
        p->zetlijst(entries(bron.teksten()));
    return p;
}

// In the stream a case is its record bytes followed by the texts of its text variables, in the
// order of the variable list.
std::unique_ptr<tpersoon> tpersoon::load(BinaryStream& s, const tvarlist& lijst)
{
    auto p = maak(lijst, lijst.recordlengte);
    s.readBytes(reinterpret_cast<char*>(p->recordbegin()), p->recordlengte());
    for (const tvariabele& v : lijst)
        if (istekst(v))
            schrijfword(p->slot(v, 4), 0); // what the file holds there means nothing
    // The handles were zeroed in a pass of their own because zetin takes a nonzero handle as an
    // entry to free: a leftover 1 would wipe the first text read.
    std::vector<QString> e;
    for (const tvariabele& v : lijst)
        if (istekst(v))
            zetin(e, p->slot(v, 4), leespchar(s).value_or(QString()));
    p->zetlijst(e);
    return p;
}

// Reads one case from [p, eind). If the bytes end before the case does, it gives nullptr and
// leaves p where it was, so the caller can fetch more and try again; on success p stands right
// after the case.
std::unique_ptr<tpersoon> tpersoon::uitgeheugen(const char*& p, const char* eind, const tvarlist& lijst)
{
    const std::ptrdiff_t n = lijst.recordlengte;
    if (eind - p < n)
        return nullptr;
    // A first pass only measures the texts, so no case is made for bytes that turn out to be
    // incomplete and the passes below need no bounds checks.
    const char* q = p + n;
    for (const tvariabele& v : lijst) {
        if (!istekst(v))
            continue;
        if (eind - q < 4)
            return nullptr;
        const std::int32_t m = static_cast<std::int32_t>(leesword(reinterpret_cast<const std::uint8_t*>(q)));
        if (m < 0)
            throw RangeError();
        // Compares what is left with m; 4 + m is added to q only once it is known to fit.
        if (eind - q - 4 < m)
            return nullptr;
        q += 4 + m;
    }
    auto c = maak(lijst, lijst.recordlengte);
    std::memcpy(c->recordbegin(), p, static_cast<std::size_t>(n));
    for (const tvariabele& v : lijst)
        if (istekst(v))
            schrijfword(c->slot(v, 4), 0);
    // The quick way packs the bytes without making strings. It may refuse halfway, with handles
    // already written, so they are zeroed again before the slower way starts.
    if (c->lijstuitbytes(p + n)) {
        p = q;
        return c;
    }
    for (const tvariabele& v : lijst)
        if (istekst(v))
            schrijfword(c->slot(v, 4), 0);
    std::vector<QString> e;
    const char* t = p + n;
    for (const tvariabele& v : lijst) {
        if (!istekst(v))
            continue;
        const std::int32_t m = static_cast<std::int32_t>(leesword(reinterpret_cast<const std::uint8_t*>(t)));
        t += 4;
        QString tekst;
        if (m > 0) {
            // The stored length counts a closing zero: "ab" comes as length 3, and the zero at
            // index 2 leaves two characters. Without a zero all m bytes are text.
            const char* nul = static_cast<const char*>(std::memchr(t, 0, static_cast<std::size_t>(m)));
            tekst = decode1252(QByteArray::fromRawData(t, static_cast<qsizetype>(nul ? nul - t : m)));
        }
        t += m;
        zetin(e, c->slot(v, 4), tekst);
    }
    c->zetlijst(e);
    p = q;
    return c;
}

// Builds the packed list straight from the text bytes at t. The caller must have checked the
// lengths, zeroed the handles and given the case no list yet, since zetteksten frees nothing.
// False means a string is needed after all, and the handles are then partly filled.
bool tpersoon::lijstuitbytes(const char* t)
{
    struct tstuk {
        const char* begin;
        std::size_t lengte;
    };
    thread_local std::vector<tstuk> stukken;
    stukken.clear();
    std::size_t tekens = 0;
    for (const tvariabele& v : *lijst_) {
        if (!istekst(v))
            continue;
        const auto m = static_cast<std::size_t>(leesword(reinterpret_cast<const std::uint8_t*>(t)));
        t += 4;
        std::size_t lengte = 0;
        if (m > 0) {
            const char* nul = static_cast<const char*>(std::memchr(t, 0, m));
            // Cut to the same limit as casetekst, so the length fits its one byte.
            lengte = std::min<std::size_t>(nul ? static_cast<std::size_t>(nul - t) : m, maxtekstlengte);
        }
        std::uint8_t* plek = slot(v, 4);
        if (leesword(plek) != 0)
            return false; // two variables share this slot
        // From 0x80 to 0x9F Windows-1252 and Latin-1 differ, and the narrow list is read back as
        // Latin-1, so such a byte needs real decoding. Outside that range both give the same
        // character.
        for (std::size_t i = 0; i < lengte; ++i) {
            const auto b = static_cast<std::uint8_t>(t[i]);
            if (b >= 0x80 && b < 0xA0)
                return false;
        }
        if (lengte > 0) {
            stukken.push_back({t, lengte});
            // The size after the push is the 1-based handle. Empty texts take no entry: "ab", ""
            // and "c" get handles 1, 0 and 2, in a list of 2 + 2 + 3 = 7 bytes.
            schrijfword(plek, static_cast<std::uint32_t>(stukken.size()));
            tekens += lengte;
        }
        t += m;
    }
    if (stukken.empty())
        return true;
    const std::size_t begin = 2 + stukken.size();
    auto* l = static_cast<std::uint8_t*>(opslag::neem(begin + tekens, 1));
    const auto kop = static_cast<std::uint16_t>(stukken.size());
    std::memcpy(l, &kop, 2);
    std::uint8_t* q = l + begin;
    for (std::size_t i = 0; i < stukken.size(); ++i) {
        l[2 + i] = static_cast<std::uint8_t>(stukken[i].lengte);
        std::memcpy(q, stukken[i].begin, stukken[i].lengte);
        q += stukken[i].lengte;
    }
    zetteksten(l);
    return true;
}

void tpersoon::store(BinaryStream& s) const
{
    // Reused between cases: a save writes every case through it.
    thread_local std::vector<std::uint8_t> bytes;
    bytes.clear();
    // Part of the case may already have gone to the stream here; bytes then holds just the
    // remainder, written next.
    storein(s, bytes);
    s.writeBytes(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// Appends the case to bytes, which may still hold earlier cases. What is left in bytes afterwards
// is the caller's to write, before anything else goes to the stream.
void tpersoon::storein(BinaryStream& s, std::vector<std::uint8_t>& bytes) const
{
    // Texts in the list's bytes that read the same in the file's code page are copied as they
    // stand; any other text is written through the stream, after what bytes holds so far.
    const trecordbytes r = record();
    const std::size_t begin = bytes.size();
    bytes.insert(bytes.end(), r.begin(), r.end());
    // Handles go out as zeros, as load ignores them. The offset within the record is added to
    // begin, because this record need not be the first in bytes.
    for (const tvariabele& v : *lijst_)
        if (istekst(v))
            schrijfword(bytes.data() + begin + (slot(v, 4) - r.data()), 0);
    const tlijstkop kop = leeskop(teksten());
    // Empties bytes into the stream before a text is written there directly; otherwise that text
    // would land ahead of the bytes that precede it.
    auto schrijf = [&] {
        s.writeBytes(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        bytes.clear();
    };
    for (const tvariabele& v : *lijst_) {
        if (!istekst(v))
            continue;
        const std::uint32_t k = handle(v);
        const std::size_t lengte = k == 0 ? 0 : kop.lengtes[k - 1];
        const std::uint8_t* tekens = nullptr;
        if (lengte > 0 && !kop.breed) {
            std::size_t voor = 0;
            // Adds up the entries before handle k: for k = 3 those are entries 0 and 1.
            for (std::uint32_t j = 0; j + 1 < k; ++j)
                voor += kop.lengtes[j];
            tekens = kop.tekens + voor;
            if (std::any_of(tekens, tekens + lengte, [](std::uint8_t b) { return b >= 0x80 && b < 0xA0; }))
                tekens = nullptr;
        }
        if (lengte == 0) {
            bytes.insert(bytes.end(), 4, 0);
        } else if (tekens) {
            std::uint8_t n[4];
            // The length includes the closing zero: "ab" becomes 03 00 00 00, the two letters and
            // 00.
            schrijfword(n, static_cast<std::uint32_t>(lengte + 1));
            bytes.insert(bytes.end(), n, n + 4);
            bytes.insert(bytes.end(), tekens, tekens + lengte);
            bytes.push_back(0);
        } else {
            schrijf();
            schrijfpchar(s, tekst(v));
        }
    }
}

// The count rises on this call, not on the write through the pointer, so take the pointer anew for
// a later change or cached columns will miss it.
std::uint8_t* tpersoon::slot(const tvariabele& v, int n)
{
    gevalteller::slot(v.positie); // every write to a record comes here or through recordbegin
    return const_cast<std::uint8_t*>(std::as_const(*this).slot(v, n));
}

// Positions are 1-based. In a record of 20 bytes a 10-byte Number fits at position 11, as 10 + 10
// = 20, while position 12 throws.
const std::uint8_t* tpersoon::slot(const tvariabele& v, int n) const
{
    const trecordbytes r = record();
    if (v.positie < 1 || v.positie - 1 + n > static_cast<int>(r.size()))
        throw RangeError();
    return r.data() + (v.positie - 1);
}

long double tpersoon::reeel(const tvariabele& v) const
{
    return decodeExtendedAt(slot(v, 10));
}

void tpersoon::zetreeel(const tvariabele& v, long double x)
{
    const Extended80Bytes b = encodeExtended(x);
    std::memcpy(slot(v, 10), b.data(), 10);
}

std::int32_t tpersoon::geheel(const tvariabele& v) const
{
    return static_cast<std::int32_t>(leesword(slot(v, 4)));
}

void tpersoon::zetgeheel(const tvariabele& v, std::int32_t x)
{
    schrijfword(slot(v, 4), static_cast<std::uint32_t>(x));
}

tset tpersoon::set(const tvariabele& v) const
{
    const std::uint8_t* p = slot(v, 8);
    tset t;
    t.woorden = {leesword(p), leesword(p + 4)};
    return t;
}

void tpersoon::zetset(const tvariabele& v, const tset& x)
{
    std::uint8_t* p = slot(v, 8);
    schrijfword(p, x.woorden[0]);
    schrijfword(p + 4, x.woorden[1]);
}

// A handle beyond the list reads as no text, so callers can use k - 1 as an index whenever the
// result is not 0.
std::uint32_t tpersoon::handle(const tvariabele& v) const
{
    const std::uint32_t k = leesword(slot(v, 4));
    return k <= leeskop(teksten()).aantal ? k : 0;
}

QString tpersoon::tekst(const tvariabele& v) const
{
    const std::uint32_t k = handle(v);
    return k == 0 ? QString() : entry(leeskop(teksten()), k - 1);
}

// Any real change unpacks and repacks the whole list, so its cost grows with all the texts of the
// case.
void tpersoon::zettekst(const tvariabele& v, const QString& t)
{
    std::uint8_t* plek = slot(v, 4);
    if (t.isEmpty() && handle(v) == 0) { // nothing to free, so the list stays as it is
        // Also replaces a handle that pointed past the list, which handle() had reported as 0.
        schrijfword(plek, 0);
        return;
    }
    std::vector<QString> e = entries(teksten());
    zetin(e, plek, t);
    zetlijst(e);
}

// Copies raw bytes between variables of equal width. For a text variable those bytes are a handle
// that counts in bron's list, so the text itself does not come along.
void tpersoon::kopieerbytes(const tvariabele& v, const tpersoon& bron, const tvariabele& bronvar)
{
    const int n = grootte(v);
    if (n != grootte(bronvar))
        throw RangeError();
    std::memcpy(slot(v, n), bron.slot(bronvar, n), static_cast<std::size_t>(n));
}

// Numbers, integers and labels start as missing; the other kinds keep the zeros maak left, which
// for texts means none.
std::unique_ptr<tpersoon> maakleegrecord(const tvarlist& lijst)
{
    auto p = tpersoon::maak(lijst, lijst.recordlengte);
    for (const tvariabele& v : lijst) {
        if (v.soort == soortNumber)
            p->zetreeel(v, ontbrekendreeel);
        else if (v.soort == soortInteger || v.soort == soortLabel)
            p->zetgeheel(v, ontbrekendint);
    }
    return p;
}

std::unique_ptr<tpersoon> tppnlist::nieuwitem() const
{
    if (!leegpersoon)
        throw RangeError();
    return tpersoon::createrecordcopy(*leegpersoon);
}

std::unique_ptr<tppnlist> tppnlist::load(BinaryStream& s, const tvarlist& lijst)
{
    auto personen = std::make_unique<tppnlist>();
    const std::int32_t n = s.readI32();
    if (n <= 0)
        return personen;
    // A case takes at least recordlengte bytes, so a count the stream cannot hold is refused
    // before memory is reserved for it: with 1000 bytes left and records of 100, a count of 11
    // throws.
    if (n > s.bytesLeft() / std::max<std::int32_t>(1, lijst.recordlengte))
        throw StreamError("Stream read error");
    personen->reserve(n);
    // Reading in blocks runs past the last case and seeks back, which a sequential device cannot
    // do.
    if (s.device().isSequential()) {
        for (std::int32_t i = 0; i < n; ++i)
            personen->Add(tpersoon::load(s, lijst));
        return personen;
    }
    // Cases are read from memory a block of the stream at a time; the stream is left right after
    // the last case. A case that does not fit in a block, or that the stream cuts short, is read
    // field by field, which also raises the error a damaged stream gives.
    constexpr qint64 blok = qint64(1) << 20;
    std::vector<char> buffer;
    qint64 bufferbegin = s.pos(); // where buffer[0] stands in the stream
    std::size_t bij = 0;          // the unread bytes are buffer[bij, tot)
    std::size_t tot = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        const char* p = buffer.data() + bij;
        std::unique_ptr<tpersoon> c = tpersoon::uitgeheugen(p, buffer.data() + tot, lijst);
        if (!c) {
            const qint64 rest = static_cast<qint64>(tot - bij);
            const qint64 erbij = std::min(blok, s.bytesLeft());
            // Reads on only while less than half a block is unread, which keeps the buffer under
            // one and a half blocks. A case still incomplete with more than that at hand goes to
            // the field-by-field path.
            if (rest < blok / 2 && erbij > 0) { // move the rest to the front and read on
                if (rest > 0)
                    std::memmove(buffer.data(), buffer.data() + bij, static_cast<std::size_t>(rest));
                buffer.resize(static_cast<std::size_t>(rest + erbij));
                // Keeps bufferbegin + bij the stream position of the first unread byte: with
                // bufferbegin 4 and bij 900 it becomes 904 as bij returns to 0.
                bufferbegin += static_cast<qint64>(bij);
                const qint64 gelezen = s.device().read(buffer.data() + rest, erbij);
                bij = 0;
                // A failed read returns -1 and counts as no bytes, so the case falls through to
                // load.
                tot = static_cast<std::size_t>(rest + std::max<qint64>(0, gelezen));
                p = buffer.data();
                c = tpersoon::uitgeheugen(p, buffer.data() + tot, lijst);
            }
            if (!c) {
                // The stream stands past the buffered bytes, so it is put back at the start of
                // this case. Afterwards the buffer is dropped, since load has moved the stream on.
                s.seek(bufferbegin + static_cast<qint64>(bij));
                personen->Add(tpersoon::load(s, lijst));
                bufferbegin = s.pos();
                bij = tot = 0;
                continue;
            }
        }
        bij = static_cast<std::size_t>(p - buffer.data());
        personen->Add(std::move(c));
    }
    // Steps back over bytes read ahead that belong to whatever follows the cases.
    s.seek(bufferbegin + static_cast<qint64>(bij));
    return personen;
}

// Writes the count and then the cases, the layout load reads.
void tppnlist::store(BinaryStream& s) const
{
    s.writeI32(Count());
    // The cases go out a block at a time.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(std::size_t(1) << 20);
    int nummer = 0;
    for (const tpersoon& p : *this) {
        ++nummer;
        p.storein(s, bytes);
        s.placeLostText([&] {
            // Found again only for the case that lost the first text.
            for (const tvariabele& v : p.lijst()) {
                bool verloren = false;
                if (istekst(v))
                    encode1252(p.tekst(v), &verloren);
                if (verloren)
                    return QStringLiteral("variable %1, case %2").arg(v.naam).arg(nummer);
            }
            return QStringLiteral("case %1").arg(nummer);
        });
        // Tested between cases, so bytes can pass the block size by about one case before it is
        // written.
        if (bytes.size() >= std::size_t(1) << 20) {
            s.writeBytes(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
            bytes.clear();
        }
    }
    if (!bytes.empty())
        s.writeBytes(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// The columns a list made, kept while they are valid; the lock lets passes of several threads
// share them.
struct tkolomvoorraad {
    // Guards the vector only; the columns are const and shared, so a caller goes on using one
    // after the lock is released or the column is dropped here.
    std::mutex slot;
    std::vector<std::shared_ptr<const tkolom>> kolommen;
};

tppnlist::tppnlist() : kolommen_(std::make_unique<tkolomvoorraad>()) {}
tppnlist::~tppnlist() = default;

namespace {
bool kankolom(const tvariabele& v)
{
    const bool getal = v.soort == soortNumber;
    if (!getal && v.soort != soortInteger && v.soort != soortLabel)
        return false;
    // A Number column holds the host's own extended bytes.
    return !getal || (std::numeric_limits<long double>::digits == 64 && std::endian::native == std::endian::little);
}
} // namespace

// Makes room for a column without filling it; nullptr for a kind that has none. With a 16-byte
// long double, 100 Numbers take 1000 + 6 bytes.
std::shared_ptr<tkolom> nieuwekolom(const tvariabele& v, int aantal)
{
    if (!kankolom(v))
        return nullptr;
    const bool getal = v.soort == soortNumber;
    auto k = std::make_shared<tkolom>();
    k->soort = static_cast<std::uint8_t>(v.soort);
    k->positie = v.positie;
    k->stand = gevalteller::stand(v.positie, getal ? 10 : 4);
    k->aantal = aantal;
    if (getal)
        // getal() reads the last value as a whole long double, wider than its 10 bytes.
        k->getallen.resize(10 * static_cast<std::size_t>(aantal) + (sizeof(long double) - 10));
    else
        k->gehelen.resize(static_cast<std::size_t>(aantal));
    return k;
}

// Puts the value at b in place i. False comes only from a Number that needs decoding and turns out
// not finite; kolom then gives no column at all.
bool vulkolom(tkolom& k, std::size_t i, const std::uint8_t* b)
{
    if (k.soort != soortNumber) {
        k.gehelen[i] = static_cast<std::int32_t>(leesword(b));
        return true;
    }
    std::uint8_t* doel = k.getallen.data() + 10 * i;
    if (extendedIsNative(b)) {
        std::memcpy(doel, b, 10);
        return true;
    }
    const long double x = decodeExtendedAt(b);
    if (!std::isfinite(x))
        return false;
    // The first 10 bytes of x are the whole value, because kankolom admits Numbers only on a
    // little-endian host with a 64-bit mantissa.
    std::memcpy(doel, &x, 10);
    return true;
}

// Looks without building, so nullptr means only that no valid column is at hand.
std::shared_ptr<const tkolom> tppnlist::bestaandekolom(const tvariabele& v) const
{
    std::lock_guard<std::mutex> l(kolommen_->slot);
    for (const auto& k : kolommen_->kolommen)
        if (k->positie == v.positie && k->soort == v.soort && k->geldig())
            return k;
    return nullptr;
}

// Gives the cached column or gathers it from the cases; nullptr when the kind, a record too short
// for the position or a value rules it out, so callers must be able to do without.
std::shared_ptr<const tkolom> tppnlist::kolom(const tvariabele& v) const
{
    if (!kankolom(v))
        return nullptr;
    const int grootte = v.soort == soortNumber ? 10 : 4;
    // The count read before the records: a write during the walk leaves the column out of date.
    const std::uint64_t stand = gevalteller::stand(v.positie, grootte);
    // Held during the whole walk, so a second thread asking for the same column waits and then
    // finds it ready.
    std::lock_guard<std::mutex> l(kolommen_->slot);
    auto& lijst = kolommen_->kolommen;
    std::erase_if(lijst, [](const std::shared_ptr<const tkolom>& c) { return !c->geldig(); });
    for (const auto& c : lijst)
        if (c->positie == v.positie && c->soort == v.soort)
            return c;
    const std::shared_ptr<tkolom> k = nieuwekolom(v, Count());
    // Replaces the later count that nieuwekolom took by the one read before the walk.
    k->stand = stand;
    std::size_t i = 0;
    for (const tpersoon& p : *this) {
        const trecordbytes r = p.record();
        // Tested per case, as a case's record can differ in length from the one its list now
        // prescribes.
        if (v.positie < 1 || v.positie - 1 + grootte > static_cast<int>(r.size()))
            return nullptr;
        if (!vulkolom(*k, i++, r.data() + (v.positie - 1)))
            return nullptr;
    }
    lijst.push_back(k);
    return k;
}

void tppnlist::herschik(const std::vector<std::int32_t>& orde, const std::shared_ptr<const tkolom>& mee)
{
    // Decided before the reorder, while mee still follows the present order of the cases.
    const bool meenemen = mee && mee->geldig() && mee->aantal == Count();
    tlijst<tpersoon>::herschik(orde);
    if (!meenemen)
        return;
    auto k = std::make_shared<tkolom>();
    k->soort = mee->soort;
    k->positie = mee->positie;
    // Read after the reorder, so the new column is valid from the new order on.
    k->stand = gevalteller::stand(mee->positie, mee->soort == soortNumber ? 10 : 4);
    k->aantal = mee->aantal;
    if (mee->soort == soortNumber) {
        k->getallen.resize(mee->getallen.size());
        // orde[i] is the old place of the value that comes to place i: 5, 7, 9 with orde 2, 0, 1
        // becomes 9, 5, 7.
        for (std::size_t i = 0; i < orde.size(); ++i)
            std::memcpy(k->getallen.data() + 10 * i, mee->getallen.data() + 10 * static_cast<std::size_t>(orde[i]), 10);
    } else {
        k->gehelen.resize(mee->gehelen.size());
        for (std::size_t i = 0; i < orde.size(); ++i)
            k->gehelen[i] = mee->gehelen[static_cast<std::size_t>(orde[i])];
    }
    std::lock_guard<std::mutex> l(kolommen_->slot);
    std::erase_if(kolommen_->kolommen, [](const std::shared_ptr<const tkolom>& c) { return !c->geldig(); });
    kolommen_->kolommen.push_back(std::move(k));
}

// Compares kinds and positions, not names: that is enough for the same record bytes to mean the
// same under both lists.
bool zelfdeindeling(const tvarlist& a, const tvarlist& b)
{
    if (a.Count() != b.Count() || a.recordlengte != b.recordlengte)
        return false;
    for (int i = 0; i < a.Count(); ++i)
        if (a[i].soort != b[i].soort || a[i].positie != b[i].positie)
            return false;
    return true;
}

// Everything is checked before the first pointer changes, so a throw leaves all cases on their old
// list. The cases keep a bare pointer, so lijst has to outlive them.
void tppnlist::verwijsnaar(const tvarlist& lijst)
{
    for (const tpersoon& p : *this)
        if (!zelfdeindeling(p.lijst(), lijst) || p.recordlengte() != lijst.recordlengte)
            throw RangeError();
    if (leegpersoon && !zelfdeindeling(leegpersoon->lijst(), lijst))
        throw RangeError();
    for (tpersoon& p : *this)
        p.lijst_ = &lijst;
    if (leegpersoon)
        leegpersoon->lijst_ = &lijst;
}

} // namespace pm
