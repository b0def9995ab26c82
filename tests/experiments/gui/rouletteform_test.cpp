// The roulette window offscreen, opened through menu code 5008 with a seeded generator: bets
// placed by clicking the table, spins made with Next and the timer, the end of a game.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/instellingen.h"
#include "experiments/gui/rouletteform.h"
#include "games/simvensters.h"
#include "platform/random.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"
#include "viastart.h"

using namespace pm;

namespace {

// Plays roulette through the window's own widgets and compares labels, bars and sampled table
// colours with the model and with hand-worked payouts. The generator is seeded before the window
// opens, so every body starts from the same random state and a run can be repeated. Bodies place
// bets with the helpers below, then make throws through Begin, Next or direct timer calls. Player
// arrays are used from index 1 to roulettespelers.
void withWindow(const std::function<void(Tshowrouletteform&)>& body)
{
    programRandom().seed(3);
    test::viastart<Tshowrouletteform, 11>(5008, body);
}

// Takes the cell's rectangle from the table class itself, so the click follows the layout and no
// coordinates are fixed here.
void clickNumber(Tshowrouletteform& f, int n)
{
    QTest::mouseClick(f.tafel, Qt::LeftButton, {}, troulettetafel::celvan(n).center());
}

// The player's button comes first so that the kind and the table click belong to that player. The
// kind must match a list entry's text, because findText gives -1 for an unknown text and that
// would clear the selection.
void bet(Tshowrouletteform& f, int player, const QString& kind, int number)
{
    f.spelerknop[player]->click();
    f.soortlijst[player]->setCurrentIndex(f.soortlijst[player]->findText(kind));
    clickNumber(f, number);
}

// Samples a point 3 pixels in from the lower left corner, inside the border and away from the
// centre of the cell. Cell coordinates are used directly as image pixels, which holds at a device
// pixel ratio of 1.
QColor cellColour(Tshowrouletteform& f, int n)
{
    const QImage img = f.tafel->grab().toImage();
    const QRect c = troulettetafel::celvan(n);
    return img.pixelColor(c.left() + 3, c.bottom() - 3);
}

// Stakes and payouts only move money between players and bank, so this sum must stay the same from
// throw to throw.
int assetsTotal(const Tshowrouletteform& f)
{
    int s = 0;
    for (int i = 1; i <= roulettespelers; ++i)
        s += f.spelerbezit[i]->value();
    return s + f.banklabel->text().toInt();
}

} // namespace

TEST(RouletteWindow, ClickingTheTablePlacesTheBetOnTheKindsNumbers)
{
    struct Case {
        const char* kind;
        int clicked;
        const char* hint;
        int covered, notCovered;
    };
    // The number not covered lies close to the bet, so a bet one cell too wide shows up: 34 is in
    // the same row of three as 35 and 36 but outside the four 32, 33, 35, 36.
    const Case cases[] = {
        {"six", 36, "six:31,32,33,34,35,36", 31, 30},
        {"two horizontal", 35, "two horizontal:32,35", 32, 33},
        {"four", 36, "four:32,33,35,36", 33, 34},
        {"single", 17, "single:17", 17, 18},
    };
    withWindow([&](Tshowrouletteform& f) {
        // The cases share one window and one player, so each bet must also wipe the one before: 33
        // belongs to the six and has to be white again under two horizontal.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.kind);
            bet(f, 3, QString::fromLatin1(c.kind), c.clicked);
            EXPECT_EQ(f.spelerknop[3]->toolTip(), QString::fromLatin1(c.hint));
            EXPECT_EQ(f.huidigespeler, 3);
            EXPECT_EQ(cellColour(f, c.covered), QColor(Qt::magenta));
            EXPECT_EQ(cellColour(f, c.notCovered), QColor(Qt::white));
        }
        // Colour on a red number takes the wheel's reds: 16 is red, 24 black.
        bet(f, 4, QStringLiteral("Colour"), 1);
        EXPECT_EQ(cellColour(f, 16), QColor(Qt::magenta));
        EXPECT_EQ(cellColour(f, 24), QColor(Qt::white));
        // Entering another player's stake shows that player's bet.
        f.spelerinzet[3]->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(f.huidigespeler, 3);
        // Player 3's last bet is single 17, so 16, just now magenta for player 4's Colour bet,
        // must lose its mark.
        EXPECT_EQ(cellColour(f, 16), QColor(Qt::white));
    });
}

