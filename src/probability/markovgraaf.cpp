/*
 * Turns a Markov matrix and its vectors into grid texts, token moves and a line graph. The tokens
 * live in two shared arrays: trekstarttoestanden fills the start states, and verplaatstokens moves
 * the current states and falls back on the starts. For the graph, graafvorm sets the axes and
 * computes the pixel positions; tekengraaf must then get the same axes, since it draws with the
 * scale left in them. The text and placement functions take text measures from the caller and need
 * no painter.
 */
#include "probability/markovgraaf.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "core/vars.h"
#include "probability/markovtekening.h"

namespace pm::varsmarkov {

namespace {

std::size_t z(std::int32_t i)
{
    return static_cast<std::size_t>(i);
}

// Value at the left end of the horizontal axis. As a fraction just below one half it also makes
// the axis maximum round down to its whole number.
constexpr long double horminimum = 0.4999L;

} // namespace

QString pastekst(long double x, int celbreedte, const std::function<int(const QString&)>& breedte)
{
    // Five decimals as written, not geefgetal's six significant digits: a wide value must show
    // that it loses digits.
    QString tekst = getaldecimalen(5, x);
    // Each pass tests the text made before it, so the five decimals stay if they fit. In a cell of
    // 80 pixels a text may be 65 wide. The text with one digit is returned even when it is still
    // too wide.
    for (int cijfers = 15; cijfers >= 1 && breedte(tekst) + 15 > celbreedte; --cijfers)
        tekst = format(QStringLiteral("%.*g"), {cijfers, x});
    return tekst;
}

std::array<TColor, 13> machtkleuren()
{
    // Changes a copy, so the shared series colours keep their values.
    std::array<TColor, 13> k = kleuren;
    k[1] = 65535;
    k[4] = 10350747;
    k[5] = 12632256;
    k[8] = 32768;
    k[12] = 16108538;
    return k;
}

tmachtcel machtcel(const tmatrix& m, const std::vector<std::unique_ptr<tmatrix>>& machten, int rij, int kolom,
                   int celbreedte, const std::function<int(const QString&)>& breedte)
{
    tmachtcel c;
    const int n = m.dimensie;
    const int w = n + 1;
    // Each power takes a block of n + 1 columns whose first one, p = 0, holds no value. For n = 3,
    // column 6 gives b = 1 and p = 2: the second state's column in the second power.
    const int b = kolom / w, p = kolom % w;
    if (rij == 0) {
        if (kolom >= 1 && p >= 1)
            c.tekst = m.toestandnamen[p];
        return c;
    }
    if (kolom == 0) {
        if (rij <= n)
            c.tekst = m.toestandnamen[rij];
        return c;
    }
    // Blocks past the last computed power stay blank; without this test the lookup below would run
    // past the list. The state names of row 0 are returned earlier and do appear there.
    if (b >= static_cast<int>(machten.size()))
        return c;
    // The table has 13 colours, so the fourteenth power starts again with the first.
    const TColor blokkleur = machtkleuren()[z(b % 13)];
    if (rij <= n && p >= 1) {
        c.gekleurd = true;
        c.kleur = blokkleur;
        c.uitlijning = 1;
        c.tekst = pastekst(machten[z(b)]->cel(rij, p), celbreedte, breedte);
    } else if (rij == n + 2 && p == n / 2) {
        c.gekleurd = true;
        c.kleur = blokkleur;
        c.vet = true;
        // machten[0] is the matrix itself, so block b holds power b + 1: b = 2 is labelled "M^3".
        c.tekst = b == 0 ? QStringLiteral("M") : QStringLiteral("M^") + QString::number(b + 1);
    }
    return c;
}

void trekstarttoestanden(tmatrix& m, RandomGenerator& toeval)
{
    // An unusable vector leaves both the earlier start states and the counts as they were.
    if (!m.vectorbruikbaar)
        return;
    for (tpunt& p : m.toestanden)
        p.tokenaantal = 0;
    for (std::int32_t& s : tokenstarttoestanden) {
        s = kiesvolgende(m.vectorcum, toeval.uniform());
        // A draw that yields no state of this matrix is stored but not counted, which keeps the
        // index within the states.
        if (s >= 1 && s <= m.dimensie)
            ++m.toestanden[z(s)].tokenaantal;
    }
}

void verplaatstokens(const tmatrix& m, RandomGenerator& toeval)
{
    if (!m.ismarkov || !m.vectorbruikbaar)
        return;
    // Goes by index because the start state of token t is found at the same place in the other
    // array.
    for (std::size_t t = 0; t < tokentoestanden.size(); ++t) {
        std::int32_t& s = tokentoestanden[t];
        if (s < 1 || s > m.dimensie) {
            // It came from a matrix with more states, whose columns this one has not.
            s = tokenstarttoestanden[t];
            // Such a token is only put back: no number is drawn for it in this call.
            continue;
        }
        // The columns are the states a token leaves, so column s holds the cumulatives for its
        // next state. Without a positive result the token stays where it is.
        const std::int32_t volgende = kiesvolgende(m.kolomcum[z(s)], toeval.uniform());
        if (volgende > 0)
            s = volgende;
    }
}

long double graafhormaximum(int stap)
{
    // The vector of step k is plotted at k + 1, so the axis must reach stap + 1. Step 9 still fits
    // on 10; step 10 gives (10 / 5 + 1) * 5 = 15, thus 15.4999, which lasts through step 14.
    if (stap < 10)
        return 10;
    return static_cast<long double>((stap / 5 + 1) * 5) + horminimum;
}

tgraafvorm graafvorm(t_assen& assen, const tgraafinvoer& in, int W, int H, const QFont& font, const ttekstmaat& maat)
{
    tgraafvorm g;
    g.breedte = W;
    g.hoogte = H;
    // Returns with `leeg` still true and the axes untouched.
    if (!in.matrix || !in.reeks || in.reeks->empty())
        return g;
    g.leeg = false;
    const tmatrix& m = *in.matrix;
    const int n = m.dimensie;
    // Keeps the step within the stored vectors, which the loop over reeks below relies on.
    const int stap = std::clamp(in.stap, 0, static_cast<int>(in.reeks->size()) - 1);
    t_as& h = assen.horizontaal;
    t_as& v = assen.verticaal;
    // When the sum is ticked the vertical axis is scaled to it instead of to the running maximum.
    const bool som = z(n + 1) < in.aangevinkt.size() && in.aangevinkt[z(n + 1)];

    h.minimum = horminimum;
    h.maximum = graafhormaximum(stap);
    h.aantalintervallen = 5;
    v.minimum = 0;
    // A vector of zeros or of negative values leaves no height to scale by, and one that
    // overflowed (a large Leslie matrix after many steps) has no round maximum.
    const long double hoogste = som ? in.vectorsom : in.lopendmaximum;
    v.maximum = std::isfinite(hoogste) ? mooimaximum(hoogste) : 0;
    // The negated comparison also catches NaN. A positive maximum is needed because py divides by
    // it.
    if (!(v.maximum > 0) || !std::isfinite(v.maximum))
        v.maximum = 1;
    v.aantalintervallen = 5;
    v.gelijkeintervallen = 0;

    // The order matters: the label sizes need a scale, the vertical axis's place needs the label
    // sizes, and the horizontal axis takes its left end and height from the vertical one. Both
    // scales are then computed again for the final pixel lines.
    v.tekenschaal(font, maat, 0);
    v.links = v.rechts = v.labelbreedte(font, maat);
    v.boven = 10;
    v.onder = H - 3 * v.labelhoogte;
    h.links = v.links;
    h.rechts = W - maat.breedte(font, QStringLiteral("9999"));
    h.boven = h.onder = v.onder;
    h.tekenschaal(font, maat, 0);
    v.tekenschaal(font, maat, 0);

    const long double links = h.links, rechts = h.rechts, onder = v.onder, boven = v.boven;
    const auto px = [&](long double x) {
        return pixelgrens(links + (x - horminimum) * (rechts - links) / (h.maximum - horminimum));
    };
    // Pixels count downwards, so boven - onder is negative. With onder = 310, boven = 10 and
    // maximum 2, the value 0.5 lands at 310 - 75 = 235.
    const auto py = [&](long double y) { return pixelgrens(onder + y * (boven - onder) / v.maximum); };

    g.asroutine = stap >= 22;
    if (!g.asroutine) {
        // 15.4999 rounds to 15, so the last number is the last whole one on the axis.
        const int hoogste = static_cast<int>(roundHalfEven(h.maximum));
        for (int k = 1; k <= hoogste; ++k) {
            tgraafstreep s;
            s.van = QPoint(px(k), v.onder);
            s.naar = QPoint(px(k), v.onder + 2);
            s.label = QString::number(k);
            s.labelplek = QPoint(s.van.x() - maat.breedte(font, s.label) / 2, v.onder + 2);
            g.strepen.push_back(s);
        }
        g.nummerplek = QPoint(h.rechts - maat.breedte(font, nummertitel), v.onder + (3 * maat.hoogte(font)) / 2);
    }

    const std::vector<tvector>& reeks = *in.reeks;
    // Item n + 1 is the sum, read from entry n + 1 of each vector.
    for (int i = 1; i <= n + 1; ++i) {
        if (z(i) >= in.aangevinkt.size() || !in.aangevinkt[z(i)])
            continue;
        tgraaflijn l;
        l.kleur = tokenkleur(i);
        const long double begin = m.eerstevector ? m.eerstevector->w[z(i)] : 0;
        // Lines begin on the vertical axis at the first vector's value. At step 0 a flat piece of
        // 20 pixels makes that value visible; at step 3 the points at 1, 2, 3 and 4 follow.
        l.punten.push_back(QPoint(v.links, py(begin)));
        if (stap == 0) {
            l.punten.push_back(QPoint(v.links + 20, py(begin)));
        } else {
            for (int k = 0; k <= stap; ++k)
                l.punten.push_back(QPoint(px(k + 1), py(reeks[z(k)].w[z(i)])));
        }
        g.lijnen.push_back(std::move(l));
    }
    return g;
}

void tekengraaf(QPainter& p, t_assen& assen, const tgraafvorm& g)
{
    p.fillRect(QRect(0, 0, g.breedte, g.hoogte), Qt::white);
    if (g.leeg)
        return;
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.setFont(asfont());
    // The axes hold the painter only during this call; the pointer is cleared at the end so that
    // it cannot outlive the painter.
    assen.canvas = &p;
    assen.zetklip();
    t_as& h = assen.horizontaal;
    if (g.asroutine) {
        h.teken(p, 1, 1, nummertitel);
    } else {
        p.drawLine(h.links, h.boven, h.rechts, h.onder);
        const QFontMetrics fm = p.fontMetrics();
        for (const tgraafstreep& s : g.strepen) {
            p.drawLine(s.van, s.naar);
            // drawText expects the baseline while labelplek is the top-left corner, hence the
            // ascent.
            p.drawText(QPoint(s.labelplek.x(), s.labelplek.y() + fm.ascent()), s.label);
        }
        p.drawText(QPoint(g.nummerplek.x(), g.nummerplek.y() + fm.ascent()), nummertitel);
    }
    assen.verticaal.teken(p, 1, 1, QString());
    p.save();
    // Confines the lines to the plot area; the axes and labels, partly outside it, are drawn
    // before. The restore below lifts the clip again.
    p.setClipRect(QRect(QPoint(h.links, assen.verticaal.boven), QPoint(h.rechts, h.onder)));
    for (const tgraaflijn& l : g.lijnen) {
        p.setPen(QPen(tcolorToQColor(l.kleur), 1));
        p.drawPolyline(l.punten.data(), static_cast<int>(l.punten.size()));
    }
    p.restore();
    p.setPen(Qt::black);
    assen.canvas = nullptr;
}

} // namespace pm::varsmarkov

namespace pm::varsmarkov {

QString voorgesteldenaam(int n, const QStringList& tabs, bool leslie)
{
    const auto bezet = [&tabs](const QString& naam) { return tabs.contains(naam, Qt::CaseInsensitive); };
    // Tried first for a Leslie matrix too. With n = 3 and a tab "markov3", a Leslie matrix gets
    // "Leslie3_1", or "Leslie3_2" if that is taken as well. The search ends because the list of
    // tabs is finite.
    const QString naam = QStringLiteral("Markov") + QString::number(n);
    if (!bezet(naam))
        return naam;
    const QString basis = (leslie ? QStringLiteral("Leslie") : QStringLiteral("Markov")) + QString::number(n) +
                          QLatin1Char('_');
    for (int k = 1;; ++k)
        if (!bezet(basis + QString::number(k)))
            return basis + QString::number(k);
}

} // namespace pm::varsmarkov
