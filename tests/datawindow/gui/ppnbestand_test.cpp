// The data window's file and record commands, through its menus and buttons.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/dialogform.h"
#include "core/errors.h"
#include "core/vars.h"
#include "datawindow/datavenster.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/kaartbak.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/recordvensters.h"
#include "scriptedfiledialogs.h"
#include "core/datasetwissel.h"
#include "shell/startglobals.h"

using namespace pm;

namespace {

// Runs the data window's commands by their action names and checks the data set, the window and
// the questions asked. Paths and answers are queued in files and dialogs before the command
// starts, because it asks for them while it runs. The data set is the global huidigesetup, which
// commands may replace by another object, so tests look it up again afterwards. Files are written
// in a temporary folder that belongs to the test.
class FileCommands : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        // A fatal failure in SetUp skips the test body, so no test writes files without its
        // folder.
        ASSERT_TRUE(tmp.isValid());
        // The folder for own files points into the temporary one, so that a save dialog starting
        // there can be recognised.
        bestandenmap = tmp.path() + QStringLiteral("/own");
        huidigesetup = test::datavensterset();
    }
    void TearDown() override
    {
        venster.reset();
        test::StartTest::TearDown();
    }
    Tppnform& open()
    {
        venster = std::make_unique<Tppnform>();
        venster->resize(900, 420);
        venster->prepareform();
        venster->show();
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns
        // nothing.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        return *venster;
    }
    QString pad(const QString& naam) const { return tmp.filePath(naam); }
    // A data set saved on disk, without messages.
    QString bewaard(const QString& naam, std::unique_ptr<tsetup> set)
    {
        test::ScriptedDialogs stil;
        // The set belongs to this function and is gone on return; only the file remains.
        set->bewaar(pad(naam));
        return pad(naam);
    }
    void menu(const char* naam) { venster->actie(QString::fromLatin1(naam))->trigger(); }
    // Runs f on the next modal window to open.
    template <class W> static void opmodaal(std::function<void(W&)> f)
    {
        // The timer fires in the modal window's own event loop. Call this before the menu command,
        // which returns only when that window has closed.
        QTimer::singleShot(0, [f] {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            f(*w);
        });
    }
    int telniet() const
    {
        // Counts from the cases themselves, as a check on nietgeselecteerd, the number the data
        // set keeps beside them.
        int n = 0;
        for (const tpersoon& p : huidigesetup->personen()) n += p.geselecteerd ? 0 : 1;
        return n;
    }

    // Members are destroyed in reverse order, so the folder goes last, after everything that may
    // use its files.
    QTemporaryDir tmp;
    test::ScriptedDialogs dialogs;
    test::ScriptedFileDialogs files;
    std::unique_ptr<Tppnform> venster;
};

TEST_F(FileCommands, SaveFromTheMenuOnANewDataSetAsksInTheFolderForOwnFiles)
{
    open();
    files.choose(pad("saved.kws"));
    menu("Opslaanbestand1");
    ASSERT_EQ(files.asked().size(), 1u);
    EXPECT_EQ(files.asked()[0].soort, tbestandsdialoog::bewaren);
    // A data set without a path is offered the folder for own files.
    EXPECT_EQ(files.asked()[0].begin, bestandenmap);
    EXPECT_TRUE(QFile::exists(pad("saved.kws")));
    // After a good save the set knows its path and counts as unchanged, and the title shows the
    // new name.
    EXPECT_EQ(huidigesetup->volledigpad, pad("saved.kws"));
    EXPECT_EQ(huidigesetup->gewijzigd, 0);
    EXPECT_TRUE(venster->windowTitle().contains(QStringLiteral("saved.kws")));
}

TEST_F(FileCommands, SaveFileOnTheToolbarAsksInTheCurrentDirectoryAndThenSavesInPlace)
{
    open();
    files.choose(pad("t.kws"));
    venster->knop("BitBtn8")->click();
    ASSERT_EQ(files.asked().size(), 1u);
    // The toolbar button differs from the menu here: its dialog starts in the current directory.
    EXPECT_EQ(files.asked()[0].begin, QDir::currentPath());
    // Marked by hand, so that the zero afterwards proves that the second save really took place.
    huidigesetup->gewijzigd = 1;
    venster->knop("BitBtn8")->click();
    EXPECT_EQ(files.asked().size(), 1u) << "a data set with a path is saved without a question";
    EXPECT_EQ(huidigesetup->gewijzigd, 0);
}

