#pragma once
// The randomisation-test window (menu code 2011): two typed groups over the data panel, their
// reshuffles into new groups I and II in the middle, the distribution of the reshuffled
// statistic below. The run (states, steps, animation) is a trandomtestrun; after each of its
// handlers the window puts the run's timers, buttons and read-outs on its controls (toepassen).
// The model huidigeroll outlives the window.
#include <memory>

#include "resampling/gui/resampleform.h"
#include "resampling/gui/resamplepanelentekenen.h"
#include "resampling/randomtestrun.h"

class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace pm {

class TrandomTestform : public Tresampleform {
    Q_OBJECT
public:
    explicit TrandomTestform(QWidget* parent = nullptr);
    ~TrandomTestform() override;

    void setform() override;

    // Handlers, as the memos and the window's own controls call them.
    void Memo1Change();
    void Timer2Timer() override;
    void RadioButton1Click();
    void CheckBox1Click();
    void SpeedButton5Click() override; // Open
    void SpeedButton1Click() override; // Save
    void Button1Click();               // Comments

    // The panels' pictures, drawn where their inputs change; the data panel's routine fills the
    // "Statistics" group at its end. tekenposities redraws the pool alone, balls kept in place.
    void tekendotplot() override;
    void tekenposities();
    void tekenshuffle() override;
    void tekensample() override;
    void statistiekentonen();

    trandomtestrun& run() { return *run_; }
    tRoll& model() { return *run_->model(); }
    // A memo whose list does not parse is marked until it parses again.
    static bool gemarkeerd(const QWidget& memo);

    bool memoactief = false;

    QWidget*& Panel2 = midden_; // middle
    QWidget*& Panel3 = onder_;  // bottom
    QLabel* Label1 = nullptr;   // "Group A"
    QLabel* Label2 = nullptr;   // "Group B"
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;

    QGroupBox* statistiekgroep = nullptr;
    QRadioButton* RadioButton1 = nullptr; // Mean
    QRadioButton* RadioButton2 = nullptr; // Median
    QLabel *Label15 = nullptr, *Label16 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label81 = nullptr,
           *Label23 = nullptr;
    QLabel* centrumtekst1 = nullptr;  // "Mean" or "Median"
    QLabel* verschiltekst1 = nullptr; // "Difference of means" or "of medians"
    QLabel* toetstekst = nullptr;     // "t-test"
    QCheckBox* CheckBox1 = nullptr;   // Boxplot
    QPushButton* Button1 = nullptr;   // Comments

    QGroupBox* schudgroep = nullptr;

    QLabel* centrumtekst2 = nullptr;
    QLabel* verschiltekst2 = nullptr;

protected:
    tresamplerun& resamplerun() override { return *run_; }
    void toepassen() override;
    void tekenvallendebal(QPainter& p) override;

private:
    void FormCreate();
    void maakbesturing();
    void zetteksten();
    void zetcentrumteksten();
    void markeerlijsten();

    // Balls of the reshuffle on show that have left the pool.
    std::int32_t geplaatsteballen() const;
    bool verbergplaatst() const;

    std::unique_ptr<trandomtestrun> run_;
    tresampledatabeeld databeeld_;
    bool poolgetekend_ = false; // the data panel shows the pool
};

} // namespace pm
