// The descriptive-statistics grid: rows, the column map, cell texts, the output table and the
// chart of the subgroup means, on records computed from small data sets.
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "descriptive/besstatrooster.h"
#include "maths/besstat.h"
#include "output/tabel.h"
#include "platform/chart/chart.h"
#include "platform/tcolor.h"
#include "testsupport.h"

using namespace pm;

namespace {

// One variable per list of values, undivided; the records as the view computes them.
struct Gegevens {
    // Each list becomes one variable, and its value i goes to person i, so the variables share
    // their persons. Persons are added until the longest list fits, and a shorter list leaves the
    // last ones without a value.
    explicit Gegevens(std::initializer_list<std::pair<const char*, std::vector<long double>>> kolommen,
                      std::int16_t soort = soortInteger, std::int16_t decimalen = 0)
    {
        for (const auto& [naam, x] : kolommen) {
            tvariabele& v = test::voegvariabeletoe(set, naam, soort, decimalen);
            vars.push_back(&v);
            while (set.personen().Count() < static_cast<int>(x.size())) set.nieuwpersoon();
            for (std::size_t i = 0; i < x.size(); ++i) {
                tpersoon& p = set.personen()[static_cast<int>(i)];
                // Only number variables keep their fraction. For the other kinds the value is cast
                // to a whole number, so 2.5 would be stored as 2.
                if (soort == soortNumber) test::zetreeel(set, v, p, x[i]);
                else test::zetgeheel(set, v, p, static_cast<std::int32_t>(x[i]));
            }
        }
        long double lo = 0, hi = 0;
        // The null pointer stands for no division, which gives one record per variable. The limits
        // lo and hi are required by the call but not used here.
        maakbesstats(set, groepen, vars, nullptr, lo, hi, waarden);
        // The confidence interval is a separate step on the finished records, here with the level
        // 0.95.
        for (int i = 0; i < groepen.Count(); ++i) groepen[i].betrouwbaarheidsinterval(0.95L);
    }
    tsetup set;
    // Pointers to variables that belong to set. The records refer to them as well, so this object
    // must live as long as a grid uses its groepen.
    std::vector<tvariabele*> vars;
    tbesstatlijst groepen;
    twaardenlijst waarden;
};

// The codes of all rows except 18, the row with the names of the second division, which only a
// grid split in two needs.
const std::vector<std::int32_t> allecodes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

// Row title -> cell text of column 1, over every code.
std::map<QString, QString> kolom1(const tbesstatrooster& b)
{
    std::map<QString, QString> m;
    // Column 0 gives the title of a row and column 1 the first record. The row is a position in
    // rij and not a code; the two are the same here because allecodes counts up from 0.
    for (std::int32_t r = 0; r < static_cast<std::int32_t>(b.rij.size()); ++r) m[haalwaarde(b, 0, r)] = haalwaarde(b, 1, r);
    return m;
}

// The expected map may leave rows out: only the titles it names are checked. The field extra is
// the number of extra decimals of the grid.
struct Waardegeval {
    const char* naam;
    std::vector<long double> x;
    std::int32_t extra;
    std::map<QString, QString> verwacht;
};

TEST(BesstatWaarden, EveryStatisticAtItsDecimalsAndMissingOnesAsDash)
{
    test::WithProfile profiel;
    // The quartile setting is fixed before the records are computed, as they depend on it. With it
    // 2, 4, 4, 5 has the quartiles 3.0 and 4.5, the middles of 2, 4 and of 4, 5.
    profiel.profile().zetschakelaar(sw::selbol_kwartned, true);
    // The variable has no decimals of its own. The mean shows one more and the deviations two
    // more: 3.75 is shown as 3.8, or as 3.7500 with three extra. The extra decimals leave median,
    // quartiles, mode, skewness and kurtosis alone. A median of an even count gets one decimal, as
    // it can lie between two values. In 1, 1, 3, 3, 9 two values tie, so there is no mode.
    const Waardegeval gevallen[] = {
        {"one value",
         {7},
         0,
         {{"Variable", "x"}, {"Number", "1"}, {"Mean", "7.0"}, {"Median", "7"}, {"Mode", "7"}, {"Minimum", "7"},
          {"Maximum", "7"}, {"SD sample", "-"}, {"SD population", "-"}, {"Variance sample", "-"},
          {"Variance population", "-"}, {"Lower quartile", "7.0"}, {"Upper quartile", "7.0"},
          {"Distance quartiles", "0.0"}, {"Lower limit 0.95 confidence interval", "-"},
          {"Upper limit 0.95 confidence interval", "-"}, {"Skewness", "-"}, {"Kurtosis", "-"}}},
        {"2, 4, 4, 5",
         {2, 4, 4, 5},
         0,
         {{"Number", "4"}, {"Mean", "3.8"}, {"Median", "4.0"}, {"Mode", "4"}, {"Minimum", "2"}, {"Maximum", "5"},
          {"SD sample", "1.26"}, {"SD population", "1.09"}, {"Variance sample", "1.58"},
          {"Variance population", "1.19"}, {"Lower quartile", "3.0"}, {"Upper quartile", "4.5"},
          {"Distance quartiles", "1.5"}, {"Lower limit 0.95 confidence interval", "1.7"},
          {"Upper limit 0.95 confidence interval", "5.8"}, {"Skewness", "-1.1293"}, {"Kurtosis", "2.2271"}}},
        {"2, 4, 4, 5 with three extra decimals",
         {2, 4, 4, 5},
         3,
         {{"Mean", "3.7500"}, {"Median", "4.0"}, {"Mode", "4"}, {"SD sample", "1.25831"},
          {"SD population", "1.08972"}, {"Variance sample", "1.58333"}, {"Variance population", "1.18750"},
          {"Lower quartile", "3.0"}, {"Lower limit 0.95 confidence interval", "1.7478"},
          {"Upper limit 0.95 confidence interval", "5.7522"}, {"Skewness", "-1.1293"}, {"Kurtosis", "2.2271"}}},
        {"a tied mode, an odd count",
         {1, 1, 3, 3, 9},
         0,
         {{"Mode", "-"}, {"Median", "3"}, {"Mean", "3.4"}, {"Skewness", "1.7356"}, {"Kurtosis", "3.2510"}}},
    };
    for (const Waardegeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Gegevens d({{"x", g.x}});
        tbesstatrooster b;
        b.groepen = &d.groepen;
        b.rij = allecodes;
        b.extradecimalen = g.extra;
        const auto m = kolom1(b);
        for (const auto& [titel, tekst] : g.verwacht) {
            // A missing title stops the test here, before at() would throw on it.
            ASSERT_TRUE(m.count(titel)) << titel.toStdString();
            EXPECT_EQ(m.at(titel), tekst) << titel.toStdString();
        }
    }
}

TEST(BesstatWaarden, ANumberVariableCountsItsOwnDecimalsAndAnEmptyOneIsAllDashes)
{
    Gegevens d({{"w", {1.25L, 2.5L, 4.0L}}}, soortNumber, 2);
    tbesstatrooster b;
    b.groepen = &d.groepen;
    // The codes are mean, median, minimum and sample deviation, and the calls below use their
    // positions 0 to 2. The mean is 7.75 / 3 = 2.5833, shown with one decimal more than the
    // variable's two.
    b.rij = {2, 3, 5, 7};
    EXPECT_EQ(haalwaarde(b, 1, 0), "2.583");
    EXPECT_EQ(haalwaarde(b, 1, 1), "2.50") << "odd count: the variable's decimals";
    EXPECT_EQ(haalwaarde(b, 1, 2), "1.25");

    // Without values there are no persons either. The count is then a real 0, while every
    // statistic is a dash.
    Gegevens leeg({{"w", {}}}, soortNumber, 2);
    b.groepen = &leeg.groepen;
    b.rij = allecodes;
    const auto m = kolom1(b);
    EXPECT_EQ(m.at("Number"), "0");
    for (const auto& [titel, tekst] : m)
        if (titel != "Variable" && titel != "Number") {
            EXPECT_EQ(tekst, "-") << titel.toStdString();
        }
}

TEST(BesstatWaarden, TheLevelTextNamesTheIntervalRows)
{
    Gegevens d({{"x", {1, 2}}});
    tbesstatrooster b;
    b.groepen = &d.groepen;
    b.rij = {14, 15};
    // The level is only a text for the titles. The interval itself was computed at 0.95 in
    // Gegevens and doesn't change with it.
    b.niveau = "0.99";
    EXPECT_EQ(haalwaarde(b, 0, 0), "Lower limit 0.99 confidence interval");
    EXPECT_EQ(haalwaarde(b, 0, 1), "Upper limit 0.99 confidence interval");
}

TEST(BesstatRijen, OptionsChooseTheRowsInOrder)
{
    tbesstatopties o;
    EXPECT_EQ(besstatrijen(o, false), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Leaving out the population drops the codes 8 and 10, its deviation and its variance, and
    // keeps those of the sample.
    o.ookpopulatie = false;
    EXPECT_EQ(besstatrijen(o, false), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 9}));
    // The flags are filled in the order in which the struct declares them, so a field added or
    // moved there changes what this line means. With a second division, code 18 comes directly
    // after 0, so that both header rows are on top.
    o = {false, false, true, false, false, true, true, true, true};
    EXPECT_EQ(besstatrijen(o, true), (std::vector<std::int32_t>{0, 18, 1, 2, 5, 6, 11, 12, 13, 14, 15, 16, 17}));
}

