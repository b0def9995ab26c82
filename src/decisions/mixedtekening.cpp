/*
 * Turns the 2x2 mixed game into three pictures and paints them: the payoff table, the algebra view
 * and the tree. Each layout first renews the sub-column widths in the game, derives its
 * coordinates from them and from the line height, and collects lines, areas and texts in a
 * tmixedbeeld, which tekenmixedbeeld later draws without reading the game again. The table and
 * algebra layouts also write their frames into the game, and the table its click zones.
 * evenwichtvakken reads the frame that tabelbeeld stored, so it depends on that call having come
 * first. Game coordinates grow downwards and rightwards, with mixture 1 at the top or left.
 */
#include "decisions/mixedtekening.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/numbers.h"
#include "core/tekstmaat.h"

namespace pm {

namespace {

const QColor zwart(0, 0, 0);
const QColor wit(255, 255, 255);
const QColor zilver(0xC0, 0xC0, 0xC0);

// Right and bottom are edges as given, one past the last pixel, whereas QRect::right() and
// bottom() give the last pixel itself. That is why callers that convert a QRect add 1 to both.
tbreukrechthoek rechthoek(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b)
{
    return {l, t, r, b};
}

// Places texts in one font and colour: from a left edge, up to a right edge or centred.
class tplaatser {
public:
    // Keeps references to the picture and the measure, so both must outlive the placer; the font
    // and colour are its own copies.
    tplaatser(tmixedbeeld& beeld, const ttekstmaat& maat, QFont font, QColor kleur)
        : beeld_(beeld), maat_(maat), font_(std::move(font)), kleur_(kleur)
    {
    }
    int breedte(const QString& t) const { return maat_.breedte(font_, t); }
    int hoogte() const { return maat_.hoogte(font_); }
    QRect links(const QString& t, int x, int y, bool onder = false) { return zet(t, x, y, onder); }
    // x is the edge the text ends at: its last pixel column is x - 1.
    QRect rechts(const QString& t, int x, int y) { return zet(t, x - breedte(t), y, false); }
    // The halving drops the remainder: a text 15 wide centred on 100 starts at 93.
    QRect midden(const QString& t, int x, int y, bool onder = false) { return zet(t, x - breedte(t) / 2, y, onder); }

private:
    // Measures the text, appends it to the picture and returns its box, from which the callers
    // build click zones, place a neighbouring text or work out the needed width.
    QRect zet(const QString& t, int x, int y, bool onder)
    {
        tmixedtekst s{t, QRect(x, y, breedte(t), hoogte()), kleur_, font_, onder};
        // Set on the copy inside s, so font_ stays plain for the next text of the same placer.
        s.font.setUnderline(onder);
        beeld_.teksten.push_back(s);
        return s.vak;
    }
    tmixedbeeld& beeld_;
    const ttekstmaat& maat_;
    QFont font_;
    QColor kleur_;
};

void lijn(tmixedbeeld& b, int x1, int y1, int x2, int y2, QColor kleur = zwart, int dikte = 1)
{
    b.lijnen.push_back({QLine(x1, y1, x2, y2), kleur, dikte});
}

// Takes the top before the bottom, while kader and algebrakader store left, bottom, right, top;
// mind the order when passing one to the other.
void kaderlijnen(tmixedbeeld& b, int links, int boven, int rechts, int onder)
{
    lijn(b, links, boven, rechts, boven);
    lijn(b, rechts, boven, rechts, onder);
    lijn(b, rechts, onder, links, onder);
    lijn(b, links, onder, links, boven);
}

QPolygon punten(std::initializer_list<QPoint> p)
{
    return QPolygon(QList<QPoint>(p));
}

// 2 gives a plus, 1 an equals sign and 0 or another value a minus.
QString richtingteken(std::uint8_t r)
{
    return r == 2 ? QStringLiteral("+") : r == 1 ? QStringLiteral("=") : QStringLiteral("-");
}

// The boxes of one row of payoffs: column 1 from x = 50, column 2 ending at the right edge.
std::array<std::pair<int, int>, 4> kolommen(const std::array<std::int32_t, 4>& w, int breedte)
{
    // Column 1 grows from the left and column 2 is measured back from the right edge, so the space
    // between them takes up a change of width. With widths 30, 30, 40, 40 and breedte 600 the
    // boxes are 50-80, 80-110, 520-560 and 560-600.
    const int a = 50, b = a + w[0], c = b + w[1];
    const int d = breedte - w[3], e = d - w[2];
    // [column 1 player 1, column 1 player 2, column 2 player 1, column 2 player 2]
    return {{{a, b}, {b, c}, {e, d}, {d, breedte}}};
}

int widestof(const ttekstmaat& maat, const QFont& font, const QString& a, const QString& b)
{
    return std::max(maat.breedte(font, a), maat.breedte(font, b));
}

} // namespace

QColor mixedkleur(int speler)
{
    return speler == 1 ? QColor(255, 0, 0) : QColor(0, 0, 255);
}

// The pointer points into teksten, so it is valid until a text is added or the picture goes.
const tmixedtekst* tmixedbeeld::zoek(const QString& tekst) const
{
    for (const tmixedtekst& t : teksten)
        if (t.tekst == tekst)
            return &t;
    return nullptr;
}

QFont groterfont(const QFont& font, int punten)
{
    QFont f = font;
    // Qt reports a point size of -1 for a font sized in pixels. Such a font grows by the points
    // converted at 96 dots per inch: 2 points are 2.67 pixels, rounded to 3.
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() + punten);
    else
        f.setPixelSize(f.pixelSize() + static_cast<int>(roundHalfEven(punten * 96.0L / 72.0L)));
    return f;
}

