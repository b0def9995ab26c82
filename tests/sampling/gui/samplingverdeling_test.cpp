// The sampling-distribution band and the test page of the sampling window offscreen, through the
// window's own controls and its timers' step methods on a manual clock: a Fast run to 1,200
// samples, the markers by speed, the slider drag, the statistic change, the test page's dots and
// density bars, the separators, a new hypothesis and the renders of both pages and the panels.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "core/gui/kansedit.h"
#include "core/simklok.h"
#include "core/vars.h"
#include "platform/random.h"
#include "platform/tcolor.h"
#include "sampling/distsampling.h"
#include "sampling/gui/samplingbeeldvak.h"
#include "sampling/gui/samplingform.h"
#include "sampling/samplingtoetsen.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Opens the window through its module code and runs `body` inside the replaced modal shower, so
// the form exists only during `body`. The current settings are shared by the whole program and are
// therefore reset both before the start and after it: no test inherits them from another.
void metvenster(const std::function<void(TsamplingForm&)>& body)
{
    programRandom().seed(21);
    huidigesampling.reset();
    startbestandsampling2.clear();
    bool gezien = false;
    const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
        if (auto* f = dynamic_cast<TsamplingForm*>(&d)) {
            f->setWindowState(Qt::WindowNoState);
            f->resize(1400, 900);
            f->show();
            QApplication::processEvents();
            body(*f);
            gezien = true;
        }
        return 1;
    });
    startmodule(2004);
    zetmodaaltoner(vorige);
    EXPECT_TRUE(gezien);
    huidigesampling.reset();
}

// Installs a clock that stands at `nu` and puts the previous one back at the end. The lambda reads
// this object, so it must outlive the window. The tests here leave `nu` alone and move the run by
// calling step methods.
struct Klok {
    Klok() { vorige = zetsimklok([this] { return nu; }); }
    ~Klok() { zetsimklok(vorige); }
    std::int64_t nu = 5000;
    tklokbron vorige;
};

// A TColor has blue in its high byte and red in its low one, the reverse of QRgb. That is why
// 0xFF0000 is blue here and why colours go through tcolorToQColor before they are compared with
// pixels.
constexpr TColor blauw = 0xFF0000, maroon = 0x000080, rood = 0x0000FF;

// Counts exact matches only, leaving out the alpha byte. Pixels blended at a smoothed edge do not
// count, so tests compare with a low bound or with zero.
int telkleur(const QImage& beeld, TColor kleur)
{
    const QRgb doel = tcolorToQColor(kleur).rgb() & 0xFFFFFF;
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if ((beeld.pixel(x, y) & 0xFFFFFF) == doel)
                ++n;
    return n;
}

// Clicks instead of setting the state, so that whatever the window ties to a click runs as well. A
// click toggles a check box, so it is given only when the state has to change.
void klik(QAbstractButton* b, bool aan)
{
    if (b->isChecked() != aan)
        b->click();
}

// Fast steps of one sample each (the clock stands still) until `aantal` are shown.
void snel(TsamplingForm& f, int aantal)
{
    // `aantal` is the total to be shown, not a number to add: snel(f, 150) after snel(f, 1) takes
    // 149 steps. After a stop the run is started again first. The loop ends only because steps at
    // Fast show samples.
    if (!f.run().bezig()) {
        f.SpeedButton[samplingsnelheid::snel]->click();
        f.Startbutton->click();
    }
    while (f.run().getoond() < aantal)
        f.Timer1Timer();
}

