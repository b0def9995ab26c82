// The population picture and the sample band of the sampling window offscreen, through the
// window's own controls: a run in Step speed with every marker, the bar chart, the hidden
// population band, refused parameters and the renders of every population kind.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <set>
#include <gtest/gtest.h>

#include "core/gui/kansedit.h"
#include "core/simklok.h"
#include "core/vars.h"
#include "platform/random.h"
#include "platform/tcolor.h"
#include "sampling/distsampling.h"
#include "sampling/gui/samplingbeeldvak.h"
#include "sampling/gui/samplingform.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Runs body on the window that menu code 2004 opens. The modal shower is replaced by a lambda that
// calls body and returns, so nothing waits for a user. The window belongs to startmodule: a
// reference to it or to its pictures must not be kept after body ends.
void metvenster(const std::function<void(TsamplingForm&)>& body)
{
    programRandom().seed(7);
    // The settings and the start file are globals that outlive a window, so both are emptied
    // first. Otherwise the controls would open with what an earlier test left behind.
    huidigesampling.reset();
    startbestandsampling2.clear();
    bool gezien = false;
    // zetmodaaltoner hands back the shower that was in place, which has to be put back once
    // startmodule returns. The lambda captures locals of this function by reference and may not
    // stay installed.
    const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<TsamplingForm*>(&d);
        if (f) {
            // A maximized window has to become normal first, or the fixed size would not take hold
            // and the pixel counts would depend on the screen.
            f->setWindowState(Qt::WindowNoState);
            f->resize(1400, 900);
            f->show();
            // Delivers the pending layout and paint events, so body finds the bands at their final
            // size.
            QApplication::processEvents();
            body(*f);
            // A failing ASSERT inside body only leaves body, so this line and the restoring steps
            // after startmodule still run. gezien says that the window came up, not that the
            // checks passed.
            gezien = true;
        }
        return 1;
    });
    startmodule(2004);
    zetmodaaltoner(vorige);
    EXPECT_TRUE(gezien);
    huidigesampling.reset();
}

// Puts a clock under the test's control for as long as the object lives. The lambda holds this, so
// a Klok must not be copied, and it is declared outside metvenster so that it outlives the window
// that reads it.
struct Klok {
    Klok() { vorige = zetsimklok([this] { return nu; }); }
    ~Klok() { zetsimklok(vorige); }
    std::int64_t nu = 5000;
    tklokbron vorige;
};

// Lets the values and the statistic of the current sample fall to the end.
void uitlopen(TsamplingForm& f, Klok& klok)
{
    // Calls the timer slots by hand and moves the clock 40 per pass, so the fall takes no real
    // time. The limit of 2000 passes keeps an animation that does not end from hanging the test;
    // on reaching it the loop just returns with a timer still active.
    for (int i = 0; i < 2000 && (f.Timer2->isActive() || f.Timer3->isActive()); ++i) {
        klok.nu += 40;
        if (f.Timer2->isActive())
            f.Timer2Timer();
        else
            f.Timer3Timer();
    }
}

// Counts the pixels of exactly this colour in rows y0 to y1, both included. A negative y1 means
// down to the last row, and rows outside the picture are skipped. Blended edge pixels do not
// match, and the alpha byte is masked away on both sides.
int telkleur(const QImage& beeld, TColor kleur, int y0 = 0, int y1 = -1)
{
    const QRgb doel = tcolorToQColor(kleur).rgb();
    if (y1 < 0)
        y1 = beeld.height() - 1;
    int n = 0;
    for (int y = std::max(y0, 0); y <= y1 && y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if ((beeld.pixel(x, y) & 0xFFFFFF) == (doel & 0xFFFFFF))
                ++n;
    return n;
}

// A TColor carries red in its lowest byte, the reverse of QRgb: rood 0x0000FF becomes QColor(255,
// 0, 0) and blauw 0xFF0000 is pure blue. telkleur converts before it compares.
constexpr TColor maroon = 0x000080, rood = 0x0000FF, limoen = 0x00FF00, teal = 0x808000, blauw = 0xFF0000;

// Goes through click, not setChecked, so the handlers of a real click run. A click toggles a check
// box, hence the test first. Asking false of a checked radio button in an exclusive group would
// leave it checked.
void klik(QAbstractButton* b, bool aan)
{
    if (b->isChecked() != aan)
        b->click();
}

} // namespace

