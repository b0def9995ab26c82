/*
 * Checks the drawing helpers by what they return and by the pixels they leave. Most picture tests
 * draw into a small bitmap and then count pixels of one colour with tel, or non-white ones with
 * inkt, so they do not depend on exact letter shapes. The copy tests at the end share proefbeeld;
 * they script the file dialog before calling kopieerbeeld and then read the file or the clipboard
 * back.
 */
#include "core/tekenen.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/vars.h"
#include "platform/picture/picture.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"
#include "vastemaat.h"

namespace pm {
namespace {

// Counts exact matches only. The loops include bottom() and right(), because QRect names the last
// row and column inside the rectangle there.
int tel(const QImage& beeld, QColor kleur, QRect vak = QRect())
{
    // A default QRect is null and stands for the whole picture.
    if (vak.isNull())
        vak = beeld.rect();
    int n = 0;
    for (int y = vak.top(); y <= vak.bottom(); ++y)
        for (int x = vak.left(); x <= vak.right(); ++x)
            n += beeld.pixelColor(x, y) == kleur;
    return n;
}

// Pixels that are not white: text is smoothed, so its stems need not be pure black.
int inkt(const QImage& beeld, QRect vak)
{
    // vak has to lie inside the picture and may not be null. Pixels beyond the edge never equal
    // white and would count as ink; a null vak gives 0 minus the white pixels of the whole
    // picture.
    return vak.width() * vak.height() - tel(beeld, Qt::white, vak);
}

struct LijnGeval {
    const char* naam;
    int x1, y1, x2, y2;
    std::optional<QLine> verwacht;
};

// Points on y = 10 and y = 50 count as inside. The expected lines run from the upper end to the
// lower one, so a line given bottom first shares its answer with the same line given top first.
TEST(TekenLijnBinnen, ClipsToTheBand)
{
    // Band 10..50 throughout.
    const LijnGeval gevallen[] = {
        {"both ends above", 0, 0, 30, 9, std::nullopt},
        {"both ends below", 0, 51, 30, 90, std::nullopt},
        {"inside untouched", 3, 12, 7, 40, QLine(3, 12, 7, 40)},
        {"vertical through the band", 5, 0, 5, 100, QLine(5, 10, 5, 50)},
        {"vertical given bottom first", 5, 100, 5, 0, QLine(5, 10, 5, 50)},
        // The top end first: 0 + 10 * 7 / 60 = 1.17 gives 1; the bottom end then works from the
        // clipped top: 7 + (50 - 60) * (1 - 7) / (10 - 60) = 7 - 1.2 gives 6.
        {"slanted through both edges", 0, 0, 7, 60, QLine(1, 10, 6, 50)},
        {"slanted given bottom first", 7, 60, 0, 0, QLine(1, 10, 6, 50)},
        // Truncation is toward zero, also for a leftward slant: -70 / 60 gives -1, not -2.
        {"leftward slant", 0, 0, -7, 60, QLine(-1, 10, -6, 50)},
        {"on the band edges", 0, 10, 0, 50, QLine(0, 10, 0, 50)},
    };
    for (const LijnGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(lijnbinnen(g.x1, g.y1, g.x2, g.y2, 10, 50), g.verwacht);
    }
}

TEST(TekenLijnBinnen, LongLinesDoNotOverflow)
{
    // The height is 4000000000, more than a 32-bit int holds. The line passes y = 0 halfway, so x
    // = 2000000000 * 2000000000 / 4000000000 = 1000000000.
    const auto lijn = lijnbinnen(0, -2000000000, 2000000000, 2000000000, 0, 10);
    ASSERT_TRUE(lijn);
    EXPECT_EQ(lijn->p1(), QPoint(1000000000, 0));
}

TEST(PuntjesOpvullen, DotsUpToTheWidth)
{
    const test::VasteMaat maat; // 6 px a character in kleinfont
    // "Mean" is 24 px; the "n" gives way and dots follow while one more stays under 60 px.
    EXPECT_EQ(puntjesopvullen(QStringLiteral("Mean"), kleinfont, maat, 60), QStringLiteral("Mea......"));
    // A tenth character makes 60 px, which is not under 60 but is under 61, hence one dot more.
    EXPECT_EQ(puntjesopvullen(QStringLiteral("Mean"), kleinfont, maat, 61), QStringLiteral("Mea......."));
    // At 18 * 6 = 108 px the text is already too wide and comes back whole, without losing its
    // last letter.
    EXPECT_EQ(puntjesopvullen(QStringLiteral("Standard deviation"), kleinfont, maat, 60),
              QStringLiteral("Standard deviation"));
}

TEST(TekenTitel, EmptyTextLeavesThePictureAlone)
{
    QImage beeld = maakbitmap(200, 60);
    const QImage voor = beeld;
    // Starts at a wrong value to show that an empty title sets the height to 0.
    std::int32_t hoogte = 99;
    tekentitel(beeld, QString(), hoogte);
    EXPECT_EQ(hoogte, 0);
    EXPECT_EQ(beeld, voor);

    tekentitel(beeld, QStringLiteral("Title"), hoogte);
    EXPECT_GT(hoogte, 18);
    EXPECT_EQ(inkt(beeld, QRect(0, hoogte, 200, 60 - hoogte)), 0);
    // Centred: ink on both sides of the middle.
    EXPECT_GT(inkt(beeld, QRect(0, 0, 100, hoogte)), 0);
    EXPECT_GT(inkt(beeld, QRect(100, 0, 100, hoogte)), 0);

    // On a picture already being painted, the painter's font comes back.
    QImage ander = maakbitmap(200, 60);
    QPainter p(&ander);
    p.setFont(kleinfont);
    std::int32_t h2 = 0;
    tekentitel(p, ander.width(), QStringLiteral("Title"), h2);
    EXPECT_EQ(h2, hoogte);
    EXPECT_EQ(p.font(), kleinfont);
    p.end();
    // The painter overload must give the same pixels as the picture overload, although its painter
    // came in with kleinfont set.
    EXPECT_EQ(ander, beeld);
}

// With a red brush the left, top and right edges take the knopschaduw colour; with a white one
// they are black. The bottom edge is black in both rounds, and the inside stays unfilled.
TEST(TekenBlok, ShadowedUnlessTheBrushIsWhite)
{
    for (const bool wit : {false, true}) {
        SCOPED_TRACE(wit ? "white brush" : "red brush");
        QImage beeld = maakbitmap(40, 40);
        QPainter p(&beeld);
        p.setPen(QPen(Qt::green, 3));
        p.setBrush(wit ? Qt::white : Qt::red);
        tekenblok(5, 5, 30, 30, p);
        EXPECT_EQ(p.pen().color(), QColor(Qt::green));
        // The pen gets its colour back but not its width: 3 went in and 1 comes out.
        EXPECT_EQ(p.pen().width(), 1);
        p.end();
        const QColor rand = wit ? QColor(Qt::black) : knopschaduw();
        EXPECT_EQ(beeld.pixelColor(5, 15), rand) << "left";
        EXPECT_EQ(beeld.pixelColor(15, 5), rand) << "top";
        EXPECT_EQ(beeld.pixelColor(30, 15), rand) << "right";
        EXPECT_EQ(beeld.pixelColor(15, 30), QColor(Qt::black)) << "bottom";
        EXPECT_EQ(beeld.pixelColor(15, 15), QColor(Qt::white)) << "only the outline";
    }
}

TEST(TekenSchuin, QuarterTurnReadsUpward)
{
    QImage beeld = maakbitmap(60, 200);
    {
        QPainter p(&beeld);
        p.setFont(kleinfont);
        tekenschuin(p, 20, 150, 90, QStringLiteral("Frequency"));
        EXPECT_EQ(p.brush().style(), Qt::NoBrush);
    }
    // Turned about its top-left corner, the text lies right of x = 20 and above y = 150.
    EXPECT_GT(inkt(beeld, QRect(20, 80, 20, 70)), 0);
    EXPECT_EQ(inkt(beeld, QRect(0, 0, 19, 200)), 0);
    EXPECT_EQ(inkt(beeld, QRect(0, 152, 60, 48)), 0);
}

TEST(TekenPuntenWolk, FrameAndDotField)
{
    // The frame repeats its first corner to close the polygon. The dot field starts 9 px inside
    // the left and top edges (20 + 9, 30 + 9) and stops 4 px short of the right and bottom ones,
    // leaving 347 by 227.
    const tpuntenwolkvak v = puntenwolkvak(400, 300, 30);
    EXPECT_EQ(v.kader, QPolygon({{20, 270}, {20, 30}, {380, 30}, {380, 270}, {20, 270}}));
    EXPECT_EQ(v.x0, 29);
    EXPECT_EQ(v.y0, 39);
    EXPECT_EQ(v.xbereik, 380 - 4 - 29);
    EXPECT_EQ(v.ybereik, 270 - 4 - 39);
}

TEST(TekenPuntenWolk, ProbabilityChoosesTheColour)
{
    const TColor rood = 0x0000FF, groen = 0x00FF00;
    // At p = 1 there must be at least 100 red pixels and no green, at p = 0 no red and some green.
    // The limit 1 << 30 lies far above the 120000 pixels of the picture, so it bounds nothing.
    for (const auto& [p, roodmin, roodmax] : {std::tuple{1.0L, 100, 1 << 30}, std::tuple{0.0L, 0, 0}}) {
        SCOPED_TRACE(double(p));
        QImage beeld;
        tekenpuntenwolk(0, QStringLiteral("Sample"), beeld, true, 0x000000, rood, groen, QSize(400, 300), p);
        EXPECT_EQ(beeld.size(), QSize(400, 300));
        const int r = tel(beeld, tcolorToQColor(rood)), g = tel(beeld, tcolorToQColor(groen));
        EXPECT_GE(r, roodmin);
        EXPECT_LE(r, roodmax);
        EXPECT_EQ(g > 0, p < 1);
    }
}

TEST(TekenBanier, RedCaptionOnWhite)
{
    // Filled black first, so that finding no black afterwards shows the whole box was repainted.
    QImage doos(300, 90, QImage::Format_RGB32);
    doos.fill(Qt::black);
    QImage beeld;
    tekenbanier(doos, beeld, QStringLiteral("Sample 1"));
    EXPECT_EQ(beeld.size(), doos.size());
    EXPECT_GT(tel(doos, Qt::red), 0);
    EXPECT_EQ(tel(doos, Qt::black), 0);
    EXPECT_EQ(banierplek(QSize(300, 90), 100), QPoint(100, 30));
}

// Red at (0, 0) survives a cut to 40 by 30; blue at (79, 59) survives only a copy of the full 80
// by 60.
QImage proefbeeld()
{
    QImage beeld = maakbitmap(80, 60);
    beeld.setPixelColor(0, 0, Qt::red);
    beeld.setPixelColor(79, 59, Qt::blue);
    return beeld;
}

TEST(KopieerBeeld, SavesTheTopLeftPartThroughThePictureDialog)
{
    QTemporaryDir map;
    const QString naam = map.filePath(QStringLiteral("plot.bmp"));
    test::ScriptedFileDialogs dialoog;
    dialoog.choose(naam);
    kopieerbeeld(proefbeeld(), 40, 30, true);
    ASSERT_EQ(dialoog.asked().size(), 1u);
    const tbestandsvraag& v = dialoog.asked()[0];
    EXPECT_EQ(v.soort, tbestandsdialoog::bewaren);
    EXPECT_EQ(v.standaardextensie, QStringLiteral("jpg"));
    EXPECT_EQ(v.filter, QStringLiteral("BMP-bestanden(*.bmp)|*.bmp|JPEG-bestanden(*.jpg)|*.jpg"));
    EXPECT_TRUE(v.overschrijfvraag);
    QImage terug(naam, "BMP");
    ASSERT_FALSE(terug.isNull());
    EXPECT_EQ(terug.size(), QSize(40, 30));
    EXPECT_EQ(terug.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList({"plot.bmp"})) << "no temporary file left";
}

// The bytes follow the name: a .jpg file that held a bitmap would not open as one.
TEST(KopieerBeeld, FormatFollowsTheChosenName)
{
    struct Geval {
        const char* wat;
        QString getypt;
        // Filters count from 1 in the order of the filter string: 1 is BMP, 2 is JPEG.
        int filter; // the filter the user left chosen, 0 for the one shown
        QString bestand;
        PictureFormat formaat;
    };
    // A .jpg or .jpeg ending decides for JPEG whatever the filter. The filter supplies the
    // extension only when none was typed; an ending such as .dat is kept and gets bitmap bytes
    // even under the JPEG filter.
    const Geval gevallen[] = {
        {"jpg name", "a.jpg", 1, "a.jpg", PictureFormat::Jpeg},
        {"jpeg name", "b.JPEG", 1, "b.JPEG", PictureFormat::Jpeg},
        {"typed without extension under the JPEG filter", "c", 2, "c.jpg", PictureFormat::Jpeg},
        {"typed without extension under the BMP filter", "d", 1, "d.bmp", PictureFormat::Bmp},
        {"bmp name under the JPEG filter", "e.bmp", 2, "e.bmp", PictureFormat::Bmp},
        {"another extension", "f.dat", 2, "f.dat", PictureFormat::Bmp},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        QTemporaryDir map;
        test::ScriptedFileDialogs dialoog;
        dialoog.choose(map.filePath(g.getypt), g.filter);
        kopieerbeeld(proefbeeld(), 40, 30, true);
        QFile f(map.filePath(g.bestand));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(sniffPictureFormat(bytes), g.formaat);
        EXPECT_EQ(decodePicture(bytes).size(), QSize(40, 30));
    }
}

TEST(KopieerBeeld, CancelWritesNothing)
{
    test::ScriptedFileDialogs dialoog;
    dialoog.cancel();
    const test::ScriptedDialogs meldingen;
    kopieerbeeld(proefbeeld(), 80, 60, true);
    EXPECT_EQ(dialoog.asked().size(), 1u);
    EXPECT_TRUE(meldingen.shown().empty());
}

TEST(KopieerBeeld, UnwritableFileIsReported)
{
    QTemporaryDir map;
    test::ScriptedFileDialogs dialoog;
    // These parent folders do not exist in the fresh temporary folder, so the file cannot be
    // created.
    dialoog.choose(map.filePath(QStringLiteral("no/such/folder/plot.bmp")));
    const test::ScriptedDialogs meldingen;
    kopieerbeeld(proefbeeld(), 80, 60, true);
    ASSERT_EQ(meldingen.shown().size(), 1u);
    EXPECT_TRUE(meldingen.lastText().contains(QStringLiteral("plot.bmp")));
}

TEST(KopieerBeeld, ToTheClipboardWithoutAsking)
{
    test::ScriptedFileDialogs dialoog;
    // false sends the picture to the clipboard instead of a file. Reading it back needs a running
    // QGuiApplication, and the blue corner shows that nothing was cut off.
    kopieerbeeld(proefbeeld(), 80, 60, false);
    EXPECT_TRUE(dialoog.asked().empty());
    const QImage terug = QGuiApplication::clipboard()->image();
    EXPECT_EQ(terug.size(), QSize(80, 60));
    EXPECT_EQ(terug.pixelColor(79, 59), QColor(Qt::blue));
}

} // namespace
} // namespace pm