std::int32_t mixedpositie(long double kans, std::int32_t a, std::int32_t b)
{
    // NaN is caught first because std::clamp would hand it back unchanged; it counts as mixture 0
    // and lands on b.
    long double t = std::isnan(kans) ? 0.0L : std::clamp(kans, 0.0L, 1.0L);
    // With a = 100, b = 300 and a mixture of 0.25 this gives 25 + 225 = 250.
    return pixelgrens(a * t + b * (1 - t));
}

void breedtetabel(tmixed& m, const ttekstmaat& maat, const QFont& font)
{
    // The texts of the probabilities are renewed here although no width below depends on them:
    // both the table and the tree draw these texts after calling this method.
    for (tbreuk* b : {&m.kansx, &m.kansy, &m.kanseenminx, &m.kanseenminy})
        b->maaktekst(false);
    // Index 2 * (j - 1) + p - 1 puts column 1 of both players before column 2, the order kolommen
    // expects; column 2 of player 1 is index 2. The width is that of the wider of the two rows
    // plus 10 pixels of air.
    for (int j = 1; j <= 2; ++j)
        for (int p = 1; p <= 2; ++p)
            m.tabelbreedte[static_cast<std::size_t>(2 * (j - 1) + p - 1)] =
                widestof(maat, font, m.u(1, j, p).toontekst, m.u(2, j, p).toontekst) + 10;
}

// A payoff of 3 in row 2, column 1 reads "3(1-x)y": row 1 carries x, row 2 carries 1-x, and the
// columns do the same with y.
QString algebraterm(const tmixed& m, int i, int j, int p)
{
    const tbreuk& b = m.u(i, j, p);
    if (b.waarde == 0)
        return QStringLiteral("0");
    return b.toontekst + (i == 1 ? QStringLiteral("x") : QStringLiteral("(1-x)")) +
           (j == 1 ? QStringLiteral("y") : QStringLiteral("(1-y)"));
}

