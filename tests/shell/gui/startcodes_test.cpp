// Every menu code against the window it must open, from a table of its own: a row the launcher
// lacks opens nothing here and fails.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <set>

#include "../startglobals.h"
#include "moduledocumenten.h"
#include "core/datasetwissel.h"
#include "core/gui/modaal.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/weergaven.h"
#include "decisions/varsbeslis.h"
#include "decisions/varsgames.h"
#include "games/gok.h"
#include "games/varsbal.h"
#include "probability/freeboom.h"
#include "random/simulatie.h"
#include "resampling/varsbootstrap.h"
#include "resampling/varsroll.h"
#include "sampling/distsampling.h"
#include "scriptedwindows.h"
#include "shell/gui/modulestarts.h"
#include "shell/gui/mysources.h"
#include "survey/enqvars.h"

using namespace pm;

namespace {

// One row of the expected table. The class name is stored without its namespace, and the tests put
// "pm::" in front before they compare.
struct Start {
    std::int32_t code;
    const char* klasse;
    // Read as UTF-8 and compared in full, so trailing spaces and record counts must match exactly.
    const char* titel; // the caption the window's own design gives it
};

// Several codes may share one class: 2001, 2002 and 2003 all expect Tverdelingsform with the same
// caption, so those rows prove that the window opens, not which variant it shows. Codes 1000 and
// 7000 share a class too, but differ in caption. A module added to the launcher needs a row here
// as well, or the test that walks the launcher's rows fails on its code.
const Start kStarts[] = {
    {1000, "Tppnform", "Data analysis | File : <New> | Records: 0"},
    {2001, "Tverdelingsform", "Distributions"},
    {2002, "Tverdelingsform", "Distributions"},
    {2003, "Tverdelingsform", "Distributions"},
    {2004, "TsamplingForm", "Sampling distribution"},
    {2005, "Tverdelingsform", "Distributions"},
    {2006, "Tverdelingsform", "Distributions"},
    {2007, "Tverdelingsform", "Distributions"},
    {2010, "Tsampling2Form", "Sampling from two populations"},
    {2011, "TrandomTestform", "Randomisation test(Without replacement)"},
    {2012, "Tbootstrapform", "Bootstrap(With replacement)"},
    {3001, "Thypotheseform1", "Testing hypotheses"},
    {3002, "Thypotheseform1", "Testing hypotheses"},
    {3003, "TtrouwForm", "Confidence intervals"},
    {3005, "Thypotheseform1", "Testing hypotheses"},
    {3006, "Thypotheseform1", "Testing hypotheses"},
    {3007, "Tbetaform", "Power of the binomial test"},
    {3008, "Talternativform", "Alternative test"},
    {3009, "TsimanovaForm", "ANOVA"},
    {3010, "TsimanovaForm", "ANOVA"},
    {5001, "Tmuntenform", "Simulations"},
    {5002, "Tdobbelenform", "Simulations"},
    {5003, "Tsigaretform", "Simulations"},
    {5004, "Tshownoshowform", "Simulations"},
    {5005, "TreactieForm", "Simulations"},
    {5006, "Tshowsnackform", "Simulations"},
    {5007, "Tmonopolyform", "Simulations"},
    {5008, "Tshowrouletteform", "Roulette"},
    {5009, "Tspeelfruitform", "Simulations"},
    {5010, "TregresptForm", "Regression lines"},
    {5011, "Tlerenform", "Simulations"},
    {5012, "Tgeheugenform", "Memory"},
    {5013, "Tbankform", "Simulations"},
    {5014, "Trrform", "Simulations"},
    {5015, "Ttoevalform", "Simulations"},
    {5016, "Tsamplebelgform", "Simulations"},
    {5017, "Tregenform", "Random rain"},
    {5018, "TsamplingpropForm", "Sampling for proportion"},
    {5020, "Tmetronoomform", "Metronome"},
    {5021, "Tcountiesform", "The law of small numbers"},
    {5022, "TregresptForm", "Regression lines"},
    {5025, "Tballenform", "Ball pool"},
    {5026, "TregresptForm", "Regression lines"},
    {5027, "TregresptForm", "Regression lines"},
    {5029, "Tspinnerform", "Spinner"},
    {5030, "Tmixedform", "Mixed games"},
    {5031, "TcournotForm", "Cournot duopoly"},
    {5051, "Tveelgrafform", "Dancing samples"},
    {5052, "Tveelplotsform", "Dancing scatterplots"},
    {5053, "Tsteekproeven2form", "Many samples from file"},
    {6001, "Tkansboomform", "Regular tree"},
    {6002, "Tgaltonform", "Probability"},
    {6003, "TroosterForm", "Grid"},
    {6004, "Tmarkovform", "Markov processes"},
    {6005, "TfreediagramForm", "Free tree"},
    {6006, "Tvaasform", "Probability"},
    {6007, "TRasterform", "Frequency-grid "},
    {6008, "Toptieform", "Call and put option"},
    {6009, "Ttabelboomform", "Table and tree"},
    {6010, "Tslimform", "Combinatorics"},
    {6011, "Tslimform", "Combinatorics"},
    {6012, "TbeslisForm", "Decision trees"},
    {6013, "TgamesForm", "Game theory"},
    {6015, "Tbayesform", "Bayes"},
    {6019, "Tkiezenform", "What distribution is it?"},
    {7000, "Tppnform", "Data plot | File : <New> | Records: 0"},
    {8002, "Tenqmaakform", "Design a survey"},
    {8006, "Ttoonenqueteform", "Complete a survey"},
    {8007, "Ttoonenqueteform", "Complete a survey"},
};

// The codes without a module, the tile menu's groups and bottom buttons, and a few others.
const std::int32_t kNiets[] = {2008, 2009, 3004, 5019, 5023, 5024, 5028,  6014,  6016,  6017,  6018,
                               2000, 3000, 4000, 5000, 6000, 8000, 10000, 11000, 13000, 15000, 17000,
                               101,  102,  103,  104,  105,  0,    -1,    -2,    1,     9999,  123456};

// Qt's meta-object gives the run-time class with its namespace, such as "pm::Tppnform", even when
// the caller holds a base reference.
QString klassenaam(const QObject& o)
{
    return QString::fromLatin1(o.metaObject()->className());
}

// What a start showed: each window's class and caption, as it stood while shown.
struct Getoond {
    // Both strings are copies, since the window itself may be gone by the time a test looks at
    // them.
    QString klasse;
    QString titel;
};

// Replaces the step that shows a modal dialog by one that records it and returns at once, so a
// start runs through without a user. Tests go through start() and then read getoond.
class StartCodes : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        // The global points at a member of this fixture, so it has to be cleared again before the
        // fixture is destroyed.
        resourcesform = &launcher;
        installeerdatavenster();
        // The earlier function is kept so that TearDown can put it back. The lambda holds this, so
        // it must not stay installed after the test.
        vorige = zetmodaaltoner([this](QDialog& d) {
            getoond.push_back({klassenaam(d), d.windowTitle()});
            // The caller sees a cancelled dialog, and no event loop is run for it.
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        // The recording lambda goes first, while the fixture it refers to is still whole. The base
        // class is torn down last, the reverse of SetUp.
        zetmodaaltoner(std::move(vorige));
        zetdatavensterstart({});
        resourcesform = nullptr;
        test::leegdocumenten();
        test::StartTest::TearDown();
    }
    // The data window shows itself without the modal seam: it is read and closed from the
    // event loop it runs.
    void sluitdatavenster()
    {
        // The result is null while no modal window is up yet, and also when the modal widget is
        // not a QDialog.
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!w) {
            // Not there yet: look again in 10 ms, from the same event loop.
            QTimer::singleShot(10, [this] { sluitdatavenster(); });
            return;
        }
        // Record before rejecting, because closing ends the window's loop and its caption can no
        // longer be relied on.
        getoond.push_back({klassenaam(*w), w->windowTitle()});
        w->reject();
    }
    void start(std::int32_t code)
    {
        // Each start begins with an empty record, so a size of 1 means this code opened exactly
        // one window.
        getoond.clear();
        // The timer has to be set before the launcher is called: that call does not return until
        // the data window closes. With a delay of 0 it fires as soon as the window's loop runs.
        if (code == 1000 || code == 7000)
            QTimer::singleShot(0, [this] { sluitdatavenster(); });
        launcher.startmodule(code);
        // Objects released with deleteLater wait for an event loop to get back to them, and a test
        // body has none running. Sending those events here frees them before the caller checks for
        // leftovers.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The list of top-level widgets includes hidden ones, so a window that was closed but not
    // freed still counts as open.
    static bool nogopen(const QString& klasse)
    {
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (klassenaam(*w) == klasse)
                return true;
        return false;
    }

    // Built together with the fixture, so it exists before SetUp runs.
    TresourcesForm launcher;
    std::vector<Getoond> getoond;
    tmodaaltoner vorige;
};

} // namespace

