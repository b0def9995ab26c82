// The memory game offscreen, opened through menu code 5012: a show driven through its timer,
// the players from the names list and from names files, the class grid and its refused entry,
// anonymous play, the views and the t-test page with what they are handed, and a render.
#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/gui/kansedit.h"
#include "core/setup.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "descriptive/gui/histogramform.h"
#include "distributions/gui/hypoth.h"
#include "experiments/gui/geheugenform.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"
#include "viastart.h"

using namespace pm;

namespace {

// The second function receives the dialogs opened from the window and gives their result; tests
// that open none leave it out.
void withWindow(const std::function<void(Tgeheugenform&)>& body, const std::function<int(QDialog&)>& other = {})
{
    test::viastart<Tgeheugenform, 5>(5012, body, other);
}

// START, then the timer's ticks until the words are all shown; the ticks are counted.
int playGame(Tgeheugenform& f)
{
    // toonstand is the index of the word on show and turns negative when the show is over. The
    // limit of 2000 ticks stops a show that never ends from hanging the test.
    f.STARTbutton->click();
    int ticks = 0;
    while (f.model.toonstand >= 0 && ticks < 2000) {
        f.Timer1Timer();
        ++ticks;
    }
    return ticks;
}

// Reads through the model, so the display text and the edit value can be checked apart.
QString cell(QTableView* grid, int row, int column, int role = Qt::DisplayRole)
{
    return grid->model()->data(grid->model()->index(row, column), role).toString();
}

QString header(QTableView* grid, int column)
{
    return grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// Types into a cell as a user does: the editor opens, takes the text and is committed.
void typeInto(QTableView* grid, int row, int column, const QString& text)
{
    // The cell must be editable, or no editor opens and the ASSERT ends this helper, though not
    // the calling test. commitData writes the text to the model and has to come before
    // closeEditor, which gives up the editor.
    const QModelIndex i = grid->model()->index(row, column);
    grid->setCurrentIndex(i);
    grid->edit(i);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(i));
    ASSERT_NE(editor, nullptr) << "no editor at " << row << ", " << column;
    editor->setText(text);
    QAbstractItemDelegate* d = grid->itemDelegateForIndex(i);
    emit d->commitData(editor);
    emit d->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Counts only messages whose whole text is equal; each comparison adds 0 or 1.
int count(const test::ScriptedDialogs& d, const QString& text)
{
    int n = 0;
    for (const tmelding& m : d.shown())
        n += m.tekst == text;
    return n;
}

} // namespace

TEST(MemoryGameWindow, FiveWordsAtAFifthOfASecondShowForOneSecond)
{
    // Declared outside the window's function, so that it answers every message while the window is
    // open.
    test::ScriptedDialogs dialogs;
    withWindow([&](Tgeheugenform& f) {
        EXPECT_EQ(f.windowTitle(), "Memory");
        EXPECT_FALSE(f.GroupBox2->isVisible()) << "no players box when alone";
        f.SpinEdit1->setValue(5);
        f.SpinEdit2->setValue(0.2L);
        f.STARTbutton->click();
        EXPECT_EQ(f.Timer1->interval(), 200);
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.model.toonstand, 0) << "the first word at once";
        EXPECT_FALSE(f.STARTbutton->isEnabled());
        EXPECT_FALSE(f.RadioGroup1->isEnabled());
        // Column 1, where the number of words remembered goes, is locked while words are still
        // being shown.
        EXPECT_FALSE(f.StringGrid1->model()->flags(f.StringGrid1->model()->index(0, 1)) & Qt::ItemIsEditable);
        int ticks = 0;
        while (f.model.toonstand >= 0) {
            f.Timer1Timer();
            ++ticks;
        }
        // START shows the first word itself, so the fifth tick ends the show: 5 x 200 ms = 1000
        // ms.
        EXPECT_EQ(ticks * f.Timer1->interval(), 1000);
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_EQ(dialogs.lastText(), "Please write down on paper all the words you remember");
        EXPECT_EQ(f.model.toonstand, -1) << "all words for checking";
        EXPECT_TRUE(f.STARTbutton->isEnabled());
        EXPECT_FALSE(f.RadioGroup1->isEnabled()) << "until Restart";
        EXPECT_TRUE(f.StringGrid1->model()->flags(f.StringGrid1->model()->index(0, 1)) & Qt::ItemIsEditable);
        typeInto(f.StringGrid1, 0, 1, QStringLiteral("4"));
        EXPECT_EQ(cell(f.StringGrid1, 0, 1), "4");

        // Restart drops the games played and gives the choice of mode back.
        f.herstartbutton->click();
        EXPECT_TRUE(f.RadioGroup1->isEnabled());
        EXPECT_TRUE(f.model.spellen.empty());
    });
}

