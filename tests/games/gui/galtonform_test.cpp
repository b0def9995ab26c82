// The Galton window offscreen, opened through menu code 6002 with a fixed seed: runs with the
// probability of falling to the right at 1 and 0, one ball, refused rows and probabilities,
// and renders of the table with theory and of the graph view.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/format.h"
#include "core/gui/ballonhint.h"
#include "core/simklok.h"
#include "games/gui/galtonform.h"
#include "games/simvensters.h"
#include "platform/random.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"
#include "viastart.h"

using namespace pm;

namespace {

void withWindow(const std::function<void(Tgaltonform&)>& body)
{
    test::viastart<Tgaltonform, 7>(6002, body);
}

std::vector<int> bins(const Tgaltonform& f)
{
    std::vector<int> b;
    // With n rows of pins there are n + 1 bins, numbered 0 to n, so the loop includes n itself.
    for (int j = 0; j <= f.model->n; ++j)
        b.push_back(f.model->eindknoop(j)->aantal);
    return b;
}

void run(Tgaltonform& f)
{
    f.Startbutton->click();
    // Begin drops the first ball and the ticks the others. The bound stops a run that does not
    // end; this function does not report that, so callers check stand.bezig themselves.
    for (int i = 0; i < 1000 && f.stand.bezig; ++i)
        f.Timer1Timer();
}

} // namespace

TEST(GaltonWindow, OpensWithItsSettings)
{
    test::WithProfile profile;
    withWindow([](Tgaltonform& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Probability"));
        EXPECT_EQ(f.Edit4->text(), QStringLiteral("0.5"));
        EXPECT_EQ(f.LMDSpinEdit2->value(), 4);
        EXPECT_EQ(f.LMDSpinEdit1->value(), 100);
        // The tests that do not choose a speed run at this one, where a tick drops one ball.
        EXPECT_EQ(f.stand.snelheid, 1);
        EXPECT_FALSE(f.model->roostermodus);
        EXPECT_TRUE(f.Startbutton->isEnabled());
    });
}

