#pragma once
// The two-population sampling window (menu code 2010): population 1 and population 2 on top,
// the current pair of samples below them and the sampling distribution of the statistic at the
// bottom. Its settings live in huidigesampling2, which outlives the window; the window owns its
// populations, pictures and lists.
//
// Two flags guard the handlers. Until prepareform has made the lists (klaar), nothing is drawn
// and no change handler acts, so that filling the controls in FormCreate fires nothing. While
// the window is busy (setform, and programmatic moves of the track bars and edits), the change
// handlers do nothing and population 2's picture is not drawn.
//
// The run is tparenrun2's; the handlers call it and put its state back on the controls and the
// timers (toepassen). The falling element and the falling statistic are overlays that the paint
// boxes draw over the band last copied onto them.
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/assen.h"
#include "maths/verdeling.h"
#include "output/gui/showedit.h"
#include "platform/tcolor.h"
#include "sampling/paren2band.h"
#include "sampling/parenrun2.h"
#include "sampling/populaties2.h"
#include "sampling/samplingbanden.h"
#include "sampling/varssampling.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTimer;
class QToolButton;
class QWidget;

namespace pm {

class tballonhint;
class tbeeldvak;
class tkansedit;

class Tsampling2Form : public TshoweditForm, public tparenhaken2 {
    Q_OBJECT
public:
    explicit Tsampling2Form(QWidget* parent = nullptr);
    ~Tsampling2Form() override;

    void prepareform();
    void setform();
    void getform();
    // Clears the pairs drawn so far and redraws the empty bands.
    void schoonmaken();
    void zettitel();
    // The statistics of the pair and of the statistics; with nothing to show every value "..".
    void tekenlabels();
    void tekenlabelssample();
    // ComboBox2 and ComboBox3: every pair plots the newly chosen statistic.
    void ComboBox2Change();

    // The run.
    void StartbuttonClick();
    void StopbuttonClick();
    void onderbrbuttonClick();
    void SpeedButton0Click(int snelheid);
    void Timer1Timer();
    void Timer2Timer();
    void Button3Click();
    void histogramsampleChange();
    void CheckBox6Click();
    void PaintBox3MouseDown(int x);
    void PaintBox3MouseMove(int x);
    void PaintBox3MouseUp();
    const tparenrun2& run() const { return *run_; }
    const t_schuif& onderschuif() const { return onderschuif_; }
    const t_schuif& bovenschuif() const { return bovenschuif_; }
    const tschuifdelen2& schuifdelen() const { return schuifdelen_; }
    const tbandindeling& steekproefband() const { return steekproefband_; }
    const tbandindeling& statistiekband() const { return statistiekband_; }
    std::int32_t staafmaximum() const { return staafmaximum_; }
    // Whether the statistic band last drew the histogram rather than the dots.
    bool histogramgetekend() const { return histogramgetekend_; }

    // tparenhaken2
    tparenbron bron() const override;
    void tekensteekproef(bool indelen) override;
    void tekenvallendelement(int steekproef, std::int32_t index, std::int32_t fase) override;
    void tekenvallendestatistiek(std::int32_t s) override;
    void tekenstatistieken(bool nieuweindeling) override;
    void paarlabels() override;
    void statistieklabels() override;

    // The populations.
    void vulgmat();
    void gelijken();
    void berekeningen();
    long double geefrandom(long double u) const { return populaties_.geefrandom(u); }
    long double geefrandom2(long double u) const { return populaties_.geefrandom2(u); }
    void vullabels();
    void ComboBox1Change();
    void gemnormaalChange();
    void TrackBar1Change();
    void TrackBar2Change();
    void PaintBox1MouseDown(int x, int y);
    void PaintBox1MouseMove(int x, int y);
    void PaintBox1MouseUp();
    void PaintBox6MouseDown(int x, int y);
    void PaintBox6MouseMove(int x, int y);
    void PaintBox6MouseUp();
    // The right button shifts population 2 up by one bar, the left one down.
    void UpDown1Click(bool rechts);
    void Button1Click();
    void CheckBox2Click();
    const ttweepopulaties& populaties() const { return populaties_; }