// Same index order as breedtetabel, but measured on the whole terms, which are longer than the
// bare payoffs.
void breedtealgebra(tmixed& m, const ttekstmaat& maat, const QFont& font)
{
    for (int j = 1; j <= 2; ++j)
        for (int p = 1; p <= 2; ++p)
            m.algebrabreedte[static_cast<std::size_t>(2 * (j - 1) + p - 1)] =
                widestof(maat, font, algebraterm(m, 1, j, p), algebraterm(m, 2, j, p)) + 10;
}

// The steps build on each other: widths give the payoff boxes, the boxes give the frame, the frame
// gives the arrow positions and the equilibrium squares. A step moved ahead of its source would
// use the rectangles of an earlier layout.
tmixedbeeld tabelbeeld(tmixed& m, const ttekstmaat& maat, const QFont& font, int breedte, int hoogte, bool evenwicht)
{
    tmixedbeeld b;
    m.verwachtingen();
    m.richtingen(m.kansx.waarde, m.kansy.waarde);
    const int th = maat.hoogte(font);
    const int h2 = 2 * th;
    breedtetabel(m, maat, font);

    // The payoffs, 2 points larger, underlined where they are a best response.
    const QFont groot = groterfont(font, 2);
    const auto kol = kolommen(m.tabelbreedte, breedte);
    // The upper row starts two line heights down, leaving room for the label of player 2's arrow;
    // the lower row starts 35 pixels above the bottom edge and is 20 high.
    const int rijboven[2] = {h2, hoogte - 15 - 20};
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            for (int p = 1; p <= 2; ++p) {
                tbreuk& u = m.u(i, j, p);
                const auto [l, r] = kol[static_cast<std::size_t>(2 * (j - 1) + p - 1)];
                const int t = rijboven[i - 1];
                u.vak = rechthoek(l, t, r, t + 20);
                tplaatser(b, maat, groot, mixedkleur(p)).midden(u.toontekst, (l + r) / 2, t + 2, u.gemarkeerd != 0);
            }

    // The frame: y = 1 on the left, x = 1 at the top.
    const int links = m.u(1, 1, 2).vak.right + h2;
    const int rechts = m.u(1, 2, 1).vak.left - h2;
    const int boven = m.u(1, 1, 1).vak.bottom + h2;
    const int onder = m.u(2, 1, 1).vak.top - h2;
    // Stored as left, bottom, right, top; evenwichtvakken reads the four in this order.
    m.kader = {links, onder, rechts, boven};
    kaderlijnen(b, links, boven, rechts, onder);

    tplaatser rood(b, maat, font, mixedkleur(1)), blauw(b, maat, font, mixedkleur(2)), zw(b, maat, font, zwart);

    // Player 2's arrow above the frame, pointing down at y.
    const int C = m.u(1, 1, 1).vak.top;
    // The left edge is passed as mixture 1, so raising y moves the arrow to the left.
    const int py = mixedpositie(m.kansy.waarde, links, rechts);
    b.vlakken.push_back({punten({{py - 10, C},
                                 {py + 10, C},
                                 {py + 10, C + 15},
                                 {py + 20, C + 15},
                                 {py, C + 25},
                                 {py - 20, C + 15},
                                 {py - 10, C + 15}}),
                         wit, zwart});
    // One text holds both probabilities, and the click zones split it at the arrow: what lies left
    // of py belongs to y, what lies right of it to 1 - y.
    const QRect label = blauw.midden(QStringLiteral("(") + m.kansy.toontekst + QStringLiteral(";") +
                                         m.kanseenminy.toontekst + QStringLiteral(")"),
                                     py, C - 1 - th);
    m.kansy.vak = rechthoek(label.left(), label.top(), py, label.bottom() + 1);
    m.kanseenminy.vak = rechthoek(py, label.top(), label.right() + 1, label.bottom() + 1);
    // The signs flank the arrow on the sides it can move to: richting[0] on the left, towards y =
    // 1, and richting[1] on the right, towards y = 0.
    zw.rechts(richtingteken(m.richting[0]), py - 12, C - 1);
    zw.links(richtingteken(m.richting[1]), py + 12, C - 1);
    // The drag zone is narrower than the arrow head: 15 pixels to each side of py against 20.
    m.pijlkolom = rechthoek(py - 15, C, py + 15, C + 25);

    // Player 1's arrow left of the frame, pointing right at x.
    const int L = m.u(1, 1, 1).vak.left;
    // The top edge is mixture 1, so raising x moves the arrow up.
    const int px = mixedpositie(m.kansx.waarde, boven, onder);
    b.vlakken.push_back({punten({{L, px - 10},
                                 {L, px + 10},
                                 {L + 15, px + 10},
                                 {L + 15, px + 20},
                                 {L + 25, px},
                                 {L + 15, px - 20},
                                 {L + 15, px - 10}}),
                         wit, zwart});
    rood.rechts(m.kansx.toontekst, L - 5, px - th);
    // The zone runs from the picture's left edge to the arrow, wider than a short text needs, so
    // the whole strip can be clicked.
    m.kansx.vak = rechthoek(0, px - th, L, px);
    rood.rechts(m.kanseenminx.toontekst, L - 5, px + 2);
    m.kanseenminx.vak = rechthoek(0, px + 2, L, px + 2 + th);
    // richting[2] stands below the arrow, towards x = 0, and richting[3] above it, towards x = 1.
    zw.links(richtingteken(m.richting[2]), L, px + 12);
    zw.links(richtingteken(m.richting[3]), L, px - 10 - th);
    m.pijlrij = rechthoek(L, px - 15, L + 25, px + 15);

    // Both coordinates must be present and valid; a single one would not give an equilibrium to
    // show. The squares have an invalid outline colour, which the painter takes as no outline.
    if (evenwicht && m.evenwichtx && m.evenwichty && m.evenwichtx->geldig && m.evenwichty->geldig)
        for (const QRect& v : evenwichtvakken(m))
            b.vlakken.push_back(
                {punten({v.topLeft(), v.topRight(), v.bottomRight(), v.bottomLeft()}), mixedkleur(2), QColor()});

    // The names; an empty name keeps a box wide enough to click on.
    const int minimaal = maat.breedte(font, QStringLiteral("MM"));
    // Stores the click zone of name k. A box narrower than two capitals is widened away from the
    // edge its text is aligned to: name 2 to the right, the others to the left.
    auto naam = [&](int k, const QRect& vak) {
        QRect v = vak;
        if (v.width() < minimaal) {
            if (k == 2)
                v.setWidth(minimaal);
            else
                v.setLeft(v.right() + 1 - minimaal);
        }
        m.naamvak[static_cast<std::size_t>(k)] = rechthoek(v.left(), v.top(), v.right() + 1, v.bottom() + 1);
    };
    naam(0, rood.rechts(m.strategienaam[0], links - 3, boven - th / 2));
    naam(1, rood.rechts(m.strategienaam[1], links - 3, onder - th / 2));
    naam(2, blauw.links(m.strategienaam[2], links, boven - th));
    naam(3, blauw.rechts(m.strategienaam[3], rechts, boven - th));

    // The expected payoffs at the current mixture; the texts stay inside the frame.
    const QString tweede = QStringLiteral("Expected payoff second player");
    const int midden = (boven + onder) / 2;
    // The numbers start two thirds across the frame and the labels end 10 pixels before them. With
    // the frame from 150 to 450 and a label 200 wide, x0 is 350 and x is 140; that is less than
    // 155, so both shift 15 to 365 and 155.
    int x0 = (links + 2 * rechts) / 3;
    int x = x0 - maat.breedte(font, tweede) - 10;
    if (x < links + 5) {
        x0 += links + 5 - x;
        x = links + 5;
    }
    // Adds up the left column, both gaps beside the frame, the label, the wider number, the
    // margins and the right column. None of these depends on breedte, so the result is the same
    // however narrow the picture is.
    b.nodigebreedte = m.u(1, 1, 2).vak.right + 2 * h2 + 5 + maat.breedte(font, tweede) + 10 +
                      widestof(maat, font, format(QStringLiteral("%.3f"), {m.epwaarde[0]}),
                               format(QStringLiteral("%.3f"), {m.epwaarde[1]})) +
                      5 + m.tabelbreedte[2] + m.tabelbreedte[3];
    rood.links(QStringLiteral("Expected payoff first player"), x, midden - th);
    rood.links(format(QStringLiteral("%.3f"), {m.epwaarde[0]}), x0, midden - th);
    blauw.links(tweede, x, midden + th);
    blauw.links(format(QStringLiteral("%.3f"), {m.epwaarde[1]}), x0, midden + th);
    return b;
}

