// The free tree editor offscreen, opened through menu code 6005 with scripted dialogs and a
// scripted popup: typing names, counts and probabilities on the drawing, the complement, the
// branch operations, dragging, the table dialog, files, reopening, and a render.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/gui/ballonhint.h"
#include "core/vars.h"
#include "probability/freeboom.h"
#include "probability/gui/freediagram.h"
#include "probability/gui/freetreenieuw.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"

namespace pm {
namespace {

// Opens code 6005 and runs the test body on the window while the launcher shows it.
void metvenster(const std::function<void(TfreediagramForm&)>& test)
{
    // Stays false unless the callback below gets the right form and runs the body. Without the
    // check on it at the end, a launcher that shows nothing would let a test pass with none of its
    // expectations run.
    bool gezien = false;
    // The earlier shower is returned and kept in oud, to be put back after the launch. The lambda
    // captures locals by reference, so it may not stay installed once this function returns.
    auto oud = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<TfreediagramForm*>(&d);
        EXPECT_NE(f, nullptr);
        if (f) {
            // Fixed before show(), so the first layout already has a drawing area of 800 by 560.
            f->ScrollBox1->setFixedSize(800, 560);
            f->show();
            // Delivers the pending show, layout and paint events first, so the body starts on a
            // window that is really on screen.
            QApplication::processEvents();
            // An ASSERT inside the body leaves only that lambda: the lines after this call still
            // run and gezien still becomes true, so a failing body isn't reported a second time as
            // a window not seen.
            test(*f);
            gezien = true;
        }
        // Stands in for the dialog's result. The form never enters a modal loop of its own here;
        // the launcher goes on as soon as this value is returned.
        return 1;
    });
    // The callback runs inside this call, so the shower must be set before it and can be put back
    // directly after it.
    startmodule(6005);
    zetmodaaltoner(oud);
    EXPECT_TRUE(gezien);
}

// Every test starts from the starting tree and an empty clipboard.
class FreeEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tree and the clipboard are globals that survive a window. Without this reset a test
        // would open on the tree left by the one before, since the starting tree is made only when
        // none is current.
        huidigefreeboom.reset();
        freeklembord.reset();
    }
    void TearDown() override
    {
        // Repeated after the test, so that tests of other groups in the same process don't inherit
        // a tree.
        huidigefreeboom.reset();
        freeklembord.reset();
    }
};

// Searches depth first, the node itself before its branches, and stops at the first match. Where
// two nodes share a name, the one met first in that order is returned; nullptr means that no node
// has the name.
tfreetak* zoek(tfreetak& k, const QString& naam)
{
    if (k.naam == naam)
        return &k;
    for (auto& t : k.takken)
        if (tfreetak* g = zoek(*t, naam))
            return g;
    return nullptr;
}

// A name that isn't found is recorded as a failure and the root is returned instead, so that the
// caller always has a valid reference and can go on. There must be a current tree. Each call
// searches again, which is why the tests call it anew after an operation that may rebuild or move
// nodes.
tfreetak& knoop(const char* naam)
{
    tfreetak* k = zoek(*huidigefreeboom->wortel, QString::fromUtf8(naam));
    EXPECT_NE(k, nullptr) << naam;
    return k ? *k : *huidigefreeboom->wortel;
}

// Integer division rounds down: left 10 and right 15 give 12, still inside the box.
QPoint midden(const tklikvak& v)
{
    return QPoint((v.left + v.right) / 2, (v.top + v.bottom) / 2);
}

// Clicks a box on the drawing, expects that to open the given edit, and enters the text with
// Return. The caller picks the edit that belongs to the box: Edit1 for a count, Edit2 for a
// probability. The ASSERT leaves only this helper, so the caller's later expectations still run
// when the edit doesn't open.
void typ(TfreediagramForm& f, QLineEdit* edit, const tklikvak& v, const QString& tekst)
{
    QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, midden(v));
    ASSERT_TRUE(edit->isVisible());
    edit->setText(tekst);
    QTest::keyClick(edit, Qt::Key_Return);
}

