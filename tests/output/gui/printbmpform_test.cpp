/*
 * Drives the window that places a picture on a page and then prints it, saves it or copies it.
 * `Beeldvenster` sets up that window with a test picture, a temporary folder and a PDF file as the
 * output of the shared `runprinter()`. The placement is held in centimetres in `plaats`, and
 * `FormActivate` turns it into the pixel rectangles of `geometrie`; dragging changes the pixels
 * and writes the centimetres back. Dialogs are scripted, so an answer has to be queued before the
 * click that needs it. One test renders the printed PDF and compares the picture's position with
 * the calculated one.
 */
#include "output/gui/printbmpform.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/instellingen.h"
#include "core/taal.h"
#include "core/vars.h"
#include "output/gui/drukker.h"
#include "platform/picture/picture.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"

namespace pm {
namespace {

using test::ScriptedDialogs;
using test::ScriptedFileDialogs;
using test::WithProfile;

QImage proefbeeld(int w = 200, int h = 100, QColor kleur = Qt::red)
{
    QImage beeld(w, h, QImage::Format_RGB32);
    beeld.fill(kleur);
    return beeld;
}

QByteArray lees(const QString& pad)
{
    QFile f(pad);
    // A file that cannot be opened gives empty bytes, so a missing file shows up as a failed
    // comparison in the test itself.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The window shown on a picture as toonuitvoerbeeld shows it, with the run's printer writing a
// PDF; the profile allows printing.
struct Beeldvenster {
    // Members are destroyed in reverse order: the window goes first and the temporary folder last,
    // after everything that may use its files.
    QTemporaryDir tmp;
    WithProfile profiel;
    ScriptedDialogs meldingen;
    ScriptedFileDialogs bestanden;
    // Copied before the constructor body changes the global, so the destructor can put the old
    // folder back.
    QString oudemap = bestandenmap;
    Tprintbmpform venster;

    explicit Beeldvenster(const QImage& beeld = proefbeeld())
    {
        profiel.profile().zetschakelaar(sw::selbol_printen, true);
        bestandenmap = tmp.path();
        runprinter().setOutputFormat(QPrinter::PdfFormat);
        runprinter().setOutputFileName(tmp.filePath("print.pdf"));
        runprinter().setPageOrientation(QPageLayout::Portrait);
        venster.beeldbron = beeld;
        // The source rectangle includes its last pixel: a picture of 200 by 100 gives {0, 0, 199,
        // 99}.
        venster.bron = {0, 0, beeld.width() - 1, beeld.height() - 1};
        venster.middenhandvatten = true;
        venster.resize(560, 640);
        venster.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&venster));
        // Called directly, so the layout is calculated whether or not the platform activates the
        // window. Tests that change `plaats` by hand call it again for the same reason.
        venster.FormActivate();
    }
    ~Beeldvenster() { bestandenmap = oudemap; }
};

QPoint midden(const trect& r) { return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

void sleep(QWidget* vlak, QPoint van, QPoint naar)
{
    QTest::mousePress(vlak, Qt::LeftButton, Qt::NoModifier, van);
    const int stappen = 8;
    for (int i = 1; i <= stappen; ++i)
        QTest::mouseMove(vlak, van + (naar - van) * i / stappen);
    QTest::mouseRelease(vlak, Qt::LeftButton, Qt::NoModifier, naar);
}

TEST(Printbmpform, ComponentsAndTexts)
{
    Tprintbmpform v;
    EXPECT_EQ(v.windowTitle(), "Output");
    EXPECT_EQ(v.Portrait->text(), "Portrait");
    EXPECT_EQ(v.Landscape->text(), "Landscape");
    EXPECT_EQ(v.OKBtn->text(), "Print");
    EXPECT_EQ(v.bewaarbutton->text(), "File");
    EXPECT_EQ(v.BitBtn3->toolTip(), "Clipboard");
    EXPECT_EQ(v.BitBtn7->toolTip(), "Word");
    EXPECT_EQ(v.printersetup->toolTip(), "Printer instellen");
    EXPECT_EQ(v.helpbtn->toolTip(), "Help");
    EXPECT_EQ(v.BitBtn6->toolTip(), "Close");
    EXPECT_EQ(v.property("helpcontext").toInt(), 820);
    EXPECT_EQ(double(v.plaats.links), 3);
    EXPECT_EQ(double(v.plaats.boven), 3);
    EXPECT_EQ(double(v.plaats.breedte), 15);
    // The size before the window is shown. Once activated it depends on the screen, as the next
    // test checks.
    EXPECT_EQ(v.geometrie.handvatmaat, 10);
}

TEST(Printbmpform, ShownOnTopWithTheHandleSizeOfTheScreenAndTheStretchReset)
{
    Beeldvenster t;
    EXPECT_TRUE(t.venster.windowFlags() & Qt::WindowStaysOnTopHint);
    // A tenth of the screen's dots per inch, cut off to a whole number: 96 dpi gives 9.
    EXPECT_EQ(t.venster.geometrie.handvatmaat, int(t.venster.screen()->logicalDotsPerInchX()) / 10);
    // Activation resets the stretch but leaves the rest of the placement alone, which the last
    // test in this file checks for the left margin.
    t.venster.plaats.factor = 2;
    t.venster.FormActivate();
    EXPECT_EQ(double(t.venster.plaats.factor), 1);
    EXPECT_TRUE(t.venster.Portrait->isChecked());
}

TEST(Printbmpform, DragsWithTheMouse)
{
    Beeldvenster t;
    Tprintbmpform& v = t.venster;
    const int m = v.geometrie.handvatmaat;
    // A copy, because the drag changes `geometrie` and the old frame is needed for comparison.
    const trect g0 = v.geometrie.grijprand;
    const double ratio = double(v.geometrie.beeld.right - v.geometrie.beeld.left) /
                         (v.geometrie.beeld.bottom - v.geometrie.beeld.top);

    // The bottom-right corner, inwards: the ratio stays, the stretch too.
    sleep(v.PaintBox1, QPoint(g0.right - m / 2, g0.bottom - m / 2), QPoint(g0.right - 80, g0.bottom - 30));
    const trect& b = v.geometrie.beeld;
    EXPECT_LT(b.right - b.left, g0.right - g0.left - 2 * m - 40);
    // Edges are whole pixels, so the ratio can shift slightly by rounding.
    EXPECT_NEAR(double(b.right - b.left) / (b.bottom - b.top), ratio, 0.03);
    EXPECT_EQ(double(v.plaats.factor), 1);
    // The drop wrote the centimetres back: the picture stands where they say.
    const long double sx = v.geometrie.pixelspercmx * v.geometrie.schaalx;
    const long double sy = v.geometrie.pixelspercmy * v.geometrie.schaaly;
    EXPECT_EQ(b.left, v.geometrie.pagina.left + rondaf(v.plaats.links * sx));
    EXPECT_EQ(b.top, v.geometrie.pagina.top + rondaf(v.plaats.boven * sy));
    EXPECT_EQ(b.right - b.left, rondaf(v.plaats.breedte * sx));
    EXPECT_FALSE(v.sleep.heeftomtrek()) << "the outline is gone after the drop";

    // The right side handle, outwards: a stretch.
    const trect g1 = v.geometrie.grijprand;
    sleep(v.PaintBox1, QPoint(g1.right - m / 2, v.geometrie.middeny + m / 2), QPoint(g1.right + 50, v.geometrie.middeny));
    EXPECT_GT(double(v.plaats.factor), 1.1);
    EXPECT_EQ(v.geometrie.beeld.bottom - v.geometrie.beeld.top, b.bottom - b.top) << "the height stays";

    // A move.
    const trect b2 = v.geometrie.beeld;
    const long double links = v.plaats.links;
    // A press inside the picture moves it pixel for pixel: 20 to the left and 30 down.
    sleep(v.PaintBox1, midden(b2), midden(b2) + QPoint(-20, 30));
    EXPECT_EQ(v.geometrie.beeld.left, b2.left - 20);
    EXPECT_EQ(v.geometrie.beeld.top, b2.top + 30);
    EXPECT_LT(double(v.plaats.links), double(links));

    // A click without moving drags nothing.
    const trect b3 = v.geometrie.beeld;
    QTest::mouseClick(v.PaintBox1, Qt::LeftButton, Qt::NoModifier, midden(b3));
    EXPECT_EQ(v.geometrie.beeld, b3);

    QImage bld = v.grab().toImage();
    bld.save(QDir(test::renderFolder("output")).filePath("picture-output.png"));
}

TEST(Printbmpform, ShowsTheOutlineWhileDragging)
{
    Beeldvenster t;
    Tprintbmpform& v = t.venster;
    const trect g0 = v.geometrie.grijprand;
    const QPoint van = midden(v.geometrie.beeld);
    QTest::mousePress(v.PaintBox1, Qt::LeftButton, Qt::NoModifier, van);
    // One pixel is less than the distance at which a drag begins, so a shaky click does not start
    // one.
    QTest::mouseMove(v.PaintBox1, van + QPoint(1, 0));
    EXPECT_FALSE(v.sleep.heeftomtrek()) << "not yet the drag distance";
    QTest::mouseMove(v.PaintBox1, van + QPoint(30, 40));
    ASSERT_TRUE(v.sleep.heeftomtrek());
    // The outline is the grip frame shifted by the whole distance from the press, (30, 40), not by
    // the step since the last move.
    EXPECT_EQ(v.sleep.omtrek, (trect{g0.left + 30, g0.top + 40, g0.right + 30, g0.bottom + 40}));
    QImage bld = v.grab().toImage();
    bld.save(QDir(test::renderFolder("output")).filePath("picture-output-drag.png"));
    // Ends the drag before the window is destroyed.
    QTest::mouseRelease(v.PaintBox1, Qt::LeftButton, Qt::NoModifier, van + QPoint(30, 40));
}

// The bounding box of the clearly red pixels.
QRect rodedeel(const QImage& pagina)
{
    // The box starts inside out, with left and top beyond the picture and right and bottom at -1,
    // so the first red pixel sets all four sides. If none is found, `r` stays -1 and the result is
    // a null rectangle.
    int l = pagina.width(), t = pagina.height(), r = -1, b = -1;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x) {
            const QColor c = pagina.pixelColor(x, y);
            // Wide limits, because rendering can blend the colours at the edges of the picture.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
        }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

TEST(Printbmpform, PrintsThePictureWhereThePreviewShowsIt)
{
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    Beeldvenster t;
    // The printer is shared by the whole run, so its resolution is put back after printing.
    const int oud = runprinter().resolution();
    // The same 96 dots per inch is used for printing and for rendering the PDF, so one printer
    // unit is one pixel of the image.
    runprinter().setResolution(96);
    // Left 2 cm, top 4 cm and width 10 cm, without stretch. The activation that follows
    // recalculates the geometry for the new resolution.
    t.venster.plaats = {2, 4, 10, 0, 1};
    t.venster.FormActivate();
    const trect R = doelrechthoek(t.venster.geometrie, t.venster.plaats);
    t.venster.OKBtn->click();
    EXPECT_EQ(t.venster.result(), QDialog::Accepted);
    // The target rectangle counts from the corner of the printable area, the rendered page from
    // the corner of the paper. The difference is added in the comparisons below.
    const QPoint hoek = runprinter().pageLayout().paintRectPixels(96).topLeft();
    runprinter().setResolution(oud);

    QProcess p;
    // With `-singlefile` the tool adds no page number to the name, so the result is "pagina.png".
    p.start(pdftoppm, {"-r", "96", "-png", "-singlefile", t.tmp.filePath("print.pdf"), t.tmp.filePath("pagina")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QImage pagina(t.tmp.filePath("pagina.png"));
    ASSERT_FALSE(pagina.isNull());
    const QRect rood = rodedeel(pagina);
    ASSERT_FALSE(rood.isNull());
    EXPECT_NEAR(rood.left(), hoek.x() + R.left, 1);
    EXPECT_NEAR(rood.top(), hoek.y() + R.top, 1);
    EXPECT_NEAR(rood.right(), hoek.x() + R.right, 1);
    EXPECT_NEAR(rood.bottom(), hoek.y() + R.bottom, 1);
    // 96 dpi is 96 / 2.54 = 37.8 pixels per centimetre, rounded to 38. The picture therefore
    // starts at 2 × 38 = 76 and 4 × 38 = 152.
    EXPECT_EQ(R.left, rondaf(38 * 2.0L));
    EXPECT_EQ(R.top, rondaf(38 * 4.0L));
}

TEST(Printbmpform, PrintingRefusedWhileTheProfileForbidsIt)
{
    Beeldvenster t;
    // Withdrawn while the window is already open: the permission is looked up at the click.
    t.profiel.profile().zetschakelaar(sw::selbol_printen, false);
    t.venster.OKBtn->click();
    ASSERT_EQ(t.meldingen.shown().size(), 1u);
    EXPECT_EQ(t.meldingen.shown()[0].tekst, "Printing not allowed");
    EXPECT_EQ(t.meldingen.shown()[0].soort, mtWarning);
    EXPECT_TRUE(t.venster.isVisible());
    EXPECT_FALSE(QFile::exists(t.tmp.filePath("print.pdf")));
}

TEST(Printbmpform, OrientationTurnsTheRunsPrinterAndThePage)
{
    Beeldvenster t;
    // A copy of the upright page, since the click on `Landscape` recalculates the original.
    const trect staand = t.venster.geometrie.pagina;
    t.venster.Landscape->click();
    EXPECT_EQ(runprinter().pageLayout().orientation(), QPageLayout::Landscape);
    const trect liggend = t.venster.geometrie.pagina;
    EXPECT_GT(liggend.right - liggend.left, liggend.bottom - liggend.top);
    EXPECT_LT(staand.right - staand.left, staand.bottom - staand.top);
    // Also leaves the shared printer upright again.
    t.venster.Portrait->click();
    EXPECT_EQ(runprinter().pageLayout().orientation(), QPageLayout::Portrait);
}

TEST(Printbmpform, SavesByTheChosenFilter)
{
    Beeldvenster t;
    // The filter decides the format and the extension, whatever was typed: "a.png" with filter 2
    // becomes "a.JPG". Filters count from 1, in the order of the filter text checked below: 1 is
    // BMP, 2 is JPEG.
    struct Geval { QString getypt; int filter; QString bestand; PictureFormat soort; } gevallen[] = {
        {"a.png", 2, "a.JPG", PictureFormat::Jpeg},
        {"b", 2, "b.JPG", PictureFormat::Jpeg},
        {"c.jpg", 1, "c.BMP", PictureFormat::Bmp},
        {"d", 1, "d.BMP", PictureFormat::Bmp},
    };
    for (const Geval& c : gevallen) {
        // Needed in every round, because a successful save closes the window.
        t.venster.show();
        t.bestanden.choose(t.tmp.filePath(c.getypt), c.filter);
        t.venster.bewaarbutton->click();
        const QByteArray bytes = lees(t.tmp.filePath(c.bestand));
        // The format is read from the bytes, so a file with the right name but the wrong content
        // fails.
        EXPECT_EQ(sniffPictureFormat(bytes), c.soort) << c.getypt.toStdString();
        EXPECT_EQ(decodePicture(bytes).size(), QSize(200, 100)) << c.getypt.toStdString();
        EXPECT_FALSE(t.venster.isVisible()) << "closes after saving";
    }
    const tbestandsvraag& vraag = t.bestanden.asked().front();
    EXPECT_EQ(vraag.filter, "BMP files (*.BMP)|*.BMP|JPEG files (*.JPG)|*.JPG");
    EXPECT_EQ(vraag.begin, t.tmp.path());
    EXPECT_TRUE(t.meldingen.shown().empty());
}

TEST(Printbmpform, AnExistingFileIsReplacedOnlyAfterYes)
{
    Beeldvenster t;
    const QString doel = t.tmp.filePath("oud.JPG");
    {
        QFile f(doel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    // "oud.png" with the JPEG filter becomes "oud.JPG", which exists. The question must be about
    // that final name, not the typed one.
    t.bestanden.choose(t.tmp.filePath("oud.png"), 2);
    t.meldingen.answer(mrNo);
    t.venster.bewaarbutton->click();
    EXPECT_EQ(lees(doel), "kept");
    EXPECT_TRUE(t.venster.isVisible());
    ASSERT_EQ(t.meldingen.shown().size(), 1u);
    EXPECT_TRUE(t.meldingen.lastText().contains(QDir::toNativeSeparators(doel)));

    t.bestanden.choose(t.tmp.filePath("oud.png"), 2);
    t.meldingen.answer(mrYes);
    t.venster.bewaarbutton->click();
    EXPECT_EQ(sniffPictureFormat(lees(doel)), PictureFormat::Jpeg);
    EXPECT_FALSE(t.venster.isVisible());
}

TEST(Printbmpform, CancelKeepsTheWindowAndAFailedWriteIsTold)
{
    Beeldvenster t;
    t.bestanden.cancel();
    t.venster.bewaarbutton->click();
    EXPECT_TRUE(t.venster.isVisible());
    // The folder does not exist, so the write has to fail. The single message counted below also
    // shows that cancelling said nothing.
    t.bestanden.choose(t.tmp.filePath("missing/folder/x.bmp"), 1);
    t.venster.bewaarbutton->click();
    EXPECT_TRUE(t.venster.isVisible());
    ASSERT_EQ(t.meldingen.shown().size(), 1u);
    EXPECT_EQ(t.meldingen.shown()[0].soort, mtError);
}

TEST(Printbmpform, ClipboardGetsTheWholePictureAndTheWindowCloses)
{
    Beeldvenster t;
    // Emptied first, so a picture left by an earlier test cannot make this one pass.
    QGuiApplication::clipboard()->clear();
    t.venster.BitBtn3->click();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(200, 100));
    EXPECT_FALSE(t.venster.isVisible());
}

TEST(Printbmpform, TheRunsWindowKeepsItsPlacementBetweenUses)
{
    Beeldvenster t;
    // Differs from the starting value of 3, so a reset on showing or activating would be noticed.
    t.venster.plaats.links = 1.5L;
    t.venster.hide();
    t.venster.show();
    t.venster.FormActivate();
    EXPECT_NEAR(double(t.venster.plaats.links), 1.5, 1e-9);
}

} // namespace
} // namespace pm
