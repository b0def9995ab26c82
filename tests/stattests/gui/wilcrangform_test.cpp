// The independent-samples window opened through the data window's command on fixture D: the
// tab gating, both choices, the results page and its report, the bounds dialog with Cancel, and
// a division that leaves the second group empty.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "output/gui/printselform.h"
#include "shell/startglobals.h"
#include "stattests/gui/splitsform.h"
#include "stattests/gui/wilcrangform.h"
#include "testsupport.h"
#include "vensterbediening.h"

using namespace pm;

void PrintTo(const QString& s, std::ostream* os);

namespace {

using test::bijdialoog;
using test::kies;
using test::kliktab;

// value(i) gives an empty string for a line that is not there, so a label with too few lines fails
// the comparison and does not crash.
QString regel(const QLabel* l, int i) { return l->text().split('\n').value(i); }

class Wilcrangform : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        // The global points at a member of the fixture, so TearDown clears it before the member is
        // gone.
        printselform = &uitvoer;
        vorigebeep = Twilcrangform::beep();
        // beep() hands out the function itself by reference, so the sound is swapped for a
        // counter. The old one is put back in TearDown, because this lambda holds the fixture's
        // this.
        Twilcrangform::beep() = [this] { ++piepen; };
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        klas = &test::voegvariabeletoe(s, "klas", soortInteger, 0);
        klas->indeling().labels.voegtoe(1, "A");
        klas->indeling().labels.voegtoe(2, "B");
        klas->omschrijving = QStringLiteral("School class");
        score = &test::voegvariabeletoe(s, "score", soortNumber, 2);
        niveau = &test::voegvariabeletoe(s, "niveau", soortInteger, 0);
        for (int w = 1; w <= 3; ++w)
            niveau->indeling().labels.voegtoe(w, QString::number(w));
        // Fixture D: one second-group case has the value 3; the first case is unselected and
        // takes part all the same.
        const double een[] = {3.1, 2.8, 4.0, 3.5, 2.8};
        const double twee[] = {4.2, 4.8, 3.9, 5.1, 4.0, 4.4};
        // i runs on through both loops, so niveau cycles through 1 to 5 over the eleven cases; its
        // lowest and highest values, 1 and 5, feed the proposals of the bounds dialog later.
        int i = 0;
        for (double y : een)
            voeg(1, y, 1 + i++ % 5);
        // The value 5.1 gets klas 3, which has no label of its own; it still counts in the second
        // group, as the 6 in Label8 shows.
        for (int j = 0; j < 6; ++j)
            voeg(j == 3 ? 3 : 2, twee[j], 1 + i++ % 5);
        s.personen()[0].geselecteerd = 0;
        voeg(4, 100, 5);                                  // outside both groups
        test::zetgeheel(s, *klas, s.nieuwpersoon(), 1); // no test value
    }
    void TearDown() override
    {
        venster.reset();
        huidigesetup.reset();
        Twilcrangform::beep() = vorigebeep;
        printselform = nullptr;
        test::StartTest::TearDown();
    }
    void voeg(int g, long double y, int n)
    {
        tsetup& s = *huidigesetup;
        tpersoon& p = s.nieuwpersoon();
        test::zetgeheel(s, *klas, p, g);
        test::zetreeel(s, *score, p, y);
        test::zetgeheel(s, *niveau, p, n);
    }
    // Runs the data window's command; check gets the window while it is shown modally.
    void open(const std::function<void(Twilcrangform&)>& check)
    {
        venster = std::make_unique<Tppnform>();
        venster->prepareform();
        venster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        bool geopend = false;
        // The command blocks until the window closes, so the timer is queued before the trigger.
        // check runs in the window's own event loop, and BitBtn1 is then clicked even when an
        // ASSERT in check has returned early.
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<Twilcrangform*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            geopend = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
            check(*f);
            f->BitBtn1->click();
        });
        QAction* a = venster->actie(QStringLiteral("Onafhanklijkesteekproeventtoets1"));
        ASSERT_NE(a, nullptr);
        a->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(geopend);
    }
    std::unique_ptr<Tppnform> venster;
    Tprintselform uitvoer;
    tvariabele *klas = nullptr, *score = nullptr, *niveau = nullptr;
    int piepen = 0;
    std::function<void()> vorigebeep;
};

} // namespace

