// The simulation frame on a test window whose step only counts: the state table clicked
// through at each speed, the keys reaching the window through its preview, the output
// picture below the tool strip and the Info hints.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "core/gui/ballonhint.h"
#include "games/gui/simframe.h"
#include "output/gui/printbmpform.h"

using namespace pm;

namespace {

// The smallest window the frame can drive: it accepts each start, does nothing on a stop and
// counts its steps. The name passed in selects the row of the window table whose rules the test
// wants to see.
class CountingWindow : public tsimframe {
public:
    explicit CountingWindow(const char* row) : tsimframe(simvenster(row))
    {
        auto* l = new QVBoxLayout(hoofdpaneel);
        knop = new QPushButton(QStringLiteral("Focus"), hoofdpaneel);
        l->addWidget(knop);
        QObject::connect(knop, &QPushButton::clicked, [this] { ++knopklikken; });
        // A plain green panel gives the output test a known colour to look for at the edges of the
        // picture.
        hoofdpaneel->setAutoFillBackground(true);
        QPalette p = hoofdpaneel->palette();
        p.setColor(QPalette::Window, QColor(0, 200, 0));
        hoofdpaneel->setPalette(p);
        resize(500, 300);
        // Comes last, when the panel has its content and the window its size.
        prepareframe();
    }
    bool startsimuleren() override { return true; }
    void stopsimuleren() override {}
    void volgendestap(bool) override { ++stappen; }
    // One hint without a widget, which falls back on the table's general point, and one at the
    // button, which closes the others when it goes.
    std::vector<tinfohint> infohints() override
    {
        return {{QStringLiteral("General"), nullptr, std::nullopt, false},
                {QStringLiteral("The button"), knop, std::nullopt, true}};
    }
    QPushButton* knop;
    int stappen = 0;
    int knopklikken = 0;
};

// Expected states in the order Begin, Interrupt, Next or Continue, Stop; a test can then give the
// four as one row.
struct Buttons {
    bool begin, interrupt, resume, stop;
};

void expectButtons(const CountingWindow& w, Buttons b, const char* when)
{
    SCOPED_TRACE(when);
    EXPECT_EQ(w.Startbutton->isEnabled(), b.begin);
    EXPECT_EQ(w.onderbrbutton->isEnabled(), b.interrupt);
    EXPECT_EQ(w.verderbutton->isEnabled(), b.resume);
    EXPECT_EQ(w.Stopbutton->isEnabled(), b.stop);
}

// Sends the key straight to the widget, as a press and a release. Both are needed: a Qt button
// clicks on the release of Space, so the press alone would not show whether it was kept from the
// button.
void press(QWidget* target, int key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
}

} // namespace

TEST(SimulationFrame, StepRunClickedThrough)
{
    CountingWindow w("Tshowrouletteform");
    w.show();
    expectButtons(w, {true, false, false, false}, "no run");
    EXPECT_TRUE(w.SpeedButton0->isChecked());
    w.Startbutton->click();
    expectButtons(w, {false, false, true, true}, "waiting for Next");
    EXPECT_EQ(w.verderbutton->toolTip(), "Next");
    EXPECT_FALSE(w.Timer1->isActive());
    // At Step a tick must do nothing by itself; the steps come from Next.
    w.Timer1Timer();
    EXPECT_EQ(w.stappen, 0) << "no step without Next";
    w.verderbutton->click();
    EXPECT_EQ(w.stappen, 1);
    // Clicking the speed that is already chosen does not change the speed but makes a step, so the
    // count goes from 1 to 2.
    w.SpeedButton0->click();
    EXPECT_EQ(w.stappen, 2) << "the pressed speed button is Next";
    EXPECT_TRUE(w.SpeedButton0->isChecked());
    w.Stopbutton->click();
    expectButtons(w, {true, false, false, false}, "after Stop");
}

TEST(SimulationFrame, NormalAndFastRunsClickedThrough)
{
    // Goes through the two timed speeds by pointer to member, with a new window for each, so both
    // must pass the same states.
    for (QToolButton* CountingWindow::*speed : {&CountingWindow::SpeedButton1, &CountingWindow::SpeedButton2}) {
        CountingWindow w("Tshowrouletteform");
        w.show();
        (w.*speed)->click();
        EXPECT_TRUE((w.*speed)->isChecked());
        EXPECT_FALSE(w.SpeedButton0->isChecked()) << "one exclusive group";
        w.Startbutton->click();
        expectButtons(w, {false, true, false, true}, "running");
        EXPECT_TRUE(w.Timer1->isActive());
        // This row's intervals: 1000 ms at Normal and 3 ms at Fast. The ticks below are called by
        // hand, and the test processes no events in between, so the count is exactly 2.
        EXPECT_EQ(w.Timer1->interval(), speed == &CountingWindow::SpeedButton1 ? 1000 : 3);
        w.Timer1Timer();
        w.Timer1Timer();
        EXPECT_EQ(w.stappen, 2);
        w.onderbrbutton->click();
        expectButtons(w, {false, false, true, true}, "interrupted");
        EXPECT_EQ(w.verderbutton->toolTip(), "Continue");
        w.Timer1Timer();
        EXPECT_EQ(w.stappen, 2) << "ticks do nothing while interrupted";
        (w.*speed)->click();
        expectButtons(w, {false, true, false, true}, "the pressed speed continues");
        w.SpeedButton0->click();
        expectButtons(w, {false, false, true, true}, "Step during a run waits");
        EXPECT_EQ(w.verderbutton->toolTip(), "Next");
        w.Stopbutton->click();
        EXPECT_FALSE(w.Timer1->isActive());
    }
}

