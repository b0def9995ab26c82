/*
 * Plays a respondent and an operator in the window where surveys are filled in, using mouse clicks
 * and direct calls. The fixture builds a survey, usually saves it in a temporary directory, places
 * it in the global huidigeenquete and opens the window on it. Start then leads from the start
 * page, index 1 of Notebook1, to the question pages at index 0, and Done turns the answers into
 * one case of the data set. Messages and file choices come from scripted dialogs, whose replies
 * must be set before the action that asks for them.
 */
#include <QDate>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <gtest/gtest.h>

#include "survey/gui/enqwebfile.h"

#include "core/help.h"
#include "core/linkopener.h"
#include "core/setup.h"
#include "core/vars.h"
#include "enqbouwer.h"
#include "invuldriver.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "platform/richtext/richdocument.h"
#include "platform/richtext/rtfwriter.h"
#include "scriptedfiledialogs.h"
#include "survey/enqvars.h"
#include "survey/gui/enqboom.h"
#include "survey/gui/toonenquete.h"
#include "survey/maakenquete.h"
#include "venstervakken.h"
#include "testsupport.h"

using namespace pm;

namespace {

class Invullen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A directory that could not be made ends the test here. The survey is global, so it is
        // cleared to keep one test's data out of the next.
        ASSERT_TRUE(map.isValid());
        huidigeenquete.reset();
    }
    void TearDown() override
    {
        // The window goes first because it works on the survey that the next line destroys.
        venster.reset();
        huidigeenquete.reset();
    }
    QString pad(const QString& naam) const { return map.filePath(naam); }

    // The window as the launcher opens it, on huidigeenquete.
    Ttoonenqueteform& open(bool web = false, bool proef = false)
    {
        // A new window replaces the one from an earlier call, so references returned before become
        // invalid. The trial flag is set before start and the web flag before PREPAREFORM, which
        // builds the page texts that depend on it.
        venster = std::make_unique<Ttoonenqueteform>();
        venster->proefmodus = proef;
        venster->start();
        venster->startvragen();
        venster->webmodus = web;
        venster->PREPAREFORM();
        // A maximised window would not take the fixed size set next, and the layout checks and
        // pictures depend on that size.
        venster->setWindowState(Qt::WindowNoState);
        venster->resize(1024, 768);
        venster->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        return *venster;
    }

    // A survey saved under naam with its response data set built and n cases.
    void maak(std::unique_ptr<tenquete> e, const QString& naam, int n = 0)
    {
        // Builds the data set first, since the loop below adds its cases to it.
        maakenquete(*e);
        for (int i = 0; i < n; ++i)
            e->gegevens->nieuwpersoon();
        // Saving comes after the cases are added, so the file holds them too and the window has a
        // file name to show. A failed assertion leaves only this helper, not the test that called
        // it.
        ASSERT_TRUE(e->bewaar(pad(naam)));
        huidigeenquete = std::move(e);
    }

    // One page with one edit field gives a data set of one variable, age. The test of a required
    // answer passes the same name with 1 instead of 2 in front.
    static std::unique_ptr<tenquete> eenpagina(const QString& naamtekst = QStringLiteral("2_age%1%1%2%21"))
    {
        auto e = test::legeenquete(false);
        test::voegpaginatoe(*e, QStringLiteral("Only"), test::paginabouwer().tekst(QStringLiteral("Age")).edit(naamtekst));
        return e;
    }

    // Needs both a current survey and its data set, so it cannot be called after a trial window
    // has closed.
    int gevallen() const { return huidigeenquete->gegevens->personen().Count(); }

    QTemporaryDir map;
    test::ScriptedDialogs dialogen;
    test::ScriptedFileDialogs bestanden;
    // Declared last, so it is also destroyed before the dialogs and the directory if TearDown
    // leaves it alone.
    std::unique_ptr<Ttoonenqueteform> venster;
};

// An RTF hyperlink field with a target and a visible text. The closing paragraph mark puts every
// link in a text block of its own, which lets a test address it by block number.
QByteArray koppeling(const char* doel, const char* tekst)
{
    return QByteArray("{\\field{\\*\\fldinst{HYPERLINK \"") + doel + "\"}}{\\fldrslt{" + tekst + "}}}\\par ";
}

} // namespace

TEST_F(Invullen, ASinglePageHidesTheTreeNextAndPrevious)
{
    maak(eenpagina(), QStringLiteral("een.poll"));
    Ttoonenqueteform& f = open();
    // This button starts a session. With one page there is nowhere to go, so only Done and Cancel
    // are of use.
    QTest::mouseClick(f.LMDShapeButton5, Qt::LeftButton);
    EXPECT_EQ(f.Notebook1->currentIndex(), 0);
    EXPECT_TRUE(f.sessiebezig);
    EXPECT_TRUE(f.GroupBox1->isHidden());
    EXPECT_TRUE(f.LMDShapeButton1->isHidden());
    EXPECT_TRUE(f.LMDShapeButton2->isHidden());
    EXPECT_TRUE(f.LMDShapeButton3->isVisible());
}

