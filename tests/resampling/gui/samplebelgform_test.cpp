// The proportion-sampling lesson offscreen, opened through menu code 5016: its profile and texts,
// the secret proportion, Start's checks, the run through its buttons, keys and timers, the
// animated sample of Step mode on a manual clock, activation, and renders of the first tab; then
// its results: a seeded run at Fast with the results view, the intervals and the test picture
// rendered, a run record of twenty known counts for the empirical limits, the comparison and the
// refused levels, sorting, saving, the data window, the spreadsheet and the calculation-method
// window.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <set>

#include "core/gui/ballonhint.h"
#include "maths/gui/numberedit.h"
#include "core/gui/invoermarkering.h"
#include "core/setup.h"
#include "core/simklok.h"
#include "core/variabele.h"
#include "datawindow/gui/ppnform.h"
#include "eigenbestanden.h"
#include "games/gui/simframe.h"
#include "output/gui/printbmpform.h"
#include "output/woordform.h"
#include "platform/office/officeexport.h"
#include "platform/random.h"
#include "resampling/gui/sample_toonrekenwijze.h"
#include "resampling/gui/samplebelgform.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Puts the simulation clock under the test's control: time stands still until the test changes
// `now`, in milliseconds. The installed source captures this object, so the object must outlive
// the window that reads the clock; the tests declare it before calling metvenster for that reason.
// The destructor puts back the source that was there before.
class ManualClock {
public:
    ManualClock() { previous_ = zetsimklok([this] { return now; }); }
    ~ManualClock() { zetsimklok(previous_); }
    std::int64_t now = 0;

private:
    tklokbron previous_;
};

// activateWindow only asks the window system, so Qt is also told directly which window is active,
// and the pending events are then handled so that the activation has arrived before the test looks
// at it.
void activeer(QWidget& w)
{
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
}

// Another window takes the activation and gives it back.
void activeeropnieuw(Tsamplebelgform& f)
{
    // A failing ASSERT here returns from this helper and not from the calling test. The other
    // window lives until the end of the function, so it is still there while the lesson gets the
    // activation back.
    QWidget ander;
    ander.resize(100, 100);
    ander.show();
    activeer(ander);
    ASSERT_FALSE(f.isActiveWindow());
    activeer(f);
    ASSERT_TRUE(f.isActiveWindow());
}

// The window through the launcher at a fixed size and active; the generator seeded after its
// creation, which seeds it from the clock.
void metvenster(const std::function<void(Tsamplebelgform&)>& body, std::uint64_t zaad = 115,
                const std::function<int(QDialog&)>& ander = {})
{
    // Set once the body has run. Without it a launcher that opened no window, or another one,
    // would let a test pass without checking anything.
    bool gezien = false;
    const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<Tsamplebelgform*>(&d);
        // The same hook receives the dialogs that the lesson opens itself, such as the data window
        // and the calculation method. Those go to `ander` when a test gives one and are cancelled
        // otherwise, so no dialog waits for a user.
        if (!f)
            return ander ? ander(d) : mrCancel;
        EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
        // The lesson opens maximised, and its column counts and painted positions depend on its
        // size. The state is cleared before the resize so that the renders and pixel checks work
        // at 1100 by 760 whatever the screen.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1100, 760);
        f->show();
        activeer(*f);
        EXPECT_GE(f->geactiveerd(), 1);
        programRandom().seed(zaad);
        // Called after the seeding, so that what it draws comes from the known seed and not from
        // the clock. The body then starts from the same state on each run with the same seed.
        f->treksteekproef();
        body(*f);
        gezien = true;
        // The window is closed through its own button after the body, as a user would do it.
        // References to the form or its record are therefore good inside the body and must not be
        // kept beyond it.
        f->okbtn->click();
        return f->result();
    });
    startmodule(5016);
    zetmodaaltoner(vorige);
    EXPECT_TRUE(gezien);
}

// The profile with a fixed secret proportion of 0.375.
struct Profiel {
    // The profile holds the proportion in thousandths, so 375 becomes 0.375. It has to be set
    // before the window is made; with the profile's -1 the window draws a proportion of its own.
    // An object of this type therefore stands at the top of a test, before metvenster.
    Profiel() { profiel.profile().geheime_kans = 375; }
    test::WithProfile profiel;
};

void bewaar(QWidget& w, const char* naam)
{
    ASSERT_TRUE(w.grab().save(test::renderFolder("resampling") + "/" + naam));
}

std::int32_t blauw(const tpopulatie& p) { return p.aantalblauw(); }

// The whole pixel value is compared, so just an opaque, fully black pixel counts. The grey edges
// of antialiased drawing do not.
bool zwartin(const QImage& beeld)
{
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (beeld.pixel(x, y) == qRgb(0, 0, 0))
                return true;
    return false;
}

// A run at Fast of `aantal` samples, to its end.
void snelrun(Tsamplebelgform& f, int aantal)
{
    // Start draws the first sample itself and a tick at Fast draws one more, so 12 samples take
    // Start and 11 ticks. The ticks are called directly instead of waiting for the timer, which
    // keeps the run quick and independent of the machine's speed.
    f.LMDSpinEdit2->setValue(aantal);
    f.SpeedButton2->click();
    f.Startbutton->click();
    ASSERT_TRUE(f.bezig());
    while (f.bezig())
        f.Timer1Timer();
    ASSERT_EQ(f.steekproefdata->gedaan, aantal);
}

// The twenty counts with n = 20 and p = 0.5 as the window's finished run.
void twintigmonsters(Tsamplebelgform& f)
{
    // The counts are in ascending order and add up to 202, close to the expected 10 a sample. They
    // are fixed so that the limits and shares in the tests can be counted by hand, which a drawn
    // run would not allow.
    const std::vector<std::int32_t> k = {5, 6, 7, 7, 8, 8, 9, 9, 9, 10, 10, 10, 11, 11, 12, 12, 13, 14, 15, 16};
    f.LMDSpinEdit1->setValue(20);
    f.LMDSpinEdit2->setValue(20);
    f.steekproefdata = tsample::create(20, 20);
    f.steekproefdata->proportie = 0.5L;
    f.steekproefdata->populatie = 1000;
    f.steekproefwaarden.clear();
    // The record numbers its samples from 1 and the vectors from 0, hence i + 1. Count and
    // proportion of one sample must stand at the same index in both lists: the first is 5 and 5 /
    // 20 = 0.25.
    for (std::size_t i = 0; i < k.size(); ++i) {
        f.steekproefdata->noteer(static_cast<std::int32_t>(i + 1), k[i]);
        f.steekproefwaarden.push_back(std::make_unique<tsamplewaarde>());
        f.steekproefwaarden.back()->steekproefproportie = k[i] / 20.0L;
    }
    // The window keeps its own sample number and number of samples beside the record. They are set
    // to 20 as well, so that window and record describe the same finished run.
    f.steekproefnummer = 20;
    f.aantalsteekproeven = 20;
}

// Counts afresh how many intervals hold the secret proportion, as a check on the running total
// `correct`. It reads the first `gedaan` counts, the samples that have been drawn, and adds 1 for
// an interval that holds p and 0 for one that does not.
std::int32_t directcorrect(Tsamplebelgform& f)
{
    std::int32_t c = 0;
    for (std::int32_t i = 0; i < f.steekproefdata->gedaan; ++i)
        c += f.intervalvan(f.steekproefdata->aantallen[static_cast<std::size_t>(i)]).bevat(f.steekproefdata->proportie);
    return c;
}

} // namespace

