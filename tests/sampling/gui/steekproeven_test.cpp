// The many-samples windows offscreen: the statistics page and its run into the data window of
// results, the dancing pages' choices, the twin's own file, the data window's command with a
// selection filter and the launcher's menu code 5053.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/gui/ballonhint.h"
#include "core/setup.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "platform/binstream.h"
#include "platform/random.h"
#include "sampling/gui/steekproeven.h"
#include "sampling/gui/steekproeven2.h"
#include "sampling/gui/veelgraf.h"
#include "sampling/gui/veelplots.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "core/datasetwissel.h"
#include "stattests/gui/tweevar.h"
#include "support/scriptedfiledialogs.h"
#include "testsupport.h"

using namespace pm;

namespace {

// N cases: "x" (Number, 2 decimals) = 1..N, "y" (Integer) = case number mod 7 unless left
// out, "z" with only nine valid values, a Text variable, and extra Number variables all 1.
std::unique_ptr<tsetup> populatie(int N, const QString& naam = QStringLiteral("pupils.kws"),
                                  const QStringList& extra = {}, bool mety = true)
{
    // The variables are made in the order x, y, z, t, extras, and the tests index into that order:
    // x is variable 0 and y is variable 1. With y left out, z moves up to index 1.
    auto s = std::make_unique<tsetup>();
    tvariabele& x = test::voegvariabeletoe(*s, "x", soortNumber, 2);
    tvariabele* y = mety ? &test::voegvariabeletoe(*s, "y", soortInteger, 0) : nullptr;
    tvariabele& z = test::voegvariabeletoe(*s, "z", soortNumber, 1);
    tvariabele& t = test::voegvariabeletoe(*s, "t", soortText, 0);
    std::vector<tvariabele*> extras;
    // The references and pointers to earlier variables are still used after more variables have
    // been added, so this relies on the set keeping each variable at a fixed address.
    for (const QString& e : extra)
        extras.push_back(&test::voegvariabeletoe(*s, e, soortNumber, 0));
    // Cases count from 1 while personen() counts from 0, so the person at index i has x = i + 1.
    // For y, case 7 gives 0 and case 8 gives 1.
    for (int i = 1; i <= N; ++i) {
        tpersoon& p = s->nieuwpersoon();
        test::zetreeel(*s, x, p, i);
        if (y) test::zetgeheel(*s, *y, p, i % 7);
        // Nine values is one short of the ten a variable needs to be offered, so z stays out of
        // the lists however large N is. With N = 7 it has just seven.
        test::zetreeel(*s, z, p, i <= 9 ? i : ongedefinieerd);
        test::zettekst(*s, t, p, QStringLiteral("c%1").arg(i));
        for (tvariabele* e : extras)
            test::zetreeel(*s, *e, p, 1);
    }
    // Only x gets a description. The tests that expect "length" under a chosen variable depend on
    // that.
    x.omschrijving = QStringLiteral("length");
    s->bestandsnaam = naam;
    // Reset after the filling, so that the set starts as unchanged. A test that wants the question
    // about a changed set puts this to 1 itself.
    s->gewijzigd = 0;
    return s;
}

// Texts in row order, so a comparison with a QStringList checks the order of the list as well as
// its contents.
QStringList namen(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// Gives the first row whose whole text equals tekst, or null when there is none. Callers pass the
// result on without a check, so the name has to be in the list at that moment.
QListWidgetItem* item(QListWidget* l, const QString& tekst)
{
    const auto gevonden = l->findItems(tekst, Qt::MatchExactly);
    return gevonden.isEmpty() ? nullptr : gevonden.first();
}

// Used after a run or a dancing window to see that the selection marks of the population are back.
// An empty set counts as all selected.
bool allesgeselecteerd(const tsetup& s)
{
    for (const tpersoon& p : s.personen())
        if (!p.geselecteerd) return false;
    return true;
}

// Waits for a run of the window to end, with the event loop turning.
void wachtoprun(const tsteekproevenbasis& f)
{
    // Gives up after 20 seconds and reports nothing itself. A run that hangs shows up in the
    // expectations that follow the call.
    QElapsedTimer t;
    t.start();
    while (f.bezig() && t.elapsed() < 20000)
        QApplication::processEvents();
}

// Stands in for the user at every modal window of one type; other windows are left alone.
class Modaal {
public:
    Modaal()
    {
        // The function installed here holds this object's address, so the object must stay in
        // place until its destructor puts the previous function back.
        vorige_ = zetmodaaltoner([this](QDialog& d) {
            // Handlers are tried in the order they were added. A negative answer means "not my
            // type" and passes the window on; the first answer of 0 or more becomes the result of
            // the window.
            for (auto& h : handlers_) {
                const int r = h(d);
                if (r >= 0) return r;
            }
            // A window that no handler takes fails the test, yet still gets a result, so the run
            // goes on instead of waiting for a user.
            ADD_FAILURE() << "unexpected modal window " << d.metaObject()->className();
            return 0;
        });
    }
    // Objects of this class must end in the reverse order of their making, because each one
    // restores what it found. The tests use inner blocks for this where they need two in a row.
    ~Modaal() { zetmodaaltoner(vorige_); }
    // Adds a handler for windows of type T or a class derived from it. The handler must not return
    // a negative number, since that would read as a window of another type.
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

// Each test starts with no data set at all and with fresh choices. Sets, files and windows made by
// a test are its own, and the global state it found comes back afterwards.
class ManySamplesWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Moving the sets out leaves both globals null, which the test of the twin without a data
        // set counts on.
        bewaard_ = std::move(huidigesetup);
        bewaard2_ = std::move(tweedesetup);
        // The marked statistics outlive the window they were set in, so without this reset one
        // test would see the marks of the one before.
        kentalkeuzes() = {};
        // A fixed seed gives each test the same draws, whatever ran earlier.
        programRandom().seed(17);
    }
    void TearDown() override
    {
        // These assignments also destroy the sets the test left behind. Windows that are local to
        // the test are gone by then.
        huidigesetup = std::move(bewaard_);
        tweedesetup = std::move(bewaard2_);
        kentalkeuzes() = {};
    }
    // The current data set must be in place before this call, because prepareform fills the
    // labels, limits and lists from it. The events are handled once so that the window is laid out
    // before a test looks at it.
    void klaarzetten(tsteekproevenbasis& f)
    {
        f.resize(760, 560);
        f.prepareform();
        f.show();
        QApplication::processEvents();
    }
    QString bewaarbestand(tsetup& s, const QString& naam)
    {
        // The file lies in the temporary folder of the fixture and disappears with it, so the
        // returned path is good for the length of one test.
        const QString pad = dir.filePath(naam);
        QFile f(pad);
        // An EXPECT and not an ASSERT, because the fatal form only compiles in a function that
        // returns void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The stream is declared after the file and so goes first; the file then closes on return
        // and its contents are complete for whoever opens the path.
        BinaryStream b(f);
        s.store(b);
        return pad;
    }
    // Checks only that the picture could be written. What it shows is not compared with anything.
    void render(QWidget& w, const QString& naam) { EXPECT_TRUE(w.grab().save(test::renderFolder("sampling") + "/" + naam)); }

    test::WithProfile profiel;
    test::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    std::unique_ptr<tsetup> bewaard_;
    std::unique_ptr<tsetup> bewaard2_;
};

TEST_F(ManySamplesWindow, StatisticsPageIsPreparedFromThePopulation)
{
    // N is the size of the population and n the sample size the window should propose. The
    // proposal is no fixed share of N: 30 of 90 is a third, 120 of 1200 a tenth and 40 of 450 less
    // than that.
    struct Geval {
        int N, n;
    } gevallen[] = {{450, 40}, {1200, 120}, {90, 30}};
    for (const Geval& g : gevallen) {
        huidigesetup = populatie(g.N);
        Tsteekproevenform f;
        klaarzetten(f);
        EXPECT_EQ(f.Label1->text(), QStringLiteral("Size population  %1").arg(g.N));
        EXPECT_EQ(f.LMDSpinEdit1->value(), g.n) << "N = " << g.N;
        EXPECT_EQ(f.LMDSpinEdit1->minimum(), 1);
        EXPECT_EQ(f.LMDSpinEdit1->maximum(), g.N);
        EXPECT_EQ(f.LMDSpinEdit2->value(), 100);
        EXPECT_EQ(f.LMDSpinEdit2->maximum(), 100000);
        // z has nine valid values and t is text: neither is offered. The dancing page offers
        // nothing of a set the dancing window will not show.
        EXPECT_EQ(namen(f.SrcList), (QStringList{"x", "y"}));
        // The population is the current set here without the switch to the data-plot set, and that
        // alone keeps this list empty while the other two show x and y.
        EXPECT_TRUE(namen(f.ListBox1).isEmpty());
        EXPECT_EQ(namen(f.ListBox2), (QStringList{"x", "y"}));
        EXPECT_TRUE(f.dstList->count() == 0 && !f.OKBtn->isEnabled());
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1) << "the first page is the dancing samples";
        EXPECT_EQ(f.PageControl1->tabText(2), QStringLiteral("Descriptive statistics"));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Draw many samples"));
    }

