#pragma once
// One pawn walking the 40 squares of the board with two dice: doubles, three doubles to jail,
// the Go To Jail square and the moving cards of the Chance and Community Chest decks. Counts
// how often each square is visited. No widgets: the window draws what this records.
#include <QRgb>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace pm {

class RandomGenerator;

inline constexpr int monopolyvelden = 40;
inline constexpr int monopolyjail = 10;
// The start square and every square reached in one turn stay well below this.
inline constexpr std::size_t monopolymaxpad = 41;

struct tmonopolyveld {
    QString naam;   // name part
    QString suffix; // with its own leading blank, or empty
    QRgb kleur;
};
const std::array<tmonopolyveld, monopolyvelden>& monopolybord();

// A card that moves the pawn. doel -1 is "back three places".
struct tmonopolykaart {
    enum tlangsstart : std::uint8_t { nooit, altijd, voorbij } langs;
    std::int32_t doel;
    const char* melding;
};
// Chance: Illinois, Boardwalk, Go, Pennsylvania Railroad, back three, St. Charles, jail.
const std::array<tmonopolykaart, 7>& kanskaarten();
// Community Chest: Go, Mediterranean, jail.
const std::array<tmonopolykaart, 3>& fondskaarten();

class tmonopoly {
public:
    std::int32_t veld = 0;
    std::int32_t dubbel = 0;       // consecutive doubles
    std::vector<std::int32_t> pad; // this turn's squares, while drawn
    QString melding;
    std::int32_t worpen = 0, beurten = 0, posities = 0, langsstart = 0;
    std::array<std::int32_t, monopolyvelden> bezoeken{};

    // Deck positions (1..16) of the move cards, and the draw counters (1..16; 0 before the
    // first card of the window's life).
    std::array<std::int32_t, 7> kansposities{};
    std::array<std::int32_t, 3> fondsposities{};
    std::int32_t kansteller = 0, fondsteller = 0;

    // Deals the decks; the draw counters run on.
    void init(RandomGenerator& toeval);
    // Begin: the counts afresh, the pawn on Go. Doubles, decks and counters are kept.
    void start();

    // The first half of a throw: a new turn unless a double is pending, the dice. With
    // tekenen the path starts again at the current square when a turn begins.
    struct tworp {
        std::int32_t d1 = 0, d2 = 0;
        bool nieuwebeurt = false;
    };
    tworp gooi(RandomGenerator& toeval, bool tekenen);
    // The second half: the move, doubles, cards and Go To Jail.
    void verplaats(const tworp& w, bool tekenen);
    // Both halves.
    tworp volgendestap(RandomGenerator& toeval, bool tekenen);

    // A card from the deck when the pawn stands on its square; true when it moved the pawn.
    bool trekkanskaart(bool tekenen);
    bool trekfondskaart(bool tekenen);

    // A square's count box text: the visits, or with percentages their share ("%.2f"; empty
    // while nothing is counted).
    QString punten(int i, bool procenten) const;
    // The Output lines.
    QStringList uitvoerregels(bool procenten) const;

private:
    void bezoek(std::int32_t v, bool tekenen);
    bool kaart(const tmonopolykaart& k, bool tekenen);
};

} // namespace pm
