// The normal-form window offscreen, on games built in the test with fixed text measures (every
// text 13 pixels high, 8 per character, so W = 16): display modes, cells, clicks into the tree,
// the output table and its destinations, Autofit, the 2x2 hand-over and renders.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "../benoemdespellen.h"
#include "../vastemaat.h"
#include "core/errors.h"
#include "core/gui/modaal.h"
#include "core/vars.h"
#include "decisions/gui/mixed.h"
#include "decisions/gui/normal.h"
#include "decisions/varsmixed.h"
#include "output/gui/printselform.h"
#include "output/tabel.h"
#include "output/woordform.h"
#include "output/tekstuitvoer.h"
#include "platform/zip/ziparchive.h"
#include "testsupport.h"

namespace pm {
namespace {

using test::Spel;

// TColor keeps blue in its high byte, so 0xFFFF00 is full blue plus full green. Read as ordinary
// RGB the same number would be yellow.
constexpr TColor aqua = 0xFFFF00;

// Swaps the game's text measure for the fixed one, so that the pixel widths expected below don't
// depend on installed fonts. The tests here do this before prepareform.
void vast(Spel& s)
{
    s.g->maat = std::make_shared<test::Acht>();
}

QStringList rijen(TNormalForm& f)
{
    QStringList r;
    // Row 0 holds the column names, so strategies run from 1 to rowCount() - 1 and an empty list
    // gives an empty result.
    for (int i = 1; i < f.DrawGrid1->rowCount(); ++i)
        r << f.geefnaamrij(i).tekst;
    return r;
}

QStringList kolommen(TNormalForm& f)
{
    QStringList r;
    for (int i = 1; i < f.DrawGrid1->columnCount(); ++i)
        r << f.geefnaamkolom(i).tekst;
    return r;
}

// A click on grid cell (column, row) through the grid's viewport.
void klik(TNormalForm& f, int kolom, int rij)
{
    // The parameters come as column, row, while the model's index takes row, column. Scrolling
    // comes first because visualRect of a cell out of view lies outside the viewport, and a click
    // at its centre would hit nothing.
    QTableWidget& g = *f.DrawGrid1;
    g.scrollTo(g.model()->index(rij, kolom));
    const QRect vak = g.visualRect(g.model()->index(rij, kolom));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, vak.center());
}

void render(TNormalForm& f, const QString& naam)
{
    // Pending layout and paint events are handled first, so the picture shows the state after the
    // last click. A failed save ends only this helper; the calling test goes on with its failure
    // recorded.
    QApplication::processEvents();
    const QImage beeld = f.grab().toImage();
    ASSERT_TRUE(beeld.save(test::renderFolder(QStringLiteral("normal")) + QLatin1Char('/') + naam));
}

// The window on a named game with the fixed measures, prepared and shown.
struct Open {
    // The game is declared before the window, so it is built first and destroyed last: the window
    // never outlives the game it shows.
    Spel s;
    TNormalForm f;
    explicit Open(void (*bouw)(Spel&))
    {
        bouw(s);
        vast(s);
        f.prepareform();
        f.show();
    }
};

// Runs each test without a current mixed game and clears whatever it leaves behind. The hand-over
// tests depend on this, since they check that the game from before the hand-over comes back, and
// in one of them that is no game at all.
class NormalWindow : public ::testing::Test {
protected:
    void SetUp() override { huidigemixed.reset(); }
    void TearDown() override { huidigemixed.reset(); }
    test::WithProfile profiel;
    test::ScriptedDialogs dialogen;
};

TEST_F(NormalWindow, TheIrrelevantChoiceInEveryMode)
{
    Open o(test::irrelevant);
    Spel& s = o.s;
    TNormalForm& f = o.f;
    EXPECT_EQ(f.windowTitle(), "NormalForm");
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f.RadioGroup1->title(), "Dominated");
    EXPECT_EQ(f.items[2]->text(), "Dominated gray");
    EXPECT_EQ(f.CheckBox1->text(), "Underline");
    ASSERT_EQ(f.DrawGrid1->rowCount(), 5);
    ASSERT_EQ(f.DrawGrid1->columnCount(), 3);
    EXPECT_EQ(rijen(f), QStringList({"Ll", "Lr", "Rl", "Rr"}));
    EXPECT_EQ(kolommen(f), QStringList({"u", "d"}));
    EXPECT_TRUE(f.Button1->isHidden());