TEST(SampleBelgWindow, OpensWithTheProfilesValuesTextsAndAPopulation)
{
    Profiel profiel;
    metvenster([](Tsamplebelgform& f) {
        EXPECT_EQ(f.windowTitle(), "Simulations");
        EXPECT_EQ(f.property("helpcontext").toInt(), 1555);
        EXPECT_EQ(f.titellabel->text(), "Sampling for proportion");
        EXPECT_EQ(f.button1->text(), "Secret proportion \nblue") << "two lines";
        // 0.375 is 3/8 and has an exact binary value, so comparing without a tolerance is sound
        // here.
        EXPECT_EQ(f.geheimeproportie, 0.375L);
        EXPECT_EQ(f.Label1->text(), "= 0.375");
        EXPECT_EQ(f.LMDSpinEdit1->value(), 200);
        EXPECT_EQ(f.LMDSpinEdit2->value(), 10000);
        EXPECT_EQ(f.LMDSpinEdit4->value(), 1000);
        EXPECT_EQ(f.LMDSpinEdit4->maximum(), 1000000);
        EXPECT_EQ(f.LMDSpinEdit1->maximum(), 1000000);
        EXPECT_EQ(f.LMDSpinEdit2->maximum(), 10000000);
        EXPECT_EQ(f.TrackBar1->value(), 3);
        EXPECT_EQ(f.clusterniveau, 3);
        EXPECT_FALSE(f.CheckBox1->isChecked());
        EXPECT_FALSE(f.GroupBox1->isVisibleTo(&f)) << "hidden until the first run";
        ASSERT_EQ(f.PageControl1->count(), 4);
        const char* tabs[] = {"Draw one sample", "Results", "Confidence intervals", "Testing hypotheses"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(f.PageControl1->tabText(i), tabs[i]);
        EXPECT_EQ(f.PageControl1->currentIndex(), 0);
        QStringList menus;
        for (QAction* a : f.menubalk->actions())
            menus << a->text();
        EXPECT_EQ(menus, QStringList({"File", "Simulation ", "View"}));
        EXPECT_TRUE(f.Zonderte1->isChecked());
        EXPECT_TRUE(f.Omvangpopulatie1->isChecked());
        EXPECT_EQ(f.snelheid(), 0);
        EXPECT_TRUE(f.SpeedButton0->isChecked());
        EXPECT_EQ(f.PaintBox3->height(), 176);

        // The population fills the columns that fit whole, exactly 375 of 1000 blue.
        EXPECT_EQ(f.omvangpopulatie, 1000);
        EXPECT_EQ(blauw(f.populatie), 375);
        // A cell is 15 pixels wide and the integer division drops a column that would be cut off,
        // with a minimum of five columns. A viewport of 610 pixels gives 40 columns.
        EXPECT_EQ(f.rasterkolommen, std::max(5, f.DrawGrid1->viewport()->width() / 15));
        // Rounds the number of rows up so that the last squares get a row of their own when they
        // do not fill it. With 41 columns 1000 squares need (1000 + 40) / 41 = 25 rows, where
        // plain division would give 24 and lose 16 squares.
        EXPECT_EQ(f.DrawGrid1->rijen, (1000 + f.rasterkolommen - 1) / f.rasterkolommen);

        QApplication::processEvents();
        bewaar(f, "samplebelg-window.png");
        f.inforbutton->click();
        EXPECT_EQ(f.shintalgemeen->tekst(),
                  "A large grid with green and red balls is plotted.\nThe proportion of red balls is determined by a "
                  "simple random sample.\nThe proportion of red balls in the sample is drawn on the left-hand "
                  "side.\nThis proportion changes with every sample.");
        EXPECT_EQ(f.shintalgemeen->pos(), f.mapToGlobal(QPoint(150, 250)));
        f.shintalgemeen->hide();

        // The clustering level draws a new population; so does a new size.
        f.TrackBar1->setValue(5);
        // At level 5 the blue squares lie together at the front: 0 to 374 are blue and 375 to 999
        // are not. The ASSERT stops at the first wrong square instead of reporting hundreds.
        for (std::int32_t i = 0; i < 1000; ++i)
            ASSERT_EQ(f.populatie.isblauw[static_cast<std::size_t>(i)] != 0, i < 375);
        f.LMDSpinEdit4->setValue(1000000);
        EXPECT_EQ(blauw(f.populatie), 375000);
        // The scroll range is the height of the rows less the part in view. The window is 760
        // high, so 1000 pixels is more than the view can take off. With 50 columns there are 20000
        // rows of 15 pixels, and the range must exceed 299000.
        EXPECT_GT(f.DrawGrid1->verticalScrollBar()->maximum(), 1000000 / f.rasterkolommen * 15 - 1000);
    });
}

TEST(SampleBelgWindow, AThousandNewWindowsDrawTheirProportionWithThreeDecimals)
{
    // The plain profile is used here instead of the fixed one, since a proportion from the profile
    // would leave the window nothing to draw. The assertion below makes sure of that starting
    // point.
    test::WithProfile profiel; // "geheime kans" -1
    ASSERT_EQ(profiel.profile().geheime_kans, -1);
    std::set<long double> gezien;
    for (int i = 0; i < 1000; ++i) {
        Tsamplebelgform f;
        const long double p = f.geheimeproportie;
        ASSERT_GE(p, 0.3L);
        ASSERT_LE(p, 0.7L);
        ASSERT_EQ(f.Label1->text(), QString::asprintf("= %.3f", static_cast<double>(p)));
        // Writing the proportion with three decimals and reading it back must give the same
        // number, which fails as soon as there is a fourth decimal: 0.4567 would come back as
        // 0.457.
        ASSERT_EQ(QString::asprintf("%.3f", static_cast<double>(p)).toDouble(), static_cast<double>(p));
        gezien.insert(p);
    }
    // From 0.300 to 0.700 there are 401 values with three decimals. More than a hundred different
    // ones in a thousand windows shows that windows made right after each other do not keep
    // starting from the same seed.
    EXPECT_GT(gezien.size(), 100u) << "seeded from the clock";
}

TEST(SampleBelgWindow, TheSecretProportionIsTypedOrRefusedWithItsReason)
{
    Profiel profiel;
    metvenster([](Tsamplebelgform& f) {
        QString kop, vraag, voorstel;
        // One answer is taken from the front at each click, so their order must match the clicks
        // below: first the accepted one, then the three refused ones with their reasons. The first
        // also has a decimal comma and a fourth decimal, and becomes 0.123.
        QStringList antwoorden = {"0,1234", "0", "1", "abc"};
        test::ScriptedDialogs meldingen;
        // The third parameter goes both ways: it comes in holding the proposed text and goes out
        // holding the answer. The proposal must therefore be copied before it is overwritten.
        // Returning true stands for a confirmed question.
        const tinvoerresponder vorige = zetinvoerresponder([&](const QString& k, const QString& v, QString& w) {
            kop = k;
            vraag = v;
            voorstel = w;
            w = antwoorden.takeFirst();
            return true;
        });
        f.button1->click();
        EXPECT_EQ(kop, "Secret proportion blue");
        EXPECT_EQ(vraag, "Enter percentage blue");
        EXPECT_EQ(voorstel, "0.375");
        EXPECT_EQ(f.geheimeproportie, 0.123L);
        EXPECT_EQ(f.Label1->text(), "= 0.123");
        EXPECT_EQ(blauw(f.populatie), 123);
        EXPECT_TRUE(meldingen.shown().empty());
        // A copy, taken after the accepted change, so that a refused answer that still drew a new
        // population would show up. Comparing the number of blue squares would not be enough,
        // because a new population with the same p has the same number.
        const std::vector<std::uint8_t> populatie = f.populatie.isblauw;
        for (const char* reden : {"Choose a proportion between 0.001 and 0.999",
                                  "Choose a proportion between 0.001 and 0.999", "abc is not a valid number"}) {
            const std::size_t voor = meldingen.shown().size();
            f.button1->click();
            EXPECT_EQ(voorstel, "0.123");
            ASSERT_EQ(meldingen.shown().size(), voor + 1);
            EXPECT_TRUE(meldingen.lastText().contains(reden)) << meldingen.lastText().toStdString();
            EXPECT_EQ(f.geheimeproportie, 0.123L);
            EXPECT_EQ(f.populatie.isblauw, populatie) << "no new population";
        }
        // The responder refers to variables of this body, so the former one must be back before
        // they go out of scope.
        zetinvoerresponder(vorige);
    });
}

TEST(SampleBelgWindow, StartRefusesSizesThatCannotRun)
{
    Profiel profiel;
    struct Geval {
        int n, N, aantal;
        bool populatiezichtbaar;
        const char* melding; // empty: it starts
    };
    // The refused cases pin down the order of the checks as well. With 200 from a population of 0
    // the sample is also larger than the population, yet the message must be about the population.
    // The pair 491 and 490 of 500 fixes the upper limit from both sides.
    const Geval gevallen[] = {
        {0, 1000, 10, true, "Size of the sample too small"},
        {200, 0, 10, true, "Size of the population too small"},
        {200, 1000, 0, true, "Number of samples too small"},
        {491, 500, 10, true, "Size of the sample too large"},
        {490, 500, 10, true, ""},
        {600, 500, 10, false, ""}, // "Size population" unchecked: no check, with replacement
    };
    metvenster([&](Tsamplebelgform& f) {
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(g.n);
            // New for each case, so the list of shown messages starts empty and a message of an
            // earlier case cannot satisfy a later one.
            test::ScriptedDialogs meldingen;
            f.LMDSpinEdit1->setValue(g.n);
            f.LMDSpinEdit4->setValue(g.N);
            f.LMDSpinEdit2->setValue(g.aantal);
            f.Omvangpopulatie1->setChecked(g.populatiezichtbaar);
            f.Startbutton->click();
            if (*g.melding) {
                ASSERT_EQ(meldingen.shown().size(), 1u);
                EXPECT_EQ(meldingen.lastText(), g.melding);
                EXPECT_EQ(meldingen.shown()[0].soort, mtWarning);
                EXPECT_FALSE(f.bezig());
                EXPECT_TRUE(f.Startbutton->isEnabled());
                EXPECT_TRUE(f.LMDSpinEdit1->isEnabled());
            } else {
                EXPECT_TRUE(meldingen.shown().empty());
                EXPECT_TRUE(f.bezig());
                // Whether the run draws without replacement follows from the menu item at Start.
                // That is what makes 600 from 500 possible in the last case.
                EXPECT_EQ(f.zonderteruglegging, g.populatiezichtbaar);
                EXPECT_FALSE(f.LMDSpinEdit1->isEnabled());
                // The run has to end before the next case, because its size fields are disabled as
                // long as it goes on.
                f.Stopbutton->click();
                EXPECT_FALSE(f.bezig());
            }
        }
    });
}

