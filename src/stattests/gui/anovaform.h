#pragma once
// The one-way analysis of variance window: a division of the data set into groups (made in the
// group dialog), a dependent variable, and then Levene's and the ANOVA table, the Kruskal-Wallis
// test, the post-hoc pairs and subsets and the dot graph. The computation is berekenanova
// (stattests/anova.h), the cell texts anovatekst.h and the graph's geometry anovaplot.h; this
// window lays out, draws and outputs.
//
// Calling order (the data window's views entry, starttanovaform):
//   TANOVAform f(parent);            // FormCreate: remembers the data set's split
//   f.vulcombos(both lists); f.prepareform(); f.exec();
// Closing gives the data set back the division it had when the window opened.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/assen.h"
#include "core/summaries.h"
#include <QDialog>
#include "stattests/anova.h"
#include "stattests/gui/anovarooster.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;

namespace pm {

class tindeling;
class tsetup;
class tvariabele;
struct toverdracht;

// The views table's entry of "ANOVA (one factor)".
int starttanovaform(toverdracht& o);

class TANOVAform : public QDialog {
    Q_OBJECT
public:
    explicit TANOVAform(QWidget* parent = nullptr);
    ~TANOVAform() override;

    // Components, named as in the window design.
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5;
    QGroupBox *GroupBox1, *GroupBox6;
    QComboBox *ComboBox2, *ComboBox3; // division variable, dependent variable
    tanovarooster* DrawGrid3;         // groups
    QLabel *Label4, *Label5, *Label1;
    tanovarooster* DrawGrid5; // Levene
    tanovarooster* DrawGrid1; // ANOVA
    tanovavlak* PaintBox1;
    QSplitter* Splitter1;
    tanovarooster* DrawGrid4; // pairs
    QLabel* Label6;
    tanovarooster* DrawGrid6; // subsets
    QLabel *Label2, *Label3;
    tanovarooster* DrawGrid2; // Kruskal-Wallis
    QPushButton *BitBtn4, *HelpBtn, *OKBtn;
    std::int32_t helpcontext = 1710;

    // Window state.
    tvariabele* uitkomstvariabele = nullptr;
    tanovaresultaat resultaat;
    std::uint8_t resultaatgeldig = 0;
    std::uint8_t splitsbijopenen = 0;
    std::unique_ptr<tindeling> indelingbijopenen;
    std::vector<std::int32_t> puntentellers;
    t_as waardeas;

    void vulcombos(const tnaamlijst& lijst);
    void FormCreate();
    // With melden, a failed computation after the user's choice is reported once.
    void prepareform(bool melden = false);
    void vulstringgrid();
    void ComboBox2Change();
    void ComboBox3Change();
    bool PageControl1Changing() const;
    void BitBtn4Click();
    void HelpBtnClick();
    void OKBtnClick();
    bool tekenanova();
    void PaintBox1Paint();

    // The table sent to the output for each grid, in the output's order.
    QString geefcel(int kolom, int rij) const;
    QString geefcel5(int kolom, int rij) const;
    QString groepscel(int kolom, int rij) const;
    QString geefcel2(int kolom, int rij) const;
    QString geefcel4(int kolom, int rij) const;
    QString geefcel6(int kolom, int rij) const;

protected:
    void done(int r) override;

private:
    void zettabs();
    void sluit();
    tsetup* set_;
    bool gesloten_ = false;
    int vorigepagina_ = 0;
};

} // namespace pm
