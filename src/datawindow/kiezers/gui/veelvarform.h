#pragma once
// The several-variables chooser: an ordered selection of variables of the current data set.
// One program-wide instance, veelvarform, lives for the run; its two lists' sorted state
// persists from one use to the next.
//
// A caller sets the caption and help context, empties DstList (leegselectie()), fills SrcList
// (vulbron() with tsetup::vulvariabelen), sets minimumaantal, shows it modally and after OK
// reads selectie(): the order of the variables in the view.
#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <vector>

#include "core/variabele.h"
#include "datawindow/kiezers/lijstkiezer.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;

namespace pm {

struct tnaamlijst;

class Tveelvarform : public QDialog {
    Q_OBJECT
public:
    explicit Tveelvarform(QWidget* parent = nullptr);

    QLabel* SrcLabel;
    QLabel* DstLabel;
    QListWidget* SrcList;
    QListWidget* DstList;
    QToolButton* IncludeBtn;
    QToolButton* IncAllBtn;
    QToolButton* ExcludeBtn;
    QToolButton* ExAllBtn;
    QLabel* Label1;       // description of SrcList's highlighted variable
    QLabel* Label2;       // and of DstList's
    QPushButton* button3; // "Original order"
    QPushButton* Button4; // "Alphabetic"
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    std::int32_t minimumaantal = 1;
    std::int32_t helpcontext = 0;

    // Filling that keeps a sorted list in order.
    void vulbron(const tnaamlijst& lijst);
    void vulselectie(const tnaamlijst& lijst);
    void leegselectie();
    std::vector<tvariabele*> selectie() const;
    bool gesorteerd(const QListWidget* lijst) const;

    void IncludeBtnClick();
    void ExcludeBtnClick();
    void IncAllBtnClick();
    void ExcAllBtnClick();
    void MoveSelected(QListWidget* van, QListWidget* naar);
    int GetFirstSelection(const QListWidget* lijst) const;
    void SetItem(QListWidget* lijst, int index);
    void SetButtons();
    void setlabels();
    void originelevolgorde();
    void Button3Click();
    void Button4Click();
    void HelpBtnClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    int nummer(const QListWidget* lijst) const { return lijst == SrcList ? tlijstkiezer::bron : 1; }
    void leeshighlight();
    void toonlijsten();
    // The lists and their sorting, which persists from one use to the next.
    tlijstkiezer kiezer_;
};

// Made at start (the shell's list of start-up windows) with the main form as owner; none
// before that and after the owner has gone.
extern QPointer<Tveelvarform> veelvarform;
void maakveelvarform(QWidget* eigenaar);

} // namespace pm
