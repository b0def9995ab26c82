/*
 * Drives the test page of a lesson as a user would. Question pages are built as RTF with embedded
 * controls, packed into a lesson by Lesschrijver, read back into a tles and shown by the
 * Teditorform of a Modulevenster. The tests then type, click and drag on the live widgets, press
 * LMDShapeButton2 to check or reset, and read the result from the labels, the style sheets and the
 * lesson under huidigeopdracht. That assignment is shared state which outlives a window, so
 * answers and counts carry over between windows within a test. The tests at the end work without a
 * module window, on the shuffle, the control classes and the sound button.
 */
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <map>

#include "output/gui/antwoordcontrols.h"
#include "output/lesschrijver.h"
#include "paneel.h"
#include "platform/binstream.h"
#include "platform/random.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "platform/richtext/rtfwriter.h"
#include "platform/sound/soundplayer.h"
#include "survey/vraagtabel/vraagtabel.h"

using namespace pm;
using test::Lesschrijver;
using test::Lesvraag;
using test::Modulevenster;

namespace {

// The class name travels in the same property map as the designed values, so a control is
// described by one map. The map is taken by value and extended before it is handed back.
RichProperties control(const char* cls, RichProperties p)
{
    p.insert("class", cls);
    return p;
}

// The text comes first, then each control followed by a paragraph holding one blank. The list
// order is the order in which the viewer later returns the controls, which the tests rely on when
// they index them. With an empty list the page has text only.
QByteArray pagina(const std::vector<RichProperties>& controls, const QString& tekst = "Vraag")
{
    QTextDocument doc;
    const RichStyleSheet stijl = RichStyleSheet::outputWindow();
    RichAppender a(doc, stijl);
    a.paragraph(tekst);
    for (const RichProperties& c : controls) {
        a.control(c);
        a.paragraph(" ");
    }
    return writeRtf(doc);
}

// The first page: an edit (blanks and case ignored) for "AB", a combo box whose designed item is
// "twee", and two answer labels; the second page has text only.
QByteArray eerstepagina()
{
    // The item index counts from 0: with een, twee, drie the designed value 1 is "twee", so a test
    // that picks 0 or 2 gives a wrong answer. Each answer label turns into two live labels, a slot
    // and a drag text, which makes four labels from the two here.
    return pagina({control("TEdit", {{"text", "AB"}, {"hint", "3"}, {"name", "e"}}),
                   control("TMyComboBox", {{"items", "een\ntwee\ndrie"}, {"itemindex", "1"}}),
                   control("TLMDSimpleLabel", {{"caption", "links"}, {"width", "100"}, {"height", "30"}}),
                   control("TLMDSimpleLabel", {{"caption", "rechts"}, {"width", "100"}, {"height", "30"}})},
                  "Vul in en sleep");
}

// Writes the question tree to bytes and loads these with the program's own reader, so the tests
// get a lesson in the state a real load leaves it in. The root is no question itself: its children
// are, and a root without children gives a lesson without questions.
std::unique_ptr<tles> lesvan(const Lesvraag& wortel)
{
    QBuffer b;
    // The data must be set before the buffer is opened, as QBuffer ignores setData() while it is
    // open.
    b.setData(Lesschrijver().bestand(wortel));
    b.open(QIODevice::ReadOnly);
    BinaryStream s(b);
    auto l = std::make_unique<tles>();
    l->lees(s);
    return l;
}

std::unique_ptr<tles> tweevragen()
{
    return lesvan(Lesvraag{.kinderen = {Lesvraag{.naam = "Vraag een", .pagina = eerstepagina()},
                                        Lesvraag{.naam = "Vraag twee", .pagina = pagina({}, "Alleen tekst")}}});
}

// "Kleur?" with a table of three radio cells (the second is the key, selected as the designer
// leaves it) and a table of two check cells (the first is a key).
QByteArray tabelpagina()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText("Kleur?");
    QTextTableFormat tf;
    tf.setBorder(1);
    tf.setCellPadding(4);
    tf.setCellSpacing(0);
    tf.setWidth(QTextLength(QTextLength::FixedLength, 240));
    // Appends a table of one row with a column for each cell. The key goes into both flags:
    // "checked" holds the right answer, "selected" the choice that the page has to clear before
    // the pupil sees it.
    const auto tabel = [&](std::vector<std::pair<trvcelloptions, bool>> cellen, QStringList teksten) {
        // A new cursor moved to the end puts the second table after the text that follows the
        // first one.
        QTextCursor eind(&doc);
        eind.movePosition(QTextCursor::End);
        QTextTable* t = eind.insertTable(1, int(cellen.size()), tf);
        for (int i = 0; i < int(cellen.size()); ++i) {
            QTextTableCell cel = t->cellAt(0, i);
            zetcelsoort(cel, cellen[size_t(i)].first);
            zetcelvlag(cel, celprop::checked, cellen[size_t(i)].second);
            zetcelvlag(cel, celprop::selected, cellen[size_t(i)].second);
            cel.firstCursorPosition().insertText(teksten[i]);
        }
        // The text after the table keeps the rows of the two tables from standing directly after
        // each other in the RTF.
        QTextCursor na(&doc);
        na.movePosition(QTextCursor::End);
        na.insertText("Verder");
    };
    tabel({{rvcRadio, false}, {rvcRadio, true}, {rvcRadio, false}}, {"rood", "groen", "blauw"});
    tabel({{rvcCheck, true}, {rvcCheck, false}}, {"thee", "koffie"});
    return writeRtf(doc);
}

