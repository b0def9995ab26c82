#pragma once
// The alternative-test window (menu code 3008): Bin(n, p0) and Bin(n, p1) as paired bars, the
// decision line L that the user types or drags, the regions under the axis and the table of the
// four outcomes. Every change of an input draws the picture once; the paint event shows it.
//
// The drawing works out the range first and moves a line outside it to the middle before it
// draws, setting SpinEdit1 with its change held back, so it never redraws from inside itself;
// the drag sets the line the same way.
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/assen.h"
#include "core/gui/grafiekvak.h"
#include "output/gui/printbmpform.h"
#include "output/gui/showedit.h"
#include "resampling/alternatief.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QToolButton;

namespace pm {

class tballonhint;
class tnumberedit;

// A paint box that shows its window's picture and asks for a new one at every new size.
class talternatiefvak : public tgrafiekvak {
public:
    explicit talternatiefvak(QWidget* ouder);
    std::function<void()> opnieuw; // the size changed

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// A grid of fixed column widths and row heights whose cells the window paints; the first row and
// column are fixed cells in the button face.
class tbeslisrooster : public QWidget {
public:
    tbeslisrooster(QWidget* ouder, std::vector<int> breedtes, std::vector<int> hoogtes);
    std::function<void(int kolom, int rij, const QRect& cel, QPainter& p)> tekencel;
    QRect celrect(int kolom, int rij) const;
    const std::vector<int> breedtes, hoogtes;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Talternativform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Talternativform(QWidget* parent = nullptr);
    ~Talternativform() override;

    static constexpr std::int32_t helpcontext = 1650;

    void prepareform();
    void maakallegrenzen();
    void tekentweebin();

    void SpinEdit1Change();
    void SpinEdit2Change();
    void kansChange(); // either probability edit
    void CheckBox1Click();
    void DrawGrid1DrawCell(int kolom, int rij, const QRect& cel, QPainter& p);
    void BitBtn4Click();
    void inforbuttonClick();
    void HelpBtnClick();

    // The drag of the decision line, in the paint box's pixels; each returns whether it acted.
    bool drukop(int x);
    bool sleepover(int x);
    void loslaten(int x);
    bool slepend() const { return slepend_; }

    // What the table's cells show now.
    tbeslistabel tabel() const { return beslistabel(n, p0, p1, beslissingsgrens); }
    // The reason SpinEdit1 is marked red for, empty while it holds a line that is used.
    QString grensweigering() const;

    // Stands in for showing the picture-output window; the default shows it modally.
    static tuitvoerbeeldtoner uitvoertoner;

    long double p0 = 0.5L, p1 = 0.6L;
    std::int32_t n = 100;
    std::int32_t ondergrens = 0, bovengrens = 0;
    std::int32_t beslissingsgrens = 58;
    long double maximum = 0;
    talternatiefgrenzen grenzen;
    QImage beeld;
    t_assen assen;
    tkaart kaart; // both mappings and the inverse, as last drawn
    std::int32_t grenspixel = 0;
    int tekeningen = 0; // pictures drawn, for the tests of the single drawing

    QWidget *titelpanel = nullptr, *ToolBar1 = nullptr;
    QLabel* titellabel = nullptr;
    QToolButton *BitBtn4 = nullptr, *inforbutton = nullptr, *editorbutton = nullptr, *HelpBtn = nullptr,
                *BitBtn1 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *LMDGroupBox1 = nullptr, *LMDGroupBox2 = nullptr, *LMDGroupBox3 = nullptr;
    tnumberedit *tnumberedit1 = nullptr, *tnumberedit2 = nullptr;
    QSpinBox *SpinEdit2 = nullptr, *SpinEdit1 = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr;
    tbeslisrooster* DrawGrid1 = nullptr;
    talternatiefvak* PaintBox1 = nullptr;
    QLabel* faltbutton = nullptr;
    tballonhint *shintalgemeen = nullptr, *shintslepen = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FormCreate();
    void maakbesturing();
    bool invoergoed();
    void zetgrens(std::int32_t L);
    void markeergrens(bool fout);
    void plaatsfalt();
    void tekenbeeld();

    bool slepend_ = false;
    bool geopend_ = false;
};

// Starts the window (launcher code 3008); toon shows it modally. Closing frees it.
void startalternativ(const std::function<int(QDialog&)>& toon);

} // namespace pm
