// Roulette: where bets lie, what they cover and how a spin is settled.
#include <gtest/gtest.h>

#include <vector>

#include "experiments/roulette.h"
#include "platform/random.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Lists the covered numbers in ascending order, so an expected list must be ascending too. Bit 37
// is looked at as well, so a bet that wrongly covered it would show up.
std::vector<int> nummers(const tgedekt& g)
{
    std::vector<int> v;
    for (int n = 0; n < 38; ++n)
        if (g.test(static_cast<std::size_t>(n)))
            v.push_back(n);
    return v;
}

// Both ends count: reeks(2, 35, 3) gives 2, 5, ... 35, twelve numbers.
std::vector<int> reeks(int van, int tot, int stap = 1)
{
    std::vector<int> v;
    for (int n = van; n <= tot; n += stap)
        v.push_back(n);
    return v;
}

// The index of the name in the list of kinds, or -1 for an unknown name. Capitals matter: "Colour"
// has one, the other names used here do not.
int soortvan(const char* naam) { return static_cast<int>(roulettesoortnamen().indexOf(naam)); }

// Every player bets a "single" on 17 with stake 10 and assets 300.
troulette enkelop17()
{
    troulette r;
    // Players are numbered from 1; slot 0 of bezit keeps the balance of the bank. The bets are
    // filled in between wis() and begin().
    r.wis(300, 10);
    for (int i = 1; i <= roulettespelers; ++i) {
        r.soort[i] = soortvan("single");
        r.eerste[i] = 17;
    }
    r.begin();
    return r;
}

} // namespace

TEST(Roulette, ClickedNumberPutsTheBetWhereItsKindAllows)
{
    // One click: the kind of bet, the number clicked, the numbers then covered in ascending order,
    // and the payout per unit staked.
    struct Case {
        const char* soort;
        int geklikt;
        std::vector<int> gedekt;
        int factor;
    } cases[] = {
        {"single", 17, {17}, 35},
        {"four", 36, {32, 33, 35, 36}, 8},
        {"trio", 17, {16, 17, 18}, 11},
        {"twelve", 17, reeks(13, 24), 2},
        {"row(12)", 17, reeks(2, 35, 3), 2},
        {"eighteen", 17, reeks(1, 18), 1},
        {"eighteen", 19, reeks(19, 36), 1},
        {"two vertical", 36, {35, 36}, 17},
        {"two horizontal", 35, {32, 35}, 17},
        {"six", 36, reeks(31, 36), 5},
        {"six", 8, reeks(7, 12), 5},
        {"odd or even", 4, reeks(2, 36, 2), 1},
        {"odd or even", 7, reeks(1, 35, 2), 1},
    };
    // normaliseer() turns the click into a place where the kind fits, and gedektenummers() works
    // from that place. A four clicked on 36 has no room further on, so it ends up on 32, 33, 35
    // and 36.
    for (const Case& c : cases) {
        const int s = soortvan(c.soort);
        ASSERT_GE(s, 0) << c.soort;
        EXPECT_EQ(nummers(gedektenummers(s, normaliseer(s, c.geklikt))), c.gedekt)
            << c.soort << " on " << c.geklikt;
        // The factors follow 36 / covered - 1: one number pays 35, four pay 8, eighteen pay 1.
        EXPECT_EQ(uitbetalingsfactor(s), c.factor) << c.soort;
    }
}

TEST(Roulette, ColourCoversTheWheelsRedsWhereTheListHadTwentyFourForSixteen)
{
    const int kleur = soortvan("Colour");
    // The clicked number only picks the colour: 1 is red and 24 is black.
    const tgedekt rood = gedektenummers(kleur, normaliseer(kleur, 1));
    EXPECT_TRUE(rood.test(16));
    EXPECT_FALSE(rood.test(24));
    EXPECT_EQ(rood.count(), 18u);
    const tgedekt zwart = gedektenummers(kleur, normaliseer(kleur, 24));
    EXPECT_TRUE(zwart.test(24));
    EXPECT_EQ(zwart.count(), 18u);
    // Two sets of 18 without overlap fill 1 to 36 exactly, which leaves the zeros without a
    // colour.
    EXPECT_EQ((rood & zwart).count(), 0u);
    EXPECT_FALSE(rood.test(0) || zwart.test(0) || rood.test(37) || zwart.test(37));
}

TEST(Roulette, SpinSettledByHand)
{
    troulette r = enkelop17();
    r.speel(17);
    // A winner keeps the stake and receives 35 times 10 on top: 300 + 350 = 650. The bank pays
    // that 350 to every player.
    EXPECT_EQ(r.bezit[1], 650);
    EXPECT_EQ(r.bezit[0], -350 * roulettespelers);
    EXPECT_EQ(r.worp, 17);
    EXPECT_EQ(r.aantalworpen, 1);

    // Zero and double zero (-1) are both stored as worp 0. Nobody bet on them, so ten players lose
    // 10 each and the bank gains 100.
    for (int nul : {0, -1}) {
        troulette z = enkelop17();
        z.speel(nul);
        EXPECT_EQ(z.worp, 0) << nul;
        for (int i = 1; i <= roulettespelers; ++i)
            EXPECT_EQ(z.bezit[i], 290) << nul;
        EXPECT_EQ(z.bezit[0], 100) << nul;
    }
}

