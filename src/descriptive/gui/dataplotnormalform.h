#pragma once
// Fits a normal distribution to a frequency distribution stored as intervals: each case is one
// interval with its observation (midpoint) and its frequency. OK adds the expected frequencies
// as a new Number variable and sorts the cases by observation. Every case counts, selected or
// not, and the two work values of each case hold the observation and the frequency (later the
// expected frequency).
//
// The caller fills both lists, hands over the data set, shows the window modally and frees it.
#include <QDialog>
#include <cstdint>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

namespace pm {

class tsetup;
class tvariabele;
struct toverdracht;
struct tnaamlijst;

class Tdataplotnormalform : public QDialog {
    Q_OBJECT
public:
    explicit Tdataplotnormalform(QWidget* parent = nullptr);
    ~Tdataplotnormalform() override;

    QLabel* Label6;
    QLabel* Label4;
    QLabel* Label5;
    QComboBox* ComboBox1; // observations
    QComboBox* ComboBox2; // frequency
    QPlainTextEdit* Memo1;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* OKBtn;
    QStatusBar* StatusBar1;

    std::int32_t totaal = 0;
    long double somxf = 0;
    long double somxxf = 0;
    long double gemiddelde = 0;
    long double standaardafwijking = 0;
    tvariabele* waarnemingsvariabele = nullptr;
    tvariabele* frequentievariabele = nullptr;
    tsetup* gegevens = nullptr;
    bool geldig = false;

    void vullijsten(const tnaamlijst& lijst);
    void ComboBox1Change();
    void ComboBox2Change();
    void dosettings();
    void OKBtnClick();
    void helpbtnClick();

    // With gevallen the cases themselves are sorted by observation, else only their work values.
    void berekenen(bool gevallen);
    long double verwachtefrequentie(long double onder, long double boven) const;

private:
    void sorteer(bool gevallen, int lo, int hi);
};

int startnormalebenadering(toverdracht& o);

} // namespace pm
