// "Divide file" through the data window's menu and on its own.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/setup.h"
#include "core/vars.h"
#include "datawindow/datavenster.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/splitsenform.h"
#include "shell/startglobals.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Drives the Divide dialog both from the data window's menu and as a bare object, and reads the
// outcome from the global huidigesetup, which SetUp fills beforehand. A dialog opened from the
// menu blocks its caller, so the steps are queued with opmodaal first and the trigger follows; the
// checks after the trigger then see the finished division.
class Divide : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        huidigesetup = test::datavensterset();
    }
    void TearDown() override
    {
        // As a member the window would otherwise live until the fixture object itself is
        // destroyed, which is after the base class has torn down.
        venster.reset();
        test::StartTest::TearDown();
    }
    Tppnform& open()
    {
        venster = std::make_unique<Tppnform>();
        venster->resize(900, 420);
        venster->prepareform();
        venster->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        return *venster;
    }
    static void opmodaal(std::function<void(Tsplitsenform&)> f)
    {
        // The timer fires once an event loop runs, here the loop of the dialog opened by the next
        // statement. A failed ASSERT leaves just this lambda, so a test must check for itself that
        // f was reached.
        QTimer::singleShot(0, [f] {
            auto* w = qobject_cast<Tsplitsenform*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            f(*w);
        });
    }
    static void kies(QComboBox* c, const char* naam)
    {
        const int i = c->findText(QString::fromLatin1(naam));
        ASSERT_GE(i, 0) << naam;
        c->setCurrentIndex(i);
    }
    std::unique_ptr<Tppnform> venster;
};

} // namespace

TEST_F(Divide, MenuDividesByTwoVariablesWithTypedClassNames)
{
    Tppnform& w = open();
    bool gezien = false;
    opmodaal([&gezien](Tsplitsenform& f) {
        gezien = true;
        EXPECT_EQ(f.windowTitle(), "Divide file");
        EXPECT_FALSE(f.LMDGroupBox1->isVisibleTo(&f));
        EXPECT_FALSE(f.Button6->isEnabled());
        kies(f.ComboBox1, "smokes");
        EXPECT_TRUE(f.StringGrid1->isVisibleTo(&f));
        EXPECT_FALSE(f.Button1->isVisibleTo(&f)) << "a Label variable's classes are its labels";
        ASSERT_EQ(f.StringGrid1->rowCount(), 2);
        EXPECT_EQ(f.StringGrid1->item(0, 0)->text(), "   1");
        EXPECT_EQ(f.StringGrid1->horizontalHeaderItem(0)->text(), "Number bound");
        EXPECT_EQ(f.StringGrid1->horizontalHeaderItem(1)->text(), "Name class");
        f.StringGrid1->item(0, 1)->setText("smokers");
        f.Button2->click();
        EXPECT_TRUE(f.LMDGroupBox1->isVisibleTo(&f));
        // Showing the second variable's group makes the form grow from 300, its height after
        // prepareform with no division, to 500.
        EXPECT_EQ(f.height(), 500);
        kies(f.ComboBox2, "weight");
        EXPECT_TRUE(f.Button4->isVisibleTo(&f));
        EXPECT_GT(f.StringGrid2->rowCount(), 1);
        f.grab().save(test::renderFolder("datawindow") + "/splitsenform.png");
        f.OKBtn->click();
    });
    // Returns after the queued steps have clicked OKBtn, so gezien and the data set are final
    // here.
    w.actie("Splitsen2")->trigger();
    ASSERT_TRUE(gezien);
    tsetup& s = *huidigesetup;
    ASSERT_TRUE(s.indeling1 && s.indeling2);
    EXPECT_EQ(s.gesplitst, 1);
    EXPECT_EQ(s.indeling1->eigenaar->naam, "smokes");
    EXPECT_EQ(s.indeling1->titels.value(0), "smokers");
    EXPECT_EQ(s.klassen1, 2);
    // The groups are the product of both class counts: two smoking classes times the weight
    // classes.
    EXPECT_EQ(s.groepen, 2 * s.klassen2);
    // Ann smokes (1 "Yes", class 0); the weight class comes second.
    EXPECT_EQ(s.personen()[0].groep, s.personen()[0].klasse2);
    // The first variable counts in steps of klassen2: class 0 starts at group 0 and class 1 at
    // group klassen2, and the weight class is added to that.
    EXPECT_EQ(s.personen()[2].groep, s.klassen2 + s.personen()[2].klasse2) << "a non-smoker";
    EXPECT_TRUE(w.windowTitle().contains("Divided with variable smokes and variable weight")) << w.windowTitle().toStdString();
    EXPECT_TRUE(w.actie("Splitsingopheffen1")->isEnabled());

    // Reopened: both variables chosen and their classes listed; undoing the first makes the
    // second the only division.
    opmodaal([](Tsplitsenform& f) {
        EXPECT_EQ(f.ComboBox1->currentText(), "smokes");
        EXPECT_EQ(f.ComboBox2->currentText(), "weight");
        EXPECT_EQ(f.StringGrid1->item(0, 1)->text(), "smokers");
        EXPECT_FALSE(f.Button2->isVisibleTo(&f));
        EXPECT_TRUE(f.LMDGroupBox1->isVisibleTo(&f));
        f.Button6->click();
        EXPECT_FALSE(f.StringGrid1->isVisibleTo(&f));
        f.OKBtn->click();
    });
    w.actie("Splitsen2")->trigger();
    ASSERT_TRUE(s.indeling1);
    EXPECT_FALSE(s.indeling2);
    // With the first division undone, weight moves up from indeling2 to indeling1; klassen2 falls
    // back to 1, so the product equals klassen1.
    EXPECT_EQ(s.indeling1->eigenaar->naam, "weight");
    EXPECT_EQ(s.klassen2, 1);
    EXPECT_EQ(s.groepen, s.klassen1);
}

TEST_F(Divide, CancelKeepsAndUndoLeavesOneGroup)
{
    {
        Tsplitsenform f;
        f.prepareform();
        EXPECT_EQ(f.height(), 300);
        kies(f.ComboBox1, "smokes");
        // The handler is called directly because this form is not shown or run modally.
        f.OKBtnClick();
    }
    tsetup& s = *huidigesetup;
    // The address is kept, not a copy: Cancel must leave the very same division object, not an
    // equal one built again.
    const tindeling* eerste = s.indeling1.get();
    {
        Tsplitsenform f;
        f.prepareform();
        f.Button6->click();
        f.CancelBtn->click();
    }
    EXPECT_EQ(s.indeling1.get(), eerste) << "Cancel changes nothing";
    {
        Tsplitsenform f;
        f.prepareform();
        f.Button6->click();
        f.OKBtn->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(s.gesplitst, 0);
    EXPECT_FALSE(s.indeling1);
    EXPECT_EQ(s.klassen1, 1);
    EXPECT_EQ(s.klassen2, 1);
    // An undivided set counts as one group, 1 times 1, not as zero.
    EXPECT_EQ(s.groepen, 1);
}