    // Only x qualifies: it goes straight into the sample variables.
    huidigesetup = populatie(50, QStringLiteral("pupils.kws"), {}, false);
    Tsteekproevenform een;
    klaarzetten(een);
    EXPECT_TRUE(namen(een.SrcList).isEmpty());
    EXPECT_EQ(namen(een.dstList), QStringList{"x"});
    EXPECT_TRUE(een.OKBtn->isEnabled());
    // With the source list empty there is nothing left to move in, while the button for moving
    // back works at once.
    EXPECT_FALSE(een.SpeedButton1->isEnabled());
    EXPECT_TRUE(een.ExcludeBtn->isEnabled());
}

TEST_F(ManySamplesWindow, MovesBetweenTheListsWalkFromTheLastItemAndReselectClamped)
{
    huidigesetup = populatie(30, QStringLiteral("pupils.kws"), {"a", "b"});
    Tsteekproevenform f;
    klaarzetten(f);
    ASSERT_EQ(namen(f.SrcList), (QStringList{"x", "y", "a", "b"}));
    // Items 1 and 3 are y and b. Moving from the end takes b first and y second, which gives the
    // order b, y in the sample list.
    f.SrcList->item(1)->setSelected(true);
    f.SrcList->item(3)->setSelected(true);
    f.SpeedButton1->click();
    EXPECT_EQ(namen(f.dstList), (QStringList{"b", "y"}));
    EXPECT_EQ(namen(f.SrcList), (QStringList{"x", "a"}));
    // The lists have x and a left. The lowest moved index was 1, and that row now holds a.
    ASSERT_EQ(f.SrcList->selectedItems().size(), 1);
    EXPECT_EQ(f.SrcList->selectedItems().first()->text(), "a") << "index 1 is selected again";
    EXPECT_TRUE(f.OKBtn->isEnabled());

    f.SrcList->selectedItems().first()->setSelected(false);
    f.SrcList->item(1)->setSelected(true);
    // This moves a, at index 1, and leaves only x. Index 1 no longer exists, so the selection is
    // clamped to 0.
    f.SpeedButton1->click(); // the last item: the selection moves to the new last one
    ASSERT_EQ(f.SrcList->selectedItems().size(), 1);
    EXPECT_EQ(f.SrcList->selectedItems().first()->text(), "x");

    f.ExAllBtn->click();
    // Everything returns behind the x that stayed, in the order of the sample list: b, y, a. The
    // original order x, y, a, b is not restored.
    EXPECT_EQ(namen(f.SrcList), (QStringList{"x", "b", "y", "a"}));
    EXPECT_FALSE(f.OKBtn->isEnabled());
    EXPECT_FALSE(f.ExcludeBtn->isEnabled());
    f.IncAllBtn->click();
    EXPECT_EQ(namen(f.dstList), (QStringList{"x", "b", "y", "a"}));
    EXPECT_FALSE(f.IncAllBtn->isEnabled());
    // Emitting the signal by hand does not select the row as a real double click would, so the
    // selection is made first.
    f.dstList->item(0)->setSelected(true);
    emit f.dstList->itemDoubleClicked(f.dstList->item(0));
    EXPECT_EQ(namen(f.SrcList), (QStringList{"x"}));
    EXPECT_EQ(namen(f.dstList), (QStringList{"b", "y", "a"}));
}

