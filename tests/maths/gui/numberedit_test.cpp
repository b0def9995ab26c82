/*
 * Drives a number field as a user would, with keys, mouse, clipboard, drop and composed input, and
 * checks its text, value, colour and warnings. The field checks its text after a change, turns red
 * when the text is not correct and sends OnChange, unless automatic or a disabled state holds this
 * back. Arrow keys and spin buttons step the value and write the text anew. Veld turns the warning
 * into a counter, so a test can see whether input was refused with a beep. Simple key sequences
 * are rows of one table; states such as read-only or editing off have tests of their own.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <numbers>

#include "core/vars.h"
#include "maths/gui/numberedit.h"
#include "testsupport.h"

using namespace pm;

namespace {

constexpr TColor wit = 0xFFFFFF;
// Red sits in the lowest byte of a TColor.
constexpr TColor rood = 0x0000FF;

// The field under test with its warning made countable. The override does not call the base
// method, so the field's own warning does not run.
class Veld : public tnumberedit {
public:
    int piepen = 0;

protected:
    void waarschuw() override { ++piepen; }
};

// One row of the key table. The test sets begin, places the caret, types typen and then presses
// toetsen, in that order, and compares only the state after the last key.
struct Toets {
    const char* naam;
    const char* begin;  // set with zettekst
    int caret;          // -1: at the end
    bool kans;
    const char* typen;  // typed key by key
    std::vector<QKeyCombination> toetsen;
    const char* tekst;
    bool correct;
    // ongedefinieerd where the text gives no number. An incorrect text can still have a value, as
    // the row eleven_digits shows.
    long double waarde;
    // The number of warnings; rows that leave it out expect none.
    int piepen = 0;
};

// GoogleTest finds this function by its name and argument type and then shows the row's name in a
// failure instead of its raw bytes.
void PrintTo(const Toets& t, std::ostream* os) { *os << t.naam; }

class NumberEditKeys : public ::testing::TestWithParam<Toets> {};

TEST_P(NumberEditKeys, TypingAndStepping)
{
    const Toets& t = GetParam();
    Veld veld;
    veld.resize(120, 24);
    veld.setkans(t.kans);
    veld.zettekst(QString::fromLatin1(t.begin));
    // With -1 the caret stays where zettekst left it. The row backspace relies on that being the
    // end: "1/0" has to become "1/".
    if (t.caret >= 0)
        veld.setCursorPosition(t.caret);
    // Typed characters pass the field's filter, which drops the a of "2a" with a beep. Text from
    // zettekst does not pass it, so a row can start from "2a".
    QTest::keyClicks(&veld, QString::fromLatin1(t.typen));
    for (QKeyCombination k : t.toetsen)
        QTest::keyClick(&veld, k.key(), k.keyboardModifiers());
    EXPECT_EQ(veld.text(), QString::fromLatin1(t.tekst));
    EXPECT_EQ(veld.correct(), t.correct);
    EXPECT_EQ(veld.Color(), t.correct ? wit : rood);
    // Relative, because a value read from decimal text or reached by steps need not equal the long
    // double literal to the last bit.
    EXPECT_TRUE(test::relatief(veld.value(), t.waarde, 1e-15L));
    EXPECT_EQ(veld.piepen, t.piepen);
}

constexpr long double pi = std::numbers::pi_v<long double>;
const QKeyCombination op(Qt::Key_Up);
const QKeyCombination af(Qt::Key_Down);

INSTANTIATE_TEST_SUITE_P(
    Table, NumberEditKeys,
    ::testing::Values(
        Toets{"comma_becomes_point", "", -1, false, "0,25", {}, "0.25", true, 0.25L},
        Toets{"fraction", "", -1, false, "1/4", {}, "1/4", true, 0.25L},
        Toets{"pi", "", -1, false, "p/2", {}, "p/2", true, pi / 2},
        Toets{"capital_p", "", -1, false, "P/2", {}, "p/2", true, pi / 2},
        Toets{"ctrl_p_inserts_p", "2", -1, false, "", {QKeyCombination(Qt::ControlModifier, Qt::Key_P)}, "2p", true,
              2 * pi},
        Toets{"letter_refused", "", -1, false, "2a", {}, "2", true, 2, 1},
        Toets{"blank_and_star_refused", "", -1, false, "2 *3", {}, "23", true, 23, 2},
        Toets{"minus", "", -1, false, "-3", {}, "-3", true, -3},
        Toets{"eleven_digits", "", -1, false, "12345678901", {}, "12345678901", false, 12345678901.0L},
        Toets{"backspace", "1/0", -1, false, "", {QKeyCombination(Qt::Key_Backspace)}, "1/", false, ongedefinieerd},
        Toets{"enter_is_not_typed", "5", -1, false, "", {QKeyCombination(Qt::Key_Return)}, "5", true, 5},
        Toets{"up_second_decimal", "3.14", 4, false, "", {op}, "3.15", true, 3.15L},
        Toets{"up_units", "3.14", 1, false, "", {op}, "4.14", true, 4.14L},
        Toets{"down_first_decimal", "3.14", 3, false, "", {af, af}, "2.94", true, 2.94L},
        Toets{"down_through_zero", "0.5", 0, false, "", {af}, "-0.5", true, -0.5L},
        Toets{"up_whole_number", "25", 1, false, "", {op}, "26", true, 26},
        // The caret goes back on the digit it stepped, counted from the end or from the separator.
        Toets{"whole_number_carry_keeps_the_digit", "99", 1, false, "", {op, op}, "101", true, 101},
        Toets{"carry_keeps_the_decimal_place", "9.99", 4, false, "", {op, op}, "10.01", true, 10.01L},
        Toets{"up_expression_by_one", "1/4", -1, false, "", {op}, "1.25", true, 1.25L},
        Toets{"incorrect_does_not_step", "2a", -1, false, "", {op}, "2a", false, ongedefinieerd},
        Toets{"probability_up", "0.5", -1, true, "", {op}, "0.6", true, 0.6L},
        Toets{"probability_down", "0.5", -1, true, "", {af}, "0.4", true, 0.4L},
        Toets{"probability_slows_up", "0.9", -1, true, "", {op}, "0.91", true, 0.91L},
        Toets{"probability_stops_near_one", "0.999", -1, true, "", {op}, "0.999", true, 0.999L},
        Toets{"probability_slows_down", "0.01", -1, true, "", {af}, "0.009", true, 0.009L},
        Toets{"probability_runs", "0.7", -1, true, "", {op, op, op, op}, "0.92", true, 0.92L}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(NumberEdit, EmptyTextFollowsKanleeg)
{
    Veld veld;
    // Gives the field a value first, so that the check below can tell a kept value from a cleared
    // one.
    veld.zetwaarde(3);
    veld.zettekst(QString());
    EXPECT_FALSE(veld.correct());
    EXPECT_EQ(veld.Color(), rood);
    EXPECT_EQ(veld.value(), 3); // kept
    // The setter checks the text again at once: the colour changes although the text does not.
    veld.setkanleeg(true);
    EXPECT_TRUE(veld.correct());
    EXPECT_EQ(veld.Color(), wit);
}

TEST(NumberEdit, PastedTextIsCheckedNotFiltered)
{
    Veld veld;
    QApplication::clipboard()->setText(QStringLiteral("2a"));
    // Typing the same two characters would leave "2". A paste arrives whole, and the check that
    // follows turns the field red.
    QTest::keyClick(&veld, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(veld.text(), QStringLiteral("2a"));
    EXPECT_FALSE(veld.correct());
    EXPECT_EQ(veld.Color(), rood);
}

// A key as a keyboard sends it: Ctrl with a letter gives its control character.
void toets(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = {}, QString tekst = {})
{
    // Ctrl+V, for example, sends character 22: V is 21 places after A, plus 1. A text passed by
    // the caller is used as it is.
    if (tekst.isNull() && key >= Qt::Key_A && key <= Qt::Key_Z && (mods & Qt::ControlModifier))
        tekst = QString(QChar(key - Qt::Key_A + 1));
    // sendEvent delivers at once and does not take ownership, so both events can live on the
    // stack.
    QKeyEvent in(QEvent::KeyPress, key, mods, tekst);
    QApplication::sendEvent(w, &in);
    QKeyEvent uit(QEvent::KeyRelease, key, mods, tekst);
    QApplication::sendEvent(w, &uit);
}

// The standard context menu that the field shows now.
QMenu* contextmenu(tnumberedit& veld)
{
    // Menus of an earlier call go first, or findChild below could return one of those.
    for (QMenu* m : veld.findChildren<QMenu*>())
        delete m;
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), veld.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&veld, &e);
    // Null when the field opened no menu, so callers have to check. The menu remains a child of
    // the field and is deleted with it.
    return veld.findChild<QMenu*>();
}

TEST(NumberEdit, EditingOffLeavesTheTextToTheSteps)
{
    // One way by which text could get into or out of the field. None of them may change it, or
    // send a notice, while editing is off.
    struct Pad {
        const char* naam;
        bool ongedaan; // undone before editing went off, so that there is something to redo
        std::function<void(Veld&)> doe;
    };
    // The rows see to it that there is something to change: cutting selects all first, the delete
    // keys and Ctrl+K move the caret away from the end, and redo gets a step that was undone
    // before.
    const Pad paden[] = {
        {"typing", false, [](Veld& v) { QTest::keyClicks(&v, QStringLiteral("7")); }},
        {"backspace", false, [](Veld& v) { toets(&v, Qt::Key_Backspace, {}, QStringLiteral("\b")); }},
        {"delete", false, [](Veld& v) { v.setCursorPosition(0), toets(&v, Qt::Key_Delete, {}, QString(QChar(127))); }},
        {"ctrl+v", false, [](Veld& v) { toets(&v, Qt::Key_V, Qt::ControlModifier); }},
        {"shift+insert", false, [](Veld& v) { toets(&v, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"ctrl+x", false, [](Veld& v) { v.selectAll(), toets(&v, Qt::Key_X, Qt::ControlModifier); }},
        {"shift+delete", false, [](Veld& v) { v.selectAll(), toets(&v, Qt::Key_Delete, Qt::ShiftModifier); }},
        {"ctrl+k", false, [](Veld& v) { v.setCursorPosition(1), toets(&v, Qt::Key_K, Qt::ControlModifier); }},
        {"ctrl+u", false, [](Veld& v) { toets(&v, Qt::Key_U, Qt::ControlModifier); }},
        {"ctrl+backspace", false, [](Veld& v) { toets(&v, Qt::Key_Backspace, Qt::ControlModifier, QStringLiteral("\b")); }},
        {"ctrl+delete", false, [](Veld& v) { v.setCursorPosition(0), toets(&v, Qt::Key_Delete, Qt::ControlModifier); }},
        {"ctrl+z", false, [](Veld& v) { toets(&v, Qt::Key_Z, Qt::ControlModifier); }},
        {"ctrl+y", true, [](Veld& v) { toets(&v, Qt::Key_Y, Qt::ControlModifier); }},
        {"ctrl+shift+z", true, [](Veld& v) { toets(&v, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"middle-click paste", false,
         [](Veld& v) {
             // A middle click pastes from the mouse selection and not from the ordinary clipboard
             // filled below, so it needs a text of its own.
             QApplication::clipboard()->setText(QStringLiteral("9"), QClipboard::Selection);
             QTest::mouseClick(&v, Qt::MiddleButton, {}, QPoint(5, 10));
         }},
        {"drop", false,
         [](Veld& v) {
             // The drag and drop events only point to the mime data, so it has to live until both
             // have been sent.
             QMimeData tekst;
             tekst.setText(QStringLiteral("88"));
             QDragEnterEvent in(QPoint(5, 10), Qt::CopyAction, &tekst, Qt::LeftButton, {});
             QApplication::sendEvent(&v, &in);
             QDropEvent neer(QPointF(5, 10), Qt::CopyAction, &tekst, Qt::LeftButton, {});
             QApplication::sendEvent(&v, &neer);
         }},
        {"composed input", false,
         [](Veld& v) {
             // Committed text arrives without a key event, so a block on keys alone would let it
             // through.
             QInputMethodEvent e;
             e.setCommitString(QStringLiteral("9"));
             QApplication::sendEvent(&v, &e);
         }},
        {"context menu", true,
         [](Veld& v) {
             QMenu* menu = contextmenu(v);
             // Leaves only this lambda; the checks after p.doe still run.
             ASSERT_TRUE(menu);
             // Whatever the menu still offers with editing off may be triggered, and the text must
             // survive all of it.
             for (QAction* a : menu->actions())
                 if (a->isEnabled() && !a->isSeparator())
                     a->trigger();
         }},
    };
    // Without a text on the clipboard the paste rows would change nothing in any case and so prove
    // nothing.
    QApplication::clipboard()->setText(QStringLiteral("9"));
    for (const Pad& p : paden) {
        SCOPED_TRACE(p.naam);
        Veld veld;
        veld.resize(120, 24);
        veld.show();
        veld.zettekst(QStringLiteral("1.5"));
        veld.setCursorPosition(3);
        // Typed and not set, so that there is an undo step. Rows with ongedaan go back to 1.5 and
        // have the 2 left to redo.
        QTest::keyClicks(&veld, QStringLiteral("2"));
        if (p.ongedaan)
            toets(&veld, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(veld.text(), p.ongedaan ? QStringLiteral("1.5") : QStringLiteral("1.52"));
        const QString was = veld.text();
        veld.setEditorEnabled(false);
        // Starts after the preparation, so that the typing above is not counted.
        QSignalSpy wijzigingen(&veld, &tnumberedit::OnChange);
        p.doe(veld);
        EXPECT_EQ(veld.text(), was);
        EXPECT_EQ(wijzigingen.count(), 0);
        EXPECT_EQ(veld.piepen, std::string(p.naam) == "typing" ? 1 : 0) << "only a refused character beeps";

        // At the end of the text the last decimal is stepped: 1.52 becomes 1.53, and 1.5 becomes
        // 1.6. The down button and the Down key then take two steps back, to 1.51 or 1.4.
        veld.setCursorPosition(int(veld.text().size()));
        veld.opknop()->click();
        EXPECT_EQ(veld.text(), p.ongedaan ? QStringLiteral("1.6") : QStringLiteral("1.53")) << "the spin buttons step";
        veld.afknop()->click();
        QTest::keyClick(&veld, Qt::Key_Down);
        EXPECT_EQ(veld.text(), p.ongedaan ? QStringLiteral("1.4") : QStringLiteral("1.51"));
    }
}

TEST(NumberEdit, TheWindowsCreationSetsTheCaretStep)
{
    Veld veld;
    // An increment set before the field is first shown does not last. With 0.1 still in force, the
    // Up key below would give 3.24 instead of 3.15.
    veld.setIncrement(0.1L); // as a window design stores it
    veld.zettekst(QStringLiteral("3.14"));
    veld.show();
    veld.setCursorPosition(4);
    QTest::keyClick(&veld, Qt::Key_Up);
    EXPECT_EQ(veld.text(), QStringLiteral("3.15"));
    // Set once the field exists, an increment holds, also when it is shown again.
    veld.setIncrement(0.5L);
    veld.hide();
    veld.show();
    // 3.15 + 0.5 = 3.65; hiding and showing again has not brought the caret step back.
    QTest::keyClick(&veld, Qt::Key_Up);
    EXPECT_EQ(veld.text(), QStringLiteral("3.65"));
}

TEST(NumberEdit, MinimumHeightFromItsOwnAndTheSystemFont)
{
    const int systeem = QFontMetrics(QApplication::font()).height();
    // With a system font between these sizes, std::min takes the field's own height once and the
    // system's once.
    for (int pixels : {6, 40}) {
        SCOPED_TRACE(pixels);
        Veld veld;
        QFont f = veld.font();
        f.setPixelSize(pixels);
        veld.setFont(f);
        const int eigen = QFontMetrics(f).height();
        const int rand = veld.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &veld);
        // The division is in whole numbers. With an own height of 40, a system height of 16 and a
        // frame of 1 this is 4 + 40 + 4 + 2 = 50.
        EXPECT_EQ(veld.minimumHeight(), std::min(eigen, systeem) / 4 + eigen + 4 * rand + 2);
    }
}

TEST(NumberEdit, ReadOnlyWarnsAndKeeps)
{
    Veld veld;
    veld.zettekst(QStringLiteral("4"));
    veld.setReadOnly(true);
    QTest::keyClick(&veld, Qt::Key_Up);
    veld.opknop()->click();
    QTest::keyClicks(&veld, QStringLiteral("5"));
    EXPECT_EQ(veld.text(), QStringLiteral("4"));
    // Three inputs but two warnings: not every refused input beeps, and the count is part of what
    // is kept.
    EXPECT_EQ(veld.piepen, 2);
}

TEST(NumberEdit, OneChangeNoticePerKeyAndStep)
{
    Veld veld;
    QSignalSpy wijzigingen(&veld, &tnumberedit::OnChange);
    QTest::keyClicks(&veld, QStringLiteral("0.5"));
    EXPECT_EQ(wijzigingen.count(), 3);
    // Switching kans on sends no notice of its own; the count goes from 3 to 4 by the step alone.
    veld.setkans(true);
    QTest::keyClick(&veld, Qt::Key_Up);
    EXPECT_EQ(wijzigingen.count(), 4);
    veld.afknop()->click();
    EXPECT_EQ(veld.text(), QStringLiteral("0.5"));
    EXPECT_EQ(wijzigingen.count(), 5);
    // automatic holds both the check and the notice back.
    veld.setautomatic(true);
    // "2a" would fail the check, so correct() still being true shows that the check did not run.
    veld.setText(QStringLiteral("2a"));
    EXPECT_EQ(wijzigingen.count(), 5);
    EXPECT_TRUE(veld.correct());
    // So does a disabled field.
    veld.setautomatic(false);
    veld.setEnabled(false);
    veld.setText(QStringLiteral("3"));
    EXPECT_EQ(wijzigingen.count(), 5);
}

TEST(NumberEdit, CommaLocale)
{
    // Declared before the field, so that the separators are set when it is made and it is
    // destroyed before them.
    test::Separators komma(QChar(','), QChar('.'));
    Veld veld;
    // The typed point becomes a comma here, the mirror of the row comma_becomes_point.
    QTest::keyClicks(&veld, QStringLiteral("0.25"));
    EXPECT_EQ(veld.text(), QStringLiteral("0,25"));
    EXPECT_EQ(veld.value(), 0.25L);
    veld.setkans(true);
    QTest::keyClick(&veld, Qt::Key_Up);
    EXPECT_EQ(veld.text(), QStringLiteral("0,35"));
    veld.zetwaarde(-2.5L);
    // The field writes a blank after the minus sign, although a typed blank is refused, and must
    // be able to read its own text back.
    EXPECT_EQ(veld.text(), QStringLiteral("- 2,5"));
    EXPECT_EQ(veld.value(), -2.5L);
}

TEST(NumberEdit, FixedIncrementAndValueWrittenDirectly)
{
    Veld veld;
    veld.zettekst(QStringLiteral("2"));
    // Replaces the step of one that a whole number would otherwise take.
    veld.setIncrement(0.25L);
    EXPECT_EQ(veld.Increment(), 0.25L);
    QTest::keyClick(&veld, Qt::Key_Up);
    EXPECT_EQ(veld.text(), QStringLiteral("2.25"));
    // setValue changes the number and leaves the text alone. The next step starts from the number,
    // 7 - 0.25 = 6.75, and only then is the text written anew.
    veld.setValue(7);
    EXPECT_EQ(veld.text(), QStringLiteral("2.25"));
    QTest::keyClick(&veld, Qt::Key_Down);
    EXPECT_EQ(veld.text(), QStringLiteral("6.75"));
}

TEST(NumberEdit, SpinButtonSitsAtTheTextEnd)
{
    Veld veld;
    veld.resize(100, 30);
    veld.show();
    EXPECT_GE(veld.height(), veld.fontMetrics().height());
    QWidget* knoppen = veld.opknop()->parentWidget();
    // The buttons take the last 15 of the 100 pixels, so they start at 85. The text margin is
    // equally wide, which keeps the text from running under them.
    EXPECT_EQ(knoppen->geometry(), QRect(85, 0, 15, veld.height()));
    EXPECT_EQ(veld.textMargins().right(), 15);
    // From right to left the text ends on the left, and both the buttons and the margin have to
    // move there.
    veld.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(knoppen->geometry().left(), 0);
    EXPECT_EQ(veld.textMargins().left(), 15);
    veld.settospin(false);
    EXPECT_FALSE(knoppen->isVisible());
    EXPECT_EQ(veld.textMargins().left(), 0);
}

TEST(NumberEdit, EnteringSelectsAll)
{
    Veld veld;
    veld.zettekst(QStringLiteral("12.5"));
    // Sent straight to the field, so the test does not depend on the window system giving it the
    // focus.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&veld, &in);
    EXPECT_EQ(veld.selectedText(), QStringLiteral("12.5"));
    veld.deselect();
    veld.setAutoSelect(false);
    QApplication::sendEvent(&veld, &in);
    EXPECT_TRUE(veld.selectedText().isEmpty());
}

} // namespace