TEST(BesstatKolommen, TwoDivisionsOf2And3ClassesUnderBothOrders)
{
    struct Geval {
        bool eerstebuiten;
        std::vector<std::array<int, 3>> verwacht; // record, outer class, inner class of columns 1..6
    };
    // The records are stored with the first division outermost, so record = 3 * first + second
    // whatever the order on screen. With the second division outside, column 2 has outer class 0
    // and inner class 1, which is first 1 and second 0: record 3.
    const Geval gevallen[] = {
        {true, {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 1, 0}, {4, 1, 1}, {5, 1, 2}}},
        {false, {{0, 0, 0}, {3, 0, 1}, {1, 1, 0}, {4, 1, 1}, {2, 2, 0}, {5, 2, 1}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.eerstebuiten);
        for (int c = 1; c <= 6; ++c) {
            const tkolomplek p = kolomrecord(c, 2, 3, true, g.eerstebuiten);
            const auto& v = g.verwacht[static_cast<std::size_t>(c - 1)];
            EXPECT_EQ((std::array<int, 3>{p.record, p.buiten, p.binnen}), v) << "column " << c;
        }
    }
    // Without two divisions the class numbers play no part and column c simply shows record c - 1.
    EXPECT_EQ(kolomrecord(4, 2, 3, false, false).record, 3) << "fewer than two divisions: in order";
}

