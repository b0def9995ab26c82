// The rank correlation window opened through the data window's command on fixture E: the memo
// lines, and typing into the memo changes nothing.
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "datawindow/gui/ppnform.h"
#include "shell/startglobals.h"
#include "stattests/gui/rhotauform.h"
#include "stattests/gui/tweevar.h"
#include "testsupport.h"

using namespace pm;

// Declared at global scope, where QString lives, so that googletest finds it by argument-dependent
// lookup and a failed comparison prints the text.
void PrintTo(const QString& s, std::ostream* os);

namespace {

class Rhotauform : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        maaktweevarform(nullptr);
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        test::voegvariabeletoe(s, "x", soortInteger, 0);
        test::voegvariabeletoe(s, "y", soortInteger, 0);
        const int x[] = {1, 2, 2, 3, 4, 5, 5, 5, 6, 7};
        const int y[] = {2, 1, 3, 3, 5, 4, 6, 6, 8, 7};
        for (int i = 0; i < 10; ++i) {
            tpersoon& p = s.nieuwpersoon();
            test::zetgeheel(s, s.variabelen()[0], p, x[i]);
            test::zetgeheel(s, s.variabelen()[1], p, y[i]);
            // The first case is unselected, yet the memo counts 10 pairs: the selection does not
            // narrow this test.
            p.geselecteerd = i == 0 ? 0 : 1;
        }
    }
    void TearDown() override
    {
        // The window goes before the data set it works on, and the base class is torn down last,
        // the reverse of SetUp.
        venster.reset();
        delete tweevarform.data();
        huidigesetup.reset();
        test::StartTest::TearDown();
    }
    std::unique_ptr<Tppnform> venster;
};

} // namespace

TEST_F(Rhotauform, FixtureEMemoLines)
{
    test::Separators punt('.', ',');
    venster = std::make_unique<Tppnform>();
    venster->prepareform();
    venster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    tweevarform->eerstevariabele = &huidigesetup->variabelen()[0];
    tweevarform->tweedevariabele = &huidigesetup->variabelen()[1];
    bool geopend = false;
    // The trigger below returns only after both dialogs have closed, so the timers are queued
    // first. The outer one runs inside the variable chooser and queues the inner one before it
    // closes the chooser with mrOk; the inner one then runs inside the result window.
    QTimer::singleShot(0, [&] {
        auto* kiezer = qobject_cast<Ttweevarform*>(QApplication::activeModalWidget());
        ASSERT_NE(kiezer, nullptr);
        EXPECT_EQ(kiezer->modus, 5);
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<Trhotauform*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            geopend = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
            const QStringList l = f->Memo1->toPlainText().split('\n');
            ASSERT_EQ(l.size(), 17);
            EXPECT_EQ(l[0], "Kendall's tau and Spearman's rho");
            EXPECT_EQ(l[2], "The number of pairs is 10");
            // The squared rank differences of x and y, ties sharing their mean rank, add up to 12,
            // so rho = 1 - 6 * 12 / (10 * 99) = 0.9273.
            EXPECT_EQ(l[6], "Spearman's rho is  0.9273");
            EXPECT_EQ(l[8], "The test statistic D** is  12.0");
            // Without ties this would be (1000 - 10) / 6 = 165; the ties in x take off 2.5 and
            // those in y 1, which leaves 161.5.
            EXPECT_EQ(l[9], "Under the hypothesis of no difference, the expectation is 161.500");
            EXPECT_EQ(l[10], "The standard deviation is 53.831");
            EXPECT_EQ(l[12], "Kendall's tau is 0.810");
            EXPECT_EQ(l[16], "The standard deviation is 0.259");
            f->Memo1->setFocus();
            QTest::keyClicks(f->Memo1, "abc");
            EXPECT_EQ(f->Memo1->toPlainText().split('\n'), l);
            EXPECT_TRUE(f->grab().save(test::renderFolder("stattests") + "/rhotau.png"));
            f->OKBtn->click();
        });
        kiezer->done(mrOk);
    });
    QAction* a = venster->actie(QStringLiteral("Kendall1"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(geopend);
}
