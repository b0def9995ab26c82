// Variable design: the one-variable, new-variables and file set-up dialogs, alone and through
// the data window's commands that open them.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/gui/lgrid.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/datavenster.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/lijstformulesform.h"
#include "datawindow/gui/nieuwvarsform.h"
#include "datawindow/gui/ontwerpindelingsform.h"
#include "datawindow/gui/ontwerpform.h"
#include "datawindow/gui/ontwerpvarform.h"
#include "datawindow/formulelijst.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/splitsing.h"
#include "shell/startglobals.h"

using namespace pm;

namespace {

// Drives the design dialogs on the data set in huidigesetup, either as bare objects or through the
// window's own menu actions, clicks and double-clicks. opmodaal queues the steps for a dialog
// before the action that opens it, and keeps a tally so that allesgezien can tell afterwards
// whether each expected dialog appeared. The remaining helpers type into the grids by cell and
// read values back as displayed text or raw records.
class VariableDesign : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        huidigesetup = test::datavensterset();
    }
    void TearDown() override
    {
        // The window goes first, while the base fixture is still set up.
        venster.reset();
        test::StartTest::TearDown();
    }
    Tppnform& open()
    {
        venster = std::make_unique<Tppnform>();
        venster->resize(900, 420);
        venster->prepareform();
        venster->show();
        venster->setWindowState(Qt::WindowNoState);
        // Clearing the window state may change the geometry, so the size is set again. The clicks
        // in the tests aim at cell rectangles and need those columns in view.
        venster->resize(900, 420);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        return *venster;
    }
    // Runs f on the modal window of type W that the next step opens; fails when none opens.
    template <class W> void opmodaal(std::function<void(W&)> f)
    {
        // Counted on queueing and again on finding the dialog. If no dialog of type W comes, the
        // two counts stay apart even when the timer gets no loop to fire in.
        ++verwacht_;
        QTimer::singleShot(0, [this, f] {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr) << "no such dialog opened";
            ++gezien_;
            f(*w);
            // Whatever the test left open closes, so the run never hangs.
            if (w->isVisible()) w->reject();
        });
    }
    static void bewaar(QWidget& w, const char* naam) { w.grab().save(test::renderFolder("datawindow") + '/' + naam); }
    static void kies(QComboBox* c, const QString& tekst)
    {
        const int i = c->findText(tekst);
        ASSERT_GE(i, 0) << tekst.toStdString();
        c->setCurrentIndex(i);
        // Setting the index from code does not emit activated, which Qt reserves for a choice by
        // the user; it is sent by hand so that handlers connected to it run too.
        emit c->activated(i);
    }
    // Keys go to the grid's editor while it is open, else to the grid: a dialog over the data
    // window does not always become the active window offscreen.
    static QWidget* doel(TListGrid& g) { return g.EditorMode() ? static_cast<QWidget*>(g.InplaceEditor()) : &g; }
    static void typ(TListGrid& g, int c, int r, const QString& t)
    {
        // Makes the cell current, with the position given in viewport coordinates as CellRect
        // returns it.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(c, r).center());
        // The target is looked up again for each key: the first one may open the cell's editor,
        // and the rest must then go to that editor.
        for (QChar k : t) QTest::keyClick(doel(g), k.toLatin1());
        QTest::keyClick(doel(g), Qt::Key_Return);
    }
    void kolomklik(int col, Qt::MouseButton knop = Qt::LeftButton)
    {
        // Row 0 is the header. Data columns count from 1, so column 1 shows the first variable in
        // the untouched window.
        TDrawGrid& g = *venster->DrawGrid1;
        QTest::mouseClick(g.viewport(), knop, {}, g.CellRect(col, 0).center());
    }
    bool allesgezien() const { return gezien_ == verwacht_; }
    static std::vector<std::vector<std::uint8_t>> records(const tsetup& set)
    {
        std::vector<std::vector<std::uint8_t>> r;
        // Copies the raw bytes, so a comparison also notices a changed record whose displayed text
        // would be the same.
        for (const tpersoon& p : set.personen()) r.push_back(p.record());
        return r;
    }
    QStringList namen() const
    {
        QStringList r;
        for (const tvariabele& v : huidigesetup->variabelen()) r << v.naam;
        return r;
    }
    QString cel(int var, int row) const
    {
        // var counts from 0 as in the variable list and row from 1 as in the grid: cel(0, 1) is
        // the first variable of the first case.
        return test::toon(*huidigesetup, huidigesetup->variabelen()[var], huidigesetup->personen()[row - 1]);
    }

    test::ScriptedDialogs dialogs;
    std::unique_ptr<Tppnform> venster;

