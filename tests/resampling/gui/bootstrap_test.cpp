// The bootstrap window offscreen, opened through menu code 2012: its main path in the three
// modes, the statistic choices, the grids typed into through their cell editors, the run with
// its count column and its animation, the data it refuses, Open, Save and the start address.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "core/help.h"
#include "core/simklok.h"
#include "core/vars.h"
#include "output/gui/printbmpform.h"
#include "platform/random.h"
#include "resampling/gui/bootstrap.h"
#include "resampling/gui/rolltoelichting.h"
#include "resampling/resamplinghulp.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "support/loopbackserver.h"
#include "support/scriptedfiledialogs.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Swaps the program clock for `now`, which a test moves by hand in milliseconds, and puts the
// earlier source back at the end of its scope. The installed lambda holds `this`, so an instance
// must stay where it was built and outlive the window that reads the clock; the tests declare it
// before they call metvenster.
class ManualClock {
public:
    ManualClock() { previous_ = zetsimklok([this] { return now; }); }
    ~ManualClock() { zetsimklok(previous_); }
    std::int64_t now = 0;

private:
    tklokbron previous_;
};

// The module start shows its window through the modal presenter, so a replacement presenter can
// run `body` on the live window where a user would otherwise act. Dialogs of another type opened
// meanwhile go to `ander`, which cancels them by default. An ASSERT in `body` returns from `body`
// alone, after which the window is still closed and the earlier presenter restored.
void metvenster(const std::function<void(Tbootstrapform&)>& body,
                const std::function<int(QDialog&)>& ander = [](QDialog&) { return mrCancel; })
{
    // A fixed seed makes the draws repeat from run to run, whatever tests drew numbers before this
    // one.
    programRandom().seed(113);
    // Without this flag a start that opened no bootstrap window would let a test pass with none of
    // the checks in `body` carried out.
    bool gezien = false;
    const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<Tbootstrapform*>(&d);
        if (!f)
            return ander(d);
        EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
        // A maximized window takes its size from the screen. The fixed 1200 by 810 gives the
        // panels, and so the pixel positions the tests compare, a known size.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1200, 810);
        f->show();
        QApplication::processEvents();
        body(*f);
        gezien = true;
        // Ending through the window's own OK button means that result() returns what that button
        // set.
        f->OKBtn->click();
        return f->result();
    });
    startmodule(2012);
    zetmodaaltoner(vorige);
    EXPECT_TRUE(gezien);
}

// Splits at spaces and skips empty parts, so "" gives an empty list and not a list with one empty
// line. A list that needs an empty line, or a line with a space in it, has to be built as a
// QStringList by hand.
QStringList regels(const char* tekst) { return QString::fromUtf8(tekst).split(' ', Qt::SkipEmptyParts); }

// A model with the given lists (no start file), freed at the end.
struct Model {
    // Fills the global model that the window edits, one list line for each word. The window does
    // not own that model: it stays readable after metvenster returns, until this object goes out
    // of scope and frees it.
    explicit Model(const char* een = "", const char* a = "", const char* b = "", const char* x = "",
                   const char* y = "")
    {
        // With the start address emptied and a model in place before the window opens, the lists
        // below are the data it shows.
        startbestandbootstrap.clear();
        huidigeboot = std::make_unique<tBoot>();
        huidigeboot->lijst1 = regels(een);
        huidigeboot->lijstA = regels(a);
        huidigeboot->lijstB = regels(b);
        huidigeboot->lijstX = regels(x);
        huidigeboot->lijstY = regels(y);
    }
    ~Model() { huidigeboot.reset(); }
};

// Eleven values with sum 141.7, so the mean is 141.7 / 11 = 12.88182. The median is 12.9, the
// sixth in order of size. Mean and median differ, which lets a test see which of the two is on
// show.
const char* const elf = "12.1 14.3 9.8 11.0 15.6 13.2 10.4 12.9 16.8 11.7 13.9";

// Types into line `regel` of a grid through its cell editor, key by key, then Enter.
void typ(tbootgridview* v, int regel, int kolom, const QString& tekst)
{
    const QModelIndex i = v->model()->index(regel, kolom);
    // A failing ASSERT here leaves this helper but not the test that called it, which then goes on
    // with its next step.
    ASSERT_TRUE(i.isValid()) << regel << ' ' << kolom;
    v->setCurrentIndex(i);
    v->edit(i);
    // Once edit() has opened an editor, the view returns it as the widget of that index. A cell
    // that may not be edited gives null.
    auto* e = qobject_cast<QLineEdit*>(v->indexWidget(i));
    ASSERT_NE(e, nullptr) << "no editor in line " << regel;
    e->selectAll();
    // keyClicks with an empty text sends no key and would leave the old value in place, so the
    // selected text is deleted with Backspace instead.
    if (tekst.isEmpty())
        QTest::keyClick(e, Qt::Key_Backspace);
    else
        QTest::keyClicks(e, tekst);
    QTest::keyClick(e, Qt::Key_Return);
    // The view commits and closes its editor through a queued call.
    QApplication::processEvents();
}

// Puts word n in row n, from row 0 on. A list longer than the grid's first rows relies on the grid
// to add rows while it fills up: eleven values go into a grid that starts with five rows.
void typlijst(tbootgridview* v, int kolom, const char* tekst)
{
    int r = 0;
    for (const QString& t : regels(tekst))
        typ(v, r++, kolom, t);
}

QString cel(const tbootgridview* v, int regel, int kolom)
{
    return v->model()->data(v->model()->index(regel, kolom)).toString();
}

QString kop(const tbootgridview* v, int kolom) { return v->model()->headerData(kolom, Qt::Horizontal).toString(); }

// Adds up a count column. An empty cell converts to 0, so rows without a value do not disturb the
// sum.
int tellingen(const tbootgridview* v, int kolom)
{
    int s = 0;
    for (int r = 0; r < v->model()->rowCount(); ++r)
        s += cel(v, r, kolom).toInt();
    return s;
}

// Pending layout and paint work is handled first, so the picture shows the state the test has just
// reached. The picture is for looking at; no check depends on it.
void bewaar(Tbootstrapform& f, const char* naam)
{
    QApplication::processEvents();
    f.grab().save(test::renderFolder("resampling") + "/" + naam);
}

} // namespace