// Counts the child frames of the root frame, from 0. An index out of range, or a frame that is no
// table, gives a null pointer, because value() yields null there and the cast passes it on.
QTextTable* tabelop(Teditorform& p, int i)
{
    return qobject_cast<QTextTable*>(p.opdracht1->document()->rootFrame()->childFrames().value(i));
}

// A click in the answer strip of a cell of the page's i-th table.
void klikcel(Teditorform& p, int i, int kolom)
{
    // The table is looked up afresh on each call, so the helper also works after the page has been
    // loaded again. Columns count from 0.
    for (const RichCellRef& c : richCells(*p.opdracht1->document()))
        if (c.table == tabelop(p, i) && c.column == kolom) {
            // Aims 11 pixels from the left edge of the cell and halfway its height, in the answer
            // strip and not on the text.
            QTest::mouseClick(p.opdracht1->viewport(), Qt::LeftButton, {},
                              (c.rect.topLeft() + QPointF(11, c.rect.height() / 2)).toPoint());
            return;
        }
    ADD_FAILURE() << "no cell " << kolom << " in table " << i;
}

// Gives one character for each column, so a row of three with only the last flag set reads "001".
// A missing table gives a text that no expected row equals, which makes the test fail with a
// readable message instead of following a null pointer.
std::string vlaggen(Teditorform& p, int i, const QString& vlag)
{
    std::string r;
    QTextTable* t = tabelop(p, i);
    if (!t) return "no table";
    for (int k = 0; k < t->columns(); ++k) r += celvlag(t->cellAt(0, k), vlag) ? '1' : '0';
    return r;
}

// The pointers own nothing and describe the page as it stood when op() ran. After checking,
// resetting or moving to another question the tests call op() again before they look at the
// widgets.
struct Pagina {
    QLineEdit* edit = nullptr;
    QComboBox* combo = nullptr;
    std::vector<QLabel*> labels; // answer slots first, then the drag texts
};

// Sorts the live widgets by type in page order. A page without an edit or combo box leaves that
// pointer null, hence the asserts in the tests; with two of a kind the last one would win. A
// control without a widget fails all three casts and is skipped.
Pagina op(Teditorform& p)
{
    Pagina r;
    for (const LiveControl& c : p.opdracht1->controls()) {
        if (auto* e = qobject_cast<QLineEdit*>(c.widget.data())) r.edit = e;
        if (auto* k = qobject_cast<QComboBox*>(c.widget.data())) r.combo = k;
        if (auto* l = qobject_cast<QLabel*>(c.widget.data())) r.labels.push_back(l);
    }
    return r;
}

// The slots are searched before the drag texts, so a text that has already been dropped is found
// in its slot. When no label has the text the result is null, which sleep() reports.
QLabel* metTekst(const Pagina& pg, const QString& t)
{
    for (QLabel* l : pg.labels)
        if (l->text() == t) return l;
    return nullptr;
}

// Drags the label onto the target through the pane's handlers: the press starts it, the drop
// lands on the target.
void sleep(Teditorform& p, QLabel* bron, QLabel* doel)
{
    // A failed assert leaves this helper only; the calling test goes on.
    ASSERT_TRUE(bron && doel);
    // Takes the place of the real drag, which would run an event loop of its own and wait for the
    // mouse. The target is captured by value because the function stays installed in the pane
    // after this helper returns.
    p.sleepstart = [doel](QLabel*) {
        QMimeData mime;
        // The data itself is empty: the format name is all that the target gets to recognise the
        // drag by.
        mime.setData("application/x-pellimor-answer-label", QByteArray());
        // The enter event goes first, as in a real drag, where the target decides there whether it
        // takes the drop. sendEvent() returns after the handler has run, so the mime data on the
        // stack lives long enough for both events.
        QDragEnterEvent in(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(doel, &in);
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(doel, &drop);
    };
    QTest::mousePress(bron, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(bron, Qt::LeftButton, {}, QPoint(5, 5));
}

// Returns the whole style sheet, so a comparison with the colours below fails on one extra rule or
// another spelling of the same colour.
QString achtergrond(const QWidget* w)
{
    return w->styleSheet();
}

const QString kLime = "background-color: #00ff00";
const QString kRood = "background-color: #ff0000";

// The folder lies next to the one that holds the test program. mkpath() also succeeds when it
// exists already, so each test that saves a picture can call this.
QString renderMap()
{
    const QString map = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../renders"));
    QDir().mkpath(map);
    return QDir(map).absolutePath();
}

class Toets : public test::PaneelTest {
protected:
    void SetUp() override
    {
        test::PaneelTest::SetUp();
        // The drag texts are shuffled with the program's shared generator. A fixed seed gives each
        // test the same order, whatever ran before it.
        programRandom().seed(28);
    }
    // A function that returns a value cannot use ASSERT_TRUE, so a missing pane is only recorded
    // here and each caller has to assert the pointer before using it.
    Teditorform* toon(Modulevenster& w)
    {
        w.show();
        Teditorform* p = w.paneel();
        EXPECT_TRUE(p);
        return p;
    }
};

} // namespace

TEST_F(Toets, OnlyALessonOpensOnTheTestPageWithoutTabs)
{
    test::opdracht(0, true).les = tweevragen();
    Modulevenster w(1);
    Teditorform* p = toon(w);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->TabSet1->isVisible());
    // The test page has index 2 even when there are no texts before it, so this is a page number
    // and not a count of the visible tabs.
    EXPECT_EQ(p->Notebook1->currentIndex(), 2);
    EXPECT_EQ(huidigeopdracht->pagina, 2);
    EXPECT_TRUE(p->Panel3->isVisible()) << "two questions";
    EXPECT_EQ(p->windowTitle(), "Vraag een") << "the test page names its question";
    EXPECT_EQ(p->LMDShapeButton2->text(), "Check");
    EXPECT_TRUE(p->opdracht1->toPlainText().contains("Vul in en sleep"));
}

