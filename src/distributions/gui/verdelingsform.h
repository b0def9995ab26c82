#pragma once
// The distributions window: seven pages of distributions, a toolbar, the title line and the red
// failure banner. Each page draws its chart into the shared picture uitvoerbitmap and copies it
// onto its own paint box; the picture remembers which page's chart it holds.
//
// Each page builds its controls in a file of its own (binomiaalpagina.cpp, hyperpagina.cpp, ...),
// and its members below stand in a block of their own.
#include <QImage>
#include <QPointer>
#include <functional>
#include <memory>

#include "core/assen.h"
#include "distributions/binomiaal.h"
#include "distributions/discreet.h"
#include "distributions/functielijst.h"
#include "distributions/gui/grafdobbelform.h"
#include "distributions/normaal.h"
#include "output/gui/showedit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QTabWidget;
class QToolButton;
class QWidget;

namespace pm {

class Tassenform;
class tballonhint;
class tkansedit;
class tkleurcombo;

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
    void FormActivate();
    void FormResize();

    int helpcontext() const;
    const tfunctielijst& lijst() const { return *functielijst; }

    // Which page's chart the shared picture holds (-1 none).
    static int beeldpagina;

    // ---- Frame ----
    QLabel* titellabel = nullptr;
    QPushButton* faltbutton = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* ToolBar1 = nullptr;
    QToolButton *Veegbutton = nullptr, *wisbutton = nullptr, *SpeedButton1 = nullptr, *SpeedButton2 = nullptr,
                *BitBtn1 = nullptr, *BitBtn4 = nullptr, *inforbutton = nullptr, *editorbutton = nullptr,
                *HelpBtn = nullptr, *OKBtn = nullptr;
    tballonhint *shintalgemeen = nullptr, *shinttabel = nullptr, *shintkentallen = nullptr, *shintparameters = nullptr,
                *shintaanpassen = nullptr;
    // The axes of the pages' charts; their canvas is set at each drawing, as the shared picture
    // is made anew.
    std::unique_ptr<t_assen> assen, normaalassen;
    bool voorbereid = false;
    int regelhoogte = 0;
    QString fouttekst;
    tbinboxplot box;

    // ---- Binomial page (binomiaalpagina.cpp) ----
    bool tekenbin(TColor kleur, int c, int r);
    void PaintBox0Paint();
    void DrawGrid0SelectCell(int kolom, int rij);
    QGroupBox *GroupBox5 = nullptr, *GroupBox4 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label11 = nullptr, *Label39 = nullptr,
           *Label12 = nullptr, *Label40 = nullptr;
    QSpinBox* aantalbin = nullptr;
    tkansedit* kansbin = nullptr;
    QCheckBox *CheckBox4 = nullptr, *CheckBox1 = nullptr, *LMDCheckBox5 = nullptr, *CheckBox15 = nullptr,
              *LMDCheckBox6 = nullptr;
    tverftvak* PaintBox0 = nullptr;
    QTableWidget* DrawGrid0 = nullptr;
    bool tekenbezig = false;
    bool binassenklaar = false;
    long double binp = 0.5L;

    // ---- Hypergeometric page (hyperpagina.cpp) ----
    QGroupBox *GroupBox8 = nullptr, *GroupBox3 = nullptr;
    QLabel *Label5 = nullptr, *Label7 = nullptr, *Label6 = nullptr, *Label10 = nullptr, *Label35 = nullptr,
           *Label30 = nullptr, *Label38 = nullptr;
    QSpinBox *spinedit2 = nullptr, *spinedit3 = nullptr, *spinedit4 = nullptr;
    QCheckBox *CheckBox6 = nullptr, *CheckBox3 = nullptr, *LMDCheckBox4 = nullptr, *LMDCheckBox2 = nullptr;
    tverftvak* PaintBox2 = nullptr;
    QTableWidget* DrawGrid2 = nullptr;
    bool tekenhyper(TColor kleur);
    // Only the bars (and the curve over them) for the selected cell (c, r).
    void tekenhyporechthoeken(int c, int r, bool cumulatief);
    void vulhypergrid();
    bool hyperassenklaar = false;
    std::int32_t hyperpopulatie = 0, hyperdeelgroep = 0, hypersteekproef = 0;
    tstaafplot hyperplot;

