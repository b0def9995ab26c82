#pragma once
// The cross-table view's state and its computations, without a window: the counting of a row
// and a column variable into one cross table per subgroup, the chi-square test of independence
// with Cramer's V, and the output tables. The window holds one tkruisview, sets its inputs from
// its controls and the profile, and applies the button and menu results it leaves.
//
// Counting (maakuitvoer) is the only step that touches the cases; it also keeps what the tables
// need of the split (class counts and names), so tabellenmaken can rebuild the tables from the
// stored counts on every option change and repaint.
//
// Each cross table has R + 1 rows and C + 1 columns (R, C the class counts); the spare row and
// column stay zero and are never shown.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/frequencytables.h"
#include "core/indeling.h"
#include "output/tabel.h"

namespace pm {

class tsetup;

// A class button of the window and its menu item, as maakuitvoer leaves them.
struct tklasseknop {
    QString caption;       // "Classes", a line break and the variable's name
    QString menucaption;   // "Classes " and the name
    bool zichtbaar = true; // for the menu item as well
};

class tkruisview {
public:
    tkruisview();

    // Copies of the row and column variable's class definitions; their owners are the variables.
    std::unique_ptr<tindeling> rijindeling;
    std::unique_ptr<tindeling> kolomindeling;
    // One table per subgroup (one without a split); totalen their sum.
    std::unique_ptr<tcrosslist> kruislijst;
    std::int32_t kruisrijen = 0;
    std::int32_t kruiskolommen = 0;
    // Negative: minus the number of cells (or empty rows) that make the test impossible.
    long double chikwadraat = 0;
    // Missing (ongedefinieerd) when the smaller of R and C is 1 or less.
    long double cramerv = 0;
    std::int32_t celinhoud = 0;  // 0 counts, 1 row, 2 column, 3 total percentages
    std::int32_t groepering = 0; // with a split: 0 tables apart, 1 rows divided, 2 columns divided
    std::int32_t eerstekolom = 0, eersterij = 0;
    std::int32_t kolomblokken = 0, rijblokken = 0;
    std::int32_t aantallijnen = 0, aantalkoppen = 0;
    std::int32_t tabelrijen = 0, tabelkolommen = 0;
    std::vector<std::unique_ptr<ttabel>> tabellen;
    QStringList chiregels;
    QString titel;

    // Inputs from the window and the profile.
    bool subtotalen = false;    // the Subtotals box
    bool chizichtbaar = true;   // the "Chi-square" box is visible
    bool chiaangevinkt = false; // ... and checked
    bool simchikwadraat = true; // profile switch selbol_sim_chikwadraat

    // Results for the window.
    tklasseknop rijknop, kolomknop;

    // The split as counted: none, or G1 classes of the first division and G2 of the second
    // (1 without one), with the divisions' variable and class names.
    bool gesplitst = false;
    std::int32_t g1 = 1, g2 = 1;
    bool tweededeling = false;
    QString delingnaam1, delingnaam2;
    QStringList delingklassen1, delingklassen2;

    std::int32_t rijklassen() const;   // R
    std::int32_t kolomklassen() const; // C
    // Degrees of freedom (R - 1)(C - 1); 0 when either has no class.
    std::int32_t vrijheidsgraden() const;

    // Counts set into kruislijst, the chi-square without a split, then tabellenmaken. More than
    // 1001 classes is a RangeError, which reaches the caller with every list empty.
    void maakuitvoer(const tsetup& set);
    void tabellenmaken();
    void bepaalafmetingengrid(std::int32_t groepering);
    // Subgroup index -1: every subgroup in one table (arrangements 1 and 2). bepaalafmetingengrid
    // with the same arrangement must have run.
    std::unique_ptr<ttabel> vultabel(const tcrosslist& lijst, std::int32_t index, std::int32_t inhoud,
                                     std::int32_t groepering) const;

private:
    void toets();
};

} // namespace pm
