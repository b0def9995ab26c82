#pragma once
// "Edit object": the name text of one answer control and what its kind adds (the type of an
// edit box, a slider's range, a list's choices), with its layout, font and colour. The
// designer applies font, colour and the kind's values to the control; GetItem writes the name
// text and the layout into the document.
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QStringList>
#include <functional>

#include "platform/richtext/richitems.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTextEdit;

namespace pm {

class RichEditorDialogs;
class Tafmetingenform;
class tenquete;

// The lines without the trailing ones that are blank after trimming (the first line always
// stays); a single line without a line break, more lines each followed by one.
QString tekstzonderlegeregels(QStringList regels);

class Tbewerkcontrolform : public QDialog {
    Q_OBJECT
public:
    // "Default" in the layout dialog changes the font of `enquete` (the current survey when
    // none). `dialogen` must outlive the dialog.
    explicit Tbewerkcontrolform(RichEditorDialogs& dialogen, tenquete* enquete = nullptr, QWidget* parent = nullptr);

    // The control item under the editor's caret (selected, or just before or after the caret).
    static std::optional<RichItem> huidigitem(const QTextEdit& editor);
    // Fills the dialog from the editor's current control item; false when there is none.
    bool SetItem(const QTextEdit& editor, QString& tag);
    // Writes the name text and the layout into the current control item, as one undo step.
    bool GetItem(QTextEdit& editor, const QString& tag);

    QString naamtekst;
    int midden = 0; // 0 bottom to base line, 1 middle to base line
    long double verschuiving = 0;
    int verschuivingpixels = 0; // 0 percent, 1 pixels
    long double breedte = 0;
    long double hoogte = 0;
    QFont lettertype; // FontDialog1
    QColor kleur;     // ColorDialog1

    // How the layout dialog is shown; tests answer it in place.
    std::function<int(Tafmetingenform&)> toonafmetingen;

    QGroupBox* GroupBox2;
    QLabel* Label3;
    QLineEdit* Edit2;
    QLabel* Label12;
    QLineEdit* Edit1;
    QCheckBox* CheckBox1;
    QStackedWidget* Notebook1;
    QLabel* lblEdit;
    QGroupBox* RadioGroup1;
    QButtonGroup* typen;
    QLabel* lblMin;
    QSpinBox* mintrack;
    QLabel* lblMax;
    QSpinBox* maxtrack;
    QSlider* TrackBar1;
    QLabel* lblMemo;
    QLabel* lblList;
    QPlainTextEdit* Memo1;
    QLabel* lblYesNo;
    QCheckBox* CheckBox2;
    QPushButton* BitBtn4;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    int soortindex() const; // the RadioGroup1 index
    void setsoortindex(int i);

public slots:
    void OKBtnClick();
    void mintrackChange();
    void maxtrackChange();
    void Memo1Change();
    void FormActivate();
    void BitBtn4Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    RichEditorDialogs& dialogen_;
    tenquete* enquete_;
};

} // namespace pm
