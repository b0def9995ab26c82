// The mixed-games window offscreen, opened through menu code 5030: matching pennies from a start
// file, typing on the payoff table, dragging the arrows, files, the buttons, the hand-over of
// a game, and renders.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <tuple>

#include "core/gui/ballonhint.h"
#include "core/gui/fontdialoog.h"
#include "core/help.h"
#include "core/vars.h"
#include "decisions/gui/mixed.h"
#include "decisions/mixedtekening.h"
#include "decisions/varsmixed.h"
#include "core/tekenen.h"
#include "core/tekstmaat.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "platform/richtext/richdocument.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"
#include "viastart.h"

namespace pm {
namespace {

// Opens the window, gives it a fixed size and then runs body while it is still open. Body gets no
// game: it reads huidigemixed, the global that the window fills or keeps. Body returns void, so an
// ASSERT inside it leaves body alone, and the code of the test after the call still runs.
void metvenster(const std::function<void(Tmixedform&)>& body)
{
    test::viastart<Tmixedform, 1>(5030, [&](Tmixedform& f) {
        // A maximized window need not follow resize, so the state is cleared first. The tests
        // compare pixel positions and need the same size on any screen.
        f.setWindowState(Qt::WindowNoState);
        f.resize(1280, 800);
        // The layout after a resize runs through events. Without this step body could read the
        // boxes of the old size.
        QApplication::processEvents();
        body(f);
    });
}

// Every test starts without a game or a pending start file.
class MixedWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both are globals that the window reads when it opens. A test that wants a start file or
        // a game of its own sets it after this point, before it calls metvenster.
        huidigemixed.reset();
        startbestandmixed.clear();
    }
    void TearDown() override
    {
        // Cleared again so that a game or a file name does not leak into tests of another fixture
        // in the same program.
        huidigemixed.reset();
        startbestandmixed.clear();
    }
    test::WithProfile profiel;
    // Collects the message boxes of the whole test, over several windows if it opens more than
    // one. The counts that tests expect from shown() therefore add up instead of starting again at
    // zero.
    test::ScriptedDialogs dialogen;
    QTemporaryDir tmp;
};

// Integer division drops the half pixel: left 10 and right 21 give 15. Tests compare this point
// exactly with frame edges and square centres, so a different rounding here would break them.
QPoint midden(const tbreukrechthoek& r)
{
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Where the user clicks to edit an item of the table.
tbreukrechthoek itemvak(const tmixed& m, int code)
{
    // Codes 1 to 8 count the payoffs, with player running fastest, then column, then row; u takes
    // them as row, column, player. Code 6 gives 5 / 4 + 1 = 2, 5 / 2 % 2 + 1 = 1 and 5 % 2 + 1 =
    // 2: row 2, column 1, player 2.
    if (code <= 8)
        return m.u((code - 1) / 4 + 1, (code - 1) / 2 % 2 + 1, (code - 1) % 2 + 1).vak;
    // Codes 12 to 15 are x, 1 - x, y and 1 - y, and 16 to 19 the four names. Codes 10 and 11 are
    // the arrows and must not come here, since they would index before the array; the caller takes
    // their boxes from pijlrij and pijlkolom.
    const tbreuk* kansen[4] = {&m.kansx, &m.kanseenminx, &m.kansy, &m.kanseenminy};
    if (code <= 15)
        return kansen[code - 12]->vak;
    return m.naamvak[static_cast<std::size_t>(code - 16)];
}

// Clicks the item and types the text into the editor, then Enter.
void typ(Tmixedform& f, int code, const QString& tekst)
{
    QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, midden(itemvak(*huidigemixed, code)));
    ASSERT_TRUE(f.Edit1->isVisible()) << "the editor opens on item " << code;
    EXPECT_EQ(huidigemixed->actief, code);
    // The editor opens with its text selected, so typing replaces it. QTest types ASCII only;
    // other characters go in as a paste would.
    bool ascii = true;
    for (QChar c : tekst)
        ascii &= c.unicode() < 128;
    // Typing nothing would leave the selected old text in place, so an empty text is made by
    // deleting the selection.
    if (tekst.isEmpty())
        QTest::keyClick(f.Edit1, Qt::Key_Backspace);
    else if (ascii)
        QTest::keyClicks(f.Edit1, tekst);
    else
        f.Edit1->insert(tekst);
    QTest::keyClick(f.Edit1, Qt::Key_Return);
}

