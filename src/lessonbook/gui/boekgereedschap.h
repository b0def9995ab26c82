#pragma once
// The small modal windows around the book-wide walks: the file test's results, the path
// adjustment, copying from another book, the archive, the overview's choices and the about box.
// The main window opens each and carries out the work.
#include <QDialog>
#include <array>
#include <vector>

#include "lessonbook/boekbestanden.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace pm::lessonbook {

// "Unknown files": made at start and kept; the report lines replace its text each time.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    void toon(const QStringList& regels);
    QPlainTextEdit* Memo1;
    QPushButton* OKBtn;
};
extern TForm5* form5;
void maakform5();

// Closes with the chosen tpadbewerking (1-4), or Rejected for "Annuleren".
class TadaptForm : public QDialog {
    Q_OBJECT
public:
    explicit TadaptForm(QWidget* parent = nullptr);
    QLabel* Label1;
    QLineEdit* Edit1;
    std::array<QPushButton*, 4> Buttons{};
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
};

class TKopieerform : public QDialog {
    Q_OBJECT
public:
    explicit TKopieerform(QWidget* parent = nullptr);
    // Each box by the current book's restriction flag; a disabled box is unchecked.
    void prepareform(const tstartplanning& boek);
    // The restriction flag of each box, in the order of the boxes.
    static constexpr std::array<int, 9> kVlaggen{1, 2, 3, 4, 5, 6, 7, 8, 10};
    QLabel* Label1;
    QLineEdit* FilenameEdit1;
    QPushButton* bladerknop;
    std::array<QCheckBox*, 9> CheckBoxes{};
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
};

// The archive of the book's files. Rows outside the book's folder cannot be chosen.
class Tmaakzipform : public QDialog {
    Q_OBJECT
public:
    Tmaakzipform(const tstartplanning& boek, std::vector<tbestand> lijst, QWidget* parent = nullptr);
    // The book's file name with ".zip", its file-name part in lower case.
    static QString zipnaam(const QString& boekbestand);
    QString archief() const { return archief_; }
    // Creates the archive of the checked rows; false (and the message shown) when it fails.
    bool ZipBtnClick();
    QTreeWidget* ListView1;
    QLabel* Label1;
    QPushButton* ZipBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

private:
    std::vector<tbestand> lijst_;
    QString archief_;
};

class Toverzichtform : public QDialog {
    Q_OBJECT
public:
    explicit Toverzichtform(QWidget* parent = nullptr);
    toverzichtopties opties() const;
    QLabel* Label1;
    QCheckBox* CheckBox1; // "Text of items"
    QCheckBox* CheckBox2; // "Name files"
    QCheckBox* CheckBox3; // "RVF-files"
    QCheckBox* CheckBox4; // "Sub guides"
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
};

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QPushButton* OKButton;
};

} // namespace pm::lessonbook