private:
    int verwacht_ = 0;
    int gezien_ = 0;
};

TEST_F(VariableDesign, TheVariableDialogEditsItsVariableInPlace)
{
    // Both optional types are switched off. Multiple-response disappears from the list, but
    // Integer must remain because the edited variable has that type.
    instelling->zetschakelaar(sw::selbol_integer, false);
    instelling->zetschakelaar(sw::selbol_multipunt, false);
    tvariabele v;
    v.naam = QStringLiteral("age");
    v.soort = soortInteger;
    v.ndecimalen = 0;
    Tontwerpvarform f;
    // The dialog works on the caller's object through this pointer, so v is declared before f and
    // outlives it.
    f.variabele = &v;
    f.prepareform();
    f.show();
    QStringList typen;
    for (int i = 0; i < f.ComboBox1->count(); ++i) typen << f.ComboBox1->itemText(i);
    EXPECT_EQ(typen, (QStringList{"Number", "Integer", "Text", "Labels"})) << "Integer stays for an Integer variable";
    EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("Integer"));
    EXPECT_EQ(v.ndecimalen, 3) << "the decimals it keeps should it turn into a Number";
    EXPECT_TRUE(f.Button1->isEnabled());
    EXPECT_FALSE(f.Button2->isEnabled());
    EXPECT_FALSE(f.SpinEdit1->isEnabled());
    bewaar(f, "ontwerpvarform.png");

    // The name field already holds "age" and is selected first so that typing replaces it.
    f.Edit2->selectAll();
    QTest::keyClicks(f.Edit2, "height");
    QTest::keyClicks(f.Edit1, "in cm");
    kies(f.ComboBox1, "Number");
    EXPECT_TRUE(f.SpinEdit1->isEnabled());
    // The 3 that prepareform stored becomes visible once the type has decimals; the 1 set next is
    // what OK must write back.
    EXPECT_EQ(f.SpinEdit1->value(), 3);
    f.SpinEdit1->setValue(1);
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(v.naam, QStringLiteral("height"));
    EXPECT_EQ(v.omschrijving, QStringLiteral("in cm"));
    EXPECT_EQ(v.soort, soortNumber);
    EXPECT_EQ(v.ndecimalen, 1);
    EXPECT_EQ(f.typegewijzigd, 1);

    tvarlist lijst;
    // Differs from the edited name "height" only in its capital, so the refusal below shows that
    // names are compared without regard to case.
    lijst.Add(std::make_unique<tvariabele>()).naam = QStringLiteral("Height");
    f.naamcontrole = 1;
    f.naamlijst = &lijst;
    // The same dialog is prepared a second time. That must clear the outcome of the first round,
    // which typegewijzigd shows by going from 1 back to 0.
    f.prepareform();
    f.show();
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    // A refused name leaves the dialog open for correction.
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Variable with this name already exists"));
    EXPECT_EQ(f.typegewijzigd, 0);
}

