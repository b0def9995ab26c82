// The ANOVA simulation window's one-factor page offscreen, opened through menu code 3009: the
// first and a later opening, the sample buttons, the run toggle and Clear, the shift buttons,
// Word, the information balloons and the F panel's slider, with renders of both pictures.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/gui/ballonhint.h"
#include "core/vars.h"
#include "output/gui/printbmpform.h"
#include "output/woordform.h"
#include "platform/random.h"
#include "platform/zip/ziparchive.h"
#include "resampling/gui/simanovavenster.h"
#include "venstervakken.h"
#include "testsupport.h"

using namespace pm;

namespace {

using anovatest::bewaar;
using anovatest::metvenster;
using anovatest::Schoon;

// Row 0 holds the headings and the sources of variation follow from row 1. Callers read the
// degrees of freedom in column 1 and F in column 4. The cell must already have an item, because
// QTableWidget::item returns null for one that was never set.
QString cel(const TsimanovaForm& f, int r, int k) { return f.DrawGrid1->item(r, k)->text(); }

// Coordinates are local to w. sendEvent delivers at once, without the event queue, so the caller
// can check the new state on the next line.
void muis(QWidget* w, QEvent::Type soort, int x, int y)
{
    const QPointF p(x, y);
    // Qt separates the button that caused the event from the buttons held after it. A move has no
    // causing button but keeps the left one held, which makes it a drag; a release names the left
    // button and leaves none held.
    QMouseEvent e(soort, p, w->mapToGlobal(p), soort == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// Both pages on a 1024 x 768 screen and at the window's smallest size: every text whole, and
// each control inside the window, where it can be reached.
TEST(AnovaSimulationWindow, BothPagesFitA1024By768ScreenWithNoTextCut)
{
    for (std::int32_t code : {3009, 3010}) {
        SCOPED_TRACE(code);
        anovatest::Schoon schoon;
        anovatest::metvenster(code, [code](TsimanovaForm& f) {
            EXPECT_LE(f.minimumSizeHint().width(), 1024);
            EXPECT_LE(f.minimumSizeHint().height(), 768);
            test::opelkemaat(f, {QSize(1024, 768), f.minimumSizeHint()}, [&f, code] {
                EXPECT_LE(f.width(), 1024);
                EXPECT_LE(f.height(), 768);
                // Only the current page is searched, since each menu code is meant to show its own
                // page.
                for (QWidget* w : f.PageControl1->currentWidget()->findChildren<QWidget*>()) {
                    // Direct children of a scroll area, such as the viewport and scroll bar
                    // containers of a table, are skipped. isVisibleTo asks whether a control would
                    // show along with the form, so deliberately hidden ones don't count.
                    if (w->isVisibleTo(&f) && !qobject_cast<QAbstractScrollArea*>(w->parentWidget()))
                        EXPECT_TRUE(f.rect().contains(QRect(w->mapTo(&f, QPoint(0, 0)), w->size())))
                            << w->objectName().toStdString() << " " << w->metaObject()->className();
                }
                // The file name carries code and size, for example window-3009-1024x768.png. The
                // temporary byte array lives until the end of the full expression, so constData
                // stays valid during the call.
                anovatest::bewaar(f.grab().toImage(),
                                  QStringLiteral("window-%1-%2x%3.png").arg(code).arg(f.width()).arg(f.height()).toUtf8().constData());
            });
        });
    }
}

TEST(AnovaWindow, FirstOpeningMakesTheDefaultModelWithOneOutcomeAndALaterOneReusesIt)
{
    test::WithProfile profiel;
    Schoon schoon;
    // A fixed seed gives the same sample in each run, so the pictures saved below can be compared
    // between runs.
    programRandom().seed(118);
    // Only an address to compare with at the second opening; anovamodel keeps the ownership.
    const t_anova* eerste = nullptr;
    metvenster(3009, [&](TsimanovaForm& f) {
        eerste = anovamodel.get();
        EXPECT_EQ(f.windowTitle(), "ANOVA");
        EXPECT_EQ(f.property("helpcontext").toInt(), 10);
        EXPECT_EQ(f.PageControl1->currentIndex(), 0);
        EXPECT_EQ(f.PageControl1->tabText(0), "One factor ANOVA");
        EXPECT_EQ(f.PageControl1->tabText(1), "Two factor ANOVA");
        EXPECT_EQ(f.BitBtn1->text(), "Random\nnumbers");
        EXPECT_EQ(f.Label9->text(), "4");
        EXPECT_EQ(f.Label10->text(), "10");
        EXPECT_EQ(f.Label6->text(), "50");
        EXPECT_EQ(f.Label7->text(), "10");
        EXPECT_EQ(f.Label17->text(), "1");
        // Opening without a model makes one and draws a sample from it straight away, hence one
        // outcome and not zero.
        EXPECT_EQ(f.sim.uitkomsten1.size(), 1u);
        // Four groups of ten give 4 - 1 = 3 degrees of freedom between groups, 40 - 4 = 36 within
        // groups and 40 - 1 = 39 in total.
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(cel(f, r, 1), QString::number(r == 1 ? 3 : r == 2 ? 36 : 39));
        EXPECT_EQ(cel(f, 0, 3), "Mean square");
        EXPECT_EQ(cel(f, 1, 4), QString::number(double(anovamodel->fwaarde), 'f', 4));
        EXPECT_EQ(f.Label12->text(), "Denominator = 36 Numerator = 3");
        const long double F = anovamodel->fwaarde;
        // The axis ends ten percent beyond the largest F, and never below 3.3: an F of 2 gives 1.1
        // * 3 = 3.3, an F of 5 gives 5.5.
        EXPECT_DOUBLE_EQ(double(f.fpaneel1.maximum), double(1.1L * std::max(3.0L, F)));
        // The run timer has its one-second interval from the start, but stays idle until the run
        // toggle is pressed.
        EXPECT_EQ(f.Timer1->interval(), 1000);
        EXPECT_FALSE(f.Timer1->isActive());
        // Ten shift buttons exist whatever the model is; just the first four, one for each group,
        // are shown.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(f.groepknoppen[static_cast<std::size_t>(i)]->isVisibleTo(&f), i < 4) << i;
        for (auto& rij : f.celknoppen)
            for (tupdown* k : rij)
                EXPECT_FALSE(k->isVisibleTo(&f));
        // The shift button stands beside its group's name, inside its band.
        const int H = f.PaintBox1->height() / 4;
        // The sample picture is split into equal bands, one per group. At a height of 400, H is
        // 100 and the button of group 2 must have its top from 200 up to and including 299.
        // Because PaintBox1 is the parent, y() is already in the picture's coordinates.
        for (int g = 0; g < 4; ++g) {
            const QWidget* k = f.groepknoppen[static_cast<std::size_t>(g)];
            EXPECT_EQ(k->parentWidget(), f.PaintBox1);
            EXPECT_GE(k->y(), g * H);
            EXPECT_LT(k->y(), (g + 1) * H);
        }
        bewaar(f.PaintBox1->beeld, "anova-sample.png");
        bewaar(f.PaintBox2->beeld, "anova-f-dots-first.png");
        bewaar(f.grab().toImage(), "anova-window.png");
    });
    metvenster(3009, [&](TsimanovaForm& f) {
        EXPECT_EQ(anovamodel.get(), eerste) << "the model outlives the window";
        // Outcomes belong to the window and not to the model, so a new window starts empty. The
        // opening draw happens only when the model is made.
        EXPECT_TRUE(f.sim.uitkomsten1.empty());
        EXPECT_EQ(f.Label17->text(), "0");
        // Without outcomes the lower bound of 3 decides the axis.
        EXPECT_EQ(f.fpaneel1.maximum, 1.1L * 3.0L);
    });
}

TEST(AnovaWindow, SampleButtonsRunToggleAndClear)
{
    test::WithProfile profiel;
    Schoon schoon;
    programRandom().seed(7);
    metvenster(3009, [](TsimanovaForm& f) {
        QTest::mouseClick(f.Button5, Qt::LeftButton);
        // The hundred new samples join the one drawn at opening: 1 + 100.
        EXPECT_EQ(f.sim.uitkomsten1.size(), 101u);
        EXPECT_EQ(f.Label17->text(), "101");
        EXPECT_EQ(f.PaintBox2->beeld, f.uitvoerbeeld) << "the F panel was drawn last";
        // The table shows the last sample.
        EXPECT_EQ(cel(f, 1, 4), QString::number(double(f.sim.uitkomsten1.back()->waarde), 'f', 4));

        f.SpeedButton2->click();
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 1000);
        // Shortened only after the one-second interval has been checked, because this overwrites
        // it.
        f.Timer1->setInterval(5); // the ticks themselves, without waiting seconds
        // qWaitFor keeps the event loop running, which the timer needs in order to tick. The test
        // is for at least 104, three more than 101, since extra ticks may pass before the
        // condition is looked at again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.sim.uitkomsten1.size() >= 104; }, 5000));
        f.SpeedButton2->click();
        EXPECT_FALSE(f.Timer1->isActive());
        // Taken after the toggle is released, so a tick during the wait would show up as a higher
        // count.
        const std::size_t nu = f.sim.uitkomsten1.size();
        QTest::qWait(30);
        EXPECT_EQ(f.sim.uitkomsten1.size(), nu) << "released: no more ticks";

        f.SpeedButton2->click();
        f.PageControl1->setCurrentIndex(1);
        EXPECT_FALSE(f.Timer1->isActive()) << "a page change stops the run";
        EXPECT_FALSE(f.SpeedButton2->isChecked());
        f.PageControl1->setCurrentIndex(0);

        f.SpeedButton2->click();
        QTest::mouseClick(f.wisbutton, Qt::LeftButton);
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_FALSE(f.SpeedButton2->isChecked());
        // Clear ends with one outcome, as a first opening does, which is why the thousand samples
        // below bring the count to 1001.
        EXPECT_EQ(f.sim.uitkomsten1.size(), 1u);
        EXPECT_EQ(f.Label17->text(), "1");

        QTest::mouseClick(f.Button4, Qt::LeftButton);
        EXPECT_EQ(f.sim.uitkomsten1.size(), 1001u);
        bewaar(f.PaintBox2->beeld, "anova-f-histogram.png");
    });
}

TEST(AnovaWindow, TheShiftButtonsOfTheGroupsMoveTheirMeanAndKeepTheWithinRow)
{
    test::WithProfile profiel;
    Schoon schoon;
    programRandom().seed(31);
    metvenster(3009, [](TsimanovaForm& f) {
        // Ten groups use every shift button; two leave eight of them hidden.
        for (std::int32_t k : {10, 2}) {
            SCOPED_TRACE(k);
            f.sim.vervangmodel1(std::make_unique<t_anova>(k, 50, 10, 5));
            // Outcomes are needed before front() is read below. The first of them is also not the
            // last sample drawn, so its change shows that older F values are recalculated too.
            f.maakanova(5);
            for (int i = 0; i < 10; ++i)
                EXPECT_EQ(f.groepknoppen[static_cast<std::size_t>(i)]->isVisibleTo(&f), i < k) << i;
            // Adding a constant to a whole group moves its mean by the same amount and leaves the
            // deviations from that mean alone, so the within-groups sum of squares can't change.
            const QString binnen = cel(f, 2, 2);
            const long double voor = f.sim.uitkomsten1.front()->waarde;
            tupdown* laatste = f.groepknoppen[static_cast<std::size_t>(k - 1)];
            QTest::mouseClick(laatste->rechts, Qt::LeftButton);
            // One click moves the group by 0.5. That value and its multiples are exact in binary,
            // so plain equality will do here.
            EXPECT_EQ(anovamodel->verschuivingen[static_cast<std::size_t>(k - 1)], 0.5L);
            EXPECT_EQ(cel(f, 2, 2), binnen) << "the within-groups row stays";
            EXPECT_NE(f.sim.uitkomsten1.front()->waarde, voor) << "stored F values are re-evaluated";
            // Two clicks to the left go from 0.5 through 0 to -0.5, which shows that the shift may
            // become negative.
            QTest::mouseClick(laatste->links, Qt::LeftButton);
            QTest::mouseClick(laatste->links, Qt::LeftButton);
            EXPECT_EQ(anovamodel->verschuivingen[static_cast<std::size_t>(k - 1)], -0.5L);
            QTest::mouseClick(f.BitBtn4, Qt::LeftButton);
            EXPECT_EQ(anovamodel->verschuivingen[static_cast<std::size_t>(k - 1)], 0.0L);
            // The F is calculated again and not restored from a copy, so a tiny rounding
            // difference is allowed.
            EXPECT_TRUE(test::relatief(f.sim.uitkomsten1.front()->waarde, voor, 1e-12L)) << "Shifts 0 gives the F as drawn";
        }
        // Works on the two-group model left by the last pass: six clicks of 0.5 put the first
        // group at a shift of 3, clearly visible in the picture.
        for (int i = 0; i < 6; ++i)
            QTest::mouseClick(f.groepknoppen[0]->rechts, Qt::LeftButton);
        bewaar(f.PaintBox1->beeld, "anova-sample-shifted.png");
    });
}

TEST(AnovaWindow, WordSendsTheCaptionsTheTableAndTheSamplePictureInOrder)
{
    test::WithProfile profiel;
    Schoon schoon;
    QTemporaryDir tmp;
    const QString oudemap = bestandenmap;
    bestandenmap = tmp.path();
    woordform = std::make_unique<TwoordForm>();
    int geopend = 0;
    // This opener only counts the calls and reports success. It refers to the local geopend, so it
    // must not outlive this test.
    woordform->opener = [&](const QString&) {
        ++geopend;
        return true;
    };
    programRandom().seed(4);
    metvenster(3009, [](TsimanovaForm& f) { QTest::mouseClick(f.wordbutton, Qt::LeftButton); });
    // The document is a zip archive with its text in content.xml. It can still be read here
    // because woordform outlives the window.
    const QString xml = QString::fromUtf8(readZipEntry(woordform->uitvoer()->documentPath(), "content.xml"));
    const auto plek = [&](const QString& t, qsizetype vanaf = 0) { return xml.indexOf(t, vanaf); };
    // The angle brackets demand an element's whole text, so ">ANOVA<" does not match inside "One
    // factor ANOVA".
    const qsizetype anova = plek(">ANOVA<"), pagina = plek(">One factor ANOVA<"), tabel = plek("<table:table ");
    const qsizetype kop = plek("Mean sum of squares"), rij = plek(">Between groups<"), beeld = plek("<draw:image");
    // indexOf gives -1 for a text that is missing. With the first position known to be at least 0,
    // the strictly rising chain below also proves that the later ones were found.
    ASSERT_GE(anova, 0) << xml.toStdString();
    EXPECT_LT(anova, pagina);
    EXPECT_LT(pagina, tabel);
    EXPECT_LT(tabel, kop);
    EXPECT_LT(kop, rij);
    EXPECT_LT(rij, beeld);
    EXPECT_GE(beeld, 0);
    EXPECT_LT(plek("<text:p"), anova) << "an empty line comes first";
    EXPECT_GE(geopend, 1);
    // Goes before the test returns, because its opener holds a reference to a local variable.
    woordform.reset();
    bestandenmap = oudemap;
}

TEST(AnovaWindow, TheSliderIsDraggedAndClampedAndReadsTheTailOfThreeGroupsOfTen)
{
    test::WithProfile profiel;
    Schoon schoon;
    programRandom().seed(12);
    // Set before the window opens, so the window takes this model over and adds no outcome of its
    // own. Three groups of ten give 2 and 27 degrees of freedom.
    anovamodel = std::make_unique<t_anova>(3, 50, 10, 10);
    metvenster(3009, [](TsimanovaForm& f) {
        EXPECT_EQ(f.Label12->text(), "Denominator = 27 Numerator = 2");
        f.maakanova(200);
        f.CheckBox6->click();
        const int y = f.fpaneel1.onder;
        // The slider starts at F = 3. An F value becomes a pixel by scale and offset, rounded to
        // the nearest: with a scale of 40 and an offset of 20 it would stand at 140.
        EXPECT_EQ(f.schuif1.pixel, static_cast<int>(std::nearbyint(3.0L * f.fpaneel1.fschaal + f.fpaneel1.fverschuiving)));

        // A press beside the slider does not grab it.
        muis(f.PaintBox2, QEvent::MouseButtonPress, f.schuif1.pixel + 8, y);
        EXPECT_EQ(f.gesleepteschuif, nullptr);
        muis(f.PaintBox2, QEvent::MouseButtonRelease, f.schuif1.pixel + 8, y);

        // Three pixels off the centre still grabs the slider, where eight did not.
        muis(f.PaintBox2, QEvent::MouseButtonPress, f.schuif1.pixel + 3, y);
        ASSERT_EQ(f.gesleepteschuif, &f.schuif1);
        // Aims to the right of the axis end, still inside the picture, so that the value has to be
        // limited.
        muis(f.PaintBox2, QEvent::MouseMove, f.PaintBox2->width() - 2, y);
        EXPECT_EQ(f.schuif1.waarde, f.fpaneel1.maximum) << "clamped to the axis end";
        EXPECT_EQ(f.schuif1.pixel, f.fpaneel1.rechts);
        // The release over the page control ends the drag.
        muis(f.PageControl1, QEvent::MouseButtonRelease, 10, 10);
        EXPECT_EQ(f.gesleepteschuif, nullptr);

        // With no F above 3 the axis would end at 3.3, short of the value wanted; a maximum of 6
        // takes it to 6.6.
        f.sim.fmaximum = std::max(f.sim.fmaximum, 6.0L); // an axis that reaches 3.5
        f.schuif1.waarde = 3.5L;
        f.tekenanovas();
        // With 2 degrees of freedom in the numerator the tail has a closed form: (1 + 2 * 3.5 /
        // 27) to the power -13.5 is about 0.0445.
        EXPECT_NEAR(double(f.schuif1.aandeel2), 0.04450875, 1e-6); // R: pf(3.5, 2, 27, lower.tail = FALSE)
        f.schuif1.waarde = 2.5L;
        f.tekenanovas();
        // Each outcome is counted on one side of the slider, so the two counts add up to the 200
        // samples drawn.
        EXPECT_EQ(f.schuif1.aantal1 + f.schuif1.aantal2, 200) << "a model that was there: no first outcome";
        bewaar(f.PaintBox2->beeld, "anova-f-slider.png");
    });
}

TEST(AnovaWindow, InfoShowsThreeBalloonsAndClosingTheGeneralOneClosesAll)
{
    test::WithProfile profiel;
    Schoon schoon;
    metvenster(3009, [](TsimanovaForm& f) {
        QTest::mouseClick(f.inforbutton, Qt::LeftButton);
        // Stops the test here if a balloon is missing, since the pointers are followed right
        // after.
        ASSERT_TRUE(f.shintalgemeen && f.shinttabel && f.shintbutton);
        for (tballonhint* h : {f.shintalgemeen, f.shinttabel, f.shintbutton})
            EXPECT_TRUE(h->isVisible());
        EXPECT_TRUE(f.shintalgemeen->tekst().startsWith("Analysis of Variance investigates wether"));
        EXPECT_EQ(f.shintbutton->tekst(), "Random numbers are drawn again. The shifts remain the same.");
        f.shinttabel->close();
        EXPECT_TRUE(f.shintalgemeen->isVisible()) << "another balloon closes only itself";
        QTest::mouseClick(f.inforbutton, Qt::LeftButton);
        // A click on a balloon closes it; the general one takes the other two along, unlike the
        // table balloon closed above.
        QTest::mouseClick(f.shintalgemeen, Qt::LeftButton);
        for (tballonhint* h : {f.shintalgemeen, f.shinttabel, f.shintbutton})
            EXPECT_FALSE(h->isVisible());
    });
}

TEST(AnovaWindow, ThousandSamplesOfALargeDesignRunAsABurstThatAPageChangeEnds)
{
    test::WithProfile profiel;
    Schoon schoon;
    programRandom().seed(100);
    // Each sample now has 10 * 100 = 1000 values against 40 in the default model, so a thousand
    // samples mean a million draws. That is enough work to be spread over a burst instead of being
    // done within the click.
    anovamodel = std::make_unique<t_anova>(10, 50, 10, 100);
    metvenster(3009, [](TsimanovaForm& f) {
        const std::vector<QWidget*> bediening = {f.BitBtn1, f.Button4, f.Button5, f.SpeedButton2, f.wisbutton,
                                                 f.BitBtn3, f.BitBtn4, f.groepknoppen[0]};
        QTest::mouseClick(f.Button4, Qt::LeftButton);
        // The click returns while the burst is still going; the rest is drawn only when the event
        // loop runs.
        ASSERT_TRUE(f.stootbezig());
        EXPECT_LT(f.sim.uitkomsten1.size(), 1000u) << "not drawn at once";
        for (QWidget* w : bediening)
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // Disabling the shift button also disables the two halves inside it, so this click has no
        // effect.
        QTest::mouseClick(f.groepknoppen[0]->rechts, Qt::LeftButton);
        EXPECT_EQ(anovamodel->verschuivingen[0], 0.0L) << "no shift while the burst goes";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.stootbezig(); }, 60000));
        // Exactly 1000, without an extra one, because the model was there before the window.
        EXPECT_EQ(f.sim.uitkomsten1.size(), 1000u);
        EXPECT_EQ(f.Label17->text(), "1000") << "redrawn at the end";
        for (QWidget* w : bediening)
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

        QTest::mouseClick(f.Button4, Qt::LeftButton);
        ASSERT_TRUE(f.stootbezig());
        f.PageControl1->setCurrentIndex(1);
        EXPECT_FALSE(f.stootbezig());
        // The second burst started from 1000 outcomes, so fewer than 2000 means that it was cut
        // short. The wait that follows gives any step still pending the chance to run.
        const std::size_t getrokken = f.sim.uitkomsten1.size();
        EXPECT_LT(getrokken, 2000u);
        QTest::qWait(50);
        EXPECT_EQ(f.sim.uitkomsten1.size(), getrokken) << "ended, not paused";
        EXPECT_TRUE(f.Button4->isEnabled());
    });
}

TEST(AnovaWindow, OutputShowsThePictureDrawnLast)
{
    test::WithProfile profiel;
    Schoon schoon;
    programRandom().seed(8);
    QImage gestuurd;
    int getoond = 0;
    // The earlier handler is kept to be put back at the end. This one refers to local variables
    // and so may not stay installed after the test.
    auto vorige = zetuitvoerbeeldtoner([&](Tprintbmpform& venster) {
        gestuurd = venster.beeldbron;
        ++getoond;
    });
    metvenster(3009, [&](TsimanovaForm& f) {
        QTest::mouseClick(f.BitBtn5, Qt::LeftButton);
        ASSERT_EQ(getoond, 1);
        // QImage compares contents, so equality means the same picture and not the same object.
        EXPECT_EQ(gestuurd, f.PaintBox2->beeld) << "a refresh draws the F panel last";
        // Drawing the sample picture alone makes it the latest one, so the same button must now
        // send the other picture.
        f.tekenanova1(); // as Word does before it sends the sample picture
        QTest::mouseClick(f.BitBtn5, Qt::LeftButton);
        EXPECT_EQ(gestuurd, f.PaintBox1->beeld);
    });
    zetuitvoerbeeldtoner(std::move(vorige));
}
