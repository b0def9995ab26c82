// The decision-tree window offscreen, opened through menu code 6012 with scripted dialogs and a
// scripted context menu: the example, reopening, typing on the tree, the branch operations,
// stepping through the induction, files, Word and the output window, the font, and renders.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QPainter>
#include <gtest/gtest.h>

#include "../beslisfixture.h"
#include "core/gui/ballonhint.h"
#include "core/gui/fontdialoog.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/vars.h"
#include "decisions/gui/beslis.h"
#include "decisions/varsbeslis.h"
#include "output/gui/editorform.h"
#include "output/gui/paneel.h"
#include "output/gui/printbmpform.h"
#include "output/woordform.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"
#include "viastart.h"

namespace pm {
namespace {

using test::knoop;

// Opens the window by its menu code and runs the body while it is up. References taken to the form
// belong inside the body; checks on what remains after closing, such as the start file name, come
// after the call.
void metvenster(const std::function<void(TbeslisForm&)>& body)
{
    test::viastart<TbeslisForm, 1>(6012, [&](TbeslisForm& f) {
        // A fixed size gives the tests the same room to lay the tree out in. The events are
        // handled first, because the resize must have reached the scroll box and the paint box
        // before the body reads zones and widths.
        f.resize(1100, 800);
        QApplication::processEvents();
        body(f);
    });
}

// Every test starts without a tree, a clipboard or a pending start file.
class DecisionWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These three are globals that outlive a window. A tree left by another test would be
        // shown instead of the example, a filled clipboard would enable Paste, and a start file
        // name would be tried at the opening.
        huidigebeslisboom.reset();
        beslisklembord.reset();
        startbestandbeslis.clear();
    }
    void TearDown() override
    {
        // Cleared again at the end, so that tests of other fixtures in the same program don't find
        // this test's tree.
        huidigebeslisboom.reset();
        beslisklembord.reset();
        startbestandbeslis.clear();
    }
    test::WithProfile profiel;
    // Answers and typed texts are queued before the click that raises the dialog. The list of
    // shown dialogs grows during the whole test, so a second message is checked as a size of 2.
    test::ScriptedDialogs dialogen;
    QTemporaryDir tmp;
};

QPoint midden(const tzone& v)
{
    // Whole-pixel centre of a zone in paint box coordinates: left 10 and right 31 give x = 20.
    return QPoint((v.left + v.right) / 2, (v.top + v.bottom) / 2);
}

// Looks a node up by the names of its branches, starting below the root, in the tree as it is now.
// The reference ends with its node, so look it up again after a branch is deleted, a file is
// opened or a new tree is made. There must be a tree, as the pointer is dereferenced unchecked.
tbeslistak& nu(std::initializer_list<const char*> pad)
{
    return knoop(*huidigebeslisboom, pad);
}

// The tree "Invest" as a .dt file.
QString investbestand(const QTemporaryDir& tmp)
{
    auto b = test::investeerboom();
    const QString naam = tmp.filePath(QStringLiteral("invest.dt"));
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
    // function returns one.
    EXPECT_TRUE(b->bewaar(naam));
    return naam;
}

void open(TbeslisForm& f, const QString& naam)
{
    // The choice has to be queued before the click, since the click itself asks for the file name.
    // The script lasts for this one opening.
    test::ScriptedFileDialogs bestanden;
    bestanden.choose(naam);
    f.SpeedButton2->click();
}

void bewaarbeeld(TbeslisForm& f, const QString& naam)
{
    // The picture is for looking at; the result of saving isn't checked, so a failed save fails no
    // test.
    f.grab().save(test::renderFolder(QStringLiteral("decisions")) + QLatin1Char('/') + naam);
}

TEST_F(DecisionWindow, FirstOpeningShowsTheLaidOutExampleAndTheSecondTheTreeAsLeft)
{
    // Two openings in one test: the first finds no tree and builds the example, the second has to
    // find the tree the first one left.
    metvenster([&](TbeslisForm& f) {
        ASSERT_TRUE(huidigebeslisboom);
        tbeslisboom& b = *huidigebeslisboom;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Decision trees"));
        EXPECT_EQ(b.wortel->resultaattekst, QStringLiteral("86 000"));
        // `gekozen` is an index into `kinderen`, so the child it points at is the root's best
        // choice, here the one that gives the 86 000.
        EXPECT_EQ(b.wortel->kinderen[static_cast<std::size_t>(b.wortel->gekozen)]->naam, QStringLiteral("Large Plant"));
        // The root's EMV stands right-aligned above its symbol, inside the margins.
        EXPECT_EQ(b.wortel->emvzone.bottom, b.wortel->symboolzone.top + 1);
        EXPECT_EQ(b.wortel->emvzone.right, b.wortel->symboolzone.right);
        EXPECT_GE(b.kader.left, beslismarge.x);
        const tbeslistak& groot = nu({"Large Plant"});
        const tbeslistak& geen = nu({"No Plant"});
        // The tree grows to the right, and siblings lie below each other in their order, with y
        // counting downwards.
        EXPECT_GT(groot.x, b.wortel->x);
        EXPECT_LT(groot.y, geen.y);
        for (QPushButton* k : {f.allesknop, f.stapknop, f.terugknop, f.beginknop, f.stopknop})
            EXPECT_FALSE(k->isEnabled());
        EXPECT_TRUE(f.startknop->isEnabled());
        EXPECT_FALSE(f.handout->isVisible());
        bewaarbeeld(f, QStringLiteral("example-tree.png"));
        // The new name marks this tree, so that the second opening can tell it from a freshly
        // built example.
        b.setName(nu({"No Plant"}), QStringLiteral("Wait"));
    });
    // This file doesn't exist. If the second opening tried to read it, a message would appear, so
    // an empty dialog list shows that an existing tree goes before a start file.
    startbestandbeslis = tmp.filePath(QStringLiteral("never read.dt"));
    metvenster([&](TbeslisForm&) {
        EXPECT_EQ(nu({"Wait"}).naam, QStringLiteral("Wait"));
        EXPECT_TRUE(dialogen.shown().empty());
    });
}

