// The dancing-scatter-plots window offscreen, opened through menu code 5052 and its other
// openers, stepped through its own handlers.
#include <QAction>
#include <QComboBox>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/weergaven.h"
#include "platform/binstream.h"
#include "platform/tcolor.h"
#include "sampling/gui/steekproeven2.h"
#include "sampling/gui/veelplots.h"
#include "sampling/veelsteekproeven.h"
#include "core/datasetwissel.h"
#include "stattests/gui/tweevar.h"
#include "support/scriptedfiledialogs.h"
#include "support/vensterbediening.h"
#include "support/viastart.h"
#include "testsupport.h"

using namespace pm;

namespace {

// N cases: "x" = 1..N and "y" = x plus a wobble of up to 3N/4 (Number), "naam" a Text.
std::unique_ptr<tsetup> paren(int N, const QString& bestand = QStringLiteral("pairs.kws"))
{
    auto s = std::make_unique<tsetup>();
    tvariabele& x = test::voegvariabeletoe(*s, "x", soortNumber, 0);
    tvariabele& y = test::voegvariabeletoe(*s, "y", soortNumber, 0);
    test::voegvariabeletoe(*s, "naam", soortText, 0);
    for (int i = 1; i <= N; ++i) {
        tpersoon& p = s->nieuwpersoon();
        test::zetreeel(*s, x, p, i);
        // The wobble runs from 0 to 22 * N / 30. With N = 40, case 1 has 37 % 23 = 14, so y = 1 +
        // 14 * 40 / 30, about 19.67. Without it all points would lie on one line and every sample
        // would give the same regression line. The long double divisor keeps the division from
        // being cut off to a whole number.
        test::zetreeel(*s, y, p, i + (i * 37 % 23) * N / 30.0L);
    }
    s->bestandsnaam = bestand;
    s->gewijzigd = 0;
    return s;
}

tvariabele* var(const QString& naam)
{
    // There can be no current set, for instance while the chooser for a new file is open; the
    // answer is then null.
    if (!huidigesetup) return nullptr;
    tvarlist& l = huidigesetup->variabelen();
    for (int i = 0; i < l.Count(); ++i)
        if (l[i].naam == naam) return &l[i];
    return nullptr;
}

int telkleur(const QImage& b, TColor c)
{
    // The colour is converted once, outside the loops; only pixels of exactly this colour count.
    const QColor k = tcolorToQColor(c);
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += b.pixelColor(x, y) == k;
    return n;
}

// A TColor holds blue in its high byte and red in its low byte, so 0x0000FF is red. The population
// line is lime, purple and red appear with a sample, and silver serves both the grid and the
// remembered lines.
constexpr TColor limoen = 0x00FF00, paars = 0x800080, zilverkleur = 0xC0C0C0, rood = 0x0000FF;

int rijen(const Tveelplotsform& f)
{
    // Gives -1 when there is no result data set, so that this cannot be confused with a result set
    // without records.
    return f.model.resultaatsetup() ? f.model.resultaatsetup()->personen().Count() : -1;
}

// Answers the modal windows of the types it was given, in order of registration.
class Modaal {
public:
    // Handlers are tried in the order in which they were added. One for another window type yields
    // -1 and lets the search go on, so f has to return 0 or more itself.
    template <class T> void bij(std::function<int(T&)> f)
    {
        handlers_.push_back([f](QDialog& d) {
            T* t = dynamic_cast<T*>(&d);
            return t ? f(*t) : -1;
        });
    }
    // This class does not install itself as the presenter; the test passes it on and the call
    // happens through a const reference. An unexpected window fails the test and is answered with
    // Cancel.
    int operator()(QDialog& d) const
    {
        for (const auto& h : handlers_) {
            const int r = h(d);
            if (r >= 0) return r;
        }
        ADD_FAILURE() << "unexpected modal window " << d.metaObject()->className();
        return mrCancel;
    }

private:
    std::vector<std::function<int(QDialog&)>> handlers_;
};

// Keeps the two global data sets aside during a test, so that each test begins with none and
// decides for itself which ones exist. What a test leaves behind is destroyed when TearDown moves
// the old sets back.
class DancingScatterWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        bewaard_ = std::move(huidigesetup);
        bewaard2_ = std::move(tweedesetup);
    }
    void TearDown() override
    {
        huidigesetup = std::move(bewaard_);
        tweedesetup = std::move(bewaard2_);
    }
    // The body gets the scatter window, and other modal windows that open meanwhile go to ander.
    // With the default, which has no handlers, any such window is a failure.
    void met5052(const std::function<void(Tveelplotsform&)>& body, const Modaal& ander = {})
    {
        test::viastart<Tveelplotsform, 11>(5052, body, [&](QDialog& d) { return ander(d); });
    }
    // Puts "x" on the horizontal and "y" on the vertical axis. Both names must be in the lists, so
    // the current set has to come from paren.
    static void kiespaar(Tveelplotsform& f)
    {
        test::kies(f.ComboBox1, QStringLiteral("x"));
        test::kies(f.ComboBox2, QStringLiteral("y"));
    }
    static void render(const QImage& b, const char* naam)
    {
        EXPECT_TRUE(b.save(test::renderFolder("sampling") + "/" + naam)) << naam;
    }

    test::WithProfile profiel;
    test::ScriptedDialogs dialogs;
    QTemporaryDir dir;