    // Cell positions count from 0, row by row. With two columns, column 2 of row 3 is 2 * (3 - 1)
    // + (2 - 1) = 5, and of row 4 it is 2 * 3 + 1 = 7.
    EXPECT_EQ(f.givenummer(2, 3), 5);
    EXPECT_EQ(f.givenummer(2, 4), 7);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 2; ++c)
            EXPECT_EQ(f.celbeeld(c, r, 0).vulling == aqua, c == 2 && r >= 3) << c << "," << r;

    // Slots at least 2W div 3 = 10 wide, W div 8 = 2 apart, from the left edge + 5.
    const tcelbeeld ul = f.celbeeld(1, 1, 100);
    // Each payoff takes a slot of 10 plus a gap of 2. From a left edge of 100 the right ends are
    // therefore 100 + 5 + 12 = 117 and 100 + 5 + 24 = 129.
    ASSERT_EQ(ul.uitbetalingen.size(), 2u);
    EXPECT_EQ(ul.uitbetalingen[0].tekst, "3");
    EXPECT_EQ(ul.uitbetalingen[0].rechts, 100 + 5 + 10 + 2);
    EXPECT_EQ(ul.uitbetalingen[1].rechts, 100 + 5 + 2 * 12);
    EXPECT_TRUE(ul.uitbetalingen[0].onderstreept);
    // In the two R rows player 2 gets an underline in both columns: payoffs that tie for best
    // response are all underlined, not just the first.
    for (int r = 3; r <= 4; ++r)
        for (int c = 1; c <= 2; ++c)
            EXPECT_TRUE(f.celbeeld(c, r, 0).uitbetalingen[1].onderstreept) << c << "," << r;
    EXPECT_EQ(f.breedtepayoff({3, 1}), 10 + 2 * 12);
    // The six characters of -12345 measure 48, so that slot grows from 12 to 50 while the other
    // stays at 12: 10 + 50 + 12 = 72.
    EXPECT_EQ(f.breedtepayoff({-12345, 1}), 10 + (6 * 8 + 2) + 12) << "a text wider than the slot";
    render(f, "irrelevant-mode0.png");

    // Nothing is recomputed: a changed table entry stays through every mode.
    s.g->uitbetalingstabel[0] = 9;
    // Mode 1 merges Rl and Rr, which differ only in a choice that R makes irrelevant, into one row
    // R*. That leaves three strategies plus the header, and the equilibrium cell moves up to row
    // 3.
    f.items[1]->click();
    EXPECT_EQ(rijen(f), QStringList({"Ll", "Lr", "R*"}));
    EXPECT_EQ(f.DrawGrid1->rowCount(), 4);
    EXPECT_EQ(f.celbeeld(2, 3, 0).vulling, aqua);
    EXPECT_EQ(f.celbeeld(1, 1, 0).uitbetalingen[0].tekst, "9");

    f.items[2]->click();
    EXPECT_EQ(rijen(f), QStringList({"Ll", "Lr", "R*"}));
    // Mode 2 keeps the strictly dominated Lr in the grid but greys both its background and its
    // payoffs. Weak dominance is not enough for this, which is why row 1 has to stay as it was.
    for (int c = 1; c <= 2; ++c) {
        const tcelbeeld lr = f.celbeeld(c, 2, 0);
        EXPECT_TRUE(lr.gedomineerd);
        EXPECT_EQ(lr.vulling, 0xF5F5F5u);
        for (const auto& u : lr.uitbetalingen)
            EXPECT_EQ(u.kleur, 0x808080u);
        EXPECT_FALSE(f.celbeeld(c, 1, 0).gedomineerd) << "Ll is only weakly dominated";
    }
    EXPECT_EQ(f.celbeeld(2, 3, 0).vulling, aqua);
    render(f, "irrelevant-mode2.png");

    // Mode 3 leaves Lr out altogether. Going back to mode 0 must then bring all four rows back, so
    // the reduced modes may not destroy the full strategy list.
    f.items[3]->click();
    EXPECT_EQ(rijen(f), QStringList({"Ll", "R*"}));
    f.items[0]->click();
    EXPECT_EQ(rijen(f), QStringList({"Ll", "Lr", "Rl", "Rr"}));
    EXPECT_EQ(f.celbeeld(1, 1, 0).uitbetalingen[0].tekst, "9");
}

