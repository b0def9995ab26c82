/*
 * Runs a game as a cycle of three steps and turns its state into table texts and board positions.
 * volgendeworp drives the cycle: kiezen blanks the previous round, gooien stores the dice and
 * uitbetalen settles the coins. The table methods and bankbord only read the members these steps
 * leave behind, where -1 marks a die not thrown or a hit count not yet known. keuze must hold
 * values from 0 to 5, because bankbord uses them as indexes.
 */
#include "experiments/banks.h"

#include "platform/random.h"

namespace pm {

void tbank::willekeurig(RandomGenerator& toeval)
{
    for (std::int32_t& k : keuze)
        k = static_cast<std::int32_t>(toeval.below(6));
}

void tbank::opvolgorde()
{
    for (std::size_t i = 0; i < keuze.size(); ++i)
        keuze[i] = static_cast<std::int32_t>(i);
}

// Clears the totals and the game counter but leaves keuze alone, so the players keep their cells.
// treffers gets -1 because 0 already means a paid game without a hit.
void tbank::start()
{
    uitbetaald = verliezers = 0;
    winst.fill(0);
    treffers.fill(-1);
    bankwinst = 0;
    fase = 0;
    gespeeld = 0;
}

void tbank::kiezen()
{
    treffers.fill(-1);
    uitbetaald = verliezers = 0;
    stenen.fill(-1);
    speltekst = QStringLiteral("Game ") + QString::number(gespeeld + 1) + QStringLiteral("   Throw");
}

void tbank::gooien(const std::array<std::int32_t, 3>& d)
{
    stenen = d;
}

// Settles the throw in stenen and must run once per throw, since a second call would pay again.
// Coins only move between a player and the bank, so the sum of winst plus bankwinst stays 0. With
// A-1 to F-6 and a throw of 3-3-6, C gains 2, F gains 1 and the other four lose 1, which leaves
// the bank 1 up.
void tbank::uitbetalen()
{
    uitbetaald = verliezers = 0;
    for (std::size_t i = 0; i < keuze.size(); ++i) {
        std::int32_t t = 0;
        for (std::int32_t s : stenen)
            t += s == keuze[i] ? 1 : 0;
        treffers[i] = t;
        if (t >= 1) {
            winst[i] += t;
            bankwinst -= t;
            uitbetaald += t;
        } else {
            --winst[i];
            ++bankwinst;
            ++verliezers;
        }
    }
    speltekst = QStringLiteral("Game ") + QString::number(gespeeld + 1) + QStringLiteral("   Throw:") +
                QString::number(stenen[0] + 1) + QLatin1Char('-') + QString::number(stenen[1] + 1) + QLatin1Char('-') +
                QString::number(stenen[2] + 1);
}

std::int32_t tbank::volgendeworp(RandomGenerator& toeval)
{
    // Saved first, because the third step sets fase back to 0 while the caller must still get 3.
    const std::int32_t gedaan = ++fase;
    if (fase == 1) {
        kiezen();
    } else if (fase == 2) {
        std::array<std::int32_t, 3> d{};
        for (std::int32_t& s : d)
            s = static_cast<std::int32_t>(toeval.below(6));
        gooien(d);
    } else {
        uitbetalen();
        fase = 0;
        // Raised only after uitbetalen, whose text shows gespeeld + 1 as the number of the game in
        // progress.
        ++gespeeld;
    }
    return gedaan;
}

QString tbank::totaalcel(int kolom, int rij) const
{
    static const char* const koppen[8] = {"Total", "A", "B", "C", "D", "E", "F", "Bank"};
    if (kolom < 0 || kolom > 7 || rij < 0 || rij > 2)
        return {};
    if (rij == 0)
        return QString::fromLatin1(koppen[kolom]);
    if (kolom == 0)
        return rij == 1 ? QStringLiteral("Profit") : QStringLiteral("Losses");
    // One signed total serves both rows: -3 shows as 0 in Profit and 3 in Losses, and 0 shows as 0
    // in both.
    const std::int32_t w = kolom == 7 ? bankwinst : winst[static_cast<std::size_t>(kolom - 1)];
    if (rij == 1)
        return QString::number(w >= 1 ? w : 0);
    return QString::number(w <= 0 ? -w : 0);
}

QString tbank::spelcel(int kolom, int rij) const
{
    if (kolom < 0 || kolom > 2 || rij < 0 || rij > 7)
        return {};
    if (rij == 0)
        return kolom == 1 ? QStringLiteral("Profit") : kolom == 2 ? QStringLiteral("Losses") : QString();
    if (rij == 7) {
        if (kolom == 0)
            return QStringLiteral("Bank");
        // A payout makes each player either a winner or a loser, so both counts at 0 mean that
        // nothing has been paid yet.
        if (uitbetaald == 0 && verliezers == 0)
            return {};
        // The bank's profit is one coin per loser, its loss the coins paid out.
        return QString::number(kolom == 1 ? verliezers : uitbetaald);
    }
    const auto i = static_cast<std::size_t>(rij - 1);
    if (kolom == 0)
        return QString(QChar('A' + static_cast<int>(i))) + QLatin1Char('-') + QString::number(keuze[i] + 1);
    if (treffers[i] < 0)
        return {};
    if (kolom == 1)
        return QString::number(treffers[i]);
    return treffers[i] == 0 ? QStringLiteral("1") : QStringLiteral("0");
}

tbankbord bankbord(const tbank& m, int W, int H, int a, int b)
{
    tbankbord d;
    // The outer rectangle spans 6u around the centre c. With W = 650 and H = 400, u is 100, q is
    // 100 and c is 325, so the cells are 200 wide, start at x = 25, 225 and 425, and their rows
    // start at y = 1 and 200.
    d.u = 2 * W / 13;
    d.q = H / 4;
    d.c = W / 2;
    const int u = d.u, q = d.q, c = d.c;
    d.buiten = QRect(QPoint(c - 3 * u, 1), QPoint(c + 3 * u, 4 * q - 1));
    d.midden = QRect(QPoint(c - u, 1), QPoint(c + u, 4 * q - 1));
    d.lijny = 2 * q;
    for (int i = 0; i < 6; ++i)
        d.cellen[static_cast<std::size_t>(i)] = QRect(c - 3 * u + (i % 3) * 2 * u, i < 3 ? 1 : 2 * q, 2 * u, 2 * q - 1);
    // Offsets within a cell: the four corners first, then the middle of the top and bottom edges.
    // Six places are enough even when all players choose the same cell.
    const QPoint plek[6] = {{0, 0},
                            {2 * u - 5 * a, 0},
                            {2 * u - 5 * a, 2 * q - 3 * b},
                            {0, 2 * q - 3 * b},
                            {u - 5 * a / 2, 0},
                            {u - 5 * a / 2, 2 * q - 3 * b}};
    std::array<int, 6> bezet{};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(m.keuze[i]);
        d.spelers[i] = d.cellen[k].topLeft() + plek[bezet[k]++];
    }
    std::array<int, 6> stenen{};
    // The first die on a cell goes left, the second right and the third in the middle. The local
    // stenen counts the dice already placed per cell, so equal dice don't cover each other.
    const int x[3] = {1, 2 * u - 33, u - 16};
    for (std::size_t i = 0; i < 3; ++i) {
        if (m.stenen[i] < 0)
            continue;
        const auto k = static_cast<std::size_t>(m.stenen[i]);
        const QRect& cel = d.cellen[k];
        d.stenen[i] = QPoint(cel.left() + x[stenen[k]++], cel.center().y() - 16);
    }
    return d;
}

} // namespace pm
