// The ball-pool window offscreen, opened through menu code 5025 with a fixed seed, scripted
// messages and file dialogs: composition, Begin at each speed and its refusals, the results
// table and chart, the analyses, saving and opening, and renders.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <set>

#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "descriptive/gui/dotplotform.h"
#include "descriptive/gui/besstaform.h"
#include "descriptive/gui/showfrekform.h"
#include "games/gui/ballenform.h"
#include "games/varsbal.h"
#include "platform/random.h"
#include "scriptedfiledialogs.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"
#include "viastart.h"

using namespace pm;

namespace {

// Opens code 5025 and runs the body while the launcher shows the window; the windows it opens
// itself are handed to `view`.
void withWindow(const std::function<void(Tballenform&)>& body, std::function<int(QDialog&)> view = {})
{
    // Without a view, a window that the body opens is answered with 2, the same answer the
    // analyses test gives.
    test::viastart<Tballenform, 91>(5025, body, view ? view : [](QDialog&) { return 2; });
}

class BallWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pool and the name of the start file are globals that outlive a window. Clearing them
        // lets a test begin with the default pool, whatever test ran before it.
        huidigeball.reset();
        startbestandballen.clear();
    }
    void TearDown() override { huidigeball.reset(); }
    test::WithProfile profile;
    test::ScriptedDialogs dialogs;
};

// Sets a class's count through the composition table's editor.
void setCount(Tballenform& f, int row, int count)
{
    // The row has to be chosen first, because the spin box edits the count of the chosen class and
    // has no row of its own.
    f.kiesrij(row);
    f.SpinEdit3->setValue(count);
}

void runToEnd(Tballenform& f)
{
    // The ticks are called directly, so a run does not wait for real time. The bound turns a run
    // that does not end into a failure instead of a hang.
    for (int i = 0; i < 100000 && f.stand.bezig; ++i)
        f.Timer1Timer();
    ASSERT_FALSE(f.stand.bezig);
}

// Reads an integer result by variable name, with the cases counted from 0. Looking up by name
// keeps the tests free of the position of a variable, which shifts with the classes in use and the
// kind of pool.
std::int32_t intValue(tsetup& set, const char* name, int row)
{
    tgegrecord w;
    const int v = set.variabelen().zoeknaam(QString::fromLatin1(name));
    EXPECT_GE(v, 0) << name;
    set.geefwaarde(set.variabelen()[v], &set.personen()[row], w);
    return w.intwaarde;
}

QStringList names(tsetup& set)
{
    // The names come in the order of the data set, so comparing the list checks the order of the
    // variables as well as their presence.
    QStringList l;
    for (const tvariabele& v : set.variabelen())
        l << v.naam;
    return l;
}

} // namespace

TEST_F(BallWindow, DefaultRunCompactsTheClassesAndMakesItsVariables)
{
    withWindow([](Tballenform& f) {
        EXPECT_EQ(f.windowTitle(), "Ball pool");
        EXPECT_EQ(f.StringGrid1->item(3, 0)->text(), "Yellow");
        // Leaves Step, so that timer ticks alone carry the run to its end. The Step test leaves
        // this click out and uses verderbutton instead.
        f.SpeedButton2->click();
        f.Startbutton->click();
        ASSERT_NE(f.resultaat, nullptr);
        // The global owns the results and f.resultaat only points at them, so the pointer is good
        // for as long as that data set stays current.
        EXPECT_EQ(huidigesetup.get(), f.resultaat);
        std::vector<std::int32_t> kleuren;
        for (const tbal& b : f.model().klassen)
            kleuren.push_back(b.kleur);
        // Begin moves the class without balls, colour 2, behind the others. The filled classes
        // then have the indexes 0, 1 and 2, which match the first three variables, and no variable
        // is made for the empty one.
        EXPECT_EQ(kleuren, (std::vector<std::int32_t>{0, 1, 3, 2}));
        EXPECT_EQ(names(*f.resultaat), (QStringList{"Red", "Lime", "Yellow", "Unique", "CB1"}));
        runToEnd(f);
        EXPECT_EQ(f.resultaat->personen().Count(), 10);
        EXPECT_TRUE(f.Button1->isEnabled());
        EXPECT_TRUE(f.Startbutton->isEnabled());
    });
}