TEST_F(NormalWindow, ClickMarksTheCellsStrategiesInTheTree)
{
    Spel s;
    test::irrelevant(s);
    vast(s);
    TNormalForm f;
    f.prepareform();
    // The size is set and the events handled before the first click, so that the cells have their
    // final places when klik asks for them.
    f.resize(600, 300);
    f.show();
    QApplication::processEvents();
    QSignalSpy gemarkeerd(&f, &TNormalForm::marked);
    tgamesboom& g = *s.g;
    klik(f, 2, 3); // (d, Rl)
    EXPECT_EQ(gemarkeerd.count(), 1);
    // The click marks the complete strategies and not just the path that is played: with R chosen
    // the nodes under L are never reached, yet d and l are marked there too. The branches not
    // chosen, L, u and r, stay unmarked.
    EXPECT_TRUE(test::knoop(g, {"R"}).gekozen);
    EXPECT_TRUE(test::knoop(g, {"L", "d"}).gekozen);
    EXPECT_TRUE(test::knoop(g, {"L", "u", "l"}).gekozen);
    EXPECT_FALSE(test::knoop(g, {"L"}).gekozen);
    EXPECT_FALSE(test::knoop(g, {"L", "u"}).gekozen);
    EXPECT_FALSE(test::knoop(g, {"L", "u", "r"}).gekozen);

    // In mode 1 row 3 is the merged R*. The click still sends its signal, but afterwards none of
    // the three branches marked before is marked any longer.
    f.items[1]->click();
    klik(f, 2, 3);
    EXPECT_EQ(gemarkeerd.count(), 2);
    for (auto pad : {std::initializer_list<const char*>{"R"}, {"L", "d"}, {"L", "u", "l"}})
        EXPECT_FALSE(test::knoop(g, pad).gekozen);

    // A position outside the lists is refused before the tree's marks change.
    f.items[0]->click();
    klik(f, 2, 3);
    EXPECT_THROW(f.DrawGrid1SelectCell(9, 9), RangeError);
    EXPECT_TRUE(test::knoop(g, {"L", "d"}).gekozen);
    // The third signal comes from the click just before. The refused position adds none, so a
    // listener isn't told of a change that didn't happen.
    EXPECT_EQ(gemarkeerd.count(), 3);
}

TEST_F(NormalWindow, UnderlineBoxTogglesUnderlinesAndAqua)
{
    Open o(test::irrelevant);
    TNormalForm& f = o.f;
    // The box starts checked, so this first click switches the marking off and the second one
    // restores it. The aqua of the equilibrium goes and returns together with the underlines.
    f.CheckBox1->click();
    EXPECT_NE(f.celbeeld(2, 3, 0).vulling, aqua);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 2; ++c)
            for (const auto& u : f.celbeeld(c, r, 0).uitbetalingen)
                EXPECT_FALSE(u.onderstreept);
    f.CheckBox1->click();
    EXPECT_EQ(f.celbeeld(2, 3, 0).vulling, aqua);
    EXPECT_TRUE(f.celbeeld(1, 1, 0).uitbetalingen[0].onderstreept);
}

