// The smoking window offscreen, opened through menu code 5003: the legend's check boxes as the
// groups change, the panel's stem for 110, a run without smoking, ten experiments to enable
// saving, the saved SMOKE data set, and renders of the window, the panel and the chart.
#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/format.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/tekstmaat.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "experiments/gui/sigaretform.h"
#include "../../core/vastemaat.h"
#include "testsupport.h"
#include "venstervakken.h"
#include "eigenbestanden.h"
#include "viastart.h"

using namespace pm;

namespace {

// The window is handed to the body by reference, so a check on live widgets belongs inside the
// lambda; a check on files can follow after it.
void withWindow(const std::function<void(Tsigaretform&)>& body) { test::viastart<Tsigaretform, 6>(5003, body); }

// Compares the whole string, trailing space included, and gives the first match or nullptr. The
// pointer points into h.teksten, so the caller must keep the computed layout in a local variable
// for as long as it uses the result.
const tsigarettekst* tekstmet(const tsigaretstamhelft& h, const QString& s)
{
    for (const tsigarettekst& t : h.teksten)
        if (t.tekst == s)
            return &t;
    return nullptr;
}

// Counts with isHidden() and not isVisible(): a check box counts as hidden only when it was hidden
// itself, so the count does not depend on whether its parents are on the screen.
int zichtbaar(const Tsigaretform& f)
{
    return static_cast<int>(std::count_if(f.legenda.begin(), f.legenda.end(), [](const QCheckBox* c) { return !c->isHidden(); }));
}

// Runs n experiments in one go, for n of at least 1. Begin already performs the first, so the loop
// makes n - 1 timer calls: for n = 9 that is one by Begin and eight by the loop. Timer1Timer is
// called directly, so nothing waits for a real clock. A second call counts from the start again,
// as the saving test relies on.
void experiments(Tsigaretform& f, int n)
{
    f.SpeedButton1->click();
    f.Startbutton->click();
    for (int i = 1; i < n; ++i)
        f.Timer1Timer();
    f.Stopbutton->click();
}

} // namespace

TEST(SmokingWindow, LegendCheckBoxesHideAndMoveWithTheGroups)
{
    withWindow([](Tsigaretform& f) {
        f.resize(1400, 800); // wide enough for the legend's four entries in one row
        // The layout moves the check boxes while events are handled, so the x positions below mean
        // something only after this.
        QApplication::processEvents();
        EXPECT_EQ(zichtbaar(f), 4) << "women and men, both smoking";
        // Entry 2's place is noted while all four entries show; later the test compares against it
        // to see entry 3 move in and out of this place.
        const int plaats2 = f.legenda[2]->x();
        EXPECT_LT(f.legenda[1]->x(), plaats2);
        EXPECT_LT(plaats2, f.legenda[3]->x());
        for (QCheckBox* c : f.legenda)
            EXPECT_LE(c->geometry().bottom(), f.overlevingsvak->height()) << "on the chart's box";

        // The buttons come in pairs per group, men first: index 2 is group 2 men and 2 + 1 = 3 is
        // group 2 women. With both groups women, the two non-smokers' curves would be the same, so
        // entry 2 goes.
        f.geslacht[2 + 1]->setChecked(true); // group 2 women too
        EXPECT_TRUE(f.legenda[2]->isHidden()) << "one non-smokers' curve for one sex";
        EXPECT_EQ(f.legenda[3]->x(), plaats2) << "yellow takes fuchsia's place";
        EXPECT_EQ(zichtbaar(f), 3);

        // Group 1 now smokes nothing, so its smoking curve, entry 1, goes as well. Entries 0 and 3
        // are left, which gives the count of 2 below.
        f.sigaretten[0]->setValue(0);
        EXPECT_TRUE(f.legenda[1]->isHidden());
        EXPECT_EQ(f.legenda[0]->text(), "Women :\n0 cigarettes per day");
        // One is the case where the legend's text must drop the plural s.
        f.sigaretten[1]->setValue(1);
        EXPECT_EQ(f.legenda[3]->text(), "Women :\n1 cigarette per day");
        EXPECT_EQ(zichtbaar(f), 2);

        // The sexes differ again, so entry 2 returns to its noted place and pushes entry 3 to the
        // right. Entry 1 stays hidden, because group 1 is still at 0 cigarettes; that is why three
        // curves are expected and not four.
        f.geslacht[2]->setChecked(true); // group 2 men again
        EXPECT_FALSE(f.legenda[2]->isHidden());
        EXPECT_EQ(f.legenda[2]->x(), plaats2);
        EXPECT_GT(f.legenda[3]->x(), plaats2) << "back in its own place";
        const test::VasteMaat maat;
        EXPECT_EQ(f.overlevingsvorm(maat).krommen.size(), 3u) << "green, fuchsia, yellow";
    });
}

