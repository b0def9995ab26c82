#pragma once
// The randomisation-test window (menu code 2011): two typed groups over the data panel, their
// reshuffles into new groups I and II in the middle, the distribution of the reshuffled
// statistic below. The run (states, steps, animation) is a trandomtestrun; after each of its
// handlers the window puts the run's timers, buttons and read-outs on its controls (toepassen).
// The model huidigeroll outlives the window.
//
// Each panel keeps a picture drawn where its inputs change (size, data, choice, run step); the
// paint event shows it with the falling ball or the flying dot over it.
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "core/assen.h"
#include "core/gui/grafiekvak.h"
#include "output/gui/showedit.h"
#include "resampling/gui/resamplepanelentekenen.h"
#include "resampling/randomtestrun.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace pm {

// A white paint box: its picture, and the falling ball or flying dot painted over it.
class trollvak : public tgrafiekvak {
public:
    explicit trollvak(QWidget* ouder = nullptr);
};

class TrandomTestform : public TshoweditForm {
    Q_OBJECT
public:
    explicit TrandomTestform(QWidget* parent = nullptr);
    ~TrandomTestform() override;

    static constexpr std::int32_t helpcontext = 108;

    void prepareform();
    void setform();
    void maakschoon();

    // Handlers, as the buttons, memos, keys and timers call them.
    void Memo1Change();
    void StartbuttonClick();
    void stopbuttonClick();
    void onderbrbuttonClick();
    void SpeedButton0Click(std::int32_t tag);
    void Timer1Timer();
    void Timer2Timer();
    // A key of the window; true when it was consumed.
    bool FormKeyPress(int toets, QChar teken);
    void RadioButton1Click();
    void CheckBox1Click();
    void CheckBox6Click();
    void PaintBox3MouseDown();
    void PaintBox3MouseMove(int x);
    void PaintBox3MouseUp();
    void LMDSpinEdit2Change();
    void SpeedButton5Click(); // Open
    void SpeedButton1Click(); // Save
    void BitBtn1Click();      // Output
    void Button1Click();      // Comments

    // The panels' pictures, drawn where their inputs change; the data panel's routine fills the
    // "Statistics" group at its end. tekenposities redraws the pool alone, balls kept in place.
    void tekendotplot();
    void tekenposities();
    void tekenshuffle();
    void tekensample();
    void statistiekentonen();

    trandomtestrun& run() { return *run_; }
    tRoll& model() { return *run_->model(); }
    // A memo whose list does not parse is marked until it parses again.
    static bool gemarkeerd(const QWidget& memo);

    QImage beeld1, beeld2, beeld3;
    t_as dataas;
    t_assen assen;
    t_schuif schuif;
    bool schuifslepen = false;
    bool memoactief = false;
    std::int32_t cijferbreedte = 0;
    long double schuifschaal = 1, schuifbegin = 0;

    QWidget* Panel1 = nullptr; // top
    QWidget* Panel2 = nullptr; // middle
    QWidget* Panel3 = nullptr; // bottom
    QLabel* Label1 = nullptr;  // "Group A"
    QLabel* Label2 = nullptr;  // "Group B"
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    trollvak* PaintBox1 = nullptr;
    trollvak* PaintBox2 = nullptr;
    trollvak* PaintBox3 = nullptr;

    QToolButton* SpeedButton5 = nullptr; // Open
    QToolButton* SpeedButton1 = nullptr; // Save
    QToolButton* BitBtn1 = nullptr;      // Output
    QToolButton* inforbutton = nullptr;
    QToolButton* editorbutton = nullptr;
    QToolButton* infobutton = nullptr;
    QToolButton* OKBtn = nullptr;

    QGroupBox* statistiekgroep = nullptr;
    QRadioButton* RadioButton1 = nullptr; // Mean
    QRadioButton* RadioButton2 = nullptr; // Median
    QLabel *Label15 = nullptr, *Label16 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label81 = nullptr,
           *Label23 = nullptr;
    QLabel* centrumtekst1 = nullptr; // "Mean" or "Median"
    QLabel* verschiltekst1 = nullptr; // "Difference of means" or "of medians"
    QLabel* toetstekst = nullptr;     // "t-test"
    QCheckBox* CheckBox1 = nullptr;   // Boxplot
    QPushButton* Button1 = nullptr;   // Comments

    QGroupBox* schudgroep = nullptr;
    QToolButton* Startbutton = nullptr;
    QToolButton* onderbrbutton = nullptr;
    QToolButton* doorgaanbutton = nullptr;
    QToolButton* SpeedButton0 = nullptr; // Tag 0
    QToolButton* SpeedButton2 = nullptr; // Tag 1
    QToolButton* SpeedButton6 = nullptr; // Tag 2
    QToolButton* stopbutton = nullptr;
    QButtonGroup* snelheidsknoppen = nullptr;
    QLabel* Label42 = nullptr;
    QSpinBox* LMDSpinEdit2 = nullptr;

    QLabel *Label64 = nullptr, *Label3 = nullptr, *Label7 = nullptr, *Label11 = nullptr, *Label17 = nullptr;
    QLabel* centrumtekst2 = nullptr;
    QLabel* verschiltekst2 = nullptr;

    QCheckBox* CheckBox6 = nullptr; // Separator
    QLabel *Label66 = nullptr, *Label38 = nullptr, *Label39 = nullptr;

    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void done(int result) override;

private:
    void FormCreate();
    void maakbesturing();
    void zetteksten();
    void FormResize();
    void zetcentrumteksten();
    void markeerlijsten();
    void toepassen();
    void toon(trollvak* vak, const QImage& beeld);
    void tekenvallendebal(QPainter& p);
    void tekenvliegendedot(QPainter& p);

    // Balls of the reshuffle on show that have left the pool.
    std::int32_t geplaatsteballen() const;
    bool verbergplaatst() const;

    std::unique_ptr<trandomtestrun> run_;
    tresampledatabeeld databeeld_;
    bool poolgetekend_ = false; // the data panel shows the pool
    QString bestandsnaam_; // shared by Open and Save
    bool spatieopgevangen_ = false;
};

} // namespace pm
