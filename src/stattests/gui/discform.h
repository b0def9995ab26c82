#pragma once
// The discriminant analysis of two groups: a dividing variable, the chosen variables, their
// weights and every case's score with the running counts of both groups. The computation and
// its texts are stattests/discriminant.h; this window holds the choice, lays out and outputs.
//
// Calling order (the views entry, starttdiscform, after the data window prepared veelvarform):
// create; vulcombo(the data window's list); caption; exec().
#include <QDialog>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/summaries.h"
#include "stattests/gui/tabpaginas.h"
#include "stattests/discriminant.h"

class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTableView;

namespace pm {

class tvariabele;
class tscoremodel;
struct toverdracht;

class Tdiscform : public QDialog {
    Q_OBJECT
public:
    explicit Tdiscform(QWidget* parent = nullptr);

    QStackedWidget* Notebook1;
    QTabBar* TabSet1;
    QGroupBox *GroupBox1, *GroupBox2;
    QComboBox* ComboBox2;
    QPushButton* Button2;
    QPlainTextEdit* Memo1;
    QTableView* DrawGrid1;
    QPushButton *HelpBtn, *BitBtn4, *OKBtn;
    std::int32_t helpcontext = 350;

    std::vector<tvariabele*> voorspellers;
    tvariabele* splitsvariabele = nullptr;
    tgrenzen grenzen;
    tdiscriminant resultaat;
    std::uint8_t berekend = 0;

    void vulcombo(const tnaamlijst& lijst);
    void Button2Click();
    void ComboBox2Change();
    void herbereken();
    bool TabSet1Change(int tab);
    QStringList uitvoerregels() const;
    void BitBtn4Click();
    void HelpBtnClick();

    // The system beep of a refused tab; tests count it.
    static std::function<void()>& beep() { return weigerpiep(); }

private:
    void toonsplitsvariabele();
    tscoremodel* scoremodel_;
};

int starttdiscform(toverdracht& o);

} // namespace pm
