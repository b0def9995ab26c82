// The discriminant window opened through the data window's command on fixture F: the tab gating,
// the dividing variable by its two labels, the variables through the shared chooser, the weights
// and the scores page, the report, a failed computation, and the bounds dialog with Cancel.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "output/gui/printselform.h"
#include "shell/startglobals.h"
#include "stattests/gui/discform.h"
#include "stattests/gui/splitsform.h"
#include "testsupport.h"
#include "vensterbediening.h"

using namespace pm;

// Declared in the global namespace, where QString lives, so that googletest finds it by
// argument-dependent lookup and can print a string when a comparison fails.
void PrintTo(const QString& s, std::ostream* os);

namespace {

using test::bijdialoog;
using test::kies;
using test::kliktab;

// The chooser answers with these variables, moved over with its own button.
void kiesvariabelen(QStringList namen)
{
    // Only arms the answer: call this before the click that opens the chooser. The names are
    // captured by value because the lambda runs after this function has returned.
    bijdialoog<Tveelvarform>([namen](Tveelvarform& d) {
        // Moves an earlier choice back first, so a second call replaces it instead of adding to
        // it. Without this, choosing only "vast" later on would still carry x1 and x2.
        d.ExAllBtn->click();
        for (const QString& naam : namen) {
            // The include button works on the selection, so it is cleared to move one variable at
            // a time, in the order of the given names.
            d.SrcList->clearSelection();
            const auto items = d.SrcList->findItems(naam, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1) << naam.toStdString();
            items.front()->setSelected(true);
            d.IncludeBtn->click();
        }
        d.OKBtn->click();
    });
}

QString cel(const QTableView* t, int rij, int kolom)
{
    return t->model()->index(rij, kolom).data().toString();
}

// Holds nine complete cases in two labelled groups plus one incomplete case, and replaces the beep
// by a counter, so that a refused tab click can be tested. The expected weights, scores and bounds
// in the test all follow from the data set up here.
class Discform : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        maakveelvarform(nullptr);
        printselform = &uitvoer;
        vorigebeep = Tdiscform::beep();
        // The lambda captures this fixture, so TearDown has to put the old beep back before the
        // fixture is gone.
        Tdiscform::beep() = [this] { ++piepen; };
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        tvariabele& groep = test::voegvariabeletoe(s, "groep", soortInteger, 0);
        groep.indeling().labels.voegtoe(1, "een");
        groep.indeling().labels.voegtoe(2, "twee");
        tvariabele& x1 = test::voegvariabeletoe(s, "x1", soortInteger, 0);
        tvariabele& x2 = test::voegvariabeletoe(s, "x2", soortInteger, 0);
        tvariabele& vast = test::voegvariabeletoe(s, "vast", soortInteger, 0);
        // The first four cases are group 1 with means 3 and 5, the other five group 2 with means
        // 6.4 and 7.6. The differences in means are therefore 3.4 and 2.6.
        const int a[] = {2, 3, 3, 4, 5, 6, 6, 7, 8};
        const int b[] = {5, 4, 6, 5, 6, 8, 7, 9, 8};
        for (int i = 0; i < 9; ++i) {
            tpersoon& p = s.nieuwpersoon();
            test::zetgeheel(s, groep, p, i < 4 ? 1 : 2);
            test::zetgeheel(s, x1, p, a[i]);
            test::zetgeheel(s, x2, p, b[i]);
            test::zetgeheel(s, vast, p, 3);
            p.geselecteerd = i == 0 ? 0 : 1; // takes part all the same
        }
        tpersoon& mist = s.nieuwpersoon(); // no x2: in no group
        test::zetgeheel(s, groep, mist, 1);
        // The value lies far outside the 2 to 8 of the other cases, so the weights would shift if
        // this case were counted. It does return as the upper bound proposed for x1.
        test::zetgeheel(s, x1, mist, 50);
        test::zetgeheel(s, vast, mist, 3);
    }
    void TearDown() override
    {
        // The windows go before the data set they work on, and the beep hook is restored last of
        // these because a window may still use it.
        venster.reset();
        delete veelvarform.data();
        huidigesetup.reset();
        Tdiscform::beep() = vorigebeep;
        printselform = nullptr;
        test::StartTest::TearDown();
    }
    void open(const std::function<void(Tdiscform&)>& check)
    {
        venster = std::make_unique<Tppnform>();
        venster->prepareform();
        venster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        bool geopend = false;
        // Queued before the command is triggered, because the modal dialog holds up trigger()
        // until it closes. The timer fires inside the dialog's own event loop, runs the check
        // there and then closes the dialog with OK. A failed ASSERT inside check leaves only
        // check, so the OK click still follows.
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<Tdiscform*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            geopend = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
            check(*f);
            f->OKBtn->click();
        });
        QAction* a = venster->actie(QStringLiteral("Discriminantanalyse1"));
        ASSERT_NE(a, nullptr);
        a->trigger();
        // If the command opened no modal window, the timer fires here at the latest, while the
        // locals it captured by reference still exist.
        QApplication::processEvents();
        EXPECT_TRUE(geopend);
    }
    std::unique_ptr<Tppnform> venster;
    Tprintselform uitvoer;
    int piepen = 0;
    std::function<void()> vorigebeep;
};

} // namespace

