// The data table of chosen variables: cells, alignments, column order and the records taken.
#include <gtest/gtest.h>

#include "core/setup.h"
#include "core/vars.h"
#include "datawindow/datavenster.h"
#include "datawindow/tabeluitvoer/datatabel.h"
#include "output/tabel.h"

using namespace pm;

// Row 0 is the heading and column 0 the numbering, so four cases and three chosen variables give 5
// by 4 cells, with case n in row n.
TEST(DataTable, CellsAndAlignmentsInTheChosenOrder)
{
    auto s = test::datavensterset(); // weight, class, smokes, name, note, sports; cases 1 and 3 selected
    const tvarlist& l = s->variabelen();
    // The order of the choice, not of the data set.
    const std::vector<const tvariabele*> gekozen = {&l[3], &l[0], &l[2]};
    auto t = maakdatatabel(*s, gekozen, false);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->aantalrijen(), 5);
    ASSERT_EQ(t->aantalkolommen(), 4);
    const char* kop[] = {"No.", "name", "weight", "smokes"};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(t->cel(0, j).tekst, kop[j]);
        EXPECT_EQ(t->cel(0, j).uitlijning, uitlijninggecentreerd);
    }
    // Bob: a missing weight, a missing label.
    EXPECT_EQ(t->cel(2, 1).tekst, "Bob");
    EXPECT_EQ(t->cel(2, 1).uitlijning, uitlijninglinks);
    // Weight is a Number and shows a missing value as two stars; smokes, a Label, shows one.
    EXPECT_EQ(t->cel(2, 2).tekst, "**");
    EXPECT_EQ(t->cel(2, 2).uitlijning, uitlijningrechts);
    EXPECT_EQ(t->cel(1, 3).tekst, "Yes") << "a Label shows its label text";
    EXPECT_EQ(t->cel(1, 3).uitlijning, uitlijningrechts);
    EXPECT_EQ(t->cel(2, 3).tekst, "*");
    EXPECT_TRUE(t->cel(1, 0).tekst.isEmpty());
}

TEST(DataTable, OnlySelectedRecordsWhenAskedAndNoneGivesNoTable)
{
    auto s = test::datavensterset();
    const std::vector<const tvariabele*> gekozen = {&s->variabelen()[3]};
    auto t = maakdatatabel(*s, gekozen, true);
    ASSERT_TRUE(t);
    // The heading plus cases 1 and 3, so row 2 is case 3, whose name is empty, and not Bob.
    ASSERT_EQ(t->aantalrijen(), 3);
    EXPECT_EQ(t->cel(1, 1).tekst, "Ann");
    EXPECT_EQ(t->cel(2, 1).tekst, "");
    // With the flags cleared the last argument decides: true finds no rows and gives a null
    // pointer, false ignores the flags and still gives a table.
    for (tpersoon& p : s->personen()) p.geselecteerd = 0;
    EXPECT_EQ(maakdatatabel(*s, gekozen, true), nullptr);
    EXPECT_TRUE(maakdatatabel(*s, gekozen, false));
}

TEST(DataTable, TheColumnsOfTheChoiceAreKeptWithTheirWidths)
{
    auto s = test::datavensterset();
    const tvarlist& l = s->variabelen();
    // The call leaves its result in kolommen, in the order given, class before weight, and returns
    // the sum of their widths.
    const int totaal = bepaalbreedte({&l[1], &l[0]});
    ASSERT_EQ(kolommen.size(), 2u);
    EXPECT_EQ(kolommen[0].naam, "class");
    EXPECT_EQ(kolommen[1].naam, "weight");
    EXPECT_EQ(kolommen[0].breedte, l[1].kolombreedte());
    EXPECT_EQ(totaal, l[1].kolombreedte() + l[0].kolombreedte());
    // An empty choice clears the list instead of leaving the previous two columns in it.
    bepaalbreedte({});
    EXPECT_TRUE(kolommen.empty());
}