TEST(SampleBelgWindow, FastRunOfTwentySamplesThroughTheStepMethodThenStop)
{
    Profiel profiel;
    metvenster([](Tsamplebelgform& f) {
        f.SpeedButton2->click();
        EXPECT_EQ(f.snelheid(), 2);
        f.Startbutton->click();
        ASSERT_TRUE(f.bezig());
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 10);
        EXPECT_TRUE(f.GroupBox1->isVisibleTo(&f));
        EXPECT_FALSE(f.button1->isEnabled());
        EXPECT_FALSE(f.Startbutton->isEnabled());
        EXPECT_TRUE(f.Stopbutton->isEnabled());
        EXPECT_FALSE(f.Mette1->isEnabled());
        EXPECT_EQ(f.steekproefnummer, 1) << "the first sample at once";
        // With the sample that Start drew, twenty ticks make 21. The run was asked for 10000, so
        // it is still going and has to be stopped further on.
        for (int i = 0; i < 20; ++i)
            f.Timer1Timer();
        const tsample& r = *f.steekproefdata;
        EXPECT_EQ(r.gedaan, 21);
        EXPECT_EQ(r.omvang, 200);
        EXPECT_EQ(r.populatie, 1000);
        EXPECT_EQ(r.proportie, 0.375L);
        // The list has room for the 10000 samples asked from the start and is filled as they are
        // drawn. Entries 0 to 20 exist here and entry 21 is still null, so code that walks the
        // list must stop at `gedaan`.
        ASSERT_EQ(f.steekproefwaarden.size(), 10000u) << "one record a sample asked";
        for (int i = 0; i < 21; ++i) {
            ASSERT_TRUE(f.steekproefwaarden[static_cast<std::size_t>(i)]);
            EXPECT_EQ(f.steekproefwaarden[static_cast<std::size_t>(i)]->steekproefproportie,
                      r.aantallen[static_cast<std::size_t>(i)] / 200.0L);
        }
        EXPECT_FALSE(f.steekproefwaarden[21]);
        EXPECT_EQ(f.Label30->text(), "21");
        EXPECT_EQ(f.Label27->text(), QString::asprintf(" %.3f", r.aantallen[20] / 200.0));
        EXPECT_EQ(f.Label11->text(), QString::number(r.correct));
        // About 20 of the 21 intervals are expected to hold p, as 0.95 * 21 = 19.95. The bound of
        // 15 leaves room for chance.
        EXPECT_GT(r.correct, 15) << "most 95 % intervals hold p";
        EXPECT_EQ(f.Label31->text(), "of 21");
        // The squares of the last sample are marked: 200 without replacement.
        std::int32_t gemarkeerd = 0;
        // The marks are 0 or 1. Without replacement a square is drawn once at the most, so the sum
        // equals the sample size; with replacement, repeated squares would make it smaller.
        for (std::int32_t i = 0; i < 1000; ++i)
            gemarkeerd += f.populatie.insteekproef[static_cast<std::size_t>(i)];
        EXPECT_EQ(gemarkeerd, 200);
        f.Stopbutton->click();
        EXPECT_FALSE(f.bezig());
        EXPECT_TRUE(f.Startbutton->isEnabled());
        EXPECT_TRUE(f.button1->isEnabled());
        EXPECT_TRUE(f.Mette1->isEnabled());
        EXPECT_TRUE(f.LMDSpinEdit4->isEnabled());
        f.Timer1Timer();
        EXPECT_EQ(f.steekproefdata->gedaan, 21) << "ticks after the run do nothing";

        QApplication::processEvents();
        bewaar(*f.TabSheet1, "samplebelg-first-tab.png");
        // A square in the sample and one outside it, as the grid paints them: the cell's corner
        // and the inset square's middle, shown and with the colours hidden.
        std::int32_t in = -1, uit = -1;
        // Finds the first square of each kind. The reference picks the variable to fill, and -1
        // means that none has been found yet, so later squares do not replace the first.
        for (std::int32_t i = 0; i < 1000; ++i) {
            std::int32_t& eerste = f.populatie.insteekproef[static_cast<std::size_t>(i)] ? in : uit;
            if (eerste < 0)
                eerste = i;
        }
        ASSERT_GE(in, 0);
        ASSERT_GE(uit, 0);
        // The squares are laid out row by row, so the remainder gives the column and the quotient
        // the row. With 40 columns square 83 is in column 3 of row 2, and its corner is at 45, 30.
        // The viewport is grabbed again at each call, so a check after the click on "Hide colours"
        // sees the new painting. The sums hold for a grid that is not scrolled.
        const auto cel = [&](std::int32_t i, int dx, int dy) {
            const QImage b = f.DrawGrid1->viewport()->grab().toImage();
            return QColor(b.pixel((i % f.rasterkolommen) * 15 + dx, (i / f.rasterkolommen) * 15 + dy));
        };
        const auto eigen = [&](std::int32_t i) {
            return f.populatie.isblauw[static_cast<std::size_t>(i)] ? QColor(0, 255, 255) : QColor(255, 0, 255);
        };
        EXPECT_EQ(cel(in, 0, 0), QColor(0, 0, 255)) << "the sample's background";
        EXPECT_EQ(cel(in, 7, 7), eigen(in));
        EXPECT_EQ(cel(uit, 0, 0), QColor(Qt::white));
        EXPECT_EQ(cel(uit, 7, 7), eigen(uit));
        f.CheckBox1->click();
        EXPECT_TRUE(f.CheckBox1->isChecked());
        EXPECT_EQ(cel(in, 0, 0), QColor(Qt::white)) << "no background with the colours hidden";
        EXPECT_EQ(cel(in, 7, 7), eigen(in));
        EXPECT_EQ(cel(uit, 7, 7), QColor(192, 192, 192));
        EXPECT_EQ(cel(uit, 3, 3), QColor(Qt::black));
        bewaar(*f.TabSheet1, "samplebelg-hidden-colours.png");
    });
}

TEST(SampleBelgWindow, WithReplacementRunDoesNotLoopForeverOnceSizePopulationIsChecked)
{
    Profiel profiel;
    metvenster([](Tsamplebelgform& f) {
        // Unchecking the item lets the run draw with replacement, which is the way to get 600 from
        // a population of 500 past Start.
        f.Omvangpopulatie1->setChecked(false);
        f.LMDSpinEdit4->setValue(500);
        f.LMDSpinEdit1->setValue(600);
        f.LMDSpinEdit2->setValue(5);
        f.SpeedButton2->click();
        f.Startbutton->click();
        ASSERT_TRUE(f.bezig());
        // The item is checked while the run goes on. If that switched the run to drawing without
        // replacement, it would look for a 501st free square among 500 and not end. The run must
        // keep the choice made at Start.
        f.Omvangpopulatie1->trigger();
        EXPECT_TRUE(f.Omvangpopulatie1->isChecked());
        EXPECT_TRUE(f.LMDSpinEdit4->isVisibleTo(&f)) << "it changes what the window shows";
        // Start has drawn one sample and these four ticks complete the five, after which the run
        // must have ended by itself.
        for (int i = 0; i < 4; ++i)
            f.Timer1Timer();
        EXPECT_FALSE(f.bezig());
        EXPECT_EQ(f.steekproefdata->gedaan, 5);
    });
}

