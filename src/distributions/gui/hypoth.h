#pragma once
// The hypothesis-test window: four pages without tabs (binomial, z, t and Poisson test), one
// chosen by the caller. Each page draws its chart into the window's picture beeld and copies it
// onto its paint box; a draggable line marks the observed value. Failures show on the red
// banner over the chart. The computations are in distributions/hypothese.h.
#include <QGroupBox>
#include <QImage>
#include <QPointer>
#include <functional>
#include <optional>

#include "core/assen.h"
#include "core/gui/grafiekvak.h"
#include "distributions/hypothese.h"
#include "output/gui/showedit.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QRadioButton;
class QVBoxLayout;

namespace pm {

class tballonhint;
class Tprintbmpform;
class Trtfform;

// A radio group as the design has it: a framed set of choices with one index.
class tkeuzegroep : public QGroupBox {
    Q_OBJECT
public:
    tkeuzegroep(const QString& titel, const QStringList& keuzes, int index, QWidget* ouder);
    int itemindex() const;
    void setitemindex(int i);
    QList<QRadioButton*> knoppen;

signals:
    void gewijzigd();

private:
    QButtonGroup* groep_;
};

// The result controls that each page's conclusion step fills.
struct tresultaatvak {
    QGroupBox* groep = nullptr;
    QLabel* pwaarde = nullptr; // empty on the z page, which paints its p-value
    QLabel* conclusie = nullptr;
    QLabel* badge = nullptr;
    QPushButton* formuleer = nullptr;
};

class Thypotheseform1 : public TshoweditForm {
    Q_OBJECT
public:
    explicit Thypotheseform1(QWidget* parent = nullptr);
    ~Thypotheseform1() override;

    void prepareform();
    void FormActivate();

    // The pages' recomputations, each with the background colour.
    void bintoets(TColor kleur);
    void tekennormaal(TColor kleur);
    void tekenttoets(TColor kleur);
    void tekenpoissontoets(TColor kleur);

    // Toolbar.
    void BitBtn4Click();
    void inforbuttonClick();
    void HelpBtnClick();
    void OKBtnClick();
    int helpcontext() const;
    void formuleerClick(int pagina);
    // The Formulate buttons: the page's written conclusion in the conclusion window.
    void Button0Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void sendtortf(QStringList& regels);

    // The drag: the press, a position over the chart and the drop, in the paint box's pixels.
    bool drukop(QWidget* bron, QPoint plek, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen);
    void sleepover(int x);
    bool slepend() const { return slepend_; }
    tgrafiekvak* huidigvak() const;

    // Stands in for showing the picture-output window; the default shows it modally.
    static std::function<void(Tprintbmpform&)> uitvoertoner;
    // Stands in for showing the conclusion window; the default shows it modally.
    static std::function<void(Trtfform&)> rtftoner;

    // Shared fields.
    t_assen assen;
    QImage beeld;
    long double pnul = 0.5L;
    long double alfa = 0.05L;
    std::int32_t linkergrens = 0, rechtergrens = 0;
    int lijnpositie = -1000;
    long double pixelfactor = 1, pixeloffset = 0;
    std::int32_t aantal = 0, waarneming = 0;
    bool bezig = false, bezignormaal = false, bezigteken = false;
    QString fouttekst;
    QString gemiddeldewoord;
    // z and t pages.
    long double nulgemiddelde = 0, standaardfout = 0, kritiekslinks = 0, kritieksrechts = 0;
    QString pwaardetekst, pwaardeformule;
    long double tlinks = 0, trechts = 0, tberekend = 0;

