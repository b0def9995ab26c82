#pragma once
// The game-tree window (menu code 6013): the games of `spellen` on tabs, one tree each, .games
// files, and the normal-form window beside it. The games outlive the window, so a reopening
// shows the same games and tab.
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "output/gui/showedit.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QPushButton;
class QScrollArea;
class QTabBar;
class QToolButton;

namespace pm {

class TgamesForm;
class TNormalForm;
class tballonhint;
class tgamestak;
class Tbandlijn;

// The name of the last .games file opened or saved, or of the start file.
extern QString spelbestand;
// The tab selected when the window was last closed.
extern int speltab;
// The drawing font of every game the window shows, new and opened ones too; Font changes it.
QFont& spellettertype();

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
    QToolButton *SpeedButton2 = nullptr, *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton1 = nullptr,
                *OKBtn = nullptr, *editorbutton = nullptr;
    QGroupBox *LMDGroupBox1 = nullptr, *GroupBox3 = nullptr;
    QPushButton *BitBtn2 = nullptr, *BitBtn12 = nullptr, *BitBtn4 = nullptr, *BitBtn3 = nullptr, *BitBtn11 = nullptr,
                *BitBtn5 = nullptr, *Button2 = nullptr;
    QTabBar* TabControl1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    Tspelvlak* PaintBox1 = nullptr;
    QPointer<TNormalForm> normaalvorm;

    // ---- The analysis displays and the tool bar's commands (gamesweergave.cpp) ----
    // The equilibrium group's contents, the tool buttons after New, the hints and the tab menu.
    void weergavemaken();
    // The tree laid out anew for the area as it now is, and redrawn.
    void opnieuwindelen();
    // The tool bar from New tree to Close, in its order.
    std::vector<QToolButton*> gereedschap() const;
    void Naamwijzigen1Click();
    void Boomverwijderen1Click();
    // The check of the current tree; false after its message in the warning box.
    bool spelgeldig();
    void BitBtn7Click();
    void tekennash();
    void BitBtn9Click();
    void BitBtn8Click();
    void CheckBox1Click();
    void spelenafsluiten();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtn5Click();
    // Any press on the tabs opens the tab menu.
    void tabmenukoppelen();
    // The stepper of a subgame with information sets chose its equilibrium `positie`.
    void updownclick(tgamestak* knoop, int positie);
    // After a drawing: the step buttons by the step counter, and the spin boxes where the
    // drawing put the steppers of the current tree.
    void weergavebijwerken();
    void stappersverbergen();
    QImage exportbeeld();
    void wordbuttonClick();
    void BitBtn1Click();
    void SpeedButton3Click();
    void SpeedButton6Click();
    void inforbuttonClick();

    QPushButton *BitBtn7 = nullptr, *BitBtn9 = nullptr, *BitBtn8 = nullptr, *BitBtn10 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QToolButton *SpeedButton6 = nullptr, *SpeedButton3 = nullptr, *wordbutton = nullptr, *BitBtn1 = nullptr,
                *inforbutton = nullptr, *infobutton = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction *Naamwijzigen1 = nullptr, *Boomverwijderen1 = nullptr;
    // Shows the tab menu; tests answer it themselves.
    std::function<void(QMenu&, QPoint)> toontabmenu;
    tballonhint *shintalgemeen = nullptr, *shintzermelo = nullptr, *shintlijst = nullptr, *shintnash = nullptr,
                *shintspeler = nullptr;
    // The shown equilibrium, counted from 0.
    std::int32_t nashindex = 0;
    // The steppers' spin boxes by node; a node is only compared, never reached through here,
    // since an edit may have freed it.
    std::vector<std::pair<const tgamestak*, QSpinBox*>> stappers;

    // ---- Editing with the mouse and the player legend (gamesbewerken.cpp) ----
    // Builds the label editor, the node menu and the legend panel, which it returns.
    QWidget* maakbewerking();
    // Points of PaintBox1; `globaal` is the screen point for the menu.
    void PaintBox1MouseMove(QPoint punt, Qt::MouseButtons knoppen);
    void PaintBox1MouseDown(Qt::MouseButton knop, QPoint punt, QPoint globaal);
    void PaintBox1enddrag(QPoint punt);
    // Points of PaintBox2; a player drag ends at a screen point.
    void PaintBox2MouseDown(Qt::MouseButton knop, QPoint punt);
    void PaintBox2DragOver(QPoint globaal);
    void PaintBox2EndDrag(QPoint globaal);
    void edit1afsluiten();
    void edit2afsluiten();
    // True when the key was the editor's own (Enter, Escape).
    bool Edit1KeyPress(int toets);
    bool Edit2KeyPress(int toets);
    void Edit1Exit();
    void Edit2Exit();
    void SpeedButton2Click();
    // Another game is shown: the editors close unapplied and no drag goes on.
    void bewerkingstoppen();
    void PopupMenu1Popup(tgamestak& knoop);
    void Taktoevoegen1Click();
    void akervoor1Click();
    void Takverwijderen1Click();
    void Kopieer1Click();
    void Plak1Click();
    void Knippen1Click();

    QWidget* Panel2 = nullptr;
    QWidget* PaintBox2 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction *taktoevoegen1 = nullptr, *takervoor1 = nullptr, *Takverwijderen1 = nullptr, *Kopieer1 = nullptr,
            *Plak1 = nullptr, *Knippen1 = nullptr;
    // The legend's pictures "KLEUREN", "PLAYER" and "NATURE".
    QImage KLEUREN, PLAYER, NATURE;
    // Shows the node menu; a test replaces it to choose an item.
    std::function<void(QMenu&, QPoint)> toonpopup;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void done(int result) override;

private:
    // The label editor's node, part (of the hit test) and payoff or probability index.
    // Watches the tree, the tabs and both editors; freed first on closing, since the children's
    // last events would reach it after this window's own part is gone.
    QObject* bewerkfilter_ = nullptr;
    // Set while opnieuwindelen runs: its drawing resizes the area it answers.
    bool indelend_ = false;
    tgamestak* bewerkknoop_ = nullptr;
    int bewerkdeel_ = -1, bewerkindex_ = -1;
    bool edit2gewijzigd_ = false, edit2enter_ = false, sluitend_ = false;
    tgamestak* sleepknoop_ = nullptr;
    tgamestak* popupknoop_ = nullptr;
    bool spelersleep_ = false;
    Tbandlijn* band_ = nullptr;
    void openedit2(int links, int boven, int breedte, const QString& tekst);
    void verbergedit2();
    void openuitbetaling(tgamestak& knoop, int i, bool rechts);
    bool bewerkbaar() const;
    // After a change of the tree's structure: the whole layout and a redraw.
    void herteken();
    void voegtaktoe(bool ervoor);

private:
    bool tabsbouwen_ = false;
    // An edit of the games: the normal form no longer holds, and there is work to save.
    void bewerkt();
    // The save dialog and the writing; false when the games were not saved as a collection.
    bool bewaren();
    // The games were edited since they were opened or saved here.
    bool gewijzigd_ = false;
};

} // namespace pm