TEST_F(Toets, TwoTextsAndALessonHaveThreeTabs)
{
    test::opdracht(2, true).les = tweevragen();
    Modulevenster w(1);
    Teditorform* p = toon(w);
    ASSERT_TRUE(p);
    QStringList tabs;
    for (int i = 0; i < p->TabSet1->count(); ++i) tabs << p->TabSet1->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Text 1", "Text 2", "Test"}));
    // With two texts in front, the tab index of the test and its page number are both 2. The click
    // goes to the tab bar itself, so the switch runs through the same path as for a user.
    QTest::mouseClick(p->TabSet1, Qt::LeftButton, {}, p->TabSet1->tabRect(2).center());
    EXPECT_EQ(p->Notebook1->currentIndex(), 2);
    EXPECT_EQ(huidigeopdracht->pagina, 2);
}

TEST_F(Toets, ALessonWithoutQuestionsHasNoTestPage)
{
    // Two ways to have no questions: a lesson that was never filled, and one loaded from a file
    // whose root has no children.
    for (auto& les : {std::make_unique<tles>(), lesvan(Lesvraag{})}) {
        // The elements of a braced list are const, so the unique_ptr cannot be moved out of it.
        // The lesson it points to can, and goes into a new unique_ptr.
        test::opdracht(1, true).les = std::make_unique<tles>(std::move(*les));
        // Asks for the test page beforehand, so the window has to fall back to page 0 by itself.
        huidigeopdracht->pagina = 2;
        Modulevenster w(1);
        Teditorform* p = toon(w);
        ASSERT_TRUE(p);
        EXPECT_FALSE(p->TabSet1->isVisible());
        EXPECT_EQ(p->Notebook1->currentIndex(), 0);
        // Closes this window before the next round puts another lesson in the assignment.
        w.reject();
    }
}

TEST_F(Toets, CheckColoursTheControlsAndCountsTheItems)
{
    test::opdracht(0, true).les = tweevragen();
    Modulevenster w(1);
    Teditorform* p = toon(w);
    ASSERT_TRUE(p);
    Pagina pg = op(*p);
    ASSERT_TRUE(pg.edit && pg.combo);
    ASSERT_EQ(pg.labels.size(), 4u) << "two slots and their two drag texts";
    EXPECT_TRUE(pg.edit->text().isEmpty());
    EXPECT_EQ(pg.combo->currentIndex(), -1);
    EXPECT_TRUE(pg.labels[0]->text().isEmpty());
    EXPECT_TRUE(pg.labels[1]->text().isEmpty());

    // Matches "AB" only because this edit ignores blanks and case.
    QTest::keyClicks(pg.edit, " a b");
    pg.combo->setCurrentIndex(2); // wrong: "drie"
    sleep(*p, metTekst(pg, "links"), pg.labels[0]);
    sleep(*p, metTekst(pg, "rechts"), pg.labels[1]);
    EXPECT_EQ(pg.labels[0]->text(), "links");
    EXPECT_EQ(pg.labels[1]->text(), "rechts");

    QTest::mouseClick(p->LMDShapeButton2, Qt::LeftButton);
    EXPECT_EQ(p->LMDShapeButton2->text(), "Again");
    // The page has four items: the edit and both slots are right, the combo box is wrong, which
    // gives 3 and 1. One wrong item makes the whole question count as wrong.
    EXPECT_EQ(p->LMDSimpleLabel1->text(), "3");
    EXPECT_EQ(p->LMDSimpleLabel2->text(), "1");
    EXPECT_EQ(huidigeopdracht->les->foutevragen, 1);
    // The page is looked up again after the check, before its colours and texts are read.
    pg = op(*p);
    ASSERT_TRUE(pg.edit && pg.combo);
    // The answer stays as it was typed; ignoring blanks and case belongs to the comparison and
    // does not change the text.
    EXPECT_EQ(pg.edit->text(), " a b");
    EXPECT_FALSE(pg.edit->isEnabled());
    EXPECT_EQ(achtergrond(pg.edit), kLime);
    EXPECT_FALSE(pg.combo->isEnabled());
    EXPECT_EQ(achtergrond(pg.combo), kRood);
    EXPECT_EQ(achtergrond(pg.labels[0]), kLime);
    EXPECT_EQ(achtergrond(pg.labels[1]), kLime);
    EXPECT_FALSE(pg.labels[1]->isEnabled());

    // Again: the page as loaded, the question counts kept.
    QTest::mouseClick(p->LMDShapeButton2, Qt::LeftButton);
    EXPECT_EQ(p->LMDShapeButton2->text(), "Check");
    // The two labels count items of the page shown and go back to 0, while the counts in the
    // lesson are about whole questions and stay.
    EXPECT_EQ(p->LMDSimpleLabel1->text(), "0");
    EXPECT_EQ(p->LMDSimpleLabel2->text(), "0");
    EXPECT_EQ(huidigeopdracht->les->foutevragen, 1);
    EXPECT_EQ(huidigeopdracht->les->goedevragen, 0);
    pg = op(*p);
    ASSERT_TRUE(pg.edit && pg.combo);
    ASSERT_EQ(pg.labels.size(), 4u);
    EXPECT_TRUE(pg.edit->text().isEmpty());
    EXPECT_TRUE(pg.edit->isEnabled());
    EXPECT_EQ(pg.combo->currentIndex(), -1);
    EXPECT_TRUE(pg.labels[0]->text().isEmpty());
    EXPECT_TRUE(metTekst(pg, "links") && metTekst(pg, "rechts"));
}