// Writes a picture for a person to look at. The result of save is not checked, so the picture
// plays no part in passing or failing.
void bewaarbeeld(QWidget& w, const QString& naam)
{
    w.grab().save(test::renderFolder(QStringLiteral("decisions")) + QLatin1Char('/') + naam);
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray bytesvan(const QString& naam)
{
    QFile f(naam);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The texts of a picture inside it and none over another.
void geenoverlap(const tmixedbeeld& b, QSize grootte, const char* view)
{
    SCOPED_TRACE(view);
    const QRect vlak(QPoint(0, 0), grootte);
    for (std::size_t i = 0; i < b.teksten.size(); ++i) {
        const tmixedtekst& t = b.teksten[i];
        if (t.tekst.isEmpty())
            continue;
        EXPECT_TRUE(vlak.contains(t.vak)) << t.tekst.toStdString();
        for (std::size_t j = i + 1; j < b.teksten.size(); ++j) {
            const tmixedtekst& o = b.teksten[j];
            if (!o.tekst.isEmpty())
                EXPECT_FALSE(t.vak.intersects(o.vak)) << t.tekst.toStdString() << " | " << o.tekst.toStdString();
        }
    }
}

// Recognises the equilibrium squares by their fill colour. A game with an equilibrium is expected
// to give 2, and one without gives 0.
int blauwevierkanten(const tmixedbeeld& b)
{
    int n = 0;
    for (const tmixedvlak& v : b.vlakken)
        n += v.vulling == mixedkleur(2) ? 1 : 0;
    return n;
}

// The sign texts of the arrows: what stands at a place.
QString tekstop(const tmixedbeeld& b, QPoint linksboven)
{
    for (const tmixedtekst& t : b.teksten)
        if (t.vak.topLeft() == linksboven)
            return t.tekst;
    return QStringLiteral("<none>");
}
// For texts that are aligned on their right edge, whose left side depends on the width of the
// sign. QRect::right() is the last pixel inside the box, hence the + 1 to compare with an edge
// that lies just outside it.
QString tekstrechtsop(const tmixedbeeld& b, int rechts, int boven)
{
    for (const tmixedtekst& t : b.teksten)
        if (t.vak.right() + 1 == rechts && t.vak.top() == boven)
            return t.tekst;
    return QStringLiteral("<none>");
}

// The signs beside the two arrows: boven and onder belong to the row arrow, which moves up and
// down with x, links and rechts to the column arrow, which moves sideways with y.
struct ttekens {
    QString boven, onder, links, rechts;
};
ttekens pijltekens(const Tmixedform& f)
{
    const tmixed& m = *huidigemixed;
    const int th = f.tabelinhoud.zoek(QStringLiteral("Expected payoff first player"))->vak.height();
    // Despite its name px is a vertical position, the middle of the row arrow, and py below is a
    // horizontal one, the middle of the column arrow. The upper sign ends 10 pixels above px, so
    // its top is px - 10 - th; the lower one starts 12 below. The side signs keep 12 pixels from
    // py.
    const int px = (m.pijlrij.top + m.pijlrij.bottom) / 2, L = m.pijlrij.left;
    const int py = (m.pijlkolom.left + m.pijlkolom.right) / 2, C = m.pijlkolom.top;
    return {tekstop(f.tabelinhoud, {L, px - 10 - th}), tekstop(f.tabelinhoud, {L, px + 12}),
            tekstrechtsop(f.tabelinhoud, py - 12, C - 1), tekstop(f.tabelinhoud, {py + 12, C - 1})};
}

TEST_F(MixedWindow, MatchingPenniesFromTheStartFile)
{
    startbestandmixed = test::fixture(QStringLiteral("mixed-pennies.mixed"));
    metvenster([&](Tmixedform& f) {
        // The window takes the pending name and clears it, so that a next window does not load the
        // file over the user's edits.
        EXPECT_TRUE(startbestandmixed.isEmpty());
        ASSERT_TRUE(huidigemixed);
        tmixed& m = *huidigemixed;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Mixed games"));
        EXPECT_EQ(m.strategienaam[3], QStringLiteral("Tails"));
        EXPECT_TRUE(f.SpeedButton1->isEnabled());
        EXPECT_TRUE(f.SpeedButton2->isEnabled());
        EXPECT_TRUE(f.SpeedButton2->isChecked());

        // The squares on the left edge at x* = 1/2 and on the top edge at y* = 1/2.
        const int links = m.kader[0], onder = m.kader[1], rechts = m.kader[2], boven = m.kader[3];
        EXPECT_LT(links, rechts);
        EXPECT_LT(boven, onder);
        EXPECT_EQ(blauwevierkanten(f.tabelinhoud), 2);
        const auto vakken = evenwichtvakken(m);
        // With a side of 10, adding 5 to a corner gives the centre that lies on the frame. The
        // tolerance of 0.5 below is for a frame with an odd side, whose middle falls between two
        // pixels.
        ASSERT_EQ(vakken[0].size(), QSize(10, 10));
        EXPECT_EQ(vakken[0].left() + 5, links);
        EXPECT_NEAR(vakken[0].top() + 5, (boven + onder) / 2.0, 0.5);
        EXPECT_NEAR(vakken[1].left() + 5, (links + rechts) / 2.0, 0.5);
        EXPECT_EQ(vakken[1].top() + 5, boven);

        // Player 1 gets 1, - 1, - 1, 1, so the coefficient of xy is 1 + 1 + 1 + 1 = 4. Setting x
        // to 0 and to 1 must give the same payoff: 4y - 2 = 0, so y = 1/2. At (1/2 ; 1/2) EP1 is 1
        // - 1 - 1 + 1 = 0. Player 2 has the opposite signs, and thus x = 1/2 and also 0.
        EXPECT_EQ(f.uitwerkingsregels(),
                  (QStringList{"Calculation equilibrium point", "", "EP1(x,y) =  4xy -  2x -  2y+ 1",
                               "EP1(0,y) = EP1(1,y) implies -  2y+ 1 =  4y -  2 -  2y+ 1", "This means y = 1/2", "",
                               "EP2(x,y) =  -  4xy + 2x + 2y - 1",
                               "EP2(x,0) = EP2(x,1) implies 2x - 1 =  -  4x + 2x + 2 - 1", "This means x = 1/2", "",
                               "The equilibrium point is  (1/2 ; 1/2)", "Expected value is  ( 0 ; 0 )"}));

        // The algebra cell of u(1,2,1): column 2, player 1, row 1.
        const tmixedtekst* term = f.algebrainhoud.zoek(QStringLiteral("- 1x(1-y)"));
        ASSERT_TRUE(term);
        const int W = f.PaintBox2->width();
        // The columns are measured from the right edge of the view: take off the last width for
        // the right side of column 2, then its own width for the left side.
        const int celrechts = W - m.algebrabreedte[3], cellinks = celrechts - m.algebrabreedte[2];
        EXPECT_GE(term->vak.left(), cellinks);
        EXPECT_LE(term->vak.right(), celrechts);
        EXPECT_LT(term->vak.bottom(), m.algebrakader[3]);
        EXPECT_EQ(term->kleur, mixedkleur(1));
        // The text "- 1" belongs to more than one payoff, so finding it somewhere proves little.
        // The loop asks for one inside this cell and above the term.
        bool uitbetaling = false;
        for (const tmixedtekst& t : f.algebrainhoud.teksten)
            uitbetaling |= t.tekst == QStringLiteral("- 1") && t.vak.left() >= cellinks && t.vak.right() <= celrechts
                           && t.vak.bottom() < term->vak.top() + 2;
        EXPECT_TRUE(uitbetaling);
        EXPECT_TRUE(f.algebrainhoud.zoek(QStringLiteral("Expected payoff first player : EP1(x,y) =")));

        // At x = 1/3 player 1 is indifferent; player 2 gains by raising y.
        const ttekens voor = pijltekens(f);
        EXPECT_EQ(voor.boven, "=");
        EXPECT_EQ(voor.onder, "=");
        EXPECT_EQ(voor.links, "+");
        EXPECT_EQ(voor.rechts, "-");
        for (const auto& [beeld, grootte, naam] :
             {std::tuple{&f.tabelinhoud, f.PaintBox1->size(), "table"},
              std::tuple{&f.algebrainhoud, f.PaintBox2->size(), "algebra"},
              std::tuple{&f.boominhoud, f.PaintBox3->size(), "tree"}})
            geenoverlap(*beeld, grootte, naam);
        bewaarbeeld(f, QStringLiteral("mixed-pennies.png"));

        f.SpeedButton1->click();
        EXPECT_DOUBLE_EQ(static_cast<double>(m.kansx.waarde), 0.5);
        EXPECT_DOUBLE_EQ(static_cast<double>(m.kansy.waarde), 0.5);
        EXPECT_EQ(m.kanseenminx.toontekst, QStringLiteral("1/2"));
        // The squares were computed before the click and still hold, because the button moves the
        // probabilities and not the payoffs. Each arrow must now point at the centre of its own
        // square.
        EXPECT_EQ(midden(m.pijlrij).y(), vakken[0].top() + 5);
        EXPECT_EQ(midden(m.pijlkolom).x(), vakken[1].left() + 5);
        const ttekens na = pijltekens(f);
        // At the equilibrium both slopes are zero, 4 * 1/2 - 2 and 2 - 4 * 1/2, so neither player
        // gains by moving.
        for (const QString& t : {na.boven, na.onder, na.links, na.rechts})
            EXPECT_EQ(t, "=");
        geenoverlap(f.tabelinhoud, f.PaintBox1->size(), "table at the equilibrium");
        bewaarbeeld(f, QStringLiteral("mixed-equilibrium-arrows.png"));
    });
    EXPECT_TRUE(dialogen.shown().empty());
}

TEST_F(MixedWindow, TheExampleWhenNothingIsPendingAndTheWindowAtItsDesignSize)
{
    metvenster([&](Tmixedform& f) {
        ASSERT_TRUE(huidigemixed);
        EXPECT_EQ(huidigemixed->strategienaam[0], QStringLiteral("Up"));
        // The derivation has ten lines before its conclusion, so mid(10) keeps the last two.
        EXPECT_EQ(f.uitwerkingsregels().mid(10),
                  (QStringList{"The equilibrium point is  (1/5 ; 1/4)", "Expected value is  ( 6.5 ; 3.4 )"}));
        geenoverlap(f.boominhoud, f.PaintBox3->size(), "tree");
        bewaarbeeld(f, QStringLiteral("mixed-example.png"));
        // Smaller than the pictures need: the window keeps their widths.
        for (const QSize maat : {QSize(1024, 768), QSize(856, 528)}) {
            f.resize(maat);
            QApplication::processEvents();
            for (const auto& [beeld, vlak, naam] :
                 {std::tuple{&f.tabelinhoud, f.PaintBox1, "table"}, std::tuple{&f.algebrainhoud, f.PaintBox2, "algebra"},
                  std::tuple{&f.boominhoud, f.PaintBox3, "tree"}}) {
                SCOPED_TRACE(maat.width());
                // nodigebreedte is the width the picture asks for. The box may be wider but not
                // narrower, otherwise the texts checked in the next line would fall outside it.
                EXPECT_GE(vlak->width(), beeld->nodigebreedte) << naam;
                geenoverlap(*beeld, vlak->size(), naam);
            }
            bewaarbeeld(f, QStringLiteral("mixed-example-%1x%2.png").arg(maat.width()).arg(maat.height()));
        }
    });
}

// Puts a fresh game into a window that is already open. bereken comes first because the drawings
// show its results, and tekenen must have run before typ can click, since it lays out the boxes.
// The old game is destroyed here, so a reference to it taken earlier may not be used afterwards.
void zetmunten(Tmixedform& f)
{
    tleesuitkomst u = tleesuitkomst::gelezen;
    huidigemixed = tmixed::laadvanbestand(test::fixture(QStringLiteral("mixed-pennies.mixed")), u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    huidigemixed->bereken();
    f.tekenen();
    f.tekenenalgebra();
    f.tekenuitwerking();
}

TEST_F(MixedWindow, TypedTextsOnTheTable)
{
    const QString tussen = QStringLiteral("A probability lies between 0 and 1");
    // One case: the item to click, the text as UTF-8, and what must hold afterwards. An empty
    // weigering means that the text is accepted; controle runs in both kinds of case, after the
    // editor has closed, and for a refused text it checks that the old value is still there.
    struct Geval {
        const char* naam;
        int code;
        const char* tekst;
        std::function<void(Tmixedform&, tmixed&)> controle;
        QString weigering; // the editor stays red with this tool tip
    };
    const Geval gevallen[] = {
        {"a fraction for x", 12, "2/5",
         [](Tmixedform&, tmixed& m) {
             // A fraction stays a fraction in the complement, 1 - 2/5 = 3/5, where the decimal 0.4
             // in the next case gives 0.6.
             EXPECT_EQ(m.kansx.toontekst, "2/5");
             EXPECT_EQ(m.kanseenminx.toontekst, "3/5");
         },
         {}},
        {"a decimal for 1 - x", 13, "0.4",
         [](Tmixedform&, tmixed& m) {
             EXPECT_EQ(m.kansx.toontekst, "0.6");
             EXPECT_DOUBLE_EQ(static_cast<double>(m.kansx.waarde), 0.6);
         },
         {}},
        {"a fraction for y", 14, "1/4", [](Tmixedform&, tmixed& m) { EXPECT_EQ(m.kanseenminy.toontekst, "3/4"); }, {}},
        {"a fraction for 1 - y", 15, "1/5", [](Tmixedform&, tmixed& m) { EXPECT_EQ(m.kansy.toontekst, "4/5"); }, {}},
        {"x above 1", 12, "1.5", [](Tmixedform&, tmixed& m) { EXPECT_EQ(m.kansx.toontekst, "1/3"); }, tussen},
        {"x below 0", 12, "-0.2", [](Tmixedform&, tmixed& m) { EXPECT_EQ(m.kansx.toontekst, "1/3"); }, tussen},
        {"1 - y above 1", 15, "2", [](Tmixedform&, tmixed& m) { EXPECT_EQ(m.kansy.toontekst, "1/2"); }, tussen},
        {"a payoff that is no number", 5, "abc",
         [](Tmixedform&, tmixed& m) { EXPECT_EQ(m.u(2, 1, 1).toontekst, "- 1"); },
         QStringLiteral("abc is not a valid number")},
        {"an empty payoff after a text that was no number", 5, "",
         [](Tmixedform&, tmixed& m) { EXPECT_EQ(m.u(2, 1, 1).toontekst, "- 1"); },
         QStringLiteral("\"\" is no number")},
        {"a negative fraction keeps its sign", 2, "-1/2",
         [](Tmixedform&, tmixed& m) {
             EXPECT_DOUBLE_EQ(static_cast<double>(m.u(1, 1, 2).waarde), -0.5);
             EXPECT_EQ(m.u(1, 1, 2).toontekst, "- 1/2");
         },
         {}},
        {"a payoff that leaves player 1 without a solution", 1, "-3",
         [](Tmixedform& f, tmixed& m) {
             EXPECT_EQ(m.u(1, 1, 1).toontekst, "- 3");
             ASSERT_TRUE(f.tabelinhoud.zoek(QStringLiteral("- 3")));
             // The coefficient of xy becomes - 3 + 1 + 1 + 1 = 0. Equating EP1(0,y) and EP1(1,y)
             // then leaves 0 = - 2, which no y solves. Player 2's payoffs are untouched, so x =
             // 1/2 is still found, but without a y there is no equilibrium to show or to jump to.
             EXPECT_DOUBLE_EQ(static_cast<double>(m.coefxy[0]->waarde), 0);
             EXPECT_FALSE(f.SpeedButton1->isEnabled());
             EXPECT_FALSE(f.SpeedButton2->isEnabled());
             EXPECT_EQ(blauwevierkanten(f.tabelinhoud), 0);
             const QStringList r = f.uitwerkingsregels();
             EXPECT_TRUE(r.contains(QStringLiteral("This means y = No solution")));
             EXPECT_TRUE(r.contains(QStringLiteral("This means x = 1/2")));
             EXPECT_EQ(r.size(), 10) << "no equilibrium lines";
             EXPECT_FALSE(r.filter(QStringLiteral("equilibrium point is")).size());
         },
         {}},
        {"a payoff of 0 is the term 0", 3, "0",
         [](Tmixedform& f, tmixed& m) {
             int nullen = 0;
             for (const tmixedtekst& t : f.algebrainhoud.teksten)
                 nullen += t.tekst == "0" && t.vak.top() > m.u(1, 2, 1).vak.top ? 1 : 0;
             EXPECT_GE(nullen, 2) << "the payoff and its term";
             EXPECT_FALSE(f.algebrainhoud.zoek(QStringLiteral("0x(1-y)")));
         },
         {}},
        {"equal payoffs of player 1 in a column", 5, "1",
         [](Tmixedform& f, tmixed& m) {
             // Player 1 now gets 1 in both rows of column 1. On a tie both payoffs are marked as
             // best, not just the first one found.
             EXPECT_TRUE(m.u(1, 1, 1).gemarkeerd);
             EXPECT_TRUE(m.u(2, 1, 1).gemarkeerd);
             int onderstreept = 0;
             for (const tmixedtekst& t : f.tabelinhoud.teksten)
                 if (t.font.underline() && t.tekst == "1" && t.kleur == mixedkleur(1)
                     && (t.vak.center().x() < m.u(1, 1, 1).vak.right))
                     ++onderstreept;
             EXPECT_EQ(onderstreept, 2);
         },
         {}},
        {"a new name for player 2's second strategy", 19, "Tails again",
         [](Tmixedform& f, tmixed& m) {
             EXPECT_EQ(m.strategienaam[3], "Tails again");
             const tmixedtekst* t = f.tabelinhoud.zoek(QStringLiteral("Tails again"));
             ASSERT_TRUE(t);
             EXPECT_EQ(t->vak.bottom() + 1, m.kader[3]) << "just above the frame";
             EXPECT_EQ(t->vak.right() + 1, m.kader[2]);
             int inboom = 0;
             for (const tmixedtekst& b : f.boominhoud.teksten)
                 inboom += b.tekst == QStringLiteral("Tails again") ? 1 : 0;
             // Player 2's choice is drawn once after each of player 1's two strategies, so one
             // name appears twice in the tree.
             EXPECT_EQ(inboom, 2);
         },
         {}},
    };
    metvenster([&](Tmixedform& f) {
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(g.naam);
            // The cases share one window, so each starts from the untouched pennies game; without
            // this a changed payoff would carry over into the next case.
            zetmunten(f);
            // Kept to show that a refused text has not led to a new calculation.
            const QStringList voor = f.uitwerkingsregels();
            typ(f, g.code, QString::fromUtf8(g.tekst));
            if (g.weigering.isEmpty()) {
                EXPECT_FALSE(f.Edit1->isVisible());
                EXPECT_EQ(huidigemixed->actief, 0);
            } else {
                ASSERT_TRUE(f.Edit1->isVisible());
                EXPECT_EQ(f.Edit1->toolTip(), g.weigering);
                EXPECT_EQ(f.Edit1->palette().color(QPalette::Text), QColor(Qt::red));
                EXPECT_EQ(f.uitwerkingsregels(), voor);
                // A click elsewhere leaves the refused text in its box.
                QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, QPoint(2, 2));
                EXPECT_TRUE(f.Edit1->isVisible());
                // Escape gives up the refused text and clears the tool tip as well. It also closes
                // the editor, which the next case needs before its own click.
                QTest::keyClick(f.Edit1, Qt::Key_Escape);
                EXPECT_FALSE(f.Edit1->isVisible());
                EXPECT_TRUE(f.Edit1->toolTip().isEmpty());
            }
            g.controle(f, *huidigemixed);
        }
    });
    EXPECT_TRUE(dialogen.shown().empty()) << "no message box while typing";
}

TEST_F(MixedWindow, HitTestCursorsAndEditorPlaces)
{
    metvenster([&](Tmixedform& f) {
        tmixed& m = *huidigemixed;
        for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
            SCOPED_TRACE(code);
            const tbreukrechthoek v = code == 10 ? m.pijlrij : code == 11 ? m.pijlkolom : itemvak(m, code);
            // isactief sets the cursor besides returning the code of the item, which is why the
            // cursor can be checked right after it. Outside the items it returns - 1, not the 0
            // that actief holds when nothing is being edited.
            EXPECT_EQ(f.isactief(midden(v)), code);
            EXPECT_EQ(f.PaintBox1->cursor().shape(),
                      code == 10 || code == 11 ? Qt::PointingHandCursor : Qt::IBeamCursor);
        }
        EXPECT_EQ(f.isactief(QPoint(f.PaintBox1->width() - 2, f.PaintBox1->height() - 2)), -1);
        EXPECT_EQ(f.PaintBox1->cursor().shape(), Qt::ArrowCursor);
        // Moving the mouse over the table, no button down, shows what a click would do.
        QTest::mouseMove(f.PaintBox1, midden(m.pijlkolom));
        EXPECT_EQ(f.PaintBox1->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(f.PaintBox1, midden(m.naamvak[0]));
        EXPECT_EQ(f.PaintBox1->cursor().shape(), Qt::IBeamCursor);
        QTest::mouseMove(f.PaintBox1, QPoint(f.PaintBox1->width() - 2, f.PaintBox1->height() - 2));
        EXPECT_EQ(f.PaintBox1->cursor().shape(), Qt::ArrowCursor);

        // The editor: column 1 of player 1 at the view's left, column 2 ending at the box.
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, midden(m.u(1, 1, 1).vak));
        EXPECT_EQ(f.Edit1->geometry().topLeft(), QPoint(0, m.u(1, 1, 1).vak.top));
        EXPECT_EQ(f.Edit1->text(), "5");
        QTest::keyClick(f.Edit1, Qt::Key_Escape);
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, midden(m.u(1, 2, 2).vak));
        EXPECT_EQ(f.Edit1->geometry().right() + 1, m.u(1, 2, 2).vak.right);
        // The editor of the previous item is still open here. One click has to commit it and open
        // the next, so the user need not press Enter in between.
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, midden(m.u(2, 1, 2).vak));
        EXPECT_FALSE(f.Edit1->isHidden());
        EXPECT_EQ(f.Edit1->geometry().left(), m.u(2, 1, 2).vak.left) << "the click committed the first editor";
        f.Edit1->setText(QStringLiteral("3"));
        // Taking the focus away stands for the user going to another control. No Enter is sent, so
        // the 3 can reach the game through the loss of focus alone.
        f.Edit1->clearFocus();
        QApplication::processEvents();
        EXPECT_FALSE(f.Edit1->isVisible()) << "leaving the editor commits it";
        EXPECT_EQ(m.u(2, 1, 2).toontekst, "3");
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, midden(m.naamvak[2]));
        EXPECT_EQ(f.Edit1->geometry().topLeft(), QPoint(m.naamvak[2].left, m.naamvak[2].top));
        EXPECT_EQ(f.Edit1->text(), "Left");
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, midden(m.kansx.vak));
        EXPECT_EQ(f.Edit1->geometry().topLeft(), QPoint(0, m.kansx.vak.top - 3));
        EXPECT_EQ(f.Edit1->text(), "1/3");
        QTest::keyClick(f.Edit1, Qt::Key_Escape);
        EXPECT_EQ(m.strategienaam[2], "Left") << "Escape keeps the name";
    });
}

