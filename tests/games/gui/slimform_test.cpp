// The combinatorics window offscreen, opened through the launcher's rows 6010 and 6011: the
// counts, texts, lists and trees of the Sequences and Group pages, the counting buttons with
// the held step, the exact tables, the factorial table's limits in the profile, and renders.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <set>

#include "core/gui/ballonhint.h"
#include "core/instellingen.h"
#include "games/gui/slimform.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"

using namespace pm;

namespace {

// "Show tree" starts from the profile's switch, off unless asked.
void withWindow(std::int32_t code, const std::function<void(Tslimform&)>& body, bool showTree = false)
{
    // The window takes the switch from the profile when it opens, so it must be set before
    // startmodule. This also means the caller needs its WithProfile in place before coming here.
    instelling->zetschakelaar(sw::selbol_toonperm, showTree);
    // Set after the body has run; it tells a window that did not open apart from a test that
    // merely had nothing to report.
    bool seen = false;
    const tmodaaltoner previous = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<Tslimform*>(&d);
        EXPECT_NE(f, nullptr);
        if (f) {
            f->show();
            // Twice: a resized scroll box lays its tree out again on the next pass.
            QApplication::processEvents();
            QApplication::processEvents();
            body(*f);
            seen = true;
        }
        // The result handed back for the window, the same value 1 that its close button sets.
        return 1;
    });
    startmodule(code);
    // The lambda refers to this call's locals, so the earlier shower goes back before they
    // disappear.
    zetmodaaltoner(previous);
    EXPECT_TRUE(seen);
}

// Reads what the model gives for display. A blank cell, or one outside the table, gives an empty
// variant and so "", which the tests use to check for blank rows.
QString cell(QTableView* grid, int row, int column) { return grid->model()->index(row, column).data().toString(); }

// The sequences of the list as letters, "AB", "AC", ...
QStringList listed(Tslimform& f)
{
    QStringList out;
    for (int r = 0; r < f.lijstgrid->model()->rowCount(); ++r) {
        QString s;
        // Column 0 holds the row number, so the letters start at column 1. Each further column is
        // one position of the sequence: "A" and "B" join to "AB".
        for (int c = 1; c < f.lijstgrid->model()->columnCount(); ++c) s += cell(f.lijstgrid, r, c);
        out << s;
    }
    return out;
}

int leaves(const std::vector<tknoop>& nodes)
{
    return static_cast<int>(std::count_if(nodes.begin(), nodes.end(), [](const tknoop& k) { return k.blad; }));
}

int nodesAtLevel(const std::vector<tknoop>& nodes, int level)
{
    return static_cast<int>(std::count_if(nodes.begin(), nodes.end(), [&](const tknoop& k) { return k.niveau == level; }));
}

// Sets the repetition first, then n, then k. The window recalculates after each change, so it
// passes through mixed settings: from 4 and 2 to 3 and 3 it first shows 3 and 2. Check results
// only after the call.
void sequences(Tslimform& f, int n, int k, bool repetition)
{
    (repetition ? f.metherhaling : f.zonderherhaling)->setChecked(true);
    f.nspin->setValue(n);
    f.kspin->setValue(k);
}

// Where a widget lies in the window.
QRect inWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// The cell's pixels that differ from its background (white, or the selection's colour), on the
// grid as painted.
int inked(QTableView* grid, int row, int column)
{
    QApplication::processEvents(); // a grid just shown is laid out first
    const QImage seen = grid->viewport()->grab().toImage();
    // The cell is made slightly smaller on all sides, so that grid lines and the edge of the
    // selection are not counted as ink.
    const QRect r = grid->visualRect(grid->model()->index(row, column)).adjusted(1, 1, -2, -2);
    // The corner pixel is taken as the background, which also works for a selected row; it relies
    // on the text staying clear of that corner. A blank cell then counts 0.
    const QColor background = seen.pixelColor(r.topLeft());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += seen.pixelColor(x, y) != background;
    return n;
}

} // namespace

