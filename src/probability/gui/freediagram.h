#pragma once
// The free tree editor (menu code 6005): the current free tree edited on the drawing, names,
// probabilities and the root's count typed in place, nodes dragged, branches inserted, put
// before, deleted, copied, cut and pasted from a popup, .tree files, the table dialog, the
// hand-out and the picture output.
//
// The current free tree and the branch clipboard are not the window's: they stay for the next
// opening. The window owns only its picture, which the tree measures and draws on while the
// window is open.
#include <QImage>
#include <QPoint>
#include <QWidget>

#include "core/gui/grafiekvak.h"
#include "probability/gui/boomvenster.h"
#include "output/gui/showedit.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace pm {

class tballonhint;
class tfreetak;

class TfreediagramForm : public TshoweditForm {
    Q_OBJECT
public:
    explicit TfreediagramForm(QWidget* parent = nullptr);
    ~TfreediagramForm() override;

    void prepareform();
    void createtree();
    void tekenen();
    void centreren();
    void schermbepalen();
    void updateboom();
    void edit1afsluiten();
    void edit2afsluiten();

    // Paint-box coordinates; `globaal` is the screen point, for panning.
    void PaintBox1MouseDown(Qt::MouseButton knop, QPoint punt, QPoint globaal);
    void PaintBox1MouseMove(QPoint punt, QPoint globaal, bool ingedrukt);
    void PaintBox1MouseUp(QPoint punt);

    void Taktoevoegen1Click();
    void akervoor1Click();
    void Takverwijderen1Click();
    void Kopieren1Click();
    void Knippen1Click();
    void Plakken1Click();

    void LMDRadioGroup1Change();
    void CheckBox2Click();
    void CheckBox1Click();
    void Button1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton5Click();
    void SpeedButton1Click();
    void BitBtn1Click();
    void BitBtn3Click();
    void inforbuttonClick();

    int modus() const { return boommodus(*LMDRadioGroup1Knoppen); }
    int scrollx() const { return boomscroll(*ScrollBox1).x(); }
    int scrolly() const { return boomscroll(*ScrollBox1).y(); }

    // The picture of the visible part, and where it goes on the paint box.
    QImage beeld;
    bool zichtbaar = false;
    QPoint beeldplek;

    int clientbreedte = 0, clienthoogte = 0;
    int vbalkbreedte = 0, hbalkhoogte = 0;
    QPoint drukpunt, anker, bandeind;
    bool bandgetekend = false;
    bool slepen = false;
    bool pannen = false;
    QPoint panbegin;
    int panstartx = 0, panstarty = 0;
    bool volledig = true;
    tfreetak* sleepknoop = nullptr;
    tfreetak* popupknoop = nullptr;
    tfreetak* bewerkknoop = nullptr;
    int bewerkdeel = 0;
    QString dialoogmap;

    QLabel* titellabel;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton3;
    QToolButton* BitBtn1;
    QToolButton* inforbutton;
    QToolButton* editorbutton;
    QToolButton* infobutton;
    QToolButton* OKBtn;
    QGroupBox* GroupBox3;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox1;
    QGroupBox* LMDRadioGroup1;
    QButtonGroup* LMDRadioGroup1Knoppen;
    QGroupBox* GroupBox2;
    QPushButton* BitBtn3;
    QPushButton* Button1;
    QScrollArea* ScrollBox1;
    tmuisvak* PaintBox1; // the picture where the visible part lies, and the rubber band
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QMenu* PopupMenu1;
    QAction* Taktoevoegen1;
    QAction* akervoor1;
    QAction* Takverwijderen1;
    QAction* Kopieren1;
    QAction* Plakken1;
    QAction* Knippen1;
    tballonhint* shintalgemeen;
    tballonhint* shintprocent;
    tballonhint* shintbeeld;
    tballonhint* shintnew;
    tballonhint* shintprinten;

    // Shows the popup; a test replaces it to choose an item.
    std::function<void(QMenu&, QPoint)> toonpopup;

protected:
    void done(int result) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FormCreate();
    void koppelboom();
    void verbergedits();
    void balkmaten();
    void pasvakaan();
    bool sluitend_ = false;
};

} // namespace pm
