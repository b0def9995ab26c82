#pragma once
// "Descriptive statistics for frequency distributions": the number of observations, the
// median, the mean and the standard deviation of one variable whose cases may each stand for
// several observations, with a second variable as each case's frequency. The computation is
// datawindow/gewogenstatistiek.h; this window chooses, shows and outputs.
//
//   Tbesstafrekform f(parent);
//   f.gegevens = huidigesetup.get();
//   f.vul(lijst);     // the numeric variables with a valid value among the selected cases
//   f.exec();
#include <QDialog>
#include <QStringList>
#include <cstdint>

#include "datawindow/gewogenstatistiek.h"

class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QStatusBar;

namespace pm {

class TDrawGrid;
class tsetup;
class tvariabele;
struct tnaamlijst;
struct toverdracht;

class Tbesstafrekform : public QDialog {
    Q_OBJECT
public:
    explicit Tbesstafrekform(QWidget* parent = nullptr);
    ~Tbesstafrekform() override;

    QLabel* Label6;
    QLabel* Label4;
    QComboBox* ComboBox1;
    QLabel* Label5;
    QComboBox* ComboBox2;
    TDrawGrid* DrawGrid1;
    QStatusBar* StatusBar1;
    QPushButton* BitBtn4; // Output
    QPushButton* BitBtn1; // Word
    QPushButton* helpbtn;
    QPushButton* okbtn;

    tsetup* gegevens = nullptr; // not owned
    tvariabele* waardevariabele = nullptr;
    tvariabele* gewichtvariabele = nullptr; // none for "no weights"
    std::int64_t totaalgewicht = 0;
    long double somwx = 0;
    long double somwx2 = 0;
    long double mediaan = 0;
    int helpcontext = 315;

    void FormCreate();
    // Both combo boxes get the variables; the second "no weights" first, chosen.
    void vul(const tnaamlijst& lijst);
    void ComboBox1Change();
    void ComboBox2Change();
    void bereken();
    // The text of a grid cell, as DrawGrid1DrawCell writes it.
    QString celtekst(int col, int row) const;
    void DrawGrid1DrawCell(int col, int row, const QRect& rect, QPainter& p);
    // The six output lines; none without a value variable or observations.
    QStringList uitvoerregels() const;
    void BitBtn4Click();
    void BitBtn1Click();
    void okbtnClick();
    void helpbtnClick();

private:
    void uitvoer(bool word);
    QString getal(long double x) const;
    QString mediaantitel() const;
    tgewogenstatistiek uitkomst_;
};

// The views table's entry: the window on the current data set with the row's list.
int besstafrekstart(toverdracht& o);

} // namespace pm
