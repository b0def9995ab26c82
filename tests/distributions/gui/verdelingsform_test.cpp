// The distributions window driven offscreen through its launcher codes: frame, toolbar, hints
// and the binomial page.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/gui/ballonhint.h"
#include "core/instellingen.h"
#include "core/vars.h"
#include "distributions/gui/kansedit.h"
#include "distributions/gui/verdelingsform.h"
#include "shell/gui/modulestarts.h"
#include "shell/gui/scriptedwindows.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Opens the window through its launcher code and runs f while it is "shown".
void metvenster(std::int32_t code, const std::function<void(Tverdelingsform&)>& f)
{
    test::ScriptedWindows windows;
    bool gezien = false;
    windows.whileShown([&](QDialog& d) {
        auto* v = qobject_cast<Tverdelingsform*>(&d);
        ASSERT_NE(v, nullptr);
        v->resize(1000, 700);
        v->show();
        QApplication::processEvents();
        gezien = true;
        f(*v);
        v->hide();
    });
    startmodule(code);
    EXPECT_TRUE(gezien);
}

void kies(Tverdelingsform& v, int pagina)
{
    v.PageControl1->setCurrentIndex(pagina); // as a click on the tab
    QApplication::processEvents();
}

void zetbin(Tverdelingsform& v, int n, long double p)
{
    v.aantalbin->setValue(n);
    v.kansbin->setValue(p);
    QApplication::processEvents();
}

TEST(DistributionsWindow, EachLauncherCodeGivesItsPageAndTitle)
{
    const struct {
        std::int32_t code;
        int pagina;
        const char* titel;
    } gevallen[] = {{2001, 0, "Binomial distribution"}, {2005, 1, "Hyper geometric distribution"},
                    {2006, 2, "Poisson distribution"},  {2002, 3, "Normal distribution"},
                    {2003, 5, "Plots of distributions"}, {2007, 6, "Central Limit theorem"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.code);
        ASSERT_NE(zoekmodulestart(g.code)->start, nullptr);
        metvenster(g.code, [&](Tverdelingsform& v) {
            EXPECT_EQ(v.PageControl1->currentIndex(), g.pagina);
            EXPECT_EQ(v.titellabel->text(), g.titel);
            EXPECT_EQ(v.windowTitle(), "Distributions");
        });
    }
}

TEST(DistributionsWindow, TitleStaysTheLaunchersUntilTheUserPicksATab)
{
    metvenster(2005, [](Tverdelingsform& v) {
        EXPECT_EQ(v.titellabel->text(), "Hyper geometric distribution");
        kies(v, 4);
        EXPECT_EQ(v.titellabel->text(), "Exponential distribution");
        kies(v, 0);
        EXPECT_EQ(v.titellabel->text(), "Binomial distribution");
    });
}

TEST(DistributionsWindow, OpenSaveAndClearOnlyForThePlotsCode)
{
    metvenster(2003, [](Tverdelingsform& v) {
        for (int i = 0; i < 7; ++i) {
            kies(v, i);
            EXPECT_TRUE(v.SpeedButton1->isVisible() && v.SpeedButton2->isVisible() && v.wisbutton->isVisible()) << i;
        }
    });
    metvenster(2001, [](Tverdelingsform& v) {
        for (int i : {0, 5}) {
            kies(v, i);
            EXPECT_FALSE(v.SpeedButton1->isVisible() || v.SpeedButton2->isVisible() || v.wisbutton->isVisible()) << i;
        }
    });
}

TEST(DistributionsWindow, HelpContextAndOriginalByPage)
{
    metvenster(2001, [](Tverdelingsform& v) {
        const int contexten[7] = {170, 730, 1330, 1100, 1740, 620, 200};
        for (int i = 0; i < 7; ++i) {
            kies(v, i);
            EXPECT_EQ(v.helpcontext(), contexten[i]) << i;
            // Original only where the page has start values of its own.
            EXPECT_EQ(v.Veegbutton->isVisible(), i == 0 || i == 3) << i;
        }
    });
}