TEST(MemoryGameWindow, PlayersFromTheListAndFromNamesFiles)
{
    test::ScriptedDialogs dialogs;
    test::ScriptedFileDialogs files;
    QTemporaryDir dir;
    const QString cp1252 = dir.filePath(QStringLiteral("class.txt"));
    {
        // The inner scope closes the file, so its bytes are on disk before the window reads them.
        QFile f(cp1252);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The byte E9 is é in Windows-1252 but not valid UTF-8 in this place, so the reader has to
        // recognise the older encoding. The line ends must come out as plain newlines, and the
        // last one must not add a player.
        f.write("Jos\xe9\r\nAnn\r\n");
    }
    const QString saved = dir.filePath(QStringLiteral("saved.txt"));
    withWindow([&](Tgeheugenform& f) {
        f.modusknoppen[1]->click();
        EXPECT_TRUE(f.GroupBox2->isVisible());
        // Spaces around a name are dropped and the empty line is no player, so four lines give two
        // players.
        f.Memo1->setPlainText(QStringLiteral(" Bob \n\nEve  "));
        EXPECT_EQ(f.aantallabel->text(), "Number of players 2");
        ASSERT_EQ(f.StringGrid1->model()->rowCount(), 2);
        EXPECT_EQ(cell(f.StringGrid1, 0, 0), "Bob");
        EXPECT_EQ(cell(f.StringGrid1, 1, 0), "Eve");

        files.choose(cp1252);
        f.openbutton->click();
        EXPECT_EQ(f.Memo1->toPlainText(), "José\nAnn");
        EXPECT_EQ(cell(f.StringGrid1, 0, 0), "José");

        // Ł does not exist in Windows-1252, so the names survive saving only in a wider encoding,
        // which opening must then recognise.
        f.Memo1->setPlainText(QStringLiteral("Zoë\nŁukasz"));
        files.choose(saved);
        f.bewaarbutton->click();
        // Emptied first, so that the names checked below can only come from the file.
        f.Memo1->clear();
        files.choose(saved);
        f.openbutton->click();
        EXPECT_EQ(f.Memo1->toPlainText(), "Zoë\nŁukasz") << "saved and read back";

        files.choose(dir.filePath(QStringLiteral("missing.txt")));
        f.openbutton->click();
        EXPECT_TRUE(dialogs.lastText().contains("missing.txt")) << dialogs.lastText().toStdString();
        EXPECT_EQ(f.Memo1->toPlainText(), "Zoë\nŁukasz") << "a failed read keeps the list";
    });
}