TEST_F(FileCommands, AFailedSaveShowsOneMessageAndKeepsTheDataSetChanged)
{
    // A plain file where the path needs a folder makes plain/x.kws impossible to create, whatever
    // the rights on the folder.
    QFile gewoon(pad("plain"));
    ASSERT_TRUE(gewoon.open(QIODevice::WriteOnly));
    gewoon.close();
    huidigesetup->gewijzigd = 1;
    const QString naam = huidigesetup->bestandsnaam;
    open();
    files.choose(pad("plain/x.kws"));
    menu("OpslaanbestandAls1");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].soort, mtError);
    // A failed save leaves the flag, the name and the path as they were, so the next save asks for
    // a file again.
    EXPECT_EQ(huidigesetup->gewijzigd, 1);
    EXPECT_EQ(huidigesetup->bestandsnaam, naam);
    EXPECT_TRUE(huidigesetup->volledigpad.isEmpty());
}

TEST_F(FileCommands, CancelInTheChangedFileQuestionLeavesEverything)
{
    huidigesetup->gewijzigd = 1;
    // Kept to compare addresses: after Cancel the very same object must still be in place, not an
    // equal one.
    tsetup* oud = huidigesetup.get();
    const QString andere = bewaard("other.kws", test::datavensterset());
    open();
    struct Geval {
        const char* naam;
        bool kiest;
    };
    for (const Geval g : {Geval{"Nieuwbestand1", false}, Geval{"Openenbestand1", true}, Geval{"Sluiten1", false}}) {
        // Only the open command asks for a file, so a path is queued for that case alone.
        if (g.kiest) files.choose(andere);
        dialogs.answer(mrCancel);
        menu(g.naam);
        EXPECT_EQ(huidigesetup.get(), oud) << g.naam;
        EXPECT_EQ(huidigesetup->gewijzigd, 1) << g.naam;
        EXPECT_TRUE(venster->Notebook1->isVisibleTo(venster.get())) << g.naam;
        EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("has changed.\nSave?"))) << g.naam;
    }
}

TEST_F(FileCommands, OpenReplacesTheDataSetAfterNoAndNamesTheFile)
{
    const QString andere = bewaard("other.kws", test::datavensterset());
    huidigesetup->gewijzigd = 1;
    open();
    files.choose(andere);
    // No drops the changes in the old set, and opening goes on.
    dialogs.answer(mrNo);
    menu("Openenbestand1");
    ASSERT_TRUE(huidigesetup);
    EXPECT_EQ(huidigesetup->bestandsnaam, QStringLiteral("other.kws"));
    EXPECT_EQ(huidigesetup->volledigpad, andere);
    EXPECT_TRUE(venster->windowTitle().contains(QStringLiteral("other.kws")));
    EXPECT_EQ(files.asked().back().begin, QString()) << "no path yet: the dialog starts without a folder";
}

TEST_F(FileCommands, OpenOfAFileThatFailsGivesOneMessageAndLeavesTheDataSet)
{
    // Two ways to fail: this file exists but holds plain text, while missing.kws is never made.
    QFile kapot(pad("damaged.kws"));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("no data set here");
    kapot.close();
    huidigesetup->gewijzigd = 1;
    tsetup* oud = huidigesetup.get();
    open();
    const QString titel = venster->windowTitle();
    for (const QString& naam : {pad("damaged.kws"), pad("missing.kws")}) {
        const std::size_t voor = dialogs.shown().size();
        files.choose(naam);
        menu("Openenbestand1");
        // Just one message, of type mtError, although the set is marked as changed: a file that
        // cannot be read does not lead to the question about saving.
        EXPECT_EQ(dialogs.shown().size(), voor + 1) << qPrintable(naam);
        EXPECT_EQ(dialogs.shown().back().soort, mtError);
        EXPECT_EQ(huidigesetup.get(), oud);
        EXPECT_EQ(huidigesetup->gewijzigd, 1);
        EXPECT_EQ(venster->windowTitle(), titel);
        EXPECT_TRUE(venster->Notebook1->isVisibleTo(venster.get()));
    }
}

