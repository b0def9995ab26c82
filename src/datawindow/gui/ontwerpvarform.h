#pragma once
// The one-variable dialog: name, type, decimals and comment of one variable, and through its
// buttons its classes (Tontwerpindelingsform) and its value labels or answer options
// (Tontwerplabelsform), which it creates as its own children. It changes the variable it is
// given in place, so that variable must be the opener's copy.
//
// Calling order:
//
//   auto kopie = tvariabele::createcopy(v);   // linked to v through origineel; or a new one
//   Tontwerpvarform f(this);
//   f.variabele = kopie.get();
//   if (plotmodus) f.Button1->hide();        // no classes in data-plot mode
//   f.OKBtn->setEnabled(...);                // a new variable without a type: after a choice
//   f.prepareform();
//   f.setWindowTitle(...);                   // optional
//   if (f.exec() == mrOk) { take kopie; read f.typegewijzigd }
//   // otherwise kopie is simply freed
//
// With naamcontrole set, OK refuses a name that naamlijst already has.
#include <QDialog>
#include <cstdint>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace pm {

class Tontwerpindelingsform;
class Tontwerplabelsform;
class tvariabele;
class tvarlist;

// The type list of the variable dialogs: "Number", "Integer" (with selbol_integer or for an
// Integer variable), "Text", "Labels", "Multiple-response" (with selbol_multipunt or for a
// Multiple-response variable), each item holding its type word; the variable's type selected,
// none when it is not in the list.
void vultypelijst(QComboBox& lijst, const tvariabele& v);
// The class dialog on v (its definition copied, the source's count, minimum and maximum copied
// into v first); v's definition is replaced on OK.
bool ontwerpklassen(Tontwerpindelingsform& f, tvariabele& v);
// The label dialog on v; v's definition is replaced on OK.
bool ontwerplabels(Tontwerplabelsform& f, tvariabele& v);

// What the one-variable and the new-variables dialogs share: the type and decimals rows, the
// Classes and Labels buttons with their dialogs, OK, Cancel and Help, and their handlers. Each
// dialog makes its own rows between these, in its order, which the keyboard follows.
class Tvarontwerpbasis : public QDialog {
    Q_OBJECT
public:
    QLabel* Label4;
    QComboBox* ComboBox1;
    QLabel* Label1;
    QSpinBox* SpinEdit1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    tvariabele* variabele = nullptr; // changed in place
    Tontwerpindelingsform* indelingsform;
    Tontwerplabelsform* labelsform;
    std::int32_t oudtype = 0;
    std::uint8_t typegewijzigd = 0;

    virtual void setbuttons() = 0;
    void ComboBox1Change();
    void SpinEdit1Change();
    void Button1Click();
    void Button2Click();
    void OKBtnClick();
    void HelpBtnClick();

protected:
    explicit Tvarontwerpbasis(QWidget* parent);
    // The type at row rij of raster, the decimals below it.
    void maaktyperijen(QGridLayout* raster, int rij);
    // The two buttons' row, the OK row and the two dialogs, and the shared handlers wired.
    void maakknoppen(QVBoxLayout* lay, bool okstandaard);
    // Which buttons the type allows, and the decimals shown.
    void zetknoppen(bool labels, int decimalen);
    bool vullen_ = false;
};

class Tontwerpvarform : public Tvarontwerpbasis {
    Q_OBJECT
public:
    explicit Tontwerpvarform(QWidget* parent = nullptr);

    QLabel* Label3;
    QLineEdit* Edit2;
    QLabel* Label2;
    QLineEdit* Edit1;

    std::uint8_t naamcontrole = 0;
    const tvarlist* naamlijst = nullptr; // not owned

    void prepareform();
    void setbuttons() override;
    void Edit2Change();
    void Edit1Change();

protected:
    void done(int r) override;
};

} // namespace pm
