// The which-distribution game offscreen, opened through menu code 6019 with a seeded generator,
// a manual clock and scripted messages and file dialogs: a game of each kind, the conclusions,
// the refused inputs, Open and Save, and renders of every page.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/instellingen.h"
#include "core/simklok.h"
#include "core/vars.h"
#include "games/gok.h"
#include "games/gui/kiezenform.h"
#include "platform/random.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Plays the game through its widgets and compares labels, tallies and pictures with values the
// tests work out themselves. withWindow opens the dialog, and the test body runs inside the hook
// that takes the place of the modal loop, so the window is alive only during that call. Time is
// this shared counter: a test sets klok and then calls Timer1Timer, which brings the animation to
// the frame for that moment. Settings live in huidigegok, outside the window; withWindow drops
// them first unless its second argument is false, which a test passes to prepare settings or to
// see them last.
std::int64_t klok = 0;

void withWindow(const std::function<void(Tkiezenform&)>& body, bool verseinstellingen = true)
{
    // With no settings held, the window takes them from the start file or, failing that, from the
    // defaults.
    if (verseinstellingen)
        huidigegok.reset();
    // Seeded before the window opens, so the hidden candidate and the draws repeat from run to
    // run.
    programRandom().seed(93);
    klok = 0;
    // The old clock and the old dialog hook are both kept, and put back after the module returns,
    // so that other tests find them unchanged.
    const tklokbron vorigeklok = zetsimklok([] { return klok; });
    bool seen = false;
    const tmodaaltoner previous = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<Tkiezenform*>(&d);
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
            // The window asks to be maximized; a fixed 1200 by 800 instead makes the layout and
            // the renders independent of the screen.
            f->setWindowState(Qt::WindowNoState);
            f->resize(1200, 800);
            f->show();
            QApplication::processEvents();
            body(*f);
            seen = true;
        }
        return 2;
    });
    startmodule(6019);
    zetmodaaltoner(previous);
    zetsimklok(vorigeklok);
    // Without this check a window that never opened would pass, because none of the checks in the
    // body would have run.
    EXPECT_TRUE(seen);
}

// Runs the animation of the batch to its last frame on the manual clock.
void speelaf(Tkiezenform& f)
{
    // Five seconds is past the end of the longest batch used here, a hundred draws in about four
    // seconds. Adding to klok rather than setting it keeps the time relative to a batch that
    // started later than zero.
    klok += 5000;
    f.Timer1Timer();
}

// Reads one pixel inside the lamp: height 20 for candidate 1, and 60 for the other. Silver is
// unlit, green marks a right conclusion and red a wrong one.
QColor lamp(Tkiezenform& f, int kandidaat) { return f.lampvak->beeld().pixelColor(20, kandidaat == 1 ? 20 : 60); }

QString render(const QString& naam) { return test::renderFolder("games") + "/" + naam + ".png"; }

} // namespace

