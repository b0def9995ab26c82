// The data window's data-table output, text import and export, spreadsheet import and the
// set-up listing, each through the menu item or button that opens it.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/dialogform.h"
#include "core/setup.h"
#include "core/vars.h"
#include "datawindow/datavenster.h"
#include "datawindow/gui/asciiform.h"
#include "datawindow/gui/excelform.h"
#include "datawindow/gui/ontwerpform.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/printeropzetform.h"
#include "datawindow/tabeluitvoer/gui/instelprinterform.h"
#include "datawindow/tabeluitvoer/gui/printppnform.h"
#include "output/gui/drukker.h"
#include "output/gui/richvenster.h"
#include "output/gui/richviewform.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "scriptedfiledialogs.h"
#include "shell/startglobals.h"

using namespace pm;

namespace {

// Drives the data window's import, export, table output and set-up listing through their menu
// actions, and checks both the dialogs that appear and the data set that is left behind. A modal
// dialog runs inside menu(), so a test first queues its dialog steps with opmodaal, then triggers
// the action, and asserts allesgezien() afterwards to be sure the steps ran. Message boxes get
// their answers in advance from ScriptedDialogs, file choosers from ScriptedFileDialogs. The tests
// work on the program-wide huidigesetup, which SetUp fills anew; DataTableOutput adds a rich-text
// window to the same fixture.
class ImportExport : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test writes to an invalid
        // folder.
        ASSERT_TRUE(tmp.isValid());
        bestandenmap = tmp.filePath("own");
        huidigesetup = test::datavensterset();
        // The name comes back in the expectations: the export proposes a path ending in
        // pupils.txt, and the title of the listing dialog ends in pupils.kws.
        huidigesetup->bestandsnaam = "pupils.kws";
        huidigesetup->volledigpad = tmp.filePath("pupils.kws");
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture cleans up, so it does not outlive what
        // that clean-up takes away.
        venster.reset();
        test::StartTest::TearDown();
    }
    // Tests that need another state of huidigesetup set it before this call. The check is an
    // EXPECT because an ASSERT needs a function returning void.
    Tppnform& open()
    {
        venster = std::make_unique<Tppnform>();
        venster->resize(900, 420);
        venster->prepareform();
        venster->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        return *venster;
    }
    // trigger() runs the connected slots directly. When an action opens a modal dialog, this call
    // returns after that dialog has closed, so the steps for it have to be queued first.
    void menu(const char* naam) { venster->actie(QString::fromLatin1(naam))->trigger(); }
    // Runs f on the next modal window of type W; fails when none opens. Whatever f leaves open
    // is closed, so the run never hangs.
    template <class W> void opmodaal(std::function<void(W&)> f)
    {
        ++verwacht_;
        // A timer of 0 ms fires in the next event loop that runs, which is the dialog's own loop.
        // f is copied into the closure, but what f captures by reference must still exist then;
        // that holds as long as the opening call follows in the same scope.
        QTimer::singleShot(0, [this, f] {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            // A failure here leaves this lambda, not the test. gezien_ then stays behind
            // verwacht_, and allesgezien() reports it.
            ASSERT_NE(w, nullptr) << "no such dialog opened";
            ++gezien_;
            f(*w);
            // A failed ASSERT inside f ends f alone, so this line is still reached and the modal
            // loop can end.
            if (w->isVisible()) w->reject();
        });
    }
    // Nested dialogs count too: in the set-up listing test the outer dialog and its two inner ones
    // bring both counters to 3.
    bool allesgezien() const { return gezien_ == verwacht_; }
    // Returns the full path. The QFile closes when it goes out of scope, so the content is on disk
    // before the importer opens it.
    QString schrijf(const QString& naam, const QByteArray& inhoud)
    {
        QFile f(tmp.filePath(naam));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        return f.fileName();
    }
    static void bewaar(QWidget& w, const char* naam) { w.grab().save(test::renderFolder("datawindow") + '/' + naam); }
    // Compares the whole text, so a message shown twice can be told from one shown once.
    static int getoond(const test::ScriptedDialogs& d, const QString& tekst)
    {
        int n = 0;
        for (const tmelding& m : d.shown()) n += m.tekst == tekst ? 1 : 0;
        return n;
    }
    // On the indicator: a radio button takes clicks only there and on its text.
    static void klik(QRadioButton* r) { QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2)); }
    // Matches a fragment, so the rest of the question's wording does not matter.
    static bool isvraag(const tmelding& m) { return m.tekst.contains(" has changed."); }

    QTemporaryDir tmp;
    std::unique_ptr<Tppnform> venster;
    // Dialog steps queued, and dialog steps that found their dialog.
    int verwacht_ = 0, gezien_ = 0;
};