TEST_F(StartCodes, EveryCodeOpensItsWindowAndClosesIt)
{
    for (const Start& s : kStarts) {
        SCOPED_TRACE(s.code);
        // A fresh one for each row, so a message box is charged to the code that caused it.
        test::ScriptedDialogs dialogs;
        start(s.code);
        const QString klasse = QStringLiteral("pm::") + QLatin1String(s.klasse);
        EXPECT_EQ(getoond.size(), 1u);
        // The expectation above has already recorded the failure. Skipping the rest keeps
        // getoond[0] within bounds and lets the later codes run.
        if (getoond.size() != 1)
            continue; // each missing row is named
        EXPECT_EQ(getoond[0].klasse, klasse);
        EXPECT_EQ(getoond[0].titel, QString::fromUtf8(s.titel));
        EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
        EXPECT_FALSE(nogopen(klasse)) << "freed once closed";
        test::schoonstart();
    }
}

// This looks from the launcher's side: each of its rows must be unique, expected and have a
// function. An expected code that the launcher lacks is caught by the test above, where it opens
// no window.
TEST_F(StartCodes, TheLauncherHasOneRowPerCodeAndNoneBeyondThese)
{
    std::set<std::int32_t> verwacht;
    for (const Start& s : kStarts)
        verwacht.insert(s.code);
    std::set<std::int32_t> gezien;
    for (const tmodulestart& m : modulestarts()) {
        SCOPED_TRACE(m.code);
        // insert reports false in second when the code was already in the set, which marks a
        // duplicate row.
        EXPECT_TRUE(gezien.insert(m.code).second) << "one row per code";
        EXPECT_TRUE(verwacht.count(m.code)) << "a code that should start nothing";
        EXPECT_NE(m.start, nullptr);
    }
}

