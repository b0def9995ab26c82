#pragma once
// The regression-lines lesson window: five pages on one page control. "Points" places and drags
// points under the two regression lines, "Find best line" lets the student fit a line by hand,
// "Simulation " draws samples from a linear model and collects their fitted lines. The pages
// "Residual plot" and "Regression to the mean" share this frame; their hooks below
// (maakresiduassen, regressiegemiddelde, toongemiddeldemodel, eersteresiduplot) and the
// Presentation buttons (SpeedButton7Click) are where they plug in.
//
// The computations are stattests/regrespt.h and stattests/regressiesimulatie.h; this window keeps
// the state, draws into off-screen pictures and copies them onto its paint boxes.
//
// Files: regresptform.cpp (frame), regresptpunten.cpp (Points and Find best line),
// regresptsimulatie.cpp (Simulation), regresptresidu.cpp (Residual plot),
// regresptgemiddelde.cpp (Regression to the mean).
#include <QAbstractTableModel>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "core/assen.h"
#include "output/gui/showedit.h"
#include "stattests/regresgemiddelde.h"
#include "stattests/regresresidu.h"
#include "stattests/regressiesimulatie.h"
#include "stattests/regrespt.h"

class QButtonGroup;
class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QTabWidget;
class QTableView;
class QTableWidget;
class QRadioButton;
class QTimer;
class QToolButton;

namespace pm {

class tballonhint;
class tkansedit;

// The table DrawGrid1 over the fitted lines. The grid's fixed header row (row 0 of geefcel1) is
// the view's header, so model row k is line k + 1 and the grid has rowCount() + 1 rows.
class tsimtabelmodel : public QAbstractTableModel {
    Q_OBJECT
public:
    tsimtabelmodel(QObject* ouder, const tregressiesimulatie& sim) : QAbstractTableModel(ouder), sim_(sim) {}
    int rowCount(const QModelIndex& = {}) const override { return sim_.rijen - 1; }
    int columnCount(const QModelIndex& = {}) const override { return 8; }
    QVariant data(const QModelIndex& index, int rol) const override;
    // After lines were added or cleared (the row count may have grown).
    void vernieuw();

private:
    const tregressiesimulatie& sim_;
};

// A paint box: shows its picture and hands paints and the mouse to the window.
class tptvlak : public QWidget {
    Q_OBJECT
public:
    explicit tptvlak(QWidget* parent);
    QImage scherm;
    QRect bloot;                            // the exposed rectangle of the paint in progress
    std::function<void()> opverf;           // before the picture is shown
    std::function<void(QPainter&)> opteken; // a paint box that draws itself
    std::function<void(int x, int y, Qt::MouseButton, Qt::KeyboardModifiers)> opdruk;
    std::function<void(int x, int y)> opbeweeg, oplos;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The model group of the Simulation and Residual plot pages: the model formula across the top, the
// heads b0, b1 and sigma over their three edits (created in that order, so the Tab order holds).
struct tmodelvakken {
    tptvlak* model;
    tptvlak* koppen[3];
    tkansedit* velden[3];
};
tmodelvakken maakmodelvakken(QGroupBox* groep);

class TregresptForm : public TshoweditForm {
    Q_OBJECT
public:
    explicit TregresptForm(QWidget* parent = nullptr);
    ~TregresptForm() override;

    static constexpr std::int32_t helpcontext = 340;

    void prepareform();
    void preparerenform();
    // The page a launcher code opens on.
    static int paginavoorcode(std::int32_t code);

    // ---- Frame ----
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet3 = nullptr, *TabSheet2 = nullptr, *LMDTabSheet2 = nullptr,
            *LMDTabSheet1 = nullptr;
    QToolButton *editorbutton = nullptr, *editorbutton2 = nullptr, *editorbutton3 = nullptr, *editorbutton4 = nullptr,
                *editorbutton5 = nullptr;
    tballonhint* shintalgemeen = nullptr;
    void PageControl1Changing();
    void PageControl1Change();
    void FormActivate();
    void FormResize();
    void infobuttonClick();
    void BitBtn6Click();

