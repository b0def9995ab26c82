// The confidence-interval window offscreen, opened through menu code 3003: a run through its
// step method, the picture and the table as they are drawn, the refused starts, the edits that
// clear the intervals, the speeds as the timer sees them, Save, the spreadsheet and the output
// picture. Renders go to renders/trouw.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

#include "core/dialogform.h"
#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/labels.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "output/gui/printbmpform.h"
#include "output/woordform.h"
#include "platform/random.h"
#include "platform/tcolor.h"
#include "sampling/gui/trouw.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "support/scriptedfiledialogs.h"
#include "support/vensterbediening.h"
#include "testsupport.h"

using namespace pm;

namespace {

// TColor keeps red in the low byte and blue in the high one, so 0x00FFFF is yellow (red plus
// green) and 0x0000FF is red. A value has to go through tcolorToQColor before it can be compared
// with a QImage pixel, whose red sits in the high byte.
constexpr TColor zilver = 0xC0C0C0, limoen = 0x00FF00, geel = 0x00FFFF, violet = 0xFF00FF, groen = 0x008000,
                 rood = 0x0000FF;

// Opens the window through its menu code, at a fixed size, and runs body on it; the data folder
// and the own-files folder are a temporary one.
class TrouwVenster : public ::testing::Test {
protected:
    // bestandenmap is a global, so its old value is kept in oudemap_ for TearDown; the profile
    // that gets the same folder belongs to the fixture.
    void SetUp() override
    {
        // A fatal failure in SetUp keeps gtest from running the test body, so no test writes files
        // without a folder to hold them.
        ASSERT_TRUE(map.isValid());
        oudemap_ = bestandenmap;
        bestandenmap = map.path();
        profiel.profile().set_plekbestanden = map.path();
    }
    void TearDown() override
    {
        // The temporary folder is removed when the fixture's members are destroyed, after
        // TearDown. Without this line the global would go on naming a folder that is gone.
        bestandenmap = oudemap_;
        dialogform.reset();
    }

    // Runs body while the window is open: startmodule hands its modal dialog to the function
    // installed here, and body is called inside that call. A failed ASSERT in body returns from
    // body alone, so the cleanup below still happens and the test carries on after metvenster. A
    // body must not keep the form reference after it returns.
    void metvenster(const std::function<void(TtrouwForm&)>& body, std::uint64_t zaad = 7)
    {
        // Seeding before the window opens makes the samples the same on each run with the same
        // zaad, which the tests that need both hits and misses rely on.
        programRandom().seed(zaad);
        bool gezien = false;
        // The setter returns the function it replaces, which is put back after startmodule so that
        // later dialogs are shown as before.
        const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
            // A dialog of another type fails here and also leaves gezien false, so body is not run
            // on the wrong window.
            auto* f = dynamic_cast<TtrouwForm*>(&d);
            EXPECT_NE(f, nullptr);
            if (f) {
                EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
                // The maximised state has to go before the resize; otherwise the size, and with it
                // the pixel counts, could follow the screen instead of 1100 by 700.
                f->setWindowState(Qt::WindowNoState);
                f->resize(1100, 700);
                f->show();
                // Lets the pending show, layout and paint events through, so that body measures
                // widgets at their final places.
                QApplication::processEvents();
                body(*f);
                // Stops a run that body left going, including when a failed ASSERT cut body short,
                // so the timer does not tick on after the test.
                f->stopsimuleren();
                gezien = true;
            }
            // The result handed back to the code that opened the dialog; 1 is the value of
            // QDialog::Accepted.
            return 1;
        });
        startmodule(3003);
        zetmodaaltoner(vorige);
        // Catches a menu code that opens no window at all: body would then not have run and its
        // checks would pass unnoticed.
        EXPECT_TRUE(gezien);
    }

    QTemporaryDir map;
    test::WithProfile profiel;
    test::ScriptedDialogs dialogen;
    test::ScriptedFileDialogs bestanden;

private:
    QString oudemap_;
};

// Counts exact matches only. Pixels blended by anti-aliasing are left out, so a count is lower
// than the area a shape seems to cover, and the tests compare with loose lower bounds.
int pixels(const QImage& beeld, TColor c)
{
    // Both sides get a full alpha byte in the comparison below, so transparency plays no part:
    // limoen looks for 0xFF00FF00, and a pixel 0x0000FF00 matches it too.
    const QRgb gezocht = tcolorToQColor(c).rgb();
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if ((beeld.pixel(x, y) | 0xFF000000u) == (gezocht | 0xFF000000u))
                ++n;
    return n;
}

// A null image is a fatal failure in this helper only; the calling test goes on with its next
// line.
void bewaar(const QImage& beeld, const char* naam)
{
    ASSERT_FALSE(beeld.isNull());
    EXPECT_TRUE(beeld.save(test::renderFolder("trouw") + "/" + naam + ".png"));
}

