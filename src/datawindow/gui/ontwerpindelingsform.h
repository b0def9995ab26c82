#pragma once
// The class-definition form: equal classes (count, start, width) or unequal classes (bounds
// typed one per row) of one Integer or Number variable. It edits a copy; nothing else changes
// while it is open.
//
// Calling order, the same in every caller:
//
//   Tontwerpindelingsform f(this);                 // or one the caller keeps and reuses
//   f.zetindeling(doel, &eigenaar);                // a deep copy of doel, owned by the form
//   f.toonmeenemen = 1;                            // only when "Take along classes" is read
//   // eigenaar->origineel links the variable whose values design the equal classes: a view
//   // links the variable to itself; a variable dialog edits a copy already linked to the data
//   // set's variable and copies its aantalgeldig, minimum and maximum into the copy first.
//   f.prepareform();
//   if (f.exec() == mrOk)
//       variabele.zetindeling(f.neemindeling());   // the form lets go of it
//   // and, in a view that offered it: if (f.CheckBox1->isChecked()) store a copy as the
//   // variable's own definition.
//
// On Cancel the copy stays with the form until the next zetindeling or the form's end.
// The rules (OK's sorting and removing, the bounds text, a new count) are in
// datawindow/ontwerpindeling.h.
#include <QDialog>
#include <cstdint>
#include <memory>

#include "core/indeling.h"
#include "datawindow/ontwerpindeling.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace pm {

class TListGrid;
class tvariabele;

class Tontwerpindelingsform : public QDialog {
    Q_OBJECT
public:
    explicit Tontwerpindelingsform(QWidget* parent = nullptr);
    ~Tontwerpindelingsform() override;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QLabel* Label4;
    QSpinBox* LMDSpinEdit1;
    QLabel* Label11;
    QLineEdit* Edit3;
    QLabel* Label12;
    QLineEdit* Edit4;
    QLabel* Label13;
    TListGrid* ListGrid3;
    QCheckBox* CheckBox1;
    QToolButton* BitBtn1;
    QGroupBox* GroupBox3;
    QLabel* Label5;
    QLabel* Label7;
    QLabel* Label17;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    // The working definition; owned by the form while set.
    std::unique_ptr<tindeling> indeling;
    std::uint8_t toonmeenemen = 0;
    tfreerecords vrijerecords;

    // Frees a definition left from an earlier use and takes a deep copy of bron with eigenaar
    // as its owner variable.
    void zetindeling(const tindeling& bron, tvariabele* eigenaar);
    // The edited definition, handed over after OK; the form keeps none.
    std::unique_ptr<tindeling> neemindeling() { return std::move(indeling); }

    void prepareform();
    void OKBtnClick();
    void LMDSpinEdit1Change();
    void Edit3Change();
    void Edit4Change();
    // Leaving either field; false when a text did not parse (the focus then goes back).
    bool Edit3Exit();
    void BitBtn1Click();
    void PageControl1Change();
    void HelpBtnClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ListGrid3DrawCell(int col, int row, const QRect& rect, QPainter& p);
    void toongrenzen();
    void zetveld(QLineEdit* veld, long double x);
    // Whether start and width are empty or parse, without a message.
    bool veldengeldig() const;
    bool vullen_ = false;
    bool controleren_ = false;
    bool gewaarschuwd_ = false; // the fields' texts have been warned about since their last edit
};

} // namespace pm