// With a numbers text that does not parse, the parser stops before it rebuilds the cumulative
// counts, so the run mapped positions to the classes of the old order: yellow balls counted
// under a class without a variable and were drawn blue.
TEST_F(BallWindow, StaleCumulativeCountsAfterTheClassMoveNoLongerMiscolourBalls)
{
    for (const bool afterNew : {false, true}) {
        SCOPED_TRACE(afterNew ? "after New with an empty text" : "numbers text 1 2 3.4.5");
        withWindow([&](Tballenform& f) {
            if (afterNew) {
                f.SpeedButton4->click();
                EXPECT_TRUE(f.model().getallentekst.isEmpty());
                // These counts rebuild the pool that the other round gets by default, 3, 2, 0 and
                // 5, so both rounds can share the expectations below.
                for (auto [row, count] : {std::pair{0, 3}, {1, 2}, {2, 0}, {3, 5}})
                    setCount(f, row, count);
            } else {
                f.PageControl1->setCurrentIndex(1);
                f.Memo1->setPlainText("1 2 3.4.5");
                f.PageControl1->setCurrentIndex(0);
            }
            // Drawing with replacement leaves the chances the same for all draws, so yellow can
            // turn up at any of the four places.
            f.RadioButton1->setChecked(true);
            f.SpinEdit1->setValue(4);
            f.SpinEdit2->setValue(60);
            f.SpeedButton2->click();
            f.Startbutton->click();
            ASSERT_NE(f.resultaat, nullptr);
            // After the move the counts are 3, 2, 5 and 0, which add up to 3, 5, 10 and 10. The
            // list has one entry more than there are classes, and it is one above the total: 11.
            EXPECT_EQ(f.model().cumulatief, (std::vector<std::int32_t>{3, 5, 10, 10, 11}));
            runToEnd(f);
            tsetup& set = *f.resultaat;
            ASSERT_EQ(set.personen().Count(), 60);
            std::int64_t yellow = 0;
            for (int r = 0; r < 60; ++r) {
                int yellowBalls = 0;
                for (int b = 1; b <= 4; ++b) {
                    // CB1 to CB4 hold the index of the class after the move and not the colour
                    // number. Yellow is colour 3 but class 2 here.
                    const std::int32_t klasse = intValue(set, QStringLiteral("CB%1").arg(b).toLatin1().constData(), r);
                    ASSERT_GE(klasse, 0);
                    ASSERT_LE(klasse, 2) << "a ball of the empty class";
                    yellowBalls += klasse == 2;
                    // The ball columns follow the summary columns, so ball b is found at
                    // aantalsamenvatting + b. The cell has to name the same class as the stored
                    // value, or the table would show another ball than the data.
                    const tballentabel::tcel c = static_cast<tballentabel*>(f.DrawGrid1->model())->cel(f.aantalsamenvatting + b, r);
                    ASSERT_EQ(c.kleurklasse, klasse);
                    if (klasse == 2) {
                        EXPECT_EQ(f.kleurtabel[2], QColor(255, 255, 0));
                    }
                }
                // The summary is checked against a recount of the separate balls, so an error in
                // mapping a position to a class shows up even when the totals still add up to 4.
                EXPECT_EQ(intValue(set, "Yellow", r), yellowBalls);
                EXPECT_EQ(intValue(set, "Red", r) + intValue(set, "Lime", r) + yellowBalls, 4);
                yellow += yellowBalls;
            }
            // The checks on yellow would pass without testing anything if no yellow ball came up.
            // Half the pool is yellow, so about 120 of the 240 draws should be.
            EXPECT_GT(yellow, 0);
        });
    }
}

