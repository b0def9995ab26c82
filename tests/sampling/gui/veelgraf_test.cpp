// The dancing-samples window offscreen, opened through menu code 5051 and the data window's
// openers, with the run clock in the test's hand.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/simklok.h"
#include "core/vars.h"
#include "datawindow/gui/ontwerpindelingsform.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/splitsenform.h"
#include "datawindow/gui/weergaven.h"
#include "datawindow/splitsing.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "platform/binstream.h"
#include "platform/random.h"
#include "sampling/gui/steekproeven2.h"
#include "sampling/gui/veelgraf.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "core/datasetwissel.h"
#include "support/scriptedfiledialogs.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Puts its own source behind the run clock for as long as it lives and gives the previous source
// back when it goes. The lambda captures this, so the object has to stay where it was built. Time
// passes only when a test changes now; the tests only ever add to it.
class ManualClock {
public:
    ManualClock() { previous_ = zetsimklok([this] { return now; }); }
    ~ManualClock() { zetsimklok(previous_); }
    std::int64_t now = 5000;

private:
    tklokbron previous_;
};

// Answers modal windows from registered handlers in place of a user. An instance takes over the
// presenter when it is built and puts back the one it found when it is destroyed, so instances
// must nest. While an inner one lives, for instance in kies, the handlers of the outer one are not
// asked.
class Modaal {
public:
    Modaal()
    {
        // The handlers are tried in order of registration and the first result of 0 or more is the
        // answer. A negative result means that the window was not of the handler's type.
        vorige_ = zetmodaaltoner([this](QDialog& d) {
            for (auto& h : handlers_) {
                const int r = h(d);
                if (r >= 0) return r;
            }
            // A window that no handler takes fails the test, but still gets an answer, so that the
            // calling code can return.
            ADD_FAILURE() << "unexpected modal window " << d.metaObject()->className();
            return 0;
        });
    }
    ~Modaal() { zetmodaaltoner(vorige_); }
    // Wraps a handler for one window type so that it can stand in the common list: the cast
    // decides whether f is called at all. Because -1 stands for "not mine", f itself must return 0
    // or more; a negative result would pass the window on to the next handler.
    template <class T> void bij(std::function<int(T&)> f)
    {
        handlers_.push_back([f](QDialog& d) {
            T* t = dynamic_cast<T*>(&d);
            return t ? f(*t) : -1;
        });
    }

private:
    std::vector<std::function<int(QDialog&)>> handlers_;
    tmodaaltoner vorige_;
};

// N cases: "x" (Number) = 1..N, "g" a Label with k labels giving the case's group (i mod k),
// "m" a Multiple-response variable, "h" a Label of two groups.
std::unique_ptr<tsetup> populatie(int N, int k = 2, const QString& naam = QStringLiteral("plot.kws"))
{
    // The values follow from the case number: with k = 2, case 1 gets group 1 + 1 % 2 = 2 and case
    // 2 gets group 1. With N a multiple of k the groups are equally large, so 300 cases in three
    // groups give 100 each. "m" is added without any values.
    auto s = std::make_unique<tsetup>();
    tvariabele& x = test::voegvariabeletoe(*s, "x", soortNumber, 0);
    tvariabele& g = test::voegvariabeletoe(*s, "g", soortLabel, 0);
    g.indeling().labels = tlabellist();
    for (int j = 1; j <= k; ++j) g.indeling().labels.voegtoe(j, QStringLiteral("group%1").arg(j));
    test::voegvariabeletoe(*s, "m", soortMultiple, 0);
    tvariabele& h = test::voegvariabeletoe(*s, "h", soortLabel, 0);
    for (int i = 1; i <= N; ++i) {
        tpersoon& p = s->nieuwpersoon();
        test::zetreeel(*s, x, p, i);
        test::zetgeheel(*s, g, p, 1 + i % k);
        test::zetgeheel(*s, h, p, 1 + i % 2);
    }
    s->bestandsnaam = naam;
    // The flag is cleared after filling, so that a set counts as unchanged until a test sets the
    // flag itself. A set with the flag raised brings up the "has changed" question.
    s->gewijzigd = 0;
    return s;
}