    // ---- Poisson page (poissonpagina.cpp) ----
    QGroupBox *GroupBox9 = nullptr, *GroupBox6 = nullptr;
    QLabel *Label17 = nullptr, *Label50 = nullptr, *Label63 = nullptr, *Label65 = nullptr, *Label64 = nullptr,
           *Label66 = nullptr;
    tkansedit* RVSpinEdit1 = nullptr;
    QCheckBox *CheckBox7 = nullptr, *CheckBox2 = nullptr, *LMDCheckBox3 = nullptr;
    tverftvak* PaintBox3 = nullptr;
    QTableWidget* DrawGrid3 = nullptr;
    long double poissonlambda = 1;
    std::int32_t poissonbegin = 0;
    bool tekenpoisson(TColor kleur);
    void tekenpoissonrechthoeken(std::int32_t kmax, std::int32_t s, long double lambda, int c);
    void vulpoissongrid();
    // Up, Down, Page Up and Page Down move poissonbegin; true when the key is consumed.
    bool DrawGrid3KeyDown(int toets);
    std::int32_t poissonmax = 0;
    bool poissonassenklaar = false;
    tstaafplot poissonplot;

    // ---- Normal page (normaalpagina.cpp) ----
    void normaalbuttons();
    void normaalberekenen();
    void normaalomzetten();
    // Original on the normal page: the start values, computed once with the axes adapted.
    void normaalorigineel();
    bool tekennormaal(TColor kleur);
    void normaalslepen(int x);
    // The mouse on PaintBox1: press, move (with the button held a drag over) and release (the drop).
    void PaintBox1MouseDown(int x, int y);
    void PaintBox1MouseMove(int x, int y, bool knop);
    void PaintBox1DragDrop(int x);
    QRadioButton *LMDRadioButton1 = nullptr, *LMDRadioButton2 = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr;
    QLabel *Labelmu = nullptr, *Labelsigma = nullptr, *Label73 = nullptr, *Label52 = nullptr, *Label47 = nullptr,
           *Label51 = nullptr;
    QLineEdit *Edit29 = nullptr, *Edit30 = nullptr, *Edit27 = nullptr, *Edit32 = nullptr;
    tkansedit *RVSpinEdit4 = nullptr, *RVSpinEdit5 = nullptr;
    QWidget *Shape1 = nullptr, *Shape2 = nullptr;
    QGroupBox* GroupBox10 = nullptr;
    QRadioButton *radiogrens1 = nullptr, *Radiomu1 = nullptr, *Radiosigma1 = nullptr;
    QCheckBox *checkbox13 = nullptr, *CheckBox14 = nullptr, *LMDCheckBox1 = nullptr;
    tverftvak* PaintBox1 = nullptr;
    std::uint8_t bezig = 0;
    std::int32_t gezocht = 0;
    std::int32_t veranderd = 0, gewijzigdveld = 0, berekening = 0;
    std::uint8_t complement = 0;
    long double normaalmu = 0, normaalsigma = 1, linkergrens = -2, rechtergrens = 1;
    std::uint8_t eerstetekening = 1, aanpassen = 1;
    std::int32_t sleepsoort = 0;
    bool slepend = false;
    tnormaalschaal normaalas;
    tnormaalvlak normaalplot;
    tnormaalgrepen grepen;
    // The decimals each probability field was last written or typed with; the step rule shows
    // no fewer.
    int kansdecimalen[2] = {4, 4};

    // ---- Exponential page (exponentieelpagina.cpp) ----
    QLabel *Label4 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label43 = nullptr, *Label45 = nullptr,
           *Label53 = nullptr, *Label44 = nullptr;
    tkansedit *RVSpinEdit2 = nullptr, *RVSpinEdit3 = nullptr, *RVSpinEdit6 = nullptr;
    QWidget* Shape3 = nullptr;
    tverftvak* PaintBox6 = nullptr;
    bool expbezig = false;
    long double explambda = 1, expgrens = 1;
    // 1 lambda or paint, 2 the bound, 3 the probability changed.
    void berekenexponentieel(int welk);
    bool tekenexponentieel(TColor kleur);

