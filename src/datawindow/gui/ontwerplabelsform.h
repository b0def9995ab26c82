#pragma once
// The label dialog: the value labels of a variable (an integer value with a text), or the answer
// options of a Multiple-response variable (a code letter with a text). It edits a copy of the
// variable's class definition, which holds both lists.
//
// Calling order (the "Labels" button of the variable dialogs, and any other caller):
//
//   Tontwerplabelsform f(this);
//   f.zetindeling(v.indeling());   // a deep copy, owned by the form
//   f.variabele = &v;              // its name and type are read
//   f.prepareform();
//   if (f.exec() == mrOk)
//       v.zetindeling(f.neemindeling());
//   // otherwise the copy goes with the form
//
// Copy and paste go through the clipboards of the data set (gegevens, huidigesetup when none),
// which outlive the dialog. OK drops the incomplete items (a label without a value or with an
// empty text, an option without a code) and refuses more than maxvrijegrenzen answer options,
// which the data file could not read back.
#include <QDialog>
#include <cstdint>
#include <memory>

#include "core/indeling.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

namespace pm {

class TListGrid;
class tsetup;
class tvariabele;

class Tontwerplabelsform : public QDialog {
    Q_OBJECT
public:
    explicit Tontwerplabelsform(QWidget* parent = nullptr);
    ~Tontwerplabelsform() override;

    QMenuBar* menubalk;
    QMenu* Ontwerplabels1;
    QAction* Labeltussenvoegen1;
    QAction* Labelverwijderen1;
    QAction* Labelssorteren1;
    QAction* Copy1;
    QAction* Paste1;
    TListGrid* ListGrid3;
    QPushButton* BitBtn2;
    QPushButton* BitBtn1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    tvariabele* variabele = nullptr; // not owned
    std::unique_ptr<tindeling> indeling;
    std::int32_t huidigerij = 1;
    tsetup* gegevens = nullptr; // not owned

    void zetindeling(const tindeling& bron);
    std::unique_ptr<tindeling> neemindeling() { return std::move(indeling); }

    void prepareform();
    void Labeltussenvoegen1Click();
    void Labelverwijderen1Click();
    void Labelssorteren1Click();
    void Copy1Click();
    void Paste1Click();
    void OKBtnClick();
    void HelpBtnClick();
    // True while the answer options are shown.
    bool opties() const;

protected:
    // FormCloseQuery: only once the grid's edit is accepted.
    void done(int r) override;

private:
    tsetup* dataset() const;
    void verwijderonvolledig();
    void ListGrid3DrawCell(int col, int row, const QRect& rect, QPainter& p);
    QString ListGrid3GetEditText(int col, int row) const;
    void ListGrid3endedit(int col, int row, const QString& tekst);
    void ListGrid3SetEditText(int col, int row, const QString& tekst);
    void ListGrid3KeyPress(QChar& key);
};

} // namespace pm