TEST(SimulationFrame, KeysGoThroughThePreviewAndSpaceNeverClicksTheFocusedButton)
{
    CountingWindow w("Tshowrouletteform");
    w.show();
    QApplication::setActiveWindow(&w);
    // The button has the focus, so a Space that the preview lets through would click it and raise
    // knopklikken.
    w.knop->setFocus();
    press(w.knop, Qt::Key_3, QStringLiteral("3"));
    EXPECT_TRUE(w.SpeedButton0->isChecked()) << "speed keys do nothing while idle";
    w.Startbutton->click();
    press(w.knop, Qt::Key_3, QStringLiteral("3"));
    EXPECT_TRUE(w.SpeedButton2->isChecked());
    EXPECT_EQ(w.stand.snelheid, 2);
    // The comma goes one speed down, from 2 to 1, whereas the digit 3 chose speed 2 directly.
    press(w.knop, Qt::Key_Comma, QStringLiteral(","));
    EXPECT_TRUE(w.SpeedButton1->isChecked());
    press(w.knop, Qt::Key_Space, QStringLiteral(" "));
    // State 2 is interrupted: at a timed speed Space interrupts the run, where at Step it would
    // ask for the next step.
    EXPECT_EQ(w.stand.toestand, 2);
    EXPECT_EQ(w.knopklikken, 0) << "Space went to the run, not to the button";
    press(w.knop, Qt::Key_Escape, QString(QChar(27)));
    EXPECT_FALSE(w.stand.bezig);
    press(w.knop, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(w.knopklikken, 1) << "without a run Space reaches the button";

    // Another table row with another rule: here Space is swallowed even without a run, while the
    // roulette row above lets it through to the button.
    CountingWindow banks("Tbankform");
    banks.show();
    banks.knop->setFocus();
    press(banks.knop, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(banks.knopklikken, 0) << "the banks window discards keys while idle";
}

TEST(SimulationFrame, OutputPictureStartsBelowTheToolStrip)
{
    CountingWindow w("Tshowrouletteform");
    w.show();
    QApplication::processEvents();
    // The checks below use 45 as the height of the strip, so the test stops here if that no longer
    // holds.
    ASSERT_EQ(w.werkbalk->height(), 45);
    QImage picture;
    const tuitvoerbeeldtoner previous = zetuitvoerbeeldtoner([&](Tprintbmpform& f) { picture = f.beeldbron; });
    w.uitvoerbutton->click();
    // The lambda writes to the local picture; putting the earlier shower back directly after the
    // click keeps it from being used later.
    zetuitvoerbeeldtoner(previous);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), w.width());
    EXPECT_EQ(picture.height(), w.height() - 45);
    const QRgb green = qRgb(0, 200, 0);
    // Row 0 of the picture is row 45 of the window, and x = 2 lies in the layout's margin, beside
    // the button. Green there and in the bottom row means that the crop is neither too high nor
    // too low.
    EXPECT_EQ(picture.pixel(2, 0), green) << "no strip at the top";
    EXPECT_EQ(picture.pixel(2, picture.height() - 1), green) << "no blank band at the bottom";
}

TEST(SimulationFrame, InfoShowsTheHintsAndTheLastClosesTheOthers)
{
    CountingWindow w("Tshowrouletteform");
    w.show();
    w.inforbutton->click();
    ASSERT_EQ(w.hints().size(), 2u);
    EXPECT_EQ(w.hints()[0]->pos(), w.mapToGlobal(QPoint(300, 200))) << "the table's general point";
    EXPECT_TRUE(w.hints()[0]->isVisible());
    QTest::mouseClick(w.hints()[1], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(w.hints()[0]->isVisible());
}

TEST(SimulationFrame, ActivationRulesOfTheTable)
{
    // A second window to take over the activation, so that the window under test is really
    // deactivated.
    QWidget other;
    other.show();
    CountingWindow galton("Tgaltonform");
    galton.show();
    QApplication::setActiveWindow(&galton);
    // Lets the activation reach the window before the run starts; the checks depend on those
    // events having been handled.
    QApplication::processEvents();
    galton.Startbutton->click();
    ASSERT_TRUE(galton.Timer1->isActive());
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    EXPECT_FALSE(galton.Timer1->isActive()) << "timer off on deactivation";

    CountingWindow snack("Tshowsnackform");
    snack.show();
    EXPECT_TRUE(snack.SpeedButton2->isChecked()) << "starts at Fast";
    // Step is chosen first, otherwise the check after activation would pass on the starting speed
    // alone.
    snack.SpeedButton0->click();
    QApplication::setActiveWindow(&snack);
    QApplication::processEvents();
    EXPECT_TRUE(snack.SpeedButton2->isChecked()) << "Fast again on activation";
    EXPECT_EQ(snack.stand.snelheid, 2);
}
