#pragma once
// The picture-output window: a preview of one page of the run's printer with the picture on
// it, moved and sized with the mouse, printed exactly there; or the picture to the clipboard,
// the run's text document or a .BMP/.JPG file.
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <functional>

#include "output/beeldplaatsing.h"

class QButtonGroup;
class QRadioButton;
class QToolButton;
class QPushButton;

namespace pm {

class Tprintbmpform;

// The preview; its paint event draws the cached page and the outline of a drag over it.
class Tbeeldvlak : public QWidget {
    Q_OBJECT
public:
    explicit Tbeeldvlak(Tprintbmpform* venster);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    Tprintbmpform* venster_;
};

class Tprintbmpform : public QDialog {
    Q_OBJECT
public:
    explicit Tprintbmpform(QWidget* parent = nullptr);

    // Set by the caller before showing; the caller keeps the picture.
    QImage beeldbron;
    trect bron; // right and bottom inclusive
    bool middenhandvatten = false;

    tbeeldplaats plaats;
    tbeeldgeometrie geometrie;
    tsleep sleep;

    QWidget* Panel2;
    QRadioButton* Portrait;
    QRadioButton* Landscape;
    QButtonGroup* Orientation;
    QPushButton* OKBtn;
    QPushButton* bewaarbutton;
    QToolButton* BitBtn3;
    QToolButton* BitBtn7;
    QToolButton* printersetup;
    QToolButton* helpbtn;
    QToolButton* BitBtn6;
    Tbeeldvlak* PaintBox1;

    void FormActivate();
    void zetrect();
    void calculateform();
    void OKBtnClick();
    void bewaarbuttonClick();
    void BitBtn3Click();
    void BitBtn2Click();
    void printersetupClick();
    void OrientationClick(int item);

    // The kind of drag under the mouse, the outline, the drop: the preview's mouse handlers.
    void PaintBox1MouseDown(int x, int y);
    void PaintBox1MouseMove(int x, int y);
    void PaintBox1DragOver(int x, int y);
    void PaintBox1DragDrop();
    // Remembers the outline and asks for a repaint; the old one goes with it.
    void tekenrect(const trect& nieuw);

    // The preview as drawn, without an outline.
    const QPixmap& voorbeeld() const { return voorbeeld_; }

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class Tbeeldvlak;
    void meetprinter();
    void tekenvoorbeeld();
    QPixmap voorbeeld_;
    bool ingedrukt_ = false;
    bool slepend_ = false;
    QPoint drukpunt_;
};

// A fresh window for the picture, shown modally, then freed.
void toonuitvoerbeeld(const QImage& beeld);
// Shows that window in place of exec(), so that a test can stand in for the user. Returns the
// shower installed before; an empty one means exec().
using tuitvoerbeeldtoner = std::function<void(Tprintbmpform&)>;
tuitvoerbeeldtoner zetuitvoerbeeldtoner(tuitvoerbeeldtoner toner);

// A picture of the whole window, without `verborgen` (its tool bar) on it, in the window of the
// run when there is one, so that the placement chosen last time holds; `toner` as above.
void toonvensterbeeld(QWidget& venster, QWidget* verborgen, const tuitvoerbeeldtoner& toner);

// The window that lives for the run (made at start); keeps its placement between uses.
extern Tprintbmpform* printbmpform;

} // namespace pm