// A run at Fast of the given number of intervals, made through the step method.
void snel(TtrouwForm& f, int aantal)
{
    // The speed is set before the start, so the run begins with the fast timer. The run is still
    // going when this helper returns: a caller that wants to edit the population or save must stop
    // it first.
    f.SpeedButtonClick(trouwsnelheid::snel);
    f.startsimuleren();
    // startsimuleren already makes the first interval, so the loop starts at 1: for aantal 5 it
    // adds four ticks. The ticks are called directly and no events are handled in between, so the
    // real timer cannot add one of its own.
    for (int i = 1; i < aantal; ++i)
        f.Timer1Timer();
}

} // namespace

TEST_F(TrouwVenster, AFastRunOfTheNormalPopulationIsSavedAndReadBack)
{
    metvenster([&](TtrouwForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Confidence intervals"));
        EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("Normal distribution"));
        // Save is off as long as no run has been stopped; the same button is checked again after
        // Stop further down.
        EXPECT_FALSE(f.SpeedButton4->isEnabled());
        EXPECT_FALSE(f.Label2->isVisible());

        // Button 2 is the fast speed, which shows below as a timer interval of 200 ms.
        QTest::mouseClick(f.SpeedButton[2], Qt::LeftButton);
        QTest::mouseClick(f.Startbutton, Qt::LeftButton);
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 200);
        EXPECT_FALSE(f.Startbutton->isEnabled());
        EXPECT_FALSE(f.Edit4->isEnabled());
        EXPECT_TRUE(f.onderbrbutton->isEnabled());
        EXPECT_FALSE(f.doorgaanbutton->isEnabled());
        EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Confidence intervals Normal")));
        EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral(" Sample size 20")));
        for (int i = 0; i < 100; ++i)
            f.Timer1Timer();
        // One interval from Begin plus the hundred ticks makes 101.
        EXPECT_EQ(f.aantalsteekproeven(), 101);
        EXPECT_EQ(f.Label8->text(), QStringLiteral("Result of 101 simulations"));
        // Compared with the count the series itself keeps, not with a fixed number, so the check
        // does not hang on which samples the generator gives.
        EXPECT_EQ(f.Label2->text(), QStringLiteral("Number correct %1").arg(f.reeks.aantalgoed()));
        EXPECT_TRUE(f.Label3->text().startsWith(QStringLiteral("Percentage ")) && f.Label3->text().endsWith('%'));
        QTest::mouseClick(f.Stopbutton, Qt::LeftButton);
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_TRUE(f.Startbutton->isEnabled());
        EXPECT_TRUE(f.Edit4->isEnabled());
        ASSERT_TRUE(f.SpeedButton4->isEnabled());

        const QString eerste = map.filePath(QStringLiteral("CONF0001.kws"));
        // The scripted dialog answers with the very path the window is expected to propose. The
        // proposal is checked separately through asked(), where begin is what the window offered.
        bestanden.choose(eerste);
        QTest::mouseClick(f.SpeedButton4, Qt::LeftButton);
        ASSERT_EQ(bestanden.asked().size(), 1u);
        EXPECT_EQ(bestanden.asked()[0].begin, eerste);
        // The two spaces after "The file" belong to the message.
        EXPECT_EQ(dialogen.lastText(), QStringLiteral("The file  ") + eerste + QStringLiteral(" is saved on disk"));

        const std::unique_ptr<tsetup> terug = tsetup::leesbestand(eerste);
        ASSERT_TRUE(terug);
        const char* namen[] = {"Mean", "SD", "Left", "Right", "Result"};
        // Fatal, because the loop and the label check below index up to variable 4.
        ASSERT_EQ(terug->variabelen().Count(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(terug->variabelen()[i].naam, QString::fromUtf8(namen[i]));
        // The position of a label is the code stored for Result: 0 reads as False and 1 as Good,
        // which is what the loop over the persons checks.
        const tlabellist& labels = terug->variabelen()[4].indeling().labels;
        ASSERT_EQ(labels.Count(), 2);
        EXPECT_EQ(labels[0].tekst, QStringLiteral("False"));
        EXPECT_EQ(labels[1].tekst, QStringLiteral("Good"));
        ASSERT_EQ(terug->personen().Count(), 101);
        for (int i = 0; i < 101; ++i) {
            // Person i in the file stands for interval i of the series, so both are walked with
            // one index.
            const tintervalwaarde& w = f.reeks.steekproeven()[static_cast<std::size_t>(i)];
            tgegrecord g, r;
            terug->geefwaarde(terug->variabelen()[0], &terug->personen()[i], g);
            terug->geefwaarde(terug->variabelen()[4], &terug->personen()[i], r);
            // Exact equality, not nearness: the estimate must come back from the file without any
            // rounding.
            EXPECT_EQ(g.reeelwaarde, w.schatting) << "oldest first: " << i;
            EXPECT_EQ(r.intwaarde, w.goed ? 1 : 0) << i;
        }

        // CONF0001.kws now exists, so the next free number is proposed. Cancelling is enough here,
        // since only the proposed name matters.
        bestanden.cancel();
        QTest::mouseClick(f.SpeedButton4, Qt::LeftButton);
        ASSERT_EQ(bestanden.asked().size(), 2u);
        EXPECT_EQ(QFileInfo(bestanden.asked()[1].begin).fileName(), QStringLiteral("CONF0002.kws"));
    });
}