// ---- text import -------------------------------------------------------------------------

TEST_F(ImportExport, TextImportReadsFirstAndAsksAboutSavingAfterwards)
{
    // A heading and two records: the import should give two variables and two cases.
    const QString bestand = schrijf("marks.txt", "name;mark\nAnn;7.5\nBob;6\n");
    // Marks the data set as changed, the state in which the save question is expected.
    huidigesetup->gewijzigd = 1;
    open();
    test::ScriptedDialogs dialogs;
    dialogs.answer(mrNo); // do not save the changed data set
    opmodaal<Tasciiform>([&](Tasciiform& f) {
        EXPECT_EQ(f.windowTitle(), "Import ASCII file");
        EXPECT_FALSE(f.OKBtn->isEnabled());
        f.Edit1->setText(tmp.filePath("nothere.txt"));
        EXPECT_FALSE(f.OKBtn->isEnabled()) << "only an existing file";
        f.Edit1->setText(bestand);
        EXPECT_TRUE(f.OKBtn->isEnabled());
        // With the boxes untouched, semicolon, double quote, single quote and tab separate
        // together; this file needs the semicolon.
        EXPECT_EQ(f.scheiding(), QStringLiteral(";\"'\t"));
        bewaar(f, "asciiform.png");
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    });
    menu("Importeren1");
    ASSERT_TRUE(allesgezien());
    // The question comes first, then the closing message. The reading happens before both: the
    // test with the vanished file gets no question.
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_TRUE(isvraag(dialogs.shown()[0]));
    EXPECT_EQ(dialogs.shown()[1].tekst, "Import done");
    ASSERT_TRUE(huidigesetup);
    ASSERT_EQ(huidigesetup->variabelen().Count(), 2);
    // 7.5 and 6 make the second column a number.
    EXPECT_EQ(huidigesetup->variabelen()[1].soort, soortNumber);
    EXPECT_EQ(huidigesetup->personen().Count(), 2);
    // This flag belongs to the imported data set, which starts as changed.
    EXPECT_EQ(huidigesetup->gewijzigd, 1);
    EXPECT_EQ(venster->toonvars().size(), 2u) << "the window shows the new data set";
}

TEST_F(ImportExport, AFileThatCannotBeReadLeavesEverythingAsItWas)
{
    const QString bestand = schrijf("gone.txt", "a\n1\n");
    huidigesetup->gewijzigd = 1;
    // Kept for comparing addresses and never dereferenced, so it may outlive the object it points
    // to.
    const tsetup* oud = huidigesetup.get();
    open();
    const QString titel = venster->windowTitle();
    test::ScriptedDialogs dialogs;
    opmodaal<Tasciiform>([&](Tasciiform& f) {
        // The path is entered while the file still exists, because OK is enabled for an existing
        // file and a click on a disabled button does nothing.
        f.Edit1->setText(bestand);
        QFile::remove(bestand); // vanished between the choice and the reading
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    });
    menu("Importeren1");
    ASSERT_TRUE(allesgezien());
    ASSERT_EQ(dialogs.shown().size(), 1u) << "no save question";
    EXPECT_EQ(dialogs.lastText(), "Import has not succeeded. Maybe file is active in Excel");
    EXPECT_EQ(huidigesetup.get(), oud);
    EXPECT_EQ(huidigesetup->gewijzigd, 1);
    EXPECT_EQ(venster->windowTitle(), titel);
    // Six is the number of variables in the fixture's own data set.
    EXPECT_EQ(venster->toonvars().size(), 6u);
}

