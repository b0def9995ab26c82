#pragma once
// The game-tree window (menu code 6013): the games of `spellen` on tabs, one tree each, .games
// files, and the normal-form window beside it. The games outlive the window, so a reopening
// shows the same games and tab.
#include <QPointer>
#include <QWidget>

#include "output/gui/showedit.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabBar;
class QToolButton;

namespace pm {

class TgamesForm;
class TNormalForm;

// The name of the last .games file opened or saved, or of the start file.
extern QString spelbestand;
// The tab selected when the window was last closed.
extern int speltab;

// Shows the visible part of the current game's drawing.
class Tspelvlak : public QWidget {
public:
    explicit Tspelvlak(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

class TgamesForm : public TshoweditForm {
    Q_OBJECT
public:
    explicit TgamesForm(QWidget* parent = nullptr);
    ~TgamesForm() override;

    void prepareform();
    void activerenboom();
    void tekenen();
    void opnieuwtekenen();
    void schermbepalen();
    // Ends the analysis displays.
    void allesafsluiten();
    // Closes the normal-form window first.
    void normalnietgeldig();
    void normalafsluiten();

    void tabsopbouwen();
    void TabControl1Change(int index);
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton1Click();
    void Button2Click();

    QLabel* titellabel = nullptr;
    QToolButton *SpeedButton2 = nullptr, *SpeedButton4 = nullptr, *SpeedButton5 = nullptr,
                *SpeedButton1 = nullptr, *OKBtn = nullptr, *editorbutton = nullptr;
    QGroupBox *LMDGroupBox1 = nullptr, *GroupBox3 = nullptr;
    QPushButton *BitBtn2 = nullptr, *BitBtn12 = nullptr, *BitBtn4 = nullptr, *BitBtn3 = nullptr,
                *BitBtn11 = nullptr, *BitBtn5 = nullptr, *Button2 = nullptr;
    QTabBar* TabControl1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    Tspelvlak* PaintBox1 = nullptr;
    QPointer<TNormalForm> normaalvorm;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    bool tabsbouwen_ = false;
};

} // namespace pm
