#pragma once
// The multiple regression window: the equation, R, the ANOVA and parameter grids and the
// residual table with skewness and kurtosis. The fit and the cell texts are
// stattests/multregr.h; this window lays out, reopens its chooser and outputs.
//
// Calling order (the data window's views entry, starttmultregresform): every case numbered in
// vorigepositie; create; the chooser's choice into afhvariabele and onafhvariabelen;
// prepareuitvoer(); maakuitvoer(); prepareform(); exec().
#include <QDialog>
#include <cstdint>
#include <memory>
#include <vector>

#include "stattests/multregr.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QWidget;

namespace pm {

class tanovarooster;
class TmultivarForm;
class tvariabele;
struct toverdracht;

class Tmultregresform : public QDialog {
    Q_OBJECT
public:
    explicit Tmultregresform(QWidget* parent = nullptr);
    ~Tmultregresform() override;

    QLabel *Label1, *Label2, *Label4;
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2;
    QLabel *Label3, *Label5;
    tanovarooster* DrawGrid2; // ANOVA
    tanovarooster* DrawGrid1; // parameters
    tanovarooster* DrawGrid5; // residuals
    QScrollArea* Rol5;        // holds DrawGrid5
    QGroupBox* GroupBox1;
    QLabel *Label8, *Label9;
    QPushButton *Button1, *Button2, *BitBtn4, *HelpBtn, *OKBtn;
    std::int32_t helpcontext = 1050;

    // The chooser, shown again by Variables with its earlier choice; owned by the window.
    TmultivarForm* variabelenform = nullptr;
    tvariabele* afhvariabele = nullptr;
    std::vector<tvariabele*> onafhvariabelen;
    tmultregressie fit;

    void prepareuitvoer();
    void maakuitvoer();
    void prepareform();
    QString geefcelvar(int kolom, int rij) const;
    QString geefcel(int kolom, int rij) const;
    QString geefcel5(int kolom, int rij) const;

    void Button1Click();
    void Button2Click();
    void BitBtn4Click();
    void HelpBtnClick();

private:
    void zetbreedtes(tanovarooster& g, int kolommen, int rijen, int minimum);
};

// The views table's entry of the multiple regression.
int starttmultregresform(toverdracht& o);

} // namespace pm