// At its first size on a 1024 x 768 screen and at its smallest: the window fits the screen, every
// text is whole and every control lies inside the window.
TEST(SmokingWindow, FitsA1024By768ScreenWithNoTextCut)
{
    withWindow([](Tsigaretform& f) {
        // An empty table and plot would pass the checks on size without proving anything, so there
        // must be results before measuring.
        experiments(f, 3); // the results table and the stem-and-leaf plot hold values
        EXPECT_LE(f.minimumSizeHint().width(), 1024);
        EXPECT_LE(f.minimumSizeHint().height(), 768);
        // The same checks serve both sizes, so they read the size from the window and hold no
        // pixel numbers of one layout.
        test::opelkemaat(f, {QSize(1024, 768), f.minimumSizeHint()}, [&f] {
            EXPECT_LE(f.width(), 1024);
            EXPECT_LE(f.height(), 768);
            EXPECT_GT(f.legenda[2]->y(), f.legenda[0]->geometry().bottom()) << "the legend in two rows";
            // Both sides must come from the same fonts: the legend is a real widget, so the chart
            // is measured with the device's own measure and not with the fixed one. As y grows
            // downwards, a greater value means the chart's top lies below the legend.
            EXPECT_GT(f.overlevingsvorm(tapparaatmaat(f.overlevingsvak)).assen.verticaal.boven,
                      f.legenda[3]->geometry().bottom()) << "the chart starts below the legend";
            const tapparaatmaat maat(f.stamblad);
            // Each text's rectangle runs from its top left corner, plek, over the width and height
            // in the panel's own font. It must lie inside the panel completely, so a text that
            // sticks out by one pixel fails.
            for (const tsigaretstamhelft& helft : f.stamvorm(maat).groepen)
                for (const tsigarettekst& t : helft.teksten)
                    EXPECT_TRUE(QRect(QPoint(0, 0), f.stamblad->size())
                                    .contains(QRect(t.plek, QSize(maat.breedte(f.stamblad->font(), t.tekst), maat.hoogte(f.stamblad->font())))))
                        << t.tekst.toStdString() << " at " << t.plek.y() << " in a panel " << f.stamblad->height() << " high";
            // findChildren goes through all levels, so the position is mapped to the window before
            // comparing. Widgets that are hidden are skipped, as are those with a window of their
            // own, whose place says nothing about this layout.
            for (QWidget* w : f.findChildren<QWidget*>())
                if (w->isVisibleTo(&f) && w->window() == &f)
                    EXPECT_TRUE(f.rect().contains(QRect(w->mapTo(&f, QPoint(0, 0)), w->size())))
                        << w->objectName().toStdString() << " " << w->metaObject()->className();
            // The size is part of the file name, so the second render does not overwrite the
            // first.
            EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") +
                                      QStringLiteral("/smoking-window-%1x%2.png").arg(f.width()).arg(f.height())));
        });
    });
}