void muis(QWidget* w, QEvent::Type soort, int x)
{
    const QPointF p(x, w->height() / 2);
    // Follows Qt's rules for mouse events: a move names no button but reports the left one as
    // held, and a release names the left button with none held any more. Only x varies; y is
    // always halfway down the widget.
    QMouseEvent e(soort, p, w->mapToGlobal(p), soort == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

bool blauwbij(const QImage& b, int x, int y) { return (b.pixel(x, y) & 0xFFFFFF) == (tcolorToQColor(blauw).rgb() & 0xFFFFFF); }

} // namespace

TEST(SamplingDistributionWindow, AFastRunToTwelveHundredSamplesThenTheTTest)
{
    test::WithProfile profiel;
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        const QString map = test::renderFolder("sampling");
        ASSERT_EQ(f.ComboBox2->currentText(), "Mean");
        EXPECT_EQ(f.LMDGroupBox7->title(), "Statistics: mean");
        EXPECT_EQ(f.Label38->text(), "..");
        klik(f.CheckBox4, true);
        klik(f.gemiddelde, true);
        klik(f.LMDRadioButton[0], true);
        klik(f.CheckBox5, true);
        snel(f, 1);
        EXPECT_GT(telkleur(f.verdelingsbeeld(), maroon), 0) << "Fast shows the markers from the first sample on";
        snel(f, 150);
        // the dots lie on the population's axis
        const tbandindeling& b = f.verdelingsband();
        // The axis starts three standard deviations below the population mean: a mean of 100 and a
        // deviation of 15 would give 55.
        EXPECT_EQ(f.verdelingsassen().horizontaal.minimum, -3 * f.sprnormaal->value() + f.gemnormaal->value());
        int blauwe = 0; // a few dots lie under the markers
        for (int i = 0; i < 150; ++i) {
            const tuitkomst& u = *f.run().uitkomsten()[static_cast<std::size_t>(i)];
            // The same conversion as the drawing uses, from value to whole pixel. With a scale of
            // 100 and an offset of 300 the value 0.5 lands on 350.
            EXPECT_EQ(u.x, static_cast<int>(std::lround(u.waarde * b.schaal + b.offset)));
            blauwe += blauwbij(f.verdelingsbeeld(), u.x, u.y);
        }
        EXPECT_GE(blauwe, 140);
        EXPECT_EQ(f.verdelingboven().geplaatst, 1);
        EXPECT_EQ(f.Label66->text(), QString::number(f.run().gesorteerd().count()));
        f.verdelingsbeeld().save(map + "/distribution-dots.png");

        // The 1001st sample switches the bars on and locks the box.
        snel(f, 1001);
        EXPECT_TRUE(f.histogram->isChecked());
        EXPECT_FALSE(f.histogram->isEnabled());
        snel(f, 1200);
        f.CheckBox1->click(); // normal approximation
        EXPECT_TRUE(f.CheckBox1->isChecked());
        EXPECT_GT(telkleur(f.verdelingsbeeld(), rood), 50) << "the normal curve";
        EXPECT_FALSE(f.verdelingsstaven().staven.empty());
        const tuitkomst& k = *f.run().gesorteerd().kentallen;
        // The curve must take over the mean and deviation kept with the sorted outcomes, so exact
        // equality is asked, with no tolerance.
        EXPECT_EQ(f.normaalbenadering().reeel1, k.gemiddelde);
        EXPECT_EQ(f.normaalbenadering().reeel2, k.sd);
        f.verdelingsbeeld().save(map + "/distribution-bars-normal-sliders.png");

        f.Button1->click(); // Tests
        EXPECT_EQ(f.Notebook2->currentIndex(), 1);
        EXPECT_FALSE(f.LMDGroupBox9->isHidden());
        f.ComboBox3->setCurrentIndex(samplingtoets::t);
        EXPECT_EQ(f.LMDGroupBox9->title(), "Statistics: t-test");
        EXPECT_EQ(f.Notebook3->currentIndex(), 1);
        EXPECT_TRUE(f.Label78->text().contains(QChar('\n')));
        EXPECT_FALSE(f.toetsstaven().staven.empty()) << "1,200 outcomes: density bars";
        long double som = 0;
        for (std::int32_t t : f.toetsstaven().tellingen)
            som += t;
        // The bars need not hold each outcome, so a few may be absent from the sum, while the
        // label counts all 1200.
        EXPECT_GT(som, 1150);
        EXPECT_EQ(f.Label71->text(), "1200");
        f.toetsbeeld().save(map + "/test-density-bars.png");
        f.Stopbutton->click();
        f.grab().save(map + "/sampling-test-page.png");
        for (tbeeldvak* p : {f.PaintBox10, f.PaintBox6, f.PaintBox7, f.PaintBox8}) {
            f.Notebook3->setCurrentWidget(p);
            // A page has to be the current one before its picture can be judged; handling the
            // events lets it be shown and painted first.
            QApplication::processEvents();
            EXPECT_GT(telkleur(p->beeld(), 0x000000), 20) << p->objectName().toStdString();
            p->grab().save(map + "/panel-" + p->objectName() + ".png");
        }
    });
}