TEST_F(ManySamplesWindow, OkRunsTheSamplesIntoTheDataWindowOfResults)
{
    huidigesetup = populatie(450);
    // Kept as a plain address, to tell the population from the set of results while that one is
    // current and to recognise it afterwards.
    tsetup* bron = huidigesetup.get();
    Tsteekproevenform f;
    klaarzetten(f);
    f.PageControl1->setCurrentWidget(f.TabSheet3);
    f.SrcList->item(0)->setSelected(true);
    f.SpeedButton1->click();
    // Each sample becomes one case in the results, so 250 samples must give 250 cases there.
    f.LMDSpinEdit2->setValue(250);
    f.kentalvakjes[kGemiddelde]->setChecked(true);
    f.kentalvakjes[kAantal]->setChecked(true);
    render(f, "manysamples-statistics.png");

    Modaal m;
    bool gezien = false;
    // This runs from inside wachtoprun, when the finished run opens its results. The handler has
    // to be registered before the click on OK.
    m.bij<Tppnform>([&](Tppnform& w) {
        gezien = true;
        EXPECT_FALSE(f.bezig());
        EXPECT_NE(huidigesetup.get(), bron);
        EXPECT_EQ(huidigesetup->personen().Count(), 250);
        EXPECT_EQ(huidigesetup->variabelen()[0].naam, "Mean_x");
        EXPECT_EQ(huidigesetup->variabelen()[1].naam, "Count_x");
        // The count in a sample is the sample size, which was left at the 40 proposed for a
        // population of 450.
        EXPECT_EQ(huidigesetup->personen()[0].geheel(huidigesetup->variabelen()[1]), 40);
        EXPECT_FALSE(w.Panel12->isHidden());
        EXPECT_EQ(w.Label3->text(), QStringLiteral("These are descriptives of the samples"));
        EXPECT_EQ(w.actie(QStringLiteral("Hoofdmenu2"))->text(), QStringLiteral("Close"));
        EXPECT_FALSE(w.actie(QStringLiteral("Nieuwbestand1"))->isEnabled());
        EXPECT_FALSE(w.actie(QStringLiteral("Openenbestand1"))->isEnabled());
        EXPECT_EQ(w.parent(), &f);
        w.resize(700, 420);
        w.show();
        // The grid widens its columns after a paint.
        for (int i = 0; i < 3; ++i) {
            w.grab();
            QApplication::processEvents();
        }
        render(w, "manysamples-results.png");
        return 0;
    });
    // The click only starts the run and returns, which is why the busy state can be looked at
    // before the events are handled.
    f.OKBtn->click();
    EXPECT_TRUE(f.bezig());
    EXPECT_NE(QApplication::overrideCursor(), nullptr) << "the busy cursor during the run";
    EXPECT_FALSE(f.PageControl1->isEnabled());
    wachtoprun(f);
    EXPECT_TRUE(gezien);
    EXPECT_EQ(huidigesetup.get(), bron) << "the population is current again";
    // Drawing uses the selection marks of the population itself, so they have to be restored when
    // the run is over.
    EXPECT_TRUE(allesgeselecteerd(*bron));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(f.PageControl1->isEnabled());
    EXPECT_TRUE(f.OKBtn->isEnabled());

    // The marks of this run come back in either window.
    Tsteekproeven2form tweeling;
    // Prepared after the run, since the marks are taken over when a window is prepared. Only the
    // mean and the count were marked, so all other boxes must be off.
    klaarzetten(tweeling);
    for (int k = 0; k < aantalkentallen; ++k)
        EXPECT_EQ(tweeling.kentalvakjes[k]->isChecked(), k == kGemiddelde || k == kAantal) << k;
}