// A right click on the node's box choosing the action from its popup.
void kies(TfreediagramForm& f, tfreetak& k, QAction* actie, bool* ingeschakeld = nullptr)
{
    // Replaces the real popup, which would wait for a user. It is called during the right click
    // below, when the form has already enabled or disabled its actions for this node; it captures
    // by reference and is meant for that click only.
    f.toonpopup = [&](QMenu&, QPoint) {
        // Read before triggering, because the action itself may change what is enabled.
        if (ingeschakeld)
            *ingeschakeld = actie->isEnabled();
        // A disabled action is skipped, so a test may choose one on purpose just to learn its
        // state through ingeschakeld.
        if (actie->isEnabled())
            actie->trigger();
    };
    // The click is handled synchronously: when it returns, the chosen action has finished,
    // including any question answered from the script.
    QTest::mouseClick(f.PaintBox1, Qt::RightButton, {}, midden(k.knoopvak));
}

// The button ids are the modes: 0 None, 1 Fractions, 2 Percentage. click() is used and not
// setChecked(), so that the form reacts as it does to a user.
void kiesmodus(TfreediagramForm& f, int m)
{
    f.LMDRadioGroup1Knoppen->button(m)->click();
}

// Moves in two steps, as a real drag gives more than one move event. From (100,100) to (130,120)
// the moves are at (115,110) and (130,120); the result must be the whole distance of 30 and 20,
// not the sum of both positions.
void sleep(TfreediagramForm& f, QPoint van, QPoint naar)
{
    QTest::mousePress(f.PaintBox1, Qt::LeftButton, {}, van);
    QTest::mouseMove(f.PaintBox1, (van + naar) / 2);
    QTest::mouseMove(f.PaintBox1, naar);
    QTest::mouseRelease(f.PaintBox1, Qt::LeftButton, {}, naar);
}

TEST_F(FreeEditor, StartsOnTheStartingTreeInModeNone)
{
    // Made outside the window's lambda, so it also catches messages given while the form opens or
    // closes, and can still be checked afterwards.
    test::ScriptedDialogs meldingen;
    metvenster([](TfreediagramForm& f) {
        ASSERT_NE(huidigefreeboom, nullptr);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Free tree"));
        EXPECT_EQ(f.modus(), 0);
        EXPECT_FALSE(f.CheckBox2->isEnabled());
        EXPECT_FALSE(f.CheckBox2->isChecked());
        EXPECT_EQ(huidigefreeboom->wortel->verwacht, 100);
        EXPECT_EQ(knoop("Red").takken.size(), 2u);
        // The tree draws into a picture that belongs to the window, through a plain pointer.
        EXPECT_EQ(huidigefreeboom->bitmap, &f.beeld);
        EXPECT_TRUE(f.zichtbaar);
        // Leaving mode None makes the counts checkbox available, but must not check it.
        kiesmodus(f, 1);
        EXPECT_TRUE(f.CheckBox2->isEnabled());
        EXPECT_FALSE(f.CheckBox2->isChecked());
        EXPECT_TRUE(huidigefreeboom->toonkansen);
    });
    EXPECT_TRUE(meldingen.shown().empty());
    // The tree outlives the window, but not its picture.
    ASSERT_NE(huidigefreeboom, nullptr);
    // The picture goes with the form, so a pointer kept here would dangle at the next drawing.
    EXPECT_EQ(huidigefreeboom->bitmap, nullptr);
}