// Divides the data set on the Label's own classes, as the split dialog's OK leaves it.
void splitsop(tsetup& s, tvariabele& v) { zetsplitsing(s, nieuwesplitsing(s, v), nullptr); }

// Searches the set that is current at the moment of the call, so the same name gives another
// variable before and after a switch of data sets. There must be a current set. The pointer refers
// into that set and is of no use once the set is gone.
tvariabele* var(const QString& naam)
{
    tvarlist& l = huidigesetup->variabelen();
    for (int i = 0; i < l.Count(); ++i)
        if (l[i].naam == naam) return &l[i];
    return nullptr;
}

QColor pixel(const QImage& b, QPoint p) { return b.pixelColor(p); }
QColor rgb(TColor c) { return tcolorToQColor(c); }

// Counts exact matches only; a pixel blended with its neighbour's colour does not count.
int telkleur(const QImage& b, QColor c)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            n += b.pixelColor(x, y) == c;
    return n;
}

// Each test starts without any data set: SetUp moves the two global sets aside and TearDown moves
// them back, which also destroys whatever the test left in them. The clock and the scripted
// dialogs are members, so they are in place before SetUp runs.
class DancingSamplesWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        bewaard_ = std::move(huidigesetup);
        bewaard2_ = std::move(tweedesetup);
        // The chooser is a global form that kies relies on, so it is made here if no earlier code
        // did so.
        if (!eenvarform) maakeenvarform(nullptr);
        // A fixed seed makes the drawn samples, and with them the rendered pictures, the same on
        // every run of a test.
        programRandom().seed(3);
    }
    void TearDown() override
    {
        huidigesetup = std::move(bewaard_);
        tweedesetup = std::move(bewaard2_);
    }
    // Chooses the variable through the window's own button and the chooser.
    void kies(Tveelgrafform& f, const QString& naam)
    {
        // This presenter lives only during the click, after which the one of met5051 is in charge
        // again. The name is looked up inside the handler, in the set that is current while the
        // chooser is open.
        Modaal m;
        m.bij<Teenvarform>([&](Teenvarform& e) {
            EXPECT_EQ(e.windowTitle(), "Draw many samples");
            tvariabele* v = var(naam);
            EXPECT_NE(v, nullptr);
            e.neem(v);
            return mrOk;
        });
        f.Button1->click();
    }
    // The fall runs to its end on the clock.
    void laatvallen(Tveelgrafform& f)
    {
        // Moves the clock one interval per frame and calls the handler directly, so no event loop
        // or real waiting is involved. It ends when the window stops Timer2 and does nothing if no
        // fall is running. The bound keeps a fall that never ends from hanging the test.
        for (int i = 0; i < 100000 && f.Timer2->isActive(); ++i) {
            klok.now += f.model.interval;
            f.Timer2Timer();
        }
    }
    void render(const QImage& b, const QString& naam)
    {
        EXPECT_TRUE(b.save(test::renderFolder("sampling") + "/" + naam)) << naam.toStdString();
    }
    // Runs the body in the window that code 5051 opens.
    void met5051(const std::function<void(Tveelgrafform&)>& body)
    {
        Modaal m;
        // Without this flag a window that never opened would let the test pass, because none of
        // the checks in the body would have run.
        bool gezien = false;
        m.bij<Tveelgrafform>([&](Tveelgrafform& f) {
            gezien = true;
            body(f);
            return 0;
        });
        startmodule(5051);
        EXPECT_TRUE(gezien);
    }

    test::WithProfile profiel;
    test::ScriptedDialogs dialogs;
    ManualClock klok;
    QTemporaryDir dir;

private:
    std::unique_ptr<tsetup> bewaard_, bewaard2_;
};

} // namespace