TEST(CombinatoricsWindow, SequencesCountsTextsAndList)
{
    test::WithProfile profile;
    withWindow(6011, [](Tslimform& f) {
        EXPECT_EQ(f.windowTitle(), "Combinatorics");
        EXPECT_EQ(f.TabControl1->currentIndex(), 0);
        EXPECT_EQ(f.Label1->text(), "Sequences");
        // withWindow opened the window with Show tree off, so this click switches it on.
        f.CheckBox1->click();
        f.letterknop->click();

        sequences(f, 3, 2, true);
        EXPECT_EQ(f.resultaatbox->title(), "Number of sequences with repetition");
        EXPECT_EQ(f.eerstelabel->text(), "There are 9 sequences with repetitions possible");
        EXPECT_EQ(f.berekeninglabel->text(), "Calculation : 3 * 3 = 9");
        EXPECT_EQ(f.notatielabel->text(), "Notation : 3");
        // The power is made of two labels, the base "3" and the exponent "2", hence the check on
        // their heights below.
        EXPECT_EQ(f.machtlabel->text(), "2");
        EXPECT_LT(f.machtlabel->geometry().center().y(), f.notatielabel->geometry().center().y()) << "k is raised";
        // T counts the nodes below the root: 3 on level 1 and 9 on level 2 make 12, of which the
        // last 9 are leaves.
        EXPECT_EQ(f.telling.T, 12);
        EXPECT_EQ(f.getekend.size(), 12u);
        EXPECT_EQ(leaves(f.getekend), 9);
        EXPECT_EQ(listed(f), (QStringList{"AA", "AB", "AC", "BA", "BB", "BC", "CA", "CB", "CC"}));

        sequences(f, 4, 2, false);
        EXPECT_EQ(f.resultaatbox->title(), "Number of sequences without repetition: variations");
        EXPECT_EQ(f.eerstelabel->text(), "There are 12 sequences without repetitions possible");
        EXPECT_EQ(f.berekeninglabel->text(), "Calculation  4 * 3 = 12");
        EXPECT_EQ(f.notatielabel->text(), "");
        // Without repetition the second level loses one choice per branch: 4 + 4 * 3 = 16.
        EXPECT_EQ(f.telling.T, 16);
        EXPECT_EQ(listed(f), (QStringList{"AB", "AC", "AD", "BA", "BC", "BD", "CA", "CB", "CD", "DA", "DB", "DC"}));
        EXPECT_EQ(f.keuzelabel->text(), "From 4 characters you select 2");
        // Leaves are numbered top to bottom in the order of the list.
        std::vector<int> ys;
        for (const tknoop& k : f.getekend)
            if (k.blad) ys.push_back(k.plek.y());
        EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end()));

        // k = n turns the variations into permutations: another title, the product written down to
        // 1, and the notation 3!.
        sequences(f, 3, 3, false);
        EXPECT_EQ(f.resultaatbox->title(), "Number of sequences without repetition: permutations");
        EXPECT_EQ(f.berekeninglabel->text(), "Calculation  3 * 2 * 1 = 6");
        EXPECT_EQ(f.notatielabel->text(), "Notation : 3!");
        EXPECT_EQ(listed(f), (QStringList{"ABC", "ACB", "BAC", "BCA", "CAB", "CBA"}));

        // The notation 20 pixels right of the calculation line.
        QApplication::processEvents();
        // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the edge
        // from which the 20 pixels count.
        EXPECT_EQ(f.notatielabel->x(), f.berekeninglabel->geometry().right() + 1 + 20);

        // Length 0 has exactly one, empty, sequence. That is no oversize case, so the panel must
        // stay away although there is no tree to speak of.
        sequences(f, 3, 0, false);
        EXPECT_EQ(f.eerstelabel->text(), "1 sequence is possible");
        EXPECT_EQ(f.berekeninglabel->text(), "");
        EXPECT_FALSE(f.grootpaneel->isVisible());

        // k = n = 1: no calculation line, yet the notation 1!, at the line's left edge.
        sequences(f, 1, 1, false);
        EXPECT_EQ(f.eerstelabel->text(), "1 sequence is possible");
        EXPECT_EQ(f.berekeninglabel->text(), "");
        EXPECT_EQ(f.notatielabel->text(), "Notation : 1!");
        EXPECT_TRUE(f.notatielabel->isVisible());
        QApplication::processEvents();
        EXPECT_EQ(f.notatielabel->x(), f.eerstelabel->x());
        EXPECT_EQ(f.notatielabel->contentsRect().left(), 0);
    });
}

