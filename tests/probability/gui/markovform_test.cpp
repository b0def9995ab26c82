// The Markov window offscreen, opened through menu code 6004 with scripted dialogs, messages and
// file choices and a seeded generator: the kept matrices, editing the grids, the powers, tabs,
// files, the three dialogs, the token walk with its buttons, the graph, and renders.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/gui/ballonhint.h"
#include "core/linkopener.h"
#include "core/scales.h"
#include "core/vars.h"
#include "platform/random.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "probability/gui/markovdiagram.h"
#include "probability/gui/markovdialogen.h"
#include "probability/gui/markovform.h"
#include "probability/gui/markovgrid.h"
#include "probability/markovtekening.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"

namespace pm {
namespace {

using namespace varsmarkov;

// A fresh run has no kept matrices yet.
void nieuwerun()
{
    // These globals outlive a window, so without this reset a test would start with the matrices,
    // the choices and the start file left by the one before it. The pointer to the current matrix
    // is cleared together with the kept list, so that it cannot go on naming a matrix of the
    // previous test.
    huidigematrix = nullptr;
    bewaardelijst.reset();
    laatsteleslie = false;
    startbestandmarkov.clear();
}

// Opens code 6004 and runs the test body while the launcher shows the window.
void metvenster(const std::function<void(Tmarkovform&)>& test)
{
    // The launcher shows its window through a replaceable function. Here that function resizes,
    // shows and tests the window, then closes it and returns 1 as the dialog result. The flag
    // proves that the code ran at all: without it, a menu code that opened nothing would let the
    // test pass. An ASSERT inside the body leaves only the body, so the window is still closed and
    // the old function is still put back.
    bool gezien = false;
    auto oud = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<Tmarkovform*>(&d);
        EXPECT_NE(f, nullptr);
        if (f) {
            f->resize(1100, 760);
            f->show();
            QApplication::processEvents();
            test(*f);
            gezien = true;
            f->close();
        }
        return 1;
    });
    startmodule(6004);
    zetmodaaltoner(oud);
    EXPECT_TRUE(gezien);
}

// The next modal dialog of type T gets this answer.
template <typename T> void beantwoord(std::function<void(T&)> antwoord)
{
    // Call this before the click that opens the dialog. The click does not return until the dialog
    // is closed, and the zero timer fires inside the dialog's own event loop. The answer is
    // captured by value because this function has returned by then. Handling events between this
    // call and the click would fire the timer while no dialog is up, and the check below would
    // fail.
    QTimer::singleShot(0, [antwoord] {
        auto* d = dynamic_cast<T*>(QApplication::activeModalWidget());
        EXPECT_NE(d, nullptr);
        if (d)
            antwoord(*d);
    });
}

// Inserts a matrix through the dialog: Markov or Leslie, `stappen` clicks on the dimension
// arrows (negative: down).
void voegin(Tmarkovform& f, bool leslie, int stappen)
{
    // The clicks count from the dimension the dialog opens with, which is that of the current
    // matrix. From 4 states, 1 gives 5; from there, -2 gives 3. The name proposed at opening is
    // left alone, so a Leslie matrix or one of another size can still be called "Markov4_1".
    beantwoord<Tmarkovnieuwform>([leslie, stappen](Tmarkovnieuwform& d) {
        for (int i = 0; i < std::abs(stappen); ++i)
            (stappen > 0 ? d.UpDown1omhoog : d.UpDown1omlaag)->click();
        (leslie ? d.RadioLeslie : d.RadioMarkov)->setChecked(true);
        d.OKBtn->click();
    });
    f.SpeedButton5->click();
}

// Row 0 and column 0 are headings, so matrix cell (1, 2) is also grid cell (1, 2). The cell is
// made current first and the events are handled, so that the editor exists when it is asked for.
// The pointer belongs to the grid and is of no use after sluiteditor. Tests that go on using it
// check it for null first.
tgetaleditor* openeditor(tmarkovgrid* g, int rij, int kolom)
{
    const QModelIndex i = g->model()->index(rij, kolom);
    g->setCurrentIndex(i);
    g->edit(i);
    QApplication::processEvents();
    return g->editor();
}

// Leaving the cell ends the edit. The heading corner is the target because it holds no value that
// the move could touch.
void sluiteditor(tmarkovgrid* g)
{
    g->setCurrentIndex(g->model()->index(0, 0));
    QApplication::processEvents();
}

// Writes the bytes as they are, so a test can also make files that the program itself would not
// write. The file is closed when `b` goes out of scope, before the path reaches the caller, and it
// lasts as long as the caller's temporary folder.
QString opslaan(QTemporaryDir& map, const char* naam, const QByteArray& bytes)
{
    const QString pad = map.filePath(QString::fromLatin1(naam));
    QFile b(pad);
    EXPECT_TRUE(b.open(QIODevice::WriteOnly));
    b.write(bytes);
    return pad;
}

// Takes ownership of the matrices and sends them through the program's own writer, so the bytes
// have the real format. The folder used on the way disappears on return. Callers can then shorten
// the bytes or store them under another name.
QByteArray mrkbytes(std::vector<std::unique_ptr<tmatrix>> matrices)
{
    QTemporaryDir map;
    tmatricen l;
    l.matrices = std::move(matrices);
    const QString pad = map.filePath(QStringLiteral("x.mrk"));
    EXPECT_TRUE(l.bewaar(pad));
    QFile b(pad);
    EXPECT_TRUE(b.open(QIODevice::ReadOnly));
    return b.readAll();
}

