// The data plot without windows: which variables count, when the chooser is needed, and the
// chart built from a data set.
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/vars.h"
#include "datawindow/dataplot.h"
#include "platform/chart/chart.h"
#include "platform/tcolor.h"

using namespace pm;

namespace {

// The marker for a missing value in the tables below; maak translates it to the form each type
// needs.
constexpr long double weg = ontbrekendreeel;

// A column of a small data set: Text columns take teksten, Multiple-response columns take one
// member per case (-1: none), the others waarden.
struct Kolom {
    // The defaults let a row give just the list its type reads. Either list may be shorter than
    // the number of cases.
    const char* naam;
    std::int16_t soort;
    std::vector<long double> waarden = {};
    QStringList teksten = {};
};

// Builds a data set with one variable per Kolom and the given number of cases. All variables are
// added before the first case, and each cell is then written with the setter of its type. The
// caller owns the set, and the pointers to variables that the tests take from it are valid no
// longer than the set itself.
std::unique_ptr<tsetup> maak(const std::vector<Kolom>& kolommen, int gevallen)
{
    auto s = std::make_unique<tsetup>();
    for (const Kolom& k : kolommen) test::voegvariabeletoe(*s, QString::fromLatin1(k.naam), k.soort, 1);
    for (int i = 0; i < gevallen; ++i) {
        tpersoon& p = s->nieuwpersoon();
        for (int c = 0; c < static_cast<int>(kolommen.size()); ++c) {
            const Kolom& k = kolommen[static_cast<std::size_t>(c)];
            tvariabele& v = s->variabelen()[c];
            const auto j = static_cast<std::size_t>(i);
            // Cases beyond the end of the list get a missing value, so a Text column without
            // waarden needs no special care.
            const long double x = j < k.waarden.size() ? k.waarden[j] : weg;
            switch (k.soort) {
            case soortText: test::zettekst(*s, v, p, i < static_cast<int>(k.teksten.size()) ? k.teksten[i] : QString()); break;
            case soortNumber: test::zetreeel(*s, v, p, x); break;
            case soortMultiple: {
                tset m;
                // weg has to be excluded by name: it is a huge positive number, so it would pass x
                // >= 0 and then not fit in an int. Both weg and -1 leave the set empty.
                if (x != weg && x >= 0) m.voegtoe(static_cast<int>(x));
                test::zetset(*s, v, p, m);
                break;
            }
            // The missing marker for reals does not fit in 32 bits, so it is exchanged for the
            // integer marker before any cast.
            default: test::zetgeheel(*s, v, p, x == weg ? ontbrekendint : static_cast<std::int32_t>(x)); break;
            }
        }
    }
    return s;
}

// n consecutive values from van on: reeks(11, 4) runs from 4 to 14.
std::vector<long double> reeks(int n, long double van = 1)
{
    std::vector<long double> w;
    for (int i = 0; i < n; ++i) w.push_back(van + i);
    return w;
}

// The expected colour for an index. The remainder by 13 starts the table again, so index 13 gets
// the colour of index 0.
QColor kleur(int i) { return tcolorToQColor(kleuren[static_cast<std::size_t>(i % 13)]); }

QStringList labels(const ChartSeries& s)
{
    QStringList l;
    for (const ChartPoint& p : s.points()) l << p.label;
    return l;
}

// Names of the variables marked for plotting, in data set order, whatever order they were marked
// in.
QStringList gemerkt(const tsetup& s)
{
    QStringList l;
    for (const tvariabele& v : s.variabelen())
        if (v.plotmerk) l << v.naam;
    return l;
}

} // namespace

