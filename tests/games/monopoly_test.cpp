// The board walk: every move card from before and beyond its target, back three into a
// Community Chest card, Go To Jail, three doubles, the deal, and a long run's totals.
#include <QStringList>
#include <gtest/gtest.h>
#include <numeric>
#include <set>

#include "games/monopoly.h"
#include "platform/random.h"

using namespace pm;

namespace {

// Puts move card `card` of a deck at the position the next draw takes.
void nextCardIs(tmonopoly& m, bool chance, int card)
{
    // The counter moves on before the card is looked up, so the next draw looks at `counter % 16 +
    // 1`: 0 gives 1, 5 gives 6, and 16 wraps to 1.
    if (chance) {
        // Dealt positions run from 1 to 16, so 0 keeps every other move card of this deck from
        // matching a draw.
        m.kansposities.fill(0);
        m.kansposities[static_cast<std::size_t>(card)] = m.kansteller % 16 + 1;
    } else {
        // Each deck has its own positions and counter, so a test can prepare both before one
        // throw.
        m.fondsposities.fill(0);
        m.fondsposities[static_cast<std::size_t>(card)] = m.fondsteller % 16 + 1;
    }
}

// Seeds until the first two dice of a generator are the wanted pair.
std::uint64_t seedFor(int d1, int d2, std::uint64_t from = 1)
{
    // The search has no upper limit, so both dice must be 1 to 6 or it never ends. About one seed
    // in 36 fits.
    for (std::uint64_t s = from;; ++s) {
        RandomGenerator g(s);
        // `&&` fixes the order: d1 is the first number drawn and d2 the second. This generator is
        // used up by the check, so the caller builds a new one from the seed.
        if (static_cast<int>(g.below(6)) + 1 == d1 && static_cast<int>(g.below(6)) + 1 == d2)
            return s;
    }
}

} // namespace

TEST(MonopolyCards, EveryMoveCardFromBeforeAndBeyondItsTarget)
{
    struct Case {
        bool chance;
        int card, from, target;
        // Not simply target < from: going back three from 22 to 19 and going to jail from 36 to 10
        // both leave it false, while the card from 2 to 1 goes round the board and sets it.
        bool pastGo;
        const char* message;
    };
    // Messages are compared exactly, so the double space in "Go  directly to GO" and the spelling
    // of the names matter.
    const Case cases[] = {
        {true, 0, 22, 24, false, "Chance: Continue to Illinois Avenue"},
        {true, 0, 36, 24, true, "Chance: Continue to Illinois Avenue"},
        {true, 1, 7, 39, false, "Chance: Continue to Boardwalk"},
        {true, 1, 36, 39, false, "Chance: Continue to Boardwalk"},
        {true, 2, 7, 0, true, "Chance: Go directly to GO"},
        {true, 2, 36, 0, true, "Chance: Go directly to GO"},
        {true, 3, 7, 15, false, "Chance: Continue to Pennsylvania Railroad"},
        {true, 3, 22, 15, true, "Chance: Continue to Pennsylvania Railroad"},
        {true, 4, 7, 4, false, "Chance: Back three places"},
        {true, 4, 22, 19, false, "Chance: Back three places"},
        {true, 5, 7, 11, false, "Chance: Continue to St Charles Place"},
        {true, 5, 22, 11, true, "Chance: Continue to St Charles Place"},
        {true, 6, 7, 10, false, "Chance: Go directly to jail"},
        {true, 6, 36, 10, false, "Chance: Go directly to jail"},
        {false, 0, 2, 0, true, "Community: Go  directly to GO"},
        {false, 0, 33, 0, true, "Community: Go  directly to GO"},
        {false, 1, 2, 1, true, "Community: Return to Meditarean Avenue"},
        {false, 1, 17, 1, true, "Community: Return to Meditarean Avenue"},
        {false, 2, 2, 10, false, "Funds: Go directly to jail"},
        {false, 2, 33, 10, false, "Funds: Go directly to jail"},
    };
    for (const Case& c : cases) {
        // A new board for each case, so the counts below come from this one draw.
        tmonopoly m;
        m.veld = c.from;
        nextCardIs(m, c.chance, c.card);
        const bool moved = c.chance ? m.trekkanskaart(false) : m.trekfondskaart(false);
        EXPECT_TRUE(moved);
        EXPECT_EQ(m.veld, c.target) << c.message << " from " << c.from;
        EXPECT_EQ(m.langsstart, c.pastGo ? 1 : 0) << c.message << " from " << c.from;
        EXPECT_EQ(m.melding, QString::fromLatin1(c.message));
        // Only the square the card leads to is counted. The starting square was set by hand and
        // adds nothing.
        EXPECT_EQ(m.bezoeken[static_cast<std::size_t>(c.target)], 1);
        EXPECT_EQ(m.posities, 1);
    }
}

