/*
 * Checks how the columns of the data grid are laid out from settings kept in the variables.
 * MakeShowVarList turns column positions into the list of shown variables with their widths, and
 * writes new positions and computed widths back. zetlabels and autofit then change the widths of
 * that layout, and bewaarlengte stores them in the variables. Because the settings live there, the
 * order has to survive a replaced variable and a saved file. The last test covers references that
 * recognise their object by a serial number.
 */
#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "datavenster.h"
#include "datawindow/celinvoer.h"
#include "datawindow/rasterindeling.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Lists the shown names from left to right. They are copies, so they can be compared after the
// variables themselves have been replaced.
std::vector<QString> namen(const trasterindeling& r)
{
    std::vector<QString> n;
    for (const tvariabele* v : r.toonvars) n.push_back(v->naam);
    return n;
}

// The new set is owned by the caller's pointer and the reference is only valid as long as that
// holds it. A second call with the same pointer destroys the earlier set.
tsetup& leeg(std::unique_ptr<tsetup>& s, std::initializer_list<const char*> namen)
{
    s = std::make_unique<tsetup>();
    for (const char* n : namen) test::voegvariabeletoe(*s, n, soortNumber);
    return *s;
}

// A fixed 7-pixel character, and text widths by character count.
constexpr int kTeken = 7;
// Makes the width proportional to the length, so that expected widths can be worked out by hand.
int breedte(const QString& t) { return kTeken * static_cast<int>(t.size()); }

TEST(ShowVarList, OrdersByColumnPositionWithHiddenAndTrailingVariables)
{
    struct Geval {
        std::vector<int> posities;
        std::vector<QString> verwacht;
    };
    // Position 0 everywhere gives the list order, -2 hides a variable and equal positions keep the
    // list order. A variable at -1 follows the one before it in the list: in {3, -1, 1, 3} C comes
    // first, then A with B behind it, then D. With nothing before it, as A in the fourth case, it
    // goes to the front.
    const Geval gevallen[] = {
        {{0, 0, 0, 0}, {"A", "B", "C", "D"}},
        {{4, 3, 2, 1}, {"D", "C", "B", "A"}},
        {{-2, 1, -1, 2}, {"B", "C", "D"}},
        {{-1, 2, -2, 1}, {"A", "D", "B"}},
        {{-2, -2, -2, -2}, {}},
        {{3, -1, 1, 3}, {"C", "A", "B", "D"}},
    };
    for (const Geval& g : gevallen) {
        std::unique_ptr<tsetup> s;
        tsetup& set = leeg(s, {"A", "B", "C", "D"});
        for (int i = 0; i < 4; ++i) zetkolompositie(set.variabelen()[i], static_cast<std::int16_t>(g.posities[i]));
        const trasterindeling r = MakeShowVarList(set, kTeken, false);
        EXPECT_EQ(namen(r), g.verwacht);
        // Building the list also renumbers: the shown variables get 1, 2, 3 and so on without gaps
        // or repeats.
        for (std::size_t i = 0; i < r.toonvars.size(); ++i) EXPECT_EQ(kolompositie(*r.toonvars[i]), int(i) + 1);
        // The 11 extra columns are one of 6 characters before the variables and ten empty ones of
        // 10 characters after them.
        EXPECT_EQ(r.kolommen(), int(g.verwacht.size()) + 11);
        EXPECT_EQ(r.breedtes[0], 6 * kTeken);
        EXPECT_EQ(r.breedtes.back(), 10 * kTeken);
    }
}

TEST(ShowVarList, WidthsComeFromTheVariableOrAreComputedOnceAndKept)
{
    std::unique_ptr<tsetup> s;
    tsetup& set = leeg(s, {"A", "B"});
    set.variabelen()[0].toonlabels = 0;
    // A has a stored pixel width, which is used as it is. B has only a width in characters, so 9 *
    // 7 = 63 pixels is computed and stored.
    zetpixelscodes(set.variabelen()[0], 123);
    set.variabelen()[1].toonlabels = 0;
    set.variabelen()[1].waardebreedte = 9;
    const trasterindeling r = MakeShowVarList(set, kTeken, true);
    EXPECT_EQ(r.breedtes[1], 123);
    EXPECT_EQ(r.breedtes[2], 9 * kTeken);
    EXPECT_EQ(pixelscodes(set.variabelen()[1]), 9 * kTeken) << "stored in the variable";
    // The leading column is always fixed; the first variable joins it because the last argument
    // asks for that and there are two variables.
    EXPECT_EQ(r.vastekolommen, 2);
    // A set without cases still gets 11 rows.
    EXPECT_EQ(r.rijen, 11);
}