TEST_F(DancingSamplesWindow, TheHeldPauseAfterAFallNoLongerHoldsTheProgram)
{
    huidigesetup = populatie(20, 2, QStringLiteral("analysis.kws"));
    tsetup* analyse = huidigesetup.get();
    // Both global sets are filled, with different sizes and names, so that the test can tell which
    // one the window works on and whether both are back in their places afterwards.
    tweedesetup = populatie(100);
    tsetup* plot = tweedesetup.get();
    met5051([&](Tveelgrafform& f) {
        EXPECT_EQ(huidigesetup.get(), plot) << "the window works on the data-plot set";
        EXPECT_EQ(f.windowTitle().left(16), "Dancing samples ");
        EXPECT_FALSE(f.Startbutton->isEnabled());
        kies(f, "x");
        EXPECT_TRUE(f.Startbutton->isEnabled());
        f.LMDSpinEdit2->setValue(8);
        f.SpeedButton7->click();
        f.Startbutton->click();
        EXPECT_TRUE(f.Timer2->isActive());
        // Timer2 drives the frames of a fall and Timer1 the steps from sample to sample. They must
        // not run together, or a new sample would be drawn while the dots of the last one are
        // still on their way.
        EXPECT_FALSE(f.Timer1->isActive()) << "no step while dots fall";
        EXPECT_EQ(f.Timer2->interval(), 25);
        laatvallen(f);
        EXPECT_TRUE(f.model.tekeningklaar);
        // The last frame came back at once, with the second still to come on the clock.
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_TRUE(f.pauzetimer->isActive());
        // The pause is measured on the clock, not by the number of timer calls: after 999 the
        // handler leaves everything as it was, and one more, 1000 in all, starts Timer1.
        klok.now += 999;
        f.pauzetimerTimer();
        EXPECT_FALSE(f.Timer1->isActive());
        klok.now += 1;
        f.pauzetimerTimer();
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 500);
        // The handler is called by hand in place of a timeout; it draws the next sample and so
        // starts Timer2 again.
        f.Timer1Timer();
        EXPECT_TRUE(f.Timer2->isActive()) << "the next sample falls";
        // Closing in the middle of a fall has to stop the frame timer as well.
        f.okbtn->click();
        EXPECT_FALSE(f.Timer2->isActive());
    });
    EXPECT_EQ(huidigesetup.get(), analyse);
    EXPECT_EQ(tweedesetup.get(), plot);
}

TEST_F(DancingSamplesWindow, NormalChosenWhileDotsFallLetsTheFallingSampleFinish)
{
    tweedesetup = populatie(100);
    met5051([&](Tveelgrafform& f) {
        kies(f, "x");
        f.LMDSpinEdit2->setValue(10);
        f.Startbutton->click(); // Step
        ASSERT_TRUE(f.Timer2->isActive());
        // A copy of the case list, not a pointer to it, because the next sample replaces what the
        // model holds and the comparison below needs the old contents.
        const tgevallenlijst voor = *f.model.steekproefmat.groepen[0]->gevallen;
        klok.now += 200;
        f.Timer2Timer();
        // Choosing a running speed halfway may not start Timer1 at once: the sample on screen has
        // to land and the pause has to pass first. The unchanged case list shows that no new
        // sample was drawn.
        f.SpeedButton7->click();
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_TRUE(f.Timer2->isActive());
        EXPECT_EQ(*f.model.steekproefmat.groepen[0]->gevallen, voor);
        laatvallen(f);
        klok.now += 1000;
        f.pauzetimerTimer();
        EXPECT_TRUE(f.Timer1->isActive());
        f.Timer1Timer();
        // Ten cases out of 100 are drawn anew, so the same list turning up twice by chance is
        // practically excluded.
        EXPECT_NE(*f.model.steekproefmat.groepen[0]->gevallen, voor);
    });
}