TEST(MonopolyWalk, BackThreeFrom36DrawsACommunityChestCardInTheSameThrow)
{
    // 31 + 5 = 36, the Chance card goes back to 33, and the chest card drawn there leads to 10.
    // All three squares count, and the last message remains.
    tmonopoly m;
    m.veld = 31; // the throw below goes to 36
    nextCardIs(m, true, 4);
    nextCardIs(m, false, 2); // jail
    m.verplaats({2, 3, true}, true);
    EXPECT_EQ(m.bezoeken[36], 1);
    EXPECT_EQ(m.bezoeken[33], 1);
    EXPECT_EQ(m.bezoeken[10], 1);
    EXPECT_EQ(m.veld, 10);
    EXPECT_EQ(m.posities, 3);
    EXPECT_EQ(m.melding, "Funds: Go directly to jail");
    EXPECT_EQ(m.kansteller, 1);
    EXPECT_EQ(m.fondsteller, 1);
}

TEST(MonopolyWalk, GoToJailCountsThirtyAndTen)
{
    tmonopoly m;
    // 25 + 5 = 30. The pawn is counted there first and then again on 10, which makes two positions
    // for one throw.
    m.veld = 25;
    m.verplaats({2, 3, true}, true);
    EXPECT_EQ(m.bezoeken[30], 1);
    EXPECT_EQ(m.bezoeken[10], 1);
    EXPECT_EQ(m.posities, 2);
    EXPECT_EQ(m.melding, "Go to jail");
    EXPECT_EQ(m.veld, 10);
}

TEST(MonopolyWalk, ThreeDoublesGoToJail)
{
    tmonopoly m;
    m.veld = 0;
    m.verplaats({1, 1, true}, false);  // 2, Community Chest: no move card dealt
    m.verplaats({2, 2, false}, false); // 6
    EXPECT_EQ(m.dubbel, 2);
    m.verplaats({3, 3, false}, false); // 12, then jail
    EXPECT_EQ(m.bezoeken[12], 1) << "the third throw's square is counted";
    EXPECT_EQ(m.bezoeken[10], 1);
    EXPECT_EQ(m.veld, 10);
    EXPECT_EQ(m.dubbel, 0);
    EXPECT_EQ(m.melding, "Double three times. Go to jail");
    // Squares 2, 6, 12 and 10: three throws plus the move to jail.
    EXPECT_EQ(m.posities, 4);

    // When the dice themselves bring the pawn to 10, jail is not counted again.
    tmonopoly n;
    n.veld = 0;
    // Two doubles already thrown, so 5 and 5 is the third and lands on 10 by itself.
    n.dubbel = 2;
    n.verplaats({5, 5, false}, false);
    EXPECT_EQ(n.bezoeken[10], 1);
    EXPECT_EQ(n.posities, 1);
}

