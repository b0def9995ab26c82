// The Cournot duopoly without a window: the equilibria and profits worked out by hand, the exact
// fractions and their texts, the signs next to the arrows, both graphs' geometry with fixed
// text measures, the derivation's lines and the mark-up of one line.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "core/assen.h"
#include "core/tekenen.h"
#include "decisions/duopolie.h"
#include "testsupport.h"

namespace pm {
namespace {

// A character is as wide as the font's point size; a line is 5 pixels higher than that.
class Puntmaat : public ttekstmaat {
public:
    // Width depends only on the point size and the number of UTF-16 units, so the expected pixels
    // can be worked out by hand on a machine with other fonts. At 8 points "30" is 16 wide, and a
    // single sign at 10 points is 10 wide.
    int breedte(const QFont& f, const QString& t) const override { return f.pointSize() * static_cast<int>(t.size()); }
    int hoogte(const QFont& f) const override { return f.pointSize() + 5; }
    int leading(const QFont&) const override { return 0; }
    int ascent(const QFont& f) const override { return f.pointSize(); }
};

QFont vet8()
{
    // The size is given in points because Puntmaat multiplies by pointSize(), which Qt reports as
    // -1 for a font sized in pixels.
    QFont f(QStringLiteral("Arial"), 8);
    f.setBold(true);
    return f;
}

// An expected fraction. The sign sits in teller, while tekst is the displayed form with a space
// after the minus: {-3, 2, "- 3/2"}.
struct Breuk {
    std::int32_t teller, noemer;
    const char* tekst;
};

// Checks the flags, the two integers, the text and the value separately, so a fraction with the
// right value but not reduced, such as 48/9 for 16/3, still fails.
void verwachtbreuk(const tbreuk& f, const Breuk& b)
{
    EXPECT_TRUE(f.exact);
    EXPECT_TRUE(f.geldig);
    EXPECT_EQ(f.teller, b.teller);
    EXPECT_EQ(f.noemer, b.noemer);
    EXPECT_EQ(f.toontekst, QString::fromUtf8(b.tekst));
    // The cast on the numerator comes before the division. Without it 3/4 would be divided as
    // integers and the expected value would be 0.
    EXPECT_DOUBLE_EQ(double(f.waarde), double(b.teller) / b.noemer);
}

// One row of the table: the inputs of calculaties first, then what it must return. The rows are
// filled by position, so a field added or moved here means changing every row.
struct Markt {
    const char* naam;
    std::int32_t a, q0, c1, c2;
    long double x, y;
    // Expected, worked out by hand.
    Breuk helling, mintwee, xnash, ynash;
    // The price and profits belong to the production x, y of the row, while xster and yster are
    // the equilibrium, which does not depend on that production.
    long double p, P1, P2, xster, yster;
    // Empty when the slope is 1, so that the formula reads "15 - (x + y)" without a factor;
    // decimaal still holds "1" in that case.
    const char* hellingtekst;
    const char* decimaal;
    // Whether the equilibrium can be chosen. The expected value is false when one of the two
    // productions is negative; exactly 0 still counts as reachable.
    bool knop;
};

TEST(CournotModel, EquilibriaProfitsAndFractionsByHand)
{
    // With b = a / q0 the equilibrium is x* = (a - 2 c1 + c2) / (3b), and y* the same with the
    // costs exchanged. For q0 = 20 that is 12 / (9/4) = 16/3. For costs 3 and 14 it gives y* = (15
    // - 28 + 3) / 3 = -10/3. Profit is (p - c) times production, so firm 2 there has (5 - 14) * 5
    // = -45.
    const Markt gevallen[] = {
        {"the start: a = q0 = 15, b = 1",
         15, 15, 3, 3, 5, 5,
         {1, 1, "1"}, {-2, 1, "- 2"}, {4, 1, "4"}, {4, 1, "4"},
         5, 10, 10, 4, 4, "", "1", true},
        {"q0 = 20: b = 3/4, x* = 48/9 reduced",
         15, 20, 3, 3, 5, 5,
         {3, 4, "3/4"}, {-3, 2, "- 3/2"}, {16, 3, "16/3"}, {16, 3, "16/3"},
         7.5L, 22.5L, 22.5L, 16.0L / 3, 16.0L / 3, "3/4", "0.75", true},
        {"unequal costs 2 and 4, at the equilibrium (5, 3)",
         15, 15, 2, 4, 5, 3,
         {1, 1, "1"}, {-2, 1, "- 2"}, {5, 1, "5"}, {3, 1, "3"},
         7, 25, 9, 5, 3, "", "1", true},
        {"costs 3 and 14: firm 2 would produce below 0",
         15, 15, 3, 14, 5, 5,
         {1, 1, "1"}, {-2, 1, "- 2"}, {23, 3, "23/3"}, {-10, 3, "- 10/3"},
         5, 10, -45, 23.0L / 3, -10.0L / 3, "", "1", false},
        {"cost 9 against 3: firm 1's equilibrium is exactly 0, still a point to go to",
         15, 15, 9, 3, 1, 1,
         {1, 1, "1"}, {-2, 1, "- 2"}, {0, 1, "0"}, {6, 1, "6"},
         13, 4, 10, 0, 6, "", "1", true},
        {"cost 3 against 9: firm 2's equilibrium is exactly 0",
         15, 15, 3, 9, 1, 1,
         {1, 1, "1"}, {-2, 1, "- 2"}, {6, 1, "6"}, {0, 1, "0"},
         13, 10, 4, 6, 0, "", "1", true},
        {"cost 8 against 3: firm 1's equilibrium 2/3 lies between 0 and 1",
         15, 15, 8, 3, 1, 1,
         {1, 1, "1"}, {-2, 1, "- 2"}, {2, 3, "2/3"}, {17, 3, "17/3"},
         13, 5, 10, 2.0L / 3, 17.0L / 3, "", "1", true},
        {"a = 10, q0 = 30: b = 1/3, decimal text 0.333",
         10, 30, 1, 1, 3, 3,
         {1, 3, "1/3"}, {-2, 3, "- 2/3"}, {9, 1, "9"}, {9, 1, "9"},
         8, 21, 21, 9, 9, "1/3", "0.333", true},
    };
    for (const Markt& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Calculated once per row; the checks below read different parts of this one result, and
        // the trace above names the row when one of them fails.
        const tcournot m = calculaties(g.a, g.q0, g.c1, g.c2, g.x, g.y);
        verwachtbreuk(m.helling, g.helling);
        verwachtbreuk(m.mintweehelling, g.mintwee);
        verwachtbreuk(m.xnash, g.xnash);
        verwachtbreuk(m.ynash, g.ynash);
        // Here too the cast keeps the expected slope from being an integer division: 15 / 20 would
        // otherwise be 0 instead of 0.75.
        EXPECT_DOUBLE_EQ(double(m.b), double(g.a) / g.q0);
        EXPECT_DOUBLE_EQ(double(m.minb), -double(g.a) / g.q0);
        EXPECT_DOUBLE_EQ(double(m.winsten.q), double(g.x + g.y));
        // The model works in long double, but EXPECT_DOUBLE_EQ compares doubles, so both sides are
        // narrowed first. That leaves a tolerance of a few units in the last place.
        EXPECT_DOUBLE_EQ(double(m.winsten.p), double(g.p));
        EXPECT_DOUBLE_EQ(double(m.winsten.TC1), double(g.c1 * g.x));
        EXPECT_DOUBLE_EQ(double(m.winsten.TC2), double(g.c2 * g.y));
        EXPECT_DOUBLE_EQ(double(m.winsten.P1), double(g.P1));
        EXPECT_DOUBLE_EQ(double(m.winsten.P2), double(g.P2));
        EXPECT_DOUBLE_EQ(double(m.xster), double(g.xster));
        EXPECT_DOUBLE_EQ(double(m.yster), double(g.yster));
        EXPECT_EQ(m.hellingtekst, QString::fromUtf8(g.hellingtekst));
        EXPECT_EQ(m.decimalehellingtekst, QString::fromUtf8(g.decimaal));
        EXPECT_EQ(m.evenwichtknop, g.knop);
    }
}

TEST(CournotModel, ReactionLinesMeetTheAxesWhereEachFirmAnswersNothing)
{
    // b = 3/4: firm 1 answers y = 0 with (15 - 2) / (2 b) = 26/3 and is driven out at y = 52/3.
    const tcournot m = calculaties(15, 20, 2, 6, 1, 1);
    EXPECT_DOUBLE_EQ(double(m.reactie1x), 26.0 / 3);
    EXPECT_DOUBLE_EQ(double(m.reactie1y), 52.0 / 3);
    // Firm 2 has cost 6: it answers x = 0 with (15 - 6) / (2 * 3/4) = 6 and stops producing at x =
    // 9 / (3/4) = 12.
    EXPECT_DOUBLE_EQ(double(m.reactie2x), 12.0);
    EXPECT_DOUBLE_EQ(double(m.reactie2y), 6.0);
    // Both lines pass through the equilibrium.
    EXPECT_NEAR(double(m.xster), double(m.reactie1x - m.yster / 2), 1e-12);
    // A firm's best answer drops by half a unit for each unit the other makes. Here x* = 68/9 and
    // y* = 20/9, and 6 - 34/9 is 20/9 again. The small tolerance absorbs the rounding of these
    // ninths.
    EXPECT_NEAR(double(m.yster), double(m.reactie2y - m.xster / 2), 1e-12);
}

TEST(CournotModel, SignsOfASmallStepOfEachFirm)
{
    // The slope intercept a is 15 in every case, so q0 alone sets b. The expected signs follow
    // from the distance to the best answer: at y = 5 with b = 1 and cost 3 firm 1's profit is 7x -
    // x², with its top at 3.5, so at x = 5 a step down gains.
    struct Geval {
        const char* naam;
        std::int32_t q0, c1, c2;
        long double x, y;
        const char* tekens; // x down, x up, y down, y up
    } const gevallen[] = {
        {"the start: both firms produce too much", 15, 3, 3, 5, 5, "+-+-"},
        {"q0 = 20: firm 1 gains by producing more", 20, 3, 3, 5, 5, "-+-+"},
        {"at the equilibrium every step loses", 15, 3, 6, 5, 2, "----"},
        {"x at 3.4995, a step up lands as far beyond the top at 3.5", 15, 3, 3, 3.4995L, 5, "-=+-"},
        {"y at 3.4995 likewise", 15, 3, 3, 5, 3.4995L, "+--="},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tcournot m = calculaties(15, g.q0, g.c1, g.c2, g.x, g.y);
        // The four signs are joined in the order that the tekens field describes. Changing the
        // order here without changing the table would compare one firm's signs with the other's.
        const QString tekens = richtingteken(m.xomlaag) + richtingteken(m.xomhoog) + richtingteken(m.yomlaag) +
                               richtingteken(m.yomhoog);
        EXPECT_EQ(tekens, QString::fromUtf8(g.tekens));
    }
    // The unchanged sign is a difference below 1e-9, not an exact tie.
    const tcournot m = calculaties(15, 15, 3, 3, 3.4995L, 5);
    // The second argument is the slope with its sign, -1 for b = 1. The step is 0.001, from 3.4995
    // to 3.5005, so both points lie 0.0005 from the top at 3.5 and the profits agree up to
    // rounding.
    const twinsten boven = berekenwinsten(15, -1, 3, 3, 3.4995L + 0.001L, 5);
    EXPECT_LT(std::fabs(double(boven.P1 - m.winsten.P1)), 1e-9);
    EXPECT_EQ(m.xomhoog, twinstrichting::gelijk);
    // The step down goes to 3.4985, three times as far from the top, and the loss is large enough
    // to pass the threshold.
    EXPECT_EQ(m.xomlaag, twinstrichting::daalt);
}

TEST(CournotModel, DerivationLinesForQ0Twenty)
{
    // The costs are both 3, so the linear term becomes 15 - 3 = 12, and differentiating the square
    // turns 3/4 into 3/2. The whole list is compared, including blank lines and the exact spacing
    // within a line.
    const QStringList regels = uitwerking(calculaties(15, 20, 3, 3, 5, 5));
    const QStringList verwacht = {
        QStringLiteral("The production of firma 1 is 5.000"),
        QStringLiteral("The production of firma 2 is 5.000"),
        QStringLiteral("With this production the price is   p = 15 - 3/4(x + y)"),
        QString(),
        QStringLiteral("The profit of firm 1 is  (15 - 3/4(x + y)) * x- 3x"),
        QStringLiteral("Equals to  15 x - 3/4x² - 3/4xy - 3x"),
        QStringLiteral("Equals to  -3/4x² - 3/4xy + 12x"),
        QString(),
        QStringLiteral("The profit of firm 2 is  (15 - 3/4(x+y)) * y - 3y"),
        QStringLiteral("Equals to  15 y - 3/4y² - 3/4xy - 3y"),
        QStringLiteral("Equals to  -3/4y² - 3/4xy + 12y"),
        QString(),
        QStringLiteral("Differentiation of profit of firm 1 with respect to x is   - 3/2x - 3/4y + 12"),
        QStringLiteral("Differentiation of profit of firm 2 with respect to y is   - 3/2y - 3/4x + 12"),
        QString(),
        QStringLiteral("This gives the system of equations"),
        QStringLiteral("   - 3/2x - 3/4y + 12 =0"),
        QStringLiteral("   - 3/2y - 3/4x + 12 =0"),
        QString(),
        QStringLiteral("Solution of this system is the nash equilibrium"),
        QStringLiteral("   x{\\sub nash}= 16/3"),
        QStringLiteral("   y{\\sub nash}= 16/3"),
    };
    EXPECT_EQ(regels, verwacht);
}

TEST(CournotModel, DerivationWithSlopeOneAndUnequalCosts)
{
    // Slope 1 tests the leaving out of a factor 1: "-y²" and "- x", but "- 2y" after
    // differentiation. Firm 2's linear term is 15 - 6 = 9. The equilibrium is (5, 2) although the
    // production given is (4.25, 2).
    const QStringList regels = uitwerking(calculaties(15, 15, 3, 6, 4.25L, 2));
    ASSERT_EQ(regels.size(), 22);
    EXPECT_EQ(regels[0], QStringLiteral("The production of firma 1 is 4.250"));
    // The brackets stay when the factor disappears, since the minus sign still applies to the
    // whole sum.
    EXPECT_EQ(regels[2], QStringLiteral("With this production the price is   p = 15 - (x + y)"));
    EXPECT_EQ(regels[10], QStringLiteral("Equals to  -y² - xy + 9y"));
    EXPECT_EQ(regels[17], QStringLiteral("   - 2y - x + 9 =0"));
    // The literal holds a single backslash. The mark is still part of the line at this stage;
    // regelstukken later splits it into runs for drawing.
    EXPECT_EQ(regels[20], QStringLiteral("   x{\\sub nash}= 5"));
    EXPECT_EQ(regels[21], QStringLiteral("   y{\\sub nash}= 2"));
}

TEST(CournotModel, MarkupOfOneLine)
{
    struct Geval {
        const char* naam;
        const char* regel;
        // The expected runs, each a text and a number: 0 for ordinary text, 2 for a lowered run
        // and 3 for a raised one. An empty mark yields no run, yet the text on both sides of it
        // stays in two separate runs.
        std::vector<tregelstuk> stukken;
    } const gevallen[] = {
        {"plain", "This gives", {{QStringLiteral("This gives"), 0}}},
        {"empty: no runs", "", {}},
        {"lowered word",
         "   y{\\sub nash}= 16/3",
         {{QStringLiteral("   y"), 0}, {QStringLiteral("nash"), 2}, {QStringLiteral("= 16/3"), 0}}},
        {"raised at the start", "{\\sup 2}x", {{QStringLiteral("2"), 3}, {QStringLiteral("x"), 0}}},
        {"two marks", "a{\\sub i}b{\\sup j}",
         {{QStringLiteral("a"), 0}, {QStringLiteral("i"), 2}, {QStringLiteral("b"), 0}, {QStringLiteral("j"), 3}}},
        {"an empty mark", "a{\\}b", {{QStringLiteral("a"), 0}, {QStringLiteral("b"), 0}}},
        {"an unknown mark is dropped", "a{\\b x}c", {{QStringLiteral("a"), 0}, {QStringLiteral("c"), 0}}},
        {"an unclosed mark takes the rest", "a{\\sub xy", {{QStringLiteral("a"), 0}, {QStringLiteral("xy"), 2}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(regelstukken(QString::fromUtf8(g.regel)), g.stukken);
    }
}

TEST(CournotPlane, AxesRunToTheNextMultipleOf25AboveQ0)
{
    const struct {
        // The maximum is 25 * (q0 / 25 + 1) with integer division. So 24 gives 25 but 25 gives 50:
        // an exact multiple moves on to the next one, and q0 never lies on the very end of the
        // axis.
        std::int32_t q0, M;
    } gevallen[] = {{1, 25}, {15, 25}, {20, 25}, {24, 25}, {25, 50}, {49, 50}, {50, 75}};
    const Puntmaat maat;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.q0);
        // A new pair of axes for every case, because vlakindeling fills them; values left from the
        // previous case could otherwise hide a field that was not set.
        t_assen assen;
        const tvlakindeling d =
            vlakindeling(calculaties(15, g.q0, 3, 3, 5, 5), assen, QSize(600, 400), true, vet8(), maat);
        EXPECT_EQ(d.M, g.M);
        EXPECT_EQ(assen.horizontaal.maximum, g.M);
        EXPECT_EQ(assen.verticaal.maximum, g.M);
        EXPECT_EQ(assen.horizontaal.minimum, 0);
        // Five intervals on both axes, so one interval is M / 5: 5 units for M = 25 and 10 units
        // for M = 50.
        EXPECT_EQ(assen.horizontaal.aantalintervallen, 5);
        EXPECT_EQ(assen.verticaal.aantalintervallen, 5);
    }
}

// 600 by 400 with lines 13 high: the vertical axis from 39 to 361 at x 60, the horizontal one
// from 60 to 540; 19.2 pixels per unit across, 12.88 up.
TEST(CournotPlane, GeometryAtTheStart)
{
    t_assen assen;
    const Puntmaat maat;
    const tvlakindeling d =
        vlakindeling(calculaties(15, 15, 3, 3, 5, 5), assen, QSize(600, 400), true, vet8(), maat);
    // The axes are an output of the layout call, so they may be read only after it.
    const t_as& v = assen.verticaal;
    const t_as& h = assen.horizontaal;
    EXPECT_EQ(std::vector<int>({v.links, v.rechts, v.boven, v.onder}), std::vector<int>({60, 60, 39, 361}));
    EXPECT_EQ(std::vector<int>({h.links, h.rechts, h.boven, h.onder}), std::vector<int>({60, 540, 361, 361}));
    EXPECT_TRUE(h.horizontaal);
    EXPECT_FALSE(v.horizontaal);
    // A QRect made from two points includes both corners. The right side is therefore 539, one
    // less than the axis end at 540, while the bottom is the axis row 361 itself.
    EXPECT_EQ(d.kader, QRect(QPoint(60, 39), QPoint(539, 361)));
    // Across: 60 + 5 * 19.2 = 156 exactly. Upwards the pixel row falls as the value rises: 361 - 5
    // * 12.88 = 296.6, which is rounded.
    EXPECT_EQ(d.hor.pixel(5), 156);
    EXPECT_EQ(d.vert.pixel(5), 297); // 296.6
    EXPECT_DOUBLE_EQ(double(d.hor.waarde(156)), 5.0);
    // The way back accepts a fraction of a pixel. Starting from the rounded 297 would give about
    // 4.97, so the exact 296.6 is used to test the inverse.
    EXPECT_NEAR(double(d.vert.waarde(296.6L)), 5.0, 1e-12);

    // Firm 1's arrow points up at x = 5 from 30 pixels below the axis; firm 2's points right.
    EXPECT_EQ(d.pijlx.vorm, QPolygon({QPoint(151, 391), QPoint(161, 391), QPoint(161, 376), QPoint(166, 376),
                                      QPoint(156, 366), QPoint(146, 376), QPoint(151, 376)}));
    // The area that reacts to the mouse is wider than the drawn arrow: 15 pixels to either side of
    // the centre 156 against 10 for the arrowhead. The second corner is inclusive, hence 170 and
    // 390.
    EXPECT_EQ(d.pijlx.raak, QRect(QPoint(141, 366), QPoint(170, 390)));
    EXPECT_EQ(d.pijlx.kleur, QColor(Qt::blue));
    // The 10-point sign "+" ends 6 pixels left of the arrow.
    EXPECT_EQ(d.pijlx.omlaag.tekst, QStringLiteral("+"));
    // 156 - 6 - 10 = 140, where 10 is the width of one character at 10 points.
    EXPECT_EQ(d.pijlx.omlaag.plek, QPoint(140, 381));
    EXPECT_EQ(d.pijlx.omhoog.tekst, QStringLiteral("-"));
    EXPECT_EQ(d.pijlx.omhoog.plek, QPoint(164, 381));
    EXPECT_TRUE(d.pijlx.omlaag.groot);
    EXPECT_EQ(d.pijly.vorm, QPolygon({QPoint(30, 292), QPoint(30, 302), QPoint(45, 302), QPoint(45, 307),
                                      QPoint(55, 297), QPoint(45, 287), QPoint(45, 292)}));
    EXPECT_EQ(d.pijly.raak, QRect(QPoint(30, 282), QPoint(54, 311)));
    // The vertical arrow has its signs above and below: the lower one starts 6 pixels under the
    // centre row 297.
    EXPECT_EQ(d.pijly.omlaag.plek, QPoint(30, 303));
    EXPECT_EQ(d.pijly.omhoog.plek, QPoint(30, 276)); // 297 - 6 - 15
    EXPECT_EQ(d.pijly.kleur, QColor(Qt::red));
    EXPECT_TRUE(d.pijly.omlaag.groot);
    EXPECT_TRUE(d.pijly.omhoog.groot);
    EXPECT_TRUE(d.pijlx.omhoog.groot);

    // The first line rises from the quantity x on the horizontal axis to the point (x, y), and the
    // second runs from there to the vertical axis. The direction matters, since QLine compares its
    // end points in order.
    EXPECT_EQ(d.hulplijnen, std::vector<QLine>({QLine(156, 361, 156, 297), QLine(156, 297, 60, 297)}));

    // Texts from 60 + 7h = 151, the first at the middle 200 less 5h.
    ASSERT_FALSE(d.tegroot);
    // Rows are counted in line heights of 13 from the first at 135: the others lie 2, 3, 6 and 7
    // lines lower, at 161, 174, 213 and 226. The gaps separate the price and the two firms.
    struct T {
        const char* tekst;
        int y;
        QColor kleur;
    } const teksten[] = {{"Price : 5.000", 135, Qt::black},
                         {"x = 5.000", 161, Qt::blue},
                         {"Profit 1: 10.000", 174, Qt::blue},
                         {"y = 5.000", 213, Qt::red},
                         {"Profit 2 : 10.000", 226, Qt::red}};
    // The sizes must agree before the loop indexes both lists side by side.
    ASSERT_EQ(d.teksten.size(), std::size(teksten));
    for (std::size_t i = 0; i < d.teksten.size(); ++i) {
        SCOPED_TRACE(teksten[i].tekst);
        EXPECT_EQ(d.teksten[i].tekst, QString::fromUtf8(teksten[i].tekst));
        EXPECT_EQ(d.teksten[i].plek, QPoint(151, teksten[i].y));
        EXPECT_EQ(d.teksten[i].kleur, teksten[i].kleur);
        EXPECT_FALSE(d.teksten[i].groot);
    }
    // Firm 2's line from y = 6 to x = 12, firm 1's from y = 12 to x = 6.
    EXPECT_EQ(d.reactielijnen, std::vector<QLine>({QLine(60, 284, 290, 361), QLine(60, 206, 175, 361)}));
    // The equilibrium (4, 4) on both axes.
    ASSERT_EQ(d.stippen.size(), 2u);
    // The first dot is y* on the vertical axis: 361 - 4 * 12.88 = 309.48, so row 309. The second
    // is x* on the horizontal axis: 60 + 4 * 19.2 = 136.8, so column 137.
    EXPECT_EQ(d.stippen[0].midden, QPoint(60, 309));
    EXPECT_EQ(d.stippen[0].kleur, QColor(Qt::red));
    EXPECT_EQ(d.stippen[1].midden, QPoint(137, 361));
    EXPECT_EQ(d.stippen[1].kleur, QColor(Qt::blue));
}

TEST(CournotPlane, JointProductionAboveQ0ShowsOnlyTheWarning)
{
    t_assen assen;
    const Puntmaat maat;
    const tvlakindeling d =
        vlakindeling(calculaties(15, 15, 3, 3, 10, 6), assen, QSize(600, 400), true, vet8(), maat);
    // 10 + 6 = 16 exceeds q0 = 15. The single text takes the place of the price, in the larger
    // font and in red.
    EXPECT_TRUE(d.tegroot);
    ASSERT_EQ(d.teksten.size(), 1u);
    EXPECT_EQ(d.teksten[0].tekst, QStringLiteral("Joined production is 16.000. This is too large"));
    EXPECT_EQ(d.teksten[0].kleur, QColor(Qt::red));
    EXPECT_TRUE(d.teksten[0].groot);
    EXPECT_EQ(d.teksten[0].plek, QPoint(151, 135));
    // The reaction lines disappear together with the price and profit texts.
    EXPECT_TRUE(d.reactielijnen.empty());
    // Arrows, guide lines and dots stay.
    EXPECT_EQ(d.pijlx.raak.left() + 15, d.hor.pixel(10));
    EXPECT_EQ(d.hulplijnen.size(), 2u);
    EXPECT_EQ(d.stippen.size(), 2u);
    // Exactly q0 is not too large.
    EXPECT_FALSE(vlakindeling(calculaties(15, 15, 3, 3, 10, 5), assen, QSize(600, 400), true, vet8(), maat).tegroot);
}

TEST(CournotPlane, DotsOnlyWhenAskedAndStillPlacedBelowZero)
{
    t_assen assen;
    const Puntmaat maat;
    const tcournot m = calculaties(15, 15, 3, 14, 5, 5);
    // The flag alone removes the dots; the model passed in is the same in both calls.
    EXPECT_TRUE(vlakindeling(m, assen, QSize(600, 400), false, vet8(), maat).stippen.empty());
    // For costs 3 and 14 evenwichtknop is false, but the layout does not look at that: with the
    // flag set it places both dots. Row 404 is below the last row, 399, of a picture 400 high.
    const tvlakindeling d = vlakindeling(m, assen, QSize(600, 400), true, vet8(), maat);
    ASSERT_EQ(d.stippen.size(), 2u);
    // y* = -10/3 lies 42.9 pixels below the axis; x* = 23/3 at 60 + 147.2.
    EXPECT_EQ(d.stippen[0].midden, QPoint(60, 404));
    EXPECT_EQ(d.stippen[1].midden, QPoint(207, 361));
}

// 400 by 200, lines 13 high: the price axis from 13 to 161 at 16 + 16 + 20 = 52 (the widest
// label "30" and "hh", 8 pixels a character), the quantity axis from 52 to 400 - 23 x 8 = 216.
TEST(CournotPriceLine, GeometryAndTexts)
{
    const Puntmaat maat;
    // The handles are found from 148 pixels for 30 price units and 164 pixels for 60 quantity
    // units. At the start that gives 161 - 15 * 148 / 30 = 87 and 52 + 15 * 164 / 60 = 93.
    struct Geval {
        const char* naam;
        std::int32_t a, q0;
        QPoint agreep, q0greep;
        std::vector<const char*> teksten;
    } const gevallen[] = {
        {"the start: slope 1 has no text", 15, 15, QPoint(52, 87), QPoint(93, 161), {"p = 15 -  q "}},
        {"q0 = 20: the fraction and the decimal", 15, 20, QPoint(52, 87), QPoint(107, 161),
         {"p = 15 - 3/4 q ", "p = 15 - 0.75 q"}},
        {"a = 30, q0 = 60: slope 1/2", 30, 60, QPoint(52, 13), QPoint(216, 161), {"p = 30 - 1/2 q ", "p = 30 - 0.5 q"}},
        {"a = 20, q0 = 10: slope 2 is whole", 20, 10, QPoint(52, 62), QPoint(79, 161), {"p = 20 - 2 q "}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        t_assen assen;
        const taanbodindeling d = aanbodindeling(calculaties(g.a, g.q0, 3, 3, 5, 5), assen, QSize(400, 200), vet8(), maat);
        const t_as& p = assen.verticaal;
        const t_as& q = assen.horizontaal;
        EXPECT_EQ(std::vector<int>({p.links, p.rechts, p.boven, p.onder}), std::vector<int>({52, 52, 13, 161}));
        EXPECT_EQ(std::vector<int>({q.links, q.rechts, q.boven, q.onder}), std::vector<int>({52, 216, 161, 161}));
        // The price scale runs to 30 and the quantity scale to 60 in all four cases, whatever a
        // and q0 are. That is why a = 30 and q0 = 60 put the handles exactly on the axis ends.
        EXPECT_EQ(p.maximum, 30);
        EXPECT_EQ(p.aantalintervallen, 6);
        EXPECT_EQ(q.maximum, 60);
        EXPECT_EQ(q.aantalintervallen, 6);
        EXPECT_EQ(d.agreep, g.agreep);
        EXPECT_EQ(d.q0greep, g.q0greep);
        EXPECT_EQ(d.lijn, QLine(g.agreep, g.q0greep));
        // A square of 4 by 4 pixels that starts 2 pixels up and left of the handle. For a handle
        // at column 52 it covers columns 50 to 53.
        EXPECT_EQ(d.avak, QRect(g.agreep - QPoint(2, 2), QSize(4, 4)));
        EXPECT_EQ(d.q0vak, QRect(g.q0greep - QPoint(2, 2), QSize(4, 4)));
        // A decimal line is expected only when the slope is a real fraction, so slopes 1 and 2
        // have one text and 3/4 has two.
        ASSERT_EQ(d.teksten.size(), g.teksten.size());
        for (std::size_t i = 0; i < g.teksten.size(); ++i) {
            EXPECT_EQ(d.teksten[i].tekst, QString::fromUtf8(g.teksten[i]));
            // Both texts start 10 pixels right of the quantity axis end at 216, the second three
            // line heights below the first: 13 + 39 = 52.
            EXPECT_EQ(d.teksten[i].plek, QPoint(226, i == 0 ? 13 : 52));
        }
        // The handles turn back into their values.
        EXPECT_NEAR(double(d.hoeveelheid.waarde(d.q0greep.x())), g.q0, 0.2);
        // Rounding to a pixel loses at most half of one, which is about 0.10 in price and 0.18 in
        // quantity. The tolerance of 0.2 covers both.
        EXPECT_NEAR(double(d.prijs.waarde(d.agreep.y())), g.a, 0.2);
    }
}

// A line drawn without smoothing passes within a pixel of the point.
bool zwartbij(const QImage& beeld, QPoint p)
{
    // Looks one row up and down in the same column, because the centre of a sloping QLine is
    // rounded to whole pixels and may miss the drawn row.
    for (int dy = -1; dy <= 1; ++dy)
        if (beeld.pixelColor(p + QPoint(0, dy)) == QColor(Qt::black))
            return true;
    return false;
}

// The bounding box of the pixels in `zoek` that are mostly of the colour's one channel.
QRect inkt(const QImage& beeld, const QRect& zoek, Qt::GlobalColor kleur)
{
    // A null rectangle: uniting it with the first pixel found gives that pixel, and if none is
    // found it stays empty, which is what callers test with isEmpty().
    QRect uit;
    for (int y = zoek.top(); y <= zoek.bottom(); ++y)
        for (int x = zoek.left(); x <= zoek.right(); ++x) {
            const QColor c = beeld.pixelColor(x, y);
            // Smoothed text has blended edges, so the limits leave a margin. Pure red passes, but
            // red half blended with white is about (255, 128, 128) and does not count. A colour
            // other than red or blue falls through to the test for dark pixels.
            const bool raak = kleur == Qt::red    ? c.red() > 150 && c.green() < 110 && c.blue() < 110
                              : kleur == Qt::blue ? c.blue() > 150 && c.red() < 110 && c.green() < 110
                                                  : c.red() < 110 && c.green() < 110 && c.blue() < 110;
            if (raak)
                uit |= QRect(x, y, 1, 1);
        }
    // The box covers the outermost matching pixels only; it says nothing about gaps between them.
    return uit;
}

TEST(CournotPictures, DrawWhatTheLayoutPlaced)
{
    // Real measures: the picture is what the window copies. It starts grey, so that what the
    // drawing leaves white shows it was painted.
    QImage beeld = maakbitmap(600, 400);
    beeld.fill(Qt::gray);
    // Measures with the fonts of the picture itself, so that layout and drawing agree on text
    // sizes.
    const tapparaatmaat maat(&beeld);
    t_assen assen;
    const tvlakindeling d = vlakindeling(calculaties(15, 15, 3, 3, 5, 5), assen, beeld.size(), true, vet8(), maat);
    {
        // The inner block ends the painter before the picture is read. The layout must come first,
        // since tekenvlak takes its positions from d and assen.
        QPainter p(&beeld);
        tekenvlak(p, d, assen, vet8());
    }
    EXPECT_EQ(beeld.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(beeld.pixelColor(599, 399), QColor(Qt::white));
    // The frame on its own outer pixels.
    EXPECT_EQ(beeld.pixelColor(d.kader.left() + 100, d.kader.top()), QColor(Qt::black));
    // One row further in the picture is white again, so the frame is a single pixel thick and lies
    // inside its rectangle.
    EXPECT_EQ(beeld.pixelColor(d.kader.left() + 100, d.kader.top() + 1), QColor(Qt::white));
    EXPECT_EQ(beeld.pixelColor(d.kader.right(), d.kader.top() + 5), QColor(Qt::black));
    EXPECT_EQ(beeld.pixelColor(d.kader.right() + 1, d.kader.top() + 5), QColor(Qt::white));
    // Both axes' ticks and labels, outside the frame.
    const int tien = d.hor.pixel(10);
    EXPECT_EQ(beeld.pixelColor(tien, d.kader.bottom() + 2), QColor(Qt::black));
    EXPECT_EQ(beeld.pixelColor(58, d.vert.pixel(10)), QColor(Qt::black));
    EXPECT_FALSE(inkt(beeld, QRect(tien - 10, d.kader.bottom() + 4, 20, 12), Qt::black).isEmpty());
    EXPECT_FALSE(inkt(beeld, QRect(20, d.vert.pixel(10) - 6, 36, 12), Qt::black).isEmpty());
    // The signs beside the arrows, blue and red.
    for (const tpijl* pijl : {&d.pijlx, &d.pijly})
        for (const tgrafiektekst* t : {&pijl->omlaag, &pijl->omhoog})
            EXPECT_FALSE(inkt(beeld, QRect(t->plek, QSize(14, 18)), pijl == &d.pijlx ? Qt::blue : Qt::red).isEmpty())
                << t->tekst.toStdString();
    EXPECT_EQ(beeld.pixelColor(d.stippen[0].midden), QColor(Qt::red));
    EXPECT_EQ(beeld.pixelColor(d.stippen[1].midden), QColor(Qt::blue));
    // Outlined in their own colour.
    EXPECT_GT(beeld.pixelColor(d.stippen[0].midden + QPoint(5, 0)).red(), 200);
    EXPECT_GT(beeld.pixelColor(d.stippen[1].midden + QPoint(0, -5)).blue(), 200);
    // Point 4 is the tip in both polygons, as the fixed positions in GeometryAtTheStart show, so
    // this pixel lies on the arrow whatever the font measures are.
    EXPECT_EQ(beeld.pixelColor(d.pijlx.vorm.point(4)), QColor(Qt::blue));
    EXPECT_EQ(beeld.pixelColor(d.pijly.vorm.point(4)), QColor(Qt::red));
    // Ten pixels above the start of the first guide line, away from the axis and the frame, which
    // are black as well.
    EXPECT_EQ(beeld.pixelColor(d.hulplijnen[0].p1() + QPoint(0, -10)), QColor(Qt::black));
    EXPECT_TRUE(zwartbij(beeld, d.reactielijnen[0].center()));
    EXPECT_EQ(beeld.pixelColor(d.kader.center()), QColor(Qt::white));


    // The warning in the larger font: its ink reaches as far as that font's width.
    QImage waarschuwing = maakbitmap(600, 400);
    // The production 10 and 6 gives the warning layout. The same assen is filled again, which is
    // possible because the first picture has already been drawn.
    const tvlakindeling w = vlakindeling(calculaties(15, 15, 3, 3, 10, 6), assen, waarschuwing.size(), true, vet8(), maat);
    {
        QPainter p(&waarschuwing);
        tekenvlak(p, w, assen, vet8());
    }
    const tgrafiektekst& t = w.teksten[0];
    const int breed = maat.breedte(grotefont(vet8()), t.tekst), smal = maat.breedte(vet8(), t.tekst);
    // The next checks distinguish the two fonts by how far the text reaches, so they mean
    // something only if the widths are clearly different.
    ASSERT_GT(breed, smal + 20);
    // The search goes 20 pixels beyond the expected width, so that ink running too far is found
    // and fails the last check.
    const QRect rood = inkt(waarschuwing, QRect(t.plek, QSize(breed + 20, maat.hoogte(grotefont(vet8())))), Qt::red);
    EXPECT_GT(rood.right(), t.plek.x() + (breed + smal) / 2);
    EXPECT_LE(rood.right(), t.plek.x() + breed);

    QImage prijs = maakbitmap(400, 200);
    prijs.fill(Qt::gray);
    const tapparaatmaat prijsmaat(&prijs);
    // This layout fills assen with the price and quantity axes, so the plane can no longer be
    // drawn with it after this line.
    const taanbodindeling a = aanbodindeling(calculaties(15, 20, 3, 3, 5, 5), assen, prijs.size(), vet8(), prijsmaat);
    {
        QPainter p(&prijs);
        tekenaanbod(p, a, assen, vet8());
    }
    // bottomRight() of a QRect is its last pixel, so both corners lie inside the 4 by 4 square and
    // must be filled.
    for (const QRect& r : {a.avak, a.q0vak})
        for (const QPoint& hoek : {r.topLeft(), r.bottomRight()})
            EXPECT_EQ(prijs.pixelColor(hoek), QColor(Qt::black));
    EXPECT_TRUE(zwartbij(prijs, a.lijn.center()));
    for (const QPoint hoek : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 199), QPoint(399, 199)})
        EXPECT_EQ(prijs.pixelColor(hoek), QColor(Qt::white));
    // Both axes with their lines, ticks and labels.
    const t_as& pas = assen.verticaal;
    const t_as& qas = assen.horizontaal;
    // With six intervals the middle of an axis has a tick of its own; three pixels further the
    // black can come only from the axis line.
    EXPECT_EQ(prijs.pixelColor(pas.links, (pas.boven + pas.onder) / 2 + 3), QColor(Qt::black));
    EXPECT_EQ(prijs.pixelColor((qas.links + qas.rechts) / 2 + 3, qas.onder), QColor(Qt::black));
    // Intervals are 5 in price and 10 in quantity, so 20 and 40 both fall on a tick with a label.
    const int p20 = a.prijs.pixel(20), q40 = a.hoeveelheid.pixel(40);
    EXPECT_EQ(prijs.pixelColor(pas.links - 2, p20), QColor(Qt::black));
    EXPECT_EQ(prijs.pixelColor(q40, qas.onder + 2), QColor(Qt::black));
    EXPECT_FALSE(inkt(prijs, QRect(pas.links - 30, p20 - 6, 24, 12), Qt::black).isEmpty());
    EXPECT_FALSE(inkt(prijs, QRect(q40 - 10, qas.onder + 4, 20, 12), Qt::black).isEmpty());
    for (const tgrafiektekst& t : a.teksten)
        EXPECT_FALSE(inkt(prijs, QRect(t.plek, QSize(60, 14)), Qt::black).isEmpty()) << t.tekst.toStdString();
}

} // namespace
} // namespace pm