private:
    std::unique_ptr<tsetup> bewaard_, bewaard2_;
};

} // namespace

TEST_F(DancingScatterWindow, BannersUntilAPairIsChosenThenThePopulationLineOverAnEmptyPlot)
{
    // SetUp left no data set at all, so the window can offer only the opening of a file; the rest
    // stays locked.
    met5052([&](Tveelplotsform& f) {
        EXPECT_EQ(f.tekening.banier, "Open file and select variables");
        EXPECT_FALSE(f.ComboBox1->isEnabled());
        EXPECT_FALSE(f.Startbutton->isEnabled());
        EXPECT_FALSE(f.toonButton->isEnabled());
        EXPECT_TRUE(f.BitBtn9->isEnabled());
    });

    tweedesetup = paren(40);
    met5052([&](Tveelplotsform& f) {
        EXPECT_EQ(f.tekening.banier, "Choose variables for horizontal and vertical axis");
        EXPECT_EQ(f.ComboBox1->count(), 2) << "x and y; the Text variable is not offered";
        // No variable is chosen beforehand, so Begin has to stay locked until both boxes are
        // filled.
        EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
        EXPECT_FALSE(f.Startbutton->isEnabled());
        test::kies(f.ComboBox1, QStringLiteral("x"));
        EXPECT_FALSE(f.Startbutton->isEnabled()) << "one variable is no pair";
        test::kies(f.ComboBox2, QStringLiteral("y"));
        EXPECT_TRUE(f.Startbutton->isEnabled());
        EXPECT_TRUE(f.tekening.banier.isEmpty());
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Dancing samples ") + huidigesetup->geefcaption());
        EXPECT_EQ(f.Label25->text(), "40");
        EXPECT_TRUE(f.Label2->text().startsWith("y = "));
        EXPECT_GT(telkleur(f.beeld, limoen), 0);
        // Purple and red belong to a sample, so before the first one neither may appear in the
        // plot.
        EXPECT_EQ(telkleur(f.beeld, paars), 0) << "no sample yet";
        EXPECT_EQ(telkleur(f.beeld, rood), 0);
        render(f.beeld, "scatter-population.png");

        f.CheckBox2->click(); // "Regression line" off
        // The count drops to exactly 0, which shows that nothing else in the plot is drawn in lime
        // and that the count above measured the population line alone.
        EXPECT_EQ(telkleur(f.beeld, limoen), 0);
    });
}