// Pending layout and paint events are handled first; otherwise the picture could show the window
// as it was before the last click.
void bewaarbeeld(QWidget* w, const char* naam)
{
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().toImage().save(QDir(test::renderFolder(QStringLiteral("probability"))).filePath(QString::fromLatin1(naam))));
}

// Each test starts and ends with empty globals, so the order of the tests does not matter and
// nothing is left for other tests in the same program. The fixed seed makes the tokens draw the
// same random numbers in every run, which the checks on where tokens end up rely on.
class MarkovWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        nieuwerun();
        programRandom().seed(80);
    }
    void TearDown() override { nieuwerun(); }
    // Answers must be given before the click that raises the question. The list of shown messages
    // grows during the whole test, so later checks count the earlier ones too. A test that wants a
    // count from zero puts its own ScriptedDialogs in an inner scope, and that one then receives
    // the messages.
    test::ScriptedDialogs meldingen;
};

TEST_F(MarkovWindow, KeptMatricesComeBackWithTheUsersChangesAndNoDuplicates)
{
    metvenster([](Tmarkovform& f) {
        EXPECT_EQ(f.windowTitle(), "Markov processes");
        ASSERT_EQ(f.TabControl1->count(), 1);
        EXPECT_EQ(f.TabControl1->tabText(0), "Markov4");
        ASSERT_NE(huidigematrix, nullptr);
        // The column is the state left and the row the state reached: this is the chance 0.5 of
        // going from 1 to 2.
        EXPECT_EQ(huidigematrix->cel(2, 1), 0.5L);
        EXPECT_EQ(f.Label1->text(), "4 x 4");
        EXPECT_EQ(f.DrawGrid1->rijen(), 5);
        EXPECT_EQ(f.DrawGrid3->rijen(), 5);
        EXPECT_EQ(f.DrawGrid3->kolommen(), 2);
        // The powers stand side by side in blocks of dimension + 1 columns after one leading
        // column: 1 + 100 x 5 = 501 for 4 states. The third block therefore covers columns 11 to
        // 15, and its position 2 is column 12. The rows are the dimension plus 3, so the label
        // sits in row 6, the last.
        EXPECT_EQ(f.DrawGrid6->kolommen(), 501);
        EXPECT_EQ(f.DrawGrid6->rijen(), 7);
        EXPECT_EQ(f.DrawGrid6cel(6, 12).tekst, "M^3"); // row 6 under position 2 of the third block
        // The backspace removes the old one-digit value before the new one is typed. This changes
        // the matrix itself, and that is what the second opening below looks for.
        QTest::keyClicks(openeditor(f.DrawGrid1, 3, 3), QStringLiteral("\b0,25"));
        sluiteditor(f.DrawGrid1);
        voegin(f, true, 0);
        EXPECT_EQ(f.TabControl1->count(), 2);
    });
    metvenster([](Tmarkovform& f) {
        // Two tabs and not three: the standard Markov4 is only made when nothing was kept. The
        // first tab is current again, although the window was closed with the inserted matrix on
        // tab 1 in front.
        ASSERT_EQ(f.TabControl1->count(), 2);
        EXPECT_EQ(f.TabControl1->tabText(0), "Markov4");
        EXPECT_EQ(f.TabControl1->tabText(1), "Markov4_1");
        EXPECT_EQ(f.tabmatrix(0)->cel(3, 3), 0.25L);
        EXPECT_EQ(huidigematrix, f.tabmatrix(0));
    });
}

TEST_F(MarkovWindow, MatrixCellsTakeWhatParsesAndShowWhatDoesNot)
{
    metvenster([&](Tmarkovform& f) {
        tgetaleditor* e = openeditor(f.DrawGrid1, 1, 2);
        ASSERT_NE(e, nullptr);
        // Values are shown with a point, while both a point and a comma are accepted when typing.
        EXPECT_EQ(e->text(), "0.5");
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("0,25"));
        // The value is taken while typing, with the editor still open. The cell, the arrow of the
        // diagram and the powers must change together, since each is shown in its own place.
        EXPECT_EQ(huidigematrix->cel(1, 2), 0.25L);
        EXPECT_EQ(huidigematrix->pijl(1, 2).kans, 0.25L);
        // From 1 to 2 has chance 0.5 and from 2 back to 1 now has 0.25, so the product is 0.125.
        // States 3 and 4 add nothing, because they do not lead back to 1.
        EXPECT_EQ(f.machten[1]->cel(1, 1), 0.125L); // M^2 recomputed: 1 -> 2 -> 1
        // A letter is stopped at the keyboard, so the text stays valid and no error is marked.
        QTest::keyClick(e, Qt::Key_A);
        EXPECT_EQ(e->text(), "0,25");
        EXPECT_FALSE(e->fout());

        // Setting the text goes past the key filter, which is how text that cannot be read gets
        // into the editor. The matrix then keeps the last good value, 0.25, and the error shows
        // only as red text and a hint.
        e->setText(QStringLiteral("1.2."));
        EXPECT_TRUE(e->fout());
        EXPECT_EQ(e->toolTip(), "1.2. is not a valid number");
        EXPECT_EQ(e->palette().color(QPalette::Text), QColor(Qt::red));
        EXPECT_EQ(huidigematrix->cel(1, 2), 0.25L);
        e->setText(QStringLiteral("0.3"));
        EXPECT_FALSE(e->fout());
        EXPECT_EQ(huidigematrix->cel(1, 2), 0.3L);
        sluiteditor(f.DrawGrid1);

        // V0: a component counts, the Sum row is recomputed from them.
        f.CheckBox1->click();
        // The click on the check box adds the Sum row below the four components, so it has index
        // 5.
        EXPECT_EQ(f.DrawGrid3->rijen(), 6);
        tgetaleditor* v = openeditor(f.DrawGrid3, 5, 1);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->text(), "1");
        // The Sum row can be opened but not set: the 7 is dropped and the sum stays 1. The
        // starting vector and the first vector of the series are both checked, because an edit has
        // to keep them equal.
        v->setText(QStringLiteral("7"));
        EXPECT_EQ(huidigematrix->eerstevector->w[5], 1);
        EXPECT_EQ(toestandsreeks[0].w[5], 1);
        sluiteditor(f.DrawGrid3);
        v = openeditor(f.DrawGrid3, 1, 1);
        v->setText(QStringLiteral("1-"));
        EXPECT_EQ(v->toolTip(), "1- is not a valid number");
        v->setText(QStringLiteral("0.7"));
        EXPECT_EQ(huidigematrix->eerstevector->w[1], 0.7L);
        // The start vector is 0.5, 0.5, 0, 0. With 0.7 as its first component the sum becomes 1.2;
        // it is not scaled back to 1.
        EXPECT_EQ(toestandsreeks[0].som, 0.7L + 0.5L);
        sluiteditor(f.DrawGrid3);
        // Typing errors never raise a message box, which would interrupt the user halfway through
        // a number.
        EXPECT_TRUE(meldingen.shown().empty());
    });
}