TEST(BootstrapWindow, OpensOnOneSampleIsTypedInEveryModeRunsFastAndStops)
{
    test::WithProfile profiel;
    Model leeg;
    const QString oudadres = hulpadres;
    hulpadres = "https://help.example/pellimor/";
    QStringList geopend;
    // The replacement opener records the address that would be opened, so the help button can be
    // tested without starting a browser. Both it and the help address are globals and are put back
    // after the window has closed.
    const thulpopener oudopener = zethulpopener([&](const QString& doel, bool) { geopend << doel; });
    metvenster([](Tbootstrapform& f) {
        EXPECT_EQ(f.windowTitle(), "Bootstrap(With replacement)");
        EXPECT_EQ(f.property("helpcontext").toInt(), 108);
        EXPECT_EQ(f.ComboBox2->count(), 3);
        EXPECT_EQ(f.ComboBox2->itemText(1), "Two independent samples");
        EXPECT_EQ(f.ComboBox2->currentIndex(), 0);
        for (QStackedWidget* n : {f.Notebook1, f.Notebook2, f.Notebook3})
            EXPECT_EQ(n->currentIndex(), 0);
        EXPECT_EQ(f.PageControl1->tabText(1), "Group B");
        EXPECT_TRUE(f.RadioButton1->isChecked());
        EXPECT_TRUE(f.RadioButton3->isChecked());
        EXPECT_TRUE(f.RadioButton6->isChecked());
        EXPECT_EQ(f.CheckBox3->text(), "Regressielijn");
        EXPECT_FALSE(f.Label23->isVisibleTo(&f)) << "the t-test line is off by default";
        EXPECT_FALSE(f.inforbutton->isEnabled());
        EXPECT_TRUE(f.Timer1->isActive()) << "Timer1 ticks from creation and does nothing while idle";
        EXPECT_EQ(f.Timer1->interval(), 1000);
        EXPECT_EQ(f.Timer2->interval(), 100);
        EXPECT_EQ(f.LMDSpinEdit2->value(), 500) << "the model's maximum";
        EXPECT_EQ(f.LMDSpinEdit2->maximum(), 20000);
        EXPECT_EQ(f.LMDSpinEdit2->singleStep(), 1000);
        EXPECT_EQ(f.Label42->text(), "0");
        EXPECT_EQ(f.Label66->text(), "....");
        EXPECT_EQ(kop(f.DrawGrid1, 0), "No.");
        EXPECT_EQ(kop(f.DrawGrid1, 1), "Value");
        EXPECT_EQ(kop(f.DrawGrid4, 2), "y");
        EXPECT_EQ(f.DrawGrid1->model()->rowCount(), 5) << "six spare lines, the last without a row";
        EXPECT_EQ(f.DrawGrid1->model()->columnCount(), 2);
        // At the height of 810 set in metvenster this is (810 - 9) / 3 = 267, and the fourth panel
        // starts where the first one ends.
        const int derde = (f.height() - 9) / 3;
        EXPECT_EQ(f.Panel1->height(), derde);
        EXPECT_EQ(f.Panel4->y(), derde);
        f.infobutton->click();

        typlijst(f.DrawGrid1, 1, elf);
        // The list also holds the empty spare lines below the typed values, so only its first
        // eleven lines are compared.
        EXPECT_EQ(huidigeboot->lijst1.mid(0, 11), regels(elf));
        EXPECT_EQ(cel(f.DrawGrid1, 10, 0), "11");
        // The list keeps six empty lines after its last filled one, and the sixth has no row.
        // Eleven values therefore give 11 + 6 = 17 lines and 16 rows, just as the empty list gave
        // 6 lines and 5 rows.
        EXPECT_EQ(f.DrawGrid1->model()->rowCount(), 16);
        EXPECT_EQ(f.Label26->text(), "11");
        EXPECT_EQ(f.Label28->text(), "12.88182");
        EXPECT_EQ(f.Label2->text(), "Means");
        bewaar(f, "bootstrap-one-sample.png");

        f.ComboBox2->setCurrentIndex(1);
        for (QStackedWidget* n : {f.Notebook1, f.Notebook2, f.Notebook3})
            EXPECT_EQ(n->currentIndex(), 1);
        typlijst(f.DrawGrid2, 1, "3.1 4.5 2.2 5.8 4.0");
        f.PageControl1->setCurrentIndex(1);
        typlijst(f.DrawGrid3, 1, "5.1 6.3 4.4");
        EXPECT_EQ(f.Label15->text(), "5");
        EXPECT_EQ(f.Label16->text(), "3");
        // Group A has mean 19.6 / 5 = 3.920 and group B has 15.8 / 3 = 5.267. The difference is
        // taken as A minus B, hence -1.347 and not 1.347.
        EXPECT_EQ(f.Label20->text(), "3.920");
        EXPECT_EQ(f.Label81->text(), "-1.347");
        EXPECT_EQ(f.Label2->text(), "Difference of means");
        bewaar(f, "bootstrap-two-samples.png");

        f.ComboBox2->setCurrentIndex(2);
        typlijst(f.DrawGrid4, 1, "1 2 3 4 5");
        typlijst(f.DrawGrid4, 2, "2.1 3.9 6.2 8.1 9.8");
        EXPECT_EQ(f.Label55->text(), "5");
        // With x mean 3 and y mean 6.02 the sum of products is 19.6 and the sum of squares of x is
        // 10, so the slope is 1.96. The text is compared as a number, which leaves the count of
        // decimals free.
        EXPECT_EQ(f.Label60->text().toDouble(), 1.96);
        EXPECT_EQ(f.Label2->text(), "Slopes");

        f.SpeedButton6->click();
        f.Startbutton->click();
        ASSERT_TRUE(f.run().bezig());
        EXPECT_FALSE(f.ComboBox2->isEnabled());
        EXPECT_FALSE(f.SpeedButton5->isEnabled()) << "Open waits for the end of the run";
        EXPECT_FALSE(f.Startbutton->isEnabled());
        EXPECT_EQ(f.DrawGrid4->model()->columnCount(), 4);
        EXPECT_EQ(kop(f.DrawGrid4, 3), "Count");
        EXPECT_EQ(f.DrawGrid1->model()->columnCount(), 2) << "only the grid of the mode counts";
        EXPECT_EQ(f.Timer1->interval(), 5);
        // Start has already drawn the first resample, so 99 more steps make 100. The slot is
        // called directly instead of waiting for the 5 ms timer, which keeps the count exact.
        for (int i = 1; i < 100; ++i)
            f.Timer1Timer();
        EXPECT_EQ(f.Label42->text(), "100");
        EXPECT_EQ(f.Label66->text(), "100");
        EXPECT_EQ(f.Label47->text(), "5");
        // A resample has as many draws as there are pairs, here 5. The column shows the latest
        // resample and does not add up all 100, which would give 500.
        EXPECT_EQ(tellingen(f.DrawGrid4, 3), 5) << "the last resample's draws";
        f.stopbutton->click();
        EXPECT_FALSE(f.run().bezig());
        EXPECT_TRUE(f.ComboBox2->isEnabled());
        EXPECT_TRUE(f.SpeedButton5->isEnabled());
        EXPECT_EQ(f.DrawGrid4->model()->columnCount(), 3);
        EXPECT_EQ(f.Label42->text(), "100") << "the read-outs stay after Stop";
        bewaar(f, "bootstrap-regression.png");
    });
    // Checked after the window has closed. The list also proves that the one click on the
    // information button opened one page and nothing else did.
    EXPECT_EQ(geopend, QStringList{"https://help.example/pellimor/index.html?ballenbak.htm"});
    zethulpopener(oudopener);
    hulpadres = oudadres;
    ASSERT_NE(huidigeboot, nullptr) << "the model outlives the window";
    EXPECT_EQ(huidigeboot->lijstX.mid(0, 5), regels("1 2 3 4 5"));
}