TEST(WhichDistributionWindow, OpensWithItsTextsAndTheDefaultSettings)
{
    test::WithProfile profiel;
    profiel.profile().zetschakelaar(sw::selbol_gokodds, true);
    // A file name left here would replace the default settings that this test expects.
    startbestandkiezen.clear();
    withWindow([](Tkiezenform& f) {
        EXPECT_EQ(f.windowTitle(), "What distribution is it?");
        EXPECT_EQ(f.Notebook1->currentIndex(), 0);
        EXPECT_EQ(f.Notebook1->tabText(0), " Number pool  ");
        EXPECT_EQ(f.Notebook1->tabText(2), "  Normal distribution  ");
        // The first line is the pool's title and does not count as numbers. The lines below hold 3
        // + 2 + 3 + 3 + 2 + 3 = 16 numbers, the sixteen balls checked further on.
        EXPECT_EQ(f.Memo[1]->toPlainText(), "False dice\n1 1 1\n2 2\n3 3 3\n4 4 4\n5 5\n6 6 6");
        EXPECT_EQ(f.BitBtn2->text(), "Pool 1");
        EXPECT_FALSE(f.BitBtn2->isEnabled());
        EXPECT_FALSE(f.opnieuwbutton->isEnabled());
        EXPECT_TRUE(f.oddsgroep->isVisibleTo(&f));
        EXPECT_EQ(f.oddslabel->text(), "1");
        EXPECT_FALSE(f.scorewaarde->isVisibleTo(&f));
        EXPECT_EQ(f.zwartlabel[0]->text(), "Proportion Black");
        EXPECT_EQ(f.zwartwaarde[1]->text(), "0.60");
        // The slider counts in hundredths, so 60 stands for the proportion 0.60.
        EXPECT_EQ(f.TrackBar[1]->value(), 60);
        // The points for a right answer depend on the page: this is the pool's value, and page 2
        // shows the one for the normal distribution.
        EXPECT_EQ(f.goedpunten->text(), QString::number(instelling->selbol_goedbak));
        EXPECT_FALSE(f.trekkingenwaarde->isVisibleTo(&f));
        // six balls in urn 1, sixteen in urn 2
        EXPECT_EQ(f.balplekken[0].size(), 6u);
        EXPECT_EQ(f.balplekken[1].size(), 16u);
        EXPECT_EQ(lamp(f, 1), QColor(192, 192, 192));
        f.scorecheck->setChecked(true);
        EXPECT_TRUE(f.scorewaarde->isVisibleTo(&f));
        EXPECT_TRUE(f.puntenpaneel->isVisibleTo(&f));
        f.Notebook1->setCurrentIndex(2);
        EXPECT_FALSE(f.ballenradio->isVisibleTo(&f));
        EXPECT_EQ(f.BitBtn3->text(), "Distribution 2");
        EXPECT_EQ(f.goedpunten->text(), QString::number(instelling->selbol_goednorm));
    });
    profiel.profile().zetschakelaar(sw::selbol_gokodds, false);
    withWindow([](Tkiezenform& f) { EXPECT_FALSE(f.oddsgroep->isVisibleTo(&f)); });
}

TEST(WhichDistributionWindow, PoolGameAnimatesTenDrawsAndComputesTheOdds)
{
    test::WithProfile profiel;
    withWindow([](Tkiezenform& f) {
        const QImage leeg = f.steekproefvak->beeld();
        f.batchradio[1]->click(); // 10 X
        f.BitBtn4->click();
        EXPECT_TRUE(f.spelbezig);
        EXPECT_EQ(f.scorewaarde->text(), "-10") << "the draws cost their points at once";
        // The whole batch is drawn at the click; the timer only reveals it. That is why uitkomsten
        // is full here while getoond still has to climb.
        EXPECT_EQ(f.uitkomsten.size(), 10u);
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 30);
        EXPECT_FALSE(f.Memo[0]->isEnabled());
        EXPECT_TRUE(f.BitBtn2->isEnabled());
        klok = 1000;
        f.Timer1Timer();
        // Ten draws take 150 frames, 15 for each draw, at 75 frames a second. After 1000 ms that
        // is frame 75, and 75 / 15 = 5 draws are shown.
        EXPECT_EQ(f.valframe, 75);
        EXPECT_EQ(f.getoond, 5);
        EXPECT_EQ(f.trekkingenwaarde->text(), "5");
        // The shown tallies must add up to the draws shown so far, not to the batch of ten.
        int som = 0;
        for (std::int32_t t : f.tallygetoond)
            som += t;
        EXPECT_EQ(som, 5);
        EXPECT_EQ(f.oddslabel->text(), "1") << "no odds before the batch ends";
        // At 0.075 frame per millisecond, 1986 ms gives 148.95, which has to count as frame 149.
        klok = 1986; // frame 149, the last
        f.Timer1Timer();
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_EQ(f.getoond, 10);
        EXPECT_EQ(f.trekkingenwaarde->text(), "10");
        EXPECT_EQ(f.tallygetoond, f.tallyfinaal);
        // the odds from the tallies: each value once in pool 1 of 6, c of pool 2's 16
        const int c2[] = {3, 2, 3, 3, 2, 3};
        // Sums logarithms of the likelihood ratio and takes the exponential at the end. A draw of
        // a value that pool 2 holds three times multiplies the odds by (1/6) / (3/16) = 0.8889,
        // and one it holds twice by (1/6) / (2/16) = 1.3333.
        long double l = 0;
        for (std::size_t i = 0; i < 6; ++i)
            l += f.tallyfinaal[i] * std::log((1.0L / 6) / (c2[i] / 16.0L));
        EXPECT_EQ(f.oddslabel->text(), gokoddstekst(std::exp(l)));
        EXPECT_NE(f.steekproefvak->beeld(), leeg);
        f.grab().save(render("which-pool-balls-game"));
        f.staafradio->click();
        f.grab().save(render("which-pool-bars-game"));

        // the Must-show values through the window's own odds
        f.tallyfinaal = {1, 0, 1, 0, 0, 0};
        f.berekenodds();
        EXPECT_EQ(f.oddslabel->text(), "0.7901");
        f.tallyfinaal = {0, 0, 0, 0, 2, 0};
        f.berekenodds();
        EXPECT_EQ(f.oddslabel->text(), "1.7778");
    });
}