TEST(Roulette, StakeAboveAssetsBetsTheRestAndBrokePlayersSitOut)
{
    troulette r = enkelop17();
    r.bezit[2] = 4;   // bets 4 and goes broke
    r.bezit[3] = 0;   // takes no part
    r.speel(5);
    EXPECT_EQ(r.bezit[2], 0);
    // failliet holds the number of the throw at which a player went broke. Player 3 had nothing
    // before the spin, so no throw is recorded.
    EXPECT_EQ(r.failliet[2], 1);
    EXPECT_EQ(r.bezit[3], 0);
    EXPECT_EQ(r.failliet[3], 0);
    // Eight players lose their full 10 and player 2 loses the last 4, so the bank gains 84.
    // Players 2 and 3 are then both out of the game.
    EXPECT_EQ(r.bezit[0], 8 * 10 + 4);
    EXPECT_EQ(r.inhetspel, roulettespelers - 2);
    EXPECT_EQ(faillietlabel(r.failliet[2]), "after 1  throws.");

    // A winning player whose stake exceeds the assets wins on what is left.
    troulette w = enkelop17();
    w.bezit[4] = 3;
    w.speel(17);
    // The stake of 10 is cut to the 3 that are left before the payout: 3 + 105 = 108.
    EXPECT_EQ(w.bezit[4], 3 + 35 * 3);
}

TEST(Roulette, SingleZeroWheelNeverShowsDoubleZero)
{
    // trek() takes no generator, so the program's own one is seeded to make the draws repeatable.
    // In 2000 draws the chance of missing a given number is negligible.
    programRandom().seed(7);
    troulette r;
    r.dubbelnul = false;
    bool nul = false;
    for (int k = 0; k < 2000; ++k) {
        const int t = r.trek();
        ASSERT_GE(t, 0);
        ASSERT_LE(t, 36);
        nul = nul || t == 0;
    }
    EXPECT_TRUE(nul);
    // The same wheel object continues with the double zero, so -1 must now turn up while 36 stays
    // the highest number.
    r.dubbelnul = true;
    bool dubbel = false, hoogste = false;
    for (int k = 0; k < 2000; ++k) {
        const int t = r.trek();
        ASSERT_GE(t, -1);
        ASSERT_LE(t, 36);
        dubbel = dubbel || t == -1;
        hoogste = hoogste || t == 36;
    }
    EXPECT_TRUE(dubbel);
    EXPECT_TRUE(hoogste);
}

TEST(Roulette, LastPlayerBrokeEndsTheGameAndOkRefills)
{
    test::ScriptedDialogs dialogs;
    dialogs.answer(mrOk);
    troulette r = enkelop17();
    // Assets of 20 with a stake of 10 last exactly two lost throws; 3 and -1 both miss the 17.
    r.vul(20, 10);
    r.speel(3);
    EXPECT_FALSE(r.afgelopen());
    r.speel(-1);
    ASSERT_TRUE(r.afgelopen());
    EXPECT_TRUE(r.afsluitensimulatie(300, 10));
    // The count is asserted first, because the lines below read the first dialog.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.lastText(), "The game is finished after  2  throws.");
    EXPECT_EQ(dialogs.shown()[0].soort, mtInformation);
    EXPECT_EQ(dialogs.shown()[0].knoppen, mbOK);
    // OK starts afresh with the assets and stake passed to afsluitensimulatie(): the throws and
    // the bank go back to zero and every player gets 300 and 10 again.
    EXPECT_EQ(r.aantalworpen, 0);
    EXPECT_EQ(r.bezit[0], 0);
    for (int i = 1; i <= roulettespelers; ++i) {
        EXPECT_EQ(r.bezit[i], 300);
        EXPECT_EQ(r.inzet[i], 10);
    }
}

TEST(Roulette, ClosingTheEndMessageClosesTheWindowAndKeepsTheScore)
{
    test::ScriptedDialogs dialogs;
    dialogs.answer(mrCancel);
    troulette r = enkelop17();
    // With assets equal to the stake a single lost throw ends the game.
    r.vul(10, 10);
    r.speel(0);
    ASSERT_TRUE(r.afgelopen());
    // Any leftover state must survive a cancelled message: the result is false and the throw count
    // remains 1.
    EXPECT_FALSE(r.afsluitensimulatie(300, 10));
    EXPECT_EQ(r.aantalworpen, 1);

    // While somebody still plays nothing is asked.
    troulette s = enkelop17();
    s.speel(0);
    EXPECT_TRUE(s.afsluitensimulatie(300, 10));
    // The one dialog shown is still that of the first game; the second game returned true without
    // asking.
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST(Roulette, BarsShowAQuarterPixelPerUnitUpToTheMaximum)
{
    // 300 / 4 = 75. 5000 is first cut to the maximum of 1000, which gives 250. 3 / 4 is rounded
    // down to 0, so a tiny amount has no bar.
    EXPECT_EQ(balkbreedte(300, 1000), 75);
    EXPECT_EQ(balkbreedte(5000, 1000), 250);
    EXPECT_EQ(balkbreedte(3, 1000), 0);
}
