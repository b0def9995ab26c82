#pragma once
// The relative-paths window of the author's "Paths" menu: which names of the book become
// relative to its folder, whether the program paths become relative to the companion, and
// whether new books are stored relative. The main window carries out the choice after OK.
#include <QDialog>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace pm::lessonbook {

class Tmappenform : public QDialog {
    Q_OBJECT
public:
    explicit Tmappenform(QWidget* parent = nullptr);
    QPlainTextEdit* Memo1;
    QCheckBox* CheckBox1; // "Namen bestanden"
    QCheckBox* CheckBox2; // "Namen inifiles"
    QCheckBox* CheckBox3; // "Naam extra programma"
    QCheckBox* CheckBox4; // "Plek basis software"
    QCheckBox* CheckBox5; // "Nieuwe Bestanden relatief bewaren"
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
};

} // namespace pm::lessonbook