TEST_F(TrouwVenster, BeforeARunThePictureShowsOnlyTheDensityOrTheAxisAndTheTableOnlyItsHeader)
{
    metvenster([&](TtrouwForm& f) {
        // Draws the picture at once, so that beeld is current without waiting for a paint event.
        f.tekentop();
        EXPECT_GT(pixels(f.beeld, zilver), 100) << "the density";
        for (TColor c : {limoen, violet, groen, rood})
            EXPECT_EQ(pixels(f.beeld, c), 0) << std::hex << c;
        // celtekst takes the column first and then the row; row 0 is the header, so row 1 is the
        // first place an interval could appear.
        EXPECT_TRUE(f.celtekst(0, 1).isEmpty());
        // Grabbing the viewport renders the cells afresh and leaves out the frame and scroll bars
        // around them.
        const QImage tabel = f.DrawGrid1->viewport()->grab().toImage();
        EXPECT_EQ(pixels(tabel, groen) + pixels(tabel, rood), 0);

        test::kies(f.ComboBox1, QStringLiteral("Proportion"));
        EXPECT_EQ(f.Notebook2->currentIndex(), 1);
        EXPECT_TRUE(f.PaintBox3->isVisible());
        f.tekentop();
        // A stray grey pixel of an anti-aliased label is no density.
        EXPECT_LT(pixels(f.beeld, zilver), 5);
        // Yellow takes the place of lime in this list, because a proportion draws its sample as
        // yellow and violet bars instead of dots.
        for (TColor c : {geel, violet, groen, rood})
            EXPECT_EQ(pixels(f.beeld, c), 0) << std::hex << c;
        EXPECT_GT(pixels(f.beeld, 0x000000), f.beeld.width() / 2) << "the axis";
    });
}

TEST_F(TrouwVenster, ThePicturesAndTheTableShowTheLastSampleAndEveryInterval)
{
    metvenster([&](TtrouwForm& f) {
        // A low level gives intervals that miss the mean, so both colours are in the table.
        f.ComboBox3->setEditText(QStringLiteral("60%"));
        snel(f, 40);
        // Both bounds are fatal: without at least one hit and one miss among the forty, the table
        // could not show both colours and the checks below would say nothing.
        ASSERT_GT(f.reeks.aantalgoed(), 0);
        ASSERT_LT(f.reeks.aantalgoed(), 40);
        // One position for each member of the sample, whose size is 20 by default.
        EXPECT_EQ(f.posities.size(), 20u);
        EXPECT_GT(pixels(f.beeld, zilver), 100);
        EXPECT_GT(pixels(f.beeld, limoen), 20 * 10) << "twenty dots";
        EXPECT_GT(pixels(f.beeld, violet), 0) << "the triangle";
        const bool goed = f.reeks.laatste()->goed;
        // The picture holds only the last interval and so one of the two colours, while the table,
        // which lists all forty, must have both.
        EXPECT_GT(pixels(f.beeld, goed ? groen : rood), 0) << "the last interval";
        EXPECT_EQ(pixels(f.beeld, goed ? rood : groen), 0);
        bewaar(f.beeld, "normal");

        const QImage tabel = f.DrawGrid1->viewport()->grab().toImage();
        EXPECT_GT(pixels(tabel, groen), 0);
        EXPECT_GT(pixels(tabel, rood), 0);
        bewaar(tabel, "table");
        bewaar(f.grab().toImage(), "window-normal");
        // The population can only be edited between runs, so the first one is stopped before the
        // switch to a proportion.
        f.stopsimuleren();

        test::kies(f.ComboBox1, QStringLiteral("Proportion"));
        f.RVSpinEdit1->setValue(0.3L);
        // The two labels show p and its complement: 0.3 beside 0.7.
        EXPECT_EQ(f.Label6->text(), QStringLiteral("0.3"));
        EXPECT_EQ(f.Label7->text(), QStringLiteral("0.7"));
        f.SpinEdit1->setValue(30);
        snel(f, 5);
        EXPECT_GT(pixels(f.beeld, geel), 30 * 5) << "the yellow bar";
        EXPECT_GT(pixels(f.beeld, violet), 30 * 5) << "the violet bar";
        // The population cloud is coloured by p, so with p at 0.3 violet must be present but in
        // the minority.
        const int wolkviolet = pixels(f.wolk(), violet), wolkgeel = pixels(f.wolk(), geel);
        EXPECT_GT(wolkgeel, wolkviolet) << "a share of 0.3 violet";
        EXPECT_GT(wolkviolet, 0);
        bewaar(f.tekenvak->grab().toImage(), "proportion");
        bewaar(f.grab().toImage(), "window-proportion");
    });
}

