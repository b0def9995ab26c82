/*
 * Keeps the settings, the run state and the controls of the window together and draws its pictures
 * from them; the two small widgets hold a reference to the window. Samples gather in model, from
 * which tekensamples and tekenhypo derive a count range, a layout and an axis. They paint into a
 * QImage member, which kopieer passes to a picture box. The axis of the sampling distribution
 * stays behind in a field, because the mouse handlers and tekenschuiven convert between pixels and
 * values with it. A press selects a slider, each move redraws the whole picture and the release
 * ends the drag.
 */
#pragma once
// The sampling-for-a-proportion window (menu code 5018): a population grid of blue and pink
// members, the current sample, the sampling distribution of the blue count or proportion, the
// confidence interval of every sample and the counts against a null hypothesis. The settings
// object belongs to the window; Open replaces it.
#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

#include "core/assen.h"
#include "maths/verdeling.h"
#include "output/gui/showedit.h"
#include "platform/tcolor.h"
#include "sampling/gui/samplingbeeldvak.h"
#include "sampling/propmodel.h"
#include "sampling/varsprop.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QTimer;
class QToolButton;

namespace pm {

class tballonhint;
class tkansedit;
class TsamplingpropForm;

// The population grid: cells of 15 pixels and a grid line.
class tpropraster : public QWidget {
public:
    tpropraster(TsamplingpropForm& venster, QWidget* ouder);
    static constexpr int cel = 16;
    std::int32_t kolommen = 5;
    std::int32_t rijen = 0;
    void zetafmeting(std::int32_t k, std::int32_t r);
    // Every cell as DrawGrid1DrawCell paints it.
    void teken(QPainter& p) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TsamplingpropForm& venster_;
};

// The interval table: 4 columns, 200 rows of 20 pixels, the newest sample on top.
class tpropintervaltabel : public QWidget {
public:
    tpropintervaltabel(TsamplingpropForm& venster, QWidget* ouder);
    // Widths of the number, proportion, interval text and bar columns, 381 pixels together. The
    // constructor repeats the first three as literals while teken reads the array, so a new width
    // has to go in both places.
    std::array<int, 4> breedten{36, 50, 95, 200};
    // Drawing also writes to the model: each row painted stores the pixel columns of its bounds
    // and its proportion in intervalx of that sample.
    void teken(QPainter& p);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Not owned. Each paint reads the model, the settings and the size of the sample picture
    // through it, so the window must outlive the table.
    TsamplingpropForm& venster_;
};

class TsamplingpropForm : public TshoweditForm {
    Q_OBJECT
public:
    explicit TsamplingpropForm(QWidget* parent = nullptr);
    ~TsamplingpropForm() override;

    void prepareform();
    void zetinstellingen();
    void trekpopulatie();
    void toonpercentages();
    void toontabblad();
    void FormResize();

    // Controls.
    void LMDSpinEdit4Change();
    void LMDSpinEdit5Change();
    void TrackBar1Change();
    void TrackBar2Change();
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn4Click();
    void inforbuttonClick();
    void ComboBox3Change();

    // The run.
    void startsimuleren();
    void stopsimuleren();
    void volgendestap();
    void zetwachttellen();
    void onderbreken(std::int32_t toestand);
    void onderbrbuttonClick();
    void SpeedButtonClick(std::int32_t snelheid);
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void maakschoon();
    void tekenwaarde();

    // Pictures.
    void tekensample();
    void tekenstaven(QPainter& p, std::int32_t roze, std::int32_t blauw);
    void tekensamples();
    void tekenschuiven(QPainter& p);
    void toonkentallen();
    void tekenhypo();
    void PaintBox3MouseDown(int x);
    void PaintBox3MouseMove(int x);
    void PaintBox3MouseUp();

