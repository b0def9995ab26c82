#pragma once
// The settings of the one- and two-population sampling windows, and their .sample, .sample2 and
// .sampling files: int32 version 5 first, then every field little-endian with 10-byte reals.
// Files of versions 1 to 4 are read with defaults for what they lack.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "core/modelbestand.h"
#include "platform/binstream.h"

namespace pm {

inline constexpr std::int32_t samplingversie = 5;
inline constexpr int samplingbalken = 81; // the stored bars 0..80 of an own distribution

// The length of a file of version 1..5, its version field included; 0 for other versions.
std::int64_t samplinglengte(std::int32_t versie);

class tdistsampling : public tmodeldocument<tdistsampling> {
public:
    // The defaults; the bars of the own distribution are random (programRandom).
    tdistsampling();

    std::int32_t populatiesoort = 0;
    std::int32_t kental = 0;
    std::int32_t toets = 0;
    std::int32_t proportietoets = 0;
    std::int32_t proportiegrootheid = 0;
    long double schaalmaximum = 100.0L;
    long double proportie = 0.3L;
    long double proportie2 = 0.3L;
    long double eigenmaximum = 40.0L;
    std::int32_t steekproefomvang = 6;
    std::int32_t steekproefomvang2 = 15;
    long double zsigma = 1.0L;
    long double zmu0 = 0.0L;
    long double tmu0 = 0.0L;
    long double chisigma0 = 1.0L;
    long double p0 = 0.3L;
    bool histogramsteekproef = false;
    bool histogramverdeling = false;
    bool bijpopulatie = true;
    bool bijsteekproef = true;
    bool bijverdeling = true;
    bool toongemiddelde = false;
    bool toonmediaan = false;
    bool normalebenadering = false;
    bool schuivenverdeling = false;
    bool schuiventoetsen = false;
    bool toetspagina = false;
    bool geenzoom = true;
    std::array<long double, samplingbalken> hoogten{};
    std::array<long double, samplingbalken> hoogten2{};
    std::int32_t spreiding = 4; // 1 mean +- s, 2 mean +- 2s, 3 interquartile range, 4 none
    bool toonpopulatie = true;
    bool toonsteekproef = true;
    bool toonverdeling = true;
    long double normaalgemiddelde = 0.0L;
    long double normaalsd = 1.0L;
    long double exponentieellambda = 1.0L;
    long double normaalgemiddelde2 = 0.0L;
    long double normaalsd2 = 1.0L;
    std::int32_t discreetvan = 1;
    std::int32_t discreettot = 6;
    long double continuvan = 0.0L;
    long double continutot = 10.0L;

    // Reads a record from the stream's position. Only a stream that holds every field of its
    // version is read; otherwise the record keeps what it held. A newer version shows its
    // warning here. Bytes after the last field are left alone.
    tleesuitkomst lees(BinaryStream& s);
    void schrijf(BinaryStream& s) const;
    // bewaar writes version 5; it and the loads are tmodeldocument's.
};

// The version of the last file read.
extern std::int32_t leesversiesampling;

// The settings of the sampling window and of the two-population window. Empty at start; a
// window fills its slot with defaults when it is empty and never frees it. They are owned here
// and freed when the program ends.
extern std::unique_ptr<tdistsampling> huidigesampling;
extern std::unique_ptr<tdistsampling> huidigesampling2;

// The command line's .sample and .sample2 readers: the file or address into its slot; a
// failure is reported once and the slot gets the defaults.
void leesstartsampling(const QString& naam, bool adres);
void leesstartsampling2(const QString& naam, bool adres);

} // namespace pm
