// The one-armed bandit offscreen, opened through menu code 5009 with a seeded generator: runs at
// each speed, the designer opened from the window and edited, and the renders.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/taal.h"
#include "experiments/gui/fruitform.h"
#include "platform/random.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"
#include "viastart.h"

using namespace pm;

namespace {

// The window is shown through the launcher; a designer opened from it goes to ontwerper.
void withWindow(const std::function<void(Tspeelfruitform&)>& body,
                const std::function<void(Tfruitform&)>& ontwerper = {})
{
    programRandom().seed(3);
    test::viastart<Tspeelfruitform, 11>(5009, body, [&](QDialog& d) {
        auto* o = dynamic_cast<Tfruitform*>(&d);
        EXPECT_NE(o, nullptr);
        if (!o)
            return 2;
        o->show();
        QApplication::processEvents();
        if (ontwerper)
            ontwerper(*o);
        return 1;
    });
}

void snel(Tspeelfruitform& f, int spelen)
{
    for (int i = 0; i < spelen; ++i)
        f.Timer1Timer();
}

TEST(BanditWindow, OpensAtRestWithEmptyStatistics)
{
    withWindow([](Tspeelfruitform& f) {
        f.FormActivate();
        EXPECT_EQ(f.statistiek->title(), QStringLiteral("Statistics of  0 games."));
        EXPECT_EQ(f.resultaatlabel->text(), QStringLiteral("Quits"));
        EXPECT_TRUE(f.waargenomenlabel->text().isEmpty());
        EXPECT_TRUE(f.kostenlabel->text().isEmpty());
        EXPECT_EQ(f.verwachtlabel->text(), QStringLiteral(" 82.06 %"));
        EXPECT_EQ(f.hoek, 10);
        EXPECT_EQ(f.DrawGrid1->rowCount(), 6);
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/bandit-rest.png"));
    });
}

TEST(BanditWindow, FastRunCountsHoursWithoutLeverOrFlash)
{
    withWindow([](Tspeelfruitform& f) {
        f.LMDSpinEdit1->setValue(10);
        f.SpeedButton2->click();
        f.Startbutton->click();
        EXPECT_FALSE(f.LMDSpinEdit1->isEnabled());
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        snel(f, 200);
        EXPECT_FALSE(f.Timer2->isActive());
        EXPECT_FALSE(f.Timer3->isActive());
        const std::int32_t n = f.run.aantalspelen;
        EXPECT_GE(n, 200);
        // Every completed hour is in the table, which grew by fives.
        const int uren = n / 10;
        EXPECT_GE(static_cast<int>(f.run.kostenperuur.size()), uren);
        EXPECT_EQ(f.DrawGrid1->rowCount(), static_cast<int>(f.run.kostenperuur.size()) + 1);
        long double som = 0;
        for (int k = 0; k < uren; ++k)
            som += f.run.kostenperuur[static_cast<std::size_t>(k)];
        EXPECT_EQ(som + f.run.uurbedrag, static_cast<long double>(f.run.totaaluitgekeerd) - 10 * uren);
        EXPECT_EQ(f.statistiek->title(), QStringLiteral("Statistics of  %1 games.").arg(n));
        std::int32_t winsten = 0;
        for (int j = 0; j < fruitprijzen; ++j)
            winsten += f.DrawGrid2->item(j, 0)->text().toInt();
        std::int32_t geteld = 0;
        for (auto& p : f.machine.prijzen)
            geteld += p->winsten;
        EXPECT_EQ(winsten, geteld);
        f.Stopbutton->click();
        EXPECT_TRUE(f.LMDSpinEdit1->isEnabled());
    });
}

TEST(BanditWindow, ActivationAndResizeAfterStopKeepTheHourTable)
{
    withWindow([](Tspeelfruitform& f) {
        f.LMDSpinEdit1->setValue(10);
        f.SpeedButton2->click();
        f.Startbutton->click();
        snel(f, 100);
        f.Stopbutton->click();
        const std::vector<long double> uren = f.run.kostenperuur;
        const QString cel = f.DrawGrid1->item(0, 1)->text();
        ASSERT_GT(uren.size(), 6u);
        f.FormActivate();
        f.resize(f.width() - 40, f.height() - 30);
        QApplication::processEvents();
        EXPECT_EQ(f.run.kostenperuur, uren);
        EXPECT_EQ(f.DrawGrid1->item(0, 1)->text(), cel);
        EXPECT_FALSE(f.kostenlabel->text().isEmpty());
    });
}

TEST(BanditWindow, StepPlaysAfterTenLeverFramesAndAWinFlashes)
{
    withWindow([](Tspeelfruitform& f) {
        f.Startbutton->click(); // Step: the first play starts with the lever
        bool hoek30 = false;
        for (int ronde = 0; ronde < 40 && !f.gewonnen; ++ronde) {
            if (ronde > 0)
                f.verderbutton->click();
            ASSERT_TRUE(f.Timer2->isActive());
            EXPECT_EQ(f.Timer2->interval(), 25);
            const std::int32_t voor = f.run.aantalspelen;
            for (int frame = 1; frame <= 9; ++frame) {
                f.Timer2Timer();
                EXPECT_EQ(f.hoek, 3 * frame);
                EXPECT_EQ(f.run.aantalspelen, voor);
            }
            if (!hoek30) {
                f.hoek = 30;
                f.PaintBox1->repaint();
                EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/bandit-lever30.png"));
                f.hoek = 27;
                hoek30 = true;
            }
            f.Timer2Timer();
            EXPECT_EQ(f.run.aantalspelen, voor + 1);
            EXPECT_EQ(f.hoek, 0);
            EXPECT_FALSE(f.Timer2->isActive());
            if (f.Timer3->isActive())
                break;
        }
        ASSERT_TRUE(f.gewonnen);
        ASSERT_TRUE(f.Timer3->isActive());
        EXPECT_EQ(f.Timer3->interval(), 25);
        int groen = 0, symbolen = 0;
        for (int t = 0; t < 30; ++t) {
            f.Timer3Timer();
            if (f.showteller == 0)
                break;
            (f.flitsgroen ? groen : symbolen) += 1;
            if (t == 0) {
                f.PaintBox1->repaint();
                const QRect v = f.rolvensters[0];
                EXPECT_EQ(f.PaintBox1->grab().toImage().pixelColor(v.center()), QColor(0, 255, 0));
            }
        }
        EXPECT_EQ(groen, 15);
        EXPECT_EQ(symbolen, 14);
        EXPECT_FALSE(f.Timer3->isActive());
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/bandit-win.png"));
        f.Stopbutton->click();
    });
}

TEST(BanditWindow, NormalWinFlashesEveryTenMilliseconds)
{
    withWindow([](Tspeelfruitform& f) {
        f.SpeedButton1->click();
        f.Startbutton->click();
        for (int i = 0; i < 60 && !f.Timer3->isActive(); ++i) {
            if (!f.Timer2->isActive())
                f.Timer1Timer();
            EXPECT_EQ(f.Timer2->interval(), 10);
            while (f.Timer2->isActive())
                f.Timer2Timer();
        }
        ASSERT_TRUE(f.Timer3->isActive());
        EXPECT_EQ(f.Timer3->interval(), 10);
        f.Stopbutton->click();
        EXPECT_FALSE(f.Timer3->isActive());
    });
}

TEST(BanditWindow, DesignerEditsTheWindowsMachine)
{
    std::vector<QString> meldingen;
    const tmeldingresponder vorige = zetmeldingresponder([&](const tmelding& m) {
        meldingen.push_back(m.tekst);
        return mrOk;
    });
    withWindow(
        [](Tspeelfruitform& f) {
            f.BitBtn1->click();
            EXPECT_EQ(f.machine.totaal, (std::array<std::int32_t, 3>{12, 22, 22}));
            f.FormActivate();
            EXPECT_EQ(f.verwachtlabel->text(), QStringLiteral(" 107.75 %"));
        },
        [&](Tfruitform& o) {
            EXPECT_EQ(o.percentagelabel->text(), QStringLiteral("82.06%"));
            // A letter typed in a count cell does not reach the cell.
            QTableWidget* g = o.DrawGrid1;
            g->setCurrentCell(4, 1);
            g->editItem(g->item(4, 1));
            QApplication::processEvents();
            auto* editor = g->findChild<QLineEdit*>();
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("x"));
            QTest::keyClick(editor, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(g->item(4, 1)->text(), QStringLiteral("10"));
            // The bell leaves roll 1: the total row and the percentage follow at once.
            g->item(4, 1)->setText(QStringLiteral("0"));
            EXPECT_EQ(g->item(fruitsymbolen, 1)->text(), QStringLiteral("12"));
            EXPECT_EQ(o.percentagelabel->text(), QStringLiteral("107.75%"));
            o.DrawGrid2->item(0, 3)->setText(QStringLiteral("1x"));
            EXPECT_EQ(o.DrawGrid2->item(0, 3)->text(), QStringLiteral("200"));
            EXPECT_TRUE(o.grab().save(test::renderFolder("experiments") + "/bandit-designer.png"));
        });
    zetmeldingresponder(vorige);
    EXPECT_EQ(meldingen, std::vector<QString>{QStringLiteral("Enter a whole number")});
}

} // namespace
