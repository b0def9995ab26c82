#pragma once
// The two-variable chooser: a first variable (horizontal, row, time, "Variable 1") and a second
// one (vertical, column, "Variable 2") of the current data set. One program-wide instance,
// tweevarform, lives for the run and keeps both choices between uses.
//
// How a caller uses it: set modus; clear a slot whose type does not suit the purpose; fill
// ListBox1 (vullijst of core/gui/naamlijstitems.h with tsetup::vulvariabelen); exec(); on OK read
// both slots with eerste() and tweede(). Other windows may write the two slots directly before
// showing it. The slots are references that never match a freed variable (core/serienummer.h):
// prepareform empties a slot whose variable is no longer in the current data set's list, and a
// caller that loads a new data set calls vergeet().
#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "core/serienummer.h"
#include "core/variabele.h"

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace pm {

class Ttweevarform : public QDialog {
    Q_OBJECT
public:
    explicit Ttweevarform(QWidget* parent = nullptr);

    QListWidget* ListBox1;
    QToolButton* IncludeBtn;   // ">" beside the first slot
    QToolButton* SpeedButton2; // ">" beside the second slot
    QLabel* Label1;            // the first slot's name
    QLabel* Label2;            // its description
    QLabel* Label3;            // the second slot's name
    QLabel* Label4;            // its description
    QLabel* Label5;            // list title
    QLabel* Label6;            // first slot title
    QLabel* Label7;            // second slot title
    QLabel* Label8;            // description of the clicked variable
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    tverwijzing<tvariabele> eerstevariabele;
    tverwijzing<tvariabele> tweedevariabele;
    std::int32_t modus = 2;
    std::int32_t helpcontext = 0;

    // The slots' variables in the current data set; none for an empty or stale slot.
    tvariabele* eerste() const;
    tvariabele* tweede() const;
    // Forgets both choices (a new data file was opened).
    void vergeet();

    void FormActivate();
    void prepareform();
    void ListBox1Click();
    void ListBox1DblClick();
    void IncludeBtnClick();
    void SpeedButton2Click();
    void OKBtnClick();
    void HelpBtnClick();

    // The system beep when both slots are full; tests count it.
    static std::function<void()>& beep();

protected:
    void showEvent(QShowEvent* e) override;

private:
    tvariabele* gekozenitem() const;
    void toonslot(tverwijzing<tvariabele>& slot, QLabel* naam, QLabel* omschrijving);
};

// Made at start (the shell's list of start-up windows) with the main form as owner; none
// before that and after the owner has gone.
extern QPointer<Ttweevarform> tweevarform;
void maaktweevarform(QWidget* eigenaar);

} // namespace pm