TEST_F(ManySamplesWindow, ClosingDuringARunEndsItWithoutAResult)
{
    // The sizes are chosen to keep the run going well past the first round of events: 100000
    // samples of 2600 out of 5000, each with a median for x and y.
    huidigesetup = populatie(5000);
    tsetup* bron = huidigesetup.get();
    Tsteekproevenform f;
    klaarzetten(f);
    f.IncAllBtn->click();
    f.LMDSpinEdit1->setValue(2600);
    f.LMDSpinEdit2->setValue(100000);
    f.kentalvakjes[kMediaan]->setChecked(true);
    Modaal m;
    m.bij<Tppnform>([](Tppnform&) {
        ADD_FAILURE() << "no result after closing";
        return 0;
    });
    f.OKBtn->click();
    QApplication::processEvents();
    ASSERT_TRUE(f.bezig());
    // Closing must end the run before it returns. The checks below follow directly, with no events
    // handled in between.
    f.close();
    EXPECT_FALSE(f.bezig());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(huidigesetup.get(), bron);
    EXPECT_TRUE(allesgeselecteerd(*bron));
}

TEST_F(ManySamplesWindow, ScatterPageDoubleClicksAndStaleVariables)
{
    huidigesetup = populatie(40, QStringLiteral("pupils.kws"), {"a"});
    int piepjes = 0;
    const auto vorige = tsteekproevenbasis::beep();
    // The replacement refers to a local counter, so the previous function has to be back in place
    // before this test returns.
    tsteekproevenbasis::beep() = [&piepjes] { ++piepjes; };
    Tsteekproevenform f;
    klaarzetten(f);
    f.PageControl1->setCurrentWidget(f.TabSheet2);
    EXPECT_EQ(f.Label11->text(), "<unknown>");
    EXPECT_TRUE(f.Label13->isHidden());
    EXPECT_FALSE(f.BitBtn2->isEnabled());

    // The first double click fills the horizontal variable, the second one the vertical.
    emit f.ListBox2->itemDoubleClicked(item(f.ListBox2, "x"));
    EXPECT_EQ(f.Label11->text(), "x");
    EXPECT_EQ(f.Label13->text(), "length");
    emit f.ListBox2->itemDoubleClicked(item(f.ListBox2, "x"));
    EXPECT_EQ(f.Label15->text(), "<unknown>") << "the horizontal variable is not also the vertical one";
    emit f.ListBox2->itemDoubleClicked(item(f.ListBox2, "a"));
    EXPECT_EQ(f.Label15->text(), "a");
    EXPECT_TRUE(f.BitBtn2->isEnabled());
    // The refused second x was passed over silently. A beep is kept for a double click when both
    // places are taken.
    EXPECT_EQ(piepjes, 0);
    emit f.ListBox2->itemDoubleClicked(item(f.ListBox2, "y"));
    EXPECT_EQ(piepjes, 1);
    EXPECT_EQ(f.Label11->text(), "x");
    EXPECT_EQ(f.Label15->text(), "a");
    render(f, "manysamples-scatter.png");

    // The button replaces the vertical variable even when there is one already, where a double
    // click only beeps and leaves the pair alone.
    f.ListBox2->setCurrentItem(item(f.ListBox2, "y"));
    f.SpeedButton2->click();
    EXPECT_EQ(f.Label15->text(), "y");

    // A variable of an earlier data set is unknown once another data set is current.
    huidigesetup = populatie(40);
    // The new set also has an x and a y, so recognising the old choice by name would wrongly keep
    // it. The old set is destroyed by the assignment, so its variables can no longer be read
    // either.
    f.toonlabels();
    EXPECT_EQ(f.Label11->text(), "<unknown>");
    EXPECT_EQ(f.Label15->text(), "<unknown>");
    EXPECT_FALSE(f.BitBtn2->isEnabled());
    tsteekproevenbasis::beep() = vorige;
}

