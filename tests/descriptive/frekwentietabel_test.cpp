// The frequency table without windows: counting, layout with fixed measures, cell texts, the
// export table and the data-plot data set.
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/errors.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/vastemaat.h"
#include "core/variabele.h"
#include "descriptive/frekwentietabel.h"
#include "output/tabel.h"

using namespace pm;

namespace {

// The expected pixel values in the layout tests rest on this size: at 6 per letter the 10 letters
// of "Cumulative" are 60 wide and the 9 letters of a class title 54.
QFont acht()
{
    QFont f;
    f.setPointSize(8); // letters 6 wide, lines 12 + 1 high
    return f;
}

// Gives a division with titles and nothing else. That is enough where the counts are handed in
// ready-made; the counting tests further down copy the division of a real variable instead.
std::unique_ptr<tindeling> titels(const QStringList& t)
{
    auto d = std::make_unique<tindeling>();
    d->titels = t;
    return d;
}

// A table of three classes of "length"; per group the counts given, cumulated.
struct Tafel {
    // The table that maak() returns holds plain pointers into this struct, so a Tafel has to
    // outlive its table and must not be moved while the table is in use.
    std::unique_ptr<tindeling> klassen = titels({"150 - 159", "160 - 169", "170 - 179"});
    std::unique_ptr<tindeling> sekse = titels({"Yes", "No"});
    std::unique_ptr<tindeling> groep = titels({"a", "b", "c"});
    tfreklist lijst;
    std::unique_ptr<tfrekcolumn> totaal;