TEST(SmokingWindow, ADeathAt110ShowsInTheRow11)
{
    withWindow([](Tsigaretform& f) {
        const test::VasteMaat maat;
        EXPECT_TRUE(f.stamvorm(maat).leeg) << "white before Begin";
        f.sigaretten[0]->setValue(0); // group 1: non-smoking women
        f.SpeedButton0->click();
        f.Startbutton->click(); // Step: the first person of each group
        EXPECT_EQ(f.model.persoon, 1);
        // Ten stems is the plot's height as long as nobody reaches 110; the death below must raise
        // it to eleven.
        EXPECT_EQ(f.stamvorm(maat).groepen[0].stammen, 10);
        f.model.sterf(0, 0, 0.5); // one person drawn with u = 0
        // An age splits into tens and units: 110 gives row 11 and leaf 0.
        EXPECT_EQ(f.model.groepen[0].rijen[11].size(), 1u);
        // The layout is computed from the model at the moment of the call, so it has to be asked
        // for again after the death.
        const tsigaretstamvorm v = f.stamvorm(maat);
        // A failing ASSERT leaves just the lambda. The rest of the body is skipped then, but the
        // code after withWindow would still run.
        ASSERT_FALSE(v.leeg);
        const tsigaretstamhelft& vrouwen = v.groepen[0];
        EXPECT_EQ(vrouwen.stammen, 11);
        // The trailing space belongs to the stem's text; without it tekstmet finds nothing.
        const tsigarettekst* elf = tekstmet(vrouwen, "11 ");
        ASSERT_NE(elf, nullptr);
        EXPECT_EQ(elf->plek.y(), 6 * v.h + 10 * v.h);
        // A leaf holds no stem number here, so it is found by its height: a leaf belongs to the
        // stem whose text has the same y.
        const auto blad = std::find_if(vrouwen.bladeren.begin(), vrouwen.bladeren.end(),
                                       [&](const tsigaretblad& b) { return b.vak.y() == elf->plek.y(); });
        ASSERT_NE(blad, vrouwen.bladeren.end());
        EXPECT_EQ(blad->tekst, "0");
        EXPECT_FALSE(blad->roken);
        // The stems are counted per group, so the death in group 1 leaves the other half at ten.
        EXPECT_EQ(v.groepen[1].stammen, 10);
        f.stamblad->repaint();
        EXPECT_TRUE(f.stamblad->grab().save(test::renderFolder("experiments") + "/smoking-stem-110.png"));
        f.Stopbutton->click();
    });
}