TEST_F(DancingScatterWindow, ASampleLargerThanThePopulationIsRefusedInDutch)
{
    // Four pairs is one fewer than the smallest sample size the window accepts, 5, so even the
    // lowest setting asks for too much.
    tweedesetup = paren(4);
    met5052([&](Tveelplotsform& f) {
        kiespaar(f);
        EXPECT_EQ(f.LMDSpinEdit2->minimum(), 5);
        EXPECT_EQ(f.LMDSpinEdit2->value(), 30);
        f.LMDSpinEdit2->setValue(5);
        f.Startbutton->click();
        EXPECT_EQ(dialogs.lastText(), "Niet genoeg waarnemingen in groep ");
        EXPECT_EQ(dialogs.shown().back().soort, mtCustom);
        // The refusal must leave no trace: no run, no result data set, and so nothing for BitBtn5
        // to show.
        EXPECT_FALSE(f.stand.bezig);
        EXPECT_EQ(f.model.resultaatsetup(), nullptr);
        EXPECT_FALSE(f.BitBtn5->isEnabled());
    });
}

TEST_F(DancingScatterWindow, EveryStepWritesARowAndDataAnalysisShowsACopy)
{
    tweedesetup = paren(200);
    Modaal ander;
    int gezien = 0;
    ander.bij<Tppnform>([&](Tppnform& w) {
        ++gezien;
        EXPECT_EQ(w.Label3->text(), "Each record shows the statistics of a sample of 30");
        EXPECT_TRUE(w.Panel12->isVisibleTo(&w));
        // One record from Begin and three from the timer steps. While the data window is open the
        // result data are the current set, and the data-plot set comes back when it closes.
        EXPECT_EQ(huidigesetup->personen().Count(), 4);
        EXPECT_EQ(huidigesetup->variabelen()[0].naam, "r");
        // An edit in the data window reaches the copy only.
        tgegrecord g;
        // The value 99 is written over the first "r" on purpose. The test reads the same field of
        // the model's own result set before and after, and finds it unchanged only if the data
        // window worked on a copy.
        g.reeelwaarde = 99;
        huidigesetup->zetwaarde(huidigesetup->variabelen()[0], huidigesetup->personen()[0], g);
        return mrOk;
    });
    met5052(
        [&](Tveelplotsform& f) {
            kiespaar(f);
            f.SpeedButton7->click();
            f.Startbutton->click();
            ASSERT_TRUE(f.stand.bezig);
            EXPECT_TRUE(f.Timer1->isActive());
            EXPECT_EQ(f.Timer1->interval(), 500);
            EXPECT_EQ(rijen(f), 1) << "Begin makes the first step";
            EXPECT_TRUE(f.Label1->text().startsWith("y = "));
            EXPECT_GT(telkleur(f.beeld, paars), 0);
            EXPECT_GT(telkleur(f.beeld, rood), 0);
            render(f.beeld, "scatter-sample.png");
            render(f.grab().toImage(), "scatter-window.png");
            // The handler is called directly, so each call is one sample without any waiting.
            for (int i = 0; i < 3; ++i) f.Timer1Timer();
            EXPECT_EQ(rijen(f), 4);
            // The cases of the current sample are marked as selected in the data-plot set, so the
            // number of marks equals the sample size of 30.
            int gekozen = 0;
            for (const tpersoon& p : huidigesetup->personen()) gekozen += p.geselecteerd;
            EXPECT_EQ(gekozen, 30);
            f.Stopbutton->click();
            EXPECT_FALSE(f.Timer1->isActive());
            EXPECT_TRUE(f.ComboBox1->isEnabled());

            // Read before the data window opens, as the value to compare with afterwards.
            tgegrecord voor;
            f.model.resultaatsetup()->geefwaarde(f.model.resultaatsetup()->variabelen()[0],
                                                 &f.model.resultaatsetup()->personen()[0], voor);
            tsetup* plot = huidigesetup.get();
            f.BitBtn5->click();
            EXPECT_EQ(gezien, 1);
            EXPECT_EQ(huidigesetup.get(), plot);
            tgegrecord na;
            f.model.resultaatsetup()->geefwaarde(f.model.resultaatsetup()->variabelen()[0],
                                                 &f.model.resultaatsetup()->personen()[0], na);
            EXPECT_EQ(na.reeelwaarde, voor.reeelwaarde);

            f.Startbutton->click();
            // A result set that was carried on would have had five records here.
            EXPECT_EQ(rijen(f), 1) << "the next Begin starts a new result data set";
        },
        ander);
}