// A page as the designer stores it: its text in the editor's default font, no size of its
// own, and a choice table indented by the table paragraph style. The fill-in shows the text at
// the designer's 12 points and the table as far in.
TEST_F(Invullen, APageShowsTheDesignersTextSizeAndTableIndent)
{
    const RichStyleSheet ontwerp = RichStyleSheet::surveyDesigner();
    QTextDocument pagina;
    // With the designer's font as the default of the document, the inserted text carries no size
    // of its own into the RTF.
    pagina.setDefaultFont(ontwerp.textFormat(0).font());
    QTextCursor c(&pagina);
    c.insertText(QStringLiteral("Pick one"));
    QTextTableFormat tf;
    tf.setLeftMargin(ontwerp.paraFormat(3).leftMargin());
    tf.setBorder(0);
    c.insertTable(1, 2, tf);
    // Pins the indent of the style itself, so a mismatch further on points to writing or showing
    // the page and not to the style sheet.
    ASSERT_EQ(tf.leftMargin(), 200);
    auto e = test::legeenquete(false);
    test::voegruwepaginatoe(*e, QStringLiteral("Only"), writeRtf(pagina));
    maak(std::move(e), QStringLiteral("indent.poll"));
    Ttoonenqueteform& f = open();
    QTest::mouseClick(f.LMDShapeButton5, Qt::LeftButton);
    QApplication::processEvents();
    const QTextDocument& getoond = *f.opdracht->document();
    EXPECT_EQ(getoond.defaultFont().pointSizeF(), 12);
    // The search stops at the first table among the frames. Without one the cast leaves a null
    // pointer, which the assertion after the loop catches.
    QTextTable* tabel = nullptr;
    for (QTextFrame* fr : getoond.rootFrame()->childFrames())
        if ((tabel = qobject_cast<QTextTable*>(fr)))
            break;
    ASSERT_NE(tabel, nullptr);
    EXPECT_EQ(tabel->format().leftMargin(), 200);
    f.grab().save(test::renderFolder(QStringLiteral("survey")) + QStringLiteral("/fill-in-indent.png"));
}

TEST_F(Invullen, TheStartPageCountsTheRespondents)
{
    struct Telling {
        int n;
        const char* tekst;
    };
    // Three counts are enough for the three wordings: none, exactly one, and more than one.
    const Telling tellingen[] = {{0, "The survey is now completed by 0 people"},
                                 {1, "The survey has been completed by 1 person"},
                                 {3, "The survey is completed by 3 persons"}};
    for (const Telling& t : tellingen) {
        SCOPED_TRACE(t.n);
        maak(eenpagina(), QStringLiteral("telling.poll"), t.n);
        Ttoonenqueteform& f = open();
        EXPECT_EQ(f.Notebook1->currentIndex(), 1);
        EXPECT_EQ(f.Label2->text(), QString::fromUtf8(t.tekst));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Complete the survey  ") + pad(QStringLiteral("telling.poll")));
        EXPECT_EQ(f.Panel9->text(), QStringLiteral("telling.poll"));
        // These four buttons are enabled only when there is at least one case.
        for (QPushButton* b : {f.nieuwButton, f.BitBtn3, f.BitBtn5, f.BitBtn1})
            EXPECT_EQ(b->isEnabled(), t.n > 0) << b->text().toStdString();
        EXPECT_TRUE(f.BitBtn6->isEnabled());
        EXPECT_TRUE(f.LMDShapeButton5->isEnabled());
        EXPECT_FALSE(f.BitBtn4->isEnabled()) << "nothing to save yet";
        EXPECT_TRUE(f.LMDShapeButton6->isHidden());
        // The label is centred for its current text, so its position has to be worked out again
        // when the text length changes. The halving is in whole pixels.
        EXPECT_EQ(f.Label2->x(), (f.Panel11->width() - f.Label2->width()) / 2);
    }
}

TEST_F(Invullen, WithoutASurveyOnlyOpenWorks)
{
    // SetUp left huidigeenquete empty, so the window opens without a survey.
    Ttoonenqueteform& f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Complete a survey"));
    EXPECT_EQ(f.Panel6->text(), QStringLiteral("Complete a survey"));
    EXPECT_TRUE(f.Label2->isHidden());
    EXPECT_TRUE(f.Panel9->isHidden());
    EXPECT_FALSE(f.LMDShapeButton5->isEnabled());
    EXPECT_FALSE(f.GroupBox2->isEnabled());
    EXPECT_TRUE(f.LMDShapeButton6->isVisible());
    f.grab().save(test::renderFolder(QStringLiteral("survey")) + QStringLiteral("/fill-in-no-survey.png"));
}

