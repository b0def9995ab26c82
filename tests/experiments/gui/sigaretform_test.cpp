// The smoking window offscreen, opened through menu code 5003: the legend entries, ten
// experiments to enable saving, the saved SMOKE data set, and a render.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "experiments/gui/sigaretform.h"
#include "testsupport.h"
#include "eigenbestanden.h"
#include "viastart.h"

using namespace pm;

namespace {

void withWindow(const std::function<void(Tsigaretform&)>& body) { test::viastart<Tsigaretform, 6>(5003, body); }

void experiments(Tsigaretform& f, int n)
{
    f.SpeedButton1->click();
    f.Startbutton->click();
    for (int i = 1; i < n; ++i)
        f.Timer1Timer();
    f.Stopbutton->click();
}

} // namespace

TEST(SmokingWindow, LegendEntriesFollowTheGroups)
{
    withWindow([](Tsigaretform& f) {
        EXPECT_FALSE(f.legenda[0]->isHidden());
        EXPECT_FALSE(f.legenda[1]->isHidden());
        EXPECT_FALSE(f.legenda[2]->isHidden()) << "women and men";
        f.geslacht[2 + 1]->setChecked(true); // group 2 women too
        EXPECT_TRUE(f.legenda[2]->isHidden());
        f.sigaretten[0]->setValue(0);
        EXPECT_TRUE(f.legenda[1]->isHidden());
        EXPECT_EQ(f.legenda[0]->text(), "Women :\n0 cigarettes per day");
        f.sigaretten[1]->setValue(1);
        EXPECT_EQ(f.legenda[3]->text(), "Women :\n1 cigarette per day");
    });
}

TEST(SmokingWindow, TenExperimentsAreSavedAsSmoke)
{
    test::EigenBestanden files;
    ASSERT_TRUE(files.map.isValid());
    test::ScriptedDialogs dialogs;
    const QStringList& asked = files.gevraagd;
    withWindow([&](Tsigaretform& f) {
        experiments(f, 9);
        EXPECT_EQ(f.model.experiment, 9);
        EXPECT_FALSE(f.SpeedButton6->isEnabled());
        EXPECT_EQ(f.statistiekgroep->title(), "Statistics: Number of simulations 9");
        experiments(f, 10);
        EXPECT_TRUE(f.SpeedButton6->isEnabled());
        dialogs.answer(mrYes);
        f.SpeedButton6->click();
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/smoking-10.png"));
    });
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], files.pad("SMOKE0001.kws"));
    auto set = tsetup::leesbestand(files.pad("SMOKE0001.kws"));
    ASSERT_EQ(set->variabelen().Count(), 4);
    EXPECT_EQ(set->personen().Count(), 10);
    EXPECT_EQ(set->variabelen()[3].omschrijving, "Group 2 Died of smoking");
}