TEST_F(FreeEditor, TheModesAreNamedAndNoneCheckedReadsAsNone)
{
    test::ScriptedDialogs meldingen;
    metvenster([](TfreediagramForm& f) {
        EXPECT_EQ(f.LMDRadioGroup1->title(), QStringLiteral("Probabilities"));
        const QStringList namen{QStringLiteral("None"), QStringLiteral("Fractions"), QStringLiteral("Percentage")};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(f.LMDRadioGroup1Knoppen->button(i)->text(), namen[i]);
        kiesmodus(f, 2);
        EXPECT_EQ(f.modus(), 2);
        // An exclusive group doesn't let its checked button be unchecked, so exclusivity is lifted
        // to reach the state with no button checked. QButtonGroup gives -1 as the checked id then,
        // whereas modus() must give 0.
        f.LMDRadioGroup1Knoppen->setExclusive(false);
        f.LMDRadioGroup1Knoppen->button(2)->setChecked(false);
        EXPECT_EQ(f.modus(), 0);
        f.LMDRadioGroup1Knoppen->setExclusive(true);
    });
}

TEST_F(FreeEditor, ATypedProbabilityOfTwoBranchesGetsItsComplement)
{
    test::ScriptedDialogs meldingen;
    metvenster([&](TfreediagramForm& f) {
        kiesmodus(f, 1);
        // Red and Green are the only two branches of the root, so Green must become 1 - 1/3 = 2/3,
        // kept as numerator 2 and denominator 3 and not just as a rounded value.
        typ(f, f.Edit2, knoop("Red").kansrechthoek, QStringLiteral("1/3"));
        EXPECT_EQ(knoop("Green").kanstekst, QStringLiteral("2/3"));
        EXPECT_EQ(knoop("Green").teller, 2);
        EXPECT_EQ(knoop("Green").noemer, 3);
        EXPECT_TRUE(test::relatief(knoop("Green").kans, 2.0L / 3, 1e-15L));

        kiesmodus(f, 2);
        // In mode 2 a bare number is read as a percentage: 40 becomes 0.4, and the other branch
        // gets 0.6. Both are compared with a relative tolerance, since neither has an exact binary
        // value.
        typ(f, f.Edit2, knoop("Higher").kansrechthoek, QStringLiteral("40"));
        EXPECT_TRUE(test::relatief(knoop("Higher").kans, 0.4L, 1e-15L));
        EXPECT_TRUE(test::relatief(knoop("Lower").kans, 0.6L, 1e-15L));
        // The next full redraw writes the texts from the values.
        f.Button1->click();
        EXPECT_EQ(knoop("Higher").kanstekst, QStringLiteral("40 %"));
        EXPECT_EQ(knoop("Lower").kanstekst, QStringLiteral("60 %"));
    });
    EXPECT_TRUE(meldingen.shown().empty());
}

TEST_F(FreeEditor, UnreadableEntriesGiveOneMessage)
{
    metvenster([&](TfreediagramForm& f) {
        kiesmodus(f, 1);
        // The mode has to be chosen first: in mode None this checkbox is disabled and a click on
        // it would do nothing.
        f.CheckBox2->click();
        ASSERT_TRUE(huidigefreeboom->toonaantallen);
        {
            // In a block of its own, so that the second entry below gets a fresh script and its
            // message count starts at zero again.
            test::ScriptedDialogs meldingen;
            typ(f, f.Edit1, huidigefreeboom->wortel->knoopvak, QStringLiteral("abc"));
            ASSERT_EQ(meldingen.shown().size(), 1u);
            EXPECT_EQ(meldingen.lastText(), QStringLiteral("abc is not a valid number"));
            // After an unreadable count the edit stays open for a correction and the old count of
            // 100 stands. The second Return therefore goes to the same edit, without another click
            // on the drawing.
            EXPECT_TRUE(f.Edit1->isVisible());
            EXPECT_EQ(huidigefreeboom->wortel->verwacht, 100);
            f.Edit1->setText(QStringLiteral("400"));
            QTest::keyClick(f.Edit1, Qt::Key_Return);
            EXPECT_FALSE(f.Edit1->isVisible());
            EXPECT_EQ(huidigefreeboom->wortel->verwacht, 400);
            // Counts follow from the root down: 400 times 1/2 for Green times 1/2 for OK is 100.
            EXPECT_EQ(knoop("OK").aantaltekst, QStringLiteral("100"));
        }
        test::ScriptedDialogs meldingen;
        typ(f, f.Edit2, knoop("Lower").kansrechthoek, QStringLiteral("1/x"));
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_EQ(meldingen.lastText(), QStringLiteral("1/x is not a valid number"));
        // The probability edit closes after its message, unlike the count edit above. The old 1/2
        // must stand on both branches, so no complement may be worked out from the rejected text.
        EXPECT_FALSE(f.Edit2->isVisible());
        EXPECT_EQ(knoop("Lower").teller, 1);
        EXPECT_EQ(knoop("Lower").noemer, 2);
        EXPECT_EQ(knoop("Higher").noemer, 2);
        EXPECT_TRUE(knoop("Red").geldig);
    });
}

