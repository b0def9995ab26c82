#pragma once
#include <QDialog>
#include <functional>

#include "platform/chart/chart.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace pm {

// The chart editor: series type, colour and marks, titles and foot lines, the axes' scale
// switches, legend and 3-D. Changes apply to the chart at once, as the user makes them.
class ChartEditor : public QDialog {
    Q_OBJECT
public:
    // Edits an axis's scale (minimum, maximum, increment and their automatic switches) and the
    // editor's "Automatic" box; true on OK. The application installs its own scale form here;
    // without one the "Change..." button stays disabled.
    using ScaleEditor = std::function<bool(QWidget* parent, const QString& caption, ChartAxis& axis, bool& automatic)>;
    static void setScaleEditor(ScaleEditor editor);
    static bool hasScaleEditor();

    explicit ChartEditor(Chart& chart, QWidget* parent = nullptr);

    // Controls, named as the tests and the callers find them.
    QListWidget* seriesList;
    QComboBox* kindBox;
    QPushButton* colorButton;
    QCheckBox* colorEachPointBox;
    QCheckBox* marksBox;
    QComboBox* markStyleBox;
    QCheckBox* circledBox;
    QPlainTextEdit* titleEdit;
    QPlainTextEdit* footEdit;
    QComboBox* axisBox;
    QGroupBox* scaleGroup;
    QLabel* minimumValue;
    QLabel* maximumValue;
    QCheckBox* logarithmicBox;
    QCheckBox* invertedBox;
    QCheckBox* automaticBox;
    QPushButton* changeButton;
    QCheckBox* legendBox;
    QCheckBox* view3DBox;

public slots:
    void BAxisMinClick();

private:
    void fillFromChart();
    void fillSeries();
    void fillAxis();
    ChartSeries* currentSeries();
    AxisId currentAxis() const;
    void applyAxisSwitches();
    void chooseColor();

    Chart& chart_;
    bool filling_ = false; // set while controls are filled from the chart
};

} // namespace pm
