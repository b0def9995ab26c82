// The dice game Banks: the payments for given dice, the bank's row, the phases of a game, and
// the board's geometry.
#include <gtest/gtest.h>

#include "experiments/banks.h"
#include "platform/random.h"

using namespace pm;

namespace {

// The dice as shown (1..6).
void pay(tbank& m, int d1, int d2, int d3)
{
    // The three steps of a game must run in this order, since paying needs both the choices and
    // the dice. The model counts dice from 0, hence the - 1.
    m.kiezen();
    m.gooien({d1 - 1, d2 - 1, d3 - 1});
    m.uitbetalen();
}

} // namespace

TEST(Banks, OnePlayerPerCell)
{
    tbank m;
    // Puts the players on the cells in order, A on 1 up to F on 6, so no cell is shared or empty.
    m.opvolgorde();
    pay(m, 2, 5, 5);
    // Each die showing a player's cell brings one coin and no match costs one: 2 appears once, 5
    // twice, and the other four lose.
    const int expected[6] = {-1, 1, -1, -1, 2, -1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m.winst[static_cast<std::size_t>(i)], expected[i]) << char('A' + i);
    EXPECT_EQ(m.spelcel(1, 8 - 1), "4") << "the bank receives from four losers";
    EXPECT_EQ(m.spelcel(2, 7), "3") << "and pays three";
    EXPECT_EQ(m.speltekst, "Game 1   Throw:2-5-5");
    EXPECT_EQ(m.spelcel(0, 2), "B-2");
    EXPECT_EQ(m.spelcel(1, 5), "2");
    EXPECT_EQ(m.spelcel(2, 5), "0");
    EXPECT_EQ(m.spelcel(2, 1), "1");

    // Every game the bank pays exactly 3 coins with one player on each cell.
    RandomGenerator g(6);
    for (int game = 0; game < 50; ++game) {
        // Three calls make up one complete game: choose, throw, pay.
        for (int phase = 0; phase < 3; ++phase)
            m.volgendeworp(g);
        EXPECT_EQ(m.uitbetaald, 3);
        // Three dice show one to three different faces, so of six players on six cells 5 down to 3
        // lose.
        EXPECT_GE(m.verliezers, 3);
        EXPECT_LE(m.verliezers, 5);
    }
}

TEST(Banks, AllOnSixAndTheDiceSixOneSix)
{
    tbank m;
    // Choices count from 0, so 5 is the cell with six on it.
    m.keuze.fill(5);
    pay(m, 6, 1, 6);
    for (int w : m.winst)
        EXPECT_EQ(w, 2);
    EXPECT_EQ(m.spelcel(1, 7), "0");
    // Six players win 2 each, which makes 12; nobody lost, so the bank receives nothing.
    EXPECT_EQ(m.spelcel(2, 7), "12");
    // Here the player comes first and the column second, the reverse of spelcel; 7 is the bank in
    // both.
    EXPECT_EQ(m.totaalcel(7, 1), "0");
    EXPECT_EQ(m.totaalcel(7, 2), "12");
    EXPECT_EQ(m.totaalcel(1, 1), "2");
    EXPECT_EQ(m.totaalcel(1, 2), "0");
}

TEST(Banks, PhasesOfAGame)
{
    tbank m;
    m.opvolgorde();
    RandomGenerator g(2);
    EXPECT_EQ(m.volgendeworp(g), 1);
    EXPECT_EQ(m.speltekst, "Game 1   Throw");
    EXPECT_EQ(m.spelcel(1, 1), "") << "nothing paid before phase 3";
    EXPECT_EQ(m.spelcel(1, 7), "");
    EXPECT_EQ(m.volgendeworp(g), 2);
    EXPECT_GE(m.stenen[0], 0);
    EXPECT_EQ(m.spelcel(1, 1), "");
    EXPECT_EQ(m.volgendeworp(g), 3);
    // The third call returns 3 but already sets the phase back to 0, so the next call opens a new
    // game.
    EXPECT_EQ(m.fase, 0);
    EXPECT_EQ(m.gespeeld, 1);
    EXPECT_NE(m.spelcel(1, 1), "");
    EXPECT_EQ(m.volgendeworp(g), 1);
    EXPECT_EQ(m.speltekst, "Game 2   Throw");
    // Starting a game clears the dice; -1 means not thrown yet.
    EXPECT_EQ(m.stenen[0], -1);
}

TEST(Banks, BoardGeometry)
{
    tbank m;
    m.opvolgorde();
    const tbankbord d = bankbord(m, 349, 217, 4, 8);
    // The centre is 349 / 2 = 174. Three columns of 2 * 53 pixels reach from 174 - 159 = 15 to 174
    // + 159 = 333, and the middle one from 121 to 227.
    EXPECT_EQ(d.u, 53);
    EXPECT_EQ(d.q, 54);
    EXPECT_EQ(d.c, 174);
    EXPECT_EQ(d.buiten, QRect(QPoint(15, 1), QPoint(333, 215)));
    EXPECT_EQ(d.midden, QRect(QPoint(121, 1), QPoint(227, 215)));
    EXPECT_EQ(d.lijny, 108);
    // Two players on one cell: the second stands at the cell's top right.
    m.keuze = {2, 2, 0, 1, 3, 4};
    const tbankbord e = bankbord(m, 349, 217, 4, 8);
    EXPECT_EQ(e.spelers[1] - e.spelers[0], QPoint(2 * 53 - 20, 0));
    // With three equal dice the stones share one cell: the second stands 72 pixels to the right of
    // the first, the third halfway at 36.
    m.stenen = {3, 3, 3};
    const tbankbord f = bankbord(m, 349, 217, 4, 8);
    EXPECT_EQ(f.stenen[1].x() - f.stenen[0].x(), 2 * 53 - 34);
    EXPECT_EQ(f.stenen[2].x() - f.stenen[0].x(), 53 - 17);
}