TEST(SamplingDistributionWindow, MarkersFollowTheSecondSampleInStepSpeed)
{
    test::WithProfile profiel;
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        klik(f.CheckBox4, true);
        klik(f.gemiddelde, true);
        f.SpeedButton[samplingsnelheid::stap]->click();
        f.Startbutton->click();
        // One sample has begun and no marker is drawn yet at Step speed. Next begins the second,
        // and the markers appear. At Fast they are there from the first sample.
        EXPECT_EQ(telkleur(f.verdelingsbeeld(), maroon), 0);
        f.doorgaanbutton->click();
        EXPECT_GT(telkleur(f.verdelingsbeeld(), maroon), 0);
        // the statistic falls as an overlay over the band
        f.Timer2->stop();
        for (int i = 0; i < 8; ++i)
            f.Timer3Timer();
        EXPECT_TRUE(static_cast<bool>(f.PaintBox3->bovenop));
        f.Stopbutton->click();
    });
}

TEST(SamplingDistributionWindow, DraggingASliderOverTheBarsRedrawsThem)
{
    test::WithProfile profiel;
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        klik(f.CheckBox5, true);
        snel(f, 200);
        f.Stopbutton->click();
        klik(f.histogram, true);
        // A reference, so the checks after the drag see the moved slider; the position, count and
        // picture below are copies from before it.
        t_schuif& boven = f.verdelingboven();
        const int van = boven.pixel;
        const std::int32_t voor = boven.aantal1;
        const QImage beeld = f.verdelingsbeeld();
        // Pressed two pixels beside the slider, which is still near enough to grab it.
        muis(f.PaintBox3, QEvent::MouseButtonPress, van + 2);
        EXPECT_EQ(f.gesleept(), &boven);
        muis(f.PaintBox3, QEvent::MouseMove, van - 60);
        muis(f.PaintBox3, QEvent::MouseButtonRelease, van - 60);
        EXPECT_EQ(f.gesleept(), nullptr);
        // The inverse of the drawing conversion. The slider ends at the pointer itself, at van -
        // 60, and the two pixels by which the press missed it are not carried along.
        EXPECT_NEAR(boven.waarde, f.verdelingsband().waardebij0 + (van - 60) / f.verdelingsband().schaal, 1e-9);
        EXPECT_EQ(boven.pixel, van - 60);
        EXPECT_GT(boven.aantal1, voor) << "more samples beyond the slider";
        EXPECT_NE(f.verdelingsbeeld(), beeld);
        EXPECT_FALSE(f.verdelingsstaven().staven.empty());
    });
}

TEST(SamplingDistributionWindow, AnotherStatisticReplotsEverySample)
{
    test::WithProfile profiel;
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        snel(f, 300);
        f.Stopbutton->click();
        f.ComboBox2->setCurrentIndex(1); // Standard deviation
        EXPECT_EQ(f.LMDGroupBox7->title(), "Statistics: standard deviation");
        // Each outcome keeps its own standard deviation whichever statistic is shown, so the
        // expected list can be built from the run and sorted. Exact equality shows that the window
        // reused these values and drew no new samples.
        std::vector<long double> sd;
        for (int i = 0; i < 300; ++i)
            sd.push_back(f.run().uitkomsten()[static_cast<std::size_t>(i)]->sd);
        std::sort(sd.begin(), sd.end());
        const tsortlist& l = f.run().gesorteerd();
        ASSERT_EQ(l.count(), 300);
        for (int i = 0; i < 300; ++i)
            EXPECT_EQ(l[i].waarde, sd[static_cast<std::size_t>(i)]);
        // the own scale spans the plotted values
        EXPECT_LE(f.verdelingsband().minimum, sd.front());
        EXPECT_GE(f.verdelingsband().maximum, sd.back());
        EXPECT_EQ(f.Label48->text().isEmpty(), false);
    });
}