TEST_F(ManySamplesWindow, DancingPageInfoAndTheDancingButtons)
{
    // On the data-plot set, as from the data window in data-plot mode.
    tweedesetup = populatie(40);
    // The data-plot set must be filled before the switch, which makes it the current one until the
    // end of the test. The window is declared later and so goes before the switch is undone.
    const Dataplotwissel wissel;
    Tsteekproevenform f;
    klaarzetten(f);
    EXPECT_FALSE(f.BitBtn1->isEnabled());
    f.ListBox1->setCurrentItem(item(f.ListBox1, "x"));
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    EXPECT_EQ(f.Label8->text(), "length");
    render(f, "manysamples-dancing.png");

    f.inforbutton->click();
    ASSERT_TRUE(f.ballon);
    EXPECT_TRUE(f.ballon->tekst().startsWith("The purpose of this module is to demonstrate"));
    EXPECT_TRUE(f.ballon->tekst().contains("\nTo see the effect of this module, it make sense to use a large file.\n"));
    // The same button gives another text on this page: the information follows the page in front.
    f.PageControl1->setCurrentWidget(f.TabSheet3);
    f.inforbutton->click();
    ASSERT_TRUE(f.ballon);
    EXPECT_TRUE(f.ballon->tekst().endsWith("\nMost speak for themselves.\n\nThe results are shown in the data table."));
    // The balloon stands at a fixed offset of 300 by 200 from the window, whichever page is shown.
    EXPECT_EQ(f.ballon->pos(), f.mapToGlobal(QPoint(300, 200)));

    // The dancing-samples window works on the data-plot set, this one: it starts with the
    // variable; the cases are all selected again afterwards.
    {
        Modaal m;
        bool gezien = false;
        // The address of the variable is compared, not its name, so the dancing window must work
        // on the very variable that was chosen and not on a copy.
        const tvariabele* x = variabelevan(item(f.ListBox1, "x"));
        m.bij<Tveelgrafform>([&](Tveelgrafform& d) {
            gezien = true;
            EXPECT_EQ(d.model.variabele(), x);
            EXPECT_EQ(d.model.set(), huidigesetup.get());
            return 0;
        });
        f.BitBtn1->click();
        EXPECT_TRUE(gezien);
    }
    // So do the dancing scatter plots, with the pair; the pair goes to the two-variable window too.
    f.PageControl1->setCurrentWidget(f.TabSheet2);
    f.ListBox2->setCurrentItem(item(f.ListBox2, "x"));
    // IncludeBtn sets the horizontal variable and SpeedButton2 the vertical one, each from the
    // current row of the list.
    f.IncludeBtn->click();
    f.ListBox2->setCurrentItem(item(f.ListBox2, "y"));
    f.SpeedButton2->click();
    // The two-variable window is a global that may already exist from an earlier test, so it is
    // made only when absent. It must be there before the click, as the pair is read back from it
    // below.
    if (!tweevarform) maaktweevarform(nullptr);
    {
        Modaal m;
        bool gezien = false;
        const tvariabele* x = variabelevan(item(f.ListBox2, "x"));
        m.bij<Tveelplotsform>([&](Tveelplotsform& d) {
            gezien = true;
            EXPECT_EQ(d.model.horizontalevariabele(), x);
            return 0;
        });
        f.BitBtn2->click();
        EXPECT_TRUE(gezien);
    }
    EXPECT_EQ(tweevarform->eerste(), variabelevan(item(f.ListBox2, "x")));
    EXPECT_EQ(tweevarform->tweede(), variabelevan(item(f.ListBox2, "y")));
    EXPECT_TRUE(allesgeselecteerd(*huidigesetup));
}