TEST_F(DancingSamplesWindow, ColoursPerGroupAndTheLimitOfThreeGroups)
{
    // With 120 cases "g" has four groups of 30 and "h" two groups of 60, so one set serves the
    // cases of one, two and four groups.
    tweedesetup = populatie(120, 4);
    met5051([&](Tveelgrafform& f) {
        kies(f, "x");
        f.CheckBox4->click(); // sample bars
        f.SpeedButton8->click();
        f.Startbutton->click();
        const tdanstekening& t = f.tekening;
        const QImage& pop = f.PaintBox1->beeld;
        const QImage& smp = f.PaintBox2->beeld;
        render(pop, "dancing-population-one-group.png");
        render(f.grab().toImage(), "dancing-window.png");
        render(smp, "dancing-sample-one-group.png");
        // One group: silver population bars and box, a blue sample box, aqua sample bars.
        const tbanden bp = bandgeometrie(pop.height(), 0, t.tx, 1, true, true);
        const QRect staaf = t.schaal.staaf(0, bp.y, f.model.populatiemat.groepen[0]->tellingen[0], 10, 10, 1);
        // Three pixels above the base line and halfway the width lies inside the first bar, clear
        // of its edges.
        EXPECT_EQ(pixel(pop, QPoint(staaf.center().x(), bp.y - 3)), rgb(zilver));
        const ttelgeg& P = *f.model.populatiemat.groepen[0];
        const int boxy = populatieboxy(bp.y, 0, t.tx, true);
        // Halfway between the first quartile and the median the probe hits the filling of the box
        // and not the lines at those two values.
        EXPECT_EQ(pixel(pop, QPoint((t.schaal.x(P.kwartiel1) + t.schaal.x(P.mediaan)) / 2, boxy)), rgb(zilver));
        const ttelgeg& S = *f.model.steekproefmat.groepen[0];
        const tbanden bs = t.samplebanden;
        const int sy = sampleboxy(bs.y, 0, t.tx, 0, true);
        EXPECT_EQ(pixel(smp, QPoint((t.schaal.x(S.kwartiel1) + t.schaal.x(S.mediaan)) / 2, sy)), rgb(blauw));
        // A class without cases has no bar to probe, so the first filled class is looked up. The
        // loop has no bound of its own and relies on the sample holding at least one case.
        int c = 0;
        while (S.tellingen[static_cast<std::size_t>(c)] == 0) ++c;
        EXPECT_EQ(pixel(smp, QPoint(t.schaal.staaf(c, bs.y, 1, 1, 1, 0).center().x(), bs.y - 2)), rgb(staafkleuren[0]));
        // The run has to end first, because Button5 is disabled while samples are being drawn.
        f.StopbuttonClick();

        // Two groups: the second's dots red and its bars light red.
        splitsop(*huidigesetup, *var("h"));
        // The division itself is already made by splitsop; the split dialog only has to be
        // confirmed for the window to take it over. This presenter stays in force for the second
        // click on Button5, with four groups, further down.
        Modaal m;
        m.bij<Tsplitsenform>([](Tsplitsenform&) { return mrOk; });
        f.Button5->click();
        // The lines below index group 1, so a wrong number of groups must end the body here. An
        // ASSERT in a lambda leaves only that lambda; the code after met5051 still runs.
        ASSERT_EQ(f.model.groepen(), 2);
        f.Startbutton->click();
        ASSERT_TRUE(f.model.stand.bezig) << dialogs.lastText().toStdString() << f.Startbutton->isEnabled();
        render(f.PaintBox1->beeld, "dancing-population-two-groups.png");
        // The sample size was left at its default, so each group of 60 supplies a sample of 30.
        ASSERT_EQ(f.model.dots[1].size(), 30u);
        const tdansdot& d = f.model.dots[1][0];
        EXPECT_EQ(pixel(f.PaintBox2->beeld, QPoint(d.x, d.y)), rgb(dotkleuren[1]));
        const ttelgeg& S1 = *f.model.steekproefmat.groepen[1];
        const tbanden b2 = f.tekening.samplebanden;
        int c1 = 0;
        while (S1.tellingen[static_cast<std::size_t>(c1)] == 0) ++c1;
        // The second group's bars stand one band higher than the first, so their base line lies b
        // above y.
        const int base1 = b2.y - b2.b;
        EXPECT_EQ(pixel(f.PaintBox2->beeld, QPoint(f.tekening.schaal.staaf(c1, base1, 1, 1, 1, 0).left() + 2, base1 - 2)),
                  rgb(staafkleuren[1]));
        f.StopbuttonClick();

        // Four groups: the banner, and a sample view with its header only.
        splitsop(*huidigesetup, *var("g"));
        f.Button5->click();
        ASSERT_EQ(f.model.groepen(), 4);
        EXPECT_EQ(f.tekening.banier, "The maximum number of groups is three");
        const QImage kop = f.PaintBox2->beeld;
        render(kop, "dancing-sample-four-groups.png");
        // Everything from row 40 down must be white, while the top 20 rows must hold at least one
        // other pixel. Rows 20 to 39 are left out, so the header may reach into them.
        EXPECT_EQ(telkleur(kop.copy(0, 40, kop.width(), kop.height() - 40), Qt::white), kop.width() * (kop.height() - 40));
        EXPECT_LT(telkleur(kop.copy(0, 0, kop.width(), 20), Qt::white), kop.width() * 20);
    });
}