TEST_F(TrouwVenster, AfterTwoHundredAndFiftyIntervalsTheTableShowsTheNewest199FromTheTop)
{
    metvenster([&](TtrouwForm& f) {
        snel(f, 250);
        ASSERT_EQ(f.aantalsteekproeven(), 250);
        // With 199 rows under the header, row r shows interval 251 - r: row 1 gives 250, row 199
        // gives 52, and row 200 is past the end. Intervals 1 to 51 are no longer listed, though
        // the series still holds them.
        EXPECT_EQ(f.celtekst(0, 1), QStringLiteral("250"));
        EXPECT_EQ(f.celtekst(0, 199), QStringLiteral("52"));
        EXPECT_TRUE(f.celtekst(0, 200).isEmpty());
        // The series runs oldest first and the table newest first, so the last element belongs in
        // row 1.
        const tintervalwaarde& nieuwste = f.reeks.steekproeven().back();
        EXPECT_EQ(f.celtekst(1, 1), schattingtekst(nieuwste.schatting));
        EXPECT_EQ(f.celtekst(2, 1), sdtekst(nieuwste.steekproefsd));
        EXPECT_EQ(f.celtekst(3, 1), intervaltekst(nieuwste.ondergrens, nieuwste.bovengrens));
        EXPECT_EQ(f.DrawGrid1->huidigerij, 1);
    });
}

TEST_F(TrouwVenster, ASampleSizeOfOneOnTheNormalPopulationRunsWithTwo)
{
    metvenster([&](TtrouwForm& f) {
        f.SpinEdit1->setValue(1);
        // The start itself raises the size: a standard deviation from one value would divide by n
        // - 1 = 0. The spin box, the series and the drawn sample must all agree on 2.
        f.startsimuleren();
        EXPECT_EQ(f.SpinEdit1->value(), 2);
        EXPECT_EQ(f.reeks.omvang(), 2);
        EXPECT_EQ(f.reeks.steekproefwaarden().size(), 2u);
        EXPECT_EQ(f.aantalsteekproeven(), 1);
        f.stopsimuleren();

        test::kies(f.ComboBox1, QStringLiteral("Proportion"));
        // A proportion needs no sample standard deviation, so here the 1 is left alone.
        f.SpinEdit1->setValue(1);
        f.startsimuleren();
        EXPECT_EQ(f.SpinEdit1->value(), 1) << "a proportion may be of one member";
        EXPECT_EQ(f.reeks.omvang(), 1);
    });
}

TEST_F(TrouwVenster, TheLevelIsTypedWithOrWithoutPercentAndARefusedOneKeepsThePrevious)
{
    metvenster([&](TtrouwForm& f) {
        snel(f, 60);
        f.stopsimuleren();
        // The estimates are copied before the level changes, to prove at the end that the
        // intervals were recomputed from the same samples.
        std::vector<long double> schattingen;
        for (const tintervalwaarde& w : f.reeks.steekproeven())
            schattingen.push_back(w.schatting);
        const std::int32_t bij95 = f.reeks.aantalgoed();
        const long double breedte95 = f.reeks.laatste()->bovengrens - f.reeks.laatste()->ondergrens;

        // A typed percentage is stored as a fraction and takes effect at once: 99.9 becomes 0.999,
        // with or without the sign.
        f.ComboBox3->setEditText(QStringLiteral("99.9"));
        EXPECT_DOUBLE_EQ(static_cast<double>(f.niveau), 0.999);
        f.ComboBox3->setEditText(QStringLiteral("50%"));
        EXPECT_DOUBLE_EQ(static_cast<double>(f.niveau), 0.5);
        // A 50% interval lies inside the 95% interval of the same sample, so the count cannot
        // rise. That it really drops depends on the sixty samples of this seed.
        EXPECT_LT(f.reeks.aantalgoed(), bij95) << "half-level intervals miss the mean more often";
        EXPECT_LT(f.reeks.laatste()->bovengrens - f.reeks.laatste()->ondergrens, breedte95);
        EXPECT_EQ(f.Label2->text(), QStringLiteral("Number correct %1").arg(f.reeks.aantalgoed()));
        f.ComboBox3->setEditText(QStringLiteral("99.9%"));
        EXPECT_DOUBLE_EQ(static_cast<double>(f.niveau), 0.999);
        EXPECT_TRUE(f.ComboBox3->styleSheet().isEmpty());

        // Text that is no number, both ends of the range and a negative value. Each leaves niveau
        // at the 0.999 set just before and turns the box red.
        for (const char* fout : {"abc", "100%", "0", "-5%"}) {
            f.ComboBox3->setEditText(QString::fromLatin1(fout));
            EXPECT_DOUBLE_EQ(static_cast<double>(f.niveau), 0.999) << fout;
            EXPECT_TRUE(f.ComboBox3->styleSheet().contains(QStringLiteral("red"))) << fout;
        }
        f.ComboBox3->setEditText(QStringLiteral("95%"));
        EXPECT_EQ(f.reeks.aantalgoed(), bij95) << "the same samples give the same count again";
        ASSERT_EQ(f.reeks.steekproeven().size(), schattingen.size());
        for (std::size_t i = 0; i < schattingen.size(); ++i)
            EXPECT_EQ(f.reeks.steekproeven()[i].schatting, schattingen[i]) << "no new samples";
    });
}