TEST_F(DecisionWindow, AStartFileThatCannotBeReadGivesOneMessageAndTheExample)
{
    const QString naam = tmp.filePath(QStringLiteral("missing.dt"));
    startbestandbeslis = naam;
    metvenster([&](TbeslisForm&) {
        // ASSERT, because the text of the last message can only be read when there is one.
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_TRUE(dialogen.lastText().contains(naam));
        EXPECT_EQ(huidigebeslisboom->wortel->resultaattekst, QStringLiteral("86 000"));
    });
    // The name is used up by the opening even though reading failed, so a next opening doesn't
    // give the same message again.
    EXPECT_TRUE(startbestandbeslis.isEmpty());
}

TEST_F(DecisionWindow, TheContextMenuOpensOnNodesOnlyWithDeleteAndPasteWhereTheyApply)
{
    metvenster([&](TbeslisForm& f) {
        int geopend = 0;
        bool verwijderen = false, plakken = false;
        // This handler gets the menu in place of a popup that would wait for a choice. It reads
        // the two actions at the moment the menu would open, when their enabled state has been set
        // for the clicked node.
        f.toonpopup = [&](QMenu&, QPoint) {
            ++geopend;
            verwijderen = f.Takverwijderen1->isEnabled();
            plakken = f.Plakken1->isEnabled();
        };
        tbeslistak& groot = nu({"Large Plant"});
        tbeslistak& hoog = nu({"Large Plant", "High demand"});
        // Names, probabilities and payoffs are not the node's symbol, so a right click in the
        // middle of such a zone leaves the count at 0.
        for (const tzone* v : {&groot.naamzone, &hoog.kanszone, &groot.waardezone}) {
            QTest::mouseClick(f.PaintBox1, Qt::RightButton, {}, midden(*v));
            EXPECT_EQ(geopend, 0);
        }
        // On the root Delete is off, as a tree needs its root, and Paste is off because the
        // clipboard is still empty.
        QTest::mouseClick(f.PaintBox1, Qt::RightButton, {}, midden(huidigebeslisboom->wortel->symboolzone));
        ASSERT_EQ(geopend, 1);
        EXPECT_FALSE(verwijderen);
        EXPECT_FALSE(plakken);
        // Ctrl makes a left click a right one; after a copy Paste is offered.
        f.toonpopup = [&](QMenu&, QPoint) {
            ++geopend;
            verwijderen = f.Takverwijderen1->isEnabled();
            plakken = f.Plakken1->isEnabled();
            // The copy comes after the states are read. The second opening therefore still reports
            // Paste as off, though the clipboard is full when it ends; the third opening is the
            // first to see it on.
            f.Kopieren1->trigger();
        };
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, Qt::ControlModifier, midden(groot.symboolzone));
        ASSERT_EQ(geopend, 2);
        EXPECT_TRUE(verwijderen);
        EXPECT_FALSE(plakken);
        ASSERT_TRUE(beslisklembord);
        QTest::mouseClick(f.PaintBox1, Qt::RightButton, {}, midden(groot.symboolzone));
        EXPECT_TRUE(plakken);
    });
}

