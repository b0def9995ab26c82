// The two-variable chooser and the chooser of a single and several variables, driven by mouse
// and keys in the offscreen platform.
#include <QComboBox>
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
#include "stattests/gui/multivar.h"
#include "stattests/gui/tweevar.h"
#include "testsupport.h"
#include "venstervakken.h"

using namespace pm;

namespace {

// Four numeric variables with a few values, the second with a description.
std::unique_ptr<tsetup> vierset()
{
    // Each value is ten times the variable's index plus the case number, so "age" at index 2 holds
    // 20, 21 and 22. No value is missing, which makes the valid count of each variable 3.
    auto set = std::make_unique<tsetup>();
    const char* namen[] = {"height", "weight", "age", "score"};
    for (const char* n : namen) test::voegvariabeletoe(*set, QString::fromLatin1(n), soortNumber, 1);
    set->variabelen()[1].omschrijving = QStringLiteral("weight in kg");
    for (int i = 0; i < 3; ++i) {
        tpersoon& p = set->nieuwpersoon();
        for (int v = 0; v < 4; ++v) test::zetreeel(*set, set->variabelen()[v], p, 10.0L * v + i);
    }
    return set;
}

// visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to the
// list widget itself. The row must exist.
void klik(QListWidget& lijst, int rij, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    const QRect r = lijst.visualItemRect(lijst.item(rij));
    QTest::mouseClick(lijst.viewport(), Qt::LeftButton, mod, r.center());
}

// The plain click comes first, as with a real mouse, so the row is already selected when the
// double click arrives.
void dubbelklik(QListWidget& lijst, int rij)
{
    const QRect r = lijst.visualItemRect(lijst.item(rij));
    QTest::mouseClick(lijst.viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(lijst.viewport(), Qt::LeftButton, {}, r.center());
}

// A null pointer becomes a visible name, so a wrong selection shows up as a failed comparison
// instead of a crash.
std::vector<QString> namen(const std::vector<tvariabele*>& vars)
{
    std::vector<QString> n;
    for (const tvariabele* v : vars) n.push_back(v ? v->naam : QStringLiteral("<none>"));
    return n;
}

// Shares a fresh data set and a name list filled from it. The list's objects refer to variables of
// huidigesetup, so the data set must be made first and the list must not be used for lookups after
// it is reset.
class Kiezers : public ::testing::Test {
protected:
    void SetUp() override
    {
        huidigesetup = vierset();
        huidigesetup->vulvariabelen(lijst, false, numeriekesoorten, 0);
    }
    void TearDown() override { huidigesetup.reset(); }
    tnaamlijst lijst;
};

// Shows the two-variable chooser in mode 1 with the four variables listed, and counts its beeps.
class Tweevar : public Kiezers {
protected:
    void SetUp() override
    {
        Kiezers::SetUp();
        oudebeep_ = Ttweevarform::beep();
        Ttweevarform::beep() = [this] { ++beeps; };
        form = std::make_unique<Ttweevarform>();
        // Set before show(), because the form takes its captions and help number from the mode
        // when it is shown.
        form->modus = 1;
        vullijst(*form->ListBox1, lijst);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override
    {
        // The form is destroyed while the data set still exists, and the beep that captures this
        // fixture is taken out before the fixture ends.
        form.reset();
        Ttweevarform::beep() = oudebeep_;
        Kiezers::TearDown();
    }
    std::unique_ptr<Ttweevarform> form;
    int beeps = 0;

private:
    std::function<void()> oudebeep_;
};

TEST_F(Tweevar, TheModeSetsCaptionSlotTitlesAndHelpOnEveryShow)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Contingency table"));
    EXPECT_EQ(form->Label6->text(), QStringLiteral("Row variable"));
    EXPECT_EQ(form->Label7->text(), QStringLiteral("Column variable"));
    EXPECT_EQ(form->helpcontext, 930);
    // A changed mode has an effect only at the next show, so the form is hidden and shown again.
    form->hide();
    form->modus = 3;
    form->show();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Time series"));
    EXPECT_EQ(form->Label6->text(), QStringLiteral("Time-variable"));
    EXPECT_EQ(form->helpcontext, 1620);
}

TEST_F(Tweevar, DoubleClicksFillTheFirstFreeSlotAndBeepWhenBothAreFull)
{
    dubbelklik(*form->ListBox1, 1);
    // The same row again: the first slot already holds "weight", so the second slot stays empty
    // and OK stays off. This is ignored silently, while a double click with both slots full beeps.
    dubbelklik(*form->ListBox1, 1);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("weight"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("weight in kg"));
    EXPECT_EQ(form->Label3->text(), QStringLiteral("<unknown>")) << "the first slot's variable is not put twice";
    EXPECT_FALSE(form->OKBtn->isEnabled());
    EXPECT_EQ(beeps, 0);

    dubbelklik(*form->ListBox1, 3);
    EXPECT_EQ(form->Label3->text(), QStringLiteral("score"));
    EXPECT_TRUE(form->OKBtn->isEnabled());

    // With both slots taken, the double click changes neither: the slots still give "weight" and
    // "score" afterwards.
    dubbelklik(*form->ListBox1, 0);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(form->eerste()->naam, QStringLiteral("weight"));
    EXPECT_EQ(form->tweede()->naam, QStringLiteral("score"));
}

TEST_F(Tweevar, TheArrowButtonsCanPutOneVariableInBothSlotsAndOkRefreshesItsSummary)
{
    // A single click only selects. Each arrow button then puts the selected variable in its own
    // slot, without the check for duplicates that the double click makes.
    klik(*form->ListBox1, 2);
    EXPECT_EQ(form->Label8->text(), QString());
    QTest::mouseClick(form->IncludeBtn, Qt::LeftButton);
    QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
    ASSERT_TRUE(form->OKBtn->isEnabled());
    tvariabele& age = huidigesetup->variabelen()[2];
    // Marked out of date on purpose, so that a valid summary after the OK click proves that OK
    // computed it again. The count of 3 is the number of cases in the set.
    age.samenvattinggeldig = 0;
    QTest::mouseClick(form->OKBtn, Qt::LeftButton);
    EXPECT_EQ(form->result(), mrOk);
    EXPECT_EQ(form->eerste(), &age);
    EXPECT_EQ(form->tweede(), &age);
    EXPECT_TRUE(age.samenvattinggeldig);
    EXPECT_EQ(age.aantalgeldig, 3);
}

TEST_F(Tweevar, AVariableOfAnEarlierDataSetShowsUnknownEvenAtTheSameAddress)
{
    dubbelklik(*form->ListBox1, 0);
    dubbelklik(*form->ListBox1, 1);
    ASSERT_TRUE(form->OKBtn->isEnabled());
    form->hide();

    // A new variable where the chosen one stood: the same address, another object.
    tvariabele& plek = huidigesetup->variabelen()[0];
    // Ends the old object and builds a new one in the same storage. Address, name and kind are
    // then the same as before, so the slot can only notice the change if it tracks the object's
    // identity.
    std::destroy_at(&plek);
    std::construct_at(&plek);
    plek.naam = QStringLiteral("height");
    plek.soort = soortNumber;
    // And the second one's data set replaced altogether.
    form->show();
    // Showing the form runs prepareform, which drops only the stale slot: "weight" was not touched
    // and stays in the second.
    EXPECT_EQ(form->Label1->text(), QStringLiteral("<unknown>"));
    EXPECT_TRUE(form->Label2->text().isEmpty()) << "no description of an unknown variable";
    EXPECT_EQ(form->Label3->text(), QStringLiteral("weight"));
    EXPECT_FALSE(form->OKBtn->isEnabled());
    EXPECT_TRUE(form->eerstevariabele.leeg()) << "prepareform empties a stale slot";

    form->hide();
    // Now the whole data set is replaced, so the second slot's variable no longer exists either,
    // although the new set has one of the same name.
    huidigesetup = vierset();
    form->show();
    EXPECT_EQ(form->Label3->text(), QStringLiteral("<unknown>"));
    EXPECT_EQ(form->tweede(), nullptr);
}

TEST_F(Tweevar, ForgettingEmptiesBothSlots)
{
    dubbelklik(*form->ListBox1, 0);
    dubbelklik(*form->ListBox1, 1);
    form->vergeet();
    // The form is still visible, so the labels are refreshed by a direct call instead of by a new
    // show.
    form->prepareform();
    EXPECT_EQ(form->Label1->text(), QStringLiteral("<unknown>"));
    EXPECT_EQ(form->Label3->text(), QStringLiteral("<unknown>"));
}

// Fills the source list and the combo but leaves showing to toon(), so that a test can set its
// flags on the form first.
class Multivar : public Kiezers {
protected:
    void SetUp() override
    {
        Kiezers::SetUp();
        form = std::make_unique<TmultivarForm>();
        vullijst(*form->SrcList, lijst);
        vulcombo(*form->ComboBox1, lijst);
    }
    void toon()
    {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    std::unique_ptr<TmultivarForm> form;
};

TEST_F(Multivar, WithoutTheOptionalFlagOkWaitsForTheComboWhateverTheListHolds)
{
    form->zondervariabele = 0;
    toon();
    EXPECT_EQ(form->ComboBox1->currentIndex(), -1) << "a filled combo chooses nothing yet";
    // All four variables move over and still OK stays off: without the optional flag the single
    // variable from the combo is required, however full the list is.
    QTest::mouseClick(form->IncAllBtn, Qt::LeftButton);
    EXPECT_EQ(form->dstList->count(), 4);
    EXPECT_FALSE(form->OKBtn->isEnabled());
    EXPECT_FALSE(form->SpeedButton1->isEnabled()) << "the source list is empty";
    EXPECT_FALSE(form->IncAllBtn->isEnabled());

    form->ComboBox1->setFocus();
    // The choice is made with a key, so the change passes through the combo's own handling as it
    // does for a user.
    QTest::keyClick(form->ComboBox1, Qt::Key_Down);
    ASSERT_NE(form->gekozen(), nullptr);
    EXPECT_TRUE(form->OKBtn->isEnabled());
    EXPECT_EQ(form->Label3->text(), form->gekozen()->geefomschrijving());
}

TEST_F(Multivar, TheLeastCountHoldsOkBackAndMovesKeepTheirOrderRules)
{
    form->zondervariabele = 1;
    // With the flag at 1 the combo may stay empty, and OK depends on the list alone: it needs two
    // variables or more.
    form->minimumaantal = 2;
    toon();
    klik(*form->SrcList, 1);
    // Control adds row 3 to the selection; a plain click would have replaced row 1.
    klik(*form->SrcList, 3, Qt::ControlModifier);
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(namen(form->selectie()), (std::vector<QString>{"score", "weight"})) << "moved from the last to the first";
    EXPECT_TRUE(form->OKBtn->isEnabled());
    // "height" and "age" are left in the source, so row 1, where "weight" stood, is now "age".
    EXPECT_EQ(form->SrcList->currentRow(), 1) << "the item now where the first moved one stood";

    klik(*form->dstList, 0);
    // Row 0 of the target is "score". It goes to the end of the source list, not back to its old
    // position, and the one variable left is below the least count of 2.
    QTest::mouseClick(form->ExcludeBtn, Qt::LeftButton);
    EXPECT_EQ(form->dstList->count(), 1);
    EXPECT_FALSE(form->OKBtn->isEnabled());
    EXPECT_EQ(form->SrcList->item(form->SrcList->count() - 1)->text(), QStringLiteral("score"));
}

TEST_F(Multivar, AComboItemWithoutAVariableLeavesTheSingleSlotEmpty)
{
    tnaamlijst combo;
    // The extra first item shifts the variables by one place: index 1 is "height" and index 2 is
    // "weight".
    combo.AddObject(QStringLiteral("Record number"), nullptr);
    for (int i = 0; i < lijst.Count(); ++i) combo.AddObject(lijst.namen[i], lijst.objecten[static_cast<std::size_t>(i)]);
    vulcombo(*form->ComboBox1, combo);
    form->ComboBox1->setCurrentIndex(2);
    EXPECT_EQ(form->gekozen()->naam, QStringLiteral("weight"));
    // Going back from a real variable shows that the earlier choice does not linger: the result is
    // null, not "weight".
    form->ComboBox1->setCurrentIndex(0);
    EXPECT_EQ(form->gekozen(), nullptr);
}

// The second slot's block stands where it stood before the first was chosen, so that a click
// aimed at it lands on it.
TEST_F(Tweevar, ChoosingTheFirstVariableLeavesTheSecondSlotInPlace)
{
    QApplication::processEvents();
    // Pending layout work is done before the positions are read, and again after the double click;
    // otherwise the comparison could run before a shift had taken place.
    const int titel = form->Label7->y(), knop = form->SpeedButton2->y(), vak = form->Label3->y();
    // Row 1 is used because "weight" is the variable with a description: the text that appears in
    // Label2 is what could push the second slot down.
    dubbelklik(*form->ListBox1, 1);
    QApplication::processEvents();
    ASSERT_EQ(form->Label2->text(), QStringLiteral("weight in kg"));
    EXPECT_EQ(form->Label7->y(), titel);
    EXPECT_EQ(form->SpeedButton2->y(), knop);
    EXPECT_EQ(form->Label3->y(), vak);
    EXPECT_TRUE(test::vensterteksten(*form));
    form->grab().save(test::renderFolder("stattests") + QStringLiteral("/tweevarform-rij-gekozen.png"));
}

// Runs without the fixture, so it makes and resets huidigesetup itself. Each form lives in its own
// block and is gone before the data set is reset.
TEST(KiezerRenders, TheTwoVariableAndMultivariableChoosers)
{
    huidigesetup = vierset();
    tnaamlijst lijst;
    huidigesetup->vulvariabelen(lijst, false, numeriekesoorten, 0);
    const QString map = test::renderFolder("stattests");
    {
        Ttweevarform t;
        t.modus = 2;
        vullijst(*t.ListBox1, lijst);
        // Fills the slot directly, without a click, before show() so that the picture has the
        // first variable chosen and the second still open.
        t.eerstevariabele = &huidigesetup->variabelen()[1];
        t.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
        EXPECT_TRUE(t.grab().save(map + QStringLiteral("/tweevarform.png")));
    }
    {
        TmultivarForm m;
        m.setWindowTitle(QStringLiteral("Multiple regression"));
        m.Label6->setText(QStringLiteral("Dependent variable"));
        m.Label7->setText(QStringLiteral("Independent variables"));
        vullijst(*m.SrcList, lijst);
        vulcombo(*m.ComboBox1, lijst);
        m.ComboBox1->setCurrentIndex(1);
        m.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
        // Selects "height" and calls the button's handler directly, so the picture has a variable
        // in both lists while the combo stands on "weight".
        m.SrcList->item(0)->setSelected(true);
        m.SpeedButton1Click();
        EXPECT_TRUE(m.grab().save(map + QStringLiteral("/multivarform.png")));
    }
    huidigesetup.reset();
}

} // namespace
