#pragma once
// The one-armed bandit without widgets: the machine (symbols, stops, prizes), its exact pay-out,
// one play from three uniform numbers, the run's counts and texts, and the geometry of the
// machine picture and the clock.
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/algprocs.h"

namespace pm {

inline constexpr int fruitsymbolen = 7;
inline constexpr int fruitprijzen = 19;

// The resource names of the symbol pictures, in the symbol order.
const std::array<QString, fruitsymbolen>& fruitplaatjesnamen();

// The machine: the symbols own their pictures; the prizes point at symbols they do not own.
class tfruitmachine {
public:
    std::vector<std::unique_ptr<tschijf>> schijven;
    std::vector<std::unique_ptr<tprijs>> prijzen;
    std::array<std::int32_t, 3> totaal{};
    long double verwacht = 0; // coins paid per coin staked
};

// The default machine of seven symbols and nineteen prizes (pictures left blank).
void maakfruitmachine(tfruitmachine& m);

// The reel totals, the cumulative counts, each prize's reduced combinations and the expected
// pay-out. The machine's invariants (every total at least 1, the products within int32) hold
// because the edits below refuse anything that breaks them.
void docalculations(tfruitmachine& m);
// E x 100 as "%.2f" followed by "%".
QString fruitpercentage(const tfruitmachine& m);

// Changing a count or an amount: an empty result means it was stored and recomputed; otherwise
// the machine is as it was and the result is the message to show.
QString zetstop(tfruitmachine& m, int symbool, int rol, std::int32_t waarde);
QString zetbedrag(tfruitmachine& m, int prijs, std::int32_t waarde);
// The committed texts of the designer's grids. A negative count is ignored silently (empty
// result, nothing changed); an empty amount leaves the amount.
QString zetstoptekst(tfruitmachine& m, int symbool, int rol, const QString& tekst);
QString zetbedragtekst(tfruitmachine& m, int prijs, const QString& tekst);

struct tfruituitkomst {
    std::array<int, 3> symbool{}; // index into the symbol list per reel
    int prijs = -1;               // the first matching prize, -1 for none
};

// One play: per reel the first symbol whose cumulative count exceeds x[r] (0 <= x[r] < T_r),
// then the first prize in list order whose pattern matches.
tfruituitkomst fruitspel(const tfruitmachine& m, const std::array<std::int32_t, 3>& x);

// The counts of a run.
class tfruitrun {
public:
    std::int32_t aantalspelen = 0;
    std::int32_t totaaluitgekeerd = 0;
    std::int32_t uurbedrag = 0;
    std::vector<long double> kostenperuur = std::vector<long double>(6, 0.0L);

    void begin(tfruitmachine& m);
    // Books a play whose outcome is u with p plays per hour (p >= 1); returns the hour just
    // completed (1-based) or 0.
    int boek(tfruitmachine& m, const tfruituitkomst& u, std::int32_t p);
    // The clock's minutes: round(plays x 60 / p), halves to even.
    std::int32_t minuten(std::int32_t p) const;
};

// The statistics texts.
struct tfruitlabels {
    QString kop, uitgekeerd, resultaat, resultaatbedrag, waargenomen, kosten;
};
tfruitlabels fruitlabels(const tfruitrun& r, std::int32_t p);

// The design space of 245 x 300 units scaled uniformly into a paint box and centred.
struct tfruitschaal {
    double s = 1, dx = 0, dy = 0;
    // Design co-ordinates to pixels: trunc(d x s + offset).
    QPoint punt(double x, double y) const;
    QRect rechthoek(double x1, double y1, double x2, double y2) const; // corners inclusive
};
tfruitschaal fruitschaal(int w, int h);
// The three reel windows in design units (left, top, right, bottom).
std::array<std::array<double, 4>, 3> fruitrolvensters();

// The lever's moving part at angle a (degrees): the rod's two top corners (right, left) and the
// ball's box; the other four corners of the bracket are fixed.
struct tfruithefboom {
    QPointF rechtsboven, linksboven;
    double balx = 0, baly = 0; // the ball's top-left; it is 16 x 16
};
tfruithefboom fruithefboom(double a);

// The clock of w x h: centre, radius, the dot centres and the two hands as kites (tip, side,
// tail, other side).
struct tfruitklok {
    QPoint midden;
    int straal = 0;
    std::array<QPoint, 12> stippen;
    std::array<QPoint, 4> uurwijzer, minuutwijzer;
};
tfruitklok fruitklok(int w, int h, std::int32_t minuten);

} // namespace pm
