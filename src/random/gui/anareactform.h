#pragma once
// The analysis window of the timing experiments: a choice of division of the current data set
// and one button per shared view, each showing the measured time only, with the views' own
// controls for another variable, dividing and the data plot hidden.
#include <QDialog>
#include <functional>
#include <memory>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace pm {

class tsetup;
class tvariabele;

class Tanareactform : public QDialog {
    Q_OBJECT
public:
    explicit Tanareactform(QWidget* parent = nullptr);
    ~Tanareactform() override;

    // Set by the opener; variables of the current data set, not owned.
    tvariabele* tijdvariabele = nullptr;
    tvariabele* knopvariabele = nullptr;
    tvariabele* spelervariabele = nullptr;

    QPushButton* BitBtn7; // View data
    QPushButton* BitBtn1; // Mean/spread
    QPushButton* BitBtn2; // Bar chart, Tag 1
    QPushButton* BitBtn3; // Frequency polygon, Tag 0
    QPushButton* BitBtn4; // Frequency-table
    QPushButton* BitBtn5; // Pie chart
    QPushButton* BitBtn6; // Boxplot
    QPushButton* BitBtn9; // Show all
    QPushButton* BitBtn8; // Close
    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1; // No division
    QRadioButton* RadioButton2; // Mouse/button
    QRadioButton* RadioButton3; // Player

    void RadioButton1Click();
    // Divides the current data set by the variable's labels.
    void splitsop(tvariabele* v);
    void BitBtn1Click();
    void BitBtn2Click(int tag);
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn9Click();

private:
    bool gesplitst() const;
    // The view's own copy of the time variable's classes, with its summary refreshed.
    std::unique_ptr<class tindeling> verseindeling();
    // Runs one view of the times, a failure said in a message; nothing without the set and its times.
    void toonanalyse(const std::function<void()>& toon);
    // Hands a frequency view fresh classes and the time variable and makes its output, the groups
    // made first when the set is divided.
    template <class V> void vulverdeling(V& w);
};

// What an experiment hands its analysis: the three variables of the data set by their role, and
// the captions that differ from the window's own (empty: kept).
struct treactierollen {
    tvariabele* tijd = nullptr;
    tvariabele* knop = nullptr;
    tvariabele* speler = nullptr;
    QString caption;
    QString knopcaption;
    QString spelercaption;
};

// Makes the set current for the window's time, shows the window modally with the divisions
// that apply, and makes the previous data set current again on every way out; the set, with the
// division the user left, comes back in `set`.
void toonreactieanalyse(std::unique_ptr<tsetup>& set, const treactierollen& rollen);

} // namespace pm
