// The frame's table of the fourteen simulation windows, row by row as their windows need it.
#include <gtest/gtest.h>

#include "games/simvensters.h"
#include "platform/random.h"

using namespace pm;

// The expected values are written out here separately, so a deliberate change to a row of the
// table has to be made in both places. Rows are looked up by class name, so their order in the
// table plays no part.
TEST(SimulationWindowTable, EveryRow)
{
    using S = tstapsoort;
    using F = tsnelsoort;
    using U = tuitvoersoort;
    using T = ttoetsmodus;
    // The rows below fill these fields by position. The six booleans at the end would still
    // compile if two were swapped, so keep their order in step with the declaration.
    struct Row {
        const char* klasse;
        int code, help, start;
        S step;
        int normal, fast;
        F fastKind;
        // Position of the info for a window of 1000 by 600. It is left empty for Trrform, whose
        // point follows the window size and is checked after the loop.
        QPoint info;
        U output;
        T keys;
        bool offOnDeactivate, speedOnActivate, fastOnActivate, offOnClose, interruptFirst, firstStep;
    };
    const Row rows[] = {
        {"Tmuntenform", 5001, 1070, 0, S::itemperitem, 1000, 100, F::interval, {350, 200}, U::onderwerkbalk, T::alle, false, false, false, false, false, true},
        {"Tdobbelenform", 5002, 360, 0, S::itemperitem, 1000, 100, F::interval, {200, 20}, U::onderwerkbalk, T::alle, false, false, false, false, false, true},
        {"Tmonopolyform", 5007, 1045, 1, S::volgende, 3000, 3, F::inhalen, {100, 240}, U::tekstregels, T::alle, false, false, false, false, false, false},
        {"Tgaltonform", 6002, 175, 1, S::volgende, 1000, 5, F::inhalen, {200, 400}, U::onderwerkbalk, T::alle, true, false, false, false, true, true},
        {"TroosterForm", 6003, 1450, 0, S::volgende, 500, 15, F::inhalen, {200, 300}, U::tekenbitmap, T::spatie, false, false, false, false, true, false},
        {"Tballenform", 5025, 108, 0, S::volgende, 500, 5, F::interval, {550, 200}, U::heelvenster, T::eigen, false, false, false, false, false, true},
        {"Tregenform", 5017, 1640, 0, S::volgende, 500, 10, F::interval, {350, 150}, U::onderwerkbalk, T::geen, false, false, false, false, false, true},
        {"Trrform", 5014, 1410, 0, S::itemperitem, 1000, 100, F::interval, {}, U::onderwerkbalk, T::alle, false, false, false, false, true, true},
        {"Tshownoshowform", 5004, 1420, 0, S::volgende, 500, 50, F::interval, {200, 20}, U::onderwerkbalk, T::alle, true, true, false, false, false, false},
        {"Tsigaretform", 5003, 1430, 0, S::itemperitem, 1000, 100, F::interval, {100, 40}, U::onderwerkbalk, T::alle, false, false, false, false, false, true},
        {"Tshowrouletteform", 5008, 1440, 0, S::volgende, 1000, 3, F::interval, {300, 200}, U::onderwerkbalk, T::alle, true, false, false, false, false, false},
        {"Tshowsnackform", 5006, 1530, 2, S::volgende, 1000, 10, F::interval, {200, 40}, U::onderwerkbalk, T::alle, true, false, true, true, false, false},
        {"Tspeelfruitform", 5009, 520, 0, S::volgende, 2000, 10, F::interval, {40, 200}, U::onderwerkbalk, T::alle, false, false, false, true, false, true},
        {"Tbankform", 5013, 150, 0, S::bankinterval, 1000, 100, F::interval, {20, 180}, U::onderwerkbalk, T::rustweg, false, false, false, false, false, true},
    };
    // Equal sizes, together with a successful lookup of each distinct name below, mean that the
    // table holds no window besides these.
    ASSERT_EQ(simvensters().size(), std::size(rows));
    for (const Row& w : rows) {
        SCOPED_TRACE(w.klasse);
        const tsimvensterregel& r = simvenster(w.klasse);
        EXPECT_EQ(r.code, w.code);
        EXPECT_EQ(r.helpcontext, w.help);
        EXPECT_EQ(r.startsnelheid, w.start);
        EXPECT_EQ(r.snelheden.stap, w.step);
        EXPECT_EQ(r.snelheden.normaal, w.normal);
        EXPECT_EQ(r.snelheden.snel, w.fast);
        EXPECT_EQ(r.snelheden.snelsoort, w.fastKind);
        EXPECT_EQ(r.snelheden.interruptvooraf, w.interruptFirst);
        EXPECT_EQ(r.snelheden.eerstestap, w.firstStep);
        EXPECT_EQ(r.uitvoer, w.output);
        EXPECT_EQ(r.toetsen, w.keys);
        EXPECT_EQ(r.timeruitbijdeactiveren, w.offOnDeactivate);
        EXPECT_EQ(r.snelheidbijactiveren, w.speedOnActivate);
        EXPECT_EQ(r.snelbijactiveren, w.fastOnActivate);
        EXPECT_EQ(r.timeruitbijsluiten, w.offOnClose);
        // Just one window has this set, so it is derived from the name and has no column of its
        // own.
        EXPECT_EQ(r.experimentonderbreekt, std::string(w.klasse) == "Tdobbelenform");
        // A relative point has no fixed value to compare with, so the row's info is skipped.
        if (!r.inforelatief) {
            EXPECT_EQ(infopunt(r, {1000, 600}), w.info);
        }
    }
    // 1000 * 4 / 5 = 800 and 600 / 2 = 300.
    EXPECT_EQ(infopunt(simvenster("Trrform"), {1000, 600}), QPoint(800, 300)) << "4/5 of the width, half the height";
    EXPECT_EQ(simvenster("Tsigaretform").info2, QPoint(700, 140));
    // An unknown class name must throw; a default row would hide a typing error in a window's
    // name.
    EXPECT_THROW(simvenster("Tgeenform"), std::out_of_range);
}

namespace {
// Stands in for seeding by the clock and puts the generator in the same state at each call.
void fixedSeed() { programRandom().seed(77); }
} // namespace

// zaaiuitklok() has to go through the installed seeder. The first draw moves the generator on, so
// the second can only equal it if the generator was really seeded again.
TEST(SimulationSeeding, AnInstalledSeederMakesRunsRepeat)
{
    const tzaaier previous = zetzaaier(fixedSeed);
    zaaiuitklok();
    const double a = programRandom().uniform();
    zaaiuitklok();
    EXPECT_EQ(programRandom().uniform(), a);
    // The seeder is shared by the whole program, so the previous one is put back. The check above
    // is an EXPECT, so a mismatch does not skip this line.
    zetzaaier(previous);
}
