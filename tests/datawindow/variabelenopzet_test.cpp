// The file set-up's rules without its window: the checks of its OK, and how the edited list
// becomes the data set's list, with or without rebuilding the cases.
#include <QBuffer>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/datavenster.h"
#include "datawindow/variabelenopzet.h"
#include "platform/binstream.h"
#include "testsupport.h"

using namespace pm;

namespace {

// One variable list and what the OK check must say about it: maak fills an empty list, melding is
// the complete expected message, and an empty melding means that the list passes.
struct Lijstgeval {
    const char* naam;
    std::function<void(tvarlist&)> maak;
    const char* melding;
};

// The list owns the new variable; the returned reference lets a case go on to change its classes.
// The type is not checked here, so a test can pass 0.
tvariabele& voeg(tvarlist& l, const char* naam, std::int16_t soort)
{
    tvariabele& v = l.Add(std::make_unique<tvariabele>());
    v.naam = QString::fromUtf8(naam);
    v.soort = soort;
    return v;
}

TEST(SetupChecks, TheFirstFailingCheckIsReported)
{
    // Names and types are checked together, variable by variable: with x of type 0 before a
    // nameless one, the type of x is reported. For Age and age the message uses the later
    // spelling.
    const Lijstgeval gevallen[] = {
        {"all well", [](tvarlist& l) { voeg(l, "age", soortInteger); voeg(l, "name", soortText); }, ""},
        {"second without a name", [](tvarlist& l) { voeg(l, "age", soortInteger); voeg(l, "", soortText); },
         "Variable number 2 has no name."},
        {"names equal but for case", [](tvarlist& l) { voeg(l, "Age", soortInteger); voeg(l, "age", soortNumber); },
         "Nameage occurs more than once. Choose another name"},
        {"type word 0", [](tvarlist& l) { voeg(l, "age", soortInteger); voeg(l, "x", 0); },
         "Type of variable  x is unknown. "},
        {"a name before a type: in list order", [](tvarlist& l) { voeg(l, "x", 0); voeg(l, "", soortText); },
         "Type of variable  x is unknown. "},
        {"then the variable check: too few unequal classes",
         [](tvarlist& l) {
             tvariabele& v = voeg(l, "age", soortInteger);
             v.indeling().soort = 1;
             v.indeling().vrij.Add("1");
             v.indeling().vrij.Add("5");
         },
         "At least two classes needed for unequal classes age"},
        {"the variable check comes after every name check",
         [](tvarlist& l) {
             tvariabele& v = voeg(l, "age", soortInteger);
             // The unequal classes come first in the list, yet the missing name of variable 2 is
             // reported: the class check waits until the whole list has passed the name checks.
             v.indeling().soort = 1;
             voeg(l, "", soortText);
         },
         "Variable number 2 has no name."},
    };
    for (const Lijstgeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tvarlist l;
        g.maak(l);
        EXPECT_EQ(controleeropzet(l), QString::fromUtf8(g.melding));
    }
}

// Everything a case holds, texts included, in a form that compares.
std::vector<std::vector<std::uint8_t>> records(const tsetup& set)
{
    std::vector<std::vector<std::uint8_t>> r;
    for (const tpersoon& p : set.personen()) r.push_back(p.record());
    return r;
}
// Gives one name=value string per variable, case by case in list order. With the names included, a
// comparison also notices a renamed or moved variable.
std::vector<QString> waarden(const tsetup& set)
{
    std::vector<QString> w;
    for (const tpersoon& p : set.personen())
        for (const tvariabele& v : set.variabelen()) w.push_back(v.naam + '=' + test::toon(set, v, p));
    return w;
}

QByteArray bewaard(tsetup& set)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    BinaryStream s(buf);
    set.store(s);
    return bytes;
}

// bytes comes by value because QBuffer needs an array it may modify. gelukt starts as false, so a
// load that never reports success fails the calling test.
std::unique_ptr<tsetup> geladen(QByteArray bytes)
{
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    BinaryStream s(buf);
    bool gelukt = false;
    auto set = tsetup::load(s, &gelukt);
    EXPECT_TRUE(gelukt);
    return set;
}