TEST_F(FreeEditor, BranchesOfANodeWithThreeAreLeftAloneAndTurnRed)
{
    test::ScriptedDialogs meldingen;
    // Answers are queued before the window opens and used when an action asks for a name.
    meldingen.type(QStringLiteral("Middle"));
    metvenster([&](TfreediagramForm& f) {
        kiesmodus(f, 1);
        kies(f, knoop("Red"), f.Taktoevoegen1);
        ASSERT_EQ(knoop("Red").takken.size(), 3u);
        // Higher and Lower already add up to 1, so the new third branch gets 1 - 1/2 - 1/2 = 0.
        EXPECT_EQ(knoop("Middle").kans, 0);
        // With three branches there is no single one to take the complement, so only Higher
        // changes. The sum becomes 0.3 + 0.5 + 0 = 0.8, and Red is no longer valid.
        typ(f, f.Edit2, knoop("Higher").kansrechthoek, QStringLiteral("0.3"));
        EXPECT_TRUE(test::relatief(knoop("Higher").kans, 0.3L, 1e-15L));
        EXPECT_EQ(knoop("Lower").kans, 0.5L);
        EXPECT_EQ(knoop("Middle").kans, 0);
        EXPECT_FALSE(knoop("Red").geldig);
        // Validity is kept per node, over its own branches: Green still adds up to 1 and isn't
        // affected by Red.
        EXPECT_TRUE(knoop("Green").geldig);
    });
}

TEST_F(FreeEditor, InsertingABranchTakesWhatIsLeft)
{
    test::ScriptedDialogs meldingen;
    // Handed out in this order: Third goes under Green, then Only and Second under OK.
    meldingen.type(QStringLiteral("Third"));
    meldingen.type(QStringLiteral("Only"));
    meldingen.type(QStringLiteral("Second"));
    metvenster([&](TfreediagramForm& f) {
        kiesmodus(f, 1);
        kies(f, knoop("Green"), f.Taktoevoegen1);
        tfreetak& derde = knoop("Third");
        // Nothing is left under Green, so the new branch gets zero, stored as 0 over 1 and not
        // marked as a fraction.
        EXPECT_EQ(derde.kans, 0);
        EXPECT_EQ(derde.teller, 0);
        EXPECT_EQ(derde.noemer, 1);
        EXPECT_FALSE(derde.isbreuk);
        EXPECT_EQ(derde.offsetx, huidigefreeboom->breedwijd);

        kies(f, knoop("OK"), f.Taktoevoegen1);
        typ(f, f.Edit2, knoop("Only").kansrechthoek, QStringLiteral("1/4"));
        kies(f, knoop("OK"), f.Taktoevoegen1);
        EXPECT_EQ(knoop("Second").kans, 0.5L);
        // Offsets are relative to the parent, so two branches of one node can be compared
        // directly: the second lies one row height below the first.
        EXPECT_EQ(knoop("Second").offsety - knoop("Only").offsety, huidigefreeboom->rijhoogte);
    });
    // Each insert asks for a name exactly once.
    EXPECT_EQ(meldingen.asked().size(), 3u);
}

