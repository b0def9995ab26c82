#pragma once
// The metronome experiment: a metronome that ticks at a chosen tempo (or music that plays), and
// a player who keeps the beat with the space bar. Each tap after the first gives a tempo; a
// game ends after a set number of taps, shown as a dot diagram against the metronome's tempo.
// All taps stay until deleted, for the data window, the analysis window and saving.
#include <QImage>
#include <functional>
#include <memory>

#include "core/assen.h"
#include "experiments/metronoom.h"
#include "experiments/gui/experimentknoppen.h"
#include "experiments/stopwatch.h"
#include "games/gui/simframe.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace pm {

class SoundPlayer;
class tsetup;

class Tmetronoomform : public tsimframe {
    Q_OBJECT
public:
    explicit Tmetronoomform(QWidget* parent = nullptr);
    ~Tmetronoomform() override;

    tmetronoommodel model;
    std::int32_t bpm = 52;
    std::unique_ptr<tsetup> experimentset;
    TStopWatch stopwatch;
    long double dezetik = 0;
    bool spel = false;
    bool spelklaar = false;
    bool aansporing = false;
    bool eerstekeer = true;
    bool metronoomtonen = true;
    bool muziek = false;
    bool kant = false;
    std::int64_t laatstetik = 0; // simklok
    bool gebruikerskeuze = false;
    bool slepen = false;
    int sleepy = 0;
    std::int32_t sleepbpm = 0;
    t_as tikas;

    // Sounds a tick or a tap; the program's beep unless a test puts its own in place.
    std::function<void()> piep;
    SoundPlayer* geluid;

    QToolButton* volgendbutton; // "Next game"
    QToolButton* stopbutton;    // "Stop"
    QToolButton* wisbutton;     // "Delete results so far"
    QToolButton* bewaarbutton;  // "Save results"
    QGroupBox* RadioGroup1;     // Tempo
    QButtonGroup* tempogroep;
    QGroupBox* RadioGroup2; // Metronome
    QButtonGroup* metronoomgroep;
    QComboBox* spelerlijst;
    QSpinBox* SpinEdit1; // Number of ticks
    QGroupBox* muziekgroep;
    QToolButton* speelknop;   // Play
    QToolButton* pauzeknop;   // Pause
    QToolButton* stopknop;    // Stop
    QToolButton* terugknop;   // Back
    QPushButton* openknop;    // Open file
    QPushButton* dataknop;    // Data analysis
    QPushButton* analyseknop; // Analyze results
    QPushButton* wisknop;     // Delete results so far
    QWidget* PaintBox1;
    QLineEdit* Edit1; // the tempo in the picture
    QTimer* Timer2;

    void prepareform();
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool) override {}
    void Timer1Timer() override;
    void Timer2Timer();
    // Space: a tap.
    void tik();
    void tempogekozen(int index);
    void metronoomgekozen();
    void Edit1Change();
    void volgendspel();
    void wisresultaten();
    void openmuziek();
    void bewaarexperiment();
    void data();
    void analyse();
    void tekenbeeld();

    // The metronome's state: 0 "On with sound ", 1 "On without sound", 2 "Off".
    int metronoomkeuze() const;
    int tempokeuze() const;
    // The picture as it is now, the size of the paint box.
    const QImage& beeld() const { return beeld_; }
    QImage uitvoerbeeld() override;

protected:
    std::vector<tinfohint> infohints() override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void zettempo(std::int32_t nieuw);
    void zetmetronoom(int keuze);
    void tekenmetronoom();
    void tekenslinger(QImage& op);
    void tekenresultaten();
    void tekenaansporing(QPainter& p, const QString& tekst, bool gecentreerd);
    void plaatsedit();
    void databuttons(bool aan);
    QFont beeldfont(bool dubbel) const;
    QImage beeld_;
    QImage achtergrond_;
    texperimentspatie spatietoets_;
    bool muisopopen_ = false;
    bool tijdensspelstart_ = false;
};

} // namespace pm
