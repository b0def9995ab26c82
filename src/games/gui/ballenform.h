#pragma once
// The ball pool: a bowl the student fills with coloured balls (four colour classes) or with
// numbered balls (a free list), from which a run draws a number of samples, with or without
// replacement. Every sample is one case of the window's own result data set, shown in the
// results table and the chart and handed to the frequency-table, descriptive-statistics and
// data windows. The model is the program-wide huidigeball (games/varsbal.h); the run follows
// its frame (tsimframe): one step is one revealed ball at Step and Normal, one whole sample at
// Fast.
//
// The window is split over three files: ballenform.cpp (controls, the model, files, analyses),
// ballenrun.cpp (Begin, the steps and the pool picture) and ballengrafiek.cpp (the results
// table and the chart).
#include <QAbstractTableModel>
#include <QImage>
#include <array>
#include <memory>
#include <vector>

#include "core/assen.h"
#include "games/gui/simframe.h"
#include "games/varsbal.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace pm {

class Tballenform;
class tsetup;
class tvariabele;

// The results table: column 0 the row numbers, then one column per shown variable.
class tballentabel : public QAbstractTableModel {
public:
    explicit tballentabel(Tballenform& venster);
    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    void ververs();
    // What a cell shows: its text, or for a coloured ball its class (kleurklasse >= 0).
    struct tcel {
        QString tekst;
        std::int32_t kleurklasse = -1;
        bool samenvatting = false;
    };
    tcel cel(int kolom, int rij) const; // rij from 0
    QString kop(int kolom) const;

private:
    Tballenform& venster_;
    int rijen_ = -1, kolommen_ = -1;
};

// A paint box that shows its owner's picture, laying it out again when its size changed.
class tballenvak : public QWidget {
public:
    tballenvak(QWidget* ouder, std::function<void()> opnieuw, const QImage& beeld);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    std::function<void()> opnieuw_;
    const QImage& beeld_;
};

class Tballenform : public tsimframe {
    Q_OBJECT
    friend class tballentabel;

public:
    explicit Tballenform(QWidget* parent = nullptr);
    ~Tballenform() override;

    static constexpr int kolomkleurmaat = 16;
    // The top of the bar chart's count axis for a largest count (or percentage) m.
    static std::int32_t histtop(std::int32_t m);
    // The largest number of balls at a time whose result case fits the case limit.
    std::int32_t maxpertrekking() const;

    tball& model() { return *huidigeball; }
    const tball& model() const { return *huidigeball; }

    // Controls.
    QToolButton* SpeedButton4;  // New
    QToolButton* SpeedButton5;  // Open
    QToolButton* bewaarknop;    // Save (the design's SpeedButton1; the frame's holds Normal)
    QGroupBox* samenstelling;   // "Composition pool"
    QTabWidget* PageControl1;   // 0 colour balls, 1 number balls
    QTableWidget* StringGrid1;  // composition: "Colour", "Count"
    QComboBox* ColorBox1;       // the colour picker over the selected row
    QSpinBox* SpinEdit3;        // the count editor over the selected row
    QPlainTextEdit* Memo1;      // the numbered balls
    QRadioButton* RadioButton1; // With replacement
    QRadioButton* RadioButton2; // Without replacement
    QSpinBox* SpinEdit1;        // balls at a time
    QSpinBox* SpinEdit2;        // number of series
    QGroupBox* vraaggroep;      // "What do you want to know?"
    QStackedWidget* vraagpagina;
    std::array<QRadioButton*, 3> kleurvragen{};
    std::array<QRadioButton*, 6> getalvragen{};
    QPushButton* Button1;  // Frequency-table
    QPushButton* Button2;  // Descriptive statistics
    QPushButton* Button3;  // Data analysis
    QPushButton* Button4;  // Dotplot
    QTableView* DrawGrid1; // results
    tballenvak* PaintBox1; // the pool
    tballenvak* PaintBox2; // the chart
    QSpinBox* UpDown1;     // the chart's variable selector
    QCheckBox* CheckBox1;  // Percentage
    QImage vaasbeeld;
    QImage grafiekbeeld;

    // Run state of the window.
    std::int32_t reeks = 0;  // series counter
    std::int32_t onthul = 0; // reveal counter, 0 .. n + 1
    std::int32_t n = 0;
    std::vector<std::int32_t> trekking;
    std::vector<std::int32_t> volgorde;
    std::vector<std::int32_t> plekx, pleky;
    std::int32_t straal = 20;
    QRect poolrect;
    std::int32_t geselecteerderij = -1;
    bool tabelvlag = false;
    std::vector<tvariabele*> toonlijst; // not owned: variables of resultaat
    std::int32_t aantalsamenvatting = 0;
    std::int32_t eerstebal = 0; // index of the first ball column
    std::array<QColor, 16> kleurtabel{};
    t_as as;

    // The result set is the window's own: made at Begin and freed by setupafsluiten. While it
    // exists it is the current data set (huidigesetup holds it), except while a view is open on
    // a copy of it.
    tsetup* resultaat = nullptr;
    std::unique_ptr<tsetup> bewaardeset; // current when the window opened
    // The result set when the table may show it: the table flag on and the result current.
    tsetup* resultaatset() const;

    void prepareform();
    void setform();
    void getform();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void bewaarClick();
    void PageControl1Change();
    void SpinEdit1Change();
    void vraagChange();
    void Memo1Change();
    void kiesrij(int rij);
    void kleurgekozen(int index);
    void aantalgekozen(int waarde);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click(); // the dot-plot view of the first shown variable
    void setupafsluiten();

    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;

    void tekenvaas(std::int32_t teller);
    void tekensample();
    bool kleurpagina() const;
    // The balls in the pool: the numbers of the list, or the coloured balls.
    std::int32_t poolaantal() const;

protected:
    std::vector<tinfohint> infohints() override;
    void done(int result) override;

private:
    void maaksetup();
    void maakshowvarlist();
    void nieuweplekken(std::int32_t aantal);
    void trekmonster();
    void tekenhist(QPainter& p, tvariabele& v);
    void verbergeditors();
    void vulsamenstelling();
    void instellingenaan(bool aan);
    void tabelkolommen();
    void zetkeuzebereik();
    void terugzetten();
    bool bijwerken_ = false; // controls are being set from the model
    bool teruggezet_ = false;
    tballentabel* tabel_;
};

} // namespace pm