    std::unique_ptr<tprop> propinstellingen;
    tpropsteekproeven model;
    ttrouwgrenzen grenzen;
    // A TColor has blue in its high byte and red in its low byte, so 0xFFFF00 is cyan and 0xFF0000
    // is pure blue.
    TColor kleurroze = 0xFF00FF, kleurblauw = 0xFFFF00, kleurgetrokken = 0xFF0000;
    // Text measures handed to propindeling by every picture. The height also sets the tick
    // lengths: 12 gives long ticks of 6 pixels and short ones of 3.
    std::int32_t tekenhoogte = 12, tekenbreedte = 6;
    // The value, in units of the plotted axis, is what counts; the pixel is worked out again from
    // it at each drawing.
    t_schuif schuiflinks, schuifrechts;
    // Points at one of the two sliders above while the mouse drags it and is null otherwise. It
    // owns nothing, and tekenschuiven may redirect it during a drag.
    t_schuif* gesleept = nullptr;
    // tekensamples puts the mean in reeel1 and the sd in reeel2 before the sliders ask it for tail
    // shares.
    tverdeling normaleverdeling;
    bool ingesteld = false;
    bool bezig = false;
    std::int32_t snelheid = 1;
    std::int32_t onderbroken = 0;
    std::int64_t starttijd = 0;
    long double msperlid_ = 0;
    // The plotted values' mean and sd of the last drawing, and the axis it drew.
    long double gemiddelde = 0, standaarddeviatie = 0;
    tpropas verdelingas;
    // Kept beside the axis because tekenschuiven places its lines and texts with it after the axis
    // has been drawn.
    tpropindeling verdelingindeling;
    // In blue counts, whatever unit ComboBox5 selects for the sampling distribution.
    tpropas hypoas;
    bool histogramgetekend = false;
    bool krommegetekend = false;
    bool hypohistogram = false; // the test page drew a histogram
    bool zonderterug() const;
    // Reads propinstellingen without a null check, so a settings object must exist before the
    // first drawing that uses it.
    std::int32_t n() const { return propinstellingen->steekproefomvang; }
    std::int32_t populatieomvang() const { return propinstellingen->populatieomvang; }
    // The true proportion's and the tab's states as the grid and the table paint them.
    bool toonpopulatie() const { return propinstellingen->toonpopulatie; }

    // Refers to the member itself, which the next drawing replaces; take a copy to keep a picture.
    const QImage& sampleplaatje() const { return samplebeeld_; }
    const QImage& verdelingsplaatje() const { return verdelingbeeld_; }
    const QImage& hypoplaatje() const { return hypobeeld_; }

    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;

    QWidget *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr;
    QSpinBox* LMDSpinEdit4 = nullptr;
    QSpinBox* LMDSpinEdit5 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QSlider* TrackBar2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr,
                *Button6 = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label42 = nullptr, *Label44 = nullptr, *Label64 = nullptr,
           *Label16 = nullptr, *Label28 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label66 = nullptr,
           *Label38 = nullptr, *Label27 = nullptr, *Label21 = nullptr, *Label23 = nullptr, *Label34 = nullptr,
           *Label12 = nullptr, *Label37 = nullptr, *Label39 = nullptr;
    tbeeldvak *PaintBox1 = nullptr, *PaintBox2 = nullptr, *PaintBox3 = nullptr, *PaintBox4 = nullptr;
    tpropraster* DrawGrid1 = nullptr;
    QScrollArea* rastervak = nullptr;
    tpropintervaltabel* DrawGrid2 = nullptr;
    QScrollArea* tabelvak = nullptr;
    QRadioButton *metteruglegging1 = nullptr, *zonderteruglegging1 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox5 = nullptr;
    QCheckBox *LMDCheckBox1 = nullptr, *histogram = nullptr, *Checknormaal = nullptr, *CheckBox5 = nullptr;
    QWidget* RadioGroup3 = nullptr;
    tkansedit* RVSpinEdit1 = nullptr;
    QTabBar* TabSet1 = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    QWidget *LMDGroupBox1 = nullptr, *Panel12 = nullptr;
    QToolButton *Startbutton = nullptr, *Stopbutton = nullptr, *onderbrbutton = nullptr, *doorgaanbutton = nullptr;
    std::array<QToolButton*, 3> SpeedButton{};
    QToolButton *BitBtn9 = nullptr, *BitBtn10 = nullptr, *BitBtn4 = nullptr, *inforbutton = nullptr,
                *infobutton = nullptr, *editorbutton = nullptr, *okbtn = nullptr;
    tballonhint *shintalgemeen = nullptr, *shintomvang = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FormCreate();
    void maakbesturing();
    void tekentitel(QPainter& p, const QString& titel, int breedte);
    void tekenpopulatietitel();
    void kopieer(tbeeldvak* vak, const QImage& beeld);
    std::vector<std::int32_t> tellingen() const;
    long double plotwaarde(std::int32_t blauw) const;
    bool proportieitem() const;
    void tekendots(QPainter& p, const tpropas& as, const tpropindeling& l, std::int32_t aantal);
    void tekenhistogram(QPainter& p, const tpropas& as, const tpropindeling& l, std::int32_t lo, std::int32_t hi,
                        std::int32_t& fmax);
    void tekenhoras(QPainter& p, const tpropas& as, const tpropindeling& l);
    void tekenvertas(QPainter& p, const tpropindeling& l, std::int32_t maximum, bool labels);

    QImage samplebeeld_, verdelingbeeld_, hypobeeld_;
    QString bestandsnaam_;
    // Becomes true at the first drawing with CheckBox5 checked, so that later drawings leave the
    // sliders where the user put them.
    bool schuivengeplaatst_ = false;
    bool eerste_ = true;
};

} // namespace pm