TEST_F(MixedWindow, DraggingTheArrows)
{
    startbestandmixed = test::fixture(QStringLiteral("mixed-pennies.mixed"));
    metvenster([&](Tmixedform& f) {
        tmixed& m = *huidigemixed;
        const int links = m.kader[0], onder = m.kader[1], rechts = m.kader[2], boven = m.kader[3];
        const QStringList uitwerking = f.uitwerkingsregels();
        // Dragging changes the probabilities, not the payoffs, so the derivation and the algebra
        // must be left as they are. The revision of the document and the cache keys of the bitmaps
        // change on a rewrite or redraw, even if the result looks the same.
        const int revisie = f.RichView1->document()->revision();
        const qint64 algebra = f.algebrabitmap.cacheKey();
        const qint64 boom = f.boombitmap.cacheKey();

        QTest::mousePress(f.PaintBox1, Qt::LeftButton, {}, midden(m.pijlkolom));
        EXPECT_EQ(m.actief, 11);
        // The mouse leaves the frame by 80 pixels while the button is down. y must stop at 0, the
        // right edge, and on the way back at 1, the left edge.
        QTest::mouseMove(f.PaintBox1, QPoint(rechts + 80, boven));
        EXPECT_EQ(m.kansy.waarde, 0);
        EXPECT_EQ(m.kanseenminy.toontekst, "1");
        EXPECT_EQ(midden(m.pijlkolom).x(), rechts);
        QTest::mouseMove(f.PaintBox1, QPoint(links - 40, boven));
        EXPECT_EQ(m.kansy.waarde, 1);
        EXPECT_EQ(midden(m.pijlkolom).x(), links);
        QTest::mouseRelease(f.PaintBox1, Qt::LeftButton, {}, QPoint(links - 40, boven));
        EXPECT_EQ(m.actief, 0);

        QTest::mousePress(f.PaintBox1, Qt::LeftButton, {}, midden(m.pijlrij));
        EXPECT_EQ(m.actief, 10);
        const int y = onder - (onder - boven) / 4;
        QTest::mouseMove(f.PaintBox1, QPoint(60, y));
        // x is the height above the bottom edge divided by the frame height; the horizontal place
        // of the mouse does not count. With bottom 500 and top 100, y is 400 and x is 100 / 400 =
        // 0.25.
        const double verwacht = static_cast<double>(onder - y) / (onder - boven);
        EXPECT_DOUBLE_EQ(static_cast<double>(m.kansx.waarde), verwacht);
        EXPECT_NEAR(verwacht, 0.25, 0.5 / (onder - boven));
        // The text is 0.25 when the height divides by 4. A height of 402 gives 100 / 402, which is
        // shown as another number.
        if ((onder - boven) % 4 == 0)
            EXPECT_EQ(m.kansx.toontekst, "0.25");
        EXPECT_DOUBLE_EQ(static_cast<double>(m.kanseenminx.waarde), 1 - verwacht);
        QTest::mouseRelease(f.PaintBox1, Qt::LeftButton, {}, QPoint(60, y));
        EXPECT_EQ(f.PaintBox1->cursor().shape(), Qt::ArrowCursor);

        EXPECT_EQ(f.uitwerkingsregels(), uitwerking);
        EXPECT_EQ(f.RichView1->document()->revision(), revisie) << "the derivation stays";
        EXPECT_EQ(f.algebrabitmap.cacheKey(), algebra);
        EXPECT_NE(f.boombitmap.cacheKey(), boom) << "the tree follows the arrows";
        EXPECT_TRUE(f.boominhoud.zoek(m.kansx.toontekst));
    });
}

