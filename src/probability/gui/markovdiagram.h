#pragma once
// The diagram page of the Markov window: the paint box with its off-screen picture, the state
// and arrow menus and the in-place name editor. It draws the current matrix (the module's
// huidigematrix) with the parameters the window hands it, and tells the window when a state
// was renamed, so that the window repaints its grids.
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstdint>

#include "probability/markovtekening.h"

class QAction;
class QLineEdit;
class QMenu;

namespace pm {

class tmarkovdiagram : public QWidget {
    Q_OBJECT
public:
    explicit tmarkovdiagram(QWidget* parent = nullptr);

    // What the window sets before each redraw.
    void zetparameters(const varsmarkov::tdiagramparameters& p) { parameters_ = p; }
    const varsmarkov::tdiagramparameters& parameters() const { return parameters_; }
    // The window's "Random 100" box is visible: the state menu offers "Position simulation".
    void zetrandom100zichtbaar(bool zichtbaar) { random100zichtbaar_ = zichtbaar; }

    // Draws the diagram into the picture, and the picture onto the paint box.
    void herteken();
    // Only into the picture.
    void tekeninbitmap();
    const QImage& bitmap() const { return bitmap_; }

    // The handlers of the paint box, the editor and the menus.
    void PaintBox1MouseDown(Qt::MouseButton knop, int x, int y);
    void PaintBox1DragOver(int x, int y);
    void PaintBox1EndDrag();
    void PaintBox1MouseMove(int x, int y);
    void Edit1KeyPress(QChar toets);
    void afsluitenedit();
    void Naamitem1Click();
    void Breedteellips1Click();
    void Hoogte1Click();
    void Boven1Click();
    void Onder1Click();
    void Links1Click();
    void Rechts1Click();
    void Flip1Click();
    void Breedte1Click();
    void Hoogte2Click();
    void Hoek1Click();
    void PaintBox1Paint();

    // The parts the window and the tests reach.
    QLineEdit* Edit1 = nullptr;
    QMenu* toestandmenu = nullptr;
    QMenu* pijlmenu = nullptr;
    QMenu* Positiesimulatie1 = nullptr;
    QAction *Naamitem1 = nullptr, *Breedteellips1 = nullptr, *Hoogte1 = nullptr;
    QAction *Boven1 = nullptr, *Onder1 = nullptr, *Links1 = nullptr, *Rechts1 = nullptr;
    QAction *Flip1 = nullptr, *Breedte1 = nullptr, *Hoogte2 = nullptr, *Hoek1 = nullptr;

    std::int32_t gekozentoestand() const { return gekozen_; }
    std::int32_t gekozenvan() const { return gekozenvan_; }
    std::int32_t gesleept() const { return gesleept_; }

signals:
    void naamgewijzigd();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void openeditor(std::int32_t i);
    // Asks for a whole number of at least `minimum` (none: any whole number) in place of `waarde`.
    bool vraaggetal(const QString& kop, const QString& vraag, std::int32_t& waarde, bool metminimum);
    void zetkant(std::uint8_t kant);
    void zetbreedte(bool breedte);
    varsmarkov::tpunt* gekozenpunt();

    varsmarkov::tdiagramparameters parameters_;
    bool random100zichtbaar_ = true;
    QImage bitmap_;
    tboomcanvas canvas_;
    std::int32_t gesleept_ = 0; // the state being dragged; 0 between drags
    QPoint laatstemuis_;
    std::int32_t gekozen_ = 0;     // state of the last right click
    std::int32_t gekozenvan_ = -1; // from-state of the arrow of the last right click
    std::int32_t editnummer_ = 0;  // the state the name editor edits
};

} // namespace pm
