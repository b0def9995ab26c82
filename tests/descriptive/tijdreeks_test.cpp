// The time-series model: reading and sorting the points, the check of the time variable, the
// moving average and seasonal patterns, the states of the Variables page, the table and text
// output, and the plot's lines and legend.
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "core/vastemaat.h"
#include "descriptive/tijdreeks.h"
#include "tekstvakken.h"
#include "testsupport.h"

using namespace pm;

namespace {

// An empty optional stands for a missing value. Selection comes last and defaults to true, so most
// cases can be written as a time and a value alone.
struct Geval {
    std::optional<long double> tijd;
    std::optional<long double> waarde;
    bool geselecteerd = true;
};

// A data set of a Number time variable "t" and a Number value variable "sales", one case per row.
class Reeks {
public:
    // The model gets pointers to the two variables made in the set, and a copied Reeks would still
    // point to those of its source. The factories below return an unnamed object, which is built
    // directly in the caller's variable, so there the pointers and the set stay together.
    explicit Reeks(const std::vector<Geval>& gevallen)
    {
        tijd = &test::voegvariabeletoe(set, "t", soortNumber, 0);
        waarde = &test::voegvariabeletoe(set, "sales", soortNumber, 2);
        for (const Geval& g : gevallen) {
            tpersoon& p = set.nieuwpersoon();
            // A missing time or value is stored as the marker ontbrekendreeel and the case is
            // still added, so leaving it out is the model's work and not the fixture's.
            test::zetreeel(set, *tijd, p, g.tijd.value_or(ontbrekendreeel));
            test::zetreeel(set, *waarde, p, g.waarde.value_or(ontbrekendreeel));
            p.geselecteerd = g.geselecteerd ? 1 : 0;
        }
        m.tijdvariabele = tijd;
        m.vertvariabele = waarde;
    }
    // Times 1, 2, ... with these values.
    static Reeks van(const std::vector<long double>& waarden)
    {
        std::vector<Geval> g;
        for (std::size_t i = 0; i < waarden.size(); ++i) g.push_back({static_cast<long double>(i + 1), waarden[i]});
        return Reeks(g);
    }
    // Each value is twice its time, which makes the times alone decide the outcome. They are added
    // in the given order, repeats included.
    static Reeks optijden(const std::vector<long double>& tijden)
    {
        std::vector<Geval> g;
        for (long double t : tijden) g.push_back({t, t * 2});
        return Reeks(g);
    }
    // By default no box is checked and all three are enabled. The model receives the boxes as they
    // stand and answers with what they should become, so tests compare the gevinkt and aan of the
    // result with what they passed in.
    ttijdstaatuit bereid(std::int32_t p, ttijdopties gevinkt = {}, ttijdopties aan = {true, true, true},
                         bool geldig = true)
    {
        return m.bereidvoor(&set, geldig, p, gevinkt, aan);
    }