// The first square is centred on the frame's left edge at the height of x, the second on its top
// edge at y. A missing equilibrium value counts as 0, the bottom or right end.
std::array<QRect, 2> evenwichtvakken(const tmixed& m)
{
    const long double x = m.evenwichtx ? m.evenwichtx->waarde : 0;
    const long double y = m.evenwichty ? m.evenwichty->waarde : 0;
    const int links = m.kader[0], onder = m.kader[1], rechts = m.kader[2], boven = m.kader[3];
    const int px = mixedpositie(x, boven, onder);
    const int py = mixedpositie(y, links, rechts);
    return {QRect(links - 5, px - 5, 10, 10), QRect(py - 5, boven - 5, 10, 10)};
}

tmixedbeeld algebrabeeld(tmixed& m, const ttekstmaat& maat, const QFont& font, int W, int H)
{
    tmixedbeeld b;
    breedtealgebra(m, maat, font);
    const int th = maat.hoogte(font);
    const int h2 = 2 * th;
    const auto kol = kolommen(m.algebrabreedte, W);
    // Here a row is a payoff with its term below it, and the lower row keeps two line heights free
    // under its top 20 pixels for that term.
    const int rijboven[2] = {h2, H - 20 - h2};
    const int rijonder[2] = {h2 + 20, H};

    QFont titel = groterfont(font, 2);
    titel.setBold(true);
    tplaatser(b, maat, titel, zwart).links(QStringLiteral("Calculation payoffs"), 20, 2);

    const QFont groot = groterfont(font, 2);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            for (int p = 1; p <= 2; ++p) {
                const auto [l, r] = kol[static_cast<std::size_t>(2 * (j - 1) + p - 1)];
                const int t = rijboven[i - 1];
                tplaatser(b, maat, groot, mixedkleur(p)).midden(m.u(i, j, p).toontekst, (l + r) / 2, t + 2);
                tplaatser(b, maat, font, mixedkleur(p)).midden(algebraterm(m, i, j, p), (l + r) / 2, t + th + 5);
            }

    // The frame spans from the end of the first sub-column to the start of the last, so it
    // overlaps the two inner sub-columns; their texts stay above and below it.
    const int links = kol[0].second, rechts = kol[3].first;
    const int boven = rijonder[0] + h2, onder = rijboven[1] - h2;
    m.algebrakader = {links, onder, rechts, boven};
    kaderlijnen(b, links, boven, rechts, onder);

    // These arrows sit at the middle of the frame and do not follow the mixture; no click zone is
    // stored for them.
    const int c = (links + rechts) / 2, t = rijboven[0];
    const int L = 50, mid = (boven + onder) / 2;
    b.vlakken.push_back({punten({{c - 5, t},
                                 {c + 5, t},
                                 {c + 5, t + 15},
                                 {c + 10, t + 15},
                                 {c, t + 25},
                                 {c - 10, t + 15},
                                 {c - 5, t + 15}}),
                         zwart, zwart});
    b.vlakken.push_back({punten({{L, mid - 5},
                                 {L, mid + 5},
                                 {L + 15, mid + 5},
                                 {L + 15, mid + 10},
                                 {L + 25, mid},
                                 {L + 15, mid - 10},
                                 {L + 15, mid - 5}}),
                         zwart, zwart});
    tplaatser rood(b, maat, font, mixedkleur(1)), blauw(b, maat, font, mixedkleur(2));
    rood.rechts(QStringLiteral("x"), L - 5, mid - th);
    rood.rechts(QStringLiteral("1-x"), L - 5, mid + 2);
    blauw.midden(QStringLiteral("( y ; 1-y )"), c, t - th);

    // The three forms of each player's expected payoff.
    const int stap = th + 4;
    // The least width at which the two columns stay 10 pixels apart.
    const int cellen = 50 + m.algebrabreedte[0] + m.algebrabreedte[1] + m.algebrabreedte[2] + m.algebrabreedte[3] + 10;
    int formules = 0;
    int y = boven + 10;
    for (const QString& regel : {QStringLiteral("Expected payoff first player : EP1(x,y) ="), m.somtekst(1),
                                 m.uitgewerktetekst(1), m.vereenvoudigdetekst(1)}) {
        // Tracks the farthest right end over both blocks. The texts start at a place that does not
        // depend on W, so the needed width can be computed from it.
        formules = std::max(formules, rood.links(regel, links + 10, y).right() + 1);
        y += stap;
    }
    y = mid;
    for (const QString& regel : {QStringLiteral("Expected payoff second player : EP2(x,y) ="), m.somtekst(2),
                                 m.uitgewerktetekst(2), m.vereenvoudigdetekst(2)}) {
        formules = std::max(formules, blauw.links(regel, links + 10, y).right() + 1);
        y += stap;
    }
    // The formulas end inside the frame, whose right edge lies a sub-column from the view's.
    b.nodigebreedte = std::max(cellen, formules + 10 + m.algebrabreedte[3]);
    lijn(b, 0, H - 1, W, H - 1);
    return b;
}

