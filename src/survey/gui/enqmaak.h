#pragma once
// The survey designer: the page tree of the current survey on the left, the selected page in
// the editor on the right. A survey with a response data set is released: its pages stay as
// they are, so the variables keep matching the answers collected.
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "output/gui/showedit.h"
#include "platform/richtext/richdocument.h"
#include "platform/tcolor.h"

class QAction;
class QCheckBox;
class QDialog;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;
class QTextTable;
class QStackedWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace pm {

struct LiveControl;
class RichEditorActions;
class RichRuler;
class RichTextEditor;
class tenquete;
class tenquetedialogen;
class tquestionitem;
class tvraagtabelacties;
class tvraagtabelhooks;
class Tenqmaakform;

// The fill-in window in trial mode, shown modally on the survey whose response data set was just
// built. Returns the previous one; an empty one shows the fill-in window with exec().
using tproefvenster = std::function<void(Tenqmaakform& ouder)>;
tproefvenster zetproefvenster(tproefvenster venster);

class Tenqmaakform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Tenqmaakform(QWidget* parent = nullptr);
    ~Tenqmaakform() override;

    void start();
    void prepareform();
    void zetbuttons();
    // The page list as wide as the survey keeps it, but never narrower than its tool bar and
    // its page names need.
    void zetpaneel();

    void bewaarvraag();
    void toonvraag();
    void maakvraag(int soort);

    // Menu and button handlers, public so that the launcher and tests reach the real paths.
    void New1Click();
    void Load1Click();
    void Save1Click();
    void SaveAs1Click();
    void openenButtonClick();
    void Button1Click();
    void CheckBox1Click();
    void BitBtn8Click();
    void BitBtn2Click();
    void BitBtn9Click();
    // Saves the survey with its response data set and writes its web version into a zip in the
    // folder the teacher chooses, for the survey's access key (made once per identifier).
    void maakwebversie();
    void inforbuttonClick();
    void infobuttonClick();
    void SpeedButton2Click(int soort);
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton7Click();
    void SpeedButton6Click();
    void SpeedButton5Click();
    void Edit1Click();
    void Merge1Click();
    void SpeedButton8Click();
    void TreeView2DragDrop(const QPoint& punt);
    void editorJump(const QString& doel);
    // False keeps the window open.
    bool FormCloseQuery();

    // Answer items of the page in the editor; all of them act only while designing.
    void Button2Click(int soort); // the button's Tag: 0 fill-in box, 2 open question, 3 list
    void BitBtn1Click(int tag);   // 1 multiple choice, 2 checkboxes
    void BitBtn11Click();
    void Bewerken1Click();
    void Verwijderen1Click();
    void Knippen1Click();
    void Kopieren1Click();
    void Break1Click();
    // Selects the control's object character, so that the menus and dialogs act on it.
    void OnControlClick(QWidget* control);
    void editorControlAction(const LiveControl& control);
    void editorChange();
    void editorCurTextStyleChanged();
    void cmbFontClick();
    void cmbFontSizeClick();
    void zetcurrentfont();

    // How the item dialogs are shown; tests answer them in place.
    std::function<int(QDialog&)> toondialoog;
    // The system beep of a refused font name or size; tests count it.
    std::function<void()> beep;

    // Components, as the window's own code and tests reach them.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    std::vector<QMenu*> opmaakmenus; // "Edit" .. "Table"
    QFrame* Panel5 = nullptr;
    QLabel* Panel2 = nullptr;
    QPushButton* openenbutton = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* LMDShapeButton7 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QWidget* Panel3 = nullptr;
    QToolBar* ToolBar6 = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QTreeWidget* TreeView2 = nullptr;
    QTreeWidget* TreeView3 = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QWidget* Panel4 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn10 = nullptr;
    QPushButton* BitBtn11 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* BitBtn8 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn9 = nullptr;
    QLabel* Image1 = nullptr;
    QAction* Image1Actie = nullptr;
    QToolBar* hoofdbalk = nullptr;
    QToolButton* BitBtn7 = nullptr;
    QToolButton* inforbutton = nullptr;
    QToolButton* editorbutton = nullptr;
    QToolButton* infobutton = nullptr;
    QToolButton* OKBtn = nullptr;
    QWidget* CoolBar1 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolBar* ToolBar2 = nullptr;
    QToolBar* ToolBar3 = nullptr;
    RichRuler* RVRuler1 = nullptr;
    RichTextEditor* editor = nullptr;
    RichEditorActions* acties = nullptr;
    tvraagtabelacties* tabelacties = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    std::vector<QAction*> boomknoppen; // SpeedButton1..7 in tool-bar order
    QAction* Merge1 = nullptr;
    QAction* Break1 = nullptr;
    std::vector<QLabel*> ballonnen; // shintalgemeen, shintverbergen, shintbuttons, shintinhoud

    tquestionitem* huidigeknoop = nullptr;
    bool bezig = true;
    int actieveboom = 1;
    std::unique_ptr<tenquete> andereenquete;
    int fontindex = 0;
    int fontgrootteindex = 0;
    bool stijlbezig = false;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FormCreate();
    void FormResize();
    QTreeWidget* actieveview() const;
    // The tree view that holds the survey being edited.
    QTreeWidget* enqueteview() const;
    void leesenquete();
    // Reads a .poll file; none (after the survey document's message) when it cannot be read.
    std::unique_ptr<tenquete> leespoll(QString& naam);
    void toonenquete(bool nieuw);
    // The closing question before the current survey is given up; false: keep it.
    bool magopgeven();
    void bindprinten();
    void bindkleurkiezers();
    QToolButton* knopvoor(QAction* actie) const;
    void printen();
    void printpreview();
    void fileNameChanged();
    bool antwoorditemfilter(QObject* object, QEvent* event);
    void leegmaken();
    void verlaatkopieermodus();
    bool ontwerpt() const;
    void bindantwoorditems();
    // A table of the layer's insert-table settings without borders, at the caret.
    QTextTable* voegtabelin(int rijen, int kolommen, int alinea);
    void celtekst(QTextTable* t, int rij, int kolom, const QString& tekst, int alinea);
    // The control the mouse is over in the editor's view, when it is one the designer edits.
    QWidget* controlop(const QPoint& punt) const;

    RichStyleSheet stijlen_;
    std::unique_ptr<tenquetedialogen> dialogen_;
    std::unique_ptr<tvraagtabelhooks> hooks_;
    TColor paginakleur_ = 0;
    bool vreemdgemeld_ = false;
    // What the answer-item filter watches, compared by address only.
    const QObject* editorvlak_ = nullptr;
    const QObject* fontregel_ = nullptr;
    const QObject* grootteregel_ = nullptr;
};

} // namespace pm