    // ---- Points page (regresptpunten.cpp) ----
    tptvlak* PaintBox1 = nullptr;
    QCheckBox *Check3 = nullptr, *Check2 = nullptr, *Check1 = nullptr, *CheckBox2 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label9 = nullptr,
           *Label10 = nullptr, *Label40 = nullptr, *Label41 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QToolButton *BitBtn4 = nullptr, *infobutton = nullptr, *BitBtn6 = nullptr;
    std::vector<tpunt> punten;
    long double xbereik = 6, ybereik = 0;
    tpuntschaal schaal1;
    tlijnfit fit1;
    QImage beeld1;
    std::int32_t straal = 3;
    bool sleept = false;
    int sleepindex = -1;
    void berekenlijn();
    void teken(int index);
    bool zoekpunt(int x, int y, int& index) const;
    void PaintBox1Paint();
    void PaintBox1MouseDown(int x, int y, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen);
    void PaintBox1MouseMove(int x, int y);
    void PaintBox1MouseUp(int x, int y);
    void Check3Click();
    void CheckBox2Click();
    void Check1Click();
    void BitBtn4Click();

    // ---- Find best line (regresptpunten.cpp) ----
    tptvlak* PaintBox3 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox3 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
           *Label16 = nullptr;
    QToolButton *BitBtn7 = nullptr, *BitBtn8 = nullptr, *BitBtn9 = nullptr, *BitBtn10 = nullptr;
    tzoekopgave zoek;
    tstudentlijn zoeklijn;
    QImage zoekbeeld;         // null: no picture (a new exercise when the page is shown)
    std::int32_t opgaven = 0; // exercises made, so that a test sees a new one
    void preparezoek();
    void bepaalzoeklijn();
    void zoekteken();
    void ScrollBar1Change();
    void Button1Click();
    void BitBtn7Click();
    void BitBtn8Click();

    // ---- Simulation (regresptsimulatie.cpp) ----
    tptvlak *PaintBox2 = nullptr, *PaintBox7 = nullptr, *PaintBox8 = nullptr, *PaintBox9 = nullptr,
            *PaintBox10 = nullptr;
    tkansedit *RVSpinEdit5 = nullptr, *RVSpinEdit6 = nullptr, *RVSpinEdit7 = nullptr;
    QToolButton *wisbutton = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn5 = nullptr,
                *Startbutton = nullptr, *onderbrbutton = nullptr, *doorgaanbutton = nullptr, *SpeedButton0 = nullptr,
                *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *Stopbutton = nullptr, *SpeedButton7 = nullptr,
                *SpeedButton8 = nullptr, *BitBtn15 = nullptr;
    QPushButton* BitBtn16 = nullptr;
    QButtonGroup* snelheden = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *LMDGroupBox1 = nullptr;
    QLabel *Label17 = nullptr, *Label19 = nullptr, *Label42 = nullptr, *Label43 = nullptr;
    QTableView* DrawGrid1 = nullptr;
    tsimtabelmodel* tabel = nullptr;
    QTimer* Timer1 = nullptr;
    tregressiesimulatie sim;
    tsimschaal schaal2;
    QImage beeld2; // the background: axes, model line and the traces of the fitted lines
    bool stapbezig = false;
    bool sleept2 = false;
    int sleepindex2 = -1;
    int laatstex2 = 0;
    void volgendestap();
    void tekensimulatie();
    void teken2(int index);
    void tekenpunten();
    bool zoekpunt2(int x, int& px, int& index) const;
    void zetwachttellen();
    void onderbreekstand();
    void stopsimuleren();
    void StartbuttonClick();
    void StopbuttonClick();
    void SpeedButton0Click(int tag);
    void onderbrbuttonClick();
    void Timer1Timer();
    void wisbuttonClick();
    void PaintBox2Paint();
    void PaintBox2MouseDown(int x, int y, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen);
    void PaintBox2MouseMove(int x, int y);
    void PaintBox2MouseUp(int x, int y);
    void RVSpinEdit5Change();
    void RVSpinEdit6Change();
    void RVSpinEdit7Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void SpeedButton7Click(int tag);