TEST_F(NormalWindow, PrisonersDilemmaTableAndDestinations)
{
    Open o(test::prisoners);
    TNormalForm& f = o.f;
    EXPECT_EQ(f.DrawGrid1->rowCount(), 3);
    EXPECT_EQ(f.DrawGrid1->columnCount(), 3);
    EXPECT_FALSE(f.Button1->isHidden());
    render(f, "prisoners.png");

    f.CheckBox1->setChecked(false); // the table marks best responses all the same
    const auto t = f.maaktabel();
    ASSERT_EQ(t->aantalrijen(), 3);
    // One label column plus two payoff columns for each of player 2's two strategies: 1 + 2 * 2 =
    // 5.
    ASSERT_EQ(t->aantalkolommen(), 5);
    EXPECT_EQ(t->cel(0, 1).tekst, "c");
    EXPECT_EQ(t->cel(0, 3).tekst, "d");
    // Each column name is written once and spans the two payoff columns of its strategy, 1 to 2
    // for c and 3 to 4 for d.
    ASSERT_EQ(t->samenvoegingen.size(), 2u);
    EXPECT_EQ(t->samenvoegingen[0].links, 1);
    EXPECT_EQ(t->samenvoegingen[0].rechts, 2);
    EXPECT_EQ(t->samenvoegingen[1].links, 3);
    EXPECT_EQ(t->samenvoegingen[1].rechts, 4);
    EXPECT_EQ(t->cel(1, 0).tekst, "C");
    EXPECT_EQ(t->cel(2, 0).tekst, "D");
    EXPECT_EQ(t->cel(0, 1).uitlijning, uitlijninggecentreerd);
    EXPECT_EQ(t->cel(1, 0).uitlijning, uitlijninggecentreerd);
    EXPECT_EQ(t->cel(1, 1).uitlijning, uitlijningrechts);
    // Two vertical lines run over rows 0 to 2, at the left of columns 1 and 3 where a strategy's
    // payoffs begin. One horizontal line above row 1 parts the names from the payoffs and runs on
    // to column 4.
    ASSERT_EQ(t->lijnen.size(), 3u);
    EXPECT_EQ(t->lijnen[0].a, 1);
    EXPECT_EQ(t->lijnen[0].soort, lijnlinks);
    EXPECT_EQ(t->lijnen[0].b, 0);
    EXPECT_EQ(t->lijnen[0].d, 2);
    EXPECT_EQ(t->lijnen[1].a, 3);
    EXPECT_EQ(t->lijnen[2].soort, lijnboven);
    EXPECT_EQ(t->lijnen[2].b, 1);
    EXPECT_EQ(t->lijnen[2].c, 4);
    // Payoffs alternate between player 1 and player 2. Against c player 1 gets 3 from C and 5 from
    // D, so the 5 in the D row is underlined; in the C row player 2 gets 3 from c and 5 from d, so
    // that 5 is. Only (D, d) has both underlined, which makes it the equilibrium.
    const char* tekst[2][4] = {{"3", "3", "0", "5"}, {"5", "0", "1", "1"}};
    const bool onder[2][4] = {{false, false, false, true}, {true, false, true, true}};
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(t->cel(r + 1, k + 1).tekst, tekst[r][k]) << r << "," << k;
            EXPECT_EQ(t->cel(r + 1, k + 1).onderstreept, onder[r][k]) << r << "," << k;
        }
    f.CheckBox1->setChecked(true);

    QTemporaryDir tmp;
    // Destination 1 appends the lines to the output file.
    const QString naam = tmp.filePath(QStringLiteral("tabel.txt"));
    // An output file has to be open before destination 1 is used. The test opens it again before
    // the second output, and the count of two at the end shows that the first table was kept.
    ASSERT_TRUE(openuitvoerbestand(naam));
    f.uitvoertabel(1);
    QFile bestand(naam);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QByteArray inhoud = bestand.readAll();
    EXPECT_TRUE(inhoud.contains("C\t3\t3\t0\t5")) << inhoud.toStdString();
    EXPECT_TRUE(inhoud.contains("D\t5\t0\t1\t1"));
    // The output dialog, answered with the file, runs the same destination.
    {
        const QByteArray voor = inhoud;
        ASSERT_TRUE(openuitvoerbestand(naam));
        int gevraagd = 0;
        // The handler answers in place of a dialog the user would see, and what it returns is the
        // dialog's result. It refers to local variables, so the former handler must be put back
        // before this block ends.
        const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
            auto* kiezer = dynamic_cast<Tprintselform*>(&d);
            if (!kiezer)
                return 0;
            ++gevraagd;
            kiezer->zetitemindex(1);
            return static_cast<int>(QDialog::Accepted);
        });
        f.BitBtn1->click();
        zetmodaaltoner(vorige);
        EXPECT_EQ(gevraagd, 1);
        QFile opnieuw(naam);
        ASSERT_TRUE(opnieuw.open(QIODevice::ReadOnly));
        EXPECT_EQ(opnieuw.readAll().count("D\t5\t0\t1\t1"), 2) << "appended once more";
    }
    // Destination 2 puts them on the clipboard.
    QApplication::clipboard()->clear();
    f.uitvoertabel(2);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("D\t5\t0\t1\t1")))
        << QApplication::clipboard()->text().toStdString();
    // The Word button sends it to the run's document.
    const QString oudemap = bestandenmap;
    bestandenmap = tmp.path();
    woordform = std::make_unique<TwoordForm>();
    QStringList geopend;
    // Returning true reports the document as opened, so no outside program is started and the test
    // gets the path to read.
    woordform->opener = [&](const QString& p) {
        geopend << p;
        return true;
    };
    f.wordbutton->click();
    ASSERT_EQ(geopend.size(), 1);
    const QByteArray xml = readZipEntry(geopend[0], "content.xml");
    EXPECT_TRUE(xml.contains(">D<")) << xml.toStdString();
    woordform.reset();
    bestandenmap = oudemap;
}

TEST_F(NormalWindow, AutofitSizesColumnsAndPlacesTheWindow)
{
    Open o(test::prisoners);
    Spel& s = o.s;
    TNormalForm& f = o.f;
    f.BitBtn3->click();
    // Column 0 is one character wide, 8 + 10 = 18. The 44 of the payoff columns is ten more than
    // the 34 that breedtepayoff gives for two one-digit payoffs.
    EXPECT_EQ(f.DrawGrid1->columnWidth(0), 18);
    EXPECT_EQ(f.DrawGrid1->columnWidth(1), 44);
    EXPECT_EQ(f.DrawGrid1->columnWidth(2), 44);
    // The 238 is a lower bound on the width: 50 + 18 + 44 + 44 is only 156. In the second half of
    // the test the columns need 50 + 274 + 88 = 412 and decide the width themselves.
    EXPECT_EQ(f.width(), 238);
    // Three rows of 24, the 73 above the grid and 60 more make 205. The window goes to the left
    // edge of the screen with its bottom on the screen's lower edge.
    EXPECT_EQ(f.height(), 3 * 24 + 73 + 60);
    EXPECT_EQ(f.x(), 0);
    EXPECT_EQ(f.y() + f.height(), f.screen()->geometry().height());

    // A long name widens column 0 to its width + 10 and the window past the radio group.
    s.g->wortel->kinderen[0]->naam = QStringLiteral("Cooperate with the other prisoner");
    f.BitBtn3->click();
    EXPECT_EQ(f.DrawGrid1->columnWidth(0), 8 * 33 + 10);
    EXPECT_EQ(f.width(), 50 + 8 * 33 + 10 + 44 + 44);
}