TEST(MemoryGameWindow, ClassGridAfterThreeGamesRefusesSixteenOfFifteenOnce)
{
    test::ScriptedDialogs dialogs;
    withWindow([&](Tgeheugenform& f) {
        f.modusknoppen[1]->click();
        f.Memo1->setPlainText(QStringLiteral("Ann\nBob"));
        f.SpinEdit1->setValue(15);
        f.SpinEdit2->setValue(0.04L);
        // Each game adds its column directly after the names, so the newest is always column 1 and
        // older games move to the right.
        for (int g = 0; g < 3; ++g)
            playGame(f);
        ASSERT_EQ(f.StringGrid1->model()->columnCount(), 4);
        EXPECT_EQ(header(f.StringGrid1, 1), "Good 3");
        EXPECT_EQ(header(f.StringGrid1, 2), "Good 2");
        EXPECT_EQ(header(f.StringGrid1, 3), "Good 1");
        EXPECT_EQ(f.StringGrid2->model()->rowCount(), 3) << "the list of class games";
        EXPECT_EQ(cell(f.StringGrid2, 2, 2), "0.04");
        // Only the newest game can still be filled in; the names and the earlier games are locked.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(bool(f.StringGrid1->model()->flags(f.StringGrid1->model()->index(0, k)) & Qt::ItemIsEditable), k == 1);

        typeInto(f.StringGrid1, 0, 1, QStringLiteral("9"));
        const QString refused = QStringLiteral("Enter a whole number from 0 to 15");
        // A game of 15 words allows 0 to 15, so 16 is one too many. The 9 entered before shows
        // that a refusal keeps the old value, both as shown and as edited.
        typeInto(f.StringGrid1, 0, 1, QStringLiteral("16"));
        EXPECT_EQ(cell(f.StringGrid1, 0, 1), "9") << "the stored value stays";
        EXPECT_EQ(cell(f.StringGrid1, 0, 1, Qt::EditRole), "9");
        // Once, although committing and closing the editor are two separate steps that could each
        // report it.
        EXPECT_EQ(count(dialogs, refused), 1);
    });
}

TEST(MemoryGameWindow, AnonymousPlayWithTwelvePlayersAndTwoGames)
{
    test::WithProfile profile;
    test::ScriptedDialogs dialogs;
    int cases = 0;
    withWindow(
        [&](Tgeheugenform& f) {
            // Anonymous players have no names, only the number set in SpinEdit3, and the first
            // column numbers them.
            f.modusknoppen[2]->click();
            f.SpinEdit3->setValue(12);
            EXPECT_EQ(f.StringGrid1->model()->rowCount(), 12);
            EXPECT_EQ(header(f.StringGrid1, 0), "No.");
            f.SpinEdit2->setValue(0.04L);
            playGame(f);
            playGame(f);
            f.databutton->click();
        },
        [&](QDialog& d) {
            auto* p = dynamic_cast<Tppnform*>(&d);
            EXPECT_NE(p, nullptr) << d.metaObject()->className();
            if (p) {
                // Counted while the data window is open, and kept outside the lambda for the check
                // at the end: 12 players x 2 games = 24 cases.
                cases = huidigesetup->personen().Count();
                QAction* a = p->actie(QStringLiteral("Hoofdmenu2"));
                EXPECT_TRUE(a && a->text() == "Close");
            }
            return 2;
        });
    EXPECT_EQ(cases, 24);
}

TEST(MemoryGameWindow, TTestPageGetsTheSampleStandardDeviation)
{
    test::ScriptedDialogs dialogs;
    QString n, mean, sd;
    withWindow(
        [&](Tgeheugenform& f) {
            f.SpinEdit2->setValue(0.04L);
            // Someone playing alone gets a row for each game, so the newest score goes in the last
            // row.
            for (int g : {5, 6, 7, 8, 9}) {
                playGame(f);
                typeInto(f.StringGrid1, f.StringGrid1->model()->rowCount() - 1, 1, QString::number(g));
            }
            f.ttoetsbutton->click();
        },
        [&](QDialog& d) {
            auto* h = dynamic_cast<Thypotheseform1*>(&d);
            EXPECT_NE(h, nullptr) << d.metaObject()->className();
            if (h) {
                // The fields are found by object name. Their values are copied here because the
                // dialog is no longer at hand when they are checked.
                n = QString::number(h->findChild<QSpinBox*>(QStringLiteral("LMDSpinEdit3"))->value());
                mean = h->findChild<QLineEdit*>(QStringLiteral("Edit8"))->text();
                sd = h->findChild<QLineEdit*>(QStringLiteral("Edit7"))->text();
                EXPECT_EQ(h->findChild<QLineEdit*>(QStringLiteral("Edit6"))->text(), "7");
            }
            return 2;
        });
    EXPECT_EQ(n, "5");
    EXPECT_EQ(mean, "7");
    // The scores 5 to 9 have mean 7 and squared deviations 4 + 1 + 0 + 1 + 4 = 10. Dividing by 4
    // gives 2.5, with root 1.58114; dividing by 5 would give 2, with root 1.41421.
    EXPECT_EQ(sd, "1.58114") << "divisor n - 1, not 1.41421";
}

