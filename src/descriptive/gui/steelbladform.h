#pragma once
// The stem-and-leaf view: one plot of huidigevariabele per group of the data set, one below the
// other, or back to back in pairs. The tables are laid out on `tekening` whenever they or the
// window's size change; the paint only copies that picture.
//
// Calling order: huidigevariabele set, maakuitvoer, prepareform, then shown; startsteelblad
// does this for the data window's views table.
#include <QImage>
#include <memory>
#include <vector>

#include "descriptive/gui/weergaveform.h"
#include "descriptive/steelblad.h"
#include "output/tabel.h"

class QCheckBox;
class QPushButton;

namespace pm {

struct toverdracht;

class Tsteelbladform : public Tweergaveform {
    Q_OBJECT
public:
    explicit Tsteelbladform(QWidget* parent = nullptr);
    ~Tsteelbladform() override;

    QPushButton* Button1; // Variable
    QPushButton* Button5; // Divide
    QCheckBox* CheckBox1; // Side by side

    QStringList stammen;
    std::vector<tsteelblad> bladen;
    bool naastelkaar = false;
    std::vector<std::unique_ptr<ttabel>> uitvoertabellen;
    QImage tekening;

    void maakuitvoer() override;
    void prepareform() override;
    int dokcode() const override { return 0; }
    // Lays the tables out on tekening for the scroll box's size (steps 4.1 to 4.4).
    void naarcanvas();

    void Button1Click();
    void Button5Click();
    void CheckBox1Click();
    void BitBtn4Click();
    void BitBtn2Click();
    // The destinations of Output: the printer, and a file or the clipboard (1, 2).
    void afdrukken();
    void naartekst(std::int32_t bestemming);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void opnieuw();
};

int startsteelblad(toverdracht& o);

} // namespace pm