TEST_F(MarkovWindow, PowersOfAFiveStateMatrix)
{
    metvenster([](Tmarkovform& f) {
        voegin(f, false, 1); // the name proposed for 4 states stays while the dimension goes up
        EXPECT_EQ(f.TabControl1->tabText(1), "Markov4_1");
        EXPECT_EQ(huidigematrix->dimensie, 5);
        EXPECT_EQ(f.TabControl1->currentIndex(), 1);
        // With 5 states a block has six columns: 1 + 100 x 6 = 601. The third block runs from 13
        // to 18, so its position 2 is column 14, and the label row is 5 + 2 = 7. The colours are
        // counted from 0, so the third power has colour 2.
        EXPECT_EQ(f.DrawGrid6->kolommen(), 601);
        EXPECT_EQ(f.DrawGrid6->rijen(), 8);
        const tmachtcel c = f.DrawGrid6cel(7, 14);
        EXPECT_EQ(c.tekst, "M^3");
        EXPECT_TRUE(c.vet);
        EXPECT_EQ(c.kleur, kleuren[2]);
        f.RadioButton4->click();
        EXPECT_EQ(f.PageControl1->currentIndex(), 0);
        bewaarbeeld(&f, "markov-powers.png");
    });
}

TEST_F(MarkovWindow, DeletingTheLastMatrixHidesTheTabsUntilOneIsInserted)
{
    metvenster([&](Tmarkovform& f) {
        // The refused question is counted as well, which is why two messages are expected after
        // the second click.
        meldingen.answer(mrNo);
        f.BitBtn3->click();
        EXPECT_EQ(f.TabControl1->count(), 1);
        meldingen.answer(mrYes);
        f.BitBtn3->click();
        ASSERT_EQ(meldingen.shown().size(), 2u);
        EXPECT_EQ(meldingen.shown()[1].tekst, "Do you really wish to delete this matrix?");
        EXPECT_EQ(meldingen.shown()[1].kop, "Delete matrix");
        EXPECT_EQ(f.TabControl1->count(), 0);
        EXPECT_TRUE(f.tabgebied->isHidden());
        EXPECT_EQ(huidigematrix, nullptr);
        // Nothing works on no matrix.
        f.BitBtn3->click();
        f.Startbutton->click();
        EXPECT_FALSE(f.lopen);
        f.SpeedButton3->click();
        EXPECT_FALSE(f.SpeedButton3->isChecked());
        // The count is still 2: with no matrix the delete button does not even ask.
        EXPECT_EQ(meldingen.shown().size(), 2u);

        voegin(f, false, 0); // the dimension of the deleted one
        EXPECT_FALSE(f.tabgebied->isHidden());
        ASSERT_EQ(f.TabControl1->count(), 1);
        // The name has no suffix this time. "_1" is added only while another tab already uses the
        // proposed name, as in the tests where Markov4 is still there.
        EXPECT_EQ(f.TabControl1->tabText(0), "Markov4");
    });
}

