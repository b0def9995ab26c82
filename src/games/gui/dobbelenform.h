#pragma once
// The dice window: experiments of a number of throws of one, two or three dice, the bar chart
// of the current experiment, the chart of all experiments together, a grid of the experiments,
// the means and SDs per total, and saving as a data set. The run follows its frame
// (tsimframe); at Step the end of an experiment interrupts the run, and Continue begins the
// next one.
#include <QAbstractTableModel>
#include <QImage>
#include <functional>

#include "games/dobbelen.h"
#include "games/gui/simframe.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTableView;

namespace pm {

// A grid whose cells a function gives (row and column from 0, the header row being row 0).
class tdobbelraster : public QAbstractTableModel {
public:
    tdobbelraster(QObject* ouder, std::function<int()> rijen, std::function<int()> kolommen,
                  std::function<QString(int, int)> cel, bool rechts);
    int rowCount(const QModelIndex& = {}) const override { return rijen_() - 1; }
    int columnCount(const QModelIndex& = {}) const override { return kolommen_(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    void ververs();

private:
    std::function<int()> rijen_, kolommen_;
    std::function<QString(int, int)> cel_;
    bool rechts_;
    int rijen__ = -1, kolommen__ = -1;
};

class Tdobbelenform : public tsimframe {
    Q_OBJECT
public:
    explicit Tdobbelenform(QWidget* parent = nullptr);
    ~Tdobbelenform() override;

    tdobbelmodel model;

    QGroupBox* RadioGroup1; // Number of dice
    std::array<QRadioButton*, 3> steenknoppen{};
    QSpinBox* LMDSpinEdit1;
    QCheckBox* CheckBox1; // Show sum
    QLabel* experimentlabel;
    QLabel* worplabel;
    QGroupBox* grafiekgroep; // the upper chart's group
    QWidget* PaintBox1;
    QGroupBox* somgroep;
    QWidget* PaintBox2;
    QTableView* DrawGrid1;
    QTableView* DrawGrid2;
    QToolButton* SpeedButton6; // Save
    QImage bovenbeeld;         // the upper chart; the lower one is uitvoerbitmap

    void prepareform();
    void prep2();
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;
    void Timer1Timer() override;
    void onderbrbuttonClick() override;
    void gooi();
    void RadioGroup1Click(int index);
    void LMDSpinEdit1Change();
    void CheckBox1Click();
    void SpeedButton6Click();
    int samenvattingrijen() const;

protected:
    std::vector<tinfohint> infohints() override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void instellingenaan(bool aan);
    tdobbelraster* raster1_;
    tdobbelraster* raster2_;
};

} // namespace pm
