#pragma once
// The Bayes window (menu code 6015): Bayes' law on six pages — a beta prior for a proportion,
// a table of categories, a discrete prior and likelihood, two decision pages and the normal
// model. The window owns bayescategorieen and bayesverdeling (probability/bayescat.h): it makes
// them at its first opening in a run and they outlive it, so the next opening shows them again.
#include <QImage>
#include <QPoint>
#include <QString>
#include <memory>

#include "core/assen.h"
#include "maths/verdeling.h"
#include "probability/bayesbeslistekening.h"
#include "probability/bayesdiscreet.h"
#include "probability/bayesnormaal.h"
#include "probability/bayesproportie.h"
#include "probability/bayesschuiven.h"
#include "output/gui/showedit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTimer;
class QToolButton;
class QWidget;

namespace pm {

class tballonhint;
class tkansedit;
class tbayesvlak;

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

    // The proportion page.
    void tekenproportie();
    void PaintBox2Paint();
    void RVSpinEdit1Change();
    void PaintBox2MouseDown(int x);
    void PaintBox2MouseMove(int x);
    void PaintBox2MouseUp();

    // The discrete page.
    void vulgmat();
    void vulgmat2();
    void tekenen();
    void PaintBox3Paint();
    void ComboBox1Change();
    void ComboBox2Change();
    void UpDown1Click(bool rechts);
    void UpDown2Click(bool rechts);
    void UpDown3Click(bool omhoog);
    void UpDown4Click(bool omhoog);
    void PaintBox3MouseDown(int x, int y);
    void PaintBox3MouseMove(int x, int y);
    void PaintBox3MouseUp();
    int muismodus() const; // RadioGroup1: 0 not, 1 prior, 2 likelihood

    // Decide under uncertainty.
    void tekenbeslis();
    void PaintBox1Paint();
    void RVSpinEditpriorChange();
    void RVSpinEditgemChange();
    void CheckBox2Click();
    void PaintBox1MouseDown(int x, int y);
    void PaintBox1MouseMove(int x, int y);
    void PaintBox1MouseUp();
    void Button1Click();

    // Two sided.
    void tekenbeslis2();
    void PaintBox6Paint();
    void PaintBox7Paint();
    void RVSpinEditprior1Change();
    void RVSpinEdit16Change();
    void RVSpinEditgem2Change();
    void CheckBox3Click();
    void PaintBox6MouseDown(int x, int y);
    void PaintBox6MouseMove(int x, int y);
    void PaintBox6MouseUp();
    void Button2Click();

    // Normal distribution.
    void tekennormaal();
    void PaintBox9Paint();
    void PaintBox9MouseDown(int x, int y);
    void PaintBox9MouseMove(int x, int y);
    void PaintBox9MouseUp();
    void tekennormaalextra(std::int32_t k);
    tnormaalmodel normaalmodel() const;

    // The stepping of the decision page (page 3) and of the normal page.
    void zetwachttellen();
    void onderbreken(std::int32_t s);
    void startsimuleren();
    void stopsimuleren();
    void volgendestap();
    void startsimuleren1();
    void stopsimuleren1();
    void volgendestap1();
    void onderbrbuttonClick();
    void SpeedButton0Click(std::int32_t tag);
    void Timer1Timer();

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
    std::int32_t snelheid = 2;     // 0 Step, 1 Normal, 2 Fast; one for both runs
    std::int32_t onderbroken = 0;  // 0 the timer steps, 1 waiting for a step, 2 paused
    std::int32_t stapnormaal = -1; // the normal page's step, -1 at rest
    long double tweezijdigalfa = 0;

    QString OpenDialog1naam, SaveDialog1naam;

    // The discrete page's working arrays and what the last drawings placed.
    tdiscreet discreet;
    tdiscreetindeling discreetbeeld;
    tproportiebeeld proportiebeeld;
    tschuivenbeeld schuivenbeeld;