TEST_F(TrouwVenster, AStartThatCannotGiveIntervalsIsRefusedWithAMessageNamingTheField)
{
    // Each case fills all three fields, so a refused text from the case before does not linger and
    // change which message appears.
    struct Geval {
        const char* naam;
        const char* mu;
        const char* sd;
        const char* niveau;
        const char* melding;
    };
    const Geval gevallen[] = {
        {"a mean that is no number", "abc", "1", "95%", "Mean: abc is not a valid number"},
        {"a standard deviation of 0", "0", "0", "95%", "The standard deviation must be a number above 0"},
        {"a standard deviation that is no number", "0", "x", "95%", "Standard deviation: x is not a valid number"},
        {"a level of 100 %", "0", "1", "100%", "Choose a confidence level between 0 and 100"},
    };
    metvenster([&](TtrouwForm& f) {
        for (const Geval& g : gevallen) {
            f.Edit4->setText(QString::fromLatin1(g.mu));
            f.Edit6->setText(QString::fromLatin1(g.sd));
            f.ComboBox3->setEditText(QString::fromLatin1(g.niveau));
            const std::size_t voor = dialogen.shown().size();
            QTest::mouseClick(f.Startbutton, Qt::LeftButton);
            // Exactly one more message than before the click: a start with a bad field must report
            // once and leave the fields open for correction.
            ASSERT_EQ(dialogen.shown().size(), voor + 1) << g.naam;
            EXPECT_EQ(dialogen.lastText(), QString::fromLatin1(g.melding)) << g.naam;
            EXPECT_EQ(f.aantalsteekproeven(), 0) << g.naam;
            EXPECT_FALSE(f.bezig()) << g.naam;
            EXPECT_TRUE(f.Startbutton->isEnabled()) << g.naam;
            EXPECT_TRUE(f.Edit4->isEnabled()) << g.naam;
            // The edit that holds the refused text says so while it holds it.
            if (QString::fromLatin1(g.niveau) == QStringLiteral("95%")) {
                // Only the mean or the standard deviation can be at fault in these cases, and the
                // mean is at fault only when it reads abc. The level case is left out because its
                // bad text sits in ComboBox3.
                QLineEdit* veld = QString::fromLatin1(g.mu) == QStringLiteral("abc") ? f.Edit4 : f.Edit6;
                EXPECT_TRUE(veld->styleSheet().contains(QStringLiteral("red"))) << g.naam;
                EXPECT_EQ(veld->toolTip(), QString::fromLatin1(g.melding)) << g.naam;
            }
        }
        // Valid text takes the red mark away at once, without a new start.
        f.Edit4->setText(QStringLiteral("1"));
        f.Edit6->setText(QStringLiteral("1"));
        EXPECT_TRUE(f.Edit4->styleSheet().isEmpty());
        EXPECT_TRUE(f.Edit6->styleSheet().isEmpty());
    });
}