TEST_F(Invullen, ASurveyWithoutDataGetsItsDataSetAndClosingAsks)
{
    // Set directly and not through maak, so the survey arrives without a data set or a file.
    // Opening the window must create the data set, and that counts as a change.
    huidigeenquete = eenpagina();
    Ttoonenqueteform& f = open();
    ASSERT_TRUE(huidigeenquete->gegevens);
    EXPECT_EQ(huidigeenquete->gegevens->variabelen().Count(), 1);
    EXPECT_TRUE(huidigeenquete->gewijzigd);
    // The reply has to be ready before close, which asks its question at once.
    dialogen.answer(mrCancel);
    f.close();
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), QStringLiteral("Surveys has been made\rSave results? "));
    EXPECT_TRUE(f.isVisible()) << "Cancel keeps the window open";
    dialogen.answer(mrNo);
    f.close();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(Invullen, DoneWithARequiredAnswerMissingWarnsAndKeepsTheSession)
{
    // The 1 in front of the name makes the item required; the other tests use 2 there.
    maak(eenpagina(QStringLiteral("1_age%1%1%2%21")), QStringLiteral("vereist.poll"));
    Ttoonenqueteform& f = open();
    QTest::mouseClick(f.LMDShapeButton5, Qt::LeftButton);
    QTest::mouseClick(f.LMDShapeButton3, Qt::LeftButton);
    // Counted as well as read, so a second message would also fail the test.
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), QStringLiteral("Not all required items are filled"));
    EXPECT_TRUE(f.sessiebezig);
    EXPECT_EQ(f.Notebook1->currentIndex(), 0);
    EXPECT_EQ(gevallen(), 0);
    // The icon is derived from the state of the page, so it can be asked for without painting the
    // tree.
    EXPECT_EQ(Ttoonenqueteform::TreeView1GetImageIndex(static_cast<tquestionitem*>(f.TreeView1->topLevelItem(0))->vraag()), 1)
        << "a page left incomplete";

    EXPECT_TRUE(test::vulpaginain(f, {{"age", "14"}}).isEmpty());
    QTest::mouseClick(f.LMDShapeButton3, Qt::LeftButton);
    // The count is still one: the second attempt gives no new warning and completes the case.
    EXPECT_EQ(dialogen.shown().size(), 1u);
    EXPECT_FALSE(f.sessiebezig);
    ASSERT_EQ(gevallen(), 1);
    EXPECT_EQ(huidigeenquete->gegevens->personen()[0].geheel(huidigeenquete->gegevens->variabelen()[0]), 14);
}

