#pragma once
// The "Tests" window of the scatter-plot window: the parameter tests, the ANOVA table, the
// prediction at one x with its confidence and prediction intervals, and the residual table of
// the model chosen there. Its cell texts come from stattests/regrestoets.h.
//
// Calling order (the scatter-plot window's "Tests"): create; set the handed fields (totaal,
// xvariabele, yvariabele, model, regressieform, xwaarde, niveautekst, scheefheid, kurtosis,
// schaalresidu); prepareform(); show page 0; exec(); free.
#include <QDialog>
#include <QStringList>
#include <cstdint>

#include "stattests/regrestoets.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class QWidget;

namespace pm {

class tanovarooster;
class tregression;
class tvariabele;
class Tregresform;

class Tregrestoetsform : public QDialog {
    Q_OBJECT
public:
    explicit Tregrestoetsform(QWidget* parent = nullptr);

    // Components, named as in the window design.
    QLabel *Label34, *Label7, *Label37, *Label46; // title and equation, each with its raised part
    QToolButton *okbtn, *BitBtn4, *helpbtn, *BitBtn2;
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3;
    tanovarooster* DrawGrid1; // parameters
    QLabel* Label39;
    tanovarooster* DrawGrid2; // ANOVA
    QLabel *Label2, *Label1, *Label5, *Label6, *Label3, *Label4;
    QLineEdit* Edit1;
    QComboBox* ComboBox1;
    tanovarooster *DrawGrid3, *DrawGrid4; // confidence and prediction intervals
    tanovarooster* DrawGrid5;             // residuals
    QGroupBox* GroupBox1;
    QLabel *Label8, *Label9;
    std::int32_t helpcontext = 1360;

    // Handed over by the scatter-plot window.
    const tregression* totaal = nullptr;
    tvariabele* xvariabele = nullptr;
    tvariabele* yvariabele = nullptr;
    std::int32_t model = 0;
    Tregresform* regressieform = nullptr;
    long double xwaarde = 0;
    QString niveautekst;
    long double scheefheid = 0, kurtosis = 0;
    long double schaalresidu = 0; // 1e100: the residuals have no spread

    // Own state.
    long double voorspelling = 0;
    long double niveau = 0.95L;
    tvoorspelling intervallen;

    void prepareform();
    QString geefcel1(int kolom, int rij) const;
    QString geefcel2(int kolom, int rij) const;
    QString geefcel3(int kolom, int rij) const;
    QString geefcel4(int kolom, int rij) const;
    QString geefcel5(int kolom, int rij) const;
    void toonvoorspelling();
    // The output lines in their order, cells joined by a tab.
    QStringList uitvoerregels() const;

    void ComboBox1Click();
    void Edit1Change();
    void BitBtn4Click(bool word);
    void okbtnClick();
    void helpbtnClick();

private:
    void zetbreedtes(tanovarooster& g, int kolommen, int rijen, int minimum);
};

} // namespace pm