// Opened on long names, before any Autofit: no name runs over its column, and a column that
// had room keeps its width.
TEST_F(NormalWindow, LongStrategyNamesGetTheirColumnsAtOpening)
{
    Spel s;
    test::prisoners(s);
    s.g->wortel->kinderen[0]->naam = QStringLiteral("Cooperate with the other prisoner");
    s.g->wortel->kinderen[0]->kinderen[0]->naam = QStringLiteral("Accommodate the newcomer");
    vast(s);
    TNormalForm f;
    f.prepareform();
    f.show();
    QApplication::processEvents();
    // Column 2 carries the short name d, so its width is the one a column has without widening. It
    // must stay below the 8 * 24 + 10 = 202 that column 1 needs.
    const int standaard = f.DrawGrid1->columnWidth(2);
    EXPECT_GE(f.DrawGrid1->columnWidth(0), 8 * 33 + 10);
    EXPECT_GE(f.DrawGrid1->columnWidth(1), 8 * 24 + 10) << "\"Accommodate the newcomer\" over its column";
    EXPECT_LT(standaard, 8 * 24 + 10) << "the short name's column is not widened";
    f.grab().save(test::renderFolder(QStringLiteral("normal")) + QStringLiteral("/long-names.png"));
}

// The mixed-games window as the hand-over shows it: the names and payoffs it got.
struct Overgave {
    QStringList namen;
    std::vector<std::pair<long double, bool>> uitbetalingen;
    int getoond = 0;
    tmodaaltoner vorige;
    // The handler holds a pointer to this object, so an Overgave must stay where it was made. Its
    // destructor puts the former handler back, also when a failed assertion leaves the test early.
    Overgave()
    {
        vorige = zetmodaaltoner([this](QDialog& d) {
            if (dynamic_cast<Tmixedform*>(&d) && huidigemixed) {
                ++getoond;
                // Names and payoffs are copied while the dialog is up, because the current mixed
                // game is replaced again as soon as the window closes.
                namen.clear();
                uitbetalingen.clear();
                for (const QString& n : huidigemixed->strategienaam)
                    namen << n;
                // The indices are player 1's choice, player 2's choice and the player who is paid,
                // the last one running fastest. For the dilemma this gives 3, 3 for (C, c), then
                // 0, 5 for (C, d), 5, 0 for (D, c) and 1, 1 for (D, d).
                for (int i = 1; i <= 2; ++i)
                    for (int j = 1; j <= 2; ++j)
                        for (int k = 1; k <= 2; ++k) {
                            const tbreuk& b = huidigemixed->u(i, j, k);
                            // The flag tells whether the payoff arrived as an exact whole
                            // fraction, 5 as 5/1, and not merely as a floating-point value.
                            uitbetalingen.emplace_back(b.waarde, b.exact && b.noemer == 1
                                                                     && b.teller == static_cast<int>(b.waarde));
                        }
            }
            return 1;
        });
    }
    ~Overgave() { zetmodaaltoner(vorige); }
};

TEST_F(NormalWindow, ExplainMixedStrategyHandsTheTreeOver)
{
    Spel s;
    test::prisoners(s);
    vast(s);
    huidigemixed = tmixed::create();
    huidigemixed->voorbeeld();
    // The address is kept because the same object has to come back after the hand-over, not an
    // equal copy.
    tmixed* vorig = huidigemixed.get();
    TNormalForm f;
    f.prepareform();
    f.show();
    Overgave o;
    f.Button1->click();
    ASSERT_EQ(o.getoond, 1);
    EXPECT_EQ(o.namen, QStringList({"C", "D", "c", "d"}));
    const long double verwacht[8] = {3, 3, 0, 5, 5, 0, 1, 1};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(o.uitbetalingen[i].first, verwacht[i]) << i;
        EXPECT_TRUE(o.uitbetalingen[i].second) << i;
    }
    EXPECT_EQ(huidigemixed.get(), vorig);

    // A window that ends in an error gives the previous game back as well.
    const tmodaaltoner fout = zetmodaaltoner([](QDialog&) -> int { throw RangeError(); });
    EXPECT_THROW(f.Button1Click(), RangeError);
    EXPECT_EQ(huidigemixed.get(), vorig);
    zetmodaaltoner(fout);
}

