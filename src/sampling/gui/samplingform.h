#pragma once
// The sampling-distribution window (menu code 2004): the population band on top, the sample
// band in the middle and the sampling distribution or the test below. Its settings live in
// huidigesampling, which outlives the window.
#include <QImage>
#include <array>
#include <memory>
#include <vector>

#include "core/assen.h"
#include "maths/verdeling.h"
#include "output/gui/showedit.h"
#include "sampling/gui/samplingbeeldvak.h"
#include "sampling/populaties.h"
#include "sampling/samplingbanden.h"
#include "sampling/samplingrun.h"
#include "sampling/verdelingsband.h"
#include "sampling/varssampling.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTimer;
class QToolButton;
class QWidget;

namespace pm {

class tballonhint;
class tkansedit;

class TsamplingForm : public TshoweditForm, private tsamplinghaken {
    Q_OBJECT
public:
    explicit TsamplingForm(QWidget* parent = nullptr);
    ~TsamplingForm() override;

    void prepareform();
    void setform();
    void getform();
    void aanpassenpagina();
    void schoonmaken();
    void ComboBox1Change();

    void BitBtn9Click();  // Open
    void BitBtn10Click(); // Save
    void BitBtn4Click();  // Output
    void inforbuttonClick();

    // The population.
    void vulpopulatie();
    void populatielabels();
    void lambdaChange();
    void TrackBar1Change();
    void PaintBox1MouseDown();
    void PaintBox1MouseUp();
    void PaintBox1MouseMove(int x, int y);
    // Set by the population picture when it lays itself out; the mouse edit reads it.
    tpopulatielayout populatielayout;
    const tpopulatiekentallen& populatiekentallen() const { return populatiekentallen_; }

    // The tests.
    void Button1Click();
    void Button2Click();
    void paginabepalen();
    void schuivenbepalen();
    void RVSpinEdit2Change();
    void RVSpinEdit1Change();
    void RVSpinEdit6Change();
    t_schuif& toetsonder() { return toetsonder_; }
    t_schuif& toetsboven() { return toetsboven_; }
    t_schuif& verdelingonder() { return verdelingonder_; }
    t_schuif& verdelingboven() { return verdelingboven_; }

    // The run.
    void StartbuttonClick();
    void StopbuttonClick();
    void onderbrbuttonClick();
    void SpeedButtonClick(int snelheid);
    void Button3Click();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    tsamplingrun& run() { return *run_; }
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;
    QTimer* burstklok = nullptr; // slices of a Turbo burst

    tbeeldvak* PaintBox1 = nullptr; // population
    tbeeldvak* PaintBox2 = nullptr; // sample
    tbeeldvak* PaintBox4 = nullptr; // legends of the two spread buttons
    tbeeldvak* PaintBox5 = nullptr;
    QRadioButton* RadioButton1 = nullptr; // "Ball pool"
    QRadioButton* RadioButton2 = nullptr; // "Distribution"
    // The sample statistics: Label64 count, Label28 mean, Label29 sd, Label80 S.E. of the mean,
    // Label30 variance, Label31 skewness, Label32 interquartile range, Label56 minimum,
    // Label58 maximum, Label46 median; on the Proportions page Label6 count, Label11 proportion
    // green and Label79 count green.
    QLabel *Label64 = nullptr, *Label28 = nullptr, *Label29 = nullptr, *Label80 = nullptr, *Label30 = nullptr,
           *Label31 = nullptr, *Label32 = nullptr, *Label56 = nullptr, *Label58 = nullptr, *Label46 = nullptr,
           *Label6 = nullptr, *Label11 = nullptr, *Label79 = nullptr;

