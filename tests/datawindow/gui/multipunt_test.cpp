// The Multiple-response conversions through their windows, and the dual-list chooser.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

#include "core/setup.h"
#include "core/streamfields.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/datavenster.h"
#include "datawindow/gui/omzetmultiform.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/selmultisform.h"
#include "datawindow/kiezers/gui/selmultiform.h"
#include "shell/startglobals.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Opens windows over the sample data set, clicks their widgets, and then reads huidigesetup to see
// what was stored. SetUp puts a fresh data set in that shared global and makes the chooser
// selmultiform only when none exists yet, so later tests reuse it. A modal window blocks the call
// that opens it, so a test first hands its clicks to opmodaal and opens the window after that.
class MultiWindows : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        huidigesetup = test::datavensterset();
        if (!selmultiform) maakselmultiform(nullptr);
    }
    void TearDown() override
    {
        // The window goes first, so the base teardown runs with no window left on the data set.
        venster.reset();
        test::StartTest::TearDown();
    }
    template <class W> static void opmodaal(std::function<void(W&)> f)
    {
        // The zero timer waits for an event loop, which is the modal window's own once the next
        // call has opened it. Queue f before that call. The ASSERT leaves only this lambda, so the
        // test itself runs on after a failure here.
        QTimer::singleShot(0, [f] {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            f(*w);
        });
    }
    std::unique_ptr<Tppnform> venster;
};

QStringList items(const QListWidget& l)
{
    QStringList t;
    for (int i = 0; i < l.count(); ++i) t << l.item(i)->text();
    return t;
}

} // namespace

TEST_F(MultiWindows, ChooserMovesSeveralHighlightedItemsInReverseOrderUnlessLocked)
{
    Tselmultiform k;
    k.SrcList->addItems({"w", "x", "y", "z"});
    k.SrcList->item(1)->setSelected(true);
    k.SrcList->item(2)->setSelected(true);
    k.vergrendeld = 1;
    k.IncludeBtn->click();
    EXPECT_EQ(k.DstList->count(), 0) << "locked: nothing moves";
    k.vergrendeld = 0;
    // The refused click left x and y highlighted, so this one moves the same two without a new
    // selection.
    k.IncludeBtn->click();
    EXPECT_EQ(items(*k.DstList), QStringList({"y", "x"}));
    EXPECT_EQ(items(*k.SrcList), QStringList({"w", "z"}));
    // x stood in row 1; with x and y gone, z has that row.
    EXPECT_EQ(k.SrcList->currentRow(), 1) << "the item at the first moved one's place is highlighted";
    k.ExAllBtn->click();
    // The returning items go to the end in the order they had in the destination, so the source
    // keeps y before x.
    EXPECT_EQ(items(*k.SrcList), QStringList({"w", "z", "y", "x"}));
    EXPECT_FALSE(k.ExcludeBtn->isEnabled());
    EXPECT_TRUE(k.IncAllBtn->isEnabled());
}

TEST_F(MultiWindows, MenuRecodesTheMultipleResponseVariableToYesNoVariables)
{
    venster = std::make_unique<Tppnform>();
    venster->prepareform();
    venster->show();
    test::ScriptedDialogs antwoorden;
    antwoorden.answer(mrYes);
    bool gezien = false;
    opmodaal<Tselmultisform>([&gezien](Tselmultisform& f) {
        gezien = true;
        EXPECT_TRUE(f.BitBtn1->isEnabled());
        f.BitBtn1->click();
    });
    venster->actie("Multipunt1")->trigger();
    // Tells whether the lambda really ran, since a failure inside it cannot stop the test.
    ASSERT_TRUE(gezien);
    // The fixture's cases use member 0 only, which has no answer option: its code names it.
    EXPECT_EQ(antwoorden.lastText(), "Variable sports change to 1  Yes-No variables\rAgree?");
    const tvarlist& l = huidigesetup->variabelen();
    // The sample set has six variables, so the new one lands at index 6.
    ASSERT_EQ(l.Count(), 7);
    EXPECT_EQ(l[6].naam, "0");
    EXPECT_EQ(huidigesetup->personen()[0].geheel(l[6]), 1);
    EXPECT_EQ(huidigesetup->personen()[1].geheel(l[6]), 0);
    const auto& t = venster->toonvars();
    // toonvars holds pointers into the list, so the search compares addresses and not names.
    EXPECT_NE(std::find(t.begin(), t.end(), &l[6]), t.end()) << "the new column is shown";
}