TEST_F(MixedWindow, OpenSaveAndReopen)
{
    // A regular file that is later used as if it were a folder. Creating a file below it fails
    // whatever rights the user has, which a write-protected folder would not guarantee.
    const QString blok = tmp.filePath(QStringLiteral("blok"));
    {
        QFile b(blok);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        b.write("a regular file");
    }
    const QString uit = tmp.filePath(QStringLiteral("uit.mixed"));
    const QString tien = test::fixture(QStringLiteral("mixed-ten.mixed"));
    // The folder is a global, so it is put back at the end of the test. The ASSERTs in the
    // window's body cannot skip that.
    const QString oudemap = bestandenmap;
    bestandenmap = tmp.path();
    metvenster([&](Tmixedform& f) {
        {
            // Lives for one dialog. A new object per block starts with an empty asked(), so a
            // count of 1 is about this click.
            test::ScriptedFileDialogs bestanden;
            bestanden.choose(tien);
            f.BitBtn9->click();
            ASSERT_EQ(bestanden.asked().size(), 1u);
            EXPECT_EQ(bestanden.asked()[0].begin, tmp.path()) << "the first dialog starts in the user's folder";
            EXPECT_EQ(bestanden.asked()[0].standaardextensie, QStringLiteral("mixed"));
        }
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_TRUE(dialogen.lastText().contains(tien));
        // Taken after the click, so that it refers to the game read from the file. The file is
        // reported as faulty, yet its payoffs are shown and the names stay empty.
        tmixed& m = *huidigemixed;
        for (const QString& naam : m.strategienaam)
            EXPECT_TRUE(naam.isEmpty());
        EXPECT_EQ(m.u(1, 2, 1).toontekst, "- 1");
        EXPECT_TRUE(f.SpeedButton1->isEnabled());

        // The pennies again, saved: the 112 bytes.
        {
            test::ScriptedFileDialogs bestanden;
            bestanden.choose(test::fixture(QStringLiteral("mixed-pennies.mixed")));
            f.BitBtn9->click();
        }
        EXPECT_EQ(dialogen.shown().size(), 1u);
        {
            test::ScriptedFileDialogs bestanden;
            bestanden.choose(uit);
            f.BitBtn10->click();
            ASSERT_EQ(bestanden.asked().size(), 1u);
            EXPECT_EQ(bestanden.asked()[0].filter, QStringLiteral("*.mixed|*.mixed"));
            // The save dialog proposes the file the game was opened from, so opening must have
            // recorded that name in the game.
            EXPECT_EQ(bestanden.asked()[0].begin, test::fixture(QStringLiteral("mixed-pennies.mixed")));
        }
        EXPECT_EQ(bytesvan(uit), bytesvan(test::fixture(QStringLiteral("mixed-pennies.mixed"))));
        EXPECT_EQ(dialogen.shown().size(), 1u);

        // Names the code page lacks are saved as "?" and the user is told once; a name it holds
        // reads back as typed.
        typ(f, 18, QStringLiteral("Café"));
        typ(f, 19, QStringLiteral("Кирилл 😀"));
        const QString vreemd = tmp.filePath(QStringLiteral("vreemd.mixed"));
        {
            test::ScriptedFileDialogs bestanden;
            bestanden.choose(vreemd);
            f.BitBtn10->click();
        }
        ASSERT_EQ(dialogen.shown().size(), 2u);
        tleesuitkomst terug = tleesuitkomst::nietgeopend;
        const auto gelezen = tmixed::laadvanbestand(vreemd, terug);
        EXPECT_EQ(terug, tleesuitkomst::gelezen);
        EXPECT_EQ(gelezen->strategienaam[2], QStringLiteral("Café"));
        // The six letters become six question marks and the space survives. The emoji is two
        // UTF-16 units in a QString, so the check does not fix how many marks replace it.
        EXPECT_TRUE(gelezen->strategienaam[3].startsWith(QStringLiteral("?????? ")));
        EXPECT_EQ(huidigemixed->strategienaam[3], QStringLiteral("Кирилл 😀")) << "the game keeps what was typed";
        const QString bad = blok + QStringLiteral("/x.mixed");
        {
            test::ScriptedFileDialogs bestanden;
            bestanden.choose(bad);
            f.BitBtn10->click();
        }
        ASSERT_EQ(dialogen.shown().size(), 3u);
        EXPECT_TRUE(dialogen.lastText().contains(bad));
        // The failed save must not change the name, or the next save would propose a path that
        // cannot be written.
        EXPECT_EQ(huidigemixed->bestandsnaam, vreemd) << "the game keeps its file";
        EXPECT_EQ(huidigemixed->strategienaam[3], QStringLiteral("Кирилл 😀"));
        f.OKBtn->click();
    });
    // No start file is pending now, so the second window must show the game that is still in
    // memory instead of the example.
    metvenster([&](Tmixedform& f) {
        EXPECT_EQ(huidigemixed->strategienaam[3], QStringLiteral("Кирилл 😀")) << "the game with its edits";
        EXPECT_TRUE(f.tabelinhoud.zoek(QStringLiteral("Кирилл 😀")));
    });
    EXPECT_EQ(dialogen.shown().size(), 3u);
    bestandenmap = oudemap;
}