TEST_F(DancingSamplesWindow, ThreeGroupsHalfFallenAndTheMemoryInGrey)
{
    tweedesetup = populatie(300, 3);
    // Dividing before the window opens shows that it picks up an existing division by itself. The
    // variable is taken by position, 1 being "g", because var searches the current set and there
    // is none yet.
    splitsop(*tweedesetup, tweedesetup->variabelen()[1]);
    met5051([&](Tveelgrafform& f) {
        ASSERT_EQ(f.model.groepen(), 3);
        kies(f, "x");
        f.LMDSpinEdit2->setValue(20);
        f.CheckBox4->click();
        f.Startbutton->click();
        // Ten frames of ten intervals each bring geland() to 10 with a sample size of 20, so the
        // picture shows dots on the ground as well as in the air.
        for (int i = 0; i < 10; ++i) {
            klok.now += f.model.interval * 10;
            f.Timer2Timer();
        }
        EXPECT_EQ(f.model.geland(), 10);
        render(f.PaintBox1->beeld, "dancing-population-three-groups.png");
        render(f.PaintBox2->beeld, "dancing-sample-half-fallen.png");
        f.StopbuttonClick();
        // Lets a fall that is still under way after Stop run out, so that the next Begin starts
        // from rest.
        laatvallen(f);

        f.CheckBox1->click(); // Show memory
        f.SpeedButton8->click();
        f.Startbutton->click();
        // Begin gave the first sample, so these twelve steps leave earlier samples behind to be
        // drawn as memory.
        for (int i = 0; i < 12; ++i) f.Timer1Timer();
        render(f.PaintBox2->beeld, "dancing-sample-memory.png");
        EXPECT_GT(telkleur(f.PaintBox2->beeld, rgb(zilver)), 0);
        EXPECT_GT(telkleur(f.PaintBox2->beeld, rgb(0xFF00FF)), 0);
    });
}

TEST_F(DancingSamplesWindow, ProfileWithoutMemoryDrawsNoGrey)
{
    // Has to be set before the window opens, since the check box must already be disabled when the
    // body starts.
    profiel.profile().selbol_geheugen = 0;
    tweedesetup = populatie(100);
    met5051([&](Tveelgrafform& f) {
        EXPECT_FALSE(f.CheckBox1->isEnabled());
        kies(f, "x");
        f.CheckBox4->click();
        // A click on a disabled check box does nothing in Qt, but setChecked still ticks it. This
        // way the test shows that the profile, and not just the disabled box, keeps the memory
        // empty.
        f.CheckBox1->setChecked(true);
        f.SpeedButton8->click();
        f.Startbutton->click();
        for (int i = 0; i < 5; ++i) f.Timer1Timer();
        int gevuld = 0;
        // oudere calls the function once for each remembered sample, so the counter gives their
        // number.
        f.model.geheugen.oudere([&](const ttelgegmat&) { ++gevuld; });
        EXPECT_EQ(gevuld, 0);
        // The remembered medians would be fuchsia.
        EXPECT_EQ(telkleur(f.PaintBox2->beeld, rgb(0xFF00FF)), 0);
    });
}

