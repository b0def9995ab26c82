#pragma once
// The proportion-sampling lesson (menu code 5016): a population of blue and other squares with
// a hidden proportion of blue, samples drawn from it one square at a time or at full speed, the
// sample panel and the proportion dot plot. The run goes through the shared run controls
// (core/simstand.h) with this window as its hooks.
//
// In Step mode on the first tab a sample is animated on a timer of its own (Timer2): its squares
// are chosen at its start and square j shows when the run clock reaches t0 + (j x 1500) div n;
// nothing waits inside a handler. Stop, Esc, the close box and a change of tab or speed show the
// remaining squares at once.
//
// The profile's values are applied before the user can change anything (the launcher's
// prepareform and the first activation); a later activation keeps what the window holds.
#include <QAbstractScrollArea>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/assen.h"
#include "core/gui/grafiekvak.h"
#include "core/simstand.h"
#include "output/gui/showedit.h"
#include "resampling/samplebelg.h"
#include "resampling/samplebelguitslag.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenuBar;
class QRadioButton;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTimer;
class QToolButton;

namespace pm {

class tballonhint;
class tnumberedit;
class Tsamplebelgform;

// The population grid: cells of 15 x 15 pixels; only the rows in view are painted.
class tsamplebelgraster : public QAbstractScrollArea {
public:
    tsamplebelgraster(Tsamplebelgform& venster, QWidget* ouder);
    static constexpr int cel = 15;
    std::int32_t kolommen = 5;
    std::int32_t rijen = 0;
    void zetafmeting(std::int32_t k, std::int32_t r);
    // Columns that fit whole in the view.
    std::int32_t zichtbarekolommen() const;
    // Cell (kolom, rij) as DrawGrid1DrawCell paints it.
    void DrawGrid1DrawCell(QPainter& p, std::int32_t kolom, std::int32_t rij, const QRect& vak) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    Tsamplebelgform& venster_;
};

// A grid of rows 20 pixels high under a fixed header row; only the rows in view are painted, and
// the current row is kept in view. The header is as high as its lines of text need, at least a
// row. With resizable columns, dragging a column's right edge in the header sets its width.
class tsamplebelglijst : public QAbstractScrollArea {
public:
    using tcelteken = std::function<void(QPainter&, std::int32_t kolom, std::int32_t rij, const QRect& vak)>;
    tsamplebelglijst(QWidget* ouder, std::vector<std::int32_t> kolombreedtes, tcelteken teken, int kopregels = 1,
                     bool verstelbaar = false);
    static constexpr int rijhoogte = 20;
    static constexpr int kleinstekolom = 8;
    std::int32_t rijen() const { return rijen_; }
    std::int32_t huidigerij() const { return huidig_; }
    void zetrijen(std::int32_t rijen);
    void zethuidigerij(std::int32_t rij);
    const std::vector<std::int32_t>& kolombreedtes() const { return breedtes_; }
    int kophoogte() const;
    // Column k's rectangle in row r of the view; the last column takes what is left.
    QRect celvak(std::int32_t kolom, std::int32_t rij) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void schuifbereik();
    int zichtbarerijen() const;
    // The column whose right edge in the header lies at p, -1 for none; the last column takes
    // what is left and has no edge of its own.
    int randbij(QPoint p) const;
    std::vector<std::int32_t> breedtes_;
    tcelteken teken_;
    int kopregels_ = 1;
    bool verstelbaar_ = false;
    int versleept_ = -1; // the column being resized
    int sleepbegin_ = 0, breedtebegin_ = 0;
    std::int32_t rijen_ = 102;
    std::int32_t huidig_ = 1;
};

// A white paint box that asks its window to paint it.
class tsamplebelgvak : public tgrafiekvak {
public:
    tsamplebelgvak(QWidget* ouder, std::function<void(QPainter&)> teken);
};

class Tsamplebelgform : public TshoweditForm, private tsimhaken {
    Q_OBJECT
public:
    explicit Tsamplebelgform(QWidget* parent = nullptr);
    ~Tsamplebelgform() override;

    static constexpr std::int32_t helpcontext = 1555;
    static constexpr std::int32_t normaalinterval = 500;
    static constexpr std::int32_t snelinterval = 10;
    static constexpr std::int32_t stapduur = 1500; // ms for one animated sample

