#pragma once
// The typing-prediction game: the training box, the tally of typed digits with the
// predictions, the percentage of correct predictions with its graph, and the table of the
// eight combinations.
#include <QImage>

#include "experiments/leren.h"
#include "games/gui/simframe.h"

class QLabel;
class QLineEdit;
class QTableWidget;
class QTimer;

namespace pm {

class Tlerenform : public tsimframe {
    Q_OBJECT
public:
    explicit Tlerenform(QWidget* parent = nullptr);
    ~Tlerenform() override;

    tleren model;
    QLineEdit* Edit1; // training
    QLabel* percentagelabel;
    QTableWidget* DrawGrid1;
    QWidget* PaintBox1; // tally
    QWidget* PaintBox2; // graph
    QTimer* cursortimer;
    bool cursorzichtbaar = false;

    void prepareform();
    void startleren();
    // A key "0" or "1" during the game.
    void beurt(char cijfer);
    void tekencombinaties();

    bool startsimuleren() override { return false; }
    void stopsimuleren() override {}
    void volgendestap(bool) override {}

protected:
    std::vector<tinfohint> infohints() override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void tekentikafdeling(QPainter& p);
    void tekenpaintbox2(QPainter& p);
};

} // namespace pm