TEST_F(MarkovWindow, SavedMatricesLoadInTheirOrderAndFailedLoadsKeepTheTabs)
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("twee.mrk"));
    metvenster([&](Tmarkovform& f) {
        voegin(f, true, -1);
        // Only the text on the tab is changed here, not the name in the matrix. That the file
        // gives "Eerste" back later shows that saving takes the names from the tabs.
        f.TabControl1->setTabText(0, QStringLiteral("Eerste"));
        {
            test::ScriptedFileDialogs b;
            b.choose(pad);
            f.BitBtn10->click();
            ASSERT_EQ(b.asked().size(), 1u);
            EXPECT_EQ(b.asked()[0].filter, "*.mrk|*.mrk");
            EXPECT_EQ(b.asked()[0].standaardextensie, "mrk");
        }
        EXPECT_TRUE(meldingen.shown().empty());
        // This third matrix is not in the file. It makes the two outcomes below differ: after a
        // failed load there are still 3 tabs, after a good one there are 2.
        voegin(f, false, 0);
        EXPECT_EQ(f.TabControl1->count(), 3);

        // The vector is built in a lambda because its unique_ptr elements cannot be copied out of
        // an initializer list.
        const QByteArray goed = mrkbytes([] {
            std::vector<std::unique_ptr<tmatrix>> v;
            v.push_back(tmatrix::markovvoorbeeld(2));
            return v;
        }());
        // Three different ways to fail: contents the reader refuses, a good file that lacks its
        // last seven bytes, and a path where no file was made. Each must give exactly one message
        // and leave the tabs alone, so a file has to be read completely before the open matrices
        // are replaced.
        struct Geval {
            const char* naam;
            QString pad;
            const char* melding; // a part of the one message
        } gevallen[] = {
            {"version 3", opslaan(map, "nieuw.mrk", QByteArray::fromHex("0300000001000000")), "more recent version"},
            {"damaged", opslaan(map, "kapot.mrk", goed.left(goed.size() - 7)), "is not a valid Markov file"},
            {"missing", map.filePath(QStringLiteral("weg.mrk")), "Cannot open"},
        };
        for (const Geval& g : gevallen) {
            // Made anew in each round, so that the count of one message holds for this file only.
            test::ScriptedDialogs eigen;
            test::ScriptedFileDialogs b;
            b.choose(g.pad);
            f.BitBtn9->click();
            ASSERT_EQ(eigen.shown().size(), 1u) << g.naam;
            EXPECT_TRUE(eigen.lastText().contains(QString::fromLatin1(g.melding))) << g.naam;
            EXPECT_EQ(f.TabControl1->count(), 3) << g.naam;
            EXPECT_NE(huidigematrix, nullptr) << g.naam;
        }

        test::ScriptedFileDialogs b;
        b.choose(pad);
        f.BitBtn9->click();
        // Loading replaces the open matrices and does not add to them. The first tab becomes
        // current, and the dimension of the window follows it: 4, not the 3 of the second matrix.
        ASSERT_EQ(f.TabControl1->count(), 2);
        EXPECT_EQ(f.TabControl1->tabText(0), "Eerste");
        EXPECT_EQ(f.TabControl1->tabText(1), "Markov4_1");
        EXPECT_EQ(f.tabmatrix(1)->dimensie, 3);
        EXPECT_EQ(f.dimensie, 4);
        EXPECT_EQ(huidigematrix, f.tabmatrix(0));

        // A save that fails says so and keeps everything.
        test::ScriptedFileDialogs c;
        // The folder "nergens" does not exist, so the file cannot be created.
        c.choose(map.filePath(QStringLiteral("nergens/x.mrk")));
        test::ScriptedDialogs eigen;
        f.BitBtn10->click();
        ASSERT_EQ(eigen.shown().size(), 1u);
        EXPECT_TRUE(eigen.lastText().contains("nergens/x.mrk"));
        EXPECT_EQ(f.TabControl1->count(), 2);
        EXPECT_EQ(f.tabmatrix(1)->naam, "Markov4_1");
    });
}

TEST_F(MarkovWindow, StartFileIsShownAtTheFirstOpening)
{
    QTemporaryDir map;
    std::vector<std::unique_ptr<tmatrix>> v;
    v.push_back(tmatrix::leslievoorbeeld(5));
    v.push_back(tmatrix::markovvoorbeeld(3));
    // The path has to be set before the window opens, because that is when it is read. The
    // matrices are moved into the file, which leaves `v` empty.
    startbestandmarkov = opslaan(map, "start.mrk", mrkbytes(std::move(v)));
    metvenster([&](Tmarkovform& f) {
        ASSERT_EQ(f.TabControl1->count(), 2);
        EXPECT_EQ(f.TabControl1->tabText(0), "Leslie 5");
        EXPECT_EQ(f.Label1->text(), "5 x 5");
        // The path is used once. If it stayed, a later opening could load the file again over the
        // changes kept from the first.
        EXPECT_TRUE(startbestandmarkov.isEmpty());
        EXPECT_TRUE(meldingen.shown().empty());
    });

    // The matrices just loaded are kept after the window closes and would hide the fallback, so
    // they are dropped first. A start file that cannot be read gives one message, and the window
    // then opens with the standard matrix.
    nieuwerun();
    startbestandmarkov = map.filePath(QStringLiteral("weg.mrk"));
    metvenster([&](Tmarkovform& f) {
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_TRUE(meldingen.lastText().contains("weg.mrk"));
        ASSERT_EQ(f.TabControl1->count(), 1);
        EXPECT_EQ(f.TabControl1->tabText(0), "Markov4");
    });
}

TEST_F(MarkovWindow, NewMatrixDialogKeepsItsDimensionInRangeAndItsNames)
{
    metvenster([](Tmarkovform& f) {
        beantwoord<Tmarkovnieuwform>([](Tmarkovnieuwform& d) {
            EXPECT_EQ(d.windowTitle(), "Insert matrix");
            EXPECT_EQ(d.Edit1->text(), "Markov4_1");
            EXPECT_EQ(d.Edit2->text(), "V");
            EXPECT_EQ(d.Label4->text(), "4 x 4 Matrix");
            EXPECT_TRUE(d.RadioMarkov->isChecked());
            d.StringGrid1->item(2, 1)->setText(QStringLiteral("Nat"));
            d.Edit1->setText(QStringLiteral("mijn"));
            // From 4, two clicks reach the lower limit of 2 and the other three do nothing. Of the
            // 30 clicks up, 25 count, and the dimension stops at 27.
            for (int i = 0; i < 5; ++i)
                d.UpDown1omlaag->click();
            EXPECT_EQ(d.dimensie, 2);
            EXPECT_EQ(d.Label4->text(), "2 x 2 Matrix");
            for (int i = 0; i < 30; ++i)
                d.UpDown1omhoog->click();
            EXPECT_EQ(d.dimensie, 27);
            EXPECT_EQ(d.StringGrid1->rowCount(), 28);
            // Row 2 was in use all the time, since the dimension never went below 2, so the typed
            // name must survive the resizing.
            EXPECT_EQ(d.StringGrid1->item(2, 1)->text(), "Nat");
            // The proposed names are successive characters from "A", so state 27 gets the
            // character after "Z", which is "[" in ASCII.
            EXPECT_EQ(d.StringGrid1->item(27, 1)->text(), "[");
            EXPECT_EQ(d.Edit1->text(), "mijn");
            d.CancelBtn->click();
        });
        f.SpeedButton5->click();
        EXPECT_EQ(f.TabControl1->count(), 1);
        // The button stays down while the dialog is open and must come up after Cancel too.
        EXPECT_FALSE(f.SpeedButton5->isChecked());

        beantwoord<Tmarkovnieuwform>([](Tmarkovnieuwform& d) {
            // One click gives 3, so the dialog opened at 4 again: the 27 of the cancelled one was
            // not remembered.
            d.UpDown1omlaag->click();
            d.StringGrid1->item(1, 1)->setText(QStringLiteral("Zon"));
            d.Edit2->setText(QStringLiteral("W"));
            d.OKBtn->click();
        });
        f.SpeedButton5->click();
        ASSERT_EQ(f.TabControl1->count(), 2);
        EXPECT_EQ(f.TabControl1->tabText(1), "Markov4_1");
        EXPECT_EQ(huidigematrix->dimensie, 3);
        EXPECT_EQ(huidigematrix->toestandnamen[1], "Zon");
        EXPECT_EQ(huidigematrix->vectornaam, "W");
        EXPECT_EQ(f.dimensie, 3);
    });
}