    // ---- Plots page (plotspagina.cpp) ----
    // ListBox1 anew from the list, one entry per item in list order, and DrawGrid1 one row per
    // item (at least one).
    void vullijstbox();
    void Button1Click();
    void BitBtn5Click();
    void Button2Click();
    void PaintBox4Paint();
    // The chart into the shared picture; items that cannot be drawn are skipped and named on
    // the banner.
    bool tekenverdelingen(TColor achtergrond);
    // DrawGrid1's titles and cells anew.
    void vultabel1();
    // Shows the axes dialog modally; a test stands in for exec().
    std::function<int(Tassenform&)> toonassen;
    // The banner with its text, centred over a chart.
    void toonfalt(QWidget* vak, const QString& tekst);
    bool plotsveranderd = true; // the chart must be drawn anew
    QGroupBox* GroupBox2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QStackedWidget* Notebook2 = nullptr;
    QLineEdit *Edit4 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *Edit24 = nullptr, *Edit8 = nullptr,
              *Edit25 = nullptr, *Edit26 = nullptr;
    QSpinBox *SpinEdit5 = nullptr, *SpinEdit6 = nullptr, *SpinEdit7 = nullptr, *SpinEdit8 = nullptr,
             *SpinEdit9 = nullptr, *Spinedit10 = nullptr, *SpinEdit11 = nullptr, *SpinEdit12 = nullptr,
             *SpinEdit14 = nullptr;
    QCheckBox *CheckBox5 = nullptr, *CheckBox9 = nullptr, *CheckBox10 = nullptr, *CheckBox11 = nullptr;
    QLabel *Label15 = nullptr, *Label16 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr,
           *Label21 = nullptr, *Label22 = nullptr, *Label41 = nullptr, *Label42 = nullptr, *Label23 = nullptr,
           *Label24 = nullptr, *Label25 = nullptr, *Label26 = nullptr, *Label27 = nullptr, *Label48 = nullptr,
           *Label49 = nullptr;
    tkleurcombo* LMDColorComboBox1 = nullptr;
    QPushButton *Button1 = nullptr, *BitBtn5 = nullptr, *Button2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QTableWidget* DrawGrid1 = nullptr;
    tverftvak* PaintBox4 = nullptr;

    // ---- Central-limit page (dobbelpagina.cpp) ----
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Labelkans[6] = {};
    QLineEdit *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr,
              *Edit14 = nullptr;
    QLabel *Label36 = nullptr, *Label37 = nullptr;
    QSpinBox* spinedit13 = nullptr;
    QPushButton *Button3 = nullptr, *button5 = nullptr, *button6 = nullptr, *Button4 = nullptr, *createsd = nullptr;
    QCheckBox *CheckBox12 = nullptr, *CheckBox8 = nullptr;
    QWidget *Panel5 = nullptr, *tabelpanel = nullptr;
    tverftvak* PaintBox5 = nullptr;
    QTableWidget* DrawGrid5 = nullptr;
    long double dobbelkans[6] = {};
    long double dobbelmu = 0, dobbelsigma = 0;
    bool tekensom(TColor achtergrond);
    void PaintBox5Paint();
    void Edit9Change(QLineEdit* veld);
    void SpinEdit13Change();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void createsdClick();
    // DrawGrid5's rows anew (the titles are drawn by the grid).
    void vultabel5();
    std::uint8_t sombezig = 0;
    std::int32_t getekendaantal = 0;
    // The open dice-graphs window, or none; it is freed when it closes.
    QPointer<TgrafdobbelForm> grafdobbelvenster;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void PageControl1Change();
    void bouwbinomiaal(QWidget* pagina);
    void bouwhyper(QWidget* pagina);
    void bouwpoisson(QWidget* pagina);
    void bouwnormaal(QWidget* pagina);
    void bouwexponentieel(QWidget* pagina);
    void bouwplots(QWidget* pagina);
    void bouwdobbel(QWidget* pagina);
    void kansbinChange(tkansedit* veld, int tag);
    void vulgrid();
    void tekenbinomiaal(QPainter& p, int b, int h, std::int32_t n, long double pw, int c, int r);
    void tekenverdeling(QPainter& p, const tverdeling& v);
    void tekenrestsom(QPainter& p, int n);

    std::unique_ptr<tfunctielijst> functielijst;
    bool opengemaakt = false; // Open, Save and Clear shown (code 2003)
    bool codekeuze = false;
    std::int32_t binaantal = 0;
    long double binpstart = 0;
    bool bincumulatief = false, binnormaal = false;
};

// The axis pair of the pages: a vertical axis with explicit steps from 0, first tick 0.
std::unique_ptr<t_assen> nieuweassen();

// Starts the window for a launcher code; toon shows it modally.
void startverdelingen(std::int32_t code, const std::function<int(QDialog&)>& toon);

} // namespace pm