TEST_F(NormalWindow, PlayerTwoFirstIsHandedOverFromTheTable)
{
    Spel s;
    tgamesboom& g = *s.g;
    test::zetspeler(s.wortel(), 2);
    tgamestak& w = test::takken(s.wortel(), {"c", "d"});
    // Payoffs (Player 1, Player 2) of the dilemma, indexed [player 2's][player 1's] choice.
    const char* uit[2][2][2] = {{{"3", "3"}, {"5", "0"}}, {{"0", "5"}, {"1", "1"}}};
    for (int j = 0; j < 2; ++j) {
        tgamestak& p1 = *w.kinderen[j];
        test::zetspeler(p1, 1);
        test::takken(p1, {"C", "D"});
        for (int i = 0; i < 2; ++i)
            test::uitbetaal(*p1.kinderen[i], uit[j][i][0], uit[j][i][1]);
    }
    // Both of player 1's nodes form one information set, so he doesn't know player 2's choice and
    // has two strategies. Left apart they would give him 2 * 2 = 4, and the grid five rows instead
    // of three.
    test::verbind({w.kinderen[0].get(), w.kinderen[1].get()});
    test::klaar(g);
    vast(s);
    TNormalForm f;
    f.prepareform();
    EXPECT_EQ(f.DrawGrid1->rowCount(), 3);
    EXPECT_EQ(f.DrawGrid1->columnCount(), 3);
    // A value that is no branch number is planted here, so any choice written into the tree while
    // the strategies are named would show up in the comparison at the end.
    w.kinderen[0]->gekozentak = -1;
    const std::int32_t keuze = -1;
    Overgave o;
    f.Button1Click();
    ASSERT_EQ(o.getoond, 1);
    EXPECT_EQ(o.namen, QStringList({"C", "D", "c", "d"}));
    // Same order as in the dilemma with player 1 first, although the tree has player 2 on top. For
    // example uit[0][1], c and then D, has to arrive as entries 4 and 5: 5 and 0.
    const long double verwacht[8] = {3, 3, 0, 5, 5, 0, 1, 1};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(o.uitbetalingen[i].first, verwacht[i]) << i;
        EXPECT_TRUE(o.uitbetalingen[i].second) << i;
    }
    EXPECT_EQ(w.kinderen[0]->gekozentak, keuze) << "naming strategies leaves the tree's choices";
    EXPECT_FALSE(huidigemixed) << "the previous (empty) game is back";
}

// Adds players until there are n besides chance.
void spelers(tgamesboom& g, int n)
{
    // Position 0 is taken by chance, so n players need n + 1 entries. Adding and removing happens
    // at the end only, which keeps each new player's index equal to its position.
    while (static_cast<int>(g.spelers.size()) > n + 1)
        g.spelers.pop_back();
    while (static_cast<int>(g.spelers.size()) < n + 1) {
        auto p = tspeler::create();
        p->index = static_cast<std::int32_t>(g.spelers.size());
        p->naam = QStringLiteral("Player %1").arg(p->index);
        g.spelers.push_back(std::move(p));
    }
}

// One layer per player, every player's nodes in one information set; the counts are the
// branch counts; payoffs are the leaf's number for every player.
void lagen(Spel& s, const std::vector<int>& aantallen)
{
    tgamesboom& g = *s.g;
    spelers(g, static_cast<int>(aantallen.size()));
    std::vector<tgamestak*> laag = {&s.wortel()};
    // The names allow at most six branches per player. The player's number is added to the letter,
    // so player 2's first branch is a2 and names stay distinct between players.
    static const char* const namen[] = {"a", "b", "c", "e", "f", "g"};
    for (std::size_t p = 0; p < aantallen.size(); ++p) {
        std::vector<tgamestak*> volgende;
        for (tgamestak* t : laag) {
            test::zetspeler(*t, static_cast<int>(p) + 1);
            for (int k = 0; k < aantallen[p]; ++k)
                t->takerbij(QString::fromLatin1(namen[k]) + QString::number(p + 1));
            for (auto& k : t->kinderen)
                volgende.push_back(k.get());
        }
        // The first layer is the root alone and has nothing to be joined to. In each later layer
        // the nodes become one information set, so a player has exactly as many strategies as
        // branches.
        if (laag.size() > 1)
            test::verbind(laag);
        laag = volgende;
    }
    // The leaves are numbered in tree order with the last player's choice running fastest. This is
    // the order givenummer uses as well, so a payoff's text is the position of its cell.
    int i = 0;
    for (tgamestak* blad : laag) {
        blad->uitbetalingenmaken();
        for (std::size_t p = 1; p < blad->uitbetalingen.size(); ++p)
            blad->uitbetalingen[p].zettekst(QString::number(i));
        ++i;
    }
    test::klaar(g);
    vast(s);
}