TEST(WhichDistributionWindow, AHundredDrawsLastFourSecondsAndAPlayDuringAnAnimationStartsAtOnce)
{
    test::WithProfile profiel;
    withWindow([](Tkiezenform& f) {
        f.batchradio[2]->click();
        f.BitBtn4->click();
        EXPECT_EQ(f.scorewaarde->text(), "-100");
        klok = 2000;
        f.Timer1Timer();
        // A hundred draws take 1500 frames in four seconds, so 2000 ms is frame 750 and 750 / 15 =
        // 50 draws are shown.
        EXPECT_EQ(f.valframe, 750);
        EXPECT_EQ(f.getoond, 50);
        klok = 3990;
        f.Timer1Timer();
        EXPECT_TRUE(f.Timer1->isActive()) << "frame 1496 of 1499";
        // Still short of the last frame, so this Play arrives while the first batch is in flight.
        klok = 3995;
        f.batchradio[1]->click();
        f.BitBtn4->click();
        EXPECT_EQ(f.getoond, 100) << "the batch in flight shows whole";
        EXPECT_EQ(f.scorewaarde->text(), "-110");
        // The new batch counts its frames from the moment of its own click; a start time left at 0
        // would show it finished at once.
        EXPECT_EQ(f.starttijd, 3995);
        EXPECT_EQ(f.laatsteframe, 149);
        speelaf(f);
        // Both batches belong to one game, so the sample grows to 100 + 10.
        EXPECT_EQ(f.getoond, 110);
        int som = 0;
        for (std::int32_t t : f.tallygetoond)
            som += t;
        EXPECT_EQ(som, 110);
        f.grab().save(render("which-pool-balls-bars-sample"));
    });
}

TEST(WhichDistributionWindow, ConclusionsScoreAndTheLampsShowTheResultUntilTheMessageCloses)
{
    test::WithProfile profiel;
    withWindow([](Tkiezenform& f) {
        const QImage leeg = f.steekproefvak->beeld();
        std::vector<QString> teksten;
        std::vector<QColor> lampen;
        // The lamps are read inside the responder because they are lit only while the message is
        // open; after the click returns they are silver again. Each message adds one text and two
        // colours, lamp 1 before lamp 2.
        const tmeldingresponder vorige = zetmeldingresponder([&](const tmelding& m) {
            teksten.push_back(m.tekst);
            lampen.push_back(lamp(f, 1));
            lampen.push_back(lamp(f, 2));
            return mrOk;
        });
        f.BitBtn4->click();
        speelaf(f);
        // The hidden candidate, 1 or 2, is read from the window so that the test can choose the
        // right button whatever was drawn.
        const int juist = f.verborgen;
        (juist == 1 ? f.BitBtn2 : f.BitBtn3)->click();
        ASSERT_EQ(teksten.size(), 1u);
        EXPECT_EQ(teksten[0], "Right");
        EXPECT_EQ(lampen[static_cast<std::size_t>(juist - 1)], QColor(0, 255, 0));
        // The index of the other lamp: juist 1 gives 1, and juist 2 gives 0.
        EXPECT_EQ(lampen[static_cast<std::size_t>(2 - juist)], QColor(192, 192, 192));
        // The batch was a single draw, which cost one point.
        EXPECT_EQ(f.scorewaarde->text(), QString::number(instelling->selbol_goedbak - 1));
        EXPECT_EQ(f.goedwaarde->text(), "1");
        EXPECT_EQ(f.spellenwaarde->text(), "1");
        EXPECT_EQ(lamp(f, juist), QColor(192, 192, 192)) << "silver once the message is closed";
        EXPECT_FALSE(f.spelbezig);
        EXPECT_FALSE(f.trekkingenwaarde->isVisibleTo(&f));
        EXPECT_TRUE(f.opnieuwbutton->isEnabled());
        EXPECT_TRUE(f.Memo[0]->isEnabled());

        f.BitBtn4->click();
        speelaf(f);
        // The candidate that is not hidden: 3 - 1 = 2 and 3 - 2 = 1.
        const int fout = 3 - f.verborgen;
        (fout == 1 ? f.BitBtn2 : f.BitBtn3)->click();
        ASSERT_EQ(teksten.size(), 2u);
        EXPECT_EQ(teksten[1], "Wrong");
        // The first message filled entries 0 and 1, so the lamps of the second start at entry 2.
        EXPECT_EQ(lampen[static_cast<std::size_t>(2 + fout - 1)], QColor(255, 0, 0));
        // The score runs on over the games: the first reward, less one point for each of the two
        // draws, less the penalty for the wrong answer.
        EXPECT_EQ(f.scorewaarde->text(), QString::number(instelling->selbol_goedbak - 2 - instelling->selbol_foutbak));
        EXPECT_EQ(f.spellenwaarde->text(), "2");

        // concluding during an animation stops it and leaves an empty sample view
        f.batchradio[1]->click();
        f.BitBtn4->click();
        klok += 500;
        f.Timer1Timer();
        EXPECT_NE(f.steekproefvak->beeld(), leeg);
        // Either button would do, since the checks that follow do not depend on whether the answer
        // was right.
        f.BitBtn2->click();
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_TRUE(f.uitkomsten.empty());
        EXPECT_EQ(f.steekproefvak->beeld(), leeg);

        f.SpeedButton2Click();
        EXPECT_EQ(f.scorewaarde->text(), "0");
        EXPECT_EQ(f.spellenwaarde->text(), "0");
        zetmeldingresponder(vorige);
    });
}

