#pragma once
// The scatter-plot and regression window: two numeric variables, the scatter plot with the fitted
// curve of one of four models, bands, the residual plot, subgroups and the "Find best line"
// exercise. The sums and fits are tregression (stattests/regressie.h), the texts
// regressietekst.h and the geometry regressieplot.h; this window lays out, draws and outputs.
//
// Calling order (the data window's views entry, starttregresform):
//   Tregresform f(parent);
//   f.xvariabele = ...; f.yvariabele = ...; f.ComboBox1 <- betrouwbaarheid; model 0, titel "";
//   the profile's visibility of CheckBox4, Panel5 and CheckBox5;
//   f.startregressie(); f.preparevariabelen(); f.prepform(); f.exec();
//
// Files: regresform.cpp (frame, statistics, tabs, subgroup table), regrestekening.cpp (the plot)
// and regreshandlers.cpp (event handlers).
#include <QImage>
#include <QPoint>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/assen.h"
#include "output/gui/showedit.h"
#include "stattests/regressie.h"
#include "stattests/regressieplot.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace pm {

class tvariabele;
struct toverdracht;
class Tregresform;

// Where "Tests" hands the fit on: by default the regression tests window, shown modally and
// freed. Tests may install their own.
struct tregrestoetsoverdracht {
    std::int32_t model = 0;
    const tregression* totaal = nullptr;
    long double omgekeerdesd = 0; // ongedefinieerd: no scale
    tvariabele* xvariabele = nullptr;
    tvariabele* yvariabele = nullptr;
    long double scheefheid = 0, kurtosis = 0;
    long double eerstex = 0;
    Tregresform* venster = nullptr;
    QString betrouwbaarheid;
};
using tregrestoetsstart = std::function<void(const tregrestoetsoverdracht&)>;
void zetregrestoetsstart(tregrestoetsstart start); // empty: the default again
void geefaantoetsvenster(const tregrestoetsoverdracht& o);

// The views table's entry of the scatter plot.
int starttregresform(toverdracht& o);

// A paint box: shows the last finished picture and passes clicks and paints to its window.
class tregresvlak : public QWidget {
    Q_OBJECT
public:
    tregresvlak(QWidget* parent, std::function<void()> teken, std::function<void(int, int)> klik);
    QImage scherm;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent*) override;

private:
    std::function<void()> teken_;
    std::function<void(int, int)> klik_;
    bool bezig_ = false;
};

class Tregresform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Tregresform(QWidget* parent = nullptr);
    ~Tregresform() override;

    // Components, named as in the window design.
    QTabBar* TabControl1;
    QStackedWidget* Notebook1; // 0 subgroup table, 1 model and statistics, 2 best line
    QStackedWidget* Notebook2; // the statistics page of each model
    QGroupBox* LMDGroupBox6;   // "Model"
    QWidget* PaintBox2;
    QGroupBox* LMDGroupBox3; // "Data"
    QWidget* DrawGrid1;
    QWidget* Panel5;
    tregresvlak* PaintBox1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label6, *Label8, *Label22, *Label23, *Label24, *Label27, *Label29,
        *Label38;
    // The value labels of the four statistics pages, in the pages' row order.
    std::vector<std::vector<QLabel*>> waardelabels;
    QLabel *Label42, *Label43;
    QComboBox *ComboBox2, *ComboBox3; // horizontal and vertical variable
    QPushButton *Button5, *Button1, *Button3;
    QCheckBox *CheckBox4, *CheckBox5;
    QGroupBox* LMDGroupBox2; // the level box
    QLabel *Label11, *Label5;
    QComboBox* ComboBox1;
    QGroupBox* LMDGroupBox4;
    QToolButton *SpeedButton2, *SpeedButton3;
    QGroupBox* RadioGroup1;
    QRadioButton *radiospreiding, *radioresidu;
    QLabel *Label12, *Label10, *Label13, *Label17, *Label18, *Label19, *Label21;
    QScrollBar *ScrollBar1, *ScrollBar2; // Slope, Constant
    QCheckBox *CheckBox1, *CheckBox3;
    QToolButton *okbtn, *BitBtn4, *helpbtn, *BitBtn2, *editorbutton;
    std::int32_t helpcontext = 1360;

    // Window state.
    std::int32_t titelhoogte = 0;
    std::int32_t zoektab = -1;
    QImage beeld;
    QString titel;
    long double xminimum = 0, xmaximum = 0, yminimum = 0, ymaximum = 0;
    std::vector<std::unique_ptr<tregression>> groepen;
    t_assen assen;
    QStringList groepsnamen;
    tvariabele* xvariabele = nullptr;
    tvariabele* yvariabele = nullptr;
    tregression totaal;
    std::int32_t model = 0;
    tzoeklijn zoek;
    // Per case by index: the pixel position of its point ((-1, -1): not drawn) and the residual
    // plot's values.
    std::vector<QPoint> posities;
    tresiduuitvoer residu;
    long double kwadratensom = 0; // of the student's line, last drawn
    QStringList puntlabel;        // the texts of the last point label, empty when none

    // Operations (step lists of the window).
    void startregressie();
    void preparevariabelen();
    void prepform();
    void createtabs();
    void maaktabs();
    void aanpassendrawgrid();
    bool gesplitst() const;
    bool residuplot() const;
    bool zoekpagina() const;
    // The subgroup table's cell texts, row 0 the headers.
    struct tcel {
        QString tekst, macht;
    };
    tcel geefcel(int kolom, int rij) const;
    int tabelrijen() const;
    std::vector<int> kolombreedtes;
    int rijhoogte = 20;
    // The model box's lines: title (with its raised part), the second line, the equation.
    QStringList modelregels() const;

    // Drawing (regrestekening.cpp).
    bool tekenregressie(QColor achtergrond);
    void prepareform(QImage& bitmap);
    void tekenpuntenwolk(int g, bool onder, bool eerstekolom);
    void tekenresidu(int g, bool onder, bool eerstekolom);
    void tekenkromme(const tregression& r, std::int32_t m, const tpixelschaal& sx, const tpixelschaal& sy);
    void tekenlijn(const tregression& r, const tpixelschaal& sx, const tpixelschaal& sy);
    void tekenbanden(const tregression& r, bool rondnul, std::int32_t m, const tpixelschaal& sx,
                     const tpixelschaal& sy);
    void tekenzoeklijn(const tpixelschaal& sx, const tpixelschaal& sy);
    void maakresidu_uitvoer();
    void bepaalzoeklijn();
    void kopieerbitmap();
    void preparelijn();

    // Handlers (regreshandlers.cpp).
    void FormCreate();
    void TabControl1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox1Change();
    void CheckBox4Click();
    void CheckBox5Click();
    void RadioGroup1Click();
    void SpeedButton2Click();
    void Button5Click();
    void Button3Click();
    void Button1Click();
    void OKBtnClick();
    void helpbtnClick();
    void BitBtn4Click();
    void BitBtn2Click();
    void CheckBox1Click();
    void CheckBox3Click();
    void ScrollBar1Change();
    void PaintBox1Paint();
    void PaintBox1MouseDown(int x, int y);
    void PaintBox2Paint(QPainter& c);

private:
    void bouw();
    void zetlabels();
    void vulcombos();
    QPainter* canvas_ = nullptr; // while tekenregressie draws
};

} // namespace pm