TEST_F(FileCommands, TheTowardsButtonsFollowTheAnalysisSetThroughNewOpenAndClose)
{
    const QString andere = bewaard("other.kws", test::datavensterset());
    tweedesetup = std::make_unique<tsetup>();
    // geopendesetup points at the data set in the window. New, open and close each put another
    // object in huidigesetup, and the pointer has to follow it, or it would refer to a set that is
    // gone.
    geopendesetup = huidigesetup.get();
    open();
    ASSERT_FALSE(venster->SpeedButton14->isHidden());
    menu("Nieuwbestand1");
    EXPECT_TRUE(geopendesetup.is(huidigesetup.get()));
    EXPECT_FALSE(venster->SpeedButton14->isHidden());
    files.choose(andere);
    menu("Openenbestand1");
    EXPECT_TRUE(geopendesetup.is(huidigesetup.get()));
    EXPECT_FALSE(venster->SpeedButton14->isHidden());
    menu("Sluiten1");
    EXPECT_TRUE(geopendesetup.is(huidigesetup.get()));
    tweedesetup.reset();
    // Without tweedesetup there is nothing to go towards; the button is looked at again after
    // prepareform and is then hidden.
    venster->prepareform();
    EXPECT_TRUE(venster->SpeedButton14->isHidden());
}

TEST_F(FileCommands, CloseHidesTheTableAndLeavesAnEmptyDataSet)
{
    open();
    menu("Sluiten1");
    // Closing puts an empty data set in place and not a null pointer, so huidigesetup can still be
    // used.
    ASSERT_TRUE(huidigesetup);
    EXPECT_EQ(huidigesetup->personen().Count(), 0);
    EXPECT_FALSE(venster->Notebook1->isVisibleTo(venster.get()));
    menu("Nieuwbestand1");
    EXPECT_TRUE(venster->Notebook1->isVisibleTo(venster.get()));
}

// Adds nothing of its own; the separate name groups the record tests over the same fixture.
class RecordCommands : public FileCommands {};

TEST_F(RecordCommands, DeleteNonSelectedRecordsAsksWithTheCountAndShowsOnlyTheRecords)
{
    huidigesetup->personen()[0].geselecteerd = 0; // now 3 unselected of 4
    // Writing geselecteerd directly does not touch the stored number, so it is set to match by
    // hand.
    huidigesetup->nietgeselecteerd = 3;
    open();
    dialogs.answer(mrYes);
    menu("Verwijderennietgeselecteerderecords1");
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown()[0].tekst, QStringLiteral("3 records are to be deleted. Continue?"));
    EXPECT_EQ(dialogs.shown()[0].kop, QStringLiteral("Delete non selected records"));
    EXPECT_EQ(huidigesetup->personen().Count(), 1);
    EXPECT_EQ(venster->statustekst(0), QStringLiteral("Records: 1"));
    EXPECT_EQ(huidigesetup->gewijzigd, 1);
}

TEST_F(RecordCommands, InsertingBeforeRowOnePutsAnEmptyCaseFirst)
{
    open();
    // The text is copied out first, because after the insertion index 0 is a different case.
    const QString eerste = huidigesetup->personen()[0].tekst(huidigesetup->variabelen()[3]);
    // recordrij counts from 1, so row 1 is personen()[0].
    venster->recordrij = 1;
    menu("Invoegenvoor1");
    ASSERT_EQ(huidigesetup->personen().Count(), 5);
    EXPECT_EQ(huidigesetup->personen()[0].tekst(huidigesetup->variabelen()[3]), QString());
    // A new case starts with missing values: an empty text and ontbrekendreeel for a number.
    EXPECT_EQ(huidigesetup->personen()[0].reeel(huidigesetup->variabelen()[0]), ontbrekendreeel);
    EXPECT_EQ(huidigesetup->personen()[1].tekst(huidigesetup->variabelen()[3]), eerste);
    // The grid keeps 15 spare rows below the cases, so five cases give 20.
    EXPECT_EQ(venster->DrawGrid1->RowCount(), 5 + 15);
    // Inserting after the last row, 5, adds the case at the end, at index 5.
    venster->recordrij = 5;
    menu("Invoegenna1");
    EXPECT_EQ(huidigesetup->personen().Count(), 6);
    EXPECT_EQ(huidigesetup->personen()[5].tekst(huidigesetup->variabelen()[3]), QString());
}

