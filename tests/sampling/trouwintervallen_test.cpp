// The confidence intervals of the interval simulation: the quantiles and exact bounds against R,
// the coverage of seeded runs, the table texts and recomputation at a new level.
#include <cmath>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/labels.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "maths/rekkans.h"
#include "platform/random.h"
#include "sampling/trouwintervallen.h"

using namespace pm;

namespace {

// Two-sided exact binomial p-value of x successes in n at probability p (the doubling of R's
// binom.test: every outcome no more likely than x).
double binomtoets(std::int32_t x, std::int32_t n, double p)
{
    // The probability of the observed count is the yardstick: outcomes on either side that are no
    // more likely add to the p-value.
    const long double px = binomkans(n, x, p);
    long double som = 0;
    for (std::int32_t k = 0; k <= n; ++k) {
        const long double pk = binomkans(n, k, p);
        // The small margin keeps outcomes that tie in theory but differ by rounding. With n = 10
        // and p = 0.5, counts 3 and 7 are equally likely and both must be added.
        if (pk <= px * (1 + 1e-7L))
            som += pk;
    }
    // Rounding in the sum could push it just above 1, which is no valid p-value.
    return static_cast<double>(std::min<long double>(som, 1));
}

// sigmabekend chooses the kind of interval: true gives the z interval with the given sigma, false
// the t interval with the standard deviation of the sample.
ttrouwpopulatie normaal(bool sigmabekend, long double mu = 0, long double sigma = 1)
{
    ttrouwpopulatie p;
    p.mu = mu;
    p.sigma = sigma;
    p.sigmabekend = sigmabekend;
    return p;
}

ttrouwpopulatie proportie(long double p)
{
    ttrouwpopulatie q;
    q.proportie = true;
    q.p = p;
    return q;
}

// The interval the run gives to k successes in n.
tintervalwaarde intervalvan(std::int32_t n, std::int32_t k, long double niveau = 0.95)
{
    // The bounds follow from k and n; the p of 0.3 decides whether the interval counts as good,
    // which the exact coverage test relies on.
    const ttrouwpopulatie pop = proportie(0.3);
    const tintervalconstanten c = berekenconstanten(pop, n, niveau);
    tintervalwaarde w;
    // The estimate must be in place before berekeninterval, which derives the bounds from it.
    w.schatting = static_cast<long double>(k) / n;
    berekeninterval(pop, n, c, w);
    return w;
}

} // namespace

// The sign of onderfactor depends on the kind: negative for a known sigma, positive for the t
// interval. Code that applies the factors has to respect this.
TEST(ConfidenceIntervals, QuantilesOfTheNormalIntervals)
{
    // R: qnorm(0.025), qt(0.975, 19), qt(0.995, 4)
    EXPECT_NEAR(static_cast<double>(berekenconstanten(normaal(true), 20, 0.95).onderfactor), -1.959964, 1e-6);
    EXPECT_NEAR(static_cast<double>(berekenconstanten(normaal(false), 20, 0.95).onderfactor), 2.093024, 1e-6);
    EXPECT_NEAR(static_cast<double>(berekenconstanten(normaal(false), 5, 0.99).bovenfactor), 4.604095, 1e-5);
    EXPECT_NEAR(static_cast<double>(berekenconstanten(proportie(0.5), 30, 0.95).zfactor), 1.959964, 1e-6);
}

TEST(ConfidenceIntervals, ProportionIntervalsAgainstR)
{
    struct Geval {
        const char* naam;
        std::int32_t n, k;
        // Bounds of the exact intervals are compared to 1e-4, the Wilson bounds to 1e-6.
        double onder, boven, tol;
    };
    const Geval gevallen[] = {
        // 1 - qbeta(0.975, 6, 95), 1 - qbeta(0.025, 5, 96)
        {"n - k below 10 mirrors the exact interval of n - k", 100, 95, 0.8871651, 0.9835681, 1e-4},
        // 0 and qbeta(0.975, 1, 10)
        {"no successes in a small sample", 10, 0, 0, 0.3084971, 1e-4},
        // qbeta(0.025, 3, 8), qbeta(0.975, 4, 7); the rest from tests/sampling/reference/trouw.R
        {"exact interval of a small sample", 10, 3, 0.06673951, 0.6524529, 1e-4},
        // Wilson: prop.test(50, 100, correct = FALSE)$conf.int
        {"Wilson in the middle", 100, 50, 0.4038315, 0.5961685, 1e-6},
        {"few successes of a large sample stay exact", 40, 2, 0.0061136, 0.1691969, 1e-4},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // For 95 of 100 the 5 failures decide: their exact interval, 0.0164 to 0.1128, is
        // subtracted from 1 and its ends change places, giving 0.8872 to 0.9836.
        const tintervalwaarde w = intervalvan(g.n, g.k);
        EXPECT_NEAR(static_cast<double>(w.ondergrens), g.onder, g.tol);
        EXPECT_NEAR(static_cast<double>(w.bovengrens), g.boven, g.tol);
    }
}

