// The random-numbers window's run, table, analyses, picture and preview, offscreen through menu
// code 5015, driven through the step method and the keys.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/gui/kansedit.h"
#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "datawindow/gui/ppnform.h"
#include "descriptive/gui/besstaform.h"
#include "descriptive/gui/dotplotform.h"
#include "descriptive/gui/histogramform.h"
#include "descriptive/gui/normaalplotform.h"
#include "descriptive/gui/showfrekform.h"
#include "output/gui/printbmpform.h"
#include "platform/random.h"
#include "random/gui/toevalform.h"
#include "random/gui/toonrandomform.h"
#include "random/simulatie.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "shell/gui/mysources.h"
#include "testsupport.h"

using namespace pm;

namespace {

// The window through its menu code; every other modal window it opens goes to ander.
void metvenster(const std::function<void(Ttoevalform&)>& body,
                const std::function<void(QDialog&)>& ander = {})
{
    // Tells the first random-numbers window, which gets body, from anything opened later, which
    // goes to ander. It also shows after the start that the menu code really opened the window.
    bool gezien = false;
    const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
        if (auto* f = dynamic_cast<Ttoevalform*>(&d); f && !gezien) {
            gezien = true;
            // A fixed seed makes the draws the same from one test run to the next, so checks on
            // drawn values, such as the sign and first digit of a cell, don't depend on chance.
            programRandom().seed(104);
            // A maximized window would not keep the size set below. With one fixed size the pixel
            // positions of the separators and the saved pictures stay comparable.
            f->setWindowState(Qt::WindowNoState);
            f->resize(1280, 860);
            f->show();
            // Lets the pending show and layout events through, so body finds a window that has its
            // final geometry.
            QApplication::processEvents();
            body(*f);
            return 1;
        }
        if (ander) ander(d);
        return 1;
    });
    // Drops a settings document left by an earlier test, so the window starts from its own
    // defaults.
    huidigesimulatie.reset();
    startmodule(5015);
    // The handler refers to locals of this function, so it must be gone before they are. A failed
    // ASSERT in body only returns from body, which means the old handler is put back in that case
    // too.
    zetmodaaltoner(vorige);
    EXPECT_TRUE(gezien);
}

// Ticks the switches in the test's profile. Call it before metvenster, so that they are already
// set when the window is made.
void allesaan(test::WithProfile& profiel)
{
    for (int s : {sw::selbol_toeval_som, sw::selbol_toeval_gemiddelde, sw::selbol_toeval_spreiding,
                  sw::selbol_toeval_verdeling, sw::selbol_toeval_normaal, sw::selbol_toeval_aantalintervallen,
                  sw::selbol_sampling1000, sw::selbol_hist_normaal})
        profiel.profile().zetschakelaar(s, true);
}

// True when the window took the key.
bool druk(Ttoevalform& f, int toets, const QString& tekst)
{
    // The event goes straight to the window and not to the child with the focus, so an edit field
    // cannot swallow the key. sendEvent delivers at once, and the accepted flag read afterwards is
    // the window's own answer.
    QKeyEvent e(QEvent::KeyPress, toets, Qt::NoModifier, tekst);
    QApplication::sendEvent(&f, &e);
    return e.isAccepted();
}

// Row 0 of the grid holds the headers and column 0 the record number. Records therefore start at
// row 1, and the first shown quantity is in column 1.
QStringList kop(const Ttoevalform& f)
{
    QStringList k;
    for (int c = 0; c < f.DrawGrid1->model()->columnCount(); ++c)
        k << f.celtekst(0, c);
    return k;
}

// One step of a run adds one record, so the tests use this as a step counter. The value -1 keeps
// "no results at all" apart from a results set with zero records.
int gevallen()
{
    return huidigesetup ? huidigesetup->personen().Count() : -1;
}

// Sets up whole numbers from 1 to 6, with k draws a step and n steps. Each draw gets its own
// column, so k = 2 gives V1 and V2. The quantities Sum, Mean and Spread exist only for k above 1.
void kiesgeheel(Ttoevalform& f, int k, int n)
{
    f.ComboBox1->setCurrentIndex(kGeheel);
    f.vangeheel->setValue(1);
    f.totgeheel->setValue(6);
    f.Aantalkeertrekken->setValue(k);
    f.LMDSpinEdit4->setValue(n);
}

