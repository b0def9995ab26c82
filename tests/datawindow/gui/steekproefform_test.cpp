// "Draw one sample" through the data window's menu: the question, the dialog, the sample window
// and the full data set coming back afterwards.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <set>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/steekproefform.h"
#include "scriptedfiledialogs.h"
#include "core/datasetwissel.h"
#include "shell/startglobals.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Runs f on the first modal widget of class T other than nietdeze that becomes active; polls,
// so f may open a further modal window itself.
template <class T>
void bij(std::function<void(T&)> f, const QWidget* nietdeze = nullptr, int pogingen = 500)
{
    // Each look comes 10 ms after the previous one, and the default of 500 retries gives up after
    // about five seconds. Giving up is silent, so a caller needs a flag set by f to know that the
    // window came. The callback is captured by value because bij has returned long before the
    // timer fires.
    QTimer::singleShot(10, [f, nietdeze, pogingen] {
        auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
        // The cast gives null both when no modal widget is active and when it is of another class.
        // The comparison with nietdeze is needed where the first data window, which has the same
        // class as the sample window, may be modal itself.
        if (d && d != nietdeze) {
            f(*d);
            return;
        }
        if (pogingen > 0) bij<T>(f, nietdeze, pogingen - 1);
    });
}

// Builds a numbered class of pupils, opens the data window on it and lets trek walk through the
// whole command: the size dialog, the sample window and its closing. The walk runs inside a single
// trigger call, so a test puts its checks on the sample in callbacks and its checks on the
// restored data set after trek. The callbacks set flags in gezien, which the tests inspect to
// prove that the windows really opened.
class Sample : public test::StartTest {
protected:
    void TearDown() override
    {
        // Ends the window before the base class tears down, instead of at the destruction of the
        // fixture.
        venster.reset();
        test::StartTest::TearDown();
    }
    // n cases numbered 1..n in "id"; those whose id is divisible by uitelke are not selected.
    tsetup& klas(int n, int uitelke)
    {
        // Replaces the current data set, so references and pointers into the one before it are no
        // longer valid.
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        // The id has to stay the first variable, because ids() reads variabelen()[0].
        tvariabele& id = test::voegvariabeletoe(s, "id", soortInteger, 0);
        tvariabele& naam = test::voegvariabeletoe(s, "name", soortText, 0);
        for (int i = 1; i <= n; ++i) {
            tpersoon& p = s.nieuwpersoon();
            test::zetgeheel(s, id, p, i);
            test::zettekst(s, naam, p, QStringLiteral("pupil %1").arg(i));
            // With uitelke 6 the ids 6, 12, 18 and so on are left out, 200 of 1200. A value above
            // n, such as 100 for 30 cases, leaves everyone selected. Zero is not allowed, as it is
            // the divisor.
            p.geselecteerd = i % uitelke ? 1 : 0;
            // The counter is kept in step with the flags by hand; the tests compare it again after
            // the sample window has closed.
            s.nietgeselecteerd += p.geselecteerd ? 0 : 1;
        }
        s.bestandsnaam = QStringLiteral("class.kws");
        // Cleared after the filling, so the set starts as unchanged whatever the steps above did
        // to the mark.
        s.gewijzigd = 0;
        return s;
    }
    Tppnform& open()
    {
        venster = std::make_unique<Tppnform>();
        venster->prepareform();
        venster->show();
        venster->setWindowState(Qt::WindowNoState);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        return *venster;
    }
    static std::vector<int> ids(const tsetup& s)
    {
        std::vector<int> r;
        // Keeps the order of the data set, so comparing two results checks the order of the cases
        // as well as their presence.
        for (const tpersoon& p : s.personen()) r.push_back(p.geheel(s.variabelen()[0]));
        return r;
    }
    static std::vector<int> selectie(const tsetup& s)
    {
        std::vector<int> r;
        for (const tpersoon& p : s.personen()) r.push_back(p.geselecteerd);
        return r;
    }
    // Answers the dialog with size n (0: the proposed size), then runs opsteekproef in the
    // sample window, which closes it through its "Close" item unless it closed itself.
    void trek(int n, std::function<void(Tppnform&)> opsteekproef, std::function<void(Tsteekproefform&)> opdialoog = {})
    {
        // Armed before the trigger below, which does not return while the dialog is open. The
        // parameters are copied into the callback because it runs later, from the dialog's event
        // loop.
        bij<Tsteekproefform>([this, n, opsteekproef, opdialoog](Tsteekproefform& f) {
            gezien.dialoog = true;
            // Runs before the size is changed, so these checks see the proposed value and the
            // limits as the dialog set them.
            if (opdialoog) opdialoog(f);
            if (n > 0) f.LMDSpinEdit1->setValue(n);
            // Must be armed before OK is clicked, since the sample window may open during that
            // click. The first data window is excluded: when it runs modally it would match the
            // class and be mistaken for the sample.
            bij<Tppnform>([this, opsteekproef](Tppnform& s) {
                gezien.venster = true;
                if (opsteekproef) opsteekproef(s);
                // An action that ended the window itself, for instance with done, leaves nothing
                // to close; otherwise this trigger ends the modal loop so that trek can return.
                if (s.isVisible()) s.actie(QStringLiteral("Hoofdmenu2"))->trigger();
            }, venster.get());
            f.OKBtn->click();
        });
        // Everything queued above happens within this call.
        venster->actie(QStringLiteral("Steekproeftrekken1"))->trigger();
    }

