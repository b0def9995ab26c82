#pragma once
// The decision-tree window (menu code 6012): the tree built with the mouse, names,
// probabilities, costs and payoffs typed on the drawing, the EMVs, stepping through the backward
// induction, .dt files and the picture for Word and the output window.
//
// The window works on huidigebeslisboom and leaves it for the next opening; it owns nothing of
// the tree.
#include <QPoint>
#include <QWidget>
#include <functional>

#include "core/gui/grafiekvak.h"
#include "output/gui/showedit.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolButton;

namespace pm {

class tbeslisboom;
class tbeslistak;
class tballonhint;

class TbeslisForm : public TshoweditForm {
    Q_OBJECT
public:
    explicit TbeslisForm(QWidget* parent = nullptr);
    ~TbeslisForm() override;

    void prepareform();
    // The example tree, or a new tree with the one branch "A".
    void createtree(bool voorbeeld);
    void schermbepalen();
    void centreren();
    void updateboom();
    void tekenen();
    void edit2afsluiten();
    // Ends the stepping.
    void afsluiten();

    // Paint-box coordinates; `globaal` is the screen point for the context menu.
    void PaintBox1MouseDown(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen, QPoint punt, QPoint globaal);
    void PaintBox1MouseMove(QPoint punt, bool ingedrukt);
    void PaintBox1MouseUp(QPoint punt);

    void Takna1Click();
    void Takvoor1Click();
    void Takverwijderen1Click();
    void Kans1Click();
    void Beslissing1Click();
    void Kopieren1Click();
    void Plakken1Click();
    void Knippen1Click();

    void NieuwClick();
    void OpenClick();
    void BewaarClick();
    void FontClick();
    void WordClick();
    void UitvoerClick();
    void InfoClick();
    void ToonClick();
    void UitbetalingClick();
    void FormatClick();
    void StartClick();
    void AllesClick();
    void StapClick();
    void TerugClick();
    void BeginClick();

    // The tree as a picture of its own extent, for Word and the output window.
    QImage exportbeeld() const;
    int scrollx() const;
    int scrolly() const;

    // Where the tree's picture lies on the paint box, and whether anything of it is seen.
    QPoint beeldplek;
    bool zichtbaar = false;
    QPoint drukpunt, anker, bandeind;
    bool bandgetekend = false;
    bool slepen = false;
    bool knipperaan = false;
    tbeslistak* sleepknoop = nullptr;
    tbeslistak* popupknoop = nullptr;
    tbeslistak* bewerkknoop = nullptr;
    int bewerkzone = -1;
    int vbalkbreedte = 0, hbalkhoogte = 0;
    QString dialoogmap;

    QLabel* titellabel;
    QToolButton* SpeedButton1; // New free tree
    QToolButton* SpeedButton2; // Open tree
    QToolButton* SpeedButton3; // Save tree
    QToolButton* SpeedButton4; // Font
    QToolButton* wordbutton;
    QToolButton* uitvoerbutton;
    QToolButton* inforbutton;
    QToolButton* editorbutton;
    QToolButton* infobutton;
    QToolButton* OKBtn;
    QGroupBox* CheckGroup1;
    QCheckBox* toonnamen;
    QCheckBox* tooncosten;
    QCheckBox* toonkansen;
    QCheckBox* toonemv;
    QGroupBox* GroupBox1;
    QCheckBox* CheckBox1;
    QGroupBox* GroupBox2;
    QPushButton* startknop;
    QPushButton* allesknop; // "<<"
    QPushButton* stapknop;  // "<"
    QPushButton* terugknop; // ">"
    QPushButton* beginknop; // ">>"
    QPushButton* stopknop;
    QPushButton* formatknop;
    QPushButton* handout;
    QScrollArea* ScrollBox1;
    tmuisvak* PaintBox1; // the tree's picture with the rubber band and the blinking highlight
    QLineEdit* Edit2;
    QMenu* PopupMenu1;
    QAction* Takna1;
    QAction* Takvoor1;
    QAction* Takverwijderen1;
    QAction* Kans1;
    QAction* Beslissing1;
    QAction* Kopieren1;
    QAction* Plakken1;
    QAction* Knippen1;
    tballonhint* shintalgemeen;
    tballonhint* shintberekening;
    QTimer* Timer1;

    // Shows the context menu; a test replaces it to choose an item.
    std::function<void(QMenu&, QPoint)> toonpopup;

protected:
    void done(int result) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FormCreate();
    void koppelboom();
    void verbergedit();
    void openedit(int links, int boven, const QString& tekst, int breedte, int drempel);
    void zettoonvakjes();
    void vergrootvlak();
    void balken();
    void voegtaktoe(bool (tbeslisboom::*toevoegen)(tbeslistak&, const QString&));
    // The save dialog and the writing; false when nothing was saved.
    bool bewaren();
    bool sluitend_ = false;
    // The tree was edited since it was made, opened or saved here; the edit box's text at opening.
    bool gewijzigd_ = false;
    QString edit2begin_;
};

} // namespace pm
