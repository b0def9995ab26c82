#pragma once
// The time-series view: a vertical variable against a time variable, with a moving average and
// the additive and multiplicative seasonal patterns of a period, on three pages (Variables, Plot,
// Table). Its fields and every computation are the model ttijdreeks (descriptive/tijdreeks.h);
// this window applies the Variables page's state, paints the plot and fills the grids.
//
// Calling order (the data window's views entry, starttijdreeks): the view made, its caption
// set, tijdvariabele and vertvariabele handed over, prepform, exec. It reads the data and
// computes on every activation, on a change of the period or a box, and after a variable is
// chosen, so the opener runs neither maakuitvoer nor prepareform.
#include <QColor>
#include <QImage>

#include "descriptive/tijdreeks.h"
#include "output/gui/showedit.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QTableView;
class QToolButton;

namespace pm {

struct toverdracht;
class tverfvak;
class ttijdrooster;

class Ttijdform : public TshoweditForm, public ttijdreeks {
    Q_OBJECT
public:
    explicit Ttijdform(QWidget* parent = nullptr);
    ~Ttijdform() override;

    QTabBar* TabSet1;
    QStackedWidget* Notebook1; // 0 Variables, 1 Plot, 2 Table
    QGroupBox* GroupBox1;      // "Variables"
    QLabel *Label7, *Label6;   // "Time-variable", "Vertical variable"
    QLabel *Label5, *Label23;  // the names
    QLabel *Label11, *Label13; // the descriptions
    QPushButton *Button1, *Button4;
    QGroupBox* GroupBox6; // "Settings"
    QLabel* Label1;       // "Period"
    QSpinBox* SpinEdit1;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3; // additive, multiplicative, moving average
    QLabel* Panel3;                               // "Not enough data"
    QLabel* Label8;                               // unequal distances
    QLabel *Label2, *Label4;                      // " The seasonal pattern"
    QTableView *DrawGrid2, *DrawGrid3;            // additive, multiplicative pattern
    QLabel* Label3;                               // equal observations
    tverfvak* PaintBox1;
    QTableView* DrawGrid1; // the Table page
    QToolButton* editorbutton;
    QPushButton *HelpBtn, *BitBtn1, *BitBtn4; // Help, Close, Output
    std::int32_t helpcontext = 1620;

    ttijdopties opties() const;
    // The state that the last preparation settled.
    ttijdstaat staat() const { return staat_; }

    void prepform();
    void preparevariabelen();
    // Axis ranges; the axes laid out on the picture; the plot drawn.
    void maakuitvoer();
    void prepareform(QImage& bitmap);
    void tekentijd(QPainter& canvas);
    // The whole plot into beeld; false, with beeld as it was, when drawing failed.
    bool drawtijd(const QColor& achtergrond);
    void refreshcalculations();
    // The text lines of the Variables and of the Table page into uitvoerregels.
    void maakoutputlist0();
    void maakoutputlist2();

    void FormActivate();
    void TabSet1Click(int index);
    void Button1Click();
    void Button4Click();
    void CheckBox1Click();
    void SpinEdit1Change();
    void HelpBtnClick();
    void BitBtn1Click();
    void BitBtn4Click();
    void PaintBox1Paint(QPainter& p);

protected:
    void showEvent(QShowEvent* e) override;

private:
    tvariabele* kiesvariabele();
    ttijdrooster* tabel_;
    ttijdrooster* additiefrooster_;
    ttijdrooster* multirooster_;
    ttijdstaat staat_ = ttijdstaat::onvolledig;
};

// The views table's entry: the view made, handed the caption and the two variables, prepform,
// shown modally and freed. Its modal result.
int starttijdreeks(toverdracht& o);

} // namespace pm