TEST_F(ImportExport, CancelAtTheSaveQuestionOrNoSeparatorKeepTheDataSet)
{
    const QString bestand = schrijf("marks.txt", "a\n1\n");
    huidigesetup->gewijzigd = 1;
    const tsetup* oud = huidigesetup.get();
    open();
    test::ScriptedDialogs dialogs;
    // Meant for the save question of the first round. The second round stops at the separator
    // message and uses no answer.
    dialogs.answer(mrCancel);
    opmodaal<Tasciiform>([&](Tasciiform& f) {
        f.Edit1->setText(bestand);
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    });
    menu("Importeren1");
    opmodaal<Tasciiform>([&](Tasciiform& f) {
        f.Edit1->setText(bestand);
        // With the boxes cleared there is nothing to split on, so the import ends before the save
        // question.
        for (QCheckBox* c : f.scheidingen) c->setChecked(false);
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    });
    menu("Importeren1");
    ASSERT_TRUE(allesgezien());
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_TRUE(isvraag(dialogs.shown()[0]));
    EXPECT_EQ(dialogs.shown()[1].tekst, "No separator selected");
    EXPECT_EQ(huidigesetup.get(), oud);
}

// ---- export --------------------------------------------------------------------------------

TEST_F(ImportExport, ExportAsksWithItsTitleAndPutsTheEarlierOneBack)
{
    open();
    // A marker in the shared save dialog: an export sets its own title and has to put this one
    // back, whether or not a file was chosen.
    gedeeldedialogen().txtSaveDialog.Title = "Earlier";
    test::ScriptedDialogs dialogs;
    test::ScriptedFileDialogs bestanden;
    const QString naam = tmp.filePath("out.txt");
    // The choices are used in order: the first ASCII1 gets out.txt, the second is cancelled and
    // ASCIISPSS1 gets spss.txt.
    bestanden.choose(naam);
    bestanden.cancel();
    bestanden.choose(tmp.filePath("spss.txt"));
    menu("ASCII1");
    menu("ASCII1");
    menu("ASCIISPSS1");
    ASSERT_EQ(bestanden.asked().size(), 3u);
    EXPECT_EQ(bestanden.asked()[0].titel, "File store as ASCII");
    // The proposed name is that of the data set, with kws replaced by txt.
    EXPECT_TRUE(bestanden.asked()[0].begin.endsWith("pupils.txt")) << bestanden.asked()[0].begin.toStdString();
    EXPECT_EQ(bestanden.asked()[1].titel, "File store as ASCII");
    EXPECT_EQ(bestanden.asked()[2].titel, "File store as ASCII-SPSS");
    EXPECT_EQ(gedeeldedialogen().txtSaveDialog.Title, "Earlier") << "also after Cancel";
    // Two of the three rounds write a file; the cancelled one gives no message.
    EXPECT_EQ(getoond(dialogs, "The file is written to disk, separated by tabs"), 2);
    QFile f(naam);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The two text columns have their names in quotes, the others stand bare, and the line ends in
    // CR LF.
    EXPECT_TRUE(bytes.startsWith("weight\tclass\tsmokes\t\"name\"\t\"note\"\tsports\r\n"));
    EXPECT_TRUE(bytes.contains("weight:**\t")) << bytes.toStdString();
    QFile s(tmp.filePath("spss.txt"));
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    // In the SPSS form the multiple-response column sports gives way to one column for each
    // option, football and tennis.
    EXPECT_TRUE(s.readLine().endsWith("\t\"note\"\tfootball\ttennis\r\n"));
}

// ---- spreadsheet import --------------------------------------------------------------------