// Every deletion path keeps the count of unselected cases equal to a recount.
TEST_F(RecordCommands, TheUnselectedCountStaysRightAfterEveryDeletion)
{
    // Every third new case is unselected: 0, 3 and 6 of the eight. With the four of the sample set
    // this makes 12 cases.
    for (int i = 0; i < 8; ++i) huidigesetup->nieuwpersoon().geselecteerd = i % 3 == 0 ? 0 : 1;
    huidigesetup->nietgeselecteerd = telniet();
    open();
    struct Stap {
        const char* wat;
        std::function<void()> doe;
    };
    // The steps run in turn on one data set, each on what the step before left behind, so changing
    // their order changes which cases they meet.
    const std::vector<Stap> stappen = {
        {"popup delete of an unselected row", [&] { venster->recordrij = 2; menu("Verwijderrecord1"); }},
        {"popup delete of a selected row", [&] { venster->recordrij = 1; menu("Verwijderrecord1"); }},
        {"toggle then delete", [&] { venster->recordrij = 3; menu("Selecterenrecord1"); menu("Verwijderrecord1"); }},
        {"the card tray's delete of an unselected case", [&] {
             const tppnlist& lijst = huidigesetup->personen();
             // Looks for the first unselected case, counting rows from 1. The ASSERT below it
             // keeps the tray from being opened on a row that does not exist.
             int rij = 1;
             while (rij <= lijst.Count() && lijst[rij - 1].geselecteerd) ++rij;
             ASSERT_LE(rij, lijst.Count());
             venster->DrawGrid1->setRow(rij);
             // The same command switches both ways: first to the card tray, page 1, and after the
             // deletion back to the table.
             menu("Formulier1");
             ASSERT_EQ(venster->Notebook1->currentIndex(), 1);
             venster->kaartbak->BitBtn2->click();
             menu("Formulier1");
         }},
        {"a range", [&] { venster->verwijderrecords(2, 5); }},
        {"a range past the end", [&] { venster->verwijderrecords(4, 40); }},
        {"the unselected ones", [&] { dialogs.answer(mrYes); menu("Verwijderennietgeselecteerderecords1"); }},
    };
    for (const Stap& s : stappen) {
        s.doe();
        // Checked after each step and not once at the end, so the message names the deletion that
        // upset the number.
        EXPECT_EQ(huidigesetup->nietgeselecteerd, telniet()) << s.wat;
    }
}

TEST_F(RecordCommands, DeletingEightToTwelveOfTenDeletesTheLastThree)
{
    for (int i = 0; i < 6; ++i) huidigesetup->nieuwpersoon();
    ASSERT_EQ(huidigesetup->personen().Count(), 10);
    // Keeps the address, not a copy: deleting at the end must leave this same object at index 6.
    const tpersoon* zevende = &huidigesetup->personen()[6];
    open();
    // The range is cut at the last record, so 8 to 12 becomes 8 to 10 and three of the ten go.
    venster->verwijderrecords(8, 12);
    ASSERT_EQ(huidigesetup->personen().Count(), 7);
    EXPECT_EQ(&huidigesetup->personen()[6], zevende);
    venster->verwijderrecords(5, 3);
    EXPECT_EQ(huidigesetup->personen().Count(), 7) << "from above to deletes nothing";
}

TEST_F(RecordCommands, AddAndDeleteRecordsThroughTheirWindowsAndCloseThenAsks)
{
    // Brings the stored number level with the cases first, so that the later comparison judges the
    // deletion alone.
    huidigesetup->nietgeselecteerd = telniet();
    open();
    opmodaal<Taddrecordsform>([](Taddrecordsform& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Add records"));
        EXPECT_EQ(f.Label1->text(), QStringLiteral(" File size:  4"));
        f.LMDSpinEdit1->setValue(3);
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    });
    menu("oevoegenrecords1");
    EXPECT_EQ(huidigesetup->personen().Count(), 7);
    EXPECT_EQ(huidigesetup->gewijzigd, 1);

    // Cleared between the two commands, so that the last check shows the deletion setting it
    // again.
    huidigesetup->gewijzigd = 0;
    venster->DrawGrid1->setCell(1, 2);
    opmodaal<TDeleterecform>([](TDeleterecform& f) {
        // The window proposes the grid's current row, 2, as the first record, and allows up to the
        // 7 there are.
        EXPECT_EQ(f.RVSpinEdit1->value(), 2);
        EXPECT_EQ(f.RVSpinEdit2->maximum(), 7);
        // Records 2 and 3 both go, the last one included: 7 - 2 = 5.
        f.RVSpinEdit2->setValue(3);
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    });
    menu("Verwijderenrecords1");
    EXPECT_EQ(huidigesetup->personen().Count(), 5);
    EXPECT_EQ(huidigesetup->nietgeselecteerd, telniet());
    EXPECT_EQ(huidigesetup->gewijzigd, 1);

    // The changed flag left by the deletion makes closing ask first; Cancel keeps the five
    // records.
    dialogs.answer(mrCancel);
    menu("Sluiten1");
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("has changed.\nSave?")));
    EXPECT_EQ(huidigesetup->personen().Count(), 5);
}

