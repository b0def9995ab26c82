// Randomised response: the validity of the settings, interviews and estimates, the labels,
// the experiments table, the expected counts and the result data set.
#include <gtest/gtest.h>

#include "core/setup.h"
#include "core/variabele.h"
#include "descriptive/vulmat.h"
#include "experiments/rr.h"
#include "platform/random.h"

using namespace pm;

namespace {

// The percentage is passed as text, so that empty and unreadable input can be tried as well. The
// result carries the verdict and its reason along with the values.
trrparameters settings(int n, long double pi, const QString& percentage, long double p)
{
    return goedeparameters({n, pi, percentage, p});
}

// Fills the four counters of one experiment; together they are the number of people interviewed.
ttelsom record(int realYes, int realNo, int altYes, int altNo)
{
    ttelsom r;
    r.tellers[rrechtja] = realYes;
    r.tellers[rrechtnee] = realNo;
    r.tellers[ralternatiefja] = altYes;
    r.tellers[ralternatiefnee] = altNo;
    return r;
}

} // namespace

TEST(RandomisedResponseSettings, ValidityNamesTheSettingAndItsRange)
{
    struct Case {
        int n;
        long double pi;
        const char* percentage;
        long double p;
        const char* reason;
    };
    // The second row sits on the lower limits of n, pi and the percentage and on the upper limit
    // of p, and must be accepted: the limits themselves are allowed. An invalid row has one bad
    // setting, so the reason is unambiguous.
    const Case cases[] = {
        {100, 0.5L, "30", 0.6L, ""},
        {2, 0.000001L, "0.0001", 0.999999999L, ""},
        {100, 0.5L, "99.9999999", 0.6L, ""},
        {1, 0.5L, "30", 0.6L, "Number interviewed must be at least 2"},
        {100, 0, "30", 0.6L, "Probability of real Yes must lie between 0.000001 and 0.999999999"},
        {100, 1, "30", 0.6L, "Probability of real Yes must lie between 0.000001 and 0.999999999"},
        {100, 0.5L, "100", 0.6L, "Percentage alternative questions must lie between 0.0001 and 99.9999999"},
        {100, 0.5L, "abc", 0.6L, "Percentage alternative questions must lie between 0.0001 and 99.9999999"},
        {100, 0.5L, "", 0.6L, "Percentage alternative questions must lie between 0.0001 and 99.9999999"},
        {100, 0.5L, "30", 1.5L, "Probability alternative Yes must lie between 0.000001 and 0.999999999"},
    };
    for (const Case& c : cases) {
        const trrparameters p = settings(c.n, c.pi, QString::fromLatin1(c.percentage), c.p);
        EXPECT_EQ(p.reden, QString::fromLatin1(c.reason)) << c.percentage;
        // A reason is present exactly when the settings are invalid, so callers can test either
        // one.
        EXPECT_EQ(p.geldig, p.reden.isEmpty());
    }
    // f is the percentage as a fraction: 25 becomes 0.25.
    EXPECT_NEAR(static_cast<double>(settings(100, 0.5L, "25", 0.5L).f), 0.25, 1e-15);
}

TEST(RandomisedResponseModel, PictureMaximum)
{
    EXPECT_EQ(asmaximum(100, 0.5L), 75);
    EXPECT_EQ(asmaximum(20, 0.5L), 25);
    EXPECT_EQ(asmaximum(25, 0.5L), 30);
    EXPECT_EQ(asmaximum(200, 0.5L), 150); // v = 114: the next multiple of 50
    EXPECT_EQ(asmaximum(1000, 0.5L), 600); // v = 532: the next multiple of 100
}

TEST(RandomisedResponseModel, EstimateAndDeviationOfAnExperiment)
{
    trr m;
    m.start(settings(200, 0.2L, "25", 0.5L));
    // The records are put in directly, so the outcome does not depend on the generator.
    m.records = {record(30, 110, 30, 30)}; // 60 Yes of 200
    ASSERT_TRUE(m.schatting(m.records[0]).has_value());
    // The share of Yes is 60 / 200 = 0.30. Taking off the alternative part 0.25 x 0.5 = 0.125 and
    // dividing by the real share 0.75 gives 0.2333.
    EXPECT_NEAR(static_cast<double>(*m.schatting(m.records[0])), 0.23333, 1e-4);
    EXPECT_EQ(m.cel(7, 1), "0.23");
    EXPECT_EQ(m.cel(8, 1), "0.03");
    // The cells are worked out when asked for, so a changed pi shows at once: 0.2333 - 0.3 = -0.07
    // after rounding.
    m.par.pi = 0.3L;
    EXPECT_EQ(m.cel(8, 1), "- 0.07") << "a blank after the leading minus";
    // Columns 5 and 6 add the real and alternative answers: 30 + 30 Yes and 110 + 30 No.
    EXPECT_EQ(m.cel(5, 1), "60");
    EXPECT_EQ(m.cel(6, 1), "140");
}

