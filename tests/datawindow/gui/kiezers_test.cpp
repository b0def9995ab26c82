// The one- and several-variable choosers, driven by mouse and keys in the offscreen platform.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include "core/datasetfixture.h"
#include "core/gui/naamlijstitems.h"
#include "core/setup.h"
#include "core/vars.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Four variables whose names are not in alphabetical order.
std::unique_ptr<tsetup> vierset()
{
    auto set = std::make_unique<tsetup>();
    for (const char* n : {"weight", "Age", "score", "height"})
        test::voegvariabeletoe(*set, QString::fromLatin1(n), soortNumber, 1);
    // Weight alone gets a description, so the tests can tell a filled Label1 from an empty one.
    set->variabelen()[0].omschrijving = QStringLiteral("weight in kg");
    for (int i = 0; i < 3; ++i) {
        tpersoon& p = set->nieuwpersoon();
        // Variable v of record i holds 10 * v + i, so score (v = 2) of the second record (i = 1)
        // is 21. No value is missing and no two are equal.
        for (int v = 0; v < 4; ++v) test::zetreeel(*set, set->variabelen()[v], p, 10.0L * v + i);
    }
    return set;
}

// The click goes to the viewport, because visualItemRect gives viewport coordinates and the view
// takes its mouse events there. The row must exist. Qt::ControlModifier adds the row to the
// selection that an earlier click made.
void klik(QListWidget& lijst, int rij, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QTest::mouseClick(lijst.viewport(), Qt::LeftButton, mod, lijst.visualItemRect(lijst.item(rij)).center());
}

// Reads the rows from top to bottom, so one comparison checks both the contents and the order of a
// list.
QStringList teksten(const QListWidget& lijst)
{
    QStringList t;
    for (int i = 0; i < lijst.count(); ++i) t << lijst.item(i)->text();
    return t;
}

QStringList namen(const std::vector<tvariabele*>& vars)
{
    QStringList n;
    for (const tvariabele* v : vars) n << v->naam;
    return n;
}

// Installs a new four-variable set in the global huidigesetup for each test and fills lijst from
// it, so lijst belongs to that set and not to one a test installs later.
class Kiezer : public ::testing::Test {
protected:
    void SetUp() override
    {
        huidigesetup = vierset();
        huidigesetup->vulvariabelen(lijst, false, numeriekesoorten, 0);
    }
    void TearDown() override { huidigesetup.reset(); }
    tnaamlijst lijst;
};

// Goes from no highlight, through a click and an arrow key, to a double-click, and checks at each
// stage what the labels and the OK button make of it.
TEST_F(Kiezer, ADoubleClickClosesTheOneVariableChooserWithOkAndThatVariable)
{
    Teenvarform form;
    vullijst(*form.ListBox1, lijst);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.Label2->text(), QStringLiteral("Choose a variable"));
    EXPECT_FALSE(form.OKBtn->isEnabled()) << "nothing highlighted";

    klik(*form.ListBox1, 0);
    EXPECT_TRUE(form.OKBtn->isEnabled());
    EXPECT_EQ(form.Label1->text(), QStringLiteral("weight in kg"));
    QTest::keyClick(form.ListBox1, Qt::Key_Down);
    EXPECT_EQ(form.Label1->text(), QString()) << "Age has no description";

    tvariabele& score = huidigesetup->variabelen()[2];
    // Cleared first, so that the last check can pass only if choosing the variable sets it again.
    score.samenvattinggeldig = 0;
    const QPoint p = form.ListBox1->visualItemRect(form.ListBox1->item(2)).center();
    // The single click highlights score before the double-click lands on it, as happens with a
    // real mouse. The row does not move in between, so one point serves both.
    QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(form.ListBox1->viewport(), Qt::LeftButton, {}, p);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), mrOk);
    EXPECT_EQ(form.keuze(), &score);
    EXPECT_TRUE(score.samenvattinggeldig) << "the chosen variable's summary is refreshed";
}

