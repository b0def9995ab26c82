// The compute window, the formula filter, the value filter and the file information, each
// opened from the data window and worked through as a user would.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <numeric>
#include <gtest/gtest.h>

#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/datavenster.h"
#include "datawindow/gui/formuleform.h"
#include "datawindow/gui/ontwerpvarform.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/sellabelform.h"
#include "datawindow/gui/selsplitsform.h"
#include "datawindow/gui/toonallform.h"
#include "datawindow/gui/uitlegform.h"
#include "datawindow/splitsing.h"
#include "shell/startglobals.h"
#include "testsupport.h"

using namespace pm;

namespace {

// The marker of a missing real. The tests compare it exactly, so it has to come back from a record
// unchanged.
constexpr long double M = ontbrekendreeel;

// The data window's fixture: weight 61.5, missing, 48, 70.25 with records 2 and 4 not
// selected; class 1, 2, missing, 3 with labels 4A, 4B, 4C.
class FormulaWindows : public test::StartTest {
protected:
    // The order matters: the dataset is in huidigesetup and both shared forms exist before the
    // data window is prepared, since its actions open those forms on that dataset.
    void SetUp() override
    {
        test::StartTest::SetUp();
        huidigesetup = test::datavensterset();
        // The number of unselected records is kept apart from the flags in the records, so it is
        // set here to agree with records 2 and 4. Tests that change the flags by hand adjust it
        // too.
        huidigesetup->nietgeselecteerd = 2;
        eigenaar = std::make_unique<QWidget>();
        maakformuleform(eigenaar.get());
        maakselsplitsform(eigenaar.get());
        venster = std::make_unique<Tppnform>();
        venster->prepareform();
        venster->show();
    }
    void TearDown() override
    {
        // The data window goes before the owner that was handed to the shared forms, the reverse
        // of the order in SetUp.
        venster.reset();
        eigenaar.reset();
        test::StartTest::TearDown();
    }
    // Runs f on the modal window of type W once it shows; gezien tells it did.
    template <class W> void opmodaal(std::function<void(W&)> f)
    {
        // Reset on each call, so after a nested opmodaal the flag speaks of the inner window,
        // until the next call.
        gezien = false;
        // The timer fires only when an event loop runs, which here is the loop of the modal window
        // itself. So opmodaal comes before the action that opens the window, and that action
        // returns only after the window has closed. f is captured by value because opmodaal has
        // long returned by then.
        QTimer::singleShot(0, [this, f] {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            // A fatal check leaves only this lambda, not the test. With no window, or one of
            // another type, gezien stays false, which is why the tests check it after the trigger.
            ASSERT_NE(w, nullptr);
            gezien = true;
            f(*w);
            // A failed check inside f must not leave the window waiting.
            if (w->isVisible())
                w->reject();
        });
    }
    // naam must be in the list, as the found index is used directly. The reference belongs to the
    // list of that moment; adding a variable brings a new list, so look the variable up again
    // afterwards instead of keeping the reference.
    tvariabele& var(const char* naam)
    {
        return huidigesetup->variabelen()[huidigesetup->variabelen().zoeknaam(QString::fromLatin1(naam))];
    }
    // Values in record order, unselected records included, so index 0 is record 1 and a missing
    // value appears as M.
    std::vector<long double> reeel(const char* naam)
    {
        std::vector<long double> uit;
        for (const tpersoon& p : huidigesetup->personen())
            uit.push_back(p.reeel(var(naam)));
        return uit;
    }
    // One number for each record, 1 for selected and 0 for not, so a whole selection can be
    // compared in one check.
    std::vector<int> selectie()
    {
        std::vector<int> s;
        for (const tpersoon& p : huidigesetup->personen())
            s.push_back(p.geselecteerd);
        return s;
    }
    static void kies(QComboBox& c, const QString& tekst)
    {
        // Setting the index from code does not emit activated, which Qt keeps for a choice by the
        // user, so the signal is sent by hand. A text that is not in the list gives index -1.
        c.setCurrentIndex(c.findText(tekst));
        emit c.activated(c.currentIndex());
    }
    static QAbstractButton* knop(QWidget& w, const char* naam)
    {
        // Looks up by object name, not by caption; several buttons have no public member the test
        // uses.
        auto* b = w.findChild<QAbstractButton*>(QString::fromLatin1(naam));
        EXPECT_NE(b, nullptr) << naam;
        return b;
    }

