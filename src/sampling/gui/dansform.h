#pragma once
// The frame of the two dancing windows: the tool row around the run panel, the data-plot set
// held current from prepareform to the close, and a close that runs once, whichever way comes
// first (Close, done, the destructor).
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "output/gui/showedit.h"

class QButtonGroup;
class QHBoxLayout;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace pm {

class Dataplotwissel;
class Tsteekproeven2form;
class tsetup;
class tsimstand;

class Tdansform : public TshoweditForm {
    Q_OBJECT
public:
    ~Tdansform() override;

    QWidget* Panel2;
    QWidget* Panel7;
    QToolButton* Startbutton;
    QToolButton* onderbrbutton;
    QToolButton* doorgaanbutton;
    QToolButton* SpeedButton0;
    QToolButton* SpeedButton7;
    QToolButton* SpeedButton8;
    QToolButton* Stopbutton;
    QButtonGroup* snelheidsknoppen;
    QPushButton* toonButton; // "Show file"
    QToolButton* BitBtn9;    // Open file and select
    QToolButton* BitBtn4;    // Output
    QToolButton* BitBtn2;    // Word
    QToolButton* editorbutton;

    // Handlers of the tool row.
    virtual void StartbuttonClick() = 0;
    virtual void StopbuttonClick() = 0;
    virtual void onderbrbuttonClick() = 0;
    virtual void SpeedButton0Click(std::int32_t tag) = 0;
    virtual void toonButtonClick() = 0;
    virtual void BitBtn9Click() = 0;
    virtual void BitBtn4Click() = 0;
    virtual void BitBtn2Click() = 0;

    // The guard that holds the data-plot set current; none before prepareform and after close.
    bool houdtdataplotset() const { return wissel_ != nullptr; }

protected:
    // The main column with the tool bar Panel2 on top; the window adds its own buttons to balk
    // before maakgereedschap.
    Tdansform(QWidget* parent, const char* naam);

    // The hints of the tool row's buttons that differ between the windows.
    struct thints {
        QString bestand;
        QString uitvoer;
        QString woord;
        QString hulp;
        QString sluit;
    };
    // Show file, the file chooser, the run panel, Output, Word, Lesson, and help and close under
    // the window's own names, wired to the handlers (help to helpcontext, close to done).
    void maakgereedschap(const thints& h, const char* hulpnaam, const char* sluitnaam, std::int32_t helpcontext,
                         QToolButton*& hulp, QToolButton*& sluit);

    // The start of prepareform: the editor buttons, the run panel centred, the data-plot set
    // held; returns the data set to work on (none when it holds no variables).
    tsetup* houddataplotset();
    // Stop, Interrupt, Next and the speed as the run state has them.
    void toonrunstand(const tsimstand& stand);
    // The many-samples chooser at a page, over a file of the user's: keuze reads what was chosen
    // (false: nothing). True when the user chose and the chosen file is now current; otherwise
    // the data set in use is current again.
    bool kiesuitbestand(std::int32_t pagina, const std::function<bool(Tsteekproeven2form&)>& keuze);
    static bool heeftset();

    void FormResize();
    void FormClose();
    // The window's part of the close: its timers stopped and its data set let go.
    virtual void sluitrun() = 0;
    void done(int result) override;
    void resizeEvent(QResizeEvent* e) override;

    QVBoxLayout* hoofd;
    QHBoxLayout* balk;

private:
    std::unique_ptr<Dataplotwissel> wissel_;
    bool gesloten_ = false;
};

} // namespace pm