TEST(SamplingDistributionWindow, TurningTheBarsOffAboveTwoThousandSamplesClearsTheResults)
{
    test::WithProfile profiel;
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        snel(f, 2000);
        f.Stopbutton->click();
        ASSERT_TRUE(f.histogram->isEnabled());
        klik(f.histogram, false);
        // At 2000 samples the bars can still be exchanged for dots with the results kept. From the
        // 2001st on, switching them off throws the results away, and the run is back at zero.
        EXPECT_EQ(f.run().getoond(), 2000) << "2000 are still shown as dots";
        klik(f.histogram, true);
        snel(f, 2001);
        f.Stopbutton->click();
        klik(f.histogram, false);
        EXPECT_EQ(f.run().getoond(), 0);
        EXPECT_EQ(f.Label38->text(), "..");
    });
}

TEST(SamplingTestPage, FiveHundredOutcomesAreDotsAndMoreAreDensityBars)
{
    test::WithProfile profiel;
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        f.Button1->click();
        EXPECT_TRUE(f.toetsstaven().staven.empty()) << "the empty bar page";
        EXPECT_GT(telkleur(f.toetsbeeld(), blauw), 0) << "its title";
        klik(f.CheckBox6, true);
        snel(f, 500);
        // a squeezed pile overlaps: a centre may lie under a later dot's outline
        int blauwe = 0, zichtbaar = 0;
        for (const auto& u : f.run().uitkomsten())
            if (u->zichtbaar) {
                ++zichtbaar;
                const QRgb p = f.toetsbeeld().pixel(u->x, u->y) & 0xFFFFFF;
                // A black centre is accepted as well, because it may be the outline of a dot on
                // top. The bound of 480 out of 500 leaves room for other overlaps, such as the
                // sliders.
                blauwe += blauwbij(f.toetsbeeld(), u->x, u->y) || p == 0;
            }
        EXPECT_EQ(zichtbaar, 500) << "Fast shows every sample at once";
        EXPECT_GE(blauwe, 480);
        // Separators: the dots put them back at 20 % and 80 %
        const t_as& h = f.verdelingsassen().horizontaal;
        // Puts the slider somewhere it would not be placed by default, so that the return to 80%
        // below is a real move.
        f.toetsboven().waarde = h.minimum + 0.5L * (h.maximum - h.minimum);
        klik(f.CheckBox6, false);
        EXPECT_EQ(f.toetsboven().geplaatst, 0);
        klik(f.CheckBox6, true);
        // One fifth of the minimum plus four fifths of the maximum is the point at 80%. On an axis
        // from -3 to 3 that is (-3 + 12) / 5 = 1.8.
        EXPECT_NEAR(f.toetsboven().waarde, (h.minimum + 4 * h.maximum) / 5, 1e-12);
        EXPECT_NEAR(f.toetsonder().waarde, (h.maximum + 4 * h.minimum) / 5, 1e-12);
        f.toetsbeeld().save(test::renderFolder("sampling") + "/test-dots.png");

        // One outcome more than the dots allow, and each of the 501 must be found again in a bar.
        snel(f, 501);
        f.Stopbutton->click();
        ASSERT_FALSE(f.toetsstaven().staven.empty());
        long double som = 0;
        for (std::int32_t t : f.toetsstaven().tellingen)
            som += t;
        EXPECT_EQ(som, 501);
        // with bars the sliders stay where they are
        f.toetsboven().waarde = 1.5L;
        klik(f.CheckBox6, false);
        klik(f.CheckBox6, true);
        EXPECT_EQ(f.toetsboven().waarde, 1.5L);
    });
}