    tsetup set;
    tvariabele* tijd = nullptr;
    tvariabele* waarde = nullptr;
    ttijdreeks m;
};

// A pattern of four steps on a rising line: 10, 16, 22, 28, then 14, 20, 26, 32. Eight values are
// just enough for period 4.
std::vector<long double> reeks(int n)
{
    std::vector<long double> v;
    for (int i = 0; i < n; ++i) v.push_back(10 + (i % 4) * 5 + i);
    return v;
}

// States are compared as text, so a failing case prints words instead of a number. The final
// return is reached only by a value outside the listed states.
const char* naam(ttijdstaat s)
{
    switch (s) {
    case ttijdstaat::onvolledig: return "incomplete";
    case ttijdstaat::tekortpunten: return "fewer than two points";
    case ttijdstaat::gelijketijden: return "equal times";
    case ttijdstaat::teweinig: return "too little data";
    case ttijdstaat::ongelijk: return "unequal distances";
    case ttijdstaat::modelleren: return "modelling";
    }
    return "?";
}

// Three flags as "110": additive, multiplicative, moving average.
std::string vlaggen(const ttijdopties& o)
{
    return std::string(o.additief ? "1" : "0") + (o.multiplicatief ? "1" : "0") + (o.bewegend ? "1" : "0");
}

TEST(Tijdreeks, TheDataAndThePeriodSettleTheStateOfTheVariablesPage)
{
    struct Staatgeval {
        const char* naam;
        std::vector<long double> tijden;
        std::int32_t periode;
        ttijdstaat staat;
        bool tabs, panel3, label3, label8;
        const char* gevinkt; // the boxes were "110" (both models) and all enabled
        const char* aan;
    };
    auto opeen = [](int n) {
        std::vector<long double> t;
        for (int i = 1; i <= n; ++i) t.push_back(i);
        return t;
    };
    using S = ttijdstaat;
    // A centred average loses half a period at each end, and every season needs at least one. An
    // even period therefore needs twice its length, 8 points for 4, and an odd one a point less, 9
    // for 5. Equal times are reported ahead of modelling. Too little data goes before unequal
    // distances, but label8 still reports the distances then.
    const Staatgeval gevallen[] = {
        {"period 4, 7 points", opeen(7), 4, S::teweinig, true, true, false, false, "001", "000"},
        {"period 5, 8 points", opeen(8), 5, S::teweinig, true, true, false, false, "001", "000"},
        {"period 4, 8 points", opeen(8), 4, S::modelleren, true, false, false, false, "110", "111"},
        {"period 5, 9 points", opeen(9), 5, S::modelleren, true, false, false, false, "110", "111"},
        {"period equal to the points", opeen(6), 6, S::teweinig, true, true, false, false, "001", "000"},
        {"period above the points", opeen(6), 9, S::teweinig, true, true, false, false, "001", "000"},
        {"a typed period of 2000000000", opeen(6), 2000000000, S::teweinig, true, true, false, false, "001", "000"},
        {"period 0", opeen(8), 0, S::onvolledig, false, false, false, false, "110", "111"},
        {"times 1, 2, 2, 3", {1, 2, 2, 3}, 1, S::gelijketijden, false, true, true, false, "110", "111"},
        {"times 1, 1, 2, 3", {1, 1, 2, 3}, 1, S::gelijketijden, false, true, true, false, "110", "111"},
        {"times 4, 4", {4, 4}, 1, S::gelijketijden, false, true, true, false, "110", "111"},
        {"times 1, 2, 4, 5", {1, 2, 4, 5}, 1, S::ongelijk, true, false, false, true, "000", "001"},
        {"times 1, 2, 3.000001 within the tolerance", {1, 2, 3.000001L}, 1, S::modelleren, true, false, false, false,
         "110", "111"},
        {"times 1, 2, 3.0001 beyond it", {1, 2, 3.0001L}, 1, S::ongelijk, true, false, false, true, "000", "001"},
        {"unequal distances and too little data", {1, 2, 4, 5}, 4, S::teweinig, true, true, false, true, "001", "000"},
        {"a single point", {7}, 1, S::tekortpunten, false, true, false, false, "110", "111"},
        {"no point", {}, 1, S::tekortpunten, false, true, false, false, "110", "111"},
    };
    for (const Staatgeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Reeks r = Reeks::optijden(g.tijden);
        // Both model boxes start checked and the moving average unchecked. Too little data turns
        // this into "001" with everything locked; unequal distances uncheck all and leave only the
        // moving average enabled. The other states return the boxes as they came.
        const ttijdstaatuit u = r.bereid(g.periode, {true, true, false});
        EXPECT_STREQ(naam(u.staat), naam(g.staat));
        EXPECT_EQ(u.tabs, g.tabs);
        EXPECT_EQ(u.panel3, g.panel3);
        EXPECT_EQ(u.label3, g.label3);
        EXPECT_EQ(u.label8, g.label8);
        EXPECT_EQ(vlaggen(u.gevinkt), g.gevinkt);
        EXPECT_EQ(vlaggen(u.aan), g.aan);
        // The grids follow the boxes as returned, not as passed in: with too little data the
        // models were asked for but come back unchecked, so neither grid shows.
        EXPECT_EQ(u.grid2, g.tabs && u.gevinkt.additief);
        EXPECT_EQ(u.grid3, g.tabs && u.gevinkt.multiplicatief);
        EXPECT_EQ(r.m.modelmogelijk, g.tabs);
        if (g.tabs) {
            // One row for each point and one for the header.
            EXPECT_EQ(u.tabelrijen, static_cast<int>(g.tijden.size()) + 1);
            EXPECT_EQ(r.m.periode, g.periode);
        }
        // A period of at least the points makes nothing of its length.
        if (g.periode >= static_cast<int>(g.tijden.size())) {
            // Capacity is checked and not size, because a vector that was filled and then cleared
            // would have size 0 and still hold its memory. With a typed period of 2000000000 that
            // memory would be gigabytes, and doubling the period would not fit in 32 bits.
            EXPECT_EQ(u.seizoenrijen, 0);
            EXPECT_EQ(r.m.additief.capacity(), 0u);
            EXPECT_EQ(r.m.multiplicatief.capacity(), 0u);
            EXPECT_EQ(r.m.seizoenaantal.capacity(), 0u);
        } else if (g.tabs) {
            EXPECT_EQ(u.seizoenrijen, g.periode + 1);
        }
    }
}

TEST(Tijdreeks, AMissingVariableOrPeriodIsIncompleteAndKeepsTheBoxes)
{
    Reeks r = Reeks::van(reeks(8));
    // The variables are present here and only the validity flag is false. The next call has a
    // valid period but no value variable; either lack is enough for the incomplete state.
    EXPECT_EQ(r.bereid(4, {true, false, true}, {false, true, false}, false).staat, ttijdstaat::onvolledig);
    r.m.vertvariabele = nullptr;
    const ttijdstaatuit u = r.bereid(4, {true, false, true}, {false, true, false});
    EXPECT_EQ(u.staat, ttijdstaat::onvolledig);
    EXPECT_FALSE(u.tabs || u.panel3 || u.label3 || u.label8 || u.grid2 || u.grid3);
    // The boxes go in as "101" with "010" enabled and must come back the same, so an unfinished
    // entry does not wipe the user's choices.
    EXPECT_EQ(vlaggen(u.gevinkt), "101");
    EXPECT_EQ(vlaggen(u.aan), "010");
    EXPECT_FALSE(r.m.modelmogelijk);
}

TEST(Tijdreeks, ModellingShowsEachSeasonalGridWhileItsBoxIsChecked)
{
    // All boxes go in locked, as too little data would leave them. Modelling has to unlock them
    // without changing which are checked.
    for (const ttijdopties o : {ttijdopties{false, false, false}, ttijdopties{true, false, true}, ttijdopties{false, true, false}}) {
        Reeks r = Reeks::van(reeks(8));
        const ttijdstaatuit u = r.bereid(4, o, {false, false, false});
        SCOPED_TRACE(vlaggen(o));
        EXPECT_EQ(u.staat, ttijdstaat::modelleren);
        EXPECT_EQ(vlaggen(u.gevinkt), vlaggen(o));
        EXPECT_EQ(vlaggen(u.aan), "111") << "locked boxes are freed again";
        EXPECT_EQ(u.grid2, o.additief);
        EXPECT_EQ(u.grid3, o.multiplicatief);
    }
}

TEST(Tijdreeks, PeriodTwoOfAnAlternatingSeries)
{
    // For an even period the outer two values count half: (2/2 + 4 + 2/2) / 2 = 3. The deviations
    // are then -1 and 1, the factors 2/3 and 4/3. Centred averages exist at positions 1 to 4,
    // which gives each season two.
    Reeks r = Reeks::van({2, 4, 2, 4, 2, 4});
    ASSERT_EQ(r.bereid(2).staat, ttijdstaat::modelleren);
    ASSERT_EQ(r.m.additief.size(), 2u);
    EXPECT_NEAR(static_cast<double>(r.m.additief[0]), -1, 1e-15);
    EXPECT_NEAR(static_cast<double>(r.m.additief[1]), 1, 1e-15);
    EXPECT_NEAR(static_cast<double>(r.m.multiplicatief[0]), 2.0 / 3, 1e-15);
    EXPECT_NEAR(static_cast<double>(r.m.multiplicatief[1]), 4.0 / 3, 1e-15);
    EXPECT_EQ(r.m.seizoenaantal, (std::vector<std::int32_t>{2, 2}));
    // The averages kept with the points are the trailing ones, so with period 2 only the first
    // point has none.
    EXPECT_EQ(r.m.punten[0].gemiddelde, ongedefinieerd);
    for (std::size_t i = 1; i < 6; ++i) EXPECT_EQ(r.m.punten[i].gemiddelde, 3) << i;
}

TEST(Tijdreeks, CentredAveragesOfOddAndEvenPeriodsGiveTheAdditivePattern)
{
    struct Patroon {
        const char* naam;
        std::vector<long double> waarden;
        std::int32_t periode;
        std::vector<long double> additief, multiplicatief;
    };
    // In the even case the first centred average is (10/2 + 20 + 30 + 40 + 12/2) / 4 = 25.25, at
    // position 2. Season 2, counted from 0, occurs twice, with deviations 30 - 25.25 = 4.75 and 30
    // - 29 = 1, so its mean is 2.875. Taking off 0.03125 gives 2.84375.
    const Patroon gevallen[] = {
        // Centred averages 3 at positions 1 to 4.
        {"odd period 3", {1, 2, 6, 1, 2, 6}, 3, {-2, -1, 3}, {1.0L / 3, 2.0L / 3, 2}},
        // Centred averages 25.25, 26.25, 27, 27.5, 29 at positions 2 to 6: the season means
        // -15, -1.5, 2.875, 13.75 lose their mean 0.03125; the factors are normalised to sum 4.
        {"even period 4", {10, 20, 30, 40, 12, 26, 30, 44, 20}, 4, {-15.03125L, -1.53125L, 2.84375L, 13.71875L},
         {0.44168289952457246L, 0.9395799862613633L, 1.1043957444155301L, 1.5143413697985342L}},
        // The moving average at position 1 is 0: it adds nothing but counts in season 1.
        {"a moving average of 0", {0, 0, 0, 4, 4, 4}, 2, {}, {6.0L / 7, 8.0L / 7}},
    };
    for (const Patroon& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Reeks r = Reeks::van(g.waarden);
        ASSERT_EQ(r.bereid(g.periode).staat, ttijdstaat::modelleren);
        // The loops run over the expected values, so an empty list leaves that pattern unchecked
        // for the case.
        for (std::size_t s = 0; s < g.additief.size(); ++s)
            EXPECT_NEAR(static_cast<double>(r.m.additief[s]), static_cast<double>(g.additief[s]), 1e-12) << s;
        for (std::size_t s = 0; s < g.multiplicatief.size(); ++s)
            EXPECT_NEAR(static_cast<double>(r.m.multiplicatief[s]), static_cast<double>(g.multiplicatief[s]), 1e-12) << s;
    }
}

TEST(Tijdreeks, TrailingAveragesStartAtThePeriodsLastPosition)
{
    {
        SCOPED_TRACE("period 1: every average is its own value");
        Reeks r = Reeks::van({5, 7.25L, -2, 9.125L, 0.1L});
        ASSERT_EQ(r.bereid(1).staat, ttijdstaat::modelleren);
        // Equality is exact on purpose: a running sum that adds and subtracts neighbours could
        // leave 0.1 off in its last digits.
        for (const tpunt3& p : r.m.punten) EXPECT_EQ(p.gemiddelde, p.waarde);
    }
    {
        SCOPED_TRACE("period 4");
        Reeks r = Reeks::van({10, 20, 30, 40, 14, 24, 34, 44});
        ASSERT_EQ(r.bereid(4).staat, ttijdstaat::modelleren);
        // The first full period ends at position 3: (10 + 20 + 30 + 40) / 4 = 25. From there each
        // step drops the oldest value and takes in the next, so 14 for 10 gives 26.
        const long double verwacht[] = {ongedefinieerd, ongedefinieerd, ongedefinieerd, 25, 26, 27, 28, 29};
        for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(static_cast<double>(r.m.punten[i].gemiddelde), static_cast<double>(verwacht[i]), 1e-12) << i;
    }
}

TEST(Tijdreeks, OnlySelectedCasesWithBothValuesTakePartSortedByTime)
{
    // In sorted order the values alternate 2, 4 over times 1 to 6; the extra cases would break
    // the pattern if they took part.
    Reeks r({{4, 4}, {std::nullopt, 100}, {2, 4}, {6, 4}, {1, 2}, {3.5L, std::nullopt}, {5, 2}, {0, 50, false}, {3, 2}});
    ASSERT_EQ(r.bereid(2).staat, ttijdstaat::modelleren);
    ASSERT_EQ(r.m.punten.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(r.m.punten[i].tijd, i + 1);
        EXPECT_EQ(r.m.punten[i].waarde, i % 2 ? 4 : 2);
    }
    EXPECT_EQ(r.m.eerstetijd, 1);
    EXPECT_EQ(r.m.laatstetijd, 6);
    EXPECT_EQ(r.m.ymin, 2);
    EXPECT_EQ(r.m.ymax, 4);
    EXPECT_NEAR(static_cast<double>(r.m.additief[0]), -1, 1e-15);
    EXPECT_NEAR(static_cast<double>(r.m.additief[1]), 1, 1e-15);
}

TEST(Tijdreeks, TheQuicksortSortsInPlaceByTheKey)
{
    std::vector<tpunt3> p;
    // The time 3 occurs twice, so the order check below allows equal neighbours. Each value is ten
    // times its time, which shows whether a point was torn apart while being swapped.
    for (long double t : {5.0L, 3.0L, 9.0L, 1.0L, 3.0L, 7.0L, -2.0L, 8.0L}) p.push_back({t, t * 10});
    sorteerop(p, [](const tpunt3& q) { return q.tijd; });
    for (std::size_t i = 1; i < p.size(); ++i) EXPECT_LE(p[i - 1].tijd, p[i].tijd);
    for (const tpunt3& q : p) EXPECT_EQ(q.waarde, q.tijd * 10) << "points move whole";
    // An empty vector has no pivot to take, so the sort must return before it reads an element.
    std::vector<int> leeg;
    sorteerop(leeg, [](int x) { return x; });
    EXPECT_TRUE(leeg.empty());
}

TEST(Tijdreeks, TableColumnsKeepTheirOrderAndLeaveUndefinedCellsEmpty)
{
    // Time and value are there without any box checked. The boxes only add columns, and the order
    // stays fixed whichever are left out.
    EXPECT_EQ(tijdkolommen({}), (std::vector<ttijdkolom>{ttijdkolom::tijd, ttijdkolom::waarde}));
    EXPECT_EQ(tijdkolommen({true, true, true}), (std::vector<ttijdkolom>{ttijdkolom::tijd, ttijdkolom::waarde, ttijdkolom::gemiddelde,
                                                                          ttijdkolom::additief, ttijdkolom::multiplicatief}));
    EXPECT_EQ(tijdkolommen({false, true, true}),
              (std::vector<ttijdkolom>{ttijdkolom::tijd, ttijdkolom::waarde, ttijdkolom::gemiddelde, ttijdkolom::multiplicatief}));

    // Season 1 (positions 0, 2, 4) has the factor 0; season 2 the factor 2.
    Reeks r = Reeks::van({1, 2, 0, 2, 0, 2});
    ASSERT_EQ(r.bereid(2).staat, ttijdstaat::modelleren);
    EXPECT_EQ(r.m.multiplicatief[0], 0);
    EXPECT_NEAR(static_cast<double>(r.m.multiplicatief[1]), 2, 1e-15);
    // The cells hold the value divided by its season's factor: 2 / 2 = 1 in season 2. Season 1 has
    // the factor 0, where no quotient exists, so its cells stay empty.
    const char* multi[] = {"", "1", "", "1", "", "1"};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(tijdcel(r.m, ttijdkolom::multiplicatief, i), multi[i]) << i;
    EXPECT_EQ(tijdcel(r.m, ttijdkolom::gemiddelde, 0), "");
    EXPECT_EQ(tijdcel(r.m, ttijdkolom::gemiddelde, 1), "1.5");
    EXPECT_EQ(tijdcel(r.m, ttijdkolom::tijd, 2), "3");
    EXPECT_EQ(tijdcel(r.m, ttijdkolom::waarde, 1), "2");
    EXPECT_EQ(tijdkoptekst(r.m, ttijdkolom::gemiddelde), "Moving\n average");
    EXPECT_EQ(tijdkoptekst(r.m, ttijdkolom::additief), "Additive");
    EXPECT_EQ(tijdkoptekst(r.m, ttijdkolom::tijd), "t");

    EXPECT_EQ(seizoencel(r.m, true, 0, 1), "Multiplicative");
    EXPECT_EQ(seizoencel(r.m, false, 0, 1), "Additive");
    // Row 0 is the header and row s is season s. Column 0 gives the season's number and column 1
    // its factor; both happen to be 2 here.
    EXPECT_EQ(seizoencel(r.m, true, 2, 0), "2");
    EXPECT_EQ(seizoencel(r.m, true, 2, 1), "2");
    EXPECT_EQ(seizoencel(r.m, true, 3, 1), "") << "beyond the period";

    {
        SCOPED_TRACE("too little data leaves the moving average empty");
        Reeks k = Reeks::van({1, 2, 3, 4, 5, 6, 7});
        ASSERT_EQ(k.bereid(4).staat, ttijdstaat::teweinig);
        // A trailing average over four points could be formed from the fourth on, but in this
        // state none is offered.
        for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(tijdcel(k.m, ttijdkolom::gemiddelde, i), "") << i;
    }
    {
        SCOPED_TRACE("no model, no seasonal cells");
        Reeks k = Reeks::optijden({1, 2, 2, 3});
        k.bereid(1);
        // With equal times there is no model, and then even the header cell, which otherwise has a
        // text, is empty.
        EXPECT_EQ(seizoencel(k.m, false, 0, 0), "");
    }
}

TEST(Tijdreeks, TextOutputOfTheVariablesAndTheTablePage)
{
    Reeks r = Reeks::van({2, 4, 2, 4, 2, 4});
    ASSERT_EQ(r.bereid(2).staat, ttijdstaat::modelleren);
    EXPECT_EQ(maakoutputlist0(r.m, {}), (QStringList{"Time series analysis", ""}));
    const QStringList beide{"Time series analysis",
                            "",
                            "The additive seasonal model",
                            "season \tsales",
                            "1\t-1",
                            "2\t1",
                            "",
                            "The multiplicative seasonal model",
                            "",
                            "1\t0.66667",
                            "2\t1.33333",
                            ""};
    EXPECT_EQ(maakoutputlist0(r.m, {true, true, false}), beide);

    QStringList tabel = beide;
    // The table page repeats the text of the variables page and adds a blank line and the table.
    // Corrected values are the value less the additive term, 2 - (-1) = 3, or divided by the
    // factor, 2 / (2/3) = 3. The first row's missing average leaves two tabs in a row, so the
    // later columns stay in line.
    tabel << ""
          << "t\tsales\tMoving average\tAdditive\tMultiplicative"
          << "1\t2\t\t3\t3"
          << "2\t4\t3\t3\t3"
          << "3\t2\t3\t3\t3"
          << "4\t4\t3\t3\t3"
          << "5\t2\t3\t3\t3"
          << "6\t4\t3\t3\t3";
    EXPECT_EQ(maakoutputlist2(r.m, {true, true, true}), tabel);
    const QStringList kaal = maakoutputlist2(r.m, {});
    // The title and the blank line after it are skipped; the rest shows that unchecked boxes add
    // neither patterns nor columns.
    EXPECT_EQ(kaal.mid(2), (QStringList{"", "t\tsales", "1\t2", "2\t4", "3\t2", "4\t4", "5\t2", "6\t4"}));
}

// 12 points: with fixed measures, lines 16 high and letters 10 wide.
QFont twaalf()
{
    QFont f;
    f.setPointSize(12);
    return f;
}

// A plot of 400 x 300 with fixed measures.
ttijdreeks& leg(Reeks& r)
{
    // The scales of the axes have to be set before the layout turns them into pixels. The result
    // is a reference into the given Reeks, which must outlive its use.
    tijdassen(r.m);
    tijdindeling(r.m, 400, 300, twaalf(), test::VasteMaat());
    return r.m;
}

TEST(Tijdreeks, ThePlotDrawsTheLinesTheBoxesAskForFromTheRightPositions)
{
    Reeks r = Reeks::van({10, 20, 30, 40, 14, 24, 34, 44});
    ASSERT_EQ(r.bereid(4).staat, ttijdstaat::modelleren);
    ttijdreeks& m = leg(r);
    EXPECT_LT(m.xas.minimum, 1.0L + 1e-9L);
    EXPECT_GE(m.xas.maximum, 8);
    // The expected pixel for a time, by linear interpolation between the ends of the axis and
    // rounded to the nearest whole pixel. It is worked out from the axis fields and not with the
    // axis's own conversion, so the two check each other.
    auto x = [&](long double t) {
        return static_cast<int>(std::nearbyint(static_cast<double>(m.xas.links + (t - m.xas.minimum) * (m.xas.rechts - m.xas.links) /
                                                                   (m.xas.maximum - m.xas.minimum))));
    };
    const std::vector<ttijdlijn> lijnen = tijdlijnen(m, {true, true, true});
    int zwart = 0, rood = 0, blauw = 0, limoen = 0;
    std::optional<QLine> eersterood;
    for (const ttijdlijn& l : lijnen) {
        if (l.kleur == QColor(Qt::black)) ++zwart;
        if (l.kleur == tijdrood) {
            if (!eersterood) eersterood = l.lijn;
            ++rood;
        }
        if (l.kleur == tijdblauw) ++blauw;
        if (l.kleur == tijdlimoen) ++limoen;
    }
    // Eight points give seven segments. The trailing average of period 4 exists for five of them,
    // times 4 to 8, which gives four segments, the first from time 4 to 5.
    EXPECT_EQ(zwart, 7);
    EXPECT_EQ(rood, 4) << "from the fourth point on";
    EXPECT_EQ(blauw, 7);
    EXPECT_EQ(limoen, 7);
    ASSERT_TRUE(eersterood);
    EXPECT_EQ(eersterood->x1(), x(4));
    EXPECT_EQ(eersterood->x2(), x(5));
    // The series itself comes first in the list, so its line starts at the first point. Pixels
    // grow downward, so boven - onder is negative and lifts the point from the bottom of the axis.
    EXPECT_EQ(lijnen.front().lijn.p1(), QPoint(x(1), m.yas.onder + static_cast<int>(std::nearbyint(static_cast<double>(
                                                                             (10 - m.yas.minimum) * (m.yas.boven - m.yas.onder) /
                                                                             (m.yas.maximum - m.yas.minimum))))));

    const std::vector<ttijdlegendapost> legenda = tijdlegenda(m, {true, true, true}, twaalf(), test::VasteMaat());
    ASSERT_EQ(legenda.size(), 3u);
    const int lh = test::VasteMaat().hoogte(asfont(twaalf()));
    EXPECT_EQ(legenda[0].tekst, "Moving average");
    EXPECT_EQ(legenda[0].lijn, QLine(10, m.yas.onder + 2 * lh, m.xas.links, m.yas.onder + 2 * lh));
    EXPECT_EQ(legenda[0].tekstplek, QPoint(m.xas.links, m.yas.onder + 3 * lh / 2));
    const int letter = test::VasteMaat::letter(twaalf());
    // "Moving average" has 14 letters, so the next entry starts after that text and a gap of 10.
    // "Additive" has 8: with lines of 16 and letters of 10, the third entry starts 3 * 16 + 80 +
    // 20 = 148 pixels right of the second.
    const int x1 = m.xas.links + 14 * letter + 10;
    EXPECT_EQ(legenda[1].lijn, QLine(x1, m.yas.onder + 2 * lh, x1 + 2 * lh, m.yas.onder + 2 * lh));
    EXPECT_EQ(legenda[1].tekstplek.x(), x1 + 3 * lh);
    EXPECT_EQ(legenda[2].lijn.x1(), x1 + 3 * lh + 8 * letter + 20);
    EXPECT_EQ(legenda[2].tekst, "Multiplicative");
    // An entry that comes first starts at 10, whichever line it stands for, so a box left
    // unchecked leaves no gap.
    EXPECT_EQ(tijdlegenda(m, {false, true, false}, twaalf(), test::VasteMaat()).front().lijn.x1(), 10);
}

TEST(Tijdreeks, WithTooLittleDataThePlotHasTheSeriesAloneAndNoLegend)
{
    Reeks r = Reeks::van({1, 5, 2, 6, 3, 7, 4});
    ASSERT_EQ(r.bereid(4).staat, ttijdstaat::teweinig);
    ttijdreeks& m = leg(r);
    // All three boxes are passed as checked, yet only the six segments between the seven points
    // may come back: the state of the model overrules the boxes.
    const std::vector<ttijdlijn> lijnen = tijdlijnen(m, {true, true, true});
    EXPECT_EQ(lijnen.size(), 6u);
    for (const ttijdlijn& l : lijnen) EXPECT_EQ(l.kleur, QColor(Qt::black));
    EXPECT_TRUE(tijdlegenda(m, {true, true, true}, twaalf(), test::VasteMaat()).empty());
}

TEST(Tijdreeks, ASegmentWithAFactorOfZeroAtAnEndIsNotDrawn)
{
    // Period 3: season 1 has the factor 0, so only the segments from position 1 to 2 and 4 to 5
    // have both ends defined.
    Reeks r = Reeks::van({0, 3, 3, 0, 3, 3});
    ASSERT_EQ(r.bereid(3).staat, ttijdstaat::modelleren);
    ASSERT_EQ(r.m.multiplicatief[0], 0);
    ttijdreeks& m = leg(r);
    std::vector<QLine> limoen;
    // The series' own black segments are in the same list, so the lines are picked by colour.
    for (const ttijdlijn& l : tijdlijnen(m, {false, true, false}))
        if (l.kleur == tijdlimoen) limoen.push_back(l.lijn);
    ASSERT_EQ(limoen.size(), 2u);
    long double a = 0, b = 0;
    // The function returns whether a corrected value exists and hands it over through its second
    // argument. Positions 0 and 3 fall in season 1, where the factor is 0, so it returns false at
    // 3.
    ASSERT_TRUE(m.multiplicatiefwaarde(1, a));
    ASSERT_TRUE(m.multiplicatiefwaarde(4, b));
    EXPECT_LT(limoen[0].x1(), limoen[1].x1());
    EXPECT_FALSE(m.multiplicatiefwaarde(3, a));
}

} // namespace