TEST(SamplingBands, AStepRunShowsTheSampleWithEveryMarker)
{
    test::WithProfile profiel;
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        EXPECT_EQ(f.Label28->text(), "..") << "no sample yet";
        EXPECT_EQ(f.Label80->text(), "..");
        // the empty band: its title and axis, no dots
        EXPECT_GT(telkleur(f.steekproefbeeld(), blauw), 0);
        EXPECT_EQ(telkleur(f.steekproefbeeld(), rood), 0);

        f.ComboBox1->setCurrentIndex(populatiesoort::linksscheef);
        // CheckBox2 and CheckBox3 decide where markers show, in the population and in the sample.
        // The four clicks after them decide which markers: mean, median, one of the spread choices
        // and the box plot.
        klik(f.CheckBox2, true);
        klik(f.CheckBox3, true);
        klik(f.gemiddelde, true);
        klik(f.mediaan, true);
        klik(f.LMDRadioButton[0], true);
        klik(f.boxplot, true);
        EXPECT_GT(telkleur(f.populatiebeeld(), maroon), 1000) << "the bars of the shape";
        EXPECT_GT(telkleur(f.populatiebeeld(), teal), 0) << "the population median";
        EXPECT_EQ(f.PaintBox1->beeld(), f.populatiebeeld()) << "copied while shown";

        f.Startbutton->click();
        ASSERT_TRUE(f.run().bezig());
        uitlopen(f, klok);
        // Start already took the first sample, so ten presses bring the counter to 11. Each sample
        // is run out before the next press.
        for (int i = 0; i < 10; ++i) {
            // Which of the two buttons is enabled depends on the state of the run. A click on a
            // disabled button does nothing, so the live one is chosen anew in each pass.
            QAbstractButton* stap = f.doorgaanbutton->isEnabled() ? f.doorgaanbutton : f.onderbrbutton;
            stap->click();
            if (i == 9) {
                // halfway through the fall the box shows a falling dot over its cached picture
                klok.nu += 400;
                f.Timer2Timer();
                // Guarded, because a fall that is already over leaves nothing on top of the
                // picture to look for.
                if (f.Timer2->isActive()) {
                    EXPECT_TRUE(f.PaintBox2->bovenop);
                    // The grab paints the widget with its overlay, while steekproefbeeld holds
                    // only what has landed. QImage treats pictures of different formats as
                    // unequal, so the conversion keeps the format of the grab from deciding the
                    // outcome.
                    EXPECT_NE(f.PaintBox2->grab().toImage().convertToFormat(QImage::Format_RGB32),
                              f.steekproefbeeld());
                }
            }
            uitlopen(f, klok);
        }
        EXPECT_EQ(f.Label42->text(), "11");
        const tuitkomst* s = f.run().huidige();
        ASSERT_NE(s, nullptr);
        // Held as a value, so the redraws caused by later clicks do not change what these checks
        // read. The band on the next line is a reference and does follow the window.
        const QImage beeld = f.steekproefbeeld();
        const tbandindeling& b = f.steekproefband();
        for (const tposition& w : s->waarden) {
            // The pixel check is only meaningful for a landed value, so one that is still falling
            // ends the body here.
            ASSERT_TRUE(w.zichtbaar);
            EXPECT_EQ(beeld.pixel(w.x, w.y) & 0xFFFFFF, tcolorToQColor(rood).rgb() & 0xFFFFFF) << "dot at " << w.x;
            EXPECT_LT(w.y, b.vonder);
            EXPECT_GE(w.y, b.vboven);
        }
        // mean triangle and median line below the base line, the box plot near the bottom
        EXPECT_GT(telkleur(beeld, maroon, b.vonder + 1, b.vonder + 12), 0);
        EXPECT_GT(telkleur(beeld, teal, b.vonder + 1, b.vonder + 12), 0);
        // The dots are red as well, but the loop above showed that they all lie above vonder. Red
        // in these twelve rows therefore has to come from a marker.
        EXPECT_GT(telkleur(beeld, rood, b.vonder + 1, b.vonder + 12), 0) << "the m +- s bracket";
        EXPECT_GT(telkleur(beeld, rood, beeld.height() - 22, beeld.height() - 1), 40) << "the box plot";
        EXPECT_EQ(f.Label64->text(), "6");
        EXPECT_NE(f.Label28->text(), "..");
        EXPECT_FALSE(f.Label28->text().isEmpty());
        f.steekproefbeeld().save(test::renderFolder("sampling") + "/sample-dots-markers.png");
        f.grab().save(test::renderFolder("sampling") + "/sampling-step-run.png");

        // without the box plot the bottom rows stay free of red
        klik(f.boxplot, false);
        // Three rows from the middle of the strip that held the box plot a moment ago.
        EXPECT_EQ(telkleur(f.steekproefbeeld(), rood, f.steekproefbeeld().height() - 12,
                           f.steekproefbeeld().height() - 10),
                  0);

        // the bar chart of the same sample
        f.Histogramsample->click();
        ASSERT_TRUE(f.Histogramsample->isChecked());
        // Counting stops one row above vonder, so the red bracket under the base line cannot pass
        // for bars.
        EXPECT_GT(telkleur(f.steekproefbeeld(), rood, f.steekproefband().vboven, f.steekproefband().vonder - 1), 30);
        f.steekproefbeeld().save(test::renderFolder("sampling") + "/sample-bar-chart.png");
        f.Stopbutton->click();
    });
}