TEST(DataplotKeuze, TheChooserIsSkippedOnlyForOneTextVariableAndAtMostOnePlottableOne)
{
    const QStringList namen{"Ann", "Bob", "Cor"};
    struct Geval {
        const char* wat;
        std::vector<Kolom> kolommen;
        bool kiezer;
        QStringList gemerkt;
    };
    // The chooser is skipped when there is exactly one Text variable and at most one plottable
    // variable. No text or two texts bring it up even with a single number. One valid value
    // already makes a variable plottable here, and one without values does not count: in the
    // fourth row x drops out and y is left.
    const std::vector<Geval> gevallen = {
        {"no text, one number", {{"x", soortNumber, {1, 2, 3}}}, true, {"x"}},
        {"one text, one number", {{"name", soortText, {}, namen}, {"x", soortNumber, {1, 2, 3}}}, false, {"x"}},
        {"one text only", {{"name", soortText, {}, namen}}, false, {}},
        {"one text, a number without values", {{"name", soortText, {}, namen}, {"x", soortNumber, {weg, weg, weg}}, {"y", soortInteger, {4, 5, 6}}}, false, {"y"}},
        {"one text, two plottable", {{"name", soortText, {}, namen}, {"x", soortNumber, {1, 2, 3}}, {"k", soortLabel, {1, 2, 1}}}, true, {"x", "k"}},
        {"two texts, one number", {{"name", soortText, {}, namen}, {"town", soortText, {}, namen}, {"x", soortNumber, {1, 2, 3}}}, true, {"x"}},
        {"one text, one value only", {{"name", soortText, {}, namen}, {"x", soortNumber, {weg, 7, weg}}}, false, {"x"}},
        {"a multiple-response variable with values counts", {{"name", soortText, {}, namen}, {"m", soortMultiple, {0, -1, 2}}, {"x", soortNumber, {1, 2, 3}}}, true, {"m", "x"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        auto s = maak(g.kolommen, 3);
        // Marks every variable, the Text ones too. The expected lists then hold only if
        // overzichtplot clears the old marks as well as setting new ones.
        for (tvariabele& v : s->variabelen()) v.plotmerk = 1; // left over from an earlier plot
        const tplotoverzicht o = overzichtplot(*s);
        EXPECT_EQ(kiezernodig(o), g.kiezer);
        EXPECT_EQ(gemerkt(*s), g.gemerkt);
    }
}

TEST(DataplotKeuze, OnlySelectedCasesMakeAVariablePlottable)
{
    auto s = maak({{"name", soortText, {}, {"a", "b"}}, {"x", soortNumber, {weg, 4}}}, 2);
    // The only value of x is in this case, so leaving it out makes x unplottable. The flag is set
    // directly, which is why the count below is adjusted along with it.
    s->personen()[1].geselecteerd = 0;
    s->nietgeselecteerd = 1;
    const tplotoverzicht o = overzichtplot(*s);
    EXPECT_EQ(o.plotbaar, 0);
    // The Text variable is still found. With one text and no plottable variable the chooser stays
    // away.
    EXPECT_EQ(o.laatstetekst, &s->variabelen()[0]);
    EXPECT_FALSE(kiezernodig(o));
}

TEST(DataplotKeuze, TheChooserOffersNumericVariablesWithTwoValuesAndListsTextsFirstInItsCombo)
{
    auto s = maak({{"one", soortNumber, {5, weg, weg}},
                   {"name", soortText, {}, {"a", "b", "c"}},
                   {"k", soortLabel, {1, 2, 1}},
                   {"m", soortMultiple, {0, 1, 2}},
                   {"n", soortInteger, {3, 4, weg}},
                   {"x", soortNumber, {1.5, 2.5, 3.5}}},
                  3);
    tnaamlijst bron;
    vulplotbron(*s, bron);
    // The chooser asks for two valid values where the overview is content with one: "one" has a
    // single value and drops out, n has 3 and 4 and stays.
    EXPECT_EQ(bron.namen, (QStringList{"k", "n", "x"})) << "one valid value, Text and Multiple-response left out";

    tnaamlijst combo;
    int voorkeuze = -1;
    vulplotcombo(*s, combo, voorkeuze);
    // The combo is wider than the source list: it takes "one" as well, but still not the
    // Multiple-response variable. Record number comes first, then the Text variables, then the
    // rest in data set order.
    EXPECT_EQ(combo.namen, (QStringList{"Record number", "name", "one", "k", "n", "x"}));
    // Record number is no variable, so its entry carries a null pointer; code that reads the
    // chosen object has to allow for that.
    EXPECT_EQ(combo.objecten.front(), nullptr);
    EXPECT_EQ(voorkeuze, 1) << "the only Text variable";

    // combo and voorkeuze still hold the earlier result. The count of 2 + teksten, being Record
    // number, x and the texts, shows that the list is refilled and not extended.
    for (int teksten : {0, 2}) {
        std::vector<Kolom> k{{"x", soortNumber, {1, 2}}};
        for (int i = 0; i < teksten; ++i) k.push_back({i ? "town" : "name", soortText, {}, {"p", "q"}});
        auto t = maak(k, 2);
        vulplotcombo(*t, combo, voorkeuze);
        EXPECT_EQ(voorkeuze, 0) << teksten << " Text variables: Record number";
        EXPECT_EQ(combo.Count(), 2 + teksten);
    }
}

TEST(DataplotReeksen, OneTextAndOneNumberPlotTheNumberLabelledByTheText)
{
    auto s = maak({{"name", soortText, {}, {"Ann", "Bob", "Cor"}}, {"length", soortNumber, {150, weg, 171.5}}}, 3);
    s->personen()[0].geselecteerd = 1;
    const tplotoverzicht o = overzichtplot(*s);
    ASSERT_FALSE(kiezernodig(o));
    Chart chart;
    std::vector<tvariabele*> lijst;
    // The Text variable found by the overview supplies the point labels. lijst is filled by the
    // call: entry i is the variable behind series i.
    bouwplot(*s, chart, o.laatstetekst, plotstaaf, true, lijst);

    ASSERT_EQ(chart.seriesCount(), 1);
    const ChartSeries& r = chart.series(0);
    EXPECT_EQ(lijst, std::vector<tvariabele*>{&s->variabelen()[1]});
    EXPECT_EQ(r.kind(), SeriesKind::Bar);
    EXPECT_EQ(r.title(), "length");
    // Only the start of the name is fixed. The 1 is the index of length in the data set, not the
    // number of the series, which is 0; the colour below follows the same index.
    EXPECT_TRUE(r.name().startsWith("Lineseries1")) << r.name().toStdString();
    EXPECT_EQ(r.color(), kleur(1));
    EXPECT_EQ(labels(r), (QStringList{"Ann", "Bob", "Cor"}));
    ASSERT_EQ(r.count(), 3);
    EXPECT_DOUBLE_EQ(r.point(0).value, 150);
    EXPECT_TRUE(r.point(1).isNull) << "a missing value keeps its place and label";
    EXPECT_DOUBLE_EQ(r.point(2).value, 171.5);
    // With one plotted variable its name becomes the chart title and the legend is left out; the
    // axis below is named after the variable that supplies the labels.
    EXPECT_EQ(chart.titleLines(), QStringList{"length"});
    EXPECT_EQ(chart.axis(AxisId::Bottom).title, "name");
    EXPECT_FALSE(chart.legendVisible());
    EXPECT_TRUE(chart.view3D());
    EXPECT_TRUE(r.marksVisible());
    EXPECT_EQ(r.markStyle(), MarkStyle::Value);
    EXPECT_EQ(chart.axis(AxisId::Bottom).labelAngle, 0);
}

TEST(DataplotReeksen, ChosenVariablesComeInDataSetOrderEachInTheColourOfItsIndex)
{
    // The Text variable takes index 0, so the number in each name equals the variable's index: v13
    // is variabelen()[13].
    std::vector<Kolom> k{{"name", soortText, {}, {"a", "b", "c"}}};
    for (const char* n : {"v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9", "v10", "v11", "v12", "v13", "v14"})
        k.push_back({n, soortInteger, {1, 2, 3}});
    auto s = maak(k, 3);
    // Marks all fourteen numbers. zetplotmerken then has to replace these marks by the choice, or
    // there would be more than three series.
    overzichtplot(*s);
    std::vector<tvariabele*> gekozen{&s->variabelen()[14], &s->variabelen()[2], &s->variabelen()[13]};
    zetplotmerken(*s, gekozen); // the chooser's order is not the plot's
    Chart chart;
    std::vector<tvariabele*> lijst;
    // A null label variable means record numbers: the points get empty labels and the bottom axis
    // no title.
    bouwplot(*s, chart, nullptr, plotlijn, false, lijst);

    ASSERT_EQ(chart.seriesCount(), 3);
    const int index[] = {2, 13, 14};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ChartSeries& r = chart.series(i);
        EXPECT_EQ(lijst[static_cast<std::size_t>(i)], &s->variabelen()[index[i]]);
        EXPECT_EQ(r.title(), s->variabelen()[index[i]].naam);
        EXPECT_EQ(r.color(), kleur(index[i])) << "index 13 takes the first colour again";
        EXPECT_TRUE(r.name().startsWith(QStringLiteral("Lineseries%1").arg(index[i])));
        EXPECT_EQ(r.kind(), SeriesKind::Line);
        EXPECT_EQ(labels(r), (QStringList{"", "", ""})) << "record numbers: no labels";
    }
    EXPECT_NE(chart.series(1).name(), chart.series(2).name());
    EXPECT_TRUE(chart.titleLines().isEmpty()) << "a title only for one variable";
    EXPECT_TRUE(chart.axis(AxisId::Bottom).title.isEmpty());
    EXPECT_TRUE(chart.legendVisible());
    EXPECT_FALSE(chart.view3D());
}

TEST(DataplotReeksen, ElevenCasesTurnTheLabelsAndHideTheMarksExceptOnAPie)
{
    struct Geval {
        int soort;
        int gevallen;
        SeriesKind vorm;
        bool merken;
        int hoek;
    };
    // The limit lies between 10 and 11 cases. From 11 on the labels are turned by 90 degrees for
    // all three kinds, while the marks disappear on bars and lines but stay on a pie.
    for (const Geval g : {Geval{plotstaaf, 11, SeriesKind::Bar, false, 90}, Geval{plotlijn, 11, SeriesKind::Line, false, 90},
                          Geval{plottaart, 11, SeriesKind::Pie, true, 90}, Geval{plotstaaf, 10, SeriesKind::Bar, true, 0},
                          Geval{plottaart, 10, SeriesKind::Pie, true, 0}}) {
        SCOPED_TRACE(testing::Message() << "kind " << g.soort << ", " << g.gevallen << " cases");
        auto s = maak({{"a", soortNumber, reeks(g.gevallen)}, {"b", soortInteger, reeks(g.gevallen, 4)}}, g.gevallen);
        // An unselected case is left out, but the count is the data set's.
        s->personen()[0].geselecteerd = 0;
        s->nietgeselecteerd = 1;
        overzichtplot(*s);
        Chart chart;
        std::vector<tvariabele*> lijst;
        bouwplot(*s, chart, nullptr, g.soort, false, lijst);
        ASSERT_EQ(chart.seriesCount(), 2);
        EXPECT_EQ(chart.axis(AxisId::Bottom).labelAngle, g.hoek);
        for (int i = 0; i < 2; ++i) {
            const ChartSeries& r = chart.series(i);
            EXPECT_EQ(r.kind(), g.vorm);
            EXPECT_EQ(r.marksVisible(), g.merken);
            EXPECT_EQ(r.count(), g.gevallen - 1);
            // The first case is left out, so the series begin at their second values: 2 for a,
            // which runs from 1, and 5 for b, which runs from 4.
            EXPECT_DOUBLE_EQ(r.point(0).value, i == 0 ? 2 : 5);
        }
    }
}

TEST(DataplotReeksen, APieColoursItsPointsFromTheColourTableAndShowsTheirLabels)
{
    auto s = maak({{"name", soortText, {}, {"p", "q", "r", "s"}}, {"x", soortNumber, {1, 2, 3, 4}}}, 4);
    const tplotoverzicht o = overzichtplot(*s);
    Chart chart;
    std::vector<tvariabele*> lijst;
    bouwplot(*s, chart, o.laatstetekst, plottaart, false, lijst);
    ASSERT_EQ(chart.seriesCount(), 1);
    const ChartSeries& r = chart.series(0);
    EXPECT_TRUE(r.colorEachPoint());
    EXPECT_EQ(r.markStyle(), MarkStyle::Label);
    // On a pie the colour follows the position of the point, whereas a bar or line series is
    // coloured by the index of its variable.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.pointColor(i), kleur(i)) << i;
    EXPECT_FALSE(chart.legendVisible());
}

TEST(DataplotReeksen, APlottedMultipleResponseVariableGivesEmptyPoints)
{
    // The second case has an empty set, yet m still counts as plottable because the other two have
    // members. With one Text variable next to it the chooser is skipped, so such a variable does
    // reach bouwplot.
    auto s = maak({{"name", soortText, {}, {"a", "b", "c"}}, {"m", soortMultiple, {0, -1, 3}}}, 3);
    const tplotoverzicht o = overzichtplot(*s);
    ASSERT_FALSE(kiezernodig(o));
    for (int soort : {plotstaaf, plotlijn, plottaart}) {
        Chart chart;
        std::vector<tvariabele*> lijst;
        bouwplot(*s, chart, o.laatstetekst, soort, true, lijst);
        ASSERT_EQ(chart.seriesCount(), 1);
        const ChartSeries& r = chart.series(0);
        ASSERT_EQ(r.count(), 3);
        // A set has no single number to draw, so each point is null, also where there are members.
        // The points themselves stay, so the labels keep their places.
        for (const ChartPoint& p : r.points()) EXPECT_TRUE(p.isNull);
        EXPECT_EQ(labels(r), (QStringList{"a", "b", "c"}));
        // Drawing has to cope with a series without a single value, where there is no minimum or
        // maximum to scale by and no total for a pie.
        EXPECT_FALSE(chart.toImage(QSize(320, 240)).isNull());
    }
}
