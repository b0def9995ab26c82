/*
 * Checks how a formula text with brace keywords and special characters becomes placed letters and
 * lines. formuleopmaak only computes: it returns the parts, the x where the formula ends and the
 * font then in force. With fixed letter measures its coordinates can be compared exactly.
 * tekenformule paints on a real bitmap, where letter widths depend on the installed fonts, so its
 * test compares it with a layout made from the bitmap's own measure.
 */
#include "core/formuletekst.h"

#include <QPainter>
#include <gtest/gtest.h>

#include "core/tekenen.h"
#include "core/vars.h"
#include "testsupport.h"
#include "vastemaat.h"

namespace pm {
namespace {

// Each part as "text@x,y/points" or "L x,y x,y .../pen width".
QString beschrijf(const tformulebeeld& b)
{
    QStringList delen;
    for (const tformuledeel& d : b.delen) {
        if (d.istekst) {
            delen << QStringLiteral("%1@%2,%3/%4").arg(d.tekst).arg(d.plek.x()).arg(d.plek.y()).arg(d.font.pointSize());
        } else {
            QStringList punten;
            for (const QPoint& p : d.lijn)
                punten << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
            delen << QStringLiteral("L %1/%2").arg(punten.join(' ')).arg(d.penbreedte);
        }
    }
    return delen.join(QStringLiteral(" | "));
}

struct Geval {
    const char* naam;
    QString tekst;
    int xuit;
    QString delen;     // empty: not checked
    int eindgrootte;   // point size of the font afterwards
};

// In kleinfont with the fixed measures: letters 6 wide, H = 12 (h2 = 6, h3 = 4), w = 6; the
// 12-point Greek letters 10 wide. Every caption starts at (10, 20).
TEST(FormuleOpmaak, PlacesEveryPart)
{
    // In the subscript row H moves x from 10 to 16, the 0 stands h3 = 4 lower in 7 points and is 5
    // wide, so the end is 21 and the font is back at 8. In the nested row each \sup goes 4 up and
    // one point down: 2 at y 16, 3 at y 12 in 6 points. One closing brace undoes one step only, so
    // x is still at y 16 and the font ends at 7.
    const Geval gevallen[] = {
        {"subscript", QStringLiteral("H{\\sub 0}"), 21, QStringLiteral("H@10,20/8 | 0@16,24/7"), 8},
        {"Greek letter, brace taken by the keyword", QStringLiteral("{\\sigma} k"), 32,
         QStringLiteral("σ@10,16/12 |  @20,20/8 | k@26,20/8"), 8},
        {"gamma is chi", QStringLiteral("{\\gamma}"), 20, QStringLiteral("χ@10,16/12"), 8},
        {"bar takes its closing brace", QStringLiteral("{\\bar X}"), 16, QStringLiteral("X@10,20/8 | L 9,20 17,20/2"), 8},
        // The second brace ends the subscript, since the first went with the barred letter.
        {"barred letter in a subscript", QStringLiteral("{\\sub {\\bar x}}y"), 21,
         QStringLiteral("x@10,24/7 | L 9,24 16,24/2 | y@15,20/8"), 8},
        {"unknown keyword draws nothing", QStringLiteral("{\\foo bar}"), 28,
         QStringLiteral("b@10,20/8 | a@16,20/8 | r@22,20/8"), 8},
        // One level only: the inner "}" ends the script, the outer ones draw nothing.
        {"nested scripts", QStringLiteral("{\\sup 2{\\sup 3}}}x"), 24,
         QStringLiteral("2@10,16/7 | 3@15,12/6 | x@19,16/7"), 7},
        {"symbol field with a right arrow",
         QStringLiteral("{{\\field{\\*\\fldinst SYMBOL 174}}{\\fldrslt }}}x"), 22,
         QStringLiteral("→@10,20/8 | x@16,20/8"), 8},
        {"symbol field with a root", QStringLiteral("{{214}}}}n"), 22, QStringLiteral("√@10,20/8 | n@16,20/8"), 8},
        {"symbol field with something else", QStringLiteral("{{9}}}}"), 16, QStringLiteral("{@10,20/8"), 8},
        {"lone brace", QStringLiteral("{a"), 22, QStringLiteral("{@10,20/8 | a@16,20/8"), 8},
        {"estimated proportion", QStringLiteral("{\u201E}q"), 22,
         QStringLiteral("p@10,20/8 | L 10,22 13,20 16,22/1 | q@16,20/8"), 8},
        {"root over the next letters", QStringLiteral("\u201An\u0192"), 22,
         QStringLiteral("L 10,23 13,32 16,19 22,19/1 | n@16,20/8 | L 22,19 28,19/1"), 8},
        {"left arrow", QStringLiteral("\u20AC"), 24, QStringLiteral("L 15,20 10,26 15,32/1 | L 10,26 22,26/1"), 8},
        {"right arrow", QStringLiteral("\u0081"), 24, QStringLiteral("L 17,20 22,26 17,32/1 | L 22,26 10,26/1"), 8},
        {"bar over the next letter", QStringLiteral("\u00AEx"), 16, QStringLiteral("L 9,22 16,22/1 | x@10,20/8"), 8},
    };
    const test::VasteMaat maat;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tformulebeeld b = formuleopmaak(10, 20, g.tekst, kleinfont, maat);
        EXPECT_EQ(b.xuit, g.xuit);
        EXPECT_EQ(beschrijf(b), g.delen);
        EXPECT_EQ(b.eindfont.pointSize(), g.eindgrootte);
        // The size may end different, as after nested scripts, but the family must be that of the
        // font passed in, also when Greek letters came between.
        EXPECT_EQ(b.eindfont.family(), kleinfont.family());
    }
}

TEST(FormuleOpmaak, NarrowLettersAdvanceAtLeastFourPixels)
{
    QFont klein = kleinfont;
    klein.setPointSize(5); // 3 pixels a letter
    // Three letters at the minimum of 4 make 12, where their own widths would make 9.
    EXPECT_EQ(formuleopmaak(0, 0, QStringLiteral("iii"), klein, test::VasteMaat()).xuit, 12);
}

TEST(TekenFormule, DrawsAndRestoresTheFont)
{
    QImage beeld = maakbitmap(200, 40);
    QPainter p(&beeld);
    // The painter's font is the starting font of the formula; it is set here so that the check
    // below can tell whether it came back.
    p.setFont(kleinfont);
    int xuit = 0;
    tekenformule(10, 10, p, xuit, QStringLiteral("t = ({\\bar x} - {\\mu})/(s/\u201An)"));
    EXPECT_EQ(p.font(), kleinfont);
    // Same text, start and font as the painted formula, so both must end at the same x whatever
    // fonts the machine has.
    const tformulebeeld b = formuleopmaak(10, 10, QStringLiteral("t = ({\\bar x} - {\\mu})/(s/\u201An)"), kleinfont,
                                          tapparaatmaat(&beeld));
    EXPECT_EQ(xuit, b.xuit);
    EXPECT_GT(xuit, 60);
    // Painting is finished before the pixels are read.
    p.end();
    int inkt = 0;
    // Everything that is not white counts as ink, so this relies on a white bitmap. The bound of
    // 50 is loose because the letter shapes vary with the font.
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 40; ++y)
            inkt += beeld.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_GT(inkt, 50);
}

} // namespace
} // namespace pm
