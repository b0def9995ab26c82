// The listing of the variable set-up, exact to the tab.
#include <QLocale>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "datawindow/opzetuitvoer.h"

using namespace pm;
using namespace pm::test;

namespace {

// Four variables with comments, labels and classes, and two that must get no extra line.
struct Opzet {
    tsetup set;
    Opzet()
    {
        tvariabele& len = voegvariabeletoe(set, "len", soortNumber, 1);
        len.omschrijving = "length in cm";
        // Kind 0 uses the fixed definition: three classes of width 10 from 150. Kind 1, used for
        // age below, takes its bounds from the lines in vrij.
        len.indeling().soort = 0;
        len.indeling().vast.start = 150;
        len.indeling().vast.breedte = 10;
        len.indeling().vast.aantal = 3;
        tvariabele& sex = voegvariabeletoe(set, "sex", soortLabel, 0);
        sex.omschrijving = "boy or girl";
        tvariabele& fruit = voegvariabeletoe(set, "fruit", soortMultiple, 0);
        fruit.indeling().opties.voegtoe(QChar('A'), "apple");
        fruit.indeling().opties.voegtoe(QChar('B'), "pear");
        tvariabele& age = voegvariabeletoe(set, "age", soortInteger, 0);
        age.indeling().soort = 1;
        age.indeling().vrij.Add("10");
        age.indeling().vrij.Add("12");
        age.indeling().vrij.Add("15");
        // Without answer options, and a fixed definition whose width is missing: no extra lines.
        voegvariabeletoe(set, "none", soortMultiple, 0);
        tvariabele& w = voegvariabeletoe(set, "weight", soortNumber, 0);
        w.indeling().soort = 0;
        w.indeling().vast.start = 40;
        set.bestandsnaam = "class.kws";
    }
};

// A fixed day is handed to opzetregels, so the result does not depend on when the test runs.
const QDate dag(2026, 3, 14);

// The date is written in the short format of the system locale, as in the listing, so the
// comparison holds under different regional settings. The count of 6 is that of the whole set,
// also when only a part is listed.
QString kop() { return "Set-up file for  class.kws  6 Variables. Date " + QLocale::system().toString(dag, QLocale::ShortFormat); }

} // namespace

TEST(SetupListing, EveryLineExactToTheTab)
{
    Opzet o;
    // The first two values are the first and last variable to list, counted from 1 and both
    // included; the three switches ask for the extras.
    topzetkeuze k{1, 6, true, true, true};
    const QStringList r = opzetregels(o.set.variabelen(), o.set.bestandsnaam, k, dag);
    // Class texts are taken from the definitions themselves, so this list checks the layout around
    // them: the tabs, the spaces and which variables get a second line. An empty comment still
    // leaves its tab and space.
    const QStringList verwacht = {
        kop(),
        "Nos.   Name \tType  \tComment",
        "   1\t len \t Number \t length in cm",
        "\t\tCutting points " + o.set.variabelen()[0].indeling().geefklassentekst(),
        "   2\t sex \t Label \t boy or girl",
        "\t\tLabels: " + o.set.variabelen()[1].indeling().geefklassentekst(),
        "   3\t fruit \t Multiple-response \t ",
        "\t\tLabels: " + o.set.variabelen()[2].indeling().geefklassentekst(),
        "   4\t age \t Integer \t ",
        "\t\tCutting points " + o.set.variabelen()[3].indeling().geefklassentekst(),
        "   5\t none \t Multiple-response \t ",
        "   6\t weight \t Number \t ",
    };
    EXPECT_EQ(r, verwacht);
    // The class texts themselves are those of the definitions.
    EXPECT_FALSE(o.set.variabelen()[0].indeling().geefklassentekst().isEmpty());
    // Guards the comparison above, which would also hold if both sides had an empty class text.
    EXPECT_TRUE(o.set.variabelen()[2].indeling().geefklassentekst().contains("apple"));
}

TEST(SetupListing, WithoutExtrasAndOverAPart)
{
    Opzet o;
    // Listing 2 to 3 keeps the numbers the variables have in the whole set. With the extras off,
    // the comment column goes from the heading and from the lines, but the space after the type
    // stays.
    topzetkeuze k{2, 3, false, false, false};
    EXPECT_EQ(opzetregels(o.set.variabelen(), o.set.bestandsnaam, k, dag),
              (QStringList{kop(), "Nos.   Name \tType ", "   2\t sex \t Label ", "   3\t fruit \t Multiple-response "}));
}

TEST(SetupListing, FromGreaterThanToWritesTheTwoHeadingLinesOnly)
{
    Opzet o;
    // A range that runs backwards is not an error: it lists no variables, and the extras add
    // nothing.
    topzetkeuze k{4, 2, true, true, true};
    EXPECT_EQ(opzetregels(o.set.variabelen(), o.set.bestandsnaam, k, dag).size(), 2);
}