TEST_F(MarkovWindow, NamesDialogRenamesStatesVectorAndTab)
{
    metvenster([](Tmarkovform& f) {
        // Everything is changed and then cancelled, so the checks after it show that the dialog
        // works on copies until OK.
        beantwoord<Tmarkovnamesform>([](Tmarkovnamesform& d) {
            EXPECT_EQ(d.windowTitle(), "Names");
            EXPECT_EQ(d.Edit1->text(), "Markov4");
            EXPECT_EQ(d.StringGrid1->item(0, 1)->text(), "Names");
            d.StringGrid1->item(1, 1)->setText(QStringLiteral("Zon"));
            d.Edit2->setText(QStringLiteral("Kans"));
            d.Edit1->setText(QString());
            d.CancelBtn->click();
        });
        f.SpeedButton4->click();
        EXPECT_EQ(f.TabControl1->tabText(0), "Markov4");
        EXPECT_EQ(huidigematrix->toestandnamen[1], "A");
        EXPECT_EQ(huidigematrix->vectornaam, "V");

        beantwoord<Tmarkovnamesform>([](Tmarkovnamesform& d) {
            d.StringGrid1->item(1, 1)->setText(QStringLiteral("Zon"));
            // An empty state name is accepted and is not replaced by the old letter.
            d.StringGrid1->item(2, 1)->setText(QString());
            d.Edit2->setText(QStringLiteral("Kans"));
            d.Edit1->setText(QStringLiteral("Weer"));
            d.OKBtn->click();
        });
        // A right click on the matrix grid opens it too.
        QTest::mouseClick(f.DrawGrid1->viewport(), Qt::RightButton, {}, QPoint(10, 10));
        EXPECT_EQ(f.TabControl1->tabText(0), "Weer");
        EXPECT_EQ(huidigematrix->naam, "Weer");
        EXPECT_EQ(huidigematrix->toestandnamen[1], "Zon");
        EXPECT_EQ(huidigematrix->toestandnamen[2], "");
        EXPECT_EQ(huidigematrix->vectornaam, "Kans");
        // The list counts from 0 and the states from 1, so item 0 is state 1.
        EXPECT_EQ(f.CheckListBox1->item(0)->text(), "Zon");
        // Starting also makes the first step, which is why a column for vector 1 exists beside the
        // one for vector 0.
        f.Startbutton->click();
        EXPECT_EQ(f.DrawGrid3tekst(0, 1), "Kans0");
        EXPECT_EQ(f.DrawGrid3tekst(0, 2), "Kans1");
        EXPECT_EQ(f.DrawGrid3tekst(1, 0), "Zon");
    });
}