TEST_F(VariableDesign, WithoutAProfileTheVariableDialogOffersEveryType)
{
    // A second owner keeps the profile alive while the global pointer is empty.
    const std::shared_ptr<tinstelobject> profiel = instelling;
    instelling.reset();
    tvariabele v;
    v.naam = QStringLiteral("score");
    v.soort = soortNumber;
    Tontwerpvarform f;
    f.variabele = &v;
    f.prepareform();
    QStringList typen;
    for (int i = 0; i < f.ComboBox1->count(); ++i) typen << f.ComboBox1->itemText(i);
    // Put back before the checks, so the global is whole again for whatever follows in this test
    // and its teardown.
    instelling = profiel;
    EXPECT_EQ(typen, (QStringList{"Number", "Integer", "Text", "Labels", "Multiple-response"}));
    EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("Number"));
}

TEST_F(VariableDesign, TheNewVariablesDialogWaitsForAType)
{
    instelling->zetschakelaar(sw::selbol_integer, true);
    tvariabele sjabloon;
    Tnieuwvarsform f;
    f.variabele = &sjabloon;
    // The caption is filled in by the caller; here the test plays that part.
    f.Label2->setText(QStringLiteral("V2 V4"));
    f.prepareform();
    f.show();
    EXPECT_FALSE(f.OKBtn->isEnabled());
    // With no type chosen there is no valid definition, hence the disabled OK button until a
    // choice is made.
    EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
    bewaar(f, "nieuwvarsform.png");
    kies(f.ComboBox1, "Integer");
    EXPECT_TRUE(f.OKBtn->isEnabled());
    EXPECT_TRUE(f.Button2->isEnabled()) << "an Integer may have labels";
    EXPECT_EQ(f.SpinEdit1->value(), 0) << "an Integer shows no decimals";
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    EXPECT_EQ(sjabloon.soort, soortInteger);
}

TEST_F(VariableDesign, CancelClosesBothVariableDialogsRejected)
{
    tvariabele v;
    Tontwerpvarform een;
    Tnieuwvarsform nieuw;
    // The rows and buttons checked here are reached through the common base class, so one loop
    // covers both dialogs with the same variable.
    for (Tvarontwerpbasis* f : std::initializer_list<Tvarontwerpbasis*>{&een, &nieuw}) {
        f->variabele = &v;
        f->show();
        // The type row beside its caption, the decimals row below it.
        EXPECT_LT(f->Label4->geometry().right(), f->ComboBox1->x());
        EXPECT_GE(f->Label1->y(), f->ComboBox1->geometry().bottom());
        EXPECT_LT(f->Label1->geometry().right(), f->SpinEdit1->x());
        // A Number's decimals and classes; no decimals for a Text.
        v.soort = soortNumber;
        // The type was changed behind the dialog's back, so setbuttons has to be called to bring
        // the enabled state in line with it.
        f->setbuttons();
        EXPECT_TRUE(f->Label1->isEnabled());
        bool klassen = false;
        // Button1 opens the class dialog modally, so the click below does not return until this
        // callback has rejected it; the flag proves that it appeared.
        opmodaal<Tontwerpindelingsform>([&](Tontwerpindelingsform& d) {
            klassen = true;
            d.reject();
        });
        QTest::mouseClick(f->Button1, Qt::LeftButton);
        EXPECT_TRUE(klassen);
        v.soort = soortText;
        f->setbuttons();
        EXPECT_FALSE(f->Label1->isEnabled());
        QTest::mouseClick(f->CancelBtn, Qt::LeftButton);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->result(), QDialog::Rejected);
    }
}

