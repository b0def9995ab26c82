#pragma once
// The dice game Banks on the simulation frame: the board with the players and the dice, the
// order of play, the result of the current game and the running totals. At Step a step is one
// phase of a game, at Normal and Fast a whole game.
#include <array>

#include "experiments/banks.h"
#include "games/gui/simframe.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace pm {

class Tbankform : public tsimframe {
    Q_OBJECT
public:
    explicit Tbankform(QWidget* parent = nullptr);
    ~Tbankform() override;

    tbank model;
    QPushButton* BitBtn2;    // A-1 ... F-6
    QPushButton* BitBtn3;    // Random positions
    QTableWidget* DrawGrid1; // totals
    QWidget* PaintBox3;      // the board
    QLabel* spellabel;
    QTableWidget* DrawGrid2; // the current game
    QListWidget* volgorde;   // order of play

    void prepareform();
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;
    void volgendeworp();
    void tekenautos();

protected:
    std::vector<tinfohint> infohints() override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void tabellen();
    std::array<QImage, 6> ogen_;
};

} // namespace pm
