#pragma once
// The distributions window: seven pages of distributions, a toolbar, the title line and the red
// failure banner. Each page draws its chart into the shared picture uitvoerbitmap and copies it
// onto its own paint box; the picture remembers which page's chart it holds.
#include <QImage>
#include <QPointer>
#include <functional>
#include <memory>

#include "distributions/binomiaal.h"
#include "distributions/functielijst.h"
#include "output/gui/showedit.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QToolButton;
class QWidget;

namespace pm {

class tballonhint;
class tkansedit;

// A paint box that hands its painting to the window.
class tverftvak : public QWidget {
    Q_OBJECT
public:
    explicit tverftvak(QWidget* parent);
    std::function<void()> opverf;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Tverdelingsform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Tverdelingsform(QWidget* parent = nullptr);
    ~Tverdelingsform() override;

    void prepareform();
    // The launcher's entry: page and title of the code, and its extra steps.
    void kiesmenucode(std::int32_t code);

    // Toolbar.
    void VeegbuttonClick();
    void wisbuttonClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void BitBtn1Click();
    void BitBtn4Click();
    void inforbuttonClick();
    void HelpBtnClick();
    void OKBtnClick();
    void dodefaults();
    void grafdobbelafsluiten();
    // Hooks of the normal page, filled by its own code.
    void normaalbuttons() {}
    void normaalberekenen() {}

    // The binomial page.
    bool tekenbin(TColor kleur, int c, int r);
    void PaintBox0Paint();
    void DrawGrid0SelectCell(int kolom, int rij);

    int helpcontext() const;
    const tfunctielijst& lijst() const { return *functielijst; }

    // Which page's chart the shared picture holds (-1 none).
    static int beeldpagina;

    // Controls, named as in the design.
    QLabel* titellabel = nullptr;
    QPushButton* faltbutton = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QToolButton *Veegbutton = nullptr, *wisbutton = nullptr, *SpeedButton1 = nullptr, *SpeedButton2 = nullptr,
                *BitBtn1 = nullptr, *BitBtn4 = nullptr, *inforbutton = nullptr, *editorbutton = nullptr,
                *HelpBtn = nullptr, *OKBtn = nullptr;
    tballonhint *shintalgemeen = nullptr, *shinttabel = nullptr, *shintkentallen = nullptr,
                *shintparameters = nullptr, *shintaanpassen = nullptr;
    QSpinBox* aantalbin = nullptr;
    tkansedit* kansbin = nullptr;
    QCheckBox *CheckBox4 = nullptr, *CheckBox1 = nullptr, *LMDCheckBox5 = nullptr, *CheckBox15 = nullptr,
              *LMDCheckBox6 = nullptr, *LMDCheckBox4 = nullptr, *CheckBox8 = nullptr;
    QLabel *Label12 = nullptr, *Label40 = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    tverftvak* PaintBox0 = nullptr;
    QTableWidget* DrawGrid0 = nullptr;
    QWidget* radiogrens1 = nullptr;
    QString radiogrens1tekst;
    QWidget *DrawGrid1 = nullptr, *DrawGrid2 = nullptr, *DrawGrid3 = nullptr, *GroupBox1 = nullptr,
            *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox6 = nullptr, *Button2 = nullptr,
            *checkbox13 = nullptr;
    // Dice of the central-limit page.
    long double dobbelkans[6] = {};
    QString dobbeltekst[6];
    long double dobbelmu = 0, dobbelsigma = 0;

    bool voorbereid = false;
    bool tekenbezig = false;
    bool expbezig = false;
    bool binassenklaar = false;
    long double binp = 0.5L;
    int regelhoogte = 0;
    tbinboxplot box;

private:
    void PageControl1Change();
    void bouwbinomiaal(QWidget* pagina);
    void kansbinChange(tkansedit* veld, int tag);
    void vulgrid();
    void tekenbinomiaal(QPainter& p, int b, int h, std::int32_t n, long double pw, int c, int r);

    std::unique_ptr<tfunctielijst> functielijst;
    bool opengemaakt = false; // Open, Save and Clear shown (code 2003)
    bool codekeuze = false;
    QPointer<QWidget> grafdobbelvenster;
    std::int32_t binaantal = 0;
    long double binpstart = 0;
    bool bincumulatief = false, binnormaal = false;
};

// Starts the window for a launcher code; toon shows it modally.
void startverdelingen(std::int32_t code, const std::function<int(QDialog&)>& toon);

} // namespace pm