TEST(CombinatoricsWindow, TooManySequencesShowTheOversizePanelAndABlankList)
{
    test::WithProfile profile;
    withWindow(6011, [](Tslimform& f) {
        f.CheckBox1->click();
        f.letterknop->click();
        // 4^5 = 1024 lies just above the limit of 1000: the tree is replaced by the panel and the
        // list is cut off at 1000 blank rows.
        sequences(f, 4, 5, true);
        EXPECT_EQ(f.eerstelabel->text(), "There are 1024 sequences with repetitions possible");
        EXPECT_TRUE(f.grootpaneel->isVisible());
        EXPECT_EQ(f.grootpaneel->text(), "Sequences too large");
        EXPECT_EQ(inWindow(f.grootpaneel), inWindow(f.boomvak)) << "over the tree";
        EXPECT_EQ(f.lijstgrid->model()->rowCount(), 1000);
        EXPECT_EQ(cell(f.lijstgrid, 0, 0), "") << "above 1000 the list stays blank";
        EXPECT_EQ(cell(f.lijstgrid, 0, 1), "") << "no sequences above 1000";
        EXPECT_EQ(inked(f.lijstgrid, 0, 0), 0);
        EXPECT_TRUE(f.getekend.empty());

        // 10^3 is exactly the limit. The row numbers come back but the sequences stay out, so this
        // case differs both from 1024 and from a small list.
        sequences(f, 10, 3, true);
        EXPECT_EQ(f.telling.N, 1000);
        EXPECT_TRUE(f.grootpaneel->isVisible());
        EXPECT_EQ(inWindow(f.grootpaneel), inWindow(f.boomvak)) << "the list beside it stays in sight";
        EXPECT_EQ(cell(f.lijstgrid, 0, 0), "1") << "exactly 1000: row numbers only";
        EXPECT_EQ(cell(f.lijstgrid, 999, 0), "1000");
        EXPECT_EQ(cell(f.lijstgrid, 0, 1), "");
        EXPECT_GT(inked(f.lijstgrid, 0, 0), 0);
        EXPECT_EQ(f.keuzelabel->text(), "From 10 characters you select 3");

        // Longer than the objects without repetition, twice: the panel covers the tree and the
        // empty list both times, and the line under the count follows.
        for (const int k : {3, 4}) {
            // Two objects cannot fill three or four places, so the product reaches 0. It stops at
            // that factor, which is why k = 3 and k = 4 show the same calculation.
            sequences(f, 2, k, false);
            EXPECT_EQ(f.eerstelabel->text(), "There are 0 sequences without repetitions possible") << k;
            EXPECT_EQ(f.keuzelabel->text(), QString("From 2 characters you select %1").arg(k));
            EXPECT_EQ(f.berekeninglabel->text(), "Calculation  2 * 1 * 0 = 0");
            EXPECT_TRUE(f.grootpaneel->isVisible()) << k;
            // With no sequences at all the list is of no use either, so the panel covers boomdeel,
            // tree and list together, instead of the tree's boomvak.
            EXPECT_EQ(inWindow(f.grootpaneel), inWindow(f.boomdeel)) << k;
            EXPECT_GT(f.grootpaneel->width(), 300) << k;
            EXPECT_GT(f.grootpaneel->height(), 300) << k;
            EXPECT_FALSE(f.boombeeld->isVisible()) << k;
            EXPECT_EQ(f.lijstgrid->model()->rowCount(), 0);
        }
        EXPECT_TRUE(f.grab().save(test::renderFolder("games") + "/combinatorics-longer-than-the-objects.png"));
        // The panel lies over other widgets, so its place has to be worked out again when the
        // window changes size.
        f.resize(f.width() - 40, f.height() - 30);
        QApplication::processEvents();
        EXPECT_EQ(inWindow(f.grootpaneel), inWindow(f.boomdeel)) << "after a resize";

        sequences(f, 16, 20, true);
        // 16^20 is 2^80, far outside 32 bits. The count stays at 2147483647, the largest signed
        // 32-bit value, and does not wrap round to a small or negative number that would look
        // drawable.
        EXPECT_EQ(f.telling.N, 2147483647) << "16^20 sequences";
        EXPECT_TRUE(f.grootpaneel->isVisible());

        sequences(f, 2, 3, true);
        EXPECT_FALSE(f.grootpaneel->isVisible()) << "a drawable tree hides the panel again";
        EXPECT_TRUE(f.boombeeld->isVisible());
        EXPECT_EQ(leaves(f.getekend), 8);

        // The length has no limit of 20: one object repeated 1000 times is one long branch, and
        // the lines of a long sequence do not widen the window.
        const int width = f.width();
        EXPECT_GE(f.kspin->maximum(), 1000);
        sequences(f, 1, 1000, true);
        EXPECT_EQ(f.kspin->value(), 1000);
        // One object gives one node on each level, so 1000 levels are 1000 nodes and a single
        // leaf; a long sequence alone is no reason for the panel.
        EXPECT_EQ(f.telling.T, 1000);
        EXPECT_EQ(leaves(f.getekend), 1);
        // 2^1000 is oversize again, and its calculation line would be very long; the window must
        // keep its width after the layout pass below.
        sequences(f, 2, 1000, true);
        EXPECT_TRUE(f.grootpaneel->isVisible());
        QApplication::processEvents();
        EXPECT_EQ(f.width(), width);
    });
}