TEST_F(StartCodes, CodesThatStartNothingStartNothing)
{
    test::ScriptedDialogs dialogs;
    for (std::int32_t code : kNiets) {
        SCOPED_TRACE(code);
        EXPECT_EQ(zoekmodulestart(code), nullptr);
        // Called directly rather than through start(), which would empty getoond each time.
        // Windows from any of these codes would therefore pile up until the check after the loop.
        launcher.startmodule(code);
    }
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(getoond.empty());
}

namespace {
struct Startbestand {
    const char* extensie;
    std::int32_t code;
    const char* klasse;
    // Points at the global itself, so the table can be built first and the value read after the
    // command line has been parsed.
    QString* wachtend; // where the command line leaves it for the window
};
} // namespace

// A file of each type the window reads when it opens. Its content is damaged, so that the
// window's own reader is seen answering it; the name carries letters outside any code page.
TEST_F(StartCodes, AModuleFileOnTheCommandLineReachesItsWindow)
{
    // The extension .sampling stands here twice: codes 2004 and 2010 both take their file from
    // startbestandsampling2.
    const Startbestand gevallen[] = {
        {".kwf", 6007, "TRasterform", &startbestandraster},
        {".tre", 6001, "Tkansboomform", &startbestandkansboom},
        {".tree", 6005, "TfreediagramForm", &startbestandfreediagram},
        {".dt", 6012, "TbeslisForm", &startbestandbeslis},
        {".games", 6013, "TgamesForm", &startbestandgames},
        {".sampling", 2004, "TsamplingForm", &startbestandsampling2},
        {".sampling", 2010, "Tsampling2Form", &startbestandsampling2},
        {".prop", 5018, "TsamplingpropForm", &startbestandsamplingprop},
        {".mixed", 5030, "Tmixedform", &startbestandmixed},
        {".ball", 5025, "Tballenform", &startbestandballen},
        {".spin", 5029, "Tspinnerform", &startbestandspinner},
        {".roll", 2011, "TrandomTestform", &startbestandrandomtest},
        {".boot", 2012, "Tbootstrapform", &startbestandbootstrap},
        {".gok", 6019, "Tkiezenform", &startbestandkiezen},
        {".crs", 6009, "Ttabelboomform", &startbestandtabelboom},
        {".mrk", 6004, "Tmarkovform", &startbestandmarkov},
        {".dst", 2001, "Tverdelingsform", &startbestandverdeling},
    };
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    for (const Startbestand& g : gevallen) {
        SCOPED_TRACE(g.extensie);
        const QString pad = map.filePath(QStringLiteral("проба 🎲") + QLatin1String(g.extensie));
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a model file at all");
        // Closed before anything reads it, so that the text is on disk and not still in the
        // buffer.
        f.close();
        test::leegdocumenten();
        test::zetparameters({pad});
        leesparameters();
        // Parsing just sets the path aside; the file is judged later, when the window opens.
        EXPECT_EQ(*g.wachtend, pad);
        // The same code results for all these types and it opens no module by itself, as kNiets
        // also lists it. That is why the test passes g.code to start() itself.
        EXPECT_EQ(startcode, 15000);
        test::ScriptedDialogs dialogs;
        start(g.code);
        ASSERT_EQ(getoond.size(), 1u);
        EXPECT_EQ(getoond[0].klasse, QStringLiteral("pm::") + QLatin1String(g.klasse));
        // Zero messages would mean the window ignored the file, two that it was reported twice.
        EXPECT_EQ(dialogs.shown().size(), 1u) << "the window reports the damaged file once";
        test::schoonstart();
    }
}