TEST(SampleBelgWindow, ActivationKeepsTheLostValuesAndEndsTheEndlessSample)
{
    Profiel profiel; // sizes 200, 10000 and 1000; "Hide colours" off
    metvenster([](Tsamplebelgform& f) {
        // The values differ from those in the profile, so a window that went back to the profile's
        // values on activation would be caught at each of the three fields and at the check box.
        f.LMDSpinEdit1->setValue(5000);
        f.LMDSpinEdit4->setValue(10000);
        f.LMDSpinEdit2->setValue(4);
        f.CheckBox1->click();
        const std::vector<std::uint8_t> voor = f.populatie.isblauw;
        const int activaties = f.geactiveerd();
        activeeropnieuw(f);
        EXPECT_GT(f.geactiveerd(), activaties);
        EXPECT_EQ(f.LMDSpinEdit1->value(), 5000);
        EXPECT_EQ(f.LMDSpinEdit4->value(), 10000);
        EXPECT_EQ(f.LMDSpinEdit2->value(), 4);
        EXPECT_TRUE(f.CheckBox1->isChecked());
        EXPECT_EQ(f.populatie.n, 10000);
        // The number of blue squares is fixed by p, 0.375 * 10000 = 3750, while their places are
        // drawn again. The next check therefore compares the whole layout and not the number.
        EXPECT_EQ(blauw(f.populatie), 3750) << "a new population with the same p";
        EXPECT_NE(f.populatie.isblauw, voor);

        f.SpeedButton2->click();
        f.Startbutton->click();
        ASSERT_TRUE(f.bezig());
        // Now the activation falls in the middle of a run. The population must keep its 10000
        // squares, and the record its room for four samples: the one from Start and three ticks
        // finish the run exactly.
        activeeropnieuw(f);
        EXPECT_EQ(f.omvangpopulatie, 10000);
        EXPECT_TRUE(f.Timer1->isActive()) << "the speed applied again";
        for (int i = 0; i < 3; ++i)
            f.Timer1Timer();
        EXPECT_FALSE(f.bezig());
        EXPECT_EQ(f.steekproefdata->gedaan, 4);
        EXPECT_EQ(f.steekproefdata->aantallen.size(), 4u);
    });
}

TEST(SampleBelgWindow, StepModeAnimatesASampleOnTheRunClock)
{
    Profiel profiel;
    ManualClock klok;
    metvenster([&](Tsamplebelgform& f) {
        f.LMDSpinEdit2->setValue(50);
        ASSERT_EQ(f.snelheid(), 0);
        // Nothing waits inside a handler: no event is handled until the test lets them run.
        bool gebeurtenis = false;
        // This event can be delivered only when an event loop runs. As long as the flag is false,
        // neither Start nor Next has waited inside its handler, which would let other clicks come
        // in halfway through.
        QTimer::singleShot(0, &f, [&] { gebeurtenis = true; });
        f.Startbutton->click();
        ASSERT_TRUE(f.bezig());
        // State 1 is the wait of Step mode, in which the next sample comes with a click. Timer1,
        // which drives Normal and Fast, is off then, and Timer2 carries the animation of the
        // sample being drawn.
        EXPECT_EQ(f.pauzestand(), 1);
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_EQ(f.doorgaanbutton->toolTip(), "Next");
        EXPECT_TRUE(f.stapbezig);
        EXPECT_TRUE(f.Timer2->isActive());
        const tsample& r = *f.steekproefdata;
        struct Moment {
            std::int64_t ms;
            std::int32_t getrokken;
        };
        // A sample of 200 squares takes 1500 ms, or 7.5 ms a square. The expected counts fit
        // square k showing from 7.5 * k rounded down: the first at 7 ms and number 66 at 495 ms.
        // Number 67 is due at 502 ms, so at 499 ms there are 66.
        for (const Moment& m : {Moment{0, 0}, Moment{6, 0}, Moment{7, 1}, Moment{499, 66}}) {
            klok.now = m.ms;
            f.Timer2Timer();
            EXPECT_EQ(r.getrokken, m.getrokken) << m.ms << " ms";
        }
        // "Next" while the sample is drawn is remembered; the click returns at once.
        klok.now = 500;
        f.doorgaanbutton->click();
        EXPECT_TRUE(f.volgendestapgevraagd);
        EXPECT_EQ(f.steekproefnummer, 1);
        EXPECT_FALSE(gebeurtenis) << "no nested event loop in Start or Next";
        klok.now = 750;
        f.Timer2Timer();
        EXPECT_EQ(r.getrokken, 100);
        std::int32_t getoondblauw = 0;
        // The blue balls counted so far must be those among the squares already on view, so the
        // first 100 of the drawing order are added up again. At 750 ms that is half the sample.
        for (std::int32_t j = 0; j < 100; ++j)
            getoondblauw += f.populatie.isblauw[static_cast<std::size_t>(f.animatievierkanten()[static_cast<std::size_t>(j)])];
        EXPECT_EQ(r.blauw, getoondblauw);
        QApplication::processEvents();
        bewaar(*f.TabSheet1, "samplebelg-step-half-drawn.png");
        EXPECT_EQ(f.Label30->text(), "") << "not recorded yet";

        klok.now = 1499;
        f.Timer2Timer();
        EXPECT_EQ(r.getrokken, 199);
        EXPECT_EQ(r.gedaan, 0);
        // Copied before the clock reaches 1500, because the remembered Next then starts another
        // sample at once and the drawing order is no longer that of the first.
        const std::vector<std::int32_t> eerste = f.animatievierkanten();
        klok.now = 1500;
        f.Timer2Timer();
        EXPECT_EQ(r.gedaan, 1);
        const std::int32_t b = r.aantallen[0];
        std::int32_t verwacht = 0;
        for (std::int32_t x : eerste)
            verwacht += f.populatie.isblauw[static_cast<std::size_t>(x)];
        EXPECT_EQ(b, verwacht);
        EXPECT_EQ(f.Label30->text(), "1");
        EXPECT_TRUE(zwartin(f.beeld)) << "the dot of the first sample";
        EXPECT_EQ(f.Label27->text(), QString::asprintf(" %.3f", b / 200.0));
        EXPECT_EQ(f.steekproefnummer, 2) << "the remembered Next starts the next sample";
        EXPECT_TRUE(f.stapbezig);
        EXPECT_EQ(r.getrokken, 0);
        // 1507 is 7 ms into the second sample, just when its first square is due. A clock that had
        // gone on from 0 would show far more.
        klok.now = 1507;
        f.Timer2Timer();
        EXPECT_EQ(r.getrokken, 1) << "the next sample's clock starts at 1500";

        // On "Results" the sample is drawn whole at once.
        f.PageControl1->setCurrentIndex(1);
        EXPECT_FALSE(f.stapbezig);
        EXPECT_EQ(r.gedaan, 2);
        f.doorgaanbutton->click();
        EXPECT_EQ(r.gedaan, 3);
        EXPECT_FALSE(f.stapbezig);
        f.PageControl1->setCurrentIndex(0);

        // Stop at 600 ms records the sample whole and ends the run.
        klok.now = 10000;
        f.doorgaanbutton->click();
        ASSERT_TRUE(f.stapbezig);
        klok.now = 10600;
        f.Timer2Timer();
        EXPECT_EQ(r.getrokken, 80);
        // Stop does not throw the half-drawn sample away: the other 120 squares are drawn, the
        // sample is recorded as the fourth, and the marks in the grid match it.
        f.Stopbutton->click();
        EXPECT_FALSE(f.bezig());
        EXPECT_FALSE(f.stapbezig);
        EXPECT_FALSE(f.Timer2->isActive());
        EXPECT_EQ(r.gedaan, 4);
        EXPECT_EQ(r.getrokken, 200);
        std::int32_t gemarkeerd = 0;
        for (std::int32_t i = 0; i < 1000; ++i)
            gemarkeerd += f.populatie.insteekproef[static_cast<std::size_t>(i)];
        EXPECT_EQ(gemarkeerd, 200);
    });
}