TEST(SamplingTestPage, ANewHypothesisedMeanMovesEveryDotAndTheNumerator)
{
    test::WithProfile profiel;
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        f.Button1->click();
        f.ComboBox3->setCurrentIndex(samplingtoets::t);
        snel(f, 40);
        f.Stopbutton->click();
        const QImage paneel = f.PaintBox6->beeld();
        // Only the hypothesised mean changes, and no sample is drawn again. With a sample mean of
        // 1.5, a deviation of 2 and n = 25, t becomes (1.5 - 1) / (2 / 5) = 1.25. The band may be
        // rescaled as well, so the pixel is checked against its current scale and offset.
        f.RVSpinEdit4->setValue(1);
        const int n = f.LMDSpinEdit5->value();
        for (int i = 0; i < 40; ++i) {
            const tuitkomst& u = *f.run().uitkomsten()[static_cast<std::size_t>(i)];
            EXPECT_NEAR(u.waarde, (u.gemiddelde - 1) / (u.sd / std::sqrt(static_cast<long double>(n))), 1e-9);
            EXPECT_EQ(u.x, static_cast<int>(std::lround(u.waarde * f.toetsband().schaal + f.toetsband().offset)));
        }
        EXPECT_NE(f.PaintBox6->beeld(), paneel) << "the numerator shows the new mean";
        EXPECT_EQ(huidigesampling->tmu0, 1);
    });
}

TEST(SamplingDistributionWindow, CountGreenBarsOfSizeTwenty)
{
    test::WithProfile profiel;
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        f.ComboBox1->setCurrentIndex(populatiesoort::proporties);
        f.LMDSpinEdit5->setValue(20);
        f.ComboBox5->setCurrentIndex(0);
        EXPECT_EQ(f.LMDGroupBox7->title(), "Statistics: proportion green");
        f.ComboBox5->setCurrentIndex(1);
        EXPECT_EQ(f.LMDGroupBox7->title(), "Statistics: count green");
        snel(f, 200);
        f.Stopbutton->click();
        klik(f.histogram, true);
        const tverdelingsstaven& s = f.verdelingsstaven();
        // A sample of 20 can hold 0 to 20 green ones, which makes 21 classes, each one count wide.
        EXPECT_EQ(s.klassen, 21);
        EXPECT_EQ(s.klassebreedte, 1);
        // Bars less than 8 pixels wide stand against each other; wider ones get one pixel between
        // them.
        EXPECT_EQ(s.gap, s.pw >= 8 ? 1 : 0);
        long double som = 0;
        for (std::int32_t t : s.tellingen)
            som += t;
        EXPECT_EQ(som, 200);
        for (const auto& u : f.run().uitkomsten())
            EXPECT_EQ(u->waarde, u->successen);
        f.verdelingsbeeld().save(test::renderFolder("sampling") + "/distribution-count-green-bars.png");
    });
}

