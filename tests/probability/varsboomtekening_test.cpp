// Layout of the regular tree with fixed measures, what its drawing writes, and renders of it.
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>
#include <iostream>

#include "boomfixture.h"
#include "core/tekenen.h"
#include "testsupport.h"

namespace pm {
namespace {

using test::blad;
using test::dimensies;
using test::Opname;
using test::tak;
using test::typ;
using test::vasteboom;

// A tree laid out for a picture of the given size, as the window does before drawing.
std::unique_ptr<tboom> uitgelegd(QImage& beeld, int stappen, int takken, bool geenkansen, bool aantallen, bool tabel)
{
    // The tree keeps a pointer to beeld, so the caller's image has to outlive it. The flags,
    // dimensions and available size are set first because bepaalafmetingen works from them; the
    // nodes get their coordinates later, from plaats.
    auto b = tboom::create(&beeld, test::vastecanvas());
    b->teksthoogte = 13;
    b->geenkansen = geenkansen;
    b->aantallen = aantallen;
    b->tabel = tabel;
    dimensies(*b, stappen, takken);
    b->beschikbarebreedte = beeld.width();
    b->beschikbarehoogte = beeld.height();
    b->bepaalafmetingen();
    return b;
}

TEST(TreeLayout, TwoByTwoInFractionsFillsThePicture)
{
    QImage beeld = maakbitmap(800, 600);
    auto b = uitgelegd(beeld, 2, 2, false, false, false);
    EXPECT_EQ(b->tekenbreedte, 800);
    EXPECT_EQ(b->stapbreedte, 197);
    EXPECT_EQ(b->linkermarge, 197);
    EXPECT_EQ(b->tekenhoogte, 600);
    // 4 x 3.0 x 13 + 5 x 13, centred.
    EXPECT_EQ(b->boomhoogte, 221);
    // Integer division drops the half: (600 - 221) div 2 = 189.
    EXPECT_EQ(b->bovenmarge, 189);

    b->plaats(0, 0);
    const ttak& w = *b->wortel;
    EXPECT_EQ(w.xlinks, 197);
    EXPECT_EQ(w.xrechts, 207);
    EXPECT_EQ(w.y, 306);
    // The root's band begins three text heights below the margin, 189 + 39 = 228, and is 4 x 39 =
    // 156 high. Its middle is 306, and the halves 228 to 306 and 306 to 384 put A at 267 and B at
    // 345.
    EXPECT_EQ(w.boven, 228);
    EXPECT_EQ(w.onder, 384);
    const ttak& a = tak(*b, 0);
    // The circle is 10 wide and the edge takes one step: 207 + 197 = 404.
    EXPECT_EQ(a.xlinks, 404);
    EXPECT_EQ(a.xrechts, 414);
    EXPECT_EQ(a.y, 267);
    EXPECT_EQ(tak(*b, 1).y, 345);
    // The click boxes enclose the text with 5 pixels at the sides and 2 above and below. "A" is 7
    // wide and 12 high, which makes 17 x 16; "1/2" is 21 wide, which makes 31 x 16.
    EXPECT_EQ(a.naamrechthoek, (tklikvak{265, 279, 282, 295}));
    EXPECT_EQ(a.kansrechthoek, (tklikvak{321, 266, 352, 282}));
    // "Step  1" (49 wide) centred over the first step.
    EXPECT_EQ(b->staprechthoek, (tklikvak{207 + 98 - 24 - 2, 228 - 39 + 13 - 2, 207 + 98 + 24 + 2, 228 - 39 + 26 + 2}));
}

TEST(TreeLayout, ScrollingMovesEveryNodeAndBoxByTheScrollPositions)
{
    QImage beeld = maakbitmap(800, 600);
    auto b = uitgelegd(beeld, 3, 2, false, true, false);
    b->plaats(0, 0);
    // The deep copy freezes the unscrolled coordinates, since the next plaats overwrites those in
    // b. The two boxes are copied by value for the same reason.
    auto vast = tboom::kopie(*b);
    const tklikvak aantal = b->aantalrechthoek, stap = b->staprechthoek;
    b->plaats(50, 30);
    // Scrolling to the right or down moves the drawing left and up, hence the subtraction on all
    // four sides.
    auto schuif = [](tklikvak v) { return tklikvak{v.left - 50, v.top - 30, v.right - 50, v.bottom - 30}; };
    // Walks both trees in step, which works because a copy has the same shape; x is the unscrolled
    // node and y the scrolled one.
    std::function<void(const ttak&, const ttak&)> vergelijk = [&](const ttak& x, const ttak& y) {
        EXPECT_EQ(y.xlinks, x.xlinks - 50);
        EXPECT_EQ(y.xrechts, x.xrechts - 50);
        EXPECT_EQ(y.y, x.y - 30);
        EXPECT_EQ(y.boven, x.boven - 30);
        EXPECT_EQ(y.onder, x.onder - 30);
        if (&x != vast->wortel.get()) { // the root has no edge and so no boxes
            EXPECT_EQ(y.naamrechthoek, schuif(x.naamrechthoek));
            EXPECT_EQ(y.kansrechthoek, schuif(x.kansrechthoek));
        }
        for (std::size_t i = 0; i < x.kinderen.size(); ++i)
            vergelijk(*x.kinderen[i], *y.kinderen[i]);
    };
    vergelijk(*vast->wortel, *b->wortel);
    EXPECT_EQ(b->aantalrechthoek, schuif(aantal));
    EXPECT_EQ(b->staprechthoek, schuif(stap));
}

TEST(TreeLayout, DeepTreeInASmallPictureScrolls)
{
    QImage beeld = maakbitmap(800, 400);
    auto b = uitgelegd(beeld, 6, 2, false, false, false);
    // round(64 x 1.2 x 13) + 65.
    EXPECT_EQ(b->tekenhoogte, 1063);
    EXPECT_EQ(b->boomhoogte, 1063);
    // The tree fills its whole drawing height, so nothing is left to divide into margins.
    EXPECT_EQ(b->bovenmarge, 0);
    // The image is not enlarged to the drawing's 1063: it keeps the available 400 and the rest is
    // reached by scrolling.
    EXPECT_EQ(beeld.height(), 400);
}

TEST(TreeLayout, WideTreeScrollsWithoutLeftMargin)
{
    // (90 div 15 + 10) x 6 does not fit 90.
    QImage beeld = maakbitmap(90, 400);
    auto b = uitgelegd(beeld, 6, 2, false, false, false);
    // Six steps of a 10 pixel circle and a 6 pixel edge make 96, just over the picture's 90, so no
    // room is left for a margin.
    EXPECT_EQ(b->tekenbreedte, 96);
    EXPECT_EQ(b->linkermarge, 0);
    EXPECT_EQ(b->stapbreedte, 6);
}

TEST(TreeLayout, TallPictureGrowsToTheAvailableHeight)
{
    QImage beeld = maakbitmap(800, 300);
    auto b = tboom::create(&beeld, test::vastecanvas());
    b->teksthoogte = 13;
    b->beschikbarebreedte = 800;
    b->beschikbarehoogte = 700;
    // The image grows through the pointer that create received, which is why the local beeld has
    // the new height afterwards.
    b->bepaalafmetingen();
    EXPECT_EQ(beeld.height(), 700);
    EXPECT_EQ(b->tekenhoogte, 700);
}

// Names are written while a node's band per child is above 2h, probabilities above h (h = 6);
// in mode None names are always written.
TEST(TreeDrawing, DeepLevelsLeaveOutNamesThenProbabilities)
{
    QImage beeld = maakbitmap(800, 400);
    auto b = uitgelegd(beeld, 6, 2, false, false, false);
    // The recording device has the full drawing height of 1063 and not the picture's 400, so the
    // whole tree lies within it.
    Opname opname(800, 1063);
    {
        // The painter lives in its own block, so that it has finished with the device before the
        // recording is read.
        QPainter p(&opname);
        b->teken(p, 0, 0);
    }
    const ttak& diep4 = blad(*b, {0, 0, 0, 0});
    const ttak& diep5 = blad(*b, {0, 0, 0, 0, 0});
    EXPECT_FALSE(diep4.namenpassen);
    EXPECT_TRUE(diep4.kansenpassen);
    EXPECT_FALSE(diep5.kansenpassen);
    EXPECT_TRUE(blad(*b, {1, 1, 1}).namenpassen);
    // Counts the recorded texts that equal one of the given strings; a true comparison adds 1.
    auto tel = [&](std::initializer_list<const char*> teksten) {
        int n = 0;
        for (const auto& t : opname.teksten)
            for (const char* s : teksten)
                n += t.tekst == QString::fromUtf8(s);
        return n;
    };
    // Names on the edges of levels 0 to 3 (15 nodes), probabilities of levels 0 to 4 (31),
    // two of each again in the first-step boxes.
    EXPECT_EQ(tel({"A", "B"}), 30 + 2);
    EXPECT_EQ(tel({"1/2"}), 62 + 2);

    // The same layout is drawn again with another mode. All 63 nodes that have children, 1 + 2 + 4
    // + 8 + 16 + 32, now write both names, which makes the 126 expected below.
    b->geenkansen = true;
    Opname geen(800, 1063);
    {
        QPainter p(&geen);
        b->teken(p, 0, 0);
    }
    int namen = 0;
    for (const auto& t : geen.teksten)
        namen += t.tekst == "A" || t.tekst == "B";
    EXPECT_EQ(namen, 126 + 2);
}

TEST(TreeDrawing, NameInModeNoneIsCentredOnTheEdge)
{
    QImage beeld = maakbitmap(800, 600);
    auto b = uitgelegd(beeld, 2, 2, true, false, false);
    b->plaats(0, 0);
    // The halves are dropped: 604 div 2 = 302 and 573 div 2 = 286. Without a probability to make
    // room for, the box starts at 297 instead of the 265 it has in Fractions.
    const ttak& a = tak(*b, 0);
    // x = (404 + 207 - 7) div 2, y = (267 + 306) div 2 - 12.
    EXPECT_EQ(a.naamrechthoek, (tklikvak{302 - 5, 286 - 12 - 2, 302 + 7 + 5, 286 + 2}));
}

TEST(TreeDrawing, CircleOutlineTakesTheColourOfTheLastEdge)
{
    QImage beeld = maakbitmap(800, 600);
    auto b = uitgelegd(beeld, 2, 2, true, false, false);
    Opname opname(800, 600);
    {
        QPainter p(&opname);
        b->teken(p, 0, 0);
    }
    std::vector<QColor> omtrek;
    std::vector<QColor> randen;
    for (const auto& v : opname.vormen) {
        if (v.soort == Opname::Vorm::ellips)
            omtrek.push_back(v.pen);
        // The light grey lines are left out because they are not edges; what remains keeps the
        // order of drawing.
        if (v.soort == Opname::Vorm::lijn && v.pen != QColor(0xC0, 0xC0, 0xC0))
            randen.push_back(v.pen);
    }
    const QColor zwart(Qt::black), groen(0x00, 0x80, 0x00), rood(0xFF, 0x00, 0x00);
    // Root, A, AA black; AB after the edge to AA; B, BA, BB after the edge from the root to A.
    EXPECT_EQ(omtrek, (std::vector<QColor>{zwart, zwart, zwart, groen, groen, groen, groen}));
    // An edge is drawn after the whole subtree it leads to: A-AA, A-AB, root-A, B-BA, B-BB,
    // root-B. That is why no outline turns red: after the red edge to AB comes the green one to A
    // before the next circle is drawn.
    EXPECT_EQ(randen, (std::vector<QColor>{groen, rood, groen, groen, rood, rood}));
}

TEST(TreeDrawing, TableHasOneColumnInModeNoneTwoOtherwise)
{
    QImage beeld = maakbitmap(800, 600);
    for (bool geen : {true, false}) {
        SCOPED_TRACE(geen ? "None" : "Fractions");
        auto b = uitgelegd(beeld, 2, 2, geen, false, true);
        Opname opname(800, 600);
        {
            QPainter p(&opname);
            b->teken(p, 0, 0);
        }
        EXPECT_TRUE(opname.heeft("Result"));
        EXPECT_EQ(opname.heeft("Probabilities"), !geen);
        EXPECT_EQ(opname.heeft("0.25"), !geen);
        EXPECT_TRUE(opname.heeft("BA"));
        // The outcome column is as wide as "Probabilities" + 20.
        EXPECT_EQ(b->kolomgrens - b->kolomlinks, 13 * 7 + 20);
        // Both columns have the same width, so with two of them the right side lies 2 x 111 = 222
        // past kolomlinks, and with one it is the dividing line itself.
        EXPECT_EQ(b->tabelrechts, geen ? b->kolomgrens : 2 * b->kolomgrens - b->kolomlinks);
    }
}

TEST(TreeDrawing, TableProbabilitiesByMode)
{
    struct Rij {
        const char* naam;
        bool procenten, aantallen;
        std::int32_t aantal;
        const char* tekst;
    };
    // The number of decimals follows the number of cases when Numbers is on: seven for one case,
    // six for five and five for a thousand. With Numbers off it is five.
    const Rij rijen[] = {
        {"Numbers off", false, false, 1000, "0.33333"},
        {"Numbers on, one case", false, true, 1, "0.3333333"},
        {"Numbers on, five cases", false, true, 5, "0.333333"},
        {"Numbers on, many cases", false, true, 1000, "0.33333"},
        {"Percentage", true, false, 1000, "33.333 %"},
    };
    QImage beeld = maakbitmap(800, 600);
    for (const auto& r : rijen) {
        SCOPED_TRACE(r.naam);
        auto b = uitgelegd(beeld, 1, 3, false, r.aantallen, true);
        b->procenten = r.procenten;
        b->aantal = r.aantal;
        b->wortel->verwacht = r.aantal;
        // The mode and the count were changed after the tree was built, so the texts are made
        // again before drawing.
        b->wortel->berekenteksten();
        Opname opname(800, 600);
        {
            QPainter p(&opname);
            b->teken(p, 0, 0);
        }
        int n = 0;
        for (const auto& t : opname.teksten)
            n += t.tekst == QString::fromUtf8(r.tekst);
        // Three leaves of 1/3 give three table rows. The edges show "1/3" or "33.33 %", so they do
        // not add to this exact text.
        EXPECT_EQ(n, 3);
    }
}

TEST(TreeDrawing, HandOutWithoutTextsKeepsStepLabelsAndEmptyCountBoxes)
{
    QImage beeld = maakbitmap(800, 600);
    auto b = uitgelegd(beeld, 2, 2, false, true, true);
    auto k = tboom::kopie(*b);
    k->nietwissen = true;
    k->teksten = false;
    k->getalleninhokjes = false;
    k->paginabreedte = 1000;
    k->paginahoogte = 1400;
    k->teksthoogte = 6;
    // The page size, text height and flags are set on the copy before it is rebuilt; the window's
    // tree b keeps its own.
    k->maakboom();
    Opname opname(1000, 1400);
    {
        QPainter p(&opname);
        k->print(p);
    }
    // The tree gets nine tenths of the page, 900 of 1000 and 1260 of 1400, and the margins are
    // half of what remains: 50 and 70.
    EXPECT_EQ(k->boombreedte, 900);
    EXPECT_EQ(k->boomhoogte, 1260);
    EXPECT_EQ(k->linkermarge, 50);
    EXPECT_EQ(k->bovenmarge, 70);
    // "1000" + 10. A reserve of 3 x w("uitkomst") for the table would give (900 - 2 * 38 - 7 -
    // 3 * 56) / 2 = 324 and end 41 past the page: the steps take what is left beside the margins,
    // three boxes and the table's two columns of w("Probabilities") + 20 and its 7.
    EXPECT_EQ(k->hokjesbreedte, 38);
    // Worked out: 1000 - 100 - 114 - 229 = 557, and 557 div 2 = 278 for each of the two steps.
    EXPECT_EQ(k->stapbreedte, (1000 - 2 * 50 - 3 * 38 - (7 + 2 * (13 * 7 + 20))) / 2);
    EXPECT_EQ(k->printschaal, 1);
    EXPECT_LE(k->tabelrechts, 1000 - 50);

    EXPECT_TRUE(opname.heeft("Step  1"));
    EXPECT_TRUE(opname.heeft("Step  2"));
    for (const char* t : {"A", "B", "1/2", "250", "1000", "AB", "0.25"})
        EXPECT_FALSE(opname.heeft(t)) << t;
    int hokjes = 0;
    for (const auto& v : opname.vormen)
        hokjes += v.soort == Opname::Vorm::rechthoek && v.vulling == QColor(0xFF, 0xFF, 0x00);
    // A yellow box for each node, 1 + 2 + 4, even though the numbers in them are left out.
    EXPECT_EQ(hokjes, 7);
    // The page is not cleared: no white rectangle over the whole page.
    for (const auto& v : opname.vormen)
        EXPECT_FALSE(v.soort == Opname::Vorm::rechthoek && v.vak.width() >= 999);

    // With the texts the window's tree would show, every text is there.
    k->teksten = true;
    k->getalleninhokjes = true;
    Opname vol(1000, 1400);
    {
        QPainter p(&vol);
        k->print(p);
    }
    for (const char* t : {"A", "B", "1/2", "250", "1000", "AB", "0.25", "Result"})
        EXPECT_TRUE(vol.heeft(t)) << t;
}

// Renders with the installed fonts, for a person to look at.
QString rendermap()
{
    return pm::test::renderFolder(QStringLiteral("probability"));
}

TEST(TreeRender, ThreeBranchTreeInThreeViews)
{
    struct Rij {
        const char* bestand;
        bool geenkansen, aantallen, tabel;
    };
    const Rij rijen[] = {
        {"tree-fractions-table.png", false, false, true},
        {"tree-numbers.png", false, true, false},
        {"tree-none.png", true, false, true},
    };
    for (const auto& r : rijen) {
        QImage beeld = maakbitmap(1000, 640);
        tboomcanvas canvas;
        canvas.font = QFont(QStringLiteral("Arial"), 10);
        // The texts are measured on the image itself, so the layout fits the font that is really
        // drawn; sizes can differ between systems, and no pixel values are checked here.
        canvas.maat = std::make_shared<tapparaatmaat>(&beeld);
        auto b = tboom::create(&beeld, canvas);
        // Probabilities are switched on while the tree is set up and "1/4" is typed; the row's own
        // mode follows afterwards, and the texts are then made again.
        b->geenkansen = false;
        dimensies(*b, 2, 3);
        typ(*b, 0, "1/4");
        b->geenkansen = r.geenkansen;
        b->aantallen = r.aantallen;
        b->tabel = r.tabel;
        b->wortel->berekenteksten();
        b->beschikbarebreedte = beeld.width();
        b->beschikbarehoogte = beeld.height();
        // Comes before the painter is opened, because this call may give the image another size.
        b->bepaalafmetingen();
        {
            QPainter p(&beeld);
            p.setRenderHint(QPainter::Antialiasing);
            QPen pen(Qt::black);
            pen.setWidth(2);
            p.setPen(pen);
            b->teken(p, 0, 0);
        }
        // The painter has ended by now, so the saved image is complete.
        const QString pad = QDir(rendermap()).filePath(QString::fromLatin1(r.bestand));
        EXPECT_TRUE(beeld.save(pad, "PNG")) << pad.toStdString();
    }
}

} // namespace
} // namespace pm
