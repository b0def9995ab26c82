#pragma once
// The file information of a data set: a free text of lines that the data file stores. Made for
// one use; the opener takes the memo's lines on OK.
#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace pm {

class tsetup;

class Tuitlegform : public QDialog {
    Q_OBJECT
public:
    explicit Tuitlegform(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1; // "Default"
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    // Appends the template after what the memo holds.
    void BitBtn1Click();
    QStringList regels() const;
};

// The window on the data set's file information; OK replaces it by the memo's lines (an empty
// memo leaves an empty list), Cancel keeps it.
int toonbestandsinfo(tsetup& set, QWidget* parent);

} // namespace pm