TEST(SamplingBands, TheHiddenPopulationBandIsDrawnButNotCopied)
{
    test::WithProfile profiel;
    metvenster([](TsamplingForm& f) {
        // A copy of what the box shows now, to be compared after the population has changed behind
        // the hidden box.
        const QImage getoond = f.PaintBox1->beeld();
        ASSERT_FALSE(getoond.isNull());
        f.Button4->click();
        EXPECT_EQ(f.Button4->text(), "Show population");
        EXPECT_TRUE(f.PaintBox1->isHidden());
        f.gemnormaal->setValue(2);
        EXPECT_NE(f.populatiebeeld(), getoond) << "still drawn into its picture";
        EXPECT_EQ(f.PaintBox1->beeld(), getoond) << "but not onto the hidden box";
        // The statistics follow the edit although the band is hidden; only the copying to the box
        // is left out.
        EXPECT_DOUBLE_EQ(static_cast<double>(f.populatiekentallen().gemiddelde), 2);
        // Showing the band again has to copy the current picture, not bring back the one from
        // before the edit.
        f.Button4->click();
        EXPECT_EQ(f.Button4->text(), "Hide population");
        EXPECT_EQ(f.PaintBox1->beeld(), f.populatiebeeld());
    });
}

TEST(SamplingBands, ANormalSpreadOfZeroKeepsThePictureAndTheStatistics)
{
    test::WithProfile profiel;
    metvenster([](TsamplingForm& f) {
        // A valid mean and spread are set first, so that the checks after the refusal can tell
        // that the last valid values were kept.
        f.gemnormaal->setValue(3);
        f.sprnormaal->setValue(2);
        const QImage voor = f.populatiebeeld();
        EXPECT_DOUBLE_EQ(static_cast<double>(f.populatiekentallen().sd), 2);
        // The normal density divides by the standard deviation, so 0 gives no curve. Picture and
        // statistics both stay at mean 3 and spread 2, in step with each other.
        f.sprnormaal->setValue(0);
        EXPECT_EQ(f.populatiebeeld(), voor);
        EXPECT_DOUBLE_EQ(static_cast<double>(f.populatiekentallen().sd), 2);
        EXPECT_DOUBLE_EQ(static_cast<double>(f.populatiekentallen().gemiddelde), 3);
    });
}

TEST(SamplingBands, GoingBackToDotsAboveThreeThousandValuesClearsTheResults)
{
    test::WithProfile profiel;
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        // The first size past the limit for dots. The sample has to be a bar chart before Start.
        f.LMDSpinEdit5->setValue(3001);
        f.Histogramsample->click();
        ASSERT_TRUE(f.Histogramsample->isChecked());
        f.Startbutton->click();
        uitlopen(f, klok);
        f.Stopbutton->click();
        ASSERT_FALSE(f.run().uitkomsten().empty());
        // Unticks the bar chart. 3001 values cannot be shown as dots, so the results go: the list
        // is empty, huidige gives null and the label returns to its empty text.
        f.Histogramsample->click();
        EXPECT_TRUE(f.run().uitkomsten().empty());
        EXPECT_EQ(f.run().huidige(), nullptr);
        EXPECT_EQ(f.Label28->text(), "..");

        // at 3000 the dots come back with the sample kept
        f.LMDSpinEdit5->setValue(3000);
        f.Histogramsample->click();
        f.Startbutton->click();
        uitlopen(f, klok);
        f.Stopbutton->click();
        f.Histogramsample->click();
        EXPECT_FALSE(f.run().uitkomsten().empty());
    });
}