TEST(ShowVarList, FixedColumnOnlyWithMoreThanOneVariable)
{
    std::unique_ptr<tsetup> s;
    EXPECT_EQ(MakeShowVarList(leeg(s, {"A"}), kTeken, true).vastekolommen, 1);
    EXPECT_EQ(MakeShowVarList(leeg(s, {"A", "B"}), kTeken, false).vastekolommen, 1);
}

TEST(ColumnOrder, SurvivesAVariableChangeAndASaveAndLoad)
{
    auto set = test::datavensterset();
    for (int i = 0; i < set->variabelen().Count(); ++i)
        zetkolompositie(set->variabelen()[i], static_cast<std::int16_t>(set->variabelen().Count() - i));
    zetkolompositie(set->variabelen()[2], kolompositieverborgen);
    zetpixelslabels(set->variabelen()[1], 77);
    const std::vector<QString> voor = namen(MakeShowVarList(*set, kTeken, false));
    ASSERT_EQ(voor.front(), QString("sports"));

    // A changed variable goes through createcopy and rebuilds the whole list.
    auto nieuw = tvariabele::createcopy(set->variabelen()[0]);
    nieuw->naam = "mass";
    // The old variable is named by its address and the new one is handed over. Variables are
    // fetched from the list again afterwards, since the whole list is rebuilt.
    set->wijzigvariabele(&set->variabelen()[0], std::move(nieuw), 0);
    std::vector<QString> na = namen(MakeShowVarList(*set, kTeken, false));
    std::vector<QString> verwacht = voor;
    std::replace(verwacht.begin(), verwacht.end(), QString("weight"), QString("mass"));
    EXPECT_EQ(na, verwacht);
    EXPECT_EQ(pixelslabels(set->variabelen()[1]), 77);

    QTemporaryDir map;
    const QString bestand = map.filePath("order.kws");
    set->bewaar(bestand);
    auto terug = tsetup::leesbestand(bestand);
    EXPECT_EQ(namen(MakeShowVarList(*terug, kTeken, false)), verwacht);
    EXPECT_EQ(pixelslabels(terug->variabelen()[1]), 77);
}

TEST(Autofit, LongestValueOrLabelAndTheNameWhenWider)
{
    auto set = test::datavensterset();
    set->variabelen()[3].naam = "a_rather_long_name";
    // Position 0 puts the variables back in list order, so variable i stands in column i + 1.
    for (tvariabele& v : set->variabelen()) zetkolompositie(v, 0);
    trasterindeling r = MakeShowVarList(*set, kTeken, false);
    // Labels must be switched on before the fit, because autofit measures what a column shows:
    // "Yes" for smokes, not its code.
    zetlabels(r, *set, true, kTeken);
    autofit(r, *set, kTeken, breedte);
    // Characters: the longest text + 1, or (name width + 10) div 7 + 1 when the name is wider.
    const std::vector<int> tekens = {
        8,  // weight: "70.3" gives 5, the name 52 div 7 + 1
        7,  // class, codes: "1" gives 2, the name 45 div 7 + 1
        8,  // smokes, labels: "Yes" gives 4, the name
        20, // a_rather_long_name: "Dirk" gives 5, the name 136 div 7 + 1
        12, // note: "likes maths" + 1
        8,  // sports: "A" gives 2, the name
        10, // an empty column
    };
    for (std::size_t i = 0; i < tekens.size(); ++i) EXPECT_EQ(r.breedtes[i + 1], tekens[i] * kTeken) << "column " << i + 1;
    // Stores each width twice, in characters and in pixels: 56 pixels are 8 characters of 7.
    bewaarlengte(r, kTeken);
    EXPECT_EQ(set->variabelen()[0].waardebreedte, 8);
    EXPECT_EQ(pixelscodes(set->variabelen()[0]), 56);
    EXPECT_EQ(set->variabelen()[2].labelbreedte, 8) << "a variable showing labels keeps the label pair";
    EXPECT_EQ(pixelslabels(set->variabelen()[2]), 56);
}

