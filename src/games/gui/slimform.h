#pragma once
// The combinatorics window: three pages under a tab strip. "Sequences" builds every ordered
// sequence of k out of n objects in a tree and a list, "Group" lists the groups of k out of n
// and labels every leaf of the tree of ordered selections with its group, "Tables" gives exact
// permutations, variations and combinations from the factorial table. Both tree pages reveal
// their tree node by node with their counting buttons. The tool strip is the simulation frame's
// (Output, Info, the lesson-editor button, Help and OK) without its run controls.
#include <QImage>
#include <functional>
#include <vector>

#include "games/slim.h"
#include "games/slimboom.h"
#include "games/gui/simframe.h"
#include "games/gui/slimvakken.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLayout;
class QSpacerItem;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QTableView;
class QTabWidget;

namespace pm {

class Tslimform : public tsimframe {
    Q_OBJECT
public:
    explicit Tslimform(QWidget* parent = nullptr);
    ~Tslimform() override;

    // Top strip.
    QLabel* Label1; // the page title
    QRadioButton* kleurknop;
    QRadioButton* letterknop;
    QCheckBox* CheckBox1; // Show tree
    QLabel* aantallabel;  // " Number of objects"
    QSpinBox* tabelspin;
    QTabBar* TabControl1;
    QStackedWidget* Notebook1;
    QLabel* grootpaneel; // "Sequences too large"

    // Sequences.
    QWidget* bovenpaneel;
    QLabel* kleurlabel;
    QSpinBox* nspin;
    QLabel* lengtelabel;
    QSpinBox* kspin;
    tpalet* palet;
    QRadioButton* metherhaling;
    QRadioButton* zonderherhaling;
    QToolButton* startknop;
    QToolButton* beginknop;
    QToolButton* terugknop;
    QToolButton* vooruitknop;
    QToolButton* allesknop;
    QToolButton* stopknop;
    QGroupBox* resultaatbox;
    QLabel* eerstelabel;
    QLabel* keuzelabel;
    QLabel* berekeninglabel;
    QLabel* notatielabel;
    QLabel* machtlabel;
    QScrollArea* boomvak;
    tbeeldvlak* boombeeld;
    QTableView* lijstgrid;
    QWidget* boomdeel; // the tree box and the list beside it

    // Group.
    QLabel* gkleurlabel;
    QSpinBox* gnspin;
    QLabel* groottelabel;
    QSpinBox* gkspin;
    tpalet* gpalet;
    QToolButton* gstartknop;
    QToolButton* gbeginknop;
    QToolButton* gterugknop;
    QToolButton* gvooruitknop;
    QToolButton* gallesknop;
    QToolButton* gstopknop;
    QGroupBox* combinatiebox;
    QLabel* geerstelabel;
    QLabel* gkeuzelabel;
    QWidget* gberekening; // "Calculation:", both fractions and "= C"
    tbreukvak* woordbreuk;
    tbreukvak* getalbreuk;
    QLabel* guitkomstlabel;
    QWidget* gnotatie;
    tbreukvak* gnotatiebreuk;
    QScrollArea* groepvak;
    tbeeldvlak* groepbeeld;
    QLabel* groeplijsttitel;
    QTableView* groeplijst;

    // Tables.
    QTabWidget* TabControl2;
    QTableView* permgrid;
    QLabel* pobjectlabel;
    QLabel* paantallabel;
    QLabel* pberekeninglabel;
    QLabel* pnotatielabel;
    QTableView* varigrid;
    QTableView* combgrid;
    QLabel* vkeuzelabel;
    QLabel* vaantallabel;
    QLabel* vberekeninglabel;
    QLabel* vnotatielabel;
    QLabel* ckeuzelabel;
    QLabel* caantallabel;
    tbreukvak* cbreuk;
    QLabel* cuitkomstlabel;
    tbreukvak* cnotatiebreuk;
    QLabel* cnotatielabel;

    // Sequences state.
    int n = 3, k = 3;
    trijtjestelling telling;
    std::vector<std::vector<std::int32_t>> rijtjes; // the listed sequences (0-based objects)
    std::int64_t budget = 0;
    std::int32_t bladteller = 1;
    bool running = false;
    int richting = 1;
    tboommaat maat;
    std::vector<tknoop> getekend; // the nodes of the sequences tree as drawn last

    // Group state.
    int gn = 4, gk = 3;
    tgroeptelling groeptelling;
    std::vector<std::vector<std::int32_t>> groepen;
    int geselecteerd = 0;
    std::int64_t groepbudget = 0;
    tboommaat groepmaat;
    std::vector<tknoop> groepgetekend;

    // Tables state.
    std::vector<QString> variaties, combinaties;
    int varibreedte = 0, combbreedte = 0;
    bool labelsgemaakt = false;

    bool ready = false;

    void prepareform();
    bool letters() const;
    bool toonboom() const;

    // Sequences.
    void rijtjesgewijzigd();
    void tekenboom(bool bouwlijst);
    // Group.
    void tekengroep(int groep);
    void tekenboomgroep(bool scrollen, int groep);
    void gnspinChange();
    void gkspinChange();
    void groeplijstSelect(int rij);
    // Tables.
    void maakvctabellen();
    void maakbreed();
    void maaklabels(int np, int kk);
    void tabelspinChange();
    void permgridSelect(int rij);
    void combineergrids(QTableView* bron, int rij);
    void TabControl2Change();

    void kleurenClick();
    void CheckBox1Click();
    void TabControl1Change();
    // The launcher's start on the Group page (menu code 6010).
    void naargroepen();

    // The counting buttons of the page shown (0 Sequences, 1 Group).
    void startknopClick(int pagina);
    void stapknopDown(int pagina, int tag);
    void stapknopUp();
    void beginknopClick(int pagina);
    void allesknopClick(int pagina);
    void stopknopClick();
    void Timer1Timer() override;
    std::int64_t paginatotaal(int pagina) const;

    QImage uitvoerbeeld() override;
    bool startsimuleren() override { return false; }
    void stopsimuleren() override {}
    void volgendestap(bool) override {}

protected:
    std::vector<tinfohint> infohints() override;
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // The oversize panel over vak, kept there when the window is resized.
    void plaatsgrootpaneel(QWidget* vak);
    void naarrijnul();
    void knoppenstand();
    void stap(int pagina);
    tslimraster* lijstmodel_;
    tslimraster* groepmodel_;
    tslimraster* permmodel_;
    tslimraster* varimodel_;
    tslimraster* combmodel_;
    int stappagina_ = 0;
    bool hertekenen_ = false;
    bool stapvast_ = false; // a step button is held down
    QWidget* grootvak_ = nullptr;
    QSpacerItem* notatieruimte_ = nullptr; // 20 pixels after a calculation line, else none
    QLayout* notatieregel_ = nullptr;
};

} // namespace pm