TEST_F(DecisionWindow, AddingABranchAndAnsweringNoToTheDeleteQuestion)
{
    metvenster([&](TbeslisForm& f) {
        // The name is queued first, because the menu action asks for it while the click is still
        // being handled.
        dialogen.type(QStringLiteral("Rent"));
        f.toonpopup = [&](QMenu&, QPoint) { f.Takna1->trigger(); };
        QTest::mouseClick(f.PaintBox1, Qt::RightButton, {}, midden(nu({"No Plant"}).symboolzone));
        ASSERT_EQ(dialogen.asked().size(), 1u);
        // Looked up after the click, as the node doesn't exist before it.
        const tbeslistak& rent = nu({"No Plant", "Rent"});
        EXPECT_EQ(rent.naam, QStringLiteral("Rent"));
        // Laid out at once: the new leaf has its own zones.
        EXPECT_GT(rent.symboolzone.right, rent.x);

        // The same click is answered twice, first with No and then with Yes, so the branch that No
        // kept is the one that Yes takes away.
        dialogen.answer(mrNo);
        f.toonpopup = [&](QMenu&, QPoint) { f.Takverwijderen1->trigger(); };
        QTest::mouseClick(f.PaintBox1, Qt::RightButton, {}, midden(nu({"No Plant"}).symboolzone));
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_EQ(dialogen.lastText(), QStringLiteral("Do you wish to delete this branch? "));
        EXPECT_EQ(dialogen.shown().back().soort, mtInformation);
        EXPECT_EQ(nu({"No Plant"}).kinderen.size(), 1u);

        dialogen.answer(mrYes);
        QTest::mouseClick(f.PaintBox1, Qt::RightButton, {}, midden(nu({"No Plant"}).symboolzone));
        // Yes removes what hangs below the clicked node. The node itself stays: it is found here
        // by its name, with no children left.
        EXPECT_TRUE(nu({"No Plant"}).kinderen.empty());
    });
}

TEST_F(DecisionWindow, EditBoxEscapeEnterAndARefusedValue)
{
    const QString naam = investbestand(tmp);
    metvenster([&](TbeslisForm& f) {
        open(f, naam);
        // Stops the test when the file was not opened, since the lookups below need the branches
        // of this tree.
        ASSERT_EQ(nu({"Invest"}).naam, QStringLiteral("Invest"));

        // Escape: nothing changes.
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, midden(nu({"Keep"}).naamzone));
        ASSERT_TRUE(f.Edit2->isVisible());
        EXPECT_EQ(f.Edit2->text(), QStringLiteral("Keep"));
        // A short name gets a box of 60, the 50 that counts as the smallest text width plus 10. A
        // longer name is measured in the render test at the end.
        EXPECT_EQ(f.Edit2->width(), 60);
        f.Edit2->setText(QStringLiteral("Sell"));
        QTest::keyClick(f.Edit2, Qt::Key_Escape);
        EXPECT_FALSE(f.Edit2->isVisible());
        EXPECT_EQ(nu({"Keep"}).naam, QStringLiteral("Keep"));

        // Enter on a probability sets it and its sibling.
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, midden(nu({"Invest", "Down"}).kanszone));
        ASSERT_TRUE(f.Edit2->isVisible());
        // The box on a probability is 40 wide, narrower than the one on a name.
        EXPECT_EQ(f.Edit2->width(), 40);
        f.Edit2->setText(QStringLiteral("1/4"));
        QTest::keyClick(f.Edit2, Qt::Key_Return);
        EXPECT_FALSE(f.Edit2->isVisible());
        // What was typed is kept as a fraction. With two branches the other one must be the rest,
        // 1 - 1/4 = 3/4, written as a fraction as well.
        EXPECT_EQ(nu({"Invest", "Down"}).kanstekst, QStringLiteral("1/4"));
        EXPECT_EQ(nu({"Invest", "Up"}).kanstekst, QStringLiteral("3/4"));
        // Kept for the rest of the test, where a refused value has to leave this result as it is.
        const QString emv = nu({"Invest"}).resultaattekst;
        EXPECT_EQ(emv, QStringLiteral("2 750"));

        // A value that is no number: the box stays open and red, no message, nothing changes.
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, midden(nu({"Keep"}).waardezone));
        ASSERT_TRUE(f.Edit2->isVisible());
        f.Edit2->setText(QStringLiteral("abc"));
        QTest::keyClick(f.Edit2, Qt::Key_Return);
        EXPECT_TRUE(f.Edit2->isVisible());
        // The reason for the refusal stands in the tool tip of the box, which takes the place of a
        // message dialog.
        EXPECT_EQ(f.Edit2->toolTip(), QStringLiteral("abc is not a valid number"));
        EXPECT_EQ(f.Edit2->palette().color(QPalette::Text), QColor(Qt::red));
        EXPECT_TRUE(dialogen.shown().empty());
        EXPECT_EQ(nu({"Keep"}).waardetekst, QStringLiteral("500"));
        // A click on the tree leaves the box as it is and does nothing else.
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, midden(nu({"Invest"}).naamzone));
        // The click fell on the name "Invest". Had it been taken as a normal click, the box would
        // have moved there and shown that name; the text still being "abc" shows that it was not.
        EXPECT_EQ(f.Edit2->text(), QStringLiteral("abc"));
        EXPECT_EQ(nu({"Invest"}).resultaattekst, emv);
        QTest::keyClick(f.Edit2, Qt::Key_Escape);
        EXPECT_FALSE(f.Edit2->isVisible());
        EXPECT_EQ(nu({"Keep"}).waardetekst, QStringLiteral("500"));
        // The root takes the better branch, 2 750 from "Invest" against 500 from "Keep", so its
        // text equals the stored one.
        EXPECT_EQ(huidigebeslisboom->wortel->resultaattekst, emv);
    });
}

