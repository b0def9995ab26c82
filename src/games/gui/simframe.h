#pragma once
// The frame of the simulation windows: the tool strip (Begin, Interrupt, Continue/Next, the
// speeds Step, Normal and Fast, Stop, Output, Info, the lesson-editor button, Help, Close),
// Timer1, the key preview, the activation rules, the output picture and the Info hints. The
// run state is a tsimstand (core/simstand.h); the window's row of simvensters() gives its
// speeds and rules.
//
// How a simulation window uses it:
//   class Tmijnform : public tsimframe {
//   public:
//       Tmijnform() : tsimframe(simvenster("Tmijnform")) { ... its controls in hoofdpaneel ... }
//       bool startsimuleren() override;           // prepare a run; false refuses Begin
//       void stopsimuleren() override;            // finish it
//       void volgendestap(bool getekend) override; // one step
//       std::vector<tinfohint> infohints() override; // the texts of Info
//   };
// Its prepareform starts with prepareframe(). The operations keep their usual names
// (StartbuttonClick, Timer1Timer, SpeedButton0Click, ...); Timer1 only calls Timer1Timer, and
// tests call it themselves. A run made of experiments overrides Timer1Timer and
// onderbrbuttonClick (see the coin and dice windows). A typed value the window refuses is shown
// with markeerinvoer, never a dialog. A window that carries only Output, Info, Help and Close
// passes a static row of its own (its help context and Info point) and calls alleenuitvoer().
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/gui/invoermarkering.h"
#include "core/simstand.h"
#include "games/simvensters.h"
#include "output/gui/showedit.h"

class QAbstractButton;
class QButtonGroup;
class QLineEdit;
class QTimer;
class QToolButton;

namespace pm {

class tballonhint;
class tsetup;

// Saves a run's results as a numbered data file: the shared data-file dialog opens in the
// own-files folder on the first free name for the prefix, and the data set that maak builds is
// written to the chosen file; any failure shows "Saving failed ".
void bewaarresultaten(const QString& voorvoegsel, const std::function<std::unique_ptr<tsetup>()>& maak);

class tsimframe : public TshoweditForm, public tsimhaken {
    Q_OBJECT
public:
    explicit tsimframe(const tsimvensterregel& regel, QWidget* parent = nullptr);
    ~tsimframe() override;

    const tsimvensterregel& regel;
    tsimstand stand;

    QWidget* werkbalk;
    QToolButton* Startbutton;
    QToolButton* onderbrbutton;
    QToolButton* verderbutton; // Continue / Next
    QToolButton* SpeedButton0;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* Stopbutton;
    QToolButton* uitvoerbutton;
    QToolButton* inforbutton;
    QToolButton* editorbutton;
    QToolButton* infobutton;
    QToolButton* sluitbutton;
    QButtonGroup* snelheidsknoppen;
    QTimer* Timer1;
    // The client area below the tool strip, where the window puts its own controls.
    QWidget* hoofdpaneel;

    void zetwachttellen();
    void onderbreken(std::uint8_t toestand);
    virtual void Timer1Timer();
    void SpeedButton0Click(QAbstractButton* sender);
    virtual void onderbrbuttonClick();
    void StartbuttonClick();
    void StopbuttonClick();
    virtual void BitBtn4Click();
    void inforbuttonClick();
    void infobuttonClick();
    // The key preview's action; true when the key was consumed.
    bool FormKeyPress(int toets, QChar teken);

    // The picture Output hands on.
    virtual QImage uitvoerbeeld();
    // The hints Info shows now, closed by their own click or by Info again.
    const std::vector<QPointer<tballonhint>>& hints() const { return hints_; }

protected:
    struct tinfohint {
        QString tekst;
        QWidget* bij = nullptr;     // pointing at this panel, or
        std::optional<QPoint> punt; // at this window point (none: the table's general point)
        bool sluitalles = false;    // closing it closes the others
        bool ondervorige = false;   // moved below the earlier hints where it would cover them
    };
    virtual std::vector<tinfohint> infohints() { return {}; }
    // Where Help moves the focus back to; none leaves it.
    virtual QWidget* hoofdfocus() { return nullptr; }
    // A speed button chose a new speed during a run, before it is applied.
    virtual void snelheidgekozen(std::int32_t) {}

    // Runs made of experiments. A tick at Step makes the next item until the experiment is
    // complete and then waits for Next; at Normal and Fast each tick makes a whole experiment.
    void experimenttik(bool klaar);
    // Next at Step after a complete experiment: volgend readies the next one, which starts at
    // once. False when it was not that case (the caller then does the frame's own).
    bool experimentvolgende(bool klaar, const std::function<void()>& volgend);

    // prepareform's frame part: the lesson-editor button and the pressed speed button.
    void prepareframe();
    // Windows that carry only Output, Info, Help and Close.
    void alleenuitvoer();
    // Keeps the run controls centred in the strip through every resize.
    void centreerwerkbalk();

    void standgewijzigd() override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    void sluithints();
    std::vector<QPointer<tballonhint>> hints_;
    bool spatieopgevangen_ = false;
};

} // namespace pm
