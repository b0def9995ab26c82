#pragma once
// The fifteen kinds of draw of the random-numbers window: their names and parameter pages, the
// check made before a run or a preview (startparameters), the number lists of the two list
// kinds (verwerklijst) and the generators (geefrandom, geefvolgende), which draw from the
// program generator.
//
// The check reads what the parameter controls hold (ttrekinvoer) into a parameter record
// (tparameters) of its own; the run keeps the record it took at Begin and the preview another,
// so a preview drawn during a run never changes what the run draws.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace pm {

enum ttrekking : std::int32_t {
    kUniform = 0,
    kGeheel = 1,
    kLootjes = 2,
    kBernoulli = 3,
    kBinomiaal = 4,
    kNormaal = 5,
    kPoisson = 6,
    kExponentieel = 7,
    kGooitot = 8,
    kLijstmet = 9,
    kLijstzonder = 10,
    kUniek = 11,
    kRuis = 12,
    kHyper = 13,
    kDriehoek = 14,
};
inline constexpr std::int32_t aantaltrekkingen = 15;

// The names of the kind list, by index.
const QStringList& trekkingnamen();
// The parameter page of a kind: the index, or one less above 9 (the two list kinds share one).
std::int32_t trekkingpagina(std::int32_t soort);
// Whether Number at a time applies: not for Throw until and Stop until different.
bool aantalpertrekkingzichtbaar(std::int32_t soort);

// What the parameter controls hold. Edits are texts, checked by the number parser; spin edits
// are values.
struct ttrekinvoer {
    std::int32_t soort = kGeheel;
    std::int32_t aantalpertrekking = 1; // Number at a time
    long double uniformvan = 0, uniformtot = 1;
    std::int32_t heelvan = 1, heeltot = 6;
    std::int32_t lootjesvan = 1, lootjestot = 10;
    QString kanssucces = QStringLiteral("0.5");
    QString binomiaalkans = QStringLiteral("0.5");
    std::int32_t binomiaaln = 10;
    QString normaalgem = QStringLiteral("0"), normaalsd = QStringLiteral("1");
    long double lambda = 1, expgem = 1;
    std::int32_t gooigetal = 4, gooikeer = 1, gooivan = 1, gooitot = 6;
    QStringList lijst{QStringLiteral("87;84;85.2;76")};
    std::int32_t uniekvan = 1, uniektot = 6, uniekaantal = 3;
    QString ruism1 = QStringLiteral("0"), ruiss1 = QStringLiteral("1");
    QString ruism2 = QStringLiteral("2"), ruiss2 = QStringLiteral("1");
    QString ruiskans = QStringLiteral("0.5");
    long double hyperpopulatie = 30, hyperdeelgroep = 10, hypersteekproef = 15;
    long double driehoekmin = 1, driehoektop = 3, driehoekmax = 4;
};

// The parameters of one run (or of the preview), checked.
struct tparameters {
    std::int32_t soort = kGeheel;
    std::int32_t herhalingen = 1; // values per step: Number at a time where it applies, else 1
    long double vanreeel = 0, totreeel = 1;
    std::int32_t vangetal = 1, totgetal = 6;
    long double kans = 0.5L;
    std::int32_t binn = 10;
    long double gemiddelde = 0, standaarddeviatie = 1; // also the Poisson and exponential mean
    std::int32_t gooivan = 1, gooitot = 6, gooigetal = 4, gooikeer = 1;
    std::int32_t uniekvan = 1, uniektot = 6, uniekaantal = 3;
    long double ruism1 = 0, ruism2 = 2, ruiss1 = 1, ruiss2 = 1, ruiskans = 0.5L;
    std::int32_t hyperpopulatie = 30, hyperdeelgroep = 10, hypersteekproef = 15;
    long double driehoekmin = 1, driehoektop = 3, driehoekmax = 4;
    long double driehoekkans = 0, driehoekfactor1 = 0, driehoekfactor2 = 0;
    std::int32_t decimalen = 0; // 0: whole numbers
    long double bereikmin = 1.0L, bereikmax = 10.0L;

    QStringList lijstregels;
    std::vector<long double> lijstwaarden;
    std::int32_t lijstlengte = 0;
    std::vector<std::int32_t> volgorde;
    std::vector<std::uint8_t> nietgezien;
};

// Checks the parameters of the chosen kind and, when they are usable, puts them into p: true.
// Otherwise false with the reason, and p is left as it was (Throw until and Stop until different
// keep p's value range, as the preview and the pictures expect).
bool startparameters(const ttrekinvoer& invoer, tparameters& p, QString& reden);

// The list of numbers of the two list kinds into p's list fields; decimals are the most any
// number has. False with "Wrong number in list" or "Too few numbers in list".
bool verwerklijst(const ttrekinvoer& invoer, tparameters& p, std::int32_t& decimalen, QString& reden);
// Trimmed; tabs, quotes and ";" as blanks; no two blanks after each other.
QString schoonlijstregel(const QString& regel);

// Whether the values of a kind are whole numbers, which the run stores as integers.
bool heelgetallig(const tparameters& p);

// Draws from a checked parameter record.
class ttrekker {
public:
    explicit ttrekker(tparameters p) : p_(std::move(p)) {}
    const tparameters& parameters() const { return p_; }

    // At the start of each step of the kinds without replacement: the first herhalingen
    // positions become a random choice of different positions.
    void nieuwestap();
    // One value, for every kind but 2 and 10.
    long double geefrandom();
    // Value i of the current step of kinds 2 and 10.
    long double geefvolgende(std::int32_t i) const;
    // The numbers of the last Throw until or Stop until different series, cut after 200
    // characters with "....".
    const QString& worpentekst() const { return worpentekst_; }

private:
    std::int32_t worpen(bool uniek);
    tparameters p_;
    QString worpentekst_;
};

} // namespace pm
