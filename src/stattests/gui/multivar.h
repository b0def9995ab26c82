#pragma once
// The chooser of one single variable (a drop-down list) and an ordered selection of several
// (moved from SrcList to dstList). It is created per use and owned by its caller; the multiple
// regression keeps its own and shows it again with the earlier choice.
//
// Set by the caller before exec(): the caption, helpcontext, Label6 (single slot), Label7 (the
// selection), zondervariabele, minimumaantal, the items of SrcList and ComboBox1 (vullijst and
// vulcombo of core/gui/naamlijstitems.h; a combo item without a variable, such as "Record
// number", is allowed) and an emptied dstList. Read after OK: gekozen() and selectie().
#include <QDialog>
#include <cstdint>
#include <vector>

#include "core/serienummer.h"
#include "core/variabele.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace pm {

class TmultivarForm : public QDialog {
    Q_OBJECT
public:
    explicit TmultivarForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;
    QLabel* Label6; // above the combo
    QLabel* Label3; // the single variable's description
    QListWidget* SrcList;
    QLabel* Label4;
    QListWidget* dstList;
    QLabel* Label7;
    QToolButton* SpeedButton1; // ">"
    QToolButton* IncAllBtn;
    QToolButton* ExcludeBtn;
    QToolButton* ExAllBtn;
    QLabel* Label8; // under SrcList
    QLabel* Label2; // under dstList
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    // The single slot: a reference that never matches a freed variable; none for an item
    // without a variable.
    tverwijzing<tvariabele> gekozenvariabele;
    std::uint8_t zondervariabele = 0; // 1: OK without a single variable
    std::int32_t minimumaantal = 1;
    std::int32_t helpcontext = 0;

    // The single variable in the current data set, none when there is none.
    tvariabele* gekozen() const;
    // The objects of dstList, first to last.
    std::vector<tvariabele*> selectie() const;

    void SetButtons();
    void setlabels();
    void ComboBox1Change();
    void SpeedButton1Click();
    void ExcludeBtnClick();
    void IncAllBtnClick();
    void ExAllBtnClick();
    void HelpBtnClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void verplaats(QListWidget* van, QListWidget* naar);
    void verplaatsalles(QListWidget* van, QListWidget* naar);
};

} // namespace pm