// The comparison has no tolerance: a bound that rounding leaves a hair short of 0 or 1 fails. Size
// 1 is included because there every sample is all or none.
TEST(ConfidenceIntervals, AllOrNoneSuccessesReachTheEndsExactly)
{
    for (std::int32_t n : {1, 10, 19, 20, 100}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(intervalvan(n, n).bovengrens, 1.0L);
        EXPECT_EQ(intervalvan(n, 0).ondergrens, 0.0L);
    }
}

// The share of samples whose interval holds the true parameter, against the share the rule
// promises: a binomial test at a fixed seed.
TEST(ConfidenceIntervals, CoverageOfSeededRuns)
{
    struct Geval {
        const char* naam;
        ttrouwpopulatie pop;
        std::int32_t n;
        // The normal intervals promise the level itself. A count of successes moves in whole
        // steps, so a proportion rule covers a share that differs from 0.95 and depends on n and
        // p.
        double verwacht;
    };
    const Geval gevallen[] = {
        {"TIntervalUsesTheSampleStandardDeviationWithDivisorNMinusOne", normaal(false, 3, 2), 5, 0.95},
        {"z interval with sigma known", normaal(true, -1, 0.5), 5, 0.95},
        // tests/sampling/reference/trouw.R
        {"proportion n = 30", proportie(0.3), 30, 0.9506309},
        {"proportion n = 10, exact intervals only", proportie(0.3), 10, 0.9894079},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Seeding inside the loop makes the result of a case independent of the cases before it.
        programRandom().seed(105);
        ttrouwreeks reeks;
        QString melding;
        ASSERT_TRUE(reeks.start(g.pop, g.n, 0.95, melding));
        // With 4000 samples the standard error of a share near 0.95 is about 0.0034. Using 1.96
        // instead of the t quantile at n = 5 would cover about 0.88, far outside that.
        const std::int32_t aantal = 4000;
        for (std::int32_t i = 0; i < aantal; ++i)
            reeks.volgende();
        // The seed fixes the outcome, so the test does not fail now and then by chance; 0.001
        // leaves room for the ordinary deviation of one seeded run.
        EXPECT_GT(binomtoets(reeks.aantalgoed(), aantal, g.verwacht), 0.001)
            << reeks.aantalgoed() << " of " << aantal;
    }
}

// The exact coverage of the interval rule, summed over every count of violet.
TEST(ConfidenceIntervals, ExactCoverageOfTheProportionRule)
{
    // Adding the probabilities of the counts with a good interval gives the coverage without any
    // random draw. For n = 10 the counts 7 to 10 miss 0.3; together they weigh 0.0105921, which
    // leaves 0.9894079.
    for (const auto& [n, verwacht] : {std::pair{30, 0.9506309}, std::pair{10, 0.9894079}}) {
        SCOPED_TRACE(n);
        long double dekking = 0;
        for (std::int32_t k = 0; k <= n; ++k) {
            const tintervalwaarde w = intervalvan(n, k);
            // goed was judged against the 0.3 inside intervalvan, so the weights must use the same
            // probability.
            if (w.goed)
                dekking += binomkans(n, k, 0.3L);
        }
        EXPECT_NEAR(static_cast<double>(dekking), verwacht, 1e-6);
    }
}