// The axis titles and tick labels in the fonts of the screen stay inside the picture and
// apart, from a narrow picture to a wide one.
TEST(Tijdreeks, TheAxisTitlesStayInsideThePictureInTheRealFonts)
{
    QImage beeld(10, 10, QImage::Format_RGB32);
    // Widths in real fonts differ from one machine to another, so the checks below compare boxes
    // with each other and with the picture and expect no fixed pixels.
    const tapparaatmaat echt(&beeld);
    const QFont font = asfont();
    const int th = echt.hoogte(font);
    const QString xtitel = QStringLiteral("Number of the month since the start"),
                  ytitel = QStringLiteral("Sales in thousands of euros per month");
    for (const QSize maat : {QSize(140, 200), QSize(200, 150), QSize(400, 300), QSize(900, 500)}) {
        SCOPED_TRACE(std::to_string(maat.width()) + "x" + std::to_string(maat.height()));
        Reeks r = Reeks::van({10, 20, 30, 40, 14, 24, 34, 44});
        ASSERT_EQ(r.bereid(4).staat, ttijdstaat::modelleren);
        tijdassen(r.m);
        tijdindeling(r.m, maat.width(), maat.height(), QFont(), echt);
        const tasindeling x = r.m.xas.indeling(true, xtitel, font, echt);
        const tasindeling y = r.m.yas.indeling(true, ytitel, font, echt);
        std::vector<test::ttekstvak> vakken;
        // Both places are optional and are dereferenced below, so the test has to stop here when
        // either title is left out.
        ASSERT_TRUE(x.titelplek && y.titelplek);
        vakken.push_back({x.titel, QRect(*x.titelplek, QSize(echt.breedte(font, x.titel), th))});
        const int yw = echt.breedte(font, y.titel);
        // A turned title runs upward from its point, so its box starts a text width higher and has
        // width and height exchanged. A level one extends right and down from its point.
        vakken.push_back(y.titelgedraaid ? test::ttekstvak{y.titel, QRect(y.titelplek->x(), y.titelplek->y() - yw, th, yw)}
                                         : test::ttekstvak{y.titel, QRect(*y.titelplek, QSize(yw, th))});
        // What is cut short says so; what fits is whole.
        for (const auto& [gegeven, getoond] : {std::pair{xtitel, x.titel}, std::pair{ytitel, y.titel}})
            EXPECT_TRUE(getoond == gegeven || (getoond.endsWith(QChar(0x2026)) && gegeven.startsWith(getoond.chopped(1)) &&
                                               getoond.size() > 4))
                << getoond.toStdString();
        for (const tstreep& s : y.strepen)
            if (s.metlabel)
                vakken.push_back({s.label, QRect(s.labelplek, QSize(echt.breedte(font, s.label), th))});
        EXPECT_TRUE(test::vrijetekst(vakken, QRect(QPoint(0, 0), maat)));
    }
}