TEST(WhichDistributionWindow, ThePageStaysDuringAGameAndPlayRefusesPoolsItCannotDrawFrom)
{
    test::WithProfile profiel;
    withWindow([](Tkiezenform& f) {
        test::ScriptedDialogs dialogen;
        f.BitBtn4->click();
        f.Notebook1->setCurrentIndex(1);
        // The page change is undone, and the user gets exactly one warning; a second one would
        // mean that going back set off the refusal again.
        EXPECT_EQ(f.Notebook1->currentIndex(), 0);
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_EQ(dialogen.lastText(), "You are in the middle of a game.\r\nFirst draw a conclusion.");
        EXPECT_EQ(dialogen.shown()[0].soort, mtWarning);
        // Clears the game in progress too, so the refusals below start without a game and
        // spelbezig can show that Play began none.
        f.SpeedButton2Click();

        // The first line is the title, and the second holds no number, so the pool is empty.
        f.Memo[1]->setPlainText("Empty\nonly words");
        f.BitBtn4->click();
        EXPECT_EQ(dialogen.lastText(), "Pool 2 holds no numbers");
        EXPECT_FALSE(f.spelbezig);

        const QImage voor = f.potvak[0]->beeld();
        f.Memo[0]->setPlainText("Mine\n1 2.5.1 3");
        // A malformed number is refused as soon as the text changes, before Play is clicked.
        EXPECT_TRUE(f.Memo[0]->property("geweigerd").toBool());
        EXPECT_EQ(f.Memo[0]->toolTip(), "Wrong number in list");
        // This memo still holds the pool of words only and is not marked: an empty pool is refused
        // at Play, not while typing.
        EXPECT_FALSE(f.Memo[1]->property("geweigerd").toBool());
        // The memo itself turns red, not only its frame: its viewport paints the red.
        const auto achtergrond = [](QPlainTextEdit& m) {
            const QImage b = m.viewport()->grab().toImage();
            // A pixel near the bottom right corner, which these short texts do not reach, so it
            // shows the background.
            return b.pixelColor(b.width() - 3, b.height() - 3);
        };
        EXPECT_EQ(achtergrond(*f.Memo[0]), QColor(Qt::red));
        EXPECT_NE(achtergrond(*f.Memo[1]), QColor(Qt::red));
        EXPECT_EQ(f.potvak[0]->beeld(), voor) << "the panes keep their picture";
        f.BitBtn4->click();
        EXPECT_EQ(dialogen.lastText(), "Wrong number in list");
        EXPECT_FALSE(f.spelbezig);
        f.Memo[0]->setPlainText("Mine\n1 2 3");
        EXPECT_FALSE(f.Memo[0]->property("geweigerd").toBool());
        EXPECT_NE(achtergrond(*f.Memo[0]), QColor(Qt::red));
        // An accepted text goes into the settings line by line, with the title as the first entry.
        EXPECT_EQ(huidigegok->pot[0], (QStringList{"Mine", "1 2 3"}));
    });
}