TEST_F(MarkovWindow, CommentsGoBackToTheMatrixTheyWereOpenedOn)
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("c.mrk"));
    metvenster([&](Tmarkovform& f) {
        voegin(f, false, -1); // Markov3 on tab 1
        f.TabControl1->setCurrentIndex(0);
        f.SpeedButton3->click();
        ASSERT_TRUE(f.toelichting);
        EXPECT_EQ(f.toelichting->windowTitle(), "Comments");
        EXPECT_EQ(f.toelichting->Label1->text(), "Info on Markov processes");
        EXPECT_EQ(f.toelichting->regels(), QStringList{"Comments"});
        f.toelichting->RichEdit1->setPlainText(QStringLiteral("Regen\nZon"));
        // One button opens and closes the comments. The text goes into the matrix only when they
        // close, so until then the matrix still has the old lines.
        f.SpeedButton3->click(); // released: freed, the text into its matrix
        EXPECT_FALSE(f.toelichting);
        EXPECT_EQ(f.tabmatrix(0)->commentaar, (QStringList{"Regen", "Zon"}));
        f.SpeedButton3->click();
        ASSERT_TRUE(f.toelichting);
        EXPECT_EQ(f.toelichting->regels(), (QStringList{"Regen", "Zon"}));

        // Still open while the tab changes: the text stays with the first matrix.
        f.toelichting->RichEdit1->setPlainText(QStringLiteral("Bewolkt"));
        // Tab 1 is now in front while the comments belong to tab 0. The text has to go back to the
        // matrix it was opened on; using the current one would overwrite the comments of Markov3.
        f.TabControl1->setCurrentIndex(1);
        {
            test::WithProfile profiel;
            // Printing is switched off for this block only. The refusal goes to the local
            // ScriptedDialogs and is not counted by the fixture's.
            profiel.profile().zetschakelaar(sw::selbol_printen, false);
            test::ScriptedDialogs eigen;
            f.toelichting->BitBtn1->click();
            ASSERT_EQ(eigen.shown().size(), 1u);
            EXPECT_EQ(eigen.lastText(), "Printing not allowed");
        }
        f.toelichting->OKBtn->click(); // closing releases the button, which frees it
        QApplication::processEvents();
        EXPECT_FALSE(f.SpeedButton3->isChecked());
        EXPECT_FALSE(f.toelichting);
        EXPECT_EQ(f.tabmatrix(0)->commentaar, QStringList{"Bewolkt"});
        EXPECT_EQ(f.tabmatrix(1)->commentaar, QStringList{"Comments"});

        // A matrix deleted while its comments are open takes nothing back.
        f.SpeedButton3->click();
        f.toelichting->RichEdit1->setPlainText(QStringLiteral("Weg"));
        meldingen.answer(mrYes);
        f.BitBtn3->click();
        EXPECT_EQ(f.TabControl1->count(), 1);
        // After the delete, tab 0 is the current matrix. The text "Weg" belonged to the deleted
        // one and must be dropped, not handed to the matrix that took its place.
        f.SpeedButton3->click();
        EXPECT_EQ(f.tabmatrix(0)->commentaar, QStringList{"Bewolkt"});

        test::ScriptedFileDialogs b;
        b.choose(pad);
        f.BitBtn10->click();
    });
    tleesuitkomst u = tleesuitkomst::gelezen;
    // Read back from disk after the window has gone, to show that the comments are part of the
    // file. The outcome comes back through `u` and is checked before the list is used.
    auto terug = tmatricen::lees(pad, u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    ASSERT_EQ(terug->matrices.size(), 1u);
    EXPECT_EQ(terug->matrices[0]->commentaar, QStringList{"Bewolkt"});
}

TEST_F(MarkovWindow, CommentLinksOpenByTheProgramsRuleFromTheFileTheMatricesCameFrom)
{
    QTemporaryDir map;
    // The note lies in the same folder as the matrix file, so its bare name can be found from
    // there once that file has been loaded.
    const QString notities = opslaan(map, "notities.txt", "Regen");
    std::vector<std::unique_ptr<tmatrix>> v;
    v.push_back(tmatrix::markovvoorbeeld(4));
    const QString bron = opslaan(map, "bron.mrk", mrkbytes(std::move(v)));
    QStringList geopend;
    // Both callbacks write their target in one list, so the order and the number of openings can
    // be checked whatever the kind of link. They refer to a local variable, so the previous
    // desktop must be put back before the test ends.
    const LinkDesktop vorige = setLinkDesktop({[&](const QString& a) { geopend << a; return OpenResult::Opened; },
                                               [&](const QString& d) { geopend << d; return OpenResult::Opened; }});
    metvenster([&](Tmarkovform& f) {
        // Made in memory: a relative target has nowhere to start from.
        f.SpeedButton3->click();
        f.toelichting->vul({QStringLiteral("See https://example.org and notities.txt")});
        EXPECT_TRUE(geopend.isEmpty());
        // The relative link gives a message and opens nothing. The web address after it opens at
        // once without a question, as the message count of 2 further on confirms: one for this
        // link and one for the file.
        f.toelichting->volglink(QStringLiteral("notities.txt"));
        EXPECT_TRUE(geopend.isEmpty());
        ASSERT_EQ(meldingen.shown().size(), 1u);
        f.toelichting->volglink(QStringLiteral("https://example.org"));
        EXPECT_EQ(geopend, QStringList{"https://example.org"});
        f.SpeedButton3->click();

        test::ScriptedFileDialogs b;
        b.choose(bron);
        f.BitBtn9->click();
        f.SpeedButton3->click();
        meldingen.answer(mrNo);
        // A file on disk is opened only after the user agrees. The question shows the full path,
        // so the user can see what the short name stands for. No leaves the list at one item; Yes
        // adds the full path.
        f.toelichting->volglink(QStringLiteral("notities.txt"));
        EXPECT_EQ(geopend.size(), 1);
        ASSERT_EQ(meldingen.shown().size(), 2u);
        EXPECT_TRUE(meldingen.lastText().contains(notities));
        meldingen.answer(mrYes);
        f.toelichting->volglink(QStringLiteral("notities.txt"));
        ASSERT_EQ(geopend.size(), 2);
        EXPECT_EQ(geopend[1], notities);
    });
    setLinkDesktop(vorige);
}