    // Set from the callbacks. Without these flags a window that stayed away would go unnoticed,
    // since the checks inside its callback would just not run. Tests that loop over cases clear
    // both between rounds.
    struct {
        bool dialoog = false;
        bool venster = false;
    } gezien;
    std::unique_ptr<Tppnform> venster;
    test::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(Sample, TheSampleWindowShowsTheSampleAndTheFullDataSetComesBackWithItsSelection)
{
    tsetup& s = klas(1200, 6); // 200 not selected
    // The address identifies the full data set: afterwards the same object must be current again,
    // not a copy with equal contents.
    const tsetup* vol = &s;
    const std::vector<int> voor = selectie(s);
    open();
    // No keeps the old selection, so the sample is drawn from the 1000 selected cases and not from
    // all 1200.
    dialogs.answer(mrNo);
    trek(0, [&](Tppnform& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Data analysis : Sample : 100 records from file File class.kws"));
        EXPECT_TRUE(w.Panel12->isVisible());
        EXPECT_EQ(w.Label3->text(), QStringLiteral("This is the sample"));
        EXPECT_EQ(w.actie(QStringLiteral("Hoofdmenu2"))->text(), QStringLiteral("Close"));
        EXPECT_FALSE(w.actie(QStringLiteral("Nieuwbestand1"))->isEnabled());
        EXPECT_FALSE(w.actie(QStringLiteral("Openenbestand1"))->isEnabled());
        EXPECT_FALSE(w.sluiten);
        EXPECT_FALSE(venster->isVisible()) << "the first data window is hidden meanwhile";
        // While the sample window is open the global points at a separate data set; the comparison
        // must hold before its contents are read as the sample.
        ASSERT_NE(huidigesetup.get(), vol);
        const std::vector<int> getrokken = ids(*huidigesetup);
        ASSERT_EQ(getrokken.size(), 100u);
        // Drawn without replacement: a set drops duplicates, so a size of 100 means 100 different
        // pupils.
        EXPECT_EQ(std::set<int>(getrokken.begin(), getrokken.end()).size(), 100u);
        for (int id : getrokken) EXPECT_NE(id % 6, 0) << id;
        // Inside the sample the drawn cases are all selected; the old selection is not carried
        // over as a filter.
        EXPECT_EQ(selectie(*huidigesetup), std::vector<int>(100, 1));
        EXPECT_EQ(w.statustekst(0), QStringLiteral("Records: 100"));
        w.setWindowState(Qt::WindowNoState);
        w.resize(820, 420);
        // The first paint widens the columns whose texts do not fit; the second shows them.
        w.grab();
        QApplication::processEvents();
        w.grab().save(test::renderFolder("datawindow") + "/steekproefvenster.png");
    }, [](Tsteekproefform& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Draw one sample"));
        EXPECT_EQ(f.Label1->text(), QStringLiteral("The number of records in the file is   1200"));
        EXPECT_EQ(f.Label2->text(), QStringLiteral("Sample size"));
        EXPECT_EQ(f.LMDCheckBox1->text(), QStringLiteral("Save sample on disk"));
        // 1200 cases minus the 200 left out; this number is also the upper limit of the size.
        EXPECT_EQ(f.aantalgeselecteerd, 1000);
        EXPECT_EQ(f.LMDSpinEdit1->minimum(), 1);
        EXPECT_EQ(f.LMDSpinEdit1->maximum(), 1000);
        EXPECT_EQ(f.LMDSpinEdit1->value(), 100);
        f.grab().save(test::renderFolder("datawindow") + "/steekproefform.png");
    });
    ASSERT_TRUE(gezien.dialoog && gezien.venster);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].tekst, QStringLiteral("Undo old selection"));
    EXPECT_EQ(dialogs.shown()[0].soort, mtInformation);
    EXPECT_EQ(dialogs.shown()[0].knoppen, mbYesNoCancel);
    EXPECT_EQ(huidigesetup.get(), vol);
    // Compared flag by flag with the state before the draw, as a correct count alone could hide
    // that other cases had become selected.
    EXPECT_EQ(selectie(*huidigesetup), voor);
    EXPECT_EQ(huidigesetup->nietgeselecteerd, 200);
    EXPECT_TRUE(venster->isVisible());
    EXPECT_EQ(venster->statustekst(0), QStringLiteral("Records: 1200  Selected : 1000"));
}