// herbereken keeps the estimates and standard deviations and replaces the bounds, the good flags
// and their count, without drawing again.
TEST(ConfidenceIntervals, ANewLevelRecomputesEveryIntervalFromTheSameSamples)
{
    programRandom().seed(7);
    ttrouwreeks reeks;
    QString melding;
    ASSERT_TRUE(reeks.start(normaal(false), 10, 0.95, melding));
    for (int i = 0; i < 300; ++i)
        reeks.volgende();
    // This has to be a copy: a reference into reeks would show the new bounds after herbereken,
    // and the comparison would be of each interval with itself.
    const std::vector<tintervalwaarde> voor = reeks.steekproeven();
    const std::int32_t goedvoor = reeks.aantalgoed();

    reeks.herbereken(0.5);
    ASSERT_EQ(reeks.steekproeven().size(), voor.size());
    std::int32_t goed = 0;
    for (std::size_t i = 0; i < voor.size(); ++i) {
        const tintervalwaarde& w = reeks.steekproeven()[i];
        EXPECT_EQ(w.schatting, voor[i].schatting);
        EXPECT_EQ(w.steekproefsd, voor[i].steekproefsd);
        // At a lower level the quantile is smaller while the standard deviation stays the same, so
        // every interval becomes strictly narrower.
        EXPECT_LT(w.bovengrens - w.ondergrens, voor[i].bovengrens - voor[i].ondergrens);
        goed += w.goed ? 1 : 0;
    }
    // The count must be rebuilt from the new flags and not added to the old one.
    EXPECT_EQ(reeks.aantalgoed(), goed);
    EXPECT_LT(reeks.aantalgoed(), goedvoor);

    // Returning to the first level gives the first count again, so the recomputation loses nothing
    // of the samples.
    reeks.herbereken(0.95);
    EXPECT_EQ(reeks.aantalgoed(), goedvoor);
}

TEST(ConfidenceIntervals, StartSettings)
{
    ttrouwreeks reeks;
    QString melding;
    // A sample size of 1 is raised to 2 for means instead of being refused.
    ASSERT_TRUE(reeks.start(normaal(false), 1, 0.95, melding));
    EXPECT_EQ(reeks.omvang(), 2) << "a standard deviation needs two values";
    reeks.volgende();
    EXPECT_EQ(reeks.steekproefwaarden().size(), 2u);
    EXPECT_TRUE(std::isfinite(static_cast<double>(reeks.laatste()->bovengrens)));

    // A proportion needs no standard deviation and keeps size 1. The same object is started again,
    // so the earlier settings must give way.
    ASSERT_TRUE(reeks.start(proportie(0.5), 1, 0.95, melding));
    EXPECT_EQ(reeks.omvang(), 1);

    struct Geweigerd {
        const char* naam;
        ttrouwpopulatie pop;
        long double niveau;
        const char* melding;
    };
    const Geweigerd geweigerd[] = {
        {"SD of 0", normaal(false, 0, 0), 0.95, "The standard deviation must be a number above 0"},
        {"level of 100 %", normaal(false), 1.0L, "Choose a confidence level between 0 and 100"},
        {"level of 0 %", proportie(0.5), 0.0L, "Choose a confidence level between 0 and 100"},
    };
    for (const Geweigerd& g : geweigerd) {
        SCOPED_TRACE(g.naam);
        ttrouwreeks r;
        QString m;
        EXPECT_FALSE(r.start(g.pop, 10, g.niveau, m));
        EXPECT_EQ(m, QString::fromUtf8(g.melding));
        // A refused start leaves no interval behind, and laatste reports that with a null pointer.
        EXPECT_EQ(r.laatste(), nullptr);
    }
}