TEST_F(MarkovWindow, StepSpeedMakesOneStepPerClick)
{
    metvenster([](Tmarkovform& f) {
        EXPECT_EQ(f.doorgaanbutton->toolTip(), "Doorgaan");
        EXPECT_FALSE(f.doorgaanbutton->isEnabled());
        f.Startbutton->click();
        EXPECT_TRUE(f.lopen);
        // Start takes the first step itself. The vector grid has a heading column, the start
        // vector and one column for each step, so the number of columns is the step plus 2: 3 here
        // and 5 at step 3.
        EXPECT_EQ(f.stap, 1);
        EXPECT_EQ(f.DrawGrid3->kolommen(), 3);
        EXPECT_EQ(f.doorgaanbutton->toolTip(), "Next");
        EXPECT_TRUE(f.doorgaanbutton->isEnabled());
        EXPECT_FALSE(f.onderbrbutton->isEnabled());
        EXPECT_FALSE(f.Startbutton->isEnabled());
        EXPECT_TRUE(f.Stopbutton->isEnabled());
        // At the Step speed no timer runs, so the continue button serves as "Next" and there is
        // nothing to pause.
        EXPECT_FALSE(f.Timer1->isActive());
        f.doorgaanbutton->click();
        EXPECT_EQ(f.stap, 2);
        // Choosing the Step speed again while it is already chosen also makes a step.
        f.SpeedButton0->click();
        EXPECT_EQ(f.stap, 3);
        EXPECT_EQ(f.DrawGrid3->kolommen(), 5);

        f.SpeedButton1->click();
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 1000);
        EXPECT_TRUE(f.onderbrbutton->isEnabled());
        EXPECT_FALSE(f.doorgaanbutton->isEnabled());
        f.SpeedButton2->click();
        EXPECT_EQ(f.Timer1->interval(), 10);
        // The tick is called directly, so the count does not depend on how fast the test runs.
        f.Timer1Timer();
        EXPECT_EQ(f.stap, 4);
        f.onderbrbutton->click();
        EXPECT_EQ(f.doorgaanbutton->toolTip(), "Continue");
        EXPECT_TRUE(f.doorgaanbutton->isEnabled());
        f.Timer1Timer();
        EXPECT_EQ(f.stap, 4); // paused
        f.doorgaanbutton->click();
        f.Timer1Timer();
        EXPECT_EQ(f.stap, 5);
        f.SpeedButton2->click(); // the chosen speed again: interrupts
        EXPECT_EQ(f.onderbroken, 2);
        f.SpeedButton0->click(); // Step while running: the timer stops and "Next" shows
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_EQ(f.doorgaanbutton->toolTip(), "Next");

        f.Stopbutton->click();
        EXPECT_FALSE(f.lopen);
        EXPECT_TRUE(f.Startbutton->isEnabled());
        for (QToolButton* k : {f.Stopbutton, f.onderbrbutton, f.doorgaanbutton})
            EXPECT_FALSE(k->isEnabled());
        f.SpeedButton0->click(); // idle: nothing to step
        // Stop leaves the step count where it was, and the Step button then has no walk to move.
        EXPECT_EQ(f.stap, 5);
    });
}

TEST_F(MarkovWindow, TokensFollowTheColumnsOfMarkovFour)
{
    metvenster([](Tmarkovform& f) {
        EXPECT_TRUE(huidigematrix->vectorbruikbaar);
        f.CheckBox2->click(); // "Random 100": the tokens on the diagram
        EXPECT_TRUE(f.PaintBox1->parameters().tokenweergave);
        f.Startbutton->click();
        int een = 0, twee = 0;
        for (int t = 0; t < aantaltokens; ++t) {
            // The first list holds the states drawn from the start vector, the second those after
            // the first step. Only 1 and 2 have a chance at the start. The columns then allow 1 to
            // go to 2 or 3, and 2 to go to 1 or 4.
            const int van = tokenstarttoestanden[static_cast<std::size_t>(t)];
            const int naar = tokentoestanden[static_cast<std::size_t>(t)];
            if (van == 1) {
                ++een;
                EXPECT_TRUE(naar == 2 || naar == 3) << t;
            } else {
                ++twee;
                EXPECT_EQ(van, 2);
                EXPECT_TRUE(naar == 1 || naar == 4) << t;
            }
        }
        // Without tokens in both groups, one of the branches above would have checked nothing.
        EXPECT_GT(een, 0);
        EXPECT_GT(twee, 0);
        for (int k = 0; k < 30; ++k) {
            // A copy, because the click changes the list. States 3 and 4 cannot be left, so a
            // token there must be in the same place after every step.
            const auto voor = tokentoestanden;
            f.doorgaanbutton->click();
            for (std::size_t t = 0; t < voor.size(); ++t) {
                if (voor[t] >= 3) {
                    EXPECT_EQ(tokentoestanden[t], voor[t]);
                }
            }
        }
        f.PaintBox1->tekeninbitmap();
        bewaarbeeld(&f, "markov-walk-tokens.png");
    });
}

TEST_F(MarkovWindow, LeslieStepsWithoutTokensAndTheWalkEndsAtStepThousand)
{
    metvenster([](Tmarkovform& f) {
        voegin(f, true, 0);
        EXPECT_FALSE(huidigematrix->ismarkov);
        f.Startbutton->click();
        // The columns of a Leslie matrix are not chances, so there is nothing to draw a next state
        // from. The vectors go on: the first step plus four clicks gives step 5 and 7 columns,
        // while the tokens stay put.
        const auto begin = tokentoestanden;
        for (int k = 0; k < 4; ++k)
            f.doorgaanbutton->click();
        EXPECT_EQ(f.stap, 5);
        EXPECT_EQ(f.DrawGrid3->kolommen(), 7);
        EXPECT_EQ(tokentoestanden, begin);
        // With "Random 100" on, the diagram of the walk still draws no token.
        f.CheckBox2->click();
        f.doorgaanbutton->click();
        ASSERT_TRUE(f.PaintBox1->parameters().tokenweergave);
        // The shapes are computed without painting, so the test can look for tokens in each state
        // instead of comparing pixels.
        const tdiagramvorm d = diagramvorm(*huidigematrix, f.PaintBox1->parameters(), tboomcanvas());
        ASSERT_EQ(d.toestanden.size(), 4u);
        for (const ttoestandvorm& t : d.toestanden)
            EXPECT_TRUE(t.tokens.empty());
        EXPECT_EQ(d.staptekst, "Step 6");

        f.SpeedButton2->click();
        // The bound of 2000 only keeps the test from running forever if the walk does not stop by
        // itself. It ends at step 1000, with 1000 + 2 columns.
        while (f.lopen && f.stap < 2000)
            f.Timer1Timer();
        EXPECT_FALSE(f.lopen);
        EXPECT_EQ(f.stap, 1000);
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_EQ(f.DrawGrid3->kolommen(), 1002);
    });
}