    // The launcher's call: the profile's values, then a population.
    void prepareform();
    void FormActivate();
    void FormDeactivate();
    void FormResize();

    void treksteekproef();
    void Button1Click();
    void TrackBar1Change();
    void LMDSpinEdit4Change();
    void LMDSpinEdit2Change();
    void LMDSpinEdit1Change();
    void CheckBox1Click();
    void inforbuttonClick();
    void zetzichtbaar();
    void PageControl1Change();

    // The run, as the buttons, keys and timers call it.
    void StartbuttonClick();
    void afsluitensimuleren();
    void onderbrbuttonClick();
    void SpeedButton0Click(std::int32_t tag);
    void Timer1Timer();
    // The animated sample's timer: shows the squares whose moment has come.
    void Timer2Timer();
    // A key of the window; true when consumed.
    bool FormKeyPress(int toets, QChar teken);

    // The pictures of the first tab.
    void tekensteekproef();
    void tekentrekking4();
    // Results, intervals and tests.
    void calculategrenzen();
    void berekencorrect(std::int32_t k);
    void ComboBox3Change();
    void tekentrekking();
    void tekenhypothese();
    // The empirical margin and count bounds at level c, and without theory the correct count;
    // false (nothing changed) without samples or for c outside (0, 1).
    bool bepalengrenzen(long double c);
    void ComboBox2Change();
    void RadioGroup3Change();
    void LMDSpinEdit3Change();
    void Vergelijken1Click();
    void Significantie1Click();
    void tnumberedit1Change();
    void Button2Click();
    void BitBtn1Click();
    void SpeedButton6Click();
    void SpeedButton3Click();
    void SpeedButton15Click();
    void BitBtn4Click();
    void DrawGrid2DrawCell(QPainter& p, std::int32_t kolom, std::int32_t rij, const QRect& vak);
    void DrawGrid3DrawCell(QPainter& p, std::int32_t kolom, std::int32_t rij, const QRect& vak);
    // The interval of a sample with k blue, as the count and the grid use it.
    tsbinterval intervalvan(std::int32_t k) const;
    // The picture Output shows: the client area below the tool bar.
    QImage uitvoerbeeld();
    // The last drawing of the test picture.
    const tsbtoetsuitslag& toetsuitslag() const { return toetsuitslag_; }
    std::int32_t zijde() const;

    // State.
    std::int32_t omvangpopulatie = 10000;
    long double geheimeproportie = 0.5L;
    tpopulatie populatie;
    std::int32_t rasterkolommen = 5;
    std::int32_t clusterniveau = 0;
    std::unique_ptr<tsample> steekproefdata;
    tsteekproefwaarden steekproefwaarden;
    std::int32_t steekproefnummer = 0;
    std::int32_t aantalsteekproeven = 0;
    std::int32_t aantalbijstart = 0;
    bool stapbezig = false;
    bool volgendestapgevraagd = false;
    std::int32_t regelhoogte = 13;
    t_as steekproefas;
    tsamplepaneel paneel;
    QImage beeld;
    // The results view and the test picture, each drawn whole and then shown by its paint box.
    QImage resultaatbeeld, toetsbeeld;
    t_assen assen;
    long double betrouwbaarheidsniveau = 0.95L;
    long double zwaarde = 1.959964L;
    ttrouwgrenzen trouwgrenzen; // the exact bounds below n = 20 and z
    t_as intervalas;
    long double intervalschaal = 0, intervalverschuiving = 0;
    long double empirischemarge = 0;
    std::int32_t ondergrensaantal = 0, bovengrensaantal = 0;
    // The margin and count bounds belong to this run and level.
    bool empirischbekend = false;
    // The replacement mode of the run, fixed at its start.
    bool zonderteruglegging = false;

    tsimstand stand;
    std::int32_t snelheid() const { return stand.snelheid; }
    std::uint8_t pauzestand() const { return stand.toestand; }
    bool bezig() const { return stand.bezig; }
    // The squares of the animated sample and how many are shown.
    const std::vector<std::int32_t>& animatievierkanten() const { return vierkanten_; }
    std::int32_t geactiveerd() const { return activaties_; }

