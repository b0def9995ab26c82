// The one-way analysis window, opened through the data window's "ANOVA (one factor)" command:
// the group dialog, the pages gated by a finished analysis, the cells of fixture B, the output
// to the rich-text window, the division given back on closing, and renders of the pages.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "../anovafixture.h"
#include "core/gui/naamlijstitems.h"
#include "core/setup.h"
#include "core/taal.h"
#include "datawindow/gui/ontwerpindelingsform.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "output/gui/richviewform.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "shell/startglobals.h"
#include "stattests/gui/anovaform.h"
#include "stattests/gui/groupform.h"
#include "testsupport.h"
#include "vensterbediening.h"

using namespace pm;
using namespace pm::test;

// Drives the one-way analysis window as a user would: a test fills the data set, open triggers the
// command of the data window, and a script works the controls while the window is shown. Dialogs
// are answered by callbacks that bijdialoog takes before the action that opens them. The tests
// then check cells, messages, the output document and the division left in the data set. The
// window and the tests share huidigesetup, eenvarform and richviewform, which the fixture class
// sets up and clears. PrintTo gets its body here, while the other tests only declare it, so it has
// to stay in the same test program.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The division variable with the group dialog answering OK (after op, when given).
void kiesdeling(TANOVAform& f, const QString& naam, std::function<void(Tgroupform&)> op = {})
{
    // The answer must be ready before kies below, because choosing the variable is what brings up
    // the dialog. op is captured by value, so the callback does not depend on the parameter's
    // lifetime.
    bijdialoog<Tgroupform>([op](Tgroupform& g) {
        if (op)
            op(g);
        g.OKBtnClick();
    });
    kies(f.ComboBox2, naam);
}

// The cell functions take the column first and the row second, so this collects the first kolommen
// cells of row r from left to right.
QStringList rij(const TANOVAform& f, QString (TANOVAform::*cel)(int, int) const, int r, int kolommen)
{
    QStringList uit;
    for (int k = 0; k < kolommen; ++k)
        uit << (f.*cel)(k, r);
    return uit;
}

void bewaar(QWidget& w, const QString& naam)
{
    const QImage beeld = w.grab().toImage();
    // ASSERT leaves only this helper; the calling test goes on with its next page.
    ASSERT_FALSE(beeld.isNull());
    EXPECT_TRUE(beeld.save(renderFolder("stattests") + QStringLiteral("/") + naam));
}

// Tries to open page i and reads back whether the tab control stayed there, which it does not when
// the window refuses the page. Ends on page 0 in either case, so a caller that needs another page
// must select it again.
bool paginabereikbaar(TANOVAform& f, int i)
{
    f.PageControl1->setCurrentIndex(i);
    const bool ja = f.PageControl1->currentIndex() == i;
    f.PageControl1->setCurrentIndex(0);
    return ja;
}

class Anovavenster : public StartTest {
protected:
    void SetUp() override
    {
        // The base class goes first. The chooser and the output window must exist before a test
        // opens the analysis window, since the dialogs and the output button use them.
        StartTest::SetUp();
        maakeenvarform(nullptr);
        rich = new Trichviewform(nullptr);
        richviewform = rich;
    }
    void TearDown() override
    {
        // The data window goes before the data set it shows. richviewform is cleared before its
        // object is deleted, so that the global does not point at a deleted window, and the base
        // class closes the row.
        venster.reset();
        richviewform = nullptr;
        delete rich;
        delete eenvarform.data();
        huidigesetup.reset();
        StartTest::TearDown();
    }
    // Replaces the global data set and destroys the previous one, so references and pointers taken
    // from an earlier call no longer hold.
    tsetup& nieuw()
    {
        huidigesetup = std::make_unique<tsetup>();
        return *huidigesetup;
    }
    // Opens the window through the data window's command; script runs while it is shown, then
    // the window is closed.
    void open(const std::function<void(TANOVAform&)>& script)
    {
        // The data window is built at the first call and kept for later calls in the same test;
        // TearDown or an explicit reset removes it.
        if (!venster) {
            venster = std::make_unique<Tppnform>();
            venster->prepareform();
            venster->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        }
        // Set only by the callback. Without this flag a window that never appeared would skip the
        // whole script and the test would still pass.
        geopend = false;
        bijdialoog<TANOVAform>([this, script](TANOVAform& f) {
            geopend = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
            // An ASSERT that fails in the script returns from the script only, so the window is
            // still closed on the next line. The scripts use locals of the test by reference and
            // must therefore have run before open returns.
            script(f);
            f.OKBtnClick();
        });
        QAction* a = venster->actie(QStringLiteral("Variantieanalyse1"));
        ASSERT_NE(a, nullptr);
        a->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(geopend);
    }
    std::unique_ptr<Tppnform> venster;
    Trichviewform* rich = nullptr;
    bool geopend = false;
};

