// The axis-scale form through the chart editor's "Change..." button.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "output/gui/schalen.h"
#include "platform/chart/gui/charteditor.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Gives each test a chart with one bar series and the axis-scale form hooked into ChartEditor. The
// tests build their own editor on the chart, drive the form through verander and then read the
// left axis back.
class Schalen : public ::testing::Test {
protected:
    void SetUp() override
    {
        installeerschaalbewerking();
        ChartSeries& s = chart.addSeries(SeriesKind::Bar, "s");
        for (double x : {12.0, 30.0, 18.0, 25.0}) s.add(x);
    }
    // The scale editor is set through a static function, so it would outlive the fixture; an empty
    // one is put back for whatever test runs next.
    void TearDown() override { ChartEditor::setScaleEditor({}); }

    // Fixes both ends of the left axis by clearing its automatic flags; an increment of 0 still
    // stands for an automatic increment. The axis is copied, changed and set back as a whole. Call
    // it before building the editor, so that the form opens on these values.
    void vast(double min, double max, double inc, bool log = false)
    {
        ChartAxis a = chart.axis(AxisId::Left);
        a.automatic = a.automaticMinimum = a.automaticMaximum = false;
        a.minimum = min;
        a.maximum = max;
        a.increment = inc;
        a.logarithmic = log;
        chart.setAxis(AxisId::Left, a);
    }
    // Opens the form through "Change..." and runs f on it; f closes it.
    void verander(ChartEditor& e, std::function<void(Tschalen&)> f)
    {
        bool gezien = false;
        // The click below does not return until the form closes, so the work is queued first and
        // runs inside the form's own event loop. If no form came up, gezien stays false and the
        // last check reports it.
        QTimer::singleShot(0, [&] {
            auto* v = qobject_cast<Tschalen*>(QApplication::activeModalWidget());
            ASSERT_NE(v, nullptr);
            gezien = true;
            f(*v);
            // A form that f left open would keep the click from ever returning.
            if (v->isVisible()) v->reject();
        });
        ASSERT_TRUE(e.changeButton->isEnabled());
        e.changeButton->click();
        EXPECT_TRUE(gezien);
    }
    // Replaces the field's text by key presses, as a user would; the selection makes the first key
    // overwrite what was there.
    static void typ(QLineEdit* e, const QString& t)
    {
        e->selectAll();
        QTest::keyClicks(e, t);
    }

