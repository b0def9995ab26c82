#pragma once
// The Markov window (menu code 6004): transition matrices on tabs, each shown in an editable
// grid with its vectors V0 ... V1000 beside it, and below them the first 100 powers, the state
// diagram or the graph of the vectors over the steps. It loads and saves .mrk files, makes new
// matrices, edits names and comments, and walks 100 tokens through the diagram.
//
// While the window is open its tabs own the matrices (tabmatrices, in tab order); when it
// closes they move into the kept list of the module (varsmarkov::bewaardelijst), which owns them
// until the next opening moves them back.
#include <QImage>
#include <QPointer>
#include <memory>
#include <vector>

#include "core/assen.h"
#include "output/gui/showedit.h"
#include "probability/markovgraaf.h"
#include "probability/varsmarkov.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QTimer;
class QToolButton;

namespace pm {

class tballonhint;
class tbayesvlak;
class tmarkovdiagram;
class tmarkovgrid;
class Tmarkovtoelichtingsform;

class Tmarkovform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Tmarkovform(QWidget* eigenaar = nullptr);
    ~Tmarkovform() override;

    void starten();
    void start();

    // The token walk.
    void startsimuleren();
    void stopsimuleren();
    void zetwachttellen();
    void onderbreken(std::int32_t m);
    void volgendestap();
    void onderbrbuttonClick();
    void SpeedButton0Click(std::int32_t tag);
    void Timer1Timer();

    // Tabs, files and the tool bar.
    void TabControl1Change(int index);
    void BitBtn9Click();  // load
    void BitBtn10Click(); // save
    void BitBtn3Click();  // delete
    void inforbuttonClick();
    void infobuttonClick();
    void okbtnClick();
    void SpeedButton4Click();          // names
    void SpeedButton5Click();          // insert matrix
    void SpeedButton3Click(bool neer); // comments
    void CheckBox1Click();
    void CheckBox2Click();
    void RadioButtonClick();

    // The grids: texts the editors start with and take.
    QString DrawGrid1GetEditText(int rij, int kolom) const;
    QString DrawGrid1SetEditText(int rij, int kolom, const QString& tekst);
    QString DrawGrid3GetEditText(int rij, int kolom) const;
    QString DrawGrid3SetEditText(int rij, int kolom, const QString& tekst);
    // The text of a vector-grid cell as drawn in its width, headers included.
    QString DrawGrid3tekst(int rij, int kolom) const;
    varsmarkov::tmachtcel DrawGrid6cel(int rij, int kolom) const;

    // The graph page.
    void tekengraaf();
    void PaintBox2Paint();

    // The matrix of the selected tab's index, or null.
    varsmarkov::tmatrix* tabmatrix(int index) const;
    QStringList tabnamen() const;

    // Fields of the Part.
    QImage bitmap;
    t_assen assen;
    std::int32_t dimensie = 4;
    std::int32_t aantalmachten = varsmarkov::aantalmachten;
    std::vector<std::unique_ptr<varsmarkov::tmatrix>> machten;
    std::array<TColor, 13> kleurentabel{};
    std::int32_t snelheid = 0;    // 0 Step, 1 Normal, 2 Fast
    std::int32_t onderbroken = 0; // 0 running, 1 step by step, 2 interrupted
    std::int32_t stap = 0;
    bool lopen = false;
    bool tekenenmag = false;
    long double lopendmaximum = 0, vectorsom = 0;
    varsmarkov::tgraafvorm graafbeeld;
    // The matrices of the tabs, in tab order.
    std::vector<std::unique_ptr<varsmarkov::tmatrix>> tabmatrices;
    // The .mrk file or address the matrices came from; relative links of the comments start there.
    QString bronbestand;
    QPointer<Tmarkovtoelichtingsform> toelichting;

    QWidget* Panel1;
    QLabel* Titel;
    QToolButton *Startbutton, *onderbrbutton, *doorgaanbutton, *SpeedButton0, *SpeedButton1, *SpeedButton2, *Stopbutton;
    QToolButton *BitBtn3, *BitBtn9, *BitBtn10, *inforbutton, *editorbutton, *infobutton, *okbtn;
    QGroupBox *GroupBoxMatrix, *GroupBoxView;
    QLabel* Label1;
    QRadioButton *RadioButton3, *RadioButton4, *RadioButton1;
    QCheckBox *CheckBox1, *CheckBox2;
    QToolButton *SpeedButton5, *SpeedButton4, *SpeedButton3;
    QWidget* tabgebied;
    QTabBar* TabControl1;
    tmarkovgrid *DrawGrid1, *DrawGrid3, *DrawGrid6;
    QStackedWidget* PageControl1; // 0 powers, 1 diagram, 2 graph
    tmarkovdiagram* PaintBox1;
    tbayesvlak* PaintBox2;
    QListWidget* CheckListBox1;
    QTimer* Timer1;
    tballonhint *hintalgemeen, *hintrandom, *hintmatrix, *hintvector, *hintgraaf;

protected:
    void done(int result) override;

private:
    void FormCreate();
    void FormCloseQuery();
    void maaktabs();
    void voegtabtoe(std::unique_ptr<varsmarkov::tmatrix> m);
    void kiestab(int index);
    void geenmatrix();
    void herberekenvectoren();
    void zetdiagramparameters();
    void hertekendiagram();
    void hertekenpagina();
    void vullijst();
    void haalinhoud();
    void laatmatrixlos(const varsmarkov::tmatrix* m);
    void kiesknop(QToolButton* neer);
    void tekencel1(QPainter& p, const QRect& r, int rij, int kolom) const;
    void tekencel3(QPainter& p, const QRect& r, int rij, int kolom) const;
    void tekencel6(QPainter& p, const QRect& r, int rij, int kolom) const;
    QString leesfout(const QString& naam, tleesuitkomst uitkomst) const;
    // Moves the tabs' matrices into the kept list, once.
    void bewaarmatrices();
    bool bewaard_ = false;
};

} // namespace pm
