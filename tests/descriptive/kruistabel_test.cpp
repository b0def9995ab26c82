// The cross-table view without its window: counting from a data set, the chi-square lines and
// their admissibility, the table geometry and the output tables cell by cell.
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/errors.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/streamfields.h"
#include "core/variabele.h"
#include "descriptive/kruistabel.h"
#include "output/tabel.h"

using namespace pm;

namespace {

using Matrix = std::vector<std::vector<int>>;

// Labels get the values 1, 2, 3 in list order, so a case stores i + 1 for the label at index i.
// The reference returned points into set, and Kruis and Verdeeld keep theirs while adding further
// variables, so adding a variable must leave the earlier ones in place.
tvariabele& labelvariabele(tsetup& set, const QString& naam, const QStringList& labels)
{
    tvariabele& v = test::voegvariabeletoe(set, naam, soortInteger, 0);
    v.soort = soortLabel;
    for (int i = 0; i < labels.size(); ++i)
        v.indeling().labels.voegtoe(i + 1, labels[i]);
    return v;
}

// Hands out a fresh copy for a view to own, so that one variable can serve as row and column at
// once. The copy points back to v through eigenaar, so v has to outlive it.
std::unique_ptr<tindeling> kopie(tvariabele& v)
{
    auto d = tindeling::createcopy(v.indeling());
    d->eigenaar = &v;
    return d;
}

// A data set of a row and a column Label variable whose cases fill the counts given (row i,
// column j: value i + 1 against j + 1), and the view on it.
struct Kruis {
    // Rows or cells missing from tellingen simply get no cases. The tests use this for empty
    // classes: three row labels with a matrix of two rows leave the third class at 0.
    Kruis(const QStringList& rijen, const QStringList& kolommen, const Matrix& tellingen)
        : rij(labelvariabele(set, "Drink", rijen)), kolom(labelvariabele(set, "Class", kolommen))
    {
        for (std::size_t i = 0; i < tellingen.size(); ++i)
            for (std::size_t j = 0; j < tellingen[i].size(); ++j)
                for (int n = 0; n < tellingen[i][j]; ++n)
                    voeg(static_cast<int>(i) + 1, static_cast<int>(j) + 1);
        view.rijindeling = kopie(rij);
        view.kolomindeling = kopie(kolom);
        view.chiaangevinkt = true;
    }
    // Takes label values counted from 1, not indices. The case is returned so that Verdeeld can
    // also give it a Sex and an Age.
    tpersoon& voeg(int r, int k)
    {
        tpersoon& p = set.nieuwpersoon();
        test::zetgeheel(set, rij, p, r);
        test::zetgeheel(set, kolom, p, k);
        return p;
    }
    // Recounts the data set on each call, so changes to the view's switches made before the call
    // show in the lines returned.
    QStringList chi()
    {
        view.maakuitvoer(set);
        return view.chiregels;
    }