TEST(DistributionsWindow, InfoHintsPerPage)
{
    metvenster(2001, [](Tverdelingsform& v) {
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            kies(v, i);
            for (tballonhint* h : {v.shintalgemeen, v.shinttabel, v.shintkentallen, v.shintparameters, v.shintaanpassen})
                h->hide();
            v.inforbutton->click();
            EXPECT_TRUE(v.shintalgemeen->isVisible());
            EXPECT_EQ(v.shinttabel->isVisible(), i == 0 || i == 1 || i == 2 || i == 5);
            EXPECT_EQ(v.shintkentallen->isVisible(), i != 4);
            if (i == 4) {
                EXPECT_TRUE(v.shintalgemeen->tekst().startsWith("An exponential distribution"));
                EXPECT_FALSE(v.shintparameters->isVisible() || v.shintaanpassen->isVisible());
            }
            if (i == 0) {
                EXPECT_EQ(v.shinttabel->tekst(), "Click the table. The accompanying part of the graph is drawn red.");
            }
        }
        // Closing the key-figure hint closes the others too.
        kies(v, 0);
        v.inforbutton->click();
        QTest::mouseClick(v.shintkentallen, Qt::LeftButton);
        EXPECT_FALSE(v.shintalgemeen->isVisible() || v.shinttabel->isVisible());
    });
}

TEST(DistributionsWindow, ApproximationBoxesFollowTheProfile)
{
    for (bool aan : {false, true}) {
        test::WithProfile profiel;
        profiel.profile().zetschakelaar(sw::selbol_benadering, aan);
        metvenster(2001, [&](Tverdelingsform& v) {
            EXPECT_EQ(v.LMDCheckBox5->isVisible(), aan);
            EXPECT_EQ(v.LMDCheckBox4->isVisibleTo(v.LMDCheckBox4->parentWidget()), aan);
        });
    }
}

TEST(BinomialPageWindow, TenTrialsAtPointThree)
{
    metvenster(2001, [](Tverdelingsform& v) {
        zetbin(v, 10, 0.3L);
        EXPECT_EQ(v.DrawGrid0->rowCount(), 11); // the header row is the grid's own
        EXPECT_EQ(v.DrawGrid0->horizontalHeaderItem(1)->text(), "P( X <= k )");
        EXPECT_EQ(v.DrawGrid0->item(2, 0)->text(), "2");
        EXPECT_EQ(v.DrawGrid0->item(2, 1)->text(), " 0.3828");
        EXPECT_EQ(v.DrawGrid0->item(2, 2)->text(), " 0.2335");
        EXPECT_EQ(v.DrawGrid0->item(2, 3)->text(), " 0.8507");
        EXPECT_EQ(v.Label12->text(), "3.00");
        EXPECT_EQ(v.Label40->text(), "1.45");
        EXPECT_FALSE(v.faltbutton->isVisible());
        EXPECT_EQ(v.box.boxonder, 0);
        EXPECT_EQ(v.box.kwartiel1, 2);
        EXPECT_EQ(v.box.mediaan, 3);
        EXPECT_EQ(v.box.kwartiel3, 4);
        EXPECT_EQ(v.box.boxboven, 7);
    });
}