// The top level of the output document: "P:<text>" per paragraph, "T" per table, "I:<text>" per
// paragraph holding a picture (the layer puts it at the end of the last paragraph).
QStringList opbouw(QTextDocument& doc)
{
    QStringList uit;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        // currentFrame is null when the iterator stands on a paragraph, so the cast fails there
        // and the block branch takes over. Empty paragraphs add nothing to the list.
        if (qobject_cast<QTextTable*>(it.currentFrame())) {
            uit << QStringLiteral("T");
        } else if (it.currentBlock().isValid()) {
            bool plaatje = false;
            // A picture is a fragment with an image format inside a paragraph. It also leaves a
            // placeholder character in the text, which is removed below so that the expected
            // string holds only readable text.
            for (auto f = it.currentBlock().begin(); !f.atEnd(); ++f)
                plaatje = plaatje || f.fragment().charFormat().isImageFormat();
            if (plaatje)
                uit << QStringLiteral("I:") + it.currentBlock().text().remove(QChar::ObjectReplacementCharacter);
            else if (!it.currentBlock().text().isEmpty())
                uit << QStringLiteral("P:") + it.currentBlock().text();
        }
    }
    return uit;
}

// Gives the tables in document order, which lets the tests address them by index. Only the top
// level is walked: a table inside a cell would not be found.
std::vector<QTextTable*> tabellen(QTextDocument& doc)
{
    std::vector<QTextTable*> uit;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame()))
            uit.push_back(t);
    return uit;
}

QString celtekst(QTextTable* t, int r, int k)
{
    const QTextTableCell c = t->cellAt(r, k);
    QTextCursor cur = c.firstCursorPosition();
    // The selection runs from the first to the last position of the cell. With more than one
    // paragraph in it, selectedText would put a paragraph separator between them instead of a
    // newline.
    cur.setPosition(c.lastPosition(), QTextCursor::KeepAnchor);
    return cur.selectedText();
}

// "L", "C" or "R" for the alignment of the cell's paragraph.
QString uitlijning(QTextTable* t, int r, int k)
{
    // Looks at the first paragraph of the cell only. An alignment that is neither centred nor
    // right, including one never set, counts as "L".
    const Qt::Alignment a = t->cellAt(r, k).firstCursorPosition().blockFormat().alignment();
    return a & Qt::AlignHCenter ? QStringLiteral("C") : a & Qt::AlignRight ? QStringLiteral("R") : QStringLiteral("L");
}

} // namespace