// The text is read as a percentage with or without the sign, with blanks around it and with a
// point or a comma; the result is a fraction strictly between 0 and 1.
TEST(ConfidenceIntervals, LevelTexts)
{
    const std::pair<const char*, std::optional<double>> gevallen[] = {
        {"99.9", 0.999}, {"99.9%", 0.999}, {" 95 % ", 0.95}, {"99,9", 0.999},
        {"100%", std::nullopt}, {"0", std::nullopt}, {"-5%", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [tekst, verwacht] : gevallen) {
        SCOPED_TRACE(tekst);
        const std::optional<long double> n = leesniveau(QString::fromUtf8(tekst));
        // Stopping here on a mismatch keeps the next lines from reading an empty expectation.
        ASSERT_EQ(n.has_value(), verwacht.has_value());
        if (n)
            EXPECT_NEAR(static_cast<double>(*n), *verwacht, 1e-12);
    }
}

TEST(ConfidenceIntervals, TableTexts)
{
    // Estimates have two decimals and set the minus sign apart by two blanks; interval bounds have
    // three decimals and one blank.
    EXPECT_EQ(schattingtekst(-1.5L), QStringLiteral("-  1.50"));
    EXPECT_EQ(schattingtekst(0.25L), QStringLiteral("0.25"));
    EXPECT_EQ(sdtekst(1.0L), QStringLiteral("1.00"));
    EXPECT_EQ(intervaltekst(-0.5L, 0.5L), QStringLiteral("( - 0.500 ; 0.500 )"));
    // A positive lower bound follows the bracket directly, whereas a negative one has a blank
    // before its sign.
    EXPECT_EQ(intervaltekst(0.1234L, 0.5L), QStringLiteral("(0.123 ; 0.500 )"));
}

// The index is the number of intervals minus the row, counted from 0. Row 199 of 250 gives 51,
// which is interval 52.
TEST(ConfidenceIntervalTable, TheNewestIntervalsFromTheTopDown)
{
    // 250 intervals: rows 1 .. 199 hold the newest 199, numbered from 250 down.
    EXPECT_EQ(tabelindex(250, 1), 249);
    EXPECT_EQ(tabelindex(250, 199), 51);
    EXPECT_EQ(*tabelindex(250, 199) + 1, 52);
    // Interval 50 exists, but row 200 lies past the end of the table, so the row limit decides
    // here.
    EXPECT_EQ(tabelindex(250, 200), std::nullopt);
    EXPECT_EQ(tabelindex(250, 0), std::nullopt) << "the header row";
    // With three intervals row 3 holds the oldest one; later rows stay empty.
    EXPECT_EQ(tabelindex(3, 3), 0);
    EXPECT_EQ(tabelindex(3, 4), std::nullopt);
    EXPECT_EQ(tabelindex(0, 1), std::nullopt);
}

namespace {

struct Proefrun {
    int stappen = 0;
    // The callback keeps the address of this object, so a Proefrun must not be copied or moved.
    // The counter is declared first and therefore exists before b is built.
    ttrouwbesturing b{[this] { ++stappen; }};
};

} // namespace

TEST(ConfidenceIntervalRun, Speeds)
{
    {
        SCOPED_TRACE("a Step run waits for Next after its first interval");
        Proefrun r;
        // start makes the first step itself, without waiting for a tick; the counts in the blocks
        // below include it.
        r.b.start();
        EXPECT_EQ(r.stappen, 1);
        EXPECT_FALSE(r.b.timeractief);
        EXPECT_TRUE(r.b.doorgaankan);
        EXPECT_FALSE(r.b.onderbrkan);
        r.b.doorgaan();
        EXPECT_EQ(r.stappen, 2);
        r.b.volgendestap(); // a tick would step as well; the timer is off in Step mode
    }
    {
        SCOPED_TRACE("Fast ticks every 200 ms; an interrupt stops the steps, continue resumes them");
        Proefrun r;
        r.b.snelheid = trouwsnelheid::snel;
        r.b.start();
        EXPECT_TRUE(r.b.timeractief);
        EXPECT_EQ(r.b.timerinterval, 200);
        EXPECT_TRUE(r.b.onderbrkan);
        for (int i = 0; i < 5; ++i)
            r.b.volgendestap();
        // One step from start and five from the ticks.
        EXPECT_EQ(r.stappen, 6);
        // While the timer runs this call interrupts; onderbroken becomes 2 and the hint changes to
        // Continue. The same call in that state resumes.
        r.b.doorgaan();
        EXPECT_EQ(r.b.onderbroken, 2);
        EXPECT_EQ(r.b.doorgaanhint, QStringLiteral("Continue"));
        r.b.volgendestap();
        EXPECT_EQ(r.stappen, 6);
        r.b.doorgaan();
        r.b.volgendestap();
        // Resuming and one tick together add a single step.
        EXPECT_EQ(r.stappen, 7);
    }
    {
        SCOPED_TRACE("Step during a Normal run stops the timer and steps at once");
        Proefrun r;
        r.b.snelheid = trouwsnelheid::normaal;
        r.b.start();
        EXPECT_EQ(r.b.timerinterval, 2000);
        r.b.snelheidknop(trouwsnelheid::stap);
        EXPECT_FALSE(r.b.timeractief);
        EXPECT_EQ(r.stappen, 2);
        EXPECT_EQ(r.b.doorgaanhint, QStringLiteral("Next"));
    }
    for (std::int32_t snelheid : {trouwsnelheid::normaal, trouwsnelheid::snel}) {
        SCOPED_TRACE("Step while interrupted stops the timer without a step; Next makes one");
        Proefrun r;
        r.b.snelheid = snelheid;
        r.b.start();
        // The interrupt comes first, which is what sets these runs apart from the block above,
        // where the same button steps at once.
        r.b.doorgaan(); // interrupt
        r.b.snelheidknop(trouwsnelheid::stap);
        EXPECT_FALSE(r.b.timeractief);
        EXPECT_EQ(r.stappen, 1);
        EXPECT_EQ(r.b.onderbroken, 1);
        r.b.doorgaan();
        EXPECT_EQ(r.stappen, 2);
    }
    {
        SCOPED_TRACE("the button of the current speed acts as interrupt");
        Proefrun r;
        r.b.snelheid = trouwsnelheid::normaal;
        r.b.start();
        // Pressing the speed that is already set leaves the timer interval alone and has the
        // effect of doorgaan.
        r.b.snelheidknop(trouwsnelheid::normaal);
        EXPECT_EQ(r.b.onderbroken, 2);
        r.b.stop();
        r.b.volgendestap();
        EXPECT_EQ(r.stappen, 1);
    }
}

TEST(ConfidenceIntervalResults, TheDataSetIsSavedAndReadBackEqual)
{
    // Level 0.5 with this seed gives both good and false intervals, so both labels are tested on
    // the way through the file.
    programRandom().seed(3);
    ttrouwreeks reeks;
    QString melding;
    ASSERT_TRUE(reeks.start(normaal(false, 10, 2), 4, 0.5, melding));
    for (int i = 0; i < 20; ++i)
        reeks.volgende();
    ASSERT_GT(reeks.aantalgoed(), 0);
    ASSERT_LT(reeks.aantalgoed(), 20) << "the fixture needs good and false intervals";

    // The directory is removed when map goes out of scope, so the file has to be read before the
    // test ends.
    QTemporaryDir map;
    const QString naam = map.filePath(QStringLiteral("CONF0001.kws"));
    maakresultaten(reeks.steekproeven())->bewaar(naam);
    const std::unique_ptr<tsetup> terug = tsetup::leesbestand(naam);

    // The order matters: the first four columns are compared by index with the values below, and
    // the fifth is the labelled result.
    const char* namen[] = {"Mean", "SD", "Left", "Right", "Result"};
    ASSERT_EQ(terug->variabelen().Count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(terug->variabelen()[i].naam, QString::fromUtf8(namen[i]));
    tvariabele& resultaat = terug->variabelen()[4];
    EXPECT_EQ(resultaat.soort, soortLabel);
    const tlabellist& labels = resultaat.indeling().labels;
    ASSERT_EQ(labels.Count(), 2);
    EXPECT_EQ(labels[0].waarde, 0);
    EXPECT_EQ(labels[0].tekst, QStringLiteral("False"));
    EXPECT_EQ(labels[1].waarde, 1);
    EXPECT_EQ(labels[1].tekst, QStringLiteral("Good"));

    ASSERT_EQ(terug->personen().Count(), 20);
    for (int i = 0; i < 20; ++i) {
        const tintervalwaarde& w = reeks.steekproeven()[static_cast<std::size_t>(i)];
        const long double verwacht[] = {w.schatting, w.steekproefsd, w.ondergrens, w.bovengrens};
        for (int j = 0; j < 4; ++j) {
            tgegrecord g;
            terug->geefwaarde(terug->variabelen()[j], &terug->personen()[i], g);
            // The values are computed as long double and compared as double, with a tolerance of a
            // few units in the last place.
            EXPECT_DOUBLE_EQ(static_cast<double>(g.reeelwaarde), static_cast<double>(verwacht[j])) << i << " " << j;
        }
        tgegrecord r;
        terug->geefwaarde(resultaat, &terug->personen()[i], r);
        EXPECT_EQ(r.intwaarde, w.goed ? 1 : 0) << i;
    }
}

TEST(ConfidenceIntervalPicture, ScalesPlaceValuesOnTheirColumns)
{
    const ttrouwschaal n = normaleschaal(0, 1, 620);
    // The scale may be wider than three standard deviations, so the limits are inequalities; the
    // columns of its ends are fixed at 40 and 20 short of the width.
    EXPECT_LE(n.minimum, -3.0L);
    EXPECT_GE(n.maximum, 3.0L);
    EXPECT_EQ(n.kolom(n.minimum), 40);
    EXPECT_EQ(n.kolom(n.maximum), 600);

    const ttrouwschaal p = proportieschaal(600);
    // Proportions run over 460 columns, from 80 to 60 short of the width: 0.25 falls on 80 + 115 =
    // 195.
    EXPECT_EQ(p.kolom(0), 80);
    EXPECT_EQ(p.kolom(1), 540);
    EXPECT_EQ(p.kolom(0.5L), 310);

    tintervalwaarde w;
    w.ondergrens = 0.25L;
    w.bovengrens = 0.75L;
    // The column of the estimate is taken from this copy; schatting itself is left unset here.
    w.schattingkopie = 0.5L;
    zetkolommen(p, w);
    EXPECT_EQ(w.xonder, 195);
    EXPECT_EQ(w.xboven, 425);
    EXPECT_EQ(w.xschatting, 310);
}