TEST_F(BallWindow, BeginRefusesWhatItCannotDraw)
{
    withWindow([&](Tballenform& f) {
        struct Case {
            const char* name;
            std::function<void()> set;
            QString message; // empty: the run starts
        };
        const QString tooFew = "Too few balls in bowl";
        // Returns a function that fills in the window later, when its case is reached. The counts
        // are captured by value because the argument is gone by then; f is captured by reference
        // and outlives the table.
        auto colours = [&](bool replace, int n, std::vector<int> counts) {
            return [&f, replace, n, counts] {
                // Page 0 makes the run draw from the colours and page 1 from the numbered list.
                // Choosing the page is therefore part of the case and not left over from the one
                // before.
                f.PageControl1->setCurrentIndex(0);
                for (int r = 0; r < 4; ++r)
                    setCount(f, r, counts[static_cast<std::size_t>(r)]);
                (replace ? f.RadioButton1 : f.RadioButton2)->setChecked(true);
                f.SpinEdit1->setValue(n);
                f.SpinEdit2->setValue(5);
            };
        };
        auto numbers = [&](bool replace, int n, const QString& text) {
            return [&f, replace, n, text] {
                f.PageControl1->setCurrentIndex(1);
                f.Memo1->setPlainText(text);
                (replace ? f.RadioButton1 : f.RadioButton2)->setChecked(true);
                f.SpinEdit1->setValue(n);
                f.SpinEdit2->setValue(5);
            };
        };
        // The default pool holds 3 + 2 + 0 + 5 = 10 balls. Without replacement 10 can be drawn and
        // 11 cannot; with replacement 25 is fine, as long as there is at least one ball. All cases
        // use the same window in this order, and the last one shows that a refusal leaves it
        // usable.
        const Case cases[] = {
            {"without replacement, the whole pool", colours(false, 10, {3, 2, 0, 5}), {}},
            {"without replacement, one more than the pool", colours(false, 11, {3, 2, 0, 5}), tooFew},
            {"with replacement, more than the pool", colours(true, 25, {3, 2, 0, 5}), {}},
            {"empty pool without replacement", colours(false, 1, {0, 0, 0, 0}), tooFew},
            {"empty pool with replacement", colours(true, 1, {0, 0, 0, 0}), tooFew},
            {"numbered list without numbers", numbers(true, 1, ""), tooFew},
            {"numbered list that does not parse", numbers(true, 1, "1 2 3.4.5"), "Wrong number in list"},
            {"no balls at a time", colours(true, 0, {3, 2, 0, 5}),
             "Choose at least one ball at a time and at least one series"},
            {"20,000 numbered balls", numbers(true, 20000, "1 2 3"),
             "At most 12489 balls at a time fit in one case of the results"},
            {"usable again after that", numbers(true, 2, "1 2 3"), {}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Taken before the fields are filled in, so a message that appears while setting them
            // is counted too and fails the case.
            const std::size_t before = dialogs.shown().size();
            c.set();
            f.Startbutton->click();
            if (c.message.isEmpty()) {
                EXPECT_TRUE(f.stand.bezig);
                EXPECT_EQ(dialogs.shown().size(), before);
                // The run is stopped so that Begin is available again for the next case.
                f.Stopbutton->click();
            } else {
                EXPECT_FALSE(f.stand.bezig);
                ASSERT_EQ(dialogs.shown().size(), before + 1);
                EXPECT_EQ(dialogs.lastText(), c.message);
                // A refusal has to leave Begin enabled, or the user could not try again after
                // correcting the input.
                EXPECT_TRUE(f.Startbutton->isEnabled());
            }
        }
        // Zero series.
        colours(true, 1, {3, 2, 0, 5})();
        // The helper has just set 5 series, so the zero has to be written after it.
        f.SpinEdit2->setValue(0);
        f.Startbutton->click();
        EXPECT_FALSE(f.stand.bezig);
        EXPECT_EQ(dialogs.lastText(), "Choose at least one ball at a time and at least one series");
    });
}

TEST_F(BallWindow, WithoutReplacementTheWholePoolDrawsEveryBallOnce)
{
    withWindow([](Tballenform& f) {
        f.RadioButton2->setChecked(true);
        // Ten balls out of ten empties the bowl in each series. The counts are then those of the
        // pool itself, 3, 2 and 5, whatever the seed, and Unique is 3 for the three colours that
        // occur.
        f.SpinEdit1->setValue(10);
        f.SpinEdit2->setValue(20);
        f.SpeedButton2->click();
        f.Startbutton->click();
        runToEnd(f);
        tsetup& set = *f.resultaat;
        for (int r = 0; r < 20; ++r) {
            EXPECT_EQ(intValue(set, "Red", r), 3);
            EXPECT_EQ(intValue(set, "Lime", r), 2);
            EXPECT_EQ(intValue(set, "Yellow", r), 5);
            EXPECT_EQ(intValue(set, "Unique", r), 3);
        }
    });
}

TEST_F(BallWindow, NumberedPairsAreUniqueExactlyWhenTheirNumbersDiffer)
{
    withWindow([](Tballenform& f) {
        f.PageControl1->setCurrentIndex(1);
        // Nine balls of which 1 and 2 occur twice. Of the 36 possible pairs 2 have equal numbers,
        // so about 400 / 18, or 22, equal pairs are expected.
        f.Memo1->setPlainText("1 2 3 4 5 6 7 1 2");
        f.RadioButton2->setChecked(true);
        f.getalvragen[5]->click();
        f.SpinEdit1->setValue(2);
        f.SpinEdit2->setValue(400);
        f.SpeedButton2->click();
        f.Startbutton->click();
        runToEnd(f);
        tsetup& set = *f.resultaat;
        EXPECT_EQ(names(set), (QStringList{"Minimum", "Maximum", "Sum", "Mean", "Unique", "NB1", "NB2"}));
        // The question clicked above decides which variable comes first in toonlijst. In the data
        // set Unique keeps its fifth place.
        EXPECT_EQ(f.toonlijst.front()->naam, "Unique");
        int equal = 0;
        for (int r = 0; r < 400; ++r) {
            const bool same = intValue(set, "NB1", r) == intValue(set, "NB2", r);
            equal += same;
            // Two balls with the same number count as one value, even though they are different
            // balls in the bowl.
            EXPECT_EQ(intValue(set, "Unique", r), same ? 1 : 2);
        }
        EXPECT_GT(equal, 0);
        // Wide bounds around the expected 22. They catch a draw that puts the ball back or
        // compares the wrong things, without depending on the exact sequence of the seed.
        EXPECT_LT(equal, 60);
    });
}

TEST_F(BallWindow, StepRevealsOneBallPerNextAndTakesItFromTheBowl)
{
    withWindow([](Tballenform& f) {
        f.RadioButton2->setChecked(true);
        f.SpinEdit1->setValue(3);
        f.SpinEdit2->setValue(5);
        f.Startbutton->click();
        // In this state the run waits for verderbutton, and the first case already exists although
        // none of its balls is shown.
        ASSERT_EQ(f.stand.toestand, 1);
        auto* table = static_cast<tballentabel*>(f.DrawGrid1->model());
        // volgorde keeps its ten places while balls are drawn; a ball taken from the bowl is
        // marked with -1 and not removed.
        auto out = [&] { return std::count(f.volgorde.begin(), f.volgorde.end(), -1); };
        auto shownBalls = [&] {
            int k = 0;
            // A ball that is still hidden has the class -1, so counting the classes from 0 up
            // gives the balls shown so far.
            for (int b = 1; b <= 3; ++b)
                k += table->cel(f.aantalsamenvatting + b, 0).kleurklasse >= 0;
            return k;
        };
        EXPECT_EQ(f.resultaat->personen().Count(), 1);
        EXPECT_EQ(shownBalls(), 0);
        EXPECT_EQ(out(), 0);
        EXPECT_EQ(f.volgorde.size(), 10u);
        for (int k = 1; k <= 3; ++k) {
            f.verderbutton->click();
            EXPECT_EQ(shownBalls(), k);
            EXPECT_EQ(out(), k);
            EXPECT_EQ(f.resultaat->personen().Count(), 1);
        }
        // With all three balls shown, the next click begins a new case and reveals nothing yet.
        // The bowl is full again, because the draws without replacement hold within one case.
        f.verderbutton->click();
        EXPECT_EQ(f.resultaat->personen().Count(), 2);
        EXPECT_EQ(out(), 0);
        EXPECT_EQ(table->cel(1, 1).kleurklasse, -1);
    });
}

TEST_F(BallWindow, ChartTurnsIntoABarChartAtFiftySamples)
{
    // One run on each side of the limit. The check box goes with the bar chart, so its visibility
    // tells which chart is shown.
    for (int series : {49, 50}) {
        SCOPED_TRACE(series);
        withWindow([&](Tballenform& f) {
            f.RadioButton1->setChecked(true);
            f.SpinEdit1->setValue(3);
            f.SpinEdit2->setValue(series);
            f.SpeedButton2->click();
            f.Startbutton->click();
            runToEnd(f);
            EXPECT_EQ(f.CheckBox1->isVisible(), series == 50);
        });
    }
    // The top stays above the largest count: 29 still fits under 30, but 30 itself moves up to 50.
    // Of the tops shown here the values from 50 on lie 25 or 50 apart.
    const std::pair<int, int> tops[] = {{24, 25}, {29, 30}, {30, 50}, {55, 75}, {79, 100}, {80, 100}, {130, 150}};
    for (auto [m, top] : tops)
        EXPECT_EQ(Tballenform::histtop(m), top) << m;
}

TEST_F(BallWindow, AnalysesWorkOnTheResultsAndPutTheDataSetsBack)
{
    auto voor = std::make_unique<tsetup>();
    // The pointer is kept before ownership moves to the global, so the end of the test can tell
    // whether this same data set came back.
    tsetup* before = voor.get();
    huidigesetup = std::move(voor);
    std::vector<QString> seen;
    tsetup* result = nullptr;
    Tballenform* window = nullptr;
    withWindow(
        [&](Tballenform& f) {
            window = &f;
            // While the window is open the earlier data set is set aside, and nothing is current
            // until Begin makes the results.
            EXPECT_EQ(huidigesetup, nullptr);
            f.kleurvragen[1]->click();
            f.SpinEdit1->setValue(2);
            f.SpinEdit2->setValue(12);
            f.SpeedButton2->click();
            f.Startbutton->click();
            runToEnd(f);
            result = f.resultaat;
            EXPECT_EQ(f.Button4->text(), "Dotplot");
            // The order of the buttons is the order expected in seen. After each one the results
            // have to be current again, also after an analysis that worked on another data set.
            for (QPushButton* b : {f.Button1, f.Button2, f.Button3, f.Button4}) {
                b->click();
                EXPECT_EQ(huidigesetup.get(), result);
            }
        },
        [&](QDialog& d) {
            if (dynamic_cast<Tshowfrekform*>(&d)) {
                EXPECT_EQ(huidigesetup.get(), result);
                seen.push_back("frequency");
            } else if (dynamic_cast<Tbesstaform*>(&d)) {
                EXPECT_NE(huidigesetup.get(), result);
                // The statistics get a separate set with the summaries only; the drawn balls CB1
                // and CB2 are left out.
                EXPECT_EQ(names(*huidigesetup), (QStringList{"Red", "Lime", "Yellow", "Unique"}));
                seen.push_back("statistics");
            } else if (auto* v = dynamic_cast<Tdotplotform*>(&d)) {
                // The results themselves, one dot a sample of the first shown variable.
                EXPECT_EQ(huidigesetup.get(), result);
                // Comparing addresses proves that the plot uses the variable of the results and
                // not a copy with the same name.
                EXPECT_EQ(v->huidigevariabele, &result->variabelen()[0]);
                EXPECT_EQ(v->aantalgeldig, 12);
                seen.push_back("dotplot");
            } else if (auto* p = dynamic_cast<Tppnform*>(&d)) {
                // The data window works on a set of its own, so it is recognised by its contents:
                // all 12 cases, with the separate balls included.
                EXPECT_NE(huidigesetup.get(), result);
                EXPECT_EQ(huidigesetup->personen().Count(), 12);
                EXPECT_EQ(names(*huidigesetup), (QStringList{"Red", "Lime", "Yellow", "Unique", "CB1", "CB2"}));
                EXPECT_EQ(p->actie("Hoofdmenu2")->text(), "Close");
                EXPECT_EQ(p->parentWidget(), window);
                seen.push_back("data");
            }
            return 2;
        });
    EXPECT_EQ(seen, (std::vector<QString>{"frequency", "statistics", "data", "dotplot"}));
    // Checked after the window has closed, since that is when the earlier data set is put back.
    EXPECT_EQ(huidigesetup.get(), before);
    // The fixture does not clear this global, so the test does it to keep its data set out of the
    // next one.
    huidigesetup.reset();
}

TEST_F(BallWindow, SaveOpenAndAFailedOpenKeepThePool)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("pool.ball");
    const QString broken = folder.filePath("broken.ball");
    {
        QFile b(broken);
        b.open(QIODevice::WriteOnly);
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end. The surrounding block closes the file, so the bytes are on disk before the window
        // reads them.
        b.write(QByteArray("\x02\0\0\0\xff\xff\xff\x7f", 8));
    }
    test::ScriptedFileDialogs files;
    // The answers are used up in order: the first for saving, the second for opening the same file
    // and the third for the file that cannot be read.
    files.choose(file);
    files.choose(file);
    files.choose(broken);
    withWindow([&](Tballenform& f) {
        setCount(f, 2, 7);
        f.SpinEdit1->setValue(4);
        f.bewaarknop->click();
        ASSERT_TRUE(QFile::exists(file));
        // The pool is changed after saving, so the 7 and the 4 seen below can only have come from
        // the file.
        setCount(f, 2, 1);
        f.SpinEdit1->setValue(1);
        f.SpeedButton5->click();
        EXPECT_EQ(f.model().klassen[2].aantal, 7);
        EXPECT_EQ(f.SpinEdit1->value(), 4);
        EXPECT_EQ(f.StringGrid1->item(2, 1)->text(), "7");
        // An edit that is in no file. If the failed opening replaced or emptied the pool, this 9
        // would be lost.
        setCount(f, 0, 9);
        const std::size_t before = dialogs.shown().size();
        f.SpeedButton5->click();
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("The file %1 cannot be read").arg(broken));
        EXPECT_EQ(f.model().klassen[0].aantal, 9);
        EXPECT_EQ(f.StringGrid1->item(0, 1)->text(), "9");
    });
    ASSERT_GE(files.asked().size(), 1u);
    EXPECT_EQ(files.asked()[0].standaardextensie, "ball");
    // A second opening shows the pool of the first.
    withWindow([](Tballenform& f) {
        // The fixture clears the pool between tests but not between two windows of one test, so
        // the edited count and the number of balls are still there.
        EXPECT_EQ(f.model().klassen[0].aantal, 9);
        EXPECT_EQ(f.StringGrid1->item(0, 1)->text(), "9");
        EXPECT_EQ(f.SpinEdit1->value(), 4);
    });
}