// The expected payoffs are read as they stand in the game: unlike tabelbeeld this layout does not
// run verwachtingen, so they must be up to date before the call.
tmixedbeeld boombeeld(tmixed& m, const ttekstmaat& maat, const QFont& font, int breedte, int hoogte)
{
    tmixedbeeld b;
    b.tekstopwit = true;
    const QColor rood = mixedkleur(1), blauw = mixedkleur(2);
    const int th = maat.hoogte(font);

    // The leaves, one box per payoff; every leaf as wide as the widest payoff of its player.
    breedtetabel(m, maat, font);
    const int w1 = std::max(m.tabelbreedte[0], m.tabelbreedte[2]);
    const int w2 = std::max(m.tabelbreedte[1], m.tabelbreedte[3]);
    // The places along the tree, drawn narrower where the leaves would not fit; never below
    // two thirds.
    const long double schaal = std::clamp((breedte - w1 - w2 - 5) / 450.0L, 2.0L / 3, 1.0L);
    auto X = [schaal](int x) { return static_cast<int>(roundHalfEven(x * schaal)); };
    // At the smallest scale, two thirds, the 450 shrink to 300; below this width the leaves would
    // run past the edge.
    b.nodigebreedte = 300 + w1 + w2 + 5;

    const int hT = th + 2;
    const int M = hoogte / 2;
    const int h1 = M / 2, h3 = 3 * M / 2;
    // Heights of the four end branches at the odd eighths of the picture: for hoogte 400 they are
    // 50, 150, 250 and 350, with the two nodes of player 2 at 100 and 300.
    const int k[4] = {M / 4, 3 * M / 4, 5 * M / 4, 7 * M / 4};

    lijn(b, X(50), M, X(100), h1, rood, 2);
    lijn(b, X(100), h1, X(250), h1, rood, 2);
    lijn(b, X(50), M, X(100), h3, rood, 2);
    lijn(b, X(100), h3, X(250), h3, rood, 2);
    for (int n = 0; n < 4; ++n) {
        const int van = n < 2 ? h1 : h3;
        lijn(b, X(250), van, X(300), k[n], blauw, 2);
        lijn(b, X(300), k[n], X(450), k[n], blauw, 2);
    }
    // Player 2 does not know the row: the two nodes share an information set.
    const long double deel = (h3 - h1) / 11.0L;
    for (int n = 0; n < 11; n += 2)
        lijn(b, X(250), pixelgrens(h3 - n * deel), X(250), pixelgrens(h3 - (n + 1) * deel), zilver, 2);

    tplaatser r(b, maat, font, rood), bl(b, maat, font, blauw);
    r.midden(m.strategienaam[0], X(175), h1 - hT);
    r.midden(m.strategienaam[1], X(175), h3 - hT);
    for (int n = 0; n < 4; ++n)
        bl.midden(m.strategienaam[n % 2 == 0 ? 2 : 3], X(375), k[n] - hT);

    const int vakhoogte = std::max(20, th + 4);
    const int L = X(450);
    for (int n = 0; n < 4; ++n) {
        // n runs down the leaves: 0 to 3 are the cells (1,1), (1,2), (2,1) and (2,2).
        const int i = n / 2 + 1, j = n % 2 + 1;
        const int t = k[n] - hT / 2;
        kaderlijnen(b, L, t, L + w1, t + vakhoogte);
        kaderlijnen(b, L + w1, t, L + w1 + w2, t + vakhoogte);
        r.midden(m.u(i, j, 1).toontekst, L + w1 / 2, t + 2);
        bl.midden(m.u(i, j, 2).toontekst, L + w1 + w2 / 2, t + 2);
    }

    r.links(m.kansx.toontekst, X(100), h1 + 2);
    r.links(m.kanseenminx.toontekst, X(100), h3 + 2);
    for (int n = 0; n < 4; ++n)
        bl.links(n % 2 == 0 ? m.kansy.toontekst : m.kanseenminy.toontekst, X(300), k[n] + 2);

    // Player 2's number starts 15 pixels after the end of player 1's, so the pair keeps its gap
    // whatever the length of the first.
    auto paar = [&](const tbreuk& een, const tbreuk& twee, int x, int hoogtenode) {
        const QRect v = r.links(een.toontekst, x, hoogtenode - hT / 2);
        bl.links(twee.toontekst, v.right() + 1 + 15, hoogtenode - hT / 2);
    };
    paar(m.verwachting[0], m.verwachting[1], X(65), M);
    paar(m.rijverwachting[0][0], m.rijverwachting[0][1], X(265), h1);
    paar(m.rijverwachting[1][0], m.rijverwachting[1][1], X(265), h3);
    return b;
}

// Lines come first, then areas, then texts, so an arrow covers the frame line under it and the
// white ground of a text covers a branch. The painter's state is saved and restored, so the
// caller's pen, brush and font are kept.
void tekenmixedbeeld(QPainter& p, const tmixedbeeld& beeld)
{
    p.save();
    for (const tmixedlijn& l : beeld.lijnen) {
        p.setPen(QPen(l.kleur, l.dikte));
        p.drawLine(l.lijn);
    }
    for (const tmixedvlak& v : beeld.vlakken) {
        p.setBrush(v.vulling);
        if (v.rand.isValid())
            p.setPen(QPen(v.rand, 1));
        else
            p.setPen(Qt::NoPen);
        p.drawPolygon(v.punten);
    }
    p.setBrush(Qt::NoBrush);
    for (const tmixedtekst& t : beeld.teksten) {
        if (beeld.tekstopwit)
            p.fillRect(t.vak, wit);
        p.setFont(t.font);
        p.setPen(t.kleur);
        // The box comes from the measure; without clipping, a text that comes out wider on this
        // device is still drawn whole.
        p.drawText(t.vak, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t.tekst);
    }
    p.restore();
}

} // namespace pm