TEST_F(DecisionWindow, SteppingThroughTheInduction)
{
    const QString naam = investbestand(tmp);
    metvenster([&](TbeslisForm& f) {
        open(f, naam);
        tbeslisboom& b = *huidigebeslisboom;
        f.startknop->click();
        // The induction begins at a leaf and takes children before their parent: Up, Down, Invest,
        // Keep and then the root.
        ASSERT_EQ(b.huidigestap, &nu({"Invest", "Up"}));
        EXPECT_TRUE(b.stappen);
        EXPECT_FALSE(f.beginknop->isEnabled());
        EXPECT_FALSE(f.terugknop->isEnabled());
        EXPECT_TRUE(f.stapknop->isEnabled());
        EXPECT_TRUE(f.allesknop->isEnabled());
        EXPECT_FALSE(f.startknop->isEnabled());
        // The highlight is exactly the EMV zone of the current step, and results of later steps
        // stay hidden until their turn.
        EXPECT_EQ(b.oplichtvak, nu({"Invest", "Up"}).emvzone);
        EXPECT_FALSE(nu({"Invest", "Down"}).getoond);
        EXPECT_FALSE(b.wortel->getoond);
        // The highlight blinks around the current step's EMV as an overlay.
        QTest::qWait(350);
        // The pixel read below is red only while the blinking highlight is on, so the test stops
        // here if the wait ended in the off phase.
        ASSERT_TRUE(f.knipperaan);
        const QImage knipper = f.PaintBox1->grab().toImage();
        // Reads the left edge of the highlight halfway down its height. The mask drops the alpha
        // byte, leaving the bare colour to compare with red.
        EXPECT_EQ(knipper.pixel(b.oplichtvak.left, (b.oplichtvak.top + b.oplichtvak.bottom) / 2) & 0xFFFFFF, 0xFF0000u);
        bewaarbeeld(f, QStringLiteral("stepping-invest.png"));

        // The remaining steps in order. Stepping adds and removes no nodes, so the pointers hold
        // during the loop.
        const std::vector<tbeslistak*> volgorde = {&nu({"Invest", "Down"}), &nu({"Invest"}), &nu({"Keep"}),
                                                   b.wortel.get()};
        for (tbeslistak* t : volgorde) {
            f.stapknop->click();
            ASSERT_EQ(b.huidigestap, t) << t->naam.toStdString();
            EXPECT_TRUE(t->getoond);
            EXPECT_TRUE(f.terugknop->isEnabled());
        }
        // A step past the root ends the induction: there is no current step, and the results that
        // were revealed stay visible.
        f.stapknop->click();
        EXPECT_EQ(b.huidigestap, nullptr);
        for (auto pad : {std::initializer_list<const char*>{"Invest"}, {"Keep"}, {"Invest", "Up"}})
            EXPECT_TRUE(nu(pad).getoond);
        // Without a current step the highlight is parked at negative coordinates, outside the
        // picture.
        EXPECT_EQ(b.oplichtvak, (tzone{-100, -100, -10, -10}));
        EXPECT_FALSE(f.allesknop->isEnabled());
        EXPECT_FALSE(f.stapknop->isEnabled());
        // The root chose "Keep", so "Invest" is drawn silver.
        const tbeslistak& invest = nu({"Invest"});
        // In the file Up counts for 1/4, which leaves "Invest" below the 500 of "Keep"; in the
        // edit test it became 3/4 and "Invest" won. The pixel is taken on the branch's own line,
        // at the height of the node and away from its name.
        const QImage beeld = f.PaintBox1->grab().toImage();
        EXPECT_EQ(beeld.pixel((invest.nadrukzone.left + invest.x) / 2 + 10, invest.y) & 0xFFFFFF, 0xC0C0C0u);

        // Back also works from the finished state and then returns to the last step, the root.
        f.terugknop->click();
        EXPECT_EQ(b.huidigestap, b.wortel.get());
        // Going to the beginning hides the results of the later steps again instead of just moving
        // the highlight.
        f.beginknop->click();
        EXPECT_EQ(b.huidigestap, &nu({"Invest", "Up"}));
        EXPECT_FALSE(nu({"Invest"}).getoond);
        EXPECT_FALSE(nu({"Keep"}).getoond);
        f.stopknop->click();
        EXPECT_TRUE(f.startknop->isEnabled());
        for (QPushButton* k : {f.allesknop, f.stapknop, f.terugknop, f.beginknop, f.stopknop})
            EXPECT_FALSE(k->isEnabled());
        // Stopping brings the buttons back to how they were before the start and leaves no step
        // behind in the tree.
        EXPECT_FALSE(b.stappen);
        EXPECT_EQ(b.huidigestap, nullptr);
    });
}