// Records named as the split names them: "boy young", "boy middle", ... (first division outer).
struct TweeIndelingen {
    TweeIndelingen()
    {
        // The index gives both classes: i / 3 is the first and i % 3 the second. Record 4, "girl
        // middle", is the empty one, with count 0 and no mean. The others have the mean 10 + i, so
        // a mean in a cell tells which record it came from.
        for (int i = 0; i < 6; ++i) {
            auto r = std::make_unique<tbesstat>();
            r->aantal = i == 4 ? 0 : 1;
            r->gemiddelde = i == 4 ? ongedefinieerd : 10 + i;
            groepen.Add(titels1[i / 3] + " " + titels2[i % 3], std::move(r));
        }
        // The grid points to the list in this same object, so a copy of the object would still
        // refer to the list of the original.
        b.groepen = &groepen;
        b.gesplitst = true;
        b.splitsnaam1 = "sex";
        b.splitsnaam2 = "age";
        b.titels1 = titels1;
        b.titels2 = titels2;
        // Rows 0 and 1 are the two header rows, row 2 is the count and row 3 the mean.
        b.rij = {0, 18, 1, 2};
    }
    QStringList titels1{"boy", "girl"};
    QStringList titels2{"young", "middle", "old"};
    tbesstatlijst groepen;
    tbesstatrooster b;
};

