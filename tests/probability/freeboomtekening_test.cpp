// Layout, drawing and print scale of the free tree, with fixed measures (16 high, 10 a
// character, so h = 10), and renders of the screen drawing.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "boomfixture.h"
#include "core/format.h"
#include "freeboomfixture.h"
#include "testsupport.h"

namespace pm {
namespace {

using test::bladeren;
using test::freecanvas;
using test::Opname;
using test::voegtak;

// A root whose right x is 50 at y 100 and one child at left x 350, the branch named "AB".
std::unique_ptr<tfreeboom> eentak(bool namen, bool kansen)
{
    auto b = tfreeboom::create(freecanvas());
    b->toonnamen = namen;
    b->toonkansen = kansen;
    b->wortel = std::make_unique<tfreetak>();
    // With h = 10 and no count box the root ends at 40 + 10 = 50. The child starts its offsetx
    // further on, at 50 + 300 = 350.
    b->wortel->linksx = 40;
    b->wortel->y = 100;
    zeteigenaar(*b->wortel, b.get());
    tfreetak& t = voegtak(*b->wortel, "AB", 1, 2);
    t.offsetx = 300;
    // The measures have to be known before omvang places the labels. No netteboom follows, so the
    // positions set by hand above stay as they are.
    fontmaten(*b);
    omvang(*b);
    return b;
}

int midden(const tklikvak& v)
{
    return (v.left + v.right) / 2;
}

TEST(FreeTreeLayout, FontMeasures)
{
    auto b = eentak(true, true);
    EXPECT_EQ(b->h, 10);
    EXPECT_EQ(b->inzet, 5);
    // "Probabilities" has 13 characters of 10 pixels, and 30 more makes 160. The spacing and table
    // tests below count on the same width.
    EXPECT_EQ(b->breedwijd, 160);
    EXPECT_EQ(b->rijhoogte, 60);
}

TEST(FreeTreeLayout, LabelsAlongTheBranch)
{
    auto beide = eentak(true, true);
    const tfreetak& t = *beide->wortel->takken[0];
    EXPECT_EQ(beide->wortel->rechtsx, 50);
    EXPECT_EQ(t.linksx, 350);
    // With both labels shown, each is centred on a third of the branch: 50 + 300 / 3 = 150 for the
    // name and 50 + 2 * 300 / 3 = 250 for the probability. The name is 20 wide and gets 5 on
    // either side, hence 135 to 165.
    EXPECT_EQ(t.naamrechthoek, (tklikvak{135, 85, 165, 106}));
    EXPECT_EQ(midden(t.kansrechthoek), 250);

    auto naam = eentak(true, false);
    // A label on its own sits halfway along the branch, at (50 + 350) / 2 = 200, whichever of the
    // two it is.
    EXPECT_EQ(midden(naam->wortel->takken[0]->naamrechthoek), 200);
    auto kans = eentak(false, true);
    EXPECT_EQ(midden(kans->wortel->takken[0]->kansrechthoek), 200);

    // A branch that rises is 5 pixels higher than one that stays level.
    auto stijgend = eentak(true, false);
    stijgend->wortel->takken[0]->offsety = -100;
    omvang(*stijgend);
    // The child is at y = 0, so the middle of the branch is at 50. A level branch has the top of
    // its label 15 above the line (85 for 100), a rising one 20 above it, so 50 - 20 = 30.
    EXPECT_EQ(stijgend->wortel->takken[0]->naamrechthoek.top, 30);
}

TEST(FreeTreeLayout, NetteboomSpacesLeavesFourHApart)
{
    auto b = bladeren({0.25L, 0.25L, 0.5L});
    // The scroll position is kept in freetekenstaat, outside the tree, and so carries over between
    // trees and tests. Starting at 12 lets the last check show that netteboom puts it back to 0.
    freetekenstaat.scrollx = 12;
    netteboom(*b);
    std::vector<std::int32_t> ys, offsets;
    for (const auto& t : b->wortel->takken) {
        ys.push_back(t->y);
        offsets.push_back(t->offsety);
        EXPECT_EQ(t->offsetx, 2 * 160 / 3);
    }
    // Leaves are 4 * h = 40 apart. The root takes the middle of the first and last, (20 + 100) / 2
    // = 60, and each offsety is the leaf's y less the root's, such as 20 - 60 = -40.
    EXPECT_EQ(ys, (std::vector<std::int32_t>{20, 60, 100}));
    EXPECT_EQ(b->wortel->y, 60);
    EXPECT_EQ(offsets, (std::vector<std::int32_t>{-40, 0, 40}));
    EXPECT_TRUE(b->herschikken);
    EXPECT_EQ(freetekenstaat.scrollx, 0);
}

TEST(FreeTreeLayout, CountBoxesOfALevelLineUp)
{
    auto b = bladeren({0.5L, 0.5L});
    voegtak(*b->wortel->takken[0], "X", 1, 1);
    voegtak(*b->wortel->takken[1], "Y", 1, 1);
    b->wortel->takken[1]->kans = 0.5L;
    b->wortel->verwacht = 1000;
    b->toonaantallen = true;
    zeteigenaar(*b->wortel, b.get());
    // The two added branches have no results yet, so the tree is computed again. This also writes
    // the count texts, which is why the short text is put in afterwards: the other way round it
    // would be overwritten.
    berekenboom(*b);
    b->wortel->takken[0]->aantaltekst = "5"; // narrower than "500"
    netteboom(*b);
    omvang(*b);
    // The wider box of the second branch sets the column for both, otherwise X would start further
    // left than Y. Each side has 1000 * 0.5 = 500, and three characters with an inset of 5 on
    // either side give 30 + 10 = 40.
    EXPECT_EQ(b->wortel->takken[0]->takken[0]->linksx, b->wortel->takken[1]->takken[0]->linksx);
    EXPECT_EQ(b->kolombreedtes[2], 40); // "500" and the insets
}

TEST(FreeTreeLayout, PassenMovesIntoTheMargins)
{
    auto b = bladeren({0.5L, 0.5L});
    fontmaten(*b);
    netteboom(*b);
    // This puts the root left of where the margin lets the tree begin, so that passen has
    // something to move: from 30 to 128.
    b->wortel->linksx = 30;
    freetekenstaat.margex = 64; // screen width 960
    freetekenstaat.margey = -100000;
    // Starting from zero shows that passen makes the paint box large enough for the moved tree,
    // here 200 wider than its right edge.
    b->vakbreedte = b->vakhoogte = 0;
    passen(*b);
    EXPECT_EQ(b->grenzen.left, 128);
    EXPECT_EQ(b->wortel->linksx, 128);
    EXPECT_EQ(b->vakbreedte, b->grenzen.right + 200);
    // Inside the margins nothing moves.
    passen(*b);
    EXPECT_EQ(b->grenzen.left, 128);
}

TEST(FreeTreeLayout, RaaktakIsDepthFirstAndNameBeforeBox)
{
    auto b = bladeren({0.5L, 0.5L});
    // These references stay good while branches are added, because takken holds pointers and a
    // growing list moves only those, not the nodes.
    tfreetak& a = *b->wortel->takken[0];
    tfreetak& aa = voegtak(a, "AA", 1, 1);
    tfreetak& bb = *b->wortel->takken[1];
    a.naamrechthoek = {0, 0, 20, 20};
    a.knoopvak = {10, 10, 30, 30};
    // The point (15, 15) lies in both rectangles and the name wins, part 0. The point (25, 25)
    // lies only in the box, part 1.
    ASSERT_TRUE(raaktak(*b, 15, 15));
    EXPECT_EQ(b->raaknode, &a);
    EXPECT_EQ(b->raakdeel, 0);
    ASSERT_TRUE(raaktak(*b, 25, 25));
    EXPECT_EQ(b->raaknode, &a);
    EXPECT_EQ(b->raakdeel, 1);

    // Two nodes now share one spot. A search level by level would find B first; going down into
    // A's subtree before its sibling finds AA, with part 2 for the probability.
    aa.kansrechthoek = {100, 100, 120, 120};
    bb.knoopvak = {100, 100, 120, 120};
    ASSERT_TRUE(raaktak(*b, 110, 110));
    EXPECT_EQ(b->raaknode, &aa) << "the subtree of A comes before B";
    EXPECT_EQ(b->raakdeel, 2);
    EXPECT_FALSE(raaktak(*b, 100, 110)) << "the frame is not inside";
    // A miss also clears the node of the previous hit, so a caller cannot go on working with an
    // old one.
    EXPECT_EQ(b->raaknode, nullptr);
}

TEST(FreeTreeLayout, ZichtbaarvakClipsToTheBounds)
{
    auto b = bladeren({0.5L, 0.5L});
    b->zoompercentage = 100;
    zoomschaal(*b);
    b->grenzen = {100, 50, 900, 700};
    b->zichtbarebreedte = 400;
    b->zichtbarehoogte = 300;
    std::int32_t x = 0, y = 0;
    ASSERT_TRUE(zichtbaarvak(*b, 0, 0, x, y));
    // The scroll position (0, 0) lies outside the bounds, so the part shown begins at their corner
    // (100, 50) and runs 400 by 300 from there.
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    EXPECT_EQ(b->doelrechthoek, (tklikvak{100, 50, 500, 350}));
    ASSERT_TRUE(zichtbaarvak(*b, 600, 500, x, y));
    EXPECT_EQ(x, 600);
    EXPECT_EQ(y, 500);
    // The right and bottom edges no longer count as tree: a part that starts exactly at 900 or 700
    // has nothing to show.
    EXPECT_FALSE(zichtbaarvak(*b, 900, 0, x, y)) << "right of the tree";
    EXPECT_FALSE(zichtbaarvak(*b, 0, 700, x, y)) << "below the tree";

    b->zoompercentage = 0; // a tree from a file that never had one
    zoomschaal(*b);
    // A percentage of 0 gives scale 1 both ways, as a plain conversion would make the picture
    // vanish and its inverse divide by zero.
    EXPECT_EQ(b->schaalx, 1);
    EXPECT_EQ(b->invschaalx, 1);
}

// The drawing of a tree on a recording device, laid out first.
std::unique_ptr<Opname> teken(tfreeboom& b)
{
    // The order matters: the text measures feed the placing of the nodes, and the bounds and label
    // rectangles follow from the placed nodes.
    fontmaten(b);
    schikken(b);
    omvang(b);
    auto o = std::make_unique<Opname>(1000, 1000);
    QPainter p(o.get());
    tekenboom(b, p, 0, 0);
    return o;
}

int tekstx(const Opname& o, const QString& t)
{
    for (const auto& x : o.teksten)
        if (x.tekst == t)
            return static_cast<int>(x.basis.x());
    // No drawn x in these tests is negative, so -1 stands for a text that was not drawn and makes
    // a comparison fail.
    return -1;
}

TEST(FreeTreeDrawing, InvalidNodeDrawsItsBranchesRed)
{
    for (bool verborgen : {false, true}) {
        // The branches add up to 0.9 instead of 1, which makes the root invalid. With geenkansen
        // set the same tree is drawn in black, though its labels still appear.
        auto b = bladeren({0.3L, 0.3L, 0.3L});
        b->toonkansen = true;
        b->geenkansen = verborgen;
        netteboom(*b);
        const auto o = teken(*b);
        int lijnen = 0;
        for (const auto& v : o->vormen)
            if (v.soort == Opname::Vorm::lijn) {
                ++lijnen;
                EXPECT_EQ(v.pen, verborgen ? QColor(Qt::black) : QColor(255, 0, 0)) << verborgen;
            }
        EXPECT_EQ(lijnen, 3);
        EXPECT_TRUE(o->heeft("0.3"));
    }
    // The counterpart: 0.25 + 0.75 is exactly 1, so no line may turn red.
    auto goed = bladeren({0.25L, 0.75L});
    goed->toonkansen = true;
    netteboom(*goed);
    const auto zwart = teken(*goed);
    for (const auto& v : zwart->vormen) {
        if (v.soort == Opname::Vorm::lijn) {
            EXPECT_EQ(v.pen, QColor(Qt::black));
        }
    }
}

TEST(FreeTreeDrawing, ResultTable)
{
    auto b = bladeren({0.3L, 0.3L, 0.4L});
    b->tabel = true;
    b->toonnamen = true;
    netteboom(*b);
    // The sum drops to 0.9 after the layout was made, so herbereken has to run before the table
    // can show the leaves as invalid.
    b->wortel->takken[0]->kans = 0.2L; // 0.2 + 0.3 + 0.4
    herbereken(*b);
    auto o = teken(*b);
    EXPECT_TRUE(o->heeft("Result"));
    EXPECT_TRUE(o->heeft("Probabilities"));
    EXPECT_TRUE(o->heeft("..."));
    EXPECT_FALSE(o->heeft("0.3")) << "an invalid leaf shows no value";
    EXPECT_EQ(tekstx(*o, "A"), b->tabellinks + 15) << "a short outcome";

    b->wortel->takken[0]->kans = 0.3L;
    herbereken(*b);
    // This is set after the computing and still takes effect, since the notation is chosen while
    // laying out and drawing: 0.4 becomes "40 %".
    b->procenten = true;
    o = teken(*b);
    EXPECT_TRUE(o->heeft("40 %"));
    EXPECT_FALSE(o->heeft("..."));

    // Hidden probabilities: one column, no divider, no values.
    b->geenkansen = true;
    o = teken(*b);
    EXPECT_TRUE(o->heeft("Result"));
    EXPECT_FALSE(o->heeft("Probabilities"));
    EXPECT_FALSE(o->heeft("30 %"));
    // The second column has shrunk to no width. A divider would be a line with equal left and
    // right, which a branch cannot be because it runs to the right.
    EXPECT_EQ(b->tabelrechts, b->tabelmidden);
    for (const auto& v : o->vormen)
        if (v.soort == Opname::Vorm::lijn && v.vak.left() == v.vak.right())
            ADD_FAILURE() << "a vertical line at " << v.vak.left();
}

TEST(FreeTreeDrawing, LongOutcomeIsCentred)
{
    auto b = bladeren({0.5L, 0.5L});
    b->tabel = true;
    netteboom(*b);
    fontmaten(*b);
    schikken(*b);
    omvang(*b);
    const int kolom = b->tabelmidden - b->tabellinks; // "Probabilities" + 30 = 160
    ASSERT_EQ(kolom, 160);
    // The texts are replaced after the layout and drawn without teken, which would lay out the
    // table again. The limit is 160 - 15 = 145: 150 wide is centred, 140 wide keeps the fixed
    // indent of 15.
    b->wortel->takken[0]->uitkomst = QString(15, QLatin1Char('L')); // 150 >= 145
    b->wortel->takken[1]->uitkomst = QString(14, QLatin1Char('S'));
    Opname o(1000, 1000);
    QPainter p(&o);
    tekenboom(*b, p, 0, 0);
    p.end();
    EXPECT_EQ(tekstx(o, QString(15, QLatin1Char('L'))), (2 * b->tabellinks + kolom - 150) / 2);
    EXPECT_EQ(tekstx(o, QString(14, QLatin1Char('S'))), b->tabellinks + 15);
}

TEST(FreeTreePrinting, DrukschaalFitsThePage)
{
    auto b = bladeren({0.5L, 0.5L});
    b->grenzen = {100, 0, 900, 700};
    b->paginabreedte = 4000;
    b->paginahoogte = 6000;
    drukschaal(*b, 600, 600, 96, 96);
    EXPECT_EQ(b->printschaalx, 4);
    EXPECT_EQ(b->printschaaly, 4);
    EXPECT_EQ(b->printoffsetx, 0);
    // At scale 4 the tree's height of 700 takes 2800 of the 6000, and half of the remaining 3200
    // goes above it.
    EXPECT_EQ(b->printoffsety, 1600);
    auto punt = [&](long double x, long double y) {
        // The scaled value is rounded before the offset is added. For x = 400 at scale 2000 / 700
        // that is 1142.86, so 1143 + 476 = 1619.
        return std::pair<int, int>(static_cast<int>(roundHalfEven(x * b->printschaalx)) + b->printoffsetx,
                                   static_cast<int>(roundHalfEven(y * b->printschaaly)) + b->printoffsety);
    };
    EXPECT_EQ(punt(400, 300), (std::pair<int, int>{1600, 2800}));

    // Now the height is the tighter limit: 2000 / 700 is about 2.86, less than 4. Both directions
    // take this scale, so the tree keeps its shape.
    b->paginahoogte = 2000;
    drukschaal(*b, 600, 600, 96, 96);
    EXPECT_DOUBLE_EQ(static_cast<double>(b->printschaaly), 2000.0 / 700);
    EXPECT_DOUBLE_EQ(static_cast<double>(b->printschaalx), 2000.0 / 700);
    EXPECT_EQ(b->printoffsetx, 476);
    EXPECT_EQ(b->printoffsety, 0);
    EXPECT_EQ(punt(400, 300), (std::pair<int, int>{1619, 857}));

    // A printer with twice the vertical resolution stretches y.
    b->paginahoogte = 60000;
    drukschaal(*b, 600, 1200, 96, 96);
    // The width decides again and gives 4; y gets 4 * 1200 / 600 = 8, so that shapes look the same
    // on paper.
    EXPECT_EQ(b->printschaaly, 8);
}

TEST(FreeTreePrinting, LeafLabelsAndBoxesOnPaper)
{
    auto b = tfreeboom::voorbeeld(2, 2, freecanvas());
    b->wortel->verwacht = 100;
    b->toonaantallen = b->toonkansen = b->toonnamen = b->tabel = true;
    berekenboom(*b);
    netteboom(*b);
    fontmaten(*b);
    schikken(*b);
    omvang(*b);
    b->paginabreedte = 4000;
    b->paginahoogte = 6000;
    Opname o(4000, 6000);
    QPainter p(&o);
    drukboom(*b, p, 96, 96);
    p.end();
    EXPECT_TRUE(o.heeft("Red"));
    EXPECT_TRUE(o.heeft("1/2"));
    // Two steps of 1/2 out of 100 leave 25 for a leaf.
    EXPECT_TRUE(o.heeft("25")) << "a leaf shows its count in the table";
    EXPECT_TRUE(o.heeft("RH"));
    EXPECT_TRUE(o.heeft("Result"));
    // Boxes for the three inner nodes, the leaves have none; the table's two frames.
    int kaders = 0;
    // Filled areas are recorded as rectangles too, but without a valid pen; only drawn frames
    // count.
    for (const auto& v : o.vormen)
        kaders += v.soort == Opname::Vorm::rechthoek && v.pen.isValid();
    EXPECT_EQ(kaders, 3 + 2);
}

// A real picture of a tree, in the real fonts, for a person to look at: the editor's paint box
// filled white with the picture of the visible part copied where it belongs.
void render(tfreeboom& b, const QString& naam)
{
    QImage beeld(640, 360, QImage::Format_RGB32);
    // Texts are measured on the image they are painted on, so the label rectangles fit the real
    // font.
    b.canvas.maat = std::make_shared<tapparaatmaat>(&beeld);
    b.canvas.font = QFont(QStringLiteral("Arial"), 10);
    netteboom(b);
    freetekenstaat.margex = 40;
    freetekenstaat.margey = 20;
    passen(b);
    b.zichtbarebreedte = beeld.width();
    b.zichtbarehoogte = beeld.height();
    zoomschaal(b);
    std::int32_t x = 0, y = 0;
    // This image can be made only after passen, which settles the size of the paint box.
    QImage vak(b.vakbreedte, b.vakhoogte, QImage::Format_RGB32);
    vak.fill(Qt::white);
    if (zichtbaarvak(b, 0, 0, x, y)) {
        QPainter p(&beeld);
        // Shifting by -x and -y brings the visible corner of the tree to the image's origin;
        // drawing the image at doelrechthoek puts it back in place.
        tekenboom(b, p, -x, -y);
        p.end();
        QPainter v(&vak);
        v.drawImage(QPoint(b.doelrechthoek.left, b.doelrechthoek.top), beeld);
    }
    ASSERT_TRUE(vak.save(test::renderFolder("probability") + "/" + naam));
}

TEST(FreeTreeDrawing, Renders)
{
    test::WithProfile profiel;
    auto b = tfreeboom::voorbeeld(2, 2);
    b->wortel->verwacht = 100;
    b->toonaantallen = b->toonkansen = b->toonnamen = b->tabel = true;
    berekenboom(*b);
    render(*b, "freetree-counts-table.png");

    auto r = tfreeboom::voorbeeld(2, 2);
    r->wortel->verwacht = 100;
    r->toonkansen = r->toonnamen = true;
    r->wortel->takken[0]->takken[0]->kans = 0.3L;
    // The decimal replaces the fraction 1/2, so this node adds up to 0.3 + 0.5 = 0.8 and is drawn
    // as invalid.
    r->wortel->takken[0]->takken[0]->isbreuk = false;
    berekenboom(*r);
    render(*r, "freetree-invalid.png");
}

} // namespace
} // namespace pm