TEST_F(Invullen, ACompletedSessionAddsOneCaseWithTodaysDate)
{
    auto e = eenpagina();
    e->datumvariabele = true;
    maak(std::move(e), QStringLiteral("datum.poll"));
    Ttoonenqueteform& f = open();
    // Without a third argument beantwoord also finishes the session; the Cancel test passes false
    // to leave it open.
    EXPECT_TRUE(test::beantwoord(f, {{"age", "12"}}).isEmpty());
    ASSERT_EQ(gevallen(), 1);
    const tsetup& g = *huidigeenquete->gegevens;
    // Both sides use the short date format of the system, so the test does not depend on the
    // locale. The date is the first variable, which moves age to index 1.
    EXPECT_EQ(g.personen()[0].tekst(g.variabelen()[0]), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_EQ(g.personen()[0].geheel(g.variabelen()[1]), 12);
    EXPECT_TRUE(huidigeenquete->gewijzigd);
    EXPECT_EQ(f.Notebook1->currentIndex(), 1);
    EXPECT_EQ(f.Label2->text(), QStringLiteral("The survey has been completed by 1 person"));
    EXPECT_TRUE(f.BitBtn4->isEnabled());

    // Save names the file and the count; the flag is clear afterwards.
    QTest::mouseClick(f.BitBtn4, Qt::LeftButton);
    EXPECT_EQ(dialogen.lastText(), QStringLiteral("Survey ") + pad(QStringLiteral("datum.poll")) +
                                       QStringLiteral(" is saved.\r1 persons has filled the survey"));
    EXPECT_FALSE(huidigeenquete->gewijzigd);
    EXPECT_FALSE(f.BitBtn4->isEnabled());
    // Reading the file again proves that the case was written, which the message alone would not.
    auto terug = tenquete::leesbestand(pad(QStringLiteral("datum.poll")));
    ASSERT_TRUE(terug && terug->gegevens);
    EXPECT_EQ(terug->gegevens->personen().Count(), 1);
}

TEST_F(Invullen, SaveWithCasesAndAFailedSave)
{
    maak(eenpagina(), QStringLiteral("twee.poll"), 2);
    Ttoonenqueteform& f = open();
    // Two cases from maak and this one make the three that the message names.
    test::beantwoord(f, {{"age", "3"}});
    QTest::mouseClick(f.BitBtn4, Qt::LeftButton);
    EXPECT_EQ(dialogen.lastText(), QStringLiteral("Survey ") + pad(QStringLiteral("twee.poll")) +
                                       QStringLiteral(" is saved.\r3 persons has filled the survey"));
    test::beantwoord(f, {{"age", "4"}});
    // The folder does not exist, so the file cannot be created and the save must fail.
    huidigeenquete->bestandsnaam = pad(QStringLiteral("no/such/folder/x.poll"));
    const size_t voor = dialogen.shown().size();
    QTest::mouseClick(f.BitBtn4, Qt::LeftButton);
    ASSERT_EQ(dialogen.shown().size(), voor + 1);
    EXPECT_TRUE(dialogen.lastText().startsWith(QStringLiteral("Cannot create file"))) << "the survey document's message";
    // The change flag and the Save button survive the failure, so the answers can still be saved
    // to another place.
    EXPECT_TRUE(huidigeenquete->gewijzigd);
    EXPECT_TRUE(f.BitBtn4->isEnabled());
}

TEST_F(Invullen, SaveAsNamesTheWindow)
{
    maak(eenpagina(), QStringLiteral("oud.poll"));
    Ttoonenqueteform& f = open();
    // Sets what the next file dialog returns; the method called after it asks for the name.
    bestanden.choose(pad(QStringLiteral("nieuw.poll")));
    f.Bewaarals1Click();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Complete a survey and analyze survey  ") + pad(QStringLiteral("nieuw.poll")));
    EXPECT_EQ(f.Panel9->text(), QStringLiteral("nieuw.poll"));
    EXPECT_TRUE(QFile::exists(pad(QStringLiteral("nieuw.poll"))));
    // Saving again uses the new name. There are no cases, so the message has no second line with a
    // count.
    f.Bewaar1Click();
    EXPECT_EQ(dialogen.lastText(), QStringLiteral("Survey ") + pad(QStringLiteral("nieuw.poll")) + QStringLiteral(" is saved"))
        << "without cases the short text";
}

TEST_F(Invullen, OpenWithUnsavedAnswersAsksAndCancelKeepsThem)
{
    maak(eenpagina(), QStringLiteral("ander.poll"));
    // The second call makes this survey current; the first one now exists only as a file to open.
    maak(eenpagina(), QStringLiteral("eigen.poll"));
    Ttoonenqueteform& f = open();
    test::beantwoord(f, {{"age", "9"}});
    // Kept to compare identity. Once another survey may have taken its place, the pointer must not
    // be followed.
    tenquete* eigen = huidigeenquete.get();
    ASSERT_TRUE(eigen->gewijzigd);

    bestanden.choose(pad(QStringLiteral("ander.poll")));
    dialogen.answer(mrCancel);
    f.Openen1Click();
    EXPECT_EQ(dialogen.lastText(), QStringLiteral("Surveys has been made\rSave results? "));
    EXPECT_EQ(huidigeenquete.get(), eigen);
    EXPECT_EQ(gevallen(), 1);

    // An unreadable file keeps the survey too, with one message naming it.
    QFile kapot(pad(QStringLiteral("kapot.poll")));
    // Starts from a valid survey and cuts the file in half, so the failure comes from its content
    // and not from a wrong name or an absent file.
    ASSERT_TRUE(eenpagina()->bewaar(kapot.fileName()));
    ASSERT_TRUE(kapot.open(QIODevice::ReadWrite));
    kapot.resize(kapot.size() / 2);
    kapot.close();
    bestanden.choose(kapot.fileName());
    // No gives up the unsaved answers, yet they must remain because the new file cannot be loaded.
    // The current survey may therefore be replaced only after a successful read.
    dialogen.answer(mrNo);
    f.Openen1Click();
    EXPECT_EQ(dialogen.lastText(), tenquete::onleesbaarmelding(kapot.fileName()));
    EXPECT_EQ(huidigeenquete.get(), eigen);

    // No: the other survey takes its place.
    bestanden.choose(pad(QStringLiteral("ander.poll")));
    dialogen.answer(mrNo);
    f.Openen1Click();
    EXPECT_NE(huidigeenquete.get(), eigen);
    EXPECT_EQ(huidigeenquete->bestandsnaam, pad(QStringLiteral("ander.poll")));
    EXPECT_EQ(f.Label2->text(), QStringLiteral("The survey is now completed by 0 people"));
}

TEST_F(Invullen, InTrialModeClosingDiscardsTheCasesWithoutAQuestion)
{
    maak(eenpagina(), QStringLiteral("proef.poll"));
    // The first argument is web mode, the second trial mode.
    Ttoonenqueteform& f = open(false, true);
    EXPECT_FALSE(f.Bestand1->isEnabled());
    test::beantwoord(f, {{"age", "1"}});
    EXPECT_EQ(gevallen(), 1);
    f.close();
    EXPECT_TRUE(dialogen.shown().empty());
    EXPECT_FALSE(f.isVisible());
    // The whole data set is removed, not just its cases, so this checks the pointer and not the
    // count.
    EXPECT_FALSE(huidigeenquete->gegevens) << "the trial's answers are gone";

    // Cancel in trial mode closes the window.
    maak(eenpagina(), QStringLiteral("proef2.poll"));
    // This call destroys the earlier window, so f must not be used from here on.
    Ttoonenqueteform& g = open(false, true);
    // Start, then Cancel. In a normal window Cancel returns to the start page; here it closes the
    // window.
    QTest::mouseClick(g.LMDShapeButton5, Qt::LeftButton);
    QTest::mouseClick(g.LMDShapeButton4, Qt::LeftButton);
    EXPECT_FALSE(g.isVisible());
    EXPECT_TRUE(dialogen.shown().empty());
}

TEST_F(Invullen, CancelEndsTheSessionWithoutACase)
{
    maak(eenpagina(), QStringLiteral("stop.poll"));
    Ttoonenqueteform& f = open();
    // With false the page is filled in but the session stays open, so there is something to
    // cancel.
    test::beantwoord(f, {{"age", "5"}}, false);
    QTest::mouseClick(f.LMDShapeButton4, Qt::LeftButton);
    EXPECT_EQ(gevallen(), 0);
    EXPECT_FALSE(f.sessiebezig);
    // The person being filled in is dropped together with the session and must not linger as a
    // pointer.
    EXPECT_FALSE(f.huidigpersoon);
    EXPECT_EQ(f.Notebook1->currentIndex(), 1);
}

TEST_F(Invullen, InWebDataModeTheNextPersonButtonStartsNoSession)
{
    maak(eenpagina(), QStringLiteral("web.poll"));
    Ttoonenqueteform& f = open(true);
    // In web mode the start button changes both its caption and its task.
    EXPECT_EQ(f.LMDShapeButton5->text(), QStringLiteral("Import web-based\r\ndata"));
    // The button opens the import dialog; it imports a local answer file of one record.
    QTemporaryDir map;
    // Here map is the local directory, which hides the fixture's member of the same name.
    const QString bestand = map.filePath(QStringLiteral("answers.txt"));
    {
        // The inner block closes the file, so its content is on disk before the dialog reads it.
        QFile uit(bestand);
        ASSERT_TRUE(uit.open(QIODevice::WriteOnly));
        // The record has no identifier line and is still expected to count as one added person.
        uit.write("Array\n(\n    [id1f99] => x\n)\n\n");
    }
    bool gezien = false;
    // The click below does not return until the modal dialog closes, so the steps inside it must
    // be planned beforehand. The timer fires in the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<Tenqwebfileform*>(QApplication::activeModalWidget());
        // Without the expected dialog gezien stays false, and the assertion after the click
        // reports that.
        if (!d)
            return;
        gezien = true;
        d->RadioButton1->click();
        d->LMDFileOpenEdit1->setText(bestand);
        d->OKBtn->click();
    });
    QTest::mouseClick(f.LMDShapeButton5, Qt::LeftButton);
    ASSERT_TRUE(gezien) << "no import dialog";
    EXPECT_FALSE(f.sessiebezig);
    EXPECT_FALSE(f.huidigpersoon);
    EXPECT_EQ(f.Notebook1->currentIndex(), 1);
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), "Added 1 persons");
    // The start page must be refreshed after the import, not only after a session.
    EXPECT_EQ(f.Label2->text(), "The survey has been completed by 1 person");
}