TEST(BesstatKolommen, HeaderRowsFollowTheOrder)
{
    TweeIndelingen t;
    QStringList rij0, rij1, gemiddelden;
    for (int c = 0; c <= 6; ++c) {
        rij0 << haalwaarde(t.b, c, 0);
        rij1 << haalwaarde(t.b, c, 1);
        gemiddelden << haalwaarde(t.b, c, 3);
    }
    EXPECT_EQ(rij0, (QStringList{"sex", "boy", "boy", "boy", "girl", "girl", "girl"}));
    EXPECT_EQ(rij1, (QStringList{"age", "young", "middle", "old", "young", "middle", "old"}));
    EXPECT_EQ(gemiddelden, (QStringList{"Mean", "10.0", "11.0", "12.0", "13.0", "-", "15.0"}));
    // The run is the first and last column that share the outer class of the given one: column 5
    // is under "girl", which covers 4 to 6.
    EXPECT_EQ(t.b.buitenrun(5), (std::pair<int, int>{4, 6}));

    // Only the order changes, not the records. The columns must follow, so the dash of the empty
    // record moves from column 5 to column 4.
    t.b.eerstebuiten = false;
    rij0.clear();
    rij1.clear();
    gemiddelden.clear();
    for (int c = 0; c <= 6; ++c) {
        rij0 << haalwaarde(t.b, c, 0);
        rij1 << haalwaarde(t.b, c, 1);
        gemiddelden << haalwaarde(t.b, c, 3);
    }
    EXPECT_EQ(rij0, (QStringList{"age", "young", "young", "middle", "middle", "old", "old"}));
    EXPECT_EQ(rij1, (QStringList{"sex", "boy", "girl", "boy", "girl", "boy", "girl"}));
    EXPECT_EQ(gemiddelden, (QStringList{"Mean", "10.0", "13.0", "11.0", "-", "12.0", "15.0"}));
    EXPECT_EQ(t.b.buitenrun(4), (std::pair<int, int>{3, 4}));
}

TEST(BesstatTabel, NineColumnsLookLikeTheGridTenAreTransposed)
{
    // The title column counts too, so 8 variables make 9 columns, the widest table that keeps the
    // form of the grid. With 9 variables it would be 10 columns, and rows and columns change
    // places: 3 columns and 10 lines.
    for (int variabelen : {8, 9}) {
        SCOPED_TRACE(variabelen);
        Gegevens d({{"a", {1, 2}}});
        // More columns: the same record under further names.
        tbesstatlijst groepen;
        for (int i = 0; i < variabelen; ++i) {
            auto r = std::make_unique<tbesstat>();
            // The variable is borrowed from the record in d and supplies the decimals: it has
            // none, so the mean 8 is shown as 8.0.
            r->variabele = d.groepen[0].variabele;
            r->aantal = i + 1;
            r->gemiddelde = i;
            groepen.Add(QStringLiteral("v%1").arg(i), std::move(r));
        }
        tbesstatrooster b;
        b.groepen = &groepen;
        b.rij = {0, 1, 2};
        auto t = besstatexporttabel(b);
        t->naartekst();
        // The first line of the text isn't part of the cells and is skipped.
        const QStringList regels = t->regels.mid(1);
        if (variabelen == 8) {
            ASSERT_EQ(t->aantalkolommen(), 9);
            ASSERT_EQ(regels.size(), 3);
            EXPECT_EQ(regels[0], "Variable\tv0\tv1\tv2\tv3\tv4\tv5\tv6\tv7");
            EXPECT_EQ(regels[1], "Number\t1\t2\t3\t4\t5\t6\t7\t8");
        } else {
            ASSERT_EQ(t->aantalkolommen(), 3);
            ASSERT_EQ(regels.size(), 10);
            EXPECT_EQ(regels[0], "Variable\tNumber\tMean");
            EXPECT_EQ(regels[9], "v8\t9\t8.0");
        }
        EXPECT_TRUE(t->cel(0, 0).vlag1) << "a header cell";
        EXPECT_FALSE(t->cel(1, 1).vlag1) << "a value cell";
    }
}

TEST(BesstatTabel, OuterClassNamesAreMergedOverTheirRun)
{
    TweeIndelingen t;
    auto tabel = besstatexporttabel(t.b);
    // Only the outer names are merged, one range per class. In the text the name stands in the
    // first cell of its range, and the other cells stay empty but keep their tabs, so the columns
    // still line up.
    ASSERT_EQ(tabel->samenvoegingen.size(), 2u);
    EXPECT_EQ(tabel->samenvoegingen[0].links, 1);
    EXPECT_EQ(tabel->samenvoegingen[0].rechts, 3);
    EXPECT_EQ(tabel->samenvoegingen[1].links, 4);
    EXPECT_EQ(tabel->samenvoegingen[1].rechts, 6);
    tabel->naartekst();
    EXPECT_EQ(tabel->regels[1], "sex\tboy\t\t\tgirl\t\t");
    EXPECT_EQ(tabel->regels[2], "age\tyoung\tmiddle\told\tyoung\tmiddle\told");
}