TEST(CombinatoricsWindow, CountingRevealsLevelByLevelAndTheHeldStepRepeatsThroughTheTimer)
{
    test::WithProfile profile;
    withWindow(6011, [](Tslimform& f) {
        f.letterknop->click();
        sequences(f, 3, 2, false); // 3 + 6 nodes
        ASSERT_EQ(f.telling.T, 9);
        // boven counts the nodes above the last level. The budget is the number of nodes shown, so
        // leaves appear once it passes 3.
        ASSERT_EQ(f.telling.boven, 3);
        EXPECT_FALSE(f.vooruitknop->isEnabled());
        f.startknop->click();
        EXPECT_FALSE(f.startknop->isEnabled());
        EXPECT_TRUE(f.vooruitknop->isEnabled());
        EXPECT_EQ(f.budget, 0);
        EXPECT_TRUE(f.getekend.empty());

        // Pressed without a release, so the button counts as held down and the timer goes on
        // stepping.
        QTest::mousePress(f.vooruitknop, Qt::LeftButton);
        EXPECT_EQ(f.budget, 1) << "one step at once";
        EXPECT_TRUE(f.Timer1->isActive());
        // The first wait is long, 600 ms, so that a short click makes one step; after the first
        // tick the steps follow at 100 ms.
        EXPECT_EQ(f.Timer1->interval(), 600);
        f.Timer1Timer();
        EXPECT_EQ(f.budget, 2);
        EXPECT_EQ(f.Timer1->interval(), 100);
        f.Timer1Timer();
        EXPECT_EQ(f.budget, 3);
        // A release over the button also makes it emit clicked. The step was already made on the
        // press, so this click must not add another.
        QTest::mouseRelease(f.vooruitknop, Qt::LeftButton);
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_EQ(f.budget, 3) << "the release makes no step of its own";
        // Nodes are revealed level by level, not branch by branch: a budget of 3 is the whole
        // first level, with no leaf and so no list yet.
        EXPECT_EQ(nodesAtLevel(f.getekend, 1), 3) << "level 1 first";
        EXPECT_EQ(nodesAtLevel(f.getekend, 2), 0);
        EXPECT_FALSE(f.lijstgrid->isVisible());

        f.vooruitknop->click();
        // Three nodes of level 1 and the first leaf, AB.
        EXPECT_EQ(f.budget, 4);
        EXPECT_EQ(nodesAtLevel(f.getekend, 2), 1);
        EXPECT_TRUE(f.lijstgrid->isVisible());
        EXPECT_EQ(cell(f.lijstgrid, 0, 1) + cell(f.lijstgrid, 0, 2), "AB") << "the first leaf's sequence";
        EXPECT_FALSE(f.eerstelabel->isVisible()) << "the results wait for the end";

        // Three leaves, then back to one: the list keeps its rows but shows the first sequence only.
        f.vooruitknop->click();
        f.vooruitknop->click();
        // A budget of 6 shows the leaves AB, AC and BA, hence three rows.
        EXPECT_EQ(f.lijstgrid->model()->rowCount(), 3);
        EXPECT_EQ(cell(f.lijstgrid, 2, 1) + cell(f.lijstgrid, 2, 2), "BA");
        f.terugknop->click();
        f.terugknop->click();
        EXPECT_EQ(f.budget, 4);
        EXPECT_EQ(cell(f.lijstgrid, 0, 1) + cell(f.lijstgrid, 0, 2), "AB");
        // Stepping back leaves the rows in place and blanks their content, so the test looks at
        // the text of row 1 and then at the painted pixels too.
        EXPECT_EQ(cell(f.lijstgrid, 1, 1) + cell(f.lijstgrid, 1, 2), "") << "one sequence for one leaf";
        EXPECT_GT(inked(f.lijstgrid, 0, 1), 0);
        EXPECT_EQ(inked(f.lijstgrid, 1, 1), 0) << "nor painted";
        EXPECT_EQ(inked(f.lijstgrid, 1, 2), 0);

        // Ten clicks from a budget of 4, while five would do: the surplus must stop at T = 9.
        for (int i = 0; i < 10; ++i) f.vooruitknop->click();
        EXPECT_EQ(f.budget, 9) << "not above the total";
        EXPECT_TRUE(f.eerstelabel->isVisible());
        EXPECT_TRUE(f.berekeninglabel->isVisible());
        EXPECT_EQ(listed(f).size(), 6);

        // Six steps back from 9 give 3, again no leaf, so list and results must both disappear.
        for (int i = 0; i < 6; ++i) f.terugknop->click();
        EXPECT_EQ(f.budget, 3);
        EXPECT_FALSE(f.lijstgrid->isVisible()) << "below the last level the list hides again";
        EXPECT_FALSE(f.eerstelabel->isVisible());

        f.allesknop->click();
        EXPECT_EQ(f.budget, 9);
        EXPECT_EQ(f.getekend.size(), 9u);
        f.beginknop->click();
        EXPECT_EQ(f.budget, 0);
        EXPECT_TRUE(f.getekend.empty());

        f.stopknop->click();
        EXPECT_FALSE(f.running);
        EXPECT_TRUE(f.startknop->isEnabled());
        EXPECT_FALSE(f.stopknop->isEnabled());
        // Stopping follows the Show tree switch, which is off here, so nothing is drawn below the
        // root; the list still gets its full 6 rows.
        EXPECT_TRUE(f.getekend.empty()) << "without Show tree only the root";
        EXPECT_EQ(f.lijstgrid->model()->rowCount(), 6);
    });
}

TEST(CombinatoricsWindow, SevenColoursAreSevenDifferentColoursNotAPurpleTwice)
{
    test::WithProfile profile;
    withWindow(6011, [](Tslimform& f) {
        f.nspin->setValue(7);
        const QImage palette = f.palet->grab().toImage();
        std::set<QRgb> colours;
        // The palette has cells of 32 pixels, four to a row, sampled at their centre: i = 5 is
        // column 1, row 1, so pixel (48, 48). The set drops equal colours, so its size shows
        // whether two of them coincide.
        for (int i = 0; i < 7; ++i) colours.insert(palette.pixel((i % 4) * 32 + 16, (i / 4) * 32 + 16));
        EXPECT_EQ(colours.size(), 7u);
        // The eighth cell, just past the last colour for n = 7, must stay white.
        EXPECT_EQ(palette.pixel(3 * 32 + 16, 1 * 32 + 16), QColor(Qt::white).rgb()) << "from n on white";
    });
}