TEST(WhichDistributionWindow, ARefusedSigmaKeepsTheValueInUse)
{
    test::WithProfile profiel;
    withWindow([](Tkiezenform& f) {
        f.Notebook1->setCurrentIndex(2);
        // The limit itself is refused as well, so the bound is exclusive; the 5 that was in use
        // must survive.
        f.sigmaedit[1]->setValue(0.001L);
        EXPECT_EQ(huidigegok->sigma[1], 5);
        // The refusal is marked on the line edit inside the control, not on the control itself.
        QLineEdit* r = f.sigmaedit[1]->findChild<QLineEdit*>();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(invoergeweigerd(*r));
        EXPECT_EQ(r->toolTip(), "The standard deviation must be above 0.001");
        f.sigmaedit[1]->setValue(7);
        EXPECT_EQ(huidigegok->sigma[1], 7);
        EXPECT_FALSE(invoergeweigerd(*r));
        f.muedit[0]->setValue(31);
        EXPECT_EQ(huidigegok->mu[0], 31);
    });
}

TEST(WhichDistributionWindow, ProportionAndNormalGames)
{
    test::WithProfile profiel;
    withWindow([](Tkiezenform& f) {
        f.Notebook1->setCurrentIndex(1);
        f.TrackBar[0]->setValue(30);
        f.TrackBar[1]->setValue(50);
        // Compares long doubles exactly: 30 hundredths has to be worked out in long double, as a
        // value rounded to double on the way would differ wherever long double is wider.
        EXPECT_EQ(huidigegok->proportie[0], 0.3L);
        EXPECT_EQ(f.zwartwaarde[0]->text(), "0.30");
        EXPECT_EQ(f.witwaarde[0]->text(), "0.70");
        f.grab().save(render("which-proportion-balls"));
        f.batchradio[1]->click();
        f.BitBtn4->click();
        speelaf(f);
        const int k = f.zwartfinaal, n = 10;
        // The likelihood of k black in n draws under 0.3 over that under 0.5; the number of orders
        // is the same in both and cancels. With k = 3 this is 0.027 x 0.08235 / 0.000977, about
        // 2.277.
        EXPECT_EQ(f.oddslabel->text(), gokoddstekst(std::pow(0.3L, k) * std::pow(0.7L, n - k) / std::pow(0.5L, n)));
        f.grab().save(render("which-proportion-balls-game"));
        f.staafradio->click();
        f.grab().save(render("which-proportion-bars-game"));
        test::ScriptedDialogs dialogen;
        (f.verborgen == 1 ? f.BitBtn2 : f.BitBtn3)->click();
        EXPECT_EQ(dialogen.lastText(), "Right");
        EXPECT_EQ(f.scorewaarde->text(), QString::number(instelling->selbol_goedprop - 10));
        // Back to the state before a game, with the score at 0, which the count for the normal
        // distribution below starts from.
        f.SpeedButton2Click();
        f.grab().save(render("which-proportion-bars"));

        f.Notebook1->setCurrentIndex(2);
        f.grab().save(render("which-normal"));
        f.batchradio[0]->click();
        f.BitBtn4->click();
        speelaf(f);
        f.batchradio[1]->click();
        f.BitBtn4->click();
        speelaf(f);
        // The batch of one and the batch of ten stay together in one game.
        ASSERT_EQ(f.uitkomsten.size(), 11u);
        long double s = 0, q = 0;
        for (const tposition& t : f.uitkomsten) {
            s += t.waarde;
            q += t.waarde * t.waarde;
        }
        // The sums of squared distances to the means 20 and 25, expanded so that s and q are
        // enough: the sum of (x - m)² is q - 2sm + 11m².
        const long double d1 = q - 2 * s * 20 + 11 * 400.0L, d2 = q - 2 * s * 25 + 11 * 625.0L;
        // The 50 is twice the square of a standard deviation of 5. It is the same for both
        // distributions, so the factors in front of the exponentials cancel. A single draw of 20
        // would have distances 0 and 25 and give exp(0.5), about 1.65.
        EXPECT_EQ(f.oddslabel->text(), gokoddstekst(std::exp(-d1 / 50 + d2 / 50)));
        // the dots stand above the axis, stacked
        for (const tposition& t : f.uitkomsten)
            EXPECT_LT(t.y, f.steekproefvak->height());
        f.grab().save(render("which-normal-game"));
        (f.verborgen == 1 ? f.BitBtn3 : f.BitBtn2)->click();
        EXPECT_EQ(dialogen.lastText(), "Wrong");
        EXPECT_EQ(f.scorewaarde->text(), QString::number(-11 - instelling->selbol_foutnorm));
        // The odds fall back to even once the game is concluded.
        EXPECT_EQ(f.oddslabel->text(), "1");
    });
}