TEST_F(Invullen, NextAndPreviousWalkTheTreeAndAnswersComeBack)
{
    auto e = test::legeenquete(false);
    // The pages form a chain of three levels, A with A1 and A1x below it, followed by B on the top
    // level. Next must go down into the sub-pages before it reaches B.
    tquestion& a = test::voegpaginatoe(*e, QStringLiteral("A"), test::paginabouwer().edit(QStringLiteral("2_a%1%1")));
    tquestion& a1 = test::voegpaginatoe(*e, QStringLiteral("A1"), test::paginabouwer().edit(QStringLiteral("2_b%1%1")), &a);
    test::voegpaginatoe(*e, QStringLiteral("A1x"), test::paginabouwer().edit(QStringLiteral("2_c%1%1")), &a1);
    test::voegpaginatoe(*e, QStringLiteral("B"), test::paginabouwer().edit(QStringLiteral("2_d%1%1")));
    maak(std::move(e), QStringLiteral("boom.poll"));
    Ttoonenqueteform& f = open();
    QTest::mouseClick(f.LMDShapeButton5, Qt::LeftButton);
    auto titel = [&] { return f.TreeView1->currentItem()->text(0); };
    QStringList heen, terug;
    for (int i = 0; i < 4; ++i) {
        heen << titel();
        // The same full list is offered on every page, and the page takes the answer that belongs
        // to its own field.
        test::vulpaginain(f, {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}});
        QTest::mouseClick(f.LMDShapeButton1, Qt::LeftButton);
    }
    // Four clicks on Next from A visit A1, A1x and B, and the fourth has no page left, so B is
    // recorded twice.
    heen << titel();
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(f.LMDShapeButton2, Qt::LeftButton);
        terug << titel();
    }
    // One click more than needed: the walk back from B reaches A after three, so the fourth and
    // this fifth one must change nothing.
    QTest::mouseClick(f.LMDShapeButton2, Qt::LeftButton);
    terug << titel();
    EXPECT_EQ(heen, (QStringList{"A", "A1", "A1x", "B", "B"})) << "Next on the last page stays there";
    EXPECT_EQ(terug, (QStringList{"A1x", "A1", "A", "A", "A"})) << "Previous on the first page stays there";
    // Page B again, then A1x: what was typed there comes back.
    QTest::mouseClick(f.LMDShapeButton1, Qt::LeftButton);
    QTest::mouseClick(f.LMDShapeButton1, Qt::LeftButton);
    EXPECT_EQ(titel(), QStringLiteral("A1x"));
    // The control was built anew when the page was shown again, so its text comes from the stored
    // answers.
    EXPECT_EQ(f.opdracht->controls()[0].item.properties.value(QStringLiteral("text")), QStringLiteral("3"));
    QTest::mouseClick(f.LMDShapeButton3, Qt::LeftButton);
    ASSERT_EQ(gevallen(), 1);
    const tsetup& g = *huidigeenquete->gegevens;
    QStringList waarden;
    for (const tvariabele& v : g.variabelen())
        waarden << g.personen()[0].tekst(v);
    // Variables follow the order of the pages in the tree, so the values come out as a, b, c and
    // d.
    EXPECT_EQ(waarden, (QStringList{"1", "2", "3", "4"}));
}