TEST(MemoryGameWindow, ViewsNeedThreeCasesAndTheTTestFive)
{
    test::WithProfile profile;
    test::ScriptedDialogs dialogs;
    // Stands for a data set the user already had open. Ownership moves to huidigesetup, and the
    // plain pointer only serves to recognise the same object afterwards.
    auto previous = std::make_unique<tsetup>();
    tsetup* marker = previous.get();
    huidigesetup = std::move(previous);
    QStringList opened;
    QString histogramVariable;
    withWindow(
        [&](Tgeheugenform& f) {
            f.SpinEdit2->setValue(0.04L);
            playGame(f);
            playGame(f);
            // Two games are too few for any of the five buttons: each gives one message and opens
            // nothing.
            for (QPushButton* b : {f.frekbutton, f.histobutton, f.besstatbutton, f.dotbutton, f.ttoetsbutton})
                b->click();
            EXPECT_EQ(count(dialogs, QStringLiteral("Not enough observations")), 5);
            EXPECT_TRUE(opened.isEmpty());
            playGame(f);
            playGame(f);
            // With four games the four views open, but the t-test still refuses, which makes the
            // sixth message.
            for (QPushButton* b : {f.frekbutton, f.histobutton, f.besstatbutton, f.dotbutton})
                b->click();
            EXPECT_EQ(opened.size(), 4);
            f.ttoetsbutton->click();
            EXPECT_EQ(count(dialogs, QStringLiteral("Not enough observations")), 6);
        },
        [&](QDialog& d) {
            opened << d.metaObject()->className();
            if (auto* h = dynamic_cast<Tshowhistform*>(&d)) {
                // The name is read while the histogram is open, with an empty name if it has no
                // variable.
                histogramVariable = h->huidigevariabele ? h->huidigevariabele->naam : QString();
                EXPECT_FALSE(h->Splitsen1->isVisible());
            }
            return 2;
        });
    // In the order of the clicks above, so each button is also seen to open its own window.
    EXPECT_EQ(opened, QStringList({"pm::Tshowfrekform", "pm::Tshowhistform", "pm::Tbesstaform", "pm::Tdotplotform"}));
    EXPECT_EQ(histogramVariable, "Good");
    EXPECT_EQ(huidigesetup.get(), marker) << "the previous data set is back";
    // Leaves no data set behind for the tests that follow.
    huidigesetup.reset();
}

TEST(MemoryGameWindow, RendersOneWordAllWordsAndAClassGame)
{
    test::ScriptedDialogs dialogs;
    withWindow([&](Tgeheugenform& f) {
        f.SpinEdit1->setValue(40);
        f.SpinEdit2->setValue(0.04L);
        f.STARTbutton->click();
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/memory-one-word.png"));
        while (f.model.toonstand >= 0)
            f.Timer1Timer();
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/memory-all-words.png"));
    });

    // A second window, so that the class game starts without anything left from the solo show.
    withWindow([&](Tgeheugenform& f) {
        f.modusknoppen[1]->click();
        f.Memo1->setPlainText(QStringLiteral("Ann\nBob\nEve"));
        f.SpinEdit1->setValue(12);
        f.SpinEdit2->setValue(0.04L);
        playGame(f);
        typeInto(f.StringGrid1, 1, 1, QStringLiteral("8"));
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/memory-class.png"));
    });
}