TEST(CombinatoricsWindow, GroupsListTreeAndTheSelectedGroupsLeaves)
{
    test::WithProfile profile;
    withWindow(6010, [](Tslimform& f) {
        EXPECT_EQ(f.TabControl1->currentIndex(), 1);
        EXPECT_EQ(f.Notebook1->currentIndex(), 1);
        EXPECT_EQ(f.Label1->text(), "Group");
        f.CheckBox1->click();
        f.letterknop->click();
        f.gnspin->setValue(5);
        f.gkspin->setValue(2);
        QStringList groups;
        // Here a whole group stands in one column, with a space before each letter, unlike the
        // sequences with one letter per column.
        for (int r = 0; r < f.groeplijst->model()->rowCount(); ++r) groups << cell(f.groeplijst, r, 1);
        EXPECT_EQ(groups, (QStringList{" A B", " A C", " A D", " A E", " B C", " B D", " B E", " C D", " C E", " D E"}));
        EXPECT_EQ(f.geerstelabel->text(), "The number of different groups is 10");
        EXPECT_EQ(f.getalbreuk->boven(), "5 * 4");
        EXPECT_EQ(f.getalbreuk->onder(), "2 * 1");
        EXPECT_TRUE(f.guitkomstlabel->text().endsWith("= 10"));
        EXPECT_EQ(f.woordbreuk->boven(), "Variations");
        EXPECT_EQ(f.gnotatiebreuk->boven(), "5");
        EXPECT_EQ(f.gnotatiebreuk->onder(), "2");
        // V counts the ordered choices, 5 * 4 = 20. Each group of two occurs in 2 * 1 = 2 orders,
        // so 20 / 2 = 10 groups remain.
        EXPECT_EQ(f.groeptelling.V, 20);
        std::map<QString, int> perGroup;
        for (const tknoop& k : f.groepgetekend)
            if (k.blad) ++perGroup[k.label];
        EXPECT_EQ(perGroup.size(), 10u);
        for (const auto& [label, count] : perGroup) EXPECT_EQ(count, 2) << label.toStdString();

        // Row 2 is the third group, A D. Its two orders lie in different branches of the tree and
        // must both be shaded.
        f.groeplijst->selectRow(2);
        EXPECT_EQ(f.geselecteerd, 2);
        std::set<std::vector<std::int32_t>> shaded;
        for (const tknoop& k : f.groepgetekend)
            if (k.zilver) shaded.insert(k.pad);
        // A path holds object numbers from 0, so A is 0 and D is 3: the paths {0, 3} and {3, 0}.
        EXPECT_EQ(shaded, (std::set<std::vector<std::int32_t>>{{0, 3}, {3, 0}})) << "A D and D A";
        for (const tknoop& k : f.groepgetekend) {
            if (!k.blad) continue;
            // Reads the drawn picture just inside the label's corner, beside the digits, to see
            // that the shading was really painted and not merely set in the node.
            const QRgb under = f.groepbeeld->beeld().pixel(k.labelplek + QPoint(1, 1));
            EXPECT_EQ(under, (k.zilver ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white)).rgb()) << k.label.toStdString();
        }
        EXPECT_TRUE(f.groepbeeld->beeld().save(test::renderFolder("games") + "/combinatorics-group.png"));

        // The second value finds the panel already up, so it checks that the panel also keeps its
        // place when nothing drawable came in between.
        for (int k : {6, 7}) {
            f.gkspin->setValue(k);
            EXPECT_TRUE(f.grootpaneel->isVisible()) << "a group larger than n";
            EXPECT_EQ(inWindow(f.grootpaneel), inWindow(f.groepvak)) << k;
            EXPECT_GT(f.grootpaneel->width(), 300) << k;
            EXPECT_FALSE(f.groepbeeld->isVisible());
            EXPECT_EQ(f.geerstelabel->text(), "The number of different groups is 10") << "the texts keep their old values";
        }
        // A possible size must undo the oversize state completely: panel away and tree back.
        f.gkspin->setValue(2);
        EXPECT_FALSE(f.grootpaneel->isVisible());
        EXPECT_TRUE(f.groepbeeld->isVisible());
    });
}

TEST(CombinatoricsWindow, GroupCountingGrowsTheListAsNewGroupsAppear)
{
    test::WithProfile profile;
    withWindow(6010, [](Tslimform& f) {
        f.letterknop->click();
        f.gnspin->setFocus();
        // With the old value selected, the typed 3 replaces it; otherwise the digit would be added
        // to the number already there.
        f.gnspin->selectAll();
        QTest::keyClicks(f.gnspin, "3");
        EXPECT_EQ(f.gn, 3) << "typed";
        f.gkspin->setValue(2); // 3 + 6 nodes, 3 groups
        ASSERT_EQ(f.groeptelling.T, 9);
        EXPECT_FALSE(f.groeplijst->isVisible()) << "without Show tree";
        f.gstartknop->click();
        EXPECT_FALSE(f.gstartknop->isEnabled());
        // The window keeps one running state for both pages, so a count on this page also locks
        // the start button of the other.
        EXPECT_FALSE(f.startknop->isEnabled()) << "one count for the window";
        EXPECT_FALSE(f.groeplijst->isVisible());
        EXPECT_TRUE(f.groepgetekend.empty());
        // The three nodes of level 1. The group list needs a leaf, so it still stays hidden.
        for (int i = 0; i < 3; ++i) f.gvooruitknop->click();
        EXPECT_FALSE(f.groeplijst->isVisible()) << "no leaf yet";
        f.gvooruitknop->click();
        EXPECT_EQ(f.groepbudget, 4);
        ASSERT_EQ(f.groepgetekend.size(), 4u);
        EXPECT_EQ(f.groepgetekend.back().label, " 1 ") << "A B is group 1";
        // During a count the list grows with the groups found, where the list of sequences is
        // filled leaf by leaf.
        EXPECT_EQ(f.groeplijst->model()->rowCount(), 1);
        EXPECT_TRUE(f.groeplijst->isVisible());
        EXPECT_FALSE(f.geerstelabel->isVisible()) << "the result waits for the end";
        f.gvooruitknop->click(); // A C
        f.gvooruitknop->click(); // B A: group 1 again
        // After A B, A C and B A there are three leaves but two groups, since B A has the number
        // of A B.
        EXPECT_EQ(f.groeplijst->model()->rowCount(), 2);
        f.gallesknop->click();
        EXPECT_EQ(f.groepbudget, 9);
        EXPECT_EQ(f.groeplijst->model()->rowCount(), 3);
        EXPECT_TRUE(f.geerstelabel->isVisible());
        f.gbeginknop->click();
        EXPECT_EQ(f.groepbudget, 0);
        EXPECT_TRUE(f.groepgetekend.empty());
        QTest::mousePress(f.gvooruitknop, Qt::LeftButton);
        f.Timer1Timer();
        QTest::mouseRelease(f.gvooruitknop, Qt::LeftButton);
        // The press makes the first step and the tick the second. The timer is shared, so it has
        // to know which page's budget to raise.
        EXPECT_EQ(f.groepbudget, 2) << "the held step on this page steps this page";
        EXPECT_EQ(f.budget, 0);
        f.gstopknop->click();
        EXPECT_FALSE(f.running);
        EXPECT_TRUE(f.gstartknop->isEnabled());
        // After Stop the budget stands at the total, although without Show tree nothing is drawn;
        // switching that on below then shows all 9 nodes at once.
        EXPECT_EQ(f.groepbudget, 9);
        EXPECT_FALSE(f.groeplijst->isVisible());
        EXPECT_EQ(f.groeplijst->model()->rowCount(), 3);
        f.CheckBox1->click();
        EXPECT_EQ(f.groepgetekend.size(), 9u) << "Show tree draws the whole tree";
        EXPECT_TRUE(f.groeplijst->isVisible());
    });
}

