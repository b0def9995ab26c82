// The proportion window offscreen, opened through menu code 5018: set-up from the settings and
// the start file, the population grid, the run through its step methods and a manual clock,
// the intervals, the distribution and test pictures, Open and Save. Renders go to
// renders/samplingprop.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <limits>
#include <gtest/gtest.h>

#include "core/format.h"
#include "core/gui/ballonhint.h"
#include "core/simklok.h"
#include "core/vars.h"
#include "maths/rekkans.h"
#include "platform/random.h"
#include "sampling/gui/samplingprop.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "support/scriptedfiledialogs.h"
#include "testsupport.h"
#include "venstervakken.h"

using namespace pm;

namespace {

// A clock that moves only when a test adds to `nu`. The constructor installs a lambda that reads
// this object and keeps the source it replaced; the destructor puts that one back. The lambda
// holds `this`, so the object must stay where it is and outlive the window, which is why tests
// declare it before calling metvenster.
struct Klok {
    Klok() { vorige = zetsimklok([this] { return nu; }); }
    ~Klok() { zetsimklok(vorige); }
    // In milliseconds: at 60 a member, the tests add 600 to let ten members pass.
    std::int64_t nu = 10000;
    tklokbron vorige;
};

// Runs `body` on the window while the module start is still in progress. startmodule hands its
// dialog to the replaced modal shower, which calls `body` and returns at once instead of waiting
// for a user. The form reference is good only inside `body`. An ASSERT that fails in `body` leaves
// only `body`, so the stop and the restore below still happen.
void metvenster(const std::function<void(TsamplingpropForm&)>& body, std::uint64_t zaad = 99)
{
    // Seeded before the module starts, so that random numbers drawn during set-up follow from
    // `zaad` as well as those of the run.
    programRandom().seed(zaad);
    bool gezien = false;
    const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<TsamplingpropForm*>(&d);
        EXPECT_NE(f, nullptr);
        if (f) {
            // The window must ask to be maximised, but the tests need a fixed size. The state is
            // checked first and then dropped, since a maximised window would not keep the 1200 by
            // 800. Handling the pending events settles the layout before `body` reads any
            // geometry.
            EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
            f->setWindowState(Qt::WindowNoState);
            f->resize(1200, 800);
            f->show();
            QApplication::processEvents();
            body(*f);
            // A body may return with a run still going; this ends it before the window goes away.
            f->stopsimuleren();
            gezien = true;
        }
        return 1;
    });
    startmodule(5018);
    // The lambda refers to locals of this function, so it must be replaced before the function
    // returns. `gezien` then catches a module code that opened no window or another dialog, in
    // which case `body` never ran.
    zetmodaaltoner(vorige);
    EXPECT_TRUE(gezien);
}

// The ASSERT on an empty picture leaves only this helper; the calling test is marked as failed but
// goes on.
void bewaarbeeld(const QImage& beeld, const char* naam)
{
    ASSERT_FALSE(beeld.isNull());
    EXPECT_TRUE(beeld.save(test::renderFolder("samplingprop") + "/" + naam + ".png"));
}

void bewaarbeeld(QWidget* w, const char* naam) { bewaarbeeld(w->grab().toImage(), naam); }

// The settings set through the controls, as a user would.
void zet(TsamplingpropForm& f, int populatie, int steekproef, int procent, int clustering = 0)
{
    f.TrackBar2->setValue(clustering);
    f.LMDSpinEdit4->setValue(populatie);
    f.LMDSpinEdit5->setValue(steekproef);
    // In whole percents: 30 stands for the proportion 0.3 against which the interval tests
    // compare.
    f.TrackBar1->setValue(procent);
}

// Adds samples to the run, calling the step method directly instead of waiting for the timer. With
// no run going it first chooses Fast and starts. With a run going it leaves the speed alone, so
// successive calls add up: 100 samples and then snel(f, 150) make 250.
void snel(TsamplingpropForm& f, int steekproeven)
{
    if (!f.bezig) {
        f.SpeedButtonClick(2);
        f.startsimuleren();
        // Starting at Fast already draws the first sample, so one step fewer is needed. For
        // snel(f, 30) on an idle window that is the start plus 29 timer steps.
        --steekproeven;
    }
    for (int i = 0; i < steekproeven; ++i)
        f.Timer1Timer();
}

// The bytes of a settings file, made by saving default settings with three fields replaced and
// reading the result back. Going through bewaar keeps the bytes in step with the real file layout.
// The level item and the level are set separately, so a file can be made in which they contradict
// each other.
QByteArray propbytes(std::int32_t item, long double niveau, std::int32_t omvang = 200, bool kort = false)
{
    tprop t = *tprop::create();
    t.niveaukeuze = item;
    t.betrouwbaarheidsniveau = niveau;
    t.steekproefomvang = omvang;
    QTemporaryDir map;
    const QString pad = map.filePath("x.prop");
    EXPECT_TRUE(t.bewaar(pad));
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray b = f.readAll();
    // Leaving off the last byte gives a file that is right up to its end but cut short.
    return kort ? b.left(b.size() - 1) : b;
}