TEST_F(DancingSamplesWindow, LabelVariableHasNoBoxPlotsAndNewClassesRecomputeAndEmptyTheMemory)
{
    tweedesetup = populatie(100);
    met5051([&](Tveelgrafform& f) {
        // Quartiles and a median have no meaning for a Label, so both box plot options are
        // switched off and locked. Choosing a Number afterwards must unlock them again.
        kies(f, "g");
        EXPECT_FALSE(f.CheckBox3->isEnabled());
        EXPECT_FALSE(f.CheckBox3->isChecked());
        EXPECT_FALSE(f.CheckBox5->isEnabled());
        EXPECT_FALSE(f.CheckBox5->isChecked());

        kies(f, "x");
        EXPECT_TRUE(f.CheckBox3->isEnabled());
        f.CheckBox5->setChecked(true);
        f.CheckBox1->click();
        f.SpeedButton8->click();
        f.Startbutton->click();
        f.Timer1Timer();
        f.StopbuttonClick();
        int gevuld = 0;
        f.model.geheugen.oudere([&](const ttelgegmat&) { ++gevuld; });
        // Two samples were drawn, one by Begin and one by the timer step. The latest is the
        // current one, which leaves one older sample.
        EXPECT_EQ(gevuld, 1);

        Modaal m;
        m.bij<Tontwerpindelingsform>([](Tontwerpindelingsform& d) {
            d.indeling->soort = 0;
            d.indeling->vast.start = 0;
            d.indeling->vast.breedte = 25;
            d.indeling->vast.aantal = 4;
            return mrOk;
        });
        f.Speedbutton1->click();
        ASSERT_EQ(f.model.populatiemat.groepen[0]->tellingen.size(), 4u);
        // A class includes its lower limit and not its upper one. With the values 1 to 100, the
        // class from 0 holds 1 to 24, which is 24 cases, and the next three hold 25 to 49, 50 to
        // 74 and 75 to 99. The value 100 falls outside the last class, so the counts add up to 99.
        EXPECT_EQ(f.model.populatiemat.groepen[0]->tellingen, (std::vector<std::int32_t>{24, 25, 25, 25}));
        // Remembered counts belong to the old classes and could not be drawn on the new ones, so
        // both slots must be empty.
        EXPECT_EQ(f.model.geheugen.slot(0), nullptr);
        EXPECT_EQ(f.model.geheugen.slot(1), nullptr);
    });
}

TEST_F(DancingSamplesWindow, DataWindowOpenerUsesOnlyAVariableOfTheDataPlotSet)
{
    huidigesetup = populatie(30, 2, QStringLiteral("analysis.kws"));
    tweedesetup = populatie(100);
    tsetup* plot = tweedesetup.get();
    const tweergave* rij = zoekweergave(QStringLiteral("Veelsteekproeven1Click"));
    ASSERT_NE(rij, nullptr);
    {
        toverdracht o;
        o.rij = rij;
        // At this point the analysis set is current, so this "x" belongs to that set. The
        // data-plot set has an "x" too, but the window must not take one for the other and starts
        // without a variable.
        o.variabelen = {var("x")};
        Modaal m;
        bool gezien = false;
        m.bij<Tveelgrafform>([&](Tveelgrafform& f) {
            gezien = true;
            EXPECT_EQ(huidigesetup.get(), plot);
            EXPECT_EQ(f.model.variabele(), nullptr);
            EXPECT_EQ(f.tekening.banier, "Choose variable to begin");
            return 0;
        });
        rij->start(o);
        EXPECT_TRUE(gezien);
    }
    // A data window in data-plot mode holds the data-plot set already.
    {
        // The switch comes before var is called, so that the name is now found in the data-plot
        // set. The window makes its own switch on top of this one, and ending that must not undo
        // the outer switch.
        const Dataplotwissel dataplotvenster;
        ASSERT_EQ(huidigesetup.get(), plot);
        toverdracht o;
        o.rij = rij;
        o.variabelen = {var("x")};
        Modaal m;
        bool gezien = false;
        m.bij<Tveelgrafform>([&](Tveelgrafform& f) {
            gezien = true;
            EXPECT_EQ(f.model.variabele(), var("x"));
            EXPECT_TRUE(f.model.populatieklaar) << "computed before the first drawing";
            EXPECT_EQ(f.model.populatielijst.size(), 100u);
            EXPECT_TRUE(f.tekening.banier.isEmpty());
            EXPECT_TRUE(f.Startbutton->isEnabled());
            return 0;
        });
        rij->start(o);
        EXPECT_TRUE(gezien);
        EXPECT_EQ(huidigesetup.get(), plot) << "the inner guard gives nothing back";
    }
    EXPECT_EQ(tweedesetup.get(), plot);
}