TEST(BesstatGemiddelden, OneDivisionOneSeriesMissingMeanIsZero)
{
    tbesstatlijst groepen;
    for (int i = 0; i < 3; ++i) {
        auto r = std::make_unique<tbesstat>();
        // The middle class has no observations and no mean. With one division it must still give a
        // bar of height 0 and not an empty point, unlike the chart with two divisions.
        r->aantal = i == 1 ? 0 : 2;
        r->gemiddelde = i == 1 ? ongedefinieerd : 4.5L + i;
        groepen.Add(i == 0 ? "a" : i == 1 ? "b" : "c", std::move(r));
    }
    tbesstatrooster b;
    b.groepen = &groepen;
    b.gesplitst = true;
    b.titels1 = {"a", "b", "c"};
    Chart c;
    besstatgemiddelden(c, b, "length", "in cm");
    EXPECT_EQ(c.titleLines(), (QStringList{"length(Mean)", "in cm"}));
    ASSERT_EQ(c.seriesCount(), 1);
    const ChartSeries& s = c.series(0);
    EXPECT_EQ(s.kind(), SeriesKind::Bar);
    EXPECT_EQ(s.title(), "length");
    ASSERT_EQ(s.count(), 3);
    EXPECT_DOUBLE_EQ(s.point(0).value, 4.5);
    EXPECT_FALSE(s.point(1).isNull);
    EXPECT_DOUBLE_EQ(s.point(1).value, 0);
    EXPECT_EQ(s.point(2).label, "c");
    EXPECT_TRUE(s.marksVisible());
    EXPECT_EQ(s.markStyle(), MarkStyle::Value);
    EXPECT_FALSE(c.legendVisible());
    EXPECT_EQ(c.axis(AxisId::Bottom).labelAngle, 0);
}

TEST(BesstatGemiddelden, TwoDivisionsOneSeriesPerInnerClassWithGaps)
{
    TweeIndelingen t;
    for (bool eerste : {true, false}) {
        SCOPED_TRACE(eerste);
        t.b.eerstebuiten = eerste;
        Chart c;
        // An empty second title adds no line, so the chart has one title line here.
        besstatgemiddelden(c, t.b, "length", "");
        EXPECT_EQ(c.titleLines(), QStringList{"length(Mean)"});
        EXPECT_TRUE(c.legendVisible());
        // There is one series per class of the inner division: the three ages when sex is outside,
        // the two sexes otherwise. The outer classes are the points of each series.
        const int reeksen = eerste ? 3 : 2;
        ASSERT_EQ(c.seriesCount(), reeksen);
        for (int j = 0; j < reeksen; ++j) {
            const ChartSeries& s = c.series(j);
            EXPECT_EQ(s.title(), eerste ? t.titels2[j] : t.titels1[j]);
            EXPECT_EQ(s.color(), tcolorToQColor(kleuren[static_cast<std::size_t>(j)]));
            EXPECT_FALSE(s.colorEachPoint());
            ASSERT_EQ(s.count(), eerste ? 2 : 3);
            for (int i = 0; i < s.count(); ++i) {
                // Point i is the outer class and series j the inner one. With the first division
                // outside the record is 3 * i + j, otherwise j is the first division and it is 3 *
                // j + i. Record 4 is thus point 1 of series 1 in both orders.
                const int record = eerste ? 3 * i + j : 3 * j + i;
                EXPECT_EQ(s.point(i).label, eerste ? t.titels1[i] : t.titels2[i]);
                EXPECT_EQ(s.point(i).isNull, record == 4) << "record " << record;
                if (record != 4) {
                    EXPECT_DOUBLE_EQ(s.point(i).value, 10 + record);
                }
            }
        }
    }
}

TEST(BesstatGemiddelden, LabelsTurnAboveTenClassesOfTheFirstDivision)
{
    // The two values lie on either side of the limit: ten labels stay level and the eleventh turns
    // them all by 90 degrees.
    for (int k : {10, 11}) {
        tbesstatlijst groepen;
        tbesstatrooster b;
        for (int i = 0; i < k; ++i) {
            auto r = std::make_unique<tbesstat>();
            r->aantal = 1;
            r->gemiddelde = i;
            b.titels1 << QString::number(i);
            groepen.Add(b.titels1.back(), std::move(r));
        }
        b.groepen = &groepen;
        b.gesplitst = true;
        Chart c;
        besstatgemiddelden(c, b, "x", "");
        EXPECT_EQ(c.axis(AxisId::Bottom).labelAngle, k > 10 ? 90 : 0) << k;
    }
}

} // namespace
