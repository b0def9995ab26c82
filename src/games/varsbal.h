#pragma once
// The ball pool and the spinner: a bowl of coloured or numbered balls and a wheel built on the
// same model, their .ball and .spin files, the parser of the numbers text, the statistics of one
// drawn sample and the mapping of a uniform number to an outcome. No widgets.
//
// Classes hold an index into the seven colours of kleurnamen(); `cumulatief` has one entry per
// class plus a sentinel (the total + 1) that ends every search. The model owns its classes,
// lists and arrays. `minimum`, `maximum`, `som` and `gemiddelde` describe the parsed list after
// leesgetallen and the last sample after berekensteekproef on a numbered pool; 1e100 is "no
// value".
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/binstream.h"

namespace pm {

inline constexpr std::int32_t ballversie = 2;
inline constexpr std::int32_t aantalkleuren = 7;

// "Red", "Lime", "Blue", "Yellow", "Green", "Grey-40%", "Aqua".
const std::array<QString, aantalkleuren>& kleurnamen();

struct tbal {
    std::int32_t kleur = 0;
    std::int32_t aantal = 0;
    std::int32_t getrokken = 0;

    tbal() = default;
    tbal(std::int32_t kleurindex, std::int32_t balaantal) : kleur(kleurindex), aantal(balaantal) {}
    // aantal, then kleur.
    void lees(BinaryStream& s);
    void schrijf(BinaryStream& s) const;
};

// How reading a model went. Only gelezen leaves a usable model.
enum class tballlezing : std::uint8_t {
    gelezen,
    beschadigd,  // ends early, or holds a value neither window can show
    nieuwer,     // a version above ballversie: nothing past it was read
    nietgeopend, // the file could not be opened or the address not fetched
};

class tball {
public:
    // The default model: 3 red, 2 lime, 0 blue, 5 yellow; the numbers text parsed once.
    tball();
    virtual ~tball() = default;
    tball(const tball&) = default;
    tball& operator=(const tball&) = default;

    std::vector<tbal> klassen;
    std::uint8_t terugleggen = 0;
    std::int32_t pertrekking = 1;
    std::int32_t aantalreeksen = 10;
    std::int32_t vraagkleur = 0;
    std::int32_t vraaggetal = 0;
    QStringList getallentekst;
    QString bestandsnaam;
    std::int32_t totaal = 0;
    std::vector<std::int32_t> cumulatief;
    QStringList woorden;
    std::vector<long double> waarden;
    std::int32_t decimalen = 0;
    std::int32_t aantalwaarden = 0;
    std::int32_t uniek = 0;
    std::vector<std::int32_t> steekproef;
    std::vector<long double> steekproefwaarden;
    std::uint8_t kleurmodel = 1;
    long double minimum = 1e100L;
    long double maximum = -1e100L;
    long double som = 0;
    long double gemiddelde = 1e100L;
    std::vector<long double> verschillend;
    std::vector<std::int32_t> frequenties;
    std::uint8_t allegeheel = 1;

    // Parses getallentekst. False with foutmelding "Wrong number in list" when a word is no
    // number (the derived arrays and cumulatief then keep their earlier contents), false with
    // no error text when there is no number at all.
    bool leesgetallen();
    // cumulatief and totaal from the classes as they stand.
    void bouwcumulatief();
    // The class of ball position k, 0 <= k < totaal; RangeError outside.
    std::int32_t klassevan(std::int32_t k) const;
    // Statistics of the first n balls of the last sample.
    void berekensteekproef(std::int32_t n);
    // Kind 0: the class of position trunc(totaal * u); kind 1: the list position
    // trunc(aantalwaarden * u). Any other kind is a RangeError.
    std::int32_t geefuitkomst(std::int32_t soort, long double u) const;

    // The file fields; the reader fills a model whose fields it overwrites from a zeroed start.
    void schrijf(BinaryStream& s) const;
    tballlezing lees(BinaryStream& s);

    // A .ball file or address; every failure is told once, and gives the default model.
    static std::unique_ptr<tball> leesbestand(const QString& naam);
    static std::unique_ptr<tball> leesurl(const QString& naam);
    // The same, but null on a failure (after it was told).
    static std::unique_ptr<tball> probeerlees(const QString& naam);
    // Writes beside the target and renames over it; a failure is told and the old file stays.
    bool bewaar(const QString& naam) const;

protected:
    struct leeg {};
    explicit tball(leeg);
    // The fields after field 10 (the spinner's), from version 2 on.
    virtual void schrijfextra(BinaryStream&) const {}
    virtual tballlezing leesextra(BinaryStream&) { return tballlezing::gelezen; }
    // Makes this model from the named file or address; the outcome says how it went.
    tballlezing laad(const QString& naam);
};

class tspinner : public tball {
public:
    tspinner();

    long double van = 0;
    long double tot = 1;
    long double mu = 0;
    long double sigma = 1;
    long double kans = 0.5L;
    std::int32_t vangeheel = 1;
    std::int32_t totgeheel = 6;
    std::int32_t pagina = 0;
    std::int32_t verdelingsoort = 0;

    // The defaults with bestandsnaam set, the .spin file read over them; any failure is told
    // once and leaves the defaults.
    static std::unique_ptr<tspinner> leesbestand(const QString& naam);
    static std::unique_ptr<tspinner> leesurl(const QString& naam);
    // The same, but null on a failure (after it was told), so a caller can keep its model.
    static std::unique_ptr<tspinner> probeerlees(const QString& naam);

protected:
    void schrijfextra(BinaryStream& s) const override;
    tballlezing leesextra(BinaryStream& s) override;
};

// Program-wide models. huidigeball: made by the ball-pool window when it first opens and
// never freed by it, so the pool lives until the program ends. huidigespinner: the spinner
// window's, which frees it when it closes. Both empty at start and cleared at the end.
extern std::unique_ptr<tball> huidigeball;
extern std::unique_ptr<tspinner> huidigespinner;

// Where bewaar hands its bytes to the temporary file; tests put a write that breaks off here.
// Returns true when every byte was written. The seam that was installed before is returned.
using tballschrijver = std::function<bool(QIODevice& doel, const QByteArray& bytes)>;
tballschrijver zetballschrijver(tballschrijver schrijver);

} // namespace pm