TEST(SampleBelgWindow, TheRunControlsSpeedsPausesAndKeys)
{
    Profiel profiel;
    ManualClock klok;
    metvenster([&](Tsamplebelgform& f) {
        // The pressed speed button draws nothing while no run goes on.
        f.SpeedButton0->click();
        EXPECT_FALSE(f.steekproefdata);
        f.LMDSpinEdit2->setValue(1000);
        f.SpeedButton1->click();
        f.Startbutton->click();
        const tsample& r = *f.steekproefdata;
        EXPECT_EQ(f.Timer1->interval(), 500);
        EXPECT_TRUE(f.Timer1->isActive());
        f.Timer1Timer();
        EXPECT_EQ(r.gedaan, 2) << "Normal draws a sample a tick";
        f.onderbrbutton->click();
        // The pause states seen here are 0 for a run that goes on and 2 for one that was
        // interrupted; 1 is the wait of Step mode. A tick that still comes in state 2 must not
        // draw.
        EXPECT_EQ(f.pauzestand(), 2);
        EXPECT_EQ(f.doorgaanbutton->toolTip(), "Continue");
        f.Timer1Timer();
        EXPECT_EQ(r.gedaan, 2) << "interrupted";
        // Deactivating stops the timer; activating resumes the interrupted Normal run.
        QWidget ander;
        ander.resize(100, 100);
        ander.show();
        activeer(ander);
        EXPECT_FALSE(f.Timer1->isActive());
        activeer(f);
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.pauzestand(), 0);
        f.Timer1Timer();
        EXPECT_EQ(r.gedaan, 3);

        struct Toets {
            char teken;
            std::int32_t snelheid;
        };
        // From Normal: "." Fast, "." stays, "," Normal, "<" Step, "," stays, ">" Normal; digits nothing.
        for (const Toets& t : {Toets{'.', 2}, Toets{'.', 2}, Toets{',', 1}, Toets{'<', 0}, Toets{',', 0},
                               Toets{'>', 1}, Toets{'1', 1}, Toets{'3', 1}, Toets{'2', 1}}) {
            // The keys go to the tab control and not to the window, so the window has to pick up
            // keys that reach one of its children.
            QTest::keyClick(f.PageControl1, t.teken);
            EXPECT_EQ(f.snelheid(), t.snelheid) << t.teken;
            // Changing to Step can start an animated sample. Moving the clock 2000 ms, past the
            // 1500 ms of a sample, finishes it, so that the next key does not meet one half drawn.
            if (f.stapbezig) {
                klok.now += 2000;
                f.Timer2Timer();
            }
        }
        EXPECT_EQ(f.Timer1->interval(), 500);
        EXPECT_TRUE(f.SpeedButton1->isChecked());
        // Space interrupts and continues.
        QTest::keyClick(f.PageControl1, Qt::Key_Space);
        EXPECT_EQ(f.pauzestand(), 2);
        QTest::keyClick(f.PageControl1, Qt::Key_Space);
        EXPECT_EQ(f.pauzestand(), 0);
        // Fast draws a sample every 10 ms.
        f.SpeedButton2->click();
        EXPECT_EQ(f.Timer1->interval(), 10);
        // The walk through the keys may have recorded samples in Step mode, so the count is
        // compared with its value here and not with a fixed number.
        const std::int32_t voor = r.gedaan;
        f.Timer1Timer();
        f.Timer1Timer();
        EXPECT_EQ(r.gedaan, voor + 2);
        QTest::keyClick(f.PageControl1, Qt::Key_Escape);
        EXPECT_FALSE(f.bezig());
        // Idle keys are not the run's.
        QTest::keyClick(f.PageControl1, ',');
        // The speed is still Fast from before Escape. During a run a comma would have brought it
        // down to Normal, so 2 shows that the key did nothing.
        EXPECT_EQ(f.snelheid(), 2);
    });
}

TEST(SampleBelgResultsWindow, BeforeTheFirstRunTheExportsAreDisabledAndSaveSaysWhy)
{
    Profiel profiel;
    test::ScriptedDialogs dialogen;
    metvenster([&](Tsamplebelgform& f) {
        EXPECT_FALSE(f.SpeedButton3->isEnabled());
        EXPECT_FALSE(f.SpeedButton15->isEnabled());
        EXPECT_FALSE(f.Excel1->isEnabled());
        f.SpeedButton6->click();
        EXPECT_EQ(dialogen.lastText(), "Too few observations, at least 10");
        // The buttons' ids are 0 for the left side, 1 for the right side and 2 for two sides, so a
        // new window tests two-sided at 5 %.
        EXPECT_EQ(f.RadioGroup3knoppen->checkedId(), 2);
        EXPECT_EQ(f.ComboBox2->currentText(), "5");
        EXPECT_EQ(f.ComboBox2->count(), 6);
        EXPECT_EQ(f.ComboBox2->itemText(5), "");
    });
}

TEST(SampleBelgResultsWindow, ASeededRunOfFiveHundredWithEveryViewRendered)
{
    Profiel profiel;
    metvenster([&](Tsamplebelgform& f) {
        snelrun(f, 500);
        const tsample& r = *f.steekproefdata;
        EXPECT_TRUE(f.SpeedButton3->isEnabled());
        EXPECT_TRUE(f.SpeedButton15->isEnabled());
        EXPECT_TRUE(f.Excel1->isEnabled());
        EXPECT_TRUE(f.Mettheorie1->isEnabled());
        // The correct count against each interval recomputed.
        EXPECT_EQ(r.correct, directcorrect(f));
        // 0.95 * 500 gives 475 expected intervals with p inside. The bound of 450 leaves room for
        // chance but would catch intervals that are clearly too narrow.
        EXPECT_GT(r.correct, 450) << "95 % intervals";
        EXPECT_EQ(f.Label11->text(), QString::number(r.correct));
        EXPECT_EQ(f.Label10->text(), QString::asprintf("%.1f %%", r.correct * 100.0 / 500));

        f.LMDCheckBox1->setChecked(true);
        f.PageControl1->setCurrentIndex(1);
        f.tekentrekking();
        // The margin is worked out here from n = 200, p = 0.375 and a margin of error of 2, and
        // the samples inside it are counted again, so the window's number is checked against the
        // record itself.
        const tsbmarge m = samplebelgmarge(200, 0.375L, 2);
        EXPECT_EQ(r.binnenmarge, telbinnenmarge(r, m));
        QApplication::processEvents();
        bewaar(*f.TabSheet2, "samplebelg-results.png");

        f.PageControl1->setCurrentIndex(2);
        QApplication::processEvents();
        bewaar(*f.TabSheet3, "samplebelg-intervals.png");

        f.PageControl1->setCurrentIndex(3);
        // The level is typed as a percentage, so 10 must reach the calculation as 0.1. The limits
        // below are computed with that fraction and have to be equal to the window's.
        f.ComboBox2->setCurrentText(QStringLiteral("10"));
        f.LMDSpinEdit3->setValue(85);
        const tsbtoetsuitslag& u = f.toetsuitslag();
        ASSERT_TRUE(u.grenzen);
        const tsbgrenzen g = theoriegrenzen(200, 0.375L, 0.1L, tsbzijde::tweezijdig);
        EXPECT_EQ(u.grenzen->L, g.L);
        EXPECT_EQ(u.grenzen->H, g.H);
        std::size_t rood = 0;
        // The limits themselves belong to the rejected area: a count equal to L or H is red too.
        // The comparison gives 0 or 1 and is added up to the expected number of red markers.
        for (std::int32_t i = 0; i < 500; ++i)
            rood += r.aantallen[static_cast<std::size_t>(i)] <= g.L || r.aantallen[static_cast<std::size_t>(i)] >= g.H;
        EXPECT_EQ(u.rood.size(), rood);
        EXPECT_TRUE(f.Label22->text().endsWith("then the 85 of blue in the sample")) << f.Label22->text().toStdString();
        // The typed number blue is shown as a proportion as well: 85 / 200 = 0.425.
        EXPECT_EQ(f.Label23->text(), "(Proportion  0.425 )");
        QApplication::processEvents();
        bewaar(*f.TabSheet4, "samplebelg-test-two-sided.png");
    });
}

