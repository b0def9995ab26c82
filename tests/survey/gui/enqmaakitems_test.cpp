/*
 * Drives the survey designer form as a user would, through its insert buttons, popup menu, editor
 * clicks and font boxes, and checks the controls and tables that end up in the document. A fixture
 * puts a survey with fixed defaults in the global huidigeenquete, so a test that wants another
 * survey must replace it before calling open(). A hook passes dialogs to the function in antwoord,
 * which fills in fields and clicks OK; an empty antwoord means Cancel. Results are then read back
 * from the document, the live widgets or a saved survey.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextTable>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/setup.h"
#include "enqbouwer.h"
#include "platform/richtext/gui/richeditoractions.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "platform/richtext/richitems.h"
#include "platform/tcolor.h"
#include "scriptedfiledialogs.h"
#include "survey/enqvars.h"
#include "survey/gui/bewerk_control.h"
#include "survey/gui/enqmaak.h"
#include "survey/gui/enqmc.h"
#include "survey/gui/enqmultimc.h"
#include "survey/maakenquete.h"
#include "survey/vraagtabel/vraagtabel.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Holds the form, the scripted dialogs and the counters for one test. gevraagd and piepjes run on
// through the whole test, so opening a second form does not set them back to zero.
class Antwoorditems : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(map.isValid());
        huidigeenquete = test::legeenquete();
        test::voegpaginatoe(*huidigeenquete, QStringLiteral("Een"), test::paginabouwer().tekst(QStringLiteral("Question ")));
        huidigeenquete->controlfont = tlettertype::arial(14);
        huidigeenquete->controlfont.Name = QStringLiteral("Liberation Serif");
        // The low byte is red, so this is red F0, green E0, blue C0.
        huidigeenquete->controlkleur = 0xC0E0F0;
        // Rows are width and height, and the dialog page number plus one picks the row: page 0
        // gives 130 by 24, page 3 gives 150 by 22. The sizes for pages 0, 2 and 3 differ, so a
        // wrong row shows up.
        const std::int32_t maten[5][2] = {{90, 18}, {130, 24}, {90, 18}, {300, 90}, {150, 22}};
        // Copies the ten numbers as one flat run, which relies on controlmaten having the same
        // five by two layout.
        std::copy(&maten[0][0], &maten[0][0] + 10, &huidigeenquete->controlmaten[0][0]);
    }
    // The form goes first, so that it is never left alive after the survey it was showing.
    void TearDown() override
    {
        venster.reset();
        huidigeenquete.reset();
    }

    // Builds a new form on the current huidigeenquete and drops the one from an earlier call, so
    // references to that earlier form or its document end here. The hooks are set after show(),
    // and the caret is put at the end so that insertions follow the existing text.
    Tenqmaakform& open()
    {
        venster = std::make_unique<Tenqmaakform>();
        venster->start();
        venster->prepareform();
        venster->show();
        // Stands in for showing a dialog: it is counted, then either rejected or handed to
        // antwoord. The result is whatever the answer left in the dialog, so an answer has to
        // click a button to be accepted.
        venster->toondialoog = [this](QDialog& d) {
            ++gevraagd;
            if (!antwoord)
                return int(QDialog::Rejected);
            antwoord(d);
            return d.result();
        };
        venster->beep = [this] { ++piepjes; };
        QTextCursor c(venster->editor->document());
        c.movePosition(QTextCursor::End);
        venster->editor->setTextCursor(c);
        return *venster;
    }

    // Scans the document anew on each call. The items are a snapshot, so call it again after an
    // edit instead of reusing old positions.
    std::vector<RichItem> controls() const { return richControls(*venster->editor->document()); }
    // Looks only at direct children of the root frame, so a table nested in another table is not
    // found. The document owns the result, and cutting the table ends its life.
    static QTextTable* eerstetabel(QTextDocument& doc)
    {
        for (QTextFrame* f : doc.rootFrame()->childFrames())
            if (auto* t = qobject_cast<QTextTable*>(f))
                return t;
        return nullptr;
    }
    // Finds a popup action by its exact text, where a mnemonic ampersand would count as part of
    // the text. Gives nullptr when no action matches.
    static QAction* popup(Tenqmaakform& f, const char* naam)
    {
        for (QAction* a : f.PopupMenu1->actions())
            if (a->text() == QLatin1String(naam))
                return a;
        return nullptr;
    }

    QTemporaryDir map;
    test::ScriptedDialogs dialogen;
    test::ScriptedFileDialogs bestanden;
    std::unique_ptr<Tenqmaakform> venster;
    // Replaced by the tests between clicks; while it is empty, a dialog is counted and cancelled.
    std::function<void(QDialog&)> antwoord;
    int gevraagd = 0;
    int piepjes = 0;
};

// The control dialog answered: name, comment, required, and what its page holds.
std::function<void(QDialog&)> controlantwoord(const QString& naam, const QString& toelichting, bool vereist,
                                              std::function<void(Tbewerkcontrolform&)> meer = {})
{
    // Captures by value because the answer runs later, at the button click, when the strings
    // passed in may be gone.
    return [=](QDialog& q) {
        // The cast to a reference throws when another kind of dialog appears, so a button that
        // opens the wrong one fails the test here.
        auto& d = dynamic_cast<Tbewerkcontrolform&>(q);
        d.Edit2->setText(naam);
        d.Edit1->setText(toelichting);
        d.CheckBox1->setChecked(vereist);
        // Runs after the common fields are filled and before OK, so meer can read the dialog's
        // other defaults and can overrule what was set above.
        if (meer)
            meer(d);
        d.OKBtn->click();
    };
}

// Answers the choice table dialog with n choices, placed below each other when onder is true and
// side by side otherwise.
std::function<void(QDialog&)> keuzeantwoord(int n, bool onder, const QString& naam, const QString& toelichting)
{
    return [=](QDialog& q) {
        auto& d = dynamic_cast<Tinsertmc&>(q);
        d.setaantalkeuzes(n);
        (onder ? d.onder : d.naast)->setChecked(true);
        d.Edit2->setText(naam);
        d.Edit1->setText(toelichting);
        d.BTNok->click();
    };
}

// Answers the rank grid dialog. The inserted table is one larger both ways, for the header row and
// the label column: 2 questions and 4 choices make 3 rows by 5 columns.
std::function<void(QDialog&)> rangantwoord(int vragen, int keuzes)
{
    return [=](QDialog& q) {
        auto& d = dynamic_cast<Tinsertmultimc&>(q);
        d.rvspinedit2->setValue(vragen);
        d.RVSpinEdit1->setValue(keuzes);
        d.BTNok->click();
    };
}

// Clicks an insert button per case and follows the defaults from the survey into the dialog, then
// from the dialog into the stored item and its live widget, and finally undoes the insertion.
TEST_F(Antwoorditems, AnswerControlsAreInsertedByKindWithTheSurveysDefaults)
{
    struct Geval {
        const char* naam;
        // A pointer to member, since the cases are listed before there is a form; it is applied to
        // the new form in each round.
        QPushButton* Tenqmaakform::*knop;
        int pagina;
        const char* klasse;
        int breedte, hoogte;
        const char* verschuiving;
        const char* itemnaam;
        // The name text starts with 1_ when required and 2_ when not, then comes the name, %1%1
        // and the comment. A kind other than the first adds %2%2 and its number, so kind 1 ends in
        // %2%21.
        const char* naamtekst;
    };
    // The memo case expects 200 by 45 with shift 0, although the dialog proposes width 300 from
    // the survey. The other two cases take their size from the survey's row.
    const Geval gevallen[] = {
        {"fill-in box", &Tenqmaakform::BitBtn3, 0, "TEdit", 130, 24, "20", "", "1_age%1%1in years%2%21"},
        {"open question whatever the dialog shows", &Tenqmaakform::BitBtn5, 2, "TMemo", 200, 45, "0", "",
         "2_story%1%1"},
        {"list in drop-down-list style", &Tenqmaakform::BitBtn6, 3, "Tenqcombobox", 150, 22, "20", "-1", "1_pet%1%1"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Cleared in each round, so that the check after the click proves that this insertion
        // marked the survey as changed.
        huidigeenquete->gewijzigd = false;
        Tenqmaakform& f = open();
        // Start values that cannot pass the checks below, so a dialog that never opened is
        // noticed.
        int pagina = -1;
        long double breedte = 0, verschuiving = -1;
        int midden = -1, soort = -1;
        QString font;
        QColor kleur;
        const QString naamtekst = QString::fromLatin1(g.naamtekst);
        // Cuts the name out of the expected text: in 1_age%1%1 the first percent sign is at index
        // 5, so three characters from index 2 give age.
        antwoord = controlantwoord(naamtekst.mid(2, naamtekst.indexOf('%') - 2),
                                   naamtekst.contains(QStringLiteral("years")) ? QStringLiteral("in years") : QString(),
                                   naamtekst.startsWith(QStringLiteral("1_")), [&](Tbewerkcontrolform& d) {
                                       pagina = d.Notebook1->currentIndex();
                                       breedte = d.breedte;
                                       verschuiving = d.verschuiving;
                                       midden = d.midden;
                                       soort = d.soortindex();
                                       font = d.lettertype.family();
                                       kleur = d.kleur;
                                       EXPECT_TRUE(d.Memo1->toPlainText().isEmpty());
                                       // Changed only after the proposed kind was recorded, which
                                       // is why soort must still be 0 while the stored name text
                                       // ends in kind 1.
                                       if (g.pagina == 0)
                                           d.setsoortindex(1);
                                       // The third line holds only spaces and has to go with the
                                       // empty one after it, leaving two choices.
                                       if (g.pagina == 3)
                                           d.Memo1->setPlainText(QStringLiteral("dog\ncat\n  \n"));
                                   });
        QTest::mouseClick(f.*g.knop, Qt::LeftButton);
        EXPECT_EQ(pagina, g.pagina);
        EXPECT_EQ(midden, 1);
        EXPECT_EQ(soort, 0);
        EXPECT_EQ(verschuiving, g.pagina == 2 ? 0 : 20);
        EXPECT_EQ(breedte, huidigeenquete->controlmaten[g.pagina + 1][0]);
        EXPECT_EQ(font, QStringLiteral("Liberation Serif"));
        EXPECT_EQ(kleur, tcolorToQColor(0xC0E0F0));
        EXPECT_TRUE(huidigeenquete->gewijzigd);

        const auto items = controls();
        ASSERT_EQ(items.size(), 1u);
        const RichProperties& p = items[0].properties;
        EXPECT_EQ(items[0].controlClass(), QString::fromLatin1(g.klasse));
        EXPECT_EQ(p.value("width").toInt(), g.breedte);
        EXPECT_EQ(p.value("height").toInt(), g.hoogte);
        EXPECT_EQ(p.value("valign"), "1");
        EXPECT_EQ(p.value("vshift"), QString::fromLatin1(g.verschuiving));
        EXPECT_EQ(p.value("vshiftunit"), "0");
        EXPECT_EQ(items[0].name(), QString::fromLatin1(g.itemnaam));
        EXPECT_EQ(items[0].tag(), naamtekst);
        EXPECT_EQ(p.value("hint"), naamtekst) << "hint and tag hold the same name text";
        EXPECT_EQ(p.value("font"), huidigeenquete->controlfont.font().toString());
        EXPECT_EQ(p.value("color").toUInt(), 0xC0E0F0u);
        // A control takes up one character in the document, so the position just after it is its
        // own plus one.
        EXPECT_EQ(f.editor->textCursor().position(), items[0].position + 1) << "the caret follows the new item";

        // Lets pending events run before the live widgets are looked up and measured.
        QCoreApplication::processEvents();
        const auto live = f.editor->controlHost().controls();
        ASSERT_EQ(live.size(), 1u);
        ASSERT_TRUE(live[0].widget);
        EXPECT_EQ(live[0].widget->size(), QSize(g.breedte, g.hoogte));
        EXPECT_EQ(live[0].widget->toolTip(), naamtekst);
        // The cast gives null for the edit box and the memo, so these checks apply to the list
        // case alone.
        if (auto* lijst = qobject_cast<QComboBox*>(live[0].widget.data())) {
            EXPECT_FALSE(lijst->isEditable());
            EXPECT_EQ(lijst->count(), 2);
            EXPECT_EQ(p.value("items"), "dog\ncat") << "trailing blank lines go";
            EXPECT_EQ(p.value("filled"), "1");
        }
        f.editor->undo();
        EXPECT_TRUE(controls().empty()) << "one undo step";
    }
}

// antwoord stays empty here, so the six dialogs are all cancelled.
TEST_F(Antwoorditems, CancelInsertsNothing)
{
    Tenqmaakform& f = open();
    const QByteArray voor = f.editor->rtf();
    for (QPushButton* b : {f.BitBtn3, f.BitBtn5, f.BitBtn6, f.BitBtn1, f.BitBtn10, f.BitBtn11})
        QTest::mouseClick(b, Qt::LeftButton);
    // Shows that all six clicks did reach a dialog; without this, dead buttons would also leave
    // the text unchanged.
    EXPECT_EQ(gevraagd, 6);
    EXPECT_EQ(f.editor->rtf(), voor);
    EXPECT_FALSE(huidigeenquete->gewijzigd);
}

TEST_F(Antwoorditems, ChoiceTablesByDirectionAndKind)
{
    struct Geval {
        const char* naam;
        QPushButton* Tenqmaakform::*knop;
        bool onder;
        int rijen, kolommen;
        trvcelloptions soort;
    };
    const Geval gevallen[] = {
        {"multiple choice below each other", &Tenqmaakform::BitBtn1, true, 3, 1, rvcRadio},
        {"multiple choice side by side", &Tenqmaakform::BitBtn1, false, 1, 3, rvcRadio},
        {"checkboxes below each other", &Tenqmaakform::BitBtn10, true, 3, 1, rvcCheck},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Tenqmaakform& f = open();
        int voorgesteld = 0;
        bool meerkeuze = false;
        // Records what the dialog proposes, then passes the same dialog on to the standard answer,
        // which changes the proposed 4 choices to 3.
        antwoord = [&](QDialog& q) {
            auto& d = dynamic_cast<Tinsertmc&>(q);
            voorgesteld = d.aantalkeuzes();
            meerkeuze = d.meerkeuze;
            keuzeantwoord(3, g.onder, QStringLiteral("colour"), QStringLiteral("favourite colour"))(q);
        };
        QTest::mouseClick(f.*g.knop, Qt::LeftButton);
        EXPECT_EQ(voorgesteld, 4);
        // The flag on the dialog is set for radio buttons and clear for checkboxes, the one dialog
        // serving both.
        EXPECT_EQ(meerkeuze, g.soort == rvcRadio);
        QTextTable* t = eerstetabel(*f.editor->document());
        ASSERT_TRUE(t);
        EXPECT_EQ(t->rows(), g.rijen);
        EXPECT_EQ(t->columns(), g.kolommen);
        // The answer never touches a required box, so the 1_ in front comes from the dialog's own
        // default. There is no kind number at the end.
        EXPECT_EQ(tabelnaam(*t), QStringLiteral("1_colour%1%1favourite colour"));
        EXPECT_EQ(t->format().border(), 0);
        EXPECT_EQ(t->format().width(), QTextLength(QTextLength::FixedLength, 400));
        EXPECT_EQ(t->format().leftMargin(), 200) << "paragraph style tabel100";
        for (const QTextTableCell& c : tabelcellen(*t)) {
            EXPECT_EQ(celsoort(c), g.soort);
            const QTextTableCellFormat cf = c.format().toTableCellFormat();
            EXPECT_EQ(cf.leftBorder(), 0);
            EXPECT_EQ(cf.topBorder(), 0);
            EXPECT_EQ(cf.rightBorder(), 0);
            EXPECT_EQ(cf.bottomBorder(), 0);
        }
        EXPECT_EQ(f.editor->textCursor().currentTable(), nullptr) << "the caret goes after the table";
    }
}

TEST_F(Antwoorditems, ARankGridOfTwoQuestionsAndFourChoices)
{
    Tenqmaakform& f = open();
    antwoord = rangantwoord(2, 4);
    QTest::mouseClick(f.BitBtn11, Qt::LeftButton);
    QTextTable* t = eerstetabel(*f.editor->document());
    ASSERT_TRUE(t);
    ASSERT_EQ(t->rows(), 3);
    ASSERT_EQ(t->columns(), 5);
    // The grid has no name of its own. Its variables are named after the row labels, such as Item
    // 1.
    EXPECT_EQ(tabelnaam(*t), QStringLiteral("1_"));
    EXPECT_EQ(t->format().border(), 0);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(celtekst(t->cellAt(0, j)), QString::number(j));
        EXPECT_EQ(QTextCursor(t->cellAt(0, j).firstCursorPosition()).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                  Qt::AlignHCenter);
        // The choice columns are stored as 750 and the label column as 2250, three times as wide.
        EXPECT_EQ(t->cellAt(0, j).format().intProperty(richprop::CellPreferredWidth), 50 * 15);
    }
    EXPECT_EQ(t->cellAt(0, 0).format().intProperty(richprop::CellPreferredWidth), 150 * 15);
    EXPECT_EQ(celtekst(t->cellAt(1, 0)), QStringLiteral("Item 1"));
    EXPECT_EQ(celtekst(t->cellAt(2, 0)), QStringLiteral("Item 2"));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 5; ++j) {
            const QTextTableCell c = t->cellAt(i, j);
            // Only cells below the header and right of the labels are rank cells. For 3 by 5 that
            // is 2 times 4, so 8 of the 15.
            EXPECT_EQ(celsoort(c), i > 0 && j > 0 ? rvcmulti : rvcCDefault) << i << "," << j;
            if (i > 0)
                EXPECT_EQ(c.format().background().color(), tcolorToQColor(i == 1 ? 0xF1EEAD : 0xADF1EE)) << i;
        }
    // Written out in red, green, blue, because the loop above uses the same conversion on the
    // expected side: 0xF1EEAD has AD as its low byte, which is red.
    EXPECT_EQ(t->cellAt(1, 0).format().background().color(), QColor(0xAD, 0xEE, 0xF1)) << "blue-green-red order";
}

TEST_F(Antwoorditems, ClickingAControlSelectsItAndEditEditsThatControl)
{
    // Replaces the survey from SetUp, which must happen before open() since the form shows the
    // survey it finds then.
    huidigeenquete = test::legeenquete();
    test::paginabouwer p;
    p.tekst(QStringLiteral("Name")).edit(QStringLiteral("2_naam%1%1"));
    p.tekst(QStringLiteral("Class")).lijst(QStringLiteral("1_klas%1%1"), {QStringLiteral("4a"), QStringLiteral("4b")});
    test::voegpaginatoe(*huidigeenquete, QStringLiteral("Een"), p);
    Tenqmaakform& f = open();
    QCoreApplication::processEvents();
    const auto live = f.editor->controlHost().controls();
    ASSERT_EQ(live.size(), 2u);
    ASSERT_TRUE(live[1].widget);
    // The click goes to the viewport at the centre of the widget, so it is the editor that has to
    // find the control there and select its one character.
    QTest::mouseClick(f.editor->viewport(), Qt::LeftButton, {}, live[1].widget->geometry().center());
    const QTextCursor c = f.editor->textCursor();
    EXPECT_EQ(c.selectionStart(), live[1].item.position);
    EXPECT_EQ(c.selectionEnd(), live[1].item.position + 1);

    QString getoond;
    antwoord = [&](QDialog& q) {
        auto& d = dynamic_cast<Tbewerkcontrolform&>(q);
        // Read before the text is overwritten, to prove that the dialog was filled from the
        // clicked list and not from the edit box in front of it.
        getoond = d.Memo1->toPlainText();
        d.Memo1->setPlainText(QStringLiteral("4a\n4b\n4c\n\n"));
        d.Edit2->setText(QStringLiteral("groep"));
        d.OKBtn->click();
    };
    popup(f, "Bewerken")->trigger();
    EXPECT_EQ(getoond, QStringLiteral("4a\n4b")) << "the dialog shows the clicked list";
    const auto items = controls();
    ASSERT_EQ(items.size(), 2u);
    // Only the name was changed in the dialog; the 1_ for required has to survive the edit.
    EXPECT_EQ(items[1].tag(), QStringLiteral("1_groep%1%1"));
    EXPECT_EQ(items[1].properties.value("hint"), QStringLiteral("1_groep%1%1"));
    EXPECT_EQ(items[0].tag(), QStringLiteral("2_naam%1%1")) << "the other control is left alone";
    QCoreApplication::processEvents();
    // Looked up again after the edit instead of using the earlier snapshot. Index 1 is the list,
    // the second control in document order.
    auto* lijst = qobject_cast<QComboBox*>(f.editor->controlHost().controls()[1].widget.data());
    ASSERT_TRUE(lijst);
    QStringList keuzes;
    for (int i = 0; i < lijst->count(); ++i)
        keuzes << lijst->itemText(i);
    EXPECT_EQ(keuzes, (QStringList{"4a", "4b", "4c"}));

    // A click beside the controls puts the caret there as usual.
    QTest::mouseClick(f.editor->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(f.editor->textCursor().hasSelection());
}

TEST_F(Antwoorditems, CutAndPasteOfATableKeepsItsCellKindsAndNameText)
{
    Tenqmaakform& f = open();
    antwoord = keuzeantwoord(2, true, QStringLiteral("pick"), QStringLiteral("one"));
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QTextTable* t = eerstetabel(*f.editor->document());
    ASSERT_TRUE(t);
    QTextCursor c(f.editor->document());
    // One position before the first cell and one after the last, so that the selection takes in
    // the table itself. Selecting just the cell contents would leave an empty table behind.
    c.setPosition(t->firstPosition() - 1);
    c.setPosition(t->lastPosition() + 1, QTextCursor::KeepAnchor);
    f.editor->setTextCursor(c);
    popup(f, "Knippen")->trigger();
    EXPECT_FALSE(eerstetabel(*f.editor->document()));
    c.movePosition(QTextCursor::End);
    f.editor->setTextCursor(c);
    f.editor->paste();
    // The earlier pointer died with the cut, so the pasted table has to be looked up anew.
    t = eerstetabel(*f.editor->document());
    ASSERT_TRUE(t);
    EXPECT_EQ(tabelnaam(*t), QStringLiteral("1_pick%1%1one"));
    ASSERT_EQ(t->rows(), 2);
    for (const QTextTableCell& cel : tabelcellen(*t))
        EXPECT_EQ(celsoort(cel), rvcRadio);
}

// Fills one page with all six kinds of item, saves it, reads the file back and checks the
// variables made from it. This ties the name text and cell kinds of the document to the data they
// lead to.
TEST_F(Antwoorditems, APageOfEveryKindBuildsTheExpectedVariables)
{
    Tenqmaakform& f = open();
    // Sets the answer before the click that needs it. The Return afterwards starts a new
    // paragraph, so the next item does not share a line with this one.
    auto voeg = [&](QPushButton* knop, std::function<void(QDialog&)> a) {
        antwoord = std::move(a);
        QTest::mouseClick(knop, Qt::LeftButton);
        QTest::keyClick(f.editor, Qt::Key_Return);
    };
    voeg(f.BitBtn3, controlantwoord("age", "", true, [](Tbewerkcontrolform& d) { d.setsoortindex(1); }));
    voeg(f.BitBtn5, controlantwoord("story", "", false));
    voeg(f.BitBtn6, controlantwoord("pet", "", true, [](Tbewerkcontrolform& d) {
             d.Memo1->setPlainText(QStringLiteral("dog\ncat"));
         }));
    voeg(f.BitBtn1, keuzeantwoord(3, true, "colour", ""));
    voeg(f.BitBtn10, keuzeantwoord(3, false, "fruit", ""));
    voeg(f.BitBtn11, rangantwoord(2, 4));
    // From here an unexpected dialog would be cancelled and raise the count above 6.
    antwoord = {};
    f.Break1->trigger();
    EXPECT_EQ(gevraagd, 6);
    f.resize(1024, 768);
    QTest::qWait(20);
    f.grab().save(test::renderFolder(QStringLiteral("survey")) + QStringLiteral("/designer-items.png"));

    // The file name has to be ready before Save As asks for it.
    bestanden.choose(map.filePath("items.poll"));
    // Chosen by its place in the menu, so adding or moving an entry above it, separators included,
    // changes what is triggered.
    f.File1->actions()[3]->trigger(); // Save As...
    auto e = tenquete::leesbestand(map.filePath("items.poll"));
    ASSERT_TRUE(e);
    maakenquete(*e);
    ASSERT_TRUE(e->gegevens);
    QStringList namen;
    std::vector<int> soorten;
    for (int i = 0; i < e->gegevens->variabelen().Count(); ++i) {
        namen << e->gegevens->variabelen()[i].naam;
        soorten.push_back(e->gegevens->variabelen()[i].soort);
    }
    // Variables follow the order on the page. The first five items give one each and the grid
    // gives one per question row, which makes seven.
    EXPECT_EQ(namen, (QStringList{"age", "story", "pet", "colour", "fruit", "Item 1", "Item 2"}));
    // age is a whole number because its answer chose kind 1. A list, a radio table and a grid row
    // become labels; only the checkbox table becomes a multiple.
    EXPECT_EQ(soorten, (std::vector<int>{soortInteger, soortMemo, soortLabel, soortLabel, soortMultiple, soortLabel,
                                          soortLabel}));
    EXPECT_TRUE(dialogen.shown().empty()) << dialogen.lastText().toStdString();
}

TEST_F(Antwoorditems, InTheReleasedStateNothingCanBeInsertedOrEdited)
{
    test::paginabouwer p;
    p.tekst(QStringLiteral("Your age")).edit(QStringLiteral("1_leeftijd%1%1"));
    huidigeenquete = test::legeenquete();
    test::voegpaginatoe(*huidigeenquete, QStringLiteral("Een"), p);
    // Making the survey puts it in the released state. It comes before open(), so the form starts
    // read-only.
    maakenquete(*huidigeenquete);
    Tenqmaakform& f = open();
    ASSERT_TRUE(f.editor->isReadOnly());
    const QByteArray voor = f.editor->rtf();
    for (QPushButton* b : {f.BitBtn3, f.BitBtn5, f.BitBtn6, f.BitBtn1, f.BitBtn10, f.BitBtn11})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_FALSE(popup(f, "Bewerken")->isEnabled());
    EXPECT_FALSE(f.CoolBar1->isEnabled());

    // Reached another way, the commands change nothing.
    antwoord = controlantwoord("x", "", true);
    // Called directly, since a click on a disabled button would never get as far as the handler.
    f.Button2Click(0);
    f.BitBtn1Click(1);
    f.BitBtn11Click();
    QTextCursor c(f.editor->document());
    const int plek = controls().at(0).position;
    c.setPosition(plek);
    // Selects exactly the control, which gives the edit, delete and cut commands below something
    // they could act on.
    c.setPosition(plek + 1, QTextCursor::KeepAnchor);
    f.editor->setTextCursor(c);
    f.Bewerken1Click();
    f.Verwijderen1Click();
    f.Knippen1Click();
    f.Break1->trigger();
    // The layer's formatting and editing actions, by shortcut and by menu.
    c.setPosition(0);
    c.setPosition(4, QTextCursor::KeepAnchor);
    f.editor->setTextCursor(c);
    f.editor->setFocus();
    QTest::keyClick(f.editor, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(f.editor, Qt::Key_V, Qt::ControlModifier);
    for (const char* a : {"Bold", "Paste", "Horizontal Line", "Insert Table...", "Background Color...", "Undo"})
        f.acties->action(QString::fromLatin1(a))->trigger();
    EXPECT_EQ(gevraagd, 0);
    EXPECT_EQ(f.editor->rtf(), voor);
    // Refusing is silent: no dialog, no change and no beep.
    EXPECT_EQ(piepjes, 0);
    EXPECT_TRUE(f.acties->action(QStringLiteral("Copy"))->isEnabled()) << "reading stays possible";
}

// Each case builds a page with one control, edits it through the popup menu and compares the
// stored properties.
TEST_F(Antwoorditems, EditingAControlChangesWhatItsClassHolds)
{
    struct Geval {
        const char* naam;
        std::function<void(test::paginabouwer&)> bouw;
        std::function<void(Tbewerkcontrolform&)> wijzig;
        // Only the properties listed here are compared; others may hold anything.
        RichProperties verwacht;
    };
    const Geval gevallen[] = {
        {"edit box: colour, name and size",
         [](test::paginabouwer& p) { p.edit(QStringLiteral("2_oud%1%1")); },
         [](Tbewerkcontrolform& d) {
             EXPECT_EQ(d.Notebook1->currentIndex(), 0);
             // The property holds the colour as a decimal number, so 0x00FF00 is compared as
             // 65280.
             d.kleur = tcolorToQColor(0x00FF00);
             d.breedte = 160;
             d.Edit2->setText(QStringLiteral("nieuw"));
             d.setsoortindex(2);
         },
         {{"color", QString::number(0x00FF00)}, {"width", "160"}, {"tag", "2_nieuw%1%1%2%22"}, {"hint", "2_nieuw%1%1%2%22"}}},
        {"memo: its size from the dialog",
         [](test::paginabouwer& p) { p.memo(QStringLiteral("2_opm%1%1")); },
         [](Tbewerkcontrolform& d) {
             EXPECT_EQ(d.Notebook1->currentIndex(), 2);
             d.hoogte = 80;
         },
         {{"height", "80"}, {"width", "200"}, {"tag", "2_opm%1%1"}}},
        {"check box: checked from the yes-no page",
         [](test::paginabouwer& p) { p.checkbox(QStringLiteral("2_eens%1%1")); },
         [](Tbewerkcontrolform& d) {
             EXPECT_EQ(d.Notebook1->currentIndex(), 4);
             d.CheckBox2->setChecked(true);
         },
         {{"checked", "1"}, {"tag", "2_eens%1%1"}}},
        {"slider: range, middle position and required",
         [](test::paginabouwer& p) { p.slider(QStringLiteral("2_score%1%1"), 0, 5); },
         [](Tbewerkcontrolform& d) {
             EXPECT_EQ(d.Notebook1->currentIndex(), 1);
             // The maximum goes up first. Starting from 0 to 5, a minimum of 10 set first would
             // lie above the maximum for a moment.
             d.maxtrack->setValue(20);
             d.mintrack->setValue(10);
             d.CheckBox1->setChecked(true);
         },
         {{"min", "10"}, {"max", "20"}, {"position", "15"}, {"filled", "1"}, {"tag", "1_score%1%1"}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        huidigeenquete = test::legeenquete();
        test::paginabouwer p;
        p.tekst(QStringLiteral("Q"));
        g.bouw(p);
        test::voegpaginatoe(*huidigeenquete, QStringLiteral("Een"), p);
        Tenqmaakform& f = open();
        QCoreApplication::processEvents();
        const auto live = f.editor->controlHost().controls();
        ASSERT_EQ(live.size(), 1u);
        ASSERT_TRUE(live[0].widget);
        QTest::mouseClick(f.editor->viewport(), Qt::LeftButton, {}, live[0].widget->geometry().center());
        antwoord = [&](QDialog& q) {
            auto& d = dynamic_cast<Tbewerkcontrolform&>(q);
            g.wijzig(d);
            d.OKBtn->click();
        };
        popup(f, "Bewerken")->trigger();
        const auto items = controls();
        ASSERT_EQ(items.size(), 1u);
        for (auto it = g.verwacht.begin(); it != g.verwacht.end(); ++it)
            EXPECT_EQ(items[0].properties.value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_TRUE(f.editor->document()->isModified()) << "the page store will take it";
    }
}

TEST_F(Antwoorditems, ARightClickOnAControlOpensTheControlsMenu)
{
    huidigeenquete = test::legeenquete();
    test::voegpaginatoe(*huidigeenquete, QStringLiteral("Een"), test::paginabouwer().tekst(QStringLiteral("Q")).memo("2_m%1%1"));
    Tenqmaakform& f = open();
    QCoreApplication::processEvents();
    const auto live = f.editor->controlHost().controls();
    ASSERT_EQ(live.size(), 1u);
    QWidget* getoond = nullptr;
    // Fires inside the event loop of the open menu, while sendEvent below has not yet returned. It
    // notes which popup is up and closes it, as otherwise the test would wait there forever.
    QTimer::singleShot(0, [&] {
        getoond = QApplication::activePopupWidget();
        if (getoond)
            getoond->close();
    });
    const QPoint punt = live[0].widget->geometry().center();
    // The press and the context menu event are sent separately, because a simulated press does not
    // produce the second one by itself.
    QTest::mousePress(f.editor->viewport(), Qt::RightButton, {}, punt);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, punt, f.editor->viewport()->mapToGlobal(punt));
    QCoreApplication::sendEvent(f.editor->viewport(), &menu);
    EXPECT_EQ(getoond, f.PopupMenu1);
    EXPECT_EQ(f.editor->textCursor().selectionStart(), live[0].item.position);
}

TEST_F(Antwoorditems, TheFontBoxes)
{
    huidigeenquete = test::legeenquete();
    test::voegpaginatoe(*huidigeenquete, QStringLiteral("Een"), test::paginabouwer().tekst(QStringLiteral("alpha beta")));
    Tenqmaakform& f = open();
    QFontComboBox* naam = f.acties->fontBox();
    QComboBox* grootte = f.acties->sizeBox();
    ASSERT_TRUE(naam && grootte);
    auto format = [&](int pos) {
        QTextCursor c(f.editor->document());
        // A cursor reports the format of the character before it, so the character at pos is asked
        // for from pos + 1.
        c.setPosition(pos + 1);
        return c.charFormat();
    };
    auto familie = [&](int pos) {
        const QStringList fam = format(pos).fontFamilies().toStringList();
        return fam.isEmpty() ? format(pos).font().family() : fam.front();
    };
    // Selects beta, positions 6 to 10 of "alpha beta", and then types over the whole box. The
    // selection is made anew each time, so a case does not depend on where the last one left the
    // caret.
    auto typ = [&](QComboBox* b, const QString& tekst) {
        QTextCursor c(f.editor->document());
        c.setPosition(6);
        c.setPosition(10, QTextCursor::KeepAnchor);
        f.editor->setTextCursor(c);
        b->lineEdit()->selectAll();
        QTest::keyClicks(b->lineEdit(), tekst);
        QTest::keyClick(b->lineEdit(), Qt::Key_Return);
    };
    struct Geval {
        const char* naam;
        QComboBox* box;
        const char* tekst;
        int piepjes;
        const char* familie; // of "beta" afterwards; nullptr: unchanged
        int grootte;         // likewise, 0: unchanged
    };
    // The cases share one form and run in order, so the checks after the loop see the name from
    // the first and the size from the last.
    const Geval gevallen[] = {
        {"a known name goes onto the selection", naam, "liberation serif", 0, "Liberation Serif", 0},
        {"an unknown name beeps", naam, "No Such Font", 1, nullptr, 0},
        {"a size that is no whole number beeps", grootte, "1x", 1, nullptr, 0},
        {"a whole size goes onto the selection", grootte, "18", 0, nullptr, 18},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString famvoor = familie(7);
        const qreal grootvoor = format(7).fontPointSize();
        // The counter is never reset, so each case looks at the difference.
        const int piepvoor = piepjes;
        typ(g.box, QString::fromLatin1(g.tekst));
        EXPECT_EQ(piepjes - piepvoor, g.piepjes);
        EXPECT_EQ(familie(7), g.familie ? QString::fromLatin1(g.familie) : famvoor);
        EXPECT_EQ(format(7).fontPointSize(), g.grootte ? g.grootte : grootvoor);
        EXPECT_NE(familie(1), QStringLiteral("Liberation Serif")) << "outside the selection nothing changes";
    }
    EXPECT_EQ(format(7).fontPointSize(), 18) << "the size box leaves the name alone";
    EXPECT_EQ(familie(7), QStringLiteral("Liberation Serif")) << "the name box leaves the size alone";

    // The caret in the chosen font: a new page continues in it.
    QTextCursor c(f.editor->document());
    // Inside beta, so the caret carries the chosen font when the new page is made.
    c.setPosition(8);
    f.editor->setTextCursor(c);
    EXPECT_EQ(naam->currentFont().family(), QStringLiteral("Liberation Serif"));
    // The page name is queued before the action that asks for it.
    dialogen.type(QStringLiteral("Nieuw"));
    f.boomknoppen[0]->trigger();
    ASSERT_EQ(f.TreeView1->currentItem()->text(0), QStringLiteral("Nieuw"));
    EXPECT_TRUE(f.editor->toPlainText().isEmpty());
    f.editor->setFocus();
    QTest::keyClicks(f.editor, QStringLiteral("x"));
    EXPECT_EQ(familie(0), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(format(0).fontPointSize(), 18);
}

} // namespace