TEST(WhichDistributionWindow, OpenAndSaveThroughTheFileDialogs)
{
    test::WithProfile profiel;
    QTemporaryDir map;
    const QString eigen = map.filePath("mine.gok");
    {
        tgok g;
        g.pot[0] = {"Mine", "7 8 9"};
        g.mu[1] = 44;
        ASSERT_TRUE(g.bewaar(eigen));
    }
    const QString kapot = map.filePath("broken.gok");
    {
        QFile f(kapot);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The length is given because the data contains zero bytes; without it the array would end
        // at the first one.
        f.write(QByteArray("\x01\0\0\0\x7f\0\0\0", 8));
    }
    QString antwoord;
    std::vector<tbestandsvraag> vragen;
    // The answer is captured by reference, so each click on Open or Save gets the path that
    // antwoord holds at that moment. The questions are kept to check the filter and the extension.
    const tbestandsresponder vorige = zetbestandsresponder([&](tbestandsvraag& v, QString& gekozen) {
        vragen.push_back(v);
        gekozen = antwoord;
        return true;
    });
    withWindow([&](Tkiezenform& f) {
        test::ScriptedDialogs dialogen;
        f.Memo[1]->setPlainText("Typed\n4 4 5");
        antwoord = kapot;
        f.openbutton->click();
        ASSERT_EQ(vragen.size(), 1u);
        EXPECT_EQ(vragen[0].filter, "*.gok|*.gok");
        EXPECT_EQ(vragen[0].standaardextensie, "gok");
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_TRUE(dialogen.lastText().contains(kapot));
        EXPECT_EQ(f.Memo[1]->toPlainText(), "Typed\n4 4 5") << "a failed Open keeps what was typed";

        antwoord = eigen;
        f.openbutton->click();
        EXPECT_EQ(f.Memo[0]->toPlainText(), "Mine\n7 8 9");
        EXPECT_EQ(f.muedit[1]->value(), 44);
        EXPECT_EQ(f.balplekken[0].size(), 3u);

        const QString nieuw = map.filePath("saved.gok");
        antwoord = nieuw;
        // Changed after Open, so the saved file must combine what was loaded with what was set in
        // the window.
        f.TrackBar[0]->setValue(20);
        f.bewaarbutton->click();
        tleesuitkomst u = tleesuitkomst::gelezen;
        // The result tests false when the file cannot be read, so it is checked before its fields
        // are used.
        auto terug = tgok::leesbestand(nieuw, u);
        ASSERT_TRUE(terug);
        EXPECT_EQ(terug->pot[0], (QStringList{"Mine", "7 8 9"}));
        EXPECT_EQ(terug->proportie[0], 0.2L);
        EXPECT_EQ(terug->mu[1], 44);

        // a failed save names the file and the file that was there stays
        QFile oud(nieuw);
        ASSERT_TRUE(oud.open(QIODevice::ReadOnly));
        // Kept as bytes, so that even a partly written file would be noticed after the failed
        // save.
        const QByteArray voor = oud.readAll();
        oud.close();
        // A line of 40000 digits makes the save fail, although the path itself can be written.
        f.Memo[0]->setPlainText("N\n" + QString(40000, QChar('1')));
        f.bewaarbutton->click();
        EXPECT_EQ(dialogen.lastText(), "Cannot save " + nieuw);
        ASSERT_TRUE(oud.open(QIODevice::ReadOnly));
        EXPECT_EQ(oud.readAll(), voor);
    });
    zetbestandsresponder(vorige);
    // the settings last after the window closed
    ASSERT_TRUE(huidigegok);
    EXPECT_EQ(huidigegok->mu[1], 44);
    // Passing false keeps huidigegok, so a second window has to show the value the first one left.
    withWindow([](Tkiezenform& f) { EXPECT_EQ(f.muedit[1]->value(), 44); }, false);
}