TEST(SampleBelgResultsWindow, EmpiricalLimitsCompareAndRefusedLevelsOnKnownCounts)
{
    Profiel profiel;
    metvenster([&](Tsamplebelgform& f) {
        twintigmonsters(f);
        f.Zondertheorie1->setChecked(true);
        f.PageControl1->setCurrentIndex(3);
        f.LMDSpinEdit3->setValue(14);
        f.ComboBox2->setCurrentText(QStringLiteral("10"));
        ASSERT_TRUE(f.toetsuitslag().grenzen);
        // H = 16 leaves one sample in the upper tail, 1 / 20 = 0.05 and so half of the 10 %. No
        // count is 4 or less, so the lower side has no red marker. The index 19 below is the last
        // sample, counted from 0.
        EXPECT_EQ(f.toetsuitslag().grenzen->L, 4);
        EXPECT_EQ(f.toetsuitslag().grenzen->H, 16);
        ASSERT_EQ(f.toetsuitslag().rood.size(), 1u) << "only the sample of 16";
        EXPECT_EQ(f.toetsuitslag().rood[0], 19);
        const QString tweezijdig =
            "0.250 of the drawings is at a equal or larger from the expected value then the 14 of blue in the sample";
        // 14 lies 4 from the expected 20 * 0.5 = 10, so the counts up to 6 and from 14 are as far
        // away or farther: 5, 6, 14, 15 and 16. That is 5 of 20, or 0.250.
        EXPECT_EQ(f.Label22->text(), tweezijdig);
        // On the right side the whole 10 % lies above: 15 and 16 are 2 of 20, so H becomes 15. For
        // the sentence 14, 15 and 16 count, 3 / 20 = 0.150.
        f.RadioGroup3knoppen->button(1)->click();
        EXPECT_EQ(f.toetsuitslag().grenzen->H, 15);
        EXPECT_EQ(f.Label22->text(),
                  "In this simulation is with 0.150 of the drawings larger or equal to the 14 of blue in the sample");
        // On the left side 5 and 6 are 2 of 20, so L becomes 6. With 7 typed the counts 5, 6, 7
        // and 7 qualify, 4 of 20, and this sentence writes them as 20.0 %.
        f.RadioGroup3knoppen->button(0)->click();
        EXPECT_EQ(f.toetsuitslag().grenzen->L, 6);
        f.LMDSpinEdit3->setValue(7);
        const QString links =
            "In this simulation is with 20.0 %  of the drawings smaller or equal to the 7 of blue in the sample";
        EXPECT_EQ(f.Label22->text(), links);

        // Levels that are no usable number: no limits, all green, the sentence kept, the text marked.
        for (const char* tekst : {"95", "abc", ""}) {
            // "95" is a number but no usable level for a test, so it must be refused in the same
            // way as a word or an empty box. The sentence is compared with the last good one to
            // show that a refusal does not rewrite it.
            f.ComboBox2->setCurrentText(QString::fromLatin1(tekst));
            EXPECT_FALSE(f.toetsuitslag().grenzen) << tekst;
            EXPECT_TRUE(f.toetsuitslag().rood.empty()) << tekst;
            EXPECT_EQ(f.Label22->text(), links) << tekst;
            EXPECT_TRUE(invoergeweigerd(*f.ComboBox2->lineEdit())) << tekst;
        }
        f.ComboBox2->setCurrentText(QStringLiteral("10"));
        EXPECT_FALSE(invoergeweigerd(*f.ComboBox2->lineEdit()));
        // "Significant" off: every marker green, the sentence still written.
        f.Significantie1->trigger();
        EXPECT_FALSE(f.Significantie1->isChecked());
        f.LMDSpinEdit3->setValue(14);
        EXPECT_TRUE(f.toetsuitslag().rood.empty());
        EXPECT_TRUE(f.Label22->text().contains("of the drawings smaller or equal to the 14"));
        f.Significantie1->trigger();

        // The confidence intervals without theory at 90 %.
        f.ComboBox3->setCurrentText(QStringLiteral("90"));
        EXPECT_EQ(f.Label29->text(), "0.250");
        // An interval is k / 20 with 0.250 on either side. The sample of 16 runs from 0.55 to 1.05
        // and misses 0.5; the sample of 5 runs from 0 to 0.5 and counts, so a bound equal to p
        // lies inside. That leaves 19 of 20.
        EXPECT_EQ(f.steekproefdata->correct, 19);
        EXPECT_EQ(f.Label11->text(), "19");
        EXPECT_EQ(f.steekproefdata->correct, directcorrect(f)) << "the grid's intervals agree with the count";
        // 100 would widen forever: refused at once, the level stays.
        f.ComboBox3->setCurrentText(QStringLiteral("100"));
        EXPECT_NEAR(static_cast<double>(f.betrouwbaarheidsniveau), 0.9, 1e-12);
        EXPECT_TRUE(invoergeweigerd(*f.ComboBox3->lineEdit()));
        EXPECT_EQ(f.Label29->text(), "0.250");
    });
}

TEST(SampleBelgResultsWindow, TenSamplesOrFewerDrawOnlyTheMarkers)
{
    Profiel profiel;
    metvenster([&](Tsamplebelgform& f) {
        twintigmonsters(f);
        // Both the record and the window are cut back to ten samples, the largest number for which
        // the acceptance text is still left out. The other ten counts stay in the vectors and must
        // not be used.
        f.steekproefdata->gedaan = 10;
        f.aantalsteekproeven = 10;
        f.PageControl1->setCurrentIndex(3);
        f.ComboBox2->setCurrentText(QStringLiteral("10"));
        QApplication::processEvents();
        // No acceptance text at the top: the first rows stay white.
        const QImage beeld = f.PaintBox1->grab().toImage();
        // The upper 40 rows, where the text would be, are searched for a pixel that is not white.
        // The loops stop at the first one.
        bool inkt = false;
        for (int y = 0; y < 40 && !inkt; ++y)
            for (int x = 0; x < beeld.width() && !inkt; ++x)
                inkt = beeld.pixelColor(x, y) != QColor(Qt::white);
        EXPECT_FALSE(inkt);
    });
}

