#pragma once
// The dialog that prints a probability tree on one page of the run's printer: a regular tree
// (a print copy the regular-tree window makes and frees) or the free tree editor's current
// tree (not owned here). The caller fills exactly one slot and shows the dialog modally.
#include <QDialog>
#include <QFont>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPainter;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace pm {

class tboom;
class tfreeboom;

class Tprintkansform : public QDialog {
    Q_OBJECT
public:
    explicit Tprintkansform(QWidget* parent = nullptr);
    void FormCreate();

    // Prints the tree of the filled slot; false, after a message, when the printer failed.
    // The tree gets back its flags and canvas either way.
    bool printboom();
    bool printboom(tboom& kopie);
    bool printboom(tfreeboom& boom);

    void OKBtnClick();
    void BitBtn3Click();
    void BitBtn2Click();
    void HelpBtnClick();

    bool halvepagina() const;

    // The slots; neither is owned.
    tboom* regulierboom = nullptr;
    tfreeboom* freeboom = nullptr;

    QGroupBox* LMDRadioGroup1;
    QRadioButton* formaat[2];
    QPushButton* BitBtn3;
    QPushButton* BitBtn2;
    QCheckBox* LMDCheckBox1;
    QCheckBox* LMDCheckBox2;
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;

private:
    QButtonGroup* formaatknoppen_;
};

// The printer font of the run: the font dialog of the tree printing changes it for every later
// tree print.
QFont& printkansfont();

} // namespace pm