TEST(SmokingWindow, WithoutCigarettesNoSmokingDeathsAndTheCurvesEndAt105)
{
    withWindow([](Tsigaretform& f) {
        f.sigaretten[0]->setValue(0);
        f.SpeedButton1->click();
        f.Startbutton->click();
        // Begin performed the first experiment, so three timer calls bring the count to 4, the
        // divisor used for the mean below.
        for (int i = 1; i < 4; ++i)
            f.Timer1Timer();
        EXPECT_EQ(f.model.experiment, 4);
        EXPECT_EQ(f.model.groepen[0].totaalrookdoden, 0);
        EXPECT_GT(f.model.groepen[1].totaalrookdoden, 0) << "twenty a day";

        const test::VasteMaat maat;
        const tsigaretstamvorm stam = f.stamvorm(maat);
        EXPECT_NE(tekstmet(stam.groepen[0], "Died of smoking 0"), nullptr);
        for (const tsigaretblad& b : stam.groepen[0].bladeren)
            EXPECT_FALSE(b.roken);
        const tsigaretstatistiekvorm tabel = f.statistiekvorm(maat);
        EXPECT_EQ(tabel.cel(3, 1), "0");
        EXPECT_EQ(tabel.cel(3, 3), "0.0");
        // The mean is the total over 4 experiments, to one decimal: a total of 10 would show 2.5.
        // The divisor is a long double, so the fraction is not lost before formatting.
        EXPECT_EQ(tabel.cel(3, 4), format("%.1f", {f.model.groepen[1].totaalrookdoden / 4.0L}));
        // The widget was sized with real fonts, so the table is measured with the device here,
        // although its cells were read with the fixed measure.
        EXPECT_EQ(f.statistiek->size(), f.statistiekvorm(tapparaatmaat(f.statistiek)).vak) << "the box fits the table";

        const tsigaretoverlevingsvorm v = f.overlevingsvorm(maat);
        EXPECT_TRUE(f.legenda[1]->isHidden());
        EXPECT_FALSE(v.legenda[1].zichtbaar);
        // The list holds just the curves that are drawn, without gaps, so a curve's index is not
        // its legend entry. With entry 1 gone the entries are 0, 2 and 3, and post tells which is
        // which.
        ASSERT_EQ(v.krommen.size(), 3u);
        EXPECT_EQ(v.krommen[0].post, 0);
        EXPECT_EQ(v.leeftijdas.strepen.front().label, "15");
        EXPECT_EQ(v.leeftijdas.strepen.back().label, "105");
        // The axis ends at 105, and a curve that stopped at its group's last death would end
        // earlier; each must run on to the right edge.
        for (const tsigaretkromme& k : v.krommen)
            EXPECT_EQ(k.punten.back().x(), v.assen.horizontaal.rechts) << "entry " << k.post;
        f.Stopbutton->click();

        f.legenda[3]->click(); // untick the men smoking
        EXPECT_FALSE(f.legenda[3]->isChecked());
        const tsigaretoverlevingsvorm zonder = f.overlevingsvorm(maat);
        // Unticking removes a curve from the drawing while its check box remains, unlike the
        // hidden entry 1. Entries 0 and 2 are left.
        ASSERT_EQ(zonder.krommen.size(), 2u);
        EXPECT_EQ(zonder.krommen[1].post, 2);
        // Ticked again, so that the render shows all three curves.
        f.legenda[3]->click();
        f.overlevingsvak->repaint();
        f.stamblad->repaint();
        EXPECT_TRUE(f.stamblad->grab().save(test::renderFolder("experiments") + "/smoking-stem-and-leaf.png"));
        EXPECT_TRUE(f.overlevingsvak->grab().save(test::renderFolder("experiments") + "/smoking-survival.png"));
    });
}

TEST(SmokingWindow, TenExperimentsAreSavedAsSmoke)
{
    // Declared before the window opens, because the save inside the lambda needs the folder and
    // the checks after it still read the file.
    test::EigenBestanden files;
    ASSERT_TRUE(files.map.isValid());
    test::ScriptedDialogs dialogs;
    // A reference and not a copy: the file names are added during the save, after this line.
    const QStringList& asked = files.gevraagd;
    withWindow([&](Tsigaretform& f) {
        // Nine is the last count at which saving must still be refused.
        experiments(f, 9);
        EXPECT_EQ(f.model.experiment, 9);
        EXPECT_FALSE(f.SpeedButton6->isEnabled());
        EXPECT_EQ(f.statistiekgroep->title(), "Statistics: Number of simulations 9");
        // Starts from zero and does not add to the nine: the saved set below has 10 cases, not 19.
        experiments(f, 10);
        EXPECT_TRUE(f.SpeedButton6->isEnabled());
        // The answer must be ready before the click, because the question is asked while the click
        // is being handled.
        dialogs.answer(mrYes);
        f.SpeedButton6->click();
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/smoking-10.png"));
    });
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], files.pad("SMOKE0001.kws"));
    // Reads the file back from disk, so the check covers writing as well as reading. There is one
    // case per experiment; the variables count from 0, so index 3 is the last of the four.
    auto set = tsetup::leesbestand(files.pad("SMOKE0001.kws"));
    ASSERT_EQ(set->variabelen().Count(), 4);
    EXPECT_EQ(set->personen().Count(), 10);
    EXPECT_EQ(set->variabelen()[3].omschrijving, "Group 2 Died of smoking");
}
