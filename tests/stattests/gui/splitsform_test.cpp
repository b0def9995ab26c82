// The bounds dialog: proposals, an empty box stopping OK with a named warning while the dialog
// stays open, and OK after the box is filled.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/taal.h"
#include "stattests/gui/splitsform.h"
#include "testsupport.h"

using namespace pm;

void PrintTo(const QString& s, std::ostream* os);

TEST(Splitsform, EmptyBoxWarnsAndKeepsTheDialogOpen)
{
    test::Separators punt('.', ',');
    test::ScriptedDialogs dialogen;
    Tsplitsform f;
    EXPECT_EQ(f.windowTitle(), "Choose boundaries");
    f.zetvoorstel(1, 4);
    EXPECT_EQ(f.Edit2->text(), "2.5");
    EXPECT_EQ(f.Edit4->text(), "4");
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.Edit1->setText("2,5");
    f.Edit4->clear();
    f.OKBtn->click();
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), "No number given for Upper bound second group");
    EXPECT_EQ(dialogen.shown().back().soort, mtWarning);
    EXPECT_TRUE(f.isVisible());
    EXPECT_DOUBLE_EQ(static_cast<double>(f.grenzen.ondergrens1), 2.5);
    EXPECT_TRUE(f.grab().save(test::renderFolder("stattests") + "/grenzen.png"));
    f.Edit4->setText("1 000");
    f.OKBtn->click();
    EXPECT_EQ(f.result(), mrOk);
    EXPECT_DOUBLE_EQ(static_cast<double>(f.grenzen.bovengrens2), 1000);
}
