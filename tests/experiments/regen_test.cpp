// Random rain: showers counted per cell into classes, the table's columns and headers, the
// means row, the column limits and the data set of the analysis.
#include <gtest/gtest.h>
#include <numeric>

#include "core/setup.h"
#include "core/variabele.h"
#include "experiments/regen.h"
#include "platform/random.h"

using namespace pm;

TEST(RandomRain, EveryRowSumsToTheCells)
{
    // The settings go in before start(). 7 rows by 9 columns make 63 cells, and every shower lets
    // 300 drops fall on them.
    tregen m;
    m.rijen = 7;
    m.kolommen = 9;
    m.druppels = 300;
    m.start();
    RandomGenerator g(8);
    for (int i = 0; i < 20; ++i)
        m.volgendestap(g);
    ASSERT_EQ(m.aantalbuien(), 20);
    for (const train& t : m.buien) {
        // The classes run from 0 to K + 1. The last slot has to stay empty, because class K
        // already takes a cell however many drops fell in it.
        ASSERT_EQ(t.aantallen.size(), static_cast<std::size_t>(m.K + 2));
        EXPECT_EQ(std::accumulate(t.aantallen.begin(), t.aantallen.end(), 0), 63);
        EXPECT_EQ(t.aantallen.back(), 0);
    }
    // The cells hold the latest shower only: after twenty showers the sum is 300, not 6000.
    EXPECT_EQ(std::accumulate(m.cellen.begin(), m.cellen.end(), 0), 300);
    // The table's row over its columns adds up too: the last column takes every class from L - 1.
    for (int r = 1; r <= 20; ++r) {
        int som = 0;
        for (int c = 1; c <= m.L; ++c)
            som += m.tabelcel(c, r).toInt();
        EXPECT_EQ(som, 63) << r;
    }
}

TEST(RandomRain, ManyDropsInOneCellFallInTheTopClass)
{
    // A field of one cell catches all 50 drops, so the class of that cell is known whatever the
    // generator draws.
    tregen m;
    m.rijen = 1;
    m.kolommen = 1;
    m.druppels = 50;
    m.start();
    RandomGenerator g(1);
    m.volgendestap(g);
    EXPECT_EQ(m.buien[0].aantallen[static_cast<std::size_t>(m.K)], 1);
    // With the default four columns L is 3, so column 3 gathers class 2 and up, class K included.
    EXPECT_EQ(m.tabelcel(3, 1), "1") << ">1 pt.";
    // A mean is the number of cells in that column per shower; here one cell in one shower gives
    // 1.00.
    EXPECT_EQ(m.gemiddelde(3), "1.00");
    EXPECT_EQ(m.gemiddelde(1), "0.00");
}

TEST(RandomRain, HeadersFollowTheColumnCount)
{
    // Without start() there is no shower to average, so the means show dots, while the headers can
    // already be asked for.
    tregen m;
    EXPECT_EQ(m.gemiddelde(1), "..");
    const QStringList four{"No.", "0 pt.", "1 pt.", ">1 pt."};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(m.kop(c), four[c]);
    ASSERT_TRUE(m.meerkolommen());
    const QStringList five{"No.", "0 pt.", "1 pt.", "2 pt.", ">2 pt."};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(m.kop(c), five[c]);
    // The loop leans on minderkolommen() returning false at the lower limit; if it kept returning
    // true the test would hang.
    while (m.minderkolommen()) {
    }
    EXPECT_EQ(m.tabelkolommen, 3);
    while (m.meerkolommen()) {
    }
    EXPECT_EQ(m.tabelkolommen, m.K) << "the last column stays below the top class";
    EXPECT_EQ(m.L, m.tabelkolommen - 1);
}

TEST(RandomRain, DropsAreSmallerOnLargeFields)
{
    // 20 by 19 is the last size with the large drop: one more row (21) or one more column (20) is
    // enough for the small one.
    EXPECT_EQ(druppelmaat(20, 19), 6);
    EXPECT_EQ(druppelmaat(21, 10), 4);
    EXPECT_EQ(druppelmaat(12, 20), 4);
}

TEST(RandomRain, DataSetHasOneVariablePerColumnWithFifteenClasses)
{
    tregen m;
    m.start();
    RandomGenerator g(2);
    for (int i = 0; i < 3; ++i)
        m.volgendestap(g);
    const std::unique_ptr<tsetup> set = m.maaksetup();
    ASSERT_EQ(set->variabelen().Count(), 3);
    EXPECT_EQ(set->variabelen()[0].naam, "0 pt.");
    EXPECT_EQ(set->variabelen()[2].naam, ">1 pt.");
    EXPECT_EQ(set->variabelen()[0].soort, soortInteger);
    EXPECT_EQ(set->variabelen()[0].indeling().vast.aantal, 15);
    ASSERT_EQ(set->personen().Count(), 3);
    tgegrecord w;
    // Person 1 counts from zero and is the second shower, which stands in table row 2 because row
    // 0 holds the headers.
    set->geefwaarde(set->variabelen()[0], &set->personen()[1], w);
    EXPECT_EQ(QString::number(w.intwaarde), m.tabelcel(1, 2));
}