TEST_F(TrouwVenster, ChangingThePopulationOrTheSampleClearsTheIntervalsAndSaveWaitsForTheNextStop)
{
    struct Geval {
        const char* naam;
        // The edit under test, made on a stopped run that has five intervals.
        std::function<void(TtrouwForm&)> verander;
        // True when the run must be on a proportion from the beginning, since p has no part in a
        // normal population.
        bool proportie;
    };
    const Geval gevallen[] = {
        {"the mean", [](TtrouwForm& f) { f.Edit4->setText(QStringLiteral("3")); }, false},
        {"the standard deviation", [](TtrouwForm& f) { f.Edit6->setText(QStringLiteral("2")); }, false},
        {"the sample size", [](TtrouwForm& f) { f.SpinEdit1->setValue(25); }, false},
        {"the population", [](TtrouwForm& f) { test::kies(f.ComboBox1, QStringLiteral("Proportion")); }, false},
        {"p", [](TtrouwForm& f) { f.RVSpinEdit1->setValue(0.2L); }, true},
    };
    // Each case opens its own window with the same seed, so no edit carries over to the next.
    for (const Geval& g : gevallen)
        metvenster([&](TtrouwForm& f) {
            if (g.proportie)
                test::kies(f.ComboBox1, QStringLiteral("Proportion"));
            snel(f, 5);
            f.stopsimuleren();
            ASSERT_TRUE(f.SpeedButton4->isEnabled());
            g.verander(f);
            EXPECT_EQ(f.aantalsteekproeven(), 0) << g.naam;
            EXPECT_EQ(f.reeks.laatste(), nullptr) << g.naam;
            EXPECT_TRUE(f.celtekst(0, 1).isEmpty()) << g.naam;
            EXPECT_TRUE(f.SpeedButton4->isEnabled()) << g.naam << ": until the next stop";
            // The button stays enabled over an empty series, so the click itself must do nothing;
            // an unchanged number of file dialogs shows that.
            const std::size_t gevraagd = bestanden.asked().size();
            QTest::mouseClick(f.SpeedButton4, Qt::LeftButton);
            EXPECT_EQ(bestanden.asked().size(), gevraagd) << g.naam << ": nothing to save";
            // A single interval and a stop are enough to have something to save again.
            f.startsimuleren();
            f.stopsimuleren();
            EXPECT_TRUE(f.SpeedButton4->isEnabled());
        });
}

TEST_F(TrouwVenster, TheSpeedButtonsDriveTheTimer)
{
    metvenster([&](TtrouwForm& f) {
        // Step during a Normal run: the timer stops and one step is made at once.
        QTest::mouseClick(f.SpeedButton[1], Qt::LeftButton);
        f.startsimuleren();
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 2000);
        EXPECT_EQ(f.aantalsteekproeven(), 1);
        // Choosing Step in a going run counts as a request for a step, which takes the count from
        // 1 to 2 without a tick.
        QTest::mouseClick(f.SpeedButton[0], Qt::LeftButton);
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_EQ(f.aantalsteekproeven(), 2);
        EXPECT_TRUE(f.SpeedButton[0]->isChecked());
        // The same button serves two purposes: in step mode it is Next and makes one interval, in
        // an interrupted timed run it is Continue.
        EXPECT_EQ(f.doorgaanbutton->toolTip(), QStringLiteral("Next"));
        QTest::mouseClick(f.doorgaanbutton, Qt::LeftButton);
        EXPECT_EQ(f.aantalsteekproeven(), 3);
        f.stopsimuleren();
    });
    for (int snelheid : {trouwsnelheid::normaal, trouwsnelheid::snel})
        metvenster([&](TtrouwForm& f) {
            // Step while the run is interrupted: the timer stops without a step; Next makes one.
            f.SpeedButtonClick(snelheid);
            f.startsimuleren();
            EXPECT_EQ(f.Timer1->interval(), snelheid == trouwsnelheid::normaal ? 2000 : 200);
            QTest::mouseClick(f.onderbrbutton, Qt::LeftButton);
            EXPECT_EQ(f.doorgaanbutton->toolTip(), QStringLiteral("Continue"));
            EXPECT_TRUE(f.doorgaanbutton->isEnabled());
            EXPECT_FALSE(f.onderbrbutton->isEnabled());
            // Stands for a tick that arrives after Interrupt. The handler has to ignore it by
            // itself, whatever the timer is doing.
            f.Timer1Timer();
            EXPECT_EQ(f.aantalsteekproeven(), 1) << "an interrupted run makes no step";
            // Unlike in the going run above, the count stays at 1 here; only the click on Next
            // brings it to 2.
            QTest::mouseClick(f.SpeedButton[0], Qt::LeftButton);
            EXPECT_FALSE(f.Timer1->isActive()) << snelheid;
            EXPECT_EQ(f.aantalsteekproeven(), 1) << snelheid;
            EXPECT_TRUE(f.doorgaanbutton->isEnabled());
            QTest::mouseClick(f.doorgaanbutton, Qt::LeftButton);
            EXPECT_EQ(f.aantalsteekproeven(), 2) << snelheid;
        });
}