// Runs one table over the three modes: each row clicks a radio button and then follows the choice
// through the model's field, the observed value, the caption and the counted column of the
// resamples.
TEST(BootstrapWindow, EachRadioButtonChoosesTheObservedStatisticOfItsMode)
{
    test::WithProfile profiel;
    Model data(elf, "3.1 4.5 2.2 5.8 4.0", "5.1 6.3 4.4", "1 2 3 4 5", "2.1 3.9 6.2 8.1 9.8");
    // Pointers to members let one loop serve all six buttons. `waarde` is both the number stored
    // in the choice field and the index of that statistic in a resample's outcome: for regression
    // 0 is the constant and 1 the slope. In each mode the button that is not checked at opening
    // comes first, so both clicks of a mode change something.
    struct Geval {
        int modus;
        QRadioButton* Tbootstrapform::*knop;
        std::int32_t tBoot::*keuze;
        std::int32_t waarde;
        long double tBoot::*waargenomen;
        const char* label2;
    } gevallen[] = {
        {0, &Tbootstrapform::RadioButton2, &tBoot::keuzeeen, 1, &tBoot::mediaan, "Medians"},
        {0, &Tbootstrapform::RadioButton1, &tBoot::keuzeeen, 0, &tBoot::gemiddelde, "Means"},
        {1, &Tbootstrapform::RadioButton4, &tBoot::keuzetwee, 1, &tBoot::mediaanverschil, "Difference of medians"},
        {1, &Tbootstrapform::RadioButton3, &tBoot::keuzetwee, 0, &tBoot::verschil, "Difference of means"},
        {2, &Tbootstrapform::RadioButton5, &tBoot::keuzeregressie, 0, &tBoot::constante, "Constants"},
        {2, &Tbootstrapform::RadioButton6, &tBoot::keuzeregressie, 1, &tBoot::helling, "Slopes"},
    };
    metvenster([&](Tbootstrapform& f) {
        for (const auto& g : gevallen) {
            SCOPED_TRACE(g.label2);
            // For the second row of a mode the index does not change, so no mode change clears the
            // earlier outcomes. Start has to begin a new collection by itself, or the size of 2
            // below would not hold.
            f.ComboBox2->setCurrentIndex(g.modus);
            (f.*g.knop)->click();
            EXPECT_EQ(huidigeboot.get()->*g.keuze, g.waarde);
            EXPECT_EQ(f.run().waargenomen, huidigeboot.get()->*g.waargenomen);
            EXPECT_NE(f.run().waargenomen, ongedefinieerd);
            EXPECT_EQ(f.Label2->text(), g.label2);
            // Every resample keeps both statistics; the choice picks the counted one.
            f.SpeedButton6->click();
            f.Startbutton->click();
            f.Timer1Timer();
            f.stopbutton->click();
            // Start draws one resample and the single timer step a second one. The assertion
            // guards the index 1 used next.
            ASSERT_EQ(f.run().uitkomsten.size(), 2u);
            const auto& u = f.run().uitkomsten[1];
            // The model still holds the balls of the last draw, so computing the statistics again
            // from it must give the stored outcome exactly.
            EXPECT_EQ(u, bootstraptrekking(*huidigeboot, g.modus));
            // The label shows a rounded value. The expected number goes through the same rounding
            // to `toondecimalen` before the comparison, since the unrounded one would differ in
            // its last digits.
            EXPECT_EQ(f.Label17->text().toDouble(),
                      QString::number(double(u[static_cast<std::size_t>(g.waarde)]), 'f', huidigeboot->toondecimalen)
                          .toDouble());
        }
        // The loop ended in regression mode, yet this caption of the two-sample page keeps the
        // text of the last choice made there. The label is looked up by its object name.
        EXPECT_EQ(f.findChild<QLabel*>("Label6")->text(), "Difference of means");

        // A new choice recounts the collected resamples: no new ones.
        f.ComboBox2->setCurrentIndex(0);
        f.SpeedButton6->click();
        f.Startbutton->click();
        for (int i = 1; i < 200; ++i)
            f.Timer1Timer();
        f.stopbutton->click();
        // The text is kept so that the recount can be seen: after the click on the median button
        // it must change, while the 200 resamples stay the same ones.
        const QString gemiddelden = f.Label38->text();
        f.RadioButton2->click();
        EXPECT_EQ(f.Label66->text(), "200");
        EXPECT_EQ(f.run().uitkomsten.size(), 200u);
        EXPECT_NE(f.Label38->text(), gemiddelden);
        EXPECT_EQ(f.findChild<QLabel*>("Label37")->text(), "Median");
        EXPECT_GE(f.run().aantallinks + f.run().aantalrechts, 200) << "ties count on both sides";
        f.ComboBox2->setCurrentIndex(2);
        EXPECT_EQ(f.Label42->text(), "0") << "a mode change drops the collection";
        EXPECT_EQ(f.Label66->text(), "....");
        EXPECT_TRUE(f.run().uitkomsten.empty());
    });
}

TEST(BootstrapWindow, ANewWindowShowsSlopeAndAnOpenedFileShowsOneSampleWithConstant)
{
    test::WithProfile profiel;
    Model data(elf, "1 2", "3 4", "1 2 3", "2 4 7");
    // Both choices are set to the value a new window does not use, so the checks below can tell a
    // real reset from a value that happened to be right.
    huidigeboot->keuzeregressie = 0;
    huidigeboot->keuzeeen = 1;
    QTemporaryDir map;
    tBoot bron;
    bron.lijst1 = regels("4 5 6");
    // A maximum other than the default of 500 shows that the number on screen came from the file.
    bron.maxaantal = 3000;
    const QString naam = map.filePath("les.boot");
    ASSERT_TRUE(bron.bewaar(naam));
    metvenster([&](Tbootstrapform& f) {
        EXPECT_TRUE(f.RadioButton6->isChecked()) << "a new window resets the choices";
        EXPECT_TRUE(f.RadioButton1->isChecked());
        EXPECT_EQ(huidigeboot->keuzeregressie, 1);
        // Two resamples are drawn in regression mode. The file opens in one-sample mode, so these
        // are the outcomes that Open has to drop.
        f.ComboBox2->setCurrentIndex(2);
        f.SpeedButton6->click();
        f.Startbutton->click();
        f.Timer1Timer();
        f.stopbutton->click();
        test::ScriptedFileDialogs bestanden;
        bestanden.choose(naam);
        f.SpeedButton5->click();
        ASSERT_EQ(bestanden.asked().size(), 1u);
        EXPECT_EQ(bestanden.asked()[0].filter, "*.boot|*.boot");
        EXPECT_EQ(bestanden.asked()[0].standaardextensie, "boot");
        EXPECT_EQ(f.ComboBox2->currentIndex(), 0);
        EXPECT_EQ(f.Notebook2->currentIndex(), 0);
        // Opening a file and opening a window differ here: a new window starts on the slope, while
        // a model read from a file comes with the constant chosen. A change to one of the two
        // start values must leave the other as it is.
        EXPECT_TRUE(f.RadioButton5->isChecked()) << "a file holds no choices";
        EXPECT_TRUE(f.RadioButton1->isChecked());
        EXPECT_TRUE(f.RadioButton3->isChecked());
        EXPECT_EQ(f.Label42->text(), "0") << "resamples of another mode than the file's are dropped";
        EXPECT_EQ(f.LMDSpinEdit2->value(), 3000);
        EXPECT_EQ(f.Label26->text(), "3");
        EXPECT_EQ(cel(f.DrawGrid1, 2, 1), "6");
        // Three values and five spare rows.
        EXPECT_EQ(f.DrawGrid1->model()->rowCount(), 8);
    });
}

// Open keeps the collected resamples on show only when the mode a file opens in (one sample) is
// the mode they were drawn in; otherwise they would be counted as another statistic.
TEST(BootstrapWindow, OpenKeepsTheCollectionOnlyUnderItsOwnMode)
{
    struct Geval {
        const char* naam;
        int getrokken;
        bool bewaard;
    };
    // The index is the mode the resamples are drawn in. A file opens in mode 0, so the first row
    // alone expects its collection to survive.
    const Geval gevallen[] = {{"drawn as one sample", 0, true}, {"drawn as two samples", 1, false}, {"drawn as regression", 2, false}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        test::WithProfile profiel;
        Model data(elf, "1 2", "3 4", "1 2 3", "2 4 7");
        QTemporaryDir map;
        tBoot bron;
        bron.lijst1 = regels("4 5 6");
        const QString naam = map.filePath("les.boot");
        ASSERT_TRUE(bron.bewaar(naam));
        metvenster([&](Tbootstrapform& f) {
            f.ComboBox2->setCurrentIndex(g.getrokken);
            f.SpeedButton6->click();
            f.Startbutton->click();
            f.Timer1Timer();
            f.stopbutton->click();
            // One resample comes from Start and one from the timer step. The text read next is
            // meaningful only with a collection on show, hence ASSERT.
            ASSERT_EQ(f.Label42->text(), "2");
            const QString gemiddelde = f.Label38->text();
            test::ScriptedFileDialogs bestanden;
            bestanden.choose(naam);
            f.SpeedButton5->click();
            ASSERT_EQ(bestanden.asked().size(), 1u);
            EXPECT_EQ(f.ComboBox2->currentIndex(), 0);
            EXPECT_EQ(f.run().modus, 0);
            if (g.bewaard) {
                EXPECT_EQ(f.Label42->text(), "2");
                // The grids now hold 4 5 6, but the kept outcomes still come from the eleven
                // values drawn before. Their read-out must stay the same text and not be computed
                // anew from the opened data.
                EXPECT_EQ(f.Label38->text(), gemiddelde);
                EXPECT_EQ(f.run().uitkomsten.size(), 2u);
            } else {
                EXPECT_EQ(f.Label42->text(), "0");
                EXPECT_EQ(f.Label66->text(), "....");
                EXPECT_TRUE(f.run().uitkomsten.empty());
            }
        });
    }
}

