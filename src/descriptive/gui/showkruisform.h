#pragma once
// The cross-table window: a row and a column variable counted into one cross table (one per
// subgroup, or one for all subgroups with rows or columns divided), the chi-square lines below
// it, and the outputs. The counting, the tables and the chi-square are the model `kruis`
// (descriptive/kruistabel.h); the window hands it its options, lays the tables out with
// descriptive/kruisopmaak.h and draws them into `beeld`.
//
// Calling order: kruis.rijindeling and kruis.kolomindeling set (copies whose owners are the
// variables), prepareform, maakuitvoer, then shown; startkruistabel does this for the views
// table. A hidden caller (the batch dialog) skips prepareform and sets celinhoud, groepering
// and Subtotals itself.
//
// The layout and the picture are rebuilt whenever an option, the data or the size changes; a
// paint only copies `beeld`.
//
// Ownership: the opener owns the window (the views table's entry, or the batch dialog for its
// hidden one) and frees it; the window never frees itself.
#include <QImage>
#include <QPointer>
#include <memory>

#include "descriptive/kruisopmaak.h"
#include "descriptive/kruistabel.h"
#include "descriptive/gui/weergaveform.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace pm {

struct toverdracht;

class Tshowkruisform : public Tweergaveform {
    Q_OBJECT
public:
    explicit Tshowkruisform(QWidget* parent = nullptr);
    ~Tshowkruisform() override;

    QPushButton* Button2; // Variables
    QPushButton* Button5; // Divide
    QPushButton* button4; // row classes
    QPushButton* button3; // column classes
    QPushButton* Button1; // Title
    QPushButton* Button6; // Table and tree
    QCheckBox* CheckBox2; // Chi-square
    QWidget* Panel2;
    QGroupBox* RadioGroup2; // Tables
    QButtonGroup* groepknoppen;
    QCheckBox* CheckBox1;   // Subtotals
    QGroupBox* RadioGroup1; // content
    QButtonGroup* inhoudknoppen;

    QMenu* Kruistabel1; // the frame's view menu
    QAction* rijindeling1;
    QAction* colindeling1;
    QAction* Chikwadraat1;
    QAction* Splitsen1;
    QAction* Titel1;
    QAction* Variabelen1;
    QMenu* InhoudCel1;
    QAction* inhouditems[4];
    QMenu* Groeperen1;
    QAction* groepitems[3];
    QAction* Subtotalen1;

    tkruisview kruis;
    // Where the last naarcanvas put the tables; tests look at it.
    tkruisscherm scherm;

    int radiogroup1() const;
    int radiogroup2() const;
    void zetradiogroup1(int index);
    void zetradiogroup2(int index);

    // Counts and tables; a definition the table cannot hold is told and leaves them empty.
    void maakuitvoer() override;
    void prepareform() override;
    int dokcode() const override { return 0; }
    // The window's options into the model, then the tables anew.
    void tabellenmaken();
    void naarcanvas();

    void naarrichview();
    void exportnaarword();
    // One print job on the run's printer through the abort loop; refused while printing is
    // not allowed. False when it was refused, aborted or failed.
    bool exportnaarprinter();
    void exportkruistabelbestand(bool sluitbestand);

    void RadioGroupClick();
    void CheckBox1Click();
    void CheckBox2Click();
    void InhoudClick(int tag);
    void GroeperenClick(int tag);
    void Subtotalen1Click();
    void Chikwadraat1Click();
    void Button1Click();
    void Button2Click();
    void Button5Click();
    void Button6Click();
    void rijklassenClick();
    void kolomklassenClick();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void maakcaption();
    void zetopties(); // the controls into the model
    void klasseknoppen();
    void opnieuw(); // tables and picture anew
    void klassen(std::unique_ptr<tindeling>& indeling);
    QFont tabelfont() const;
};

// The views table's entry: the window made from the hand-over's two definitions, prepareform,
// maakuitvoer, shown modally; freed after the modal loop.
int startkruistabel(toverdracht& o);

} // namespace pm