// The dancing page hands its variable to the dancing-samples window, which shows the data-plot
// set: it offers the variables only when that set is the current one, so a variable offered is
// one the window starts with.
TEST_F(ManySamplesWindow, TheDancingPageOffersOnlyVariablesTheDancingWindowCanTake)
{
    struct Geval {
        const char* naam;
        bool dataplotset;
    };
    for (const Geval& g : {Geval{"from the data-analysis set", false}, Geval{"from the data-plot set", true}}) {
        SCOPED_TRACE(g.naam);
        // Optional, because the switch may exist in the second case only. Declared before the
        // window, it lasts until the window of the same round is gone.
        std::optional<Dataplotwissel> wissel;
        if (g.dataplotset) {
            tweedesetup = populatie(40);
            wissel.emplace();
        } else {
            huidigesetup = populatie(40);
            // Twelve cases are enough for x and y to qualify in the data-plot set too, so the
            // empty list comes from which set is current and not from a lack of valid values.
            tweedesetup = populatie(12, QStringLiteral("plot.kws"));
        }
        Tsteekproevenform f;
        klaarzetten(f);
        EXPECT_EQ(namen(f.SrcList), (QStringList{"x", "y"})) << "the other pages are as before";
        if (!g.dataplotset) {
            EXPECT_EQ(f.ListBox1->count(), 0);
            EXPECT_FALSE(f.BitBtn1->isEnabled());
            continue;
        }
        ASSERT_EQ(namen(f.ListBox1), (QStringList{"x", "y"}));
        f.ListBox1->setCurrentItem(item(f.ListBox1, "y"));
        const tvariabele* y = variabelevan(item(f.ListBox1, "y"));
        Modaal m;
        bool gezien = false;
        m.bij<Tveelgrafform>([&](Tveelgrafform& d) {
            gezien = true;
            EXPECT_EQ(d.model.variabele(), y);
            return 0;
        });
        f.BitBtn1->click();
        EXPECT_TRUE(gezien);
    }
}

TEST_F(ManySamplesWindow, TwinWithoutADataSetOpensAFile)
{
    auto bestand = populatie(120, QStringLiteral("heights.kws"));
    const QString pad = bewaarbestand(*bestand, "heights.kws");
    Tsteekproeven2form f;
    klaarzetten(f);
    // SetUp left no current data set, so the window has nothing to show and only the button for
    // opening a file is of use.
    EXPECT_FALSE(f.Button1->isEnabled());
    EXPECT_FALSE(f.PageControl1->isEnabled());
    EXPECT_TRUE(f.Label1->isHidden());
    EXPECT_EQ(f.BitBtn3->text(), "Open file");
    EXPECT_EQ(f.windowTitle(), "Many samples from file");
    EXPECT_TRUE(f.PageControl1->tabBar()->isHidden());

    test::ScriptedFileDialogs files;
    // The choice is set up before the click, because the file dialog is answered while the click
    // is being handled.
    files.choose(pad);
    f.BitBtn3->click();
    ASSERT_TRUE(huidigesetup);
    EXPECT_EQ(huidigesetup->personen().Count(), 120);
    // The set carries the bare file name and not the path in the temporary folder.
    EXPECT_EQ(huidigesetup->bestandsnaam, "heights.kws");
    EXPECT_EQ(f.BitBtn3->text(), "Open other file");
    EXPECT_TRUE(f.Button1->isEnabled());
    EXPECT_TRUE(f.PageControl1->isEnabled());
    EXPECT_FALSE(f.Label1->isHidden());
    EXPECT_EQ(f.Label1->text(), "Size population  120");
    EXPECT_EQ(f.windowTitle(), "Many samples from file | " + huidigesetup->geefcaption());
    EXPECT_EQ(f.Label17->text(), huidigesetup->geefcaption());
    f.zetpagina(2);
    EXPECT_TRUE(f.windowTitle().startsWith("Dancing scatterplots | "));
}