TEST_F(MixedWindow, AStartFileThatCannotBeReadIsToldAndWhatWasReadIsShown)
{
    startbestandmixed = test::fixture(QStringLiteral("mixed-ten.mixed"));
    metvenster([&](Tmixedform&) {
        ASSERT_TRUE(huidigemixed);
        EXPECT_EQ(huidigemixed->u(2, 2, 2).toontekst, "- 1");
        EXPECT_TRUE(huidigemixed->strategienaam[0].isEmpty());
    });
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_TRUE(dialogen.lastText().contains(QStringLiteral("mixed-ten.mixed")));

    // Without this the game of the first half would still be there, and the checks below would not
    // show what a missing file leads to.
    huidigemixed.reset();
    startbestandmixed = tmp.filePath(QStringLiteral("missing.mixed"));
    metvenster([&](Tmixedform& f) {
        // A file that cannot be opened still gives a game: its payoffs show 0 but are not geldig,
        // so no equilibrium can be taken from them.
        EXPECT_FALSE(huidigemixed->u(1, 1, 1).geldig);
        EXPECT_EQ(huidigemixed->u(1, 1, 1).toontekst, "0");
        EXPECT_FALSE(f.SpeedButton1->isEnabled());
    });
    ASSERT_EQ(dialogen.shown().size(), 2u);
    EXPECT_EQ(dialogen.lastText(), QStringLiteral("Cannot open ") + tmp.filePath(QStringLiteral("missing.mixed")));
}