TEST(SamplingBands, ProportionsHideTheBoxPlotAndPileRedAndLime)
{
    test::WithProfile profiel;
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        f.ComboBox1->setCurrentIndex(populatiesoort::proporties);
        klik(f.CheckBox3, true);
        // Ticked although the box is hidden for this population: the tick alone must not bring a
        // box plot into the picture.
        klik(f.boxplot, true);
        EXPECT_TRUE(f.boxplot->isHidden());
        f.Startbutton->click();
        uitlopen(f, klok);
        const QImage beeld = f.steekproefbeeld();
        // Only three rows are searched, since the zeros of the sample are red dots higher up.
        EXPECT_EQ(telkleur(beeld, rood, beeld.height() - 12, beeld.height() - 10), 0) << "no box plot";
        const tuitkomst* s = f.run().huidige();
        ASSERT_NE(s, nullptr);
        for (const tposition& w : s->waarden)
            EXPECT_EQ(beeld.pixel(w.x, w.y) & 0xFFFFFF,
                      tcolorToQColor(w.waarde != 0 ? limoen : rood).rgb() & 0xFFFFFF);
        EXPECT_EQ(f.Label79->text(), QString::number(s->successen));
        f.Stopbutton->click();
    });
}

TEST(SamplingBands, RendersOfEveryPopulationKind)
{
    test::WithProfile profiel;
    metvenster([](TsamplingForm& f) {
        // Indexed by the position in ComboBox1, so the names have to stay in the order of its
        // items.
        const char* namen[] = {"normal",      "uniform-discrete", "uniform", "exponential", "proportions",
                               "left-skewed", "right-skewed",     "two-peaks", "v-shape",   "own"};
        // Gives the own distribution, the last item, a flat shape at half its maximum, 50 of 100,
        // so that it has bars to count.
        huidigesampling->hoogten.fill(50);
        huidigesampling->eigenmaximum = 100;
        klik(f.CheckBox2, true);
        klik(f.gemiddelde, true);
        klik(f.mediaan, true);
        klik(f.LMDRadioButton[1], true);
        for (int k = 0; k < 10; ++k) {
            f.ComboBox1->setCurrentIndex(k);
            const QImage& b = f.populatiebeeld();
            // Proportions are drawn in red and lime, so the maroon count of the other kinds does
            // not apply to them.
            if (k == populatiesoort::proporties) {
                EXPECT_GT(telkleur(b, rood), 0);
                EXPECT_GT(telkleur(b, limoen), 0);
            } else {
                EXPECT_GT(telkleur(b, maroon), 200) << namen[k];
            }
            b.save(test::renderFolder("sampling") + "/population-" + namen[k] + ".png");
        }
        // The loop ended on the own distribution, so proportions must be chosen again before the
        // two radio buttons switch between the ball pool and the bars.
        f.ComboBox1->setCurrentIndex(populatiesoort::proporties);
        f.RadioButton1->click();
        EXPECT_GT(telkleur(f.populatiebeeld(), limoen), 0);
        f.populatiebeeld().save(test::renderFolder("sampling") + "/population-ball-pool.png");
        f.RadioButton2->click();
        f.populatiebeeld().save(test::renderFolder("sampling") + "/population-proportions-bars.png");
    });
}