TEST_F(TrouwVenster, SigmaKnownSwitchesEveryIntervalToTheZIntervalOfThePopulationSigma)
{
    metvenster([&](TtrouwForm& f) {
        f.Edit6->setText(QStringLiteral("2"));
        snel(f, 10);
        // The second header line of the SD column tells which standard deviation the intervals
        // use.
        EXPECT_EQ(f.DrawGrid1->kop(2).value(1), QStringLiteral("Sample"));
        const int x = f.PaintBox4->width() / 2, y = f.PaintBox4->height() / 2;
        // The click lands on the painted formula box, not on the check box, and must still switch
        // CheckBox1 on.
        QTest::mouseClick(f.PaintBox4, Qt::LeftButton, {}, QPoint(x, y));
        ASSERT_TRUE(f.CheckBox1->isChecked());
        EXPECT_EQ(f.DrawGrid1->kop(2).value(1), QStringLiteral("Population"));
        // With sigma known the width no longer depends on the sample: 2 * 1.959964 * 2 / sqrt(20)
        // is about 1.75305 for sigma 2, size 20 and level 95%. The intervals already made are
        // recomputed too, so all ten must have it. The tolerance covers the rounding of the z
        // value.
        for (const tintervalwaarde& w : f.reeks.steekproeven())
            EXPECT_NEAR(static_cast<double>(w.bovengrens - w.ondergrens), 2 * 1.959964 * 2 / std::sqrt(20.0), 1e-5);
        EXPECT_EQ(f.celtekst(2, 1), QStringLiteral("2.00")) << "the population's sigma";
    });
}

TEST_F(TrouwVenster, AFailedSaveIsReportedAndTheIntervalsStay)
{
    metvenster([&](TtrouwForm& f) {
        snel(f, 8);
        f.stopsimuleren();
        // The folder "missing" is not there, so the file cannot be created.
        const QString fout = map.filePath(QStringLiteral("missing/CONF0001.kws"));
        bestanden.choose(fout);
        QTest::mouseClick(f.SpeedButton4, Qt::LeftButton);
        ASSERT_FALSE(dialogen.shown().empty());
        EXPECT_EQ(dialogen.shown().back().soort, mtWarning);
        EXPECT_TRUE(dialogen.lastText().contains(fout)) << dialogen.lastText().toStdString();
        EXPECT_FALSE(QFileInfo::exists(fout));
        // A failed save must cost nothing: the intervals and the button stay, so the user can try
        // another place.
        EXPECT_EQ(f.aantalsteekproeven(), 8);
        EXPECT_TRUE(f.SpeedButton4->isEnabled());
    });
}

TEST_F(TrouwVenster, TheSpreadsheetGetsOneSheetWithTheFiveColumns)
{
    woordform = std::make_unique<TwoordForm>();
    // Replaces the step that opens the finished workbook, so the test starts no spreadsheet
    // program; true reports it as opened.
    woordform->opener = [](const QString&) { return true; };
    woordform->vulsheetinterval = 1000000;
    metvenster([&](TtrouwForm& f) {
        snel(f, 3);
        f.stopsimuleren();
        QTest::mouseClick(f.SpeedButton6, Qt::LeftButton);
        int kolommen = 0;
        QStringList cellen;
        // Reads the written workbook back into a column count and a flat list of cells.
        TwoordForm::openexcelfile(woordform->uitvoer()->workbookPath(), kolommen, cellen);
        EXPECT_EQ(kolommen, 5);
        // Five columns of one name and three intervals. Column k therefore starts at cell 4k: SD
        // at 4 and Result at 16.
        ASSERT_EQ(cellen.size(), 5 * 4);
        // Column by column: each name, then the three intervals oldest first.
        EXPECT_EQ(cellen[0], QStringLiteral("Mean"));
        EXPECT_EQ(cellen[4], QStringLiteral("SD"));
        EXPECT_EQ(cellen[16], QStringLiteral("Result"));
    });
    // These globals outlive the window, so they are cleared for the tests that follow in the same
    // process. A failed ASSERT in the body above does not skip this.
    woordform.reset();
    rekenblad = nullptr;
}

TEST_F(TrouwVenster, OutputShowsTheWindowWithoutTheResultBand)
{
    metvenster([&](TtrouwForm& f) {
        snel(f, 3);
        QImage uit;
        // Takes the output form before it is shown and keeps a copy of its source image, since the
        // form need not exist after the call.
        const tuitvoerbeeldtoner vorige = zetuitvoerbeeldtoner([&](Tprintbmpform& v) { uit = v.beeldbron; });
        QTest::mouseClick(f.BitBtn4, Qt::LeftButton);
        zetuitvoerbeeldtoner(vorige);
        ASSERT_FALSE(uit.isNull());
        EXPECT_EQ(uit.width(), f.width());
        EXPECT_EQ(uit.height(), f.height() - f.Panel3->height());
        // The band starts exactly where the image ends, so what is cut off is the bottom strip and
        // nothing above it.
        EXPECT_EQ(f.Panel3->y(), uit.height());
        EXPECT_GT(pixels(uit, limoen), 0) << "the picture is in it";
    });
}