// Height is handed in as the earlier choice, then Age is highlighted. After Cancel the highlight
// must count for nothing.
TEST_F(Kiezer, CancelKeepsTheEarlierChoice)
{
    Teenvarform form;
    form.neem(&huidigesetup->variabelen()[3]);
    vullijst(*form.ListBox1, lijst);
    form.show();
    klik(*form.ListBox1, 1);
    QTest::mouseClick(form.CancelBtn, Qt::LeftButton);
    EXPECT_EQ(form.result(), mrCancel);
    EXPECT_EQ(form.keuze()->naam, QStringLiteral("height"));
    // The new set also has a variable called height. A null result therefore shows that the choice
    // is tied to the variable itself and not looked up again by name.
    huidigesetup = vierset();
    EXPECT_EQ(form.keuze(), nullptr) << "a variable of an earlier data set is no choice";
}

// Adds an open chooser on top of the data set. It is built after the set and, in TearDown,
// destroyed before it, so the form does not outlive the variables it lists.
class Veelvar : public Kiezer {
protected:
    void SetUp() override
    {
        Kiezer::SetUp();
        form = std::make_unique<Tveelvarform>();
        form->leegselectie();
        form->vulbron(lijst);
        // One chosen variable is enough for OK, unless a test raises the number.
        form->minimumaantal = 1;
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override
    {
        form.reset();
        Kiezer::TearDown();
    }
    std::unique_ptr<Tveelvarform> form;
};

// Rows 1 and 3 are Age and height. Moved together they arrive as height, Age, while weight and
// score stay behind.
TEST_F(Veelvar, SeveralItemsMovedAtOnceArriveInReverseOrderWhileAllMoveInTheirOrder)
{
    klik(*form->SrcList, 1);
    klik(*form->SrcList, 3, Qt::ControlModifier);
    QTest::mouseClick(form->IncludeBtn, Qt::LeftButton);
    EXPECT_EQ(namen(form->selectie()), (QStringList{"height", "Age"}));
    EXPECT_EQ(teksten(*form->SrcList), (QStringList{"weight", "score"}));
    EXPECT_EQ(form->SrcList->currentRow(), 1) << "the item that now stands where Age stood";
    EXPECT_TRUE(form->SrcList->item(1)->isSelected());

    QTest::mouseClick(form->ExAllBtn, Qt::LeftButton);
    ASSERT_EQ(form->DstList->count(), 0);
    // The source now reads weight, score, height, Age, since the returned items were appended. The
    // same order on the other side shows that moving all does not reverse.
    QTest::mouseClick(form->IncAllBtn, Qt::LeftButton);
    EXPECT_EQ(teksten(*form->DstList), (QStringList{"weight", "score", "height", "Age"}));
    EXPECT_EQ(form->SrcList->count(), 0);
    EXPECT_FALSE(form->IncludeBtn->isEnabled());
    EXPECT_FALSE(form->IncAllBtn->isEnabled());
    EXPECT_TRUE(form->ExcludeBtn->isEnabled());
}

// Height leaves row 3, which no longer exists afterwards, so the highlight has to drop to row 2
// instead of keeping its number.
TEST_F(Veelvar, MovingTheLastItemHighlightsTheNewLastOne)
{
    klik(*form->SrcList, 3);
    QTest::mouseClick(form->IncludeBtn, Qt::LeftButton);
    EXPECT_EQ(form->SrcList->currentRow(), 2);
    EXPECT_TRUE(form->SrcList->item(2)->isSelected());
}

TEST_F(Veelvar, OkNeedsTheLeastNumberOfChosenVariables)
{
    form->minimumaantal = 2;
    // The buttons were last set for a minimum of one. This call makes OK follow the new number
    // before anything is moved.
    form->SetButtons();
    EXPECT_FALSE(form->OKBtn->isEnabled());
    klik(*form->SrcList, 0);
    QTest::mouseClick(form->IncludeBtn, Qt::LeftButton);
    EXPECT_FALSE(form->OKBtn->isEnabled()) << "one chosen";
    // Weight has gone, so row 0 is now Age and its position is asked for again.
    const QPoint p = form->SrcList->visualItemRect(form->SrcList->item(0)).center();
    QTest::mouseClick(form->SrcList->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(form->SrcList->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(form->DstList->count(), 2) << "a double-click moves too";
    EXPECT_TRUE(form->OKBtn->isEnabled());
    // Taking one of the two back leaves one, below the minimum of two, so OK must go off again.
    klik(*form->DstList, 1);
    QTest::mouseClick(form->ExcludeBtn, Qt::LeftButton);
    EXPECT_FALSE(form->OKBtn->isEnabled());
}

TEST_F(Veelvar, AlphabeticTogglesBothListsAndOriginalOrderRestoresTheDataSetsOrder)
{
    klik(*form->SrcList, 2);
    klik(*form->SrcList, 0, Qt::ControlModifier);
    QTest::mouseClick(form->IncludeBtn, Qt::LeftButton); // selection: score, weight
    QTest::mouseClick(form->Button4, Qt::LeftButton);
    EXPECT_EQ(teksten(*form->SrcList), (QStringList{"Age", "height"})) << "case is ignored";
    EXPECT_EQ(teksten(*form->DstList), (QStringList{"score", "weight"}));
    // The sorted source is Age, height, so row 1 is height. It has to land before score, where an
    // append would put it last.
    klik(*form->SrcList, 1);
    QTest::mouseClick(form->IncludeBtn, Qt::LeftButton);
    EXPECT_EQ(teksten(*form->DstList), (QStringList{"height", "score", "weight"})) << "a sorted list takes a moved item at its place";

    // The second press ends the sorting but leaves the rows as they stand; only the next move
    // shows the difference.
    QTest::mouseClick(form->Button4, Qt::LeftButton);
    klik(*form->SrcList, 0);
    QTest::mouseClick(form->IncludeBtn, Qt::LeftButton);
    EXPECT_EQ(teksten(*form->DstList), (QStringList{"height", "score", "weight", "Age"})) << "unsorted: appended";

    QTest::mouseClick(form->button3, Qt::LeftButton);
    EXPECT_EQ(teksten(*form->DstList), (QStringList{"weight", "Age", "score", "height"}));
    // Had the source still been sorted, the returned items would read Age, height, score, weight.
    QTest::mouseClick(form->ExAllBtn, Qt::LeftButton);
    EXPECT_EQ(teksten(*form->SrcList), (QStringList{"weight", "Age", "score", "height"}))
        << "after Original order neither list is sorted";
}

TEST_F(Veelvar, TheSortedStateOutlivesOneUse)
{
    QTest::mouseClick(form->Button4, Qt::LeftButton);
    form->hide();
    // The names come in as weight, Age, score, height. They show up alphabetically because the
    // form was only hidden and keeps its sorted state through a refill.
    form->vulbron(lijst);
    EXPECT_EQ(teksten(*form->SrcList), (QStringList{"Age", "height", "score", "weight"}));
}

// Saves a picture of both choosers for viewing; the only checks are that the windows show and the
// files are written. It uses no fixture, so it installs and clears the global data set itself.
TEST(KiezerRenders, TheOneAndSeveralVariableChoosers)
{
    huidigesetup = vierset();
    tnaamlijst lijst;
    huidigesetup->vulvariabelen(lijst, false, numeriekesoorten, 0);
    const QString map = test::renderFolder("datawindow");
    {
        Teenvarform e;
        e.setWindowTitle(QStringLiteral("Bar chart"));
        vullijst(*e.ListBox1, lijst);
        e.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
        e.ListBox1->item(0)->setSelected(true);
        EXPECT_TRUE(e.grab().save(map + QStringLiteral("/eenvarform.png")));
    }
    {
        Tveelvarform v;
        v.setWindowTitle(QStringLiteral("Correlation matrix"));
        v.vulbron(lijst);
        v.minimumaantal = 2;
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        v.SrcList->item(0)->setSelected(true);
        // Moves weight, so that the picture has items in both lists: three left in the source, one
        // chosen.
        v.IncludeBtnClick();
        EXPECT_TRUE(v.grab().save(map + QStringLiteral("/veelvarform.png")));
    }
    // Both forms have left their blocks by now, so none is alive when the set goes.
    huidigesetup.reset();
}

} // namespace
