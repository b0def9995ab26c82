#pragma once
// One row per simulation window that carries the run controls: its speeds, its Info point, how
// its Output and keys behave and what it does on activation. A window takes its row by class
// name (simvenster) and hands row.snelheden to its tsimstand; nothing else of a window's frame
// behaviour is its own.
#include <QPoint>
#include <QSize>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/simstand.h"

namespace pm {

enum class tuitvoersoort : std::uint8_t {
    onderwerkbalk, // the client area below the tool strip
    tekstregels,   // the window's results as text lines
    tekenbitmap,   // the window's drawing bitmap
    heelvenster    // the whole client area
};

struct tsimvensterregel {
    const char* klasse;
    std::int32_t code;
    std::int32_t helpcontext;
    std::int32_t startsnelheid; // 0 Step, 1 Normal, 2 Fast
    tsimsnelheden snelheden;
    QPoint info;                 // the general hint, in window co-ordinates
    bool inforelatief = false;   // instead at 4/5 of the window's width and half its height
    std::optional<QPoint> info2; // a second general hint
    tuitvoersoort uitvoer = tuitvoersoort::onderwerkbalk;
    ttoetsmodus toetsen = ttoetsmodus::alle;
    bool timeruitbijdeactiveren = false;
    bool snelheidbijactiveren = false; // the speed is applied again on activation
    bool snelbijactiveren = false;     // Fast is chosen on every activation
    bool timeruitbijsluiten = false;
    // The dice window: the end of a Step experiment interrupts instead of waiting for Next.
    bool experimentonderbreekt = false;
};

const std::vector<tsimvensterregel>& simvensters();
// The row of a window class; throws std::out_of_range for a class without one.
const tsimvensterregel& simvenster(const char* klasse);
// The general hint's point for a window of this size.
QPoint infopunt(const tsimvensterregel& r, QSize venster);

// Begin's "the random generator is seeded from the clock". Tests install a fixed seed instead,
// so that a run repeats exactly; the installed seeder is returned for restoring.
using tzaaier = void (*)();
void zaaiuitklok();
tzaaier zetzaaier(tzaaier zaaier);

} // namespace pm