TEST_F(ImportExport, SpreadsheetImportShowsTheColumnsAndAsksBeforeReplacing)
{
    huidigesetup->gewijzigd = 1;
    open();
    test::ScriptedDialogs dialogs;
    dialogs.answer(mrOk); // the sheet's 600-character cell is cut, and that is told first
    dialogs.answer(mrNo);
    opmodaal<Texcelform>([&](Texcelform& f) {
        EXPECT_EQ(f.windowTitle(), "Import Excel file");
        EXPECT_FALSE(f.OKBtn->isEnabled());
        // Setting the path reads the sheet at once, so the grid can be checked on the next lines.
        f.LMDFileOpenEdit1->setText(test::fixture("import-small.xlsx"));
        EXPECT_TRUE(f.OKBtn->isEnabled());
        // Fatal, because item() returns null for a row that is not there and the following lines
        // dereference it.
        ASSERT_EQ(f.DrawGrid1->rowCount(), 3);
        EXPECT_EQ(f.DrawGrid1->item(0, 0)->text(), "n");
        EXPECT_EQ(f.DrawGrid1->item(0, 1)->text(), "Integer");
        EXPECT_EQ(f.DrawGrid1->item(1, 1)->text(), "Multiple-response");
        EXPECT_EQ(f.ListBox1->count(), 3);
        // The list follows the current row: scores for the Integer column, possible scores for the
        // multiple-response column chosen below.
        EXPECT_EQ(f.Label2->text(), "All scores");
        // The type box over the type cell of the second row.
        const QRect cel = f.DrawGrid1->visualItemRect(f.DrawGrid1->item(1, 1));
        // visualItemRect() works in viewport coordinates, so the click goes to the viewport; on
        // the table itself the headers would shift it.
        QTest::mouseClick(f.DrawGrid1->viewport(), Qt::LeftButton, {}, cel.center());
        EXPECT_TRUE(f.ComboBox1->isVisible());
        EXPECT_EQ(f.ComboBox1->geometry().topLeft(), cel.topLeft());
        EXPECT_EQ(f.ComboBox1->currentText(), "Multiple-response");
        EXPECT_EQ(f.Label2->text(), "All possible scores");
        EXPECT_EQ(f.ListBox1->item(0)->text(), "a");
        bewaar(f, "excelform.png");
        // c moves to the top: it is coded A.
        f.ListBox1->setCurrentRow(2);
        // c goes from row 2 to 1 and then to 0. The selection has to travel with it, or the second
        // click would move another item.
        QTest::mouseClick(f.SpeedButton2, Qt::LeftButton);
        QTest::mouseClick(f.SpeedButton2, Qt::LeftButton);
        EXPECT_EQ(f.ListBox1->item(0)->text(), "c");
        // The name column hides the box.
        QTest::mouseClick(f.DrawGrid1->viewport(), Qt::LeftButton, {}, f.DrawGrid1->visualItemRect(f.DrawGrid1->item(2, 0)).center());
        EXPECT_FALSE(f.ComboBox1->isVisible());
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    });
    menu("ImportExcelbestand1");
    ASSERT_TRUE(allesgezien());
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_TRUE(dialogs.shown()[0].tekst.startsWith("1 text was longer than 255 characters"));
    EXPECT_TRUE(isvraag(dialogs.shown()[1]));
    ASSERT_EQ(huidigesetup->variabelen().Count(), 3);
    const tmultipuntlist& o = huidigesetup->variabelen()[1].indeling().opties;
    ASSERT_EQ(o.Count(), 3);
    EXPECT_EQ(o[0].tekst, "c");
    EXPECT_EQ(o[0].code, QChar('A'));
    // The codes follow the order of the list. Moving c to the top made it A and pushed the former
    // first option, a, to the second place, B. The stored answers are therefore coded by the new
    // order, not by that of the sheet.
    EXPECT_EQ(test::toon(*huidigesetup, huidigesetup->variabelen()[1], huidigesetup->personen()[0]), "BC");
    EXPECT_EQ(venster->toonvars().size(), 3u);
}