TEST_F(DecisionWindow, InPayoffOnlyModeLeavesAreNoStepsAndShowTheirPayoffs)
{
    const QString naam = investbestand(tmp);
    metvenster([&](TbeslisForm& f) {
        open(f, naam);
        // The check box goes through its click, so the tree's own flag is set by the window and
        // not by the test.
        f.CheckBox1->click();
        tbeslisboom& b = *huidigebeslisboom;
        ASSERT_TRUE(b.alleenuitbetaling);
        f.startknop->click();
        // Leaves have nothing to work out in this mode, so the first step is the first node with
        // children, and the leaves' payoffs are visible from the start.
        EXPECT_EQ(b.huidigestap, &nu({"Invest"}));
        EXPECT_TRUE(nu({"Invest", "Up"}).getoond);
        EXPECT_TRUE(nu({"Keep"}).getoond);
        // Walks the chain of steps to its null end, which proves for each step in it that it is no
        // leaf.
        for (const tbeslistak* t = b.eerstestap; t; t = t->volgendestap)
            EXPECT_FALSE(t->isblad()) << t->naam.toStdString();
        // A click on a leaf's symbol edits its payoff.
        f.stopknop->click();
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, midden(nu({"Keep"}).symboolzone));
        ASSERT_TRUE(f.Edit2->isVisible());
        f.Edit2->setText(QStringLiteral("900"));
        QTest::keyClick(f.Edit2, Qt::Key_Return);
        // A leaf's result is its payoff in this mode, so the typed text comes back unchanged.
        EXPECT_EQ(nu({"Keep"}).resultaattekst, QStringLiteral("900"));
    });
}

