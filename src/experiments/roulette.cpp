/*
 * Plays roulette for ten players who repeat a fixed bet against the bank. A kind and a first
 * number describe a bet; normaliseer and gedektenummers turn them into a set of covered numbers.
 * begin stores that set and the payout factor per player, so it must run again after a kind or
 * position changes and before speel settles a throw. Money only moves between a player and
 * bezit[0] during play, and wis restores the amounts for a new game.
 */
#include "experiments/roulette.h"

#include "core/taal.h"
#include "platform/random.h"

#include <algorithm>

namespace pm {

QStringList roulettesoortnamen()
{
    return {"single", "two vertical", "two horizontal", "trio",     "four",  "six",
            "twelve", "row(12)",      "odd or even",    "eighteen", "Colour"};
}

bool isrood(int n)
{
    // The wheel's reds: 16 is red and 24 black.
    static constexpr int rood[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    return std::find(std::begin(rood), std::end(rood), n) != std::end(rood);
}

// Maps a click on 1..36 to the start of the bet that contains it, shifted back where the bet would
// run off the table. A pair clicked at 6 starts at 5, a four clicked at 36 goes to 35 and then 32,
// covering 32, 33, 35 and 36. Normalising a result again leaves it unchanged, so begin may do so.
int normaliseer(int soort, int f)
{
    switch (soort) {
    case 1: return f % 3 == 0 ? f - 1 : f;
    case 2: return f >= 34 ? f - 3 : f;
    case 3: return 3 * ((f - 1) / 3) + 1;
    case 4:
        if (f % 3 == 0)
            --f;
        return f >= 34 ? f - 3 : f;
    case 5: return f >= 34 ? 31 : 3 * ((f - 1) / 3) + 1;
    case 6: return 12 * ((f - 1) / 12) + 1;
    // Here the result is the column, 1 to 3: 20 gives 2, and the bet covers 2, 5, ... 35.
    case 7: return ((f - 1) % 3) + 1;
    case 8: return f % 2 == 1 ? 1 : 2;
    case 9: return f >= 19 ? 19 : 1;
    // For colours the result is a code, 1 for red and 2 for black, which gedektenummers expects.
    case 10: return isrood(f) ? 1 : 2;
    default: return f;
    }
}

tgedekt gedektenummers(int soort, int f)
{
    tgedekt g;
    auto zet = [&g](int n) {
        if (n >= 1 && n <= 36)
            g.set(static_cast<std::size_t>(n));
    };
    auto reeks = [&](int van, int aantal, int stap) {
        for (int k = 0; k < aantal; ++k)
            zet(van + k * stap);
    };
    switch (soort) {
    case 0: zet(f); break;
    case 1: reeks(f, 2, 1); break;
    case 2: reeks(f, 2, 3); break;
    case 3: reeks(f, 3, 1); break;
    case 4:
        zet(f);
        zet(f + 1);
        zet(f + 3);
        zet(f + 4);
        break;
    case 5: reeks(f, 6, 1); break;
    case 6: reeks(f, 12, 1); break;
    case 7: reeks(f, 12, 3); break;
    case 8: reeks(f == 1 ? 1 : 2, 18, 2); break;
    case 9: reeks(f, 18, 1); break;
    case 10:
        for (int n = 1; n <= 36; ++n)
            if (isrood(n) == (f == 1))
                zet(n);
        break;
    default: break;
    }
    return g;
}

int uitbetalingsfactor(int soort)
{
    // Each factor is 36 divided by the numbers covered, minus 1: a four pays 36 / 4 - 1 = 8.
    static constexpr int factor[roulettesoorten] = {35, 17, 17, 11, 8, 5, 2, 2, 1, 1, 1};
    return soort >= 0 && soort < roulettesoorten ? factor[soort] : 0;
}

QString einderoulettetekst(std::int32_t worpen)
{
    return "The game is finished after  " + QString::number(worpen) + " " + " throws.";
}

QString faillietlabel(std::int32_t worp)
{
    return "after " + QString::number(worp) + " " + " throws.";
}

int balkbreedte(std::int32_t bedrag, std::int32_t maxbreedte)
{
    return std::min(bedrag, maxbreedte) / 4;
}

troulette::troulette()
{
    for (int i = 1; i <= roulettespelers; ++i) {
        bezit[i] = 300;
        inzet[i] = 10;
        soort[i] = static_cast<std::int32_t>(programRandom().below(roulettesoorten));
        eerste[i] = normaliseer(soort[i], static_cast<int>(programRandom().below(36)) + 1);
    }
}

void troulette::begin()
{
    for (int i = 1; i <= roulettespelers; ++i) {
        uitbetaling[i] = uitbetalingsfactor(soort[i]);
        spelergedekt[i] = gedektenummers(soort[i], normaliseer(soort[i], eerste[i]));
    }
}

std::int32_t troulette::trek() const
{
    if (dubbelnul)
        return static_cast<std::int32_t>(programRandom().below(38)) - 1;
    return static_cast<std::int32_t>(programRandom().below(37));
}

void troulette::speel(std::int32_t r)
{
    // 00 counts as 0 from here on, since -1 cannot index the flags; neither is covered by a bet.
    worp = std::max(r, 0);
    ++aantalworpen;
    // Counted afresh each throw: players already broke and those ruined now are taken off.
    inhetspel = roulettespelers;
    for (int i = 1; i <= roulettespelers; ++i) {
        if (bezit[i] < 1) {
            --inhetspel;
            continue;
        }
        // A player never stakes more than is left, so a loss ends at 0 at worst: with 4 left and a
        // stake of 10, the bet is 4.
        const std::int32_t s = std::min(bezit[i], inzet[i]);
        if (worp != 0 && spelergedekt[i].test(static_cast<std::size_t>(worp))) {
            bezit[i] += uitbetaling[i] * s;
            bezit[0] -= uitbetaling[i] * s;
            continue;
        }
        bezit[i] -= s;
        bezit[0] += s;
        if (bezit[i] < 1) {
            --inhetspel;
            // aantalworpen already includes this throw, so the first one is recorded as 1.
            failliet[i] = aantalworpen;
        }
    }
}

std::int32_t troulette::draai()
{
    const std::int32_t r = trek();
    speel(r);
    // Returns r rather than worp, so the caller can still tell 00 from 0.
    return r;
}

void troulette::vul(std::int32_t assets, std::int32_t stake)
{
    for (int i = 1; i <= roulettespelers; ++i) {
        bezit[i] = assets;
        inzet[i] = stake;
    }
}

void troulette::wis(std::int32_t assets, std::int32_t stake)
{
    vul(assets, stake);
    aantalworpen = 0;
    bezit[0] = 0;
}

std::int32_t troulette::spelersover() const
{
    // Counted from the amounts themselves, so it is also right after vul, which leaves inhetspel
    // alone.
    std::int32_t n = 0;
    for (int i = 1; i <= roulettespelers; ++i)
        if (bezit[i] >= 1)
            ++n;
    return n;
}

bool troulette::afsluitensimulatie(std::int32_t assets, std::int32_t stake)
{
    if (spelersover() > 0)
        return true;
    // The text needs the throw count, so it is shown before wis sets that to 0.
    const int antwoord = melding(einderoulettetekst(aantalworpen), QString(), mtInformation, mbOK);
    if (antwoord != mrOk)
        return false;
    wis(assets, stake);
    return true;
}

} // namespace pm
