/*
 * Checks how selected cases are counted into frequency columns and cross tables, per group and in
 * total. Tabellen holds a small data set with its class definitions; verdeel divides it into
 * groups, and frekwenties and kruis make one empty table per group, let the set fill them and
 * return the bare counts. The order matters: definitions first, then the division, then the
 * tables, whose number and size follow from both. Filling adds to what a table holds, so a new
 * count needs new tables.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/frequencytables.h"
#include "core/streamfields.h"
#include "core/summaries.h"
#include "datasetfixture.h"
#include "summaryfixture.h"

using namespace pm;
using namespace pm::test;

namespace {

using Counts = std::vector<std::int32_t>;

// Five selected cases and an unselected one: X in classes 0-10 and 10-20, the labels of G
// (Yes, No) as first division, H in classes 0-5 and 5-10 as second, and the drinks of M.
struct Tabellen {
    Tabellen()
        : x(voegvariabeletoe(set, "X", soortNumber)), g(voegvariabeletoe(set, "G", soortLabel)),
          h(voegvariabeletoe(set, "H", soortInteger)), m(voegvariabeletoe(set, "M", soortMultiple))
    {
        // m lists the chosen options as digits: "13" is options 1 and 3, an empty text none.
        struct Geval {
            long double x;
            std::int32_t g, h;
            const char* m;
            bool selected;
        };
        // X gives the classes {2, 1}: 0 and 9.5 in the first, 10 in the second. The last case
        // would make the second 2 if the selection were ignored.
        const Geval gevallen[] = {
            {0, 1, 1, "13", true},
            {9.5L, 1, 7, "2", true},
            {10, 2, 1, "123", true},
            {20, 2, 7, "", true},                         // X on the top bound: no class
            {ontbrekendreeel, ontbrekendint, 1, "1", true}, // in no group
            {15, 1, 1, "3", false},
        };
        for (const Geval& c : gevallen) {
            tpersoon& p = set.nieuwpersoon();
            zetreeel(set, x, p, c.x);
            zetgeheel(set, g, p, c.g);
            zetgeheel(set, h, p, c.h);
            tset s;
            // EXPECT and not ASSERT, because ASSERT returns from the function, which a constructor
            // does not allow.
            EXPECT_TRUE(tekstnaarset(c.m, s));
            zetset(set, m, p, s);
            p.geselecteerd = c.selected ? 1 : 0;
        }
        // Lower bound, width and number of classes: 0, 10, 2 gives 0-10 and 10-20. A lower bound
        // belongs to its class and an upper bound does not, so 10 is in the second class and 20 in
        // none.
        gelijkeklassen(set, x, 0, 10, 2);
        gelijkeklassen(set, h, 0, 5, 2);
        g.indeling().klaarmaken();
        // The options have to be in before the classes are made, as each option becomes a class:
        // three here.
        m.indeling().opties.voegtoe('1', "Tea");
        m.indeling().opties.voegtoe('2', "Coffee");
        m.indeling().opties.voegtoe('3', "Milk");
        m.indeling().klaarmaken();
        m.indeling().maakgrenzen(); // the class count of a Multiple-response definition
    }

    // The split window's part: divide by G, and by H as well when asked.
    void verdeel(bool tweede)
    {
        set.indeling1 = tindeling::createcopy(g.indeling());
        set.gesplitst = 1;
        set.klassen1 = 2;
        set.indeling2 = tweede ? tindeling::createcopy(h.indeling()) : nullptr;
        // Without a second division the factor is 1, so there are 2 groups; with it 2 x 2 = 4.
        set.klassen2 = tweede ? 2 : 1;
        set.groepen = set.klassen1 * set.klassen2;
        set.statistiekgeldig1 = 0;
        set.statistiekgeldig2 = 0;
        set.maakgroepen();
        if (tweede)
            set.maakgroepen2();
    }

    // The calling order of a frequency view.
    std::vector<Counts> frekwenties(const tindeling& d, tfrekcolumn& totaal)
    {
        // A set that is not divided counts as one group, so the list has at least one column.
        tfreklist lijst;
        for (int i = 0; i < set.groepen; ++i)
            lijst.Add(std::make_unique<tfrekcolumn>(d.klassenaantal));
        set.vulfreklist(lijst, d);
        std::vector<Counts> uit;
        for (int i = 0; i < lijst.Count(); ++i) {
            // Cumulating fills separate fields and leaves aantallen as counted, so the copy taken
            // next holds the plain counts.
            lijst[i].cumuleer();
            uit.push_back(lijst[i].aantallen);
        }
        lijst.maaktotaal(totaal);
        return uit;
    }

    // The calling order of a cross view; the totals table comes last.
    std::vector<std::vector<Counts>> kruis(const tindeling& rij, const tindeling& kolom, tcrosslist& lijst)
    {
        for (int i = 0; i < set.groepen; ++i)
            lijst.Add(std::make_unique<tcross>(rij.klassenaantal, kolom.klassenaantal));
        // The totals table must be there before the call, since vulkruistabel itself fills it.
        lijst.totalen = std::make_unique<tcross>(rij.klassenaantal, kolom.klassenaantal);
        set.vulkruistabel(lijst, rij, kolom);
        std::vector<std::vector<Counts>> uit;
        // A cross table is a list of columns: the outer index is the column class, the inner one
        // the row class. The expected tables below are written in that order.
        auto cellen = [](const tcross& t) {
            std::vector<Counts> c;
            for (int j = 0; j < t.Count(); ++j)
                c.push_back(t[j].aantallen);
            return c;
        };
        for (int i = 0; i < lijst.Count(); ++i)
            uit.push_back(cellen(lijst[i]));
        uit.push_back(cellen(*lijst.totalen));
        return uit;
    }

    // Has to stay before the references: members are initialised in the order of declaration, and
    // each reference comes from adding a variable to this set.
    tsetup set;
    tvariabele& x;
    tvariabele& g;
    tvariabele& h;
    tvariabele& m;
};

} // namespace

TEST(FrequencyTable, ColumnsPerGroupAndTheirTotal)
{
    struct Row {
        const char* name;
        int splits;
        bool multi;
        std::vector<Counts> columns;
        Counts total;
    };
    // Traced for M: the selected cases hold 13, 2, 123, nothing and 1, so option 1 counts three
    // times and options 2 and 3 twice, seven in all. Split by G, the case without a label falls
    // out and option 1 drops to 2. In G by H the case with X = 20 is alone in the last group,
    // whose column stays empty.
    const std::vector<Row> rows = {
        {"no split: the top bound and a missing value are not counted", 0, false, {{2, 1}}, {2, 1}},
        {"split by G: the case without a label is in no column", 1, false, {{2, 0}, {0, 1}}, {2, 1}},
        {"G by H: groups numbered class1 x 2 + class2", 2, false, {{1, 0}, {1, 0}, {0, 1}, {0, 0}}, {2, 1}},
        {"members counted: the total exceeds the five cases", 0, true, {{3, 2, 2}}, {3, 2, 2}},
        {"members split by G", 1, true, {{1, 1, 1}, {1, 1, 1}}, {2, 2, 2}},
        {"members, G by H", 2, true, {{1, 0, 1}, {0, 1, 0}, {1, 1, 1}, {0, 0, 0}}, {2, 2, 2}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new data set for each row, as verdeel leaves its set divided.
        Tabellen f;
        if (r.splits > 0)
            f.verdeel(r.splits == 2);
        const tindeling& d = r.multi ? f.m.indeling() : f.x.indeling();
        tfrekcolumn totaal(d.klassenaantal);
        EXPECT_EQ(f.frekwenties(d, totaal), r.columns);
        EXPECT_EQ(totaal.aantallen, r.total);
        // Built independently as a running sum: {3, 2, 2} gives {3, 5, 7}, and the last value must
        // equal totaal.
        Counts cumulatief;
        std::int32_t som = 0;
        for (std::int32_t n : r.total)
            cumulatief.push_back(som += n);
        EXPECT_EQ(totaal.cumulatief, cumulatief);
        EXPECT_EQ(totaal.totaal, som);
    }
}

TEST(FrequencyTable, CountsAddUpAndTotalsStartAfresh)
{
    Tabellen f;
    tfreklist lijst;
    lijst.Add(std::make_unique<tfrekcolumn>(2));
    f.set.vulfreklist(lijst, f.x.indeling());
    // The second pass adds to the first, so {2, 1} becomes {4, 2}.
    f.set.vulfreklist(lijst, f.x.indeling());
    EXPECT_EQ(lijst[0].aantallen, (Counts{4, 2}));

    tfrekcolumn totaal(2);
    // The target is emptied first, or the second call would give {8, 4}. The sum of 6 comes out
    // although the column in the list was never cumulated.
    lijst.maaktotaal(totaal);
    lijst.maaktotaal(totaal);
    EXPECT_EQ(totaal.aantallen, (Counts{4, 2}));
    EXPECT_EQ(totaal.totaal, 6);
}

TEST(FrequencyTable, TextIsNotCounted)
{
    tsetup set;
    tvariabele& t = voegvariabeletoe(set, "T", soortText);
    zettekst(set, t, set.nieuwpersoon(), "a");
    tfreklist lijst;
    // The column has one class, so a counted text would show as 1.
    lijst.Add(std::make_unique<tfrekcolumn>(1));
    set.vulfreklist(lijst, t.indeling());
    EXPECT_EQ(lijst[0].aantallen, (Counts{0}));
}

TEST(FrequencyTable, AtMost1001Classes)
{
    EXPECT_THROW(tfrekcolumn(0), RangeError);
    EXPECT_THROW(tfrekcolumn(1002), RangeError);
    // The limit holds for rows and columns separately.
    EXPECT_THROW(tcross(1002, 1), RangeError);
    EXPECT_THROW(tcross(2, 1002), RangeError);
    tfrekcolumn grootste(1001);
    EXPECT_EQ(grootste.aantallen.size(), 1001u);

    // A Label's classes are its labels, however many a file holds: those beyond the column
    // are left out rather than written past its end.
    tsetup set;
    tvariabele& l = voegvariabeletoe(set, "L", soortLabel);
    tlabellist& labels = l.indeling().labels;
    // Removes the Yes and No that voegvariabeletoe gives a Label, so that the label with value i
    // is also class i, counted from 0.
    labels.Clear();
    for (int i = 0; i < 1500; ++i)
        labels.voegtoe(i, QString::number(i));
    // Class 1000 is the last place in a column of 1001; 1001 and 1499 lie beyond it and must be
    // missing from the total too.
    for (std::int32_t waarde : {1000, 1001, 1499})
        zetgeheel(set, l, set.nieuwpersoon(), waarde);
    tfreklist lijst;
    lijst.Add(std::make_unique<tfrekcolumn>(1001));
    set.vulfreklist(lijst, l.indeling());
    lijst[0].cumuleer();
    EXPECT_EQ(lijst[0].aantallen[1000], 1);
    EXPECT_EQ(lijst[0].totaal, 1);
}

TEST(CrossTable, CellsPerGroupAndTheTotalsTable)
{
    struct Row {
        const char* name;
        bool split;
        bool rowIsMulti;
        std::vector<std::vector<Counts>> tables; // per group, then the totals table
        Counts rowTotals;                        // of the totals table
    };
    // Traced for X by M: X = 0 counts under options 1 and 3, X = 9.5 under 2, and X = 10 under all
    // three. Three cases thus fill six cells, one for each pair of X class and option. Split by G,
    // the first two cases go to Yes and the third to No.
    const std::vector<Row> rows = {
        {"X by M: a case with two members counts in two columns of its row", false, false,
         {{{1, 1}, {1, 1}, {1, 1}}, {{1, 1}, {1, 1}, {1, 1}}}, {3, 3}},
        {"M by X: members counted down a column", false, true,
         {{{1, 1, 1}, {1, 1, 1}}, {{1, 1, 1}, {1, 1, 1}}}, {2, 2, 2}},
        {"X by M split by G", true, false,
         {{{1, 0}, {1, 0}, {1, 0}}, {{0, 1}, {0, 1}, {0, 1}}, {{1, 1}, {1, 1}, {1, 1}}}, {3, 3}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Tabellen f;
        if (r.split)
            f.verdeel(false);
        tcrosslist lijst;
        const tindeling& rij = r.rowIsMulti ? f.m.indeling() : f.x.indeling();
        const tindeling& kolom = r.rowIsMulti ? f.x.indeling() : f.m.indeling();
        EXPECT_EQ(f.kruis(rij, kolom, lijst), r.tables);
        EXPECT_EQ(lijst.totalen->totaal->aantallen, r.rowTotals);
        // Every column is cumulated, and the row totals add up to the counted cells.
        EXPECT_EQ(lijst.totalen->totaal->totaal, 6);
        // The first column is option 1, with two cases, or, turned round, the low X class with
        // three chosen options.
        EXPECT_EQ((*lijst.totalen)[0].totaal, r.rowIsMulti ? 3 : 2);
    }
}

TEST(CrossTable, BothDivisions)
{
    Tabellen f;
    f.verdeel(true);
    tcrosslist lijst;
    const auto tabellen = f.kruis(f.x.indeling(), f.h.indeling(), lijst);
    // H is both the second division and the column, so a group with H low can only fill its first
    // column and one with H high only its second.
    const std::vector<std::vector<Counts>> verwacht = {
        {{1, 0}, {0, 0}}, // Yes, H low: X 0
        {{0, 0}, {1, 0}}, // Yes, H high: X 9.5
        {{0, 1}, {0, 0}}, // No, H low: X 10
        {{0, 0}, {0, 0}}, // No, H high: X 20 has no class
        {{1, 1}, {1, 0}},
    };
    EXPECT_EQ(tabellen, verwacht);
    EXPECT_EQ(lijst.totalen->totaal->totaal, 3);
}

TEST(CrossTable, NothingCountedLeavesTheTotalsAlone)
{
    Tabellen f;
    for (tpersoon& p : f.set.personen())
        p.geselecteerd = 0;
    tcrosslist lijst;
    lijst.Add(std::make_unique<tcross>(2, 2));
    f.set.vulkruistabel(lijst, f.x.indeling(), f.h.indeling()); // no totals table set
    EXPECT_EQ(lijst[0].totaal->totaal, 0);

    // The planted 5 would show up in totaal if the table were summed as it stands.
    lijst.totalen = std::make_unique<tcross>(2, 2);
    (*lijst.totalen)[0].aantallen[0] = 5;
    f.set.vulkruistabel(lijst, f.x.indeling(), f.h.indeling());
    EXPECT_EQ(lijst.totalen->totaal->totaal, 0) << "not totalled when no cell was counted";
}

// A table reads a variable's column where it has one: a value changed between two tables moves
// its case, and a Number no column holds (infinite) sends the pass to the records.
TEST(FrequencyTable, ValuesAsTheyStandWithOrWithoutAColumn)
{
    Tabellen f;
    tfrekcolumn totaal(2);
    EXPECT_EQ(f.frekwenties(f.x.indeling(), totaal), (std::vector<Counts>{{2, 1}}));
    // The pass must have left a column for X, or the change below would not test that a column
    // follows its records.
    ASSERT_NE(f.set.personen().kolom(f.x), nullptr);
    // X goes from 0 to 12 and so from the first class to the second: {2, 1} becomes {1, 2}.
    zetreeel(f.set, f.x, f.set.personen()[0], 12);
    zetgeheel(f.set, f.h, f.set.personen()[1], 7);
    EXPECT_EQ(f.frekwenties(f.x.indeling(), totaal), (std::vector<Counts>{{1, 2}}));
    tcrosslist lijst;
    EXPECT_EQ(f.kruis(f.x.indeling(), f.h.indeling(), lijst),
              (std::vector<std::vector<Counts>>{{{0, 2}, {1, 0}}, {{0, 2}, {1, 0}}}));

    zetreeel(f.set, f.x, f.set.personen()[1], std::numeric_limits<long double>::infinity());
    // ASSERT, because with a column still there the counts below would not come from the records.
    // The infinite value itself is in no class, which leaves {0, 2}.
    ASSERT_EQ(f.set.personen().kolom(f.x), nullptr);
    EXPECT_EQ(f.frekwenties(f.x.indeling(), totaal), (std::vector<Counts>{{0, 2}}));
    // A new list, since lijst still holds the tables of the first count and kruis would add to
    // them.
    tcrosslist zonder;
    EXPECT_EQ(f.kruis(f.x.indeling(), f.h.indeling(), zonder),
              (std::vector<std::vector<Counts>>{{{0, 2}, {0, 0}}, {{0, 2}, {0, 0}}}));
}
