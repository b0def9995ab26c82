#pragma once
// The settings of the random-numbers window and their .sim file: int32 version 6 first, then
// the fields little-endian with 10-byte reals. Files of versions 1 to 5 are read with defaults
// for what they lack; version 4 has no fields of its own and is read like version 3.
//
// The int32 after the binomial probability was reserved (always 0) in older files. This program
// keeps the binomial count n there; a value outside 1..1000 means "not stored" and reads as 0.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "core/modelbestand.h"
#include "platform/binstream.h"

namespace pm {

inline constexpr std::int32_t simulatieversie = 6;

class tsimulatie : public tmodeldocument<tsimulatie> {
public:
    std::int32_t soort = 1;
    QStringList formules;
    long double kanssucces = 0.5L;
    std::int32_t heelvan = 1;
    std::int32_t heeltot = 6;
    long double uniformvan = 0.0L;
    long double uniformtot = 1.0L;
    long double normaalgem = 0.0L;
    long double normaalsd = 1.0L;
    long double binomiaalkans = 0.0L;
    long double binomiaaln = 4.0L; // 0: not stored in the file it came from
    long double expgem = 6.0L;
    long double lambda = 1.0L;
    std::int32_t aantalpertrekking = 1;
    bool toonsom = true;
    bool toongem = true;
    bool toonspreiding = false;
    std::int32_t weergave = 2; // 0 table, 1 graph, 2 both
    std::int32_t aantalkeer = 0;
    std::int32_t grootheid = 0; // stored, never put back into the window
    std::int32_t klassen = 0;   // 1: automatic
    bool normaalbenadering = false;
    std::uint8_t gereserveerd1 = 0;
    std::uint8_t gereserveerd2 = 0;
    std::int32_t gooivan = 0;
    std::int32_t gooitot = 0;
    std::int32_t gooigetal = 0;
    std::int32_t lootjestot = 10;
    std::int32_t lootjesvan = 1;
    QStringList getallenlijst{QStringLiteral("65;78;65.2")};
    std::int32_t uniekvan = 1;
    std::int32_t uniektot = 6;
    std::int32_t uniekaantal = 6;
    std::int32_t gooikeer = 1;
    long double ruism1 = 0.0L;
    long double ruiss1 = 1.0L;
    long double ruism2 = 0.0L;
    long double ruiss2 = 10.0L;
    long double ruiskans = 0.9L;
    long double driehoekmin = 0.0L;
    long double driehoektop = 0.0L;
    long double driehoekmax = 0.0L;
    std::int32_t hyperpopulatie = 0;
    std::int32_t hyperdeelgroep = 0;
    std::int32_t hypersteekproef = 0;

    // Fills the document from the stream's position. Every count and length is checked against
    // the bytes left, and the document is changed only when the whole file reads; a newer
    // version shows its warning once and changes nothing.
    tleesuitkomst lees(BinaryStream& s);
    void schrijf(BinaryStream& s) const;
    // bewaar writes version 6; it and the loads are tmodeldocument's.
};

bool operator==(const tsimulatie& a, const tsimulatie& b);

// The version of the last file read.
extern std::int32_t leesversiesimulatie;

// The document of the random-numbers window for the whole program: empty at start, filled by the
// command line's .sim start file and by the window's Open and Save. Owned here and freed when the
// program ends.
extern std::unique_ptr<tsimulatie> huidigesimulatie;

// The command line's .sim reader: the file or address into huidigesimulatie. A failure is
// reported once and leaves the slot as it was, so the window shows its own defaults.
void leesstartsimulatie(const QString& naam, bool adres);

} // namespace pm