TEST_F(ImportExport, ADamagedSpreadsheetIsToldOnceAndChangesNothing)
{
    const tsetup* oud = huidigesetup.get();
    open();
    test::ScriptedDialogs dialogs;
    opmodaal<Texcelform>([&](Texcelform& f) {
        // A good sheet comes first, so that there is something to keep when the damaged one fails.
        f.LMDFileOpenEdit1->setText(test::fixture("import-small.ods"));
        ASSERT_EQ(f.DrawGrid1->rowCount(), 3);
        f.LMDFileOpenEdit1->setText(test::fixture("import-damaged.xlsx"));
        EXPECT_EQ(f.DrawGrid1->rowCount(), 3) << "the sheet read before stays";
        EXPECT_TRUE(f.OKBtn->isEnabled());
        // OK is still enabled because the earlier sheet stays loaded, so the dialog is left
        // through Cancel.
        QTest::mouseClick(f.CancelBtn, Qt::LeftButton);
    });
    menu("ImportExcelbestand1");
    ASSERT_TRUE(allesgezien());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_FALSE(dialogs.lastText().isEmpty());
    EXPECT_EQ(huidigesetup.get(), oud);
}

// ---- data table output ---------------------------------------------------------------------

class DataTableOutput : public ImportExport {
protected:
    void SetUp() override
    {
        ImportExport::SetUp();
        rich = new Trichviewform(nullptr);
        richviewform = rich;
        // 2 is the rich-text window: the dialog shows items[2] checked, and the table arrives in
        // rich.
        uitvoernaar = 2;
    }
    void TearDown() override
    {
        // The global pointer is cleared before the window is deleted, so nothing can reach the
        // window through it during or after its destruction.
        richviewform = nullptr;
        delete rich;
        // Removes the dialog if printppnform still points to one; deleting a null pointer does
        // nothing.
        delete printppnform.data();
        ImportExport::TearDown();
    }
    static QStringList namen(QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    // Replaces the selection by exactly these rows. They must exist, as item() returns null beyond
    // the end.
    static void kies(QListWidget* l, std::initializer_list<int> rijen)
    {
        l->clearSelection();
        for (int r : rijen) l->item(r)->setSelected(true);
    }
    // Owned by the fixture; richviewform is a second pointer to the same window.
    Trichviewform* rich = nullptr;
};

TEST_F(DataTableOutput, ChosenColumnsGoToTheRichTextWindowInTheirOrder)
{
    // The data set has four cases, so with two counted as unselected the dialog's label gives 4 -
    // 2 = 2.
    huidigesetup->nietgeselecteerd = 2;
    open();
    test::ScriptedDialogs dialogs;
    opmodaal<Tprintppnform>([&](Tprintppnform& f) {
        EXPECT_EQ(f.windowTitle(), "Selection of variables for output");
        EXPECT_TRUE(f.items[2]->isChecked()) << "the program-wide destination";
        EXPECT_EQ(namen(f.srclist), (QStringList{"weight", "class", "smokes", "name", "note", "sports"}));
        EXPECT_FALSE(f.OKBtn->isEnabled());
        EXPECT_EQ(f.Label6->text(), "Number of records:  2");
        // Two moved at once arrive in reverse order; the item at the first one's place is chosen.
        kies(f.srclist, {0, 3});
        QTest::mouseClick(f.IncludeBtn, Qt::LeftButton);
        EXPECT_EQ(namen(f.DstList), (QStringList{"name", "weight"}));
        EXPECT_EQ(f.srclist->currentItem()->text(), "class");
        EXPECT_TRUE(f.OKBtn->isEnabled());
        // kolommen follows the chosen list at once and in the same order, without waiting for OK.
        ASSERT_EQ(kolommen.size(), 2u);
        EXPECT_EQ(kolommen[0].naam, "name");
        // The source list has shrunk to class, smokes, note and sports, so row 1 is now smokes. A
        // single item is added at the end.
        kies(f.srclist, {1});
        QTest::mouseClick(f.IncludeBtn, Qt::LeftButton);
        EXPECT_EQ(namen(f.DstList), (QStringList{"name", "weight", "smokes"}));
        // Ticking the box takes in the unselected cases as well, so the count goes from 2 to 4.
        QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
        EXPECT_EQ(f.Label6->text(), "Number of records: 4");
        // The click itself writes the destination to uitvoernaar. It is set back to 2 afterwards,
        // so that OK sends the table to the rich-text window.
        klik(f.items[3]);
        EXPECT_EQ(uitvoernaar, 3);
        klik(f.items[2]);
        bewaar(f, "printppnform.png");
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible()) << "the window stays for more output";
    });
    menu("Uitvoer1");
    ASSERT_TRUE(allesgezien());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(rich->isVisible());
    const QString tekst = rich->editor->document()->toPlainText();
    // Bob and Dirk are the unselected cases; they appear because CheckBox1 was ticked.
    for (const char* t : {"No.", "name", "weight", "smokes", "Ann", "Bob", "**", "Dirk", "70.3"})
        EXPECT_TRUE(tekst.contains(QString::fromLatin1(t))) << t << " in " << tekst.toStdString();
    EXPECT_LT(tekst.indexOf("name"), tekst.indexOf("weight")) << "the order of the choice";
}