    // The bands: view options, showing and hiding, the sample band.
    void CheckBox2Click();
    void RadioButton2Click();
    void populatietonen();
    void sampletonen();
    void samplestonen();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void drawsample(bool relayout, bool markers);
    void possample();
    void tekenlabels(bool tonen);
    void boxplotClick();
    void HistogramsampleClick();
    // The band pictures as last drawn, shown or not.
    const QImage& populatiebeeld() const { return beelden_[0]; }
    const QImage& steekproefbeeld() const { return beelden_[2]; }
    const tbandindeling& steekproefband() const { return steekproefband_; }
    // The sampling-distribution band.
    void drawsamples(bool relayout);
    void tekensamples();
    void tekenhistogramsamples();
    void tekenlabelssample(bool tonen);
    void zettitel();
    void ComboBox2Change();
    void histogramChange();
    void CheckBox1Change();
    void LMDCheckBox1Change();
    void CheckBox5Click();
    void PaintBox3MouseDown(int x);
    void PaintBox3MouseMove(int x);
    void PaintBox3MouseUp();
    // The test page.
    void tekenentest();
    void tekensampletest();
    void tekenhistogramtest();
    void verschuiftest();
    void tekenlabelstest(bool tonen);
    void ComboBox3Change();
    void LMDSpinEdit4Change();
    void CheckBox6Click();
    void tekenpaintbox10();
    void tekenpaintbox6();
    void tekenPaintBox7();
    void tekenpaintbox8();
    void PaintBox11MouseDown(int x);
    void PaintBox11MouseMove(int x);
    void PaintBox11MouseUp();
    const QImage& verdelingsbeeld() const { return beelden_[1]; }
    const QImage& toetsbeeld() const { return beelden_[4]; }
    const tbandindeling& verdelingsband() const { return verdelingsband_; }
    const tbandindeling& toetsband() const { return toetsband_; }
    const tverdelingsstaven& verdelingsstaven() const { return verdelingsstaven_; }
    const ttoetsstaven& toetsstaven() const { return toetsstaven_; }
    const tverdeling& normaalbenadering() const { return normaalbenadering_; }
    const t_assen& verdelingsassen() const { return verdelingsassen_; }
    t_schuif* gesleept() const { return gesleept_; }
    tbeeldvak* PaintBox3 = nullptr;  // sampling distribution
    tbeeldvak* PaintBox11 = nullptr; // test
    tbeeldvak* PaintBox10 = nullptr; // formula panels: z, t, chi-square, proportion
    tbeeldvak* PaintBox6 = nullptr;
    tbeeldvak* PaintBox7 = nullptr;
    tbeeldvak* PaintBox8 = nullptr;
    QLabel* Label78 = nullptr; // the test distribution
    QGroupBox* LMDGroupBox9 = nullptr;
    // The statistics of the distribution: Label66 count, Label38 mean, Label39 sd, Label40
    // variance, Label41 skewness, Label43 interquartile range, Label60 minimum, Label62 maximum,
    // Label48 median; of the test Label71, 53, 54, 67, 68, 69, 73, 75, 77 in the same order.
    QLabel *Label66 = nullptr, *Label38 = nullptr, *Label39 = nullptr, *Label40 = nullptr, *Label41 = nullptr,
           *Label43 = nullptr, *Label60 = nullptr, *Label62 = nullptr, *Label48 = nullptr;
    QLabel *Label71 = nullptr, *Label53 = nullptr, *Label54 = nullptr, *Label67 = nullptr, *Label68 = nullptr,
           *Label69 = nullptr, *Label73 = nullptr, *Label75 = nullptr, *Label77 = nullptr;
    QLabel* Label19 = nullptr; // mean
    QLabel* Label20 = nullptr; // sd
    QLabel* Label21 = nullptr; // variance
    QLabel* Label22 = nullptr; // skewness
    QLabel* Label23 = nullptr; // interquartile range
    QLabel* Label4 = nullptr;  // proportion green
    QLabel* Label5 = nullptr;  // proportion red
    QLabel* Label89 = nullptr; // mu and sigma of the parameter pages
    QLabel* Label91 = nullptr;
    QLabel* Label93 = nullptr;
    QLabel* Label94 = nullptr;
    QLabel* Label97 = nullptr;
    QLabel* Label98 = nullptr;

    // Controls of the settings transfer.
    QSpinBox* LMDSpinEdit5 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QSlider* TrackBar1 = nullptr;
    tkansedit* RVSpinEdit1 = nullptr;
    tkansedit* RVSpinEdit2 = nullptr;
    tkansedit* RVSpinEdit3 = nullptr;
    tkansedit* RVSpinEdit4 = nullptr;
    tkansedit* RVSpinEdit6 = nullptr;
    QCheckBox* Histogramsample = nullptr;
    QCheckBox* histogram = nullptr;
    QCheckBox* boxplot = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* gemiddelde = nullptr;
    QCheckBox* mediaan = nullptr;
    QCheckBox* LMDCheckBox1 = nullptr; // Zoom
    std::array<QRadioButton*, 4> LMDRadioButton{};
    tkansedit* gemnormaal = nullptr;
    tkansedit* sprnormaal = nullptr;
    tkansedit* lambda = nullptr;
    tkansedit* vangeheel = nullptr;
    tkansedit* totgeheel = nullptr;
    tkansedit* vanreal = nullptr;
    tkansedit* totreal = nullptr;
    QStackedWidget* Notebook1 = nullptr; // population parameters
    QStackedWidget* Notebook2 = nullptr; // 0 distribution page, 1 test page
    QStackedWidget* Notebook3 = nullptr;
    QStackedWidget* Notebook4 = nullptr; // sample statistics
    QPlainTextEdit* Memo3 = nullptr;
    QLabel* Label42 = nullptr;
    QLabel* Label44 = nullptr;
    QGroupBox* LMDGroupBox7 = nullptr;

