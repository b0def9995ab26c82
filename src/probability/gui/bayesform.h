#pragma once
// The Bayes window (menu code 6015): Bayes' law on six pages — a beta prior for a proportion,
// a table of categories, a discrete prior and likelihood, two decision pages and the normal
// model. The window owns bayescategorieen and bayesverdeling (probability/bayescat.h): it makes
// them at its first opening in a run and they outlive it, so the next opening shows them again.
#include <QImage>
#include <QPoint>
#include <QString>

#include "core/assen.h"
#include "maths/verdeling.h"
#include "output/gui/showedit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;

namespace pm {

class tballonhint;
class tkansedit;

class Tbayesform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Tbayesform(QWidget* eigenaar = nullptr);
    ~Tbayesform() override;

    void PREPAREFORM();
    void PageControl1Change(int k);
    void openButton11Click();
    void SpeedButton4Click();
    void inforbuttonClick();
    void infobuttonClick();
    void okbtnClick();
    Tbayesform* getform() { return this; }

    // The categories page.
    void setform();
    void BitBtn2Click(); // insert before
    void BitBtn1Click(); // insert after
    void BitBtn3Click(); // delete
    QString DrawGrid1GetEditText(int rij, int kolom) const;
    void DrawGrid1SetEditText(int rij, int kolom, const QString& tekst);
    bool DrawGrid1SelectCell(int rij, int kolom) const;

    // Filled in by the discrete page and the stepping.
    void vulgmat();
    void vulgmat2();
    void stopsimuleren();

    // Shared by the pages.
    QImage tekenblad;
    QImage tekenblad2;
    t_assen assen, assen2, assen3;
    tverdeling priorbeta, likelihoodbeta, posteriorbeta;
    tverdeling priorexponentieel1, priorexponentieel2;
    tverdeling likelihoodnormaal, studentverdeling, chikwadraatverdeling;
    std::int32_t letterhoogte = 0;
    t_schuif schuifproportielaag, schuifproportiehoog, schuifdiscreetlaag, schuifdiscreethoog;
    t_schuif* sleepschuif = nullptr;
    long double pixelsperwaarde = 0, nulpixel = 0;
    bool sleepvlag1 = false, sleepvlag2 = false, sleepvlag3 = false, sleepvlag4 = false;
    QPoint handvat1, handvat2;
    long double schaaly = 0, nuly = 0;
    bool aangemaakt = false, bezig = false, voorbereid = false, herberekenen = true;
    std::int32_t snelheid = 2;
    std::int32_t stapteller1 = -1, stapteller2 = -1;
    long double tweezijdigalfa = 0;

    QString OpenDialog1naam, SaveDialog1naam;

    QWidget* Panel1;
    QLabel* Label1;
    QToolButton* openButton11;
    QToolButton* SpeedButton4;
    QToolButton* inforbutton;
    QToolButton* editorbutton;
    QToolButton* infobutton;
    QToolButton* okbtn;
    QTabWidget* PageControl1;
    QWidget *TabSheet2, *TabSheet6, *TabSheet3, *TabSheet1, *TabSheet4, *TabSheet5;

    // Proportion
    QGroupBox *GroupBox3, *GroupBox4;
    QCheckBox *CheckBox1, *CheckBox6;
    // Categories
    QWidget* Panel3;
    QPushButton *BitBtn2, *BitBtn1, *BitBtn3;
    QTableView* DrawGrid1;
    // Discrete
    QGroupBox *GroupBox1, *GroupBox2, *RadioGroup1;
    QRadioButton* RadioGroup1items[3];
    QComboBox *ComboBox1, *ComboBox2;
    QCheckBox* CheckBox4;
    // Decide under uncertainty
    QPushButton* Button1;
    QGroupBox *GroupBox8, *GroupBox6, *LMDGroupBox1, *GroupBox9, *GroupBox7;
    QCheckBox* CheckBox2;
    QLabel* Label25;
    tkansedit *RVSpinEditprior, *RVSpinEditgem, *RVSpinEditsigma, *RVSpinEdit10;
    // Two sided
    QPushButton* Button2;
    QGroupBox *GroupBox13, *GroupBox11, *GroupBox10, *LMDGroupBox2, *GroupBox12;
    QLabel *Label16, *Label23, *Label24, *Label15, *Label21, *Label22;
    QCheckBox* CheckBox3;
    QRadioButton *Label20, *Label18;
    tkansedit *RVSpinEditprior1, *RVSpinEditprior2, *RVSpinEditgem2, *RVSpinEditsigma2, *RVSpinEdit15, *RVSpinEdit18;
    // Normal distribution
    QGroupBox *GroupBox16, *GroupBox19, *GroupBox15, *GroupBox17;
    QCheckBox* LMDCheckGroup1items[3];

    tballonhint* shintalgemeen;

protected:
    void done(int result) override;

private:
    void FormCreate();
    void schuivenbepalen(long double discreethoog, long double discreetlaag, long double proportiehoog,
                         long double proportielaag);
    int huidigerij() const;
    void herbereken();
};

} // namespace pm