// Each case types into a running window and then compares the model's list with the grid's rows
// and the read-outs. Together they fix the rule that a grid row and a list line have the same
// index, whatever the line holds.
TEST(BootstrapWindow, GridEditsGoStraightIntoTheModelsLists)
{
    test::WithProfile profiel;
    struct Stap {
        tbootgrid grid;
        int regel, kolom;
        const char* tekst;
    };
    // The steps are data, while the expectations are a function, since each case looks at other
    // lists and labels. Each case gets a fresh model and window, so no edit carries over to the
    // next.
    struct Geval {
        const char* naam;
        int modus;
        std::vector<Stap> stappen;
        std::function<void(Tbootstrapform&)> toets;
    } gevallen[] = {
        {"a value typed in the last row brings five spare rows",
         0,
         {{tbootgrid::een, 4, 1, "7"}},
         [](Tbootstrapform& f) {
             // The 7 goes to index 4 and the lines between stay empty. Six empty lines follow the
             // last filled one, which makes 5 + 6 = 11 lines and 10 rows, against 8 lines and 7
             // rows before the edit.
             EXPECT_EQ(huidigeboot->lijst1, QStringList({"1", "2", "", "", "7", "", "", "", "", "", ""}));
             EXPECT_EQ(f.DrawGrid1->model()->rowCount(), 10);
             EXPECT_EQ(cel(f.DrawGrid1, 4, 0), "5") << "rows are numbered by line, empty ones too";
             EXPECT_EQ(f.Label26->text(), "3");
         }},
        {"an x in a new row adds lines to both pair lists",
         2,
         {{tbootgrid::regressie, 5, 1, "4"}, {tbootgrid::regressie, 5, 2, "9"}},
         [](Tbootstrapform& f) {
             // The x lands on index 5, so both lists grow to 6 + 6 = 12 lines. They must keep
             // equal lengths, because x and y of a pair share an index.
             EXPECT_EQ(huidigeboot->lijstX.size(), 12);
             EXPECT_EQ(huidigeboot->lijstY.size(), 12);
             EXPECT_EQ(huidigeboot->lijstX[5], "4");
             EXPECT_EQ(huidigeboot->lijstY[5], "9");
             EXPECT_EQ(f.DrawGrid4->model()->rowCount(), 11);
             // The lines at index 3 and 4 are still empty and form no pair, so the count goes from
             // 3 to 4 and not to 6.
             EXPECT_EQ(f.Label55->text(), "4");
         }},
        {"group B's grid edits group B only",
         1,
         {{tbootgrid::groepB, 0, 1, "8"}},
         [](Tbootstrapform& f) {
             EXPECT_EQ(huidigeboot->lijstA.mid(0, 2), regels("1 2"));
             EXPECT_EQ(huidigeboot->lijstB.mid(0, 2), regels("8 6"));
             EXPECT_EQ(f.Label16->text(), "2");
             // Group B was 4 6 and becomes 8 6, with mean 14 / 2 = 7. A write into the wrong group
             // would change A's lines above.
             EXPECT_EQ(f.Label21->text().toDouble(), 7.0);
         }},
        {"a text that is no number keeps its line and drops its value",
         0,
         {{tbootgrid::een, 1, 1, "x2"}},
         [](Tbootstrapform& f) {
             // The text stays as typed so that the user can correct it, but it no longer counts as
             // a value: one number is left of the two.
             EXPECT_EQ(huidigeboot->lijst1.mid(0, 2), QStringList({"1", "x2"}));
             EXPECT_EQ(f.Label26->text(), "1");
             EXPECT_EQ(f.DrawGrid1->model()->rowCount(), 7);
         }},
        {"an emptied cell keeps its line",
         0,
         {{tbootgrid::een, 0, 1, ""}},
         [](Tbootstrapform& f) {
             // An emptied line is not removed, because the lines below it would then move up and
             // change their row number. The mean is that of the remaining value 2.
             EXPECT_EQ(huidigeboot->lijst1.mid(0, 2), QStringList({"", "2"}));
             EXPECT_EQ(f.Label26->text(), "1");
             EXPECT_EQ(f.Label28->text(), "2.00000");
         }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Model data("1 2", "1 2", "4 6", "1 2 3", "2 4 7");
        metvenster([&](Tbootstrapform& f) {
            f.ComboBox2->setCurrentIndex(g.modus);
            for (const Stap& s : g.stappen) {
                // Group B's grid is on the second tab page, which is brought forward before a cell
                // is edited, as a user would have to do.
                if (s.grid == tbootgrid::groepB)
                    f.PageControl1->setCurrentIndex(1);
                typ(f.grid(s.grid), s.regel, s.kolom, QString::fromUtf8(s.tekst));
            }
            g.toets(f);
        });
    }
}

// Asks for an editor in the number column and expects none: the view opens no editor for a cell
// whose flags do not allow editing, and the index then has no widget.
TEST(BootstrapWindow, TheNoColumnAndTheCountsAreNotEditable)
{
    test::WithProfile profiel;
    Model data("1 2");
    metvenster([](Tbootstrapform& f) {
        const QModelIndex nr = f.DrawGrid1->model()->index(0, 0);
        f.DrawGrid1->edit(nr);
        EXPECT_EQ(f.DrawGrid1->indexWidget(nr), nullptr);
    });
}

TEST(BootstrapWindow, BallByBallEachNextDropsABallWhoseLandingRaisesItsCount)
{
    test::WithProfile profiel;
    Model data(elf);
    ManualClock klok;
    metvenster([&](Tbootstrapform& f) {
        // The fourth of the eleven values becomes a text that is no number. Ten values are left,
        // so one resample consists of ten balls.
        typ(f.DrawGrid1, 3, 1, "x");
        f.Startbutton->click();
        ASSERT_TRUE(f.run().bezig());
        EXPECT_EQ(f.doorgaanbutton->toolTip(), "Next");
        EXPECT_EQ(f.DrawGrid1->model()->columnCount(), 3);
        EXPECT_EQ(kop(f.DrawGrid1, 2), "Count");
        EXPECT_EQ(f.DrawGrid1->columnWidth(2), f.DrawGrid1->columnWidth(0) + 10);
        // The whole resample is drawn at Start and counted as drawn at once. The count column
        // follows the balls and lags behind it.
        EXPECT_EQ(f.Label42->text(), "1");
        EXPECT_EQ(tellingen(f.DrawGrid1, 2), 0) << "no ball has landed yet";
        EXPECT_EQ(cel(f.DrawGrid1, 3, 2), "") << "a line that is no value has no count";

        // Selected, but not edited, during a run; the typed key is the window's.
        const QModelIndex i = f.DrawGrid1->model()->index(0, 1);
        f.DrawGrid1->setCurrentIndex(i);
        f.DrawGrid1->edit(i);
        EXPECT_EQ(f.DrawGrid1->indexWidget(i), nullptr);
        QTest::keyClick(f.DrawGrid1, Qt::Key_7);
        EXPECT_EQ(huidigeboot->lijst1[0], "12.1");
        EXPECT_FALSE(f.SpeedButton5->isEnabled());

        // The first ball falls at Start, each further one at Next.
        for (int bal = 1; bal <= 10; ++bal) {
            // A fall takes 2000 ms of the manual clock. After the first 1000 ms the sum still
            // equals the balls landed earlier, and after the second it is one higher. The slot is
            // called by hand because the clock does not move by itself.
            SCOPED_TRACE(bal);
            if (bal > 1)
                f.doorgaanbutton->click();
            EXPECT_TRUE(f.Timer2->isActive());
            klok.now += 1000;
            f.Timer2Timer();
            EXPECT_EQ(tellingen(f.DrawGrid1, 2), bal - 1) << "the ball is still falling";
            klok.now += 1000;
            f.Timer2Timer();
            EXPECT_EQ(tellingen(f.DrawGrid1, 2), bal) << "landed after 2 s";
            EXPECT_FALSE(f.Timer2->isActive());
        }
        EXPECT_EQ(f.Label66->text(), "....") << "the flight comes after the last ball";
        // Ten balls have landed and this eleventh Next starts the flight of the outcome to the
        // distribution panel. That takes another 2000 ms, and the outcome is counted when it
        // arrives.
        f.doorgaanbutton->click();
        klok.now += 2000;
        f.Timer2Timer();
        EXPECT_EQ(f.Label66->text(), "1");
        EXPECT_FALSE(f.Timer2->isActive()) << "the next resample waits for Next";

        // With the flight done, the same button now draws the second resample. The counts of the
        // first are cleared before its first ball has landed.
        f.doorgaanbutton->click();
        EXPECT_EQ(f.Label42->text(), "2");
        EXPECT_EQ(tellingen(f.DrawGrid1, 2), 0) << "a new resample starts its counts at 0";
        f.stopbutton->click();
        EXPECT_EQ(f.DrawGrid1->model()->columnCount(), 2);
        EXPECT_TRUE(f.SpeedButton5->isEnabled());
    });
}

// After a run at ball by ball the pause state waits for Next: the pressed speed button must
// not draw a resample whose balls an edit of the grids frees.
TEST(BootstrapWindow, ThePressedSpeedButtonAfterStopLeavesTheFreedResampleBallsAlone)
{
    test::WithProfile profiel;
    Model data(elf);
    metvenster([](Tbootstrapform& f) {
        f.Startbutton->click();
        f.doorgaanbutton->click();
        f.stopbutton->click();
        ASSERT_TRUE(f.SpeedButton0->isChecked());
        // A button that is already checked stays checked when clicked but still emits its signal,
        // so the handler does run. It must find no run to continue: the number of resamples stays
        // 1 and the animation timer stays off.
        f.SpeedButton0->click();
        EXPECT_EQ(f.run().aantalresamples, 1);
        EXPECT_FALSE(f.Timer2->isActive());
        // The first click on a value cell edits again, and the typed key replaces the value.
        const QModelIndex i = f.DrawGrid1->model()->index(1, 1);
        const QRect r = f.DrawGrid1->visualRect(i);
        QTest::mouseClick(f.DrawGrid1->viewport(), Qt::LeftButton, {}, r.center());
        QTest::keyClicks(f.DrawGrid1, "7");
        // No Enter is sent here, so the list has to follow the key itself. The edit gives the
        // model new balls, which is what makes the next click on the speed button a test of stale
        // ones.
        EXPECT_EQ(huidigeboot->lijst1[1], "7");
        f.SpeedButton0->click();
        EXPECT_EQ(f.run().aantalresamples, 1);
        EXPECT_EQ(f.Label26->text(), "11");
    });
}

// Each row spoils the data of its own mode and leaves the others usable, so the refusal must come
// from the list that the mode reads. After a refusal no run exists and the controls are still
// enabled.
TEST(BootstrapWindow, DataThatCannotRunIsRefusedWithItsReason)
{
    test::WithProfile profiel;
    struct Geval {
        int modus;
        const char *een, *a, *b, *x, *y;
        // The last row has numbers on both sides but x is 2 in both pairs. The squared deviations
        // of x add up to 0, and a slope cannot be divided by that.
        const char* melding;
    } gevallen[] = {
        {0, "", "1", "2", "1 2", "1 2", "List must contain numbers"},
        {1, "1", "1 2", "", "1 2", "1 2", "Both lists should contain numbers"},
        {2, "1", "1", "2", "", "", "List must contain numbers"},
        {2, "1", "1", "2", "2 2", "1 5", "The x values must not all be equal"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.melding);
        Model data(g.een, g.a, g.b, g.x, g.y);
        metvenster([&](Tbootstrapform& f) {
            f.ComboBox2->setCurrentIndex(g.modus);
            test::ScriptedDialogs dialogen;
            f.Startbutton->click();
            ASSERT_EQ(dialogen.shown().size(), 1u);
            EXPECT_EQ(dialogen.lastText(), g.melding);
            EXPECT_FALSE(f.run().bezig());
            EXPECT_TRUE(f.Startbutton->isEnabled());
            EXPECT_TRUE(f.ComboBox2->isEnabled());
            EXPECT_EQ(f.grid(tbootgrid::een)->model()->columnCount(), 2);
        });
    }
}

TEST(BootstrapWindow, AGroupLineThatIsNoNumberIsMarkedAndStartsNothing)
{
    test::WithProfile profiel;
    Model data("1", "4 5", "6 7");
    metvenster([](Tbootstrapform& f) {
        f.ComboBox2->setCurrentIndex(1);
        test::ScriptedDialogs dialogen;
        // Two commas make the text unreadable as a number, whichever of them is taken as the
        // decimal sign.
        typ(f.DrawGrid2, 2, 1, "1,2,3");
        EXPECT_TRUE(dialogen.shown().empty()) << "nothing opens while the user types";
        const QAbstractItemModel* m = f.DrawGrid2->model();
        // The model gives red for the wrong line and an invalid variant for a good one, which
        // leaves the view its normal colour. The mark has to go away again once the line is a
        // number.
        EXPECT_EQ(m->data(m->index(2, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        EXPECT_FALSE(m->data(m->index(1, 1), Qt::ForegroundRole).isValid());
        f.Startbutton->click();
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_EQ(dialogen.lastText(), "Wrong number in list");
        EXPECT_FALSE(f.run().bezig());
        typ(f.DrawGrid2, 2, 1, "3");
        EXPECT_FALSE(m->data(m->index(2, 1), Qt::ForegroundRole).isValid());
        // The line that was wrong now counts as the third value, after 4 and 5.
        EXPECT_EQ(f.Label15->text(), "3");
    });
}

// Open reads into a new model; a file it cannot take leaves what the grids held.
TEST(BootstrapWindow, AFailedOpenLosesNoTypedDataAndAFailedSaveKeepsTheEarlierFile)
{
    test::WithProfile profiel;
    Model data("1 2 3");
    QTemporaryDir map;
    tBoot bron;
    bron.lijst1 = regels("8 9");
    const QByteArray b = test::bytesvan(bron);
    const QString stuk = map.filePath("stuk.boot"), weg = map.filePath("weg.boot");
    // Cutting off three bytes gives a file that exists but ends too early, while the second name
    // is not on disk at all. Both ways of failing must lead to one message that names the file.
    ASSERT_TRUE(test::schrijfbestand(stuk, b.left(b.size() - 3)));
    const QString eerder = map.filePath("eerder.boot");
    ASSERT_TRUE(test::schrijfbestand(eerder, b));
    metvenster([&](Tbootstrapform& f) {
        // 7000 is neither the default maximum nor the one in the file, so a model replaced halfway
        // through a failed read would show in this box.
        f.LMDSpinEdit2->setValue(7000);
        for (const QString& naam : {stuk, weg}) {
            SCOPED_TRACE(naam.toStdString());
            test::ScriptedFileDialogs bestanden;
            bestanden.choose(naam);
            test::ScriptedDialogs dialogen;
            f.SpeedButton5->click();
            ASSERT_EQ(dialogen.shown().size(), 1u);
            EXPECT_TRUE(dialogen.lastText().contains(naam));
            EXPECT_EQ(cel(f.DrawGrid1, 2, 1), "3");
            EXPECT_EQ(huidigeboot->lijst1.mid(0, 3), regels("1 2 3"));
            EXPECT_EQ(f.LMDSpinEdit2->value(), 7000);
            EXPECT_EQ(f.Label26->text(), "3");
        }
        // A save whose bytes cannot be written reports it and leaves the earlier file.
        const tresamplingschrijver oud =
            zetresamplingschrijver([](QIODevice&, const QByteArray&) { return false; });
        test::ScriptedFileDialogs bestanden;
        bestanden.choose(eerder);
        test::ScriptedDialogs dialogen;
        f.SpeedButton1->click();
        // The writer is a global, so it is put back before the first ASSERT: a failure there would
        // leave the lambda and keep the failing writer in place for later tests.
        zetresamplingschrijver(oud);
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_TRUE(dialogen.lastText().contains(eerder));
        EXPECT_TRUE(bestanden.asked()[0].overschrijfvraag);
    });
    // The bytes on disk are compared with the original ones, which shows that the failed save
    // neither emptied nor shortened the file.
    EXPECT_EQ(test::leesbestand(eerder), b);
}

TEST(BootstrapWindow, SaveWritesTheListsAndTheMaximum)
{
    test::WithProfile profiel;
    Model data("1 2 3");
    QTemporaryDir map;
    const QString doel = map.filePath("eigen.boot");
    metvenster([&](Tbootstrapform& f) {
        // Typing in the fourth row leaves a list of 4 + 6 = 10 lines in the model. The file must
        // hold the four filled ones.
        typ(f.DrawGrid1, 3, 1, "4");
        f.LMDSpinEdit2->setValue(2000);
        test::ScriptedFileDialogs bestanden;
        bestanden.choose(doel);
        test::ScriptedDialogs dialogen;
        f.SpeedButton1->click();
        EXPECT_TRUE(dialogen.shown().empty());
    });
    tBoot terug;
    // The saved bytes are read into a fresh model, so the check goes through the file and not
    // through the model still in memory. The lists are compared only if the reading succeeded.
    ASSERT_EQ(test::leesbytes(terug, test::leesbestand(doel)), tresamplinglezing::gelezen);
    EXPECT_EQ(terug.lijst1, regels("1 2 3 4")) << "the empty lines are dropped";
    EXPECT_EQ(terug.maxaantal, 2000);
}

// No Model helper is used here, since it would clear the start address and supply a model of its
// own. The test sets both globals itself and has to clear both at the end.
TEST(BootstrapWindow, AStartAddressFillsTheGridsAndAFailingOneGivesTheExampleWithOneMessage)
{
    test::WithProfile profiel;
    tBoot bron;
    bron.lijst1 = regels("5 6 7");
    bron.maxaantal = 1000;
    test::LoopbackServer server;
    server.route("/les/data.boot", test::LoopbackServer::ok(test::bytesvan(bron)));
    {
        huidigeboot.reset();
        startbestandbootstrap = server.url("/les/data.boot");
        // The recorder is set up before the window opens, because loading from the address may
        // report a problem before `body` gets control.
        test::ScriptedDialogs dialogen;
        metvenster([](Tbootstrapform& f) {
            EXPECT_EQ(cel(f.DrawGrid1, 0, 1), "5");
            EXPECT_EQ(cel(f.DrawGrid1, 2, 1), "7");
            EXPECT_EQ(f.LMDSpinEdit2->value(), 1000);
            EXPECT_EQ(f.Label26->text(), "3");
        });
        EXPECT_TRUE(dialogen.shown().empty());
    }
    {
        huidigeboot.reset();
        // This path has no route on the test server, so the request fails and the window must fall
        // back on the lists of a newly built model.
        startbestandbootstrap = server.url("/les/weg.boot");
        test::ScriptedDialogs dialogen;
        metvenster([](Tbootstrapform& f) {
            tBoot voorbeeld;
            EXPECT_EQ(cel(f.DrawGrid1, 0, 1), voorbeeld.lijst1.value(0));
        });
        EXPECT_EQ(dialogen.shown().size(), 1u);
        // The same start a second time, with the model of the first window still in place. The
        // recorder has kept its count, so a repeated message would make it 2.
        metvenster([](Tbootstrapform&) {});
        EXPECT_EQ(dialogen.shown().size(), 1u) << "reported once";
    }
    huidigeboot.reset();
    startbestandbootstrap.clear();
}

TEST(BootstrapWindow, CommentsEditTheExplanationOfTheModeOnShow)
{
    test::WithProfile profiel;
    Model data("1 2");
    // Text is put in the second mode's explanation alone. The dialog must show it, and after OK
    // the first mode's explanation must still be empty.
    huidigeboot->toelichting2 = {QStringLiteral("two")};
    metvenster(
        [](Tbootstrapform& f) {
            f.ComboBox2->setCurrentIndex(1);
            f.Button1->click();
            EXPECT_EQ(huidigeboot->toelichting2, QStringList({"new"}));
            EXPECT_TRUE(huidigeboot->toelichting1.isEmpty());
        },
        [](QDialog& d) {
            auto* e = dynamic_cast<Trolltoelichtingsform*>(&d);
            if (!e)
                return mrCancel;
            EXPECT_EQ(e->Memo1->toPlainText(), "two");
            e->Memo1->setPlainText("new");
            e->OKBtn->click();
            return e->result();
        });
}

// Follows one resample along the manual clock: the balls fall until 10 s, the result stays until
// 12 s, the outcome flies until 14 s and rests until 16 s. Timer2 drives the animation and Timer1
// the next draw, and they take turns, so no new resample replaces one that is still being shown.
TEST(BootstrapWindow, SetBySetRunsOnBothTimersAndASpeedChangeFinishesTheAnimation)
{
    test::WithProfile profiel;
    Model data(elf);
    ManualClock klok;
    metvenster([&](Tbootstrapform& f) {
        f.SpeedButton2->click();
        f.Startbutton->click();
        EXPECT_TRUE(f.Timer2->isActive());
        EXPECT_FALSE(f.Timer1->isActive()) << "no step while a resample is animated";
        klok.now = 5000;
        f.Timer2Timer();
        // Halfway through the 10 s some of the eleven balls have landed and some have not. The
        // test asks for a number in between, not an exact one.
        const int halverwege = tellingen(f.DrawGrid1, 2);
        EXPECT_GT(halverwege, 0);
        EXPECT_LT(halverwege, 11);
        klok.now = 10000;
        f.Timer2Timer();
        EXPECT_EQ(tellingen(f.DrawGrid1, 2), 11) << "all balls have fallen after 10 s";
        // The value -100 lies outside the panel and marks a dot that is not in flight.
        EXPECT_EQ(f.run().dotx, -100) << "the resample stays on show until 12 s";
        klok.now = 13000;
        f.Timer2Timer();
        EXPECT_NE(f.run().dotx, -100) << "the dot flies from 12 to 14 s";
        klok.now = 14000;
        f.Timer2Timer();
        EXPECT_EQ(f.Label66->text(), "1");
        EXPECT_TRUE(f.Timer2->isActive()) << "the result stays 2 s";
        // Just past 16 s the pause is over. Timer2 stops and Timer1 takes over at the 500 ms pace
        // of this speed; its next step draws the second resample and starts Timer2 again.
        klok.now = 16100;
        f.Timer2Timer();
        EXPECT_FALSE(f.Timer2->isActive());
        ASSERT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 500);
        f.Timer1Timer();
        EXPECT_EQ(f.Label42->text(), "2");
        EXPECT_TRUE(f.Timer2->isActive());

        // The second resample is one second into its animation when the speed changes. Its
        // remaining balls and its outcome must be counted at once, or the totals would fall one
        // resample behind.
        klok.now += 1000;
        f.Timer2Timer();
        f.SpeedButton6->click();
        EXPECT_FALSE(f.Timer2->isActive()) << "a speed change finishes the animation at once";
        EXPECT_EQ(f.Label66->text(), "2");
        EXPECT_EQ(tellingen(f.DrawGrid1, 2), 11);
        EXPECT_TRUE(f.run().bezig());
        EXPECT_EQ(f.Timer1->interval(), 5);
        f.Timer1Timer();
        EXPECT_EQ(f.Label42->text(), "3");
        f.stopbutton->click();
    });
}

// Group A has two values and group B one, and the balls of A fall first, so the expected colours
// are lime, lime and yellow. The colour is read from the painted panel while the ball is in the
// air.
TEST(BootstrapWindow, ABallOfGroupBFallsYellowAndOneOfGroupALime)
{
    test::WithProfile profiel;
    Model data("1", "1 2", "3");
    ManualClock klok;
    metvenster([&](Tbootstrapform& f) {
        f.ComboBox2->setCurrentIndex(1);
        f.Startbutton->click();
        std::vector<QColor> kleuren;
        for (int bal = 0; bal < 3; ++bal) {
            if (bal > 0)
                f.doorgaanbutton->click();
            klok.now += 1000;
            f.Timer2Timer();
            // The pixel position is taken from the ball with this index, so the ball that is
            // falling must be the same one.
            ASSERT_EQ(f.run().valplek, bal);
            const QPoint midden(f.model().steekproef[static_cast<std::size_t>(bal)]->x, f.run().valy);
            kleuren.push_back(f.PaintBox2->grab().toImage().pixelColor(midden));
            klok.now += 1000;
            f.Timer2Timer();
        }
        EXPECT_EQ(kleuren, std::vector<QColor>({QColor(0, 255, 0), QColor(0, 255, 0), QColor(255, 255, 0)}));
        // All three balls have landed: two counts belong to group A's grid and one to group B's.
        EXPECT_EQ(tellingen(f.DrawGrid2, 2) + tellingen(f.DrawGrid3, 2), 3) << "both group grids count";
        EXPECT_EQ(tellingen(f.DrawGrid3, 2), 1);
        f.stopbutton->click();
    });
}

TEST(BootstrapWindow, KeysActOnlyDuringARun)
{
    test::WithProfile profiel;
    Model data(elf);
    metvenster([](Tbootstrapform& f) {
        f.activateWindow();
        const QModelIndex i = f.DrawGrid1->model()->index(0, 1);
        f.DrawGrid1->setCurrentIndex(i);
        // With no run going the key starts an edit in the selected cell. During a run the same key
        // on the same grid sets the speed, and key 3 stands for index 2 because the keys count
        // from 1.
        QTest::keyClick(f.DrawGrid1, Qt::Key_3);
        EXPECT_EQ(f.run().snelheid(), 0) << "while idle the key reaches the grid";
        QApplication::processEvents();
        EXPECT_EQ(huidigeboot->lijst1[0], "3");
        f.Startbutton->click();
        QTest::keyClick(f.DrawGrid1, Qt::Key_3);
        EXPECT_EQ(f.run().snelheid(), 2);
        EXPECT_EQ(f.Timer1->interval(), 5);
        QTest::keyClick(&f, Qt::Key_Space);
        EXPECT_EQ(f.run().stand.toestand, 2);
        EXPECT_EQ(f.doorgaanbutton->toolTip(), "Continue");
        // Esc closes a dialog by default. During a run the window has to handle the key itself,
        // otherwise the window would close along with the run.
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.run().bezig());
        EXPECT_TRUE(f.isVisible()) << "Esc stops the run, not the window";
    });
}

TEST(BootstrapWindow, TheTTestLineFollowsTheProfileAndOutputTakesTheWholeWindow)
{
    test::WithProfile profiel;
    // The line is off by default, so the switch is set in the test profile before the window is
    // opened.
    profiel.profile().zetschakelaar(sw::selbol_randomttest, true);
    Model data("1", "1 2", "3 5");
    QImage gegeven;
    // The replacement takes the picture from the output form and shows nothing, so the test can
    // compare size and colours of what would have been printed.
    const tuitvoerbeeldtoner vorige = zetuitvoerbeeldtoner([&](Tprintbmpform& p) { gegeven = p.beeldbron; });
    metvenster([&](Tbootstrapform& f) {
        f.ComboBox2->setCurrentIndex(1);
        EXPECT_TRUE(f.Label18->isVisibleTo(&f));
        EXPECT_TRUE(f.Label23->isVisibleTo(&f));
        EXPECT_EQ(f.Label23->text(), QString::asprintf("%.4f", double(huidigeboot->toets)));
        f.BitBtn1->click();
        ASSERT_EQ(gegeven.size(), f.size());
        const QHeaderView* kop = f.DrawGrid2->horizontalHeader();
        // The picture covers the whole window, so a point in the header is first mapped to window
        // coordinates. It lies 5 pixels inside the value column and halfway down the header.
        const QPoint p = kop->mapTo(&f, QPoint(kop->sectionViewportPosition(1) + 5, kop->height() / 2));
        EXPECT_EQ(gegeven.pixelColor(p), QColor(0, 255, 0)) << "group A's lime header is in the picture";
    });
    zetuitvoerbeeldtoner(vorige);
}

// "1e5" is one value in the line map and none in the token parse: the balls of the resample
// are those of the token parse, and no ball past them falls or is painted.
TEST(BootstrapWindow, AGroupLineTheLineMapCountsButTheParseDoesNotLandsEveryBallWithinTheResample)
{
    test::WithProfile profiel;
    for (int snelheid : {0, 1}) {
        SCOPED_TRACE(snelheid);
        // Group A's middle line yields no ball, so a resample has 2 + 2 = 4 balls although five
        // lines are filled. The assertion below makes sure that the two counts differ; if they
        // were equal the test would check nothing.
        Model data("1", "3.1 1e5 2.2", "5.1 6.3");
        ManualClock klok;
        metvenster([&](Tbootstrapform& f) {
            f.ComboBox2->setCurrentIndex(1);
            const std::int32_t n = huidigeboot->aantalA + huidigeboot->aantalB;
            ASSERT_NE(huidigeboot->aantal, n);
            f.snelheidsknoppen->button(snelheid)->click();
            f.Startbutton->click();
            ASSERT_TRUE(f.run().bezig());
            // Each turn moves the clock 100 ms, so the cap of 400 turns covers 40 s. Set by set
            // needs about 16 s for each resample and draws the third after some 32 s; ball by ball
            // needs 4 falls and a flight of 2 s each, so it gets there sooner. The cap stops a run
            // that hangs.
            for (int i = 0; i < 400 && f.run().aantalresamples < 3; ++i) {
                klok.now += 100;
                f.Timer2Timer();
                if (!f.Timer2->isActive()) {
                    if (snelheid == 0)
                        f.doorgaanbutton->click();
                    else if (f.Timer1->isActive())
                        f.Timer1Timer();
                }
                // The grab forces a paint in every state the animation passes through, so a ball
                // index past the end of the resample would be used here.
                f.PaintBox2->grab();
                EXPECT_LE(tellingen(f.DrawGrid2, 2) + tellingen(f.DrawGrid3, 2), n);
                EXPECT_LT(f.run().valplek, n);
            }
            EXPECT_EQ(f.run().aantalresamples, 3);
            f.stopbutton->click();
        });
    }
}

TEST(BootstrapWindow, TheSeparatorFollowsADragOnTheDistributionPanel)
{
    test::WithProfile profiel;
    Model data(elf);
    metvenster([](Tbootstrapform& f) {
        // Sends mouse events straight to the panel. A move carries no button of its own, as Qt
        // expects; whether one is held down is told by `knoppen`.
        const auto muis = [&](QEvent::Type t, int x, Qt::MouseButtons knoppen) {
            QMouseEvent e(t, QPointF(x, 20), f.PaintBox3->mapToGlobal(QPointF(x, 20)),
                          t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, knoppen, Qt::NoModifier);
            QApplication::sendEvent(f.PaintBox3, &e);
        };
        // As with the flying dot, -100 stands for a position off the panel. Hiding the slider
        // brings it back to that value.
        EXPECT_EQ(f.schuif.pixel, -100);
        f.CheckBox6->click();
        EXPECT_EQ(f.schuif.zichtbaar, 1);
        muis(QEvent::MouseButtonPress, 40, Qt::LeftButton);
        muis(QEvent::MouseMove, 150, Qt::LeftButton);
        EXPECT_EQ(f.schuif.pixel, 150);
        const t_as& as = f.assen.horizontaal;
        // Pixel and value are linked by one straight line: the start plus the scale times the
        // pixel. At the right end of the axis it must give the axis maximum, and at pixel 150 the
        // value of the slider.
        EXPECT_NEAR(double(f.schuifbegin + f.schuifschaal * as.rechts), double(as.maximum), 1e-9);
        EXPECT_NEAR(double(f.schuif.waarde), double(f.schuifbegin + f.schuifschaal * 150), 1e-12);
        muis(QEvent::MouseButtonRelease, 150, Qt::NoButton);
        muis(QEvent::MouseMove, 160, Qt::NoButton);
        EXPECT_EQ(f.schuif.pixel, 150) << "without the button the slider stays";
        f.CheckBox6->click();
        EXPECT_EQ(f.schuif.pixel, -100);
    });
}

// ---- The panels' pictures ---------------------------------------------------------------------

namespace {

const QColor lime(0, 255, 0), yellow(255, 255, 0), red(255, 0, 0), silver(192, 192, 192), fuchsia(255, 0, 255);

// Leaves the window running with exactly n resamples: one from Start and n - 1 from direct timer
// steps. The caller has to stop the run before it changes mode or data.
void snelleresamples(Tbootstrapform& f, int n)
{
    f.SpeedButton6->click();
    f.Startbutton->click();
    ASSERT_TRUE(f.run().bezig());
    for (int i = 1; i < n; ++i)
        f.Timer1Timer();
    ASSERT_EQ(f.run().aantalresamples, n);
}

} // namespace

TEST(BootstrapPanels, EachModeDrawsItsDataAndResamplesDuringARun)
{
    test::WithProfile profiel;
    Model data(elf, "3.1 4.5 2.2 5.8 4.0", "5.1 6.3 4.4 7.0 5.5 6.1", "1 2 3 4 5 6", "2.1 3.9 6.2 8.1 9.8 11.5");
    metvenster([](Tbootstrapform& f) {
        f.CheckBox1->setChecked(true);
        // setChecked changes the box without the clicked signal, so the handler is called by hand
        // to bring the panels in line with it.
        f.CheckBox1Click();
        const tBoot& m = f.model();
        EXPECT_GT(test::telkleur(f.PaintBox1->beeld, lime), 0);
        EXPECT_EQ(test::telkleur(f.PaintBox2->beeld, lime), 0) << "no resample yet";
        snelleresamples(f, 20);
        EXPECT_GT(test::telkleur(f.PaintBox2->beeld, lime), 0) << "the resampled points";
        // Every drawn point must fall inside the panel, edges included by one pixel less than its
        // width and height.
        for (const auto& p : m.steekproef)
            EXPECT_TRUE(f.PaintBox2->rect().contains(p->x, p->y));
        bewaar(f, "bootstrap-one-sample-run.png");
        f.stopbutton->click();

        f.ComboBox2->setCurrentIndex(1);
        snelleresamples(f, 20);
        EXPECT_GT(test::telkleur(f.PaintBox1->beeld, red), 0) << "the observed difference bar";
        EXPECT_GT(test::telkleur(f.PaintBox2->beeld, yellow), 0) << "points drawn from B";
        // The vector may be longer than the resample, so only the first A + B entries are looked
        // at. The points drawn from A come first and those from B follow.
        const std::size_t n = std::size_t(m.aantalA + m.aantalB);
        ASSERT_LE(n, m.steekproef.size());
        for (std::size_t i = 0; i < n; ++i) {
            // The axis lies three text lines above the bottom of the picture. Half that height
            // separates the band of A' from that of B'.
            const int aslijn = f.beeld2.height() - 3 * f.run().regelhoogte;
            if (int(i) < m.aantalA)
                EXPECT_LT(m.steekproef[i]->y, aslijn / 2) << "A' on the upper line";
            else
                EXPECT_GT(m.steekproef[i]->y, aslijn / 2) << "B' below it";
        }
        bewaar(f, "bootstrap-two-samples-run.png");
        f.stopbutton->click();

        f.ComboBox2->setCurrentIndex(2);
        // A click toggles the box, so it is given only when the box is off; otherwise it would
        // turn the lines off.
        if (!f.CheckBox3->isChecked())
            f.CheckBox3->click();
        snelleresamples(f, 30);
        const auto lijnen = vageresamplelijnen(f.run().uitkomsten, f.run().aantalresamples);
        ASSERT_EQ(lijnen.size(), 25u) << "the 25 latest of 30";
        // Of 30 resamples the 25 latest are kept as faint lines, so the first five drop out and
        // the rest run from index 5 to 29 in the order of drawing.
        EXPECT_EQ(lijnen.front(), f.run().uitkomsten[5]);
        EXPECT_EQ(lijnen.back(), f.run().uitkomsten[29]);
        EXPECT_GT(test::telkleur(f.PaintBox2->beeld, silver), 0) << "the faint lines";
        EXPECT_GT(test::telkleur(f.PaintBox1->beeld, lime), 0) << "the points and the sample's line";
        bewaar(f, "bootstrap-regression-lines.png");
        f.stopbutton->click();
    });
}

// Equal values give a range of width 0, which no axis can be scaled to. It is widened by 1 on each
// side to 4 .. 6, and a margin of 5% of that width adds 0.1 at both ends.
TEST(BootstrapPanels, OneSampleOfFivesWidensBothAxesAndHoldsEveryResampleInOneClass)
{
    test::WithProfile profiel;
    Model data("5 5 5 5 5");
    metvenster([](Tbootstrapform& f) {
        EXPECT_NEAR(double(f.dataas.minimum), 4 - 0.1, 1e-9) << "4 .. 6 before the margin";
        EXPECT_NEAR(double(f.dataas.maximum), 6 + 0.1, 1e-9);
        // A maximum of 0 must not end the run early: the helper asserts that all 300 resamples are
        // reached.
        f.LMDSpinEdit2->setValue(0);
        snelleresamples(f, 300);
        const t_as& as = f.assen.horizontaal;
        EXPECT_LT(as.minimum, 5);
        EXPECT_GT(as.maximum, 5);
        // A resample of fives has mean 5 whatever is drawn, so the 300 outcomes are equal and fall
        // in one class. The scale ends at 350 to leave room above that bar.
        const tverdelingklassen k = verdelingklassen(f.run().uitkomsten, 0, 300, {as.minimum, as.maximum});
        EXPECT_EQ(k.grootste, 300) << "one class holds them all";
        EXPECT_EQ(k.top, 350);
        f.stopbutton->click();
    });
}

TEST(BootstrapPanels, TheSliderOrTheObservedLineCarryTheSharesInsideTheAxis)
{
    test::WithProfile profiel;
    Model data(elf);
    metvenster([](Tbootstrapform& f) {
        snelleresamples(f, 40);
        f.stopbutton->click();
        EXPECT_GT(test::telkleur(f.PaintBox3->beeld, red), 0) << "the observed line";
        EXPECT_EQ(test::telkleur(f.PaintBox3->beeld, fuchsia), 0);
        bewaar(f, "bootstrap-tails.png");
        f.CheckBox6->click();
        const t_as& as = f.assen.horizontaal;
        // The slider starts two thirds of the way along the axis. With ends at 30 and 330, for
        // example, that is (30 + 660) / 3 = 230.
        EXPECT_EQ(f.schuif.pixel, (as.links + 2 * as.rechts) / 3);
        // An outcome equal to the slider's value counts on both sides, so the two shares can add
        // up to more than 40 but not to less.
        EXPECT_GE(f.schuif.aantal1 + f.schuif.aantal2, 40) << "over all 40 resamples";
        EXPECT_GT(test::telkleur(f.PaintBox3->beeld, fuchsia), 0);
    });
}

TEST(BootstrapPanels, TheTwoSamplePanelSpansTheBallsOfALineWithTwoNumbers)
{
    test::WithProfile profiel;
    Model data("1");
    // The lists are built by hand because `regels` would split "12 5" into two lines. Read as one
    // line it counts as 125, and read number by number it gives the balls 12 and 5; the axis has
    // to hold both readings.
    huidigeboot->lijstA = QStringList{"12 5", "30"};
    huidigeboot->lijstB = QStringList{"20", "25"};
    metvenster([](Tbootstrapform& f) {
        f.ComboBox2->setCurrentIndex(1);
        // The width is 125 - 5 = 120, and 5% of it gives the margin of 6.
        EXPECT_NEAR(double(f.dataas.minimum), 5 - 6.0, 1e-9) << "5 .. 125 before the margin";
        EXPECT_NEAR(double(f.dataas.maximum), 125 + 6.0, 1e-9);
        const tBoot& m = f.model();
        // With no balls the loop below would pass without checking a thing.
        ASSERT_FALSE(m.ballen.empty());
        for (const auto& b : m.ballen) {
            EXPECT_GE(b->x, f.dataas.links) << double(b->waarde);
            EXPECT_LE(b->x, f.dataas.rechts) << double(b->waarde);
        }
    });
}

// In two samples a group line that the line map counts but the parse does not ("1e5") leaves
// that group without values: the difference is the undefined real, which must reach no pixel.
TEST(BootstrapPanels, AnUndefinedDifferenceOverflowsNoPixelAndDrawsNoObservedLine)
{
    test::WithProfile profiel;
    Model data("1", "3.1 4.5 2.2", "1e5");
    metvenster([](Tbootstrapform& f) {
        f.ComboBox2->setCurrentIndex(1);
        // Confirms the situation the test is about: group B has a filled line but no values, so it
        // has no mean and the difference is undefined.
        ASSERT_EQ(f.model().aantalB, 0);
        EXPECT_EQ(f.Label81->text(), "...");
        // Switching the slider on asks the panel to draw with an undefined observed value and no
        // outcomes. It must leave out both the red line and the slider.
        f.CheckBox6->click();
        const QImage& b = f.PaintBox3->beeld;
        EXPECT_EQ(b.size(), f.PaintBox3->size());
        EXPECT_EQ(test::telkleur(b, red), 0) << "no observed line or value";
        EXPECT_EQ(test::telkleur(b, fuchsia), 0) << "only the empty frame";
        EXPECT_GT(test::telkleur(b, Qt::black), 0) << "the frame";
    });
}