TEST_F(DancingScatterWindow, MemoryEmptiedNeverFreesTheCurrentSampleRecord)
{
    tweedesetup = paren(200);
    met5052([&](Tveelplotsform& f) {
        kiespaar(f);
        EXPECT_TRUE(f.CheckBox1->isEnabled());
        f.CheckBox1->click(); // Show memory
        f.SpeedButton8->click();
        f.Startbutton->click();
        EXPECT_EQ(f.Timer1->interval(), 150);
        // The grid is the same grey as the remembered lines.
        const int raster = telkleur(f.beeld, zilverkleur);
        for (int i = 0; i < 24; ++i) f.Timer1Timer();
        EXPECT_EQ(rijen(f), 25);
        // Of 25 samples the memory keeps 20. The newest of those is drawn in red, which leaves 19
        // grey lines.
        EXPECT_EQ(f.tekening.grijzelijnen, 19) << "the length of 20 less the newest";
        EXPECT_TRUE(f.tekening.rodelijn);
        EXPECT_GT(telkleur(f.beeld, zilverkleur), raster);
        render(f.beeld, "scatter-memory.png");

        // Switching the memory off and on again empties it. The current sample's regression is
        // still needed for the red line, so emptying may not destroy that record along with the
        // others.
        f.CheckBox1->click();
        f.CheckBox1->click();
        EXPECT_EQ(f.tekening.grijzelijnen, 0);
        ASSERT_NE(f.model.steekproefregressie(), nullptr);
        EXPECT_TRUE(f.tekening.rodelijn);
        EXPECT_GT(telkleur(f.beeld, rood), 0) << "the current sample's line is still drawn";
        f.Timer1Timer();
        // The sample that was current when the memory was emptied does not return as a grey line.
        // After one step the memory holds only the newest, which is not grey; after the second
        // step there is one older.
        EXPECT_EQ(f.tekening.grijzelijnen, 0) << "the first sample after emptying is the newest";
        f.Timer1Timer();
        EXPECT_EQ(f.tekening.grijzelijnen, 1);
    });
}

TEST_F(DancingScatterWindow, AProfileWithoutMemoryDrawsNoGreyLine)
{
    // Set before the window opens, as the window must already show the check box disabled.
    profiel.profile().selbol_geheugen = 0;
    tweedesetup = paren(100);
    met5052([&](Tveelplotsform& f) {
        EXPECT_FALSE(f.CheckBox1->isEnabled());
        kiespaar(f);
        // Ticks the box from code, which works in Qt even though it is disabled, so the profile
        // alone has to keep the grey lines away.
        f.CheckBox1->setChecked(true);
        f.SpeedButton8->click();
        f.Startbutton->click();
        for (int i = 0; i < 5; ++i) f.Timer1Timer();
        EXPECT_EQ(f.tekening.grijzelijnen, 0);
        EXPECT_TRUE(f.tekening.rodelijn);
    });
}