    // The decision pages: the cached expected losses, what the last drawings placed.
    tverliestabel verwachteverliezen{};
    tgrenzen grenzen;
    tbeslisbeeld beslisbeeld, beslisbeeld2;
    tklassiekbeeld klassiekbeeld;
    std::int32_t stapbeslis = -1, stapbeslis2 = -1;
    std::int32_t herberekeningen = 0, beslistekeningen = 0; // how often each ran
    int verliezenpagina = 0;                                // the page whose model filled verwachteverliezen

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
    QGroupBox *GroupBox3, *GroupBox4, *GroupBox5;
    tkansedit *RVSpinEdit1, *RVSpinEdit2, *RVSpinEdit6, *RVSpinEdit5;
    QLabel *Label34, *Label29, *Label30;
    QCheckBox *CheckBox1, *CheckBox6;
    tbayesvlak* PaintBox2;
    // Categories
    QWidget* Panel3;
    QPushButton *BitBtn2, *BitBtn1, *BitBtn3;
    QTableView* DrawGrid1;
    // Discrete
    QGroupBox *GroupBox1, *GroupBox2, *RadioGroup1;
    QRadioButton* RadioGroup1items[3];
    QComboBox *ComboBox1, *ComboBox2;
    // The arrows of UpDown1 … UpDown4: [0] left or down, [1] right or up.
    QToolButton *UpDown1[2], *UpDown2[2], *UpDown3[2], *UpDown4[2];
    QCheckBox* CheckBox4;
    tbayesvlak* PaintBox3;
    // Decide under uncertainty
    QPushButton* Button1;
    QGroupBox *GroupBox8, *GroupBox6, *LMDGroupBox1, *GroupBox9, *GroupBox7;
    QCheckBox* CheckBox2;
    QLabel* Label25;
    tkansedit *RVSpinEditprior, *RVSpinEditnumberdata, *RVSpinEditgem, *RVSpinEditsigma, *RVSpinEdit10;
    tbayesvlak* PaintBox1;
    QWidget* PaintBox4;
    // Two sided
    QPushButton* Button2;
    QGroupBox *GroupBox13, *GroupBox11, *GroupBox10, *LMDGroupBox2, *GroupBox12;
    QLabel *Label16, *Label23, *Label24, *Label15, *Label21, *Label22;
    QCheckBox* CheckBox3;
    QLabel *Label20, *Label18;
    tkansedit *RVSpinEditprior1, *RVSpinEditprior2, *RVSpinEditnumberdata2, *RVSpinEditgem2, *RVSpinEditsigma2,
        *RVSpinEdit15, *RVSpinEdit18, *RVSpinEdit16;
    tbayesvlak *PaintBox6, *PaintBox7;
    QWidget* PaintBox5;
    // Normal distribution
    QGroupBox *GroupBox16, *GroupBox19, *GroupBox15, *GroupBox17;
    QCheckBox* LMDCheckGroup1items[3];
    QGroupBox *GroupBox14, *GroupBox18; // "Data" and "Prior"
    tkansedit *RVSpinEdit7, *RVSpinEdit8, *RVSpinEdit4, *RVSpinEdit11, *RVSpinEdit9, *RVSpinEdit3;
    QRadioButton *RadioButton5, *RadioButton6, *RadioButton3, *RadioButton4, *RadioButton1, *RadioButton2;
    tbayesvlak* PaintBox9;
    QWidget *PaintBox8, *PaintBox10;
    // The normal page's grids (1.8 MB, made once) and what its last drawing placed.
    std::unique_ptr<tnormaalrasters> normaalrasters;
    tnormaalbeeld normaalbeeld;
    std::int32_t normaaltekeningen = 0;
    std::int32_t extrastap = -1; // the construction step drawn over the page, -1 none
    bool extramu = true;

    // The stepping buttons: [0] the decision page (in GroupBox7), [1] the normal page (GroupBox17).
    QToolButton *Startbutton, *onderbrbutton, *doorgaanbutton, *SpeedButton0, *SpeedButton1, *SpeedButton2, *Stopbutton;
    QToolButton *startbutton1, *onderbrbutton1, *doorgaanbutton1, *SpeedButton01, *SpeedButton11, *SpeedButton21,
        *Stopbutton1;
    QTimer* Timer1;

    tballonhint* shintalgemeen;

protected:
    void done(int result) override;

private:
    void FormCreate();
    void maaknormaalpagina();
    void maakstapknoppen();
    QToolButton* onderbrknop() const;
    QToolButton* doorgaanknop() const;
    void schuivenbepalen(long double discreethoog, long double discreetlaag, long double proportiehoog,
                         long double proportielaag);
    int huidigerij() const;
    void herbereken();
    // Measures "h" on the bitmap when no page has yet.
    void zetletterhoogte();
    bool schrijftgemiddelde_ = false; // a drawing writes the data mean back
};

} // namespace pm
