#pragma once
// The residual plot of the multiple regression: the residuals of the fit's cases against the
// dependent variable or one of the independent ones. Created by the regression window for one
// showing; it reads the window's case list and owns only its picture and axes.
#include <QDialog>
#include <QImage>
#include <vector>

#include "core/assen.h"

class QComboBox;
class QToolButton;
class QPushButton;

namespace pm {

class tpersoon;
class tvariabele;

// The horizontal range of the chosen variable: lo − 0.1 (hi − lo) to hi + 0.1 (hi − lo), or lo − 1
// to lo + 1 when the variable has no spread.
void residuhorizontaal(long double lo, long double hi, long double& minimum, long double& maximum);
// ±1.1 × the largest |residual|, 1 when every residual is 0.
long double residuverticaal(long double minresidu, long double maxresidu);

class Tplotmultregrform : public QDialog {
    Q_OBJECT
public:
    explicit Tplotmultregrform(QWidget* parent = nullptr);

    QWidget* PaintBox1;
    QComboBox* ComboBox2;
    QPushButton *BitBtn4, *OKBtn;

    QImage beeld;
    long double minresidu = 1e100L, maxresidu = -1e100L;
    QString astitel;
    t_assen assen;
    const std::vector<tpersoon*>* gevallen = nullptr; // the regression window's list

    // Fills the window from the fit: the residual range, the title and the variable list.
    void vul(const std::vector<tpersoon*>& lijst, tvariabele& afhankelijke,
             const std::vector<tvariabele*>& onafhankelijke);
    void tekenresidu();
    void BitBtn4Click();
};

} // namespace pm
