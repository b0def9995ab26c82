#pragma once
// The three small windows of the Markov window: the names of a matrix, its vector and its
// states; a new matrix of a kind, a dimension and names; and the comments of a matrix, a window
// that stays on top while the user works on.
#include <QDialog>
#include <QStringList>

#include "probability/varsmarkov.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace pm {

class RichTextEditor;

class Tmarkovnamesform : public QDialog {
    Q_OBJECT
public:
    explicit Tmarkovnamesform(QWidget* eigenaar = nullptr);

    // The tab's caption, the matrix's state names and vector name.
    void vul(const QString& tabnaam, const varsmarkov::tmatrix& m);
    // After OK: the names into the matrix; the matrix name comes back for the tab.
    QString neem(varsmarkov::tmatrix& m) const;

    QLabel *Label1, *Label2, *Label3;
    QLineEdit* Edit1; // matrix name
    QLineEdit* Edit2; // vector name
    QTableWidget* StringGrid1;
    QPushButton *OKBtn, *CancelBtn, *HelpBtn;

private:
    void FormCreate();
};

class Tmarkovnieuwform : public QDialog {
    Q_OBJECT
public:
    explicit Tmarkovnieuwform(QWidget* eigenaar = nullptr);

    // The dimension label and the grid; a non-empty name goes into the name edit.
    void prepareform(const QString& naam);
    // The up-down arrows: the grid's names back into the list, then one more or one fewer.
    void UpDown1ChangingEx(bool omhoog);
    bool leslie() const;
    // After OK: the new matrix of the chosen kind with the dialog's names.
    std::unique_ptr<varsmarkov::tmatrix> maakmatrix() const;

    std::int32_t dimensie = 4;
    QStringList namen; // slot 0 empty, then the 27 state names "A" to "Z" and "["

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QRadioButton *RadioLeslie, *RadioMarkov;
    QLineEdit* Edit1; // matrix name
    QLineEdit* Edit2; // vector name
    QToolButton *UpDown1omlaag, *UpDown1omhoog;
    QTableWidget* StringGrid1;
    QPushButton *OKBtn, *CancelBtn, *HelpBtn;

private:
    void FormCreate();
    void namenterug();
};

class Tmarkovtoelichtingsform : public QDialog {
    Q_OBJECT
public:
    explicit Tmarkovtoelichtingsform(QWidget* eigenaar = nullptr);

    void vul(const QStringList& regels);
    QStringList regels() const;

    void wisbuttonClick();
    void BitBtn1Click();
    void OKBtnClick();
    void HelpBtnClick();
    // A followed link, by the program's rule; relative targets resolve against linkbasis.
    void volglink(const QString& doel);

    // The matrix it was filled from; cleared by the Markov window when that matrix goes.
    varsmarkov::tmatrix* matrix = nullptr;
    QString matrixnaam;
    QString linkbasis;

    QLabel* Label1;
    QToolButton *wisbutton, *BitBtn1, *OKBtn, *HelpBtn;
    RichTextEditor* RichEdit1;

signals:
    void gesloten();

protected:
    void closeEvent(QCloseEvent* e) override;
};

} // namespace pm