TEST(RouletteWindow, EachSpinSettlesTheBetsShownOnTheTable)
{
    test::ScriptedDialogs dialogs;
    withWindow([](Tshowrouletteform& f) {
        bet(f, 1, QStringLiteral("single"), 17);
        f.spelerbezit[2]->setValue(0);
        EXPECT_FALSE(f.spelerbalk[2]->isVisible());
        // Taken after player 2 is emptied; taken earlier, it would still hold that player's money
        // and the comparison in the loop would fail.
        const int total = assetsTotal(f);
        f.Startbutton->click();
        EXPECT_FALSE(f.spelerinzet[1]->isEnabled());
        EXPECT_FALSE(f.vulbutton->isEnabled());
        int expected = 300;
        bool sawZero = false;
        for (int spin = 1; spin <= 60; ++spin) {
            // Begin already made throw 1, so Next is needed from the second round on.
            if (spin > 1)
                f.verderbutton->click();
            ASSERT_EQ(f.aantallabel->text(), QString::number(spin));
            const QString thrown = f.worplabel->text();
            // A stake of 10 on a single number wins 35 times itself or is lost: two misses and a
            // hit take 300 to 290, 280 and 630.
            expected += thrown == QLatin1String("17") ? 350 : -10;
            ASSERT_EQ(f.spelerbezit[1]->value(), expected) << "thrown " << thrown.toStdString();
            EXPECT_EQ(assetsTotal(f), total);
            EXPECT_EQ(f.spelerbezit[2]->value(), 0);
            // A player who starts with nothing takes no part and must not be reported as going
            // broke.
            EXPECT_FALSE(f.spelerlabel[2]->isVisible());
            const bool zero = thrown == QLatin1String("0");
            EXPECT_EQ(f.nulcel->palette().color(QPalette::Window), zero ? QColor(0, 255, 0) : QColor(Qt::white));
            sawZero = sawZero || zero || thrown == QLatin1String("00");
            for (int i = 1; i <= roulettespelers; ++i) {
                if (f.model.bezit[i] >= 1) {
                    // One pixel stands for 4 units in whole-number division, so 300 gives a width
                    // of 75, and maxbreedte caps the amount first.
                    EXPECT_EQ(f.spelerbalk[i]->width(), std::min(f.model.bezit[i], f.maxbreedte) / 4);
                }
            }
            // During a run only the thrown number is marked.
            if (!zero && thrown != QLatin1String("00")) {
                EXPECT_EQ(cellColour(f, thrown.toInt()), QColor(0, 255, 0));
            }
        }
        // Guards the checks on the zero cell, which would prove little without a zero thrown. It
        // depends on the seed and on the 60 spins, so changing either can make it fail.
        EXPECT_TRUE(sawZero);
        QImage render = f.grab().toImage();
        EXPECT_TRUE(render.save(test::renderFolder("experiments") + "/roulette-run.png"));
        f.Stopbutton->click();
        EXPECT_TRUE(f.spelerinzet[1]->isEnabled());
        EXPECT_TRUE(f.Startbutton->isEnabled());
        // With the run stopped, the table goes back to showing the current player's bet.
        EXPECT_EQ(cellColour(f, 17), QColor(Qt::magenta));
    });
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(RouletteWindow, OnlyAWheelWithDoubleZeroThrowsIt)
{
    for (const bool singleZero : {true, false}) {
        SCOPED_TRACE(singleZero ? "single zero" : "double zero");
        test::WithProfile profile;
        // Set before the window opens, so that the window is built with this choice.
        profile.profile().zetschakelaar(sw::selbol_nul, singleZero);
        withWindow([&](Tshowrouletteform& f) {
            EXPECT_EQ(f.dubbelnulcel->isVisible(), !singleZero);
            // At stake 1, even 400 lost throws take only 400 of the 100000, so nobody goes broke
            // and the game can't end inside the loop.
            f.bezitedit->setValue(100000);
            f.inzetedit->setValue(1);
            f.vulbutton->click();
            f.SpeedButton2->click();
            f.Startbutton->click();
            bool sawDoubleZero = false;
            for (int i = 0; i < 400; ++i) {
                f.Timer1Timer();
                sawDoubleZero = sawDoubleZero || f.worplabel->text() == QLatin1String("00");
            }
            EXPECT_EQ(sawDoubleZero, !singleZero);
            f.Stopbutton->click();
        });
    }
}

TEST(RouletteWindow, TheLastPlayerGoingBrokeEndsTheGame)
{
    struct Case {
        int answer;
        bool refilled;
    };
    for (const Case c : {Case{mrOk, true}, Case{2, false}}) {
        SCOPED_TRACE(c.answer);
        test::ScriptedDialogs dialogs;
        // Queued before the game starts, because the closing message appears in the middle of a
        // click on Next and needs its answer there.
        dialogs.answer(c.answer);
        withWindow([&](Tshowrouletteform& f) {
            f.bezitedit->setValue(20);
            f.inzetedit->setValue(10);
            f.vulbutton->click();
            // Different assets, so that the players go broke at different spins.
            for (int i = 1; i <= roulettespelers; ++i) {
                f.soortlijst[i]->setCurrentIndex(0);
                // Player 1 can pay one stake and player 2 two. These amounts also differ from the
                // 20 in the edit box, except for player 2, so the refill check below shows which
                // source is used.
                f.spelerbezit[i]->setValue(10 * i);
            }
            f.Startbutton->click();
            QString lastCount;
            bool sawBrokeLabel = false;
            // Runs until the closing message appears; 500 is only a bound that keeps a game
            // without an end from hanging the test.
            for (int spin = 0; spin < 500 && dialogs.shown().empty(); ++spin) {
                lastCount = f.aantallabel->text();
                for (int i = 1; i <= roulettespelers; ++i)
                    if (f.spelerlabel[i]->isVisible()) {
                        EXPECT_EQ(f.spelerlabel[i]->text(), faillietlabel(f.model.failliet[i]));
                        sawBrokeLabel = true;
                    }
                f.verderbutton->click();
            }
            ASSERT_EQ(dialogs.shown().size(), 1u);
            EXPECT_TRUE(sawBrokeLabel);
            // The count was read before the last click, which made one more throw: 41 on the label
            // means 42 in the message. It can't be read afterwards, since a refill sets the label
            // to dots.
            EXPECT_EQ(dialogs.lastText(), "The game is finished after  " + QString::number(lastCount.toInt() + 1) + "  throws.");
            EXPECT_EQ(f.isVisible(), c.refilled);
            if (c.refilled) {
                for (int i = 1; i <= roulettespelers; ++i) {
                    EXPECT_EQ(f.spelerbezit[i]->value(), 20);
                    EXPECT_TRUE(f.spelerbalk[i]->isVisible());
                }
                EXPECT_EQ(f.banklabel->text(), QStringLiteral("0"));
                EXPECT_EQ(f.aantallabel->text(), QStringLiteral("..."));
                EXPECT_TRUE(f.Startbutton->isEnabled());
                EXPECT_FALSE(f.Stopbutton->isEnabled());
            }
        });
    }
}

TEST(RouletteWindow, ClearRefillsAndResetsTheCount)
{
    withWindow([](Tshowrouletteform& f) {
        f.Startbutton->click();
        f.verderbutton->click();
        f.Stopbutton->click();
        // Begin and one Next make two throws, so Clear has a count to reset.
        ASSERT_EQ(f.aantallabel->text(), QStringLiteral("2"));
        f.wisbutton->click();
        EXPECT_EQ(f.aantallabel->text(), QStringLiteral("..."));
        EXPECT_EQ(f.banklabel->text(), QStringLiteral("0"));
        EXPECT_FALSE(f.bankbalk->isVisible());
        for (int i = 1; i <= roulettespelers; ++i)
            EXPECT_EQ(f.model.bezit[i], 300);
    });
}