TEST_F(Toets, AllRightCountsAQuestionRight)
{
    test::opdracht(0, true).les = tweevragen();
    Modulevenster w(1);
    Teditorform* p = toon(w);
    ASSERT_TRUE(p);
    Pagina pg = op(*p);
    QTest::keyClicks(pg.edit, "ab");
    pg.combo->setCurrentIndex(1);
    sleep(*p, metTekst(pg, "links"), pg.labels[0]);
    sleep(*p, metTekst(pg, "rechts"), pg.labels[1]);
    QTest::mouseClick(p->LMDShapeButton2, Qt::LeftButton);
    // All four items are right: the edit, "twee" at index 1 and both slots. Only then does the
    // question go to goedevragen.
    EXPECT_EQ(p->LMDSimpleLabel1->text(), "4");
    EXPECT_EQ(p->LMDSimpleLabel2->text(), "0");
    EXPECT_EQ(huidigeopdracht->les->goedevragen, 1);
}

TEST_F(Toets, AQuestionTableIsAnsweredCheckedAndReset)
{
    test::opdracht(0, true).les = lesvan(Lesvraag{.kinderen = {Lesvraag{.naam = "Tabel", .pagina = tabelpagina()}}});
    Modulevenster w(1);
    Teditorform* p = toon(w);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->vraagtabellen.size(), 2u);
    // Only the selected flag is cleared. The key has to stay in the checked flag, or the check
    // would have nothing to compare with.
    EXPECT_EQ(vlaggen(*p, 0, celprop::selected), "000") << "the designer's choice is cleared";
    EXPECT_EQ(vlaggen(*p, 1, celprop::selected), "00");

    klikcel(*p, 0, 2); // blauw: wrong
    klikcel(*p, 1, 0); // thee: right
    EXPECT_EQ(vlaggen(*p, 0, celprop::selected), "001");
    EXPECT_EQ(vlaggen(*p, 1, celprop::selected), "10");
    QTest::mouseClick(p->LMDShapeButton2, Qt::LeftButton);
    EXPECT_EQ(p->LMDShapeButton2->text(), "Again");
    // A check table counts each cell as an item, a radio table counts as one. Thee ticked and
    // koffie left alone are both right, which makes 2; blauw where groen is the key makes 1 wrong.
    EXPECT_EQ(p->LMDSimpleLabel1->text(), "2") << "both check cells";
    EXPECT_EQ(p->LMDSimpleLabel2->text(), "1") << "the radio answer";
    EXPECT_EQ(huidigeopdracht->les->foutevragen, 1);
    // The flag is set on each cell of the row and not just on the one chosen; after it the table
    // refuses clicks.
    EXPECT_EQ(vlaggen(*p, 0, celprop::controlled), "111");
    // Lets pending layout and paint events run, so the picture shows the checked state.
    QCoreApplication::processEvents();
    const QImage beeld = p->grab().toImage();
    ASSERT_TRUE(beeld.save(QDir(renderMap()).filePath("lesson-test-table.png")));
    EXPECT_EQ(vlaggen(*p, 0, celprop::selected), "001") << "the answer is kept on the checked page";
    klikcel(*p, 0, 1);
    EXPECT_EQ(vlaggen(*p, 0, celprop::selected), "001") << "a checked table takes no clicks";

    QTest::mouseClick(p->LMDShapeButton2, Qt::LeftButton);
    EXPECT_EQ(p->LMDShapeButton2->text(), "Check");
    EXPECT_EQ(p->LMDSimpleLabel1->text(), "0");
    EXPECT_EQ(p->LMDSimpleLabel2->text(), "0");
    EXPECT_EQ(vlaggen(*p, 0, celprop::controlled), "000");
    EXPECT_EQ(vlaggen(*p, 0, celprop::selected), "000");

    // Unanswered radio cells make the page incomplete.
    test::ScriptedDialogs dialogs;
    // The answer has to be ready before the click, because the question is asked while the click
    // is being handled.
    dialogs.answer(mrNo);
    QTest::mouseClick(p->LMDShapeButton2, Qt::LeftButton);
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(p->LMDShapeButton2->text(), "Check");

    // Only the radio table is answered now. Groen is right and so is the empty koffie, the empty
    // thee is wrong: 2 and 1, so the question does not count as right.
    klikcel(*p, 0, 1);
    QTest::mouseClick(p->LMDShapeButton2, Qt::LeftButton);
    EXPECT_EQ(p->LMDSimpleLabel1->text(), "2");
    EXPECT_EQ(p->LMDSimpleLabel2->text(), "1") << "koffie unticked is right, thee unticked wrong";
    EXPECT_EQ(huidigeopdracht->les->goedevragen, 0);
}

TEST_F(Toets, AnAcceptedAnswerWithATrailingBlankMatches)
{
    // The blank is in the accepted answer and not in what is typed. The hint differs from the "3"
    // of the first page, so the match does not lean on that setting.
    test::opdracht(0, true).les = lesvan(Lesvraag{.kinderen = {Lesvraag{
        .naam = "Spatie", .pagina = pagina({control("TEdit", {{"text", "vijf "}, {"hint", "0"}})})}}});
    Modulevenster w(1);
    Teditorform* p = toon(w);
    ASSERT_TRUE(p);
    QTest::keyClicks(op(*p).edit, "vijf");
    QTest::mouseClick(p->LMDShapeButton2, Qt::LeftButton);
    EXPECT_EQ(p->LMDSimpleLabel1->text(), "1");
    EXPECT_EQ(achtergrond(op(*p).edit), kLime);
}