TEST_F(DancingScatterWindow, NoStepOutsideARunOpenFileWaitsForStopAndTheSelectionComesBack)
{
    tweedesetup = paren(100);
    // Two of every five cases are selected, 40 in all. The pattern is checked case by case at the
    // end, because each sample overwrites these marks.
    for (int i = 0; i < 100; ++i) tweedesetup->personen()[i].geselecteerd = i % 5 < 2;
    tsetup* plot = tweedesetup.get();
    met5052([&](Tveelplotsform& f) {
        kiespaar(f);
        EXPECT_EQ(f.Label25->text(), "40") << "only the selected cases are the population";
        f.LMDSpinEdit2->setValue(10);
        EXPECT_TRUE(f.BitBtn9->isEnabled());
        // At the step speed Begin makes one step and leaves the timer off; further samples come
        // only from doorgaanbutton.
        f.Startbutton->click(); // Step
        EXPECT_FALSE(f.BitBtn9->isEnabled());
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_TRUE(f.doorgaanbutton->isEnabled());
        f.doorgaanbutton->click();
        EXPECT_EQ(rijen(f), 2);
        f.Stopbutton->click();
        EXPECT_TRUE(f.BitBtn9->isEnabled());
        EXPECT_FALSE(f.doorgaanbutton->isEnabled());
        EXPECT_TRUE(f.SpeedButton0->isChecked());
        f.SpeedButton0->click(); // the pressed speed button
        // Even a direct call of the step must do nothing once the run has stopped. The count stays
        // at 2, from Begin and the one continue.
        f.volgendestap(true);
        EXPECT_EQ(rijen(f), 2);
        // Closing the window is the point at which the marks of the last sample make way for the
        // original selection.
        f.OKBtn->click();
    });
    ASSERT_EQ(tweedesetup.get(), plot);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(plot->personen()[i].geselecteerd, i % 5 < 2 ? 1 : 0) << i;
}

TEST_F(DancingScatterWindow, TheDataWindowOpenerUsesThePairOnlyWhenItBelongsToTheDataPlotSet)
{
    huidigesetup = paren(30, QStringLiteral("analysis.kws"));
    tsetup* analyse = huidigesetup.get();
    tweedesetup = paren(80);
    tsetup* plot = tweedesetup.get();
    const tweergave* rij = zoekweergave(QStringLiteral("Dancingscatterplots1Click"));
    ASSERT_NE(rij, nullptr);
    EXPECT_EQ(rij->kiezer, tkiezersoort::T);
    EXPECT_EQ(rij->helpcontext, 312);
    // Opens the window the way the data window does, with a pair looked up at the moment of the
    // call. Which set the pair comes from therefore depends on the set that is current then, and
    // that is the only difference between the two uses below.
    const auto open = [&](const std::function<void(Tveelplotsform&)>& body) {
        toverdracht o;
        o.rij = rij;
        o.variabelen = {var("x"), var("y")};
        bool gezien = false;
        // The presenter is exchanged by hand here, so the previous one has to be put back after
        // the start.
        const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
            auto* f = dynamic_cast<Tveelplotsform*>(&d);
            EXPECT_NE(f, nullptr);
            if (f) body(*f);
            gezien = true;
            return mrOk;
        });
        rij->start(o);
        zetmodaaltoner(vorige);
        EXPECT_TRUE(gezien);
    };
    // The analysis set also has an "x" and a "y", so matching by name would go unnoticed; the
    // window must see that the variables belong to another set and start without a pair.
    open([&](Tveelplotsform& f) {
        EXPECT_EQ(huidigesetup.get(), plot);
        EXPECT_EQ(f.model.horizontalevariabele(), nullptr) << "a pair of the data-analysis set";
    });
    EXPECT_EQ(huidigesetup.get(), analyse);
    {
        // With the data-plot set made current first, the same names give variables of the set the
        // window works on, and the pair is taken over completely, in both boxes and in the model.
        const Dataplotwissel dataplotvenster;
        open([&](Tveelplotsform& f) {
            EXPECT_EQ(f.model.horizontalevariabele(), var("x"));
            EXPECT_EQ(f.model.verticalevariabele(), var("y"));
            EXPECT_EQ(f.ComboBox1->currentText(), "x");
            EXPECT_EQ(f.ComboBox2->currentText(), "y");
            EXPECT_EQ(f.model.paren(), 80);
            EXPECT_TRUE(f.Startbutton->isEnabled());
            EXPECT_TRUE(f.tekening.banier.isEmpty());
        });
        EXPECT_EQ(huidigesetup.get(), plot);
    }
    EXPECT_EQ(tweedesetup.get(), plot);
}