TEST_F(FreeEditor, ABranchBeforeTakesTheBranchesOfTheNode)
{
    test::ScriptedDialogs meldingen;
    meldingen.type(QStringLiteral("Between"));
    meldingen.type(QStringLiteral("Start"));
    metvenster([&](TfreediagramForm& f) {
        tfreetak& rood = knoop("Red");
        // Copied as a number, because rood refers to the live node and its offset changes in the
        // next step.
        const std::int32_t offsetx = rood.offsetx;
        kies(f, rood, f.akervoor1);
        // The new node comes between Red and its branches: Red keeps its place and name and leads
        // to Between alone, which now leads to Higher and Lower in their old order.
        ASSERT_EQ(knoop("Red").takken.size(), 1u);
        tfreetak& tussen = *knoop("Red").takken[0];
        EXPECT_EQ(tussen.naam, QStringLiteral("Between"));
        ASSERT_EQ(tussen.takken.size(), 2u);
        EXPECT_EQ(tussen.takken[0]->naam, QStringLiteral("Higher"));
        EXPECT_EQ(tussen.takken[1]->naam, QStringLiteral("Lower"));
        EXPECT_EQ(tussen.offsetx, huidigefreeboom->breedwijd);
        EXPECT_EQ(tussen.offsety, 0);
        // Red's own horizontal offset is halved, so an offset of 120 would become 60, while
        // Between gets the full standard width.
        EXPECT_EQ(knoop("Red").offsetx, offsetx / 2);

        // On the root the typed name goes to the branch that now leads to the old root.
        tfreetak* oud = huidigefreeboom->wortel.get();
        // Read beforehand, to show below that the old root has moved to the right to make room for
        // the new one.
        const std::int32_t x = oud->linksx;
        kies(f, *oud, f.akervoor1);
        tfreetak& w = *huidigefreeboom->wortel;
        ASSERT_EQ(w.takken.size(), 1u);
        // The pointers are compared, not the names: the old root itself is hung under the new one
        // and isn't copied, so a pointer to it stays valid.
        EXPECT_EQ(w.takken[0].get(), oud);
        EXPECT_EQ(oud->naam, QStringLiteral("Start"));
        EXPECT_EQ(oud->offsetx, huidigefreeboom->breedwijd);
        // The starting count belongs to the root, so the new root must carry the 100.
        EXPECT_EQ(w.verwacht, 100);
        EXPECT_GT(oud->linksx, x);
        EXPECT_EQ(oud->eigenaar, huidigefreeboom.get());
    });
}

TEST_F(FreeEditor, CutAndPaste)
{
    test::ScriptedDialogs meldingen;
    metvenster([&](TfreediagramForm& f) {
        // Starts as the opposite of what is expected, so the check below also fails when the popup
        // never appears.
        bool plakbaar = true;
        kies(f, knoop("OK"), f.Plakken1, &plakbaar);
        EXPECT_FALSE(plakbaar);

        // STOP has no branches of its own, so cutting takes the node itself away from Green.
        // Compare the cut of Red further on.
        kies(f, knoop("STOP"), f.Knippen1);
        EXPECT_EQ(knoop("Green").takken.size(), 1u);
        ASSERT_NE(freeklembord, nullptr);
        kies(f, knoop("Higher"), f.Plakken1, &plakbaar);
        EXPECT_TRUE(plakbaar);
        ASSERT_EQ(knoop("Higher").takken.size(), 1u);
        EXPECT_EQ(knoop("Higher").takken[0]->naam, QStringLiteral("STOP"));

        // Red does have branches: cutting then moves those to the clipboard and leaves Red
        // standing as a leaf.
        kies(f, knoop("Red"), f.Knippen1);
        EXPECT_TRUE(knoop("Red").takken.empty());
        kies(f, knoop("OK"), f.Plakken1);
        // Pasting hangs both cut branches under OK. Higher must still carry STOP, pasted there a
        // moment ago, so whole subtrees go through the clipboard and not just their top nodes.
        ASSERT_EQ(knoop("OK").takken.size(), 2u);
        EXPECT_EQ(knoop("OK").takken[0]->naam, QStringLiteral("Higher"));
        EXPECT_EQ(knoop("OK").takken[0]->takken.size(), 1u);
        // Nodes point back to the tree they belong to; pasted ones must point to the current tree.
        EXPECT_EQ(knoop("OK").takken[0]->eigenaar, huidigefreeboom.get());

        // The root of a tree that is a bare root leaves the clipboard empty.
        bool wisbaar = true;
        // The root still has Red and Green here, yet deleting it must be disabled.
        kies(f, *huidigefreeboom->wortel, f.Takverwijderen1, &wisbaar);
        EXPECT_FALSE(wisbaar);
    });
    EXPECT_TRUE(meldingen.shown().empty());
}