TEST_F(MixedWindow, ProbabilitiesOutsideTheFrameFromAFileAreClampedToIt)
{
    auto spel = tmixed::create();
    spel->voorbeeld();
    // zettekst sets the value without the check on 0 to 1 that the table's editor makes, so the
    // saved file holds probabilities that typing could not produce.
    spel->kansx.zettekst(QStringLiteral("7"));
    spel->kansy.zettekst(QStringLiteral("-1"));
    const QString naam = tmp.filePath(QStringLiteral("odd.mixed"));
    ASSERT_TRUE(spel->bewaar(naam));
    startbestandmixed = naam;
    metvenster([&](Tmixedform& f) {
        tmixed& m = *huidigemixed;
        // The value itself is kept as read; the limit applies to the place of the arrow.
        EXPECT_DOUBLE_EQ(static_cast<double>(m.kansx.waarde), 7);
        EXPECT_EQ(midden(m.pijlrij).y(), m.kader[3]) << "x = 7 stops at the top edge";
        EXPECT_EQ(midden(m.pijlkolom).x(), m.kader[2]) << "y = -1 stops at the right edge";
        EXPECT_FALSE(f.tabelbitmap.isNull());
        bewaarbeeld(f, QStringLiteral("mixed-clamped.png"));
    });
}

