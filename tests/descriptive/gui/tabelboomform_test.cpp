// The table-and-tree tool offscreen, opened through menu code 6009 (or the hand-over of an
// opener's table) with scripted file dialogs and messages: the example, start files, typing in
// the grid and the check of totals, the shape buttons, transposing with the Word table, the
// comment window through a save and a reopen, a damaged file, and a render.
#include <QApplication>
#include <QPrinter>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/instellingen.h"
#include "core/vars.h"
#include "core/gui/ballonhint.h"
#include "descriptive/boomtabel.h"
#include "descriptive/gui/lptoelichtingsform.h"
#include "descriptive/gui/tabelboomform.h"
#include "descriptive/vulmat.h"
#include "output/gui/drukker.h"
#include "output/gui/printbmpform.h"
#include "output/woordform.h"
#include "platform/zip/ziparchive.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "shell/parameters.h"
#include "shell/startglobals.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"

namespace pm {
namespace {

// Fixture that runs the tool without a modal loop and counts its beeps. It clears huidigevulmat
// before and after each test, because the tool keeps its table there between openings.
class TabelBoom : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        huidigevulmat.reset();
        // The beep is a replaceable function. The counter put in its place captures this fixture,
        // so TearDown has to restore the old one before the fixture is gone.
        vorigebeep_ = Ttabelboomform::beep();
        Ttabelboomform::beep() = [this] { ++beeps; };
    }
    void TearDown() override
    {
        Ttabelboomform::beep() = vorigebeep_;
        huidigevulmat.reset();
        woordform.reset();
        test::StartTest::TearDown();
    }

    // Opens code 6009 and runs the body on the window while the launcher shows it.
    void metvenster(const std::function<void(Ttabelboomform&)>& test, std::int32_t code = 6009)
    {
        bool gezien = false;
        // Stands in for the launcher's way of showing a dialog: the body runs on the shown window
        // and the call returns at once, with no event loop waiting for a user.
        auto oud = zetmodaaltoner([&](QDialog& d) {
            auto* f = dynamic_cast<Ttabelboomform*>(&d);
            EXPECT_NE(f, nullptr);
            if (f) {
                // A maximised window would not keep the size given next, and the render and layout
                // checks depend on that size.
                f->setWindowState(Qt::WindowNoState);
                f->resize(1280, 900);
                f->show();
                QApplication::processEvents();
                test(*f);
                gezien = true;
            }
            // The result the launcher receives, equal to QDialog::Accepted.
            return 1;
        });
        startmodule(code);
        zetmodaaltoner(oud);
        // Without this check a start that shows no window would pass, since none of the
        // expectations in the body would have run.
        EXPECT_TRUE(gezien);
    }

    int beeps = 0;

private:
    std::function<void()> vorigebeep_;
};

// Reads what the grid shows, in the current orientation and mode; huidigevulmat->cellen holds the
// counts in the table's own order. Row 0 and column 0 are headers, and the last row and column are
// totals.
QString tekst(Ttabelboomform& f, int r, int c)
{
    return f.DrawGrid1->model()->index(r, c).data().toString();
}

bool bewerkbaar(Ttabelboomform& f, int r, int c)
{
    return f.DrawGrid1->model()->flags(f.DrawGrid1->model()->index(r, c)).testFlag(Qt::ItemIsEditable);
}

// Makes the cell current; the buttons that add or delete rows and columns work from that cell.
void kies(Ttabelboomform& f, int r, int c)
{
    f.DrawGrid1->setCurrentIndex(f.DrawGrid1->model()->index(r, c));
}

