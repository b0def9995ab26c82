/*
 * Builds a tabbed dialog that edits a chart in place: each control writes to the chart as soon as
 * it changes, so there is no apply step and nothing to undo on closing. Data runs both ways, from
 * the chart into the controls through the fill functions and back through the connected handlers.
 * The flag filling_ separates the two directions, since setting a control from code emits the same
 * signals as a user's edit. Axis ends are shown as the layout computes them, and editing them is
 * delegated to a callback that must be registered before the dialog is built.
 */
#include "platform/chart/gui/charteditor.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/chart/chartlayout.h"

namespace pm {

namespace {

// Holds the one callback shared by all dialogs. A function-local static is created on first use,
// so registration works even from another file's static initialiser.
ChartEditor::ScaleEditor& scaleEditorSlot()
{
    static ChartEditor::ScaleEditor editor;
    return editor;
}

// The empty case is needed because splitting an empty string gives one empty line, not none. A
// trailing newline does count: "a\n" gives "a" and an empty line.
QStringList linesOf(const QPlainTextEdit* e)
{
    QString t = e->toPlainText();
    if (t.isEmpty())
        return {};
    return t.split(QLatin1Char('\n'));
}

// The scale the chart shows now; automatic ends have no stored value of their own.
AxisScale shownScale(const Chart& chart, AxisId id)
{
    // Runs the whole layout at a fixed nominal size just to read the scale, so the result reflects
    // the axis settings held by the chart at the moment of the call.
    ChartLayout L = layoutChart(chart, QRectF(0, 0, 640, 480));
    return id == AxisId::Left ? L.valueScale : L.categoryScale;
}

// An invalid colour is drawn as white, because filling with it would not give a usable swatch.
void setSwatch(QPushButton* b, const QColor& c)
{
    QPixmap pm(24, 14);
    pm.fill(c.isValid() ? c : QColor(Qt::white));
    b->setIcon(QIcon(pm));
}

} // namespace

// Replaces any earlier callback. An open dialog does not enable its Change button afterwards, as
// that is decided in fillFromChart.
void ChartEditor::setScaleEditor(ScaleEditor editor)
{
    scaleEditorSlot() = std::move(editor);
}
bool ChartEditor::hasScaleEditor()
{
    return static_cast<bool>(scaleEditorSlot());
}

// Creates the pages, connects the handlers and only then loads the chart, so the first fill
// already passes through the handlers and relies on filling_ to keep them from writing.
ChartEditor::ChartEditor(Chart& chart, QWidget* parent) : QDialog(parent), chart_(chart)
{
    setWindowTitle(QStringLiteral("Editing chart"));
    auto* tabs = new QTabWidget(this);

    auto* seriesPage = new QWidget;
    auto* sl = new QHBoxLayout(seriesPage);
    seriesList = new QListWidget;
    sl->addWidget(seriesList, 1);
    auto* sf = new QFormLayout;
    kindBox = new QComboBox;
    // The entry index is cast straight to SeriesKind, so the order here must follow that enum.
    kindBox->addItems({QStringLiteral("Bar"), QStringLiteral("Line"), QStringLiteral("Pie")});
    colorButton = new QPushButton(QStringLiteral("Colour..."));
    colorEachPointBox = new QCheckBox(QStringLiteral("Colour each point"));
    marksBox = new QCheckBox(QStringLiteral("Marks visible"));
    markStyleBox = new QComboBox;
    // Same rule as for the types: the position in this list is the MarkStyle value.
    markStyleBox->addItems({QStringLiteral("Value"), QStringLiteral("Percent"), QStringLiteral("Label"),
                            QStringLiteral("Label and percent"), QStringLiteral("Label and value"),
                            QStringLiteral("Legend"), QStringLiteral("Percent of total"),
                            QStringLiteral("Label and percent of total")});
    circledBox = new QCheckBox(QStringLiteral("Circled"));
    sf->addRow(QStringLiteral("Type"), kindBox);
    sf->addRow(QString(), colorButton);
    sf->addRow(QString(), colorEachPointBox);
    sf->addRow(QString(), marksBox);
    sf->addRow(QStringLiteral("Marks style"), markStyleBox);
    sf->addRow(QString(), circledBox);
    sl->addLayout(sf, 1);
    tabs->addTab(seriesPage, QStringLiteral("Series"));

    auto* titlePage = new QWidget;
    auto* tl = new QFormLayout(titlePage);
    titleEdit = new QPlainTextEdit;
    footEdit = new QPlainTextEdit;
    tl->addRow(QStringLiteral("Title"), titleEdit);
    tl->addRow(QStringLiteral("Foot"), footEdit);
    tabs->addTab(titlePage, QStringLiteral("Titles"));

    auto* axisPage = new QWidget;
    auto* al = new QVBoxLayout(axisPage);
    axisBox = new QComboBox;
    axisBox->addItems({QStringLiteral("Left axis"), QStringLiteral("Bottom axis")});
    al->addWidget(axisBox);
    scaleGroup = new QGroupBox(QStringLiteral("Schaal"));
    auto* gl = new QFormLayout(scaleGroup);
    minimumValue = new QLabel;
    maximumValue = new QLabel;
    logarithmicBox = new QCheckBox(QStringLiteral("Logarithmic"));
    invertedBox = new QCheckBox(QStringLiteral("Inverted"));
    automaticBox = new QCheckBox(QStringLiteral("Automatic"));
    changeButton = new QPushButton(QStringLiteral("Change..."));
    gl->addRow(QStringLiteral("Minimum"), minimumValue);
    gl->addRow(QStringLiteral("Maximum"), maximumValue);
    gl->addRow(QString(), automaticBox);
    gl->addRow(QString(), logarithmicBox);
    gl->addRow(QString(), invertedBox);
    gl->addRow(QString(), changeButton);
    al->addWidget(scaleGroup);
    al->addStretch();
    tabs->addTab(axisPage, QStringLiteral("Axes"));

    auto* generalPage = new QWidget;
    auto* genl = new QVBoxLayout(generalPage);
    legendBox = new QCheckBox(QStringLiteral("Legend visible"));
    view3DBox = new QCheckBox(QStringLiteral("3D"));
    genl->addWidget(legendBox);
    genl->addWidget(view3DBox);
    genl->addStretch();
    tabs->addTab(generalPage, QStringLiteral("General"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Close"));
    // A Close button has the reject role, so its signal is routed to accept and the dialog ends as
    // accepted; the edits are already in the chart.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    auto* main = new QVBoxLayout(this);
    main->addWidget(tabs);
    main->addWidget(buttons);

    connect(seriesList, &QListWidget::currentRowChanged, this, [this] { fillSeries(); });
    connect(kindBox, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (ChartSeries* s = currentSeries(); s && !filling_)
            s->setKind(static_cast<SeriesKind>(i));
    });
    connect(colorButton, &QPushButton::clicked, this, &ChartEditor::chooseColor);
    connect(colorEachPointBox, &QCheckBox::toggled, this, [this](bool on) {
        if (ChartSeries* s = currentSeries(); s && !filling_)
            s->setColorEachPoint(on);
    });
    connect(marksBox, &QCheckBox::toggled, this, [this](bool on) {
        if (ChartSeries* s = currentSeries(); s && !filling_)
            s->setMarksVisible(on);
        // Runs during filling too, because it only changes the control and not the chart.
        markStyleBox->setEnabled(on && currentSeries());
    });
    connect(markStyleBox, &QComboBox::currentIndexChanged, this, [this](int i) {
        // A combo box reports index -1 when nothing is selected, which must not be cast to a
        // style.
        if (ChartSeries* s = currentSeries(); s && !filling_ && i >= 0)
            s->setMarkStyle(static_cast<MarkStyle>(i));
    });
    connect(circledBox, &QCheckBox::toggled, this, [this](bool on) {
        if (ChartSeries* s = currentSeries(); s && !filling_)
            s->setCircled(on);
    });
    connect(titleEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_)
            chart_.setTitleLines(linesOf(titleEdit));
    });
    connect(footEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_)
            chart_.setFootLines(linesOf(footEdit));
    });
    connect(axisBox, &QComboBox::currentIndexChanged, this, [this] { fillAxis(); });
    connect(logarithmicBox, &QCheckBox::toggled, this, [this] { applyAxisSwitches(); });
    connect(invertedBox, &QCheckBox::toggled, this, [this] { applyAxisSwitches(); });
    connect(automaticBox, &QCheckBox::toggled, this, [this] { applyAxisSwitches(); });
    connect(changeButton, &QPushButton::clicked, this, &ChartEditor::BAxisMinClick);
    connect(legendBox, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_)
            chart_.setLegendVisible(on);
    });
    connect(view3DBox, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_)
            chart_.setView3D(on);
    });

    fillFromChart();
}

