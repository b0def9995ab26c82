#pragma once
// The two-way analysis of variance window: a row factor (the data set's first division) and a
// column factor (its second division), each made through the group dialog, a dependent
// variable, then the table of cell means and the analyses with and without interaction, each
// with Levene's test and a plot of the fitted cell means. The computation is berekenanova2
// (stattests/anova2.h), the plot geometry anova2plot.h; this window lays out and draws.
//
// Calling order (the data window's views entry, starttanova2form):
//   Tanova2form f(parent);  f.vulcombos(list);  f.vul();  f.prepareform();  f.exec();
// vul takes both divisions out of the data set, so the window starts with no factor chosen.
// Closing without a row factor gives them back; otherwise the chosen factors stay in the data
// set, the row factor as its active first division and the column factor as its second.
#include <QDialog>
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/assen.h"
#include "core/summaries.h"
#include "stattests/anova2.h"
#include "stattests/gui/anovarooster.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace pm {

class tindeling;
class tsetup;
class tvariabele;
struct toverdracht;

// The views table's entry of "ANOVA (two factors)".
int starttanova2form(toverdracht& o);

// The table of means: two lines per cell (2 and 20 pixels below the top), the corner with both
// factor names.
class tmiddelrooster : public tanovarooster {
    Q_OBJECT
public:
    tmiddelrooster(QWidget* parent, std::function<QStringList(int, int)> regels);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<QStringList(int, int)> regels_;
};

class Tanova2form : public QDialog {
    Q_OBJECT
public:
    explicit Tanova2form(QWidget* parent = nullptr);
    ~Tanova2form() override;

    // Components, named as in the window design.
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4;
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3; // rows, columns, dependent variable
    QComboBox *ComboBox2, *ComboBox1, *ComboBox3; // row factor, column factor, dependent
    tanovarooster *DrawGrid2, *DrawGrid3;         // classes of the row and the column factor
    tmiddelrooster* DrawGrid1;                    // the table of means
    QLabel *Label4, *Label1;
    tanovarooster *DrawGrid6, *DrawGrid4; // Levene and ANOVA with interaction
    tanovarooster *DrawGrid7, *DrawGrid5; // without interaction
    QPushButton *Button1, *Button2;       // "Switch"
    tanovavlak *PaintBox1, *PaintBox2;
    QPushButton *OKBtn, *HelpBtn, *BitBtn1; // "&Sluiten", "Help", "&Uitvoer"

    // Window state.
    tvariabele* uitkomstvariabele = nullptr;
    tanova2resultaat resultaat;
    std::uint8_t allesgekozen = 0;
    std::uint8_t rijenlijnen = 1;
    QImage plotbitmap;
    t_as gemiddeldeas;
    std::unique_ptr<tindeling> bewaardeindeling1, bewaardeindeling2;
    std::uint8_t bewaardgesplitst = 0;

    void vulcombos(const tnaamlijst& lijst);
    void FormCreate();
    void vul();
    void prepareform();
    // False after "Empty rows" or "Empty columns".
    bool calculate();
    void ComboBox2Change();
    void ComboBox1Change();
    void ComboBox3Change();
    bool PageControl1Changing() const;
    void Button1Click();
    void Button2Click();
    void OKBtnClick();
    // Draws the plot of the model with (without) interaction into plotbitmap and the paint box.
    // False, with a white picture, while that table has no numbers or the plot cannot be laid out.
    bool tekenmeans(bool metinteractie, tanovavlak* vlak);
    void PaintBox1Paint();
    void PaintBox2Paint();

    // Cell texts of the grids.
    QString klassecel(bool rijen, int kolom, int rij) const;
    QString geefcelgrid4(int kolom, int rij) const;
    QString geefcelgrid5(int kolom, int rij) const;
    QString geefcel6(int kolom, int rij) const;
    QString geefcel7(int kolom, int rij) const;

protected:
    void done(int r) override;

private:
    void sluit();
    void zetrooster(tanovarooster* g, const tindeling* d, bool zichtbaar);
    tsetup* set_;
    bool gesloten_ = false;
    int vorigepagina_ = 0;
};

} // namespace pm