// Follows one good analysis from an unsplit data set to the output document. Fixture B has groups
// A, B and C with 3, 4 and 5 cases and a class D without any, so the tables must have a place for
// D while the statistics leave it out.
TEST_F(Anovavenster, FixtureBThroughTheDataWindowEveryPageAndTheOutput)
{
    tsetup& s = nieuw();
    const tanovadata d = fixtureB(s);
    ScriptedDialogs dialogs;
    open([&](TANOVAform& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Analysis of Variance and Kruskall-Wallis"));
        EXPECT_EQ(f.size(), QSize(760, 455));
        EXPECT_EQ(f.ComboBox2->count(), 2);
        // Not split: nothing is computed, even with a dependent variable, and no groups table.
        EXPECT_TRUE(f.DrawGrid3->isHidden());
        kies(f.ComboBox3, QStringLiteral("score"));
        EXPECT_EQ(f.resultaatgeldig, 0);
        // Page 0 holds the choices and stays open; the four result pages must refuse as long as
        // resultaatgeldig is 0.
        for (int i = 1; i < 5; ++i)
            EXPECT_FALSE(paginabereikbaar(f, i)) << i;
        EXPECT_TRUE(dialogs.shown().empty());

        kiesdeling(f, QStringLiteral("group"), [](Tgroupform& g) {
            EXPECT_EQ(g.windowTitle(), QStringLiteral("Divide into groups"));
            EXPECT_EQ(g.Label1->text(), QStringLiteral("The variable on which the division is made: group"));
            // A Label variable defines its classes itself.
            EXPECT_TRUE(g.Button1->isHidden());
            // The grid has no heading row: row 0 is class A and row 3 is D, which is listed
            // although it has no cases.
            ASSERT_EQ(g.StringGrid1->rowCount(), 4);
            EXPECT_EQ(g.StringGrid1->item(3, 0)->text(), QStringLiteral("   4"));
            EXPECT_EQ(g.StringGrid1->item(3, 1)->text(), QStringLiteral("D"));
        });
        ASSERT_EQ(f.resultaatgeldig, 1);
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_FALSE(f.DrawGrid3->isHidden());
        EXPECT_EQ(rij(f, &TANOVAform::groepscel, 4, 4), QStringList({"4", "D", "0", "*"}));
        EXPECT_EQ(rij(f, &TANOVAform::groepscel, 1, 4), QStringList({"1", "A", "3", "6.00"}));

        EXPECT_EQ(f.Label5->text(), QStringLiteral("score"));
        EXPECT_EQ(f.Label1->text(), QStringLiteral("ANOVA table for variable  score"));
        // Three groups hold values, so the degrees of freedom are 3 - 1 = 2 and 12 - 3 = 9;
        // counting D would give 3 and 8.
        EXPECT_EQ(rij(f, &TANOVAform::geefcel5, 1, 4), QStringList({"0.1016", "0.9044", "2", "9"}));
        EXPECT_EQ(rij(f, &TANOVAform::geefcel, 1, 4), QStringList({"Between groups", "2", "73.5", "36.75"}));
        EXPECT_EQ(rij(f, &TANOVAform::geefcel, 2, 4).mid(0, 3), QStringList({"Within groups", "9", "84.75"}));
        // F follows from the two rows above: 36.75 / (84.75 / 9) = 36.75 / 9.4167 = 3.9027.
        EXPECT_NEAR(f.geefcel(4, 1).toDouble(), 3.902655, 1e-4);
        EXPECT_NEAR(f.geefcel(5, 1).toDouble(), 0.060198, 1e-5);
        EXPECT_EQ(rij(f, &TANOVAform::geefcel4, 1, 2), QStringList({"A - B", "-2.25"}));
        // A pair with the empty class keeps its row but has no difference or further result to
        // show.
        EXPECT_EQ(rij(f, &TANOVAform::geefcel4, 3, 3), QStringList({"A - D", "", ""}));
        // One subset column means that the three means do not split into separate subsets; D gets
        // a row with an empty cell.
        EXPECT_EQ(rij(f, &TANOVAform::geefcel6, 0, 2), QStringList({"Locate", "1"}));
        EXPECT_EQ(rij(f, &TANOVAform::geefcel6, 4, 2), QStringList({"D", ""}));
        EXPECT_EQ(rij(f, &TANOVAform::geefcel2, 3, 3), QStringList({"C", "9.2", "5"}));
        // With 2 degrees of freedom the chance is exp(-K / 2), here exp(-2.82) = 0.060. The mean
        // ranks alone would give K = 5.60; the correction for ties makes it 5.64.
        EXPECT_EQ(f.Label3->text(), QStringLiteral("The test statistic K is 5.64.\n"
                                                   "The test statistic K is approximated with a chi-square distribution with  2 degrees of freedom.\n"
                                                   "P(chi-square >  5.64)=0.060"));
        // Four classes make 4 * 3 / 2 = 6 pairs, plus the heading row. The Kruskal-Wallis grid has
        // one row per class and a heading, so 5.
        EXPECT_EQ(f.DrawGrid4->rijen, 7);
        EXPECT_EQ(f.DrawGrid6->kolommen(), 2);
        EXPECT_EQ(f.DrawGrid2->rijen, 5);
        EXPECT_EQ(f.DrawGrid1->kophoogte, 35);

        const char* const namen[] = {"anova_variables.png", "anova_analysis.png", "anova_graph.png", "anova_posthoc.png",
                                     "anova_kruskalwallis.png"};
        for (int i = 0; i < 5; ++i) {
            f.PageControl1->setCurrentIndex(i);
            ASSERT_EQ(f.PageControl1->currentIndex(), i);
            // Lets the page just selected paint itself before it is grabbed. The loop also shows
            // the graph page, which the checks on the graph after it rely on.
            QApplication::processEvents();
            bewaar(f, QString::fromLatin1(namen[i]));
        }
        // The graph was drawn: dots in each group's column, one dot per case.
        EXPECT_FALSE(f.PaintBox1->scherm.isNull());
        EXPECT_EQ(f.puntentellers, std::vector<std::int32_t>({3, 4, 5, 0}));

        // The output is requested while the analysis is still valid and the window open; the
        // document is read after closing.
        f.BitBtn4->click();
    });
    EXPECT_EQ(s.gesplitst, 0) << "not split when the window opened";
    EXPECT_EQ(s.statistiekgeldig1, 0);

    QTextDocument& doc = *rich->editor->document();
    // The expected lines are not copies of Label3: the output has a single space before the 2 and
    // writes 0.06 where the label has 0.060. A change to one text does not carry over to the
    // other.
    EXPECT_EQ(opbouw(doc), QStringList({"P:Variable  score", "P:Levene's test voor gelijkheid van varianties", "T",
                                        "P:ANOVA table for variable  score", "T", "P:Post Hoc", "T",
                                        "P:Subset for alpha = .05", "T", "P:Kruskal-Wallis", "T",
                                        "P:The test statistic K is 5.64.",
                                        "P:The test statistic K is approximated with a chi-square distribution with 2 degrees of freedom.",
                                        "I:P(chi-square >  5.64) =  0.06 "}));
    const std::vector<QTextTable*> t = tabellen(doc);
    // ASSERT, because the checks below index t up to 4 and would read past the end of a shorter
    // vector.
    ASSERT_EQ(t.size(), 5u);
    struct Maat {
        int rijen, kolommen;
    };
    // Rows and columns per table, headings included. The third has 7 rows for six pairs, the last
    // two have 5 for four classes.
    const Maat maten[] = {{2, 4}, {4, 6}, {7, 3}, {5, 2}, {5, 3}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(t[i]->rows(), maten[i].rijen) << i;
        EXPECT_EQ(t[i]->columns(), maten[i].kolommen) << i;
    }
    // celtekst and uitlijning take the row first, the other way round from the cell functions of
    // the window.
    EXPECT_EQ(celtekst(t[0], 1, 0), QStringLiteral("0.1016"));
    EXPECT_EQ(celtekst(t[1], 2, 0), QStringLiteral("Within groups"));
    EXPECT_EQ(celtekst(t[2], 1, 0), QStringLiteral("A - B"));
    // Row 3 is group C with mean 12. With the means 6 and 8.25 of A and B this gives the
    // between-groups sum of squares of 73.5.
    EXPECT_EQ(celtekst(t[3], 3, 1), QStringLiteral("12.000"));
    EXPECT_EQ(celtekst(t[4], 2, 1), QStringLiteral("5.63"));
    // One letter per cell, joined in the order of the calls, so a failure shows at which cell the
    // alignment differs.
    EXPECT_EQ(uitlijning(t[0], 1, 0) + uitlijning(t[1], 1, 0) + uitlijning(t[1], 0, 3), QStringLiteral("CCC"));
    EXPECT_EQ(uitlijning(t[2], 0, 0) + uitlijning(t[2], 1, 1), QStringLiteral("LL"));
    EXPECT_EQ(uitlijning(t[3], 0, 1) + uitlijning(t[3], 1, 0) + uitlijning(t[3], 1, 1), QStringLiteral("RLC"));
    EXPECT_EQ(uitlijning(t[4], 1, 0) + uitlijning(t[4], 1, 2), QStringLiteral("LL"));
    (void)d;
}

