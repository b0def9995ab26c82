#pragma once
// The program-paths window: where each program that items start lies, as stored. The caller
// sets the caption, shows it modally and, on OK, takes paden(), Menu and the two association
// boxes:
//
//   TForm3 f(this);
//   f.setWindowTitle(...);
//   if (f.exec() == QDialog::Accepted) store f.paden() ...
#include <QDialog>
#include <array>

#include "lessonbook/padenini.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pm::lessonbook {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // The fields in the order of the window, each with its label, browse button and program.
    static constexpr int aantalvelden = aantalprogrammas;
    std::array<QLabel*, aantalvelden> labels{};
    std::array<QLineEdit*, aantalvelden> FilenameEdits{};
    std::array<QPushButton*, aantalvelden> bladerknoppen{};
    QCheckBox* CheckBox1; // "Show menu Coursefolio"
    QCheckBox* CheckBox2; // "Associaties Windows"
    QCheckBox* CheckBox3; // "Verwijder Associaties Windows"
    QPushButton* Button1; // "Fill automatic"
    QLabel* Label9;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    void FormCreate();
    // The stored paths and the menu flag.
    void vul(const tpaden& p);
    // The eight stored paths, by program.
    std::array<QString, aantalprogrammas> paden() const;
    QLineEdit* veld(tprogramma p) const;

    void Button1Click();
    void HelpBtnClick();
    void bladerClick(int veld);
};

} // namespace pm::lessonbook
