#pragma once
// Cases: one row of a data set, its values in a byte record laid out by the variable list.
//
// Record layout. A variable's positie is 1-based and its value takes the bytes positie ..
// positie + size - 1 counted from 1, so it starts at offset positie - 1 of the record. The
// record is recordlengte = 1 + the sum of the sizes long, which leaves one spare byte: the LAST
// one (offset recordlengte - 1). It is written to files like every other byte (zero in our own
// cases), so the file layout, and the data set the survey file embeds, depend on this choice.
//
// Values are little-endian: Number a 10-byte extended, Integer and Label an int32,
// Multiple-response two uint32 words (members 0..31, then 32..63). A Text or Memo slot holds a
// 4-byte handle into the case's own texts (0 = no text); handles mean nothing outside their case
// and are written as zeros, the texts following the record. An empty text is no text.
//
// Missing values: Number 1e100, Integer and Label 2147483647, Multiple-response the empty set,
// Text and Memo no text.
//
// The case list owns its cases and the empty-case template; a case does not own its variable
// list, which must outlive it.
//
// Storage. A case and its record are one slice of a large shared block (core/persoonopslag.h),
// the record right behind the case's fields, so cases made one after another lie side by side;
// the text list, made only for a case that holds a text, and the work block, made only for a case
// whose work fields are written, come from the same blocks. Nothing else is allocated per case.
#include <QString>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <cmath>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "core/dotplek.h"
#include "core/mylist.h"
#include "core/vars.h"
#include "platform/binstream.h"

namespace pm {

class tvariabele;
class tvarlist;

inline constexpr int maxtekstlengte = 255;

// A text as a case holds it: its first maxtekstlengte UTF-16 units, less one where the cut would
// split a surrogate pair. Whoever hands a case a longer text tells the user of the cut.
QString casetekst(const QString& t);

// The texts cut to a case's length while a data set is filled, told to the user once.
class tafgekapteteksten {
public:
    // t as a case holds it, counted when that is shorter; geval counts from 1.
    QString kap(const QString& t, const tvariabele& v, int geval);
    int aantal() const { return aantal_; }
    // One warning with the count and the first place, when any text was cut.
    void meld() const;

private:
    int aantal_ = 0;
    QString eerste_;
};

// One value of any type passed between a case and its users.
struct tgegrecord {
    std::int32_t intwaarde = 0;
    long double reeelwaarde = 0;
    tset set;
    QString tekst; // empty: no text
};

// The bytes of a case's record, valid while the case lives and keeps its record. Converts to a
// vector of its own for callers that want a copy.
class trecordbytes : public std::span<const std::uint8_t> {
public:
    using std::span<const std::uint8_t>::span;
    operator std::vector<std::uint8_t>() const { return std::vector<std::uint8_t>(begin(), end()); }
    friend bool operator==(const trecordbytes& a, const trecordbytes& b);
};

// Changes of case records, counted so that a column (tkolom) is read only while its records hold
// what it holds. A write to a value slot counts at the slot's first byte (positions folded onto
// a few thousand counters); a whole record written, and every change of a case list's order or
// members, count for all. The few writers count, so no column can be read out of date.
namespace gevalteller {
inline constexpr int plekken = 4096;
inline std::atomic<std::uint64_t> alles{0};
inline std::atomic<std::uint64_t> per[plekken];
inline void record() noexcept
{
    alles.fetch_add(1, std::memory_order_relaxed);
}
inline void slot(int positie) noexcept
{
    per[static_cast<unsigned>(positie) % plekken].fetch_add(1, std::memory_order_relaxed);
}
// What a column of size bytes at positie keeps: any change of the values it covers changes it.
// A slot written holds at most 10 bytes, so one starting 9 bytes before may reach it.
inline std::uint64_t stand(int positie, int size) noexcept
{
    std::uint64_t s = alles.load(std::memory_order_relaxed) << 20;
    for (int p = positie - 9; p < positie + size; ++p)
        s += per[static_cast<unsigned>(p) % plekken].load(std::memory_order_relaxed);
    return s;
}
} // namespace gevalteller

// An extended value read at any address with one load. A packed member is what both compilers
// read unaligned; an under-aligned typedef is honoured by one only.
struct __attribute__((packed, may_alias)) tlosextended {
    long double waarde;
};
inline long double leesextendedop(const std::uint8_t* p)
{
    return reinterpret_cast<const tlosextended*>(p)->waarde;
}

// The values of one Number, Integer or Label variable of every case of a list, in list order, so
// that a pass over a variable reads a few bytes a case in a row, not two lines of every case.
// Made from the records on demand (tppnlist::kolom) and never written: a change of the records
// makes a new one.
struct tkolom {
    std::uint8_t soort = 0;
    std::int32_t positie = 0;
    std::uint64_t stand = 0; // gevalteller::stand when it was made
    std::int32_t aantal = 0;
    // Number: each value as this host's extended holds it, 10 bytes a case, the value
    // decodeExtendedAt gives (always finite: a list with another value has no column), and after
    // the last one the padding that getal's wider load reads.
    std::vector<std::uint8_t> getallen;
    // Integer and Label: the int32 of the record, missing code included.
    std::vector<std::int32_t> gehelen;