TEST(CombinatoricsWindow, SixteenChooseNineShowsTheOversizePanelNotAWrappedNegativeSize)
{
    test::WithProfile profile;
    withWindow(6010, [](Tslimform& f) {
        f.CheckBox1->click();
        f.gnspin->setValue(16);
        f.gkspin->setValue(9);
        // 16 * 15 * ... * 8 = 4151347200 does not fit in a signed 32-bit number, where it would
        // wrap to -143620096 and pass a test for "too large". Hence the 64-bit literal.
        EXPECT_EQ(f.groeptelling.V, 4151347200LL);
        EXPECT_TRUE(f.grootpaneel->isVisible());
        EXPECT_EQ(f.getalbreuk->boven(), "16 * 15 * 14 * 13 * 12 * 11 * 10 * 9 * 8");
        EXPECT_EQ(f.getalbreuk->onder(), "9 * 8 * 7 * 6 * 5 * 4 * 3 * 2 * 1");
        // 4151347200 / 9! = 4151347200 / 362880 = 11440.
        EXPECT_EQ(f.geerstelabel->text(), "The number of different groups is 11440");
        // The limit of 1000 for sequences does not apply to groups: the list gets a row for each
        // of the 11440.
        EXPECT_EQ(f.groeplijst->model()->rowCount(), 11440);
        EXPECT_TRUE(f.groepgetekend.empty());
        // The picture keeps the size of the visible part, so no image is made to the measure of a
        // tree that will not be drawn.
        EXPECT_EQ(f.groepbeeld->beeld().size(), f.groepvak->viewport()->size());
    });
}

TEST(CombinatoricsWindow, TablesOfVariationsCombinationsAndPermutations)
{
    test::WithProfile profile;
    withWindow(6011, [](Tslimform& f) {
        f.TabControl1->setCurrentIndex(2);
        EXPECT_EQ(f.Label1->text(), "Tables");
        EXPECT_FALSE(f.tabelspin->isVisible()) << "only on Variations/Combinations";
        EXPECT_FALSE(f.CheckBox1->isVisible());
        f.TabControl2->setCurrentIndex(1);
        EXPECT_TRUE(f.tabelspin->isVisible());
        f.tabelspin->setValue(5);
        // The model's row 0 is the heading, followed by k = 0 to 5, so row r belongs to k = r - 1.
        ASSERT_EQ(f.varigrid->model()->rowCount(), 7);
        QStringList v, c;
        for (int r = 1; r < 7; ++r) {
            v << cell(f.varigrid, r, 1);
            c << cell(f.combgrid, r, 1);
        }
        // Both k = 4 and k = 5 give 120: after four of the five choices one object is left, and
        // the last factor is 1.
        EXPECT_EQ(v, (QStringList{"1", "5", "20", "60", "120", "120"}));
        EXPECT_EQ(c, (QStringList{"1", "5", "10", "10", "5", "1"}));
        EXPECT_EQ(cell(f.varigrid, 3, 0), "2  out of  5 ");
        EXPECT_EQ(cell(f.combgrid, 0, 1), "Number of combinations");

        // Row 3 is k = 2. Selecting it must move the other table along and fill the texts of both.
        f.varigrid->selectRow(3);
        EXPECT_EQ(f.combgrid->currentIndex().row(), 3) << "the tables select in step";
        EXPECT_EQ(f.vberekeninglabel->text(), "Calculation: 5 * 4 = 20");
        EXPECT_EQ(f.cbreuk->boven(), "5 * 4");
        EXPECT_EQ(f.cbreuk->onder(), "2 * 1");
        EXPECT_EQ(f.cuitkomstlabel->text(), "= 10");
        EXPECT_EQ(f.vkeuzelabel->text(), "From 5 object you choose 2");
        // Now from the other side, to show that the coupling works both ways. Row 2 is k = 1,
        // where there is no product to write out.
        f.combgrid->selectRow(2);
        EXPECT_EQ(f.varigrid->currentIndex().row(), 2);
        EXPECT_EQ(f.vberekeninglabel->text(), "") << "no calculation below k = 2";
        EXPECT_TRUE(f.grab().save(test::renderFolder("games") + "/combinatorics-tables.png"));
        EXPECT_EQ(f.uitvoerbeeld().height(), f.height() - f.bovenpaneel->height()) << "Output leaves out the top strip";

        // n = 0 leaves the heading and the single row k = 0, with 1 in both tables.
        f.tabelspin->setValue(0);
        EXPECT_EQ(f.varigrid->model()->rowCount(), 2);
        EXPECT_EQ(cell(f.varigrid, 1, 1), "1");
        EXPECT_EQ(cell(f.combgrid, 1, 1), "1");
        EXPECT_EQ(f.vaantallabel->text(), "1 sequence is possible");
        EXPECT_EQ(f.tabelspin->maximum(), maxfaculteit()) << "never past the factorial table";

        f.TabControl2->setCurrentIndex(0);
        // This table also starts with a heading and then 0!, so row 2 is 1! and row 4 is 3!; n!
        // stands in row n + 1.
        f.permgrid->selectRow(2);
        EXPECT_EQ(f.pberekeninglabel->text(), "Calculation: 1 ");
        EXPECT_EQ(f.pobjectlabel->text(), "1 object");
        f.permgrid->selectRow(4);
        EXPECT_EQ(f.pberekeninglabel->text(), "Calculation: 3  * 2 * 1  = 6");
        EXPECT_EQ(f.pnotatielabel->text(), "Notation: 3 !");
        EXPECT_EQ(cell(f.permgrid, 11, 1), "3 628 800");
        // The text of the cell depends on the column's width: a number that does not fit is
        // replaced by the message instead of being cut off, which would read as a smaller number.
        EXPECT_EQ(cell(f.permgrid, 21, 1), "Too large to fit") << "20! in a 150-pixel column";
        f.permgrid->setColumnWidth(1, 900);
        EXPECT_EQ(cell(f.permgrid, 21, 1), "2 432 902 008 176 640 000") << "a wider column shows it again";
    });
}