// Walks one run from Begin to Stop. Begin makes record 1, 29 ticks bring it to 30 (dots), 30 more
// to 60 (histogram), and one last tick to 61 with the separators on.
TEST(RandomNumbersRun, MainPathFromTheTimerToTheHistogramWithSeparators)
{
    test::WithProfile profiel;
    allesaan(profiel);
    test::ScriptedDialogs dialogen;
    metvenster([](Ttoevalform& f) {
        kiesgeheel(f, 2, 10000);
        // These three boxes show the columns Sum, Mean and Spread, in that order. The formula
        // below adds its own column, named six, between them and V1.
        for (QCheckBox* c : {f.CheckBox5, f.CheckBox6, f.CheckBox7})
            c->setChecked(true);
        f.Memo1->setPlainText(QStringLiteral("six = count(v=6)"));
        // The speed buttons are indexed by speed, so entry 1 chooses speed 1, the one with a tick
        // each 500 ms.
        f.SpeedButton[1]->click();
        EXPECT_EQ(f.snelheid, 1);
        f.Startbutton->click();
        ASSERT_TRUE(f.run.bezig);
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 500);
        EXPECT_FALSE(f.keereen->isEnabled()) << "the parameters stay as they are during a run";
        EXPECT_FALSE(f.Startbutton->isEnabled());
        EXPECT_EQ(gevallen(), 1) << "Begin makes the first step at once";
        f.ComboBox3->setCurrentText("Sum");
        // Calls the timer's handler directly instead of waiting for it, which makes the number of
        // steps exact: 1 from Begin plus 29 makes 30.
        for (int i = 0; i < 29; ++i)
            f.Timer1Timer();
        const QImage stippen = f.beeld();
        EXPECT_TRUE(stippen.save(test::renderFolder("random") + "/random-numbers-dots.png"));
        EXPECT_FALSE(f.laatsteindeling) << "30 records give a dot diagram";
        for (int i = 0; i < 30; ++i)
            f.Timer1Timer();
        EXPECT_EQ(gevallen(), 60);
        EXPECT_EQ(kop(f).mid(0, 6), QStringList({"No.", "Sum", "Mean", "Spread", "six", "V1"}));
        EXPECT_EQ(f.ComboBox3->currentText(), "Sum");
        EXPECT_TRUE(f.laatsteindeling) << "60 records give a histogram";
        f.CheckBox3->setChecked(true);
        // click() also emits clicked, which setChecked() does not, so a handler tied to the user's
        // click runs as well.
        f.CheckBox1->click();
        ASSERT_TRUE(f.CheckBox1->isChecked());
        // Record 61. It also counts in the mean below, which is why that mean is worked out from
        // the results after this tick.
        f.Timer1Timer();
        // Two separators with two shares each, one observed and one from the normal curve, make
        // four texts.
        ASSERT_EQ(f.schuifteksten.size(), 4) << "observed and normal share at each separator";
        for (const QString& t : f.schuifteksten)
            EXPECT_TRUE(t.endsWith('%')) << t.toStdString();
        // The caption from the running sums of Sum.
        long double som = 0;
        // Variable 0 of the results is Sum, as the results have no variable for the record number.
        // With all quantities shown, variable i stands in grid column i + 1.
        for (const tpersoon& p : huidigesetup->personen())
            som += p.geheel(huidigesetup->variabelen()[0]);
        const long double gem = som / gevallen();
        EXPECT_TRUE(f.bijschrift.startsWith(QStringLiteral("x = ") +
                                            QString::number(static_cast<double>(gem), 'f', 2)))
            << f.bijschrift.toStdString();
        EXPECT_TRUE(f.bijschrift.contains(QStringLiteral("        SD = ")));
        EXPECT_EQ(f.celtekst(1, 0), "1");
        // Grid column 4 is the formula six, so it is variable 3 here. A count is whole, hence a
        // text without decimals.
        EXPECT_EQ(f.celtekst(1, 4),
                  QString::number(huidigesetup->personen()[0].reeel(huidigesetup->variabelen()[3]), 'f', 0));
        EXPECT_TRUE(f.beeld().save(test::renderFolder("random") + "/random-numbers-histogram.png"));
        f.Stopbutton->click();
        EXPECT_FALSE(f.run.bezig);
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_TRUE(f.keereen->isEnabled());
        EXPECT_TRUE(f.BitBtn7->isEnabled()) << "the dot plot for a run of at most 2000 steps";
    });
}