TEST_F(FreeEditor, DeleteAnsweredNoChangesNothingAndYesRemoves)
{
    test::ScriptedDialogs meldingen;
    // The first question is answered with 7, No, and the second with 6, Yes; the order matters, as
    // the same deletion is tried twice.
    meldingen.answer(7);
    meldingen.answer(6);
    metvenster([&](TfreediagramForm& f) {
        kies(f, knoop("Lower"), f.Takverwijderen1);
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_EQ(meldingen.lastText(), QStringLiteral("Do you wish to delete this branch? "));
        EXPECT_EQ(meldingen.shown().back().soort, mtInformation);
        EXPECT_EQ(knoop("Red").takken.size(), 2u);
        kies(f, knoop("Lower"), f.Takverwijderen1);
        ASSERT_EQ(knoop("Red").takken.size(), 1u);
        EXPECT_EQ(knoop("Red").takken[0]->naam, QStringLiteral("Higher"));
    });
}

TEST_F(FreeEditor, DraggingMovesOffsetsOnlyWithoutTheTable)
{
    test::ScriptedDialogs meldingen;
    meldingen.type(QStringLiteral("New"));
    metvenster([&](TfreediagramForm& f) {
        tfreetak& hoger = knoop("Higher");
        // Taken before the drag as plain numbers, since hoger refers to the node that is about to
        // move.
        const std::int32_t ox = hoger.offsetx, oy = hoger.offsety;
        const QPoint van = midden(hoger.knoopvak);
        sleep(f, van, van + QPoint(30, 20));
        // Without the table a drag adds its distance to the offsets as it is, here 30 and 20
        // pixels.
        EXPECT_EQ(hoger.offsetx, ox + 30);
        EXPECT_EQ(hoger.offsety, oy + 20);
        EXPECT_FALSE(f.bandgetekend);

        f.CheckBox1->click();
        ASSERT_TRUE(huidigefreeboom->tabel);
        // Read again after the table is switched on, because that replaces the dragged offsets.
        // The centre for the second drag is taken anew for the same reason: the node is now
        // somewhere else.
        const std::int32_t nx = knoop("Higher").offsetx, ny = knoop("Higher").offsety;
        EXPECT_NE(ny, oy + 20) << "the table lays the tree out neatly";
        const QPoint van2 = midden(knoop("Higher").knoopvak);
        sleep(f, van2, van2 + QPoint(30, 20));
        EXPECT_EQ(knoop("Higher").offsetx, nx);
        EXPECT_EQ(knoop("Higher").offsety, ny);

        // With the table every insert lays the tree out again: the leaves stay evenly spaced.
        kies(f, knoop("Red"), f.Taktoevoegen1);
        const std::int32_t a = knoop("Higher").y, b = knoop("Lower").y, c = knoop("New").y;
        // Positions of 100, 140 and 180 would give 40 twice. The check after it rules out three
        // equal positions, for which both differences would be zero.
        EXPECT_EQ(b - a, c - b);
        EXPECT_GT(b, a);
    });
}