TEST(CombinatoricsWindow, FactorialTableLimitIsWrittenBackIntoTheProfile)
{
    struct Row {
        // Values asked for and the limits they end up as: 150 drops to 100, 10 rises to 20, and 50
        // lies in between and stays.
        std::int32_t asked, kept;
    } rows[] = {{150, 100}, {10, 20}, {50, 50}};
    for (const Row& r : rows) {
        test::WithProfile profile;
        // The factorial table is shared by the whole program and outlives a window; without
        // emptying it, the size from the previous row would decide the outcome.
        faculteiten().clear();
        // Written before the window opens, because the limit is applied, and put back into the
        // profile, by the time the body runs.
        instelling->selbol_max_permutatie = r.asked;
        withWindow(6011, [&](Tslimform& f) {
            EXPECT_EQ(instelling->selbol_max_permutatie, r.kept) << r.asked;
            EXPECT_EQ(maxfaculteit(), r.kept);
            EXPECT_EQ(f.permgrid->model()->rowCount(), r.kept);
        });
    }
    // Leaves no table of this test's size behind for the tests after it.
    faculteiten().clear();
}

TEST(CombinatoricsWindow, InfoOutputAndRenders)
{
    test::WithProfile profile;
    withWindow(6011, [](Tslimform& f) {
        EXPECT_TRUE(f.CheckBox1->isChecked()) << "from the profile";
        EXPECT_TRUE(f.lijstgrid->isVisible());
        sequences(f, 3, 3, false);
        // On this page Output hands on the whole picture of the tree, also the part scrolled out
        // of sight; on the tables page it is the window without its top strip.
        EXPECT_EQ(f.uitvoerbeeld(), f.boombeeld->beeld()) << "page 0 hands on the tree";
        EXPECT_TRUE(f.boombeeld->beeld().save(test::renderFolder("games") + "/combinatorics-sequences.png"));
        EXPECT_TRUE(f.grab().save(test::renderFolder("games") + "/combinatorics-window.png"));
        f.inforbutton->click();
        ASSERT_EQ(f.hints().size(), 3u);
        EXPECT_TRUE(f.hints()[0]->tekst().endsWith("Start the \"count\"."));
        EXPECT_TRUE(f.hints()[2]->tekst().endsWith("You can also \"count back\"."));
        // Hiding the third hint, by whatever means, must take the others along, so no click is
        // needed here.
        f.hints()[2]->hide();
        EXPECT_FALSE(f.hints()[0]->isVisible()) << "the third closes the others";
        f.sluitbutton->click();
        EXPECT_EQ(f.result(), 1);
    }, true);
}

// Held down, a step button repeats its click as well as stepping on the timer: with the timer
// stopped, the steps still come.
TEST(CombinatoricsWindow, AHeldStepButtonRepeatsItsClick)
{
    test::WithProfile profile;
    withWindow(6011, [](Tslimform& f) {
        sequences(f, 3, 2, false);
        f.startknop->click();
        QTest::mousePress(f.vooruitknop, Qt::LeftButton);
        EXPECT_EQ(f.budget, 1);
        // With the timer stopped by hand, a further step can only come from the button's own
        // repeat.
        f.Timer1->stop();
        // Waits with the event loop running, so the repeat can fire. Three of the nine nodes
        // suffice, so the total does not get in the way.
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.budget >= 3; }, 5000)) << "the button's own repeat";
        EXPECT_FALSE(f.Timer1->isActive()) << "a repeat does not restart the timer";
        QTest::mouseRelease(f.vooruitknop, Qt::LeftButton);
        const std::int64_t released = f.budget;
        // Long enough for several repeats, had the release not ended them.
        QTest::qWait(450);
        EXPECT_EQ(f.budget, released) << "no step after the release";
        // Back again while the timer runs: both step.
        QTest::mousePress(f.terugknop, Qt::LeftButton);
        EXPECT_EQ(f.budget, released - 1);
        EXPECT_TRUE(f.Timer1->isActive());
        f.Timer1Timer();
        // One step back from the press and one from the tick: held back, the timer lowers the
        // budget instead of raising it.
        EXPECT_EQ(f.budget, released - 2);
        QTest::mouseRelease(f.terugknop, Qt::LeftButton);
        EXPECT_FALSE(f.Timer1->isActive());
    });
}

