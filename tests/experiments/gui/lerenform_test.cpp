// The typing-prediction window offscreen, opened through menu code 5011: the training box's
// keys, the start after the fortieth digit, a long game, and the table kept for the next
// opening.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "experiments/gui/lerenform.h"
#include "testsupport.h"
#include "viastart.h"

using namespace pm;

namespace {

// The body runs while the window is open, so whatever a test needs after closing has to be copied
// out of it first.
void withWindow(const std::function<void(Tlerenform&)>& body) { test::viastart<Tlerenform, 1>(5011, body); }

// Sends a separate key press for each digit, so each passes through the training box's own key
// handling instead of being set as text.
void train(Tlerenform& f, const QString& digits)
{
    for (QChar c : digits)
        QTest::keyClick(f.Edit1, c.toLatin1());
}

} // namespace

TEST(TypingPredictionWindow, TrainingTakesFortyDigitsOnly)
{
    test::ScriptedDialogs dialogs;
    withWindow([&](Tlerenform& f) {
        QTest::keyClicks(f.Edit1, QStringLiteral("0a1b"));
        EXPECT_EQ(f.Edit1->text(), "01");
        QTest::keyClick(f.Edit1, Qt::Key_Backspace);
        EXPECT_EQ(f.Edit1->text(), "01") << "no Backspace";
        // The box already holds 01, so 2 + 2 + 36 digits bring it to exactly forty.
        train(f, QStringLiteral("11") + QString(36, QLatin1Char('0')));
        EXPECT_EQ(f.Edit1->text().size(), 40);
        EXPECT_FALSE(f.model.gestart);
        QTest::keyClick(f.Edit1, '1'); // the first key after the fortieth digit starts the game
        EXPECT_EQ(f.Edit1->text().size(), 40);
        EXPECT_TRUE(f.model.gestart);
        EXPECT_FALSE(f.Edit1->isEnabled());
        EXPECT_EQ(dialogs.lastText(), "The program knows enough to start");

        // Read before the key goes in, since the turn may replace the prediction. One hit in one
        // turn gives 100.0 %.
        const char predicted = f.model.huidigevoorspelling;
        QTest::keyClick(&f, predicted);
        EXPECT_EQ(f.percentagelabel->text(), "100.0 %");
        // A key that is no digit must not count as a turn, so the total stays at 1.
        QTest::keyClick(&f, 'x');
        EXPECT_EQ(f.model.aantalgetikt, 1);
    });
}

TEST(TypingPredictionWindow, LongGameAndTheTableForTheNextOpening)
{
    test::ScriptedDialogs dialogs;
    QString count001;
    withWindow([&](Tlerenform& f) {
        train(f, QString(20, QLatin1Char('0')) + QString(20, QLatin1Char('1')));
        // This key starts the game but is not itself a turn, which is why the total below is
        // exactly 2500.
        QTest::keyClick(f.Edit1, '0');
        // Calls the turn directly, without key events, in the repeating pattern 1, 0, 0.
        for (int i = 0; i < 2500; ++i)
            f.beurt(i % 3 == 0 ? '1' : '0');
        EXPECT_EQ(f.model.aantalgetikt, 2500);
        // The history is indexed by turn number, so its entry 2500 must equal the running total of
        // hits.
        EXPECT_EQ(f.model.scorehistorie[2500], f.model.aantalgoed);
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/typing-prediction-2500.png"));
        count001 = f.DrawGrid1->item(4, 1)->text();
    });
    // Nothing is typed in this second window, because new training would replace the table.
    withWindow([&](Tlerenform& f) {
        EXPECT_EQ(f.DrawGrid1->item(4, 1)->text(), count001) << "the previous game's table until the new training";
    });
}