TEST_F(FreeEditor, TheTreeAndClipboardStayForTheNextOpening)
{
    test::ScriptedDialogs meldingen;
    meldingen.type(QStringLiteral("Kept"));
    metvenster([&](TfreediagramForm& f) {
        kies(f, knoop("Green"), f.Taktoevoegen1);
        // Copying leaves Kept in the tree, which is why Green still has three branches at the
        // second opening.
        kies(f, knoop("Kept"), f.Kopieren1);
    });
    // Only compared as an address, to show that the second window takes over the same tree object
    // and doesn't build or read another.
    const tfreeboom* boom = huidigefreeboom.get();
    metvenster([&](TfreediagramForm& f) {
        EXPECT_EQ(huidigefreeboom.get(), boom);
        EXPECT_EQ(knoop("Green").takken.size(), 3u);
        EXPECT_TRUE(f.zichtbaar);
        kies(f, knoop("OK"), f.Plakken1);
        // Kept can only come from the clipboard filled in the first window, so that has survived
        // the closing too.
        ASSERT_EQ(knoop("OK").takken.size(), 1u);
        EXPECT_EQ(knoop("OK").takken[0]->naam, QStringLiteral("Kept"));
    });
}

TEST_F(FreeEditor, FilesAndTheTableDialog)
{
    QTemporaryDir map;
    const QString kapot = map.filePath("kapot.tree");
    {
        // The block closes the file, and with that writes it out, before the window tries to read
        // it.
        QFile bestand(kapot);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        // The length is given because the data contains zero bytes; without it the writing would
        // stop at the first one.
        bestand.write("\x01\x00\x00\x00\x09", 5);
    }
    const QString pad = map.filePath("eigen.tree");
    test::ScriptedDialogs meldingen;
    meldingen.type(QStringLiteral("Extra"));
    metvenster([&](TfreediagramForm& f) {
        // Each file dialog takes the name at the front. An empty queue answers false, as if the
        // user cancelled, so a test must add a name before the click that needs it.
        std::deque<QString> antwoorden{kapot};
        auto vorige = zetbestandsresponder([&](tbestandsvraag& v, QString& gekozen) {
            EXPECT_EQ(v.standaardextensie, QStringLiteral("tree"));
            EXPECT_EQ(v.filter, QStringLiteral("*.tree|*.tree"));
            if (antwoorden.empty())
                return false;
            gekozen = antwoorden.front();
            antwoorden.pop_front();
            return true;
        });
        const tfreeboom* boom = huidigefreeboom.get();
        f.SpeedButton5->click();
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_TRUE(meldingen.lastText().contains(kapot));
        // A file that can't be read must leave the current tree in place, the same object and not
        // a fresh one.
        EXPECT_EQ(huidigefreeboom.get(), boom);

        kies(f, knoop("Red"), f.Taktoevoegen1);
        antwoorden.push_back(pad);
        f.SpeedButton1->click();
        EXPECT_EQ(huidigefreeboom->bestandsnaam, pad);
        // Puts the starting tree back, without Extra. Finding Extra again after the next opening
        // therefore proves that it was saved and read from the file.
        f.createtree();
        EXPECT_EQ(zoek(*huidigefreeboom->wortel, QStringLiteral("Extra")), nullptr);
        antwoorden.push_back(pad);
        f.SpeedButton5->click();
        EXPECT_NE(zoek(*huidigefreeboom->wortel, QStringLiteral("Extra")), nullptr);
        // A tree read from a file is a new object and must be tied to the window's picture again.
        EXPECT_EQ(huidigefreeboom->bitmap, &f.beeld);
        // Put back before the body ends, as the responder refers to the local queue.
        zetbestandsresponder(vorige);

        // The table dialog is modal, so the click on SpeedButton2 doesn't return until it closes.
        // The timer is set beforehand and fires inside the dialog's own event loop, where it fills
        // in an example and presses OK.
        QTimer::singleShot(0, [] {
            auto* d = dynamic_cast<TFreetreenieuwform*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            d->BitBtn1->click();
            d->OKBtn->click();
        });
        f.SpeedButton2->click();
        EXPECT_EQ(huidigefreeboom->wortel->takken.size(), 3u);
        EXPECT_EQ(knoop("Blue").takken.size(), 2u);
        EXPECT_TRUE(f.zichtbaar);
        // The new tree must be laid out inside the left margin.
        EXPECT_GE(huidigefreeboom->wortel->linksx, freetekenstaat.margex);
    });
    // Still one message for the whole test, that of the broken file: saving, reopening and the
    // table dialog gave none.
    EXPECT_EQ(meldingen.shown().size(), 1u);
}

