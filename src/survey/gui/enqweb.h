#pragma once
// "Create webversion": the folder that receives the web version of a survey, a button that
// creates it, and how to put the result on a web site.
#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace pm {

class Tenqwebform : public QDialog {
    Q_OBJECT
public:
    explicit Tenqwebform(QWidget* parent = nullptr);

    QPlainTextEdit* Memo3;
    QLabel* Label1;
    QLineEdit* filename;
    QToolButton* filenameKnop; // browses for the folder
    QPushButton* Button1;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* OKBtn;
    QGroupBox* GroupBox1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;

    // Shows a help window modally; tests replace it to look at the window before it goes.
    std::function<int(QDialog&)> toondialoog;

    // The lines of the installation help of a button's Tag; empty for a Tag without help.
    static QStringList hulpregels(int tag);

    void filenameChange();
    void filenameBrowse();
    void Button1Click();
    void BitBtn1Click();
};

} // namespace pm
