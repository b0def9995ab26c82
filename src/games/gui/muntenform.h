#pragma once
// The coin window: experiments of n throws of one or two coins, the live bars, the running
// percentage chart with funnel and box plot, a grid of the experiments, the summaries, the
// shared bar chart and frequency table, and saving as a data set. The run follows its frame
// (tsimframe); a step at Step is one throw, at Normal and Fast one whole experiment.
#include <QAbstractTableModel>
#include <QImage>

#include "games/gui/simframe.h"
#include "games/munten.h"
#include "games/muntengrafiek.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableView;

namespace pm {

class Tmuntenform;

// The grid of the experiments: row r of 199 shows rasterexperiment(r, N).
class tmuntenraster : public QAbstractTableModel {
public:
    explicit tmuntenraster(const Tmuntenform& venster, bool tweemunten);
    int rowCount(const QModelIndex& = {}) const override { return 199; }
    int columnCount(const QModelIndex& = {}) const override { return twee_ ? 4 : 3; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    void ververs();
    QString cel(int kolom, int rij) const; // rij from 1

private:
    const Tmuntenform& venster_;
    bool twee_;
};

// A paint box that shows what its owner draws.
class tmuntvak : public QWidget {
public:
    tmuntvak(QWidget* ouder, std::function<void(QPainter&, QSize)> teken);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<void(QPainter&, QSize)> teken_;
};

class Tmuntenform : public tsimframe {
    Q_OBJECT
public:
    explicit Tmuntenform(QWidget* parent = nullptr);
    ~Tmuntenform() override;

    tmuntenmodel model;

    QGroupBox* instellingen;
    QRadioButton* RadioButton1; // One coin
    QRadioButton* RadioButton2; // Two coins
    QSpinBox* SpinEdit1;
    QLineEdit* Edit1;
    QToolButton* kansop;
    QToolButton* kansaf;
    QCheckBox* CheckBox1;      // Grid
    QGroupBox* LMDRadioGroup1; // Funnel
    std::array<QRadioButton*, 4> trechterknoppen{};
    QToolButton* boxplotknop;
    QLabel* experimentlabel;
    QLabel* worplabel;
    tmuntvak* balkvak;
    tmuntvak* grafiekvak;
    QStackedWidget* pagina; // results: 0 one coin, 1 two coins
    QTableView* DrawGrid1;
    QTableView* DrawGrid2;
    QRadioButton* getallenknop;
    QRadioButton* procentenknop;
    // One coin: Mean, SD, Minimum, Maximum, Lower quartile, Median, Upper quartile.
    std::array<QLabel*, 7> resultaten{};
    std::array<QLabel*, 7> resultaatnamen{};
    // Two coins: per box Mean, SD, Min., Max.
    std::array<std::array<QLabel*, 4>, 3> boxen{};
    std::array<QLabel*, 3> boxsdnamen{};
    std::array<QToolButton*, 4> analyseknoppen{}; // one coin Tag 0, 1; two coins Tag 0, 1
    QToolButton* SpeedButton6;                    // Save
    QImage grafiekbeeld;

    void prepareform();
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;
    void Timer1Timer() override;
    void onderbrbuttonClick() override;

    void Edit1Change();
    void kansspin(bool omhoog);
    void SpinEdit1Change();
    void muntkeuze();
    void toonlabels();
    void analyse(int tag);
    void bewaar();
    void tekengrafiek();
    bool tweemunten() const;

protected:
    std::vector<tinfohint> infohints() override;
    void snelheidgekozen(std::int32_t tag) override;

private:
    void naworp();
    void naexperiment();
    void instellingenaan(bool aan);
    tmuntenraster* raster1_;
    tmuntenraster* raster2_;
};

} // namespace pm