TEST_F(DecisionWindow, ADamagedFileAndAFailedSaveKeepTheTreeAndItsName)
{
    const QString naam = investbestand(tmp);
    const QString kapot = tmp.filePath(QStringLiteral("damaged.dt"));
    {
        QFile f(kapot);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The length is given because the text holds zero bytes; without it the array would end
        // after the first byte. Four bytes and the seven letters make 11. The last escape stops at
        // the g, which is no hexadecimal digit.
        f.write(QByteArray("\x05\x00\x00\x00garbage", 11));
    }
    const QString geenmap = tmp.filePath(QStringLiteral("plain file"));
    {
        // An ordinary empty file. Used further down as if it were a folder, it makes the save fail
        // whatever rights the user has.
        QFile f(geenmap);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    metvenster([&](TbeslisForm& f) {
        // Turned off beforehand, as otherwise the check after opening could not show that opening
        // turns it on again.
        f.tooncosten->click();
        ASSERT_FALSE(huidigebeslisboom->tooncosten);
        open(f, naam);
        // A tree opened shows everything again.
        EXPECT_TRUE(f.tooncosten->isChecked());
        EXPECT_TRUE(huidigebeslisboom->tooncosten);
        const QString titel = f.windowTitle();
        EXPECT_EQ(titel, QStringLiteral("Decision trees File ") + naam);
        // The address is kept only to compare: after the damaged file it must be the same tree
        // object and not an equal copy.
        tbeslisboom* voor = huidigebeslisboom.get();
        open(f, kapot);
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_TRUE(dialogen.lastText().contains(kapot));
        EXPECT_EQ(huidigebeslisboom.get(), voor);
        EXPECT_EQ(nu({"Invest"}).naam, QStringLiteral("Invest"));

        test::ScriptedFileDialogs bestanden;
        bestanden.choose(geenmap + QStringLiteral("/tree.dt"));
        f.SpeedButton3->click();
        // The second message of this test. The title and the tree's file name still belong to the
        // last file that was opened, because they change only when a save succeeds.
        ASSERT_EQ(dialogen.shown().size(), 2u);
        EXPECT_TRUE(dialogen.lastText().contains(geenmap));
        EXPECT_EQ(f.windowTitle(), titel);
        EXPECT_EQ(huidigebeslisboom->bestandsnaam, naam);

        // Saved with a name beyond the code page, and read back.
        const QString ander = tmp.filePath(QStringLiteral("Решение 🙂.dt"));
        // The smiley lies outside the 16-bit range and takes two units in a QString, so the path
        // is tested with more than letters of another alphabet.
        bestanden.choose(ander);
        f.SpeedButton3->click();
        EXPECT_EQ(dialogen.shown().size(), 2u);
        EXPECT_EQ(huidigebeslisboom->bestandsnaam, ander);
        open(f, ander);
        // The probability comes back as the fraction it was and not as a decimal.
        EXPECT_EQ(nu({"Invest", "Up"}).kanstekst, QStringLiteral("1/4"));
    });
}

TEST_F(DecisionWindow, WordOutputAndTheFontSeam)
{
    QTemporaryDir map;
    // The folder and the Word form are globals and are put back by hand at the end. A failed
    // ASSERT inside the body leaves only that lambda, so the lines after the call still run.
    const QString oudemap = bestandenmap;
    bestandenmap = map.filePath(QStringLiteral("own files"));
    woordform = std::make_unique<TwoordForm>();
    QStringList geopend;
    // Stands in for opening the document: it notes the path and reports success.
    woordform->opener = [&](const QString& p) {
        geopend << p;
        return true;
    };
    metvenster([&](TbeslisForm& f) {
        f.wordbutton->click();
        EXPECT_EQ(geopend.size(), 1);

        QImage getoond;
        // Receives the output form in place of showing it and keeps a copy of its picture, which
        // can then be measured after the click.
        auto oud = zetuitvoerbeeldtoner([&](Tprintbmpform& v) { getoond = v.beeldbron; });
        f.uitvoerbutton->click();
        // Put back before the first ASSERT that follows, since a failure there would leave the
        // body with this handler, and its reference to a local picture, still installed.
        zetuitvoerbeeldtoner(oud);
        ASSERT_FALSE(getoond.isNull());
        // The extent of the tree with the width of "WW" around it, left, right and below.
        tbeslisboom& b = *huidigebeslisboom;
        std::int32_t minx = 1000, miny = 0, maxx = 0, maxy = 0;
        b.wortel->omvang(minx, miny, maxx, maxy);
        const int t = b.breedte(QStringLiteral("WW"));
        // The margin counts twice across and once in the height. With a margin of 30, a tree 500
        // wide and 300 high gives a picture of 560 by 330.
        EXPECT_EQ(getoond.width(), maxx - minx + 2 * t);
        EXPECT_EQ(getoond.height(), maxy - miny + t);
        getoond.save(test::renderFolder(QStringLiteral("decisions")) + QStringLiteral("/output-picture.png"));

        const int kolom = b.kolombreedte;
        const int hoogte = b.h;
        // Plays the user who picks a font of double the size and confirms with true.
        auto oudfont = zetfontresponder([](QFont& font) {
            font.setPointSize(font.pointSize() * 2);
            return true;
        });
        f.SpeedButton4->click();
        zetfontresponder(oudfont);
        EXPECT_GT(b.h, hoogte);
        EXPECT_GT(b.kolombreedte, kolom);
        EXPECT_EQ(f.Edit2->font(), b.font);
        // A child stands two thirds of a column from its parent. With an old column of 150 that
        // was 100, and the new distance must be over 105, so the tree was laid out again and not
        // just drawn in a larger font.
        EXPECT_GT(nu({"Large Plant"}).x - b.wortel->x, (2 * kolom) / 3 + 5);
    });
    woordform.reset();
    bestandenmap = oudemap;
}

TEST_F(DecisionWindow, DraggingANodeMovesItsSubtreeAndWidensThePaintBox)
{
    metvenster([&](TbeslisForm& f) {
        tbeslisboom& b = *huidigebeslisboom;
        tbeslistak& klein = nu({"Small Plant"});
        const QPoint van = midden(klein.symboolzone);
        // Copied as numbers, because `klein` refers to the live node and changes with the drag.
        const int x = klein.x, y = klein.y, kindx = nu({"Small Plant", "Low demand"}).x;
        const int breedte = f.PaintBox1->width();
        QTest::mousePress(f.PaintBox1, Qt::LeftButton, {}, van);
        QTest::mouseMove(f.PaintBox1, van + QPoint(30, 10));
        // While the button is down only a band is drawn; the node itself moves at the release,
        // which also removes the band.
        EXPECT_TRUE(f.bandgetekend);
        // Dropped beyond the paint box's right edge: moved by the distance as reported.
        const QPoint naar = van + QPoint(breedte + 100, 20);
        QTest::mouseRelease(f.PaintBox1, Qt::LeftButton, {}, naar);
        EXPECT_FALSE(f.bandgetekend);
        EXPECT_EQ(klein.x, x + breedte + 100);
        EXPECT_EQ(klein.y, y + 20);
        EXPECT_EQ(nu({"Small Plant", "Low demand"}).x, kindx + breedte + 100);
        // The paint box grows with the tree and keeps 200 pixels free to the right of it.
        EXPECT_EQ(f.PaintBox1->width(), b.kader.right + 200);

        // The scroll bar is seen now, and its position is the one painted at.
        QApplication::processEvents();
        QScrollBar* h = f.ScrollBox1->horizontalScrollBar();
        // Needed for the checks that follow, as a hidden bar counts as position 0 whatever its
        // value.
        ASSERT_TRUE(h->isVisible());
        h->setValue(120);
        EXPECT_EQ(beslisscrollpositie.x, 120);
        // The part painted starts at the scroll position, but not left of where the tree begins.
        EXPECT_EQ(b.bron.left, std::max(120, b.kader.left));

        // "Format tree" puts it back in its band.
        f.formatknop->click();
        // The dragged offset is gone: the node is back at its laid-out distance from the root, and
        // its dx is two thirds of a column again.
        EXPECT_EQ(klein.y - b.wortel->y, klein.dy);
        EXPECT_EQ(klein.dx, (2 * b.kolombreedte) / 3);
    });
}

TEST_F(DecisionWindow, ChangingTheKindOfANodeThroughTheMenu)
{
    metvenster([&](TbeslisForm& f) {
        struct Geval {
            QAction* actie;
            std::uint8_t soort;
        };
        // "Small Plant" starts as a chance node, so making it a decision first and a chance node
        // second means that both actions really change something.
        for (const Geval& g : {Geval{f.Beslissing1, beslissing}, Geval{f.Kans1, kansknoop}}) {
            f.toonpopup = [&](QMenu&, QPoint) { g.actie->trigger(); };
            QTest::mouseClick(f.PaintBox1, Qt::RightButton, {}, midden(nu({"Small Plant"}).symboolzone));
            EXPECT_EQ(nu({"Small Plant"}).soort, g.soort);
        }
    });
}

TEST_F(DecisionWindow, ResizingGrowsThePaintBoxToTheScrollBox)
{
    metvenster([&](TbeslisForm& f) {
        f.resize(1600, 1100);
        QApplication::processEvents();
        // The bars' own thickness is taken off: a scroll box of 1500 with a bar of 16 asks for a
        // paint box of at least 1484.
        EXPECT_GE(f.PaintBox1->width(), f.ScrollBox1->width() - f.vbalkbreedte);
        EXPECT_GE(f.PaintBox1->height(), f.ScrollBox1->height() - f.hbalkhoogte);
        EXPECT_EQ(huidigebeslisboom->clientbreedte, f.ScrollBox1->width() - f.vbalkbreedte);
    });
}

TEST_F(DecisionWindow, HiddenScrollBarsCountAsPositionZero)
{
    metvenster([&](TbeslisForm& f) {
        ASSERT_FALSE(f.ScrollBox1->verticalScrollBar()->isVisible());
        // The range goes first, because a scroll bar limits its value to its range. This gives a
        // bar that is hidden and still holds 300, and the drawing has to ignore that value.
        f.ScrollBox1->verticalScrollBar()->setRange(0, 500);
        f.ScrollBox1->verticalScrollBar()->setValue(300);
        f.tekenen();
        EXPECT_EQ(beslisscrollpositie.y, 0);
        EXPECT_EQ(f.scrolly(), 0);
    });
}

TEST_F(DecisionWindow, EmphasisShowItemsNewTreeInfoHelpAndClose)
{
    const QString oudadres = hulpadres;
    // Moving the help system out leaves none during the test, and the test's own address is used.
    // Both are restored after the window has closed.
    auto oudsysteem = std::move(helpsysteem);
    hulpadres = QStringLiteral("https://help.example/pages/");
    QStringList geopend;
    auto oudopener = zethulpopener([&](const QString& doel, bool) { geopend << doel; });
    // Called directly to get the expected target as the first entry. The Help button of the window
    // has to add the same one as the second.
    toonhulp(106);
    metvenster([&](TbeslisForm& f) {
        tbeslisboom& b = *huidigebeslisboom;
        tbeslistak& geen = nu({"No Plant"});
        // A point on the line between the name and the node, which is where a click switches the
        // emphasis on and off.
        const QPoint lijn((geen.naamzone.right + geen.x) / 2, geen.y);
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, lijn);
        EXPECT_TRUE(geen.nadruk);
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, lijn);
        EXPECT_FALSE(geen.nadruk);

        f.toonnamen->click();
        f.toonemv->click();
        EXPECT_FALSE(b.toonnamen);
        EXPECT_FALSE(b.toonemv);
        EXPECT_TRUE(b.tooncosten);
        f.startknop->click();
        // Starting the induction switches the EMVs back on, since stepping consists of showing
        // them one by one.
        EXPECT_TRUE(f.toonemv->isChecked());

        f.inforbutton->click();
        ASSERT_TRUE(f.shintalgemeen->isVisible());
        ASSERT_TRUE(f.shintberekening->isVisible());
        EXPECT_TRUE(f.shintalgemeen->tekst().startsWith(QStringLiteral("A decision tree is a decision support tool")));
        EXPECT_TRUE(f.shintberekening->tekst().startsWith(QStringLiteral("Calculations are done by backward induction.")));
        // The two hints go together: hiding this one takes the other along.
        f.shintberekening->hide();
        EXPECT_FALSE(f.shintalgemeen->isVisible());

        // New frees the tree that b refers to.
        f.SpeedButton1->click();
        ASSERT_NE(huidigebeslisboom.get(), nullptr);
        // New also ends the induction started above, and the items that were switched off are
        // visible again. From here on the tree has to be read through the global, as `b` refers to
        // the freed one.
        EXPECT_FALSE(huidigebeslisboom->stappen);
        ASSERT_EQ(huidigebeslisboom->wortel->kinderen.size(), 1u);
        EXPECT_EQ(huidigebeslisboom->wortel->kinderen[0]->naam, QStringLiteral("A"));
        EXPECT_TRUE(f.toonnamen->isChecked());
        EXPECT_TRUE(huidigebeslisboom->toonnamen);

        f.infobutton->click();
        // The hints are brought up again so that closing the window has something to take along.
        f.inforbutton->click();
        f.OKBtn->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(f.shintalgemeen->isVisible());
        EXPECT_FALSE(f.shintberekening->isVisible());
    });
    // Restored before the ASSERT below, because the handler refers to `geopend`, which is gone
    // once this test returns.
    zethulpopener(oudopener);
    hulpadres = oudadres;
    helpsysteem = std::move(oudsysteem);
    ASSERT_EQ(geopend.size(), 2);
    EXPECT_EQ(geopend[1], geopend[0]);
}