TEST_F(VariableDesign, TheSetupOnAnEmptyDataSetShowsOneRowAndRebuildsOnOk)
{
    // One case but no variables: the record has nothing in it yet, and whatever the set-up defines
    // must be built into it.
    huidigesetup = std::make_unique<tsetup>();
    huidigesetup->nieuwpersoon();
    open();
    bool herbouwd = false;
    opmodaal<TontwerpForm>([&](TontwerpForm& f) {
        // The set-up supplies one blank variable to fill in; with the header that makes two grid
        // rows.
        EXPECT_EQ(f.variabelen->Count(), 1);
        EXPECT_EQ(f.ListGrid1->RowCount(), 2);
        EXPECT_EQ(f.herbouwen, 1);
        typ(*f.ListGrid1, 1, 1, "score");
        // No type yet: the close check refuses.
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Type of variable  score is unknown. "));
        (*f.variabelen)[0].soort = soortNumber;
        // Copied out here because f may be used only while the dialog exists.
        herbouwd = f.herbouwen == 1;
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    venster->actie(QStringLiteral("Variabelen1"))->trigger();
    EXPECT_TRUE(allesgezien());
    EXPECT_TRUE(herbouwd);
    ASSERT_EQ(namen(), QStringList{"score"});
    EXPECT_EQ(cel(0, 1), QStringLiteral("**"));
    // The existing case must have been rebuilt to the length that the new variable list
    // prescribes; a record left at its old length would be read past its end.
    EXPECT_EQ(huidigesetup->personen()[0].recordlengte(), huidigesetup->variabelen().recordlengte);
    EXPECT_EQ(venster->indeling.variabele(1), &huidigesetup->variabelen()[0]) << "the window looked it up again";
}

TEST_F(VariableDesign, RenamingInTheSetupKeepsEveryRecordAsItIs)
{
    open();
    // Contents and address are both recorded: a rebuild could give equal bytes in new objects, and
    // the test must tell that apart from leaving the cases alone.
    const auto voor = records(*huidigesetup);
    const tpersoon* eerste = &huidigesetup->personen()[0];
    opmodaal<TontwerpForm>([&](TontwerpForm& f) {
        EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Set-up of file   ")));
        f.ListGrid1->setFocus();
        // Column 1 holds the name and column 3 the description; row 4 is the fourth variable,
        // "name".
        typ(*f.ListGrid1, 1, 4, "pupil");
        typ(*f.ListGrid1, 3, 1, "in kg");
        bewaar(f, "ontwerpform.png");
        // Names and descriptions do not affect the layout of a record, so nothing needs
        // rebuilding.
        EXPECT_EQ(f.herbouwen, 0);
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    });
    venster->actie(QStringLiteral("Variabelen1"))->trigger();
    ASSERT_TRUE(allesgezien());
    EXPECT_EQ(namen(), (QStringList{"weight", "class", "smokes", "pupil", "note", "sports"}));
    EXPECT_EQ(huidigesetup->variabelen()[0].omschrijving, QStringLiteral("in kg"));
    EXPECT_EQ(&huidigesetup->personen()[0], eerste) << "the same cases";
    EXPECT_EQ(records(*huidigesetup), voor);
    EXPECT_EQ(cel(3, 1), QStringLiteral("Ann"));
    EXPECT_EQ(huidigesetup->gewijzigd, 1);
    EXPECT_EQ(venster->indeling.toonvars.size(), 6u);
    // The window must point into the variable list as it is after OK, at the same position as
    // before.
    EXPECT_EQ(venster->indeling.variabele(4), &huidigesetup->variabelen()[3]);
}

TEST_F(VariableDesign, TheSetupMovesInsertsAndChecksItsVariables)
{
    open();
    opmodaal<TontwerpForm>([&](TontwerpForm& f) {
        TListGrid& g = *f.ListGrid1;
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(1, 1).center());
        // Moves weight from row 1 to row 2, so class comes first. A changed order changes the
        // record layout, hence herbouwen below.
        QTest::mouseClick(f.SpeedButton1, Qt::LeftButton);
        EXPECT_EQ(g.Row(), 2) << "the cursor follows the variable down";
        EXPECT_EQ((*f.variabelen)[1].naam, QStringLiteral("weight"));
        EXPECT_EQ(f.herbouwen, 1);
        // Inserts a blank variable at the cursor: the order becomes class, blank, weight, smokes
        // and so on, seven in all. That is why the message names number 2.
        QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
        ASSERT_EQ(f.variabelen->Count(), 7);
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Variable number 2 has no name."));
        // Equal to the existing "weight" apart from the capital, but the checks go through the
        // variables in order and stop at the first problem, here the missing type.
        typ(g, 1, 2, "Weight");
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
        // Its type is checked before the later "weight" is reached.
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Type of variable  Weight is unknown. "));
        // Ctrl+Del deletes the selected one; Up moves weight back to the top.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(1, 2).center());
        QTest::keyClick(doel(g), Qt::Key_Delete, Qt::ControlModifier);
        // The deletion closed the gap, so row 2 holds weight again and can be moved up to row 1.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(1, 2).center());
        QTest::mouseClick(f.SpeedButton2, Qt::LeftButton);
        EXPECT_EQ(g.Row(), 1);
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    venster->actie(QStringLiteral("Variabelen1"))->trigger();
    ASSERT_TRUE(allesgezien());
    EXPECT_EQ(namen(), (QStringList{"weight", "class", "smokes", "name", "note", "sports"}));
    // Moved there and back: rebuilt, the values carried over.
    EXPECT_EQ(cel(0, 1), QStringLiteral("61.5"));
    // A value read from beyond the moved variables shows that each one was copied to the right
    // place, not just the one that moved.
    EXPECT_EQ(cel(3, 2), QStringLiteral("Bob"));
    EXPECT_EQ(cel(4, 3), QStringLiteral("new pupil"));
}

TEST_F(VariableDesign, ChangeInTheSetupOpensTheVariableDialogOnACopy)
{
    open();
    opmodaal<TontwerpForm>([&](TontwerpForm& f) {
        TListGrid& g = *f.ListGrid1;
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(1, 1).center());
        // Lets the grid and the button that follows the current cell settle before their positions
        // are compared.
        QApplication::processEvents();
        ASSERT_TRUE(f.Button3->isVisible());
        EXPECT_EQ(f.Button3->geometry().right(), f.typecel.right());
        // Queued from within the first dialog's callback. The click on Button3 starts a nested
        // modal loop, and both dialogs count in the tally that allesgezien checks.
        opmodaal<Tontwerpvarform>([&](Tontwerpvarform& v) {
            EXPECT_EQ(v.Edit2->text(), QStringLiteral("weight"));
            kies(v.ComboBox1, "Text");
            QTest::mouseClick(v.OKBtn, Qt::LeftButton);
        });
        QTest::mouseClick(f.Button3, Qt::LeftButton);
        // The accepted copy has replaced the variable in the set-up's own list; the data set
        // itself follows when the set-up is closed with OK.
        EXPECT_EQ((*f.variabelen)[0].soort, soortText);
        // A Text is stored differently from a Number, so a changed type forces a rebuild where a
        // changed name does not.
        EXPECT_EQ(f.herbouwen, 1);
        EXPECT_EQ(g.Row(), 1);
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    });
    venster->actie(QStringLiteral("Variabelen1"))->trigger();
    ASSERT_TRUE(allesgezien());
    EXPECT_EQ(huidigesetup->variabelen()[0].soort, soortText);
    EXPECT_EQ(cel(0, 1), QStringLiteral("61.5"));
    EXPECT_EQ(cel(0, 2), QString()) << "a missing Number becomes an empty text";
}

TEST_F(VariableDesign, ChangingATypeInTheDataWindowConvertsTheValuesThroughTheirText)
{
    open();
    opmodaal<Tontwerpvarform>([&](Tontwerpvarform& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Edit variable name"));
        kies(f.ComboBox1, "Number");
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    });
    // The fourth column holds the Text variable "name"; its header's double-click edits it.
    QTest::mouseDClick(venster->DrawGrid1->viewport(), Qt::LeftButton, {}, venster->DrawGrid1->CellRect(4, 0).center());
    ASSERT_TRUE(allesgezien());
    EXPECT_EQ(huidigesetup->variabelen()[3].soort, soortNumber);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(cel(3, r), QStringLiteral("**")) << "names are no numbers";
    // Converting one variable must leave the values of the others intact, although the records are
    // rebuilt around them.
    EXPECT_EQ(cel(0, 1), QStringLiteral("61.5"));

    // Keeping the type keeps the cases: only the definition is replaced.
    const auto voor = records(*huidigesetup);
    opmodaal<Tontwerpvarform>([&](Tontwerpvarform& f) {
        f.Edit2->selectAll();
        QTest::keyClicks(f.Edit2, "mass");
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    });
    QTest::mouseDClick(venster->DrawGrid1->viewport(), Qt::LeftButton, {}, venster->DrawGrid1->CellRect(1, 0).center());
    ASSERT_TRUE(allesgezien());
    EXPECT_EQ(huidigesetup->variabelen()[0].naam, QStringLiteral("mass"));
    EXPECT_EQ(records(*huidigesetup), voor);
    // The definition was replaced, so the column must again lead to the variable in the list.
    EXPECT_EQ(venster->indeling.variabele(1), &huidigesetup->variabelen()[0]);
    EXPECT_EQ(cel(0, 1), QStringLiteral("61.5"));
}

TEST_F(VariableDesign, InsertingBeforeTheFirstVariablePlacesItFirst)
{
    open();
    // The right click makes column 1 current; the menu commands take their place from the current
    // column.
    kolomklik(1, Qt::RightButton);
    // The menu is put away before the command is triggered directly, so that no popup stands in
    // the way of the dialog.
    venster->PopupMenu1->hide();
    opmodaal<Tontwerpvarform>([&](Tontwerpvarform& f) {
        EXPECT_TRUE(f.OKBtn->isEnabled()) << "it takes the current variable's type";
        EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("Number"));
        // The name field of a new variable starts empty, so no selectAll is needed here.
        QTest::keyClicks(f.Edit2, "id");
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    });
    venster->actie(QStringLiteral("Voorkenmerk1"))->trigger();
    ASSERT_TRUE(allesgezien());
    EXPECT_EQ(namen().value(0), QStringLiteral("id"));
    EXPECT_EQ(namen().value(1), QStringLiteral("weight"));
    EXPECT_EQ(venster->indeling.variabele(1)->naam, QStringLiteral("id"));
    // The new variable has no values yet and shows as missing in the existing cases, while the
    // weights move along with their variable to index 1.
    EXPECT_EQ(cel(0, 1), QStringLiteral("**"));
    EXPECT_EQ(cel(1, 1), QStringLiteral("61.5"));

    // After the variable: it follows it.
    kolomklik(2, Qt::RightButton);
    // Column 2 is weight by now, since id was inserted before it.
    venster->PopupMenu1->hide();
    opmodaal<Tontwerpvarform>([&](Tontwerpvarform& f) {
        QTest::keyClicks(f.Edit2, "next");
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    });
    venster->actie(QStringLiteral("Toevoegenkenmerk1"))->trigger();
    ASSERT_TRUE(allesgezien());
    // The third place goes to "next", directly after weight and before the old second variable,
    // not at the end of the list.
    EXPECT_EQ(namen().mid(0, 3), (QStringList{"id", "weight", "next"}));
    EXPECT_EQ(venster->indeling.variabele(3)->naam, QStringLiteral("next"));
}

TEST_F(VariableDesign, ClickingTheFifthColumnWithThreeShownDefinesTwoNewVariables)
{
    huidigesetup = std::make_unique<tsetup>();
    // V1 and V3 are taken on purpose: the generated names must fill the gaps, so V2 comes first
    // and then V4.
    for (const char* n : {"V1", "V3", "age"}) test::voegvariabeletoe(*huidigesetup, n, soortNumber);
    huidigesetup->nieuwpersoon();
    open();
    opmodaal<Tnieuwvarsform>([&](Tnieuwvarsform& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Definition of 2 new variables"));
        EXPECT_EQ(f.Label2->text().trimmed(), QStringLiteral("V2 V4"));
        EXPECT_FALSE(f.OKBtn->isEnabled());
        kies(f.ComboBox1, "Text");
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    });
    // Three columns are in use and the fifth is clicked, so 5 - 3 = 2 variables are needed to
    // reach it.
    kolomklik(5);
    ASSERT_TRUE(allesgezien());
    // The new variables go to the end of the list, whatever their numbers.
    EXPECT_EQ(namen(), (QStringList{"V1", "V3", "age", "V2", "V4"}));
    EXPECT_EQ(huidigesetup->variabelen()[4].soort, soortText);
    EXPECT_EQ(venster->indeling.toonvars.size(), 5u);
    // The cursor ends on the clicked column, which now exists.
    EXPECT_EQ(venster->DrawGrid1->Col(), 5);
}

} // namespace