TEST_F(FreeEditor, AStartFileIsReadWhenNoTreeIsCurrent)
{
    QTemporaryDir map;
    const QString pad = map.filePath("start.tree");
    {
        // Three branches at the root, so it can't be mistaken for the starting tree, which has
        // two.
        auto b = tfreeboom::voorbeeld(3, 1);
        ASSERT_TRUE(b->bewaren(pad));
    }
    test::ScriptedDialogs meldingen;
    // A file that doesn't exist gives a message with its name, and the window falls back on the
    // starting tree. The name is cleared even so, or the next opening would try it again.
    startbestandfreediagram = map.filePath("weg.tree");
    metvenster([&](TfreediagramForm&) {
        EXPECT_NE(zoek(*huidigefreeboom->wortel, QStringLiteral("Higher")), nullptr) << "the starting tree";
    });
    ASSERT_EQ(meldingen.shown().size(), 1u);
    EXPECT_TRUE(meldingen.lastText().contains(QStringLiteral("weg.tree")));
    EXPECT_TRUE(startbestandfreediagram.isEmpty());

    // Needed because the first opening left its starting tree behind, and a start file is read
    // only when there is no current tree.
    huidigefreeboom.reset();
    startbestandfreediagram = pad;
    metvenster([&](TfreediagramForm& f) {
        EXPECT_TRUE(startbestandfreediagram.isEmpty());
        EXPECT_EQ(huidigefreeboom->wortel->takken.size(), 3u);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Free tree File ") + pad);
        EXPECT_TRUE(f.zichtbaar);
    });
    EXPECT_EQ(meldingen.shown().size(), 1u);
}

TEST_F(FreeEditor, InfoShowsFiveBalloonsThatGoWithTheLast)
{
    metvenster([](TfreediagramForm& f) {
        f.inforbutton->click();
        tballonhint* hints[] = {f.shintalgemeen, f.shintprocent, f.shintbeeld, f.shintnew, f.shintprinten};
        for (tballonhint* h : hints)
            EXPECT_TRUE(h->isVisible());
        EXPECT_TRUE(f.shintnew->tekst().startsWith(QStringLiteral("Here you can compose a tree")));
        // A click on the last balloon closes all five, not just itself.
        QTest::mouseClick(f.shintprinten, Qt::LeftButton);
        for (tballonhint* h : hints)
            EXPECT_FALSE(h->isVisible());
    });
}

TEST_F(FreeEditor, RenderOfTheStartingTreeInPercentagesWithCountsAndTable)
{
    metvenster([](TfreediagramForm& f) {
        kiesmodus(f, 2);
        // After the mode, since the counts checkbox is disabled in mode None.
        f.CheckBox2->click();
        f.CheckBox1->click();
        EXPECT_TRUE(huidigefreeboom->toonaantallen);
        EXPECT_TRUE(huidigefreeboom->tabel);
        EXPECT_EQ(knoop("Red").kanstekst, QStringLiteral("50 %"));
        QApplication::processEvents();
        // Only the writing of the picture is checked; its content isn't compared with anything.
        EXPECT_TRUE(f.grab().save(test::renderFolder("probability") + "/freediagramform-percentage-table.png"));
    });
}

} // namespace
} // namespace pm