    QWidget* Panel1 = nullptr; // population band
    QWidget* Panel2 = nullptr; // sample band
    QWidget* Panel3 = nullptr; // sampling distribution or test

    QToolButton* BitBtn9 = nullptr;
    QToolButton* BitBtn10 = nullptr;
    QToolButton* BitBtn4 = nullptr;
    QToolButton* infobutton = nullptr;
    QToolButton* inforbutton = nullptr;
    QToolButton* okbtn = nullptr;
    QToolButton* editorbutton = nullptr;
    QToolButton* Startbutton = nullptr;
    QToolButton* Stopbutton = nullptr;
    QToolButton* onderbrbutton = nullptr;
    QToolButton* doorgaanbutton = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    std::array<QToolButton*, 3> SpeedButton{};
    QPushButton* Button1 = nullptr; // Tests
    QPushButton* Button2 = nullptr; // Distributions
    QPushButton* Button3 = nullptr; // Turbo
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;

    tballonhint* shintalgemeen = nullptr;
    tballonhint* shintomvang = nullptr;
    tballonhint* shintkental = nullptr;
    tballonhint* shintpopulatie = nullptr;

    bool klaar() const { return formklaar_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FormCreate();
    void maakbesturing();
    void zetteksten();
    void FormResize();
    void LMDSpinEdit5Change();
    tsamplingkeuze keuze() const override;
    void tekenpopulatie() override;
    void tekensteekproef() override;
    void tekenvallendedot() override;
    void steekproeflabels() override;
    void tekenvallendestatistiek() override;
    void tekenverdeling(bool nieuwepartij) override;
    void tekentest() override;
    void verdelingslabels() override;
    void toetslabels() override;
    // The outcomes shown with a value, laid out as dots on a band.
    void legdots(const tbandindeling& band);
    void tekenschuifpaar(QPainter& canvas, t_schuif& boven, t_schuif& onder, const tbandindeling& band,
                         const tverdeling* model);
    void tekenpaneel(tbeeldvak* vak, const tformulepaneel& p, const std::vector<QWidget*>& edits);
    tverdelingsvraag verdelingsvraag() const;
    QFont paneelfont() const;
    tbandmaat bandmaat(const QWidget* vak) const;
    // The band of a picture drawn over the full width.
    tbandmaat volbandmaat(const QWidget* vak) const;
    // Picture i made anew: white, the band's size.
    QImage& witbeeld(std::size_t i, const tbandmaat& m);
    // The visible outcomes as blue dots.
    void tekendots(QPainter& canvas);
    void tekentoetsmarkeringen(QPainter& canvas);
    void tekentoetsschuiven(QPainter& canvas);
    tmarkerkeuze markerkeuze() const;
    void tekenmarkeringen(QPainter& canvas, const std::vector<tmarkering>& m);
    void tekentitel(QPainter& canvas, const tbandtekst& t);
    void tekenband(QPainter& canvas, const tbandindeling& b, t_assen& assen);
    void tekensample(bool markers);
    void tekenhistogramsample(bool markers);
    void tekenextraassample(QPainter& canvas);
    void tekenextraassamples(QPainter& canvas);
    void kopieer(tbeeldvak* vak, const QImage& beeld);
    tpopulatieparameters parameters() const;
    // The run's state onto the controls and the timers.
    void toepassen();
    void burststap();

    bool formklaar_ = false;
    bool tekenen_ = false; // a mouse button is held on the population picture
    std::int32_t dotstraal_ = 4;
    QString bestandsnaam_; // shared by the Open and Save dialogs

    std::array<QImage, 5> beelden_; // population, distribution band, sample band, formulas, test page
    tverdeling normaalbenadering_;
    tverdeling populatieverdeling_;
    t_assen populatieassen_, verdelingsassen_, steekproefassen_;
    t_schuif toetsonder_, toetsboven_, verdelingonder_, verdelingboven_;

    t_schuif* gesleept_ = nullptr; // the slider being dragged
    tpopulatiekentallen populatiekentallen_;
    // The transforms of the population band and the sample band, and the sample laid out last.
    tbandindeling steekproefband_;
    tbandindeling verdelingsband_, toetsband_;
    tverdelingsstaven verdelingsstaven_;
    ttoetsstaven toetsstaven_;
    std::int32_t th_ = 12, w_ = 6;
    const tuitkomst* gelegd_ = nullptr;
    std::unique_ptr<tsamplingrun> run_;
    QButtonGroup* spreidingsgroep_ = nullptr;
    QWidget* werkbalk_ = nullptr;
};

} // namespace pm