TEST_F(Anovavenster, OneGroupWithValuesSaysTheCalculationsCouldNotBeDone)
{
    tsetup& s = nieuw();
    // Only "a" has values. One filled group leaves 1 - 1 = 0 degrees of freedom between groups, so
    // there is nothing to test.
    vulanova(s, {{1, 2, 3}, {}, {}}, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    ScriptedDialogs dialogs;
    open([&](TANOVAform& f) {
        kiesdeling(f, QStringLiteral("group"));
        EXPECT_TRUE(dialogs.shown().empty()) << "no dependent variable yet";
        kies(f.ComboBox3, QStringLiteral("score"));
        // Exactly one message: the choice of the dependent variable must not report the same
        // failure twice.
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("The calculations could not be done"));
        EXPECT_EQ(dialogs.shown().front().soort, mtWarning);
        EXPECT_EQ(f.resultaatgeldig, 0);
        for (int i = 1; i < 5; ++i)
            EXPECT_FALSE(paginabereikbaar(f, i)) << i;
        EXPECT_EQ(f.PageControl1->currentIndex(), 0);
        // The groups table still shows what was gathered.
        EXPECT_EQ(rij(f, &TANOVAform::groepscel, 1, 4), QStringList({"1", "a", "3", "2.00"}));
    });
}

