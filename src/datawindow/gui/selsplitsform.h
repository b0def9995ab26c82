#pragma once
// The formula filter: narrows the selection of records of a data set to those for which a
// condition holds. One program-wide instance, selsplitsform, made at start and reused; the
// condition stays in the edit between uses. The formula list borrows it as an editor (button13
// hidden: OK then filters nothing).
#include <QPointer>
#include <functional>
#include <memory>

#include "datawindow/gui/formulebouwer.h"
#include "maths/formulecode.h"

namespace pm {

class Tselsplitsform : public Tformulebouwer {
    Q_OBJECT
public:
    explicit Tselsplitsform(QWidget* parent = nullptr);

    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* button13; // "Remove present selection"

    std::unique_ptr<tformulecode> code; // the compiled condition, none when empty or wrong
    tconstantentabel constanten;
    // What the caller renews after "Remove present selection" (grids and status panel).
    std::function<void()> naselectie;

    void prepareform();
    void ComboBox2Change();
    void Button13Click();
    // Applies the compiled condition to the data set.
    void afsluiten();

protected:
    void done(int r) override;
};

extern QPointer<Tselsplitsform> selsplitsform;
void maakselsplitsform(QWidget* eigenaar);

// The condition's wrapper and the longest condition it leaves room for.
inline constexpr int maxvoorwaardelengte = 244;

} // namespace pm
