#pragma once
// The board walk on the simulation frame: the board with a count box on every square, the
// counters, the dice, the path of the current turn and the card messages. One step is one
// throw; Fast catches up with the clock on the number of turns.
#include <QImage>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "games/gui/simframe.h"
#include "games/monopoly.h"
#include "games/monopolybeeld.h"

class QToolButton;

namespace pm {

class SoundPlayer;

class Tmonopolyform : public tsimframe {
    Q_OBJECT
public:
    explicit Tmonopolyform(QWidget* parent = nullptr);
    ~Tmonopolyform() override;

    tmonopoly model;
    QWidget* PaintBox1;
    QToolButton* SpeedButton3; // Percentages

    // One beep per square the pawn passes; tests count them here.
    std::function<void()> piep;

    // What the paint box shows now: the board with its counts, and drawn over it the frames
    // of the path and the dice of the last throw.
    QImage bordbeeld;
    QImage getoond;
    tbordindeling indeling;
    struct tkader {
        int veld;
        QColor kleur;
    };
    std::vector<tkader> kaders;
    struct tdobbel {
        QPoint plek;
        int ogen;
    };
    std::vector<tdobbel> dobbels;

    void prepareform();
    void FormActivate();
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;
    void inhaalslot() override;
    void Timer1Timer() override;
    void BitBtn4Click() override;
    void tekenbord();
    void tekenposities();
    bool procenten() const;

protected:
    std::vector<tinfohint> infohints() override;
    QWidget* hoofdfocus() override { return PaintBox1; }
    void snelheidgekozen(std::int32_t) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void tekendobbelstenen(const tmonopoly::tworp& w);
    void kaderpad();
    tbordteksten teksten_;
    bool gedeeld_ = false;
    SoundPlayer* speler_;
    std::array<QImage, 12> ogen_;
};

} // namespace pm