    // The declaration order matters: set must exist before the two references are bound to
    // variables in it, and view, being last, is destroyed first, while the variables its copies
    // point to are still there.
    tsetup set;
    tvariabele& rij;
    tvariabele& kolom;
    tkruisview view;
};

// Gives one string per row with the cells joined by bars. A cell covered by a merged heading
// appears as an empty piece: "|Class||" is a row of four cells with text in the second one.
QStringList rijenvan(const ttabel& t)
{
    QStringList uit;
    for (int r = 0; r < t.aantalrijen(); ++r) {
        QStringList cellen;
        for (int k = 0; k < t.aantalkolommen(); ++k)
            cellen << t.cel(r, k).tekst;
        uit << cellen.join('|');
    }
    return uit;
}

// Writes a line as the letter of its kind, the four coordinates and the letter of its style. The
// letters are picked by enum value, so renumbering either enum changes them. In the expected lists
// the coordinates read as column,row to column,row: "b0,5,4,5D" runs along row 5 from column 0 to
// 4. The lines keep their order in the table, so the comparisons check that as well.
QStringList lijnenvan(const ttabel& t)
{
    QStringList uit;
    for (const tlijn& l : t.lijnen)
        uit << QStringLiteral("%1%2,%3,%4,%5%6")
                   .arg(QString("rlob").at(l.soort))
                   .arg(l.a)
                   .arg(l.b)
                   .arg(l.c)
                   .arg(l.d)
                   .arg(QString("Dsid").at(l.stijl));
    return uit;
}

// Both ends are inclusive: "1,0,3,0" merges columns 1 to 3 of row 0.
QStringList spansvan(const ttabel& t)
{
    QStringList uit;
    for (const tsamenvoeging& s : t.samenvoegingen)
        uit << QStringLiteral("%1,%2,%3,%4").arg(s.links).arg(s.boven).arg(s.rechts).arg(s.onder);
    return uit;
}

// Tea and Coffee by classes A and B, divided by Sex (Boy, Girl) and, when asked, by Age (Young,
// Old). Boys: Tea-A 1 (young), Tea-B 2 (old), Coffee-B 3 (young); girls: Tea-A 4 (old),
// Coffee-A 5 (young).
struct Verdeeld {
    // Starts from a Kruis without cases, because the cases need a Sex and an Age besides row and
    // column. The split is then set up by hand on the data set: division copies, class counts,
    // number of groups and finally the groups themselves.
    explicit Verdeeld(bool tweede, bool subtotalen = false)
        : kruis({"Tea", "Coffee"}, {"A", "B"}, {}), sekse(labelvariabele(kruis.set, "Sex", {"Boy", "Girl"})),
          leeftijd(labelvariabele(kruis.set, "Age", {"Young", "Old"}))
    {
        // {1, 2, 1, 2, 2} reads as Tea, class B, Boy, Old, two cases. The numbers of cases run
        // from 1 to 5, so a mixed-up cell shows at once, and they add up to the grand total of 15.
        struct {
            int drank, klas, sekse, leeftijd, aantal;
        } gevallen[] = {{1, 1, 1, 1, 1}, {1, 2, 1, 2, 2}, {2, 2, 1, 1, 3}, {1, 1, 2, 2, 4}, {2, 1, 2, 1, 5}};
        for (const auto& g : gevallen)
            for (int n = 0; n < g.aantal; ++n) {
                tpersoon& p = kruis.voeg(g.drank, g.klas);
                test::zetgeheel(kruis.set, sekse, p, g.sekse);
                test::zetgeheel(kruis.set, leeftijd, p, g.leeftijd);
            }
        tsetup& set = kruis.set;
        sekse.indeling().klaarmaken();
        leeftijd.indeling().klaarmaken();
        set.indeling1 = tindeling::createcopy(sekse.indeling());
        set.gesplitst = 1;
        set.klassen1 = 2;
        set.indeling2 = tweede ? tindeling::createcopy(leeftijd.indeling()) : nullptr;
        // Without a second division the factor is 1, so groepen stays 2 × 1 = 2; with Age it
        // becomes 2 × 2 = 4.
        set.klassen2 = tweede ? 2 : 1;
        set.groepen = set.klassen1 * set.klassen2;
        // The groups are made after the cases, the divisions and the class counts are in place;
        // the second call follows the first and is needed just for Age.
        set.maakgroepen();
        if (tweede)
            set.maakgroepen2();
        kruis.view.subtotalen = subtotalen;
    }
    Kruis kruis;
    tvariabele& sekse;
    tvariabele& leeftijd;
};

} // namespace