// The drawing steps both pictures share, seen in their pixels: what turning a part on adds to the
// picture of the same run, and where.
namespace {

constexpr TColor geel = 0x00FFFF, zwart = 0x000000, wit = 0xFFFFFF;

bool is(const QImage& b, int x, int y, TColor kleur)
{
    return (b.pixel(x, y) & 0xFFFFFF) == (tcolorToQColor(kleur).rgb() & 0xFFFFFF);
}

// The result of a comparison of two pictures. Without a matching pixel the box stays a null
// rectangle.
struct Vlek {
    int aantal = 0;
    QRect vak; // the bounding box
};

// The pixels inside `binnen` that changed from `voor` to `na` and are now `kleur`.
Vlek nieuw(const QImage& voor, const QImage& na, TColor kleur, QRect binnen = {})
{
    // A null rectangle stands for the whole picture. Clipping to the picture then keeps pixel()
    // from being asked for points outside it; `voor` must be at least as large as `na` for the
    // same reason.
    if (binnen.isNull())
        binnen = na.rect();
    binnen &= na.rect();
    Vlek v;
    for (int y = binnen.top(); y <= binnen.bottom(); ++y)
        for (int x = binnen.left(); x <= binnen.right(); ++x)
            if (voor.pixel(x, y) != na.pixel(x, y) && is(na, x, y, kleur)) {
                ++v.aantal;
                v.vak |= QRect(x, y, 1, 1);
            }
    return v;
}

// Each slider adds a dashed line up from the band's foot, a yellow knob centred four pixels under
// it, and, with outcomes plotted, the share beyond it in blue.
void schuivenzichtbaar(const QImage& zonder, const QImage& met, const tbandindeling& b,
                       std::initializer_list<const t_schuif*> schuiven, const char* wat)
{
    SCOPED_TRACE(wat);
    for (const t_schuif* s : schuiven) {
        const int x = s->pixel;
        // A square of 17 by 17 around the spot where the knob's centre belongs, eight pixels to
        // each side. The bounding box of the new yellow pixels must have its centre exactly there,
        // so a shift of one pixel fails.
        const Vlek knop = nieuw(zonder, met, geel, QRect(x - 8, b.vonder - 4, 17, 17));
        EXPECT_GT(knop.aantal, 20);
        EXPECT_EQ(knop.vak.center(), QPoint(x, b.vonder + 4)) << "the knob";
        EXPECT_TRUE(is(met, x, b.vonder + 4, geel));
        int streep = 0;
        const int hoog = b.vonder - b.vboven;
        for (int y = b.vboven; y < b.vonder; ++y)
            streep += is(met, x, y, zwart);
        // Both bounds are needed: too few black pixels mean no line, and too many mean a solid
        // one. For a band 300 pixels high the count must lie above 100 and below 270.
        EXPECT_GT(streep, hoog / 3) << "the line";
        EXPECT_LT(streep, hoog * 9 / 10) << "dashed";
    }
    // The texts are smoothed: count what is drawn in blue rather than grey, and the dark grey of
    // the values away from the lines and knobs.
    int blauwig = 0, grijs = 0;
    for (int y = 0; y < met.height(); ++y)
        for (int x = 0; x < met.width(); ++x) {
            if (met.pixel(x, y) == zonder.pixel(x, y))
                continue;
            const QColor c(met.pixel(x, y));
            // Smoothed text has few pixels of the pure colour, so any pixel whose blue exceeds red
            // and green by more than 80 counts as blue.
            blauwig += c.blue() > c.red() + 80 && c.blue() > c.green() + 80;
            // Within eight pixels of a slider a dark pixel may belong to its line or knob, so only
            // those further away can prove that the values were written.
            const bool bijschuif = std::any_of(schuiven.begin(), schuiven.end(),
                                               [x](const t_schuif* s) { return std::abs(x - s->pixel) <= 8; });
            grijs += !bijschuif && y < b.vonder && c.red() < 140 && std::abs(c.red() - c.blue()) < 30 &&
                     std::abs(c.red() - c.green()) < 30;
        }
    EXPECT_GT(blauwig, 10) << "the shares of the outcomes beyond, in blue";
    EXPECT_GT(grijs, 20) << "the values at the sliders";
}

void wittehoeken(const QImage& b)
{
    for (const QPoint p : {QPoint(b.width() - 1, 0), QPoint(b.width() - 1, b.height() - 1)})
        EXPECT_TRUE(is(b, p.x(), p.y(), wit)) << p.x() << "," << p.y();
}

// Every bar wider and higher than its outline is filled blue.
void blauwestaven(const QImage& b, const std::vector<QRect>& staven)
{
    int gevuld = 0;
    // A bar of one or two pixels is all outline and has no inside to look at. At least four larger
    // bars are asked for, so that the test cannot pass on a picture without real bars.
    for (const QRect& r : staven)
        if (r.width() > 2 && r.height() > 2) {
            ++gevuld;
            EXPECT_TRUE(is(b, r.center().x(), r.center().y(), blauw)) << r.x() << "," << r.y();
            EXPECT_TRUE(is(b, r.left(), r.center().y(), blauw)) << "the outline too, at " << r.x() << "," << r.y();
        }
    EXPECT_GT(gevuld, 3);
}

} // namespace