// The window holds the variable "class" as its current column and its shown columns, the data set
// is divided on "class" and then "smokes", and the variable's class definition is held too. Each
// operation must leave every one of them at a live object with the right name and values, or
// cancelled; the repaint reads the window's own pointers (the sanitizer build sees a stale one).
TEST_F(VariableDesign, EveryVariableOperationLeavesTheWindowAndTheDivisionsAtLiveVariables)
{
    // One operation with the state expected afterwards. doe queues its own dialog steps or answers
    // and then performs the operation, so that everything has happened when it returns.
    struct Row {
        const char* name;
        std::function<void()> doe;
        const char* naam; // the name "class" has afterwards; none when it is gone
        QStringList waarden;
        bool gedeeld; // the division on "class" (and "smokes") stays
    };
    const Row rows[] = {
        {"its type changes",
         [this] {
             opmodaal<Tontwerpvarform>([](Tontwerpvarform& f) {
                 // The class labels become Numbers through their text: "1" turns into 1.000 with
                 // three decimals, and the missing "*" becomes the missing Number "**".
                 kies(f.ComboBox1, "Number");
                 QTest::mouseClick(f.OKBtn, Qt::LeftButton);
             });
             QTest::mouseDClick(venster->DrawGrid1->viewport(), Qt::LeftButton, {},
                                venster->DrawGrid1->CellRect(2, 0).center());
         },
         "class", {"1.000", "2.000", "**", "3.000"}, false},
        {"it is renamed",
         [this] {
             opmodaal<Tontwerpvarform>([](Tontwerpvarform& f) {
                 f.Edit2->selectAll();
                 QTest::keyClicks(f.Edit2, "group");
                 QTest::mouseClick(f.OKBtn, Qt::LeftButton);
             });
             QTest::mouseDClick(venster->DrawGrid1->viewport(), Qt::LeftButton, {},
                                venster->DrawGrid1->CellRect(2, 0).center());
         },
         "group", {"1", "2", "*", "3"}, false},
        {"another is deleted",
         [this] {
             // Column 1 is weight. Deleting it shifts class from index 1 to 0, which is why the
             // checks below look the variable up by name.
             kolomklik(1);
             dialogs.answer(mrYes);
             venster->Verwijderkenmerk1Click();
         },
         "class", {"1", "2", "*", "3"}, true},
        {"the formula list adds one",
         [] {
             // Opens no dialog, so the tally stays as it was and allesgezien still holds.
             EXPECT_TRUE(pastlijsttoe(*huidigesetup, {"extra = CREATEVAR(2,1,'')"}, false).gelukt);
         },
         "class", {"1", "2", "*", "3"}, true},
        {"it is deleted",
         [this] {
             kolomklik(2);
             dialogs.answer(mrYes);
             venster->Verwijderkenmerk1Click();
         },
         nullptr, {}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each operation starts from a new set, because the previous round has renamed, converted
        // or removed variables.
        huidigesetup = test::datavensterset();
        tsetup& set = *huidigesetup;
        open();
        // Plain pointers, kept to compare identity. After the row that deletes class, klas no
        // longer points at an object, and the checks for that row leave it alone.
        tvariabele* klas = &set.variabelen()[1];
        tvariabele* rookt = &set.variabelen()[2];
        // Divides on class first and smokes second, so indeling1 belongs to klas and indeling2 to
        // rookt.
        zetsplitsing(set, nieuwesplitsing(set, *klas), nieuwesplitsing(set, *rookt));
        const std::int32_t groepen = set.groepen;
        ASSERT_GT(groepen, 1);
        kolomklik(2);
        ASSERT_EQ(venster->kolomvar.in(set.variabelen()), klas);
        // This kind of reference is resolved against the variable list: in() gives the variable
        // while it is in the list and nullptr once it has gone.
        const tverwijzing<tvariabele> vast(klas);
        const tindeling* klassen = &klas->indeling();

        r.doe();
        ASSERT_TRUE(allesgezien());
        venster->invalidategrids();
        // Grabbing forces a paint at once, so pointers the window has kept are really followed
        // after the operation.
        EXPECT_FALSE(venster->DrawGrid1->grab().isNull());

        // For the deleted variable the old name is searched, which must give -1.
        const int i = set.variabelen().zoeknaam(r.naam ? r.naam : "class");
        if (r.naam) {
            ASSERT_GE(i, 0);
            // Even a changed type or name is written into the existing object, so that whoever
            // holds a pointer to it keeps a valid one.
            EXPECT_EQ(&set.variabelen()[i], klas) << "the variable keeps its object";
            EXPECT_EQ(vast.in(set.variabelen()), klas);
            EXPECT_EQ(&klas->indeling(), klassen);
            EXPECT_EQ(klas->indeling().eigenaar, klas);
            QStringList waarden;
            for (int rij = 1; rij <= 4; ++rij) waarden << cel(i, rij);
            EXPECT_EQ(waarden, r.waarden);
            const auto& getoond = venster->toonvars();
            EXPECT_NE(std::find(getoond.begin(), getoond.end(), klas), getoond.end());
        } else {
            EXPECT_EQ(i, -1);
            EXPECT_EQ(vast.in(set.variabelen()), nullptr);
        }
        if (r.gedeeld) {
            // Must stop here on failure, as both divisions are dereferenced below.
            ASSERT_TRUE(set.indeling1 && set.indeling2);
            EXPECT_EQ(set.indeling1->eigenaar, klas);
            EXPECT_EQ(set.indeling2->eigenaar, rookt);
            EXPECT_EQ(set.groepen, groepen);
        } else if (set.indeling1) {
            // Without gedeeld both divisions may have gone, which is accepted too. If one is left
            // it must have moved to the first place, and the number of groups then equals its
            // class count.
            EXPECT_EQ(set.indeling1->eigenaar, rookt) << "only the division on smokes can stay";
            EXPECT_EQ(set.indeling2, nullptr);
            EXPECT_EQ(set.groepen, set.klassen1);
        }
        // The window points into the data set that the next round replaces, so it has to go first.
        venster.reset();
    }
}

TEST_F(VariableDesign, TheFormulaListsNewVariableOffersOnlyTheTypesItCanCreate)
{
    Tlijstformulesform lijst;
    // A plain pointer: the data set remains owned by huidigesetup and has to outlive this form's
    // use of it.
    lijst.dataset = huidigesetup.get();
    QStringList typen;
    opmodaal<Tontwerpvarform>([&](Tontwerpvarform& f) {
        for (int k = 0; k < f.ComboBox1->count(); ++k) typen << f.ComboBox1->itemText(k);
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    });
    // Blocks until the queued steps have closed the variable dialog, so typen is complete
    // afterwards.
    lijst.Button3Click();
    ASSERT_TRUE(allesgezien());
    // An empty list would let the two checks for absent types pass without meaning anything.
    EXPECT_FALSE(typen.isEmpty());
    EXPECT_FALSE(typen.contains("Text"));
    EXPECT_FALSE(typen.contains("Multiple-response"));
    EXPECT_TRUE(typen.contains("Number"));
}