TEST_F(Wilcrangform, FixtureDThroughTheDataWindow)
{
    test::Separators punt('.', ',');
    test::ScriptedDialogs dialogen;
    open([&](Twilcrangform& f) {
        EXPECT_EQ(f.windowTitle(), "Independent samples");
        EXPECT_EQ(f.helpcontext, 1210);
        EXPECT_EQ(f.ComboBox2->count(), 3);
        EXPECT_EQ(f.ComboBox2->currentIndex(), -1);

        // Nothing chosen, then only the dividing variable: the results tab refuses.
        kliktab(f.TabSet1, 1);
        EXPECT_EQ(piepen, 1);
        // A refused tab click has three effects, checked here: one beep, the page stays, and the
        // tab itself goes back to 0.
        EXPECT_EQ(f.Notebook1->currentIndex(), 0);
        EXPECT_EQ(f.TabSet1->currentIndex(), 0);
        kies(f.ComboBox2, "klas"); // two labels: no dialog
        EXPECT_EQ(f.splitsvariabele, klas);
        EXPECT_EQ(f.Label11->text(), "School class");
        EXPECT_FALSE(f.Label11->isHidden());
        EXPECT_TRUE(f.GroupBox7->isHidden());
        kliktab(f.TabSet1, 1);
        EXPECT_EQ(piepen, 2);
        EXPECT_EQ(f.Notebook1->currentIndex(), 0);

        kies(f.ComboBox3, "score");
        EXPECT_TRUE(f.Label13->isHidden()) << "no description";
        EXPECT_FALSE(f.GroupBox7->isHidden());
        EXPECT_FALSE(f.GroupBox2->isHidden());
        // Five and six: the case with klas 4 and the one without a score are left out, and the
        // unselected first case is in.
        EXPECT_EQ(f.Label30->text(), "5");
        EXPECT_EQ(f.Label8->text(), "6");
        EXPECT_TRUE(f.grab().save(test::renderFolder("stattests") + "/onafhankelijk-variabelen.png"));

        kliktab(f.TabSet1, 1);
        EXPECT_EQ(piepen, 2);
        ASSERT_EQ(f.Notebook1->currentIndex(), 1);
        EXPECT_EQ(f.Label1->text(), "The group is dived by up by the variable klas. The test variable is score");
        // Ranked together, the first group's 2.8, 2.8, 3.1, 3.5 and 4.0 get 1.5, 1.5, 3, 4 and
        // 6.5, since 4.0 also occurs in the second group: 16.5 in all. The expected sum is 5 * 12
        // / 2 = 30.
        EXPECT_EQ(regel(f.Label14, 0), " The sum of the ranks of the first group is          16.5");
        EXPECT_EQ(regel(f.Label14, 1), " The expected sum under the null hypothesis is 30");
        // The variance of 30 is lowered to 29.727 for the two pairs of ties, so z = (16.5 - 30) /
        // 5.4523 = -2.476.
        EXPECT_TRUE(regel(f.Label14, 2).startsWith(" Using a normal approximation the z-value is     -2.47603"))
            << regel(f.Label14, 2).toStdString();
        EXPECT_TRUE(regel(f.Label14, 3).endsWith(" ) = 0.013")) << regel(f.Label14, 3).toStdString();
        // The squared deviations add up to 1.052 in the first group and 1.10 in the second: 2.152
        // / 9 = 0.2391, with 5 + 6 - 2 = 9 degrees of freedom.
        EXPECT_TRUE(regel(f.Label15, 0).startsWith("The pooled variance is 0.2391")) << regel(f.Label15, 0).toStdString();
        EXPECT_TRUE(regel(f.Label15, 1).endsWith(" with  9 degrees of freedom.")) << regel(f.Label15, 1).toStdString();
        EXPECT_TRUE(regel(f.Label15, 2).endsWith(" ) = 0.00")) << regel(f.Label15, 2).toStdString();
        EXPECT_EQ(regel(f.Label12, 1), "P( |T| > 3.88) = 0.02");
        EXPECT_TRUE(f.grab().save(test::renderFolder("stattests") + "/onafhankelijk.png"));

        // The report: the results page in its order, the labels' lines kept.
        uitvoernaar = 2;
        // bijdialoog comes before the click, since the print dialog opens inside it; once that is
        // accepted, with uitvoernaar at 2, the report is read from the clipboard.
        bijdialoog<Tprintselform>([](Tprintselform& d) { d.accept(); });
        f.BitBtn4->click();
        const QStringList r = QGuiApplication::clipboard()->text().split('\n');
        ASSERT_EQ(r.size(), 18) << r.join('|').toStdString();
        EXPECT_EQ(r[0], "Wilcoxon rank sum test and the t-test for independent samples");
        EXPECT_EQ(r[1], "");
        EXPECT_EQ(r[2], f.Label1->text());
        EXPECT_EQ(r[3], "Wilcoxon rank sum test");
        EXPECT_EQ(r[4], regel(f.Label14, 0));
        EXPECT_EQ(r[9], "The t-test for independent samples");
        EXPECT_EQ(r[10], "Equal variances");
        EXPECT_EQ(r[15], "Unequal variances");
        EXPECT_EQ(r[17], "P( |T| > 3.88) = 0.02");

        // Three labels: the bounds dialog proposes min, midpoint, midpoint, max; Cancel keeps
        // the previous division.
        kliktab(f.TabSet1, 0);
        // niveau has three labels but values from 1 to 5, so the midpoint is (1 + 5) / 2 = 3, and
        // it is proposed both as the end of the first group and as the start of the second.
        bijdialoog<Tsplitsform>([](Tsplitsform& d) {
            EXPECT_EQ(d.windowTitle(), "Choose boundaries");
            EXPECT_EQ(d.helpcontext, 1210);
            EXPECT_EQ(d.Edit1->text(), "1");
            EXPECT_EQ(d.Edit2->text(), "3");
            EXPECT_EQ(d.Edit3->text(), "3");
            EXPECT_EQ(d.Edit4->text(), "5");
            d.CancelBtn->click();
        });
        kies(f.ComboBox2, "niveau");
        // Cancel has to undo the choice completely: the combo box, the dividing variable and the
        // rank sum are still those of klas, and no message appears.
        EXPECT_EQ(f.ComboBox2->currentText(), "klas");
        EXPECT_EQ(f.splitsvariabele, klas);
        EXPECT_DOUBLE_EQ(static_cast<double>(f.resultaat.rangsom), 16.5);
        EXPECT_FALSE(f.GroupBox7->isHidden());
        EXPECT_TRUE(dialogen.shown().empty());

        // Bounds that leave the second group empty: said once, results hidden and refused.
        bijdialoog<Tsplitsform>([](Tsplitsform& d) {
            // The first group keeps 1 to 3; no niveau lies between 10 and 20, so the second group
            // has no cases.
            d.Edit3->setText("10");
            d.Edit4->setText("20");
            d.OKBtn->click();
        });
        kies(f.ComboBox2, "niveau");
        // Unlike after Cancel, the new division stays in force although it cannot be calculated;
        // the warning comes once, the group boxes are hidden and the results tab beeps again.
        EXPECT_EQ(f.splitsvariabele, niveau);
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_EQ(dialogen.lastText(), "The calculations could not be done");
        EXPECT_EQ(dialogen.shown().back().soort, mtWarning);
        EXPECT_TRUE(f.GroupBox7->isHidden());
        EXPECT_TRUE(f.GroupBox2->isHidden());
        kliktab(f.TabSet1, 1);
        EXPECT_EQ(piepen, 3);
        EXPECT_EQ(f.Notebook1->currentIndex(), 0);
    });
}