TEST_F(RecordCommands, MergeAppendsUnderTheCurrentNamesAndSavesAndLoadsBackEqual)
{
    auto ander = test::datavensterset();
    int i = 0;
    // Every name differs from the current set. The merge still goes through and keeps the current
    // names.
    for (tvariabele& v : ander->variabelen()) v.naam = QStringLiteral("other%1").arg(++i);
    const QString bestand = bewaard("other.kws", std::move(ander));
    huidigesetup->nietgeselecteerd = telniet();
    open();
    files.choose(bestand);
    menu("Koppelen1");
    ASSERT_EQ(huidigesetup->personen().Count(), 8);
    EXPECT_EQ(huidigesetup->variabelen()[3].naam, QStringLiteral("name"));
    const tvariabele& naam = huidigesetup->variabelen()[3];
    const tvariabele& notitie = huidigesetup->variabelen()[4];
    // A case refers to the variable list it is read with. The added ones must refer to the current
    // list, not to that of the file they came from.
    EXPECT_EQ(&huidigesetup->personen()[4].lijst(), &huidigesetup->variabelen());
    // Index 4 is the first added case, the same Ann as at index 0, and index 6 is the third.
    EXPECT_EQ(huidigesetup->personen()[4].tekst(naam), QStringLiteral("Ann"));
    EXPECT_EQ(huidigesetup->personen()[6].tekst(notitie), QStringLiteral("new pupil"));
    EXPECT_EQ(huidigesetup->nietgeselecteerd, telniet());
    EXPECT_EQ(huidigesetup->gewijzigd, 1);

    files.choose(pad("merged.kws"));
    menu("OpslaanbestandAls1");
    auto terug = tsetup::leesbestand(pad("merged.kws"));
    ASSERT_EQ(terug->personen().Count(), 8);
    // Compares the text of each cell with the set in memory, so added cases must survive saving
    // and loading just like the old ones.
    for (int r = 0; r < 8; ++r)
        for (int v = 0; v < terug->variabelen().Count(); ++v) {
            QString a, b;
            bool n, f;
            huidigesetup->geeftekst(&huidigesetup->variabelen()[v], huidigesetup->personen()[r], a, n, f);
            terug->geeftekst(&terug->variabelen()[v], terug->personen()[r], b, n, f);
            EXPECT_EQ(a, b) << r << " " << v;
        }
}

TEST_F(RecordCommands, MergeOfAnotherLayoutWarnsAndChangesNothing)
{
    auto minder = test::datavensterset();
    // One variable less than the current set: this file is refused on the count.
    minder->verwijdervariabele(minder->variabelen()[5]);
    auto anders = std::make_unique<tsetup>();
    // Same number of variables and the same names, but each text variable becomes a number, so
    // this file gets past the count and is refused on the next check.
    for (const tvariabele& v : huidigesetup->variabelen())
        test::voegvariabeletoe(*anders, v.naam, v.soort == soortText ? std::int16_t(soortNumber) : std::int16_t(v.soort), 0);
    const QString a = bewaard("fewer.kws", std::move(minder));
    const QString b = bewaard("types.kws", std::move(anders));
    open();
    files.choose(a);
    menu("Koppelen1");
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("The number of variables is not equal"));
    EXPECT_EQ(dialogs.shown().back().kop, QStringLiteral("Merge"));
    files.choose(b);
    menu("Koppelen1");
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Variable name are not equal"));
    // Both refusals come before anything is added: still four cases and no changed flag.
    EXPECT_EQ(huidigesetup->personen().Count(), 4);
    EXPECT_EQ(huidigesetup->gewijzigd, 0);
}

