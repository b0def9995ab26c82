#pragma once
// Regression to the mean: 300 persons do one task twice, success = talent + luck, one talent
// per person and a fresh luck per attempt. The model, its statistics, the tables by thirds and
// the geometry of the result chart, which is many screens wide and is never held as one picture.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace pm {

inline constexpr std::int32_t gemiddelden = 300;

struct tproefpersoon {
    long double score1 = 0, score2 = 0, talent = 0, geluk1 = 0, geluk2 = 0;
};

// Keys of sorteerpersonen.
enum tpersoonsleutel : std::int32_t {
    sleutelscore1 = 0,
    sleutelscore2 = 1,
    sleuteltalent = 2,
    sleutelgeluk1 = 3,
    sleutelgeluk2 = 4
};

long double persoonwaarde(const tproefpersoon& p, std::int32_t sleutel);

// Sorts order[laag .. hoog] ascending by the key of the persons it points at.
void sorteerpersonen(const std::vector<tproefpersoon>& personen, std::int32_t sleutel, std::int32_t laag,
                     std::int32_t hoog, std::vector<std::int32_t>& order);

struct tgemiddeldemodel {
    long double mutalent = 40, sigmatalent = 10, mugeluk = 40, sigmageluk = 15;
    bool geldig() const { return sigmatalent > 0 && sigmageluk > 0; }
};

// "%.4f" of the slope with a blank after a minus sign, then "+ c" or "- |c|".
QString scorevergelijking(const QString& links, const QString& rechts, long double helling, long double constante);

struct tmodelteksten {
    bool ok = false;
    long double rho = 0;
    QString label20, label26, label27, rho2; // rho2: the formula text of ρ²
};
// The model's own regression lines: ρ = σT² / (σT² + σL²), c = (μT + μL)(1 − ρ). Not ok while a
// σ is 0 or less.
tmodelteksten modelvergelijkingen(const tgemiddeldemodel& model);

// One third of a table (or the total row): counts "lower", "higher", the size, the means.
struct tderde {
    std::int32_t lager = 0, hoger = 0, aantal = 0;
    long double gem1 = 0, gem2 = 0, verschil = 0;
};
using tderdetabel = std::array<tderde, 4>;

class tregressienaarmidden {
public:
    std::vector<tproefpersoon> personen;
    // By key: the order by score 1, score 2, talent, luck 1, luck 2.
    std::array<std::vector<std::int32_t>, 5> orders;
    std::vector<std::int32_t> rang1, rang2; // position of each person in the score-1 / score-2 order
    long double grootste = 0;
    long double r = 0, b21 = 0, a21 = 0, b12 = 0, a12 = 0;
    QString tekstscore1, tekstscore2, tekstr; // r line with the score-1 / score-2 equation, r alone
    tderdetabel perscore1, perscore2;

    // Draws 300 persons and computes everything. With a σ of 0 or less nothing changes and it
    // returns false: the missing value of the normal draw must never enter the sums.
    bool simuleer(const tgemiddeldemodel& model);
    // Computes statistics, orders and tables from the persons as they stand.
    void bereken();
};

// The result chart: one slot per person across a virtual width.
struct tresultaatslot {
    std::int32_t x1 = 0, x2 = 0, a = 0, b = 0; // slot edges and the two attempts' positions
};
std::int32_t resultaatbreedte(std::int32_t n, std::int32_t schermbreedte);
tresultaatslot resultaatslot(std::int32_t j, std::int32_t n, std::int32_t breedte);
// Pixels per score unit: (height − 40) / the largest score; 0 without a positive score.
long double resultaatschaal(std::int32_t hoogte, long double grootste);
// The slots j with some pixel in [links, rechts).
std::pair<std::int32_t, std::int32_t> resultaatslots(std::int32_t links, std::int32_t rechts, std::int32_t n,
                                                     std::int32_t breedte);

} // namespace pm