// Selects the cell and types over its text, one key at a time, as a user does.
void typ(Ttabelboomform& f, int r, int c, const QString& s)
{
    kies(f, r, c);
    f.DrawGrid1->setFocus();
    // F2 opens the cell's editor, which exists only from then on and has to be looked up among the
    // grid's children.
    QTest::keyClick(f.DrawGrid1, Qt::Key_F2);
    QLineEdit* e = nullptr;
    // An editor from an earlier cell may still be a child while it waits for deletion, so the
    // visible one is taken.
    for (auto* kandidaat : f.DrawGrid1->findChildren<QLineEdit*>())
        if (kandidaat->isVisible())
            e = kandidaat;
    ASSERT_NE(e, nullptr) << "no editor on " << r << ", " << c;
    e->selectAll();
    QTest::keyClicks(e, s);
    QTest::keyClick(e, Qt::Key_Return);
    QApplication::processEvents();
    // Deferred deletions are asked for by type, because processEvents alone can leave them
    // waiting. The closed editor is then gone before the next cell is typed in.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One string per row with the cells joined by "|", so a single comparison covers the whole grid.
// The corner cell is empty, which is why the first string starts with "|".
QStringList rooster(Ttabelboomform& f)
{
    QStringList uit;
    for (int r = 0; r < f.gridrijen(); ++r) {
        QStringList rij;
        for (int c = 0; c < f.gridkolommen(); ++c)
            rij << tekst(f, r, c);
        uit << rij.join('|');
    }
    return uit;
}

// Saves a table for use as a start file and hands the path back. The scripted dialogs catch a
// message from bewaar, so it cannot hold up the run or be counted by the test.
QString bewaard(const QString& pad, tvulmat& t)
{
    test::ScriptedDialogs stil;
    EXPECT_TRUE(t.bewaar(pad));
    return pad;
}

TEST_F(TabelBoom, OpensTheExampleAndKeepsItForTheNextOpening)
{
    // Only the address is kept, to check later that closing and reopening leave the same table
    // object in place.
    const tvulmat* getoond = nullptr;
    metvenster([&](Ttabelboomform& f) {
        EXPECT_EQ(f.windowTitle(), "Table and tree");
        EXPECT_EQ(rooster(f), (QStringList{"|Gymnasium|Other school type|Total", "Girl|200|250|450",
                                           "Boy|300|400|700", "Total|500|650|1150"}));
        EXPECT_EQ(f.Label1->text(), "School");
        EXPECT_EQ(f.LMDLabel2->text(), "Sex");
        EXPECT_FALSE(f.LMDSplitterPanel1->isHidden());
        EXPECT_TRUE(f.LMDSplitterPane2->isHidden());
        ASSERT_TRUE(huidigeboomtabel);
        EXPECT_EQ(huidigeboomtabel->wortel->takken[0]->label, "Gymnasium");
        getoond = huidigevulmat.get();
    });
    // The tree lives as long as the window, while the table outlasts it.
    EXPECT_FALSE(huidigeboomtabel);
    ASSERT_TRUE(huidigevulmat);
    EXPECT_EQ(huidigevulmat.get(), getoond);
    metvenster([&](Ttabelboomform&) { EXPECT_EQ(huidigevulmat.get(), getoond); });
}

// The parameter switches selbol_longnaam: the title shows the full path when it is on and the last
// part when it is off.
class TabelBoomStart : public TabelBoom, public ::testing::WithParamInterface<bool> {};

TEST_P(TabelBoomStart, AStartFileIsShownOnceWithItsName)
{
    const bool lang = GetParam();
    QTemporaryDir map;
    // Two rows and three columns of counts, numbered from 1. With headers and totals around them
    // the grand total is at row 3, column 4, and shows 4 + 6 = 10 although berekentotalen is not
    // called here.
    tvulmat t(2, 3);
    t.rijvariabele = "Class";
    t.kolomvariabele = "Mark";
    t.cellen[1][1] = 4;
    t.cellen[2][3] = 6;
    const QString pad = bewaard(map.filePath("klas.crs"), t);
    instelling->zetschakelaar(sw::selbol_longnaam, lang);
    test::zetparameters({pad});
    // Takes the path from the parameters into startbestandtabelboom. The opening empties that
    // again, so the second window gets the table left by New and not the file.
    leesparameters();
    EXPECT_EQ(startbestandtabelboom, pad);
    metvenster([&](Ttabelboomform& f) {
        EXPECT_EQ(f.windowTitle(), "Table and tree File " + (lang ? pad : QString("klas.crs")));
        EXPECT_EQ(tekst(f, 3, 4), "10");
        EXPECT_EQ(f.Label1->text(), "Mark");
        f.SpeedButton4->click(); // New: an empty table of the same size
    });
    EXPECT_TRUE(startbestandtabelboom.isEmpty());
    metvenster([&](Ttabelboomform& f) {
        EXPECT_EQ(f.windowTitle(), "Table and tree");
        EXPECT_EQ(tekst(f, 3, 4), "0");
    });
}

// Bool() supplies false and true; the names keep the two runs apart in the results.
INSTANTIATE_TEST_SUITE_P(LangeNaam, TabelBoomStart, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FullName" : "LastPart"; });

TEST_F(TabelBoom, ADamagedStartFileGivesItsMessageAndThenTheExample)
{
    QTemporaryDir map;
    QFile kapot(map.filePath("kapot.crs"));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    // The length is given explicitly because the bytes include zeros, at which a plain C string
    // would end.
    kapot.write(QByteArray("\x02\x00\x00\x00\x02", 5));
    kapot.close();
    // Set directly, passing over the parameters. The failed load gives one message and the window
    // still opens, with the example.
    startbestandtabelboom = kapot.fileName();
    test::ScriptedDialogs meldingen;
    metvenster([&](Ttabelboomform& f) {
        EXPECT_EQ(f.windowTitle(), "Table and tree");
        EXPECT_EQ(tekst(f, 0, 1), "Gymnasium");
    });
    ASSERT_EQ(meldingen.shown().size(), 1u);
    EXPECT_TRUE(meldingen.lastText().contains("kapot.crs")) << meldingen.lastText().toStdString();
}

TEST_F(TabelBoom, ATypedCountHidesTheTreeUntilTheTotalsAreCalculated)
{
    metvenster([&](Ttabelboomform& f) {
        typ(f, 1, 1, "10");
        EXPECT_EQ(huidigevulmat->cellen[1][1], 10);
        EXPECT_EQ(tekst(f, 1, 3), "450"); // margins stay while typing
        EXPECT_TRUE(f.LMDSplitterPanel1->isHidden());
        EXPECT_FALSE(f.RadioGroup1->isEnabled());
        // The tree behind the hidden panel already follows: Gymnasium, then Girl, holds the typed
        // 10.
        EXPECT_EQ(huidigeboomtabel->wortel->takken[0]->takken[0]->telling, 10);

        // Nothing but counts of 0 or more are taken; no message.
        test::ScriptedDialogs meldingen;
        for (const char* fout : {"-5", "x", ""})
            typ(f, 1, 1, fout);
        EXPECT_EQ(huidigevulmat->cellen[1][1], 10);
        EXPECT_TRUE(meldingen.shown().empty());

        // The marks of "Control totals": crosses for Girl's row and Gymnasium's column only.
        using enum tcontrolemerk;
        EXPECT_EQ(f.controlemerk(1, 3), geen) << "marks only with the box checked";
        f.CheckBox4->click();
        // Girl's row gives 10 + 250 = 260 against 450, and Gymnasium 10 + 300 = 310 against 500.
        // The corner is good because 450 + 700 still makes 1150, although the four counts now add
        // up to 960. Data cells and headers carry no mark.
        const std::vector<std::tuple<int, int, tcontrolemerk>> merken = {
            {1, 3, fout}, {2, 3, goed}, {3, 1, fout}, {3, 2, goed}, {3, 3, goed}, {1, 1, geen}, {0, 3, geen}};
        for (const auto& [r, c, m] : merken)
            EXPECT_EQ(f.controlemerk(r, c), m) << r << ", " << c;
        f.DrawGrid1->grab().save(test::renderFolder("descriptive") + "/tabelboom-controle.png");
        // They follow the shown orientation: Girl's row becomes a column.
        f.BitBtn5->click();
        // Girl's total now stands below column 1 and Gymnasium's behind row 1, so both crosses
        // swap places.
        EXPECT_EQ(f.controlemerk(3, 1), fout);
        EXPECT_EQ(f.controlemerk(1, 3), fout);
        EXPECT_EQ(f.controlemerk(2, 3), goed);
        // Back to the first orientation, in which the grid is compared below.
        f.BitBtn5->click();

        // Started from another mode to show that calculating the totals also returns the grid to
        // mode 0.
        f.zetmodus(2);
        f.Button9->click();
        EXPECT_EQ(f.modus(), 0);
        EXPECT_EQ(rooster(f), (QStringList{"|Gymnasium|Other school type|Total", "Girl|10|250|260",
                                           "Boy|300|400|700", "Total|310|650|960"}));
        EXPECT_FALSE(f.LMDSplitterPanel1->isHidden());
        EXPECT_TRUE(f.RadioGroup1->isEnabled());
        // The box is still checked; the mark turned good because 10 + 250 now equals the new total
        // of 260.
        EXPECT_EQ(f.controlemerk(1, 3), goed);
    });
}

TEST_F(TabelBoom, OnlyCountsCanBeEditedAndNeverTheHeaders)
{
    // In mode 0 the names of rows and columns can be edited as well as the counts and totals. The
    // corner and the two headers of the totals stay closed in all four modes.
    metvenster([&](Ttabelboomform& f) {
        struct Geval {
            int r, c;
            bool inmodus0;
        };
        const Geval gevallen[] = {{0, 0, false}, {0, 3, false}, {3, 0, false}, {0, 1, true}, {1, 0, true},
                                  {1, 1, true},  {1, 3, true},  {3, 1, true},  {3, 3, true}};
        for (int m = 0; m < 4; ++m) {
            f.modusknoppen->button(m)->click();
            for (const Geval& g : gevallen)
                EXPECT_EQ(bewerkbaar(f, g.r, g.c), g.inmodus0 && m == 0) << "mode " << m << " at " << g.r << ", " << g.c;
        }
        // A name typed in a header goes into the table and the tree at once.
        f.modusknoppen->button(0)->click();
        typ(f, 0, 1, "Gym");
        EXPECT_EQ(huidigevulmat->kolomlabels[1], "Gym");
        EXPECT_EQ(huidigeboomtabel->wortel->takken[0]->label, "Gym");
        typ(f, 2, 0, "Lad");
        EXPECT_EQ(huidigevulmat->rijlabels[2], "Lad");
        // Modes show percentages of the shown grid.
        f.modusknoppen->button(2)->click();
        // Mode 2 divides by the row total, 200 / 450; mode 3 divides by the column total, 200 /
        // 500.
        EXPECT_EQ(tekst(f, 1, 1), "44.44 %");
        f.modusknoppen->button(3)->click();
        EXPECT_EQ(tekst(f, 1, 1), "40.00 %");
    });
}

TEST_F(TabelBoom, DeleteColumnBeepsOnTwoColumnsAndRemovesTheCurrentOneOfThree)
{
    metvenster([&](Ttabelboomform& f) {
        // A current cell among the data, so that the beeps below come from the minimum of two
        // columns and two rows and not from the choice of cell.
        kies(f, 1, 1);
        f.Button2->click();
        EXPECT_EQ(beeps, 1);
        EXPECT_EQ(huidigevulmat->aantalkolommen, 2);
        f.Button4->click();
        EXPECT_EQ(beeps, 2);

        kies(f, 1, 2);
        // The new column takes the place of the current one, and Other school type moves on to
        // column 3.
        f.Button1->click(); // a column "?" at 2
        ASSERT_EQ(huidigevulmat->aantalkolommen, 3);
        // Three data columns, the header column and the total column.
        EXPECT_EQ(f.gridkolommen(), 5);
        EXPECT_EQ(tekst(f, 0, 2), "?");
        EXPECT_EQ(huidigeboomtabel->wortel->takken.size(), 3u);

        // The totals cannot be deleted, so this gives the third beep even though there are now
        // three columns.
        kies(f, 1, 4); // the total column
        f.Button2->click();
        EXPECT_EQ(beeps, 3);
        // Removes Other school type. The new column holds zeros, so the totals drop to 200, 300
        // and 500 without a separate calculation.
        kies(f, 2, 3); // the last data column
        f.Button2->click();
        EXPECT_EQ(beeps, 3);
        EXPECT_EQ(rooster(f), (QStringList{"|Gymnasium|?|Total", "Girl|200|0|200", "Boy|300|0|300",
                                           "Total|500|0|500"}));
        EXPECT_EQ(huidigeboomtabel->wortel->telling, 500);
        EXPECT_EQ(huidigeboomtabel->wortel->takken.size(), 2u);

        // Rows follow the same rules; transposed, "Add row" adds a table column.
        f.BitBtn5->click();
        // The buttons follow the shown grid: a row on the screen is now a column of the table, so
        // aantalrijen stays 2.
        kies(f, 1, 1);
        f.Button3->click();
        EXPECT_EQ(huidigevulmat->aantalkolommen, 3);
        EXPECT_EQ(huidigevulmat->aantalrijen, 2);
    });
}

TEST_F(TabelBoom, ChangeExchangesLabelsGridAndTheWordTable)
{
    QTemporaryDir map;
    bestandenmap = map.path();
    woordform = std::make_unique<TwoordForm>();
    QStringList geopend;
    // Catches the path of the finished document instead of starting a program for it; true reports
    // that the opening succeeded.
    woordform->opener = [&](const QString& p) {
        geopend << p;
        return true;
    };
    metvenster([&](Ttabelboomform& f) {
        f.BitBtn5->click();
        EXPECT_EQ(f.Label1->text(), "Sex");
        EXPECT_EQ(f.LMDLabel2->text(), "School");
        EXPECT_EQ(rooster(f), (QStringList{"|Girl|Boy|Total", "Gymnasium|200|300|500",
                                           "Other school type|250|400|650", "Total|450|700|1150"}));
        // The tree keeps its own order.
        EXPECT_EQ(huidigeboomtabel->wortel->takken[0]->label, "Gymnasium");
        f.BitBtn2->click();
    });
    ASSERT_FALSE(geopend.isEmpty());
    // The document is a zip archive whose text is in content.xml.
    const QString xml = QString::fromUtf8(readZipEntry(geopend.back(), "content.xml"));
    // Each search starts where the previous text was found, so the order is tested and not just
    // the presence: caption, headings, then the rows of the transposed grid.
    int plek = 0;
    for (const char* stuk : {"Sex and School", "Girl", "Boy", "Total", "Gymnasium", "200", "300", "500",
                             "Other school type", "250", "400", "650", "1150"}) {
        const int gevonden = xml.indexOf(QString::fromUtf8(stuk), plek);
        ASSERT_GE(gevonden, 0) << stuk << " after " << plek;
        plek = gevonden;
    }
    EXPECT_TRUE(xml.contains("draw:image")) << "the tree follows the table";
}

TEST_F(TabelBoom, ACommentTravelsThroughASaveAndAReopen)
{
    QTemporaryDir map;
    bestandenmap = map.path();
    const QString pad = map.filePath("met commentaar.crs");
    instelling->zetschakelaar(sw::selbol_longnaam, false);
    metvenster([&](Ttabelboomform& f) {
        // The button works as a switch: pressed opens the comment window, released closes it. The
        // text goes into huidigevulmat->toelichting as one string per line.
        f.SpeedButton2->click();
        ASSERT_TRUE(f.toelichtingvenster);
        EXPECT_TRUE(f.toelichtingvenster->isVisible());
        EXPECT_EQ(f.toelichtingvenster->windowTitle(), "Comments");
        EXPECT_EQ(f.toelichtingvenster->RichEdit1->toPlainText(), "Comments grid");
        f.toelichtingvenster->RichEdit1->setPlainText("Pupils of one town\nCounted in May");
        f.SpeedButton2->click(); // released: the window goes, its text stays
        // The window disappears only once events are handled, so the pointer is checked after
        // that.
        QApplication::processEvents();
        EXPECT_FALSE(f.toelichtingvenster);
        EXPECT_EQ(huidigevulmat->toelichting, (QStringList{"Pupils of one town", "Counted in May"}));

        // The window's own Close releases the button and keeps the text too.
        f.SpeedButton2->click();
        f.toelichtingvenster->RichEdit1->append("Checked");
        f.toelichtingvenster->OKBtn->click();
        QApplication::processEvents();
        EXPECT_FALSE(f.SpeedButton2->isChecked());
        EXPECT_FALSE(f.toelichtingvenster);
        EXPECT_EQ(huidigevulmat->toelichting.size(), 3);

        // Save copies the text of an open window first.
        f.SpeedButton2->click();
        f.toelichtingvenster->RichEdit1->append("Saved");
        test::ScriptedFileDialogs b;
        // Used up in this order: the name for the save, an empty one that cancels the first open,
        // and the name for the second.
        b.answers({pad, QString(), pad});
        f.SpeedButton3->click();
        ASSERT_EQ(b.asked().size(), 1u);
        // The dialog starts in bestandenmap, which the test pointed at its own folder.
        EXPECT_EQ(b.asked()[0].begin, map.path());
        EXPECT_EQ(b.asked()[0].standaardextensie, "crs");
        EXPECT_EQ(b.asked()[0].filter, "*.crs|*.crs");
        f.SpeedButton4->click(); // New: the comment of a new table; the old text is not copied into it
        EXPECT_FALSE(f.toelichtingvenster);
        EXPECT_FALSE(f.SpeedButton2->isChecked());
        EXPECT_EQ(huidigevulmat->toelichting, QStringList{"Comments grid"});
        f.SpeedButton2->click();
        EXPECT_EQ(f.toelichtingvenster->RichEdit1->toPlainText(), "Comments grid");
        ASSERT_TRUE(f.toelichtingvenster);
        f.SpeedButton2->click();
        QApplication::processEvents();
        // Takes the empty answer, so the table from New stays; the next click loads the saved
        // file.
        f.SpeedButton5->click(); // cancelled
        f.SpeedButton5->click();
        EXPECT_EQ(huidigevulmat->bestandsnaam, pad);
        EXPECT_EQ(f.windowTitle(), "Table and tree File met commentaar.crs");
        f.SpeedButton2->click();
        ASSERT_TRUE(f.toelichtingvenster);
        // All four lines come from the file, since New had put the default text in the table
        // before this.
        EXPECT_EQ(f.toelichtingvenster->RichEdit1->toPlainText(),
                  "Pupils of one town\nCounted in May\nChecked\nSaved");
    });
}

TEST_F(TabelBoom, OpeningADamagedFileKeepsTheTable)
{
    QTemporaryDir map;
    QFile kapot(map.filePath("kapot.crs"));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write(QByteArray(30, '\xff'));
    kapot.close();
    metvenster([&](Ttabelboomform& f) {
        // A changed name and an unsaved comment: work that would be lost if the tool replaced the
        // table before the load had succeeded.
        typ(f, 0, 1, "Gym");
        f.SpeedButton2->click();
        f.toelichtingvenster->RichEdit1->setPlainText("not lost");
        const tvulmat* voor = huidigevulmat.get();
        test::ScriptedDialogs meldingen;
        test::ScriptedFileDialogs b;
        b.answers({kapot.fileName()});
        f.SpeedButton5->click();
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_TRUE(meldingen.lastText().contains("kapot.crs"));
        // The same object, so the failed load did not swap in another table.
        EXPECT_EQ(huidigevulmat.get(), voor);
        EXPECT_EQ(tekst(f, 0, 1), "Gym");
        ASSERT_TRUE(f.toelichtingvenster);
        EXPECT_EQ(f.toelichtingvenster->RichEdit1->toPlainText(), "not lost");
    });
}

TEST_F(TabelBoom, PrintingTheCommentObeysThePrintingRight)
{
    // Switched off before the window opens; the comment window's print button then answers with a
    // message.
    instelling->zetschakelaar(sw::selbol_printen, false);
    metvenster([&](Ttabelboomform& f) {
        f.SpeedButton2->click();
        ASSERT_TRUE(f.toelichtingvenster);
        test::ScriptedDialogs meldingen;
        f.toelichtingvenster->BitBtn1->click();
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_EQ(meldingen.lastText(), "Printing not allowed");
    });
}

TEST_F(TabelBoom, VariableNamesAreAskedForTheLabelTheyShow)
{
    metvenster([&](Ttabelboomform& f) {
        test::ScriptedDialogs vragen;
        // One answer for the first question. The second question finds none left and counts as
        // cancelled.
        vragen.type("Gender");
        f.Button5->click();
        ASSERT_EQ(vragen.asked().size(), 1u);
        EXPECT_EQ(vragen.asked()[0], "Give name name");
        EXPECT_EQ(huidigevulmat->rijvariabele, "Gender");
        EXPECT_EQ(f.LMDLabel2->text(), "Gender");
        f.Button6->click(); // cancelled: nothing changes
        EXPECT_EQ(huidigevulmat->kolomvariabele, "School");

        // Transposed, the horizontal label shows the row variable, and its button names that.
        f.BitBtn5->click();
        // Button6 belongs to the horizontal label, which after the transposition shows the row
        // variable. So rijvariabele changes and School stays as it was.
        vragen.type("Pupil");
        f.Button6->click();
        EXPECT_EQ(huidigevulmat->rijvariabele, "Pupil");
        EXPECT_EQ(f.Label1->text(), "Pupil");
        EXPECT_EQ(f.LMDLabel2->text(), "School");
    });
}

TEST_F(TabelBoom, InfoHintsCloseTogetherAndOutputShowsTheAreaBelowTheBars)
{
    metvenster([&](Ttabelboomform& f) {
        f.BitBtn3->click();
        EXPECT_TRUE(f.shintalgemeen->isVisible());
        EXPECT_TRUE(f.shinttabel->isVisible());
        EXPECT_TRUE(f.shintboom->isVisible());
        EXPECT_EQ(f.shintalgemeen->tekst(),
                  "The information contained in the numbers in the table can be interpreted in different ways. A tree "
                  "diagram is a suitable form in which to present that information.");
        EXPECT_EQ(f.shinttabel->tekst(), "Contingency table with absolute values or percentages.");
        EXPECT_EQ(f.shintboom->tekst(), "Data of the table in cells. Transition percentages close to the branches.");
        // A click on one hint closes the others with it.
        QTest::mouseClick(f.shintboom, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(f.shintalgemeen->isVisible());
        EXPECT_FALSE(f.shinttabel->isVisible());

        QImage getoond;
        // The output image is caught here instead of being shown in its own window; the earlier
        // function is put back right after the click.
        const tuitvoerbeeldtoner vorige = zetuitvoerbeeldtoner([&](Tprintbmpform& v) { getoond = v.beeldbron; });
        f.BitBtn4->click();
        zetuitvoerbeeldtoner(vorige);
        EXPECT_EQ(getoond.width(), f.width());
        // The full width, with the heights of the two bars taken off.
        EXPECT_EQ(getoond.height(), f.height() - f.Panel1->height() - f.Panel12->height());
    });
}

TEST_F(TabelBoom, TheCommentPrintsOnTheRunsPrinterUnderTheFileName)
{
    QTemporaryDir map;
    tvulmat t(2, 2);
    t.maakvoorbeeld();
    t.toelichting = QStringList{"Printed comment"};
    // Saved and set as start file, so the table has a file name when its comment is printed.
    startbestandtabelboom = bewaard(map.filePath("druk.crs"), t);
    instelling->zetschakelaar(sw::selbol_printen, true);
    // The comment window prints on this same printer, so the PDF settings made here send the page
    // to a file.
    QPrinter& printer = runprinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(map.filePath("uit.pdf"));
    metvenster([&](Ttabelboomform& f) {
        f.SpeedButton2->click();
        ASSERT_TRUE(f.toelichtingvenster);
        test::ScriptedDialogs meldingen;
        f.toelichtingvenster->BitBtn1->click();
        EXPECT_TRUE(meldingen.shown().empty());
    });
    // The job is named after the full path of the table's file.
    EXPECT_EQ(printer.docName(), map.filePath("druk.crs"));
    EXPECT_GT(QFileInfo(map.filePath("uit.pdf")).size(), 0);
    // The printer outlives the test and the temporary folder does not, so the file name is
    // cleared.
    printer.setOutputFileName(QString());
}

TEST_F(TabelBoom, AHandedOverTableGivesWayToThePreviousOneAfterwards)
{
    // The table that has to be back in huidigevulmat once the tool closes.
    huidigevulmat = std::make_unique<tvulmat>(2, 2);
    huidigevulmat->maakvoorbeeld();
    const tvulmat* vorige = huidigevulmat.get();

    auto eigen = std::make_unique<tvulmat>(3, 2);
    eigen->rijvariabele = "Answer";
    eigen->kolomvariabele = "Question";
    eigen->cellen[1][1] = 12;
    eigen->berekentotalen();
    bool gezien = false;
    // metvenster goes through startmodule, while this window comes from toontabelboom, so the test
    // installs its own function to show it.
    auto oud = zetmodaaltoner([&](QDialog& d) {
        auto& f = dynamic_cast<Ttabelboomform&>(d);
        f.show();
        QApplication::processEvents();
        EXPECT_TRUE(f.Panel2->isHidden());
        EXPECT_EQ(f.Label1->text(), "Question");
        // Three data rows with the header row and the total row.
        EXPECT_EQ(f.gridrijen(), 5);
        EXPECT_EQ(tekst(f, 1, 1), "12");
        f.SpeedButton4->click(); // New replaces the handed-over table inside the tool
        EXPECT_EQ(tekst(f, 1, 1), "0");
        gezien = true;
        return 1;
    });
    // Ownership of the table passes to the tool. The second argument lets the opener adapt the
    // window before it is shown, as the hidden Panel2 proves above.
    toontabelboom(std::move(eigen), [](Ttabelboomform& f) {
        f.Panel2->hide();
        f.Button5->hide();
        f.Button6->hide();
    });
    zetmodaaltoner(oud);
    EXPECT_TRUE(gezien);
    // The earlier table returns although New had replaced the handed-over one in the meantime. Its
    // count of 400, Boy at Other school type, is intact.
    EXPECT_EQ(huidigevulmat.get(), vorige);
    EXPECT_EQ(huidigevulmat->cellen[2][2], 400);
}

TEST_F(TabelBoom, RenderWithTreePercentagesAndDiagram)
{
    metvenster([&](Ttabelboomform& f) {
        // Laid out for the box it is shown in, not the one it had before showing.
        EXPECT_EQ(f.boombitmap.width(), f.ScrollBox1->width() + 50);
        // The root of the tree stands in the middle of the bitmap, so a layout made for an older
        // width would show here.
        EXPECT_EQ(huidigeboomtabel->wortel->xpos, f.boombitmap.width() / 2);
        f.CheckBox1->click();
        f.CheckBox2->click();
        f.CheckBox3->click();
        QApplication::processEvents();
        EXPECT_FALSE(f.LMDSplitterPane2->isHidden());
        f.grab().save(test::renderFolder("descriptive") + "/tabelboom.png");
        f.boombitmap.save(test::renderFolder("descriptive") + "/tabelboom-boom.png");

        // The diagram has bars in the legend's first colour.
        const QImage diagram = f.diagram(f.PaintBox2->size());
        const QColor blauw = tcolorToQColor(kleuren[1]);
        // Counts pixels that match the colour exactly, each comparison adding 0 or 1; blended edge
        // pixels do not count.
        int blauwe = 0;
        for (int y = 0; y < diagram.height(); ++y)
            for (int x = 0; x < diagram.width(); ++x)
                blauwe += diagram.pixelColor(x, y) == blauw;
        EXPECT_GT(blauwe, 100);

        f.BitBtn6->click(); // Change order
        // The tree now splits on Sex first: Girl is the first branch and Boy, with 300 + 400 =
        // 700, the second.
        EXPECT_EQ(huidigeboomtabel->wortel->takken[0]->label, "Girl");
        EXPECT_EQ(huidigeboomtabel->wortel->takken[1]->telling, 700);
        f.LMDRadioButton2->click();
        QApplication::processEvents();
        f.grab().save(test::renderFolder("descriptive") + "/tabelboom-omgedraaid.png");
    });
}

} // namespace
} // namespace pm
