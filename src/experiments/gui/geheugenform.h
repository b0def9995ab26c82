#pragma once
// The memory game's window: the settings, the play mode with its players, START and the three
// steps of a game (show the words, write them down, check them and enter the results), the
// word display, the results grid with its views, the data window and the t-test.
#include "experiments/geheugen.h"
#include "games/gui/simframe.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableView;

namespace pm {

class tfunctiemodel;
class tkansedit;

enum class tgeheugenview { frequentietabel, histogram, beschrijvend, dotplot };

class Tgeheugenform : public tsimframe {
    Q_OBJECT
public:
    explicit Tgeheugenform(QWidget* parent = nullptr);
    ~Tgeheugenform() override;

    tgeheugen model;
    tgeheugenmodus laatstemodus = tgeheugenmodus::individueel;
    int breedstewoord = 0; // of the current game at font size 15

    QToolButton* herstartbutton;
    QSpinBox* SpinEdit1;    // Number of words to show
    tkansedit* SpinEdit2;   // Show time
    QGroupBox* RadioGroup1; // Play game
    std::array<QRadioButton*, 3> modusknoppen{};
    QGroupBox* GroupBox2; // Players
    QStackedWidget* spelerspaginas;
    QPlainTextEdit* Memo1; // the names list
    QLabel* aantallabel;
    QToolButton* openbutton;
    QPushButton* bewaarbutton; // Save names
    QSpinBox* SpinEdit3;       // anonymous players
    QTableView* StringGrid2;   // the class games
    QTableView* StringGrid1;   // the results
    QPushButton* frekbutton;
    QPushButton* histobutton;
    QPushButton* databutton;
    QPushButton* besstatbutton;
    QPushButton* dotbutton;
    QPushButton* ttoetsbutton;
    QPushButton* STARTbutton;
    std::array<QLabel*, 3> stappanelen{};
    QWidget* PaintBox1; // the word display

    void prepareform();
    void STARTClick();
    void Timer1Timer() override;
    void herstart();
    void leesspelers();
    void RadioGroup1Click(int modus);
    void SpinEdit3Change();
    void opennamen();
    void bewaarnamen();
    void toonweergave(tgeheugenview soort);
    void dataanalyse();
    void ttoetsClick();
    // Draws the display as it stands on a picture of the given size.
    void tekenwoorden(QPainter& p, QSize grootte);

    bool startsimuleren() override { return false; }
    void stopsimuleren() override {}
    void volgendestap(bool) override {}

protected:
    std::vector<tinfohint> infohints() override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void kleurstap(int groen);
    void ververs();
    void instellingenaan(bool aan);
    void modusdelenaan(bool aan);
    bool zetresultaat(int rij, int kolom, const QString& tekst);
    tfunctiemodel* resultaten_;
    tfunctiemodel* klasspellen_;
};

} // namespace pm