TEST_F(RecordCommands, TheMemoWindowStoresTheEditedValue)
{
    open();
    int memokolom = -1;
    // Columns without a variable give a null pointer, which is tested before its kind is read.
    for (int c = 1; c < 10 && memokolom < 0; ++c)
        if (const tvariabele* v = venster->indeling.variabele(c); v && v->soort == soortMemo) memokolom = c;
    ASSERT_GT(memokolom, 0);
    venster->DrawGrid1->setCell(memokolom, 1);
    opmodaal<Tmaakmemoform>([](Tmaakmemoform& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("maakmemoform"));
        EXPECT_EQ(f.Annuleren->text(), QStringLiteral("Annuleren"));
        EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("likes maths"));
        // 300 characters are cut to 255, and the field turns red with a tooltip that tells so.
        f.Memo1->setPlainText(QString(300, QChar('x')));
        EXPECT_EQ(f.Memo1->toPlainText().size(), maxtekstlengte);
        EXPECT_EQ(f.Memo1->toolTip(), "A text holds at most 255 characters: the rest is not kept.") << "the cut is told";
        EXPECT_EQ(f.Memo1->palette().color(QPalette::Base), QColor(Qt::red));
        // A text that fits takes the tooltip away again; only this last text is there when OK is
        // clicked.
        f.Memo1->setPlainText(QStringLiteral("likes statistics"));
        EXPECT_TRUE(f.Memo1->toolTip().isEmpty());
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    });
    // Returns only after the window has closed, so the value can be checked at once.
    venster->Button1Click();
    EXPECT_EQ(huidigesetup->personen()[0].tekst(huidigesetup->variabelen()[4]), QStringLiteral("likes statistics"));
    EXPECT_EQ(huidigesetup->gewijzigd, 1);
}

TEST_F(RecordCommands, DeletingTheOnlyVariableLeavesTheFirstColumnEmptyAndCurrent)
{
    auto set = std::make_unique<tsetup>();
    test::voegvariabeletoe(*set, QStringLiteral("only"), soortNumber, 1);
    set->nieuwpersoon();
    // Put in place before open, so that the window is built on the set with a single variable.
    huidigesetup = std::move(set);
    open();
    // The column popup names its variable; the popup itself is not needed to run the command.
    venster->DrawGrid1MouseDown(Qt::RightButton, 1, 0, QPoint(5, 5));
    // The right click on the heading left its popup open; it is closed here, and the command then
    // runs on the column that was clicked.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w)) m->close();
    dialogs.answer(mrYes);
    menu("Verwijderkenmerk1");
    EXPECT_EQ(dialogs.shown().back().tekst, QStringLiteral("Delete variable  only"));
    EXPECT_EQ(huidigesetup->variabelen().Count(), 0);
    // No variable is left to move to, yet the cursor stays in column 1, which now has none behind
    // it.
    EXPECT_EQ(venster->DrawGrid1->Col(), 1);
    EXPECT_EQ(venster->indeling.variabele(1), nullptr);
}

TEST(CaseLayout, CasesArePointedOnlyAtAListOfTheSameLayout)
{
    auto a = test::datavensterset();
    auto b = test::datavensterset();
    auto c = test::datavensterset();
    // One variable less is enough to make the layout differ from that of a.
    c->verwijdervariabele(c->variabelen()[1]);
    EXPECT_TRUE(zelfdeindeling(a->variabelen(), b->variabelen()));
    EXPECT_FALSE(zelfdeindeling(a->variabelen(), c->variabelen()));
    EXPECT_THROW(a->personen().verwijsnaar(c->variabelen()), RangeError);
    // The refused call changed nothing: the cases still refer to their own list.
    EXPECT_EQ(&a->personen()[0].lijst(), &a->variabelen());
    a->personen().verwijsnaar(b->variabelen());
    EXPECT_EQ(&a->personen()[0].lijst(), &b->variabelen());
    // Locals are destroyed in reverse order, so b goes before a. Without this step the cases of a
    // would refer to a list that no longer exists.
    a->personen().verwijsnaar(a->variabelen());
}

} // namespace
