#pragma once
// The formulas of the sums of squares of the current analysis of variance in mathematical
// notation, each followed by its value. The caller sets soort (1 one factor, 2 two factors) and
// the sums as "%.4f" texts, shows the view modally and deletes it afterwards.
#include <QDialog>
#include <QFont>
#include <vector>

#include "resampling/anovaopzet.h"

class QScrollArea;

namespace pm {

class Tanovaformulesform : public QDialog {
    Q_OBJECT
public:
    explicit Tanovaformulesform(QWidget* parent = nullptr);

    std::int32_t soort = 1;
    QString tekstssr, tekstsse, tekstsst, tekstssa, tekstssb, tekstssab;

    // The formulas as painted: the profile's names, the design of the current model, the texts.
    std::vector<tanovaformule> formules() const;
    void PaintBox1Paint(QPainter& canvas);

    QScrollArea* ScrollBox1 = nullptr;
    QWidget* PaintBox1 = nullptr;

private:
    void FormCreate();
    // The pieces of one formula, from x; each advances x.
    void tekstschrijven(QPainter& c, int& x, int y, const QString& tekst);
    void somteken(QPainter& c, int& x, int y, const QString& index);
    void schrijfindex(QPainter& c, int& x, int y, const QString& index);
    void schrijfstreep(QPainter& c, int& x, int y, int strepen);
    void schrijfpunt(QPainter& c, int& x, int y);
    void schrijfkwadraat(QPainter& c, int& x, int y);

    // Made and dropped with each painting.
    QFont normaalfont, indexfont;
    int sombreedte = 0, teksthoogte = 0;
};

} // namespace pm