// The types read at once into their slot: a good file of each opens in its window.
TEST_F(StartCodes, AModelReadAtStartOpensInItsWindow)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const auto pad = [&](const char* extensie) {
        return map.filePath(QStringLiteral("проба 🎲") + QLatin1String(extensie));
    };
    {
        // Covers the saving alone. It ends with this block, so its messages do not mix with those
        // counted per row below.
        test::ScriptedDialogs stil;
        test::maakdatabestand(pad(".kws"));
        ASSERT_TRUE(tsimulatie().bewaar(pad(".sim")));
        ASSERT_TRUE(tdistsampling().bewaar(pad(".sample")));
        // The same model type is saved under both extensions; the extension alone decides which of
        // the two slots it is read into.
        ASSERT_TRUE(tdistsampling().bewaar(pad(".sample2")));
        ASSERT_TRUE(tenquete().bewaar(pad(".poll")));
    }
    struct Geval {
        const char* extensie;
        std::int32_t code;
        const char* klasse;
        // A function and not a value, because the slot is filled after the table is built and must
        // be looked at then.
        std::function<bool()> gelezen;
    };
    const Geval gevallen[] = {
        {".kws", 1000, "Tppnform", [] { return huidigesetup != nullptr; }},
        {".sim", 5015, "Ttoevalform", [] { return huidigesimulatie != nullptr; }},
        {".sample", 2004, "TsamplingForm", [] { return huidigesampling != nullptr; }},
        {".sample2", 2010, "Tsampling2Form", [] { return huidigesampling2 != nullptr; }},
        {".poll", 8006, "Ttoonenqueteform", [] { return huidigeenquete != nullptr; }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.extensie);
        test::schoonstart();
        // Emptied on each round, so that a filled slot can be credited to this row's file and not
        // to an earlier one.
        test::leegdocumenten();
        // As the program's start installs them.
        startmodellen() = {leesstartsimulatie, leesstartsampling, leesstartsampling2, leesstartenquete};
        test::zetparameters({pad(g.extensie), QString::number(g.code)});
        // In place before the parameters are read, since these types are loaded during parsing and
        // a complaint could come from there as well as from the window.
        test::ScriptedDialogs dialogs;
        leesparameters();
        // Stops here if the model did not load, with the last message as explanation; the window
        // check would say nothing useful without it.
        ASSERT_TRUE(g.gelezen()) << dialogs.lastText().toStdString();
        start(g.code);
        ASSERT_EQ(getoond.size(), 1u);
        EXPECT_EQ(getoond[0].klasse, QStringLiteral("pm::") + QLatin1String(g.klasse));
        EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    }
    // The data window names the file it opened on.
    test::schoonstart();
    // This time the path is given without a code.
    test::zetparameters({pad(".kws")});
    leesparameters();
    start(1000);
    ASSERT_EQ(getoond.size(), 1u);
    // The name takes the place of the <New> seen in the table's caption for 1000. Only that part
    // is checked, as the rest depends on the file's contents.
    EXPECT_TRUE(getoond[0].titel.contains(QFileInfo(pad(".kws")).fileName())) << getoond[0].titel.toStdString();
}

// Checks that a start function is present for each view; none of the views is opened here.
TEST_F(StartCodes, EveryViewOfTheDataWindowHasItsStart)
{
    for (const tweergave& w : weergaven()) {
        SCOPED_TRACE(w.handler);
        EXPECT_NE(w.start, nullptr);
    }
}