TEST_F(BallWindow, StartFileAndOtherClassCounts)
{
    QTemporaryDir folder;
    tball five;
    // A tbal takes the colour first and the number of balls second; colour 6 is shown as Aqua.
    five.klassen = {tbal(6, 1), tbal(5, 2), tbal(4, 3), tbal(3, 4), tbal(2, 5)};
    ASSERT_TRUE(five.bewaar(folder.filePath("five.ball")));
    startbestandballen = folder.filePath("five.ball");
    withWindow([&](Tballenform& f) {
        // The table has four rows, so a file with five classes opens with the first of them on top
        // and one message.
        EXPECT_EQ(f.StringGrid1->rowCount(), 4);
        EXPECT_EQ(f.StringGrid1->item(0, 0)->text(), "Aqua");
        EXPECT_EQ(dialogs.shown().size(), 1u);
    });
    // Drops the pool of the first window, so that the second one shows what its own start file
    // holds.
    huidigeball.reset();
    tball two;
    two.klassen = {tbal(3, 4), tbal(0, 1)};
    ASSERT_TRUE(two.bewaar(folder.filePath("two.ball")));
    startbestandballen = folder.filePath("two.ball");
    withWindow([&](Tballenform& f) {
        QStringList colours;
        for (int r = 0; r < f.StringGrid1->rowCount(); ++r)
            colours << f.StringGrid1->item(r, 0)->text();
        // A file with two classes is filled up to four. The colours of the file come first, in
        // their own order, and then the ones it lacks: Lime and Blue.
        EXPECT_EQ(colours, (QStringList{"Yellow", "Red", "Lime", "Blue"}));
    });
    startbestandballen.clear();
}