TEST_F(Toets, AnIncompletePageWithNoStaysUnchecked)
{
    test::opdracht(0, true).les = tweevragen();
    Modulevenster w(1);
    Teditorform* p = toon(w);
    ASSERT_TRUE(p);
    Pagina pg = op(*p);
    // Only the edit is filled; the combo box and both slots stay empty, which is what the warning
    // is about.
    QTest::keyClicks(pg.edit, "ab");
    test::ScriptedDialogs dialogs;
    dialogs.answer(mrNo);
    QTest::mouseClick(p->LMDShapeButton2, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.lastText(), "Not all items are filled\rContinue with control");
    EXPECT_EQ(dialogs.shown()[0].soort, mtWarning);
    EXPECT_EQ(dialogs.shown()[0].knoppen, mbYesNo);
    EXPECT_EQ(p->LMDShapeButton2->text(), "Check");
    EXPECT_EQ(p->LMDSimpleLabel1->text(), "0");
    EXPECT_EQ(p->LMDSimpleLabel2->text(), "0");
    // Refusing leaves no trace: the question is not marked as checked, the edit still takes input
    // and neither question count moves.
    EXPECT_FALSE(huidigeopdracht->les->vragenlijst[0]->gecontroleerd);
    EXPECT_TRUE(op(*p).edit->isEnabled());
    EXPECT_EQ(huidigeopdracht->les->goedevragen + huidigeopdracht->les->foutevragen, 0);
}