TEST_F(DancingScatterWindow, TheDataWindowCommandNeedsTwoSuitableVariables)
{
    // Only one Number and a Text, so no pair can be formed. The command must answer with a
    // message.
    huidigesetup = std::make_unique<tsetup>();
    tvariabele& x = test::voegvariabeletoe(*huidigesetup, "x", soortNumber, 0);
    test::voegvariabeletoe(*huidigesetup, "naam", soortText, 0);
    for (int i = 0; i < 10; ++i) test::zetreeel(*huidigesetup, x, huidigesetup->nieuwpersoon(), i);
    // The chooser for two variables is a global form; it is made here if it does not exist yet.
    if (!tweevarform) maaktweevarform(nullptr);
    Tppnform venster;
    venster.prepareform();
    QAction* a = venster.actie(QStringLiteral("Dancingscatterplots1"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), "Dancing scatterplots");
    a->trigger();
    EXPECT_EQ(dialogs.lastText(), "variables not suitable");
}

TEST_F(DancingScatterWindow, OpenFileAsksForTheChangedDataPlotSetAndTakesItsPlace)
{
    auto nieuw = paren(60, QStringLiteral("new.kws"));
    const QString pad = dir.filePath("new.kws");
    {
        QFile bestand(pad);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        BinaryStream b(bestand);
        nieuw->store(b);
    }
    huidigesetup = paren(20, QStringLiteral("analysis.kws"));
    tsetup* analyse = huidigesetup.get();
    tweedesetup = paren(100);
    // This flag is what makes the window ask before it lets go of the set.
    tweedesetup->gewijzigd = 1;
    tweedesetup->volledigpad = dir.filePath("pairs.kws");
    tsetup* plot = tweedesetup.get();
    test::ScriptedFileDialogs files;
    Modaal ander;
    ander.bij<Tsteekproeven2form>([&](Tsteekproeven2form& c) {
        // While the chooser is open there is no current set; a lookup with var would give null
        // here.
        EXPECT_EQ(huidigesetup.get(), nullptr);
        EXPECT_TRUE(c.OKBtn->isHidden());
        EXPECT_TRUE(c.windowTitle().startsWith("Dancing scatterplots"));
        files.choose(pad);
        c.BitBtn3->click();
        // The pair is chosen the other way round from kiespaar, "y" horizontal and "x" vertical.
        // The check afterwards can then tell the chooser's pair from the one that was set before.
        c.ListBox2->setCurrentItem(c.ListBox2->findItems("y", Qt::MatchExactly).value(0));
        c.IncludeBtn->click();
        c.ListBox2->setCurrentItem(c.ListBox2->findItems("x", Qt::MatchExactly).value(0));
        c.SpeedButton2->click();
        c.BitBtn2->click();
        return c.result();
    });
    met5052(
        [&](Tveelplotsform& f) {
            kiespaar(f);
            // The same handler serves both rounds and only the answer to the question differs.
            // After Cancel the set, the pair and the 100 pairs must be what they were.
            dialogs.answer(mrCancel);
            f.BitBtn9->click();
            EXPECT_TRUE(dialogs.lastText().contains("has changed"));
            EXPECT_EQ(huidigesetup.get(), plot);
            EXPECT_EQ(f.model.set(), plot);
            EXPECT_EQ(f.model.horizontalevariabele(), var("x"));
            EXPECT_EQ(f.model.paren(), 100);

            // No drops the changes and lets the file take the place of the set. The contents are
            // checked from here on, since plot no longer stands for the current set.
            dialogs.answer(mrNo);
            f.BitBtn9->click();
            ASSERT_NE(huidigesetup.get(), nullptr);
            EXPECT_EQ(huidigesetup->personen().Count(), 60);
            EXPECT_EQ(f.model.paren(), 60);
            EXPECT_EQ(f.model.horizontalevariabele(), var("y")) << "the chooser's pair";
            EXPECT_EQ(f.ComboBox1->currentText(), "y");
            EXPECT_EQ(f.ComboBox2->currentText(), "x");
            EXPECT_TRUE(f.Startbutton->isEnabled());
        },
        ander);
    EXPECT_EQ(huidigesetup.get(), analyse);
    ASSERT_NE(tweedesetup, nullptr);
    // The new set stays behind as the data-plot set after the window has closed.
    EXPECT_EQ(tweedesetup->personen().Count(), 60);
}