TEST_F(NormalWindow, AxesForOneThreeAndFourPlayers)
{
    {
        SCOPED_TRACE("three players 4, 2, 2: rows player 1");
        Spel s;
        lagen(s, {4, 2, 2});
        TNormalForm f;
        f.prepareform();
        // With 4, 2 and 2 strategies, player 1 against the other two gives 4 by 4, where players 1
        // and 2 together would give 8 by 2. The next case, 2, 2 and 4, puts two players on the
        // rows and is again 4 by 4. A -1 means that the axis has no second player.
        EXPECT_EQ(f.rijspeler1, 1);
        EXPECT_EQ(f.rijspeler2, -1);
        EXPECT_EQ(f.kolomspeler1, 2);
        EXPECT_EQ(f.kolomspeler2, 3);
        EXPECT_EQ(f.DrawGrid1->rowCount(), 5);
        EXPECT_EQ(kolommen(f), QStringList({"a2 a3", "a2 b3", "b2 a3", "b2 b3"}));
        // Column 3 is the third pair, and the second player of the pair runs fastest: a2 a3, a2
        // b3, b2 a3. The two parts are also available separately, as the four-player table needs
        // them in two header rows.
        const tnormaallabel k = f.geefnaamkolom(3);
        EXPECT_EQ(k.deel1, "b2");
        EXPECT_EQ(k.deel2, "a3");
    }
    {
        SCOPED_TRACE("three players 2, 2, 4: rows players 1 and 2");
        Spel s;
        lagen(s, {2, 2, 4});
        TNormalForm f;
        f.prepareform();
        EXPECT_EQ(f.rijspeler2, 2);
        EXPECT_EQ(f.kolomspeler1, 3);
        EXPECT_EQ(rijen(f), QStringList({"a1 a2", "a1 b2", "b1 a2", "b1 b2"}));
        EXPECT_EQ(f.DrawGrid1->columnCount(), 5);
    }
    {
        SCOPED_TRACE("four players: two header rows and two label columns");
        Spel s;
        lagen(s, {2, 2, 2, 2});
        TNormalForm f;
        f.prepareform();
        EXPECT_EQ(f.DrawGrid1->rowCount(), 5);
        EXPECT_EQ(f.DrawGrid1->columnCount(), 5);
        const auto t = f.maaktabel();
        EXPECT_EQ(t->aantalrijen(), 4 + 2);
        // Each of the four strategy pairs takes four payoff columns, one per player, after the two
        // label columns. The second pair therefore starts at column 2 + 4 = 6.
        EXPECT_EQ(t->aantalkolommen(), 4 * 4 + 2);
        EXPECT_EQ(t->cel(0, 2).tekst, "a3");
        EXPECT_EQ(t->cel(1, 2).tekst, "a4");
        EXPECT_EQ(t->cel(1, 6).tekst, "b4");
        EXPECT_EQ(t->cel(2, 0).tekst, "a1");
        EXPECT_EQ(t->cel(2, 1).tekst, "a2");
        EXPECT_EQ(t->cel(3, 1).tekst, "b2");
        // Position of the grid cell (column 2, row 2): players 1..4 choose a, b, a, b.
        EXPECT_EQ(f.givenummer(2, 2), 8 * 0 + 4 * 1 + 2 * 0 + 1);
        // Grid cell (2, 2) becomes table row 3, below the two header rows, with its payoffs from
        // column 6 on. The text is 5 because the leaves carry their own position as payoff.
        EXPECT_EQ(t->cel(3, 2 + 4).tekst, "5");
    }
    {
        SCOPED_TRACE("one player: one column of payoffs");
        Spel s;
        lagen(s, {3});
        TNormalForm f;
        f.prepareform();
        EXPECT_EQ(f.DrawGrid1->rowCount(), 4);
        EXPECT_EQ(f.DrawGrid1->columnCount(), 2);
        EXPECT_EQ(f.geefnaamkolom(1).tekst, "");
        // The leaves pay 0, 1 and 2, so the third strategy is the best and its cell alone is an
        // equilibrium for a single player.
        EXPECT_EQ(f.celbeeld(1, 3, 0).uitbetalingen.at(0).tekst, "2");
        EXPECT_EQ(f.celbeeld(1, 3, 0).vulling, aqua);
    }
}

