// The paired-samples window opened through the data window's paired comparison command on
// fixture C, then the Variables button with the pair the other way round.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "datawindow/gui/ppnform.h"
#include "shell/startglobals.h"
#include "stattests/gui/tweevar.h"
#include "stattests/gui/wilctekform.h"
#include "testsupport.h"

using namespace pm;

// Declared outside the unnamed namespace because googletest finds it by argument-dependent lookup;
// a failed comparison then prints the QString through it.
void PrintTo(const QString& s, std::ostream* os);

namespace {

class Wilctekform : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        maaktweevarform(nullptr);
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        test::voegvariabeletoe(s, "voor", soortInteger, 0);
        test::voegvariabeletoe(s, "na", soortInteger, 0);
        const int x[] = {12, 15, 11, 18, 14, 16, 13};
        const int y[] = {10, 16, 8, 14, 15, 12, 11};
        for (int i = 0; i < 7; ++i) {
            tpersoon& p = s.nieuwpersoon();
            test::zetgeheel(s, s.variabelen()[0], p, x[i]);
            test::zetgeheel(s, s.variabelen()[1], p, y[i]);
            p.geselecteerd = i == 6 ? 0 : 1; // takes part all the same
        }
        // An eighth person with only "voor" forms no pair, so the count expected below stays 7.
        test::zetgeheel(s, s.variabelen()[0], s.nieuwpersoon(), 40); // missing "na"
    }
    void TearDown() override
    {
        // The window goes first, while the chooser and the data set it was opened on still exist.
        venster.reset();
        delete tweevarform.data();
        huidigesetup.reset();
        test::StartTest::TearDown();
    }
    std::unique_ptr<Tppnform> venster;
};

// value(i) gives an empty string past the last line, so a shorter label fails the comparison
// instead of reading out of range.
QString regel(const QLabel* l, int i) { return l->text().split('\n').value(i); }

} // namespace

TEST_F(Wilctekform, FixtureCThenThePairSwapped)
{
    test::Separators punt('.', ',');
    venster = std::make_unique<Tppnform>();
    venster->prepareform();
    venster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    tvariabele* voor = &huidigesetup->variabelen()[0];
    tvariabele* na = &huidigesetup->variabelen()[1];
    tweevarform->eerstevariabele = voor;
    tweevarform->tweedevariabele = na;
    bool geopend = false;
    // Queued before the command is triggered: the modal chooser blocks trigger(), and this runs
    // inside the chooser's own event loop.
    QTimer::singleShot(0, [&] {
        auto* kiezer = qobject_cast<Ttweevarform*>(QApplication::activeModalWidget());
        ASSERT_NE(kiezer, nullptr);
        EXPECT_EQ(kiezer->modus, 4);
        // Queued before the chooser closes, so it fires in the next event loop, that of the result
        // window.
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<Twilctekform*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            geopend = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
            EXPECT_EQ(f->windowTitle(), "Paired comparison (t-test+)");
            EXPECT_EQ(f->Label1->text(), "The number of pairs is 7");
            EXPECT_EQ(f->GroupBox5->title(), "voor");
            // The differences 2, -1, 3, 4, -1, 4, 2 have absolute ranks 3.5, 1.5, 5, 6.5, 1.5,
            // 6.5, 3.5; the positive ones add up to 25 of 28.
            EXPECT_EQ(regel(f->Label14, 0), "The sum of the ranks is 25");
            EXPECT_EQ(regel(f->Label14, 3), "P( |Z| > 1.87) = 0.062");
            EXPECT_EQ(regel(f->Label15, 1), "P( |T| > 2.32) = 0.059");
            EXPECT_TRUE(f->grab().save(test::renderFolder("stattests") + "/gepaard.png"));
            const long double t = f->resultaat.ttoetswaarde;
            const long double z = f->resultaat.zwaarde;

            tweevarform->eerstevariabele = na;
            tweevarform->tweedevariabele = voor;
            // The click below blocks in the chooser as well, so its answer must be waiting
            // already.
            QTimer::singleShot(0, [] {
                auto* kiezer2 = qobject_cast<Ttweevarform*>(QApplication::activeModalWidget());
                ASSERT_NE(kiezer2, nullptr);
                kiezer2->done(mrOk);
            });
            f->Button2->click();
            EXPECT_EQ(tweevarform->modus, 4);
            EXPECT_EQ(f->GroupBox5->title(), "na");
            // Swapping negates every difference: t and z change sign, while the two-sided
            // probabilities keep their text.
            EXPECT_NEAR(static_cast<double>(f->resultaat.ttoetswaarde), -static_cast<double>(t), 1e-12);
            EXPECT_NEAR(static_cast<double>(f->resultaat.zwaarde), -static_cast<double>(z), 1e-12);
            EXPECT_EQ(regel(f->Label14, 3), "P( |Z| > 1.87) = 0.062");
            EXPECT_EQ(regel(f->Label15, 1), "P( |T| > 2.32) = 0.059");
            // Closes the result window, which lets trigger() return.
            f->OKBtn->click();
        });
        kiezer->done(mrOk);
    });
    QAction* a = venster->actie(QStringLiteral("ttoetsrangsom1"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    QApplication::processEvents();
    // An ASSERT inside a lambda leaves only that lambda, and a window that stays away runs none of
    // its checks. This flag shows that the result window was reached.
    EXPECT_TRUE(geopend);
}
