/*
 * Exercises the chart on screen, on the clipboard, on paper and in its editor. The widget tests
 * compare pixels with the picture the widget exports, and the editor tests work the controls from
 * code and read the result from the Chart, which the editor changes directly. The scale form is a
 * hook shared by all editors, so the test that installs one also has to take it away again.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/chart/chartlayout.h"
#include "platform/chart/gui/charteditor.h"
#include "platform/chart/gui/chartwidget.h"

using namespace pm;

namespace {

// Gives the chart one red series of four bars with the values 10, 15, 20 and 25, labelled r1 to
// r4. The tests below rely on its title, its colour and its count.
void fillBars(Chart& chart)
{
    ChartSeries& s = chart.addSeries(SeriesKind::Bar, QStringLiteral("Lineseries1"));
    s.setTitle(QStringLiteral("Weight"));
    s.setColor(Qt::red);
    for (int i = 0; i < 4; ++i)
        s.add(10 + 5 * i, QStringLiteral("r%1").arg(i + 1));
}

// Restores the scale editor a test installs.
struct ScaleEditorGuard {
    // The hook is static and outlives the test, while the installed function refers to local
    // variables of that test. Clearing it here also covers an early return from a failed
    // assertion.
    ~ScaleEditorGuard() { ChartEditor::setScaleEditor({}); }
};

} // namespace

TEST(ChartWidget, ShowsWhatThePictureShowsAndFollowsChanges)
{
    ChartWidget w;
    w.resize(500, 350);
    fillBars(w.chart());
    // QImage comparison looks at the format as well as the pixels, so the grab is first brought to
    // the format of the exported picture.
    QImage shown = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, w.picture()) << "screen and picture files share one drawing";

    // The layout is computed for the same 500 by 350 area as the widget, which puts the centre of
    // the first bar at the same pixel as on screen.
    ChartLayout L = layoutChart(w.chart(), QRectF(0, 0, 500, 350));
    QPoint barMiddle = L.bars.at(0).rect.center().toPoint();
    EXPECT_EQ(shown.pixelColor(barMiddle), QColor(Qt::red));
    // Changes the chart behind the widget's back, without asking it to repaint. The next grab must
    // notice this by itself.
    w.chart().series(0).setColor(Qt::blue);
    EXPECT_EQ(w.grab().toImage().pixelColor(barMiddle), QColor(Qt::blue)) << "a stale cached picture was shown";
}

TEST(ChartWidget, CopiesABitmapToTheClipboard)
{
    ChartWidget w;
    w.resize(320, 240);
    fillBars(w.chart());
    w.copyToClipboard();
    QImage copied = QGuiApplication::clipboard()->image();
    // The copy takes the widget's own size. Checking it first makes a wrong size fail with a clear
    // message instead of as differing pixels.
    ASSERT_EQ(copied.size(), QSize(320, 240));
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), w.picture());
}

TEST(ChartOutput, PrintsToAPdfAndBuildsAPreview)
{
    Chart chart;
    fillBars(chart);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("chart.pdf")));
    printChart(chart, printer);
    // A low bound that merely tells a drawn page from an empty or missing file; a missing file has
    // size 0.
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("chart.pdf"))).size(), 1000);

    // Created without a parent, so the test owns the dialog and has to delete it.
    std::unique_ptr<QPrintPreviewDialog> preview(createChartPrintPreview(chart, nullptr));
    int pages = 0;
    // Counts requests to paint, not sheets of paper. It has to be connected before show, which is
    // what triggers the first request.
    QObject::connect(preview.get(), &QPrintPreviewDialog::paintRequested, [&pages](QPrinter*) { ++pages; });
    preview->show(); // the preview asks for its pages when shown
    preview->close();
    EXPECT_GE(pages, 1);
}

TEST(ChartEditor, SeriesControlsChangeTheChart)
{
    Chart chart;
    fillBars(chart);
    ChartEditor ed(chart);
    ASSERT_EQ(ed.seriesList->count(), 1);
    EXPECT_EQ(ed.seriesList->item(0)->text(), QStringLiteral("Weight"));

    // Setting the index from code emits the same change signal as a user's choice. The numbers
    // used here tie the test to the order of the entries: 2 is pie, and 7 in the mark style box is
    // label with percentage of the total.
    ed.kindBox->setCurrentIndex(2);
    EXPECT_EQ(chart.series(0).kind(), SeriesKind::Pie);
    EXPECT_EQ(chart.series(0).count(), 4) << "a change of type keeps the data";
    ed.markStyleBox->setCurrentIndex(7);
    EXPECT_EQ(chart.series(0).markStyle(), MarkStyle::LabelPercentTotal);
    // Switching the marks off must also disable the choice of their style, since there is nothing
    // left for it to act on.
    ed.marksBox->setChecked(false);
    EXPECT_FALSE(chart.series(0).marksVisible());
    EXPECT_FALSE(ed.markStyleBox->isEnabled());
    ed.colorEachPointBox->setChecked(true);
    EXPECT_TRUE(chart.series(0).colorEachPoint());
    ed.circledBox->setChecked(true);
    EXPECT_TRUE(chart.series(0).circled());

    ed.titleEdit->setPlainText(QStringLiteral("First\nSecond"));
    EXPECT_EQ(chart.titleLines(), (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
    // Empty text has to give an empty list of lines, not a list holding one empty line.
    ed.footEdit->setPlainText(QString());
    EXPECT_TRUE(chart.footLines().isEmpty());
    ed.legendBox->setChecked(!chart.legendVisible());
    ed.view3DBox->setChecked(false);
    EXPECT_FALSE(chart.view3D());
}

TEST(ChartEditor, OpeningDoesNotChangeTheChart)
{
    Chart chart;
    fillBars(chart);
    chart.series(0).setMarkStyle(MarkStyle::Percent);
    chart.setTitleText(QStringLiteral("T"));
    // Taken after the last deliberate change and just before the editor is built, so a difference
    // can come only from the editor filling its controls.
    const quint64 before = chart.revision();
    ChartEditor ed(chart);
    EXPECT_EQ(chart.revision(), before) << "filling the controls must not write back";

    // With no series the box is disabled, but setting its index from code still sends the change
    // signal. The handler therefore has to cope with a chart that has no series.
    Chart empty;
    ChartEditor edEmpty(empty);
    EXPECT_FALSE(edEmpty.kindBox->isEnabled());
    edEmpty.kindBox->setCurrentIndex(1); // nothing to change, nothing to break
}

TEST(ChartEditor, AxisSwitches)
{
    Chart chart;
    fillBars(chart);
    ChartEditor ed(chart);
    EXPECT_EQ(ed.scaleGroup->title(), QStringLiteral("Schaal"));
    EXPECT_EQ(ed.minimumValue->text(), QStringLiteral("0")) << "bars stand on zero";

    // The editor starts on the left axis, so both switches land there and the bottom axis stays as
    // it was.
    ed.logarithmicBox->setChecked(true);
    ed.invertedBox->setChecked(true);
    EXPECT_TRUE(chart.axis(AxisId::Left).logarithmic);
    EXPECT_TRUE(chart.axis(AxisId::Left).inverted);
    EXPECT_FALSE(chart.axis(AxisId::Bottom).logarithmic);

    ed.logarithmicBox->setChecked(false);
    // Remembers the shown text before automatic is switched off. The axis value is then formatted
    // in the same way, so the comparison is about what the user saw, not about hidden decimals.
    const QString shownMax = ed.maximumValue->text();
    ed.automaticBox->setChecked(false);
    ChartAxis a = chart.axis(AxisId::Left);
    EXPECT_FALSE(a.minimumIsAutomatic());
    EXPECT_EQ(chartNumberText(a.maximum), shownMax) << "leaving automatic keeps the shown ends";
    ed.automaticBox->setChecked(true);
    EXPECT_TRUE(chart.axis(AxisId::Left).automaticMaximum);

    // Index 1 is the bottom axis. The inverted box was left checked for the left axis, and
    // checking a checked box sends no signal. The last check can thus succeed only if the switch
    // refilled the box from the bottom axis.
    ed.axisBox->setCurrentIndex(1);
    ed.invertedBox->setChecked(true);
    EXPECT_TRUE(chart.axis(AxisId::Bottom).inverted);
}

TEST(ChartEditor, ChangeButtonRunsTheInstalledScaleEditor)
{
    ScaleEditorGuard guard;
    Chart chart;
    fillBars(chart);
    {
        // Holds as long as no other test has left a form installed. The hook has to be set before
        // an editor is built for its button to be enabled in the loop below.
        ChartEditor ed(chart);
        EXPECT_FALSE(ed.changeButton->isEnabled()) << "no scale form installed";
    }

    struct Case {
        const char* name;
        bool accept;
        bool automatic;
    };
    const Case cases[] = {{"fixed scale confirmed", true, false}, {"cancelled", false, false}, {"automatic again", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString caption;
        double seenMaximum = -1;
        // Stands in for the scale form: it records what it was given and always writes 5, 40 and
        // step 5, even when it then reports a cancel. That way the cancelled case proves that the
        // editor throws the edited values away.
        ChartEditor::setScaleEditor([&](QWidget*, const QString& cap, ChartAxis& axis, bool& automatic) {
            caption = cap;
            seenMaximum = axis.maximum;
            axis.minimum = 5;
            axis.maximum = 40;
            axis.increment = 5;
            axis.automaticMinimum = axis.automaticMaximum = false;
            automatic = c.automatic;
            return c.accept;
        });
        // Back to a default, automatic axis, so that no case starts from the scale that the
        // previous one confirmed.
        chart.setAxis(AxisId::Left, ChartAxis());
        ChartEditor ed(chart);
        ASSERT_TRUE(ed.changeButton->isEnabled());
        const double shown = ed.maximumValue->text().toDouble();
        ed.changeButton->click();
        EXPECT_EQ(caption, QStringLiteral("Schaal"));
        EXPECT_DOUBLE_EQ(seenMaximum, shown) << "the form opens on the ends the axis shows";
        const ChartAxis& a = chart.axis(AxisId::Left);
        if (!c.accept) {
            EXPECT_TRUE(a.automatic);
            continue;
        }
        EXPECT_EQ(a.automatic, c.automatic);
        EXPECT_EQ(ed.automaticBox->isChecked(), c.automatic);
        // Choosing automatic wins over the numbers the form filled in: both ends become automatic
        // again and the step of 5 is dropped to 0.
        if (c.automatic) {
            EXPECT_TRUE(a.automaticMinimum && a.automaticMaximum);
            EXPECT_EQ(a.increment, 0);
        } else {
            EXPECT_EQ(ed.minimumValue->text(), QStringLiteral("5"));
            EXPECT_EQ(ed.maximumValue->text(), QStringLiteral("40"));
        }
    }
}
