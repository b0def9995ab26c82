#pragma once
// The correlation matrix and Cronbach's alpha window. The numbers and cell texts are
// stattests/correlat.h; this window draws the matrix with its yellow diagonal, recomputes the
// alpha page each time it is shown and outputs either page.
//
// Calling order (the data window's views entry, starttcorrelatform): create; caption;
// variabelen := the chosen variables; maakuitvoer(); exec().
#include <QDialog>
#include <cstdint>
#include <vector>

#include "stattests/correlat.h"

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace pm {

class tvariabele;
struct toverdracht;

// The matrix grid: (p + 1) × (p + 1) cells, the diagonal filled yellow.
class tcorrelatierooster : public QWidget {
    Q_OBJECT
public:
    tcorrelatierooster(QWidget* parent, std::function<QString(int, int)> tekst);
    std::function<QString(int kolom, int rij)> tekst;
    std::vector<int> kolombreedtes;
    int rijen = 0;
    int standaardbreedte = 80;
    int rijhoogte = 20;
    void pasaan();

protected:
    void paintEvent(QPaintEvent*) override;
};

class Tcorrelatform : public QDialog {
    Q_OBJECT
public:
    explicit Tcorrelatform(QWidget* parent = nullptr);

    QTabBar* TabSet1;
    QStackedWidget* Notebook1;
    tcorrelatierooster* DrawGrid1;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QListWidget* ListBox1;
    QPushButton *Button1, *BitBtn4, *HelpBtn, *OKBtn;
    std::int32_t helpcontext = 230;

    std::vector<tvariabele*> variabelen;
    tcorrelatie resultaat;
    std::int32_t naambreedte = 0;

    void maakuitvoer();
    void reliability();
    QString geefcel(int kolom, int rij) const;
    // The lines of the page shown, as the output writes them.
    QStringList uitvoerregels() const;

    void TabSet1Click(int tab);
    void Button1Click();
    void BitBtn4Click();
    void HelpBtnClick();
};

// The views table's entry of the correlation matrix.
int starttcorrelatform(toverdracht& o);

} // namespace pm
