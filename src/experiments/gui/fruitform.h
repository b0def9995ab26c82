#pragma once
// The one-armed bandit: the play window on the simulation frame and the designer dialog that
// edits the play window's machine in place.
#include <QDialog>
#include <QImage>
#include <array>
#include <optional>

#include "experiments/bandit.h"
#include "games/gui/simframe.h"

class QGroupBox;
class QLabel;
class QSpacerItem;
class QSpinBox;
class QTableWidget;
class QTimer;
class QPushButton;

namespace pm {

// The symbol pictures, drawn by the program under their resource names.
QImage fruitplaatje(const QString& naam);

class Tfruitform : public QDialog {
    Q_OBJECT
public:
    Tfruitform(tfruitmachine& machine, QWidget* parent = nullptr);

    tfruitmachine& machine;
    QTableWidget* DrawGrid1; // reels
    QTableWidget* DrawGrid2; // prizes
    QLabel* percentagelabel;

    void docalculations();
    // Commits a typed text as if the cell's editor had been closed with it.
    void commitrol(int rij, int kolom, const QString& tekst);
    void commitprijs(int rij, const QString& tekst);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void vulgrids();
    bool vullen_ = false;
};

class Tspeelfruitform : public tsimframe {
    Q_OBJECT
public:
    explicit Tspeelfruitform(QWidget* parent = nullptr);
    ~Tspeelfruitform() override;

    tfruitmachine machine;
    tfruitrun run;
    std::int32_t spelenperuur = 600;
    std::optional<tfruituitkomst> uitkomst;
    bool gewonnen = false;
    double hoek = 10;
    std::int32_t showteller = 0;
    bool flitsgroen = false; // the flash's current frame is lime
    QImage machinebeeld;
    std::array<QRect, 3> rolvensters{};

    QSpinBox* LMDSpinEdit1;
    QPushButton* BitBtn1;
    QWidget* PaintBox4; // clock
    QWidget* PaintBox1; // machine
    QGroupBox* statistiek;
    QLabel* uitgekeerdlabel;
    QLabel* resultaatlabel;
    QLabel* resultaatbedraglabel;
    QLabel* verwachtlabel;
    QLabel* waargenomenlabel;
    QLabel* kostenlabel;
    QTableWidget* DrawGrid2; // prizes
    QTableWidget* DrawGrid1; // hours
    QTimer* Timer2;
    QTimer* Timer3;

    void prepareform();
    // The launcher's first call: prepareform with a fresh hour table.
    void eersteprepareform();
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;
    void Timer2Timer();
    void Timer3Timer();
    void gooien();
    void schrijflabels();
    void BitBtn1Click();
    void tekenfruit(double a);
    void tekenklok();
    void haaltabellen();
    void FormActivate();

protected:
    std::vector<tinfohint> infohints() override;
    QWidget* hoofdfocus() override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    void instellingenaan(bool aan);
    // The hour table's row count as the design counts it, its header row included.
    void zeturenrijen(int rijen);
    // The clock for the run's playing time at the current rate, into its picture.
    void tekenklokbeeld();
    void centreerlooppaneel();
    void pasprijskolommenaan();
    QSpacerItem* looplinks_ = nullptr; // before the run controls, which it centres
};

} // namespace pm