    // Outlives the editors, which are locals of the tests and work on this chart.
    Chart chart;
    test::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(Schalen, AnAxisWithIncrementZeroOpensWithItsIncrementAutoCheckedAndEmpty)
{
    vast(0, 40, 0);
    ChartEditor e(chart);
    if (auto* tabs = e.findChild<QTabWidget*>()) tabs->setCurrentIndex(2); // the axes
    e.show();
    verander(e, [&](Tschalen& v) {
        EXPECT_EQ(v.windowTitle(), e.scaleGroup->title());
        EXPECT_EQ(v.parent(), &e);
        EXPECT_TRUE(v.CBautoinc->isChecked());
        EXPECT_TRUE(v.Edit3->text().isEmpty());
        EXPECT_FALSE(v.CBAutoMax->isChecked());
        EXPECT_EQ(v.Edit1->text(), "40");
        EXPECT_EQ(v.Edit2->text(), "0");
        EXPECT_FALSE(v.CBAutomatics->isChecked());
        // The render: the form over the editor.
        QApplication::processEvents();
        // Grabbing the editor does not include the form, which is a window of its own, so the two
        // pictures are joined by hand with the form centred.
        QImage beeld = e.grab().toImage();
        const QImage vorm = v.grab().toImage();
        QPainter p(&beeld);
        p.drawImage(QPoint((beeld.width() - vorm.width()) / 2, (beeld.height() - vorm.height()) / 2), vorm);
        p.end();
        beeld.save(test::renderFolder("output") + "/schalen.png");
    });
}

// Three rounds through one editor, each starting from the axis the round before left behind:
// automatic, then 2.5 to 40 by 5, then increment 0, then automatic again. Their order matters.
TEST_F(Schalen, OkWritesTheValuesAndSwitchesBackToTheAxis)
{
    ChartEditor e(chart); // the axis starts automatic
    ASSERT_TRUE(e.automaticBox->isChecked());
    verander(e, [](Tschalen& v) {
        EXPECT_TRUE(v.Edit1->text().isEmpty());
        EXPECT_FALSE(v.CBAutoMax->isEnabled()) << "the whole scale is automatic";
        v.CBAutomatics->click();
        EXPECT_TRUE(v.CBAutoMax->isEnabled());
        // Typing in a field must uncheck that field's own automatic box, which the three checks
        // below rely on.
        typ(v.Edit1, "40");
        typ(v.Edit2, "2,5"); // a comma reads as the decimal sign
        typ(v.Edit3, "5");
        EXPECT_FALSE(v.CBAutoMax->isChecked());
        EXPECT_FALSE(v.CBAutoMin->isChecked());
        EXPECT_FALSE(v.CBautoinc->isChecked());
        v.BitBtn1->click();
    });
    const ChartAxis& a = chart.axis(AxisId::Left);
    EXPECT_DOUBLE_EQ(a.maximum, 40);
    EXPECT_DOUBLE_EQ(a.minimum, 2.5);
    EXPECT_DOUBLE_EQ(a.increment, 5);
    EXPECT_FALSE(a.automatic);
    EXPECT_FALSE(a.automaticMaximum);
    EXPECT_FALSE(a.automaticMinimum);
    EXPECT_FALSE(e.automaticBox->isChecked());
    EXPECT_EQ(e.maximumValue->text(), "40");
    // Typed as "2,5" but shown with a point: the editor's text comes from the number, not from the
    // keys.
    EXPECT_EQ(e.minimumValue->text(), "2.5");

    // A letter unchecks the maximum's box but keeps its value; "Auto" for the increment gives 0.
    verander(e, [](Tschalen& v) {
        EXPECT_EQ(v.Edit3->text(), "5");
        // Checking the box empties the field but must not wipe the 40 behind it, since that is the
        // value the unreadable "x" falls back on.
        v.CBAutoMax->setChecked(true);
        EXPECT_TRUE(v.Edit1->text().isEmpty());
        typ(v.Edit1, "x");
        EXPECT_FALSE(v.CBAutoMax->isChecked());
        EXPECT_DOUBLE_EQ(v.maximum, 40);
        v.CBautoinc->click();
        EXPECT_TRUE(v.Edit3->text().isEmpty());
        v.BitBtn1->click();
    });
    EXPECT_DOUBLE_EQ(chart.axis(AxisId::Left).maximum, 40);
    EXPECT_DOUBLE_EQ(chart.axis(AxisId::Left).increment, 0);

    // "Automatic" makes the whole scale automatic again.
    verander(e, [](Tschalen& v) {
        v.CBAutomatics->click();
        EXPECT_TRUE(v.Edit1->text().isEmpty() && v.Edit2->text().isEmpty() && v.Edit3->text().isEmpty());
        v.BitBtn1->click();
    });
    const ChartAxis& b = chart.axis(AxisId::Left);
    EXPECT_TRUE(b.automatic);
    EXPECT_TRUE(b.automaticMaximum);
    EXPECT_TRUE(b.automaticMinimum);
    EXPECT_DOUBLE_EQ(b.increment, 0);
    EXPECT_TRUE(e.automaticBox->isChecked());
}

TEST_F(Schalen, EndsTheChartCouldNotDrawAreRefusedAndTheAxisStaysAsItWas)
{
    struct Geval {
        const char* wat;
        bool log;
        const char* minimum;
        const char* maximum;
        QString melding;
    };
    const QString omgekeerd = "The minimum must be below the maximum.";
    const QString logaritmisch = "A logarithmic axis needs bounds above 0.";
    // The logarithmic rows have their ends in the right order (0 and -3 are below 100), so only
    // the rule about bounds above 0 can refuse them.
    for (const Geval& g : {Geval{"minimum above the maximum", false, "200", "100", omgekeerd},
                           Geval{"equal ends", false, "50", "50", omgekeerd},
                           Geval{"logarithmic from 0", true, "0", "100", logaritmisch},
                           Geval{"logarithmic below 0", true, "-3", "100", logaritmisch}}) {
        SCOPED_TRACE(g.wat);
        vast(1, 100, 10, g.log);
        // A copy, not a reference, or the checks at the end would compare the axis with itself.
        const ChartAxis voor = chart.axis(AxisId::Left);
        ChartEditor e(chart);
        // The dialogs are shared by all four cases, so each one counts from here. Exactly one more
        // message also shows that typing raises none; only OK does.
        const std::size_t eerder = dialogs.shown().size();
        verander(e, [&](Tschalen& v) {
            typ(v.Edit2, g.minimum);
            typ(v.Edit1, g.maximum);
            v.BitBtn1->click();
            EXPECT_TRUE(v.isVisible()) << "left open";
            v.BitBtn2->click();
        });
        ASSERT_EQ(dialogs.shown().size(), eerder + 1);
        EXPECT_EQ(dialogs.lastText(), g.melding);
        const ChartAxis& na = chart.axis(AxisId::Left);
        EXPECT_DOUBLE_EQ(na.minimum, voor.minimum);
        EXPECT_DOUBLE_EQ(na.maximum, voor.maximum);
        EXPECT_DOUBLE_EQ(na.increment, voor.increment);
    }
    // With the minimum automatic the typed maximum alone is fine.
    vast(1, 100, 10);
    // 0.5 lies below the stored minimum of 1, so OK would refuse it if the order check still
    // counted a minimum that is automatic.
    ChartEditor e(chart);
    verander(e, [](Tschalen& v) {
        v.CBAutoMin->click();
        typ(v.Edit1, "0.5");
        v.BitBtn1->click();
        EXPECT_FALSE(v.isVisible());
    });
    EXPECT_DOUBLE_EQ(chart.axis(AxisId::Left).maximum, 0.5);
    EXPECT_TRUE(chart.axis(AxisId::Left).automaticMinimum);
}