TEST_F(MarkovWindow, TabChangeDuringAWalkBringsTokensIntoTheNewMatrix)
{
    metvenster([](Tmarkovform& f) {
        voegin(f, false, 1);  // Markov5, tab 1
        voegin(f, false, -2); // Markov3: the identity from (1, 0, 0), tab 2
        f.TabControl1->setCurrentIndex(1);
        f.Startbutton->click();
        for (int k = 0; k < 5; ++k)
            f.doorgaanbutton->click();
        // At least one token must be in state 4 or 5, which the matrix with 3 states does not
        // have. Otherwise the change of tab would have nothing to put right and the test would
        // prove nothing.
        const bool buiten = std::any_of(tokentoestanden.begin(), tokentoestanden.end(), [](int s) { return s >= 4; });
        EXPECT_TRUE(buiten);
        f.TabControl1->setCurrentIndex(2);
        EXPECT_TRUE(f.lopen);
        // The walk stays on but counts again from 0 for the new matrix. Each token must by then
        // have a state from 1 to 3, or stepping would look up a column that does not exist.
        EXPECT_EQ(f.stap, 0);
        f.doorgaanbutton->click();
        f.doorgaanbutton->click();
        EXPECT_EQ(f.stap, 2);
        for (int s : tokentoestanden)
            EXPECT_TRUE(s >= 1 && s <= 3) << s;
        f.PaintBox1->tekeninbitmap();
    });
}

TEST_F(MarkovWindow, DeletingTheOnlyMatrixStopsAFastWalk)
{
    metvenster([&](Tmarkovform& f) {
        f.SpeedButton2->click();
        f.Startbutton->click();
        EXPECT_TRUE(f.Timer1->isActive());
        meldingen.answer(mrYes);
        f.BitBtn3->click();
        EXPECT_FALSE(f.lopen);
        EXPECT_FALSE(f.Timer1->isActive());
        const int stap = f.stap;
        // A tick can still arrive after the matrix is gone. It must do nothing, so the step is
        // compared with its value just after the delete.
        f.Timer1Timer();
        EXPECT_EQ(f.stap, stap);
    });
}

TEST_F(MarkovWindow, GraphAxisAndLinesFollowTheWalk)
{
    metvenster([](Tmarkovform& f) {
        f.RadioButton1->click();
        EXPECT_EQ(f.PageControl1->currentIndex(), 2);
        // Four states and the Sum, which is off at first; the graph therefore starts with four
        // lines.
        ASSERT_EQ(f.CheckListBox1->count(), 5);
        EXPECT_EQ(f.CheckListBox1->item(4)->text(), "Sum");
        EXPECT_EQ(f.CheckListBox1->item(4)->checkState(), Qt::Unchecked);
        f.Startbutton->click();
        // Pairs of a step and the end of the horizontal axis, in rising order because the loop can
        // only step forward. Step 24 still fits on an axis to 25.4999, and step 25 moves it on to
        // 30.4999. The values are long double literals so that they can be compared exactly.
        const std::pair<int, long double> punten[] = {{5, 10}, {15, 20.4999L}, {24, 25.4999L}, {25, 30.4999L}};
        for (const auto& [stap, maximum] : punten) {
            while (f.stap < stap)
                f.doorgaanbutton->click();
            EXPECT_EQ(f.assen.horizontaal.maximum, maximum) << stap;
            EXPECT_EQ(f.graafbeeld.asroutine, stap >= 22) << stap;
        }
        while (f.stap < 30)
            f.doorgaanbutton->click();
        EXPECT_EQ(f.graafbeeld.lijnen.size(), 4u);
        bewaarbeeld(&f, "markov-graph.png");

        for (int i = 0; i < 4; ++i)
            f.CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
        f.CheckListBox1->item(4)->setCheckState(Qt::Checked);
        ASSERT_EQ(f.graafbeeld.lijnen.size(), 1u);
        const std::vector<QPoint>& lijn = f.graafbeeld.lijnen[0].punten;
        EXPECT_EQ(lijn.size(), 32u);
        // The columns of this matrix add up to 1, so the sum stays 1 at every step and its line
        // must be level.
        for (const QPoint& p : lijn)
            EXPECT_EQ(p.y(), lijn.front().y());
        EXPECT_EQ(f.assen.verticaal.maximum, mooimaximum(1));
    });
}

TEST_F(MarkovWindow, InfoShowsFiveHintsThatCloseWithTheGraphHint)
{
    metvenster([](Tmarkovform& f) {
        f.inforbutton->click();
        const auto hints = f.findChildren<tballonhint*>();
        int zichtbaar = 0;
        // The search also finds hints that are not shown, so only the visible ones are counted.
        for (tballonhint* h : hints)
            zichtbaar += h->isVisible();
        EXPECT_EQ(zichtbaar, 5);
        EXPECT_EQ(f.hintvector->tekst(), "Vectors describe the state of the system.");
        EXPECT_TRUE(f.hintgraaf->tekst().startsWith("A graphical representation of the matrix."));
        // Hiding this one hint must take the others along, so that none is left floating over the
        // window.
        f.hintgraaf->hide();
        for (tballonhint* h : hints)
            EXPECT_FALSE(h->isVisible());
    });
}

} // namespace
} // namespace pm
