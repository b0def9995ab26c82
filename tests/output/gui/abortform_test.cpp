/*
 * Checks that the abort window can stop a running print loop between two pages. `drukpaginas`
 * calls a page callback with a zero-based page number and goes on while the callback returns true;
 * a click on the window's button makes it end with `afgebroken`. A counting printer shows which
 * steps the loop asks for, and a real PDF printer shows that a stopped run leaves the `QPrinter`
 * usable. The window has to exist before the loop starts, because it is not passed to it.
 */
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

#include "output/afdrukken.h"
#include "output/gui/abortform.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Pages go nowhere; only what the loop asked is kept.
class CountingPrinter : public tpaginaprinter {
public:
    int newPages = 0, ends = 0, aborts = 0;
    bool begin() override { return true; }
    bool nieuwepagina() override { return ++newPages, true; }
    bool einde() override { return ++ends, true; }
    // Answers false, as a printer that cannot abort would. The loop must still stop and report
    // `afgebroken`, whatever this returns.
    bool afbreken() override { return ++aborts, false; }
};

TEST(AbortForm, ShowsItsCaptionButtonAndSize)
{
    TAbortForm venster;
    // Constructing the form sets the global pointer.
    EXPECT_EQ(AbortForm, &venster);
    EXPECT_EQ(venster.windowTitle(), "Busy with printing");
    EXPECT_EQ(venster.BitBtn1->text(), "Abort Printing");
    EXPECT_EQ(venster.size(), QSize(267, 73));
    EXPECT_EQ(venster.BitBtn1->geometry(), QRect(48, 16, 169, 33));
    EXPECT_FALSE(venster.isVisible());
    const QImage beeld = venster.grab().toImage();
    EXPECT_TRUE(beeld.save(test::renderFolder("output") + "/abortform.png"));
}

// The click is queued while page 2 is drawn: it only arrives when the loop lets events
// through between pages, and the page after it is never drawn.
TEST(AbortForm, ItsButtonStopsTheLoopBeforeTheNextPage)
{
    test::ScriptedDialogs meldingen;
    TAbortForm venster;
    CountingPrinter printer;
    std::vector<int> getekend;
    bool zichtbaar = false, modaal = false;
    const auto uitkomst = drukpaginas(printer, [&](int nr) {
        getekend.push_back(nr);
        if (nr == 1) {
            zichtbaar = venster.isVisible();
            modaal = venster.windowModality() == Qt::ApplicationModal;
            QMetaObject::invokeMethod(venster.BitBtn1, &QPushButton::click, Qt::QueuedConnection);
        }
        // True means another page follows, so an undisturbed run would draw pages 0 to 4. Stopping
        // after page 1 leaves {0, 1} and one `nieuwepagina`, the step between the two.
        return nr < 4;
    });
    EXPECT_EQ(uitkomst, tafdrukuitkomst::afgebroken);
    EXPECT_EQ(getekend, (std::vector<int>{0, 1}));
    EXPECT_TRUE(zichtbaar);
    EXPECT_TRUE(modaal);
    EXPECT_FALSE(venster.isVisible());
    EXPECT_EQ(printer.newPages, 1);
    EXPECT_EQ(printer.ends, 0);
    EXPECT_EQ(printer.aborts, 1) << "the printer is told, though it refuses";
    EXPECT_TRUE(meldingen.shown().empty());
}

// On a PDF printer, whose engine refuses to abort, the loop still stops and the printer is
// free for the next run.
TEST(AbortForm, APdfPrinterStopsAndPrintsAgainAfterwards)
{
    test::ScriptedDialogs meldingen;
    QTemporaryDir map;
    TAbortForm venster;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(map.filePath("afgebroken.pdf"));
    {
        // The inner scope destroys this adapter before the same `QPrinter` gets a new file name
        // and a second adapter.
        tqprinterpaginas printer(pdf);
        std::vector<int> getekend;
        const auto uitkomst = drukpaginas(printer, [&](int nr) {
            getekend.push_back(nr);
            printer.painter().drawText(100, 100, QString::number(nr + 1));
            // This click is handled at once, inside the page callback, not queued as in the test
            // above. The page being drawn is still finished.
            if (nr == 1) venster.BitBtn1->click();
            return nr < 4;
        });
        EXPECT_EQ(uitkomst, tafdrukuitkomst::afgebroken);
        EXPECT_EQ(getekend, (std::vector<int>{0, 1}));
        EXPECT_FALSE(printer.painter().isActive());
    }
    pdf.setOutputFileName(map.filePath("heel.pdf"));
    tqprinterpaginas printer(pdf);
    const auto uitkomst = drukpaginas(printer, [&](int nr) {
        printer.painter().drawText(100, 100, QString::number(nr + 1));
        return nr < 2;
    });
    EXPECT_EQ(uitkomst, tafdrukuitkomst::klaar);
    QFile f(map.filePath("heel.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    // The line end in the pattern keeps the page tree's "/Type /Pages" out of the count. The
    // callback returns false at `nr` 2, so pages 0, 1 and 2 make three.
    EXPECT_EQ(inhoud.count("/Type /Page\n") + inhoud.count("/Type /Page\r"), 3);
    EXPECT_TRUE(meldingen.shown().empty());
}

} // namespace
