#pragma once
// "Lay-out object": where a control stands on its line, its size, its font and colour, and
// whether that font becomes the survey's font for controls inserted later.
#include <QColor>
#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace pm {

class RichEditorDialogs;

class Tafmetingenform : public QDialog {
    Q_OBJECT
public:
    // "Font" and "Colour" ask through `dialogen`, which must outlive the dialog.
    explicit Tafmetingenform(RichEditorDialogs& dialogen, QWidget* parent = nullptr);

    QFont lettertype;
    QColor kleur;

    QGroupBox* gbVAlign;
    QLabel* lblAlignTo;
    QComboBox* cmbAlignTo;
    QLabel* lblVShift;
    QSpinBox* seVShift;
    QComboBox* cmbVShiftType;
    QGroupBox* gbStretch;
    QLabel* lblWidth;
    QSpinBox* seWidth;
    QLabel* lblHeight;
    QSpinBox* seHeight;
    QPushButton* btnFont;
    QPushButton* btnColour;
    QCheckBox* cbDefault;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QPushButton* btnHelp;

public slots:
    void btnFontClick();
    void btnColourClick();

private:
    RichEditorDialogs& dialogen_;
};

} // namespace pm