TEST_F(Invullen, LinksOpenOnlyWhenFollowed)
{
    QFile tekst(pad(QStringLiteral("lees.txt")));
    ASSERT_TRUE(tekst.open(QIODevice::WriteOnly));
    tekst.write("hello");
    tekst.close();
    QFile prog(pad(QStringLiteral("start.sh")));
    ASSERT_TRUE(prog.open(QIODevice::WriteOnly));
    prog.write("#!/bin/sh\n");
    prog.close();
    // The execute permission lets the script count as a program on systems that look at it, where
    // the text file is only a document.
    prog.setPermissions(prog.permissions() | QFile::ExeOwner);
    QStringList geopend;
    // Both handlers record what they are given, so nothing is really opened. The first receives
    // web addresses, the second file paths. They refer to a local list, so the previous pair has
    // to return before the test ends.
    const LinkDesktop vorige = setLinkDesktop({[&](const QString& a) {
                                                   geopend << a;
                                                   return OpenResult::Opened;
                                               },
                                               [&](const QString& p) {
                                                   geopend << p;
                                                   return OpenResult::Opened;
                                               }});
    auto e = test::legeenquete(false);
    test::voegruwepaginatoe(*e, QStringLiteral("Links"),
                            QByteArray("{\\rtf1 ") + koppeling("https://example.org/a", "Web") +
                                koppeling("lees.txt", "Text") + koppeling("start.sh", "Prog") + "}");
    maak(std::move(e), QStringLiteral("links.poll"));
    Ttoonenqueteform& f = open();
    QTest::mouseClick(f.LMDShapeButton5, Qt::LeftButton);
    EXPECT_TRUE(geopend.isEmpty()) << "showing a page opens nothing";
    EXPECT_TRUE(dialogen.shown().empty());

    // Places a cursor two characters into the block, which is inside the link text, and clicks the
    // middle of that spot. The number counts the links in the order they were written, from 0.
    auto volg = [&](int blok) {
        QTextCursor c(f.opdracht->document()->findBlockByNumber(blok));
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);
        QTest::mouseClick(f.opdracht->viewport(), Qt::LeftButton, {}, f.opdracht->cursorRect(c).center());
    };
    volg(0);
    EXPECT_EQ(geopend, QStringList{"https://example.org/a"});
    volg(0);
    EXPECT_EQ(geopend.size(), 1) << "a second click within one second opens nothing";
    // Waits a little more than the one second in which a following click is ignored; otherwise the
    // next click would prove nothing.
    QTest::qWait(1100);
    dialogen.answer(mrNo);
    volg(1);
    EXPECT_EQ(geopend.size(), 1) << "No opens nothing";
    QTest::qWait(1100);
    dialogen.answer(mrYes);
    volg(1);
    ASSERT_EQ(geopend.size(), 2);
    // The link holds a bare file name, which is resolved against the directory of the survey.
    EXPECT_EQ(geopend[1], pad(QStringLiteral("lees.txt")));
    EXPECT_TRUE(dialogen.lastText().contains(QStringLiteral("lees.txt"))) << "asked first";
    QTest::qWait(1100);
    volg(2);
    // The program is not opened; a message names it, and no reply was set for a question.
    EXPECT_EQ(geopend.size(), 2);
    EXPECT_TRUE(dialogen.lastText().contains(QStringLiteral("start.sh")));
    setLinkDesktop(vorige);
}