TEST_F(NormalWindow, FivePlayersAreRefusedAndClosingIsSignalled)
{
    {
        Spel s;
        lagen(s, {2, 2, 2, 2, 2});
        EXPECT_EQ(toonnormaalvorm(nullptr), nullptr);
        EXPECT_EQ(dialogen.lastText(), tevelespelerstekst());
    }
    Spel s;
    test::prisoners(s);
    vast(s);
    QWidget eigenaar;
    TNormalForm* f = toonnormaalvorm(&eigenaar);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->x(), 0);
    QSignalSpy gesloten(f, &TNormalForm::closed);
    f->close();
    EXPECT_EQ(gesloten.count(), 1);
}

// The non-white pixels of one payoff cell as the grid paints it.
int inkt(TNormalForm& f, int kolom, int rij)
{
    QImage beeld(120, 24, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are counted.
        QPainter p(&beeld);
        f.DrawGrid1DrawCell(p, kolom, rij, QRect(0, 0, 120, 24));
    }
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            n += beeld.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

TEST_F(NormalWindow, LayoutPaintingAndRefusedPositions)
{
    Open o(test::irrelevant);
    Spel& s = o.s;
    TNormalForm& f = o.f;
    QApplication::processEvents();
    EXPECT_EQ(f.DrawGrid1->geometry().top(), 73);
    EXPECT_EQ(f.DrawGrid1->rowHeight(1), 24);
    for (QWidget* w : {static_cast<QWidget*>(f.BitBtn3), static_cast<QWidget*>(f.wordbutton),
                       static_cast<QWidget*>(f.BitBtn1), static_cast<QWidget*>(f.CheckBox1)})
        EXPECT_FALSE(f.RadioGroup1->geometry().intersects(w->geometry()));

    // The aqua fill of an equilibrium fills the whole cell; an underline adds ink.
    EXPECT_GT(inkt(f, 2, 3), 120 * 20);
    const int onderstreept = inkt(f, 1, 1);
    f.CheckBox1->setChecked(false);
    EXPECT_LT(inkt(f, 1, 1), onderstreept);
    EXPECT_LT(inkt(f, 2, 3), 120 * 5);
    f.CheckBox1->setChecked(true);

    // Valid columns are 1 to 2 and valid rows 1 to 4. Each pair is one step outside on one side:
    // the two headers, then one past the last column and one past the last row.
    const std::pair<int, int> buiten[] = {{0, 1}, {1, 0}, {3, 1}, {1, 5}};
    for (auto [c, r] : buiten)
        EXPECT_THROW(f.givenummer(c, r), RangeError) << c << "," << r;

    // A damaged list stops Autofit with a message and leaves the widths alone.
    f.DrawGrid1->setColumnWidth(0, 77);
    f.items[1]->click();
    // The list is emptied after the mode was chosen, so the grid still has its rows while their
    // names can no longer be found. The range error this causes must end as a message and not
    // leave the click.
    s.g->spelers[1]->strategielijst1.clear();
    f.BitBtn3->click();
    EXPECT_EQ(dialogen.lastText(), "Range check error");
    EXPECT_EQ(f.DrawGrid1->columnWidth(0), 77);
}

TEST_F(NormalWindow, StrictAndWeakDominance)
{
    Spel s;
    test::entry(s); // Fight is only weakly dominated by Acc
    vast(s);
    TNormalForm f;
    f.prepareform();
    // Fight has to stay in every mode, the one that removes dominated strategies included, because
    // only strict dominance counts.
    for (int m = 0; m < 4; ++m) {
        f.zetmodus(m);
        EXPECT_EQ(kolommen(f), QStringList({"Fight", "Acc"})) << m;
    }
    f.zetmodus(2);
    for (int r = 1; r < f.DrawGrid1->rowCount(); ++r)
        EXPECT_FALSE(f.celbeeld(1, r, 0).gedomineerd);
    Spel pd;
    test::prisoners(pd);
    vast(pd);
    TNormalForm g;
    g.prepareform();
    g.zetmodus(2);
    // Both strategies of cell (1, 1) are strictly dominated and neither of (2, 2) is. Mode 3 then
    // leaves D against d as the only cell.
    EXPECT_TRUE(g.celbeeld(1, 1, 0).gedomineerd) << "C and c are strictly dominated";
    EXPECT_FALSE(g.celbeeld(2, 2, 0).gedomineerd);
    g.zetmodus(3);
    EXPECT_EQ(rijen(g), QStringList({"D"}));
    EXPECT_EQ(kolommen(g), QStringList({"d"}));
}

} // namespace
} // namespace pm