    bool geldig() const { return stand == gevalteller::stand(positie, soort == soortNumber ? 10 : 4); }
    // Read by one extended load: a copy of the bytes into a local first would stall the load
    // behind the two stores that made it.
    long double getal(std::size_t i) const { return leesextendedop(getallen.data() + 10 * i); }
};

// The fields of a case that only the multiple regression, the normal approximation, the sampling
// views and the dot diagrams write; never stored.
struct tgevalwerk {
    long double werkwaarde1 = 0; // fitted value of the multiple regression
    long double werkwaarde2 = 0; // residual of the multiple regression
    // The dot-plot view's slots: the value drawn (ongedefinieerd for none), the dot's offset from
    // the axis' left end and its centre's height above the axis line.
    long double plotwaarde = 0;
    std::int32_t plotx = 0;
    std::int32_t ploth = 0;
    // Where the last dot diagram put this case. Its own placed flag, so drawing a diagram leaves
    // the complete-case marks alone.
    tdotplek dot;
};

class tpersoon {
public:
    // A case of the list's record length, all bytes zero, selected, first class 0. A record
    // beyond the 50000-byte limit is a RangeError.
    explicit tpersoon(const tvarlist& lijst);
    tpersoon(const tpersoon&) = delete;
    tpersoon& operator=(const tpersoon&) = delete;
    ~tpersoon();

    // Cases come from the shared blocks.
    static void* operator new(std::size_t n);
    static void operator delete(void* p) noexcept;
    static void* operator new(std::size_t, void* plek) noexcept { return plek; }
    static void operator delete(void*, void*) noexcept {}

    // Same list, values and texts, work values; not selected (the caller decides).
    static std::unique_ptr<tpersoon> createcopy(const tpersoon& bron);
    // Same list and values; selected.
    static std::unique_ptr<tpersoon> createrecordcopy(const tpersoon& bron);
    static std::unique_ptr<tpersoon> load(BinaryStream& s, const tvarlist& lijst);
    void store(BinaryStream& s) const;

    const tvarlist& lijst() const { return *lijst_; }
    int recordlengte() const { return static_cast<int>(record().size()); }
    trecordbytes record() const
    {
        if (lengte_ == 0)
            return losrecord();
        return trecordbytes(reinterpret_cast<const std::uint8_t*>(this + 1), lengte_);
    }