TEST_F(Invullen, TheEveryKindSurveyAnsweredOnScreenGivesTheExpectedCase)
{
    maak(test::elkesoortenquete(), QStringLiteral("alles.poll"));
    Ttoonenqueteform& f = open();
    f.grab().save(test::renderFolder(QStringLiteral("survey")) + QStringLiteral("/fill-in-start.png"));
    const test::tantwoorden antwoorden = test::elkesoortantwoorden();
    // An unreadable table would give no answers at all, and the later differences would then be
    // hard to explain.
    ASSERT_EQ(antwoorden.size(), 13u) << "the table of answers cannot be read";
    // The questionnaire page with its answers in, before Done.
    QTest::mouseClick(f.LMDShapeButton5, Qt::LeftButton);
    QTest::mouseClick(f.LMDShapeButton1, Qt::LeftButton);
    test::vulpaginain(f, antwoorden);
    f.grab().save(test::renderFolder(QStringLiteral("survey")) + QStringLiteral("/fill-in-questionnaire.png"));
    QTest::mouseClick(f.LMDShapeButton1, Qt::LeftButton);
    test::vulpaginain(f, antwoorden);
    f.grab().save(test::renderFolder(QStringLiteral("survey")) + QStringLiteral("/fill-in-choices.png"));
    // The first pass serves only the pictures. Cancelling it keeps its answers out of the data
    // set, so the real run below yields exactly one case.
    QTest::mouseClick(f.LMDShapeButton4, Qt::LeftButton);

    EXPECT_EQ(test::beantwoord(f, antwoorden), QStringList{});
    ASSERT_EQ(gevallen(), 1);
    const tsetup& g = *huidigeenquete->gegevens;
    const tpersoon& p = g.personen()[0];
    QStringList gekregen;
    for (const tvariabele& v : g.variabelen()) {
        QString t;
        bool numeriek = false, vast = false;
        if (v.soort == soortLabel || v.soort == soortInteger) {
            // A missing number is stored as a special integer, and a star stands for it here. That
            // is how the second "pet" can be told from one with a real value.
            t = p.geheel(v) == ontbrekendint ? QStringLiteral("*") : QString::number(p.geheel(v));
        } else if (v.soort == soortMultiple) {
            // A multiple choice is stored as a set of at most 64 members. Each one present adds
            // its code letter, so "AC" means that exactly two boxes were ticked.
            for (int m = 0; m < 64; ++m)
                if (p.set(v).bevat(m))
                    t += codealfabet[m];
        } else {
            // The remaining kinds are turned into text by the data set itself. The two flags are
            // required by the call and are not used here.
            g.geeftekst(&v, p, t, numeriek, vast);
        }
        gekregen << v.naam + QStringLiteral(" = ") + t;
    }
    // In the order of the data set; "pet" names two variables, the radio one first; the
    // yes/no box left unticked stores 2.
    const QStringList verwacht = {
        "Date = " + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat),
        QString::fromUtf8("name = Zoë paid €5"), "age = 14", "length = 1.62", "opinion = Fine\n)\n    [r8] => 2",
        "colour = 3", "agree = 2", "mark = 8", "transport = 3", "news = 1", "sports = AC", "pet = 2", "pet = *",
        "Item 1 = 3", "Item 2 = 1",
    };
    EXPECT_EQ(gekregen, verwacht);
}