TEST_F(Discform, FixtureFThroughTheDataWindow)
{
    test::Separators punt('.', ',');
    test::ScriptedDialogs dialogen;
    open([&](Tdiscform& f) {
        EXPECT_EQ(f.windowTitle(), "Discriminant analysis");
        EXPECT_EQ(f.helpcontext, 350);
        EXPECT_EQ(f.ComboBox2->count(), 4);
        kliktab(f.TabSet1, 1);
        EXPECT_EQ(piepen, 1);
        EXPECT_EQ(f.Notebook1->currentIndex(), 0);

        kies(f.ComboBox2, "groep"); // two labels: no dialog
        EXPECT_TRUE(f.Memo1->toPlainText().isEmpty()) << "no variables yet";
        kliktab(f.TabSet1, 1);
        EXPECT_EQ(piepen, 2);

        kiesvariabelen({"x1", "x2"});
        f.Button2->click();
        EXPECT_EQ(veelvarform->helpcontext, 350);
        const QStringList memo = f.Memo1->toPlainText().split('\n');
        ASSERT_EQ(memo.size(), 2);
        // The pooled within-group sums of squares are 7.2 for both variables, with cross product
        // 3.8. Solving for the mean differences 3.4 and 2.6 gives weights in the ratio 14.6 to
        // 5.8, and scaled to a sum of 1 these are 0.71568 and 0.28431.
        EXPECT_TRUE(memo[0].startsWith("x1                     0.7156")) << memo[0].toStdString();
        EXPECT_TRUE(memo[1].startsWith("x2                     0.2843")) << memo[1].toStdString();
        EXPECT_TRUE(f.grab().save(test::renderFolder("stattests") + "/discriminant.png"));

        kliktab(f.TabSet1, 1);
        EXPECT_EQ(piepen, 2);
        ASSERT_EQ(f.Notebook1->currentIndex(), 1);
        ASSERT_EQ(f.DrawGrid1->model()->rowCount(), 9) << "the case missing x2 takes no part";
        EXPECT_EQ(f.DrawGrid1->model()->headerData(0, Qt::Horizontal).toString(), "record");
        // The first case has x1 = 2 and x2 = 5, so its score is (2 * 14.6 + 5 * 5.8) / 20.4 =
        // 2.85294. The last case has 8 for both, and since the weights add up to 1 its score is
        // exactly 8.
        EXPECT_TRUE(cel(f.DrawGrid1, 0, 1).startsWith("2.85294")) << cel(f.DrawGrid1, 0, 1).toStdString();
        EXPECT_EQ(cel(f.DrawGrid1, 8, 1), "8");
        // On the last row the two group columns have reached 4 and 5, the full group sizes; the
        // report below starts them at 1 and 0.
        EXPECT_EQ(cel(f.DrawGrid1, 8, 2), "4");
        EXPECT_EQ(cel(f.DrawGrid1, 8, 3), "5");
        EXPECT_TRUE(f.grab().save(test::renderFolder("stattests") + "/discriminant-scores.png"));
        EXPECT_EQ(f.TabSet1->count(), 2);
        EXPECT_EQ(f.TabSet1->shape(), QTabBar::RoundedSouth);
        // Back to the first page and on again, without a beep.
        kliktab(f.TabSet1, 0);
        EXPECT_EQ(f.Notebook1->currentIndex(), 0);
        kliktab(f.TabSet1, 1);
        ASSERT_EQ(f.Notebook1->currentIndex(), 1);
        EXPECT_EQ(piepen, 2);

        uitvoernaar = 2;
        // Armed before the click on BitBtn4, which opens the print dialog; the report is read from
        // the clipboard afterwards.
        bijdialoog<Tprintselform>([](Tprintselform& d) { d.accept(); });
        f.BitBtn4->click();
        const QStringList r = QGuiApplication::clipboard()->text().split('\n');
        // Two lines open with the dividing variable, two give the weights, two lead up to and
        // include the column heads, and nine hold the cases.
        ASSERT_EQ(r.size(), 2 + 2 + 2 + 9) << r.join('|').toStdString();
        EXPECT_EQ(r[0], "The group is divided on variable  groep");
        EXPECT_EQ(r[2], memo[0]);
        EXPECT_EQ(r[5], "Record Weight group 1 group2");
        EXPECT_EQ(r[6], "1 2.85 1 0");
        EXPECT_EQ(r[14], "9 8.00 4 5");

        // A constant variable: the computation fails, the scores page closes and refuses.
        kiesvariabelen({"vast"});
        // "vast" is 3 in every case, so it has no spread within or between the groups and no
        // weight can be solved from it.
        f.Button2->click();
        EXPECT_EQ(f.Memo1->toPlainText(), "Berekeningen niet gelukt");
        EXPECT_EQ(f.Notebook1->currentIndex(), 0);
        kliktab(f.TabSet1, 1);
        EXPECT_EQ(piepen, 3);
        EXPECT_EQ(f.Notebook1->currentIndex(), 0);

        // No labels: the bounds dialog, named after the variable; Cancel keeps the division.
        bijdialoog<Tsplitsform>([](Tsplitsform& d) {
            EXPECT_EQ(d.windowTitle(), "Dividing variable x1");
            EXPECT_EQ(d.helpcontext, 350);
            // The proposals come from the summary, which counts the selected cases.
            EXPECT_EQ(d.Edit1->text(), "3");
            // The lowest x1 is 2, but that case is not selected, so 3 is proposed. The highest,
            // 50, comes from the case without x2, which counts here because x1 itself is known.
            EXPECT_EQ(d.Edit4->text(), "50");
            d.CancelBtn->click();
        });
        kies(f.ComboBox2, "x1");
        EXPECT_EQ(f.ComboBox2->currentText(), "groep");
        EXPECT_TRUE(dialogen.shown().empty());
    });
}
