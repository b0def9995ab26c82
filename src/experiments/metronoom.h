#pragma once
// The metronome experiment: the taps a player makes to the beat, their numbering per player and
// metronome setting, the data set built from them, and the geometry of the metronome picture
// (all plain numbers of the picture's size, so the window only paints them).
//
// Taps are core's tscore records. The model owns them in `resultaten`; `spelresultaten`
// (the current or last game) and `spellen` (the first record of every player-and-setting pair,
// which carries that pair's counter) point into it.
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/algprocs.h"

namespace pm {

class tsetup;

// Label values of the tempo choices: seven named tempos, "Own speed" and music.
inline constexpr std::array<std::int32_t, 9> metronoomtempocodes{40, 52, 76, 96, 120, 180, 208, 0, 290};
inline constexpr std::int32_t metronoomkeuzemuziek = 8;
inline constexpr std::int32_t metronoomminbpm = 40;
inline constexpr std::int32_t metronoommaxbpm = 208;

// The eight items of the tempo group.
QStringList metronoomtempoteksten();
// Timer1's interval at a tempo: 60000 / bpm ms, rounded.
std::int32_t metronoominterval(std::int32_t bpm);
// A tempo typed in the edit box: a whole number from 40 to 208, else none.
std::optional<std::int32_t> metronoomgetypttempo(const QString& tekst);

class tmetronoommodel {
public:
    std::vector<std::unique_ptr<tscore>> resultaten;
    std::vector<tscore*> spelresultaten;
    std::vector<tscore*> spellen;
    tscore* huidigspel = nullptr;
    // Stopwatch reading of the previous tap; below 0 until the starting tap of a game.
    long double vorigetik = -1;

    // A new game: no taps yet, the next tap only starts the timing.
    void startspel();
    // A tap read at dezetik ms. The starting tap gives none, nor does a tap at no later reading
    // than the previous one; every other tap is recorded, numbered on for its player and
    // setting, and returned.
    tscore* tik(long double dezetik, std::int32_t tempokeuze, std::int32_t instelling, const QString& speler);
    void wis();

    // "Number", "Tempo", "bpm" and "Player", one case per tap.
    std::unique_ptr<tsetup> vertaalexperiment() const;
};

// The picture: W and H the paint box's size; the metronome takes the left half.
struct tmetronoommaat {
    int W = 0, H = 0;
    int cx = 0, hw = 0, u = 0;
};
tmetronoommaat metronoommaat(int W, int H);

QPolygon metronoomlichaam(const tmetronoommaat& m);
// The scale window, its slanted sides 20 pixels inside the body's.
QPolygon metronoomschaal(const tmetronoommaat& m);
QRect metronoomvoet(const tmetronoommaat& m);
QPoint metronoomdraaipunt(const tmetronoommaat& m);
// The weight's top edge at a tempo.
int metronoomgewichty(const tmetronoommaat& m, std::int32_t bpm);
// Radians: sweeping from one side to the other in one beat, t ms after the last tick.
long double metronoomhoek(long double t, std::int32_t bpm);
// A point turned about the pivot; kant gives the sign of the horizontal part.
QPoint metronoomdraai(const tmetronoommaat& m, QPoint p, long double a, bool kant);
// The rod's far end and the weight, turned by a.
QPoint metronoomstangeind(const tmetronoommaat& m, long double a, bool kant);
QPolygon metronoomgewicht(const tmetronoommaat& m, std::int32_t bpm, long double a, bool kant);
// The tempo while the weight is dragged dy pixels down from where it was at sleepbpm.
std::int32_t metronoomsleeptempo(const tmetronoommaat& m, std::int32_t sleepbpm, int dy);

// A prompt box for a text of that width, with the height and width of "h" and "w": its left
// edge at the middle, moved left to fit (centred instead when gecentreerd).
QRect metronoomaansporing(const tmetronoommaat& m, int tekstbreedte, int hoogteh, int breedtew, bool gecentreerd);

} // namespace pm
