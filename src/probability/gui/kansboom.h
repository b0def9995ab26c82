#pragma once
// The regular tree window (menu code 6001): steps and branches chosen with two spin edits,
// names and probabilities typed on the drawing, fractions, percentages or no probabilities,
// expected counts and the outcome table, .TRE files, the hand-out and the picture output.
//
// The window owns its picture and huidigeboom from creation until it is destroyed.
#include <QImage>
#include <QWidget>

#include "core/gui/grafiekvak.h"
#include "probability/gui/boomvenster.h"
#include "output/gui/showedit.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace pm {

class tballonhint;
class ttak;

class Tkansboomform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Tkansboomform(QWidget* parent = nullptr);
    ~Tkansboomform() override;

    void prepareform();
    void tekenboom();
    void updateboom();
    void edit3afsluiten();

    // Paint-box coordinates.
    void PaintBox1MouseDown(int x, int y);
    void PaintBox1MouseMove(int x, int y);

    void SpinEdit1Change();
    void SpinEdit2Change();
    void CheckBox1Click();
    void CheckBox2Click();
    void LMDRadioGroup1Change();
    void BitBtn2Click();
    void BitBtn3Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void inforbuttonClick();
    void infobuttonClick();
    void OKBtnClick();

    int modus() const { return boommodus(*LMDRadioGroup1Knoppen); }
    int scrollx() const { return boomscroll(*ScrollBox1).x(); }
    int scrolly() const { return boomscroll(*ScrollBox1).y(); }

    QImage beeld;
    ttak* bewerktetak = nullptr;
    bool kansbewerken = false, stapbewerken = false, aantalbewerken = false;
    int scrollbalkbreedte = 0, pijlbreedte = 0;
    QString opennaam;   // the open dialog's file name
    QString dialoogmap; // the folder both file dialogs start in
    const QString trefilter = QStringLiteral("File free tree(*.TRE)|*.TRE");
    const QString treextensie = QStringLiteral("TRE");

    QLabel* titellabel;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* inforbutton;
    QToolButton* BitBtn2;
    QToolButton* editorbutton;
    QToolButton* infobutton;
    QToolButton* OKBtn;
    QGroupBox* GroupBox1;
    QLabel* Label1;
    QSpinBox* SpinEdit1;
    QLabel* Label2;
    QSpinBox* SpinEdit2;
    QGroupBox* LMDRadioGroup1;
    QButtonGroup* LMDRadioGroup1Knoppen;
    QGroupBox* GroupBox3;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QGroupBox* GroupBox2;
    QPushButton* BitBtn3;
    QScrollArea* ScrollBox1;
    tmuisvak* PaintBox1; // the picture at the scroll positions
    QLineEdit* Edit3;
    QPushButton* faltbutton;
    tballonhint* shintalgemeen;
    tballonhint* shintprocent;
    tballonhint* shintbeeld;
    tballonhint* shintprinten;

protected:
    void done(int result) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FormCreate();
    void nieuweteksthoogte();
    void openeditor(int links, int boven, const QString& tekst);
    void verbergeditor();
    bool sluitend_ = false;
};

} // namespace pm
