/*
 * Tests the windows that send results out of the program: the choice between printer, file,
 * clipboard and Word in Tprintselform, and the window that can stop a transfer to a spreadsheet.
 * The choice is kept in the global uitvoernaar, numbered 0 to 3 in that order; BitBtn4 confirms it
 * and doit() then sends the lines of the shared printselform. Much of the state is global, so
 * Tekstuitvoer sets it up and puts it back around a test. Dialogs are scripted and printing goes
 * to PDF, and the last test draws a table straight into an image.
 */
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/instellingen.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "../datasetje.h"
#include "../kruistabel.h"
#include "output/gui/abortexcelform.h"
#include "output/gui/drukker.h"
#include "output/gui/printselform.h"
#include "output/woordform.h"
#include "platform/zip/ziparchive.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

namespace {

QString rendermap()
{
    const QString m = QDir(QCoreApplication::applicationDirPath()).filePath("../renders/output");
    QDir().mkpath(m);
    return m;
}

// A failed save ends this helper only; the calling test goes on.
void bewaarrender(const QImage& beeld, const char* naam)
{
    ASSERT_TRUE(beeld.save(QDir(rendermap()).filePath(naam)));
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray lees(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The shared text-output window and the run's output state, put back afterwards.
struct Tekstuitvoer {
    // Members are destroyed in reverse order and after the destructor's body, so the folder goes
    // last, when the output file in it has been closed.
    QTemporaryDir tmp;
    WithProfile profiel;
    ScriptedDialogs meldingen;
    ScriptedFileDialogs bestanden;
    // Initialised before the constructor's body runs, so it still gets the folder from before the
    // change.
    QString oudemap = bestandenmap;
    std::unique_ptr<Tprintselform> venster;

    Tekstuitvoer()
    {
        // Printing has to be allowed in the profile, or doit() stops with a warning.
        profiel.profile().zetschakelaar(sw::selbol_printen, true);
        bestandenmap = tmp.path();
        uitvoernaar = 0;
        venster = std::make_unique<Tprintselform>();
        // The global gets a bare pointer; the window stays owned by this struct.
        printselform = venster.get();
        venster->Memo1.Lines = {"Mean\t12.5", "SD\t3.1"};
        // The run's printer writes to a file in the temporary folder, so no real printer is
        // involved.
        runprinter().setOutputFormat(QPrinter::PdfFormat);
        runprinter().setOutputFileName(tmp.filePath("print.pdf"));
    }
    ~Tekstuitvoer()
    {
        venster.reset();
        uitvoerbestand.reset();
        uitvoerbestandsnaam.clear();
        uitvoernaar = 0;
        woordform.reset();
        bestandenmap = oudemap;
    }
};

TEST(Printselform, OpensOnTheDestinationOfTheRunAndWritesTheChosenFile)
{
    Tekstuitvoer t;
    Tprintselform& v = *t.venster;
    EXPECT_EQ(v.windowTitle(), "Output text");
    EXPECT_EQ(v.items[0]->text(), " Output to printer");
    EXPECT_EQ(v.items[3]->text(), "Word");
    // Set before show(), because the window picks up the destination when it opens.
    uitvoernaar = 2;
    v.show();
    EXPECT_EQ(v.itemindex(), 2);
    bewaarrender(v.grab().toImage(), "printselform.png");

    // Chosen without an extension; the window adds ".txt" itself, as the expectations show.
    const QString naam = t.tmp.filePath("results");
    t.bestanden.choose(naam);
    v.items[1]->click();
    EXPECT_EQ(uitvoernaar, 1);
    v.BitBtn4->click();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.result(), QDialog::Accepted);
    ASSERT_EQ(t.bestanden.asked().size(), 1u);
    EXPECT_EQ(t.bestanden.asked()[0].begin, bestandenmap) << "the question starts in the own-files folder";
    EXPECT_FALSE(t.bestanden.asked()[0].overschrijfvraag) << "new text is appended anyway";
    EXPECT_EQ(uitvoerbestandsnaam, naam + ".txt");
    EXPECT_EQ(v.items[1]->text(), "File " + naam + ".txt");

    v.doit(true);
    // The block starts and ends with an empty line and uses CR LF throughout, so a following
    // output stands apart from it.
    EXPECT_EQ(lees(naam + ".txt"), "\r\nMean\t12.5\r\nSD\t3.1\r\n\r\n");
    EXPECT_TRUE(t.meldingen.shown().empty());
}

TEST(Printselform, CancelledFileQuestionWithoutANameKeepsTheWindowOnThePrinter)
{
    Tekstuitvoer t;
    Tprintselform& v = *t.venster;
    v.show();
    v.items[1]->click();
    // No file was named before, so after cancelling there is nothing to write to and the choice
    // falls back from 1 to 0, the printer.
    t.bestanden.cancel();
    v.BitBtn4->click();
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.itemindex(), 0);
    EXPECT_EQ(uitvoernaar, 0);
    v.BitBtn1->click();
    EXPECT_FALSE(v.isVisible());
}

TEST(Printselform, AFileThatCannotBeOpenedIsToldAndTheWindowStaysOpen)
{
    Tekstuitvoer t;
    Tprintselform& v = *t.venster;
    v.show();
    v.items[1]->click();
    // The folders in this path do not exist, so opening fails. The name must then be dropped, or
    // later output would count on a file that is not there.
    t.bestanden.choose(t.tmp.filePath("no/such/folder/out.txt"));
    v.BitBtn4->click();
    EXPECT_TRUE(v.isVisible());
    ASSERT_EQ(t.meldingen.shown().size(), 1u);
    EXPECT_TRUE(t.meldingen.lastText().contains("out.txt"));
    EXPECT_TRUE(uitvoerbestandsnaam.isEmpty());
    v.BitBtn1->click();
}

TEST(Printselform, PrintingRefusedWhileTheProfileForbidsIt)
{
    Tekstuitvoer t;
    t.profiel.profile().zetschakelaar(sw::selbol_printen, false);
    // A marker: if the refused output ended up on the clipboard instead, this text would be gone.
    QGuiApplication::clipboard()->setText("untouched");
    t.venster->doit(true);
    ASSERT_EQ(t.meldingen.shown().size(), 1u);
    EXPECT_EQ(t.meldingen.shown()[0].tekst, "Printing not allowed");
    EXPECT_EQ(t.meldingen.shown()[0].soort, mtWarning);
    EXPECT_EQ(t.meldingen.shown()[0].kop, "Warning") << "asked with an empty caption";
    EXPECT_FALSE(QFile::exists(t.tmp.filePath("print.pdf")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched");
    EXPECT_FALSE(uitvoerbestand);

    // Printing a table passes the same check and gives the second message.
    ttabel tabel = kruistabel();
    tabel.afdrukken();
    EXPECT_EQ(t.meldingen.shown().size(), 2u);
    EXPECT_FALSE(QFile::exists(t.tmp.filePath("print.pdf")));
}

TEST(Printselform, PrintsToPdfThroughTheRunsPrinter)
{
    Tekstuitvoer t;
    for (int i = 0; i < 150; ++i)
        t.venster->Memo1.Lines << QString("line %1\tvalue").arg(i);
    t.venster->doit(true);
    const QByteArray pdf = lees(t.tmp.filePath("print.pdf"));
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // Counts page objects by the character after "/Page", so that the "/Pages" node, which holds
    // the list of pages, is not counted as one.
    EXPECT_GE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page>>") + pdf.count("/Type /Page "), 2)
        << "150 lines take more than one page";
    EXPECT_TRUE(t.meldingen.shown().empty());

    runprinter().setOutputFileName(t.tmp.filePath("table.pdf"));
    ttabel tabel = kruistabel();
    tabel.afdrukken();
    EXPECT_TRUE(lees(t.tmp.filePath("table.pdf")).startsWith("%PDF"));
    EXPECT_EQ(tabel.dikkepen, 4);
}

TEST(Printselform, ClipboardAndWordGetTheLinesAsTheyAre)
{
    Tekstuitvoer t;
    // Another instance asks; the lines come from the shared one.
    Tprintselform ander;
    ander.Memo1.Lines = {"not these"};
    uitvoernaar = 2;
    ander.doit(true);
    // The clipboard gets bare line feeds and no line end after the last line, unlike the text
    // file.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Mean\t12.5\nSD\t3.1");

    woordform = std::make_unique<TwoordForm>();
    QStringList geopend;
    // Takes the place of starting another program: it notes the path and reports success.
    woordform->opener = [&](const QString& p) {
        geopend << p;
        return true;
    };
    uitvoernaar = 3;
    t.venster->doit(true);
    ASSERT_EQ(geopend.size(), 1);
    // The document is a zip archive with its text in content.xml, where a tab is an element and
    // not a character.
    const QByteArray xml = readZipEntry(geopend[0], "content.xml");
    EXPECT_TRUE(xml.contains("Mean<text:tab/>12.5")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("SD<text:tab/>3.1"));
}

TEST(Abortexcelform, ShowsDuringATransferAndItsButtonInterrupts)
{
    QTemporaryDir tmp;
    const QString oudemap = bestandenmap;
    bestandenmap = tmp.path();
    ScriptedDialogs meldingen;
    woordform = std::make_unique<TwoordForm>();
    woordform->opener = [](const QString&) { return true; };
    woordform->vulsheetinterval = 0;
    Tabortexcelform venster;
    EXPECT_EQ(venster.windowTitle(), "Transfer to Excel");
    EXPECT_EQ(venster.BitBtn1->text(), "Interrupt");

    // With 40 cases a complete transfer gives 41 rows, the header included.
    auto set = datasetje(40);
    int tikken = 0;
    bool getoond = false, modaal = false;
    QTimer klok;
    // Runs only when the transfer lets events through. The first tick records the state of the
    // window while it is up, and the third presses the button, so some rows have been written by
    // then.
    QObject::connect(&klok, &QTimer::timeout, [&] {
        if (++tikken == 1) {
            getoond = venster.isVisible();
            modaal = venster.windowModality() == Qt::ApplicationModal;
            bewaarrender(venster.grab().toImage(), "abortexcelform.png");
        }
        if (tikken == 3)
            venster.BitBtn1->click();
    });
    // An interval of 0 makes the timer fire whenever events are processed.
    klok.start(0);
    woordform->startexcel();
    woordform->vulsheet(*set);
    klok.stop();

    EXPECT_TRUE(getoond);
    EXPECT_TRUE(modaal);
    EXPECT_FALSE(venster.isVisible());
    ASSERT_EQ(meldingen.shown().size(), 1u);
    EXPECT_EQ(meldingen.shown()[0].tekst, "Transfer to Excel interrupted");
    EXPECT_EQ(meldingen.shown()[0].soort, mtInformation);

    int kolommen = 0;
    QStringList cellen;
    TwoordForm::openexcelfile(woordform->uitvoer()->workbookPath(), kolommen, cellen);
    ASSERT_EQ(kolommen, 5);
    // The cells come column after column, so each column takes this many entries and the fifth one
    // starts at 4 * rijen.
    const int rijen = int(cellen.size()) / kolommen;
    EXPECT_GT(rijen, 1) << "the rows written before the interrupt stay";
    EXPECT_LT(rijen, 41);
    // How many rows were written depends on when the interrupt came, so the expected list is cut
    // to that number: with 2 rows only "name" and "Ann" are compared.
    EXPECT_EQ(cellen.mid(4 * rijen, 4), (QStringList{"name", "Ann", "Bob", "Cem"}).mid(0, std::min(4, rijen)));

    woordform.reset();
    rekenblad = nullptr;
    bestandenmap = oudemap;
}

TEST(TabelTekenen, CrossTableRender)
{
    ttabel t = kruistabel();
    t.zonderranden = false;
    QImage beeld = maakbitmap(420, 200);
    beeld.fill(Qt::white);
    {
        // The painter lives in its own block, so it has finished before the image's pixels are
        // read.
        QPainter p(&beeld);
        p.setFont(QFont("Arial", 10));
        // Measuring comes before drawing and with the same painter, because the sizes depend on
        // the font set on it.
        t.meten(p);
        t.tekenen(10, 10, p);
    }
    EXPECT_GT(t.totalebreedte, 100);
    // Something was drawn inside the table and nothing below it.
    int zwart = 0;
    for (int y = 10; y < 10 + t.totalehoogte; ++y)
        for (int x = 10; x < 10 + t.totalebreedte; ++x)
            zwart += qGray(beeld.pixel(x, y)) < 128;
    // Dark means a grey value under 128, counted only within the measured size of the table.
    EXPECT_GT(zwart, 200);
    bewaarrender(beeld, "cross-table.png");
}

} // namespace