TEST_F(Toets, GoingAwayAndBackKeepsTheAnswers)
{
    test::opdracht(0, true).les = tweevragen();
    Modulevenster w(1);
    Teditorform* p = toon(w);
    ASSERT_TRUE(p);
    Pagina pg = op(*p);
    QTest::keyClicks(pg.edit, "x y");
    pg.combo->setCurrentIndex(0);
    // The text goes into the slot meant for the other one, to show that a wrong answer is kept
    // just as well.
    sleep(*p, metTekst(pg, "rechts"), pg.labels[0]);

    // SpeedButton4 goes to the next question and SpeedButton3 to the previous one. At the last
    // question the next click is ignored.
    QTest::mouseClick(p->SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(huidigeopdracht->vraagnummer, 1);
    EXPECT_TRUE(p->opdracht1->toPlainText().contains("Alleen tekst"));
    EXPECT_EQ(p->windowTitle(), "Vraag twee");
    QTest::mouseClick(p->SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(huidigeopdracht->vraagnummer, 1) << "no question after the last";

    QTest::mouseClick(p->SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(huidigeopdracht->vraagnummer, 0);
    pg = op(*p);
    ASSERT_TRUE(pg.edit && pg.combo);
    ASSERT_EQ(pg.labels.size(), 4u);
    EXPECT_EQ(pg.edit->text(), "x y");
    EXPECT_EQ(pg.combo->currentIndex(), 0);
    EXPECT_EQ(pg.labels[0]->text(), "rechts");
    EXPECT_TRUE(pg.labels[1]->text().isEmpty());
    // Each isEmpty() adds 0 or 1, so the sum says that exactly one of the two places is empty.
    // Which one depends on the shuffle.
    EXPECT_EQ(pg.labels[2]->text().isEmpty() + pg.labels[3]->text().isEmpty(), 1) << "the dragged text left its place";

    // The answers still count when checked now.
    QTest::keyClicks(pg.edit, "", {});
    pg.edit->setText("ab");
    sleep(*p, metTekst(pg, "links"), pg.labels[1]);
    pg.combo->setCurrentIndex(1);
    QTest::mouseClick(p->LMDShapeButton2, Qt::LeftButton);
    // The edit and the combo box are right now, but the two texts sit in each other's slots: 2
    // right and 2 wrong.
    EXPECT_EQ(p->LMDSimpleLabel1->text(), "2");
    EXPECT_EQ(p->LMDSimpleLabel2->text(), "2");
}

TEST_F(Toets, HidingThePaneKeepsTheAnswers)
{
    test::opdracht(0, true).les = tweevragen();
    Modulevenster w(1);
    Teditorform* p = toon(w);
    ASSERT_TRUE(p);
    QTest::keyClicks(op(*p).edit, "onderweg");
    QTest::mouseClick(w.knop[0], Qt::LeftButton);
    ASSERT_FALSE(p->isVisible());
    QTest::mouseClick(w.knop[0], Qt::LeftButton);
    // The pane is asked from the window again, so the test does not depend on the same object
    // coming back.
    ASSERT_TRUE(w.paneel() && w.paneel()->isVisible());
    EXPECT_EQ(op(*w.paneel()).edit->text(), "onderweg");
}

TEST_F(Toets, ASecondModuleWindowShowsTheSameQuestion)
{
    test::opdracht(0, true).les = tweevragen();
    {
        Modulevenster w(1);
        Teditorform* p = toon(w);
        ASSERT_TRUE(p);
        QTest::keyClicks(op(*p).edit, "bewaard");
        // Goes forward, back and forward again, so the typed answer has to survive being left
        // twice, and the window closes on the second question.
        QTest::mouseClick(p->SpeedButton4, Qt::LeftButton);
        QTest::mouseClick(p->SpeedButton3, Qt::LeftButton);
        QTest::mouseClick(p->SpeedButton4, Qt::LeftButton);
        w.reject();
    }
    Modulevenster w2(1);
    Teditorform* p = toon(w2);
    ASSERT_TRUE(p);
    // The new window opens on the question where the first one stopped, since the number is kept
    // in the assignment and not in the pane.
    EXPECT_EQ(p->huidigevraag, huidigeopdracht->les->vragenlijst[1]);
    EXPECT_TRUE(p->opdracht1->toPlainText().contains("Alleen tekst"));
    QTest::mouseClick(p->SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(op(*p).edit->text(), "bewaard");
}

TEST_F(Toets, AShortStripTakesClicksWithoutAFault)
{
    Lesvraag w;
    for (int i = 0; i < 10; ++i) w.kinderen.push_back(Lesvraag{.naam = QString("V%1").arg(i), .pagina = pagina({})});
    test::opdracht(0, true).les = lesvan(w);
    Modulevenster m(1);
    Teditorform* p = toon(m);
    ASSERT_TRUE(p);
    // Five pixels for ten questions is less than one pixel for a cell.
    p->PaintBox1->setFixedHeight(5);
    // Applies the new height at once, without waiting for the event loop.
    p->Panel3->layout()->activate();
    ASSERT_EQ(p->PaintBox1->height(), 5);
    (void)p->PaintBox1->grab(); // paints, and so measures the cells
    // In whole numbers 5 / 10 would be 0. The height stays at 1 at least, so working out a
    // question from a click cannot divide by zero.
    EXPECT_EQ(p->celhoogte, 1);
    for (int y : {0, 2, 4}) {
        QTest::mouseClick(p->PaintBox1, Qt::LeftButton, {}, QPoint(15, y));
        // Whatever row is hit, from the top to the last pixel at 4, the number has to stay within
        // 0 to 9.
        EXPECT_GE(huidigeopdracht->vraagnummer, 0);
        EXPECT_LT(huidigeopdracht->vraagnummer, 10);
    }
}

TEST_F(Toets, OneQuestionHidesTheStrip)
{
    test::opdracht(0, true).les = lesvan(Lesvraag{.kinderen = {Lesvraag{.naam = "Enige", .pagina = pagina({})}}});
    Modulevenster m(1);
    Teditorform* p = toon(m);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->Panel3->isVisible());
    EXPECT_TRUE(p->LMDShapeButton2->isEnabled());
}

TEST_F(Toets, APageThatCannotBeReadShowsEmptyAndIsReportedOnce)
{
    // These bytes do not start as RTF does, so the page cannot be loaded.
    const QByteArray oud = "RVF\x01 the original component's own form";
    test::opdracht(0, true).les =
        lesvan(Lesvraag{.kinderen = {Lesvraag{.naam = "Oud", .pagina = oud}, Lesvraag{.naam = "Nieuw", .pagina = pagina({})}}});
    // Lives longer than both windows, so it counts their messages together. The page is shown four
    // times, on opening and on coming back in each window, and reported once.
    test::ScriptedDialogs dialogs;
    for (int venster = 0; venster < 2; ++venster) {
        Modulevenster m(1);
        Teditorform* p = toon(m);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->opdracht1->toPlainText().trimmed().isEmpty());
        QTest::mouseClick(p->SpeedButton4, Qt::LeftButton);
        QTest::mouseClick(p->SpeedButton3, Qt::LeftButton);
        m.reject();
    }
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.lastText(), "The question Oud cannot be shown");
    // Leaving the page while it is shown empty must not store that emptiness over the content.
    EXPECT_EQ(huidigeopdracht->les->vragenlijst[0]->inhoud.inhoud, oud) << "its bytes are kept";
}

TEST_F(Toets, TheStripSelectsTheQuestionClicked)
{
    test::opdracht(0, true).les = tweevragen();
    Modulevenster m(1);
    Teditorform* p = toon(m);
    ASSERT_TRUE(p);
    (void)p->PaintBox1->grab(); // paints, and so measures the cells
    const int c = p->celhoogte;
    // The heights are multiples of the measured cell, so the test does not depend on how tall the
    // strip turns out. The lesson starts at question 0, so this click has to change the number.
    QTest::mouseClick(p->PaintBox1, Qt::LeftButton, {}, QPoint(15, 2 * c + 5));
    EXPECT_EQ(huidigeopdracht->vraagnummer, 1);
    QTest::mouseClick(p->PaintBox1, Qt::LeftButton, {}, QPoint(15, 3 * c + 12));
    EXPECT_EQ(huidigeopdracht->vraagnummer, 1) << "below the last cell selects nothing";
    QTest::mouseClick(p->PaintBox1, Qt::LeftButton, {}, QPoint(15, 3));
    EXPECT_EQ(huidigeopdracht->vraagnummer, 0);
}

TEST(DragTexts, ShuffleIsUniformOverSeededRuns)
{
    // Counts how often each text ends in each place; a missing entry starts at 0.
    std::map<std::pair<QString, int>, int> plaatsen;
    for (int seed = 0; seed < 600; ++seed) {
        programRandom().seed(std::uint64_t(seed));
        QStringList t{"a", "b", "c"};
        schudteksten(t);
        for (int i = 0; i < 3; ++i) ++plaatsen[{t[i], i}];
    }
    // With 600 runs and three places, each text is expected about 200 times in each. The limit of
    // 120 leaves room for chance but catches a shuffle that favours a place. The extra parentheses
    // around the map access keep the comma in the braces from splitting the macro's argument.
    for (const char* tekst : {"a", "b", "c"})
        for (int i = 0; i < 3; ++i) EXPECT_GT((plaatsen[{tekst, i}]), 120) << tekst << " at " << i;
    QStringList een{"alleen"};
    schudteksten(een);
    EXPECT_EQ(een, QStringList{"alleen"});
    QStringList twee{"a", "b"};
    int omgedraaid = 0;
    // A fair shuffle turns two texts round in about 50 of 100 runs; one that never or always swaps
    // them falls outside 20 to 80.
    for (int seed = 0; seed < 100; ++seed) {
        programRandom().seed(std::uint64_t(seed));
        QStringList t = twee;
        schudteksten(t);
        omgedraaid += t.front() == "b";
    }
    EXPECT_GT(omgedraaid, 20);
    EXPECT_LT(omgedraaid, 80);
}

TEST(PageClasses, EachIsStoredAndReadBackWithItsValues)
{
    QTemporaryDir map;
    RichTextViewer v(nullptr, paginaklassen());
    v.resize(500, 400);
    v.show();
    // Seven controls with one of each class; the indices 0 to 6 used below follow this order.
    ASSERT_TRUE(v.loadRtf(pagina({control("TLMDRadioButton", {{"caption", "r"}, {"checked", "0"}}),
                                  control("TEdit", {{"text", "t"}, {"hint", "4"}}),
                                  control("TLMDSimpleLabel", {{"caption", "lab"}}),
                                  control("TMyComboBox", {{"items", "a\nb\nc"}, {"itemindex", "0"}}),
                                  control("TLMDCheckBox", {{"caption", "c"}, {"checked", "0"}}),
                                  control("TBitBtn", {{"caption", "knop"}}),
                                  control("TWavButton", {{"caption", "speel"}, {"filename", "<Loaded: a.wav>"},
                                                         {"music", QString::fromLatin1(QByteArray("RIFFxxxx").toBase64())}})})));
    std::vector<LiveControl> c = v.controls();
    ASSERT_EQ(c.size(), 7u);
    for (const LiveControl& l : c) EXPECT_TRUE(l.widget) << l.item.controlClass().toStdString();
    // The values are changed in the widgets and not in the properties, so saving has to read them
    // back from the widgets.
    qobject_cast<QAbstractButton*>(c[0].widget.data())->setChecked(true);
    qobject_cast<QLineEdit*>(c[1].widget.data())->setText("nieuw");
    qobject_cast<QLabel*>(c[2].widget.data())->setText("gesleept");
    qobject_cast<QComboBox*>(c[3].widget.data())->setCurrentIndex(2);
    qobject_cast<QAbstractButton*>(c[4].widget.data())->setChecked(true);
    // Compares the exact class name, where a cast would accept a derived button too.
    EXPECT_EQ(c[5].widget->metaObject()->className(), QByteArray("QPushButton"));
    auto* wav = qobject_cast<TWavButton*>(c[6].widget.data());
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->geluid(), "RIFFxxxx");
    EXPECT_EQ(wav->text(), "speel");

    const QByteArray opgeslagen = v.rtf();
    // A second viewer starts without any of these values, so what it shows can only come from the
    // saved RTF.
    RichTextViewer terug(nullptr, paginaklassen());
    ASSERT_TRUE(terug.loadRtf(opgeslagen));
    c = terug.controls();
    ASSERT_EQ(c.size(), 7u);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(c[0].widget.data())->isChecked());
    EXPECT_EQ(qobject_cast<QLineEdit*>(c[1].widget.data())->text(), "nieuw");
    // The hint has no place in a QLineEdit itself. It is kept in the stored properties and also
    // set on the widget as a property.
    EXPECT_EQ(c[1].item.properties.value("hint"), "4");
    EXPECT_EQ(c[1].widget->property("hint").toString(), "4");
    EXPECT_EQ(qobject_cast<QLabel*>(c[2].widget.data())->text(), "gesleept") << "a dragged caption survives";
    EXPECT_EQ(qobject_cast<QComboBox*>(c[3].widget.data())->currentIndex(), 2);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(c[4].widget.data())->isChecked());
    EXPECT_EQ(qobject_cast<QAbstractButton*>(c[5].widget.data())->text(), "knop");
    wav = qobject_cast<TWavButton*>(c[6].widget.data());
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->geluid(), "RIFFxxxx");
    EXPECT_EQ(wav->FileName(), "<Loaded: a.wav>");

    // A sound that does not decode leaves it empty.
    RichTextViewer kapot(nullptr, paginaklassen());
    ASSERT_TRUE(kapot.loadRtf(pagina({control("TWavButton", {{"music", "@@no base64@@"}})})));
    // This asks for strict decoding: by default Qt skips characters that are not base64 and would
    // still make bytes out of the letters in this text.
    EXPECT_TRUE(qobject_cast<TWavButton*>(kapot.controls()[0].widget.data())->geluid().isEmpty());
}

