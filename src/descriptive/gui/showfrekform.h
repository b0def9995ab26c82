#pragma once
// The frequency-table view: one row per class of a variable, a "Total" row, and per subgroup of
// a divided data set a block of count and share columns with a last "Total" column. Its frame
// (buttons, menu, choosers, Divide, lesson pane, docking) is Tweergaveform's; the counting,
// layout, cells and exports are the plain functions of descriptive/frekwentietabel.h, which
// tabel() hands the view's state to.
//
// Calling order: indeling set (a copy whose owner is the variable), maakuitvoer, titel
// cleared, prepareform, then shown; startfrekwentietabel does this for the views table. An off
// screen caller sets onzichtbaar and calls posities and teken on its own canvas.
#include <QImage>
#include <QPointer>
#include <functional>
#include <memory>

#include "descriptive/frekwentietabel.h"
#include "descriptive/gui/weergaveform.h"

class QCheckBox;
class QPainter;
class QPaintDevice;
class QPushButton;

namespace pm {

struct toverdracht;

class Tshowfrekform : public Tweergaveform {
    Q_OBJECT
public:
    explicit Tshowfrekform(QWidget* parent = nullptr);
    ~Tshowfrekform() override;

    QPushButton* Button2; // Variable
    QPushButton* Button4; // Divide
    QPushButton* Button1; // Classes
    QPushButton* Button3; // Title
    QCheckBox* CheckBox1; // Percentages
    QCheckBox* CheckBox2; // Cumulative
    QPushButton* Button5; // Data plot
    QToolButton* BitBtn1; // Word (the frame's BitBtn2)
    QMenu* Histogram1;
    QAction* Percentages1;
    QAction* Cumulatief1;
    QAction* Klassen1;
    QAction* Splitsen1;
    QAction* Titel1;
    QAction* Variabele1;

    // titel and dokhouder are the frame's.
    std::uint8_t onzichtbaar = 0;
    std::unique_ptr<tindeling> indeling;
    std::unique_ptr<tfreklist> freklijst;
    std::unique_ptr<tfrekcolumn> totaalkolom;
    std::int32_t kolomaantal = 1;
    std::int32_t links = 0, rechts = 0, onder = 0, boven = 0;
    std::int32_t labelbreedte = 0, kolombreedte = 0, regelhoogte = 0;
    std::int32_t marge = 1;

    // The view's state as the table functions take it; valid while the view is unchanged.
    tfrektabel tabel() const;

    // Throws the RangeError of a definition of more than 1000 classes; the callers catch it.
    void maakuitvoer() override;
    void prepareform() override;
    int dokcode() const override { return 6; }
    // The layout on the device's measures of the paint box's font, centred in the scroll box
    // unless print; stores the view in showfrekform.
    void posities(QPaintDevice* apparaat, std::int32_t bovenaan, bool print);
    void teken(QPainter& canvas) const;
    // Runs after each layout with its print flag; tests look at the print's layout here.
    std::function<void(bool)> naposities;
    void exportuitvoer(std::int32_t bestemming, bool metomschrijving, bool sluitbestand);

    void PaintBox1Paint(QPainter& p);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void Percentages1Click();
    void Cumulatief1Click();
    void BitBtn4Click();
    void BitBtn1Click();
    void afdrukken();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void herteken();
    void maakcaption();
    QImage meetbeeld_; // the screen layout measures on the picture resolution
};

// The view that laid itself out last; none once it is gone.
extern QPointer<Tshowfrekform> showfrekform;

// Draws the table laid out in d on the canvas in its current font.
void tekenfrektabel(QPainter& canvas, const tfrektabel& t, const tfrekindeling& d, std::int32_t marge);

// The views table's entry. A definition the table cannot hold is told and opens no view.
int startfrekwentietabel(toverdracht& o);

} // namespace pm