TEST_F(ManySamplesWindow, TwinChoosesForTheDancingWindowsAndCloses)
{
    // On the data-plot set, as the launcher and the dancing windows open it.
    tweedesetup = populatie(40);
    const Dataplotwissel wissel;
    for (const int pagina : {1, 2}) {
        Tsteekproeven2form f;
        klaarzetten(f);
        f.zetpagina(pagina);
        EXPECT_TRUE(f.windowTitle().startsWith(pagina == 1 ? "Dancing samples | " : "Dancing scatterplots | "));
        if (pagina == 1) {
            f.ListBox1->setCurrentItem(item(f.ListBox1, "y"));
            f.BitBtn1->click();
            // The variable is handed back as an address within the current set, so it is valid
            // only as long as that set is.
            EXPECT_EQ(f.dansvar(), &huidigesetup->variabelen()[1]);
        } else {
            // The order of the double clicks decides the roles: y comes first and is horizontal, x
            // is vertical.
            emit f.ListBox2->itemDoubleClicked(item(f.ListBox2, "y"));
            emit f.ListBox2->itemDoubleClicked(item(f.ListBox2, "x"));
            f.BitBtn2->click();
            EXPECT_EQ(f.horizontaal()->naam, "y");
            EXPECT_EQ(f.verticaal()->naam, "x");
        }
        // A choice closes the twin with mrOk; whoever opened it then reads the variables from it.
        EXPECT_EQ(f.result(), mrOk) << pagina;
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(dialogs.shown().empty()) << "the twin opens no dancing window itself";
    }
}

// A class of seven answers: every list is empty, and the dancing pages say why.
TEST_F(ManySamplesWindow, TooFewValidValuesEmptyTheListsAndTheDancingPagesSayWhy)
{
    struct Geval {
        const char* wat;
        int N;
        QString reden;
    };
    // With seven cases even x and y stay under ten valid values. With forty both qualify and the
    // reason is empty.
    const Geval tabel[] = {
        {"seven answers", 7, QStringLiteral("No variable has at least 10 valid values.")},
        {"forty answers", 40, QString()},
    };
    for (const Geval& g : tabel) {
        SCOPED_TRACE(g.wat);
        tweedesetup = populatie(g.N);
        const Dataplotwissel wissel;
        Tsteekproeven2form f;
        klaarzetten(f);
        f.zetpagina(1);
        EXPECT_EQ(f.ListBox2->count() == 0, g.N < 10);
        EXPECT_EQ(f.Label8->text(), g.reden);
        EXPECT_EQ(f.Label10->text(), g.reden);
        if (g.N < 10) {
            // Asked relative to its own page, because only one page is in front and the label on
            // the other is not visible on the screen.
            EXPECT_TRUE(f.Label8->isVisibleTo(f.TabSheet1));
            EXPECT_TRUE(f.Label10->isVisibleTo(f.TabSheet2));
            render(f, "dancing-too-few-values.png");
        }
    }
}

TEST_F(ManySamplesWindow, OpenOtherFileFailsWithoutLosingTheDataSet)
{
    auto ander = populatie(60, QStringLiteral("other.kws"));
    const QString goed = bewaarbestand(*ander, "other.kws");
    const QString kapot = dir.filePath("broken.kws");
    {
        // The inner block closes the file, so that its text is on disk before the window tries to
        // read it.
        QFile f(kapot);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a data file at all");
    }
    huidigesetup = populatie(30);
    tsetup* eigen = huidigesetup.get();
    // Marked as changed from the start, so that replacing this set needs an answer first.
    eigen->gewijzigd = 1;
    Tsteekproeven2form f;
    klaarzetten(f);
    test::ScriptedFileDialogs files;

    // A file that cannot be read: reported, and the data set in use stays.
    files.choose(kapot);
    const auto meldingen = dialogs.shown().size();
    f.BitBtn3->click();
    EXPECT_EQ(huidigesetup.get(), eigen);
    // Exactly one message for the unreadable file, although the set is marked as changed.
    EXPECT_EQ(dialogs.shown().size(), meldingen + 1);
    EXPECT_EQ(f.Label1->text(), "Size population  30");

    // A good file over a changed data set: Cancel on the question keeps everything.
    files.choose(goed);
    // Answers are set up before the click for the same reason as the file choice: the question
    // comes while the click is handled.
    dialogs.answer(mrCancel);
    f.BitBtn3->click();
    EXPECT_EQ(huidigesetup.get(), eigen);
    EXPECT_TRUE(dialogs.lastText().contains("has changed"));

    // No: the other file comes in.
    files.choose(goed);
    // After this answer the set behind eigen is replaced, so that pointer is not used again below.
    dialogs.answer(mrNo);
    f.BitBtn3->click();
    ASSERT_TRUE(huidigesetup);
    EXPECT_EQ(huidigesetup->personen().Count(), 60);
    EXPECT_EQ(f.Label1->text(), "Size population  60");
    ASSERT_FALSE(files.asked().empty());
}

