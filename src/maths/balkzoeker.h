#pragma once
// The look-ahead of both formula scanners for a "|" met where an operand is expected: does it
// open an absolute value, and where does that close? Every bar is tried as closing and as
// opening; a reading that failed once fails again (the text is only written on success, and
// success ends the search), so failures are remembered, which keeps the search polynomial.
#include <QChar>
#include <QtGlobal>
#include <set>
#include <tuple>

namespace pm {

// Absolute values nested deeper than this are not looked for. No formula nests that many in
// earnest, and each level multiplies the readings a text full of bars offers the search.
inline constexpr int maxbalkdiepte = 16;

// What the search needs of a token.
struct tbalktoken {
    int soort;
    int aantalargumenten;
    qsizetype positie;
};

// Token kinds of the scanner at hand; onbekend is a kind that does not advance the scanner
// (-1 when it has none).
struct tbalksoorten {
    int einde;
    int functie;
    int onbekend;
};

// Scanner: huidig(), zethuidig(p), tekst() (a QString& the search writes "{" and "}" into).
// Volgend: reads the next token and returns it as a tbalktoken.
template <typename Scanner, typename Volgend> class tbalkzoeker {
public:
    tbalkzoeker(Scanner& scanner, Volgend volgend, tbalksoorten soorten)
        : scanner_(scanner), volgend_(volgend), soorten_(soorten)
    {
    }

    // True when the bar at balkpositie opens an absolute value that closes; the scanner is
    // left where it was.
    bool opent(qsizetype balkpositie)
    {
        const auto positie = scanner_.huidig();
        const bool resultaat = zoekbalk(QLatin1Char('{'), 1, balkpositie);
        scanner_.zethuidig(positie);
        return resultaat;
    }

private:
    bool zoekbalk(QChar c, int diepte, qsizetype balkpositie)
    {
        if (diepte < 0 || diepte > maxbalkdiepte)
            return false;
        const auto sleutel = std::make_tuple(balkpositie, c == QLatin1Char('{'), diepte);
        if (mislukt_.count(sleutel))
            return false;
        bool moetopenen = c == QLatin1Char('{');
        int open = 0;
        bool doorgaan = true;
        bool resultaat = false;
        while (doorgaan) {
            const tbalktoken t = volgend_();
            if (t.soort == soorten_.einde || t.soort == ')') {
                doorgaan = open > 0;
                resultaat = !doorgaan && diepte == 0 && c == QLatin1Char('}');
                --open;
            } else if (t.soort == '(') {
                ++open;
            } else if (t.soort == soorten_.functie) {
                moetopenen = t.aantalargumenten > 0;
            } else if (t.soort == soorten_.onbekend) {
                // such a token does not advance the scanner; the formula is refused there anyway
                doorgaan = false;
            } else if (t.soort == '|') {
                if (open > 0)
                    continue;
                doorgaan = false;
                const auto na = scanner_.huidig();
                if (!moetopenen && zoekbalk(QLatin1Char('}'), diepte - 1, t.positie)) {
                    resultaat = true;
                } else {
                    scanner_.zethuidig(na);
                    resultaat = zoekbalk(QLatin1Char('{'), diepte + 1, t.positie);
                }
            } else {
                // an operator, a number, a name: what follows no longer opens
                moetopenen = false;
            }
        }
        if (resultaat)
            scanner_.tekst()[balkpositie] = c;
        else
            mislukt_.insert(sleutel);
        return resultaat;
    }

    Scanner& scanner_;
    Volgend volgend_;
    tbalksoorten soorten_;
    std::set<std::tuple<qsizetype, bool, int>> mislukt_;
};

} // namespace pm