TEST(MonopolyWalk, ADoubleKeepsTheTurnGoing)
{
    tmonopoly m;
    RandomGenerator g(seedFor(4, 4));
    const tmonopoly::tworp w = m.volgendestap(g, true);
    EXPECT_EQ(w.d1, 4);
    EXPECT_EQ(m.beurten, 1);
    EXPECT_EQ(m.dubbel, 1);
    // These dice are not chosen; the checks below hold for whatever they show.
    m.volgendestap(g, true);
    EXPECT_EQ(m.worpen, 2);
    EXPECT_EQ(m.beurten, 1) << "the throw after a double is the same turn";
    EXPECT_LE(m.pad.size(), monopolymaxpad);
    EXPECT_EQ(m.pad.front(), 0) << "the path starts at the turn's square";
}

TEST(MonopolyDeal, DistinctPositionsAndCountersRunOn)
{
    tmonopoly m;
    RandomGenerator g(17);
    for (int round = 0; round < 20; ++round) {
        m.init(g);
        // A set drops duplicates, so its size shows that the positions differ, and its first and
        // last elements are the lowest and highest.
        const std::set<int> chance(m.kansposities.begin(), m.kansposities.end());
        const std::set<int> chest(m.fondsposities.begin(), m.fondsposities.end());
        EXPECT_EQ(chance.size(), 7u);
        EXPECT_EQ(chest.size(), 3u);
        EXPECT_GE(*chance.begin(), 1);
        EXPECT_LE(*chance.rbegin(), 16);
        EXPECT_GE(*chest.begin(), 1);
        EXPECT_LE(*chest.rbegin(), 16);
    }
    m.veld = 7;
    m.kansteller = 5;
    m.init(g);
    // The deal is random, so only the counter is checked, not whether the card moved the pawn.
    m.trekkanskaart(false);
    EXPECT_EQ(m.kansteller, 6) << "a new deal does not reset the counter";
    m.kansteller = 16;
    // Put back on 7 because the draw before may have moved the pawn.
    m.veld = 7;
    m.trekkanskaart(false);
    EXPECT_EQ(m.kansteller, 1);
}

TEST(MonopolyWalk, TenThousandThrowsAddUp)
{
    tmonopoly m;
    RandomGenerator g(3);
    m.init(g);
    m.start();
    for (int i = 0; i < 10000; ++i)
        m.volgendestap(g, false);
    EXPECT_EQ(m.worpen, 10000);
    EXPECT_EQ(std::accumulate(m.bezoeken.begin(), m.bezoeken.end(), 0), m.posities);
    // Cards and jail add squares beyond the one each throw lands on.
    EXPECT_GT(m.posities, 10000);
    long double total = 0;
    for (int i = 0; i < monopolyvelden; ++i)
        total += m.punten(i, true).toDouble();
    // Each of the 40 shares is rounded to two decimals and can be off by 0.005, so the sum can be
    // off by 40 * 0.005 = 0.2.
    EXPECT_NEAR(static_cast<double>(total), 100.0, 0.2);
    // Every throw here passed false, so no path was kept.
    EXPECT_TRUE(m.pad.empty());
}

TEST(MonopolyOutput, LinesWithCountsOrPercentages)
{
    tmonopoly m;
    m.beurten = 3;
    m.worpen = 4;
    // Equals the visits set below, 1 + 3, and is what the shares are taken from: 3 of 4 gives
    // 75.00.
    m.posities = 4;
    m.langsstart = 1;
    m.bezoeken[1] = 1;
    m.bezoeken[39] = 3;
    const QStringList counts = m.uitvoerregels(false);
    ASSERT_EQ(counts.size(), 45);
    EXPECT_EQ(counts[0], "Monopoly ");
    EXPECT_EQ(counts[1], "Number of turns       3");
    EXPECT_EQ(counts[2], "Number of throws        4");
    EXPECT_EQ(counts[4], "Number of times past Go       1");
    EXPECT_EQ(counts[6], "Mediterranean  Avenue\t1");
    EXPECT_EQ(counts[5], "Go \t0");
    const QStringList shares = m.uitvoerregels(true);
    EXPECT_EQ(shares[44], "Boardwalk \t75.00");
    tmonopoly empty;
    // A board without any throws gives the heading lines only.
    EXPECT_EQ(empty.uitvoerregels(false).size(), 5);
}