    std::unique_ptr<QWidget> eigenaar;
    std::unique_ptr<Tppnform> venster;
    bool gezien = false;
};

TEST_F(FormulaWindows, ComputeWindowFillsTheChosenVariable)
{
    // Must exist before the window opens: it collects the messages, which the test reads back once
    // the window has closed.
    test::ScriptedDialogs meldingen;
    opmodaal<Tformuleform>([this](Tformuleform& f) {
        EXPECT_EQ(f.windowTitle(), "Calculate");
        EXPECT_TRUE(f.CheckBox1->isVisible()) << "some records are not selected";
        EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
        EXPECT_EQ(f.ComboBox1->itemText(0), "<New variable>");
        // weight, class, smokes and the record number on the buttons; no text variable.
        EXPECT_EQ(f.variabeleknoppen[0]->text(), "[weight]");
        EXPECT_EQ(f.variabeleknoppen[3]->text(), "[Record number]");
        EXPECT_FALSE(f.variabeleknoppen[4]->isVisible());
        EXPECT_FALSE(f.ScrollBar1->isVisible());
        // Built with the buttons: the text goes in at the caret.
        f.variabeleknoppen[0]->click();
        knop(f, "SpeedButton2")->click(); // +
        QTest::keyClicks(f.combobox2, QStringLiteral("@mean("));
        f.variabeleknoppen[0]->click();
        knop(f, "SpeedButton15")->click(); // )
        EXPECT_EQ(f.combobox2->text(), "[weight]+@mean([weight])");
        // With the caret at the start, the two buttons have to insert 5 and * in front of the
        // existing text; appending them would give another formula.
        f.combobox2->setCursorPosition(0);
        knop(f, "Button17")->click(); // 5
        knop(f, "SpeedButton4")->click(); // *
        EXPECT_EQ(f.combobox2->text(), "5*[weight]+@mean([weight])");
        // The formula is complete, so the absent target is the one thing that can stop OK. This
        // click gives the single message counted below.
        f.OKBtn->click();
        EXPECT_TRUE(f.isVisible()) << "no target yet";
        kies(*f.ComboBox1, QStringLiteral("weight"));
        EXPECT_EQ(f.combobox2->text(), "5*[weight]+@mean([weight])") << "choosing keeps a typed formula";
        // Unchecked, the box limits the fill to the selected records, so record 4 keeps its 70.25.
        // Checked, as in the next test, it fills all four.
        f.CheckBox1->setChecked(false);
        f.OKBtn->click();
    });
    venster->actie(QStringLiteral("Omrekenen1"))->trigger();
    ASSERT_TRUE(gezien);
    ASSERT_EQ(meldingen.shown().size(), 1u);
    EXPECT_EQ(meldingen.shown()[0].tekst, "No variable to fill");
    // The mean over all records of 61.5, 48 and 70.25 is 59.916..; the unselected keep theirs.
    const long double gemiddelde = (61.5L + 48 + 70.25L) / 3;
    const auto w = reeel("weight");
    // Record 1 becomes 307.5 + 59.9167 = 367.4167 and record 3 becomes 240 + 59.9167 = 299.9167.
    // Both use the mean of the old weights: a mean taken again after record 1 was filled would
    // give record 3 another value.
    EXPECT_NEAR(static_cast<double>(w[0]), static_cast<double>(5 * 61.5L + gemiddelde), 1e-9);
    EXPECT_EQ(w[1], M);
    EXPECT_NEAR(static_cast<double>(w[2]), static_cast<double>(5 * 48 + gemiddelde), 1e-9);
    EXPECT_EQ(w[3], 70.25L);
    // The formula is stored with the variable it filled, and the next showing reads it back from
    // there.
    EXPECT_EQ(var("weight").tweedetekst, "5*[weight]+@mean([weight])");
    EXPECT_EQ(huidigesetup->gewijzigd, 1);

    // "Calculate %s" on the column: the target chosen, its last formula shown.
    venster->kolomvar = &var("weight");
    opmodaal<Tformuleform>([](Tformuleform& f) {
        EXPECT_EQ(f.ComboBox1->currentText(), "weight");
        EXPECT_TRUE(f.combobox2->text().isEmpty());
        // The field is empty, so choosing the target brings back its stored formula. Earlier, with
        // a formula already typed, the same choice left the text alone.
        f.ComboBox1Click();
        EXPECT_EQ(f.combobox2->text(), "5*[weight]+@mean([weight])");
        // The bracket is not closed, so OK reports it and keeps the window open. Cancel then has
        // to leave the weights from the first showing as they are.
        f.combobox2->setText(QStringLiteral("[weight"));
        f.OKBtn->click();
        EXPECT_TRUE(f.isVisible()) << "not a formula";
        f.CancelBtn->click();
    });
    venster->actie(QStringLiteral("Datatransformatie1"))->trigger();
    ASSERT_TRUE(gezien);
    EXPECT_EQ(meldingen.lastText(), "not a formula");
    EXPECT_EQ(reeel("weight")[3], 70.25L) << "Cancel changes nothing";
}

TEST_F(FormulaWindows, ComputeIntoANewVariableShowsItInTheDataWindow)
{
    opmodaal<Tformuleform>([this](Tformuleform& f) {
        QTest::keyClicks(f.combobox2, QStringLiteral("[Record number]*2"));
        // Queued from inside the outer steps and before kies, because choosing the first item
        // opens the design window, and kies returns only when that one has closed.
        opmodaal<Tontwerpvarform>([](Tontwerpvarform& d) {
            // Emptied first so that the name is exactly what is typed. Leaving the field alone
            // gives V1, as in the second half of this test.
            d.Edit2->clear();
            QTest::keyClicks(d.Edit2, QStringLiteral("twice"));
            d.OKBtn->click();
        });
        kies(*f.ComboBox1, QStringLiteral("<New variable>"));
        // Says that the design window came up, since the inner opmodaal reset the flag.
        EXPECT_TRUE(gezien);
        EXPECT_EQ(f.ComboBox1->currentText(), "twice");
        // The new variable takes the fourth button, which held the record number in a showing
        // without it.
        EXPECT_EQ(f.variabeleknoppen[3]->text(), "[twice]");
        // While the window is still open the data window shows the new column last, as after it.
        const auto& open = venster->toonvars();
        ASSERT_FALSE(open.empty());
        EXPECT_EQ(open.back()->naam, "twice");
        EXPECT_NE(open.front()->naam, "twice");
        f.CheckBox1->setChecked(true);
        f.OKBtn->click();
    });
    venster->actie(QStringLiteral("Omrekenen1"))->trigger();
    const tvarlist& l = huidigesetup->variabelen();
    // The set starts with six variables, so the new one is at index 6.
    ASSERT_EQ(l.Count(), 7);
    EXPECT_EQ(l[6].naam, "twice");
    // Record numbers 1 to 4 times 2. Records 2 and 4 are filled although they are not selected,
    // because the box was checked.
    EXPECT_EQ(reeel("twice"), (std::vector<long double>{2, 4, 6, 8}));
    const auto& t = venster->toonvars();
    // Compares addresses, not names: the shown columns have to point into the present list, not
    // into the one from before the variable was added.
    EXPECT_NE(std::find(t.begin(), t.end(), &l[6]), t.end()) << "the new column is shown";

    // A new variable and then Cancel: the data window still shows it, empty.
    opmodaal<Tformuleform>([this](Tformuleform& f) {
        opmodaal<Tontwerpvarform>([](Tontwerpvarform& d) { d.OKBtn->click(); });
        kies(*f.ComboBox1, QStringLiteral("<New variable>"));
        f.CancelBtn->click();
    });
    venster->actie(QStringLiteral("Omrekenen1"))->trigger();
    const tvarlist& na = huidigesetup->variabelen(); // a new list again
    ASSERT_EQ(na.Count(), 8);
    EXPECT_EQ(na[7].naam, "V1");
    // The variable was made when its own window closed with OK, and Cancel afterwards does not
    // take it back. No formula ran, so all four records hold the missing marker.
    EXPECT_EQ(reeel("V1"), (std::vector<long double>(4, M)));
    EXPECT_NE(std::find(venster->toonvars().begin(), venster->toonvars().end(), &na[7]), venster->toonvars().end());
}

TEST_F(FormulaWindows, EveryShowingStartsWithoutAnOldTargetAndACancelledNewVariableLeavesNone)
{
    test::ScriptedDialogs meldingen;
    // "Calculate %s" on weight: weight is the target; a new variable begun and cancelled leaves
    // no target at all, so OK asks for one.
    venster->kolomvar = &var("weight");
    opmodaal<Tformuleform>([this](Tformuleform& f) {
        EXPECT_EQ(f.ComboBox1->currentText(), "weight");
        // Cancelling here has to clear the target that was there before, too. Falling back to
        // weight would let the OK below overwrite it.
        opmodaal<Tontwerpvarform>([](Tontwerpvarform& d) { d.CancelBtn->click(); });
        kies(*f.ComboBox1, QStringLiteral("<New variable>"));
        EXPECT_TRUE(gezien);
        EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
        EXPECT_EQ(huidigesetup->vensterreferentie.in(huidigesetup->variabelen()), nullptr);
        // A valid formula, so that the missing target is the only reason left for OK to refuse.
        f.combobox2->setText(QStringLiteral("1"));
        f.OKBtn->click();
        EXPECT_TRUE(f.isVisible());
        f.CancelBtn->click();
    });
    venster->actie(QStringLiteral("Datatransformatie1"))->trigger();
    ASSERT_EQ(meldingen.shown().size(), 1u);
    EXPECT_EQ(meldingen.lastText(), "No variable to fill");
    EXPECT_EQ(reeel("weight")[0], 61.5L);

    // "Calculate" after a showing that filled weight: no item chosen, weight untouched.
    huidigesetup->vensterreferentie = &var("weight");
    // The reference set just above stands for what an earlier showing left behind. This command
    // names no column, so the window must not take that reference as its target.
    opmodaal<Tformuleform>([](Tformuleform& f) {
        EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
        f.combobox2->setText(QStringLiteral("2"));
        f.OKBtn->click();
        EXPECT_TRUE(f.isVisible());
        f.CancelBtn->click();
    });
    venster->actie(QStringLiteral("Omrekenen1"))->trigger();
    ASSERT_TRUE(gezien);
    // The list runs on over both showings: one message from each refused OK.
    EXPECT_EQ(meldingen.shown().size(), 2u);
    EXPECT_EQ(reeel("weight")[0], 61.5L);
}

TEST_F(FormulaWindows, ANewVariableKeepsTheDivision)
{
    tsetup& s = *huidigesetup;
    // One division, by class, set outside the window, so the caption is rebuilt by hand before it
    // is remembered.
    zetsplitsing(s, nieuwesplitsing(s, var("class")), nullptr);
    venster->maakcaption();
    const QString titel = venster->windowTitle();
    ASSERT_EQ(s.gesplitst, 1);
    // The class of each record before the new variable, to be compared with the same numbers after
    // it.
    std::vector<std::int32_t> klassen;
    for (const tpersoon& p : s.personen())
        klassen.push_back(p.klasse1);
    opmodaal<Tformuleform>([this](Tformuleform& f) {
        QTest::keyClicks(f.combobox2, QStringLiteral("[Record number]"));
        opmodaal<Tontwerpvarform>([](Tontwerpvarform& d) { d.OKBtn->click(); });
        kies(*f.ComboBox1, QStringLiteral("<New variable>"));
        f.OKBtn->click();
    });
    venster->actie(QStringLiteral("Omrekenen1"))->trigger();
    ASSERT_TRUE(gezien);
    ASSERT_EQ(huidigesetup->variabelen().Count(), 7);
    // The box is not touched in this test, yet the unselected records 2 and 4 are filled as well:
    // it starts out checked.
    EXPECT_EQ(reeel("V1"), (std::vector<long double>{1, 2, 3, 4}));
    EXPECT_EQ(s.gesplitst, 1);
    ASSERT_TRUE(s.indeling1);
    // class is looked up again in the new list. The division has to own that entry, as a pointer
    // into the old list would no longer match.
    EXPECT_EQ(s.indeling1->eigenaar, &var("class"));
    std::vector<std::int32_t> na;
    for (const tpersoon& p : s.personen())
        na.push_back(p.klasse1);
    EXPECT_EQ(na, klassen);
    EXPECT_EQ(venster->windowTitle(), titel) << "the caption still names the division";
}

TEST_F(FormulaWindows, OverviewListsVariablesWithLabelsAndClosingClearsBothReferences)
{
    // Makes the overview list the labels below the variable, each as its code and text, such as 1
    // 4A.
    var("class").toonlabels = 1;
    // A QPointer turns null when its window is destroyed, so it can still be asked about the
    // overview after the compute window has gone.
    QPointer<TtoonallForm> overzicht;
    opmodaal<Tformuleform>([&overzicht](Tformuleform& f) {
        f.BitBtn3->click();
        overzicht = f.toonallform;
        ASSERT_TRUE(overzicht);
        EXPECT_TRUE(overzicht->isVisible());
        QTreeWidget& boom = *overzicht->TreeView1;
        ASSERT_EQ(boom.topLevelItemCount(), 3);
        // The spaces after the name are part of the item's text.
        EXPECT_EQ(boom.topLevelItem(0)->text(0), "weight     ");
        ASSERT_EQ(boom.topLevelItem(1)->childCount(), 3);
        EXPECT_EQ(boom.topLevelItem(1)->child(0)->text(0), "1 4A");
        EXPECT_EQ(boom.topLevelItem(2)->text(0), "smokes     ");
        // The filter window opened one too; closing this one clears both.
        selsplitsform->dataset = huidigesetup.get();
        // This form is not opened through the data window here, so the test gives it the dataset
        // and fills its list itself before asking for an overview.
        selsplitsform->filllistbox();
        selsplitsform->BitBtn3->click();
        ASSERT_TRUE(selsplitsform->toonallform);
        f.BitBtn3->click();
        EXPECT_EQ(f.toonallform, overzicht) << "open already: no second one";
        overzicht->close();
        // Closing hides the overview but does not destroy it at once, so it can still be asked
        // here. Both forms drop their pointers immediately, and the next click therefore makes a
        // new one.
        EXPECT_FALSE(overzicht->isVisible());
        EXPECT_FALSE(f.toonallform);
        EXPECT_FALSE(selsplitsform->toonallform);
        f.BitBtn3->click();
        EXPECT_TRUE(f.toonallform);
        EXPECT_NE(f.toonallform, overzicht);
        f.CancelBtn->click();
    });
    venster->actie(QStringLiteral("Omrekenen1"))->trigger();
    ASSERT_TRUE(gezien);
    EXPECT_FALSE(overzicht) << "the compute window frees its overviews when it closes";
    EXPECT_FALSE(formuleform->toonallform);
}

TEST_F(FormulaWindows, FormulaFilterNarrowsTheSelectionAndRemovesIt)
{
    for (tpersoon& p : huidigesetup->personen())
        p.geselecteerd = 1;
    // Flags and count change together, and the window then takes over the new count.
    huidigesetup->nietgeselecteerd = 0;
    venster->geeftelling();
    opmodaal<Tselsplitsform>([](Tselsplitsform& f) {
        EXPECT_FALSE(f.button13->isEnabled()) << "every record is selected";
        // The text is judged while it is typed: a condition that ends in AND is incomplete, so OK
        // is off before anyone can press it.
        QTest::keyClicks(f.combobox2, QStringLiteral("[weight]>50 AND"));
        EXPECT_FALSE(f.OKBtn->isEnabled());
        f.combobox2->clear();
        QTest::keyClicks(f.combobox2, QStringLiteral("[weight]"));
        // The same object name belongs to the closing bracket in the compute window; in this one
        // it enters the comparison.
        f.findChild<QToolButton*>(QStringLiteral("SpeedButton15"))->click(); // >
        QTest::keyClicks(f.combobox2, QStringLiteral("50"));
        EXPECT_EQ(f.combobox2->text(), "[weight]>50");
        EXPECT_TRUE(f.OKBtn->isEnabled());
        f.OKBtn->click();
    });
    venster->actie(QStringLiteral("Filterformule1"))->trigger();
    ASSERT_TRUE(gezien);
    // 61.5 and 70.25 stay; 48 is out, and so is the missing one.
    EXPECT_EQ(selectie(), (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(huidigesetup->nietgeselecteerd, 2);
    EXPECT_EQ(venster->statustekst(0), "Records: 4  Selected : 2");
    EXPECT_TRUE(venster->windowTitle().endsWith("Records: 4  Selected : 2"));

    // The condition stays; a second one narrows further; an empty one changes nothing.
    opmodaal<Tselsplitsform>([](Tselsplitsform& f) {
        EXPECT_EQ(f.combobox2->text(), "[weight]>50");
        EXPECT_TRUE(f.button13->isEnabled());
        f.combobox2->setText(QStringLiteral("[class]<"));
        EXPECT_FALSE(f.OKBtn->isEnabled());
        f.combobox2->setText(QStringLiteral("[class]<3"));
        f.OKBtn->click();
    });
    venster->actie(QStringLiteral("Filterformule1"))->trigger();
    // Record 1 has class 1 and stays; record 4 has class 3, which is not below 3. Record 2 has
    // class 2 but was already out, and a filter never brings a record back.
    EXPECT_EQ(selectie(), (std::vector<int>{1, 0, 0, 0}));
    opmodaal<Tselsplitsform>([](Tselsplitsform& f) {
        // Leaves the condition empty. That counts as acceptable, unlike a half-written one, so OK
        // stays available.
        f.BitBtn1->click();
        EXPECT_TRUE(f.OKBtn->isEnabled());
        f.OKBtn->click();
    });
    venster->actie(QStringLiteral("Filterformule1"))->trigger();
    EXPECT_EQ(selectie(), (std::vector<int>{1, 0, 0, 0}));

    opmodaal<Tselsplitsform>([this](Tselsplitsform& f) {
        // Works at once, not on OK: the status text has changed while the window is still open,
        // and Cancel does not bring the old selection back.
        f.button13->click();
        EXPECT_FALSE(f.button13->isEnabled());
        EXPECT_EQ(venster->statustekst(0), "Records: 4");
        f.CancelBtn->click();
    });
    venster->actie(QStringLiteral("Filterformule1"))->trigger();
    EXPECT_EQ(selectie(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(huidigesetup->nietgeselecteerd, 0);
}

TEST_F(FormulaWindows, BorrowedFilterFiltersNothing)
{
    selsplitsform->dataset = huidigesetup.get();
    // No weight comes near 1000, so if OK did filter, every flag would turn to 0 and the check
    // below would show it.
    selsplitsform->combobox2->setText(QStringLiteral("[weight]>1000"));
    selsplitsform->prepareform();
    selsplitsform->button13->hide();
    selsplitsform->show();
    selsplitsform->OKBtn->click();
    EXPECT_EQ(selectie(), (std::vector<int>{1, 0, 1, 0}));
    // Undoes the hiding above, because the form is shared.
    selsplitsform->button13->show();
}

TEST_F(FormulaWindows, ValueFilterByNumberKeepsMissingValues)
{
    opmodaal<Tsellabelform>([](Tsellabelform& f) {
        EXPECT_TRUE(f.Notebook1->isHidden());
        EXPECT_EQ(f.ComboBox1->count(), 4) << "no text or memo variables";
        kies(*f.ComboBox1, QStringLiteral("weight"));
        EXPECT_EQ(f.Notebook1->currentIndex(), 1);
        // The summary covers selected records that have a weight: 61.5 and 48, so a count of 2,
        // lowest 48.0 and highest 61.5. Record 4 with 70.25 is not selected and does not count.
        EXPECT_EQ(f.Label30->text(), "2");
        EXPECT_EQ(f.Label28->text(), " 48.0 ");
        EXPECT_EQ(f.Label29->text(), " 61.5 ");
        EXPECT_FALSE(f.OKBtn->isEnabled());
        f.ComboBox3->setCurrentIndex(f.ComboBox3->findText(QStringLiteral(">")));
        // Not a number as a whole, so OK stays off until the field is emptied and 50 is typed.
        QTest::keyClicks(f.Edit1, QStringLiteral("6x"));
        EXPECT_FALSE(f.OKBtn->isEnabled());
        f.Edit1->clear();
        QTest::keyClicks(f.Edit1, QStringLiteral("50"));
        EXPECT_TRUE(f.OKBtn->isEnabled());
        f.OKBtn->click();
    });
    // Runs before the steps queued above, which wait for the trigger, so the window opens with
    // records 1, 2 and 3 selected.
    huidigesetup->personen()[1].geselecteerd = 1; // the missing weight selected
    huidigesetup->nietgeselecteerd = 1;
    venster->actie(QStringLiteral("Filter1"))->trigger();
    ASSERT_TRUE(gezien);
    // 61.5 is above 50 and stays, 48 goes. The missing weight of record 2 stays too, where the
    // formula filter drops it. Record 4 would pass with 70.25 but was not selected beforehand.
    EXPECT_EQ(selectie(), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(huidigesetup->nietgeselecteerd, 2);

    // "**" needs no number and keeps only the missing value.
    opmodaal<Tsellabelform>([](Tsellabelform& f) {
        kies(*f.ComboBox1, QStringLiteral("weight"));
        f.ComboBox3->setCurrentIndex(f.ComboBox3->findText(QStringLiteral("**")));
        EXPECT_FALSE(f.Edit1->isEnabled());
        EXPECT_TRUE(f.OKBtn->isEnabled());
        f.OKBtn->click();
    });
    venster->actie(QStringLiteral("Filter1"))->trigger();
    // Record 1 has a weight and now drops out, leaving record 2 alone.
    EXPECT_EQ(selectie(), (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(FormulaWindows, ValueFilterFromTheColumnPopupByOptions)
{
    // Options A (football) and B (tennis) by their code characters.
    const int a = static_cast<int>(codealfabet.indexOf(QChar('A')));
    for (int k = 0; k < 4; ++k) {
        tset s;
        // Alternates by record: 1 and 3 get option A, 2 and 4 get option B.
        s.voegtoe(a + k % 2);
        tgegrecord w;
        w.set = s;
        huidigesetup->zetwaarde(var("sports"), huidigesetup->personen()[k], w);
        huidigesetup->personen()[k].geselecteerd = 1;
    }
    huidigesetup->nietgeselecteerd = 0;
    // The pop-up command works on this column, so the window opens with the variable already
    // chosen.
    venster->kolomvar = &var("sports");
    opmodaal<Tsellabelform>([](Tsellabelform& f) {
        EXPECT_EQ(f.ComboBox1->currentText(), "sports");

        // Variables with options use the first page, with its list to pick from; a number such as
        // weight uses the second.
        EXPECT_EQ(f.Notebook1->currentIndex(), 0);
        ASSERT_EQ(f.SrcList->count(), 2);
        EXPECT_EQ(f.SrcList->item(1)->text(), "tennis");
        EXPECT_FALSE(f.OKBtn->isEnabled());
        // Marking an item is not enough: it has to be included before OK becomes available.
        f.SrcList->item(1)->setSelected(true);
        f.IncludeBtn->click();
        EXPECT_TRUE(f.OKBtn->isEnabled());
        f.OKBtn->click();
    });
    venster->actie(QStringLiteral("Filter2"))->trigger();
    ASSERT_TRUE(gezien);
    EXPECT_EQ(selectie(), (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(FormulaWindows, FileInformation)
{
    huidigesetup->informatie = {QStringLiteral("pupils of 4A")};
    opmodaal<Tuitlegform>([](Tuitlegform& f) {
        EXPECT_EQ(f.Memo1->toPlainText(), "pupils of 4A");
        // Each click adds a block of eleven lines below the text, so 1 + 11 + 11 = 23. The blocks
        // start at indexes 1 and 12, and index 22 is the last line of the second.
        f.BitBtn1->click();
        f.BitBtn1->click();
        f.OKBtn->click();
    });
    venster->actie(QStringLiteral("Bestandsinfo1"))->trigger();
    ASSERT_TRUE(gezien);
    const QStringList& info = huidigesetup->informatie;
    ASSERT_EQ(info.size(), 23);
    EXPECT_EQ(info[0], "pupils of 4A");
    EXPECT_EQ(info[1], "Name file: ...........");
    EXPECT_EQ(info[12], "Name file: ...........");
    EXPECT_EQ(info[22], "2.....................................");
    EXPECT_EQ(huidigesetup->gewijzigd, 1);

    // Set back to 0 so that a change made by the cancelled showing would be seen.
    huidigesetup->gewijzigd = 0;
    opmodaal<Tuitlegform>([](Tuitlegform& f) {
        f.Memo1->setPlainText(QStringLiteral("changed"));
        f.CancelBtn->click();
    });
    venster->actie(QStringLiteral("Bestandsinfo2"))->trigger();
    EXPECT_EQ(huidigesetup->informatie.size(), 23);
    EXPECT_EQ(huidigesetup->gewijzigd, 0);

    opmodaal<Tuitlegform>([](Tuitlegform& f) {
        f.Memo1->clear();
        f.OKBtn->click();
    });
    venster->actie(QStringLiteral("Bestandsinfo1"))->trigger();
    // An emptied memo gives an empty list, not a list holding one empty line.
    EXPECT_TRUE(huidigesetup->informatie.isEmpty());
}

TEST_F(FormulaWindows, Renders)
{
    // The compute window with its function menus open, drawn into one picture.
    formuleform->dataset = huidigesetup.get();
    formuleform->show();
    formuleform->combobox2->setText(QStringLiteral("@sum(([weight]-@mean([weight]))^2)"));
    formuleform->PopupMenu1->popup(formuleform->mapToGlobal(QPoint(formuleform->width() / 2, 60)));
    formuleform->menufun3->popup(formuleform->mapToGlobal(QPoint(formuleform->width() / 2 + 170, 60)));
    // Lets the window and the menus be laid out and painted before anything is measured or
    // grabbed.
    QApplication::processEvents();
    // Every button lies inside the window with room for its text; the menus read as designed.
    const QRect binnen = formuleform->rect();
    for (QAbstractButton* b : formuleform->findChildren<QAbstractButton*>()) {
        // Buttons without a variable are hidden and need not fit.
        if (!b->isVisible())
            continue;
        // Mapped to the window's own coordinates, since a button's position is relative to its
        // parent, which may be a panel.
        const QRect plek(b->mapTo(formuleform.data(), QPoint(0, 0)), b->size());
        EXPECT_TRUE(binnen.contains(plek)) << b->objectName().toStdString();
        // Only the first line of a caption is measured, without the spaces around it.
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text().section('\n', 0, 0).trimmed()))
            << b->objectName().toStdString();
    }
    const auto teksten = [](QMenu* m) {
        QStringList t;
        for (QAction* a : m->actions())
            t << a->text();
        return t;
    };
    EXPECT_EQ(teksten(formuleform->PopupMenu1), QStringList({"Generate random numbers", "Statistical functions",
                                                             "Mathematical functions", "Logical functions"}));
    QStringList kansen;
    // Cut at the bracket, so the check covers names and order but not how the arguments are
    // written.
    for (const QString& t : teksten(formuleform->menufun1))
        kansen << t.section('(', 0, 0);
    EXPECT_EQ(kansen, QStringList({"Poisson", "Bernouilli", "Random", "Binomial", "Norm", "exponential", "Uniform"}));
    const QStringList wiskunde = teksten(formuleform->menufun3);
    ASSERT_EQ(wiskunde.size(), 19);
    EXPECT_EQ(wiskunde.first(), "min(  )");
    EXPECT_EQ(wiskunde[14], "if(   ;   ;  )");
    EXPECT_EQ(wiskunde.last(), "fac(  )");
    EXPECT_EQ(teksten(formuleform->menufun2).first(), "@mean(  )");
    // This local picture hides the fixture's data window of the same name for the rest of the
    // test.
    const QImage venster = formuleform->grab().toImage();
    const QImage menu = formuleform->PopupMenu1->grab().toImage();
    const QImage sub = formuleform->menufun3->grab().toImage();
    // Half the height of the first menu lower, so that the submenu stands beside it as an opened
    // one would. The picture is made high enough for the lowest of the three.
    const int subboven = 60 + menu.height() / 2;
    QImage beeld(venster.width() + menu.width() + sub.width(),
                 std::max({venster.height(), 60 + menu.height(), subboven + sub.height()}), QImage::Format_RGB32);
    beeld.fill(Qt::lightGray);
    {
        // The inner block ends the painter before the picture is saved.
        QPainter p(&beeld);
        p.drawImage(0, 0, venster);
        p.drawImage(venster.width(), 60, menu);
        p.drawImage(venster.width() + menu.width(), subboven, sub);
    }
    EXPECT_TRUE(beeld.save(test::renderFolder("datawindow") + "/formuleform-menus.png"));
    formuleform->PopupMenu1->hide();
    formuleform->menufun3->hide();
    formuleform->hide();

    // The value filter's dot plot of weight over every record.
    for (tpersoon& p : huidigesetup->personen())
        p.geselecteerd = 1;
    huidigesetup->nietgeselecteerd = 0;
    // The selection was just changed by hand, so a summary made earlier must not be taken as still
    // valid.
    var("weight").samenvattinggeldig = 0;
    Tsellabelform f;
    f.prepareform(*huidigesetup);
    f.resize(480, 420);
    f.show();
    ASSERT_TRUE(f.kiesvariabele(&var("weight")));
    QApplication::processEvents();
    f.maakdotplot();
    // One dot for each weight present. Record 2 has none, so the columns add up to 3, not 4.
    EXPECT_EQ(std::accumulate(f.punten.kolommen.begin(), f.punten.kolommen.end(), 0), 3);
    EXPECT_TRUE(f.grab().toImage().save(test::renderFolder("datawindow") + "/sellabelform-dotplot.png"));
}

} // namespace
