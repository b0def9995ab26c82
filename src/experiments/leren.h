#pragma once
// The typing-prediction game: after forty training digits the computer learns, for each
// combination of the three preceding digits, how likely a 1 follows, and predicts every next
// digit before it is typed, learning on.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace pm {

struct tcombinatie {
    QString tekst; // the oldest digit first
    std::int32_t aantal = 0;
    std::int32_t aantal1 = 0;
    long double kans = 0.5L;
};

// The table outlives the window and is reset at the start of each game.
std::array<tcombinatie, 8>& combinaties();

inline constexpr long double leerfactor = 0.15L;
inline constexpr int lerentraining = 40;
inline constexpr std::int32_t lerenmaximum = 9999;

class tleren {
public:
    std::array<int, 3> laatste3{}; // oldest first
    std::int32_t aantalgetikt = 0;
    std::int32_t aantalgoed = 0;
    // Position k (from 1) holds the k-th typed digit and the prediction made for it.
    std::vector<char> toetsen = std::vector<char>(lerenmaximum + 2, ' ');
    std::vector<char> voorspellingen = std::vector<char>(lerenmaximum + 2, ' ');
    char huidigevoorspelling = '0';
    // aantalgoed after each typed digit, for the whole game.
    std::vector<std::int32_t> scorehistorie = std::vector<std::int32_t>(lerenmaximum + 2, 0);
    bool gestart = false;

    static int index(const std::array<int, 3>& l) { return 4 * l[2] + 2 * l[1] + l[0]; }
    static void leerstap(int i, int cijfer);
    static char voorspel(const std::array<int, 3>& l);

    // The forty training digits ("0" and "1").
    void startleren(const QString& training);
    // One typed digit; true when the game is over.
    bool beurt(char cijfer);
    // "....." before the first digit, else "%3.1f %".
    QString percentage() const;

private:
    void schuif(int cijfer);
};

// Where the tally's digits go: F digits a line, each line 4h high below a header of 2h; once
// full it scrolls by whole lines so that the next digit stays visible.
struct tturfindeling {
    int w = 0, h = 0, lw = 0;
    int F = 1;               // digits per line
    int regels = 1;          // lines that fit
    std::int32_t eerste = 0; // the first digit shown (0-based)
    int regely(std::int32_t j) const { return static_cast<int>((j - eerste) / F) * 4 * h + 2 * h; }
    int kolomx(std::int32_t j) const { return static_cast<int>(j % F + 1) * w + lw; }
};
tturfindeling turfindeling(int W, int H, int w, int h, int lw, std::int32_t getikt);

} // namespace pm