void ChartEditor::fillFromChart()
{
    filling_ = true;
    seriesList->clear();
    for (int i = 0; i < chart_.seriesCount(); ++i)
        seriesList->addItem(chart_.series(i).legendTitle());
    // The inverse of linesOf: the title lines "A" and "B" appear as two lines of text.
    titleEdit->setPlainText(chart_.titleLines().join(QLatin1Char('\n')));
    footEdit->setPlainText(chart_.footLines().join(QLatin1Char('\n')));
    legendBox->setChecked(chart_.legendVisible());
    view3DBox->setChecked(chart_.view3D());
    changeButton->setEnabled(hasScaleEditor());
    // Lowered before a row is selected, because that selection runs fillSeries, which raises and
    // lowers the flag itself. It is a plain flag, not a counter.
    filling_ = false;
    if (chart_.seriesCount() > 0)
        seriesList->setCurrentRow(0);
    // Selecting row 0 has already filled the page, but a chart without series selects nothing and
    // still needs its controls disabled.
    fillSeries();
    fillAxis();
}

// Looks the series up afresh on each call and gives null when no row is selected (row -1) or the
// row lies beyond the chart's series.
ChartSeries* ChartEditor::currentSeries()
{
    int row = seriesList->currentRow();
    return row >= 0 && row < chart_.seriesCount() ? &chart_.series(row) : nullptr;
}

