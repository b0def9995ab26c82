/*
 * Checks the transfer of a data set to a spreadsheet and the reading of a workbook. startexcel
 * prepares a workbook or a further sheet in it, and vulsheet then fills that sheet. The tests look
 * at the result in memory through rekenblad or on disk through the workbook path. The globals
 * behind this are set up and put back by the Rekenblad fixture, so each transfer test begins by
 * making one.
 */
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "datasetje.h"
#include "output/woordform.h"
#include "platform/office/officedocument.h"
#include "platform/zip/ziparchive.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

namespace {

// oudemap is filled before the constructor body changes bestandenmap, so the destructor can
// restore it. The opener only reports success, so nothing starts on the desktop, and the large
// interval keeps pauses out of these short transfers.
struct Rekenblad {
    QTemporaryDir tmp;
    QString oudemap = bestandenmap;
    ScriptedDialogs meldingen;

    Rekenblad()
    {
        bestandenmap = tmp.path();
        woordform = std::make_unique<TwoordForm>();
        woordform->opener = [](const QString&) { return true; };
        woordform->vulsheetinterval = 1000000;
    }
    ~Rekenblad()
    {
        woordform.reset();
        rekenblad = nullptr;
        bestandenmap = oudemap;
    }
    QStringList terug(int& kolommen) const
    {
        QStringList cellen;
        TwoordForm::openexcelfile(woordform->uitvoer()->workbookPath(), kolommen, cellen);
        return cellen;
    }
};

TEST(VulSheet, EveryCaseWithNumbersAtFullPrecisionAndLabelsAsShown)
{
    for (const QChar decimaal : {QChar('.'), QChar(',')}) {
        SCOPED_TRACE(QString(decimaal).toStdString());
        const Separators scheiding(decimaal, decimaal == ',' ? '.' : ',');
        Rekenblad r;
        auto set = datasetje();
        // A case that is not selected is transferred all the same: the second one stays in the
        // expected cells.
        set->personen()[1].geselecteerd = 0;
        woordform->startexcel();
        woordform->vulsheet(*set);
        int kolommen = 0;
        const QStringList cellen = r.terug(kolommen);
        EXPECT_EQ(kolommen, 5);
        // The cells come back column by column, the variable's name and then its three cases, so 5
        // columns give 20 cells. The list is the same for both decimal signs.
        EXPECT_EQ(cellen, (QStringList{"length", "1.75", "", "0.1",  //
                                       "age", "15", "", "-3",         //
                                       "smokes", "Yes", "*", "No",    //
                                       "class", "4A", "4B", "*",      //
                                       "name", "Ann", "Bob", "Cem"}));
        // The cells read back are texts, so the XML of the sheet is needed to see how a number was
        // stored.
        const QByteArray blad = readZipEntry(woordform->uitvoer()->workbookPath(), "xl/worksheets/sheet1.xml");
        EXPECT_TRUE(blad.contains("<v>1.75</v>")) << "a number cell, not a text";
        EXPECT_TRUE(blad.contains("<v>0.1</v>")) << "15 digits, not the variable's one decimal";
        EXPECT_TRUE(r.meldingen.shown().empty());
    }
}

// An interrupt that is waiting when the transfer starts is seen after the first pause: the rows
// written until then stay, and the user is told.
TEST(VulSheet, AnInterruptWaitingAtTheStartStopsAfterTheFirstRow)
{
    Rekenblad r;
    woordform->vulsheetinterval = 0; // a pause after every row
    auto set = datasetje();
    woordform->startexcel();
    // A zero timer fires only when events are handled, so the flag is set in the first pause
    // inside vulsheet. By then row 1 with the names and row 2 with the first case are written.
    QTimer::singleShot(0, [] { excelonderbreken = true; });
    woordform->vulsheet(*set);
    EXPECT_EQ(rekenblad->cellText(2, 5), "Ann");
    EXPECT_EQ(rekenblad->cellText(3, 5), "") << "the second row is never written";
    ASSERT_EQ(r.meldingen.shown().size(), 1u);
    EXPECT_EQ(r.meldingen.shown()[0].tekst, "Transfer to Excel interrupted");
}

TEST(VulSheet, TwoTransfersAreTwoSheetsOfOneWorkbook)
{
    Rekenblad r;
    auto set = datasetje();
    woordform->startexcel();
    woordform->vulsheet(*set);
    const QString boek = woordform->uitvoer()->workbookPath();
    woordform->startexcel();
    auto leeg = datasetje(0);
    woordform->vulsheet(*leeg);
    EXPECT_EQ(woordform->uitvoer()->workbookPath(), boek);
    ASSERT_TRUE(rekenblad);
    ASSERT_EQ(rekenblad->sheetCount(), 2);
    EXPECT_EQ(rekenblad->sheetName(0), "Sheet 1");
    EXPECT_EQ(rekenblad->sheetName(1), "Sheet 2");
    const QByteArray werkboek = readZipEntry(boek, "xl/workbook.xml");
    EXPECT_TRUE(werkboek.contains("name=\"Sheet 2\""));
    // A data set without cases gives only the row of names.
    EXPECT_EQ(rekenblad->cellText(1, 5), "name");
    EXPECT_EQ(rekenblad->cellText(2, 1), "");
}

TEST(VulSheet, ANewWorkbookWhenTheUserRemovedTheFile)
{
    Rekenblad r;
    auto set = datasetje();
    woordform->startexcel();
    woordform->vulsheet(*set);
    ASSERT_TRUE(QFile::remove(woordform->uitvoer()->workbookPath()));
    // startexcel finds the file gone and begins a new workbook, so there is 1 sheet and not 2.
    woordform->startexcel();
    EXPECT_EQ(rekenblad->sheetCount(), 1);
    EXPECT_EQ(rekenblad->sheetName(0), "Sheet 1");
}

TEST(OpenExcelFile, AnUnreadableFileGivesAMessageForTheUser)
{
    QTemporaryDir tmp;
    QFile f(tmp.filePath("x.xlsx"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a workbook");
    f.close();
    int kolommen = 0;
    QStringList cellen;
    try {
        TwoordForm::openexcelfile(f.fileName(), kolommen, cellen);
        // Reached only when nothing is thrown. An exception of another type is not caught here and
        // fails the test as well.
        ADD_FAILURE() << "no error";
    } catch (const OfficeError& e) {
        EXPECT_FALSE(e.text().isEmpty());
    }
}

} // namespace