TEST_F(Invullen, HelpOpensTheFillInPage)
{
    // The help address and its opener are global, so both are kept and put back at the end for the
    // other tests.
    const QString oudadres = hulpadres;
    hulpadres = QStringLiteral("https://help.example/pellimor/");
    QStringList geopend;
    // The replacement records the target instead of starting a browser, and it refers to a local
    // list.
    const thulpopener oud = zethulpopener([&](const QString& doel, bool) { geopend << doel; });
    Ttoonenqueteform& f = open();
    f.Help2->trigger();
    ASSERT_EQ(geopend.size(), 1);
    EXPECT_TRUE(geopend[0].contains(QStringLiteral("enqinvullen"))) << geopend[0].toStdString();
    zethulpopener(oud);
    hulpadres = oudadres;
}

TEST_F(Invullen, APageTheLayerCannotReadShowsEmptyAndHasNoAnswers)
{
    auto e = test::legeenquete(false);
    test::voegruwepaginatoe(*e, QStringLiteral("Old"), test::vreemdepagina());
    test::voegpaginatoe(*e, QStringLiteral("New"), test::paginabouwer().edit(QStringLiteral("2_a%1%1")));
    // A reply is ready in case building or opening the survey asks something about the page that
    // cannot be read.
    dialogen.answer(mrOk);
    maak(std::move(e), QStringLiteral("oud.poll"));
    Ttoonenqueteform& f = open();
    // Taken only after the window is open, so messages up to that point do not count; filling in
    // must add none.
    const size_t voor = dialogen.shown().size();
    QTest::mouseClick(f.LMDShapeButton5, Qt::LeftButton);
    EXPECT_TRUE(f.opdracht->document()->toPlainText().isEmpty());
    EXPECT_TRUE(f.opdracht->controls().empty());
    QTest::mouseClick(f.LMDShapeButton1, Qt::LeftButton);
    EXPECT_EQ(f.TreeView1->currentItem()->text(0), QStringLiteral("New"));
    test::vulpaginain(f, {{"a", "typed"}});
    QTest::mouseClick(f.LMDShapeButton3, Qt::LeftButton);
    EXPECT_EQ(dialogen.shown().size(), voor);
    ASSERT_EQ(gevallen(), 1);
    // The unreadable page contributes no variable, so index 0 belongs to the field on the page
    // New.
    EXPECT_EQ(huidigeenquete->gegevens->personen()[0].tekst(huidigeenquete->gegevens->variabelen()[0]), QStringLiteral("typed"));
}

TEST_F(Invullen, ThePageListShowsEveryPageNameAtTheFirstAndTheSmallestSize)
{
    auto e = test::legeenquete(false);
    // A long name on the second level is the hardest to fit, because the indent takes part of the
    // width as well.
    tquestion& a = test::voegpaginatoe(*e, QStringLiteral("About yourself"), test::paginabouwer().edit(QStringLiteral("2_a%1%1")));
    test::voegpaginatoe(*e, QStringLiteral("Where do you live now"), test::paginabouwer().edit(QStringLiteral("2_b%1%1")), &a);
    test::voegpaginatoe(*e, QStringLiteral("B"), test::paginabouwer().edit(QStringLiteral("2_d%1%1")));
    // A narrow stored panel width, so the list has to cope with names wider than the survey asks
    // for.
    e->panelbreedte = 118;
    maak(std::move(e), QStringLiteral("boom.poll"));
    Ttoonenqueteform& f = open();
    QTest::mouseClick(f.LMDShapeButton5, Qt::LeftButton);
    // The smallest size comes from the window itself and so follows a later change of its layout.
    for (const QSize maat : {QSize(1024, 768), f.minimumSize()}) {
        SCOPED_TRACE(std::to_string(maat.width()) + "x" + std::to_string(maat.height()));
        f.resize(maat);
        // The resize has to be worked into the layout before texts are measured or a picture is
        // taken.
        QCoreApplication::processEvents();
        ASSERT_TRUE(f.TreeView1->isVisible());
        EXPECT_TRUE(test::boomteksten(*f.TreeView1));
        EXPECT_TRUE(test::vensterteksten(f));
        // The name uses the size the window really has, so the two rounds do not overwrite each
        // other's picture unless the sizes are equal.
        f.grab().save(test::renderFolder(QStringLiteral("survey")) +
                      QStringLiteral("/fill-in-list-%1x%2.png").arg(f.width()).arg(f.height()));
    }
}