    // Controls, named as in the design.
    QWidget* ToolBar1 = nullptr;
    QToolButton *BitBtn4 = nullptr, *inforbutton = nullptr, *editorbutton = nullptr, *HelpBtn = nullptr,
                *OKBtn = nullptr;
    QLabel* titellabel = nullptr;
    QPushButton* faltbutton = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    tballonhint *shintalgemeen = nullptr, *shintsleep = nullptr, *shintstatistiek = nullptr, *shintconclusie = nullptr;
    tresultaatvak resultaat[4];
    tgrafiekvak* vakken[4] = {};
    QLabel* nultekens[4] = {};
    // Binomial page.
    QLineEdit *Edit9 = nullptr, *Edit1 = nullptr;
    QComboBox *ComboBox2 = nullptr, *ComboBox5 = nullptr;
    tkeuzegroep *RadioGroup2 = nullptr, *RadioGroup10 = nullptr;
    QSpinBox *LMDSpinEdit1 = nullptr, *LMDSpinEdit2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel *gemiddeldelabel = nullptr, *sdlabel = nullptr;
    QGroupBox* GroupBox2 = nullptr; // "Sample"
    // z page.
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    tkeuzegroep *RadioGroup1 = nullptr, *RadioGroup11 = nullptr;
    QSpinBox* LMDSpinEdit4 = nullptr;
    tgrafiekvak *xbalkvak1 = nullptr, *pwaardevak = nullptr;
    // t page.
    QLineEdit *Edit6 = nullptr, *Edit8 = nullptr, *Edit7 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    tkeuzegroep *RadioGroup3 = nullptr, *radiogroup12 = nullptr;
    QSpinBox* LMDSpinEdit3 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    tgrafiekvak *xbalkvak2 = nullptr, *tvak = nullptr;
    QLabel* Label30 = nullptr; // "The p-value is "
    // Poisson page.
    long double poissongemiddelde = 1;
    std::int32_t kritiekpoissonlinks = geenlinks, kritiekpoissonrechts = geenrechts;
    QLineEdit *Edit10 = nullptr, *Edit5 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    tkeuzegroep *RadioGroup4 = nullptr, *RadioGroup13 = nullptr;
    QSpinBox* LMDSpinEdit5 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QLabel *poissonlabel1 = nullptr, *poissonlabel2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QWidget* bouwbinomiaal();
    QWidget* bouwz();
    QWidget* bouwt();
    QWidget* bouwpoisson();
    tresultaatvak bouwresultaat(QWidget* ouder, int pagina);
    QComboBox* niveaulijst(QWidget* ouder);
    // The rows every page starts with: the hypothesis with its sign label, then the level, the
    // side of the test and what to draw.
    QLineEdit* bouwhypothese(QWidget* pagina, QVBoxLayout* links, const QStringList& woorden, int i,
                             const QString& waarde, const char* naam);
    void bouwkeuzes(QWidget* pagina, QVBoxLayout* links, int zijde, QComboBox*& niveau, tkeuzegroep*& toets,
                    tkeuzegroep*& teken, const char* const (&namen)[3]);
    // The x-bar before a sample mean's field, drawn right-aligned as far as `breedte` reaches.
    tgrafiekvak* bouwxbalk(QWidget* ouder, const QString& breedte);
    void sleepbaar(QWidget* w);
    void toonfout(const QString& tekst);
    void verbergfout();
    void toonconclusie(const tresultaatvak& r, bool verworpen);
    void vaklayout(int pagina);
    bool leesgetal(QLineEdit* veld, long double& waarde);
    void verfvak(int pagina, QPainter& p);

    // Binomial page.
    void tekenbin(std::int32_t n, TColor kleur, long double p0);
    void tekenrechthoeken(QPainter& canvas, std::int32_t n, std::int32_t L, long double p0, std::int32_t R);
    void treknormaallijn(QPainter& canvas, long double waarde);
    void trekconclusie();
    // Poisson page.
    bool tekenpoisson(TColor kleur);
    void tekenpoissonrechthoeken(QPainter& canvas, std::int32_t m, std::int32_t L, long double lambda0, std::int32_t R);
    void trekconclusiepoisson();
    // z and t pages; false when nothing was drawn.
    bool tekennormaalbeeld(TColor kleur, std::int32_t n);
    bool tekentverdeling(TColor kleur, std::int32_t& n);
    void staartvlak(QPainter& canvas, int van, int tot, const std::function<int(int)>& hoogte, int basis);

    // Whether each page's last redraw ran through on the inputs it now shows; Formulate writes
    // only then, and otherwise shows why on the banner.
    void beginbeeld(int pagina);
    void eindbeeld(int pagina, bool gelukt, const QString& waarom = QString());
    bool beeldklopt_[4] = {};
    QString beeldfout_[4];
    int fouten_ = 0;        // banners shown so far
    int foutenbij_[4] = {}; // ... when each page's redraw began
    QString laatstefout_;
    bool binconclusie_ = false; // the binomial page's conclusion step ran through
    bool weigerformuleren(int pagina);

    int beeldpagina_ = -1; // the page whose chart beeld holds
    bool slepend_ = false;
    bool geactiveerd_ = false;
};

// Starts the window for a launcher code (3001, 3002, 3005, 3006); toon shows it modally.
void starthypothese(std::int32_t code, const std::function<int(QDialog&)>& toon);

// The memory game's opening of the t page with its results.
void zetgeheugenspel(Thypotheseform1& venster, std::int32_t n, const QString& gemiddelde, const QString& s);

} // namespace pm