    // Raw slot access; the variable's slot must lie inside the record (RangeError otherwise).
    long double reeel(const tvariabele& v) const;
    void zetreeel(const tvariabele& v, long double x);
    std::int32_t geheel(const tvariabele& v) const;
    void zetgeheel(const tvariabele& v, std::int32_t x);
    tset set(const tvariabele& v) const;
    void zetset(const tvariabele& v, const tset& x);
    QString tekst(const tvariabele& v) const;
    // Cut to 255 characters; an empty text frees the slot's text.
    void zettekst(const tvariabele& v, const QString& t);
    // Copies the value of bronvar in bron into v's slot here (both of one type size).
    void kopieerbytes(const tvariabele& v, const tpersoon& bron, const tvariabele& bronvar);

    // Fields only some analyses and views use live in a work block of the case's own, made on first
    // write: reading one of a case without a block gives 0.
    long double werkwaarde1() const { return werk().werkwaarde1; }
    long double werkwaarde2() const { return werk().werkwaarde2; }
    long double plotwaarde() const { return werk().plotwaarde; }
    std::int32_t plotx() const { return werk().plotx; }
    std::int32_t ploth() const { return werk().ploth; }
    const tdotplek& dot() const { return werk().dot; }
    void zetwerkwaarde1(long double x) { schrijfwerk(&tgevalwerk::werkwaarde1, x); }
    void zetwerkwaarde2(long double x) { schrijfwerk(&tgevalwerk::werkwaarde2, x); }
    void zetplotwaarde(long double x) { schrijfwerk(&tgevalwerk::plotwaarde, x); }
    void zetplotx(std::int32_t x) { schrijfwerk(&tgevalwerk::plotx, x); }
    void zetploth(std::int32_t x) { schrijfwerk(&tgevalwerk::ploth, x); }
    // The dot to be placed; it keeps its address while the case lives.
    tdotplek& dotplek() { return maakwerk().dot; }

private:
    // Declared widest first, so the case carries no padding between them.
    const tvarlist* lijst_;
    // The text list, or while metwerk_ is set the work block, which then holds the text list's
    // pointer. Handle k is entry k - 1; an empty entry is free. No list while the case holds no text.
    void* extra_ = nullptr;

public:
    std::int32_t klasse1 = 0;       // class under the first split
    std::int32_t klasse2 = 0;       // class under the second split
    std::int32_t groep = 0;         // combined group of both splits
    std::int32_t vorigepositie = 0; // index before a sort, its tie-break

private:
    // The record's length when it follows the case; 0 when it lies elsewhere (a case made
    // outside the case's own functions), found through losrecord.
    std::uint16_t lengte_ = 0;
    std::uint8_t metwerk_ = 0;

public:
    std::uint8_t geselecteerd = 1;
    std::uint8_t compleet = 0;  // complete-case mark of the sums of products
    std::uint8_t geplaatst = 0; // the dot-plot view has stacked this case's dot

private:
    friend class tppnlist;
    friend class tlijst<tpersoon>;
    friend std::unique_ptr<tpersoon> maakleegrecord(const tvarlist& lijst);
    // Told by the case list of every change of its order or members.
    static void lijstgewijzigd() noexcept { gevalteller::record(); }
    std::uint8_t* slot(const tvariabele& v, int grootte);
    const std::uint8_t* slot(const tvariabele& v, int grootte) const;
    std::uint32_t handle(const tvariabele& v) const;
    // Replaces the text list by one of these entries (none: no list).
    void zetlijst(const std::vector<QString>& entries);
    // The case whose record and texts start at p, as load reads them, with p moved past them;
    // null with p unchanged when the bytes up to eind do not hold the whole case.
    static std::unique_ptr<tpersoon> uitgeheugen(const char*& p, const char* eind, const tvarlist& lijst);
    // The text list of a case just read, from its texts in the file's form starting at t, when
    // each text reads the same in Latin-1 as in the file's code page and has a slot of its own;
    // false otherwise (with some slots then written).
    bool lijstuitbytes(const char* t);
    // Appends the case in the file's form to bytes; a text that needs encoding is written to s
    // directly, after bytes is written and emptied.
    void storein(BinaryStream& s, std::vector<std::uint8_t>& bytes) const;
    // A case whose record of lengte bytes directly follows it in one slice.
    static std::unique_ptr<tpersoon> maak(const tvarlist& lijst, int lengte);
    tpersoon(const tvarlist& lijst, int lengte);
    std::uint8_t* recordbegin()
    {
        gevalteller::record();
        return const_cast<std::uint8_t*>(record().data());
    }
    trecordbytes losrecord() const;