// Key 1, 2 or 3 would mean speed 0, 1 or 2, of which the last two are pressed here. Speed 0 has no
// timer and waits for Next, speed 1 ticks at 500 ms and speed 2 at 10 ms. The field onderbroken
// reads 0 while the run goes on by itself, 1 while it waits for a step and 2 after an
// interruption.
TEST(RandomNumbersRun, KeysChangeTheSpeedStepAndStop)
{
    test::WithProfile profiel;
    allesaan(profiel);
    test::ScriptedDialogs dialogen;
    metvenster([](Ttoevalform& f) {
        kiesgeheel(f, 1, 10000);
        f.Startbutton->click();
        EXPECT_EQ(f.snelheid, 0);
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_EQ(gevallen(), 1);
        f.doorgaanbutton->click();
        EXPECT_EQ(gevallen(), 2) << "Next makes one step";
        // At speed 0 the space bar makes a step. Further down, at a running speed, the same key
        // interrupts the run instead.
        EXPECT_TRUE(druk(f, Qt::Key_Space, " "));
        EXPECT_EQ(gevallen(), 3) << "so does the space bar";
        druk(f, Qt::Key_Less, "<");
        EXPECT_EQ(f.onderbroken, 1) << "there is no slower speed than a step at a time";
        EXPECT_EQ(f.snelheid, 0);
        druk(f, Qt::Key_3, "3");
        EXPECT_EQ(f.snelheid, 2);
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 10);
        EXPECT_TRUE(druk(f, Qt::Key_Greater, ">")) << "the window takes the key also at the end of the range";
        EXPECT_EQ(f.snelheid, 2) << "there is no faster speed";
        EXPECT_EQ(f.onderbroken, 0);
        EXPECT_FALSE(f.doorgaanbutton->isEnabled()) << "nothing to go on with while it runs";
        EXPECT_TRUE(druk(f, Qt::Key_2, "2"));
        EXPECT_EQ(f.snelheid, 1);
        druk(f, Qt::Key_3, "3");
        // The comma works like the less-than sign: from speed 2 it goes down to speed 1, so the
        // interval returns from 10 to 500 ms.
        druk(f, Qt::Key_Comma, ",");
        EXPECT_EQ(f.Timer1->interval(), 500);
        druk(f, Qt::Key_2, "2");
        EXPECT_EQ(f.onderbroken, 0) << "the key of the speed in use leaves the run going";
        EXPECT_EQ(f.snelheid, 1);
        druk(f, Qt::Key_Space, " ");
        EXPECT_EQ(f.onderbroken, 2) << "interrupted";
        // A tick that arrives during an interruption must not add a record. The count is still the
        // 3 reached with the space bar, so the speed changes in between made no step either.
        f.Timer1Timer();
        EXPECT_EQ(gevallen(), 3);
        // Esc closes a QDialog by default, so during a run the window has to handle the key itself
        // before the dialog does.
        druk(f, Qt::Key_Escape, QString(QChar(27)));
        EXPECT_FALSE(f.run.bezig);
        EXPECT_TRUE(f.isVisible()) << "Esc during a run ends the run, not the window";
    });
}

// With a count of 3, Begin makes the first record and two presses of Next the other two, after
// which the run ends by itself. Index -1 leaves no quantity chosen, so the steps must also work
// with nothing to draw.
TEST(RandomNumbersRun, TheCountEndsTheRunWithoutAChosenQuantity)
{
    test::WithProfile profiel;
    allesaan(profiel);
    test::ScriptedDialogs dialogen;
    metvenster([](Ttoevalform& f) {
        kiesgeheel(f, 1, 3);
        f.Startbutton->click();
        f.ComboBox3->setCurrentIndex(-1);
        f.doorgaanbutton->click();
        f.doorgaanbutton->click();
        EXPECT_FALSE(f.run.bezig);
        EXPECT_EQ(gevallen(), 3);
        f.LMDSpinEdit4->setValue(1);
        f.Startbutton->click();
        EXPECT_FALSE(f.run.bezig) << "Number of times 1 ends right after the first step";
        EXPECT_EQ(gevallen(), 1);
    });
}