TEST_F(Sample, NoDrawsFromTheSelectedCasesYesFromAllAndCancelDrawsNothing)
{
    // N is the number of cases to draw from and voorstel the size the dialog proposes: 13 of 40
    // and 20 of 60 are a third rounded down, while the 1000 cases in the test above give 100. N is
    // 0 for Cancel, which takes the branch without a dialog.
    const struct {
        const char* naam;
        int antwoord;
        int N;
        int voorstel;
        std::vector<int> selectiena; // 1 per case afterwards; empty: as before
    } gevallen[] = {
        {"No", mrNo, 40, 13, {}},
        {"Yes", mrYes, 60, 20, std::vector<int>(60, 1)},
        {"Cancel", mrCancel, 0, 0, {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tsetup& s = klas(60, 3); // 20 not selected
        const std::vector<int> voor = selectie(s);
        open();
        gezien = {};
        dialogs.answer(g.antwoord);
        std::vector<int> getrokken;
        if (g.N > 0) {
            // All N: the sample is exactly the cases drawn from, in data-set order.
            trek(g.N, [&](Tppnform&) { getrokken = ids(*huidigesetup); }, [&](Tsteekproefform& f) {
                EXPECT_EQ(f.LMDSpinEdit1->maximum(), g.N);
                EXPECT_EQ(f.LMDSpinEdit1->value(), g.voorstel);
            });
            EXPECT_TRUE(gezien.dialoog);
        } else {
            // Nothing should start an event loop during the trigger, so the timer waits for
            // processEvents and finds no modal widget. Had a dialog opened, the timer would fire
            // inside its loop and report it.
            QTimer::singleShot(0, [] { EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no dialog after Cancel"; });
            venster->actie(QStringLiteral("Steekproeftrekken1"))->trigger();
            QApplication::processEvents();
        }
        std::vector<int> verwacht;
        // After Yes the ids 1 to 60 are expected; after No the multiples of 3 drop out, leaving
        // the 40 ids 1, 2, 4, 5, 7 and so on.
        for (int id = 1; id <= 60; ++id)
            if (g.antwoord == mrYes || id % 3) verwacht.push_back(id);
        if (g.N > 0) {
            EXPECT_EQ(getrokken, verwacht);
        }
        // Yes changes the full data set for good: everyone stays selected after the sample window
        // has closed. No and Cancel leave the flags as they were.
        EXPECT_EQ(selectie(*huidigesetup), g.selectiena.empty() ? voor : g.selectiena);
        EXPECT_EQ(huidigesetup->nietgeselecteerd, g.antwoord == mrYes ? 0 : 20);
    }
}

TEST_F(Sample, TheFullDataSetComesBackWhateverTheSampleWindowMadeCurrent)
{
    // Each action disturbs huidigesetup while it holds the sample: by closing it, by replacing it,
    // or by deleting a case and marking it changed. The way back may therefore not rely on the
    // sample still being current.
    const struct {
        const char* naam;
        std::function<void(Tppnform&)> actie;
    } gevallen[] = {
        {"the file closed", [](Tppnform& w) { w.actie(QStringLiteral("Sluiten1"))->trigger(); }},
        {"another data set imported", [](Tppnform&) { huidigesetup = std::make_unique<tsetup>(); }},
        {"the sample changed", [](Tppnform&) {
             huidigesetup->personen().Delete(0);
             huidigesetup->gewijzigd = 1;
         }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tsetup& s = klas(30, 5);
        const tsetup* vol = &s;
        const std::vector<int> voor = selectie(s);
        open();
        dialogs.answer(mrNo);
        trek(5, g.actie);
        ASSERT_TRUE(gezien.venster);
        EXPECT_EQ(huidigesetup.get(), vol);
        // The deletion in the last case hit the sample, so the full set must still count 30.
        EXPECT_EQ(ids(*huidigesetup).size(), 30u);
        EXPECT_EQ(selectie(*huidigesetup), voor);
        EXPECT_TRUE(venster->isVisible());
        gezien = {};
    }
}

// Hiding a dialog ends its modal loop in Qt: the first data window, shown modally as the
// launcher shows it, must keep running after the sample window has closed.
TEST_F(Sample, TheFirstDataWindowStaysOpenAfterTheSampleWindowCloses)
{
    // No id up to 30 is divisible by 100, so everyone is selected and the test queues no answer
    // about an old selection.
    klas(30, 100);
    venster = std::make_unique<Tppnform>();
    venster->prepareform();
    bool nogopen = false;
    // Queued before exec, so the whole sample round runs inside the first window's own modal loop,
    // as it would under the launcher.
    QTimer::singleShot(0, [this, &nogopen] {
        trek(10, {});
        // Looks one turn of the event loop later, so that a loop ended by hiding the window has
        // had the chance to unwind. The 42 then shows that exec returned because of this call and
        // not earlier with another result.
        QTimer::singleShot(0, [this, &nogopen] {
            nogopen = venster->isVisible() && QApplication::activeModalWidget() == venster.get();
            static_cast<QDialog&>(*venster).done(42);
        });
    });
    EXPECT_EQ(venster->exec(), 42);
    EXPECT_TRUE(gezien.venster);
    EXPECT_TRUE(nogopen);
}

// A result of 30 from the sample window (its "Towards Data plot", or a view's) ends the first
// data window with 30 too, so the launcher opens the data plot as it does from the data window.
TEST_F(Sample, TheSampleWindowsResult30IsHandedOnByTheFirstWindow)
{
    // Two rows leave the sample window with mrAnderedataset, which must come out of the first
    // window's exec as well. Close must not end the first window, so there the result is the 42
    // that the test supplies.
    const struct {
        const char* naam;
        std::function<void(Tppnform&)> actie;
        int uitkomst;
    } gevallen[] = {
        {"Towards Data plot", [](Tppnform& w) { w.knop(QStringLiteral("SpeedButton14"))->click(); }, mrAnderedataset},
        {"a view's result 30", [](Tppnform& w) { static_cast<QDialog&>(w).done(mrAnderedataset); }, mrAnderedataset},
        {"Close", [](Tppnform& w) { w.actie(QStringLiteral("Hoofdmenu2"))->trigger(); }, 42},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tsetup& s = klas(30, 100);
        const tsetup* vol = &s;
        venster = std::make_unique<Tppnform>();
        venster->prepareform();
        QTimer::singleShot(0, [this, &g] {
            trek(10, g.actie);
            // Still open after the sample window: the test ends it. Bound to the window, so a
            // window already ended takes the timer with it.
            QDialog* eerste = venster.get();
            QTimer::singleShot(0, eerste, [eerste] {
                if (eerste->isVisible()) eerste->done(42);
            });
        });
        EXPECT_EQ(venster->exec(), g.uitkomst);
        EXPECT_TRUE(gezien.venster);
        // Handing on the result may not skip the restoring: the full set must be current before
        // exec returns.
        EXPECT_EQ(huidigesetup.get(), vol) << "the full data set is back";
        gezien = {};
        // Destroys the window together with a timer still bound to it, before the next round makes
        // its own data set and window.
        venster.reset();
    }
}

TEST_F(Sample, SaveOnDiskAsksForANameInTheOwnFilesFolder)
{
    QTemporaryDir map;
    // The file dialog must start in this folder, which is checked below through the recorded
    // question.
    bestandenmap = map.path();
    const struct {
        const char* naam;
        QString bestand; // empty: Cancel
        bool bestaat;
        bool fout;
    } gevallen[] = {
        {"saved", map.filePath("sample.kws"), true, false},
        {"cancelled", QString(), false, false},
        {"a folder that does not exist", map.filePath("nothere/sample.kws"), false, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        klas(30, 100);
        open();
        // Made anew in each round, so asked() holds the questions of this case alone and its size
        // must be 1.
        test::ScriptedFileDialogs bestanden;
        if (g.bestand.isEmpty()) bestanden.cancel();
        else bestanden.choose(g.bestand);
        QString caption;
        // The box is ticked in the dialog callback, thus before OK; the size 4 is filled in after
        // it.
        trek(4, [&](Tppnform& w) { caption = w.windowTitle(); }, [](Tsteekproefform& f) { f.LMDCheckBox1->setChecked(true); });
        EXPECT_TRUE(gezien.venster) << "the sample window opens in every case";
        EXPECT_EQ(caption, QStringLiteral("Data analysis : Sample : 4 records from file File class.kws"));
        ASSERT_EQ(bestanden.asked().size(), 1u);
        EXPECT_EQ(bestanden.asked()[0].begin, map.path());
        EXPECT_EQ(QFile::exists(g.bestand), g.bestaat);
        if (g.bestaat) {
            // Read back from disk: 4 cases prove that the sample was written and not the full set
            // of 30.
            EXPECT_EQ(tsetup::leesbestand(g.bestand)->personen().Count(), 4);
        }
        bool foutgemeld = false;
        // The fixture's dialogs object spans the whole loop and this search goes through
        // everything it reports, so the row that expects an error should stay last in the table.
        for (const tmelding& m : dialogs.shown()) foutgemeld |= m.soort == mtError;
        EXPECT_EQ(foutgemeld, g.fout);
        gezien = {};
    }
}