TEST(SamplingPictureSteps, TheDotPictureShowsOnlyTheLandedDotsOnWhiteWithItsSliders)
{
    test::WithProfile profiel;
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        klik(f.CheckBox5, false);
        snel(f, 150);
        f.Stopbutton->click();
        wittehoeken(f.verdelingsbeeld());
        // Taken after the run has stopped, so that the sliders are the only difference between
        // this picture and the next.
        const QImage zonder = f.verdelingsbeeld();
        klik(f.CheckBox5, true);
        schuivenzichtbaar(zonder, f.verdelingsbeeld(), f.verdelingsband(), {&f.verdelingonder(), &f.verdelingboven()},
                          "dots");
    });
}

TEST(SamplingPictureSteps, AFallingSampleIsNoDotUntilItLands)
{
    test::WithProfile profiel;
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        f.SpeedButton[samplingsnelheid::stap]->click();
        f.Startbutton->click();
        f.doorgaanbutton->click();
        // Keeps the sample in the air: without steps it cannot land, and `zichtbaar` stays false.
        f.Timer2->stop();
        const tuitkomst* u = f.run().huidige();
        ASSERT_NE(u, nullptr);
        ASSERT_FALSE(u->zichtbaar);
        // The place of the landing is already known in x and y. A full redraw goes through the
        // outcomes again and must still pass over this one.
        f.CheckBox5->click(); // a redraw
        EXPECT_FALSE(blauwbij(f.verdelingsbeeld(), u->x, u->y)) << u->x << "," << u->y;
        f.Stopbutton->click();
    });
}

TEST(SamplingPictureSteps, TheBarPictureFillsItsBarsAndShowsItsSliders)
{
    test::WithProfile profiel;
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        klik(f.CheckBox5, false);
        snel(f, 300);
        f.Stopbutton->click();
        // The bars are chosen by hand, since 300 samples are too few for the window to switch to
        // them.
        klik(f.histogram, true);
        wittehoeken(f.verdelingsbeeld());
        blauwestaven(f.verdelingsbeeld(), f.verdelingsstaven().staven);
        const QImage zonder = f.verdelingsbeeld();
        klik(f.CheckBox5, true);
        schuivenzichtbaar(zonder, f.verdelingsbeeld(), f.verdelingsband(), {&f.verdelingonder(), &f.verdelingboven()},
                          "bars");
    });
}

TEST(SamplingPictureSteps, TheTestPageMarksOnlyWhenAskedAndShowsItsSliders)
{
    test::WithProfile profiel;
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        klik(f.gemiddelde, true);
        klik(f.CheckBox4, true);
        f.Button1->click();
        // The box for the markers is checked here, so it is the lack of outcomes that keeps them
        // away. The next check turns that round: 200 outcomes with the box off.
        EXPECT_EQ(telkleur(f.toetsbeeld(), maroon), 0) << "no outcomes, no markers";
        klik(f.CheckBox4, false);
        snel(f, 200);
        f.Stopbutton->click();
        EXPECT_EQ(telkleur(f.toetsbeeld(), maroon), 0) << "markers off";
        wittehoeken(f.toetsbeeld());
        klik(f.CheckBox4, true);
        EXPECT_GT(telkleur(f.toetsbeeld(), maroon), 0) << "markers on";
        const QImage zonder = f.toetsbeeld();
        klik(f.CheckBox6, true);
        schuivenzichtbaar(zonder, f.toetsbeeld(), f.toetsband(), {&f.toetsonder(), &f.toetsboven()}, "test dots");

        // Goes on to 700 in total, beyond the 500 up to which this page draws dots, so the same
        // checks are repeated over density bars.
        snel(f, 700);
        f.Stopbutton->click();
        klik(f.CheckBox4, false);
        EXPECT_EQ(telkleur(f.toetsbeeld(), maroon), 0) << "markers off over the bars";
        // The sliders go off first, because a line or knob across the middle of a bar would hide
        // the blue that is looked for there.
        klik(f.CheckBox6, false);
        wittehoeken(f.toetsbeeld());
        blauwestaven(f.toetsbeeld(), f.toetsstaven().staven);
        const QImage staafzonder = f.toetsbeeld();
        klik(f.CheckBox6, true);
        schuivenzichtbaar(staafzonder, f.toetsbeeld(), f.toetsband(), {&f.toetsonder(), &f.toetsboven()}, "test bars");
    });
}
