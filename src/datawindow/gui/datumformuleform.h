#pragma once
// The text-variable dialog: a Text variable turned into day numbers (its dates), into the labels
// of a Label variable, or into a code for whether a text stands in it. Made per use by the data
// window; each page writes into a target that the user picks or creates on the spot.
#include <QDialog>
#include <functional>

#include "core/serienummer.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace pm {

class tsetup;
class tvariabele;

class Tdatumformuleform : public QDialog {
    Q_OBJECT
public:
    explicit Tdatumformuleform(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QComboBox* ComboBox1; // date variable
    QComboBox* ComboBox3; // format
    QDateEdit* DateTimePicker1;
    QComboBox* ComboBox2; // date target
    QComboBox* ComboBox4; // text variable
    QComboBox* ComboBox5; // label target
    QComboBox* ComboBox6; // text variable to search
    QComboBox* ComboBox7; // find target
    QLineEdit* Edit1;
    QCheckBox* CheckBox1; // Match cases
    QPushButton* OKBtn;
    QPushButton* okbtn2;
    QPushButton* okbtn3;

    tsetup* dataset = nullptr; // set by the caller before prepareform; not owned
    tverwijzing<tvariabele> datumbron, datumdoel, tekstbron, labeldoel, zoekbron, zoekdoel;
    // A variable was added, so the caller renews its columns even after Cancel.
    bool nieuwevariabele = false;
    // The caller's renewal right after a variable was added, while the dialog stays open.
    std::function<void()> navariabelewijziging;

    void prepareform();
    void setbuttons();
    // Creates a new target for the list with tag 1 (date), 2 (labels) or 3 (find).
    void Button1Click(int tag);
    void OKBtnClick();
    void okbtn2Click();
    void okbtn3Click();

private:
    void kies(QComboBox* lijst, tverwijzing<tvariabele>& naar, int tag);
    void vul(QComboBox* lijst, int soorten, bool nieuw, const tverwijzing<tvariabele>& gekozen);
    tvariabele* op(const tverwijzing<tvariabele>& r) const;
};

} // namespace pm
