#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <numbers>

#include "core/vars.h"
#include "maths/gui/numberedit.h"
#include "testsupport.h"

using namespace pm;

namespace {

constexpr TColor wit = 0xFFFFFF;
constexpr TColor rood = 0x0000FF;

class Veld : public tnumberedit {
public:
    int piepen = 0;

protected:
    void waarschuw() override { ++piepen; }
};

struct Toets {
    const char* naam;
    const char* begin;  // set with zettekst
    int caret;          // -1: at the end
    bool kans;
    const char* typen;  // typed key by key
    std::vector<QKeyCombination> toetsen;
    const char* tekst;
    bool correct;
    long double waarde;
    int piepen = 0;
};

void PrintTo(const Toets& t, std::ostream* os) { *os << t.naam; }

class NumberEditKeys : public ::testing::TestWithParam<Toets> {};

TEST_P(NumberEditKeys, TypingAndStepping)
{
    const Toets& t = GetParam();
    Veld veld;
    veld.resize(120, 24);
    veld.setkans(t.kans);
    veld.zettekst(QString::fromLatin1(t.begin));
    if (t.caret >= 0)
        veld.setCursorPosition(t.caret);
    QTest::keyClicks(&veld, QString::fromLatin1(t.typen));
    for (QKeyCombination k : t.toetsen)
        QTest::keyClick(&veld, k.key(), k.keyboardModifiers());
    EXPECT_EQ(veld.text(), QString::fromLatin1(t.tekst));
    EXPECT_EQ(veld.correct(), t.correct);
    EXPECT_EQ(veld.Color(), t.correct ? wit : rood);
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
    veld.zetwaarde(3);
    veld.zettekst(QString());
    EXPECT_FALSE(veld.correct());
    EXPECT_EQ(veld.Color(), rood);
    EXPECT_EQ(veld.value(), 3); // kept
    veld.setkanleeg(true);
    EXPECT_TRUE(veld.correct());
    EXPECT_EQ(veld.Color(), wit);
}

TEST(NumberEdit, PastedTextIsCheckedNotFiltered)
{
    Veld veld;
    QApplication::clipboard()->setText(QStringLiteral("2a"));
    QTest::keyClick(&veld, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(veld.text(), QStringLiteral("2a"));
    EXPECT_FALSE(veld.correct());
    EXPECT_EQ(veld.Color(), rood);
}

TEST(NumberEdit, EditorDisabledStillSteps)
{
    Veld veld;
    veld.zettekst(QStringLiteral("1.5"));
    veld.setEditorEnabled(false);
    QTest::keyClicks(&veld, QStringLiteral("7"));
    QTest::keyClick(&veld, Qt::Key_Backspace);
    QApplication::clipboard()->setText(QStringLiteral("9"));
    veld.selectAll();
    QTest::keyClick(&veld, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&veld, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(veld.text(), QStringLiteral("1.5"));
    EXPECT_EQ(veld.piepen, 1);
    veld.setCursorPosition(3);
    QTest::keyClick(&veld, Qt::Key_Up);
    EXPECT_EQ(veld.text(), QStringLiteral("1.6"));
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
    EXPECT_EQ(veld.piepen, 2);
}

TEST(NumberEdit, OneChangeNoticePerKeyAndStep)
{
    Veld veld;
    QSignalSpy wijzigingen(&veld, &tnumberedit::OnChange);
    QTest::keyClicks(&veld, QStringLiteral("0.5"));
    EXPECT_EQ(wijzigingen.count(), 3);
    veld.setkans(true);
    QTest::keyClick(&veld, Qt::Key_Up);
    EXPECT_EQ(wijzigingen.count(), 4);
    veld.afknop()->click();
    EXPECT_EQ(veld.text(), QStringLiteral("0.5"));
    EXPECT_EQ(wijzigingen.count(), 5);
    // automatic holds both the check and the notice back.
    veld.setautomatic(true);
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
    test::Separators komma(QChar(','), QChar('.'));
    Veld veld;
    QTest::keyClicks(&veld, QStringLiteral("0.25"));
    EXPECT_EQ(veld.text(), QStringLiteral("0,25"));
    EXPECT_EQ(veld.value(), 0.25L);
    veld.setkans(true);
    QTest::keyClick(&veld, Qt::Key_Up);
    EXPECT_EQ(veld.text(), QStringLiteral("0,35"));
    veld.zetwaarde(-2.5L);
    EXPECT_EQ(veld.text(), QStringLiteral("- 2,5"));
    EXPECT_EQ(veld.value(), -2.5L);
}

TEST(NumberEdit, FixedIncrementAndValueWrittenDirectly)
{
    Veld veld;
    veld.zettekst(QStringLiteral("2"));
    veld.setIncrement(0.25L);
    EXPECT_EQ(veld.Increment(), 0.25L);
    QTest::keyClick(&veld, Qt::Key_Up);
    EXPECT_EQ(veld.text(), QStringLiteral("2.25"));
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
    EXPECT_EQ(knoppen->geometry(), QRect(85, 0, 15, veld.height()));
    EXPECT_EQ(veld.textMargins().right(), 15);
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
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&veld, &in);
    EXPECT_EQ(veld.selectedText(), QStringLiteral("12.5"));
    veld.deselect();
    veld.setAutoSelect(false);
    QApplication::sendEvent(&veld, &in);
    EXPECT_TRUE(veld.selectedText().isEmpty());
}

} // namespace