TEST(BinomialPageWindow, FailuresGoOnTheBanner)
{
    test::ScriptedDialogs dialogs;
    metvenster(2001, [](Tverdelingsform& v) {
        zetbin(v, 1, 0.3L);
        EXPECT_TRUE(v.faltbutton->isVisible());
        EXPECT_EQ(v.faltbutton->text(), "failed to plot");
        EXPECT_EQ(v.DrawGrid0->item(0, 1)->text(), "");
        zetbin(v, 10, 0.3L);
        EXPECT_FALSE(v.faltbutton->isVisible());
        v.kansbin->setValue(1e-16L);
        QApplication::processEvents();
        EXPECT_TRUE(v.faltbutton->isVisible());
        EXPECT_EQ(v.faltbutton->text(), "Choose probability between 0 and 1");
        // The banner is centred over the chart.
        const QPoint midden = v.PaintBox0->mapTo(&v, v.PaintBox0->rect().center());
        EXPECT_NEAR(v.faltbutton->geometry().center().x(), midden.x(), 2);
    });
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(BinomialPageWindow, ProbabilityFieldKeepsWhatWasTyped)
{
    metvenster(2001, [](Tverdelingsform& v) {
        v.kansbin->setValue(0.003L);
        EXPECT_EQ(v.kansbin->step(), 0.001L);
        EXPECT_EQ(v.kansbin->decimals(), 3);
        v.kansbin->setValue(0.999L);
        EXPECT_EQ(v.kansbin->step(), 0.0001L);
        EXPECT_EQ(v.kansbin->decimals(), 4);
        v.kansbin->setValue(0.5L);
        v.kansbin->setFocus();
        QLineEdit* e = v.kansbin->findChild<QLineEdit*>();
        e->selectAll();
        QTest::keyClicks(e, "0.0035");
        EXPECT_EQ(v.kansbin->decimals(), 3);
        EXPECT_EQ(v.kansbin->value(), 0.0035L);
    });
}

TEST(BinomialPageWindow, OriginalRestoresTheBinomialPage)
{
    metvenster(2001, [](Tverdelingsform& v) {
        zetbin(v, 25, 0.2L);
        for (QCheckBox* c : {v.CheckBox4, v.CheckBox1, v.CheckBox15, v.LMDCheckBox6})
            c->setChecked(true);
        v.Veegbutton->click();
        EXPECT_EQ(v.aantalbin->value(), 10);
        EXPECT_EQ(v.kansbin->value(), 0.5L);
        for (QCheckBox* c : {v.CheckBox4, v.CheckBox1, v.LMDCheckBox5, v.CheckBox15, v.LMDCheckBox6})
            EXPECT_FALSE(c->isChecked());
    });
}

TEST(BinomialPageWindow, PaintDoesNotCopyAnotherPagesPictureOfTheSameSize)
{
    metvenster(2001, [](Tverdelingsform& v) {
        zetbin(v, 10, 0.3L);
        const QImage binomiaal = uitvoerbitmap.copy();
        // Another page draws a chart of exactly the paint box's size into the shared picture.
        uitvoerbitmap = QImage(v.PaintBox0->size(), QImage::Format_RGB32);
        uitvoerbitmap.fill(Qt::black);
        Tverdelingsform::beeldpagina = 5;
        v.PaintBox0->repaint();
        EXPECT_EQ(Tverdelingsform::beeldpagina, 0);
        EXPECT_EQ(uitvoerbitmap, binomiaal);
    });
}

TEST(BinomialPageWindow, Renders)
{
    const QString map = test::renderFolder("distributions");
    metvenster(2001, [&](Tverdelingsform& v) {
        zetbin(v, 10, 0.3L);
        v.CheckBox15->setChecked(true);
        v.CheckBox1->setChecked(true);
        QApplication::processEvents();
        EXPECT_TRUE(uitvoerbitmap.save(map + "/binomial-boxplot-normal.png"));
        v.grab().save(map + "/binomial-window.png");
        v.CheckBox15->setChecked(false);
        v.CheckBox4->setChecked(true);
        QApplication::processEvents();
        EXPECT_TRUE(uitvoerbitmap.save(map + "/binomial-cumulative.png"));
        v.CheckBox4->setChecked(false);
        v.CheckBox1->setChecked(false);
        zetbin(v, 1000, 0.01L);
        v.LMDCheckBox6->setChecked(true);
        QApplication::processEvents();
        EXPECT_TRUE(uitvoerbitmap.save(map + "/binomial-zoom.png"));
    });
}

TEST(DistributionsWindow, OpenOfAMissingFileKeepsTheListAndSaveAddsTheExtension)
{
    QTemporaryDir dir;
    test::ScriptedDialogs dialogs;
    std::vector<tbestandsvraag> vragen;
    QStringList antwoorden{dir.filePath("weg.dst"), dir.filePath("mijn")};
    auto vorige = zetbestandsresponder([&](tbestandsvraag& vraag, QString& gekozen) {
        vragen.push_back(vraag);
        gekozen = antwoorden.takeFirst();
        return true;
    });
    metvenster(2003, [&](Tverdelingsform& v) {
        v.SpeedButton1->click();
        EXPECT_EQ(v.lijst().xtot, 3.0L);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(dialogs.lastText().contains(dir.filePath("weg.dst")));
        v.SpeedButton2->click();
    });
    zetbestandsresponder(std::move(vorige));
    ASSERT_EQ(vragen.size(), 2u);
    EXPECT_EQ(vragen[0].filter, "Distributions (*.dst)|*.dst");
    EXPECT_TRUE(QFile::exists(dir.filePath("mijn.dst")));
}

} // namespace