// With the sample as a bar chart the values still fall to their own places on the baseline, not
// into the band's corner.
TEST(SamplingBands, ABarChartSamplesValuesFallToTheirPlaces)
{
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        klik(f.Histogramsample, true);
        f.SpeedButton[1]->click();
        f.Startbutton->click();
        // Read before the clock has moved: the places are already worked out when the sample is
        // drawn, not when a value lands.
        const tuitkomst* s = f.run().huidige();
        ASSERT_NE(s, nullptr);
        const tbandindeling& b = f.steekproefband();
        for (const tposition& w : s->waarden) {
            // The column is value times scale plus offset, rounded to a whole pixel. With a scale
            // of 10 and an offset of 200, the value 3.25 gives 232.5 and lands on 232, as
            // nearbyint rounds halves to even by default.
            EXPECT_EQ(w.x, static_cast<std::int32_t>(std::nearbyint(w.waarde * b.schaal + b.offset))) << w.waarde;
            EXPECT_EQ(w.y, b.vonder);
        }
        // One tick of the clock starts the first value and leaves it at the top of the band, which
        // is where the pixel checks look.
        klok.nu += 1;
        f.Timer2Timer();
        ASSERT_EQ(f.run().dotteller(), 1);
        const QImage gezien = f.PaintBox2->grab().toImage();
        const tposition& eerste = s->waarden[0];
        EXPECT_EQ(gezien.pixelColor(eerste.x, b.vboven), QColor(255, 0, 0)) << "the first value at the top, above its place";
        EXPECT_EQ(gezien.pixelColor(b.vlinks + 1, b.vboven), QColor(Qt::white)) << "not in the corner";
        EXPECT_TRUE(gezien.save(test::renderFolder("sampling") + "/sample-bar-chart-falling-value.png"));
        f.Stopbutton->click();
    });
}

// After Begin, when the controls beside the bands have taken their room, each band's axis still
// spans its own box: the sample band is not laid out on the population picture's width.
TEST(SamplingBands, AfterBeginEachBandsAxisSpansItsOwnBox)
{
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        // One kind with a formula and one with a fixed shape of bars, each through a full start
        // and stop.
        for (const int soort : {populatiesoort::normaal, populatiesoort::linksscheef}) {
            f.ComboBox1->setCurrentIndex(soort);
            QApplication::processEvents();
            f.Startbutton->click();
            QApplication::processEvents();
            f.doorgaanbutton->click();
            // Worked example for a box 1000 wide: the axis must be longer than 1000 - 100 - 81 =
            // 819, so columns of 11 pixels pass with 880 and columns of 10 fail with 800.
            const int w2 = f.PaintBox2->width();
            const tbandindeling& b = f.steekproefband();
            EXPECT_EQ(f.steekproefbeeld().width(), w2) << soort;
            // 80 whole columns of (width - 6 w) div 81: at most a tenth and a column short
            EXPECT_GT(80 * b.c, w2 - w2 / 10 - 81) << soort << ": the sample axis fills its box";
            // hlinks is the margin on the left and w2 - hrechts the one on the right. They may
            // differ by a column at most, which whole-pixel columns can cause.
            EXPECT_NEAR(b.hlinks, w2 - b.hrechts, b.c) << soort << ": and is centred";
            const int w1 = f.PaintBox1->width();
            EXPECT_EQ(f.populatiebeeld().width(), w1) << soort;
            EXPECT_GT(f.populatielayout.rechts - f.populatielayout.links, w1 - w1 / 10 - 81) << soort;
            if (soort == populatiesoort::linksscheef)
                EXPECT_TRUE(f.grab().save(test::renderFolder("sampling") + "/sampling-after-begin-left-skewed.png"));
            f.Stopbutton->click();
            // Clears the results, so the next kind starts without the sample of this one.
            f.SpeedButton4->click();
        }
    });
}

// The bars of a Uniform discrete sample stand on the sample band's own axis, centred on their
// whole values.
TEST(SamplingBands, UniformDiscreteBarsStandOnTheSampleAxis)
{
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        f.ComboBox1->setCurrentIndex(populatiesoort::discreet);
        QApplication::processEvents();
        klik(f.Histogramsample, true);
        f.Startbutton->click();
        // Stopping at once puts the whole sample in place, so the bars can be checked without
        // moving the clock.
        f.Stopbutton->click();
        const tuitkomst* s = f.run().huidige();
        ASSERT_NE(s, nullptr);
        const tbandindeling& b = f.steekproefband();
        const QImage& beeld = f.steekproefbeeld();
        // Equal values share a bar, so each different value is looked up once.
        std::set<long double> waarden;
        for (const tposition& w : s->waarden)
            waarden.insert(w.waarde);
        for (const long double v : waarden) {
            const int x = static_cast<int>(std::nearbyint(v * b.schaal + b.offset));
            // Two rows above the base line even a low bar is hit, while the axis itself is not.
            EXPECT_EQ(beeld.pixelColor(x, b.vonder - 2), QColor(255, 0, 0)) << "a bar over " << static_cast<double>(v);
        }
        EXPECT_TRUE(beeld.save(test::renderFolder("sampling") + "/sample-bar-chart-uniform-discrete.png"));
    });
}