TEST_F(DancingSamplesWindow, DataWindowMenuItemOpensTheWindowOverTheDataWindow)
{
    // The variable carries a name that does not occur in the data-plot set, and the sets differ in
    // size, so a mix-up of the two would show.
    huidigesetup = std::make_unique<tsetup>();
    tvariabele& x = test::voegvariabeletoe(*huidigesetup, "lengths", soortNumber, 0);
    for (int i = 0; i < 12; ++i) test::zetreeel(*huidigesetup, x, huidigesetup->nieuwpersoon(), i);
    tsetup* analyse = huidigesetup.get();
    tweedesetup = populatie(50);
    tsetup* plot = tweedesetup.get();
    Tppnform venster;
    venster.prepareform();
    Modaal m;
    bool gezien = false;
    m.bij<Tveelgrafform>([&](Tveelgrafform& f) {
        gezien = true;
        // The data window must hold back its own drawing while the current set is exchanged
        // underneath it, and be released again once the window closes.
        EXPECT_TRUE(venster.bezigmetladen) << "the data window draws nothing meanwhile";
        EXPECT_EQ(f.model.variabele(), nullptr) << "a variable of the data-analysis set";
        EXPECT_EQ(f.model.set(), plot);
        return 0;
    });
    QAction* a = venster.actie(QStringLiteral("Veelsteekproeven1"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    EXPECT_TRUE(gezien);
    EXPECT_FALSE(venster.bezigmetladen);
    EXPECT_EQ(huidigesetup.get(), analyse);
}

TEST_F(DancingSamplesWindow, OpenFileAsksForTheChangedDataPlotSetAndTakesItsPlace)
{
    auto nieuw = populatie(60, 2, QStringLiteral("new.kws"));
    const QString pad = dir.filePath("new.kws");
    {
        // The inner block closes the file before the window reads it; otherwise part of the data
        // could still be in the buffer.
        QFile bestand(pad);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        BinaryStream b(bestand);
        nieuw->store(b);
    }
    huidigesetup = populatie(20, 2, QStringLiteral("analysis.kws"));
    tsetup* analyse = huidigesetup.get();
    tweedesetup = populatie(100);
    tweedesetup->gewijzigd = 1;
    tweedesetup->volledigpad = dir.filePath("plot.kws");
    tsetup* plot = tweedesetup.get();
    test::ScriptedFileDialogs files;
    met5051([&](Tveelgrafform& f) {
        kies(f, "x");
        // Plays the whole choice of a new file. The path is handed to the scripted file dialog
        // before the button that opens it is clicked, and the variable is picked after that, from
        // the list of the chooser. The chooser's own result is returned, so that a choice that was
        // not completed is passed on as such.
        const auto kiesnieuw = [&] {
            Modaal m;
            m.bij<Tsteekproeven2form>([&](Tsteekproeven2form& c) {
                EXPECT_EQ(huidigesetup.get(), nullptr);
                EXPECT_TRUE(c.OKBtn->isHidden());
                files.choose(pad);
                c.BitBtn3->click();
                c.ListBox1->setCurrentItem(c.ListBox1->findItems("x", Qt::MatchExactly).value(0));
                c.BitBtn1->click();
                return c.result();
            });
            f.BitBtn9->click();
        };
        // Cancel at the question must leave everything as it was: the same set object, the same
        // variable and the population of 100.
        dialogs.answer(mrCancel);
        kiesnieuw();
        EXPECT_TRUE(dialogs.lastText().contains("has changed"));
        EXPECT_EQ(huidigesetup.get(), plot);
        EXPECT_EQ(f.model.set(), plot);
        EXPECT_EQ(f.model.variabele(), var("x"));
        EXPECT_EQ(f.model.populatielijst.size(), 100u);

        // No goes on without saving. The old set is then replaced, so from here on the test looks
        // at the contents of the current set and no longer at plot.
        dialogs.answer(mrNo);
        kiesnieuw();
        ASSERT_NE(huidigesetup.get(), nullptr);
        EXPECT_EQ(huidigesetup->personen().Count(), 60);
        EXPECT_EQ(f.model.populatielijst.size(), 60u);
        EXPECT_EQ(f.model.variabele(), var("x"));
    });
    EXPECT_EQ(huidigesetup.get(), analyse);
    ASSERT_NE(tweedesetup, nullptr);
    // The replacement outlasts the window: the file with 60 cases has taken the place of the
    // data-plot set, while the analysis set is untouched.
    EXPECT_EQ(tweedesetup->personen().Count(), 60);
}

TEST_F(DancingSamplesWindow, OpenFileWaitsForStopAndAStepAfterStopNoLongerReadsTheFreedSummaries)
{
    tweedesetup = populatie(100);
    met5051([&](Tveelgrafform& f) {
        kies(f, "x");
        EXPECT_TRUE(f.BitBtn9->isEnabled());
        f.CheckBox6->click(); // no dots: every sample at once
        f.Startbutton->click();
        // Opening a file or changing the division would replace data that the run is using, so
        // both buttons are locked until Stop.
        EXPECT_FALSE(f.BitBtn9->isEnabled());
        EXPECT_FALSE(f.Button5->isEnabled());
        f.doorgaanbutton->click();
        f.Stopbutton->click();
        EXPECT_TRUE(f.BitBtn9->isEnabled());
        EXPECT_TRUE(f.Button5->isEnabled());
        const tgevallenlijst voor = *f.model.steekproefmat.groepen[0]->gevallen;
        // The selection marks of all the cases are kept next to the case list, since drawing a
        // sample also changes the marks. Both must be unchanged after the click.
        std::vector<std::uint8_t> selectie;
        for (const tpersoon& p : huidigesetup->personen()) selectie.push_back(p.geselecteerd);
        EXPECT_TRUE(f.SpeedButton0->isChecked());
        f.SpeedButton0->click(); // the pressed speed button
        EXPECT_EQ(*f.model.steekproefmat.groepen[0]->gevallen, voor);
        std::size_t i = 0;
        for (const tpersoon& p : huidigesetup->personen()) EXPECT_EQ(p.geselecteerd, selectie[i++]);
    });
}

TEST_F(DancingSamplesWindow, TheSelectionLeftAtTheLastSampleIsGivenBack)
{
    tweedesetup = populatie(100);
    // Selects two of every five cases, 40 out of 100, so that the population is smaller than the
    // set and the original pattern can be recognised afterwards.
    for (int i = 0; i < 100; ++i) tweedesetup->personen()[i].geselecteerd = i % 5 < 2;
    tsetup* plot = tweedesetup.get();
    met5051([&](Tveelgrafform& f) {
        kies(f, "x");
        EXPECT_EQ(f.model.populatielijst.size(), 40u);
        f.LMDSpinEdit2->setValue(10);
        f.SpeedButton8->click();
        f.Startbutton->click();
        f.Timer1Timer();
        int gekozen = 0;
        for (const tpersoon& p : huidigesetup->personen()) gekozen += p.geselecteerd;
        // During a run the marks show the current sample, 10 cases, and no longer the user's
        // choice. Closing without Stop must therefore bring the 40 marks back too.
        EXPECT_EQ(gekozen, 10);
        f.okbtn->click();
    });
    ASSERT_EQ(tweedesetup.get(), plot);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(plot->personen()[i].geselecteerd, i % 5 < 2 ? 1 : 0) << i;
}

TEST_F(DancingSamplesWindow, AMultipleResponseVariableHasAnEmptyPopulation)
{
    tweedesetup = populatie(50);
    met5051([&](Tveelgrafform& f) {
        kies(f, "m");
        // An empty population counts as computed, so no banner appears and Begin can be pressed.
        // The refusal comes only when a sample is asked for, and no run may have started by then.
        EXPECT_TRUE(f.model.populatieklaar);
        EXPECT_EQ(f.model.populatielijst.size(), 0u);
        EXPECT_TRUE(f.tekening.banier.isEmpty());
        f.Startbutton->click();
        EXPECT_EQ(dialogs.lastText(), "Not enough observations in group");
        EXPECT_FALSE(f.model.stand.bezig);
    });
}