    // Controls.
    QMenuBar* menubalk = nullptr;
    QToolButton *Startbutton = nullptr, *onderbrbutton = nullptr, *doorgaanbutton = nullptr, *SpeedButton0 = nullptr,
                *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *Stopbutton = nullptr, *SpeedButton15 = nullptr,
                *BitBtn4 = nullptr, *inforbutton = nullptr, *editorbutton = nullptr, *BitBtn5 = nullptr,
                *okbtn = nullptr, *SpeedButton3 = nullptr, *SpeedButton6 = nullptr;
    QButtonGroup* snelheidsknoppen = nullptr;
    QLabel* titellabel = nullptr;
    QPushButton* button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel *Label20 = nullptr, *Label2 = nullptr, *Label17 = nullptr, *Label12 = nullptr;
    QSpinBox *LMDSpinEdit4 = nullptr, *LMDSpinEdit1 = nullptr, *LMDSpinEdit2 = nullptr, *LMDSpinEdit3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel *Label4 = nullptr, *Label30 = nullptr, *Label5 = nullptr, *Label27 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr;
    QWidget* Panel8 = nullptr;
    tsamplebelglijst *DrawGrid2 = nullptr, *DrawGrid3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLabel* Label25 = nullptr;
    tsamplebelgraster* DrawGrid1 = nullptr;
    QLabel *Label13 = nullptr, *Label14 = nullptr;
    tsamplebelgvak *PaintBox3 = nullptr, *PaintBox4 = nullptr, *PaintBox2 = nullptr, *PaintBox1 = nullptr;
    QLabel *Label6 = nullptr, *Label7 = nullptr;
    tnumberedit* tnumberedit1 = nullptr;
    QCheckBox* LMDCheckBox1 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QLabel *Label10 = nullptr, *Label11 = nullptr, *Label31 = nullptr, *Label28 = nullptr, *Label29 = nullptr,
           *Label24 = nullptr, *Label26 = nullptr, *Label1 = nullptr, *Label23 = nullptr, *Label18 = nullptr,
           *Label3 = nullptr, *Label22 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QGroupBox* RadioGroup3 = nullptr;
    QButtonGroup* RadioGroup3knoppen = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QGroupBox* GroupBox12 = nullptr;
    tballonhint* shintalgemeen = nullptr;

    // Menu items.
    QAction *Excel1 = nullptr, *Uitvoer1 = nullptr, *Sluiten1 = nullptr;
    QAction *Mette1 = nullptr, *Zonderte1 = nullptr, *Mettheorie1 = nullptr, *Zondertheorie1 = nullptr,
            *Nieuwepopulatie1 = nullptr;
    QAction *Omvangpopulatie1 = nullptr, *Aantalsteekproeven1 = nullptr, *Rond1 = nullptr, *Vierkant1 = nullptr,
            *Clustering1 = nullptr, *Foutenmarge1 = nullptr, *Normaleverdeling1 = nullptr, *Zichtbaar1 = nullptr,
            *Zichtbaar2 = nullptr, *Vergelijken1 = nullptr, *Significantie1 = nullptr;

    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void done(int result) override;

private:
    void FormCreate();
    void maakbesturing();
    void maakmenu();
    void zetteksten();
    // The values of the profile that prepareform applies (not those of creation only).
    void profielwaarden();
    void prepareer(bool metprofiel);
    void standaardvergelijking();
    void toepassen();

    // tsimhaken
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;

    void beginsteekproef();
    void toonvierkanten(std::int32_t tot);
    // Steps 4 to 12 of a sample; `doorgaan` false while the run is being ended.
    void noteersteekproef(bool doorgaan);
    // An animated sample shown whole and recorded at once.
    void voltooisteekproef(bool doorgaan);
    bool animeren() const;

    std::vector<std::int32_t> vierkanten_;
    std::int32_t getoond_ = 0;
    std::int64_t t0_ = 0;
    std::int32_t activaties_ = 0;
    bool beeldklaar_ = false;
    bool spatieopgevangen_ = false;
    bool beeindigen_ = false;
    tsbtoetsuitslag toetsuitslag_;
    // Data analysis, the spreadsheet and "To Excel" answer only once there are samples.
    void zetuitvoerknoppen();
    tsbintervalinstelling intervalinstelling() const;
};

} // namespace pm