TEST(CrossChiSquare, LinesOfTheTest)
{
    struct {
        const char* naam;
        Matrix tellingen;
        QStringList regels;
    } gevallen[] = {
        // R: chisq.test(matrix(c(10,5,5,10),2), correct = FALSE) gives 3.3333 and p 0.06789.
        {"10 5 / 5 10",
         {{10, 5}, {5, 10}},
         {"", "Chi-square = 3.3333", "Degrees of freedom = 1", "The p-value is  0.0679 ",
          QString::fromUtf8("Cramér's V = 0.3333")}},
        {"every expected count exactly 5",
         {{4, 6}, {6, 4}},
         {"", "Chi-square = 0.8000", "Degrees of freedom = 1", "The p-value is  0.3711 ",
          QString::fromUtf8("Cramér's V = 0.2000")}},
        {"smallest expected count 81/19",
         {{5, 5}, {5, 4}},
         {"", "No chi-square. There are cells with too small expectation (<3)"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Kruis k({"Yes", "No"}, {"Left", "Right"}, g.tellingen);
        EXPECT_EQ(k.chi(), g.regels);
        // The table itself is made even when the test is refused.
        ASSERT_EQ(k.view.tabellen.size(), 1u);
    }
}

TEST(CrossChiSquare, Admissibility)
{
    // A row class nobody has blocks the test once, however large the other cells.
    Kruis leeg({"Yes", "No", "Maybe"}, {"Left", "Right"}, {{50, 50}, {50, 50}});
    EXPECT_EQ(leeg.chi(), (QStringList{"", "No chi-square. There are cells with too small expectation (<3)"}));
    // A refused test leaves a negative number in chikwadraat, whose size counts the obstacles
    // found. The empty row adds 1, not 1 for each of its two columns.
    EXPECT_EQ(leeg.view.chikwadraat, -1);

    // An empty column class counts once per row.
    Kruis kolom({"Yes", "No"}, {"Left", "Middle", "Right"}, {{50, 0, 50}, {50, 0, 50}});
    kolom.chi();
    // The empty middle column is met in both rows, hence -2.
    EXPECT_EQ(kolom.view.chikwadraat, -2);

    // One row class: every count 5 or more passes, but df is 0, so no p-value and no V.
    Kruis een({"All"}, {"Left", "Middle", "Right"}, {{5, 6, 7}});
    // With a single row the expected counts equal the observed ones, 18 × 5 / 18 = 5 for the
    // first, so chi-square is 0. The degrees of freedom are (1 − 1) × (3 − 1) = 0, and V would
    // divide by 0, so dashes take their place.
    EXPECT_EQ(een.chi(), (QStringList{"", "Chi-square = 0.0000", "Degrees of freedom = 0", "The p-value is  - ",
                                      QString::fromUtf8("Cramér's V = -")}));
}

// The counts are those of an admissible table, so missing lines can come just from the switches.
// Each of the three is turned off alone, to show that one is enough to suppress the lines.
TEST(CrossChiSquare, ShownOnlyWhenAskedAndWithoutASplit)
{
    struct {
        const char* naam;
        bool schakelaar, zichtbaar, aangevinkt;
        bool regels;
    } gevallen[] = {
        {"all on", true, true, true, true},
        {"profile switch off", false, true, true, false},
        {"box hidden", true, false, true, false},
        {"box unchecked", true, true, false, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Kruis k({"Yes", "No"}, {"Left", "Right"}, {{10, 5}, {5, 10}});
        k.view.simchikwadraat = g.schakelaar;
        k.view.chizichtbaar = g.zichtbaar;
        k.view.chiaangevinkt = g.aangevinkt;
        EXPECT_EQ(k.chi().isEmpty(), !g.regels);
    }

    Verdeeld v(false);
    v.kruis.view.chiaangevinkt = true;
    v.kruis.view.celinhoud = 3; // gone with a split: counts are shown
    EXPECT_TRUE(v.kruis.chi().isEmpty());
    ASSERT_EQ(v.kruis.view.tabellen.size(), 2u);
    // The first table is that of the boys, and the cell is Tea against A: one boy. As a percentage
    // of the total it would have read 16.67 %.
    EXPECT_EQ(v.kruis.view.tabellen[0]->cel(2, 1).tekst, "1");
}

// A case is counted once for every answer it contains. The percentages therefore rest on mentions,
// not on cases: Coffee has 2 of 4 mentions, 50.00 %, though both cases chose it.
TEST(CrossCount, MultipleResponseRowsAgainstLabelColumns)
{
    tsetup set;
    tvariabele& m = test::voegvariabeletoe(set, "Drinks", soortMultiple);
    m.indeling().opties.voegtoe('1', "Tea");
    m.indeling().opties.voegtoe('2', "Coffee");
    m.indeling().opties.voegtoe('3', "Milk");
    tvariabele& s = test::voegvariabeletoe(set, "Sex", soortLabel); // Yes, No
    const struct {
        const char* leden;
        int sekse;
    } gevallen[] = {{"123", 1}, {"2", 2}};
    for (const auto& g : gevallen) {
        tpersoon& p = set.nieuwpersoon();
        tset leden;
        ASSERT_TRUE(tekstnaarset(g.leden, leden));
        test::zetset(set, m, p, leden);
        test::zetgeheel(set, s, p, g.sekse);
    }
    tkruisview view;
    view.rijindeling = kopie(m);
    view.kolomindeling = kopie(s);
    view.celinhoud = 3;
    view.maakuitvoer(set);
    // Three mentions of the first case and one of the second: N is 4.
    EXPECT_EQ((*view.kruislijst)[0].totaal->totaal, 4);
    ASSERT_EQ(view.tabellen.size(), 1u);
    EXPECT_EQ(rijenvan(*view.tabellen[0]), (QStringList{
                                               "|Sex||",
                                               "Drinks|Yes|No|Total",
                                               "Tea|25.00 %|.|25.00 %",
                                               "Coffee|25.00 %|25.00 %|50.00 %",
                                               "Milk|25.00 %|.|25.00 %",
                                               "Total|75.00 %|25.00 %|100 %",
                                           }));
    // No class buttons for answer options or labels.
    EXPECT_FALSE(view.rijknop.zichtbaar);
    EXPECT_FALSE(view.kolomknop.zichtbaar);
    // The captions are filled in for hidden buttons too: with a line break on the button, with a
    // space in the menu.
    EXPECT_EQ(view.rijknop.caption, "Classes\nDrinks");
    EXPECT_EQ(view.kolomknop.menucaption, "Classes Sex");
}

TEST(CrossCount, ClassButtonsOfNumbers)
{
    tsetup set;
    tvariabele& x = test::voegvariabeletoe(set, "Length", soortNumber);
    tvariabele& s = test::voegvariabeletoe(set, "Sex", soortLabel);
    for (int i = 0; i < 4; ++i) {
        tpersoon& p = set.nieuwpersoon();
        test::zetreeel(set, x, p, 150 + 10 * i);
        test::zetgeheel(set, s, p, 1 + i % 2);
    }
    // The classes of a number variable come from its data, so it is brought up to date after the
    // cases are added and before kopie takes its classification.
    set.bijwerkenvariabele(x);
    tkruisview view;
    view.rijindeling = kopie(s);
    view.kolomindeling = kopie(x);
    view.maakuitvoer(set);
    EXPECT_FALSE(view.rijknop.zichtbaar);
    EXPECT_TRUE(view.kolomknop.zichtbaar);
    EXPECT_EQ(view.kolomknop.caption, "Classes\nLength");
    EXPECT_EQ(view.kolomknop.menucaption, "Classes Length");
    // Two label classes plus the total row; the columns likewise have one more than
    // kolomklassen().
    EXPECT_EQ(view.kruisrijen, 3);
    EXPECT_EQ(view.kruiskolommen, view.kolomklassen() + 1);
}

// The 1001 labels together with the total make 1002 rows or columns, one past the bound in the
// messages. Rows and columns are guarded separately, each with its own text, so both are tried.
TEST(CrossCount, TheLimitOf1001Classes)
{
    for (bool alsrij : {true, false}) {
        SCOPED_TRACE(alsrij ? "row variable" : "column variable");
        tsetup set;
        tvariabele& klein = labelvariabele(set, "Drink", {"Tea", "Coffee"});
        QStringList labels;
        for (int i = 1; i <= 1001; ++i)
            labels << QString::number(i);
        tvariabele& groot = labelvariabele(set, "Code", labels);
        tpersoon& p = set.nieuwpersoon();
        test::zetgeheel(set, klein, p, 1);
        test::zetgeheel(set, groot, p, 7);
        tkruisview view;
        view.chiaangevinkt = true;
        view.rijindeling = kopie(klein);
        view.kolomindeling = kopie(klein);
        // A first run with the small variable on both sides succeeds and leaves a table and
        // chi-square lines behind. Without it the checks after the exception would also pass if
        // nothing had been cleared.
        view.maakuitvoer(set);
        ASSERT_FALSE(view.tabellen.empty());
        ASSERT_FALSE(view.chiregels.isEmpty());
        (alsrij ? view.rijindeling : view.kolomindeling) = kopie(groot);
        try {
            view.maakuitvoer(set);
            ADD_FAILURE() << "no RangeError";
        } catch (const RangeError& e) {
            EXPECT_STREQ(e.what(), alsrij ? "A frequency table holds 1 to 1001 classes"
                                          : "A cross table holds 0 to 1001 columns");
        }
        // After the exception the view must hold neither counts nor output of the earlier run.
        EXPECT_EQ(view.kruislijst->Count(), 0);
        EXPECT_TRUE(view.tabellen.empty());
        EXPECT_TRUE(view.chiregels.isEmpty());
        view.tabellenmaken(); // a repaint after the failure draws nothing
        EXPECT_TRUE(view.tabellen.empty());
    }
}

// With S and D as 0 or 1, arrangement 1 has G1 × G2 + S row blocks and arrangement 2 as many
// column blocks. Rows are eersterij + R × rijblokken + 1, columns eerstekolom + C × kolomblokken +
// 1: arrangement 1 with S and D gives 2 + 2 × 7 + 1 = 17 rows. Arrangement 2 has 1 + C headings,
// and C × G1 more with D, so 10. Subtotals add one line per row class or column class. Arrangement
// 0 ignores both S and D.
TEST(CrossTables, Geometry)
{
    // R = 2, C = 3; G1 = 2 and G2 = 3 with a second division, else 1.
    struct {
        int groepering, s, d;
        std::vector<int> velden; // eerstekolom, eersterij, kolomblokken, rijblokken, rijen, kolommen, koppen, lijnen
    } gevallen[] = {
        {0, 0, 0, {1, 2, 1, 1, 5, 5, 1, 8}},   {0, 1, 1, {1, 2, 1, 1, 5, 5, 1, 8}},
        {1, 0, 0, {2, 2, 1, 2, 7, 6, 1, 9}},   {1, 1, 0, {2, 2, 1, 3, 9, 6, 1, 11}},
        {1, 0, 1, {3, 2, 1, 6, 15, 7, 1, 9}},  {1, 1, 1, {3, 2, 1, 7, 17, 7, 1, 11}},
        {2, 0, 0, {1, 3, 2, 1, 6, 8, 4, 9}},   {2, 1, 0, {1, 3, 3, 1, 6, 11, 4, 12}},
        {2, 0, 1, {1, 4, 6, 1, 7, 20, 10, 9}}, {2, 1, 1, {1, 4, 7, 1, 7, 23, 10, 12}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "arrangement " << g.groepering << " S " << g.s << " D " << g.d);
        // No data set is needed: the dimensions follow from the numbers of titles and the split
        // fields set here.
        tkruisview v;
        v.rijindeling = std::make_unique<tindeling>();
        v.rijindeling->titels = {"a", "b"};
        v.kolomindeling = std::make_unique<tindeling>();
        v.kolomindeling->titels = {"x", "y", "z"};
        v.gesplitst = true;
        v.g1 = 2;
        v.g2 = g.d ? 3 : 1;
        v.tweededeling = g.d != 0;
        v.subtotalen = g.s != 0;
        v.bepaalafmetingengrid(g.groepering);
        EXPECT_EQ((std::vector<int>{v.eerstekolom, v.eersterij, v.kolomblokken, v.rijblokken, v.tabelrijen,
                                    v.tabelkolommen, v.aantalkoppen, v.aantallijnen}),
                  g.velden);
    }
}

// The contents are counts, row, column and total percentages, in the order 0 to 3. A cell without
// cases shows a dot, while a percentage with a base of 0 shows a dash, as for Milk by row or B by
// column. Row percentages leave the total row blank, column percentages the total column.
TEST(CrossTables, OneTableForEachContent)
{
    // Tea 2 0 1, Coffee 1 0 4, Milk nobody; class B is empty.
    struct {
        int inhoud;
        QStringList rijen;
    } gevallen[] = {
        {0, {"Drink|A|B|C|Total", "Tea|2|.|1|3", "Coffee|1|.|4|5", "Milk|.|.|.|0", "Total|3|0|5|8"}},
        {1,
         {"Drink|A|B|C|Total", "Tea|66.67 %|.|33.33 %|100 %", "Coffee|20.00 %|.|80.00 %|100 %", "Milk|-|-|-|-",
          "Total||||"}},
        {2,
         {"Drink|A|B|C|Total", "Tea|66.67 %|-|20.00 %|", "Coffee|33.33 %|-|80.00 %|", "Milk|.|-|.|",
          "Total|100 %|-|100 %|"}},
        {3,
         {"Drink|A|B|C|Total", "Tea|25.00 %|.|12.50 %|37.50 %", "Coffee|12.50 %|.|50.00 %|62.50 %",
          "Milk|.|.|.|0.00 %", "Total|37.50 %|0.00 %|62.50 %|100 %"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.inhoud);
        Kruis k({"Tea", "Coffee", "Milk"}, {"A", "B", "C"}, {{2, 0, 1}, {1, 0, 4}});
        k.view.celinhoud = g.inhoud;
        k.view.maakuitvoer(k.set);
        ASSERT_EQ(k.view.tabellen.size(), 1u);
        const ttabel& t = *k.view.tabellen[0];
        EXPECT_EQ(rijenvan(t), QStringList{"|Class|||"} + g.rijen);
        EXPECT_TRUE(t.titel.isEmpty());
        EXPECT_EQ(spansvan(t), QStringList{"1,0,3,0"});
        // The lines do not depend on the content; their number, 8, is the aantallijnen of
        // arrangement 0.
        EXPECT_EQ(lijnenvan(t), (QStringList{"l1,0,1,5D", "b0,5,4,5D", "l4,0,4,5D", "b1,2,4,2D", "o1,0,3,0d",
                                             "b0,2,0,2d", "l2,1,2,5d", "l3,1,3,5d"}));
        // The equal-width range covers the classes A to C and leaves out the row names and the
        // total column.
        EXPECT_EQ(t.gelijkvan, 1);
        EXPECT_EQ(t.gelijktot, 3);
        for (int r = 0; r < t.aantalrijen(); ++r) {
            EXPECT_EQ(t.cel(r, 0).uitlijning, uitlijninglinks);
            for (int c = 1; c < t.aantalkolommen(); ++c)
                EXPECT_EQ(t.cel(r, c).uitlijning, uitlijningrechts);
        }
    }
}

// With a total of 0 the percentages have no base, so even the grand total is a dash. As counts,
// the inner cells are dots and the margins 0.
TEST(CrossTables, AnAllZeroTable)
{
    Kruis k({"Yes", "No"}, {"Left", "Right"}, {});
    k.view.celinhoud = 3;
    k.view.maakuitvoer(k.set);
    EXPECT_EQ(rijenvan(*k.view.tabellen[0]),
              (QStringList{"|Class||", "Drink|Left|Right|Total", "Yes|-|-|-", "No|-|-|-", "Total|-|-|-"}));
    k.view.celinhoud = 0;
    // Rebuilds the tables from the counts already held, so a change of content needs no new count;
    // the chi-square lines of the earlier run stay.
    k.view.tabellenmaken();
    EXPECT_EQ(rijenvan(*k.view.tabellen[0]),
              (QStringList{"|Class||", "Drink|Left|Right|Total", "Yes|.|.|0", "No|.|.|0", "Total|0|0|0"}));
    EXPECT_EQ(k.view.chiregels,
              (QStringList{"", "No chi-square. There are cells with too small expectation (<3)"}));
}

// Age changes fastest, so table 3 is Girl and Old, with the 4 Tea-A cases alone. Each table has
// its own totals: 4 for young boys, not 15.
TEST(CrossTables, SeparateTablesPerSubgroup)
{
    Verdeeld v(true);
    v.kruis.view.maakuitvoer(v.kruis.set);
    const auto& tabellen = v.kruis.view.tabellen;
    ASSERT_EQ(tabellen.size(), 4u);
    QStringList titels;
    for (const auto& t : tabellen)
        titels << t->titel;
    EXPECT_EQ(titels, (QStringList{"Contingency table for Sex:Boy and Age:Young",
                                   "Contingency table for Sex:Boy and Age:Old",
                                   "Contingency table for Sex:Girl and Age:Young",
                                   "Contingency table for Sex:Girl and Age:Old"}));
    EXPECT_EQ(rijenvan(*tabellen[0]),
              (QStringList{"|Class||", "Drink|A|B|Total", "Tea|1|.|1", "Coffee|.|3|3", "Total|1|3|4"}));
    EXPECT_EQ(rijenvan(*tabellen[3]),
              (QStringList{"|Class||", "Drink|A|B|Total", "Tea|4|.|4", "Coffee|.|.|0", "Total|4|0|4"}));

    Verdeeld een(false);
    een.kruis.view.maakuitvoer(een.kruis.set);
    ASSERT_EQ(een.kruis.view.tabellen.size(), 2u);
    EXPECT_EQ(een.kruis.view.tabellen[1]->titel, "Contingency table for Sex:Girl");
}

// Each drink gets a row per sex, its name standing on the first of them. The subtotal adds these
// rows, for Tea in A 1 + 4 = 5, but the total row counts the cases once: 10, not 20.
TEST(CrossTables, RowsDivided)
{
    struct {
        bool subtotalen;
        QStringList rijen, lijnen;
    } gevallen[] = {
        {false,
         {"||Class||", "Drink|Sex|A|B|Total", "Tea|Boy|1|2|3", "|Girl|4|.|4", "Coffee|Boy|.|3|3", "|Girl|5|.|5",
          "Total||10|5|15"},
         {"l2,0,2,6D", "b0,6,4,6D", "l4,0,4,6D", "b2,2,4,2D", "o2,0,3,0d", "b0,2,1,2d", "l3,1,3,6d", "b0,4,4,4d"}},
        // The group rows end in three blanks, so they stand left of the subtotals.
        {true,
         {"||Class||", "Drink|Sex|A|B|Total", "Tea|Boy|1   |2   |3   ", "|Girl|4   |.   |4   ", "|Subtotal|5|2|7",
          "Coffee|Boy|.   |3   |3   ", "|Girl|5   |.   |5   ", "|Subtotal|5|3|8", "Total||10|5|15"},
         {"l2,0,2,8D", "b0,8,4,8D", "l4,0,4,8D", "b2,2,4,2D", "o2,0,3,0d", "b0,2,1,2d", "l3,1,3,8d", "b0,5,4,5d",
          "b0,4,4,4s", "b0,7,4,7s"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.subtotalen ? "subtotals" : "no subtotals");
        Verdeeld v(false, g.subtotalen);
        v.kruis.view.groepering = 1;
        v.kruis.view.maakuitvoer(v.kruis.set);
        ASSERT_EQ(v.kruis.view.tabellen.size(), 1u);
        const ttabel& t = *v.kruis.view.tabellen[0];
        EXPECT_EQ(rijenvan(t), g.rijen);
        EXPECT_EQ(lijnenvan(t), g.lijnen);
        EXPECT_EQ(spansvan(t), QStringList{"2,0,3,0"});
        // Column 1 holds class counts in an undivided table and is right-aligned there; here it
        // holds names.
        EXPECT_EQ(t.cel(3, 1).uitlijning, uitlijninglinks); // the subgroup names between
        EXPECT_EQ(t.cel(3, 2).uitlijning, uitlijningrechts);
        EXPECT_TRUE(t.titel.isEmpty());
    }

    // With a second division its class names stand in a column of their own.
    Verdeeld twee(true);
    twee.kruis.view.groepering = 1;
    twee.kruis.view.maakuitvoer(twee.kruis.set);
    const QStringList rijen = rijenvan(*twee.kruis.view.tabellen[0]);
    // The sex is likewise written once per pair of ages. An empty group row ends in a dot, where
    // an empty row of a separate table has 0 as its total.
    EXPECT_EQ(rijen.mid(1, 5), (QStringList{"Drink|Sex|Age|A|B|Total", "Tea|Boy|Young|1|.|1", "||Old|.|2|2",
                                            "|Girl|Young|.|.|.", "||Old|4|.|4"}));
}

// Each class splits into Boy and Girl and these into Young and Old, which gives 2 × 2 × 2 = 8
// columns between the names and the total. The headings are merged over 8, 4 and 2 columns: 1 + 2
// + 4 = 7 merges.
TEST(CrossTables, ColumnsDivided)
{
    Verdeeld v(true);
    v.kruis.view.groepering = 2;
    v.kruis.view.maakuitvoer(v.kruis.set);
    ASSERT_EQ(v.kruis.view.tabellen.size(), 1u);
    const ttabel& t = *v.kruis.view.tabellen[0];
    EXPECT_EQ(rijenvan(t), (QStringList{
                               "|Class||||||||",
                               "|A||||B||||",
                               "|Boy||Girl||Boy||Girl||",
                               "Drink|Young|Old|Young|Old|Young|Old|Young|Old|Total",
                               "Tea|1|.|.|4|.|2|.|.|7",
                               "Coffee|.|.|5|.|3|.|.|.|8",
                               "Total|1|.|5|4|3|2|.|.|15",
                           }));
    EXPECT_EQ(spansvan(t), (QStringList{"1,0,8,0", "1,1,4,1", "5,1,8,1", "1,2,2,2", "3,2,4,2", "5,2,6,2", "7,2,8,2"}));
    EXPECT_EQ(lijnenvan(t), (QStringList{"l1,0,1,6D", "b0,6,9,6D", "l9,0,9,6D", "b1,4,9,4D", "o1,0,8,0d",
                                         "b0,4,0,4d", "l5,1,5,6d", "o1,1,8,1d"}));

    // With subtotals a class takes three columns, Boy, Girl and Total, so the subtotals stand in
    // columns 3 and 6, each with an extra line before it. The cells get no trailing blanks here,
    // unlike the divided rows.
    Verdeeld s(false, true);
    s.kruis.view.groepering = 2;
    s.kruis.view.maakuitvoer(s.kruis.set);
    const ttabel& u = *s.kruis.view.tabellen[0];
    EXPECT_EQ(rijenvan(u), (QStringList{
                               "|Class||||||",
                               "|A|||B|||",
                               "Drink|Boy|Girl|Total|Boy|Girl|Total|Total",
                               "Tea|1|4|5|2|.|2|7",
                               "Coffee|.|5|5|3|.|3|8",
                               "Total|1|9|10|5|.|5|15",
                           }));
    EXPECT_EQ(spansvan(u), (QStringList{"1,0,6,0", "1,1,3,1", "4,1,6,1"}));
    EXPECT_EQ(lijnenvan(u), (QStringList{"l1,0,1,5D", "b0,5,7,5D", "l7,0,7,5D", "b1,3,7,3D", "o1,0,6,0d",
                                         "b0,3,0,3d", "l4,1,4,5d", "o1,1,6,1d", "l3,2,3,5s", "l6,2,6,5s"}));
}