    // Takes one row of class counts per group, in group order: the classes of the second division
    // run fastest, so six groups are Yes a, Yes b, Yes c, No a, No b, No c. The columns are
    // appended to lijst, which is not emptied first; a second call on the same Tafel would add to
    // the groups of the first.
    tfrektabel maak(std::vector<std::vector<std::int32_t>> groepen, int splitsingen, tfrekopties o = {})
    {
        for (const auto& g : groepen) {
            // Three classes and one more place for the "Total" row, which the cell test reads at
            // index 3. The counts passed in fill just the first three.
            auto c = std::make_unique<tfrekcolumn>(4);
            for (std::size_t i = 0; i < g.size(); ++i) c->aantallen[i] = g[i];
            // Has to come after the counts are filled in and before the move below, which leaves c
            // empty.
            c->cumuleer();
            lijst.Add(std::move(c));
        }
        tfrektabel t;
        t.naam = "length";
        t.indeling = klassen.get();
        t.opties = o;
        t.kolommen = &lijst;
        // The total column is summed from the list, so the groups must all have been added by now.
        // Without a split it stays null and the table has no separate total column.
        if (splitsingen > 0) {
            totaal = std::make_unique<tfrekcolumn>(4);
            lijst.maaktotaal(*totaal);
            t.totaal = totaal.get();
            t.splits1 = sekse.get();
            t.splitsnaam1 = "sex";
        }
        if (splitsingen > 1) {
            t.splits2 = groep.get();
            t.splitsnaam2 = "group";
        }
        return t;
    }
};

TEST(FrekLayout, FixedMeasuresAndMarginOne)
{
    // W = 6; class titles 54 wide, "Cumulative" 60; row height 12 + 1 + 2.
    struct {
        const char* naam;
        tfrekopties opties;
        int splitsingen;
        QString titel;
        // The table without options is 143 wide (179 - 36). In a window of 400 centring would put
        // it at 128, which is cut back to 36; in 150 it leaves (150 - 143) / 2 = 3; in 100 there
        // is no room to centre and the left edge becomes 6.
        int scroll, bovenaan;
        bool print;
        // The right edges add up as left + label + columns x width + 11: 36 + 60 + 72 + 11 = 179
        // for a single column. One grouping variable has two groups and a total, 36 + 60 + 3 x 42
        // + 11 = 233; two with both options have 6 x 4 + 1 = 25 columns, 36 + 60 + 1050 + 11 =
        // 1157.
        int kolomaantal, kolombreedte, labelbreedte, links, rechts, boven, onder;
    } gevallen[] = {
        // Centred, but at most 6 W from the left.
        {"no split, wide window", {}, 0, "", 400, 0, false, 1, 72, 60, 36, 179, 15, 107},
        {"no split, just wider than the table", {}, 0, "", 150, 0, false, 1, 72, 60, 3, 146, 15, 107},
        {"no split, narrower than the table", {}, 0, "", 100, 0, false, 1, 72, 60, 6, 149, 15, 107},
        {"printed: one W from the left", {}, 0, "", 400, 0, true, 1, 72, 60, 6, 149, 15, 107},
        {"percentages", {true, false}, 0, "", 1000, 0, false, 2, 72, 60, 36, 251, 15, 107},
        {"cumulative", {false, true}, 0, "", 1000, 0, false, 2, 72, 60, 36, 251, 15, 107},
        {"both", {true, true}, 0, "", 1000, 0, false, 4, 72, 60, 36, 395, 15, 107},
        // Columns as wide as "Total" ("Yes", "No" are narrower than "WWWWW"), 3 of them.
        {"one grouping variable", {}, 1, "", 1000, 0, false, 1, 42, 60, 36, 233, 15, 125},
        {"two grouping variables", {}, 2, "", 1000, 0, false, 1, 42, 60, 36, 401, 15, 145},
        {"two grouping variables, both options", {true, true}, 2, "", 2000, 0, false, 4, 42, 60, 36, 1157, 15, 145},
        {"a title: three rows lower", {}, 0, "Pupils", 400, 0, false, 1, 72, 60, 36, 179, 45, 137},
        {"a title and a top offset", {}, 0, "Pupils", 400, 100, false, 1, 72, 60, 36, 179, 145, 237},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A new one for each case, because maak() appends its columns to the list.
        Tafel tafel;
        // The number of groups has to match the titles of the divisions: one without a split, 2
        // for "sex", 2 x 3 = 6 for "sex" by "group".
        const int n = g.splitsingen == 0 ? 1 : g.splitsingen == 1 ? 2 : 6;
        tfrektabel t = tafel.maak(std::vector<std::vector<std::int32_t>>(static_cast<std::size_t>(n), {1, 2, 3}),
                                  g.splitsingen, g.opties);
        t.titel = g.titel;
        const tfrekindeling d = frekposities(test::VasteMaat(), acht(), t, g.scroll, 1, g.bovenaan, g.print);
        EXPECT_EQ(d.kolomaantal, g.kolomaantal);
        EXPECT_EQ(d.kolombreedte, g.kolombreedte);
        EXPECT_EQ(d.labelbreedte, g.labelbreedte);
        EXPECT_EQ(d.regelhoogte, 15);
        EXPECT_EQ(d.links, g.links);
        EXPECT_EQ(d.rechts, g.rechts);
        EXPECT_EQ(d.boven, g.boven);
        EXPECT_EQ(d.onder, g.onder);
    }
}

TEST(FrekLayout, PrintMarginAndLongNames)
{
    Tafel tafel;
    tfrektabel t = tafel.maak({{1, 2, 3}}, 0);
    t.naam = "a very long variable name"; // 25 letters: wider than every class title
    // Margin 15 instead of 1. It counts above and below the text, so a row becomes 12 + 1 + 2 x 15
    // = 43 high, while the printed left edge stays at one letter, 6.
    const tfrekindeling d = frekposities(test::VasteMaat(), acht(), t, 400, 15, 0, true);
    EXPECT_EQ(d.labelbreedte, 25 * 6 + 6);
    EXPECT_EQ(d.regelhoogte, 12 + 1 + 30);
    EXPECT_EQ(d.links, 6);
    // The same sum with margin 1 gives the 107 of the previous test: 5 x 15 + 15 + 17 x 1.
    EXPECT_EQ(d.onder, 5 * 43 + 43 + 17 * 15);
}

TEST(FrekCells, CountsSharesAndTheEmptyGroup)
{
    Tafel tafel;
    // The first group has 4 cases and the second none, so the shares of the second would be a
    // division by zero.
    const tfrektabel t = tafel.maak({{1, 0, 3}, {0, 0, 0}}, 1, {true, true});
    const tfrekcolumn& vol = (*t.kolommen)[0];
    const tfrekcolumn& leeg = (*t.kolommen)[1];
    using K = tfrekkolom;
    struct {
        // Index i runs over the classes 0 to 2, and 3 is the "Total" row. In the first group class
        // 1 has no cases, so its cumulative count stays 1 and its cumulative share 1 / 4 = 25.00.
        // The total row shows its share as "100%", without decimals.
        const tfrekcolumn* c;
        K k;
        int i;
        const char* tekst;
    } gevallen[] = {
        {&vol, K::aantal, 0, "1"},       {&vol, K::procent, 0, "25.00"}, {&vol, K::cumulatief, 1, "1"},
        {&vol, K::cumulatiefprocent, 1, "25.00"}, {&vol, K::procent, 2, "75.00"}, {&vol, K::aantal, 3, "4"},
        {&vol, K::procent, 3, "100%"},   {&vol, K::cumulatief, 3, "4"},   {&vol, K::cumulatiefprocent, 3, "100%"},
        // No share in a group without cases, not even in the "Total" row.
        {&leeg, K::procent, 0, ".."},    {&leeg, K::cumulatiefprocent, 2, ".."}, {&leeg, K::procent, 3, ".."},
        {&leeg, K::cumulatiefprocent, 3, ".."}, {&leeg, K::aantal, 3, "0"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.tekst << " at " << g.i);
        // The last argument is the number of classes; a row index equal to it asks for the total.
        EXPECT_EQ(frekcel(*g.c, g.k, g.i, 3), g.tekst);
    }
}

// The texts of one row from left to right. Cells covered by a merge come out as empty strings,
// which is why the expected header rows have gaps.
QStringList rij(const ttabel& b, int r)
{
    QStringList s;
    for (int k = 0; k < b.aantalkolommen(); ++k) s << b.cel(r, k).tekst;
    return s;
}

TEST(FrekExport, WithoutASplitAsText)
{
    Tafel tafel;
    tfrektabel t = tafel.maak({{1, 0, 3}}, 0, {true, false});
    t.titel = "Pupils";
    auto b = frekexporttabel(t);
    // One header row, three classes and the total. The title is not a row of the table: it turns
    // up as an extra first line once the table is converted to text.
    ASSERT_EQ(b->aantalrijen(), 5);
    ASSERT_EQ(b->aantalkolommen(), 3);
    EXPECT_TRUE(b->samenvoegingen.empty());
    b->naartekst();
    EXPECT_EQ(b->regels, (QStringList{"Pupils", "length\tFreq.\t%", "150 - 159\t1\t25.00", "160 - 169\t0\t0.00",
                                      "170 - 179\t3\t75.00", "Total\t4\t100%"}));
    EXPECT_EQ(b->cel(0, 0).uitlijning, uitlijninglinks);
    EXPECT_EQ(b->cel(0, 1).uitlijning, uitlijninggecentreerd);
    EXPECT_EQ(b->cel(1, 1).uitlijning, uitlijningrechts);
}

TEST(FrekExport, OneGroupingVariableWithBothOptions)
{
    Tafel tafel;
    const tfrektabel t = tafel.maak({{1, 0, 3}, {0, 0, 0}}, 1, {true, true});
    auto b = frekexporttabel(t);
    // Two groups of four columns, with the class titles in front and the total behind: 1 + 2 x 4 +
    // 1.
    ASSERT_EQ(b->aantalkolommen(), 10);
    ASSERT_EQ(b->aantalrijen(), 6);
    EXPECT_EQ(rij(*b, 0), (QStringList{"sex", "Yes", "", "", "", "No", "", "", "", ""}));
    EXPECT_EQ(rij(*b, 1), (QStringList{"length", "Freq.", "%", "Cumul.", "Cumul.%", "Freq.", "%", "Cumul.", "Cumul.%",
                                       "Total"}));
    EXPECT_EQ(rij(*b, 5), (QStringList{"Total", "4", "100%", "4", "100%", "0", "..", "0", "..", "4"}));
    EXPECT_EQ(b->cel(0, 0).uitlijning, uitlijningrechts);
    // One merge per class of "sex", across that group's four columns: 1 to 4 and 5 to 8. The total
    // column stays outside.
    ASSERT_EQ(b->samenvoegingen.size(), 2u);
    EXPECT_EQ(b->samenvoegingen[0].links, 1);
    EXPECT_EQ(b->samenvoegingen[0].rechts, 4);
    EXPECT_EQ(b->samenvoegingen[1].links, 5);
    EXPECT_EQ(b->samenvoegingen[1].rechts, 8);
    for (const tsamenvoeging& s : b->samenvoegingen) EXPECT_EQ(s.boven, 0);

    // The eight rules; the right rule of the last group column is thick.
    std::vector<std::tuple<int, int, int, int, int, int>> lijnen;
    // A rule runs from column a, row b to column c, row d. Flattening it to a tuple lets the whole
    // list be compared at once, which also fixes the order in which the rules are added.
    for (const tlijn& l : b->lijnen) {
        EXPECT_TRUE(b->geldig(l));
        lijnen.emplace_back(l.a, l.b, l.c, l.d, l.soort, l.stijl);
    }
    using L = std::tuple<int, int, int, int, int, int>;
    std::vector<L> verwacht = {L{1, 0, 1, 5, lijnlinks, lijndik},   L{0, 5, 9, 5, lijnboven, lijndik},
                               L{1, 1, 8, 1, lijnboven, lijndik},   L{1, 0, 8, 0, lijnonder, lijndun},
                               L{0, 1, 0, 1, lijnboven, lijndun},   L{0, 2, 9, 2, lijnboven, lijndun}};
    for (int k = 1; k <= 8; ++k) verwacht.push_back(L{k, 0, k, 5, lijnrechts, k == 8 ? lijndik : lijndun});
    EXPECT_EQ(lijnen, verwacht);
}

TEST(FrekExport, TwoGroupingVariables)
{
    Tafel tafel;
    const tfrektabel t = tafel.maak(std::vector<std::vector<std::int32_t>>(6, {1, 1, 1}), 2, {true, false});
    auto b = frekexporttabel(t);
    // Three classes, two rows for the divisions, the row with column headings and the total.
    ASSERT_EQ(b->aantalrijen(), 3 + 2 + 2);
    ASSERT_EQ(b->aantalkolommen(), 6 * 2 + 2);
    EXPECT_EQ(rij(*b, 0), (QStringList{"sex", "Yes", "", "", "", "", "", "No", "", "", "", "", "", ""}));
    EXPECT_EQ(rij(*b, 1), (QStringList{"group", "a", "", "b", "", "c", "", "a", "", "b", "", "c", "", ""}));
    EXPECT_EQ(rij(*b, 2)[13], "Total");
    // The bottom right cell is the grand total: six groups of three cases.
    EXPECT_EQ(rij(*b, 6)[13], "18");
    // p merges over the first division's classes, then one per group.
    ASSERT_EQ(b->samenvoegingen.size(), 2u + 6u);
    // The second class of "sex" starts after three groups of two columns, at 1 + 3 x 2 = 7.
    EXPECT_EQ(b->samenvoegingen[1].links, 7);
    EXPECT_EQ(b->samenvoegingen[1].rechts, 12);
    // The first two merges belong to "sex", so group 4 is at 2 + 4. Its columns start at 1 + 4 x 2
    // = 9.
    EXPECT_EQ(b->samenvoegingen[2 + 4].links, 9); // group 4: class 1 of each division
    EXPECT_EQ(b->samenvoegingen[2 + 4].boven, 1);
    EXPECT_EQ(b->samenvoegingen[2 + 4].rechts, 10);
    // Counts the bottom rules that start on row 2, the row with the column headings; there has to
    // be exactly one.
    int onder2 = 0;
    for (const tlijn& l : b->lijnen) {
        EXPECT_TRUE(b->geldig(l));
        if (l.b == 2 && l.soort == lijnonder) ++onder2;
    }
    EXPECT_EQ(onder2, 1);
    // Group 4 splits into 4 / 3 = 1, "No", and 4 % 3 = 1, "b".
    EXPECT_EQ(t.groepnaam(4), "No b");

    // One column per group under one division: no merges at all.
    Tafel enkel;
    auto c = frekexporttabel(enkel.maak({{1, 1, 1}, {2, 2, 2}}, 1));
    EXPECT_TRUE(c->samenvoegingen.empty());
}

// Lengths in three classes of 10 from 150; a Label variable.
struct Lengtes : testing::Test {
    tsetup set;
    void SetUp() override
    {
        // Three classes of width 10 from 150. The lengths fall 2, 1 and 2 to a class, so the
        // cumulative counts are 2, 3 and 5.
        test::voegvariabeletoe(set, "length", soortNumber, 0).indeling().vast = {3, 150, 10};
        for (long double x : {152, 155, 163, 171, 175}) test::zetreeel(set, set.variabelen()[0], set.nieuwpersoon(), x);
    }
};

TEST_F(Lengtes, CountingAndTheDataSet)
{
    tvariabele& v = set.variabelen()[0];
    set.bijwerkenvariabele(v);
    auto d = tindeling::createcopy(v.indeling());
    // The count receives the division but no variable, so the copy needs its owner set before
    // frekberekenen().
    d->eigenaar = &v;
    std::unique_ptr<tfreklist> lijst;
    std::unique_ptr<tfrekcolumn> totaal;
    frekberekenen(set, *d, lijst, totaal);
    ASSERT_EQ(lijst->Count(), 1);
    // The data set is not divided, so there is one column and no total.
    EXPECT_EQ(totaal, nullptr);
    EXPECT_EQ((*lijst)[0].aantallen[0], 2);
    EXPECT_EQ((*lijst)[0].cumulatief[2], 5);

    tfrektabel t;
    t.naam = v.naam;
    t.indeling = d.get();
    t.opties = {true, true};
    t.kolommen = lijst.get();
    auto uit = frekdataset(t, "/tmp/Freq.0001.kws");
    QStringList namen;
    for (const tvariabele& x : uit->variabelen()) namen << x.naam;
    EXPECT_EQ(namen, (QStringList{"length", "Freq. length", "% length", "Cumul. length", "Cumul.% length"}));
    EXPECT_EQ(uit->variabelen()[0].soort, soortText);
    EXPECT_EQ(uit->variabelen()[2].soort, soortNumber);
    EXPECT_EQ(uit->variabelen()[2].ndecimalen, 2);
    EXPECT_EQ(uit->variabelen()[3].soort, soortInteger);
    // One record per class; the "Total" row does not go into the data set.
    ASSERT_EQ(uit->personen().Count(), 3);
    EXPECT_EQ(test::toon(*uit, uit->variabelen()[0], uit->personen()[1]), "160 - 169");
    tgegrecord w;
    uit->geefwaarde(uit->variabelen()[2], &uit->personen()[0], w);
    // The first class holds 2 of the 5 lengths.
    EXPECT_DOUBLE_EQ(static_cast<double>(w.reeelwaarde), 40.0);
    uit->geefwaarde(uit->variabelen()[3], &uit->personen()[1], w);
    EXPECT_EQ(w.intwaarde, 3);
    EXPECT_TRUE(uit->bestandsnaam.isEmpty());
    EXPECT_EQ(uit->volledigpad, "/tmp/Freq.0001.kws");
}

TEST(FrekData, AnEmptyGroupHasMissingShares)
{
    Tafel tafel;
    const tfrektabel t = tafel.maak({{1, 0, 3}, {0, 0, 0}}, 1, {true, true});
    auto uit = frekdataset(t, QString());
    QStringList namen;
    for (const tvariabele& x : uit->variabelen()) namen << x.naam;
    EXPECT_EQ(namen, (QStringList{"length", "Freq. Yes", "Yes (%)", "Cumul. Yes", "Cumul.% Yes", "Freq. No", "No (%)",
                                  "Cumul. No", "Cumul.% No", "Total"}));
    tgegrecord w;
    uit->geefwaarde(uit->variabelen()[6], &uit->personen()[0], w);
    // Where the cells of the table show "..", the data set holds the missing value for reals, so a
    // plot does not take the share for a zero.
    EXPECT_EQ(w.reeelwaarde, ontbrekendreeel);
    uit->geefwaarde(uit->variabelen()[8], &uit->personen()[2], w);
    EXPECT_EQ(w.reeelwaarde, ontbrekendreeel);
    uit->geefwaarde(uit->variabelen()[9], &uit->personen()[2], w);
    EXPECT_EQ(w.intwaarde, 3);
}

TEST(FrekCount, TheLimitOf1001Classes)
{
    // Both sides of the border: 1000 labels are counted, 1001 are refused.
    for (int n : {1000, 1001}) {
        SCOPED_TRACE(n);
        tsetup set;
        tvariabele& v = test::voegvariabeletoe(set, "code", soortInteger, 0);
        v.soort = soortLabel;
        for (int i = 1; i <= n; ++i) v.indeling().labels.voegtoe(i, QString::number(i));
        test::zetgeheel(set, v, set.nieuwpersoon(), 7);
        auto d = tindeling::createcopy(v.indeling());
        d->eigenaar = &v;
        std::unique_ptr<tfreklist> lijst;
        std::unique_ptr<tfrekcolumn> totaal;
        if (n == 1000) {
            frekberekenen(set, *d, lijst, totaal);
            EXPECT_EQ((*lijst)[0].totaal, 1);
        } else {
            // Written out instead of EXPECT_THROW because the text of the message is checked too.
            // ADD_FAILURE records the failure without throwing, so the handler below does not
            // catch it.
            try {
                frekberekenen(set, *d, lijst, totaal);
                ADD_FAILURE() << "no RangeError";
            } catch (const RangeError& e) {
                EXPECT_STREQ(e.what(), "A frequency table holds 1 to 1001 classes");
            }
        }
    }
}

TEST(FrekCount, ARefusedSizeLeavesTheCallersTablesAsTheyWere)
{
    tsetup set;
    tvariabele& v = test::voegvariabeletoe(set, "code", soortInteger, 0);
    v.soort = soortLabel;
    for (int i = 1; i <= 3; ++i) v.indeling().labels.voegtoe(i, QString::number(i));
    test::zetgeheel(set, v, set.nieuwpersoon(), 2);
    auto d = tindeling::createcopy(v.indeling());
    d->eigenaar = &v;
    std::unique_ptr<tfreklist> lijst;
    std::unique_ptr<tfrekcolumn> totaal = std::make_unique<tfrekcolumn>(4);
    frekberekenen(set, *d, lijst, totaal);
    ASSERT_TRUE(lijst);
    // A new column is put in place after the successful count, so that there is a known object
    // whose address can be compared after the refused one.
    totaal = std::make_unique<tfrekcolumn>(4);
    const tfreklist* vorige = lijst.get();
    const tfrekcolumn* vorigtotaal = totaal.get();

    // Grows the copy from 3 to 1001 classes; the variable keeps its three labels.
    for (int i = 4; i <= 1001; ++i) d->labels.voegtoe(i, QString::number(i));
    EXPECT_THROW(frekberekenen(set, *d, lijst, totaal), RangeError);
    // The address shows that the list was not replaced, the checks that follow that it was not
    // emptied or recounted in place. The one person has code 2, hence index 1.
    ASSERT_EQ(lijst.get(), vorige);
    ASSERT_EQ(lijst->Count(), 1);
    EXPECT_EQ((*lijst)[0].totaal, 1);
    EXPECT_EQ((*lijst)[0].aantallen[1], 1);
    EXPECT_EQ(totaal.get(), vorigtotaal);
}

} // namespace