// Opening for writing alone empties an existing file. The QFile closes as the function returns, so
// the bytes are on disk before a window reads them.
void schrijf(const QString& pad, const QByteArray& b)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// Two-sided exact binomial test, the p-value as R's binom.test gives it.
double binomtoets(int k, int n, double p)
{
    const long double pk = binomkans(n, k, p);
    long double som = 0;
    // Adds up the chances of all outcomes no likelier than the observed one. The small factor lets
    // an outcome with an equal chance count even if rounding made it a hair larger. With n = 2, p
    // = 0.5 and k = 0 the observed chance is 0.25; 0 and 2 count, 1 with 0.5 does not, and the
    // p-value is 0.5.
    for (int j = 0; j <= n; ++j) {
        const long double pj = binomkans(n, j, p);
        if (pj <= pk * (1 + 1e-7L))
            som += pj;
    }
    // Rounding in the sum can take it just past 1, which is no valid p-value.
    return static_cast<double>(std::min<long double>(1, som));
}

// The chance of k blue in n draws without replacement. It works with logarithms of factorials,
// because the number of ways to choose 50 from 1000 is far too large for exact integers. With 2
// blue, 2 pink, n = 2 and k = 1 it gives 2 * 2 / 6, about 0.667.
long double dhyper(int k, int blauw, int roze, int n)
{
    const auto lkeuze = [](int a, int b) { return std::lgamma(a + 1.0L) - std::lgamma(b + 1.0L) - std::lgamma(a - b + 1.0L); };
    // More blue or pink than there are cannot be drawn. Returning here also keeps a negative a - b
    // out of lgamma.
    if (k > blauw || n - k > roze)
        return 0;
    return std::exp(lkeuze(blauw, k) + lkeuze(roze, n - k) - lkeuze(blauw + roze, n));
}

// Chi-square p-value of observed counts 0..n against expected chances, cells pooled from the
// left until each expects at least 5.
double chikwadraat(const std::vector<int>& waargenomen, const std::vector<long double>& kansen, int totaal)
{
    std::vector<std::pair<long double, long double>> cellen;
    long double o = 0, e = 0;
    // `waargenomen` is read at each index of `kansen`, so it must be at least as long.
    for (std::size_t k = 0; k < kansen.size(); ++k) {
        o += waargenomen[k];
        e += kansen[k] * totaal;
        if (e >= 5) {
            cellen.emplace_back(o, e);
            o = e = 0;
        }
    }
    // What is left at the right end expects fewer than 5 and joins the last cell, so that no
    // observation is lost. Expected counts 2, 4, 7 and 3 become the cells 6 and 7, and the last 3
    // makes the second one 10.
    if (!cellen.empty()) {
        cellen.back().first += o;
        cellen.back().second += e;
    }
    long double x = 0;
    for (const auto& [oo, ee] : cellen)
        x += (oo - ee) * (oo - ee) / ee;
    // One degree of freedom fewer than there are cells, so the expected counts must be large
    // enough to fill at least two cells.
    return static_cast<double>(chikwadraatrechts(static_cast<std::int32_t>(cellen.size()) - 1, x));
}

} // namespace

TEST(ProportionWindow, OpensThroughItsCodeWithTheDefaultsAndShowsThePopulation)
{
    test::WithProfile profiel;
    // An empty name makes the window open with default settings rather than those of a file.
    startbestandsamplingprop.clear();
    metvenster([](TsamplingpropForm& f) {
        EXPECT_EQ(f.windowTitle(), "Sampling for proportion");
        EXPECT_EQ(f.TabSet1->count(), 3);
        EXPECT_EQ(f.TabSet1->tabText(1), "Betrouwbaarheidsintervallen");
        EXPECT_EQ(f.Label64->text(), "200");
        EXPECT_EQ(f.LMDSpinEdit4->value(), 1000);
        EXPECT_EQ(f.TrackBar2->value(), 3);
        EXPECT_EQ(f.ComboBox3->currentText(), "95%");
        EXPECT_EQ(f.ComboBox3->count(), 5);
        EXPECT_EQ(f.Button4->text(), "Hide population");
        EXPECT_EQ(f.Button5->text(), "Hide sample");
        EXPECT_EQ(f.Button6->text(), "Hide distribution");
        EXPECT_EQ(f.Label38->text(), "...");
        EXPECT_EQ(f.Label5->text(), format(QStringLiteral("%.2f"), {f.propinstellingen->proportie}));
        // Blue members are stored as 1. The number of blue is the proportion times the population
        // size, rounded to a whole member: a proportion of 0.372 would give 372 of 1000.
        const int blauw = static_cast<int>(std::count(f.model.populatie.begin(), f.model.populatie.begin() + 1000, 1));
        EXPECT_EQ(blauw, static_cast<int>(std::nearbyint(1000 * f.propinstellingen->proportie)));
        // The normal value that leaves 2.5% in each tail, as a 95% interval needs.
        EXPECT_NEAR(static_cast<double>(f.propinstellingen->zfactor), 1.959964, 1e-6);
        bewaarbeeld(f.rastervak->parentWidget(), "population-shown");

        // three tabs, each its own page
        for (int t : {1, 2, 0}) {
            // Page 0 comes last so that it is reached by a change from page 2 and not merely found
            // as it was.
            f.TabSet1->setCurrentIndex(t);
            EXPECT_EQ(f.Notebook1->currentIndex(), t);
            EXPECT_EQ(f.Label11->isVisibleTo(&f), t == 1);
        }
        f.inforbuttonClick();
        ASSERT_NE(f.shintomvang, nullptr);
        EXPECT_EQ(f.shintomvang->tekst(), "Select the size and appearance of each sample.");
    });
}