TEST_F(DancingScatterWindow, AChangedSetReplacedUnderAnOuterHolderLivesUntilTheHolderLetsGo)
{
    auto nieuw = paren(60, QStringLiteral("new.kws"));
    const QString pad = dir.filePath("new.kws");
    {
        QFile bestand(pad);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        BinaryStream b(bestand);
        nieuw->store(b);
    }
    tweedesetup = paren(100);
    tweedesetup->gewijzigd = 1;
    // Takes half of the cases out of the selection, so that the narrowing below has 50 cases to
    // set aside.
    for (int i = 0; i < 100; i += 2) tweedesetup->personen()[i].geselecteerd = 0;
    tsetup* plot = tweedesetup.get();
    test::ScriptedFileDialogs files;
    const tweergave* rij = zoekweergave(QStringLiteral("Dancingscatterplots1Click"));
    ASSERT_NE(rij, nullptr);
    {
        // A data window on the data-plot set, and the many-samples window's narrowing of it.
        const Dataplotwissel dataplotvenster;
        {
            // Holds the unselected cases apart from the set for as long as it lives, and refers to
            // that one set, not to whichever is current. Once its block ends, the set counts 100
            // cases again.
            const tnietgeselecteerdenapart apart(*plot);
            Modaal ander;
            ander.bij<Tsteekproeven2form>([&](Tsteekproeven2form& c) {
                files.choose(pad);
                c.BitBtn3->click();
                c.ListBox2->setCurrentItem(c.ListBox2->findItems("x", Qt::MatchExactly).value(0));
                c.IncludeBtn->click();
                c.ListBox2->setCurrentItem(c.ListBox2->findItems("y", Qt::MatchExactly).value(0));
                c.SpeedButton2->click();
                c.BitBtn2->click();
                return c.result();
            });
            // One presenter serves both windows: the scatter window is handled here and the
            // chooser it opens comes back through the same function and goes on to ander.
            const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
                auto* f = dynamic_cast<Tveelplotsform*>(&d);
                if (!f) return ander(d);
                dialogs.answer(mrNo);
                f->BitBtn9->click();
                EXPECT_EQ(f->model.paren(), 60);
                return mrOk;
            });
            toverdracht o;
            o.rij = rij;
            o.variabelen = {var("x"), var("y")};
            rij->start(o);
            zetmodaaltoner(vorige);
            EXPECT_TRUE(dialogs.lastText().contains("has changed"));
            // The window has closed, yet the replacement remains the current set inside the outer
            // holder, while plot is only kept alive.
            ASSERT_NE(huidigesetup.get(), plot);
        }
        // The narrowing put its cases back into the set it narrowed, which is still there.
        EXPECT_EQ(plot->personen().Count(), 100);
    }
    // Once the holder has ended, the new set is the data-plot set. From here plot may no longer be
    // used, since nothing needs to keep the old set alive.
    ASSERT_NE(tweedesetup, nullptr);
    EXPECT_EQ(tweedesetup->personen().Count(), 60);
}