// Button3 makes up to 1000 steps in one go, and stops earlier when the count is reached. A count
// of 10000 thus leaves the run going at 1000 records, while a count of 500 ends it at 500.
TEST(RandomNumbersRun, ThousandStepsInOneGo)
{
    test::WithProfile profiel;
    allesaan(profiel);
    test::ScriptedDialogs dialogen;
    metvenster([&](Ttoevalform& f) {
        kiesgeheel(f, 2, 10000);
        f.Button3->click();
        EXPECT_EQ(gevallen(), 1000);
        EXPECT_TRUE(f.run.bezig);
        // A header row and 1000 records fill 1001 rows, so at least one more row must follow them.
        EXPECT_GE(f.DrawGrid1->model()->rowCount(), 1002);
        f.Stopbutton->click();
        EXPECT_TRUE(f.BitBtn7->isEnabled()) << "the dot plot for runs of at most 2000 steps";
        f.LMDSpinEdit4->setValue(500);
        f.Button3->click();
        EXPECT_EQ(gevallen(), 500);
        EXPECT_FALSE(f.run.bezig);
        EXPECT_TRUE(dialogen.shown().empty());

        // A refused start: its message, and nothing more.
        f.vangeheel->setValue(3);
        // A range from 3 to 3 holds one number and is refused. The check must come before the old
        // results are dropped, as the 500 records have to survive it.
        f.totgeheel->setValue(3);
        f.Button3->click();
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_TRUE(dialogen.lastText().startsWith("Not correct formulas and numbers\n"));
        EXPECT_FALSE(f.run.bezig);
        EXPECT_EQ(gevallen(), 500) << "the previous results stay";
    });
}

// A formula can use another one in square brackets only when that one stands above it. With x
// before y the check reports the bad formula first and then the general message. With the lines
// swapped it reports that all is correct.
TEST(RandomNumbersRun, CheckFormulasReportsAndAFailedCheckCanBeFollowedByARun)
{
    test::WithProfile profiel;
    allesaan(profiel);
    test::ScriptedDialogs dialogen;
    metvenster([&](Ttoevalform& f) {
        kiesgeheel(f, 2, 5);
        f.Memo1->setPlainText(QStringLiteral("x = [y] + 1\ny = count(v=6)"));
        f.BitBtn2->click();
        ASSERT_EQ(dialogen.shown().size(), 2u);
        EXPECT_TRUE(dialogen.shown()[0].tekst.startsWith("not a formula "));
        EXPECT_EQ(dialogen.shown()[1].tekst, "Not correct formulas and numbers\n");
        f.Memo1->setPlainText(QStringLiteral("y = count(v=6)\nx = [y] + 1"));
        f.BitBtn2->click();
        EXPECT_EQ(dialogen.lastText(), "Correct formulas and numbers");
        f.SpeedButton[2]->click();
        // Begin makes the first of the 5 records and the four ticks below the rest, so the last
        // tick also ends the run.
        f.Startbutton->click();
        for (int i = 0; i < 4; ++i)
            f.Timer1Timer();
        EXPECT_EQ(gevallen(), 5);
        EXPECT_FALSE(f.run.bezig);
        f.BitBtn6->click();
        EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
    });
}