TEST(Zetlabels, WidensAShownLabelColumnToItsLongestLabelAndClearsOtherTypes)
{
    auto set = test::datavensterset();
    tvariabele& rookt = set->variabelen()[2];
    // This label has 21 characters, which is exactly the width expected below; unlike autofit,
    // zetlabels adds no extra character.
    rookt.indeling().labels.voegtoe(3, "Sometimes, at parties");
    for (tvariabele& v : set->variabelen()) {
        zetkolompositie(v, 0);
        // Set for variables of other types too, so that zetlabels has something to clear.
        v.toonlabels = 1;
    }
    trasterindeling r = MakeShowVarList(*set, kTeken, false);
    // The column is made too narrow on purpose, as widening shows only when the label does not
    // fit. smokes is variable 2 and so column 3.
    r.breedtes[3] = 2 * kTeken;
    zetlabels(r, *set, true, kTeken);
    EXPECT_EQ(r.breedtes[3], 21 * kTeken);
    EXPECT_EQ(rookt.toonlabels, 1);
    EXPECT_EQ(set->variabelen()[1].toonlabels, 0) << "an Integer shows codes";
    const int wijd = r.breedtes[3];
    zetlabels(r, *set, false, kTeken);
    EXPECT_EQ(rookt.toonlabels, 0);
    EXPECT_EQ(r.breedtes[3], wijd) << "never narrowed";
}

TEST(SelectVariables, NumbersTheChosenWithAndWithoutAFixedFirstColumn)
{
    std::unique_ptr<tsetup> s;
    tsetup& set = leeg(s, {"A", "B", "C", "D"});
    tvarlist& l = set.variabelen();
    // The chosen variables are numbered in the order given, D before B, and the others are hidden.
    nummergekozen(l, {&l[3], &l[1]}, nullptr);
    EXPECT_EQ(namen(MakeShowVarList(set, kTeken, false)), (std::vector<QString>{"D", "B"}));
    // The fixed variable gets position 0, which sorts before the 1 of C, so B comes first without
    // being among the chosen.
    nummergekozen(l, {&l[2]}, &l[1]);
    EXPECT_EQ(kolompositie(l[1]), 0);
    EXPECT_EQ(namen(MakeShowVarList(set, kTeken, true)), (std::vector<QString>{"B", "C"}));
    nummergekozen(l, {&l[2], &l[0], &l[3], &l[1]}, &l[2]);
    EXPECT_EQ(namen(MakeShowVarList(set, kTeken, true)), (std::vector<QString>{"C", "A", "D", "B"}))
        << "every variable chosen: just numbered in order";
}

TEST(Reference, ASerialNumberKeepsAFreedAddressFromMatching)
{
    std::unique_ptr<tsetup> s;
    tsetup& set = leeg(s, {"A", "B"});
    tverwijzing<tvariabele> ref(&set.variabelen()[1]);
    EXPECT_EQ(ref.in(set.variabelen()), &set.variabelen()[1]);
    // The variable goes and a new one comes: even where its address comes back, the serial
    // number does not.
    set.verwijdervariabele(set.variabelen()[1]);
    // The name and type are the same as before, so only the serial number can tell the two
    // variables apart.
    auto nieuw = std::make_unique<tvariabele>();
    nieuw->naam = "B";
    nieuw->soort = soortNumber;
    set.wijzigvariabele(nullptr, std::move(nieuw), -2);
    EXPECT_EQ(ref.in(set.variabelen()), nullptr);
    tverwijzing<const tsetup> sref(s.get());
    EXPECT_TRUE(sref.is(s.get()));
    const void* oud = s.get();
    // The old set is destroyed before the new one is made, which makes it possible for the new one
    // to get the same address.
    s.reset();
    auto ander = std::make_unique<tsetup>();
    (void)oud;
    EXPECT_FALSE(sref.is(ander.get()));
}

} // namespace