TEST_F(BallWindow, AListThatDoesNotParseIsMarkedUntilItDoes)
{
    withWindow([](Tballenform& f) {
        f.PageControl1->setCurrentIndex(1);
        // The image is held as a value. Qt detaches it when the window paints again, so it still
        // shows the pool from before the faulty text.
        const QImage drawn = f.vaasbeeld;
        f.Memo1->setPlainText("1 2 3.4.5");
        EXPECT_TRUE(invoergeweigerd(*f.Memo1));
        EXPECT_EQ(f.Memo1->toolTip(), "Wrong number in list");
        EXPECT_EQ(f.vaasbeeld, drawn) << "the pool stays as it was";
        f.Memo1->setPlainText("");
        // An empty list is not marked while typing; it is refused at Begin, with the message about
        // too few balls.
        EXPECT_FALSE(invoergeweigerd(*f.Memo1));
        f.Memo1->setPlainText("4 5");
        EXPECT_FALSE(invoergeweigerd(*f.Memo1));
        EXPECT_EQ(f.model().aantalwaarden, 2);
    });
}

TEST_F(BallWindow, Renders)
{
    withWindow([](Tballenform& f) {
        f.SpinEdit1->setValue(3);
        f.RadioButton1->setChecked(true);
        // 30 series stay under the limit of fifty and 120 in the second window go over it, so both
        // kinds of chart are rendered.
        f.SpinEdit2->setValue(30);
        f.SpeedButton2->click();
        f.Startbutton->click();
        runToEnd(f);
        // Lets waiting layout and paint events run, so that the visibility and the picture are
        // those of the finished run.
        QApplication::processEvents();
        EXPECT_FALSE(f.CheckBox1->isVisible());
        EXPECT_TRUE(f.grab().save(test::renderFolder("games") + "/ballpool-colours.png"));
    });
    withWindow([](Tballenform& f) {
        f.PageControl1->setCurrentIndex(1);
        // The line break separates numbers just as a space does, so this is a list of eleven
        // balls.
        f.Memo1->setPlainText("1 2 3 4 5 6 7 1 2\n10 12");
        f.getalvragen[3]->click();
        f.SpinEdit1->setValue(2);
        f.SpinEdit2->setValue(120);
        f.SpeedButton2->click();
        f.Startbutton->click();
        runToEnd(f);
        QApplication::processEvents();
        EXPECT_TRUE(f.CheckBox1->isVisible());
        EXPECT_TRUE(f.grab().save(test::renderFolder("games") + "/ballpool-numbers.png"));
    });
}
