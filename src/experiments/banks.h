#pragma once
// The dice game Banks: six players A to F on cells 1 to 6, three dice a game; a player gains a
// coin for every die showing the player's number and loses one when none does; the bank takes
// the losses and pays the gains. Players, cells and dice are 0-based here (A = 0, cell 1 = 0).
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

namespace pm {

class RandomGenerator;

class tbank {
public:
    std::array<std::int32_t, 6> keuze{}; // each player's cell
    std::array<std::int32_t, 3> stenen{-1, -1, -1};
    std::array<std::int32_t, 6> treffers{-1, -1, -1, -1, -1, -1};
    std::array<std::int32_t, 6> winst{};
    std::int32_t bankwinst = 0;
    std::int32_t uitbetaald = 0, verliezers = 0;
    std::int32_t fase = 0;
    std::int32_t gespeeld = 0;
    QString speltekst = QStringLiteral("Die");

    void willekeurig(RandomGenerator& toeval); // each player on a random cell
    void opvolgorde();                         // A-1 ... F-6
    void start();

    // The next phase of the game: 1 the players choose, 2 the dice are thrown, 3 the prizes
    // are paid. Returns the phase done.
    std::int32_t volgendeworp(RandomGenerator& toeval);
    void kiezen();
    void gooien(const std::array<std::int32_t, 3>& d);
    void uitbetalen();

    // The totals table (8 columns, 3 rows) and the game table (3 columns, 8 rows).
    QString totaalcel(int kolom, int rij) const;
    QString spelcel(int kolom, int rij) const;
};

// The board of W x H with text measures a (half the width of "6") and b (half its height).
struct tbankbord {
    int u = 0, q = 0, c = 0;
    QRect buiten, midden;
    int lijny = 0;
    std::array<QRect, 6> cellen;   // cells 1..6
    std::array<QPoint, 6> spelers; // each token's top-left
    std::array<QPoint, 3> stenen;  // each thrown die's top-left (unused for a die not thrown)
};
tbankbord bankbord(const tbank& m, int W, int H, int a, int b);

} // namespace pm
