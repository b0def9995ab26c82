#pragma once
// The independent-samples window: a test variable compared between two groups of cases formed
// by a dividing variable, with the rank-sum test and the two t-tests. The numbers and label
// texts are stattests/tweegroepen.h; this window holds the choice, lays out and outputs.
//
// Calling order (the views entry, starttwilcrangform): create; vulcombos(the data window's
// list); exec().
#include <QDialog>
#include <cstdint>
#include <functional>

#include "core/summaries.h"
#include "stattests/gui/tabpaginas.h"
#include "stattests/tweegroepen.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace pm {

class tvariabele;
struct toverdracht;

class Twilcrangform : public QDialog {
    Q_OBJECT
public:
    explicit Twilcrangform(QWidget* parent = nullptr);

    QStackedWidget* Notebook1;
    QTabBar* TabSet1;
    QGroupBox *GroupBox1, *GroupBox6, *GroupBox7, *GroupBox2, *GroupBox3, *GroupBox4;
    QComboBox *ComboBox2, *ComboBox3; // dividing variable, test variable
    QLabel *Label11, *Label13;
    QLabel *Label25, *Label26, *Label27, *Label28, *Label29, *Label30;
    QLabel *Label2, *Label3, *Label4, *Label6, *Label7, *Label8;
    QLabel *Label16, *Label1, *Label14, *Label9, *Label15, *Label10, *Label12;
    QPushButton *BitBtn4, *HelpBtn, *BitBtn1;
    std::int32_t helpcontext = 1210;

    tvariabele* splitsvariabele = nullptr;
    tvariabele* toetsvariabele = nullptr;
    tgrenzen grenzen;
    tonafhankelijk resultaat;

    void vulcombos(const tnaamlijst& lijst);
    // With melden, a failed computation after the user's choice is reported once.
    void preparevariabelen(bool melden = false);
    bool calculate();
    void ComboBox2Change();
    void ComboBox3Change();
    // The results tab only with both variables chosen and a computation that succeeded; a
    // refused change beeps.
    bool TabSet1Change(int tab);
    bool tabsetaan() const { return tabsetaan_; }
    QStringList uitvoerregels() const;
    void HelpBtnClick();

    // The system beep of a refused tab; tests count it.
    static std::function<void()>& beep() { return weigerpiep(); }

public slots:
    void refreshcalculations();
    void BitBtn4Click();
    void sluiten();

private:
    void toonkeuze(QComboBox* combo, QLabel* omschrijving, const tvariabele* v);
    void zettabset(bool aan);
    bool tabsetaan_ = false;
};

int starttwilcrangform(toverdracht& o);

} // namespace pm