// A new tree is a decision root with one leaf; its EMV stands whole above the root: the
// painted text reaches as high as the same text drawn on its own.
TEST_F(DecisionWindow, ANewTreeShowsItsRootEmvWhole)
{
    metvenster([&](TbeslisForm& f) {
        f.SpeedButton1->click();
        QApplication::processEvents();
        const tbeslisboom& b = *huidigebeslisboom;
        const tbeslistak& w = *b.wortel;
        ASSERT_TRUE(b.toonemv);
        const QFontMetrics fm(b.font);
        // The place where the EMV is painted within its zone, with the size taken from the font.
        // Both pictures have this size, so their rows can be compared directly.
        const QRect vak(w.emvzone.left + 4, w.emvzone.top + 1, fm.horizontalAdvance(w.resultaattekst), fm.height());
        // Gives the first row from the top with a dark pixel, or -1 when there is none.
        const auto bovenste = [](const QImage& beeld) {
            for (int y = 0; y < beeld.height(); ++y)
                for (int x = 0; x < beeld.width(); ++x)
                    if (qGray(beeld.pixel(x, y)) < 128)
                        return y;
            return -1;
        };
        QImage los(vak.size(), QImage::Format_RGB32);
        los.fill(Qt::white);
        {
            QPainter p(&los);
            p.setFont(b.font);
            // The text is drawn on a baseline at the ascent, so its full height fits below the top
            // edge.
            p.drawText(0, fm.ascent(), w.resultaattekst);
        }
        const QImage getoond = f.PaintBox1->grab(vak).toImage();
        // Without this check two blank pictures would both give -1 and count as equal. If the top
        // of the painted text were cut off, its first dark row would lie lower than the one of the
        // loose text.
        ASSERT_GE(bovenste(los), 0);
        EXPECT_EQ(bovenste(getoond), bovenste(los)) << "the top of \"" << w.resultaattekst.toStdString() << "\"";
        bewaarbeeld(f, QStringLiteral("new-tree.png"));
    });
}