TEST_F(MixedWindow, MovingTheSplitterLaysTheTableAndTheAlgebraOutAgain)
{
    metvenster([&](Tmixedform& f) {
        tmixed& m = *huidigemixed;
        const int tabelrechts = m.kader[2], algebrarechts = m.algebrakader[2];
        // QSplitter spreads any difference when the new sizes do not add up to the space it has,
        // so they are derived from the current total.
        const int totaal = f.LMDSplitterPanel1->sizes()[0] + f.LMDSplitterPanel1->sizes()[1];
        f.LMDSplitterPanel1->setSizes({totaal / 2 + 100, totaal / 2 - 100});
        QApplication::processEvents();
        // The new layout is written into the same game object, so the reference m shows it without
        // being taken again.
        EXPECT_GT(m.kader[2], tabelrechts);
        EXPECT_LT(m.algebrakader[2], algebrarechts);
        EXPECT_EQ(f.tabelbitmap.size(), f.PaintBox1->size());
        EXPECT_EQ(f.algebrabitmap.size(), f.PaintBox2->size());
        EXPECT_EQ(f.boombitmap.size(), f.PaintBox3->size());
    });
}

TEST_F(MixedWindow, TheDerivationsStylesAndMarkUp)
{
    metvenster([&](Tmixedform& f) {
        const QTextBlock kop = f.RichView1->document()->begin();
        EXPECT_EQ(kop.text(), QStringLiteral("Calculation equilibrium point"));
        EXPECT_EQ(textStyleNumber(kop.begin().fragment().charFormat()), 6);
        EXPECT_TRUE(kop.begin().fragment().charFormat().font().bold());
        // The second paragraph is the empty line after the heading, so this is the first line with
        // a formula.
        const QTextBlock regel = kop.next().next();
        EXPECT_EQ(paraStyleNumber(regel.blockFormat()), 0);
        ASSERT_EQ(regel.blockFormat().tabPositions().size(), 1);
        // The bitmap is never drawn on; it gives the measurement a device, so that the width comes
        // out in pixels.
        QImage meet = maakbitmap(1, 1);
        const int breedte = tapparaatmaat(&meet).breedte(f.font(), QStringLiteral("With the second player Payoff2(y=0)"));
        // The division is done in integers before the cast: a width of 203 gives 2233 / 8 = 279,
        // not 279.125.
        EXPECT_EQ(regel.blockFormat().tabPositions()[0].position, static_cast<qreal>(11 * breedte / 8));

        // The marks {\sub ...} and {\sup ...} vanish from the text and become style 2 and style 3,
        // with style 0 in between. The formula is added as a new last paragraph, which is where
        // the test looks for it.
        f.voegformuletoe(QStringLiteral("a{\\sub 12}b{\\sup 3}c"));
        const QTextBlock laatste = f.RichView1->document()->lastBlock();
        EXPECT_EQ(laatste.text(), QStringLiteral("a12b3c"));
        std::vector<std::pair<QString, int>> delen;
        for (auto it = laatste.begin(); !it.atEnd(); ++it)
            delen.emplace_back(it.fragment().text(), textStyleNumber(it.fragment().charFormat()));
        EXPECT_EQ(delen, (std::vector<std::pair<QString, int>>{{"a", 0}, {"12", 2}, {"b", 0}, {"3", 3}, {"c", 0}}));
    });
}