// A count of 60 is below the 1000 of one go, so the run is complete after the click. Throws is a
// text column and is aligned left, unlike the number in V1.
TEST(RandomNumbersTable, TheThrowsOfThrowUntilAreLeftAligned)
{
    test::WithProfile profiel;
    allesaan(profiel);
    test::ScriptedDialogs dialogen;
    metvenster([&](Ttoevalform& f) {
        f.ComboBox1->setCurrentIndex(kGooitot);
        f.LMDSpinEdit4->setValue(60);
        f.Button3->click();
        ASSERT_EQ(gevallen(), 60);
        EXPECT_EQ(kop(f), QStringList({"No.", "V1", "Throws"}));
        const QModelIndex cel = f.DrawGrid1->model()->index(1, 2);
        // The role's value can hold a vertical alignment as well, so the mask keeps just the
        // horizontal bits for the comparison.
        EXPECT_EQ(cel.data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        EXPECT_EQ(f.DrawGrid1->model()->index(1, 1).data(Qt::TextAlignmentRole).toInt() &
                      Qt::AlignHorizontal_Mask,
                  Qt::AlignRight);
        EXPECT_FALSE(cel.data().toString().isEmpty());
        f.ComboBox3->setCurrentText("Throws"); // a text column has no picture, and nothing breaks
        EXPECT_TRUE(dialogen.shown().empty());
    });
}

// Tests both sides of the limit between the two pictures, 49 and 50 records, and then that
// separators hold their place on the screen while their values follow the axis.
TEST(RandomNumbersPicture, FiftyRecordsGiveAHistogramAndTheSeparatorsKeepTheirPixels)
{
    test::WithProfile profiel;
    allesaan(profiel);
    test::ScriptedDialogs dialogen;
    metvenster([](Ttoevalform& f) {
        kiesgeheel(f, 2, 10000);
        f.Startbutton->click();
        f.ComboBox3->setCurrentText("Sum");
        // The run is at speed 0, where each press of Next makes one step. Begin made record 1, so
        // 48 presses lead to 49.
        while (gevallen() < 49)
            f.doorgaanbutton->click();
        EXPECT_FALSE(f.laatsteindeling) << "49 records: a dot diagram";
        f.doorgaanbutton->click();
        EXPECT_TRUE(f.laatsteindeling) << "50 records: a histogram";

        f.CheckBox1->click();
        // Noted before 30 more records change the data. The pixels must be equal afterwards, and
        // the values are then worked out again from them.
        const int links = f.linkerschuif.pixel, rechts = f.rechterschuif.pixel;
        EXPECT_LT(links, rechts);
        for (int i = 0; i < 30; ++i)
            f.doorgaanbutton->click();
        EXPECT_EQ(f.linkerschuif.pixel, links);
        EXPECT_EQ(f.rechterschuif.pixel, rechts);
        // Turns a pixel back into a value on the axis. For example, at 100 pixels per value and
        // waardebijnul 1, pixel 250 stands for 250 / 100 + 1 = 3.5.
        const long double verwacht = links / f.schaal.pixelsperwaarde + f.schaal.waardebijnul;
        // The edit gets a wider tolerance than the separator's own value, which leaves room for
        // rounding in the edit.
        EXPECT_NEAR(static_cast<double>(f.RVSpinEdit3->value()), static_cast<double>(verwacht), 1e-4);
        EXPECT_NEAR(static_cast<double>(f.linkerschuif.waarde), static_cast<double>(verwacht), 1e-9);

        const QImage vorig = f.beeld();
        // The midpoint lies between the two separators, so the left one moves visibly but stays
        // left of the right one.
        f.RVSpinEdit3->setValue((f.linkerschuif.waarde + f.rechterschuif.waarde) / 2);
        EXPECT_NE(f.beeld(), vorig) << "a typed separator is drawn at once";

        // A typed value beyond the axis is ignored.
        const long double voor = f.linkerschuif.waarde;
        f.RVSpinEdit3->setValue(f.assenresultaat.horizontaal.maximum + 100);
        // An exact comparison, as an ignored entry must leave the value untouched and not merely
        // close.
        EXPECT_EQ(f.linkerschuif.waarde, voor);
        f.Stopbutton->click();
    });
}

// Before a run the grid already has headers and record numbers, but blank cells. After that the
// test follows how ticking a box, changing the number of draws, sorting and a negative range
// change what the grid shows.
TEST(RandomNumbersTable, HeadersColumnsNegativeNumbersAndSorting)
{
    test::WithProfile profiel;
    allesaan(profiel);
    test::ScriptedDialogs dialogen;
    metvenster([](Ttoevalform& f) {
        EXPECT_EQ(kop(f).mid(0, 4), QStringList({"No.", "V1", "V2", "V3"}));
        EXPECT_EQ(f.celtekst(3, 0), "3");
        EXPECT_EQ(f.celtekst(3, 1), "");

        kiesgeheel(f, 3, 20);
        f.CheckBox5->setChecked(false);
        f.CheckBox6->setChecked(true);
        f.CheckBox7->setChecked(false);
        f.Memo1->setPlainText(QStringLiteral("f = sum(v)"));
        f.Button3->click();
        ASSERT_EQ(gevallen(), 20);
        EXPECT_EQ(kop(f), QStringList({"No.", "Mean", "f", "V1", "V2", "V3"}));
        // Ticking Sum after the run brings its column back without new draws. A box only hides a
        // column, and the quantity is worked out in any case.
        f.CheckBox5->click();
        EXPECT_EQ(kop(f), QStringList({"No.", "Sum", "Mean", "f", "V1", "V2", "V3"}));

        // With one draw a step and no formula, V1 is the one quantity left to choose.
        f.Aantalkeertrekken->setValue(1);
        f.Memo1->clear();
        f.LMDSpinEdit4->setValue(3);
        f.Button3->click();
        EXPECT_EQ(f.ComboBox3->count(), 1) << "one value a step: no Sum, Mean or Spread to choose";
        f.Aantalkeertrekken->setValue(3);
        f.LMDSpinEdit4->setValue(20);
        f.Memo1->setPlainText(QStringLiteral("f = sum(v)"));
        f.Button3->click();

        // A press on a V2 cell, the popup, and Sort.
        f.DrawGrid1MouseDown(5);
        f.PopupMenu1Popup();
        EXPECT_EQ(f.Sorteren1->text(), "Sort V2");
        f.Sorteren1->trigger();
        // Compares each record with the one before it, from 1 and 2 up to 19 and 20. Equal
        // neighbours are allowed, as 20 draws from six numbers must repeat.
        for (int r = 2; r <= 20; ++r)
            EXPECT_LE(f.celtekst(r - 1, 5).toInt(), f.celtekst(r, 5).toInt());

        // Negative numbers get a blank after their minus.
        f.ComboBox1->setCurrentIndex(kUniform);
        f.RVSpinEditvan->setValue(-3);
        f.RVSpinEdittot->setValue(-2);
        f.Aantalkeertrekken->setValue(1);
        f.LMDSpinEdit4->setValue(3);
        f.Button3->click();
        ASSERT_EQ(gevallen(), 3);
        // A draw between -3 and -2 has 2 before its decimal point, so the cell reads as a minus, a
        // blank and then "2.".
        EXPECT_TRUE(f.celtekst(1, 1).startsWith("- 2.")) << f.celtekst(1, 1).toStdString();
    });
}

// Opens the analyses one after another; the second function inspects each as it comes up and notes
// its name. The order of the names at the end is therefore the order of the clicks.
TEST(RandomNumbersAnalyses, TheViewsOpenWithTheirControlsHidden)
{
    test::WithProfile profiel;
    allesaan(profiel);
    test::ScriptedDialogs dialogen;
    // Collects the number of classes of each bar chart: 5 for 15 records and 10 for 100. The
    // second value shows that the classes of the first chart are not used again for the larger
    // run.
    std::vector<int> klassen;
    QStringList geopend;
    metvenster(
        [&](Ttoevalform& f) {
            f.ComboBox1->setCurrentIndex(kUniform);
            f.Aantalkeertrekken->setValue(1);
            f.LMDSpinEdit4->setValue(15);
            f.CheckBox8->setChecked(false); // no picture, so no class definition of its own
            f.Button3->click();
            f.SpeedButton3->click();
            // Step by step with the picture hidden: no histogram leaves its classes behind.
            f.LMDSpinEdit4->setValue(100);
            f.Startbutton->click();
            while (f.run.bezig)
                f.doorgaanbutton->click();
            ASSERT_EQ(gevallen(), 100);
            f.SpeedButton3->click();
            f.SpeedButton7->click();
            f.BitBtn15->click();
            f.BitBtn7->click();
        },
        [&](QDialog& d) {
            if (auto* h = dynamic_cast<Tshowhistform*>(&d)) {
                geopend << "bar chart";
                klassen.push_back(h->indeling->vast.aantal);
                EXPECT_TRUE(h->staven);
                EXPECT_EQ(h->helpcontext, 1550);
                EXPECT_TRUE(h->Button5->isHidden());
                EXPECT_TRUE(h->BitBtn1->isHidden());
                EXPECT_FALSE(h->Splitsen1->isVisible());
                EXPECT_FALSE(h->Variabele1->isVisible());
            } else if (auto* fr = dynamic_cast<Tshowfrekform*>(&d)) {
                geopend << "frequency table";
                EXPECT_TRUE(fr->Button4->isHidden());
                EXPECT_TRUE(fr->Button5->isHidden());
                EXPECT_FALSE(fr->Splitsen1->isVisible());
                ASSERT_NE(fr->huidigevariabele, nullptr);
                // The view's list holds just the column under study, so there is no other variable
                // to switch to from here.
                EXPECT_EQ(fr->variabelen, std::vector<tvariabele*>{fr->huidigevariabele});
            } else if (auto* b = dynamic_cast<Tbesstaform*>(&d)) {
                geopend << "statistics";
                EXPECT_TRUE(b->Button2->isHidden());
                EXPECT_FALSE(b->Splitsen1->isVisible());
                ASSERT_NE(b->huidigevariabele, nullptr);
                EXPECT_EQ(b->variabelen, std::vector<tvariabele*>{b->huidigevariabele});
            } else if (dynamic_cast<Tdotplotform*>(&d)) {
                geopend << "dot plot";
            }
        });
    EXPECT_EQ(klassen, (std::vector<int>{5, 10}));
    EXPECT_EQ(geopend, QStringList({"bar chart", "bar chart", "frequency table", "statistics", "dot plot"}));
}

// The normality overview goes through the modal handler and the picture output through a handler
// of its own, which counts the pictures. The second press of the output button comes with Graph
// off, so the count must stay at 1.
TEST(RandomNumbersAnalyses, NormalityOverviewAndThePictureOutput)
{
    test::WithProfile profiel;
    allesaan(profiel);
    test::ScriptedDialogs dialogen;
    TresourcesForm launcher;
    // The global pointer refers to an object on this test's stack, so it is set back to null below
    // before that object goes.
    resourcesform = &launcher;
    int beelden = 0;
    const tuitvoerbeeldtoner vorige = zetuitvoerbeeldtoner([&](Tprintbmpform& v) {
        ++beelden;
        EXPECT_FALSE(v.beeldbron.isNull());
    });
    QStringList geopend;
    metvenster(
        [&](Ttoevalform& f) {
            kiesgeheel(f, 1, 60);
            f.Button3->click();
            ASSERT_EQ(gevallen(), 60);
            f.BitBtn3->click();
            f.BitBtn4->click();
            f.CheckBox8->setChecked(false);
            f.BitBtn4->click(); // without Graph only a beep
        },
        [&](QDialog& d) {
            if (auto* n = dynamic_cast<Tnormaalplotform*>(&d)) {
                geopend << "normality";
                EXPECT_FALSE(n->Variabele1->menuAction()->isVisible()) << "one column: nothing to choose";
            }
        });
    // The handler counts in a local variable, so the earlier one must be back before this test
    // returns.
    zetuitvoerbeeldtoner(vorige);
    resourcesform = nullptr;
    EXPECT_EQ(geopend, QStringList({"normality"}));
    EXPECT_EQ(beelden, 1);
}

// While the data window is open, huidigesetup is a copy of the results, and afterwards the results
// are back in place. The copy holds the shown columns only, and changes to it must not reach the
// results.
TEST(RandomNumbersAnalyses, TheDataWindowGetsACopyWithoutTheUntickedColumns)
{
    test::WithProfile profiel;
    allesaan(profiel);
    test::ScriptedDialogs dialogen;
    QStringList kolommen;
    metvenster(
        [&](Ttoevalform& f) {
            kiesgeheel(f, 2, 10);
            f.CheckBox5->setChecked(true);
            f.CheckBox6->setChecked(true);
            f.CheckBox7->setChecked(false);
            f.Button3->click();
            ASSERT_EQ(gevallen(), 10);
            // The bare address serves to check that the very same object returns, not an equal
            // one.
            const tsetup* resultaten = huidigesetup.get();
            f.BitBtn5->click();
            EXPECT_EQ(huidigesetup.get(), resultaten);
            EXPECT_EQ(gevallen(), 10) << "deleting in the data window left the results";
            // The results keep Sum, Mean, Spread, V1 and V2, which makes five, although Spread is
            // unticked. The copy has four, as the list of names at the end shows.
            EXPECT_EQ(huidigesetup->variabelen().Count(), 5);
            EXPECT_EQ(kop(f).mid(0, 3), QStringList({"No.", "Sum", "Mean"}));
        },
        [&](QDialog& d) {
            if (dynamic_cast<Tppnform*>(&d)) {
                for (const tvariabele& v : huidigesetup->variabelen())
                    kolommen << v.naam;
                // Deletes two records from the copy. The 10 records counted after the data window
                // closes prove that the results are separate.
                huidigesetup->verwijderpersoon(0);
                huidigesetup->verwijderpersoon(0);
            }
        });
    EXPECT_EQ(kolommen, QStringList({"Sum", "Mean", "V1", "V2"}));
}

// The preview fills a parameter record of its own, so looking at a preview must not alter the
// settings of a run. A page is drawn only when its panel is visible and its parameters are
// accepted.
TEST(RandomNumbersPreview, PagesDrawnOnTheirOwnRecord)
{
    test::WithProfile profiel;
    allesaan(profiel);
    metvenster([](Ttoevalform& f) {
        f.CheckBox2->setChecked(true);
        const auto toon = [&](int soort, const char* naam) {
            f.ComboBox1->setCurrentIndex(soort);
            f.Panel9->show();
            // The panel has to be laid out before the drawing takes its size.
            QApplication::processEvents();
            f.tekenuniform();
            EXPECT_TRUE(f.laatstevoorbeeld().getekend) << naam;
            EXPECT_EQ(f.Label38->text(), f.ComboBox1->currentText());
            EXPECT_TRUE(f.voorbeeldbeeld().save(test::renderFolder("random") + "/preview-" + naam + ".png"));
        };
        f.binaantal->setValue(10);
        f.Editkansp->setText("0.5");
        toon(kBinomiaal, "binomial");
        // The preview took the 10 from the edit above, while the run's record still has the value
        // of a freshly made one.
        EXPECT_EQ(f.voorbeeldparameters().bereikmax, 10);
        EXPECT_EQ(f.runparameters().bereikmax, tparameters{}.bereikmax) << "the run's record is left alone";
        toon(kRuis, "wild-shot");
        f.LMDSpinEdit2->setValue(1);
        f.LMDSpinEdit6->setValue(6);
        f.LMDSpinEdit7->setValue(6);
        toon(kUniek, "stop-until-different");

        // Refused parameters leave the frame.
        f.ComboBox1->setCurrentIndex(kGeheel);
        f.vangeheel->setValue(3);
        f.totgeheel->setValue(3);
        f.Panel9->show();
        f.tekenuniform();
        // The earlier pages were drawn, so a false here shows that a refused drawing also clears
        // the mark of the previous one.
        EXPECT_FALSE(f.laatstevoorbeeld().getekend);
        f.Panel9->hide();
        // The range is valid again, which leaves the hidden panel as the one reason for not
        // drawing.
        f.vangeheel->setValue(1);
        f.totgeheel->setValue(6);
        f.tekenuniform();
        EXPECT_FALSE(f.laatstevoorbeeld().getekend) << "a hidden panel draws nothing";
    });
}

// The examples window is not modal, so it does not pass through the handler in metvenster and is
// reached through its global pointer instead.
TEST(RandomNumbersFormulas, TheExamplesWindow)
{
    test::WithProfile profiel;
    metvenster([](Ttoevalform& f) {
        f.BitBtn1->click();
        ASSERT_TRUE(toonrandomform);
        EXPECT_TRUE(toonrandomform->isVisible()) << "shown without waiting";
        EXPECT_EQ(toonrandomform->windowTitle(), "Examples of formulas");
        EXPECT_EQ(toonrandomform->size(), QSize(576, 363));
        EXPECT_TRUE(toonrandomform->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(toonrandomform->Memo1->isReadOnly());
        const QStringList regels = toonrandomform->Memo1->toPlainText().split('\n');
        ASSERT_EQ(regels.size(), 22);
        EXPECT_EQ(regels[6], "It is possible to take a part ofthe variables");
        EXPECT_EQ(regels[15], "var9 =  min(v) gives the minimum.");
        EXPECT_EQ(regels[21], "After // you can write comments.");
        EXPECT_TRUE(toonrandomform->grab().save(test::renderFolder("random") + "/formula-examples.png"));
        // The window stays on top and does not depend on a modal loop to end, so it is closed here
        // before the main window's test is over.
        toonrandomform->close();
    });
}

} // namespace
