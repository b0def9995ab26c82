#pragma once
// The normal form of the current game tree (huidigspel) as a grid of payoffs: the row players'
// strategies down, the column players' across, each cell the payoffs of all players side by side.
// Best responses are underlined, pure equilibria filled aqua; a display mode chooses all
// strategies, the reduced lists, the reduced lists with dominated ones grey, or the survivors of
// elimination. The game-tree window owns it and listens to `closed` and `marked`.
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tcolor.h"

class QCheckBox;
class QGroupBox;
class QPainter;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace pm {

class ttabel;
class ttekstmaat;
class tgamesboom;

// The strategy number of each player (index 0 chance) in one cell, filled by geefnumbers.
extern std::array<std::int32_t, 5> nummers;

// The window arranges at most four players besides chance.
inline constexpr int normaalvormmaxspelers = 4;
QString tevelespelerstekst();

// A row or column label: the whole text, its two parts (the second empty on a one-player axis)
// and the colour of each part.
struct tnormaallabel {
    QString tekst, deel1, deel2;
    TColor kleur1 = 0, kleur2 = 0;
};

// One payoff as a cell shows it: written right-aligned so that it ends at `rechts`.
struct tuitbetalingbeeld {
    QString tekst;
    std::int32_t rechts = 0, breedte = 0;
    TColor kleur = 0;
    bool onderstreept = false;
};

struct tcelbeeld {
    TColor vulling = 0xFFFFFF;
    bool gedomineerd = false;
    std::vector<tuitbetalingbeeld> uitbetalingen;
};

class TNormalForm : public QDialog {
    Q_OBJECT
public:
    explicit TNormalForm(QWidget* parent = nullptr);
    ~TNormalForm() override;

    // The normal form of huidigspel, the axes, the counts and the grid in mode 0. Passes on
    // tnormaalvormtegroot.
    void prepareform();

    tnormaallabel geefnaamrij(std::int32_t rij);
    tnormaallabel geefnaamkolom(std::int32_t kolom);
    std::int32_t givenummer(std::int32_t kolom, std::int32_t rij) const;
    void geefnumbers(std::int32_t kolom, std::int32_t rij) const;
    std::int32_t breedtepayoff(const std::vector<long double>& uitbetalingen) const;
    // What uitvoerpayoff draws in a cell whose left edge is at `links`.
    tcelbeeld celbeeld(std::int32_t kolom, std::int32_t rij, std::int32_t links) const;
    void uitvoerpayoff(QPainter& p, std::int32_t kolom, std::int32_t rij, const QRect& vak) const;
    // The output table of the grid as it stands; the caller owns it.
    std::unique_ptr<ttabel> maaktabel();
    // 0 printer, 1 the output file, 2 the clipboard, 3 the run's document.
    void uitvoertabel(std::int32_t naar);

    void DrawGrid1DrawCell(QPainter& p, std::int32_t kolom, std::int32_t rij, const QRect& vak);
    void DrawGrid1SelectCell(std::int32_t kolom, std::int32_t rij);
    void RadioGroup1Click();
    void CheckBox1Click();
    // Sets every column to the width its label and payoffs need (only wider when asked) and
    // returns the table's width as Autofit counts it.
    std::int64_t kolombreedtes(bool alleenbreder);
    void BitBtn3Click();
    void BitBtn1Click();
    void wordbuttonClick();
    void Button1Click();

    std::int32_t modus() const;
    void zetmodus(std::int32_t m);
    std::int32_t breedte(const QString& tekst) const;
    std::int32_t ww() const { return breedte(QStringLiteral("WW")); }
    std::int32_t spelersaantal() const;

    std::int32_t rijspeler1 = 1, rijspeler2 = -1, kolomspeler1 = 2, kolomspeler2 = -1;
    std::int32_t rijenalle = 1, kolommenalle = 1, rijenoverig = 1, kolommenoverig = 1, rijenverkort = 1,
                 kolommenverkort = 1;
    // The game-tree window; it listens to the signals.
    QWidget* spelvenster = nullptr;

    QWidget* Panel1;
    QTableWidget* DrawGrid1;
    QToolButton* BitBtn3;
    QToolButton* wordbutton;
    QToolButton* BitBtn1;
    QGroupBox* RadioGroup1;
    QRadioButton* items[4];
    QCheckBox* CheckBox1;
    QPushButton* Button1;

signals:
    void closed();
    void marked();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void FormCreate();
    // Length of player p's list in mode m, and its k-th entry (RangeError outside).
    std::int32_t lijstlengte(std::int32_t p, std::int32_t m) const;
    std::int32_t lijstentry(std::int32_t p, std::int32_t m, std::int32_t k) const;
    QString entrynaam(std::int32_t p, std::int32_t m, std::int32_t k);
    // The strategy numbers of the axis players for entry k.
    void ontleed(std::int32_t speler1, std::int32_t speler2, std::int32_t m, std::int32_t k, std::int32_t& s1,
                 std::int32_t& s2) const;
    tnormaallabel label(std::int32_t speler1, std::int32_t speler2, std::int32_t k);
    std::vector<long double> uitbetalingen(std::int32_t positie) const;
    // Runs a handler; a range or list-index fault becomes a message and changes nothing.
    void veilig(const std::function<void()>& handler);
};

// Opens the window for huidigspel beside its owner: refused with a message for more than four
// players or a table that is too large (null then); else placed at the bottom left and shown
// modeless.
TNormalForm* toonnormaalvorm(QWidget* eigenaar);

} // namespace pm