    // ---- Residual plot (regresptresidu.cpp) ----
    tptvlak *PaintBox11 = nullptr, *PaintBox12 = nullptr, *PaintBox13 = nullptr, *PaintBox14 = nullptr,
            *PaintBox15 = nullptr, *PaintBox16 = nullptr, *PaintBox17 = nullptr, *PaintBox18 = nullptr,
            *PaintBox19 = nullptr, *PaintBox20 = nullptr;
    tkansedit *RVSpinEdit9 = nullptr, *RVSpinEdit10 = nullptr, *RVSpinEdit8 = nullptr;
    QScrollBar *ScrollBar3 = nullptr, *ScrollBar4 = nullptr, *ScrollBar5 = nullptr, *ScrollBar6 = nullptr,
               *ScrollBar7 = nullptr;
    QCheckBox *CheckBox7 = nullptr, *CheckBox8 = nullptr;
    QPushButton *Button3 = nullptr, *Button4 = nullptr;
    QGroupBox *GroupBox8 = nullptr, *GroupBox10 = nullptr, *GroupBox11 = nullptr, *LMDGroupBox8 = nullptr;
    QLabel *Label1 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label36 = nullptr, *Label8 = nullptr,
           *Label25 = nullptr, *Label35 = nullptr, *Label37 = nullptr, *Label38 = nullptr, *Label39 = nullptr;
    QTableWidget* DrawGrid3 = nullptr;
    QToolButton *BitBtn17 = nullptr, *BitBtn18 = nullptr, *BitBtn19 = nullptr, *BitBtn20 = nullptr;
    t_assen residuassen;
    // The sample is swapped in by tests; every control reshapes it, only New Sample and Reset redraw it.
    tresidusteekproef residusteekproef;
    tresidureeks residuy{};
    tresidufit residufit;
    long double residubovengrens = 1; // the residual plot's stored upper bound
    void simulateresidu();
    void transformresidu();
    void plotregressie();
    void Button3Click();
    void Button4Click();
    void BitBtn17Click();
    void BitBtn18Click();

    // ---- Regression to the mean (regresptgemiddelde.cpp) ----
    tkansedit *RVSpinEdit3 = nullptr, *RVSpinEdit4 = nullptr, *RVSpinEdit1 = nullptr, *RVSpinEdit2 = nullptr;
    QPushButton* Button2 = nullptr;
    QToolButton *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *BitBtn11 = nullptr, *BitBtn12 = nullptr,
                *BitBtn13 = nullptr, *BitBtn14 = nullptr;
    QCheckBox *LMDCheckBox1 = nullptr, *LMDCheckBox2 = nullptr, *CheckBox4 = nullptr, *CheckBox5 = nullptr,
              *CheckBox6 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr,
                 *RadioButton5 = nullptr, *RadioButton6 = nullptr;
    QGroupBox *GroupBox3 = nullptr, *GroupBox4 = nullptr, *GroupBox5 = nullptr, *GroupBox6 = nullptr,
              *GroupBox7 = nullptr;
    QLabel *Label20 = nullptr, *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr, *Label29 = nullptr,
           *Label30 = nullptr, *Label31 = nullptr, *Label32 = nullptr, *Label33 = nullptr;
    tptvlak *PaintBox4 = nullptr, *PaintBox5 = nullptr, *PaintBox6 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QTableWidget* DrawGrid2 = nullptr;
    t_assen gemiddeldeassen;
    tregressienaarmidden naarmidden;
    tmodelteksten modeltekst;
    bool assenomgekeerd = false; // the scatter plot shows score 1 vertically
    bool groeperscore1 = true;   // the table groups by score 1
    void modelvergelijkingen();
    void tekengemiddelde(QPainter& c, const QRect& bloot);
    void tekenplot();
    void vulgemiddeldetabel();
    void Button2Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void LMDCheckBox1Change();
    void RadioButton1Click();
    void BitBtn12Click();
    // The person in slot j of the chosen order.
    std::int32_t persooninslot(std::int32_t j) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void done(int result) override;

private:
    void FormCreate();
    static QToolButton* knop(QWidget* ouder, const QString& hint);
    void bouwpunten();
    void bouwzoek();
    void bouwsimulatie();
    void bouwresidu();
    void bouwgemiddelde();
    void lijninbeeld(QPainter& c, long double helling, long double constante, const tpuntschaal& s);
    void tekenassen(QPainter& c, int breedte, int hoogte);
    void maakresiduassen();
    void regressiegemiddelde();
    void toongemiddeldemodel();
    void eersteresiduplot();
    bool voorbereid = false;
};

// The launcher's entry of the codes 5010, 5022, 5026 and 5027.
void startregrespt(std::int32_t code, const std::function<int(QDialog&)>& toon);

} // namespace pm