TEST_F(DataTableOutput, MovingAllBackDisablesOkAndNoRecordTakenIsTold)
{
    // The flags and the count are separate fields, so both are set here: 4 cases less 4 unselected
    // leaves 0 records.
    for (tpersoon& p : huidigesetup->personen()) p.geselecteerd = 0;
    huidigesetup->nietgeselecteerd = 4;
    open();
    test::ScriptedDialogs dialogs;
    opmodaal<Tprintppnform>([&](Tprintppnform& f) {
        QTest::mouseClick(f.IncAllBtn, Qt::LeftButton);
        EXPECT_EQ(f.DstList->count(), 6);
        EXPECT_TRUE(f.OKBtn->isEnabled());
        EXPECT_FALSE(f.IncludeBtn->isEnabled());
        QTest::mouseClick(f.ExAllBtn, Qt::LeftButton);
        EXPECT_FALSE(f.OKBtn->isEnabled());
        EXPECT_EQ(namen(f.srclist).first(), "weight") << "all back, in order";
        // The columns are chosen again because OK needs at least one; the click then gets as far
        // as the check on the records.
        QTest::mouseClick(f.IncAllBtn, Qt::LeftButton);
        EXPECT_EQ(f.Label6->text(), "Number of records:  0");
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
        EXPECT_EQ(dialogs.lastText(), "No suitable records");
    });
    menu("Uitvoer1");
    ASSERT_TRUE(allesgezien());
    EXPECT_FALSE(rich->isVisible());
}

TEST_F(DataTableOutput, ThePrinterWindowMeasuresOrWarnsWithoutAPrinter)
{
    // A reference to the check itself: assigning to it replaces the check for the whole program,
    // so eerder keeps a copy of the former one.
    auto& bereikbaar = Tinstelprinterform::printerbereikbaar();
    const auto eerder = bereikbaar;
    // PDF output gives the printer object a page to measure without a real printer.
    runprinter().setOutputFormat(QPrinter::PdfFormat);
    runprinter().setOutputFileName(tmp.filePath("p.pdf"));
    open();
    test::ScriptedDialogs dialogs;
    int breedte = 0;
    opmodaal<Tprintppnform>([&](Tprintppnform& f) {
        kies(f.srclist, {3});
        QTest::mouseClick(f.IncludeBtn, Qt::LeftButton);
        breedte = f.totalebreedte;
        // 0 stands for not measured: it has to stay so without a printer and rise above 0 once
        // maakletters() has measured.
        printerletterbreedte = 0;
        bereikbaar = [] { return false; };
        // Queued inside the outer dialog's steps, just before the click that opens the second
        // dialog, so that the timer finds that one as the active modal window.
        opmodaal<Tinstelprinterform>([&](Tinstelprinterform& p) {
            EXPECT_EQ(p.windowTitle(), "Setup printer");
            // The warning was given while the dialog opened, before these steps ran.
            EXPECT_EQ(dialogs.lastText(), "No printer connected");
            EXPECT_TRUE(p.Label4->text().isEmpty());
            EXPECT_EQ(printerletterbreedte, 0) << "kept as it was";
            // With the check replaced, calling maakletters() repeats the measuring in the same
            // dialog.
            bereikbaar = [] { return true; };
            p.maakletters();
            EXPECT_GT(printerletterbreedte, 0);
            EXPECT_EQ(p.Label7->text(), QString::number(breedte));
            // The number of letters that fit across the page: its width divided by that of one
            // letter.
            EXPECT_EQ(p.Label4->text(), QString::number(runprinter().width() / printerletterbreedte));
            QTest::mouseClick(p.OKBtn, Qt::LeftButton);
        });
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    });
    menu("Uitvoer1");
    // Restored before the ASSERT, because a failing ASSERT would leave the test and keep the
    // replaced check for later tests.
    bereikbaar = eerder;
    ASSERT_TRUE(allesgezien());
    EXPECT_GT(breedte, 0);
}