    struct twerkblok : tgevalwerk {
        std::uint8_t* teksten = nullptr;
    };
    const tgevalwerk& werk() const
    {
        static constexpr tgevalwerk leeg{};
        return metwerk_ ? *static_cast<const twerkblok*>(extra_) : leeg;
    }
    tgevalwerk& maakwerk();
    // Zero (+0) needs no block: a case without one reads it.
    template <class T> void schrijfwerk(T tgevalwerk::*veld, T x)
    {
        if (metwerk_ || !isnul(x))
            maakwerk().*veld = x;
    }
    template <class T> static bool isnul(T x)
    {
        if constexpr (std::is_floating_point_v<T>)
            return x == 0 && !std::signbit(x);
        else
            return x == 0;
    }
    const std::uint8_t* teksten() const
    {
        return metwerk_ ? static_cast<const twerkblok*>(extra_)->teksten : static_cast<const std::uint8_t*>(extra_);
    }
    void zetteksten(std::uint8_t* l);
};

// A case whose Number slots are missing (1e100), Integer and Label slots 2147483647, all else 0.
std::unique_ptr<tpersoon> maakleegrecord(const tvarlist& lijst);

struct tkolomvoorraad;

class tppnlist : public tlijst<tpersoon> {
public:
    tppnlist();
    ~tppnlist() override;

    // The column of v over the cases as they stand now, made when the last one went out of date;
    // null for another type, or where a case's record lacks v's slot or holds a Number no
    // extended holds finitely (a pass then reads the records). Safe from several threads.
    std::shared_ptr<const tkolom> kolom(const tvariabele& v) const;
    // The column of v when one is kept and valid; never makes one.
    std::shared_ptr<const tkolom> bestaandekolom(const tvariabele& v) const;

    bool isleeg(int) const override { return false; }
    bool isgeldig(int) const override { return true; }
    // A copy of the template; a RangeError while there is none.
    std::unique_ptr<tpersoon> nieuwitem() const override;

    // int32 count and the cases; a count of 0 or less is an empty list, a count the bytes left
    // cannot hold a StreamError. No template.
    static std::unique_ptr<tppnlist> load(BinaryStream& s, const tvarlist& lijst);
    void store(BinaryStream& s) const;

    // Points every case (and the template) at lijst, which must lay cases out as their list does
    // (zelfdeindeling); another list is a RangeError and changes nothing. The cases' values and
    // texts stay as they are.
    void verwijsnaar(const tvarlist& lijst);

    // Puts case orde[i] at place i (see tlijst::herschik). A column mee of the order before, valid
    // up to now, is kept in the new order.
    void herschik(const std::vector<std::int32_t>& orde, const std::shared_ptr<const tkolom>& mee = nullptr);

    std::unique_ptr<tpersoon> leegpersoon; // the empty-case template

private:
    std::unique_ptr<tkolomvoorraad> kolommen_;
};

// An empty column of v for aantal cases, its stand taken now, before any record is read; null for
// a type or a host that has no columns. vulkolom puts the values in, case by case.
std::shared_ptr<tkolom> nieuwekolom(const tvariabele& v, int aantal);
// Puts the value of case i, whose slot of the column's variable starts at slot, into k; false for
// a Number that no extended holds finitely, which no column can hold.
bool vulkolom(tkolom& k, std::size_t i, const std::uint8_t* slot);

// Whether a case laid out by a reads the same under b: as many variables, the same types at the
// same places, the same record length. Names, labels and classes do not count.
bool zelfdeindeling(const tvarlist& a, const tvarlist& b);

} // namespace pm