// A division made in the group dialog gives the data set its groups at once; once the dependent
// variable is chosen, a division after which the analysis fails is reported, and a Cancel of the
// dialog reports nothing.
TEST_F(Anovavenster, ADivisionMadeGroupsTheCasesAndOnlyAnOkReportsAFailure)
{
    tsetup& s = nieuw();
    vulanova(s, {{1, 2, 3}, {}, {}}, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    ScriptedDialogs dialogs;
    open([&](TANOVAform& f) {
        kiesdeling(f, QStringLiteral("group"));
        // The classes are assigned as soon as the dialog is accepted, without waiting for a
        // dependent variable; the count of 3 in the next check comes from them.
        EXPECT_EQ(s.statistiekgeldig1, 1);
        EXPECT_EQ(f.groepscel(2, 1), QStringLiteral("3"));
        kies(f.ComboBox3, QStringLiteral("score"));
        ASSERT_EQ(dialogs.shown().size(), 1u);
        // Choosing the variable that is already current must open the dialog again, otherwise its
        // classes could not be changed from this window.
        kiesdeling(f, QStringLiteral("group"));
        ASSERT_EQ(dialogs.shown().size(), 2u) << "OK in the group dialog reports the failure";
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("The calculations could not be done"));
        // kiesdeling always ends with OK, so a Cancel has to be scripted directly.
        bijdialoog<Tgroupform>([](Tgroupform& g) { g.CancelBtn->click(); });
        kies(f.ComboBox2, QStringLiteral("group"));
        EXPECT_EQ(dialogs.shown().size(), 2u) << "Cancel reports nothing";
        // The grids that outgrow their place scroll, frameless and at their own size.
        const auto vakken = f.findChildren<QScrollArea*>();
        // Counts QScrollArea objects at any depth. Table widgets scroll through another base class
        // and are not among them.
        EXPECT_EQ(vakken.size(), 4);
        for (const QScrollArea* vak : vakken) {
            EXPECT_EQ(vak->frameShape(), QFrame::NoFrame);
            EXPECT_FALSE(vak->widgetResizable());
            EXPECT_NE(qobject_cast<tanovarooster*>(vak->widget()), nullptr);
        }
    });
}

TEST_F(Anovavenster, GroupDialogNamesVariableAndCancel)
{
    tsetup& s = nieuw();
    const tanovadata d = fixtureB(s);
    open([&](TANOVAform& f) {
        // "Variable" with the chooser cancelled leaves the division alone; the new name typed
        // over "A" becomes the class title everywhere.
        kiesdeling(f, QStringLiteral("group"), [&](Tgroupform& g) {
            // Kept to compare identity: after the cancelled chooser the data set must hold the
            // same division object, not an equal copy.
            const tindeling* voor = s.indeling1.get();
            vullijst(*eenvarform->ListBox1, [&] {
                tnaamlijst l;
                s.vulvariabelen(l, false, numeriekesoorten, 0);
                return l;
            }());
            // Registered while the group dialog is itself open, and before the click on Button2
            // that brings up the chooser.
            bijdialoog<Teenvarform>([](Teenvarform& e) { e.reject(); });
            g.Button2->click();
            EXPECT_EQ(s.indeling1.get(), voor);
            EXPECT_EQ(s.indeling1->eigenaar, d.groep);
            EXPECT_EQ(eenvarform->helpcontext, 1240);

            g.StringGrid1->setCurrentCell(0, 1);
            QTest::keyClick(g.StringGrid1, Qt::Key_F2);
            auto* editor = g.StringGrid1->viewport()->findChild<QLineEdit*>();
            ASSERT_NE(editor, nullptr);
            // Selecting the old title makes the typed text replace it; otherwise "Anna" could be
            // joined to the "A" already there.
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("Anna"));
            EXPECT_EQ(editor->text(), QStringLiteral("Anna"));
            // Leaving the cell hands the typed name to the grid.
            QTest::keyClick(editor, Qt::Key_Tab);
            EXPECT_EQ(g.StringGrid1->item(0, 1)->text(), QStringLiteral("Anna"));
        });
        kies(f.ComboBox3, QStringLiteral("score"));
        ASSERT_EQ(f.resultaatgeldig, 1);
        // The new title has to reach the pairs, the rank table, the subsets and the graph. Each is
        // checked because each text comes from its own cell function or list.
        EXPECT_EQ(f.groepscel(1, 1), QStringLiteral("Anna"));
        EXPECT_EQ(f.geefcel4(0, 1), QStringLiteral("Anna - B"));
        EXPECT_EQ(f.geefcel2(0, 1), QStringLiteral("Anna"));
        EXPECT_EQ(f.geefcel6(0, 1), QStringLiteral("Anna"));
        EXPECT_EQ(f.resultaat.titels.value(0), QStringLiteral("Anna")) << "the graph's titles";

        // Cancel of the dialog: the division made above is back, with its statistics.
        const tindeling* gekozen = s.indeling1.get();
        bijdialoog<Tgroupform>([](Tgroupform& g) {
            EXPECT_FALSE(g.Button1->isHidden()) << "a Number variable's classes can be designed";
            EXPECT_EQ(g.Label1->text(), QStringLiteral("The variable on which the division is made: score"));
            g.CancelBtn->click();
        });
        kies(f.ComboBox2, QStringLiteral("score"));
        EXPECT_EQ(s.indeling1.get(), gekozen);
        EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral("group"));
        EXPECT_EQ(f.resultaatgeldig, 1);
        EXPECT_EQ(f.geefcel4(0, 1), QStringLiteral("Anna - B"));
    });
}

