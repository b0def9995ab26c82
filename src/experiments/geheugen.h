#pragma once
// The memory game: a game shows K words picked from a list of 1001, one at a time; the players
// write down what they remember, and the number of good words is entered per player and game.
// Three play modes: alone (one record, one row a game), with a class of named players and with
// anonymous players (one record a player, one column a game). Entry j of every good and false
// array belongs to game j of its mode.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace pm {

class RandomGenerator;
class tsetup;

inline constexpr int geheugenaantalwoorden = 1001;
inline constexpr std::int32_t geheugenminwoorden = 3;
inline constexpr std::int32_t geheugenmaxwoorden = 1000;
inline constexpr std::int32_t geheugenmaxanoniem = 1000;
// A names file larger than this is no list of a class.
inline constexpr qsizetype geheugenmaxnamenbestand = 1 << 20;

const std::array<const char*, geheugenaantalwoorden>& woordenlijst();

struct tplay {
    long double tijd = 1;     // seconds a word
    std::int32_t aantal = 15; // words shown
};

struct tresultaat {
    QString naam;
    std::vector<std::int32_t> goed;
    std::vector<std::int32_t> fout;
};

enum class tgeheugenmodus { individueel = 0, klas = 1, anoniem = 2 };

// What the t-test page is handed: the count, mean and sample standard deviation of the good
// counts.
struct tgeheugentoets {
    std::int32_t n = 0;
    long double gemiddelde = 0;
    long double sd = 0;
};

class tgeheugen {
public:
    tgeheugenmodus modus = tgeheugenmodus::individueel;
    std::vector<tplay> spellen;        // alone
    tresultaat individueel;            // alone; its name empty
    std::vector<tplay> klasspellen;    // with class or anonymous
    std::vector<tresultaat> spelers;   // with class or anonymous
    std::int32_t aantalnamen = 0;      // names read from the names list
    std::vector<std::int32_t> gekozen; // the word indexes of the current game
    // -2 blank, -1 all words, 0 and up the word on show.
    std::int32_t toonstand = -2;
    bool invoer = true; // results may be entered

    // Empties both game lists and every result; anonymous play makes its players afresh.
    void herstart(std::int32_t anoniemen);
    // The non-empty trimmed lines are the players' names; the count is returned.
    std::int32_t leesspelers(const QStringList& regels);
    // As many anonymous players as asked, new ones with a 0 for every class game.
    void zetanoniemen(std::int32_t aantal);

    const std::vector<tplay>& huidigespellen() const;
    // START's record: the game, a 0 for every result of its mode, K different word indexes.
    void nieuwspel(long double tijd, std::int32_t K, RandomGenerator& r);
    // One tick of the show; true when the last word has been shown.
    bool tik();

    // The results grid, without its header row.
    int gridrijen() const;
    int gridkolommen() const;
    QString gridkop(int kolom) const;
    QString gridcel(int rij, int kolom) const;
    bool bewerkbaar(int rij, int kolom) const;
    // The largest good or false count the cell takes: its game's number of words.
    std::int32_t invoermaximum(int rij, int kolom) const;
    // Stores a typed count; false, keeping the stored one, for anything but a whole number from
    // 0 to invoermaximum.
    bool zetcel(int rij, int kolom, const QString& tekst);

    // The list of class games.
    int spelrijen() const;
    QString spelcel(int rij, int kolom) const;

    // One case per game and player.
    std::unique_ptr<tsetup> vertaalexperiment() const;
    std::int32_t aantalresultaten() const;
    // None below 5 results.
    std::optional<tgeheugentoets> ttoets() const;

private:
    std::int32_t* celwaarde(int rij, int kolom);
};

// Places of the words when all are shown: r a column, columns at most the widest word + 30
// apart, h the line height.
std::vector<QPoint> geheugenwoordplaatsen(int breedte, int hoogte, int h, std::int32_t K, int breedstewoord);

// A names file as lines: UTF-8 when it is valid UTF-8, else Windows-1252.
QStringList leesnamenbestand(const QByteArray& bytes);

} // namespace pm
