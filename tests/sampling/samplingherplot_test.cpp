// The run's re-plotting: the test values after a change of hypothesis and every outcome after a
// change of statistic, over seeded runs in Step speed.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "core/simklok.h"
#include "core/vars.h"
#include "platform/random.h"
#include "sampling/samplingrun.h"
#include "sampling/samplingtoetsen.h"

using namespace pm;

namespace {

// Hands the run whatever choices the test last wrote to k. keuze returns a copy, so a later change
// of k reaches the run only when one of its methods asks again, which is why the tests edit k
// first and then call verschuiftest or herplotten.
struct Venster : tsamplinghaken {
    tsamplingkeuze k;
    tsamplingkeuze keuze() const override { return k; }
};

struct Proef {
    // Seeds the shared generator, so the samples repeat from run to run, and stops the clock at
    // 1000 ms. zetsimklok returns the clock it replaces; the destructor puts that one back so the
    // next test does not inherit this one.
    explicit Proef(std::uint64_t zaad = 3)
    {
        programRandom().seed(zaad);
        vorige = zetsimklok([] { return std::int64_t{1000}; });
    }
    ~Proef() { zetsimklok(vorige); }
    tklokbron vorige;
    Venster venster;
    // Declared after venster because members are initialised in order of declaration and run is
    // built from it.
    tsamplingrun run{venster};

    // Leaves exactly aantal samples shown. The start already shows the first, so the loop begins
    // at 1 and clicks aantal - 1 times. A failed ASSERT ends this helper, not the test that called
    // it.
    void stappen(int aantal)
    {
        run.snelheidsknop(samplingsnelheid::stap);
        ASSERT_TRUE(run.startsimuleren());
        for (int i = 1; i < aantal; ++i)
            run.onderbrbuttonClick();
        ASSERT_EQ(run.getoond(), aantal);
    }
    // Lists the shown outcomes in the order they were drawn. The loop stops at run.getoond()
    // because uitkomsten also holds stock that is not yet shown. The pointers are borrowed: the
    // run owns the outcomes.
    std::vector<tuitkomst*> getoond() const
    {
        std::vector<tuitkomst*> uit;
        for (int i = 0; i < run.getoond(); ++i)
            uit.push_back(run.uitkomsten()[static_cast<std::size_t>(i)].get());
        return uit;
    }
};

} // namespace

TEST(SamplingReplot, ConstantSampleKeepsAFiniteTWhenTheHypothesisedMeanChanges)
{
    Proef r;
    r.venster.k.soort = populatiesoort::eigen; // no heights: every value is 40
    r.venster.k.toetspagina = true;
    r.venster.k.toets = samplingtoets::t;
    r.stappen(8);
    for (const tuitkomst* u : r.getoond()) {
        // With sd 0 the t formula would divide by zero. The run gives 6 or -6 instead, by the side
        // of the hypothesised mean on which the sample lies: 40 against 50 gives -6.
        ASSERT_EQ(u->sd, 0);
        EXPECT_EQ(u->ttoets, 6);
        EXPECT_EQ(u->waarde, 6);
    }
    r.venster.k.tmu0 = 50;
    r.run.verschuiftest();
    for (const tuitkomst* u : r.getoond()) {
        EXPECT_EQ(u->ttoets, -6);
        EXPECT_EQ(u->waarde, -6);
    }
    // Eight equal values remain eight entries, so the sorted list keeps duplicates.
    EXPECT_EQ(r.run.gesorteerd().count(), 8);
    EXPECT_EQ(r.run.laagste(), -6);
}

TEST(SamplingReplot, ANewHypothesisMovesEveryTestValue)
{
    Proef r;
    r.venster.k.parameters.gemiddelde = 0.5L;
    r.venster.k.parameters.sd = 1;
    r.venster.k.toetspagina = true;
    r.venster.k.toets = samplingtoets::t;
    r.venster.k.omvang = 6;
    r.stappen(20);
    r.venster.k.tmu0 = 1;
    r.run.verschuiftest();
    std::vector<long double> verwacht;
    for (const tuitkomst* u : r.getoond()) {
        // The t statistic recomputed for n = 6 and a hypothesised mean of 1: a sample with mean
        // 1.5 and sd 1 would give 0.5 / 0.408 = 1.22.
        const long double t = (u->gemiddelde - 1) / (u->sd / std::sqrt(6.0L));
        EXPECT_NEAR(u->ttoets, t, 1e-12);
        EXPECT_EQ(u->waarde, u->ttoets);
        verwacht.push_back(t);
    }
    // The run's list is in order of value, not of drawing, so the expected values are sorted
    // before the two are compared by index.
    std::sort(verwacht.begin(), verwacht.end());
    for (int i = 0; i < r.run.gesorteerd().count(); ++i)
        EXPECT_NEAR(r.run.gesorteerd()[i].waarde, verwacht[static_cast<std::size_t>(i)], 1e-12);

    // a z-test sigma of 0 makes every z 0
    r.venster.k.toets = samplingtoets::z;
    r.venster.k.zsigma = 0;
    r.run.verschuiftest();
    for (const tuitkomst* u : r.getoond()) {
        EXPECT_EQ(u->ztoets, 0);
        EXPECT_EQ(u->waarde, 0);
    }
    // chi-square without a hypothesised spread is plotted nowhere
    r.venster.k.toets = samplingtoets::chikwadraat;
    r.venster.k.chisigma0 = 0;
    r.run.verschuiftest();
    EXPECT_EQ(r.run.gesorteerd().count(), 0);
}

TEST(SamplingReplot, AnotherStatisticReplotsEveryShownSample)
{
    Proef r;
    r.venster.k.parameters.gemiddelde = 10;
    r.venster.k.parameters.sd = 2;
    r.stappen(300);
    // Read before the change of statistic, because replotting has to leave this flag as it was.
    const bool geldig = r.run.gesorteerd().kentallenkopie->geldig;
    r.venster.k.kental = 1; // standard deviation
    r.run.herplotten();
    std::vector<long double> sd;
    for (const tuitkomst* u : r.getoond())
        sd.push_back(u->sd);
    std::sort(sd.begin(), sd.end());
    ASSERT_EQ(r.run.gesorteerd().count(), 300);
    // Exact equality is right here: the plotted value is the outcome's own sd, not a recomputed
    // one.
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(r.run.gesorteerd()[i].waarde, sd[static_cast<std::size_t>(i)]);
    EXPECT_LE(r.run.laagste(), sd.front());
    EXPECT_GE(r.run.hoogste(), sd.back()); // stock drawn ahead counts too
    EXPECT_EQ(r.run.gesorteerd().kentallenkopie->geldig, geldig);
    // In Step the copy normally lags one sample behind the summary. A replot brings both to the
    // new statistic, so their means agree.
    EXPECT_NEAR(r.run.gesorteerd().kentallenkopie->gemiddelde, r.run.gesorteerd().kentallen->gemiddelde, 1e-15);
    EXPECT_NEAR(r.run.gesorteerd().kentallen->minimum, sd.front(), 1e-15);
}