TEST_F(Anovavenster, ClosingGivesBackTheDivisionOfTheOpening)
{
    tsetup& s = nieuw();
    const tanovadata d = fixtureB(s);
    // The data set is split before the window opens, so the window starts with a division it has
    // to give back later.
    splitsop(s, *d.groep);
    open([&](TANOVAform& f) {
        EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral("group"));
        EXPECT_FALSE(f.DrawGrid3->isHidden());
        // The column with the means appears only once there is a dependent variable, which takes
        // the count from 3 to 4.
        EXPECT_EQ(f.DrawGrid3->kolommen(), 3) << "no dependent variable yet";
        kiesdeling(f, QStringLiteral("score"));
        EXPECT_EQ(s.indeling1->eigenaar, d.score);
        kies(f.ComboBox3, QStringLiteral("score"));
        EXPECT_EQ(f.DrawGrid3->kolommen(), 4);
    });
    ASSERT_TRUE(s.indeling1);
    EXPECT_EQ(s.indeling1->eigenaar, d.groep);
    EXPECT_EQ(s.indeling1->titels, QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ(s.gesplitst, 1);
    // The division is back, but its statistics are marked as not valid, so the classes of the
    // other division are not taken for current.
    EXPECT_EQ(s.statistiekgeldig1, 0);
}

// "Classes" edits the division in place; with "Take along classes" the variable keeps the new
// classes after the window has closed, without it only the division has them.
TEST_F(Anovavenster, ClassesRedefineTheDivisionAndMayBeTakenAlong)
{
    for (const bool meenemen : {false, true}) {
        SCOPED_TRACE(meenemen);
        tsetup& s = nieuw();
        const tanovadata d = fixtureB(s);
        // Three classes to begin with, so that the change to two in the design dialog can be told
        // apart from the original.
        d.score->indeling().vast = {3, 0, 10};
        int rijen = 0;
        open([&](TANOVAform& f) {
            kiesdeling(f, QStringLiteral("score"), [&](Tgroupform& g) {
                EXPECT_EQ(g.StringGrid1->rowCount(), 3);
                // Third dialog deep: design window over group dialog over analysis window. Each
                // answer is registered just before the click that opens its dialog.
                bijdialoog<Tontwerpindelingsform>([meenemen](Tontwerpindelingsform& o) {
                    o.LMDSpinEdit1->setValue(2);
                    o.CheckBox1->setChecked(meenemen);
                    o.OKBtn->click();
                });
                g.Button1->click();
                // Read while the group dialog still exists, and kept outside the script for the
                // check after closing.
                rijen = g.StringGrid1->rowCount();
            });
            EXPECT_EQ(s.indeling1->vast.aantal, 2);
            EXPECT_EQ(s.indeling1->eigenaar, d.score);
            kies(f.ComboBox3, QStringLiteral("score"));
            EXPECT_EQ(f.resultaat.aantalgroepen, 2);
        });
        EXPECT_EQ(rijen, 2);
        // The division had two classes in both rounds; only the check box decides whether the
        // variable itself goes from 3 to 2 or stays at 3.
        EXPECT_EQ(d.score->indeling().vast.aantal, meenemen ? 2 : 3);
        // The next round replaces the data set, so the data window must go first; open then builds
        // a new one on the new set.
        venster.reset();
    }
}