TEST(RandomisedResponseModel, IncompleteExperimentHasItsRowWithoutEstimate)
{
    trr m;
    m.start(settings(10, 0.5L, "30", 0.6L));
    RandomGenerator toeval(4);
    // ondervraag() handles one person and returns true only when the experiment is complete, here
    // at the tenth.
    EXPECT_FALSE(m.ondervraag(toeval));
    // The header counts as a row, so the first experiment makes two.
    EXPECT_EQ(m.tabelrijen(), 2) << "the row appears at the first interview";
    EXPECT_EQ(m.cel(0, 1), "1");
    EXPECT_EQ(m.cel(7, 1), "");
    EXPECT_EQ(m.cel(8, 1), "");
    EXPECT_EQ(m.labels()[0], "........");
    // Interviews until the tenth person completes the experiment; before that there is no estimate
    // to show.
    while (!m.ondervraag(toeval)) {
    }
    EXPECT_NE(m.cel(7, 1), "");
    const QStringList l = m.labels();
    // A standard deviation needs at least two estimates, so its label keeps the dots after one.
    EXPECT_EQ(l[1], ".....") << "SD after one experiment";
    EXPECT_EQ(l[2], l[3]);
    m.heelexperiment(toeval); // the completed one only counts
    EXPECT_EQ(m.records.size(), 1u);
    EXPECT_EQ(m.experiment, 1);
    // The previous call found a complete experiment and only counted it, adding no record. This
    // one interviews a second group, which makes a standard deviation possible.
    m.heelexperiment(toeval);
    EXPECT_EQ(m.records.size(), 2u);
    EXPECT_NE(m.labels()[1], ".....");
}

TEST(RandomisedResponseModel, ExpectedValues)
{
    const trrparameters p = settings(200, 0.2L, "25", 0.5L);
    // Of 200 people 150 get the real question and 50 the alternative one. 150 x 0.2 gives 30 Yes,
    // 50 x 0.5 gives 25, together 55. The grand total is the number interviewed and is written
    // without a decimal.
    const char* expected[3][3] = {{"30.0", "120.0", "150.0"}, {"25.0", "25.0", "50.0"}, {"55.0", "145.0", "200"}};
    for (int r = 1; r <= 3; ++r)
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(verwachtcel(p, r, k), QString::fromLatin1(expected[r - 1][k - 1])) << r << "," << k;
    EXPECT_EQ(verwachtcel(p, 0, 3), "Total");
    EXPECT_EQ(verwachtcel(p, 2, 0), "Altern. question");
    // A pi of 0 is outside the range, so these settings are invalid and the cell stays empty.
    EXPECT_EQ(verwachtcel(settings(200, 0, "25", 0.5L), 1, 1), "") << "nothing while invalid";

    // With pi = p the expected share of Yes is pi whatever f is.
    for (const char* f : {"0.0001", "30", "75", "99.9999999"}) {
        // (1 - f) x 0.4 + f x 0.4 is 0.4 for any f, so 500 people give 200 Yes even at the extreme
        // percentages.
        const trrparameters q = settings(500, 0.4L, QString::fromLatin1(f), 0.4L);
        EXPECT_EQ(verwachtcel(q, 3, 1), "200.0") << f;
    }

    // The table holds the same expected counts as unrounded numbers; its rows and columns start at
    // 1, like those of verwachtcel().
    const std::unique_ptr<tvulmat> t = verwachtetabel(p);
    EXPECT_EQ(t->rijlabels[1], "Real question");
    EXPECT_EQ(t->rijlabels[2], "Altern. question");
    EXPECT_EQ(t->kolomlabels[1], "Yes");
    EXPECT_EQ(t->kolomlabels[2], "No");
    EXPECT_EQ(t->rijvariabele, "type of question");
    EXPECT_EQ(t->kolomvariabele, "Yes or no");
    EXPECT_NEAR(static_cast<double>(t->cellen[1][1]), 30, 1e-9);
    EXPECT_NEAR(static_cast<double>(t->cellen[1][2]), 120, 1e-9);
    EXPECT_NEAR(static_cast<double>(t->cellen[2][1]), 25, 1e-9);
    EXPECT_NEAR(static_cast<double>(t->cellen[2][2]), 25, 1e-9);
}

TEST(RandomisedResponseModel, DataSetGivesAnIncompleteExperimentMissingValues)
{
    trr m;
    m.start(settings(200, 0.2L, "25", 0.5L));
    // The second record has 3 answers out of 200, so it is an unfinished experiment.
    m.records = {record(30, 110, 30, 30), record(1, 2, 0, 0)};
    const std::unique_ptr<tsetup> set = m.maaksetup();
    tvarlist& v = set->variabelen();
    ASSERT_EQ(v.Count(), 8);
    const char* names[8] = {"Yes real", "Yes alt.", "No real", "No alt", "Yes Total", "No Total", "Estimation", "Deviation"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(v[i].naam, QString::fromLatin1(names[i]));
    EXPECT_EQ(v[0].soort, soortInteger);
    EXPECT_EQ(v[6].soort, soortNumber);
    EXPECT_EQ(v[7].ndecimalen, 3);
    ASSERT_EQ(set->personen().Count(), 2);
    tgegrecord w;
    // The totals are not stored in the record but added up: 30 real and 30 alternative Yes make
    // 60.
    set->geefwaarde(v[4], &set->personen()[0], w);
    EXPECT_EQ(w.intwaarde, 60);
    set->geefwaarde(v[6], &set->personen()[0], w);
    EXPECT_NEAR(static_cast<double>(w.reeelwaarde), 0.23333, 1e-4);
    // An unfinished experiment keeps its row in the data set, with the missing-value marker for
    // both the estimate and the deviation. The marker is a fixed value, so an exact comparison is
    // right.
    set->geefwaarde(v[6], &set->personen()[1], w);
    EXPECT_EQ(w.reeelwaarde, ontbrekendreeel);
    set->geefwaarde(v[7], &set->personen()[1], w);
    EXPECT_EQ(w.reeelwaarde, ontbrekendreeel);
}