TEST_F(DecisionWindow, TheLessonPaneButtonShowsWithALessonAndClosingFreesThePane)
{
    // Without a lesson the button has to stay hidden, so whatever lesson an earlier test left is
    // removed first.
    huidigeopdracht.reset();
    eersteeditor = false;
    metvenster([&](TbeslisForm& f) { EXPECT_FALSE(f.editorbutton->isVisible()); });
    test::opdracht(1, false);
    metvenster([&](TbeslisForm& f) {
        ASSERT_TRUE(f.editorbutton->isVisible());
        QTest::mouseClick(f.editorbutton, Qt::LeftButton);
        EXPECT_TRUE(huidigeopdracht->toontaak);
        EXPECT_NE(f.findChild<Teditorform*>(), nullptr);
        f.OKBtn->click();
        QApplication::processEvents();
        // The pane is deleted through a deferred delete. Such events are not carried out by a
        // plain processEvents here, so they are sent explicitly before looking for the pane again.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(f.findChild<Teditorform*>(), nullptr);
    });
    // The lesson is a global as well and would make the button visible in later tests.
    huidigeopdracht.reset();
    // The tree stays for the next opening.
    EXPECT_TRUE(huidigebeslisboom);
}

TEST_F(DecisionWindow, RenderOfATreeWithAnInvalidChanceNode)
{
    metvenster([&](TbeslisForm& f) {
        // A name wider than 50 pixels widens its box to the text and 10 more.
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, midden(nu({"Small Plant", "Moderate demand"}).naamzone));
        ASSERT_TRUE(f.Edit2->isVisible());
        const int breedte = huidigebeslisboom->breedte(QStringLiteral("Moderate demand"));
        // Makes sure the name is over the limit, as otherwise the smallest width would apply and
        // the next check would test something else.
        ASSERT_GT(breedte, 50);
        EXPECT_EQ(f.Edit2->width(), breedte + 10);
        QTest::keyClick(f.Edit2, Qt::Key_Escape);
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, midden(nu({"Small Plant", "High demand"}).kanszone));
        ASSERT_TRUE(f.Edit2->isVisible());
        // This node has more than two branches, so there is no single sibling to take the rest as
        // in the edit test. The probabilities no longer add up to 1 and the node becomes invalid.
        f.Edit2->setText(QStringLiteral("0.6"));
        QTest::keyClick(f.Edit2, Qt::Key_Return);
        EXPECT_FALSE(nu({"Small Plant"}).geldig);
        // Being invalid passes upwards to the root but not sideways to the other branches.
        EXPECT_FALSE(huidigebeslisboom->wortel->geldig);
        EXPECT_TRUE(nu({"Large Plant"}).geldig);
        const tbeslistak& klein = nu({"Small Plant"});
        const QImage beeld = f.PaintBox1->grab().toImage();
        // The same spot on the branch line as in the stepping test; an invalid node's line is red.
        EXPECT_EQ(beeld.pixel((klein.nadrukzone.left + klein.x) / 2 + 10, klein.y) & 0xFFFFFF, 0xFF0000u);
        bewaarbeeld(f, QStringLiteral("invalid-chance-node.png"));
    });
}

} // namespace
} // namespace pm
