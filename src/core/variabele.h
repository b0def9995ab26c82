#pragma once
// One variable of a data set and the variable list that lays out every case record.
//
// A variable's type is one bit of its type word (soortInteger ... soortMemo, core/vars.h); 0
// means not chosen yet. The summary fields (minimum, maximum, count, member union, whole-numbers
// flag) are a cache that the data set refreshes; while the minimum and maximum hold their
// creation values no summary has been made. The setting fields travel with the variable (copied,
// and where the file has them written back unchanged) without meaning here.
//
// A variable owns its class definition and is that definition's owner. The list owns its
// variables, in column order.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "core/indeling.h"
#include "core/mylist.h"
#include "core/serienummer.h"
#include "core/vars.h"
#include "platform/binstream.h"

namespace pm {

class tvariabele {
public:
    tvariabele();
    ~tvariabele();
    tvariabele(const tvariabele&) = delete;
    tvariabele& operator=(const tvariabele&) = delete;

    static std::unique_ptr<tvariabele> createjanee();
    // Not a plain copy: the summary is only half kept, the setting integers and the plot mark
    // start afresh, and origineel points at the source.
    static std::unique_ptr<tvariabele> createcopy(const tvariabele& bron);
    static std::unique_ptr<tvariabele> load(BinaryStream& s);
    // Both clear the summary valid flag.
    void store(BinaryStream& s);
    void storeold(BinaryStream& s);

    tindeling& indeling() { return *indeling_; }
    const tindeling& indeling() const { return *indeling_; }
    // Takes bron's whole definition (its class definition moved into this one's own object) but
    // not its serial number: a variable replaced this way stays the object others refer to.
    void neemover(tvariabele& bron);
    // Frees the definition and takes nieuw (not none) as its own, as its owner. A data set whose
    // second split used the old one must cancel that split.
    void zetindeling(std::unique_ptr<tindeling> nieuw);

    int decimalen() const;
    int klassedecimalen(long double start, long double breedte) const;
    long double minimum() const;
    long double maximum() const;
    QString minimumtekst() const;
    QString maximumtekst() const;
    int kolombreedte() const;
    QString geefomschrijving() const { return omschrijving; }
    QString naammetomschrijving() const;
    bool heeftlabels() const;
    std::int32_t maxlabelwaarde() const;
    std::int32_t minlabelwaarde() const;

    QString naam;
    std::int16_t soort = 0;
    std::int32_t intminimum = minongedefinieerdint;
    std::int32_t intmaximum = ongedefinieerdint;
    long double reeelminimum = -ongedefinieerd;
    long double reeelmaximum = ongedefinieerd;
    std::array<std::uint8_t, 8> instellingA{};
    double instellingB = 2147483647.0;
    std::int16_t ndecimalen = 2;
    std::uint8_t instellingC = 0;
    QString omschrijving;
    std::uint8_t instellingD = 0;
    std::uint8_t instellingE = 1;
    std::int16_t waardebreedte = 0; // column width with values shown; 0 automatic
    std::int16_t labelbreedte = 0;  // column width with labels shown; 0 automatic
    std::array<std::int16_t, 2> instellingwoorden{};
    std::uint8_t toonlabels = 1;
    // 1-based byte offset in the case record. Wider than the file's int16: records reach 50000.
    std::int32_t positie = 0;
    std::int16_t lijstindex = -1;
    const tvariabele* origineel = nullptr; // not owned
    long double bovengrensreeel = ongedefinieerd;
    long double ondergrensreeel = -ongedefinieerd;
    std::int32_t bovengrensint = ongedefinieerdint;
    std::int32_t ondergrensint = minongedefinieerdint;
    tset ledenunie;
    std::array<std::int32_t, 4> instellingintegers{minongedefinieerdint, minongedefinieerdint, minongedefinieerdint,
                                                   minongedefinieerdint};
    std::uint8_t samenvattinggeldig = 0;
    std::int32_t aantalgeldig = 0;
    std::uint8_t plotmerk = 1;
    std::uint8_t geheel = 0; // every valid Number value is whole
    QString tweedetekst;
    // Never given to another variable; a copy gets a new one (core/serienummer.h).
    const std::uint64_t serienummer = nieuwserienummer();

private:
    void storefields(BinaryStream& s, bool oud);
    std::unique_ptr<tindeling> indeling_;
};

// Decimals in the shortest text of x.
int decimalenvan(long double x);

class tvarlist : public tlijst<tvariabele> {
public:
    bool isleeg(int index) const override;
    bool isgeldig(int) const override { return true; }
    std::unique_ptr<tvariabele> nieuwitem() const override { return std::make_unique<tvariabele>(); }

    static std::unique_ptr<tvarlist> createcopy(const tvarlist& bron);
    // Positions are left for the caller to lay out.
    static std::unique_ptr<tvarlist> load(BinaryStream& s);
    void store(BinaryStream& s);
    void storeold(BinaryStream& s);

    void berekenposities();
    // Index of the variable (case-insensitive, the last of equal names), zoekrecordnummer for
    // "Record number", -1 when there is none.
    int zoeknaam(const QString& naam) const;
    QString vrijenaam() const;
    QString vrijenamen(int k) const;
    // naam itself when free, else the first free naam_1 .. naam_1000; resultaat is left as it
    // was when all are taken.
    void uniekenaam(const QString& naam, QString& resultaat) const;

    // Wider than the file's int16, see tvariabele::positie.
    std::int32_t recordlengte = 1;
};

inline constexpr int zoekrecordnummer = 32000;
inline constexpr int maxrecordpositie = 50000;

} // namespace pm