TEST(SoundButton, ALoadedPageNamingALocalFileReadsNothing)
{
    QTemporaryDir map;
    const QString geheim = map.filePath("geheim.wav");
    QFile f(geheim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file exists and can be read, so an empty sound below means that loading did not open it,
    // not that it was missing.
    f.write("RIFF private bytes");
    f.close();
    RichTextViewer v(nullptr, paginaklassen());
    ASSERT_TRUE(v.loadRtf(pagina({control("TWavButton", {{"filename", geheim}})})));
    auto* wav = qobject_cast<TWavButton*>(v.controls()[0].widget.data());
    ASSERT_TRUE(wav);
    EXPECT_TRUE(wav->geluid().isEmpty());
    // Sound is stored in a page as base64, so the saved page is searched for that form of the
    // bytes.
    EXPECT_FALSE(v.rtf().contains(QByteArray("RIFF private bytes").toBase64()));
}

TEST(SoundButton, FileNameOutsideLoading)
{
    QTemporaryDir map;
    const QString pad = map.filePath("klank.wav");
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFFdata");
    f.close();
    TWavButton b;
    // Here no page is being loaded, so setting the name reads the file at once. Afterwards the
    // name reads back as a status text with the bare file name, without its folder.
    b.setFileName(pad);
    EXPECT_EQ(b.FileName(), "<Loaded: klank.wav>");
    EXPECT_EQ(b.geluid(), "RIFFdata");
    b.setFileName("<iets>");
    EXPECT_EQ(b.geluid(), "RIFFdata") << "a text beginning with < changes nothing";
    // No such file was made, so reading fails and the status text says so.
    b.setFileName(map.filePath("weg.wav"));
    EXPECT_EQ(b.FileName(), "<Failed: weg.wav>");
    b.setFileName(QString());
    EXPECT_TRUE(b.geluid().isEmpty());
    EXPECT_TRUE(b.FileName().isEmpty());
}

TEST(SoundButton, TheClickReturnsAtOnceAndTheButtonComesBack)
{
    // Writes the lowest n bytes of v, the lowest first, as WAV files need: 11025 is 0x2B11 and
    // becomes 11 2B 00 00.
    const auto le = [](quint32 v, int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i) b.append(char((v >> (8 * i)) & 0xFF));
        return b;
    };
    // The format block of a WAV file: PCM, one channel, 11025 samples a second, 22050 bytes a
    // second, 2 bytes a sample and 16 bits. Together these fields are the 16 bytes announced in
    // the chunk header.
    const QByteArray fmt = le(1, 2) + le(1, 2) + le(11025, 4) + le(22050, 4) + le(2, 2) + le(16, 2);
    const QByteArray data(22050, '\0'); // one second
    const QByteArray chunks = "fmt " + le(16, 4) + fmt + "data" + le(quint32(data.size()), 4) + data;
    // The RIFF size counts what comes after it: 4 bytes for "WAVE" plus the chunks.
    const QByteArray wav = "RIFF" + le(quint32(4 + chunks.size()), 4) + "WAVE" + chunks;

    TWavButton b;
    // A default QAudioDevice is a null device, so the test does not ask for a particular sound
    // card.
    b.speler().setAudioDevice(QAudioDevice());
    b.setGeluid(wav);
    b.show();
    // Has to be connected before the click, or an early signal would be missed.
    QSignalSpy klaar(&b.speler(), &SoundPlayer::finished);
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_FALSE(b.isEnabled()) << "the click returned while the sound plays";
    // Runs the event loop until the player is done, which also gives the button the chance to be
    // enabled again. Five seconds is ample for a sound of one second.
    ASSERT_TRUE(klaar.wait(5000));
    EXPECT_TRUE(b.isEnabled());
}

