#pragma once
// Roulette for ten players against the bank. Index 0 of the per-player arrays is the bank
// where it has a meaning (bezit[0] is the bank's profit); players are 1..10.
#include <QString>
#include <QStringList>
#include <array>
#include <bitset>
#include <cstdint>

namespace pm {

inline constexpr int roulettespelers = 10;
inline constexpr int roulettesoorten = 11;

// Flags for the numbers 0..37; a bet only ever flags 1..36.
using tgedekt = std::bitset<38>;

// The bet kinds in the order of the players' lists.
QStringList roulettesoortnamen();
bool isrood(int n);
// The first number a kind puts its bet on when the table is clicked at f.
int normaliseer(int soort, int f);
// The numbers a kind covers from its normalised first number.
tgedekt gedektenummers(int soort, int f);
int uitbetalingsfactor(int soort);

// "The game is finished after  " ... and a broke player's "after " ... label.
QString einderoulettetekst(std::int32_t worpen);
QString faillietlabel(std::int32_t worp);
// A bar's width for an amount: the part up to maxbreedte, a quarter pixel per unit.
int balkbreedte(std::int32_t bedrag, std::int32_t maxbreedte);

class troulette {
public:
    troulette(); // random kinds and positions, 300 assets and 10 stake each

    std::array<std::int32_t, 11> bezit{};
    std::array<std::int32_t, 11> inzet{};
    std::array<std::int32_t, 11> eerste{};
    std::array<std::int32_t, 11> soort{};
    std::array<std::int32_t, 11> uitbetaling{};
    std::array<std::int32_t, 11> failliet{};
    std::array<tgedekt, 11> spelergedekt{};
    std::int32_t worp = 0;
    std::int32_t aantalworpen = 0;
    std::int32_t inhetspel = roulettespelers;
    bool dubbelnul = true;

    // Fixes every player's payout factor and covered numbers for a run.
    void begin();
    // A number from the wheel: 0..36, or -1 for 00 on a wheel with 00.
    std::int32_t trek() const;
    // Settles every bet for the thrown r (-1 is 00).
    void speel(std::int32_t r);
    // trek and speel; returns r.
    std::int32_t draai();
    void vul(std::int32_t assets, std::int32_t stake);
    // Fill, and a fresh count and bank.
    void wis(std::int32_t assets, std::int32_t stake);
    std::int32_t spelersover() const;
    bool afgelopen() const { return inhetspel == 0; }
    // Tells of a finished game: OK refills from the amounts and resets the bank and count.
    // False when the user closed the message otherwise, which closes the window.
    bool afsluitensimulatie(std::int32_t assets, std::int32_t stake);
};

} // namespace pm