TEST_F(MixedWindow, FontInfoHelpAndClose)
{
    const QString oudadres = hulpadres;
    // The help address, the help system and the opener are globals, set aside here. The
    // replacement opener notes the target in geopend, so no browser starts during the test.
    auto oudsysteem = std::move(helpsysteem);
    hulpadres = QStringLiteral("https://help.example/pages/");
    QStringList geopend;
    auto oudopener = zethulpopener([&](const QString& doel, bool) { geopend << doel; });
    metvenster([&](Tmixedform& f) {
        // A copy, not a reference: the new font changes the box in the game, and the old size is
        // needed for comparison.
        const tbreukrechthoek vak = huidigemixed->u(1, 1, 1).vak;
        QFont gekozen(QStringLiteral("Arial"), 16);
        // Stands in for the user in the font dialog: it receives the current font, overwrites it
        // and returns true as if OK was pressed. The former responder is put back right after the
        // click.
        auto oud = zetfontresponder([&](QFont& font) {
            EXPECT_EQ(font.pointSize(), 10) << "starts with the window's font";
            font = gekozen;
            return true;
        });
        f.SpeedButton3->click();
        zetfontresponder(oud);
        EXPECT_EQ(f.font().pointSize(), 16);
        EXPECT_EQ(f.Edit1->font().pointSize(), 16);
        // The tree keeps its own font; the table is measured in the new one.
        EXPECT_GT(huidigemixed->u(1, 1, 1).vak.right - huidigemixed->u(1, 1, 1).vak.left, vak.right - vak.left);
        EXPECT_GT(huidigemixed->u(1, 1, 1).vak.top, vak.top);
        EXPECT_EQ(f.tabelinhoud.zoek(QStringLiteral("Expected payoff first player"))->font.pointSize(), 16);

        f.inforbutton->click();
        EXPECT_TRUE(f.shintalgemeen->font().bold());
        EXPECT_EQ(f.shintalgemeen->font().pixelSize(), 15);
        ASSERT_TRUE(f.shintalgemeen->isVisible());
        ASSERT_TRUE(f.shintformules->isVisible());
        EXPECT_TRUE(f.shintalgemeen->tekst().startsWith(QStringLiteral("A mixed strategy is an assignment")));
        EXPECT_TRUE(f.shintformules->tekst().startsWith(QStringLiteral("The expected payoffs are calculated.")));
        // The two balloons belong together: hiding one must take the other away too.
        f.shintformules->hide();
        EXPECT_FALSE(f.shintalgemeen->isVisible());

        f.infobutton->click();
        f.OKBtn->click();
        EXPECT_FALSE(f.isVisible());
    });
    // Everything is put back before the ASSERT below, which would leave the test at once and skip
    // the restoring.
    zethulpopener(oudopener);
    hulpadres = oudadres;
    helpsysteem = std::move(oudsysteem);
    ASSERT_EQ(geopend.size(), 1);
    EXPECT_TRUE(geopend[0].contains(QStringLiteral("mixed_strategies")));
}

TEST_F(MixedWindow, AHandedOverGameIsShownAndThePreviousOneComesBack)
{
    auto vorig = tmixed::create();
    vorig->voorbeeld();
    // The address is noted before the move, which leaves vorig empty. Comparing it at the end
    // shows that the same object has come back, not an equal copy.
    tmixed* vorigspel = vorig.get();
    huidigemixed = std::move(vorig);
    startbestandmixed = test::fixture(QStringLiteral("mixed-pennies.mixed"));
    auto tijdelijk = tmixed::create();
    tijdelijk->voorbeeld();
    tijdelijk->strategienaam[0] = QStringLiteral("Cooperate");
    bool gezien = false;
    toonmixedspel(std::move(tijdelijk), [&](QDialog& d) {
        auto* f = dynamic_cast<Tmixedform*>(&d);
        // The callback returns a value, and ASSERT contains a bare return that would not compile
        // here. Hence an EXPECT followed by an if.
        EXPECT_TRUE(f);
        if (f) {
            EXPECT_EQ(huidigemixed->strategienaam[0], QStringLiteral("Cooperate"));
            EXPECT_TRUE(f->tabelinhoud.zoek(QStringLiteral("Cooperate")));
            gezien = true;
        }
        return 1;
    });
    // The checks inside the callback would pass unnoticed if it were not called, or were given
    // another dialog; this flag rules that out.
    EXPECT_TRUE(gezien);
    EXPECT_EQ(huidigemixed.get(), vorigspel);
    EXPECT_FALSE(startbestandmixed.isEmpty()) << "the command line's file waits for the launcher";
}

} // namespace
} // namespace pm