// ---- set-up listing ------------------------------------------------------------------------

TEST_F(ImportExport, TheSetupListingGoesToTheChosenDestination)
{
    open();
    test::ScriptedDialogs dialogs;
    test::ScriptedFileDialogs bestanden;
    // One cancelled choice, for the File destination. The count of one at the end shows that the
    // other two destinations ask for no file.
    bestanden.cancel();
    uitvoernaar = 2;
    opmodaal<TontwerpForm>([&](TontwerpForm& o) {
        opmodaal<Tprinteropzetform>([&](Tprinteropzetform& f) {
            EXPECT_EQ(f.windowTitle(), "Output of variables from file  pupils.kws");
            EXPECT_TRUE(f.items[2]->isChecked());
            EXPECT_EQ(f.SpinEdit1->value(), 1);
            EXPECT_EQ(f.SpinEdit2->value(), 6);
            // "File" without a chosen file writes nothing and the window stays.
            klik(f.items[1]);
            QTest::mouseClick(f.OKBtn, Qt::LeftButton);
            EXPECT_TRUE(f.isVisible());
            klik(f.items[2]);
            // Variables count from 1 here, so 2 to 3 means class and smokes.
            f.SpinEdit1->setValue(2);
            f.SpinEdit2->setValue(3);
            f.CheckBox3->setChecked(true);
            QTest::mouseClick(f.OKBtn, Qt::LeftButton);
            EXPECT_FALSE(f.isVisible());
        });
        QTest::mouseClick(o.BitBtn4, Qt::LeftButton);
        // The click above returned after its dialog had closed, so a second round can be queued in
        // the same way.
        opmodaal<Tprinteropzetform>([&](Tprinteropzetform& f) {
            klik(f.items[0]);
            QTest::mouseClick(f.OKBtn, Qt::LeftButton);
            EXPECT_TRUE(f.isVisible()) << "printing refused";
        });
        QTest::mouseClick(o.BitBtn4, Qt::LeftButton);
    });
    test::WithProfile profiel;
    // Set before menu() runs the queued steps. With this switch off, destination 0 is refused with
    // the message checked at the end.
    profiel.profile().zetschakelaar(sw::selbol_printen, false);
    menu("Variabelen1");
    ASSERT_TRUE(allesgezien());
    ASSERT_EQ(bestanden.asked().size(), 1u);
    // Five lines: the heading, one more line, a line each for class and smokes, and the labels
    // under smokes.
    const QStringList regels = QApplication::clipboard()->text().split('\n');
    ASSERT_EQ(regels.size(), 5);
    EXPECT_TRUE(regels[0].startsWith("Set-up file for  pupils.kws  6 Variables. Date "));
    EXPECT_EQ(regels[2], "   2\t class \t Integer ");
    EXPECT_EQ(regels[3], "   3\t smokes \t Label ");
    EXPECT_TRUE(regels[4].startsWith("\t\tLabels: ")) << regels[4].toStdString();
    EXPECT_EQ(dialogs.lastText(), "Printing not allowed");
}

} // namespace