namespace {

// Tells whether something dark, such as a digit, stands in a part of the picture. Grey values
// below 100 count, so light lines and tints do not. Points outside the picture are skipped, as a
// cell may stick out of it.
bool donker(const QImage& beeld, const QRect& vak)
{
    for (int y = vak.top(); y <= vak.bottom(); ++y)
        for (int x = vak.left(); x <= vak.right(); ++x)
            if (beeld.valid(x, y) && qGray(beeld.pixel(x, y)) < 100)
                return true;
    return false;
}

// Sends one left-button event straight to the widget at an exact position. `knoppen` is what is
// held down at that moment: the left button for a press and a drag, none for the release, as Qt
// reports it.
void muis(QWidget* w, QEvent::Type soort, QPoint p, Qt::MouseButtons knoppen)
{
    QMouseEvent e(soort, p, w->mapToGlobal(p), Qt::LeftButton, knoppen, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// The "Confidence intervals" tab as a run leaves it, painted once: every row's bar at this run's
// scale in its colour, no numbers on rows without a sample, the column of the sizes together,
// a typed level shown whole; the grid's columns resized by dragging their edges in the header.
TEST(SampleBelgResultsWindow, TheIntervalsTabAsItIsFirstPainted)
{
    Profiel profiel;
    metvenster([&](Tsamplebelgform& f) {
        // A run of samples of 200 seen on the tab, then one of samples of 50: another scale.
        snelrun(f, 12);
        f.PageControl1->setCurrentIndex(2);
        QApplication::processEvents();
        EXPECT_EQ(f.DrawGrid3->celvak(0, 1).top(), f.DrawGrid3->celvak(0, 0).bottom() + 1)
            << "the run's first rows in view once the grid has room";
        // The tab is left before the second run, so the grid has last been painted at the scale
        // for samples of 200. Intervals for 50 are twice as wide, as their width goes with 1 / √n
        // and 200 / 50 = 4, so an old scale would be visible.
        f.PageControl1->setCurrentIndex(0);
        QApplication::processEvents();
        f.LMDSpinEdit1->setValue(50);
        snelrun(f, 12);
        f.PageControl1->setCurrentIndex(2);
        // Gives the grid its place and size without handling events. Handling them here could
        // paint the tab already, and the grab below would no longer show the first painting.
        f.TabSheet3->layout()->activate();
        tsamplebelglijst& g = *f.DrawGrid3;
        // The grid's first paint after the run, before the header has been painted at this scale.
        const QImage beeld = g.viewport()->grab().toImage();
        beeld.save(test::renderFolder("resampling") + "/samplebelg-intervals-first-paint.png");
        const tsample& r = *f.steekproefdata;
        ASSERT_EQ(r.omvang, 50);
        const int www = QFontMetrics(g.viewport()->font()).horizontalAdvance(QStringLiteral("WWW"));
        for (int rij = 1; rij <= 12; ++rij) {
            SCOPED_TRACE(rij);
            EXPECT_GE(g.celvak(3, rij).top(), g.celvak(3, 0).bottom()) << "all samples in view";
            EXPECT_LT(g.celvak(3, rij).bottom(), beeld.height());
            const QRect v = g.celvak(3, rij);
            // The axis leaves the width of "WWW" free on both sides of the cell, and the scale is
            // the number of pixels for one unit of proportion. With links at 100, rechts at 500
            // and an axis from 0.2 to 0.8, a bound of 0.35 lands at 100 + 0.15 * 666.7 = 200.
            const long double links = v.left() + www, rechts = v.right() - www;
            const long double schaal = (rechts - links) / (f.intervalas.maximum - f.intervalas.minimum);
            const tsbinterval iv = f.intervalvan(r.aantallen[static_cast<std::size_t>(rij - 1)]);
            const auto x = [&](long double w) { return static_cast<int>(links + (w - f.intervalas.minimum) * schaal); };
            // A quarter into the bar: clear of its outline and of the line at p-hat.
            const QPoint punt((3 * x(iv.onder) + x(iv.boven)) / 4, v.center().y());
            SCOPED_TRACE(::testing::Message() << punt.x() << " " << static_cast<double>(iv.onder) << " "
                                              << static_cast<double>(iv.boven) << " " << static_cast<double>(r.proportie));
            // Dark green stands for an interval that holds the secret proportion and red for one
            // that misses it, by the same test that the count of correct intervals rests on.
            const QColor kleur = iv.bevat(r.proportie) ? QColor(0, 128, 0) : QColor(255, 0, 0);
            EXPECT_EQ(beeld.pixelColor(punt), kleur);
            // The bar ends where its bounds are on this run's axis.
            for (const int buiten : {x(iv.onder) - 4, x(iv.boven) + 4})
                if (buiten > v.left() + 1 && buiten < v.right() - 1)
                    EXPECT_NE(beeld.pixelColor(buiten, punt.y()), kleur) << buiten;
        }
        // Numbers on the rows of samples only.
        EXPECT_TRUE(donker(beeld, g.celvak(0, 12).adjusted(1, 1, -2, -2)));
        for (int rij = 13; rij <= 15; ++rij)
            EXPECT_FALSE(donker(beeld, g.celvak(0, rij).adjusted(1, 1, -2, -2))) << rij;

        f.ComboBox3->setCurrentText(QStringLiteral("97.5"));
        QApplication::processEvents();
        bewaar(f, "samplebelg-intervals-tab.png");
        // The sizes stand right under their labels though the list beneath them is hidden.
        ASSERT_FALSE(f.Panel8->isVisible());
        for (const auto& [label, vak] : {std::pair<QLabel*, QWidget*>{f.Label20, f.LMDSpinEdit4},
                                         std::pair<QLabel*, QWidget*>{f.Label2, f.LMDSpinEdit1},
                                         std::pair<QLabel*, QWidget*>{f.Label17, f.LMDSpinEdit2}}) {
            // Where the label's text stands, not its box, which a layout may stretch.
            const int tekstonder = label->geometry().center().y() + label->fontMetrics().height() / 2;
            EXPECT_LE(vak->geometry().top() - tekstonder, 12) << label->text().toStdString();
        }
        // "97.5" fits its box.
        QLineEdit& niveau = *f.ComboBox3->lineEdit();
        // The 6 pixels are room for the edit's inner margins, so that the text is not cut at its
        // ends.
        EXPECT_GE(niveau.width(), niveau.fontMetrics().horizontalAdvance(QStringLiteral("97.5")) + 6);

        // Dragging the edge between "Sample proportion" and "Interval" widens the first; a
        // press a few pixels beside an edge is none.
        const std::vector<std::int32_t> voor = g.kolombreedtes();
        // The right edge of column 1 lies at the widths of columns 0 and 1 together, as long as
        // the grid is not scrolled sideways. Four pixels to either side of it must already be too
        // far to grab.
        const int rand = voor[0] + voor[1];
        const int y = g.celvak(1, 0).center().y();
        for (const int naast : {rand - 4, rand + 4}) {
            muis(g.viewport(), QEvent::MouseButtonPress, QPoint(naast, y), Qt::LeftButton);
            muis(g.viewport(), QEvent::MouseMove, QPoint(naast + 30, y), Qt::LeftButton);
            muis(g.viewport(), QEvent::MouseButtonRelease, QPoint(naast + 30, y), Qt::NoButton);
            EXPECT_EQ(g.kolombreedtes(), voor) << naast;
        }
        muis(g.viewport(), QEvent::MouseButtonPress, QPoint(rand, y), Qt::LeftButton);
        muis(g.viewport(), QEvent::MouseMove, QPoint(rand + 20, y), Qt::LeftButton);
        // The second move goes to 40 from where the press was, not 40 further. The column must end
        // 40 wider; adding up the moves would make it 60. The column to its right keeps its width
        // and shifts along.
        muis(g.viewport(), QEvent::MouseMove, QPoint(rand + 40, y), Qt::LeftButton);
        muis(g.viewport(), QEvent::MouseButtonRelease, QPoint(rand + 40, y), Qt::NoButton);
        EXPECT_EQ(g.kolombreedtes()[1], voor[1] + 40);
        EXPECT_EQ(g.kolombreedtes()[2], voor[2]);
        // Not below a few pixels, and a press on a data row resizes nothing.
        const int rand2 = voor[0] + g.kolombreedtes()[1];
        muis(g.viewport(), QEvent::MouseButtonPress, QPoint(rand2, y), Qt::LeftButton);
        muis(g.viewport(), QEvent::MouseMove, QPoint(0, y), Qt::LeftButton);
        muis(g.viewport(), QEvent::MouseButtonRelease, QPoint(0, y), Qt::NoButton);
        EXPECT_GE(g.kolombreedtes()[1], 5);
        // Taken again after the shrinking, so that the press on row 2 falls exactly on the present
        // edge. Just the row then differs from a drag that works, which shows that resizing
        // belongs to the header.
        const std::vector<std::int32_t> na = g.kolombreedtes();
        const int rijy = g.celvak(1, 2).center().y();
        muis(g.viewport(), QEvent::MouseButtonPress, QPoint(na[0] + na[1], rijy), Qt::LeftButton);
        muis(g.viewport(), QEvent::MouseMove, QPoint(na[0] + na[1] + 30, rijy), Qt::LeftButton);
        muis(g.viewport(), QEvent::MouseButtonRelease, QPoint(na[0] + na[1] + 30, rijy), Qt::NoButton);
        EXPECT_EQ(g.kolombreedtes(), na);
        QApplication::processEvents();
        bewaar(f, "samplebelg-intervals-resized.png");
    });
}

// The list's two-line headers have room for both lines, and a negative margin of error is
// refused where it is typed, with its reason.
TEST(SampleBelgResultsWindow, TheListHeadersAndARefusedMargin)
{
    Profiel profiel;
    metvenster([&](Tsamplebelgform& f) {
        snelrun(f, 12);
        QApplication::processEvents();
        const tsamplebelglijst& lijst = *f.DrawGrid2;
        // The header must hold two lines of the grid's font, and the first data row must start
        // directly under it, without a gap or an overlap.
        EXPECT_GE(lijst.celvak(1, 0).height(), 2 * QFontMetrics(lijst.viewport()->font()).height());
        EXPECT_EQ(lijst.celvak(1, 1).top(), lijst.celvak(1, 0).bottom() + 1);
        bewaar(*f.Panel8, "samplebelg-list.png");

        f.PageControl1->setCurrentIndex(1);
        QApplication::processEvents();
        tnumberedit& marge = *f.tnumberedit1;
        const long double voor = f.steekproefdata->foutenmarge;
        marge.selectAll();
        // After the minus sign alone the text is no number yet; with the 1 it is a number that
        // cannot be a margin. The refusal must therefore come from its value, and the margin in
        // the record must still be the earlier one.
        QTest::keyClicks(&marge, QStringLiteral("-1"));
        EXPECT_TRUE(invoergeweigerd(marge));
        EXPECT_FALSE(marge.toolTip().isEmpty());
        EXPECT_EQ(marge.palette().color(QPalette::Base), QColor(Qt::red));
        EXPECT_EQ(f.steekproefdata->foutenmarge, voor) << "the margin taken before stays";
        QApplication::processEvents();
        bewaar(*f.TabSheet2, "samplebelg-negative-margin.png");
        // No number at all after it: the field's own red, without the margin's reason.
        marge.setText(QStringLiteral("abc"));
        ASSERT_FALSE(marge.correct());
        // Two reasons can make the field red, and they are kept apart: the field itself for text
        // that is no number, and the mark with its tooltip for a refused value. The mark of "-1"
        // has to go when "abc" replaces it, while the red stays.
        EXPECT_FALSE(invoergeweigerd(marge));
        EXPECT_TRUE(marge.toolTip().isEmpty());
        EXPECT_EQ(marge.palette().color(QPalette::Base), QColor(Qt::red));
        marge.selectAll();
        // A good value clears both signs and is taken into the record at once, without leaving the
        // field.
        QTest::keyClicks(&marge, QStringLiteral("3"));
        EXPECT_FALSE(invoergeweigerd(marge));
        EXPECT_TRUE(marge.toolTip().isEmpty());
        EXPECT_NE(marge.palette().color(QPalette::Base), QColor(Qt::red));
        EXPECT_EQ(f.steekproefdata->foutenmarge, 3);
    });
}

TEST(SampleBelgResultsWindow, SortingSavingAndTheSpreadsheetFollowTheOrderOfTheSamples)
{
    Profiel profiel;
    test::EigenBestanden bestanden;
    test::ScriptedDialogs dialogen;
    // The export to a spreadsheet goes through this global object, so the test makes one. Its
    // opener is replaced by one that just reports success, so that no spreadsheet program is
    // started.
    woordform = std::make_unique<TwoordForm>();
    woordform->opener = [](const QString&) { return true; };
    woordform->vulsheetinterval = 1000000;
    metvenster([&](Tsamplebelgform& f) {
        snelrun(f, 30);
        const std::int32_t correct = f.steekproefdata->correct;
        // Sorts the samples. Counts and proportions are kept in two lists, so both have to be put
        // in the same order; the loop below checks that they still match by index. The number of
        // correct intervals does not depend on the order and must stay.
        f.Button2->click();
        const tsample& r = *f.steekproefdata;
        EXPECT_TRUE(std::is_sorted(r.aantallen.begin(), r.aantallen.begin() + 30));
        for (std::size_t i = 0; i < 30; ++i)
            EXPECT_EQ(f.steekproefwaarden[i]->steekproefproportie, r.aantallen[i] / 200.0L);
        EXPECT_EQ(r.correct, correct);
        f.SpeedButton6->click();
        ASSERT_EQ(bestanden.gevraagd.size(), 1);
        EXPECT_EQ(bestanden.gevraagd[0], bestanden.pad("Sample0001.kws"));
        auto set = tsetup::leesbestand(bestanden.pad("Sample0001.kws"));
        ASSERT_TRUE(set);
        ASSERT_EQ(set->personen().Count(), 30);
        EXPECT_EQ(set->variabelen()[0].naam, "Number blue");
        EXPECT_EQ(set->variabelen()[1].naam, "Proportion blue");
        EXPECT_EQ(set->variabelen()[1].ndecimalen, 3);
        // The saved file is read back, and its persons must stand in the sorted order of the
        // samples, person i being sample i. That shows that the save follows the order on view and
        // not the order of drawing.
        for (int i = 0; i < 30; ++i) {
            tgegrecord w;
            set->geefwaarde(set->variabelen()[0], &set->personen()[i], w);
            EXPECT_EQ(w.intwaarde, r.aantallen[static_cast<std::size_t>(i)]);
        }
        // A folder that is a regular file: the save fails and says so.
        QFile blok(bestanden.pad("blok"));
        ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
        blok.close();
        bestanden.gevraagd.clear();
        // Takes the place of the responder that answered the first save, and is put back right
        // after the click, since it refers to variables of this test.
        const auto vorige = zetbestandsresponder([&](tbestandsvraag&, QString& gekozen) {
            gekozen = bestanden.pad("blok/Sample0002.kws");
            return true;
        });
        f.SpeedButton6->click();
        zetbestandsresponder(vorige);
        EXPECT_EQ(dialogen.lastText(), "Saving failed ");

        f.SpeedButton15->click();
        int kolommen = 0;
        QStringList cellen;
        TwoordForm::openexcelfile(woordform->uitvoer()->workbookPath(), kolommen, cellen);
        EXPECT_EQ(kolommen, 2);
        // The cells come column by column: a heading and 30 samples make 31, so cell 31 is the
        // heading of the second column and cell 1 the first sample.
        ASSERT_EQ(cellen.size(), 2 * 31);
        EXPECT_EQ(cellen[0], "Number blue");
        EXPECT_EQ(cellen[31], "Proportion blue");
        EXPECT_EQ(cellen[1].toInt(), r.aantallen[0]);
    });
    // Both are globals. They are cleared so that a later test does not find the workbook or the
    // form of this one.
    woordform.reset();
    rekenblad = nullptr;
}

TEST(SampleBelgResultsWindow, DataAnalysisShowsTheSamplesAndRestoresTheCurrentDataSet)
{
    Profiel profiel;
    huidigesetup = std::make_unique<tsetup>();
    // Remembers which data set was current by its address. The pointer is just compared, so the
    // test sees whether the same object came back and not a copy of it.
    tsetup* const marker = huidigesetup.get();
    bool getoond = false;
    metvenster(
        [&](Tsamplebelgform& f) {
            snelrun(f, 12);
            EXPECT_TRUE(f.SpeedButton3->isEnabled());
            f.SpeedButton3->click();
            EXPECT_EQ(huidigesetup.get(), marker);
        },
        116, [&](QDialog& d) {
            // Receives the data window while the click on "Data analysis" is still going on, so
            // the current data set seen here is the one made from the samples: two variables and a
            // person for each of the 12 samples.
            auto* p = dynamic_cast<Tppnform*>(&d);
            if (!p)
                return mrCancel;
            getoond = true;
            EXPECT_FALSE(p->bestandenopenen);
            QAction* a = p->actie(QStringLiteral("Hoofdmenu2"));
            EXPECT_TRUE(a && a->text() == QStringLiteral("Close"));
            EXPECT_NE(huidigesetup.get(), marker);
            if (huidigesetup) {
                EXPECT_EQ(huidigesetup->variabelen().Count(), 2);
                EXPECT_EQ(huidigesetup->personen().Count(), 12);
            }
            // The user closes the file in the data window.
            huidigesetup.reset();
            return mrCancel;
        });
    // Without this check the test would pass if the data window did not open, since the marker
    // would then still be in place.
    EXPECT_TRUE(getoond);
    EXPECT_EQ(huidigesetup.get(), marker);
    // The data set made for this test is removed from the global so that it does not stay behind
    // for the next one.
    huidigesetup.reset();
}

TEST(SampleBelgResultsWindow, TheCalculationMethodWindowUnderBothTheories)
{
    Profiel profiel;
    std::vector<QString> teksten;
    int nummer = 0;
    metvenster(
        [&](Tsamplebelgform& f) {
            // Three clicks give three texts in this order: theory at 99 %, the twenty samples at
            // 90 %, and theory again with a text that is no level. The checks at the end go by
            // that order.
            f.ComboBox3->setCurrentText(QStringLiteral("99"));
            f.BitBtn1->click();
            twintigmonsters(f);
            f.Zondertheorie1->setChecked(true);
            f.ComboBox3->setCurrentText(QStringLiteral("90"));
            f.BitBtn1->click();
            EXPECT_FALSE(f.PaintBox1->isHidden()) << "the test picture stays";
            // A text that is no level writes z of the level in use.
            f.Mettheorie1->setChecked(true);
            // The refused text leaves 90 % in use, so the formula must be written with 1.64 and
            // not with the 2.58 of the first window.
            f.ComboBox3->setCurrentText(QStringLiteral("abc"));
            f.BitBtn1->click();
        },
        116, [&](QDialog& d) {
            auto* v = dynamic_cast<Tsample_toonrekenwijzeform*>(&d);
            if (!v)
                return mrCancel;
            EXPECT_EQ(v->size(), QSize(356, 299));
            EXPECT_EQ(v->windowTitle(), "Confidence intervals");
            teksten.push_back(v->tekst());
            v->show();
            QApplication::processEvents();
            if (nummer == 0)
                EXPECT_EQ(v->RichViewEdit1->pdakjevakken().size(), 2u) << "both p's get a hat";
            const char* namen[] = {"samplebelg-method-theory.png", "samplebelg-method-empirical.png",
                                   "samplebelg-method-other.png"};
            // The minimum keeps the index within the three names should the window be shown more
            // often; the number of texts is checked afterwards.
            bewaar(*v, namen[std::min(nummer, 2)]);
            ++nummer;
            return mrOk;
        });
    // An ASSERT, because the lines below read the texts by index.
    ASSERT_EQ(teksten.size(), 3u);
    EXPECT_TRUE(teksten[0].startsWith("The error margin is calculated for each sample with the formula"));
    EXPECT_TRUE(teksten[0].contains(QString::fromUtf8("2.58 *\u221A ( p * ( 1 - p ) /  n)"))) << teksten[0].toStdString();
    EXPECT_TRUE(teksten[1].contains("The confidence intervals are calculated based on 20 samples."));
    EXPECT_TRUE(teksten[1].contains("The size of each sample is 20."));
    EXPECT_TRUE(teksten[1].contains("For a 90% confidence interval"));
    // For the twenty samples the margin comes from the samples themselves and is the same 0.250
    // that the intervals tab shows at 90 %.
    EXPECT_TRUE(teksten[1].contains("In this case the margin of error f= 0.250.")) << teksten[1].toStdString();
    EXPECT_TRUE(teksten[2].contains("1.64 *")) << "the 90 % in use";
}

TEST(SampleBelgResultsWindow, OutputShowsTheClientAreaBelowTheToolBar)
{
    Profiel profiel;
    metvenster([&](Tsamplebelgform& f) {
        QImage uit;
        // Catches the picture that would go to the output window, so that no second window opens.
        // The former displayer is put back after the click, because this one refers to a local
        // variable.
        const tuitvoerbeeldtoner vorige = zetuitvoerbeeldtoner([&](Tprintbmpform& v) { uit = v.beeldbron; });
        f.BitBtn4->click();
        zetuitvoerbeeldtoner(vorige);
        // The lower edge of the Start button in the window's coordinates serves as the end of the
        // tool bar. With that edge at 60 in a window 760 high the picture must be lower than 704
        // and higher than 380; the 4 pixels allow for small margins.
        const int onder = f.Startbutton->mapTo(&f, QPoint(0, f.Startbutton->height())).y();
        EXPECT_EQ(uit.width(), f.width());
        EXPECT_LT(uit.height(), f.height() - onder + 4);
        EXPECT_GT(uit.height(), f.height() / 2);
    });
}