TEST_F(ManySamplesWindow, ShowFileDiscardsWhatIsEditedThere)
{
    huidigesetup = populatie(30);
    tsetup* eigen = huidigesetup.get();
    Tsteekproeven2form f;
    klaarzetten(f);
    Modaal m;
    bool gezien = false;
    m.bij<Tppnform>([&](Tppnform& w) {
        gezien = true;
        // The data window gets a set of its own with the same thirty cases, so an edit there
        // cannot reach the set in use.
        EXPECT_NE(huidigesetup.get(), eigen);
        EXPECT_EQ(huidigesetup->personen().Count(), 30);
        EXPECT_TRUE(w.Panel12->isHidden());
        EXPECT_TRUE(w.actie(QStringLiteral("Nieuwbestand1"))->isEnabled());
        // Changes x of the first case from 1 to 999; afterwards that value must still be 1 in the
        // set of the twin.
        test::zetreeel(*huidigesetup, huidigesetup->variabelen()[0], huidigesetup->personen()[0], 999);
        return 0;
    });
    f.Button1->click();
    EXPECT_TRUE(gezien);
    EXPECT_EQ(huidigesetup.get(), eigen);
    EXPECT_EQ(eigen->personen()[0].reeel(eigen->variabelen()[0]), 1.0L);
    EXPECT_EQ(eigen->gewijzigd, 0);
}

TEST_F(ManySamplesWindow, DataWindowCommandDrawsFromTheSelectedCases)
{
    huidigesetup = populatie(300);
    tsetup* s = huidigesetup.get();
    // Deselects the cases at index 0, 3, up to 297, which is 100 of the 300 and leaves 200 to draw
    // from.
    for (int i = 0; i < 300; i += 3)
        s->personen()[i].geselecteerd = 0;
    // The marks were written directly, so the count of unselected cases is brought in line by
    // hand.
    s->nietgeselecteerd = 100;
    Tppnform venster;
    venster.prepareform();
    Modaal m;
    bool gezien = false;
    m.bij<Tsteekproevenform>([&](Tsteekproevenform& f) {
        gezien = true;
        EXPECT_TRUE(venster.bezigmetladen) << "the data window draws nothing meanwhile";
        EXPECT_EQ(f.Label1->text(), "Size population  200");
        // While the window is open the current set really holds 200 cases; the unselected ones are
        // not just skipped.
        EXPECT_EQ(huidigesetup->personen().Count(), 200);
        return 0;
    });
    venster.actie(QStringLiteral("Steekproeventrekken1"))->trigger();
    EXPECT_TRUE(gezien);
    EXPECT_FALSE(venster.bezigmetladen);
    ASSERT_EQ(huidigesetup.get(), s);
    ASSERT_EQ(s->personen().Count(), 300);
    for (int i = 0; i < 300; ++i) {
        // The cases must return to their old places and not at the end: index i has x = i + 1
        // again, and i % 3 equal to 0 is again unselected.
        EXPECT_EQ(s->personen()[i].reeel(s->variabelen()[0]), i + 1.0L);
        EXPECT_EQ(s->personen()[i].geselecteerd, i % 3 ? 1 : 0) << i;
    }
}

TEST_F(ManySamplesWindow, LauncherRowsAndTheDataPlotSetOfCode5053)
{
    struct Rij {
        std::int32_t code;
        const char* naam;
    } rijen[] = {{5051, "Dancing samples"}, {5052, "Dancing scatter plots"}, {5053, "Many samples from file"}};
    for (const Rij& r : rijen) {
        const tmodulestart* m = zoekmodulestart(r.code);
        ASSERT_NE(m, nullptr);
        EXPECT_STREQ(m->naam, r.naam);
    }

    // Three sets of different sizes, 20 for analysis, 50 for the plot and 80 in the file, so that
    // a count tells which one is in use.
    auto nieuw = populatie(80, QStringLiteral("new.kws"));
    const QString pad = bewaarbestand(*nieuw, "new.kws");
    huidigesetup = populatie(20, QStringLiteral("analysis.kws"));
    tsetup* analyse = huidigesetup.get();
    tweedesetup = populatie(50, QStringLiteral("plot.kws"));
    tsetup* plot = tweedesetup.get();
    test::ScriptedFileDialogs files;
    Modaal m;
    bool gezien = false;
    m.bij<Tsteekproeven2form>([&](Tsteekproeven2form& f) {
        gezien = true;
        // The data-plot set is current while the window is open, and its 50 cases are the
        // population shown.
        EXPECT_EQ(huidigesetup.get(), plot);
        EXPECT_EQ(f.Label1->text(), "Size population  50");
        EXPECT_EQ(f.PageControl1->currentIndex(), 0);
        // Opening a file here replaces the data-plot set, so plot must not be used after this
        // click.
        files.choose(pad);
        f.BitBtn3->click();
        return 0;
    });
    startmodule(5053);
    EXPECT_TRUE(gezien);
    // The analysis set is current again and is still the same object, untouched by the file that
    // was opened.
    EXPECT_EQ(huidigesetup.get(), analyse);
    ASSERT_TRUE(tweedesetup);
    EXPECT_EQ(tweedesetup->bestandsnaam, "new.kws") << "the set the window ends with is the data-plot set";
}

} // namespace
