#pragma once
// The settings dialogs of the ANOVA simulation. Each shows the design of its model in whole-number
// boxes and the population's mu and sigma in exact-value boxes below them. OK checks the values
// in a fixed order and keeps the dialog open with a warning at the first that fails; when all
// pass, it replaces the model with a new one of these values, which draws its observations anew.
// Every other way of closing leaves the model alone.
//
// The window makes a dialog with itself as owner; the dialog deletes itself when it closes.
#include <QDialog>

class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;

namespace pm {

class tanovasimulatie;
class tkansedit;

// What both dialogs share: the mu and sigma boxes, the buttons and the close query.
class tanovasetupbasis : public QDialog {
    Q_OBJECT
public:
    tanovasetupbasis(tanovasimulatie& sim, QWidget* parent);

    void HelpBtnClick();

    QLabel *Label4 = nullptr, *Label5 = nullptr;
    tkansedit *RVSpinEdit1 = nullptr, *RVSpinEdit2 = nullptr; // mu and sigma
    QPushButton *CancelBtn = nullptr, *HelpBtn = nullptr, *OKBtn = nullptr;

protected:
    // The first failing check's message, or an empty text.
    virtual QString controle() const = 0;
    virtual void vervang() = 0;
    // FormCloseQuery: OK closes only with values that pass.
    void done(int result) override;
    void showEvent(QShowEvent* event) override;
    // A whole-number box in the next row of the design's grid.
    QSpinBox* rij(const char* naam, const QString& tekst);
    void zetmusigma(long double mu, long double sigma);

    tanovasimulatie& sim_;

private:
    QGridLayout* rooster_ = nullptr;
    int rijen_ = 0;
};

class Tanovasetupform : public tanovasetupbasis {
    Q_OBJECT
public:
    Tanovasetupform(tanovasimulatie& sim, QWidget* parent);
    void prepareform();

    QSpinBox *SpinEdit1 = nullptr, *SpinEdit2 = nullptr; // groups, observations per group

protected:
    QString controle() const override;
    void vervang() override;
};

} // namespace pm