TEST(ProportionWindow, NoTextIsCutOrCrossesAnotherAtTheFirstAndTheSmallestSize)
{
    metvenster([](TsamplingpropForm& f) {
        // The run labels show once a sample is drawn.
        snel(f, 30);
        QApplication::processEvents();
        ASSERT_TRUE(f.Label44->isVisibleTo(&f));
        test::opelkemaat(f, {QSize(1024, 768), f.minimumSize()}, [&f] {
            for (int t : {1, 2, 0}) {
                f.TabSet1->setCurrentIndex(t);
                QApplication::processEvents();
                EXPECT_TRUE(test::vensterteksten(f)) << "page " << t;
                // The test's settings scroll: their texts fit inside the scrolled column.
                const auto* vak = f.findChild<QScrollArea*>(QStringLiteral("hypothesevak"));
                ASSERT_NE(vak, nullptr);
                // The settings of the test belong to the third page alone. There the scrolled
                // content is measured by itself, because the scroll area shows only part of it at
                // a small window size.
                EXPECT_EQ(vak->isVisibleTo(&f), t == 2);
                if (t == 2)
                    EXPECT_TRUE(test::vensterteksten(*vak->widget()));
                // No control of a group covers another.
                for (const QGroupBox* g : f.findChildren<QGroupBox*>()) {
                    if (!g->isVisibleTo(&f))
                        continue;
                    std::vector<const QWidget*> delen;
                    // Only direct children are compared: their geometries share the group's
                    // coordinates, while a deeper widget lies inside its own parent by nature.
                    // Hidden ones are left out, as they may share a place with a visible one.
                    for (const QWidget* w : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                        if (w->isVisibleTo(g))
                            delen.push_back(w);
                    // Starting j after i takes each pair once and never compares a control with
                    // itself.
                    for (std::size_t i = 0; i < delen.size(); ++i)
                        for (std::size_t j = i + 1; j < delen.size(); ++j)
                            EXPECT_FALSE(delen[i]->geometry().intersects(delen[j]->geometry()))
                                << g->title().toStdString() << ": " << delen[i]->objectName().toStdString() << " "
                                << delen[i]->metaObject()->className() << " and " << delen[j]->objectName().toStdString()
                                << " " << delen[j]->metaObject()->className();
                }
                bewaarbeeld(&f, QStringLiteral("window-%1x%2-page%3").arg(f.width()).arg(f.height()).arg(t).toUtf8().constData());
            }
        });
    });
}

TEST(ProportionWindow, AHiddenPopulationShowsGreyMembersButTheSampleInColour)
{
    Klok klok;
    metvenster([&](TsamplingpropForm& f) {
        zet(f, 200, 20, 50, 5); // the first 100 members blue
        f.Button4Click();
        EXPECT_EQ(f.Button4->text(), "Show population");
        EXPECT_EQ(f.Label5->text(), "...");
        EXPECT_EQ(f.Label6->text(), "...");
        EXPECT_FALSE(f.TrackBar1->isVisible());
        f.SpeedButtonClick(1);
        f.startsimuleren();
        klok.nu += 1000; // half the sample
        // Half of the 20 members is ten, yet 11 are drawn: the count runs one ahead of the member
        // times that have passed, since the first member falls at time zero. Ten member times in
        // the sample of 50 further down also give 11.
        f.Timer2Timer();
        ASSERT_EQ(f.model.getrokken, 11);
        QImage raster = f.DrawGrid1->grab().toImage();
        const int kolommen = f.DrawGrid1->kolommen;
        int grijs = 0, gekleurd = 0;
        for (int i = 0; i < 200; ++i) {
            // Member i stands in column i % kolommen and row i / kolommen; with 40 columns member
            // 85 is in column 5 of row 2. The 7 pixels move the probe from the cell's edge into
            // its square.
            const QColor c = raster.pixelColor((i % kolommen) * tpropraster::cel + 7, (i / kolommen) * tpropraster::cel + 7);
            const bool getrokken = f.model.getrokkenleden[static_cast<std::size_t>(i)] != 0;
            // Hiding must cover the colour of a member until it is drawn. The boundary at 100
            // holds only because 50% of 200 are blue and the highest clustering used here puts
            // them in front.
            const QColor verwacht = !getrokken ? QColor(0xEF, 0xEF, 0xEF)
                                    : i < 100  ? tcolorToQColor(f.kleurblauw)
                                               : tcolorToQColor(f.kleurroze);
            EXPECT_EQ(c.rgb(), verwacht.rgb()) << i;
            (getrokken ? gekleurd : grijs)++;
        }
        EXPECT_GT(gekleurd, 0);
        EXPECT_GT(grijs, 150);
        bewaarbeeld(f.rastervak->parentWidget(), "population-hidden");
    });
}

TEST(ProportionWindow, TheGridHasTheVisibleColumnsAndWholeRows)
{
    metvenster([](TsamplingpropForm& f) {
        // A scroll bar that came and went with the number of rows would change the viewport width,
        // and with it the number of columns.
        f.rastervak->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        f.rastervak->setFixedWidth(40 * tpropraster::cel + 40);
        QApplication::processEvents();
        // The frame and the scroll bar take an unknown width, so the first width is a guess and
        // the surplus is measured. If the viewport turns out 20 pixels wider than 40 cells, 15 are
        // taken off and 5 remain: 40 whole columns and a rest that must not count as one.
        const int extra = f.rastervak->viewport()->width() - 40 * tpropraster::cel;
        f.rastervak->setFixedWidth(f.rastervak->width() - extra + 5);
        QApplication::processEvents();
        ASSERT_EQ(f.rastervak->viewport()->width() / tpropraster::cel, 40);
        f.Button1Click();
        ASSERT_EQ(f.DrawGrid1->kolommen, 40);
        EXPECT_EQ(f.DrawGrid1->rijen, 25);
        // One member more than 25 full rows of 40 needs a 26th row. In that row, index 25, only
        // the first cell is filled and the second shows the white background.
        f.LMDSpinEdit4->setValue(1001);
        EXPECT_EQ(f.DrawGrid1->rijen, 26);
        const QImage raster = f.DrawGrid1->grab().toImage();
        const int y = 25 * tpropraster::cel + 7;
        EXPECT_NE(raster.pixelColor(7, y).rgb(), QColor(Qt::white).rgb());
        EXPECT_EQ(raster.pixelColor(tpropraster::cel + 7, y).rgb(), QColor(Qt::white).rgb());
    });
}

TEST(ProportionWindow, ALevelItemDecidesTheLevelAtSetUp)
{
    QTemporaryDir map;
    const QString pad = map.filePath("niveau.prop");
    // The file contradicts itself on purpose: item 2 stands for 99% while the stored level says
    // 95%. The item must win, and both the level and the z-factor must follow it.
    schrijf(pad, propbytes(2, 0.95L));
    startbestandsamplingprop = pad;
    metvenster([](TsamplingpropForm& f) {
        // The start file is used once: the name is cleared at set-up, so a later window does not
        // load it again.
        EXPECT_TRUE(startbestandsamplingprop.isEmpty());
        EXPECT_EQ(f.ComboBox3->currentText(), "99%");
        EXPECT_EQ(f.propinstellingen->niveaukeuze, 2);
        EXPECT_EQ(f.propinstellingen->betrouwbaarheidsniveau, 0.99L);
        EXPECT_NEAR(static_cast<double>(f.propinstellingen->zfactor), 2.575829, 1e-6);
    });
}

TEST(ProportionWindow, AnUnreadableStartFileIsReportedAndTheDefaultsAreUsed)
{
    QTemporaryDir map;
    const QString kort = map.filePath("kort.prop");
    schrijf(kort, propbytes(1, 0.95L, 200, true));
    for (const QString& naam : {kort, QStringLiteral("https://127.0.0.1:9/x.prop")}) {
        SCOPED_TRACE(naam.toStdString());
        // Set up before the window opens, because the message appears during set-up and would
        // otherwise not be caught.
        test::ScriptedDialogs dialogen;
        startbestandsamplingprop = naam;
        metvenster([&](TsamplingpropForm& f) {
            ASSERT_EQ(dialogen.shown().size(), 1u);
            EXPECT_TRUE(dialogen.lastText().contains(naam));
            EXPECT_EQ(f.n(), 200);
            EXPECT_EQ(f.populatieomvang(), 1000);
        });
    }
}

// A file cut short used to give settings of size 0, and the window a population and samples of
// no members.
TEST(ProportionWindow, ZeroSizedSettingsFromAShortFileAreRefusedAndTheWindowKeepsItsOwn)
{
    QTemporaryDir map;
    const QString kort = map.filePath("kort.prop");
    schrijf(kort, propbytes(1, 0.95L, 300, true));
    // The sample size of 300 differs from the window's 40, so a value that leaked in from a
    // refused file would show.
    QByteArray nieuwer = propbytes(1, 0.95L, 300);
    // With 3 in the first byte the reader takes the file for one of a more recent version. The
    // length is right, so this is a refusal of another kind than the short file's.
    nieuwer[0] = 3;
    const QString nieuw = map.filePath("nieuwer.prop");
    schrijf(nieuw, nieuwer);
    metvenster([&](TsamplingpropForm& f) {
        zet(f, 500, 40, 30, 0);
        // A copy of the population member by member. Comparing it afterwards shows that a refused
        // file did not even cause a new population of the same size to be made.
        const std::vector<std::uint8_t> populatie = f.model.populatie;
        for (const auto& [pad, tekst] :
             {std::pair(kort, "Cannot read " + kort + ": the file is damaged"),
              std::pair(nieuw, QStringLiteral("File is made with a more recent version of quorvel"))}) {
            SCOPED_TRACE(pad.toStdString());
            // Made anew for each file, so that the count of messages starts at zero each time.
            test::ScriptedDialogs dialogen;
            test::ScriptedFileDialogs bestanden;
            bestanden.choose(pad);
            f.BitBtn9Click();
            ASSERT_EQ(dialogen.shown().size(), 1u);
            EXPECT_EQ(dialogen.lastText(), tekst);
            EXPECT_EQ(f.n(), 40);
            EXPECT_EQ(f.populatieomvang(), 500);
            EXPECT_EQ(f.LMDSpinEdit5->value(), 40);
            EXPECT_EQ(f.model.populatie, populatie);
        }
    });
}

TEST(ProportionWindow, SaveWritesTheSettingsAndOpenAppliesThem)
{
    QTemporaryDir map;
    metvenster([&](TsamplingpropForm& f) {
        zet(f, 600, 30, 45, 2);
        f.TabSet1->setCurrentIndex(1);
        test::ScriptedFileDialogs bestanden;
        // The name is given without an extension and opened again with one: saving must add .prop
        // itself.
        bestanden.choose(map.filePath("eigen"));
        f.BitBtn10Click();
        ASSERT_EQ(bestanden.asked().size(), 1u);
        EXPECT_EQ(bestanden.asked()[0].filter, "*.prop|*.prop");
        // All four settings get other values, so that the old ones can only come back from the
        // file.
        zet(f, 900, 50, 20, 4);
        bestanden.choose(map.filePath("eigen.prop"));
        f.BitBtn9Click();
        EXPECT_EQ(f.populatieomvang(), 600);
        EXPECT_EQ(f.n(), 30);
        EXPECT_EQ(f.TrackBar1->value(), 45);
        EXPECT_EQ(f.TrackBar2->value(), 2);
        EXPECT_EQ(f.TabSet1->currentIndex(), 1);
        EXPECT_EQ(f.Label64->text(), "30");
    });
}

TEST(ProportionWindow, StartRefusesASampleItCannotDraw)
{
    metvenster([](TsamplingpropForm& f) {
        // Forty members out of 30 are impossible only without replacement. The second half
        // therefore switches to replacement, which removes that objection and leaves the empty
        // population as the only reason to refuse.
        zet(f, 30, 40, 50);
        f.zonderteruglegging1->setChecked(true);
        test::ScriptedDialogs dialogen;
        f.startsimuleren();
        EXPECT_FALSE(f.bezig);
        EXPECT_EQ(dialogen.lastText(), "The sample is larger than the population");
        f.metteruglegging1->setChecked(true);
        f.LMDSpinEdit4->setValue(0);
        f.startsimuleren();
        EXPECT_FALSE(f.bezig);
        EXPECT_EQ(dialogen.lastText(), "The population is empty");
        EXPECT_EQ(dialogen.shown().size(), 2u);
    });
}

TEST(ProportionWindow, ASampleOfThePopulationSizeWithoutReplacementHoldsEveryMemberOnce)
{
    metvenster([](TsamplingpropForm& f) {
        zet(f, 50, 50, 40);
        f.zonderteruglegging1->setChecked(true);
        snel(f, 3);
        EXPECT_EQ(f.model.aantalsteekproeven, 3);
        // Counts the members marked with exactly 1. Fifty draws from 50 members that leave none
        // unmarked must have taken each once. Each sample then holds all 20 blue ones, 40% of 50,
        // so the lowest and highest counts are equal too.
        EXPECT_EQ(std::count(f.model.getrokkenleden.begin(), f.model.getrokkenleden.begin() + 50, 1), 50);
        EXPECT_EQ(f.model.blauwgetrokken, 20);
        EXPECT_EQ(f.model.minblauw, 20);
        EXPECT_EQ(f.model.maxblauw, 20);
    });
}

TEST(ProportionWindow, NormalSpeedAnimatesASampleAndFastShowsItAtOnce)
{
    Klok klok;
    metvenster([&](TsamplingpropForm& f) {
        zet(f, 1000, 50, 30, 3);
        f.SpeedButtonClick(1);
        f.startsimuleren();
        EXPECT_TRUE(f.bezig);
        EXPECT_EQ(f.Timer1->interval(), 5000);
        // 50 members at 60 ms take 3000 ms, well within the 5000 ms between two samples.
        EXPECT_DOUBLE_EQ(static_cast<double>(f.msperlid_), 60.0);
        EXPECT_FALSE(f.Startbutton->isEnabled());
        EXPECT_FALSE(f.LMDSpinEdit5->isEnabled());
        for (int s = 1; s <= 2; ++s) {
            SCOPED_TRACE(s);
            klok.nu += 600; // ten members
            f.Timer2Timer();
            EXPECT_EQ(f.model.getrokken, 11);
            EXPECT_TRUE(static_cast<bool>(f.PaintBox2->bovenop)); // the falling square
            if (s == 1)
                bewaarbeeld(f.PaintBox2, "sample-drawing");
            // The total of 3600 ms is past the 3000 ms the sample takes, so it is complete and
            // recorded, and Timer3 starts to drop its dot.
            klok.nu += 3000;
            f.Timer2Timer();
            if (s == 2)
                bewaarbeeld(f.sampleplaatje(), "sample");
            EXPECT_EQ(f.model.aantalsteekproeven, s);
            EXPECT_TRUE(f.Timer3->isActive());
            // the labels follow each recorded sample at Normal speed too
            EXPECT_EQ(f.Label16->text(), QString::number(f.model.blauwgetrokken));
            EXPECT_EQ(f.Label28->text(), format(QStringLiteral("%.3f"), {f.model.blauwgetrokken / 50.0L}));
            EXPECT_EQ(f.Label66->text(), QString::number(s));
            // The dot is still falling after 500 ms and has landed after 1100, when Timer3 stops
            // itself.
            klok.nu += 500;
            f.Timer3Timer();
            EXPECT_TRUE(static_cast<bool>(f.PaintBox3->bovenop)); // the falling dot
            klok.nu += 600;
            f.Timer3Timer();
            EXPECT_FALSE(f.Timer3->isActive());
            f.Timer1Timer();
        }
        // The last Timer1 step began a third sample, which does not count until all its members
        // are drawn.
        EXPECT_EQ(f.model.aantalsteekproeven, 2);
        EXPECT_EQ(f.model.getrokken, 0);

        // Fast chosen during an animation draws the rest at once; then each sample whole, its
        // labels and the picture at once
        f.SpeedButtonClick(2);
        QImage voor = f.verdelingsplaatje();
        // The click on Fast only sets the speed; this step is the one that finishes the sample
        // under way.
        f.Timer2Timer();
        EXPECT_EQ(f.model.aantalsteekproeven, 3);
        EXPECT_NE(f.verdelingsplaatje(), voor);
        voor = f.verdelingsplaatje();
        f.Timer1Timer();
        EXPECT_EQ(f.model.aantalsteekproeven, 4);
        EXPECT_EQ(f.model.getrokken, 50);
        EXPECT_EQ(f.Label42->text(), "4");
        EXPECT_EQ(f.Label16->text(), QString::number(f.model.blauwgetrokken));
        EXPECT_EQ(f.Label28->text(), format(QStringLiteral("%.3f"), {f.model.blauwgetrokken / 50.0L}));
        EXPECT_NE(f.verdelingsplaatje(), voor);
        snel(f, 96);
        bewaarbeeld(f.verdelingsplaatje(), "distribution-dots");
        f.TabSet1->setCurrentIndex(1);
        bewaarbeeld(f.tabelvak, "interval-table");
        f.TabSet1->setCurrentIndex(0);

        // Brings the total to 250, the last number at which the histogram is still a choice. The
        // next sample switches it on and locks the box.
        snel(f, 150);
        EXPECT_EQ(f.model.aantalsteekproeven, 250);
        EXPECT_TRUE(f.histogram->isEnabled());
        snel(f, 1);
        EXPECT_TRUE(f.histogram->isChecked());
        EXPECT_FALSE(f.histogram->isEnabled());
        EXPECT_TRUE(f.Checknormaal->isVisibleTo(&f));
        EXPECT_TRUE(f.histogramgetekend);
        f.histogram->setChecked(false); // as a test would; the 251st sample keeps it a histogram
        f.tekensamples();
        EXPECT_TRUE(f.histogramgetekend);
        snel(f, 49);
        EXPECT_EQ(f.model.aantalsteekproeven, 300);
        f.Checknormaal->setChecked(true);
        f.CheckBox5->setChecked(true);
        f.tekensamples();
        EXPECT_TRUE(f.krommegetekend);
        // The curve uses the mean and standard deviation of the drawn samples, not those expected
        // from the population. The share left of the slider is the area under that same curve,
        // found by standardising the slider's value.
        EXPECT_EQ(f.normaleverdeling.reeel1, f.gemiddelde);
        EXPECT_EQ(f.Label38->text(), format(QStringLiteral("%.3f"), {f.gemiddelde}));
        EXPECT_EQ(f.Label27->text(), format(QStringLiteral("%.3f"), {f.standaarddeviatie}));
        EXPECT_NEAR(static_cast<double>(f.schuiflinks.aandeel1),
                    static_cast<double>(normaalcum((f.schuiflinks.waarde - f.gemiddelde) / f.standaarddeviatie)),
                    1e-9);
        bewaarbeeld(f.verdelingsplaatje(), "distribution-histogram");
        f.TabSet1->setCurrentIndex(2);
        bewaarbeeld(f.hypoplaatje(), "test-page");
        f.TabSet1->setCurrentIndex(0);

        f.stopsimuleren();
        EXPECT_TRUE(f.LMDSpinEdit5->isEnabled());
        QTemporaryDir map;
        test::ScriptedFileDialogs bestanden;
        bestanden.choose(map.filePath("na.prop"));
        f.BitBtn10Click();
        // Saved after 300 samples, the file is still too small to hold them: it keeps settings
        // only.
        EXPECT_EQ(QFile(map.filePath("na.prop")).size(), 81);

        // a new Start clears what there was
        f.SpeedButtonClick(1);
        f.startsimuleren();
        EXPECT_EQ(f.model.steekproeven.size(), 0u);
        EXPECT_EQ(f.model.aantalgoed, 0);
        EXPECT_EQ(f.Label12->text(), "...");
        EXPECT_TRUE(f.histogram->isEnabled());
    });
}

TEST(ProportionWindow, TheCurveNeedsTheBoxVisibleAndTwoSamples)
{
    metvenster([](TsamplingpropForm& f) {
        zet(f, 1000, 50, 30);
        f.histogram->setChecked(true);
        f.Checknormaal->setChecked(true);
        snel(f, 1);
        EXPECT_FALSE(f.krommegetekend); // one sample, and the box not shown yet
        snel(f, 5);
        f.tekensamples();
        EXPECT_FALSE(f.krommegetekend);
        // With this few samples the window does not show the box by itself. Six samples and a
        // checked box are already there, so visibility is the one condition that changes.
        f.Checknormaal->setVisible(true);
        f.tekensamples();
        EXPECT_TRUE(f.krommegetekend);
        f.Checknormaal->setChecked(false);
        f.tekensamples();
        EXPECT_FALSE(f.krommegetekend);
    });
}

TEST(ProportionWindow, StepSpeedBeginsOneSampleANextAndANextAbandonsTheAnimatedOne)
{
    Klok klok;
    metvenster([&](TsamplingpropForm& f) {
        zet(f, 1000, 19, 50);
        f.SpeedButtonClick(0);
        f.startsimuleren();
        // The 19 members share 1000 ms, about 52.6 ms each, so adding 1000 to the clock completes
        // a sample.
        EXPECT_DOUBLE_EQ(static_cast<double>(f.msperlid_), 1000.0 / 19);
        // A start at Step speed counts as paused from the outset, which is why the button offers
        // Next.
        EXPECT_EQ(f.onderbroken, 1);
        EXPECT_EQ(f.doorgaanbutton->toolTip(), "Next");
        EXPECT_TRUE(f.doorgaanbutton->isEnabled());
        klok.nu += 200;
        f.Timer2Timer();
        EXPECT_GT(f.model.getrokken, 0);
        f.onderbrbuttonClick(); // Next during the animation
        // The members already drawn are thrown away and the abandoned sample is not recorded; a
        // new one begins in its place.
        EXPECT_EQ(f.model.getrokken, 0);
        EXPECT_EQ(f.model.aantalsteekproeven, 0);
        klok.nu += 1000;
        f.Timer2Timer();
        EXPECT_EQ(f.model.aantalsteekproeven, 1);
        f.Timer1Timer(); // Timer1 begins nothing at Step speed
        EXPECT_EQ(f.model.getrokken, 19);
        f.onderbrbuttonClick();
        EXPECT_EQ(f.model.getrokken, 0);
        klok.nu += 1000;
        f.Timer2Timer();
        EXPECT_EQ(f.model.aantalsteekproeven, 2);
    });
}

TEST(ProportionWindow, ThirtySamplesOfTenThousandPass32BitsAndShowNoSpread)
{
    metvenster([](TsamplingpropForm& f) {
        zet(f, 10000, 10000, 100);
        f.ComboBox5->setCurrentIndex(1);
        snel(f, 30);
        // Each sample has 10,000 blue, whose square is 100 million; thirty of them add up to
        // 3,000,000,000, past the 32-bit limit of 2,147,483,647. An overflow would spoil the
        // standard deviation, which must be exactly zero when all samples are equal.
        EXPECT_GT(f.model.somkwadraatblauw, std::numeric_limits<std::int32_t>::max());
        EXPECT_EQ(f.Label27->text(), "0.00");
        EXPECT_EQ(f.Label38->text(), "10000.00");
        EXPECT_EQ(f.Label21->text(), "10000");
    });
}

TEST(ProportionWindow, TheBlueCountsFollowTheBinomialOrTheHypergeometricDistribution)
{
    for (const bool zonder : {false, true}) {
        SCOPED_TRACE(zonder ? "without replacement" : "with replacement");
        metvenster(
            [&](TsamplingpropForm& f) {
                zet(f, 1000, 50, 30);
                (zonder ? f.zonderteruglegging1 : f.metteruglegging1)->setChecked(true);
                snel(f, 2000);
                ASSERT_EQ(f.model.aantalsteekproeven, 2000);
                std::vector<int> tel(51, 0);
                for (const auto& s : f.model.steekproeven)
                    ++tel[static_cast<std::size_t>(s->aantalblauw)];
                std::vector<long double> kans(51);
                for (int k = 0; k <= 50; ++k)
                    kans[static_cast<std::size_t>(k)] = zonder ? dhyper(k, 300, 700, 50) : binomkans(50, k, 0.3L);
                // The limit of 0.001 rejects only a gross departure, and the fixed seeds make the
                // outcome the same on each run.
                EXPECT_GT(chikwadraat(tel, kans, 2000), 0.001);
                // R: see reference/proportie.R
                const double dekking = zonder ? 0.9412694 : 0.9346813;
                EXPECT_GT(binomtoets(f.model.aantalgoed, 2000, dekking), 0.001) << f.model.aantalgoed;
            },
            zonder ? 5 : 6);
    }
}

TEST(ProportionWindow, ALevelChangeRecomputesEveryInterval)
{
    metvenster([](TsamplingpropForm& f) {
        zet(f, 1000, 50, 30);
        snel(f, 100);
        const int bij95 = f.model.aantalgoed;
        f.ComboBox3->setCurrentIndex(2);
        EXPECT_NEAR(static_cast<double>(f.propinstellingen->zfactor), 2.575829, 1e-6);
        int verwacht = 0;
        for (const auto& s : f.model.steekproeven) {
            // The interval worked out by hand. With 15 blue out of 50, ph is 0.3 and h is 2.5758 *
            // sqrt(0.21 / 50), about 0.167, so the upper limit is about 0.467.
            const long double ph = s->aantalblauw / 50.0L;
            const long double h = 2.5758293L * std::sqrt(ph * (1 - ph) / 50);
            EXPECT_NEAR(static_cast<double>(s->bovengrens), static_cast<double>(ph + h), 1e-6);
            verwacht += (ph - h <= 0.3L && 0.3L <= ph + h) ? 1 : 0;
        }
        EXPECT_EQ(f.model.aantalgoed, verwacht);
        // A higher level only widens each interval around the same centre, so none that held the
        // proportion can lose it.
        EXPECT_GE(f.model.aantalgoed, bij95);
        EXPECT_EQ(f.Label34->text(), QString::number(verwacht));
        // The label gives a percentage. With exactly 100 samples that equals the count itself.
        EXPECT_EQ(f.Label12->text(), format(QStringLiteral("%.2f"), {static_cast<long double>(verwacht)}));
    });
}

TEST(ProportionWindow, ZoomSpansTheObservedCountsAndSlidersSwapAndStayOnTheAxis)
{
    metvenster([](TsamplingpropForm& f) {
        zet(f, 1000, 50, 30);
        snel(f, 120);
        f.LMDCheckBox1->setChecked(true);
        f.tekensamples();
        EXPECT_EQ(f.verdelingas.minimum, f.model.minblauw / 50.0L);
        EXPECT_EQ(f.verdelingas.maximum, f.model.maxblauw / 50.0L);
        f.LMDCheckBox1->setChecked(false);
        f.CheckBox5->setChecked(true);
        f.tekensamples();
        // New sliders stand at 20% and 80% of the axis, here from 0 to 1.
        EXPECT_NEAR(static_cast<double>(f.schuiflinks.waarde), 0.2, 1e-12);
        EXPECT_NEAR(static_cast<double>(f.schuifrechts.waarde), 0.8, 1e-12);
        int links = 0;
        for (const auto& s : f.model.steekproeven)
            links += s->proportie <= 0.2L ? 1 : 0;
        EXPECT_EQ(f.schuiflinks.aantal1, links);

        f.PaintBox3MouseDown(f.schuiflinks.pixel + 3);
        ASSERT_EQ(f.gesleept, &f.schuiflinks);
        // The left slider is dragged past the right one at 0.8. The two change roles, so that left
        // stays the lower value, and the drag goes on with the one that is now right.
        f.PaintBox3MouseMove(f.verdelingas.pixel(0.9L));
        EXPECT_EQ(f.gesleept, &f.schuifrechts); // the dragged one swapped roles
        EXPECT_NEAR(static_cast<double>(f.schuiflinks.waarde), 0.8, 1e-12);
        EXPECT_NEAR(static_cast<double>(f.schuifrechts.waarde), 0.9, 0.01);
        // A pointer beyond the band must leave the slider at the end of the axis.
        f.PaintBox3MouseMove(f.verdelingindeling.rechts + 200);
        EXPECT_EQ(f.schuifrechts.waarde, 1.0L);
        f.PaintBox3MouseUp();
        EXPECT_EQ(f.gesleept, nullptr);
        // Halfway between 0.2 and 0.8 no slider is near enough to be grabbed.
        f.PaintBox3MouseDown(f.verdelingas.pixel(0.5L));
        EXPECT_EQ(f.gesleept, nullptr);
    });
}

TEST(ProportionWindow, TheTestPageTurnsToAHistogramAtTheTwoHundredAndFirstSample)
{
    metvenster([](TsamplingpropForm& f) {
        zet(f, 1000, 100, 30);
        f.propinstellingen->nulhypothese = 0.5L;
        snel(f, 10);
        f.TabSet1->setCurrentIndex(2);
        EXPECT_EQ(f.hypoas.start, 15); // lo 16 with labels by 5
        EXPECT_EQ(f.hypoas.maximum, 66);
        // Ten and 190 make 200, the last number shown as dots; the page is redrawn by hand before
        // each check.
        snel(f, 190);
        f.tekenhypo();
        EXPECT_FALSE(f.hypohistogram);
        snel(f, 1);
        f.tekenhypo();
        EXPECT_TRUE(f.hypohistogram);
        // The test page changes over by its own limit and leaves the choice for the distribution
        // picture alone.
        EXPECT_FALSE(f.histogram->isChecked());
    });
}
