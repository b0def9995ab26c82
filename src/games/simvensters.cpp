/*
 * Builds one fixed table of run settings for the simulation windows and looks rows up by class
 * name. The table is made on the first call of simvensters and does not change afterwards, so a
 * reference from simvenster stays valid for the rest of the run. Separately, the code holds one
 * replaceable seeding function, which zaaiuitklok calls and zetzaaier swaps. Table and seeder are
 * function-local statics, so they are ready as soon as other code asks for them.
 */
#include "games/simvensters.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/random.h"

namespace pm {

namespace {

using S = tstapsoort;
using F = tsnelsoort;
using U = tuitvoersoort;
using T = ttoetsmodus;

tsimsnelheden sn(S stap, int normaal, int snel, F soort = F::interval, bool vooraf = false, bool eerste = false)
{
    return {stap, normaal, snel, soort, vooraf, eerste};
}

std::vector<tsimvensterregel> maaktabel()
{
    std::vector<tsimvensterregel> t;
    // The returned reference points into t and holds until the next push_back, which may move the
    // rows. Extra settings must therefore be made on a row before the next one is added; fields
    // not passed here keep the defaults of the struct.
    auto regel = [&](const char* klasse, int code, int help, int start, tsimsnelheden s,
                     QPoint info) -> tsimvensterregel& {
        tsimvensterregel r{klasse, code, help, start, s, info, false, std::nullopt};
        t.push_back(r);
        return t.back();
    };
    regel("Tmuntenform", 5001, 1070, 0, sn(S::itemperitem, 1000, 100, F::interval, false, true), {350, 200});
    regel("Tdobbelenform", 5002, 360, 0, sn(S::itemperitem, 1000, 100, F::interval, false, true), {200, 20})
        .experimentonderbreekt = true;
    regel("Tmonopolyform", 5007, 1045, 1, sn(S::volgende, 3000, 3, F::inhalen), {100, 240}).uitvoer = U::tekstregels;
    regel("Tgaltonform", 6002, 175, 1, sn(S::volgende, 1000, 5, F::inhalen, true, true), {200, 400})
        .timeruitbijdeactiveren = true;
    {
        auto& r = regel("TroosterForm", 6003, 1450, 0, sn(S::volgende, 500, 15, F::inhalen, true), {200, 300});
        r.toetsen = T::spatie;
        r.uitvoer = U::tekenbitmap;
    }
    {
        auto& r = regel("Tballenform", 5025, 108, 0, sn(S::volgende, 500, 5, F::interval, false, true), {550, 200});
        r.uitvoer = U::heelvenster;
        r.toetsen = T::eigen;
    }
    regel("Tregenform", 5017, 1640, 0, sn(S::volgende, 500, 10, F::interval, false, true), {350, 150}).toetsen =
        T::geen;
    // No fixed point is given, because infopunt ignores info when inforelatief is set.
    regel("Trrform", 5014, 1410, 0, sn(S::itemperitem, 1000, 100, F::interval, true, true), {}).inforelatief = true;
    {
        auto& r = regel("Tshownoshowform", 5004, 1420, 0, sn(S::volgende, 500, 50), {200, 20});
        r.timeruitbijdeactiveren = true;
        r.snelheidbijactiveren = true;
    }
    regel("Tsigaretform", 5003, 1430, 0, sn(S::itemperitem, 1000, 100, F::interval, false, true), {100, 40}).info2 =
        QPoint(700, 140);
    regel("Tshowrouletteform", 5008, 1440, 0, sn(S::volgende, 1000, 3), {300, 200}).timeruitbijdeactiveren = true;
    {
        auto& r = regel("Tshowsnackform", 5006, 1530, 2, sn(S::volgende, 1000, 10), {200, 40});
        r.snelbijactiveren = true;
        r.timeruitbijdeactiveren = true;
        r.timeruitbijsluiten = true;
    }
    regel("Tspeelfruitform", 5009, 520, 0, sn(S::volgende, 2000, 10, F::interval, false, true), {40, 200})
        .timeruitbijsluiten = true;
    regel("Tbankform", 5013, 150, 0, sn(S::bankinterval, 1000, 100, F::interval, false, true), {20, 180}).toetsen =
        T::rustweg;
    return t;
}

void klokzaaier()
{
    programRandom().randomize();
}

tzaaier& huidigezaaier()
{
    static tzaaier z = klokzaaier;
    return z;
}

} // namespace

const std::vector<tsimvensterregel>& simvensters()
{
    static const std::vector<tsimvensterregel> tabel = maaktabel();
    return tabel;
}

const tsimvensterregel& simvenster(const char* klasse)
{
    // strcmp compares the characters, so the caller's string need not be the table's own pointer.
    for (const tsimvensterregel& r : simvensters())
        if (std::strcmp(r.klasse, klasse) == 0)
            return r;
    throw std::out_of_range(std::string("no simulation window ") + klasse);
}

QPoint infopunt(const tsimvensterregel& r, QSize venster)
{
    // Multiplying before dividing keeps the precision of whole numbers: a window of 801 by 600
    // gives 640 and 300.
    if (r.inforelatief)
        return {venster.width() * 4 / 5, venster.height() / 2};
    return r.info;
}

void zaaiuitklok()
{
    (huidigezaaier() ? huidigezaaier() : klokzaaier)();
}

// A null argument puts the clock seeder back, so the stored pointer is not null after this call.
// To restore the earlier seeder, pass the returned pointer in again.
tzaaier zetzaaier(tzaaier zaaier)
{
    tzaaier oud = huidigezaaier();
    huidigezaaier() = zaaier ? zaaier : klokzaaier;
    return oud;
}

} // namespace pm