    // The pictures.
    void tekenverdeling();
    void tekenverdeling2();
    const tpopulatielayout& populatielayout(int populatie) const
    {
        return layouts_[static_cast<std::size_t>(populatie)];
    }
    // The value range of the Normal kind, also for the bar view of the sample band.
    long double populatieonder() const { return populatieonder_; }
    long double populatieboven() const { return populatieboven_; }

    // The toolbar.
    void BitBtn9Click();  // Open
    void BitBtn10Click(); // Save
    void BitBtn4Click();  // Output
    void inforbuttonClick();

    // The run's part of the population controls: while it goes they are disabled and the mouse
    // edits nothing.
    void zetlopend(bool lopend);
    bool lopend() const { return lopend_; }
    bool bezig() const { return bezig_; }

    tbeeldvak* PaintBox1 = nullptr; // population 1
    tbeeldvak* PaintBox6 = nullptr; // population 2
    tbeeldvak* PaintBox2 = nullptr; // the pair
    tbeeldvak* PaintBox3 = nullptr; // the statistic of every pair
    tbeeldvak* PaintBox4 = nullptr; // the 2x2 table

    QComboBox* ComboBox1 = nullptr;   // population kind
    QComboBox* ComboBox2 = nullptr;   // numeric statistic
    QComboBox* ComboBox3 = nullptr;   // proportion statistic
    QSpinBox* LMDSpinEdit5 = nullptr; // size of sample 1
    QSpinBox* LMDSpinEdit1 = nullptr; // size of sample 2
    tkansedit* gemnormaal = nullptr;
    tkansedit* sprnormaal = nullptr;
    tkansedit* gemnormaal2 = nullptr;
    tkansedit* sprnormaal2 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QSlider* TrackBar2 = nullptr;
    QStackedWidget* Notebook1 = nullptr; // population 1: 0 normal edits, 1 statistics, 2 proportions
    QStackedWidget* Notebook2 = nullptr; // population 2, the same pages
    QStackedWidget* Notebook3 = nullptr; // pair statistics: 0 proportions, 1 numeric
    QCheckBox* histogramsample = nullptr;
    QCheckBox* CheckBox2 = nullptr; // In Population
    QCheckBox* CheckBox3 = nullptr; // In Sample
    QCheckBox* CheckBox4 = nullptr; // In Sampling Distribution
    QCheckBox* gemiddelde = nullptr;
    QCheckBox* mediaan = nullptr;
    QCheckBox* CheckBox6 = nullptr; // Separators
    QPlainTextEdit* Memo3 = nullptr;
    QPushButton* Button1 = nullptr;      // Make distributions equal
    QPushButton* Button3 = nullptr;      // Turbo
    QToolButton* UpDownLinks = nullptr;  // UpDown1, left
    QToolButton* UpDownRechts = nullptr; // UpDown1, right
    QWidget* UpDown1 = nullptr;
    QLabel* Label74 = nullptr;
    QLabel* Label42 = nullptr; // the pair number
    QLabel* Label44 = nullptr;
    QGroupBox* LMDGroupBox7 = nullptr;
    // Population statistics: 1 in Label19..22, 2 in Label69..72 (mean, sd, variance, skewness);
    // proportions green and red: 1 in Label4, Label5, 2 in Label50, Label51.
    QLabel *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr;
    QLabel *Label69 = nullptr, *Label70 = nullptr, *Label71 = nullptr, *Label72 = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label50 = nullptr, *Label51 = nullptr;
    // The value labels of the pair: numeric rows count, mean, sd, variance, median, pooled t,
    // Welch t, W, F, Levene; proportion rows proportion green, count green, z, chi-square; two
    // columns each (the test rows fill only the first). The statistics of the statistics: count,
    // mean, sd, variance, skewness, interquartile range, minimum, maximum, median.
    std::vector<std::array<QLabel*, 2>> pairlabels;
    std::vector<std::array<QLabel*, 2>> proportiewaarden;
    std::vector<QLabel*> statistiekwaarden;
    QLabel* Label73 = nullptr; // the null distribution
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* burstklok = nullptr; // slices of a Turbo burst