TEST(GaltonWindow, ProbabilityOfFallingRightSendsTheBallsToOneEnd)
{
    test::WithProfile profile;
    struct Case {
        const char* rechts;
        std::vector<int> verwacht;
    };
    // With 4 rows there are 5 bins, and bin 4 is reached by falling to the right four times. The
    // chances 1 and 0 leave nothing to the draws, so the outcome does not depend on the seed.
    const Case cases[] = {{"1", {0, 0, 0, 0, 20}}, {"0", {20, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rechts);
        withWindow([&](Tgaltonform& f) {
            f.Edit4->setText(QString::fromLatin1(c.rechts));
            f.LMDSpinEdit1->setValue(20);
            run(f);
            EXPECT_FALSE(f.stand.bezig);
            EXPECT_EQ(f.model->gedaan, 20);
            EXPECT_EQ(bins(f), c.verwacht);
            EXPECT_TRUE(f.Edit4->isEnabled()) << "settings back after the run";
        });
    }
}

TEST(GaltonWindow, BallsFollowTheSeededDrawsAndTheViewsChangeDuringARun)
{
    test::WithProfile profile;
    withWindow([](Tgaltonform& f) {
        f.LMDSpinEdit1->setValue(50);
        f.Startbutton->click();
        EXPECT_EQ(f.model->gedaan, 1) << "Begin drops the first ball";
        for (int i = 0; i < 9; ++i)
            f.Timer1Timer();
        ASSERT_EQ(f.model->gedaan, 10);
        // The last column holds the totals. The percentage is taken of the 50 balls set and not of
        // the 10 dropped: 10 / 50 is 20%, and one ball more makes it 22%.
        EXPECT_EQ(f.model->teltabel().back().procent, QStringLiteral("20%")) << "of the balls set, during the run";
        // A copy of its own, so that drawing into the bitmap later cannot change the picture it is
        // compared with.
        const QImage tabel = f.bitmap.copy();
        f.CheckBox1->click();
        EXPECT_TRUE(f.model->theorie);
        EXPECT_NE(f.bitmap, tabel) << "theory is drawn at once";
        f.RadioButton2->click();
        EXPECT_TRUE(f.model->grafiekweergave);
        EXPECT_EQ(f.model->gedaan, 10) << "a view change drops no ball";
        f.Timer1Timer();
        EXPECT_EQ(f.model->gedaan, 11) << "and the run goes on";
        EXPECT_EQ(f.model->teltabel().back().procent, QStringLiteral("22%"));
        int som = 0;
        for (int b : bins(f))
            som += b;
        // All balls dropped before and after the change of view are still in the bins, so
        // switching does not start the count again.
        EXPECT_EQ(som, 11);
        // The last ball's route is the one drawn: start to a bin along the next links.
        const tgat* k = f.model->start();
        int rijen = 0;
        while (k->volgende) {
            k = k->volgende;
            ++rijen;
        }
        // One link for each of the 4 rows, so the route ends in a bin and does not stop halfway.
        EXPECT_EQ(rijen, 4);
        f.Stopbutton->click();
    });
}

TEST(GaltonWindow, TooManyRowsAndBadProbabilitiesAreRefusedVisibly)
{
    test::WithProfile profile;
    withWindow([](Tgaltonform& f) {
        const QImage vorig = f.bitmap.copy();
        // setValue gets past the limit of 12 that holds for the arrows, as typing a number can, so
        // the window has to refuse 14 itself.
        f.LMDSpinEdit2->setValue(14);
        EXPECT_TRUE(f.foutbutton->isVisible());
        EXPECT_EQ(f.foutbutton->text(), QStringLiteral("Too many branches"));
        EXPECT_FALSE(f.Startbutton->isEnabled());
        EXPECT_EQ(f.bitmap, vorig) << "the last valid picture stays";
        f.LMDSpinEdit2->setValue(6);
        EXPECT_FALSE(f.foutbutton->isVisible());
        EXPECT_TRUE(f.Startbutton->isEnabled());
        // A row has one node more than the row above it: 1 + 2 + ... + 7 = 28 for 6 rows with
        // their bins.
        EXPECT_EQ(f.model->knopen.size(), 28u);

        f.LMDSpinEdit2->setValue(12);
        f.LMDSpinEdit2->stepBy(1);
        EXPECT_EQ(f.LMDSpinEdit2->value(), 12) << "the arrows stop at 12";

        f.Edit4->setText(QStringLiteral("0.5x"));
        EXPECT_TRUE(invoergeweigerd(*f.Edit4));
        EXPECT_FALSE(f.Edit4->toolTip().isEmpty());
        // A refused text leaves the last accepted chance in the model. That holds for text that is
        // not a number and, below, for a number above 1.
        EXPECT_EQ(f.model->p, 0.5L);
        f.Edit4->setText(QStringLiteral("1.5"));
        EXPECT_TRUE(invoergeweigerd(*f.Edit4));
        EXPECT_EQ(f.model->p, 0.5L);
        f.Edit4->setText(QStringLiteral("0.3"));
        EXPECT_FALSE(invoergeweigerd(*f.Edit4));
        // The field asks for the chance of falling right while the model keeps the chance of
        // falling left, so 0.3 becomes 0.7.
        EXPECT_NEAR(double(f.model->p), 0.7, 1e-15);
        // The last bin takes twelve falls to the right in a row, so its chance is 0.3 to the power
        // 12. Mixing up the two directions would give 0.7 to the power 12.
        EXPECT_NEAR(double(f.model->eindknoop(12)->bereikkans), std::pow(0.3, 12), 1e-15);
    });
}

TEST(GaltonWindow, OneBallAndRenders)
{
    test::WithProfile profile;
    const QString map = test::renderFolder(QStringLiteral("games"));
    withWindow([&](Tgaltonform& f) {
        f.LMDSpinEdit1->setValue(1);
        f.CheckBox1->click();
        run(f);
        EXPECT_EQ(f.model->gedaan, 1);
        EXPECT_FALSE(f.stand.bezig) << "a run of one ball ends";
        int vol = 0;
        for (int b : bins(f))
            vol += b == 1;
        EXPECT_EQ(vol, 1);
        const std::vector<ttelkolom> tabel = f.model->teltabel();
        // Five bins and the column with the totals.
        ASSERT_EQ(tabel.size(), 6u);
        int honderd = 0;
        for (int j = 0; j <= 4; ++j)
            honderd += tabel[j].aantal == QStringLiteral("1") && tabel[j].procent == QStringLiteral("100%");
        EXPECT_EQ(honderd, 1) << "100% in one bin";
        EXPECT_EQ(tabel[5].aantal, QStringLiteral("1"));
        EXPECT_EQ(tabel[5].procent, QStringLiteral("100%"));
        EXPECT_EQ(tabel[5].theorie, QStringLiteral("100 %"));
        // Reaching the first bin takes four falls to the left: 0.5 to the power 4 is 1/16, or
        // 6.25%.
        EXPECT_EQ(tabel[0].theorie, QStringLiteral("6.25%"));
        // The second run uses the same window with other settings. Its 200 balls at one per tick
        // stay well under the bound in run.
        f.LMDSpinEdit1->setValue(200);
        f.LMDSpinEdit2->setValue(8);
        run(f);
        EXPECT_TRUE(f.grab().save(map + QStringLiteral("/galton-table-theory.png")));
        f.RadioButton2->click();
        EXPECT_TRUE(f.grab().save(map + QStringLiteral("/galton-graph.png")));
    });
}

TEST(GaltonWindow, FastDropsTheCatchUpBallsUndrawnThenOneDrawn)
{
    test::WithProfile profile;
    std::int64_t now = 0;
    // The clock reads the local variable now, so the test decides how much time has passed between
    // two ticks.
    const tklokbron previousClock = zetsimklok([&] { return now; });
    withWindow([&](Tgaltonform& f) {
        f.SpeedButton2->click();
        f.Startbutton->click();
        EXPECT_EQ(f.model->gedaan, 1) << "Begin drops the first ball";
        EXPECT_EQ(f.Timer1->interval(), 5);
        // Has to be set before the tick, because the number of balls to catch up follows from the
        // time read during it.
        now = 50;
        f.Timer1Timer();
        // k = round(50 / 5 - (1 - 0)) = 9: ten balls without drawing and one drawn.
        EXPECT_EQ(f.model->gedaan, 12);
        int som = 0;
        for (int b : bins(f))
            som += b;
        // The balls that were not drawn have to be counted in the bins too: 1 from Begin, 10
        // undrawn and 1 drawn.
        EXPECT_EQ(som, 12);
        f.Stopbutton->click();
    });
    // The clock set above refers to a local variable, so it must not stay in place after the test
    // returns.
    zetsimklok(previousClock);
}

TEST(GaltonWindow, InfoShowsThreeBalloonsAndTheThirdClosesTheOthers)
{
    test::WithProfile profile;
    withWindow([](Tgaltonform& f) {
        f.inforbutton->click();
        ASSERT_EQ(f.hints().size(), 3u);
        // The balloons are placed relative to the window and shown at screen coordinates, hence
        // the conversion.
        EXPECT_EQ(f.hints()[0]->pos(), f.mapToGlobal(QPoint(200, 400)));
        EXPECT_TRUE(f.hints()[1]->tekst().startsWith(QStringLiteral("Normally the probability of falling")));
        EXPECT_EQ(f.hints()[2]->tekst(), QStringLiteral("The theoretical value is presented in yellow."));
        QTest::mouseClick(f.hints()[2], Qt::LeftButton);
        // Handles events that the click left waiting before the visibility is read. The closed
        // balloons are hidden but remain in the list, so they can still be asked.
        QApplication::processEvents();
        EXPECT_FALSE(f.hints()[0]->isVisible());
        EXPECT_FALSE(f.hints()[1]->isVisible());
    });
}
