/*
 * Checks the arithmetic that places a picture on a printed page and lets the user drag it in a
 * preview. The printer is measured first with meetprinter; calculateform then fits the page into
 * the window and the picture onto the page, correcting the placement in centimetres where it does
 * not fit. A drag goes from sleepbijdruk, which picks its kind, through sleepomtrek, which gives
 * the outline for a pointer position, to sleeplos, which turns the stored outline back into
 * centimetres. The last step, doelrechthoek, gives the rectangle in printer pixels. Expected
 * values are mostly whole preview pixels, worked out for one window and printer.
 */
#include "output/beeldplaatsing.h"

#include <gtest/gtest.h>

namespace pm {
namespace {

// A 600 dpi printer with a printable area of 8 x 11 inches; a window of 560 x 640 with a tool
// bar of 40. The page on the preview is then (65, 5, 494, 595), 429 x 590 pixels.
constexpr int kVenster = 560, kClient = 640, kPanel = 40;

tbeeldgeometrie geometrie(int bronbreedte, int bronhoogte)
{
    tbeeldgeometrie g;
    g.handvatmaat = 10;
    // Right and bottom are the last pixel, not one past it, so a source of 200 x 100 has the ratio
    // 199 / 99 in all the sums below.
    g.printbron = {0, 0, bronbreedte - 1, bronhoogte - 1};
    meetprinter(g, 600, 600, 4800, 6600);
    return g;
}

::testing::AssertionResult isrect(const trect& r, const trect& e)
{
    if (r == e)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom
                                         << ") instead of (" << e.left << ", " << e.top << ", " << e.right << ", "
                                         << e.bottom << ")";
}

TEST(Beeldplaatsing, PixelsPerCentimetreDivideBy2514AndTruncate)
{
    // 600 / 2.514 is 238.66 and 72 / 2.514 is 28.64; rounding would give 239 and 29, so these rows
    // prove the truncation.
    struct Geval { int dpi; int verwacht; } gevallen[] = {{600, 238}, {300, 119}, {96, 38}, {1200, 477}, {72, 28}};
    for (const Geval& c : gevallen) {
        tbeeldgeometrie g;
        meetprinter(g, c.dpi, c.dpi, 1000, 1000);
        EXPECT_EQ(g.pixelspercmx, c.verwacht) << c.dpi;
        EXPECT_EQ(g.pixelspercmy, c.verwacht) << c.dpi;
    }
}

TEST(Beeldplaatsing, RoundsHalvesToEven)
{
    // A tie goes to the even neighbour, so 1.5 and 2.5 both give 2. The 2.51 row shows that
    // anything above the half still rounds up.
    struct Geval { long double x; int verwacht; } gevallen[] = {{0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-0.5L, 0}, {-1.5L, -2}, {2.51L, 3}};
    for (const Geval& c : gevallen)
        EXPECT_EQ(rondaf(c.x), c.verwacht) << double(c.x);
}

TEST(Beeldplaatsing, CalculateformFitsThePageShapeIntoTheRoom)
{
    // The page keeps 5 pixels above and below and at least 10 at each side. In the first row the
    // height is 640 − 40 − 10 = 590, the width 590 · 4800 / 6600 = 429 and the left edge (560 −
    // 429) / 2 = 65. In the narrow room the width of 300 − 20 = 280 sets a height of 385.
    struct Geval { const char* naam; int breedte, hoogte; trect pagina; } gevallen[] = {
        {"tall room: the height sets the page", kVenster, kClient, {65, 5, 494, 595}},
        {"wide room", 1000, 500, {336, 5, 663, 455}},
        {"narrow room: the width sets the page", 300, 900, {10, 5, 290, 390}},
    };
    for (const Geval& c : gevallen) {
        tbeeldgeometrie g = geometrie(200, 100);
        tbeeldplaats p;
        calculateform(g, p, c.breedte, c.hoogte, kPanel);
        EXPECT_TRUE(isrect(g.pagina, c.pagina)) << c.naam;
        // Each scale follows from the page after rounding to whole pixels, so the two differ
        // slightly: 429 / 4800 against 590 / 6600.
        EXPECT_DOUBLE_EQ(double(g.schaalx), double(c.pagina.right - c.pagina.left) / 4800) << c.naam;
        EXPECT_DOUBLE_EQ(double(g.schaaly), double(c.pagina.bottom - c.pagina.top) / 6600) << c.naam;
    }
}

TEST(Beeldplaatsing, MakeimageFitsThePictureOnThePage)
{
    // Preview pixels per centimetre, about 21.27 each way. Three centimetres are 63.8 pixels,
    // drawn as 64, which puts the left edge at 65 + 64 = 129.
    const long double sx = 238 * (429.0L / 4800), sy = 238 * (590.0L / 6600);
    // The inner page is one handle of 10 smaller on every side, 409 x 570. A width of 30 cm would
    // be 638 pixels and is cut to 409, starting 10 from the page edge. Left and top may go down to
    // 0, but right and bottom stop one handle before the edge, at 484 and 585.
    struct Geval {
        const char* naam;
        int bronbreedte, bronhoogte;
        long double links, boven, breedte;
        trect beeld;
        long double nalinks, naboven, nabreedte;
    } gevallen[] = {
        {"fits as placed", 200, 100, 3, 3, 15, {129, 69, 448, 228}, 3, 3, 15},
        {"wider than the page: the inner page width", 200, 100, 3, 3, 30, {75, 69, 484, 272}, 10 / sx, 3, 409 / sx},
        {"taller than the page: the inner height, width by the ratio", 100, 400, 3, 3, 15, {129, 15, 270, 585}, 3, 10 / sy,
         (15 * sx) * 570 / ((15 * sx) * 399 / 99) / sx},
        {"may reach the left and top edges", 200, 100, -2, -1, 15, {65, 5, 384, 164}, 0, 0, 15},
        {"keeps a handle free at the right and the bottom", 200, 100, 50, 50, 15, {165, 426, 484, 585},
         (10 + 409 - 15 * sx) / sx, (10 + 570 - (15 * sx) * 99 / 199) / sy, 15},
    };
    for (const Geval& c : gevallen) {
        tbeeldgeometrie g = geometrie(c.bronbreedte, c.bronhoogte);
        // The height goes in as 0; calculateform has to fill it from the width and the source
        // ratio, which the last check confirms.
        tbeeldplaats p{c.links, c.boven, c.breedte, 0, 1};
        calculateform(g, p, kVenster, kClient, kPanel);
        EXPECT_TRUE(isrect(g.beeld, c.beeld)) << c.naam;
        EXPECT_TRUE(isrect(g.grijprand, {c.beeld.left - 10, c.beeld.top - 10, c.beeld.right + 10, c.beeld.bottom + 10}))
            << c.naam;
        // The placement keeps its fractions: only the rectangles are rounded to pixels, so 3 cm
        // must come back as 3 and not as 64 / sx.
        EXPECT_NEAR(double(p.links), double(c.nalinks), 1e-9) << c.naam;
        EXPECT_NEAR(double(p.boven), double(c.naboven), 1e-9) << c.naam;
        EXPECT_NEAR(double(p.breedte), double(c.nabreedte), 1e-9) << c.naam;
        const long double a = static_cast<long double>(c.bronbreedte - 1) / (c.bronhoogte - 1);
        EXPECT_NEAR(double(p.hoogte * sy), double(p.breedte * sx / a), 1e-9) << c.naam << ": height from the ratio";
    }
}

// The picture of 200 x 100 as placed at first: beeld (129, 69, 448, 228), grab rectangle
// (119, 59, 458, 238), side handles at x 283 and y 143.
struct Sleepvlak : ::testing::Test {
    tbeeldgeometrie g = geometrie(200, 100);
    tbeeldplaats p;
    // Runs before each test, so every drag starts from the same placement.
    void SetUp() override { calculateform(g, p, kVenster, kClient, kPanel); }
};

TEST_F(Sleepvlak, APressChoosesTheDragByTheHandleNearIt)
{
    ASSERT_EQ(g.middenx, 283);
    ASSERT_EQ(g.middeny, 143);
    // The side handles react only when zijden is set; without it a press there starts nothing,
    // while the inside still moves the picture. The last row presses on x 129, the left edge of
    // the picture itself, which counts as neither handle nor inside.
    struct Geval { int x, y; bool zijden; int soort; } gevallen[] = {
        {120, 60, true, sleeplinksboven},   {457, 60, true, sleeprechtsboven}, {120, 237, true, sleeplinksonder},
        {457, 237, true, sleeprechtsonder}, {121, 145, true, sleeplinks},       {455, 140, true, sleeprechts},
        {285, 61, true, sleepboven},        {280, 236, true, sleeponder},       {300, 150, true, sleepverplaats},
        {121, 145, false, sleepgeen},       {285, 61, false, sleepgeen},        {300, 150, false, sleepverplaats},
        {30, 30, true, sleepgeen},          {600, 150, true, sleepgeen},        {129, 150, true, sleepgeen},
    };
    for (const Geval& c : gevallen) {
        const tsleep s = sleepbijdruk(g, c.zijden, c.x, c.y);
        EXPECT_EQ(s.soort, c.soort) << c.x << ", " << c.y << (c.zijden ? " with" : " without") << " side handles";
        // A press alone gives no outline; that takes a call of sleepomtrek.
        EXPECT_FALSE(s.heeftomtrek());
    }
}

TEST_F(Sleepvlak, ACornerDragKeepsTheShownRatio)
{
    const long double voor = static_cast<long double>(g.beeld.right - g.beeld.left) / (g.beeld.bottom - g.beeld.top);
    struct Geval { int vanx, vany, naarx, naary; } gevallen[] = {
        {457, 237, 400, 250}, {457, 237, 300, 150}, {120, 60, 100, 40}, {120, 60, 200, 120}, {457, 60, 440, 50}, {120, 237, 150, 220},
    };
    for (const Geval& c : gevallen) {
        tsleep s = sleepbijdruk(g, true, c.vanx, c.vany);
        const std::optional<trect> f = sleepomtrek(g, s, c.naarx, c.naary);
        ASSERT_TRUE(f) << c.naarx << ", " << c.naary;
        // The outline runs around the handles, 10 pixels outside the picture on each side, so 20
        // comes off both sizes before the ratio is taken. The tolerance covers the rounding to
        // whole pixels.
        const long double na = static_cast<long double>(f->right - f->left - 20) / (f->bottom - f->top - 20);
        EXPECT_NEAR(double(na), double(voor), 0.02) << c.naarx << ", " << c.naary;
        s.omtrek = *f;
        // The drop changes both the geometry and the placement, so it works on copies and the next
        // row starts afresh.
        tbeeldgeometrie h = g;
        tbeeldplaats q = p;
        sleeplos(h, q, s);
        EXPECT_EQ(q.factor, 1) << "a corner leaves the stretch alone";
    }
    // Worked by hand: the bottom-right corner to (400, 250) lands on the diagonal at (472, 240).
    tsleep s = sleepbijdruk(g, true, 457, 237);
    // The pointer at y 250 puts the picture's bottom at 240, a height of 171. The ratio 319 / 159
    // makes the width 343, so the right edge is 472, and the outline adds 10 to both.
    EXPECT_TRUE(isrect(*sleepomtrek(g, s, 400, 250), {119, 59, 482, 250}));
}

TEST_F(Sleepvlak, ACornerIsRefusedOutsideThePageAndASideKeepsItsMinimum)
{
    tsleep s = sleepbijdruk(g, true, 457, 60);
    // The top at 16 would make the picture 212 high and so about 425 wide, ending at 554, past the
    // page edge at 494. That gives no outline at all, whereas a size below the minimum gives the
    // starting one.
    EXPECT_FALSE(sleepomtrek(g, s, 493, 6)) << "the corner would land right of the page";
    s = sleepbijdruk(g, true, 121, 145);
    // From 440 to 458 leaves 18 pixels, under the minimum of four handles or 40; 417 leaves 41 and
    // is accepted.
    EXPECT_TRUE(isrect(*sleepomtrek(g, s, 440, 145), g.grijprand)) << "no more than 4 handles wide";
    EXPECT_TRUE(isrect(*sleepomtrek(g, s, 417, 145), {417, 59, 458, 238}));
    s = sleepbijdruk(g, true, 285, 61);
    EXPECT_TRUE(isrect(*sleepomtrek(g, s, 285, 200), g.grijprand));
    s = sleepbijdruk(g, true, 120, 60);
    EXPECT_TRUE(isrect(*sleepomtrek(g, s, 430, 230), g.grijprand)) << "a corner keeps its minimum too";
}

TEST_F(Sleepvlak, AMoveIsClampedToThePage)
{
    tsleep s = sleepbijdruk(g, true, 300, 150);
    EXPECT_TRUE(isrect(*sleepomtrek(g, s, 320, 170), {139, 79, 478, 258}));
    // The whole outline stays on the page: its width of 339 puts the left edge at 494 − 339 = 155.
    // The size never changes in a move.
    EXPECT_TRUE(isrect(*sleepomtrek(g, s, 600, 150), {155, 59, 494, 238}));
    EXPECT_TRUE(isrect(*sleepomtrek(g, s, 0, 0), {65, 5, 404, 184}));
}

TEST_F(Sleepvlak, ADropWritesTheCentimetresBack)
{
    const long double sx = 238 * (429.0L / 4800), sy = 238 * (590.0L / 6600);
    struct Geval {
        const char* naam;
        int vanx, vany, naarx, naary;
        long double factor, links, boven, breedte;
    } gevallen[] = {
        {"corner", 457, 237, 400, 250, 1, 64 / sx, 64 / sy, 343 / sx},
        {"right side stretches", 455, 140, 400, 145, 261.0L / 319, 64 / sx, 64 / sy, 261 / sx},
        {"left side", 121, 145, 100, 145, 338.0L / 319, 45 / sx, 64 / sy, 338 / sx},
        {"top side squeezes", 285, 61, 285, 100, 159.0L / 118, 64 / sx, 105 / sy, 319 / sx},
        {"bottom side", 280, 236, 280, 300, 159.0L / 221, 64 / sx, 64 / sy, 319 / sx},
        {"move", 300, 150, 600, 150, 1, 100 / sx, 64 / sy, 319 / sx},
    };
    for (const Geval& c : gevallen) {
        tbeeldgeometrie h = g;
        tbeeldplaats q = p;
        tsleep s = sleepbijdruk(h, true, c.vanx, c.vany);
        // The outline has to be stored in the drag before the drop, since sleeplos works from it.
        // Each of these moves yields one, so it is read without a check.
        s.omtrek = *sleepomtrek(h, s, c.naarx, c.naary);
        sleeplos(h, q, s);
        EXPECT_NEAR(double(q.factor), double(c.factor), 1e-12) << c.naam;
        EXPECT_NEAR(double(q.links), double(c.links), 1e-9) << c.naam;
        EXPECT_NEAR(double(q.boven), double(c.boven), 1e-9) << c.naam;
        EXPECT_NEAR(double(q.breedte), double(c.breedte), 1e-9) << c.naam;
    }
}

TEST_F(Sleepvlak, ADropWithoutAnOutlineChangesNothing)
{
    tsleep s = sleepbijdruk(g, true, 457, 237);
    const tbeeldplaats voor = p;
    // A press and release without a move must not round the width of 15 cm to the 319 whole pixels
    // shown.
    sleeplos(g, p, s);
    EXPECT_EQ(p.links, voor.links);
    EXPECT_EQ(p.breedte, voor.breedte);
    EXPECT_TRUE(isrect(g.beeld, {129, 69, 448, 228}));
}

TEST(Beeldplaatsing, TheTargetRectangleOnThePrinter)
{
    tbeeldgeometrie g;
    meetprinter(g, 600, 600, 4800, 6600);
    const tbeeldplaats p{3, 3, 15, 7.5L, 1};
    // At 238 pixels per centimetre 3 cm is 714, the width 3570 and the height 1785. The preview
    // takes no part, so calculateform is not needed first.
    EXPECT_TRUE(isrect(doelrechthoek(g, p), {714, 714, 4284, 2499}));
}

} // namespace
} // namespace pm