TEST(TakingTheSetup, ARenameKeepsEveryRecordByteForByte)
{
    test::ScriptedDialogs stil;
    auto set = test::datavensterset();
    const auto voor = records(*set);
    // Kept only to compare addresses: after the takeover this list must not be read through oud.
    const tvarlist* oud = &set->variabelen();
    auto lijst = tvarlist::createcopy(set->variabelen());
    (*lijst)[3].naam = QStringLiteral("pupil");
    (*lijst)[0].omschrijving = QStringLiteral("in kg");
    (*lijst)[0].ndecimalen = 3;
    (*lijst)[1].indeling().labels.voegtoe(4, "4D");
    // A new name, description, number of decimals or label leaves the record layout alone, so the
    // cases keep their bytes and only have to refer to the new list.
    neemopzetover(*set, std::move(lijst), false);

    EXPECT_NE(&set->variabelen(), oud);
    EXPECT_EQ(records(*set), voor);
    for (const tpersoon& p : set->personen()) EXPECT_EQ(&p.lijst(), &set->variabelen()) << "no case on the freed list";
    // The empty case refers to a list as well and must move along with the others.
    EXPECT_EQ(&set->personen().leegpersoon->lijst(), &set->variabelen());
    EXPECT_EQ(set->variabelen()[3].naam, QStringLiteral("pupil"));
    EXPECT_EQ(set->gewijzigd, 1);
    EXPECT_EQ(test::toon(*set, set->variabelen()[3], set->personen()[0]), QStringLiteral("Ann"));

    // Saving reads every case through its list: it must be the live one.
    const auto terug = geladen(bewaard(*set));
    EXPECT_EQ(waarden(*terug), waarden(*set));
    EXPECT_EQ(terug->variabelen()[0].omschrijving, QStringLiteral("in kg"));
}

TEST(TakingTheSetup, AChangedLayoutRebuildsTheCasesWithTheirValues)
{
    struct Geval {
        const char* naam;
        std::function<void(tvarlist&)> wijzig;
        // The shown values of case 1 after the change, per variable.
        std::vector<QString> verwacht;
    };
    // Case 1 starts as 61.5, 1, 1, Ann, likes maths, 0. Values follow their variable to its new
    // place, an inserted Number shows ** for missing, and a change of type converts: 61.5 becomes
    // the text 61.5 or the integer 62.
    const Geval gevallen[] = {
        {"a variable inserted first",
         [](tvarlist& l) { l.Insert(0, std::make_unique<tvariabele>()).soort = soortNumber; },
         {"**", "61.5", "1", "1", "Ann", "likes maths", "0"}},
        {"a variable deleted", [](tvarlist& l) { l.Delete(0); }, {"1", "1", "Ann", "likes maths", "0"}},
        {"two exchanged", [](tvarlist& l) { l.Exchange(0, 3); }, {"Ann", "1", "1", "61.5", "likes maths", "0"}},
        {"Number to Text through its text", [](tvarlist& l) { l[0].soort = soortText; },
         {"61.5", "1", "1", "Ann", "likes maths", "0"}},
        {"Number to Integer, halves to even", [](tvarlist& l) { l[0].soort = soortInteger; },
         {"62", "1", "1", "Ann", "likes maths", "0"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto set = test::datavensterset();
        auto lijst = tvarlist::createcopy(set->variabelen());
        // With labels off, a Label variable shows its code, so the expected rows can hold 1
        // instead of a label text.
        for (tvariabele& v : *lijst) v.toonlabels = 0;
        g.wijzig(*lijst);
        neemopzetover(*set, std::move(lijst), true);
        std::vector<QString> kreeg;
        for (const tvariabele& v : set->variabelen()) kreeg.push_back(test::toon(*set, v, set->personen()[0]));
        EXPECT_EQ(kreeg, g.verwacht);
        EXPECT_EQ(set->personen().Count(), 4);
        EXPECT_EQ(set->personen()[1].geselecteerd, 0) << "the selection survives the rebuild";
    }
}

TEST(TakingTheSetup, ALayoutChangeWithoutTheRebuildFlagIsRebuiltAnyway)
{
    // Should a caller miss a change of layout, the cases are rebuilt instead of read wrongly.
    auto set = test::datavensterset();
    auto lijst = tvarlist::createcopy(set->variabelen());
    lijst->Exchange(0, 3);
    // false says that no rebuild is needed, though a Number and a Text have swapped places. Ann at
    // 0 and 61.5 at 3 show that the values moved too.
    neemopzetover(*set, std::move(lijst), false);
    EXPECT_EQ(test::toon(*set, set->variabelen()[0], set->personen()[0]), QStringLiteral("Ann"));
    EXPECT_EQ(test::toon(*set, set->variabelen()[3], set->personen()[0]), QStringLiteral("61.5"));
}

TEST(TakingTheSetup, AnEmptyDataSetGetsItsFirstVariable)
{
    tsetup set;
    // This case is made while the list is still empty, so it has no value for x until the takeover
    // rebuilds it.
    set.nieuwpersoon();
    auto lijst = std::make_unique<tvarlist>();
    tvariabele& v = voeg(*lijst, "x", soortNumber);
    v.ndecimalen = 1;
    neemopzetover(set, std::move(lijst), true);
    ASSERT_EQ(set.variabelen().Count(), 1);
    EXPECT_EQ(test::toon(set, set.variabelen()[0], set.personen()[0]), QStringLiteral("**"));
    // A case made afterwards must get the new record length too, not that of the empty list.
    EXPECT_EQ(set.nieuwpersoon().recordlengte(), set.variabelen().recordlengte);
}

} // namespace
