#pragma once
// The descriptive-statistics view: a grid of statistics with one column per chosen variable,
// or per subgroup of huidigevariabele while the data set is divided, and one row per statistic
// switched on. The texts come from descriptive/besstatrooster.h; its frame (buttons, menu,
// choosers, Divide, docking) is Tweergaveform's.
//
// Calling order: variabelen (and, divided, huidigevariabele) set, maakuitvoer, prepareform,
// then shown; startbesstats does this for the data window's views table. Callers that show
// only the sample spread (balls, spinner, random numbers) clear ookpopulatie before computing.
#include <QString>
#include <array>
#include <cstdint>

#include "descriptive/besstatrooster.h"
#include "descriptive/gui/weergaveform.h"
#include "maths/besstat.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;

namespace pm {

class TDrawGrid;
class Tstatplotform;
struct toverdracht;

class Tbesstaform : public Tweergaveform {
    Q_OBJECT
public:
    explicit Tbesstaform(QWidget* parent = nullptr);
    ~Tbesstaform() override;

    QPushButton* Button1;      // Variable
    QPushButton* Button2;      // Divide
    QCheckBox* CheckBox3;      // Median
    QCheckBox* CheckBox4;      // Mode
    QCheckBox* CheckBox2;      // Quartiles
    QCheckBox* CheckBox1;      // SD
    QCheckBox* CheckBox5;      // Variance
    QCheckBox* LMDCheckBox1;   // confidence interval
    QComboBox* ComboBox1;      // its level
    QToolButton* BitBtn1;      // Word: the frame's Word button under this view's design name
    QPushButton* BitBtn2;      // Data plot (hides the frame's name for the Word button)
    QGroupBox* LMDRadioGroup1; // Order
    QRadioButton* RadioEerste;
    QRadioButton* RadioTweede;
    QCheckBox* LMDCheckBox2; // Skewness
    QCheckBox* LMDCheckBox3; // Kurtosis
    QLabel* Label1;          // hidden
    TDrawGrid* DrawGrid1;
    QLabel* Panel2;
    QMenu* Centrummaten1;
    QAction* Variabele1;
    QAction* Splitsen1;
    QAction* Mediaan1;
    QAction* Modus1;
    QAction* Kwartielen1;
    QAction* Standaarddeviatie1;
    QAction* Variantie1;
    QAction* Betrouwbaarheidsinterval1;
    QAction* Scheefheid1;
    QAction* Kurtosis1;

    tbesstatlijst groepen;
    twaardenlijst waarden;
    std::array<std::int32_t, 21> rij{};
    std::int32_t aantalrijen = 0; // rows of rij in use
    long double betrouwbaarheidsniveau = 0.95L;
    std::int32_t extradecimalen = 0;
    std::uint8_t ookpopulatie = 1;
    QString niveautekst = QStringLiteral("0.95"); // the level in force, as the rows name it
    QPointer<Tstatplotform> dataplot;             // while the data plot is open

    void maakuitvoer() override;
    void prepareform() override;
    int dokcode() const override { return 5; }

    tbesstatopties opties() const;
    // The grid as haalwaarde reads it.
    tbesstatrooster rooster() const;
    QString haalwaarde(std::int32_t kolom, std::int32_t rij) const;
    void DrawGrid1DrawCell(int col, int row, const QRect& rect, QPainter& p);
    // 0 the run's printer, 1 a file, 2 the clipboard (through the text-output window), 3 Word.
    void exportuitvoer(std::int32_t bestemming, bool metomschrijving, bool uitvoervlag);

    void FormActivate();
    void optieClick();
    void ComboBox1Change(const QString& tekst);
    void LMDRadioGroup1Change();
    void Button1Click();
    void Button2Click();
    void BitBtn4Click();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

// The views table's entry: the view made, handed the choice, computed, its Variable button
// captioned, laid out and shown modally; freed after the modal loop. Its modal result.
int startbesstats(toverdracht& o);

} // namespace pm