    QWidget* Panel1 = nullptr; // population 1 band
    QWidget* Panel8 = nullptr; // population 2 band
    QWidget* Panel2 = nullptr; // sample band
    QWidget* Panel3 = nullptr; // sampling-distribution band

    QToolButton* BitBtn9 = nullptr;
    QToolButton* BitBtn10 = nullptr;
    QToolButton* BitBtn4 = nullptr;
    QToolButton* inforbutton = nullptr;
    QToolButton* infobutton = nullptr;
    QToolButton* okbtn = nullptr;
    QToolButton* editorbutton = nullptr;
    QToolButton* Startbutton = nullptr;
    QToolButton* Stopbutton = nullptr;
    QToolButton* onderbrbutton = nullptr;
    QToolButton* doorgaanbutton = nullptr;
    std::array<QToolButton*, 3> SpeedButton{};

    tballonhint* shintalgemeen = nullptr;
    tballonhint* shintsample = nullptr;
    tballonhint* shintpopulatie = nullptr;
    tballonhint* shintomvang = nullptr;
    tballonhint* shintkental = nullptr;
    tballonhint* shintbewaren = nullptr;
    tballonhint* shintsamples = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FormCreate();
    void maakbesturing();
    void zetteksten();
    void gelijkebreedten();
    void FormResize();
    void FormClose();
    void keyPressEvent(QKeyEvent* event) override;
    void toepassen();
    void burststap();
    void LMDSpinEdit5Change();
    void LMDSpinEdit1Change();
    // The controls that follow the populations (track bars, the second normal pair), set while busy.
    void naarbediening();
    void muisbeweging(int populatie, int x, int y);
    void tekenpopulatie(int populatie);
    void tekenmarkering(QPainter& canvas, const tmarkering& m, TColor kleur);
    void tekenmarkers(QPainter& canvas, const tpopulatiekentallen& k, long double schaal, long double offset,
                      std::int32_t y, TColor kleur);
    // The sample band (dots or bars) and the statistic band; drawsamples lays the dots out anew
    // when asked.
    void drawsample();
    void drawsamples(bool nieuweindeling = true);
    void tekensample(bool indelen);
    void tekenhistogramsample();
    void tekenchikwadraat();
    void tekensteekproefas(QPainter& canvas);
    void tekenschuiven(QPainter& canvas);
    void kopieer(tbeeldvak* vak, const QImage& beeld);

    bool klaar_ = false; // prepareform has made the lists
    bool bezig_ = true;
    bool lopend_ = false;
    std::array<bool, 2> muisneer_{}; // a button is held on population 1 / 2

    ttweepopulaties populaties_;
    tverdeling nulverdeling_, normaal1_, normaal2_;
    // population 1; shared by population 2 and the sample band; the statistic band; the 2x2 table
    std::array<QImage, 4> beelden_;
    t_assen populatieassen_, statistiekassen_, steekproefassen_;
    t_schuif onderschuif_, bovenschuif_;
    std::array<tpopulatielayout, 2> layouts_{};
    std::array<long double, 2> schalen_{1, 1}, offsets_{0, 0};
    long double populatieonder_ = 0, populatieboven_ = 0;
    std::int32_t th_ = 12, tw_ = 6;

    // The run with its pairs, the statistics shown and the pending steps.
    std::unique_ptr<tparenrun2> run_;
    std::int32_t dotstraal_ = 4;
    tbandindeling steekproefband_, statistiekband_;
    std::int32_t staafmaximum_ = 25;
    bool histogramgetekend_ = false;
    t_schuif* gesleept_ = nullptr;
    tschuifdelen2 schuifdelen_;

    // The names of the Open and Save dialogs.
    QString opennaam_, bewaarnaam_;
};

} // namespace pm
