// The layouts of the mixed game's pictures with a fixed text measure (7 pixels a character, 15
// high): the payoff table's cells, frame, arrows and zones, the algebra frame, the tree, and
// mixtures from a file that lie off the frame.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

#include "core/tekstmaat.h"
#include "decisions/mixedtekening.h"
#include "decisions/varsmixed.h"

namespace pm {
namespace {

// Checks the mixed game's pictures as data: tabelbeeld, algebrabeeld and boombeeld return a
// tmixedbeeld of lines, faces and texts, and the tests look up exact pixels in it. munten builds
// the game they share, op finds a text by its corner and heeftkader finds a frame. The layout
// calls also write zones and frame edges back into the game, so these are read after the call. The
// fixed measure here keeps the numbers apart from installed fonts: three characters are 21 wide.
class VasteMaat : public ttekstmaat {
public:
    int breedte(const QFont&, const QString& t) const override { return 7 * static_cast<int>(t.size()); }
    int hoogte(const QFont&) const override { return 15; }
    int leading(const QFont&) const override { return 0; }
    int ascent(const QFont&) const override { return 12; }
};

// Matching pennies: player 1 wins 1 when the two choices agree and loses 1 otherwise. The
// complements are set after kansx and kansy because they are derived from them, and bereken runs
// last, on the full set of inputs.
std::unique_ptr<tmixed> munten()
{
    auto m = tmixed::create();
    const char* uit[8] = {"1", "-1", "-1", "1", "-1", "1", "1", "-1"};
    // k counts through row, column and player as three binary digits. For example k = 5 is row 1,
    // column 0, player 1 of the array (0-based), which u(2, 1, 2) addresses from 1.
    for (int k = 0; k < 8; ++k)
        m->uitbetaling[k / 4][(k / 2) % 2][k % 2].zettekst(QString::fromLatin1(uit[k]));
    m->kansx.zettekst(QStringLiteral("1/3"));
    m->kansy.zettekst(QStringLiteral("1/2"));
    zetcomplement(m->kanseenminx, m->kansx);
    zetcomplement(m->kanseenminy, m->kansy);
    m->strategienaam = {QStringLiteral("Heads"), QStringLiteral("Tails"), QStringLiteral("Heads"), QStringLiteral("Tails")};
    m->bereken();
    return m;
}

// Gives the first text whose box starts exactly at the point, or null when there is none, so
// callers assert the pointer before they read it. It points into b.teksten and is valid as long as
// the picture is.
const tmixedtekst* op(const tmixedbeeld& b, QPoint linksboven)
{
    for (const tmixedtekst& t : b.teksten)
        if (t.vak.topLeft() == linksboven)
            return &t;
    return nullptr;
}

// The four lines of the rectangle, each once.
bool heeftkader(const tmixedbeeld& b, const QRect& r)
{
    // QLine equality includes the direction, so a frame matches only when it was drawn clockwise
    // from the top left. A QRect made from two points gives back those same points as its corners,
    // without the one-pixel shift of a width.
    const QLine zijden[4] = {QLine(r.topLeft(), r.topRight()), QLine(r.topRight(), r.bottomRight()),
                             QLine(r.bottomRight(), r.bottomLeft()), QLine(r.bottomLeft(), r.topLeft())};
    for (const QLine& z : zijden) {
        int n = 0;
        for (const tmixedlijn& l : b.lijnen)
            n += l.lijn == z ? 1 : 0;
        // A side drawn twice fails just as a missing one does.
        if (n != 1)
            return false;
        for (const tmixedlijn& l : b.lijnen)
            if (l.lijn == z && l.kleur != QColor(0, 0, 0))
                return false;
    }
    return true;
}

TEST(MixedLayout, ThePayoffTable)
{
    auto m = munten();
    const VasteMaat maat;
    // The last argument asks for the squares of the equilibrium. The same call fills tabelbreedte,
    // the kader and the vak fields that are compared below.
    const tmixedbeeld b = tabelbeeld(*m, maat, QFont(), 600, 300, true);
    // Every sub-column is "- 1" wide plus 10.
    EXPECT_EQ(m->tabelbreedte, (std::array<std::int32_t, 4>{31, 31, 31, 31}));
    // Zones read left, top, right, bottom. Column 1 grows from 50 (50, 81, 112) and column 2 is
    // measured back from the width: 600 - 31 = 569 and 569 - 31 = 538.
    EXPECT_EQ(m->u(1, 1, 1).vak, (tbreukrechthoek{50, 30, 81, 50}));
    EXPECT_EQ(m->u(1, 1, 2).vak, (tbreukrechthoek{81, 30, 112, 50}));
    EXPECT_EQ(m->u(1, 2, 1).vak, (tbreukrechthoek{538, 30, 569, 50}));
    EXPECT_EQ(m->u(2, 2, 2).vak, (tbreukrechthoek{569, 265, 600, 285}));
    // The order is left, bottom, right, top. The frame stays 30 away from the cells: 112 + 30 =
    // 142, 538 - 30 = 508, 50 + 30 = 80 and 265 - 30 = 235.
    EXPECT_EQ(m->kader, (std::array<std::int32_t, 4>{142, 235, 508, 80}));
    EXPECT_TRUE(heeftkader(b, QRect(QPoint(142, 80), QPoint(508, 235))));

    // x = 1/3 at round(80/3 + 235·2/3) = 183; y = 1/2 in the middle, 325.
    EXPECT_EQ(m->pijlrij, (tbreukrechthoek{50, 168, 75, 198}));
    EXPECT_EQ(m->pijlkolom, (tbreukrechthoek{310, 30, 340, 55}));
    // The two zones lie around the arrow's centre at 183: x ends there (183 - 15 = 168) and 1 - x
    // starts 2 below it.
    EXPECT_EQ(m->kansx.vak, (tbreukrechthoek{0, 168, 50, 183}));
    EXPECT_EQ(m->kanseenminx.vak, (tbreukrechthoek{0, 185, 50, 200}));
    // The label "(1/2;1/2)" is 63 wide, centred on 325, its halves the zones of y and 1 - y.
    EXPECT_EQ(m->kansy.vak, (tbreukrechthoek{294, 14, 325, 29}));
    EXPECT_EQ(m->kanseenminy.vak, (tbreukrechthoek{325, 14, 357, 29}));
    // Player 1 in red, player 2 in blue.
    EXPECT_EQ(mixedkleur(1), QColor(255, 0, 0));
    EXPECT_EQ(mixedkleur(2), QColor(0, 0, 255));
    // Pairs a text's corner with its player. The probabilities start at 24 because "1/3" is 21
    // wide and ends at 45, 5 before the arrow's zone.
    for (const auto& [plek, kleur] : {std::pair{QPoint(24, 168), 1}, std::pair{QPoint(24, 185), 1},
                                      std::pair{QPoint(104, 73), 1}, std::pair{QPoint(104, 228), 1},
                                      std::pair{QPoint(142, 65), 2}, std::pair{QPoint(294, 14), 2}}) {
        ASSERT_TRUE(op(b, plek)) << plek.x() << "," << plek.y();
        EXPECT_EQ(op(b, plek)->kleur, mixedkleur(kleur)) << op(b, plek)->tekst.toStdString();
    }
    // "Heads" is 35 wide. Row names end 3 before the frame (142 - 3 = 139) and are centred on its
    // corners, 80 - 7 = 73. Column names stand on the top edge, the second one ending at 508.
    EXPECT_EQ(m->naamvak[0], (tbreukrechthoek{104, 73, 139, 88}));
    EXPECT_EQ(m->naamvak[1], (tbreukrechthoek{104, 228, 139, 243}));
    EXPECT_EQ(m->naamvak[2], (tbreukrechthoek{142, 65, 177, 80}));
    EXPECT_EQ(m->naamvak[3], (tbreukrechthoek{473, 65, 508, 80}));

    // The signs: EP1 flat in x, EP2 rising with y.
    ASSERT_TRUE(op(b, {50, 195}) && op(b, {50, 158}));
    // With y = 1/2 player 1 gets 0 whatever x is, hence "=" on both sides. EP2 has slope 2(1 - 2x)
    // = 2/3 in y, and y = 1 lies at the left, so the "+" stands left of the arrow.
    EXPECT_EQ(op(b, {50, 195})->tekst, "=");
    EXPECT_EQ(op(b, {50, 158})->tekst, "=");
    ASSERT_TRUE(op(b, {306, 29}) && op(b, {337, 29}));
    EXPECT_EQ(op(b, {306, 29})->tekst, "+");
    EXPECT_EQ(op(b, {337, 29})->tekst, "-");

    // Expected payoffs: x0 = (142 + 2·508) div 3 = 386, the labels 203 + 10 to its left.
    ASSERT_TRUE(op(b, {173, 142}) && op(b, {386, 142}) && op(b, {173, 172}) && op(b, {386, 172}));
    EXPECT_EQ(op(b, {173, 142})->tekst, "Expected payoff first player");
    EXPECT_EQ(op(b, {386, 172})->tekst, "0.000");
    EXPECT_EQ(op(b, {386, 172})->kleur, mixedkleur(2));

    // Squares at x* = 1/2 (157.5 rounds to 158) and y* = 1/2.
    const auto vakken = evenwichtvakken(*m);
    // A square of 10 is centred on its frame edge: x* on the left edge, 142 - 5 = 137 and 158 - 5
    // = 153, and y* on the top edge, 325 - 5 = 320 and 80 - 5 = 75.
    EXPECT_EQ(vakken[0], QRect(137, 153, 10, 10));
    EXPECT_EQ(vakken[1], QRect(320, 75, 10, 10));
    // The squares are told apart from other faces by their fill, so this count holds as long as no
    // other face of the table is filled in player 2's colour.
    int vierkanten = 0;
    for (const tmixedvlak& v : b.vlakken)
        vierkanten += v.vulling == mixedkleur(2) ? 1 : 0;
    EXPECT_EQ(vierkanten, 2);
    int zonder = 0;
    for (const tmixedvlak& v : tabelbeeld(*m, maat, QFont(), 600, 300, false).vlakken)
        zonder += v.vulling == mixedkleur(2) ? 1 : 0;
    EXPECT_EQ(zonder, 0);
}

TEST(MixedLayout, AnEmptyNameKeepsABoxToClickOn)
{
    auto m = munten();
    m->strategienaam = {};
    tabelbeeld(*m, VasteMaat(), QFont(), 600, 300, true);
    // An empty text would measure 0 wide and leave nothing to hit. The box is 14 wide instead, two
    // characters of this measure, and keeps its anchor: 139 - 14 = 125 at the left, 508 - 14 = 494
    // at the right.
    EXPECT_EQ(m->naamvak[0], (tbreukrechthoek{125, 73, 139, 88}));
    EXPECT_EQ(m->naamvak[2], (tbreukrechthoek{142, 65, 156, 80}));
    EXPECT_EQ(m->naamvak[3], (tbreukrechthoek{494, 65, 508, 80}));
}

TEST(MixedLayout, TheAlgebraView)
{
    auto m = munten();
    const tmixedbeeld b = algebrabeeld(*m, VasteMaat(), QFont(), 500, 353);
    // "- 1(1-x)y" is the widest term of column 1 for player 1: 63 + 10.
    EXPECT_EQ(m->algebrabreedte[0], 73);
    // Unlike in the table, the frame's sides fall on the borders between sub-columns: the left one
    // at 50 + 73 = 123, the right one where the last sub-column starts. The bottom is 30 above the
    // second row, 303 - 30 = 273.
    EXPECT_EQ(m->algebrakader, (std::array<std::int32_t, 4>{123, 273, 500 - m->algebrabreedte[3], 80}));
    EXPECT_TRUE(heeftkader(b, QRect(QPoint(123, 80), QPoint(500 - m->algebrabreedte[3], 273))));
    // Each cell: the payoff 2 below the row's top, its term below it; rows at 30 and 353 - 50.
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            for (int p = 1; p <= 2; ++p) {
                SCOPED_TRACE(i * 100 + j * 10 + p);
                const int boven = i == 1 ? 30 : 303;
                int links = 50;
                for (int k = 0; k < 2 * (j - 1) + p - 1; ++k)
                    links += m->algebrabreedte[static_cast<std::size_t>(k)];
                // Column 2 is measured back from the right edge at 500, whereas column 1 adds up
                // widths from 50.
                if (j == 2)
                    links = p == 1 ? 500 - m->algebrabreedte[3] - m->algebrabreedte[2] : 500 - m->algebrabreedte[3];
                const int midden = links + m->algebrabreedte[static_cast<std::size_t>(2 * (j - 1) + p - 1)] / 2;
                const QString term = algebraterm(*m, i, j, p);
                // The multiplication comes before the integer division, so odd widths round down:
                // nine characters give 63 / 2 = 31. Dividing first would miss the corner by some
                // pixels.
                const tmixedtekst* t = op(b, {midden - 7 * static_cast<int>(term.size()) / 2, boven + 20});
                ASSERT_TRUE(t);
                EXPECT_EQ(t->tekst, term);
                EXPECT_EQ(t->kleur, mixedkleur(p));
                const QString &u = m->u(i, j, p).toontekst;
                ASSERT_TRUE(op(b, {midden - 7 * static_cast<int>(u.size()) / 2, boven + 2}));
            }
    ASSERT_TRUE(op(b, {20, 2}));
    EXPECT_EQ(op(b, {20, 2})->tekst, "Calculation payoffs");
    EXPECT_TRUE(op(b, {20, 2})->font.bold());
    const int midden = (80 + 273) / 2;
    // The centre is 353 / 2 = 176. The "x" ends at 38 + 7 = 45, the same right edge as the
    // probabilities in the table.
    ASSERT_TRUE(op(b, {38, midden - 15}) && op(b, {24, midden + 2}));
    EXPECT_EQ(op(b, {38, midden - 15})->tekst, "x");
    EXPECT_EQ(op(b, {38, midden - 15})->kleur, mixedkleur(1));
    EXPECT_EQ(op(b, {24, midden + 2})->kleur, mixedkleur(1));
    ASSERT_TRUE(op(b, {133, 90}));
    EXPECT_EQ(op(b, {133, 90})->tekst, "Expected payoff first player : EP1(x,y) =");
    // Lines of text are 19 apart, the height of 15 plus 4. Player 1's fourth line at 147 ends at
    // 162, above player 2's block, which starts halfway down the frame at 176.
    EXPECT_EQ(op(b, {133, 90 + 3 * 19})->tekst, m->vereenvoudigdetekst(1));
    const int mid = (80 + 273) / 2;
    ASSERT_TRUE(op(b, {133, mid}));
    EXPECT_EQ(op(b, {133, mid})->kleur, mixedkleur(2));
    EXPECT_EQ(op(b, {133, mid + 19})->tekst, m->somtekst(2));
    EXPECT_EQ(op(b, {133, mid + 38})->tekst, m->uitgewerktetekst(2));
    ASSERT_FALSE(b.lijnen.empty());
    // The closing line is the last one added, on the bottom pixel row, 353 - 1 = 352.
    EXPECT_EQ(b.lijnen.back().lijn, QLine(0, 352, 500, 352));
}

TEST(MixedLayout, TheTree)
{
    auto m = munten();
    // With y = 1/4 instead of 1/2 the texts of y and 1 - y differ, so a swap of the two would
    // show. The complement has to be set again after the change.
    m->kansy.zettekst(QStringLiteral("1/4"));
    zetcomplement(m->kanseenminy, m->kansy);
    // The window lays the table out first, which computes the expectations.
    m->verwachtingen();
    const tmixedbeeld b = boombeeld(*m, VasteMaat(), QFont(), 600, 241);
    // M = 120; the leaves at 30, 90, 150 and 210.
    int rood = 0, blauw = 0, zilver = 0;
    for (const tmixedlijn& l : b.lijnen) {
        rood += l.kleur == mixedkleur(1);
        blauw += l.kleur == mixedkleur(2);
        zilver += l.kleur == QColor(0xC0, 0xC0, 0xC0);
    }
    // This works out at two lines a branch: player 1 has 2 branches and player 2 has 4, two from
    // each of the nodes at 60 and 180.
    EXPECT_EQ(rood, 4);
    EXPECT_EQ(blauw, 8);
    EXPECT_EQ(zilver, 6) << "parts 1, 3, ..., 11 of the information set";
    // A name ends 2 above the height of its branch's end, 60 - 15 - 2 = 43, and a probability
    // starts 2 below it, 60 + 2 = 62.
    ASSERT_TRUE(op(b, {158, 43}) && op(b, {358, 13}) && op(b, {358, 193}));
    EXPECT_EQ(op(b, {158, 43})->tekst, "Heads");
    EXPECT_EQ(op(b, {358, 13})->tekst, "Heads");
    EXPECT_EQ(op(b, {358, 193})->tekst, "Tails");
    ASSERT_TRUE(op(b, {100, 62}) && op(b, {300, 212}));
    EXPECT_EQ(op(b, {100, 62})->tekst, "1/3");
    EXPECT_EQ(op(b, {300, 212})->tekst, "3/4");
    ASSERT_TRUE(op(b, {300, 32}) && op(b, {300, 152}) && op(b, {300, 92}));
    // Player 2 cannot tell the two nodes apart, so the same y appears at the leaves 30 and 150,
    // and the same 1 - y at 90 and 210.
    EXPECT_EQ(op(b, {300, 32})->tekst, "1/4");
    EXPECT_EQ(op(b, {300, 152})->tekst, "1/4");
    EXPECT_EQ(op(b, {300, 92})->tekst, "3/4");
    EXPECT_TRUE(heeftkader(b, QRect(QPoint(450, 202), QPoint(481, 222))));
    // The expected payoffs at the root, player 2's 15 after player 1's.
    const QString een = m->verwachting[0].toontekst;
    // The second text's place depends on the length of the first, so it is computed from the text
    // itself. Here EP1 = 7/12 - 5/12 = 1/6.
    const int tweede = 65 + 7 * static_cast<int>(een.size()) + 15;
    ASSERT_TRUE(op(b, {65, 112}) && op(b, {tweede, 112}));
    EXPECT_EQ(op(b, {65, 112})->tekst, een);
    EXPECT_EQ(op(b, {65, 112})->kleur, mixedkleur(1));
    EXPECT_EQ(op(b, {tweede, 112})->tekst, m->verwachting[1].toontekst);
    EXPECT_EQ(op(b, {tweede, 112})->kleur, mixedkleur(2));
    // The leaf (2, 2) with player 1's "1" and player 2's "- 1".
    ASSERT_TRUE(op(b, {462, 204}) && op(b, {486, 204}));
    EXPECT_EQ(op(b, {462, 204})->tekst, "1");
    EXPECT_EQ(op(b, {486, 204})->tekst, "- 1");
    EXPECT_TRUE(b.tekstopwit);
}

TEST(MixedLayout, MixturesOffTheFrameStayOnIt)
{
    const struct {
        long double kans;
        // Probability 1 maps to the low pixel and 0 to the high one: 0.25 gives 0.25·100 +
        // 0.75·300 = 250. Values outside 0 to 1 end on the nearer edge. NaN compares false with
        // everything, so no ordinary clamp catches it; it counts as 0.
        int pixel;
    } gevallen[] = {{0, 300},  {1, 100},  {0.5L, 200}, {0.25L, 250}, {7, 100}, {-1, 300}, {1e100L, 100},
                    {std::nanl(""), 300}, {HUGE_VALL, 100}, {-HUGE_VALL, 300}};
    for (const auto& g : gevallen)
        EXPECT_EQ(mixedpositie(g.kans, 100, 300), g.pixel) << static_cast<double>(g.kans);

    // A game read from a file with x = 7, y = -1 and a payoff of 1/0 is laid out on the frame.
    auto m = munten();
    m->kansx.zettekst(QStringLiteral("7"));
    m->kansy.zettekst(QStringLiteral("-1"));
    m->u(1, 1, 1).zettekst(QStringLiteral("1/0"));
    m->bereken();
    EXPECT_NO_THROW(tabelbeeld(*m, VasteMaat(), QFont(), 600, 300, true));
    // x = 7 counts as 1, which is the top edge, and y = -1 counts as 0, which is the right edge.
    // The arrows are centred on those edges.
    EXPECT_EQ((m->pijlrij.top + m->pijlrij.bottom) / 2, m->kader[3]);
    EXPECT_EQ((m->pijlkolom.left + m->pijlkolom.right) / 2, m->kader[2]);
    EXPECT_NO_THROW(boombeeld(*m, VasteMaat(), QFont(), 600, 241));
    EXPECT_NO_THROW(algebrabeeld(*m, VasteMaat(), QFont(), 500, 353));
}

TEST(MixedLayout, ThePainterDrawsLinesFacesAndTextsInTheirColours)
{
    tmixedbeeld b;
    b.lijnen.push_back({QLine(0, 5, 39, 5), mixedkleur(1), 2});
    b.vlakken.push_back({QPolygon(QRect(10, 20, 10, 10)), mixedkleur(2), QColor()});
    // Full blocks are used because they give solid areas of the text colour, where thin letters
    // could be blended with the background along their edges.
    b.teksten.push_back({QStringLiteral("\u2588\u2588"), QRect(25, 15, 14, 20), QColor(0, 0x80, 0), QFont(), false});
    b.tekstopwit = true;
    QImage beeld(40, 40, QImage::Format_RGB32);
    beeld.fill(Qt::black);
    {
        QPainter p(&beeld);
        tekenmixedbeeld(p, b);
    }
    EXPECT_EQ(beeld.pixelColor(20, 5), mixedkleur(1));
    EXPECT_EQ(beeld.pixelColor(15, 25), mixedkleur(2));
    // (38, 34) is the last pixel inside the box, 25 + 14 - 1 and 15 + 20 - 1. The image started
    // black, so white there shows that the background was filled up to the corner.
    EXPECT_EQ(beeld.pixelColor(38, 34), QColor(Qt::white)) << "a text on white";
    // Where the glyphs land depends on the font found at run time, so one pixel of the pure colour
    // anywhere in the box is enough.
    bool groen = false;
    for (int x = 25; x < 39; ++x)
        for (int y = 15; y < 35; ++y)
            groen |= beeld.pixelColor(x, y) == QColor(0, 0x80, 0);
    EXPECT_TRUE(groen);
}

TEST(MixedLayout, FontsTwoPointsLarger)
{
    QFont punten(QStringLiteral("Arial"), 10);
    EXPECT_EQ(groterfont(punten, 2).pointSize(), 12);
    QFont pixels(QStringLiteral("Arial"));
    // A QFont holds its size either in points or in pixels, and pointSize() gives -1 after
    // setPixelSize, so this case needs its own conversion: 2·96/72 = 2.67, giving 13 + 3 = 16.
    pixels.setPixelSize(13);
    EXPECT_EQ(groterfont(pixels, 2).pixelSize(), 16) << "2 points are 3 pixels at 96 dpi (2.67 rounded)";
}

} // namespace
} // namespace pm