TEST_F(Toets, RendersACheckedQuestion)
{
    test::opdracht(0, true, QRect(380, 0, 320, 300)).les = tweevragen();
    // The colour is stored with blue in the highest byte: 0xCEFFFF is blue CE, green FF and red
    // FF, the same colour as QColor(0xFF, 0xFF, 0xCE) at the end of this test.
    huidigeopdracht->les->vragenlijst[0]->kleur = 0xCEFFFF; // light yellow
    Modulevenster w(1);
    Teditorform* p = toon(w);
    ASSERT_TRUE(p);
    Pagina pg = op(*p);
    QTest::keyClicks(pg.edit, "ab");
    pg.combo->setCurrentIndex(0);
    sleep(*p, metTekst(pg, "rechts"), pg.labels[0]);
    test::ScriptedDialogs dialogs;
    dialogs.answer(mrYes); // one slot left empty
    QTest::mouseClick(p->LMDShapeButton2, Qt::LeftButton);
    ASSERT_EQ(p->LMDShapeButton2->text(), "Again");
    // Only the edit is right. The combo box is on "een", the first slot holds the other slot's
    // text and the second is empty, which makes 3 wrong.
    EXPECT_EQ(p->LMDSimpleLabel1->text(), "1");
    EXPECT_EQ(p->LMDSimpleLabel2->text(), "3");
    QCoreApplication::processEvents();

    const QImage beeld = p->grab().toImage();
    ASSERT_TRUE(beeld.save(QDir(renderMap()).filePath("lesson-test-page.png")));
    int lime = 0, rood = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            const QRgb c = beeld.pixel(x, y);
            // The margins of 40 accept pixels slightly off the pure colour, as at smoothed edges.
            lime += qRed(c) < 40 && qGreen(c) > 220 && qBlue(c) < 40;
            rood += qRed(c) > 220 && qGreen(c) < 40 && qBlue(c) < 40;
        }
    EXPECT_GT(lime, 200);
    EXPECT_GT(rood, 200);
    // Takes a pixel 3 in from the lower right corner, away from the text and controls at the top.
    const QImage pagina = p->opdracht1->viewport()->grab().toImage();
    EXPECT_EQ(pagina.pixelColor(pagina.width() - 3, pagina.height() - 3), QColor(0xFF, 0xFF, 0xCE)) << "the page's colour";
}