// Stop, and every change of the inputs while counting, end the count and draw the whole tree
// (with Show tree on); so does a change after a stop at length 0.
TEST(CombinatoricsWindow, StopAndChangesEndTheCountWithTheWholeTree)
{
    test::WithProfile profile;
    withWindow(6011, [](Tslimform& f) {
        sequences(f, 3, 2, false);
        ASSERT_EQ(f.telling.T, 9);
        f.startknop->click();
        // One step only, so the tree is clearly unfinished when Stop comes.
        f.vooruitknop->click();
        f.stopknop->click();
        EXPECT_FALSE(f.running);
        EXPECT_EQ(f.getekend.size(), 9u) << "the whole tree after Stop";
        EXPECT_TRUE(f.lijstgrid->isVisible());
        EXPECT_EQ(listed(f).size(), 6);

        // The changes add up, since the window stays open: 4 + 12 = 16 nodes, then 4 + 12 + 24 =
        // 40 with a third position, then 4 + 16 + 64 = 84 with repetition.
        struct Change {
            const char* name;
            std::function<void()> make;
            std::size_t nodes;
        } changes[] = {{"more objects", [&] { f.nspin->setValue(4); }, 16},
                       {"a longer sequence", [&] { f.kspin->setValue(3); }, 40},
                       {"with repetition", [&] { f.metherhaling->setChecked(true); }, 84}};
        for (const Change& c : changes) {
            f.startknop->click();
            f.vooruitknop->click();
            // Makes sure that a count is really going on; otherwise the check that the change
            // ended it would prove nothing.
            ASSERT_TRUE(f.running);
            c.make();
            EXPECT_FALSE(f.running) << c.name;
            EXPECT_TRUE(f.startknop->isEnabled()) << c.name;
            EXPECT_FALSE(f.vooruitknop->isEnabled()) << c.name;
            EXPECT_FALSE(f.stopknop->isEnabled()) << c.name;
            EXPECT_EQ(f.getekend.size(), c.nodes) << c.name;
        }

        // Length 0 has no nodes to count, yet start and stop must leave the window able to draw
        // the full 3 + 6 nodes afterwards.
        sequences(f, 3, 0, false);
        f.startknop->click();
        f.stopknop->click();
        f.kspin->setValue(2);
        EXPECT_EQ(f.getekend.size(), 9u) << "after a stop at length 0";
        EXPECT_TRUE(f.grab().save(test::renderFolder("games") + "/combinatorics-after-stop.png"));
    }, true);
}

// Info's step hints point at the buttons of the page shown, and the third lies clear of the
// other two.
TEST(CombinatoricsWindow, InfoPointsAtTheShownPagesButtons)
{
    test::WithProfile profile;
    withWindow(6011, [](Tslimform& f) {
        for (int tab : {0, 1}) {
            f.TabControl1->setCurrentIndex(tab);
            // The layout of the page just shown has to be done before the positions of its buttons
            // mean anything.
            QApplication::processEvents();
            QToolButton* step = tab == 0 ? f.vooruitknop : f.gvooruitknop;
            QToolButton* all = tab == 0 ? f.allesknop : f.gallesknop;
            ASSERT_TRUE(step->isVisible());
            f.inforbutton->click();
            ASSERT_EQ(f.hints().size(), 3u);
            const QRect second = f.hints()[1]->geometry();
            const QRect third = f.hints()[2]->geometry();
            // The second hint has its corner at the centre of the step button, so on the Group
            // page it must use that page's own button.
            EXPECT_EQ(second.topLeft(), step->mapToGlobal(QPoint(step->width() / 2, step->height() / 2))) << tab;
            // The third hint starts at the middle of the button that shows everything, and no
            // higher than half its height, which keeps it clear of the second.
            EXPECT_EQ(third.left(), all->mapToGlobal(QPoint(all->width() / 2, 0)).x()) << tab;
            EXPECT_GE(third.top(), all->mapToGlobal(QPoint(0, all->height() / 2)).y()) << tab;
            EXPECT_FALSE(second.intersects(third)) << tab;
            EXPECT_FALSE(f.hints()[0]->geometry().intersects(third)) << tab;
            // The hints are separate from the window and do not appear in its grab, so they are
            // painted onto the picture at their own positions.
            QImage seen = f.grab().toImage();
            {
                // The inner block ends the painter before the image is saved.
                QPainter p(&seen);
                for (const auto& h : f.hints()) p.drawPixmap(f.mapFromGlobal(h->pos()), h->grab());
            }
            EXPECT_TRUE(seen.save(test::renderFolder("games") + QString("/combinatorics-info-tab%1.png").arg(tab)));
            // Takes the other hints away as well, so the next page starts with a clear window.
            f.hints()[2]->hide();
        }
    });
}
