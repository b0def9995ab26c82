#pragma once
// A game of two players with two pure strategies each. Player 1 chooses the row (strategy 1
// with probability x), player 2 the column (strategy 1 with probability y). Payoffs and the
// two probabilities are fractions so that the collected formulas and the mixed equilibrium
// stay exact while the pupil types whole numbers or fractions; a product that leaves the
// int32 range turns that one result into a decimal.
//
// Indexes of the accessors are 1-based as in the lesson: u(i, j, p) is the payoff of player p
// when row i and column j are played.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "core/breuk.h"
#include "core/modelbestand.h"
#include "platform/binstream.h"

namespace pm {

class tmixed {
public:
    // The empty fractions; coefficients and equilibrium stay empty until the first bereken.
    tmixed() = default;
    tmixed(const tmixed&) = delete;
    tmixed& operator=(const tmixed&) = delete;

    static std::unique_ptr<tmixed> create();
    // Opens a file or http(s) address and reads what it can. The game always comes back,
    // holding what was read before a failure; the outcome says whether it was read whole.
    static std::unique_ptr<tmixed> laadvanbestand(const QString& naam, tleesuitkomst& uitkomst);

    void voorbeeld();
    // The fourteen texts of the .mixed layout; a short or damaged stream keeps what came before.
    tleesuitkomst lees(BinaryStream& s);
    void schrijf(BinaryStream& s) const;
    // False, with the old file untouched, when it cannot be written.
    bool bewaar(const QString& naam);

    void bereken();
    void verwachtingen();
    // EP1 and EP2 at (x, y), not clamped.
    std::pair<long double, long double> epin(long double x, long double y) const;
    void richtingen(long double x, long double y);

    QString somtekst(int p) const;
    QString uitgewerktetekst(int p) const;
    QString vereenvoudigdetekst(int p);

    tbreuk& u(int i, int j, int p) { return uitbetaling[i - 1][j - 1][p - 1]; }
    const tbreuk& u(int i, int j, int p) const { return uitbetaling[i - 1][j - 1][p - 1]; }

    tbreuk uitbetaling[2][2][2];
    std::array<std::int32_t, 4> tabelbreedte{};
    std::array<std::int32_t, 4> algebrabreedte{};
    tbreuk kansx, kansy, kanseenminx, kanseenminy;
    // [0] player 1, [1] player 2.
    std::array<std::optional<tbreuk>, 2> coefx, coefxy, coefy, constante;
    std::array<long double, 2> epwaarde{};
    std::optional<tbreuk> evenwichty, evenwichtx;
    std::array<tbreuk, 2> verwachting;
    // [row - 1][player - 1]
    tbreuk rijverwachting[2][2];
    tbreukrechthoek pijlkolom, pijlrij;
    std::array<std::int32_t, 4> kader{};
    std::array<std::int32_t, 4> algebrakader{};
    std::array<QString, 4> strategienaam;
    std::array<tbreukrechthoek, 4> naamvak{};
    std::array<QString, 2> evenwichtwaarde;
    std::int32_t actief = 0;
    QString bestandsnaam;
    // [0] EP2 when y rises, [1] EP2 when y falls, [2] EP1 when x falls, [3] EP1 when x rises:
    // 0 shown as "-", 1 as "=", 2 as "+".
    std::array<std::uint8_t, 4> richting{};
};

// doel := 1 - bron; when the exact complement leaves the int32 range, the decimal one.
void zetcomplement(tbreuk& doel, const tbreuk& bron);

// The current game, kept with its edits while the program runs.
extern std::unique_ptr<tmixed> huidigemixed;

} // namespace pm