TEST_F(TrouwVenster, InfoShowsThreeBalloonsAndClosingTheGeneralOneClosesTheOthers)
{
    metvenster([&](TtrouwForm& f) {
        QTest::mouseClick(f.inforbutton, Qt::LeftButton);
        for (tballonhint* h : {f.shintexperiment, f.shintgegevens, f.shintalgemeen}) {
            ASSERT_NE(h, nullptr);
            EXPECT_TRUE(h->isVisible());
        }
        EXPECT_EQ(f.shintgegevens->tekst(), QStringLiteral("Data from the sample."));
        EXPECT_TRUE(f.shintalgemeen->tekst().startsWith(QStringLiteral("Confidence intervals\n")));
        // Only the general balloon is clicked; the other two have to close along with it.
        QTest::mouseClick(f.shintalgemeen, Qt::LeftButton);
        for (tballonhint* h : {f.shintexperiment, f.shintgegevens, f.shintalgemeen})
            EXPECT_FALSE(h->isVisible());
    });
}

TEST_F(TrouwVenster, ThePictureStartsWhereTheTableGraphColumnStarts)
{
    metvenster([&](TtrouwForm& f) {
        for (const char* populatie : {"Normal distribution", "Proportion"}) {
            test::kies(f.ComboBox1, QString::fromLatin1(populatie));
            ttrouwtabel& t = *f.DrawGrid1;
            const int grafiek = static_cast<int>(t.breedten.size()) - 1;
            // The graph is the last column. A proportion has no SD column, so its index drops from
            // 4 to 3 and the left edge has to be worked out again for each population.
            EXPECT_EQ(grafiek, QString::fromLatin1(populatie) == QStringLiteral("Proportion") ? 3 : 4);
            // The table and the picture have different parents, so both points are brought to
            // window coordinates before they are compared.
            const QPoint tabel = t.viewport()->mapTo(&f, QPoint(t.kolomlinks(grafiek), 0));
            const QPoint beeld = f.PaintBox1->mapTo(&f, QPoint(0, 0));
            EXPECT_EQ(beeld.x(), tabel.x()) << populatie;
            EXPECT_EQ(f.Panel4->width(), tabel.x()) << populatie;
            for (int k = 0; k < grafiek; ++k)
                for (const QString& regel : t.kop(k))
                    EXPECT_LE(QFontMetrics(kleinfont).horizontalAdvance(regel) + 10,
                              t.breedten[static_cast<std::size_t>(k)])
                        << regel.toStdString();
        }
    });
}

TEST_F(TrouwVenster, TheTrueParameterHeadsTheGraphColumnOnlyWhileARunGoesOn)
{
    metvenster([&](TtrouwForm& f) {
        ttrouwtabel& t = *f.DrawGrid1;
        // Counts the dark pixels in the header cell of the graph column, which is column 4 for the
        // normal population. The cell is rendered afresh on each call, so a change shows without
        // handling events first.
        const auto kopinkt = [&] {
            const QRect vak = t.celvak(4, 0);
            const QImage kop = t.viewport()->grab(vak).toImage();
            int n = 0;
            for (int y = 0; y < kop.height(); ++y)
                for (int x = 0; x < kop.width(); ++x)
                    if (qGray(kop.pixel(x, y)) < 128)
                        ++n;
            return n;
        };
        EXPECT_EQ(kopinkt(), 0);
        snel(f, 2);
        EXPECT_GT(kopinkt(), 10) << "mu = 0 above the mean";
        f.stopsimuleren();
        EXPECT_EQ(kopinkt(), 0);
    });
}

// Every tool button carries its hint as its tip; those without a symbol of their own show it too.
TEST_F(TrouwVenster, TheToolButtonsCarryTheirHintAsTipAndWithoutASymbolAsCaption)
{
    metvenster([&](TtrouwForm& f) {
        const struct {
            QToolButton* knop;
            const char* hint;
            // True for a button without a symbol, where the hint must also be the visible text;
            // for the others only the tip is checked.
            bool alscaption;
        } knoppen[] = {{f.SpeedButton4, "Save results experiment", false},
                       {f.SpeedButton6, "Excel", true},
                       {f.BitBtn4, "Output", true},
                       {f.infobutton, "Help", true},
                       {f.okbtn, "Close", true},
                       {f.Startbutton, "Begin", false},
                       {f.onderbrbutton, "Interrupt", false},
                       {f.Stopbutton, "Stop", false}};
        for (const auto& k : knoppen) {
            // Adds the hint to any failure below, which would otherwise not tell which button it
            // concerns.
            SCOPED_TRACE(k.hint);
            EXPECT_EQ(k.knop->toolTip(), QString::fromLatin1(k.hint));
            if (k.alscaption)
                EXPECT_EQ(k.knop->text(), QString::fromLatin1(k.hint));
        }
    });
}