TEST(WhichDistributionWindow, RendersEveryPageBeforeAGame)
{
    test::WithProfile profiel;
    withWindow([](Tkiezenform& f) {
        EXPECT_TRUE(f.grab().save(render("which-pool-balls")));
        f.staafradio->click();
        EXPECT_TRUE(f.grab().save(render("which-pool-bars")));
    });
}

TEST(WhichDistributionWindow, InfoAndTheRulesOfTheGamePerPage)
{
    test::WithProfile profiel;
    // the balloon shows a line break of "\r\n" as one
    const auto zonderr = [](QString t) { return t.remove(QLatin1Char('\r')); };
    withWindow([&](Tkiezenform& f) {
        f.inforbutton->click();
        ASSERT_EQ(f.hints().size(), 3u);
        EXPECT_TRUE(zonderr(f.hints()[0]->tekst()).startsWith("A sample is drawn from one of the two distributions.\nYour task"));
        EXPECT_EQ(f.hints()[1]->tekst(), "Here you can alter the parameters of the distribution.");
        EXPECT_TRUE(f.hints()[2]->tekst().startsWith("When the game is started, these two buttons are activated."));
        f.regelsbutton->click();
        // Picks the balloon that is visible and opens with the words of the rules, as the window
        // has other balloons among its children. With none found it returns an empty string, on
        // which the checks fail.
        auto regels = [&] {
            for (tballonhint* h : f.findChildren<tballonhint*>())
                if (h->isVisible() && h->tekst().startsWith("Every time"))
                    return zonderr(h->tekst());
            return QString();
        };
        EXPECT_TRUE(regels().contains("There is a 50% probability of Pool 1 and a 50% probability of Pool 2.\nYour task"));
        EXPECT_TRUE(regels().endsWith("you can start all over again."));
        f.Notebook1->setCurrentIndex(1);
        f.regelsbutton->click();
        EXPECT_TRUE(regels().contains("drawn from distribution 1 or distribution 2.\nYou start"));
    });
}

TEST(WhichDistributionWindow, TheStartFileGivesTheSettingsOrOneMessageAndTheDefaults)
{
    test::WithProfile profiel;
    QTemporaryDir map;
    tgok g;
    g.pot[1] = {"Start", "3 4"};
    ASSERT_TRUE(g.bewaar(map.filePath("start.gok")));
    startbestandkiezen = map.filePath("start.gok");
    withWindow([](Tkiezenform& f) { EXPECT_EQ(f.Memo[1]->toPlainText(), "Start\n3 4"); });
    startbestandkiezen = map.filePath("missing.gok");
    // Set up before the window opens, because the message about the missing file belongs to the
    // opening and not to anything the body does.
    test::ScriptedDialogs dialogen;
    withWindow([](Tkiezenform& f) { EXPECT_EQ(f.Memo[0]->toPlainText(), "Fair dice\n1 2 3 4 5 6"); });
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), "Cannot open " + map.filePath("missing.gok"));
    startbestandkiezen.clear();
}

TEST(WhichDistributionWindow, SettingsBeyondTheRoundScalesStillDraw)
{
    test::WithProfile profiel;
    huidigegok = std::make_unique<tgok>();
    // Far beyond what a 64-bit integer holds, so a scale rounded through one would overflow.
    huidigegok->pot[1] = {"Wide", "1 100000000000000000000000000"};
    huidigegok->mu = {1e30L, -1e30L};
    // The zero is put straight into the settings and so passes by the check on typed input; the
    // page must still draw, and Play must refuse it.
    huidigegok->sigma = {1e28L, 0};
    withWindow(
        [](Tkiezenform& f) {
            f.staafradio->click();
            f.Notebook1->setCurrentIndex(2);
            EXPECT_FALSE(f.normaalvak->beeld().isNull());
            test::ScriptedDialogs dialogen;
            f.BitBtn4->click();
            EXPECT_EQ(dialogen.lastText(), "The standard deviation must be above 0.001");
            // The refused deviation concerns only its own page: a game on the pools still starts.
            f.Notebook1->setCurrentIndex(0);
            f.BitBtn4->click();
            speelaf(f);
            EXPECT_EQ(f.getoond, 1);
        },
        false);
}