TEST_F(MultiWindows, RecodeRulesChosenAndExecutedIntoTheTarget)
{
    TomzetmuliForm f;
    f.startmulti();
    EXPECT_EQ(f.ComboBox2->currentText(), "sports");
    EXPECT_TRUE(f.Memo1->toPlainText().startsWith("A football"));
    EXPECT_FALSE(f.okbtn->isEnabled());
    opmodaal<Tselmultiform>([](Tselmultiform& k) {
        EXPECT_EQ(items(*k.SrcList), QStringList({"smokes"}));
        EXPECT_TRUE(k.windowTitle().endsWith("multiple-response variable sports"));
        k.IncAllBtn->click();
        k.BitBtn1->click();
    });
    f.Button1->click();
    ASSERT_EQ(f.DrawGrid1->rowCount(), 1);
    EXPECT_EQ(f.DrawGrid1->item(0, 1)->text(), "smokes");
    EXPECT_EQ(f.DrawGrid1->item(0, 3)->text(), "S");
    // Column 4 is the text for the member; after OK it becomes the label of the target's answer
    // option.
    f.DrawGrid1->item(0, 4)->setText("smoker");
    f.resize(760, 420);
    f.grab().save(test::renderFolder("datawindow") + "/omzetmultiform.png");
    f.okbtn->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.gewijzigd, 1);
    const tvariabele& doel = huidigesetup->variabelen()[5];
    ASSERT_EQ(doel.indeling().opties.Count(), 1);
    EXPECT_EQ(doel.indeling().opties[0].tekst, "smoker");
    tset s;
    ASSERT_TRUE(tekstnaarset("S", s));
    // smokes: Ann 1, Bob missing, the third 2, Dirk 1.
    EXPECT_EQ(huidigesetup->personen()[0].set(doel), s);
    // Value 2 of smokes gives no member: the set is stored empty.
    EXPECT_TRUE(huidigesetup->personen()[2].set(doel).leeg());
    EXPECT_EQ(huidigesetup->personen()[3].set(doel), s);
}

TEST_F(MultiWindows, DoubleClickedCellEditsItsMembersAndSurveyDataOnlyShowThem)
{
    venster = std::make_unique<Tppnform>();
    venster->resize(900, 420);
    venster->prepareform();
    venster->show();
    tvariabele& sport = huidigesetup->variabelen()[5];
    tset a;
    ASSERT_TRUE(tekstnaarset("A", a));
    // Starting with A only puts football on the chosen side and leaves tennis to be added.
    test::zetset(*huidigesetup, sport, huidigesetup->personen()[0], a);
    int kolom = -1;
    // Finds the column by the variable's address; kolom stays -1 when it is not shown, and the
    // ASSERT stops before it is used.
    for (int c = 1; c < venster->indeling.eerstevrijekolom(); ++c)
        if (venster->indeling.variabele(c) == &sport) kolom = c;
    ASSERT_GT(kolom, 0);
    // Grid row 1 is personen()[0], which the chooser calls record 1.
    venster->DrawGrid1->setCell(kolom, 1);
    opmodaal<Tselmultiform>([](Tselmultiform& k) {
        EXPECT_EQ(k.windowTitle(), "Multiple-response for record 1  Variable sports");
        EXPECT_EQ(items(*k.DstList), QStringList({"A football"}));
        EXPECT_EQ(items(*k.SrcList), QStringList({"B tennis"}));
        k.SrcList->item(0)->setSelected(true);
        k.IncludeBtn->click();
        k.BitBtn1->click();
    });
    venster->DrawGrid1DblClick(kolom, 1);
    tset ab;
    ASSERT_TRUE(tekstnaarset("AB", ab));
    EXPECT_EQ(huidigesetup->personen()[0].set(sport), ab);

    // The same double click now opens the chooser for looking only: excluding moves nothing, and
    // OK leaves the stored set AB.
    venster->enquetedata = true;
    opmodaal<Tselmultiform>([](Tselmultiform& k) {
        EXPECT_FALSE(k.IncludeBtn->isVisibleTo(&k));
        k.DstList->item(0)->setSelected(true);
        k.ExcludeBtn->click();
        EXPECT_EQ(k.DstList->count(), 2) << "read-only";
        k.BitBtn1->click();
    });
    venster->DrawGrid1DblClick(kolom, 1);
    EXPECT_EQ(huidigesetup->personen()[0].set(sport), ab);
}