void ChartEditor::fillSeries()
{
    ChartSeries* s = currentSeries();
    // Without this, merely selecting another series would call the setters on it through the
    // change signals.
    filling_ = true;
    for (QWidget* w :
         std::initializer_list<QWidget*>{kindBox, colorButton, colorEachPointBox, marksBox, markStyleBox, circledBox})
        w->setEnabled(s != nullptr);
    if (s) {
        kindBox->setCurrentIndex(static_cast<int>(s->kind()));
        setSwatch(colorButton, s->color());
        colorEachPointBox->setChecked(s->colorEachPoint());
        marksBox->setChecked(s->marksVisible());
        markStyleBox->setCurrentIndex(static_cast<int>(s->markStyle()));
        // The loop above enabled the box regardless of marks, and toggled is not emitted when the
        // check state stays the same, so the state is set here explicitly.
        markStyleBox->setEnabled(s->marksVisible());
        circledBox->setChecked(s->circled());
    }
    filling_ = false;
}

// Any index other than 1, including -1 for no selection, means the left axis.
AxisId ChartEditor::currentAxis() const
{
    return axisBox->currentIndex() == 1 ? AxisId::Bottom : AxisId::Left;
}

// The switches come from the stored axis but the two ends from the computed scale, so automatic
// ends show real numbers.
void ChartEditor::fillAxis()
{
    const ChartAxis& a = chart_.axis(currentAxis());
    AxisScale s = shownScale(chart_, currentAxis());
    filling_ = true;
    minimumValue->setText(chartNumberText(s.minimum));
    maximumValue->setText(chartNumberText(s.maximum));
    logarithmicBox->setChecked(a.logarithmic);
    invertedBox->setChecked(a.inverted);
    automaticBox->setChecked(a.automatic);
    filling_ = false;
}

// One handler for all three switches: it reads them together into a copy of the axis and stores
// that once.
void ChartEditor::applyAxisSwitches()
{
    // fillAxis sets the boxes one by one; without this return the first change would store a mix
    // of new and old states and start another fill.
    if (filling_)
        return;
    ChartAxis a = chart_.axis(currentAxis());
    a.logarithmic = logarithmicBox->isChecked();
    a.inverted = invertedBox->isChecked();
    // Only a real change of the automatic switch touches the ends, so toggling logarithmic or
    // inverted leaves them alone.
    if (automaticBox->isChecked() != a.automatic) {
        a.setAutomatic(automaticBox->isChecked());
        if (!a.automatic) {
            // Leaving automatic keeps the ends where they are shown now.
            AxisScale s = shownScale(chart_, currentAxis());
            // The chart has not been changed yet, so these are still the ends on display: an axis
            // shown from 0 to 120 becomes fixed at 0 and 120.
            a.minimum = s.minimum;
            a.maximum = s.maximum;
            a.automaticMinimum = a.automaticMaximum = false;
        }
    }
    chart_.setAxis(currentAxis(), a);
    // Refreshes the shown ends, which may move, for instance when a logarithmic axis rounds them
    // to decades.
    fillAxis();
}

// Hands a copy of the axis to the registered callback and stores it only when that returns true;
// otherwise the chart stays as it was.
void ChartEditor::BAxisMinClick()
{
    const ScaleEditor& editor = scaleEditorSlot();
    if (!editor)
        return;
    ChartAxis a = chart_.axis(currentAxis());
    AxisScale s = shownScale(chart_, currentAxis());
    // Gives the callback a real number for each automatic end, while a fixed end keeps its own: a
    // fixed minimum of 10 with an automatic maximum shown as 50 opens as 10 and 50.
    if (a.minimumIsAutomatic())
        a.minimum = s.minimum;
    if (a.maximumIsAutomatic())
        a.maximum = s.maximum;
    bool automatic = automaticBox->isChecked();
    if (!editor(this, scaleGroup->title(), a, automatic))
        return;
    // Cleared first so that the callback's answer alone decides. When it is not automatic,
    // setAutomatic is not called and the settings of the single ends stay as the callback left
    // them.
    a.automatic = false;
    if (automatic)
        a.setAutomatic(true);
    chart_.setAxis(currentAxis(), a);
    fillAxis();
}

void ChartEditor::chooseColor()
{
    ChartSeries* s = currentSeries();
    if (!s)
        return;
    QColor c = QColorDialog::getColor(s->color(), this, QStringLiteral("Colour"));
    // The colour dialog returns an invalid colour when cancelled, and the series then keeps its
    // own.
    if (!c.isValid())
        return;
    s->setColor(c);
    // Storing the colour does not refill the page, so the swatch is updated here.
    setSwatch(colorButton, c);
}

} // namespace pm
